#pragma once
// A virtualised list: only the cells in view exist, and a cell that leaves the view is rebound to an item
// that enters it. 10,000 items cost no more cells than 100.
//
// Forms: a list (one item per row, or per column when horizontal), a grid (`columns` cells per row, each row
// one views holder holding its cells) and a loop (the items repeat without end). Items have the default size
// unless measured: with `measured` on, a holder marked for rebuild is laid out and measured when bound, and
// the visible range is computed again with the measured sizes (two passes). keepEndEdge keeps the distance
// from the content's end fixed while sizes change, so the newest rows at the end stay where they are.
//
// Scrolling: drag, wheel, velocity with deceleration (rate per second, as in ScrollRect), and a smooth scroll
// that brings an item's pivot to a point of the viewport. Offsets and velocities are along the scroll axis,
// positive towards later items. The list runs on real time in lateUpdate.
//
// Hooks (what an adapter sets): createHolder makes a views holder for an item (default: a clone of the item
// template under the content), bind fills a holder (new or recycled) for its item index. For grids, bindCell
// fills each cell and onCellCreated tells each new cell with its row.

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class ViewsHolder {
  public:
    virtual ~ViewsHolder() = default;
    Node* root() const { return root_.get(); }
    int itemIndex() const { return itemIndex_; }
    // Measured lists: ask for this holder to be measured when it is next bound.
    virtual void markForRebuild() { rebuild_ = true; }
    virtual void unmarkForRebuild() { rebuild_ = false; }
    bool markedForRebuild() const { return rebuild_; }

    // Grid rows: the cells of the row, in order.
    std::vector<std::unique_ptr<ViewsHolder>> cells;

  private:
    friend class RecyclingList;
    Ref<Node> root_;
    int itemIndex_ = -1;
    bool rebuild_ = false;
};

class RecyclingList : public Component,
                      public IInitializePotentialDragHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler,
                      public IScrollHandler {
  public:
    struct Params {
        float itemSize = 100;
        float spacing = 0;
        float paddingStart = 0;
        float paddingEnd = 0;
        bool horizontal = false;
        bool loop = false;
        int columns = 1;  // above 1: a grid with this many cells per row
        float decelerationRate = 0.135f;
        bool dragEnabled = true;
        bool measured = false;
    };

    RecyclingList();
    ~RecyclingList() override;

    const Params& params() const { return params_; }
    void setParams(Params p);
    // Cloned for every cell; kept inactive.
    void setItemTemplate(Node* tpl);
    Node* itemTemplate() const { return template_.get(); }
    // Where cells live; stretched over the list's rectangle.
    Node* content() const { return content_.get(); }

    std::function<std::unique_ptr<ViewsHolder>(int index)> createHolder;
    std::function<void(ViewsHolder&)> bind;
    std::function<void(ViewsHolder& cell)> bindCell;
    std::function<void(ViewsHolder& cell, ViewsHolder& row)> onCellCreated;
    // Measured lists: told after a holder's size changed, before the second pass.
    std::function<void(ViewsHolder&)> onSizeChanged;
    // Told when the viewport changed size, before the layout is rebuilt.
    std::function<void()> onViewportSizeChanged;
    // Makes the item root for a cell when there is no template (a layout by name).
    void setItemFactory(std::function<Node*(Node* parent)> factory) { factory_ = std::move(factory); }

    // Items (for a grid: cells).
    int itemCount() const { return count_; }
    void resetItems(int count);
    void insertItems(int at, int count);
    void removeItems(int at, int count);
    // Rebinds every visible holder (data changed in place).
    void refresh();
    bool initialized() const { return initialized_; }

    // Visible holders in the order they appear (rows for a grid).
    int visibleCount() const { return static_cast<int>(visible_.size()); }
    ViewsHolder* visibleHolder(int position) const;
    // The holder showing an item, if it is in view.
    ViewsHolder* holderOf(int index) const;
    // Cells made so far (not counting the template).
    int createdCount() const { return created_; }

    float offset() const { return offset_; }
    void setOffset(float offset);
    float velocity() const { return velocity_; }
    void setVelocity(float v) { velocity_ = v; }
    // As a vector (x for horizontal lists, y for vertical ones).
    void setVelocity(glm::vec2 v) { velocity_ = params_.horizontal ? v.x : v.y; }
    glm::vec2 velocityVector() const { return params_.horizontal ? glm::vec2(velocity_, 0) : glm::vec2(0, velocity_); }
    void setDecelerationRate(float rate) { params_.decelerationRate = rate < 0 ? 0 : rate; }
    void stopMovement();
    float deltaTime() const { return dt_; }
    float viewSize() const;
    float contentSize() const;
    float defaultItemSize() const { return params_.itemSize; }
    float spacing() const { return params_.spacing; }

    // Brings item `index`'s point `itemPivot` (0 start .. 1 end) to `viewportPoint` of the view over
    // `duration` seconds. Refused (false) while one runs, unless overrideCurrent. onProgress gets 0..1 and
    // may return false to stop; onDone runs at the end.
    bool smoothScrollTo(int index, float duration, float viewportPoint = 0, float itemPivot = 0,
                        Callback<bool(float)> onProgress = {}, Callback<void()> onDone = {},
                        bool overrideCurrent = false);
    void scrollTo(int index, float viewportPoint = 0, float itemPivot = 0);
    bool smoothScrolling() const { return smooth_.active; }

    // Measured lists: computes the visible range, measures marked holders, then computes it again.
    void scheduleTwinPass(bool keepEndEdge);
    // Lays out now (the per-frame work; also called after data changes).
    void updateNow();

    // A copy starts empty with the same parameters, item template and factory, over its own nodes: no cells,
    // no items and no hooks (an adapter sets them on the copy, as on the original).
    std::unique_ptr<Component> cloneComponent() const override;
    void remapRefs(const CloneMap& map) override;

    void onInitializePotentialDrag(PointerEventData& e) override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    void onScroll(PointerEventData& e) override;

  protected:
    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;

  private:
    int rowCount() const;
    float rowSize(int row) const;
    float rowStart(int row) const;
    float totalLength() const;
    float maxOffset() const;
    void recomputeStarts() const;
    std::unique_ptr<ViewsHolder> makeHolder(int row);
    Node* makeCellRoot(Node* parent);
    void bindHolder(ViewsHolder& h, int row);
    void placeHolder(ViewsHolder& h, float start, float size);
    // Binds what comes into view; false when everything was placed, true when a measured size changed.
    bool layoutVisible(bool measuring);
    bool measure(ViewsHolder& h);
    void releaseAll();
    void step(float dt);
    float axisOf(glm::vec2 v) const { return params_.horizontal ? v.x : v.y; }

    Params params_;
    Ref<Node> template_;
    Ref<Node> content_;
    std::function<Node*(Node*)> factory_;
    int count_ = 0;
    std::vector<float> sizes_;  // per row; below 0: the default size
    mutable std::vector<float> starts_;
    mutable bool startsDirty_ = true;
    std::vector<std::unique_ptr<ViewsHolder>> visible_;
    std::vector<std::unique_ptr<ViewsHolder>> pool_;
    int created_ = 0;
    float offset_ = 0;
    float velocity_ = 0;
    float dt_ = 0;
    bool dragging_ = false;
    float dragStartOffset_ = 0;
    float dragStartPointer_ = 0;
    float prevOffset_ = 0;
    float lastView_ = -1;
    bool initialized_ = false;
    bool twinPass_ = false;
    bool keepEndEdge_ = false;
    struct Smooth {
        bool active = false;
        float from = 0, to = 0, duration = 0, elapsed = 0;
        Callback<bool(float)> progress;
        Callback<void()> done;
    } smooth_;
};

// A list of values that tells the lists bound to it about inserts, removals and clears, so they rebind
// only what changed.
template <class T>
class ObservableList {
  public:
    void bind(RecyclingList* list) {
        list_ = list;
        if (list) list->resetItems(static_cast<int>(items_.size()));
    }
    std::size_t size() const { return items_.size(); }
    const T& operator[](std::size_t i) const { return items_.at(i); }
    T& operator[](std::size_t i) { return items_.at(i); }
    void add(T value) { insert(items_.size(), std::move(value)); }
    void insert(std::size_t at, T value) {
        if (at > items_.size()) at = items_.size();
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(value));
        if (auto* l = list_.get()) l->insertItems(static_cast<int>(at), 1);
    }
    void insertRange(std::size_t at, std::vector<T> values) {
        if (at > items_.size()) at = items_.size();
        int n = static_cast<int>(values.size());
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(values.begin()),
                      std::make_move_iterator(values.end()));
        if (auto* l = list_.get()) l->insertItems(static_cast<int>(at), n);
    }
    void removeAt(std::size_t at) {
        if (at >= items_.size()) return;
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
        if (auto* l = list_.get()) l->removeItems(static_cast<int>(at), 1);
    }
    void clear() {
        items_.clear();
        if (auto* l = list_.get()) l->resetItems(0);
    }

  private:
    std::vector<T> items_;
    Ref<RecyclingList> list_;
};

}  // namespace engine
