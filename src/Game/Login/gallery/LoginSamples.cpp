// Gallery samples of the login's server dialogs and the passport entry.
#include "Game/Common/gallery/SampleData.h"
#include "Game/Login/LoginScreens.h"
#include "Game/Login/NoticeSystemController.h"
#include "Game/Login/UserLoginController.h"
#include "Game/Login/ui/EntryUIDialog.h"
#include "Game/Login/ui/GonggaoUIDialog.h"
#include "Game/Login/ui/NoticeUIDialog.h"
#include "Game/Login/ui/ServerHaltUIDialog.h"
#include "Game/Login/ui/ServerStatusConfirmUIDialog.h"
#include "Game/Login/ui/UserLoginUIDialog.h"
#include "Game/Player/ui/CharacterInfoUIDialog.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

// The login announcement as the passport reply carries it: one text per language, the player's own shown. Over
// the login page, where the reply comes in.
GALLERY_SAMPLE(NoticeUIDialog) {
    Tavrel::SceneManager::instance().pushScene("LoginUIScene");
    ProtoMessage::MsgAnnouncementModel announcement;
    announcement.set_announcement_id("a1");
    announcement.set_content(
        "<FR>Bienvenue dans la nouvelle saison !^<EN>Welcome to the new season!\\n\\n"
        "Yara's Trial is open until Sunday: awaken Yara and claim the Goddess Rewards.\\n\\n"
        "New this season:\\n- The honor arena's point fights open on Wednesday; sign up with six heroes.\\n"
        "- The wishing fountain's pool now holds Orin and Yara.\\n"
        "- The sky tower's ranking shows every player's highest floor.\\n\\n"
        "Maintenance on Tuesday from 02:00 to 04:00 (server time). Every player who logs in after it receives "
        "200 gems.\\n\\nThank you for playing, and good luck in the arena!");
    NoticeUIDialog::ShowAnnouncement(announcement, {});
}

GALLERY_SAMPLE(ServerHaltUIDialog) { Prompt::alertServerHalt(Lang::get("NET_ERROR"), Lang::get("GAME_RESTART"), {}); }

// The status check's answer while the servers are down carries the server's own text. The check comes before
// the player is in: over the login page, not over a lobby.
GALLERY_SAMPLE(ServerStatusConfirmUIDialog) {
    Tavrel::SceneManager::instance().pushScene("LoginUIScene");
    ServerStatusConfirmUIDialog::ShowConfirm("The servers are closed for maintenance until 12:00.", {});
}

// The sample world's first announcement in full, opened from the list as its item opens it.
GALLERY_SAMPLE(JutiGongGaoUIDialog) {
    auto& popups = Tavrel::PopUpManager::instance();
    popups.AddPopUp<GonggaoUIDialog>({});
    const auto& notices = NoticeSystemInfoProxy::Instance().AllNoticeSystemInfo();
    if (notices.empty()) return;
    popups.AddPopUp<JutiGongGaoUIDialog>(
        {.param = engine::Any(notices.begin()->second), .show_mask = true, .click_mask_close = true});
}

// The passport typed in by hand, over the login page. The page logs in with the device's passport as it opens, and
// that login's reply closes the dialog: it opens once the reply is in, as it stands for a player who enters another.
GALLERY_SAMPLE(UserLoginUIDialog) {
    auto& controller = UserLoginController::getInstance();
    Tavrel::SceneManager::instance().pushScene("LoginUIScene");
    // The page's own callback, set as it was made, takes the logins of the screens after this one.
    Tavrel::gallery::restoreOnClose(controller.login_call_back);
    controller.login_call_back = {&sample::requestOwner(),
                                  [shown = controller.login_call_back](const ProtoMessage::MsgLoginResult& reply) {
                                      if (shown) shown(reply);
                                      Tavrel::PopUpManager::instance().AddPopUp<UserLoginUIDialog>();
                                  }};
}

// The server choice of a logged-in player, over the player info dialog whose change-server button opens it.
GALLERY_SAMPLE(EntryUIDialog) {
    Tavrel::PopUpManager::instance().AddPopUp<CharacterInfoUIDialog>({});
    Tavrel::openScreen(EntryScreen{});
}
