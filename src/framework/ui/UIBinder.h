#pragma once
// The key map of a template: finds the template's child widgets by the keys its author gave them
// ("Button_close", "Text_title", or a nested template's name, bound as that template's UIBinder), and
// translates the template's fixed texts when it is created.
//
// Translation runs once, on creation, over the binder's own subtree: each text's content (trimmed, line breaks
// written as the two characters backslash and n) is looked up with Lang::get, then the language font is put on
// it. Subtrees that carry their own UITemplate or binder (a nested layout's) are left to it. Cloning a template
// points the copy's keys at the copy's own children.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Tavrel {

class UIBinder : public engine::Cloneable<UIBinder> {
  public:
    // The largest ratio of font size to text height left after the language font is put on.
    static constexpr float JP_TEXT_MIN_SIZE_Y = 0.7f;
    // Fonts that keep their face whatever the language (number and decoration fonts).
    static inline std::vector<std::string> ignorFonts;

    // Makes every layout root that is built carry a binder holding its keyed widgets (screens and tests alike),
    // and lets layouts place the framework's own widgets (the extended button).
    static void installAsLayoutBinder();

    using ItemMap = std::vector<std::pair<std::string, engine::Ref<engine::Component>>>;

    // Binds (or rebinds) a key; done by the layout loader, or by code-built templates.
    void bind(std::string key, engine::Component* component);

    // The child bound under key when it is a T, else null. A missing key is logged when need_debug is set; a
    // component of another kind gives null silently.
    template <class T>
    T* GetUIComponent(std::string_view key, bool need_debug = true) const {
        return dynamic_cast<T*>(find(key, need_debug));
    }

    // Points a generated binding's field at the child bound under key, as GetUIComponent finds it. One copy
    // serves every field of a kind: a screen's bindings are one call each, not the look-up, the log line and the
    // field's life token written out again for every key.
    template <class T>
    [[gnu::noinline]] void fillField(engine::Ref<T>& field, std::string_view key) const {
        field = GetUIComponent<T>(key);
    }

    const ItemMap& getItemMap() const { return _item_map; }

    void remapRefs(const engine::CloneMap& map) override;

    // Puts the language font on one text and keeps its size within its rectangle.
    static void resetFont(engine::Component* text);
    // The translation key of a fixed text: trimmed, with line breaks written out.
    static std::string textKey(std::string_view text);

  protected:
    void awake() override;

  private:
    engine::Component* lookup(std::string_view key) const;
    // The child bound under key; a missing key is logged when need_debug is set.
    engine::Component* find(std::string_view key, bool need_debug) const;
    void translate(engine::Node* parent);

    ItemMap _item_map;
};

// Adds a generated binding's handler to an event of a bound widget, when the widget is bound. One copy serves
// every widget of a kind and handler of a class: a screen's subscriptions are one call each, not the callback's
// making written out again for every handler.
template <class W, class C, class E, class O, class M>
[[gnu::noinline]] void listenTo(const engine::Ref<W>& widget, E C::*event, O* owner, M method) {
    if (W* w = widget.get()) (static_cast<C*>(w)->*event).add({owner, method});
}

}  // namespace Tavrel
