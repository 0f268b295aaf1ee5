#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace Tavrel {

// The reliable, ordered message layer that the KCP push connection runs over UDP: segments with sequence
// numbers, cumulative and selective acknowledgement, retransmission on time-out, fast resend, send and receive
// windows, window probing and round-trip estimation.
//
// Every Send is one message of its own (no stream mode), cut into at most 255 segments of MSS bytes. The engine
// is not thread-safe: its owner calls it under one lock. Times are the caller's milliseconds (TimeUtils::iclock).
class KCP {
  public:
    // (bytes, size, user): one datagram payload of at most the MTU, to be sent to the peer.
    using OutputDelegate = std::function<int(const uint8_t* bytes, int size, void* user)>;

    static constexpr uint32_t KCP_RTO_NDL = 30;
    static constexpr uint32_t KCP_RTO_MIN = 100;
    static constexpr uint32_t KCP_RTO_DEF = 200;
    static constexpr uint32_t KCP_RTO_MAX = 60000;
    static constexpr uint8_t KCP_CMD_PUSH = 81;
    static constexpr uint8_t KCP_CMD_ACK = 82;
    static constexpr uint8_t KCP_CMD_WASK = 83;
    static constexpr uint8_t KCP_CMD_WINS = 84;
    static constexpr uint32_t KCP_ASK_SEND = 1;
    static constexpr uint32_t KCP_ASK_TELL = 2;
    static constexpr uint32_t KCP_WND_SND = 32;
    static constexpr uint32_t KCP_WND_RCV = 32;
    static constexpr uint32_t KCP_MTU_DEF = 1400;
    static constexpr uint32_t KCP_ACK_FAST = 3;
    static constexpr uint32_t KCP_INTERVAL = 100;
    static constexpr uint32_t KCP_OVERHEAD = 24;
    static constexpr uint32_t KCP_DEADLINK = 20;
    static constexpr uint32_t KCP_THRESH_INIT = 2;
    static constexpr uint32_t KCP_THRESH_MIN = 2;
    static constexpr uint32_t KCP_PROBE_INIT = 7000;
    static constexpr uint32_t KCP_PROBE_LIMIT = 120000;
    static constexpr int KCP_MAX_FRAGMENTS = 255;

    // The engine's time base: milliseconds since 2000-01-01 00:00 local time, cut to 32 bits, read from the
    // engine's wall clock (so stepped in tests). Main thread only, as the clock is.
    struct TimeUtils {
        static uint32_t iclock();
    };

    KCP(uint32_t conv, void* user);

    void SetOutput(OutputDelegate output) { output_ = std::move(output); }
    int SetMTU(int mtu);
    int NoDelay(int nodelay, int interval, int resend, int nc);
    int WndSize(int sndwnd, int rcvwnd);
    void SetMinRTO(int minrto) { rx_minrto_ = static_cast<uint32_t>(minrto); }
    void SetFastResend(int resend) { fastresend_ = resend; }
    void Interval(int interval);

    // 0 queued; -1 negative length; -2 more than 255 segments.
    int Send(const uint8_t* bytes, int offset, int length);
    // 0 taken; -1 too short or another conversation; -2 a segment longer than the bytes left; -3 unknown command.
    int Input(const uint8_t* bytes, int offset, int size);
    // The next complete message's length; -1 nothing queued; -2 not complete yet; -3 does not fit.
    int Recv(uint8_t* bytes, int offset, int length);
    int PeekSize() const;

    void Update(uint32_t current);
    uint32_t Check(uint32_t current) const;
    void Flush();
    void Release();

    int WaitSnd() const { return static_cast<int>(snd_buf_.size() + snd_queue_.size()); }
    uint32_t GetConv() const { return conv_; }
    int32_t GetState() const { return state_; }
    uint32_t mss() const { return mss_; }

  private:
    struct Segment {
        uint32_t conv = 0;
        uint8_t cmd = 0;
        uint8_t frg = 0;
        uint16_t wnd = 0;
        uint32_t ts = 0;
        uint32_t sn = 0;
        uint32_t una = 0;
        uint32_t resendts = 0;
        uint32_t rto = 0;
        uint32_t faskack = 0;
        uint32_t xmit = 0;
        std::vector<uint8_t> data;
    };
    struct Ack {
        uint32_t sn;
        uint32_t ts;
    };

    uint16_t unusedWindow() const;
    void updateRtt(int32_t rtt);
    void shrinkBuffer();
    void acknowledge(uint32_t sn);
    void acknowledgeUpTo(uint32_t una);
    void countFastAcks(uint32_t sn);
    void takeData(Segment&& segment);
    void moveReadyToQueue();
    void encodeSegment(const Segment& segment, const uint8_t* data);
    void flushOutput();
    void reserve(uint32_t bytes);

    uint32_t conv_, mtu_, mss_;
    int32_t state_ = 0;
    uint32_t snd_una_ = 0, snd_nxt_ = 0, rcv_nxt_ = 0;
    uint32_t ssthresh_ = KCP_THRESH_INIT;
    int32_t rx_rttval_ = 0, rx_srtt_ = 0;
    uint32_t rx_rto_ = KCP_RTO_DEF, rx_minrto_ = KCP_RTO_MIN;
    uint32_t snd_wnd_ = KCP_WND_SND, rcv_wnd_ = KCP_WND_RCV, rmt_wnd_ = KCP_WND_RCV, cwnd_ = 0;
    uint32_t probe_ = 0, current_ = 0, interval_ = KCP_INTERVAL, ts_flush_ = KCP_INTERVAL, xmit_ = 0;
    uint32_t nodelay_ = 0, updated_ = 0, ts_probe_ = 0, probe_wait_ = 0, dead_link_ = KCP_DEADLINK, incr_ = 0;
    std::deque<Segment> snd_queue_, rcv_queue_, snd_buf_, rcv_buf_;
    std::vector<Ack> acklist_;
    std::vector<uint8_t> buffer_;
    size_t buffered_ = 0;
    void* user_;
    int fastresend_ = 0;
    int nocwnd_ = 0;
    OutputDelegate output_;
};

}  // namespace Tavrel
