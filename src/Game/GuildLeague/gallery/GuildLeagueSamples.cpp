// Gallery samples of the guild league's screens over the sample world's season: the knockout after the round of
// 32, the player's guild Dawnguard in it with two teams entered.
#include <google/protobuf/text_format.h>

#include "Game/GuildLeague/GuildASPLManager.h"
#include "Game/GuildLeague/GuildASPLScreens.h"
#include "Game/GuildLeague/ui/GuildASPLDialogs.h"
#include "Game/GuildLeague/ui/GuildASPLUIScene.h"
#include "Game/GuildLeague/ui/GuildAsplFightUIScene.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"

namespace {
void overLeague() { Tavrel::openScreen(GuildASPLScreen{}); }

template <class Dialog>
void popUp() {
    overLeague();
    Tavrel::PopUpManager::instance().AddPopUp<Dialog>();
}
}  // namespace

GALLERY_SAMPLE(GuildASPLUIScene) { overLeague(); }
GALLERY_SAMPLE(GuildASPLTeamSelectUIDialog) { popUp<GuildASPLTeamSelectUIDialog>(); }
GALLERY_SAMPLE(GuildASPLPKUIDialog) { popUp<GuildASPLPKUIDialog>(); }
GALLERY_SAMPLE(GuildASPLRankRewardUIDialog) { popUp<GuildASPLRankRewardUIDialog>(); }
GALLERY_SAMPLE(GuildASPLGuessingUIDialog) { popUp<GuildASPLGuessingUIDialog>(); }
// The lineup preview against the next opponent, as the lineup tab's preview button opens it.
GALLERY_SAMPLE(GuildAsplFightUIScene) {
    using namespace ProtoMessage;
    auto preview = std::make_shared<GuildASPLManager::PreviewMember>();
    google::protobuf::TextFormat::ParseFromString(
        R"(guild { gid: "g-3001" guild_name: "Silverleaf" guild_logo: "3" }
           member_list { uid: "4001" user_name: "Nyra" team1: "1003|1004|1005|1006|1009|1011" team2: "1012|1010" }
           member_list { uid: "4002" user_name: "Oskar" team1: "1008|1007|1002" }
           member_list { uid: "4003" user_name: "Pell" team1: "1009|1001" })",
        &preview->opponent_info);
    const char* owners[] = {
        R"(uid: "7" user_name: "Sample Player" team1: "1000|1001|1002|1007|1008|1003" team2: "1004|1005|1009|1011")",
        R"(uid: "1206" user_name: "Ysolde" team1: "1002|1003|1004|1005")",
        R"(uid: "1207" user_name: "Garrick" team1: "1007|1008|1009" team2: "1010|1011")"};
    for (const char* text : owners)
        google::protobuf::TextFormat::ParseFromString(text, &preview->owner_list.emplace_back());
    overLeague();
    Tavrel::openScreen(GuildASPLFightScreen{nullptr, preview});
}
