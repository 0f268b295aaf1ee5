/*
 * Turns a season's start time and a round number into fight times and preparation windows, and
 * gives the screens titles, pictures and replays. The time functions are plain sums in seconds,
 * split between round 10 and round 11; only CanCelue reads the clock. The replay helpers either
 * hand out a decoded report or explain its absence.
 */
#include "Game/GoldenApple/GuildAppleUtils.h"

#include "Game/Battle/StoredReport.h"
#include "Game/Common/PictureUtils.h"
#include "Game/GoldenApple/GoldenAppleScreens.h"
#include "Game/GuildBattle/GuildBattleSteps.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace GuildAppleUtils {
namespace {
using Tavrel::TimeUtil;
constexpr int32_t D = TimeUtil::DAY_SECONDS;
constexpr int32_t H = TimeUtil::HOUR_SECONDS;
constexpr int32_t M = TimeUtil::MINUTE_SECONDS;

}  // namespace

int32_t GetNumberByStep(int32_t step) { return GuildBattle::GetNumberByStep(step); }

int32_t GetRoundTime(int32_t start_time, int32_t round) {
    // Rounds count from 1 and from 11, hence the subtraction: round 10 is fought 45 minutes after
    // 20:00, at 20:45, and round 15 at 21:00, if the season starts at midnight.
    if (round <= 10) return start_time + 2 * D + 20 * H + 5 * M * (round - 1);
    return start_time + 3 * D + 20 * H + 15 * M * (round - 11);
}

int32_t GetCelueStartTime(int32_t start_time, int32_t round) {
    return round <= 10 ? start_time + 2 * D + 8 * H : start_time + 3 * D;
}

bool CanCelueAt(int32_t start_time, int32_t round, int32_t now) {
    if (round <= 0) return false;
    // All rounds open together but close apart: 1 to 10 at 19:30 on day 2, 11 at 18:00 on day 3.
    // From 12 on the window closes five minutes before the fight: round 12 gives 15 * 12 - 170 =
    // 10, so 20:10 for a fight at 20:15.
    const int32_t opens = start_time + 2 * D;
    int32_t closes = 0;
    if (round <= 10)
        closes = start_time + 2 * D + 19 * H + 30 * M;
    else if (round == 11)
        closes = start_time + 3 * D + 18 * H;
    else
        closes = start_time + 3 * D + 20 * H + (15 * round - 170) * M;
    return now > opens && now < closes;
}

bool CanCelue(int32_t start_time, int32_t round) { return CanCelueAt(start_time, round, TimeUtil::now()); }

std::string GetPKTitle(int32_t round) {
    switch (round) {
        case 11:
            return Lang::get("32强");
        case 12:
            return Lang::get("16强");
        case 13:
            return Lang::get("8强");
        case 14:
            return Lang::get("4强");
        case 15:
            return Lang::get("决赛");
        default:
            return round <= 10 ? Lang::get("Round " + std::to_string(round)) : std::string();
    }
}

std::string BuffSpritePath(int32_t buff_id) {
    if (buff_id == 0) return std::string(kBuffFolder) + "img_GuildAppleBuffDefault.png";
    return std::string(kBuffFolder) + "img_GuildAppleBuff" + std::to_string(buff_id) + ".png";
}

engine::Shared<engine::Sprite> LoadBuffSprite(int32_t buff_id, int64_t owner_key) {
    return Utils::loadSprite(BuffSpritePath(buff_id), owner_key);
}

std::optional<std::pair<int32_t, int32_t>> Top32Places(int32_t pk_no) { return GuildBattle::Top32Ranks(pk_no); }

std::shared_ptr<ProtoMessage::MsgGuildAppleBattleReport> DecodeReport(const std::string& fight_data) {
    auto report = std::make_shared<ProtoMessage::MsgGuildAppleBattleReport>();
    if (!DecodeStoredReport(fight_data, *report)) return nullptr;
    return report;
}

bool PlayReport(const ProtoMessage::MsgGuildApplePKInfo* pk) {
    // A stored report wins over the other fields. Without one the null test has to come first, as
    // the later branches read the match.
    if (pk && !pk->fight_data().empty()) {
        Tavrel::openScreen(GuildAppleFightScreen{*pk});
        return true;
    }
    if (!pk)
        Prompt::autoAlert(Lang::get("战斗不存在"));
    else if (pk->winner_reason() != 0)
        Prompt::autoAlert(Lang::get("一方无派遣，有派遣方胜"));
    else if (pk->attack_guild_id().empty() || pk->defend_guild_id().empty())
        Prompt::autoAlert(Lang::get("轮空"));
    else
        Prompt::autoAlert(Lang::get("双方均无派遣，先攻者胜"));
    return false;
}

}  // namespace GuildAppleUtils
