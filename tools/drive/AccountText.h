#pragma once
// What the driver reads of the stand-in's accounts: whose account a run plays, and a balance as the top bar
// writes it.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "StandinControl.h"

namespace drive {

// The player whose account a run reads: the uid of the latest call that sent one (the sample player's before any).
inline std::string playerUid(standin::StandinControl& server) {
    auto seen = server.requests(0);
    for (auto it = seen.rbegin(); it != seen.rend(); ++it)
        for (const auto& [name, value] : it->fields)
            if (name == "uid" && !value.empty()) return value;
    return "7";
}

// The top bar's short form of a balance: 9999, 29k, 32.5k, 1.2M. A half rounds up, as the bar rounds it:
// 10250 is 10.3k.
inline std::string balanceText(int64_t number) {
    auto upToOneDecimal = [](double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", std::round(value * 10.0) / 10.0);
        std::string out = text;
        if (out.size() > 2 && out.compare(out.size() - 2, 2, ".0") == 0) out.resize(out.size() - 2);
        return out;
    };
    constexpr int64_t kThousandsFrom = 10000;
    constexpr int64_t kMillionsFrom = 100000000;
    if (number < kThousandsFrom) return std::to_string(number);
    if (number < kMillionsFrom) return upToOneDecimal(static_cast<float>(number) / 1000.0f) + "k";
    return upToOneDecimal(static_cast<float>(number) / 1000000.0f) + "M";
}

// Watches the balances the top bars show against the account's. A bar may only move to a value the account
// held at some reading since the bar was last read: a bar hidden while a reply moved the account, and shown
// again after a later reply whose pushes were lost, shows what the first reply left, which is no fault.
class BalanceWatch {
  public:
    // Notes what the account holds for the balance `node` shows, at each reading, shown or not.
    void held(const std::string& node, int64_t value) { held_[node].insert(balanceText(value)); }
    // The bar's text as now read, with what the account now holds; the fault when it moved to a value the
    // account did not hold since the bar's last reading.
    std::optional<std::string> shown(const std::string& node, const std::string& text, int64_t value) {
        held(node, value);
        std::string& last = shown_[node];
        std::set<std::string>& since = held_[node];
        std::optional<std::string> fault;
        if (!last.empty() && text != last && !since.contains(text))
            fault = node + " moved from " + last + " to " + text + " with no reply that moves it: the account holds " +
                    balanceText(value);
        last = text;
        since = {balanceText(value)};
        return fault;
    }

  private:
    std::map<std::string, std::string> shown_;           // by node, as last read
    std::map<std::string, std::set<std::string>> held_;  // by node, the account's texts since then
};

}  // namespace drive
