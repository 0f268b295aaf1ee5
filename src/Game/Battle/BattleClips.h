#pragma once
// Gives its node a clip player holding the named clips of "Assets/GameRes/Clips/<name>.json", for the fighter
// widgets' appear, disappear and shake motions. The player does not start a clip by itself.
//
//   <Component type="BattleClips" clips="anim_avatar_appear|anim_avatar_disappear"/>
//   <Component type="BattleClips" clips="anim_skill_pose" play="anim_skill_pose"/>   // plays each time shown

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/layout/LayoutLoader.h"

class BattleClips : public engine::Cloneable<BattleClips>, public engine::layout::LayoutSettings {
  public:
    static constexpr const char* kFolder = "Assets/GameRes/Clips/";
    std::vector<std::string> clips;
    std::string play;
    bool setLayoutAttribute(std::string_view name, std::string_view value) override;

  protected:
    void awake() override;

  private:
    void load();
};
