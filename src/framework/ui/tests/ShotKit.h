#pragma once
// What the headless screenshot tests share: the sample content packed beside the test program and mounted with
// a portrait window open, the English texts of chosen content folders, nested layouts found in chosen ui
// folders, a plain page to draw widgets on, and pictures written under build/shots to look at.
//
//   fs::path pack = shotkit::packer();
//   if (pack.empty()) GTEST_SKIP() << "corvala-pack is not built";
//   shotkit::mountAndOpen(pack, out, window);
//   shotkit::findLayoutsIn({"/src/Game/Hero/ui/"});
//   ...
//   EXPECT_TRUE(shotkit::save(window, "hero_icons.png"));

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/FilePathHelper.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITemplateSource.h"
#include "framework/ui/text/Lang.h"

namespace shotkit {

namespace fs = std::filesystem;

// The content packer of the build this test program belongs to, or empty when it is not built.
inline fs::path packer() {
    for (fs::path dir = fs::read_symlink("/proc/self/exe").parent_path(); dir.has_parent_path() && dir != "/";
         dir = dir.parent_path())
        if (fs::exists(dir / "bin" / "corvala-pack")) return dir / "bin" / "corvala-pack";
    return {};
}

// A path from the checkout ("src/Game/Hero/ui", with or without a leading slash) in this checkout.
inline fs::path inSource(std::string_view relative) {
    while (relative.starts_with('/')) relative.remove_prefix(1);
    return fs::path(CORVALA_SOURCE_DIR) / relative;
}

inline std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream body;
    body << in.rdbuf();
    return body.str();
}

// The key,text rows of one texts table, read as the client reads its packed text tables (whose columns the
// packer names "name" and "value").
inline LangBase::Rows textsOf(const fs::path& file) {
    std::string csv = readText(file);
    if (csv.empty()) return {};
    csv.replace(0, csv.find('\n'), "name,value");
    return LangBase::readCsvRows(csv);
}

// The rows of these texts tables (paths from the checkout), in file order.
inline LangBase::Rows englishTexts(std::initializer_list<const char*> files) {
    LangBase::Rows texts;
    for (const char* file : files) {
        auto rows = textsOf(inSource(file));
        texts.insert(texts.end(), rows.begin(), rows.end());
    }
    return texts;
}

// Every English text of the checkout: the shared content's, then each texts.en.csv under src/ in path order.
inline LangBase::Rows allEnglishTexts() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(inSource("src")))
        if (entry.path().filename() == "texts.en.csv") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    files.insert(files.begin(), inSource("content/texts.en.csv"));
    LangBase::Rows texts;
    for (const auto& file : files) {
        auto rows = textsOf(file);
        texts.insert(texts.end(), rows.begin(), rows.end());
    }
    return texts;
}

// The start-up texts in English, which the update flow reads before any package is there.
inline LangBase::Rows englishVersionTexts() {
    return textsOf(inSource("src/update/content/tables/cfg/lang_version/cfg_version_lang_en.csv"));
}

// Every text table reads as it does in an English client: the game's texts and the start-up texts. A test
// that compares a shown text with Lang::get or VersionLang::get of its key then compares real texts.
inline void useEnglishTexts() {
    LangBase::setTableReader(
        [game = allEnglishTexts(), version = englishVersionTexts()](const std::string& table) -> LangBase::Rows {
            if (!table.ends_with("_en")) return {};
            return table.find("lang_version") != std::string::npos ? version : game;
        });
}

// The sample content as the test run packed it once for every test (CORVALA_SAMPLE_CONTENT, which CTest sets),
// or empty when the test program runs on its own. Tests share it: they read it and never write into it.
inline fs::path packedForTheRun() {
    const char* dir = std::getenv("CORVALA_SAMPLE_CONTENT");
    if (!dir || !*dir || !fs::is_directory(dir)) return {};
    return dir;
}

// The sample content packed: the run's packed folder, or else packed with the packer into `out`; empty when the
// packer fails.
inline fs::path packedSampleContent(const fs::path& pack, const fs::path& out) {
    if (fs::path shared = packedForTheRun(); !shared.empty()) return shared;
    std::string command = pack.string() + " --out " + out.string() + " " + CORVALA_SOURCE_DIR + " > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return {};
    return out;
}

// Mounts the packed sample content (packedSampleContent, into out/shipped), with out/data as the player's
// folder; false when the packer fails.
inline bool packAndMount(const fs::path& pack, const fs::path& out) {
    fs::remove_all(out);
    const fs::path shipped = packedSampleContent(pack, out / "shipped");
    if (shipped.empty()) return false;
    fs::create_directories(out / "data");
    Tavrel::FilePathHelper::setFolders((out / "data").string(), shipped.string());
    Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
    return true;
}

// The same, then the headless portrait window.
inline void mountAndOpen(const fs::path& pack, const fs::path& out, engine::Window*& window) {
    ASSERT_TRUE(packAndMount(pack, out)) << "the sample content did not pack";
    window = engine::Window::open({.width = 720, .height = 1280, .headless = true, .installHooks = false});
    ASSERT_NE(window, nullptr);
}

// Layouts named by class (an Include, or engine::layout::instantiate) are read from the first of these ui
// folders (paths from the checkout) that has them, and their roots get the screen framework's binder.
inline void findLayoutsIn(std::vector<std::string> folders) {
    engine::layout::setSource([folders](std::string_view name) -> std::optional<engine::layout::Source> {
        for (const std::string& folder : folders) {
            fs::path file = inSource(folder) / (std::string(name) + ".xml");
            if (fs::exists(file)) return engine::layout::Source{readText(file), file.string()};
        }
        return std::nullopt;
    });
    Tavrel::UIBinder::installAsLayoutBinder();
}

// The same, from any ui folder under src/.
inline void findLayoutsAnywhere() {
    engine::layout::setSource([](std::string_view name) -> std::optional<engine::layout::Source> {
        const std::string file = std::string(name) + ".xml";
        for (const auto& entry : fs::recursive_directory_iterator(inSource("src"))) {
            if (entry.path().filename() != file || entry.path().parent_path().filename() != "ui") continue;
            return engine::layout::Source{readText(entry.path()), entry.path().string()};
        }
        return std::nullopt;
    });
    Tavrel::UIBinder::installAsLayoutBinder();
}

// A screen-sized page of one colour, as the template at this asset path, for widgets to be drawn on.
inline void addPlainPage(const std::string& templatePath, engine::Color colour) {
    Tavrel::UITemplateSource::add(Tavrel::UIManager::fullTemplatePath(templatePath), [colour] {
        engine::Node* root = engine::Node::create("tpl");
        root->setSizeDelta({720, 1280});
        root->addComponent<engine::Image>()->setColor(colour);
        return root;
    });
}

// A fixture for pictures of widgets: a packed-content folder of the test's own (removed at the end), the
// window, and widgets made from their layouts on the UI layer. A SetUp calls mountAndOpen(packer(), out, window).
class WidgetShots : public ::testing::Test {
  protected:
    void TearDown() override {
        engine::Window::close();
        std::error_code ignored;
        fs::remove_all(out, ignored);
    }

    // The sample content packed and mounted in the window; the test is skipped when the packer is not built. A
    // SetUp goes on only when neither HasFatalFailure() nor IsSkipped() holds.
    void mountSampleContent() {
        fs::path pack = packer();
        if (pack.empty()) GTEST_SKIP() << "corvala-pack is not built";
        mountAndOpen(pack, out, window);
    }

    // The layout of this class, instantiated on the UI layer at pos, with a T added to its root.
    template <class T>
    T* widget(const std::string& layout, glm::vec2 pos) {
        engine::Node* parent = Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::UI);
        engine::Node* root = engine::layout::instantiate(layout, parent);
        root->setAnchoredPosition(pos);
        return root->addComponent<T>();
    }

    fs::path out = fs::temp_directory_path() / ("corvala_shots_" + std::to_string(::getpid()));
    engine::Window* window = nullptr;
};

// Writes what the window shows to build/shots/<name> in the checkout, where pictures are looked at.
inline bool save(engine::Window* window, const std::string& name) {
    fs::path dir = inSource("build/shots");
    fs::create_directories(dir);
    return window->screenshot((dir / name).string());
}

}  // namespace shotkit
