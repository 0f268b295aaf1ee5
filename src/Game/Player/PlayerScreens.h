#pragma once
// The player screens other features open by name (framework/ui/ScreenEntry.h).

#include <string_view>

// The player's own information: name, avatar, settings.
struct CharacterInfoScreen {
    static constexpr std::string_view kClass = "CharacterInfoUIDialog";
};

// Choosing the player's avatar.
struct ChangeAvatarScreen {
    static constexpr std::string_view kClass = "ChangeAvatarUIDialog";
};
