#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/text/Text.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/tests/UiFixture.h"

using namespace engine;
using namespace engine::uitest;

class Layout : public UiTest {
  protected:
    Node* child(Node* parent, const char* name, glm::vec2 size) { return ui->add(name, {0, 0}, size, parent); }
    // Left and top edges relative to the parent's top-left corner.
    static glm::vec2 topLeft(Node* n) {
        Rect p = n->parent()->rect();
        Rect r = n->rect();
        glm::vec2 at = n->localPosition();
        return {at.x + r.x - p.x, p.yMax() - (at.y + r.yMax())};
    }
};

TEST_F(Layout, ColumnPlacesWithPaddingSpacingAlignmentAndFlexibleShares) {
    Node* col = ui->add("col", {0, 0}, {300, 500});
    auto* g = col->addComponent<VerticalLayoutGroup>();
    g->setPadding({10, 10, 20, 20});
    g->setSpacing(5);
    g->setControlChildSize(true, true);
    g->setForceExpand(false, false);
    g->setChildAlignment(TextAnchor::UpperCenter);
    Node* a = child(col, "a", {0, 0});
    auto* ea = a->addComponent<LayoutElement>();
    ea->setPreferredWidth(100);
    ea->setPreferredHeight(50);
    Node* b = child(col, "b", {0, 0});
    auto* eb = b->addComponent<LayoutElement>();
    eb->setPreferredHeight(40);
    eb->setFlexibleHeight(1);
    eb->setFlexibleWidth(1);
    layout::rebuildImmediate(col);
    EXPECT_EQ(a->rect().width, 100);
    EXPECT_EQ(topLeft(a), glm::vec2(100, 20));  // centred in the 280 inside the padding
    EXPECT_EQ(b->rect().width, 280);
    EXPECT_EQ(topLeft(b), glm::vec2(10, 75));
    EXPECT_EQ(b->rect().height, 500 - 40 - 50 - 5);  // takes what is left

    EXPECT_EQ(layout::preferredSize(col, 1), 20 + 50 + 5 + 40 + 20);
    EXPECT_EQ(layout::preferredSize(col, 0), 100 + 20);

    // A disabled group leaves its children alone; an ignored child is left out.
    eb->setIgnoreLayout(true);
    layout::rebuildImmediate(col);
    EXPECT_EQ(layout::preferredSize(col, 1), 20 + 50 + 20);
    g->setEnabled(false);
    a->setAnchoredPosition({1, 1});
    layout::rebuildImmediate(col);
    EXPECT_EQ(a->anchoredPosition(), glm::vec2(1, 1));
}

TEST_F(Layout, RowExpandsAndGridFillsRowsFromTheCorner) {
    Node* row = ui->add("row", {0, 0}, {400, 100});
    auto* h = row->addComponent<HorizontalLayoutGroup>();
    h->setSpacing(10);
    h->setForceExpand(true, true);
    Node* a = child(row, "a", {0, 0});
    Node* b = child(row, "b", {0, 0});
    layout::rebuildImmediate(row);
    EXPECT_EQ(a->rect().width, 195);
    EXPECT_EQ(topLeft(b), glm::vec2(205, 0));
    EXPECT_EQ(b->rect().height, 100);

    Node* grid = ui->add("grid", {0, 0}, {330, 400});
    auto* gl = grid->addComponent<GridLayoutGroup>();
    gl->setCellSize({100, 50});
    gl->setSpacing({10, 10});
    std::vector<Node*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(child(grid, "c", {1, 1}));
    layout::rebuildImmediate(grid);
    EXPECT_EQ(topLeft(cells[0]), glm::vec2(0, 0));
    EXPECT_EQ(topLeft(cells[2]), glm::vec2(220, 0));
    EXPECT_EQ(topLeft(cells[3]), glm::vec2(0, 60));
    EXPECT_EQ(cells[4]->rect().width, 100);
    EXPECT_EQ(layout::preferredSize(grid, 1), 110);
    gl->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
    gl->setStartCorner(GridLayoutGroup::Corner::UpperRight);
    layout::rebuildImmediate(grid);
    EXPECT_EQ(topLeft(cells[0]), glm::vec2(110, 0));  // the two columns hug the left, filled from the right
    EXPECT_EQ(topLeft(cells[4]), glm::vec2(110, 120));
}

TEST_F(Layout, FitterFollowsTextAndPriorityPicksTheAnswer) {
    Node* col = ui->add("col", {0, 0}, {300, 10});
    col->addComponent<VerticalLayoutGroup>()->setForceExpand(false, false);
    auto* fitter = col->addComponent<ContentSizeFitter>();
    fitter->setFit(ContentSizeFitter::Fit::Unconstrained, ContentSizeFitter::Fit::PreferredSize);
    Node* t = child(col, "t", {0, 0});
    auto* text = t->addComponent<Text>();
    text->setText("one");
    frames();
    float oneLine = col->rect().height;
    EXPECT_GT(oneLine, 10);
    text->setText("one\ntwo\nthree");  // seen at the end of the frame, laid out before drawing
    frames();
    EXPECT_GT(col->rect().height, oneLine * 2);

    auto* e = t->addComponent<LayoutElement>();
    e->setPreferredHeight(12);  // priority 1 beats the text's own answer
    frames();
    EXPECT_EQ(col->rect().height, 12);
    e->setLayoutPriority(-1);
    e->setPreferredProvider([](int axis) { return axis == 1 ? 999.0f : -1.0f; });
    frames();
    EXPECT_GT(col->rect().height, oneLine * 2);
    EXPECT_LT(col->rect().height, 999);
}

// Groups inside groups, rows reversed: each is placed by the sizes its children gave when the totals were
// summed, and a size asked between rebuilds leaves the next rebuild as it would be.
TEST_F(Layout, NestedReversedRowsPlaceByTheirChildrenSizes) {
    Node* col = ui->add("col", {0, 0}, {300, 400});
    auto* g = col->addComponent<VerticalLayoutGroup>();
    g->setSpacing(4);
    g->setForceExpand(false, false);
    std::vector<Node*> rows, cells;
    for (int r = 0; r < 2; ++r) {
        Node* row = child(col, "row", {0, 0});
        auto* h = row->addComponent<HorizontalLayoutGroup>();
        h->setForceExpand(false, false);
        h->setReverseArrangement(r == 1);
        for (int c = 0; c < 3; ++c) {
            Node* cell = child(row, "cell", {0, 0});
            auto* e = cell->addComponent<LayoutElement>();
            e->setPreferredWidth(10.0f * static_cast<float>(c + 1));
            e->setPreferredHeight(20.0f + 5.0f * static_cast<float>(r));
            cells.push_back(cell);
        }
        rows.push_back(row);
    }
    for (int pass = 0; pass < 2; ++pass) {
        layout::rebuildImmediate(col);
        EXPECT_EQ(rows[0]->rect().width, 60);
        EXPECT_EQ(rows[1]->rect().height, 25);
        EXPECT_EQ(topLeft(rows[1]), glm::vec2(0, 24));
        EXPECT_EQ(topLeft(cells[2]), glm::vec2(30, 0));
        EXPECT_EQ(topLeft(cells[5]), glm::vec2(0, 0));  // reversed: the last child first
        EXPECT_EQ(topLeft(cells[3]), glm::vec2(50, 0));
        EXPECT_EQ(cells[4]->rect().width, 20);
        EXPECT_EQ(layout::preferredSize(rows[0], 0), 60);
    }
}

// The rebuild passes over subtrees that hold no group: a row under a node without a layout of its own is still
// placed, whether its group came once it was there, it was moved there, or it came in a copy.
TEST_F(Layout, RowsUnderPlainNodesArePlacedHoweverTheyGotThere) {
    Node* col = ui->add("col", {0, 0}, {300, 400});
    col->addComponent<VerticalLayoutGroup>()->setForceExpand(false, false);
    auto fill = [&](Node* row) {
        row->addComponent<HorizontalLayoutGroup>()->setForceExpand(false, false);
        for (int c = 0; c < 2; ++c) child(row, "cell", {0, 0})->addComponent<LayoutElement>()->setPreferredWidth(30);
    };
    Node* late = child(child(col, "plain", {200, 50}), "late", {200, 50});
    fill(late);
    Node* moved = ui->add("moved", {0, 0}, {200, 50});
    fill(moved);
    Node* holder = child(col, "plain", {200, 50});
    moved->setParent(holder);
    Node* copied = holder->clone(col)->child(0);
    layout::rebuildImmediate(col);
    for (Node* row : {late, moved, copied}) {
        EXPECT_EQ(topLeft(row->child(1)), glm::vec2(30, 0)) << row->name();
        EXPECT_EQ(row->child(1)->rect().width, 30) << row->name();
    }
}

// Groups left alone for many frames still lay out again when something deep under them, or the space around
// them, changes: after each change the frames place everything where a full rebuild would, and not where it was.
TEST_F(Layout, IdleGroupsLayOutAgainAfterAChangeDeepUnderThem) {
    Node* holder = ui->add("holder", {0, 0}, {400, 400});
    Node* col = child(holder, "col", {0, 0});
    col->stretch();
    auto* g = col->addComponent<VerticalLayoutGroup>();
    g->setControlChildSize(true, false);
    g->setForceExpand(true, false);
    Node* row = child(col, "row", {0, 30});
    auto* h = row->addComponent<HorizontalLayoutGroup>();
    h->setForceExpand(false, false);
    Node* first = child(row, "first", {0, 0});
    first->addComponent<LayoutElement>()->setPreferredWidth(50);
    Node* second = child(row, "second", {0, 0});
    auto* text = second->addComponent<Text>();
    text->setText("a");
    Node* third = child(row, "third", {0, 0});
    auto* last = third->addComponent<LayoutElement>();
    last->setPreferredWidth(20);
    const std::vector<Node*> placed = {row, first, second, third};
    auto places = [&] {
        std::vector<float> out;
        for (Node* n : placed) {
            const glm::vec2 at = topLeft(n);
            out.insert(out.end(), {at.x, at.y, n->rect().width, n->rect().height});
        }
        return out;
    };
    frames(5);

    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"the middle text says more", [&] { text->setText("a much longer text"); }},
        {"the first cell hides", [&] { first->setActive(false); }},
        {"the space around narrows",
         [&] {
             holder->setSizeDelta({300, 400});
         }},
        {"the first cell shows again", [&] { first->setActive(true); }},
        {"the last cell asks for more", [&] { last->setPreferredWidth(60); }},
        {"a cell is added before it",
         [&] {
             Node* late = child(row, "late", {0, 0});
             late->addComponent<LayoutElement>()->setPreferredWidth(40);
             late->setSiblingIndex(2);
         }},
    };
    for (const auto& [step, change] : steps) {
        SCOPED_TRACE(step);
        const auto before = places();
        change();
        frames(3);
        const auto framed = places();
        EXPECT_NE(framed, before);
        layout::rebuildImmediate(col);
        EXPECT_EQ(places(), framed);
        frames(3);
    }
}

// A group lays out again only for what it places: a child it leaves out may move every frame without a rebuild,
// and once it joins the layout it is placed.
TEST_F(Layout, AChildLeftOutOfTheGroupMovesWithoutALayout) {
    struct CountedRow : HorizontalLayoutGroup {
        int* layouts = nullptr;
        void setLayout(int axis) override {
            if (axis == 0) ++*layouts;
            HorizontalLayoutGroup::setLayout(axis);
        }
    };
    int layouts = 0;
    Node* row = ui->add("row", {0, 0}, {300, 50});
    auto* group = row->addComponent<CountedRow>();
    group->layouts = &layouts;
    group->setForceExpand(false, false);
    for (int c = 0; c < 2; ++c) child(row, "cell", {0, 0})->addComponent<LayoutElement>()->setPreferredWidth(30);
    Node* flying = child(row, "flying", {10, 10});
    auto* out = flying->addComponent<LayoutElement>();
    out->setIgnoreLayout(true);
    out->setPreferredWidth(40);
    frames(3);
    ASSERT_GT(layouts, 0);
    ASSERT_EQ(topLeft(row->child(1)), glm::vec2(30, 0));

    layouts = 0;
    for (int f = 0; f < 10; ++f) {
        flying->setLocalPosition({static_cast<float>(f * 7), 100});
        frames();
    }
    EXPECT_EQ(layouts, 0);
    EXPECT_EQ(flying->localPosition(), glm::vec2(63, 100)) << "the group left it where it was moved";

    out->setIgnoreLayout(false);
    frames(2);
    EXPECT_GT(layouts, 0);
    EXPECT_EQ(topLeft(flying), glm::vec2(60, 0));
    EXPECT_EQ(flying->rect().width, 40);
}
