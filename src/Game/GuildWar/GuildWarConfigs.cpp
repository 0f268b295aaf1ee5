/*
 * Fills the guild war's table rows from their columns and the hall of fame's records from JSON
 * texts. Both Read functions clear the record, parse through object() and copy key by key with
 * take(), so one bad value costs only its own field.
 */
#include "Game/GuildWar/GuildWarConfigs.h"

#include <nlohmann/json.hpp>

namespace {
template <class T>
void take(const nlohmann::json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    try {
        // For example, a level sent as the text "12" throws here, and level stays 0.
        field = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        // A value of another kind keeps the default.
    }
}

// The false argument turns parse exceptions off: malformed text gives a discarded value, which is
// not an object and so fails like an array or a number.
bool object(const std::string& text, nlohmann::json& out) {
    out = nlohmann::json::parse(text, nullptr, false);
    return out.is_object();
}
}  // namespace

void GuildWarCommonConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, guess_reward, mvp_reward, damage_top1_reward, damage_top2_reward, damage_top3_reward,
             win_count_top1_reward, win_count_top2_reward, win_count_top3_reward, final_mvp_reward);
}

void GuildWarRewardConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, id, president_reward_str, vice_president_reward_str, member_reward_str, guild_logo_id);
}

bool DataGuildWarGuildMvpModel::Read(const std::string& json, DataGuildWarGuildMvpModel& out) {
    // Cleared before parsing, so a reused record keeps nothing of an earlier text even when this
    // returns false.
    out = {};
    nlohmann::json j;
    if (!object(json, j)) return false;
    take(j, "gid", out.gid);
    take(j, "name", out.name);
    take(j, "logo", out.logo);
    take(j, "server_name", out.server_name);
    return true;
}

bool DataGuildWarUserMvpModel::Read(const std::string& json, DataGuildWarUserMvpModel& out) {
    out = {};
    nlohmann::json j;
    if (!object(json, j)) return false;
    take(j, "uid", out.uid);
    take(j, "name", out.name);
    take(j, "face", out.face);
    take(j, "level", out.level);
    take(j, "face_frame_id", out.face_frame_id);
    take(j, "fight_value", out.fight_value);
    take(j, "count", out.count);
    take(j, "server_name", out.server_name);
    take(j, "guild_name", out.guild_name);
    return true;
}

template class Tavrel::ConfigSingleton<GuildWarCommonConfig>;
template class Tavrel::ConfigSingleton<GuildWarRewardConfigManager>;
