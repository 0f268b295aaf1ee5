/*
 * Shows the outcome of a finished fight in a pop-up: victory or defeat, a panel for the kind of
 * fight, rewards, and ways on to other screens. Open packs the view data into the pop-up's
 * parameter, and OnShowDialog unpacks it, stores it and fills the bands from top to bottom,
 * folding the empty ones at the end. The dialog is reused between showings, so the fill steps
 * first clear what an earlier showing left. While the statistics screen is open the dialog stays
 * alive but is moved away, and a flag with the saved position brings it back.
 */
#include "Game/Campaign/ui/FightResultUIDialog.h"

#include <algorithm>
#include <cmath>
#include "Game/Campaign/FightScreens.h"

#include <fmt/format.h>

#include "Game/Battle/BattleScreens.h"
#include "Game/Campaign/ui/DungeonUIScene.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/GiftPack/CustomGiftProxy.h"
#include "Game/HeroArchive/HeroArchiveScreens.h"
#include "Game/Item/Thing.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/User.h"
#include "Game/Summon/SummonScreens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {

const Tavrel::ScreenClass<FightResultUIDialog> kFightResult{FightResultUIDialog::PREFAB_PATH};
// Opening a FightResultScreen through the screen registry ends in Open, with the screen value
// itself as the view data.
const Tavrel::ScreenEntry<FightResultScreen> kFightResultScreen{
    [](const FightResultScreen& s) { FightResultUIDialog::Open(s); }};

// _showReward matches these against a reward's type and id. Money with an id other than the coin's
// is still drawn as an icon.
constexpr int kThingMoney = 1;
constexpr int kThingExp = 2;
constexpr int kMoneyCoin = 1;
constexpr float kOutOfSight = 1000.f;
constexpr double kPercent = 100.0;

}  // namespace

// The parameter must hold exactly a ViewData, because OnShowDialog asks for that type and fills
// nothing when it finds another.
void FightResultUIDialog::Open(ViewData view) {
    Tavrel::PopUpOptions options;
    options.param = engine::Any(std::move(view));
    Tavrel::PopUpManager::instance().AddPopUp<FightResultUIDialog>(options);
}

// Gives the health left as a percentage with two decimals that never reads "0.00". 125 of 500
// gives "25.00"; 1 of 30000 is 0.0033 percent, rounds to "0.00" and becomes "0.01". A maximum of
// zero or less counts as a share of 0, which avoids the division and also gives "0.01".
std::string FightResultUIDialog::bossHpText(int32_t hp_left, int32_t hp_max) {
    const double share = hp_max > 0 ? static_cast<double>(hp_left) / hp_max * kPercent : 0.0;
    std::string text = fmt::format("{:.2f}", share);
    return text == "0.00" ? "0.01" : text;
}

// A money type of 0 loads no sprite, and without a sprite the icon node is hidden instead of
// showing a stale or blank picture. Counts that are not negative get a plus sign: 5 reads "+5", 0
// reads "+0" and -3 reads "-3".
void PvpFightresultAwardUITpl::showAward(const PVPFightAward& award) {
    engine::Shared<engine::Sprite> icon;
    if (award.money_type != 0) icon = Utils::loadMoneyIcon(award.money_type, ownerKey());
    if (icon) c_img_icon->setSprite(icon);
    c_img_icon->node()->setActive(static_cast<bool>(icon));
    c_text_name->setText(award.name);
    c_text_value->setText(award.count >= 0 ? "+" + std::to_string(award.count) : std::to_string(award.count));
}

void FightResultUIDialog::OnAwake() {
    FightResultUIDialogGen::OnAwake();
    engine::Node* grid = c_thing_award->node();
    // Going from the last child to the first keeps the remaining indexes valid even if destroy
    // removes a child at once.
    for (int i = grid->childCount() - 1; i >= 0; --i) grid->child(i)->destroy();
    c_pvpfightresultawarduitpl->node()->setActive(false);
}

void FightResultUIDialog::OnShowDialog(const engine::Any& param) {
    FightResultUIDialogGen::OnShowDialog(param);
    // The cached dialog may have been closed while the statistics held it out of sight (the back key closes the
    // result first): each showing starts where the dialog belongs.
    ShowShaow();
    const auto* view = param.tryGet<ViewData>();
    if (!view) return;
    // Stored before any panel is filled: _showReward reads the fight kind from here, and
    // _showOutcome needs m_tongjiinfo to decide on the statistics button.
    _view_data = std::make_shared<ViewData>(*view);
    m_tongjiinfo = _view_data->statistical;
    const ViewData& data = *_view_data;
    // Has to come before the panel calls below, since it hides the panels that they then switch
    // on.
    _showOutcome(data);
    if (m_tongjiinfo) {
        m_tongjiinfo->iswin = data.victory;
        const bool boss_kind =
            data.result_type == FightResultType::DUNGEON || data.result_type == FightResultType::WORLD_BOSS;
        // The boss's remaining health is shown after a defeat in these two kinds, and just when
        // the statistics hold a single target, so that there is no doubt whose health it is. The
        // entry itself may be null.
        if (m_tongjiinfo->beattackdic.size() == 1 && !data.victory && boss_kind) {
            auto& boss = m_tongjiinfo->beattackdic.begin()->second;
            if (boss) _showBossPanel(*boss);
        }
    }
    _showKindPanel(data);
    _showLevelAndExp();
    // Coins and experience show as figures, not icons: rewards of nothing else leave no empty band of icons.
    c_thing_award->node()->setActive(_showReward(data.thing_award) > 0);
    _ShowPvpReward(data.pvp_award);
    _foldEmptyBands();
}

// A band of the dialog with nothing shown in it takes no room: the dialog is as tall as what the fight shows.
void FightResultUIDialog::_foldEmptyBands() {
    // Must run after all panels are set. It reads each child's own active flag, not whether the
    // child is visible, so a band folded in an earlier showing opens again once one of its
    // children is switched on.
    for (const auto& band : {c_canvas_1, c_canvas_2, c_canvas_3, c_canvas_award, c_canvas_4}) {
        if (!band) continue;
        engine::Node* node = band->node();
        bool shown = false;
        for (std::size_t i = 0; i < node->childCount() && !shown; ++i) shown = node->child(i)->activeSelf();
        node->setActive(shown);
    }
}

// Victory or defeat, the ways to grow stronger after a defeat, the statistics button and the sound; the panels
// of the fight kinds start hidden.
void FightResultUIDialog::_showOutcome(const ViewData& data) {
    const auto type = data.result_type;
    c_group_damage->node()->setActive(false);
    c_pvp_award->node()->setActive(false);
    c_panel_levelandexp->node()->setActive(false);
    c_group_stronger->node()->setActive(!data.victory && type != FightResultType::ACTIVITY_HOLIDAY_CHALLENGE_BOSS &&
                                        type != FightResultType::COUNTRY_WAR_BATTLE);
    c_group_victory->node()->setActive(data.victory);
    c_group_lose->node()->setActive(!data.victory);
    c_m_tongji->node()->setActive(m_tongjiinfo && type != FightResultType::COUNTRY_WAR_BATTLE);
    postSound(data.victory ? "fight_win" : "fight_lose");
    c_sceneobject_boss->node()->setActive(false);
}

// The panel of the fight's kind: level and experience, the arena's awards, the damage dealt or the boss left.
void FightResultUIDialog::_showKindPanel(const ViewData& data) {
    // Kinds not listed keep the panels hidden as _showOutcome left them. The first group shows
    // level and experience after a victory, while the world boss shows them after a defeat too.
    switch (data.result_type) {
        case FightResultType::DUNGEON:
        case FightResultType::SKY_TOWER:
        case FightResultType::TRIAL:
        case FightResultType::DAILY_DUNGEON:
        case FightResultType::ABYSS:
            c_panel_levelandexp->node()->setActive(data.victory);
            break;
        case FightResultType::PVP:
            c_pvp_award->node()->setActive(!data.pvp_award.empty());
            break;
        case FightResultType::WORLD_BOSS:
            c_panel_levelandexp->node()->setActive(true);
            break;
        case FightResultType::GUILD_DUNGEON:
            c_group_damage->node()->setActive(true);
            c_text_damage_value->setText(std::to_string(data.damage_value));
            break;
        case FightResultType::HERO_PRACTICE_CHALLENGE_BOSS: {
            engine::Ref<engine::Text> value = c_text_damage_value;
            engine::Ref<engine::RectTransform> group = c_group_damage;
            // The count starts at 0 and its line shows from the first frame.
            if (group) group->node()->setActive(true);
            if (value) value->setText("0");
            // The count runs on after this method returns, so the callback holds its own
            // references to the text and group and tests them at every step.
            engine::tween::countUp(node(), 0, data.challenge_boss_damage_value, kDamageCountTime,
                                   {this, [value, group](long long shown) {
                                        if (group) group->node()->setActive(true);
                                        if (value) value->setText(std::to_string(shown));
                                    }});
            break;
        }
        case FightResultType::ACTIVITY_HOLIDAY_CHALLENGE_BOSS:
            _showHolidayBoss(data);
            break;
        default:
            break;
    }
}

// The holiday boss's face and the share of its health left.
void FightResultUIDialog::_showHolidayBoss(const ViewData& data) {
    c_sceneobject_boss->node()->setActive(true);
    if (m_tongjiinfo && !m_tongjiinfo->beattackdic.empty()) {
        const auto& boss = m_tongjiinfo->beattackdic.begin()->second;
        if (boss) c_image_head->setSprite(Utils::loadUserFace(boss->path, ownerKey()));
    }
    // The share runs from 0 to 1 for the slider and is multiplied by 100 for the text: a share of
    // 0.25 fills a quarter of the bar and reads "25.00".
    const float share = static_cast<float>(data.remain_hp_permill) / kHpPermillFull;
    c_slider_hp->setRange(0, 1);
    c_slider_hp->setValueWithoutNotify(share);
    c_text_hp->setText(Lang::format("FIGHT_RESULT_BOSS_HP_LEFT", fmt::format("{:.2f}", share * kPercent)));
}

void FightResultUIDialog::_showBossPanel(TongjiNature& boss) {
    c_sceneobject_boss->node()->setActive(true);
    c_image_head->setSprite(Utils::loadUserFace(boss.path, ownerKey()));
    // The corrected value is written back into the statistics entry. With a maximum of 100, 120
    // becomes 100 and -5 becomes 0. The inner max keeps the upper bound from falling below 0,
    // which std::clamp requires.
    boss.hp_left = std::clamp(boss.hp_left, 0, std::max(boss.hp_max, 0));
    c_text_hp->setText(Lang::format("FIGHT_RESULT_BOSS_HP_LEFT", bossHpText(boss.hp_left, boss.hp_max)));
    engine::Slider* slider = c_slider_hp.get();
    // An upper end of at least 1 keeps the range from collapsing when the maximum is 0. The bar
    // starts full and slides down: with 125 of 500 left it moves from 500 to 125, while the text
    // shows the final share at once.
    slider->setRange(0, static_cast<float>(std::max(boss.hp_max, 1)));
    slider->setValueWithoutNotify(static_cast<float>(boss.hp_max));
    engine::tween::floatTo({slider, [slider] { return slider->value(); }},
                           {slider, [slider](float v) { slider->setValueWithoutNotify(v); }},
                           static_cast<float>(boss.hp_left), kHpSlideTime);
}

void FightResultUIDialog::_showLevelAndExp() {
    c_text_level->setText(std::to_string(User::level));
    // The casts keep the fraction that an integer division would drop: 30 of 120 gives 0.25. When
    // no experience is needed for the next level, the bar is full.
    const double share = User::level_up_need_exp > 0 ? static_cast<double>(User::exp_at_cur_level) /
                                                           static_cast<double>(User::level_up_need_exp)
                                                     : 1.0;
    c_slider_exp->setRange(0, 1);
    c_slider_exp->setValueWithoutNotify(static_cast<float>(share));
}

int FightResultUIDialog::_showReward(const std::vector<ThingPtr>& things) {
    // Icons come from a shared pool under this dialog's id. Handing back those of the last showing
    // first keeps them from piling up beside the new ones.
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    int64_t exp = 0;
    int64_t coin = 0;
    int icons = 0;
    const bool holiday = _view_data && _view_data->result_type == FightResultType::ACTIVITY_HOLIDAY_CHALLENGE_BOSS;
    // Experience and coins go to the two figures, each taking the last entry of its kind, and
    // everything else becomes an icon. In the holiday boss fight coins are icons too. Experience,
    // coins and two items give a return value of 2, which the caller uses to show or hide the icon
    // grid.
    for (const auto& thing : things) {
        if (!thing) continue;
        if (thing->thing_type() == kThingExp) {
            exp = thing->count();
            continue;
        }
        if (thing->thing_type() == kThingMoney && thing->thing_id() == kMoneyCoin && !holiday) {
            coin = thing->count();
            continue;
        }
        UIThing* icon = UIThingClickTipsPool::getInstance().Spawn(c_thing_award->node(), static_cast<int>(id()));
        if (!icon) continue;
        icon->showThing(thing, false, false, false);
        ++icons;
    }
    c_text_exp->setText(std::to_string(exp));
    c_text_money->setText(std::to_string(coin));
    _fitRewardsBand(icons);
    return icons;
}

// The rewards band is as tall as the rows of icons it holds, so that a single row leaves no gap under it.
void FightResultUIDialog::_fitRewardsBand(int icons) {
    engine::GridLayoutGroup* grid = c_thing_award.get();
    auto element = c_canvas_3 ? c_canvas_3->node()->getComponent<engine::LayoutElement>() : nullptr;
    // With no icons the height stays as it was; zero rows would otherwise work out to minus one
    // spacing.
    if (!grid || !element || icons == 0) return;
    const int columns = std::max(grid->constraintCount(), 1);
    // Rounds up to whole rows: 7 icons in 5 columns give 11 / 5 = 2 rows. With cells 100 high and
    // a spacing of 10 the band becomes 2 * 100 + 1 * 10 = 210.
    const int rows = (icons + columns - 1) / columns;
    element->setPreferredHeight(rows * grid->cellSize().y + (rows - 1) * grid->spacing().y);
}

void FightResultUIDialog::_ShowPvpReward(const std::vector<PVPFightAward>& awards) {
    // Lines of the last showing go first; a reference whose node is already gone yields null and
    // is skipped.
    for (auto& line : _award_lines)
        if (auto* node = line.get()) node->destroy();
    _award_lines.clear();
    // Each line is a copy of the layout's own line, which the row sizes as it sizes the template.
    engine::Node* tpl = c_pvpfightresultawarduitpl->node();
    for (const auto& award : awards) {
        engine::Node* copy = tpl->clone(c_pvp_award->node());
        // The template was hidden in OnAwake and the copy takes over that state, so it has to be
        // switched on.
        copy->setActive(true);
        copy->addComponent<PvpFightresultAwardUITpl>()->showAward(award);
        _award_lines.emplace_back(copy);
    }
}

void FightResultUIDialog::onBtnCloseClick() {
    FightResultUIDialogGen::onBtnCloseClick();
    postSound("btn_close");
    // A local share keeps the view data alive while the scene pop and the callback run, even if
    // they make the dialog show something else.
    auto view = _view_data;
    if (view && view->pop_scene_on_click && view->pop_scene_on_click()) Tavrel::SceneManager::instance().popScene();
    if (view && view->close_callback) {
        // The callback is moved out and the stored one cleared before the call, so closing again,
        // even from inside the callback, does not run it twice.
        auto callback = std::move(view->close_callback);
        view->close_callback = {};
        callback();
    }
    CustomGiftProxy::setCanNotify(true, true);
}

// A tap on the mask takes the same path as the close button, including the scene pop and the
// callback.
bool FightResultUIDialog::onMaskClose() {
    onBtnCloseClick();
    return true;
}

void FightResultUIDialog::_OnClickButton_battle_summon() {
    FightResultUIDialogGen::_OnClickButton_battle_summon();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    // The scene under the dialog is left before the check, so the player leaves it even when
    // summoning is not open yet. The hero button leaves that scene in place, and the battle button
    // pushes the campaign on top.
    Tavrel::SceneManager::instance().popScene();
    if (Utils::CheckFunctionOpenAndPrompt("summon")) Tavrel::openScreen(SummonScreen{});
}

void FightResultUIDialog::_OnClickButton_battle_hero() {
    FightResultUIDialogGen::_OnClickButton_battle_hero();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    Tavrel::openScreen(HeroArchiveScreen{});
}

void FightResultUIDialog::_OnClickButton_battle_battle() {
    FightResultUIDialogGen::_OnClickButton_battle_battle();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    Tavrel::SceneManager::instance().pushScene<DungeonUIScene>();
}

void FightResultUIDialog::_OnClickm_tongji() {
    FightResultUIDialogGen::_OnClickm_tongji();
    if (!m_tongjiinfo) return;
    // The position is saved just when the dialog is in its place. A second click while it is away
    // would otherwise save the far position, and the dialog could not return.
    if (!_out_of_sight) m_position = node()->worldPosition();
    _out_of_sight = true;
    node()->setWorldPosition({kOutOfSight, kOutOfSight});
    Tavrel::openScreen(FightStatisticsScreen{m_tongjiinfo, {this, &FightResultUIDialog::ShowShaow}});
}

// Called when the statistics screen reports back, at each showing and at hiding. The flag makes
// repeated calls harmless and keeps a position that was never saved from being applied.
void FightResultUIDialog::ShowShaow() {
    if (!_out_of_sight) return;
    _out_of_sight = false;
    node()->setWorldPosition(m_position);
}

void FightResultUIDialog::OnHideDialog() {
    // Puts the dialog back before it is hidden, so the cached one does not keep the far position.
    ShowShaow();
    FightResultUIDialogGen::OnHideDialog();
}

void FightResultUIDialog::OnDestroyed() {
    // The icons belong to the shared pool, so they are handed back before the base class finishes
    // the teardown.
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    FightResultUIDialogGen::OnDestroyed();
}
