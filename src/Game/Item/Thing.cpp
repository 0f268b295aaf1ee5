/*
 * Builds display items from a message or from the split fields of an item string. The table in
 * ruleOf decides which types exist, how their fields are read, whether they merge and where their
 * icons lie. makeThing picks the class, the constructors take the raw values, _setFixed writes
 * built-in texts, and _initializeConfig lays the table row over them. Rows are looked up during
 * construction, so an item made before its kind's lookup is registered stays without row data.
 */
#include "Game/Item/Thing.h"

#include <array>
#include <unordered_map>

#include "CommonProtocol.pb.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/ItemConfigs.h"
#include "engine/util/Number.h"
#include "framework/ui/text/Lang.h"

namespace {

using ServerShared::ThingType;

// What the item string holds after the type.
enum class Fields { Count, Id, IdOne, IdCount, IdStar, IdQualityCount };

struct KindRule {
    Fields fields;
    // Least number of fields, type included.
    std::size_t min_fields;
    // Whether Merge may add up the counts of two equal items.
    bool merges;
    // The sub-folder below the icon folder; null for the kinds whose table gives a full path.
    const char* folder;
    // Whether the table's quality replaces the message's.
    bool row_quality;
    // Kinds without a table: fixed name key, icon file and description key.
    const char* fixed_name = nullptr;
    const char* fixed_icon = nullptr;
    const char* fixed_desc = nullptr;
    // 0 keeps the quality the item already has.
    int fixed_quality = 0;
};

// Gives null for a type without an entry, such as 21. The map is constant and lives until the
// program ends, so the returned pointer stays valid.
const KindRule* ruleOf(ThingType type) {
    static const std::unordered_map<int, KindRule> rules = {
        {1, {Fields::IdCount, 3, true, "Money/", true}},
        {2, {Fields::Count, 2, true, "", false, "EXP", "exp.png"}},
        {3, {Fields::IdQualityCount, 1, true, "Armor/", false}},
        {4, {Fields::IdCount, 3, true, "Gem/", true}},
        {5, {Fields::IdCount, 3, true, nullptr, true}},
        {6, {Fields::Id, 2, false, "Face/", true}},
        {7, {Fields::IdCount, 3, true, "Face/", true}},
        {8, {Fields::Count, 2, true, "", false, "GUILD_EXP", "guild_exp.png"}},
        {9, {Fields::Count, 2, true, "", false, "CONTRIBUTION", "Contribution.png"}},
        {10, {Fields::Count, 2, true, "", false, "VIP_EXP", "vip_exp.png", "VIP_EXP_DESC", 5}},
        {11, {Fields::Count, 2, true, "", false, "SKY_STONE", "sky_stone.png", "SKY_STONE_DESC"}},
        {12, {Fields::Id, 2, false, nullptr, true}},
        {13, {Fields::IdOne, 2, false, "FaceFrame/", true}},
        {14, {Fields::IdStar, 3, false, "SpecialArmor/", false, nullptr, nullptr, nullptr, 6}},
        {15, {Fields::Id, 2, false, "RelicSmall/", true}},
        {16, {Fields::Id, 2, false, "Dress/", true}},
        {17, {Fields::IdCount, 3, true, "Face/", true}},
        {18, {Fields::IdOne, 2, false, "ChatBubble/", true}},
        {19, {Fields::IdCount, 3, false, "Outland/", false}},
        {20, {Fields::IdCount, 3, true, "Outland/", false}},
        {23, {Fields::IdCount, 3, true, "ArmorIllusionStone/", true}},
    };
    auto found = rules.find(static_cast<int>(type));
    return found == rules.end() ? nullptr : &found->second;
}

// Skins keep their pictures beside the hero figures, not below the icon folder.
constexpr const char* kSkinIconFolder = "Assets/Textures/UIResources/Common/~pictures/Hero/";

// Built on first use, so a lookup can be registered during static initialization whatever the
// order of the source files.
std::unordered_map<int, ThingRows::Lookup>& lookups() {
    static std::unordered_map<int, ThingRows::Lookup> table;
    return table;
}

int field(const ThingFields& fields, std::size_t index) { return engine::parseStrict<int32_t>(fields.at(index)); }

std::optional<ThingRow> ownRow(ThingType type, int id) {
    switch (type) {
        case ThingType::Money: {
            auto row = MoneyConfig::Get(id);
            if (!row) return std::nullopt;
            // Name and icon stay empty here; _initializeConfig takes them from Utils for money.
            return ThingRow{.quality = row->quality, .description = row->desc()};
        }
        case ThingType::Goods: {
            auto row = GoodsConfigManager::getInstance().getConfig(id);
            if (!row) return std::nullopt;
            return ThingRow{row->name(), row->icon_path(), row->quality(), row->description()};
        }
        case ThingType::Debris: {
            auto row = DebrisConfig::Get(id);
            if (!row) return std::nullopt;
            return ThingRow{row->name(), row->icon, row->quality, row->description()};
        }
        default:
            return ThingRows::find(type, id);
    }
}

}  // namespace

// A second registration for the same type replaces the first.
void ThingRows::set(ThingType type, Lookup lookup) { lookups()[static_cast<int>(type)] = std::move(lookup); }

std::optional<ThingRow> ThingRows::find(ThingType type, int id) {
    auto found = lookups().find(static_cast<int>(type));
    // An empty function counts as not registered, because calling it would throw.
    if (found == lookups().end() || !found->second) return std::nullopt;
    return found->second(id);
}

ProtoMessage::MsgThing ThingBase::packThing() const {
    ProtoMessage::MsgThing msg;
    msg.set_thing_type(_thing_type);
    msg.set_thing_id(_thing_id);
    msg.set_count(_count);
    msg.set_quality(_quality);
    return msg;
}

bool ThingBase::Merge(const IThing& other) {
    if (!CanMerge()) return false;
    // Quality must match too: 3 pieces of an item take in 5 of the same type, id and quality and
    // become 8, while a different quality returns false and changes nothing. The other item keeps
    // its count either way.
    if (other.thing_type() != _thing_type || other.thing_id() != _thing_id || other.quality() != _quality) return false;
    _count += other.count();
    return true;
}

ThingKind::ThingKind(ThingType type, const ProtoMessage::MsgThing& msg) {
    _thing_type = msg.thing_type();
    _thing_id = msg.thing_id();
    _count = msg.count();
    _quality = msg.quality();
    // The type passed in wins over the one in the message.
    _thing_type = static_cast<int>(type);
    _setFixed();
    // The two armor classes call _initializeConfig from their own constructors, so it is left out
    // here.
    if (type != ThingType::Armor && type != ThingType::SpecialArmor) _initializeConfig();
}

ThingKind::ThingKind(ThingType type, const ThingFields& fields) {
    _thing_type = field(fields, 0);
    const KindRule* rule = ruleOf(type);
    // On a mismatch the item keeps the type the string names, not the one passed in.
    if (!rule || _thing_type != static_cast<int>(type)) return;
    if (rule->fields == Fields::IdQualityCount) return;  // armor reads its own fields
    if (fields.size() < rule->min_fields) return;
    // Fields 4, 7, 3 give id 7 and count 3. Fields 2, 50 give count 50 and leave the id 0. Fields
    // 6, 7 leave the count 0, while 13, 7 set it to 1.
    switch (rule->fields) {
        case Fields::Count:
            _count = field(fields, 1);
            break;
        case Fields::Id:
            _thing_id = field(fields, 1);
            break;
        case Fields::IdOne:
            _thing_id = field(fields, 1);
            _count = 1;
            break;
        case Fields::IdCount:
            _thing_id = field(fields, 1);
            _count = field(fields, 2);
            break;
        // The third field, the star, is read by ThingSpecialArmor once this constructor is done.
        case Fields::IdStar:
            _thing_id = field(fields, 1);
            break;
        case Fields::IdQualityCount:
            break;
    }
    _setFixed();
    if (type != ThingType::SpecialArmor) _initializeConfig();
}

bool ThingKind::CanMerge() const {
    const KindRule* rule = ruleOf(static_cast<ThingType>(_thing_type));
    return rule && rule->merges;
}

// Overwrites only what the rule defines: a type 10 message with quality 2 ends with 5, whereas
// type 11 keeps the message's quality.
void ThingKind::_setFixed() {
    const KindRule* rule = ruleOf(static_cast<ThingType>(_thing_type));
    if (!rule) return;
    if (rule->fixed_name) _name = Lang::get(rule->fixed_name);
    if (rule->fixed_icon) _icon_path = std::string(kThingIconFolder) + rule->fixed_icon;
    if (rule->fixed_desc) _description = Lang::get(rule->fixed_desc);
    if (rule->fixed_quality) _quality = rule->fixed_quality;
}

std::optional<ThingRow> ThingKind::_initializeConfig() {
    auto type = static_cast<ThingType>(_thing_type);
    const KindRule* rule = ruleOf(type);
    // A fixed name marks a kind without a table. Type 14 has only a fixed quality, so it still
    // goes on to its row.
    if (!rule || rule->fixed_name) return std::nullopt;
    // Set before the row is looked up, so money has its name and icon even when its id has no row.
    if (type == ThingType::Money) {
        _name = Utils::GetMoneyTypeLang(_thing_id);
        _icon_path = Utils::GetMoneyIconFullName(_thing_id);
    }
    auto row = ownRow(type, _thing_id);
    if (!row) return std::nullopt;
    // The money row carries no name or icon, and copying them would blank the ones set above.
    if (type != ThingType::Money) {
        _name = row->name;
        // For type 4, a row icon of 7.png becomes the icon folder followed by Gem/7.png.
        if (type == ThingType::Skin)
            _icon_path = kSkinIconFolder + row->icon;
        else
            _icon_path = rule->folder ? std::string(kThingIconFolder) + rule->folder + row->icon : row->icon;
    }
    // A row without a quality leaves the earlier one in place, even for kinds that prefer the
    // table's.
    if (rule->row_quality && row->quality) _quality = *row->quality;
    _description = row->description;
    return row;
}

ThingArmor::ThingArmor(const ProtoMessage::MsgThing& msg) : ThingKind(ThingType::Armor, msg) { takeRow(); }

ThingArmor::ThingArmor(const ThingFields& fields) : ThingKind(ThingType::Armor, fields) {
    if (_thing_type != static_cast<int>(ThingType::Armor)) return;
    // Each field is optional and quality comes before count: 3, 7, 2, 5 gives id 7, quality 2 and
    // count 5, while 3, 7 leaves both at 0. The row is looked up in either case.
    if (fields.size() > 1) _thing_id = field(fields, 1);
    if (fields.size() > 2) _quality = field(fields, 2);
    if (fields.size() > 3) _count = field(fields, 3);
    takeRow();
}

// Has to run after the base constructor, because level and dic_main_attr receive their defaults
// only then and would overwrite earlier values.
void ThingArmor::takeRow() {
    auto row = _initializeConfig();
    if (!row) return;
    level = row->level;
    // Without attributes in the row the empty default map stays, so readers do not meet a null
    // pointer.
    if (row->main_attr) dic_main_attr = row->main_attr;
}

ThingSpecialArmor::ThingSpecialArmor(const ProtoMessage::MsgThing& msg) : ThingKind(ThingType::SpecialArmor, msg) {
    // The first addition holds the star; without one it stays 1.
    if (msg.addition_size() > 0) star = engine::parseStrict<int32_t>(msg.addition(0));
    _initializeConfig();
}

ThingSpecialArmor::ThingSpecialArmor(const ThingFields& fields) : ThingKind(ThingType::SpecialArmor, fields) {
    // With fewer than 3 fields the base constructor has not read the id either, so no row is
    // looked up.
    if (_thing_type != static_cast<int>(ThingType::SpecialArmor) || fields.size() < 3) return;
    star = field(fields, 2);
    _initializeConfig();
}

// Null for a type without a rule, so callers must check the result before using it.
ThingPtr makeThing(ThingType type, const ProtoMessage::MsgThing& msg) {
    if (!ruleOf(type)) return nullptr;
    if (type == ThingType::Armor) return ThingPtr(std::make_shared<ThingArmor>(msg));
    if (type == ThingType::SpecialArmor) return ThingPtr(std::make_shared<ThingSpecialArmor>(msg));
    return ThingPtr(std::make_shared<ThingKind>(type, msg));
}

ThingPtr makeThing(ThingType type, const ThingFields& fields) {
    if (!ruleOf(type)) return nullptr;
    if (type == ThingType::Armor) return ThingPtr(std::make_shared<ThingArmor>(fields));
    if (type == ThingType::SpecialArmor) return ThingPtr(std::make_shared<ThingSpecialArmor>(fields));
    return ThingPtr(std::make_shared<ThingKind>(type, fields));
}
