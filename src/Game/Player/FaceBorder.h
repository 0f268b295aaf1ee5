#pragma once
// Draws a face frame on the avatar-frame image of its node: the frame's static picture, or its animated asset
// scaled over the image. Callers add it to the frame image's node when missing and call LoadBorder again to
// redraw. The frame never takes a tap meant for the avatar below it.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

class FaceBorder : public engine::Component {
  public:
    // A negative frame id redraws the frame drawn last. A layer above 0 is used for the animated frame's
    // effects; otherwise the layer comes from the nearest ancestor that names one (EffectLayerAbove).
    void LoadBorder(int32_t frame_id, int32_t layer = -1);
    // The effect layer of the nearest ancestor of `effect` that names one: a screen template's, else an effect
    // camera's (a list whose effects a camera films); 0 when none does.
    static int EffectLayerAbove(engine::Node* effect);

    int32_t frame_faceId = 0;
    engine::Ref<engine::Node> obj_face_border;
    engine::Ref<engine::Image> image_border;

  protected:
    void onDestroy() override;

  private:
    static constexpr const char* kAnimatedPrefix = "Assets/GameRes/UIPrefabs/face/FaceBorder_";
    void drawAnimated(int32_t layer);
};
