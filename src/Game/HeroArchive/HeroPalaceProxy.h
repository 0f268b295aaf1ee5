#pragma once
// The hero palace: the player's lined-up heroes with their lit awake stars (one per awakening reached) and lit
// skin stars (counted by skin quality), the account-wide glareness they add up to and the bonus they grant,
// the four lineup requests, and the palace red dots. The server decides every lineup; this only keeps the
// records it sends and computes what the palace screens show. A hero has a record exactly when it is lined up.
//
//   HeroPalaceProxy& palace = HeroPalaceProxy::getInstance();
//   int64_t glareness = palace.GetTotalGlareness();
//   HeroPalaceCommand::RequestLineUpSkinStar(cid, static_cast<int32_t>(HeroPalaceSkinStarType::PURPLE));

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Game/Hero/HeroInfo.h"
#include "HeroProtocol.pb.h"
#include "engine/core/Any.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/core/Singleton.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine
namespace ProtoMessage {
class MsgLobbyUserInfoResult;
}

enum class HeroPalaceCheckRedDotType : int32_t { NONE = 0, HERO = 1, AWAKE = 2, SKIN = 3 };
// Skin qualities that carry skin stars.
enum class HeroPalaceSkinStarType : int32_t { GREEN = 2, BLUE = 3, PURPLE = 4, ORANGE = 5, RED = 6 };
// Frame colours of the quality tabs: blue, purple, yellow, red.
enum class HeroPalaceQualityColor : int32_t { NONE = 0, LAN = 1, ZI = 2, HUANG = 3, HONG = 4 };

// One lined-up hero's record.
class HeroPalace {
  public:
    int32_t hero_cid = 0;
    std::string awake_lineup_star;  // lit awake positions joined by "|"
    std::string skin_lineup_star;   // "quality:count" entries joined by "|"

    void Unpack(const ProtoMessage::MsgHeroPalaceInfo& info);
    bool IfLineUpAwakeStar(int32_t star_pos) const { return _hashset_awake_lineup_star.count(star_pos) != 0; }
    int32_t GetQualitySkinCount(int32_t quality) const;
    const std::set<int32_t>& GetAwakeLineUpStar() const { return _hashset_awake_lineup_star; }
    const std::map<int32_t, int32_t>& GetSkinLineUpStar();
    // Lit awake stars times the global glareness of one, plus each lit skin star's glareness by its quality.
    int64_t GetContributionGlareness() const;

  private:
    void _ParseSkin();
    std::set<int32_t> _hashset_awake_lineup_star;
    std::map<int32_t, int32_t> _dic_quality__skin_count;
};

class HeroPalaceProxy : public Singleton<HeroPalaceProxy>, public engine::Object {
  public:
    using Attributes = std::map<int32_t, std::map<int32_t, int64_t>>;  // family -> attribute -> sum
    static constexpr float kSliderSeconds = 0.6f;
    static constexpr int kAwakeSlots = 5;

    // Once at login: the skin list, the custom red-dot checks and the hero watch.
    void Initialize();
    // Replaces every record with the palace list of the user data.
    void OnUserInfoResult(const ProtoMessage::MsgLobbyUserInfoResult& result);

    // Null when the hero is not lined up.
    engine::Ptr<HeroPalace> GetHeroPalace(int32_t cid);
    int32_t GetHeroPalaceCount() const { return static_cast<int32_t>(_dic_hero_palace.size()); }
    void SetShowHero(int32_t cid);
    int32_t GetShowHeroCid() const { return _cur_show_hero_cid; }

    int64_t GetTotalGlareness() const;
    // Fills a glareness slider with the progress inside the gear reached; index 0 is the archive tab, 1 the
    // palace scene. The first call per index sets the slider at once, later ones move it.
    void RefreshGlareness(engine::Slider* slider, engine::Text* progress, engine::Text* glareness, int index);
    // The account-wide bonus of gears, lit awake stars and lit skin stars.
    const Attributes& GetAllAttributte();
    static HeroPalaceQualityColor GetColorByHeroQualityLevel(int32_t quality_level);

    // Red-dot rules.
    bool IfHeroCanLineUp(int32_t cid) const;
    bool IfHeroHaveAwakeStarCanLineUp(int32_t cid);
    bool IfHeroHaveSkinStarCanLineUp(int32_t cid);
    bool IfSkinStarCanLineUp(int32_t skin_cid);
    void CheckRedDot(HeroPalaceCheckRedDotType type, int32_t cid);
    void CheckRedDot();

    // The one-key test: fills the lists of unlit positions and skin qualities of the hero; true when the hero
    // has no record yet or something is left to light.
    bool IfOneHeroHaveStarNotLineUp(int32_t cid);
    void ClearLineupStar();
    const std::vector<int32_t>& GetOneKeyLineUpAwakeStar() const { return list_onekey_lineup_awake_star; }
    const std::vector<int32_t>& GetOneKeyLineUpSkinStar() const { return list_onekey_lineup_skin_star; }

    // The lineup replies.
    void LineUpHeroSuccCallBack(const ProtoMessage::MsgOneHeroPalaceInfoResult& result);
    void LineUpAwakeStarSuccCallBack(const ProtoMessage::MsgOneHeroPalaceInfoResult& result);
    void LineUpSkinStarSuccCallBack(const ProtoMessage::MsgOneHeroPalaceInfoResult& result);
    void OneKeyLineUpAllSuccCallBack(const ProtoMessage::MsgOneHeroPalaceInfoResult& result);

    // The quality tab the archive palace tab showed last; 0 until one was shown.
    int32_t record_show_quality_level = 0;

    // Owned skins of the hero with that skin quality.
    static int32_t OwnedSkinCount(int32_t cid, int32_t quality);

  private:
    void _SyncOneHeroPalce(const ProtoMessage::MsgHeroPalaceInfo& info);
    // The owned hero other than the main hero, with its record, while the palace is open; else none.
    HeroRef _StarHero(int32_t cid, engine::Ptr<HeroPalace>& record);
    void _CheckAllRedDot(int32_t cid);
    void _CheckQualityToggleRedDot(int32_t cid);
    bool _VisitorDic(const std::map<int32_t, bool>& dic, int32_t quality_level) const;
    void _AddAttribute(int32_t family, int32_t attr, int64_t value);
    void _OnHeroInfo(const engine::Any& hero);
    void _OnHeroAwake(int32_t cid);
    void _OnHeroSkins(int32_t cid);
    bool _ShownHeroIn(const std::vector<std::string>& reasons) const;

    std::map<int32_t, HeroPalace> _dic_hero_palace;
    Attributes _dic_attr;
    int32_t _cur_show_hero_cid = 0;
    std::vector<int32_t> list_onekey_lineup_awake_star;
    std::vector<int32_t> list_onekey_lineup_skin_star;
    std::map<int32_t, bool> _dic_reddot_hero, _dic_reddot_awake, _dic_reddot_skin;
    bool first_refresh[2] = {false, false};
};

// The palace requests; each blocks input with the waiting animation until its reply.
namespace HeroPalaceCommand {
void RequestLineupHero(int32_t cid);
void RequestLineUpAwakeStar(int32_t cid, int32_t star_pos);
void RequestLineUpSkinStar(int32_t cid, int32_t skin_quality);
// Sent only after IfOneHeroHaveStarNotLineUp answered true for the hero.
void RequestOneKeyLineUpAll(int32_t cid);
}  // namespace HeroPalaceCommand
