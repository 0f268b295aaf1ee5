#pragma once
// The pop-up that celebrates a new player level with the avatar and the level reached. Several level changes
// within half a second give one dialog; while a fight scene forbids it, the change waits until the scene calls
// CheckShouldShow. Changes during the new-player guide show nothing.

#include "LevelUpUIDialogGen.h"

class LevelUpUIDialog : public UICodeGenerate::LevelUpUIDialogGen {
  public:
    static constexpr float kShowDelay = 0.5f;
    static constexpr float kTipsDelay = 1.0f;
    static constexpr float kTipsFade = 1.0f;

    // Attaches to the player's level changes; once after login.
    static void Initialize();
    static void ShouldNotShow();
    // Shows a waiting level change, if any; returns the dialog then.
    static LevelUpUIDialog* CheckShouldShow();
    static bool waiting() { return _should_show; }

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

  private:
    static void _OnLevelChanged(const engine::Any&);
    static void _delayedShow();
    static LevelUpUIDialog* _Play();
    void _fadeInTips();
    void _close();

    static inline bool _should_not_show = false;
    static inline bool _should_show = false;
};
