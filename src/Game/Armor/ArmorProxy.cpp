/*
 * Keeps every owned armor in three indexes that share the same record objects: one by id, one of
 * worn pieces by part and hero, and one of unworn pieces by part and job. The login reply rebuilds
 * them, and later changes enter through SyncArmor, which adds, drops or replaces records and then
 * fires the change event. The part and job entries must be seeded before a piece is inserted,
 * because inserting only looks them up. The queries read these indexes, but the search for the
 * best unworn piece also rewrites recommend scores and reorders the stored lists.
 */
#include "Game/Armor/ArmorProxy.h"

#include <algorithm>

#include "BlendProtocol.pb.h"
#include "Game/Activity/HotActivityProxy.h"
#include "Game/Armor/ArmorRedDotManager.h"
#include "Game/Common/PushRead.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Item/BagProxy.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Player/User.h"
#include "Game/Player/UserParts.h"
#include "UserProtocol.pb.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ObserverCode.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "protocol/GameUtils.h"
#include "protocol/ServerShared.h"

using ServerShared::ArmorPartType;
using ServerShared::JobType;

namespace {
// The worn and unworn indexes get entries for these parts only. A piece of another part would be
// stored by id but missing from both.
constexpr ArmorPartType kParts[] = {ArmorPartType::ZHU_WU, ArmorPartType::TOU_KUI, ArmorPartType::XIONG_JIA,
                                    ArmorPartType::JIE_ZI, ArmorPartType::YAO_DAI, ArmorPartType::XIE_ZI};
// Serves both as the job_need of a piece that suits every job and as the key of the list holding
// such pieces.
constexpr int32_t kAnyJob = 0;
constexpr JobType kJobs[] = {JobType::WU_JIANG, JobType::GONG_JIANG, JobType::MOU_SHI};
// Quality red; pink pieces cannot be fused.
constexpr int32_t kFusionQualityMax = 6;
// The limit itself does not count as enough: 20 unworn pieces leave the dot dark, 21 can light it.
constexpr size_t kFusionDotUnwornMin = 20;
// A hero without a full set counts as strengthening level 0; otherwise the lowest level present.
constexpr int32_t kNoLevelYet = 99999;
constexpr auto kWishSpecialArmor = ActivityHotId::WISH_SPECIAL_ARMOR;

// Insertion keeps score descending, then strengthening level descending; an equal piece goes after the others.
bool insertsBefore(const HeroArmor& fresh, const HeroArmor& held) {
    return held.score < fresh.score || (held.score == fresh.score && held.strengthen_level < fresh.strengthen_level);
}

// The armour bag holds the armours no hero wears.
const UnwornArmorCount kBagArmors{+[] { return ArmorProxy::getInstance().undressedArmorCount(); }};
}  // namespace

// Clears the three indexes together so that none keeps a record the others have dropped. The
// seeded part and job entries go too, so they must be created again before the next insert.
void ArmorProxy::_reset() {
    _dic_armor.clear();
    _armor_part____hid__dressed_armor__dic____dic.clear();
    _armor_part____job__unweared_armor_array__dic____dic.clear();
}

void ArmorProxy::onUserInfoResult(const ProtoMessage::MsgLobbyUserInfoResult& user_info) {
    _reset();
    for (ArmorPartType part : kParts) _armor_part____hid__dressed_armor__dic____dic[static_cast<int32_t>(part)];
    for (ArmorPartType part : kParts) {
        auto& jobs = _armor_part____job__unweared_armor_array__dic____dic[static_cast<int32_t>(part)];
        // Indexing alone creates the empty list. With the three jobs below, each part ends up with
        // four lists, 24 over the six parts.
        jobs[kAnyJob];
        for (JobType job : kJobs) jobs[static_cast<int32_t>(job)];
    }
    // Has to follow the seeding above, or the pieces would reach the id index alone.
    for (const auto& armor : user_info.armor_info_list()) _insertArmor(armor);
    for (const auto& stone : user_info.rf_armor_illusion_stone()) dic_illusion_stone.set(stone.cfg_id(), stone.count());
    Observer::getInstance().update(ObserverCode::ARMOR_ILLUSION_STONE);
}

// Points at the stored list itself, so callers sort and edit the live index. Null means the part
// or job was never seeded.
std::vector<HeroArmorPtr>* ArmorProxy::unwornList(int32_t part, int32_t job) {
    auto* jobs = _armor_part____job__unweared_armor_array__dic____dic.find(part);
    return jobs ? jobs->find(job) : nullptr;
}

// Builds a fresh record from the message and files it under its id, then in either the worn or the
// unworn index, depending on is_dressed.
void ArmorProxy::_insertArmor(const ProtoMessage::MsgArmorInfo& message) {
    auto armor = HeroArmorPtr::make();
    armor->unpack(message);
    _dic_armor.set(armor->armor_id, armor);
    if (armor->is_dressed) {
        if (auto* worn = _armor_part____hid__dressed_armor__dic____dic.find(armor->armor_part))
            worn->set(armor->dressed_hero_id, armor);
        // A worn piece must not reach the unworn lists, since those supply the candidates for
        // auto-dress.
        return;
    }
    auto* list = unwornList(armor->armor_part, armor->job_need);
    if (!list) return;
    if (std::any_of(list->begin(), list->end(),
                    [&](const HeroArmorPtr& held) { return held->armor_id == armor->armor_id; }))
        return;
    // Finds the first held piece the new one beats. With held pieces of score 90, 70 and 70, the
    // last two at strengthening levels 5 and 2, a new 70 at level 3 lands between the two 70s. If
    // it beats none, it goes to the end.
    auto at = std::find_if(list->begin(), list->end(),
                           [&](const HeroArmorPtr& held) { return insertsBefore(*armor, *held); });
    list->insert(at, armor);
}

void ArmorProxy::_removeArmor(const std::string& armor_id) {
    auto* found = _dic_armor.find(armor_id);
    if (!found) return;
    // Takes its own reference, because the erase below destroys the map entry that found points to
    // while the record is still needed.
    HeroArmorPtr armor = *found;
    _dic_armor.erase(armor_id);
    // The stored record, not the incoming message, tells which index holds the piece, so it must
    // be removed before a changed version is inserted.
    if (armor->is_dressed) {
        auto* worn = _armor_part____hid__dressed_armor__dic____dic.find(armor->armor_part);
        if (!worn) return;
        auto* entry = worn->find(armor->dressed_hero_id);
        // The slot may already belong to another piece. When hero H swaps A for B and B's change
        // is applied first, B overwrites the slot; removing A afterwards sees B's id there and
        // leaves it alone.
        if (entry && (*entry)->armor_id == armor_id) worn->erase(armor->dressed_hero_id);
        return;
    }
    auto* list = unwornList(armor->armor_part, armor->job_need);
    if (!list) return;
    std::erase_if(*list, [&](const HeroArmorPtr& held) { return held->armor_id == armor_id; });
}

// Replaces the record and moves it between indexes when its worn state, part, job or score
// changed. For an unknown id the removal does nothing and this becomes a plain insert.
void ArmorProxy::_changeArmor(const ProtoMessage::MsgArmorInfo& message) {
    _removeArmor(message.armor_id());
    _insertArmor(message);
}

void ArmorProxy::SyncArmor(const ProtoMessage::MsgArmorChangedResult* result) {
    // Null stands for a sync block without armor data: nothing changes and no event is fired.
    if (!result) return;
    for (const auto& armor : result->new_armor_info_list()) _insertArmor(armor);
    for (const auto& armor_id : result->deleted_armor_id_list()) _removeArmor(armor_id);
    for (const auto& armor : result->changed_armor_info_list()) _changeArmor(armor);
    observer.update(ArmorConst::OBSERVER_ARMOR_CHANGE);
    // Posted after the change event, because the condition reads the better-armor results that
    // ArmorRedDotManager recomputes when it hears that event.
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::LOBBY_FUSION_BUTTON,
                                                IfInBattleHerosNotHavePowerfulArmorAndUnDressArmorMoreThanTwenty());
}

void ArmorProxy::SyncArmorIllusionStone(
    const google::protobuf::RepeatedPtrField<ProtoMessage::MsgArmorIllusionStoneInfo>& rf_stone) {
    // An empty list means no change: a non-empty one always carries every stone the player has.
    if (rf_stone.empty()) return;
    // Since the list is complete, clearing first makes a stone that is no longer listed count as 0
    // instead of keeping its old number.
    dic_illusion_stone.clear();
    for (const auto& stone : rf_stone) dic_illusion_stone.set(stone.cfg_id(), stone.count());
    Observer::getInstance().update(ObserverCode::ARMOR_ILLUSION_STONE);
}

void ArmorProxy::OnStrengthenArmor(const ProtoMessage::MsgUserSyncData& result) {
    // The sync data goes in before the callbacks run, so that listeners do not redraw from the old
    // values.
    User::SyncData(&result);
    OnStrengthenArmorSucc.run();
}

// Passes the gained things along as the event's data. Unlike the strengthening and xilian
// handlers, it does not call User::SyncData.
void ArmorProxy::onFusionArmor(const ProtoMessage::MsgRewardAndSyncResult& result) {
    observer.update(ArmorConst::OBSERVER_ARMOR_FUSION, result.new_things());
}

void ArmorProxy::onXilianArmor(const ProtoMessage::MsgUserSyncData& result) {
    User::SyncData(&result);
    observer.update(ArmorConst::OBSERVER_ARMOR_XILIAN);
}

void ArmorProxy::onArmorMakeInfoLoad(const ProtoMessage::MsgArmorMakeInfoResult& result) {
    if (!Utils::resultSuccess(result.result_code())) {
        // A failed reply drops the old info, so armor_make_exp() returns 0, and the callbacks are
        // not run.
        armor_make_info.reset();
        return;
    }
    armor_make_info = result.armor_make_info();
    OnArmorMakeInfoLoad.run();
}

// Stores the reply just as onArmorMakeInfoLoad does but announces it through the observer bus, so
// listeners can tell a finished making from a mere load.
void ArmorProxy::OnArmorMake(const ProtoMessage::MsgArmorMakeInfoResult& result) {
    if (!Utils::resultSuccess(result.result_code())) {
        armor_make_info.reset();
        return;
    }
    armor_make_info = result.armor_make_info();
    observer.update(ArmorConst::OBSERVER_ARMOR_MAKE);
}

HeroArmorPtr ArmorProxy::getArmor(const std::string& armor_id) const {
    const auto* found = _dic_armor.find(armor_id);
    return found ? *found : nullptr;
}

// Calls func while walking the id index, so func must not add or remove armors.
void ArmorProxy::foreachArmor(const HeroArmorCallback& func) const {
    for (const auto& [id, armor] : _dic_armor) func(armor);
}

std::vector<HeroArmorPtr> ArmorProxy::getUndressedArmors() const {
    std::vector<HeroArmorPtr> list;
    for (const auto& [id, armor] : _dic_armor)
        if (!armor->is_dressed) list.push_back(armor);
    return list;
}

std::size_t ArmorProxy::undressedArmorCount() const {
    return static_cast<std::size_t>(std::count_if(_dic_armor.begin(), _dic_armor.end(),
                                                  [](const auto& entry) { return !entry.second->is_dressed; }));
}

// Pieces for any job always pass the job test, so passing job 0 returns only those. With
// only_undressed_armor false, pieces worn by any hero are included.
std::vector<HeroArmorPtr> ArmorProxy::getUndressedArmorByPart(int32_t type, int32_t job,
                                                              bool only_undressed_armor) const {
    std::vector<HeroArmorPtr> list;
    for (const auto& [id, armor] : _dic_armor) {
        if (armor->armor_part != type) continue;
        if (armor->job_need != kAnyJob && armor->job_need != job) continue;
        if (only_undressed_armor && armor->is_dressed) continue;
        list.push_back(armor);
    }
    return list;
}

// Refills the caller's vector. A worn piece or one holding gems is left out whatever its quality.
void ArmorProxy::getArmorCanFusion(std::vector<HeroArmorPtr>& list) const {
    list.clear();
    for (const auto& [id, armor] : _dic_armor)
        if (!armor->is_dressed && armor->quality <= kFusionQualityMax && armor->gem_attr.empty()) list.push_back(armor);
}

// Scans every armor by id, so the result follows the order of the id index, not the order of the
// parts.
std::vector<HeroArmorPtr> ArmorProxy::getDressedArmorByHeroId(const std::string& hero_id) const {
    std::vector<HeroArmorPtr> list;
    for (const auto& [id, armor] : _dic_armor)
        if (armor->is_dressed && armor->dressed_hero_id == hero_id) list.push_back(armor);
    return list;
}

HeroArmorPtr ArmorProxy::getArmorDressed(const std::string& hero_id, int32_t armor_part_type) const {
    const auto* worn = _armor_part____hid__dressed_armor__dic____dic.find(armor_part_type);
    if (!worn) return nullptr;
    const auto* armor = worn->find(hero_id);
    return armor ? *armor : nullptr;
}

int32_t ArmorProxy::getArmorScoreDressed(const std::string& hero_id, int32_t armor_part_type) const {
    HeroArmorPtr armor = getArmorDressed(hero_id, armor_part_type);
    return armor ? armor->score : 0;
}

engine::OrderedMap<int32_t, int32_t> ArmorProxy::GetDressedArmorIllusionCount(const std::string& hid) const {
    engine::OrderedMap<int32_t, int32_t> counts;
    // Pieces at illusion level 0 are skipped: worn levels 0, 2, 2 and 3 give {2: 2, 3: 1}.
    for (const auto& armor : getDressedArmorByHeroId(hid))
        if (armor->illusion_level >= 1) ++counts[armor->illusion_level];
    return counts;
}

int32_t ArmorProxy::getStrengthenLevelMinByHeroId(const std::string& hero_id) const {
    if (hero_id.empty()) return 0;
    return getStrengthenLevelMin(getDressedArmorByHeroId(hero_id));
}

int32_t ArmorProxy::getStrengthenLevelMin(const std::vector<HeroArmorPtr>& lst_armors) const {
    if (lst_armors.empty()) return 0;
    const int32_t full_set = Tavrel::CommonGlobalConfig::Instance().ARMOR_DRESS_MAX;
    // A short set starts at 0, and the minimum cannot climb above that. A full set starts at a
    // value higher than real levels, which the first piece replaces, so a full set whose lowest
    // piece is at level 4 gives 4.
    int32_t least = static_cast<int32_t>(lst_armors.size()) < full_set ? 0 : kNoLevelYet;
    for (const auto& armor : lst_armors) least = std::min(least, armor->strengthen_level);
    return least;
}

// Takes the best wearable piece from the job's own list and from the any-job list, both scored for
// the same job, and compares the two. With equal scores, an any-job piece at strengthening level 5
// beats the job's own at level 3.
HeroArmorPtr ArmorProxy::getUndressedPowerfulArmor(int32_t armor_part, int32_t job) {
    const int32_t level = User::level;
    HeroArmorPtr own = _getUndressedPowerfulArmor(armor_part, job, job, level);
    HeroArmorPtr any = _getUndressedPowerfulArmor(armor_part, kAnyJob, job, level);
    if (!own || !any) return own ? own : any;
    if (own->recommend_score != any->recommend_score) return own->recommend_score > any->recommend_score ? own : any;
    return own->strengthen_level < any->strengthen_level ? any : own;
}

// Null means there is no reason to swap, either because no unworn piece is wearable or because the
// worn one is at least as good. A worn piece and a candidate both at score 200 and level 4 give
// null, so equal pieces are not swapped back and forth.
HeroArmorPtr ArmorProxy::GetBetterUndressedArmor(const std::string& hero_id, int32_t armor_part, int32_t job) {
    HeroArmorPtr candidate = getUndressedPowerfulArmor(armor_part, job);
    if (!candidate) return nullptr;
    HeroArmorPtr worn = getArmorDressed(hero_id, armor_part);
    if (!worn) return candidate;
    // The stored recommend score may be stale or belong to another job. The candidate was just
    // scored for this job, so the worn piece needs the same before they are compared.
    worn->resetRecommendScore(job);
    if (worn->recommend_score != candidate->recommend_score)
        return worn->recommend_score > candidate->recommend_score ? nullptr : candidate;
    return worn->strengthen_level >= candidate->strengthen_level ? nullptr : candidate;
}

// job_need picks the list and hero_job sets the scoring; they differ for the any-job list, whose
// pieces are worth different amounts to different jobs.
HeroArmorPtr ArmorProxy::_getUndressedPowerfulArmor(int32_t armor_part, int32_t job_need, int32_t hero_job,
                                                    int32_t level) {
    auto* list = unwornList(armor_part, job_need);
    if (!list || list->empty()) return nullptr;
    for (const auto& armor : *list) armor->resetRecommendScore(hero_job);
    // Sorts the stored list, not a copy, so the score order made by _insertArmor lasts only until
    // this runs. Pieces equal in both values keep their relative order.
    std::stable_sort(list->begin(), list->end(), [](const HeroArmorPtr& a, const HeroArmorPtr& b) {
        if (a->recommend_score != b->recommend_score) return a->recommend_score > b->recommend_score;
        return a->strengthen_level > b->strengthen_level;
    });
    // The list runs from best to worst, so the first piece that passes the wear check for the
    // player's level is the answer. Better ones that fail it are passed over.
    for (const auto& armor : *list)
        if (ServerShared::GameUtils::ifArmorCanWear(armor->level, level)) return armor;
    return nullptr;
}

bool ArmorProxy::IfInBattleHerosNotHavePowerfulArmorAndUnDressArmorMoreThanTwenty() const {
    const size_t unworn = undressedArmorCount();
    if (unworn == 0) return false;
    // One lineup hero with a better piece waiting is enough to hold the dot back. The answer comes
    // from results stored by ArmorRedDotManager, so it is only as fresh as their last computation.
    for (const auto& hero : HeroProxy::getInstance().getHeroList())
        if (hero && hero->IsInBattle() && ArmorRedDotManager::getInstance().IfHasMorePowerfulUndressArmor(hero->hid))
            return false;
    return unworn > kFusionDotUnwornMin;
}

int32_t ArmorProxy::GetArmorIllusionStoneCount(int32_t cfg_id) const {
    const auto* count = dic_illusion_stone.find(cfg_id);
    return count ? *count : 0;
}

// Returns the first stone whose incoming count exceeds the stored one: 3 held and 4 incoming
// returns that stone's id. Call it before SyncArmorIllusionStone applies the same list, or the
// counts match and the result is 0.
int32_t ArmorProxy::GetAddIllusionStoneCfgId(
    const google::protobuf::RepeatedPtrField<ProtoMessage::MsgArmorIllusionStoneInfo>& rf_stone) const {
    for (const auto& stone : rf_stone)
        if (stone.count() > GetArmorIllusionStoneCount(stone.cfg_id())) return stone.cfg_id();
    return 0;
}

bool ArmorProxy::in_make_scene_and_double_reward() const {
    return in_make_scene &&
           HotActivityConfigManager::getInstance().GetActivityOpenTimeConfig(kWishSpecialArmor) != nullptr;
}

namespace {
const Utils::ThingCount kIllusionStones{ServerShared::ThingType::ARMOR_ILLUSION_STONE, [](int32_t id) -> int64_t {
                                            return ArmorProxy::getInstance().GetArmorIllusionStoneCount(id);
                                        }};
}  // namespace

namespace {
// Every sync block hands the armors and the illusion stones on, changed or not.
const bool kUserSync = [] {
    // Registered during static initialization. The receivers look the store up on each call, so
    // they hold no pointer to an instance that may be replaced when the game starts over.
    UserParts::setSyncReceiver(
        UserParts::SyncHolder::Armors, +[](const ProtoMessage::MsgUserSyncData& data) {
            ArmorProxy::getInstance().SyncArmor(data.has_armors() ? &data.armors() : nullptr);
        });
    UserParts::setSyncReceiver(
        UserParts::SyncHolder::ArmorIllusionStones, +[](const ProtoMessage::MsgUserSyncData& data) {
            // A repeated field has no presence flag, so an empty list is what tells
            // SyncArmorIllusionStone that nothing changed.
            ArmorProxy::getInstance().SyncArmorIllusionStone(data.rf_armor_illusion_stone());
        });
    return true;
}();
}  // namespace
