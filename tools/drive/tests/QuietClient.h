#pragma once
// A client for the driver's own tests: every order does nothing and every question finds nothing, over the
// lobby page on a 720x1280 screen. A test's client overrides only what its case needs.

#include <gtest/gtest.h>

#include <sstream>
#include <string_view>

#include "ClientSide.h"

namespace drive {

// Whether what a run wrote holds the text; a failure shows all of it.
inline ::testing::AssertionResult Says(const std::ostringstream& out, std::string_view text) {
    if (out.str().find(text) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "what the run wrote does not say \"" << text << "\":\n" << out.str();
}

class QuietClient : public ClientSide {
  public:
    void start(const ClientStart&) override {}
    void stop() override {}
    void restart() override {}
    bool settle(double) override { return true; }
    void advance(double) override {}
    void login() override {}
    void tap(const std::string&) override {}
    void hold(const std::string&, double) override {}
    void drag(const std::string&, double, double) override {}
    void type(const std::string&, const std::string&) override {}
    void back() override {}
    void tapAt(double, double) override {}
    void dragAt(double, double, double, double) override {}
    std::vector<TouchPoint> touchables() override { return {}; }
    std::pair<double, double> screenSize() override { return {720, 1280}; }
    void open(const std::string&, bool) override {}
    std::vector<std::string> screenClasses() override { return {}; }
    void closeScreens() override {}
    void host(const std::string&, const std::vector<std::string>&) override {}
    void set(const std::string&, const std::string&) override {}
    bool screenShown(const std::string& screen) override { return screen == "LobbyUIScene"; }
    bool quitRequested() override { return false; }
    std::string shownScreens() override { return "top page: LobbyUIScene"; }
    std::optional<std::string> text(const std::string&) override { return std::nullopt; }
    std::optional<bool> visible(const std::string&) override { return std::nullopt; }
    std::vector<std::string> toasts() override { return {}; }
    std::vector<std::string> sounds() override { return {}; }
    std::vector<HostCall> hostCalls() override { return {}; }
    std::vector<std::string> takeErrors() override { return {}; }
    std::string tree(const std::string&) override { return {}; }
    bool screenshot(const std::filesystem::path&) override { return false; }
    std::vector<double> frameTimes(int) override { return {}; }
    Memory memory() override { return {}; }
};

}  // namespace drive
