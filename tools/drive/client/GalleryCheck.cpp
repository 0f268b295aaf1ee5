#include "GalleryCheck.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <regex>

#include "Covered.h"
#include "Filled.h"
#include "Reading.h"
#include "SceneQuery.h"
#include "Sight.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/text/Text.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "framework/core/GameScene.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIDialog.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIScene.h"
#include "framework/ui/text/Lang.h"

namespace drive {
namespace {

// Glyph pictures reach a little past the line box (rounding to pixels, outlines): only more than this, in UI
// units, counts as spilling sideways out of the box.
constexpr float kSpillSlack = 6;
// Descenders and accents reach past a box as tall as its line: up and down, only more than this share of the
// font size counts (a line too many spills by a whole line).
constexpr float kVerticalSpillShare = 0.5f;

std::string trimmed(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

std::string inQuotes(const std::string& text) {
    constexpr size_t kLongest = 40;
    std::string shown = text.size() > kLongest ? text.substr(0, kLongest) + "..." : text;
    for (char& c : shown)
        if (c == '\n') c = ' ';
    return "\"" + shown + "\"";
}

bool drawnHere(const engine::Node* node) {
    return node->activeInHierarchy() && engine::CanvasGroup::alphaAt(node) > 0 && onScreen(node);
}

size_t activeChildren(const engine::Node* node) {
    size_t count = 0;
    for (size_t i = 0; i < node->childCount(); ++i)
        if (node->child(i)->activeSelf()) ++count;
    return count;
}

void checkText(const engine::Node* node, engine::Text& text, std::vector<GalleryFinding>& out) {
    if (!text.enabled() || text.alpha() <= 0) return;
    std::string shown = trimmed(text.text());
    if (shown.empty()) return;
    if (looksLikeTextKey(shown)) {
        out.push_back({pathOf(node), "shows the text key " + inQuotes(shown)});
        return;
    }
    for (std::string& misread : misreadings(shown)) out.push_back({pathOf(node), std::move(misread)});
    const engine::Mesh& mesh = text.mesh();  // lays the text out, so the counts below are this frame's
    if (text.visibleCount() < text.characterCount()) {
        out.push_back({pathOf(node), "text cut by its box: " + std::to_string(text.visibleCount()) + " of " +
                                         std::to_string(text.characterCount()) + " characters of " + inQuotes(shown) +
                                         " fit"});
        return;
    }
    engine::Rect box = node->rect();
    float slack = kSpillSlack + text.outlineWidth();
    float left = 0, right = 0, below = 0, above = 0;
    for (size_t q = 0; q + 3 < mesh.vertices.size(); q += 4) {
        Box quad;
        for (size_t k = 0; k < 4; ++k) quad.add(mesh.vertices[q + k].position);
        if (quad.empty()) continue;  // a space or a unit not laid out
        const glm::vec2 low = quad.low, high = quad.high;
        left = std::max(left, box.x - low.x);
        right = std::max(right, high.x - box.xMax());
        below = std::max(below, box.y - low.y);
        above = std::max(above, high.y - box.yMax());
    }
    float sideways = std::max(left, right), upDown = std::max(below, above);
    float spill = std::max(sideways, upDown);
    if (sideways > slack || upDown > slack + kVerticalSpillShare * static_cast<float>(text.fontSize())) {
        out.push_back({pathOf(node), "text spills " + std::to_string(static_cast<int>(std::ceil(spill))) +
                                         " units out of its box: " + inQuotes(shown)});
    }
}

// Whether an empty container would be seen as an empty box: it draws a picture or colour itself, or it is big
// enough to leave a hole in the screen. A small row that shows none of its optional items (stars, buffs) is
// not.
bool seenWhenEmpty(const engine::Node* node) {
    constexpr float kSmallestHole = 64;
    if (auto graphic = node->getComponent<engine::Graphic>(); graphic && graphic->enabled() && graphic->alpha() > 0)
        return true;
    engine::Rect r = node->rect();
    return std::min(std::abs(r.width), std::abs(r.height)) >= kSmallestHole;
}

// A list, grid or panel of items that shows none of them.
void checkContainer(const engine::Node* node, std::vector<GalleryFinding>& out) {
    if (!seenWhenEmpty(node)) return;
    // A toggle group ties together toggles that stand beside it; it holds none of them itself.
    if (node->getComponent<engine::ToggleGroup>()) return;
    if (auto scroll = node->getComponent<engine::ScrollRect>()) {
        engine::Node* content = scroll->content();
        if (content && activeChildren(content) == 0) out.push_back({pathOf(node), "list is empty"});
        return;
    }
    if (auto list = node->getComponent<engine::RecyclingList>()) {
        engine::Node* content = list->content();
        if (content && activeChildren(content) == 0) out.push_back({pathOf(node), "list is empty"});
        return;
    }
    // The content of a list is judged with its list.
    if (node->parent() &&
        (node->parent()->getComponent<engine::ScrollRect>() || node->parent()->getComponent<engine::RecyclingList>()))
        return;
    if (node->getComponent<engine::GridLayoutGroup>()) {
        if (activeChildren(node) == 0) out.push_back({pathOf(node), "grid is empty"});
        return;
    }
    if (node->getComponent<engine::HorizontalOrVerticalLayoutGroup>() && activeChildren(node) == 0)
        out.push_back({pathOf(node), "panel is empty"});
}

// An item that its row or column lays out at less than this share of the size it asks for along the group's
// axis is squeezed: rows given a box too small for them, their buttons and texts run into one another. Only an
// item that asks for at least this many units counts (a thin rule between rows may give way).
constexpr float kSqueezedShare = 0.6f;
constexpr float kSmallestSqueezed = 24;

void checkSqueezed(const engine::Node* node, std::vector<GalleryFinding>& out) {
    const engine::Node* parent = node->parent();
    auto group = parent ? parent->getComponent<engine::HorizontalOrVerticalLayoutGroup>() : nullptr;
    if (!group || !group->enabled() || engine::layout::ignored(node) || !onScreen(node)) return;
    const int axis = parent->getComponent<engine::VerticalLayoutGroup>() ? 1 : 0;
    if (!(axis == 1 ? group->controlChildHeight() : group->controlChildWidth())) return;
    const float wanted = engine::layout::preferredSize(const_cast<engine::Node*>(node), axis);
    const engine::Rect r = node->rect();
    const float laid = axis == 1 ? r.height : r.width;
    if (wanted < kSmallestSqueezed || laid >= kSqueezedShare * wanted) return;
    out.push_back({pathOf(node), std::string("squeezed by its ") + (axis == 1 ? "column" : "row") + " to " +
                                     std::to_string(static_cast<int>(std::lround(laid))) + " of the " +
                                     std::to_string(static_cast<int>(std::lround(wanted))) + " units it asks for"});
}

void checkBelow(const engine::Node* node, std::vector<GalleryFinding>& out) {
    if (!node->activeInHierarchy() || engine::CanvasGroup::alphaAt(node) <= 0) return;
    checkSqueezed(node, out);
    if (auto text = node->getComponent<engine::Text>(); text && drawnHere(node)) checkText(node, *text, out);
    if (node->getComponent<engine::LayoutGroup>() || node->getComponent<engine::ScrollRect>() ||
        node->getComponent<engine::RecyclingList>())
        checkContainer(node, out);
    for (size_t i = 0; i < node->childCount(); ++i) checkBelow(node->child(i), out);
}

}  // namespace

bool looksLikeTextKey(std::string_view shown) {
    static const std::regex kKeyShape("[A-Z][A-Z0-9]*(_+[A-Z0-9]+)+");
    std::string text = trimmed(shown);
    if (text.empty()) return false;
    if (std::regex_match(text, kKeyShape)) return true;
    // Other keys are words in capitals ("CANCEL") or phrases in the source language; a short word in capitals
    // is as often a text of its own ("ID", "HP"), and "Exp" or "VIP" are texts that are their own keys.
    constexpr size_t kShortestWordKey = 4;
    bool nonAscii = std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    bool capitals = text.size() >= kShortestWordKey && std::all_of(text.begin(), text.end(), [](char c) {
                        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
                    });
    if (!nonAscii && !capitals) return false;
    if (LangBase::IsFormat(text)) return false;
    return Lang::get(text) != text;
}

std::vector<std::string> screensShownNow() {
    std::vector<std::string> out;
    auto& ui = Tavrel::UIManager::instance();
    for (const auto& name : ui.unparkedClasses()) {
        Tavrel::UITemplate* screen = ui.peekUI(name);
        if (screen && screen->IsShow()) out.push_back(name);
    }
    return out;
}

bool anyPageOrDialogShown() {
    for (const std::string& name : screensShownNow()) {
        Tavrel::UITemplate* screen = Tavrel::UIManager::instance().peekUI(name);
        if (dynamic_cast<Tavrel::UIDialog*>(screen) || dynamic_cast<Tavrel::UIScene*>(screen)) return true;
    }
    return false;
}

std::vector<GalleryFinding> checkNodes(const engine::Node* root) {
    std::vector<GalleryFinding> out;
    if (!root) return out;
    checkBelow(root, out);
    for (GalleryFinding& covered : checkCovered(root)) out.push_back(std::move(covered));
    for (GalleryFinding& read : checkReading(root)) out.push_back(std::move(read));
    return out;
}

const engine::Node* screenRoot(const std::string& screen) {
    auto& ui = Tavrel::UIManager::instance();
    std::string cls = ui.GetUITypeByName(screen);
    Tavrel::UITemplate* shown = cls.empty() ? nullptr : ui.peekUI(cls);
    return shown && shown->IsShow() ? shown->node() : nullptr;
}

std::vector<GalleryFinding> checkScreen(const std::string& screen, const std::vector<std::string>& shownBefore) {
    std::vector<GalleryFinding> out;
    auto& ui = Tavrel::UIManager::instance();
    std::string cls = ui.GetUITypeByName(screen);
    Tavrel::UITemplate* shown = cls.empty() ? nullptr : ui.peekUI(cls);
    if (!shown || !shown->IsShow() || !shown->node()) {
        out.push_back({screen, "is not shown"});
    } else {
        out = checkNodes(shown->node());
        for (GalleryFinding& f : checkFilled(shown->node(), dynamic_cast<Tavrel::UIDialog*>(shown) != nullptr))
            out.push_back(std::move(f));
    }
    for (const std::string& name : screensShownNow()) {
        if (name == cls) continue;
        if (std::find(shownBefore.begin(), shownBefore.end(), name) == shownBefore.end()) continue;
        // Bars and panels that stay across screens are parts of the game's frame, not screens left over.
        Tavrel::UITemplate* left = ui.peekUI(name);
        if (!dynamic_cast<Tavrel::UIDialog*>(left) && !dynamic_cast<Tavrel::UIScene*>(left)) continue;
        out.push_back({left->node() ? pathOf(left->node()) : name, "left over from an earlier screen"});
    }
    // A dialog that opened after the screen, above it (a pop-up of the page's own start, a late reply's), covers
    // what the picture is of. Dialogs a sample opens under its screen stay below it.
    if (shown && shown->IsShow()) {
        const auto& popups = Tavrel::PopUpManager::instance().container();
        const int own = popups.Find(dynamic_cast<Tavrel::UIDialog*>(shown));
        for (const std::string& name : screensShownNow()) {
            if (name == cls || std::find(shownBefore.begin(), shownBefore.end(), name) != shownBefore.end()) continue;
            auto* over = dynamic_cast<Tavrel::UIDialog*>(ui.peekUI(name));
            if (!over || popups.Find(over) <= own) continue;
            out.push_back({over->node() ? pathOf(over->node()) : name, "opened over the screen, covering it"});
        }
    }
    return out;
}

}  // namespace drive
