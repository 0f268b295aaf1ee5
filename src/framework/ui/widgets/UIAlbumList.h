#pragma once
// A horizontal carousel with one pooled item per datum: the item nearest the centre is focused and drawn on
// top, items shrink to 0.8 at one cell from the centre, drags move every item, and a release or click slides
// them (one cell per anim time) until one sits at the centre. A plain member of its screen: the screen calls
// UpdateAnimation each frame and hears focus and clicks through IUIAlbumList. Init wires the drags of the item
// root; an item's click calls _OnClick.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/widgets/InputControls.h"

namespace Tavrel {

class IUIAlbumList {
  public:
    virtual ~IUIAlbumList() = default;
    virtual void OnUIAlbumItemFocus(int dataIndex) = 0;
    virtual void OnUIAlbumItemClick(int dataIndex) = 0;
};

template <class D>
class IUIAlbumListItem {
  public:
    virtual ~IUIAlbumListItem() = default;
    virtual void UpdateItem(const D& data, int data_index) = 0;
};

template <class D, class R>
class UIAlbumList {
  public:
    static constexpr float kSideScale = 0.8f;

    void Init(IUIAlbumList* owner, engine::Node* transform, engine::Node* obj, int cell_width, float anim_time = 0.3f) {
        _pool.SetTemplateObjectTemplate(obj);
        _owner = owner;
        _anim_time = anim_time;
        _cell_width = static_cast<float>(cell_width);
        _item_root = transform;
        _inited = true;
        // A drag over the item root moves every item with the finger, measured where the items move; letting go
        // slides the focused one to the centre.
        UIEventTriggerListenerDrag* drag = UIEventTriggerListenerDrag::Get(transform);
        if (!drag) return;
        drag->onBeginDrag_ = [this](engine::PointerEventData& e) { _toLocal(e, _drag_from); };
        drag->onDrag_ = [this](engine::PointerEventData& e) {
            glm::vec2 at;
            if (!_toLocal(e, at)) return;
            _OnDrag(at - _drag_from);
            _drag_from = at;
        };
        drag->onEndDrag_ = [this](engine::PointerEventData&) { _OnEndDrag(); };
    }

    void SetDataList(std::vector<D> lst_data, int show_index) {
        if (!_inited || !_item_root) return;
        _lst_data = std::move(lst_data);
        _cur_index = show_index;
        int n = static_cast<int>(_lst_data.size());
        _mid_item_index = (n - 1) / 2;
        _data_count = n;
        _start_pos_list.assign(static_cast<std::size_t>(n), {0, 0});
        _pool.DespawnToHideLayer(kItemGroup);
        _ui_items.clear();
        for (int i = 0; i < n; ++i) {
            if (_pool.inactiveCount() == 0) ++made_;
            if (R* spawned = _pool.Spawn(_item_root.get(), kItemGroup)) _ui_items.push_back({-1, spawned});
        }
        for (int i = 0; i < static_cast<int>(_ui_items.size()); ++i) {
            UIItemData& item = _ui_items[i];
            item.data_index = i;
            engine::Node* node = item.ui_item->node();
            node->setLocalScale({kSideScale, kSideScale, 1});
            glm::vec2 pos{_cell_width * static_cast<float>(i - _mid_item_index), 0};
            node->setAnchoredPosition(pos);
            _start_pos_list[i] = pos;
            node->setActive(true);
            item.ui_item->UpdateItem(_lst_data[i], i);
        }
        if (show_index >= 0 && show_index < n) _MoveTo(show_index, true, false);
        _SortIndex();
        if (_owner) _owner->OnUIAlbumItemFocus(_cur_index);
    }

    void UpdateAnimation() {
        for (int i = 0; i < _data_count && i < static_cast<int>(_ui_items.size()); ++i)
            _UpdateItemAnimation(_ui_items[i], true);
    }

    // Destroys every item object, handed out or parked.
    void UnloadAllAsset() {
        _pool.UnloadAllAsset();
        _ui_items.clear();
    }

    void _OnDrag(glm::vec2 delta) {
        for (auto& item : _ui_items)
            if (item.ui_item)
                item.ui_item->node()->setAnchoredPosition(item.ui_item->node()->anchoredPosition() +
                                                          glm::vec2(delta.x, 0));
        _SortIndex();
    }
    void _OnEndDrag() { _MoveTo(_cur_index, false, true); }
    void _OnClick(int dataIndex) {
        _MoveTo(dataIndex, false, true);
        if (_owner) _owner->OnUIAlbumItemClick(dataIndex);
    }

    int currentIndex() const { return _cur_index; }
    R* itemAt(int dataIndex) const { return _ui_items[dataIndex].ui_item.get(); }
    std::size_t madeCount() const { return made_; }

  private:
    struct UIItemData {
        int data_index = -1;
        engine::Ref<R> ui_item;
    };

    bool _toLocal(const engine::PointerEventData& e, glm::vec2& out) const {
        return _item_root && engine::events::screenPointToLocal(_item_root.get(), e.position, out, e.pressCamera.get());
    }

    // The pool is this list's own: one spawn group holds the items handed out.
    static constexpr int kItemGroup = 0;

    void _MoveTo(int index, bool immediately, bool call_focus_event) {
        if (index < 0 || index >= static_cast<int>(_ui_items.size()) || !_ui_items[index].ui_item) return;
        float centre = _data_count > 0 ? _start_pos_list[(_data_count - 1) / 2].x : 0;
        float a = centre - _ui_items[index].ui_item->node()->anchoredPosition().x;
        if (immediately) {
            for (auto& item : _ui_items) {
                engine::Node* n = item.ui_item->node();
                n->setAnchoredPosition(n->anchoredPosition() + glm::vec2(a, 0));
                _UpdateItemAnimation(item, call_focus_event);
                _SortIndex();
            }
            return;
        }
        float seconds = _cell_width > 0 ? std::abs(a) / _cell_width * _anim_time : 0;
        int slide = ++slide_;
        for (std::size_t i = 0; i < _ui_items.size(); ++i) {
            engine::Node* n = _ui_items[i].ui_item->node();
            engine::Tween& t = engine::tween::moveAnchoredX(n, n->anchoredPosition().x + a, seconds);
            if (i + 1 < _ui_items.size()) continue;
            // The item root lives as long as the screen that owns this list.
            t.onComplete({_item_root.get(), [this, slide, i, call_focus_event] {
                              if (slide != slide_ || i >= _ui_items.size()) return;
                              _UpdateItemAnimation(_ui_items[i], call_focus_event);
                              _SortIndex();
                          }});
        }
    }

    void _UpdateItemAnimation(UIItemData& item, bool call_focus_event) {
        if (!item.ui_item || _cell_width <= 0) return;
        engine::Node* n = item.ui_item->node();
        float t = std::clamp(std::abs(n->anchoredPosition().x) / _cell_width, 0.0f, 1.0f);
        float s = 1 - (1 - kSideScale) * t;
        n->setLocalScale({s, s, s});
        if (t < 0.5f && item.data_index != _cur_index) {
            _cur_index = item.data_index;
            _SortIndex();
            if (call_focus_event && _owner) _owner->OnUIAlbumItemFocus(_cur_index);
        }
    }

    void _SortIndex() {
        std::vector<UIItemData*> order;
        for (auto& item : _ui_items)
            if (item.ui_item) order.push_back(&item);
        std::stable_sort(order.begin(), order.end(), [this](auto* a, auto* b) {
            return std::abs(a->data_index - _cur_index) > std::abs(b->data_index - _cur_index);
        });
        for (auto* item : order) item->ui_item->node()->setAsLastSibling();
    }

    IUIAlbumList* _owner = nullptr;
    float _cell_width = 0;
    float _anim_time = 0.3f;
    int _cur_index = 0;
    std::vector<D> _lst_data;
    int _data_count = 0;
    int _mid_item_index = 0;
    std::vector<glm::vec2> _start_pos_list;
    glm::vec2 _drag_from{0, 0};  // where the finger was at the last drag step, in the item root's space
    std::vector<UIItemData> _ui_items;
    engine::Ref<engine::Node> _item_root;
    SceneObjectPool<R> _pool;
    bool _inited = false;
    int slide_ = 0;
    std::size_t made_ = 0;
};

}  // namespace Tavrel
