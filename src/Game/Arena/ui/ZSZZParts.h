/*
 * Gives the ZSZZ scenes and dialogs one way to reach the store and config, turn a reward string
 * into icons, open a pop-up and draw a framed head. The helpers keep no state of their own;
 * whatever lasts is in the ZSZZProxy singleton. Icons come from iconOn once, at wake-up, and are
 * then passed to showReward whenever the reward changes.
 */
#pragma once
// What the ZSZZ screens share: the store, the help entry, reward icons, pop-ups and heads.

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Arena/ZSZZProxy.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/FaceBorder.h"
#include "engine/core/Any.h"
#include "engine/render/Image.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"

namespace ZSZZParts {

using ProtoMessage::MsgZSZZUserRankInfo;

constexpr int kHelpEntry = 158279;
// Must agree with the number of fixed top rows in the war scene, whose pooled list starts at the
// rank after this one.
constexpr int kTopRows = 3;

inline ZSZZProxy& zszz() { return ZSZZProxy::getInstance(); }
inline const Tavrel::CommonGlobalConfig& global() { return Tavrel::CommonGlobalConfig::Instance(); }

template <class Binder>
engine::Ref<UIThingClickTips> iconOn(const engine::Ref<Binder>& binder) {
    // A null result keeps its place in the caller's icon list, so later icons still match their
    // items.
    if (!binder) return {};
    return Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingClickTips>(binder->node());
}

// Icon i shows item i of the reward; icons beyond the items are hidden.
inline void showReward(const std::vector<engine::Ref<UIThingClickTips>>& icons, const std::string& reward) {
    std::vector<ThingPtr> items;
    // An empty reward creates nothing, which leaves the item list empty and hides all icons.
    if (!reward.empty())
        if (auto made = ThingFactory::CreateThings(&reward)) items = *made;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (!icons[i]) continue;
        icons[i]->node()->setActive(i < items.size());
        if (i < items.size()) icons[i]->showThing(items[i]);
    }
}

// A click on the mask closes the dialog too, so a dialog can't rely on its own buttons for
// clean-up.
inline void popUp(Tavrel::UIDialog* dialog, engine::Any param = {}) {
    Tavrel::PopUpManager::instance().AddPopUp(
        dialog, {.param = std::move(param), .show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f});
}

inline void showHead(const engine::Ref<engine::Image>& head, const engine::Ref<engine::Image>& frame,
                     const std::string& face, int32_t frame_id, int64_t owner) {
    if (head) head->setSprite(Utils::loadUserFace(face, owner));
    if (frame) Tavrel::SceneObjectEx::AddComponentIfNeeded<FaceBorder>(frame->node())->LoadBorder(frame_id, -1);
}

inline std::string countDown(int64_t seconds) { return Utils::formatSecondsToHHNNSS(seconds, true); }

inline void leaveAndRoute() {
    // The current scene is popped first, so that whatever Show opens does not lie on top of it.
    Tavrel::SceneManager::instance().popScene();
    ZSZZCommand::Show();
}

inline bool isRobot(const MsgZSZZUserRankInfo& record) { return record.uid() == global().ZSZZ_ROBOT_UID; }

}  // namespace ZSZZParts
