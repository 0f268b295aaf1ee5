#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "framework/net/NetData.h"

namespace Tavrel {

// Cuts a received byte stream into push frames, however the bytes were split. Runs on a socket thread; each
// complete frame goes to the sink as a pooled packet (its header not yet parsed).
class FrameCutter {
  public:
    using Sink = std::function<void(NetDataPtr frame)>;
    // The largest body a received frame may declare: what the buffer may grow to for a frame being received.
    static constexpr int kMaxBody =
        (NetData::NET_DATA_SERVER_BLOCK_MAX - 1) * NetData::POOL_BLOCK_SIZE - NetData::HEAD_LENGTH;

    explicit FrameCutter(Sink sink) : sink_(std::move(sink)) {}

    // False when a header declares a negative or too large body; the stream cannot be trusted after that,
    // and the cutter takes no more bytes.
    bool feed(const uint8_t* bytes, size_t count);
    // True while part of a frame has arrived; false between frames.
    bool midFrame() const { return headerHave_ > 0 || packet_ != nullptr; }
    // True once a header is in and its body is still arriving.
    bool inBody() const { return packet_ != nullptr; }
    int32_t rejectedSize() const { return rejectedSize_; }
    void reset();

  private:
    Sink sink_;
    uint8_t header_[NetData::HEAD_LENGTH] = {};
    int headerHave_ = 0;
    NetDataPtr packet_;
    int bodySize_ = 0;
    int bodyHave_ = 0;
    bool broken_ = false;
    int32_t rejectedSize_ = 0;
};

}  // namespace Tavrel
