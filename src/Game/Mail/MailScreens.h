#pragma once
// The mail's screens that other features open (framework/ui/ScreenEntry.h).

#include <string_view>

#include "framework/ui/ScreenEntry.h"

// The list of the player's mail.
struct MailScreen {
    static constexpr std::string_view kClass = "MailUIDialog";
};
