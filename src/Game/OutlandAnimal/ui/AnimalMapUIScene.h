#pragma once
// Every animal of the animal table as a card in one list that wraps around: an owned animal shows its level,
// one not yet owned is greyed and shows its favour items against what it needs. A card opens the animal's page,
// or its unlock scene, after marking the animal as shown.

#include <cstdint>
#include <vector>

#include "AnimalMapUISceneGen.h"
#include "Game/OutlandAnimal/AnimalConfigs.h"
#include "ItemAnimalEntranceUITplGen.h"

namespace engine {
class RecyclingList;
class ViewsHolder;
}  // namespace engine

class ItemAnimalEntranceUITpl
    : public engine::FreshCloneable<ItemAnimalEntranceUITpl, UICodeGenerate::ItemAnimalEntranceUITplGen> {
  public:
    static constexpr const char* PREFAB_PATH = "OutLand/AnimalMapUIScene";
    void ShowInfo(int32_t animal_cid);
    // Draws the card again for the animal it shows.
    void ShowInfo() { ShowInfo(_animal_cid); }
    int32_t animal_cid() const { return _animal_cid; }

  protected:
    void _OnClickButton_Click() override;

  private:
    int32_t _animal_cid = 0;
};

// Hands the list its rows and draws a card on every cell the list fills.
class AnimalMapOSAController {
  public:
    explicit AnimalMapOSAController(engine::RecyclingList* list);
    void AddDatas(const std::vector<OutlandAnimalConfig*>& rows);
    void Refresh();
    void OnDestroy();
    std::vector<ItemAnimalEntranceUITpl*> cards() const;

  private:
    void _OnUpdateCellView(engine::ViewsHolder& cell);

    engine::Ref<engine::RecyclingList> _controller;
    std::vector<OutlandAnimalConfig*> _data;
};

class AnimalMapUIScene : public UICodeGenerate::AnimalMapUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "Outland/AnimalMapUIScene";
    static void Open();

    void OnAwakeFinished() override;
    void OnShow() override;
    void OnDestroyed() override;
    AnimalMapOSAController* controller() const { return _controller.get(); }

  protected:
    void _OnClickButton_close() override;
    void _OnClickButton_faq() override;

  private:
    void _Build();
    std::unique_ptr<AnimalMapOSAController> _controller;
};
