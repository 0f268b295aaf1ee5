#pragma once
// A hero's awake state: stars, awake and god-awake counts with their maxima, feeling progress and the skill that
// the next awake step opens. Filled only by unpack from the server's hero message. A record filled for one of
// the player's stored heroes but made apart from the store (a copy shown elsewhere) stays apart: the stored
// hero keeps its own.

#include <cstdint>
#include <string>
#include <vector>

namespace ProtoMessage {
class MsgHeroInfo;
}  // namespace ProtoMessage

class HeroAwakeInfo {
  public:
    void unpack(const ProtoMessage::MsgHeroInfo& msg);

    const std::string& hid() const { return _hid; }
    int32_t feeling() const { return _feeling; }
    int32_t star() const { return _star; }
    int32_t awake() const { return _awake; }
    int32_t feeling_before() const { return _feeling_before; }
    int32_t feeling_max() const { return _feeling_max; }
    int32_t awake_max() const { return _awake_max; }
    int32_t skill_id_next() const { return _skill_id_next; }
    // The star count in tens: names show " +" and this number from 1 on.
    int32_t raise_level() const { return _raise_level; }
    int32_t god_awake() const { return _god_awake; }
    int32_t god_awake_max() const { return _god_awake_max; }

  private:
    void unpackFeeling();
    void unpackNextSkill(int32_t quality_level, const std::vector<int32_t>& skill_ids);

    std::string _hid;
    int32_t _feeling = 0, _star = 0, _awake = 0, _feeling_before = 0, _feeling_max = 0, _awake_max = 0;
    int32_t _skill_id_next = 0, _raise_level = 0, _god_awake = 0, _god_awake_max = 0;
};
