// Every figure the sample content names is there: each spine name in a column of a sample table, and each spine
// name a sample reply carries (a summon place's hero, an event's featured hero), loads as a figure template from
// the packed content, so no screen falls back to the stand-in figure or shows an empty stage. A reply record that
// features a hero shows one of that hero's own figures, not another's.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/CSVService.h"
#include "framework/assets/SpineManager.h"
#include "framework/assets/tests/SampleTables.h"
#include "framework/assets/tests/TestContent.h"
#include "framework/ui/tests/ShotKit.h"

namespace {

namespace fs = std::filesystem;

// A column that names figures: "spine", "spine_name" or a name ending in "_spine" (a story speaker's). Columns
// such as "spine_index" or "spine_reverse" hold numbers and flags about the figure.
bool namesFigures(const std::string& column) {
    static const std::regex figure(R"((^|_)spine(_name)?$)");
    return std::regex_search(column, figure);
}

// A value the game fills in when it shows the row ("{user_main_hero}", the player's main hero), or none.
bool namesNoFigure(const std::string& value) { return value.empty() || value.front() == '{'; }

// Reply files of the sample world and of the features' own reply sets.
std::vector<fs::path> sampleReplies() {
    std::vector<fs::path> out;
    for (const fs::path& top : {shotkit::inSource("content/standin"), shotkit::inSource("src")})
        for (const auto& entry : fs::recursive_directory_iterator(top))
            if (entry.path().extension() == ".txtpb" &&
                entry.path().generic_string().find("/replies/") != std::string::npos)
                out.push_back(entry.path());
    return out;
}

class SampleFigures : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path pack = shotkit::packer();
        if (pack.empty()) GTEST_SKIP() << "the content packer is not built";
        ASSERT_TRUE(shotkit::packAndMount(pack, folder.path)) << "the sample content did not pack";
    }
    // Where each spine name is used, by name.
    void use(const std::string& name, const std::string& where) {
        if (!namesNoFigure(name)) uses[name].insert(where);
    }
    static bool hasFigure(const std::string& name) {
        const std::string path =
            std::string(Tavrel::SpineManager::kHighFolder) + Tavrel::SpineManager::figureFile(name);
        return Tavrel::AssetsLoadManager::Instance().LoadSync<engine::TemplateAsset>(path) != nullptr;
    }

    testcontent::ProcessFolder folder{fs::temp_directory_path() / ("corvala_figures_" + std::to_string(::getpid()))};
    std::map<std::string, std::set<std::string>> uses;
};

TEST_F(SampleFigures, EverySpineNameOfTheSampleTablesAndRepliesHasAFigure) {
    int columns = 0;
    for (const std::string& path : sampletables::shipped(CORVALA_SOURCE_DIR)) {
        const Tavrel::DataTable table = Tavrel::CSVService::getInstance().fetchRows(path, "");
        ASSERT_GT(table.fields().size(), 0u) << path << " did not load from the packed content";
        for (std::size_t c = 0; c < table.fields().size(); ++c) {
            if (!namesFigures(table.fields()[c])) continue;
            ++columns;
            for (const Tavrel::DataRow& row : table.rows())
                use(row.getString(static_cast<int>(c)), path + " " + table.fields()[c]);
        }
    }
    EXPECT_GE(columns, 10) << "the figure columns of the hero, skin, monster and tower tables were not found";

    static const std::regex field(R"re(\b(\w*spine\w*)\s*:\s*"([^"]*)")re");
    for (const fs::path& file : sampleReplies()) {
        const std::string text = shotkit::readText(file);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), field); it != std::sregex_iterator(); ++it)
            use((*it)[2].str(), fs::relative(file, shotkit::inSource("")).generic_string() + " " + (*it)[1].str());
    }
    ASSERT_TRUE(uses.contains("hero_1007")) << "the limited summon's hero was not among the names read";

    for (const auto& [name, where] : uses)
        EXPECT_TRUE(hasFigure(name)) << "no figure " << Tavrel::SpineManager::figureFile(name) << ", named by "
                                     << *where.begin() << (where.size() > 1 ? " and others" : "");
}

// The figures of each hero by config id: its own, its god-awakened one and its skins'.
std::map<std::string, std::set<std::string>> heroFigures() {
    std::map<std::string, std::set<std::string>> out;
    const std::pair<const char*, const char*> tables[] = {{"cfg/hero/cfg_hero", "cid"},
                                                          {"cfg/god_awake/cfg_god_hero", "cid"},
                                                          {"cfg/hero/cfg_hero_skin_unlock", "hero_cid"}};
    for (const auto& [path, hero] : tables) {
        // Held: a range over a member of the temporary would outlive the temporary.
        const auto table = Tavrel::CSVService::getInstance().fetchRows(path, "");
        for (const Tavrel::DataRow& row : table.rows()) out[row.getString(hero)].insert(row.getString("spine_name"));
    }
    return out;
}

TEST_F(SampleFigures, AFeaturedHeroOfASampleReplyStandsInAFigureOfItsOwn) {
    const auto figures = heroFigures();
    ASSERT_TRUE(figures.contains("1007"));
    // A record on one line that names a hero and a figure: a summon place, a hero offer, a practice season.
    static const std::regex hero(R"re(\bhero_c(?:id|fg_id):\s*(\d+))re");
    static const std::regex figure(R"re(\b\w*spine\w*:\s*"([^"]+)")re");
    int records = 0;
    for (const fs::path& file : sampleReplies()) {
        const std::string text = shotkit::readText(file);
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::smatch id, name;
            if (!std::regex_search(line, id, hero) || !std::regex_search(line, name, figure)) continue;
            ++records;
            const auto own = figures.find(id[1].str());
            EXPECT_TRUE(own != figures.end() && own->second.contains(name[1].str()))
                << fs::relative(file, shotkit::inSource("")).generic_string() << ": hero " << id[1] << " is shown as "
                << name[1];
        }
    }
    EXPECT_GE(records, 5) << "the summon places and hero offers of the sample world were not read";
}

}  // namespace
