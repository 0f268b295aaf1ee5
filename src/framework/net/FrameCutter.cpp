/*
 * Rebuilds frames from chunks of any size, keeping its progress in members between calls to feed.
 * Header bytes gather in header_ until complete; then a pooled packet takes the header and the
 * body bytes that follow, and goes to the sink when full. After a rejected size, feed refuses
 * input until reset.
 */
#include "framework/net/FrameCutter.h"

#include <algorithm>

namespace Tavrel {

namespace {

constexpr int kSizeOffset = 14;

// Little-endian bytes 14 to 17: 2C 01 00 00 gives 300. A set top bit comes out negative, which
// feed rejects.
int32_t declaredSize(const uint8_t* header) {
    const uint8_t* at = header + kSizeOffset;
    return static_cast<int32_t>(static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) |
                                (static_cast<uint32_t>(at[2]) << 16) | (static_cast<uint32_t>(at[3]) << 24));
}

}  // namespace

void FrameCutter::reset() {
    headerHave_ = 0;
    packet_.reset();
    bodySize_ = bodyHave_ = 0;
    broken_ = false;
}

bool FrameCutter::feed(const uint8_t* bytes, size_t count) {
    if (broken_) return false;
    while (count > 0) {
        if (!packet_) {
            const size_t take = std::min(count, static_cast<size_t>(NetData::HEAD_LENGTH - headerHave_));
            std::copy(bytes, bytes + take, header_ + headerHave_);
            headerHave_ += static_cast<int>(take);
            bytes += take;
            count -= take;
            if (headerHave_ < NetData::HEAD_LENGTH) return true;
            const int32_t size = declaredSize(header_);
            if (size < 0 || size > kMaxBody) {
                broken_ = true;
                rejectedSize_ = size;
                return false;
            }
            packet_ = NetData::pop(0);
            packet_->FillBuffer(header_, 0, 0, NetData::HEAD_LENGTH);
            packet_->setWriteSize(size);
            bodySize_ = size;
            bodyHave_ = 0;
            headerHave_ = 0;
        }
        // With an empty body this is 0, and the frame is delivered at once, without waiting for
        // more bytes.
        const size_t take = std::min(count, static_cast<size_t>(bodySize_ - bodyHave_));
        if (take > 0) {
            packet_->FillBuffer(bytes, 0, NetData::HEAD_LENGTH + bodyHave_, static_cast<int>(take));
            bodyHave_ += static_cast<int>(take);
            bytes += take;
            count -= take;
        }
        if (bodyHave_ == bodySize_) {
            packet_->setDataSize(bodySize_);
            sink_(std::move(packet_));
            // midFrame and inBody test packet_ for null, so it must be empty between frames.
            packet_.reset();
        }
    }
    return true;
}

}  // namespace Tavrel
