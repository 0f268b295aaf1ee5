// The asset check a game runs before release, over the sample content as the packer ships it: every row of every
// table the game reaches is read from the packed content by its own row class (the tables list themselves, see
// framework/assets/TableColumnCheck.h), and every screen template of the template list is built as the game
// builds it, with its pictures and nested layouts. Any error logged on the way fails the check, with what was
// being loaded. The packed red-dot tree holds every dot the game's code lights under something the player sees.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/LayoutTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "framework/assets/CSVService.h"
#include "framework/assets/FileLists.h"
#include "framework/assets/TableColumnCheck.h"
#include "framework/assets/tests/SampleTables.h"
#include "framework/assets/tests/TestContent.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotAgent.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/tests/ShotKit.h"

namespace {

namespace fs = std::filesystem;

constexpr int kScreenCacheSize = 8;

class AssetCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path pack = shotkit::packer();
        if (pack.empty()) GTEST_SKIP() << "the content packer is not built";
        shotkit::mountAndOpen(pack, folder.path, window);
        app::installLayoutTemplates();
        // As at login: every screen class takes its packed template from the template list.
        Tavrel::UIManager::instance().Initialize(kScreenCacheSize);
        subscription = engine::log::subscribe([this](engine::LogLevel level, std::string_view message, auto) {
            if (level == engine::LogLevel::Error) errors += "\n" + loading + ": " + std::string(message);
        });
    }
    void TearDown() override {
        if (subscription) engine::log::unsubscribe(subscription);
        if (window) engine::Window::close();
    }

    testcontent::ProcessFolder folder{fs::temp_directory_path() / ("corvala_assets_" + std::to_string(::getpid()))};
    engine::Window* window = nullptr;
    int subscription = 0;
    std::string loading;  // what is being loaded, for the errors it logs
    std::string errors;
};

TEST_F(AssetCheck, EveryTableAndScreenTemplateOfTheSampleContentLoadsWithoutAnError) {
    const std::set<std::string> shipped = sampletables::shipped(CORVALA_SOURCE_DIR);
    std::set<std::string> seen;
    int tables = 0;
    for (const auto& table : Tavrel::tableRowReaders()) {
        loading = table.path();
        // Only the tables the sample world ships are read here.
        if (!shipped.contains(loading) || !seen.insert(loading).second) continue;
        const Tavrel::DataTable rows = Tavrel::CSVService::getInstance().fetchRows(loading, "");
        for (const Tavrel::DataRow& row : rows.rows()) try {
                table.readRow(row);
            } catch (const std::exception& e) {
                errors += "\n" + loading + " row " + std::to_string(row.row_idx) + ": " + e.what();
            }
        ++tables;
    }
    EXPECT_GT(tables, 100) << "the tables did not list themselves";

    int templates = 0;
    Tavrel::UIObjectTemplateFileList::Instance().ForEach([&](const std::string& name, const std::string& path) {
        loading = name + " (" + path + ")";
        engine::Node* built = app::instantiateLayoutTemplate(path);
        if (!built) {
            errors += "\n" + loading + ": not a layout the game can build";
            return;
        }
        ++templates;
        engine::World::instance().frame();
        built->destroy();
    });
    engine::World::instance().frame();
    EXPECT_GT(templates, 200) << "the template list was not read";
    EXPECT_EQ(errors, "");
}

// The dots the code lights that no tree places, each with why: a node whose screen names no widget of its own and
// whose entry is not settled yet, or one held back for now. A dot lit and placed nowhere is never seen; one listed
// here and since placed fails too, so the list only holds what still stands.
const std::map<std::string, std::string> kUnplacedDots = {
    {"TOP_INFO__FIRST_CHARGE",
     "held back: lit again each time the top bar shows, the new account's monkey of seed 8 follows it and never "
     "uses goods"},
    {"COUNTRY_WAR_SIGN_UP", "a node without a widget; no entry of the country war is named as the one it lights"},
    {"GUILD_ASPL_SIGN_UP", "a node without a widget; no entry of the guild league is named as the one it lights"},
    {"GUILD_WAR_SIGN_UP", "a node without a widget; no entry of the guild war is named as the one it lights"},
    {"ZSZZ_FIGHT_COUNT_VOID", "a node without a widget; no entry of the war of the gods is named as the one it lights"},
    {"ZSZZ_CAN_GET_REWARD_VOID",
     "a node without a widget; no entry of the war of the gods is named as the one it lights"},
};

// Every dot type the game's code names (posts, checks or binds; its tests aside) is placed in the packed tree under
// an entry the player sees: the type, or one of its ancestors, is a widget path, or the code binds the type to a
// widget itself. A tree row missing leaves a dot the code lights on no button at all.
TEST_F(AssetCheck, EveryRedDotTheCodeLightsHasAPlaceThePlayerSees) {
    using Tavrel::RedDotAgent;
    // The packed tree: each type's parents, the types resolved as the game resolves them.
    std::map<std::string, std::vector<std::string>> parents;
    const Tavrel::DataTable tree = Tavrel::CSVService::getInstance().fetchRows(std::string(RedDotAgent::kTreeTable));
    for (const Tavrel::DataRow& row : tree.rows()) {
        auto& up = parents[RedDotAgent::resolve(row.getString("type"))];
        if (const std::string parent = row.getString("parent"); !parent.empty())
            up.push_back(RedDotAgent::resolve(parent));
    }
    ASSERT_GT(parents.size(), 100u) << "the tree was not packed";
    // A widget path binds its dot only when the tree declares it; a virtual node shows through its ancestors.
    std::function<bool(const std::string&, int)> seen = [&](const std::string& type, int depth) {
        auto it = parents.find(type);
        if (it == parents.end() || depth > 16) return false;
        if (type.find('|') != std::string::npos) return true;
        for (const auto& parent : it->second)
            if (seen(parent, depth + 1)) return true;
        return false;
    };

    // The names the code uses: `RedDotNodes::NAME` (or a namespace alias ending in `Nodes`), and a virtual node's
    // name written as text; a name bound to a widget by the code has that widget for its place.
    std::map<std::string, std::string> values;
    for (auto [name, value] : Tavrel::RedDotNodes::kAll) values[std::string(name)] = std::string(value);
    static const std::regex named(R"re(\b(?:RedDot)?Nodes::([A-Z][A-Z0-9_]*)\b|"([A-Z][A-Z0-9_]*)")re");
    static const std::regex bound(R"(RegistRedDotSceneObject\(\s*(?:Tavrel::)?(?:RedDot)?Nodes::([A-Z][A-Z0-9_]*))");
    std::map<std::string, std::string> used;  // name -> a file that uses it
    std::set<std::string> boundByCode;
    const fs::path src = fs::path(CORVALA_SOURCE_DIR) / "src";
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const fs::path& file = entry.path();
        const std::string ext = file.extension().string();
        if ((ext != ".cpp" && ext != ".h") || file.filename() == "RedDotNodes.h") continue;
        if (file.lexically_relative(src).string().find("tests/") != std::string::npos) continue;
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        const std::string code = text.str();
        for (std::sregex_iterator m(code.begin(), code.end(), named), end; m != end; ++m) {
            const bool quoted = (*m)[2].matched;
            const std::string name = quoted ? (*m)[2].str() : (*m)[1].str();
            auto value = values.find(name);
            // Written as text, only a virtual node's name is its type.
            if (value == values.end() || (quoted && value->second != name)) continue;
            used.emplace(name, file.lexically_relative(src).string());
        }
        for (std::sregex_iterator m(code.begin(), code.end(), bound), end; m != end; ++m)
            boundByCode.insert((*m)[1].str());
    }
    EXPECT_GT(used.size(), 80u) << "the sources were not read";

    std::string unplaced;
    for (const auto& [name, file] : used) {
        const bool placed = boundByCode.contains(name) || seen(values[name], 0);
        const bool excused = kUnplacedDots.contains(name);
        if (!placed && !excused) unplaced += "\n  " + name + " (" + file + ")";
        if (placed && excused) unplaced += "\n  " + name + " is placed now: take it off the list of unplaced dots";
    }
    EXPECT_EQ(unplaced, "") << "dots the code lights that no tree places under anything the player sees";
}

}  // namespace
