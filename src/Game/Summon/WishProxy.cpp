/*
 * Sends the wish requests and applies their replies to the chain that WishProxy holds. The replies
 * all arrive at one static WishReplies object, which passes the chain data to OnGetInfo. That
 * method rebuilds the place list from text and derives the last index from it, and CheckCanJump
 * and place_id_last rely on that index.
 */
#include "Game/Summon/WishProxy.h"

#include "Game/Item/ThingFactory.h"
#include "Game/Player/UserSession.h"
#include "engine/util/Number.h"
#include "framework/core/Observer.h"
#include "framework/core/TextSplit.h"
#include "framework/net/GameService.h"

namespace {

// Replies of the wish requests; a stateless owner that lives for the process.
struct WishReplies : engine::Object {
    void onInfo(const ProtoMessage::MsgWishInfoResult& result) { WishProxy::getInstance().OnGetInfo(result); }
    void onWish(const ProtoMessage::MsgWishResult& result) {
        // Updates the chain before WISH_SUCCESS fires, so its listeners already see the new place;
        // false holds back WISH_INFO.
        WishProxy::getInstance().OnGetInfo(result.wish_info(), false);
        Observer::getInstance().update(ObserverCode::WISH_SUCCESS, result.rewards());
    }
};

WishReplies& replies() {
    static WishReplies owner;
    return owner;
}

constexpr bool kBlock = true, kMask = false, kAnimation = true;

}  // namespace

void WishProxy::OnGetInfo(const ProtoMessage::MsgWishInfo& info, bool notify) {
    place_index = info.place_index();
    refresh_time = info.refresh_time();
    lst_place_id.clear();
    for (const auto& part : Tavrel::splitText(info.open_place(), '|')) {
        // Parts that do not parse as a number are skipped: "3|x|5" gives places 3 and 5, and a
        // last index of 1.
        if (auto id = engine::tryParseNumber<int32_t>(part)) lst_place_id.push_back(static_cast<int32_t>(*id));
    }
    // The size is made signed before the subtraction, so an empty list gives -1.
    place_index_last = static_cast<int32_t>(lst_place_id.size()) - 1;
    if (notify) Observer::getInstance().update(ObserverCode::WISH_INFO);
}

std::optional<int32_t> WishProxy::place_id_last() const {
    // Keeps -1 from being cast to a huge unsigned index below.
    if (place_index_last < 0) return std::nullopt;
    return lst_place_id[static_cast<size_t>(place_index_last)];
}

void WishCommand::GetWishInfo() {
    GameService::HttpPost<ProtoMessage::MsgWishInfoResult>("lobby/out/wish_get_info", UserSession::packHttpParam(),
                                                           {&replies(), &WishReplies::onInfo}, {}, kBlock, kMask,
                                                           kAnimation);
}

void WishCommand::RequestWish(int count, GameService::LocalFailCallBack on_fail) {
    GameService::HttpPost<ProtoMessage::MsgWishResult>(
        "lobby/out/wish_request", UserSession::packHttpParam({{"count", count}}), {&replies(), &WishReplies::onWish},
        std::move(on_fail), kBlock, kMask, kAnimation);
}

void WishCommand::WishJump() {
    GameService::HttpPost<ProtoMessage::MsgWishInfoResult>("lobby/out/wish_jump", UserSession::packHttpParam(),
                                                           {&replies(), &WishReplies::onInfo}, {}, kBlock, kMask,
                                                           kAnimation);
}
