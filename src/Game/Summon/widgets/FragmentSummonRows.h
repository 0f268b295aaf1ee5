#pragma once
// The two row widgets of the fragment summon screen: one skill (icon, name, description) and one attribute
// (name and value).

#include <string>

#include "FragmentSummonAttributeUITplGen.h"
#include "FragmentSummonSkillUITplGen.h"
#include "Game/Battle/SkillConfig.h"

class FragmentSummonAttributeUITpl : public UICodeGenerate::FragmentSummonAttributeUITplGen {
  public:
    void SetInfo(const std::string& name, int value);
};

class FragmentSummonSkillUITpl
    : public engine::FreshCloneable<FragmentSummonSkillUITpl, UICodeGenerate::FragmentSummonSkillUITplGen> {
  public:
    void SetInfo(SkillConfig& skill);
};
