// The engine's own element kinds: how each element of a layout becomes components.

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Theme.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Mask.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine::layout {
namespace {

// Taken off each side by stretchedChild(), so the label of a button 100 wide has 84 left for its
// text.
constexpr float kLabelInset = 8;
// Also taken off the checkmark's corner radius in shape(), so that its corners follow those of the
// box around it.
constexpr float kCheckInset = 6;
// Shared by an input's placeholder and its typed text, so that the one starts where the other
// does.
constexpr float kFieldInset = 16;
// Side of the square handle; half of it, 18, is the corner radius that makes a slider's knob
// round.
constexpr float kHandleSize = 36;

// One row of a table from the word in a layout to the enum value it stands for. The name is a
// view, here of string literals, so that the tables can be constexpr.
template <class E>
struct Named {
    std::string_view name;
    E value;
};

// Scans in table order and needs an exact match, case included: "center" is found in kAlign and
// "Center" is not.
template <class E, std::size_t N>
std::optional<E> lookup(const std::array<Named<E>, N>& table, std::string_view name) {
    for (auto& n : table)
        if (n.name == name) return n.value;
    return std::nullopt;
}

// The array size must follow the rows: a spare one would be a row with an empty name, which an
// attribute set to "" would match.
constexpr std::array<Named<TextAnchor>, 9> kAlign{{{"top-left", TextAnchor::UpperLeft},
                                                   {"top", TextAnchor::UpperCenter},
                                                   {"top-right", TextAnchor::UpperRight},
                                                   {"left", TextAnchor::MiddleLeft},
                                                   {"center", TextAnchor::MiddleCenter},
                                                   {"right", TextAnchor::MiddleRight},
                                                   {"bottom-left", TextAnchor::LowerLeft},
                                                   {"bottom", TextAnchor::LowerCenter},
                                                   {"bottom-right", TextAnchor::LowerRight}}};
constexpr std::array<Named<SlideDirection>, 4> kDirections{{{"left-to-right", SlideDirection::LeftToRight},
                                                            {"right-to-left", SlideDirection::RightToLeft},
                                                            {"bottom-to-top", SlideDirection::BottomToTop},
                                                            {"top-to-bottom", SlideDirection::TopToBottom}}};

// Gives nothing both when the attribute is absent and when its word is unknown, but only the
// second is logged. Callers change the component only on a value, so a misspelt word leaves the
// setting as it was.
template <class E, std::size_t N>
std::optional<E> enumAttr(const Attributes& a, std::string_view name, const std::array<Named<E>, N>& table) {
    const std::string* v = a.find(name);
    if (!v) return std::nullopt;
    auto e = lookup(table, *v);
    if (!e) log::error("{}: {}=\"{}\" is not a known value", a.where(), name, *v);
    return e;
}

TextAnchor align(const Attributes& a, TextAnchor fallback) { return enumAttr(a, "align", kAlign).value_or(fallback); }

// The child is anchored to the whole of its parent and so follows its size, keeping the inset on
// all four sides. The offsets have opposite signs because the upper corner has to move inwards
// too.
Node* stretchedChild(Node* parent, std::string name, float inset) {
    Node* n = Node::create(std::move(name), parent);
    n->stretch({inset, inset}, {-inset, -inset});
    return n;
}

// radius="r" rounds a plain shape's corners; shade="s" lightens its top and darkens its bottom.
void shape(Image* image, const Attributes& a, float inset = 0) {
    // A shape lying inside another by some inset needs a smaller radius for the two curves to run
    // parallel: radius 16 with inset 6 gives 10. Radius 4 with inset 6 would give -2 and is held
    // at 0.
    if (a.has("radius")) image->setCornerRadius(std::max(a.number("radius", 0) - inset, 0.f));
    if (a.has("shade")) image->setShade(a.number("shade", 0));
}

// Gives a widget the Image behind it, from its colour, sprite and shape attributes. Row, Column
// and Grid pass always as false: without a colour or a sprite they get no Image, the result is
// null, and radius and shade have no effect. With always left true the result is never null.
Image* backdrop(Node* node, const Attributes& a, std::string_view colorAttr = "color", bool always = true) {
    auto color = a.color(colorAttr);
    std::string spriteName = a.text("sprite");
    if (!always && !color && spriteName.empty()) return nullptr;
    auto* image = node->addComponent<Image>();
    // Without a colour the Image keeps its own default, which buildImage() reads back to tell a
    // picture's place from a plain shape.
    if (color) image->setColor(*color);
    if (!spriteName.empty()) {
        // Its picture's place: a sprite that is missing leaves it empty, not a box of its colour.
        image->setPicturePlace(true);
        image->setSprite(sprite(spriteName, a.where()));
        // A sprite with a border is sliced unasked, so its corners keep their shape when
        // stretched. The sprite can be null after a failed lookup, hence the first test.
        if (image->sprite() && image->sprite()->hasBorder()) image->setType(ImageType::Sliced);
    }
    shape(image, a);
    return image;
}

// Serves Text elements as well as the labels inside buttons, toggles and inputs. For those the
// attributes are the widget's own, so align, fontSize, bold and raycast written on a Button act on
// its label; only the text, the name of the colour attribute and the fallback anchor come from the
// caller.
Text* label(Node* node, const Attributes& a, std::string_view text, std::string_view colorAttr, TextAnchor anchor) {
    auto* t = node->addComponent<Text>();
    // Off unless asked for, so that a text lying on a widget does not take the touch meant for it.
    t->setRaycastTarget(a.flag("raycast", false));
    t->setText(std::string(text));
    t->setAlignment(align(a, anchor));
    // The size comes from the attribute, else from the theme's "body" size, else from the Text
    // default. The cast drops fractions: 18.7 becomes 18.
    t->setFontSize(static_cast<int>(a.number("fontSize", Theme::shared().typeSize("body", Text::kDefaultFontSize))));
    if (auto c = a.color(colorAttr)) t->setColor(*c);
    if (a.flag("bold", false)) t->setFontStyle(FontStyle::Bold);
    return t;
}

Component* buildImage(Node* node, const Attributes& a, BuildContext&) {
    // The pointer needs no check, as always is left true here. The sprite, colour, radius and
    // shade are set by this call; the lines below refine or override them.
    Image* image = backdrop(node, a);
    // A plain shape names no sprite and is a box of a colour of its own, rounded, shaded or of a material; an
    // opaque white one that is none of these, the colour a picture is drawn in, is a picture's place (an icon, an
    // avatar, a frame), empty until its picture comes and if it never does.
    const Color c = image->color();
    // With no sprite, material, radius or shade, colour 1,1,1,1 is not plain, while 1,1,1,0.5 is,
    // because of its alpha. Having the sprite attribute at all, even an empty one, rules out a
    // plain shape.
    const bool plain = !a.has("sprite") && (a.has("material") || a.has("radius") || a.has("shade") || c.a < 1 ||
                                            c.r < 1 || c.g < 1 || c.b < 1);
    // Set for both outcomes, so this decides over the value backdrop() may have given.
    image->setPicturePlace(!plain);
    static constexpr std::array<Named<ImageType>, 4> kTypes{{{"simple", ImageType::Simple},
                                                             {"sliced", ImageType::Sliced},
                                                             {"filled", ImageType::Filled},
                                                             {"tiled", ImageType::Tiled}}};
    static constexpr std::array<Named<FillMethod>, 3> kFills{{{"horizontal", FillMethod::Horizontal},
                                                              {"vertical", FillMethod::Vertical},
                                                              {"radial", FillMethod::Radial360}}};
    static constexpr std::array<Named<FillOrigin>, 4> kOrigins{{{"bottom", FillOrigin::Bottom},
                                                                {"right", FillOrigin::Right},
                                                                {"top", FillOrigin::Top},
                                                                {"left", FillOrigin::Left}}};
    // Runs after backdrop(), so a type written in the layout wins over the slicing chosen for a
    // bordered sprite.
    if (auto t = enumAttr(a, "type", kTypes)) image->setType(*t);
    if (auto f = enumAttr(a, "fillMethod", kFills)) image->setFillMethod(*f);
    if (auto o = enumAttr(a, "fillOrigin", kOrigins)) image->setFillOrigin(*o);
    if (a.has("fill")) image->setFillAmount(a.number("fill", 1));
    // An Image element takes touches unless told not to, the reverse of the default for texts in
    // label().
    image->setRaycastTarget(a.flag("raycast", true));
    image->setPreserveAspect(a.flag("preserveAspect", false));
    if (a.flag("grey", false)) image->setGrey(true);
    if (auto m = a.find("material")) image->setMaterial(*m);
    if (a.flag("nativeSize", false)) image->setNativeSize();
    return image;
}

// A text laid inside a button that names no colour of its own, and whose style gives it the plain ink, is the
// button's label: it takes the button's text colour, as the button's own label does, so that dark ink on a
// light button stays readable.
void takeButtonInk(Text* t, Node* node, const Attributes& a, const BuildContext& ctx) {
    // element() has only what is written on the element itself, whereas a.find() below also sees
    // what a style gives. A colour written on the element therefore ends the matter here, even if
    // it is "@ink".
    if (ctx.buttonInks.empty() || a.element().has("color")) return;
    // A style's colour other than "@ink" is kept; "@ink" counts as no colour named.
    if (const std::string* styled = a.find("color"); styled && *styled != "@ink") return;
    // The text may lie at any depth inside the button, so the walk goes up to the nearest ancestor
    // with a Button.
    for (Node* up = node->parent(); up; up = up->parent()) {
        if (!up->getComponent<Button>()) continue;
        for (const auto& [button, ink] : ctx.buttonInks)
            if (button == up) t->setColor(ink);
        // The search ends at the nearest button even when that one recorded no ink: the ink of a
        // button further out is never used.
        return;
    }
}

// The same for a tab: a text laid straight in a toggle that has no label of its own, naming no colour and given the
// plain ink, is the toggle's label, and reads in the chosen colour while the toggle is on.
void takeToggleInk(Text* t, Node* node, const Attributes& a, BuildContext& ctx) {
    // The same two tests as in takeButtonInk(): a colour on the element, or a style's colour other
    // than "@ink", leaves the text alone.
    if (ctx.toggleInks.empty() || a.element().has("color")) return;
    if (const std::string* styled = a.find("color"); styled && *styled != "@ink") return;
    // Only the direct parent counts here, unlike for a button: a text in a box inside the toggle
    // is not its label.
    auto it = std::find_if(ctx.toggleInks.begin(), ctx.toggleInks.end(),
                           [&](const BuildContext::ToggleInk& ink) { return ink.toggle == node->parent(); });
    if (it == ctx.toggleInks.end()) return;
    // The toggle gets the text and both colours, since it has to recolour the label whenever it is
    // switched.
    if (auto toggle = node->parent()->getComponent<Toggle>()) toggle->setLabelColors(t, it->off, it->on);
    // Dropping the entry makes the first fitting text the label; a second one in the same toggle
    // finds no entry and keeps its colour. The iterator is invalid from here on, so the colours
    // have to be read before.
    ctx.toggleInks.erase(it);
}

// The order matters: label() sets the text's own colour, the two ink calls may replace it, and
// only then is the colour read as the default for the gradient's lower end.
Component* buildText(Node* node, const Attributes& a, BuildContext& ctx) {
    Text* t = label(node, a, a.text("text"), "color", TextAnchor::MiddleCenter);
    takeButtonInk(t, node, a, ctx);
    takeToggleInk(t, node, a, ctx);
    if (auto f = a.find("font")) t->setFont(*f);
    t->setHorizontalOverflow(a.flag("wrap", true) ? HorizontalOverflow::Wrap : HorizontalOverflow::Overflow);
    t->setRichText(a.flag("rich", true));
    if (auto c = a.color("outline")) t->setOutline(*c, a.number("outlineWidth", 1.5f));
    if (auto top = a.color("gradientTop")) {
        // A gradient with only a top colour runs down to the text's present colour, including an
        // ink taken from a button above.
        t->setGradient(*top, a.color("gradientBottom").value_or(t->color()));
        // gradient="false" still stores both colours but leaves the gradient switched off, so it
        // can be enabled later without naming them again.
        t->setGradientEnabled(a.flag("gradient", true));
    }
    // The font size set in label() is the upper limit: fontSize="24" with no minFontSize lets the
    // text shrink from 24 down to 10.
    if (a.flag("bestFit", false)) t->setBestFit(true, static_cast<int>(a.number("minFontSize", 10)), t->fontSize());
    if (a.has("lineSpacing")) t->setLineSpacing(a.number("lineSpacing", 1));
    return t;
}

// fit="true": a text outside any row or column grows to its text on the axes it is not stretched on.
void finishText(Node* node, const Attributes& a, BuildContext&) {
    // Here fit is a flag, while on Row, Column and Grid it is a word such as "width"; see fit().
    if (!a.flag("fit", false)) return;
    Node* parent = node->parent();
    if (parent && parent->getComponent<LayoutGroup>()) return;  // the group sizes it already
    using Fit = ContentSizeFitter::Fit;
    // Equal anchors mean the axis is not stretched. A text with a size keeps its width, so that
    // its lines have something to wrap at, and grows in height alone.
    bool freeX = node->anchorMin().x == node->anchorMax().x && !a.has("size");
    bool freeY = node->anchorMin().y == node->anchorMax().y;
    // Stretched both ways, the text takes its size from its parent, and a fitter would have
    // nothing to set.
    if (!freeX && !freeY) return;
    node->getOrAddComponent<ContentSizeFitter>()->setFit(freeX ? Fit::PreferredSize : Fit::Unconstrained,
                                                         freeY ? Fit::PreferredSize : Fit::Unconstrained);
}

// The attributes common to all that can be pressed or switched off: buttons, toggles, sliders,
// scrollbars and inputs. What an element doesn't name stays as the component has it, so callers
// can set their own defaults first.
void states(Selectable* s, const Attributes& a) {
    static constexpr std::array<Named<Transition>, 3> kTransitions{
        {{"none", Transition::None}, {"tint", Transition::ColorTint}, {"sprite", Transition::SpriteSwap}}};
    // Left alone when the attribute is absent; slideParts() counts on this when it sets
    // Transition::None for a bar without a handle.
    if (auto t = enumAttr(a, "transition", kTransitions)) s->setTransition(*t);
    SpriteState sprites;
    sprites.pressed = sprite(a.text("pressedSprite"), a.where());
    sprites.highlighted = sprite(a.text("highlightedSprite"), a.where());
    sprites.disabled = sprite(a.text("disabledSprite"), a.where());
    // Setting three null sprites would wipe what a component from a ButtonMaker may already hold,
    // so the set is passed on only if at least one was found.
    if (sprites.pressed || sprites.highlighted || sprites.disabled) s->setSprites(sprites);
    // The block is read, changed and written back whole, so that the colours not named in the
    // layout survive.
    ColorBlock colors = s->colors();
    if (auto c = a.color("pressedColor")) colors.pressed = *c;
    if (auto c = a.color("disabledColor")) colors.disabled = *c;
    s->setColors(colors);
    s->setInteractable(a.flag("interactable", true));
}

// Shared by the engine's Button and the kinds made by buttonKind(). The maker only supplies the
// component; the backdrop, states and label are the same for both, so a derived button needs no
// layout code of its own.
Component* buildButtonWith(Node* node, const Attributes& a, BuildContext& ctx, const ButtonMaker& make) {
    backdrop(node, a);
    Button* b = make ? make(node) : nullptr;
    // Reached with no maker, or when the maker gives null: a plain Button takes its place, so the
    // result can be used unchecked.
    if (!b) b = node->addComponent<Button>();
    states(b, a);
    // Recorded whether or not the button has a text attribute, for takeButtonInk() to find when
    // Text elements laid inside the button are built.
    if (auto ink = a.color("textColor")) ctx.buttonInks.emplace_back(node, *ink);
    if (a.has("text"))
        label(stretchedChild(node, "Text", kLabelInset), a, a.text("text"), "textColor", TextAnchor::MiddleCenter);
    return b;
}

Component* buildButton(Node* node, const Attributes& a, BuildContext& ctx) {
    return buildButtonWith(node, a, ctx, nullptr);
}

// Builds the box, the mark inside it and, only if there is a text attribute, a label. The Toggle
// is added after them because it is handed the mark and the label.
Component* buildToggle(Node* node, const Attributes& a, BuildContext& ctx) {
    backdrop(node, a);
    Node* check = stretchedChild(node, "Checkmark", kCheckInset);
    auto* mark = check->addComponent<Image>();
    // The mark covers most of the box, so it must let touches through to the toggle.
    mark->setRaycastTarget(false);
    if (auto c = a.color("checkColor")) mark->setColor(*c);
    // The mark shares the box's radius and shade attributes, with the radius cut by the inset: 16
    // on the box becomes 10 on the mark.
    shape(mark, a, kCheckInset);
    if (auto s = a.find("checkSprite")) mark->setSprite(sprite(*s, a.where()));
    Text* text = nullptr;
    if (a.has("text"))
        text =
            label(stretchedChild(node, "Label", kLabelInset), a, a.text("text"), "textColor", TextAnchor::MiddleCenter);
    auto* t = node->addComponent<Toggle>();
    states(t, a);
    t->setGraphic(mark);
    // The off colour is read from the label, which has textColor by now or else the Text default,
    // so checkTextColor alone is enough here.
    if (auto on = a.color("checkTextColor"); on && text) t->setLabelColors(text, text->color(), *on);
    // With no label yet there is no colour to read, so both must be named. They wait in toggleInks
    // until takeToggleInk() meets a Text that is a direct child of this toggle.
    if (auto on = a.color("checkTextColor"), off = a.color("textColor"); on && off && !text)
        ctx.toggleInks.push_back({node, *off, *on});
    // The starting state is not a change made by the user, so listeners aren't told.
    t->setIsOnWithoutNotify(a.flag("isOn", false));
    // A toggle lying straight in a ToggleGroup joins it without being told. With a group attribute
    // this is left to finishToggle(), which looks the group up by its key.
    if (Node* p = node->parent(); p && !a.has("group"))
        if (auto g = p->getComponent<ToggleGroup>()) t->setGroup(g.get());
    return t;
}

void finishToggle(Node* node, const Attributes& a, BuildContext& ctx) {
    std::string group = a.text("group");
    // group="" keeps a toggle out of any group: the attribute is there, so buildToggle() skipped
    // the parent's group, and the empty key ends it here.
    if (group.empty()) return;
    // The group must have been keyed by the time the toggle is finished, so in the layout it comes
    // first. If it is not found the toggle still works, outside any group.
    auto* g = ctx.keys.get<ToggleGroup>(group);
    if (!g) {
        log::error("{}: no toggle group keyed {} before this toggle", a.where(), group);
        return;
    }
    node->getComponent<Toggle>()->setGroup(g);
}

// "v" or "l,b,r,t".
Padding padding(const Attributes& a) {
    if (auto p = a.find("padding")) {
        // parseList() wants the exact count, so at most one of the two calls succeeds: "8" gives 8
        // on every side, and "8,4" fails both and is logged.
        if (auto one = parseList(*p, 1)) return {(*one)[0], (*one)[0], (*one)[0], (*one)[0]};
        // The layout's order is left, bottom, right, top but Padding's is left, right, top,
        // bottom. So "1,2,3,4" becomes {1, 3, 4, 2}.
        if (auto four = parseList(*p, 4)) return {(*four)[0], (*four)[2], (*four)[3], (*four)[1]};
        log::error("{}: padding=\"{}\" is not one or four numbers", a.where(), *p);
    }
    return {};
}

// The settings that Row, Column and ToggleGroup share. The callers differ only in the alignment
// used when none is named.
void group(HorizontalOrVerticalLayoutGroup* g, const Attributes& a, TextAnchor fallback) {
    g->setSpacing(a.number("gap", 0));
    g->setPadding(padding(a));
    // One flag covers width and height alike, as does expand below. By default the group sizes its
    // children but does not stretch them to fill spare room.
    bool control = a.flag("control", true);
    g->setControlChildSize(control, control);
    bool expand = a.flag("expand", false);
    g->setForceExpand(expand, expand);
    g->setReverseArrangement(a.flag("reverse", false));
    g->setChildAlignment(align(a, fallback));
}

// Adds a fitter only when asked, so a plain group keeps the size its element gives it.
void fit(Node* node, const Attributes& a) {
    std::string f = a.text("fit", "none");
    if (f == "none") return;
    using Fit = ContentSizeFitter::Fit;
    // "both" sets the two flags, "width" only the first. An axis whose flag is off is left
    // unconstrained, so its size stays as laid out.
    bool w = f == "width" || f == "both", h = f == "height" || f == "both";
    node->addComponent<ContentSizeFitter>()->setFit(w ? Fit::PreferredSize : Fit::Unconstrained,
                                                    h ? Fit::PreferredSize : Fit::Unconstrained);
}

// The backdrop is optional here: a column with neither colour nor sprite gets no Image and so has
// nothing of its own to draw or to be hit.
Component* buildColumn(Node* node, const Attributes& a, BuildContext&) {
    backdrop(node, a, "color", false);
    auto* g = node->addComponent<VerticalLayoutGroup>();
    group(g, a, TextAnchor::UpperCenter);
    fit(node, a);
    return g;
}

// Like buildColumn() but with its children centred by default instead of gathered at the top.
Component* buildRow(Node* node, const Attributes& a, BuildContext&) {
    backdrop(node, a, "color", false);
    auto* g = node->addComponent<HorizontalLayoutGroup>();
    group(g, a, TextAnchor::MiddleCenter);
    fit(node, a);
    return g;
}

// A grid has two spacings, so gap is a pair here and not the single number of Row and Column; that
// is why it does not use group().
Component* buildGrid(Node* node, const Attributes& a, BuildContext&) {
    backdrop(node, a, "color", false);
    auto* g = node->addComponent<GridLayoutGroup>();
    if (auto c = a.pair("cell")) g->setCellSize({c->first, c->second});
    if (auto s = a.pair("gap")) g->setSpacing({s->first, s->second});
    g->setPadding(padding(a));
    g->setChildAlignment(align(a, TextAnchor::UpperCenter));
    if (a.has("columns"))
        g->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount, static_cast<int>(a.number("columns", 2)));
    // Rows are read after columns, so when a grid names both, the row count is the constraint set
    // last.
    if (a.has("rows"))
        g->setConstraint(GridLayoutGroup::Constraint::FixedRowCount, static_cast<int>(a.number("rows", 2)));
    static constexpr std::array<Named<GridLayoutGroup::Corner>, 4> kCorners{
        {{"top-left", GridLayoutGroup::Corner::UpperLeft},
         {"top-right", GridLayoutGroup::Corner::UpperRight},
         {"bottom-left", GridLayoutGroup::Corner::LowerLeft},
         {"bottom-right", GridLayoutGroup::Corner::LowerRight}}};
    if (auto c = enumAttr(a, "startCorner", kCorners)) g->setStartCorner(*c);
    // Only "vertical" changes the axis; with another word or none the component's default holds.
    if (a.text("startAxis") == "vertical") g->setStartAxis(GridLayoutGroup::StartAxis::Vertical);
    fit(node, a);
    return g;
}

// Puts two components on one node: the ToggleGroup, which is returned and which buildToggle()
// looks for on a toggle's parent, and a layout group that places the toggles in a row or a column.
Component* buildToggleGroup(Node* node, const Attributes& a, BuildContext&) {
    auto* tg = node->addComponent<ToggleGroup>();
    tg->setAllowSwitchOff(a.flag("allowSwitchOff", false));
    // The two branches have unrelated pointer types, so one has to be cast to the common base for
    // the conditional to compile.
    HorizontalOrVerticalLayoutGroup* g =
        a.flag("vertical", false)
            ? static_cast<HorizontalOrVerticalLayoutGroup*>(node->addComponent<VerticalLayoutGroup>())
            : node->addComponent<HorizontalLayoutGroup>();
    group(g, a, TextAnchor::MiddleCenter);
    return tg;
}

// Builds the moving parts of a Slider (fill is true) or a Scrollbar (fill is false). The fill flag
// also turns the handle's default round: a scrollbar has one unless handle="false", a slider only
// with handle="true".
void slideParts(SlideBase* s, Node* node, const Attributes& a, bool fill) {
    if (fill) {
        // The fill lies in an area of its own, so that the widget can move the fill's edges
        // relative to the whole track.
        Node* area = stretchedChild(node, "Fill Area", 0);
        Node* f = Node::create("Fill", area);
        f->stretch();
        auto* img = f->addComponent<Image>();
        img->setRaycastTarget(false);
        if (auto c = a.color("fillColor")) img->setColor(*c);
        if (auto sp = a.find("fillSprite")) img->setSprite(sprite(*sp, a.where()));
        // The area has no inset, so the fill takes the track's radius unchanged.
        shape(img, a);
        s->setFillRect(f);
    }
    if (a.flag("handle", !fill)) {
        Node* area = stretchedChild(node, "Handle Slide Area", 0);
        Node* h = Node::create("Handle", area);
        h->setSizeDelta({kHandleSize, kHandleSize});
        auto* img = h->addComponent<Image>();
        if (fill) img->setCornerRadius(kHandleSize / 2);  // a slider's knob is round
        if (auto c = a.color("handleColor")) img->setColor(*c);
        s->setHandleRect(h);
        // State tints go to the knob, so the track behind it keeps its colour.
        s->setTargetGraphic(img);
    } else {
        // A bar without a knob shows a value and nothing on it is touched: its track keeps its colour, rather than
        // the faded tint of a switched-off widget over everything drawn under the bar.
        s->setTransition(Transition::None);
    }
    if (auto d = enumAttr(a, "direction", kDirections)) s->setDirection(*d);
    // Comes last so that a transition named in the layout still wins over the Transition::None set
    // for a bar without a handle.
    states(s, a);
}

Component* buildSlider(Node* node, const Attributes& a, BuildContext&) {
    backdrop(node, a);
    auto* s = node->addComponent<Slider>();
    slideParts(s, node, a, true);
    // The range goes before the value, whose fallback is minValue(): a slider with min="5" and no
    // value starts at 5.
    s->setRange(a.number("min", 0), a.number("max", 1));
    s->setWholeNumbers(a.flag("wholeNumbers", false));
    s->setValueWithoutNotify(a.number("value", s->minValue()));
    return s;
}

// Has no fill, so slideParts() gives it a handle unless the layout says otherwise.
Component* buildScrollbar(Node* node, const Attributes& a, BuildContext&) {
    backdrop(node, a);
    auto* s = node->addComponent<Scrollbar>();
    slideParts(s, node, a, false);
    s->setSize(a.number("barSize", 0.2f));
    s->setNumberOfSteps(static_cast<int>(a.number("steps", 0)));
    s->setValueWithoutNotify(a.number("value", 0));
    return s;
}

// Scroll views and lists hit everywhere (a drag may start between cells) but draw nothing unless coloured.
void viewBackdrop(Node* node, const Attributes& a) {
    Image* image = backdrop(node, a);
    // The Image is made clear and not left out, because it is what takes the drag between the
    // cells.
    if (!a.has("color")) image->setColor(Color::clear());
}

// Sets up the viewport alone: the mask that clips and the ScrollRect that moves. The content is a
// child element, so finishScroll() connects it once the children are there.
Component* buildScroll(Node* node, const Attributes& a, BuildContext&) {
    viewBackdrop(node, a);
    node->addComponent<Mask>();
    auto* s = node->addComponent<ScrollRect>();
    s->setHorizontal(a.flag("horizontal", false));
    s->setVertical(a.flag("vertical", true));
    s->setInertia(a.flag("inertia", true));
    s->setDecelerationRate(a.number("deceleration", ScrollRect::kDefaultDeceleration));
    s->setElasticity(a.number("elasticity", ScrollRect::kDefaultElasticity));
    s->setScrollSensitivity(a.number("sensitivity", 1));
    static constexpr std::array<Named<MovementType>, 3> kMoves{{{"unrestricted", MovementType::Unrestricted},
                                                                {"elastic", MovementType::Elastic},
                                                                {"clamped", MovementType::Clamped}}};
    if (auto m = enumAttr(a, "movement", kMoves)) s->setMovementType(*m);
    return s;
}

// The first child becomes the content: pinned to the top edge (or the left for a horizontal view), as wide
// (or tall) as the viewport, and sized to what it holds when it is a group.
void finishScroll(Node* node, const Attributes& a, BuildContext&) {
    auto s = node->getComponent<ScrollRect>();
    Node* content = node->childCount() ? node->child(0) : nullptr;
    // A view without children is left as it is, with no content set.
    if (!content) return;
    // The content's size is decided by the lines below and by the fitter, so it must not bring
    // sizes of its own.
    if (auto e = content->getComponent<LayoutElement>()) e->destroy();
    // A view that scrolls both ways is treated like a vertical one and pinned to the top.
    bool horizontalOnly = s->horizontal() && !s->vertical();
    if (horizontalOnly) {
        content->setAnchors({0, 0}, {0, 1});
        // The pivot lies on the pinned edge, so that content growing longer extends to the right;
        // with the pivot in its middle it would spread past the left edge as well.
        content->setPivot({0, 0.5f});
    } else {
        content->setAnchors({0, 1}, {1, 1});
        content->setPivot({0.5f, 1});
    }
    content->setAnchoredPosition({0, 0});
    // On the stretched axis the size is relative to the anchors, so 0 means exactly as wide (or
    // tall) as the viewport.
    content->setSizeDelta({0, 0});
    // A fitter named in the layout is kept with its own settings; one is added only where a group
    // has none.
    if (content->getComponent<LayoutGroup>() && !content->getComponent<ContentSizeFitter>()) {
        using Fit = ContentSizeFitter::Fit;
        content->addComponent<ContentSizeFitter>()->setFit(horizontalOnly ? Fit::PreferredSize : Fit::Unconstrained,
                                                           horizontalOnly ? Fit::Unconstrained : Fit::PreferredSize);
    }
    s->setContent(content);
}

// Placeholder and typed text are two labels built from the same attributes, so align and fontSize
// act on both. They are handed to the field once its line and content types are known.
Component* buildInput(Node* node, const Attributes& a, BuildContext&) {
    backdrop(node, a);
    auto* f = node->addComponent<InputField>();
    Text* holder = label(stretchedChild(node, "Placeholder", kFieldInset), a, a.text("placeholder"), "placeholderColor",
                         TextAnchor::MiddleLeft);
    holder->setColor(Theme::shared().color("muted").value_or(Color{0.6f, 0.6f, 0.6f, 1}));
    // Starts empty: the text attribute goes through the field further down, which owns what is
    // shown here.
    Text* text = label(stretchedChild(node, "Text", kFieldInset), a, "", "textColor", TextAnchor::MiddleLeft);
    static constexpr std::array<Named<LineType>, 3> kLines{{{"single", LineType::SingleLine},
                                                            {"multi-submit", LineType::MultiLineSubmit},
                                                            {"multi-newline", LineType::MultiLineNewline}}};
    static constexpr std::array<Named<ContentType>, 7> kContent{{{"standard", ContentType::Standard},
                                                                 {"integer", ContentType::IntegerNumber},
                                                                 {"decimal", ContentType::DecimalNumber},
                                                                 {"alphanumeric", ContentType::Alphanumeric},
                                                                 {"name", ContentType::Name},
                                                                 {"email", ContentType::EmailAddress},
                                                                 {"password", ContentType::Password}}};
    if (auto l = enumAttr(a, "lineType", kLines)) f->setLineType(*l);
    if (auto c = enumAttr(a, "contentType", kContent)) f->setContentType(*c);
    // Asks the field, so it must follow setLineType(). Several lines start at the top, whatever
    // align says.
    if (f->multiLine()) text->setAlignment(TextAnchor::UpperLeft);
    f->setCharacterLimit(static_cast<int>(a.number("characterLimit", 0)));
    f->setTextComponent(text);
    f->setPlaceholder(holder);
    // Set after the types, the limit and the text component, so the field has its rules and
    // somewhere to show the text; listeners are not told.
    f->setTextWithoutNotify(a.text("text"));
    states(f, a);
    return f;
}

// Like a Scroll on the outside, with a clear backdrop and a mask, but the cells come from the
// list. They are made from a layout named by item, or from a child element that finishList() picks
// up.
Component* buildList(Node* node, const Attributes& a, BuildContext& ctx) {
    viewBackdrop(node, a);
    node->addComponent<Mask>();
    auto* list = node->addComponent<RecyclingList>();
    RecyclingList::Params p;
    // The fallback is the Params default, so the list's own value holds when the attribute is
    // absent; the same goes for the deceleration.
    p.itemSize = a.number("itemSize", p.itemSize);
    p.spacing = a.number("gap", 0);
    p.horizontal = a.flag("horizontal", false);
    p.loop = a.flag("loop", false);
    // At least one column, so "0" and "-3" both become 1, while "2.9" is cut to 2.
    p.columns = std::max(1, static_cast<int>(a.number("columns", 1)));
    p.decelerationRate = a.number("deceleration", p.decelerationRate);
    p.measured = a.flag("measured", false);
    Padding pad = padding(a);
    // Only the padding along the scrolling direction is used. With padding="1,2,3,4" a vertical
    // list has 4 before its first cell and 2 after the last; a horizontal one has 1 and 3.
    p.paddingStart = p.horizontal ? pad.left : pad.top;
    p.paddingEnd = p.horizontal ? pad.right : pad.bottom;
    list->setParams(p);
    // The factory runs later, whenever the list needs a cell, so the lambda holds its own copy of
    // the name.
    if (std::string item = a.text("item"); !item.empty())
        list->setItemFactory([item](Node* parent) { return instantiate(item, parent); });
    return list;
}

// The first child element of a List is its item template: kept inactive and cloned for each cell.
void finishList(Node* node, const Attributes&, BuildContext&) {
    auto list = node->getComponent<RecyclingList>();
    for (std::size_t i = 0; i < node->childCount(); ++i) {
        Node* c = node->child(i);
        // The list's content node can be among the children and is not a template, so it is passed
        // over.
        if (c == list->content()) continue;
        list->setItemTemplate(c);
        // Only the first such child is taken; further ones stay ordinary children.
        return;
    }
}

// For kinds that read no attributes of their own. A node may have the component already, so it is
// reused and not added twice.
template <class T>
Component* plain(Node* node, const Attributes&, BuildContext&) {
    return node->getOrAddComponent<T>();
}

Component* buildCanvasGroup(Node* node, const Attributes& a, BuildContext&) {
    // Each setting is written whether named or not, so a group already on the node is brought to
    // the values given here, defaults included.
    auto* g = node->getOrAddComponent<CanvasGroup>();
    g->setAlpha(a.number("alpha", 1));
    g->setInteractable(a.flag("interactable", true));
    g->setBlocksRaycasts(a.flag("blocksRaycasts", true));
    g->setIgnoreParentGroups(a.flag("ignoreParentGroups", false));
    return g;
}

Component* buildCanvas(Node* node, const Attributes& a, BuildContext&) {
    auto* c = node->getOrAddComponent<Canvas>();
    c->setOverrideSorting(a.flag("overrideSorting", false));
    c->setSortingOrder(static_cast<int>(a.number("sortingOrder", 0)));
    // Set only when named, unlike the lines around it, so the layer the canvas has is kept.
    if (auto l = a.find("sortingLayer")) c->setSortingLayer(*l);
    c->setHitTesting(a.flag("hitTesting", true));
    return c;
}

Component* buildMask(Node* node, const Attributes& a, BuildContext&) {
    auto* m = node->getOrAddComponent<Mask>();
    // Only "ellipse" is looked for; anything else leaves the mask's shape as it was.
    if (a.text("shape") == "ellipse") m->setShape(MaskShape::Ellipse);
    m->setSoftness(a.number("softness", 0));
    return m;
}

Component* buildFitter(Node* node, const Attributes& a, BuildContext&) {
    using Fit = ContentSizeFitter::Fit;
    // The two axes are read alike: "min" and "preferred" are known, while an absent attribute or
    // another word leaves the axis unconstrained.
    auto parse = [](const std::string& v) {
        return v == "min" ? Fit::MinSize : v == "preferred" ? Fit::PreferredSize : Fit::Unconstrained;
    };
    auto* f = node->getOrAddComponent<ContentSizeFitter>();
    f->setFit(parse(a.text("horizontal")), parse(a.text("vertical")));
    return f;
}

Component* buildLayoutElement(Node* node, const Attributes& a, BuildContext&) {
    auto* e = node->getOrAddComponent<LayoutElement>();
    e->setIgnoreLayout(a.flag("ignore", false));
    if (a.has("priority")) e->setLayoutPriority(static_cast<int>(a.number("priority", 1)));
    // Rows are the kind of size and columns the axis, 0 for width and 1 for height, so one loop
    // covers the six attributes.
    const char* names[3][2] = {
        {"minWidth", "minHeight"}, {"preferredWidth", "preferredHeight"}, {"flexibleWidth", "flexibleHeight"}};
    for (int axis = 0; axis < 2; ++axis) {
        // Only sizes that are named are set, so an explicit 0 differs from no size at all.
        if (a.has(names[0][axis])) e->setMin(axis, a.number(names[0][axis], -1));
        if (a.has(names[1][axis])) e->setPreferred(axis, a.number(names[1][axis], -1));
        if (a.has(names[2][axis])) e->setFlexible(axis, a.number(names[2][axis], -1));
    }
    return e;
}

}  // namespace

// Gives code outside this file the same words for alignment, as align() has internal linkage.
TextAnchor textAlign(const Attributes& attrs, TextAnchor fallback) { return align(attrs, fallback); }

// Makes a kind for a button class of another module. The maker is moved into the lambda and lives
// as long as the builder does; the kind has no finishing step.
KindBuilder buttonKind(ButtonMaker make) {
    return {[make = std::move(make)](Node* node, const Attributes& a, BuildContext& ctx) -> Component* {
                return buildButtonWith(node, a, ctx, make);
            },
            nullptr, nullptr};
}

void registerKinds() {
    static bool done = false;
    // Calling this again does nothing, so several start-up paths may each call it without
    // registering a kind twice.
    if (done) return;
    done = true;
    // A builder's first function makes the component from the attributes. The last finishes it
    // when it can rely on the children or on keyed components, as Scroll, List and Toggle do.
    registerKind("Node", {plain<RectTransform>, nullptr, nullptr});
    registerKind("Image", {buildImage, nullptr, nullptr});
    registerKind("Text", {buildText, nullptr, finishText});
    registerKind("Button", {buildButton, nullptr, nullptr});
    registerKind("Toggle", {buildToggle, nullptr, finishToggle});
    registerKind("ToggleGroup", {buildToggleGroup, nullptr, nullptr});
    registerKind("Slider", {buildSlider, nullptr, nullptr});
    registerKind("Scrollbar", {buildScrollbar, nullptr, nullptr});
    registerKind("Scroll", {buildScroll, nullptr, finishScroll});
    registerKind("Input", {buildInput, nullptr, nullptr});
    registerKind("Row", {buildRow, nullptr, nullptr});
    registerKind("Column", {buildColumn, nullptr, nullptr});
    registerKind("Grid", {buildGrid, nullptr, nullptr});
    registerKind("List", {buildList, nullptr, finishList});
    registerKind("ContentSizeFitter", {buildFitter, nullptr, nullptr});
    registerKind("LayoutElement", {buildLayoutElement, nullptr, nullptr});
    registerKind("CanvasGroup", {buildCanvasGroup, nullptr, nullptr});
    registerKind("Canvas", {buildCanvas, nullptr, nullptr});
    registerKind("Mask", {buildMask, nullptr, nullptr});
    registerKind("EventTrigger", {plain<EventTrigger>, nullptr, nullptr});
}

}  // namespace engine::layout
