#pragma once
// The one way the client tells the player something: toasts (autoAlert: a text that rises on the tips layer and
// vanishes after 1.2 s of game time), one- and two-button alerts, the server-halt notice, and the queued
// confirmation (alertOKCancel, waiting its turn in the scene dialog queue at CONFIRM_DEFAULT unless another
// level is given). Each alert type has one instance: a second call while it is open refills it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AutoAlertGen.h"
#include "engine/core/Callback.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "framework/ui/UITemplate.h"

namespace Tavrel {

// The toast.
class AutoAlert : public engine::Cloneable<AutoAlert, UICodeGenerate::AutoAlertGen> {
  public:
    LayerType GetLayer() const override { return LayerType::TIPS; }
    void setText(const std::string& text);
};

// Inactive toasts wait here for reuse; new ones are cloned from the loaded toast template.
class AutoAlertPool {
  public:
    static AutoAlertPool& getInstance();
    AutoAlert* Spawn();
    void Despawn(AutoAlert* toast);
    std::size_t madeCount() const { return made_; }

  private:
    std::vector<engine::Ref<AutoAlert>> idle_;
    std::size_t made_ = 0;
};

}  // namespace Tavrel

class Prompt : public engine::Object {
  public:
    using Action = engine::Callback<void()>;
    static constexpr float kToastRise = 100;
    static constexpr float kToastRiseSeconds = 1.0f;
    static constexpr double kToastSeconds = 1.2;
    // Stands for "the default level" in alertOKCancel.
    static constexpr int kDefaultLevel = 23333;

    static Prompt& getInstance();

    static void autoAlert(const std::string& text);
    static void alertOK(const std::string& text, const std::string& title = "", Action click_ok_callback = {});
    static void alert(const std::string& text, const std::string& func_content1, const std::string& func_content2,
                      Action func1, Action func2, const std::string& title = "");
    static void alertServerHalt(const std::string& text, const std::string& ok_text, Action click_ok_callback = {});

    struct OKCancel {
        Action ok_click_callback;
        Action cancel_click_callback;
        std::optional<std::string> ok_text;
        std::optional<std::string> cancel_text;
        Action hide_callback;
        bool close_btn_visible = true;
        bool click_mask_close = true;
        int exclusive_level = kDefaultLevel;
        int waiting_seconds = 0;
    };
    static void alertOKCancel(const std::string& content, OKCancel options);
    static void alertOKCancel(const std::string& content);

    struct LinkOKCancel {
        Action ok_click_callback;
        Action cancel_click_callback;
        std::optional<std::string> ok_text;
        std::optional<std::string> cancel_text;
        Action close_click_callback;
        bool close_btn_visible = true;
        bool click_mask_close = true;
    };
    static void alertLinkOKCancel(const std::string& text,
                                  engine::Callback<void(const std::string&)> text_click_callback, LinkOKCancel options);

    // The server-halt notice belongs to the login screens; they plug in how it is shown.
    using ServerHaltPresenter = std::function<void(const std::string& text, const std::string& ok_text, Action ok)>;
    static void setServerHaltPresenter(ServerHaltPresenter presenter);

    // Told the text of every toast as it shows (a journey checks what the player was told). One observer; an
    // empty one removes it.
    using ToastObserver = std::function<void(const std::string& text)>;
    static void observeToasts(ToastObserver observer);

    // Toasts on screen now, oldest first.
    const std::vector<engine::Ref<Tavrel::AutoAlert>>& flows() const { return _flow_tpls; }

  private:
    Prompt() = default;
    void _AddFlow(Tavrel::AutoAlert* toast);
    void _RemoveFlow(engine::Ref<Tavrel::AutoAlert> toast);

    std::vector<engine::Ref<Tavrel::AutoAlert>> _flow_tpls;
    ServerHaltPresenter serverHalt_;
    ToastObserver toastObserver_;
};
