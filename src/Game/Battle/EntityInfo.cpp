/*
 * Reads and changes one fighter's data in place inside the battle report message, and chooses the
 * class that names and draws that fighter. The factory picks the class from the message's type and
 * role, then hands it the message and whatever keeps that message alive. Attribute calls go
 * through read and write, which share an index per attribute group, built on first use and
 * pointing at the message's own entries. A write changes the message first and then tells the
 * group's listeners the difference. Names, jobs, avatars and figures come from the message, the
 * config tables or the user, depending on the class.
 */
#include "Game/Battle/EntityInfo.h"

#include "BattleProtocol.pb.h"
#include "Game/Battle/BattleEnums.h"
#include "Game/Battle/SkillTables.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroEnums.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/SpineHeroUtil.h"
#include "Game/Player/User.h"
#include "framework/ui/text/Lang.h"

namespace {

constexpr int kMaxHiddenLevelDigits = 3;

const char* kUnknownBossName = "GUIDE_NEWBIE_UNKNOWN_BOSS_NAME";
const char* kNewbieUserName = "GUIDE_NEWBIE_USER_NAME";

}  // namespace

int32_t EntityInfo::getCfgId() const { return _info ? _info->config_id() : 0; }

int32_t EntityInfo::getLevel() const { return _info ? _info->level() : 0; }

int32_t EntityInfo::getEntityId() const { return _info ? _info->entity_id() : 0; }

std::string EntityInfo::getLevelString() const {
    const int64_t level = getLevel();
    if (level >= 1) return std::to_string(level);
    int digits = 1;
    for (int64_t magnitude = -level; magnitude >= 10 && digits < kMaxHiddenLevelDigits; magnitude /= 10) ++digits;
    return std::string(digits, '?');
}

// Gives the group's index by attribute type, or null when there is nothing to index.
EntityInfo::AttrMap* EntityInfo::map(Group group) {
    auto& slot = _maps[static_cast<int>(group)];
    if (slot) return slot.get();
    // Tested before mutable_attr_all, which would otherwise create an empty attribute block in the
    // report.
    if (!_info || !_info->has_attr_all()) return nullptr;
    auto* all = _info->mutable_attr_all();
    auto* list = group == Group::Fight  ? all->mutable_attr_fight()
                 : group == Group::Base ? all->mutable_attr_base()
                                        : all->mutable_attr_special();
    // An empty fight list is not cached, so attributes that arrive later are still found; the
    // other two groups cache an empty index.
    if (group == Group::Fight && list->empty()) return nullptr;
    slot = std::make_unique<AttrMap>();
    // Stores pointers to the message's entries, so writes land in the report. When a type occurs
    // twice, emplace keeps the first.
    for (auto& single : *list) slot->emplace(single.attr_type(), &single);
    return slot.get();
}

int32_t EntityInfo::read(Group group, int32_t type) {
    auto* attrs = map(group);
    if (!attrs) return 0;
    auto it = attrs->find(type);
    return it == attrs->end() ? 0 : it->second->attr_value();
}

// A type the report does not list is dropped: no entry is added and no listener hears of it.
// Writing the value already held still notifies, with a change of 0.
void EntityInfo::write(Group group, int32_t type, int32_t value) {
    auto* attrs = map(group);
    if (!attrs) return;
    auto it = attrs->find(type);
    if (it == attrs->end()) return;
    const int32_t old = it->second->attr_value();
    it->second->set_attr_value(value);
    // Subtracts as unsigned because signed overflow is undefined. Going from 320 to 250 sends -70.
    // The new value is already stored, so a listener that reads the attribute sees 250.
    const int32_t change = static_cast<int32_t>(static_cast<uint32_t>(value) - static_cast<uint32_t>(old));
    _buses[static_cast<int>(group)].update(type, engine::Any(change));
}

std::string HeroEntity::getName() {
    if (info() && !info()->name().empty()) return info()->name();
    auto row = HeroConfig::Get(getCfgId());
    return row ? row->name() : std::string();
}

int32_t HeroEntity::getJob() {
    auto row = HeroConfig::Get(getCfgId());
    return row ? row->job : 0;
}

std::string HeroEntity::getAvatarPath() { return Heroes::avatar(getCfgId(), info() ? info()->skin_cid() : 0); }

// The figure of the skin the hero wears in this fight, or of its default skin when it wears none.
std::string HeroEntity::getSpineName() {
    const int32_t skin = info() ? info()->skin_cid() : 0;
    return skin != 0 ? SpineHeroUtil::GetSpineNameBySkinCid(skin) : SpineHeroUtil::GetSpineNameByHeroCid(getCfgId());
}

// The report's name wins, then the user's own, then a localised placeholder for a user who has no
// name yet.
std::string MainHeroEntity::getName() {
    if (info() && !info()->name().empty()) return info()->name();
    if (!User::name.empty()) return User::name;
    return Lang::get(kNewbieUserName);
}

std::string NpcEntityInfo::getName() {
    // Only a negative level hides the name. Level 0 keeps its table name although its level text
    // is "?".
    if (getLevel() < 0) return Lang::get(kUnknownBossName);
    auto row = NpcConfig::Get(getCfgId());
    return row ? row->name() : std::string();
}

int32_t NpcEntityInfo::getJob() {
    auto row = NpcConfig::Get(getCfgId());
    return row ? row->job : 0;
}

std::string NpcEntityInfo::getAvatarPath() {
    auto row = NpcConfig::Get(getCfgId());
    return row ? row->avatar_path : std::string();
}

std::string NpcEntityInfo::getSpineName() {
    auto row = NpcConfig::Get(getCfgId());
    return row ? row->spine_name : std::string();
}

// Built on the first call, so a registration made during static initialisation finds the map
// ready.
std::map<int32_t, EntityInfoFactory::Maker>& EntityInfoFactory::npcMakers() {
    static std::map<int32_t, Maker> makers;
    return makers;
}

void EntityInfoFactory::registerNpcRole(int32_t npc_role, Maker maker) { npcMakers()[npc_role] = std::move(maker); }

std::shared_ptr<IEntityInfo> EntityInfoFactory::createEntityInfo(ProtoMessage::MsgBattleEntityInfo* msg,
                                                                 std::shared_ptr<const void> keep) {
    if (!msg) return nullptr;
    using ServerShared::EntityType;
    using ServerShared::NpcRole;
    std::unique_ptr<EntityInfo> made;
    const int32_t role = msg->entity_role();
    if (msg->entity_type() == static_cast<int32_t>(EntityType::HERO)) {
        if (role == static_cast<int32_t>(ServerShared::HeroRole::MAIN)) made = std::make_unique<MainHeroEntity>();
        if (role == static_cast<int32_t>(ServerShared::HeroRole::ASSISTANT)) made = std::make_unique<HeroEntity>();
    } else if (msg->entity_type() == static_cast<int32_t>(EntityType::NPC)) {
        if (role == static_cast<int32_t>(NpcRole::MONSTER) || role == static_cast<int32_t>(NpcRole::BOSS)) {
            made = std::make_unique<NpcEntityInfo>();
        } else if (role >= static_cast<int32_t>(NpcRole::SKY_TOWER_MONSTER) &&
                   role <= static_cast<int32_t>(NpcRole::WIZARD_TOWER_BOSS)) {
            // The modes' own NPC tables are not all loaded yet; until a mode registers its class, its monsters are
            // read from the common NPC table.
            auto it = npcMakers().find(role);
            made = it != npcMakers().end() ? it->second() : std::make_unique<NpcEntityInfo>();
        }
    }
    // Reached for an unknown type, an unknown role, or a registered maker that returned null.
    if (!made) return nullptr;
    made->setInfo(msg, std::move(keep));
    return std::shared_ptr<IEntityInfo>(std::move(made));
}
