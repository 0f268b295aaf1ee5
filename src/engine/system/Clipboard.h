#pragma once
// The device clipboard. Without a video device (headless runs, tests) the text is only kept here.

#include <string>
#include <string_view>

namespace engine::clipboard {

void setText(std::string_view text);
// The last text this process put there.
const std::string& lastText();

}  // namespace engine::clipboard
