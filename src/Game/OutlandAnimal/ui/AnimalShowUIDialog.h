#pragma once
// The animals the adventure portal can bring, one card each: name, age, race, the talent at its top, the favour
// items held against what befriending needs and, for an animal owned, the day it was befriended.

#include <cstdint>
#include <vector>

#include "AnimalShowUIDialogGen.h"
#include "ItemAnimalShowUITplGen.h"
#include "framework/core/SceneObjectPool.h"

class ItemAnimalShowUITpl : public engine::FreshCloneable<ItemAnimalShowUITpl, UICodeGenerate::ItemAnimalShowUITplGen> {
  public:
    static constexpr const char* PREFAB_PATH = "OutLand/AnimalShowUIDialog";
    // The talent is shown as it stands at this animal level.
    static constexpr int32_t kShownLevel = 81;
    void SetAnimalShow(int32_t animal_cid);
    int32_t animal_cid() const { return _animal_cid; }

  private:
    int32_t _animal_cid = 0;
};

class AnimalShowUIDialog : public UICodeGenerate::AnimalShowUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "OutLand/AnimalShowUIDialog";
    static void Open();

    void OnAwake() override;
    void OnShow() override;
    std::vector<int32_t> animal_ids;
    std::vector<ItemAnimalShowUITpl*> cards() const;

  private:
    int _group() const { return static_cast<int>(id()); }
    Tavrel::SceneObjectPool<ItemAnimalShowUITpl> _pool;
};
