/*
 * Maps link numbers to handlers and follows a link given as a number or as a command text. Route
 * objects fill the tables, and the linkStart forms all end in the one that looks up the handler
 * and calls it.
 */
#include "Game/Common/LinkUtils.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/util/Number.h"

namespace LinkUtils {
namespace {

// Created on first use, so Route objects that are static in other source files can register during
// start-up.
std::map<LinkType, std::function<void(const std::string&)>>& routes() {
    static std::map<LinkType, std::function<void(const std::string&)>> table;
    return table;
}

std::map<LinkType, std::string>& pages() {
    static std::map<LinkType, std::string> table;
    return table;
}

}  // namespace

Route::Route(LinkType link, std::function<void(const std::string& param)> follow, std::string_view page) {
    if (!routes().try_emplace(link, std::move(follow)).second) {
        engine::log::error("link {} has two routes; the first stays", static_cast<int>(link));
        // The page of the refused route is dropped with it.
        return;
    }
    if (!page.empty()) pages().emplace(link, std::string(page));
}

std::string_view linkPage(int link) {
    auto at = pages().find(static_cast<LinkType>(link));
    return at == pages().end() ? std::string_view() : std::string_view(at->second);
}

bool hasRoute(LinkType link) { return routes().count(link) != 0; }

// "12|5|9" follows link 12 with "5"; what comes after the second bar is ignored. A type that is
// not a number ends the call without a log.
void linkStart(std::string_view cmd) {
    if (cmd.empty()) return;
    std::size_t bar = cmd.find('|');
    std::string_view type = cmd.substr(0, bar);
    std::string_view param;
    if (bar != std::string_view::npos) {
        param = cmd.substr(bar + 1);
        param = param.substr(0, param.find('|'));
    }
    auto link = engine::tryParseNumber<int>(type);
    if (!link) return;
    linkStart(*link, param);
}

void linkStart(int link, std::string_view param) { linkStart(static_cast<LinkType>(link), param); }

void linkStart(LinkType link, std::string_view given) {
    auto at = routes().find(link);
    if (at == routes().end()) {
        engine::log::warn("link {} leads nowhere", static_cast<int>(link));
        return;
    }
    // A handler gets "0" when no param was given, so it need not deal with an empty text.
    at->second(given.empty() ? std::string("0") : std::string(given));
}

}  // namespace LinkUtils
