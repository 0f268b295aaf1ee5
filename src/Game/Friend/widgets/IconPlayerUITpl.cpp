/*
 * Draws a player's avatar and face frame on the icon template. SetInfo sets the picture, then
 * finds the frame image by its place in the node tree and lets a FaceBorder load the border there.
 */
#include "Game/Friend/widgets/IconPlayerUITpl.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Player/FaceBorder.h"
#include "framework/core/SceneObjectEx.h"

namespace {
constexpr std::size_t kFrameIndex = 1;
constexpr int32_t kLayerOfTemplate = -1;
}  // namespace

// Climbs from the face to its holder and on to the holder's parent, then takes that node's second
// child. Rearranging the template's children therefore breaks the lookup.
engine::Image* IconPlayerUITpl::frameImage() const {
    engine::Image* face = c_img_challenger_face.get();
    if (!face || !face->node()->parent() || !face->node()->parent()->parent()) return nullptr;
    engine::Node* frame = face->node()->parent()->parent()->child(kFrameIndex);
    return frame ? frame->getComponent<engine::Image>().get() : nullptr;
}

void IconPlayerUITpl::SetInfo(const std::string& png, int32_t face_frame_id) {
    engine::Image* face = c_img_challenger_face.get();
    if (face && !png.empty()) face->setSprite(Utils::loadUserFace(png, ownerKey()));
    engine::Image* frame = frameImage();
    if (!frame) return;
    auto* border = Tavrel::SceneObjectEx::AddComponentIfNeeded<FaceBorder>(frame->node());
    border->LoadBorder(face_frame_id, kLayerOfTemplate);
}

void IconPlayerUITpl::SetMaterial(const std::string& material) {
    if (engine::Image* face = c_img_challenger_face.get())
        face->setMaterial(material.empty() ? std::string(engine::material::kDefault) : material);
}
