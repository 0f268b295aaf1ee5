/*
 * Drives the armor commands against a local HTTP server and checks both sides: the request body
 * that was sent and what the reply left in ArmorProxy. A test first sets the responder, then calls
 * the command, then pumps until the exchange has settled, because replies arrive asynchronously.
 * The last test needs no server and checks that login data reaches the store after a restart.
 */
#include "ArmorWorld.h"
#include "BlendProtocol.pb.h"
#include "Game/Armor/ArmorCommand.h"
#include "Game/Armor/ArmorProxy.h"
#include "Game/Player/User.h"
#include "UserProtocol.pb.h"
#include "engine/core/StartOver.h"
#include "engine/net/tests/LoopbackHttpServer.h"
#include "framework/net/GameService.h"
#include "framework/net/HttpService.h"
#include "framework/net/NetUtil.h"
#include "framework/net/tests/PushTestKit.h"
#include "framework/net/tests/RecordingHost.h"
#include "framework/net/tests/ReplyBytes.h"

using armortest::armor;
using armortest::worn;
using herotest::hid;
using Reply = loopback::LoopbackHttpServer::Reply;

namespace {

using replybytes::success;

// The reply of a successful dressing: the piece comes back whole, now worn by hero 001, as the
// change result carries full records and not single fields.
ProtoMessage::MsgArmorChangedResult dressed(const std::string& id) {
    ProtoMessage::MsgArmorChangedResult result;
    *result.add_changed_armor_info_list() = worn(armor(id, 1002, 80), hid("001"));
    return result;
}

class ArmorRequests : public armortest::ArmorWorld {
  protected:
    // The store starts with a1 unworn and w1 worn by hero 001 at strengthening 2, so a request has
    // both a source and a target piece. The host address takes the port of this test's own server.
    void SetUp() override {
        ArmorWorld::SetUp();
        pushkit::useSteppedClock();
        GameService::SetHostAddress("http://127.0.0.1:" + std::to_string(server.port) + "/");
        ProtoMessage::MsgLobbyUserInfoResult info;
        *info.add_armor_info_list() = armor("a1", 1002, 80);
        *info.add_armor_info_list() = worn(armor("w1", 1001, 40, 2), hid("001"));
        ArmorProxy::getInstance().onUserInfoResult(info);
    }
    // Gives the same body with status 200 to any path; a test that needs different replies sets
    // its own responder.
    void answer(std::string body) {
        server.setResponder([body](const auto&) { return Reply{200, body}; });
    }
    void finish() { ASSERT_TRUE(pushkit::settle(0)); }
    // Matches by substring. The full "lobby/out/dress_armor" does not occur in
    // "lobby/out/auto_dress_armor", so the two kinds of dressing are counted apart.
    std::vector<loopback::LoopbackHttpServer::Seen> posts(const std::string& path) {
        std::vector<loopback::LoopbackHttpServer::Seen> found;
        for (const auto& s : server.seen())
            if (s.path.find(path) != std::string::npos) found.push_back(s);
        return found;
    }

    RecordingHost host;
    loopback::LoopbackHttpServer server;
};

TEST_F(ArmorRequests, DressingOnePieceSendsItsIdConfigAndHeroAndAppliesTheReply) {
    answer(success(dressed("a1")));
    ArmorCommand::dressArmor(hid("001"), ArmorProxy::getInstance().getArmor("a1"));
    finish();
    auto sent = posts("lobby/out/dress_armor");
    ASSERT_EQ(sent.size(), 1u);
    std::string body = sent[0].body;
    auto pid = body.find("pid="), uid = body.find("uid="), token = body.find("token="), id = body.find("armor_id=a1"),
         cfg = body.find("armor_cfg_id=1002"), hero = body.find("hero_id=" + hid("001"));
    // With hero found, the chain of comparisons below also proves that the other fields are
    // present: a missing one would be npos, the largest value, and could not be smaller than its
    // successor.
    ASSERT_NE(hero, std::string::npos) << body;
    EXPECT_TRUE(pid < uid && uid < token && token < id && id < cfg && cfg < hero) << body;
    EXPECT_TRUE(ArmorProxy::getInstance().getArmor("a1")->is_dressed);
}

TEST_F(ArmorRequests, AutoDressJoinsIdsAndSendsNothingForAnEmptyList) {
    answer(success(ProtoMessage::MsgArmorChangedResult()));
    ArmorCommand::dressArmor(hid("001"), std::vector<std::string>{});
    ArmorCommand::dressArmor(hid("001"), std::vector<std::string>{"a1", "b2"});
    finish();
    // Two calls were made but one request is expected, so the empty list sent nothing. The ids are
    // joined with a vertical bar, which form encoding turns into %7C.
    auto sent = posts("lobby/out/auto_dress_armor");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find("armor_id_list=a1%7Cb2"), std::string::npos) << sent[0].body;
}

// The inherit reply brings a1 back at strengthening 2 but still unworn, so the final is_dressed
// can only come from the second request.
TEST_F(ArmorRequests, InheritAppliesTheSyncBlockThenDressesTheTarget) {
    ProtoMessage::MsgUserSyncData block;
    *block.mutable_armors()->add_changed_armor_info_list() = armor("a1", 1002, 80, 2);
    server.setResponder([&](const auto& seen) {
        if (seen.path.find("inherit_armor") != std::string::npos) return Reply{200, success(block)};
        return Reply{200, success(dressed("a1"))};
    });
    auto& store = ArmorProxy::getInstance();
    ArmorCommand::inheritArmor(store.getArmor("w1"), store.getArmor("a1"), true, hid("001"));
    finish();
    // The dress request goes out only once the inherit reply has been handled, so the test waits
    // for it to appear and then settles again to let its own reply be applied.
    ASSERT_TRUE(pushkit::pumpUntil([&] { return posts("lobby/out/dress_armor").size() == 1; }));
    finish();
    auto inherit = posts("lobby/out/inherit_armor");
    ASSERT_EQ(inherit.size(), 1u);
    EXPECT_NE(inherit[0].body.find("armor_id_from=w1&armor_id_to=a1"), std::string::npos) << inherit[0].body;
    EXPECT_TRUE(store.getArmor("a1")->is_dressed);
}

TEST_F(ArmorRequests, AFailedReloadIsSentAgainWithTheSameCallbackUntilItSucceeds) {
    int calls = 0;
    ProtoMessage::MsgLobbyUserInfoResult fresh;
    *fresh.add_armor_info_list() = armor("z9", 2001);
    server.setResponder([&](const auto&) {
        ++calls;
        // The first two requests fail with 503 and the third delivers the data, which gives the
        // three calls expected below.
        if (calls <= 2) return Reply{503, ""};
        return Reply{200, success(fresh)};
    });
    // Derives from engine::Object so that the callback can be bound to it; the count shows that
    // the callback runs once for the whole reload, not once per attempt.
    struct Done : engine::Object {
        int count = 0;
    } done;
    ArmorCommand::reloadArmorData({&done, [&done] { ++done.count; }});
    ASSERT_TRUE(pushkit::pumpUntil([&] { return done.count == 1; }, 20000));
    EXPECT_EQ(calls, 3);
    // A reload replaces the store's content: a1 and w1 from the set-up are gone and z9 alone
    // remains.
    EXPECT_EQ(ArmorProxy::getInstance().getArmorCount(), 1u);
    EXPECT_TRUE(ArmorProxy::getInstance().getArmor("z9"));
}

TEST_F(ArmorRequests, ThePushAppliesAChangeResult) {
    ProtoMessage::MsgArmorChangedResult result;
    result.add_deleted_armor_id_list("a1");
    std::string bytes = result.SerializeAsString();
    // The push carries the serialized change result as base64 text, so the test encodes it the
    // same way; here it deletes a1.
    ArmorCommand::onArmorChangePush(Tavrel::base64Encode(std::vector<uint8_t>(bytes.begin(), bytes.end())));
    EXPECT_FALSE(ArmorProxy::getInstance().getArmor("a1"));
}

TEST_F(ArmorRequests, IllusionRequestsStayHomeWhileTheFeatureIsClosed) {
    ArmorCommand::SetArmorIllusionIconShow("a1", true);
    ArmorCommand::IllusionArmor("a1", 0);
    ArmorCommand::IllusionStoneHecheng(501);
    ArmorCommand::IllusionStoneZhihuan(501);
    finish();
    // Looks at all requests the server saw, not at one path, so a request under another name would
    // fail the test too.
    EXPECT_TRUE(server.seen().empty());
}

}  // namespace

// The login's user data reaches the armour holder of the current start, not the one an earlier start made.
using ArmorLogin = armortest::ArmorWorld;

// Initializing on both sides of startOver imitates a restart within one process. If the login data
// still went to the holder of the first start, the current one would stay at zero pieces instead
// of two.
TEST_F(ArmorLogin, TheLoginsArmoursReachTheHolderOfTheCurrentStart) {
    ArmorCommand::initialize();
    engine::startOver();
    ArmorCommand::initialize();
    ProtoMessage::MsgLobbyUserInfoResult info;
    *info.add_armor_info_list() = armor("a1", 1002, 80);
    *info.add_armor_info_list() = armor("a2", 1002, 80);
    // Touching the submessage marks it as present in the login result, although its fields keep
    // their defaults.
    info.mutable_user_info();
    User::_onGetUserInfo(info);
    EXPECT_EQ(ArmorProxy::getInstance().getArmorCount(), 2u);
}
