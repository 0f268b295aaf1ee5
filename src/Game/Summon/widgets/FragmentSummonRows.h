#pragma once
// The attribute row of the fragment summon screen (name and value); its skill rows are the hero's
// (Game/Hero/widgets/SkillWidgets.h).

#include <string>

#include "FragmentSummonAttributeUITplGen.h"

class FragmentSummonAttributeUITpl : public UICodeGenerate::FragmentSummonAttributeUITplGen {
  public:
    void SetInfo(const std::string& name, int value);
};
