// The player strip of the lobby bar: its lines, and the face frame that follows the worn frame, frame 0 too
// once another frame was drawn.

#include "Game/Lobby/ui/LobbyUIScene.h"
#include "Game/Lobby/ui/UserCommonInfoTopPlusUITpl.h"
#include "Game/Lobby/ui/UserCommonInfoTopUITpl.h"
#include "Game/Player/FaceBorder.h"
#include "Game/Player/FaceFrameManager.h"
#include "Game/Player/User.h"
#include "LobbyKit.h"
#include "framework/ui/SceneManager.h"

using namespace lobbytest;

namespace {

// The ratio is a float and the percentage is cut, not rounded: 199 of 200 is 0.995 and must read
// 99%, not 100%. A need of 0 must give a ratio of 1 instead of a division by zero.
TEST(TopStripLines, LevelShareDividesFirstInSinglePrecision) {
    struct Case {
        int64_t exp, need;
        const char* percent;
    };
    for (const Case& c : {Case{50, 200, "(25%)"}, Case{199, 200, "(99%)"}, Case{5, 0, "(100%)"}}) {
        std::string line = UserCommonInfoTopUITpl::levelLine(7, UserCommonInfoTopUITpl::expRatio(c.exp, c.need));
        EXPECT_NE(line.find("<b>7</b>"), std::string::npos) << line;
        EXPECT_NE(line.find(c.percent), std::string::npos) << line;
    }
    EXPECT_EQ(UserCommonInfoTopUITpl::expRatio(50, 200), 0.25f);
    EXPECT_EQ(UserCommonInfoTopUITpl::expRatio(5, 0), 1.0f) << "nothing needed: a full bar";
}

class TopStrip : public LobbyKit {
  protected:
    // The face frame table is put in place before the base set-up runs, and the player's fields
    // are filled before the scene is pushed, so the strip's first drawing already finds both.
    void SetUp() override {
        content.text("Assets/GameRes/Dat/cfg/cfg_face_frame.csv",
                     readText(source("src/Game/Player/content/tables/cfg/cfg_face_frame.csv")));
        LobbyKit::SetUp();
        User::name = "Aria";
        User::entry_name = "Dawn";
        User::gold = 12345;
        User::coin = 9999;
        User::level = 7;
        User::exp_at_cur_level = 50;
        User::level_up_need_exp = 200;
        Tavrel::SceneManager::instance().pushScene<LobbyUIScene>();
        uitest::frames(2);
    }
    engine::Node* frame() { return UserCommonInfoTopPlusUITpl::Instance()->node()->findDeep("Image_face_frame"); }
    // The change is announced without a value, so the new id has to be in User before the update
    // goes out.
    void wear(int frame_id) {
        User::face_frame_id = frame_id;
        FaceFrameManager::getInstance().observer.update(FaceFrameManager::OBSERVER_FACE_FRAME_CHANGE);
    }
};

// 12345 gold is shortened to "12.3k", while 9999 coins are still written in full.
TEST_F(TopStrip, ShowsThePlayerAndTheBalancesInUnits) {
    auto texts = textsUnder(UserCommonInfoTopPlusUITpl::Instance()->node()->findDeep("UserCommonInfoTopUITpl"));
    for (const char* wanted : {"Aria", "Dawn", "12.3k", "9999"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), wanted), texts.end()) << wanted;
    shot("lobby-strip.png");
}

// Walks through three states: no FaceBorder on the node at first, one added for frame 2, and the
// same component then set to 0. Going back to 0 is therefore a drawing of its own and does not
// restore the untouched template.
TEST_F(TopStrip, FrameZeroKeepsTheTemplateFrameUntilAnotherWasDrawn) {
    EXPECT_FALSE(frame()->getComponent<FaceBorder>()) << "first show with frame 0: the template's frame stays";
    wear(2);
    // An assertion, not an expectation, because the next line dereferences the component.
    ASSERT_TRUE(frame()->getComponent<FaceBorder>());
    EXPECT_EQ(frame()->getComponent<FaceBorder>()->frame_faceId, 2);
    wear(0);
    EXPECT_EQ(frame()->getComponent<FaceBorder>()->frame_faceId, 0) << "back to frame 0 draws frame 0";
}

}  // namespace
