// What the gift packs put in the lobby: the first-charge and goddess-road greetings after a login.

#include "Game/GiftPack/CustomGiftProxy.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/Lobby/LobbyLoginPopupManager.h"
#include "platform/GameSDKBridge.h"
#include "update/VersionProxy.h"

namespace {
using Greetings = LobbyLoginPopupManager;
using Level = Tavrel::DialogExclusiveLevel;

bool isReview() { return VersionProxy::Instance().IsReview(); }

const bool kFirstCharge = Greetings::AddGreeting({
    .dialog = "EventFirstChargeUIDialog",
    .level = Level::FIRST_CHARGE,
    .due =
        [] {
            return GiftDataManager::GetFirstChargeLeftTime() > 0 &&
                   !GiftDataManager::getInstance().first_charge_bought && !isReview();
        },
    .alpha = Greetings::kOfferAlpha,
    .click_log = "mianpush_firstcharge",
    .again = ObserverCode::OBSERVER_GETGOOSINFO,  // the store's products came
});

const bool kGoddessRoad = Greetings::AddGreeting({
    .dialog = "EventGoddessRoadUIDialog",
    .level = Level::GODDESS_LOAD,
    .due =
        [] {
            auto& gifts = GiftDataManager::getInstance();
            return !isReview() && GiftDataManager::GetFirstChargeLeftTime() > 0 && gifts.first_charge_bought &&
                   !gifts.GiftChargeGodnessRoadIsAllBought() && GameSDKBridge::Instance().IsGetGoodsInfo;
        },
    .click_log = "mainpush_pandora",
});

// A custom offer that waited for the greetings pops up with them; one held back by a fight the player started
// before they came waits for that fight's result to close.
const bool kOffersWithGreetings = Greetings::AddBeforeGreeting([] { CustomGiftProxy::letThroughAfterLogin(); });
}  // namespace
