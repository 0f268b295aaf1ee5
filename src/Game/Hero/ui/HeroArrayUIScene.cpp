/*
 * Shows the main lineup as the hero store holds it and sends changes to the store as requests,
 * keeping no list of its own. Taps, drops and slot swaps go through HeroArrayCommand to HeroProxy.
 * The store's success callbacks, attached while the scene is shown, lead back to RefreshUI(),
 * which redraws slots, candidates and totals. Placing a hero can also open a tip to inherit from a
 * stronger hero on the bench. OnAwake() binds the slots and the page component that the later
 * steps rely on.
 */
#include "Game/Hero/ui/HeroArrayUIScene.h"

#include <algorithm>

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/GuideSignals.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/HeroTables.h"
#include "Game/Hero/ui/BattleArrayInfoUIDialog.h"
#include "Game/Hero/ui/HeroGroupUIDialogs.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Player/User.h"
#include "Game/Player/widgets/UserInfoTopUITpl.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "update/VersionProxy.h"

namespace {
const Tavrel::ScreenClass<HeroArrayUIScene> kScene{HeroArrayUIScene::PREFAB_PATH};
const Tavrel::ScreenClass<HeroArrayUITpl> kSlot{HeroArrayUITpl::OBJECT_TEMPLATE_PATH};
// Upper right corner of the candidate panel. The substitute row pushes its top edge down by 175
// units (-509 against -334).
const glm::vec2 kSelectTopWithTibu{371, -509};
const glm::vec2 kSelectTopWithoutTibu{371, -334};
const glm::vec2 kSelectBottom{-371, 230};
constexpr const char* kIconNamePrefix = "Scene_HeroArray_HeroInfo_";

bool isReview() { return VersionProxy::Instance().IsReview(); }

// Depends on the number of heroes in battle as well as on the level, so it is asked for again at
// each use instead of being kept.
int32_t countMax() {
    return HeroCountInBattleConfigManager::getInstance().getCountInBattleMax(
        User::level, HeroProxy::getInstance().hero_count_in_battle);
}
}  // namespace

void HeroArrayCommand::RequestAddArrayPosition(const std::string& hid, int32_t position) {
    HeroProxy::getInstance().RequestAddArrayPosition(hid, position);
}

void HeroArrayCommand::RemoveArrayPosition(const std::string& hid) {
    // During the newbie guide removing a hero is refused with a prompt, while placing one is not
    // blocked here.
    if (GuideSignals::duringNewbieGuide()) {
        Prompt::autoAlert(Lang::get("REJECT_BECAUSE_OF_NEWBIE_GUIDE"));
        return;
    }
    HeroProxy::getInstance().RemoveArrayPosition(hid);
}

void HeroArrayCommand::SetPosition(const std::string& hid, int32_t position) {
    // A dropped hero may not push the main hero out of its slot. The position comes from the
    // store, so the check holds even if the screen is behind.
    for (const HeroRef& hero : HeroProxy::getInstance().getHeroListInBattle())
        if (hero->is_main_hero && hero->position == position) {
            Prompt::autoAlert(Lang::get("MAIN_HERO_POSITION_FIRST"));
            return;
        }
    RequestAddArrayPosition(hid, position);
}

void HeroArrayUITpl::_doSwap(CommonHeroArrayUITpl& target) {
    CommonHeroArrayUITpl::_doSwap(target);
    // One request is sent, for the hero of this slot with the target's position. An empty slot has
    // nobody to move and sends nothing.
    if (heroInfo()) HeroArrayCommand::RequestAddArrayPosition(heroInfo()->hid, target.cur_slot_position());
}

static const Tavrel::ScreenEntry<HeroArrayScreen> kHeroArrayScreenEntry{
    [](const HeroArrayScreen&) { HeroArrayUIScene::Open(); }};

void HeroArrayUIScene::Open() { Tavrel::SceneManager::instance().pushScene<HeroArrayUIScene>({}, false); }

void HeroArrayUIScene::OnAwake() {
    HeroArrayUISceneGen::OnAwake();
    // The numbers from 1 to kSlots are the same ones the store uses in hero->position, so
    // RefreshUI() can look a hero's slot up directly. Slots the layout lacks are left out of the
    // map.
    for (int k = 1; k <= kSlots; ++k) {
        auto* binder =
            _ui_binder ? _ui_binder->GetUIComponent<Tavrel::UIBinder>("HeroArrayUITpl_" + std::to_string(k)) : nullptr;
        if (!binder) continue;
        auto* slot = Tavrel::SceneObjectEx::AddComponentIfNeeded<HeroArrayUITpl>(binder->node());
        slot->SetNo(k);
        _hero_array_icon_dict[k] = slot;
    }
    if (c_iconhero02uitpl) {
        _hero_icon_list_pool.SetTemplateObjectTemplate(c_iconhero02uitpl->node());
        _hero_icon_list_pool.Preheat(kPreheatIcons);
        // The template sits in the layout itself and would otherwise show up as a candidate
        // without a hero.
        c_iconhero02uitpl->node()->setActive(false);
    }
    _hero_array_icon_page = node()->getOrAddComponent<HeroArrayIconPage>();
    // Index i is the picture for i + 1 heroes, so the order must not change.
    _lst_img_alive_count = {c_image_battle_array_1, c_image_battle_array_2, c_image_battle_array_3,
                            c_image_battle_array_4, c_image_battle_array_5, c_image_battle_array_6};
    if (isReview() && c_button_hero_group) c_button_hero_group->node()->setActive(false);
}

// Dragging is tied to the time an icon is in use; one lying in the pool cannot be dragged.
void HeroArrayUIScene::_onIconSpawn(IconHero02UITpl* icon) { icon->EnableDrag(true); }
void HeroArrayUIScene::_onIconDespawn(IconHero02UITpl* icon) { icon->EnableDrag(false); }

void HeroArrayUIScene::OnShowScene(const engine::Any& param) {
    HeroArrayUISceneGen::OnShowScene(param);
    if (UserInfoTopUITpl* top = UserInfoTopUITpl::Instance(); top && c_topinfo_slot)
        top->Show(c_topinfo_slot->node(), true, false);
    SetTiBuVisible(User::level >= HeroCountInBattleConfigManager::getInstance().tibu_level_open);
    // The scene starts on the first page each time it is shown. The page and its size have to be
    // settled before RefreshUI(), which places the icons by them.
    _hero_array_icon_page->ResetPage();
    if (c_scrollview_rect) _hero_array_icon_page->RefreshPageSize(c_scrollview_rect.get());
    RefreshUI();
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::BATTLE);
    HeroProxy& store = HeroProxy::getInstance();
    // Attached after the first draw. Each of these registrations needs its counterpart in
    // OnHideScene(), or a hidden scene would go on redrawing itself.
    store.OnChangeHeroPositionSucc.add({this, &HeroArrayUIScene::onChangeHeroPositionSucc});
    store.OnAddHeroPositionSucc.add({this, &HeroArrayUIScene::onAddHeroPositionSucc});
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_ATTRIBUTE, {this, &HeroArrayUIScene::_updateFightValue},
                                   true);
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_INFO, {this, &HeroArrayUIScene::_UpdateHeroLevel}, false);
    // Decided again on each showing, because the function may have opened since OnAwake(), which
    // only looks at the review state.
    if (c_button_hero_group)
        c_button_hero_group->node()->setActive(!isReview() &&
                                               Utils::CheckFunctionOpen(ServerShared::FunctionName::HERO_GROUP));
}

void HeroArrayUIScene::OnHideScene() {
    HeroProxy& store = HeroProxy::getInstance();
    // Takes the same pairs of object and method as OnShowScene() added, since that is how the
    // entries are found again. A listener added there has to be removed here too.
    store.OnChangeHeroPositionSucc.remove({this, &HeroArrayUIScene::onChangeHeroPositionSucc});
    store.OnAddHeroPositionSucc.remove({this, &HeroArrayUIScene::onAddHeroPositionSucc});
    Observer::getInstance().detach(ObserverCode::UPDATE_HERO_ATTRIBUTE, {this, &HeroArrayUIScene::_updateFightValue});
    Observer::getInstance().detach(ObserverCode::UPDATE_HERO_INFO, {this, &HeroArrayUIScene::_UpdateHeroLevel});
    HeroArrayUISceneGen::OnHideScene();
}

CommonHeroArrayUITpl* HeroArrayUIScene::slot(int position) const {
    auto found = _hero_array_icon_dict.find(position);
    return found == _hero_array_icon_dict.end() ? nullptr : found->second.get();
}

// Only the row and the top edge of the candidate panel change; the number of opened slots is
// worked out separately in RefreshUI().
void HeroArrayUIScene::SetTiBuVisible(bool visible) {
    if (c_image_tibu) c_image_tibu->node()->setActive(visible);
    if (!c_image_hero_select) return;
    c_image_hero_select->node()->setOffsetMin(kSelectBottom);
    c_image_hero_select->node()->setOffsetMax(visible ? kSelectTopWithTibu : kSelectTopWithoutTibu);
}

void HeroArrayUIScene::RefreshUI() {
    HeroProxy& store = HeroProxy::getInstance();
    const int opened = store.GetMaxOpenedPositionCount(User::level);
    // All slots are emptied before the heroes are put in. Otherwise a hero who moved from slot 2
    // to slot 5 would still be seen in slot 2.
    for (auto& [k, target] : _hero_array_icon_dict) {
        if (!target) continue;
        target->UpdateItem(nullptr, k > opened);
        target->SetClickAction({this, &HeroArrayUIScene::OnClickArrayHeroFace});
    }
    for (const std::string& hid : store.lst_hid_in_battle) {
        HeroRef hero = store.getHero(hid);
        // An id without a hero in the store is passed over, as is a position for which the layout
        // has no slot.
        if (!hero) continue;
        if (CommonHeroArrayUITpl* target = slot(hero->position)) {
            // A slot that holds a hero is drawn unlocked, even if its number lies above the opened
            // count.
            target->UpdateItem(hero, false);
            target->SetClickAction({this, &HeroArrayUIScene::OnClickArrayHeroFace});
        }
    }
    RefreshPage();
    // The picture and the first number in the text stop at six: with 8 heroes in battle the sixth
    // picture is lit and the text says 6.
    const int shown = std::min(store.hero_count_in_battle, kSizeImages);
    for (int i = 0; i < kSizeImages; ++i)
        if (const auto& image = _lst_img_alive_count[static_cast<std::size_t>(i)])
            image->node()->setActive(i + 1 == shown);
    if (c_text_hero_count) c_text_hero_count->setText(Lang::format("HERO_ARRAY_FIGHT_COUNT", shown, countMax()));
    _updateFightValue();
}

// Works from the heroes' own battle state in the store, so the result changes only once the store
// has accepted a change.
std::vector<HeroRef> HeroArrayUIScene::GetCandidates() const {
    std::vector<HeroRef> list = HeroProxy::getInstance().getHeroList([](const HeroInfo& h) { return !h.IsInBattle(); });
    // Ties fall through to the config id, so this is a strict weak order.
    std::stable_sort(list.begin(), list.end(), [](const HeroRef& x, const HeroRef& y) {
        // A hero without a config entry counts as quality 0 and so sorts behind heroes of higher
        // quality, whatever its fight value.
        const int32_t qx = x->hero_config ? x->hero_config->quality : 0;
        const int32_t qy = y->hero_config ? y->hero_config->quality : 0;
        if (qx != qy) return qx > qy;
        if (x->fight_value != y->fight_value) return x->fight_value > y->fight_value;
        return x->cid < y->cid;
    });
    return list;
}

// Redraws the candidates only. Turning a page needs no more than this, as the slots stay the same.
void HeroArrayUIScene::RefreshPage() {
    const int group = static_cast<int>(id());
    _hero_icon_list_pool.DespawnToHideLayer(group);
    // _lst_icon holds just the icons now on the page. _UpdateHeroLevel() walks it, so icons given
    // back to the pool must not remain in it.
    _lst_icon.clear();
    if (!c_scroll_view_content) return;
    const std::vector<HeroRef> list = GetCandidates();
    const HeroArrayIconPage& page = *_hero_array_icon_page;
    // The range excludes its end: for 10 to 20 the loop takes list entries 10 to 19 and puts them
    // into cells 0 to 9.
    auto [first, last] = page.pageRange(static_cast<int>(list.size()));
    for (int i = first; i < last; ++i) {
        const HeroRef& hero = list[static_cast<std::size_t>(i)];
        IconHero02UITpl* icon = _hero_icon_list_pool.Spawn(c_scroll_view_content->node(), group);
        if (!icon) return;
        icon->UpdateTileListItemData(hero, true, false, false);
        icon->OnClickHeroIcon = {this, &HeroArrayUIScene::OnClickHeroIcon};
        icon->OnDropHeroIcon = {
            this, [this](const std::string& hid, ICommonHeroArrayUITpl* target) { OnDropHeroIconBottom(hid, target); }};
        // The name is built from the config id and not from the place in the list, so it stays the
        // same when the order changes: cid 12 gives "Scene_HeroArray_HeroInfo_12_Name".
        icon->node()->setName(kIconNamePrefix + std::to_string(hero->cid) + "_Name");
        const int n = i - first;
        icon->node()->setAnchors({0, 1}, {0, 1});
        icon->node()->setAnchoredPosition(page.cellPosition(n));
        icon->node()->setSizeDelta({static_cast<float>(page.size().x), static_cast<float>(page.size().y)});
        // Puts the icons in list order under their parent, however the pool returned them.
        icon->node()->setAsLastSibling();
        _lst_icon.push_back(icon);
    }
}

// The total comes from the store and is not summed over the slots, so an attribute change can
// update the text without a full redraw. The unnamed argument is there for the observer's
// signature.
void HeroArrayUIScene::_updateFightValue(const engine::Any&) {
    if (c_text_fight_value)
        c_text_fight_value->setText(std::to_string(HeroProxy::getInstance().getFightValueInBattle()));
}

void HeroArrayUIScene::_UpdateHeroLevel(const engine::Any&) {
    // Only the levels are updated in place; the candidates are neither sorted again nor spawned
    // again.
    for (auto& [k, target] : _hero_array_icon_dict)
        if (target) target->UpdateLevel();
    for (const auto& icon : _lst_icon)
        if (icon) icon->UpdateLevel();
}

void HeroArrayUIScene::OnClickArrayHeroFace(const HeroRef& hero, int32_t position, bool locked) {
    if (locked) {
        // A tap on a locked slot tells the player at which level that very slot opens.
        Prompt::autoAlert(
            Lang::format("HERO_ARRAY_OPEN_NEED_LEVEL", HeroProxy::getInstance().GetPositionOpenLevel(position)));
        return;
    }
    // An empty slot and the main hero ignore the tap. For others the slot is not cleared here; it
    // changes when the store reports success and the scene redraws.
    if (hero && !hero->is_main_hero) HeroArrayCommand::RemoveArrayPosition(hero->hid);
}

bool HeroArrayUIScene::CheckCan() const {
    HeroProxy& store = HeroProxy::getInstance();
    const int32_t n = store.hero_count_in_battle;
    // Tested before the opened count, because with all twelve slots taken there is no position n +
    // 1 whose level could be named.
    if (n >= kSlots) {
        Prompt::autoAlert(Lang::get("HERO_ARRAY_FIGHT_COUNT_MAX_LIMIT"));
        return false;
    }
    // All opened positions are taken: with 5 heroes and 5 positions open, the prompt names the
    // level of position 6.
    if (n == countMax()) {
        Prompt::autoAlert(Lang::format("HERO_ARRAY_OPEN_NEED_NEXT_LEVEL", store.GetPositionOpenLevel(n + 1)));
        return false;
    }
    return true;
}

void HeroArrayUIScene::OnClickHeroIcon(const HeroRef& hero) {
    // -1 stands for no particular slot, as a tap, unlike a drop, does not say where the hero
    // should go.
    if (hero && CheckCan()) HeroArrayCommand::RequestAddArrayPosition(hero->hid, -1);
}

void HeroArrayUIScene::OnDropHeroIconBottom(const std::string& hid, Tavrel::IHeroDropSlot* drop) {
    if (auto* target = dynamic_cast<ICommonHeroArrayUITpl*>(drop)) {
        const int32_t m = countMax();
        const int32_t a = target->cur_slot_position();
        // With 5 positions open, a drop on slot 3 is passed on and one on slot 6 is answered with
        // the level of position 6. The value -1 passes as well, since it names no slot.
        if (a == -1 || a <= m)
            HeroArrayCommand::SetPosition(hid, a);
        else
            Prompt::autoAlert(
                Lang::format("HERO_ARRAY_OPEN_NEED_NEXT_LEVEL", HeroProxy::getInstance().GetPositionOpenLevel(m + 1)));
    }
    // Runs whether or not the drop was accepted, which puts the dragged icon back into a cell. It
    // draws what the store holds at this moment; the success callback redraws after a change.
    RefreshUI();
}

void HeroArrayUIScene::onChangeHeroPositionSucc() {
    // The redraw comes before the guide trigger, so whatever the trigger starts finds the new
    // lineup on screen.
    RefreshUI();
    GuideSignals::trigger(ServerShared::SpecialTriggerType::HERO_UPDATE);
}

// Returns the id of a bench hero worth inheriting from, or an empty text when there is none. Only
// the front hero of the bench is compared with the placed one.
std::string HeroArrayUIScene::InheritTipFor(const HeroInfo& placed) const {
    std::vector<HeroRef> bench = GetCandidates();
    if (bench.empty()) return {};
    HeroProxy& store = HeroProxy::getInstance();
    std::stable_sort(bench.begin(), bench.end(), [&store](const HeroRef& x, const HeroRef& y) {
        const int64_t px = store.GetTrainPower(*x), py = store.GetTrainPower(*y);
        // The bench is ordered by train power and then by level. Heroes equal in both keep the
        // order of GetCandidates().
        if (px != py) return px > py;
        return x->level > y->level;
    });
    const HeroRef& best = bench.front();
    const int64_t a = store.GetTrainPower(placed), b = store.GetTrainPower(*best);
    const int32_t l = placed.level, lb = best->level;
    // The bench hero must be no worse in both values and better in at least one. Against a placed
    // hero with train power 100 and level 10, 100 and 12 qualifies, while 150 and 8 or 100 and 10
    // does not.
    const bool at_least = b >= a && lb >= l;
    const bool better = b > a || lb > l;
    return at_least && better ? best->hid : std::string();
}

void HeroArrayUIScene::onAddHeroPositionSucc(const std::string& hid, bool was_out) {
    // A call without a hero id or without was_out ends here, so it opens no tip.
    if (hid.empty() || !was_out) return;
    HeroRef placed = HeroProxy::getInstance().getHero(hid);
    if (!placed) return;
    std::string from = InheritTipFor(*placed);
    // The function is checked without a prompt, because the player has not asked for inheriting.
    // The button in _OnClickButton_inherit() does prompt.
    if (from.empty() || !Utils::CheckFunctionOpen(ServerShared::FunctionName::HERO_INHERIT)) return;
    Tavrel::openScreen(HeroInheritTipsScreen{{hid, from}});
}

void HeroArrayUIScene::_OnClickButton_help() {
    HeroArrayUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

void HeroArrayUIScene::_OnClickButton_prev() {
    HeroArrayUISceneGen::_OnClickButton_prev();
    _hero_array_icon_page->PrevPage();
    RefreshPage();
}

void HeroArrayUIScene::_OnClickButton_next() {
    HeroArrayUISceneGen::_OnClickButton_next();
    // The number of candidates marks the last page. It is counted anew, since each placed hero
    // leaves the list.
    _hero_array_icon_page->NextPage(static_cast<int>(GetCandidates().size()));
    RefreshPage();
}

void HeroArrayUIScene::_OnClickButton_inherit() {
    HeroArrayUISceneGen::_OnClickButton_inherit();
    if (Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::HERO_INHERIT))
        Tavrel::openScreen(HeroInheritScreen{});
}

void HeroArrayUIScene::_OnClickButton_battle_array() {
    HeroArrayUISceneGen::_OnClickButton_battle_array();
    // Uses the store's count, the same one that RefreshUI() shows, so the info dialog matches the
    // scene.
    BattleArrayInfoUIDialog::Open(BattleArrayInfoUIDialog::kMainLineup, HeroProxy::getInstance().hero_count_in_battle);
}

void HeroArrayUIScene::_OnClickButton_hero_group() {
    HeroArrayUISceneGen::_OnClickButton_hero_group();
    // Both the level and the function switch have to allow it; a refusal prompts the player and
    // opens nothing.
    if (Utils::CheckFunctionAndLevelOpenAndPrompt(static_cast<int32_t>(ServerShared::LevelOpenID::HERO_GROUP),
                                                  ServerShared::FunctionName::HERO_GROUP))
        HeroGroupAllUIDialog::Open();
}
