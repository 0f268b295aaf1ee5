#pragma once
// A tab of an event screen: the item's name and icon in a selected and an unselected look, and its red dot.
// A tap hands the tab's item type to the screen's action. The activity centre's tabs show an activity instead:
// their dot is the activity's reward, kept in the red-dot tree under the activity's id.

#include <cstdint>
#include <functional>
#include <string>

#include "EventButtonIconUITplGen.h"
#include "engine/core/Callback.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

// The selected look of a tab icon, shared by the event tabs and the hero practice's tabs: selected shows the
// frame and the lit glow; unselected shows the plain glow and leaves the frame as it is.
void ShowTabIconSelection(const engine::Ref<engine::RectTransform>& light_none,
                          const engine::Ref<engine::Image>& image_select,
                          const engine::Ref<engine::RectTransform>& light_select, bool selected);

class EventButtonIconUITpl
    : public engine::FreshCloneable<EventButtonIconUITpl, UICodeGenerate::EventButtonIconUITplGen> {
  public:
    static constexpr const char* kIconFolder = "Assets/Textures/UIResources/Common/~pictures/Event/Eventtab/";

    void OnAwake() override;
    void UpdateInfo(int32_t event_type, const std::string& name, const std::string& icon_none,
                    const std::string& icon_select, engine::Callback<void(int32_t)> on_click);
    // An activity's tab: `has_reward` says whether the activity has a reward waiting, for its dot.
    void UpdateInfo(int32_t activity_id, std::function<bool()> has_reward, const std::string& name,
                    const std::string& icon_none, const std::string& icon_select,
                    engine::Callback<void(int32_t)> on_activity_click);
    void UpdateRedDot();
    void SetSelect(bool selected);
    void SetButtonActive(bool active);

    int32_t eventType() const { return _event_type; }
    bool selected() const;
    bool redDotShown() const;

  protected:
    void _OnClickButton_click() override;

  private:
    void _ShowLooks(const std::string& name, const std::string& icon_none, const std::string& icon_select);

    int32_t _event_type = 0;
    int32_t _activity_id = -1;
    std::function<bool()> _activity_reward;
    engine::Callback<void(int32_t)> _on_click;
    engine::Callback<void(int32_t)> _on_activity_click;
    engine::Ref<engine::Node> _red_dot;
};
