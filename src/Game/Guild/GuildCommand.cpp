/*
 * Passes the game's guild requests on to the one GuildProxy. The functions return nothing, so a
 * caller learns no outcome from them. Only guild creation is checked here first; the others hand
 * over their arguments as they came.
 */
#include "Game/Guild/GuildCommand.h"

#include "Game/Common/PromptUtils.h"
#include "Game/Guild/GuildConfigs.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Player/User.h"
#include "engine/util/Utf8.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "framework/ui/text/ShieldWordManager.h"

namespace {
GuildProxy& proxy() { return GuildProxy::getInstance(); }
// A guild name is cut to this many UTF-16 units; a pair is kept whole or dropped whole.
constexpr std::size_t kNameUnits = 8;
}  // namespace

namespace GuildCommand {

void Initialize() { RequestLoadGuild(); }
void RequestLoadGuild() { proxy().loadGuild(); }
void RequestGetGuildList() { proxy().getGuildList(); }
void RequestSearchGuildByNumId(int32_t num_id) { proxy().searchGuild(num_id); }
void RequestGetRank() { proxy().getRank(); }
void RequestSearchRankByNumId(int32_t num_id) { proxy().searchRank(num_id); }

void RequestCreateGuild(const std::string& name) {
    // Cut before the checks, so they judge exactly the name that is sent. Seven letters and an
    // emoji of two units make nine, so the emoji is dropped and seven letters remain.
    const std::string cut = engine::utf16Cut(name, kNameUnits);
    if (cut.empty()) return Prompt::autoAlert(Lang::get("GUILD_NAME_CANNOT_EMPTY"));
    if (!Tavrel::ShieldWordManager::getInstance().CheckStringValid(cut))
        return Prompt::autoAlert(Lang::get("CONTENT_CONTAIN_SHIELD_WORD"));
    // Tested last, so the charge dialog appears only for a name that has passed. Gold equal to the
    // cost is enough: at a cost of 500, 499 opens the dialog and 500 goes on. No gold is deducted
    // here.
    if (User::gold < GuildCommonConfig::Instance().create_cost_money) return Utils::ShowChargeConfirmDialog();
    proxy().createGuild(cut, Lang::get("GUILD_ANNOUNCEMENT_DEFAULT"));
}

void RequestJoinGuild(const std::string& gid) { proxy().joinGuild(gid); }
void RequestEditAnnouncement(const std::string& announcement) { proxy().editAnnouncement(announcement); }
void RequestEditFightValueLimit(int32_t limit) { proxy().editFightValueLimit(limit); }
void SendMail(const std::string& content) { proxy().sendMail(content); }
void RequestSignUp() { proxy().signUp(); }
void RequestGetMemberList() { proxy().getMemberList(); }
void RequestLeave() { proxy().leaveGuild(); }
void RequestRemoveMember(const std::string& uid) { proxy().removeMember(uid); }
void RequestSetMemberPosition(const std::string& uid, int32_t position) { proxy().setMemberPosition(uid, position); }
void RequestChangeName(const std::string& name) { proxy().changeGuildName(name); }

}  // namespace GuildCommand
