#pragma once
// The player's relics.

#include "RelicProtocol.pb.h"
#include "engine/core/NotBuiltYet.h"

class RelicProxy {
  public:
    static RelicProxy& getInstance() {
        static RelicProxy instance;
        return instance;
    }
    // Applies changed and deleted relics.
    void OnUpdateInfo(const ProtoMessage::MsgRelicChangedResult& result) { NotBuiltYet("relics"); }
    // Relics in the bag that no hero wears; 0 while relics are still to come.
    int GetUndressCount() const {
        NotBuiltYet("relics");
        return 0;
    }
};
