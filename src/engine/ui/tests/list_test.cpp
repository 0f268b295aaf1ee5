/*
 * Checks that a recycling list makes just enough cells to cover its view and rebinds them as the
 * offset, the data or the view size changes. A test builds a list through the shared helper, moves
 * it by offset, velocity or data, then reads the visible holders and the item indexes logged by
 * the bind callback. Offsets grow towards the end of the list, while a cell's anchored y falls the
 * lower it sits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/tests/UiFixture.h"

using namespace engine;
using namespace engine::uitest;

class Lists : public UiTest {
  protected:
    // The bind callback is set before resetItems because that call already binds the rows in view.
    // Lists made in one test share the bound vector, so a test empties it before the step it wants
    // to observe.
    RecyclingList* makeList(RecyclingList::Params p, int count) {
        Node* n = box("list", {0, 0}, {300, 500});
        auto* list = n->addComponent<RecyclingList>();
        Node* tpl = ui->add("cell", {0, 0}, {300, 100}, n);
        list->setParams(p);
        list->setItemTemplate(tpl);
        list->bind = [this](ViewsHolder& h) { bound.push_back(h.itemIndex()); };
        list->resetItems(count);
        return list;
    }
    std::vector<int> bound;
};

TEST_F(Lists, TenThousandRowsMakeNoMoreCellsThanAHundred) {
    RecyclingList::Params p;
    p.itemSize = 100;
    p.spacing = 10;
    RecyclingList* small = makeList(p, 100);
    int few = small->createdCount();
    RecyclingList* big = makeList(p, 10000);
    EXPECT_EQ(big->createdCount(), few);
    EXPECT_LE(few, 6);  // 500 / 110 rounds up, plus one partly shown

    // The stride is 100 plus 10 spacing, so this offset puts row 5000 exactly at the top edge.
    big->setOffset(110 * 5000);
    EXPECT_EQ(big->createdCount(), few);
    EXPECT_EQ(big->visibleHolder(0)->itemIndex(), 5000);
    EXPECT_NEAR(big->visibleHolder(0)->root()->anchoredPosition().y, 0, 1e-3);
    big->setOffset(1e9f);  // clamped to the end
    EXPECT_EQ(big->visibleHolder(big->visibleCount() - 1)->itemIndex(), 9999);
}

TEST_F(Lists, VelocityDeceleratesAndSmoothScrollEndsWithItsCallback) {
    RecyclingList::Params p;
    RecyclingList* list = makeList(p, 100);
    list->setVelocity(glm::vec2(0, 1000));
    frames(30);
    EXPECT_GT(list->offset(), 100);
    // Thirty frames count as half a second, which leaves about 367 of the 1000.
    EXPECT_NEAR(list->velocity(), 1000 * std::pow(0.135f, 0.5f), 5);  // the rate is per second
    Probe probe;
    bool done = false;
    EXPECT_TRUE(list->smoothScrollTo(50, 0.25f, 0.5f, 0.5f, {}, {&probe, [&done] { done = true; }}));
    // The refused call must not disturb the running scroll, which still ends on item 50 at offset
    // 4800.
    EXPECT_FALSE(list->smoothScrollTo(10, 0.25f));  // one at a time unless overriding
    frames(20);
    EXPECT_TRUE(done);
    EXPECT_NEAR(list->offset(), 50 * 100 + 50 - 250, 1e-2);  // item 50's middle at the view's middle
}

TEST_F(Lists, LoopRepeatsAndGridGroupsCellsInRows) {
    RecyclingList::Params p;
    p.loop = true;
    RecyclingList* loop = makeList(p, 3);
    // Three items of 100 repeat every 300 units. Offset -150 lies in slot -2, which wraps to item
    // 1; 2110 below lies in slot 21, which wraps to item 0.
    loop->setOffset(-150);  // before the start: the last items show
    EXPECT_EQ(loop->visibleHolder(0)->itemIndex(), 1);
    loop->setOffset(3 * 100 * 7 + 10);
    EXPECT_EQ(loop->visibleHolder(0)->itemIndex(), 0);

    RecyclingList::Params g;
    g.columns = 3;
    g.itemSize = 100;
    std::vector<int> cells;
    Node* n = box("grid", {0, 0}, {300, 250});
    auto* grid = n->addComponent<RecyclingList>();
    grid->setParams(g);
    grid->setItemTemplate(ui->add("cell", {0, 0}, {100, 100}, n));
    int created = 0;
    grid->onCellCreated = [&created](ViewsHolder&, ViewsHolder&) { ++created; };
    grid->bindCell = [&cells](ViewsHolder& c) { cells.push_back(c.itemIndex()); };
    grid->resetItems(7);
    EXPECT_EQ(grid->visibleCount(), 3);  // rows 0..2 (the third holds one cell)
    // A row is created with all its cells, so 3 rows make 9 although only 7 items exist. The two
    // spares are switched off: cells[1] of the last row would be item 7, one past the end.
    EXPECT_EQ(created, 9);
    EXPECT_EQ(cells, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(grid->visibleHolder(2)->cells[1]->root()->activeSelf());
}

TEST_F(Lists, MeasuredHeightsKeepTheEndEdgeAndObservableDataRebinds) {
    RecyclingList::Params p;
    p.measured = true;
    p.itemSize = 50;
    RecyclingList* list = makeList(p, 40);
    // Every cell measures 80 high once marked.
    list->bind = [list](ViewsHolder& h) {
        // Cells are reused, so the element is added only the first time. The 80 differs from the
        // itemSize of 50, so the gaps checked below can only come from measuring.
        h.root()->getOrAddComponent<LayoutElement>()->setPreferredHeight(80);
        h.markForRebuild();
        list->scheduleTwinPass(true);
    };
    std::vector<int> changed;
    list->onSizeChanged = [&changed](ViewsHolder& h) { changed.push_back(h.itemIndex()); };
    list->refresh();
    float end = list->contentSize() - list->offset();
    ASSERT_FALSE(changed.empty());
    for (int i = 0; i + 1 < list->visibleCount(); ++i) {
        float topA = list->visibleHolder(i)->root()->anchoredPosition().y;
        float topB = list->visibleHolder(i + 1)->root()->anchoredPosition().y;
        EXPECT_NEAR(topA - topB, 80, 1e-3);  // placed with the measured sizes
    }
    // This relies on the clamp to stop at the last valid offset; the distance from there to the
    // content's end must survive a refresh.
    list->setOffset(list->contentSize());  // to the end
    end = list->contentSize() - list->offset();
    list->refresh();
    EXPECT_NEAR(list->contentSize() - list->offset(), end, 1e-3);

    ObservableList<std::string> data;
    RecyclingList::Params q;
    RecyclingList* plain = makeList(q, 0);
    data.bind(plain);
    data.add("a");
    data.add("b");
    EXPECT_EQ(plain->itemCount(), 2);
    bound.clear();
    data.insert(0, "z");
    EXPECT_EQ(plain->itemCount(), 3);
    // Inserting at the front shifts the old rows to 1 and 2, so they are bound again along with
    // the new one.
    EXPECT_EQ(bound, (std::vector<int>{0, 1, 2}));
    data.clear();
    EXPECT_EQ(plain->visibleCount(), 0);
}

TEST_F(Lists, ACloneIsAnEmptyListOverItsOwnTemplateAndContent) {
    RecyclingList::Params p;
    p.itemSize = 50;
    p.spacing = 4;
    RecyclingList* original = makeList(p, 8);
    ASSERT_GT(original->visibleCount(), 0);
    Node* originalContent = original->content();
    const std::size_t originalCells = originalContent->childCount();

    Node* copyNode = original->node()->clone(original->node()->parent());
    auto copy = copyNode->getComponent<RecyclingList>();
    ASSERT_TRUE(copy) << "the copy has a list of its own";
    EXPECT_EQ(copy->params().itemSize, 50);
    EXPECT_EQ(copy->params().spacing, 4);
    ASSERT_TRUE(copy->itemTemplate());
    EXPECT_NE(copy->itemTemplate(), original->itemTemplate());
    EXPECT_EQ(copy->itemTemplate()->parent(), copyNode);
    ASSERT_TRUE(copy->content());
    EXPECT_NE(copy->content(), originalContent);
    EXPECT_EQ(copy->itemCount(), 0);
    EXPECT_EQ(copy->visibleCount(), 0);
    frames(1);
    EXPECT_EQ(copy->content()->childCount(), 0u) << "the original's cells are not carried over";

    std::vector<int> copyBound;
    copy->bind = [&copyBound](ViewsHolder& h) { copyBound.push_back(h.itemIndex()); };
    copy->resetItems(3);
    // Three rows of 50 with spacing of 4 take 158 units, well inside the 500 in view, so each item
    // gets a cell.
    EXPECT_EQ(copy->visibleCount(), 3);
    EXPECT_EQ(copy->content()->childCount(), 3u);
    EXPECT_EQ(copyBound, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(copy->visibleHolder(0)->root()->parent(), copy->content());
    EXPECT_EQ(originalContent->childCount(), originalCells) << "the original keeps its own cells";
    EXPECT_EQ(original->itemCount(), 8);
}

TEST_F(Lists, AListFilledBeforeItHasASizeShowsItsRowsOnceItGetsOne) {
    RecyclingList::Params p;
    p.itemSize = 100;
    RecyclingList* list = makeList(p, 20);
    list->node()->setSizeDelta({300, 0});
    // makeList filled the list while it was 500 high, so it is reset here at height zero. After
    // the later resize no reset is made: the frame alone must bring in the rows.
    list->resetItems(20);
    frames(1);
    EXPECT_EQ(list->visibleCount(), 0);
    bound.clear();
    list->node()->setSizeDelta({300, 350});
    frames(1);
    EXPECT_EQ(list->visibleCount(), 4) << "350 units of 100-unit rows";
    EXPECT_EQ(bound, (std::vector<int>{0, 1, 2, 3}));
}
