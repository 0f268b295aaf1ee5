#pragma once
// The one way the game opens a link outside itself. Only web ("http", "https") and store ("market",
// "appmarket", "itms-apps") links are opened, by the desktop's opener run without a shell; anything else is
// refused and logged. Tests install a recorder instead.

#include <functional>
#include <string>
#include <string_view>

namespace engine::links {

bool allowed(std::string_view url);
// Returns whether the link was handed on.
bool open(std::string_view url);
// While set, links go to the recorder and nothing is started.
void setRecorder(std::function<void(const std::string&)> recorder);

}  // namespace engine::links
