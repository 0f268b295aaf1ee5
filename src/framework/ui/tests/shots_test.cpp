// Draws the framework's own screens headless and writes them as PNGs, to be looked at: the toast, the
// one-button alert, a confirmation counting down, and the language choice.

#include <gtest/gtest.h>

#include <filesystem>

#include "UITestKit.h"
#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/tests/ShotKit.h"
#include "framework/ui/text/AlertDialogs.h"
#include "framework/ui/text/LanguageUIDialog.h"
#include "framework/ui/text/Prompt.h"

using namespace Tavrel;
using namespace uitest;

namespace {

constexpr int kWidth = 720, kHeight = 1280;
const engine::Color kPanel = engine::Color::rgba8(246, 240, 226);
const engine::Color kInk = engine::Color::rgba8(60, 44, 30);
const engine::Color kPrimary = engine::Color::rgba8(226, 140, 40);
const engine::Color kSecondary = engine::Color::rgba8(120, 130, 150);

engine::Node* box(engine::Node* parent, const std::string& name, glm::vec2 pos, glm::vec2 size, engine::Color color) {
    engine::Node* n = engine::Node::create(name, parent);
    n->setAnchoredPosition(pos);
    n->setSizeDelta(size);
    n->addComponent<engine::Image>()->setColor(color);
    return n;
}

// The text is centred in its rectangle, so a caption given its plate's size and position (0, 0)
// sits in the middle of the plate.
engine::Text* label(engine::Node* parent, const std::string& name, glm::vec2 pos, glm::vec2 size, int fontSize,
                    engine::Color color, const std::string& text = "") {
    engine::Node* n = engine::Node::create(name, parent);
    n->setAnchoredPosition(pos);
    n->setSizeDelta(size);
    auto* t = n->addComponent<engine::Text>();
    t->setFontSize(fontSize);
    t->setColor(color);
    t->setAlignment(engine::TextAnchor::MiddleCenter);
    t->setText(text);
    return t;
}

// A button: a coloured plate with a centred caption bound under textKey (when given).
void button(std::vector<std::pair<std::string, engine::Component*>>& bound, engine::Node* parent,
            const std::string& key, glm::vec2 pos, glm::vec2 size, engine::Color color, const std::string& textKey,
            const std::string& text = "") {
    engine::Node* plate = box(parent, key, pos, size, color);
    bound.emplace_back(key, plate->addComponent<engine::Button>());
    // Without a textKey the caption node is called "Text", stays out of the bindings and keeps the
    // words given here. With one, it is bound under that key so that the dialog can reach it.
    auto* caption = label(plate, textKey.empty() ? "Text" : textKey, {0, 0}, size, 30, engine::Color::white(), text);
    if (!textKey.empty()) bound.emplace_back(textKey, caption);
}

// Runs last in every template: the binder gets the pairs gathered while the tree was built, so a
// component added to the list after this call would not be found by its key.
engine::Node* finish(engine::Node* root, std::vector<std::pair<std::string, engine::Component*>>& bound) {
    auto* binder = root->addComponent<UIBinder>();
    for (auto& [key, c] : bound) binder->bind(key, c);
    return root;
}

// The dialog plate of the "dialog.small" style: 600 x 440 with a title, a close button and a content text.
engine::Node* dialogPlate(std::vector<std::pair<std::string, engine::Component*>>& bound, glm::vec2 size = {600, 440}) {
    engine::Node* root = engine::Node::create("tpl");
    root->setSizeDelta(size);
    root->addComponent<engine::Image>()->setColor(kPanel);
    // Positions count from the centre, so the top edge is half the height. For 600 x 440 that is
    // 220, with the title at 176 and the close button at (260, 180).
    float top = size.y / 2;
    // The title is bound first and the close button last. The language template reaches them as
    // the front and back of the list, so this order must hold.
    bound.emplace_back("Text_title", label(root, "Text_title", {0, top - 44}, {480, 56}, 36, kInk));
    engine::Node* close = box(root, "Button_close", {size.x / 2 - 40, top - 40}, {56, 56}, kSecondary);
    bound.emplace_back("Button_close", close->addComponent<engine::Button>());
    label(close, "x", {0, 0}, {56, 56}, 32, engine::Color::white(), "X");
    return root;
}

// Each function builds a new tree with its own list of bindings at each call, so two screens made
// from one template share nothing.
void addShotTemplates() {
    UITemplateSource::add(UIManager::fullTemplatePath("Common/AutoAlertUIFlow"), [] {
        std::vector<std::pair<std::string, engine::Component*>> bound;
        engine::Node* root = engine::Node::create("tpl");
        root->setSizeDelta({600, 88});
        root->addComponent<engine::Image>()->setColor(engine::Color{0, 0, 0, 0.75f});
        bound.emplace_back("Text_msg", label(root, "Text_msg", {0, 0}, {552, 72}, 30, engine::Color::white()));
        return finish(root, bound);
    });
    UITemplateSource::add(UIManager::fullTemplatePath(AlertOKUIDialog::PREFAB_PATH), [] {
        std::vector<std::pair<std::string, engine::Component*>> bound;
        engine::Node* root = dialogPlate(bound);
        bound.emplace_back("Text_content", label(root, "Text_content", {0, 20}, {520, 220}, 30, kInk));
        button(bound, root, "Button_confirm", {0, -160}, {240, 72}, kPrimary, "", "OK");
        return finish(root, bound);
    });
    UITemplateSource::add(UIManager::fullTemplatePath(ConfirmDialog::PREFAB_PATH), [] {
        std::vector<std::pair<std::string, engine::Component*>> bound;
        engine::Node* root = dialogPlate(bound);
        bound.emplace_back("Text_content", label(root, "Text_content", {0, 20}, {520, 220}, 30, kInk));
        button(bound, root, "Button_cancel", {-140, -160}, {240, 72}, kSecondary, "Text_Cancel");
        button(bound, root, "Button_confirm", {140, -160}, {240, 72}, kPrimary, "Text_Confirm");
        // Has the same place and size as the confirm button, so whichever of the two is shown
        // fills the same spot.
        button(bound, root, "Button_waiting", {140, -160}, {240, 72}, kSecondary, "Text_waiting");
        return finish(root, bound);
    });
    UITemplateSource::add(UIManager::fullTemplatePath(LanguageUIDialog::PREFAB_PATH), [] {
        std::vector<std::pair<std::string, engine::Component*>> bound;
        engine::Node* root = dialogPlate(bound, {640, 1040});
        // The back of the list is the close button only until the toggles are added below, so this
        // has to come before the loop.
        bound.back().second->node()->setAnchoredPosition({280, 480});
        bound.front().second->node()->setAnchoredPosition({0, 476});
        // The cast holds because dialogPlate binds a text label first. What is set is a key, which
        // the table in SetUp turns into "Language".
        static_cast<engine::Text*>(bound.front().second)->setText("LANG_TITLE");
        int i = 0;
        for (auto [key, value] : LanguageUIDialog::kToggles) {
            // Two columns, even entries on the left and odd on the right, with rows 100 apart. The
            // integer division gives both entries of a pair the same row: entry 5 is on the right
            // in row 2, at y = 380 - 200 = 180.
            glm::vec2 pos{i % 2 == 0 ? -150.f : 150.f, 380.f - 100.f * static_cast<float>(i / 2)};
            engine::Node* cell = box(root, std::string(key), pos, {280, 80}, engine::Color::rgba8(230, 222, 204));
            auto* toggle = cell->addComponent<engine::Toggle>();
            bound.emplace_back(std::string(key), toggle);
            engine::Node* check = box(cell, "Checkmark", {-122, 0}, {24, 24}, kPrimary);
            // The toggle is handed the mark's image as its graphic, so the mark follows the on and
            // off state while the cell's own plate stays visible.
            toggle->setGraphic(check->getComponent<engine::Image>().get());
            label(cell, "Label", {14, 0}, {244, 70}, 26, kInk, std::string(value));
            ++i;
        }
        engine::Node* ok = box(root, "Button_confirm", {0, -460}, {280, 76}, kPrimary);
        bound.emplace_back("Button_confirm", ok->addComponent<engine::Button>());
        label(ok, "Text_Confirm", {0, 0}, {280, 76}, 30, engine::Color::white(), "LANG_OK");
        return finish(root, bound);
    });
}

struct ShotPage : UIScene {};
const ScreenClass<ShotPage> kPage{"Shot/Page"};

// The tests assert only that a picture was saved; how it looks is left to the eye. Each one gets
// its own window, and the fixture puts a plain page on the scene stack for the screens to appear
// over.
class Shots : public ::testing::Test {
  protected:
    void SetUp() override {
        // The window comes first, and a failure here ends the set-up before anything is built that
        // would need it.
        window = engine::Window::open({.width = kWidth, .height = kHeight, .headless = true, .installHooks = false});
        ASSERT_NE(window, nullptr);
        setUp({{"OK", "OK"},
               {"CANCEL", "Cancel"},
               {"温馨提示", "Notice"},
               {"LANG_TITLE", "Language"},
               {"LANG_OK", "Confirm"},
               {"LANG_REPEAT", "This language is already in use"},
               {"LANG_SYSTEM", "Default"},
               {"CN", "简体中文"},
               {"TC", "繁體中文"},
               {"EN", "English"},
               {"KOR", "한국어"},
               {"FR", "Français"},
               {"TH", "ภาษาไทย"},
               {"VN", "Tiếng Việt"},
               {"PT", "Português"},
               {"ID", "Bahasa Indonesia"},
               {"SP", "Español"},
               {"RU", "Русский"},
               {"DE", "Deutsch"},
               {"JP", "日本語"}});
        // The managers are initialised before templates are added, and the page is pushed only
        // when its own template exists, since pushing it builds it.
        UIManager::instance().Initialize(4);
        addShotTemplates();
        shotkit::addPlainPage("Shot/Page", engine::Color::rgba8(40, 70, 110));
        SceneManager::instance().pushScene<ShotPage>();
    }
    void TearDown() override {
        // The window goes first, so the frames that follow run without one. At sixty frames a
        // second the longest wait here, a count-down of three seconds, takes 180 of the 200.
        engine::Window::close();
        frames(200);  // lets toasts and count-downs finish
    }
    void shot(const std::string& name) {
        // Lets a screen opened just before be laid out and drawn before it is saved.
        frames(2);
        EXPECT_TRUE(shotkit::save(window, name));
    }
    engine::Window* window = nullptr;
};

TEST_F(Shots, Toast) {
    Prompt::autoAlert("This language is already in use");
    shot("toast.png");
}

TEST_F(Shots, Alert) {
    Prompt::alertOK("The server could not be reached. Please try again in a moment.", "Notice");
    shot("alert.png");
}

TEST_F(Shots, ConfirmCountingDown) {
    Prompt::OKCancel options;
    // The picture is taken two frames after opening, so the count-down still stands near its
    // start.
    options.waiting_seconds = 3;
    Prompt::alertOKCancel("Spend 300 diamonds to refresh the shop?", options);
    shot("confirm.png");
}

TEST_F(Shots, LanguageChoice) {
    PopUpManager::instance().AddPopUp<LanguageUIDialog>();
    shot("language.png");
}

}  // namespace
