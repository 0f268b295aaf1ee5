#pragma once

// Byte codecs shared by every layer: Base64 text, gzip members and MD5 digests.
//
// All functions are pure. Decoding functions throw std::runtime_error on malformed input; nothing is
// returned partially decoded.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::codec {

// Standard alphabet with "+", "/" and "=" padding, no line breaks.
std::string base64Encode(std::string_view bytes);
// Accepts only canonical padded standard Base64; throws std::runtime_error otherwise.
std::string base64Decode(std::string_view text);

// One gzip member (RFC 1952) around a deflate stream.
std::string gzipCompress(std::string_view bytes);
// Accepts any valid gzip member; throws std::runtime_error on a damaged or truncated stream.
std::string gzipDecompress(std::string_view bytes);

// Lower-case hexadecimal MD5 digest.
std::string md5Hex(std::string_view bytes);

}  // namespace engine::codec
