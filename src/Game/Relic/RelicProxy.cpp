/*
 * Keeps the player's relics by id, with tallies of the unworn ones by level and by kind within a
 * level. A change set first edits relics and tallies together, then the strengthen states are
 * computed from the tallies, then the dots and the automatic proposal, and listeners are told
 * last. The tallies must therefore be exact before _IfCanStrengthen reads them. Hero updates
 * arrive on a separate path that refreshes one hero's dot and leaves the relics alone.
 */
#include "Game/Relic/RelicProxy.h"

#include <algorithm>

#include "Game/Common/GateUtils.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Item/BagProxy.h"
#include "Game/Player/UserParts.h"
#include "Game/Summon/SummonCommand.h"
#include "UserProtocol.pb.h"
#include "engine/core/StartOverInstance.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

namespace {
// Relics equal in both level and config compare as equivalent, so the stable sorts keep them in
// store order.
bool levelThenCfg(const RelicInfoPtr& a, const RelicInfoPtr& b) {
    if (a->quality_level != b->quality_level) return a->quality_level > b->quality_level;
    return a->cfg_id < b->cfg_id;
}

bool relicFeatureOpen() {
    return Utils::CheckFunctionAndLevelOpen(RelicProxy::kRelicLevelOpenId, RelicProxy::kRelicFunction);
}

// The relics sold from the bag leave the store.
const RelicsChanged kBagSale{
    +[](const ProtoMessage::MsgRelicChangedResult& result) { RelicProxy::getInstance().OnUpdateInfo(result); }};

// A relic summon must fit in the bag beside the relics not worn.
const bool kSummonRoom = SummonCommand::SetRelicRoom(
    [] { return BagProxy::getInstance().GetRelicCapacity() - RelicProxy::getInstance().GetUndressCount(); });
}  // namespace

RelicProxy& RelicProxy::getInstance() {
    return engine::instanceUntilStartOver<RelicProxy>([] { return new RelicProxy; });
}

RelicProxy::RelicProxy() {
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_INFO, {this, &RelicProxy::_onHeroInfo}, false);
    UserParts::setSyncReceiver(UserParts::SyncHolder::Relics,
                               {this, [this](const ProtoMessage::MsgUserSyncData& block) {
                                    // A sync block without a relic part is ignored, so it causes
                                    // no recomputation and no RELIC_UPDATE.
                                    if (block.has_relics()) OnUpdateInfo(block.relics());
                                }});
}

void RelicProxy::OnUpdateInfo(const ProtoMessage::MsgRelicChangedResult& result) {
    // The counts follow the unworn relics held, whatever a change does to level or wearer.
    for (const auto& message : result.changed_relic_infos()) {
        RelicInfoPtr* found = _dic_relic.find(message.relic_id());
        if (!found) {
            auto relic = RelicInfoPtr::make();
            relic->relic_id = message.relic_id();
            found = &_dic_relic.set(message.relic_id(), relic);
        } else if (!(*found)->is_dressed()) {
            // Must run before FromProto, which overwrites the level and wearer the relic was
            // counted under. An unworn relic going from level 1 to 2 gives -1 at level 1 here and
            // +1 at level 2 below; one being put on gives just the -1.
            _ChangeQualityLevelCount((*found)->cfg_id, (*found)->quality_level, -1);
        }
        RelicInfo& relic = **found;
        relic.FromProto(message);
        if (!relic.is_dressed()) _ChangeQualityLevelCount(relic.cfg_id, relic.quality_level, 1);
    }
    for (const auto& id : result.deleted_relic_ids()) {
        const RelicInfoPtr* found = _dic_relic.find(id);
        // An id not held changes no tally; an id listed twice is skipped the second time for the
        // same reason.
        if (!found) continue;
        if (!(*found)->is_dressed()) _ChangeQualityLevelCount((*found)->cfg_id, (*found)->quality_level, -1);
        _dic_relic.erase(id);
    }
    // A change set without reset info keeps the points already known.
    if (result.has_user_relic_reset_info()) UpdateUserData(result.user_relic_reset_info());
    // Runs after both loops, because adding or removing one relic can change whether others have
    // enough material.
    _UpdateRelicState();
    _CheckRedDot();
    _UpdateRelicAutoStrengthen();
    // Last, so that listeners read finished states, tallies and proposal.
    Observer::getInstance().update(ObserverCode::RELIC_UPDATE);
}

void RelicProxy::UpdateUserData(const ProtoMessage::MsgUserRelicResetInfo& info) {
    user_relic_reset_info.optional_value = info.optional_value();
}

RelicInfoPtr RelicProxy::GetRelic(const std::string& relic_id) const {
    const RelicInfoPtr* found = _dic_relic.find(relic_id);
    return found ? *found : nullptr;
}

// Take the copy before a change whose old values are still needed, since OnUpdateInfo overwrites
// the stored object.
RelicInfoPtr RelicProxy::GetRelicCopy(const std::string& relic_id) const {
    RelicInfoPtr relic = GetRelic(relic_id);
    return relic ? relic->Copy() : nullptr;
}

// Expects a non-empty hid: unworn relics carry an empty dressed_hid and would match an empty one.
RelicInfoPtr RelicProxy::GetRelicDress(const std::string& hid) const {
    for (const auto& [id, relic] : _dic_relic)
        if (relic->dressed_hid == hid) return relic;
    return nullptr;
}

int RelicProxy::GetUndressCount() const {
    return static_cast<int>(std::count_if(_dic_relic.begin(), _dic_relic.end(),
                                          [](const auto& entry) { return !entry.second->is_dressed(); }));
}

std::vector<RelicInfoPtr> RelicProxy::GetLstRelicUndress(int32_t, int32_t) const {
    std::vector<RelicInfoPtr> list;
    for (const auto& [id, relic] : _dic_relic)
        if (!relic->is_dressed()) list.push_back(relic);
    std::stable_sort(list.begin(), list.end(), levelThenCfg);
    return list;
}

std::vector<RelicInfoPtr> RelicProxy::GetLstRelicStrengthen() const {
    std::vector<RelicInfoPtr> list;
    for (const auto& [id, relic] : _dic_relic) list.push_back(relic);
    std::stable_sort(list.begin(), list.end(), [](const RelicInfoPtr& a, const RelicInfoPtr& b) {
        // States compare by their numbers, so CAN_STRENGTHEN (1) precedes WAIT_STRENGTHEN (2) and
        // QUALITY_LEVEL_MAX (3).
        if (a->state != b->state) return a->state < b->state;
        return levelThenCfg(a, b);
    });
    return list;
}

int32_t RelicProxy::UndressCountAt(int32_t quality_level) const {
    auto found = _dic__quality_level__count.find(quality_level);
    return found == _dic__quality_level__count.end() ? 0 : found->second;
}

int32_t RelicProxy::UndressCountAt(int32_t quality_level, int32_t cfg_id) const {
    auto level = _dic__quality_level__dic_cid_count.find(quality_level);
    if (level == _dic__quality_level__dic_cid_count.end()) return 0;
    auto found = level->second.find(cfg_id);
    return found == level->second.end() ? 0 : found->second;
}

// Both tallies move together, so the counts of the kinds at a level add up to that level's total.
// An entry that falls to 0 stays in the map and reads the same as a missing one.
void RelicProxy::_ChangeQualityLevelCount(int32_t cfg_id, int32_t quality_level, int32_t delta) {
    _dic__quality_level__count[quality_level] += delta;
    _dic__quality_level__dic_cid_count[quality_level][cfg_id] += delta;
}

bool RelicProxy::_IfCanStrengthen(const RelicInfo& relic) const {
    if (!relic.config_relic || !relic.config_quality_level) return false;
    if (relic.quality_level >= relic.config_relic->quality_level_max) return false;
    const auto& row = *relic.config_quality_level;
    int32_t all = UndressCountAt(row.need_quality_level);
    int32_t same = UndressCountAt(row.need_quality_level, relic.cfg_id);
    // The relic never counts as its own material; a worn one is not in the counts to begin with.
    if (row.need_quality_level == relic.quality_level && !relic.is_dressed()) {
        --all;
        --same;
    }
    // With three unworn relics of one kind at level 1 and a row asking for 2 and 2 at that level,
    // each sees 3 - 1 = 2 and passes; with two held, each sees 1 and waits.
    return all >= row.need_all_count && same >= row.need_same_count;
}

void RelicProxy::_UpdateRelicState() {
    for (auto& [id, relic] : _dic_relic) {
        // Tested first because _IfCanStrengthen also refuses a relic at its maximum, which would
        // then be marked as waiting.
        if (relic->IfQualityLevelMax())
            relic->state = RelicState::QUALITY_LEVEL_MAX;
        else
            relic->state = _IfCanStrengthen(*relic) ? RelicState::CAN_STRENGTHEN : RelicState::WAIT_STRENGTHEN;
    }
}

void RelicProxy::_UpdateRelicAutoStrengthen() {
    engine::OrderedMap<std::string, std::vector<RelicInfoPtr>> groups;
    for (const auto& [id, relic] : _dic_relic) {
        if (!relic->CanAutoStrengthen() || !_IfCanStrengthen(*relic)) continue;
        const auto& row = *relic->config_quality_level;
        // Equal counts mean that materials of the target's own kind meet the whole need; a row
        // that also takes other kinds is left out.
        if (row.need_all_count != row.need_same_count) continue;
        groups[std::to_string(relic->cfg_id) + "_" + std::to_string(relic->quality_level)].push_back(relic);
    }
    lst_relic_can_auto_strengthen.clear();
    dic___relic_id_to___lst__relic_id_from.clear();
    for (auto& [key, group] : groups)
        while (_AddRelicCanAutoStrengthen(group)) {
        }
    std::stable_sort(lst_relic_can_auto_strengthen.begin(), lst_relic_can_auto_strengthen.end(),
                     [](const RelicInfoPtr& a, const RelicInfoPtr& b) {
                         if (a->quality_level != b->quality_level) return a->quality_level > b->quality_level;
                         // Higher config id first here, the reverse of levelThenCfg.
                         return a->cfg_id > b->cfg_id;
                     });
}

// Moves one target and its materials from the group into the proposal and tells whether another
// round is worth trying. With a need of 2, six unworn relics give a target and two materials,
// leaving 3, so it returns true; the next round leaves 0 and returns false. Relics removed in a
// failed round are not put back, as the group is scratch data of the rebuild.
bool RelicProxy::_AddRelicCanAutoStrengthen(std::vector<RelicInfoPtr>& group) {
    if (group.empty()) return false;
    // A worn relic is preferred as the target, since it cannot serve as material.
    auto worn = std::find_if(group.begin(), group.end(), [](const RelicInfoPtr& r) { return r->is_dressed(); });
    auto at = worn != group.end() ? worn : group.begin();
    // Taken out of the vector before the erase, which invalidates the iterator.
    RelicInfoPtr target = *at;
    group.erase(at);
    // A negative count is raised to 0 first; converted to an unsigned size it would become huge.
    const std::size_t need = static_cast<std::size_t>(std::max(0, target->config_quality_level->need_same_count));
    if (group.size() < need) return false;
    std::vector<std::string> materials;
    // From the back, looking at no more than `need` entries; worn relics are looked at but never taken.
    std::size_t looked = 0;
    for (std::size_t i = group.size(); i > 0 && looked < need; ++looked) {
        --i;
        if (group[i]->is_dressed()) continue;
        materials.push_back(group[i]->relic_id);
        // Erasing at i shifts only entries already passed, so the walk towards the front stays
        // valid.
        group.erase(group.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (materials.size() < need) return false;
    lst_relic_can_auto_strengthen.push_back(target);
    dic___relic_id_to___lst__relic_id_from[target->relic_id] = std::move(materials);
    return group.size() > need;
}

void RelicProxy::_onHeroInfo(const engine::Any& arg) {
    // An argument of another type or an empty hero reference is ignored. This path also reaches
    // heroes outside the lineup, which the loop over the battle list does not visit.
    if (const HeroRef* hero = arg.tryGet<HeroRef>(); hero && *hero) _CheckRedDot(**hero);
}

void RelicProxy::_CheckRedDot() {
    if (!relicFeatureOpen()) return;
    for (const HeroRef& hero : HeroProxy::getInstance().getHeroListInBattle())
        if (hero) _CheckRedDot(*hero);
}

void RelicProxy::_CheckRedDot(const HeroInfo& hero) {
    // Checked again because _onHeroInfo calls this overload directly.
    if (!relicFeatureOpen()) return;
    // The result is posted when false too, which lets a dot go out once the hero wears a relic.
    // Wearing is looked up by hid, while the dot is posted under the hero's cid.
    bool show = GetUndressCount() > 0 && hero.IsInBattle() && !GetRelicDress(hero.hid);
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::HERO__RELIC_SLOT, show, {},
                                                std::to_string(hero.cid));
}
