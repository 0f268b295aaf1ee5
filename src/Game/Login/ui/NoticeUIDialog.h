#pragma once
// The announcement the login reply carries, shown before the game is entered. Its content may hold several
// languages; a text without the player's language or English is shown whole. Closing runs the close callback
// (entering the game) once.

#include <functional>

#include "LoginResult.pb.h"
#include "NoticeUIDialogGen.h"
#include "engine/core/Callback.h"

class NoticeUIDialog : public UICodeGenerate::NoticeUIDialogGen {
  public:
    // Opens it with the dimming mask (a tap on the mask does not close it); onClose runs when it is closed.
    static void ShowAnnouncement(const ProtoMessage::MsgAnnouncementModel& announcement,
                                 engine::Callback<void()> onClose);
    void SetCloseCallback(engine::Callback<void()> callback) { _callback = std::move(callback); }

    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void onBtnCloseClick() override;

    // The text shown for an announcement's content in the player's language.
    static std::string ShownText(const std::string& content);

  private:
    engine::Callback<void()> _callback;
};
