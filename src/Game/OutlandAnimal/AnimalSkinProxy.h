#pragma once
// The animal skins the player owns, from the sync block and the skin replies, and, after a full reload, the
// table's skins not yet owned. Nothing is ever removed from the owned set. Which skin an animal wears is its own
// record's (AnimalInfo::skin_cid); a put-on reply changes only the skin records here. Listeners on `observer`
// hear OBSERVER_LOAD_SUCC after a full reload and OBSERVER_BUY_SUCC (the skin id) after a purchase.

#include <cstdint>
#include <vector>

#include "AnimalProtocol.pb.h"
#include "Game/OutlandAnimal/AnimalConfigs.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/util/OrderedMap.h"
#include "framework/core/Observer.h"

struct AnimalSkinInfo {
    int32_t skin_cid = 0;
    // Server time, seconds since 1970.
    int32_t get_time = 0;
    engine::Ptr<OutlandAnimalSkinUnlockConfig> config;
    void Unpack(const ProtoMessage::MsgAnimalSkinInfo& message);
};
using AnimalSkinInfoPtr = engine::Shared<AnimalSkinInfo>;

class AnimalSkinProxy : public engine::Object {
  public:
    static constexpr int OBSERVER_LOAD_SUCC = 1;
    static constexpr int OBSERVER_BUY_SUCC = 2;
    using Action = engine::Callback<void()>;

    static AnimalSkinProxy& getInstance();

    void SyncData(const ProtoMessage::MsgAnimalSkinInfoResult* msg);
    void RequestAnimalSkinInfo(Action callback = {});
    // Sent only for an owned skin that its animal does not wear.
    void RequestAnimalSkinPutup(int32_t skin_cid, Action callback = {});
    void RequestAnimalSkinBuy(int32_t skin_cid, int32_t cost_type);

    AnimalSkinInfoPtr GetSkin(int32_t skin_cid) const;
    std::vector<AnimalSkinInfoPtr> GetHadSkinList() const;
    std::vector<AnimalSkinInfoPtr> GetNotHaveSkinList() const;
    std::vector<AnimalSkinInfoPtr> GetAllShowList() const;
    std::vector<AnimalSkinInfoPtr> GetAllShowGroupList(int32_t animal_cid) const;
    std::vector<AnimalSkinInfoPtr> GetSkinsForAcid(int32_t animal_cid) const;
    std::vector<AnimalSkinInfoPtr> GetAllChargeSkin() const;
    static bool IsCostResSkin(const AnimalSkinInfo& skin);
    static bool IsDressed(int32_t skin_cid);
    const engine::OrderedMap<int32_t, AnimalSkinInfoPtr>& dict() const { return _dict; }

    Observer observer;

  private:
    AnimalSkinProxy();
    void _UpdateDatas(const ProtoMessage::MsgAnimalSkinInfoResult& msg);
    void _InitNotHaveSkinList();

    engine::OrderedMap<int32_t, AnimalSkinInfoPtr> _dict;
    engine::OrderedMap<int32_t, AnimalSkinInfoPtr> _not_have_dict;
};
