/*
 * Checks the two ad gifts first as plain records and then through the login page that shows them.
 * The first case works out gift states from the hour and rebuilds an ad state from a server
 * message. The second plugs a fake owner into AdGiftHolder, presses the page's receive button and
 * runs world frames until the claimed reply has reached the page. The holder is shared by the
 * whole process, so its owner has to be taken out again when the case ends.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/World.h"
#include "platform/AdLoginUITpl.h"

namespace {

TEST(AdRecords, GiftStatesByHourAndRecordsRebuiltWhole) {
    struct Case {
        int gift;
        bool got;
        int hour;
        GiftState state;
    };
    // The rows pin the border between hours 11 and 12. An unclaimed gift 1 turns from CAN_GOT to
    // TIME_OUT at 12, the same hour at which gift 2 opens. A claimed gift 1 stays HAS_GOT on both
    // sides, while gift 2 reads NONE at 11 even when claimed, so for it the hour outweighs the
    // claim.
    for (auto c : std::initializer_list<Case>{{1, false, 11, GiftState::CAN_GOT},
                                              {1, true, 0, GiftState::HAS_GOT},
                                              {2, true, 11, GiftState::NONE},
                                              {2, false, 11, GiftState::NONE},
                                              {1, false, 12, GiftState::TIME_OUT},
                                              {1, true, 12, GiftState::HAS_GOT},
                                              {2, false, 12, GiftState::CAN_GOT},
                                              {2, true, 23, GiftState::HAS_GOT}})
        EXPECT_EQ((AdLoginGiftInfo{c.gift, c.got}.stateAt(c.hour)), c.state) << c.gift << " at " << c.hour;

    ProtoMessage::MsgAdInfo info;
    info.set_login_activity_record("1|2");
    // Records are parted by a bar, and each one reads as two key numbers and a multiple: "1_3:2"
    // makes GetMultipleNumber(1, 3) return 2.
    info.set_adventrue_record("1_3:2|2_5:3");
    auto state = AdState::FromMessage(info);
    EXPECT_TRUE(state.gifts[0].got && state.gifts[1].got);
    EXPECT_EQ(state.GetMultipleNumber(1, 3), 2);
    EXPECT_EQ(state.GetMultipleNumber(2, 5), 3);
    // A pair without a record gives the neutral factor 1, not 0.
    EXPECT_EQ(state.GetMultipleNumber(9, 9), 1);
    EXPECT_TRUE(AdState::FromMessage(ProtoMessage::MsgAdInfo()).multiples.empty());
}

TEST(AdLoginPage, AWatchedVideoClaimsTheGiftAndThePageShowsItClaimed) {
    // The activities' holder sends the requests and hands each reply on; here the owner answers at once.
    ProtoMessage::MsgAdInfoResult none, claimed;
    // Calling the mutable accessor is enough to make the sub-message present while it stays empty,
    // so this reply carries ad info with no gift claimed.
    none.mutable_ad_info();
    claimed.mutable_ad_info()->set_login_activity_record("1");
    bool dayChanged = true;
    std::vector<int> claims;
    AdGiftHolder::setOwner({.requestInfo =
                                [&] {
                                    dayChanged = false;
                                    AdGiftHolder::Instance().take(none);
                                },
                            .requestReceive =
                                [&](int gift_no) {
                                    claims.push_back(gift_no);
                                    AdGiftHolder::Instance().take(claimed);
                                },
                            .needRequest = [&] { return dayChanged; }});
    AdLoginUITpl page;
    page.OnShowPanel();
    EXPECT_FALSE(dayChanged) << "a page shown after a day change asks again";
    EXPECT_FALSE(page.gift[0].hasReceiveShown);
    page._OnClickButton_gift1_receive();
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The claim comes only after the video has run its frames. The time limit ends the wait if it
    // never comes, and the ASSERT below then reports it.
    while (!page.gift[0].hasReceiveShown && std::chrono::steady_clock::now() < end) {
        engine::World::instance().frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(page.gift[0].hasReceiveShown);
    EXPECT_EQ(claims, std::vector<int>{1});
    EXPECT_FALSE(page.gift[0].receiveShown || page.gift[0].timeOutShown);
    page.OnHidePanel();
    // The owner's lambdas hold references to locals of this case, so they must not stay plugged in
    // after it returns.
    AdGiftHolder::setOwner({});
}

}  // namespace
