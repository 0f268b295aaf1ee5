#include "platform/CommentGuideUIDialog.h"

#include "framework/net/LogService.h"
#include "platform/GoogleService.h"

namespace {
std::function<void()>& saveComment() {
    static std::function<void()> save;
    return save;
}
}  // namespace

void CommentGuideUIDialog::setSaveComment(std::function<void()> save) { saveComment() = std::move(save); }

void CommentGuideUIDialog::_OnClickButton_giveup() {
    open = false;
    Tavrel::LogService::LogButtonClick("review_give_up");
}

void CommentGuideUIDialog::_OnClickButton_view() {
    if (saveComment()) saveComment()();
    open = false;
    Tavrel::LogService::LogButtonClick("review_click");
}

void CommentGuideUIDialog::_OnClickButton_close() {
    open = false;
    Tavrel::LogService::LogButtonClick("review_give_up");
}

void ReviewService::GotoReview() { GoogleService::LaunchAppDetail(GoogleService::kPackage); }
