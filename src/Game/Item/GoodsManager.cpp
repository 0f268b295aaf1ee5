/*
 * Keeps the goods the player holds in one map by config id and announces each change on the
 * observer. The full list of the user data replaces the map, while sync blocks and server pushes
 * both end in SyncGoods, which applies changed goods, then deletions, then calls goodsSynced.
 * Stored entries have a count of at least 1, so an id that is missing from the map means that none
 * is held.
 */
#include "Game/Item/GoodsManager.h"

#include "Game/Common/PushRead.h"
#include "Game/Item/ThingHooks.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserParts.h"
#include "UserProtocol.pb.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/net/NetUtil.h"
#include "framework/net/NotifyService.h"

namespace {

// The constant exists for its initializer, which registers the startup step while the program's
// statics are built.
const bool kStartup = LoginStartup::add("GoodsManager.initialize", [] { GoodsManager::getInstance().initialize(); });

// Both ends count as inside; a range whose low is above its high matches nothing.
bool within(int id, int low, int high) { return id >= low && id <= high; }
}  // namespace

void GoodsManager::initialize() {
    if (_init) return;
    _init = true;
    UserParts::setInfoReceiver(UserParts::InfoHolder::Goods, {this, &GoodsManager::onUserInfoResult});
    UserParts::setSyncReceiver(UserParts::SyncHolder::Goods,
                               {this, [this](const ProtoMessage::MsgUserSyncData& block) {
                                    // A block without a goods part becomes a null pointer, which
                                    // SyncGoods ignores without firing an event.
                                    SyncGoods(block.has_goods() ? &block.goods() : nullptr);
                                }});
    Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::LOBBY_NOTIFY_USER_GOODS_CHANGE,
                                          {this, &GoodsManager::_onGoodsChange});
}

void GoodsManager::_onGoodsChange(Tavrel::NetData& data) {
    ProtoMessage::MsgCoreGoodsChangedResult result;
    Tavrel::NetUtil::parseFromHttpStr(data.readString(), result);
    // A push that reports failure leaves the map as it is and fires nothing.
    if (!Utils::resultSuccess(result.result_code())) return;
    SyncGoods(&result);
}

void GoodsManager::SyncGoods(const ProtoMessage::MsgCoreGoodsChangedResult* result) {
    if (!result) return;
    _changeGoods(result->goods_infos());
    // Deletion runs second, so an id present in both lists ends up removed.
    _removeGoods(result->deleted_goods_cfg_id_list());
    goodsSynced();
}

void GoodsManager::_changeGoods(const google::protobuf::RepeatedPtrField<ProtoMessage::MsgCoreGoodsInfo>& list) {
    std::vector<int> ids;
    for (const auto& info : list) {
        // A count below 1 means the good is used up. Other entries are stored as copies, so they
        // outlive the message they came in.
        if (info.count() < 1)
            _dic_goods.erase(info.cfg_id());
        else
            _dic_goods.set(info.cfg_id(), std::make_shared<const ProtoMessage::MsgCoreGoodsInfo>(info));
        // An id listed twice is announced once, though its last entry decides what is stored.
        if (std::find(ids.begin(), ids.end(), info.cfg_id()) == ids.end()) ids.push_back(info.cfg_id());
    }
    observer.update(OBSERVER_GOODS_CHANGE, ids);
}

void GoodsManager::_removeGoods(const google::protobuf::RepeatedField<int32_t>& ids) {
    for (int id : ids) _dic_goods.erase(id);
    observer.update(OBSERVER_GOODS_CHANGE, std::vector<int>(ids.begin(), ids.end()));
}

void GoodsManager::onUserInfoResult(const ProtoMessage::MsgLobbyUserInfoResult& result) {
    onGoodsList(result.goods_info_list());
}

void GoodsManager::onGoodsList(const google::protobuf::RepeatedPtrField<ProtoMessage::MsgCoreGoodsInfo>& list) {
    _dic_goods.clear();
    for (const auto& info : list)
        if (info.count() > 0)
            _dic_goods.set(info.cfg_id(), std::make_shared<const ProtoMessage::MsgCoreGoodsInfo>(info));
    std::vector<int> ids;
    // The ids are read back from the rebuilt map, so entries skipped for a count of 0 are not
    // announced.
    for (const auto& [id, info] : _dic_goods) ids.push_back(id);
    observer.update(OBSERVER_GOODS_CHANGE, ids);
}

GoodsPtr GoodsManager::getGoodsInfo(int cfg_id) const {
    const auto* found = _dic_goods.find(cfg_id);
    return GoodsFactory::create(found ? *found : nullptr);
}

int GoodsManager::getGoodsCount(int cfg_id) const {
    auto goods = getGoodsInfo(cfg_id);
    // An id that is not held gives a null good here, which counts as 0.
    return goods ? goods->getCount() : 0;
}

bool GoodsManager::isGoodsTreasureBox(int cfg_id) const {
    const auto& g = Tavrel::CommonGlobalConfig::Instance();
    return within(cfg_id, g.THING_YI_JI_BAO_SHI_BAG, g.THING_SHI_WU_JI_BAO_SHI_BAG) ||
           within(cfg_id, g.TRAIN_GOODS_PU_TONG, g.TRAIN_GOODS_ZHI_ZUN) ||
           within(cfg_id, g.THING_GUILD_BOX_START, g.THING_GUILD_BOX_END);
}

// For three ids the answer is whether a different, paired good is held; for any other id it is
// true, even when the player holds none of it.
bool GoodsManager::isHasGoodsTreasureBox(int cfg_id) const {
    const auto& g = Tavrel::CommonGlobalConfig::Instance();
    if (cfg_id == g.THING_TONG_YAO_SHI) return getGoodsCount(g.THING_TONG_BAO_XIANG) > 0;
    if (cfg_id == g.THING_YIN_YAO_SHI) return getGoodsCount(g.THING_YIN_BAO_XIANG) > 0;
    if (cfg_id == g.THING_JIN_YAO_SHI) return getGoodsCount(g.THING_JIN_BAO_XIANG) > 0;
    return true;
}
