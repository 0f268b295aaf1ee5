#pragma once
// The own guild's block of the guild competitions' sign-up and qualifying panels: the guild's emblem, name and
// total fight value, and its best and last ranks in green ("NONE" for a rank of 0).
//
//   GuildBattle::ShowGuildSummary({c_text_guild_name, c_text_fight_value, c_text_best_rank, c_text_last_rank,
//                                  c_image_guild_logo}, guild_name, fight_value_sum, logo, best, last, ownerKey());

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace GuildBattle {

struct SummaryWidgets {
    engine::Text* name = nullptr;
    engine::Text* fight_value = nullptr;
    engine::Text* best_rank = nullptr;
    engine::Text* last_rank = nullptr;
    engine::Image* logo = nullptr;
};

// The label's text followed by the rank (or the text of "NONE" for 0) in the green colour tag.
std::string RankLine(std::string_view label_key, int32_t rank);
// The label's text followed by "count/limit", red while the count is below the limit, green from it on.
std::string SignUpLine(std::string_view label_key, int32_t count, int32_t limit);
void ShowGuildSummary(const SummaryWidgets& w, const std::string& name, int64_t fight_value, const std::string& logo,
                      int32_t best_rank, int32_t last_rank, int64_t owner_key);

}  // namespace GuildBattle
