#pragma once
// The knockout bracket of a guild competition's knockout panel, drawn on the panel's keyed children: either one
// area of eight from the last 32 to the area's champion, or the top four (two semi-finals and the final). Each
// place is a bracket tile; a match's lines light up along its winner's path, and its winner's tile offers the
// replay. The guild war and the league lay out the same keys:
//
//   tiles  "DuizhanUITpl3201".."3208", "1601".."1604", "0801", "0802", "0401" (area), "_0401".."_0404",
//          "_0201", "_0202", "_0101" (top four)
//   marks  "Image_empty_1601".."1604", "0801", "0802", "0401"; "Image_0201", "Image_0202", "Image_0101"
//   lines  "Image_l_y_3201xx".."3204xx", "160101".."160202", "080101", "080102"; "Image_line_y_0401xx",
//          "0402xx", "020101", "020102" (xx: 00 the stem, 01 the attacker won, 02 the defender won)
//
//   GuildBattle::KnockoutBracket bracket{nodeByKey, tileByKey};
//   bracket.DrawArea(source.bracketView(), season.step, area);

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/GuildBattle/GuildBattleViews.h"
#include "Game/GuildBattle/widgets/BracketTile.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace GuildBattle {

// The knockout panel's countdown to the next round's start: hidden without a round time and once it has passed.
void ShowNextRoundCountdown(engine::Text* text, int32_t next_round_time);

class KnockoutBracket {
  public:
    using NodeByKey = std::function<engine::Node*(std::string_view key)>;
    using TileByKey = std::function<IBracketTile*(std::string_view key)>;

    KnockoutBracket(NodeByKey node_by_key, TileByKey tile_by_key)
        : _node(std::move(node_by_key)), _tile(std::move(tile_by_key)) {}

    // The area of the player's guild: its first last-32 match decides; area 1 without a guild or a match.
    static int32_t OwnArea(const std::vector<MatchView>& matches, const std::string& my_gid);
    // A guild that lost any finished match of the bracket is greyed in every tile that shows it.
    static bool IsLoser(const std::vector<MatchView>& matches, const std::string& gid);
    // A tile of a match: side 0 its attacker, 1 its defender, anything else its winner (half the match's size,
    // playable once the match is finished between two guilds).
    static TileInfo TileOf(const MatchView& match, int side, const std::vector<MatchView>& matches);

    // Steps 2 to 4: one area, its last 32, then its last 16 from step 3 and its quarter-final from step 4.
    void DrawArea(const std::vector<MatchView>& matches, int32_t step, int32_t area);
    // Steps 5 to 7: the semi-finals from step 5, the final from step 6.
    void DrawTopFour(const std::vector<MatchView>& matches, int32_t step);

  private:
    void show(std::string_view key, bool shown);
    void fill(std::string_view tile_key, const MatchView& match, int side, const std::vector<MatchView>& matches);
    void lines(const MatchView& match, std::string_view attack_line, std::string_view defend_line,
               std::string_view stem);

    NodeByKey _node;
    TileByKey _tile;
};

}  // namespace GuildBattle
