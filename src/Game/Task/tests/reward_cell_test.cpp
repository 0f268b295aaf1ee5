// The task reward cell over the packed sample content: the item's icon and its count in the short number form.

#include <gtest/gtest.h>

#include "Game/Item/ThingFactory.h"
#include "Game/Task/ui/TaskPanels.h"
#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/tests/ShotKit.h"
#include "framework/ui/tests/UITestKit.h"

namespace {

class RewardCell : public shotkit::LayoutShots {
  protected:
    // The test asks for the cell's layout by name, so its folder is opened here, before the test
    // body runs.
    void SetUp() override { openWithLayoutsIn({"/src/Game/Task/ui/"}); }
};

TEST_F(RewardCell, ShowsTheIconAndTheCountShortened) {
    auto* cell = widget<ItemTaskRewardUITpl>("ItemTaskRewardUITpl", {0, 0});
    uitest::frames(1);
    struct Case {
        const char* thing;
        const char* count;
    } cases[] = {{"1:1:12500", "12.5k"}, {"1:2:30", "30"}};
    // One cell shows both things in turn, so the second pass also checks that the count of the
    // first is replaced. The last field is the count: 12500 reads 12.5k, while 30 stays as it is.
    for (const Case& c : cases) {
        cell->showThing(ThingFactory::create(c.thing));
        auto* icon = uitest::childOf<engine::Image>(cell, "Image_icon");
        auto* count = uitest::childOf<engine::Text>(cell, "Text_count");
        // Ends the test if a child is missing, since the checks below dereference both.
        ASSERT_TRUE(icon && count);
        EXPECT_TRUE(icon->sprite()) << c.thing;
        EXPECT_EQ(count->text(), c.count) << c.thing;
    }
}

}  // namespace
