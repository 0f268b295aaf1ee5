#include "Game/Summon/widgets/FragmentSummonRows.h"

#include "Game/Common/PictureUtils.h"

namespace {
constexpr const char* kSkillIconFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Skill/";
}

void FragmentSummonAttributeUITpl::SetInfo(const std::string& name, int value) {
    if (c_text_attr_type) c_text_attr_type->setText(name);
    if (c_text_attr_value) c_text_attr_value->setText(std::to_string(value));
}

void FragmentSummonSkillUITpl::SetInfo(SkillConfig& skill) {
    if (c_iconskilluitpl && !skill.icon.empty())
        if (auto sprite = Utils::loadSprite(kSkillIconFolder + skill.icon, ownerKey()))
            c_iconskilluitpl->setSprite(sprite);
    if (c_text_skill_name) c_text_skill_name->setText(skill.name());
    if (c_text_skill_desc) c_text_skill_desc->setText(skill.info());
}
