#pragma once
// The device settings pop-up: music and effect mutes and volumes, the notice marquee and two tip switches.
// Every change is written at once to the device store and applied to the audio; each show reloads the
// controls from the store.

#include <cstdint>
#include <string>

#include "CharacterSettingUIDialogGen.h"

class CharacterSettingUIDialog : public UICodeGenerate::CharacterSettingUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "CharacterSetting/CharacterSettingUIDialog";
    static constexpr const char* kBgmOff = "bgm_off";
    static constexpr const char* kSfxOff = "sfx_off";
    static constexpr const char* kBgmSound = "bgm_sound";
    static constexpr const char* kSfxSound = "sfx_sound";
    static constexpr const char* kPaoMaDeng = "_pao_ma_deng";
    static constexpr const char* kArmorInherit = "armor_inherit_tips";
    static constexpr const char* kGameTips = "game_tips";
    static constexpr int kVolumeStep = 10;
    static constexpr int kVolumeMax = 100;

    bool bgm_off = false;
    bool sfx_off = false;
    int32_t bgm_sound = kVolumeMax;
    int32_t sfx_sound = kVolumeMax;
    int32_t _pao_ma_deng = 0;  // 0 shown, -1 hidden

    void OnShowDialog(const engine::Any& param = {}) override;
    // Below 1 gives 0, 100 and above give 100.
    static int32_t clampVolume(int32_t value);

  protected:
    void _OnClickButton_close() override;
    void _OnClickToggleCheck_sound_bg_off(bool on) override;
    void _OnClickToggleCheck_sound_effect_off(bool on) override;
    void _OnChangeSlider_sound_bgValue(float value) override;
    void _OnChangeSlider_sound_effectValue(float value) override;
    void _OnClickButton_sound_bg_minus() override;
    void _OnClickButton_sound_bg_plus() override;
    void _OnClickButton_sound_effect_minus() override;
    void _OnClickButton_sound_effect_plus() override;
    void _OnClickToggleCheck_pao_ma_deng(bool on) override;
    void _OnClickToggleCheck_armor_inherit(bool on) override;
    void _OnClickToggleCheck_game_tips(bool on) override;

  private:
    void _setDefault();
    void _setBgmOff(bool off);
    void _setSfxOff(bool off);
    void _setBgmSound(int32_t value);
    void _setSfxSound(int32_t value);
    void stepBgm(int32_t delta);
    void stepSfx(int32_t delta);
};
