/*
 * Keeps a player's progress in one holiday event and answers the questions its screens and red
 * dots ask. Server replies are parsed into counters, sets and id-to-value maps, and after a change
 * most handlers fire an observer code so that views read the state again. The queries join this
 * progress with the event's configuration store by id, where an id without a record usually means
 * nothing bought or fought yet. Both events run the same code; the stored event id selects the
 * configuration, the commands and the variant's own observer codes.
 */
#include "Game/Holiday/ActivityHolidayProxy.h"
#include "Game/Item/Thing.h"

#include <charconv>

#include "Game/Campaign/FightScreens.h"
#include "Game/Common/PackageUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Holiday/HolidayEvent.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "engine/render/Image.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/assets/DynamicConfigManager.h"
#include "framework/core/Observer.h"
#include "framework/core/PathConst.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/text/Lang.h"

namespace {

// Boss health is counted in parts of 10000, so 3500 is 35 percent left and 0 means beaten.
constexpr int32_t kFullHealth = 10000;
// Bosses of a type run through degrees 1 to 6; this is the last.
constexpr int32_t kHardestDegree = 6;

// Strict parsing: the whole text must be one int32_t. "12" is accepted, while "12a", " 12", an
// empty text and an overflowing number give nullopt.
std::optional<int32_t> number(std::string_view text) {
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

void fire(ObserverCode code) { Observer::getInstance().update(code); }

// A missing key reads as 0, which lets callers treat an id the server never listed as not bought.
template <class Map>
int32_t countOf(const Map& map, int32_t key) {
    const int32_t* found = map.find(key);
    return found ? *found : 0;
}

}  // namespace

// Entries that aren't whole numbers are dropped without ending the parse: "3|x|7" gives 3 and 7.
// Order and duplicates are kept.
std::vector<int32_t> holidayIdList(std::string_view text) {
    std::vector<int32_t> ids;
    for (std::string_view entry : Tavrel::splitViews(text, '|'))
        if (auto id = number(entry)) ids.push_back(*id);
    return ids;
}

// Parses "id:value" entries. "5:2|6|7:x" gives only 5 -> 2, since the second entry has no colon
// and the third no number after it. Entries stay in the order of the text, which
// GetOneTypeCurBossState depends on.
engine::OrderedMap<int32_t, int32_t> holidayPairList(std::string_view text) {
    engine::OrderedMap<int32_t, int32_t> pairs;
    for (std::string_view entry : Tavrel::splitViews(text, '|')) {
        auto colon = entry.find(':');
        if (colon == std::string_view::npos) continue;
        auto id = number(entry.substr(0, colon));
        auto value = number(entry.substr(colon + 1));
        if (id && value) pairs.set(*id, *value);
    }
    return pairs;
}

// "1|2|3" gives 3, and a text without a valid id gives 0. The result is narrowed, so it represents
// ids only up to 32767.
int16_t holidaySellListLast(std::string_view text) {
    const std::vector<int32_t> ids = holidayIdList(text);
    return ids.empty() ? int16_t{0} : static_cast<int16_t>(ids.back());
}

HolidayProxy::HolidayProxy(HolidayEventId event) : _event(event) {}

const HolidayVariant& HolidayProxy::variant() const { return holidayVariant(_event); }
// Looks the store up through the event on each call, so the proxy keeps no reference of its own.
HolidayConfigStore& HolidayProxy::config() const { return HolidayEvent::get(_event).config; }

HolidayProxy& ActivityHolidayProxy::getInstance() { return HolidayEvent::holiday().proxy; }
HolidayProxy& ActivityHolidayCopyProxy::getInstance() { return HolidayEvent::copy().proxy; }

// Replies.

void HolidayProxy::onInfoGet(const ProtoMessage::MsgActivityHolidayInfoResult& result) {
    login_count = result.login_count();
    summon_score = result.summon_score();
    // The sets are filled by insertion and must be emptied first, or days and reminders from an
    // earlier reply would survive. The maps are assigned whole and need no clearing.
    _hash_set_login_reward_get.clear();
    for (int32_t day : holidayIdList(result.login_reward_get())) _hash_set_login_reward_get.insert(day);
    dic__gift_id__buy_count = holidayPairList(result.gift_buy());
    _RefreshDayGiftBuyCount(result.every_day_gift_buy());
    next_refresh_day_gift_timestamp = result.next_refresh_day_gift_timestamp();
    dic__cfg_id__goods_exchange_count = holidayPairList(result.goods_exchange());
    hash_set_exchange_remind.clear();
    for (int32_t id : holidayIdList(result.exchange_remind())) hash_set_exchange_remind.insert(id);
    dic__cfg_id__summon_exchange_count = holidayPairList(result.summon_exchange());
    _dic_boss_id__boss_remian_hp_permill = holidayPairList(result.boss_hp_state());
    summon_score_by_drop_now = result.summon_score_by_drop_now();
    drop_summon_rank_reward_get = result.drop_summon_rank_reward_get();
    _dic__cfg_id__drop_shop_buy_count = holidayPairList(result.drop_shop_info());
    sell_gift_by_gold = result.sell_gift_by_gold();
    sell_gift_by_charge = result.sell_gift_by_charge();
    // One notification after the last field, so that no observer sees half of the old state and
    // half of the new.
    _OnUpdate();
}

// Records the claim locally, which moves the day to GET_REWARD in getLoginTaskState without
// waiting for a new info reply.
void HolidayProxy::onLoginRewardGet(int32_t day) {
    _hash_set_login_reward_get.insert(day);
    _OnUpdate();
}

void HolidayProxy::OnWeekInfo(uint32_t if_been_hava) {
    if_been_week_buy = if_been_hava != 0;
    fire(ObserverCode::HOLIDAY_WEEK_INFO_REFREDH);
}

void HolidayProxy::OnGetCelebrationInfo(const ProtoMessage::MsgActivityHolidayCelebrationInfo& info) {
    dic_celebration.clear();
    for (const auto& cell : info.all_info())
        dic_celebration[cell.row_index()].set(
            cell.col_index(), std::make_shared<const ProtoMessage::MsgActivityHolidayCelebrationIndex>(cell));
    fire(variant().celebration_update);
}

// Updates only a cell that OnGetCelebrationInfo has already stored; an unknown position adds
// nothing. The held pointer is replaced rather than its message edited, so whoever still keeps the
// old cell sees it unchanged.
void HolidayProxy::OnBuyCelebration(const ProtoMessage::MsgActivityHolidayCelebrationIndex& cell) {
    auto* row = dic_celebration.find(cell.row_index());
    if (!row) return;
    if (auto* held = row->find(cell.col_index()))
        *held = std::make_shared<const ProtoMessage::MsgActivityHolidayCelebrationIndex>(cell);
    fire(variant().celebration_update);
}

// Applies the purchase as a difference to the state held: with 2 already bought, a count of 3
// stores 5, and the score drops by score_use.
void HolidayProxy::OnDropShopBuy(int32_t cfg_id, int32_t count, int32_t score_use) {
    _dic__cfg_id__drop_shop_buy_count.set(cfg_id, GetDropBuyCount(cfg_id) + count);
    summon_score_by_drop_now -= score_use;
    _OnUpdate();
}

void HolidayProxy::OnBuyHeiwuZhuanshiLibao(const ProtoMessage::MsgSellGiftByGoldResult& result) {
    // Only result code 1 counts as success; any other leaves the state as it was and notifies
    // nobody.
    if (result.result_code() != 1) return;
    sell_gift_by_gold = result.sell_gift_by_gold();
    fire(variant().heiwu_update);
}

void HolidayProxy::OnBuyFreeGift(const ProtoMessage::MsgBuyFreeDayGiftResult& result) {
    if (result.result_code() != 1) return;
    // The counts are replaced before either event fires, so listeners of both the specific and the
    // general code read the new numbers.
    _RefreshDayGiftBuyCount(result.every_day_gift_buy());
    fire(ObserverCode::ACTIVITY_HOLIDAY_BUY_FREE_GIFT);
    _OnUpdate();
}

// Replaces all picks with the server's and fires nothing; a view showing them has to refresh
// itself.
void HolidayProxy::InitCustomSelects(const ProtoMessage::MsgActivityHolidayCustomGiftsResult& result) {
    _custom_selects.clear();
    for (const auto& pick : result.gifts()) _custom_selects.set(pick.id(), pick);
}

void HolidayProxy::SetCustomSelect(int32_t config_id, const std::string& first, const std::string& second) {
    // GetCustomSelect creates the entry when there is none, so the reference can be written
    // without a check.
    HolidayCustomPick& pick = GetCustomSelect(config_id);
    pick.set_id(config_id);
    pick.set_first_reward(first);
    pick.set_second_reward(second);
}

// The health is stored and announced before the fight screen opens, so views beneath it already
// hold the result of the fight. A refused challenge changes nothing and opens no screen.
void HolidayProxy::ChallengeBossSuccCallBack(int32_t boss_id,
                                             const ProtoMessage::MsgActivityHolidayChallengeBossResult& result) {
    if (result.result_code() != 1) return;
    _dic_boss_id__boss_remian_hp_permill.set(boss_id, result.boss_remian_hp_permill());
    _OnUpdate();
    _ShowBossFight(boss_id, result);
}

void HolidayProxy::_ShowBossFight(int32_t boss_id, const ProtoMessage::MsgActivityHolidayChallengeBossResult& result) {
    const HolidayConfigStore& store = config();
    const HolidayBossRow* boss = store.dic_boss_id__boss_info_config.find(boss_id);
    // Both lookups may fail when the configuration lacks the id; the fight is still shown, with
    // job 0.
    const HolidayNpcRow* npc = boss ? store.dic_npc_id__npc_info_config.find((*boss)->npc_id()) : nullptr;
    // Marks the type only when this fight beat a boss below the hardest degree, where a further
    // degree can follow. Beating a degree 6 boss leaves the field untouched.
    const int32_t remaining = result.boss_remian_hp_permill();
    if (boss && remaining == 0 && (*boss)->boss_degree() != kHardestDegree)
        need_show_effect_boss_type = (*boss)->boss_type();
    BossFightScreen param;
    param.bg_path = "WorldBoss";
    param.boss_job = npc ? (*npc)->job() : 0;
    // Rewards the factory can't build are left out of the list.
    for (const auto& thing : result.rewards())
        if (ThingPtr item = ThingFactory::create(thing)) param.rewards.push_back(item);
    param.result_type = FightResultType::ACTIVITY_HOLIDAY_CHALLENGE_BOSS;
    // The report is copied to the heap so that the screen can keep it after the reply is gone.
    param.report = std::make_shared<ProtoMessage::MsgLobbyBattleReport>(result.lobby_battle_report());
    param.remain_hp_permill = remaining;
    param.can_return = {[](int) { return true; }};
    // The callback that pops the scene is set only when the boss has fallen; with health left,
    // closing the fight runs no such step.
    if (remaining == 0) param.close_call_back = {[] { Tavrel::SceneManager::instance().popScene(); }};
    Tavrel::openScreen(param);
}

void HolidayProxy::_OnGetExchangeScore() {
    // Iterates over a copy, because a listener may add or remove entries while it runs, which
    // would invalidate an iteration over the member. Such changes take effect from the next call.
    auto listeners = OnGetSummonExchangeSucc;
    for (const auto& [owner, listener] : listeners)
        if (listener) listener();
}

// One listener per owner: adding again replaces the earlier one and moves it to the end. The owner
// pointer serves only as a key and doesn't keep the object alive, so an owner should remove its
// listener before it dies.
void HolidayProxy::AddSummonExchangeListener(const engine::Object* owner, std::function<void()> listener) {
    RemoveSummonExchangeListener(owner);
    OnGetSummonExchangeSucc.emplace_back(owner, std::move(listener));
}

void HolidayProxy::RemoveSummonExchangeListener(const engine::Object* owner) {
    std::erase_if(OnGetSummonExchangeSucc, [owner](const auto& entry) { return entry.first == owner; });
}

void HolidayProxy::_RefreshDayGiftBuyCount(std::string_view every_day_gift_buy) {
    dic__day_gift_id__buy_count = holidayPairList(every_day_gift_buy);
}

void HolidayProxy::_OnUpdate() { fire(ObserverCode::ACTIVITY_HOLIDAY_INFO); }

void HolidayProxy::BuyFreeGift(int32_t gift_id) { HolidayEvent::get(_event).command.BuyFreeGift(gift_id); }

void HolidayProxy::RequestGetExchangeScore(int32_t cfg_id) {
    HolidayEvent::get(_event).command.RequestGetExchangeScore(cfg_id);
}

// Queries.

ServerShared::TaskState HolidayProxy::getLoginTaskState(int32_t login_day) const {
    // The claimed test must come first, since a claimed day also satisfies the login count. With
    // login_count 3 and day 2 claimed, day 2 is GET_REWARD, day 3 is COMPLETE (claimable) and day
    // 4 is ACCEPT.
    if (_hash_set_login_reward_get.count(login_day)) return ServerShared::TaskState::GET_REWARD;
    if (login_count < login_day) return ServerShared::TaskState::ACCEPT;
    return ServerShared::TaskState::COMPLETE;
}

// The flag tells whether the boss has a health record at all; without one it is reported at full
// health.
std::pair<bool, int32_t> HolidayProxy::GetBossState(int32_t boss_id) const {
    if (const int32_t* left = _dic_boss_id__boss_remian_hp_permill.find(boss_id)) return {true, *left};
    return {false, kFullHealth};
}

// Finds the boss to show for a type, with its health. With boss 11 at degree 1 and boss 12 at
// degree 2, no record gives {11, 10000}; 11 at 0 gives {12, 10000}; 12 also recorded at 3500 gives
// {12, 3500}.
std::pair<int32_t, int32_t> HolidayProxy::GetOneTypeCurBossState(int32_t boss_type) const {
    const auto& bosses = config().dic_boss_id__boss_info_config;
    auto firstOfDegree = [&](int32_t degree) -> int32_t {
        for (const auto& [id, boss] : bosses)
            if (boss->boss_type() == boss_type && boss->boss_degree() == degree) return id;
        return 0;
    };
    int32_t of_type = 0;
    for (const auto& [id, boss] : bosses)
        if (boss->boss_type() == boss_type) ++of_type;
    int32_t fought = 0;
    std::pair<int32_t, int32_t> last{0, kFullHealth};
    // The last record of the type wins, so the result relies on the server listing a type's bosses
    // in the order they are fought. Records whose boss isn't in the configuration are skipped.
    for (const auto& [id, left] : _dic_boss_id__boss_remian_hp_permill) {
        const HolidayBossRow* boss = bosses.find(id);
        if (!boss || (*boss)->boss_type() != boss_type) continue;
        ++fought;
        last = {id, left};
    }
    if (fought == 0) return {firstOfDegree(1), kFullHealth};
    // Stay on the last boss while it has health left, or when every boss of the type has a record
    // and there is none to move on to.
    if (fought == of_type || last.second > 0) return last;
    // Can't be null: the loop above accepted this id only after finding it in the same map.
    const HolidayBossRow* beaten = bosses.find(last.first);
    const int32_t next = firstOfDegree((*beaten)->boss_degree() + 1);
    // A line whose next degree is missing keeps showing its beaten boss.
    return next ? std::pair<int32_t, int32_t>{next, kFullHealth} : last;
}

// The first degree 6 boss of the type decides. A boss without a record counts as undefeated, and
// so does a type that has no degree 6 boss.
bool HolidayProxy::CheckOneTypeMostDifficultBossIfDefeat(int32_t boss_type) const {
    for (const auto& [id, boss] : config().dic_boss_id__boss_info_config) {
        if (boss->boss_type() != boss_type || boss->boss_degree() != kHardestDegree) continue;
        const int32_t* left = _dic_boss_id__boss_remian_hp_permill.find(id);
        return left && *left == 0;
    }
    return false;
}

std::string HolidayProxy::GetBossDegreeText(int32_t boss_degree) {
    static constexpr const char* kKeys[] = {"简单", "普通", "精英", "史诗", "传说", "神话"};
    // Guards the table index: degree 1 is entry 0 and degree 6 entry 5, and anything else gives an
    // empty text.
    if (boss_degree < 1 || boss_degree > 6) return {};
    return Lang::get(kKeys[boss_degree - 1]);
}

// Takes the first exchange row not yet used up and returns one less than the first round whose
// score reaches that row's need. With rounds 1, 2, 3 at 100, 200, 300 and an open row needing 200,
// round 2 matches and the result is 1. When every row is used up, the highest round id is
// returned.
int32_t HolidayProxy::GetSummonExchangeNumRound() {
    const HolidayConfigStore& store = config();
    const auto& rounds = store.dic_cfg_id__summon_exchange_num_round_config;
    // Computed while still 0 and then kept. GetMinSummonScore and GetMaxSummonScore compare
    // against this value but are const and don't fill it, so this method has to run before them.
    if (max_summon_exchange_round_num == 0)
        for (const auto& [id, round] : rounds)
            max_summon_exchange_round_num = std::max(max_summon_exchange_round_num, id);
    for (const auto& [id, row] : store.dic__cfg_id__summon_exchange_config) {
        if (countOf(dic__cfg_id__summon_exchange_count, id) >= row->count_max()) continue;
        for (const auto& [round_id, round] : rounds)
            if (round->summon_score_need() >= row->summon_score_need()) return round_id - 1;
    }
    return max_summon_exchange_round_num;
}

int32_t HolidayProxy::GetMinSummonScore(int32_t num) const {
    // The highest round takes its lower bound from the round before it: with 3 as the highest, 3
    // looks up round 2. A round that isn't configured gives 0.
    const int32_t round = num == max_summon_exchange_round_num ? num - 1 : num;
    const HolidayRoundRow* row = config().dic_cfg_id__summon_exchange_num_round_config.find(round);
    return row ? (*row)->summon_score_need() : 0;
}

int32_t HolidayProxy::GetMaxSummonScore(int32_t num) const {
    const auto& rounds = config().dic_cfg_id__summon_exchange_num_round_config;
    // An unknown round falls back to the highest one's score, and to 0 when that is missing too.
    if (const HolidayRoundRow* row = rounds.find(num)) return (*row)->summon_score_need();
    const HolidayRoundRow* last = rounds.find(max_summon_exchange_round_num);
    return last ? (*last)->summon_score_need() : 0;
}

bool HolidayProxy::CheckDropShopBuy(int32_t cfg_id, int32_t count, int32_t count_max) const {
    if (count_max < 1) return true;  // shown as unlimited
    // The requested amount counts in full: with a limit of 5 and 3 bought, 2 more pass and 3 do
    // not.
    return count_max >= GetDropBuyCount(cfg_id) + count;
}

int32_t HolidayProxy::GetDropBuyCount(int32_t cfg_id) const {
    return countOf(_dic__cfg_id__drop_shop_buy_count, cfg_id);
}
// Daily purchases are kept apart from the cycle gifts' counts below, because free-gift replies
// replace only the daily map.
int32_t HolidayProxy::dayGiftBought(int32_t gift_id) const { return countOf(dic__day_gift_id__buy_count, gift_id); }
int32_t HolidayProxy::cycleGiftBought(int32_t gift_id) const { return countOf(dic__gift_id__buy_count, gift_id); }

// Returns a copy, and a default gift when the id is unknown, so the caller can't tell a missing
// gift by a null.
HolidayCustomGift HolidayProxy::GetCustomGiftConfig(int32_t id) const {
    for (const auto& gift : custom_gifts_config.gifts())
        if (gift.id() == id) return gift;
    return {};
}

// Never fails: an unknown id gets an empty pick that is stored and returned by reference. The
// reference points into the map, so don't hold it across InitCustomSelects, which clears it.
HolidayCustomPick& HolidayProxy::GetCustomSelect(int32_t config_id) {
    if (HolidayCustomPick* pick = _custom_selects.find(config_id)) return *pick;
    HolidayCustomPick fresh;
    fresh.set_id(config_id);
    return _custom_selects.set(config_id, fresh);
}

// Both reward slots must be chosen. Not const, because asking about an unknown gift stores an
// empty pick for it.
bool HolidayProxy::CustomGiftCanBuy(int32_t config_id) {
    const HolidayCustomPick& pick = GetCustomSelect(config_id);
    return !pick.first_reward().empty() && !pick.second_reward().empty();
}

// Red dots.

bool HolidayProxy::LoginRedPoint() const {
    for (const auto& row : config().lst_login_config)
        if (getLoginTaskState(row->login_day()) == ServerShared::TaskState::COMPLETE) return true;
    return false;
}

bool HolidayProxy::GiftRedDot() const {
    for (const auto& [id, gift] : config().dic__cfg_id__gift_config) {
        // Only daily gifts without a charge product count, as these are the free ones.
        if (gift->gift_type() != static_cast<int32_t>(ActivityHolidayGiftType::DAY_GIFT) || gift->charge_cfg_id() != 0)
            continue;
        const int32_t* bought = dic__day_gift_id__buy_count.find(gift->gift_id());
        // No record means not taken today, so the dot shows; with buy_count 1 and 1 bought it goes
        // out.
        if (!bought || gift->buy_count() - *bought >= 1) return true;
    }
    return false;
}

// The score is compared with the row's threshold, and rows used up to count_max no longer count.
bool HolidayProxy::IsHaveSummonExchange() const {
    for (const auto& [id, row] : config().dic__cfg_id__summon_exchange_config)
        if (summon_score >= row->summon_score_need() &&
            countOf(dic__cfg_id__summon_exchange_count, id) < row->count_max())
            return true;
    return false;
}

bool HolidayProxy::ExchangeGoodsRedPoint() const {
    for (const auto& [id, row] : config().dic__cfg_id__goods_exchange_config) {
        // Rows the player hasn't marked for a reminder never light the dot, even when affordable.
        if (!hash_set_exchange_remind.count(id)) continue;
        if (countOf(dic__cfg_id__goods_exchange_count, id) >= row->count_max()) continue;
        // Every listed good must be held in the amount needed for one exchange; a single shortage
        // rules the row out, and the search goes on with the next.
        bool held = true;
        for (const ThingPtr& need : ThingFactory::ReadThings(row->goods_need(), "holiday config reply, goods_need")) {
            if (!need) continue;
            auto goods = GoodsManager::getInstance().getGoodsInfo(need->thing_id());
            if (!goods || goods->getCount() < need->count()) held = false;
        }
        if (held) return true;
    }
    return false;
}

namespace {
bool holdsBossTicket() {
    return Utils::checkThingEnough(ServerShared::ThingType::Goods,
                                   Tavrel::CommonGlobalConfig::Instance().THING_ACTIVITY_HOLIDAT_CHALLENGE_BOSS, 1,
                                   false);
}
}  // namespace

// The dot needs a ticket in hand and a type whose hardest boss still stands; without a ticket no
// challenge is announced.
bool HolidayProxy::ChallengeBossRedDot(int32_t boss_type) const {
    return holdsBossTicket() && !CheckOneTypeMostDifficultBossIfDefeat(boss_type);
}

bool HolidayProxy::ChallengeBossRedDot() const {
    if (!holdsBossTicket()) return false;
    // Covers boss types 1 to 5; one type not yet finished is enough.
    for (int32_t type = 1; type <= 5; ++type)
        if (!CheckOneTypeMostDifficultBossIfDefeat(type)) return true;
    return false;
}

// Shows while the tab is open until ShowBlackFight sets the flag. Info replies don't reset the
// flag.
bool HolidayProxy::BlackFightRedDot() const {
    return config().CheckOpen(ActivityHolidayTab::BLACK_FIVE_GIFT) && !show_black_fight;
}

// Sends each tab to its own check; a tab not listed, such as WEEK_GIFT or SUMMON, has no red dot
// here.
bool HolidayProxy::TabRedDot(ActivityHolidayTab tab) const {
    const HolidayUtils& utils = HolidayEvent::get(_event).utils;
    switch (tab) {
        case ActivityHolidayTab::LOGIN:
            return LoginRedPoint();
        case ActivityHolidayTab::GIFT:
            return GiftRedDot();
        case ActivityHolidayTab::GOODS_EXCHANGE:
            return ExchangeGoodsRedPoint();
        case ActivityHolidayTab::SUMMON_EXCHANGE:
            return IsHaveSummonExchange();
        case ActivityHolidayTab::CELEBRATION:
            return utils.CelebrationRedDot();
        case ActivityHolidayTab::CHALLENGE_BOSS:
            return ChallengeBossRedDot();
        case ActivityHolidayTab::DROP_SUMMON:
            return utils.DropSummonRedDot();
        case ActivityHolidayTab::BLACK_FIVE_GIFT:
            return BlackFightRedDot();
        default:
            return false;
    }
}

void HolidayProxy::ShowBlackFight() {
    // The flag is set before the event fires, so a listener asking BlackFightRedDot at once gets
    // false.
    show_black_fight = true;
    fire(variant().black_fight_red_dot);
}

bool HolidayProxy::LoginFaceNow() const {
    const HolidayConfigStore& store = config();
    const int32_t now = Tavrel::TimeUtil::now();
    // The variant must allow the login face, the server must switch it on, and the time must lie
    // in the event window, whose end is excluded.
    return variant().login_face_opens && store.if_login_face_open && store.open_time <= now && now < store.end_time;
}

void HolidayProxy::RegisterCustomGiftConfig() {
    Tavrel::DynamicConfigManager::Instance().RegisterCallBack(variant().custom_gift_config,
                                                              {this, &HolidayProxy::_onCustomGiftConfig}, true);
}

void HolidayProxy::_onCustomGiftConfig(google::protobuf::io::CodedInputStream& stream) {
    // Both events' custom gifts have the same fields; the copy's bytes read as the first event's message.
    ProtoMessage::MsgCfgActivityHolidayCustomGifts gifts;
    // Parsed into a local first, so that a broken stream leaves the previous gifts in place
    // instead of a partly filled message.
    if (gifts.MergeFromCodedStream(&stream)) custom_gifts_config = std::move(gifts);
}

// With no image, an empty name or a sprite that fails to load, the image keeps the picture it has.
void HolidayProxy::LoadSprite(engine::Image* image, const std::string& name, long long owner_key) {
    if (!image || name.empty()) return;
    if (auto sprite =
            Utils::loadSprite(std::string(Tavrel::PathConst::PATH_TEXTURES_ACTIVITY_HOLIDAY) + name, owner_key))
        image->setSprite(sprite);
}

void HolidayProxy::SetBanner(engine::Image* image, ActivityHolidayTab tab) const {
    const HolidayTabConfig* row = config().tabConfig(tab);
    if (!row) return;
    // The Korean banner needs all three: a variant that has such pictures, a Korean package and a
    // name in the row. Otherwise the common banner is used, so a row without a Korean name still
    // shows one.
    const std::string& name = variant().korean_pictures && Utils::IsKorPackage() && !row->img_banner_kor.empty()
                                  ? row->img_banner_kor
                                  : row->img_banner;
    LoadSprite(image, name, static_cast<long long>(id()));
}
