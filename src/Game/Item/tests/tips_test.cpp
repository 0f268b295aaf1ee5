// The floating tips: what the item and job tips show, where they open and when they close.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "Game/Hero/ui/TipsJobUIFlow.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ui/BagUIDialog.h"
#include "Game/Item/ui/TipsUIFlow.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Relic/RelicScreens.h"
#include "engine/input/Input.h"
#include "engine/render/Raycast.h"
#include "engine/text/Text.h"
#include "framework/core/Global.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

#include "BagScreens.h"

namespace {

using Tips = BagShots;

Tavrel::UIManager& screens() { return Tavrel::UIManager::instance(); }

bool itemTipShown() {
    auto* tip = screens().peekUI("TipsUIFlow");
    return tip && tip->IsShow();
}

bool jobTipShown() {
    auto* tip = screens().peekUI("TipsJobUIFlow");
    return tip && tip->IsShow();
}

// One frame in which the given fingers touch down (none: a frame without new touches).
void touchFrame(std::initializer_list<int> fingers = {}) {
    auto& input = engine::Input::instance();
    for (int finger : fingers) input.fingerDown(finger, {300.0f + 40 * finger, 600});
    input.beginFrame();
    engine::World::instance().frame();
}

void liftFrame(std::initializer_list<int> fingers) {
    auto& input = engine::Input::instance();
    for (int finger : fingers) input.fingerUp(finger, {300.0f + 40 * finger, 600});
    input.beginFrame();
    engine::World::instance().frame();
}

engine::Camera* uiCamera(engine::Node* node) {
    for (engine::Node* at = node; at; at = at->parent())
        if (auto root = at->getComponent<Tavrel::DepthSortUIRoot>()) return root->ui_camera();
    return nullptr;
}

// The tip's own text of that key (the icon inside has texts of the same names).
engine::Text* boundText(Tavrel::UITemplate* ui, const char* key) {
    auto binder = ui->node()->getComponent<Tavrel::UIBinder>();
    return binder ? binder->GetUIComponent<engine::Text>(key) : nullptr;
}

std::string textOf(Tavrel::UITemplate* ui, const char* key) {
    auto* text = boundText(ui, key);
    return text ? text->text() : std::string("<missing>");
}

TEST_F(Tips, TheItemTipShowsEachKindItsOwnWay) {
    ThingPtr armor = ThingFactory::create("3:501:4:1");
    ASSERT_TRUE(armor);
    dynamic_cast<ThingArmor&>(*armor).level = 7;
    TipsUIFlow::Show(armor, -120, 80);
    frames(2);
    auto* tip = screens().GetUI<TipsUIFlow>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(textOf(tip, "Text_count"), "Lv.7");
    EXPECT_EQ(textOf(tip, "Text_content"), "");
    EXPECT_EQ(tip->node()->localPosition(), glm::vec2(-120, 80));

    // Goods: the count the player holds (12 in the sample stock) and the description, in place.
    TipsUIFlow::Show(ThingFactory::create("5:10001:1"), 150, -60);
    frames(2);
    EXPECT_EQ(screens().GetUI<TipsUIFlow>(), tip) << "a second item refreshes the open tip";
    EXPECT_TRUE(itemTipShown());
    EXPECT_EQ(textOf(tip, "Text_count"), Lang::format("HAVE_COUNT", 12));
    EXPECT_EQ(textOf(tip, "Text_content"), ThingFactory::create("5:10001:1")->description());
    EXPECT_EQ(tip->node()->localPosition(), glm::vec2(150, -60));
    shot("tips-item.png");
    for (const char* key : {"Text_attr_1", "Text_attr_2", "Text_attr_3", "Text_attr_4", "Text_attr_5", "Text_attr_6"})
        EXPECT_EQ(textOf(tip, key), "") << key;

    // A dress has no count line.
    TipsUIFlow::Show(ThingFactory::create("16:3001"), 0, 0);
    frames(2);
    EXPECT_FALSE(boundText(tip, "Text_count")->node()->activeSelf());

    // The kinds that word their own tip: a dress lists its bonuses, the second on a line of its own; a gem's
    // description carries the value of its first bonus.
    struct Case {
        const char* thing;
        std::ptrdiff_t lines;
    };
    for (Case c : {Case{"16:101", 2}, Case{"16:102", 1}}) {
        TipsUIFlow::Show(ThingFactory::create(c.thing), 0, 0);
        frames(2);
        const std::string content = textOf(tip, "Text_content");
        EXPECT_FALSE(content.empty()) << c.thing;
        EXPECT_EQ(std::ranges::count(content, '\n') + 1, c.lines) << c.thing;
    }
    TipsUIFlow::Show(ThingFactory::create("4:101:1"), 0, 0);
    frames(2);
    EXPECT_EQ(textOf(tip, "Text_content"), "A fiery stone that adds 40 to attack.");
}

// A description of three lines (the battle ticket's) shows whole: the tip grows below the box by what it needs, and
// a short description gives the tip back its size.
TEST_F(Tips, ALongDescriptionShowsWholeInsideTheTip) {
    TipsUIFlow::Show(ThingFactory::create("5:10001:1"), 0, 0);
    frames(2);
    auto* tip = screens().GetUI<TipsUIFlow>();
    ASSERT_TRUE(tip);
    const float short_height = tip->node()->rect().height;
    auto* content = boundText(tip, "Text_content");
    for (const char* thing : {"5:10003:1", "5:10001:1"}) {
        TipsUIFlow::Show(ThingFactory::create(thing), 0, 0);
        frames(2);
        EXPECT_EQ(content->visibleCount(), content->characterCount()) << thing << ": " << content->text();
        const float box_bottom = -content->node()->anchoredPosition().y + content->node()->rect().height;
        EXPECT_LE(box_bottom, tip->node()->rect().height) << thing;
    }
    EXPECT_EQ(tip->node()->rect().height, short_height);
    TipsUIFlow::Show(ThingFactory::create("5:10003:1"), 0, 0);
    frames(2);
    EXPECT_GT(tip->node()->rect().height, short_height);
}

TEST_F(Tips, TheAttributeTextsKeepOnlyWhatIsAskedFor) {
    TipsUIFlow::Show(ThingFactory::create("5:10001:1"), 0, 0);
    frames(2);
    auto* tip = screens().GetUI<TipsUIFlow>();
    ASSERT_TRUE(tip);
    const char* keys[] = {"Text_attr_1", "Text_attr_2", "Text_attr_3", "Text_attr_4", "Text_attr_5", "Text_attr_6"};
    struct Case {
        int main, secondary;
        const char* kept;  // one mark per text: x kept, . emptied
    };
    const Case cases[] = {{2, 4, "xxxxxx"}, {1, 3, "x.xxx."}, {0, 2, "..xx.."}, {3, 1, "..x..."}, {-1, 5, "......"}};
    for (const auto& c : cases) {
        for (const char* key : keys) boundText(tip, key)->setText("v");
        tip->SetMainAttarTextEmpty(c.main);
        tip->SetSecongAryAttarTextEmpty(c.secondary);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(textOf(tip, keys[i]), c.kept[i] == 'x' ? "v" : "")
                << c.main << "/" << c.secondary << " " << keys[i];
    }
}

TEST_F(Tips, TheTipClosesOnTheNextSingleTouchOnly) {
    TipsUIFlow::Hide();
    EXPECT_FALSE(screens().isLoaded("TipsUIFlow")) << "hiding a tip never loaded does nothing";

    // The finger that opens the tip is already down.
    touchFrame({1});
    TipsUIFlow::Show(ThingFactory::create("5:10001:1"), 0, 0);
    touchFrame();
    EXPECT_TRUE(itemTipShown());
    liftFrame({1});
    EXPECT_TRUE(itemTipShown());

    touchFrame({1, 2});
    EXPECT_TRUE(itemTipShown()) << "two fingers are not a single touch";
    liftFrame({1, 2});

    auto* tip = screens().peekUI("TipsUIFlow");
    ASSERT_TRUE(tip);
    Tavrel::Global::Callback check{dynamic_cast<TipsUIFlow*>(tip), &TipsUIFlow::_CheckClose};
    EXPECT_TRUE(Tavrel::Global::Instance()->updateList().contains(check));
    touchFrame({3});
    EXPECT_FALSE(itemTipShown());
    EXPECT_FALSE(Tavrel::Global::Instance()->updateList().contains(check)) << "the close check stops with the tip";
}

TEST_F(Tips, TheJobTipPutsTheTouchedJobFirst) {
    using ServerShared::JobType;
    TipsJobUIFlow::ShowTipsByJob(JobType::WU_JIANG);
    frames(2);
    auto* tip = screens().GetUI<TipsJobUIFlow>();
    ASSERT_TRUE(tip);
    auto place = [&](int icon) {
        return tip->node()->findDeep("Image_icon" + std::to_string(icon))->anchoredPosition();
    };
    const glm::vec2 p1 = place(1), p2 = place(2), p3 = place(3);
    struct Case {
        JobType job;
        const char* name;
        glm::vec2 icon1, icon2, icon3;
    };
    const Case cases[] = {{JobType::GONG_JIANG, "GONG_JIANG", p3, p1, p2},
                          {JobType::MOU_SHI, "MOU_SHI", p2, p3, p1},
                          {JobType::WU_JIANG, "WU_JIANG", p1, p2, p3}};
    for (const auto& c : cases) {
        TipsJobUIFlow::ShowTipsByJob(c.job);
        EXPECT_EQ(place(1), c.icon1) << c.name;
        EXPECT_EQ(place(2), c.icon2) << c.name;
        EXPECT_EQ(place(3), c.icon3) << c.name;
        EXPECT_EQ(textOf(tip, "Text_name"), Lang::get(c.name));
        EXPECT_EQ(tip->node()->anchoredPosition(), TipsJobUIFlow::kPosition);
    }
    TipsJobUIFlow::ShowTipsByJob(JobType::MOU_SHI);
    TipsJobUIFlow::ShowTipsByJob(static_cast<JobType>(9));
    EXPECT_EQ(place(1), p2) << "another job leaves the icons where they are";

    // By hero: the sample hero 1004 is an archer.
    TipsJobUIFlow::showTips(1004);
    EXPECT_EQ(place(2), p1);
    EXPECT_EQ(textOf(tip, "Text_name"), Lang::get("GONG_JIANG"));
    shot("tips-job.png");
    touchFrame({1});
    EXPECT_FALSE(jobTipShown());
}

TEST_F(Tips, AnIconOpensTheTipOfItsKindBesideItself) {
    BagUIDialog::Open("2");
    frames();
    auto* bag = screens().GetUI<BagUIDialog>();
    ASSERT_TRUE(bag);
    engine::Node* cell = bag->node()->findDeep("Scene_Bag_Goods_20001");
    ASSERT_TRUE(cell);
    auto icon = cell->getComponent<UIThing>();
    ASSERT_TRUE(icon);
    icon->thing = ThingFactory::create("5:20001:1");
    icon->ShowTips();
    frames(2);
    ASSERT_TRUE(itemTipShown());
    auto* tip = screens().GetUI<TipsUIFlow>();
    EXPECT_EQ(textOf(tip, "Text_name"), icon->thing->name());
    // The bag's first goods sit in the upper left: the tip opens right of and below the icon.
    auto screen = engine::localToScreen(*cell, std::nullopt, uiCamera(cell));
    auto opened = engine::localToScreen(*tip->node(), std::nullopt, uiCamera(tip->node()));
    ASSERT_TRUE(screen && opened);
    EXPECT_GT(opened->x, screen->x);
    EXPECT_LT(opened->y, screen->y);
    shot("tips-item-in-bag.png");

    // The same icon pinned by its right edge, where it stands: the tip opens where it did, not an icon's half
    // width further out (a gift icon pinned so at the right of a panel pushed its tip past the panel's edge).
    const glm::vec2 tip_at = tip->node()->localPosition();
    const glm::vec2 size{cell->rect().width, cell->rect().height};
    const glm::vec2 pivot = cell->pivot();
    cell->setPivot({1, 0.5f});
    cell->setAnchoredPosition(cell->anchoredPosition() + (glm::vec2(1, 0.5f) - pivot) * size);
    icon->ShowTips();
    frames(2);
    // (within the unit that the point's whole number drops)
    EXPECT_NEAR(tip->node()->localPosition().x, tip_at.x, 1);
    EXPECT_NEAR(tip->node()->localPosition().y, tip_at.y, 1);

    icon->showThing(ThingFactory::create("15:2001"));
    icon->ShowTips();
    frames(2);
    auto* relic_tip = screens().peekUI("TipsRelicUIFlow");
    ASSERT_TRUE(relic_tip) << "a relic opens the relic tip";
    EXPECT_TRUE(relic_tip->IsShow());
    shot("tips-relic.png");
}

// The item and relic tips stay whole on screen wherever their icon asks them to open; a point where the whole
// tip fits is kept as given.
TEST_F(Tips, ATipNearAnEdgeStaysWholeOnScreen) {
    // The tips layer is the screen, 720 x 1280 around its middle: the whole tip lies within it.
    auto inside = [](engine::Node* tip) {
        const engine::Rect screen = tip->parent()->rect();
        EXPECT_EQ(glm::vec2(screen.width, screen.height), glm::vec2(720, 1280));
        const engine::Rect own = tip->rect();
        const glm::vec2 at = tip->localPosition();
        return at.x + own.x >= screen.x && at.x + own.xMax() <= screen.xMax() && at.y + own.y >= screen.y &&
               at.y + own.yMax() <= screen.yMax();
    };
    struct Case {
        glm::ivec2 at;
        std::optional<glm::vec2> kept;  // where the tip stays when it fits as asked
    };
    const Case cases[] = {{{150, -60}, glm::vec2(150, -60)},
                          {{320, 100}, {}},
                          {{-330, -20}, {}},
                          {{40, 600}, {}},
                          {{-20, -640}, {}},
                          {{900, 900}, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        TipsUIFlow::Show(ThingFactory::create("5:10001:1"), c.at.x, c.at.y);
        frames(2);
        auto* tip = screens().GetUI<TipsUIFlow>();
        ASSERT_TRUE(tip);
        EXPECT_TRUE(inside(tip->node()));
        if (c.kept) EXPECT_EQ(tip->node()->localPosition(), *c.kept);
        Tavrel::openScreen(
            RelicTipScreen{std::make_shared<RelicInfo>(*ThingFactory::create("15:2001")), c.at.x, c.at.y});
        frames(2);
        auto* relic_tip = screens().peekUI("TipsRelicUIFlow");
        ASSERT_TRUE(relic_tip && relic_tip->IsShow());
        EXPECT_TRUE(inside(relic_tip->node()));
    }
    touchFrame({1});
    liftFrame({1});
    TipsUIFlow::Show(ThingFactory::create("5:10001:1"), 320, 100);
    frames(2);
    shot("tips-item-at-the-edge.png");
}

TEST(TipsPlace, TheTipOpensTowardTheMiddle) {
    struct Case {
        glm::vec2 point;
        glm::ivec2 at;
    };
    // A 120 x 120 icon: 140 sideways, 165 up or down.
    const Case cases[] = {{{300.7f, 400.2f}, {160, 235}},
                          {{-300.7f, -400.2f}, {-160, -235}},
                          {{0, 0}, {140, 165}},
                          {{10, -10}, {-130, 155}}};
    for (const auto& c : cases)
        EXPECT_EQ(UIThing::tipsPosition(c.point, 120, 120), c.at) << c.point.x << "," << c.point.y;
}

}  // namespace
