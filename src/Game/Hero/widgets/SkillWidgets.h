#pragma once
// The widgets and dialogs that show single skills:
//   IconSkill                  a skill picture in one of three frames, optionally clickable
//   ToggleSkillAssistantUITpl  one skill slot of the skill panels: icon, name, opening caption, lock, red dot;
//                              reports its skill id when switched on (an empty slot ignores taps)
//   ItemSkillInfoUITpl         a description row; for the main hero also the unlock line and the next level
//   PanelSkillInfoUITpl        the panel of the skill dialog holding one description row
//   FragmentSummonSkillUITpl   a row of a hero's skill list: icon, name and description
//   SkillUIDialog              the hero screen's skill dialog; closes itself when the shown hero changes
//   SkillViewUIDialog          the same for another player's hero, without following the shown hero
//   ItemSkillContinerMainUITpl one of the four skill containers of the main hero's skill set: locked, empty or
//                              holding a skill, with move-up and delete buttons while selected
// The dialogs are opened with the skill id (int) as parameter.

#include <cstdint>
#include <memory>
#include <string>

#include "FragmentSummonSkillUITplGen.h"
#include "IconSkillUITplGen.h"
#include "ItemSkillContinerMainUITplGen.h"
#include "ItemSkillInfoUITplGen.h"
#include "PanelSkillInfoUITplGen.h"
#include "SkillUIDialogGen.h"
#include "ToggleSkillAssistantUITplGen.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "framework/assets/EffectController.h"

struct SkillConfig;

enum class SkillShowFrame : int32_t { DEFAULT = 0, UR_FRAME = 1, UR_PLUS_FRAME = 2 };

class IconSkill : public engine::FreshCloneable<IconSkill, UICodeGenerate::IconSkillUITplGen> {
  public:
    static constexpr const char* kIconFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Skill/";

    engine::Callback<void()> func_click;

    void OnAwake() override;
    void setInfo(const std::string& icon, int32_t frame_id);
    void setButtonActive(bool active);

  protected:
    void _OnClickButton_action() override;

  private:
    void apply();
    // What setInfo was given; a widget filled before it woke applies it when it wakes.
    std::string _icon_name;
    int32_t _frame_id = -1;
    bool _button_active = true;
};

class ToggleSkillAssistantUITpl
    : public engine::FreshCloneable<ToggleSkillAssistantUITpl, UICodeGenerate::ToggleSkillAssistantUITplGen> {
  public:
    static constexpr int kPassiveCaptionSize = 19;
    static constexpr int kPassiveNameSize = 21;

    engine::Callback<void(int32_t)> func_click;

    void OnAwake() override;
    void OnHide() override;
    // quality_level_name: the quality level at which the main hero opens the skill.
    void setInfoMain(SkillConfig& row, bool locked, bool red_dot, const std::string& quality_level_name);
    // open_awake: the awake count at which the slot opens.
    void setInfoAssistant(SkillConfig& row, bool locked, bool red_dot, int32_t open_awake);
    void clear();
    int32_t skillId() const { return _skill_id; }
    std::string caption() const;
    bool locked() const;

  protected:
    void _OnClickToggle_skill(bool on) override;

  private:
    void _setInfo(SkillConfig& row, bool locked, bool red_dot, const std::string& caption);

    engine::Ref<IconSkill> _icon;
    int32_t _skill_id = 0;
    // What the slot was last given; a slot filled before it woke applies it when it wakes.
    SkillConfig* _row = nullptr;
    bool _locked = false, _red_dot = false;
    std::string _caption;
};

class ItemSkillInfoUITpl : public engine::FreshCloneable<ItemSkillInfoUITpl, UICodeGenerate::ItemSkillInfoUITplGen> {
  public:
    static constexpr float kRefreshDelay = 0.1f;

    int32_t skillid = 0;

    void OnAwake() override;
    // isawake: shown on the awake result, without the next-level preview.
    void setSkillId(int32_t skill_id, bool isawake, bool isnew);
    void Shownext();
    void refresh();
    // The star number a main-hero awake row is named by.
    static int32_t starNumber(int32_t hero_star);
    IconSkill* iconWidget() const { return icon.get(); }

  private:
    engine::Ref<IconSkill> icon;
};

class PanelSkillInfoUITpl : public engine::FreshCloneable<PanelSkillInfoUITpl, UICodeGenerate::PanelSkillInfoUITplGen> {
  public:
    int32_t skill_id = 0;
    void OnAwake() override;
    void OnShow() override;
    void setSkillId(int32_t id);
    ItemSkillInfoUITpl* row() const { return _skill_info_now.get(); }

  private:
    void refill();
    engine::Ref<ItemSkillInfoUITpl> _skill_info_now;
};

class FragmentSummonSkillUITpl
    : public engine::FreshCloneable<FragmentSummonSkillUITpl, UICodeGenerate::FragmentSummonSkillUITplGen> {
  public:
    void SetInfo(SkillConfig& skill);
};

class SkillUIDialog : public engine::FreshCloneable<SkillUIDialog, UICodeGenerate::SkillUIDialogGen> {
  public:
    static void Open(int32_t skill_id);

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHide() override;
    void onSkillClick(int32_t skill_id);
    void ShowInfoPanel();
    PanelSkillInfoUITpl* panel() const { return _panel_skill_info.get(); }

  protected:
    void _OnClickButton_close() override;
    virtual bool followsShownHero() const { return true; }

  private:
    void _updateHeroShow(const engine::Any& = {});
    engine::Ref<PanelSkillInfoUITpl> _panel_skill_info;
};

class SkillViewUIDialog : public engine::FreshCloneable<SkillViewUIDialog, SkillUIDialog> {
  public:
    static constexpr const char* kToggleEffect = "Rliujieanniu_Effect";
    static constexpr float kToggleEffectLife = 10;
    // Opened without the dimming mask.
    static void Open(int32_t skill_id);

    void OnHide() override;
    // Marks the chosen slot toggle; one mark at a time, gone when the dialog hides.
    void PlayToggleEffect(engine::Node* toggle);
    bool hasToggleEffect() const { return static_cast<bool>(_button_effect); }

  protected:
    bool followsShownHero() const override { return false; }

  private:
    void destroyEffect();
    engine::Ref<Tavrel::EffectController> _button_effect;
};

enum class SkillContinerState : int32_t { LOCK = 1, EMPTY = 2, HAVE_SKILL = 3 };

class ItemSkillContinerMainUITpl
    : public engine::FreshCloneable<ItemSkillContinerMainUITpl, UICodeGenerate::ItemSkillContinerMainUITplGen> {
  public:
    int32_t skill_id = 0;
    int32_t open_level = 0;
    engine::Callback<void(int32_t)> click_func;

    void OnAwake() override;
    void OnShow() override;
    // The separator above the container shows from the second position on.
    void setPosition(int32_t position);
    void setState(SkillContinerState state);
    void setSkillId(int32_t id);
    void setOpenLevel(int32_t level);
    bool isOn() const;
    // Sets the selection without its change event.
    void isOn(bool on);
    bool isLock() const;
    bool isEmpty() const;
    ItemSkillInfoUITpl* info() const { return _skill_info_now.get(); }

  protected:
    void _OnClickToggle_continer(bool on) override;
    void _OnClickButton_move_up() override;

  private:
    void updateDelete();
    engine::Ref<ItemSkillInfoUITpl> _skill_info_now;
};
