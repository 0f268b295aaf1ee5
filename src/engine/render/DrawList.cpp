#include "engine/render/DrawList.h"

#include <glm/common.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <compare>
#include <iterator>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Versions.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/Mask.h"
#include "engine/render/Material.h"
#include "engine/render/SceneWalk.h"
#include "engine/render/VertexPlacing.h"
#include "engine/text/FontStore.h"
#include "engine/text/Text.h"

namespace engine {

namespace {

Vertex lerp(const Vertex& a, const Vertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {
        a.position + (b.position - a.position) * t,
        {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
        a.uv + (b.uv - a.uv) * t,
        a.uv1 + (b.uv1 - a.uv1) * t};
}

// Keeps the part of a convex polygon on the left of every edge of a counter-clockwise outline.
void clip(std::vector<Vertex>& poly, const std::vector<glm::vec2>& outline, std::vector<Vertex>& scratch) {
    for (std::size_t e = 0; e < outline.size() && !poly.empty(); ++e) {
        const glm::vec2 a = outline[e], b = outline[(e + 1) % outline.size()];
        const glm::vec2 edge = b - a;
        auto side = [&](const Vertex& v) {
            const glm::vec2 d = v.position - a;
            return edge.x * d.y - edge.y * d.x;
        };
        scratch.clear();
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const Vertex& p = poly[i];
            const Vertex& q = poly[(i + 1) % poly.size()];
            const float sp = side(p), sq = side(q);
            if (sp >= 0) scratch.push_back(p);
            if ((sp >= 0) != (sq >= 0)) scratch.push_back(lerp(p, q, sp / (sp - sq)));
        }
        poly.swap(scratch);
    }
}

// Whether a point lies inside a counter-clockwise outline or on its edge: what clipping to it keeps.
bool insideOutline(glm::vec2 p, const std::vector<glm::vec2>& outline) {
    for (std::size_t e = 0; e < outline.size(); ++e) {
        const glm::vec2 a = outline[e], edge = outline[(e + 1) % outline.size()] - a, d = p - a;
        if (edge.x * d.y - edge.y * d.x < 0) return false;
    }
    return true;
}

// Whether a polygon lies wholly past one side of the box from lo to hi (touching it is not past).
bool outside(const glm::vec2 (&corners)[3], glm::vec2 lo, glm::vec2 hi) {
    bool left = true, right = true, below = true, above = true;
    for (const glm::vec2& p : corners) {
        left = left && p.x < lo.x;
        right = right && p.x > hi.x;
        below = below && p.y < lo.y;
        above = above && p.y > hi.y;
    }
    return left || right || below || above;
}

// Cuts a convex polygon along the line through a and b into the parts on either side.
void split(const std::vector<Vertex>& poly, glm::vec2 a, glm::vec2 b, std::vector<Vertex>& left,
           std::vector<Vertex>& right) {
    left.clear();
    right.clear();
    const glm::vec2 edge = b - a;
    auto side = [&](const Vertex& v) {
        const glm::vec2 d = v.position - a;
        return edge.x * d.y - edge.y * d.x;
    };
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vertex& p = poly[i];
        const Vertex& q = poly[(i + 1) % poly.size()];
        const float sp = side(p), sq = side(q);
        if (sp >= 0) left.push_back(p);
        if (sp <= 0) right.push_back(p);  // a corner on the line belongs to both parts
        if ((sp > 0 && sq < 0) || (sp < 0 && sq > 0)) {
            const Vertex cut = lerp(p, q, sp / (sp - sq));
            left.push_back(cut);
            right.push_back(cut);
        }
    }
    if (left.size() < 3) left.clear();
    if (right.size() < 3) right.clear();
}

constexpr float kEverywhere = std::numeric_limits<float>::infinity();

// Narrows the box from lo to hi to the bounds of an outline; an empty outline cuts nothing.
void narrowTo(const std::vector<glm::vec2>& outline, glm::vec2& lo, glm::vec2& hi) {
    if (outline.empty()) return;
    glm::vec2 least = outline.front(), most = outline.front();
    for (const glm::vec2& p : outline) {
        least = glm::min(least, p);
        most = glm::max(most, p);
    }
    lo = glm::max(lo, least);
    hi = glm::min(hi, most);
}

// An affine matrix applied to a point: the product with (p, 1) without the products by the 1 and the bottom row,
// each sum in the order the full product adds it, so the result is the same to the bit.
glm::vec2 placed(const glm::mat3& m, glm::vec2 p) {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0], m[0][1] * p.x + m[1][1] * p.y + m[2][1]};
}

template <bool Grey, bool OnGrid = false, bool Faded = true>
using Shading = placing::Shading<Grey, OnGrid, Faded>;

// Walks an array giving each element changed by `F`: a list's insert() of a range of these sizes the list once
// and writes each element once, in its place (see append()).
template <class T, class F>
class Changed {
  public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = T;

    Changed() = default;
    Changed(const T* at, const F& change) : at_(at), change_(&change) {}
    T operator*() const { return (*change_)(*at_); }
    T operator[](difference_type n) const { return (*change_)(at_[n]); }
    Changed& operator++() {
        ++at_;
        return *this;
    }
    Changed operator++(int) {
        Changed was = *this;
        ++at_;
        return was;
    }
    Changed& operator--() {
        --at_;
        return *this;
    }
    Changed operator--(int) {
        Changed was = *this;
        --at_;
        return was;
    }
    Changed& operator+=(difference_type n) {
        at_ += n;
        return *this;
    }
    Changed& operator-=(difference_type n) {
        at_ -= n;
        return *this;
    }
    friend Changed operator+(Changed c, difference_type n) { return c += n; }
    friend Changed operator+(difference_type n, Changed c) { return c += n; }
    friend Changed operator-(Changed c, difference_type n) { return c -= n; }
    friend difference_type operator-(const Changed& a, const Changed& b) { return a.at_ - b.at_; }
    bool operator==(const Changed& o) const { return at_ == o.at_; }
    auto operator<=>(const Changed& o) const { return at_ <=> o.at_; }

  private:
    const T* at_ = nullptr;
    const F* change_ = nullptr;
};

// An index moved by the list's vertices before its mesh's.
struct Shift {
    std::uint32_t by;
    std::uint32_t operator()(std::uint32_t i) const { return i + by; }
};

// `from` added at the end of `to`, each element changed by `change` and written once, in its place.
template <class T, class F>
void append(std::vector<T>& to, const std::vector<T>& from, const F& change) {
    to.insert(to.end(), Changed<T, F>(from.data(), change), Changed<T, F>(from.data() + from.size(), change));
}

}  // namespace

// For the time of one pass: names the glyphs of the texts from the walk's item at (bucket, item) on.
class Foresight {
  public:
    // `hidden` tells the items that the pass leaves out.
    Foresight(const WalkResult& walk, const std::size_t& bucket, const std::size_t& item,
              std::function<bool(const WalkItem&)> hidden)
        : walk_(walk), bucket_(bucket), item_(item), hidden_(std::move(hidden)) {
        FontStore::instance().foreseeWith([this](std::vector<GlyphKey>& wanted) { name(wanted); });
    }
    ~Foresight() { FontStore::instance().foreseeWith(nullptr); }
    Foresight(const Foresight&) = delete;
    Foresight& operator=(const Foresight&) = delete;

  private:
    void name(std::vector<GlyphKey>& wanted) const {
        for (std::size_t b = bucket_; b < walk_.buckets.size(); ++b) {
            const auto& items = walk_.buckets[b].items;
            for (std::size_t i = b == bucket_ ? item_ : 0; i < items.size(); ++i)
                if (items[i].alpha > 0 && !hidden_(items[i]))
                    if (Text* text = componentAs<Text>(items[i].graphic)) text->upcomingGlyphs(wanted);
        }
    }

    const WalkResult& walk_;
    const std::size_t& bucket_;
    const std::size_t& item_;
    std::function<bool(const WalkItem&)> hidden_;
};

class DrawListBuilder {
  public:
    void run(DrawList& list) {
        list_ = &list;
        list_->passes_.clear();
        same_ = true;
        readAt_ = versions::readScene();
        shared_ = {versions::ancestry(), versions::canvasScale(), versions::sharedDrawing()};
        cellFrame_ = static_cast<long long>(Clock::instance().realtimeSinceStartup() * material::kCellFramesPerSecond);
        std::size_t index = 0;
        const auto cameras = Camera::allByDepth();
        for (Camera* camera : cameras)
            if (camera->targetTexture()) pass(*camera, index++);
        for (Camera* camera : cameras)
            if (!camera->targetTexture()) pass(*camera, index++);
        // The last build drew more passes than this one.
        if (same_ && index < previous_.size()) truncate(previous_[index].start);
        current_.resize(index);
        previous_.swap(current_);
        list_ = nullptr;
    }

  private:
    // Where one graphic's (or pass's) output starts in the list.
    struct Marks {
        std::uint32_t vertices = 0, indices = 0, batches = 0, drawn = 0;
    };

    // Everything the output of one walk item depends on, so that the next build can tell whether it would
    // draw the same. The graphic is named by id: a new graphic may take a destroyed one's address.
    struct Drawn {
        ObjectId graphic = 0;
        std::uint64_t rebuilds = 0;
        glm::mat3 toWorld{1.0f};
        float alpha = 0;
        int masks = -1;
        bool grey = false;
        const Texture* texture = nullptr;
        const Texture* cells = nullptr;
        long long cellFrame = 0;
        // Left out wholly outside its masks, by bounds that hold its mesh, without building the mesh.
        bool outside = false;
        Rect bounds;
        Marks at;

        bool sameDrawing(const Drawn& o) const {
            if (outside || o.outside)
                return outside == o.outside && graphic == o.graphic && toWorld == o.toWorld && alpha == o.alpha &&
                       masks == o.masks && bounds.x == o.bounds.x && bounds.y == o.bounds.y &&
                       bounds.width == o.bounds.width && bounds.height == o.bounds.height;
            return graphic == o.graphic && rebuilds == o.rebuilds && toWorld == o.toWorld && alpha == o.alpha &&
                   masks == o.masks && grey == o.grey && texture == o.texture && cells == o.cells &&
                   cellFrame == o.cellFrame;
        }
    };

    // What the drawing reads from outside the nodes: the versions that graphics' meshes depend on.
    using Shared = std::array<std::uint64_t, 3>;

    // A pass as drawn: its camera's placing, the masks of its walk, and its items in draw order.
    struct Pass {
        ObjectId camera = 0;
        ObjectId root = 0;
        std::uint32_t layers = 0;
        const Texture* target = nullptr;
        Rect pixelRect;
        std::optional<Color> clear;
        glm::mat3 toScreen{1.0f};
        std::vector<std::uint32_t> masks;  // every mask's id, shape, softness, placing and rectangle, by mask set
        std::vector<Drawn> items;
        Marks start, end;
        std::uint64_t readAt = 0;  // the drawing epoch the scene was read in
        Shared shared{};
        bool animated = false;  // draws pictures that change with time

        bool sameSetUp(const Pass& o) const {
            return camera == o.camera && root == o.root && layers == o.layers && target == o.target &&
                   pixelRect.x == o.pixelRect.x && pixelRect.y == o.pixelRect.y &&
                   pixelRect.width == o.pixelRect.width && pixelRect.height == o.pixelRect.height && clear == o.clear &&
                   toScreen == o.toScreen;
        }
    };

    Marks marks() const {
        return {static_cast<std::uint32_t>(list_->vertices_.size()), static_cast<std::uint32_t>(list_->indices_.size()),
                static_cast<std::uint32_t>(list_->batches_.size()), static_cast<std::uint32_t>(list_->drawn_.size())};
    }

    // Drops the last build's output from m on; what follows is drawn afresh.
    void truncate(const Marks& m) {
        list_->vertices_.resize(m.vertices);
        list_->indices_.resize(m.indices);
        list_->batches_.resize(m.batches);
        list_->drawn_.resize(m.drawn);
        list_->drawnFirst_.resize(m.drawn);
        same_ = false;
    }

    void pass(Camera& camera, std::size_t index) {
        if (current_.size() <= index) current_.resize(index + 1);
        Pass& now = current_[index];
        now.camera = camera.id();
        now.target = camera.targetTexture().get();
        now.pixelRect = camera.pixelRect();
        now.clear =
            camera.clearMode() == ClearMode::Color ? std::optional<Color>(camera.backgroundColor()) : std::nullopt;
        Node* root = camera.drawnRoot();
        now.root = root ? root->id() : 0;
        now.layers = camera.cullingMask();
        now.readAt = readAt_;
        now.shared = shared_;
        now.animated = false;
        const Pass* before = index < previous_.size() ? &previous_[index] : nullptr;
        // Nothing under the root changed since the last build read it, nor anything its graphics draw from:
        // the pass is the last build's, without walking the tree.
        if (same_ && before && !before->animated && before->shared == shared_ &&
            (!root || root->root()->changedAt() <= before->readAt)) {
            now.toScreen = screenMatrix(camera, now.pixelRect);
            if (before->sameSetUp(now)) {
                std::swap(now.items, previous_[index].items);
                std::swap(now.masks, previous_[index].masks);
                now.start = before->start;
                now.end = before->end;
                output(camera, now);
                return;
            }
        }

        walkCamera(camera, walk_);
        boxMasks();
        toScreen_ = screenMatrix(camera, now.pixelRect);
        now.toScreen = toScreen_;
        describeMasks(now.masks);
        now.items.clear();

        if (same_ && !(before && before->sameSetUp(now) && before->masks == now.masks))
            truncate(before ? before->start : marks());
        now.start = same_ ? before->start : marks();
        firstBatch_ = now.start.batches;

        // The first text to meet a glyph never drawn has the new glyphs of every text still to draw in this pass
        // drawn with its own.
        std::size_t bucketAt = 0, itemAt = 0;
        const Foresight foresight(walk_, bucketAt, itemAt, [this](const WalkItem& item) {
            Rect bounds;
            return outsideMasks(item, bounds);
        });
        for (; bucketAt < walk_.buckets.size(); ++bucketAt)
            for (itemAt = 0; itemAt < walk_.buckets[bucketAt].items.size(); ++itemAt) {
                const WalkItem& item = walk_.buckets[bucketAt].items[itemAt];
                const Mesh* mesh = nullptr;
                Drawn d = describe(item, mesh);
                const std::size_t k = now.items.size();
                if (same_) {
                    if (k < before->items.size() && before->items[k].sameDrawing(d)) {
                        d.at = before->items[k].at;
                        now.items.push_back(d);
                        continue;
                    }
                    truncate(k < before->items.size() ? before->items[k].at : before->end);
                    repairOpenBatch();
                }
                d.at = marks();
                now.items.push_back(d);
                draw(item, mesh);
            }
        for (const Drawn& d : now.items) now.animated = now.animated || d.cells;
        // The last build drew more items in this pass.
        if (same_ && now.items.size() < before->items.size()) {
            truncate(before->items[now.items.size()].at);
            repairOpenBatch();
        }
        now.end = same_ ? before->end : marks();
        output(camera, now);
    }

    void output(Camera& camera, const Pass& now) {
        DrawPass out;
        out.camera = &camera;
        out.target = now.target;
        out.pixelRect = now.pixelRect;
        out.clear = now.clear;
        out.firstBatch = now.start.batches;
        out.batchCount = now.end.batches - now.start.batches;
        list_->passes_.push_back(out);
    }

    // After a cut inside a pass, its last batch stays open and counts only the indices that are left.
    void repairOpenBatch() {
        auto& batches = list_->batches_;
        if (batches.size() <= firstBatch_) return;
        batches.back().indexCount = static_cast<std::uint32_t>(list_->indices_.size()) - batches.back().firstIndex;
    }

    void describeMasks(std::vector<std::uint32_t>& out) const {
        out.clear();
        auto put = [&out](float f) { out.push_back(std::bit_cast<std::uint32_t>(f)); };
        for (const auto& set : walk_.maskSets) {
            out.push_back(static_cast<std::uint32_t>(set.size()));
            for (const Mask* m : set) {
                const auto id = static_cast<std::uint64_t>(m->id());
                out.insert(out.end(), {static_cast<std::uint32_t>(id), static_cast<std::uint32_t>(id >> 32),
                                       static_cast<std::uint32_t>(m->shape())});
                put(m->softness());
                const Rect r = m->node()->rect();
                for (float f : {r.x, r.y, r.width, r.height}) put(f);
                const glm::mat3& world = m->node()->localToWorld();
                for (int c = 0; c < 3; ++c)
                    for (int k = 0; k < 3; ++k) put(world[c][k]);
            }
        }
    }

    // With the graphic's mesh brought up to date in `mesh`, or left null when it draws nothing.
    Drawn describe(const WalkItem& item, const Mesh*& mesh) const {
        Graphic& g = *item.graphic;
        Drawn d;
        d.graphic = g.id();
        d.alpha = item.alpha;
        if (item.alpha <= 0) return d;  // draws nothing, whatever its mesh
        d.masks = item.masks;
        if (outsideMasks(item, d.bounds)) {
            // Its mesh waits until it is shown: a scrolled map or list holds many rows out of sight.
            d.outside = true;
            d.toWorld = g.node()->localToWorld();
            return d;
        }
        mesh = &g.mesh();
        d.rebuilds = g.rebuildCount();
        d.toWorld = g.node()->localToWorld();
        d.masks = item.masks;
        d.grey = g.greyMaterial();
        d.texture = g.mainTexture();
        if (g.cellsMaterial()) {
            d.cells = g.cellTexture();
            if (d.cells) d.cellFrame = cellFrame_;
        }
        return d;
    }

    // Each mask set's box in the world, past which its masks clip everything (an outline's bounds, those of a set
    // the part they share).
    void boxMasks() {
        maskBoxes_.clear();
        for (const auto& set : walk_.maskSets) {
            glm::vec2 lo{-kEverywhere, -kEverywhere}, hi{kEverywhere, kEverywhere};
            for (const Mask* m : set) narrowTo(m->worldOutline(), lo, hi);
            maskBoxes_.push_back({lo, hi});
        }
    }

    // Whether the item's masks clip all of its mesh away, told from bounds that hold the mesh (kept in `bounds`)
    // without building it; a pixel's move to align it is allowed for.
    bool outsideMasks(const WalkItem& item, Rect& bounds) const {
        if (item.masks < 0 || !item.graphic->meshBounds(bounds)) return false;
        const auto& [lo, hi] = maskBoxes_[static_cast<std::size_t>(item.masks)];
        const glm::mat3& m = item.graphic->node()->localToWorld();
        const glm::vec2 corners[4] = {placed(m, {bounds.x, bounds.y}), placed(m, {bounds.xMax(), bounds.y}),
                                      placed(m, {bounds.xMax(), bounds.yMax()}), placed(m, {bounds.x, bounds.yMax()})};
        glm::vec2 least = corners[0], most = corners[0];
        for (const glm::vec2& p : corners) {
            least = glm::min(least, p);
            most = glm::max(most, p);
        }
        // A pixel of the screen in world units, either way.
        const glm::vec2 pixel{1 / std::max(std::abs(toScreen_[0][0]), 1e-6f),
                              1 / std::max(std::abs(toScreen_[1][1]), 1e-6f)};
        least -= pixel;
        most += pixel;
        return most.x < lo.x || least.x > hi.x || most.y < lo.y || least.y > hi.y;
    }

    // World to screen pixels for this camera, as one affine matrix.
    static glm::mat3 screenMatrix(const Camera& camera, Rect px) {
        const glm::vec2 view = camera.viewSize();
        const glm::vec2 center = camera.node()->worldPosition();
        const glm::vec2 s{px.width / view.x, px.height / view.y};
        const glm::vec2 t = glm::vec2{px.x, px.y} + glm::vec2{px.width, px.height} * 0.5f - center * s;
        return glm::mat3{{s.x, 0, 0}, {0, s.y, 0}, {t.x, t.y, 1}};
    }

    // `built` is the graphic's mesh as describe() has just brought it up to date.
    void draw(const WalkItem& item, const Mesh* built) {
        if (item.alpha <= 0 || !built) return;  // a faded-out group draws nothing but still takes hits
        Graphic& g = *item.graphic;
        const Mesh& mesh = *built;
        if (mesh.empty()) return;
        list_->drawn_.push_back(&g);
        list_->drawnFirst_.push_back(static_cast<std::uint32_t>(list_->indices_.size()));
        const Texture* cells = g.cellsMaterial() ? g.cellTexture() : nullptr;
        if (!cells) {
            drawMesh(item, mesh, g.mainTexture());
            return;
        }
        splitCells(mesh, plain_, celled_);
        drawMesh(item, plain_, g.mainTexture());
        drawMesh(item, celled_, cells);
    }

    // The triangles whose corners all name a cell, with their coordinates turned into the cell texture's
    // (v from the top) at this build's frame, apart from the others.
    void splitCells(const Mesh& mesh, Mesh& plain, Mesh& celled) const {
        plain.clear();
        celled.clear();
        const long long frame = cellFrame_;
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const Vertex* corner[3];
            bool isCell = true;
            float low = 1, high = 0;
            for (std::size_t k = 0; k < 3; ++k) {
                corner[k] = &mesh.vertices[mesh.indices[t + k]];
                isCell = isCell && corner[k]->uv1 != glm::vec2{0, 0};
                low = std::min(low, corner[k]->uv1.x);
                high = std::max(high, corner[k]->uv1.x);
            }
            Mesh& into = isCell ? celled : plain;
            const auto base = static_cast<std::uint32_t>(into.vertices.size());
            for (const Vertex* v : corner) {
                Vertex out = *v;
                if (isCell) {
                    const int frames = std::max(1, static_cast<int>(v->uv.x));
                    out.uv = {v->uv1.x + static_cast<float>(frame % frames) * (high - low), 1 - v->uv1.y};
                }
                into.vertices.push_back(out);
            }
            into.indices.insert(into.indices.end(), {base, base + 1, base + 2});
        }
    }

    void drawMesh(const WalkItem& item, const Mesh& mesh, const Texture* texture) {
        if (mesh.empty()) return;
        Graphic& g = *item.graphic;
        const bool grey = g.greyMaterial();
        const bool aligned = g.alignsToPixels();
        const glm::mat3 toWorld = aligned ? pixelAligned(g.node()->localToWorld()) : g.node()->localToWorld();
        const glm::mat3 toScreen = toScreen_ * toWorld;
        openBatch(texture, grey);
        if (item.masks < 0 || withinHardMasks(mesh, toWorld, walk_.maskSets[static_cast<std::size_t>(item.masks)])) {
            auto& vertices = list_->vertices_;
            auto& indices = list_->indices_;
            const auto base = static_cast<std::uint32_t>(vertices.size());
            // Each written once, as it is added: growing the lists first would fill the room with values only to
            // write over them, and copying first would go over them twice.
            if (aligned)
                shade<true>(vertices, mesh.vertices, toScreen, item.alpha, grey);
            else
                shade<false>(vertices, mesh.vertices, toScreen, item.alpha, grey);
            append(indices, mesh.indices, Shift{base});
        } else {
            const auto& masks = walk_.maskSets[static_cast<std::size_t>(item.masks)];
            if (grey)
                aligned ? drawClipped<true, true>(mesh, toWorld, toScreen, masks, item.alpha)
                        : drawClipped<true, false>(mesh, toWorld, toScreen, masks, item.alpha);
            else
                aligned ? drawClipped<false, true>(mesh, toWorld, toScreen, masks, item.alpha)
                        : drawClipped<false, false>(mesh, toWorld, toScreen, masks, item.alpha);
        }
        list_->batches_.back().indexCount =
            static_cast<std::uint32_t>(list_->indices_.size()) - list_->batches_.back().firstIndex;
    }

    template <bool OnGrid>
    static void shade(std::vector<Vertex>& to, const std::vector<Vertex>& from, const glm::mat3& toScreen, float alpha,
                      bool grey) {
        // Most graphics are drawn at full alpha, which leaves their colours as they are.
        if (grey)
            append(to, from, Shading<true, OnGrid>(toScreen, alpha));
        else if (alpha != 1)
            append(to, from, Shading<false, OnGrid>(toScreen, alpha));
        else
            append(to, from, Shading<false, OnGrid, false>(toScreen, alpha));
    }

    // toWorld moved in world space so that the local origin lands on a whole pixel of this pass. A glyph drawn a
    // fraction of a pixel off its texels samples the seam between two rows of the atlas, and shows as bands.
    glm::mat3 pixelAligned(glm::mat3 toWorld) const {
        const glm::vec2 at = glm::vec2(toScreen_ * toWorld[2]);
        const glm::vec2 perPixel{toScreen_[0][0], toScreen_[1][1]};
        if (perPixel.x == 0 || perPixel.y == 0) return toWorld;
        const glm::vec2 move = (glm::round(at) - at) / perPixel;
        toWorld[2] += glm::vec3(move, 0);
        return toWorld;
    }

    // A mesh that no mask cuts keeps its shared corners: the software rasteriser draws a quad of two loose
    // triangles with gaps, which eats the strokes of small glyphs.
    static bool withinHardMasks(const Mesh& mesh, const glm::mat3& toWorld, const std::vector<Mask*>& masks) {
        for (Mask* m : masks) {
            if (m->softness() > 0) return false;
            const std::vector<glm::vec2> outline = m->worldOutline();
            for (const Vertex& v : mesh.vertices)
                if (!insideOutline(glm::vec2(toWorld * glm::vec3(v.position, 1)), outline)) return false;
        }
        return true;
    }

    // A triangle that no outline cuts is drawn as the unclipped path draws it, its corners shared with the other
    // triangles of its mesh that no outline cuts: a text that a scroll view cuts at one end keeps whole quads for
    // the glyphs it shows whole, and the software rasteriser does not eat their strokes along the seams.
    template <bool Grey, bool OnGrid>
    void drawClipped(const Mesh& mesh, const glm::mat3& toWorld, const glm::mat3& toScreen,
                     const std::vector<Mask*>& masks, float alpha) {
        constexpr bool grey = Grey;
        const Shading<Grey, OnGrid> whole(toScreen, alpha);
        constexpr std::uint32_t kNotYet = std::numeric_limits<std::uint32_t>::max();
        placedAt_.assign(mesh.vertices.size(), kNotYet);
        outlines_.clear();
        for (Mask* m : masks) outlines_.push_back(m->worldOutline());
        softMasks(masks);
        // Where every outline may hold something: a triangle wholly past one side of it is dropped before any
        // clipping, so that a long text in a scroll view costs little more than the lines it shows.
        glm::vec2 lo{-kEverywhere, -kEverywhere}, hi{kEverywhere, kEverywhere};
        for (const auto& outline : outlines_) narrowTo(outline, lo, hi);
        const float m00 = toWorld[0][0], m01 = toWorld[0][1], m10 = toWorld[1][0], m11 = toWorld[1][1],
                    m20 = toWorld[2][0], m21 = toWorld[2][1];
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            // Only the corners' places are found first: most triangles of a long text are dropped on them alone.
            glm::vec2 corners[3];
            for (std::size_t k = 0; k < 3; ++k) {
                const glm::vec2 p = mesh.vertices[mesh.indices[t + k]].position;
                corners[k] = {m00 * p.x + m10 * p.y + m20, m01 * p.x + m11 * p.y + m21};
            }
            if (outside(corners, lo, hi)) continue;
            if (soft_.empty() && insideAll(corners)) {
                auto& vertices = list_->vertices_;
                for (std::size_t k = 0; k < 3; ++k) {
                    const std::uint32_t from = mesh.indices[t + k];
                    if (placedAt_[from] == kNotYet) {
                        placedAt_[from] = static_cast<std::uint32_t>(vertices.size());
                        vertices.push_back(whole.plain(mesh.vertices[from]));
                    }
                    list_->indices_.push_back(placedAt_[from]);
                }
                continue;
            }
            poly_.clear();
            for (std::size_t k = 0; k < 3; ++k) {
                poly_.push_back(mesh.vertices[mesh.indices[t + k]]);
                poly_.back().position = corners[k];
            }
            for (auto& outline : outlines_) clip(poly_, outline, scratch_);
            if (poly_.size() < 3) continue;
            if (soft_.empty()) {
                emit(poly_, alpha, grey);
                continue;
            }
            pieces_.assign(1, poly_);
            for (auto& [a, b] : fadeLines_) cutAll(a, b);
            for (auto& piece : pieces_) {
                for (Vertex& v : piece)
                    for (Mask* m : soft_) v.color.a *= m->coverage(v.position);
                emit(piece, alpha, grey);
            }
        }
    }

    // Whether the corners lie inside every outline, where clipping leaves the triangle as it is.
    bool insideAll(const glm::vec2 (&corners)[3]) const {
        for (const auto& outline : outlines_)
            for (const glm::vec2& p : corners)
                if (!insideOutline(p, outline)) return false;
        return true;
    }

    void softMasks(const std::vector<Mask*>& masks) {
        soft_.clear();
        fadeLines_.clear();
        for (Mask* m : masks) {
            if (m->softness() <= 0) continue;
            soft_.push_back(m);
            for (auto& line : m->fadeLines()) fadeLines_.push_back(line);
        }
    }

    void cutAll(glm::vec2 a, glm::vec2 b) {
        cut_.clear();
        for (auto& piece : pieces_) {
            split(piece, a, b, left_, right_);
            if (!left_.empty()) cut_.push_back(left_);
            if (!right_.empty()) cut_.push_back(right_);
        }
        pieces_.swap(cut_);
    }

    void emit(const std::vector<Vertex>& poly, float alpha, bool grey) {
        const auto base = static_cast<std::uint32_t>(list_->vertices_.size());
        if (grey)
            append(list_->vertices_, poly, Shading<true>(toScreen_, alpha));
        else
            append(list_->vertices_, poly, Shading<false>(toScreen_, alpha));
        for (std::uint32_t k = 1; k + 1 < poly.size(); ++k)
            list_->indices_.insert(list_->indices_.end(), {base, base + k, base + k + 1});
    }

    // Batches of the current pass start at firstBatch_; a graphic joins the last one when it draws alike.
    void openBatch(const Texture* texture, bool grey) {
        auto& batches = list_->batches_;
        if (batches.size() > firstBatch_) {
            const DrawBatch& last = batches.back();
            if (last.texture == texture && last.grey == grey) return;
        }
        batches.push_back({texture, grey, static_cast<std::uint32_t>(list_->indices_.size()), 0});
    }

    DrawList* list_ = nullptr;
    std::vector<Pass> previous_, current_;
    bool same_ = true;  // the output so far is the last build's, unchanged
    std::uint64_t readAt_ = 0;
    Shared shared_{};
    long long cellFrame_ = 0;  // the frame of pictures inside texts, for the whole build
    std::size_t firstBatch_ = 0;
    WalkResult walk_;
    glm::mat3 toScreen_{1.0f};
    std::vector<std::pair<glm::vec2, glm::vec2>> maskBoxes_;  // by mask set: lowest and highest corner
    std::vector<std::vector<glm::vec2>> outlines_;
    std::vector<Vertex> poly_;
    std::vector<Vertex> scratch_;
    std::vector<std::uint32_t> placedAt_;  // by vertex of the mesh clipped: where the list holds it, once placed
    std::vector<Mask*> soft_;
    std::vector<std::pair<glm::vec2, glm::vec2>> fadeLines_;
    std::vector<std::vector<Vertex>> pieces_, cut_;
    std::vector<Vertex> left_, right_;
    Mesh plain_, celled_;
};

DrawList::DrawList() = default;
DrawList::~DrawList() = default;
DrawList::DrawList(DrawList&&) noexcept = default;
DrawList& DrawList::operator=(DrawList&&) noexcept = default;

std::pair<std::uint32_t, std::uint32_t> DrawList::drawnIndices(std::size_t k) const {
    const std::uint32_t first = drawnFirst_.at(k);
    const auto end = k + 1 < drawnFirst_.size() ? drawnFirst_[k + 1] : static_cast<std::uint32_t>(indices_.size());
    return {first, end - first};
}

DrawList DrawList::without(const std::function<bool(const Graphic&)>& leaveOut) const {
    DrawList out;
    out.passes_ = passes_;
    out.vertices_ = vertices_;
    // Which indices go; a graphic's indices are one run, and the runs follow the order drawn.
    std::vector<bool> gone(indices_.size(), false);
    std::uint32_t removed = 0;
    for (std::size_t k = 0; k < drawn_.size(); ++k) {
        auto [first, count] = drawnIndices(k);
        if (leaveOut(*drawn_[k])) {
            std::fill_n(gone.begin() + first, count, true);
            removed += count;
            continue;
        }
        out.drawn_.push_back(drawn_[k]);
        out.drawnFirst_.push_back(first);
    }
    // Positions move down by the indices removed before them.
    std::vector<std::uint32_t> before(indices_.size() + 1, 0);
    for (std::size_t i = 0; i < indices_.size(); ++i) before[i + 1] = before[i] + (gone[i] ? 1 : 0);
    for (auto& first : out.drawnFirst_) first -= before[first];
    out.indices_.reserve(indices_.size() - removed);
    for (const DrawBatch& batch : batches_) {
        DrawBatch kept = batch;
        kept.firstIndex = static_cast<std::uint32_t>(out.indices_.size());
        for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i)
            if (!gone[i]) out.indices_.push_back(indices_[i]);
        kept.indexCount = static_cast<std::uint32_t>(out.indices_.size()) - kept.firstIndex;
        out.batches_.push_back(kept);
    }
    return out;
}

void DrawList::build() {
    if (!builder_) builder_ = std::make_unique<DrawListBuilder>();
    builder_->run(*this);
}

}  // namespace engine
