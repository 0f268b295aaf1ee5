/*
 * Shows received items in one shared pop-up, a page at a time. Two separate stores wait behind it:
 * _lst_thing_wait holds the further pages of the set on screen, and _lst_reward_models holds whole
 * sets that came in while the dialog was open. The close button works through the first, and
 * OnHideDialog takes from the second and calls showRewards again. Icons and effects are borrowed
 * from pools, so _returnIcons has to run before a page is replaced and when the dialog hides.
 */
#include "Game/Lobby/ui/RewardUIDialog.h"

#include "Game/Item/ThingHooks.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "framework/core/Observer.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<RewardUIDialog> kReward{"Common/RewardUIDialog"};
// Unpacks the screen request into showRewards, so opening by request and calling directly follow
// the same path, queueing included.
const Tavrel::ScreenEntry<RewardScreen> kEntry{[](const RewardScreen& s) {
    RewardUIDialog::showRewards(s.things, s.show_name, s.title, s.close_callback, s.show_double_bonus,
                                s.max_bonus_index);
}};
// What the items' notices and replies grant shows here.
const RewardDialog kItemsGiven{+[](const std::vector<ThingPtr>& things, bool show_name, const std::string& title,
                                   bool show_double_bonus, int max_bonus_index) {
    Tavrel::openScreen(RewardScreen{things, show_name, title, {}, show_double_bonus, max_bonus_index});
}};
constexpr const char* kAnimationArgument = "animation";
// The highlight of the best item among those shown.
constexpr const char* kBonusEffect = "Effect_huang";
constexpr float kBonusEffectLife = 10;
}  // namespace

void RewardUIDialog::showRewards(const std::vector<ThingPtr>& things, bool show_name, const std::string& title,
                                 engine::Callback<void()> close_callback, bool show_double_bonues,
                                 int max_bonus_index) {
    auto* dialog = Tavrel::UIManager::instance().LoadUI<RewardUIDialog>();
    if (!dialog) return;
    dialog->_show_double_bonues = show_double_bonues;
    if (Tavrel::PopUpManager::instance().IsShow(dialog)) {
        // The set is stored with its own copy of the list and its callback. The highlight index is
        // not stored: a set from this queue is later shown with -1 and without the double bonus.
        dialog->_lst_reward_models.push_back({things, show_name, title, std::move(close_callback)});
        return;
    }
    dialog->_SetThingArray(&things, show_name, title, std::move(close_callback), max_bonus_index);
    Tavrel::PopUpManager::instance().AddPopUp(dialog,
                                              {.show_mask = false, .click_mask_close = false, .mask_alpha = 0.5f});
}

void RewardUIDialog::_returnIcons() {
    // An effect left on a pooled icon would follow it into the next list.
    if (auto* effects = Tavrel::UIEffectManager::Instance())
        for (auto& effect : _lst_effect)
            if (effect) effects->Despawn(effect.get());
    _lst_effect.clear();
    // The dialog's id marks the icons it borrowed. _showThings spawns with the same id, and the
    // two must match for the icons to be found again.
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    _shown = 0;
}

// Takes up to 20 things from the front of the waiting list and removes them from it, keeping their
// order. An empty list gives an empty page.
std::vector<ThingPtr> RewardUIDialog::_nextWaitingPage() {
    std::size_t take = std::min<std::size_t>(SHOW_COUNT_MAX, _lst_thing_wait.size());
    std::vector<ThingPtr> page(_lst_thing_wait.begin(), _lst_thing_wait.begin() + take);
    _lst_thing_wait.erase(_lst_thing_wait.begin(), _lst_thing_wait.begin() + take);
    return page;
}

void RewardUIDialog::_SetThingArray(const std::vector<ThingPtr>* things, bool show_name, const std::string& title,
                                    engine::Callback<void()> close_callback, int max_bonus_index) {
    c_text_title->setText(title.empty() ? Lang::get("REWARD_TITLE") : title);
    _returnIcons();
    if (!things) return;
    if (show_name != _show_name) {
        // The name setting applies to a whole page, so things still waiting under the other
        // setting are dropped and not mixed in.
        _show_name = show_name;
        _lst_thing_wait.clear();
    }
    // Things left waiting from before come first, and the new ones fill the rest of the page. With
    // nothing waiting, 45 things give a page of 20 and leave 25, which the close button shows as
    // 20 and then 5. Null entries are skipped and take up no place.
    std::vector<ThingPtr> page = _nextWaitingPage();
    for (const ThingPtr& thing : *things) {
        if (!thing) continue;
        if (static_cast<int>(page.size()) < SHOW_COUNT_MAX)
            page.push_back(thing);
        else
            _lst_thing_wait.push_back(thing);
    }
    _showThings(page, max_bonus_index);
    _close_callback = std::move(close_callback);
}

void RewardUIDialog::_showThings(const std::vector<ThingPtr>& page, int max_bonus_index) {
    for (std::size_t at = 0; at < page.size(); ++at) {
        UIThing* icon = UIThingClickTipsPool::getInstance().Spawn(c_transform_content->node(), static_cast<int>(id()));
        if (!icon) continue;
        icon->showThing(page[at], false, _show_name, _show_double_bonues);
        ++_shown;
        // The index counts places on this page from 0. The default -1 matches none, so pages
        // reached through the close button carry no highlight.
        if (static_cast<int>(at) != max_bonus_index) continue;
        if (auto* effects = Tavrel::UIEffectManager::Instance())
            if (auto* played = effects->Play(kBonusEffect, icon->node(), true, false, 0, kBonusEffectLife))
                _lst_effect.push_back(played);
    }
}

void RewardUIDialog::onBtnCloseClick() {
    // The generated handler, which closes the dialog, is reached only when no page is left; until
    // then a click turns the page.
    if (_lst_thing_wait.empty()) {
        _show_double_bonues = false;
        RewardUIDialogGen::onBtnCloseClick();
        return;
    }
    _returnIcons();
    _showThings(_nextWaitingPage());
}

void RewardUIDialog::OnShowDialog(const engine::Any& param) {
    RewardUIDialogGen::OnShowDialog(param);
    postSound("reward");
}

// Runs inside the pop-up's own hide step; a queued set reopens the dialog from here, newest first.
void RewardUIDialog::OnHideDialog() {
    RewardUIDialogGen::OnHideDialog();
    _returnIcons();
    Observer::getInstance().update(ObserverCode::HOLIDAY_SUMMON_EXCHANGE_ANIMATION_REFREDH,
                                   std::string(kAnimationArgument));
    // The callback is moved out and the member emptied before it runs, so a callback that shows
    // new rewards can store its own without losing it. It runs before any queued set is shown.
    if (auto callback = std::move(_close_callback)) {
        _close_callback = {};
        callback();
    }
    if (_lst_reward_models.empty()) {
        // Sent only when no set is queued, so listeners hear it after the last one and not between
        // sets.
        Observer::getInstance().update(ObserverCode::REWARD_DIALOG_GLOSE);
        return;
    }
    RewardModel next = std::move(_lst_reward_models.back());
    // Removed before showRewards is called, because that call may add to the same list.
    _lst_reward_models.pop_back();
    showRewards(next.things, next.show_name, next.title, std::move(next.close_callback), false, -1);
}
