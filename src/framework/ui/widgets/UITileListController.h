#pragma once
// Turns a scroll view into a virtualised grid: the content is sized for every datum, but only the rows that fit
// in the viewport plus one exist as item objects, placed by data index and rebound as the content scrolls. The
// controller is a plain member of the screen that owns it. A refresh (SetDataProvider, ResetPosition) puts the
// content back at the top and binds the rows that stand there.
//
//   UITileListController<RankInfo, RankItemUITpl> _list;
//   _list.InitTileList(scroll, itemTemplate, 4, 4);   // in OnAwake
//   _list.SetDataProvider(_ranks);                    // whenever the data change
//
// K is a scene component implementing IUITileListItemRenderer<T>; its second argument is the number given with
// the data (the same for every item), not the datum's position.

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Tavrel {

template <class T>
class IUITileListItemRenderer {
  public:
    virtual ~IUITileListItemRenderer() = default;
    virtual void UpdateTileListItemData(const T& data, int data_index) = 0;
};

// What the controller needs of a scroll view; the engine's scroll view plugs in through a small adapter.
class ITileScrollView {
  public:
    virtual ~ITileScrollView() = default;
    virtual engine::Node* content() const = 0;
    virtual engine::Rect viewport() const = 0;
    virtual bool vertical() const = 0;
    // The content's layout components stop placing children.
    virtual void disableContentLayout() {}
    // Gives the viewport its size now when a layout that has not run yet is to set it.
    virtual void settleViewport() {}
    // One listener at most: setting replaces, an empty function removes.
    virtual void setValueChanged(std::function<void()> listener) = 0;
};

template <class T, class K>
class UITileListController {
  public:
    void InitTileList(ITileScrollView* scroll_rect, engine::Node* item = nullptr, float vertical_gap = 0,
                      float horizontal_gap = 0, std::function<void(K*)> act_init = {}) {
        InitTileList(scroll_rect, item, 0, 0, 0, 0, vertical_gap, horizontal_gap, std::move(act_init));
    }
    void InitTileList(ITileScrollView* scroll_rect, engine::Node* item, int col, int row, float col_width,
                      float row_height, float vertical_gap, float horizontal_gap, std::function<void(K*)> act_init) {
        _vertical_gap = vertical_gap;
        _horizontal_gap = horizontal_gap;
        _scroll = scroll_rect;
        _act_init = std::move(act_init);
        engine::Node* content = scroll_rect->content();
        scroll_rect->disableContentLayout();
        _pool_Parent = content;
        if (!item) {
            for (std::size_t i = 0; i < content->childCount(); ++i) {
                engine::Node* child = content->child(i);
                child->setAnchors({0, 1}, {0, 1});
                child->setPivot({0, 1});
                child->setActive(false);
                newItem(child);
                item = child;
            }
        } else {
            item->setActive(false);
        }
        _pool_Prefab = item;
        _row_cnt = row;
        _col_cnt = col;
        _row_height = row_height;
        _col_width = col_width;
        if (scroll_rect->vertical()) {
            if (_col_cnt == 0) _col_cnt = 1;
            if (_col_width == 0) _col_width = std::floor(content->rect().width);
        } else {
            if (_row_cnt == 0) _row_cnt = 1;
            if (_row_height == 0) _row_height = std::floor(content->rect().height);
        }
        if (_col_width == 0 && item) _col_width = item->sizeDelta().x;
        if (_row_height == 0 && item) _row_height = item->sizeDelta().y;
        _row_height += _vertical_gap;
        _col_width += _horizontal_gap;
    }

    void SetDataProvider(std::vector<T> datas, int hero_count_in_battle = 0) {
        _datas = std::move(datas);
        refresh(hero_count_in_battle);
    }
    void ResetPosition() {
        if (_pool_Parent) _pool_Parent->setAnchoredPosition({0, 0});
        refresh(0);
    }
    void SetItemPivot(float x, float y) { _pivot = {x, y}; }
    void SetAnchorsMin(float x, float y) { _anchors_min = {x, y}; }
    void SetAnchorsMax(float x, float y) { _anchors_max = {x, y}; }
    void SetOffset(float x, float y) { _row_col_offset = {x, y}; }
    // The items hang from the content's top left, where a vertical list lays its rows out from.
    void PinItemsTopLeft() {
        SetItemPivot(0, 1);
        SetAnchorsMin(0, 1);
        SetAnchorsMax(0, 1);
    }

    void ClearItems(bool is_destoryall = false) {
        for (int i = _item_showed_count - 1; i >= 0; --i)
            if (_item_list[i].gameObject) _item_list[i].gameObject->setActive(false);
        _item_showed_count = 0;
        _data_start_index = -1;
    }

    // Items made so far (never fewer than shown), and the first datum shown.
    std::size_t itemCount() const { return _item_list.size(); }
    int shownCount() const { return _item_showed_count; }
    int dataStartIndex() const { return _data_start_index; }
    K* itemAt(int slot) const { return _item_list[slot].item.get(); }
    // The items shown, in slot order.
    std::vector<K*> shownItems() const {
        std::vector<K*> shown;
        for (int slot = 0; slot < _item_showed_count; ++slot) shown.push_back(itemAt(slot));
        return shown;
    }

    // The scroll view's value-changed event.
    void OnScroll() {
        if (!_scroll || !_scroll->vertical() || count() < 1 || _row_height <= 0) return;
        glm::vec2 p = _pool_Parent->anchoredPosition();
        if (std::floor(_lastPosition.y / _row_height) == std::floor(p.y / _row_height)) return;
        _lastPosition = p;
        moveWindow(p);
    }

  private:
    struct UITileListItemData {
        engine::Ref<K> item;
        engine::Ref<engine::Node> gameObject;
    };

    int count() const { return static_cast<int>(_datas.size()); }
    static int ceilDiv(int a, int b) { return b <= 0 ? 0 : a / b + (a % b ? 1 : 0); }

    void newItem(engine::Node* object) {
        K* item = object->getComponent<K>().get();
        if (!item) item = object->addComponent<K>();
        if (_pivot != glm::vec2(0, 0)) object->setPivot(_pivot);
        if (_anchors_max != glm::vec2(0, 0)) object->setAnchorMax(_anchors_max);
        if (_anchors_min != glm::vec2(0, 0)) object->setAnchorMin(_anchors_min);
        if (_act_init) _act_init(item);
        _item_list.push_back({item, object});
    }

    int rows() const { return _row_cnt >= 1 ? _row_cnt : ceilDiv(count(), _col_cnt); }

    void moveWindow(glm::vec2 p) {
        engine::Rect v = _scroll->viewport();
        int c = static_cast<int>(std::ceil(v.height / _row_height));
        int total = rows();
        int shown = std::min(total, c + 1);
        int r = std::clamp(static_cast<int>(std::floor(p.y / _row_height)), 0, std::max(total, 0));
        int first = std::max(0, r < total - c ? r : total - c - 1);
        updateWindow(first, shown, _col_cnt);
    }

    void refresh(int hero_count_in_battle) {
        if (!_scroll || !_pool_Parent) return;
        _hero_count_in_battle = hero_count_in_battle;
        int n = count();
        _scroll->setValueChanged({});
        ClearItems();
        _real_row_cnt = _row_cnt;
        _real_col_cnt = _col_cnt;
        if (_col_cnt == 0) _real_col_cnt = ceilDiv(n, _row_cnt);
        if (_row_cnt == 0) _real_row_cnt = ceilDiv(n, _col_cnt);
        // The rows to make follow from the viewport's height: a screen filled as it first shows is laid out first.
        if (_scroll->viewport().height < 1) _scroll->settleViewport();
        engine::Rect v = _scroll->viewport();
        _pool_Parent->setSizeDelta(
            {std::max(_col_width * _real_col_cnt, v.width), std::max(_row_height * _real_row_cnt, v.height)});
        // The content goes back to the top, so the window starts where the content now stands.
        _pool_Parent->setAnchoredPosition({0, 0});
        _lastPosition = {0, 0};
        if (_scroll->vertical() && _row_height > 0)
            moveWindow({0, 0});
        else
            updateWindow(0, _row_cnt, ceilDiv(n, std::max(_row_cnt, 1)));
        _scroll->setValueChanged([this] { OnScroll(); });
    }

    void updateWindow(int R, int S, int C) {
        int n = count();
        int first = R * C;
        int last = std::min(first + S * C - 1, n - 1);
        int m = last < first ? 0 : last - first + 1;
        while (static_cast<int>(_item_list.size()) < m && _pool_Prefab) {
            engine::Node* copy = _pool_Prefab->clone(_pool_Parent.get());
            copy->setActive(false);
            newItem(copy);
        }
        m = std::min(m, static_cast<int>(_item_list.size()));
        int oldStart = _data_start_index, oldCount = _item_showed_count;
        auto inOld = [&](int i) { return oldStart >= 0 && i >= oldStart && i < oldStart + oldCount; };
        auto visit = [&](int i) {
            if (inOld(i)) {
                std::swap(_item_list[i - first], _item_list[i - oldStart]);
                return;
            }
            UITileListItemData& slot = _item_list[i - first];
            if (!slot.gameObject || !slot.item) return;
            if (!slot.gameObject->activeSelf()) slot.gameObject->setActive(true);
            slot.gameObject->setAnchoredPosition({_col_width * static_cast<float>(i % C) + _row_col_offset.x,
                                                  -_row_height * static_cast<float>(i / C) + _row_col_offset.y});
            slot.item->UpdateTileListItemData(_datas[i], _hero_count_in_battle);
        };
        if (oldStart <= first)
            for (int i = first; i < first + m; ++i) visit(i);
        else
            for (int i = first + m - 1; i >= first; --i) visit(i);
        _data_start_index = first;
        for (int k = oldCount - 1; k >= m; --k)
            if (_item_list[k].gameObject) _item_list[k].gameObject->setActive(false);
        _item_showed_count = m;
    }

    ITileScrollView* _scroll = nullptr;
    int _row_cnt = 0, _col_cnt = 0;
    float _row_height = 0, _col_width = 0;
    float _vertical_gap = 4, _horizontal_gap = 4;
    std::vector<T> _datas;
    int _hero_count_in_battle = 0;
    glm::vec2 _lastPosition{0, 0};
    int _real_row_cnt = 0, _real_col_cnt = 0;
    glm::vec2 _row_col_offset{0, 0}, _pivot{0, 0}, _anchors_min{0, 0}, _anchors_max{0, 0};
    std::vector<UITileListItemData> _item_list;
    int _item_showed_count = 0;
    int _data_start_index = -1;
    std::function<void(K*)> _act_init;
    engine::Ref<engine::Node> _pool_Prefab;
    engine::Ref<engine::Node> _pool_Parent;
};

}  // namespace Tavrel
