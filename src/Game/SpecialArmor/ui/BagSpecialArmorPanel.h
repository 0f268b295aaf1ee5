#pragma once
// The bag's special-armour tab: every unworn special armour; one opens its detail.

#include <memory>
#include <string>

#include "PanelBagArmorSpecialUITplGen.h"
#include "engine/core/Any.h"

class IconArmorSpecialPool;

class PanelBagArmorSpecialUITpl : public UICodeGenerate::PanelBagArmorSpecialUITplGen {
  public:
    PanelBagArmorSpecialUITpl();
    ~PanelBagArmorSpecialUITpl() override;
    void OnShow() override;
    void OnHide() override;

  private:
    void refresh(const engine::Any& = {});
    void onArmorClick(const std::string& armor_id);

    std::unique_ptr<IconArmorSpecialPool> _pool;
};
