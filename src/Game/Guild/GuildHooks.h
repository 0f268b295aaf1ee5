#pragma once
// What the guild asks of the features built on it. A red dot that hangs on the player's guild (the guild war's
// sign-up) is checked again whenever the guild, the player's place in it or its daily sign-in changed; the
// feature registers the check from its own folder (Game/GuildWar/GuildWarMananger.cpp):
//
//   const GuildMembershipDots kSignUpDot{+[] { GuildWarMananger::getInstance().CheckSignUpRedDot(); }};
//
// While nothing registers, nothing is checked.

struct GuildMembershipDots {
    explicit GuildMembershipDots(void (*check)());
    // Runs every registered check.
    static void checkAll();
};
