#pragma once
// The single holder of the player's heroes. It keeps one HeroInfo per hero id for the rest of the process,
// merges every hero message the server sends into those records, keeps the lineup, remembers the hero the hero
// screens show, and answers the rest of the client's questions about heroes.
//
// A sync (SyncHeros) fires UPDATE_HERO_INFO with the record after each hero (listeners run in the middle of a
// sync), then rebuilds the lineup list, fires the collected codes UPDATE_HERO_AWAKE_INFO, UPDATE_HERO_POSITION
// and UPDATE_HERO_ATTRIBUTE once each in the order first collected, and raises OnHeroSync. Outside the login
// reload, a message whose config id has no table row stops the sync there, unless its cid is 0 (a partial
// update) for a hero already stored. Only hero ids of 10 characters or more are the player's hero list; the
// hero-practice legend hero (its id is its config id in decimal) is kept out of it.
//
//   HeroRef hero = HeroProxy::getInstance().getHero(hid);          // null when absent
//   for (const HeroRef& h : HeroProxy::getInstance().getHeroSortList()) ...

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Game/Hero/HeroEvent.h"
#include "Game/Hero/HeroInfo.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/util/OrderedMap.h"
#include "framework/net/HttpForm.h"

namespace ProtoMessage {
class MsgHeroAttributeResult;
class MsgHeroInfo;
class MsgHeroInfoResult;
class MsgHeroInheritResult;
class MsgHeroTalentInfo;
}  // namespace ProtoMessage

struct HeroTalentConfig;
class IGoodsConfig;

class HeroProxy : public engine::Object {
  public:
    static HeroProxy& getInstance();

    HeroEvent<const ProtoMessage::MsgHeroInheritResult&> OnInheritAttributeSucc;
    HeroEvent<> OnChangeHeroPositionSucc;
    HeroEvent<const std::string&, bool> OnAddHeroPositionSucc;
    HeroEvent<> OnHeroSync;
    HeroEvent<const std::string&, int32_t> action_raise_level_add;
    // After an awake succeeded and its hero is merged, with the hero's config id.
    HeroEvent<int32_t> OnAwakeSucc;

    std::string main_hid;
    int32_t hero_count_in_battle = 0;
    std::vector<std::string> lst_hid_in_battle;  // by lineup position

    // Merging.
    void SyncHeros(const ProtoMessage::MsgHeroInfoResult* msg, bool isinit);
    void SyncHeroAttribute(const ProtoMessage::MsgHeroAttributeResult* msg);
    void onAwakeSuccess(const ProtoMessage::MsgHeroInfoResult& msg);
    void onAddHeroAwakeExp(const ProtoMessage::MsgHeroInfoResult& msg);
    HeroRef _createOrGetHero(const std::string& hid, int32_t cid);
    void CreateHeroPracticeLegendHero(const std::string& hid, int32_t cid, const ProtoMessage::MsgHeroInfo& legend);
    void RemoveHeroPracticeLegendHero(const std::string& hid);
    void ChangeHeroPrivateName(const std::string& hid, const std::string& name);
    void SetHeroVowed(const std::string& hid);

    // Look-ups; null when absent.
    HeroRef getHero(const std::string& hid) const;
    HeroRef getHero(int32_t cid) const;
    HeroRef getHero(const std::vector<int32_t>& cids) const;
    bool checkHeroHave(int32_t cid) const { return getHero(cid) != nullptr; }
    HeroRef getMainHero() const { return getHero(main_hid); }
    std::vector<std::string> list_hid() const;

    std::vector<HeroRef> getHeroList() const;
    std::vector<HeroRef> getHeroList(const std::function<bool(const HeroInfo&)>& accept) const;
    std::vector<HeroRef> getHeroList(ServerShared::HeroState any_of) const;
    std::vector<HeroRef> getHeroSortList() const;
    // Every stored record in the lineup, the legend hero included.
    std::vector<HeroRef> getHeroListInBattle() const;
    // The same heroes by lineup position, front first; two at one position keep the store's order.
    std::vector<HeroRef> getHeroListInBattleByPosition() const;
    std::vector<HeroRef> GetHeroWithoutAttrList() const;
    std::set<int32_t> GetHeroCidInBattle() const;
    bool IsMainHeroPosition(int32_t position) const;
    // The display order of the hero list, a strict weak order: true when a comes before b.
    static bool Compare(const HeroInfo& a, const HeroInfo& b);

    // Counts and tests.
    int32_t GetHeroCount() const { return static_cast<int32_t>(_cfg_id___hero__dic.size()); }
    int32_t getHeroCount(int32_t quality_level, bool ignore_advance) const;
    int32_t GetHeroCountByQualityLevelWithoutMain(int32_t quality_level) const;
    bool IsHeroQualityLevel(int32_t quality_level) const;
    bool ifHeroAwakeMax(int32_t cid) const;
    bool ifHeroAwakeMax(const std::set<int32_t>& cids) const;
    bool IfHeroGodAwakeMax(int32_t cid) const;
    bool IfHeroGodAwakeMax(const std::set<int32_t>& cids) const;

    // The shown hero.
    HeroRef getShowHero() const { return cur_show_hero; }
    void setShowHero(const HeroRef& value, bool notify);
    void setShowHero(int32_t cid);
    void setShowHero(const std::vector<int32_t>& cids);
    // -1 at the first hero of the sorted list (also for a single hero), 1 at the last, else 0.
    int GetShowHeroPos() const;
    void SetPre();
    void SetNext();

    // Values.
    int64_t getFightValueInBattle() const;
    // Hero ids joined by "|"; unknown ids count 0.
    int64_t getFightValue(const std::string& team) const;
    // The weight of a hero's growth that the lineup's inheritance offer compares: its star plus one, times one
    // plus its trained base attributes (Game/Hero/HeroHooks.h).
    int64_t GetTrainPower(const HeroInfo& hero) const;
    int32_t GetSkinCid(int32_t cid);

    // Lineup slots and requests.
    int32_t GetPositionOpenLevel(int32_t position) const;
    int32_t GetMaxOpenedPositionCount(int32_t player_level) const;
    bool HaveNewOpenArraySlot() const;
    void UpdateNewOpenArraySlot() const;
    void RequestAddArrayPosition(const std::string& hid, int32_t position);
    void RemoveArrayPosition(const std::string& hid);
    void RequestInheritAttribute(const Tavrel::HttpForm& form);

    // Talents (account-wide); levels below 0 are stored as 0.
    const ProtoMessage::MsgHeroTalentInfo& hero_talent();
    void set_hero_talent(const ProtoMessage::MsgHeroTalentInfo& talent);
    int32_t GetHeroTalentLevel(ServerShared::HeroTalent talent);
    bool IsHeroTalentCanLevelUp(ServerShared::HeroTalent talent, std::string& lang_error, bool check_cost);
    bool IsCommonLevelEnough(ServerShared::HeroTalent talent);
    // Whether the talent table has a row for the talent's next level.
    bool TalentHasNextLevel(ServerShared::HeroTalent talent);
    // Whether the goods held pay for the talent's next level; without one: false, a count of 0 and no goods row.
    bool IsTalentCostEnough(ServerShared::HeroTalent talent, int32_t& current_count,
                            engine::Ptr<HeroTalentConfig>& next_config, engine::Ptr<IGoodsConfig>& igoods_config);
    void CheckHeroTalentRedDot();
    // Re-evaluates every red dot that follows the shown hero, so that they show for the hero now on display.
    void CheckShownHeroRedDots();
    void Initialize();

    HeroRef cur_show_hero;

  private:
    HeroProxy() = default;
    void _onAddArrayPosition(const ProtoMessage::MsgHeroInfoResult& msg);
    void _onRemoveArrayPosition(const ProtoMessage::MsgHeroInfoResult& msg);
    void _onInherit(const ProtoMessage::MsgHeroInheritResult& msg);
    bool _reportNewHero(const HeroConfig& row);
    void _rebuildLineup();
    std::string _arraySlotKey() const;

    engine::OrderedMap<int32_t, HeroRef> _cfg_id___hero__dic;
    engine::OrderedMap<std::string, HeroRef> _hid__hero__dic;
    std::shared_ptr<ProtoMessage::MsgHeroTalentInfo> _hero_talent;
    std::string _add_hid;
    bool _add_was_out = false;
};
