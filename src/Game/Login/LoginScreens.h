#pragma once
// The login's screens that other features open (framework/ui/ScreenEntry.h).

#include <string>
#include <string_view>

#include "Game/Login/NoticeSystemController.h"
#include "framework/ui/ScreenEntry.h"

// The list of the game's notices.
struct NoticeListScreen {
    static constexpr std::string_view kClass = "GonggaoUIDialog";
};

// The account's sign-in choices.
struct EntryScreen {
    static constexpr std::string_view kClass = "EntryUIDialog";
};

// One notice in full.
struct NoticeScreen {
    static constexpr std::string_view kClass = "JutiGongGaoUIDialog";
    NoticeSystemModel notice;
};

// Confirming a switch to the account bound with that provider and sign-in token.
struct ConfirmSwitchScreen {
    static constexpr std::string_view kClass = "ConfirmSwitchUIDialog";
    int bind_type = 0;
    std::string token;
};
