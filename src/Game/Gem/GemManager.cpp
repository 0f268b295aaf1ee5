/*
 * Holds the player's gem stacks by config id and keeps them in step with the server. The login
 * profile, sync blocks, change notifications and upgrade replies all end in _updateGems, which
 * changes dic_gem and then announces GEM_CHANGE; initialize ties that event to the red dot check.
 * Upgrade requests change nothing locally until their reply arrives. Static objects here also
 * register the gem type's row, tip and count lookups with the general item code.
 */
#include "Game/Gem/GemManager.h"

#include <algorithm>

#include "Game/Common/PushRead.h"
#include "Game/Gem/GemConfig.h"
#include "Game/Gem/GemRedDotManager.h"
#include "Game/Hero/Heroes.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingHooks.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserParts.h"
#include "Game/Player/UserSession.h"
#include "UserProtocol.pb.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/Observer.h"
#include "framework/net/GameService.h"
#include "framework/net/NetUtil.h"
#include "framework/net/NotifyService.h"

namespace {

// Gem config ids are the type times this plus the level.
constexpr int32_t kGemIdPerType = 100;

// Runs at program load. The two startup steps are only queued here, with the manager's
// subscriptions added ahead of the first red dot check.
const bool kHooks = [] {
    LoginStartup::add("GemManager.initialize", [] { GemManager::getInstance().initialize(); });
    LoginStartup::add("GemRedDotManager.CheckRedDot", [] { GemRedDotManager::getInstance().CheckRedDot(); });
    ThingRows::set(ThingType::Gem, [](int id) -> std::optional<ThingRow> {
        auto row = GemConfig::Get(id);
        // An id missing from the table gives no row rather than a blank one.
        if (!row) return std::nullopt;
        return ThingRow{
            .name = row->name(), .icon = row->icon, .quality = row->quality, .description = row->description()};
    });
    return true;
}();

// Every "{0}" of the text replaced by the value.
std::string withFirstValue(std::string text, int value) {
    constexpr std::string_view kPlace = "{0}";
    const std::string digits = std::to_string(value);
    // The search resumes after the inserted digits, so replaced text is not scanned again. With
    // 15, "+{0} now, {0} later" becomes "+15 now, 15 later".
    for (auto at = text.find(kPlace); at != std::string::npos; at = text.find(kPlace, at + digits.size()))
        text.replace(at, kPlace.size(), digits);
    return text;
}

// A gem's tip is its description with the value of its first bonus.
const ThingTipText kGemTip{ThingType::Gem, +[](int id) {
                               std::string content;
                               if (auto row = GemConfig::Get(id)) {
                                   content = row->description();
                                   // A gem without attributes keeps its description as written,
                                   // placeholder included.
                                   if (!row->attr_list.empty())
                                       content = withFirstValue(content, row->attr_list.front().attr_add_value);
                               }
                               return content;
                           }};

void announce() { Observer::getInstance().update(ObserverCode::GEM_CHANGE); }

}  // namespace

// The config is null for an id the table lacks. _updateGems and resetGems drop such gems before
// storing them, which lets the sort in CheckGemCanUseInHero read config without a test.
HeroGem::HeroGem(const ProtoMessage::MsgCoreGemInfo& info)
    : cfg_id(info.cfg_id()), count(info.count()), config(GemConfig::Get(info.cfg_id())) {}

GemManager& GemManager::getInstance() {
    return engine::instanceUntilStartOver<GemManager>([] { return new GemManager; });
}

// The flag keeps a second call from attaching the observers twice.
void GemManager::initialize() {
    if (_init) return;
    _init = true;
    UserParts::setInfoReceiver(UserParts::InfoHolder::Gems, {this, &GemManager::onUserInfoResult});
    UserParts::setSyncReceiver(UserParts::SyncHolder::Gems, {this, [this](const ProtoMessage::MsgUserSyncData& block) {
                                                                 // A sync block without gems becomes null, which
                                                                 // SyncGems ignores, so the stacks stay as they are
                                                                 // and nothing is announced.
                                                                 SyncGems(block.has_gems() ? &block.gems() : nullptr);
                                                             }});
    Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::LOBBY_NOTIFY_USER_GEM_CHANGE,
                                          {this, [this](Tavrel::NetData& data) { _onGemChange(data); }});
    // A change in stock or in a hero's slots can alter the red dot, so all four events recompute
    // it.
    for (ObserverCode code : {ObserverCode::GEM_CHANGE, ObserverCode::ADD_GEM_SLOT, ObserverCode::ADD_GEM_TO_SLOT,
                              ObserverCode::UPDATE_HERO_GEM_INFO})
        Observer::getInstance().attach(
            code, {this, [](const engine::Any&) { GemRedDotManager::getInstance().CheckRedDot(); }}, false);
}

// Collects the gem types the shown hero already wears and the bag's gems, and prompts the player
// when no gem in the bag has an unused type. A slot_id of 0 means the first empty slot. Example:
// with slot 1 holding a gem of type 1, slot 2 empty and only type 1 gems in the bag, slot_id
// becomes 2 and the prompt is for gem 201, type 2 at level 1.
GemManager::GemCheck GemManager::CheckGemCanUseInHero(int32_t slot_id) const {
    GemCheck check;
    if (HeroRef hero = Heroes::shownHero())
        for (const auto& [slot, gem_id] : hero->dic_gem_slot) {
            if (gem_id > 0) {
                if (auto row = GemConfig::Get(gem_id)) check.used_types.push_back(row->gem_type);
            } else if (slot_id == 0) {
                // Once set, slot_id is no longer 0, so later empty slots do not replace it.
                slot_id = slot;
            }
        }
    for (const auto& [id, gem] : dic_gem) check.gems.push_back(gem);
    // Groups the gems by type, with the highest level first within each type.
    std::stable_sort(check.gems.begin(), check.gems.end(), [](const HeroGemPtr& a, const HeroGemPtr& b) {
        if (a->config->gem_type != b->config->gem_type) return a->config->gem_type < b->config->gem_type;
        return a->config->level > b->config->level;
    });
    auto used = [&](const HeroGemPtr& gem) {
        return std::find(check.used_types.begin(), check.used_types.end(), gem->config->gem_type) !=
               check.used_types.end();
    };
    // An empty bag also counts as none left, because all_of is true for an empty range.
    const bool none_left = std::all_of(check.gems.begin(), check.gems.end(), used);
    // slot_id is still 0 when no slot was given and the hero has no empty one, or no hero is
    // shown; there is then nothing to suggest.
    if (slot_id >= 1 && none_left) {
        Utils::CheckGemBagCountAndShowHowToGet(slot_id * kGemIdPerType + 1);
        check.how_to_get_shown = true;
    }
    return check;
}

void GemManager::onUserInfoResult(const ProtoMessage::MsgLobbyUserInfoResult& result) {
    _updateGems(&result.gem_info_list());
}

// Deletions come after the updates, so an id present in both lists ends up removed. _updateGems
// has already announced by then, and the second announcement lets observers see the stock without
// the deleted gems.
void GemManager::SyncGems(const ProtoMessage::MsgCoreGemInfoResult* result) {
    if (!result) return;
    _updateGems(&result->gem_infos());
    _removeGems(&result->deleted_gem_cfg_id_list());
    announce();
}

void GemManager::_onGemChange(Tavrel::NetData& data) {
    ProtoMessage::MsgCoreGemInfoResult result;
    Tavrel::NetUtil::parseFromHttpStr(data.readString(), result);
    // A failed result leaves the stacks untouched and announces nothing.
    if (!Utils::resultSuccess(result.result_code())) return;
    _updateGems(&result.gem_infos());
}

void GemManager::_onGemChange(const ProtoMessage::MsgCoreGemInfoResult& result) { _updateGems(&result.gem_infos()); }

// Merges the listed gems into the stock and leaves unlisted ones alone; resetGems is the one that
// replaces everything. Counts are new totals, not differences: a stack of 5 reported as 3 becomes
// 3, and one reported as 0 is erased.
void GemManager::_updateGems(const GemInfos* gem_infos) {
    if (!gem_infos) return;
    std::vector<const ProtoMessage::MsgCoreGemInfo*> sorted;
    for (const auto& info : *gem_infos) sorted.push_back(&info);
    // Sorts pointers rather than copies, so the gems are applied by ascending id whatever order
    // the message has.
    std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->cfg_id() < b->cfg_id(); });
    for (const auto* info : sorted) {
        if (info->count() == 0) {
            dic_gem.erase(info->cfg_id());
            continue;
        }
        auto gem = HeroGemPtr::make(*info);
        if (gem->config) dic_gem.set(info->cfg_id(), gem);
    }
    announce();
}

void GemManager::_removeGems(const google::protobuf::RepeatedField<int32_t>* ids) {
    if (!ids) return;
    for (int32_t id : *ids) dic_gem.erase(id);
}

// Replaces the whole stock, so a gem missing from the list is gone afterwards. A null list changes
// nothing, whereas an empty one clears the bag.
void GemManager::resetGems(const GemInfos* gem_infos) {
    if (!gem_infos) return;
    dic_gem.clear();
    for (const auto& info : *gem_infos) {
        if (info.count() < 1) continue;
        auto gem = HeroGemPtr::make(info);
        if (gem->config) dic_gem.set(info.cfg_id(), gem);
    }
    announce();
}

int64_t GemManager::getGemCount(int32_t cfg_id) const {
    const HeroGemPtr* gem = dic_gem.find(cfg_id);
    return gem ? (*gem)->count : 0;
}

std::vector<HeroGemPtr> GemManager::GetGems() const {
    std::vector<HeroGemPtr> gems;
    for (const auto& [id, gem] : dic_gem)
        if (gem->count > 0) gems.push_back(gem);
    std::stable_sort(gems.begin(), gems.end(),
                     [](const HeroGemPtr& a, const HeroGemPtr& b) { return a->cfg_id < b->cfg_id; });
    return gems;
}

// Keeps the order of dic_gem, unlike GetGems, which sorts by config id.
std::vector<HeroGemPtr> GemManager::getUsefulGems(int32_t hero_job) const {
    std::vector<HeroGemPtr> gems;
    for (const auto& [id, gem] : dic_gem)
        if (gem->config && gem->config->suitsJob(hero_job)) gems.push_back(gem);
    return gems;
}

std::map<int32_t, int32_t> GemManager::getGemsInArmor(
    const google::protobuf::RepeatedPtrField<ProtoMessage::MsgAttributeSingle>& gem_attr) {
    std::map<int32_t, int32_t> values;
    // If an attribute type occurs twice, the later value replaces the earlier one; they are not
    // added together.
    for (const auto& attr : gem_attr) values[attr.attr_type()] = attr.attr_value();
    return values;
}

// Only sends the request. The reply carries the new totals and goes through _onGemChange, which
// updates the stacks and notifies the observers.
void GemManager::requestGemUpgrade(int32_t cfg_id, int32_t count) {
    GameService::HttpPost<ProtoMessage::MsgCoreGemInfoResult>(
        "lobby/out/gem_upgrade", UserSession::packHttpParam({{"cfg_id", cfg_id}, {"count", count}}),
        {this, [this](const ProtoMessage::MsgCoreGemInfoResult& result) { _onGemChange(result); }}, {}, true, false,
        true);
}

void GemManager::requestGemOneKeyUpgrade(int32_t cfg_id) {
    GameService::HttpPost<ProtoMessage::MsgCoreGemInfoResult>(
        "lobby/out/gem_one_key_upgrade", UserSession::packHttpParam({{"cfg_id", cfg_id}}),
        {this, [this](const ProtoMessage::MsgCoreGemInfoResult& result) { _onGemChange(result); }}, {}, true, false,
        true);
}

namespace {
// Registers the gem count with the general item code at program load. The manager is fetched
// inside the lambda on each call, so the instance is not created early and one replaced after a
// start over is picked up.
const Utils::ThingCount kGems{ServerShared::ThingType::Gem,
                              [](int32_t id) -> int64_t { return GemManager::getInstance().getGemCount(id); }};
}  // namespace
