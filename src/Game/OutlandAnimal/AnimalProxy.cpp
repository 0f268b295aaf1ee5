/*
 * Holds the player's animals and favour items and turns server sync blocks into store updates,
 * observer events and red dots. The constructor registers the sync receivers; a block then reaches
 * SyncAnimals or SyncAniamlFavors, which change the store first and announce it afterwards, so
 * listeners read the new state. Initialize installs the red dot checks and listens to the animal
 * event, and the login steps then post the dots for data already held. Animals sit in two maps
 * that share the same objects, one by config id and one by record id. The remaining queries join
 * this store with the config tables to answer what can be acquired, trained or shown.
 */
#include "Game/OutlandAnimal/AnimalProxy.h"

#include <algorithm>

#include "BlendProtocol.pb.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Login/LoginStartup.h"
#include "Game/OutlandAnimal/AnimalSkinProxy.h"
#include "Game/Player/UserParts.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/Observer.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

namespace {

using Tavrel::RedDotManager;
namespace RedDotNodes = Tavrel::RedDotNodes;

// Initialising this constant is what registers the steps. && runs left to right, so Initialize is
// added before the two checks, and an add that returned false would keep the later ones out.
const bool kLoginSteps =
    LoginStartup::add("AnimalProxy.Initialize", [] { AnimalProxy::getInstance().Initialize(); }) &&
    LoginStartup::add("AnimalProxy.CheckFavorRedDot", [] { AnimalProxy::getInstance().CheckFavorRedDot(); }) &&
    LoginStartup::add("AnimalProxy.CheckAnimalRedDot", [] { AnimalProxy::getInstance().CheckAnimalRedDot(); });

// Animal and favour items take their names, icons and descriptions from the animal tables.
const bool kThingRows = [] {
    // The table is read inside the callback, when a row is asked for, and not at registration. An
    // id the table lacks gives nullopt instead of a blank row.
    ThingRows::set(ThingType::AnimalFavorability, [](int id) -> std::optional<ThingRow> {
        auto row = OutlandAnimalFavorabilityConfig::Get(id);
        if (!row) return std::nullopt;
        return ThingRow{
            .name = row->name(), .icon = row->icon, .quality = row->quality, .description = row->description()};
    });
    // Skin id 0 makes the icon the default skin's avatar. Quality stays unset because the animal
    // table has no such column.
    ThingRows::set(ThingType::Animal, [](int id) -> std::optional<ThingRow> {
        auto row = OutlandAnimalConfig::Get(id);
        if (!row) return std::nullopt;
        return ThingRow{.name = row->name(),
                        .icon = AnimalProxy::GetAnimalAvatar(id, 0),
                        .quality = std::nullopt,
                        .description = row->race() + "-" + row->name()};
    });
    return true;
}();

// Compares whole strings, so animal 1 is not matched by a reason of "12".
bool reasonsHold(const std::vector<std::string>& reasons, const std::string& reason) {
    return std::find(reasons.begin(), reasons.end(), reason) != reasons.end();
}

// A skin row's file, else the default skin's, else the fallback.
std::string skinFile(int32_t animal_cid, int32_t skin_cid, std::string OutlandAnimalSkinUnlockConfig::*file,
                     const char* fallback) {
    // An empty cell counts like a missing row, so a skin without its own picture borrows the
    // default skin's. The member pointer picks the column, which lets the avatar and the entrance
    // picture share this order of fallbacks.
    if (auto row = OutlandAnimalSkinUnlockConfig::Get(skin_cid); row && !((*row).*file).empty()) return (*row).*file;
    if (auto skin = OutlandAnimalSkinUnlockConfigManager::getInstance().GetDefaultSkin(animal_cid);
        skin && !((*skin).*file).empty())
        return (*skin).*file;
    return fallback;
}

}  // namespace

// Leaves aid alone, as whoever creates the object sets it. The config id and level have to be
// copied before the talent lookup, which uses both.
void AnimalInfo::UnpackAnimalInfo(const ProtoMessage::MsgAnimalInfo& message) {
    if (message.cid() == 0) return;
    cid = message.cid();
    exp = message.exp();
    level = message.level();
    skin_cid = message.skin_cid();
    unlock_time = message.unlock_time();
    if_get_acquire_reward = message.if_get_acquire_reward();
    auto talent = OutlandAnimalTalentConfig::Get(cid);
    // Worked out afresh on each unpack, so the value follows the level. With steps 5 -> 10 and 10
    // -> 20 percent, a sync from level 9 to 10 moves it from 10 to 20.
    talent_attr_value = talent ? talent->GetTalentValue(level).second : 0;
    animal_config = OutlandAnimalConfig::Get(cid);
}

int AnimalInfo::CompareTo(const AnimalInfo& other) const {
    if (level == other.level) return 0;
    return level < other.level ? 1 : -1;
}

AnimalProxy& AnimalProxy::getInstance() {
    return engine::instanceUntilStartOver<AnimalProxy>([] { return new AnimalProxy; });
}

// Registration happens here and not in Initialize, so blocks are taken in as soon as the instance
// exists. A block without the part in question leaves the store as it is, which differs from a
// part that is present but empty.
AnimalProxy::AnimalProxy() {
    UserParts::setSyncReceiver(UserParts::SyncHolder::Animals,
                               {this, [this](const ProtoMessage::MsgUserSyncData& block) {
                                    if (block.has_animals()) SyncAnimals(&block.animals());
                                }});
    UserParts::setSyncReceiver(UserParts::SyncHolder::AnimalFavors,
                               {this, [this](const ProtoMessage::MsgUserSyncData& block) {
                                    if (block.has_animal_favors()) SyncAniamlFavors(&block.animal_favors());
                                }});
}

// Adds and updates animals; those the message does not list stay in the store, so a partial
// message is fine.
void AnimalProxy::SyncAnimals(const ProtoMessage::MsgAnimalInfoResult* msg) {
    if (!msg) return;
    for (const auto& message : msg->animal_infos()) {
        AnimalInfoPtr animal = _CreateOrGetAnimal(message.aid(), message.cid());
        animal->UnpackAnimalInfo(message);
        // Sent after unpacking because listeners get the shared object itself and read its fields
        // at once. Our own _onAnimalInfo is among them after Initialize and refreshes the story
        // dot.
        Observer::getInstance().update(ObserverCode::UPDATE_ANIMAL_INFO, engine::Any(animal));
        // A newly acquired animal can no longer be acquired, so this puts out its acquire dot.
        _CheckFavorRedDot(animal->cid);
    }
}

// Looks up by record id alone; cfg_id matters just for a new animal. The new object goes into both
// maps, so a later in-place update shows through either. Its cid is still 0 on return, and the
// caller has to unpack the message into it.
AnimalInfoPtr AnimalProxy::_CreateOrGetAnimal(const std::string& aid, int32_t cfg_id) {
    if (const AnimalInfoPtr* found = _dic__aid__animal.find(aid)) return *found;
    auto animal = AnimalInfoPtr::make();
    animal->aid = aid;
    _dic__cfg_id__animal[cfg_id] = animal;
    _dic__aid__animal.set(aid, animal);
    return animal;
}

// Builds an animal outside the store: neither map knows it, no event is sent, and later syncs do
// not update it.
AnimalInfoPtr AnimalProxy::PackAnimalInfo(const ProtoMessage::MsgAnimalInfo& message) {
    auto animal = AnimalInfoPtr::make();
    animal->aid = message.aid();
    animal->UnpackAnimalInfo(message);
    return animal;
}

// Counts are applied before deletions, so an id in both lists ends up removed. The one event comes
// after both, which spares listeners a half-applied state.
void AnimalProxy::SyncAniamlFavors(const ProtoMessage::MsgAnimalFavorabilityChangedResult* msg) {
    if (!msg) return;
    _UnpackAnimalFavorInfos(*msg);
    _RemoveAnimalFavor(*msg);
    _OnFavorUpdate();
}

void AnimalProxy::_UnpackAnimalFavorInfos(const ProtoMessage::MsgAnimalFavorabilityChangedResult& msg) {
    for (const auto& info : msg.favor_infos()) {
        // The message carries the new total, not a difference: holding 3 and receiving 5 leaves 5.
        // A total below 1 drops the entry.
        if (info.count() < 1) {
            _dic__cfg_id__favorability.erase(info.cfg_id());
        } else if (auto found = _dic__cfg_id__favorability.find(info.cfg_id());
                   found != _dic__cfg_id__favorability.end()) {
            // Changing the existing object keeps it valid for screens that already hold it. Below,
            // a null from the factory adds no entry, so the map holds no null items and its
            // readers can skip that test.
            found->second->count(info.count());
        } else if (ThingPtr thing = ThingFactory::create(
                       ThingFields{"20", std::to_string(info.cfg_id()), std::to_string(info.count())})) {
            _dic__cfg_id__favorability[info.cfg_id()] = thing;
        }
    }
}

void AnimalProxy::_RemoveAnimalFavor(const ProtoMessage::MsgAnimalFavorabilityChangedResult& msg) {
    for (int32_t id : msg.deleted_animal_favor_cfg_id()) _dic__cfg_id__favorability.erase(id);
}

void AnimalProxy::_OnFavorUpdate() {
    Observer::getInstance().update(ObserverCode::ANIMAL_FAVOR_CHANGE);
    CheckFavorRedDot();
}

AnimalInfoPtr AnimalProxy::GetAnimal(int32_t cid) const {
    auto found = _dic__cfg_id__animal.find(cid);
    return found == _dic__cfg_id__animal.end() ? nullptr : found->second;
}

AnimalInfoPtr AnimalProxy::GetAnimal(const std::string& aid) const {
    const AnimalInfoPtr* found = _dic__aid__animal.find(aid);
    return found ? *found : nullptr;
}

// The list is a copy, but its pointers are the store's own animals, so changes to them are seen
// everywhere.
std::vector<AnimalInfoPtr> AnimalProxy::GetAnimalList() const {
    std::vector<AnimalInfoPtr> list;
    for (const auto& [aid, animal] : _dic__aid__animal) list.push_back(animal);
    return list;
}

// An empty keep throws std::bad_function_call as soon as there is an animal to test.
std::vector<AnimalInfoPtr> AnimalProxy::GetAnimalList(const std::function<bool(const AnimalInfo&)>& keep) const {
    std::vector<AnimalInfoPtr> list;
    for (const auto& [aid, animal] : _dic__aid__animal)
        if (keep(*animal)) list.push_back(animal);
    return list;
}

ThingPtr AnimalProxy::GetAnimalFavorInfo(int32_t cfg_id) const {
    auto found = _dic__cfg_id__favorability.find(cfg_id);
    return found == _dic__cfg_id__favorability.end() ? nullptr : found->second;
}

int32_t AnimalProxy::GetAnimalFavorCount(int32_t cfg_id) const {
    ThingPtr favor = GetAnimalFavorInfo(cfg_id);
    return favor ? favor->count() : 0;
}

// True for an empty set, as there is nothing missing.
bool AnimalProxy::CheckAnimalFavorHave(const std::set<int32_t>& cfg_ids) const {
    return std::all_of(cfg_ids.begin(), cfg_ids.end(), [this](int32_t id) { return GetAnimalFavorCount(id) >= 1; });
}

std::vector<ThingPtr> AnimalProxy::GetLstAnimalFavorHave() const {
    std::vector<ThingPtr> list;
    for (const auto& [id, favor] : _dic__cfg_id__favorability)
        if (favor->count() > 0) list.push_back(favor);
    return list;
}

// The favour item shares the animal's id, so one id serves all three lookups. With unlock_favor
// 10, holding 9 gives false and 10 gives true. Without a favour entry the answer is false even
// when unlock_favor is 0.
bool AnimalProxy::IfHaveAnimalCanAcquire(int32_t animal_cid) const {
    auto row = OutlandAnimalConfig::Get(animal_cid);
    if (!row || GetAnimal(animal_cid)) return false;
    ThingPtr favor = GetAnimalFavorInfo(animal_cid);
    return favor && favor->count() >= row->unlock_favor;
}

// One affordable row is enough, and punishments are looked at after no feed row was payable. For a
// cost of "1:205:3", holding 3 of goods 205 suffices. An animal at the top level is refused first,
// whatever the player holds. Whether a training request is in flight is not considered here.
bool AnimalProxy::IfCanTrainAnimal(int32_t animal_cid) const {
    if (!OutlandAnimalConfig::Get(animal_cid)) return false;
    AnimalInfoPtr animal = GetAnimal(animal_cid);
    if (!animal || animal->level >= OutlandAnimalLevelConfig::MaxLevel()) return false;
    auto payable = [](const std::string& consume_goods) {
        TrainCost cost = TrainCost::Parse(consume_goods);
        return GoodsManager::getInstance().getGoodsCount(cost.goods_id) >= cost.count;
    };
    for (const auto& [cid, row] : OutlandAnimalFeedConfig::ConfigMap())
        if (payable(row->consume_goods)) return true;
    for (const auto& [cid, row] : OutlandAnimalPunishmentConfig::ConfigMap())
        if (payable(row->consume_goods)) return true;
    return false;
}

// Not a pure read: an owned animal with skin 0 gets the default skin's id written into the shared
// object. The next sync overwrites it with the server's value. The result is 0 when the animal has
// no default skin row.
int32_t AnimalProxy::GetAnimalSkinCid(int32_t animal_cid) {
    auto skin = OutlandAnimalSkinUnlockConfigManager::getInstance().GetDefaultSkin(animal_cid);
    int32_t default_id = skin ? skin->id : 0;
    AnimalInfoPtr animal = GetAnimal(animal_cid);
    if (!animal) return default_id;
    if (animal->skin_cid != 0) return animal->skin_cid;
    animal->skin_cid = default_id;
    return default_id;
}

// Gives the bare table cell or the fallback name; no folder is put in front.
std::string AnimalProxy::GetAnimalAvatar(int32_t animal_cid, int32_t skin_cid) {
    return skinFile(animal_cid, skin_cid, &OutlandAnimalSkinUnlockConfig::avatar_icon_small, "1000.png");
}

std::string AnimalProxy::GetAnimalEntranceImage(int32_t animal_cid, int32_t skin_cid) {
    return skinFile(animal_cid, skin_cid, &OutlandAnimalSkinUnlockConfig::long_image, "img_shouniang1.png");
}

// Unlike the pictures, a nonzero skin id missing from the table gives an empty name and does not
// fall back to the default skin.
std::string AnimalProxy::GetSpineNameByAnimal(int32_t animal_cid, int32_t skin_cid) {
    engine::Ptr<OutlandAnimalSkinUnlockConfig> row =
        skin_cid != 0 ? OutlandAnimalSkinUnlockConfig::Get(skin_cid)
                      : OutlandAnimalSkinUnlockConfigManager::getInstance().GetDefaultSkin(animal_cid);
    return row ? row->spine_name : std::string();
}

std::string AnimalProxy::GetSpineNameByAnimal(const AnimalInfo* animal) {
    return animal ? GetSpineNameByAnimal(animal->cid, animal->skin_cid) : std::string();
}

void AnimalProxy::SetShowAnimal(int32_t cid) {
    // Choosing the same animal again sends no event. The field is set before the event so that
    // listeners, and the red dot check that reads it, see the new animal.
    if (cid == _cur_show_animal_cid) return;
    _cur_show_animal_cid = cid;
    Observer::getInstance().update(ObserverCode::ANIMAL_SHOW_CHANGE);
}

void AnimalProxy::Initialize() {
    // A second run would attach the observer again, so the flag lets the body run once per
    // instance.
    if (_initialized) return;
    _initialized = true;
    // The skins' holder takes its part of every sync block from now on.
    AnimalSkinProxy::getInstance();
    RedDotManager& dots = RedDotManager::instance();
    dots.SetCustomStateCheck(RedDotNodes::ANIMAL_MAP_SLOT, "", [](auto&, auto&, auto&) { return false; });
    for (const auto& [cid, row] : OutlandAnimalConfig::ConfigMap()) {
        // Each animal gets a slot check whose sub type is its id as text. It holds when that id is
        // among the reasons, so the posting methods below must write the id the same way, through
        // std::to_string.
        dots.SetCustomStateCheck(
            RedDotNodes::ANIMAL_MAP_SLOT, std::to_string(cid),
            [](const std::string&, const std::string& sub_type, const std::vector<std::string>& reasons) {
                return reasonsHold(reasons, sub_type);
            });
    }
    // Reads the shown animal when the check runs, not when it is installed, so one lambda serves
    // whichever animal is on screen. An id of 0 means none is shown and gives false. It keeps a
    // plain this, so the checks must not run after the proxy is gone.
    auto shownAnimal = [this](const std::string&, const std::string&, const std::vector<std::string>& reasons) {
        return _cur_show_animal_cid != 0 && reasonsHold(reasons, std::to_string(_cur_show_animal_cid));
    };
    dots.SetCustomStateCheck(RedDotNodes::OUTLAND_ANIMAL_ACQUIRE, "", shownAnimal);
    dots.SetCustomStateCheck(RedDotNodes::OUTLAND_ANIMAL_STORY, "", shownAnimal);
    // Animals synced before this point were announced without this listener; the CheckAnimalRedDot
    // login step covers them.
    Observer::getInstance().attach(ObserverCode::UPDATE_ANIMAL_INFO, {this, &AnimalProxy::_onAnimalInfo});
}

void AnimalProxy::_onAnimalInfo(const engine::Any& arg) {
    // A payload of another type is ignored silently, so senders of this event have to pass an
    // AnimalInfoPtr, as SyncAnimals does.
    if (const auto* animal = arg.tryGet<AnimalInfoPtr>()) CheckAnimalRedDot(animal->get());
}

// Walking the held favour items is enough to find animals ready to acquire, since one without a
// favour entry cannot be.
void AnimalProxy::CheckFavorRedDot() {
    for (const auto& [id, favor] : _dic__cfg_id__favorability) _CheckFavorRedDot(id);
}

// Posts false as well as true, so the same call lights the dot and puts it out. The animal's id
// goes along as the reason.
void AnimalProxy::_CheckFavorRedDot(int32_t animal_cid) {
    RedDotManager::instance().postEvent(RedDotNodes::OUTLAND_ANIMAL_ACQUIRE, IfHaveAnimalCanAcquire(animal_cid), "",
                                        std::to_string(animal_cid));
}

// The dot stands for an acquisition reward not yet collected, hence the negation: it goes out once
// a sync reports the reward as taken.
void AnimalProxy::CheckAnimalRedDot(const AnimalInfo* animal) {
    if (!animal) return;
    RedDotManager::instance().postEvent(RedDotNodes::OUTLAND_ANIMAL_STORY, !animal->if_get_acquire_reward, "",
                                        std::to_string(animal->cid));
}

void AnimalProxy::CheckAnimalRedDot() {
    for (const auto& [aid, animal] : _dic__aid__animal) CheckAnimalRedDot(animal.get());
}
