#pragma once
// The chat's screens that other features open (framework/ui/ScreenEntry.h).

#include <string>
#include <string_view>

#include "framework/ui/ScreenEntry.h"

// The chat scene; the parameter picks its channel.
struct ChatScreen {
    static constexpr std::string_view kClass = "ChatUIScene";
    std::string param;  // the tab, panel or item it opens at; empty for its default
};
