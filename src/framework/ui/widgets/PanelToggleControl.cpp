/*
 * Keeps a set of tabs in which showing one panel hides the others and sets the toggles to match.
 * Regist stores each tab in an ordered list and in a map by type, and listens to its toggle;
 * clicks and the Show overloads both end in _ShowInfo. A separate name-keyed registry lets other
 * code ask whether a screen's panel is on show, even after that screen is destroyed. The remaining
 * components switch one active node out of a group and swap a toggle's on and off labels.
 */
#include "framework/ui/widgets/PanelToggleControl.h"

#include "engine/core/Errors.h"
#include "engine/core/Factory.h"
#include "engine/core/Node.h"
#include "framework/ui/text/EngineUIEx.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, ToggleGroupEx> kGroupEx{"ToggleGroupEx"};
const engine::Registered<engine::Component, ToggleItemHelp> kItemHelp{"ToggleItemHelp"};
const engine::Registered<engine::Component, ToggleHelper> kHelper{"ToggleHelper"};

// An owner is a screen, which the screen cache may destroy: its handle tells when it is gone.
struct Owner {
    IPanelToggleControlOwner* owner = nullptr;
    engine::Ref<engine::Object> life;
    // Tells two cases of an empty life apart: an owner that is not an engine object and was never
    // tracked, and one that has been destroyed. Only the second makes get() return null.
    bool watched = false;
    IPanelToggleControlOwner* get() const { return watched && !life ? nullptr : owner; }
};

std::map<std::string, Owner>& owners() {
    // Built on first use, so registering does not depend on the initialisation order of other
    // source files.
    static std::map<std::string, Owner> map;
    return map;
}
}  // namespace

// This object is what the toggle listeners are bound to in Regist.
PanelToggleControl::PanelToggleControl() : owner_(std::make_unique<engine::Object>()) {}

// Adds a tab, or replaces one. Entries sharing the type, toggle or panel leave the ordered list
// first, so no loop over it handles the same toggle or panel twice.
void PanelToggleControl::Regist(int type, UITemplate* panel, engine::Toggle* toggle, std::function<bool()> check_open,
                                std::function<void(engine::Toggle*)> act_click) {
    auto info = std::make_shared<Info>(Info{type, toggle, panel, std::move(check_open)});
    std::erase_if(_order, [&](auto& e) { return e->type == type || e->toggle == toggle || e->panel == panel; });
    _order.push_back(info);
    _type_dic[type] = info;
    // A panel waits hidden until a show picks it: the screen's first activation would otherwise set up and fill
    // every tab's panel, only for the show to hide all but one.
    if (panel && type != _current_show_type) panel->SetVisible(false);
    if (!toggle) return;
    // The listener holds the entry weakly, so it does not keep a replaced tab alive and does
    // nothing once that entry is gone. The locked pointer then keeps the entry valid through
    // act_click and _ShowInfo, even if act_click registers the tab again.
    std::weak_ptr<Info> weak = info;
    toggle->onValueChanged.add({owner_.get(), [this, weak, act_click](bool on) {
                                    auto entry = weak.lock();
                                    // Switching tabs also turns a toggle off; that half of the
                                    // change is ignored.
                                    if (!on || !entry) return;
                                    // A refusal returns before act_click, so the click has no
                                    // effect beyond restoring the toggles.
                                    if (entry->check_open && !entry->check_open()) return _KeepShownToggle(*entry);
                                    if (act_click) act_click(entry->toggle.get());
                                    _ShowInfo(*entry);
                                }});
}

const PanelToggleControl::Info& PanelToggleControl::find(int type) const {
    auto it = _type_dic.find(type);
    if (it == _type_dic.end()) throw engine::MissingError("tab " + std::to_string(type));
    return *it->second;
}

// Showing from code skips check_open and act_click, which belong to clicks. An unknown type, panel
// or toggle throws MissingError.
void PanelToggleControl::Show(int type) { _ShowInfo(find(type)); }

void PanelToggleControl::Show(const UITemplate* panel) {
    for (auto& e : _order)
        if (e->panel.get() == panel) return _ShowInfo(*e);
    throw engine::MissingError("tab panel");
}

void PanelToggleControl::Show(const engine::Toggle* toggle) {
    for (auto& e : _order)
        if (e->toggle.get() == toggle) return _ShowInfo(*e);
    throw engine::MissingError("tab toggle");
}

void PanelToggleControl::_ShowInfo(const Info& info) {
    // Goes through isOnNoEvent because a toggle's value listener leads back into this method.
    for (auto& e : _order) EngineUIEx::isOnNoEvent(e->toggle.get(), e.get() == &info);
    HideAllPanels();
    if (info.panel) info.panel->SetVisible(true);
    // Must follow HideAllPanels, which resets the type to 0.
    _current_show_type = info.type;
}

void PanelToggleControl::_KeepShownToggle(const Info& refused) {
    // A refused tab stays unselected; the tab on show keeps its toggle.
    for (auto& e : _order) {
        // Decided by which panel is active, not by the stored type, so a tab without a panel ends
        // up off.
        bool shown = e.get() != &refused && e->panel && e->panel->node()->activeSelf();
        EngineUIEx::isOnNoEvent(e->toggle.get(), shown);
    }
}

void PanelToggleControl::HideAllPanels() {
    _current_show_type = 0;
    for (auto& e : _order)
        if (e->panel) e->panel->SetVisible(false);
}

// Affects only the toggles' visibility: tabs without a check are left alone, and a panel on show
// stays even if its toggle is hidden.
void PanelToggleControl::CheckOpen() {
    for (auto& e : _order)
        if (e->toggle && e->check_open) e->toggle->node()->setActive(e->check_open());
}

// Visits in registration order until visit returns true. The loop runs over the live list, so
// visit must not register tabs.
void PanelToggleControl::Foreach(const std::function<bool(int, engine::Toggle*, UITemplate*)>& visit) const {
    if (!visit) return;
    for (auto& e : _order)
        if (visit(e->type, e->toggle.get(), e->panel.get())) return;
}

engine::Toggle* PanelToggleControl::GetToggle(int type) const {
    auto it = _type_dic.find(type);
    return it == _type_dic.end() ? nullptr : it->second->toggle.get();
}

// Unlike GetToggle, which answers null, this throws for an unknown type.
bool PanelToggleControl::IfShowed(int type) const {
    const Info& info = find(type);
    return info.panel && info.panel->node()->activeSelf();
}

namespace PanelToggleControlOwnerManager {
// Registering a name again replaces its owner.
void Regist(const std::string& name, IPanelToggleControlOwner* owner) {
    auto* object = dynamic_cast<engine::Object*>(owner);
    owners()[name] = {owner, object, object != nullptr};
}

bool ifPanelShowed(const std::string& name, int panel_id) {
    auto it = owners().find(name);
    // A name that was never registered, or was registered with null, is a caller's error and
    // throws.
    if (it == owners().end() || !it->second.owner) throw engine::MissingError("panel owner " + name);
    // A screen that was destroyed shows no panel.
    IPanelToggleControlOwner* owner = it->second.get();
    return owner && owner->IfPanelShowed(panel_id);
}
}  // namespace PanelToggleControlOwnerManager

void ToggleGroupEx::SetIndex(int index, bool force_set) {
    if (index < 0 || index >= static_cast<int>(_group_items.size())) return;
    if (index == _current_index && !force_set) return;
    // The old index is checked again because the item list may have become shorter since it was
    // set. With force_set and an unchanged index, the item is switched off and on again.
    if (_current_index >= 0 && _current_index < static_cast<int>(_group_items.size()) && _group_items[_current_index])
        _group_items[_current_index]->setActive(false);
    _current_index = index;
    if (_group_items[index]) _group_items[index]->setActive(true);
}

void ToggleGroupEx::remapRefs(const engine::CloneMap& map) {
    for (auto& item : _group_items) map.remap(item);
}

void ToggleItemHelp::start() {
    auto toggle = node()->getComponent<engine::Toggle>();
    texton = node()->findDeep("texton");
    textoff = node()->findDeep("textoff");
    // Without a toggle and both labels nothing is subscribed. The labels are not set here; they
    // wait for the first change or a SetValue call.
    if (!toggle || !texton || !textoff) return;
    toggle->onValueChanged.add({this, &ToggleItemHelp::onChanged});
}

void ToggleItemHelp::onChanged(bool on) {
    // The flag swallows exactly one change notice and then clears itself.
    if (is_fanhui) {
        is_fanhui = false;
        return;
    }
    SetValue(on);
}

void ToggleItemHelp::SetValue(bool ison) {
    // Looked up again here because SetValue may be called before start has run.
    if (!texton) texton = node()->findDeep("texton");
    if (!textoff) textoff = node()->findDeep("textoff");
    if (!texton || !textoff) return;
    texton->setActive(ison);
    textoff->setActive(!ison);
}

// Covers the toggles present at this moment; ones added later get no label helper from it.
void ToggleHelper::start() {
    for (engine::Toggle* toggle : node()->getComponentsInChildren<engine::Toggle>())
        toggle->node()->addComponent<ToggleItemHelp>();
}

}  // namespace Tavrel
