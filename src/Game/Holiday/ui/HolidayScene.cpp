/*
 * Keeps the registry of panel makers by event and tab, and opens or finds the scene of an event.
 * Panels register during static initialization; lookups come later.
 */
#include "Game/Holiday/ui/HolidayScene.h"

#include <map>

#include "Game/Holiday/ui/ActivityHolidayCopyUIScene.h"
#include "Game/Holiday/ui/ActivityHolidayUIScene.h"
#include "engine/util/Number.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"

namespace {

// A static local is built on first use, so registrations from other source files work whatever
// order their constants are initialized in.
std::map<std::pair<HolidayEventId, ActivityHolidayTab>, HolidayPanelMaker>& makers() {
    static std::map<std::pair<HolidayEventId, ActivityHolidayTab>, HolidayPanelMaker> registry;
    return registry;
}

template <class Scene>
void open(int tab) {
    Tavrel::UIManager::instance().LoadUI<Scene>();
    Tavrel::SceneManager::instance().pushScene<Scene>();
    if (Scene* scene = Tavrel::UIManager::instance().GetUI<Scene>()) scene->OpenPanel(tab);
}

}  // namespace

void registerHolidayPanel(HolidayEventId event, ActivityHolidayTab tab, HolidayPanelMaker maker) {
    makers()[{event, tab}] = std::move(maker);
}

const HolidayPanelMaker* holidayPanelMaker(HolidayEventId event, ActivityHolidayTab tab) {
    auto found = makers().find({event, tab});
    // The pointer stays valid as more makers are added, since a std::map does not move its
    // elements.
    return found == makers().end() ? nullptr : &found->second;
}

void openHolidayScene(HolidayEventId event, int tab) {
    if (event == HolidayEventId::HOLIDAY) return open<ActivityHolidayUIScene>(tab);
    open<ActivityHolidayCopyUIScene>(tab);
}

int holidayTabOf(const std::string& param) {
    if (param.empty()) return 0;
    // Text that is not a number falls back to 0.
    return engine::parseLenient<int>(param, 0);
}

// Peeks by name and creates nothing, so callers must handle null.
HolidaySceneBehaviour* holidayScene(HolidayEventId event) {
    auto& ui = Tavrel::UIManager::instance();
    if (event == HolidayEventId::HOLIDAY)
        return dynamic_cast<HolidaySceneBehaviour*>(ui.peekUI("ActivityHolidayUIScene"));
    return dynamic_cast<HolidaySceneBehaviour*>(ui.peekUI("ActivityHolidayCopyUIScene"));
}
