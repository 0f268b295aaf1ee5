/*
 * Runs a row of cards that is dragged sideways, snaps to a card and reports which one is in the
 * middle. Init lays the cards out around the template card and remembers their start positions;
 * dragging and sliding shift the whole row by one amount, so the spacing holds. Focus is not set
 * by those moves: each card measures its own distance from the middle in update and claims
 * CurIndex when close enough. is_draging stays set until a slide has finished, which keeps clicks
 * during it from counting as clicks on the focused card.
 */
#include "framework/ui/widgets/DynamicScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, DynamicScrollView> kView{"DynamicScrollView"};
const engine::Registered<engine::Component, DynamicScrollViewItem> kItem{"DynamicScrollViewItem"};

}  // namespace

void DynamicScrollView::awake() {
    if (!built_ && EditorMode) Init(ItemCount);
}

void DynamicScrollView::Init(int count) {
    if (!goItem) return;
    built_ = true;
    ItemCount = count;
    // With five cards the middle is 2 and the offsets run from -2 to 2 times space; with four it
    // is 1 and they run from -1 to 2.
    m_MidItemIndex = (count - 1) / 2;
    m_Items.clear();
    for (int i = 0; i < count; ++i) {
        engine::Node* itemNode = goItem.get();
        // The template itself serves as the middle card, and the others are clones placed around
        // it.
        if (i != m_MidItemIndex) {
            itemNode = goItem->clone(node());
            itemNode->setLocalScale({kSideScale, kSideScale, 1});
            itemNode->setAnchoredPosition(goItem->anchoredPosition() +
                                          glm::vec2(space * static_cast<float>(i - m_MidItemIndex), 0));
        }
        // Clones made after the middle card was handled already carry the item component, so it is
        // looked for before one is added.
        auto item = itemNode->getComponent<DynamicScrollViewItem>();
        m_Items.push_back(item ? item.get() : itemNode->addComponent<DynamicScrollViewItem>());
    }
    m_StartPoses.clear();
    for (auto& item : m_Items) m_StartPoses.push_back(item->node()->anchoredPosition());
    // No card is current yet, so the first card whose update finds it near the middle raises a
    // focus event.
    CurIndex = -1;
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        m_Items[i]->node()->setActive(false);
        m_Items[i]->node()->setAnchoredPosition(m_StartPoses[i]);
    }
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        m_Items[i]->dynamic_scroll_view = this;
        m_Items[i]->node()->setActive(true);
        m_Items[i]->_Index = static_cast<int>(i);
    }
    SortIndex();
}

void DynamicScrollView::SortIndex() {
    std::vector<engine::Ref<DynamicScrollViewItem>> order;
    for (auto& item : m_Items)
        if (item) order.push_back(item);
    // Farthest cards come first and each is then made the last sibling, so the nearest ends up
    // last and draws over its neighbours. The stable sort keeps list order for cards at equal
    // distance.
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) {
        return std::abs(a->node()->anchoredPosition().x) > std::abs(b->node()->anchoredPosition().x);
    });
    for (auto& item : order) item->node()->setAsLastSibling();
}

// Just tells the listeners; moving the row to a card is the work of ClickFocus.
void DynamicScrollView::FocusIndex(int index) { OnIndexChange(index); }

void DynamicScrollView::OnDrag(glm::vec2& delta) {
    is_draging = true;
    // The caller's delta is scaled in place, so the cards and the drag listeners work with the
    // same amount.
    delta *= kDragScale;
    for (auto& item : m_Items)
        if (item) item->node()->setAnchoredPosition(item->node()->anchoredPosition() + glm::vec2(delta.x, 0));
    SortIndex();
    OnDragCallback(delta);
}

int DynamicScrollView::nearestToCentre() const {
    int best = -1;
    float bestDistance = 0;
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        if (!m_Items[i]) continue;
        float d = std::abs(m_Items[i]->node()->anchoredPosition().x);
        // The strict comparison gives a tie to the lower index; -1 remains when no card is alive.
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

void DynamicScrollView::slideAll(float by, bool sortBeforeDone) {
    // The number marks this slide as the latest, so the completion of an earlier one cannot clear
    // is_draging while this one is still running.
    int slide = ++slide_;
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        if (!m_Items[i]) continue;
        engine::Node* n = m_Items[i]->node();
        engine::Tween& t = engine::tween::moveAnchoredX(n, n->anchoredPosition().x + by, m_AnimTime);
        // The tweens share one duration, so the completion on the last card stands for the whole
        // row.
        if (i + 1 < m_Items.size()) continue;
        t.onComplete({this, [this, slide, sortBeforeDone] {
                          if (slide != slide_) return;
                          if (sortBeforeDone) SortIndex();
                          is_draging = false;
                          if (!sortBeforeDone) SortIndex();
                      }});
    }
}

void DynamicScrollView::OnEndDrag() {
    is_draging = true;
    // Besides having nothing to snap to, an empty list would wrap the unsigned size() - 1 below.
    if (m_Items.empty() || m_StartPoses.empty()) return;
    // Before any card was focused there is no current card: the nearest to the centre is the one.
    int current = CurIndex >= 0 && CurIndex < static_cast<int>(m_Items.size()) ? CurIndex : nearestToCentre();
    if (current < 0) return;
    float centre = m_StartPoses[(m_Items.size() - 1) / 2].x;
    // If the middle is at 0 and the current card was let go at 40, the whole row slides by -40.
    slideAll(centre - m_Items[current]->node()->anchoredPosition().x, false);
    OnEndDragCallback(CurIndex >= 0 ? CurIndex : current);
}

void DynamicScrollView::ClickFocus(int index, bool click_focused) {
    if (index < 0 || index >= static_cast<int>(m_Items.size()) || !m_Items[index] || m_StartPoses.empty()) return;
    float centre = m_StartPoses[(m_Items.size() - 1) / 2].x;
    is_draging = true;
    slideAll(centre - m_Items[index]->node()->anchoredPosition().x, true);
    // Listeners hear of the target as the slide starts, so a following view turns along with it.
    // The card's own update reports it again on reaching the middle if it was not current.
    OnIndexChange(index);
    if (click_focused) OnClickItemCallback(index);
}

void DynamicScrollViewItem::update() {
    if (!dynamic_scroll_view && node()->parent()) {
        auto found = node()->parent()->getComponentInChildren<DynamicScrollView>(true);
        if (found) dynamic_scroll_view = found.get();
    }
    if (!dynamic_scroll_view) return;
    DynamicScrollView& view = *dynamic_scroll_view;
    float d = std::abs(node()->anchoredPosition().x);
    // The scale falls in a straight line with distance and is clamped: a card at a quarter of
    // scale_rate has scale 0.75, and one at scale_rate or beyond has 0.
    float scale = 1 - std::clamp(d / view.scale_rate, 0.0f, 1.0f);
    node()->setLocalScale(scale);
    // Cards stand one space apart, so at most one is within half a space. Exactly halfway neither
    // is, and the old index stays.
    bool near = d < view.space * 0.5f;
    if (imgSelectTag) imgSelectTag->setActive(!near);
    if (near && view.CurIndex != _Index) {
        // Set before the callbacks, so listeners already read the new index and the next frame
        // does not raise the event again.
        view.CurIndex = _Index;
        OnFocus();
        view.SortIndex();
    }
}

void DynamicScrollViewItem::OnFocus() {
    engine::log::info("On Focus item {}", _Index);
    if (dynamic_scroll_view) dynamic_scroll_view->FocusIndex(_Index);
}

void DynamicScrollViewItem::OnClick() {
    if (!dynamic_scroll_view) return;
    DynamicScrollView& view = *dynamic_scroll_view;
    // Has to be worked out before ClickFocus, which sets is_draging. A click on a side card
    // therefore only brings it to the middle; another click once the slide is over counts as a
    // click on the item.
    bool focused = !view.is_draging && view.CurIndex == _Index;
    view.ClickFocus(_Index, focused);
}

}  // namespace Tavrel
