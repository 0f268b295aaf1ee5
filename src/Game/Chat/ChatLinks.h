#pragma once
// The links a chat line carries. A line that calls the guild or the country to sign up holds the link's number;
// the feature behind it says, from its own folder, where a tap on it leads:
//
//   const ChatLink kSignUp{ChatLinkType::GUILD_ASPL_SIGN_UP_NOTIFY, +[] { GuildASPLUtils::OpenGuildASPL(); }};
//
// A link that no feature registers does nothing.

#include <cstdint>

enum class ChatLinkType : int32_t {
    NONE = 0,
    GUILD_WAR_SIGN_UP_NOTIFY = 1,
    GUILD_ASPL_SIGN_UP_NOTIFY = 2,
    COUNTRY_WAR_SIGN_UP_NOTIFY = 3,
    COUNTRY_WAR_GO_TO_ENTER_NOTIFY = 4,
};

struct ChatLink {
    ChatLink(ChatLinkType type, void (*follow)());
};
// Runs the link's registered tap; false when no feature registered it.
bool followChatLink(ChatLinkType type);
