/*
 * Connects feature callbacks to the engine's recycling list. On awake each adapter finds or adds
 * the list on its own node and hook assigns the list's callbacks, which then run the stored
 * callback vectors as the list binds its cells. Row holders carry a created flag, so creation work
 * happens at a holder's first bind and later binds only refresh it. The spinner also keeps a
 * target and a velocity: MoveTo computes the launch speed, lateUpdate brakes frame by frame and
 * hands the last stretch to a smooth scroll.
 */
#include "framework/ui/widgets/ListAdapters.h"

#include <cmath>

#include "engine/core/Factory.h"
#include "engine/core/Node.h"
#include "engine/ui/LayoutGroup.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, OSAVerticalAdapter> kVertical{"OSAVerticalAdapter"};
const engine::Registered<engine::Component, OSAVerticalDynamicSizeAdapter> kDynamic{"OSAVerticalDynamicSizeAdapter"};
const engine::Registered<engine::Component, OSAGridBaseAdapter> kGrid{"OSAGridBaseAdapter"};
const engine::Registered<engine::Component, OSALoopingSpinnerAdapter> kSpinner{"OSALoopingSpinnerAdapter"};

// Returns the grandchild that holds a cell's content, or null when the root or its first child is
// missing, so callbacks must allow for a null ui.
engine::Node* contentOf(engine::Node* root) {
    engine::Node* first = root ? root->child(0) : nullptr;
    return first ? first->child(0) : nullptr;
}
}  // namespace

// The fitter is switched on after the base call and switched off before it in unmarkForRebuild, so
// the two methods nest. A row whose root has no fitter goes through the base steps alone.
void OSAVerticalDynamicSizeView::markForRebuild() {
    engine::ViewsHolder::markForRebuild();
    if (content_size_fitter) content_size_fitter->setEnabled(true);
}

void OSAVerticalDynamicSizeView::unmarkForRebuild() {
    if (content_size_fitter) content_size_fitter->setEnabled(false);
    engine::ViewsHolder::unmarkForRebuild();
}

engine::RecyclingList* OSAAdapterBase::list() { return node()->getOrAddComponent<engine::RecyclingList>(); }

// Hooking assigns the list's callbacks instead of adding to them, so a second row adapter on the
// same node would replace the first one's createHolder and bind.
void OSAAdapterBase::awake() { hook(*list()); }

// Empty callbacks are skipped by addTo, so a caller may pass one for a notice it does not need.
void OSAVerticalAdapter::RegisterCallbacks(OnUpdateCellView onUpdateCellView, OnCellCreated onCellCreated) {
    addTo(_onUpdateCellView, onUpdateCellView);
    addTo(_onCellCreated, onCellCreated);
}

// Removal goes by equality, so the caller must pass callbacks equal to the registered ones; every
// equal copy is erased, even when one was added twice.
void OSAVerticalAdapter::RemoveCallbacks(const OnUpdateCellView& onUpdateCellView, const OnCellCreated& onCellCreated) {
    removeFrom(_onUpdateCellView, onUpdateCellView);
    removeFrom(_onCellCreated, onCellCreated);
}

void OSAVerticalAdapter::hook(engine::RecyclingList& list) {
    list.createHolder = [](int) { return std::make_unique<OSAVerticalView>(); };
    list.bind = [this](engine::ViewsHolder& holder) {
        auto* view = dynamic_cast<OSAVerticalView*>(&holder);
        if (!view) return;
        // Creation callbacks run before the first update callback of the same holder, so an update
        // can rely on what they set up. A creation callback registered after this point misses the
        // holder.
        if (!view->created) {
            view->created = true;
            view->ui = contentOf(view->root());
            run(_onCellCreated, *view);
        }
        run(_onUpdateCellView, *view);
    };
}

void OSAVerticalDynamicSizeAdapter::RegisterCallbacks(OnUpdateCellView onUpdateCellView, OnCellCreated onCellCreated,
                                                      OnHeightChanged onHeightChanged,
                                                      GetHeightChanged getHeightChanged,
                                                      OnScrollViewSizeChange onScrollViewSizeChange) {
    addTo(_onUpdateCellView, onUpdateCellView);
    addTo(_onCellCreated, onCellCreated);
    addTo(_onHeightChanged, onHeightChanged);
    addTo(_getHeightChanged, getHeightChanged);
    addTo(_onScrollViewSizeChange, onScrollViewSizeChange);
}

void OSAVerticalDynamicSizeAdapter::RemoveCallbacks(const OnUpdateCellView& onUpdateCellView,
                                                    const OnCellCreated& onCellCreated,
                                                    const OnHeightChanged& onHeightChanged,
                                                    const GetHeightChanged& getHeightChanged,
                                                    const OnScrollViewSizeChange& onScrollViewSizeChange) {
    removeFrom(_onUpdateCellView, onUpdateCellView);
    removeFrom(_onCellCreated, onCellCreated);
    removeFrom(_onHeightChanged, onHeightChanged);
    removeFrom(_getHeightChanged, getHeightChanged);
    removeFrom(_onScrollViewSizeChange, onScrollViewSizeChange);
}

void OSAVerticalDynamicSizeAdapter::hook(engine::RecyclingList& list) {
    list.createHolder = [](int) { return std::make_unique<View>(); };
    list.bind = [this](engine::ViewsHolder& holder) {
        auto* view = dynamic_cast<View*>(&holder);
        if (!view) return;
        if (!view->created) {
            view->created = true;
            view->ui = contentOf(view->root());
            // Looked up once per holder and kept, because markForRebuild and unmarkForRebuild need
            // it at each measurement.
            if (auto fitter = view->root()->getComponent<engine::ContentSizeFitter>())
                view->content_size_fitter = fitter.get();
            run(_onCellCreated, *view);
        }
        run(_onUpdateCellView, *view);
        // Without a height query, binding ends here: no rebuild is requested and no second pass is
        // scheduled.
        if (_getHeightChanged.empty()) return;
        // With several queries, the last one's answer counts.
        bool changed = false;
        // Iterates over a copy, so a query may register or remove callbacks without invalidating
        // the loop.
        for (auto& query : std::vector<GetHeightChanged>(_getHeightChanged)) changed = query(*view);
        if (!changed) return;
        view->markForRebuild();
        // The explicit this-> is needed because hook's parameter, also called list, hides the
        // member function.
        this->list()->scheduleTwinPass(true);
    };
    list.onSizeChanged = [this](engine::ViewsHolder& holder) {
        if (auto* view = dynamic_cast<View*>(&holder)) run(_onHeightChanged, *view);
    };
    list.onViewportSizeChanged = [this] { run(_onScrollViewSizeChange); };
}

void OSAGridBaseAdapter::RegisterCallbacks(OnUpdateCellView onUpdateCellView, OnCellCreated onCellCreated) {
    addTo(_onUpdateCellView, onUpdateCellView);
    addTo(_onCellCreated, onCellCreated);
}

void OSAGridBaseAdapter::RemoveCallbacks(const OnUpdateCellView& onUpdateCellView, const OnCellCreated& onCellCreated) {
    removeFrom(_onUpdateCellView, onUpdateCellView);
    removeFrom(_onCellCreated, onCellCreated);
}

void OSAGridBaseAdapter::hook(engine::RecyclingList& list) {
    // No createHolder and no created flag here: the list makes the cells itself and reports each
    // creation together with its row.
    list.bindCell = [this](engine::ViewsHolder& cell) { run(_onUpdateCellView, cell); };
    list.onCellCreated = [this](engine::ViewsHolder& cell, engine::ViewsHolder& row) {
        run(_onCellCreated, cell, row);
    };
}

void OSALoopingSpinnerAdapter::hook(engine::RecyclingList& list) {
    list.createHolder = [](int) { return std::make_unique<UITemplateItemViewsHolder>(); };
    list.bind = [this](engine::ViewsHolder& holder) {
        auto* view = dynamic_cast<UITemplateItemViewsHolder*>(&holder);
        if (!view) return;
        if (!view->created) {
            view->created = true;
            // Creation is a single callback, not a vector, since its return value becomes the
            // holder's ui. It must be registered before the first bind.
            view->ui = _OnCreateView(view->root());
        }
        run(_OnUpdateView, view->ui.get(), view->itemIndex());
    };
}

// Starts a spin to target with loop extra laps. The launch speed follows v = sqrt(2 * a * d), the
// speed that constant braking uses up over distance d. With a step of 100, 10 items, item 7
// centred, target 3 and loop 2: k = -4 + 10 = 6, distance = 600 + 2000 = 2600, and v = sqrt(2 *
// 200 * 2600), about 1020.
void OSALoopingSpinnerAdapter::MoveTo(int target, int loop, engine::Callback<void()> done_call_back) {
    engine::RecyclingList& l = *list();
    l.setDecelerationRate(0);
    _done_call_back = std::move(done_call_back);
    _target_idx = target;
    float step = l.defaultItemSize() + l.spacing();
    auto* middle = l.visibleHolder(l.visibleCount() / 2);
    int count = l.itemCount();
    // The target is already stored, so lateUpdate can still take up the move once holders are
    // visible.
    if (!middle || count <= 0) return;
    int k = target - middle->itemIndex();
    if (k < 0) k += count;
    // The viewport's middle as a negative y: a height of 400 gives -200. Its gap to the middle
    // item corrects the distance when the wheel starts off centre.
    float centre = -0.5f * node()->rect().height;
    auto* view = dynamic_cast<UITemplateItemViewsHolder*>(middle);
    float middleY = view && view->ui ? view->ui->node()->anchoredPosition().y : middle->root()->anchoredPosition().y;
    float distance = centre - middleY + step * static_cast<float>(k);
    // An item more than half its size past the centre is reached by going one lap further, not by
    // spinning back. With size 90, step 100 and 10 items, -60 is below -45 and becomes 940.
    if (distance < -0.5f * l.defaultItemSize()) distance += step * static_cast<float>(count);
    distance += step * static_cast<float>(loop) * static_cast<float>(count);
    _v = std::sqrt(std::max(0.0f, 2 * ACCELERATION * distance));
    l.setVelocity(_v);
}

void OSALoopingSpinnerAdapter::lateUpdate() {
    engine::RecyclingList& l = *list();
    if (!l.initialized() || l.visibleCount() == 0) return;
    auto* middle = dynamic_cast<UITemplateItemViewsHolder*>(l.visibleHolder(l.visibleCount() / 2));
    // A change is detected by comparing holders. The old one is deselected before the new one is
    // selected, and the first selection has no deselect before it.
    if (middle && middle != _selected) {
        if (_selected) run(_OnDeselect, _selected->ui.get(), _selected->itemIndex());
        _selected = middle;
        run(_OnSelect, middle->ui.get(), middle->itemIndex());
    }
    if (_target_idx < 0) return;
    if (_v > kSettleSpeed) {
        // Scaled by the list's frame time, so the braking distance matches the one MoveTo assumed
        // whatever the frame rate.
        _v -= ACCELERATION * l.deltaTime();
    } else {
        // Frame steps rarely land exactly on the item, so the rest is scrolled to the centre. At
        // speed 50 about 50 * 50 / (2 * 200) = 6.25 units remain. Clearing the target makes this
        // run once per spin, and spinning() turns false while the centring is still under way.
        l.smoothScrollTo(_target_idx, kCentreSeconds, 0.5f, 0.5f, {}, _done_call_back, false);
        _v = 0;
        _target_idx = -1;
    }
    l.setVelocity(_v);
}

void OSALoopingSpinnerAdapter::ResetPosition() {
    // Dropping the target first keeps lateUpdate from setting the velocity again. A spin cancelled
    // here before it settles never hands its done callback to the list.
    _target_idx = -1;
    engine::RecyclingList& l = *list();
    l.stopMovement();
    l.smoothScrollTo(0, kResetSeconds, 0.5f, 0.5f);
}

}  // namespace Tavrel
