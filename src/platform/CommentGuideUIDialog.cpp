/*
 * Closes the review pop-up from each of its three buttons and logs the click. Choosing to rate
 * first runs a save callback that other code installs.
 */
#include "platform/CommentGuideUIDialog.h"

#include "engine/util/HookSlot.h"
#include "framework/net/LogService.h"
#include "platform/GoogleService.h"

namespace {
using SaveComment = engine::HookSlot<struct SaveCommentTag, std::function<void()>>;
}  // namespace

void CommentGuideUIDialog::setSaveComment(std::function<void()> save) { SaveComment::set(std::move(save)); }

void CommentGuideUIDialog::_OnClickButton_giveup() {
    open = false;
    Tavrel::LogService::LogButtonClick("review_give_up");
}

void CommentGuideUIDialog::_OnClickButton_view() {
    if (const auto& save = SaveComment::get()) save();
    open = false;
    Tavrel::LogService::LogButtonClick("review_click");
}

// Logged under the same name as giving up, so the log counts both as one answer.
void CommentGuideUIDialog::_OnClickButton_close() {
    open = false;
    Tavrel::LogService::LogButtonClick("review_give_up");
}

void ReviewService::GotoReview() { GoogleService::LaunchAppDetail(GoogleService::kPackage); }
