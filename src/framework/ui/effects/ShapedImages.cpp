/*
 * Reshapes what images and texts draw and narrows where images take touches. Most components look
 * up the image or text on their own node when they wake or start, and leave things alone if there
 * is none. The rims gathered while a disc or ring is drawn also serve its touch test, so the
 * picture and the touch area agree. One edge-crossing counter serves both that test and the
 * polygon's, and the progress component hands value changes to its optional listener.
 */
#include "framework/ui/effects/ShapedImages.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Factory.h"
#include "engine/core/Node.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, UICircleImage> kCircle{"UICircleImage"};
const engine::Registered<engine::Component, CircleEffect> kCurve{"CircleEffect"};
const engine::Registered<engine::Component, CircularProgress> kProgress{"CircularProgress"};
const engine::Registered<engine::Component, CircularProgressRotationHeadExtension> kHead{
    "CircularProgressRotationHeadExtension"};
const engine::Registered<engine::Component, PolygonImage> kPolygon{"PolygonImage"};
const engine::Registered<engine::Component, UIRadarChart> kRadar{"UIRadarChart"};
constexpr float kPi = 3.1415927f;

// Counts crossings over both rims together. In a ring with radii 45 and 50, a ray from the centre
// crosses both rims, 2 in all, so the centre is outside; from x = 47 it crosses only the outer one
// and is inside. An empty rim adds nothing.
bool evenOdd(glm::vec2 p, const std::vector<glm::vec2>& a, const std::vector<glm::vec2>& b) {
    int crossings = 0;
    UICircleImage::RayCrossing(p, a, crossings);
    UICircleImage::RayCrossing(p, b, crossings);
    return crossings % 2 == 1;
}
}  // namespace

// The image reference and the rims are not copied: the clone finds its own image in awake and
// fills the rims when its mesh is built.
UICircleImage::UICircleImage(const UICircleImage& other)
    : Cloneable(other),
      fillPercent(other.fillPercent),
      fill(other.fill),
      thickness(other.thickness),
      segements(other.segements) {
    wantUpdate(true);
}

void UICircleImage::awake() {
    auto found = node()->getComponent<engine::Image>();
    if (!found) return;
    image = found.get();
    image->addMeshModifier({this, &UICircleImage::buildMesh});
    image->setHitFilter([self = engine::Ref<UICircleImage>(this)](glm::vec2 local) {
        // With the component, its image or the sprite missing, every point passes, as for a plain
        // image.
        if (!self || !self->image || !self->image->sprite()) return true;
        return self->Contains(local);
    });
    image->setVerticesDirty();
}

void UICircleImage::update() {
    float w = node()->rect().width;
    float clamped = std::clamp(thickness, 0.0f, w * 0.5f);
    if (clamped != thickness) {
        // The limit is written back to the public field. A thickness of 80 on a width of 100
        // becomes 50 and stays 50 if the rectangle grows later.
        thickness = clamped;
        if (image) image->setVerticesDirty();
    }
}

void UICircleImage::buildMesh(engine::Mesh& mesh) {
    mesh.clear();
    innerVertices_.clear();
    outterVertices_.clear();
    engine::Rect rect = node()->rect();
    float w = rect.width, h = rect.height;
    int n = std::max(segements, 1);
    // The number of rim points, rounded down: 0.5 of 30 segments gives 15 points, k = 0 to 14.
    int f = static_cast<int>(fillPercent * static_cast<float>(n));
    float step = 2 * kPi / static_cast<float>(n);
    // The radius is the distance from the pivot to the left edge: width 100 with pivot 0.5 gives
    // 50.
    float R = w * node()->pivot().x;
    float r = R - thickness;
    glm::vec2 uvMin{0, 0}, uvMax{0, 0};
    if (image && image->sprite()) {
        uvMin = image->sprite()->uv({0, 0});
        uvMax = image->sprite()->uv({1, 1});
    }
    engine::Color color = image ? image->color() : engine::Color::white();
    auto vertex = [&](glm::vec2 p) {
        engine::Vertex v;
        v.position = p;
        v.color = color;
        // Centres the sprite's uv range on the origin: x = 0 takes the middle and x = w / 2 takes
        // uvMax.x. A zero width or height drops its term instead of dividing by zero.
        v.uv = {(uvMin.x + uvMax.x) / 2 + (w > 0 ? p.x * (uvMax.x - uvMin.x) / w : 0),
                (uvMin.y + uvMax.y) / 2 + (h > 0 ? p.y * (uvMax.y - uvMin.y) / h : 0)};
        mesh.vertices.push_back(v);
    };
    auto tri = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    };
    // An exact comparison: only 1 itself adds the closing piece between the last and the first rim
    // point.
    bool full = fillPercent == 1;
    if (fill) {
        // The centre is vertex 0, so rim point k is vertex k + 1 and the last one is vertex f. The
        // inner rim stays empty, which leaves the touch test to the outer rim alone.
        vertex({0, 0});
        for (int k = 0; k < f; ++k) {
            glm::vec2 p{R * std::cos(k * step), R * std::sin(k * step)};
            vertex(p);
            outterVertices_.push_back(p);
        }
        for (int k = 1; k < f; ++k) tri(k, 0, k + 1);
        if (full && f > 0) tri(f, 0, 1);
        return;
    }
    for (int k = 0; k < f; ++k) {
        float a = k * step;
        glm::vec2 in{r * std::cos(a), r * std::sin(a)}, out{R * std::cos(a), R * std::sin(a)};
        vertex(in);
        vertex(out);
        innerVertices_.push_back(in);
        outterVertices_.push_back(out);
    }
    for (int k = 0; k + 1 < f; ++k) {
        // Rim step k owns vertices 2k (inner) and 2k + 1 (outer). For k = 0 the two triangles are
        // 1, 0, 3 and 0, 2, 3.
        std::uint32_t j = 2 * k;
        tri(j + 1, j, j + 3);
        tri(j, j + 2, j + 3);
    }
    if (full && f > 0) {
        tri(2 * f - 1, 2 * f - 2, 1);
        tri(2 * f - 2, 0, 1);
    }
}

void UICircleImage::RayCrossing(glm::vec2 p, const std::vector<glm::vec2>& rim, int& crossings) {
    for (std::size_t i = 0; i < rim.size(); ++i) {
        // The modulo joins the last point to the first, so the rim is closed without repeating a
        // point.
        glm::vec2 a = rim[i], b = rim[(i + 1) % rim.size()];
        // Each edge includes its lower end but not its upper one, so a ray through a shared corner
        // is not counted twice. Horizontal edges never pass, which keeps the division below from
        // having a zero divisor.
        bool spans = (p.y >= a.y && p.y < b.y) || (p.y < a.y && p.y >= b.y);
        if (spans && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) ++crossings;
    }
}

// Until buildMesh has run, both rims are empty and every point counts as outside.
bool UICircleImage::Contains(glm::vec2 p) const { return evenOdd(p, innerVertices_, outterVertices_); }

void CircleEffect::awake() {
    auto text = node()->getComponent<engine::Text>();
    if (!text) return;
    text->addMeshModifier({this, &CircleEffect::bend});
    text->setVerticesDirty();
}

void CircleEffect::bend(engine::Mesh& mesh) const {
    if (!isActiveAndEnabled() || radius == 0) return;
    float rad = static_cast<float>(radius);
    // Relies on four consecutive vertices per character, with vertices 0 and 2 at opposite corners
    // so that their midpoint is the centre.
    std::size_t quads = mesh.vertices.size() / 4;
    for (std::size_t q = 0; q < quads; ++q) {
        engine::Vertex* v = &mesh.vertices[q * 4];
        glm::vec2 c = (v[0].position + v[2].position) * 0.5f;
        // Horizontal distance becomes arc length. With radius 100 and spaceCoff 1, a character at
        // x = 0 stays upright at the top, and one at x = 50 moves 0.5 radians clockwise.
        float angle = kHalfPi - c.x * spaceCoff / rad;
        float turn = (angle * 180 / kPi - 90) * kPi / 180;
        float cs = std::cos(turn), sn = std::sin(turn);
        glm::vec2 to{rad * std::cos(angle), rad * std::sin(angle)};
        for (int k = 0; k < 4; ++k) {
            glm::vec2 p = v[k].position - c;
            p = glm::vec2(p.x * cs - p.y * sn, p.x * sn + p.y * cs) + to;
            // Taking off the radius brings the top of the circle back to the line's own height, so
            // a character at x = 0 does not move.
            p.y += c.y - rad;
            v[k].position = p;
        }
    }
}

void CircularProgressRotationHeadExtension::onValueChanged(float min, float max, float value) {
    if (!head) return;
    float degrees = start_rotation + ((max - min) * value * 360 + min) * (dir ? 1.0f : -1.0f);
    head->setLocalRotationZ(degrees);
}

CircularProgress::CircularProgress(const CircularProgress& other)
    : Cloneable(other), extesion(other.extesion), min(other.min), max(other.max), value(other.value) {
    wantUpdate(true);
}

void CircularProgress::start() {
    auto found = node()->getComponent<engine::Image>();
    if (!found) return;
    image = found.get();
    image->setType(engine::ImageType::Filled);
    image->setFillMethod(engine::FillMethod::Radial360);
    if (color_change) image->setColor(image_color);
}

void CircularProgress::SetColor(engine::Color color) {
    if (image) {
        image->setColor(color);
        return;
    }
    // There is no image yet, so the colour waits for start to apply it.
    image_color = color;
    color_change = true;
}

void CircularProgress::update() {
    // The stored value begins at -1, so a normal first value is always applied. min and max are
    // read only when value has changed.
    if (value == _last_value) return;
    _last_value = value;
    // With min 0.25, max 0.75 and value 0.4 the fill is 0.25 + 0.5 * 0.4 = 0.45.
    if (image) image->setFillAmount(min + (max - min) * value);
    if (extesion) extesion->onValueChanged(min, max, value);
}

void PolygonImage::awake() {
    auto img = node()->getComponent<engine::Image>();
    if (!img) return;
    // Unlike the disc, a missing component rejects every touch here, and so does an empty polygon.
    img->setHitFilter(
        [self = engine::Ref<PolygonImage>(this)](glm::vec2 local) { return self && self->inside(local); });
}

bool PolygonImage::inside(glm::vec2 local) const {
    int crossings = 0;
    UICircleImage::RayCrossing(local, _collider, crossings);
    return crossings % 2 == 1;
}

void UIRadarChart::SetProgress(std::vector<float> values) {
    progress = std::move(values);
    Refresh();
}

// Spreads the markers evenly round the origin. With 4 markers, width 100 and progress[1] = 0.5,
// marker 1 goes to (0, 50). Surplus values are ignored, and markers without a value stay where
// they are.
void UIRadarChart::Refresh() {
    std::size_t n = points.size();
    float W = node()->rect().width;
    for (std::size_t i = 0; i < n && i < progress.size(); ++i) {
        if (!points[i]) continue;
        float angle = 2 * kPi / static_cast<float>(n) * static_cast<float>(i);
        points[i]->setLocalPosition(glm::vec2(std::cos(angle), std::sin(angle)) * W * progress[i]);
    }
    setVerticesDirty();
}

void UIRadarChart::populateMesh(engine::Mesh& mesh) {
    mesh.clear();
    std::size_t n = points.size();
    if (n == 0) return;
    auto vertex = [&](glm::vec2 p) {
        engine::Vertex v;
        v.position = p;
        v.color = color();
        mesh.vertices.push_back(v);
    };
    vertex({0, 0});
    // An empty reference still adds a vertex, at the centre, so point i remains vertex i + 1 for
    // the indices below.
    for (auto& p : points) vertex(p ? p->localPosition() : glm::vec2(0, 0));
    for (std::uint32_t i = 0; i + 2 <= n; ++i) mesh.indices.insert(mesh.indices.end(), {0, i + 1, i + 2});
    mesh.indices.insert(mesh.indices.end(), {0, static_cast<std::uint32_t>(n), 1});
}

// Without this, a clone's markers would still be the ones its references were copied from.
void UIRadarChart::remapRefs(const engine::CloneMap& map) {
    engine::Graphic::remapRefs(map);
    for (auto& p : points) map.remap(p);
}

}  // namespace Tavrel
