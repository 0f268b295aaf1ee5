// The guide over the packed sample content: the operation guide's overlay, and what the guide loads ahead.

#include <gtest/gtest.h>

#include <algorithm>

#include "Game/Guide/GuideConfigs.h"
#include "Game/Guide/GuideManager.h"
#include "Game/Guide/GuideManagerAgent.h"
#include "Game/Guide/GuideOverlay.h"
#include "VersionProtocol.pb.h"
#include "engine/core/Object.h"
#include "engine/platform/Window.h"
#include "framework/assets/AssetManager.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/tests/ShotKit.h"
#include "framework/ui/tests/UITestKit.h"
#include "update/VersionProxy.h"

namespace {

class PackedGuide : public shotkit::WidgetShots {
  protected:
    GuideManagerAgent* agentWith(const std::string& action) {
        auto* agent = GuideManager::Instance()->agent();
        EXPECT_TRUE(agent->loadTreeText("T", "<Tree name=\"T\"><Action call=\"" + action + "\"/></Tree>"));
        return agent;
    }
    uitest::RecordingHost* host = nullptr;
    void SetUp() override {
        mountSampleContent();
        if (HasFatalFailure() || IsSkipped()) return;
        host = uitest::setUp();
        Tavrel::UIManager::instance().Initialize(4);
        shotkit::findLayoutsAnywhere();
    }
};

// A step without a delay shows on the next frame, not inside the call that starts it: the guide's tree starts
// the step and waits for its end, which a step whose target is missing reaches at once.
TEST_F(PackedGuide, AStepWithoutDelayShowsOnTheNextFrameAndAMissingTargetEndsItThen) {
    GuideOperationConfig row;
    row.guide_id = 9;
    row.time_delay = 0;
    row.highlight_obj = {"NoSuchPanel", "NoSuchButton"};
    struct Ends : engine::Object {
        int seen = 0;
        void done(GuideOperationConfig& step) { seen += step.guide_id == 9 ? 1 : 100; }
    } ends;
    GuideOverlay::show(1, row, false, false, {&ends, &Ends::done});
    EXPECT_EQ(ends.seen, 0) << "ended inside the call that started it";
    uitest::frames(2);
    EXPECT_EQ(ends.seen, 1);
    uitest::frames(2);
    EXPECT_EQ(ends.seen, 1) << "once";
    GuideOverlay::hide();
}

// The prologue's tree loads the first battle's skill effects before the battle opens.
TEST_F(PackedGuide, TheFirstBattleIsLoadedAheadWhenTheTreeAsks) {
    auto* agent = agentWith("prepareObjectTemplate('')");
    auto& assets = Tavrel::AssetManager::Instance();
    const std::size_t before = assets.loadedCount(Tavrel::AssetManager::kNoOwner);
    agent->Trigger(ServerShared::SpecialTriggerType::NONE);
    EXPECT_GT(assets.loadedCount(Tavrel::AssetManager::kNoOwner), before);
}

// The tree's music plays; the first-charge offer it may show is held back from a review build.
TEST_F(PackedGuide, TheTreesMusicPlaysAndAReviewBuildGetsNoFirstChargeOffer) {
    agentWith("PostEventMusic('bgm_story')")->Trigger(ServerShared::SpecialTriggerType::NONE);
    EXPECT_NE(std::find(host->sounds.begin(), host->sounds.end(), "bgm_story"), host->sounds.end());

    auto& popups = Tavrel::PopUpManager::instance();
    for (bool review : {true, false}) {
        ProtoMessage::MsgCheckVersionResult version;
        version.set_include_server_type(review ? 2 : 0);
        VersionProxy::Instance().keep(version);
        agentWith("addPopUP('GiftPack.EventFirstChargeUIDialog', 0)")->Trigger(ServerShared::SpecialTriggerType::NONE);
        uitest::frames(2);
        EXPECT_EQ(popups.getPopUpTplCount(), review ? 0 : 1) << (review ? "review" : "online");
    }
    popups.RemoveAllPopUp();
}

}  // namespace
