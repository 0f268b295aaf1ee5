// The trial's dialogs: a stage's fight, a reward stage and the lineup.
#include "Game/Tower/ui/TrialScreens.h"

#include <algorithm>

#include "Game/Common/WidgetRefs.h"
#include "Game/GiftPack/CustomGiftProxy.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Tower/TrialCommand.h"
#include "Game/Tower/TrialConfigs.h"
#include "Game/Tower/TrialProxy.h"
#include "Game/Tower/ui/TrialParts.h"
#include "framework/core/LocalData.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "protocol/GameUtils.h"

namespace {

using WidgetRefs::show;
using namespace TrialParts;

const Tavrel::ScreenClass<TrialStageUIDialog> kStageDialog{TrialStageUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<TrialRewardUIDialog> kRewardDialog{TrialRewardUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<TrialHeroArrayUIDialog> kLineup{TrialHeroArrayUIDialog::PREFAB_PATH};

// A stage dialog's opening: the stage its parameter names, kept in `stage` and shown in the title, and that stage's
// row; null without a stage or a row.
engine::Ptr<TrialStageInfoConfig> openedStage(const engine::Any& param, int32_t& stage, engine::Text* title) {
    // The parameter must hold an int32_t, as popUp() packs it. The stage is stored before its row
    // is looked up, so it is set even when null is returned for a missing row.
    const int32_t* asked = param.tryGet<int32_t>();
    if (!asked) return nullptr;
    stage = *asked;
    title->setText(Lang::format("TRIAL_STAGE", stage));
    return stageRow(stage);
}

constexpr int kPreheat = 10;

// The reward icons of a stage under `parent`, with the double-reward mark while the gem wish runs.
void showRewards(const std::string& reward, engine::Node* parent, int owner) {
    // Read once, so all icons of one showing agree on the mark.
    const bool doubled = TrialProxy::double_reward();
    std::size_t start = 0;
    // Walks the parts between bars and skips empty ones: "A||B" gives icons for A and B. A closing
    // bar, as in "A|", leaves start equal to the size, where substr still yields an empty part and
    // the loop ends. An empty reward is never entered.
    while (start <= reward.size() && !reward.empty()) {
        const std::size_t bar = reward.find('|', start);
        const std::string part = reward.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (ThingPtr thing = part.empty() ? nullptr : ThingFactory::create(part))
            if (UIThing* icon = UIThingClickTipsPool::getInstance().Spawn(parent, owner))
                icon->showThing(thing, false, true, doubled, false, true);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
}

// Callers read what they need from the dialog before this call, since it takes the dialog off the
// screen.
void closeDialog(Tavrel::UIDialog* dialog) { Tavrel::PopUpManager::instance().RemovePopUp(dialog); }
}  // namespace

// ---- fight stage dialog

void TrialStageUIDialog::OnAwake() {
    TrialStageUIDialogGen::OnAwake();
    if (c_trialentityuitpl) {
        _hero_icon_list_pool.SetTemplateObjectTemplate(c_trialentityuitpl->node());
        _hero_icon_list_pool.Preheat(kPreheat);
    }
}

void TrialStageUIDialog::OnDestroyed() {
    _hero_icon_list_pool.UnloadUnusedAsset();
    TrialStageUIDialogGen::OnDestroyed();
}

// The pool files its active cards by group, so the id used here has to be the one given to Spawn.
std::vector<TrialEntityUITpl*> TrialStageUIDialog::cards() const { return _hero_icon_list_pool.GetActive(groupId()); }

void TrialStageUIDialog::OnShowDialog(const engine::Any& param) {
    TrialStageUIDialogGen::OnShowDialog(param);
    // The icon pool is shared with other dialogs; the group id limits the clearing to icons this
    // dialog spawned. Without it a second showing would add its rewards to the old ones.
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(groupId());
    show(c_fight_group, false);
    auto row = openedStage(param, _stage, c_text_title.get());
    if (!row) return;
    // The fight is offered just for the stage the run stands on. Earlier and later stages can be
    // looked at, with rewards and enemies but without the button.
    show(c_fight_group, _stage == trial().stage);
    showRewards(row->reward, c_layout_rewards->node(), groupId());
    _hero_icon_list_pool.DespawnToHideLayer(groupId());
    int32_t sum = 0;
    // A missing enemy row is skipped but still uses up its position: with the second of three
    // missing, the cards get positions 1 and 3. The position is the key under which the card finds
    // its enemy's state, so closing the gap would show the wrong health.
    for (std::size_t p = 0; p < row->monster_npc_id_list.size(); ++p) {
        NpcFields* npc = TrialNpcConfig::Get(row->monster_npc_id_list[p]).get();
        if (!npc) continue;
        TrialEntityUITpl* card = _hero_icon_list_pool.Spawn(c_layout_npc->node(), groupId());
        if (!card) continue;
        card->setNpcInfo(npc, static_cast<int32_t>(p) + 1);
        // Adds the configured fight values; health already lost does not lower the total.
        sum += npc->attr.fight_value;
    }
    c_text_npc_fight_value->setText(std::to_string(sum));
}

void TrialStageUIDialog::OnHideDialog() {
    // Icons and cards go back to their pools under the same group id they were spawned with.
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(groupId());
    _hero_icon_list_pool.DespawnToHideLayer(groupId());
    TrialStageUIDialogGen::OnHideDialog();
}

void TrialStageUIDialog::_OnClickButton_close() { postSound("btn_close"); }

void TrialStageUIDialog::_OnClickButton_fight() {
    TrialStageUIDialogGen::_OnClickButton_fight();
    // The lineup is opened with this dialog's stage before the dialog is removed.
    Tavrel::PopUpManager::instance().AddPopUp<TrialHeroArrayUIDialog>(popUp(_stage));
    closeDialog(this);
}

// ---- reward stage dialog

void TrialRewardUIDialog::OnShowDialog(const engine::Any& param) {
    TrialRewardUIDialogGen::OnShowDialog(param);
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    show(c_collect_group, false);
    show(c_locked_mark, false);
    auto row = openedStage(param, _stage, c_text_title.get());
    if (!row) return;
    // For stage 5, a run at stage 3 shows the lock, a run at 5 shows the collect group, and a run
    // at 8 shows neither.
    show(c_locked_mark, trial().stage < _stage);
    show(c_collect_group, _stage == trial().stage);
    showRewards(row->reward, c_transform_content->node(), static_cast<int>(id()));
}

void TrialRewardUIDialog::OnHideDialog() {
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    // Runs whenever the dialog hides, whether or not the reward was taken.
    CustomGiftProxy::setCanNotify(true, true);
    TrialRewardUIDialogGen::OnHideDialog();
}

void TrialRewardUIDialog::_OnClickButton_close() { postSound("btn_close"); }

void TrialRewardUIDialog::_OnClickButton_ok() {
    TrialRewardUIDialogGen::_OnClickButton_ok();
    // Sends the stage while the dialog is still up, then closes without waiting for the reply.
    TrialCommand::getTrialReward(_stage);
    closeDialog(this);
}

// ---- lineup

void TrialHeroArrayUITpl::UpdateItem(const HeroRef& hero, bool locked) {
    CommonHeroArrayUITpl::UpdateItem(hero, locked);
    if (!hero) return;
    // The base call has filled the slot already; health and mana are replaced just when the trial
    // holds a state for this hero. The cast to float comes before the division, so that half of
    // the maximum gives 0.5 and is not cut to 0.
    if (const auto* state = trial().getEntityState(hero->hid)) {
        UpdateHp(static_cast<float>(state->hp_left_permillage()) / ServerShared::GameConst::PERMILLAGE_VALUE_MAX);
        UpdateMp(static_cast<float>(state->mp_left_permillage()) / ServerShared::GameConst::PERMILLAGE_VALUE_MAX);
    }
}

bool TrialHeroArrayUITpl::_canNotDrag() const { return is_draging || IsSlotEmpty(); }

void TrialHeroArrayUIDialog::OnAwake() {
    TrialHeroArrayUIDialogGen::OnAwake();
    // Slots count from 1, while kSlotChild gives the number in the prefab's child name, which may
    // follow another order. A child that is not found leaves its slot out of the dictionary, and
    // the later loops allow for that.
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto* binder =
            _ui_binder
                ? _ui_binder->GetUIComponent<Tavrel::UIBinder>("HeroArrayUITpl_" + std::to_string(kSlotChild[slot - 1]))
                : nullptr;
        if (!binder) continue;
        auto* icon = Tavrel::SceneObjectEx::AddComponentIfNeeded<TrialHeroArrayUITpl>(binder->node());
        icon->SetNo(slot);
        _hero_array_icon_dict[slot] = icon;
    }
    if (c_trialentityuitpl) {
        _hero_icon_list_pool.SetTemplateObjectTemplate(c_trialentityuitpl->node());
        _hero_icon_list_pool.Preheat(kPreheat);
    }
    _hero_array_icon_page = node()->getOrAddComponent<HeroArrayIconPage>();
    // One picture for each number of heroes placed; the order matters, as RefreshUI picks by
    // index.
    _lst_img_alive_count = {c_image_battle_array_1, c_image_battle_array_2, c_image_battle_array_3,
                            c_image_battle_array_4, c_image_battle_array_5, c_image_battle_array_6};
}

void TrialHeroArrayUIDialog::OnDestroyed() {
    _hero_icon_list_pool.UnloadUnusedAsset();
    TrialHeroArrayUIDialogGen::OnDestroyed();
}

std::vector<TrialEntityUITpl*> TrialHeroArrayUIDialog::cards() const {
    return _hero_icon_list_pool.GetActive(groupId());
}

void TrialHeroArrayUIDialog::OnShowDialog(const engine::Any& param) {
    TrialHeroArrayUIDialogGen::OnShowDialog(param);
    _hero_array_icon_page->ResetPage();
    if (c_scrollview_rect) _hero_array_icon_page->RefreshPageSize(c_scrollview_rect.get());
    // The stored team is read just when none is held in memory, so a team set by an earlier fight
    // wins.
    if (trial_team.empty()) trial_team = Tavrel::LocalData::getInstance().getString(kStoreKey);
    // Clears the slots and binds the handlers again on each showing, before RefreshUI fills them
    // from _lst_hids.
    for (auto& [slot, icon] : _hero_array_icon_dict) {
        if (!icon) continue;
        icon->UpdateItem(nullptr, false);
        icon->SetClickAction({this, &TrialHeroArrayUIDialog::OnClickArrayHeroFace});
        icon->do_drop_item = {this, &TrialHeroArrayUIDialog::exchangePos};
    }
    if (const int32_t* stage = param.tryGet<int32_t>()) _stage = *stage;
    std::vector<std::string> start;
    // Without a saved team the lineup starts from the heroes of the normal battle array.
    if (trial_team.empty()) {
        start = HeroProxy::getInstance().lst_hid_in_battle;
    } else {
        std::size_t from = 0;
        // Unlike the reward list, this split keeps empty parts, because the place of a part is its
        // slot: "A||B" puts A in slot 1 and B in slot 3.
        while (true) {
            const std::size_t bar = trial_team.find('|', from);
            start.push_back(trial_team.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
            if (bar == std::string::npos) break;
            from = bar + 1;
        }
    }
    _lst_hids.clear();
    for (const std::string& hid : start) {
        if (_lst_hids.size() == kSlots) break;
        // A dead hero leaves an empty slot behind instead of being dropped, so the heroes after it
        // keep their places. With B dead, "A|B|C" becomes A, empty, C.
        _lst_hids.push_back(trial().ifDead(hid) ? std::string{} : hid);
    }
    // From here on _lst_hids has exactly kSlots entries; RefreshUI and the handlers index it by
    // slot less one and rely on that.
    _lst_hids.resize(kSlots);
    RefreshUI();
}

// The heroes that can still be placed, so a hero in a slot does not appear below as well. Quality
// decides first, then fight value, both from high to low, then the lower cid: quality 5 with power
// 100 comes before quality 4 with power 900. The stable sort keeps full ties in the proxy's order,
// so paging does not shuffle them.
std::vector<HeroRef> TrialHeroArrayUIDialog::GetHeroList() const {
    auto list = HeroProxy::getInstance().getHeroList([this](const HeroInfo& hero) {
        return std::find(_lst_hids.begin(), _lst_hids.end(), hero.hid) == _lst_hids.end();
    });
    std::stable_sort(list.begin(), list.end(), [](const HeroRef& a, const HeroRef& b) {
        if (a->quality() != b->quality()) return a->quality() > b->quality();
        if (a->fight_value != b->fight_value) return a->fight_value > b->fight_value;
        return a->cid < b->cid;
    });
    return list;
}

// Redraws slots, cards and totals from _lst_hids alone. Handlers therefore change that list or the
// page and then call this, with no widget to adjust themselves.
void TrialHeroArrayUIDialog::RefreshUI() {
    int placed = 0;
    int64_t sum = 0;
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto found = _hero_array_icon_dict.find(slot);
        if (found == _hero_array_icon_dict.end() || !found->second) continue;
        const std::string& hid = _lst_hids[static_cast<std::size_t>(slot - 1)];
        HeroRef hero = hid.empty() ? nullptr : HeroProxy::getInstance().getHero(hid);
        // An id whose hero is not found is drawn as an empty slot and not counted, though the id
        // stays in _lst_hids.
        if (!hero) {
            found->second->UpdateItem(nullptr, false);
            continue;
        }
        ++placed;
        sum += hero->fight_value;
        found->second->UpdateItem(hero, false);
    }
    // The old cards are returned before new ones are spawned, so the pool can use them again.
    _hero_icon_list_pool.DespawnToHideLayer(groupId());
    const std::vector<HeroRef> list = GetHeroList();
    const HeroArrayIconPage& page = *_hero_array_icon_page;
    // The range is half open, and cells are counted from its start: on a page from 8 to 16 the
    // hero at index 10 takes cell 2.
    auto [first, last] = page.pageRange(static_cast<int>(list.size()));
    for (int i = first; i < last && c_scroll_view_content; ++i) {
        const HeroRef& hero = list[static_cast<std::size_t>(i)];
        TrialEntityUITpl* card = _hero_icon_list_pool.Spawn(c_scroll_view_content->node(), groupId());
        if (!card) break;
        card->node()->setLocalScale(1.0f);
        card->setHeroInfo(hero);
        // Set after setHeroInfo, which is soon enough: the drag callback looks up OnDropHeroIcon
        // when the drop happens.
        card->OnClickHeroIcon = {this, &TrialHeroArrayUIDialog::OnClickHeroIcon};
        card->OnDropHeroIcon = {this, &TrialHeroArrayUIDialog::OnDropHeroIconBottom};
        card->node()->setName(std::to_string(hero->cid));
        // A reused card can hold an older place among its siblings; moving each one last restores
        // the order of the list.
        card->node()->setAsLastSibling();
        card->node()->setAnchors({0, 1}, {0, 1});
        card->node()->setAnchoredPosition(page.cellPosition(i - first));
        card->node()->setSizeDelta({static_cast<float>(page.size().x), static_cast<float>(page.size().y)});
    }
    // Shows the one picture that matches the count: three placed shows index 2, none placed shows
    // no picture.
    for (std::size_t n = 0; n < _lst_img_alive_count.size(); ++n)
        show(_lst_img_alive_count[n], placed == static_cast<int>(n) + 1);
    c_text_fight_value->setText(std::to_string(sum));
    c_text_hero_count->setText(Lang::format("HERO_ARRAY_FIGHT_COUNT", placed, kSlots));
}

// Refuses a dead hero, and a null one with the same message.
bool TrialHeroArrayUIDialog::_CheckCan(const HeroRef& hero) const {
    if (hero && !trial().ifDead(hero->hid)) return true;
    Prompt::autoAlert(Lang::get("HERO_DEAD"));
    return false;
}

void TrialHeroArrayUIDialog::OnClickHeroIcon(const HeroRef& hero) {
    if (!_CheckCan(hero)) return;
    // The lowest empty slot is filled first. The bottom cards leave out heroes already placed, so
    // a tap on one does not add a hero twice.
    auto empty = std::find(_lst_hids.begin(), _lst_hids.end(), std::string{});
    if (empty == _lst_hids.end()) return Prompt::autoAlert(Lang::get("HERO_ARRAY_FIGHT_COUNT_MAX_LIMIT"));
    *empty = hero->hid;
    RefreshUI();
}

void TrialHeroArrayUIDialog::OnDropHeroIconBottom(const std::string& hid, Tavrel::IHeroDropSlot* target) {
    auto* slot = dynamic_cast<ICommonHeroArrayUITpl*>(target);
    HeroRef hero = HeroProxy::getInstance().getHero(hid);
    if (slot && hero && _CheckCan(hero)) {
        const int32_t n = slot->cur_slot_position();
        // The dropped hero takes the slot over. One who stood there is no longer in _lst_hids and
        // so returns to the bottom list on the refresh.
        if (n >= 1 && n <= kSlots) _lst_hids[static_cast<std::size_t>(n - 1)] = hid;
    }
    // Refreshes after a refused or missed drop too, which lays the bottom cards out afresh.
    RefreshUI();
}

void TrialHeroArrayUIDialog::OnClickArrayHeroFace(const HeroRef& hero, int32_t, bool) {
    if (!hero) return;
    auto found = std::find(_lst_hids.begin(), _lst_hids.end(), hero->hid);
    if (found == _lst_hids.end()) return;
    // The entry is emptied, not erased: the list keeps its length and the other heroes their
    // slots.
    found->clear();
    RefreshUI();
}

// Also moves a hero to a free slot, since an empty id is swapped like any other. Positions count
// from 1, and those out of range change nothing.
void TrialHeroArrayUIDialog::exchangePos(int32_t a, int32_t b) {
    if (a < 1 || a > kSlots || b < 1 || b > kSlots) return;
    std::swap(_lst_hids[static_cast<std::size_t>(a - 1)], _lst_hids[static_cast<std::size_t>(b - 1)]);
    RefreshUI();
}

bool TrialHeroArrayUIDialog::IsAnyDraging() const {
    for (const auto& [slot, icon] : _hero_array_icon_dict)
        if (icon && icon->is_draging) return true;
    return false;
}

// Gives two numbers, a fixed 1 and the count of placed heroes the proxy can find;
// _OnClickButton_battle_array reads both by index.
std::vector<int32_t> TrialHeroArrayUIDialog::_heroCountInBattle() const {
    int32_t count = 0;
    for (const auto& hid : _lst_hids)
        if (!hid.empty() && HeroProxy::getInstance().getHero(hid)) ++count;
    return {1, count};
}

// The reverse of the split in OnShowDialog. Empty slots stay as empty parts, so A, empty, B
// becomes "A||B" and comes back in the same slots.
std::string TrialHeroArrayUIDialog::teamText() const {
    std::string text;
    for (std::size_t i = 0; i < _lst_hids.size(); ++i) text += (i ? "|" : "") + _lst_hids[i];
    return text;
}

void TrialHeroArrayUIDialog::_OnClickButton_prev() {
    TrialHeroArrayUIDialogGen::_OnClickButton_prev();
    _hero_array_icon_page->PrevPage();
    RefreshUI();
}

void TrialHeroArrayUIDialog::_OnClickButton_next() {
    TrialHeroArrayUIDialogGen::_OnClickButton_next();
    // The page needs the number of heroes still unplaced to know where its last page ends.
    _hero_array_icon_page->NextPage(static_cast<int>(GetHeroList().size()));
    RefreshUI();
}

void TrialHeroArrayUIDialog::_OnClickButton_battle_array() {
    TrialHeroArrayUIDialogGen::_OnClickButton_battle_array();
    const auto counts = _heroCountInBattle();
    Tavrel::openScreen(BattleArrayInfoScreen{counts[0], counts[1]});
}

void TrialHeroArrayUIDialog::_OnClickButton_fight() {
    TrialHeroArrayUIDialogGen::_OnClickButton_fight();
    // Checked before saving, so a lineup of empty slots does not replace the stored team.
    const bool any = std::any_of(_lst_hids.begin(), _lst_hids.end(), [](const auto& hid) { return !hid.empty(); });
    if (!any) return Prompt::autoAlert(Lang::get("TRIAL_HERO_EMPTY"));
    trial_team = teamText();
    Tavrel::LocalData::getInstance().setString(kStoreKey, trial_team);
    // Stage and team are copied to locals because the dialog is closed before the request goes
    // out; no member is read after that.
    const int32_t stage = _stage;
    const std::string team = trial_team;
    closeDialog(this);
    TrialCommand::requestTrialFight(stage, team);
}
