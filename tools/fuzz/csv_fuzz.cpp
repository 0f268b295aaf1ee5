// Config tables as the servers and packages deliver them.
#include "FuzzInput.h"
#include "framework/assets/CSVService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        Tavrel::CSVService::parse(fuzz::text(data, size), "fuzz.csv");
    } catch (const std::exception&) {
        // A malformed table is refused with its error; refusing is the expected outcome.
    }
    return 0;
}
