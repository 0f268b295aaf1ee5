#pragma once
// Thin adapters that put feature callbacks on the engine's recycling list, so feature screens never derive
// from the list itself. Each sits on the list's object (it adds the list when missing); register callbacks
// before the item count is set, then set data through list()->resetItems.
//   OSAVerticalAdapter             fixed-height rows: cell-created and cell-update callbacks
//   OSAVerticalDynamicSizeAdapter  rows measured from their content, with height queries and notices
//   OSAGridBaseAdapter             grid cells: cell-created (with the row) and cell-update callbacks
//   OSALoopingSpinnerAdapter       a looping wheel of templates: select and deselect of the middle item, and a
//                                  spin that ends on a target after whole extra turns
// Callback owners remove theirs (RemoveCallbacks) before they go away.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RecyclingList.h"
#include "framework/ui/UITemplate.h"

namespace engine {
class ContentSizeFitter;
}

namespace Tavrel {

// The template shown in a cell of a recycled list.
class UITemplateItemViewsHolder : public engine::ViewsHolder {
  public:
    engine::Ref<UITemplate> ui;
    bool created = false;
};

class OSAVerticalView : public engine::ViewsHolder {
  public:
    // The cell's content: child 0 of child 0 of the cell's root.
    engine::Ref<engine::Node> ui;
    bool created = false;
};

class OSAVerticalDynamicSizeView : public engine::ViewsHolder {
  public:
    engine::Ref<engine::Node> ui;
    bool created = false;
    engine::Ref<engine::ContentSizeFitter> content_size_fitter;
    // The fitter runs only while the list measures the cell.
    void markForRebuild() override;
    void unmarkForRebuild() override;
};

// Grid cells are the list's own holders.
using OSAGridCellView = engine::ViewsHolder;

template <class... A>
using CallbackList = std::vector<engine::Callback<void(A...)>>;

class OSAAdapterBase : public engine::Component {
  public:
    engine::RecyclingList* list();

  protected:
    void awake() override;
    virtual void hook(engine::RecyclingList& list) = 0;
    template <class... A, class... B>
    static void run(const CallbackList<A...>& callbacks, B&&... args) {
        auto copy = callbacks;
        for (auto& c : copy) c(args...);
    }
    template <class C>
    static void addTo(std::vector<C>& list, const C& c) {
        if (c) list.push_back(c);
    }
    template <class C>
    static void removeFrom(std::vector<C>& list, const C& c) {
        std::erase(list, c);
    }
};

class OSAVerticalAdapter : public OSAAdapterBase {
  public:
    using OnUpdateCellView = engine::Callback<void(OSAVerticalView&)>;
    using OnCellCreated = engine::Callback<void(OSAVerticalView&)>;
    void RegisterCallbacks(OnUpdateCellView onUpdateCellView, OnCellCreated onCellCreated);
    void RemoveCallbacks(const OnUpdateCellView& onUpdateCellView, const OnCellCreated& onCellCreated);

  protected:
    void hook(engine::RecyclingList& list) override;

  private:
    std::vector<OnUpdateCellView> _onUpdateCellView;
    std::vector<OnCellCreated> _onCellCreated;
};

class OSAVerticalDynamicSizeAdapter : public OSAAdapterBase {
  public:
    using View = OSAVerticalDynamicSizeView;
    using OnUpdateCellView = engine::Callback<void(View&)>;
    using OnCellCreated = engine::Callback<void(View&)>;
    using OnHeightChanged = engine::Callback<void(View&)>;
    using GetHeightChanged = engine::Callback<bool(View&)>;
    using OnScrollViewSizeChange = engine::Callback<void()>;
    void RegisterCallbacks(OnUpdateCellView onUpdateCellView, OnCellCreated onCellCreated,
                           OnHeightChanged onHeightChanged, GetHeightChanged getHeightChanged,
                           OnScrollViewSizeChange onScrollViewSizeChange);
    void RemoveCallbacks(const OnUpdateCellView& onUpdateCellView, const OnCellCreated& onCellCreated,
                         const OnHeightChanged& onHeightChanged, const GetHeightChanged& getHeightChanged,
                         const OnScrollViewSizeChange& onScrollViewSizeChange);

  protected:
    void hook(engine::RecyclingList& list) override;

  private:
    std::vector<OnUpdateCellView> _onUpdateCellView;
    std::vector<OnCellCreated> _onCellCreated;
    std::vector<OnHeightChanged> _onHeightChanged;
    std::vector<GetHeightChanged> _getHeightChanged;
    std::vector<OnScrollViewSizeChange> _onScrollViewSizeChange;
};

class OSAGridBaseAdapter : public OSAAdapterBase {
  public:
    using OnUpdateCellView = engine::Callback<void(OSAGridCellView&)>;
    using OnCellCreated = engine::Callback<void(OSAGridCellView&, engine::ViewsHolder& row)>;
    void RegisterCallbacks(OnUpdateCellView onUpdateCellView, OnCellCreated onCellCreated);
    void RemoveCallbacks(const OnUpdateCellView& onUpdateCellView, const OnCellCreated& onCellCreated);

  protected:
    void hook(engine::RecyclingList& list) override;

  private:
    std::vector<OnUpdateCellView> _onUpdateCellView;
    std::vector<OnCellCreated> _onCellCreated;
};

class OSALoopingSpinnerAdapter : public OSAAdapterBase {
  public:
    static constexpr float ACCELERATION = 200;
    static constexpr float kSettleSpeed = 50;
    static constexpr float kCentreSeconds = 0.5f;
    static constexpr float kResetSeconds = 0.1f;
    OSALoopingSpinnerAdapter() { wantLateUpdate(true); }

    using ViewCallback = engine::Callback<void(UITemplate*, int)>;
    using CreateView = engine::Callback<UITemplate*(engine::Node*)>;
    void RegisterViewCreateCallback(CreateView call_back) { _OnCreateView = std::move(call_back); }
    void RegisterViewUpdateCallback(ViewCallback call_back) { addTo(_OnUpdateView, call_back); }
    void RegisterSelectCallback(ViewCallback call_back) { addTo(_OnSelect, call_back); }
    void RegisterDeselectCallback(ViewCallback call_back) { addTo(_OnDeselect, call_back); }

    void MoveTo(int target, int loop, engine::Callback<void()> done_call_back);
    void ResetPosition();
    bool spinning() const { return _target_idx >= 0; }

  protected:
    void hook(engine::RecyclingList& list) override;
    void lateUpdate() override;

  private:
    std::vector<ViewCallback> _OnSelect, _OnDeselect, _OnUpdateView;
    CreateView _OnCreateView;
    float _v = 0;
    int _target_idx = -1;
    engine::Callback<void()> _done_call_back;
    UITemplateItemViewsHolder* _selected = nullptr;
};

}  // namespace Tavrel
