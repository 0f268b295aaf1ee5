/*
 * Turns a parsed layout into nodes by walking its elements depth first. Loading by text, file or
 * class name ends in build(), which makes the root and its key map and passes the children to
 * buildElement(); that one dispatches on the element's kind and recurses with the same
 * BuildContext. An Include opens a fresh context with its own key map, yet shares the table of
 * layouts already read. Kinds and hooks sit in one process-wide registry, so the source, sprite
 * resolver and binder have to be set before the build that needs them.
 */
#include "engine/layout/LayoutLoader.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "engine/layout/Theme.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::layout {
namespace {

struct Registry {
    std::map<std::string, KindBuilder, std::less<>> kinds;
    std::function<std::optional<Source>(std::string_view)> source;
    std::function<Shared<Sprite>(std::string_view)> sprites;
    std::function<Component*(Node*, LayoutKeys&)> binder;
};

// Created on first use and not destroyed, so kinds can be registered during static initialisation
// and looked up during shutdown.
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

// The outermost layout has depth 0, so sixteen Includes can nest inside one another and the
// seventeenth is refused.
constexpr int kMaxIncludeDepth = 16;

// The pictures that the build under way has resolved, by name: a map's road of a hundred steps, or a screen's
// rows, names the same few again and again, and each resolution finds the asset and makes a sprite anew. Sprites
// are not changed once made, so the images of one build share them.
class BuildSprites {
  public:
    // The first instance on a thread becomes the current one. A build started while another is
    // running, for example from the binder hook, finds it set, leaves it alone and shares its
    // pictures; the destructor clears the pointer for the outermost instance alone.
    BuildSprites() : outer_(current_) {
        if (!outer_) current_ = this;
    }
    ~BuildSprites() {
        if (!outer_) current_ = nullptr;
    }
    BuildSprites(const BuildSprites&) = delete;
    BuildSprites& operator=(const BuildSprites&) = delete;

    static Shared<Sprite> find(std::string_view name) {
        if (!current_) return nullptr;
        auto it = current_->byName_.find(name);
        return it == current_->byName_.end() ? nullptr : it->second;
    }
    // A null sprite is not kept, so a name that failed to resolve is tried and logged again at its
    // next use. Outside a build this does nothing.
    static void keep(std::string_view name, const Shared<Sprite>& sprite) {
        if (current_ && sprite) current_->byName_.emplace(std::string(name), sprite);
    }

  private:
    static thread_local BuildSprites* current_;
    BuildSprites* outer_;
    std::map<std::string, Shared<Sprite>, std::less<>> byName_;
};
thread_local BuildSprites* BuildSprites::current_ = nullptr;

struct AnchorPreset {
    std::string_view name;
    glm::vec2 min, max, pivot;
};
// The y axis points up: 1 is the top edge. An axis whose min and max differ is stretched, which
// place() later detects by subtracting them.
constexpr AnchorPreset kAnchors[] = {
    {"center", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}}, {"top", {.5f, 1}, {.5f, 1}, {.5f, 1}},
    {"bottom", {.5f, 0}, {.5f, 0}, {.5f, 0}},       {"left", {0, .5f}, {0, .5f}, {0, .5f}},
    {"right", {1, .5f}, {1, .5f}, {1, .5f}},        {"top-left", {0, 1}, {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}, {1, 0}},       {"stretch", {0, 0}, {1, 1}, {.5f, .5f}},
    {"stretch-h", {0, .5f}, {1, .5f}, {.5f, .5f}},  {"stretch-v", {.5f, 0}, {.5f, 1}, {.5f, .5f}},
};

// Which axis a parent's group lays its children along: 0 a row, 1 a column, -1 none (a grid places cells).
int mainAxisOf(const Node* parent) {
    if (!parent) return -1;
    if (auto g = parent->getComponent<HorizontalLayoutGroup>(); g && g->enabled()) return 0;
    if (auto g = parent->getComponent<VerticalLayoutGroup>(); g && g->enabled()) return 1;
    return -1;
}

// Unlike mainAxisOf(), this also counts a disabled group. A child of a disabled row therefore
// still gets a LayoutElement, with neither axis treated as the main one.
bool inGroup(const Node* parent) { return parent && parent->getComponent<LayoutGroup>(); }

// The order matters: anchors decide which axes stretch, the size and margins depend on that, and
// pos then shifts the result. The LayoutElement part at the end applies just to children of a
// layout group.
void place(Node* node, const Attributes& a) {
    Node* parent = node->parent();
    bool explicitPlace = a.has("anchor") || a.has("pos");
    auto size = a.pair("size");
    if (std::string anchor = a.text("anchor"); !anchor.empty()) {
        bool found = false;
        for (const AnchorPreset& p : kAnchors)
            if (p.name == anchor) {
                node->setAnchors(p.min, p.max);
                node->setPivot(p.pivot);
                found = true;
            }
        if (!found) {
            // Four numbers are min x, min y, max x, max y. Unlike a preset, they leave the pivot
            // as it was.
            if (auto v = parseList(anchor, 4)) {
                node->setAnchors({(*v)[0], (*v)[1]}, {(*v)[2], (*v)[3]});
            } else {
                log::error("{}: bad anchor {}", a.where(), anchor);
            }
        }
    }
    if (auto pivot = a.pair("pivot")) node->setPivot({pivot->first, pivot->second});
    glm::vec2 span = node->anchorMax() - node->anchorMin();
    glm::vec2 delta = node->sizeDelta();
    if (size) {
        // On a stretched axis the size is what the margins leave; elsewhere it is the size itself.
        if (span.x == 0) delta.x = size->first;
        if (span.y == 0) delta.y = size->second;
    }
    // With no size delta a stretched axis fills its anchor span exactly, and a margin below can
    // then inset it.
    if (span.x != 0) delta.x = 0;
    if (span.y != 0) delta.y = 0;
    node->setSizeDelta(delta);
    if (auto margin = a.find("margin")) {
        if (auto m = parseList(*margin, 4)) {
            // The order is left, bottom, right, top. On a fully stretched node "10,20,30,40" gives
            // offsetMin (10,20) and offsetMax (-30,-40). An axis that is not stretched keeps the
            // offsets it had.
            glm::vec2 omin = node->offsetMin(), omax = node->offsetMax();
            if (span.x != 0) {
                omin.x = (*m)[0];
                omax.x = -(*m)[2];
            }
            if (span.y != 0) {
                omin.y = (*m)[1];
                omax.y = -(*m)[3];
            }
            node->setOffsetMin(omin);
            node->setOffsetMax(omax);
        } else {
            log::error("{}: bad margin {}", a.where(), *margin);
        }
    }
    // Added to the current position rather than replacing it, so a shift that the margins caused
    // is kept.
    if (auto pos = a.pair("pos"))
        node->setAnchoredPosition(node->anchoredPosition() + glm::vec2(pos->first, pos->second));

    if (!inGroup(parent)) return;
    auto* element = node->getOrAddComponent<LayoutElement>();
    if (explicitPlace) {
        element->setIgnoreLayout(true);
        return;
    }
    // Inside a row or column: the size is the preferred size, 0 or none fills the cross axis. A sized axis is
    // not flexible, whatever its content would stretch to: only `grow` takes a share of the free space.
    int main = mainAxisOf(parent);
    for (int axis = 0; axis < 2; ++axis) {
        // With size="200,0" in a row, the width gets preferred 200, minimum 0 and flexible 0, so
        // the row may shrink it; the height wants 0 and, as the cross axis, becomes flexible 1. In
        // a column the same width is the cross axis, so its minimum is 200 too. In a grid both
        // axes count as cross.
        float want = size ? (axis == 0 ? size->first : size->second) : 0;
        if (want > 0) {
            element->setPreferred(axis, want);
            element->setMin(axis, main == axis ? 0 : want);
            element->setFlexible(axis, 0);
        } else if (axis != main) {
            element->setFlexible(axis, 1);
        }
    }
    // Runs after the loop because a sized main axis was just set to flexible 0, which would undo
    // the share. A malformed value is logged and counts as 1.
    if (a.has("grow") && main >= 0) element->setFlexible(main, a.number("grow", 1));
}

void common(Node* node, const Attributes& a) {
    if (a.has("layer")) node->setLayer(static_cast<int>(a.number("layer", 0)), true);
    if (auto tag = a.find("tag")) node->setTag(*tag);
}

Node* buildElement(const Element& e, Node* parent, BuildContext& ctx);

void buildChildren(const Element& e, Node* node, BuildContext& ctx) {
    for (const Element& c : e.children) buildElement(c, node, ctx);
}

// Reads the key from the element itself, not from the merged attributes, so a style cannot give
// one key to many elements. The first element to use a key keeps it; a later one is still built
// but stays unbound.
void bindKey(const Attributes& a, Component* bound, BuildContext& ctx) {
    std::string key = a.element().get("key");
    if (key.empty()) return;
    if (ctx.keys.find(key)) {
        log::error("{}: duplicate key {}", a.where(), key);
        return;
    }
    if (!bound) {
        log::error("{}: key {} has nothing to bind", a.where(), key);
        return;
    }
    ctx.keys.bind(key, bound);
}

// Adds to the parent's node and makes none of its own. Registered kinds take precedence over
// factory types of the same name; of a kind just build() runs here, not contentOf() or finish().
void addComponent(const Element& e, Node* parent, BuildContext& ctx) {
    Attributes a(e, ctx.doc.file);
    std::string type = e.get("type");
    if (auto it = registry().kinds.find(type); it != registry().kinds.end()) {
        bindKey(a, it->second.build(parent, a, ctx), ctx);
        return;
    }
    std::unique_ptr<Component> made = Factory<Component>::instance().make(type);
    if (!made) {
        log::error("{}: unknown component type {}", a.where(), type);
        return;
    }
    Component* c = parent->addComponent(std::move(made));
    auto* settings = dynamic_cast<LayoutSettings*>(c);
    // Walks the element's own attributes, so values from a style do not reach the component. A
    // refused attribute is logged and the component stays.
    for (const Attribute& attr : e.attributes) {
        if (attr.name == "type" || attr.name == "key") continue;
        if (!settings || !settings->setLayoutAttribute(attr.name, attr.value))
            log::error("{}: {} does not take {}=\"{}\"", a.where(), type, attr.name, attr.value);
    }
    bindKey(a, c, ctx);
}

// Builds another layout as a child of parent. From the included root, the Include's own attributes
// decide place, layer and tag; the template's root attributes feed the Column kind and supply a
// size if the Include has none.
Node* include(const Element& e, Node* parent, BuildContext& ctx) {
    Attributes a(e, ctx.doc.file);
    std::string name = e.get("layout");
    if (ctx.depth >= kMaxIncludeDepth) {
        log::error("{}: layouts nest deeper than {} (an Include loop?)", a.where(), kMaxIncludeDepth);
        return nullptr;
    }
    // A packed Include may carry the included template's own path, where it is not found by its class.
    std::string packed = e.get("path");
    const std::string& wanted = packed.empty() ? name : packed;
    std::shared_ptr<const Document> read;
    // The table is keyed by the requested path or name, so a packed Include and a plain one for
    // the same template occupy separate entries.
    if (ctx.included)
        if (auto known = ctx.included->find(wanted); known != ctx.included->end()) read = known->second;
    if (!read) {
        auto src = registry().source ? registry().source(wanted) : std::nullopt;
        if (!src) {
            log::error("{}: no layout {} to include", a.where(), name);
            return nullptr;
        }
        // The source may deliver a finished document, in which case its text is not parsed.
        // Holding it through a shared pointer keeps it alive while the contexts and attributes
        // below refer to it.
        read = std::move(src->document);
        if (!read) {
            auto parsed = parse(src->text, src->origin);
            if (!parsed) {
                log::error("{}", parsed.error.text());
                return nullptr;
            }
            read = std::make_shared<const Document>(std::move(*parsed.document));
        }
        if (ctx.included) ctx.included->emplace(wanted, read);
    }
    const Document& doc = *read;
    Node* root = nullptr;
    {
        LayoutKeys* innerKeys = nullptr;
        root = Node::create(doc.className(), parent);
        innerKeys = root->addComponent<LayoutKeys>();
        // A separate key map lets the same template be included many times without its keys
        // clashing. Outer button and toggle colours are not carried in either.
        BuildContext inner{doc, *innerKeys, ctx.depth + 1, ctx.included};
        Attributes rootAttrs(doc.root, doc.file);
        registry().kinds.at("Column").build(root, rootAttrs, inner);
        buildChildren(doc.root, root, inner);
        // The binder runs once the children exist but before the node is renamed and placed, so it
        // sees the root under its class name. What it returns is what the Include's key binds to
        // in the outer map.
        Component* bound = registry().binder ? registry().binder(root, *innerKeys) : innerKeys;
        if (std::string n = e.get("name", e.get("key")); !n.empty()) root->setName(n);
        // An Include that gives no size takes the template's own; what the Include says is placed over it.
        if (auto own = rootAttrs.pair("size"); own && !a.has("size")) root->setSizeDelta({own->first, own->second});
        // Has to follow the template's size, because place() starts from the node's current size
        // delta and zeroes it on stretched axes.
        place(root, a);
        common(root, a);
        bindKey(a, bound, ctx);
    }
    // Compares with a parsed false, so a malformed value leaves the node active.
    if (auto active = a.find("active"); active && parseBool(*active) == false) root->setActive(false);
    return root;
}

// Returns null for a Component, which has no node of its own, and for an element that could not be
// built. Children written inside a Component or Include element are not visited.
Node* buildElement(const Element& e, Node* parent, BuildContext& ctx) {
    if (e.kind == "Component") {
        addComponent(e, parent, ctx);
        return nullptr;
    }
    if (e.kind == "Include") return include(e, parent, ctx);
    auto it = registry().kinds.find(e.kind);
    if (it == registry().kinds.end()) {
        log::error("{}:{}: unknown element {}", ctx.doc.file, e.line, e.kind);
        return nullptr;
    }
    Attributes a(e, ctx.doc.file);
    Node* node = Node::create(e.get("name", e.get("key", e.kind)), parent);
    // A reference into a std::map stays valid when a nested build registers further kinds.
    const KindBuilder& kind = it->second;
    Component* bound = kind.build(node, a, ctx);
    place(node, a);
    common(node, a);
    // The key is bound before the children are built, so a parent's key precedes those of its
    // children in the map, and wins if one of them repeats it.
    bindKey(a, bound, ctx);
    Node* content = kind.contentOf ? kind.contentOf(node) : node;
    buildChildren(e, content ? content : node, ctx);
    // Needs the children in place, and comes before deactivation so that it still works on an
    // active node.
    if (kind.finish) kind.finish(node, a, ctx);
    if (auto active = a.find("active"); active && parseBool(*active) == false) node->setActive(false);
    return node;
}

}  // namespace

void registerKinds();

// Lays the element's attributes over those of its style. If the style has size="100,40" and the
// element size="200,0", the element's pointer takes over the style's slot, so a lookup finds one
// size, "200,0". An unknown style is logged and the element's own values stand alone. A style
// named within a style is not followed.
Attributes::Attributes(const Element& element, const std::string& file) : element_(element), file_(file) {
    const Style* style = nullptr;
    if (const std::string* styleName = element.find("style")) {
        style = Theme::shared().style(*styleName);
        if (!style) log::error("{}:{}: unknown style {}", file, element.line, *styleName);
    }
    merged_.reserve(element.attributes.size() + (style ? style->attributes.size() : 0));
    if (style)
        for (const Attribute& styled : style->attributes) merged_.push_back(&styled);
    for (const Attribute& own : element.attributes) {
        bool replaced = false;
        for (const Attribute*& m : merged_)
            if (m->name == own.name) {
                m = &own;
                replaced = true;
            }
        if (!replaced) merged_.push_back(&own);
    }
}

// Null means absent; an attribute written with an empty value still returns a pointer. The pointer
// refers to the element or the theme's style, so reloading the theme during a build would
// invalidate it.
const std::string* Attributes::find(std::string_view name) const {
    for (const Attribute* a : merged_)
        if (a->name == name) return &a->value;
    return nullptr;
}

std::string Attributes::text(std::string_view name, std::string_view fallback) const {
    const std::string* v = find(name);
    return v ? *v : std::string(fallback);
}

std::string Attributes::where() const { return file_ + ":" + std::to_string(element_.line); }

void Attributes::warnBad(std::string_view name, std::string_view want) const {
    log::error("{}: {}=\"{}\" is not {}", where(), name, text(name), want);
}

// The typed readers share one rule: an absent attribute yields the fallback or nothing silently,
// while a malformed one is logged first.
float Attributes::number(std::string_view name, float fallback) const {
    const std::string* v = find(name);
    if (!v) return fallback;
    if (auto n = parseNumber(*v)) return *n;
    warnBad(name, "a number");
    return fallback;
}

bool Attributes::flag(std::string_view name, bool fallback) const {
    const std::string* v = find(name);
    if (!v) return fallback;
    if (auto b = parseBool(*v)) return *b;
    warnBad(name, "true or false");
    return fallback;
}

std::optional<std::pair<float, float>> Attributes::pair(std::string_view name) const {
    const std::string* v = find(name);
    if (!v) return std::nullopt;
    if (auto p = parsePair(*v)) return p;
    warnBad(name, "two numbers x,y");
    return std::nullopt;
}

std::optional<Color> Attributes::color(std::string_view name) const {
    const std::string* v = find(name);
    if (!v) return std::nullopt;
    if (auto c = Theme::shared().parseColor(*v)) return c;
    warnBad(name, "a colour");
    return std::nullopt;
}

// Registering a name again replaces the earlier builder.
void registerKind(std::string name, KindBuilder builder) { registry().kinds[std::move(name)] = std::move(builder); }
bool hasKind(std::string_view name) {
    registerKinds();
    return registry().kinds.count(name) > 0;
}

void setSource(std::function<std::optional<Source>(std::string_view)> source) { registry().source = std::move(source); }
void setSpriteResolver(std::function<Shared<Sprite>(std::string_view)> resolver) {
    registry().sprites = std::move(resolver);
}
void setBinderHook(std::function<Component*(Node*, LayoutKeys&)> hook) { registry().binder = std::move(hook); }

// An empty name means no picture and is not an error. Within a build a resolved name is answered
// from the build's own table; outside one, each call goes to the resolver.
Shared<Sprite> sprite(std::string_view name, const std::string& where) {
    if (name.empty()) return nullptr;
    if (Shared<Sprite> known = BuildSprites::find(name)) return known;
    Shared<Sprite> s = registry().sprites ? registry().sprites(name) : nullptr;
    if (!s) log::error("{}: no sprite {}", where, name);
    BuildSprites::keep(name, s);
    return s;
}

// The document must outlive the call, as the context refers to it. Here the root is placed before
// its children are built, and the layout pass comes last, when the whole tree and its bindings
// exist.
Node* build(const Document& doc, Node* parent) {
    registerKinds();
    BuildSprites sprites;
    Node* root = Node::create(doc.className(), parent);
    auto* keys = root->addComponent<LayoutKeys>();
    IncludedLayouts included;
    BuildContext ctx{doc, *keys, 0, &included};
    Attributes a(doc.root, doc.file);
    // at() throws if no Column kind is registered, which is why registerKinds() has to run first.
    registry().kinds.at("Column").build(root, a, ctx);
    place(root, a);
    common(root, a);
    buildChildren(doc.root, root, ctx);
    if (registry().binder) registry().binder(root, *keys);
    layout::rebuildImmediate(root);
    return root;
}

Node* loadText(std::string_view text, std::string file, Node* parent) {
    auto parsed = parse(text, std::move(file));
    if (!parsed) {
        log::error("{}", parsed.error.text());
        return nullptr;
    }
    return build(*parsed.document, parent);
}

Node* loadFile(const std::string& path, Node* parent) {
    auto parsed = parseFile(path);
    if (!parsed) {
        log::error("{}", parsed.error.text());
        return nullptr;
    }
    return build(*parsed.document, parent);
}

Node* instantiate(std::string_view className, Node* parent) {
    auto src = registry().source ? registry().source(className) : std::nullopt;
    if (!src) {
        log::error("no layout {}", className);
        return nullptr;
    }
    // The source's result stays in src until build() returns, which keeps the shared document
    // alive.
    if (src->document) return build(*src->document, parent);
    return loadText(src->text, src->origin, parent);
}

}  // namespace engine::layout
