/*
 * Fills dialogs and toasts and hands them to the layer or the popup managers that show them. A
 * toast goes from AutoAlertPool::Spawn through autoAlert and _AddFlow, and a timer task brings it
 * back through _RemoveFlow to Despawn for reuse. The alerts either fill a loaded dialog in place
 * or, in alertOKCancel, pack everything into data for the scene queue. The Prompt singleton holds
 * the list of shown toasts, the server-halt presenter and the toast observer.
 */
#include "framework/ui/text/Prompt.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StartOver.h"
#include "engine/core/Task.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScenePopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidgetAccess.h"
#include "framework/ui/text/AlertDialogs.h"
#include "framework/ui/text/Lang.h"

namespace Tavrel {

namespace {
// Registered with the login screens, so that a toast can show before the screen registry is read.
const ScreenClass<AutoAlert> kToast{"Common/AutoAlertUIFlow"};

}  // namespace

void AutoAlert::setText(const std::string& text) { widgets::setText(bound("Text_msg"), text); }

AutoAlertPool& AutoAlertPool::getInstance() {
    // Allocated once and not deleted, so the pool stays usable while other static objects are
    // destroyed at exit.
    static AutoAlertPool* pool = new AutoAlertPool;
    return *pool;
}

AutoAlert* AutoAlertPool::Spawn() {
    // A toast destroyed while it waited leaves an empty reference here; those are discarded until
    // a live one turns up.
    while (!idle_.empty()) {
        engine::Ref<AutoAlert> toast = idle_.back();
        idle_.pop_back();
        if (toast) return toast.get();
    }
    AutoAlert* prototype = UIManager::instance().LoadUI<AutoAlert>();
    if (!prototype) return nullptr;
    // The loaded toast serves only as the template and is not handed out itself. The copy has no
    // parent yet; the caller has to put it on a layer.
    engine::Node* copy = prototype->node()->clone(nullptr);
    auto made = copy->getComponent<AutoAlert>();
    if (!made) {
        copy->destroy();
        return nullptr;
    }
    ++made_;
    return made.get();
}

// Call it once per Spawn: a second call would list the same toast twice and let two callers
// receive it.
void AutoAlertPool::Despawn(AutoAlert* toast) {
    if (!toast) return;
    toast->node()->setParent(LayerManager::instance().getLayer(LayerType::HIDE), true);
    idle_.push_back(toast);
}

}  // namespace Tavrel

using namespace Tavrel;

Prompt& Prompt::getInstance() {
    static Prompt* prompt = new Prompt;
    // Starting over forgets the toasts shown, which came down with their layer; the presenters stay with whoever
    // set them.
    static const bool named = engine::onStartOver([] { prompt->_flow_tpls.clear(); });
    (void)named;
    return *prompt;
}

void Prompt::autoAlert(const std::string& text) {
    AutoAlert* toast = AutoAlertPool::getInstance().Spawn();
    if (!toast) return;
    // Must come before _AddFlow, which checks whether the node is active in the hierarchy, and a
    // fresh clone has no parent.
    LayerManager::instance().addToLayer(toast, toast->GetLayer());
    toast->setText(text);
    getInstance()._AddFlow(toast);
    if (getInstance().toastObserver_) getInstance().toastObserver_(text);
}

void Prompt::observeToasts(ToastObserver observer) { getInstance().toastObserver_ = std::move(observer); }

void Prompt::_AddFlow(AutoAlert* toast) {
    for (auto& shown : _flow_tpls) {
        if (shown.get() == toast) {
            engine::log::error("can not repeat tpl");
            return;
        }
    }
    engine::Node* node = toast->node();
    // A reused toast still stands where its last rise ended, 100 units up, so position and scale
    // are reset before it shows.
    node->setAnchoredPosition({0, 0});
    node->setLocalScale(1.0f);
    toast->SetVisible(true);
    _flow_tpls.push_back(toast);
    if (!node->activeInHierarchy()) return;
    // The rise takes 1.0 second and the removal comes at 1.2, so the toast rests at the top for
    // the last 0.2 seconds.
    engine::tween::moveAnchored(node, node->anchoredPosition() + glm::vec2(0, kToastRise), kToastRiseSeconds)
        .setEase(engine::Ease::OutCubic);
    engine::Ref<AutoAlert> ref = toast;
    engine::startTask(
        node,
        [](engine::Ref<AutoAlert> toast) -> engine::Task {
            // The toast can be destroyed during this wait; _RemoveFlow therefore accepts an empty
            // reference and puts nothing in the pool for it.
            co_await engine::seconds(kToastSeconds);
            getInstance()._RemoveFlow(toast);
        }(ref),
        "toast end");
}

void Prompt::_RemoveFlow(engine::Ref<AutoAlert> toast) {
    std::erase(_flow_tpls, toast);
    if (!toast) return;
    toast->SetVisible(false);
    AutoAlertPool::getInstance().Despawn(toast.get());
}

// Every field is written on each call, empty title and callback included, because the dialog may
// still hold those of an earlier alert.
void Prompt::alertOK(const std::string& text, const std::string& title, Action click_ok_callback) {
    auto* dialog = UIManager::instance().LoadUI<AlertOKUIDialog>();
    if (!dialog) return;
    dialog->setText(text);
    dialog->setTitle(title);
    dialog->setClick1CallBack(std::move(click_ok_callback));
    PopUpManager::instance().AddPopUp(dialog);
}

void Prompt::alert(const std::string& text, const std::string& func_content1, const std::string& func_content2,
                   Action func1, Action func2, const std::string& title) {
    auto* dialog = UIManager::instance().LoadUI<AlertUIDialog>();
    if (!dialog) return;
    dialog->setClick1CallBack(std::move(func1));
    dialog->setClick2CallBack(std::move(func2));
    dialog->setText(text);
    dialog->setTitle(title);
    dialog->setFuncContent1(func_content1);
    dialog->setFuncContent2(func_content2);
    // Added last, when both buttons, their texts and their callbacks are already in place.
    PopUpManager::instance().AddPopUp(dialog);
}

void Prompt::setServerHaltPresenter(ServerHaltPresenter presenter) { getInstance().serverHalt_ = std::move(presenter); }

// Without a presenter the notice is only logged, and click_ok_callback does not run.
void Prompt::alertServerHalt(const std::string& text, const std::string& ok_text, Action click_ok_callback) {
    auto& presenter = getInstance().serverHalt_;
    if (!presenter) {
        engine::log::warn("server halt notice before its presenter was installed: {}", text);
        return;
    }
    presenter(text, ok_text, std::move(click_ok_callback));
}

void Prompt::alertOKCancel(const std::string& content, OKCancel options) {
    // Everything is packed into data instead of being written into a dialog, so a confirmation
    // that waits in the queue keeps its own texts and callbacks.
    ConfirmData data;
    // The key is itself readable Chinese text, and it is what the player sees if no table holds
    // it.
    data.title = Lang::get("温馨提示");
    data.content = content;
    data.ok_click_callback = options.ok_click_callback;
    data.cancel_click_callback = options.cancel_click_callback;
    data.hide_callback = options.hide_callback;
    data.close_btn_visible = options.close_btn_visible;
    // Only an unset text gets the default; one that is set but empty is used as given.
    data.ok_text = options.ok_text ? *options.ok_text : Lang::get("OK");
    data.cancel_text = options.cancel_text ? *options.cancel_text : Lang::get("CANCEL");
    data.waiting_seconds = options.waiting_seconds;
    // Only the exact marker value is replaced, so other levels, 0 included, pass through
    // unchanged.
    int level = options.exclusive_level == kDefaultLevel ? ToInt(DialogExclusiveLevel::CONFIRM_DEFAULT)
                                                         : options.exclusive_level;
    PopUpOptions popup;
    popup.param = data;
    popup.click_mask_close = options.click_mask_close;
    ScenePopUpManager::Create<ConfirmDialog>(std::move(popup), level).Show();
}

void Prompt::alertOKCancel(const std::string& content) { alertOKCancel(content, OKCancel{}); }

// Unlike alertOKCancel, this fills the loaded dialog at once and goes to PopUpManager, so a second
// call overwrites what the first one set.
void Prompt::alertLinkOKCancel(const std::string& text, engine::Callback<void(const std::string&)> text_click_callback,
                               LinkOKCancel options) {
    auto* dialog = UIManager::instance().LoadUI<LinkConfirmUIDialog>();
    if (!dialog) return;
    dialog->setOKClickCallBack(options.ok_click_callback);
    dialog->setCancelClickCallBack(options.cancel_click_callback);
    dialog->setCloseClickCallBack(options.close_click_callback);
    dialog->setText(text);
    dialog->setTextLinkClickCallBack(std::move(text_click_callback));
    dialog->setCloseBtnVisible(options.close_btn_visible);
    // The button defaults here are the AGREE and REFUSE texts, not OK and CANCEL.
    dialog->setOkText(options.ok_text ? *options.ok_text : Lang::get("AGREE"));
    dialog->setCancelText(options.cancel_text ? *options.cancel_text : Lang::get("REFUSE"));
    PopUpOptions popup;
    popup.click_mask_close = options.click_mask_close;
    PopUpManager::instance().AddPopUp(dialog, std::move(popup));
}
