#pragma once
// Pans an orthographic camera over a bounded 2D map: one finger drags (and flings with inertia), two fingers or
// the mouse wheel zoom, and the camera can follow a node, jump to a point, and save and restore its view. The
// camera eases toward an invisible drag target each frame. The owner calls `Init` once and `Update` every frame.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Tavrel {

class CameraController2D {
  public:
    struct CameraParas {
        float _cameraSize = 0;
        float _cameraSizeDefault = 5;
        float _cameraSizeMin = 3;
        float _cameraSizeMax = 6;
        float _minX = 0, _maxX = 0, _minY = 0, _maxY = 0;
        float _zoomSensitivityMul = 4.6f;
        float _moveSensitivityMul = 1;
        float _moveSpeedMul = 20;
        float _zoomSpeedMul = 20;
        bool _supportZoom = false;
        bool freeBounds = false;
        glm::vec3 position{0, 0, 0};
        void CopyTo(CameraParas& other) const { other = *this; }
    };
    struct TimeVector3 {
        glm::vec3 pos;
        float time;
    };
    struct WorldBox {
        float x = 0, y = 0;           // world point under the lower-left corner
        float width = 0, height = 0;  // world x and y under the upper-right corner
    };

    static constexpr float kPositionZ = -50;
    static constexpr float inertiaScale = 4.5f;
    static constexpr float inertiaDamping = 50;

    void Init(engine::Camera* camera, float minX, float maxX, float minY, float maxY, float orthographicSize,
              float orthographicSizeMin, float orthographicSizeMax, float moveSensitivityMul, float zoomSensitivityMul,
              float moveSpeedMul, float zoomSpeedMul);
    void Update();

    void FocusPosition(glm::vec3 position, bool immediately, bool freeBounds);
    void FocusPosition(glm::vec3 position, float cameraSize, bool immediately, bool freeBounds);
    void FocusPosition(engine::Node* follow, bool immediately);
    void FocusPositionImmediately(glm::vec2 position);
    void SetCameraZoom(float size, bool immediately);
    float GetCameraNowSize() const;
    void ResumeFocus(bool immediately);
    void Save(bool flag = false);
    void SavePos();
    void Load() { parasSave.CopyTo(paras); }
    void SetCameraOffset(glm::vec3 offset) { offset_ = offset; }
    glm::vec2 GetCameraPosition() const;

    bool enabledCtrl = false;
    CameraParas paras;
    CameraParas parasSave;
    WorldBox screenWorldBox2D;
    glm::vec3 inertia{0, 0, 0};
    engine::Node* targetTransform() const { return dragObject_.get(); }
    engine::Node* camTransform() const { return camera_ ? camera_->node() : nullptr; }
    bool dragging() const { return dragging_; }

    // The position held within the bounds for the camera's current size.
    glm::vec3 clamp(glm::vec3 position) const;

  private:
    glm::vec3 cameraPosition() const;
    void setCameraPosition(glm::vec3 position);
    glm::vec3 targetPosition() const;
    void placeTarget(glm::vec3 position);
    glm::vec3 worldPoint(glm::vec2 screen) const;
    void drag(glm::vec3 delta);
    void zoomBy(float step);
    glm::vec3 previousSample(glm::vec2 current) const;
    void updatePosition(float delta);
    void refreshWorldBox();

    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::Node> dragObject_;
    engine::Ref<engine::Node> follow_;
    bool dragging_ = false;
    glm::vec2 lastPos_{0, 0};
    float previousPinch_ = 0;
    glm::vec3 offset_{0, 0, 0};
    std::vector<TimeVector3> mousePosList_;
};

}  // namespace Tavrel
