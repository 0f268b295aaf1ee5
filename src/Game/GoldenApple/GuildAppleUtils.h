#pragma once
// The golden-apple season's time plan and helpers. Every time of the plan is an offset from the season's
// start_time S: the qualifying rounds 1 to 10 are fought on day 2 from 20:00, five minutes apart, the knockout
// rounds 11 (last 32) to 15 (final) on day 3 from 20:00, a quarter of an hour apart; heroes, goods and tactics
// may be set for a round after the start of day 2 and until its window closes (both ends excluded).
//
//   if (!GuildAppleUtils::CanCelue(season.start_time(), round)) Prompt::autoAlert(Lang::get("..."));
//   GuildAppleUtils::PlayReport(pk);  // the duel's replay, or a toast saying why there is none

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "GuildAppleProtocol.pb.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace GuildAppleUtils {

inline constexpr const char* kBuffFolder = "Assets/Textures/UIResources/Common/~pictures/GuildAppleBuff/";

// The bracket size of a knockout step (32 for the last 32 down to 2 for the final); 0 for any other step.
int32_t GetNumberByStep(int32_t step);
// The server time at which a round is fought.
int32_t GetRoundTime(int32_t start_time, int32_t round);
// Whether heroes, goods and tactics may still be set for the round now; false for round 0.
bool CanCelue(int32_t start_time, int32_t round);
// The same at a given time.
bool CanCelueAt(int32_t start_time, int32_t round, int32_t now);
int32_t GetCelueStartTime(int32_t start_time, int32_t round);
// The title of a round: "Round N" for the qualifying rounds, the stage for the knockout, empty past the final.
std::string GetPKTitle(int32_t round);
// The picture of a goods used on a hero; buff 0 has a picture of its own.
std::string BuffSpritePath(int32_t buff_id);
engine::Shared<engine::Sprite> LoadBuffSprite(int32_t buff_id, int64_t owner_key);
// The two qualifying places that meet in a last-32 match; none for another number.
std::optional<std::pair<int32_t, int32_t>> Top32Places(int32_t pk_no);

// The match's report, unpacked; none when it has no report or the text does not unpack into one.
std::shared_ptr<ProtoMessage::MsgGuildAppleBattleReport> DecodeReport(const std::string& fight_data);
// Opens the match's replay when it has a report, else toasts why there is none and returns false.
bool PlayReport(const ProtoMessage::MsgGuildApplePKInfo* pk);

}  // namespace GuildAppleUtils
