#pragma once
// What the trial's scene and its dialogs share: the store, a stage's row and the stage dialogs' pop-up.

#include <cstdint>

#include "Game/Tower/TrialConfigs.h"
#include "Game/Tower/TrialProxy.h"
#include "engine/core/Any.h"
#include "framework/ui/PopUpManager.h"

namespace TrialParts {

inline TrialProxy& trial() { return TrialProxy::getInstance(); }

inline engine::Ptr<TrialStageInfoConfig> stageRow(int32_t stage) {
    return TrialStageInfoConfigManager::getInstance().getConfig(trial().difficulty, stage);
}

inline Tavrel::PopUpOptions popUp(int32_t stage) {
    return {.param = engine::Any(stage), .show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f};
}

}  // namespace TrialParts
