// The red-dot tree: declared from tree text, lit upward, bound to widgets when screens are made.

#include <gtest/gtest.h>

#include "UITestKit.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/reddot/RedDotAgent.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

using namespace Tavrel;
using namespace uitest;

namespace {

// The class has no code for red dots. Its dots are bound because the template bears the name that
// the declared node paths begin with.
struct TopBar : UITemplate {};
const ScreenClass<TopBar> kTopBar{"Test/UserCommonInfoTopPlusUITpl"};

class RedDots : public ::testing::Test {
  protected:
    void SetUp() override {
        setUp();
        // No cache, so a closed bar is destroyed after one frame and the next load has to build
        // and bind a new one.
        UIManager::instance().Initialize(0);
        // Builds a bar with two buttons side by side, each with its dot image as a direct child.
        // This shape is what dot() relies on.
        Tavrel::UITemplateSource::add(UIManager::fullTemplatePath("Test/UserCommonInfoTopPlusUITpl"), [] {
            engine::Node* root = engine::Node::create("tpl");
            for (auto name : {"Button_right_down", "Button_mail"}) {
                engine::Node* button = engine::Node::create(name, root);
                engine::Node::create("ImageRP", button);
            }
            return root;
        });
        // Each row is a node and its parent, and an empty parent makes a root. Here one group has
        // three children, so lighting any of them must light the group.
        RedDotAgent::setTreeSource([] {
            return std::vector<RedDotAgent::Row>{{"TOP_INFO__RIGHT_BUTTON_GROUP", ""},
                                                 {"TOP_INFO__MAIL", "TOP_INFO__RIGHT_BUTTON_GROUP"},
                                                 {"FRIEND_DIALOG__CHAT", "TOP_INFO__RIGHT_BUTTON_GROUP"},
                                                 // another feature hangs a node under one declared elsewhere
                                                 {"<empty>", "TOP_INFO__RIGHT_BUTTON_GROUP"}};
        });
        // Load comes after the tree source is set, because the source is where it takes the rows
        // from.
        dots.Load();
    }
    // The button may lie at any depth, but its image must be a direct child of it.
    engine::Node* dot(UITemplate* ui, const char* button) { return ui->node()->findDeep(button)->child("ImageRP"); }
    RedDotManager& dots = RedDotManager::instance();
};

TEST_F(RedDots, PostedBeforeTheScreenExistsAndBoundAgainAfterEviction) {
    using namespace RedDotNodes;
    // No widget exists yet, so the state has to be kept in the tree and passed on when the bar is
    // made.
    dots.postEvent(TOP_INFO__MAIL, true);
    EXPECT_TRUE(dots.isShown(TOP_INFO__RIGHT_BUTTON_GROUP));

    engine::Ref<TopBar> bar = UIManager::instance().LoadUI<TopBar>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->node()->name(), "UserCommonInfoTopPlusUITpl(Clone)");
    EXPECT_TRUE(dot(bar.get(), "Button_mail")->activeSelf());
    EXPECT_TRUE(dot(bar.get(), "Button_right_down")->activeSelf());

    // Evicted and made again: bound again with the same state.
    UIManager::instance().RemoveUI(bar.get());
    frames(1);
    ASSERT_FALSE(bar);
    // The same Ref now holds a new instance. Nothing was posted in between, so its dot can only be
    // lit from the state that the tree kept.
    bar = UIManager::instance().LoadUI<TopBar>();
    EXPECT_TRUE(dot(bar.get(), "Button_mail")->activeSelf());

    dots.postEvent(TOP_INFO__MAIL, false);
    EXPECT_FALSE(dot(bar.get(), "Button_mail")->activeSelf());
    EXPECT_FALSE(dot(bar.get(), "Button_right_down")->activeSelf());
}

struct NestedTopBar : UITemplate {};
// Another folder but the same last part as the bar above, so the same declared paths apply to a
// differently shaped template.
const ScreenClass<NestedTopBar> kNestedTopBar{"Test/Nested/UserCommonInfoTopPlusUITpl"};

TEST_F(RedDots, ADeclaredPathFindsItsKeysAsTheGuideDoes) {
    // A name met first deep inside an earlier child and again as a direct child: the direct child is the one meant.
    Tavrel::UITemplateSource::add(UIManager::fullTemplatePath("Test/Nested/UserCommonInfoTopPlusUITpl"), [] {
        engine::Node* root = engine::Node::create("tpl");
        // The group comes first and holds a Button_mail of its own, so a plain search downwards
        // would meet that one before the direct child of the root.
        engine::Node* group = engine::Node::create("Button_right_down", root);
        engine::Node::create("ImageRP", group);
        engine::Node::create("ImageRP", engine::Node::create("Button_mail", group));
        engine::Node::create("ImageRP", engine::Node::create("Button_mail", root));
        return root;
    });
    NestedTopBar* bar = UIManager::instance().LoadUI<NestedTopBar>();
    ASSERT_TRUE(bar);
    engine::Node* meant = bar->node()->child("Button_mail")->child("ImageRP");
    EXPECT_FALSE(meant->activeSelf()) << "bound, and hidden as its node is";
    // Nodes start out active and binding hides the unlit ones. This image is still active, which
    // shows that it was never bound.
    EXPECT_TRUE(bar->node()->child("Button_right_down")->child("Button_mail")->child("ImageRP")->activeSelf());
    dots.postEvent(RedDotNodes::TOP_INFO__MAIL, true);
    EXPECT_TRUE(meant->activeSelf());
    // The general key path search must settle on the same node, or a guide step and a red dot with
    // the same path would point at different buttons.
    EXPECT_EQ(SceneObjectEx::FindByKeyPath({"Button_mail", "ImageRP"}, bar->node()), meant);
}

TEST_F(RedDots, ParentsStayLitWhileAnyChildIs) {
    using namespace RedDotNodes;
    dots.postEvent(TOP_INFO__MAIL, true);
    // "42" separates this entry from others of the same node, so it has to be given again when the
    // entry is withdrawn.
    dots.postEvent(FRIEND_DIALOG__CHAT, true, "42");
    dots.postEvent(COUNTRY_WAR_SIGN_UP, true);
    // Three children were lit and two still are, so taking one away must not darken the group.
    dots.postEvent(TOP_INFO__MAIL, false);
    EXPECT_TRUE(dots.isShown(TOP_INFO__RIGHT_BUTTON_GROUP));
    dots.postEvent(FRIEND_DIALOG__CHAT, false, "42");
    EXPECT_TRUE(dots.isShown(TOP_INFO__RIGHT_BUTTON_GROUP)) << "the empty-type node is a child too";
    dots.postEvent(COUNTRY_WAR_SIGN_UP, false);
    EXPECT_FALSE(dots.isShown(TOP_INFO__RIGHT_BUTTON_GROUP));

    // Withdrawing what was never posted does nothing.
    dots.postEvent(TOP_INFO__MAIL, true);
    // The group was never posted under this reason, and it is lit only through its mail child. The
    // withdrawal must not put that light out.
    dots.postEvent(TOP_INFO__RIGHT_BUTTON_GROUP, false, "", "never");
    EXPECT_TRUE(dots.isShown(TOP_INFO__RIGHT_BUTTON_GROUP));
}

TEST_F(RedDots, CustomChecksDecideFromReasons) {
    using namespace RedDotNodes;
    // Captured by reference, so changing it later changes the answer of the check, but nobody is
    // told of the change.
    std::string heroOnScreen = "7";
    dots.SetCustomStateCheck(FRIEND_DIALOG__CHAT, "slot1", [&](auto&, auto&, const std::vector<std::string>& reasons) {
        return std::find(reasons.begin(), reasons.end(), heroOnScreen) != reasons.end();
    });
    // The reason posted is "9" while the check looks for "7", so the entry stays dark, and so does
    // its parent, although something was posted as true.
    dots.postEvent(FRIEND_DIALOG__CHAT, true, "slot1", "9");
    EXPECT_FALSE(dots.isShown(FRIEND_DIALOG__CHAT, "slot1"));
    EXPECT_FALSE(dots.isShown(TOP_INFO__RIGHT_BUTTON_GROUP));
    heroOnScreen = "9";
    // No event goes with the change to "9", so the check has to be run by hand. It now finds its
    // reason and the light moves up to the group.
    dots.TriggerCustomStateCheck(FRIEND_DIALOG__CHAT, "slot1");
    EXPECT_TRUE(dots.isShown(TOP_INFO__RIGHT_BUTTON_GROUP));
    // Asked at the group, the answer names the child that holds reason "9", not the group itself.
    EXPECT_EQ(dots.GetReasonsSource(TOP_INFO__RIGHT_BUTTON_GROUP, "", "9"),
              (std::vector<std::string>{std::string(FRIEND_DIALOG__CHAT)}));
}

// Put back as saved: what was shown shows again on its widget, with its reasons, so that what is posted next
// lights and clears as before; a node made since is put back unshown.
TEST_F(RedDots, PutBackAsSavedWithTheirWidgetsAndReasons) {
    using namespace RedDotNodes;
    dots.postEvent(TOP_INFO__MAIL, true);
    engine::Ref<TopBar> bar = UIManager::instance().LoadUI<TopBar>();
    ASSERT_TRUE(bar);
    // Taken while mail is lit and the bar is on hand. Both changes made below, mail going dark and
    // the chat being lit, have to be undone by the restore.
    const auto saved = dots.save();

    dots.postEvent(TOP_INFO__MAIL, false);
    dots.postEvent(FRIEND_DIALOG__CHAT, true, "42");
    dots.restore(saved);
    EXPECT_TRUE(dots.isShown(TOP_INFO__MAIL));
    EXPECT_TRUE(dot(bar.get(), "Button_mail")->activeSelf());
    EXPECT_TRUE(dot(bar.get(), "Button_right_down")->activeSelf());
    EXPECT_FALSE(dots.isShown(FRIEND_DIALOG__CHAT, "42")) << "made after the save";

    dots.postEvent(FRIEND_DIALOG__CHAT, true, "42");
    // Withdrawing mail only works if its reasons were put back too. If they were not, it would
    // stay lit and the group could never go dark at the end.
    dots.postEvent(TOP_INFO__MAIL, false);
    EXPECT_TRUE(dots.isShown(TOP_INFO__RIGHT_BUTTON_GROUP)) << "the chat still lights the group";
    dots.postEvent(FRIEND_DIALOG__CHAT, false, "42");
    EXPECT_FALSE(dots.isShown(TOP_INFO__RIGHT_BUTTON_GROUP));
    EXPECT_FALSE(dot(bar.get(), "Button_right_down")->activeSelf());
}

TEST(RedDotTree, NodeNamesAreUniqueAndMatchTheirTemplates) {
    // The node names themselves: 178, unique, and the package centre's under the one root that has a template.
    std::set<std::string_view> seen;
    // insert reports false in second when the name is already there, and the name printed with the
    // failure tells which one is doubled.
    for (auto [name, value] : RedDotNodes::kAll) {
        EXPECT_TRUE(seen.insert(name).second) << name;
        EXPECT_FALSE(value.starts_with("PackageCenterUIScene(Clone)")) << name;
    }
    EXPECT_EQ(seen.size(), 178u);
    EXPECT_EQ(RedDotNodes::COUNTRY_WAR_SIGN_UP, "");
}

}  // namespace
