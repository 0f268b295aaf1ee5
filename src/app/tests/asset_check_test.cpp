// The asset check a game runs before release, over the sample content as the packer ships it: every row of every
// table the game reaches is read from the packed content by its own row class (the tables list themselves, see
// framework/assets/TableColumnCheck.h), and every screen template of the template list is built as the game
// builds it, with its pictures and nested layouts. Any error logged on the way fails the check, with what was
// being loaded.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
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

}  // namespace
