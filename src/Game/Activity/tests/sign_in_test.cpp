// The sign-in month: the day and box states read from the record's bit masks, the local updates after a claim,
// a month change, and the requests with what a refusal leaves.

#include "ActivityKit.h"
#include "Game/Activity/SignInProxy.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/TimeUtil.h"

using namespace activitytest;
using ProtoMessage::MsgActivitySignInConfig;
using ProtoMessage::MsgActivitySignInInfo;
using S = SignInDayInfo::Status;
using B = SignInBoxInfo::Status;

namespace {

MsgActivitySignInConfig month(const std::string& tag) {
    MsgActivitySignInConfig cfg;
    cfg.set_hero_id(1000);
    cfg.set_make_up_price(50);
    cfg.set_make_up_limit(3);
    for (int d = 0; d <= 31; ++d) cfg.add_rewardlist(d == 0 ? "" : "1:1:" + tag + std::to_string(d));
    for (int n = 0; n <= 4; ++n) cfg.add_boxrewardlist(n == 0 ? "" : "1:2:" + tag + std::to_string(n));
    return cfg;
}

MsgActivitySignInInfo record(int year_month, uint32_t signed_days, uint32_t made_up, uint32_t received,
                             uint32_t boxes = 0) {
    MsgActivitySignInInfo info;
    info.set_year_month(year_month);
    info.set_sign_in_status(signed_days);
    info.set_make_up_status(made_up);
    info.set_recevie_day(received);
    info.set_box_recevie_count(boxes);
    return info;
}

uint32_t bit(int day) { return 1u << (day - 1); }

class SignIn : public ActivityKit {
  protected:
    void SetUp() override {
        ActivityKit::SetUp();
        Tavrel::CommonGlobalConfig::Instance().ACTIVITY_SIGN_IN_BOX_CONDDTION = {3, 7, 14, 21};
        today = Tavrel::TimeUtil::nowDateTime().day;
        ASSERT_GE(today, 4) << "the cases need three days before today";
    }
    SignInProxy& proxy = SignInProxy::getInstance();
    int today = 0;
};

TEST_F(SignIn, DaysAndBoxesFollowTheBitsUpToToday) {
    EXPECT_FALSE(proxy.CanRecevie());
    // Day 1 signed and made up, day 2 signed and claimed, day 3 made up, today's and tomorrow's bits set.
    uint32_t signed_days = bit(1) | bit(2) | bit(today) | bit(today + 1);
    auto cfg = month("");
    proxy.UpdateInfo(record(202701, signed_days, bit(1) | bit(3), bit(2) | bit(today + 1), bit(4)), &cfg);
    ASSERT_EQ(static_cast<int>(proxy.day_info.size()), SignInProxy::DaysOfMonth());
    EXPECT_EQ(proxy.day_info[0].status, S::SIGN_IN_AND_NOT_RECEVIED);  // signed wins over made up
    EXPECT_EQ(proxy.day_info[1].status, S::RECEVIED);
    EXPECT_EQ(proxy.day_info[2].status, S::MAKEUP);
    EXPECT_EQ(proxy.day_info[today - 1].status, S::SIGN_IN_AND_NOT_RECEVIED);
    EXPECT_EQ(proxy.day_info[today].status, S::FUTURE);
    if (today > 4) EXPECT_EQ(proxy.day_info[3].status, S::CAN_MAKEUP);
    EXPECT_EQ(proxy.day_info[1].reward, "1:1:2");
    EXPECT_EQ(proxy.recevie_count, 1);
    EXPECT_EQ(proxy.make_up_times, 1);
    EXPECT_EQ(proxy.make_up_res, 2);
    EXPECT_EQ(proxy.make_up_cost, 50);
    // Two counted (claimed day 2, made-up day 3): no box reached; box 4's bit keeps it opened.
    ASSERT_EQ(proxy.box_info.size(), 4u);
    EXPECT_EQ(proxy.box_info[0].status, B::CANNOT_RECEVIE);
    EXPECT_EQ(proxy.box_info[3].status, B::RECEVIED);
    EXPECT_EQ(proxy.box_info[2].reward, "1:2:3");
    EXPECT_TRUE(proxy.CanRecevie());  // the waiting days

    // Claiming day 1 makes three: box 1 opens. Making up a missed day counts too.
    proxy.OnDoSignInSuccess(1);
    EXPECT_EQ(proxy.day_info[0].status, S::RECEVIED);
    EXPECT_EQ(proxy.box_info[0].status, B::CAN_RECEVIE);
    proxy.OnRecevieBoxSuccess(1);
    EXPECT_EQ(proxy.box_info[0].status, B::RECEVIED);

    // A second reply of the month keeps one entry per day; a receive-all without a config keeps the stored one.
    proxy.UpdateInfo(record(202701, signed_days, 0, signed_days), nullptr);
    EXPECT_EQ(static_cast<int>(proxy.day_info.size()), SignInProxy::DaysOfMonth());
    EXPECT_EQ(proxy.box_info.size(), 4u);
    EXPECT_EQ(proxy.display_hero, 1000);
    EXPECT_EQ(proxy.make_up_res, 3);
}

TEST_F(SignIn, ANewMonthTakesItsOwnRewards) {
    auto old_month = month("9");
    proxy.UpdateInfo(record(202612, 0, 0, 0), &old_month);
    auto new_month = month("");
    proxy.UpdateInfo(record(202701, bit(1), 0, 0), &new_month);
    EXPECT_EQ(proxy.day_info[0].reward, "1:1:1");
    EXPECT_EQ(proxy.box_info[0].reward, "1:2:1");
    EXPECT_EQ(static_cast<int>(proxy.day_info.size()), SignInProxy::DaysOfMonth());
}

TEST_F(SignIn, IsRecordedWrapsAtThirtyTwo) {
    EXPECT_TRUE(SignInProxy::IsRecorded(1u, 33));
    EXPECT_TRUE(SignInProxy::IsRecorded(bit(31), 31));
    EXPECT_FALSE(SignInProxy::IsRecorded(bit(2), 1));
}

TEST_F(SignIn, RequestsSendTheMonthAndDayAndARefusalChangesNothing) {
    ProtoMessage::MsgActivitySignInInfoResult reply;
    *reply.mutable_info() = record(202701, bit(1), 0, 0);
    *reply.mutable_cfg() = month("");
    answer("lobby/out/activity_get_sign_in_info", success(reply));
    int updates = 0;
    engine::Object listener;  // the holder outlives the test; the test's listener goes with it
    proxy.observer.attach(SignInProxy::UPDATE_INFO, {&listener, [&](const engine::Any&) { ++updates; }}, false);
    SignInCommand::RequestSignInInfo(true, false, false);
    settle();
    EXPECT_EQ(updates, 1);
    ASSERT_EQ(proxy.day_info[0].status, S::SIGN_IN_AND_NOT_RECEVIED);

    answer("lobby/out/activity_do_sign_in", refusal(102));
    SignInCommand::RequestDoSignIn(1);
    settle();
    EXPECT_EQ(proxy.day_info[0].status, S::SIGN_IN_AND_NOT_RECEVIED);
    EXPECT_EQ(updates, 1);

    answer("lobby/out/activity_do_sign_in", success(ProtoMessage::MsgActivityDoSignInResult{}));
    SignInCommand::RequestDoSignIn(1);
    settle();
    EXPECT_EQ(proxy.day_info[0].status, S::RECEVIED);
    EXPECT_EQ(updates, 2);
    auto seen = server.seen();
    ASSERT_FALSE(seen.empty());
    EXPECT_NE(seen.back().body.find("year_month=202701"), std::string::npos);
    EXPECT_NE(seen.back().body.find("day=1"), std::string::npos);
}

}  // namespace
