#pragma once
// The engine's scroll view as the tile list's scroll: its content, its viewport's rectangle, its axis, and its
// moves told to the one listener the list sets. The content's layout and size fitter are switched off and it is
// pinned at the viewport's top left, since the list places the rows and sizes the content itself.
//
//   Tavrel::ScrollRectTiles _scroll_tiles;              // a member beside the list, made in OnAwake:
//   _scroll_tiles.attach(c_scroll_heros.get());
//   _list.InitTileList(&_scroll_tiles, row_template, 10);

#include <functional>
#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/widgets/UITileListController.h"

namespace Tavrel {

class ScrollRectTiles : public engine::Object, public ITileScrollView {
  public:
    ScrollRectTiles() = default;
    ScrollRectTiles(const ScrollRectTiles&) = delete;
    ScrollRectTiles& operator=(const ScrollRectTiles&) = delete;
    ~ScrollRectTiles() override { setValueChanged({}); }

    void attach(engine::ScrollRect* scroll) {
        setValueChanged({});
        _scroll = scroll;
    }
    bool attached() const { return _scroll && _scroll->content(); }

    engine::Node* content() const override { return _scroll ? _scroll->content() : nullptr; }
    engine::Rect viewport() const override {
        engine::Node* view = _scroll ? _scroll->viewport() : nullptr;
        return view ? view->rect() : engine::Rect{};
    }
    bool vertical() const override { return _scroll && _scroll->vertical(); }
    void disableContentLayout() override {
        engine::Node* box = content();
        if (!box) return;
        if (auto group = box->getComponent<engine::LayoutGroup>()) group->setEnabled(false);
        if (auto fitter = box->getComponent<engine::ContentSizeFitter>()) fitter->setEnabled(false);
        box->setAnchors({0, 1}, {0, 1});
        box->setPivot({0, 1});
        box->setAnchoredPosition({0, 0});
    }
    // The layouts above the viewport run in the frame after a change; the outermost one is run at once.
    void settleViewport() override {
        engine::Node* view = _scroll ? _scroll->viewport() : nullptr;
        engine::Node* top = nullptr;
        for (engine::Node* n = view ? view->parent() : nullptr; n; n = n->parent()) {
            auto group = n->getComponent<engine::LayoutGroup>();
            if (group && group->enabled()) top = n;
        }
        if (top) engine::layout::rebuildImmediate(top);
    }
    void setValueChanged(std::function<void()> listener) override {
        if (_scroll) _scroll->onValueChanged.remove({this, &ScrollRectTiles::_moved});
        _listener = std::move(listener);
        if (_scroll && _listener) _scroll->onValueChanged.add({this, &ScrollRectTiles::_moved});
    }

  private:
    void _moved(glm::vec2) {
        if (_listener) _listener();
    }
    engine::Ref<engine::ScrollRect> _scroll;
    std::function<void()> _listener;
};

}  // namespace Tavrel
