#pragma once
// The activity centre's small state: the goddess blessing (its configuration, whether it was bought and when it
// ends), asked for each time the lobby opens, and a per-day device record of the player's visit to the
// activity centre.

#include <cstdint>
#include <optional>
#include <string>

#include "ActivityProtocol.pb.h"
#include "engine/core/Object.h"
#include "engine/ui/Event.h"

class ActivityCenterManager : public engine::Object {
  public:
    static ActivityCenterManager& getInstance();

    // Called when the lobby scene is pushed and popped.
    static void initialize() { getInstance().requestInfo_goddessBless(); }
    static void uninitialize() {}
    // True unless the activity centre was recorded as visited on today's server day; a missing record is true.
    static bool haveNewActivityOrNewDay();

    void requestInfo_all() { requestInfo_goddessBless(); }
    void requestInfo_goddessBless();
    float GetArmorDrop() const;
    void recordACToday();
    // The device record's key: the server id, the player's name, then "ACRecord:".
    static std::string recordKey();

    std::optional<ProtoMessage::MsgActivityGoddessBlessConfig> info_goddessBless;
    std::int32_t goddess_bless_end_time = 0;
    bool goddess_bless_has_buy = false;
    // Raised after every blessing reply.
    engine::Event<> OnInfoGoddessBless;

    void _onInfo_goddessBless(const ProtoMessage::MsgActivityGoddessBlessConfigResult& result);
};
