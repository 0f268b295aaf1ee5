// Start-up steps that fail: a closed server shows its text and retries from the region choice, and a failed
// cache-size request still opens the login screen, with the default caches and no toast.

#include "ColdStartFixture.h"
#include "Game/Login/ui/LoginUIScene.h"
#include "Game/Login/ui/ServerStatusConfirmUIDialog.h"
#include "engine/text/Text.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Prompt.h"

namespace coldstart {
namespace {

bool loginScreenShown() {
    auto* login = Tavrel::UIManager::instance().GetUI<LoginUIScene>();
    return login && login->IsShow();
}

bool statusDialogShown() {
    auto* dialog = Tavrel::UIManager::instance().GetUI<ServerStatusConfirmUIDialog>();
    return dialog && dialog->IsShow();
}

TEST_F(ColdStart, ClosedServerShowsItsTextAndRetries) {
    reply("version/outer/check_server",
          "@1 MsgServerStatusInfo { result_code: 1 server_status: 1 text_context: \"<JP>準備中^<EN>Back at noon.\" }");
    ASSERT_TRUE(runUntil(statusDialogShown));
    engine::Node* content = engine::World::instance().find("Text_content");
    ASSERT_NE(content, nullptr);
    // The player's language is Japanese when none was chosen.
    EXPECT_EQ(content->getComponent<engine::Text>()->text(), "準備中");
    // The dialog comes before the game's texts: its title and button take the update flow's own texts.
    for (const char* name : {"Text_title", "Text_Confirm"}) {
        engine::Node* text = engine::World::instance().find(name);
        ASSERT_NE(text, nullptr) << name;
        EXPECT_EQ(text->getComponent<engine::Text>()->text(), std::string(name) == "Text_title" ? "Notice" : "OK");
    }
    EXPECT_FALSE(requested("version/outer/check_version"));
    shot("closed.png");
    ASSERT_TRUE(tap("Button_confirm"));
    ASSERT_TRUE(runUntil(loginScreenShown));
    EXPECT_EQ(count("version/outer/check_server"), 2);
    EXPECT_FALSE(statusDialogShown());
}

TEST_F(ColdStart, FailedCacheSizesStillOpenTheLoginScreen) {
    reply("lobby/out/get_client_lru_size", "fail 17 \"busy\"");
    ASSERT_TRUE(runUntil(loginScreenShown));
    EXPECT_EQ(Tavrel::UIManager::instance().lruSize(), 60);
    EXPECT_TRUE(Prompt::getInstance().flows().empty());
}

}  // namespace
}  // namespace coldstart
