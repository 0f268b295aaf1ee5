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

class FragmentSummonSkillUITpl : public UICodeGenerate::FragmentSummonSkillUITplGen {
  public:
    std::unique_ptr<engine::Component> cloneComponent() const override {
        return std::make_unique<FragmentSummonSkillUITpl>();
    }
    void SetInfo(SkillConfig& skill);
};
