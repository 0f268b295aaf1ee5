/*
 * Fills a hero's awake record from one server message and from the config tables. unpack copies
 * the message fields first, then derives the feeling span from the star count, and last the maxima
 * and the next skill from the hero's config row. The main hero takes its maximum from a table of
 * its own and has no next skill.
 */
#include "Game/Hero/HeroAwakeInfo.h"

#include "Game/Hero/HeroFeelingConfig.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/Heroes.h"
#include "HeroProtocol.pb.h"

namespace {
constexpr int32_t kStarsPerRaise = 10;

int32_t feelingOf(int32_t star) {
    engine::Ptr<HeroFeelingConfig> row = HeroFeelingConfig::Get(star);
    return row ? row->feeling : 0;
}
}  // namespace

void HeroAwakeInfo::unpack(const ProtoMessage::MsgHeroInfo& msg) {
    _hid = msg.hid();
    _feeling = msg.feeling();
    _star = msg.star();
    _awake = msg.awake();
    // Integer division drops the rest: 37 stars give raise level 3.
    _raise_level = _star / kStarsPerRaise;
    _god_awake = msg.god_awake();
    // Reads _star, so it must run after the message fields are copied.
    unpackFeeling();

    // A stored hero lends its row. A copy made apart from the store (a war team's line, another screen's view of
    // the hero) keeps its awake state to itself: the stored hero's stars and awake count change only with its own
    // record.
    engine::Ptr<HeroConfig> row;
    if (HeroRef stored = Heroes::find(_hid))
        row = stored->hero_config;
    else
        row = HeroConfig::Get(msg.cid());
    // Without a config row the message fields and the feeling span are already set; the maxima and
    // the next skill keep their former values.
    if (!row) return;

    if (row->isMain()) {
        _awake_max = MainHeroAwakeConfig::getManager().awake_max;
        _skill_id_next = 0;
        return;
    }
    _awake_max = HeroAwakeConfigManager::getInstance().getAwakeCountMax(row->quality_level);
    if (engine::Ptr<GodHeroConfig> god = GodHeroConfig::Get(msg.cid()))
        _god_awake_max = HeroGodAwakeConfigManager::getInstance().getAwakeCountMax(god->quality_level);
    unpackNextSkill(row->quality_level, row->lst_skill_ids);
}

void HeroAwakeInfo::unpackFeeling() {
    int32_t star_max = HeroFeelingConfig::getManager().star_max;
    // At the top star the span stays that of the last step, because no row follows it. With
    // star_max 50, star 50 gives s = 49, so the span runs from row 49 to row 50; star 12 runs from
    // row 12 to row 13.
    int32_t s = _star >= star_max ? star_max - 1 : _star;
    _feeling_before = feelingOf(s);
    engine::Ptr<HeroFeelingConfig> next = HeroFeelingConfig::Get(s + 1);
    _feeling_max = next ? next->feeling : feelingOf(s);
}

void HeroAwakeInfo::unpackNextSkill(int32_t quality_level, const std::vector<int32_t>& skill_ids) {
    auto& awake_table = HeroAwakeConfigManager::getInstance();
    engine::Ptr<HeroAwakeConfig> next = awake_table.getConfig(quality_level, _awake + 1);
    engine::Ptr<HeroAwakeConfig> current = awake_table.getConfig(quality_level, _awake);
    _skill_id_next = 0;
    if (!next || !current) return;
    // Takes the first slot, in the order of the next step's cell, that the current step does not
    // open yet. Slots count from 1: if the next step lists 1|2|3 and the current one opens 1 and
    // 2, slot 3 gives skill_ids[2]. Slots outside the hero's skill list are skipped.
    for (int32_t slot : parseSkillOpenOrder(next->skill_open)) {
        if (slot - 1 >= static_cast<int32_t>(skill_ids.size()) || slot < 1) continue;
        if (current->checkSkillOpen(slot)) continue;
        _skill_id_next = skill_ids[slot - 1];
        return;
    }
}
