#pragma once
// The lobby's screens that other features open (framework/ui/ScreenEntry.h): Tavrel::openScreen(FaqScreen{id}).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "framework/ui/ScreenEntry.h"

class IThing;

// The home scene.
struct LobbyScreen {
    static constexpr std::string_view kClass = "LobbyUIScene";
};

// One help entry, by its FAQ id.
struct FaqScreen {
    static constexpr std::string_view kClass = "FaqUIDialog";
    int faq = 0;
};

// The items just received, twenty to a page; a set that arrives while the dialog is open waits its turn, and
// its close callback runs when the dialog hides after showing it.
struct RewardScreen {
    static constexpr std::string_view kClass = "RewardUIDialog";
    std::vector<engine::Shared<IThing>> things;
    bool show_name = true;
    std::string title;
    engine::Callback<void()> close_callback;
    bool show_double_bonus = false;
    // The item of the first page that is highlighted, -1 for none.
    int max_bonus_index = -1;
};

// A preview of what a box or a task pays, from an item string ("5:10003:2|1:2:300").
struct TitleRewardScreen {
    static constexpr std::string_view kClass = "TitleRewardUIDialog";
    std::string things;
};

// Where a thing can be had: the thing, and how many of it the player holds.
struct HowToGetScreen {
    static constexpr std::string_view kClass = "HowToGetUIDialog";
    int32_t thing_type = 0;
    int32_t thing_id = 0;
    int64_t count_have = 0;
};
