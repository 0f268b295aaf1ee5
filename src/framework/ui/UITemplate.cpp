/*
 * Turns the engine's component callbacks into the template hooks and sees that binding and the
 * first-show hook run once per instance. Binding happens at attach if the node already has its key
 * map, otherwise at wake; waking then registers guide templates, runs OnAwake and announces the
 * node. Show and hide pass through the shared Active gate, and the widget helpers find children
 * through the node's binder.
 */
#include "framework/ui/UITemplate.h"

#include <vector>

#include "framework/ui/UIBinder.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIWidgetAccess.h"

namespace Tavrel {

std::string bareClassName(std::string_view qualified) {
    // Matches either character, so "A::B.C" gives "C"; a name with neither comes back whole.
    auto cut = qualified.find_last_of(".:");
    return std::string(cut == std::string_view::npos ? qualified : qualified.substr(cut + 1));
}

std::string UITemplate::className() const { return bareClassName(engine::typeName(typeid(*this))); }

namespace {
std::vector<std::function<void(engine::Node*)>>& awakeListeners() {
    static std::vector<std::function<void(engine::Node*)>> listeners;
    return listeners;
}
}  // namespace

void UITemplate::addAwakeListener(std::function<void(engine::Node*)> listener) {
    awakeListeners().push_back(std::move(listener));
}

void UITemplate::bindOnce() {
    if (_ui_bound) return;
    // Set before OnBind runs, so a nested call returns at once instead of binding twice.
    _ui_bound = true;
    OnBind();
}

void UITemplate::onAttach() {
    // A template built in code may get its key map after its class; it binds when it wakes then.
    if (node()->getComponent<UIBinder>()) bindOnce();
}

void UITemplate::awake() {
    rect_transform_ = node();
    bindOnce();
    if (dynamic_cast<IGuideUI*>(this)) uiHost().registGuideUI(className(), this);
    OnAwake();
    uiHost().postUIAwake(node());
    for (auto& listener : awakeListeners()) listener(node());
}

void UITemplate::onDestroy() { OnDestroyed(); }

void UITemplate::OnDestroyed() {
    if (dynamic_cast<IGuideUI*>(this)) uiHost().unregistGuideUI(className());
}

void UITemplate::OnActivated() {
    if (Active) OnShow();
}

void UITemplate::OnDeactivated() {
    if (Active) OnHide();
}

void UITemplate::OnShow() {
    // The copy constructor leaves this flag false, so a clone runs OnAwakeFinished on its own
    // first showing.
    if (_ui_inited) return;
    _ui_inited = true;
    OnAwakeFinished();
}

// An override that skips this base sends no unload request, which is how UIScene keeps its assets
// while hidden.
void UITemplate::OnHide() { uiHost().unloadAsync(ownerKey()); }

void UITemplate::SetVisible(bool is_visible) {
    if (node() && node()->activeSelf() != is_visible) node()->setActive(is_visible);
}

bool UITemplate::IsShow() const { return node() && node()->activeInHierarchy(); }

UIBinder* UITemplate::binder() const {
    auto b = node() ? node()->getComponent<UIBinder>() : nullptr;
    return b.get();
}

engine::Component* UITemplate::bound(std::string_view key) const {
    UIBinder* b = binder();
    return b ? b->GetUIComponent<engine::Component>(key) : nullptr;
}

bool UITemplate::listenClick(std::string_view key, engine::Callback<void()> listener) {
    return widgets::addClick(bound(key), std::move(listener));
}

void UITemplate::postSound(std::string_view event) { uiHost().postSound(event, node()); }

namespace UIUtils {
engine::Color parseColor(int color) {
    // 0xFF8000 gives 255/255 = 1, 128/255 = about 0.502, and 0.
    constexpr float kMax = 255.0f;
    return {((color >> 16) & 0xFF) / kMax, ((color >> 8) & 0xFF) / kMax, (color & 0xFF) / kMax, 1.0f};
}
}  // namespace UIUtils

}  // namespace Tavrel
