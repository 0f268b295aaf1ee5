/*
 * Turns server hero messages into the fields of a HeroInfo and derives names, quality, lineup
 * membership and the battle message from them. Both unpackHeroInfo overloads end in apply, where
 * the code set doubles as a flag: null means a detached record, so no observer codes are
 * collected. Attributes pass through unpackAttributeInfo, which must see the special values before
 * the fight values, since the shown fight value depends on them.
 */
#include "Game/Hero/HeroInfo.h"

#include <algorithm>

#include "BattleProtocol.pb.h"
#include "CommonProtocol.pb.h"
#include "Game/Hero/HeroAttributes.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/HeroTables.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/SkillProxy.h"
#include "Game/Player/User.h"
#include "HeroProtocol.pb.h"
#include "engine/core/Log.h"
#include "engine/util/Number.h"
#include "framework/ui/text/Lang.h"
#include "protocol/GameUtils.h"

using ServerShared::AttributeType;

namespace {
constexpr int32_t kEntityTypeHero = 1;
constexpr int32_t kEntityRoleMain = 1;
constexpr int32_t kEntityRoleAssistant = 2;
constexpr int32_t kMissingQuality = 1;

// Stores one attribute, raising the alert for a changed value of a type that was already there.
void store(HeroInfo::AttrMap& map, int32_t type, int32_t value, bool alert, AttributeType kind) {
    // The old value is read before set overwrites it. A change from 120 to 150 opens the screen
    // with 30, a drop from 150 to 120 with -30; a type seen for the first time opens nothing.
    if (const int32_t* old = map.find(type); alert && old && *old != value)
        Tavrel::openScreen(AttributeChangeScreen{static_cast<int32_t>(kind), type, value - *old});
    map.set(type, value);
}
}  // namespace

void addCode(HeroInfo::CodeSet& codes, ObserverCode code) {
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
}

void HeroInfo::unpackHeroInfo(ProtoMessage::MsgHeroInfo& msg, CodeSet& codes) { apply(msg, &codes); }

void HeroInfo::unpackHeroInfo(ProtoMessage::MsgHeroInfo& msg) { apply(msg, nullptr); }

void HeroInfo::apply(ProtoMessage::MsgHeroInfo& msg, CodeSet* codes) {
    // Only a message with a config id may touch these fields; a partial update would otherwise
    // reset the level, names and awake state to the message defaults.
    if (msg.cid() != 0) {
        cid = msg.cid();
        // Written into the message before skin_cid is read from it, so record and message agree;
        // this is why the message parameter is not const.
        if (msg.skin_cid() == 0) msg.set_skin_cid(Heroes::defaultSkin(cid));
        skin_cid = msg.skin_cid();
        hero_config = HeroConfig::Get(cid);
        if_advance = msg.if_advance();
        awake_info->unpack(msg);
        if (codes) addCode(*codes, ObserverCode::UPDATE_HERO_AWAKE_INFO);
        level = msg.level();
        private_name = msg.private_name();
        vowed = msg.vowed();
    }
    // Partial updates pass here too, using the row kept from the last full message. Without a row
    // the previous job and main-hero flag stay.
    if (hero_config) {
        job = hero_config->job;
        is_main_hero = hero_config->isMain();
    }
    if (msg.state() != state || msg.position() != position) {
        state = msg.state();
        position = msg.position();
        if (codes) addCode(*codes, ObserverCode::UPDATE_HERO_POSITION);
    }
    // The attribute block brings its own fight value, so the top-level one is read only when the
    // block is absent, and there 0 means "not sent" and leaves the old value.
    if (msg.has_attr_all()) {
        bool is_self = codes != nullptr;
        // Alerts are off on this path; they come only from a direct unpackAttributeInfo call with
        // both flags set, as HeroProxy::SyncHeroAttribute can make.
        unpackAttributeInfo(msg.attr_all(), false, is_self);
        if (codes) addCode(*codes, ObserverCode::UPDATE_HERO_ATTRIBUTE);
    } else if (msg.fight_value() != 0) {
        fight_value = msg.fight_value();
    }
    // Runs for every message, so an empty gem text empties the slots even in a partial update.
    unpackGemInfo(msg.gem_attr());
}

void HeroInfo::unpackAttributeInfo(const ProtoMessage::MsgAttributeAll& attribute_all, bool alert_attribute,
                                   bool is_self) {
    bool alert = is_self && alert_attribute;
    fight_value = attribute_all.fight_value();
    for (const auto& single : attribute_all.attr_base())
        store(dic_attr_base, single.attr_type(), single.attr_value(), alert, AttributeType::BASE);
    for (const auto& single : attribute_all.attr_special())
        store(dic_attr_special, single.attr_type(), single.attr_value(), alert, AttributeType::SPECIAL);
    // Must follow the special loop: _calculateFightValue reads dic_attr_special, and running
    // earlier would raise the values by the previous message's specials.
    for (const auto& single : attribute_all.attr_fight()) {
        // Types that may not be shown are never stored, so dic_attr_fight is not the full list the
        // server sent.
        if (ServerShared::AttributeExtensions::CheckCanNotShow(
                static_cast<ServerShared::AttributeFight>(single.attr_type())))
            continue;
        store(dic_attr_fight, single.attr_type(), _calculateFightValue(single.attr_type(), single.attr_value()), alert,
              AttributeType::FIGHT);
    }
}

void HeroInfo::unpackGemInfo(const std::string& gem_text) {
    dic_gem_slot.clear();
    if (gem_text.empty()) return;
    std::string::size_type start = 0;
    // "1:5001|2:0" stores 5001 for slot 1 and 0 for slot 2. The bound is <= because a trailing "|"
    // leaves start equal to the size; substr then yields an empty entry, which is logged and ends
    // the loop.
    while (start <= gem_text.size()) {
        auto end = gem_text.find('|', start);
        std::string entry = gem_text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        auto colon = entry.find(':');
        auto slot = colon == std::string::npos ? std::nullopt : engine::tryParseNumber<int32_t>(entry.substr(0, colon));
        auto gem = colon == std::string::npos ? std::nullopt : engine::tryParseNumber<int32_t>(entry.substr(colon + 1));
        if (slot && gem)
            dic_gem_slot.set(*slot, *gem);
        else
            engine::log::error("hero {}: gem slot entry \"{}\" is not slot:gem", hid, entry);
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

// A fight type without a matching special keeps the server value; one whose special has not
// arrived is computed with 0.
int32_t HeroInfo::_calculateFightValue(int32_t fight_type, int32_t server_value) const {
    auto special =
        ServerShared::AttributeExtensions::parseAttrSpecialType(static_cast<ServerShared::AttributeFight>(fight_type));
    if (special == ServerShared::AttributeSpecial::NONE) return server_value;
    const int32_t* s = dic_attr_special.find(static_cast<int32_t>(special));
    return ServerShared::GameUtils::getFightAddSpecial(server_value, s ? *s : 0);
}

std::string HeroInfo::name() const {
    if (is_main_hero) return User::name;
    if (!private_name.empty()) return private_name;
    return hero_config ? hero_config->name() : std::string();
}

std::string HeroInfo::getNameShow() const {
    if (!hero_config) return {};
    std::string shown = name();
    if (awake_info->raise_level() >= 1) shown += " +" + std::to_string(awake_info->raise_level());
    return shown;
}

// The main hero's level comes from its awake ladder and so changes as it awakes; other heroes have
// the fixed one of their table row. A missing row gives 1 for the main hero but 0 for others.
int32_t HeroInfo::quality_level() const {
    if (is_main_hero) {
        engine::Ptr<MainHeroAwakeConfig> row = MainHeroAwakeConfig::Get(awake_info->awake());
        return row ? row->quality_level : kMissingQuality;
    }
    return hero_config ? hero_config->quality_level : 0;
}

int32_t HeroInfo::quality() const {
    if (is_main_hero) {
        engine::Ptr<MainHeroAwakeConfig> row = MainHeroAwakeConfig::Get(awake_info->awake());
        return row ? row->quality : kMissingQuality;
    }
    return hero_config ? hero_config->quality : 0;
}

std::string HeroInfo::GetVoiceActorName() const {
    engine::Ptr<HeroConfig> row = HeroConfig::Get(cid);
    if (!row || row->voice_actors_name_id == 0) return {};
    engine::Ptr<VoiceActorNamesConfig> names = VoiceActorNamesConfig::Get(row->voice_actors_name_id);
    if (!names) return {};
    return Lang::getLangType() == LanguageType::CN ? names->CN : names->JP;
}

// The battle bit alone is not enough: the position must also lie between 1 and the table's
// count_max, so position 0 is never in the lineup.
bool HeroInfo::IsInBattle() const {
    return HasState(ServerShared::HeroState::HERO_STATE_BATTLE) && position >= 1 &&
           position <= HeroCountInBattleConfig::getManager().count_max;
}

int HeroInfo::CompareTo(const HeroInfo& other) const {
    if (fight_value == other.fight_value) return 0;
    return fight_value > other.fight_value ? -1 : 1;
}

ProtoMessage::MsgBattleEntityInfo HeroInfo::packMsgBattleEntityInfo() const {
    ProtoMessage::MsgBattleEntityInfo entity;
    entity.set_battle_position(position);
    entity.set_config_id(cid);
    entity.set_entity_type(kEntityTypeHero);
    entity.set_entity_role(is_main_hero ? kEntityRoleMain : kEntityRoleAssistant);
    entity.set_skin_cid(skin_cid);
    // Only the number of skills travels: each entry is added with its fields at their defaults.
    int32_t skills = SkillProxy::getInstance().getSkillInBattleCount(cid);
    for (int32_t i = 0; i < skills; ++i) entity.add_skills();
    return entity;
}
