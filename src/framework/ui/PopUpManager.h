#pragma once
// Dialogs shown stacked above the page, each under a sorting root of its own with a dimming mask behind it, so a
// later dialog always draws above an earlier one and only the top one takes touches. PopUpManager holds the
// container of feature dialogs (POP_UP layer, depths 11 upward); SystemPopUpManager the one of start-up and
// server-state dialogs (SYSTEM_POPUP layer, depths 61 upward). RemovePopUp is the one way to close a dialog: it
// hides it, tells the close listeners the dialog's bare class name and parks it in the screen cache.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/LayerType.h"
#include "framework/ui/UIDialog.h"
#include "framework/ui/UIManager.h"

namespace Tavrel {

class DepthSortUIRoot;

// The dimming mask's click target: a tap on the mask (or click() from code) runs onClick.
class UIMaskClick : public engine::Cloneable<UIMaskClick>, public engine::IPointerClickHandler {
  public:
    engine::Callback<void()> onClick;
    void click() { onClick(); }
    void onPointerClick(engine::PointerEventData&) override { click(); }
};

struct PopUpOptions {
    engine::Any param;
    bool show_mask = true;
    bool click_mask_close = true;
    float mask_alpha = 0.5f;
};

class PopupContainer : public engine::Object {
  public:
    static constexpr int kDefaultDepth = 10;
    static constexpr int kServerHaltDepth = 999;
    static constexpr float kRootStepX = 10;

    struct Data {
        engine::Ref<engine::Node> depth_ui_root;
        engine::Ref<engine::Node> mask_gameobject;
        engine::Ref<UIDialog> tpl;
        engine::Any param;
        float mask_alpha = 0.5f;
        bool show_mask = true;
        bool click_mask_close = true;
        int depth() const;
    };

    PopupContainer(int basePositionY, LayerType layer) : _base_position_y(basePositionY), layer_(layer) {}

    void AddPopUp(UIDialog* dialog, PopUpOptions options);
    void RemovePopUp(UIDialog* dialog, bool destroy);
    bool RemovePopUp();
    void RemoveAllPopUp();
    // reversedIndex 0 is the top; null when there are not that many.
    const Data* GetTopLayerData(int reversedIndex = 0) const;
    const Data* GetPrevDialog() const { return GetTopLayerData(0); }
    int Find(const UIDialog* dialog) const;
    bool IsShow(const UIDialog* dialog) const { return Find(dialog) >= 0; }
    int getPopUpTplCount() const { return static_cast<int>(_pop_up_tpls.size()); }
    void SetCameraStartDepth(int depth) { _cur_depth = depth; }
    // The dialogs asked for so far, which places the next one's sorting root; a replay of screens from one start
    // counts on from that start's.
    int addedCount() const { return _idx; }
    void countAddedFrom(int count) { _idx = count; }

    void addHideListener(engine::Callback<void(const std::string&)> listener);

  private:
    struct Pooled {
        engine::Ref<engine::Node> root;
        engine::Ref<engine::Node> mask;
    };
    Pooled takeEntry();
    void returnEntry(const Data& data);
    void setUpMask(Data& data);
    void renumber();
    engine::Node* poolParent() const;

    std::vector<Pooled> _component_pool;
    std::vector<Data> _pop_up_tpls;
    int _cur_depth = kDefaultDepth;
    int _base_position_y;
    int _idx = 0;
    LayerType layer_;
    std::vector<engine::Callback<void(const std::string&)>> OnHideDialog;
};

class PopUpManager : public engine::Component {
  public:
    PopUpManager();
    ~PopUpManager() override;
    // Null before the layers are built.
    static PopUpManager* Instance();
    // The instance; builds the layers first when nobody has.
    static PopUpManager& instance();

    void AddPopUp(UIDialog* dialog, PopUpOptions options = {});
    template <class T>
    void AddPopUp(PopUpOptions options = {}) {
        AddPopUp(UIManager::instance().LoadUI<T>(), std::move(options));
    }
    // By class name with its namespace ("Tavrel.LanguageUIDialog" or "Tavrel::LanguageUIDialog").
    void AddPopUp(std::string_view qualifiedName, PopUpOptions options = {});
    void RemovePopUp(UIDialog* dialog);
    template <class T>
    void RemovePopUp() {
        RemovePopUp(UIManager::instance().GetUI<T>());
    }
    bool RemovePopUp() { return _impl.RemovePopUp(); }
    void RemoveAllPopUp() { _impl.RemoveAllPopUp(); }
    template <class T>
    bool IsShow() {
        T* ui = UIManager::instance().GetUI<T>();
        return ui && _impl.IsShow(ui);
    }
    bool IsShow(const UIDialog* dialog) const { return _impl.IsShow(dialog); }
    int getPopUpTplCount() const { return _impl.getPopUpTplCount(); }
    const PopupContainer::Data* GetTopLayerData(int reversedIndex = 0) const {
        return _impl.GetTopLayerData(reversedIndex);
    }
    UIDialog* getDialogByName(std::string_view qualifiedName);
    void RegistDialogHideCallBack(engine::Callback<void(const std::string&)> listener) {
        _impl.addHideListener(std::move(listener));
    }
    PopupContainer& container() { return _impl; }

  private:
    PopupContainer _impl{0, LayerType::POP_UP};
};

class SystemPopUpManager {
  public:
    static constexpr int kSystemDepth = 60;
    static constexpr int kBaseY = 2000;
    static SystemPopUpManager& instance();

    void AddPopUp(UIDialog* dialog, PopUpOptions options = {});
    void RemovePopUp(UIDialog* dialog) { _impl.RemovePopUp(dialog, true); }
    bool IsShow(const UIDialog* dialog) const { return _impl.IsShow(dialog); }
    void RemoveAllPopUp() { _impl.RemoveAllPopUp(); }
    PopupContainer& container() { return _impl; }

  private:
    PopupContainer _impl{kBaseY, LayerType::SYSTEM_POPUP};
};

}  // namespace Tavrel
