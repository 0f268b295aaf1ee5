#pragma once
// The full-screen scene of a holiday event: a bar of tab icons and one panel per tab, one shown at a time. One
// template serves both events over their own generated bindings; the keys of the icons and panels come from
// the event's row of the variant table.

#include <string>
#include <utility>
#include <vector>

#include "Game/Holiday/ui/HolidayPanel.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

// The behaviour of a tab icon, over either event's icon binding.
class HolidayIconBehaviour {
  public:
    virtual ~HolidayIconBehaviour() = default;
    ActivityHolidayTab tab = ActivityHolidayTab::LOGIN;
    HolidayEvent* event = nullptr;
    std::function<void(HolidayIconBehaviour*)> act_click;
    virtual Tavrel::UITemplate* tpl() = 0;
    // Shows or hides the icon by CheckOpen and fills its names and pictures; answers whether it is shown.
    virtual bool checkVisible() = 0;
    virtual void isOn(bool on) = 0;
    virtual void UpdateRedDot(const engine::Any& = {}) = 0;
};

template <class Gen>
class HolidayIconItem : public Gen, public HolidayIconBehaviour {
  public:
    Tavrel::UITemplate* tpl() override { return this; }
    bool checkVisible() override;
    void isOn(bool on) override;
    void UpdateRedDot(const engine::Any& = {}) override;

  protected:
    void OnShow() override;
    void OnHide() override;
    void _OnClickToggle_object(bool on) override;
};

class HolidaySceneBehaviour {
  public:
    // Shows the panel of the tab; -1 picks the open tab of lowest sort_id below 10, else LOGIN; a hidden tab
    // falls back to the first shown icon, and with none shown no panel shows.
    virtual void OpenPanel(int tab) = 0;
    // Shows or hides the input mask over the scene.
    virtual void SetUIMask(bool on) = 0;
    virtual ~HolidaySceneBehaviour() = default;
};

template <class Gen>
class HolidayScene : public Gen, public HolidaySceneBehaviour {
  public:
    void OpenPanel(int tab) override;
    void SetUIMask(bool on) override;
    // The panel shown now, or null (for tests).
    HolidayTabPanel* shownPanel() const { return _tpl_panel_show; }
    // By tab: its icon and its panel, null until the tab first shows.
    const std::vector<std::pair<HolidayIconBehaviour*, HolidayTabPanel*>>& tabs() const { return _dic_tgl_panel; }

  protected:
    virtual HolidayEvent& holidayEvent() const = 0;
    // Puts the event's icon class on an icon's node.
    virtual HolidayIconBehaviour* iconOn(engine::Node* node) = 0;
    void OnAwake() override;
    void OnShowScene(const engine::Any& param) override;
    void OnHideScene() override;
    void _OnClickButton_close() override;
    void _OnClickButton_help() override;
    void _onToggleClick(HolidayIconBehaviour* icon);
    void _onHolidayConfig(const engine::Any&);

    // The tab's panel, made in its place the first time it is asked for.
    HolidayTabPanel* _panelAt(std::size_t index);

    std::vector<std::pair<HolidayIconBehaviour*, HolidayTabPanel*>> _dic_tgl_panel;
    struct PanelPlace {
        engine::Ref<engine::Node> node;
        const HolidayPanelMaker* maker = nullptr;
    };
    std::vector<PanelPlace> _panel_places;  // beside _dic_tgl_panel
    HolidayTabPanel* _tpl_panel_show = nullptr;
};

// The event's scene, opened at a tab by the link of the event ("-1" for the default tab, empty for LOGIN).
void openHolidayScene(HolidayEventId event, int tab);
// The number of a link parameter: "-1" for the default tab, empty for 0.
int holidayTabOf(const std::string& param);
// The event's scene when it is made, else null.
HolidaySceneBehaviour* holidayScene(HolidayEventId event);
