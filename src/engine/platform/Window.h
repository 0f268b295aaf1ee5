#pragma once
// The client's window, or a headless drawing surface of the same size. It feeds input to engine::Input,
// keeps engine::screen's size up to date, and draws every frame (World's Draw phase) through the
// cameras. Headless windows build the draw list each frame and rasterise it with the software renderer only
// for a capture (screenshots, journeys).
//
// Resizable portrait: the default 405 x 720 window shows the 720 x 1280 design size scaled to fit.

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

union SDL_Event;

namespace engine {

class DrawList;

struct WindowOptions {
    std::string title = "Corvala";
    int width = 405;
    int height = 720;
    bool headless = false;
    // Whether the frame pump's Input and Draw phases are hooked up.
    bool installHooks = true;
};

class Window {
  public:
    // Opens the one window. Returns null (logged) when no display or video driver is there; a headless window
    // needs none.
    static Window* open(const WindowOptions& options);
    static Window* current();
    ~Window();

    bool headless() const;
    int width() const;
    int height() const;
    // Headless windows can be resized like real ones.
    void resize(int width, int height);

    // Handles pending system events (input, resize, quit, going to the background) and feeds engine::Input.
    void pumpEvents();
    // Handles one system event as if it had come from the queue; headless windows take them this way.
    void handleEvent(const SDL_Event& event);
    // Builds this frame's draw list and shows it.
    void draw();
    const DrawList& lastDrawList() const;

    // Builds the current frame's draw list without drawing it, and returns it.
    const DrawList& buildDrawList();
    // Draws the current frame and returns its pixels; null (logged) on failure.
    Shared<Texture> capture();
    // Draws `list` (this window's, or a copy made from it) and returns the screen's pixels. With `region`
    // (screen pixels, origin lower left) only that part of the screen is drawn, the rest stays black: quick
    // enough to compare one widget's pixels several times a step.
    Shared<Texture> capture(const DrawList& list, const Rect* region = nullptr);
    // Draws the current frame and writes it as a PNG. False (logged) on failure.
    bool screenshot(const std::string& path);

    // Closes the window, removing its hooks.
    static void close();

  private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
