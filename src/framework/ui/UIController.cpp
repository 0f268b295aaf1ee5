/*
 * Polls for the back key on each update and gives a press to the first taker in a fixed order:
 * early rules, the guide lock, the pop-ups, late rules, then the page stack. The rules, the key
 * source and the controller share one static record, which is reset on starting over.
 */
#include "framework/ui/UIController.h"

#include "engine/core/Node.h"
#include "engine/core/StartOver.h"
#include "engine/input/Input.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace Tavrel {

namespace {
struct Controls {
    engine::Ref<UIController> controller;
    std::function<bool()> escape;
    std::vector<std::function<bool()>> before;
    std::vector<std::function<bool()>> after;
};

Controls& controls() {
    static Controls c;
    static const bool madeAfterStart = engine::startedOver();  // then it started empty
    // Features add their rules from static initialisers: starting over puts the rules and the key source back as
    // the process first started over with them, and takes the controller down with its node.
    static const bool named = engine::onStartOver([] {
        // Taken once, at the first start over, and reused at each later one. If two rules stood
        // then and a third is added afterwards, the next start over goes back to two.
        static const Controls start = madeAfterStart ? Controls{} : Controls{{}, c.escape, c.before, c.after};
        // The node is reached through the controller, so it is destroyed before the reference is
        // emptied.
        if (c.controller) c.controller->node()->destroy();
        c.controller = {};
        c.escape = start.escape;
        c.before = start.before;
        c.after = start.after;
    });
    (void)named;
    return c;
}

// Rules run in the order they were added and the first to return true uses up the press; empty
// functions are skipped.
bool runRules(const std::vector<std::function<bool()>>& rules) {
    for (auto& rule : rules)
        if (rule && rule()) return true;
    return false;
}
}  // namespace

UIController& UIController::instance() {
    auto& c = controls();
    if (!c.controller) {
        engine::Node* node = engine::Node::create("UIController");
        node->setPersistent(true);
        c.controller = node->addComponent<UIController>();
    }
    return *c.controller;
}

// Answers without creating the controller, which instance() would do.
bool UIController::exists() { return static_cast<bool>(controls().controller); }

void UIController::setEscapeSource(std::function<bool()> wentDown) { controls().escape = std::move(wentDown); }

// Touches just the shared record, so a rule can be added before any controller or node exists.
void UIController::addRule(Stage stage, std::function<bool()> rule) {
    auto& list = stage == Stage::BeforeDialogs ? controls().before : controls().after;
    list.push_back(std::move(rule));
}

void UIController::update() {
    // The device's back key, unless the input side named another source.
    auto& escape = controls().escape;
    bool wentDown = escape ? escape() : engine::Input::instance().backKeyDown();
    if (wentDown) _DoEscape();
}

void UIController::_DoEscape() {
    auto& c = controls();
    if (runRules(c.before)) return;
    // A locked guide swallows the press, so neither pop-ups nor pages react; the early rules have
    // had their chance by then.
    if (uiHost().guideLocked()) return;
    if (PopUpManager::instance().RemovePopUp()) return;
    if (runRules(c.after)) return;
    uiHost().postSound("btn_return", node());
    // On the bottom page this changes nothing, as popScene keeps the last entry.
    SceneManager::instance().popScene();
}

void UIController::ExitGame() {
    Prompt::OKCancel options;
    options.ok_click_callback = {[] { uiHost().quitApplication(); }};
    Prompt::alertOKCancel(Lang::get("确定关闭游戏？"), std::move(options));
}

// Being loaded is not enough: a screen whose node is switched off gives false, as does one that is
// not registered.
bool UIController::CheckBackHompPage(std::string_view className) {
    UITemplate* ui = UIManager::instance().GetUI(className);
    return ui && ui->node() && ui->node()->activeSelf();
}

}  // namespace Tavrel
