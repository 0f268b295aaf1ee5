/*
 * Runs the portal's requests and keeps the latest reply, from which the task states, purchase
 * prices and red dot are worked out. Successful replies end in OnGetInfo, which stores the data,
 * sorts the tasks, notifies the observers and then posts the red dot. Items won are held until a
 * show claims them through ShowAnimal, and ShowThing's closing or CancelShow ends that show.
 * Is_showing admits one show at a time, while Is_cd is released here whenever a summon is refused,
 * fails, starts no show or is cancelled.
 */
#include "Game/OutlandAnimal/WarcraftCityProxy.h"

#include <algorithm>

#include "Game/GiftPack/VipConfig.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Login/LoginStartup.h"
#include "Game/OutlandAnimal/OutlandGate.h"
#include "Game/Player/User.h"
#include "Game/Shop/ShopScreens.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/CsvNumbers.h"
#include "framework/core/Observer.h"
#include "framework/core/TextSplit.h"
#include "framework/net/GameService.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using ProtoMessage::MsgWarcraftCityInfoResult;

// The constant exists for its initialiser, which registers the login step at program start; the
// lambda delays creating the proxy until that step runs.
const bool kLoginStep =
    LoginStartup::add("WarcraftCityProxy.Initialize", [] { WarcraftCityProxy::getInstance().Initialize(); });

// Text that is not a number or does not fit 32 bits gives 0.
int32_t toInt(std::string_view text) {
    auto value = Tavrel::CsvNumbers::parseInteger(text, INT32_MIN, INT32_MAX);
    return value ? static_cast<int32_t>(*value) : 0;
}

// The ids of a received list; an empty text holds none.
std::vector<std::string> idsOf(const std::string& text) {
    return text.empty() ? std::vector<std::string>{} : Tavrel::splitText(text, ',');
}

WarcraftCityProxy& portal() { return WarcraftCityProxy::getInstance(); }

void post(const std::string& path, Tavrel::HttpForm fields,
          GameService::SuccessCallBack<MsgWarcraftCityInfoResult> done, GameService::LocalFailCallBack fail = {}) {
    GameService::HttpPost<MsgWarcraftCityInfoResult>(path, User::packHttpParam(std::move(fields)), std::move(done),
                                                     std::move(fail), false, false, false);
}

// The shared success handler for requests that need nothing beyond storing the reply.
GameService::SuccessCallBack<MsgWarcraftCityInfoResult> store() {
    return {&portal(), [](const MsgWarcraftCityInfoResult& result) { portal().OnGetInfo(result); }};
}

int32_t vipAllowance() {
    auto vip = VipConfigManager::getInstance().getConfigByExp(User::vip_exp);
    return vip ? vip->warcraft_city_num : 0;
}

}  // namespace

void OutlandAdventureConfig::FromRow(const Tavrel::DataRow& row) {
    // Fields are filled from column 0 onwards, so the argument order must follow the table's
    // columns.
    row.read(0, cid, max_num, recover_time, buy_count, first_reward);
}

void OutlandAdventureTaskConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, id, type, num, reward, desc); }

void OutlandAdventureFavorabilityConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, id, cid, type, thing, weight);
}

// Collects the second part of thing from rows of type 2, each id once, in table order: "5:1002:30"
// yields 1002, while "5:1002" has too few parts and is skipped.
std::vector<int32_t> OutlandAdventureFavorabilityConfig::AnimalIds() {
    std::vector<int32_t> ids;
    for (const auto& [id, row] : ConfigMap()) {
        if (row->type != 2) continue;
        auto parts = Tavrel::splitText(row->thing, ':');
        if (parts.size() < 3) continue;
        int32_t animal = toInt(parts[1]);
        if (std::find(ids.begin(), ids.end(), animal) == ids.end()) ids.push_back(animal);
    }
    return ids;
}

WarcraftCityProxy& WarcraftCityProxy::getInstance() {
    return engine::instanceUntilStartOver<WarcraftCityProxy>([] { return new WarcraftCityProxy; });
}

void WarcraftCityProxy::Initialize() {
    config = OutlandAdventureConfig::Get(1);
    _list_task_config.clear();
    for (const auto& [id, row] : OutlandAdventureTaskConfig::ConfigMap()) _list_task_config.push_back(row.get());
    // Configs are read again on each call, but the day-change observer is attached only on the
    // first. A repeated call requests fresh info instead, as attaching again would double the
    // requests at each day change.
    if (_initialized) return RequestWarcraftCityInfo();
    _initialized = true;
    Observer::getInstance().attach(ObserverCode::DAY_CHANGE, {this, &WarcraftCityProxy::_onDayChange});
}

void WarcraftCityProxy::_onDayChange(const engine::Any&) { RequestWarcraftCityInfo(); }

void WarcraftCityProxy::RequestWarcraftCityInfo() { post("lobby/out/get_warcraft_city_info", {}, store()); }

// Can be negative, for instance -2 when 5 were bought and the allowance is now 3, so callers test
// for less than 1 or clamp. Before the first reply nothing counts as bought.
int32_t WarcraftCityProxy::PurchasesLeft() const { return vipAllowance() - (_info ? _info->buy_num() : 0); }

void WarcraftCityProxy::RequestWarcraftCitySummon(int32_t place_id, int32_t count) {
    // Before the first reply the portal counts as empty.
    if (!_info || _info->summon_num() < 1) {
        // No summon goes out on this path, so no reply would release it later.
        Is_cd = false;
        if (PurchasesLeft() < 1) return Prompt::autoAlert(Lang::get("WARCRAFT_CITY_ENERGY_NOT_ENOUGH"));
        return showBuySummonDialog();
    }
    is_once_summon = count == 1;
    post("lobby/out/warcraft_city_summon", {{"place_id", std::to_string(place_id)}, {"num", std::to_string(count)}},
         {this,
          [this](const MsgWarcraftCityInfoResult& result) {
              // Sampled before OnGetInfo, because observers notified in there may start a show
              // through ShowAnimal. If a show was already running, this reply could not start
              // another, so the summon is released; if one has just begun, Is_cd stays set.
              const bool was_showing = Is_showing;
              OnGetInfo(result);
              // A reply whose update started no show has nothing left to release the summon.
              if (was_showing || !Is_showing) Is_cd = false;
          }},
         {this, [this](ServerShared::ResultCode, const std::string& msg) {
              Prompt::autoAlert(Lang::get(msg));
              Is_cd = false;
              return true;
          }});
}

// Prices n further purchases after those already made; each takes the price at its own position,
// and positions past the end use the last price. With prices "10:20:30", 1 bought and n = 3,
// positions 1, 2 and 3 cost 20 + 30 + 30 = 80.
int32_t WarcraftCityProxy::PriceOf(int32_t n) const {
    if (n <= 0 || !config) return 0;
    auto prices = Tavrel::splitText(config->buy_count, ':');
    if (prices.empty()) return 0;
    const int32_t bought = _info ? _info->buy_num() : 0;
    int32_t total = 0;
    for (int32_t i = bought; i < bought + n; ++i)
        total += toInt(prices[std::min<std::size_t>(static_cast<std::size_t>(std::max(i, 0)), prices.size() - 1)]);
    return total;
}

void WarcraftCityProxy::showBuySummonDialog() {
    auto vip = VipConfigManager::getInstance().getConfigByExp(User::vip_exp);
    const int32_t allowance = vip ? vip->warcraft_city_num : 0;
    BuyCountScreen screen;
    screen.title = Lang::get("冒险次数的购买");
    screen.content = Lang::format("当前vip等级可购买次数", vip ? vip->level : 0, allowance);
    screen.cost_type = static_cast<int>(ServerShared::MoneyType::GOLD);
    // Evaluated on every call, so the price follows the bought count of the latest reply.
    screen.price = {this, [this](int n) { return PriceOf(n); }};
    screen.confirm = {this, [this](int32_t n) { RequestWarcraftCitySummonBuyNum(n); }};
    screen.max_count = std::max(0, PurchasesLeft());
    Tavrel::openScreen(std::move(screen));
}

void WarcraftCityProxy::RequestWarcraftCitySummonBuyNum(int32_t count) {
    // A count of zero or less is answered with a prompt and never sent.
    if (count < 1) return Prompt::autoAlert(Lang::get("WARCRAFT_CITY_ENERGY_BUY_MAX"));
    post("lobby/out/warcraft_city_summon_buy_num", {{"num", std::to_string(count)}}, store());
}

void WarcraftCityProxy::RequestWarcraftCityGetTaskReward(int32_t task_id) {
    post("lobby/out/warcraft_city_task_get_reward", {{"task_id", std::to_string(task_id)}}, store());
}

// The received ids stay as text, so the task id is converted to text and must match an entry
// exactly.
bool WarcraftCityProxy::IsRewardTask(int32_t task_id) const {
    const std::string id = std::to_string(task_id);
    return std::find(_day_task_ids.begin(), _day_task_ids.end(), id) != _day_task_ids.end() ||
           std::find(_holiday_task_ids.begin(), _holiday_task_ids.end(), id) != _holiday_task_ids.end();
}

// Day tasks count the day's summons and all other types the historical total; before the first
// reply progress is 0.
int32_t WarcraftCityProxy::TaskProgress(const OutlandAdventureTaskConfig& task) const {
    if (!_info) return 0;
    return task.type == static_cast<int32_t>(WarCraftCityTaskType::DAY) ? _info->day_summon_num()
                                                                        : _info->history_summon_num();
}

// One task that has reached its number and is not yet received is enough.
bool WarcraftCityProxy::is_can_reward() const {
    return std::any_of(_list_task_config.begin(), _list_task_config.end(), [this](const OutlandAdventureTaskConfig* t) {
        return !IsRewardTask(t->id) && TaskProgress(*t) >= t->num;
    });
}

void WarcraftCityProxy::RefreshTaskConfig() {
    // Day tasks first, then within a kind the open ones before the received; a key keeps the order strict.
    auto key = [this](const OutlandAdventureTaskConfig* t) {
        return std::pair{t->type == static_cast<int32_t>(WarCraftCityTaskType::DAY) ? 0 : 1, IsRewardTask(t->id)};
    };
    // Reads the received ids through the key, so it must run after they are stored. Tasks with
    // equal keys keep their previous relative order.
    std::stable_sort(_list_task_config.begin(), _list_task_config.end(),
                     [&key](const auto* a, const auto* b) { return key(a) < key(b); });
}

void WarcraftCityProxy::OnGetInfo(const MsgWarcraftCityInfoResult& result) {
    _info = result.info();
    _task_info = result.taskinfo();
    _day_task_ids = idsOf(_task_info.day_task_ids());
    _holiday_task_ids = idsOf(_task_info.history_task_ids());
    RefreshTaskConfig();
    // A reply without items, such as a plain info refresh, leaves the held items and their two
    // conversion values untouched, so it cannot empty a show in progress.
    if (result.things_size() > 0) {
        _thing_list.clear();
        _show_exp = result.showexp();
        _show_num = result.num();
        for (const auto& message : result.things())
            if (ThingPtr thing = ThingFactory::create(message)) _thing_list.push_back(thing);
    }
    // Comes after all fields are stored, since observers read them back from the proxy and may
    // start the show at once.
    Observer::getInstance().update(ObserverCode::UPDATE_WARCRAFT_CITY_INFO);
    _postRedDot();
}

void WarcraftCityProxy::_postRedDot() {
    // Energy lights the dot only while the entrance is open; a task reward lights it regardless of
    // the entrance.
    const bool energy = _info && _info->summon_num() >= 1 && OutlandGate::open();
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::OUTLAND_WARCRAFT_CITY, energy || is_can_reward());
}

// True means the caller has claimed the show and Is_showing stays set until the reward screen
// closes or CancelShow runs. Without items, or during another show, nothing changes.
bool WarcraftCityProxy::ShowAnimal() {
    if (_thing_list.empty() || Is_showing) return false;
    Is_showing = true;
    return true;
}

// Returns the id of the first favour item among those held, or 0 when there is none.
int32_t WarcraftCityProxy::GetRewardThingId() const {
    for (const ThingPtr& thing : _thing_list)
        if (thing->thing_type() == static_cast<int>(ThingType::AnimalFavorability)) return thing->thing_id();
    return 0;
}

void WarcraftCityProxy::ShowThing() {
    RewardScreen screen;
    screen.things = _thing_list;
    screen.show_name = true;
    screen.close_callback = {this, [this] {
                                 Is_showing = false;
                                 _thing_list.clear();
                                 // At most one prompt appears: a nonzero _show_num takes
                                 // precedence, and _show_exp is considered only when it is zero.
                                 if (_show_num != 0)
                                     Prompt::autoAlert(Lang::format("幻兽已满级，自动转化为晶石", _show_num));
                                 else if (_show_exp)
                                     Prompt::autoAlert(Lang::get("已有女神好感度变为经验"));
                             }};
    Tavrel::openScreen(std::move(screen));
}

// Ends a show without the reward screen or its prompts, dropping the held items and releasing the
// summon as well.
void WarcraftCityProxy::CancelShow() {
    _thing_list.clear();
    Is_showing = false;
    Is_cd = false;
}

// Explicit instantiations, which emit the singleton code of the three config managers in this
// translation unit.
template class Tavrel::ConfigSingleton<OutlandAdventureConfigManager>;
template class Tavrel::ConfigSingleton<OutlandAdventureTaskConfigManager>;
template class Tavrel::ConfigSingleton<OutlandAdventureFavorabilityConfigManager>;
