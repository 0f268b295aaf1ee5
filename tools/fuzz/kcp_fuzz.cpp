// Datagrams arriving on the reliable UDP channel.
#include "FuzzInput.h"
#include "framework/net/KCP.h"

// Feeds the input as one datagram to a fresh channel, updates it once, then drains it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Tavrel::KCP kcp(1, nullptr);
    kcp.SetOutput([](const uint8_t*, int size, void*) { return size; });
    kcp.Input(data, 0, static_cast<int>(size));
    kcp.Update(100);
    uint8_t out[4096];
    // Each pass overwrites the last message; zero or a negative result ends the drain.
    while (kcp.Recv(out, 0, sizeof out) > 0) {
    }
    return 0;
}
