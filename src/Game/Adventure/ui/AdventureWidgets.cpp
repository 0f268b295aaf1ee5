/*
 * Draws one adventure slot with its ring icon and turns a tap on it into the step its state calls
 * for. setAdventureInfo stores the slot, pops it in and paints one of three states: running, not
 * started or already rewarded, and finished with a reward to claim. _Refresh ticks each second and
 * moves the ring; when the run ends or the offer expires, the slot stops ticking and tells the
 * manager's observer. Loading the unit also registers how the ad reward dialog gets its reward
 * icons.
 */
#include "Game/Adventure/ui/AdventureWidgets.h"

#include <algorithm>

#include "Game/Activity/ActivityAdManager.h"
#include "Game/Activity/ZDHJManager.h"
#include "Game/Adventure/AdventureConfigs.h"
#include "Game/Adventure/ui/AdventureDialogs.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/PromptUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/GiftPack/VipConfig.h"
#include "Game/Hero/Heroes.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/User.h"
#include "engine/tween/Tweens.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/AdRewardAlertUIDialog.h"

namespace {

const Tavrel::ScreenClass<AdventureUITpl> kIcon{"Adventure/AdventureUITpl"};
const Tavrel::ScreenClass<ItemAdventureSceneUITpl> kSlot{"Adventure/AdventureSceneItemUITpl"};

AdventureManager& adventures() { return AdventureManager::getInstance(); }
int64_t now() { return Tavrel::TimeUtil::now(); }

engine::Color colourOf(int star, float alpha = 1) {
    const auto c = Tavrel::ColorUtil::getColor(std::max(1, star));
    return {c.r, c.g, c.b, alpha};
}

using WidgetRefs::show;

constexpr int kAdRewardIconSize = 104;

// The ad reward offer of a finished adventure shows the icons of the adventure's rewards, doubled while the
// battle horn's day doubles them.
const bool kAdRewardIcons = [] {
    // Runs while globals are initialised; the bool exists to give this registration something to
    // initialise.
    AdRewardAlertUIDialog::setRewardIcons({
        .show =
            [](engine::Node* content, const AdventureInfo& info, int owner) {
                auto row = AdventureStarConfig::GetStarConfig(info.type, info.star);
                if (!row || row->rewards.empty()) return;
                const bool doubled =
                    ZDHJConfigManager::getInstance().checkActivityOpen(ZDHJActivityType::ADVENTURE_REWARD_DOUBLE);
                // Splits the rewards at '|' and skips empty pieces. For "a|b" the first pass has
                // at 0 and bar 1, the second at 2 and bar 3, which is the length; at then becomes
                // 4 and the loop ends. Setting bar to the length when no separator is left is what
                // takes in the last piece and lets the loop stop.
                for (size_t at = 0; at <= row->rewards.size();) {
                    size_t bar = row->rewards.find('|', at);
                    if (bar == std::string::npos) bar = row->rewards.size();
                    UIThing* icon = bar > at ? UIThingPool::getInstance().Spawn(content, owner) : nullptr;
                    if (icon) {
                        icon->node()->setAsLastSibling();
                        icon->SetSizeDelta(kAdRewardIconSize);
                        icon->showThing(ThingFactory::create(row->rewards.substr(at, bar - at)), false, false, doubled,
                                        false, true);
                    }
                    at = bar + 1;
                }
            },
        .release = [](int owner) { UIThingPool::getInstance().DespawnToHideLayer(owner); },
    });
    return true;
}();

}  // namespace

AdventureUITpl* adventureIconOn(const engine::Ref<Tavrel::UIBinder>& nested) {
    if (!nested) return nullptr;
    return nested->node()->getOrAddComponent<AdventureUITpl>();
}

// A hero found by hid gives its face; an empty or unknown hid gives the default picture. If the
// sprite does not load, the icon keeps the one it had.
void AdventureUITpl::setInfo(int, int star, const std::string& hid) {
    if (c_image_circular) c_image_circular->setColor(colourOf(star));
    if (!c_image_icon) return;
    auto hero = hid.empty() ? nullptr : Heroes::find(hid);
    auto sprite = hero ? Utils::loadUserFace(Heroes::avatar(hero->cid, 0), ownerKey())
                       : Utils::loadSprite(kDefaultIcon, ownerKey());
    if (sprite) c_image_icon->setSprite(sprite);
}

void AdventureUITpl::setValue(float value) {
    // The raw value is kept and the fill alone is clamped, so value() can lie outside 0 to 1.
    _value = value;
    if (c_image_circular) c_image_circular->setFillAmount(std::clamp(value, 0.0f, 1.0f));
}

void AdventureUITpl::setReward() {
    if (!c_image_icon) return;
    if (auto sprite = Utils::loadSprite(kRewardIcon, ownerKey())) c_image_icon->setSprite(sprite);
}

void ItemAdventureSceneUITpl::OnAwake() {
    ItemAdventureSceneUITplGen::OnAwake();
    _star_list = {c_image_star_1, c_image_star_2, c_image_star_3, c_image_star_4, c_image_star_5};
    _adventure_icon = adventureIconOn(c_adventureuitpl);
}

void ItemAdventureSceneUITpl::OnActivated() {
    ItemAdventureSceneUITplGen::OnActivated();
    _startRefresh();
    _Refresh();
}

void ItemAdventureSceneUITpl::OnDeactivated() {
    _stopRefresh();
    ItemAdventureSceneUITplGen::OnDeactivated();
}

void ItemAdventureSceneUITpl::_startRefresh() {
    // _stopRefresh has to name the same object and method to undo this registration.
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &ItemAdventureSceneUITpl::_Refresh});
}

void ItemAdventureSceneUITpl::_stopRefresh() {
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &ItemAdventureSceneUITpl::_Refresh});
}

void ItemAdventureSceneUITpl::setAdventureInfo(AdventureSlot info) {
    adventure_info = std::move(info);
    if (!adventure_info) {
        node()->setActive(false);
        return;
    }
    node()->setActive(true);
    const auto& slot = *adventure_info;
    _popIn(slot.star);
    // _Refresh divides by this config's cost_time, so it has to be looked up before the _Refresh
    // call below.
    star_config = AdventureStarConfig::GetStarConfig(slot.type, slot.star);
    if (c_image_select) c_image_select->setColor(colourOf(slot.star, 0.85f));
    if (_adventure_icon) _adventure_icon->setInfo(slot.adventure_id, slot.star, slot.hid);
    if (c_text_name) c_text_name->setText(slot.name);
    const int64_t at = now();
    if (AdventureSlots::isRunning(slot, at)) {
        show(c_image_select, true);
        // A slot that runs again after a claim moved it into this template ticks again (a duplicate is ignored).
        _startRefresh();
        _Refresh();
    } else if (slot.end_time < 1 || slot.reward_time > 0) {
        // Not started, or the reward has been taken: an empty ring without the frame. The
        // unstarted slot goes on ticking because _Refresh has to notice its disappear_time.
        if (_adventure_icon) _adventure_icon->setValue(0);
        show(c_image_select, false);
        if (slot.end_time < 1) _startRefresh();
    } else {
        if (_adventure_icon) {
            _adventure_icon->setReward();
            _adventure_icon->setValue(1);
        }
        show(c_image_select, true);
    }
}

void ItemAdventureSceneUITpl::_popIn(int star) {
    // Every redraw pops the slot in again; its stars and name come once it stands at full size.
    engine::tween::killTweensOf(node());
    node()->setLocalScale(0);
    for (const auto& image : _star_list) show(image, false);
    show(c_text_name, false);
    // The star count is captured by value: with star 3, entries 0, 1 and 2 of _star_list are shown
    // and the other two stay hidden.
    engine::tween::scale(node(), 1.0f, kPopInSeconds)
        .setEase(engine::Ease::OutQuart)
        .onComplete({this, [this, star] {
                         for (int k = 0; k < static_cast<int>(_star_list.size()); ++k) show(_star_list[k], k < star);
                         show(c_text_name, true);
                     }});
}

void ItemAdventureSceneUITpl::_Refresh() {
    if (!adventure_info) return;
    const auto& slot = *adventure_info;
    const int64_t at = now();
    // Running is tested before disappear_time, so an adventure under way is not removed when its
    // offer's time passes.
    if (AdventureSlots::isRunning(slot, at)) {
        if (star_config && star_config->cost_time > 0 && _adventure_icon) {
            // With cost_time 600 and 150 seconds left, the ring stands at 1 - 150 / 600 = 0.75.
            const int64_t left = std::max<int64_t>(0, slot.end_time - at);
            _adventure_icon->setValue(1.0f - static_cast<float>(left) / static_cast<float>(star_config->cost_time));
        }
        return;
    }
    if (slot.disappear_time > 0 && at >= slot.disappear_time) {
        // slot refers into adventure_info and must not be read after this line.
        adventure_info = nullptr;
        node()->setActive(false);
        _stopRefresh();
        adventures().observer.update(AdventureManager::OBSERVER_ADVENTURE_UPDATE);
        return;
    }
    // An unstarted slot that has not expired keeps waiting. Past this line the run is over: the
    // tick stops before the update goes out, so the end is not announced again every second.
    if (slot.end_time < 1) return;
    _stopRefresh();
    adventures().observer.update(AdventureManager::OBSERVER_ADVENTURE_UPDATE);
}

void ItemAdventureSceneUITpl::_OnClickButton_slot() {
    ItemAdventureSceneUITplGen::_OnClickButton_slot();
    if (!adventure_info) {
        node()->setActive(false);
        adventures().observer.update(AdventureManager::OBSERVER_ADVENTURE_UPDATE);
        return;
    }
    // This copy keeps naming the tapped slot even if a call below leads to a redraw that replaces
    // adventure_info.
    const auto slot = adventure_info;
    const int64_t at = now();
    auto& popups = Tavrel::PopUpManager::instance();
    if (AdventureSlots::isRunning(*slot, at)) {
        popups.AddPopUp<AdventureEncounterUIDialog>(
            {.param = engine::Any(slot), .show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f});
        return;
    }
    if (slot->end_time > 0) {
        // The ad manager's answers pick one of three ways to claim: the dialog if this slot
        // already has an ad offer, a request for such an offer while times are left, otherwise the
        // plain claim.
        auto& ads = ActivityAdManager::Instance();
        if (ads.IfAdventureMultiple(AdventureSlots::key(*slot))) {
            popups.AddPopUp("platform::views::AdRewardAlertUIDialog", {.param = engine::Any(AdventureInfo(*slot)),
                                                                       .show_mask = true,
                                                                       .click_mask_close = false,
                                                                       .mask_alpha = 0.5f});
        } else if (ads.IfHasAdventureTimes()) {
            ads.RequestRandomAdventureMultiple(*slot);
        } else {
            adventures().requestGetAdventureReward(slot->type, slot->pos_id, false);
        }
        return;
    }
    // The daily limit blocks starts alone, since running and finished slots have returned above.
    // With an allowance of 5, a today_times of 5 is refused: below the top VIP level the VIP
    // dialog opens, at the top an alert shows.
    if (slot->type == static_cast<int>(AdventureType::DAILY) && adventures().today_times >= daily_adventure_count) {
        if (User::vip_level() < VipConfigManager::getInstance().level_max())
            Utils::ShowBuyVipDialog(static_cast<int32_t>(Utils::VipFunction::HERO_ADVENTURE_TIMES));
        else
            Prompt::autoAlert(Lang::get("ADVENTURE_MAX"));
        return;
    }
    popups.AddPopUp<AdventureUIDialog>(
        {.param = engine::Any(slot), .show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f});
}
