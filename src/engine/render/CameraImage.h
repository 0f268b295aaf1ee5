#pragma once
// Shows, over its rectangle, what a camera films into a texture: a picture of other layers that sits in the UI
// like any image, so the masks above it clip it and the canvases sort it.
//
// The image keeps its camera over its rectangle: each frame the camera moves to the rectangle's centre, sees
// exactly the rectangle's height, and draws into a texture of the rectangle's size in screen pixels, so what
// the camera films shows in place, one texture pixel per screen pixel. Give the camera a culling mask of the
// layers to show and keep those layers out of the camera that draws the image, or they show twice.

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"

namespace engine {

class CameraImage : public Cloneable<CameraImage, Graphic> {
  public:
    CameraImage() = default;
    // A copy films with its own camera into a texture of its own.
    CameraImage(const CameraImage& other) : Cloneable(other), camera_(other.camera_) {}

    // Made under a child "Camera" on first use (clearing to transparent, seeing no layer until told).
    Camera* camera();
    void setCamera(Camera* camera) { camera_ = camera; }
    // The texture the camera draws into; null until the first frame placed it.
    const Shared<Texture>& texture() const { return texture_; }

    // Moves the camera over the rectangle and sizes its texture; runs each frame before drawing.
    void follow();

    const Texture* mainTexture() const override;
    void remapRefs(const CloneMap& map) override;

  protected:
    void awake() override { wantLateUpdate(true); }
    void lateUpdate() override { follow(); }
    void populateMesh(Mesh& mesh) override;

  private:
    Camera* screenCamera() const;

    Ref<Camera> camera_;
    Shared<Texture> texture_;
};

}  // namespace engine
