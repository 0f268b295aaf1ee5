#pragma once
// The guild's requests, as the screens send them; each forwards to the state holder, which posts the form,
// stores the reply and fires its event. Creating a guild checks the name and the gold first.
//
//   GuildCommand::RequestJoinGuild(row.gid());

#include <cstdint>
#include <string>

namespace GuildCommand {

// The first load, when the lobby is first entered.
void Initialize();
void RequestLoadGuild();
void RequestGetGuildList();
void RequestSearchGuildByNumId(int32_t num_id);
void RequestGetRank();
void RequestSearchRankByNumId(int32_t num_id);
// Cut to 8 units; an empty name, a banned word or too little gold sends nothing.
void RequestCreateGuild(const std::string& name);
void RequestJoinGuild(const std::string& gid);
void RequestEditAnnouncement(const std::string& announcement);
void RequestEditFightValueLimit(int32_t limit);
void SendMail(const std::string& content);
void RequestSignUp();
void RequestGetMemberList();
void RequestLeave();
void RequestRemoveMember(const std::string& uid);
void RequestSetMemberPosition(const std::string& uid, int32_t position);
void RequestChangeName(const std::string& name);

}  // namespace GuildCommand
