// The sample world's fights: a monster strikes with a skill of its own, never with a hero's, and each fighter of a
// fight report acts with a skill its table gives it, so the battle log names the skills the fighter has.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Expression.h"
#include "ReplyBook.h"
#include "ReplyRule.h"

namespace standin {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> pieces;
    std::string piece;
    std::istringstream in(text);
    while (std::getline(in, piece, by)) pieces.push_back(piece);
    if (!text.empty() && text.back() == by) pieces.emplace_back();
    return pieces;
}

// The rows of a game table (plain cells, as the fight tables have them), each by its header's names.
std::vector<std::map<std::string, std::string>> readTable(const std::string& relative) {
    std::istringstream in(readFile(corvala_source_path(relative.c_str())));
    std::string line;
    std::getline(in, line);
    const auto header = split(line, ',');
    std::vector<std::map<std::string, std::string>> rows;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const auto cells = split(line, ',');
        auto& row = rows.emplace_back();
        for (size_t i = 0; i < header.size() && i < cells.size(); ++i) row[header[i]] = cells[i];
    }
    return rows;
}

std::set<int> skillList(const std::string& cell) {
    std::set<int> ids;
    for (const auto& piece : split(cell, '|'))
        if (!piece.empty()) ids.insert(std::stoi(piece));
    return ids;
}

// Each NPC table, by the roles whose fighters it describes, and the column that keys it.
struct NpcTable {
    std::vector<int> roles;
    std::string path;
    std::string key;
};

const std::vector<NpcTable>& npcTables() {
    static const std::vector<NpcTable> tables = {
        {{1, 2}, "src/Game/Battle/content/tables/cfg/cfg_npc.csv", "npc_id"},
        {{3}, "src/Game/Tower/content/tables/cfg/sky_tower/cfg_sky_tower_npc.csv", "npc_id"},
        {{4}, "src/Game/Tower/content/tables/cfg/trial/cfg_trial_npc.csv", "npc_id"},
        {{5, 6}, "src/Game/WorldBoss/content/tables/cfg/daily_dungeon/cfg_daily_dungeon_stage_npc.csv", "npc_id"},
        {{7}, "src/Game/WorldBoss/content/tables/cfg/world_boss/cfg_world_boss_npc.csv", "npc_id"},
        {{8}, "src/Game/Guild/content/tables/cfg/guild_dungeon/cfg_guild_dungeon_npc.csv", "npc_id"},
        {{9}, "src/Game/CountryWar/content/tables/cfg/country_war/cfg_country_war_npc.csv", "npc_id"},
        {{10}, "src/Game/HeroPractice/content/tables/cfg/hero_practice/cfg_hero_practice_boss_npc.csv", "npc_id"},
        {{12}, "src/Game/HeroPractice/content/tables/cfg/hero_practice/cfg_play_hero_legend_boss.csv", "id"},
        {{13}, "src/Game/Tower/content/tables/cfg/profession_tower/cfg_soldier_tower_npc.csv", "npc_id"},
        {{14}, "src/Game/Tower/content/tables/cfg/profession_tower/cfg_archer_tower_npc.csv", "npc_id"},
        {{15}, "src/Game/Tower/content/tables/cfg/profession_tower/cfg_wizard_tower_npc.csv", "npc_id"},
    };
    return tables;
}

// The skills each fighter has: a hero's by its id, an NPC's by its role and id (its list and its normal attack).
struct Skills {
    std::map<int, std::set<int>> heroes;
    std::map<std::pair<int, int>, std::set<int>> npcs;
    std::set<int> npcSkills;  // every skill some NPC table gives
    std::set<int> heroSkills;
    std::map<int, std::string> where;  // NPC skill -> the first table and row that gives it
    std::set<int> rows;                // every skill with a row in the skill table
};

const Skills& skills() {
    static const Skills all = [] {
        Skills s;
        for (const auto& row : readTable("src/Game/Hero/content/tables/cfg/hero/cfg_hero.csv")) {
            auto ids = skillList(row.at("skill_ids"));
            s.heroes[std::stoi(row.at("cid"))] = ids;
            s.heroSkills.insert(ids.begin(), ids.end());
        }
        for (const auto& table : npcTables()) {
            for (const auto& row : readTable(table.path)) {
                auto ids = skillList(row.at("skill_id_list"));
                if (auto normal = row.find("skill_id_normal_attack"); normal != row.end() && !normal->second.empty())
                    ids.insert(std::stoi(normal->second));
                const int id = std::stoi(row.at(table.key));
                for (int role : table.roles) s.npcs[{role, id}] = ids;
                for (int skill : ids) {
                    s.npcSkills.insert(skill);
                    s.where.emplace(skill, table.path + " row " + row.at(table.key));
                }
            }
        }
        for (const auto& row : readTable("src/Game/Hero/content/tables/cfg/skill/cfg_skill.csv"))
            s.rows.insert(std::stoi(row.at("sid")));
        return s;
    }();
    return all;
}

TEST(SampleFights, MonstersHaveSkillsOfTheirOwnEachWithItsRowNameAndPicture) {
    const auto& s = skills();
    ASSERT_FALSE(s.npcSkills.empty());
    std::set<int> rows;
    std::map<int, std::string> icons;
    std::set<int> effects;
    for (const auto& row : readTable("src/Game/Hero/content/tables/cfg/skill/cfg_skill.csv")) {
        rows.insert(std::stoi(row.at("sid")));
        icons[std::stoi(row.at("sid"))] = row.at("icon");
        if (row.at("eid") != "0") effects.insert(std::stoi(row.at("eid")));
    }
    std::set<int> effectRows;
    for (const auto& row : readTable("src/Game/Battle/content/tables/cfg/skill/cfg_skill_effect.csv"))
        effectRows.insert(std::stoi(row.at("eid")));
    const std::string texts = readFile(corvala_source_path("src/Game/Hero/content/texts.en.csv"));
    const std::string pictures = readFile(corvala_source_path("src/Game/Hero/content/pictures.txt"));
    for (int skill : s.npcSkills) {
        const std::string where = s.where.at(skill);
        EXPECT_FALSE(s.heroSkills.contains(skill)) << "skill " << skill << " of " << where << " is a hero's";
        ASSERT_TRUE(rows.contains(skill)) << "skill " << skill << " of " << where << " has no skill row";
        EXPECT_NE(texts.find("\nSKILL_NAME_" + std::to_string(skill) + ","), std::string::npos)
            << "skill " << skill << " has no name";
        EXPECT_NE(pictures.find("/Icon/Skill/" + icons[skill] + " "), std::string::npos)
            << "skill " << skill << " has no picture " << icons[skill];
    }
    for (int effect : effects) EXPECT_TRUE(effectRows.contains(effect)) << "no effect row " << effect;
}

// The glyph each line of a picture list draws, empty for a line that draws none.
std::string glyphOf(const std::string& line) {
    const auto glyph = line.find(" glyph ");
    return line.empty() || line[0] == '#' || glyph == std::string::npos
               ? std::string{}
               : line.substr(glyph + 7, line.find(' ', glyph + 7) - glyph - 7);
}

// The glyph of each line of every feature's picture list LIST (pictures.txt, heroes.txt), by the line's first word:
// a picture's path, or the name of a hero's look, whose face and figure the packer draws from it.
std::map<std::string, std::string> listedGlyphs(const char* list) {
    std::map<std::string, std::string> glyphs;
    for (const auto& feature : fs::directory_iterator(corvala_source_path("src/Game"))) {
        std::istringstream in(readFile(feature.path() / "content" / list));
        for (std::string line; std::getline(in, line);)
            if (!glyphOf(line).empty()) glyphs[line.substr(0, line.find(' '))] = glyphOf(line);
    }
    return glyphs;
}

std::map<std::string, std::string> heroLooks() { return listedGlyphs("heroes.txt"); }

// The glyph each picture of the game's content is drawn with, by its path, a hero's face and figure among them.
std::map<std::string, std::string> pictureGlyphs() {
    std::map<std::string, std::string> glyphs = listedGlyphs("pictures.txt");
    for (const auto& [name, glyph] : heroLooks()) {
        glyphs["Assets/Textures/UIResources/Common/~pictures/Icon/Face/" + name + ".png"] = glyph;
        glyphs["Assets/GameRes/Figures/" + name + ".png"] = glyph;
    }
    return glyphs;
}

// The English texts of every feature, by key.
std::map<std::string, std::string> englishTexts() {
    std::map<std::string, std::string> texts;
    for (const auto& feature : fs::directory_iterator(corvala_source_path("src/Game"))) {
        std::istringstream in(readFile(feature.path() / "content" / "texts.en.csv"));
        for (std::string line; std::getline(in, line);)
            if (const auto comma = line.find(','); comma != std::string::npos)
                texts[line.substr(0, comma)] = line.substr(comma + 1);
    }
    return texts;
}

// Whether a figure drawn from a picture can stand in a fight: its rig beside the picture and the templates that name
// it for both qualities of figure, in some feature's assets.
bool figureMoves(const std::string& figure) {
    bool rig = false, high = false, low = false;
    for (const auto& feature : fs::directory_iterator(corvala_source_path("src/Game"))) {
        const fs::path assets = feature.path() / "content/assets/GameRes";
        rig = rig || fs::exists(assets / "Figures" / (figure + ".json"));
        high = high || fs::exists(assets / "SpineObjectTemplates@/High" / ("Spine_" + figure + ".objecttemplate"));
        low = low || fs::exists(assets / "SpineObjectTemplates@/Low" / ("Spine_" + figure + ".objecttemplate"));
    }
    return rig && high && low;
}

// An enemy's face, which previews, cards and rankings show, is of the creature its figure is, which the fight shows
// (a figure drawn from a picture with its rig and templates; a hero's look makes its own), and a monster's figure is
// of the creature its name names (monster_tide_beast for the Tide Beast): a boss of its own never wears another
// creature's looks.
TEST(SampleFights, EnemiesFacesAndFiguresShowTheCreatureTheirNamesName) {
    constexpr const char* kFaces = "Assets/Textures/UIResources/Common/~pictures/Icon/Face/";
    const auto glyphs = pictureGlyphs();
    const auto looks = heroLooks();
    const auto texts = englishTexts();
    int checked = 0;
    for (const auto& table : npcTables()) {
        for (const auto& row : readTable(table.path)) {
            const std::string where = table.path + " row " + row.at(table.key);
            const auto face = glyphs.find(std::string(kFaces) + row.at("avatar_path"));
            const auto figure = glyphs.find("Assets/GameRes/Figures/" + row.at("spine_name") + ".png");
            ASSERT_NE(face, glyphs.end()) << where << ": no face";
            ASSERT_NE(figure, glyphs.end()) << where << ": no figure";
            EXPECT_EQ(face->second, figure->second)
                << where << ": face " << row.at("avatar_path") << ", figure " << row.at("spine_name");
            if (!looks.contains(row.at("spine_name")))
                EXPECT_TRUE(figureMoves(row.at("spine_name")))
                    << where << ": figure " << row.at("spine_name") << " has no rig or no template";
            const std::string key = row.contains("name") ? row.at("name") : row.at("boss_name");
            ASSERT_TRUE(texts.contains(key)) << where << ": no name " << key;
            if (row.at("spine_name").starts_with("monster_")) {
                std::string creature = row.at("spine_name").substr(8), name = texts.at(key);
                std::replace(creature.begin(), creature.end(), '_', ' ');
                std::transform(name.begin(), name.end(), name.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                EXPECT_NE(name.find(creature), std::string::npos)
                    << where << ": " << texts.at(key) << " stands as the " << creature;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

// A cell of a table of the replies, as a token names it once its row is known ("${world_bosses.4.skill}": the
// row of replies/world_bosses.csv whose first cell is 4, its column "skill"); nothing for any other token.
std::optional<int64_t> replyTableCell(std::string_view token) {
    if (!token.starts_with("${") || !token.ends_with("}") || token.substr(2).find_first_of("${}:") + 3 != token.size())
        return std::nullopt;
    const auto name = split(std::string(token.substr(2, token.size() - 3)), '.');
    if (name.size() != 3) return std::nullopt;
    // Each table read once: its numbers by "row.column".
    static std::map<std::string, std::map<std::string, int64_t>> tables;
    if (!tables.contains(name[0])) {
        auto& cellsOf = tables[name[0]];
        const fs::path file = corvala_source_path(("content/standin/replies/" + name[0] + ".csv").c_str());
        std::istringstream in(fs::exists(file) ? readFile(file) : std::string());
        std::vector<std::string> header;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == '#') continue;
            const auto cells = split(line, ',');
            if (header.empty()) {
                header = cells;
                continue;
            }
            for (size_t i = 0; i < header.size() && i < cells.size(); ++i)
                if (!cells[i].empty() && std::isdigit(static_cast<unsigned char>(cells[i][0])))
                    cellsOf[cells[0] + "." + header[i]] = std::stoll(cells[i]);
        }
    }
    const auto& cellsOf = tables.at(name[0]);
    const auto found = cellsOf.find(name[1] + "." + name[2]);
    if (found == cellsOf.end()) return std::nullopt;
    return found->second;
}

// A value of a fight report: a number, a cell of a table of the replies, or "$( ... )" worked out with every other
// token of the reply language at `value` (a form field, an account counter, a loop's item), so a fight that follows
// the player's choice is read at each.
std::optional<int64_t> valueAt(const std::string& text, int64_t value) {
    if (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0]))) return std::stoll(text);
    if (auto cell = replyTableCell(text)) return cell;
    if (!text.starts_with("$(") || !text.ends_with(")")) return value;
    auto token = [value](std::string_view inside, size_t at, size_t& end) {
        end = at + 1;
        if (end < inside.size() && (inside[end] == '{' || inside[end] == '(')) {
            int depth = 0;
            for (; end < inside.size(); ++end) {
                if (inside[end] == '{' || inside[end] == '(') ++depth;
                if ((inside[end] == '}' || inside[end] == ')') && --depth == 0) break;
            }
            ++end;
        } else {
            while (end < inside.size() && (std::isalnum(static_cast<unsigned char>(inside[end])) || inside[end] == '_'))
                ++end;
        }
        return replyTableCell(inside.substr(at, end - at)).value_or(value);
    };
    try {
        return evaluateExpression(std::string_view(text).substr(2, text.size() - 3), token, false);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The field `name: VALUE` of a one-line message text, its value whole ("$(...)" with its parentheses).
std::string field(const std::string& line, const std::string& name) {
    const auto at = line.find(name + ": ");
    if (at == std::string::npos) return {};
    size_t from = at + name.size() + 2, end = from;
    if (line.compare(from, 2, "$(") == 0) {
        int depth = 0;
        for (; end < line.size(); ++end) {
            if (line[end] == '(') ++depth;
            if (line[end] == ')' && --depth == 0) break;
        }
        ++end;
    } else {
        while (end < line.size() && line[end] != ' ') ++end;
    }
    return line.substr(from, end - from);
}

struct Fighter {
    std::string config, type, role;
};

// Every step of every fight report in the sample world's replies: the acting fighter's skill is one its table
// gives it (a hero's own skills; an NPC's list and normal attack), read at each value a templated report takes.
// Each reply file's message texts as the stand-in's reply engine reads them, its shared blocks inserted where
// "#! insert" names them: the replies' and their pushes' texts, each line with the number of the file's line its
// text starts on and its place there, by the file they are written in.
std::vector<std::pair<std::string, std::vector<std::pair<int, std::string>>>> replyTexts() {
    const fs::path root = corvala_source_path("content/standin/replies");
    ReplyBook book;
    book.loadFolder(root);
    const SharedBlocks blocks = book.sharedBlocks();
    std::vector<std::pair<std::string, std::vector<std::pair<int, std::string>>>> out;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".txtpb") continue;
        const std::string file = fs::relative(entry.path(), root).generic_string();
        auto& [name, lines] = out.emplace_back(file, std::vector<std::pair<int, std::string>>{});
        auto add = [&lines](const Payload& payload) {
            std::istringstream in(payload.text);
            int offset = 0;
            for (std::string line; std::getline(in, line); ++offset) lines.emplace_back(payload.line + offset, line);
            // A text ends its report: the next one's fighters are its own.
            lines.emplace_back(payload.line + offset, "#! end of text");
        };
        for (const auto& rule : parseRuleFile(readFile(entry.path()), file, &blocks).rules) {
            add(rule.payload);
            for (const auto& push : rule.pushes) add(push.payload);
        }
    }
    return out;
}

TEST(SampleFights, EachFighterActsWithItsOwnSkills) {
    const auto& s = skills();
    const std::regex fighter(R"(entity_(attack|defend) \{ entity_id: )");
    int checked = 0;
    for (const auto& [file, expanded] : replyTexts()) {
        std::map<std::string, Fighter> fighters;  // of the report being read, by entity id
        bool inSteps = false;
        for (const auto& [number, line] : expanded) {
            if (line == "#! end of text") fighters.clear(), inSteps = false;
            for (auto at = std::sregex_iterator(line.begin(), line.end(), fighter); at != std::sregex_iterator();
                 ++at) {
                if (inSteps) fighters.clear(), inSteps = false;
                const std::string rest = line.substr(at->position());
                const std::string id = field(rest, "entity_id");
                const Fighter one{field(rest, "config_id"), field(rest, "entity_type"), field(rest, "entity_role")};
                fighters[id] = one;
                // A side written once for each of its heroes has the id of each place too, so a step that
                // names a place by number finds it.
                if (id.starts_with("$("))
                    for (int64_t place = 1; place <= 6; ++place)
                        if (auto at = valueAt(id, place)) fighters.emplace(std::to_string(*at), one);
            }
            if (line.find("steps { entity_id_attack: ") == std::string::npos) continue;
            inSteps = true;
            if (fighters.empty()) continue;  // the sides come from a block inserted elsewhere
            if (std::regex_search(line, std::regex(R"(\$[A-Z])"))) continue;  // a block's, read where it is used
            // The acting fighter is found by its id as written, or, when the step works out which fighter acts
            // (a guard picked by the hero's place), by that id read at each value.
            const std::string actorText = field(line, "entity_id_attack");
            auto actorAt = [&](int64_t value) -> const Fighter* {
                if (auto found = fighters.find(actorText); found != fighters.end()) return &found->second;
                const auto id = valueAt(actorText, value);
                if (!id) return nullptr;
                const auto found = fighters.find(std::to_string(*id));
                return found == fighters.end() ? nullptr : &found->second;
            };
            const std::string skillText = field(line, "skill_id");
            bool any = false, npcActs = false, found = false;
            std::set<int> holiday;
            // A templated report is read at the small numbers (a stage, a layer, a difficulty) and at each id of
            // the table of its fighters' roles (a boss chosen by the form).
            std::set<int64_t> values = {1};
            bool templated = actorText.find('$') != std::string::npos || skillText.find('$') != std::string::npos;
            for (const auto& [id, one] : fighters)
                templated = templated || (one.config + one.role).find('$') != std::string::npos;
            if (templated) {
                for (int64_t value = 2; value <= 20; ++value) values.insert(value);
                for (const auto& [key, ids] : s.npcs)
                    for (const auto& [id, one] : fighters)
                        if (std::to_string(key.first) == one.role) values.insert(key.second);
            }
            for (int64_t value : values) {
                const Fighter* actor = actorAt(value);
                // A step whose skill is worked out from the acting hero's own is a hero's, whichever place the
                // value reads it at.
                if (!actor || (actor->type != "1" && skillText.find("${hero.") != std::string::npos)) continue;
                found = true;
                const bool hero = actor->type == "1";
                npcActs = npcActs || !hero;
                const auto config = valueAt(actor->config, value);
                const auto role = valueAt(actor->role, value);
                const auto skill = valueAt(skillText, value);
                if (!config || !role || !skill) continue;
                const std::set<int>* own = nullptr;
                if (hero) {
                    if (auto found = s.heroes.find(static_cast<int>(*config)); found != s.heroes.end())
                        own = &found->second;
                } else if (auto found = s.npcs.find({static_cast<int>(*role), static_cast<int>(*config)});
                           found != s.npcs.end()) {
                    own = &found->second;
                } else if (*role == 11) {
                    // The holiday bosses come from the holiday's config, which lists no skills: any skill of
                    // the skill table that is no hero's is theirs.
                    holiday.clear();
                    if (s.rows.contains(static_cast<int>(*skill)) && !s.heroSkills.contains(static_cast<int>(*skill)))
                        holiday.insert(static_cast<int>(*skill));
                    own = &holiday;
                }
                if (!own) continue;
                any = true;
                EXPECT_TRUE(own->contains(static_cast<int>(*skill)))
                    << file << ":" << number << ": " << (hero ? "hero " : "NPC ") << *config << " (role " << *role
                    << ") acts with skill " << *skill << ", not one of its own";
                if (!hero) EXPECT_FALSE(s.heroSkills.contains(static_cast<int>(*skill))) << file << ":" << number;
            }
            EXPECT_TRUE(found) << file << ":" << number << ": no fighter of the report acts";
            if (npcActs) EXPECT_TRUE(any) << file << ":" << number << ": an NPC of no table acts";
            checked += any;
        }
    }
    EXPECT_GT(checked, 50);
}

// Each campaign stage's boss is its own: the road's row names the NPC its fight sends, which the client's stage table
// names for the stage too, with a name, a face and a figure (its picture and its template) of its own.
TEST(SampleFights, EachCampaignStagesBossIsTheOneItsRoadRowNames) {
    std::map<std::string, std::map<std::string, std::string>> stages, npcs;
    for (const auto& row : readTable("src/Game/Campaign/content/tables/cfg/dungeon/cfg_dungeon.csv"))
        stages[row.at("dungeon_id")] = row;
    for (const auto& row : readTable("src/Game/Battle/content/tables/cfg/cfg_npc.csv")) npcs[row.at("npc_id")] = row;
    std::istringstream road(readFile(corvala_source_path("content/standin/replies/campaign_road.csv")));
    std::string line;
    while (std::getline(road, line) && line.starts_with("#")) {
    }
    const auto header = split(line, ',');
    const auto glyphs = pictureGlyphs();
    const std::string texts = readFile(corvala_source_path("src/Game/Battle/content/texts.en.csv"));
    std::set<std::string> names, faces, figures;
    int checked = 0;
    while (std::getline(road, line)) {
        if (line.empty()) continue;
        std::map<std::string, std::string> row;
        const auto cells = split(line, ',');
        for (size_t i = 0; i < header.size() && i < cells.size(); ++i) row[header[i]] = cells[i];
        SCOPED_TRACE("stage " + row["stage"]);
        ASSERT_TRUE(stages.contains(row["stage"])) << "a stage the client does not know";
        EXPECT_EQ(stages[row["stage"]].at("boss_monster_npc_id"), row["boss"]) << "the stage page's boss";
        ASSERT_TRUE(npcs.contains(row["boss"])) << "no NPC row " << row["boss"];
        const auto& npc = npcs[row["boss"]];
        const auto name = texts.find("\n" + npc.at("name") + ",");
        ASSERT_NE(name, std::string::npos) << "no name " << npc.at("name");
        EXPECT_TRUE(names.insert(texts.substr(name, texts.find('\n', name + 1) - name)).second) << "a name twice";
        EXPECT_TRUE(glyphs.contains("Assets/Textures/UIResources/Common/~pictures/Icon/Face/" + npc.at("avatar_path")))
            << "no face " << npc.at("avatar_path");
        EXPECT_TRUE(glyphs.contains("Assets/GameRes/Figures/" + npc.at("spine_name") + ".png"))
            << "no figure " << npc.at("spine_name");
        for (const char* quality : {"High", "Low"}) {
            bool animated = false;
            for (const auto& feature : fs::directory_iterator(corvala_source_path("src/Game")))
                animated = animated || fs::exists(feature.path() / "content/assets/GameRes/SpineObjectTemplates@" /
                                                  quality / ("Spine_" + npc.at("spine_name") + ".objecttemplate"));
            EXPECT_TRUE(animated) << "no " << quality << " figure template " << npc.at("spine_name");
        }
        faces.insert(npc.at("avatar_path"));
        figures.insert(npc.at("spine_name"));
        ++checked;
    }
    EXPECT_EQ(checked, static_cast<int>(stages.size())) << "a road row for each stage";
    EXPECT_GT(faces.size(), static_cast<size_t>(checked) / 2) << "the bosses drawn alike";
    EXPECT_GT(figures.size(), static_cast<size_t>(checked) / 2) << "the bosses drawn alike";
}

// A city battle's member shows his heroes by their battle entities: a hero's entity names its role (the main hero's
// or an assistant's), without which the battle draws it as no one in particular.
TEST(SampleFights, CityBattleHeroesNameTheirRole) {
    const std::regex entity(R"(battle_entity_list \{([^}]*)\})");
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(corvala_source_path("content/standin/replies"))) {
        if (entry.path().extension() != ".txtpb" && entry.path().extension() != ".rules") continue;
        const std::string text = readFile(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), entity); it != std::sregex_iterator(); ++it) {
            const std::string fields = (*it)[1];
            if (field(fields, "entity_type") != "1") continue;
            const std::string role = field(fields, "entity_role");
            EXPECT_TRUE(role == "1" || role == "2")
                << fs::relative(entry.path(), corvala_source_path("content/standin/replies")).generic_string()
                << ": hero " << field(fields, "config_id") << " of a city battle has role \"" << role << "\"";
            ++checked;
        }
    }
    EXPECT_GT(checked, 10);
}

}  // namespace
}  // namespace standin
