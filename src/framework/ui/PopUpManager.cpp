/*
 * Shows dialogs as an ordered stack and takes them down again. AddPopUp takes a sorting root and a
 * mask from the pool, hangs the dialog under the root, appends an entry to _pop_up_tpls and
 * renumbers the depths before the dialog's show hook runs. RemovePopUp goes the other way: entry
 * out, pair back to the pool, hide hook, then screen cache and listeners. List order is stacking
 * order, last on top. The feature and the system manager each own a container with its own list,
 * pool and start depth.
 */
#include "framework/ui/PopUpManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/StartOverInstance.h"
#include "engine/render/Image.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/UIHost.h"

namespace Tavrel {

namespace {
PopUpManager*& instanceSlot() {
    static PopUpManager* instance = nullptr;
    return instance;
}
constexpr std::string_view kOwnMaskName = "UIMaskLayer";
constexpr std::string_view kServerHaltClass = "ServerHaltUIDialog";
}  // namespace

int PopupContainer::Data::depth() const {
    auto sort = depth_ui_root ? depth_ui_root->getComponent<DepthSortUIRoot>() : nullptr;
    return sort ? sort->depth() : 0;
}

// Idle pairs of both containers wait under the PopUpManager's node when there is one, the system
// container's too; its own layer is only the fallback.
engine::Node* PopupContainer::poolParent() const {
    if (auto* manager = PopUpManager::Instance()) return manager->node();
    return LayerManager::instance().getLayer(layer_);
}

// Reuses the pair returned last. A pair whose root or mask is gone is dropped and the next one
// tried; a new pair is made only when the pool runs out.
PopupContainer::Pooled PopupContainer::takeEntry() {
    while (!_component_pool.empty()) {
        Pooled entry = _component_pool.back();
        _component_pool.pop_back();
        if (!entry.root || !entry.mask) continue;
        entry.root->setActive(true);
        entry.mask->setActive(true);
        return entry;
    }
    Pooled entry;
    entry.root = LayerManager::makeSortingRoot("DepthSortUIRoot", poolParent());
    engine::Node* mask = engine::Node::create("UIMask", poolParent());
    mask->addComponent<engine::Image>();
    mask->addComponent<UIMaskClick>();
    entry.mask = mask;
    return entry;
}

void PopupContainer::returnEntry(const Data& data) {
    engine::Node* parent = poolParent();
    if (data.depth_ui_root) {
        data.depth_ui_root->setParent(parent, true);
        data.depth_ui_root->setActive(false);
    }
    if (data.mask_gameobject) {
        // setUpMask may have put the mask under the sorting root, so it is moved out to be the
        // root's sibling again.
        data.mask_gameobject->setParent(parent, true);
        data.mask_gameobject->setActive(false);
        // The handler holds a reference to the closed dialog; cleared, it cannot act on that
        // dialog when the mask is reused.
        if (auto click = data.mask_gameobject->getComponent<UIMaskClick>()) click->onClick = {};
    }
    _component_pool.push_back({data.depth_ui_root, data.mask_gameobject});
}

void PopupContainer::AddPopUp(UIDialog* dialog, PopUpOptions options) {
    // Counts every request, even one with a null dialog. The count sets the root's x below: the
    // third request stands at x = 30.
    ++_idx;
    if (!dialog) {
        engine::log::error("[PopUp] AddPopUp: dialog is null");
        return;
    }
    // Removing a dialog that is already shown runs its hide hook and the listeners, which may
    // destroy it; the reference is checked afterwards for that reason.
    engine::Ref<UIDialog> keep = dialog;
    if (IsShow(dialog)) RemovePopUp(dialog, false);
    if (!keep) return;
    Pooled entry = takeEntry();
    Data data;
    data.depth_ui_root = entry.root;
    data.mask_gameobject = entry.mask;
    data.tpl = dialog;
    data.param = options.param;
    data.mask_alpha = options.mask_alpha;
    data.show_mask = options.show_mask;
    data.click_mask_close = options.click_mask_close;

    entry.root->setActive(true);
    dialog->node()->setParent(entry.root.get(), false);
    LayerManager::instance().addToLayer(entry.root.get(), layer_);
    entry.root->setWorldPosition({kRootStepX * _idx, static_cast<float>(_base_position_y)});
    setUpMask(data);
    _pop_up_tpls.push_back(data);
    renumber();

    // The hooks come last, when the entry is listed and numbered, so a dialog that asks IsShow or
    // closes itself from OnShowDialog finds its own entry.
    dialog->SetShowParam(options.param);
    dialog->SetVisible(true);
    dialog->OnShowDialog(options.param);
}

void PopupContainer::setUpMask(Data& data) {
    UIDialog* dialog = data.tpl.get();
    // A dialog with a child of this name uses it as its mask, and the pooled mask stays inactive.
    engine::Node* mask = dialog->node()->child(kOwnMaskName);
    if (mask) {
        data.mask_gameobject->setActive(false);
    } else {
        // Behind the dialog, under its sorting root: a dialog whose root has a panel image of its own would
        // otherwise be covered by its own mask.
        mask = data.mask_gameobject.get();
        mask->setParent(data.depth_ui_root.get(), false);
        mask->setAsFirstSibling();
        mask->stretch();
        mask->setLocalScale(1.0f);
    }
    mask->setActive(data.show_mask);
    auto* image = mask->getOrAddComponent<engine::Image>();
    image->setColor(engine::Color{0, 0, 0, data.mask_alpha});
    auto* click = mask->getOrAddComponent<UIMaskClick>();
    if (!data.click_mask_close) {
        // The mask may still carry a handler from an earlier showing with other options.
        click->onClick = {};
        return;
    }
    engine::Ref<UIDialog> target = dialog;
    click->onClick = {dialog, [this, target] {
                          // True means the dialog has dealt with the tap itself: no sound, and it
                          // stays open.
                          if (target->onMaskClose()) return;
                          uiHost().postSound("btn_close", target->node());
                          RemovePopUp(target.get(), true);
                      }};
}

// Gives depths in list order, counting up from _cur_depth: with 10, three dialogs get 11, 12 and
// 13. The server-halt dialog gets 999 and uses up no number, so as the second of three it leaves
// 11, 999, 12.
void PopupContainer::renumber() {
    int d = _cur_depth;
    for (auto& data : _pop_up_tpls) {
        auto sort = data.depth_ui_root ? data.depth_ui_root->getComponent<DepthSortUIRoot>() : nullptr;
        if (!sort) continue;
        bool aboveAll = data.tpl && data.tpl->className() == kServerHaltClass;
        sort->setDepth(aboveAll ? kServerHaltDepth : ++d);
    }
}

int PopupContainer::Find(const UIDialog* dialog) const {
    // Without this check, null would match an entry whose dialog reference has become empty.
    if (!dialog) return -1;
    for (std::size_t i = 0; i < _pop_up_tpls.size(); ++i)
        if (_pop_up_tpls[i].tpl.get() == dialog) return static_cast<int>(i);
    return -1;
}

// With three dialogs, 0 gives index 2 and 3 gives -1, so null. The pointer goes into the vector
// and must not be kept across an add or a removal.
const PopupContainer::Data* PopupContainer::GetTopLayerData(int reversedIndex) const {
    int i = static_cast<int>(_pop_up_tpls.size()) - 1 - reversedIndex;
    if (reversedIndex < 0 || i < 0) return nullptr;
    return &_pop_up_tpls[i];
}

// Does nothing for a dialog that is not listed. With destroy false, as when AddPopUp shows a
// dialog again, the dialog is not handed to RemoveUI, but the listeners are still told.
void PopupContainer::RemovePopUp(UIDialog* dialog, bool destroy) {
    int at = Find(dialog);
    if (at < 0) return;
    engine::Ref<UIDialog> keep = dialog;
    // Copied now, because the dialog may be gone by the time the listeners are called.
    std::string name = dialog->className();
    std::exception_ptr failure;
    try {
        Data data = _pop_up_tpls[at];
        // The entry leaves the list before the hide hook runs, so a hook that closes the same
        // dialog again finds nothing and returns.
        _pop_up_tpls.erase(_pop_up_tpls.begin() + at);
        renumber();
        returnEntry(data);
        if (keep) keep->OnHideDialog();
    } catch (...) {
        // Held back until the end, so that a throwing hide hook does not keep the dialog from
        // being removed or the listeners from being told.
        failure = std::current_exception();
    }
    if (destroy && keep) UIManager::instance().RemoveUI(keep.get());
    // Iterates over a copy, since a listener may register another one and so reallocate the
    // vector.
    auto listeners = OnHideDialog;
    for (auto& listener : listeners) engine::guarded("dialog hide listener", [&] { listener(name); });
    if (failure) std::rethrow_exception(failure);
}

bool PopupContainer::RemovePopUp() {
    const Data* top = GetPrevDialog();
    if (!top) return false;
    RemovePopUp(top->tpl.get(), true);
    return true;
}

// Closes from the top and reads the top afresh each time, so a dialog opened by a hide hook is
// closed as well.
void PopupContainer::RemoveAllPopUp() {
    while (const Data* top = GetPrevDialog()) {
        if (!top->tpl) {
            // RemovePopUp finds no entry for a null dialog, so without this pop the loop would
            // never end.
            _pop_up_tpls.pop_back();
            continue;
        }
        RemovePopUp(top->tpl.get(), true);
    }
}

void PopupContainer::addHideListener(engine::Callback<void(const std::string&)> listener) {
    OnHideDialog.push_back(std::move(listener));
}

PopUpManager::PopUpManager() { instanceSlot() = this; }

PopUpManager::~PopUpManager() {
    // A newer manager may already have taken the slot, and the old one must not empty it.
    if (instanceSlot() == this) instanceSlot() = nullptr;
}

PopUpManager* PopUpManager::Instance() { return instanceSlot(); }

PopUpManager& PopUpManager::instance() {
    // resetLayers adds a PopUpManager to the POP_UP layer, and its constructor fills the slot read
    // below.
    if (!instanceSlot()) LayerManager::instance().resetLayers();
    return *instanceSlot();
}

void PopUpManager::AddPopUp(UIDialog* dialog, PopUpOptions options) { _impl.AddPopUp(dialog, std::move(options)); }

void PopUpManager::AddPopUp(std::string_view qualifiedName, PopUpOptions options) {
    _impl.AddPopUp(getDialogByName(qualifiedName), std::move(options));
}

// Gives null for a name without "." or ":" and for a screen that is not a UIDialog; AddPopUp then
// logs an error and shows nothing.
UIDialog* PopUpManager::getDialogByName(std::string_view qualifiedName) {
    // Dialog classes live in a namespace; a bare name is not a full class name.
    if (qualifiedName.find_first_of(".:") == std::string_view::npos) return nullptr;
    return dynamic_cast<UIDialog*>(UIManager::instance().LoadUI(qualifiedName));
}

void PopUpManager::RemovePopUp(UIDialog* dialog) {
    if (dialog) _impl.RemovePopUp(dialog, true);
}

SystemPopUpManager& SystemPopUpManager::instance() {
    return engine::instanceUntilStartOver<SystemPopUpManager>([] { return new SystemPopUpManager; });
}

void SystemPopUpManager::AddPopUp(UIDialog* dialog, PopUpOptions options) {
    // Must precede the add, because renumber starts from this value: the first system dialog gets
    // 61, not 11.
    _impl.SetCameraStartDepth(kSystemDepth);
    _impl.AddPopUp(dialog, std::move(options));
}

}  // namespace Tavrel
