/*
 * Runs two adventure pop-ups: one picks a hero for an adventure not yet started, the other follows
 * an adventure in progress. Both take an AdventureSlot from the show parameter, look up the star
 * config for its type and star, fill their texts and recount the time in a per-second callback
 * that is removed on hide. The dispatch dialog stores its config in AdventureManager, where the
 * hero rows read it to judge each hero; a row's button hands the hero id back to the dialog, which
 * sends the start request. The encounter dialog keeps its own config and sends cancel or speed-up
 * requests after a confirmation.
 */
#include "Game/Adventure/ui/AdventureDialogs.h"

#include <algorithm>

#include "Game/Adventure/ui/AdventureWidgets.h"
#include "Game/Common/PromptUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroVoice.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/widgets/ToggleHeroUITpl.h"
#include "Game/HeroArchive/FavorabilityProxy.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/User.h"
#include "framework/assets/AudioManager.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

const Tavrel::ScreenClass<AdventureUIDialog> kDispatch{AdventureUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<ItemAdventureSelectUITpl> kHeroRow{"Adventure/AdventureSelectUITpl"};
const Tavrel::ScreenClass<AdventureEncounterUIDialog> kEncounter{AdventureEncounterUIDialog::PREFAB_PATH};

// Matches the three reward widgets gathered in OnAwake; a fourth item in a config's reward string
// is not drawn.
constexpr int kRewardSlots = 3;
constexpr float kHeroRowGap = 10;

AdventureManager& adventures() { return AdventureManager::getInstance(); }
int64_t now() { return Tavrel::TimeUtil::now(); }

using WidgetRefs::setText;
using WidgetRefs::show;

std::string jobText(int job) { return Utils::getStrJob(job); }

// Compares whole values, not flags: 3 gets the same free text as 0.
std::string stateText(int state) {
    switch (state) {
        case 1:
            return Lang::get("HERO_STATE_BATTLE");
        case 2:
            return Lang::get("HERO_STATE_ADVENTURE");
        case 4:
            return Lang::get("HERO_STATE_SHOUHU");
        default:
            return Lang::get("HERO_STATE_FREE");
    }
}

engine::Color passColour(bool pass) {
    const auto c = pass ? Tavrel::ColorUtil::parseColor("#FFFFFFFF") : Tavrel::ColorUtil::getColor(6);
    return {c.r, c.g, c.b, c.a};
}

// Cuts the string at each bar and drops empty pieces, so "a||b|" gives a and b, and an empty
// string gives an empty list. When no further bar is found, the end of the string stands in for
// it, which moves the position past the size and ends the loop.
std::vector<std::string> splitItems(const std::string& rewards) {
    std::vector<std::string> items;
    for (size_t at = 0; at < rewards.size();) {
        size_t bar = rewards.find('|', at);
        if (bar == std::string::npos) bar = rewards.size();
        if (bar > at) items.push_back(rewards.substr(at, bar - at));
        at = bar + 1;
    }
    return items;
}

}  // namespace

// ---- a hero row

void ItemAdventureSelectUITpl::UpdateTileListItemData(const HeroRef& info, int) {
    if (!info) return;
    // Kept for the button handler: the row sends only this id, and the dialog supplies the
    // adventure.
    _hid = info->hid;
    if (c_toggleherouitpl) {
        if (auto icon = c_toggleherouitpl->node()->getOrAddComponent<ToggleHeroUITpl>()) {
            icon->setHero(info);
            icon->select(true);
            icon->HideRedPoint();
        }
    }
    const int awake = info->awake_info->awake();
    auto favor = FavorabilityProxy::getInstance().GetHeroFavorabilityInfo(info->hid);
    setText(c_text_awake, std::to_string(awake));
    setText(c_text_job, jobText(info->job));
    // Despite the widget's name this is the favorability number, 0 when the hero has no entry. Its
    // colour, set below, tells whether the hero is already away on an adventure.
    setText(c_text_state, std::to_string(favor ? favor->favor_value : 0));
    const auto& star = adventures().star_config;
    // Without a star config both conditions count as met. With a con_awake of 3, a hero at 3
    // passes, while one at 2 gets the failing colour and a disabled button.
    const bool awake_ok = !star || awake >= star->con_awake;
    const bool job_ok = !star || info->job >= star->con_job;
    const bool free = !info->HasState(ServerShared::HeroState::HERO_STATE_ADVENTURE);
    if (c_text_awake) c_text_awake->setColor(passColour(awake_ok));
    if (c_text_job) c_text_job->setColor(passColour(job_ok));
    if (c_text_state) c_text_state->setColor(passColour(free));
    if (c_button_option) c_button_option->setInteractable(awake_ok && job_ok && free);
}

void ItemAdventureSelectUITpl::_OnClickButton_option() {
    ItemAdventureSelectUITplGen::_OnClickButton_option();
    // Finding the dialog does not prove that it is on screen, so the click counts only while its
    // node is active.
    if (auto* dialog = Tavrel::UIManager::instance().GetUI<AdventureUIDialog>();
        dialog && dialog->node()->activeInHierarchy())
        dialog->onSelectHero(_hid);
}

// ---- the dispatch dialog

void AdventureUIDialog::OnAwake() {
    AdventureUIDialogGen::OnAwake();
    _adventure_icon = adventureIconOn(c_adventureuitpl);
    // A missing widget is stored as null rather than left out, so that index i stays the i-th
    // reward in OnShowDialog.
    for (const auto& nested : {c_uithinguitpl_1, c_uithinguitpl_2, c_uithinguitpl_3})
        _rewards.push_back(nested ? nested->node()->getOrAddComponent<UIThingClickTips>() : nullptr);
    _hero_scroll.attach(c_scroll_heros.get());
    if (_hero_scroll.attached() && c_adventureselectuitpl) {
        _hero_ui_list.PinItemsTopLeft();
        _hero_ui_list.InitTileList(&_hero_scroll, c_adventureselectuitpl->node(), kHeroRowGap);
    }
}

std::vector<ItemAdventureSelectUITpl*> AdventureUIDialog::rows() const { return _hero_ui_list.shownItems(); }

void AdventureUIDialog::OnShowDialog(const engine::Any& param) {
    AdventureUIDialogGen::OnShowDialog(param);
    // Registered before the early returns below, so the unregister in OnHideDialog has a match on
    // each path. _Refresh itself does nothing while the adventure or its config is missing.
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &AdventureUIDialog::_Refresh});
    const auto* slot = param.tryGet<AdventureSlot>();
    if (!slot || !*slot) {
        // Drops the slot of an earlier show, which turns _Refresh and onSelectHero into no-ops.
        adventure_info = nullptr;
        return;
    }
    adventure_info = *slot;
    const auto& info = *adventure_info;
    // Has to come before SetDataProvider: the rows read this shared config while they are filled,
    // and would otherwise be judged by the previous adventure's conditions.
    adventures().star_config = AdventureStarConfig::GetStarConfig(info.type, info.star);
    const auto& star = adventures().star_config;
    if (!star) return;
    setText(c_text_title, info.name);
    if (_adventure_icon) {
        _adventure_icon->setInfo(info.adventure_id, info.star, info.hid);
        // Resets the ring for adventures without a countdown; for a special one, _Refresh at the
        // end of this method sets the real share.
        _adventure_icon->setValue(0);
    }
    // A con_job below 1 is shown as blank text instead of a job name.
    setText(c_text_job, star->con_job < 1 ? std::string() : jobText(star->con_job));
    setText(c_text_awake, std::to_string(star->con_awake));

    show(c_scroll_heros, false);
    show(c_text_haveno_hero, false);
    auto heroes = adventures().GetHeroListSortByFavor();
    if (!heroes.empty()) {
        show(c_scroll_heros, true);
        // Only the rows that fit the view exist; a new list starts at its top.
        _hero_ui_list.SetDataProvider(std::move(heroes));
    } else {
        // Emptied as well as hidden, so the heroes of an earlier show do not stay in the list.
        _hero_ui_list.SetDataProvider({});
        show(c_text_haveno_hero, true);
    }
    // _Refresh writes this countdown for special adventures alone, so it is hidden for the others.
    show(c_text_disappear_intro, info.type == static_cast<int>(AdventureType::SPECIAL));

    const bool doubled = AdventureManager::double_reward();
    const auto items = splitItems(star->rewards);
    // Widget i takes item i. With two items, the first two widgets are shown and the third is
    // switched off, which also hides whatever an earlier show left in it.
    for (int i = 0; i < kRewardSlots; ++i) {
        auto* widget = i < static_cast<int>(_rewards.size()) ? _rewards[i] : nullptr;
        if (!widget) continue;
        const bool has = i < static_cast<int>(items.size());
        widget->node()->setActive(has);
        if (has) widget->showThing(ThingFactory::create(items[i]), false, false, doubled, false, true);
    }
    // The number passed is twice the star: 6 for a 3-star adventure.
    setText(c_text_add_favor_value, Lang::format("好感度+", star->star * 2));
    // Draws the countdown now instead of leaving old text until the first tick.
    _Refresh();
}

void AdventureUIDialog::OnHideDialog() {
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &AdventureUIDialog::_Refresh});
    AdventureUIDialogGen::OnHideDialog();
}

void AdventureUIDialog::_Refresh() {
    const auto& star = adventures().star_config;
    if (!adventure_info || !star) return;
    if (adventure_info->type != static_cast<int>(AdventureType::SPECIAL)) return;
    // The slot's disappear_time is a moment, the config's is a length in seconds. With 1800
    // seconds left of 7200 the ring gets 0.25. Once the moment has passed, the remainder is held
    // at 0, so neither the text nor the ring goes negative.
    const int64_t left = std::max<int64_t>(0, adventure_info->disappear_time - now());
    setText(c_text_disappear_intro, Lang::format("ADVENTURE_SPECIAL_TIME", Utils::formatSecondsToHHNNSS(left, true)));
    if (_adventure_icon && star->disappear_time > 0)
        _adventure_icon->setValue(static_cast<float>(left) / static_cast<float>(star->disappear_time));
}

// _close is handed over as the request's callback, so the dialog stays open until it is called.
// The request goes out before the hero lookup, so a hero that is not found or has no voice affects
// only the sound.
void AdventureUIDialog::onSelectHero(const std::string& hid) {
    if (!adventure_info) return;
    adventures().requestStartAdventure(adventure_info->type, adventure_info->pos_id, hid,
                                       {this, &AdventureUIDialog::_close});
    // The chosen hero answers at once, before the start is confirmed.
    auto hero = Heroes::find(hid);
    if (!hero) return;
    const std::string voice = Utils::GetSpineSoundName(hero->skin_cid);
    if (voice.empty()) return;
    if (auto* audio = Tavrel::AudioManager::Instance())
        audio->PlaySound(voice, false, 1.0f, 0.0f, nullptr, nullptr, 0.0f, true);
}

void AdventureUIDialog::_close() { Tavrel::PopUpManager::instance().RemovePopUp(this); }

void AdventureUIDialog::_OnClickButton_close() { postSound("btn_close"); }

// ---- the encounter dialog

int64_t AdventureEncounterUIDialog::SpeedPrice(int64_t seconds_left, int64_t cost) {
    const int64_t left = std::max<int64_t>(0, seconds_left);
    return cost * (left / 60) + (left % 60 != 0 ? cost : 0);
}

void AdventureEncounterUIDialog::OnAwake() {
    AdventureEncounterUIDialogGen::OnAwake();
    _adventure_icon = adventureIconOn(c_adventureuitpl);
    if (c_toggleherouitpl) _hero_icon = c_toggleherouitpl->node()->getOrAddComponent<ToggleHeroUITpl>();
}

void AdventureEncounterUIDialog::OnShowDialog(const engine::Any& param) {
    AdventureEncounterUIDialogGen::OnShowDialog(param);
    const auto* slot = param.tryGet<AdventureSlot>();
    if (!slot || !*slot) {
        _adventure_info = nullptr;
        return;
    }
    _adventure_info = *slot;
    const auto& info = *_adventure_info;
    star_config = AdventureStarConfig::GetStarConfig(info.type, info.star);
    if (!star_config) return;
    auto hero = Heroes::find(info.hid);
    // The hero and its config are needed for what follows, so a slot without them ends here,
    // before any text is set or the tick is registered.
    if (!hero || !hero->hero_config) return;
    setText(c_text_title, info.name);
    if (_adventure_icon) _adventure_icon->setInfo(info.adventure_id, info.star, info.hid);
    if (_hero_icon) {
        _hero_icon->setHero(hero);
        _hero_icon->select(true);
    }
    setText(c_text_adventure_awake, std::to_string(star_config->con_awake));
    setText(c_text_adventure_job, star_config->con_job < 1 ? std::string() : jobText(star_config->con_job));
    setText(c_text_adventure_state, stateText(star_config->con_state));
    setText(c_text_total_time, Utils::formatSecondsToHHNNSS(star_config->cost_time, true));
    setText(c_text_hero_name, hero->name());
    setText(c_text_hero_awake, std::to_string(hero->awake_info->awake()));
    setText(c_text_hero_job, jobText(hero->job));
    // Shows the right time at once; the tick registered next only keeps it current.
    _Refresh();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &AdventureEncounterUIDialog::_Refresh});
}

void AdventureEncounterUIDialog::OnHideDialog() {
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &AdventureEncounterUIDialog::_Refresh});
    AdventureEncounterUIDialogGen::OnHideDialog();
}

void AdventureEncounterUIDialog::_Refresh() {
    if (!_adventure_info) return;
    // Once the time has run out the dialog shows nothing left and a full ring.
    const int64_t left = std::max<int64_t>(0, _adventure_info->end_time - now());
    // This ring fills as time passes, the reverse of the dispatch dialog's: 900 seconds left of
    // 3600 give 1 - 0.25 = 0.75. A cost_time of 0 is skipped because it is the divisor.
    if (star_config && star_config->cost_time > 0 && _adventure_icon)
        _adventure_icon->setValue(1.0f - static_cast<float>(left) / static_cast<float>(star_config->cost_time));
    setText(c_text_last_time, Utils::formatSecondsToHHNNSS(left, true));
}

void AdventureEncounterUIDialog::_close() { Tavrel::PopUpManager::instance().RemovePopUp(this); }

void AdventureEncounterUIDialog::_OnClickButton_close() {
    postSound("btn_close");
    _close();
}

void AdventureEncounterUIDialog::_OnClickButton_cancel() {
    AdventureEncounterUIDialogGen::_OnClickButton_cancel();
    // The callback keeps its own copy of the slot pointer, so the answer applies to the adventure
    // shown at the click, whatever _adventure_info holds by then.
    const auto slot = _adventure_info;
    Prompt::OKCancel options;
    options.ok_click_callback = {this, [this, slot] {
                                     if (slot) adventures().requestCancelAdventure(slot->type, slot->pos_id);
                                     // Closes right after the request is sent, unlike the dispatch
                                     // dialog, which leaves closing to the request's callback.
                                     _close();
                                 }};
    Prompt::alertOKCancel(Lang::get("ADVENTURE_CANCEL_CONFIRM"), std::move(options));
}

void AdventureEncounterUIDialog::_OnClickButton_speed() {
    AdventureEncounterUIDialogGen::_OnClickButton_speed();
    const auto slot = _adventure_info;
    if (!slot) return;
    // Worked out once, at the click, and captured. The price in the question and the one compared
    // with the player's gold stay equal even if another minute runs out while the prompt is open.
    const int64_t price =
        SpeedPrice(slot->end_time - now(), Tavrel::CommonGlobalConfig::Instance().ADVENTURE_SPEED_MONEY_COST);
    Prompt::OKCancel options;
    options.ok_click_callback = {this, [this, slot, price] {
                                     // The gold is read on confirmation, so changes made while the
                                     // prompt was open count. With too little, the charge prompt
                                     // appears, no request is sent and this dialog stays open.
                                     if (User::getMoney(ServerShared::MoneyType::GOLD) < price)
                                         return Utils::ShowChargeConfirmDialog();
                                     adventures().requestSpeedAdventure(slot->type, slot->pos_id);
                                     _close();
                                 }};
    Prompt::alertOKCancel(Lang::get("ADVENTURE_SPEED_CONFIRM", {"{cost}", std::to_string(price)}), std::move(options));
}
