#pragma once
// The hero screens against the packed sample content, a loopback game server and a headless window, with the
// sample player's roster (the stand-in's reply) in the hero store. Helpers read and tap bound widgets, collect
// toasts and the fields of the requests sent, and write screenshots under build/shots.

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Game/Common/PictureUtils.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Player/User.h"
#include "Game/Player/tests/PlayerTestKit.h"
#include "HeroProtocol.pb.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Window.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/AudioManager.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/net/tests/PushTestKit.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScenePopUpManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UITemplate.h"
#include "framework/ui/tests/ShotKit.h"
#include "framework/ui/tests/UITestKit.h"
#include "framework/ui/text/Prompt.h"

namespace herotest {

namespace fs = std::filesystem;

// The stand-in's reply file as a message: the body of its rule that every call gets, the one whose
// `#! reply` line names no call number and no form field ("#" lines are comments).
template <class M>
M sampleReply(const std::string& path) {
    std::ifstream in(playertest::sourceDir() / "content/standin/replies" / (path + ".txtpb"));
    std::stringstream body;
    bool inPlainRule = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#! reply", 0) == 0) {
            inPlainRule = line.find('@') == std::string::npos && line.find('=') == std::string::npos;
            continue;
        }
        if (line.rfind("#!", 0) == 0 && line.rfind("#! path", 0) != 0) inPlainRule = false;
        if (inPlainRule && line.rfind('#', 0) != 0) body << line << '\n';
    }
    M message;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(body.str(), &message)) << path;
    return message;
}

class HeroScreens : public ::testing::Test {
  protected:
    static constexpr int kToastFrames = 400;
    // `featureLayouts`: the layout folders of the screens under test, relative to the checkout, read after the
    // hero screens' own.
    explicit HeroScreens(std::vector<std::string> featureLayouts = {}) : featureLayouts_(std::move(featureLayouts)) {}
    void SetUp() override {
        if (!playertest::mountSampleContent()) GTEST_SKIP() << "corvala-pack is not built";
        window = engine::Window::open({.width = 720, .height = 1280, .headless = true, .installHooks = false});
        ASSERT_NE(window, nullptr);
        uitest::setUp(shotkit::allEnglishTexts());
        playertest::addLayouts(
            {playertest::sourceDir() / "src/Game/Hero/ui", playertest::sourceDir() / "src/Game/Lobby/ui",
             playertest::sourceDir() / "src/Game/Player/ui", playertest::sourceDir() / "src/framework/ui/text/ui"});
        std::vector<std::filesystem::path> feature;
        for (const std::string& folder : featureLayouts_) feature.push_back(playertest::sourceDir() / folder);
        if (!feature.empty()) playertest::addLayouts(feature);
        engine::layout::setSpriteResolver(
            [](std::string_view name) { return Utils::loadSprite(std::string(name), Tavrel::AssetManager::kNoOwner); });
        pushkit::useSteppedClock();
        Prompt::observeToasts([this](const std::string& text) { toasts.push_back(text); });
        User::name = "Alden";
        User::level = 12;
        Tavrel::CommonGlobalConfig::Instance().BATTLE_TEAM_HERO_COUNT_MAX = 6;
        auto roster = sampleReply<ProtoMessage::MsgHeroInfoResult>("lobby/out/reload_hero_data");
        HeroProxy::getInstance().SyncHeros(&roster, true);
        prepare();
    }
    // The test's own set-up, run last in SetUp once the screens stand (not when the content is missing).
    virtual void prepare() {}
    void TearDown() override {
        // Let toasts finish rising, so nothing they hold outlives the test.
        playertest::frames(kToastFrames);
        Prompt::observeToasts({});
        // A case's sound observer hears into the case: it goes with it, also when the case stopped early.
        Tavrel::AudioManager::observePlays({});
        // Questions and dialogs a case leaves queued or open would stand before the next case's.
        Tavrel::ScenePopUpManager::instance().clear();
        Tavrel::PopUpManager::instance().RemoveAllPopUp();
        engine::Window::close();
    }

    // A widget made from the layout `name` on the UI layer, with its component, laid out.
    template <class T>
    static T* widgetOnUi(const char* name) {
        engine::Node* node =
            engine::layout::instantiate(name, Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::UI));
        EXPECT_TRUE(node) << name;
        if (!node) return nullptr;
        T* widget = Tavrel::SceneObjectEx::AddComponentIfNeeded<T>(node);
        playertest::frames(2);
        return widget;
    }
    template <class T>
    static T* bound(const Tavrel::UITemplate* screen, std::string_view key) {
        if (!screen || !screen->node()) return nullptr;  // a screen that is not there has no widgets: no crash
        auto binder = screen->node()->getComponent<Tavrel::UIBinder>();
        return binder ? binder->GetUIComponent<T>(key, false) : nullptr;
    }
    static bool shown(const Tavrel::UITemplate* screen, std::string_view key) {
        auto* c = bound<engine::Component>(screen, key);
        return c && c->node()->activeInHierarchy();
    }
    static std::string text(const Tavrel::UITemplate* screen, std::string_view key) {
        auto* t = bound<engine::Text>(screen, key);
        return t ? t->text() : "<none>";
    }
    static void tap(const Tavrel::UITemplate* screen, std::string_view key) {
        ASSERT_TRUE(screen) << "no screen to tap " << key << " on";
        auto* b = bound<engine::Button>(screen, key);
        ASSERT_TRUE(b) << key;
        b->press();
        playertest::frames(1);
    }
    // The fields of every request of the path, oldest first.
    std::vector<std::map<std::string, std::string>> sent(const std::string& path) {
        playertest::settle();
        std::vector<std::map<std::string, std::string>> out;
        for (const auto& seen : server.requests(path)) {
            std::map<std::string, std::string> fields;
            for (auto& [k, v] : playertest::form(seen.body)) fields[k] = v;
            out.push_back(fields);
        }
        return out;
    }
    void shot(const std::string& name) {
        playertest::frames(3);
        EXPECT_TRUE(shotkit::save(window, name));
    }
    // A pointer event over a node, for the drag handlers.
    static engine::PointerEventData pointerOver(engine::Node* node) {
        engine::PointerEventData e;
        e.pointerCurrent = node;
        return e;
    }

    engine::Window* window = nullptr;
    playertest::Server server;
    std::vector<std::string> toasts;

  private:
    std::vector<std::string> featureLayouts_;
};

}  // namespace herotest
