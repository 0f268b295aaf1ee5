// The egg machine dialog: a turn smokes, drops the ball, clears its smoke and opens the reward dialog, also when
// the award is not one of the four tickets (the ball then keeps its picture); closing mid-drop still shows the award.

#include "Game/Lobby/ui/RewardUIDialog.h"
#include "Game/Summon/EggMachineManager.h"
#include "Game/Summon/ui/EggMachineUIDialog.h"
#include "WishLotteryKit.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/text/Lang.h"

#include <cctype>
#include <string>

using namespace lotterytest;

namespace {

class EggMachineScreen : public LotteryKit {
  protected:
    // Puts the machine inside its open period with three turns a day. The config goes straight
    // into the manager, while the turn state comes from the server, so its reply is registered
    // before a test opens the dialog.
    void SetUp() override {
        LotteryKit::SetUp();
        ProtoMessage::MsgEggMachineGlobalConfig config;
        config.set_is_open(true);
        config.set_open_time(Tavrel::TimeUtil::now() - 100);
        config.set_end_time(Tavrel::TimeUtil::now() + 100000);
        config.set_every_day_limit_count(3);
        EggMachineManager::Instance().global_config = config;
        ProtoMessage::MsgEggMachineInfo info;
        reply("lobby/out/get_egg_machine_info", replybytes::success(info));
    }
    EggMachineUIDialog* open() {
        EggMachineUIDialog::Open();
        settle();
        return Tavrel::UIManager::instance().GetUI<EggMachineUIDialog>();
    }
    // Prepares the answer to the next turn without starting it, so it has to be called before the
    // button is pressed. The award text has three numbers, as in 5:3100002:1, and the reply also
    // reports one turn used.
    void award(const std::string& things) {
        ProtoMessage::MsgEggMachineHandleResult result;
        result.mutable_info()->set_use_num(1);
        result.set_award(things);
        reply("lobby/out/egg_machine_handle", replybytes::success(result));
    }
    // The dialog object can be found without being on show, so the popup manager is asked as well.
    bool rewardsOpen() {
        auto* dialog = Tavrel::UIManager::instance().GetUI<RewardUIDialog>();
        return dialog && Tavrel::PopUpManager::instance().IsShow(dialog);
    }
};

TEST_F(EggMachineScreen, AnAwardThatIsNoTicketKeepsTheBallAndStillShows) {
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // The ticket ids count down to their colours: 3100001 gives 4 and 3100004 gives 1. An id
    // outside the tickets, such as 10001, gives 0.
    EXPECT_EQ(dialog->ballColour(3100001), 4);
    EXPECT_EQ(dialog->ballColour(3100004), 1);
    EXPECT_EQ(dialog->ballColour(10001), 0);
    auto* ball = uitest::childOf<engine::Image>(dialog, "Image_get_ball");
    // Taken before the turn, as the award 1:2:50 is no ticket and must leave this same sprite in
    // place.
    auto before = ball->sprite();
    award("1:2:50");
    uitest::childOf<engine::Button>(dialog, "Button_On")->press();
    settle();
    engine::Node* smoke = dialog->node()->findDeep("niudanyan_Effect");
    EXPECT_TRUE(smoke->activeSelf()) << "the turn smokes";
    // These frames cover the fall, the clearing of the smoke and the opening of the reward dialog,
    // which are checked together below.
    uitest::frames(60 * 3);
    EXPECT_FALSE(smoke->activeSelf()) << "the smoke clears once the ball has landed";
    EXPECT_EQ(ball->sprite(), before);
    EXPECT_TRUE(rewardsOpen());
    EXPECT_NEAR(ball->node()->localPosition().y, EggMachineUIDialog::down_pos_y, 0.5f);
}

TEST_F(EggMachineScreen, ClosingWhileTheBallFallsStillShowsTheAward) {
    auto* dialog = open();
    award("5:3100002:1");
    uitest::childOf<engine::Button>(dialog, "Button_On")->press();
    settle();
    uitest::frames(60 + 20);  // the ball is falling
    // Closes the dialog directly, with the award already received but not yet shown. The reward
    // dialog then has to come from the closing itself.
    Tavrel::PopUpManager::instance().RemovePopUp(dialog);
    uitest::frames(2);
    EXPECT_TRUE(rewardsOpen());
    auto* ball = uitest::childOf<engine::Image>(dialog, "Image_get_ball");
    // Closing also puts the ball back at its starting height, so the next opening does not begin
    // with a ball halfway down.
    EXPECT_NEAR(ball->node()->localPosition().y, EggMachineUIDialog::init_pos_y, 0.5f);
}

}  // namespace

// The lobby's entry and the dialog it opens call the machine by one name.
TEST_F(EggMachineScreen, TheTitleNamesTheMachineAsTheLobbyEntryDoes) {
    auto lower = [](std::string s) {
        // The cast to unsigned char matters because tolower is undefined for a negative char value
        // other than EOF.
        for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    const std::string entry = Lang::get("TOP_EGG_MACHINE");
    // A text equal to its own key counts as not loaded. Without this stop, the comparison below
    // could pass or fail on bare keys.
    ASSERT_NE(entry, "TOP_EGG_MACHINE") << "the lobby's texts are loaded";
    EXPECT_EQ(lower(Lang::get("EGG_MACHINE_TITLE")), lower(entry));
}
