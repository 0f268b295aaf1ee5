#pragma once
// The wish chain: the wish places the player climbs, which one is current, and when the chain refreshes; and the
// three requests that change it. A wish reply updates the chain quietly and fires WISH_SUCCESS with its rewards
// (a google::protobuf::RepeatedPtrField<MsgThing>); an info or jump reply fires WISH_INFO.
//
//   WishCommand::RequestWish(1);

#include <cstdint>
#include <optional>
#include <vector>

#include "WishProtocol.pb.h"
#include "engine/core/Object.h"
#include "framework/core/Singleton.h"
#include "framework/net/GameService.h"

class WishProxy : public Singleton<WishProxy>, public engine::Object {
  public:
    static WishProxy& getInstance() { return Instance(); }

    int32_t place_index = 0;
    std::vector<int32_t> lst_place_id;
    int32_t refresh_time = 0;
    // The index of the chain's last place; -1 for an empty chain.
    int32_t place_index_last = -1;

    void OnGetInfo(const ProtoMessage::MsgWishInfoResult& result) { OnGetInfo(result.wish_info(), true); }
    void OnGetInfo(const ProtoMessage::MsgWishInfo& info, bool notify);
    // The place id at the end of the chain; none for an empty chain.
    std::optional<int32_t> place_id_last() const;
    bool CheckCanJump() const { return place_index < place_index_last; }
};

namespace WishCommand {
void GetWishInfo();
// A refusal reaches on_fail first (answer false for the usual toast).
void RequestWish(int count, GameService::LocalFailCallBack on_fail = {});
void WishJump();
}  // namespace WishCommand
