#pragma once
// An animal's story and its one-time acquisition reward, which can be taken once the animal is owned.

#include <cstdint>

#include "AnimalStoryUIDialogGen.h"
#include "engine/core/Any.h"

class AnimalStoryUIDialog : public UICodeGenerate::AnimalStoryUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "OutLand/AnimalStoryUIDialog";
    static void Open(int32_t animal_cid);

    void OnShowDialog(const engine::Any& param = {}) override;
    void _RefreshInfo();

  protected:
    void _OnClickButton_get_reward() override;

  private:
    int32_t _animal_cid = 0;
};
