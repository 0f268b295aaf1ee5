#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tavrel {

// The 8 ASCII bytes that open every TCP push connection, once, before its first frame.
inline constexpr char kTcpPreamble[] = "Tavrel00";
inline constexpr size_t kTcpPreambleSize = 8;

// Kinds of push-protocol frame (header byte 0).
enum PackType : uint8_t {
    PACK_TYPE__PROC = 1,       // request that expects a reply
    PACK_TYPE__PROCREPLY = 2,  // reply; its body starts with a one-byte result
    PACK_TYPE__DISPATCH = 3,   // server push
    PACK_TYPE__ASYNCPROC = 4,  // request without a reply
    PACK_TYPE__MEM = 5,
    PACK_TYPE__ECHO = 255,
};

// Header byte 1; the client always sends PROC_TYPE__USER.
enum ProcType : uint8_t {
    PROC_TYPE__USER = 0,
    PROC_TYPE__SERVER_VERIFY = 1,
    PROC_TYPE__SERVER_NORMAL = 2,
    PROC_TYPE__SEND = 3,
    PROC_TYPE__CALL = 4,
};

// Sequential reader of typed little-endian values.
class IByteReader {
  public:
    virtual ~IByteReader() = default;
    virtual bool readBool() = 0;
    virtual uint8_t readInt8() = 0;
    virtual int16_t readInt16() = 0;
    virtual int32_t readInt32() = 0;
    virtual int64_t readInt64() = 0;
    virtual float readFloat32() = 0;
    virtual double readFloat64() = 0;
    virtual std::string readString() = 0;
    virtual int getReadOffset() const = 0;
    virtual int getDataSize() const = 0;
    virtual void readBytes(uint8_t* array, int offset, int length) = 0;
};

class NetData;
struct NetDataReturn {
    void operator()(NetData* packet) const;
};
// A packet taken from the pool; it goes back to the pool when the pointer lets go of it.
using NetDataPtr = std::unique_ptr<NetData, NetDataReturn>;

// One frame of the push protocol in a growable buffer: the 18-byte header (pack type, proc type, proc, client
// order, user pos, body size; little-endian) and a body of typed values written and read in sequence.
//
// Reads stop at the body's size: reading past what was written or received fails with std::overflow_error
// ("out of range"), as does growing past the frame kind's limit. A packet has one owner at a time; packets from
// pop() return to the pool when their NetDataPtr is dropped.
class NetData : public IByteReader {
  public:
    static constexpr int HEAD_LENGTH = 18;
    static constexpr int NET_DATA_USER_BLOCK_MAX = 4;
    static constexpr int NET_DATA_SERVER_BLOCK_MAX = 1024;
    static constexpr int POOL_BLOCK_SIZE = 2048;

    explicit NetData(int blockSize = POOL_BLOCK_SIZE);

    // The pool: a packet ready for writing, with its proc set.
    static NetDataPtr pop(int32_t proc = 0);
    static size_t poolSize();
    void initialize();

    void parseHead();
    void makeHead();

    void setProc(int32_t proc) { proc_ = proc; }
    int32_t getProc() const { return proc_; }
    void setPackType(uint8_t type) { pack_type_ = type; }
    uint8_t getPackType() const { return pack_type_; }
    void setProcType(uint8_t type) { proc_type_ = type; }
    uint8_t getProcType() const { return proc_type_; }
    void setClientOder(int32_t order) { client_oder_ = order; }
    // Hands out the next process-wide order number when the packet has none yet (the first is 1).
    int32_t getClientOder();
    void setUserPos(int32_t pos) { user_pos_ = pos; }
    int32_t getUserPos() const { return user_pos_; }

    int getDataSize() const override { return data_size_; }
    void setDataSize(int size);
    int getBufferSize() const { return data_size_ + HEAD_LENGTH; }
    int getValidSize() const { return valid_size_; }
    int getWriteSize() const { return write_size_; }
    void setWriteSize(int size);
    int getReadOffset() const override { return read_offset_; }
    void setReadOffset(int offset);
    void resetReadOffset() { read_offset_ = 0; }
    int getCursor() const { return cursor_; }
    void addCursor(int amount) { cursor_ += amount; }

    uint8_t* getBuffer() { return buffer_.data(); }
    const uint8_t* getBuffer() const { return buffer_.data(); }
    uint8_t* getData() { return buffer_.data(); }
    // Adopts a whole frame; write size and data size become its length minus the header.
    void setBuffer(std::vector<uint8_t> frame);
    void FillBuffer(const uint8_t* source, int sourceOffset, int fillOffset, int length);
    void setLastByte(uint8_t value) { buffer_.back() = value; }
    std::unique_ptr<NetData> Clone() const;

    void writeByte(uint8_t value) { writeRaw(&value, 1); }
    void writeInt8(uint8_t value) { writeRaw(&value, 1); }
    void writeBool(bool value) { writeByte(value ? 1 : 0); }
    void writeShort(int16_t value) { writeLittle(static_cast<uint16_t>(value)); }
    void writeInt16(int16_t value) { writeShort(value); }
    void writeInt(int32_t value) { writeLittle(static_cast<uint32_t>(value)); }
    void writeInt32(int32_t value) { writeInt(value); }
    void writeUInt(uint32_t value) { writeLittle(value); }
    void writeFloat(float value);
    void writeDouble(double value);
    void writeString(const std::string& utf8);
    void writeASCIIString(const std::string& text) { writeString(text); }
    void writeInt64(int64_t value) { writeString(std::to_string(value)); }
    void writeBytes(const uint8_t* array, int index, int length) { writeRaw(array + index, length); }
    void writeBytes(IByteReader& reader, int length);

    uint8_t readByte() { return readInt8(); }
    bool readBool() override { return readInt8() != 0; }
    uint8_t readInt8() override;
    int16_t readShort() { return static_cast<int16_t>(readLittle<uint16_t>()); }
    int16_t readInt16() override { return readShort(); }
    int32_t readInt() { return static_cast<int32_t>(readLittle<uint32_t>()); }
    int32_t readInt32() override { return readInt(); }
    uint32_t readUInt() { return readLittle<uint32_t>(); }
    float readFloat();
    float readFloat32() override { return readFloat(); }
    double readDouble();
    double readFloat64() override { return readDouble(); }
    std::string readString() override;
    std::string readASCIIString() { return readString(); }
    int64_t readInt64() override;
    void readBytes(uint8_t* array, int offset, int length) override;

  private:
    bool externBuf(int neededBodySize);
    void ensureRoom(int extra);
    void checkReadable(int width) const;
    void writeRaw(const uint8_t* bytes, int length);
    template <class T>
    void writeLittle(T value) {
        uint8_t bytes[sizeof(T)];
        for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
        writeRaw(bytes, sizeof(T));
    }
    template <class T>
    T readLittle() {
        checkReadable(sizeof(T));
        T value = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            value |= static_cast<T>(static_cast<T>(buffer_[HEAD_LENGTH + read_offset_ + i]) << (8 * i));
        read_offset_ += sizeof(T);
        return value;
    }

    std::vector<uint8_t> buffer_;
    int valid_size_ = 0;
    int data_size_ = 0;
    int read_offset_ = 0;
    int write_size_ = 0;
    int block_size_;
    int block_count_ = 1;
    int32_t proc_ = 0;
    uint8_t pack_type_ = 0;
    uint8_t proc_type_ = PROC_TYPE__USER;
    int32_t client_oder_ = 0;
    int cursor_ = 0;
    int32_t user_pos_ = 0;
};

}  // namespace Tavrel
