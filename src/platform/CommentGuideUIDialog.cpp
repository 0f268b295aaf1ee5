#include "platform/CommentGuideUIDialog.h"

#include "framework/core/LocalData.h"
#include "framework/net/LogService.h"
#include "platform/GoogleService.h"

std::string CommentGuideUIDialog::ratedRecord(const std::string& record) {
    auto first = record.find_first_not_of('0');
    return "1" + (first == std::string::npos ? std::string() : record.substr(first));
}

void CommentGuideUIDialog::_OnClickButton_giveup() {
    open = false;
    Tavrel::LogService::LogButtonClick("review_give_up");
}

void CommentGuideUIDialog::_OnClickButton_view() {
    auto& local = Tavrel::LocalData::getInstance();
    local.setString(kRecordKey, ratedRecord(local.getString(kRecordKey)));
    open = false;
    Tavrel::LogService::LogButtonClick("review_click");
}

void CommentGuideUIDialog::_OnClickButton_close() {
    open = false;
    Tavrel::LogService::LogButtonClick("review_give_up");
}

void ReviewService::GotoReview() { GoogleService::LaunchAppDetail(GoogleService::kPackage); }
