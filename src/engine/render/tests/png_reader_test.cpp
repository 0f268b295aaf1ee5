// The quick PNG reader against the general image library: the same pixels for every filter and both colour
// forms it reads, and no answer (so the general library is asked) for the forms it leaves and for damage.
#include <gtest/gtest.h>
#include <zlib.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>

#include "engine/render/PngReader.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

// PNG stores its integers with the highest byte first: 261 becomes 0, 0, 1, 5. Shifting keeps this
// independent of the machine's byte order.
void putBigEndian(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length counts the data alone, while the checksum covers the type and the data, which is why
// the two are joined first. The type must have at least four characters, as exactly four are read.
void putChunk(Bytes& out, const char* type, const Bytes& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    putBigEndian(out, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// The defaults describe a small RGBA picture, so a test names just what differs. The fields must
// keep their order, since designated initializers have to follow it.
struct Form {
    int width = 5;
    int height = 4;
    std::uint8_t colour = 6;  // 6 RGBA, 2 RGB, 3 palette
    std::uint8_t depth = 8;
    // Changes the header byte and nothing else; the rows are still written in plain order.
    std::uint8_t interlace = 0;
    // Must be at least 1, because encode() divides by it.
    int dataChunks = 1;
    bool transparency = false;
};

// Pixels that differ in every byte, so that a filter applied to the wrong neighbour shows.
std::uint8_t sample(int x, int y, int c) { return static_cast<std::uint8_t>(x * 37 + y * 91 + c * 53 + x * y * 7); }

// The filtered rows of the form, row y filtered with filters[y % filters.size()], as a PNG encoder would.
Bytes filteredRows(const Form& f, const std::vector<std::uint8_t>& filters) {
    // Bytes per pixel, which is also how far back a filter looks for its left neighbour. A palette
    // pixel is a single index byte.
    const int bpp = f.colour == 6 ? 4 : (f.colour == 2 ? 3 : 1);
    const int rowBytes = f.width * bpp;
    // The row above the first one counts as zeros, as the PNG format prescribes.
    Bytes raw, prev(static_cast<std::size_t>(rowBytes), 0);
    for (int y = 0; y < f.height; ++y) {
        Bytes row(static_cast<std::size_t>(rowBytes));
        for (int x = 0; x < f.width; ++x)
            for (int c = 0; c < bpp; ++c) row[static_cast<std::size_t>(x * bpp + c)] = sample(x, y, c);
        // The list repeats down the picture: {3, 4} over three rows gives 3, 4, 3.
        const std::uint8_t filter = filters[static_cast<std::size_t>(y) % filters.size()];
        raw.push_back(filter);
        for (int i = 0; i < rowBytes; ++i) {
            // Left, above and above-left, taken from the unfiltered bytes because a decoder has
            // restored those by the time it needs them. Before the first pixel of a row, left and
            // above-left are 0.
            const int a = i >= bpp ? row[static_cast<std::size_t>(i - bpp)] : 0;
            const int b = prev[static_cast<std::size_t>(i)];
            const int c = i >= bpp ? prev[static_cast<std::size_t>(i - bpp)] : 0;
            // Stays 0 for filter 0 and for an unknown number such as 7, so such a row holds its
            // plain bytes behind that filter number.
            int predicted = 0;
            if (filter == 1) predicted = a;
            if (filter == 2) predicted = b;
            if (filter == 3) predicted = (a + b) / 2;
            if (filter == 4) {
                // Paeth picks the neighbour closest to a + b - c, with ties going to left, then
                // above. For a = 10, b = 20, c = 15 the estimate is 15, the distances are 5, 5 and
                // 0, and c is chosen.
                const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                predicted = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
            }
            // The difference wraps modulo 256: 5 - 10 is stored as 251, and adding 10 back in a
            // byte gives 5 again.
            raw.push_back(static_cast<std::uint8_t>(row[static_cast<std::size_t>(i)] - predicted));
        }
        prev = row;
    }
    return raw;
}

// Chunk order matters: the header comes first, and palette and transparency must stand before the
// image data.
Bytes encode(const Form& f, const std::vector<std::uint8_t>& filters = {0, 1, 2, 3, 4}) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    putBigEndian(header, static_cast<std::uint32_t>(f.width));
    putBigEndian(header, static_cast<std::uint32_t>(f.height));
    // Together with the two sizes these make the 13 header bytes; the zeros are the compression
    // and filter methods, for which PNG defines no other value.
    header.insert(header.end(), {f.depth, f.colour, 0, 0, f.interlace});
    putChunk(png, "IHDR", header);
    // A full 256 entries, so whatever index sample() yields is valid. They are equal, so each
    // pixel decodes to the same grey.
    if (f.colour == 3) putChunk(png, "PLTE", Bytes(3 * 256, 90));
    if (f.transparency) putChunk(png, "tRNS", {0, 1, 0, 2, 0, 3});
    const Bytes raw = filteredRows(f, filters);
    // Sized for the worst case. The call takes packedSize as the room available and leaves the
    // real length in it, to which the buffer is then cut.
    Bytes packed(compressBound(static_cast<uLong>(raw.size())));
    uLongf packedSize = packed.size();
    compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION);
    packed.resize(packedSize);
    // Split into as many chunks as asked, the last taking what is left.
    const std::size_t piece = packed.size() / static_cast<std::size_t>(f.dataChunks);
    // With 100 bytes in three chunks the pieces are 33, 33 and 34. The chunks form one zlib
    // stream, so a reader has to join them before unpacking.
    for (int i = 0; i < f.dataChunks; ++i) {
        auto from = packed.begin() + static_cast<std::ptrdiff_t>(piece * static_cast<std::size_t>(i));
        auto to = i + 1 == f.dataChunks ? packed.end() : from + static_cast<std::ptrdiff_t>(piece);
        putChunk(png, "IDAT", Bytes(from, to));
    }
    putChunk(png, "IEND", {});
    return png;
}

// What the general image library makes of the bytes, as RGBA rows.
Bytes general(const Bytes& png) {
    // The final 1 lets the library close the stream itself, also when loading fails.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    if (!loaded) return {};
    // RGBA32 names the byte order in memory on any machine, so the result can be compared byte for
    // byte.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Bytes out;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one by one because the pitch may be larger than the width times 4, and
        // padding must not enter the comparison.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        out.insert(out.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace

TEST(PngReader, ReadsEveryFilterAndBothColourFormsAsTheGeneralLibraryDoes) {
    struct Case {
        const char* what;
        Form form;
        std::vector<std::uint8_t> filters;
    };
    const Case cases[] = {
        {"RGBA, all five filters in turn", {}, {0, 1, 2, 3, 4}},
        {"RGB, all five filters in turn", {.colour = 2}, {0, 1, 2, 3, 4}},
        {"RGBA, Average and Paeth from the first row", {.width = 9, .height = 3}, {3, 4}},
        {"RGB, Up and Sub from the first row", {.width = 1, .height = 6, .colour = 2}, {2, 1}},
        {"RGBA, data in three chunks", {.width = 40, .height = 30, .dataChunks = 3}, {4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes png = encode(c.form, c.filters);
        auto quick = png::read(png);
        // Fatal, since the lines below look inside the result; the trace names the case that
        // stopped the test.
        ASSERT_TRUE(quick);
        EXPECT_EQ(quick->width, c.form.width);
        EXPECT_EQ(quick->height, c.form.height);
        EXPECT_EQ(quick->rgba, general(png));
    }
}

TEST(PngReader, LeavesOtherFormsAndDamageToTheGeneralLibrary) {
    const Bytes good = encode({});
    Bytes badChecksum = good;
    badChecksum[40] ^= 1;  // inside the image data
    // The end chunk takes 12 bytes, so the cut also removes the checksum and the last 4 data bytes
    // of the image chunk.
    Bytes cut(good.begin(), good.end() - 20);
    // The checksums and the zlib stream are valid here, so the filter number alone has to cause
    // the refusal.
    Bytes badFilter = encode({}, {7});
    struct Case {
        const char* what;
        Bytes png;
    };
    const Case cases[] = {
        {"palette", encode({.colour = 3})},
        {"interlaced", encode({.interlace = 1})},
        {"RGB with a colour key", encode({.colour = 2, .transparency = true})},
        {"a checksum that does not match", badChecksum},
        {"cut short", cut},
        {"an unknown row filter", badFilter},
        {"not a PNG", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0}},
        {"nothing", Bytes{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(png::read(c.png));
    }
    // A texture of a form left to the general library still decodes.
    Bytes palette = encode({.colour = 3});
    Shared<Texture> texture = Texture::fromBytes(palette, "palette");
    ASSERT_TRUE(texture);
    // The comparison also requires that the palette is expanded to four bytes per pixel, as
    // general() returns RGBA.
    EXPECT_EQ(texture->pixels(), general(palette));
}
