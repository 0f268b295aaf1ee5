#include "Game/GoldenApple/GuildAppleUtils.h"

#include <map>

#include "Game/Common/PictureUtils.h"
#include "Game/GoldenApple/GoldenAppleScreens.h"
#include "engine/core/Log.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/NetUtil.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "protocol/GameUtils.h"

namespace GuildAppleUtils {
namespace {
using Tavrel::TimeUtil;
constexpr int32_t D = TimeUtil::DAY_SECONDS;
constexpr int32_t H = TimeUtil::HOUR_SECONDS;
constexpr int32_t M = TimeUtil::MINUTE_SECONDS;

const std::map<int32_t, std::pair<int32_t, int32_t>> kTop32PKMaps = {
    {1111, {1, 32}}, {1112, {16, 17}}, {1121, {8, 25}}, {1122, {9, 24}},  {1211, {4, 29}}, {1212, {13, 20}},
    {1221, {5, 28}}, {1222, {12, 21}}, {2111, {2, 31}}, {2112, {15, 18}}, {2121, {7, 26}}, {2122, {10, 23}},
    {2211, {3, 30}}, {2212, {14, 19}}, {2221, {6, 27}}, {2222, {11, 22}},
};
}  // namespace

int32_t GetNumberByStep(int32_t step) { return step >= 2 && step <= 6 ? 1 << (7 - step) : 0; }

int32_t GetRoundTime(int32_t start_time, int32_t round) {
    if (round <= 10) return start_time + 2 * D + 20 * H + 5 * M * (round - 1);
    return start_time + 3 * D + 20 * H + 15 * M * (round - 11);
}

int32_t GetCelueStartTime(int32_t start_time, int32_t round) {
    return round <= 10 ? start_time + 2 * D + 8 * H : start_time + 3 * D;
}

bool CanCelueAt(int32_t start_time, int32_t round, int32_t now) {
    if (round <= 0) return false;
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

std::optional<std::pair<int32_t, int32_t>> Top32Places(int32_t pk_no) {
    auto found = kTop32PKMaps.find(pk_no);
    if (found == kTop32PKMaps.end()) return std::nullopt;
    return found->second;
}

std::shared_ptr<ProtoMessage::MsgGuildAppleBattleReport> DecodeReport(const std::string& fight_data) {
    if (fight_data.empty()) return nullptr;
    auto report = std::make_shared<ProtoMessage::MsgGuildAppleBattleReport>();
    try {
        Tavrel::NetUtil::parseFromHttpStr(ServerShared::GameUtils::DecompressString(fight_data, kMaxReportText),
                                          *report);
    } catch (const std::exception& e) {
        engine::log::warn("golden-apple report of {} bytes not replayed: {}", fight_data.size(), e.what());
        return nullptr;
    }
    return report;
}

bool PlayReport(const ProtoMessage::MsgGuildApplePKInfo* pk) {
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
