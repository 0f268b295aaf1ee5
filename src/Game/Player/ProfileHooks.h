#pragma once
// What the player's profile shows of, and opens in, features above the player's record. Each registers its part
// from its own folder:
//
//   const ProfileLink kVip{ProfileLinkTo::Vip, +[] { Tavrel::openScreen(VipScreen{}); }};
//   const ProfileStage kStage{+[] { return DungeonManager::getInstance().cur_max_dungeon_id(); }};
//
// The profile checks a button's gate itself and then follows its link. Unregistered, a link does nothing, the
// highest stage reads 0, the server line is the entry's name alone and the help pages do not open.

#include <cstdint>
#include <string>

// The profile's buttons that lead into another feature.
enum class ProfileLinkTo {
    Vip,           // the VIP levels and what each gives
    GiftCode,      // the exchange of a gift code
    SwitchServer,  // the account's sign-in choices
    Notices,       // the game's notices, fetched first
};

struct ProfileLink {
    ProfileLink(ProfileLinkTo to, void (*follow)());
};
void followProfileLink(ProfileLinkTo to);

// The highest campaign stage the player has reached.
struct ProfileStage {
    explicit ProfileStage(int32_t (*highest)());
};
int32_t profileStage();

// The server line: the entry's name with its region's.
struct ProfileServerLine {
    explicit ProfileServerLine(std::string (*line)(const std::string& entry_name));
};
std::string profileServerLine(const std::string& entry_name);

// A help page by its FAQ id (the terms of service, the dispute rules).
struct ProfileHelp {
    explicit ProfileHelp(void (*open)(int faq));
};
void openProfileHelp(int faq);
