#include "platform/PlatformPrompt.h"

#include "engine/core/Log.h"
#include "engine/core/StartOver.h"

namespace platform {
namespace Prompts {

namespace {
IPromptPresenter* presenter = nullptr;
std::vector<PromptRecord>& prompts() {
    static std::vector<PromptRecord> p;
    return p;
}
// Starting over forgets the prompts of the run it ends, whose buttons hold what that run made, and the presenter,
// which the app plugs in again as it starts.
const bool kStartsOver = engine::onStartOver([] {
    prompts().clear();
    presenter = nullptr;
});
void add(PromptRecord record) {
    engine::log::info("prompt: {}", record.text);
    if (record.kind == PromptRecord::Kind::Toast) record.open = false;
    prompts().push_back(record);
    if (presenter) presenter->show(prompts().back());
}
}  // namespace

void setPresenter(IPromptPresenter* p) { presenter = p; }

void toast(const std::string& text) { add({PromptRecord::Kind::Toast, text, {}, {}, {}}); }

void alertOK(const std::string& text, const std::string& title, std::function<void()> onOk,
             std::function<void()> onClose) {
    add({PromptRecord::Kind::AlertOK, text, title, std::move(onOk), std::move(onClose)});
}

void alertOKCancel(const std::string& text, const std::string& okText, const std::string& cancelText,
                   std::function<void()> onOk, std::function<void()> onCancel) {
    add({PromptRecord::Kind::OKCancel, text, okText + "|" + cancelText, std::move(onOk), std::move(onCancel)});
}

void networkError(const std::string& text, std::function<void()> onConfirm) {
    add({PromptRecord::Kind::NetworkError, text, {}, std::move(onConfirm), {}});
}

const std::vector<PromptRecord>& record() { return prompts(); }

PromptRecord* open() {
    for (auto it = prompts().rbegin(); it != prompts().rend(); ++it)
        if (it->open) return &*it;
    return nullptr;
}

namespace {
bool press(PromptRecord* p, bool ok) {
    if (!p || !p->open) return false;
    p->open = false;
    // Copy the action out: it may add prompts and move the record.
    auto action = ok ? p->onOk : p->onCancel;
    if (action) action();
    return true;
}
}  // namespace

bool answer(bool ok) { return press(open(), ok); }

bool answerAt(std::size_t index, bool ok) { return index < prompts().size() && press(&prompts()[index], ok); }

}  // namespace Prompts

namespace Waiting {
namespace {
int count = 0;
// A hold the ended run left blocks no input of the next.
const bool kStartsOver = engine::onStartOver([] { count = 0; });
}  // namespace
void show() { ++count; }
void hide() {
    if (count > 0) --count;
}
int holds() { return count; }
bool inputBlocked() { return count > 0; }
}  // namespace Waiting

}  // namespace platform
