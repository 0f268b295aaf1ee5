/*
 * Keeps a record of each outland building as the server reports it, works out on the client what a
 * building has produced, and sends the requests that change buildings. A command posts its form,
 * and a reply with the applied code is written into OutlandBuildingProxy; the building changes and
 * collect-all then notify observers. Levels, speeds and prerequisites come from config rows looked
 * up by building id and level, so a record holds only what differs per player. Alongside the
 * records the proxy keeps a set of working animals, which single updates only add to and a full
 * update rebuilds.
 */
#include "Game/Outland/OutlandBuilding.h"

#include <algorithm>
#include <cmath>

#include "Game/Login/LoginStartup.h"
#include "Game/Outland/OutlandConfigs.h"
#include "Game/Outland/OutlandEntranceProxy.h"
#include "Game/Outland/OutlandVisitProxy.h"
#include "Game/OutlandAnimal/AnimalConfigs.h"
#include "Game/OutlandAnimal/AnimalProxy.h"
#include "Game/Player/UserSession.h"
#include "engine/core/StartOverInstance.h"
#include "engine/util/Number.h"
#include "framework/core/PathConst.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"

namespace {

// The one result code that counts as success; on any other, the handlers below store nothing and
// announce nothing.
constexpr uint32_t kApplied = 1;

// The constant exists for its initialiser, which registers the request with LoginStartup; the
// request itself waits inside the lambda.
const bool kStartup = LoginStartup::add("OutlandBuildingCommand.RequestAllResBuildingInfo",
                                        [] { OutlandBuildingCommand::RequestAllResBuildingInfo(); });

OutlandBuildingProxy& buildings() { return OutlandBuildingProxy::getInstance(); }

// The building and level a "building:level" prerequisite names; nothing for a text that is not one.
std::optional<std::pair<int32_t, int32_t>> parseNeed(const std::string& need) {
    auto parts = Tavrel::splitViews(need, ':');
    // "3:2" gives building 3 at level 2; "3", "3:2:1" and "x:2" all give nothing.
    if (parts.size() != 2) return std::nullopt;
    auto building = engine::tryParseNumber<int32_t>(parts[0]);
    auto level = engine::tryParseNumber<int32_t>(parts[1]);
    if (!building || !level) return std::nullopt;
    return std::pair{*building, *level};
}

float productSpeed(const OutlandBuildingConfig* row, int32_t animal_add, float extra_speed_up) {
    if (!row) return 0;
    // Both bonuses are percentage points and are added together before they apply: a product value
    // of 50 with 20 from animals and 30 extra gives 50 * 150 / 100 = 75.
    return row->product_value * (static_cast<float>(animal_add + 100) + extra_speed_up) / 100;
}

template <class T>
void post(const std::string& path, Tavrel::HttpForm fields, engine::Callback<void(const T&)> done) {
    GameService::HttpPost<T>(path, UserSession::packHttpParam(std::move(fields)), std::move(done), {}, false, false,
                             false);
}

// A building change: stored and announced only when its own result code says so.
void changed(const ProtoMessage::MsgBuildingChangeResult& result, int32_t building_id) {
    if (result.result_code() != kApplied) return;
    // Stored before the announcement, so observers that read the record already find the new
    // values.
    buildings().UpdateResBuildingInfo(result);
    buildings().observer.update(OutlandBuildingProxy::UPDATE_BUILDING_INFO, building_id);
}

}  // namespace

// --- the record ---

void OutlandResBuildingInfo::CopyFrom(const ProtoMessage::MsgOutlandResBuildingInfo& msg) {
    building_id = msg.building_id();
    level = msg.level();
    last_collect_time = msg.last_collect_time();
    tmp_collection = msg.tmp_collection();
    last_tmp_collection_time = msg.last_tmp_collection_time();
    animals = msg.animals();
}

engine::Ptr<OutlandBuildingConfig> OutlandResBuildingInfo::GetCurConfig() const {
    return OutlandBuildingConfigManager::Instance().GetConfig(building_id, level);
}

engine::Ptr<OutlandBuildingConfig> OutlandResBuildingInfo::GetNextLevelConfig() const {
    return OutlandBuildingConfigManager::Instance().GetConfig(building_id, level + 1);
}

// The top level is the one with no config row above it, so a building without any config also
// counts as being at its maximum.
bool OutlandResBuildingInfo::IsLevelMax() const { return !GetNextLevelConfig(); }

// Slots count from 1 and follow the order of the '|' separated text. With "12|0|7", slot 3 gives
// "7", while slot 4, being out of range, gives "0", the same text as a vacant slot.
std::string OutlandResBuildingInfo::WorkerOfSlot(int32_t slot) const {
    auto entries = Tavrel::splitText(animals, '|');
    // The lower bound matters because slot 0 would otherwise read the entry before the first.
    if (slot < 1 || static_cast<std::size_t>(slot) > entries.size() || entries[slot - 1].empty()) return "0";
    return entries[slot - 1];
}

int32_t OutlandResBuildingInfo::_CalculateAnimalAdd() const {
    auto& animals_held = AnimalProxy::getInstance();
    int32_t add = 0;
    for (std::string_view entry : Tavrel::splitViews(animals, '|')) {
        if (entry.empty() || entry == "0") continue;
        auto cid = engine::tryParseNumber<int32_t>(entry);
        if (!cid) continue;
        auto talent = OutlandAnimalTalentConfig::Get(*cid);
        // An animal counts only at the building its talent is for; posted elsewhere it works but
        // adds nothing.
        if (!talent || talent->build_id != building_id) continue;
        // The bonus is read from the player's own animal, not from the config, so one the proxy
        // cannot find adds nothing.
        if (AnimalInfoPtr animal = animals_held.GetAnimal(*cid)) add += animal->talent_attr_value;
    }
    return add;
}

float OutlandResBuildingInfo::GetCurProductSpeed(float extra_speed_up) const {
    return productSpeed(GetCurConfig().get(), _CalculateAnimalAdd(), extra_speed_up);
}

float OutlandResBuildingInfo::GetNextLevelProductSpeed(float extra_speed_up) const {
    // Uses the present animals with the next level's row, so the two speeds differ only by the
    // product value. At the top level there is no row and the result is 0.
    return productSpeed(GetNextLevelConfig().get(), _CalculateAnimalAdd(), extra_speed_up);
}

// --- the holder ---

OutlandBuildingProxy& OutlandBuildingProxy::getInstance() {
    return engine::instanceUntilStartOver<OutlandBuildingProxy>([] { return new OutlandBuildingProxy; });
}

OutlandResBuildingInfo* OutlandBuildingProxy::GetOutlandResBuilidingInfo(int32_t building_id) {
    auto found = _res_building_info_map.find(building_id);
    // The map keeps ownership. Updates refill the same object, so a pointer held by a caller sees
    // the new values.
    return found == _res_building_info_map.end() ? nullptr : found->second.get();
}

bool OutlandBuildingProxy::IsAnimalWorking(int32_t animal_cid) const {
    // The set holds ids as text, just as they are split from the server's string, so the number is
    // converted before the search.
    return _working_animals.contains(std::to_string(animal_cid));
}

void OutlandBuildingProxy::UpdateResBuildingInfo(const ProtoMessage::MsgBuildingChangeResult& result) {
    UpdateResBuildingInfo(result.res_building_info());
}

void OutlandBuildingProxy::UpdateResBuildingInfo(const ProtoMessage::MsgOutlandResBuildingInfo& msg) {
    // A building seen for the first time gets an empty entry here, which the next line fills
    // before it is used.
    auto& record = _res_building_info_map[msg.building_id()];
    if (!record) record = std::make_unique<OutlandResBuildingInfo>();
    record->CopyFrom(msg);
    // This only adds animals. One that has left its slot stays in the set until
    // RemoveWorkingAnimal or a full update takes it out.
    for (std::string& entry : Tavrel::splitText(msg.animals(), '|'))
        if (!entry.empty()) _working_animals.insert(std::move(entry));
}

void OutlandBuildingProxy::RemoveWorkingAnimal(const std::string& animal_cid_text) {
    _working_animals.erase(animal_cid_text);
}

void OutlandBuildingProxy::UpdateAllResBuildingInfo(const ProtoMessage::MsgOutlandBuildingInfoResult& result) {
    // Cleared once before the loop, since each single update adds to the set; clearing inside the
    // loop would leave only the last building's animals.
    _working_animals.clear();
    for (const auto& msg : result.res_building_infos()) UpdateResBuildingInfo(msg);
}

int32_t OutlandBuildingProxy::GetSelfOutlandLevel() const {
    int32_t level = 0;
    // The outland's level is the sum of its buildings' levels: 3, 2 and 1 make 6, and no buildings
    // make 0.
    for (const auto& [id, record] : _res_building_info_map) level += record->level;
    return level;
}

std::map<int32_t, OutlandResBuildingInfo*> OutlandBuildingProxy::buildingsById() const {
    std::map<int32_t, OutlandResBuildingInfo*> out;
    // The pointers are borrowed from the proxy's records, so the map is meant for immediate use
    // and not for keeping.
    for (const auto& [id, record] : _res_building_info_map) out.emplace(id, record.get());
    return out;
}

std::string OutlandBuildingProxy::GetBuildingIconFullPath(int32_t building_id, int32_t level) {
    auto row = OutlandBuildingConfigManager::Instance().GetConfig(building_id, level);
    if (!row) return {};
    return std::string(Tavrel::PathConst::PATH_ICON_OUTLAND_BUILDING) + row->icon;
}

bool OutlandBuildingProxy::NeedMetAmong(const std::string& need,
                                        const std::map<int32_t, OutlandResBuildingInfo*>& buildings) {
    if (need.empty()) return true;
    auto wanted = parseNeed(need);
    // An empty prerequisite is met, but one that cannot be read is not, so a malformed config
    // entry keeps a building locked.
    if (!wanted) return false;
    auto found = buildings.find(wanted->first);
    return found != buildings.end() && found->second && found->second->level >= wanted->second;
}

bool OutlandBuildingProxy::IsNeedMet(const std::string& need) { return NeedMetAmong(need, buildingsById()); }

bool OutlandBuildingProxy::CanBuildingUnlockOrUpgrade(int32_t building_id, int32_t building_level) {
    // Looks at the row of the level to be reached: level 0 asks for row 1, which makes unlocking
    // the same check as upgrading. A missing row means there is nothing higher. Costs are not
    // looked at here.
    auto row = OutlandBuildingConfigManager::Instance().GetConfig(building_id, building_level + 1);
    return row && NeedMetAmong(row->need, getInstance().buildingsById());
}

// The settled amount plus the whole units made since the last settlement, capped at the row's
// maximum. It only computes; the record stays unchanged.
int32_t OutlandBuildingProxy::CalculateRes(const OutlandResBuildingInfo* building,
                                           const ProtoMessage::MsgOutlandVisitInfo* visit_info) const {
    if (!building) return 0;
    auto row = building->GetCurConfig();
    if (!row) return 0;
    // Without visit info the player's own is used, and if that is null too, an empty message
    // stands in, whose zero fields mean no boost.
    if (!visit_info) visit_info = OutlandVisitProxy::getInstance().SelfVisitInfo();
    static const ProtoMessage::MsgOutlandVisitInfo kNoSpeedUp;
    const auto& visit = visit_info ? *visit_info : kNoSpeedUp;

    const int32_t elapsed = Tavrel::TimeUtil::now() - building->last_tmp_collection_time;
    // Right after a settlement, or with a clock behind the server's, nothing has been made since.
    if (elapsed <= 0) return std::min(building->tmp_collection, row->max);
    // The boost runs from the later of the last assist and the last like.
    const int32_t boost_end =
        std::max(visit.last_be_assisted_time(), visit.last_be_liked_time()) + visit.res_speed_up_time();
    // The part of the elapsed time the boost covers. Settled at 1000, now 1400 and a boost ending
    // at 1100 give 100 / 400 = 0.25. A boost that ended earlier is clamped to 0, one still running
    // to 1. The early return above keeps the divisor positive.
    float share = static_cast<float>(boost_end - building->last_tmp_collection_time) / static_cast<float>(elapsed);
    share = std::max(std::min(share, 1.0f), 0.0f);
    // Scaling the boost by its share gives the average rate over the whole period, so the boosted
    // and unboosted stretches need no separate sums. A boost of 20 over a quarter of the time
    // counts as 5.
    const float rate = building->GetCurProductSpeed(share * static_cast<float>(visit.res_speed_up()));
    // Both values are divisors below, and the negated test also catches a rate that is not a
    // number.
    if (!(rate > 0) || row->speed <= 0) return std::min(building->tmp_collection, row->max);

    // One unit takes speed / rate seconds: a speed of 60 at a rate of 2 makes one every 30
    // seconds, so 400 seconds give 13 whole units.
    const float produced = std::floor(static_cast<float>(elapsed) / (static_cast<float>(row->speed) / rate));
    const float room = static_cast<float>(row->max) - static_cast<float>(building->tmp_collection);
    // Compared as floats before the cast, since a very long absence could produce more than an
    // int32_t can hold.
    if (produced >= room) return row->max;
    return std::min(building->tmp_collection + static_cast<int32_t>(produced), row->max);
}

// --- the requests ---

namespace OutlandBuildingCommand {

void RequestAllResBuildingInfo() {
    post<ProtoMessage::MsgOutlandBuildingInfoResult>(
        "lobby/out/get_outland_building_info", {},
        {&buildings(), [](const ProtoMessage::MsgOutlandBuildingInfoResult& result) {
             if (result.result_code() == kApplied) buildings().UpdateAllResBuildingInfo(result);
         }});
}

void RequestResBuildingUnlock(int32_t building_id) {
    post<ProtoMessage::MsgBuildingChangeResult>(
        "lobby/out/outland_building_unlock", {{"building_id", building_id}},
        {&buildings(), [building_id](const ProtoMessage::MsgBuildingChangeResult& result) {
             if (result.result_code() != kApplied) return;
             buildings().UpdateResBuildingInfo(result);
             // Runs after the record is stored and before the announcement, so observers find both
             // already done.
             OutlandEntranceProxy::Instance().SetGuideDone();
             buildings().observer.update(OutlandBuildingProxy::UPDATE_BUILDING_INFO, building_id);
         }});
}

void RequestResBuildingUpgrade(int32_t building_id) {
    post<ProtoMessage::MsgBuildingChangeResult>(
        "lobby/out/outland_building_upgrade", {{"building_id", building_id}},
        {&buildings(),
         [building_id](const ProtoMessage::MsgBuildingChangeResult& result) { changed(result, building_id); }});
}

void RequestResBuildingChangeWorker(int32_t building_id, int32_t slot, int32_t animal_cid, std::string old_worker) {
    post<ProtoMessage::MsgBuildingChangeResult>(
        "lobby/out/change_building_worker", {{"building_id", building_id}, {"slot", slot}, {"animal_cid", animal_cid}},
        {&buildings(), [building_id, animal_cid, old_worker](const ProtoMessage::MsgBuildingChangeResult& result) {
             if (result.result_code() != kApplied) return;
             // The old worker leaves the set before the update adds the animals of the reply; the
             // other way round, an animal the reply still lists could be dropped. Putting the same
             // animal back, or filling a vacant slot, removes nothing.
             if (std::to_string(animal_cid) != old_worker && old_worker != "0")
                 buildings().RemoveWorkingAnimal(old_worker);
             changed(result, building_id);
         }});
}

void RequestResBuildingCollect(int32_t building_id) {
    post<ProtoMessage::MsgBuildingChangeResult>(
        "lobby/out/outland_building_collect", {{"building_id", building_id}},
        {&buildings(),
         [building_id](const ProtoMessage::MsgBuildingChangeResult& result) { changed(result, building_id); }});
}

void RequestResBuildingCollectAll() {
    post<ProtoMessage::MsgOutlandBuildingInfoResult>(
        "lobby/out/outland_building_collect_all", {},
        {&buildings(), [](const ProtoMessage::MsgOutlandBuildingInfoResult& result) {
             if (result.result_code() != kApplied) return;
             // This rebuilds the set of working animals, so it relies on the reply listing every
             // building, not just those collected from.
             buildings().UpdateAllResBuildingInfo(result);
             // One announcement for the whole reply, with 0 in place of a single building's id.
             buildings().observer.update(OutlandBuildingProxy::UPDATE_BUILDING_INFO, 0);
         }});
}

}  // namespace OutlandBuildingCommand
