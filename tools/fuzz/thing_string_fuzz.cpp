// Item strings of rewards and costs, from tables and replies.
#include "FuzzInput.h"
#include "Game/Item/ThingFactory.h"
#include "engine/util/Number.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(fuzz::text(data, size));
    try {
        ThingFactory::CreateThings(input, true);
    } catch (const engine::NumberFormatError&) {
        // A field that is not a number fails the whole call, by design.
    }
    return 0;
}
