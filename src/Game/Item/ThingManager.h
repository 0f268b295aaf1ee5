#pragma once
// Shows what the server grants by the give-things push (100002), and offers the two display routes to features
// that receive items inside a reply. It only shows: counts change through the goods, shard and sync routes.
//
//   ThingManager::ShowThingsInDialog(result.rewards());

#include <string>

#include "engine/core/Object.h"
#include "google/protobuf/repeated_ptr_field.h"

namespace ProtoMessage {
class MsgThing;
class MsgThingArrayGiveUser;
}  // namespace ProtoMessage

namespace Tavrel {
class NetData;
}

class ThingManager : public engine::Object {
  public:
    // The reason id of a turntable reward: its items go to the turntable, not on screen.
    static constexpr uint32_t kTurntableReason = 139;
    using Things = google::protobuf::RepeatedPtrField<ProtoMessage::MsgThing>;

    static ThingManager& getInstance();
    // Registers the push handler; a second call does nothing.
    void initialize();

    // The reward dialog with one icon per item that has a kind; nothing for an empty list. max_bonus_index marks
    // the item (0-based among the first page) that gets the highlight, -1 for none.
    static void ShowThingsInDialog(const Things& msg_things, bool show_name = true, const std::string& title = "",
                                   bool show_double_bonues = false, int max_bonus_index = -1);
    // The summon reward scene; a result arriving while it is on top refreshes it.
    static void ShowThingsInScene(const Things& msg_things);

    void _onThingGiveNotify(Tavrel::NetData& data);
    void onThingGive(ProtoMessage::MsgThingArrayGiveUser message);

  private:
    bool _init = false;
};
