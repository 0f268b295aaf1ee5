/*
 * Collects the greeting dialogs due after login and shows them together, highest level first.
 * initialize listens for the event list and for the codes that greetings name. The event list's
 * arrival queues the first greetings and starts a per-frame timer, while the other codes may add
 * more to the same list. When the time is up, OnUpdate shows the list and uninitialize takes every
 * listener off, so later signals add nothing until initialize runs again.
 */
#include "Game/Lobby/LobbyLoginPopupManager.h"

#include "Game/Lobby/LobbyScreens.h"

#include <algorithm>

#include "Game/Common/GuideSignals.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/User.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/StartOver.h"
#include "framework/core/Global.h"
#include "framework/core/LocalData.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace {

// Registered during static initialisation, so the manager joins the login steps without being
// named by the login code.
const bool kLoginStep =
    LoginStartup::add("LobbyLoginPopupManager.initialize", [] { LobbyLoginPopupManager::Instance().initialize(); });

using Manager = LobbyLoginPopupManager;

}  // namespace

// A listener for one code. The callback receives only the payload, so the object remembers which
// code it stands for.
struct LobbyLoginPopupManager::Again : engine::Object {
    explicit Again(ObserverCode code) : code(code) {}
    void fire(const engine::Any&) { Instance().lookAgain(code); }
    ObserverCode code;
};

// Both are defaulted here, after Again is defined, because destroying the held Again objects needs
// the complete type.
LobbyLoginPopupManager::LobbyLoginPopupManager() = default;
LobbyLoginPopupManager::~LobbyLoginPopupManager() = default;

// The greetings, their scenes and the hooks before them are registered by the features' static initialisers;
// what is registered later goes when the game starts over.
std::vector<LobbyLoginPopupManager::Greeting>& LobbyLoginPopupManager::registered() {
    static std::vector<Greeting> greetings;
    static const bool named = engine::backToItsStart(greetings);
    (void)named;
    return greetings;
}

bool LobbyLoginPopupManager::AddGreeting(Greeting greeting) {
    registered().push_back(std::move(greeting));
    return true;
}

std::vector<std::string_view>& LobbyLoginPopupManager::scenes() {
    // The lobby's own scene is always in the list; features append theirs.
    static std::vector<std::string_view> names{LobbyScreen::kClass};
    static const bool named = engine::backToItsStart(names);
    (void)named;
    return names;
}

bool LobbyLoginPopupManager::AddGreetingScene(std::string_view scene_class) {
    scenes().push_back(scene_class);
    return true;
}

std::vector<void (*)()>& LobbyLoginPopupManager::beforeGreeting() {
    static std::vector<void (*)()> hooks;
    static const bool named = engine::backToItsStart(hooks);
    (void)named;
    return hooks;
}

bool LobbyLoginPopupManager::AddBeforeGreeting(void (*hook)()) {
    beforeGreeting().push_back(hook);
    return true;
}

void LobbyLoginPopupManager::initialize() {
    // Taking off the earlier listeners first keeps a repeated initialize from attaching them
    // twice.
    uninitialize();
    Observer::getInstance().attach(ObserverCode::EVENT_LIST_ARRIVED, {this, &Manager::_OnInit}, false);
    for (const Greeting& greeting : registered()) {
        if (!greeting.again) continue;
        // Several greetings may name one code, but one listener is enough, since lookAgain walks
        // all greetings. A second one would make each signal look twice.
        bool listened =
            std::any_of(_again.begin(), _again.end(), [&](const auto& a) { return a->code == *greeting.again; });
        if (listened) continue;
        // Held by pointer so that the object keeps its address when the vector grows; the same
        // address is needed to detach it.
        _again.push_back(std::make_unique<Again>(*greeting.again));
        Observer::getInstance().attach(*greeting.again, {_again.back().get(), &Again::fire}, false);
    }
    _start_check_timeout = false;
    _looked_once.clear();
    _time = 0;
    _list.clear();
}

void LobbyLoginPopupManager::uninitialize() {
    Observer::getInstance().detach(ObserverCode::EVENT_LIST_ARRIVED, {this, &Manager::_OnInit});
    // Must come before _again is cleared, because the detach uses the objects' addresses and
    // codes.
    for (const auto& again : _again) Observer::getInstance().detach(again->code, {again.get(), &Again::fire});
    _again.clear();
    if (auto* pump = Tavrel::Global::Instance()) pump->unregisterUpdate({this, &Manager::OnUpdate});
    _list.clear();
}

void LobbyLoginPopupManager::AddToList(Data data) {
    // One greeting per level, and the first to arrive keeps the place: if a level 3 dialog is
    // queued, a second one of level 3 is dropped.
    for (const Data& held : _list)
        if (held.exclusive_level == data.exclusive_level) return;
    _list.push_back(std::move(data));
}

bool LobbyLoginPopupManager::guarded() const {
    return GuideSignals::duringNewbieGuide() || User::skip_guide >= 1 || User::in_create_guide;
}

bool LobbyLoginPopupManager::isOpen(std::string_view dialog) {
    auto& ui = Tavrel::UIManager::instance();
    std::string name(dialog);
    // Asked first, so GetUI is called only for a dialog that is already loaded.
    if (!ui.isLoaded(name)) return false;
    return Tavrel::PopUpManager::instance().IsShow(dynamic_cast<Tavrel::UIDialog*>(ui.GetUI(name)));
}

bool LobbyLoginPopupManager::shownToday(const char* key) {
    return Tavrel::TimeUtil::isSameDay(Tavrel::LocalData::getInstance().getInt(key), Tavrel::TimeUtil::now());
}

std::vector<LobbyLoginPopupManager::DailyGreetingMark>& LobbyLoginPopupManager::dailyGreetingMarks() {
    static std::vector<DailyGreetingMark> marks;
    return marks;
}

void LobbyLoginPopupManager::AddDailyGreetingMark(DailyGreetingMark mark) { dailyGreetingMarks().push_back(mark); }

// Stamps the given time on the greetings with a daily key, then lets the added marks do the same
// for days kept elsewhere. With the current time, shownToday holds for those keys until the day
// changes.
void LobbyLoginPopupManager::MarkDailyGreetingsShown(int32_t when) {
    for (const Greeting& greeting : registered())
        if (greeting.daily_key) Tavrel::LocalData::getInstance().setInt(greeting.daily_key, when);
    for (DailyGreetingMark mark : dailyGreetingMarks()) mark(when);
}

void LobbyLoginPopupManager::look(const Greeting& greeting) {
    // The tests run in this order so that due() is asked last, only for a greeting that is neither
    // open nor already shown today. A greeting without a due function is never queued.
    if (isOpen(greeting.dialog)) return;
    if (greeting.daily_key && shownToday(greeting.daily_key)) return;
    if (!greeting.due || !greeting.due()) return;
    AddToList({.dialog = std::string(greeting.dialog),
               .exclusive_level = Tavrel::ToInt(greeting.level),
               .alpha = greeting.alpha});
    if (greeting.daily_key) Tavrel::LocalData::getInstance().setInt(greeting.daily_key, Tavrel::TimeUtil::now());
    if (greeting.click_log) Tavrel::LogService::LogButtonClick(greeting.click_log);
}

void LobbyLoginPopupManager::_OnInit(const engine::Any&) {
    // While the guide runs nothing is marked as started, so a later event list can still begin the
    // collection. Once started, further event lists are ignored.
    if (guarded() || _start_check_timeout) return;
    for (const Greeting& greeting : registered())
        if (greeting.at_event_list) look(greeting);
    _start_check_timeout = true;
    if (auto* pump = Tavrel::Global::Instance()) pump->registerUpdate({this, &Manager::OnUpdate});
}

void LobbyLoginPopupManager::lookAgain(ObserverCode code) {
    // A guarded code is looked at once per login, and not while the guide runs.
    bool skip_guarded = guarded() || std::find(_looked_once.begin(), _looked_once.end(), code) != _looked_once.end();
    // Tells whether a guarded greeting was really looked at in this pass. During the guide they
    // are skipped, the code is not recorded, and its next signal gets the look instead.
    bool any_guarded = false;
    for (const Greeting& greeting : registered()) {
        // An unset `again` never equals a code. Unguarded greetings are looked at on every signal,
        // guarded ones only when skip_guarded is false; as that was settled before the loop, all
        // guarded greetings of one code share the same pass.
        if (greeting.again != code || (greeting.again_guarded && skip_guarded)) continue;
        any_guarded = any_guarded || greeting.again_guarded;
        look(greeting);
    }
    if (any_guarded) _looked_once.push_back(code);
}

void LobbyLoginPopupManager::OnUpdate() {
    // Adds up frame times from the moment _OnInit registered the update, leaving the other codes
    // time to arrive.
    _time += static_cast<float>(engine::Clock::instance().deltaTime());
    if (_time < kCollectSeconds) return;
    DoPopupWindow();
    // Comes after the popups are created, since it empties _list; it also unregisters this update,
    // so the list is shown once.
    uninitialize();
}

void LobbyLoginPopupManager::DoPopupWindow() {
    // Highest level first: levels 1, 3, 2 are created as 3, 2, 1.
    std::stable_sort(_list.begin(), _list.end(),
                     [](const Data& a, const Data& b) { return a.exclusive_level > b.exclusive_level; });
    auto& ui = Tavrel::UIManager::instance();
    for (const Data& entry : _list) {
        // The hooks run once for each queued greeting, before its dialog is looked up, so they
        // must bear being called several times in a row.
        for (auto hook : beforeGreeting()) hook();
        // A greeting whose dialog is not registered is a wiring fault: the log names it, and the player, who
        // asked for nothing, sees nothing of it.
        if (ui.GetUITypeByName(entry.dialog).empty()) {
            engine::log::error("greeting {} is not registered: left out", entry.dialog);
            continue;
        }
        auto& popup = Tavrel::ScenePopUpManager::Create(
            entry.dialog,
            {.param = entry.user_data, .show_mask = true, .click_mask_close = true, .mask_alpha = entry.alpha},
            entry.exclusive_level);
        // Limit is called for each greeting scene before Show, so the popup knows its permitted
        // scenes by the time it is shown.
        for (std::string_view scene : scenes()) popup.Limit(scene);
        popup.Show();
    }
}
