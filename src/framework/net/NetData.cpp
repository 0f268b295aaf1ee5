/*
 * Keeps a packet as a header followed by a body in one growable buffer, and recycles packets
 * through a process-wide pool. pop hands out a packet, and NetDataReturn puts it back when its
 * owner lets go. Writers append at data_size_ after ensureRoom has made space; readers advance
 * read_offset_ and may not pass data_size_. makeHead and parseHead carry the fields to and from
 * the header bytes, so makeHead belongs after the last write. Broken limits end in
 * std::overflow_error.
 */
#include "framework/net/NetData.h"

#include <atomic>
#include <charconv>
#include <cstring>
#include <mutex>
#include <stdexcept>

namespace Tavrel {

namespace {

// The count is read back as a signed 16-bit number, so a larger one would come out negative.
constexpr int kMaxStringBytes = INT16_MAX;

// Incremented before use, so numbering starts at 1 and 0 can mean that no number was given yet.
std::atomic<int32_t> globalUniqueOrder{0};

struct Pool {
    std::mutex lock;
    std::vector<std::unique_ptr<NetData>> free;
};

Pool& pool() {
    // Never destroyed: socket threads may still return packets while the process ends.
    static Pool* instance = new Pool;
    return *instance;
}

[[noreturn]] void outOfRange() { throw std::overflow_error("out of range"); }

void putLittle32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}
uint32_t getLittle32(const uint8_t* at) {
    return static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) | (static_cast<uint32_t>(at[2]) << 16) |
           (static_cast<uint32_t>(at[3]) << 24);
}

}  // namespace

// Takes ownership back into the pool without resetting anything; pop does that when the packet is
// used again.
void NetDataReturn::operator()(NetData* packet) const {
    if (!packet) return;
    std::lock_guard guard(pool().lock);
    pool().free.emplace_back(packet);
}

// valid_size_ counts body bytes only, so a block has to be larger than the header to hold any
// data.
NetData::NetData(int blockSize) : buffer_(blockSize), block_size_(blockSize) { valid_size_ = blockSize - HEAD_LENGTH; }

NetDataPtr NetData::pop(int32_t proc) {
    std::unique_ptr<NetData> packet;
    {
        // The lock covers only the list; resetting or allocating a packet happens after it is
        // released.
        std::lock_guard guard(pool().lock);
        if (!pool().free.empty()) {
            packet = std::move(pool().free.back());
            pool().free.pop_back();
        }
    }
    if (packet) {
        packet->initialize();
    } else {
        packet = std::make_unique<NetData>(POOL_BLOCK_SIZE);
    }
    packet->proc_ = proc;
    // Ownership passes from the plain pointer, which would delete the packet, to the one that
    // returns it to the pool.
    return NetDataPtr(packet.release());
}

size_t NetData::poolSize() {
    std::lock_guard guard(pool().lock);
    return pool().free.size();
}

// The buffer is neither cleared nor shrunk. Old bytes stay in it, but with data_size_ at 0 the
// readers cannot reach them.
void NetData::initialize() {
    read_offset_ = write_size_ = data_size_ = cursor_ = 0;
    client_oder_ = user_pos_ = proc_ = 0;
    pack_type_ = 0;
    proc_type_ = PROC_TYPE__USER;
    valid_size_ = block_size_ * block_count_ - HEAD_LENGTH;
}

// The number is drawn on first use and then kept, so repeated makeHead calls write the same one.
int32_t NetData::getClientOder() {
    if (client_oder_ == 0) client_oder_ = ++globalUniqueOrder;
    return client_oder_;
}

// Stores data_size_ as it stands, so a later write would not be counted. Two single bytes and four
// 32-bit values at 2, 6, 10 and 14 take 18 bytes.
void NetData::makeHead() {
    uint8_t* head = buffer_.data();
    head[0] = pack_type_;
    head[1] = proc_type_;
    putLittle32(head + 2, static_cast<uint32_t>(proc_));
    putLittle32(head + 6, static_cast<uint32_t>(getClientOder()));
    putLittle32(head + 10, static_cast<uint32_t>(user_pos_));
    putLittle32(head + 14, static_cast<uint32_t>(data_size_));
}

void NetData::parseHead() {
    const uint8_t* head = buffer_.data();
    pack_type_ = head[0];
    proc_type_ = head[1];
    proc_ = static_cast<int32_t>(getLittle32(head + 2));
    client_oder_ = static_cast<int32_t>(getLittle32(head + 6));
    user_pos_ = static_cast<int32_t>(getLittle32(head + 10));
    // The two type fields must be set before this, because externBuf picks the size limit by them.
    // A negative length, or one past the limit, throws.
    setWriteSize(static_cast<int32_t>(getLittle32(head + 14)));
    data_size_ = write_size_;
}

// Returns false, with the buffer untouched, when the size is negative or over the limit for this
// kind of packet.
bool NetData::externBuf(int neededBodySize) {
    if (neededBodySize < 0) return false;
    // Rounds up with the header included: one byte more than two full blocks needs three. The
    // 64-bit sum cannot overflow.
    const int64_t neededBlocks = (static_cast<int64_t>(neededBodySize) + HEAD_LENGTH + block_size_ - 1) / block_size_;
    const bool userRequest =
        (pack_type_ == PACK_TYPE__PROC || pack_type_ == PACK_TYPE__ASYNCPROC) && proc_type_ == PROC_TYPE__USER;
    const bool unlimited = pack_type_ == PACK_TYPE__DISPATCH || pack_type_ == PACK_TYPE__MEM;
    // Reaching the maximum is already refused: a need of exactly NET_DATA_USER_BLOCK_MAX blocks
    // fails. Dispatch and memory packets skip both limits.
    if (userRequest && neededBlocks >= NET_DATA_USER_BLOCK_MAX) return false;
    if (!userRequest && !unlimited && neededBlocks >= NET_DATA_SERVER_BLOCK_MAX) return false;
    if (neededBlocks <= block_count_) return true;
    // At least doubling keeps a long run of small writes from resizing each time. The resize may
    // move the bytes, so earlier pointers into buffer_ are no longer valid.
    const int64_t newCount = std::max<int64_t>(neededBlocks, static_cast<int64_t>(block_count_) * 2);
    buffer_.resize(static_cast<size_t>(newCount * block_size_));
    block_count_ = static_cast<int>(newCount);
    valid_size_ = block_size_ * block_count_ - HEAD_LENGTH;
    return true;
}

void NetData::ensureRoom(int extra) {
    const int64_t needed = static_cast<int64_t>(data_size_) + extra;
    if (needed > INT32_MAX) outOfRange();
    if (needed > valid_size_ && !externBuf(static_cast<int>(needed))) outOfRange();
}

// Unlike setWriteSize, this does not grow the buffer; a size beyond the present room throws.
void NetData::setDataSize(int size) {
    if (size < 0 || size > valid_size_) outOfRange();
    data_size_ = size;
}

void NetData::setWriteSize(int size) {
    write_size_ = size;
    if (size < 0) outOfRange();
    if (size > valid_size_ && !externBuf(size)) outOfRange();
}

void NetData::setReadOffset(int offset) {
    read_offset_ = offset;
    if (offset < 0 || offset > data_size_) outOfRange();
}

// Added in 64 bits so that a large width cannot wrap around and pass.
void NetData::checkReadable(int width) const {
    if (width < 0 || static_cast<int64_t>(read_offset_) + width > data_size_) outOfRange();
}

void NetData::writeRaw(const uint8_t* bytes, int length) {
    if (length < 0) outOfRange();
    // Has to come before the target address is computed, because growing may move the buffer.
    ensureRoom(length);
    if (length > 0) std::memcpy(buffer_.data() + HEAD_LENGTH + data_size_, bytes, static_cast<size_t>(length));
    data_size_ += length;
}

// The bits are copied with memcpy, since reading a float through an integer pointer breaks the
// aliasing rules.
void NetData::writeFloat(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    writeLittle(bits);
}

void NetData::writeDouble(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    writeLittle(bits);
}

void NetData::writeString(const std::string& utf8) {
    // The 16-bit count cannot describe a longer text; refuse it before anything is written.
    if (utf8.size() > static_cast<size_t>(kMaxStringBytes)) outOfRange();
    // Counts bytes, not characters: two characters of three UTF-8 bytes each are stored with a
    // count of 6.
    writeShort(static_cast<int16_t>(utf8.size()));
    writeRaw(reinterpret_cast<const uint8_t*>(utf8.data()), static_cast<int>(utf8.size()));
}

void NetData::writeBytes(IByteReader& reader, int length) {
    // A length of 0 stands for everything the reader has left.
    if (length == 0) length = reader.getDataSize() - reader.getReadOffset();
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max(length, 0)));
    reader.readBytes(bytes.data(), 0, length);
    writeRaw(bytes.data(), length);
}

uint8_t NetData::readInt8() {
    checkReadable(1);
    return buffer_[HEAD_LENGTH + read_offset_++];
}

float NetData::readFloat() {
    const uint32_t bits = readLittle<uint32_t>();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double NetData::readDouble() {
    const uint64_t bits = readLittle<uint64_t>();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string NetData::readString() {
    const int16_t count = readShort();
    if (count < 0) {
        // Steps back over the count, so a failed read leaves the offset where it was; the
        // truncated case below does the same.
        read_offset_ -= 2;
        throw std::overflow_error("negative string length");
    }
    if (static_cast<int64_t>(read_offset_) + count > data_size_) {
        read_offset_ -= 2;
        outOfRange();
    }
    std::string text(reinterpret_cast<const char*>(buffer_.data() + HEAD_LENGTH + read_offset_), count);
    read_offset_ += count;
    return text;
}

// The value travels as decimal text, not as eight bytes. The whole text must be the number, so
// "12a", " 12" and "+12" throw, and by then the string has been consumed.
int64_t NetData::readInt64() {
    const std::string text = readString();
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end)
        throw std::invalid_argument("not a decimal integer: " + text);
    return value;
}

void NetData::readBytes(uint8_t* array, int offset, int length) {
    // 0 means the rest of the body, so a caller whose computed length is 0 must skip the call, and
    // array must have room for the rest.
    if (length == 0) length = data_size_ - read_offset_;
    checkReadable(length);
    if (length > 0)
        std::memcpy(array + offset, buffer_.data() + HEAD_LENGTH + read_offset_, static_cast<size_t>(length));
    read_offset_ += length;
}

// Takes a complete frame, header included. The body size comes from the frame's length, and the
// header fields are not read until parseHead is called.
void NetData::setBuffer(std::vector<uint8_t> frame) {
    if (frame.size() < static_cast<size_t>(HEAD_LENGTH)) outOfRange();
    buffer_ = std::move(frame);
    valid_size_ = static_cast<int>(buffer_.size()) - HEAD_LENGTH;
    write_size_ = data_size_ = valid_size_;
}

// fillOffset counts from the start of the header. Each call sets the sizes to the end of its own
// piece, so pieces must come in ascending order, and one that ends inside the header throws.
void NetData::FillBuffer(const uint8_t* source, int sourceOffset, int fillOffset, int length) {
    setWriteSize(fillOffset + length - HEAD_LENGTH);
    data_size_ = write_size_;
    std::memcpy(buffer_.data() + fillOffset, source + sourceOffset, static_cast<size_t>(length));
}

// The copy is owned by a plain unique_ptr, so it is deleted at the end and does not enter the
// pool.
std::unique_ptr<NetData> NetData::Clone() const { return std::make_unique<NetData>(*this); }

}  // namespace Tavrel
