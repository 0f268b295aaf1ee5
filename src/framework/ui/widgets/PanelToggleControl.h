#pragma once
// Tabs of a tabbed screen: each tab type pairs a panel with a toggle. Exactly one panel shows, and none before
// the first show (a registered panel waits hidden); the toggles are switched to match without raising their
// events; a tab can be refused by its open check, and CheckOpen shows or hides tab toggles by their checks. A plain
// member of its screen. Every show re-applies toggles and panels, also for the tab already shown, and remembers the
// shown type.
//
// Also here: the guide's way to ask a named screen about its panels, and three toggle helpers.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UITemplate.h"

namespace Tavrel {

class PanelToggleControl {
  public:
    struct Info {
        int type = 0;
        engine::Ref<engine::Toggle> toggle;
        engine::Ref<UITemplate> panel;
        std::function<bool()> check_open;
    };

    PanelToggleControl();
    void Regist(int type, UITemplate* panel, engine::Toggle* toggle, std::function<bool()> check_open = {},
                std::function<void(engine::Toggle*)> act_click = {});
    // Unknown keys throw engine::MissingError.
    void Show(int type);
    void Show(const UITemplate* panel);
    void Show(const engine::Toggle* toggle);
    void HideAllPanels();
    void CheckOpen();
    void Foreach(const std::function<bool(int, engine::Toggle*, UITemplate*)>& visit) const;
    engine::Toggle* GetToggle(int type) const;
    bool IfShowed(int type) const;
    int GetCurrentShowType() const { return _current_show_type; }

  private:
    const Info& find(int type) const;
    void _KeepShownToggle(const Info& refused);
    void _ShowInfo(const Info& info);

    std::vector<std::shared_ptr<Info>> _order;
    std::map<int, std::shared_ptr<Info>> _type_dic;
    int _current_show_type = 0;
    // Owns the toggles' listeners, so they end with the control.
    std::unique_ptr<engine::Object> owner_;
};

class IPanelToggleControlOwner {
  public:
    virtual ~IPanelToggleControlOwner() = default;
    virtual void ShowPanel(int type) = 0;
    virtual bool IfPanelShowed(int type) = 0;
};

namespace PanelToggleControlOwnerManager {
void Regist(const std::string& name, IPanelToggleControlOwner* owner);
// Unknown names throw engine::MissingError; an owner that has been destroyed since shows no panel.
bool ifPanelShowed(const std::string& name, int panel_id);
}  // namespace PanelToggleControlOwnerManager

// Shows exactly one object of a list by index.
class ToggleGroupEx : public engine::Cloneable<ToggleGroupEx> {
  public:
    std::vector<engine::Ref<engine::Node>> _group_items;
    int _current_index = 0;
    int current_index() const { return _current_index; }
    void SetIndex(int index, bool force_set = false);
    void remapRefs(const engine::CloneMap& map) override;
};

// Swaps a toggle's "texton" and "textoff" children with its state. With is_fanhui set, the next change only
// clears the flag.
class ToggleItemHelp : public engine::Cloneable<ToggleItemHelp> {
  public:
    bool is_fanhui = false;
    void SetValue(bool ison);

  protected:
    void start() override;

  private:
    void onChanged(bool on);
    engine::Ref<engine::Node> texton, textoff;
};

// Gives every toggle below it a ToggleItemHelp.
class ToggleHelper : public engine::Cloneable<ToggleHelper> {
  protected:
    void start() override;
};

}  // namespace Tavrel
