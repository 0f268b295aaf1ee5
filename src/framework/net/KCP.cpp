/*
 * Turns messages into numbered segments and back, on top of a datagram callback. Send only queues
 * fragments; Update runs Flush once per interval, and Flush moves fragments from snd_queue_ to
 * snd_buf_ as the windows allow, then packs acknowledgements, probes and data into the shared
 * buffer_. Input drops what the peer has confirmed from snd_buf_ and sorts new data through
 * rcv_buf_ into rcv_queue_, from which Recv rebuilds messages. Flush does nothing before the first
 * Update, and times are measured against current_, which only Update sets.
 */
#include "framework/net/KCP.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Clock.h"

namespace Tavrel {

namespace {

// Sequence numbers and times wrap: they are compared by their difference read as signed.
int32_t diff(uint32_t later, uint32_t earlier) { return static_cast<int32_t>(later - earlier); }

// The put helpers write the lowest byte first on any machine and move the caller's pointer on, so
// encodeSegment can chain them in wire order.
void put8(uint8_t*& p, uint8_t v) { *p++ = v; }
void put16(uint8_t*& p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p += 2;
}
void put32(uint8_t*& p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
    p += 4;
}
uint16_t get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t get32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// Must stay above KCP_OVERHEAD, because SetMTU subtracts those 24 bytes without a further check;
// 50 leaves an MSS of 26.
constexpr int kMinMtu = 50;
constexpr int kMinInterval = 10;
constexpr int kMaxInterval = 5000;
// When clock and planned flush are this many milliseconds apart, Update and Check give up the old
// schedule and start from the present.
constexpr int32_t kClockJump = 10000;

}  // namespace

uint32_t KCP::TimeUtils::iclock() {
    // Milliseconds from 1970-01-01 to 2000-01-01, both UTC; the zone offset moves the epoch to local midnight.
    constexpr int64_t kEpoch2000Ms = 946684800000;
    const auto& clock = engine::Clock::instance();
    const int64_t local = clock.wallMillis() + static_cast<int64_t>(clock.zoneOffset()) * 1000;
    // The cut makes the value wrap about every 49.7 days; diff still orders two times that lie
    // less than half of that apart.
    return static_cast<uint32_t>(local - kEpoch2000Ms);
}

// cwnd_ counts segments and incr_ is the same window in bytes; both start at one segment so that
// the growth in Input begins from matching values.
KCP::KCP(uint32_t conv, void* user) : conv_(conv), mtu_(KCP_MTU_DEF), mss_(KCP_MTU_DEF - KCP_OVERHEAD), user_(user) {
    buffer_.resize((mtu_ + KCP_OVERHEAD) * 3);
    cwnd_ = 1;
    incr_ = mss_;
}

// Call it before the first Send: fragments already queued keep the size they were cut to, and
// bytes waiting in buffer_ are discarded.
int KCP::SetMTU(int mtu) {
    if (mtu < kMinMtu) return -1;
    mtu_ = static_cast<uint32_t>(mtu);
    mss_ = mtu_ - KCP_OVERHEAD;
    buffer_.assign((mtu_ + KCP_OVERHEAD) * 3, 0);
    buffered_ = 0;
    return 0;
}

// Values out of range are clamped, not refused: 1 becomes 10 and 9000 becomes 5000.
void KCP::Interval(int interval) {
    interval_ = static_cast<uint32_t>(std::clamp(interval, kMinInterval, kMaxInterval));
}

// A negative argument leaves its setting alone. A resend of 0 turns fast resend off, and a
// non-zero nc takes the congestion window out of the limit in Flush.
int KCP::NoDelay(int nodelay, int interval, int resend, int nc) {
    if (nodelay >= 0) {
        nodelay_ = static_cast<uint32_t>(nodelay);
        // This overwrites the minimum, so a value from SetMinRTO has to be set after this call to
        // last.
        rx_minrto_ = nodelay ? KCP_RTO_NDL : KCP_RTO_MIN;
    }
    if (interval >= 0) Interval(interval);
    if (resend >= 0) fastresend_ = resend;
    if (nc >= 0) nocwnd_ = nc;
    return 0;
}

int KCP::WndSize(int sndwnd, int rcvwnd) {
    if (sndwnd > 0) snd_wnd_ = static_cast<uint32_t>(sndwnd);
    if (rcvwnd > 0) rcv_wnd_ = static_cast<uint32_t>(rcvwnd);
    return 0;
}

// frg counts down to 0, which marks the last fragment: 3000 bytes at an MSS of 1376 give sizes
// 1376, 1376 and 248 with frg 2, 1 and 0. An empty message still takes one segment, so it reaches
// the peer as a message of length 0.
int KCP::Send(const uint8_t* bytes, int offset, int length) {
    if (length < 0) return -1;
    const int count =
        length <= static_cast<int>(mss_) ? 1 : (length + static_cast<int>(mss_) - 1) / static_cast<int>(mss_);
    // Tested before anything is queued, so a refused message leaves no fragments behind.
    if (count > KCP_MAX_FRAGMENTS) return -2;
    const uint8_t* cursor = bytes ? bytes + offset : nullptr;
    int left = length;
    for (int i = 0; i < count; ++i) {
        const int size = std::min(left, static_cast<int>(mss_));
        Segment segment;
        segment.frg = static_cast<uint8_t>(count - i - 1);
        if (size > 0) segment.data.assign(cursor, cursor + size);
        snd_queue_.push_back(std::move(segment));
        cursor += size;
        left -= size;
    }
    return 0;
}

// Gives -1 both for an empty queue and for an incomplete message; Recv tells them apart by testing
// for empty first.
int KCP::PeekSize() const {
    if (rcv_queue_.empty()) return -1;
    const Segment& first = rcv_queue_.front();
    if (first.frg == 0) return static_cast<int>(first.data.size());
    // frg says how many fragments follow, so a first segment with frg 2 needs three in the queue.
    if (rcv_queue_.size() < static_cast<size_t>(first.frg) + 1) return -1;
    int total = 0;
    for (const Segment& segment : rcv_queue_) {
        total += static_cast<int>(segment.data.size());
        if (segment.frg == 0) break;
    }
    return total;
}

// A message that does not fit stays queued, so the caller can try again with a larger buffer.
int KCP::Recv(uint8_t* bytes, int offset, int length) {
    if (rcv_queue_.empty()) return -1;
    const int size = PeekSize();
    if (size < 0) return -2;
    if (size > length) return -3;
    // Must be read before the loop takes segments out, or the reopening of the window would go
    // unnoticed below.
    const bool windowWasFull = rcv_queue_.size() >= rcv_wnd_;
    int written = 0;
    while (!rcv_queue_.empty()) {
        Segment segment = std::move(rcv_queue_.front());
        rcv_queue_.pop_front();
        if (!segment.data.empty()) std::memcpy(bytes + offset + written, segment.data.data(), segment.data.size());
        written += static_cast<int>(segment.data.size());
        if (segment.frg == 0) break;
    }
    // The freed room lets segments move up that waited in rcv_buf_ only because the queue was
    // full.
    moveReadyToQueue();
    // The peer stopped sending when our window closed; tell it the window is open again.
    if (windowWasFull && rcv_queue_.size() < rcv_wnd_) probe_ |= KCP_ASK_TELL;
    return written;
}

uint16_t KCP::unusedWindow() const {
    return rcv_queue_.size() < rcv_wnd_ ? static_cast<uint16_t>(rcv_wnd_ - rcv_queue_.size()) : 0;
}

// Each sample moves the average by 1/8 and the deviation by 1/4. With the default interval of 100,
// a first sample of 100 gives 100 and 50, so the time-out is 100 + 200 = 300; a second of 140
// gives 105 and 47, so 105 + 188 = 293.
void KCP::updateRtt(int32_t rtt) {
    if (rx_srtt_ == 0) {
        rx_srtt_ = rtt;
        rx_rttval_ = rtt / 2;
    } else {
        const int32_t delta = std::abs(rtt - rx_srtt_);
        rx_rttval_ = (3 * rx_rttval_ + delta) / 4;
        rx_srtt_ = (7 * rx_srtt_ + rtt) / 8;
        // Zero means that there is no sample yet, so the average is kept at 1 or more.
        rx_srtt_ = std::max(rx_srtt_, 1);
    }
    const uint32_t rto = static_cast<uint32_t>(rx_srtt_) + std::max(interval_, static_cast<uint32_t>(4 * rx_rttval_));
    rx_rto_ = std::clamp(rto, rx_minrto_, KCP_RTO_MAX);
}

// Run this after removing anything from snd_buf_: the send window and the range checks on
// acknowledgements start from snd_una_. With nothing in flight it equals snd_nxt_.
void KCP::shrinkBuffer() { snd_una_ = snd_buf_.empty() ? snd_nxt_ : snd_buf_.front().sn; }

// Confirms a single segment, which may lie in the middle of snd_buf_. Numbers already confirmed or
// not yet sent are ignored.
void KCP::acknowledge(uint32_t sn) {
    if (diff(sn, snd_una_) < 0 || diff(sn, snd_nxt_) >= 0) return;
    for (auto it = snd_buf_.begin(); it != snd_buf_.end(); ++it) {
        if (it->sn == sn) {
            snd_buf_.erase(it);
            return;
        }
        // The buffer is in ascending order, so once past the place of sn it cannot follow.
        if (diff(sn, it->sn) < 0) return;
    }
}

// una is the next number the peer expects, not the last it has: una 5 drops 4 and keeps 5.
void KCP::acknowledgeUpTo(uint32_t una) {
    while (!snd_buf_.empty() && diff(una, snd_buf_.front().sn) > 0) snd_buf_.pop_front();
}

// Adds one skip to segments older than the highest number acknowledged. Input calls it once per
// datagram, so if 5, 6 and 7 are acknowledged together while 4 is missing, 4 gains one skip, not
// three.
void KCP::countFastAcks(uint32_t sn) {
    if (diff(sn, snd_una_) < 0 || diff(sn, snd_nxt_) >= 0) return;
    for (Segment& segment : snd_buf_) {
        if (diff(sn, segment.sn) < 0) break;
        if (segment.sn != sn) ++segment.faskack;
    }
}

// Searches from the back, where a segment arriving in order belongs. Refusing numbers outside the
// receive window also bounds the size of rcv_buf_.
void KCP::takeData(Segment&& segment) {
    const uint32_t sn = segment.sn;
    if (diff(sn, rcv_nxt_ + rcv_wnd_) >= 0 || diff(sn, rcv_nxt_) < 0) return;
    auto position = rcv_buf_.end();
    while (position != rcv_buf_.begin()) {
        auto before = std::prev(position);
        if (before->sn == sn) return;  // a duplicate
        if (diff(sn, before->sn) > 0) break;
        position = before;
    }
    rcv_buf_.insert(position, std::move(segment));
    moveReadyToQueue();
}

// Moves only the unbroken run from rcv_nxt_: with 5, 6 and 8 held and rcv_nxt_ at 5, it queues 5
// and 6 and stops at 7.
void KCP::moveReadyToQueue() {
    while (!rcv_buf_.empty() && rcv_buf_.front().sn == rcv_nxt_ && rcv_queue_.size() < rcv_wnd_) {
        rcv_queue_.push_back(std::move(rcv_buf_.front()));
        rcv_buf_.pop_front();
        ++rcv_nxt_;
    }
}

// One datagram may hold several segments. An error return keeps the effects of the segments before
// it, but skips the fast-resend count and the window growth after the loop.
int KCP::Input(const uint8_t* bytes, int offset, int size) {
    if (bytes == nullptr || size < static_cast<int>(KCP_OVERHEAD)) return -1;
    const uint32_t previousUna = snd_una_;
    bool sawAck = false;
    uint32_t latestAck = 0;
    const uint8_t* cursor = bytes + offset;
    int left = size;
    while (left >= static_cast<int>(KCP_OVERHEAD)) {
        Segment segment;
        segment.conv = get32(cursor);
        segment.cmd = cursor[4];
        segment.frg = cursor[5];
        segment.wnd = get16(cursor + 6);
        segment.ts = get32(cursor + 8);
        segment.sn = get32(cursor + 12);
        segment.una = get32(cursor + 16);
        const uint32_t length = get32(cursor + 20);
        cursor += KCP_OVERHEAD;
        left -= static_cast<int>(KCP_OVERHEAD);
        if (segment.conv != conv_) return -1;
        // The unsigned comparison keeps a huge length from turning negative and passing.
        if (length > static_cast<uint32_t>(left)) return -2;
        if (segment.cmd < KCP_CMD_PUSH || segment.cmd > KCP_CMD_WINS) return -3;

        // Window and una come with every command, so they are applied before the command is looked
        // at.
        rmt_wnd_ = segment.wnd;
        acknowledgeUpTo(segment.una);
        shrinkBuffer();
        switch (segment.cmd) {
            case KCP_CMD_ACK:
                // An acknowledgement echoes the time this side stamped on the segment, so the
                // distance to current_ is the round trip. A time ahead of current_ is not sampled.
                if (diff(current_, segment.ts) >= 0) updateRtt(diff(current_, segment.ts));
                acknowledge(segment.sn);
                shrinkBuffer();
                if (!sawAck || diff(segment.sn, latestAck) > 0) latestAck = segment.sn;
                sawAck = true;
                break;
            case KCP_CMD_PUSH:
                // Old numbers are acknowledged again although their data is dropped, because the
                // first acknowledgement may have been lost. Numbers beyond the window get none, so
                // the peer has to send them again.
                if (diff(segment.sn, rcv_nxt_ + rcv_wnd_) < 0) {
                    acklist_.push_back({segment.sn, segment.ts});
                    if (diff(segment.sn, rcv_nxt_) >= 0) {
                        segment.data.assign(cursor, cursor + length);
                        takeData(std::move(segment));
                    }
                }
                break;
            case KCP_CMD_WASK:
                probe_ |= KCP_ASK_TELL;
                break;
            // KCP_CMD_WINS needs nothing more, since its window was stored above.
            default:
                break;
        }
        cursor += length;
        left -= static_cast<int>(length);
    }
    if (sawAck) countFastAcks(latestAck);

    // Congestion window growth: slow start up to the threshold, then about one segment per round trip.
    if (diff(snd_una_, previousUna) > 0 && cwnd_ < rmt_wnd_) {
        if (cwnd_ < ssthresh_) {
            ++cwnd_;
            incr_ += mss_;
        } else {
            incr_ = std::max(incr_, mss_);
            // With an MSS of 1376 and a window of 4, incr_ goes from 5504 up by 344 + 86 to 5934.
            // That is short of the 6880 a fifth segment needs, so cwnd_ stays at 4 this time.
            incr_ += (mss_ * mss_) / incr_ + mss_ / 16;
            if ((cwnd_ + 1) * mss_ <= incr_) cwnd_ = (incr_ + mss_ - 1) / mss_;
        }
        if (cwnd_ > rmt_wnd_) {
            cwnd_ = rmt_wnd_;
            incr_ = rmt_wnd_ * mss_;
        }
    }
    return 0;
}

// The delegate's result is ignored: data that did not leave is recovered by the time-out, like a
// lost datagram.
void KCP::flushOutput() {
    if (buffered_ == 0) return;
    if (output_) output_(buffer_.data(), static_cast<int>(buffered_), user_);
    buffered_ = 0;
}

// Lets small segments share a datagram while keeping a segment from being split over two.
void KCP::reserve(uint32_t bytes) {
    if (buffered_ + bytes > mtu_) flushOutput();
}

// Field order and sizes must match the offsets Input reads. conv_ is written instead of
// segment.conv because the control segment in Flush does not set its own.
void KCP::encodeSegment(const Segment& segment, const uint8_t* data) {
    reserve(KCP_OVERHEAD + static_cast<uint32_t>(segment.data.size()));
    uint8_t* p = buffer_.data() + buffered_;
    put32(p, conv_);
    put8(p, segment.cmd);
    put8(p, segment.frg);
    put16(p, segment.wnd);
    put32(p, segment.ts);
    put32(p, segment.sn);
    put32(p, segment.una);
    put32(p, static_cast<uint32_t>(segment.data.size()));
    if (data && !segment.data.empty()) std::memcpy(p, data, segment.data.size());
    buffered_ += KCP_OVERHEAD + segment.data.size();
}

void KCP::Flush() {
    if (!updated_) return;
    Segment control;
    control.wnd = unusedWindow();
    control.una = rcv_nxt_;

    control.cmd = KCP_CMD_ACK;
    // The peer's own number and time go back unchanged: it finds the segment by the one and
    // measures the round trip by the other.
    for (const Ack& ack : acklist_) {
        control.sn = ack.sn;
        control.ts = ack.ts;
        encodeSegment(control, nullptr);
    }
    acklist_.clear();
    control.sn = 0;
    control.ts = 0;

    // Probe a closed remote window, backing off from 7 s up to 2 minutes.
    if (rmt_wnd_ == 0) {
        // The first flush that sees the closed window only starts the timer. The waits then run
        // 7000, 10500, 15750 and so on.
        if (probe_wait_ == 0) {
            probe_wait_ = KCP_PROBE_INIT;
            ts_probe_ = current_ + probe_wait_;
        } else if (diff(current_, ts_probe_) >= 0) {
            probe_wait_ = std::min(std::max(probe_wait_ + probe_wait_ / 2, KCP_PROBE_INIT), KCP_PROBE_LIMIT);
            ts_probe_ = current_ + probe_wait_;
            probe_ |= KCP_ASK_SEND;
        }
    } else {
        ts_probe_ = 0;
        probe_wait_ = 0;
    }
    if (probe_ & KCP_ASK_SEND) {
        control.cmd = KCP_CMD_WASK;
        encodeSegment(control, nullptr);
    }
    if (probe_ & KCP_ASK_TELL) {
        control.cmd = KCP_CMD_WINS;
        encodeSegment(control, nullptr);
    }
    probe_ = 0;

    uint32_t window = std::min(snd_wnd_, rmt_wnd_);
    if (nocwnd_ == 0) window = std::min(cwnd_, window);
    // Numbers are given out only here, in queue order, which keeps snd_buf_ ascending as
    // acknowledge and countFastAcks require.
    while (diff(snd_nxt_, snd_una_ + window) < 0 && !snd_queue_.empty()) {
        Segment segment = std::move(snd_queue_.front());
        snd_queue_.pop_front();
        segment.conv = conv_;
        segment.cmd = KCP_CMD_PUSH;
        segment.sn = snd_nxt_++;
        segment.rto = rx_rto_;
        snd_buf_.push_back(std::move(segment));
    }

    const uint32_t resendAfter = fastresend_ > 0 ? static_cast<uint32_t>(fastresend_) : UINT32_MAX;
    // Lengthens only the wait after the first sending: an RTO of 200 gives 225 in normal mode.
    const uint32_t extraWait = nodelay_ == 0 ? (rx_rto_ >> 3) : 0;
    bool lost = false;
    bool fastResent = false;
    for (Segment& segment : snd_buf_) {
        bool send = false;
        if (segment.xmit == 0) {
            send = true;
            segment.rto = rx_rto_;
            segment.resendts = current_ + segment.rto + extraWait;
        } else if (diff(current_, segment.resendts) >= 0) {
            send = true;
            ++xmit_;
            // Back off: double the wait normally, half an RTO more in no-delay mode.
            segment.rto += nodelay_ == 0 ? std::max(segment.rto, rx_rto_) : rx_rto_ / 2;
            // Starting from 200 with rx_rto_ at 200, the waits run 200, 400, 800 normally and 200,
            // 300, 400 in no-delay mode.
            segment.resendts = current_ + segment.rto;
            lost = true;
        } else if (segment.faskack >= resendAfter) {
            send = true;
            segment.faskack = 0;
            segment.resendts = current_ + segment.rto;
            fastResent = true;
        }
        if (!send) continue;
        ++segment.xmit;
        // Time, window and una are refreshed for each sending, so a resend reports the present
        // state and is timed from this try.
        segment.ts = current_;
        segment.wnd = control.wnd;
        segment.una = rcv_nxt_;
        encodeSegment(segment, segment.data.data());
        // Only sets the state that GetState reports; sending goes on, so the owner has to act on
        // it.
        if (segment.xmit >= dead_link_) state_ = -1;
    }
    flushOutput();

    // Later segments got through, so the window is only about halved: 20 in flight with a resend
    // of 2 give a threshold of 10 and a window of 12.
    if (fastResent) {
        const uint32_t inFlight = snd_nxt_ - snd_una_;
        ssthresh_ = std::max(inFlight / 2, KCP_THRESH_MIN);
        cwnd_ = ssthresh_ + resendAfter;
        incr_ = cwnd_ * mss_;
    }
    // Comes after the fast-resend case so that a time-out in the same flush still brings the
    // window down to 1.
    if (lost) {
        ssthresh_ = std::max(cwnd_ / 2, KCP_THRESH_MIN);
        cwnd_ = 1;
        incr_ = mss_;
    }
    if (cwnd_ < 1) {
        cwnd_ = 1;
        incr_ = mss_;
    }
}

// The first call fixes the schedule at the given time and flushes at once.
void KCP::Update(uint32_t current) {
    current_ = current;
    if (!updated_) {
        updated_ = 1;
        ts_flush_ = current_;
    }
    int32_t slap = diff(current_, ts_flush_);
    if (slap >= kClockJump || slap < -kClockJump) {
        ts_flush_ = current_;
        slap = 0;
    }
    if (slap >= 0) {
        ts_flush_ += interval_;
        // Missed intervals are not made up: a flush planned for 1000 but run at 1250 with an
        // interval of 100 puts the next at 1350.
        if (diff(current_, ts_flush_) >= 0) ts_flush_ = current_ + interval_;
        Flush();
    }
}

// Gives the time for the next Update without changing anything: now if a flush or resend is due,
// otherwise the nearest of the two, at most one interval ahead.
uint32_t KCP::Check(uint32_t current) const {
    if (!updated_) return current;
    uint32_t flushAt = ts_flush_;
    if (diff(current, flushAt) >= kClockJump || diff(current, flushAt) < -kClockJump) flushAt = current;
    if (diff(current, flushAt) >= 0) return current;
    int32_t wait = diff(flushAt, current);
    for (const Segment& segment : snd_buf_) {
        const int32_t untilResend = diff(segment.resendts, current);
        if (untilResend <= 0) return current;
        wait = std::min(wait, untilResend);
    }
    wait = std::min(wait, static_cast<int32_t>(interval_));
    return current + static_cast<uint32_t>(wait);
}

// Numbers, windows and timers keep their values, so this empties the engine but does not restart
// the conversation.
void KCP::Release() {
    snd_queue_.clear();
    rcv_queue_.clear();
    snd_buf_.clear();
    rcv_buf_.clear();
    acklist_.clear();
    acklist_.shrink_to_fit();
    buffered_ = 0;
}

}  // namespace Tavrel
