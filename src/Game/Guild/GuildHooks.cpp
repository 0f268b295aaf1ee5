/*
 * Keeps registered checks in a function-local vector, so static GuildMembershipDots objects may
 * register in any initialisation order.
 */
#include "Game/Guild/GuildHooks.h"

#include <vector>

namespace {
std::vector<void (*)()>& checks() {
    static std::vector<void (*)()> registered;
    return registered;
}
}  // namespace

GuildMembershipDots::GuildMembershipDots(void (*check)()) { checks().push_back(check); }

void GuildMembershipDots::checkAll() {
    for (auto check : checks())
        if (check) check();
}
