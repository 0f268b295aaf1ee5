#pragma once
// An animal not yet owned: its name, age, race and talent, its greyed figure, and, with enough of its favour
// items, the heart and the button that befriends it. Befriending plays the unlock effect, brings the figure to
// life with its voice, fades the dark mask away and types out what the animal says; "continue" returns to the
// animal's info, now owned.

#include <cstdint>

#include "AnimalUnlockUISceneGen.h"
#include "engine/core/Any.h"
#include "engine/core/Task.h"

namespace Tavrel {
class ISpineHero;
}

class AnimalUnlockUIScene : public UICodeGenerate::AnimalUnlockUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "OutLand/AnimalUnlockUIScene";
    static void Open(int32_t animal_cid);

    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    int32_t animal_cid() const { return _animal_cid; }

  protected:
    void _OnClickButton_acquire() override;
    void _OnClickButton_story() override;
    void _OnClickButton_dialog_continue() override;
    void _OnClickButton_close() override;

  private:
    void _UpdateInfo();
    void _AcquireAnimal(const engine::Any& = {});
    void _AfterUnlockEffect();
    void _ShowAcquireDialog();
    void _TypeDialogue();

    int32_t _animal_cid = 0;
    Tavrel::ISpineHero* _spine = nullptr;
    // The befriending's next step while its effect plays.
    engine::TaskHandle _unlock_step;
};
