#pragma once
// The bytes of a game-server reply, for tests: a varint result code, then one message or a text.

#include <google/protobuf/message.h>

#include <cstdint>
#include <string>

namespace replybytes {

inline std::string varint(uint64_t value) {
    std::string out;
    do {
        uint8_t byte = value & 0x7f;
        value >>= 7;
        if (value) byte |= 0x80;
        out += static_cast<char>(byte);
    } while (value);
    return out;
}

inline std::string success(const google::protobuf::Message& msg) { return varint(1) + msg.SerializeAsString(); }

inline std::string refusal(uint32_t code, const std::string& text = "nope") {
    return varint(code) + varint(text.size()) + text;
}

}  // namespace replybytes
