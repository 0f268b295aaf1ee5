/*
 * Keeps the fountain's season and gift configs with the player's progress, and works out from them
 * whether the fountain is open and which red dots show. Server data comes in through UnPackConfigs
 * and OnGetInfo, in either order; each replaces the data it covers and then notifies the
 * observers. Season questions go through CurrentGlobalConfig, which is null when no open season is
 * running. The red dots are computed on request, but two remembered values affect them: the gift
 * tab's seen flag and the last counted number of big bonus choices.
 */
#include "Game/TreviFountain/TreviFountainProxy.h"

#include <algorithm>

#include "Game/Common/GateUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Player/User.h"
#include "Game/Summon/SummonConfigManager.h"
#include "Game/Summon/SummonProxy.h"
#include "Game/Task/TaskProxy.h"
#include "engine/core/StartOver.h"
#include "engine/core/StartOverInstance.h"
#include "engine/util/Number.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"

namespace {
using ServerShared::QualityType;
using ServerShared::TaskState;

constexpr const char* kGoodsIconFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Goods/";
constexpr int32_t kRareWeight = 5;

// "id:count|id:count"; an entry that is not two integers is passed over.
std::map<int32_t, int32_t> unpackCounts(const std::string& packed) {
    std::map<int32_t, int32_t> counts;
    for (std::string_view entry : Utils::splitPieces(packed, '|')) {
        auto fields = Utils::splitPieces(entry, ':');
        if (fields.size() != 2) continue;
        auto id = engine::tryParseNumber<int32_t>(fields[0]);
        auto count = engine::tryParseNumber<int32_t>(fields[1]);
        // A repeated id keeps its last count: "7:2|x:1|7:5" gives just 7 with 5, as the middle
        // entry fails to parse.
        if (id && count) counts[*id] = *count;
    }
    return counts;
}

// An absent id counts as 0, and find is used so that asking doesn't add an entry.
int32_t countOf(const std::map<int32_t, int32_t>& counts, int32_t id) {
    auto found = counts.find(id);
    return found == counts.end() ? 0 : found->second;
}

bool contains(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

// The gift tab's dot, once seen, is a mark of the client's own, put back with the others when a run of screens starts
// each over.
[[maybe_unused]] static const bool kMarksHeld = engine::holdsMarks([] {
    // The flag is copied when the outer function runs. The inner one looks the proxy up again, so
    // the value is written to whichever instance is current by then.
    return [kept = TreviFountainProxy::getInstance().gift_tab_reddot_has_show] {
        TreviFountainProxy::getInstance().gift_tab_reddot_has_show = kept;
    };
});

TFFeedBackTaskConfig TFFeedBackTaskConfig::GetTaskConfig(const TreviFountainTaskConfig& row) {
    const auto& fountain = TreviFountainProxy::getInstance();
    TFFeedBackTaskConfig out{row.reward_id, row.reward, row.wish_times};
    // The claimed list is checked first, because a claimed reward has normally reached its wish
    // count too and would otherwise show as claimable. With 10 wishes needed, 9 made gives ACCEPT,
    // and 10 made gives COMPLETE until the reward is claimed.
    if (contains(fountain.lst_reward_got, row.reward_id))
        out.state = TaskState::GET_REWARD;
    else if (fountain.already_wish_times < row.wish_times)
        out.state = TaskState::ACCEPT;
    else
        out.state = TaskState::COMPLETE;
    return out;
}

// Orders by state first, following the numeric order of TaskState, and then by reward id. Equal
// entries compare false both ways, as a sort predicate requires.
bool TFFeedBackTaskConfig::CompareTo(const TFFeedBackTaskConfig& other) const {
    if (state != other.state) return state < other.state;
    return reward_id < other.reward_id;
}

TreviFountainProxy& TreviFountainProxy::getInstance() {
    return engine::instanceUntilStartOver<TreviFountainProxy>([] { return new TreviFountainProxy; });
}

void TreviFountainProxy::UnPackConfigs(const ProtoMessage::MsgActivityTreviFountainConfigResult& result) {
    _dic_season__global_config.clear();
    for (const auto& season : result.config_global()) _dic_season__global_config.set(season.season(), season);
    _dic_id__gift_config.clear();
    for (const auto& gift : result.config_gift()) _dic_id__gift_config.set(gift.gift_id(), gift);
    // New configs bring the gift dot back even if the tab was already seen.
    gift_tab_reddot_has_show = false;
    // This must follow the refill of the season map, since the count is taken for the current
    // season's summon place.
    SetCount();
    // The season decides whether the lobby shows the fountain, and it may come after the player's info.
    Observer::getInstance().update(ObserverCode::TREVI_FOUNTAIN_UPDATE_INFO);
}

void TreviFountainProxy::OnGetInfo(const ProtoMessage::MsgActivityTreviFountainInfo& info) {
    // Each reply replaces the counts, the wish total and the claimed list as a whole, so nothing
    // from an earlier reply is merged in. Observers are told last and so read a complete state.
    _dic_gift_buy_count = unpackCounts(info.gift_buy());
    _dic_every_day_gift_buy_count = unpackCounts(info.every_day_gift_buy());
    already_wish_times = info.wish_times();
    lst_reward_got.clear();
    for (std::string_view piece : Utils::splitPieces(info.reward_got(), '|'))
        if (auto id = engine::tryParseNumber<int32_t>(piece)) lst_reward_got.push_back(*id);
    _summon_place = info.summon_place();
    Observer::getInstance().update(ObserverCode::TREVI_FOUNTAIN_UPDATE_INFO);
}

int32_t TreviFountainProxy::CurrentSeason() const {
    const int32_t now = Tavrel::TimeUtil::now();
    // Both ends are inclusive: a season from 100 to 200 is current at 100 and at 200, but not at
    // 201. If two seasons overlap, the first one in map order wins.
    for (const auto& [season, config] : _dic_season__global_config)
        if (config.open_time() <= now && config.end_time() >= now) return config.season();
    return kNoSeason;
}

// A season within its dates still gives null when its is_open flag is off. The result points into
// the season map, which UnPackConfigs clears and refills, so fetch it again instead of keeping it.
engine::Ptr<const TreviFountainProxy::GlobalConfig> TreviFountainProxy::CurrentGlobalConfig() const {
    const GlobalConfig* found = _dic_season__global_config.find(CurrentSeason());
    return found && found->is_open() ? found : nullptr;
}

bool TreviFountainProxy::IsOpen() const { return Utils::CheckFunctionOpen(kFunction) && CurrentGlobalConfig(); }

int32_t TreviFountainProxy::GetGiftBuyCount(int32_t gift_id) const { return countOf(_dic_gift_buy_count, gift_id); }

int32_t TreviFountainProxy::GetEveryDayGiftBuyCount(int32_t gift_id) const {
    return countOf(_dic_every_day_gift_buy_count, gift_id);
}

int32_t TreviFountainProxy::WishGoodsId() const { return ActivityCommonConfig::Instance().trevi_fountain_goods_id; }

engine::Shared<engine::Sprite> TreviFountainProxy::LoadGoodsSprite(int64_t owner_key) const {
    auto row = GoodsCostConfig::Get(WishGoodsId());
    if (!row) return nullptr;
    return Utils::loadSprite(kGoodsIconFolder + row->icon(), owner_key);
}

// Among the place's weight rows, the big bonus ones are those whose type equals the place id; of
// these, only rows within the player's level are offered. The list can therefore grow when the
// player levels up.
std::vector<engine::Shared<const ProtoMessage::MsgSummonWeightConfigInfo>> TreviFountainProxy::OpenBigBonusChoices(
    int32_t place_id) {
    std::vector<engine::Shared<const ProtoMessage::MsgSummonWeightConfigInfo>> choices;
    auto list = SummonConfigManager::GetWeightConfigListByPlaceId(place_id);
    if (!list) return choices;
    for (const auto& row : *list)
        if (row && row->type() == place_id && row->user_level() <= User::level) choices.push_back(row);
    return choices;
}

bool TreviFountainProxy::BigBonusSet() const {
    auto season = CurrentGlobalConfig();
    return season && !SummonProxy::getInstance().GetSummonPlaceInfo(season->place_id()).dic_wish_type.empty();
}

// Compares with the count SetCount last stored: with 3 stored, a fourth choice opened by a
// level-up makes this true, while an equal or smaller number leaves it false.
bool TreviFountainProxy::HaveNewBigBonusChoose() const {
    auto season = CurrentGlobalConfig();
    return season && static_cast<int32_t>(OpenBigBonusChoices(season->place_id()).size()) > _init_big_bonus_count;
}

void TreviFountainProxy::SetCount() {
    auto season = CurrentGlobalConfig();
    // Without a season the stored count is 0, so any choice in a season that starts later counts
    // as new until SetCount runs again.
    _init_big_bonus_count = season ? static_cast<int32_t>(OpenBigBonusChoices(season->place_id()).size()) : 0;
}

void TreviFountainProxy::UpdateBigBonusRP() {
    if (!HaveNewBigBonusChoose()) return;
    // The count is stored before the observers run, so one that asks HaveNewBigBonusChoose during
    // this update already gets false.
    SetCount();
    Observer::getInstance().update(ObserverCode::TREVI_FOUNTAIN_BIG_BONUS_REDDOT);
}

bool TreviFountainProxy::TaskRedDot() const {
    return TaskProxy::getInstance().haveTypeTaskReward(ServerShared::TaskType::TREVI_FOUNTAIN);
}

bool TreviFountainProxy::GiftRedDot() const {
    for (const auto& [id, gift] : _dic_id__gift_config) {
        // Daily gifts are checked against the daily counts and the others against the lasting
        // ones; the wrong map could make a sold-out gift look available.
        const auto& counts = gift.is_every_day() ? _dic_every_day_gift_buy_count : _dic_gift_buy_count;
        auto found = counts.find(id);
        // A gift never bought counts as purchasable whatever its limit.
        if (found == counts.end() || found->second < gift.limit_buy_count()) return !gift_tab_reddot_has_show;
    }
    return false;
}

bool TreviFountainProxy::CanWish() const { return GoodsManager::getInstance().getGoodsCount(WishGoodsId()) > 0; }

bool TreviFountainProxy::FeedBackTaskRedDot() const {
    for (const auto& [id, row] : TreviFountainTaskConfig::Manager().ConfigMap())
        if (!contains(lst_reward_got, row->reward_id) && row->wish_times <= already_wish_times) return true;
    return false;
}

// Any single reason is enough. BigBonusSet is false when no season is open, which makes this true,
// so the answer is only meaningful while IsOpen holds.
bool TreviFountainProxy::EventShowRedDot() const {
    return !BigBonusSet() || HaveNewBigBonusChoose() || TaskRedDot() || GiftRedDot() || CanWish() ||
           FeedBackTaskRedDot();
}

// Finds the best quality among the drawn things. The index is that of the first big bonus, and it
// is -1 for every other result, including PURPLE.
std::pair<QualityType, int32_t> TreviFountainProxy::CalculateMaxBonusQuality(
    const google::protobuf::RepeatedPtrField<ProtoMessage::MsgThing>& things, int32_t place_id) const {
    QualityType quality = QualityType::BLUE;
    auto list = SummonConfigManager::GetWeightConfigListByPlaceId(place_id);
    if (!list) return {quality, -1};
    for (int32_t i = 0; i < things.size(); ++i) {
        const auto& thing = things[i];
        // Rows are matched on the exact "type:id:count" text, so type 1, id 20 and count 5 become
        // "1:20:5"; the same thing with count 6 doesn't match that row and is skipped.
        std::string text = std::to_string(thing.thing_type()) + ":" + std::to_string(thing.thing_id()) + ":" +
                           std::to_string(thing.count());
        auto match =
            std::find_if(list->begin(), list->end(), [&text](const auto& row) { return row->thing() == text; });
        if (match == list->end()) continue;
        // A big bonus row ends the search at once, as nothing ranks above it here. A rare row,
        // with a weight of 5 or less, only raises the quality and lets the loop go on, so a later
        // big bonus can still win.
        if ((*match)->type() == place_id) return {QualityType::ORANGE, i};
        if ((*match)->weight() <= kRareWeight) quality = QualityType::PURPLE;
    }
    return {quality, -1};
}
