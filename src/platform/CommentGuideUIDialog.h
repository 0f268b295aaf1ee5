#pragma once
// The store review pop-up: rate, give up or close. Rating records the answer in the local prompt record
// "shop_comment"; nothing opens the pop-up in this client (the comment trigger that would is never run).

#include <string>

class CommentGuideUIDialog {
  public:
    static constexpr const char* kRecordKey = "shop_comment";

    void _OnClickButton_giveup();
    void _OnClickButton_view();
    void _OnClickButton_close();
    bool open = true;

    // The record after the player chose to rate: "1" and the record without its leading zeros.
    static std::string ratedRecord(const std::string& record);
};

namespace ReviewService {
// Opens the game's store page.
void GotoReview();
}  // namespace ReviewService
