#pragma once
// A player's head: the avatar picture inside the player's face frame.
//
//   icon->SetInfo(User::face, User::face_frame_id);   // an empty face name keeps the face shown
//
// The frame is drawn on the image beside the face's holder (the template's second child).

#include <cstdint>
#include <string>

#include "IconPlayerUITplGen.h"

class IconPlayerUITpl : public UICodeGenerate::IconPlayerUITplGen {
  public:
    void SetInfo(const std::string& png, int32_t face_frame_id);
    // A material name of engine/render/Material.h; empty restores the default.
    void SetMaterial(const std::string& material);
    // The image that carries the frame; null when the template lacks it.
    engine::Image* frameImage() const;
};
