#pragma once
// Opening a screen of another feature without its header. A feature's screens, dialogs, panels and widgets are
// its own (they live in its `ui/` folder); what others may open is named in the feature's public side, one
// struct per screen, holding the class name and the argument the screen takes:
//
//   // Game/Shop/ShopScreens.h
//   struct ShopScreen {
//       static constexpr std::string_view kClass = "ShopUIScene";
//       std::string tab;  // empty opens the first tab
//   };
//
// The screen says how it opens, beside its class (Game/Shop/ui/ShopUIScene.cpp):
//
//   static const Tavrel::ScreenEntry<ShopScreen> kEntry{[](const ShopScreen& s) { ShopUIScene::Open(s.tab); }};
//
// and any other feature, link, red dot or guide step opens it through the UI manager:
//
//   Tavrel::openScreen(ShopScreen{"3"});
//
// Every address has its entry in the game (scripts/check-layers holds it); opening one that has none, as in a
// test program without the screen's feature, logs an error and opens nothing. Data that names a screen by its
// class (a guide step, a red dot, a server's link) opens it with the argument's default value through
// openScreenByClass.

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Tavrel {

namespace screen_entries {
void add(std::string_view className, std::type_index args, std::function<void(const void*)> open,
         std::function<void()> openDefault);
void open(std::string_view className, std::type_index args, const void* value);
}  // namespace screen_entries

template <class Args>
concept ScreenArgs = requires {
    { Args::kClass } -> std::convertible_to<std::string_view>;
};

// Opens the screen that Args names, with that argument.
template <ScreenArgs Args>
void openScreen(const Args& args) {
    screen_entries::open(Args::kClass, typeid(Args), &args);
}

// Opens a screen named by its class, with its argument's default value; false when no entry has that name.
bool openScreenByClass(std::string_view className);
// Whether an entry is registered for that class.
bool hasScreenEntry(std::string_view className);
// Every class with an entry, in name order.
std::vector<std::string> screenEntryClasses();

// How the screen that Args names opens; a static object beside the screen's class.
template <ScreenArgs Args>
struct ScreenEntry {
    explicit ScreenEntry(std::function<void(const Args&)> open) {
        auto shared = std::make_shared<std::function<void(const Args&)>>(std::move(open));
        screen_entries::add(
            Args::kClass, typeid(Args), [shared](const void* value) { (*shared)(*static_cast<const Args*>(value)); },
            [shared] { (*shared)(Args{}); });
    }
};

}  // namespace Tavrel
