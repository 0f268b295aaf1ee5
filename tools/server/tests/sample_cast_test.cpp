// The sample world is one cast: every reply that shows a player or a guild names it as every other does (a player
// at his one level and face, a guild with its one flag); no two guilds share a name, and no other player has the name
// of a member of the sample player's guild.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace standin {
namespace {

namespace fs = std::filesystem;

// id -> name -> the first reply that gave that name
using Names = std::map<std::string, std::map<std::string, std::string>>;

struct Cast {
    Names players;
    Names guilds;
    Names flags;   // guild id -> its flag (logo)
    Names levels;  // uid -> level
    Names faces;   // uid -> face
};

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fields written at one level of one message: `name: value`, a quoted value without its quotes.
using Fields = std::map<std::string, std::string>;

// A value as the screens would show it: an account text's default ("${profile.name:-Sample Player}"), nothing
// for another token, a zero id or an empty text.
std::string shownValue(std::string value) {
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
        } else if (name.ends_with("_guild_id") || name.ends_with("_gid")) {
            const std::string prefix = name.substr(0, name.rfind(name.ends_with("_gid") ? "gid" : "guild_id"));
            note(cast.guilds, id, firstValue(fields, {prefix + "guild_name"}), where);
            note(cast.flags, id, firstValue(fields, {prefix + "guild_logo"}), where);
        }
    }
}

// Reads the messages of a reply file or a shared rule file as written, the packed ones (a stored fight) and
// the shared blocks included: each "{ }" is a message, and each directive line ends the message it follows.
void collectFile(const std::string& text, const std::string& file, Cast& cast) {
    std::vector<Fields> open(1);
    std::vector<int> opened{1};
    int line = 1;
    size_t at = 0;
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
            at = text.find('\n', at);
            if (at == std::string::npos) at = text.size();
        } else if (c == '{') {
            open.emplace_back();
            opened.push_back(line);
            ++at;
        } else if (c == '}') {
            if (open.size() > 1) {
                collect(open.back(), where(), cast);
                open.pop_back();
                opened.pop_back();
            }
            ++at;
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            std::string name = word();
            while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
            if (at >= text.size() || text[at] != ':') continue;
            ++at;
            while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
            std::string value;
            if (at < text.size() && text[at] == '"') {
                const size_t close = text.find('"', at + 1);
                value = text.substr(at + 1, close - at - 1);
                at = close + 1;
            } else {
                const size_t begin = at;
                while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at])) && text[at] != '}') ++at;
                value = text.substr(begin, at - begin);
            }
            open.back()[name] = shownValue(value);
        } else {
            ++at;
        }
    }
    collect(open.front(), where(), cast);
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
// With `only`, the names of those ids alone.
void expectOneIdEach(const Names& names, const char* what, const std::vector<std::string>& only = {}) {
    std::map<std::string, std::map<std::string, std::string>> ids;  // name -> id -> where
    for (const auto& [id, seen] : names)
        for (const auto& [name, where] : seen) ids[name].emplace(id, where);
    for (const auto& [name, seen] : ids) {
        if (seen.size() < 2) continue;
        if (!only.empty() && std::none_of(only.begin(), only.end(), [&](const std::string& id) {
                return names.contains(id) && names.at(id).contains(name);
            }))
            continue;
        std::string list;
        for (const auto& [id, where] : seen) list += "\n  " + id + " in " + where;
        ADD_FAILURE() << what << " \"" << name << "\" has " << seen.size() << " ids:" << list;
    }
}

TEST(SampleCast, EachPlayerHasOneNameAndEachGuildOneNameAndId) {
    const Cast cast = sampleCast();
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
    expectOneIdEach(cast.guilds, "guild");
    // The sample player's guild, whose members most screens show: each of them is the one player of that name.
    expectOneIdEach(cast.players, "Dawnguard's member", {"7", "111", "112", "113", "114", "115"});
}

}  // namespace
}  // namespace standin
