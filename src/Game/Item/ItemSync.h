#pragma once
// Applies a sync block that a reply of this feature carries. The player record applies whole blocks; until it
// takes them, the goods and shard parts are applied here and the rest is owed.

#include "BlendProtocol.pb.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/GoodsManager.h"
#include "engine/core/NotBuiltYet.h"

namespace ItemSync {
inline void apply(const ProtoMessage::MsgUserSyncData& block) {
    NotBuiltYet("player sync");
    if (block.has_goods()) GoodsManager::getInstance().SyncGoods(&block.goods());
    if (block.has_debris()) DebrisProxy::getInstance().SyncData(&block.debris());
}
}  // namespace ItemSync
