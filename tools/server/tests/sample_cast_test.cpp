// The sample world is one cast: every reply that shows a player or a guild names it as every other does (a player
// at his one level, face and guild, a guild with its one flag); no two guilds share a name, and no two players.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Account.h"
#include "StandinServer.h"

namespace standin {
namespace {

namespace fs = std::filesystem;

// The sample player, whose account starts as every other account does, from the players' table included.
constexpr const char* kSamplePlayer = "7";

// id -> name -> the first reply that gave that name
using Names = std::map<std::string, std::map<std::string, std::string>>;

struct Cast {
    Names players;
    Names guilds;
    Names flags;   // guild id -> its flag (logo)
    Names levels;  // uid -> level
    Names faces;   // uid -> face
    Names sizes;   // guild id -> its members' count and their fight values' sum, as its cards give them
    Names terms;   // guild id -> the fight value it asks of a member and its announcement
    Names member;  // uid -> the guild he is shown in
    // Each player shown as a guild's leader: by his place in its member list (a member list's rule names the guild
    // it answers for, `${guild.joined}=1003`), or as the one player a guild's row shows (the country war's throne).
    struct Leader {
        std::string uid, guild_id, guild_name, where;
    };
    std::vector<Leader> leaders;
    std::string rule_guild;  // the guild id the rule being read answers for, if it names one
    // The members a guild's member list gives, by the guild id its rule answers for ("" for the sample player's).
    std::map<std::string, std::set<std::string>> listed;
    std::set<std::string> carded;  // the uids the players' table holds a card for
    std::set<std::string> famed;   // the uids a hall of fame names (its records and JSON cards); a head opens a card
    Names powers;  // guild id -> its power as a figure: a guild's row or card, a guild's side in a match or a contest
    Names counts;  // guild id -> its member count
    Names values;  // uid -> his fight value, as his guild's member list or his card gives it
    // The players a guild fields, written in its side of a match or its team list: guild id -> uid -> where.
    std::map<std::string, std::map<std::string, std::string>> fielded;
    std::map<std::string, std::string> guildChat;  // uid -> where he speaks in the sample player's guild channel
};

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fields written at one level of one message: `name: value`, a quoted value without its quotes.
using Fields = std::map<std::string, std::string>;

// The players' table as the stand-in starts every account with it, its numbers and texts alike: "113.power" ->
// "104000", from `#! start card.113.power 104000` wherever the reply files write it.
const std::map<std::string, std::string>& cardTable() {
    static const std::map<std::string, std::string> cards = [] {
        StandinOptions options;
        options.replyFolders.push_back(corvala_source_path("content/standin/replies"));
        StandinServer server(std::move(options));
        const AccountStarts& starts = server.accounts().starts();
        std::map<std::string, std::string> out;
        for (const auto& [name, value] : starts.all(kSamplePlayer))
            if (name.starts_with("card.")) out.emplace(name.substr(5), std::to_string(value));
        for (const auto& [name, text] : starts.allTexts(kSamplePlayer))
            if (name.starts_with("card.")) out.emplace(name.substr(5), text);
        return out;
    }();
    return cards;
}

// A value as the screens would show it: a card's field as the players' table gives it ("${card.113.power}"), an
// account text's default ("${profile.name:-Alden}"), nothing for another token, a zero id or an empty text.
std::string shownValue(std::string value) {
    if (value.starts_with("${card.") && value.ends_with("}") && value.find('$', 1) == std::string::npos) {
        std::string key = value.substr(7, value.size() - 8);
        std::string fallback;
        if (const size_t dash = key.find(":-"); dash != std::string::npos) {
            fallback = key.substr(dash + 2);
            key.erase(dash);
        }
        const auto card = cardTable().find(key);
        value = card != cardTable().end() ? card->second : fallback;
    }
    if (value.starts_with("${") && value.ends_with("}") && value.find(":-") != std::string::npos)
        value = value.substr(value.find(":-") + 2, value.size() - value.find(":-") - 3);
    if (value.find('$') != std::string::npos || value == "0") return {};
    return value;
}

std::string firstValue(const Fields& fields, std::initializer_list<std::string> names) {
    for (const auto& name : names) {
        auto found = fields.find(name);
        if (found != fields.end() && !found->second.empty()) return found->second;
    }
    return {};
}

void note(Names& names, std::string id, std::string name, const std::string& where) {
    // A stored arena fight names both sides, "DEFENDER|ATTACKER", beside the defender's uid.
    name = name.substr(0, name.find('|'));
    if (id.empty() || name.empty()) return;
    // A guild's id is written both as its text id ("g-1004") and as its number (1004).
    if (id.starts_with("g-")) id.erase(0, 2);
    names[id].emplace(name, where);
}

// A player's uid beside the name of the same message (or of the same prefix: an attacker's uid beside the
// attacker's name), a guild's id beside its guild name.
void collect(const Fields& fields, const std::string& where, Cast& cast) {
    for (const auto& [name, id] : fields) {
        if (id.empty()) continue;
        if (name == "uid" || name == "user_id") {
            note(cast.players, id, firstValue(fields, {"user_name", "nick_name", "name"}), where);
            if (!firstValue(fields, {"user_name", "nick_name", "name"}).empty())
                note(cast.levels, id, firstValue(fields, {"user_level", "level"}), where);
            if (!firstValue(fields, {"user_name", "nick_name", "name"}).empty())
                note(cast.faces, id, firstValue(fields, {"user_face", "face"}), where);
            if (!firstValue(fields, {"user_name", "nick_name", "name"}).empty())
                note(cast.member, id, firstValue(fields, {"guild_name"}), where);
            // A member's place in his guild (2 the leader): `postion` in the guild's member list, `position` in
            // the member lists of the guild's contests (a country-war team's `position` is its place in a city).
            const std::string place = fields.contains("postion")      ? fields.at("postion")
                                      : fields.contains("user_level") ? firstValue(fields, {"position"})
                                                                      : "";
            if (place == "2") cast.leaders.push_back({id, cast.rule_guild, firstValue(fields, {"guild_name"}), where});
            if (fields.contains("postion")) cast.listed[cast.rule_guild].insert(id);
            // His fight value, as his guild's member list gives it and as his own card does.
            if (fields.contains("postion")) note(cast.values, id, firstValue(fields, {"fight_value"}), where);
            if (fields.contains("name")) note(cast.values, id, firstValue(fields, {"battle_fight_value"}), where);
        } else if (name.ends_with("_uid") || name.ends_with("_user_id")) {
            const std::string prefix = name.substr(0, name.rfind(name.ends_with("_uid") ? "uid" : "user_id"));
            note(cast.players, id, firstValue(fields, {prefix + "name", prefix + "user_name", prefix + "nick_name"}),
                 where);
        } else if (name == "guild_id" || name == "gid") {
            // A guild's own card names it by its name; a player's names the player there.
            const bool player = fields.contains("uid") || fields.contains("user_id");
            note(cast.guilds, id,
                 player ? firstValue(fields, {"guild_name"}) : firstValue(fields, {"guild_name", "name"}), where);
            note(cast.flags, id,
                 player ? firstValue(fields, {"guild_logo"}) : firstValue(fields, {"guild_logo", "logo"}), where);
            if (!player && fields.contains("cur_player_num") && fields.contains("fight_value_sum") &&
                !fields.at("cur_player_num").empty() && !fields.at("fight_value_sum").empty())
                note(cast.sizes, id, fields.at("cur_player_num") + " members, " + fields.at("fight_value_sum"), where);
            // A guild's power is its fight value sum on its row and card, its fight value on its side of a match;
            // the golden apple's is the fight value of the heroes it entered.
            if (!player && !firstValue(fields, {"guild_name", "name"}).empty() &&
                where.find("apple") == std::string::npos)
                note(cast.powers, id, firstValue(fields, {"fight_value_sum", "fight_value"}), where);
            if (!player) note(cast.counts, id, firstValue(fields, {"cur_player_num"}), where);
            if (!player && !firstValue(fields, {"fight_value_limit"}).empty() &&
                !firstValue(fields, {"announcement"}).empty())
                note(cast.terms, id,
                     "asks " + fields.at("fight_value_limit") + ", \"" + fields.at("announcement") + "\"", where);
            // A guild's row that shows one player with his lobby figure shows its leader.
            if (player && fields.contains("lobby_show_hero"))
                cast.leaders.push_back({firstValue(fields, {"uid", "user_id"}),
                                        id.starts_with("g-") ? id.substr(2) : id, firstValue(fields, {"guild_name"}),
                                        where});
        } else if (name.ends_with("_guild_id") || name.ends_with("_gid")) {
            const std::string prefix = name.substr(0, name.rfind(name.ends_with("_gid") ? "gid" : "guild_id"));
            note(cast.guilds, id, firstValue(fields, {prefix + "guild_name"}), where);
            note(cast.flags, id, firstValue(fields, {prefix + "guild_logo"}), where);
            if (where.find("apple") == std::string::npos)
                note(cast.powers, id, firstValue(fields, {prefix + "guild_fight_value"}), where);
        }
    }
}

// The players and guilds that replies keep in the account, one record to a name prefix: `#! start card.1305.name
// "Lysander"` with the card's other fields, a hall of fame's `#! set guild_war.fame.who.21.uid 300` with its own.
// Each is read as the message that shows it.
struct Record {
    const char* prefix;
    bool guild;
};
constexpr Record kRecords[] = {{"card.", false},
                               {"arena.foe.", false},
                               {"honor.foe.", false},
                               {"guild_war.fame.who.", false},
                               {"joinable.", true}};

using Records = std::map<std::string, Fields>;  // record prefix and key -> its fields

void noteRecord(std::string_view directive, Records& records, Cast& cast) {
    std::istringstream words{std::string(directive)};
    std::string hash, verb, name;
    words >> hash >> verb >> name;
    if (hash != "#!" || (verb != "start" && verb != "set")) return;
    if (name.starts_with("uid=")) words >> name;
    for (const auto& record : kRecords) {
        if (!name.starts_with(record.prefix)) continue;
        const size_t dot = name.find('.', std::strlen(record.prefix));
        if (dot == std::string::npos) return;
        std::string value;
        std::getline(words >> std::ws, value);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        Fields& fields = records[name.substr(0, dot)];
        const std::string key = name.substr(std::strlen(record.prefix), dot - std::strlen(record.prefix));
        const std::string field = name.substr(dot + 1);
        if (std::string_view(record.prefix) == "card." && field == "name") cast.carded.insert(key);
        if (std::string_view(record.prefix) == "card." && field == "power")
            note(cast.values, key, shownValue(value), "the card of uid " + key);
        if (std::string_view(record.prefix) == "guild_war.fame.who." && field == "uid") cast.famed.insert(value);
        if (record.guild) {
            fields["guild_id"] = key;
            if (field == "name") fields["guild_name"] = shownValue(value);
            if (field == "logo") fields["guild_logo"] = shownValue(value);
            if (field == "members") fields["cur_player_num"] = shownValue(value);
            if (field == "power") fields["fight_value_sum"] = shownValue(value);
            if (field == "limit") fields["fight_value_limit"] = shownValue(value);
            if (field == "announcement") fields["announcement"] = shownValue(value);
        } else {
            if (!fields.contains("uid")) fields["uid"] = key;
            if (field == "uid" || field == "name" || field == "level" || field == "face")
                fields[field] = shownValue(value);
            if (field == "guild") fields["guild_name"] = shownValue(value);
        }
        return;
    }
}

void collectRecords(Records& records, const std::string& where, Cast& cast) {
    for (const auto& [key, fields] : records) collect(fields, where, cast);
    records.clear();
}

// A text that is a JSON object, its quotes escaped (a hall of fame's card: `{\"uid\":\"335\",\"name\":\"Jory\"}`),
// read as the message it stands for.
void collectJson(const std::string& text, const std::string& where, Cast& cast) {
    std::string json;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\\' || i + 1 >= text.size() || text[i + 1] != '"') json += text[i];
    Fields fields;
    size_t at = 0;
    while ((at = json.find('"', at)) != std::string::npos) {
        const size_t keyEnd = json.find('"', at + 1);
        if (keyEnd == std::string::npos || keyEnd + 1 >= json.size() || json[keyEnd + 1] != ':') break;
        const std::string key = json.substr(at + 1, keyEnd - at - 1);
        size_t begin = keyEnd + 2, end;
        if (begin < json.size() && json[begin] == '"') {
            end = json.find('"', ++begin);
            at = end + 1;
        } else {
            end = json.find_first_of(",}", begin);
            at = end;
        }
        if (end == std::string::npos) break;
        fields[key] = shownValue(json.substr(begin, end - begin));
    }
    if (!firstValue(fields, {"uid"}).empty()) cast.famed.insert(fields.at("uid"));
    collect(fields, where, cast);
}

// Reads the messages of a reply file or a shared rule file as written, the packed ones (a stored fight) and
// the shared blocks included: each "{ }" is a message, and each directive line ends the message it follows.
void collectFile(const std::string& text, const std::string& file, Cast& cast) {
    std::vector<Fields> open(1);
    std::vector<int> opened{1};
    std::vector<std::string> blocks{""};  // the name of each open message, "" for one written without a name
    std::string named;                    // the name just read before a "{"
    int line = 1;
    size_t at = 0;
    Records records;
    size_t recordsFrom = 1;
    auto where = [&] { return file + ":" + std::to_string(opened.back()); };
    auto word = [&] {
        size_t begin = at;
        while (at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_')) ++at;
        return text.substr(begin, at - begin);
    };
    while (at < text.size()) {
        const char c = text[at];
        if (c == '\n') {
            ++line;
            ++at;
        } else if (c == '#') {
            if (open.size() == 1) {
                collect(open.back(), where(), cast);
                open.back().clear();
                opened.back() = line + 1;
            }
            size_t end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            const std::string_view directive = std::string_view(text).substr(at, end - at);
            // A rule's records are its own: the next rule may set the same names for another season.
            if (directive.starts_with("#! reply")) {
                collectRecords(records, file + ":" + std::to_string(recordsFrom), cast);
                const size_t joined = directive.find("${guild.joined}=");
                cast.rule_guild =
                    joined == std::string_view::npos
                        ? std::string()
                        : std::string(directive.substr(joined + 16, directive.find(' ', joined) - joined - 16));
            }
            if (records.empty()) recordsFrom = line;
            noteRecord(directive, records, cast);
            // A kept text that is itself a message (a fight report kept to be listed later), its texts in single
            // quotes.
            const size_t kept = directive.find(" \"");
            if (directive.starts_with("#! set ") && kept != std::string_view::npos &&
                directive.find(": '") != std::string_view::npos) {
                std::string inner(directive.substr(kept + 2));
                if (!inner.empty() && inner.back() == '"') inner.pop_back();
                std::replace(inner.begin(), inner.end(), '\'', '"');
                collectFile(inner, file + ":" + std::to_string(line) + ", kept text", cast);
            }
            at = end;
        } else if (c == '{') {
            open.emplace_back();
            opened.push_back(line);
            blocks.push_back(std::exchange(named, {}));
            ++at;
        } else if (c == '}') {
            // A player written inside a guild's side (its id before him, and no player of its own) is one it fields.
            if (open.size() > 2) {
                const Fields& player = open.back();
                const Fields& side = open[open.size() - 2];
                std::string guild = firstValue(side, {"gid", "guild_id"});
                const std::string uid = firstValue(player, {"uid", "user_id"});
                if (guild.starts_with("g-")) guild.erase(0, 2);
                if (!guild.empty() && !uid.empty() && firstValue(side, {"uid", "user_id"}).empty())
                    cast.fielded[guild].emplace(uid, where());
            }
            // A speaker in the guild channel the player's first login gives.
            if (blocks.back() == "user_info" && std::ranges::find(blocks, "guild_chat_info") != blocks.end() &&
                !firstValue(open.back(), {"uid"}).empty())
                cast.guildChat.emplace(open.back().at("uid"), where());
            if (open.size() > 1) {
                collect(open.back(), where(), cast);
                open.pop_back();
                opened.pop_back();
                blocks.pop_back();
            }
            ++at;
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            std::string name = word();
            while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
            if (at >= text.size() || text[at] != ':') {
                named = name;
                continue;
            }
            named.clear();
            ++at;
            while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
            std::string value;
            if (at < text.size() && text[at] == '"') {
                size_t close = at + 1;
                while ((close = text.find_first_of("\"\\", close)) != std::string::npos && text[close] == '\\')
                    close += 2;
                if (close == std::string::npos) close = text.size();
                value = text.substr(at + 1, close - at - 1);
                at = close + 1;
                if (value.starts_with("{\\\"")) collectJson(value, where(), cast);
            } else {
                // A token's own braces and brackets ("${card.113.level}", "$(a + b)") are part of the value.
                const size_t begin = at;
                int depth = 0;
                while (at < text.size() &&
                       (depth > 0 || (!std::isspace(static_cast<unsigned char>(text[at])) && text[at] != '}'))) {
                    if (text[at] == '{' || text[at] == '(') ++depth;
                    if (text[at] == '}' || text[at] == ')') --depth;
                    ++at;
                }
                value = text.substr(begin, at - begin);
            }
            open.back()[name] = shownValue(value);
        } else {
            ++at;
        }
    }
    collect(open.front(), where(), cast);
    collectRecords(records, file + ":" + std::to_string(recordsFrom), cast);
    cast.rule_guild.clear();
}

// Every reply file and shared rule file of the sample world, read for its players and guilds.
Cast sampleCast() {
    const fs::path root = corvala_source_path("content/standin/replies");
    Cast cast;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (extension != ".txtpb" && extension != ".rules") continue;
        collectFile(readFile(entry.path()), fs::relative(entry.path(), root).generic_string(), cast);
    }
    return cast;
}

void expectOneNameEach(const Names& names, const char* what) {
    for (const auto& [id, seen] : names) {
        if (seen.size() < 2) continue;
        std::string list;
        for (const auto& [name, where] : seen) list += "\n  \"" + name + "\" in " + where;
        ADD_FAILURE() << what << " " << id << " is written " << seen.size() << " ways:" << list;
    }
}

// The same name given to two ids: two players (or guilds) the screens could not tell apart, or one with two ids.
// A name in `common` may be shared, for the reason given beside it.
void expectOneIdEach(const Names& names, const char* what, const std::map<std::string, std::string>& common = {}) {
    std::map<std::string, std::map<std::string, std::string>> ids;  // name -> id -> where
    for (const auto& [id, seen] : names)
        for (const auto& [name, where] : seen) ids[name].emplace(id, where);
    for (const auto& [name, seen] : ids) {
        if (seen.size() < 2 || common.contains(name)) continue;
        std::string list;
        for (const auto& [id, where] : seen) list += "\n  " + id + " in " + where;
        ADD_FAILURE() << what << " \"" << name << "\" has " << seen.size() << " ids:" << list;
    }
}

// Each guild led by one player in every reply that shows its leader. A leader shown without his guild is taken to
// lead the guild the other replies show him in.
void expectOneLeaderEach(const Cast& cast) {
    std::map<std::string, std::string> idOf;  // guild name -> id
    for (const auto& [id, seen] : cast.guilds)
        for (const auto& [name, where] : seen) idOf[name] = id;
    std::map<std::string, std::map<std::string, std::string>> leaders;  // guild id -> uid -> where
    for (const auto& leader : cast.leaders) {
        std::string guild = leader.guild_id;
        std::string name = leader.guild_name;
        if (name.empty() && cast.member.contains(leader.uid)) name = cast.member.at(leader.uid).begin()->first;
        if (guild.empty() && idOf.contains(name)) guild = idOf.at(name);
        if (!guild.empty() && !leader.uid.empty()) leaders[guild].emplace(leader.uid, leader.where);
    }
    // The leaders are read at all: the sample player's of Dawnguard, and those of the guilds a new account joins.
    for (const char* guild : {"1001", "1003", "1004"}) EXPECT_TRUE(leaders.contains(guild)) << "guild " << guild;
    for (const auto& [guild, seen] : leaders) {
        if (seen.size() < 2) continue;
        std::string list;
        for (const auto& [uid, where] : seen) list += "\n  " + uid + " in " + where;
        ADD_FAILURE() << "guild " << guild << " has " << seen.size() << " leaders:" << list;
    }
}

// The members each guild's member list gives, by the guild's name.
std::map<std::string, std::set<std::string>> listedMembers(const Cast& cast) {
    std::map<std::string, std::string> nameOf;  // guild id -> name
    for (const auto& [id, seen] : cast.guilds)
        if (!seen.empty()) nameOf[id] = seen.begin()->first;
    std::map<std::string, std::set<std::string>> members;  // guild name -> uids
    for (const auto& [guild, uids] : cast.listed) {
        std::string name = nameOf.contains(guild) ? nameOf.at(guild) : "";
        // The sample player's own list: the guild most of its members are shown in.
        std::map<std::string, int> shown;
        for (const auto& uid : uids)
            if (guild.empty() && cast.member.contains(uid)) ++shown[cast.member.at(uid).begin()->first];
        for (const auto& [guildName, count] : shown)
            if (name.empty() || count > (shown.contains(name) ? shown.at(name) : 0)) name = guildName;
        if (!name.empty()) members[name].insert(uids.begin(), uids.end());
    }
    return members;
}

// A player shown in one of the `guilds`, whose member lists the world gives, is one of its members.
void expectMembersListed(const Cast& cast, const std::set<std::string>& guilds) {
    const auto members = listedMembers(cast);
    ASSERT_TRUE(members.contains("Dawnguard"));
    ASSERT_TRUE(members.at("Dawnguard").contains("111"));
    for (const auto& [uid, seen] : cast.member)
        for (const auto& [guild, where] : seen)
            if (guilds.contains(guild) && members.contains(guild) && !members.at(guild).contains(uid))
                ADD_FAILURE() << "uid " << uid << " is shown in " << guild << " in " << where
                              << ", whose member list does not hold him";
}

// A guild is its members: those its member list gives, and where it has none, those shown in it (their cards, their
// rows) and those it fields in a match or a contest. Everyone it fields is one of them; and a guild whose card or
// row a player can open, which counts its members, counts as many as they are and holds their fight values added
// up (a member's as his list or card gives it) as its power. The player's own guild is left out of the figures: its
// power and count follow its members' lineups and removals, written as such in every reply.
void expectGuildsAreTheirMembers(const Cast& cast, const std::string& own) {
    const auto listed = listedMembers(cast);
    for (const auto& [guild, fighters] : cast.fielded) {
        if (!cast.guilds.contains(guild)) continue;
        const std::string name = cast.guilds.at(guild).begin()->first;
        const bool hasList = listed.contains(name);
        std::set<std::string> members = hasList ? listed.at(name) : std::set<std::string>{};
        for (const auto& [uid, where] : fighters)
            if (hasList && !members.contains(uid))
                ADD_FAILURE() << name << " fields uid " << uid << " in " << where << ", who is not on its member list";
        if (!hasList) {
            for (const auto& [uid, seen] : cast.member)
                if (seen.contains(name)) members.insert(uid);
            for (const auto& [uid, where] : fighters) members.insert(uid);
        }
        if (guild == own || !cast.counts.contains(guild)) continue;
        ASSERT_TRUE(cast.powers.contains(guild)) << name;
        if (cast.powers.at(guild).size() != 1) continue;  // failed above
        long total = 0;
        std::string list;
        for (const auto& uid : members) {
            const bool valued = cast.values.contains(uid) && cast.values.at(uid).size() == 1;
            if (valued) total += std::stol(cast.values.at(uid).begin()->first);
            list += "\n  " + uid + ": " + (valued ? cast.values.at(uid).begin()->first : std::string("no fight value"));
        }
        const auto& [power, where] = *cast.powers.at(guild).begin();
        EXPECT_EQ(std::to_string(total), power)
            << name << "'s power in " << where << " is not its members' total:" << list;
        if (cast.counts.contains(guild) && cast.counts.at(guild).size() == 1)
            EXPECT_EQ(std::to_string(members.size()), cast.counts.at(guild).begin()->first)
                << name << "'s member count in " << cast.counts.at(guild).begin()->second
                << " is not its members':" << list;
    }
}

// The sample world read once for all the cases below.
const Cast& theCast() {
    static const Cast cast = sampleCast();
    return cast;
}

TEST(SampleCast, EachPlayerHasOneNameAndEachGuildOneNameAndId) {
    const Cast& cast = theCast();
    // The cast is read at all: the sample player and his guild's vice leader, his guild and the guild that both
    // the country war and the guild list show.
    ASSERT_TRUE(cast.players.contains("7"));
    ASSERT_TRUE(cast.players.contains("112"));
    ASSERT_TRUE(cast.guilds.contains("1001"));
    ASSERT_TRUE(cast.guilds.contains("1004"));
    expectOneNameEach(cast.players, "uid");
    expectOneNameEach(cast.guilds, "guild");
    expectOneNameEach(cast.flags, "the flag of guild");
    expectOneNameEach(cast.levels, "the level of uid");
    expectOneNameEach(cast.faces, "the face of uid");
    expectOneNameEach(cast.member, "the guild of uid");
    expectOneIdEach(cast.guilds, "guild");
    // A player seen on two screens under one name is one player, at one level, face and guild; so is each of the
    // arena's guards.
    expectOneIdEach(cast.players, "player");
}

TEST(SampleCast, EachGuildHasOneSizeLeaderAndMembership) {
    const Cast& cast = theCast();
    expectOneNameEach(cast.sizes, "guild");
    expectOneNameEach(cast.terms, "guild");
    expectOneLeaderEach(cast);
    expectMembersListed(cast, {"Dawnguard", "Moonwell", "Red Banner"});
}

TEST(SampleCast, TheGuildChannelSpeaksWithTheGuildsMembers) {
    const Cast& cast = theCast();
    ASSERT_FALSE(cast.guildChat.empty());
    const auto members = listedMembers(cast);
    ASSERT_TRUE(members.contains("Dawnguard"));
    for (const auto& [uid, where] : cast.guildChat)
        if (uid != "7")
            EXPECT_TRUE(members.at("Dawnguard").contains(uid))
                << "uid " << uid << " speaks in Dawnguard's channel in " << where << " and is not one of its members";
}

TEST(SampleCast, EachGuildFieldsItsMembersAndHoldsTheirPower) {
    const Cast& cast = theCast();
    // The figures are read at all: the guilds the guild war's bracket and the guild ranking both show.
    for (const char* guild : {"1002", "1003", "1004", "1005"}) {
        EXPECT_TRUE(cast.powers.contains(guild)) << "guild " << guild;
        EXPECT_TRUE(cast.fielded.contains(guild)) << "guild " << guild;
    }
    expectOneNameEach(cast.powers, "the power of guild");
    expectOneNameEach(cast.counts, "the member count of guild");
    expectOneNameEach(cast.values, "the fight value of uid");
    expectGuildsAreTheirMembers(cast, "1001");
}

TEST(SampleCast, EveryoneAHallOfFameNamesHasACard) {
    const Cast& cast = theCast();
    ASSERT_FALSE(cast.famed.empty());
    for (const auto& uid : cast.famed)
        if (uid != "7" && !uid.empty() && uid.find('$') == std::string::npos)
            EXPECT_TRUE(cast.carded.contains(uid)) << "uid " << uid << " is named in a hall of fame and has no card";
}

// A player other than the accounts wears a player's face, round, in every list that shows him: a hero's picture is
// a tile, which the accounts' own avatars are when their players choose a hero's look.
TEST(SampleCast, EveryOtherPlayerWearsAPlayersFace) {
    const Cast& cast = theCast();
    // The faces are read at all, the hall of fame's among them: its season MVP of another guild.
    ASSERT_TRUE(cast.faces.contains("340"));
    for (const auto& [uid, faces] : cast.faces) {
        if (uid == "7" || uid == "8") continue;
        for (const auto& [face, where] : faces)
            EXPECT_FALSE(face.starts_with("hero_"))
                << "uid " << uid << " wears the hero's picture " << face << " in " << where;
    }
}

}  // namespace
}  // namespace standin
