#pragma once
// Whether the outland's entrance is open to the player (its function, its level and the entrance's stage
// rewards all taken), which the adventure portal's link and red dot ask. The outland answers it from its own
// folder (Game/Outland/OutlandEntranceProxy.cpp):
//
//   const OutlandGate kGate{+[] { return OutlandEntranceProxy::Instance().IsOutlandEntranceOpen(); }};
//
// While nothing registers, the entrance counts as closed.

struct OutlandGate {
    explicit OutlandGate(bool (*open)());
    static bool open();
};
