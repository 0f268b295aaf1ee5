#include "engine/render/Image.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <typeinfo>

#include "engine/core/Factory.h"
#include "engine/render/Mask.h"

namespace engine {

namespace {

const Registered<Component, Image> kRegistered{"Image"};

constexpr int kMaxTiles = 4096;

// Places fractions of the rectangle (from its lower left) and of the sprite.
struct Mapper {
    Rect rect;
    const Sprite* sprite;
    Color color;
    Vertex at(glm::vec2 rectFraction, glm::vec2 spriteFraction) const {
        const glm::vec2 pos{rect.x + rectFraction.x * rect.width, rect.y + rectFraction.y * rect.height};
        return {pos, color, sprite ? sprite->uv(spriteFraction) : spriteFraction, rectFraction};
    }
    Vertex at(glm::vec2 fraction) const { return at(fraction, fraction); }
    // A quad over a fraction range, corners top-left, top-right, bottom-right, bottom-left.
    void quad(Mesh& mesh, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax) const {
        mesh.addQuad(at({min.x, max.y}, {uvMin.x, uvMax.y}), at(max, uvMax), at({max.x, min.y}, {uvMax.x, uvMin.y}),
                     at(min, uvMin));
    }
};

// The meshes of plain quads drawn lately. The frames, icons and borders of a list's rows are the same four corners
// on every row: an image whose corners are a kept quad's, to the bit, draws that mesh itself, where each made,
// filled and freed a mesh of its own. Slots are picked by the rectangle, the colour and the sprite.
class KeptQuads {
  public:
    using Corners = std::array<Vertex, 4>;
    static_assert(sizeof(Corners) == 4 * 10 * sizeof(float), "corners compared as bytes have no padding");

    static KeptQuads& instance() {
        static KeptQuads* kept = new KeptQuads;  // lives for the process: meshes of plain data
        return *kept;
    }
    std::shared_ptr<const Mesh> quad(const Corners& corners, const Rect& r, const Sprite* sprite, Color c) {
        std::uint64_t h = reinterpret_cast<std::uintptr_t>(sprite);
        for (float f : {r.x, r.y, r.width, r.height, c.r, c.g, c.b, c.a})
            h = (h ^ std::bit_cast<std::uint32_t>(f)) * 0x9E3779B97F4A7C15ull;
        // Two slots a pick, the one used last first: a row's frame and a badge in it that picked the same pair
        // took turns in one slot and were made again at every row.
        Slot* pair = &slots_[static_cast<std::size_t>(h >> (64 - kSlotBits)) & ~std::size_t{1}];
        const auto holds = [&corners](const Slot& slot) {
            return slot.mesh && std::memcmp(slot.corners.data(), corners.data(), sizeof corners) == 0;
        };
        if (holds(pair[0])) return pair[0].mesh;
        if (holds(pair[1])) {
            std::swap(pair[0], pair[1]);
            return pair[0].mesh;
        }
        auto mesh = std::make_shared<Mesh>();
        mesh->addQuad(corners[0], corners[1], corners[2], corners[3]);
        pair[1] = std::move(pair[0]);
        pair[0] = {corners, std::move(mesh)};
        return pair[0].mesh;
    }

  private:
    struct Slot {
        Corners corners;
        std::shared_ptr<const Mesh> mesh;
    };
    static constexpr int kSlotBits = 6;
    Slot slots_[1 << kSlotBits];
};

// The point where a ray from the centre at this angle leaves the unit square (-1..1), as a 0..1 fraction.
glm::vec2 squareEdge(float angle) {
    const glm::vec2 dir{std::cos(angle), std::sin(angle)};
    const float m = std::max(std::abs(dir.x), std::abs(dir.y));
    return (dir / m) * 0.5f + glm::vec2{0.5f, 0.5f};
}

void radialFill(Mesh& mesh, const Mapper& map, float amount, FillOrigin origin, bool clockwise) {
    if (amount <= 0) return;
    constexpr float kQuarter = glm::half_pi<float>();
    const float start = (static_cast<int>(origin) - 1) * kQuarter;  // Bottom -90, Right 0, Top 90, Left 180
    const float sweep = glm::two_pi<float>() * std::min(amount, 1.f) * (clockwise ? -1.f : 1.f);
    // Boundary points: the start, every square corner strictly inside the sweep, the end.
    std::vector<float> angles{start};
    const float step = clockwise ? -kQuarter : kQuarter;
    const float firstCorner = clockwise ? std::floor((start - kQuarter / 2) / kQuarter) * kQuarter + kQuarter / 2
                                        : std::ceil((start - kQuarter / 2) / kQuarter) * kQuarter + kQuarter / 2;
    for (float a = firstCorner; clockwise ? a > start + sweep : a < start + sweep; a += step)
        if (a != start) angles.push_back(a);
    angles.push_back(start + sweep);
    const Vertex center = map.at({0.5f, 0.5f});
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const Vertex a = map.at(squareEdge(angles[i]));
        const Vertex b = map.at(squareEdge(angles[i + 1]));
        if (clockwise)
            mesh.addTriangle(center, a, b);
        else
            mesh.addTriangle(center, b, a);
    }
}

void linearFill(Mesh& mesh, const Mapper& map, float amount, bool vertical, bool fromFar) {
    if (amount <= 0) return;
    amount = std::min(amount, 1.f);
    glm::vec2 min{0, 0}, max{1, 1};
    const int axis = vertical ? 1 : 0;
    if (fromFar)
        min[axis] = 1 - amount;
    else
        max[axis] = amount;
    map.quad(mesh, min, max, min, max);
}

void sliced(Mesh& mesh, const Mapper& map, const Sprite& sprite, bool fillCenter) {
    const Rect r = map.rect;
    glm::vec4 b = sprite.border;  // left, bottom, right, top
    // Borders shrink together when the rectangle is smaller than they are.
    const float sx = b.x + b.z > r.width && b.x + b.z > 0 ? r.width / (b.x + b.z) : 1.f;
    const float sy = b.y + b.w > r.height && b.y + b.w > 0 ? r.height / (b.y + b.w) : 1.f;
    const float w = std::max(r.width, 1e-6f), h = std::max(r.height, 1e-6f);
    const std::array<float, 4> xs{0, b.x * sx / w, 1 - b.z * sx / w, 1};
    const std::array<float, 4> ys{0, b.y * sy / h, 1 - b.w * sy / h, 1};
    const float sw = std::max(sprite.rect.width, 1e-6f), sh = std::max(sprite.rect.height, 1e-6f);
    const std::array<float, 4> us{0, b.x / sw, 1 - b.z / sw, 1};
    const std::array<float, 4> vs{0, b.y / sh, 1 - b.w / sh, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            map.quad(mesh, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
        }
}

void tiled(Mesh& mesh, const Mapper& map, const Sprite& sprite) {
    const Rect r = map.rect;
    const float tw = sprite.rect.width, th = sprite.rect.height;
    if (tw <= 0 || th <= 0 || r.width <= 0 || r.height <= 0) return;
    const int cols = static_cast<int>(std::ceil(r.width / tw)), rows = static_cast<int>(std::ceil(r.height / th));
    if (static_cast<long>(cols) * rows > kMaxTiles) {
        map.quad(mesh, {0, 0}, {1, 1}, {0, 0}, {1, 1});
        return;
    }
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            const float x0 = i * tw, y0 = j * th;
            const float x1 = std::min(x0 + tw, r.width), y1 = std::min(y0 + th, r.height);
            map.quad(mesh, {x0 / r.width, y0 / r.height}, {x1 / r.width, y1 / r.height}, {0, 0},
                     {(x1 - x0) / tw, (y1 - y0) / th});
        }
}

// A plain shape: the rectangle with rounded corners and a vertical shade, as a fan from its centre with a ring
// that fades to clear over one unit around it.
void plainShape(Mesh& mesh, Rect r, Color color, float radius, float shade) {
    radius = std::clamp(radius, 0.f, std::min(r.width, r.height) / 2);
    const int steps = radius <= 0 ? 0 : std::clamp(static_cast<int>(radius / 3), 3, 12);
    const float kFeather = steps ? 1.f : 0.f;  // square corners need no soft edge
    auto tint = [&](float y, float alpha) {
        const float t = r.height > 0 ? std::clamp((y - r.y) / r.height, 0.f, 1.f) : 0.5f;
        const float k = 1 + shade * (2 * t - 1);
        return Color{color.r * k, color.g * k, color.b * k, color.a * alpha};
    };
    auto vertex = [&](glm::vec2 p, float alpha) {
        const glm::vec2 f{r.width > 0 ? (p.x - r.x) / r.width : 0, r.height > 0 ? (p.y - r.y) / r.height : 0};
        // Every corner samples the middle of the one white texel: the software rasteriser draws nothing for a
        // textured triangle whose coordinates reach the texture's far edge.
        return Vertex{p, tint(p.y, alpha), {0.5f, 0.5f}, f};
    };
    // Corner centres and their outward directions, counter-clockwise from the lower right.
    const float inset = radius > 0 ? radius : 0;
    const std::array<glm::vec2, 4> centres{
        glm::vec2{r.x + r.width - inset, r.y + inset}, glm::vec2{r.x + r.width - inset, r.y + r.height - inset},
        glm::vec2{r.x + inset, r.y + r.height - inset}, glm::vec2{r.x + inset, r.y + inset}};
    std::vector<glm::vec2> dirs;  // one unit vector per outline point, and its corner
    std::vector<int> corners;
    for (int c = 0; c < 4; ++c) {
        const float start = (c - 1) * glm::half_pi<float>();
        for (int i = 0; i <= steps; ++i) {
            const float a = start + glm::half_pi<float>() * (steps ? static_cast<float>(i) / steps : 0.5f);
            dirs.push_back(steps ? glm::vec2{std::cos(a), std::sin(a)}
                                 : glm::vec2{std::cos(a), std::sin(a)} * std::sqrt(2.f));
            corners.push_back(c);
        }
    }
    const auto n = static_cast<std::uint32_t>(dirs.size());
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back(vertex({r.x + r.width / 2, r.y + r.height / 2}, 1));
    for (std::uint32_t i = 0; i < n; ++i) {
        const glm::vec2 edge = centres[static_cast<std::size_t>(corners[i])] + dirs[i] * inset;
        const glm::vec2 out = steps ? dirs[i] : glm::sign(dirs[i]);
        mesh.vertices.push_back(vertex(edge - out * (kFeather / 2), 1));
        mesh.vertices.push_back(vertex(edge + out * (kFeather / 2), 0));
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint32_t j = (i + 1) % n;
        const std::uint32_t in0 = base + 1 + 2 * i, out0 = in0 + 1, in1 = base + 1 + 2 * j, out1 = in1 + 1;
        mesh.indices.insert(mesh.indices.end(), {base, in1, in0, in0, out1, out0, out1, in0, in1});
    }
}

Rect fitted(Rect r, glm::vec2 spriteSize, glm::vec2 pivot) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float spriteAspect = spriteSize.x / spriteSize.y;
    if (r.width / r.height > spriteAspect) {
        const float w = r.height * spriteAspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        const float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

}  // namespace

void Image::setSprite(Shared<Sprite> sprite) {
    sprite_ = std::move(sprite);
    setVerticesDirty();
}

void Image::setType(ImageType type) {
    type_ = type;
    setVerticesDirty();
}

void Image::setFillMethod(FillMethod method) {
    fillMethod_ = method;
    setVerticesDirty();
}

void Image::setFillAmount(float amount) {
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    setVerticesDirty();
}

void Image::setFillOrigin(FillOrigin origin) {
    fillOrigin_ = origin;
    setVerticesDirty();
}

void Image::setFillClockwise(bool clockwise) {
    fillClockwise_ = clockwise;
    setVerticesDirty();
}

void Image::setPreserveAspect(bool on) {
    preserveAspect_ = on;
    setVerticesDirty();
}

void Image::setFillCenter(bool on) {
    fillCenter_ = on;
    setVerticesDirty();
}

void Image::setPicturePlace(bool on) {
    picturePlace_ = on;
    setVerticesDirty();
}

void Image::setCornerRadius(float radius) {
    radius = std::max(radius, 0.f);
    if (radius == cornerRadius_) return;
    cornerRadius_ = radius;
    setVerticesDirty();
}

void Image::setShade(float shade) {
    shade = std::clamp(shade, -1.f, 1.f);
    if (shade == shade_) return;
    shade_ = shade;
    setVerticesDirty();
}

void Image::setNativeSize() {
    if (!sprite_ || !node()) return;
    node()->setSizeWithCurrentAnchors(0, sprite_->rect.width);
    node()->setSizeWithCurrentAnchors(1, sprite_->rect.height);
}

void Image::setGrey(bool grey) {
    if (!grey) {
        setMaterial(std::string(material::kDefault));
        return;
    }
    const bool masked = node() && node()->getComponentInParent<Mask>();
    setMaterial(std::string(masked ? material::kGreyMasked : material::kGrey));
}

const Texture* Image::mainTexture() const {
    return sprite_ && sprite_->texture ? sprite_->texture.get() : Texture::white().get();
}

bool Image::populatedWithin(Rect& out) const {
    // Every kind of image stays inside its rectangle, a plain shape's soft edge aside; a kind made from an image
    // may draw otherwise.
    if (typeid(*this) != typeid(Image)) return false;
    constexpr float kSoftEdge = 2;
    const Rect r = node()->rect();
    out = {r.x - kSoftEdge, r.y - kSoftEdge, r.width + 2 * kSoftEdge, r.height + 2 * kSoftEdge};
    return true;
}

void Image::populateMesh(Mesh& mesh) {
    const Sprite* sprite = sprite_ && sprite_->texture ? sprite_.get() : nullptr;
    if (!sprite && picturePlace_) return;
    Rect r = node()->rect();
    if (preserveAspect_ && sprite && (type_ == ImageType::Simple || type_ == ImageType::Filled))
        r = fitted(r, sprite->size(), node()->pivot());
    const Mapper map{r, sprite, color()};
    if (!sprite && (cornerRadius_ > 0 || shade_ != 0) && type_ != ImageType::Filled)
        return plainShape(mesh, r, color(), cornerRadius_, shade_);
    switch (type_) {
        case ImageType::Sliced:
            if (sprite && sprite->hasBorder()) return sliced(mesh, map, *sprite, fillCenter_);
            break;
        case ImageType::Tiled:
            if (sprite) return tiled(mesh, map, *sprite);
            break;
        case ImageType::Filled:
            if (fillMethod_ == FillMethod::Radial360)
                return radialFill(mesh, map, fillAmount_, fillOrigin_, fillClockwise_);
            return linearFill(
                mesh, map, fillAmount_, fillMethod_ == FillMethod::Vertical,
                fillOrigin_ == (fillMethod_ == FillMethod::Vertical ? FillOrigin::Top : FillOrigin::Right));
        case ImageType::Simple:
            break;
    }
    // A kind made from an image adds to the mesh it is given.
    if (typeid(*this) != typeid(Image)) return map.quad(mesh, {0, 0}, {1, 1}, {0, 0}, {1, 1});
    const KeptQuads::Corners corners{map.at({0, 1}), map.at({1, 1}), map.at({1, 0}), map.at({0, 0})};
    drawShared(KeptQuads::instance().quad(corners, r, sprite, color()));
}

}  // namespace engine
