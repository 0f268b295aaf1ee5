#pragma once
// Per-hero skill records derived from the hero tables, and the count of a hero's active skills that fight.
// No reply of this client carries skill records; getHeroSkillInfo fills them from the tables. Callers receive
// the stored maps themselves.

#include <cstdint>
#include <map>
#include <string>

#include "CommonProtocol.pb.h"
#include "framework/core/Observer.h"

struct SkillConst {
    static constexpr int OBSERVER_SKILL_UPDATE = 1;
    static constexpr int SKILL_COUNT_MAX_MAIN_HERO = 10;
    static constexpr int SKILL_USE_MAX_MAIN_HERO = 4;
    static constexpr int SKILL_ACTIVE_MAX_ASSISTANT_HERO = 2;
    static constexpr int SKILL_PASSIVE_MAX_ASSISTANT_HERO = 4;
};

class SkillProxy {
  public:
    using SkillMap = std::map<int32_t, ProtoMessage::MsgSkillInfo>;

    static SkillProxy& getInstance();

    Observer observer;

    SkillMap& getMainHeroSkillInfo() { return _main_hero_skill_map; }
    // Created on first request and completed once from the hero row (positions 1.., level 1).
    SkillMap& getHeroSkillInfo(int32_t hero_cid);
    void updateSkillInfo(const ProtoMessage::MsgSkillInfoResult& result);
    void UpdateSkillInfo(const std::string& hid, int32_t hero_cid, const ProtoMessage::MsgSkillInfoResult& result);
    // Active skills of an owned hero that take part in battle; 0 when not owned or rows are missing.
    int32_t getSkillInBattleCount(int32_t hero_cid) const;

  private:
    void store(const ProtoMessage::MsgSkillInfoResult& result);

    SkillMap _main_hero_skill_map;
    std::map<int32_t, SkillMap> _hero_cid_skill_map;
};
