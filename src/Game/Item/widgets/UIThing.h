#pragma once
// The square item icon: the item's picture on a quality background, a quality frame, count, optional name and
// tag, shard mark, quality-level badge, double-reward badge, red dot and mask. Lists take icons from the pools
// (UIThingPool and its kin), which clear an icon when it goes back, so a screen's handlers never fire for the
// next screen. An icon picture may arrive after the icon shows another item or is gone: only the latest request
// sets the picture, and a dead icon is skipped.
//
//   UIThing* icon = UIThingPool::getInstance().Spawn(c_content->node());
//   icon->showThing(thing, false, true);
//   icon->func_click = {this, &BagUIDialog::onGoodsClick};

#include <glm/vec2.hpp>

#include <functional>
#include <string>

#include "Game/Item/ThingPtr.h"
#include "UIThingUITplGen.h"
#include "engine/core/Callback.h"
#include "engine/render/Color.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/SceneObjectPool.h"

namespace engine {
class CanvasGroup;
}
namespace Tavrel {
class DepthSortUIRoot;
}

// A plain icon that nothing listens to (no func_click, no onIconClick) is a picture: a tap on it goes on to what it
// lies on, a row's button, as a tap on its frame would. An icon whose clicks are turned off takes the tap and does
// nothing with it, and the icons that show a tip take every tap.
class UIThing : public engine::FreshCloneable<UIThing, UICodeGenerate::UIThingUITplGen>,
                public engine::IPointerClickHandler,
                public engine::IHandlerFilter {
  public:
    static constexpr const char* kQualityLevelFolder = "Assets/Textures/UIResources/Common/~pictures/HeroQualityLevel/";
    static constexpr int kMaxQualityLevelMark = 9;

    int thing_id = 0;
    engine::Callback<void(int)> func_click;
    engine::Callback<void(const ThingPtr&)> onIconClick;
    ThingPtr thing;

    void OnAwake() override;
    void onPointerClick(engine::PointerEventData& e) override { OnPointerClick(e); }
    virtual void OnPointerClick(engine::PointerEventData& e);
    bool handlesEvent(const std::type_info& kind) const override;

    void showThing(ThingPtr thing, bool show_mask = false, bool show_name = false, bool show_double_bonues = false,
                   bool show_red_dot = false, bool show_frame = true);
    void showThing(int thing_id, const std::string& icon_path, int quality, ThingType thing_type, int count = 1,
                   bool showMask = false, bool show_name = false, const std::string& name = "",
                   const std::string& tag = "");
    // Empty below 2, else in unit form.
    void setCount(int count);
    // Also writes the count into the item shown; 0 shows only with show_zero.
    void setCount(int count, bool show_zero);
    void SetCountVisible(bool value = false);
    void SetSizeDelta(int size);
    void SetGrey(bool value = false);
    void SetAllGrey(bool value = false);
    void resetName(const std::string& name);
    void setColor(engine::Color color);
    void hideThing();
    virtual void clear();
    void ShowQualityBg(bool value);
    void SetTouchEnable(bool enable) { _if_can_click = enable; }
    // Opens the item tip (the relic tip for a relic) beside the icon, toward the middle of the UI root that
    // draws it; nothing when no UI root draws it.
    void ShowTips();
    static void HideTips();
    // Where the tip of an icon of that size at that point of its UI root opens.
    static glm::ivec2 tipsPosition(glm::vec2 point, float ui_width, float ui_height);

    int showIconRequests() const { return _show_icon_idx; }

  protected:
    // Whether a tap on the icon is its own to answer (see the class).
    virtual bool answersClicks() const { return !_if_can_click || func_click || onIconClick; }
    virtual void _SetQualityLevel(int thing_type);
    void _ShowIcon(const std::string& icon_path);

    bool _if_can_click = true;
    float _ui_width = 0, _ui_height = 0;

  private:
    // A widget added to a template that is not awake yet binds its children on first use.
    void ensureBound();
    void display(int quality, int thing_type, int count, const std::string& name, const std::string& tag,
                 bool show_name, bool show_mask, bool show_double_bonues, bool show_red_dot, bool show_frame);

    Tavrel::DepthSortUIRoot* uiRoot();

    engine::Ref<engine::CanvasGroup> _canvas_group;
    engine::Ref<Tavrel::DepthSortUIRoot> _ui_root;
    int _show_icon_idx = 0;
    std::string _icon_path_shown;
};

// Opens the item tip on a click.
class UIThingClickTips : public engine::FreshCloneable<UIThingClickTips, UIThing> {
  public:
    void OnPointerClick(engine::PointerEventData& e) override;

  protected:
    bool answersClicks() const override { return true; }
};

// Opens the item tip while a touch is held on it: after FRAME_SHOW_TIPS frames of holding the tip opens and
// clicks are off; letting go, or leaving the icon, closes the tip and turns clicks on again.
class UIThingTouchTips : public engine::FreshCloneable<UIThingTouchTips, UIThing>,
                         public engine::IPointerDownHandler,
                         public engine::IPointerExitHandler {
  public:
    static constexpr int FRAME_SHOW_TIPS = 60;

    void onPointerDown(engine::PointerEventData&) override;
    void onPointerExit(engine::PointerEventData&) override;
    void update() override;
    void clear() override;
    bool clicksEnabled() const { return _if_can_click; }

  protected:
    bool answersClicks() const override { return true; }

  private:
    bool _if_pointer_down = false;
    int _frame_pointer_down = 0;
};

// The icon of every list: one pool per process, clearing icons as they go back.
class UIThingPool : public Tavrel::SceneObjectPoolAutoSetTemplate<UIThing> {
  public:
    UIThingPool();
    static UIThingPool& getInstance();
};

// The same for the icons that open tips.
class UIThingClickTipsPool : public Tavrel::SceneObjectPoolAutoSetTemplate<UIThingClickTips> {
  public:
    UIThingClickTipsPool();
    static UIThingClickTipsPool& getInstance();
};
class UIThingTouchTipsPool : public Tavrel::SceneObjectPoolAutoSetTemplate<UIThingTouchTips> {
  public:
    UIThingTouchTipsPool();
    static UIThingTouchTipsPool& getInstance();
};
