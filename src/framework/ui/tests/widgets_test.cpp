// Carousels and lists.

#include <gtest/gtest.h>

#include "UITestKit.h"
#include "framework/ui/widgets/DynamicScrollView.h"

using namespace Tavrel;
using namespace uitest;

namespace {

struct Carousel {
    engine::Node* root = engine::Node::create("view");
    DynamicScrollView* view = nullptr;
    std::vector<int> focused, ended;
    explicit Carousel(int count) {
        engine::Node* card = engine::Node::create("card", root);
        card->addComponent<DynamicScrollViewItem>();
        view = root->addComponent<DynamicScrollView>();
        view->goItem = card;
        view->OnIndexChange = [this](int i) { focused.push_back(i); };
        view->OnEndDragCallback = [this](int i) { ended.push_back(i); };
        view->Init(count);
    }
    float x(int i) { return view->Items()[i]->node()->anchoredPosition().x; }
};

TEST(DynamicScrollView, BuildsAroundTheTemplateAndFocusesTheMiddle) {
    setUp();
    Carousel c(5);
    EXPECT_EQ(c.view->Items()[2]->node()->name(), "card");
    EXPECT_EQ((std::vector<float>{c.x(0), c.x(1), c.x(3), c.x(4)}), (std::vector<float>{-370, -185, 185, 370}));
    frames(1);
    EXPECT_EQ(c.focused, (std::vector<int>{2}));
    EXPECT_NEAR(c.view->Items()[3]->node()->localScale().x, 1 - 185.0f / 600, 1e-5);

    glm::vec2 drag{100, 0};
    c.view->OnDrag(drag);
    EXPECT_EQ(drag.x, 80) << "the event sees the scaled delta";
    EXPECT_EQ(c.x(2), 80);
    c.view->OnEndDrag();
    frames(30);
    EXPECT_EQ(c.ended, (std::vector<int>{2}));
    EXPECT_FLOAT_EQ(c.x(2), 0) << "a short drag snaps back";
    EXPECT_FALSE(c.view->is_draging);
}

TEST(DynamicScrollView, ReleaseBeforeAnyFocusSnapsToTheNearestCard) {
    setUp();
    Carousel c(5);
    glm::vec2 drag{-200, 0};  // card 3 ends up at 25 from the centre
    c.view->OnDrag(drag);
    c.view->OnEndDrag();
    EXPECT_EQ(c.ended, (std::vector<int>{3}));
    frames(30);
    EXPECT_FLOAT_EQ(c.x(3), 0);
}

TEST(DynamicScrollView, ClickingASideCardCentresItAndAFocusedOneReportsTheClick) {
    setUp();
    Carousel c(5);
    std::vector<int> clicked;
    c.view->OnClickItemCallback = [&](int i) { clicked.push_back(i); };
    frames(1);
    c.view->Items()[4]->OnClick();
    frames(30);
    EXPECT_FLOAT_EQ(c.x(4), 0);
    EXPECT_TRUE(clicked.empty());
    c.view->Items()[4]->OnClick();
    EXPECT_EQ(clicked, (std::vector<int>{4}));
    EXPECT_EQ(c.focused, (std::vector<int>{2, 4, 3, 4, 4})) << "card 3 passes the centre on the way";
}

}  // namespace
