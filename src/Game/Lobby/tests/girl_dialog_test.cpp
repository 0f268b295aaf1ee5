// The lobby hero's conversations: one per half-day, never the same row twice in a row, and the overlay that
// types the line, takes an answer and completes the conversation when it closes.

#include "Game/Lobby/LobbyDialogStateManager.h"
#include "Game/Lobby/LobbyGirlDialogConfig.h"
#include "Game/Lobby/ui/LobbyGirlDialogUITpl.h"
#include "Game/Lobby/ui/LobbyUIScene.h"
#include "LobbyKit.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/SceneManager.h"

using namespace lobbytest;

namespace {

constexpr int kHour = 3600;

class GirlDialog : public LobbyKit {
  protected:
    void SetUp() override {
        // The table has to be added before the base SetUp, which writes the content folder and
        // starts the asset manager on it.
        content.text("Assets/GameRes/Dat/cfg/cfg_lobby_girl_dialog.csv",
                     readText(source("src/Game/Lobby/content/tables/cfg/cfg_lobby_girl_dialog.csv")));
        LobbyKit::SetUp();
    }
    LobbyDialogStateManager& state() { return LobbyDialogStateManager::Instance(); }
    static int today() { return Tavrel::TimeUtil::today(); }
};

TEST_F(GirlDialog, OneConversationPerHalfDayCountedFromTheLastOne) {
    // Both times are in seconds: when the last conversation was completed and when the next check
    // is made.
    struct Case {
        int completed, now;
        bool offered;
    };
    // Half-days start at d and at d + 43200. A conversation completed exactly on such a boundary
    // does not count for the half it opens, so the comparison with the boundary has to be strict.
    const int d = today();
    const Case cases[] = {
        {0, d + 1, true},                                // a fresh process offers at once
        {d + 11 * kHour, d + 11 * kHour + 1800, false},  // done at 11:00: nothing before noon
        {d + 11 * kHour, d + 12 * kHour, true},
        {d + 12 * kHour, d + 12 * kHour + 1, true},  // done exactly at noon does not block the afternoon
        {d + 13 * kHour, d + 20 * kHour, false},
        {d, d + 5, true},  // done exactly at midnight does not block the morning
    };
    for (const Case& c : cases) {
        state().ClearState();
        state().ClearState();
        state()._OnChatInfo(c.completed);
        state()._CheckState(1001, c.now);
        // The message gives both times as offsets from midnight: the second case reads "39600 then
        // 41400", still short of noon at 43200.
        EXPECT_EQ(state().current() != nullptr, c.offered) << c.completed - d << " then " << c.now - d;
    }
}

TEST_F(GirlDialog, ASkinWithSeveralRowsNeverRepeatsOneInARow) {
    // No row has been seen yet, so the real comparisons start with the second round.
    int previous = 0;
    for (int i = 0; i < 20; ++i) {
        state().ResetState();
        state()._CheckState(1000, today() + kHour);
        ASSERT_TRUE(state().current());
        EXPECT_NE(state().current()->idx, previous);
        // The row is noted before the state is cleared. The next round compares against it after
        // both ClearState and ResetState, so the manager's memory of the last row has to survive
        // the two.
        previous = state().current()->idx;
        state().ClearState();
    }
    state().ResetState();
    state()._CheckState(1001, today() + kHour);
    EXPECT_EQ(state().current()->idx, 3) << "a single row is offered every time";
}

// Also an engine::Object, because the completion callback given to ShowState is a pair of an
// owning object and a function.
class GirlOverlay : public GirlDialog, public engine::Object {
  protected:
    void SetUp() override {
        GirlDialog::SetUp();
        Tavrel::SceneManager::instance().pushScene<LobbyUIScene>();
        uitest::frames(2);
        // The overlay belongs to the lobby scene, so the scene has to be pushed and run before it
        // can be fetched.
        overlay = LobbyUIScene::Instance()->dialog();
        ASSERT_TRUE(overlay);
        row = LobbyGirlDialogConfig::Get(1).get();
        ASSERT_TRUE(row);
    }
    // Calls the click handler directly, without hit testing, and runs one frame so that the effect
    // can be checked.
    void tap() {
        engine::PointerEventData e;
        overlay->onPointerClick(e);
        uitest::frames(1);
    }
    // Throws, and so fails the test, when the named node is missing or has no active text under
    // it.
    std::string text(const char* name) { return textsUnder(overlay->node()->findDeep(name)).at(0); }
    LobbyGirlDialogUITpl* overlay = nullptr;
    LobbyGirlDialogConfig* row = nullptr;
    int finished = 0;
};

TEST_F(GirlOverlay, ATapShowsTheWholeLineThenTheAnswerIsTypedAndATapCloses) {
    overlay->ShowState(row, "Aria", nullptr, nullptr, {this, [this] { ++finished; }});
    uitest::frames(2);
    tap();
    EXPECT_EQ(text("Text_girl"), "") << "before the bubble has grown a tap does nothing";
    // Long enough for the bubble to grow and typing to start, yet too short for the line to
    // finish; the assertion below guards that timing if a speed or the row's text changes.
    uitest::frames(40);
    ASSERT_TRUE(overlay->typing());
    tap();
    EXPECT_EQ(text("Text_girl"), row->girl_dialog()) << "the whole line at once";
    uitest::frames(60);
    EXPECT_EQ(text("Text_swtich_1"), "Like a stone.");
    EXPECT_EQ(overlay->node()->findDeep("userdialog_2")->localScale().x, 1.0f) << "both answers have come in";
    shot("lobby-dialogue.png");
    // Picks the first answer through its handler. The favorability gain appears at once, while the
    // reply is still being typed.
    overlay->_OnClickuserdialog_1();
    EXPECT_TRUE(overlay->node()->findDeep("group_favorability")->activeSelf());
    EXPECT_EQ(text("text_add"), "5");
    tap();
    EXPECT_TRUE(overlay->finished()) << "a tap during the reply shows it whole";
    // Finishing the reply does not complete the conversation; the callback runs on the next tap,
    // which closes the overlay.
    EXPECT_EQ(finished, 0);
    tap();
    EXPECT_FALSE(overlay->node()->activeSelf());
    EXPECT_EQ(finished, 1) << "closing completes the conversation";
}

TEST(GirlDialogText, TypingCountsVisibleCharactersOnly) {
    // Tags are skipped: 8 characters in "Did you " with its space, 5 in "sleep" and 1 for the
    // question mark make 14.
    EXPECT_EQ(LobbyGirlDialogUITpl::visibleCharacters("Did you <b>sleep</b>?"), 14);
    // Characters are counted, not bytes: these three take nine bytes in UTF-8.
    EXPECT_EQ(LobbyGirlDialogUITpl::visibleCharacters("使用中"), 3);
}

}  // namespace
