#pragma once
// The skill effect preview: a caster, three targets in the enemy group and the preview's field extension. Tapping
// the caster plays its skill (TestP) through the game's UI particle manager; the close button leaves.

#include "Game/Battle/preview/SkillEffectPreview.h"
#include "SkillEffectPreviewUISceneGen.h"

class SkillEffectPreviewUIScene : public UICodeGenerate::SkillEffectPreviewUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "Battle/SkillEffectPreviewUIScene";

    TestP* preview() const { return c_testp.get(); }
    PSM_TestExtension* extension() const { return c_psm_extension.get(); }

  protected:
    void _OnClickButton_close() override;
};
