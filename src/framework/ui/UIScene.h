#pragma once
// The base of full-screen pages, shown one at a time by SceneManager. A page keeps its asynchronously loaded
// assets while hidden; the scene stack releases them when the page leaves the stack for good.
//
// Hook order on a push: OnPush (first time on the stack), SetVisible(true) -> OnShow -> OnShowScene -> OnTop.
// A covered page gets OnLeaveTop, OnHideScene and SetVisible(false).

#include "engine/core/Any.h"
#include "framework/ui/UITemplate.h"

namespace Tavrel {

class UIScene : public UITemplate {
  public:
    void OnHide() override {}

    virtual void OnShowScene(const engine::Any& param = {}) { _CheckMemory(); }
    virtual void _CheckMemory();
    virtual void OnHideScene() {}
    virtual void OnPush(const engine::Any& param = {}) {}
    virtual void OnPop() {}
    virtual void OnTop();
    virtual void OnLeaveTop() {}

    void SetShowParam(engine::Any param) { _show_param = std::move(param); }
    const engine::Any& showParam() const { return _show_param; }
    // Pages that hold many pictures (the lobby) clean memory each time they show.
    void ConfigGarbageCollect(bool enable) { _gc_enable = enable; }

  protected:
    engine::Any _show_param;

  private:
    bool _gc_enable = false;
};

}  // namespace Tavrel
