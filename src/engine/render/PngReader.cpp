#include "engine/render/PngReader.h"

#include <libdeflate.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace engine::png {
namespace {

constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kChunkFrame = 12;  // length, type and checksum around a chunk's data
constexpr std::size_t kHeaderBytes = 13;
constexpr int kMaxSide = 16384;
constexpr std::uint8_t kDepth8 = 8;
constexpr std::uint8_t kColourRgb = 2;
constexpr std::uint8_t kColourRgba = 6;
constexpr int kRgbaBytes = 4;
constexpr int kRgbBytes = 3;
constexpr std::uint8_t kOpaque = 255;
// The inflated rows of pictures up to this size go into a buffer that each thread keeps, so that a screen full
// of icons does not map and clear fresh memory for each one. Bigger pictures (backdrops, a few per screen) take
// a buffer of their own, given back at once, so that the kept one stays small.
constexpr std::size_t kKeptScratchBytes = std::size_t{1} << 20;

enum Filter : std::uint8_t { None = 0, Sub = 1, Up = 2, Average = 3, Paeth = 4 };

std::uint32_t bigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

struct Chunk {
    std::string_view type;
    std::span<const std::uint8_t> data;
};

// Walks the chunks after the signature; each comes out only when it is whole and its checksum matches.
class Chunks {
  public:
    explicit Chunks(std::span<const std::uint8_t> bytes) : bytes_(bytes), at_(sizeof kSignature) {}

    std::optional<Chunk> next() {
        if (bytes_.size() - at_ < kChunkFrame) return std::nullopt;
        const std::uint8_t* head = bytes_.data() + at_;
        const std::size_t length = bigEndian(head);
        if (length > bytes_.size() - at_ - kChunkFrame) return std::nullopt;
        const std::uint8_t* typeAndData = head + 4;
        const std::uint32_t stored = bigEndian(typeAndData + 4 + length);
        if (libdeflate_crc32(0, typeAndData, 4 + length) != stored) return std::nullopt;
        at_ += kChunkFrame + length;
        return Chunk{{reinterpret_cast<const char*>(typeAndData), 4}, {typeAndData + 4, length}};
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_;
};

struct FreeDecompressor {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

libdeflate_decompressor* decompressor() {
    thread_local std::unique_ptr<libdeflate_decompressor, FreeDecompressor> kept{libdeflate_alloc_decompressor()};
    return kept.get();
}

// Room for `bytes` bytes, left as they were (every byte is written before it is read).
std::uint8_t* scratch(std::size_t bytes, std::unique_ptr<std::uint8_t[]>& oneOff) {
    thread_local std::unique_ptr<std::uint8_t[]> kept;
    thread_local std::size_t keptBytes = 0;
    if (bytes > kKeptScratchBytes) {
        oneOff = std::make_unique_for_overwrite<std::uint8_t[]>(bytes);
        return oneOff.get();
    }
    if (keptBytes < bytes) {
        kept = std::make_unique_for_overwrite<std::uint8_t[]>(bytes);
        keptBytes = bytes;
    }
    return kept.get();
}

int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

#if defined(__SSE2__)
// The Paeth filter undone a whole pixel at a time, its bytes side by side in 16-bit lanes: the byte loop below
// is one long chain of dependent choices, and most of a picture's decoding time where rows take this filter.
template <std::size_t kPixelBytes>
void unpaethPixels(const std::uint8_t* in, std::uint8_t* out, const std::uint8_t* up, std::size_t rowBytes) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lowByte = _mm_set1_epi16(0xff);
    auto load = [&](const std::uint8_t* p) {
        std::uint32_t v = 0;
        std::memcpy(&v, p, kPixelBytes);
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(v)), zero);
    };
    auto magnitude = [&](__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(zero, v)); };
    auto pick = [](__m128i mask, __m128i ifSet, __m128i ifClear) {
        return _mm_or_si128(_mm_and_si128(mask, ifSet), _mm_andnot_si128(mask, ifClear));
    };
    __m128i left = zero, upLeft = zero;
    for (std::size_t i = 0; i < rowBytes; i += kPixelBytes) {
        const __m128i above = load(up + i);
        // The distances of left + above - upLeft to each of the three.
        const __m128i toLeft = magnitude(_mm_sub_epi16(above, upLeft));
        const __m128i toAbove = magnitude(_mm_sub_epi16(left, upLeft));
        const __m128i toUpLeft = magnitude(_mm_sub_epi16(_mm_add_epi16(left, above), _mm_add_epi16(upLeft, upLeft)));
        const __m128i notLeft = _mm_or_si128(_mm_cmpgt_epi16(toLeft, toAbove), _mm_cmpgt_epi16(toLeft, toUpLeft));
        const __m128i predictor = pick(notLeft, pick(_mm_cmpgt_epi16(toAbove, toUpLeft), upLeft, above), left);
        left = _mm_and_si128(_mm_add_epi16(load(in + i), predictor), lowByte);
        const auto pixel = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(left, zero)));
        std::memcpy(out + i, &pixel, kPixelBytes);
        upLeft = above;
    }
}
#endif

// Undoes one row's filter: `out` gets the row's bytes from its filtered bytes `in` and the row above, `up`
// (none for the first row, where the row above counts as zeros). Each loop is the filter's own, so that the
// compiler can vectorise those that allow it.
bool unfilter(std::uint8_t filter, const std::uint8_t* in, std::uint8_t* out, const std::uint8_t* up,
              std::size_t rowBytes, std::size_t pixelBytes) {
    switch (filter) {
        case None:
            std::memcpy(out, in, rowBytes);
            return true;
        case Sub:
            std::memcpy(out, in, pixelBytes);
            for (std::size_t i = pixelBytes; i < rowBytes; ++i)
                out[i] = static_cast<std::uint8_t>(in[i] + out[i - pixelBytes]);
            return true;
        case Up:
            if (!up) return unfilter(None, in, out, up, rowBytes, pixelBytes);
            for (std::size_t i = 0; i < rowBytes; ++i) out[i] = static_cast<std::uint8_t>(in[i] + up[i]);
            return true;
        case Average:
            if (!up) {
                std::memcpy(out, in, pixelBytes);
                for (std::size_t i = pixelBytes; i < rowBytes; ++i)
                    out[i] = static_cast<std::uint8_t>(in[i] + (out[i - pixelBytes] >> 1));
                return true;
            }
            for (std::size_t i = 0; i < pixelBytes; ++i) out[i] = static_cast<std::uint8_t>(in[i] + (up[i] >> 1));
            for (std::size_t i = pixelBytes; i < rowBytes; ++i)
                out[i] = static_cast<std::uint8_t>(in[i] + ((out[i - pixelBytes] + up[i]) >> 1));
            return true;
        case Paeth:
            if (!up) return unfilter(Sub, in, out, up, rowBytes, pixelBytes);
#if defined(__SSE2__)
            if (pixelBytes == kRgbaBytes) return unpaethPixels<kRgbaBytes>(in, out, up, rowBytes), true;
            if (pixelBytes == kRgbBytes) return unpaethPixels<kRgbBytes>(in, out, up, rowBytes), true;
#endif
            for (std::size_t i = 0; i < pixelBytes; ++i) out[i] = static_cast<std::uint8_t>(in[i] + up[i]);
            for (std::size_t i = pixelBytes; i < rowBytes; ++i)
                out[i] = static_cast<std::uint8_t>(in[i] + paeth(out[i - pixelBytes], up[i], up[i - pixelBytes]));
            return true;
        default:
            return false;
    }
}

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint8_t colour = 0;
};

// The header, when the bytes start as a PNG of the form this reader takes.
std::optional<Header> header(Chunks& chunks, std::span<const std::uint8_t> bytes) {
    if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0)
        return std::nullopt;
    auto chunk = chunks.next();
    if (!chunk || chunk->type != "IHDR" || chunk->data.size() != kHeaderBytes) return std::nullopt;
    const std::uint8_t* h = chunk->data.data();
    const std::uint32_t width = bigEndian(h), height = bigEndian(h + 4);
    const std::uint8_t depth = h[8], colour = h[9], compression = h[10], filtering = h[11], interlace = h[12];
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    if (depth != kDepth8 || (colour != kColourRgba && colour != kColourRgb) || compression || filtering || interlace)
        return std::nullopt;
    return Header{width, height, colour};
}

}  // namespace

std::optional<Size> quickSize(std::span<const std::uint8_t> bytes) {
    Chunks chunks(bytes);
    auto h = header(chunks, bytes);
    if (!h) return std::nullopt;
    return Size{static_cast<int>(h->width), static_cast<int>(h->height)};
}

std::optional<Pixels> read(std::span<const std::uint8_t> bytes) {
    Chunks chunks(bytes);
    auto h = header(chunks, bytes);
    if (!h) return std::nullopt;
    const std::uint32_t width = h->width, height = h->height;
    const std::uint8_t colour = h->colour;

    // The image data may be split over several chunks; one chunk, the usual case, is inflated where it lies.
    std::vector<std::uint8_t> joined;
    std::span<const std::uint8_t> compressed;
    int dataChunks = 0;
    for (auto chunk = chunks.next();; chunk = chunks.next()) {
        if (!chunk) return std::nullopt;
        if (chunk->type == "IEND") break;
        // Colour-key transparency of an RGB picture is left to the general library.
        if (chunk->type == "tRNS") return std::nullopt;
        if (chunk->type != "IDAT") continue;
        if (++dataChunks == 2) joined.assign(compressed.begin(), compressed.end());
        if (dataChunks >= 2)
            joined.insert(joined.end(), chunk->data.begin(), chunk->data.end());
        else
            compressed = chunk->data;
    }
    if (dataChunks == 0) return std::nullopt;
    if (dataChunks >= 2) compressed = joined;

    const std::size_t pixelBytes = colour == kColourRgba ? kRgbaBytes : kRgbBytes;
    const std::size_t rowBytes = width * pixelBytes;
    const std::size_t filteredBytes = height * (rowBytes + 1);
    std::unique_ptr<std::uint8_t[]> oneOff;
    std::uint8_t* filtered = scratch(filteredBytes, oneOff);
    std::size_t inflated = 0;
    if (libdeflate_zlib_decompress(decompressor(), compressed.data(), compressed.size(), filtered, filteredBytes,
                                   &inflated) != LIBDEFLATE_SUCCESS ||
        inflated != filteredBytes)
        return std::nullopt;

    Pixels out{static_cast<int>(width), static_cast<int>(height), {}};
    const std::size_t outRow = std::size_t{width} * kRgbaBytes;
    out.rgba.resize(outRow * height);
    // RGB rows are unfiltered into two rows that take turns, then given an opaque alpha.
    std::vector<std::uint8_t> rgbRows(pixelBytes == kRgbBytes ? 2 * rowBytes : 0);
    const std::uint8_t* up = nullptr;
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* in = filtered + y * (rowBytes + 1);
        std::uint8_t* row =
            pixelBytes == kRgbaBytes ? out.rgba.data() + y * outRow : rgbRows.data() + (y % 2) * rowBytes;
        if (!unfilter(in[0], in + 1, row, up, rowBytes, pixelBytes)) return std::nullopt;
        up = row;
        if (pixelBytes == kRgbaBytes) continue;
        std::uint8_t* to = out.rgba.data() + y * outRow;
        for (std::size_t x = 0; x < width; ++x, to += kRgbaBytes) {
            std::memcpy(to, row + x * kRgbBytes, kRgbBytes);
            to[kRgbBytes] = kOpaque;
        }
    }
    return out;
}

}  // namespace engine::png
