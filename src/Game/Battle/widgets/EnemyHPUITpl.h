#pragma once
// The small panel under a monster's figure: level and name, job icon, HP bar and buff icons.

#include "EnemyHPUITplGen.h"
#include "Game/Battle/EntityInfo.h"

class EnemyHPUITpl : public UICodeGenerate::EnemyHPUITplGen {
  public:
    static constexpr const char* kJobIcon = "Assets/Textures/UIResources/Common/~pictures/Icon/Job/img_job";
    engine::Node* getBuffListTransform() const { return c_buff_list ? c_buff_list->node() : nullptr; }
    engine::Node* getBuffTemplate() const { return c_battlebuffuitpl ? c_battlebuffuitpl->node() : nullptr; }
    engine::Slider* getHpSlider() const { return c_expslideruitpl.get(); }
    void setInfo(IEntityInfo& info);
};
