#pragma once
// The store review pop-up: rate, give up or close. Rating records the answer in the account's prompt record,
// which the player's account keeps and plugs in here; nothing opens the pop-up in this client (the comment
// trigger that would is never run).

#include <functional>
#include <string>

class CommentGuideUIDialog {
  public:
    void _OnClickButton_giveup();
    void _OnClickButton_view();
    void _OnClickButton_close();
    bool open = true;

    // Records that the player chose to rate.
    static void setSaveComment(std::function<void()> save);
};

namespace ReviewService {
// Opens the game's store page.
void GotoReview();
}  // namespace ReviewService
