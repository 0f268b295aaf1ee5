// Rich text from server texts (announcements, chat, mail), parsed and cut as the typewriter cuts it.
#include "FuzzInput.h"
#include "engine/text/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input = fuzz::text(data, size);
    auto parsed = engine::richtext::parse(input);
    const int visible = engine::richtext::visibleLength(input);
    if (visible != static_cast<int>(parsed.text.size())) __builtin_trap();
    engine::richtext::cut(input, visible / 2);
    return 0;
}
