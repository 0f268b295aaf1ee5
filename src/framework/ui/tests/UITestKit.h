#pragma once
// A host that records what the framework asks of the outside, and builders of code-made templates keyed the
// way layouts key them, with the engine's own texts, buttons and toggles.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITemplateSource.h"
#include "framework/ui/UIWidgetAccess.h"
#include "framework/ui/tests/ShotKit.h"
#include "framework/ui/text/Lang.h"

namespace uitest {

// A node of `size` named `name` under a canvas of its own, holding a new T: a widget to test alone.
template <class T>
T* onCanvas(const char* name, glm::vec2 size) {
    engine::Node* root = engine::Node::create("canvas");
    root->addComponent<engine::Canvas>();
    engine::Node* n = engine::Node::create(name, root);
    n->setSizeDelta(size);
    return n->addComponent<T>();
}

// The engine's widgets, under the names the tests use.
using FakeText = engine::Text;
using FakeButton = engine::Button;
using FakeToggle = engine::Toggle;

struct RecordingHost : Tavrel::UIHost {
    std::vector<std::string> sounds;
    int quits = 0;
    int restarts = 0;
    bool locked = false;
    void postSound(std::string_view event, engine::Node*) override { sounds.emplace_back(event); }
    void quitApplication() override { ++quits; }
    void restartApplication() override { ++restarts; }
    bool guideLocked() const override { return locked; }
    std::string loadFont(const std::string& path) override { return "LangFont"; }
};

// Notes every picture asked for and gives a plain one, except a review picture named "missing", which is absent.
struct PictureHost : RecordingHost {
    bool review = false;
    std::vector<std::string> asked;
    bool isReview() const override { return review; }
    engine::Shared<engine::Sprite> loadSprite(const std::string& path, int) override {
        asked.push_back(path);
        if (path.find("/Teen/") != std::string::npos && path.find("missing") != std::string::npos) return nullptr;
        return engine::Sprite::whole(engine::Texture::white(), path);
    }
};

// A template whose children are made from their keys: "Button_" gives a button, "Toggle_" a toggle, "Text_"
// a text holding texts[key] (or nothing).
struct Child {
    std::string key;
    std::string text;
};
inline engine::Node* buildTemplate(const std::vector<Child>& children) {
    engine::Node* root = engine::Node::create("template");
    root->setSizeDelta({720, 1280});
    std::vector<std::pair<std::string, engine::Component*>> bound;
    for (auto& child : children) {
        engine::Node* n = engine::Node::create(child.key, root);
        n->setSizeDelta({200, 50});
        engine::Component* c = nullptr;
        if (child.key.starts_with("Button_"))
            c = n->addComponent<FakeButton>();
        else if (child.key.starts_with("Toggle_"))
            c = n->addComponent<FakeToggle>();
        else if (child.key.starts_with("Text_"))
            c = n->addComponent<FakeText>(), static_cast<FakeText*>(c)->setText(child.text);
        if (c) bound.emplace_back(child.key, c);
    }
    auto* binder = root->addComponent<Tavrel::UIBinder>();
    for (auto& [key, c] : bound) binder->bind(key, c);
    return root;
}

inline void addTemplate(const std::string& relativePath, std::vector<Child> children) {
    Tavrel::UITemplateSource::add(Tavrel::UIManager::fullTemplatePath(relativePath),
                                  [children] { return buildTemplate(children); });
}

// The confirmation dialog and the toast, keyed as their layouts key them.
inline void addPromptTemplates() {
    addTemplate("Prompt/ConfirmUIDialog", {{"Button_cancel"},
                                           {"Button_close"},
                                           {"Button_confirm"},
                                           {"Button_waiting"},
                                           {"Text_Cancel"},
                                           {"Text_Confirm"},
                                           {"Text_content"},
                                           {"Text_title"},
                                           {"Text_waiting"}});
    addTemplate("Common/AutoAlertUIFlow", {{"Text_msg"}});
}

template <class T>
T* childOf(Tavrel::UITemplate* ui, std::string_view key) {
    auto binder = ui->node()->getComponent<Tavrel::UIBinder>();
    return binder ? binder->GetUIComponent<T>(key, false) : nullptr;
}

inline void frames(int n) {
    for (int i = 0; i < n; ++i) engine::World::instance().frame();
}

// The stepped clock, a recording host and the layers; the English texts are these rows.
inline RecordingHost* setUp(std::vector<std::pair<std::string, std::string>> english) {
    engine::Clock::instance().useSteps(1.0 / 60, 1.7e9);
    auto host = std::make_unique<RecordingHost>();
    RecordingHost* raw = host.get();
    Tavrel::setUIHost(std::move(host));
    LangBase::setTableReader([english](const std::string& table) -> LangBase::Rows {
        if (table.ends_with("_en")) return english;
        return {};
    });
    if (!Tavrel::LayerManager::instance().built()) Tavrel::LayerManager::instance().resetLayers();
    return raw;
}

// A root node that draws as a canvas, for widgets placed by hand.
inline engine::Node* canvasRoot() {
    engine::Node* root = engine::Node::create("canvas");
    root->addComponent<engine::Canvas>();
    return root;
}

// The same with every English text of the checkout, the start-up texts included.
inline RecordingHost* setUp() {
    RecordingHost* host = setUp({});
    shotkit::useEnglishTexts();
    return host;
}

}  // namespace uitest

namespace shotkit {

// Widget pictures on the sample content: the screen framework ready with four cached screens, and nested layouts
// found in the ui folders that openWithLayoutsIn names, which a SetUp calls first.
class LayoutShots : public WidgetShots {
  protected:
    void openWithLayoutsIn(std::vector<std::string> folders) {
        mountSampleContent();
        if (HasFatalFailure() || IsSkipped()) return;
        uitest::setUp();
        Tavrel::UIManager::instance().Initialize(4);
        findLayoutsIn(std::move(folders));
    }
};

}  // namespace shotkit
