#pragma once
// What payment, ads and the host bridge show to the player: toasts, an OK alert, an OK/cancel question, the
// network-error dialog and the counted waiting indicator that blocks input. The screens behind them belong to
// the UI framework; the app plugs them in through setPresenter. Without a presenter each prompt is recorded
// (tests and journeys read the record) and its buttons are pressed through answer().

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct PromptRecord {
    enum class Kind { Toast, AlertOK, OKCancel, NetworkError };
    Kind kind = Kind::Toast;
    std::string text;
    std::string title;
    std::function<void()> onOk;
    std::function<void()> onCancel;  // also what a tap on the closing mask does
    bool open = true;
};

class IPromptPresenter {
  public:
    virtual ~IPromptPresenter() = default;
    virtual void show(const PromptRecord& prompt) = 0;
};

namespace Prompts {
void setPresenter(IPromptPresenter* presenter);

void toast(const std::string& text);
void alertOK(const std::string& text, const std::string& title, std::function<void()> onOk,
             std::function<void()> onClose = {});
void alertOKCancel(const std::string& text, const std::string& okText, const std::string& cancelText,
                   std::function<void()> onOk, std::function<void()> onCancel = {});
void networkError(const std::string& text, std::function<void()> onConfirm);

// Recorded prompts, oldest first; the recorder keeps every prompt since the game started (or started over).
const std::vector<PromptRecord>& record();
// The newest prompt still open, or null.
PromptRecord* open();
// Presses OK (true) or cancel/close (false) on the newest open prompt; false when none is open.
bool answer(bool ok);
// Presses OK or cancel on the prompt at that place of the record (the presenter's buttons); false when it is
// no longer open.
bool answerAt(std::size_t index, bool ok);
}  // namespace Prompts

// The waiting indicator: each show holds it, each hide lets one hold go; input is blocked while any is held.
namespace Waiting {
void show();
void hide();
int holds();
bool inputBlocked();
}  // namespace Waiting

}  // namespace platform
