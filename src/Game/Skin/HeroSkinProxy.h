#pragma once
// The player's hero skins: one HeroSkinInfo per skin, owned or not, kept current by the four skin requests and by
// every sync block that carries skins. Owned skins stay in the owned map for the process (an owned trial that
// ends stays, no longer usable); every other skin of the table is a placeholder that each full load makes anew.
// Infos are shared and updated in place while they stay in their map, so screens may hold them.

#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "Game/Skin/SkinEvent.h"
#include "HeroProtocol.pb.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/util/OrderedMap.h"
#include "framework/core/Singleton.h"

struct HeroSkinInfo {
    int32_t skin_cid = 0;
    int32_t get_time = 0;
    int32_t end_time = 0;  // trial end in server seconds; 0 or less: permanent
    bool _is_had = false;  // owned, as the server last said
    int32_t level = 0;
    engine::Ptr<HeroSkinUnlockConfig> config;

    // A trial stays usable during its last second.
    bool is_ttrial_end() const;
    // Owned and usable.
    bool is_had() const { return _is_had && !is_ttrial_end(); }
    bool is_trial_skin() const { return _is_had && !is_ttrial_end() && end_time > 0; }
    void Unpack(const ProtoMessage::MsgHeroSkinInfo& message);
    // The skin whose row's first hero is higher comes first.
    bool CompareTo(const HeroSkinInfo& other) const;
};
using HeroSkinInfoPtr = std::shared_ptr<HeroSkinInfo>;

// Which skins the skin scene lists around the skin it opens at.
enum class SkinDataType { HERO = 1, COLLECT = 2 };

struct HeroSkinUISceneParam {
    HeroSkinInfoPtr info;
    SkinDataType type = SkinDataType::HERO;
};

class HeroSkinProxy : public Singleton<HeroSkinProxy>, public engine::Object {
  public:
    using Dict = engine::OrderedMap<int32_t, HeroSkinInfoPtr>;
    // The base look that every list of its hero shows as owned.
    static constexpr int32_t kBaseSkin = 101001000;

    SkinEvent<> OnLoadSkinInfoSucc;
    SkinEvent<int32_t> OnSkinPutupSucc;
    SkinEvent<int32_t> OnSkinBuySucc;
    SkinEvent<> OnLoadSkinSyncSucc;
    SkinEvent<> OnSkinUpgradeSucc;
    // After any skin records are merged, with the hero of the reply's first skin.
    SkinEvent<int32_t> OnHeroSkinsMerged;
    int select_type = 0;  // the gift-bag panel's last tab

    // The owned skins, in the order they became owned.
    const Dict& GetHadSkinDic() const { return _dict; }
    std::vector<HeroSkinInfoPtr> GetHadSkinList() const;
    // Skins not owned (and ended trials) whose row shows them.
    std::vector<HeroSkinInfoPtr> GetNotHaveSkinList() const;
    std::vector<HeroSkinInfoPtr> GetAllShowList() const;
    // The owned skins whose row lists the hero, in the order they became owned.
    std::vector<HeroSkinInfoPtr> GetSkinsForHcid(int32_t hero_cid) const;
    int GetSkinCountByCollectId(int32_t collect_id) const;
    std::vector<HeroSkinInfoPtr> GetOneSkinCollectList(int32_t collect_id) const;
    std::vector<HeroSkinInfoPtr> GetAllChargeSkin() const;
    // The skin scene's cards around the focused skin's row, by skin id.
    std::vector<HeroSkinInfoPtr> GetAllShowGroupList(SkinDataType type, const HeroSkinUnlockConfig& config) const;
    static bool IsCostResSkin(const HeroSkinInfo& info);
    // Whether the first owned hero of the skin's row wears it.
    static bool IsDressed(int32_t skin_id);

    // The skin from the owned map, else from the placeholders; null before any reply named it.
    static HeroSkinInfoPtr GetSkin(int skin_cid);

    // The sync block's skins; null does nothing.
    void SyncData(const ProtoMessage::MsgHeroSkinInfoResult* result);

    void _OnLoadSkinInfoSucc(const ProtoMessage::MsgHeroSkinInfoResult& result);
    void _OnSkinPutupSucc(const ProtoMessage::MsgHeroSkinInfoResult& result);
    void _OnSkinBuySucc(const ProtoMessage::MsgHeroSkinInfoResult& result);
    void _OnSkinUpgradeSucc(const ProtoMessage::MsgHeroSkinInfoResult& result);

  private:
    void _UpdateDatas(const ProtoMessage::MsgHeroSkinInfoResult& result);
    void InitNotHaveSkinList();

    Dict _dict;
    Dict _not_have_dict;
};
