// The client process's player actions against a scene made in code: taps go through hit-testing, so a covered,
// hidden or off-screen button fails naming what is there instead, and questions read what is shown.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "ClientHost.h"
#include "HostKit.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "engine/layout/Theme.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Mask.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Clicks : engine::Object {
    int count = 0;
    void clicked() { ++count; }
};

class ClientHostTest : public hostkit::HostTest {
  protected:
    void SetUp() override {
        boot("corvala-client-host", {{"device.memory_mb", "2048"}});
        if (HasFatalFailure()) return;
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

// A person touches only what they see: each way of drawing the button unseen fails `drawn`, and a tap, the
// same way; put back, the button is seen again, where it is drawn.
TEST_F(ClientHostTest, OnlyWhatIsSeenIsDrawnAndTapped) {
    // A list of one row, scrolled so that the row sits below its viewport but still on the screen.
    engine::Node* list = add("Scroll_list", {0, 300});
    list->getComponent<engine::Image>()->setColor(engine::Color::rgba8(30, 30, 30));
    engine::Node* viewport = engine::Node::create("Viewport", list);
    viewport->stretch();
    viewport->addComponent<engine::Mask>();
    engine::Node* content = engine::Node::create("Content", viewport);
    content->stretch();
    auto* scroll = list->addComponent<engine::ScrollRect>();
    scroll->setViewport(viewport);
    scroll->setContent(content);
    engine::Node* frame = add("Panel_frame", {0, -300});
    frame->addComponent<engine::Mask>();
    engine::Node* cover = add("Panel_cover", {0, -300});
    cover->setActive(false);
    auto* group = button->addComponent<engine::CanvasGroup>();
    engine::Node* label = button->findDeep("Text_label", true);

    struct Case {
        const char* how;
        std::function<void(bool)> unseen;  // true: hide the button that way; false: put it back
        const char* why;
    };
    const Case cases[] = {
        {"faded group", [&](bool on) { group->setAlpha(on ? 0 : 1); }, "is drawn fully transparent"},
        {"colours of alpha 0",
         [&](bool on) {
             button->getComponent<engine::Image>()->setAlpha(on ? 0 : 1);
             label->getComponent<engine::Text>()->setAlpha(on ? 0 : 1);
         },
         "is drawn fully transparent"},
        {"off screen",
         [&](bool on) {
             button->setAnchoredPosition({on ? 5000.f : 0.f, 0});
         },
         "is off screen"},
        {"scrolled away",
         [&](bool on) {
             button->setParent(on ? content : root, false);
             button->setAnchoredPosition({0, on ? -200.f : 0.f});
         },
         "is clipped out of its scroll view UIRoot/Scroll_list"},
        {"under a mask",
         [&](bool on) {
             button->setParent(on ? frame : root, false);
             button->setAnchoredPosition({0, on ? 200.f : 0.f});
         },
         "is masked out: nothing of it lies inside the mask UIRoot/Panel_frame"},
        {"covered",
         [&](bool on) {
             cover->setAnchoredPosition({0, 0});
             cover->setAsLastSibling();
             cover->setActive(on);
         },
         "do not differ from what lies behind it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        c.unseen(true);
        json drawn = ask({{"op", "drawn"}, {"target", "Button_ok"}});
        EXPECT_EQ(drawn["seen"], false);
        EXPECT_NE(drawn["why"].get<std::string>().find(c.why), std::string::npos) << drawn["why"];
        std::string why = refusal({{"op", "tap"}, {"target", "Button_ok"}});
        if (std::string(c.how) == "covered")
            EXPECT_NE(why.find("is covered: a touch at"), std::string::npos) << why;
        else
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
        EXPECT_NE(refusal({{"op", "tap-drawn"}, {"target", "Button_ok"}}), "no refusal");
        c.unseen(false);
        EXPECT_EQ(ask({{"op", "drawn"}, {"target", "Button_ok"}})["seen"], true);
    }
    EXPECT_EQ(clicks.count, 0);

    // Seen: drawn over the button's own rectangle (200 x 100 in the middle of the 720 x 1280 design).
    json drawn = ask({{"op", "drawn"}, {"target", "Button_ok"}});
    ASSERT_EQ(drawn["seen"], true) << drawn["why"];
    const double expected[] = {260, 590, 200, 100};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(drawn["rect"][i].get<double>(), expected[i], 2.0) << i;
    ask({{"op", "tap-drawn"}, {"target", "Button_ok"}});
    ask({{"op", "tap-at"}, {"x", 300}, {"y", 600}, {"design", true}});
    ask({{"op", "tap-at"}, {"x", 100}, {"y", 100}, {"design", true}});  // nothing there
    EXPECT_EQ(clicks.count, 2);
    EXPECT_TRUE(ask({{"op", "drawn"}, {"target", "Button_none"}}).is_null());
}

// What a touch reaches, as the monkey taps it: a shop cell whose middle holds an item icon with a tap of its own (the
// item's tip) is touched beside the icon, where the tap buys; a button drawn greyed out is listed as not enabled, and
// one drawn in the theme's accent colour, as the cell's buy is, as accented.
TEST_F(ClientHostTest, TouchablesAreTouchedWhereTheirOwnTapLandsAndGreyButtonsSaySo) {
    engine::Node* cell = add("Cell", {0, -300});
    cell->getComponent<engine::Image>()->setColor(*engine::layout::Theme::shared().color("accent"));
    Clicks bought, tips;
    cell->addComponent<engine::Button>()->onClick.add({&bought, &Clicks::clicked});
    engine::Node* icon = engine::Node::create("Icon", cell);
    icon->setSizeDelta({80, 80});
    icon->addComponent<engine::Image>();
    icon->addComponent<engine::Button>()->onClick.add({&tips, &Clicks::clicked});
    button->getComponent<engine::Button>()->setInteractable(false);
    ask({{"op", "settle"}, {"max", 1}});
    std::map<std::string, json> listed;
    for (const json& t : ask({{"op", "touchables"}})) listed[t["path"]] = t;
    ASSERT_TRUE(listed.count("UIRoot/Cell") && listed.count("UIRoot/Cell/Icon") && listed.count("UIRoot/Button_ok"));
    EXPECT_EQ(listed["UIRoot/Button_ok"]["enabled"], false);
    EXPECT_EQ(listed["UIRoot/Cell"]["enabled"], true);
    EXPECT_EQ(listed["UIRoot/Cell"]["accent"], true);
    EXPECT_EQ(listed["UIRoot/Cell/Icon"]["accent"], false);
    EXPECT_EQ(listed["UIRoot/Button_ok"]["accent"], false);
    const json& at = listed["UIRoot/Cell"];
    ask({{"op", "tap-at"}, {"x", at["x"]}, {"y", at["y"]}});
    EXPECT_EQ(bought.count, 1) << "at " << at.dump();
    EXPECT_EQ(tips.count, 0);
    const json& iconAt = listed["UIRoot/Cell/Icon"];
    ask({{"op", "tap-at"}, {"x", iconAt["x"]}, {"y", iconAt["y"]}});
    EXPECT_EQ(tips.count, 1);
}

// A red dot a screen shows itself, an image named as the layouts name dots, marks the button it is drawn on, as a
// lit dot of the tree does; a hidden one does not, nor one on an icon with a tap of its own inside the button. Each
// says what its first text says, an icon's inside it aside.
TEST_F(ClientHostTest, ATouchableIsListedWithTheRedDotAndTheTextShownOnIt) {
    engine::Node* cell = add("Cell", {0, -300});
    cell->addComponent<engine::Button>();
    engine::Node* icon = engine::Node::create("Icon", cell);
    icon->setSizeDelta({80, 80});
    icon->addComponent<engine::Image>();
    icon->addComponent<engine::Button>();
    engine::Node* iconDot = engine::Node::create("Image_red_point", icon);
    iconDot->addComponent<engine::Image>();
    engine::Node* dot = engine::Node::create("ImageRP", button);
    dot->addComponent<engine::Image>();
    auto dotted = [&] {
        ask({{"op", "settle"}, {"max", 1}});
        std::map<std::string, bool> out;
        for (const json& t : ask({{"op", "touchables"}})) out[t["path"]] = t["dotted"];
        return out;
    };
    auto listed = dotted();
    EXPECT_TRUE(listed["UIRoot/Button_ok"]);
    // What each says, as the monkey reads it: the button its label, the cell nothing of its icon's.
    engine::Node* count = engine::Node::create("Text_count", icon);
    count->addComponent<engine::Text>()->setText("x5");
    std::map<std::string, std::string> said;
    for (const json& t : ask({{"op", "touchables"}})) said[t["path"]] = t["label"];
    EXPECT_EQ(said["UIRoot/Button_ok"], "OK");
    EXPECT_EQ(said["UIRoot/Cell/Icon"], "x5");
    EXPECT_EQ(said["UIRoot/Cell"], "");
    EXPECT_TRUE(listed["UIRoot/Cell/Icon"]);
    EXPECT_FALSE(listed["UIRoot/Cell"]) << "the dot is the icon's";
    dot->setActive(false);
    EXPECT_FALSE(dotted()["UIRoot/Button_ok"]);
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
