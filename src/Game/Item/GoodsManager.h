#pragma once
// The player's goods counts by goods id: loaded with the user data, changed by the goods push (100006) and by
// the goods part of sync blocks. It never sends a request. Every change fires OBSERVER_GOODS_CHANGE on its own
// bus with the ids concerned (a std::vector<int>); a sync fires it twice, first the changed ids, then the
// deleted ones. Listeners may close their own screen from inside the event.
//
//   GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE, {this, &X::onGoods});
//   int owned = GoodsManager::getInstance().getGoodsCount(cfg_id);

#include <vector>

#include "Game/Item/Goods.h"
#include "engine/core/Object.h"
#include "engine/util/OrderedMap.h"
#include "framework/core/Observer.h"
#include "framework/core/Singleton.h"
#include "google/protobuf/repeated_field.h"

namespace Tavrel {
class NetData;
}
namespace ProtoMessage {
class MsgCoreGoodsChangedResult;
class MsgCoreGoodsInfo;
class MsgLobbyUserInfoResult;
}  // namespace ProtoMessage

class GoodsManager : public engine::Object {
  public:
    static constexpr int OBSERVER_GOODS_CHANGE = 1;
    static GoodsManager& getInstance() { return Singleton<GoodsManager>::Instance(); }

    Observer observer;

    // Registers the push handler once.
    void initialize();
    // Replaces all goods with the goods list of the user data.
    void onUserInfoResult(const ProtoMessage::MsgLobbyUserInfoResult& result);
    void onGoodsList(const google::protobuf::RepeatedPtrField<ProtoMessage::MsgCoreGoodsInfo>& list);
    // None changes nothing.
    void SyncGoods(const ProtoMessage::MsgCoreGoodsChangedResult* result);

    GoodsPtr getGoodsInfo(int cfg_id) const;
    int getGoodsCount(int cfg_id) const;
    bool isGoodsTreasureBox(int cfg_id) const;
    bool isHasGoodsTreasureBox(int cfg_id) const;
    // Owned goods in the order they were first stored.
    const engine::OrderedMap<int, GoodsInfoPtr>& dic_goods() const { return _dic_goods; }

    void _onGoodsChange(Tavrel::NetData& data);

  private:
    void _changeGoods(const google::protobuf::RepeatedPtrField<ProtoMessage::MsgCoreGoodsInfo>& list);
    void _removeGoods(const google::protobuf::RepeatedField<int32_t>& ids);

    engine::OrderedMap<int, GoodsInfoPtr> _dic_goods;
    bool _init = false;
};
