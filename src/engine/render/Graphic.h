#pragma once
// The base of everything drawn in the UI: a colour with alpha, a hit flag, a material name and a mesh in the
// node's own space that is rebuilt only when it is marked dirty or the node's rectangle changed.
//
// Subclasses fill the mesh in populateMesh() and call setVerticesDirty() whenever what they draw changes.
// Modifiers (outline, effects, typewriter fades) edit the mesh after it is built, in the order added.
// Sibling order sets draw order: later siblings draw on top and are hit first.

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

class Canvas;

class Graphic : public Component {
  public:
    Graphic() { addKinds(kind::kGraphic); }
    Graphic(const Graphic& other);

    Color color() const { return color_; }
    void setColor(Color color);
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { setColor(color_.withAlpha(alpha)); }

    // Whether pointer hits may land on this graphic (also when it is fully transparent).
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }
    // A custom test on top of the rectangle, given a point in the node's local space.
    void setHitFilter(std::function<bool(glm::vec2 local)> filter) { hitFilter_ = std::move(filter); }
    // Whether a world point falls on this graphic: inside its rectangle and passing the hit filter.
    virtual bool hitTest(glm::vec2 worldPoint) const;

    // One of the names in engine/render/Material.h; unknown names draw as the default.
    const std::string& material() const { return material_; }
    void setMaterial(std::string name);
    // What the material name means to the drawing, worked out when it is set.
    bool greyMaterial() const { return grey_; }
    bool cellsMaterial() const { return cells_; }

    // The texture the mesh samples; the white texture when there is none.
    virtual const Texture* mainTexture() const;
    // The texture the cells material takes its pictures from; none by default.
    virtual const Texture* cellTexture() const { return nullptr; }
    // Whether the drawing moves the mesh by less than a pixel so that its local origin falls on a whole screen
    // pixel: a mesh laid out in screen pixels from that origin (glyphs) then meets the pixels one texel to one.
    virtual bool alignsToPixels() const { return false; }

    // Marks the mesh for rebuilding before the next draw.
    void setVerticesDirty();
    bool verticesDirty() const { return dirty_; }
    // True when mesh() would rebuild.
    bool meshOutOfDate() const;
    // Rebuilds if dirty (or the rectangle changed) and returns the mesh in local space, modifiers applied.
    const Mesh& mesh();
    // How many times the mesh was rebuilt, for tests and figures.
    std::uint64_t rebuildCount() const { return rebuilds_; }

    // Edits applied to the mesh after each rebuild.
    void addMeshModifier(Callback<void(Mesh&)> modifier);
    void removeMeshModifier(const Callback<void(Mesh&)>& modifier);
    // Told after each rebuild.
    void onMeshRebuilt(Callback<void()> listener) { rebuiltListeners_.push_back(std::move(listener)); }

    // The nearest canvas at or above this node; null when the graphic is outside any canvas (not drawn).
    Ptr<Canvas> canvas() const;

    // A rectangle of local space that holds every vertex of the mesh as mesh() would build it now; false when the
    // graphic cannot tell without building it, or when modifiers or listeners follow its rebuilds.
    bool meshBounds(Rect& out) const;

  protected:
    // Fills mesh (already empty) in local space. The default is the node's rectangle in the graphic's colour.
    virtual void populateMesh(Mesh& mesh);
    // True when what the mesh was built from changed behind the graphic's back (a shared atlas was cleared).
    virtual bool meshStale() const { return false; }
    // What meshBounds() gives, modifiers and listeners aside; false by default.
    virtual bool populatedWithin(Rect&) const { return false; }
    // Called from populateMesh, with the mesh given left empty: draws `shared` as it stands, a mesh that others
    // drawing alike hold too (and that nobody changes), instead of a copy of its own. Modifiers edit a copy.
    void drawShared(std::shared_ptr<const Mesh> shared) { shared_ = std::move(shared); }
    void onEnable() override { setVerticesDirty(); }

  private:
    Color color_;
    bool raycastTarget_ = true;
    std::string material_{material::kDefault};
    bool grey_ = false;
    bool cells_ = false;
    std::function<bool(glm::vec2)> hitFilter_;
    std::vector<Callback<void(Mesh&)>> modifiers_;
    std::vector<Callback<void()>> rebuiltListeners_;
    Mesh mesh_;
    std::shared_ptr<const Mesh> shared_;  // drawn in place of mesh_ when set
    Rect builtRect_{};
    bool dirty_ = true;
    std::uint64_t rebuilds_ = 0;
};

template <>
struct ComponentKindOf<Graphic> {
    static constexpr std::uint32_t bit = kind::kGraphic;
};

}  // namespace engine
