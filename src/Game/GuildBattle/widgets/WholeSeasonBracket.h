#pragma once
// A whole knockout bracket at once: the 32 guilds of the last 32 in two halves of sixteen rows, and the lines of
// all 31 matches coloured by result, the champion's path in yellow. The guild war's and the league's season
// brackets and the golden-apple schedule draw it on their keyed children: the rows "LastSessionTeamUITpl01_01"
// to "_16" (left, matches 1111..1222) and "LastSessionTeamUITpl02_01" to "_16" (right, 2111..2222), the line
// images "Image_line_red_" + (c*10+1 | c*10+2) for every match c, and the container of the lines.
//
//   GuildBattle::WholeSeasonBracket bracket{left_rows, right_rows, lineByKey, lines_container};
//   bracket.Draw(source.matchesOfEvent(arg), source.myGuildId(), /*with_ranks=*/true);

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/GuildBattle/GuildBattleViews.h"
#include "LastSessionTeam01UITplGen.h"
#include "LastSessionTeam02UITplGen.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace GuildBattle {

// What one row of the bracket shows.
struct SeasonRowInfo {
    int32_t color = 1;  // the area: 1 red, 2 yellow, 3 green, 4 blue
    std::string gid;    // empty: a bye
    std::string guild_name;
    int32_t rank = 0;  // the qualifying rank; 0 shows none
    bool if_my_guild = false;
    bool winner = false;  // the champion of the drawn bracket
};

class ISeasonRow {
  public:
    virtual ~ISeasonRow() = default;
    virtual void SetInfo(const SeasonRowInfo& info) = 0;
};

void DrawSeasonRow(const SeasonRowInfo& info, engine::Image* red, engine::Image* yellow, engine::Image* green,
                   engine::Image* blue, engine::Image* symbol, engine::Image* frame, engine::Text* name,
                   engine::Text* rank);

template <class Gen>
class SeasonRowBase : public Gen, public ISeasonRow {
  public:
    void SetInfo(const SeasonRowInfo& info) override {
        DrawSeasonRow(info, this->c_image_red.get(), this->c_image_yellow.get(), this->c_image_green.get(),
                      this->c_image_blue.get(), this->c_image_symbol.get(), this->c_image_frame_yellow.get(),
                      this->c_text_guild_name.get(), this->c_text_pre_selection_rank.get());
    }
};

class WholeSeasonBracket {
  public:
    using ImageByKey = std::function<engine::Image*(std::string_view key)>;
    static constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color kYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    static constexpr std::string_view kNoChampion = "none";  // matches no guild id, a bye's empty one included

    WholeSeasonBracket(std::vector<ISeasonRow*> left, std::vector<ISeasonRow*> right, ImageByKey line_by_key,
                       engine::Node* lines_container)
        : _left(std::move(left)),
          _right(std::move(right)),
          _line(std::move(line_by_key)),
          _lines_container(lines_container) {}

    // Redraws from one season's matches. The champion is that of this list's final, or none without one: a list
    // without a final never shows the champion of a bracket drawn before. Without a guild (`my_gid` empty) no
    // row is framed as the player's.
    void Draw(const std::vector<MatchView>& matches, const std::string& my_gid, bool with_ranks);
    const std::string& champion() const { return _winner_gid; }
    // The two halves' matches (1001..1999, 2001..2999), ascending.
    static std::vector<MatchView> Half(const std::vector<MatchView>& matches, int32_t first, int32_t last);

  private:
    std::vector<ISeasonRow*> _left;
    std::vector<ISeasonRow*> _right;
    ImageByKey _line;
    engine::Node* _lines_container;
    std::string _winner_gid{kNoChampion};
};

}  // namespace GuildBattle

// The rows of the left and the right half.
class LastSessionTeam01UITpl
    : public engine::FreshCloneable<LastSessionTeam01UITpl,
                                    GuildBattle::SeasonRowBase<UICodeGenerate::LastSessionTeam01UITplGen>> {};
class LastSessionTeam02UITpl
    : public engine::FreshCloneable<LastSessionTeam02UITpl,
                                    GuildBattle::SeasonRowBase<UICodeGenerate::LastSessionTeam02UITplGen>> {};
