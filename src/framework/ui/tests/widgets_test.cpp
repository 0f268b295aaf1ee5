// Carousels and lists.

#include <gtest/gtest.h>

#include "UITestKit.h"
#include "engine/render/Image.h"
#include "framework/ui/widgets/DynamicScrollView.h"

using namespace Tavrel;
using namespace uitest;

namespace {

// A five-card carousel starts with card 2 in the centre and its neighbours 185 apart. Both
// listeners capture this, so a Carousel has to stay at one address, uncopied, for as long as
// frames or drags drive its view.
struct Carousel {
    engine::Node* root = engine::Node::create("view");
    DynamicScrollView* view = nullptr;
    std::vector<int> focused, ended;
    explicit Carousel(int count) {
        engine::Node* card = engine::Node::create("card", root);
        // The card carries its item component before the view is initialised, because it is the
        // template the other cards come from and also serves as one of the cards itself.
        card->addComponent<DynamicScrollViewItem>();
        view = root->addComponent<DynamicScrollView>();
        view->goItem = card;
        // The listeners are attached before Init, so the recorded lists hold every index reported
        // from the first moment on.
        view->OnIndexChange.add([this](int i) { focused.push_back(i); });
        view->OnEndDragCallback.add([this](int i) { ended.push_back(i); });
        view->Init(count);
    }
    // Reads the card's current position on each call, so the same call gives different values
    // before and after a drag or some frames.
    float x(int i) { return view->Items()[i]->node()->anchoredPosition().x; }
};

TEST(DynamicScrollView, BuildsAroundTheTemplateAndFocusesTheMiddle) {
    setUp();
    Carousel c(5);
    // The node named card is the template, found at index 2 of 5. It is used as the middle card
    // rather than hidden, so the other four are laid out to its left and right.
    EXPECT_EQ(c.view->Items()[2]->node()->name(), "card");
    EXPECT_EQ((std::vector<float>{c.x(0), c.x(1), c.x(3), c.x(4)}), (std::vector<float>{-370, -185, 185, 370}));
    // The focus is reported by a frame, not by Init: one frame is enough for card 2 to be
    // announced.
    frames(1);
    EXPECT_EQ(c.focused, (std::vector<int>{2}));
    // Scale falls with distance from the centre: card 3 is 185 away, so it shrinks by 185 / 600 to
    // about 0.692.
    EXPECT_NEAR(c.view->Items()[3]->node()->localScale().x, 1 - 185.0f / 600, 1e-5);

    // OnDrag changes the vector it is given, so the drag has to be a named variable. The factor is
    // 0.8: 100 in, 80 out, and the cards move by the 80.
    glm::vec2 drag{100, 0};
    c.view->OnDrag(drag);
    EXPECT_EQ(drag.x, 80) << "the event sees the scaled delta";
    EXPECT_EQ(c.x(2), 80);
    c.view->OnEndDrag();
    frames(30);
    // After the drag card 2 is 80 from the centre and card 1 is 105 away (-185 + 80), so card 2 is
    // still the nearest and is the one reported.
    EXPECT_EQ(c.ended, (std::vector<int>{2}));
    EXPECT_FLOAT_EQ(c.x(2), 0) << "a short drag snaps back";
    EXPECT_FALSE(c.view->is_draging);
}

TEST(DynamicScrollView, ReleaseBeforeAnyFocusSnapsToTheNearestCard) {
    setUp();
    Carousel c(5);
    // No frame runs before the drag, so no index has been focused yet. The -200 is scaled to -160,
    // which puts card 2 at -160 and card 3 at 185 - 160 = 25.
    glm::vec2 drag{-200, 0};  // card 3 ends up at 25 from the centre
    c.view->OnDrag(drag);
    c.view->OnEndDrag();
    // The end of the drag is reported within OnEndDrag itself, before any frame. The slide to the
    // centre comes afterwards, over the following frames.
    EXPECT_EQ(c.ended, (std::vector<int>{3}));
    frames(30);
    EXPECT_FLOAT_EQ(c.x(3), 0);
}

TEST(DynamicScrollView, ClickingASideCardCentresItAndAFocusedOneReportsTheClick) {
    setUp();
    Carousel c(5);
    std::vector<int> clicked;
    c.view->OnClickItemCallback.add([&](int i) { clicked.push_back(i); });
    // Card 2 has to be focused first, so that card 4 counts as a side card when it is clicked.
    frames(1);
    c.view->Items()[4]->OnClick();
    frames(30);
    EXPECT_FLOAT_EQ(c.x(4), 0);
    // A click on a side card is used up by the move to the centre. Owners hear only of a click on
    // the card that already has the focus.
    EXPECT_TRUE(clicked.empty());
    // By now card 4 has settled in the centre, so the same call takes the other branch and reports
    // at once, without waiting for a frame.
    c.view->Items()[4]->OnClick();
    EXPECT_EQ(clicked, (std::vector<int>{4}));
    frames(30);
    // The target 4 is reported ahead of card 3, which lies nearer. A listener has to cope with an
    // index that comes, goes and comes back, and with the same index twice in a row.
    EXPECT_EQ(c.focused, (std::vector<int>{2, 4, 3, 4, 4})) << "card 3 passes the centre on the way";
}

}  // namespace

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/widgets/ScrollRectTiles.h"
#include "framework/ui/widgets/UITileListController.h"

namespace {

struct Row : engine::Cloneable<Row>, IUITileListItemRenderer<int> {
    // Starts at -1, which is no datum in these tests, so a slot that was never bound cannot pass
    // for one that shows row 0.
    int shown = -1;
    int updates = 0;
    void UpdateTileListItemData(const int& data, int) override {
        shown = data;
        ++updates;
    }
};

// Stands in for a scroll view without any layout, physics or frames: the viewport is whatever size
// the constructor got, and a scroll happens entirely inside scrollTo. That lets the window
// arithmetic be checked against exact offsets.
struct FakeScroll : ITileScrollView {
    engine::Node* view = engine::Node::create("scroll");
    engine::Node* box = engine::Node::create("content", view);
    std::function<void()> listener;
    FakeScroll(glm::vec2 size) {
        view->setSizeDelta(size);
        box->setSizeDelta(size);
    }
    engine::Node* content() const override { return box; }
    engine::Rect viewport() const override { return view->rect(); }
    bool vertical() const override { return true; }
    // Holds a single listener; a second call replaces the first.
    void setValueChanged(std::function<void()> l) override { listener = std::move(l); }
    void scrollTo(float y) {
        // The content moves before the listener runs. The listener gets no arguments, so it can
        // only learn the new offset from the content's position. A positive y means scrolled down.
        box->setAnchoredPosition({0, y});
        if (listener) listener();
    }
};

struct TileList : ::testing::Test {
    void SetUp() override { setUp(); }
    // Rows 100 units high (96 + the 4 gap) in a viewport of 4.5 rows.
    FakeScroll scroll{{300, 450}};
    // Has to stay declared below scroll: members are initialised in declaration order, and this
    // lambda puts the row under scroll.box. These nodes are made when the fixture is constructed,
    // which gtest does before SetUp, so setUp must leave existing nodes alone.
    engine::Node* item = [this] {
        engine::Node* n = engine::Node::create("row", scroll.box);
        n->setSizeDelta({300, 96});
        return n;
    }();
    UITileListController<int, Row> list;
    // Each datum equals its own index, so the value a slot shows tells which row was bound to it.
    std::vector<int> data(int n) {
        std::vector<int> d(n);
        for (int i = 0; i < n; ++i) d[i] = i;
        return d;
    }
    // Every shown slot shows the datum of its row.
    void expectWindow(int first, int count) {
        // A failed ASSERT leaves only this helper, not the calling test. It still keeps the loop
        // below from asking for slots that do not exist.
        ASSERT_EQ(list.dataStartIndex(), first);
        ASSERT_EQ(list.shownCount(), count);
        for (int k = 0; k < count; ++k) EXPECT_EQ(list.itemAt(k)->shown, first + k) << "slot " << k;
    }
};

TEST_F(TileList, KeepsOnlyTheVisibleRowsWhateverTheLength) {
    list.InitTileList(&scroll, item, 4, 0);
    for (int n : {100, 10000}) {
        // The same list takes both lengths in turn. 450 / 100 makes five rows that can be in view,
        // and one spare gives six slots, for 100 rows and for 10000 alike.
        list.SetDataProvider(data(n));
        EXPECT_EQ(list.itemCount(), 6u) << n << " rows";
        expectWindow(0, 6);
    }
    // Row 0 is still half in view at 50, so the window must not move yet. It advances only by
    // whole rows: 1230 / 100 gives a first row of 12.
    scroll.scrollTo(50);
    expectWindow(0, 6);
    scroll.scrollTo(1230);
    expectWindow(12, 6);
    // Far beyond the end the window is held at the last full one: 10000 - 6 = 9994. Without that
    // limit the slots would be bound to rows past the end of the data.
    scroll.scrollTo(999999);
    expectWindow(9994, 6);
    // A jump back over thousands of rows has to rebind every slot, since none of the rows shown
    // before is in the new window.
    scroll.scrollTo(300);
    expectWindow(3, 6);
    EXPECT_EQ(list.itemCount(), 6u);
}

TEST_F(TileList, ARefreshAfterScrollingBindsTheRowsAtTheTop) {
    list.InitTileList(&scroll, item, 4, 0);
    list.SetDataProvider(data(100));
    scroll.scrollTo(1230);
    // The new data arrive while the window starts at row 12. The refresh has to put both the
    // content and the window back to the top; moving just one of them would show rows 12 to 17 at
    // the place of rows 0 to 5.
    list.SetDataProvider(data(100));
    EXPECT_EQ(scroll.box->anchoredPosition().y, 0);
    expectWindow(0, 6);
    // Scrolling has to work on from the reset position: 230 / 100 gives row 2, with nothing left
    // over from the earlier 1230.
    scroll.scrollTo(230);
    expectWindow(2, 6);
}

// A panel filled in the frame it first shows: its column has not yet given the list its height.
TEST_F(TileList, AListFilledBeforeItsScreenIsLaidOutStillFillsItsView) {
    engine::Node* column = engine::Node::create("panel");
    column->setSizeDelta({300, 600});
    auto* layout = column->addComponent<engine::VerticalLayoutGroup>();
    layout->setControlChildSize(true, true);
    // Width is expanded but height is not, so the spare height goes to the child that asks for it
    // by its flexible height: 600 - 150 for the header leaves 450 for the holder.
    layout->setForceExpand(true, false);
    engine::Node* header = engine::Node::create("header", column);
    header->addComponent<engine::LayoutElement>()->setPreferredHeight(150);
    engine::Node* holder = engine::Node::create("holder", column);
    // The holder starts with no height, and the view stretched over it has none either until the
    // column has been laid out.
    holder->setSizeDelta({300, 0});
    holder->addComponent<engine::LayoutElement>()->setFlexibleHeight(1);
    engine::Node* view = engine::Node::create("view", holder);
    view->stretch();
    engine::Node* box = engine::Node::create("content", view);
    engine::Node* row = engine::Node::create("row", box);
    row->setSizeDelta({300, 96});
    // This local hides the fixture's FakeScroll of the same name. This test runs on a real
    // ScrollRect behind the ScrollRectTiles adapter.
    auto* scroll = view->addComponent<engine::ScrollRect>();
    scroll->setViewport(view);
    scroll->setContent(box);
    scroll->setVertical(true);
    scroll->setHorizontal(false);
    ScrollRectTiles tiles;
    tiles.attach(scroll);
    // Guards the premise: if the column had already run, the test would pass without showing
    // anything about a list filled too early.
    ASSERT_LT(tiles.viewport().height, 1) << "the column has not run yet";
    UITileListController<int, Row> rows;
    rows.InitTileList(&tiles, row, 4, 0);
    // No frame is pumped between building the panel and the check below, so the height of 450 has
    // to be worked out during these calls and not on a later frame.
    rows.SetDataProvider(data(100));
    EXPECT_EQ(rows.shownCount(), 6) << "450 high in rows of 100: five in view and one spare";
}

TEST_F(TileList, GridWindowEndsAtTheLastRow) {
    FakeScroll grid{{300, 200}};  // two rows visible, three shown
    engine::Node* cell = engine::Node::create("cell", grid.box);
    cell->setSizeDelta({96, 96});
    UITileListController<int, Row> g;
    g.InitTileList(&grid, cell, 3, 0, 100, 100, 0, 0, {});
    // Ten cells at three to a row make four rows, the last holding a single cell.
    g.SetDataProvider(data(10));
    // Three rows are shown of four, so the window can start no later than row 1, which is cell 3.
    // From there 10 - 3 = 7 cells remain, and the two empty places of the last row count as not
    // shown.
    grid.scrollTo(400);
    EXPECT_EQ(g.dataStartIndex(), 3);
    EXPECT_EQ(g.shownCount(), 7);
    grid.scrollTo(0);
    EXPECT_EQ(g.dataStartIndex(), 0);
    // Back at the top all three shown rows are full, so the slots hidden at the end have to come
    // back: 3 x 3 = 9.
    EXPECT_EQ(g.shownCount(), 9);
}

}  // namespace

#include "framework/ui/widgets/CircleScrollView.h"
#include "framework/ui/widgets/UIAlbumList.h"

namespace {

TEST(CircleScrollView, FollowsTheCarouselAround) {
    setUp();
    engine::Node* screen = engine::Node::create("screen");
    Carousel c(5);
    // Nothing hands the carousel to the circle; the two are tied only through the shared screen
    // node. Keep this tree shape, with the carousel beside the circle's holder.
    c.root->setParent(screen);
    engine::Node* holder = engine::Node::create("holder", screen);
    engine::Node* circleNode = engine::Node::create("circle", holder);
    // The circle's cards exist before its component is added, one for each card of the carousel.
    for (int i = 0; i < 5; ++i) engine::Node::create("card" + std::to_string(i), circleNode);
    auto* circle = circleNode->addComponent<CircleScrollView>();
    // The test adds no Image to the circle, so the one read below has to come from the component
    // itself. It is fully transparent and yet takes part in raycasts.
    frames(1);
    auto catcher = circleNode->getComponent<engine::Image>();
    ASSERT_TRUE(catcher) << "the view catches the pointer over its whole rectangle";
    EXPECT_EQ(catcher->color().a, 0);
    EXPECT_TRUE(catcher->raycastTarget());
    auto card = [&](int i) { return circleNode->child(static_cast<std::size_t>(i)); };
    EXPECT_FLOAT_EQ(card(2)->localScale().x, 1);
    // The circle runs against the carousel's order: card 1 lies to the right and card 3 to the
    // left of the front card 2. 68.4 is 200 times the sine of 20 degrees.
    EXPECT_NEAR(card(1)->localScale().x, 0.932, 1e-3);
    EXPECT_NEAR(card(1)->anchoredPosition().x, 68.4, 0.1);
    EXPECT_NEAR(card(3)->anchoredPosition().x, -68.4, 0.1);

    c.view->ClickFocus(4, false);
    frames(60);  // the last turn starts when card 4 nears the centre
    // Moving the focus from 2 to 4 is two steps of 20 degrees, hence -40. Card 0 started two steps
    // to the right, at 40, so the turn brings it to the front while the carousel's own centre card
    // is 4.
    EXPECT_FLOAT_EQ(circle->currentAngle(), -40);
    EXPECT_NEAR(card(0)->anchoredPosition().x, 0, 1e-3) << "card 0 comes to the front";
    EXPECT_FALSE(card(4)->activeSelf() && card(4)->anchoredPosition().x > 199) << "nothing at the back shows";
}

// The value shown tells which datum the album bound to an item; -1 means none yet.
struct Skin : engine::Cloneable<Skin>, IUIAlbumListItem<int> {
    int shown = -1;
    void UpdateItem(const int& data, int) override { shown = data; }
};

// Records the calls in order, which lets the tests tell a repeated report from a single one.
struct Owner : IUIAlbumList {
    std::vector<int> focus, clicks;
    void OnUIAlbumItemFocus(int i) override { focus.push_back(i); }
    void OnUIAlbumItemClick(int i) override { clicks.push_back(i); }
};

TEST(UIAlbumList, CentresTheShownItemAndSnapsAfterDrags) {
    setUp();
    engine::Node* root = engine::Node::create("album");
    engine::Node* tpl = engine::Node::create("skin", root);
    Owner owner;
    UIAlbumList<int, Skin> album;
    album.Init(&owner, root, tpl, 160);
    album.SetDataList({10, 11, 12, 13, 14}, 3);
    // The focus is reported inside SetDataList, with no frame in between, so an owner has to be
    // ready for the callback before it hands over the data.
    EXPECT_EQ(owner.focus, (std::vector<int>{3}));
    EXPECT_FLOAT_EQ(album.itemAt(3)->node()->anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(album.itemAt(3)->node()->localScale().x, 1);
    EXPECT_FLOAT_EQ(album.itemAt(2)->node()->localScale().x, 0.8f);
    EXPECT_EQ(album.itemAt(4)->shown, 14);

    // Item 2 starts one cell to the left at -160 and ends at 10, while item 3 moves out to 170.
    // The half cell is 80, so item 2 is now the one to snap to.
    album._OnDrag({170, 0});  // item 2 comes within half a cell
    album.UpdateAnimation();
    album._OnEndDrag();
    for (int i = 0; i < 30; ++i) {
        frames(1);
        // The album is a plain object and not a component, so the test steps its animation itself
        // after each frame.
        album.UpdateAnimation();
    }
    EXPECT_EQ(album.currentIndex(), 2);
    EXPECT_NEAR(album.itemAt(2)->node()->anchoredPosition().x, 0, 1e-3);
    album._OnClick(2);
    EXPECT_EQ(owner.clicks, (std::vector<int>{2}));
    frames(30);

    album.SetDataList({1, 2, 3}, 0);
    // Counts the items ever made, not those in use: five from the first list, and none added for
    // the three of the second.
    EXPECT_EQ(album.madeCount(), 5u) << "the second list reuses the pooled items";
    EXPECT_EQ(root->childCount(), 4u) << "the template and three items: the two left over wait in the hidden layer";

    // With no items there is nothing to centre, but the owner still hears index 4. It must not use
    // a reported index on its data without checking the length.
    album.SetDataList({}, 4);
    EXPECT_EQ(owner.focus.back(), 4) << "an empty list still reports the index it was given";
    EXPECT_EQ(root->childCount(), 1u);
}

// The list hears the drags of its item root itself, in the root's own units whatever the canvas scale.
TEST(UIAlbumList, DragsOnTheItemRootMoveTheItemsAndAReleaseSnaps) {
    setUp();
    engine::Node* canvas = uitest::canvasRoot();
    engine::Node* root = engine::Node::create("album", canvas);
    engine::Node* tpl = engine::Node::create("skin", root);
    Owner owner;
    UIAlbumList<int, Skin> album;
    album.Init(&owner, root, tpl, 160);
    album.SetDataList({10, 11, 12, 13, 14}, 3);
    // The listener is not added by this test, so it has to come from Init, which puts it on the
    // item root.
    auto* drag = root->getComponent<UIEventTriggerListenerDrag>().get();
    ASSERT_TRUE(drag);
    engine::PointerEventData e;
    // Both points are given in the root's units and turned into screen points, so the finger
    // travels exactly 170 root units at any canvas scale. The album has to convert back; using the
    // screen distance as it is would be right only at a scale of 1.
    e.position = engine::events::localToScreen(root, {0, 0});
    drag->onBeginDrag(e);
    e.position = engine::events::localToScreen(root, {170, 0});
    drag->onDrag(e);
    EXPECT_NEAR(album.itemAt(2)->node()->anchoredPosition().x, 10, 1e-2) << "item 2 moved 170 with the finger";
    // The animation step runs between the drag and the release, so the album has seen the new
    // positions before it chooses the item to snap to.
    album.UpdateAnimation();
    drag->onEndDrag(e);
    for (int i = 0; i < 30; ++i) {
        frames(1);
        album.UpdateAnimation();
    }
    EXPECT_EQ(album.currentIndex(), 2);
    EXPECT_NEAR(album.itemAt(2)->node()->anchoredPosition().x, 0, 1e-3);
}

}  // namespace

#include "engine/render/Screen.h"
#include "engine/ui/Slider.h"
#include "framework/ui/widgets/InputControls.h"

namespace {

TEST(InputControls, LongPressReleasesOncePerPress) {
    setUp();
    auto* press = engine::Node::create("p")->addComponent<LongPressControll>();
    std::vector<std::string> seen;
    press->onDown.add({press, [&] { seen.push_back("down"); }});
    press->onLongPress.add({press, [&] { seen.push_back("long"); }});
    press->onRelease.add({press, [&] { seen.push_back("release"); }});
    engine::PointerEventData e;
    press->onPointerDown(e);
    // Released after 0.4 s the press is still short, so the first round gives no long event. The
    // 40 frames of the second press are about 0.67 s, which is enough for one.
    frames(24);  // 0.4 s
    press->onPointerUp(e);
    press->onPointerDown(e);
    frames(40);
    // Leaving the control already ends the press. The pointer-up that follows must not report a
    // second release, so the handler for each has to check whether a press is still on.
    press->onPointerExit(e);
    press->onPointerUp(e);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "release", "down", "long", "release"}));
}

TEST(InputControls, WheelTurnsTwiceAndDragClicksAreDropped) {
    setUp();
    auto* wheel = engine::Node::create("w")->addComponent<WheelControl>();
    wheel->StartPlay();
    // At 60 frames a second the turn lasts two seconds: still playing at frame 119 and over by
    // frame 121. The margin of a frame on either side keeps the check clear of rounding.
    frames(119);
    EXPECT_TRUE(wheel->playing());
    frames(2);
    EXPECT_FALSE(wheel->playing());
    // Two full turns end at -720, read without being folded back into one turn, so the angle also
    // tells how many turns were made.
    EXPECT_NEAR(wheel->node()->localEuler().z, -720, 1e-2);

    auto* drag = engine::Node::create("d")->addComponent<TestDrag>();
    int clicks = 0;
    // Only the total is checked: of three clicks, one during the drag, one after its end and one
    // after a cancel, exactly one may get through.
    drag->OnClickAction = [&](engine::PointerEventData&) { ++clicks; };
    engine::PointerEventData e;
    drag->onBeginDrag(e);
    drag->onPointerClick(e);
    drag->onEndDrag(e);
    drag->onPointerClick(e);
    drag->onCancel(e);
    drag->onPointerClick(e);
    EXPECT_EQ(clicks, 1);
}

TEST(InputControls, SliderPagesForwardEndlessly) {
    setUp();
    engine::Node* strip = engine::Node::create("strip");
    engine::Node* content = engine::Node::create("content", strip);
    for (int i = 0; i < 3; ++i) engine::Node::create("page" + std::to_string(i), content);
    auto* slider = strip->addComponent<SliderControl>();
    // Scrollbar and content are plain fields that have to be set before StartSlider, which needs
    // both to move the pages.
    slider->m_scrollbar = engine::Node::create("bar", strip)->addComponent<engine::Scrollbar>();
    slider->m_content = content;
    slider->StartSlider(3);
    std::vector<int> pages;
    std::vector<float> targets;
    // Sampling late in each page, and then every 180 frames or 3 s, keeps a slide in progress out
    // of the readings.
    frames(168);  // each sample 2.8 s into a page, after its slide settled
    for (int step = 0; step < 3; ++step) {
        frames(180);
        pages.push_back(slider->index());
        targets.push_back(slider->target());
    }
    EXPECT_EQ(pages, (std::vector<int>{2, 3, 1}));
    // Targets are scrollbar values, where three pages lie at 0, 0.5 and 1. Page 2 is at 0.5 in the
    // first order. For page 3 the strip is reordered to page2, page0, page1, so it shows at 0, and
    // page 1 then follows at 0.5. The index counts from 1, the node names from 0.
    EXPECT_EQ(targets, (std::vector<float>{0.5f, 0, 0.5f})) << "after the last page the strip starts over";
    EXPECT_EQ(content->child(0)->name(), "page2") << "the last page moved to the front";
    slider->StopSlider();
}

TEST(LayoutFitters, CapsWidthAndHeight) {
    setUp();
    auto* fit = engine::Node::create("f")->addComponent<MaxContentSizeFitter>();
    fit->DoMaxHorizontalFit = fit->DoMaxVerticalFit = true;
    fit->MaxHorizontalFit = 400;
    fit->MaxVerticalFit = 300;
    struct Case {
        glm::vec2 in, out;
    };
    // Each axis is limited by itself and only downwards: 500 is cut to 400 while 200 stays, 320 is
    // cut to 300 while 350 stays, and a size under both limits is left as it is.
    for (auto c : {Case{{500, 200}, {400, 200}}, Case{{350, 320}, {350, 300}}, Case{{350, 200}, {350, 200}}}) {
        fit->node()->setSizeDelta(c.in);
        fit->fit();
        EXPECT_EQ(fit->node()->sizeDelta(), c.out);
    }
}

// The fit reads and writes the rectangle's own size, also for one stretched over its parent.
TEST(LayoutFitters, ARectangleGrowsToTheScreensHeightToWidth) {
    setUp();
    // The screen size is shared by the whole test program, so it is kept here and put back at the
    // end. The checks in the loop are EXPECTs, which do not leave the test, so a failed one cannot
    // skip the restore.
    const glm::vec2 before = engine::screen::size();
    struct Case {
        int screen_w, screen_h;
        bool stretched;
        float height;
    };
    // 720 x 2400 / 1080 is 1600, and a rectangle that grows gets one unit more, 1601. At 1080 x
    // 1920 the result is exactly the 1280 it already has, so it stays without the extra unit.
    for (const Case& c : {Case{1080, 2400, false, 1601}, Case{1080, 2400, true, 1601}, Case{1080, 1920, false, 1280},
                          Case{1080, 1920, true, 1280}}) {
        engine::screen::setSize(c.screen_w, c.screen_h);
        engine::Node* parent = engine::Node::create("parent");
        parent->setSizeDelta({720, 1280});
        engine::Node* n = engine::Node::create("fit", parent);
        if (c.stretched)
            n->stretch();
        else
            n->setSizeDelta({720, 1280});
        n->addComponent<UIRectFit>()->FitUIScale();
        // The result is read through rect(), which gives the real size for both the fixed and the
        // stretched rectangle.
        EXPECT_NEAR(n->rect().height, c.height, 0.01f) << c.screen_w << "x" << c.screen_h << " " << c.stretched;
        EXPECT_FLOAT_EQ(n->rect().width, 720);
    }
    engine::screen::setSize(static_cast<int>(before.x), static_cast<int>(before.y));
}

}  // namespace

#include "framework/ui/widgets/PanelToggleControl.h"

namespace {

struct Panel : UITemplate {};

TEST(PanelToggleControl, OneTabShowsAndChecksCanRefuse) {
    setUp();
    PanelToggleControl tabs;
    std::vector<Panel*> panels;
    std::vector<engine::Toggle*> toggles;
    int changes = 0, clicks = 0;
    bool thirdOpen = false;
    // Types count from 1 and the vectors from 0, so type 2 is toggles[1].
    for (int type = 1; type <= 3; ++type) {
        panels.push_back(engine::Node::create("panel")->addComponent<Panel>());
        toggles.push_back(engine::Node::create("toggle")->addComponent<engine::Toggle>());
        toggles.back()->onValueChanged.add({toggles.back(), [&](bool) { ++changes; }});
        // Stays empty for types 1 and 2: a tab without a check can always be opened. The check of
        // type 3 reads thirdOpen at each call, so changing the variable later opens the tab.
        std::function<bool()> check;
        if (type == 3) check = [&] { return thirdOpen; };
        tabs.Regist(type, panels.back(), toggles.back(), check, [&](engine::Toggle*) { ++clicks; });
    }
    EXPECT_FALSE(tabs.IfShowed(1) || tabs.IfShowed(2) || tabs.IfShowed(3)) << "no panel is set up before a show";
    // Show is the path taken by code, not by a player: it sets the toggles silently, so neither
    // the value listeners nor the click callback run.
    tabs.Show(2);
    EXPECT_EQ(changes, 0) << "toggles switch without their events";
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[0]->isOn() || toggles[2]->isOn());
    EXPECT_TRUE(tabs.IfShowed(2));
    EXPECT_FALSE(tabs.IfShowed(1) || tabs.IfShowed(3));

    // Setting the toggle with its event is what a player's tap does. The check of type 3 says no,
    // so the click callback is skipped and panel 2 stays.
    toggles[2]->setIsOn(true);
    EXPECT_EQ(clicks, 0) << "refused by its open check";
    EXPECT_TRUE(tabs.IfShowed(2));
    // CheckOpen asks the checks again and hides the toggle of a tab that is refused, instead of
    // waiting for a tap.
    tabs.CheckOpen();
    EXPECT_FALSE(toggles[2]->node()->activeSelf());

    thirdOpen = true;
    // Puts the toggle off silently first, so that the next line is a real change whatever state
    // the refusal left it in.
    toggles[2]->setIsOnWithoutNotify(false);
    toggles[2]->setIsOn(true);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(tabs.IfShowed(3));
    EXPECT_FALSE(toggles[1]->isOn());

    int visited = 0;
    // Returning true ends the walk: type 1 is visited and goes on, type 2 is visited and stops, so
    // type 3 is never reached and the count is 2.
    tabs.Foreach([&](int type, engine::Toggle*, UITemplate*) { return ++visited, type == 2; });
    EXPECT_EQ(visited, 2);
    EXPECT_THROW(tabs.Show(9), engine::MissingError);
}

// A tabbed screen the guide asks about by name; the screen cache may destroy it meanwhile.
struct TabbedScreen : engine::Cloneable<TabbedScreen, UITemplate>, IPanelToggleControlOwner {
    int shown = 0;
    void ShowPanel(int type) override { shown = type; }
    bool IfPanelShowed(int type) override { return type == shown; }
};

TEST(PanelToggleControlOwnerManager, AsksTheScreenByNameAndADestroyedOneShowsNothing) {
    setUp();
    engine::Node* n = engine::Node::create("TabbedScreen");
    auto* screen = n->addComponent<TabbedScreen>();
    screen->ShowPanel(2);
    PanelToggleControlOwnerManager::Regist("TabbedScreen", screen);
    EXPECT_TRUE(PanelToggleControlOwnerManager::ifPanelShowed("TabbedScreen", 2));
    EXPECT_FALSE(PanelToggleControlOwnerManager::ifPanelShowed("TabbedScreen", 1));
    // A name that was never registered is an error, while a registered screen that has since been
    // destroyed is an ordinary no.
    EXPECT_THROW(PanelToggleControlOwnerManager::ifPanelShowed("NeverRegistered", 2), engine::MissingError);
    n->destroyImmediate();
    // The screen was showing panel 2 when it went, so an answer taken from it would be true. False
    // shows that the manager noticed the destruction first.
    EXPECT_FALSE(PanelToggleControlOwnerManager::ifPanelShowed("TabbedScreen", 2)) << "and it is not called";
}

TEST(ToggleGroupEx, ShowsOneObjectByIndex) {
    setUp();
    auto* group = engine::Node::create("g")->addComponent<ToggleGroupEx>();
    for (int i = 0; i < 3; ++i) group->_group_items.push_back(engine::Node::create("item", group->node()));
    group->SetIndex(2);
    EXPECT_FALSE(group->_group_items[0]->activeSelf());
    EXPECT_TRUE(group->_group_items[2]->activeSelf());
    // Valid indices here are 0 to 2. One past the end is ignored and the former choice stays,
    // rather than every object being hidden.
    group->SetIndex(3);
    EXPECT_EQ(group->current_index(), 2);
}

}  // namespace

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/ui/widgets/SelectUITpl.h"

namespace {

TEST(SelectUITpl, PicksMarkTheRowUpdateTheHeaderThenTellTheOwner) {
    // The prompt shown before a choice goes through the translation table, so the header reads
    // Choose and not the key.
    setUp({{"请选择", "Choose"}});
    // The template is built in code with just the parts the widget looks up. It finds them by
    // their bound names, so these strings have to match what the widget asks for.
    UITemplateSource::add(UIManager::fullTemplatePath("TplCommon/SelectUITpl"), [] {
        engine::Node* root = engine::Node::create("tpl");
        auto* binder = root->addComponent<UIBinder>();
        auto add = [](engine::Node* parent, const char* name) { return engine::Node::create(name, parent); };
        binder->bind("Button_select", add(root, "Button_select")->addComponent<engine::Button>());
        binder->bind("Text_select", add(root, "Text_select")->addComponent<engine::Text>());
        engine::Node* area = add(root, "Select_area");
        binder->bind("Select_area", area->addComponent<engine::Canvas>());
        engine::Node* column = add(area, "Area_Select_Scroll_View_Content");
        binder->bind("Area_Select_Scroll_View_Content", column->addComponent<engine::VerticalLayoutGroup>());
        engine::Node* row = add(column, "SelectItemUITpl");
        // The row has a binder of its own, because Button_select occurs both in the header and in
        // the row. One shared binder could not keep the two apart.
        auto* rowBinder = row->addComponent<UIBinder>();
        rowBinder->bind("Button_select", add(row, "Button_select")->addComponent<engine::Button>());
        rowBinder->bind("Text_content", add(row, "Text_content")->addComponent<engine::Text>());
        rowBinder->bind("flag_select", add(row, "flag_select")->addComponent<engine::Image>());
        binder->bind("SelectItemUITpl", rowBinder);
        return root;
    });
    auto* select = UIManager::instance().LoadUI<SelectUITpl>();
    ASSERT_TRUE(select);
    select->SetVisible(true);
    std::vector<std::pair<int, std::string>> picks;
    // The callback reads the header from inside the pick. It sees the new text only if the widget
    // updates the header before it calls the owner, so the order of those two steps is part of
    // what is checked.
    select->Init({{1, "Spring"}, {2, "Summer"}, {3, "Autumn"}},
                 [&](int id) { picks.emplace_back(id, childOf<engine::Text>(select, "Text_select")->text()); });
    ASSERT_EQ(select->rows().size(), 3u);
    EXPECT_EQ(childOf<engine::Text>(select, "Text_select")->text(), "Choose");
    // A choice made by code marks the row and sets the header but does not call the owner: picks
    // later holds only the one made by pressing a row.
    select->SetSelectId(2);
    auto flag = [](SelectItemUITpl* row) { return row->node()->findDeep("flag_select")->activeSelf(); };
    EXPECT_FALSE(flag(select->rows()[0].get()));
    EXPECT_TRUE(flag(select->rows()[1].get()));

    childOf<engine::Button>(select, "Button_select")->press();
    EXPECT_TRUE(select->isOpen());
    select->rows()[2]->node()->findDeep("Button_select")->getComponent<engine::Button>()->press();
    EXPECT_EQ(picks, (std::vector<std::pair<int, std::string>>{{3, "Autumn"}}));

    // A second Init has to drop the surplus third row and leave the area closed. The callback is
    // empty this time, so it must not be needed for setting up.
    select->Init({{1, "Spring"}, {2, "Summer"}}, {});
    EXPECT_EQ(select->rows().size(), 2u);
    EXPECT_FALSE(select->isOpen());
    EXPECT_THROW(select->SetSelectId(7), engine::MissingError);

    // Options may keep the order they come in; a repeated id keeps its first text.
    select->InitInOrder({{3, "Autumn"}, {1, "Spring"}, {3, "Again"}}, {});
    // Three options give two rows: 3 comes first because it was given first, and the later text
    // Again for the same id is dropped.
    ASSERT_EQ(select->rows().size(), 2u);
    EXPECT_EQ(childOf<engine::Text>(select->rows()[0].get(), "Text_content")->text(), "Autumn");
    select->SetSelectId(3);
    EXPECT_EQ(childOf<engine::Text>(select, "Text_select")->text(), "Autumn");
}

}  // namespace

#include "framework/ui/widgets/ListAdapters.h"

namespace {

// Derives from engine::Object because the adapter's callbacks are given as an owner together with
// one of its methods. onCreated adds the Text that onUpdate writes to, so a cell has to be created
// before it is first updated.
struct RowOwner : engine::Object {
    int created = 0;
    void onCreated(OSAVerticalView& v) {
        // Counts cells made, not rows shown; a cell reused for another row goes through onUpdate
        // alone.
        ++created;
        v.ui->addComponent<engine::Text>();
    }
    void onUpdate(OSAVerticalView& v) { v.ui->getComponent<engine::Text>()->setText(std::to_string(v.itemIndex())); }
};

// A list 500 high of rows 100 high, built as a screen layout would: row root > frame > content.
engine::RecyclingList* makeList(OSAVerticalAdapter*& adapter, RowOwner& owner) {
    engine::Node* n = engine::Node::create("list");
    n->setSizeDelta({300, 500});
    adapter = n->addComponent<OSAVerticalAdapter>();
    engine::Node* tpl = engine::Node::create("row", n);
    tpl->setSizeDelta({300, 100});
    engine::Node::create("content", engine::Node::create("frame", tpl));
    engine::RecyclingList* list = adapter->list();
    engine::RecyclingList::Params p;
    p.itemSize = 100;
    list->setParams(p);
    list->setItemTemplate(tpl);
    // The update callback comes first and the create callback second. Both methods have the same
    // signature, so swapping them would still compile and then fail on the missing Text. They are
    // registered before resetItems so that the first cells are covered.
    adapter->RegisterCallbacks({&owner, &RowOwner::onUpdate}, {&owner, &RowOwner::onCreated});
    return list;
}

TEST(OSAVerticalAdapter, TenThousandRowsCostNoMoreCellsThanAHundred) {
    setUp();
    RowOwner small, big;
    OSAVerticalAdapter *a = nullptr, *b = nullptr;
    engine::RecyclingList* hundred = makeList(a, small);
    engine::RecyclingList* tenThousand = makeList(b, big);
    hundred->resetItems(100);
    tenThousand->resetItems(10000);
    frames(2);
    EXPECT_GT(small.created, 0);
    EXPECT_EQ(small.created, big.created);
    EXPECT_EQ(tenThousand->createdCount(), hundred->createdCount());

    // The offsets go down and back up, and 5000 stays within the 10000 units of the shorter list,
    // so both lists see the same movement.
    for (float offset : {1230.f, 5000.f, 300.f}) {
        hundred->setOffset(offset);
        tenThousand->setOffset(offset);
        frames(2);
    }
    hundred->setOffset(1230);
    frames(2);
    // At 1230 a window of 500 reaches 1730 and touches rows 12 to 17, six in all, because the
    // first and the last are cut. At a round offset it would be five.
    EXPECT_LE(hundred->createdCount(), 6) << "only the rows in view, however far it is dragged";
    EXPECT_EQ(hundred->createdCount(), tenThousand->createdCount());
    for (int i = 0; i < hundred->visibleCount(); ++i) {
        engine::ViewsHolder* h = hundred->visibleHolder(i);
        auto* view = dynamic_cast<OSAVerticalView*>(h);
        ASSERT_TRUE(view);
        // The text was written by onUpdate for the row bound at that time. Comparing it with the
        // holder's present index catches a cell that was moved to another row without being
        // updated.
        EXPECT_EQ(view->ui->getComponent<engine::Text>()->text(), std::to_string(h->itemIndex()));
    }
    EXPECT_EQ(hundred->visibleHolder(0)->itemIndex(), 12);
}

// A looping wheel of ten digits, 100 high, in a window of five.
struct Wheel : engine::Object {
    OSALoopingSpinnerAdapter* spinner = nullptr;
    engine::RecyclingList* list = nullptr;
    // One entry for each callback, in order: a plus or a minus for selected or deselected, then
    // the item's index.
    std::vector<std::string> events;
    int done = 0;
    Wheel() {
        engine::Node* n = engine::Node::create("wheel");
        n->setSizeDelta({100, 500});
        spinner = n->addComponent<OSALoopingSpinnerAdapter>();
        engine::Node* tpl = engine::Node::create("digit", n);
        tpl->setSizeDelta({100, 100});
        list = spinner->list();
        engine::RecyclingList::Params p;
        p.itemSize = 100;
        p.loop = true;
        list->setParams(p);
        list->setItemTemplate(tpl);
        // The three callbacks are registered before resetItems, because the first selection is
        // made while the wheel fills in the frames below.
        spinner->RegisterViewCreateCallback(
            {this, [](engine::Node* root) -> UITemplate* { return root->getOrAddComponent<UITemplate>(); }});
        spinner->RegisterSelectCallback(
            {this, [this](UITemplate*, int i) { events.push_back("+" + std::to_string(i)); }});
        spinner->RegisterDeselectCallback(
            {this, [this](UITemplate*, int i) { events.push_back("-" + std::to_string(i)); }});
        list->resetItems(10);
        frames(2);
    }
    // With five rows in view this is holder 2, the third one.
    int middle() const { return list->visibleHolder(list->visibleCount() / 2)->itemIndex(); }
    // The items that came to the middle, in order.
    std::vector<int> selected() const {
        std::vector<int> out;
        for (auto& e : events)
            if (e[0] == '+') out.push_back(std::stoi(e.substr(1)));
        return out;
    }
};

TEST(OSALoopingSpinnerAdapter, SpinsForwardWholeTurnsOntoTheTargetAndAResetDropsTheCallback) {
    setUp();
    Wheel wheel;
    ASSERT_EQ(wheel.events.size(), 1u) << "the first middle item is selected once";
    const int start = wheel.middle();
    // Drops the first selection, so what follows belongs to the spin alone and has to begin with
    // the deselection of the starting item.
    wheel.events.clear();
    // The target is the item just before the middle one. Turning forwards only, that is nine
    // steps, and the two whole turns add 20, so 29 items come by.
    wheel.spinner->MoveTo((start + 9) % 10, 2, {&wheel, [&] { ++wheel.done; }});
    // Twelve seconds is an upper limit for the spin. The frames left after it also show that the
    // end is reported once and not again.
    frames(60 * 12);
    EXPECT_EQ(wheel.done, 1);
    EXPECT_FALSE(wheel.spinner->spinning());
    EXPECT_EQ(wheel.middle(), (start + 9) % 10) << "a target behind the middle is reached through the end";
    std::vector<int> seen = wheel.selected();
    ASSERT_GE(seen.size(), 29u) << "two whole turns and nine items more";
    // Each selection has to be the successor of the last, with 9 followed by 0. That rules out a
    // step back and also an item skipped at high speed.
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], (seen[i - 1] + 1) % 10) << "the wheel only turns forwards, step " << i;
    for (std::size_t i = 0; i < wheel.events.size(); ++i)
        EXPECT_EQ(wheel.events[i][0], i % 2 == 0 ? '-' : '+') << "each change deselects the old item first";

    wheel.spinner->MoveTo(3, 3, {&wheel, [&] { ++wheel.done; }});
    // Half a second leaves the wheel in the middle of its spin, so the reset really interrupts
    // something.
    frames(30);
    EXPECT_TRUE(wheel.spinner->spinning());
    wheel.spinner->ResetPosition();
    EXPECT_FALSE(wheel.spinner->spinning());
    // Waits as long as a full spin was given, so a callback that was merely delayed would still be
    // caught.
    frames(60 * 12);
    EXPECT_EQ(wheel.done, 1) << "a spin cut short by a reset never reports its end";
    EXPECT_EQ(wheel.middle(), 0);
}

}  // namespace

#include "engine/tween/Tweens.h"
#include "framework/ui/widgets/FlyImage.h"

namespace {

// The images fly over a screen whose root stacks its children in a column: they land on the target all the same.
TEST(FlyImage, FliesEveryBatchAndReportsTheEndOnce) {
    setUp();
    engine::Node* parent = engine::Node::create("fly");
    engine::Node* from = engine::Node::create("from", parent);
    engine::Node* to = engine::Node::create("to", parent);
    to->setAnchoredPosition({300, 500});
    engine::Node* column = engine::Node::create("column", parent);
    column->setSizeDelta({720, 1280});
    column->addComponent<engine::VerticalLayoutGroup>();
    std::vector<engine::Image*> returned;
    // FlyImage keeps these three hooks for all later flights, and they capture locals of this
    // test. Another test that shows images has to install its own first. They fetch an image, take
    // it back after its flight and run an action later.
    FlyImage::Initialize([] { return engine::Node::create("coin")->addComponent<engine::Image>(); },
                         [&](engine::Image* image) { returned.push_back(image); },
                         [parent](float seconds, std::function<void()> action) {
                             engine::tween::delayedCall(seconds, {parent, [action] { action(); }});
                         });
    int hits = 0, finished = 0;
    FlyImage::Show(
        column, nullptr, from, to, 2, 3, [&] { ++hits; }, [&] { ++finished; }, 0.5f, 0.2f, engine::Ease::Linear);
    frames(60);
    // 2 x 3 images make six hits, one for each landing, against a single report for the whole
    // flight.
    EXPECT_EQ(hits, 6);
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(returned.size(), 6u);
    for (engine::Image* image : returned) {
        // World positions are compared because the images fly under the column while the target
        // lies under another parent. The return hook only records the image, so it is still where
        // it landed.
        EXPECT_NEAR(image->node()->worldPosition().x, to->worldPosition().x, 1e-3);
        EXPECT_NEAR(image->node()->worldPosition().y, to->worldPosition().y, 1e-3);
    }
}

// An empty pool or a missing end point grounds images; the flight still ends, once, after the rest land.
TEST(FlyImage, GroundedImagesStillLetTheFlightEnd) {
    setUp();
    engine::Node* parent = engine::Node::create("fly");
    engine::Node* from = engine::Node::create("from", parent);
    engine::Node* to = engine::Node::create("to", parent);
    auto delay = [parent](float seconds, std::function<void()> action) {
        engine::tween::delayedCall(seconds, {parent, [action] { action(); }});
    };
    int spawned = 0;
    FlyImage::Initialize(
        [&]() -> engine::Image* {
            // Odd calls get an image and even calls find the pool empty: of the four wanted, calls
            // 1 and 3 fly and 2 and 4 are grounded.
            return ++spawned % 2 ? engine::Node::create("coin")->addComponent<engine::Image>() : nullptr;
        },
        [](engine::Image*) {}, delay);
    struct Case {
        engine::Node* from;
        engine::Node* to;
        int hits;
    };
    for (const Case& c : {Case{from, to, 2}, Case{nullptr, to, 0}, Case{from, nullptr, 0}}) {
        // Starts each case at an odd call again, so the share of grounded images does not depend
        // on the case before.
        spawned = 0;
        int hits = 0, finished = 0;
        FlyImage::Show(
            parent, nullptr, c.from, c.to, 2, 2, [&] { ++hits; }, [&] { ++finished; }, 0.3f, 0.1f,
            engine::Ease::Linear);
        frames(60);
        EXPECT_EQ(hits, c.hits);
        // Every image wanted has to count towards the end, flown or not. Waiting for landings
        // alone would leave the flight open whenever one was grounded, and in the last two cases
        // none lands.
        EXPECT_EQ(finished, 1) << "a flight with grounded images never reports its end";
    }
}

}  // namespace

#include "framework/ui/widgets/ExternLoopToggleGroup.h"

namespace {

// Five items 100 apart, with a seam of extraSpacing; bound at once unless the strip is left to its start.
ExternLoopToggleGroup* strip(unsigned extraSpacing, bool bound = true) {
    // The children are made before the component binds, since binding is what turns them into
    // items.
    engine::Node* n = engine::Node::create("strip");
    for (int i = 0; i < 5; ++i) engine::Node::create("item" + std::to_string(i), n);
    auto* group = n->addComponent<ExternLoopToggleGroup>();
    group->spacing = 100;
    group->extraSpacing = extraSpacing;
    if (bound) group->bind();
    return group;
}

TEST(ExternLoopToggleGroup, LayoutWrapsWithTheSeamGap) {
    setUp();
    auto* group = strip(50);
    auto xs = [&] {
        std::vector<float> out;
        for (auto& item : group->items()) out.push_back(item->node()->anchoredPosition().x);
        return out;
    };
    // The loop is 5 x 100 + 50 = 550 long. The seam lies between the last item and the first: -175
    // to -25 is 150, while other neighbours are 100 apart. Everything is shifted by half the seam,
    // which puts item 0 at -25.
    EXPECT_EQ(xs(), (std::vector<float>{-25, 75, 175, -275, -175}));
    group->setMove(0, 1);
    // Item 0 crosses the seam, so it covers 150 in this step and is at -100 halfway; the others
    // cover 100. Item 3 leaves at -275, which is the same place as 275, and comes in from the
    // right at 225.
    group->_render(0.5f);
    EXPECT_EQ(xs(), (std::vector<float>{-100, 25, 125, 225, -225}));
    group->_render(1);
    EXPECT_EQ(xs(), (std::vector<float>{-175, -25, 75, 175, -275}));
    group->setMove(4, 5);
    // _render takes the absolute step, not a fraction of the move. Step 5 is one full round, so
    // the picture is that of step 0; item 3 stands at 275 instead of -275, one loop length of 550
    // away.
    group->_render(5);
    EXPECT_EQ(xs(), (std::vector<float>{-25, 75, 175, 275, -175}));
}

// A strip laid out in a screen layout has nobody to bind it: it takes its children as items when it starts.
TEST(ExternLoopToggleGroup, AStripNeverBoundTakesItsChildrenWhenItStarts) {
    setUp();
    auto* group = strip(50, /*bound=*/false);
    std::vector<int> selected;
    group->onItemSelected.add([&](int i, ExternLoopToggleGroupItem*) { selected.push_back(i); });
    // The listener is in place before the first frame, which both binds the children and reports
    // the first selection.
    frames(1);
    ASSERT_EQ(group->items().size(), 5u);
    EXPECT_EQ(selected, (std::vector<int>{0})) << "the first item is selected at the start";
    EXPECT_FLOAT_EQ(group->items()[3]->node()->anchoredPosition().x, -275);
}

// The template defaults leave no spacing at all: the items stack at the offset instead of vanishing.
TEST(ExternLoopToggleGroup, NoSpacingStacksTheItemsAtTheOffset) {
    setUp();
    auto* group = strip(0, /*bound=*/false);
    // With both spacings at 0 the loop has no length. Wrapping a position by a length of 0 gives
    // no usable number, so this case has to end at the plain offset.
    group->spacing = 0;
    group->offset = 12;
    group->bind();
    group->setMove(0, 1);
    for (float step : {0.f, 0.5f, 1.f})
        for (auto& item : group->items()) {
            group->_render(step);
            EXPECT_FLOAT_EQ(item->node()->anchoredPosition().x, 12) << "at step " << step;
        }
}

TEST(ExternLoopToggleGroup, ClicksMoveByWholeStepsAndLockedItemsAreReported) {
    setUp();
    auto* group = strip(0);
    group->tween = 0.2f;
    std::vector<int> selected, locked;
    group->onItemSelected.add([&](int i, ExternLoopToggleGroupItem*) { selected.push_back(i); });
    group->onLockedItemSelecting.add([&](int i, ExternLoopToggleGroupItem*) { locked.push_back(i); });
    // Lets the start and its first selection pass, then forgets them, so that only the click is
    // counted below.
    frames(20);
    selected.clear();
    group->items()[2]->node()->getComponent<ExternLoopToggleGroupItem>()->onPointerClick(
        *std::make_unique<engine::PointerEventData>());
    // The move takes 0.2 s, or 12 frames, so 20 frames see it finished.
    frames(20);
    EXPECT_EQ(group->step(), 2);
    EXPECT_EQ(selected, (std::vector<int>{2}));
    group->items()[4]->locked = true;
    // A locked item is reported at once and nothing moves: the step stays at 2 and no selection
    // follows.
    group->scrollTo(group->items()[4]->node());
    EXPECT_EQ(locked, (std::vector<int>{4}));
    EXPECT_EQ(group->step(), 2);
}

}  // namespace
