// The lobby's download progress dialog as drawn: where it is shown, and what a tap on its mask does.

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/tests/UITestKit.h"
#include "update/UpdateScreens.h"
#include "update/UpdateViews.h"

namespace {

using Tavrel::PopUpManager;
using Tavrel::SystemPopUpManager;

TEST(DownloadDialog, ShowsAboveFeatureDialogsAndItsMaskClosesItUntilTheProgressIsAskedForAgain) {
    uitest::setUp();
    uitest::addTemplate("Version/ExtraVersionDownloadUIDialog",
                        {{"Button_cancel"}, {"Button_close"}, {"Button_confirm"}, {"Text_content"}, {"Text_title"}});
    Tavrel::UIManager::instance().Initialize(5);
    auto& state = Tavrel::ExtraVersionDownloadUIDialog::Instance();
    state.Init(Tavrel::LoadType::Download);
    state.ShowProgress();
    auto* view = Tavrel::UIManager::instance().GetUI<Tavrel::views::ExtraVersionDownloadUIDialog>();
    ASSERT_TRUE(view);
    auto& system = SystemPopUpManager::instance();
    ASSERT_TRUE(system.IsShow(view));
    EXPECT_FALSE(PopUpManager::instance().IsShow(view));
    const auto* shown = system.container().GetTopLayerData();
    EXPECT_EQ(shown->depth(), SystemPopUpManager::kSystemDepth + 1);
    ASSERT_TRUE(shown->mask_gameobject->activeSelf());
    EXPECT_FLOAT_EQ(shown->mask_gameobject->getComponent<engine::Image>()->color().a, 0.5f);

    shown->mask_gameobject->getComponent<Tavrel::UIMaskClick>()->click();
    EXPECT_FALSE(system.IsShow(view));
    EXPECT_FALSE(state.shown);

    // The next feature that asks for the progress brings it back, once.
    state.ShowProgress();
    state.ShowProgress();
    view = Tavrel::UIManager::instance().GetUI<Tavrel::views::ExtraVersionDownloadUIDialog>();
    EXPECT_TRUE(system.IsShow(view));
    EXPECT_EQ(state.addedToLayer, 2);
    EXPECT_EQ(system.container().getPopUpTplCount(), 1);
}

}  // namespace
