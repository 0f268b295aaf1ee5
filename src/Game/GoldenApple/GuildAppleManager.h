#pragma once
// The golden-apple battle's state holder: the season, the player's guild and own entry, the qualifying and
// knockout matches, the champion, the qualifying ranking, the worship and the supported guild, and every
// golden-apple request. Each reply is told on the holder's own bus (the UPDATE_ codes below); a reply that is
// kept is told without an argument, one that is not kept travels as the argument (a lineup, a ranking, a
// worship). Screens attach while shown and read the holder; nothing is changed but by a reply.
//
//   auto& apple = GuildAppleManager::getInstance();
//   apple.observer.attach(GuildAppleManager::UPDATE_GUILD_APPLE_PK_LIST, {this, &Panel::_UpdateInfo}, false);
//   apple.RequestPKList();  // or, while the bracket is under a minute old, only the code again
//
// It also keeps the golden-apple red dots: the sign-up, the worship and the support, and per round (the round
// number as the reason) a hero still to send and a goods still to use.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GuildAppleProtocol.pb.h"
#include "engine/core/Any.h"
#include "engine/core/Object.h"
#include "engine/util/OrderedMap.h"
#include "framework/core/Observer.h"

// The season's times and step as plain numbers; a missing season leaves the record as it was.
struct GuildAppleSeasonModel {
    int32_t season = 0, step = 0, next_step_time = 0, next_round = 0, next_round_time = 0, start_time = 0, end_time = 0;
    bool skip = false;
    void Unpack(const ProtoMessage::MsgGuildAppleSeasonInfo* msg) {
        if (!msg) return;
        *this = {msg->season(),          msg->step(),       msg->next_step_time(), msg->next_round(),
                 msg->next_round_time(), msg->start_time(), msg->end_time(),       msg->skip()};
    }
};

class GuildAppleManager : public engine::Object {
  public:
    static constexpr int UPDATE_GUILD_APPLE_INFO = 1;
    static constexpr int UPDATE_GUILD_APPLE_SIGN_UP = 2;
    static constexpr int UPDATE_GUILD_APPLE_CHANGE_TEAM = 3;
    static constexpr int UPDATE_GUILD_APPLE_QUALIFYING_PK_LIST = 4;
    static constexpr int UPDATE_GUILD_APPLE_QUALIFYING_RANK_LIST = 5;
    static constexpr int UPDATE_GUILD_APPLE_PK_LIST = 6;
    static constexpr int UPDATE_GUILD_APPLE_LINE_INFO = 7;
    static constexpr int UPDATE_GUILD_APPLE_CHAMPION_INFO = 8;
    static constexpr int UPDATE_GUILD_APPLE_SYNC_HERO_ATTR_INFO = 9;
    static constexpr int UPDATE_GUILD_APPLE_SET_HERO = 10;
    static constexpr int UPDATE_GUILD_APPLE_USE_GOODS = 11;
    static constexpr int UPDATE_GUILD_APPLE_MOBAI = 12;
    static constexpr int UPDATE_GUILD_APPLE_SUPPORT = 13;
    static constexpr int UPDATE_GUILD_APPLE_PK_LIST_ALL = 14;
    static constexpr int UPDATE_GUILD_APPLE_PK_SET_ZHAN_SHU = 15;

    // How long a fetched list answers the same request again without asking, in seconds.
    static constexpr int32_t kPKListInterval = 60;
    static constexpr int32_t kChampionInterval = 120;
    static constexpr int32_t kRankInterval = 300;

    using PK = ProtoMessage::MsgGuildApplePKInfo;

    static GuildAppleManager& getInstance();
    // After login: hooks the red dots and asks for the login state quietly.
    void Initialize();

    bool if_can_sign_up = false;
    int32_t pre_season = 0;
    std::shared_ptr<ProtoMessage::MsgGuildAppleSeasonInfo> season;
    std::shared_ptr<ProtoMessage::MsgGuildAppleGuildInfo> guild;
    std::shared_ptr<ProtoMessage::MsgGuildAppleMemberInfo> member;
    // The guild's qualifying matches by round; the knockout matches by bracket number, kept in the order they
    // came (by round, then as the server listed them).
    std::vector<PK> qualifying_pk_list;
    engine::OrderedMap<int32_t, PK> pk_maps;
    int32_t last_mobai_time = 0;
    std::string support_gid;
    std::shared_ptr<ProtoMessage::MsgGuildAppleChampionInfo> champion_info;
    std::shared_ptr<ProtoMessage::MsgGuildAppleQualifyingRankInfoList> rank_info;
    int32_t _request_qualifying_pk_list_timestamp = 0;
    int32_t _reuqest_pk_maps_timestamp = 0;
    int32_t _request_champion_info_timestamp = 0;
    int32_t _request_qualifying_rank_timestamp = 0;
    Observer observer;

    // A season exists, is not skipped and has started.
    static bool ifSeasonOpen();
    // A developer command; "info" asks for the info again instead.
    static void Dev(const std::string& cmd, const std::string& data);

    bool HasSignUp() const { return static_cast<bool>(member); }
    bool CanSignUp() const;
    bool CanSupport() const;
    bool CanMobai() const;
    // The last season's champion is shown instead of the current season.
    bool show_pre_champion() const;
    // The player's hero sent to a round, or null.
    const ProtoMessage::MsgGuildAppleMemberHeroInfo* heroOfRound(int32_t round) const;
    // The first knockout match of the round in which the given guild plays, or null.
    const PK* knockoutOf(int32_t round, const std::string& gid) const;
    const PK* findPK(const std::string& pk_id) const;

    void RequestLogin();
    void RequestInfo();
    // team: the hero config ids joined by "|".
    void RequestSignUp(const std::string& team);
    void RequestChangeTeam(const std::string& team);
    void RequestLineup(int32_t round);
    void RequestSetHero(int32_t round, int32_t cid);
    void RequestCancelHero(int32_t round);
    void RequestUseGoods(int32_t round, int32_t goods_id);
    void RequestQualifyingPKList();
    void RequestPKList();
    void RequestPKListAll();
    void ReqeustSetPKZhanShu(const std::string& pk_id, int32_t zhanshu_id);
    void RequestChampion();
    void RequestPreChampion(int32_t season_no);
    void RequestQualifyingRank();
    void RequestSupport(const std::string& gid);
    void RequestMobai();
    void RequestHeroWithAttrList();
    void ClearReuqestTime();

    void applyLogin(const ProtoMessage::MsgGuildAppleLoginResult& reply);
    void applyInfo(const ProtoMessage::MsgGuildAppleInfo& info);
    void applyPKList(const ProtoMessage::MsgGuildApplePKInfoList& list);

  private:
    GuildAppleManager() = default;
    void _UpdateRedDot(const engine::Any& = {});
    bool _CheckCeluePre(int32_t round) const;
    bool _CheckCelueHeroRedDot(int32_t round) const;
    bool _CheckCelueBuffRedDot(int32_t round) const;
    void setQualifying(const google::protobuf::RepeatedPtrField<PK>& list);
    void setKnockout(const google::protobuf::RepeatedPtrField<PK>& list);
    void onLineup(const ProtoMessage::MsgGuildAppleLineupInfo& lineup, bool keep_member);
};
