// The window in the frame pump: input is read in the Input phase, the scene drawn in the Draw phase; a
// windowed screen (dummy video driver) resizes and captures like a headless one.
#include <gtest/gtest.h>

#include <cstdlib>

#include "UiScene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

using namespace engine;

TEST(Window, FramePumpReadsInputAndDraws) {
    Window* window = Window::open({.width = 405, .height = 720, .headless = true});
    ASSERT_NE(window, nullptr);
    uitest::UiScene ui;
    ui.add("box", {0, 0}, {720, 1280})->addComponent<Image>()->setColor(Color::rgba8(0, 200, 0));
    Input::instance().mouseDown({200, 300});
    World::instance().frame();
    EXPECT_EQ(Input::instance().touchCount(), 1);
    EXPECT_EQ(window->lastDrawList().drawn().size(), 1u);
    // The 720 x 1280 design shows whole in the 405 x 720 window.
    EXPECT_NEAR(ui.canvas->rootSize().y, 1280, 0.01);
    auto shot = window->capture();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 405);
    EXPECT_EQ(shot->pixels()[1], 200);

    // A taller screen: the root's size changes at once, before any frame.
    window->resize(720, 1440);
    EXPECT_EQ(screen::width(), 720);
    EXPECT_NEAR(ui.root->sizeDelta().y, 1357.65f, 0.1);
    World::instance().frame();
    EXPECT_EQ(window->capture()->height(), 1440);
    Window::close();
}

TEST(Window, OpensOnTheDummyVideoDriverAndTakesScreenshots) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Window* window = Window::open({.width = 405, .height = 720});
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->headless());
    EXPECT_EQ(screen::width(), 405);
    uitest::UiScene ui;
    ui.camera->setBackgroundColor(Color::rgba8(10, 20, 250));
    World::instance().frame();
    auto shot = window->capture();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->pixels()[2], 250);
    Window::close();
}

// A texture that grows after it was drawn (the glyph atlas does) is drawn at its new size: its new rows show.
TEST(Window, DrawsATextureThatGrewAfterItWasDrawn) {
    Window* window = Window::open({.width = 100, .height = 100, .headless = true, .installHooks = false});
    ASSERT_NE(window, nullptr);
    uitest::UiScene ui;
    auto texture = Shared<Texture>::make(1, 1, std::vector<std::uint8_t>{255, 0, 0, 255});
    Image* image = ui.add("picture", {0, 0}, {720, 1280})->addComponent<Image>();
    image->setSprite(Sprite::whole(texture));
    const auto blueAt = [&](int y) {
        return window->capture()->pixels()[(static_cast<std::size_t>(y) * 100 + 50) * 4 + 2];
    };
    EXPECT_EQ(blueAt(90), 0);

    texture->extendRows(2);
    auto& pixels = texture->modify();
    std::copy_n(std::vector<std::uint8_t>{0, 0, 255, 255}.begin(), 4, pixels.begin() + 4);
    image->setSprite(Sprite::whole(texture));
    EXPECT_EQ(blueAt(10), 0) << "the top row as it was";
    EXPECT_EQ(blueAt(90), 255) << "the new row";
    Window::close();
}
