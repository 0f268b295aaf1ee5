/*
 * Holds the player's special armors by id and files each one a second time, either under its part
 * and wearer or in its part's unworn list. Login data rebuilds the store, and later change lists
 * pass through _InsertArmor and _RemoveArmor, which keep the id map and both indexes in step. An
 * armor is found in its index by the values its stored object carries, so editing a held object in
 * place would strand it there. The better-armor checks and the red dots read the indexes and count
 * on the unworn lists standing with the most stars first.
 */
#include "Game/SpecialArmor/SpecialArmorProxy.h"

#include <algorithm>

#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Hero/HeroAttributes.h"
#include "Game/Hero/HeroInfo.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserParts.h"
#include "Game/SpecialArmor/SpecialArmorCommand.h"
#include "UserProtocol.pb.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Observer.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/text/Lang.h"

namespace {

constexpr int kSpecialArmorQuality = 6;  // always drawn in red

bool levelOpen() { return Utils::CheckLevelOpen(static_cast<int32_t>(ServerShared::LevelOpenID::HERO_SPECIAL_ARMOR)); }

// The lambda runs when the program's statics are initialised; the registrations are what counts,
// and the value is just a carrier for them.
const bool kHooks = [] {
    // The store takes its parts of the user data and of the sync block from the start.
    SpecialArmorProxy::getInstance();
    LoginStartup::add("SpecialArmorProxy.CheckRedDot", [] { SpecialArmorProxy::getInstance().CheckRedDot(); });
    ThingRows::set(ThingType::SpecialArmor, [](int id) -> std::optional<ThingRow> {
        // The thing id of a special armor is its part type, which is also the key of its table
        // row.
        auto row = ArmorSpecialConfig::Get(id);
        if (!row) return std::nullopt;
        return ThingRow{
            .name = row->name(), .icon = row->icon_path, .quality = kSpecialArmorQuality, .description = row->desc()};
    });
    return true;
}();

}  // namespace

void SpecialArmor::Unpack(const ProtoMessage::MsgSpecialArmor& msg) {
    armor_id = msg.armor_id();
    type = msg.type();
    is_dressed = msg.is_dressed();
    dressed_hero_id = msg.dressed_hero_id();
    star = msg.star();
    exp = msg.exp();
    // The lookup needs the type set above; makeSpecialAttrString copes with a type that has no
    // row.
    config = ArmorSpecialConfig::Get(type);
}

// A negative result puts this armor first: star 5 against star 3 gives 3 - 5 = -2, and with equal
// stars exp 40 against 10 gives 10 - 40 = -30.
int SpecialArmor::CompareTo(const SpecialArmor& other) const {
    if (other.star != star) return other.star - star;
    return other.exp - exp;
}

std::string SpecialArmor::makeSpecialAttrString(bool need_title) const {
    std::string title = need_title ? Lang::get("ARMOR_ATTR_PART3") + "\n" : std::string();
    // Without a table row there are no attributes to show, so the title, if asked for, is all that
    // comes back.
    if (!config) return title;
    std::string line = Lang::get(AttributeShow::specialKey(config->attr_special_type)) + "+" +
                       std::to_string(config->value1At(star)) + "\n" +
                       Lang::get(AttributeShow::specialKey(config->attr_special_type2)) + "+" +
                       std::to_string(config->value2At(star));
    return title + Lang::get("ARMOR_ATTR_PART3_ITEM", {"{text}", line}) + "\n";
}

SpecialArmorProxy& SpecialArmorProxy::getInstance() {
    return engine::instanceUntilStartOver<SpecialArmorProxy>([] { return new SpecialArmorProxy; });
}

SpecialArmorProxy::SpecialArmorProxy() {
    UserParts::setInfoReceiver(UserParts::InfoHolder::SpecialArmor, {this, &SpecialArmorProxy::OnUserInfoResult});
    UserParts::setSyncReceiver(UserParts::SyncHolder::SpecialArmors,
                               {this, [this](const ProtoMessage::MsgUserSyncData& block) {
                                    // A block without special armors turns into a null list, which
                                    // SyncArmor drops without an event or a red dot pass.
                                    SyncArmor(block.has_special_armors() ? &block.special_armors() : nullptr);
                                }});
}

int32_t SpecialArmorProxy::dressMax() { return Tavrel::CommonGlobalConfig::Instance().SPECIAL_ARMOR_DRESS_MAX; }

void SpecialArmorProxy::_Reset() {
    _dic_armor.clear();
    _dic___type___hid__dressed_armor.clear();
    _dic__type__lst_undressed_armor.clear();
}

void SpecialArmorProxy::OnUserInfoResult(const ProtoMessage::MsgLobbyUserInfoResult& result) {
    // The change push is listened for from the first user data on.
    SpecialArmorCommand::initialize();
    // Login data is the full list, so whatever it no longer names has to go first.
    _Reset();
    // Gives each part an entry before any armor arrives, so that a part without armors still has
    // its empty list.
    for (int32_t type = 1; type <= dressMax(); ++type) {
        _dic___type___hid__dressed_armor[type];
        _dic__type__lst_undressed_armor[type];
    }
    for (const auto& msg : result.special_armor_info_list()) _InsertArmor(msg);
}

void SpecialArmorProxy::SyncArmor(const ProtoMessage::MsgSpecialArmorListResult* result) {
    if (!result) return;
    // The order decides for an id that stands in more than one list: new and deleted ends up gone,
    // deleted and changed ends up held, because the change inserts it again.
    for (const auto& msg : result->new_armor_info_list()) _InsertArmor(msg);
    for (const auto& id : result->deleted_armor_id_list()) _RemoveArmor(id);
    for (const auto& msg : result->changed_armor_info_list()) _ChangeArmor(msg);
    // Sent once per list, after all three loops, so listeners never see a half-applied change.
    Observer::getInstance().update(ObserverCode::UPDATE_SPECIAL_ARMOR);
    CheckRedDot();
}

void SpecialArmorProxy::_InsertArmor(const ProtoMessage::MsgSpecialArmor& msg) {
    auto armor = SpecialArmorPtr::make();
    armor->Unpack(msg);
    _InsertArmor(armor);
}

// Filing a worn armor takes over the slot of its hero and part. An armor indexed there before
// stays in _dic_armor until its own change or deletion arrives.
void SpecialArmorProxy::_InsertArmor(const SpecialArmorPtr& armor) {
    // An id already held leaves its index first, so that no index keeps the old object beside the new one.
    _RemoveArmor(armor->armor_id);
    _dic_armor.set(armor->armor_id, armor);
    if (armor->is_dressed)
        _dic___type___hid__dressed_armor[armor->type].set(armor->dressed_hero_id, armor);
    else
        _InsertUndressedArmorToScoreDic(armor);
}

void SpecialArmorProxy::_InsertUndressedArmorToScoreDic(const SpecialArmorPtr& armor) {
    auto& list = _dic__type__lst_undressed_armor[armor->type];
    auto same = [&](const SpecialArmorPtr& held) { return held->armor_id == armor->armor_id; };
    // Guards against listing an id twice, which would also raise undressedCount.
    if (std::any_of(list.begin(), list.end(), same)) return;
    // Finds the first armor with fewer stars, so equal stars keep their order of arrival: into 5,
    // 3, 3 a new 4 goes after the 5 and a new 3 goes last. Experience is not looked at here.
    auto lower =
        std::find_if(list.begin(), list.end(), [&](const SpecialArmorPtr& held) { return held->star < armor->star; });
    list.insert(lower, armor);
}

void SpecialArmorProxy::_RemoveArmor(const std::string& armor_id) {
    const SpecialArmorPtr* found = _dic_armor.find(armor_id);
    if (!found) return;
    // Holds its own reference, because the erase below ends the map entry that found points into
    // and the armor is still needed to clear its index.
    SpecialArmorPtr stored = *found;
    _dic_armor.erase(armor_id);
    if (stored->is_dressed)
        _RemoveDressedArmorFromDic(*stored);
    else
        _RemoveUndressedArmorFromScoreDic(*stored);
}

void SpecialArmorProxy::_RemoveDressedArmorFromDic(const SpecialArmor& armor) {
    // Looks the part up with find, since the index operator would create an entry while removing.
    auto part = _dic___type___hid__dressed_armor.find(armor.type);
    if (part == _dic___type___hid__dressed_armor.end()) return;
    // Example: x is worn, y is put on in its place, then x is deleted; the slot already holds y
    // and must keep it.
    const SpecialArmorPtr* worn = part->second.find(armor.dressed_hero_id);
    // The hero may wear another armor there by now; that one stays.
    if (!worn || (*worn)->armor_id != armor.armor_id) return;
    part->second.erase(armor.dressed_hero_id);
}

void SpecialArmorProxy::_RemoveUndressedArmorFromScoreDic(const SpecialArmor& armor) {
    auto part = _dic__type__lst_undressed_armor.find(armor.type);
    if (part == _dic__type__lst_undressed_armor.end()) return;
    auto& list = part->second;
    // Compares object addresses, so the argument has to be the stored object itself; a freshly
    // unpacked armor with the same id would match nothing.
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const SpecialArmorPtr& held) { return held.get() == &armor; }),
        list.end());
}

void SpecialArmorProxy::_ChangeArmor(const ProtoMessage::MsgSpecialArmor& msg) {
    auto armor = SpecialArmorPtr::make();
    armor->Unpack(msg);
    // Goes by id to the stored object, so the old wearer or list is cleared by the old values even
    // when the message brings new ones. An id not held yet is simply inserted.
    _RemoveArmor(armor->armor_id);
    _InsertArmor(armor);
}

SpecialArmorPtr SpecialArmorProxy::GetArmor(const std::string& armor_id) const {
    const SpecialArmorPtr* found = _dic_armor.find(armor_id);
    return found ? *found : nullptr;
}

std::vector<SpecialArmorPtr> SpecialArmorProxy::GetUndressedArmorAll() const {
    std::vector<SpecialArmorPtr> all;
    for (const auto& [type, list] : _dic__type__lst_undressed_armor) all.insert(all.end(), list.begin(), list.end());
    return all;
}

const std::vector<SpecialArmorPtr>& SpecialArmorProxy::GetUndressedArmorByPart(int32_t part) {
    // The method returns a reference, so the empty answer needs an object that outlives the call.
    static const std::vector<SpecialArmorPtr> none;
    auto found = _dic__type__lst_undressed_armor.find(part);
    if (found == _dic__type__lst_undressed_armor.end()) return none;
    auto& list = found->second;
    // Sorts the stored list itself, so the new order also shows in GetUndressedArmorAll. The
    // returned reference is to that live list; a caller that goes on through a SyncArmor has to
    // copy it.
    std::stable_sort(list.begin(), list.end(),
                     [](const SpecialArmorPtr& a, const SpecialArmorPtr& b) { return a->CompareTo(*b) < 0; });
    return list;
}

SpecialArmorPtr SpecialArmorProxy::GetUndressedPowerfulArmor(int32_t part) const {
    auto found = _dic__type__lst_undressed_armor.find(part);
    if (found == _dic__type__lst_undressed_armor.end() || found->second.empty()) return nullptr;
    // Inserting and sorting both keep the most stars in front, so the first armor has the top
    // star. Among equal stars it need not have the most experience until the list has been sorted.
    return found->second.front();
}

int64_t SpecialArmorProxy::undressedCount(int32_t part) const {
    auto found = _dic__type__lst_undressed_armor.find(part);
    return found == _dic__type__lst_undressed_armor.end() ? 0 : static_cast<int64_t>(found->second.size());
}

std::vector<SpecialArmorPtr> SpecialArmorProxy::GetDressedArmorByHeroId(const std::string& hero_id) const {
    std::vector<SpecialArmorPtr> worn;
    // Walks the id map and so answers in that map's order, not by part.
    for (const auto& [id, armor] : _dic_armor)
        if (armor->is_dressed && armor->dressed_hero_id == hero_id) worn.push_back(armor);
    return worn;
}

SpecialArmorPtr SpecialArmorProxy::GetArmorDressed(const std::string& hero_id, int32_t part) const {
    auto found = _dic___type___hid__dressed_armor.find(part);
    if (found == _dic___type___hid__dressed_armor.end()) return nullptr;
    const SpecialArmorPtr* worn = found->second.find(hero_id);
    return worn ? *worn : nullptr;
}

bool SpecialArmorProxy::IfHasBetterSpecalArmorToHeroPart(const HeroInfo& hero, int32_t part) const {
    if (!levelOpen()) return false;
    SpecialArmorPtr best = GetUndressedPowerfulArmor(part);
    if (!best) return false;
    SpecialArmorPtr worn = GetArmorDressed(hero.hid, part);
    // An empty slot makes any unworn armor better; otherwise a worn star 3 is beaten by star 4 but
    // not by another star 3.
    return !worn || worn->star < best->star;
}

bool SpecialArmorProxy::IfHasBetterSpecalArmorToHero(const HeroInfo& hero) const {
    for (int32_t part = 1; part <= dressMax(); ++part)
        if (IfHasBetterSpecalArmorToHeroPart(hero, part)) return true;
    return false;
}

void SpecialArmorProxy::CheckRedDot() {
    auto& dots = Tavrel::RedDotManager::getInstance();
    for (const HeroRef& hero : HeroProxy::getInstance().getHeroList())
        for (int32_t part = 1; part <= dressMax(); ++part) {
            // False is posted as well as true, so that a dot lit earlier goes out once the better
            // armor is worn or the hero leaves the lineup.
            bool better = hero->IsInBattle() && IfHasBetterSpecalArmorToHeroPart(*hero, part);
            dots.postEvent(kSlotRedDot, better, std::to_string(part), std::to_string(hero->cid));
        }
}

namespace {
// The item id is passed on as the part type, and worn armors do not add to the count.
const Utils::ThingCount kUndressedSpecialArmor{ServerShared::ThingType::SpecialArmor, [](int32_t id) -> int64_t {
                                                   return SpecialArmorProxy::getInstance().undressedCount(id);
                                               }};
}  // namespace
