#pragma once
// The one record of the logged-in player: login identity and the common request fields, the chosen server
// entry, the profile, level and experience, VIP experience and every money balance. It loads the player's
// data after login, keeps the core part and hands each other part to the feature that owns it, applies the
// sync blocks that pushes and replies carry, and announces every change on its own bus `User::observer`.
//
// The parts that other features hold are handed on to the receivers those features plug in
// (Game/Player/UserParts.h).
//
// Everything is static; there are no instances. Every game-server request builds its form from the session
// (Game/Player/UserSession.h), which a command that needs no more of the player includes alone:
//
//   GameService::HttpPost<MsgMailInfoResult>("lobby/out/get_mail_reward", UserSession::packHttpParam({{"mail_id",
//   id}}),
//                                            {this, &MailCommand::onMailChanged});
//
// The bus codes are the OBSERVER_ constants below, not `ObserverCode` values. Every event fires without a
// payload except OBSERVER_LOBBY_CHANGE_MAIN_BG, which the lobby fires with the background name.
//
// An absent message part changes nothing and fires nothing: a reply without a money block keeps every balance.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Player/UserSession.h"
#include "engine/core/Callback.h"
#include "engine/util/Date.h"
#include "framework/core/Observer.h"
#include "framework/net/HttpForm.h"
#include "framework/net/ResultCode.h"
#include "protocol/ServerShared.h"

// The record names the messages it reads only by reference; whoever reads their fields includes their schema.
namespace ProtoMessage {
class MsgLobbyUserInfoResult;
class MsgMoneyInfo;
class MsgUserDevInfo;
class MsgUserSyncData;
class MsgUserSyncExp;
class MsgUserVipExpChanged;
}  // namespace ProtoMessage

namespace ServerShared {
enum class CommentTriggerType : int32_t { NONE = 0, SR_GOT = 1, SR_AWAKE = 2, DUNGEON_3_1 = 3 };
}

class User : public UserSession {
  public:
    using Action = engine::Callback<void()>;

    static constexpr int OBSERVER_DATA_INIT = 1;
    static constexpr int OBSERVER_MONEY_CHANGE = 2;
    static constexpr int OBSERVER_EXP_CHANGE = 3;
    static constexpr int OBSERVER_LEVEL_CHANGE = 4;
    static constexpr int OBSERVER_VIP_EXP_CHANGE = 5;
    static constexpr int OBSERVER_FACE_CHANGE = 6;
    static constexpr int OBSERVER_NAME_CHANGE = 7;
    static constexpr int OBSERVER_VIP_LEVEL_CHANGE = 8;
    static constexpr int OBSERVER_SIGNATURE_CHANGE = 9;
    static constexpr int OBSERVER_LOBBY_SHOW_HERO_CHANGE = 10;
    static constexpr int OBSERVER_LOBBY_CHANGE_MAIN_BG = 11;
    static constexpr int OBSERVER_BIND_CHANGE = 12;  // a bind went through: bind_types holds its provider

    static constexpr const char* KEY_LAST_USER_ID = "last_user_id";
    static constexpr const char* KEY_LAST_USER_NAME = "last_user_name";
    static constexpr const char* KEY_LAST_USER_SDRVER_ID = "last_user_server_id";
    static constexpr const char* kDefaultLobbyShowHero = "1000.png";
    static constexpr int LOBBY_NOTIFY_USER_VIP_EXP_CHANGE = 100017;
    static constexpr int LOBBY_NOTIFY_USER_SYNC_DATA = 100018;

    // Login identity and entry; set by the login flow and the server entry list.
    inline static bool logged_in = false;
    inline static std::string passport;
    inline static int32_t id = 0;
    inline static int32_t server_group_id = 0;
    inline static bool is_review_server = false;
    inline static uint32_t entry_id = 0;
    inline static std::string entry_name;
    inline static int32_t zone = 0;
    inline static std::string zone_server_text;
    inline static int32_t entry_open_time = 0;
    inline static bool is_kfhd_open = false;
    inline static bool is_czhd_open = false;
    inline static uint32_t server_id = 0;
    inline static std::vector<int32_t> bind_types;
    inline static int32_t passport_user_count = 0;
    inline static bool is_dev = false;

    // Profile and balances; set by the user-data reply, sync blocks and the change requests.
    inline static std::string name;
    inline static int32_t create_time = 0;
    inline static int32_t gold = 0, coin = 0, fusion = 0, essence = 0, gem_ticket = 0, prestige = 0, debris = 0,
                          summon_score = 0, medal = 0, honor = 0, star_stone = 0, guild_contribution = 0, hero_exp = 0,
                          abyss = 0, guild_apple_coin = 0, activity_holiday_coin = 0, country_war_coin = 0,
                          outland_spar = 0, activity_holiday_copy_coin = 0;
    inline static int32_t level = 0;
    inline static int64_t exp_at_cur_level = 0;
    // Experience span of the current level; 0 at the highest level.
    inline static int64_t level_up_need_exp = 0;
    inline static int32_t vip_exp = 0;
    inline static std::string signature;
    inline static bool has_change_name = false;
    inline static bool in_create_guide = false;
    inline static bool get_user_info_suc = false;
    inline static int32_t create_net_error = 0;
    inline static int32_t face_frame_id = 0;
    inline static int32_t idle_award_get_timestamp = 0;
    // -1 until the server has told it.
    inline static int64_t add_online_time = -1;
    inline static std::string face;
    inline static std::string guild_name;
    inline static int32_t try_login_times = 0;
    inline static int32_t skip_guide = 0;
    // A hero config id followed by ".png", or a skin config id as decimal text.
    inline static std::string lobby_show_hero;
    inline static Action _init_call_back;
    inline static Action _init_refused_call_back;
    inline static Observer observer;
    inline static int64_t _sync_index_exp = 0;
    inline static int64_t _sync_index_vip_exp = 0;
    inline static std::string last_user_id, last_user_name, last_user_server_id;
    inline static engine::CivilTime create_day;
    inline static bool _call_init = false;
    // The developer settings of the account, when the user data carried them.
    inline static std::shared_ptr<const ProtoMessage::MsgUserDevInfo> dev_info;

    // Registers the two push handlers and loads the user data; `callback` continues the login. When the server
    // refuses that load, `refused` runs (the login offers the player a way on); a lost reply is tried again.
    static void initialize(Action callback, Action refused = {});
    static void loadData(bool call_init);
    // Loads the user data again for the login, after a refusal.
    static void retryLoad();
    static void _onGetUserInfo(const ProtoMessage::MsgLobbyUserInfoResult& result);

    static void SyncData(const ProtoMessage::MsgUserSyncData* data);
    static void SyncExpData(const ProtoMessage::MsgUserSyncExp* exp);
    static void SyncVipExpData(const ProtoMessage::MsgUserSyncExp* exp);
    static void SyncMoneyData(const ProtoMessage::MsgMoneyInfo* money);
    static void UpdateExp(int64_t exp);
    // The two push handlers, reachable for tests.
    static void onVipExpChanged(const ProtoMessage::MsgUserVipExpChanged& message);
    static void onSyncPush(const ProtoMessage::MsgUserSyncData& message);

    static int32_t getMoney(ServerShared::MoneyType type);
    static int32_t getMoney(int32_t type) { return getMoney(static_cast<ServerShared::MoneyType>(type)); }
    static bool CheckMoneyEnough(int32_t type, int32_t cost) { return getMoney(type) >= cost; }
    static int32_t vip_level();
    static int32_t lobby_show_hero_cid();

    static void InitLastUserInfo();
    static void SaveLastUserInfo();
    static void logOut();
    static void ResetFaceFrame(int32_t frame_id) { face_frame_id = frame_id; }
    static std::string GetOSType() { return "ANDROID"; }

    // Profile changes on the server, mirrored here after success.
    static void changeFace(int32_t skin_id);
    static void changeLobbyShowHero(int32_t skin_id);
    static void changeName(const std::string& new_name, Action callback = {});
    static void changeSignature(const std::string& text);
    static void exchangeGiftCode(const std::string& code);
    // Developer command: sets the level locally; experience is not recomputed.
    static void changeLevel(const std::string& text);
    // Accepted and ignored: no store-comment prompt is scheduled.
    static void triggerComment(ServerShared::CommentTriggerType kind, int32_t hero_cid, float delay) {}
    // Marks the store-comment prompt as used under "shop_comment".
    static void saveComment();

  private:
    static bool onLoadFailed(ServerShared::ResultCode code, const std::string& msg);
    static void reportLevelUp();
    static void reportEntry();
};

// Another player's name, face and frame, as a battle report names them.
struct UserBasicInfo {
    std::string name;
    std::string face;
    int32_t face_frame_id = 0;
};
