/*
 * Converts byte strings to and from Base64 and gzip, and hashes them to MD5 hex. The functions
 * share no state: each takes a view of the input and returns a new string, which may hold raw
 * bytes including zeros. Bad input and library failures are reported by exceptions, so a caller
 * never gets a partial result.
 */
#include "engine/util/Codec.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine::codec {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Both directions use this value, so decompression accepts only streams with a gzip header, not
// plain zlib or raw deflate data.
constexpr int kGzipWindowBits = 15 + 16;  // 16 selects the gzip wrapper
constexpr size_t kChunk = 4096;

// Inverse of kAlphabet. Everything else gives -1, including '=', spaces and line breaks, so the
// decoder rejects wrapped text.
int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

[[noreturn]] void badBase64() { throw std::runtime_error("invalid Base64 text"); }

}  // namespace

std::string base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The uint8_t casts stop bytes from 0x80 up being sign-extended over their neighbours
        // where char is signed. For example "Man" packs to 0x4D616E, which splits into 19, 22, 5,
        // 46 and gives "TWFu".
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i + 2]);
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += kAlphabet[v >> 6 & 63];
        out += kAlphabet[v & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest == 0) return out;
    // One or two bytes are left, and the missing ones count as zero: "M" gives "TQ==" and "Ma"
    // gives "TWE=".
    uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
    if (rest == 2) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
    out += kAlphabet[v >> 18 & 63];
    out += kAlphabet[v >> 12 & 63];
    out += rest == 2 ? kAlphabet[v >> 6 & 63] : '=';
    out += '=';
    return out;
}

std::string base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) badBase64();
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        // Padding is recognised only in the final group; an '=' anywhere else reaches sextet and
        // is refused.
        bool last = i + 4 == text.size();
        int a = sextet(text[i]), b = sextet(text[i + 1]);
        if (a < 0 || b < 0) badBase64();
        bool pad2 = last && text[i + 2] == '=';
        bool pad3 = last && text[i + 3] == '=';
        if (pad2 && !pad3) badBase64();
        int c = pad2 ? 0 : sextet(text[i + 2]);
        int d = pad3 ? 0 : sextet(text[i + 3]);
        if (c < 0 || d < 0) badBase64();
        uint32_t v = uint32_t(a) << 18 | uint32_t(b) << 12 | uint32_t(c) << 6 | uint32_t(d);
        out += char(v >> 16 & 0xFF);
        if (!pad2) out += char(v >> 8 & 0xFF);
        if (!pad3) out += char(v & 0xFF);
    }
    return out;
}

std::string gzipCompress(std::string_view bytes) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("gzip: cannot start the compressor");
    // Created only once the stream has started, so the zlib state is released on each way out,
    // including the throws below.
    std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&zs, deflateEnd);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    zs.avail_in = uInt(bytes.size());
    std::string out;
    std::array<char, kChunk> buf{};
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = reinterpret_cast<Bytef*>(buf.data());
        zs.avail_out = uInt(buf.size());
        rc = deflate(&zs, Z_FINISH);
        // Z_OK and Z_BUF_ERROR here mean that the output buffer filled up, so the loop goes round
        // with an empty one until the stream ends.
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) throw std::runtime_error("gzip: compression failed");
        out.append(buf.data(), buf.size() - zs.avail_out);
    }
    return out;
}

std::string gzipDecompress(std::string_view bytes, size_t maxBytes) {
    z_stream zs{};
    if (inflateInit2(&zs, kGzipWindowBits) != Z_OK) throw std::runtime_error("gzip: cannot start the decompressor");
    std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&zs, inflateEnd);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    zs.avail_in = uInt(bytes.size());
    std::string out;
    std::array<char, kChunk> buf{};
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = reinterpret_cast<Bytef*>(buf.data());
        zs.avail_out = uInt(buf.size());
        rc = inflate(&zs, Z_NO_FLUSH);
        // Unlike in compression, Z_BUF_ERROR is fatal here: the whole input was supplied up front,
        // so no progress means the stream is cut short. Empty input ends here too.
        if (rc != Z_OK && rc != Z_STREAM_END)
            throw std::runtime_error(std::string("gzip: ") + (zs.msg ? zs.msg : "damaged or truncated stream"));
        size_t produced = buf.size() - zs.avail_out;
        if (rc == Z_OK && produced == 0 && zs.avail_in == 0) throw std::runtime_error("gzip: truncated stream");
        // Checked before appending, so out never exceeds maxBytes and the subtraction cannot wrap.
        // With a limit of 10 and 8 bytes held, 2 more pass and 3 throw.
        if (produced > maxBytes - out.size())
            throw TooLarge("gzip: inflates past " + std::to_string(maxBytes) + " bytes");
        out.append(buf.data(), produced);
    }
    return out;
}

std::string md5Hex(std::string_view bytes) {
    // Sized for the largest digest OpenSSL offers; len receives the real length, 16 for MD5, which
    // makes 32 hex digits.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int len = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &len, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("md5: digest failed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        // High half first, and a leading zero is kept: 0x0A becomes "0a".
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

}  // namespace engine::codec
