// A themed dialog drawn headless, to see that a ten-line layout looks designed; checked at a few pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/World.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Theme.h"
#include "engine/platform/Window.h"
#include "engine/render/Raycast.h"
#include "engine/render/tests/UiScene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

const char* kShop = R"(<Dialog name="ShopUIDialog" path="Shop/ShopUIDialog" style="dialog.tall">
  <Text key="Text_title" style="title" text="Shop"/>
  <Button key="Button_close" style="close"/>
  <ToggleGroup key="tabs" style="tabs">
    <Toggle style="tab" text="Daily" isOn="true"/><Toggle style="tab" text="Heroes"/><Toggle style="tab" text="Gems"/>
  </ToggleGroup>
  <Scroll key="ScrollView_goods" grow="1">
    <Grid key="goods" cell="180,220" gap="16,16" columns="3" padding="8">
      <Column style="card"><Image style="frame.purple" size="120,120"/><Text style="label" text="Crystal x50"/></Column>
      <Column style="card"><Image style="frame.orange" size="120,120"/><Text style="label" text="Gold x9999"/></Column>
      <Column style="card"><Image style="frame.blue" size="120,120"/><Text style="label" text="Stamina x20"/></Column>
      <Column style="card"><Image style="frame.green" size="120,120"/><Text style="label" text="Hero shard"/></Column>
    </Grid>
  </Scroll>
  <Slider style="bar" value="0.6"/>
  <Text style="hint" text="Refreshes in 03:12:45"/>
  <Row gap="24" size="0,84">
    <Button style="secondary" text="Refresh"/>
    <Button key="Button_buy" style="primary" text="Buy all"/>
  </Row>
</Dialog>
)";

struct Rgba {
    int r, g, b;
};

Rgba pixel(const Texture& shot, glm::vec2 screen) {
    const int x = static_cast<int>(screen.x), y = shot.height() - 1 - static_cast<int>(screen.y);
    const auto* p = &shot.pixels()[static_cast<std::size_t>(y * shot.width() + x) * 4];
    return {p[0], p[1], p[2]};
}

}  // namespace

TEST(LayoutShot, ThemedDialogDraws) {
    Window* window = Window::open({.width = 720, .height = 1280, .headless = true, .installHooks = false});
    ASSERT_NE(window, nullptr);
    uitest::UiScene ui;
    ui.camera->setBackgroundColor(layout::Theme::shared().color("background").value_or(Color::black()));
    Node* dialog = layout::loadText(kShop, "Shop/ui/ShopUIDialog.xml", ui.root);
    ASSERT_TRUE(dialog);
    World::instance().frame();
    auto shot = window->capture();
    ASSERT_TRUE(shot);
    const char* out = std::getenv("CORVALA_SHOT");
    const std::string own = "layout-shop-" + std::to_string(::getpid()) + ".png";
    std::string path = out ? out : (std::filesystem::temp_directory_path() / own).string();
    EXPECT_TRUE(shot->savePng(path));

    Color panel = *layout::Theme::shared().color("panel");
    Rgba inside = pixel(*shot, {360 - 300, 640});  // the dialog's left margin, inside its panel
    EXPECT_NEAR(inside.r, panel.r8(), 2);
    EXPECT_NEAR(inside.b, panel.b8(), 2);
    Rgba outside = pixel(*shot, {5, 640});
    EXPECT_NE(outside.r, inside.r);
    Window::close();
}

// A disabled button reads as disabled whatever its colour: its face turns grey, while an enabled one keeps its
// colour. One button of each of the theme's button colours, enabled and disabled, side by side.
TEST(LayoutShot, ADisabledButtonIsGreyOnEveryColour) {
    Window* window = Window::open({.width = 720, .height = 1280, .headless = true, .installHooks = false});
    ASSERT_NE(window, nullptr);
    uitest::UiScene ui;
    ui.camera->setBackgroundColor(layout::Theme::shared().color("background").value_or(Color::black()));
    const std::vector<std::string> styles{"primary", "secondary", "danger", "entry.hot", "feature"};
    std::string text = R"(<Dialog name="Buttons" path="Test/Buttons" style="dialog.tall">)";
    for (const auto& style : styles)
        text += R"(<Row gap="40" size="0,84"><Button key="on_)" + style + R"(" style=")" + style +
                R"(" size="240,80" text="Use"/><Button key="off_)" + style + R"(" style=")" + style +
                R"(" size="240,80" text="Use" interactable="false"/></Row>)";
    text += "</Dialog>";
    Node* dialog = layout::loadText(text, "Test/ui/Buttons.xml", ui.root);
    ASSERT_TRUE(dialog);
    // A button that is enabled again shows its colour again, and so does an enabled copy of a disabled one.
    auto again = dialog->findDeep("off_primary")->getComponent<Button>();
    again->setInteractable(true);
    Node* copy = dialog->findDeep("off_danger")->clone(dialog);
    copy->setName("copy_danger");
    copy->getComponent<Button>()->setInteractable(true);
    World::instance().frame();
    auto shot = window->capture();
    ASSERT_TRUE(shot);
    // A point of the face clear of the label: a little in from the left edge, halfway up.
    auto face = [&](const std::string& key) {
        const Node* button = dialog->findDeep(key);
        const Rect r = button->rect();
        return pixel(*shot, localToScreen(*button, glm::vec2{r.x + 30, r.y + r.height / 2}).value());
    };
    auto spread = [](Rgba c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); };
    for (const auto& style : styles) {
        const Rgba on = face("on_" + style);
        EXPECT_GT(spread(on), 40) << style << ": an enabled button keeps its colour";
        if (style == "primary") {
            const Rgba back = face("off_primary");
            EXPECT_NEAR(back.r, on.r, 2) << "enabled again, the button has its colour back";
            EXPECT_NEAR(back.b, on.b, 2);
            continue;
        }
        if (style == "danger") {
            const Rgba copied = face("copy_danger");
            EXPECT_NEAR(copied.r, on.r, 2) << "an enabled copy of a disabled button has its colour";
            EXPECT_NEAR(copied.b, on.b, 2);
        }
        const Rgba off = face("off_" + style);
        // Grey, half seen through, so the panel's hue shows a little.
        EXPECT_LE(spread(off), 16) << style << ": a disabled button is grey (" << off.r << "," << off.g << "," << off.b
                                   << ")";
    }
    Window::close();
}
