#include "Game/Item/ThingHooks.h"

#include <vector>

namespace {

std::vector<bool (*)()>& doubleRewardScenes() {
    static std::vector<bool (*)()> scenes;
    return scenes;
}

std::vector<void (*)()>& goodsSyncListeners() {
    static std::vector<void (*)()> listeners;
    return listeners;
}

}  // namespace

DoubleRewardScene::DoubleRewardScene(bool (*doubled)()) { doubleRewardScenes().push_back(doubled); }

bool inDoubleRewardScene() {
    for (auto doubled : doubleRewardScenes())
        if (doubled()) return true;
    return false;
}

AfterGoodsSync::AfterGoodsSync(void (*listener)()) { goodsSyncListeners().push_back(listener); }

void goodsSynced() {
    for (auto listener : goodsSyncListeners()) listener();
}
