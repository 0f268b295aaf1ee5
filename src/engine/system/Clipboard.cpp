/*
 * Keeps the last text in a function-local static, and hands it to SDL only while its video
 * subsystem is initialised.
 */
#include "engine/system/Clipboard.h"

#include <SDL.h>

namespace engine::clipboard {

namespace {
std::string& kept() {
    static std::string text;
    return text;
}
}  // namespace

void setText(std::string_view text) {
    kept() = std::string(text);
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_SetClipboardText(kept().c_str());
}

const std::string& lastText() { return kept(); }

}  // namespace engine::clipboard
