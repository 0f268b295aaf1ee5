#pragma once
// The greeting dialogs after a login: offers and events that qualify are collected for a short while after
// the event list arrives, then handed in one go to the scene pop-up queue, which shows them one at a time,
// highest level first, on the campaign or the lobby scene only. Each dialog is collected once per login
// (the first of a level stays); a few show only once per server day on this device.
//
// Nothing is collected while the guide runs or when the story was skipped; the sequence then waits for the
// next login's initialize.
//
// Each feature registers its greeting from its own folder, with the rule that says whether it is due:
//
//   const bool kGreeting = LobbyLoginPopupManager::AddGreeting({.dialog = "GrowUpTaskUIDialog",
//       .level = Tavrel::DialogExclusiveLevel::GROW_UP, .due = [] { return hasGrowUpTask(); }});

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Any.h"
#include "engine/core/Object.h"
#include "framework/core/ObserverCode.h"
#include "framework/core/Singleton.h"
#include "framework/ui/ScenePopUpManager.h"

class LobbyLoginPopupManager : public Singleton<LobbyLoginPopupManager>, public engine::Object {
  public:
    LobbyLoginPopupManager();
    ~LobbyLoginPopupManager() override;

    static constexpr float kCollectSeconds = 0.2f;
    static constexpr float kDefaultAlpha = 0.5f;
    static constexpr float kOfferAlpha = 0.8f;

    struct Data {
        std::string dialog;  // the dialog's class name
        int exclusive_level = 0;
        engine::Any user_data;
        float alpha = kDefaultAlpha;
    };

    // A feature's greeting. It is looked at when the event list arrives, and again each time `again` fires on the
    // bus until the hand-over (while the guide runs too, unless `again_guarded`, which also looks only once).
    struct Greeting {
        std::string_view dialog;  // the dialog's class name
        Tavrel::DialogExclusiveLevel level = Tavrel::DialogExclusiveLevel::NORMAL;
        std::function<bool()> due;
        float alpha = kDefaultAlpha;
        const char* daily_key = nullptr;  // greets once per server day on this device: the key of the stored day
        const char* click_log = nullptr;  // the click logged when it is collected
        bool at_event_list = true;
        std::optional<ObserverCode> again = {};
        bool again_guarded = false;
    };
    static bool AddGreeting(Greeting greeting);
    static const std::vector<Greeting>& greetings() { return registered(); }
    // A scene on which the greetings may show, besides the lobby's, named by its class.
    static bool AddGreetingScene(std::string_view scene_class);
    // Runs before each collected greeting is queued.
    static bool AddBeforeGreeting(void (*hook)());

    void initialize();
    void uninitialize();
    void AddToList(Data data);
    const std::vector<Data>& list() const { return _list; }
    bool collecting() const { return _start_check_timeout; }

    // The greetings that show once per server day on this device are marked as shown on the day of `when`
    // (server seconds), in the store they are looked up in.
    static void MarkDailyGreetingsShown(int32_t when);
    // A feature whose once-a-day greeting pops from a store of its own marks it shown too.
    using DailyGreetingMark = void (*)(int32_t when);
    static void AddDailyGreetingMark(DailyGreetingMark mark);

    void OnUpdate();
    void DoPopupWindow();

    // Triggers: the event list arrived; a code that greetings are looked at again on fired.
    void _OnInit(const engine::Any& = {});
    void lookAgain(ObserverCode code);
    // Whether the greeting's stored day is today.
    static bool shownToday(const char* key);

  private:
    static std::vector<DailyGreetingMark>& dailyGreetingMarks();
    static std::vector<Greeting>& registered();
    static std::vector<std::string_view>& scenes();
    static std::vector<void (*)()>& beforeGreeting();
    struct Again;  // listens to one code that greetings are looked at again on
    bool guarded() const;
    void look(const Greeting& greeting);
    static bool isOpen(std::string_view dialog);

    std::vector<Data> _list;
    std::vector<std::unique_ptr<Again>> _again;
    std::vector<ObserverCode> _looked_once;
    bool _start_check_timeout = false;
    float _time = 0;
};
