// The operation guide's overlay over the packed sample content.

#include <gtest/gtest.h>

#include "Game/Guide/GuideConfigs.h"
#include "Game/Guide/GuideOverlay.h"
#include "engine/core/Object.h"
#include "engine/platform/Window.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/tests/ShotKit.h"
#include "framework/ui/tests/UITestKit.h"

namespace {

class Overlay : public shotkit::WidgetShots {
  protected:
    void SetUp() override {
        auto pack = shotkit::packer();
        if (pack.empty()) GTEST_SKIP() << "corvala-pack is not built";
        shotkit::mountAndOpen(pack, out, window);
        if (HasFatalFailure()) return;
        uitest::setUp();
        Tavrel::UIManager::instance().Initialize(4);
        shotkit::findLayoutsIn({"/src/Game/Guide/ui/"});
    }
};

// A step without a delay shows on the next frame, not inside the call that starts it: the guide's tree starts
// the step and waits for its end, which a step whose target is missing reaches at once.
TEST_F(Overlay, AStepWithoutDelayShowsOnTheNextFrameAndAMissingTargetEndsItThen) {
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

}  // namespace
