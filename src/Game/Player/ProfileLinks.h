#pragma once
// What the profile screens open in the login feature and the lobby, plugged in by them at start-up so that
// the profile needs none of their headers. An empty link logs one line and does nothing.

#include <functional>
#include <string>

#include "engine/core/Any.h"
#include "engine/core/Callback.h"

struct ProfileLinks {
    // The server entry dialog.
    std::function<void()> openEntryDialog;
    // Posts the system-notice list and opens the announcement dialog once it is stored; `failed` runs when
    // the request fails.
    std::function<void(engine::Callback<void()> failed)> openNotices;
    // Asks the server to switch to the account bound to a provider; `done` runs after success.
    std::function<void(int bind_type, const std::string& passport, const std::string& token,
                       engine::Callback<void()> done)>
        requestSwitch;
    // Sets (or clears, with an empty callback) the one handler of a successful provider binding.
    std::function<void(engine::Callback<void()>)> setOnBindSuc;
    // ":JP-" when the current region has a row of the region table, else empty.
    std::function<std::string()> serverNamePrefix;
    // The full text of one announcement, given the list's notice record.
    std::function<void(const engine::Any& notice)> openNoticeDetail;
    // The help entry of that id.
    std::function<void(int faq_id)> openFaq;
    // The highest campaign stage reached.
    std::function<int()> curMaxDungeonId;

    static ProfileLinks& instance();
};
