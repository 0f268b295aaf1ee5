/*
 * Decides when a graphic's mesh is stale and rebuilds it. Setters that alter vertices set dirty_;
 * the next mesh() call refills through populateMesh(), runs the modifiers, then the listeners. The
 * result is mesh_, or shared_ if populateMesh() called drawShared().
 */
#include "engine/render/Graphic.h"

#include <algorithm>

#include "engine/render/Canvas.h"

namespace engine {

// Modifiers, listeners and the built mesh are not copied; the copy starts dirty and builds its
// own.
Graphic::Graphic(const Graphic& other)
    : Component(other),
      color_(other.color_),
      raycastTarget_(other.raycastTarget_),
      material_(other.material_),
      grey_(other.grey_),
      cells_(other.cells_),
      hitFilter_(other.hitFilter_) {}

void Graphic::setColor(Color color) {
    if (color == color_) return;
    color_ = color;
    setVerticesDirty();
}

void Graphic::setMaterial(std::string name) {
    // Both flags must be read before name is moved from below.
    grey_ = material::isGrey(name);
    cells_ = name == material::kCells;
    material_ = std::move(name);
    markChanged();
}

bool Graphic::hitTest(glm::vec2 worldPoint) const {
    if (!node()) return false;
    const glm::vec2 local = node()->toLocal(worldPoint);
    if (!node()->rect().contains(local)) return false;
    return !hitFilter_ || hitFilter_(local);
}

const Texture* Graphic::mainTexture() const { return Texture::white().get(); }

void Graphic::setVerticesDirty() {
    dirty_ = true;
    markChanged();
}

bool Graphic::meshOutOfDate() const {
    if (!node()) return false;
    const Rect rect = node()->rect();
    return dirty_ || rect.x != builtRect_.x || rect.y != builtRect_.y || rect.width != builtRect_.width ||
           rect.height != builtRect_.height || meshStale();
}

const Mesh& Graphic::mesh() {
    // Without a node this returns too, so node() below is not null.
    if (!meshOutOfDate()) return shared_ ? *shared_ : mesh_;
    // Cleared first, so a setVerticesDirty() made during the rebuild survives and causes another
    // on the next call.
    dirty_ = false;
    builtRect_ = node()->rect();
    mesh_.clear();
    // A shared mesh left from the last build would hide what populateMesh() now puts in mesh_.
    shared_.reset();
    populateMesh(mesh_);
    if (shared_ && !modifiers_.empty()) {
        mesh_ = *shared_;
        shared_.reset();
    }
    for (auto& modifier : modifiers_) modifier(mesh_);
    ++rebuilds_;
    for (auto& listener : rebuiltListeners_) listener();
    return shared_ ? *shared_ : mesh_;
}

void Graphic::addMeshModifier(Callback<void(Mesh&)> modifier) {
    modifiers_.push_back(std::move(modifier));
    setVerticesDirty();
}

void Graphic::removeMeshModifier(const Callback<void(Mesh&)>& modifier) {
    // Drops every modifier equal to this one, so one added twice goes entirely.
    std::erase(modifiers_, modifier);
    setVerticesDirty();
}

bool Graphic::meshBounds(Rect& out) const {
    if (!node() || !modifiers_.empty() || !rebuiltListeners_.empty()) return false;
    return populatedWithin(out);
}

Ptr<Canvas> Graphic::canvas() const { return node() ? node()->getComponentInParent<Canvas>() : nullptr; }

void Graphic::populateMesh(Mesh& mesh) {
    const Rect r = node()->rect();
    const Color c = color_;
    // Texture v runs downwards: for x 10, y 20, width 30, height 40, corner (10, 60) takes (0, 0)
    // and (40, 20) takes (1, 1).
    mesh.addQuad({{r.x, r.yMax()}, c, {0, 0}}, {{r.xMax(), r.yMax()}, c, {1, 0}}, {{r.xMax(), r.y}, c, {1, 1}},
                 {{r.x, r.y}, c, {0, 1}});
}

}  // namespace engine
