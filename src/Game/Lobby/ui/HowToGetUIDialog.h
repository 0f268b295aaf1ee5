#pragma once
// Where to get an item the player lacks: the item with the count held, every source from the how-to-get table
// with a jump to it, and a gift that sells the item when a source names one. Opened through
// Utils::ShowHowToGetDialog with the item (its count is the count held) as parameter; anything else closes it.
// The count follows goods changes while the dialog is open.

#include <array>
#include <memory>
#include <string>

#include "Game/Item/Thing.h"
#include "HowToGetUIDialogGen.h"
#include "ItemHowToGetUITplGen.h"
#include "framework/core/SceneObjectPool.h"

class UIThing;
class UIThingClickTips;
struct HowToGetConfig;
struct GiftPurchaseConfig;

// One source: its description and a jump button that works only when the source has a link.
class ItemHowToGetUITpl : public engine::FreshCloneable<ItemHowToGetUITpl, UICodeGenerate::ItemHowToGetUITplGen> {
  public:
    void OnAwake() override;
    void setInfo(HowToGetConfig& config);
    const std::string& link() const { return _link; }
    void _OnClickButton_link() override;

  private:
    void show();

    std::string _link, _content, _link_text;
};

class HowToGetUIDialog : public UICodeGenerate::HowToGetUIDialogGen {
  public:
    static constexpr int kSlotCount = 4;
    static constexpr float kListWidth = 568;
    static constexpr float kListHeightWithGift = 285;
    static constexpr float kListHeight = 430;

    // The item with the count held; the dialog dims what is behind it and closes on a tap outside.
    static void Open(const ThingPtr& thing);

    HowToGetUIDialog();
    ~HowToGetUIDialog() override;
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;

    void setInfo(const ThingPtr& thing);
    const GiftPurchaseConfig* gift() const { return _config; }
    std::vector<ItemHowToGetUITpl*> rows() const;
    void _OnClickButton_buy() override;

  private:
    void _RefreshCount(const engine::Any& = {});
    void showGift(const GiftPurchaseConfig& config);
    void setListHeight(float height);
    void reportClose();
    void purchased();

    engine::Ref<UIThing> _ui_thing;
    std::array<engine::Ref<UIThingClickTips>, kSlotCount> _purchase_things;
    const GiftPurchaseConfig* _config = nullptr;
    ThingPtr _show_thing;
    std::unique_ptr<Tavrel::SceneObjectPoolAutoSetTemplate<ItemHowToGetUITpl>> _pool;
};
