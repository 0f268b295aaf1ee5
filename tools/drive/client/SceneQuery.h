#pragma once
// Questions a journey asks of the running client's scene: nodes by name path, the screens shown, texts,
// on-screen visibility and a printable tree. None of them changes the scene or the screen cache.
//
// A path's first name is a screen class ("MailUIDialog") or any node's name; each further name is looked up at
// any depth below the one before. Active nodes are preferred over inactive ones of the same name.

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace drive {

engine::Node* findTarget(const std::string& path);
// "Root/Panel/Button_ok": the names from the scene root down to the node.
std::string pathOf(const engine::Node* node);

// Shown now: a screen of that class, the top page, or the top game scene.
bool screenShown(const std::string& name);
// What names the current screens: every screen class shown, then the top page and the top game scene.
std::string shownScreens();
// The top game scene's class name, or empty.
std::string topGameScene();

// The node's text: its own Text or input field, else the first Text below it. None when it has none.
std::optional<std::string> shownText(const engine::Node* node);

// The texts of the node and below it that are drawn (active, not faded out, on the screen), in scene order.
std::vector<std::string> drawnTexts(const engine::Node* node);

// The middle of the node's rectangle in screen pixels; false when no camera draws it.
bool screenCenter(const engine::Node* node, glm::vec2& point);
// Active in the hierarchy, drawing something that is not fully transparent, and overlapping the screen.
bool onScreen(const engine::Node* node);

// Whether a touch at `point` reaches `node`: what it hits is `node` or below it, or sends its click to the same
// handler (a button's picture under its label). `hit` gets what it hits, null when nothing.
bool touchReaches(engine::Node* node, glm::vec2 point, engine::Node** hit = nullptr);

// A node a touch would reach now at its middle, with a handler for clicks, presses or drags.
struct Touchable {
    std::string path;
    glm::vec2 point;  // screen pixels
    // False for a button drawn greyed out (it or a group above it not interactable), which a tap reaches but that
    // does nothing.
    bool enabled = true;
    // True when a red dot the dot tree lights is shown on it (a dot image below it, not below a button of its own
    // inside it).
    bool dotted = false;
    // What it says: the first text shown on it, not on a button of its own inside it; empty for none.
    std::string label;
    // A button drawn in the theme's accent colour: the action its screen offers first (Buy, Claim, Level up, Use).
    bool accent = false;
};
// Every such node, in scene order.
std::vector<Touchable> touchables();
// Of those, the buttons a person can press: each has a handler for clicks that is enabled, and, where it is a
// widget (a button, a toggle), interactable; a greyed button is none, nor is a text field.
std::vector<Touchable> buttons();

// Indented lines: name, "(inactive)", component kinds, and texts in quotes.
std::string sceneTree(const engine::Node* root);

}  // namespace drive
