#include "SceneQuery.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/World.h"
#include "engine/layout/Theme.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "framework/core/GameScene.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"

namespace drive {
namespace {

constexpr size_t kMaxTreeLines = 2000;

std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t begin = 0;
    while (begin <= path.size()) {
        size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        if (end > begin) parts.push_back(path.substr(begin, end - begin));
        begin = end + 1;
    }
    return parts;
}

engine::Node* screenRoot(const std::string& name) {
    Tavrel::UITemplate* ui = Tavrel::UIManager::instance().peekUI(name);
    return ui ? ui->node() : nullptr;
}

engine::Node* below(const engine::Node* from, const std::string& name) {
    if (engine::Node* active = from->findDeep(name, false)) return active;
    return from->findDeep(name, true);
}

std::string componentKind(const engine::Component* c) {
    std::string name = engine::typeName(typeid(*c));
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void treeLines(const engine::Node* node, int depth, std::string& out, size_t& lines) {
    if (++lines > kMaxTreeLines) return;
    out += std::string(static_cast<size_t>(depth) * 2, ' ') + node->name();
    if (!node->activeSelf()) out += " (inactive)";
    std::vector<std::string> kinds;
    for (size_t i = 0; i < node->componentCount(); ++i) kinds.push_back(componentKind(node->component(i)));
    if (!kinds.empty()) {
        out += " [";
        for (size_t i = 0; i < kinds.size(); ++i) out += (i ? " " : "") + kinds[i];
        out += "]";
    }
    if (auto text = node->getComponent<engine::Text>()) out += " \"" + text->text() + "\"";
    out += "\n";
    for (size_t i = 0; i < node->childCount(); ++i) treeLines(node->child(i), depth + 1, out, lines);
}

bool atOrBelow(const engine::Node* node, const engine::Node* top) {
    for (const engine::Node* n = node; n; n = n->parent())
        if (n == top) return true;
    return false;
}

bool takesTouches(engine::Node* node) {
    for (size_t i = 0; i < node->componentCount(); ++i) {
        engine::Component* c = node->component(i);
        if (engine::events::handles<engine::IPointerClickHandler>(c) ||
            engine::events::handles<engine::IPointerDownHandler>(c) ||
            engine::events::handles<engine::IBeginDragHandler>(c))
            return true;
    }
    return false;
}

// A handler for clicks that is enabled and, where it is a widget, interactable; not a text field's.
bool pressable(engine::Node* node) {
    for (size_t i = 0; i < node->componentCount(); ++i) {
        engine::Component* c = node->component(i);
        // A text field takes a touch to type in, which is no press.
        if (!c->enabled() || !engine::events::handles<engine::IPointerClickHandler>(c) ||
            dynamic_cast<const engine::InputField*>(c))
            continue;
        const auto* widget = dynamic_cast<const engine::Selectable*>(c);
        if (!widget || widget->isInteractable()) return true;
    }
    return false;
}

bool onTheScreen(glm::vec2 point) {
    return point.x >= 0 && point.y >= 0 && point.x < engine::screen::width() && point.y < engine::screen::height();
}

// Where a person taps a node that takes touches: its middle, unless something of its own that takes a tap of its
// own lies there (a shop cell's item icon, which shows the item's tip, in the middle of the cell that buys it); then
// a spot of the node's free edge where the tap reaches the node itself, as a person taps beside the icon. False when
// a touch reaches the node nowhere.
bool touchPoint(engine::Node* node, glm::vec2& point) {
    if (!takesTouches(node) || !screenCenter(node, point) || !onTheScreen(point) || !touchReaches(node, point))
        return false;
    using Click = engine::IPointerClickHandler;
    engine::Node* own = engine::events::handlerIn<Click>(node);
    engine::Node* front = nullptr;
    touchReaches(node, point, &front);
    if (!own || !front || engine::events::handlerIn<Click>(front) == own) return true;
    const engine::Rect r = node->rect();
    constexpr float kInset[] = {0.1f, 0.5f, 0.9f};
    for (float fy : kInset) {
        for (float fx : kInset) {
            const glm::vec2 spot = engine::events::localToScreen(node, {r.x + r.width * fx, r.y + r.height * fy});
            if (!onTheScreen(spot) || !touchReaches(node, spot, &front)) continue;
            if (front && engine::events::handlerIn<Click>(front) == own) {
                point = spot;
                return true;
            }
        }
    }
    return true;
}

// Whether `node` is a red dot's image by the names the layouts give them ("ImageRP", "Image_red_point_debris"): a
// screen may show one of its own, as the codex shows one on a hero whose shards are enough to call him.
bool isDotImage(const engine::Node* node) {
    const std::string& name = node->name();
    return name == "ImageRP" || name == "Image_RP" || name == "Image_reddot" || name == "RedDot" ||
           name.starts_with("Image_red_point");
}

// Whether a lit red dot is shown below `node`, leaving out what lies below a child that takes its own clicks: one the
// dot tree lights, or a dot image a screen shows itself.
bool litDotBelow(engine::Node* node) {
    for (size_t i = 0; i < node->childCount(); ++i) {
        engine::Node* child = node->child(i);
        if (!child->activeInHierarchy()) continue;
        if (Tavrel::RedDotManager::instance().lights(child) || isDotImage(child)) return true;
        if (engine::events::handlerIn<engine::IPointerClickHandler>(child) == child) continue;
        if (litDotBelow(child)) return true;
    }
    return false;
}

// The first text shown on `node` or below it, leaving out what lies below a child that takes its own clicks.
std::string labelOf(engine::Node* node) {
    if (auto text = node->getComponent<engine::Text>(); text && text->enabled() && !text->text().empty())
        return text->text();
    for (size_t i = 0; i < node->childCount(); ++i) {
        engine::Node* child = node->child(i);
        if (!child->activeInHierarchy() || engine::events::handlerIn<engine::IPointerClickHandler>(child) == child)
            continue;
        if (std::string label = labelOf(child); !label.empty()) return label;
    }
    return {};
}

// Whether `node` is a button whose backdrop is drawn in the theme's accent colour, as its screen's first action is.
bool accented(const engine::Node* node) {
    if (!node->getComponent<engine::Button>()) return false;
    static const std::optional<engine::Color> kAccent = engine::layout::Theme::shared().color("accent");
    auto backdrop = node->getComponent<engine::Image>();
    return kAccent && backdrop && backdrop->color() == *kAccent;
}

// With `buttonsOnly`, only the nodes a person can press (pressable).
void collectTouchables(engine::Node* node, std::vector<Touchable>& out, bool buttonsOnly) {
    if (!node->activeInHierarchy()) return;
    glm::vec2 point;
    if ((!buttonsOnly || pressable(node)) && touchPoint(node, point)) {
        auto selectable = node->getComponent<engine::Selectable>();
        out.push_back({pathOf(node), point, selectable ? selectable->isInteractable() : true, litDotBelow(node),
                       labelOf(node), accented(node)});
    }
    for (size_t i = 0; i < node->childCount(); ++i) collectTouchables(node->child(i), out, buttonsOnly);
}

}  // namespace

bool touchReaches(engine::Node* node, glm::vec2 point, engine::Node** hit) {
    engine::Node* front = engine::EventSystem::instance().hitTest(point);
    if (hit) *hit = front;
    if (!front) return false;
    if (atOrBelow(front, node)) return true;
    using Click = engine::IPointerClickHandler;
    engine::Node* handler = engine::events::handlerIn<Click>(node);
    return handler && engine::events::handlerIn<Click>(front) == handler;
}

std::vector<Touchable> touchables() {
    std::vector<Touchable> out;
    for (const auto& root : engine::World::instance().roots()) collectTouchables(root.get(), out, false);
    return out;
}

std::vector<Touchable> buttons() {
    std::vector<Touchable> out;
    for (const auto& root : engine::World::instance().roots()) collectTouchables(root.get(), out, true);
    return out;
}

engine::Node* findTarget(const std::string& path) {
    auto parts = splitPath(path);
    if (parts.empty()) return nullptr;
    auto& world = engine::World::instance();
    engine::Node* node = screenRoot(parts[0]);
    if (!node) node = world.find(parts[0], false);
    if (!node) node = world.find(parts[0], true);
    for (size_t i = 1; node && i < parts.size(); ++i) node = below(node, parts[i]);
    return node;
}

std::string pathOf(const engine::Node* node) {
    std::string out;
    for (const engine::Node* n = node; n; n = n->parent()) out = n->name() + (out.empty() ? "" : "/" + out);
    return out;
}

std::string topGameScene() {
    auto manager = engine::World::instance().findComponent<Tavrel::GameSceneManager>();
    if (!manager) return {};
    Tavrel::GameSceneBase* top = manager->Peek();
    return top ? Tavrel::bareClassName(engine::typeName(typeid(*top))) : std::string();
}

bool screenShown(const std::string& name) {
    if (Tavrel::UITemplate* ui = Tavrel::UIManager::instance().peekUI(name); ui && ui->IsShow()) return true;
    if (Tavrel::SceneManager::instance().PeekSceneName() == name) return true;
    return topGameScene() == name;
}

std::string shownScreens() {
    std::string out;
    for (const auto& name : Tavrel::UIManager::instance().unparkedClasses()) {
        Tavrel::UITemplate* ui = Tavrel::UIManager::instance().peekUI(name);
        if (ui && ui->IsShow()) out += (out.empty() ? "" : ", ") + name;
    }
    out = "screens shown: " + (out.empty() ? std::string("none") : out);
    std::string page = Tavrel::SceneManager::instance().PeekSceneName();
    std::string scene = topGameScene();
    out += "; top page: " + (page.empty() ? std::string("none") : page);
    out += "; top game scene: " + (scene.empty() ? std::string("none") : scene);
    return out;
}

std::optional<std::string> shownText(const engine::Node* node) {
    if (auto text = node->getComponent<engine::Text>()) return text->text();
    if (auto field = node->getComponent<engine::InputField>()) return field->text();
    if (auto text = node->getComponentInChildren<engine::Text>(true)) return text->text();
    return std::nullopt;
}

std::vector<std::string> drawnTexts(const engine::Node* node) {
    std::vector<std::string> out;
    if (!node->activeInHierarchy()) return out;
    if (auto text = node->getComponent<engine::Text>(); text && text->enabled() && text->alpha() > 0 && onScreen(node))
        out.push_back(text->text());
    for (size_t i = 0; i < node->childCount(); ++i)
        for (std::string& below : drawnTexts(node->child(i))) out.push_back(std::move(below));
    return out;
}

bool screenCenter(const engine::Node* node, glm::vec2& point) {
    if (!engine::events::cameraFor(node)) return false;
    point = engine::events::localToScreen(node, node->rect().center());
    return true;
}

bool onScreen(const engine::Node* node) {
    if (!node->activeInHierarchy() || !engine::events::cameraFor(node)) return false;
    if (engine::CanvasGroup::alphaAt(node) <= 0) return false;
    bool drawn = false;
    for (auto* graphic : node->getComponentsInChildren<engine::Graphic>()) {
        if (graphic->enabled() && graphic->alpha() > 0) drawn = true;
    }
    if (!drawn) return false;
    engine::Rect r = node->rect();
    glm::vec2 a = engine::events::localToScreen(node, {r.x, r.y});
    glm::vec2 b = engine::events::localToScreen(node, {r.xMax(), r.yMax()});
    glm::vec2 low = glm::min(a, b), high = glm::max(a, b);
    return high.x > 0 && high.y > 0 && low.x < engine::screen::width() && low.y < engine::screen::height();
}

std::string sceneTree(const engine::Node* root) {
    std::string out;
    size_t lines = 0;
    if (root) {
        treeLines(root, 0, out, lines);
    } else {
        for (const auto& r : engine::World::instance().roots()) treeLines(r.get(), 0, out, lines);
    }
    if (lines > kMaxTreeLines) out += "...\n";
    return out.empty() ? "(empty scene)\n" : out;
}

}  // namespace drive
