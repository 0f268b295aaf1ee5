/*
 * Compares readings of a screen's nodes to tell which of them were still changing when its picture
 * was taken. screenState walks the tree below a root and stores what shows under each node's path;
 * stillSettling takes one such map from the picture's moment and a list of later ones. A node
 * missing from a map counts as not shown, which is how arrivals and departures are noticed. Text
 * changes become findings directly, while moves, fades, arrivals and departures are gathered first
 * and cut down to the topmost few.
 */
#include "Settling.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <unordered_map>

#include "SceneQuery.h"
#include "Sight.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/text/Text.h"
#include "engine/ui/EventSystem.h"

namespace drive {
namespace {

// A move of less than this, in units, is rounding; a fade by less than a twentieth is not seen.
constexpr float kPlaceStep = 2;
constexpr float kOpacitySteps = 20;
// The moving nodes named at most, the highest of them first: a panel that slides in moves all it holds.
constexpr std::size_t kMostNamed = 3;

void read(const engine::Node* node, const std::string& key, ScreenState& out) {
    // A hidden or fully faded node gets no entry and its children are not visited, so a closed
    // panel is absent from the map with all it holds.
    if (!node->activeInHierarchy() || engine::CanvasGroup::alphaAt(node) <= 0) return;
    NodeSeen seen;
    float opacity = engine::CanvasGroup::alphaAt(node);
    if (auto graphic = node->getComponent<engine::Graphic>(); graphic && graphic->enabled())
        opacity *= graphic->alpha();
    if (auto text = node->getComponent<engine::Text>(); text && text->enabled()) seen.text = text->text();
    // Rounding to steps makes nearly equal fades compare equal: 0.52 gives 10.4 and is stored as
    // 10, the same as 0.5.
    seen.opacity = static_cast<int>(std::lround(opacity * kOpacitySteps));
    const engine::Rect r = node->rect();
    // Design units keep the readings independent of the window's size; an edge at 260 is then
    // stored as 130 steps.
    const glm::vec2 low = screenToDesign(engine::events::localToScreen(node, {r.x, r.y}));
    const glm::vec2 high = screenToDesign(engine::events::localToScreen(node, {r.xMax(), r.yMax()}));
    const float corners[4] = {low.x, low.y, high.x, high.y};
    for (int i = 0; i < 4; ++i) seen.place[i] = static_cast<int>(std::lround(corners[i] / kPlaceStep));
    out.emplace(key, std::move(seen));
    std::unordered_map<std::string, int> namesakes;
    for (std::size_t i = 0; i < node->childCount(); ++i) {
        const engine::Node* child = node->child(i);
        // The number is taken before the child is read, so an inactive namesake uses one up too,
        // and the keys after it stay the same when it is shown or hidden. Three children named
        // Cell get Cell, Cell#1 and Cell#2.
        const int n = namesakes[child->name()]++;
        read(child, key + "/" + child->name() + (n == 0 ? "" : "#" + std::to_string(n)), out);
    }
}

std::string quoted(const std::string& text) {
    constexpr std::size_t kLongest = 30;
    std::string shown = text.size() > kLongest ? text.substr(0, kLongest) + "..." : text;
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    return "\"" + shown + "\"";
}

// A key without a slash comes back whole, since rfind gives npos; a loop that climbs with this
// must stop there by itself.
std::string parentOf(const std::string& key) { return key.substr(0, key.rfind('/')); }

// A clock's text ("Ends in 4d 0h 0m", "00:59:58"): it changes with the time, whenever the picture is taken.
bool tellsTheTime(const std::string& text) {
    // The word boundary keeps "5 stars" from passing as seconds, and a plain count such as "1200"
    // matches neither form.
    static const std::regex kClock(R"(\d+\s*[dhms]\b|\d+:\d\d)");
    return std::regex_search(text, kClock);
}

}  // namespace

ScreenState screenState(const engine::Node* root) {
    ScreenState out;
    if (root) read(root, pathOf(root), out);
    return out;
}

std::vector<GalleryFinding> stillSettling(const ScreenState& atPicture, const std::vector<ScreenState>& later) {
    std::vector<GalleryFinding> out;
    if (later.empty()) return out;
    auto at = [](const ScreenState& state, const std::string& key) -> const NodeSeen* {
        auto found = state.find(key);
        return found == state.end() ? nullptr : &found->second;
    };
    // Two nulls are equal as well: a node absent from both readings has not changed.
    auto same = [](const NodeSeen* a, const NodeSeen* b) { return a == b || (a && b && *a == *b); };
    // A screen that closes itself after a while (a passing notice) is done, not settling. Its root is the
    // shortest path, which every other one begins with.
    if (atPicture.empty() || !later.front().contains(atPicture.begin()->first)) return out;
    std::set<std::string> keys;
    for (const ScreenState* state : {&atPicture, &later.front()})
        for (const auto& [key, seen] : *state) keys.insert(key);
    std::set<std::string> moved;
    for (const std::string& key : keys) {
        const NodeSeen* then = at(atPicture, key);
        const NodeSeen* settled = at(later.front(), key);
        if (same(then, settled)) continue;
        // The first later reading is taken as the settled one and those after it must agree. With
        // a single later reading the range is empty, so every difference from the picture passes.
        if (!std::all_of(later.begin() + 1, later.end(),
                         [&](const ScreenState& s) { return same(at(s, key), settled); }))
            continue;  // it goes on changing
        if (then && settled && then->text != settled->text) {
            // Both texts must read as a clock; one that goes from "Ready" to "00:10" is still
            // reported.
            if (tellsTheTime(then->text) && tellsTheTime(settled->text)) continue;
            out.push_back({key, "picture taken before the text settled: it showed " + quoted(then->text) + ", then " +
                                    quoted(settled->text)});
            continue;
        }
        moved.insert(key);
    }
    // A node inside one already named moved with it.
    auto underOneMoved = [&](std::string key) {
        // For "UIRoot/Panel/Title" this tests "UIRoot/Panel" and ends at "UIRoot", which has no
        // slash left to cut.
        for (key = parentOf(key); key.find('/') != std::string::npos; key = parentOf(key))
            if (moved.contains(key)) return true;
        return false;
    };
    std::vector<std::string> highest;
    for (const std::string& key : moved)
        if (!underOneMoved(key)) highest.push_back(key);
    for (std::size_t i = 0; i < highest.size() && i < kMostNamed; ++i) {
        const std::string& key = highest[i];
        const NodeSeen* then = at(atPicture, key);
        const NodeSeen* settled = at(later.front(), key);
        // Changed texts were dealt with above, so two present readings differ here in opacity or
        // place; a node that did both is reported as fading.
        std::string how = !then                               ? "came after the picture"
                          : !settled                          ? "went away after the picture"
                          : then->opacity != settled->opacity ? "was still fading"
                                                              : "was still moving";
        // With five topmost nodes the third finding ends in "(and 2 more)" and the last two get
        // none of their own.
        std::string more = i + 1 == kMostNamed && highest.size() > kMostNamed
                               ? " (and " + std::to_string(highest.size() - kMostNamed) + " more)"
                               : "";
        out.push_back({key, "picture taken before the screen settled: it " + how + more});
    }
    return out;
}

}  // namespace drive
