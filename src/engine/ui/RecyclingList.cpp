/*
 * Shows a long scrolling list with view holders for only the rows in view, reusing the holders of
 * rows that scroll out. A single offset drives it: dragging, wheel, coasting and smooth scrolls
 * change offset_, then updateNow picks the rows for it, binds new ones, measures those marked for
 * it and places them. Row sizes feed a cached table of row starts, so whatever changes a size or
 * the row count must set startsDirty_. Nothing is laid out before the first resetItems. With
 * several columns, a row holder carries one cell holder per column, and sizes are kept per row.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollMath.h"

namespace engine {
namespace {

constexpr float kStopSpeed = 1;
constexpr float kVelocityBlend = 10;
constexpr float kWheelStep = 20;
constexpr float kSpringTime = 0.1f;

// Eases in and out, with zero slope at both ends: 0.25 gives about 0.16, 0.5 gives 0.5.
float smoothStep(float t) { return t * t * (3 - 2 * t); }

}  // namespace

RecyclingList::RecyclingList() { wantLateUpdate(true); }
RecyclingList::~RecyclingList() = default;

// A clone arrives with content_ already set, so the node is created only when there is none.
void RecyclingList::awake() {
    EventSystem::instance();
    if (!content_) {
        Node* c = Node::create("Content", node());
        c->stretch();
        content_ = c;
    }
}

// Carries over only the settings and node references. The item count, offset, holders and
// callbacks stay behind, so a clone shows nothing until it gets its own resetItems and bind.
std::unique_ptr<Component> RecyclingList::cloneComponent() const {
    auto copy = std::make_unique<RecyclingList>();
    copy->params_ = params_;
    copy->factory_ = factory_;
    copy->template_ = template_;
    copy->content_ = content_;
    return copy;
}

// Children are destroyed from the last to the first, so a removal cannot shift the ones still to
// visit.
void RecyclingList::remapRefs(const CloneMap& map) {
    map.remap(template_);
    map.remap(content_);
    // The cloned content holds copies of the original's cells, which no holder of this list owns.
    if (Node* content = content_.get())
        for (std::size_t i = content->childCount(); i-- > 0;)
            if (Node* cell = content->child(i)) cell->destroy();
}

void RecyclingList::onDestroy() {
    visible_.clear();
    pool_.clear();
}

// At least one column is enforced because row arithmetic divides by it. A list already filled is
// reset, which drops measured sizes and binds every row in view again.
void RecyclingList::setParams(Params p) {
    p.columns = std::max(1, p.columns);
    params_ = p;
    startsDirty_ = true;
    if (initialized_) resetItems(count_);
}

void RecyclingList::setItemTemplate(Node* tpl) {
    template_ = tpl;
    if (tpl) tpl->setActive(false);
}

// Rounds up, so a partly filled last row counts: 7 items in 3 columns make 3 rows.
int RecyclingList::rowCount() const { return (count_ + params_.columns - 1) / params_.columns; }

// A negative entry means the row has not been measured; it then counts with the default itemSize.
float RecyclingList::rowSize(int row) const {
    float s = row >= 0 && row < static_cast<int>(sizes_.size()) ? sizes_[row] : -1;
    return s < 0 ? params_.itemSize : s;
}

// Rebuilds the prefix sums. With sizes 100 and 50, spacing 10 and paddingStart 5, the starts are
// 5, 115 and 175. A looping list ignores the padding and begins at 0.
void RecyclingList::recomputeStarts() const {
    if (!startsDirty_) return;
    int n = rowCount();
    starts_.resize(static_cast<std::size_t>(n) + 1);
    float at = params_.loop ? 0 : params_.paddingStart;
    for (int r = 0; r < n; ++r) {
        starts_[r] = at;
        at += rowSize(r) + params_.spacing;
    }
    starts_[n] = at;  // one past the last row, spacing included
    startsDirty_ = false;
}

float RecyclingList::rowStart(int row) const {
    recomputeStarts();
    return starts_[std::clamp(row, 0, rowCount())];
}

// Without looping, the spacing after the last row is taken off again. A looping list keeps it, as
// the gap between the last row and the first of the next lap, so the result is the period of the
// loop.
float RecyclingList::totalLength() const {
    int n = rowCount();
    if (n == 0) return params_.loop ? 0 : params_.paddingStart + params_.paddingEnd;
    float end = rowStart(n);
    return params_.loop ? end : end - params_.spacing + params_.paddingEnd;
}

float RecyclingList::contentSize() const { return totalLength(); }

float RecyclingList::viewSize() const {
    Rect r = node() ? node()->rect() : Rect{};
    return params_.horizontal ? r.width : r.height;
}

// Zero when the content is shorter than the view, which also keeps the upper bound of the offset
// clamps from falling below the lower one.
float RecyclingList::maxOffset() const { return std::max(0.0f, totalLength() - viewSize()); }

ViewsHolder* RecyclingList::visibleHolder(int position) const {
    return position >= 0 && position < visibleCount() ? visible_[position].get() : nullptr;
}

// Takes an item index but returns the holder of its row, or null when that row is not in view. If
// a loop shows the row more than once, the first is returned.
ViewsHolder* RecyclingList::holderOf(int index) const {
    int row = index / params_.columns;
    for (auto& h : visible_)
        if (h->itemIndex_ == row) return h.get();
    return nullptr;
}

void RecyclingList::releaseAll() {
    for (auto& h : visible_) {
        if (Node* r = h->root()) r->setActive(false);
        h->itemIndex_ = -1;
        pool_.push_back(std::move(h));
    }
    visible_.clear();
}

// Forgets measured sizes and pools all holders, so every row in view is bound afresh. The scroll
// position is kept as far as the new length allows; the clamp must follow the size and dirty-flag
// updates because maxOffset reads them.
void RecyclingList::resetItems(int count) {
    count_ = std::max(0, count);
    sizes_.assign(static_cast<std::size_t>(rowCount()), -1);
    startsDirty_ = true;
    releaseAll();
    initialized_ = true;
    if (!params_.loop) offset_ = std::clamp(offset_, 0.0f, maxOffset());
    updateNow();
}

// With one column the measured sizes of existing rows survive. With more, items move across rows
// and the sizes no longer match, so the list is reset.
void RecyclingList::insertItems(int at, int count) {
    if (count <= 0) return;
    at = std::clamp(at, 0, count_);
    if (params_.columns == 1) {
        sizes_.insert(sizes_.begin() + at, static_cast<std::size_t>(count), -1.0f);
        count_ += count;
        startsDirty_ = true;
        for (auto& h : visible_) h->itemIndex_ = -1;  // indices shifted: rebind what is in view
        updateNow();
        return;
    }
    resetItems(count_ + count);
}

void RecyclingList::removeItems(int at, int count) {
    if (count <= 0 || at < 0 || at >= count_) return;
    count = std::min(count, count_ - at);
    if (params_.columns == 1) {
        sizes_.erase(sizes_.begin() + at, sizes_.begin() + at + count);
        count_ -= count;
        startsDirty_ = true;
        for (auto& h : visible_) h->itemIndex_ = -1;
        // The content became shorter, so the old offset may lie past the new end.
        if (!params_.loop) offset_ = std::clamp(offset_, 0.0f, maxOffset());
        updateNow();
        return;
    }
    resetItems(count_ - count);
}

// Index -1 matches no wanted row, so layoutVisible sends these holders through the pool and binds
// them again. Measured sizes stay.
void RecyclingList::refresh() {
    for (auto& h : visible_) h->itemIndex_ = -1;
    updateNow();
}

// The template wins over the factory, and a bare node is the last resort. The clone is activated
// because setItemTemplate switched the template off.
Node* RecyclingList::makeCellRoot(Node* parent) {
    if (Node* tpl = template_.get()) {
        Node* n = tpl->clone(parent);
        n->setActive(true);
        return n;
    }
    if (factory_)
        if (Node* n = factory_(parent)) return n;
    return Node::create("Cell", parent);
}

// createHolder receives the index of the row's first item, not the row number. If it returns a
// holder that already has a root, no nodes are built here.
std::unique_ptr<ViewsHolder> RecyclingList::makeHolder(int row) {
    std::unique_ptr<ViewsHolder> h = createHolder ? createHolder(row * params_.columns) : nullptr;
    if (!h) h = std::make_unique<ViewsHolder>();
    if (!h->root_) {
        if (params_.columns == 1) {
            h->root_ = makeCellRoot(content_.get());
        } else {
            Node* rowNode = Node::create("Row", content_.get());
            h->root_ = rowNode;
            for (int c = 0; c < params_.columns; ++c) {
                auto cell = std::make_unique<ViewsHolder>();
                cell->root_ = makeCellRoot(rowNode);
                // Anchors give each column its fraction of the row, a third to two thirds for the
                // middle of three, so cells follow the row's width.
                float lo = static_cast<float>(c) / params_.columns, hi = static_cast<float>(c + 1) / params_.columns;
                Node* r = cell->root();
                r->setAnchors({lo, 0}, {hi, 1});
                r->setPivot({0.5f, 0.5f});
                r->setAnchoredPosition({0, 0});
                r->setSizeDelta({c + 1 < params_.columns ? -params_.spacing : 0, 0});
                if (onCellCreated) guarded("list cell created", [&] { onCellCreated(*cell, *h); });
                h->cells.push_back(std::move(cell));
            }
        }
    }
    ++created_;
    return h;
}

// For a row holder itemIndex_ is the row; for its cells it is the item. Both are set before the
// callbacks, which can read them.
void RecyclingList::bindHolder(ViewsHolder& h, int row) {
    h.itemIndex_ = row;
    if (Node* r = h.root(); r && !r->activeSelf()) r->setActive(true);
    if (params_.columns == 1) {
        if (bind) guarded("list bind", [&] { bind(h); });
        return;
    }
    if (bind) guarded("list bind", [&] { bind(h); });
    for (int c = 0; c < static_cast<int>(h.cells.size()); ++c) {
        ViewsHolder& cell = *h.cells[c];
        int index = row * params_.columns + c;
        cell.itemIndex_ = index;
        // Cells past the last item are hidden and not bound: with 7 items in 3 columns, row 2
        // shows item 6 and hides 7 and 8.
        bool used = index < count_;
        if (Node* r = cell.root()) r->setActive(used);
        if (used && bindCell) guarded("list cell bind", [&] { bindCell(cell); });
    }
}

// Rows move while the content node stands still: each is placed at its start less the offset. A
// row at 300 with offset 250 sits 50 from the start edge; vertically that is -50, since y points
// up. The anchors stretch it across the other axis.
void RecyclingList::placeHolder(ViewsHolder& h, float start, float size) {
    Node* r = h.root();
    if (!r) return;
    float at = start - offset_;
    if (params_.horizontal) {
        r->setAnchors({0, 0}, {0, 1});
        r->setPivot({0, 0.5f});
        r->setSizeDelta({size, 0});
        r->setAnchoredPosition({at, 0});
    } else {
        r->setAnchors({0, 1}, {1, 1});
        r->setPivot({0.5f, 1});
        r->setSizeDelta({0, size});
        r->setAnchoredPosition({0, -at});
    }
}

// Returns true only if the row's stored size changed, which tells layoutVisible that its chosen
// rows may be out of date. Only holders marked for rebuild are measured.
bool RecyclingList::measure(ViewsHolder& h) {
    if (!params_.measured || !h.markedForRebuild() || !h.root()) return false;
    int axis = params_.horizontal ? 0 : 1;
    // The rebuild must come first, so that the preferred size reflects what was just bound.
    layout::rebuildImmediate(h.root());
    float size = layout::preferredSize(h.root(), axis);
    h.unmarkForRebuild();
    int row = h.itemIndex_;
    if (row < 0 || row >= static_cast<int>(sizes_.size()) || size <= 0 || size == rowSize(row)) return false;
    sizes_[row] = size;
    // Set before the callback, so row starts read there already include the new size.
    startsDirty_ = true;
    if (onSizeChanged) guarded("list size changed", [&] { onSizeChanged(h); });
    return true;
}

// Returns true when a size changed while measuring; the rows are then bound but not placed, and
// another pass is needed.
bool RecyclingList::layoutVisible(bool measuring) {
    struct Slot {
        int row;
        float start;
    };
    std::vector<Slot> wanted;
    int rows = rowCount();
    float view = viewSize();
    if (rows > 0 && view > 0) {
        if (params_.loop) {
            float period = totalLength();
            if (period > 0) {
                // Floor finds the lap for negative offsets too. With starts 0 and 110, sizes 100
                // and 50 and period 170, offset -20 gives base -170 and local 150, so row 1 comes
                // first, at -60, followed by row 0 at 0.
                float base = std::floor(offset_ / period) * period;
                int r = 0;
                float local = offset_ - base;
                while (r < rows && rowStart(r) + rowSize(r) <= local) ++r;
                float at = base + rowStart(r % rows);
                // Bounded by the view: a row is at least a unit tall in practice; guard against zero sizes.
                for (int guard = 0; at < offset_ + view && guard < rows * 4 + 4; ++guard) {
                    int row = r % rows;
                    wanted.push_back({row, at});
                    at += rowSize(row) + params_.spacing;
                    ++r;
                }
            }
        } else {
            recomputeStarts();
            // Finds the last row starting at or before the offset. Inside the start padding this
            // gives -1, raised to 0 below. The end entry of starts_ is left out of the search.
            auto first = std::upper_bound(starts_.begin(), starts_.begin() + rows, offset_) - starts_.begin() - 1;
            for (int r = std::max(0, static_cast<int>(first)); r < rows && rowStart(r) < offset_ + view; ++r)
                if (rowStart(r) + rowSize(r) > offset_) wanted.push_back({r, rowStart(r)});
        }
    }
    // Keep holders that still show a wanted row, recycle the rest.
    std::vector<std::unique_ptr<ViewsHolder>> kept(wanted.size());
    for (auto& h : visible_) {
        // A short loop can want the same row several times; skipping filled slots gives each
        // occurrence its own holder.
        for (std::size_t i = 0; i < wanted.size(); ++i)
            if (!kept[i] && h && h->itemIndex_ == wanted[i].row) {
                kept[i] = std::move(h);
                break;
            }
    }
    for (auto& h : visible_)
        if (h) {
            if (Node* r = h->root()) r->setActive(false);
            pool_.push_back(std::move(h));
        }
    visible_.clear();
    bool resized = false;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        std::unique_ptr<ViewsHolder> h = std::move(kept[i]);
        if (!h) {
            if (!pool_.empty()) {
                h = std::move(pool_.back());
                pool_.pop_back();
            } else {
                h = makeHolder(wanted[i].row);
            }
            // Kept holders skip this, so scrolling binds only rows that come into view.
            bindHolder(*h, wanted[i].row);
        }
        // measure is called first so that an earlier resize does not short-circuit it for the
        // remaining rows.
        if (measuring) resized = measure(*h) || resized;
        visible_.push_back(std::move(h));
    }
    if (resized) return true;  // the caller runs the next pass
    // No size changed in this pass, so the starts collected above still hold, and visible_ has the
    // same order as wanted.
    for (std::size_t i = 0; i < visible_.size(); ++i)
        placeHolder(*visible_[i], wanted[i].start, rowSize(wanted[i].row));
    return false;
}

// Up to two measuring passes, then one that only places: a measured size can bring more rows into view,
// and those are measured in the next pass.
void RecyclingList::updateNow() {
    if (!initialized_ || !content_) return;
    constexpr int kPasses = 3;
    for (int pass = 0; pass < kPasses; ++pass) {
        // Distance from the view's start to the content's end. With keepEndEdge_, a row growing by
        // 40 turns length 1000 and offset 700 into 1040 and 740, so the end of the content stays
        // put on screen.
        float fromEnd = totalLength() - offset_;
        if (!layoutVisible(pass + 1 < kPasses)) break;
        if (keepEndEdge_ && !params_.loop) offset_ = std::clamp(totalLength() - fromEnd, 0.0f, maxOffset());
    }
    twinPass_ = false;
}

// Makes the next step lay out again even if nothing moved; updateNow clears the request.
void RecyclingList::scheduleTwinPass(bool keepEndEdge) {
    twinPass_ = true;
    keepEndEdge_ = keepEndEdge;
}

// A looping list takes offsets of any size or sign, as layoutVisible works out the lap.
void RecyclingList::setOffset(float offset) {
    offset_ = params_.loop ? offset : std::clamp(offset, 0.0f, maxOffset());
    updateNow();
}

void RecyclingList::stopMovement() {
    velocity_ = 0;
    smooth_.active = false;
}

// Returns false if the list is empty, or if a scroll is running and may not be replaced. A
// replaced scroll is dropped without its onDone call.
bool RecyclingList::smoothScrollTo(int index, float duration, float viewportPoint, float itemPivot,
                                   Callback<bool(float)> onProgress, Callback<void()> onDone, bool overrideCurrent) {
    if (smooth_.active && !overrideCurrent) return false;
    int rows = rowCount();
    if (rows == 0) return false;
    int row = std::clamp(index / params_.columns, 0, rows - 1);
    // Brings the point itemPivot of the row to the point viewportPoint of the view. A row at 1000
    // of size 100, both points 0.5 and a view of 400 give 1000 + 50 - 200 = 850.
    float target = rowStart(row) + itemPivot * rowSize(row) - viewportPoint * viewSize();
    if (params_.loop) {
        float period = totalLength();
        // Moves the target to the lap nearest the current offset: with period 1000, offset 2950
        // and target 100, it becomes 3100.
        if (period > 0) target += std::round((offset_ - target) / period) * period;
    } else {
        target = std::clamp(target, 0.0f, maxOffset());
    }
    velocity_ = 0;
    smooth_ = {true, offset_, target, std::max(0.0f, duration), 0, std::move(onProgress), std::move(onDone)};
    // A zero duration finishes within this call, through the same path as a timed scroll.
    if (duration <= 0) step(0);
    return true;
}

void RecyclingList::scrollTo(int index, float viewportPoint, float itemPivot) {
    smoothScrollTo(index, 0, viewportPoint, itemPivot, {}, {}, true);
}

// A press stops coasting at once, while a smooth scroll runs on until a drag begins.
void RecyclingList::onInitializePotentialDrag(PointerEventData& e) { velocity_ = 0; }

void RecyclingList::onBeginDrag(PointerEventData& e) {
    if (!params_.dragEnabled) return;
    glm::vec2 local;
    // Measured from the press position, so the distance moved before the drag was recognised
    // counts too.
    if (!events::screenPointToLocal(node(), e.pressPosition, local, e.pressCamera.get())) return;
    dragging_ = true;
    smooth_.active = false;
    dragStartPointer_ = axisOf(local);
    dragStartOffset_ = offset_;
}

void RecyclingList::onDrag(PointerEventData& e) {
    if (!dragging_) return;
    glm::vec2 local;
    if (!events::screenPointToLocal(node(), e.position, local, e.pressCamera.get())) return;
    float moved = axisOf(local) - dragStartPointer_;
    // Moving right lowers a horizontal offset and moving up raises a vertical one, so the content
    // follows the pointer.
    float want = dragStartOffset_ + (params_.horizontal ? -moved : moved);
    if (!params_.loop) {
        float max = maxOffset();
        if (want < 0) want = -scrollmath::rubberDelta(-want, viewSize());
        if (want > max) want = max + scrollmath::rubberDelta(want - max, viewSize());
    }
    // Written directly because setOffset would clamp away the overscroll; step pulls it back after
    // the drag ends.
    offset_ = want;
    updateNow();
}

void RecyclingList::onEndDrag(PointerEventData& e) { dragging_ = false; }

void RecyclingList::onScroll(PointerEventData& e) {
    float d = params_.horizontal ? e.scrollDelta.x : -e.scrollDelta.y;
    // A horizontal list with no sideways wheel movement uses the vertical wheel instead.
    if (d == 0) d = params_.horizontal ? -e.scrollDelta.y : 0;
    setOffset(offset_ + d * kWheelStep);
}

// Unscaled time keeps scrolling independent of the game's time scale.
void RecyclingList::lateUpdate() { step(static_cast<float>(Clock::instance().unscaledDeltaTime())); }

void RecyclingList::step(float dt) {
    dt_ = dt;
    if (!initialized_) return;
    float view = viewSize();
    // A new view size lays the list out again, whatever reads the row starts before that.
    const bool viewChanged = view != lastView_;
    if (viewChanged) {
        if (lastView_ >= 0 && onViewportSizeChanged) guarded("list viewport changed", [&] { onViewportSizeChanged(); });
        lastView_ = view;
        startsDirty_ = true;
    }
    float before = offset_;
    if (smooth_.active) {
        smooth_.elapsed += dt;
        float t = smooth_.duration <= 0 ? 1 : std::min(1.0f, smooth_.elapsed / smooth_.duration);
        offset_ = smooth_.from + (smooth_.to - smooth_.from) * smoothStep(t);
        bool keepGoing = true;
        // A progress callback stops the scroll by returning false, but one whose owner is gone
        // does not.
        if (smooth_.progress) keepGoing = smooth_.progress(t) || !smooth_.progress.alive();
        if (t >= 1 || !keepGoing) {
            smooth_.active = false;
            // Taken out before the call, so the callback can start another scroll without its own
            // being overwritten. A scroll stopped by its progress callback does not report done.
            auto done = std::move(smooth_.done);
            smooth_.done = {};
            updateNow();
            if (t >= 1) guarded("list scroll done", [&] { done(); });
            return;
        }
    } else if (!dragging_) {
        // Move first, then decelerate: with a rate of 0 the list moves exactly at the velocity set each frame.
        offset_ += velocity_ * dt;
        // The rate is the share of velocity left after one second: 0.25 leaves half after 0.5
        // seconds.
        velocity_ *= std::pow(params_.decelerationRate, dt);
        if (std::abs(velocity_) < kStopSpeed) velocity_ = 0;
        if (!params_.loop) {
            float max = maxOffset();
            if (offset_ < 0 || offset_ > max) {
                float edge = offset_ < 0 ? 0 : max;
                // Covers dt / 0.1 of the overshoot per frame: at 0.02 seconds, offset -50 moves to
                // -40. Within half a unit it snaps to the edge, so the spring comes to rest.
                float k = dt <= 0 ? 0 : std::min(1.0f, dt / kSpringTime);
                offset_ += (edge - offset_) * k;
                if (std::abs(offset_ - edge) < 0.5f) offset_ = edge;
                velocity_ = 0;
            }
        }
    } else if (dt > 0) {
        // While dragging, velocity is blended towards the pointer's speed, so one uneven frame
        // does not decide the coasting after release. At 0.02 seconds a fifth of the difference is
        // taken.
        float fresh = (offset_ - prevOffset_) / dt;
        velocity_ += (fresh - velocity_) * std::min(1.0f, dt * kVelocityBlend);
    }
    prevOffset_ = offset_;
    if (viewChanged || offset_ != before || startsDirty_ || twinPass_) updateNow();
}

}  // namespace engine
