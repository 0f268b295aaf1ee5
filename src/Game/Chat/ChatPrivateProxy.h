#pragma once
// Private conversations (here only what the friend screens call): fetching one, whose reply opens the chat
// scene on the private channel, and removing one.

#include <string>

#include "engine/core/NotBuiltYet.h"

namespace ChatPrivateCommand {
inline void GetPrivateMessage(const std::string& uid) { NotBuiltYet("private chat"); }
inline void RemovePrivateMessage(const std::string& uid) { NotBuiltYet("private chat"); }
}  // namespace ChatPrivateCommand
