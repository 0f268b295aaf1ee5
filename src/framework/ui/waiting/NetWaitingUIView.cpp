#include "framework/ui/waiting/NetWaitingUIView.h"

#include "engine/core/Clock.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"

namespace Tavrel {
namespace {

constexpr const char* kTemplatePath = "Main/Other/NetWaitingUI";
constexpr float kTurnDegreesPerSecond = 270;

// The net layer's view: makes the screen on first use and keeps it above every other layer's content.
class LazyWaitingView : public NetWaitingView {
  public:
    void setMaskVisible(bool visible) override {
        if (auto* v = view(visible)) v->setMaskVisible(visible);
    }
    void setAnimationVisible(bool visible) override {
        if (auto* v = view(visible)) v->setAnimationVisible(visible);
    }
    void setOverlayActive(bool active) override {
        if (auto* v = view(active)) v->node()->setActive(active);
    }

    NetWaitingUIView* made() const { return view_.get(); }

  private:
    // Nothing is made just to be hidden.
    NetWaitingUIView* view(bool needed) {
        if (view_) return view_.get();
        // Before the asset system starts (the first calls of the start-up) there is nothing to show it with yet.
        if (!needed || !AssetsLoadManager::Instance().Ready()) return nullptr;
        // The overlay lives for the process, outside the screen cache: it is never parked or evicted.
        engine::Node* root = uiHost().instantiateTemplate(UIManager::fullTemplatePath(kTemplatePath));
        if (!root) return nullptr;
        root->setName("NetWaitingUI");
        auto* made = root->addComponent<NetWaitingUIView>();
        if (engine::Node* top = LayerManager::instance().getLayer(LayerType::TIPS)) {
            made->node()->setParent(top, false);
            made->node()->stretch();
        }
        made->node()->setAsLastSibling();
        made->node()->setActive(true);
        view_ = made;
        return made;
    }
    engine::Ref<NetWaitingUIView> view_;
};

LazyWaitingView& lazy() {
    static LazyWaitingView view;
    return view;
}

}  // namespace

void NetWaitingUIView::install() { NetWaitingUI::getInstance().setView(&lazy()); }

NetWaitingUIView* NetWaitingUIView::current() { return lazy().made(); }

void NetWaitingUIView::OnAwake() {
    NetWaitingUIViewGen::OnAwake();
    wantUpdate(true);
    if (c_image_mask) c_image_mask->setRaycastTarget(true);
    if (c_spine_hero) c_spine_hero->setRaycastTarget(false);
}

void NetWaitingUIView::setMaskVisible(bool visible) {
    if (c_image_mask) c_image_mask->node()->setActive(visible);
    if (visible) node()->setAsLastSibling();
}

void NetWaitingUIView::setAnimationVisible(bool visible) {
    if (c_spine_hero) c_spine_hero->node()->setActive(visible);
}

void NetWaitingUIView::update() {
    if (!c_spine_hero || !c_spine_hero->node()->activeSelf()) return;
    engine::Node* mark = c_spine_hero->node();
    float turn = static_cast<float>(engine::Clock::instance().unscaledDeltaTime()) * kTurnDegreesPerSecond;
    mark->setLocalRotationZ(mark->localEuler().z - turn);
}

}  // namespace Tavrel
