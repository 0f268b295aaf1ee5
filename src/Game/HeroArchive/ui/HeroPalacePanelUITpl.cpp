/*
 * Draws the palace panel: a list of hero icons for one quality level, the total glareness with its
 * gauge, and two panes that open over them, one with the glareness gears and one with the summed
 * attributes. The panel holds no palace data of its own. Totals, hero records and the quality
 * level on show are read from HeroPalaceProxy, and the level is written back there, so it outlives
 * the panel. Showing the panel, switching a tab and lining up a hero all lead to
 * _RefreshHeroPalace, which returns the old icons to a pool and spawns one for each matching hero.
 * A click on an icon stores that hero in the proxy and opens the palace scene.
 */
#include "Game/HeroArchive/ui/HeroPalacePanelUITpl.h"

#include <algorithm>
#include <optional>

#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroEnums.h"
#include "Game/Hero/HeroInfo.h"
#include "Game/Hero/widgets/AttributeWidgets.h"
#include "Game/HeroArchive/HeroPalaceProxy.h"
#include "Game/HeroArchive/PalaceConfigs.h"
#include "Game/HeroArchive/ui/ArchivePictures.h"
#include "Game/HeroArchive/ui/FavorWidgets.h"
#include "Game/HeroArchive/ui/HeroPalaceUIScene.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Player/User.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const Tavrel::ScreenClass<HeroPalacePanelUITpl> kPanel{"Main/HeroArchive/HeroPalacePanelUITpl"};
constexpr int32_t kMainRole = static_cast<int32_t>(ServerShared::HeroRole::MAIN);

HeroPalaceProxy& palace() { return HeroPalaceProxy::getInstance(); }
}  // namespace

// ---- hero icon

void HeroPalaceIconUITpl::Show(HeroConfig& row) {
    // Icons come from a pool and may have shown another hero before, so the grey state, the frames
    // and the gradient are set both ways here rather than just switched on. The cid is kept for
    // the click handler.
    _cur_hero_cid = row.cid;
    // A null record means the hero is not lined up. It greys the portrait and the frame and turns
    // the contribution into a plain 0.
    engine::Ptr<HeroPalace> record = palace().GetHeroPalace(row.cid);
    if (c_text_name) c_text_name->setText(row.name());
    if (c_image_reddot)
        Tavrel::RedDotManager::instance().RegistRedDotSceneObject(Tavrel::RedDotNodes::HERO_PALACE_HERO,
                                                                  std::to_string(row.cid), c_image_reddot->node());
    if (auto picture = ArchivePictures::portrait(row.cid, ownerKey()); picture && c_image_hero)
        c_image_hero->setSprite(picture);
    if (auto picture = ArchivePictures::qualityBackground(row.quality, ownerKey()); picture && c_image_bg)
        c_image_bg->setSprite(picture);
    const HeroPalaceQualityColor colour = HeroPalaceProxy::GetColorByHeroQualityLevel(row.quality_level);
    // The array order has to follow the numeric values of HeroPalaceQualityColor, starting at 1. A
    // colour of 3, for example, matches index 2 and shows the huang frame. A value outside 1 to 4
    // hides all four.
    const std::array<std::pair<engine::Ref<engine::Image>, engine::Ref<engine::Image>>, 4> frames = {
        std::pair{c_image_frame_lan, c_image_lan_child}, std::pair{c_image_frame_zi, c_image_zi_child},
        std::pair{c_image_frame_huang, c_image_huang_child}, std::pair{c_image_frame_hong, c_image_hong_child}};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const bool mine = static_cast<int32_t>(i) + 1 == static_cast<int32_t>(colour);
        FavorWidgets::setShown(frames[i].first, mine);
        if (!mine) continue;
        if (frames[i].first) frames[i].first->setGrey(!record);
        if (frames[i].second) frames[i].second->setGrey(!record);
    }
    FavorWidgets::setShown(c_image_hero_job_1, row.job == 1);
    FavorWidgets::setShown(c_image_hero_job_2, row.job == 2);
    FavorWidgets::setShown(c_image_hero_job_3, row.job == 3);
    if (c_image_hero) c_image_hero->setGrey(!record);
    if (c_text_contribution_value) {
        // A lined-up hero's contribution shines in the gradient; one not lined up shows a plain 0.
        c_text_contribution_value->setText(record ? std::to_string(record->GetContributionGlareness()) : "0");
        c_text_contribution_value->setGradientEnabled(static_cast<bool>(record));
    }
}

void HeroPalaceIconUITpl::_OnClickButton_Click() {
    HeroPalaceIconUITplGen::_OnClickButton_Click();
    // The scene is opened without an argument, so the hero must be stored in the proxy before Open
    // is called.
    palace().SetShowHero(_cur_hero_cid);
    HeroPalaceUIScene::Open();
}

// ---- gear row

void GlarenessConditionUITpl::ShowConfig(const GlarenessConfig& row, bool already_reached) {
    // The row has two alternative blocks, one for a gear not yet reached and one for a reached
    // gear, each with its own text and pair of attribute widgets. One block is shown, and the text
    // and attributes go to the widgets of that block alone: 1 and 2 when not reached, 3 and 4 when
    // reached.
    const std::string reach = Lang::format("GLARENESS_REACH_VALUE", row.start_value);
    FavorWidgets::setShown(c_not_achive_value, !already_reached);
    FavorWidgets::setShown(c_achive_value, already_reached);
    auto& text = already_reached ? c_text_reach_value_2 : c_text_reach_value_1;
    if (text) text->setText(reach);
    const auto& first = already_reached ? c_itemattributeuitpl3 : c_itemattributeuitpl1;
    const auto& second = already_reached ? c_itemattributeuitpl4 : c_itemattributeuitpl2;
    if (ItemAttributeUITpl* a = FavorWidgets::attributeRow<ItemAttributeUITpl>(first))
        a->SetAttribute(row.attr_type_type, row.attr_type, row.attr_value, true);
    if (ItemAttributeUITpl* b = FavorWidgets::attributeRow<ItemAttributeUITpl>(second))
        b->SetAttribute(row.attr_type_type2, row.attr_type2, row.attr_value2, true);
}

// ---- panel

void HeroPalacePanelUITpl::OnAwake() {
    HeroPalacePanelUITplGen::OnAwake();
    // Pairs a mask with the pane it belongs to: a click on the mask hides both. The button is
    // added to the mask's node if it has none, and a missing mask is skipped.
    auto closer = [](engine::Ref<engine::Image> mask, engine::Ref<engine::Image> pane) {
        if (!mask) return;
        auto* button = Tavrel::SceneObjectEx::AddComponentIfNeeded<engine::Button>(mask->node());
        button->onClick.add({mask.get(), [mask, pane] {
                                 FavorWidgets::setShown(mask, false);
                                 FavorWidgets::setShown(pane, false);
                             }});
    };
    closer(c_image_mask_1, c_glareness_show);
    closer(c_image_mask_2, c_total_attribute);
    if (c_heropalaceiconuitpl) _pool_icons.SetTemplateObjectTemplate(c_heropalaceiconuitpl->node());
    if (c_glarenessconditionuitpl) _pool_gears.SetTemplateObjectTemplate(c_glarenessconditionuitpl->node());
    // Looked up once and reused on each opening of the total pane. The order must match the
    // attribute list in _RefreshTotalAttribute, which fills these rows by index.
    _total_rows = {FavorWidgets::attributeRow<ItemAttributeUITpl>(c_itemattributeuitpl_t1),
                   FavorWidgets::attributeRow<ItemAttributeUITpl>(c_itemattributeuitpl_t2),
                   FavorWidgets::attributeRow<ItemAttributeUITpl>(c_itemattributeuitpl_t3),
                   FavorWidgets::attributeRow<ItemAttributeUITpl>(c_itemattributeuitpl_t4)};
    const std::array<engine::Ref<engine::Image>, kQualityTabs> dots = {
        c_image_reddot_1, c_image_reddot_2, c_image_reddot_3, c_image_reddot_4,
        c_image_reddot_5, c_image_reddot_6, c_image_reddot_7};
    // The red dot key is the quality level as text, so dot index 0 is registered under "1" and
    // index 6 under "7".
    for (int i = 0; i < kQualityTabs; ++i)
        if (dots[static_cast<std::size_t>(i)])
            Tavrel::RedDotManager::instance().RegistRedDotSceneObject(
                Tavrel::RedDotNodes::HERO_PALACE_PANEL_QUALITY_TOGGLE, std::to_string(i + 1),
                dots[static_cast<std::size_t>(i)]->node());
}

void HeroPalacePanelUITpl::OnShow() {
    HeroPalacePanelUITplGen::OnShow();
    _RefeshInfo();
}

void HeroPalacePanelUITpl::OnDestroyed() {
    _pool_icons.UnloadAllAsset();
    _pool_gears.UnloadAllAsset();
    HeroPalacePanelUITplGen::OnDestroyed();
}

void HeroPalacePanelUITpl::OnShowPanel(const engine::Any&) {
    Observer::getInstance().attach(ObserverCode::HERO_PALACE_LINEUP_HERO,
                                   {this, &HeroPalacePanelUITpl::_RefreshByLineUpHero}, false);
    Observer::getInstance().attach(ObserverCode::HERO_PALACE_ONEKEY_LINEUP_ALL_STAR,
                                   {this, &HeroPalacePanelUITpl::_RefreshByLineUpHero}, false);
}

// Brings the panel to its starting state: both panes and their masks closed, the totals redrawn,
// and the last viewed quality level shown again.
void HeroPalacePanelUITpl::_RefeshInfo() {
    FavorWidgets::setShown(c_image_mask_1, false);
    FavorWidgets::setShown(c_image_mask_2, false);
    FavorWidgets::setShown(c_glareness_show, false);
    FavorWidgets::setShown(c_total_attribute, false);
    // A recorded level of 0 means that no tab has been picked yet, and the first one is used.
    const int32_t level = palace().record_show_quality_level == 0 ? 1 : palace().record_show_quality_level;
    _RefreshGlareness();
    // The level is usually the one already recorded, so open_palace is passed as true to get past
    // the same-level check. Without it a reopened panel would not build its list.
    ShowPanelByQualityLevel(level, true);
    // The tab is only marked as selected here. Its change callbacks are kept quiet because the
    // list has just been built.
    if (engine::Node* toggle = node()->findDeep("Toggle_" + std::to_string(level)))
        if (auto t = toggle->getComponent<engine::Toggle>()) t->setIsOnWithoutNotify(true);
}

void HeroPalacePanelUITpl::_RefreshGlareness() {
    if (c_text_total_glareness)
        c_text_total_glareness->setText(Lang::format("TOTAL_GLARENESS", palace().GetTotalGlareness()));
    palace().RefreshGlareness(c_slider_glareness.get(), c_text_progress.get(), c_text_glareness.get(), 0);
}

// Levels outside 1 to kQualityTabs are ignored. A repeat of the current level is ignored too,
// unless open_palace forces the rebuild.
void HeroPalacePanelUITpl::ShowPanelByQualityLevel(int32_t quality_level, bool open_palace) {
    if (quality_level < 1 || quality_level > kQualityTabs) return;
    if (quality_level == palace().record_show_quality_level && !open_palace) return;
    // This call records the new level and _RefreshColorBg reads it back, so the order matters:
    // swapped, the background would show the previous tab's colour.
    _RefreshHeroPalace(quality_level);
    _RefreshColorBg();
}

void HeroPalacePanelUITpl::_RefreshHeroPalace(int32_t quality_level) {
    palace().record_show_quality_level = quality_level;
    // The panel's own id serves as the pool group, so despawning touches the icons spawned under
    // this id and icons() finds the same set.
    const int group = static_cast<int>(id());
    _pool_icons.DespawnToHideLayer(group);
    std::vector<HeroConfig*> rows;
    // Main-role heroes are left out of the palace list.
    for (const auto& [cid, row] : HeroConfig::ConfigMap())
        if (row->role != kMainRole && row->quality_level == quality_level) rows.push_back(row.get());
    // The filter above leaves a single quality level, so the icons end up in ascending cid order.
    std::stable_sort(rows.begin(), rows.end(), [](const HeroConfig* a, const HeroConfig* b) {
        return a->quality_level != b->quality_level ? a->quality_level > b->quality_level : a->cid < b->cid;
    });
    engine::Node* parent = c_hero_palace_content ? c_hero_palace_content->node() : nullptr;
    for (HeroConfig* row : rows)
        if (HeroPalaceIconUITpl* icon = _pool_icons.Spawn(parent, group)) {
            icon->node()->setName("Scene_HeroPalaceInfo" + std::to_string(row->cid) + "_Name");
            // A reused node may still sit at its old place among the children. Moving each one to
            // the end as it is filled makes the visible order follow the sorted rows.
            icon->node()->setAsLastSibling();
            icon->Show(*row);
        }
}

void HeroPalacePanelUITpl::_RefreshColorBg() {
    const int32_t level = palace().record_show_quality_level;
    FavorWidgets::setShown(c_img_hong, level == 6 || level == 7);
    FavorWidgets::setShown(c_img_huang, level == 4 || level == 5);
    FavorWidgets::setShown(c_img_zi, level == 2 || level == 3);
    FavorWidgets::setShown(c_img_lan, level == 1);
}

// Switching tabs also reports the tab that goes off, which is ignored. The last tab needs a player
// level of at least kTopTabLevel. Below that the player gets a prompt, and the recorded level and
// the list stay as they were.
void HeroPalacePanelUITpl::_OnQualityToggle(int32_t level, bool on) {
    if (!on) return;
    if (level == kQualityTabs && User::level < kTopTabLevel) {
        Prompt::autoAlert(Lang::format("LEVEL_OPEN_FORMAT", kTopTabLevel));
        return;
    }
    ShowPanelByQualityLevel(level, false);
}

void HeroPalacePanelUITpl::_RefreshByLineUpHero(const engine::Any&) {
    // Calls the rebuild directly because ShowPanelByQualityLevel would return early for the level
    // already on show. The icons must be redrawn since a newly lined-up hero loses its grey look
    // and gains a contribution, and the total changes with it.
    _RefreshHeroPalace(palace().record_show_quality_level);
    _RefreshGlareness();
}

// Gives the local y that scrolls the gear list to the reached gear, or nothing below gear 2, where
// the list is left where it is. The offset is one row less than the gear number and stops growing
// at rows - 4. With 20 rows, gear 10 moves the list by 9 row heights, while gears 16 to 20 all
// move it by 15, each added to kListTop.
std::optional<float> HeroPalacePanelUITpl::ListPositionFor(int32_t reached, int32_t rows) {
    if (reached < 2) return std::nullopt;
    return static_cast<float>(std::min(reached, rows - 4) - 1) * kListRowHeight + kListTop;
}

void HeroPalacePanelUITpl::_OnClickButton_addition() {
    HeroPalacePanelUITplGen::_OnClickButton_addition();
    if (!c_glareness_show) return;
    const bool now = !c_glareness_show->node()->activeSelf();
    c_glareness_show->node()->setActive(now);
    // The gear list is built only when the pane opens, so it reflects the total glareness of that
    // moment.
    if (!now) return;
    FavorWidgets::setShown(c_image_mask_1, true);
    _RefreshCondition();
}

void HeroPalacePanelUITpl::_RefreshCondition() {
    const int group = static_cast<int>(id());
    _pool_gears.DespawnToHideLayer(group);
    const int32_t reached = GlarenessConfig::GetReachId(palace().GetTotalGlareness());
    const int32_t rows = static_cast<int32_t>(GlarenessConfig::ConfigMap().size());
    engine::Node* parent = c_content_glareness ? c_content_glareness->node() : nullptr;
    // Gear ids are taken to run from 1 up to the number of config rows. A missing id inside that
    // range is skipped, and an id above it is not visited. A gear counts as reached when its id is
    // not above the reached one: with 3 reached, gears 1 to 3 are lit.
    for (int32_t gear = 1; gear <= rows; ++gear) {
        engine::Ptr<GlarenessConfig> row = GlarenessConfig::Get(gear);
        if (!row) continue;
        if (GlarenessConditionUITpl* line = _pool_gears.Spawn(parent, group)) {
            line->ShowConfig(*row, reached >= gear);
            line->node()->setAsLastSibling();
        }
    }
    if (std::optional<float> y = ListPositionFor(reached, rows); y && parent)
        engine::tween::moveLocalY(parent, *y, kListSeconds).setEase(engine::Ease::OutSine);
}

void HeroPalacePanelUITpl::_OnClickButton_total_glareness() {
    HeroPalacePanelUITplGen::_OnClickButton_total_glareness();
    _RefreshTotalAttribute();
}

void HeroPalacePanelUITpl::_RefreshTotalAttribute() {
    const HeroPalaceProxy::Attributes& sums = palace().GetAllAttributte();
    // The sums are nested by attribute family and then by attribute. A missing entry at either
    // step reads as 0, so the pane still shows all four lines before any hero contributes.
    auto sum = [&sums](int32_t family, int32_t attr) -> int32_t {
        auto kind = sums.find(family);
        if (kind == sums.end()) return 0;
        auto found = kind->second.find(attr);
        return found == kind->second.end() ? 0 : static_cast<int32_t>(found->second);
    };
    using ServerShared::AttributeFight;
    using ServerShared::AttributeSpecial;
    using ServerShared::AttributeType;
    const std::array<std::pair<int32_t, int32_t>, 4> shown = {
        std::pair{static_cast<int32_t>(AttributeType::SPECIAL), static_cast<int32_t>(AttributeSpecial::ATTACK_ADD)},
        std::pair{static_cast<int32_t>(AttributeType::SPECIAL), static_cast<int32_t>(AttributeSpecial::HP_ADD)},
        std::pair{static_cast<int32_t>(AttributeType::FIGHT), static_cast<int32_t>(AttributeFight::MIN_ATTACK)},
        std::pair{static_cast<int32_t>(AttributeType::FIGHT), static_cast<int32_t>(AttributeFight::MAX_HP)}};
    FavorWidgets::setShown(c_total_attribute, true);
    FavorWidgets::setShown(c_image_mask_2, true);
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (_total_rows[i])
            _total_rows[i]->SetAttribute(shown[i].first, shown[i].second, sum(shown[i].first, shown[i].second), true);
}

void HeroPalacePanelUITpl::_OnClickButton_help() {
    HeroPalacePanelUITplGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

std::vector<HeroPalaceIconUITpl*> HeroPalacePanelUITpl::icons() const {
    // Must use the same group key as _RefreshHeroPalace.
    return _pool_icons.GetActive(static_cast<int>(id()));
}

std::vector<GlarenessConditionUITpl*> HeroPalacePanelUITpl::gearRows() const {
    return _pool_gears.GetActive(static_cast<int>(id()));
}
