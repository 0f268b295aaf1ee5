// Item strings of rewards and costs, from tables and replies. A reply's string is checked where it enters: the
// check never throws, and what it keeps reads without a throw.
#include "FuzzInput.h"
#include "Game/Item/ThingFactory.h"
#include "engine/util/Number.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(fuzz::text(data, size));
    try {
        ThingFactory::CreateThings(input, true);
    } catch (const engine::NumberFormatError&) {
        // A table's field that is not a number fails the whole call, by design.
    }
    const std::string kept = ThingFactory::SoundThingText(input, "fuzz");
    if (!kept.empty() && kept != input) __builtin_trap();
    ThingFactory::CreateThings(kept, true);
    return 0;
}
