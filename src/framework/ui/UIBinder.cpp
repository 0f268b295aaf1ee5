#include "framework/ui/UIBinder.h"

#include "engine/layout/LayoutLoader.h"
#include "framework/ui/UITemplate.h"
#include "framework/ui/UIWidgetAccess.h"
#include "framework/ui/text/ButtonEx.h"
#include "framework/ui/text/Lang.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

namespace Tavrel {

void UIBinder::bind(std::string key, engine::Component* component) {
    for (auto& [k, ref] : _item_map) {
        if (k == key) {
            ref = component;
            return;
        }
    }
    _item_map.emplace_back(std::move(key), component);
}

engine::Component* UIBinder::lookup(std::string_view key) const {
    for (auto& [k, ref] : _item_map)
        if (k == key) return ref.get();
    return nullptr;
}

engine::Component* UIBinder::find(std::string_view key, bool need_debug) const {
    engine::Component* found = lookup(key);
    if (!found && need_debug)
        engine::log::error("Can not find UITemplate: {} Key={}", node() ? node()->name() : "", key);
    return found;
}

void UIBinder::remapRefs(const engine::CloneMap& map) {
    for (auto& [k, ref] : _item_map) map.remap(ref);
}

void UIBinder::awake() { translate(node()); }

std::string UIBinder::textKey(std::string_view text) {
    constexpr std::string_view kTrim = "\r \t";
    auto first = text.find_first_not_of(kTrim);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(kTrim);
    std::string key;
    for (char c : text.substr(first, last - first + 1)) {
        if (c == '\n')
            key += "\\n";
        else if (c == '\r')
            key += "\\r";
        else
            key += c;
    }
    return key;
}

namespace {

// Whether a node translates its own texts: it holds a screen or widget class, or a binder of its own (a nested
// layout's, which translated its subtree when it woke). Found by each component's type as last seen: a type test
// of every component of every node a screen binds cost more than the rest of the walk, and a screen holds few
// types. Keyed by the type's record, not its name, whose hashing cost as much as the test; a type with two
// records (one per shared library) is only tested twice.
bool translatesItself(const engine::Node* node) {
    thread_local std::unordered_map<const std::type_info*, bool> own;
    for (std::size_t c = 0; c < node->componentCount(); ++c) {
        const engine::Component* component = node->component(c);
        if (component->destroying()) continue;
        auto [at, added] = own.try_emplace(&typeid(*component), false);
        if (added) at->second = dynamic_cast<const UITemplate*>(component) || dynamic_cast<const UIBinder*>(component);
        if (at->second) return true;
    }
    return false;
}

}  // namespace

void UIBinder::translate(engine::Node* parent) {
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        engine::Node* child = parent->child(i);
        if (translatesItself(child)) continue;
        for (std::size_t c = 0; c < child->componentCount(); ++c) {
            engine::Component* text = child->component(c);
            if (!widgets::isText(text)) continue;
            std::string key = textKey(widgets::text(text));
            std::string translated = Lang::get(key);
            if (translated != key) widgets::setText(text, translated);
            resetFont(text);
        }
        translate(child);
    }
}

void UIBinder::resetFont(engine::Component* text) {
    auto& w = uiWidgets();
    std::string font = LangBase::GetLangFont();
    if (font.empty() || !w.setFont) return;
    if (w.fontName && std::ranges::count(ignorFonts, w.fontName(text))) return;
    w.setFont(text, font);
    float h = text->node() ? text->node()->rect().height : 0;
    if (h <= 0 || !w.fontSize || !w.setFontSize) return;
    if (w.fontSize(text) / h <= JP_TEXT_MIN_SIZE_Y) return;
    int size = static_cast<int>(h * JP_TEXT_MIN_SIZE_Y);
    if (size != 0)
        w.setFontSize(text, size);
    else
        engine::log::error("Text123");
}

void UIBinder::installAsLayoutBinder() {
    ButtonEx::registerLayoutKind();
    engine::layout::setBinderHook([](engine::Node* root, engine::LayoutKeys& keys) -> engine::Component* {
        auto* binder = root->getOrAddComponent<UIBinder>();
        for (const auto& [key, component] : keys.entries())
            if (component) binder->bind(key, component.get());
        return binder;
    });
}

}  // namespace Tavrel
