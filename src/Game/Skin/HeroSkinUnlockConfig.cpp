/*
 * Turns each row of the skin table into typed unlock conditions and prices, and answers which
 * skins a hero, a collection or the store may show. Loading reads the columns, then parses both
 * condition texts into the slots and files the row under its heroes and its collection. The list
 * getters load the table first, copy an index entry and drop skins whose open time lies ahead, so
 * the default and awake lookups built on them see open skins only. Two initialisers at namespace
 * scope register callbacks through which item and player code can ask about a skin by id.
 */
#include "Game/Skin/HeroSkinUnlockConfig.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <string_view>

#include "Game/Item/Thing.h"
#include "Game/Player/UserLookups.h"
#include "Game/Skin/SkinGiftBag.h"
#include "engine/core/Log.h"
#include "engine/util/Number.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "platform/ChargeManager.h"

namespace {
using Cond = HeroSkinUnlockConditionType;

// Skin items take their name, portrait, quality and unlock text from the skin table.
const bool kSkinThingRows = [] {
    // The table is read when the callback runs, not here, so registering during static
    // initialisation needs no loaded table.
    ThingRows::set(ThingType::Skin, [](int id) -> std::optional<ThingRow> {
        auto row = HeroSkinUnlockConfig::Get(id);
        if (!row) return std::nullopt;
        return ThingRow{.name = row->name(),
                        .icon = row->avatar_icon_b,
                        .quality = row->avatar_quality,
                        .description = row->unlock_desc()};
    });
    return true;
}();

// A part that is absent or not a number reads as 0, so callers need no length check: part 2 of
// "5:12" gives 0.
int32_t field(const std::vector<std::string_view>& parts, std::size_t i) {
    if (i >= parts.size()) return 0;
    return engine::tryParseNumber<int32_t>(parts[i]).value_or(0);
}

// The rows whose skins are open by now; the stored list is left as it is.
HeroSkinUnlockConfigManager::Rows openRows(const HeroSkinUnlockConfigManager::Rows* stored) {
    // A key without an index entry arrives as null and gives an empty list.
    HeroSkinUnlockConfigManager::Rows rows = stored ? *stored : HeroSkinUnlockConfigManager::Rows{};
    ActivitySkinGiftBagConfigManager::getInstance().FilterNotOpenActSkin(rows);
    return rows;
}

// Uses find because operator[] would add an empty entry for an unknown key. The result points into
// the map.
template <class M>
const typename M::mapped_type* lookup(const M& map, int32_t key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}
}  // namespace

void HeroSkinUnlockConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, id, collect_id, is_activity_charge, hide_in_normal_charge, avatar_name, spine_name, avatar_icon_b,
             avatar_icon_small, is_advanced, avatar_quality, hero_cid, is_default, attribute, unlock_cond1,
             unlock_operation, unlock_cond2, ui_link);
    // The read above covers columns 0 to 16, so this text key is column 17 and reading resumes at
    // 18. A column inserted earlier in the table shifts all of these numbers.
    _unlock_desc.setKey(row.getString(17));
    row.read(18, is_show, audio_folder_name, audio_name, audio_random_count, need_show, scene_path, image_bg_path);
    // Must follow the first read, which fills avatar_name.
    _name.setKey(avatar_name);
}

int32_t HeroSkinUnlockConfig::sale_discount() const {
    // An id below 1 means that the row has no such product, so there is no ratio to take.
    if (charge_id_normal < 1 || charge_id_activity < 1) return 1;
    auto& charge = ChargeManager::getInstance();
    auto activity = charge.getChargeConfig(charge_id_activity);
    auto normal = charge.getChargeConfig(charge_id_normal);
    if (!activity || !normal || normal->price() == 0.0f) return 1;
    // An offer price of 6.5 against 10 is 6.5 tenths and returns 6, while 7.5 against 10 returns
    // 8.
    const float tenths = 10.0f * activity->price() / normal->price();
    // Halves go to the even neighbour.
    const int previous = std::fegetround();
    // nearbyint follows the current rounding mode, so the mode is set for this one call and put
    // back; leaving it changed would affect later float arithmetic.
    std::fesetround(FE_TONEAREST);
    const auto value = static_cast<int32_t>(std::nearbyint(tenths));
    std::fesetround(previous);
    return value;
}

// The outputs are cleared first, so whatever a type does not use stays 0. "2:500:10" gives
// GOODS_COST, id 500 and count 10.
void HeroSkinUnlockConfigManager::ParseUnlockParse(const std::string& text, Cond& type, int32_t& id, int32_t& count) {
    type = Cond::NONE;
    id = 0;
    count = 0;
    if (text.empty()) return;
    const auto parts = Tavrel::splitViews(text, ':');
    // A number outside the enum is kept as it is and reaches the default case, with id and count
    // 0.
    type = static_cast<Cond>(field(parts, 0));
    switch (type) {
        case Cond::GOODS_COST:
        case Cond::MONEY_RES_COST:
            id = field(parts, 1);
            count = field(parts, 2);
            break;
        // The awake count directly follows the type, so "1:3" gives id 0 and count 3. GetAwakeSkin
        // relies on finding it in the count.
        case Cond::HERO_AWAKE:
            count = field(parts, 1);
            break;
        // Both fields are product ids here: id carries the normal product and count the offer's,
        // so "5:12:34" gives 12 and 34.
        case Cond::CHARGE:
            id = field(parts, 1);
            if (parts.size() >= 3) count = field(parts, 2);
            break;
        default:
            break;
    }
}

void HeroSkinUnlockConfigManager::OnConfigLoaded(const int32_t&, HeroSkinUnlockConfig& row) {
    // The indexes hold plain pointers to rows the table owns, so a row must not move or go away
    // while they are in use. A skin with two heroes is filed under both.
    for (int32_t hero : row.hero_cid) _hero_cid__cfg_dict[hero].push_back(&row);
    if (row.collect_id > 0) _dic_collect_id__list_skin_config[row.collect_id].push_back(&row);
    Cond type;
    int32_t id, count;
    ParseUnlockParse(row.unlock_cond1, type, id, count);
    row.unlock_cond_type_1 = type;
    // Charge ids have fields of their own, so goods_id and goods_count stay 0 here and the swap
    // below does not touch the products.
    if (type == Cond::CHARGE) {
        row.charge_id_normal = id;
        row.charge_id_activity = count;
    } else {
        row.goods_id = id;
        row.goods_count = count;
    }
    ParseUnlockParse(row.unlock_cond2, type, id, count);
    row.unlock_cond_type_2 = type;
    if (type == Cond::CHARGE) {
        row.charge_id_normal = id;
        row.charge_id_activity = count;
    } else {
        row.money_type = id;
        row.money_count = count;
    }
    // A goods price always stands in slot 1.
    if (row.unlock_cond_type_1 != Cond::GOODS_COST && row.unlock_cond_type_2 == Cond::GOODS_COST) {
        // Type, id and count must move together. With "1:3" and "2:500:10", slot 1 ends as goods
        // 500, count 10, and slot 2 as HERO_AWAKE with money_type 0 and money_count 3.
        std::swap(row.unlock_cond_type_1, row.unlock_cond_type_2);
        std::swap(row.goods_id, row.money_type);
        std::swap(row.goods_count, row.money_count);
    }
}

HeroSkinUnlockConfigManager::Rows HeroSkinUnlockConfigManager::GetListByHeroCid(int32_t hero_cid) {
    ConfigMap();  // loads the table, which fills the indexes
    return openRows(lookup(_hero_cid__cfg_dict, hero_cid));
}

HeroSkinUnlockConfigManager::Rows HeroSkinUnlockConfigManager::GetListByCollectCid(int32_t collect_id) {
    ConfigMap();
    return openRows(lookup(_dic_collect_id__list_skin_config, collect_id));
}

// The list is already filtered by open time, so a default skin that is not open yet is not found.
engine::Ptr<HeroSkinUnlockConfig> HeroSkinUnlockConfigManager::GetDefaultSkin(int32_t hero_cid) {
    for (HeroSkinUnlockConfig* row : GetListByHeroCid(hero_cid))
        if (row->is_default) return row;
    engine::log::error("hero_cid {} not GetDefaultSkin skin", hero_cid);
    return nullptr;
}

engine::Ptr<HeroSkinUnlockConfig> HeroSkinUnlockConfigManager::GetAwakeSkin(int32_t hero_cid, int32_t awake) {
    for (HeroSkinUnlockConfig* row : GetConfigList(hero_cid, Cond::HERO_AWAKE, false)) {
        // The count lies in the fields of the slot that holds the condition. The swap at load can
        // move an awake condition from slot 1 to slot 2, so both are tested.
        if (row->unlock_cond_type_1 == Cond::HERO_AWAKE && row->goods_count == awake) return row;
        if (row->unlock_cond_type_2 == Cond::HERO_AWAKE && row->money_count == awake) return row;
    }
    return nullptr;
}

HeroSkinUnlockConfigManager::Rows HeroSkinUnlockConfigManager::GetConfigList(int32_t hero_cid, Cond include_type,
                                                                             bool incude_defualt_skin) {
    Rows rows;
    const Rows hero_rows = GetListByHeroCid(hero_cid);
    if (incude_defualt_skin)
        for (HeroSkinUnlockConfig* row : hero_rows)
            if (row->is_default) {
                rows.push_back(row);
                break;
            }
    for (HeroSkinUnlockConfig* row : hero_rows) {
        Cond type;
        int32_t id, count;
        // Matches the texts as written in the table, not the slots, which may have been swapped. A
        // row whose two conditions share the type enters twice, and a default row placed first can
        // enter again.
        ParseUnlockParse(row->unlock_cond1, type, id, count);
        if (type == include_type) rows.push_back(row);
        ParseUnlockParse(row->unlock_cond2, type, id, count);
        if (type == include_type) rows.push_back(row);
    }
    return rows;
}

HeroSkinUnlockConfigManager::Rows HeroSkinUnlockConfigManager::GetAllNormalChargeSkin() {
    auto& offers = ActivitySkinGiftBagConfigManager::getInstance();
    const auto& open_times = offers.dic_skin_cid_open_time();
    // Read once, so the open times below are compared with the same second.
    const int32_t now = Tavrel::TimeUtil::now();
    Rows rows;
    for (const auto& [id, row] : ConfigMap()) {
        if (row->charge_id_normal == 0) continue;
        // A hidden skin is listed only while the running offer contains it.
        if (row->hide_in_normal_charge && !offers.CheckSkinIsInActivity(id)) continue;
        // A skin is listed from the exact second of its open time; one without an entry does not
        // wait.
        if (auto open = open_times.find(id); open != open_times.end() && now < open->second) continue;
        rows.push_back(row.get());
    }
    // On sale first; table order within each group.
    std::stable_sort(rows.begin(), rows.end(), [](const HeroSkinUnlockConfig* a, const HeroSkinUnlockConfig* b) {
        auto on_sale = [](const HeroSkinUnlockConfig* r) {
            return r->charge_id_activity >= 1 && r->charge_id_normal > 0;
        };
        // Two rows of the same group compare false both ways, as the strict order that stable_sort
        // requires demands.
        return on_sale(a) && !on_sale(b);
    });
    return rows;
}

// A row written with the money price first also passes, because loading moves the goods price to
// slot 1.
bool HeroSkinUnlockConfigManager::IsBothCostType(int32_t skin_cid) {
    engine::Ptr<HeroSkinUnlockConfig> row = HeroSkinUnlockConfig::Get(skin_cid);
    return row && row->unlock_cond_type_1 == Cond::GOODS_COST && row->unlock_cond_type_2 == Cond::MONEY_RES_COST;
}

bool HeroSkinUnlockConfigManager::IsAnyCostType(int32_t skin_cid) {
    engine::Ptr<HeroSkinUnlockConfig> row = HeroSkinUnlockConfig::Get(skin_cid);
    // Goods need no test in slot 2: loading leaves them there only when slot 1 holds goods too.
    return row && (row->unlock_cond_type_1 == Cond::GOODS_COST || row->unlock_cond_type_2 == Cond::MONEY_RES_COST);
}

bool HeroSkinUnlockConfigManager::IsURType(int32_t skin_cid) {
    engine::Ptr<HeroSkinUnlockConfig> row = HeroSkinUnlockConfig::Get(skin_cid);
    if (!row) return false;
    return row->unlock_cond_type_1 == Cond::HERO_GOD_AWAKE || row->unlock_cond_type_2 == Cond::HERO_GOD_AWAKE ||
           (row->unlock_cond_type_1 == Cond::HERO_AWAKE && row->goods_count == 33);
}

engine::Ptr<HeroSkinUnlockConfig> Utils::GetSkinConifgLobbyShowHero(const std::string& lobby_show_hero) {
    constexpr int32_t kEmptyTextSkin = 101001000;
    constexpr int32_t kFallbackHero = 1001;
    constexpr std::string_view kPicture = ".png";
    auto& skins = HeroSkinUnlockConfig::getManager();
    engine::Ptr<HeroSkinUnlockConfig> skin;
    const std::string_view text = lobby_show_hero;
    if (text.empty()) {
        skin = HeroSkinUnlockConfig::Get(kEmptyTextSkin);
    } else if (text.ends_with(kPicture)) {
        // "1002.png" loses its last four characters and hero 1002 is looked up. If the rest is not
        // a number, skin stays null and the text is not tried as a skin id.
        if (auto hero = engine::tryParseNumber<int32_t>(text.substr(0, text.size() - kPicture.size())))
            skin = skins.GetDefaultSkin(*hero);
    } else if (auto id = engine::tryParseNumber<int32_t>(text)) {
        skin = HeroSkinUnlockConfig::Get(*id);
    }
    // Also catches a number that parsed but has no row. The result can still be null, when hero
    // 1001 has no open default skin.
    return skin ? skin : skins.GetDefaultSkin(kFallbackHero);
}

namespace {
const bool kSkinHero = [] {
    UserLookups::setSkinHeroOf([](int32_t skin_id) {
        auto skin = HeroSkinUnlockConfig::Get(skin_id);
        // 0 stands for an unknown skin and for a row without heroes; front() on an empty list
        // would be undefined.
        return skin && !skin->hero_cid.empty() ? skin->hero_cid.front() : 0;
    });
    return true;
}();
}  // namespace

// Creates the singleton's code here once. The header's extern declaration keeps other sources from
// instantiating it, so they depend on this line when linking.
template class Tavrel::ConfigSingleton<HeroSkinUnlockConfigManager>;
