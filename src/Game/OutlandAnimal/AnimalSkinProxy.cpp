/*
 * Keeps two ordered maps of skin records keyed by skin id: the owned ones, fed by server messages,
 * and the rest of the config table, built only when a full reload answers. The sync block and the
 * replies to reload, put-on and purchase all pass through _UpdateDatas, so owned records are
 * written in one place. The queries read the maps and the config tables and never contact the
 * server. Whether a skin is worn is asked of AnimalProxy, not of these maps.
 */
#include "Game/OutlandAnimal/AnimalSkinProxy.h"

#include <algorithm>

#include "BlendProtocol.pb.h"
#include "Game/OutlandAnimal/AnimalProxy.h"
#include "Game/Player/UserParts.h"
#include "Game/Player/UserSession.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"

namespace {

using ProtoMessage::MsgAnimalSkinInfoResult;

// The skin requests block input and show the waiting animation.
void post(const std::string& path, Tavrel::HttpForm fields,
          GameService::SuccessCallBack<MsgAnimalSkinInfoResult> done) {
    GameService::HttpPost<MsgAnimalSkinInfoResult>(path, UserSession::packHttpParam(std::move(fields)), std::move(done),
                                                   {}, true, false, true);
}

// The whole field before the first colon is compared, so "2:500" passes while "12:500" does not.
// An empty condition is answered before the split and costs nothing.
bool costCondition(const std::string& text) {
    if (text.empty()) return false;
    const std::string type = Tavrel::splitText(text, ':').front();
    return type == "1" || type == "2" || type == "3";
}

}  // namespace

// config is null when the table has no row for the id, which is why the queries test it before
// reading from it.
void AnimalSkinInfo::Unpack(const ProtoMessage::MsgAnimalSkinInfo& message) {
    skin_cid = message.skin_cid();
    get_time = message.get_time();
    config = OutlandAnimalSkinUnlockConfig::Get(skin_cid);
}

AnimalSkinProxy& AnimalSkinProxy::getInstance() {
    return engine::instanceUntilStartOver<AnimalSkinProxy>([] { return new AnimalSkinProxy; });
}

AnimalSkinProxy::AnimalSkinProxy() {
    UserParts::setSyncReceiver(UserParts::SyncHolder::AnimalSkins,
                               {this, [this](const ProtoMessage::MsgUserSyncData& block) {
                                    // A block without the skins part leaves the stored records as
                                    // they are.
                                    if (block.has_animal_skins()) SyncData(&block.animal_skins());
                                }});
}

void AnimalSkinProxy::SyncData(const MsgAnimalSkinInfoResult* msg) {
    if (msg) _UpdateDatas(*msg);
}

void AnimalSkinProxy::_UpdateDatas(const MsgAnimalSkinInfoResult& msg) {
    for (const auto& info : msg.info_list()) {
        // A known record is refilled in place instead of replaced, so handles already given out by
        // the queries show the new values.
        if (AnimalSkinInfoPtr* found = _dict.find(info.skin_cid())) {
            (*found)->Unpack(info);
            continue;
        }
        auto skin = AnimalSkinInfoPtr::make();
        skin->Unpack(info);
        _dict.set(info.skin_cid(), skin);
    }
}

// Takes the table minus the owned ids, so _dict must be up to date before this runs. Starting from
// an empty map drops skins that have become owned since the last rebuild.
void AnimalSkinProxy::_InitNotHaveSkinList() {
    _not_have_dict.clear();
    for (const auto& [id, row] : OutlandAnimalSkinUnlockConfig::ConfigMap()) {
        if (_dict.contains(id)) continue;
        auto skin = AnimalSkinInfoPtr::make();
        skin->skin_cid = id;
        // The moment of the rebuild, since a skin that is not owned has no acquisition time.
        skin->get_time = Tavrel::TimeUtil::now();
        skin->config = row.get();
        _not_have_dict.set(id, skin);
    }
}

void AnimalSkinProxy::RequestAnimalSkinInfo(Action callback) {
    post("lobby/out/reload_animal_skin_info", {}, {this, [this, callback](const MsgAnimalSkinInfoResult& result) {
                                                       _UpdateDatas(result);
                                                       // The order matters: the remainder is computed from
                                                       // the owned map just updated, and the observers and
                                                       // the callback come last so that both see complete
                                                       // lists.
                                                       _InitNotHaveSkinList();
                                                       observer.update(OBSERVER_LOAD_SUCC);
                                                       if (callback) callback();
                                                   }});
}

void AnimalSkinProxy::RequestAnimalSkinPutup(int32_t skin_cid, Action callback) {
    // A request refused here returns silently, and the callback is not run.
    if (!_dict.contains(skin_cid) || IsDressed(skin_cid)) return;
    post("lobby/out/animal_skin_putup", {{"skin_cid", std::to_string(skin_cid)}},
         {this, [this, callback](const MsgAnimalSkinInfoResult& result) {
              _UpdateDatas(result);
              if (callback) callback();
          }});
}

void AnimalSkinProxy::RequestAnimalSkinBuy(int32_t skin_cid, int32_t cost_type) {
    post("lobby/out/animal_skin_buy",
         {{"skin_cid", std::to_string(skin_cid)}, {"cost_type", std::to_string(cost_type)}},
         {this, [this](const MsgAnimalSkinInfoResult& result) {
              _UpdateDatas(result);
              // The first entry of the reply is announced as the bought skin; a reply with an
              // empty list notifies nobody.
              if (result.info_list_size() > 0)
                  observer.update(OBSERVER_BUY_SUCC, engine::Any(result.info_list(0).skin_cid()));
          }});
}

AnimalSkinInfoPtr AnimalSkinProxy::GetSkin(int32_t skin_cid) const {
    // Owned records win, because an id can remain in the other map until the next reload, and only
    // the owned record carries the server's time.
    if (const AnimalSkinInfoPtr* found = _dict.find(skin_cid)) return *found;
    if (const AnimalSkinInfoPtr* found = _not_have_dict.find(skin_cid)) return *found;
    return nullptr;
}

std::vector<AnimalSkinInfoPtr> AnimalSkinProxy::GetHadSkinList() const {
    std::vector<AnimalSkinInfoPtr> list;
    for (const auto& [id, skin] : _dict) list.push_back(skin);
    return list;
}

// Only skins whose row exists and is marked for show are returned; owned skins are listed without
// that filter.
std::vector<AnimalSkinInfoPtr> AnimalSkinProxy::GetNotHaveSkinList() const {
    std::vector<AnimalSkinInfoPtr> list;
    for (const auto& [id, skin] : _not_have_dict)
        if (skin->config && skin->config->is_show) list.push_back(skin);
    return list;
}

std::vector<AnimalSkinInfoPtr> AnimalSkinProxy::GetAllShowList() const {
    std::vector<AnimalSkinInfoPtr> list = GetHadSkinList();
    for (auto& skin : GetNotHaveSkinList()) list.push_back(skin);
    return list;
}

std::vector<AnimalSkinInfoPtr> AnimalSkinProxy::GetAllShowGroupList(int32_t animal_cid) const {
    auto rows = OutlandAnimalSkinUnlockConfigManager::getInstance().GetListByAnimalCid(animal_cid);
    std::vector<AnimalSkinInfoPtr> list;
    for (auto& skin : GetAllShowList())
        if (std::any_of(rows.begin(), rows.end(), [&](const auto* row) { return row->id == skin->skin_cid; }))
            list.push_back(skin);
    // The joined list has owned skins first, so sorting by id mixes both kinds: owned 1003 with
    // unowned 1001 and 1002 gives 1001, 1002, 1003.
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->skin_cid < b->skin_cid; });
    return list;
}

std::vector<AnimalSkinInfoPtr> AnimalSkinProxy::GetSkinsForAcid(int32_t animal_cid) const {
    std::vector<AnimalSkinInfoPtr> list;
    for (const auto& [id, skin] : _dict)
        if (skin->config && skin->config->animal_cid == animal_cid) list.push_back(skin);
    return list;
}

// Follows the order of the manager's rows. Until a reload has filled the second map, only owned
// skins can be found, and the others are left out.
std::vector<AnimalSkinInfoPtr> AnimalSkinProxy::GetAllChargeSkin() const {
    std::vector<AnimalSkinInfoPtr> list;
    for (const auto* row : OutlandAnimalSkinUnlockConfigManager::getInstance().GetAllChargeSkin())
        if (AnimalSkinInfoPtr skin = GetSkin(row->id)) list.push_back(skin);
    return list;
}

bool AnimalSkinProxy::IsCostResSkin(const AnimalSkinInfo& skin) {
    return skin.config && (costCondition(skin.config->unlock_cond1) || costCondition(skin.config->unlock_cond2));
}

// Goes from the skin's row to its animal and compares the skin that animal wears. The answer is
// false when the row is missing or the animal is not owned.
bool AnimalSkinProxy::IsDressed(int32_t skin_cid) {
    auto row = OutlandAnimalSkinUnlockConfig::Get(skin_cid);
    if (!row) return false;
    AnimalInfoPtr animal = AnimalProxy::getInstance().GetAnimal(row->animal_cid);
    return animal && animal->skin_cid == skin_cid;
}
