#pragma once
// Builds a node tree from a layout (docs/layouts.md): one node per element with its widget components, placed
// by rows, columns, grids and anchors, styled by the shared theme, and an engine::LayoutKeys on the root with
// every key. Faults are logged with file:line and the element is left out; the rest still builds.
//
//   Node* dialog = layout::instantiate("MailUIDialog", layerRoot);   // by class name, through the source
//   Node* panel  = layout::loadFile("ui/Panel.xml", parent);
//
// Elements inside a Row, Column or Grid are placed by it; an element given an explicit anchor or pos is left
// out of its parent's layout and placed by them instead. `size` sets the preferred size (0 on an axis: fill).
// Widget kinds of other layers plug in with registerKind; <Component type="..."> makes any component of
// engine::Factory<Component>, and hands each of its attributes to it when it implements LayoutSettings.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutKeys.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
enum class TextAnchor;
}  // namespace engine

namespace engine::layout {

// A component that takes settings from a layout's <Component> element.
class LayoutSettings {
  public:
    virtual ~LayoutSettings() = default;
    // False when the name is not one of its settings or the value is malformed (logged by the loader).
    virtual bool setLayoutAttribute(std::string_view name, std::string_view value) = 0;
};

// Attribute values after the style was applied, with where they came from for messages.
class Attributes {
  public:
    Attributes(const Element& element, const std::string& file);
    const std::string* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    std::string text(std::string_view name, std::string_view fallback = {}) const;
    float number(std::string_view name, float fallback) const;
    bool flag(std::string_view name, bool fallback) const;
    std::optional<std::pair<float, float>> pair(std::string_view name) const;
    std::optional<Color> color(std::string_view name) const;
    // "file:line" of the element.
    std::string where() const;
    const Element& element() const { return element_; }

  private:
    void warnBad(std::string_view name, std::string_view want) const;
    const Element& element_;
    const std::string& file_;
    // The style's attributes with the element's own over them, pointing into both (they outlive the build).
    std::vector<const Attribute*> merged_;
};

struct BuildContext;

// Makes the components of one element kind on its (new) node and returns the component bound to its key.
// Children are built by the loader afterwards, under contentOf(node) when the kind says so.
struct KindBuilder {
    std::function<Component*(Node* node, const Attributes& attrs, BuildContext& ctx)> build;
    // Where the element's children go (a scroll view's content); default: the node itself.
    std::function<Node*(Node* node)> contentOf;
    // Runs after the children were built (a scroll view takes its content).
    std::function<void(Node* node, const Attributes& attrs, BuildContext& ctx)> finish;
};
void registerKind(std::string name, KindBuilder builder);
bool hasKind(std::string_view name);

// The Button kind (backdrop, sprite states, label, text colour) with its button component made by `make` on the
// node: a layer above registers its own button type this way. A maker that returns null gets the plain button.
using ButtonMaker = std::function<Button*(Node* node)>;
KindBuilder buttonKind(ButtonMaker make);

// A text element's `align` ("top-left" ... "bottom-right"), or `fallback` when it names none: for a text kind
// that a layer above registers.
TextAnchor textAlign(const Attributes& attrs, TextAnchor fallback);

// Where layouts come from by class name (Include, instantiate): the text and an origin for messages.
struct Source {
    std::string text;
    std::string origin;
    // A layout already read (from a packed template); used in place of the text when set.
    std::shared_ptr<const Document> document;
};
// The source gets the class an Include names, or the asset path that a packed Include carries.
void setSource(std::function<std::optional<Source>(std::string_view className)> source);
// Sprites by name (asset packages); a miss is logged and the image goes without.
void setSpriteResolver(std::function<Shared<Sprite>(std::string_view name)> resolver);
Shared<Sprite> sprite(std::string_view name, const std::string& where);
// Called for each built layout root (nested ones first); returns the component an Include's key binds to.
// Default: the root's LayoutKeys. The UI framework puts its binder here.
void setBinderHook(std::function<Component*(Node* root, LayoutKeys& keys)> hook);

Node* build(const Document& doc, Node* parent);
Node* loadText(std::string_view text, std::string file, Node* parent);
Node* loadFile(const std::string& path, Node* parent);
Node* instantiate(std::string_view className, Node* parent);

// The layouts one build has included so far, by the name or path it asked for: a layout that includes one row
// template many times reads it once.
using IncludedLayouts = std::map<std::string, std::shared_ptr<const Document>, std::less<>>;

struct BuildContext {
    const Document& doc;
    LayoutKeys& keys;
    int depth = 0;
    IncludedLayouts* included = nullptr;
    // The label colour (`textColor`) of each button built so far, for the texts laid inside it.
    std::vector<std::pair<const Node*, Color>> buttonInks;
    // Each toggle built so far that gives a chosen label colour (`checkTextColor`) but has no label of its own,
    // with its two label colours, until a text laid in it takes the part.
    struct ToggleInk {
        const Node* toggle;
        Color off, on;
    };
    std::vector<ToggleInk> toggleInks;
};

}  // namespace engine::layout
