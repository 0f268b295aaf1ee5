#pragma once
// Jump links: "type" or "type|param" texts in tables and server configs that take the player to a place in the
// game. The router is a table: each feature registers the routes that lead into it from its own folder, as a
// static LinkUtils::Route. A route checks the gates of its target (switches, level rows, a few feature states),
// refuses with the gate's toast where the gate prompts, and otherwise opens the target by name with the
// parameter it expects. An empty or missing parameter reads as "0". Link texts come from the server: they only
// ever pick a target, and a type with no route does nothing but log.

#include <functional>
#include <string>
#include <string_view>

enum class LinkType {
    GOTO_HERO = 1,
    GOTO_SHOP = 2,
    GOTO_ARENA = 3,
    GOTO_DUNGEON = 4,
    GOTO_ADVENTURE = 5,
    GOTO_TASK = 6,
    GOTO_BAG = 7,
    GOTO_SUMMON = 8,
    GOTO_DUNGEON_NODE = 9,
    GOTO_SKY_TOWER = 10,
    GOTO_TRIAL = 11,
    GOTO_HERO_ARCHIVE = 12,
    GOTO_GUILD = 13,
    GOTO_HONOR_ARENA = 14,
    GOTO_ACTIVITY = 15,
    GOTO_CHARGE = 16,
    GOTO_BUY_COIN = 17,
    GOTO_ABYSS = 18,
    GOTO_RANK = 19,
    GOTO_WISH = 20,
    GOTO_GOD_AWAKE = 21,
    GOTO_SKY_TOWER_SELECT = 22,
    GOTO_OUTLAND_ADVENTURE = 23,
    OPEN_SIGNIN = 101,
    GOTO_FUSION = 102,
    OPEN_NEWBIE = 103,
    OPEN_CHANGE_DUNGEON = 104,
    OPEN_GIFT_CENTER = 105,
    OPEN_ACTIVITY_HOLIDAY = 106,
    OPEN_PRIVILEGE_CENTER = 107,
    OPEN_EVENT = 108,
    OPEN_WELFARE_CENTER = 109,
    OPEN_ACTIVITY_HOLIDAY_COPY = 110,
};

namespace LinkUtils {

// Follows link text; an empty text or a type that is not a number does nothing.
void linkStart(std::string_view cmd);
void linkStart(int link, std::string_view param);
void linkStart(LinkType link, std::string_view param);

// A route into a feature; `follow` gets the parameter, "0" when the link has none. A route that leads to a page
// names its class, so that what followed it can tell the player has arrived when that page was already showing.
struct Route {
    Route(LinkType link, std::function<void(const std::string& param)> follow, std::string_view page = {});
};
bool hasRoute(LinkType link);
// The class of the page a link type leads to; empty when its route names none.
std::string_view linkPage(int link);

}  // namespace LinkUtils
