#pragma once
// The illusion tab of the armor workshop and its dialogs. The piece being worked on is the store's
// `ArmorProxy::armor_id_illusion`: the select dialog and the attribute dialog's illusion button set it, the tab
// shows it before and after its next level with the stones that takes, and clears it when hidden. The illusion
// reply opens the success dialog and fires ObserverCode::ARMOR_ILLUSION, on which the tab redraws.
//
//   ArmorMakeUIScene::Open(std::to_string(ArmorMakeTab::TAB_ARMOR_ILLUSION));
//   ArmorIllusionPreviewUIDialog::Open(ArmorIllusionConfig::Get(part, level));

#include <string>
#include <vector>

#include "ArmorIllusionAllPreviewUIDialogGen.h"
#include "ArmorIllusionPreviewUIDialogGen.h"
#include "ArmorIllusionSelectUIDialogGen.h"
#include "ArmorIllusionStoneBagUIDialogGen.h"
#include "ArmorIllusionSuccessUIDialogGen.h"
#include "Game/Armor/ArmorConfig.h"
#include "Game/Armor/HeroArmor.h"
#include "Game/Armor/ui/ArmorRows.h"
#include "Game/Hero/HeroInfo.h"
#include "ItemArmorIllusioinSelectUITplGen.h"
#include "ItemArmorIllusionPreviewGroupUITplGen.h"
#include "ItemArmorIllusionSelectHeroUITplGen.h"
#include "PanelIllusionUITplGen.h"
#include "engine/core/Any.h"

namespace engine {
class Toggle;
class ToggleGroup;
}  // namespace engine
class ArmorXiLianAttribute;
class IconArmor;
class ItemArmorIllusionGroupAttributeUITpl;
class UIThing;

namespace ArmorIllusion {
// The set rows a screen shows, at most three.
inline constexpr int kSetRows = 3;
// The FAQ entry of the tab's help button.
inline constexpr int kHelpFaq = 223327;
// The piece the tab works on, or null when none is chosen or the store no longer has it.
HeroArmorPtr chosenPiece();
// Fills the set rows with the groups of that level in table order, not grey, and hides the rows left over.
void showSets(const std::vector<engine::Ref<ItemArmorIllusionGroupAttributeUITpl>>& rows, int illusion_level);
}  // namespace ArmorIllusion

// The illusion tab: the chosen piece now and at its next level, the attribute change, the next level's sets and
// the stones held against the stones needed.
class PanelIllusionUITpl : public engine::FreshCloneable<PanelIllusionUITpl, UICodeGenerate::PanelIllusionUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;

  protected:
    void _OnClickButton_help() override;
    void _OnClickButton_illusion() override;
    void _OnClickButton_preview() override;
    void _OnClickButton_select() override;
    void _OnClickButton_stone_bag() override;

  private:
    void _OnUpdate(const engine::Any& = {});
    void _OnStoneUpdate(const engine::Any& = {});
    void _ClearInfo();
    // The stone row that takes the piece to its next level, or null.
    static engine::Ptr<ArmorIllusionStoneConfig> nextStone(const HeroArmor& piece);

    engine::Ref<IconArmor> _armor_before, _armor_end;
    engine::Ref<UIThing> _ui_thing_stone;
    engine::Ref<ArmorXiLianAttribute> _attr_1, _attr_2;
    std::vector<engine::Ref<ItemArmorIllusionGroupAttributeUITpl>> _lst_attr_group;
};

// One worn piece under a hero of the select dialog; its toggle says whether it is the pick.
class ItemArmorIllusionSelectUITpl
    : public engine::FreshCloneable<ItemArmorIllusionSelectUITpl, UICodeGenerate::ItemArmorIllusioinSelectUITplGen> {
  public:
    std::string armor_id;

    void OnAwake() override;
    void Binding();
    void SetArmor(const HeroArmorPtr& piece);
    bool is_on() const;
    engine::Toggle* toggle() const { return c_toggle_select.get(); }

  protected:
    void _OnClickToggle_select(bool on) override;

  private:
    void onIconClick();

    engine::Ref<IconArmor> _icon;
    bool _hasInit = false;
};

// One lineup hero of the select dialog: face, name and worn pieces by armor part.
class ItemArmorIllusionSelectHeroUITpl
    : public engine::FreshCloneable<ItemArmorIllusionSelectHeroUITpl,
                                    UICodeGenerate::ItemArmorIllusionSelectHeroUITplGen> {
  public:
    void OnAwake() override;
    void Binding();
    void SetHero(const HeroRef& hero, engine::ToggleGroup* group);
    // The id of the first piece whose toggle is on, or empty.
    std::string GetArmorSelect() const;
    const std::vector<engine::Ref<ItemArmorIllusionSelectUITpl>>& items() const { return _lst_item.shown(); }

  private:
    ArmorRows<ItemArmorIllusionSelectUITpl> _lst_item;
    bool _hasInit = false;
};

// Picks the piece to illusion among those the lineup heroes wear.
class ArmorIllusionSelectUIDialog : public UICodeGenerate::ArmorIllusionSelectUIDialogGen {
  public:
    static void Open();

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    const std::vector<engine::Ref<ItemArmorIllusionSelectHeroUITpl>>& heroRows() const { return _lst_item.shown(); }

  protected:
    void _OnClickButton_select() override;

  private:
    ArmorRows<ItemArmorIllusionSelectHeroUITpl> _lst_item;
};

// One illusion level of the all-levels preview: its set name and every part's look at that level.
class ItemArmorIllusionPreviewGroupUITpl
    : public engine::FreshCloneable<ItemArmorIllusionPreviewGroupUITpl,
                                    UICodeGenerate::ItemArmorIllusionPreviewGroupUITplGen> {
  public:
    void OnAwake() override;
    void Binding();
    void ShowArmor(int illusion_level);
    const std::vector<engine::Ref<IconArmor>>& icons() const { return _pool.shown(); }

  private:
    void _ShowName(int illusion_level);

    ArmorRows<IconArmor> _pool;
    bool _hasInit = false;
};

// Every illusion look, level by level in table order.
class ArmorIllusionAllPreviewUIDialog : public UICodeGenerate::ArmorIllusionAllPreviewUIDialogGen {
  public:
    static void Open();

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    const std::vector<engine::Ref<ItemArmorIllusionPreviewGroupUITpl>>& levelRows() const { return _pool.shown(); }

  private:
    ArmorRows<ItemArmorIllusionPreviewGroupUITpl> _pool;
};

// One illusion look: its name, the raise it gives and the sets of its level. Closes at once without a row.
class ArmorIllusionPreviewUIDialog : public UICodeGenerate::ArmorIllusionPreviewUIDialogGen {
  public:
    static void Open(const engine::Ptr<ArmorIllusionConfig>& row);

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;

  private:
    engine::Ref<IconArmor> _icon;
    std::vector<engine::Ref<ItemArmorIllusionGroupAttributeUITpl>> _lst_attr_group;
};

// The illusion stones the player holds, with tips on a tap.
class ArmorIllusionStoneBagUIDialog : public UICodeGenerate::ArmorIllusionStoneBagUIDialogGen {
  public:
    static void Open();

    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    int shownStones() const { return _shown; }

  private:
    void _OnUpdate(const engine::Any& = {});

    int _shown = 0;
};

// Shows the chosen piece after an illusion: the attributes from the level before to the new one, and the new
// level's sets. The mask closes it.
class ArmorIllusionSuccessUIDialog : public UICodeGenerate::ArmorIllusionSuccessUIDialogGen {
  public:
    static void Open();

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;

  private:
    engine::Ref<IconArmor> _icon;
    engine::Ref<ArmorXiLianAttribute> _attr_1, _attr_2;
    std::vector<engine::Ref<ItemArmorIllusionGroupAttributeUITpl>> _lst_attr_group;
};
