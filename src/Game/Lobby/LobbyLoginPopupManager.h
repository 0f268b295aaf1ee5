#pragma once
// The greeting dialogs after a login: offers and events that qualify are collected for a short while after
// the event list arrives, then handed in one go to the scene pop-up queue, which shows them one at a time,
// highest level first, on the campaign or the lobby scene only. Each dialog is collected once per login
// (the first of a level stays); a few show only once per server day on this device.
//
// Nothing is collected while the guide runs or when the story was skipped; the sequence then waits for the
// next login's initialize.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Any.h"
#include "engine/core/Object.h"
#include "framework/core/Singleton.h"
#include "framework/ui/ScenePopUpManager.h"

class LobbyLoginPopupManager : public Singleton<LobbyLoginPopupManager>, public engine::Object {
  public:
    static constexpr float kCollectSeconds = 0.2f;
    static constexpr float kDefaultAlpha = 0.5f;
    static constexpr float kOfferAlpha = 0.8f;

    struct Data {
        std::string dialog;  // the dialog's class name
        int exclusive_level = 0;
        engine::Any user_data;
        float alpha = kDefaultAlpha;
    };

    void initialize();
    void uninitialize();
    void AddToList(Data data);
    const std::vector<Data>& list() const { return _list; }
    // The features whose greeting came due while they are still to come, in hand-over order.
    const std::vector<std::string>& skipped() const { return _skipped; }
    bool collecting() const { return _start_check_timeout; }

    // The greetings that show once per server day on this device are marked as shown on the day of `when`
    // (server seconds), in the store they are looked up in.
    static void MarkDailyGreetingsShown(int32_t when);
    // A feature whose once-a-day greeting pops from a store of its own marks it shown too.
    using DailyGreetingMark = void (*)(int32_t when);
    static void AddDailyGreetingMark(DailyGreetingMark mark);

    void OnUpdate();
    void DoPopupWindow();

    // Triggers.
    void _OnInit(const engine::Any& = {});
    void ShowFirstCharge(const engine::Any& = {});
    void _ShowSignIn(const engine::Any& = {});
    void _OnActivityHolidayInit(const engine::Any& = {});

  private:
    static std::vector<DailyGreetingMark>& dailyGreetingMarks();
    bool guarded() const;
    void collect(const char* dialog, Tavrel::DialogExclusiveLevel level, float alpha, const char* stored_key = nullptr,
                 const char* click_log = nullptr);
    static bool isOpen(const char* dialog);
    static bool shownToday(const char* key);

    void _OnFirstCharge();
    void _OnGoddnessLoad();
    void _GrowUpTask();
    void _InitUserBack();
    void _OnEvnetSummonShow();
    void _showLinkActivity();
    void _InitHeroPractice();
    void _InitHeroSkinGiftBag();
    void _InitBuyAnimals();
    void _OnLoginFace();

    std::vector<Data> _list;
    std::vector<std::string> _skipped;
    bool _start_check_timeout = false;
    bool _activity_holiday_timeout = false;
    float _time = 0;
};
