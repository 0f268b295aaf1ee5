/*
 * Runs the server-opening event's scene, a row of toggles that each bring up one panel. OnAwake
 * ties every panel to its toggle and to a KFHDProxy check under an id from 0 to 5. OnPush then
 * shows the toggles whose check passes, gathers their red dots, lets startTab choose and opens
 * that panel. From there a toggle change only needs the on and off pictures redrawn, which
 * refreshTabImages does for all six at once.
 */
#include "Game/LifeActivity/ui/ActivityKFHDUIScene.h"

#include <array>
#include "Game/LifeActivity/LifeActivityScreens.h"

#include "Game/Common/RedPointUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/LifeActivity/KFHDProxy.h"
#include "Game/LifeActivity/ui/KFHDPanels.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/TimedEvent/EventManager.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/text/Lang.h"

namespace {

using WidgetRefs::show;

// Lets other code open the scene by a KFHDScreen value through Tavrel::openScreen, without
// including this class.
const Tavrel::ScreenEntry<KFHDScreen> kKFHDScreen{[](const KFHDScreen&) { ActivityKFHDUIScene::Open(); }};
const Tavrel::ScreenClass<ActivityKFHDUIScene> kScene{ActivityKFHDUIScene::OBJECT_TEMPLATE_PATH};
constexpr int kHelpEntry = 162098;
// Key into the event table; OnPush takes the scene's title from that row.
constexpr int kEventId = 12;

}  // namespace

void ActivityKFHDUIScene::Open(const std::string&) {
    Tavrel::SceneManager::instance().pushScene<ActivityKFHDUIScene>();
}

// Works on plain pairs so that it can be tested without a scene. A hidden tab is skipped before
// its dot is looked at. With dots on tabs 0, 3 and 5 the result is 5; if tab 5 is hidden it is 3.
// With no dots and tabs 0 to 2 hidden it is 3, and with nothing shown it is 0.
int ActivityKFHDUIScene::startTab(const std::vector<std::pair<bool, bool>>& shown_and_dot) {
    int first_shown = -1, last_dot = -1;
    for (std::size_t i = 0; i < shown_and_dot.size(); ++i) {
        const auto& [shown, dot] = shown_and_dot[i];
        if (!shown) continue;
        if (first_shown < 0) first_shown = static_cast<int>(i);
        if (dot) last_dot = static_cast<int>(i);
    }
    // Without a red dot the first running tab opens: a tab that has ended would close the scene at its first
    // second while the others still run.
    if (last_dot >= 0) return last_dot;
    return first_shown >= 0 ? first_shown : 0;
}

void ActivityKFHDUIScene::OnAwake() {
    ActivityKFHDUISceneGen::OnAwake();
    using Tavrel::SceneObjectEx::AddComponentIfNeeded;
    auto& proxy = KFHDProxy::getInstance();
    // A panel or toggle that the layout lacks is left unregistered, so a reduced layout still
    // loads.
    auto add = [this](int id, Tavrel::UITemplate* panel, engine::Toggle* toggle, std::function<bool()> open) {
        if (panel && toggle) panel_control.Regist(id, panel, toggle, std::move(open));
    };
    // startTab returns a position in the list OnPush builds, and Show takes that number as an id.
    // The ids must therefore match the order in which Foreach visits the panels; a new tab needs
    // the next number and a place at the end.
    if (c_panelqmkhuitpl)
        add(0, AddComponentIfNeeded<PanelQMKHUITpl>(c_panelqmkhuitpl->node()), c_button_qmkh.get(),
            [&proxy] { return proxy.IfQMKHOpen(); });
    if (c_paneltsjluitpl)
        add(1, AddComponentIfNeeded<PanelTSJLUITpl>(c_paneltsjluitpl->node()), c_button_tsjl.get(),
            [&proxy] { return proxy.IfTSJLOpen(); });
    if (c_paneltshjuitpl)
        add(2, AddComponentIfNeeded<PanelTSHJUITpl>(c_paneltshjuitpl->node()), c_button_tshj.get(),
            [&proxy] { return proxy.IfTSHJOpen(); });
    if (c_panelkfhdchargeuitpl)
        add(3, AddComponentIfNeeded<PanelKFHDChargeUITpl>(c_panelkfhdchargeuitpl->node()), c_button_charge.get(),
            [&proxy] { return proxy.IfKFCZOpen(); });
    if (c_panelkfhdchargekeepuitpl)
        add(4, AddComponentIfNeeded<PanelKFHDChargeKeepUITpl>(c_panelkfhdchargekeepuitpl->node()),
            c_button_charge_keep.get(), [&proxy] { return proxy.IfKFLXCZOpen(); });
    if (c_panelkfhdcostuitpl)
        add(5, AddComponentIfNeeded<PanelKFHDCostUITpl>(c_panelkfhdcostuitpl->node()), c_button_cost.get(),
            [&proxy] { return proxy.IfKFXFOpen(); });
}

void ActivityKFHDUIScene::OnPush(const engine::Any& param) {
    ActivityKFHDUISceneGen::OnPush(param);
    if (c_text_title) {
        // A missing event row or an empty name falls back to the fixed title key.
        const auto* event = EventManager::Instance().EventConfigMaps.find(kEventId);
        c_text_title->setText(Lang::get(event && !event->name().empty() ? event->name() : "EVENT_NAME_KFHD"));
    }
    auto& proxy = KFHDProxy::getInstance();
    // The toggles are switched before the list is built, because the loop below reads each one's
    // active state as "shown".
    show(c_button_qmkh, proxy.IfQMKHOpen());
    show(c_button_tsjl, proxy.IfTSJLOpen());
    show(c_button_tshj, proxy.IfTSHJOpen());
    show(c_button_charge, proxy.IfKFCZOpen());
    show(c_button_charge_keep, proxy.IfKFLXCZOpen());
    show(c_button_cost, proxy.IfKFXFOpen());
    std::vector<std::pair<bool, bool>> tabs;
    panel_control.Foreach([&tabs](int, engine::Toggle* toggle, Tavrel::UITemplate*) {
        const bool shown = toggle && toggle->node()->activeSelf();
        // The dot is asked for only when the toggle is shown, so a hidden tab enters the list as
        // false, false.
        tabs.emplace_back(shown, shown && Utils::RedPointVisible(toggle->node()));
        return false;  // on to the next tab
    });
    panel_control.Show(startTab(tabs));
    // Redrawn here as well, so the pictures are right even if Show changed no toggle and no
    // handler ran.
    refreshTabImages();
}

// Derives every picture from its toggle's present state and keeps none of its own, so it can run
// at any time and any number of times. A missing toggle counts as off.
void ActivityKFHDUIScene::refreshTabImages() {
    auto pair = [](const engine::Ref<engine::Toggle>& toggle, const engine::Ref<engine::Image>& on,
                   const engine::Ref<engine::Image>& off) {
        const bool is_on = toggle && toggle->isOn();
        show(on, is_on);
        show(off, !is_on);
    };
    pair(c_button_qmkh, c_image_qmkh_on, c_image_qmkh_off);
    pair(c_button_tsjl, c_image_tsjl_on, c_image_tsjl_off);
    pair(c_button_tshj, c_image_tshj_on, c_image_tshj_off);
    pair(c_button_charge, c_image_charge_on, c_image_charge_off);
    pair(c_button_charge_keep, c_image_charge_keep_on, c_image_charge_keep_off);
    pair(c_button_cost, c_image_cost_on, c_image_cost_off);
}

void ActivityKFHDUIScene::_OnClickButton_help() {
    ActivityKFHDUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kHelpEntry});
}

void ActivityKFHDUIScene::_OnClickButton_close() {
    ActivityKFHDUISceneGen::_OnClickButton_close();
    Tavrel::SceneManager::instance().popScene();
}

// The six handlers differ by name alone. Each runs for both on and off, so one tab change may
// redraw the pictures twice with the same end result.
#define KFHD_TAB_HANDLER(name)                                 \
    void ActivityKFHDUIScene::_OnClickButton_##name(bool on) { \
        ActivityKFHDUISceneGen::_OnClickButton_##name(on);     \
        refreshTabImages();                                    \
    }
KFHD_TAB_HANDLER(qmkh)
KFHD_TAB_HANDLER(tsjl)
KFHD_TAB_HANDLER(tshj)
KFHD_TAB_HANDLER(charge)
KFHD_TAB_HANDLER(charge_keep)
KFHD_TAB_HANDLER(cost)
#undef KFHD_TAB_HANDLER
