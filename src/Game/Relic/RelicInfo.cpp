/*
 * Turns a relic's config id and level into table rows and answers the screens' questions from
 * those rows. The value constructor and FromProto fill the plain fields first and then call
 * _InitConfig, which looks the rows up; SetQualityLevel refreshes just the level row, the one that
 * depends on the level. A row may be null, so the getters test it and fall back to false, zero or
 * empty text.
 */
#include "Game/Relic/RelicInfo.h"

#include <cmath>

#include "Game/Common/TextUtils.h"
#include "Game/Hero/AttrTextUtils.h"
#include "Game/Item/Thing.h"
#include "engine/util/Number.h"
#include "framework/core/ColorUtil.h"
#include "protocol/GameUtils.h"

namespace {
constexpr int32_t kLevelN = 1, kLevelR = 2, kLevelSR = 4;

// name() and desc() return references, so their fallback needs storage that outlives the call.
const std::string& emptyText() {
    static const std::string none;
    return none;
}
}  // namespace

RelicInfo::RelicInfo(const IThing& thing) {
    // Any other item type leaves before a field is set, so cfg_id stays 0.
    if (thing.thing_type() != static_cast<int>(ThingType::Relic)) return;
    cfg_id = thing.thing_id();
    _InitConfig(true);
}

RelicInfo::RelicInfo(int32_t cfg, int32_t level) : cfg_id(cfg), quality_level(level) { _InitConfig(false); }

// The kind's row comes first because it may supply the level, and the level's row last because it
// is looked up by that level.
void RelicInfo::_InitConfig(bool if_quality_level_init) {
    config_relic = RelicConfig::Get(cfg_id);
    if (if_quality_level_init && config_relic) quality_level = config_relic->quality_level_init;
    // An exclusive id of 0 stands for no exclusive attribute, so no lookup is made for it.
    config_attr_exclusive = config_relic && config_relic->attr_exclusive_id != 0
                                ? RelicAttrExclusiveConfig::Get(config_relic->attr_exclusive_id)
                                : nullptr;
    config_quality_level = RelicQualityLevelConfig::Get(quality_level);
}

// relic_id and state are not touched: the store sets the id when it creates the relic and computes
// the state after the whole change set.
void RelicInfo::FromProto(const ProtoMessage::MsgRelicInfo& message) {
    cfg_id = message.cfg_id();
    attr_random_ids = message.attr_random_ids();
    quality_level = message.quality_level();
    dressed_hid = message.dressed_hid();
    // The store calls this again on the same object, so rows of the previous message must go
    // first.
    lst_config_random.clear();
    for (std::string_view piece : Utils::splitPieces(attr_random_ids, '|')) {
        // A piece that is no number still adds a null, which keeps positions aligned: "1|x|3"
        // gives the row of 1, null, the row of 3.
        auto id = engine::tryParseNumber<int32_t>(piece);
        lst_config_random.push_back(id ? RelicAttrRandomConfig::Get(*id) : nullptr);
    }
    _InitConfig(false);
}

engine::Shared<RelicInfo> RelicInfo::Copy() const { return engine::Shared<RelicInfo>::make(*this); }

void RelicInfo::SetQualityLevel(int32_t level) {
    quality_level = level;
    config_quality_level = RelicQualityLevelConfig::Get(level);
}

// A level above the maximum counts as the maximum; without the kind's row the answer is false.
bool RelicInfo::IfQualityLevelMax() const { return config_relic && quality_level >= config_relic->quality_level_max; }

// Exact matches, not a range: level 3 lies between two accepted levels and is refused.
bool RelicInfo::CanAutoStrengthen() const {
    return quality_level == kLevelN || quality_level == kLevelR || quality_level == kLevelSR;
}

bool RelicInfo::HaveAttrExclusiveHero(int32_t hero_cid) const {
    return config_attr_exclusive && config_attr_exclusive->hero == hero_cid;
}

bool RelicInfo::HaveAttrExclusiveJob(int32_t job) const {
    return config_attr_exclusive && config_attr_exclusive->job == job;
}

int32_t RelicInfo::quality() const { return config_quality_level ? config_quality_level->quality : 0; }

const std::string& RelicInfo::name() const { return config_relic ? config_relic->name() : emptyText(); }
const std::string& RelicInfo::desc() const { return config_relic ? config_relic->desc() : emptyText(); }

int32_t RelicInfo::ScaledValue(int32_t value) const {
    return ServerShared::GameUtils::GetRelicAttrValue(value,
                                                      config_quality_level ? config_quality_level->attr_param : 0);
}

std::string RelicInfo::_exclusiveDesc(const char* separator) const {
    if (!config_attr_exclusive) return {};
    auto& row = *config_attr_exclusive;
    return row.desc() + separator +
           Utils::GetStrAttrShow(row.attr_type_type, row.attr_type, ScaledValue(row.attr_value), true);
}

std::string RelicInfo::GetAttrExclusiveDesc(const HeroInfo* hero, bool need_two_row) const {
    std::string text = need_two_row ? attr_exclusive_desc_two_row() : attr_exclusive_desc();
    if (!hero) return text;
    // Matching either the hero or the job is enough.
    bool favoured =
        config_attr_exclusive && (config_attr_exclusive->hero == hero->cid || config_attr_exclusive->job == hero->job);
    return favoured ? text : Tavrel::ColorUtil::makeRichTextColor(std::string_view(text), Tavrel::ColorUtil::GREY);
}
