#pragma once
// The player screens other features open by name (framework/ui/ScreenEntry.h).

#include <string>
#include <string_view>

// The player's own information: name, avatar, settings.
struct CharacterInfoScreen {
    static constexpr std::string_view kClass = "CharacterInfoUIDialog";
};

// Choosing the player's avatar.
struct ChangeAvatarScreen {
    static constexpr std::string_view kClass = "ChangeAvatarUIDialog";
};

// Confirming a switch to the account bound with that provider and sign-in token.
struct ConfirmSwitchScreen {
    static constexpr std::string_view kClass = "ConfirmSwitchUIDialog";
    int bind_type = 0;
    std::string token;
};
