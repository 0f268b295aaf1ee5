/*
 * Constructing the host installs it for the net layer and destroying it installs null, so it has
 * to outlive the calls a test makes. The device answers are constants, which lets a test write out
 * whole request bodies, while uid, now, reach and online are fields to change between calls.
 */
#pragma once
// A host for the net layer's tests: texts are marked by their table, toasts and analytics are recorded.

#include <string>
#include <vector>

#include "framework/net/NetHost.h"

struct RecordingHost : Tavrel::NetHost {
    RecordingHost() { Tavrel::NetHost::install(this); }
    ~RecordingHost() override { Tavrel::NetHost::install(nullptr); }

    void toast(const std::string& text) override { toasts.push_back(text); }
    std::string text(const std::string& key) override { return "T:" + key; }
    std::string versionText(const std::string& key) override { return "V:" + key; }
    std::string userId() override { return uid; }
    int64_t serverNow() override { return now; }
    Tavrel::NetReach reachability() override { return reach; }
    std::string deviceModel() override { return "phone"; }
    std::string osDescription() override { return "os"; }
    std::string countryCode() override { return "KR"; }
    std::string deviceId() override { return "dev-1"; }
    std::string packageVersion() override { return "1.2"; }
    std::string clientVersion() override { return "77"; }
    // Keeps the name alone; the fields are dropped.
    void analyticsEvent(const std::string& name, const engine::HttpFields& fields) override { events.push_back(name); }
    void analyticsEventAt(const std::string& name, const std::map<std::string, std::string>& properties,
                          int64_t timeMs) override {
        // Meant for events that carry a guide_id: at() throws std::out_of_range without one. Event
        // "guide" with id "1&2&3&0" is kept as "guide 1&2&3&0".
        timedEvents.emplace_back(name + " " + properties.at("guide_id"), timeMs);
    }
    void reportGameEvent(const std::string& kind, const std::string& key, const std::string& value) override {
        gameEvents.push_back(kind + "|" + key + "|" + value);
    }
    int64_t onlineTime() override { return online; }
    void setOnlineTime(int64_t seconds) override { online = seconds; }

    std::string uid;
    // In seconds; the guide times derived from it are in milliseconds.
    int64_t now = 1700000000;
    int64_t online = -1;
    Tavrel::NetReach reach = Tavrel::NetReach::Wifi;
    std::vector<std::string> toasts, events, gameEvents;
    std::vector<std::pair<std::string, int64_t>> timedEvents;
};
