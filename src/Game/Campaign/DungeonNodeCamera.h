#pragma once
// Drags the campaign map's camera up and down with one finger. The camera eases toward a hidden drag target that
// the finger moves, flings on release and never shows beyond the map plane. It sits on the camera rig of the map
// scene ("CameraCtrl", beside "map_plane"); no code creates it.
//
// Screen points reach the map through the shared map picture, which screens stretch over the whole screen: a
// point's fraction of the screen is its fraction of the camera's view. The map is flat, so a point "hits the
// plane" when it lies inside the plane's rectangle.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Camera.h"

class DungeonNodeCamera : public engine::Cloneable<DungeonNodeCamera>, public engine::layout::LayoutSettings {
  public:
    struct TimeVector3 {
        glm::vec3 pos{0, 0, 0};
        float time = 0;  // real seconds since start-up
    };
    static constexpr float kFlingWindow = 0.1f;
    static constexpr float kInertiaRest = 0.5f;
    static constexpr const char* kPlaneError = "地图背景不够大，无法限制区域";

    DungeonNodeCamera() { wantUpdate(true); }
    DungeonNodeCamera(const DungeonNodeCamera& other) : Cloneable(other) { wantUpdate(true); }

    engine::Ref<engine::Node> bg_transform;
    float _moveSensitivityMul = 1;
    float moveSpeedMul = 20;
    float camear_z = -350;
    bool enabledCtrl = true;
    float top_limit_y = 0, bottom_limit_y = 0;
    float top_offset_y = 0, bottom_offset_y = 0;
    glm::vec3 offset{0, 0, 0};
    engine::Ref<engine::Node> _camera_root;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Node> dragObject;
    engine::Ref<engine::Node> cam_transform;
    engine::Ref<engine::Node> followTransform;
    bool is_dragging = false;
    glm::vec2 last_pos{0, 0}, last_down_pos{0, 0};
    engine::Touch _oldTouch1, _oldTouch2;
    std::vector<TimeVector3> mousePosList;
    glm::vec3 inertia{0, 0, 0};
    float inertiaScale = 0;
    float inertiaDamping = 50;

    // Moves the target there (held within the plane); with `immediately` the camera jumps too.
    void FocusPosition(glm::vec3 position, bool immediately);
    // The same at a height, keeping the target's other coordinates.
    void FocusPosition(float y, bool immediately);
    engine::Camera* GetCamera() const { return _camera.get(); }
    glm::vec3 targetPosition() const;

    bool setLayoutAttribute(std::string_view name, std::string_view value) override;

  protected:
    void start() override;
    void update() override;

    virtual void ClampBoundsForDragObj();
    virtual void UpdateDragObjPos(glm::vec2 screen_pos);
    virtual void UpdateInertia();
    virtual void UpdateCameraPositionLerp();

  private:
    glm::vec3 clamp(glm::vec3 position) const;
    glm::vec3 screenToWorld(glm::vec2 screen) const;
    glm::vec2 GetPrevMousePos(glm::vec2 current) const;
    void setInertiaFrom(glm::vec2 screen_pos);
    void GetViewportTopBottomPos();
    void setTarget(glm::vec3 position);
    void handleTouches();
    float planeZ() const;
};
