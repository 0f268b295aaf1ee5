/*
 * Renders the campaign map on the CPU: the images of a map scene are rasterised into one
 * process-wide texture, which screens show as a sprite. showOn hands out that sprite and loads the
 * scene on first use. After that, lateUpdate compares the camera's current view with the last one
 * filmed and calls film when they differ. film clears the texture to the camera's background and
 * lets drawImage blend the active images over it. A camera must have been adopted first, because
 * without one nothing is filmed.
 */
#include "Game/Campaign/DungeonMap.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "Game/Battle/FightMap.h"
#include "engine/assets/Asset.h"
#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/ObjectTemplateLoadManager.h"

namespace {
const engine::Registered<engine::Component, DungeonMap> kRegistered{"DungeonMap"};
// The fights against monsters show this map behind them.
const FightMap kFightMap{&DungeonMap::showOn};

// The map's picture and scene belong to the process, not to a screen.
constexpr int kMapOwnerKey = Tavrel::AssetManager::kNoOwner;
// Bytes per pixel, in the order red, green, blue, alpha. film and drawImage both step through
// pixel data by this amount.
constexpr int kChannels = 4;

// Stays null until a load has succeeded; g_scene_tried tells "not loaded yet" from "loading or
// failed".
engine::Ref<DungeonMap> g_scene;
bool g_scene_tried = false;

// "<width> <height>": the render texture's pixel size.
std::pair<int, int> textureSize() {
    auto asset =
        Tavrel::AssetManager::Instance().LoadSync<engine::TextAsset>(DungeonMap::kRenderTexturePath, kMapOwnerKey);
    if (!asset) return {DungeonMap::kDefaultTextureWidth, DungeonMap::kDefaultTextureHeight};
    const std::string& text = asset->text();
    int width = 0, height = 0;
    const char* end = text.data() + text.size();
    auto first = std::from_chars(text.data(), end, width);
    // from_chars does not skip leading blanks, so the separator has to be stepped over by hand.
    // Both "360 640" and "360x640" give 360 by 640.
    const char* next = first.ptr;
    while (next < end && (*next == ' ' || *next == 'x')) ++next;
    auto second = std::from_chars(next, end, height);
    if (first.ec != std::errc{} || second.ec != std::errc{} || width <= 0 || height <= 0 || width > 4096 ||
        height > 4096) {
        engine::log::error("{}: want \"<width> <height>\"", DungeonMap::kRenderTexturePath);
        return {DungeonMap::kDefaultTextureWidth, DungeonMap::kDefaultTextureHeight};
    }
    return {width, height};
}

// Clamps first, so an out-of-range colour cannot wrap around, then rounds to nearest: 0.5 becomes
// 127.5 + 0.5 = 128.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

// Draws one image's world rectangle into the picture that shows the view, nearest pixel, blended over.
void drawImage(const engine::Image& image, float view_left, float view_top, float units_per_pixel_x,
               float units_per_pixel_y, engine::Texture& target, std::vector<std::uint8_t>& out) {
    // The four corners are reduced to an axis-aligned box, so a rotated image is drawn as its
    // upright bounding box.
    const auto corners = image.node()->worldCorners();
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    if (x1 <= x0 || y1 <= y0) return;
    const int width = target.width(), height = target.height();
    // Pixels whose centres fall inside the rectangle.
    const int px0 = std::max(0, static_cast<int>(std::ceil((x0 - view_left) / units_per_pixel_x - 0.5f)));
    // The range is half open, and both ends use the same rounding. An edge at pixel 10.5 rounds to
    // 10, so pixel 10 belongs to the image that starts there and not to the one that ends there.
    // Images sharing an edge therefore neither overlap nor leave a gap.
    const int px1 = std::min(width, static_cast<int>(std::ceil((x1 - view_left) / units_per_pixel_x - 0.5f)));
    // Picture rows count downwards from the top of the view while world y grows upwards, so the
    // image's top edge y1 gives the first row.
    const int py0 = std::max(0, static_cast<int>(std::ceil((view_top - y1) / units_per_pixel_y - 0.5f)));
    const int py1 = std::min(height, static_cast<int>(std::ceil((view_top - y0) / units_per_pixel_y - 0.5f)));
    if (px0 >= px1 || py0 >= py1) return;

    const engine::Color tint = image.color();
    const engine::Sprite* sprite = image.sprite().get();
    const engine::Texture* source = sprite && sprite->texture ? sprite->texture.get() : nullptr;
    // Source columns and rows, worked out once per image rather than once per pixel.
    std::vector<int> columns(px1 - px0, 0), rows(py1 - py0, 0);
    if (source) {
        for (int px = px0; px < px1; ++px) {
            const float u = (view_left + (px + 0.5f) * units_per_pixel_x - x0) / (x1 - x0);
            // With a sprite 100 wide starting at column 0, u = 0.25 reads column 25. The clamp
            // keeps the index inside the texture when rounding or the sprite's rectangle would
            // take it past the edge.
            columns[px - px0] =
                std::clamp(static_cast<int>(sprite->rect.x + u * sprite->rect.width), 0, source->width() - 1);
        }
        for (int py = py0; py < py1; ++py) {
            const float v = (view_top - (py + 0.5f) * units_per_pixel_y - y0) / (y1 - y0);
            // v is 0 at the image's bottom and 1 at its top, whereas the sprite's rows are read
            // from the top, hence 1 - v.
            rows[py - py0] =
                std::clamp(static_cast<int>(sprite->rect.y + (1 - v) * sprite->rect.height), 0, source->height() - 1);
        }
    }
    // Without a source texture these tint bytes are the colour itself, and the image becomes a
    // flat rectangle.
    const int tr = toByte(tint.r), tg = toByte(tint.g), tb = toByte(tint.b), ta = toByte(tint.a);
    for (int py = py0; py < py1; ++py) {
        const std::uint8_t* source_row =
            source ? source->pixels().data() + static_cast<std::size_t>(rows[py - py0]) * source->width() * kChannels
                   : nullptr;
        std::uint8_t* dst = out.data() + (static_cast<std::size_t>(py) * width + px0) * kChannels;
        for (int px = px0; px < px1; ++px, dst += kChannels) {
            int r = tr, g = tg, b = tb, a = ta;
            if (source_row) {
                const std::uint8_t* texel = source_row + static_cast<std::size_t>(columns[px - px0]) * kChannels;
                r = r * texel[0] / 255, g = g * texel[1] / 255, b = b * texel[2] / 255, a = a * texel[3] / 255;
            }
            if (a == 0) continue;
            if (a == 255) {  // covers what was there: the blend below would give these same bytes
                dst[0] = static_cast<std::uint8_t>(r), dst[1] = static_cast<std::uint8_t>(g);
                dst[2] = static_cast<std::uint8_t>(b), dst[3] = 255;
                continue;
            }
            const int keep = 255 - a;
            // Adding 127 before dividing rounds to nearest. Red 255 with alpha 128 over black
            // gives (32640 + 127) / 255 = 128.
            dst[0] = static_cast<std::uint8_t>((r * a + dst[0] * keep + 127) / 255);
            dst[1] = static_cast<std::uint8_t>((g * a + dst[1] * keep + 127) / 255);
            dst[2] = static_cast<std::uint8_t>((b * a + dst[2] * keep + 127) / 255);
            // An opaque background stays opaque: with 255 below, the sum is a + (255 - a) = 255.
            dst[3] = static_cast<std::uint8_t>(a + dst[3] * keep / 255);
        }
    }
}
}  // namespace

// The size is read once, when the sprite is created. Callers share the same sprite and film
// rewrites its texture in place, so a screen does not need a new sprite after a redraw.
const engine::Shared<engine::Sprite>& DungeonMap::getRenderMaterial() {
    static engine::Shared<engine::Sprite> picture;
    if (!picture) {
        auto [width, height] = textureSize();
        auto texture = engine::Shared<engine::Texture>::make(width, height, "DungeonMapTexture");
        picture = engine::Sprite::whole(texture, "DungeonMapTexture");
    }
    return picture;
}

// The sprite is set even if the scene cannot be loaded; the image then shows whatever the picture
// holds.
void DungeonMap::showOn(engine::Image* image) {
    if (!image) return;
    image->setSprite(getRenderMaterial());
    scene();
}

engine::Ptr<DungeonMap> DungeonMap::scene() {
    if (!g_scene && !g_scene_tried) {
        // Set before loading, so a failed load is not repeated on each call and a call made while
        // the load is running returns null instead of starting a second one.
        g_scene_tried = true;
        engine::Node* holder = engine::Node::create("(singleton) DungeonMap");
        holder->setPersistent(true);
        if (engine::Node* root = Tavrel::ObjectTemplateLoadManager::Instance().LoadSync(kScenePath, holder)) {
            if (auto map = root->getComponent<DungeonMap>()) {
                // Done here as well as in start, so the camera is already set up when the caller
                // receives the scene.
                map->adoptCamera();
                g_scene = engine::Ref<DungeonMap>(map.get());
            } else
                engine::log::error("{}: no DungeonMap on the root", kScenePath);
        }
    }
    return g_scene ? g_scene.get() : nullptr;
}

// Accepts a positive number for viewHalfHeight and returns false for anything else. The value
// reaches the camera through adoptCamera, so a later change has no effect until that runs again.
bool DungeonMap::setLayoutAttribute(std::string_view name, std::string_view value) {
    if (name != "viewHalfHeight") return false;
    float parsed = 0;
    auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    if (ec != std::errc{} || parsed <= 0) return false;
    _view_half_height = parsed;
    return true;
}

void DungeonMap::awake() { getRenderMaterial(); }

// May be called repeatedly: an assigned camera is kept, but its orthographic size is set back to
// _view_half_height each time. Disabling the camera does not stop the filming, which just reads
// its position, size and background colour.
void DungeonMap::adoptCamera() {
    if (!camera_3d)
        if (auto camera = node()->getComponentInChildren<engine::Camera>(true))
            camera_3d = engine::Ref<engine::Camera>(camera.get());
    if (!camera_3d) return;
    camera_3d->setOrthographicSize(_view_half_height);
    camera_3d->setEnabled(false);
}

// The first filming is the first late update's, once the frame's updates have placed the map's pictures: filming
// here as well drew the whole map twice on the frame the page opens.
void DungeonMap::start() { adoptCamera(); }

DungeonMap::View DungeonMap::currentView() const {
    View view;
    if (!camera_3d) return view;
    const auto& texture = *getRenderMaterial()->texture;
    const glm::vec2 at = camera_3d->node()->worldPosition();
    view.x = at.x, view.y = at.y;
    view.half_height = camera_3d->orthographicSize();
    // A 360 by 640 picture with half height 640 gets half width 640 * 360 / 640 = 360, which makes
    // the pixels square; one scale therefore serves both axes below.
    view.half_width = view.half_height * static_cast<float>(texture.width()) / static_cast<float>(texture.height());
    // This is a count, so a new sprite or tint on an existing image leaves the view equal. Call
    // film directly to show such a change.
    view.images = node()->getComponentsInChildren<engine::Image>().size();
    if (view.half_height > 0) {
        const float units_per_pixel = 2 * view.half_height / static_cast<float>(texture.height());
        // With 2 units per pixel, camera heights 100.6 and 100.9 both round to pixel 50 and count
        // as the same view.
        view.pixel_x = std::lround(view.x / units_per_pixel);
        view.pixel_y = std::lround(view.y / units_per_pixel);
    }
    return view;
}

void DungeonMap::lateUpdate() {
    if (!camera_3d) return;
    // The flag forces the first drawing, when _filmed holds just its default values.
    if (_ever_filmed && currentView() == _filmed) return;
    film();
}

void DungeonMap::film() {
    if (!camera_3d) return;
    engine::Texture& texture = *getRenderMaterial()->texture;
    const View view = currentView();
    std::vector<std::uint8_t>& out = texture.modify();
    const engine::Color back = camera_3d->backgroundColor();
    const std::array<std::uint8_t, kChannels> fill = {toByte(back.r), toByte(back.g), toByte(back.b), toByte(back.a)};
    // The whole picture is refilled because drawImage blends with what is already there; otherwise
    // the previous view would show through uncovered or translucent parts.
    for (std::size_t i = 0; i + kChannels <= out.size(); i += kChannels)
        std::memcpy(out.data() + i, fill.data(), kChannels);
    const float per_x = 2 * view.half_width / static_cast<float>(texture.width());
    const float per_y = 2 * view.half_height / static_cast<float>(texture.height());
    for (engine::Image* image : node()->getComponentsInChildren<engine::Image>())
        if (image->isActiveAndEnabled())
            drawImage(*image, view.x - view.half_width, view.y + view.half_height, per_x, per_y, texture, out);
    // Remembering the view here means that a direct call to film also spares the next late update
    // a redraw of the same view.
    _filmed = view;
    _ever_filmed = true;
    ++_film_count;
}
