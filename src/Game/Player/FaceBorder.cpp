/*
 * Shows a frame either as a sprite on the node's own image or as a prefab laid over it. LoadBorder
 * removes the earlier prefab, then the frame's table row picks the branch. drawAnimated hides the
 * image with alpha 0, fits the prefab to the node and sets its effect layer.
 */
#include "Game/Player/FaceBorder.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Player/FaceFrameConfig.h"
#include "framework/assets/ObjectTemplateLoadManager.h"
#include "framework/ui/UITemplate.h"
#include "framework/ui/effects/UIEffects.h"

namespace {

// The static picture of a frame; a frame without row or picture loads the default frame.
engine::Shared<engine::Sprite> loadFramePicture(int32_t frame_id, int64_t owner_key) {
    auto row = FaceFrameConfig::Get(frame_id);
    std::string icon = row && !row->icon.empty() ? row->icon : Utils::kDefaultFaceFrame;
    return Utils::loadSprite(Utils::kFaceFrameFolder + icon, owner_key);
}

}  // namespace

void FaceBorder::LoadBorder(int32_t frame_id, int32_t layer) {
    if (frame_id >= 0) frame_faceId = frame_id;
    image_border = node()->getComponent<engine::Image>().get();
    if (!image_border) return;
    // Destroyed before either branch, so a change from an animated frame to a static one leaves no
    // old prefab behind.
    if (obj_face_border) obj_face_border->destroy();
    obj_face_border = nullptr;
    image_border->setRaycastTarget(false);
    auto row = FaceFrameConfig::Get(frame_faceId);
    if (!row || row->useEffect == 0) {
        image_border->setSprite(loadFramePicture(frame_faceId, static_cast<int64_t>(id())));
        // Undoes the alpha 0 that an earlier animated frame left on the image.
        image_border->setAlpha(1);
        return;
    }
    drawAnimated(layer);
}

void FaceBorder::drawAnimated(int32_t layer) {
    image_border->setAlpha(0);
    std::string path = kAnimatedPrefix + std::to_string(frame_faceId) + ".prefab";
    engine::Node* border = Tavrel::ObjectTemplateLoadManager::Instance().LoadSync(path, node());
    if (!border) return;
    obj_face_border = border;
    glm::vec2 target = node()->sizeDelta();
    glm::vec2 own = border->sizeDelta();
    // Each axis is scaled on its own: a 200 by 100 prefab on a 100 by 100 node gets 0.5 and 1. The
    // size check avoids a division by zero.
    if (own.x > 0 && own.y > 0) border->setLocalScale({target.x / own.x, target.y / own.y, 1});
    engine::Node* effect = border->findDeep("Effect");
    if (!effect) return;
    int use = layer > 0 ? layer : EffectLayerAbove(effect);
    if (use > 0) effect->setLayer(use, true);
}

int FaceBorder::EffectLayerAbove(engine::Node* effect) {
    // The walk starts at the parent, so a layer named on the effect node itself does not count.
    for (engine::Node* at = effect ? effect->parent() : nullptr; at; at = at->parent()) {
        if (auto tpl = at->getComponent<Tavrel::UITemplate>(); tpl && tpl->effect_layer > 0) return tpl->effect_layer;
        if (auto camera = at->getComponent<Tavrel::UIEffectCameraComponent>(); camera && camera->effect_layer > 0)
            return camera->effect_layer;
    }
    return 0;
}

void FaceBorder::onDestroy() {
    if (obj_face_border) obj_face_border->destroy();
    image_border = nullptr;
}
