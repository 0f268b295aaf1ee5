// The linked summon's announcement with the packed sample figures: however often it shows and its place is
// updated, one hero figure stands under it, and hiding it releases that one.

#include <gtest/gtest.h>

#include <filesystem>

#include "Game/Activity/ui/EventSummonUIScene.h"
#include "Game/Summon/SummonProxy.h"
#include "SummonProtocol.pb.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Window.h"
#include "framework/core/Observer.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/tests/ShotKit.h"
#include "framework/ui/tests/UITestKit.h"

namespace {

class Figures : public shotkit::LayoutShots {
  protected:
    void SetUp() override { openWithLayoutsIn({"/src/Game/Activity/ui/"}); }
};

// Two full show and hide rounds run on the same dialog, because a figure left over from the first
// round would show up only as a second one in the next.
TEST_F(Figures, TheAnnouncementHoldsOneHeroFigureAndReleasesItOnHide) {
    ProtoMessage::MsgSummonPlaceConfigInfo config;
    config.set_place_id(EventSummonUIScene::kLinkSummonPlace);
    config.set_spine_hero_name("hero_1007");
    // The summon place gets its configuration before the dialog is built, since that is where the
    // hero's name comes from. The message is copied into a shared pointer to const, so later
    // changes to the local config do not reach the proxy.
    SummonProxy::getInstance().GetSummonPlaceInfo(EventSummonUIScene::kLinkSummonPlace).config =
        std::shared_ptr<const ProtoMessage::MsgSummonPlaceConfigInfo>(
            std::make_shared<ProtoMessage::MsgSummonPlaceConfigInfo>(config));

    auto* dialog = widget<EventSummonShowUIDialog>("EventSummonShowUIDialog", {0, 0});
    uitest::frames(2);
    engine::Node* mount = uitest::childOf<engine::RectTransform>(dialog, "Transform_hero")->node();
    for (int show = 0; show < 2; ++show) {
        dialog->OnShow();
        // Three updates come in a row with no frame between them, so a rebuild on every update
        // would leave several figures under the mount.
        for (int update = 0; update < 3; ++update)
            Observer::getInstance().update(ObserverCode::SUMMON_PLACE_INFO_UPDATE);
        uitest::frames(2);
        EXPECT_TRUE(dialog->hasHero());
        std::size_t figures = 0;
        // Only active children count as figures; a switched-off child of the mount does not
        // disturb the expected 1.
        for (std::size_t i = 0; i < mount->childCount(); ++i) figures += mount->child(i)->activeSelf() ? 1 : 0;
        EXPECT_EQ(figures, 1u) << "show " << show;
        dialog->OnHide();
        uitest::frames(2);
        EXPECT_FALSE(dialog->hasHero());
    }
}

}  // namespace
