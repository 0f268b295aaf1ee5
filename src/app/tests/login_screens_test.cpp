// The login's screens drawn with the sample world, each saved as a screenshot to look at: the server choice,
// the announcement list and one announcement, the login notice, the server-status and server-halt dialogs.

#include "ColdStartFixture.h"
#include "Game/Login/NoticeSystemController.h"
#include "Game/Login/ui/ConfirmSwitchUIDialog.h"
#include "Game/Login/ui/EntryUIDialog.h"
#include "Game/Login/ui/GonggaoUIDialog.h"
#include "Game/Login/ui/LoginChangeUIDialog.h"
#include "Game/Login/ui/LoginUIScene.h"
#include "Game/Login/ui/NoticeUIDialog.h"
#include "Game/Login/ui/ServerStatusConfirmUIDialog.h"
#include "Game/Player/User.h"
#include "engine/core/Settings.h"
#include "engine/system/Links.h"
#include "engine/ui/Button.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/HyperlinkText.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace coldstart {
namespace {

bool loginScreenShown() {
    auto* login = Tavrel::UIManager::instance().GetUI<LoginUIScene>();
    return login && login->IsShow() && !User::pid.empty();
}

struct Owner : engine::Object {};

TEST_F(ColdStart, ServerChoiceListsTheEntriesAndRefusesAClosedOne) {
    ASSERT_TRUE(runUntil(loginScreenShown));
    runFor(0.5);
    ASSERT_TRUE(tap("Button_Choose"));
    auto* dialog = Tavrel::UIManager::instance().GetUI<EntryUIDialog>();
    ASSERT_TRUE(runUntil([&] { return dialog && dialog->recommendServers().size() == 2; }));
    runFor(0.3);
    for (const char* call :
         {"lobby/out/get_all_server_groups", "lobby/out/get_all_servers", "lobby/out/get_recent_servers"})
        EXPECT_TRUE(requested(call)) << call;
    ASSERT_EQ(dialog->recentServers().size(), 1u);
    shot("entry.png");
    // The new second world cannot take this version: refused, the dialog stays.
    dialog->SelectEntry(dialog->recommendServers().front());
    ASSERT_EQ(dialog->selectedEntry()->entry.entry_id(), 2u);
    dialog->Confirm();
    EXPECT_EQ(User::entry_id, 1u);
    EXPECT_TRUE(dialog->IsShow());
    dialog->SelectEntry(dialog->recentServers().front());
    dialog->Confirm();
    EXPECT_EQ(User::entry_name, "Sample World");
}

TEST_F(ColdStart, AnnouncementsAndDialogsDraw) {
    ASSERT_TRUE(runUntil(loginScreenShown));
    // The notice list comes with its own reply, which a loaded machine may deliver after the login screen.
    ASSERT_TRUE(runUntil([] { return !NoticeSystemInfoProxy::Instance().AllNoticeSystemInfo().empty(); }));
    ASSERT_EQ(NoticeSystemInfoProxy::Instance().AllNoticeSystemInfo().size(), 7u);
    Tavrel::PopUpManager::instance().AddPopUp<GonggaoUIDialog>();
    runFor(0.3);
    ASSERT_TRUE(GonggaoUIDialog::Instance);
    EXPECT_EQ(GonggaoUIDialog::Instance->shownItems(), 7u);
    shot("announcements.png");
    ASSERT_TRUE(tap("Button_JuTi"));
    runFor(0.3);
    shot("announcement.png");
    Tavrel::PopUpManager::instance().RemoveAllPopUp();

    static Owner owner;
    ProtoMessage::MsgAnnouncementModel announcement;
    announcement.set_content("<JP>お知らせ^<EN>Welcome back!\\nThe sample world is open all day.");
    bool closed = false;
    NoticeUIDialog::ShowAnnouncement(announcement, {&owner, [&] { closed = true; }});
    runFor(0.3);
    shot("notice.png");
    ASSERT_TRUE(tap("Button_close"));
    EXPECT_TRUE(closed);

    // A link in the announcement reads as its text and opens its address.
    announcement.set_content("Read the <a href=https://example.com/news>news</a> first.");
    NoticeUIDialog::ShowAnnouncement(announcement, {&owner, [] {}});
    runFor(0.3);
    auto* notice = Tavrel::UIManager::instance().GetUI<NoticeUIDialog>();
    ASSERT_NE(notice, nullptr);
    auto* text = notice->node()->findDeep("Text_notice")->getComponent<Tavrel::HyperlinkText>().get();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Read the news first.");
    ASSERT_EQ(text->links().size(), 1u);
    std::vector<std::string> opened;
    engine::links::setRecorder([&](const std::string& url) { opened.push_back(url); });
    ASSERT_TRUE(text->on_href_click);
    text->on_href_click(text->links().front().name);
    engine::links::setRecorder({});
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/news"});
    ASSERT_TRUE(tap("Button_close"));

    ServerStatusConfirmUIDialog::ShowConfirm("<JP>メンテナンス中^<EN>The servers are down for maintenance.", {});
    runFor(0.3);
    shot("status.png");
    ServerStatusConfirmUIDialog::Close();
    Prompt::alertServerHalt(Lang::get("NET_DISCONNECT_TIPS"), Lang::get("GAME_RESTART"));
    runFor(0.3);
    shot("halt.png");
}

TEST_F(ColdStart, AccountChangeAsksForTheSwitchInfoThenConfirms) {
    ASSERT_TRUE(runUntil(loginScreenShown));
    runFor(0.5);
    Tavrel::PopUpManager::instance().AddPopUp<LoginChangeUIDialog>();
    runFor(0.3);
    shot("account_change.png");
    // A provider's sign-in reports its token; the switch info is asked for, then the switch is confirmed.
    auto* change = Tavrel::UIManager::instance().GetUI<LoginChangeUIDialog>();
    ASSERT_TRUE(change);
    change->OnHuaWeiSignInResult(true, "huawei-token");
    auto* confirm = Tavrel::UIManager::instance().GetUI<ConfirmSwitchUIDialog>();
    ASSERT_TRUE(runUntil([&] {
        confirm = Tavrel::UIManager::instance().GetUI<ConfirmSwitchUIDialog>();
        return confirm && confirm->IsShow();
    }));
    EXPECT_TRUE(requested("lobby/out/passport_get_switch_info"));
    runFor(0.3);
    shot("confirm_switch.png");

    // Off the phone the Huawei sign-in answers with the test token of the settings.
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    engine::Settings::instance().set("sdk.huawei_test_token", "hw-test-token");
    Tavrel::PopUpManager::instance().AddPopUp<LoginChangeUIDialog>();
    runFor(0.3);
    engine::Node* huawei = change->node()->findDeep("Button_huawei");
    ASSERT_TRUE(huawei);
    huawei->setActive(true);  // the Huawei edition shows it
    huawei->getComponent<engine::Button>()->press();
    auto sentTestToken = [&] {
        for (const auto& r : requests())
            if (r.starts_with("lobby/out/passport_get_switch_info") &&
                r.find("token=hw-test-token") != std::string::npos && r.find("bindtype=4") != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(runUntil(sentTestToken));
}

}  // namespace
}  // namespace coldstart
