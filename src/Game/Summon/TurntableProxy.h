#pragma once
// The turntable's state.

#include "CommonProtocol.pb.h"
#include "engine/core/NotBuiltYet.h"
#include "google/protobuf/repeated_ptr_field.h"

class TurntableProxy {
  public:
    static void Initialize() { NotBuiltYet("summon"); }
    // The reward of the spin in progress, shown when the spin ends.
    static inline google::protobuf::RepeatedPtrField<ProtoMessage::MsgThing> thing;
};
