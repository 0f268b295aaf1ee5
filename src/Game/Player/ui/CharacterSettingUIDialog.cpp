/*
 * Drives the sound, marquee and tip controls of the settings pop-up. Loading on show and the
 * player's taps and drags go through the same setters for mutes and volumes, so audio, field and
 * stored record are changed together in one place. While loading, controls are set without
 * notifying, because the setters have already run. The mute flags and the volumes are kept apart,
 * so muting never loses the chosen volume.
 */
#include "Game/Player/ui/CharacterSettingUIDialog.h"

#include <charconv>

#include "framework/assets/AudioManager.h"
#include "framework/core/LocalData.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<CharacterSettingUIDialog> kSetting{CharacterSettingUIDialog::PREFAB_PATH};

Tavrel::LocalData& store() { return Tavrel::LocalData::getInstance(); }

// A volume record that is not a number leaves the volume as it was.
void readVolume(const char* key, int32_t& volume) {
    std::string text = store().getString(key);
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Only a text that is a whole number from first to last character counts: "80" gives 80, while
    // "80%", " 80", an empty record or a number too big for 32 bits leaves the volume untouched.
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) volume = value;
}
}  // namespace

int32_t CharacterSettingUIDialog::clampVolume(int32_t value) {
    if (value < 1) return 0;
    return value >= kVolumeMax ? kVolumeMax : value;
}

// The base class runs first, then every control is refilled, so a dialog shown again displays the
// records as they stand now.
void CharacterSettingUIDialog::OnShowDialog(const engine::Any& param) {
    CharacterSettingUIDialogGen::OnShowDialog(param);
    _setDefault();
}

// Pushes the stored values to the audio as well as to the controls. The mute setters post their
// mute or unmute sound event on each show, also when nothing has changed.
void CharacterSettingUIDialog::_setDefault() {
    _setBgmOff(store().getInt(kBgmOff) != 0);
    // Set without notify, since a normal change would come back through the toggle handler and run
    // the mute setter a second time.
    c_togglecheck_sound_bg_off->setIsOnWithoutNotify(bgm_off);
    _setSfxOff(store().getInt(kSfxOff) != 0);
    c_togglecheck_sound_effect_off->setIsOnWithoutNotify(sfx_off);
    c_togglecheck_armor_inherit->setIsOnWithoutNotify(store().getIntIfEmptyCreate(kArmorInherit, 1) != 0);
    c_togglecheck_game_tips->setIsOnWithoutNotify(store().getIntIfEmptyCreate(kGameTips, 1) != 0);
    // Without a usable record the field keeps its value, 100 on a new dialog, and the setter below
    // then writes that number to the store.
    readVolume(kSfxSound, sfx_sound);
    _setSfxSound(sfx_sound);
    // The slider is filled after the setter, so it shows the clamped volume: a record of "250"
    // ends as 100 in the audio, the field, the store and here.
    c_slider_sound_effect->setValueWithoutNotify(static_cast<float>(sfx_sound));
    readVolume(kBgmSound, bgm_sound);
    _setBgmSound(bgm_sound);
    c_slider_sound_bg->setValueWithoutNotify(static_cast<float>(bgm_sound));
    c_button_help->node()->setActive(false);
    _pao_ma_deng = store().getInt(kPaoMaDeng);
    // The record is inverted against the tick: 0 ticks the box and any other number clears it.
    c_togglecheck_pao_ma_deng->setIsOnWithoutNotify(_pao_ma_deng == 0);
}

// Muting also locks the slider, but bgm_sound stays as it is, so the earlier volume is still there
// when the music is unmuted.
void CharacterSettingUIDialog::_setBgmOff(bool off) {
    postSound(off ? "bgm_mute" : "bgm_unmute");
    Tavrel::AudioManager::Instance()->MusicMuted(off);
    c_slider_sound_bg->setInteractable(!off);
    bgm_off = off;
    store().setInt(kBgmOff, off ? 1 : 0);
}

void CharacterSettingUIDialog::_setSfxOff(bool off) {
    postSound(off ? "sfx_mute" : "sfx_unmute");
    Tavrel::AudioManager::Instance()->SoundMuted(off);
    c_slider_sound_effect->setInteractable(!off);
    sfx_off = off;
    store().setInt(kSfxOff, off ? 1 : 0);
}

void CharacterSettingUIDialog::_setBgmSound(int32_t value) {
    int32_t clamped = clampVolume(value);
    // The audio manager is given a fraction, so a volume of 70 is passed as 0.7; the field and the
    // store keep the whole number.
    Tavrel::AudioManager::Instance()->MusicVolume(static_cast<float>(clamped) / 100.0f);
    bgm_sound = clamped;
    store().setInt(kBgmSound, clamped);
}

void CharacterSettingUIDialog::_setSfxSound(int32_t value) {
    int32_t clamped = clampVolume(value);
    Tavrel::AudioManager::Instance()->SoundVolume(static_cast<float>(clamped) / 100.0f);
    sfx_sound = clamped;
    store().setInt(kSfxSound, clamped);
}

void CharacterSettingUIDialog::_OnClickButton_close() {
    postSound("btn_close");
    onBtnCloseClick();
}

void CharacterSettingUIDialog::_OnClickToggleCheck_sound_bg_off(bool on) {
    CharacterSettingUIDialogGen::_OnClickToggleCheck_sound_bg_off(on);
    _setBgmOff(on);
}

void CharacterSettingUIDialog::_OnClickToggleCheck_sound_effect_off(bool on) {
    CharacterSettingUIDialogGen::_OnClickToggleCheck_sound_effect_off(on);
    _setSfxOff(on);
}

// The slider's fraction is cut off, not rounded: 49.9 is stored as 49. The slider itself is not
// moved back to the whole number.
void CharacterSettingUIDialog::_OnChangeSlider_sound_bgValue(float value) { _setBgmSound(static_cast<int32_t>(value)); }

void CharacterSettingUIDialog::_OnChangeSlider_sound_effectValue(float value) {
    _setSfxSound(static_cast<int32_t>(value));
}

// Steps from the field and not from the slider position. With 95 a plus asks for 105 and the clamp
// gives 100; with 5 a minus asks for -5 and gives 0. The slider then takes the clamped result
// without notifying, so the setter is not run twice.
void CharacterSettingUIDialog::stepBgm(int32_t delta) {
    _setBgmSound(bgm_sound + delta);
    c_slider_sound_bg->setValueWithoutNotify(static_cast<float>(bgm_sound));
    postSound("btn_click");
}

void CharacterSettingUIDialog::stepSfx(int32_t delta) {
    _setSfxSound(sfx_sound + delta);
    c_slider_sound_effect->setValueWithoutNotify(static_cast<float>(sfx_sound));
    postSound("btn_click");
}

void CharacterSettingUIDialog::_OnClickButton_sound_bg_minus() { stepBgm(-kVolumeStep); }
void CharacterSettingUIDialog::_OnClickButton_sound_bg_plus() { stepBgm(kVolumeStep); }
void CharacterSettingUIDialog::_OnClickButton_sound_effect_minus() { stepSfx(-kVolumeStep); }
void CharacterSettingUIDialog::_OnClickButton_sound_effect_plus() { stepSfx(kVolumeStep); }

void CharacterSettingUIDialog::_OnClickToggleCheck_pao_ma_deng(bool on) {
    CharacterSettingUIDialogGen::_OnClickToggleCheck_pao_ma_deng(on);
    _pao_ma_deng = on ? 0 : -1;
    store().setInt(kPaoMaDeng, _pao_ma_deng);
}

void CharacterSettingUIDialog::_OnClickToggleCheck_armor_inherit(bool on) {
    CharacterSettingUIDialogGen::_OnClickToggleCheck_armor_inherit(on);
    store().setInt(kArmorInherit, on ? 1 : 0);
}

void CharacterSettingUIDialog::_OnClickToggleCheck_game_tips(bool on) {
    CharacterSettingUIDialogGen::_OnClickToggleCheck_game_tips(on);
    store().setInt(kGameTips, on ? 1 : 0);
}
