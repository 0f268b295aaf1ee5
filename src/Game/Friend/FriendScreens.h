#pragma once
// The friends' screens that other features open (framework/ui/ScreenEntry.h).

#include <memory>
#include <string>
#include <string_view>

#include "framework/ui/ScreenEntry.h"

namespace ProtoMessage {
class MsgOtherUserInfoResult;
}  // namespace ProtoMessage

// The friends dialog; the parameter picks its panel.
struct FriendsScreen {
    static constexpr std::string_view kClass = "FriendsUIDialog";
    std::string param;  // the tab, panel or item it opens at; empty for its default
};

// Another player's profile, as a server reply describes it (a mode that fetches profiles of its own hands over
// its reply).
struct OtherPlayerInfoScreen {
    static constexpr std::string_view kClass = "OtherPlayerInfoUIDialog";
    std::shared_ptr<const ProtoMessage::MsgOtherUserInfoResult> profile;
};
