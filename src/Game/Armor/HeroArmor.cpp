/*
 * Turns an armor message and its config row into one record, scores that record for a job, and
 * writes its attributes as display text. unpack fills the fields from the message and then calls
 * setConfg for those that come from config. The scoring and text methods work from the filled
 * record, so unpack has to run first.
 */
#include "Game/Armor/HeroArmor.h"

#include <algorithm>

#include "ArmorProtocol.pb.h"
#include "Game/Armor/ArmorConfig.h"
#include "Game/Hero/HeroAttributes.h"
#include "framework/core/ColorUtil.h"
#include "framework/ui/text/Lang.h"
#include "protocol/GameUtils.h"
#include "protocol/ServerShared.h"

using ServerShared::AttributeBase;

namespace {
// Each job's own base attribute counts five times; stamina counts once for everyone.
constexpr int32_t kJobAttributeWeight = 5;
constexpr const char* kItemPlaceholder = "{text}";
constexpr const char* kSecondarySeparator = "   ";

// Fills the first placeholder in a localized template. A template without one comes back
// unchanged, and the attribute text is then not shown.
std::string itemText(std::string_view key, const std::string& text) {
    std::string item = Lang::get(key);
    auto at = item.find(kItemPlaceholder);
    if (at != std::string::npos) item.replace(at, std::string_view(kItemPlaceholder).size(), text);
    return item;
}

// Pairs each job with the single attribute that counts extra for it. Any other job value matches
// nothing.
bool jobAttribute(int32_t job, int32_t type) {
    return (job == static_cast<int32_t>(ServerShared::JobType::WU_JIANG) &&
            type == static_cast<int32_t>(AttributeBase::STRENGTH)) ||
           (job == static_cast<int32_t>(ServerShared::JobType::GONG_JIANG) &&
            type == static_cast<int32_t>(AttributeBase::AGILITY)) ||
           (job == static_cast<int32_t>(ServerShared::JobType::MOU_SHI) &&
            type == static_cast<int32_t>(AttributeBase::INTELLIGENCE));
}
}  // namespace

namespace ArmorNames {
std::string partKey(int32_t armor_part) {
    switch (static_cast<ServerShared::ArmorPartType>(armor_part)) {
        case ServerShared::ArmorPartType::ZHU_WU:
            return "ZHU_WU";
        case ServerShared::ArmorPartType::TOU_KUI:
            return "TOU_KUI";
        case ServerShared::ArmorPartType::XIONG_JIA:
            return "XIONG_JIA";
        case ServerShared::ArmorPartType::JIE_ZI:
            return "JIE_ZI";
        case ServerShared::ArmorPartType::YAO_DAI:
            return "YAO_DAI";
        case ServerShared::ArmorPartType::XIE_ZI:
            return "XIE_ZI";
    }
    // A value outside the six parts becomes its number as text rather than an empty key.
    return std::to_string(armor_part);
}

std::string qualityKey(int32_t quality) {
    static constexpr const char* kNames[] = {"WHITE", "GREEN", "BLUE", "PURPLE", "ORANGE", "RED", "PINK"};
    // Qualities count from 1 while the array counts from 0: 1 gives WHITE and 7 gives PINK, but 0
    // and 8 fall outside and return "0" and "8".
    if (quality < 1 || quality > static_cast<int32_t>(std::size(kNames))) return std::to_string(quality);
    return kNames[quality - 1];
}
}  // namespace ArmorNames

void HeroArmor::unpack(const ProtoMessage::MsgArmorInfo& armor_info) {
    armor_id = armor_info.armor_id();
    cfg_id = armor_info.cfg_id();
    is_dressed = armor_info.is_dressed();
    dressed_hero_id = armor_info.dressed_hero_id();
    quality = armor_info.quality();
    score = armor_info.score();
    strengthen_level = armor_info.strengthen_level();
    illusion_level = armor_info.illusion_level();
    show_illusion_icon = armor_info.show_illusion_icon();
    secondary_attr.assign(armor_info.secondary_attr().begin(), armor_info.secondary_attr().end());
    // Sorted once here so that the text methods can simply walk the list in display order.
    std::stable_sort(secondary_attr.begin(), secondary_attr.end(), AttrCompartor);
    gem_slot_count = armor_info.gem_slot_count();
    gem_attr.assign(armor_info.gem_attr().begin(), armor_info.gem_attr().end());
    // Without a config row, the part, level, job, icon, name and main attributes keep the values
    // they had before.
    if (auto row = ArmorConfig::Get(cfg_id)) setConfg(row);
    // The finished text is stored, so it keeps the language and color in use when the armor was
    // unpacked.
    str_quality = Tavrel::ColorUtil::makeRichTextColor(Lang::get(ArmorNames::qualityKey(quality)), quality);
}

void HeroArmor::setConfg(const engine::Ptr<ArmorConfig>& cfg) {
    // Cleared before the null check, so that a second call does not append duplicates and a null
    // config leaves no main attributes, though the other fields stay.
    main_attr.clear();
    if (cfg) {
        armor_part = cfg->armor_part;
        level = cfg->level;
        job_need = cfg->job_need;
        for (const auto& [type, value] : cfg->main_attr) {
            Attr attr;
            attr.set_attr_type(type);
            attr.set_attr_value(value);
            main_attr.push_back(attr);
        }
        icon = cfg->icon_path;
        name = cfg->name();
    }
    std::stable_sort(main_attr.begin(), main_attr.end(), AttrCompartor);
}

// Starts from the plain score each time, so repeated calls do not add up. For WU_JIANG, a score of
// 100 with strength 10, agility 7 and stamina 8 gives 100 + 5 * 10 + 8 = 158; the agility adds
// nothing. The result stays on the record until the next call, possibly for another job.
void HeroArmor::resetRecommendScore(int32_t job) {
    recommend_score = score;
    for (const auto& attr : secondary_attr) {
        if (jobAttribute(job, attr.attr_type())) recommend_score += kJobAttributeWeight * attr.attr_value();
        if (attr.attr_type() == static_cast<int32_t>(AttributeBase::STAMINA)) recommend_score += attr.attr_value();
    }
}

// The title is added with the first attribute, so an armor without main attributes yields an empty
// string, not a lone heading.
std::string HeroArmor::makeBaseAttrString(bool need_title) const {
    std::string text;
    for (size_t i = 0; i < main_attr.size(); ++i) {
        if (i == 0 && need_title) text += Lang::get("ARMOR_ATTR_PART1") + "\n";
        const auto& attr = main_attr[i];
        // The config holds the base value; the shown one is calculated here from the strengthening
        // level, part and illusion level.
        int32_t shown = ServerShared::GameUtils::calculateArmorStrengthenAttribute(strengthen_level, attr.attr_value(),
                                                                                   armor_part, illusion_level);
        text += itemText("ARMOR_ATTR_PART1_ITEM",
                         AttributeShow::fightName(attr.attr_type()) + "+" + std::to_string(shown)) +
                "\n";
    }
    return text;
}

// Secondary values are printed as received, because strengthening is applied to the main
// attributes only.
std::string HeroArmor::makeSecondaryString(bool need_title) const {
    std::string text;
    for (size_t i = 0; i < secondary_attr.size(); ++i) {
        if (i == 0 && need_title) text += Lang::get("ARMOR_ATTR_PART2") + "\n";
        const auto& attr = secondary_attr[i];
        text += itemText("ARMOR_ATTR_PART2_ITEM",
                         AttributeShow::baseName(attr.attr_type()) + "+" + std::to_string(attr.attr_value())) +
                "\n";
    }
    return text;
}

// Like the two methods above joined, except that the secondary attributes share one line, each
// followed by the separator. The closing newline is added even when there are no attributes at
// all.
std::string HeroArmor::makeAttrString() const {
    std::string text = makeBaseAttrString(true);
    for (size_t i = 0; i < secondary_attr.size(); ++i) {
        if (i == 0) text += Lang::get("ARMOR_ATTR_PART2") + "\n";
        const auto& attr = secondary_attr[i];
        text += itemText("ARMOR_ATTR_PART2_ITEM",
                         AttributeShow::baseName(attr.attr_type()) + "+" + std::to_string(attr.attr_value())) +
                kSecondarySeparator;
    }
    return text + "\n";
}
