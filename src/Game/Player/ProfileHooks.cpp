/*
 * Stores the functions that features register for the profile and calls them on demand. A later
 * registration for the same slot replaces the earlier one.
 */
#include "Game/Player/ProfileHooks.h"

#include <array>

namespace {
// Sized from the last enumerator, so a new link has to be added before Notices or this line
// changed with it.
constexpr std::size_t kLinks = static_cast<std::size_t>(ProfileLinkTo::Notices) + 1;
std::array<void (*)(), kLinks> links{};
int32_t (*stage)() = nullptr;
std::string (*serverLine)(const std::string&) = nullptr;
void (*help)(int) = nullptr;
}  // namespace

ProfileLink::ProfileLink(ProfileLinkTo to, void (*follow)()) { links[static_cast<std::size_t>(to)] = follow; }

void followProfileLink(ProfileLinkTo to) {
    if (auto follow = links[static_cast<std::size_t>(to)]) follow();
}

ProfileStage::ProfileStage(int32_t (*highest)()) { stage = highest; }

int32_t profileStage() { return stage ? stage() : 0; }

ProfileServerLine::ProfileServerLine(std::string (*line)(const std::string&)) { serverLine = line; }

std::string profileServerLine(const std::string& entry_name) {
    return serverLine ? serverLine(entry_name) : entry_name;
}

ProfileHelp::ProfileHelp(void (*open)(int)) { help = open; }

void openProfileHelp(int faq) {
    if (help) help(faq);
}
