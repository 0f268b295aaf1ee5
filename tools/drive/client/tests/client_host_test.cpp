// The client process's player actions against a scene made in code: taps go through hit-testing, so a covered,
// hidden or off-screen button fails naming what is there instead, and questions read what is shown.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "ClientHost.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Color.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Clicks : engine::Object {
    int count = 0;
    void clicked() { ++count; }
};

class ClientHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        work = fs::temp_directory_path() / ("corvala-client-host-" + std::to_string(getpid()));
        fs::remove_all(work);
        fs::create_directories(work / "content");
        app::Options options;
        options.headless = true;
        options.dataDir = (work / "data").string();
        options.contentDir = (work / "content").string();
        std::string error;
        ASSERT_TRUE(host.boot(options, {{"device.memory_mb", "2048"}}, error)) << error;
        host.handle({{"op", "errors"}});  // the start-up finds no content in an empty folder

        engine::Node* cameraNode = engine::Node::create("UICamera");
        auto* camera = cameraNode->addComponent<engine::Camera>();
        root = engine::Node::create("UIRoot");
        auto* canvas = root->addComponent<engine::Canvas>();
        camera->setDrawnRoot(root);
        canvas->setCamera(camera);
        canvas->applyScaling();
        button = add("Button_ok", {0, 0});
        button->getComponent<engine::Image>()->setColor(engine::Color::rgba8(40, 110, 220));
        button->addComponent<engine::Button>()->onClick.add({&clicks, &Clicks::clicked});
        engine::Node* label = engine::Node::create("Text_label", button);
        label->stretch({0, 0}, {0, 0});
        auto* text = label->addComponent<engine::Text>();
        text->setText("OK");
        text->setFontSize(48);
        text->setAlignment(engine::TextAnchor::MiddleCenter);
    }

    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(work, ignored);
    }

    engine::Node* add(const char* name, glm::vec2 at) {
        engine::Node* node = engine::Node::create(name, root);
        node->setAnchoredPosition(at);
        node->setSizeDelta({200, 100});
        node->addComponent<engine::Image>();
        return node;
    }

    json ask(json order) { return host.handle(order); }
    std::string refusal(json order) {
        try {
            host.handle(order);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no refusal";
    }

    fs::path work;
    drive::ClientHost host;
    engine::Node* root = nullptr;
    engine::Node* button = nullptr;
    Clicks clicks;
};

TEST_F(ClientHostTest, ATapReachesTheButtonThroughHitTestingAlsoByItsLabel) {
    ask({{"op", "tap"}, {"target", "Button_ok"}});
    ask({{"op", "tap"}, {"target", "UIRoot/Button_ok/Text_label"}});
    EXPECT_EQ(clicks.count, 2);
    EXPECT_EQ(ask({{"op", "text"}, {"target", "Button_ok"}}), "OK");
    EXPECT_EQ(ask({{"op", "visible"}, {"target", "Button_ok"}}), true);
    EXPECT_TRUE(ask({{"op", "text"}, {"target", "Button_none"}}).is_null());

    fs::path shot = work / "tapped.png";
    EXPECT_EQ(ask({{"op", "shot"}, {"file", shot.string()}}), true);
    EXPECT_GT(fs::file_size(shot), 0u);
}

TEST_F(ClientHostTest, CoveredHiddenAndOffScreenButtonsAreRefusedSayingWhy) {
    engine::Node* cover = add("Panel_cover", {50, 0});
    {
        std::string why = refusal({{"op", "tap"}, {"target", "Button_ok"}});
        EXPECT_NE(why.find("is covered"), std::string::npos) << why;
        EXPECT_NE(why.find("UIRoot/Panel_cover"), std::string::npos) << why;
    }
    cover->setActive(false);
    button->setAnchoredPosition({5000, 0});
    EXPECT_NE(refusal({{"op", "tap"}, {"target", "Button_ok"}}).find("off screen"), std::string::npos);
    EXPECT_EQ(ask({{"op", "visible"}, {"target", "Button_ok"}}), false);
    button->setActive(false);
    EXPECT_NE(refusal({{"op", "tap"}, {"target", "Button_ok"}}).find("is hidden"), std::string::npos);
    EXPECT_NE(refusal({{"op", "tap"}, {"target", "Button_gone"}}).find("there is no Button_gone"), std::string::npos);
    EXPECT_EQ(clicks.count, 0);
}

TEST_F(ClientHostTest, SettlesWithNothingInFlightAndCollectsErrorsAndSettings) {
    json settled = ask({{"op", "settle"}, {"max", 1.0}});
    EXPECT_EQ(settled["settled"], true);
    EXPECT_EQ(settled["restart"], false);
    ask({{"op", "errors"}});  // what the start-up said of the empty content folder
    engine::log::error("something broke");
    EXPECT_EQ(ask({{"op", "errors"}}), json::array({"something broke"}));
    EXPECT_TRUE(ask({{"op", "errors"}}).empty()) << "taken once";
    ask({{"op", "set"}, {"name", "device.model"}, {"value", "phone"}});
    EXPECT_EQ(engine::Settings::instance().getString("device.model"), "phone");
    EXPECT_EQ(engine::Settings::instance().getInt("device.memory_mb"), 2048);
    EXPECT_NE(refusal({{"op", "open"}, {"screen", "NoSuchUIDialog"}}).find("no screen class"), std::string::npos);
}

}  // namespace
