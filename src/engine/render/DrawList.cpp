#include "engine/render/DrawList.h"

#include <glm/mat3x3.hpp>

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/Mask.h"
#include "engine/render/Material.h"
#include "engine/render/SceneWalk.h"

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

}  // namespace

class DrawListBuilder {
  public:
    explicit DrawListBuilder(DrawList& list) : list_(list) {}

    void run() {
        list_.passes_.clear();
        list_.batches_.clear();
        list_.vertices_.clear();
        list_.indices_.clear();
        list_.drawn_.clear();
        const auto cameras = Camera::allByDepth();
        for (Camera* camera : cameras)
            if (camera->targetTexture()) pass(*camera);
        for (Camera* camera : cameras)
            if (!camera->targetTexture()) pass(*camera);
    }

  private:
    void pass(Camera& camera) {
        DrawPass pass;
        pass.camera = &camera;
        pass.target = camera.targetTexture().get();
        pass.pixelRect = camera.pixelRect();
        if (camera.clearMode() == ClearMode::Color) pass.clear = camera.backgroundColor();
        pass.firstBatch = static_cast<std::uint32_t>(list_.batches_.size());
        walkCamera(camera, walk_);
        toScreen_ = screenMatrix(camera, pass.pixelRect);
        for (auto& bucket : walk_.buckets)
            for (auto& item : bucket.items) draw(item);
        pass.batchCount = static_cast<std::uint32_t>(list_.batches_.size()) - pass.firstBatch;
        list_.passes_.push_back(pass);
        batchOpen_ = false;
    }

    // World to screen pixels for this camera, as one affine matrix.
    static glm::mat3 screenMatrix(const Camera& camera, Rect px) {
        const glm::vec2 view = camera.viewSize();
        const glm::vec2 center = camera.node()->worldPosition();
        const glm::vec2 s{px.width / view.x, px.height / view.y};
        const glm::vec2 t = glm::vec2{px.x, px.y} + glm::vec2{px.width, px.height} * 0.5f - center * s;
        return glm::mat3{{s.x, 0, 0}, {0, s.y, 0}, {t.x, t.y, 1}};
    }

    void draw(const WalkItem& item) {
        if (item.alpha <= 0) return;  // a faded-out group draws nothing but still takes hits
        Graphic& g = *item.graphic;
        const Mesh& mesh = g.mesh();
        if (mesh.empty()) return;
        list_.drawn_.push_back(&g);
        const Texture* cells = g.material() == material::kCells ? g.cellTexture() : nullptr;
        if (!cells) {
            drawMesh(item, mesh, g.mainTexture());
            return;
        }
        splitCells(mesh, plain_, celled_);
        drawMesh(item, plain_, g.mainTexture());
        drawMesh(item, celled_, cells);
    }

    // The triangles whose corners all name a cell, with their coordinates turned into the cell texture's
    // (v from the top) at this moment's frame, apart from the others.
    void splitCells(const Mesh& mesh, Mesh& plain, Mesh& celled) const {
        plain.clear();
        celled.clear();
        const auto frame =
            static_cast<long long>(Clock::instance().realtimeSinceStartup() * material::kCellFramesPerSecond);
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
        const bool grey = material::isGrey(g.material());
        const glm::mat3& toWorld = g.node()->localToWorld();
        const glm::mat3 toScreen = toScreen_ * toWorld;
        openBatch(texture, grey);
        if (item.masks < 0 || withinHardMasks(mesh, toWorld, walk_.maskSets[static_cast<std::size_t>(item.masks)])) {
            const auto base = static_cast<std::uint32_t>(list_.vertices_.size());
            for (const Vertex& v : mesh.vertices) list_.vertices_.push_back(shade(v, toScreen, item.alpha, grey));
            for (std::uint32_t i : mesh.indices) list_.indices_.push_back(base + i);
        } else {
            drawClipped(mesh, toWorld, walk_.maskSets[static_cast<std::size_t>(item.masks)], item.alpha, grey);
        }
        list_.batches_.back().indexCount =
            static_cast<std::uint32_t>(list_.indices_.size()) - list_.batches_.back().firstIndex;
    }

    // A mesh that no mask cuts keeps its shared corners: the software rasteriser draws a quad of two loose
    // triangles with gaps, which eats the strokes of small glyphs.
    static bool withinHardMasks(const Mesh& mesh, const glm::mat3& toWorld, const std::vector<Mask*>& masks) {
        for (Mask* m : masks) {
            if (m->softness() > 0) return false;
            const std::vector<glm::vec2> outline = m->worldOutline();
            for (const Vertex& v : mesh.vertices) {
                const glm::vec2 p = glm::vec2(toWorld * glm::vec3(v.position, 1));
                for (std::size_t e = 0; e < outline.size(); ++e) {
                    const glm::vec2 a = outline[e], edge = outline[(e + 1) % outline.size()] - a, d = p - a;
                    if (edge.x * d.y - edge.y * d.x < 0) return false;
                }
            }
        }
        return true;
    }

    void drawClipped(const Mesh& mesh, const glm::mat3& toWorld, const std::vector<Mask*>& masks, float alpha,
                     bool grey) {
        outlines_.clear();
        for (Mask* m : masks) outlines_.push_back(m->worldOutline());
        softMasks(masks);
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            poly_.clear();
            for (std::size_t k = 0; k < 3; ++k) {
                Vertex v = mesh.vertices[mesh.indices[t + k]];
                v.position = glm::vec2(toWorld * glm::vec3(v.position, 1));
                poly_.push_back(v);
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
        const auto base = static_cast<std::uint32_t>(list_.vertices_.size());
        for (const Vertex& v : poly) list_.vertices_.push_back(shade(v, toScreen_, alpha, grey));
        for (std::uint32_t k = 1; k + 1 < poly.size(); ++k)
            list_.indices_.insert(list_.indices_.end(), {base, base + k, base + k + 1});
    }

    static Vertex shade(Vertex v, const glm::mat3& m, float alpha, bool grey) {
        v.position = glm::vec2(m * glm::vec3(v.position, 1));
        v.color.a *= alpha;
        if (grey) {
            const float l = 0.299f * v.color.r + 0.587f * v.color.g + 0.114f * v.color.b;
            v.color.r = v.color.g = v.color.b = l;
        }
        return v;
    }

    void openBatch(const Texture* texture, bool grey) {
        if (batchOpen_) {
            const DrawBatch& last = list_.batches_.back();
            if (last.texture == texture && last.grey == grey) return;
        }
        list_.batches_.push_back({texture, grey, static_cast<std::uint32_t>(list_.indices_.size()), 0});
        batchOpen_ = true;
    }

    DrawList& list_;
    WalkResult walk_;
    glm::mat3 toScreen_{1.0f};
    bool batchOpen_ = false;
    std::vector<std::vector<glm::vec2>> outlines_;
    std::vector<Vertex> poly_;
    std::vector<Vertex> scratch_;
    std::vector<Mask*> soft_;
    std::vector<std::pair<glm::vec2, glm::vec2>> fadeLines_;
    std::vector<std::vector<Vertex>> pieces_, cut_;
    std::vector<Vertex> left_, right_;
    Mesh plain_, celled_;
};

void DrawList::build() { DrawListBuilder(*this).run(); }

}  // namespace engine
