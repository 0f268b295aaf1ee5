// The push channel's byte stream, cut into frames however it arrives.
#include "FuzzInput.h"
#include "framework/net/FrameCutter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int frames = 0;
    Tavrel::FrameCutter cutter([&](Tavrel::NetDataPtr) { ++frames; });
    // The first byte chooses how the rest is split across reads.
    const size_t step = size ? 1 + data[0] % 97 : 1;
    for (size_t at = size ? 1 : 0; at < size; at += step) {
        if (!cutter.feed(data + at, std::min(step, size - at))) break;
    }
    return 0;
}
