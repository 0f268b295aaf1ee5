// The pooled grid of floors: cells bound by data index, rebound while scrolling, and the one-row climb.

#include <gtest/gtest.h>

#include "UITestKit.h"
#include "engine/render/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/widgets/ScrollScript.h"

using namespace Tavrel;
using namespace uitest;

namespace {

struct FloorCell : engine::Cloneable<FloorCell, UITemplate> {};
const ScreenClass<FloorCell> kCell{"Test/FloorCell"};

// The visible height of the list. The content's position is measured from half of it, so the
// expected positions below all start from 500.
constexpr float kMask = 1000;
constexpr int kPitch = 270;

// The fill callback keeps a plain pointer to this object. It lives on the heap so that its address
// stays the same when floors() returns it.
struct Floors {
    ScrollScript* list;
    std::vector<std::pair<std::string, int>> filled;  // cell name at fill time, index
};

// A vertical list of one column and a pool of seven, like the tower's.
std::unique_ptr<Floors> floors() {
    UIManager::instance().Initialize(4);
    // The template must be registered before the first refresh, which makes its cells from it.
    UITemplateSource::add(UIManager::fullTemplatePath("Test/FloorCell"), [] {
        engine::Node* root = engine::Node::create("cell");
        root->setSizeDelta({720, kPitch});
        return root;
    });
    engine::Node* canvas = uitest::canvasRoot();
    engine::Node* n = engine::Node::create("floors", canvas);
    n->setSizeDelta({720, kMask});
    engine::Node* content = engine::Node::create("m_content", n);
    auto* scroll = n->addComponent<engine::ScrollRect>();
    scroll->setHorizontal(false);
    scroll->setMovementType(engine::MovementType::Unrestricted);
    scroll->setContent(content);
    auto f = std::make_unique<Floors>();
    f->list = n->addComponent<ScrollScript>();
    f->list->itemWidth = 720;
    f->list->itemHeight = kPitch;
    f->list->columnCount = 1;
    // Seven rows of 270 are 1890 high, more than the 1000 that show, so spare cells are left to
    // move ahead while scrolling.
    f->list->rowCount = 7;
    Floors* raw = f.get();
    // The cell's name is noted at the moment of filling, which shows that a cell is renamed to its
    // new index before the callback runs.
    f->list->registEvent([raw](UITemplate* item, int index) { raw->filled.emplace_back(item->node()->name(), index); });
    return f;
}

int activeCells(ScrollScript* list) {
    int n = 0;
    for (auto& [key, cell] : list->cells()) n += cell && cell->node()->activeSelf();
    return n;
}

TEST(ScrollScript, FewEntriesBindEveryCellAndRefreshesKeepOrHideCells) {
    setUp();
    auto f = floors();
    f->list->RefreshScrollView<FloorCell>(5, 0);
    EXPECT_TRUE(f->list->isinit);
    // The pool size comes from the rows and columns, not from the entries: room for seven,
    // although only five cells are made.
    EXPECT_EQ(f->list->m_createCount, 7);
    EXPECT_EQ(f->filled.size(), 5u);
    EXPECT_EQ(activeCells(f->list), 5);
    EXPECT_EQ(f->list->content()->childCount(), 5u);
    // Rows stack upwards, so entry 2 sits at 2 x 270 = 540.
    EXPECT_EQ(f->list->cells().at(2)->node()->localPosition(), (glm::vec2{0, 2 * kPitch}));
    f->list->OnValueChange({0, 0.5f});
    EXPECT_EQ(f->filled.size(), 5u) << "value changes do nothing while the pool holds every entry";

    f->list->RefreshScrollView<FloorCell>(3, 0);
    EXPECT_EQ(activeCells(f->list), 3);
    // A shorter list hides the cells it has no use for and keeps them under their index, ready for
    // a longer one.
    EXPECT_FALSE(f->list->cells().at(4)->node()->activeSelf());
    f->filled.clear();
    f->list->RefreshScrollView<FloorCell>(0, 0);
    EXPECT_TRUE(f->filled.empty());
    EXPECT_EQ(activeCells(f->list), 3) << "0 entries change nothing";
    EXPECT_EQ(f->list->content()->childCount(), 5u) << "no cell made twice";
}

TEST(ScrollScript, ScrollingRebindsTheCellThatLeftAndExactPitchesCountOneRowLess) {
    setUp();
    auto f = floors();
    f->list->RefreshScrollView<FloorCell>(8, 0);
    ASSERT_EQ(f->filled.size(), 7u);
    UITemplate* first = f->list->cells().at(0).get();
    // Half the mask is taken off first, leaving 3 x 270 = 810, exactly three rows, which counts as
    // 2. The 100 in the next check is less than one row and gives 0.
    EXPECT_EQ(f->list->getStartindex(-(kMask / 2 + 3 * kPitch)), 2) << "an exact multiple counts one row less";
    EXPECT_EQ(f->list->getStartindex(-(kMask / 2 + 100)), 0);

    f->filled.clear();
    engine::Node* content = f->list->content();
    // Scrolling 400 passes one row of 270, so the start index becomes 1 and the seven cells must
    // cover entries 1 to 7. Only entry 7 is new, and the cell of entry 0 is the free one.
    content->setLocalPosition({content->localPosition().x, -(kMask / 2 + 400)});
    f->list->OnValueChange({0, 0});
    ASSERT_EQ(f->filled.size(), 1u);
    EXPECT_EQ(f->filled[0], (std::pair<std::string, int>{"7", 7}));
    EXPECT_EQ(f->list->cells().at(7).get(), first) << "the cell of entry 0 now shows entry 7";
    EXPECT_FALSE(f->list->cells().count(0));
    f->list->OnValueChange({0, 0});
    EXPECT_EQ(f->filled.size(), 1u) << "no work unless the start index changed";
    EXPECT_EQ(f->list->content()->childCount(), 7u);
}

TEST(ScrollScript, StartsAtTheGivenFloorAndClimbsOneRow) {
    setUp();
    auto f = floors();
    f->list->RefreshScrollView<FloorCell>(5, 3);
    engine::Node* content = f->list->content();
    // Starting at floor 3 puts the content at -(500 + 810) = -1310; the climb ends one row
    // further, at -1580.
    EXPECT_FLOAT_EQ(content->localPosition().y, -(kMask / 2 + 3 * kPitch));
    int done = 0;
    engine::Node* owner = engine::Node::create("owner");
    f->list->SetRun({owner, [&done] { ++done; }});
    // The climb takes more than 30 frames and at most 70, and its callback runs once, at the end.
    frames(30);
    EXPECT_EQ(done, 0);
    frames(40);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(content->localPosition().y, -(kMask / 2 + 4 * kPitch));
}

}  // namespace
