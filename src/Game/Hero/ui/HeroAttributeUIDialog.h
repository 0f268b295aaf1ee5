#pragma once
// One hero's full attribute sheet: level, name, quality, job, potential, fight value, the four base attributes
// (the main one in its own row), and the fight and special attributes. For one of the player's own heroes the
// dialog first asks for fresh attributes and fills the lists when the answer arrives; any other hero's record
// is shown as given. The parameter is its address, a HeroAttributeScreen.
//
//   HeroAttributeUIDialog::Open({hero, /*is_self=*/true});

#include <array>
#include <memory>

#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/widgets/AttributeWidgets.h"
#include "HeroAttributeUIDialogGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

class HeroAttributeUIDialog
    : public engine::FreshCloneable<HeroAttributeUIDialog, UICodeGenerate::HeroAttributeUIDialogGen> {
  public:
    static constexpr int kFaqId = 71682;
    static void Open(const HeroAttributeScreen& attribute);

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHide() override;
    void OnDestroyed() override;
    int fightRows() const;
    int specialRows() const;

  protected:
    virtual void _AttackObserver();
    virtual void _DetackObserver();
    void _updateAttribute(const engine::Any& = {});
    void _OnClickButton_close() override;
    void _OnClickButton_help() override;

  private:
    void despawnRows();

    HeroRef _hero_info;
    bool _is_self = false;
    engine::Ref<ItemAttributeBaseUITpl> _item_attr_main;
    std::array<engine::Ref<ItemAttributeBaseUITpl>, 3> _lst_attr_base{};
    Tavrel::SceneObjectPool<ItemAttributeFightUITpl> _pool_fight;
    Tavrel::SceneObjectPool<ItemAttributeUITpl> _pool_special;
};

// The same sheet that never asks the server.
class HeroAttributeViewUIDialog : public engine::FreshCloneable<HeroAttributeViewUIDialog, HeroAttributeUIDialog> {
  protected:
    void _AttackObserver() override { _updateAttribute(); }
    void _DetackObserver() override {}
};
