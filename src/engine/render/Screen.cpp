#include "engine/render/Screen.h"

#include "engine/core/StartOver.h"
#include "engine/render/Canvas.h"

namespace engine::screen {

namespace {
int gWidth = static_cast<int>(Canvas::kDesignSize.x);
int gHeight = static_cast<int>(Canvas::kDesignSize.y);
std::uint64_t gVersion = 1;
// Starting over closes the window that set the size: what is drawn on is the design size again until the next one
// sets it.
const bool kStartsOver =
    onStartOver([] { setSize(static_cast<int>(Canvas::kDesignSize.x), static_cast<int>(Canvas::kDesignSize.y)); });
}  // namespace

int width() { return gWidth; }
int height() { return gHeight; }
std::uint64_t version() { return gVersion; }

void setSize(int width, int height) {
    if (width <= 0 || height <= 0 || (width == gWidth && height == gHeight)) return;
    gWidth = width;
    gHeight = height;
    ++gVersion;
}

}  // namespace engine::screen
