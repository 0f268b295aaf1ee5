/*
 * Declares the typed rows of five tables and a manager for each. A row type names its manager and
 * its int32_t key through ConfigRow; the manager carries the table's path and is reached through
 * the row's getManager. The effect and effect content tables are linked: after loading, sentences
 * from the second are stored with the first, so the text for a damage type is asked of
 * SkillEffectConfig.
 */
#pragma once
// The buff and effect tables that the replay reads for animations, delays, pop-ups and log lines, and the
// NPC table that names monsters and bosses.
//
//   engine::Ptr<SkillEffectConfig> row = SkillEffectConfig::Get(eid);   // null when the table has no such effect
//
// Text-key columns (name, info, content) are localised on their first read.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Game/Battle/SkillConfig.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

// Declared ahead because the row's base names the manager, while the manager's base names the row.
// The other tables follow the same pattern.
struct SkillBuffConfigManager;
struct SkillBuffConfig : Tavrel::ConfigRow<SkillBuffConfig, SkillBuffConfigManager, int32_t> {
    int32_t bid = 0;
    std::string buff_anim;
    std::string buff_trigger_anim;
    std::string icon;
    int32_t stack_count_max = 0;
    // Not const, since the call that first asks for the text may have to localise it.
    const std::string& name() { return _name.get(); }
    const std::string& info() { return _info.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name, _info;
};
struct SkillBuffConfigManager : Tavrel::GameConfigManager<int32_t, SkillBuffConfig> {
    SkillBuffConfigManager() : GameConfigManager("cfg/skill/cfg_skill_buff") {}
    // Both accessors return the object that getManager() gives, so either spelling reaches the
    // same table.
    static SkillBuffConfigManager& Instance() { return SkillBuffConfig::getManager(); }
    static SkillBuffConfigManager& getInstance() { return SkillBuffConfig::getManager(); }
};

struct SkillContinerConfigManager;
struct SkillContinerConfig : Tavrel::ConfigRow<SkillContinerConfig, SkillContinerConfigManager, int32_t> {
    int32_t index = 0;
    int32_t open_level = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct SkillContinerConfigManager : Tavrel::GameConfigManager<int32_t, SkillContinerConfig> {
    SkillContinerConfigManager() : GameConfigManager("cfg/skill/cfg_skill_continer") {}
    static SkillContinerConfigManager& Instance() { return SkillContinerConfig::getManager(); }
    static SkillContinerConfigManager& getInstance() { return SkillContinerConfig::getManager(); }
};

struct SkillEffectContentConfigManager;
// A sentence waiting to be joined to an effect. The key is its own index, so several rows may
// share one eid, one for each damage type.
struct SkillEffectContentConfig
    : Tavrel::ConfigRow<SkillEffectContentConfig, SkillEffectContentConfigManager, int32_t> {
    int32_t index = 0;
    // 0 marks a sentence common to the effects; another value names the effect row that receives
    // it.
    int32_t eid = 0;
    int32_t damage_type = 0;
    const std::string& content() { return _content.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _content;
};
struct SkillEffectContentConfigManager : Tavrel::GameConfigManager<int32_t, SkillEffectContentConfig> {
    SkillEffectContentConfigManager() : GameConfigManager("cfg/skill/cfg_skill_effect_content") {}
    static SkillEffectContentConfigManager& Instance() { return SkillEffectContentConfig::getManager(); }
    static SkillEffectContentConfigManager& getInstance() { return SkillEffectContentConfig::getManager(); }
};

struct SkillEffectConfigManager;
// The animation and timing columns of one effect, plus the sentences joined to it later. Those are
// no column of this table: FromRow leaves them alone, and a row has none until OnConfigAllLoaded
// has run.
struct SkillEffectConfig : Tavrel::ConfigRow<SkillEffectConfig, SkillEffectConfigManager, int32_t> {
    int32_t eid = 0;
    std::vector<std::string> bundle_anim;
    float bundle_trigger_time = 0;
    std::vector<std::string> hit_anim;
    float hit_trigger_time = 0;
    float effect_play_delay = 0;
    bool shake_target = false;
    bool shake_screen = false;
    float accumulational_effect_play_delay = 0;

    // The row's own sentence for the damage type, else the common one; empty when neither exists.
    std::string getEffectContent(int32_t damage_type) const;
    // Looks only at the shared sentences and needs no effect row; empty when the type has none.
    static std::string getCommonEffectContent(int32_t damage_type);
    // Adding a second sentence for the same damage type replaces the first; the common variant
    // below does the same.
    void addEffectContent(int32_t damage_type, std::string content);
    static void addCommonEffectContent(int32_t damage_type, std::string content);
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    // The row's own sentences. If it holds only type 2, a request for type 3 falls through to the
    // common map.
    std::map<int32_t, std::string> _dic_damage_type__content;
    // One map for all effect rows, returned by reference so that addCommonEffectContent can write
    // to it.
    static std::map<int32_t, std::string>& commonContents();
};
struct SkillEffectConfigManager : Tavrel::GameConfigManager<int32_t, SkillEffectConfig> {
    SkillEffectConfigManager() : GameConfigManager("cfg/skill/cfg_skill_effect") {}
    static SkillEffectConfigManager& Instance() { return SkillEffectConfig::getManager(); }
    static SkillEffectConfigManager& getInstance() { return SkillEffectConfig::getManager(); }

  protected:
    // Joins the content table to these rows, so that table must be loaded by the time this runs.
    void OnConfigAllLoaded() override;
};

struct NpcConfigManager;
struct NpcConfig : Tavrel::ConfigRow<NpcConfig, NpcConfigManager, int32_t> {
    int32_t npc_id = 0;
    std::string avatar_path;
    std::string spine_name;
    int32_t role = 0;
    int32_t job = 0;
    int32_t level = 0;
    // Skill ids are kept as plain numbers; this row does not resolve them to SkillConfig rows.
    std::vector<int32_t> skill_id_list;
    int32_t skill_id_normal_attack = 0;
    // The NPC's attributes as the server fights with them; the client shows none of them.
    int32_t hp = 0, minatk = 0, maxatk = 0, pdef = 0, mdef = 0, def = 0, defend_ignore_level = 0, hit = 0, dhit = 0,
            cir = 0, dcir = 0, damage_add = 0, damage_minus = 0, crit_damage_add = 0, drain_hp = 0, defend_ignore = 0,
            physc_def_ignore = 0, magic_def_ignore = 0, debuff_resist = 0, hp_recover = 0, bounce_rate = 0, speed = 0;
    const std::string& name() { return _name.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name;
};
struct NpcConfigManager : Tavrel::GameConfigManager<int32_t, NpcConfig> {
    NpcConfigManager() : GameConfigManager("cfg/cfg_npc") {}
    static NpcConfigManager& Instance() { return NpcConfig::getManager(); }
    static NpcConfigManager& getInstance() { return NpcConfig::getManager(); }
};

// These stop each including file from instantiating the singletons itself; the matching
// definitions stand in SkillTables.cpp. A line added here without its partner there can leave
// symbols unresolved at link time.
extern template class Tavrel::ConfigSingleton<SkillBuffConfigManager>;
extern template class Tavrel::ConfigSingleton<SkillContinerConfigManager>;
extern template class Tavrel::ConfigSingleton<SkillEffectContentConfigManager>;
extern template class Tavrel::ConfigSingleton<SkillEffectConfigManager>;
extern template class Tavrel::ConfigSingleton<NpcConfigManager>;
