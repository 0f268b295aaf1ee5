/*
 * Keeps the skin infos in two maps, _dict for skins that became owned and _not_have_dict for the
 * rest, and answers the screens' list queries from them. Request replies and sync blocks all pass
 * through _UpdateDatas, which updates infos or moves them between the maps before the matching
 * event fires. A full load then rebuilds the placeholders from the unlock table. Ended trials
 * remain in _dict, so a query that needs usable skins has to ask is_had() as well.
 */
#include "Game/Skin/HeroSkinProxy.h"

#include <algorithm>

#include "BlendProtocol.pb.h"
#include "Game/Common/GateUtils.h"
#include "Game/Hero/Heroes.h"
#include "Game/Player/UserParts.h"
#include "Game/Skin/HeroSkinCollectProxy.h"
#include "Game/Skin/SkinGiftBag.h"
#include "framework/core/TimeUtil.h"

namespace {
using Cond = HeroSkinUnlockConditionType;

bool listsHero(const HeroSkinUnlockConfig& row, int32_t hero_cid) {
    return std::find(row.hero_cid.begin(), row.hero_cid.end(), hero_cid) != row.hero_cid.end();
}

// Copies the pointers, not the infos, so the list shares its skins with the store and follows
// later updates.
template <class Dict>
std::vector<HeroSkinInfoPtr> values(const Dict& dict) {
    std::vector<HeroSkinInfoPtr> list;
    list.reserve(dict.size());
    for (const auto& [id, info] : dict) list.push_back(info);
    return list;
}

bool costKind(const std::string& cond) {
    // A row may leave a condition blank; a blank one is no cost and is not handed to the parser.
    if (cond.empty()) return false;
    HeroSkinUnlockConditionType type;
    int32_t id, count;
    HeroSkinUnlockConfigManager::ParseUnlockParse(cond, type, id, count);
    return type == Cond::GOODS_COST || type == Cond::MONEY_RES_COST || type == Cond::CHARGE;
}
}  // namespace

// With end_time 100 the skin is usable at second 100 and ended at 101; an end_time of 0 or less
// never ends.
bool HeroSkinInfo::is_ttrial_end() const { return end_time >= 1 && end_time < Tavrel::TimeUtil::now(); }

void HeroSkinInfo::Unpack(const ProtoMessage::MsgHeroSkinInfo& message) {
    skin_cid = message.skin_cid();
    get_time = message.get_time();
    end_time = message.end_time();
    level = message.level();
    _is_had = message.is_had();
    // Null when the table has no such skin, so readers of config check it first.
    config = HeroSkinUnlockConfig::Get(skin_cid);
}

// A skin without a row or without heroes counts as hero 0, and therefore comes after those with a
// positive hero id.
bool HeroSkinInfo::CompareTo(const HeroSkinInfo& other) const {
    auto hero = [](const HeroSkinInfo& info) {
        return info.config && !info.config->hero_cid.empty() ? info.config->hero_cid.front() : 0;
    };
    return hero(*this) > hero(other);
}

// ---- merging

void HeroSkinProxy::_UpdateDatas(const ProtoMessage::MsgHeroSkinInfoResult& result) {
    for (const auto& message : result.info_list()) {
        const int32_t id = message.skin_cid();
        // An owned skin is updated where it is, even when the record says it is no longer had or
        // its trial has ended; is_had() then tells the difference.
        if (HeroSkinInfoPtr* owned = _dict.find(id)) {
            (*owned)->Unpack(message);
            continue;
        }
        if (HeroSkinInfoPtr* placeholder = _not_have_dict.find(id)) {
            // The same object moves to the owned map, so a screen that holds the placeholder sees
            // the skin become owned. The pointer is copied because the map entry it came from is
            // erased below.
            HeroSkinInfoPtr info = *placeholder;
            info->Unpack(message);
            if (info->_is_had && !info->is_ttrial_end()) {
                _dict[id] = info;
                _not_have_dict.erase(id);
            }
            continue;
        }
        auto info = std::make_shared<HeroSkinInfo>();
        info->Unpack(message);
        // A first record goes by the same test as a placeholder: not had, or already ended, files
        // it as not owned.
        if (!info->_is_had || info->is_ttrial_end())
            _not_have_dict[id] = info;
        else
            _dict[id] = info;
    }
    // The event names one hero, the first of the first record's row, even if the reply covers
    // skins of several heroes. An empty reply, or a first skin without a row or heroes, fires
    // nothing.
    if (result.info_list_size() == 0) return;
    engine::Ptr<HeroSkinUnlockConfig> first = HeroSkinUnlockConfig::Get(result.info_list(0).skin_cid());
    if (first && !first->hero_cid.empty()) OnHeroSkinsMerged.fire(first->hero_cid.front());
}

// Must follow the merge of the load reply: it skips what _dict holds, so a skin not yet merged
// would get a placeholder despite being owned. The infos are new objects, and a placeholder kept
// from before the load gets no further updates.
void HeroSkinProxy::InitNotHaveSkinList() {
    _not_have_dict.clear();
    const int32_t now = Tavrel::TimeUtil::now();
    for (const auto& [id, row] : HeroSkinUnlockConfig::ConfigMap()) {
        if (_dict.contains(id)) continue;
        auto info = std::make_shared<HeroSkinInfo>();
        info->skin_cid = id;
        info->get_time = now;
        info->config = row.get();
        _not_have_dict[id] = info;
    }
}

void HeroSkinProxy::_OnLoadSkinInfoSucc(const ProtoMessage::MsgHeroSkinInfoResult& result) {
    _UpdateDatas(result);
    InitNotHaveSkinList();
    OnLoadSkinInfoSucc.fire();
}

void HeroSkinProxy::_OnSkinPutupSucc(const ProtoMessage::MsgHeroSkinInfoResult& result) {
    _UpdateDatas(result);
    // The reply's first record is taken as the skin put on; an empty reply fires no event.
    if (result.info_list_size() > 0) OnSkinPutupSucc.fire(result.info_list(0).skin_cid());
}

void HeroSkinProxy::_OnSkinBuySucc(const ProtoMessage::MsgHeroSkinInfoResult& result) {
    _UpdateDatas(result);
    if (result.info_list_size() == 0) return;
    const int32_t id = result.info_list(0).skin_cid();
    OnSkinBuySucc.fire(id);
    engine::Ptr<HeroSkinUnlockConfig> row = HeroSkinUnlockConfig::Get(id);
    // The new skin can lift the owned count to the next reward step, so the collection's dot is
    // worked out again after the merge.
    HeroSkinCollectProxy::getInstance().PostRedDot(row ? row->collect_id : 0);
}

void HeroSkinProxy::_OnSkinUpgradeSucc(const ProtoMessage::MsgHeroSkinInfoResult& result) {
    _UpdateDatas(result);
    // Fires even for an empty reply, unlike the put-up and buy events.
    OnSkinUpgradeSucc.fire();
}

void HeroSkinProxy::SyncData(const ProtoMessage::MsgHeroSkinInfoResult* result) {
    if (!result) return;
    _UpdateDatas(*result);
    // Fires for each block that carries skins, before the purchase event below.
    OnLoadSkinSyncSucc.fire();
    // A one-skin block is how a store purchase arrives.
    if (result->info_list_size() == 1 && result->info_list(0).is_had())
        OnSkinBuySucc.fire(result->info_list(0).skin_cid());
}

// ---- queries

HeroSkinInfoPtr HeroSkinProxy::GetSkin(int skin_cid) {
    auto& self = getInstance();
    if (HeroSkinInfoPtr* owned = self._dict.find(skin_cid)) return *owned;
    if (HeroSkinInfoPtr* other = self._not_have_dict.find(skin_cid)) return *other;
    return nullptr;
}

std::vector<HeroSkinInfoPtr> HeroSkinProxy::GetHadSkinList() const { return values(_dict); }

// Includes ended trials filed here by a merge, as long as their row has need_show.
std::vector<HeroSkinInfoPtr> HeroSkinProxy::GetNotHaveSkinList() const {
    std::vector<HeroSkinInfoPtr> list;
    for (const auto& [id, info] : _not_have_dict)
        if (info->config && info->config->need_show) list.push_back(info);
    return list;
}

// Owned skins come first and are listed whatever their need_show says; that filter applies to the
// others.
std::vector<HeroSkinInfoPtr> HeroSkinProxy::GetAllShowList() const {
    std::vector<HeroSkinInfoPtr> list = GetHadSkinList();
    for (auto& info : GetNotHaveSkinList()) list.push_back(std::move(info));
    return list;
}

// Reads _dict without asking is_had(), so an ended trial is still in the list.
std::vector<HeroSkinInfoPtr> HeroSkinProxy::GetSkinsForHcid(int32_t hero_cid) const {
    std::vector<HeroSkinInfoPtr> list;
    for (const auto& [id, info] : _dict)
        if (info->config && listsHero(*info->config, hero_cid)) list.push_back(info);
    return list;
}

int HeroSkinProxy::GetSkinCountByCollectId(int32_t collect_id) const {
    int count = 0;
    // Ended trials do not count: three owned skins of a collection, one of them an ended trial,
    // give 2. The reward steps are measured against this number.
    for (const auto& [id, info] : _dict)
        if (info->is_had() && info->config && info->config->collect_id == collect_id) ++count;
    return count;
}

std::vector<HeroSkinInfoPtr> HeroSkinProxy::GetOneSkinCollectList(int32_t collect_id) const {
    const auto& open_times = ActivitySkinGiftBagConfigManager::getInstance().dic_skin_cid_open_time();
    const int32_t now = Tavrel::TimeUtil::now();
    std::vector<HeroSkinInfoPtr> list;
    for (HeroSkinUnlockConfig* row : HeroSkinUnlockConfigManager::getInstance().GetListByCollectCid(collect_id)) {
        // Applies to owned skins too. With an open time of 1000 the skin is left out at 999 and
        // listed from 1000; a skin without an open time is always considered.
        if (auto open = open_times.find(row->id); open != open_times.end() && open->second > now) continue;
        if (const HeroSkinInfoPtr* info = _dict.find(row->id))
            list.push_back(*info);
        else if (const HeroSkinInfoPtr* other = _not_have_dict.find(row->id))
            list.push_back(*other);
    }
    return list;
}

std::vector<HeroSkinInfoPtr> HeroSkinProxy::GetAllChargeSkin() const {
    std::vector<HeroSkinInfoPtr> list;
    // Keeps the table's order and leaves out a row that has no info in either map yet.
    for (HeroSkinUnlockConfig* row : HeroSkinUnlockConfigManager::getInstance().GetAllNormalChargeSkin())
        if (HeroSkinInfoPtr info = GetSkin(row->id)) list.push_back(std::move(info));
    return list;
}

std::vector<HeroSkinInfoPtr> HeroSkinProxy::GetAllShowGroupList(SkinDataType type,
                                                                const HeroSkinUnlockConfig& config) const {
    auto& table = HeroSkinUnlockConfigManager::getInstance();
    // Stays empty for a HERO request whose row lists no hero, and the result is then empty as
    // well.
    HeroSkinUnlockConfigManager::Rows group;
    if (type == SkinDataType::COLLECT)
        group = table.GetListByCollectCid(config.collect_id);
    else if (type == SkinDataType::HERO && !config.hero_cid.empty())
        group = table.GetListByHeroCid(config.hero_cid.front());
    std::vector<HeroSkinInfoPtr> candidates = GetAllShowList();
    // The base skin is offered as owned and permanent when the server has not listed it, but it
    // still needs a row in the group to be shown. This info is made for the returned list alone
    // and is not stored, so later merges do not reach it.
    if (!_dict.contains(kBaseSkin)) {
        auto base = std::make_shared<HeroSkinInfo>();
        base->skin_cid = kBaseSkin;
        base->_is_had = true;
        base->config = HeroSkinUnlockConfig::Get(kBaseSkin);
        candidates.push_back(base);
    }
    std::vector<HeroSkinInfoPtr> list;
    for (const HeroSkinInfoPtr& info : candidates) {
        if (Utils::CheckFunctionHide("hero_skin_design", std::to_string(info->skin_cid))) continue;
        for (const HeroSkinUnlockConfig* row : group)
            if (row->id == info->skin_cid) list.push_back(info);
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const HeroSkinInfoPtr& a, const HeroSkinInfoPtr& b) { return a->skin_cid < b->skin_cid; });
    return list;
}

bool HeroSkinProxy::IsCostResSkin(const HeroSkinInfo& info) {
    if (!info.config) return false;
    // One cost condition is enough, whichever of the two it is.
    return costKind(info.config->unlock_cond1) || costKind(info.config->unlock_cond2);
}

bool HeroSkinProxy::IsDressed(int32_t skin_id) {
    engine::Ptr<HeroSkinUnlockConfig> row = HeroSkinUnlockConfig::Get(skin_id);
    if (!row) return false;
    HeroRef hero = Heroes::find(row->hero_cid);
    // False also when no hero is found for the row, so an unowned hero's skin never counts as
    // worn.
    return hero && hero->skin_cid == skin_id;
}

namespace {
// Every sync block hands the skins on, changed or not.
const bool kUserSync = [] {
    // Registered during static initialisation, for its side effect. A block without skins arrives
    // as null, which SyncData ignores, so no event fires for it.
    UserParts::setSyncReceiver(
        UserParts::SyncHolder::HeroSkins, +[](const ProtoMessage::MsgUserSyncData& data) {
            HeroSkinProxy::getInstance().SyncData(data.has_hero_skins() ? &data.hero_skins() : nullptr);
        });
    return true;
}();
}  // namespace
