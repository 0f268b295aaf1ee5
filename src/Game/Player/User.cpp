/*
 * Keeps the player's record in static fields and turns server messages into changes of it.
 * initialize registers two push handlers and requests the full user data. _onGetUserInfo then
 * fills the fields, hands the reply to the registered receivers, fires the observer events and
 * runs the login's callback. Later changes come through SyncData, where exp and VIP exp carry an
 * index that helps to spot old messages. Starting over resets the record but leaves the registered
 * receivers and lookups in place.
 */
#include "Game/Player/User.h"

#include <array>
#include <charconv>

#include <nlohmann/json.hpp>

#include "BlendProtocol.pb.h"
#include "Game/Common/GateUtils.h"
#include "Game/Player/FaceFrameManager.h"
#include "Game/Player/UserLevelConfig.h"
#include "Game/Player/UserLookups.h"
#include "Game/Player/UserParts.h"
#include "UserProtocol.pb.h"
#include "engine/core/Log.h"
#include "engine/core/StartOver.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/core/LocalData.h"
#include "framework/core/Platform.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/net/NetData.h"
#include "framework/net/NetUtil.h"
#include "framework/net/NotifyService.h"
#include "framework/net/TransportRetry.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKBridge.h"
#include "platform/GameSDKManager.h"

using ProtoMessage::MsgLobbyUserInfoResult;
using ProtoMessage::MsgMoneyInfo;
using ProtoMessage::MsgUserSyncData;
using ProtoMessage::MsgUserSyncExp;
using ServerShared::MoneyType;

namespace {

constexpr const char* kPngSuffix = ".png";

// The gates in front of feature entries read the level from here.
const Utils::PlayerLevelSource kGateLevel{[] { return User::level; }};

// The store's product list comes with the user data as well as with its own request.
const bool kChargeProducts = [] {
    // This runs during static initialisation. infoReceivers() builds its array on first call, so
    // the slot exists whatever the order of the initialisers.
    auto& charge = ChargeManager::getInstance();
    UserParts::setInfoReceiver(
        UserParts::InfoHolder::ChargeProducts,
        {&charge, [&charge](const MsgLobbyUserInfoResult& result) { charge.onGetUserInfo(result); }});
    return true;
}();

// One slot per holder, indexed by the enum value. Setting a holder again replaces its receiver,
// and an empty slot is skipped on delivery.
std::array<UserParts::InfoReceiver, static_cast<size_t>(UserParts::InfoHolder::Count)>& infoReceivers() {
    static std::array<UserParts::InfoReceiver, static_cast<size_t>(UserParts::InfoHolder::Count)> receivers;
    return receivers;
}

std::array<UserParts::SyncReceiver, static_cast<size_t>(UserParts::SyncHolder::Count)>& syncReceivers() {
    static std::array<UserParts::SyncReceiver, static_cast<size_t>(UserParts::SyncHolder::Count)> receivers;
    return receivers;
}

UserParts::InfoReceiver& infoApplied() {
    static UserParts::InfoReceiver receiver;
    return receiver;
}

std::function<int32_t(int64_t)>& vipLevelOf() {
    static std::function<int32_t(int64_t)> lookup;
    return lookup;
}

std::function<int32_t(int32_t)>& skinHeroOf() {
    static std::function<int32_t(int32_t)> lookup;
    return lookup;
}

// Strict decimal: the whole text must be a number.
std::optional<int32_t> parseDecimal(std::string_view text) {
    int32_t value = 0;
    // from_chars accepts no leading space or plus sign. "12" gives 12, while "12a" stops before
    // the end and "2147483648" does not fit 32 bits, so both give nothing.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Gives the address of the static balance, or null for a type not listed. A new currency needs a
// case here, a line in SyncMoneyData and an entry in the start-over list below.
int32_t* moneyField(MoneyType type) {
    switch (type) {
        case MoneyType::COIN:
            return &User::coin;
        case MoneyType::GOLD:
            return &User::gold;
        case MoneyType::FUSION:
            return &User::fusion;
        case MoneyType::ESSENCE:
            return &User::essence;
        case MoneyType::GEM_TICKET:
            return &User::gem_ticket;
        case MoneyType::PRESTIGE:
            return &User::prestige;
        case MoneyType::DEBRIS:
            return &User::debris;
        case MoneyType::SUMMON_SCORE:
            return &User::summon_score;
        case MoneyType::MEDAL:
            return &User::medal;
        case MoneyType::HONOR:
            return &User::honor;
        case MoneyType::STAR_STONE:
            return &User::star_stone;
        case MoneyType::GUILD_CONTRIBUTION:
            return &User::guild_contribution;
        case MoneyType::HERO_EXP:
            return &User::hero_exp;
        case MoneyType::ABYSS:
            return &User::abyss;
        case MoneyType::GUILD_APPLE_COIN:
            return &User::guild_apple_coin;
        case MoneyType::ACTIVITY_HOLIDAY_COIN:
            return &User::activity_holiday_coin;
        case MoneyType::COUNTRY_WAR_COIN:
            return &User::country_war_coin;
        case MoneyType::OUTLAND_SPAR:
            return &User::outland_spar;
        case MoneyType::ACTIVITY_HOLIDAY_COPY_COIN:
            return &User::activity_holiday_copy_coin;
        default:
            return nullptr;
    }
}

void fire(int code) { User::observer.update(code); }

void deliverInfo(UserParts::InfoHolder holder, const MsgLobbyUserInfoResult& result) {
    // Face frames go straight to their manager, with null when the reply has no frame block. A
    // receiver registered for this holder would not be called.
    if (holder == UserParts::InfoHolder::FaceFrame) {
        FaceFrameManager::getInstance().OnGetInfo(result.has_face_frame_info() ? &result.face_frame_info() : nullptr);
        return;
    }
    const auto& receiver = infoReceivers()[static_cast<size_t>(holder)];
    if (receiver) receiver(result);
}

}  // namespace

// Puts the session's identity first and appends the caller's fields. A field with the same name as
// one of the three is added, not substituted.
Tavrel::HttpForm UserSession::packHttpParam(Tavrel::HttpForm fields) {
    Tavrel::HttpForm form{{"pid", pid}, {"uid", uid}, {"token", token}};
    for (auto& field : fields) form.push_back(std::move(field));
    return form;
}

void User::initialize(Action callback, Action refused) {
    // Both callbacks are stored before the load is sent, because the reply handlers look them up
    // here. They stay stored, but only a load made with call_init set runs them.
    _init_call_back = std::move(callback);
    _init_refused_call_back = std::move(refused);
    Tavrel::NotifyService::RegisterNotify(LOBBY_NOTIFY_USER_VIP_EXP_CHANGE, {[](Tavrel::NetData& data) {
                                              ProtoMessage::MsgUserVipExpChanged message;
                                              Tavrel::NetUtil::parseFromHttpStr(data.readString(), message);
                                              onVipExpChanged(message);
                                          }});
    Tavrel::NotifyService::RegisterNotify(LOBBY_NOTIFY_USER_SYNC_DATA, {[](Tavrel::NetData& data) {
                                              MsgUserSyncData message;
                                              Tavrel::NetUtil::parseFromHttpStr(data.readString(), message);
                                              onSyncPush(message);
                                          }});
    loadData(true);
}

void User::loadData(bool call_init) {
    // Kept for retryLoad and for the reply handlers, which must know whether the login is waiting
    // for this load.
    _call_init = call_init;
    Tavrel::HttpForm form = packHttpParam({{"language", std::string(languageName(Lang::getLangType()))},
                                           {"package_name", Tavrel::Platform::getPackageName()}});
    GameService::HttpPost<MsgLobbyUserInfoResult>("lobby/out/get_user_info_new", form, {&User::_onGetUserInfo},
                                                  {&User::onLoadFailed}, !in_create_guide, true, true);
}

void User::retryLoad() { loadData(_call_init); }

bool User::onLoadFailed(ServerShared::ResultCode code, const std::string&) {
    // When a transport failure is retried, the login is not told yet; retryLoad repeats the load
    // with the same _call_init.
    if (Tavrel::retryAfterTransportFailure(code, {&User::retryLoad})) return true;
    // Without the user data the login cannot go on: a refusal of the login's own load would leave the player on
    // the loading page for good, so the login is told.
    if (_call_init && _init_refused_call_back) _init_refused_call_back();
    return true;
}

void UserLookups::setVipLevelOf(std::function<int32_t(int64_t)> lookup) { vipLevelOf() = std::move(lookup); }

void UserLookups::setSkinHeroOf(std::function<int32_t(int32_t)> lookup) { skinHeroOf() = std::move(lookup); }

void UserParts::setInfoReceiver(InfoHolder holder, InfoReceiver receiver) {
    infoReceivers()[static_cast<size_t>(holder)] = std::move(receiver);
}

void UserParts::setSyncReceiver(SyncHolder holder, SyncReceiver receiver) {
    syncReceivers()[static_cast<size_t>(holder)] = std::move(receiver);
}

void UserParts::setInfoAppliedReceiver(InfoReceiver receiver) { infoApplied() = std::move(receiver); }

void User::_onGetUserInfo(const MsgLobbyUserInfoResult& result) {
    if (!result.has_user_info()) {
        engine::log::error("user data reply without user info");
        // As a refusal: without the player's data the login cannot go on, and the loading page would stay for good.
        if (_call_init && _init_refused_call_back) _init_refused_call_back();
        return;
    }
    const auto& info = result.user_info();
    name = info.name();
    face_frame_id = info.face_frame_id();
    create_time = info.create_time();
    engine::CivilTime day = Tavrel::TimeUtil::getDateTime(create_time);
    // Keeps the calendar date alone and drops the time of day.
    create_day = engine::CivilTime{day.year, day.month, day.day};
    // This already fires OBSERVER_MONEY_CHANGE, while level, vip_exp and face still hold their
    // earlier values, so a money listener cannot rely on those yet.
    SyncMoneyData(info.has_money_info() ? &info.money_info() : nullptr);
    guild_name = info.guild_name();
    get_user_info_suc = true;
    lobby_show_hero = info.lobby_show_hero().empty() ? kDefaultLobbyShowHero : info.lobby_show_hero();
    if (guild_name.empty()) guild_name = Lang::get("EMPTY_GUILD_NAME");
    // Level 0 means no level is known yet, so the first reply sets it silently. Going from 0 to 12
    // fires no level event; a later reply with 13 fires one and reports the level-up.
    if (level == 0) level = info.level();
    if (level != info.level()) {
        level = info.level();
        fire(OBSERVER_LEVEL_CHANGE);
        reportLevelUp();
    }
    // Must follow the level assignment, because the exp needed for the next level is looked up by
    // level.
    UpdateExp(info.exp());
    vip_exp = info.vip_exp();
    face = info.face();
    signature = info.signature();
    has_change_name = info.has_change_name();
    // A reply without dev info clears what an earlier reply left.
    if (result.has_dev_info())
        dev_info = std::make_shared<ProtoMessage::MsgUserDevInfo>(result.dev_info());
    else
        dev_info.reset();
    add_online_time = info.add_online_time();
    idle_award_get_timestamp = info.idle_award_get_timestamp();
    zone = info.zone();
    zone_server_text = result.zone_server_text();
    SaveLastUserInfo();
    // Reads name, level, gold and vip_exp, so it has to stay below their assignments.
    reportEntry();
    // The holders are filled before the events below, so a listener to OBSERVER_DATA_INIT finds
    // their data updated. A registered receiver gets the whole reply and picks out its own part.
    for (size_t i = 0; i < static_cast<size_t>(UserParts::InfoHolder::Count); ++i)
        deliverInfo(static_cast<UserParts::InfoHolder>(i), result);
    fire(OBSERVER_FACE_CHANGE);
    fire(OBSERVER_NAME_CHANGE);
    fire(OBSERVER_DATA_INIT);
    fire(OBSERVER_EXP_CHANGE);
    fire(OBSERVER_VIP_EXP_CHANGE);
    // Runs after the events but before the login's callback, when the fields and the holders are
    // both up to date.
    if (infoApplied()) infoApplied()(result);
    // A reload made with call_init false refreshes the record without running the login's callback
    // again.
    if (_call_init && _init_call_back) _init_call_back();
    GameSDKManager::getInstance().OnUser();
}

void User::reportLevelUp() {
    GameSDKManager::getInstance().ReportGameEvent("custom_active", "player_levelup", std::to_string(level));
}

void User::reportEntry() {
    // ordered_json keeps the keys in the order written here; a plain json object would sort them
    // by name.
    nlohmann::ordered_json entry;
    entry["serverId"] = server_id;
    entry["roleId"] = uid;
    entry["roleName"] = name;
    entry["roleLevel"] = level;
    entry["vipLevel"] = vip_level();
    entry["diamonds"] = gold;
    GameSDKBridge::Instance().PelmoraReportServerCode(entry.dump());
}

void User::onVipExpChanged(const ProtoMessage::MsgUserVipExpChanged& message) {
    // vip_level() is worked out from vip_exp on each call, so the old level must be read before
    // the new exp is stored.
    int32_t old_vip = vip_level();
    vip_exp = message.vip_exp();
    fire(OBSERVER_VIP_EXP_CHANGE);
    if (vip_level() != old_vip) fire(OBSERVER_VIP_LEVEL_CHANGE);
}

void User::onSyncPush(const MsgUserSyncData& message) { SyncData(&message); }

// Applies a partial update: a block absent from the message is passed on as null and its values
// stay. Exp, VIP exp and money come first, so the receivers in the loop already see the new
// values.
void User::SyncData(const MsgUserSyncData* data) {
    if (!data) return;
    SyncExpData(data->has_exp() ? &data->exp() : nullptr);
    SyncVipExpData(data->has_vip_exp() ? &data->vip_exp() : nullptr);
    SyncMoneyData(data->has_money() ? &data->money() : nullptr);
    // A registered receiver is called on every update, even when its own part is absent from the
    // message, so it has to check for that part itself.
    for (size_t i = 0; i < syncReceivers().size(); ++i) {
        auto holder = static_cast<UserParts::SyncHolder>(i);
        if (holder == UserParts::SyncHolder::FaceFrames)
            FaceFrameManager::getInstance().SyncData(data->has_face_frames() ? &data->face_frames() : nullptr);
        else if (syncReceivers()[i])
            syncReceivers()[i](*data);
    }
}

void User::SyncExpData(const MsgUserSyncExp* exp) {
    if (!exp) return;
    // Dropped only when the message is older and brings no level change. With index 8 and level 12
    // stored, index 7 at level 12 is ignored, while index 8 again, or index 7 at level 13, is
    // applied.
    if (exp->sync_index() < _sync_index_exp && exp->level() == level) return;
    _sync_index_exp = exp->sync_index();
    if (exp->level() != level) {
        level = exp->level();
        fire(OBSERVER_LEVEL_CHANGE);
        GameSDKManager::getInstance().OnUserLevelChange();
        reportLevelUp();
    }
    UpdateExp(exp->exp());
}

void User::SyncVipExpData(const MsgUserSyncExp* exp) {
    if (!exp) return;
    // An older message is dropped only if it would also lower the exp. With index 8 and 500 exp
    // stored, index 7 with 450 is ignored and index 7 with 520 is applied.
    if (exp->sync_index() < _sync_index_vip_exp && exp->exp() < vip_exp) return;
    _sync_index_vip_exp = exp->sync_index();
    int32_t old_vip = vip_level();
    vip_exp = static_cast<int32_t>(exp->exp());
    fire(OBSERVER_VIP_EXP_CHANGE);
    int32_t new_vip = vip_level();
    // The exp event has fired by now for any accepted message; the level event and the report need
    // a real change of level.
    if (new_vip == old_vip) return;
    fire(OBSERVER_VIP_LEVEL_CHANGE);
    GameSDKManager::getInstance().ReportGameEvent("custom_money_change", "vip_level" + std::to_string(new_vip), "1");
}

// A block replaces all the balances without an index check. The one event fires after the last
// assignment, so listeners read a complete set.
void User::SyncMoneyData(const MsgMoneyInfo* money) {
    if (!money) return;
    coin = money->coin();
    gold = money->gold();
    fusion = money->fusion();
    essence = money->essence();
    gem_ticket = money->gem_ticket();
    prestige = money->prestige();
    debris = money->debris();
    summon_score = money->summon_score();
    medal = money->medal();
    honor = money->honor();
    star_stone = money->star_stone();
    guild_contribution = money->guild_contribution();
    hero_exp = money->hero_exp();
    abyss = money->abyss();
    guild_apple_coin = money->guild_apple_coin();
    activity_holiday_coin = money->activity_holiday_coin();
    country_war_coin = money->country_war_coin();
    outland_spar = money->outland_spar();
    activity_holiday_copy_coin = money->activity_holiday_copy_coin();
    fire(OBSERVER_MONEY_CHANGE);
}

void User::UpdateExp(int64_t exp) {
    // Exp that arrives before any level is known is counted as exp of level 1.
    if (level == 0) level = 1;
    exp_at_cur_level = exp;
    auto current = UserLevelConfig::Get(level);
    auto next = UserLevelConfig::Get(level + 1);
    // The need is the difference between two rows: with a max_exp of 100 at level 4 and 250 at
    // level 5, level 4 needs 150. It is 0 when either row is missing, as at the top of the table.
    level_up_need_exp = (current && next) ? next->max_exp - current->max_exp : 0;
    fire(OBSERVER_EXP_CHANGE);
}

// A type that moneyField does not list reads 0, just like an empty balance.
int32_t User::getMoney(MoneyType type) {
    const int32_t* field = moneyField(type);
    return field ? *field : 0;
}

// Until a lookup is registered the level reads 0, whatever the exp.
int32_t User::vip_level() { return vipLevelOf() ? vipLevelOf()(vip_exp) : 0; }

// Reads two forms of the text. "12.png" gives 12 directly, while a plain "12" is a skin id and
// goes through the skin lookup. Empty text, text that is not a number and a missing lookup all
// give 0.
int32_t User::lobby_show_hero_cid() {
    if (lobby_show_hero.empty()) return 0;
    std::string_view text = lobby_show_hero;
    std::string_view suffix = kPngSuffix;
    // The size is checked first because the unsigned subtraction would wrap round for text shorter
    // than the suffix.
    if (text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix)
        return parseDecimal(text.substr(0, text.size() - suffix.size())).value_or(0);
    auto skin_id = parseDecimal(text);
    if (!skin_id) return 0;
    return skinHeroOf() ? skinHeroOf()(*skin_id) : 0;
}

void User::InitLastUserInfo() {
    last_user_id = engine::PlayerPrefs::getString(KEY_LAST_USER_ID);
    last_user_name = engine::PlayerPrefs::getString(KEY_LAST_USER_NAME);
    last_user_server_id = engine::PlayerPrefs::getString(KEY_LAST_USER_SDRVER_ID);
}

// Writes the fields and the stored preferences together, so InitLastUserInfo can read the same
// three values back at a later start.
void User::SaveLastUserInfo() {
    last_user_id = uid;
    last_user_name = name;
    last_user_server_id = std::to_string(server_id);
    engine::PlayerPrefs::setString(KEY_LAST_USER_ID, last_user_id);
    engine::PlayerPrefs::setString(KEY_LAST_USER_NAME, last_user_name);
    engine::PlayerPrefs::setString(KEY_LAST_USER_SDRVER_ID, last_user_server_id);
}

namespace {

// Starting over (engine/core/StartOver.h) forgets the player: the record stands as before any login. The bus
// keeps its listeners, which belong to whoever added them.
const bool kForgetsThePlayer = engine::onStartOver([] {
    // The fields are reset one by one, so a new field of the player's record has to be added here
    // as well, or its value carries over to the next player.
    UserSession::pid.clear();
    UserSession::uid.clear();
    UserSession::token.clear();
    User::logged_in = false;
    User::passport.clear();
    User::id = 0;
    User::server_group_id = 0;
    User::is_review_server = false;
    User::entry_id = 0;
    User::entry_name.clear();
    User::zone = 0;
    User::zone_server_text.clear();
    User::entry_open_time = 0;
    User::is_kfhd_open = false;
    User::is_czhd_open = false;
    User::server_id = 0;
    User::bind_types.clear();
    User::passport_user_count = 0;
    User::is_dev = false;
    User::name.clear();
    User::create_time = 0;
    // The same balances that moneyField and SyncMoneyData cover.
    for (int32_t* money :
         {&User::gold, &User::coin, &User::fusion, &User::essence, &User::gem_ticket, &User::prestige, &User::debris,
          &User::summon_score, &User::medal, &User::honor, &User::star_stone, &User::guild_contribution,
          &User::hero_exp, &User::abyss, &User::guild_apple_coin, &User::activity_holiday_coin, &User::country_war_coin,
          &User::outland_spar, &User::activity_holiday_copy_coin})
        *money = 0;
    User::level = 0;
    User::exp_at_cur_level = 0;
    User::level_up_need_exp = 0;
    User::vip_exp = 0;
    User::signature.clear();
    User::has_change_name = false;
    User::in_create_guide = false;
    User::get_user_info_suc = false;
    User::create_net_error = 0;
    User::face_frame_id = 0;
    User::idle_award_get_timestamp = 0;
    User::add_online_time = -1;
    User::face.clear();
    User::guild_name.clear();
    User::try_login_times = 0;
    User::skip_guide = 0;
    User::lobby_show_hero.clear();
    // A reply that arrives after the reset finds no callback and runs none.
    User::_init_call_back = {};
    User::_init_refused_call_back = {};
    // If an index of 8 were kept, message 1 of the next session would count as old and be dropped
    // while the level is unchanged.
    User::_sync_index_exp = 0;
    User::_sync_index_vip_exp = 0;
    User::last_user_id.clear();
    User::last_user_name.clear();
    User::last_user_server_id.clear();
    User::create_day = {};
    User::_call_init = false;
    User::dev_info.reset();
});

}  // namespace

// Leaves the identity, the balances and the rest of the record in place; the start-over reset
// above is what clears them.
void User::logOut() {
    logged_in = false;
    try_login_times = 0;
}
