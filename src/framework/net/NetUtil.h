#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/message.h>

#include "framework/net/NetData.h"

namespace Tavrel {

// Standard Base64 (RFC 4648) with "=" fill and no line breaks. Decoding refuses anything else.
std::string base64Encode(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> base64Decode(const std::string& text);

// Messages to and from the forms they travel in: bytes, and the Base64 text that push payloads carry.
// Malformed input raises std::runtime_error; nothing here catches.
namespace NetUtil {
std::vector<uint8_t> parseToBytes(const google::protobuf::Message& message);
// Merges: fields present in the bytes overwrite, repeated fields are appended.
void parseFromBytes(const std::vector<uint8_t>& bytes, google::protobuf::Message& message);
void parseFromHttpStr(const std::string& http_str, google::protobuf::Message& message);
std::string parseToHttpStr(const google::protobuf::Message& message);
}  // namespace NetUtil

// Messages made by full type name ("ProtoMessage.MsgThing") from the schemas linked into the program.
namespace IMessageExtesion {
template <class T>
constexpr bool IsMessage() {
    return std::is_base_of_v<google::protobuf::Message, T>;
}
// None when no such type exists; a name that is a type but not a message is an error.
std::unique_ptr<google::protobuf::Message> Create(const std::string& full_name);
// The messages of a several-message payload: the packet's next string, Base64 of a count and then, per item,
// a full type name and a length-delimited message.
std::vector<std::unique_ptr<google::protobuf::Message>> ReadMessages(NetData& data);
}  // namespace IMessageExtesion

// Reads one value of a type from a stream positioned at it: a message takes every remaining byte; Booleans
// and integers are one varint (integers cut to their width); text is length-delimited.
namespace CodedInputStreamExtesion {
template <class T>
T Read(google::protobuf::io::CodedInputStream& stream) {
    if constexpr (IMessageExtesion::IsMessage<T>()) {
        T message;
        if (!message.MergeFromCodedStream(&stream)) throw std::runtime_error("malformed " + message.GetTypeName());
        return message;
    } else if constexpr (std::is_same_v<T, std::string>) {
        uint32_t length = 0;
        std::string text;
        if (!stream.ReadVarint32(&length) || !stream.ReadString(&text, static_cast<int>(length)))
            throw std::runtime_error("truncated text");
        return text;
    } else if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T>) {
        uint64_t value = 0;
        if (!stream.ReadVarint64(&value)) throw std::runtime_error("truncated number");
        if constexpr (std::is_same_v<T, bool>) {
            return value != 0;
        } else {
            return static_cast<T>(value);
        }
    } else {
        throw std::logic_error("not implemented");
    }
}
}  // namespace CodedInputStreamExtesion

}  // namespace Tavrel
