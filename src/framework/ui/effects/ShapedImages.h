#pragma once
// Components that change what an image or a text draws, or where it answers touches:
//   UICircleImage     an image drawn as a filled disc or a ring (optionally a part of it), hit only on that shape
//   CircleEffect      bends each character of a text onto an arc
//   CircularProgress  a value 0..1 as a 360-degree radial fill, with an optional listener that turns a marker
//   PolygonImage      an image that answers touches only inside a polygon
//   UIRadarChart      a filled radar chart through one marker per axis
// Geometry is in the rectangle's local space, with the origin at its pivot.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Graphic.h"
#include "engine/render/Mesh.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Tavrel {

class UICircleImage : public engine::Cloneable<UICircleImage> {
  public:
    UICircleImage() { wantUpdate(true); }
    UICircleImage(const UICircleImage& other);
    float fillPercent = 1;
    bool fill = true;
    float thickness = 5;
    int segements = 30;

    const std::vector<glm::vec2>& innerVertices() const { return innerVertices_; }
    const std::vector<glm::vec2>& outterVertices() const { return outterVertices_; }
    // Even-odd test of a local point against the two rims.
    bool Contains(glm::vec2 p) const;
    static void RayCrossing(glm::vec2 p, const std::vector<glm::vec2>& rim, int& crossings);
    void buildMesh(engine::Mesh& mesh);

  protected:
    void awake() override;
    void update() override;

  private:
    engine::Ref<engine::Image> image;
    std::vector<glm::vec2> innerVertices_, outterVertices_;
};

class CircleEffect : public engine::Cloneable<CircleEffect> {
  public:
    static constexpr float kHalfPi = 1.5707964f;
    int radius = 100;
    float spaceCoff = 1;
    void bend(engine::Mesh& mesh) const;

  protected:
    void awake() override;
};

class CircularProgressExtension : public engine::Component {
  public:
    virtual void onValueChanged(float min, float max, float value) = 0;
};

class CircularProgressRotationHeadExtension
    : public engine::Cloneable<CircularProgressRotationHeadExtension, CircularProgressExtension> {
  public:
    engine::Ref<engine::Node> head;
    float start_rotation = 0;
    bool dir = true;
    void onValueChanged(float min, float max, float value) override;
    void remapRefs(const engine::CloneMap& map) override { map.remap(head); }
};

class CircularProgress : public engine::Cloneable<CircularProgress> {
  public:
    CircularProgress() { wantUpdate(true); }
    CircularProgress(const CircularProgress& other);
    engine::Ref<CircularProgressExtension> extesion;
    float min = 1, max = 1;
    float value = 0;
    void SetColor(engine::Color color);
    void remapRefs(const engine::CloneMap& map) override { map.remap(extesion); }

  protected:
    void start() override;
    void update() override;

  private:
    engine::Ref<engine::Image> image;
    engine::Color image_color = engine::Color::white();
    bool color_change = false;
    float _last_value = -1;
};

class PolygonImage : public engine::Cloneable<PolygonImage> {
  public:
    // The shape, in the rectangle's local space.
    std::vector<glm::vec2> _collider;
    bool inside(glm::vec2 local) const;

  protected:
    void awake() override;
};

class UIRadarChart : public engine::Cloneable<UIRadarChart, engine::Graphic> {
  public:
    std::vector<engine::Ref<engine::Node>> points;
    void SetProgress(std::vector<float> progress);
    const std::vector<float>& GetProgress() const { return progress; }
    void Refresh();
    void remapRefs(const engine::CloneMap& map) override;

  protected:
    void populateMesh(engine::Mesh& mesh) override;

  private:
    std::vector<float> progress;
};

}  // namespace Tavrel
