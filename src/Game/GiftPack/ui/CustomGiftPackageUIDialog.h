#pragma once
// The custom-gift offers, one page each: the fixed items, the slots still to choose, the price and the time
// left. Opened at a gift id (0 or an ended offer: the first page); closes itself when no offer is open.
//
//   CustomGiftPackageUIDialog::Open("0");

#include <string>
#include <vector>

#include <map>
#include <optional>
#include "CustomGiftContentSelectUIDialogGen.h"
#include "CustomGiftPackageUIDialogGen.h"

#include "Game/Item/Thing.h"
#include "framework/core/SceneObjectPool.h"

class CustomGiftInfo;
struct CustomGiftSelectInfo;
namespace Game {
class UIThingSelectable;
}
namespace Tavrel {
class ISpineHero;
}
namespace engine {
class Toggle;
}

class CustomGiftPackageUIDialog
    : public engine::FreshCloneable<CustomGiftPackageUIDialog, UICodeGenerate::CustomGiftPackageUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "EventCustomGift/CustomGiftPackageUIDialog";
    // The parameter is the gift id to show first, in decimal.
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;
    int shownGift() const;

  protected:
    void _OnClickButton_buy() override;
    void _OnClickButton_next() override;
    void _OnClickButton_prev() override;

  private:
    void _reloadInfo(int32_t gift_id);
    void _updateInfos(const engine::Any& = {});
    void _showChoiceSlots(const CustomGiftInfo& info);
    void _showFixedRewards(const CustomGiftInfo& info);
    void _onSecond();
    std::vector<engine::Toggle*> _lst_point;
    std::vector<const CustomGiftInfo*> lst_infos;
    int _index_show = 0;
    int32_t _time_left = 0;
    Tavrel::SceneObjectPool<engine::Toggle> _pool_point;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    std::vector<Game::UIThingSelectable*> _lst_gift_select;
};

// Picks the content of one slot of an offer among the choices of the slot's type; OK sends the choices.
class CustomGiftContentSelectUIDialog
    : public engine::FreshCloneable<CustomGiftContentSelectUIDialog,
                                    UICodeGenerate::CustomGiftContentSelectUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "EventCustomGift/CustomGiftContentSelectUIDialog";
    // Not shown when no choice of the slot's type is known.
    static void Show(const CustomGiftSelectInfo& slot, int32_t gift_id);

    void OnAwake() override;

  protected:
    void _OnClickButton_ok() override;

  private:
    bool _UpdateInfo(const CustomGiftSelectInfo& slot, int32_t gift_id);
    void _ShowThingSelect(const ThingPtr& thing, std::optional<int32_t> cfg_id);
    void _ShowNoChoice();
    void _toggle(Game::UIThingSelectable* cell);
    engine::Ref<Game::UIThingSelectable> _thing_select;
    Tavrel::SceneObjectPool<Game::UIThingSelectable> _pool;
    std::map<Game::UIThingSelectable*, int32_t> _dic_select_config;
    int32_t _gift_id = 0;
    int32_t _slot_type = 0;
    std::optional<int32_t> _slot_choice;
};
