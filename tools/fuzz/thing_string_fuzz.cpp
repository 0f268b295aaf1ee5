// Item strings of rewards and costs, from tables and replies. A reply's string is checked where it enters: the
// check never throws, and what it keeps reads without a throw. The sample content is mounted, so that the items
// its tables know are kept and read whole: without the tables every item was unknown and left out, and each input
// asked again for the text tables that were not there.
#include <algorithm>
#include <string>

#include "FuzzInput.h"
#include "Game/Item/ThingFactory.h"
#include "SampleContent.h"
#include "engine/util/Number.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::mountSampleContent();
    std::string input(fuzz::text(data, size));
    try {
        ThingFactory::CreateThings(input, true);
    } catch (const engine::NumberFormatError&) {
        // A table's field that is not a number fails the whole call, by design.
    }
    // What the check keeps is the input's own pieces, in their order, and reads without a throw.
    const std::string kept = ThingFactory::SoundThingText(input, "fuzz");
    const std::string pieces = "|" + input + "|";
    size_t from = 0;
    for (size_t at = 0; at < kept.size();) {
        const size_t end = std::min(kept.find('|', at), kept.size());
        const size_t found = pieces.find("|" + kept.substr(at, end - at) + "|", from);
        if (found == std::string::npos) __builtin_trap();
        from = found + end - at + 1;
        at = end + 1;
    }
    ThingFactory::CreateThings(kept, true);
    return 0;
}
