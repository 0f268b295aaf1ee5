/*
 * Shows one face frame and reports taps on it to its owner, which sets the selection mark through
 * SetSelect. The first tap on a new frame also clears its red dot, on screen and with the manager.
 */
#include "Game/Player/ui/ItemFaceFrameChangeUITpl.h"

#include "Game/Player/FaceBorder.h"
#include "Game/Player/FaceFrameManager.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<ItemFaceFrameChangeUITpl> kItemFrame{ItemFaceFrameChangeUITpl::OBJECT_TEMPLATE_PATH};
}

void ItemFaceFrameChangeUITpl::SetInfo(engine::Ptr<FaceFrameConfig> config, SelectAction callback) {
    _config = config;
    _select_action = std::move(callback);
    _is_new = config && FaceFrameManager::getInstance().IsNew(config->cfg_id);
    c_image_red_point->node()->setActive(_is_new);
    // Refilling an item drops its mark, so the owner must select again after SetInfo.
    c_image_select->node()->setActive(false);
    c_icon_face_frame->node()->getOrAddComponent<FaceBorder>()->LoadBorder(config ? config->cfg_id : 0, -1);
}

void ItemFaceFrameChangeUITpl::SetSelect(bool selected) { c_image_select->node()->setActive(selected); }

void ItemFaceFrameChangeUITpl::_OnClickButton_click() {
    ItemFaceFrameChangeUITplGen::_OnClickButton_click();
    if (_select_action) _select_action(this);
    if (!_is_new || !_config) return;
    // Cleared before the request goes out, so further taps send no second one.
    _is_new = false;
    c_image_red_point->node()->setActive(false);
    FaceFrameManager::getInstance().ReuqestCloseFaceFrameRedPoint(_config->cfg_id);
}
