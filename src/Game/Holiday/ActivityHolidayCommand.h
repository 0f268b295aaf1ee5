#pragma once
// Requests of the holiday events; both instances share them and differ by their paths.

#include <functional>

#include "engine/core/NotBuiltYet.h"

class ActivityHolidayCommand {
  public:
    // Asks for the event's configuration; `done` runs when it has arrived.
    static void requestConfig(std::function<void()> done) {
        NotBuiltYet("holiday event");
        if (done) done();
    }
    // Asks for the event's info; `done` runs when it has arrived.
    static void requestInfo(std::function<void()> done) {
        NotBuiltYet("holiday event");
        if (done) done();
    }
};

class ActivityHolidayCopyCommand {
  public:
    static void requestConfig(std::function<void()> done) {
        NotBuiltYet("holiday event");
        if (done) done();
    }
    static void requestInfo(std::function<void()> done) {
        NotBuiltYet("holiday event");
        if (done) done();
    }
};
