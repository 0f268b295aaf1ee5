// The picture figures: the game's own PNG reader against the distribution's libspng, on the same pictures in
// the same run: every picture of the packed content and every screen picture of a gallery run. Each reader
// decodes the whole set to RGBA several times over; its fastest round counts. Only the pictures that the game's
// reader takes (8-bit RGB and RGBA, the form the packer writes) are in the race, since it leaves the rest to
// the general image library; both readers must give the same pixels for each.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <optional>

#include "Figures.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetPackage.h"
#include "engine/render/PngReader.h"

#ifdef CORVALA_BENCH_SPNG
#include <spng.h>
#endif

namespace bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

constexpr int kRounds = 7;

Bytes bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

Bytes readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void addPackedPictures(const fs::path& content, std::vector<Bytes>& out) {
    if (!fs::is_directory(content)) return;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".ab") continue;
        auto opened = engine::AssetPackage::open(entry.path());
        if (!opened.package) continue;
        for (const std::string& name : opened.package->assetNames()) {
            if (!name.ends_with(".png")) continue;
            auto picture = opened.package->load<engine::PictureAsset>(name, engine::AssetKind::Picture);
            if (picture && !picture->png().empty()) out.push_back(bytesOf(picture->png()));
        }
    }
}

void addFolderPictures(const fs::path& folder, std::vector<Bytes>& out) {
    if (!fs::is_directory(folder)) return;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".png") out.push_back(readFile(entry.path()));
}

#ifdef CORVALA_BENCH_SPNG
// The picture as RGBA rows from the top, or none when libspng refuses it.
std::optional<Bytes> spngRead(const Bytes& png) {
    spng_ctx* ctx = spng_ctx_new(0);
    if (!ctx) return std::nullopt;
    std::optional<Bytes> out;
    std::size_t size = 0;
    if (spng_set_png_buffer(ctx, png.data(), png.size()) == 0 &&
        spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size) == 0) {
        Bytes rgba(size);
        if (spng_decode_image(ctx, rgba.data(), rgba.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) == 0)
            out = std::move(rgba);
    }
    spng_ctx_free(ctx);
    return out;
}
#endif

// The fastest of the rounds, in milliseconds, of `decodeAll` over the set.
template <class F>
double fastestRound(F&& decodeAll) {
    double best = std::numeric_limits<double>::max();
    for (int r = 0; r < kRounds; ++r) {
        auto began = Clock::now();
        decodeAll();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - began).count());
    }
    return best;
}

}  // namespace

std::vector<Figure> pictureFigures(const fs::path& content, const fs::path& gallery) {
    std::vector<Bytes> all;
    addPackedPictures(content, all);
    const std::size_t packed = all.size();
    addFolderPictures(gallery, all);
    std::vector<const Bytes*> raced;
    double megapixels = 0;
    for (const Bytes& png : all) {
        if (auto ours = engine::png::read(png)) {
            raced.push_back(&png);
            megapixels += static_cast<double>(ours->width) * ours->height / 1e6;
        }
    }
    std::cerr << "# pictures: " << packed << " packed, " << all.size() - packed << " gallery screens from "
              << gallery.string() << "; " << raced.size() << " of them, " << std::round(megapixels * 10) / 10
              << " megapixels, in the game reader's form\n";
    std::size_t sink = 0;
    std::vector<Figure> out;
    out.push_back({"picture_read_ms", fastestRound([&] {
                       for (const Bytes* png : raced) sink += engine::png::read(*png)->rgba.size();
                   }),
                   "ms"});
#ifdef CORVALA_BENCH_SPNG
    int differ = 0, refused = 0;
    for (const Bytes* png : raced) {
        auto theirs = spngRead(*png);
        if (!theirs)
            ++refused;
        else if (*theirs != engine::png::read(*png)->rgba)
            ++differ;
    }
    if (differ || refused) std::cerr << "# libspng refused " << refused << " and decoded " << differ << " apart\n";
    out.push_back({"picture_read_spng_ms", fastestRound([&] {
                       for (const Bytes* png : raced)
                           if (auto rgba = spngRead(*png)) sink += rgba->size();
                   }),
                   "ms"});
#else
    std::cerr << "# libspng is not installed (libspng-dev): the picture reader is measured alone\n";
#endif
    if (sink == 0) std::cerr << "# no picture decoded\n";
    return out;
}

}  // namespace bench
