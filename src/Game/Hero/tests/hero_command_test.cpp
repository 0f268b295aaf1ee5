/*
 * Drives the hero commands against a loopback HTTP server and checks what was posted and what the
 * hero store holds afterwards. Each test sets a responder, issues commands, pumps the stepped
 * clock until the requests are done and then reads the request count, the store or the guard flag.
 * Pushes and sync blocks are handed in directly, without a request. Every case starts from one
 * owned hero, config 1001 at level 10, with plenty of hero exp.
 */
#include "BlendProtocol.pb.h"
#include "Game/GiftPack/CustomGiftProxy.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Player/User.h"
#include "HeroFixture.h"
#include "engine/net/tests/LoopbackHttpServer.h"
#include "framework/net/GameService.h"
#include "framework/net/HttpService.h"
#include "framework/net/NetUtil.h"
#include "framework/net/tests/PushTestKit.h"
#include "framework/net/tests/RecordingHost.h"
#include "framework/net/tests/ReplyBytes.h"

using herotest::hero;
using herotest::hid;
using Reply = loopback::LoopbackHttpServer::Reply;

namespace {

using replybytes::refusal;
using replybytes::success;
using replybytes::varint;

class HeroRequests : public herotest::HeroWorld {
  protected:
    // The tables have to stand before the roster is synced, and the server address is set before a
    // command can post. Resetting User::hero_exp here also undoes the case that sets it to 0.
    void SetUp() override {
        HeroWorld::SetUp();
        pushkit::useSteppedClock();
        GameService::SetHostAddress("http://127.0.0.1:" + std::to_string(server.port) + "/");
        ProtoMessage::MsgHeroInfoResult start;
        *start.add_hero_infos() = hero("001", 1001, 10);
        HeroProxy::getInstance().SyncHeros(&start, false);
        User::hero_exp = 100000;
    }
    // Replaces the responder for all later requests; the body is chosen by path and the HTTP
    // status stays 200, so a refusal is a result code inside the reply.
    void answer(std::function<std::string(const std::string& path)> body) {
        server.setResponder([body](const auto& seen) { return Reply{200, body(seen.path)}; });
    }
    void finish() { ASSERT_TRUE(pushkit::settle(0)); }
    // Counts by substring over everything the server has seen in this test, so a second request
    // raises the count to 2 instead of starting again.
    int posts(const std::string& path) {
        int n = 0;
        for (const auto& s : server.seen()) n += s.path.find(path) != std::string::npos ? 1 : 0;
        return n;
    }

    RecordingHost host;
    loopback::LoopbackHttpServer server;
};

// A successful result (code 1) carrying the fixture's hero at the given level; applying it shows
// up as a changed level in the store.
ProtoMessage::MsgHeroInfoResult leveled(int level) {
    ProtoMessage::MsgHeroInfoResult msg;
    msg.set_result_code(1);
    *msg.add_hero_infos() = hero("001", 1001, level);
    return msg;
}

// Pushes arrive as base64 text of the serialized message.
std::string pushText(const google::protobuf::Message& msg) {
    std::string bytes = msg.SerializeAsString();
    return Tavrel::base64Encode(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

TEST_F(HeroRequests, FailedLevelUpReleasesTheGuardAndTheNextOneIsSent) {
    answer([](const std::string&) { return refusal(5); });
    HeroCommand::RequestHeroLevelUp(hid("001"), 1);
    // Issued before the first reply is pumped, so it meets the guard. It is dropped and not
    // queued: a queued one would go out after the refusal and make the count 2.
    HeroCommand::RequestHeroLevelUp(hid("001"), 1);
    finish();
    EXPECT_EQ(posts("lobby/out/hero_level_up"), 1) << "one level-up in flight at a time";
    EXPECT_TRUE(HeroCommand::level_up_sync_data_success);
    EXPECT_FALSE(host.toasts.empty()) << "the standard failure handling still runs";

    answer([](const std::string&) { return success(leveled(11)); });
    HeroCommand::RequestHeroLevelUp(hid("001"), 1);
    finish();
    EXPECT_EQ(posts("lobby/out/hero_level_up"), 2);
    EXPECT_EQ(HeroProxy::getInstance().getHero(hid("001"))->level, 11);
}

TEST_F(HeroRequests, AComposedHeroAsksForItsRecordAndTheSkinsItMayBring) {
    // Only the compose succeeds. The refusals of the follow-up requests do not matter, as the test
    // counts what was sent.
    answer([](const std::string& path) {
        return path.find("compose_hero") != std::string::npos ? success(leveled(1)) : refusal(5);
    });
    HeroCommand::requestComposeHero(1001);
    finish();
    EXPECT_EQ(posts("lobby/out/get_hero_info"), 1);
    EXPECT_EQ(posts("lobby/out/hero_skin_load_info"), 1) << "the skins ask again";
}

// The gift packs' offers wait while a compose is out: a refused compose lets them through again, a composed hero
// keeps them back until its scene has been seen.
TEST_F(HeroRequests, AComposeHoldsTheOffersBackUntilItIsRefused) {
    CustomGiftProxy& offers = CustomGiftProxy::getInstance();
    for (bool composed : {false, true}) {
        // Opens the gate before each round, so the closed state checked below comes from the
        // compose itself.
        CustomGiftProxy::setCanNotify(true, false);
        answer([composed](const std::string&) { return composed ? success(leveled(1)) : refusal(5); });
        HeroCommand::requestComposeHero(1001);
        // Checked before finish(), while no reply has been handled yet.
        EXPECT_FALSE(offers.canNotify()) << "held while the compose is out";
        finish();
        EXPECT_EQ(offers.canNotify(), !composed) << (composed ? "composed" : "refused");
    }
}

TEST_F(HeroRequests, LevelUpChecksSendNothing) {
    answer([](const std::string&) { return success(leveled(41)); });
    HeroCommand::RequestHeroLevelUp(hid("404"), 1);
    // Exp is not what stops this one: 31 levels at 100 each cost 3100 of the 100000 held. Awake is
    // unset and reads as 0, which caps a quality level 6 hero at 40.
    HeroCommand::RequestHeroLevelUp(hid("001"), 31);
    // Set last, so the two calls above do not fail for lack of exp.
    User::hero_exp = 0;
    HeroCommand::RequestHeroLevelUp(hid("001"), 1);
    finish();
    EXPECT_EQ(posts("lobby/out/hero_level_up"), 0);
    EXPECT_TRUE(HeroCommand::level_up_sync_data_success) << "not owned, past the cap (10 + 31 > 40), too little exp";
}

TEST_F(HeroRequests, ReloadFailureIsRetriedAfterTheWait) {
    int calls = 0;
    server.setResponder([&calls](const auto&) {
        ++calls;
        // Fails at the HTTP level, unlike refusal(), which arrives with status 200.
        if (calls == 1) return Reply{503, ""};
        return Reply{200, success(leveled(12))};
    });
    // The callback's owner has to be an engine::Object; it lives on the stack past the last pump.
    struct Done : engine::Object {
        int count = 0;
    } done;
    HeroCommand::reloadHeroData({&done, [&done] { ++done.count; }});
    // Pumps until the callback has run, which takes in the wait before the retry. Two calls and
    // one callback show that the failed attempt did not report completion.
    ASSERT_TRUE(pushkit::pumpUntil([&] { return done.count == 1; }));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(HeroProxy::getInstance().getHero(hid("001"))->level, 12);
}

TEST_F(HeroRequests, PushWithAFailureCodeChangesNothing) {
    ProtoMessage::MsgHeroInfoResult refused = leveled(50);
    // Level 50 is in the message all the same, so an unchanged level 10 shows that the code is
    // checked before the heroes are applied. The second push differs only in its code and does
    // change the level.
    refused.set_result_code(126);
    HeroCommand::onHeroChangePush(pushText(refused));
    EXPECT_EQ(HeroProxy::getInstance().getHero(hid("001"))->level, 10);

    HeroCommand::onHeroChangePush(pushText(leveled(50)));
    EXPECT_EQ(HeroProxy::getInstance().getHero(hid("001"))->level, 50);
}

TEST_F(HeroRequests, TheHeroesOfASyncBlockChangeTheRoster) {
    answer([](const std::string&) { return success(ProtoMessage::MsgHeroInfoResult{}); });
    // Runs before the block is synced, and its own requests are finished first with an empty hero
    // result, so level 30 can only come from the block.
    HeroCommand::initialize();
    finish();
    ProtoMessage::MsgUserSyncData block;
    *block.mutable_heros() = leveled(30);
    User::SyncData(&block);
    EXPECT_EQ(HeroProxy::getInstance().getHero(hid("001"))->level, 30);
    // A block without heroes leaves them as they are.
    User::SyncData(&ProtoMessage::MsgUserSyncData::default_instance());
    EXPECT_EQ(HeroProxy::getInstance().getHero(hid("001"))->level, 30);
}

}  // namespace
