#pragma once
// The campaign map: a map scene of its own, filmed by its own camera into one shared picture. Every screen that
// shows the campaign map (the campaign screen, the boss fight, the monster fights, hero screens) puts that one
// picture on its map image, so they all show the same view and follow the same camera:
//
//     DungeonMap::showOn(c_dungeon_map.get());
//
// The map scene is the authored template at kScenePath; its root carries this behaviour, its camera rig carries
// a DungeonNodeCamera. The first showOn brings the scene up; it lives for the process.
//
// Filming: the camera sees its orthographic size above and below it and as wide as the picture's aspect asks;
// every image under the map root is drawn into the picture in hierarchy order, nearest pixel, tinted by its
// colour. The picture is redrawn only when the view or the scene's images changed.

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

class DungeonMap : public engine::Cloneable<DungeonMap>, public engine::layout::LayoutSettings {
  public:
    static constexpr const char* kRenderTexturePath = "Assets/GameRes/Other/DungeonMapTexture.renderTexture";
    static constexpr const char* kScenePath = "Assets/GameRes/Other/DungeonMap.objecttemplate";
    // Used when the render-texture asset is missing or malformed.
    static constexpr int kDefaultTextureWidth = 360;
    static constexpr int kDefaultTextureHeight = 640;

    DungeonMap() { wantLateUpdate(true); }
    DungeonMap(const DungeonMap& other) : Cloneable(other) { wantLateUpdate(true); }

    // The shared map picture (the render texture as one sprite), made on first call.
    static const engine::Shared<engine::Sprite>& getRenderMaterial();
    // Puts the map picture on a screen's map image, bringing the map scene up first; a null image is ignored.
    static void showOn(engine::Image* image);
    // The live map scene, brought up on first use; null when its template is missing.
    static engine::Ptr<DungeonMap> scene();

    // The camera of the map scene; the first camera under the root when the template names none.
    engine::Ref<engine::Camera> camera_3d;

    // Takes the scene's camera (when none is set) and turns its own drawing off: it films into the picture only.
    void adoptCamera();

    bool setLayoutAttribute(std::string_view name, std::string_view value) override;
    // Draws the view into the picture now, whether or not it changed.
    void film();
    // How many times the picture was drawn (tests).
    std::uint64_t filmCount() const { return _film_count; }

  protected:
    void awake() override;
    void start() override;
    void lateUpdate() override;

  private:
    // What the picture shows; the camera's place counts in whole pixels of the picture, so the last sub-pixel
    // steps of an easing camera do not redraw it.
    struct View {
        float x = 0, y = 0, half_width = 0, half_height = 0;
        long pixel_x = 0, pixel_y = 0;
        std::size_t images = 0;
        bool operator==(const View& other) const {
            return pixel_x == other.pixel_x && pixel_y == other.pixel_y && half_width == other.half_width &&
                   half_height == other.half_height && images == other.images;
        }
    };
    View currentView() const;

    float _view_half_height = 640;
    View _filmed;
    bool _ever_filmed = false;
    std::uint64_t _film_count = 0;
};
