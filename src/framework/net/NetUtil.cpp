/*
 * Converts protobuf messages to and from raw bytes and Base64 text, and builds messages from type
 * names found at run time. The HTTP helpers chain the two steps: serialise then encode, or decode
 * then merge. ReadMessages goes further, decoding one packet string and walking it as a counted
 * list whose items name their own type. Errors surface as exceptions, so a caller gets no partial
 * list.
 */
#include "framework/net/NetUtil.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <stdexcept>

namespace Tavrel {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives the 6-bit value of a Base64 character, or -1 for any other character, "=" included; the
// decoder relies on that to refuse misplaced fill.
int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string base64Encode(const std::vector<uint8_t>& bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Packs up to three bytes into 24 bits, with zeros for missing ones. The single byte 0x4D
        // gives 0x4D0000, whose first two sextets are 19 and 16, so the text is "TQ==".
        const uint32_t chunk = (bytes[i] << 16) | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                               (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        text += kAlphabet[(chunk >> 18) & 63];
        text += kAlphabet[(chunk >> 12) & 63];
        text += i + 1 < bytes.size() ? kAlphabet[(chunk >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? kAlphabet[chunk & 63] : '=';
    }
    return text;
}

std::vector<uint8_t> base64Decode(const std::string& text) {
    if (text.size() % 4 != 0) throw std::runtime_error("malformed Base64");
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int values[4];
        int fill = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Fill counts only in the last two places of the final group; anywhere else it reaches
            // sextet() and is refused.
            if (c == '=' && last && k >= 2) {
                values[k] = 0;
                ++fill;
                continue;
            }
            // Once a "=" was seen, only another may follow, so "TQ=A" throws.
            if (fill > 0 || (values[k] = sextet(c)) < 0) throw std::runtime_error("malformed Base64");
        }
        const uint32_t chunk = (values[0] << 18) | (values[1] << 12) | (values[2] << 6) | values[3];
        bytes.push_back(static_cast<uint8_t>(chunk >> 16));
        // Each "=" drops one output byte: "TQ==" has fill 2 and yields just 0x4D.
        if (fill < 2) bytes.push_back(static_cast<uint8_t>(chunk >> 8));
        if (fill < 1) bytes.push_back(static_cast<uint8_t>(chunk));
    }
    return bytes;
}

std::vector<uint8_t> NetUtil::parseToBytes(const google::protobuf::Message& message) {
    std::vector<uint8_t> bytes(message.ByteSizeLong());
    // A message with nothing to encode takes zero bytes; it skips serialising and returns an empty
    // vector.
    if (!bytes.empty() && !message.SerializeToArray(bytes.data(), static_cast<int>(bytes.size())))
        throw std::runtime_error("cannot encode " + message.GetTypeName());
    return bytes;
}

void NetUtil::parseFromBytes(const std::vector<uint8_t>& bytes, google::protobuf::Message& message) {
    if (!message.MergeFromString(std::string(bytes.begin(), bytes.end())))
        throw std::runtime_error("malformed " + message.GetTypeName());
}

void NetUtil::parseFromHttpStr(const std::string& http_str, google::protobuf::Message& message) {
    parseFromBytes(base64Decode(http_str), message);
}

std::string NetUtil::parseToHttpStr(const google::protobuf::Message& message) {
    return base64Encode(parseToBytes(message));
}

std::unique_ptr<google::protobuf::Message> IMessageExtesion::Create(const std::string& full_name) {
    const auto* pool = google::protobuf::DescriptorPool::generated_pool();
    const auto* descriptor = pool->FindMessageTypeByName(full_name);
    if (!descriptor) {
        if (pool->FindEnumTypeByName(full_name)) throw std::runtime_error(full_name + " is not a message");
        return nullptr;
    }
    const auto* prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor);
    return prototype ? std::unique_ptr<google::protobuf::Message>(prototype->New()) : nullptr;
}

std::vector<std::unique_ptr<google::protobuf::Message>> IMessageExtesion::ReadMessages(NetData& data) {
    // The stream reads straight from this vector without copying, so it must outlive the loop.
    // Reading the string also moves the packet's read offset past it.
    const std::vector<uint8_t> bytes = base64Decode(data.readString());
    google::protobuf::io::CodedInputStream stream(bytes.data(), static_cast<int>(bytes.size()));
    const auto count = CodedInputStreamExtesion::Read<int32_t>(stream);
    std::vector<std::unique_ptr<google::protobuf::Message>> messages;
    for (int32_t i = 0; i < count; ++i) {
        const auto name = CodedInputStreamExtesion::Read<std::string>(stream);
        auto message = Create(name);
        if (!message) throw std::runtime_error("no message type " + name);
        uint32_t length = 0;
        if (!stream.ReadVarint32(&length)) throw std::runtime_error("truncated payload");
        // The limit makes the message parser stop at this item's end instead of running into the
        // next one; PopLimit then restores the outer bound so the next name can be read.
        const auto limit = stream.PushLimit(static_cast<int>(length));
        if (!message->MergeFromCodedStream(&stream) || !stream.ConsumedEntireMessage())
            throw std::runtime_error("malformed " + name);
        stream.PopLimit(limit);
        messages.push_back(std::move(message));
    }
    return messages;
}

}  // namespace Tavrel
