#pragma once
// Helpers shared by the hero growth tests.

#include <utility>
#include <vector>

#include "Game/Item/GoodsManager.h"
#include "Game/Player/tests/PlayerTestKit.h"
#include "GoodsProtocol.pb.h"

namespace growthtest {

// The growth screens' layouts from the checkout, and the item widgets they hold.
inline void addGrowthLayouts() {
    playertest::addLayouts(
        {playertest::sourceDir() / "src/Game/HeroGrowth/ui", playertest::sourceDir() / "src/Game/Item/ui"});
}

// Puts these goods counts in the goods store, as a goods list reply would.
inline void holdGoods(const std::vector<std::pair<int, int>>& counts) {
    google::protobuf::RepeatedPtrField<ProtoMessage::MsgCoreGoodsInfo> list;
    for (auto [id, count] : counts) {
        auto* goods = list.Add();
        goods->set_cfg_id(id);
        goods->set_count(count);
    }
    GoodsManager::getInstance().onGoodsList(list);
}

}  // namespace growthtest
