/*
 * Receives the server's give push and decides where its items appear. The startup step calls
 * initialize, which registers the handler; the handler parses the data and passes the message to
 * onThingGive, which picks a route by notify type. The routes end in the reward dialog hook, a
 * scene pushed by class name, the wish stage, or the feature that claims the reason. The two
 * display functions are static and use no manager state, so other code can call them before
 * initialize.
 */
#include "Game/Item/ThingManager.h"

#include "CommonProtocol.pb.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingHooks.h"
#include "Game/Login/LoginStartup.h"
#include "engine/core/Log.h"
#include "engine/core/StartOverInstance.h"
#include "framework/net/NetUtil.h"
#include "framework/net/NotifyService.h"
#include "framework/net/ResultCode.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "platform/GameSDKManager.h"

namespace {
using ServerShared::ThingGiveNotifyType;

// The constant exists for its initializer, which adds the step during static initialization. The
// manager is not touched until the lambda runs.
const bool kStartup = LoginStartup::add("ThingManager.initialize", [] { ThingManager::getInstance().initialize(); });

// Scenes of other features, pushed by class name; one that is not registered is named in the log.
void pushSceneOf(std::string_view className, engine::Any param, bool do_on_show) {
    if (Tavrel::UIManager::instance().GetUITypeByName(className).empty()) {
        engine::log::error("scene {} is not registered: nothing opens", className);
        return;
    }
    Tavrel::SceneManager::instance().pushScene(className, std::move(param), do_on_show);
}
}  // namespace

ThingManager& ThingManager::getInstance() {
    return engine::instanceUntilStartOver<ThingManager>([] { return new ThingManager; });
}

void ThingManager::initialize() {
    // The flag belongs to the instance, so a newly made manager can register its own handler.
    if (_init) return;
    _init = true;
    Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::LOBBY_NOTIFY_THING_GIVE,
                                          {this, &ThingManager::_onThingGiveNotify});
}

void ThingManager::_onThingGiveNotify(Tavrel::NetData& data) {
    ProtoMessage::MsgThingArrayGiveUser message;
    Tavrel::NetUtil::parseFromHttpStr(data.readString(), message);
    onThingGive(std::move(message));
}

// Takes the message by value because the double-reward branch changes the counts in place.
void ThingManager::onThingGive(ProtoMessage::MsgThingArrayGiveUser message) {
    auto& things = *message.mutable_things();
    switch (static_cast<ThingGiveNotifyType>(message.notify_type())) {
        case ThingGiveNotifyType::NORMAL:
        case ThingGiveNotifyType::DIALOG:
            // Must come before any display: a claimed reason leaves the whole function, so no
            // dialog opens and the hero report at the end is skipped too.
            if (claimThingGive(message.reason_id(), things)) return;
            if (inDoubleRewardScene()) {
                // The dialog gets the halved count together with its double-bonus flag: a count of
                // 200 is passed as 100.
                for (auto& thing : things) thing.set_count(thing.count() / 2);
                ShowThingsInDialog(things, true, "", true);
            } else {
                ShowThingsInDialog(things);
            }
            break;
        case ThingGiveNotifyType::SUMMON:
            ShowThingsInScene(things);
            break;
        case ThingGiveNotifyType::HERO:
            // The test for empty comes first because things[0] is read next. Only a single entry
            // of the hero kind opens the hero scene; two heroes, or one entry of another kind, go
            // to the dialog.
            if (things.empty()) break;
            if (things.size() > 1 || things[0].thing_type() != static_cast<int>(ServerShared::ThingType::Hero))
                ShowThingsInDialog(things);
            else
                pushSceneOf("HeroComposeSuccessUIScene", things[0].thing_id(), false);
            break;
        case ThingGiveNotifyType::WISH_SUMMON:
            // A wish's result plays on the fountain; should the page be gone, the items still show.
            if (!playWishResult(things)) ShowThingsInDialog(things);
            break;
        // An unlisted notify type shows nothing, yet its heroes are still reported below.
        default:
            break;
    }
    // Reached by each route except a claimed one. It sends one event per hero entry, whatever that
    // entry's count.
    for (const auto& thing : things)
        if (thing.thing_type() == static_cast<int>(ServerShared::ThingType::Hero))
            GameSDKManager::getInstance().ReportGameEvent("custom_active", "hero_get", "1");
}

void ThingManager::ShowThingsInDialog(const Things& msg_things, bool show_name, const std::string& title,
                                      bool show_double_bonues, int max_bonus_index) {
    // Entries whose kind gives no item are dropped here, and max_bonus_index is passed on
    // unchanged, so it refers to positions in the filtered list.
    std::vector<ThingPtr> items;
    for (const auto& msg : msg_things)
        if (auto thing = ThingFactory::create(msg)) items.push_back(thing);
    if (items.empty()) return;
    showRewardDialog(items, show_name, title, show_double_bonues, max_bonus_index);
}

// The raw messages go to the scene, so unlike the dialog route nothing is filtered here.
void ThingManager::ShowThingsInScene(const Things& msg_things) {
    if (msg_things.empty()) return;
    pushSceneOf("SummonRewardUIScene", msg_things, true);
}
