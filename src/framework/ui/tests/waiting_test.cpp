// The waiting overlay as the player sees it: touches are taken at once, the turning mark follows after half a
// second, and everything goes with the last reply.
#include <gtest/gtest.h>

#include "UITestKit.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Raycast.h"
#include "engine/render/Screen.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/core/Global.h"
#include "framework/net/NetWaitingUI.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/waiting/NetWaitingUIView.h"

namespace {

void useTheRealLayout() {
    Tavrel::UIBinder::installAsLayoutBinder();
    Tavrel::UITemplateSource::add(Tavrel::UIManager::fullTemplatePath("Main/Other/NetWaitingUI"), [] {
        return engine::layout::loadFile(corvala_source_path("src/framework/ui/waiting/ui/NetWaitingUIView.xml"),
                                        nullptr);
    });
}

}  // namespace

TEST(NetWaiting, MaskAtOnceMarkAfterHalfASecondAndGoneWithTheLastReply) {
    Tavrel::Global::Instance();  // the frame pump builds the layers when it starts, as at start-up
    uitest::setUp();
    engine::screen::setSize(720, 1280);
    useTheRealLayout();
    Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_DATABASE);
    Tavrel::NetWaitingUIView::install();
    auto& waiting = Tavrel::NetWaitingUI::getInstance();

    waiting.Show();
    waiting.Show();
    uitest::frames(1);
    auto* view = Tavrel::NetWaitingUIView::current();
    ASSERT_TRUE(view);
    auto* mask = uitest::childOf<engine::Image>(view, "Image_mask");
    auto* mark = uitest::childOf<engine::Image>(view, "spine_hero");
    ASSERT_TRUE(mask && mark);
    EXPECT_TRUE(mask->node()->activeInHierarchy());
    EXPECT_FALSE(mark->node()->activeInHierarchy());
    auto hits = engine::raycastUi({360, 640});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().graphic, mask) << "the mask takes the touch";

    uitest::frames(36);
    EXPECT_TRUE(mark->node()->activeInHierarchy());

    waiting.Hide();
    EXPECT_TRUE(mask->node()->activeInHierarchy()) << "another request is still waiting";
    waiting.Hide();
    uitest::frames(1);
    EXPECT_FALSE(mask->node()->activeInHierarchy());
    EXPECT_FALSE(mark->node()->activeInHierarchy());
}
