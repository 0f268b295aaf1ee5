#pragma once

// Byte codecs shared by every layer: Base64 text, gzip members and MD5 digests.
//
// All functions are pure. Decoding functions throw std::runtime_error on malformed input; nothing is
// returned partially decoded. Decoding never yields more than its input's Base64 text holds, but a gzip member
// of a few hundred kilobytes can inflate to gigabytes: its reader names the most its kind of data may hold.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::codec {

// Standard alphabet with "+", "/" and "=" padding, no line breaks.
std::string base64Encode(std::string_view bytes);
// Accepts only canonical padded standard Base64; throws std::runtime_error otherwise.
std::string base64Decode(std::string_view text);

// One gzip member (RFC 1952) around a deflate stream.
std::string gzipCompress(std::string_view bytes);
// Accepts any valid gzip member of at most `maxBytes` inflated; throws std::runtime_error on a damaged or
// truncated stream, and TooLarge, as soon as it is known, on one that inflates past `maxBytes`.
std::string gzipDecompress(std::string_view bytes, size_t maxBytes);

class TooLarge : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Lower-case hexadecimal MD5 digest.
std::string md5Hex(std::string_view bytes);

}  // namespace engine::codec
