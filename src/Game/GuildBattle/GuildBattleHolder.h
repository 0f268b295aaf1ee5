#pragma once
// The state holder that the guild war and the guild league are both made from. Each competition has its own
// holder (a class deriving from HolderCore<Traits>), its own bus and its own wire schema; what differs between
// the two is one table, the Traits' `kConfig`, plus the few requests whose forms or replies differ, which each
// holder writes itself (login, sign-up, team change, hall of fame, the guild war's qualifying list).
//
//   struct GuildWarTraits {
//       using Info = ProtoMessage::MsgGuildWarInfo;  ...             // the competition's messages
//       static constexpr GuildBattle::HolderConfig kConfig{"lobby/out/guild_war_", "guild_war", 10, ...};
//   };
//   class GuildWarMananger : public GuildBattle::HolderCore<GuildWarTraits> { ... };
//
// The holder keeps what the replies carry and tells its bus (codes below); screens listen and redraw. A reply
// that the holder does not keep travels as the event's argument. Nothing changes without a reply: there is no
// push and no timer. Every request but the login blocks input and shows the waiting animation; the login is
// silent and claims its failures.
//
// The member functions are defined in GuildBattleHolderImpl.h, which each competition's holder includes in its
// own .cpp and instantiates for its traits (`template class GuildBattle::HolderCore<GuildWarTraits>;`).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Game/GuildBattle/GuildBattleViews.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "framework/core/Observer.h"

namespace engine {
class Text;
}

namespace GuildBattle {

// The holder's private bus codes; the competitions give them their own names (UPDATE_GUILD_WAR_INFO, ...).
enum Event : int32_t {
    UPDATE_INFO = 1,                  // an info reply was stored (login, info, sign-up, team change)
    UPDATE_MEMBER_INFO_LIST = 2,      // member_list replaced
    UPDATE_QUALIFYING_RANK_INFO = 3,  // argument: the qualifying rank list
    UPDATE_SIGN_UP = 4,               // after UPDATE_INFO, for a sign-up
    UPDATE_FIGHTING_PK_INFO = 5,      // pk replaced
    UPDATE_PK_LIST = 6,               // pk_maps refilled, or a throttled bracket request
    UPDATE_LAST_SEASON_PK_LIST = 7,   // argument: one season's match list
    UPDATE_MING_REN_TANG = 8,         // argument: the hall of fame's reply
    UPDATE_GUESS_INFO = 9,            // guess_list and pk_empty replaced
    UPDATE_OPPONENT_INFO = 10,        // argument: the opponent reply
    UPDATE_QULIFYING_PK_LIST = 11,    // argument: the qualifying match list (spelled so)
    POP_SCENE_FROM_FIGHT_SCENE = 12,  // a replay was left: the main scene brings back the tab left
};

// The table of what differs between the two competitions' holders.
struct HolderConfig {
    std::string_view prefix;           // every request path begins so: "lobby/out/guild_war_"
    std::string_view function_switch;  // the server's switch that NeedRequest reads: "guild_war"
    int32_t pk_list_throttle_seconds;  // a held bracket is asked for again at most so often
    int32_t login_gate_1;              // level-open rows the silent login needs; 0 for none
    int32_t login_gate_2;
    bool absent_info_clears;        // a login reply without info clears season, guild, member (else keeps them)
    bool split_qualifying_by_step;  // bracket entries of step 0 go to qualifying_pk_list, not pk_maps
    bool cache_needs_fight_data;    // a cached match counts only while it carries its report
};

// Knockout matches keyed by `pk_no`, in the order their numbers first appeared in the last reply; a later
// match of the same number replaces the earlier one in its place. The final is number 0.
template <class PK>
class PkMap {
  public:
    void clear() {
        order_.clear();
        by_no_.clear();
    }
    bool empty() const { return order_.empty(); }
    size_t size() const { return order_.size(); }
    void put(int32_t pk_no, const PK& pk) {
        auto [it, fresh] = by_no_.try_emplace(pk_no, order_.size());
        if (fresh)
            order_.push_back(pk);
        else
            order_[it->second] = pk;
    }
    const PK* find(int32_t pk_no) const {
        auto it = by_no_.find(pk_no);
        return it == by_no_.end() ? nullptr : &order_[it->second];
    }
    bool contains(int32_t pk_no) const { return by_no_.count(pk_no) != 0; }
    const std::vector<PK>& values() const { return order_; }

  private:
    std::vector<PK> order_;
    std::map<int32_t, size_t> by_no_;
};

template <class Traits>
class HolderCore : public engine::Object, public Source {
  public:
    using Info = typename Traits::Info;
    using LoginResult = typename Traits::LoginResult;
    using Season = typename Traits::Season;
    using Guild = typename Traits::Guild;
    using Member = typename Traits::Member;
    using MemberList = typename Traits::MemberList;
    using Opponent = typename Traits::Opponent;
    using RankList = typename Traits::RankList;
    using PK = typename Traits::PK;
    using PKList = typename Traits::PKList;
    using Guess = typename Traits::Guess;
    using GuessList = typename Traits::GuessList;
    using RoundInfo = typename Traits::RoundInfo;
    using PlayCallback = engine::Callback<void(const PK&)>;
    static constexpr const HolderConfig& kConfig = Traits::kConfig;

    std::shared_ptr<Season> season;
    std::shared_ptr<Guild> guild;
    std::shared_ptr<Member> member;
    std::vector<Member> member_list;  // ascending `sequence`, equal ones in reply order
    std::shared_ptr<PK> pk;           // the guild's current match
    PkMap<PK> pk_maps;
    std::vector<PK> qualifying_pk_list;  // only with split_qualifying_by_step
    std::vector<Guess> guess_list;
    bool pk_empty = false;
    Observer observer;

    // After login: the state and the guesses, quietly, once the level gates are reached.
    void RequestLogin();
    void RequestInfo();
    // Sends the info request unless one went out less than `interval` seconds ago.
    void ReqeustInfoByInterval(int32_t interval);
    void RequestSignUp(const std::string& team, int64_t fight_value);
    void RequestGetMemberList();
    void RequestAutoSetPosition();
    void RequestChangePosition(const std::string& target_uid);
    void RequestRemoveUser(const std::string& target_uid);
    void RequestOpponentInfo();
    void RequestQualifyingRank();
    void RequestFightingPKInfo();
    // The current bracket; a held bracket asked for again within the throttle only fires UPDATE_PK_LIST.
    void RequestPKList() override;
    void RequestLastSeasonPKList(int32_t season_no) override;
    void RequestGuessInfo() override;
    void RequestGuess(const std::string& pk_id, const std::string& guess_winner) override;
    // One match with its report: from the cache when held (with its report, where the table asks), else
    // fetched and cached; `play` then runs with it, or, when empty, the competition's replay opens.
    void RequestGetGuildPKInfo(const std::string& pk_id, PlayCallback play = {});
    // The cached match, or null (nothing is sent).
    const PK* CachedPk(const std::string& pk_id) const;
    // Names the two sides of the next member duel replay.
    void SetMemberName(const std::string& attack_name, const std::string& defend_name);
    const std::string& memberAttackName() const { return _member_pk_attack_name; }
    const std::string& memberDefendName() const { return _member_pk_defend_name; }
    // Fetches one member duel and replays it in the player-versus-player scene.
    void RequestGetMemberPKReport(const std::string& report_id);
    void Dev(const std::string& cmd, const std::string& param);
    // A match row's two guild names: both white, the player's own guild orange on whichever side it stands.
    static void SetGuildNameColor(const PK& pk, engine::Text* attack_name, engine::Text* defend_name);
    // Fires POP_SCENE_FROM_FIGHT_SCENE.
    void PopSceneFromFightScene() { observer.update(POP_SCENE_FROM_FIGHT_SCENE); }

    bool HasSignUp() const { return static_cast<bool>(member); }
    // A knockout step, matches to guess on, and no pick of this step made yet.
    bool CanGuess() const;
    // The switch is open and the season is absent or one of its times has passed.
    bool NeedRequest() const;
    // Stores an info reply (null: a login reply without info) and fires UPDATE_INFO when there was one.
    void applyInfo(const Info* info);
    void applyInfo(const Info& info) { applyInfo(&info); }

    // Source
    Observer& bus() override { return observer; }
    std::optional<SeasonView> seasonView() const override;
    std::string myGuildId() const override;
    std::vector<MatchView> bracketView() const override { return ViewsOf(pk_maps.values()); }
    std::vector<GuessView> guessViews() const override;
    std::vector<MatchView> matchesOfEvent(const engine::Any& arg) const override;
    void PlayMatch(const std::string& pk_id) override { RequestGetGuildPKInfo(pk_id); }

  protected:
    HolderCore();
    std::string path(std::string_view suffix) const { return std::string(kConfig.prefix) + std::string(suffix); }
    // What the competition keeps of an info reply beyond the shared fields (settings, history).
    virtual void onInfo(const Info&) {}
    virtual void onAbsentInfo() {}
    // What the competition keeps of its login reply beyond info, guesses and pk_empty.
    virtual void onLogin(const LoginResult&) {}
    virtual void onDevDone() {}
    // Opens the competition's replay of a fetched match.
    virtual void openFightScene(const PK& match) = 0;
    void storeMemberList(const MemberList& reply);
    void storeGuesses(const GuessList& reply);
    void storePkList(const PKList& reply);

    std::map<std::string, PK> _pk_cache;
    int32_t _last_season_request_timestamp = 0;
    int32_t _last_pk_list_request_time = 0;
    std::string _member_pk_attack_name;
    std::string _member_pk_defend_name;
};

}  // namespace GuildBattle
