#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <nlohmann/json.hpp>

#include "AbyssProtocol.pb.h"
#include "ActivityHolidayCopyProtocol.pb.h"
#include "ActivityHolidayProtocol.pb.h"
#include "ActivityProtocol.pb.h"
#include "AdventureProtocol.pb.h"
#include "ArenaProtocol.pb.h"
#include "BlendProtocol.pb.h"
#include "CommonProtocol.pb.h"
#include "CountryWarProtocol.pb.h"
#include "DebrisProtocol.pb.h"
#include "EventProtocol.pb.h"
#include "FriendProtocol.pb.h"
#include "GiftProtocol.pb.h"
#include "GuildASPLProtocol.pb.h"
#include "GuildAppleProtocol.pb.h"
#include "GuildDungeon.pb.h"
#include "GuildProtocol.pb.h"
#include "GuildWarProtocol.pb.h"
#include "HeroProtocol.pb.h"
#include "MailProtocol.pb.h"
#include "OutlandProtcol.pb.h"
#include "ProfressionTowerProtocol.pb.h"
#include "RankProtocol.pb.h"
#include "RelicProtocol.pb.h"
#include "ReplyRule.h"
#include "ShopProtocol.pb.h"
#include "SkyTowerProtocol.pb.h"
#include "StandinControl.h"
#include "StandinServer.h"
#include "SummonProtocol.pb.h"
#include "TaskProtocol.pb.h"
#include "TrialProtocol.pb.h"
#include "TurntableProtocol.pb.h"
#include "UserProtocol.pb.h"
#include "WarcraftCity.pb.h"
#include "WorldBossProtocol.pb.h"
#include "ZSZZProtocol.pb.h"
#include "protocol/GameUtils.h"
#include "standin_test.pb.h"

namespace standin {
namespace {

// The form fields a call of the sample player carries.
const FormFields kSamplePlayer{{"uid", "7"}};

namespace fs = std::filesystem;

struct SentPush {
    std::string uid;
    int32_t code;
    std::string payload;
};

// Records what the server pushes, in place of real push connections, each push as late as `slowMs` says when
// given (a slow connection).
class RecordingPushSide : public PushSide {
  public:
    RecordingPushSide(std::shared_ptr<std::vector<SentPush>> sent, std::shared_ptr<std::mutex> mutex,
                      std::shared_ptr<std::atomic<int>> slowMs = nullptr)
        : sent_(std::move(sent)), mutex_(std::move(mutex)), slowMs_(std::move(slowMs)) {}
    bool start(std::string&) override { return true; }
    Ports ports() const override { return {1, 2, 3}; }
    int push(const std::string& uid, int32_t code, const std::string& payload) override {
        if (slowMs_) std::this_thread::sleep_for(std::chrono::milliseconds(slowMs_->load()));
        std::lock_guard lock(*mutex_);
        sent_->push_back({uid, code, payload});
        return 1;
    }
    void drop(const std::string&) override {}
    void halt(const std::string&) override {}
    void stop() override {}

  private:
    std::shared_ptr<std::vector<SentPush>> sent_;
    std::shared_ptr<std::mutex> mutex_;
    std::shared_ptr<std::atomic<int>> slowMs_;
};

class StandinServerTest : public testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("standin-test-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "replies" / "lobby" / "out");
        fs::create_directories(root_ / "files" / "patch");
        write("replies/lobby/out/get_list.txtpb",
              "#! reply @1 MsgStandinList items { id: 1 }\n"
              "#! reply kind=2 MsgStandinList items { id: 2 }\n"
              "#! reply MsgStandinList\n"
              "items { id: 3 expire_time: $now+1h }\n"
              "address: \"$base/\"\n");
        write("replies/elsewhere.txtpb",
              "#! path lobby/out/claim\n"
              "#! reply MsgStandinItem { id: 5 }\n"
              "#! push 100022 MsgStandinItem { id: 6 }\n"
              "#! push uid=4 100023 MsgStandinItem { id: 7 }\n");
        write("files/patch/1.zip", "PK\x03\x04");
        write("secret.txt", "not served");
    }
    void TearDown() override {
        if (server_) server_->stop();
        fs::remove_all(root_);
    }

    void write(const std::string& name, const std::string& text) {
        std::ofstream(root_ / name, std::ios::binary) << text;
    }

    void start(std::vector<fs::path> extraReplies = {}) {
        StandinOptions options;
        options.replyFolders.push_back(root_ / "replies");
        for (auto& folder : extraReplies) options.replyFolders.push_back(folder);
        options.filesFolder = root_ / "files";
        options.pushSide = std::make_unique<RecordingPushSide>(pushes_, pushMutex_, pushSlowMs_);
        options.clockStart = kTestClockStart;
        server_ = std::make_unique<StandinServer>(std::move(options));
        server_->start();
        client_ = std::make_unique<httplib::Client>(server_->baseUrl());
        control_ = std::make_unique<StandinControl>(server_->baseUrl());
    }

    std::string post(const std::string& path, const FormFields& fields = {}, int expectStatus = 200) {
        auto result = client_->Post(("/" + path).c_str(), encodeForm(fields), "application/x-www-form-urlencoded");
        EXPECT_TRUE(result) << path;
        if (!result) return {};
        EXPECT_EQ(result->status, expectStatus) << path;
        return result->body;
    }

    // The message a call answers with, read past its leading code.
    template <class Message>
    Message reply(const std::string& path, const FormFields& fields = {}) {
        Message out;
        EXPECT_TRUE(out.ParseFromString(post(path, fields).substr(1))) << path;
        return out;
    }

    // Moves the stand-in's clock to a moment (seconds since 1970).
    void clockAt(int64_t moment) { server_->setClockOffset(moment - server_->nowSeconds() + server_->clockOffset()); }

    // Moves the stand-in's clock to a minute past its next midnight, from a clock not moved yet.
    void toNextDay() {
        const int64_t now = control_->status().now;
        server_->setClockOffset(now - now % 86400 + 86400 - now + 60);
    }

    // The list a path answers with code 1 (by default the sample list's).
    ProtoMessage::MsgStandinList list(const FormFields& fields = {}, const std::string& path = "lobby/out/get_list") {
        std::string body = post(path, fields);
        EXPECT_EQ(body.substr(0, 1), "\x01") << path;
        ProtoMessage::MsgStandinList out;
        EXPECT_TRUE(out.ParseFromString(body.substr(1))) << path;
        return out;
    }

    // Waits until the calls answered have sent their pushes: each call is answered until its pushes are out.
    void awaitPushes() { EXPECT_TRUE(server_->awaitSettled(std::chrono::seconds(30))) << "calls still answering"; }

    static std::string decodeBase64(const std::string& text) {
        static const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string out;
        uint32_t bits = 0;
        int count = 0;
        for (char c : text) {
            size_t at = kAlphabet.find(c);
            if (at == std::string::npos) break;
            bits = bits << 6 | static_cast<uint32_t>(at);
            if ((count += 6) >= 8) out += static_cast<char>(bits >> (count -= 8) & 0xff);
        }
        return out;
    }

    std::vector<SentPush> sentPushes() {
        std::lock_guard lock(*pushMutex_);
        return *pushes_;
    }

    fs::path root_;
    std::shared_ptr<std::vector<SentPush>> pushes_ = std::make_shared<std::vector<SentPush>>();
    std::shared_ptr<std::mutex> pushMutex_ = std::make_shared<std::mutex>();
    std::shared_ptr<std::atomic<int>> pushSlowMs_ = std::make_shared<std::atomic<int>>(0);
    std::unique_ptr<StandinServer> server_;
    std::unique_ptr<httplib::Client> client_;
    std::unique_ptr<StandinControl> control_;
};

TEST_F(StandinServerTest, AnswersByCallOrderAndFieldsAndRecordsInOrder) {
    start();
    EXPECT_EQ(list().items(0).id(), 1);
    EXPECT_EQ(list({{"kind", "2"}}).items(0).id(), 2);
    ProtoMessage::MsgStandinList third = list({{"kind", "1"}});
    EXPECT_EQ(third.items(0).id(), 3);
    EXPECT_NEAR(third.items(0).expire_time(), server_->nowSeconds() + 3600, 2);
    EXPECT_EQ(third.address(), server_->baseUrl() + "/");
    // A path without a reply file gets an empty success.
    EXPECT_EQ(post("lobby/out/unknown", {{"uid", "12"}, {"b", "x y"}, {"a", "1"}}), "\x01");
    EXPECT_EQ(post("log/outer/start"), "\x01");

    std::vector<RecordedRequest> seen = control_->requests();
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[3].path, "lobby/out/unknown");
    EXPECT_EQ(seen[3].fields, (FormFields{{"uid", "12"}, {"b", "x y"}, {"a", "1"}}));
    EXPECT_EQ(seen[4].seq, 5);
    EXPECT_EQ(control_->requests(4).size(), 1u);
    EXPECT_EQ(control_->status().last, 5);
    // Each request keeps the result code it was answered with, a refusal's and a success's alike.
    EXPECT_EQ(seen[3].code, 1);
    control_->fail("lobby/out/unknown", 37, "No shards.");
    post("lobby/out/unknown", {{"uid", "12"}});
    EXPECT_EQ(control_->requests(5).at(0).code, 37);
}

TEST_F(StandinServerTest, CallsThatNoRuleAnswersAreNamedOnceAndListed) {
    start();
    control_->reply("lobby/out/ruled", "ok");
    testing::internal::CaptureStderr();
    post("lobby/out/unknown");
    post("lobby/out/unknown", {{"uid", "7"}});
    post("log/outer/start");
    post("lobby/out/ruled");
    list();
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, "unanswered: lobby/out/unknown\nunanswered: log/outer/start\n");
    EXPECT_EQ(control_->unanswered(), (std::vector<std::string>{"lobby/out/unknown", "log/outer/start"}));
    control_->reset();
    EXPECT_TRUE(control_->unanswered().empty());
}

TEST_F(StandinServerTest, CallsOnlyACatchAllRefusalAnswersAreNamedByWhatTheRulesSelectOn) {
    write("replies/lobby/out/claim_tier.txtpb",
          "#! reply tier=1 ok\n"
          "#! reply $($form_tier = 2) ok\n"
          "#! reply @5+ fail 4 \"Too many.\"\n"
          "#! reply fail 4 \"This tier is not reached yet.\"\n");
    write("replies/lobby/out/buy_once.txtpb",
          "#! start bought 0\n"
          "#! reply ${bought}=0 ok\n"
          "#! move bought 1\n"
          "#! reply fail SHOP_BUY_MAX\n"
          "#! meant \"Sold once to each player: the offer says so.\"\n");
    start();
    testing::internal::CaptureStderr();
    post("lobby/out/claim_tier", {{"uid", "7"}, {"tier", "1"}});
    post("lobby/out/claim_tier", {{"uid", "7"}, {"tier", "2"}});
    post("lobby/out/claim_tier", {{"uid", "7"}, {"tier", "3"}, {"sign", "x"}});
    post("lobby/out/claim_tier", {{"uid", "7"}, {"tier", "9"}});
    // A refusal chosen by its call number, a meant one and one scripted at run time are rules' answers.
    post("lobby/out/claim_tier", {{"uid", "7"}, {"tier", "9"}});
    post("lobby/out/buy_once", {{"uid", "7"}});
    post("lobby/out/buy_once", {{"uid", "7"}});
    control_->fail("lobby/out/ruled", 4, "Not now.");
    post("lobby/out/ruled", {{"uid", "7"}});
    std::string log = testing::internal::GetCapturedStderr();
    const std::string refusal =
        " (to the refusal at " + (root_ / "replies/lobby/out/claim_tier.txtpb").string() + ":4)";
    EXPECT_EQ(log, "unanswered: lobby/out/claim_tier tier=3" + refusal + "\nunanswered: lobby/out/claim_tier tier=9" +
                       refusal + "\n");
    EXPECT_EQ(control_->unanswered(), (std::vector<std::string>{"lobby/out/claim_tier tier=3" + refusal,
                                                                "lobby/out/claim_tier tier=9" + refusal}));
}

// A rule written for one player's account answers another's call as no rule written for it; on a path that changes
// the account, a success that moves nothing answers the call with nothing done. Each is named unless meant.
TEST_F(StandinServerTest, CallsAnsweredForAnotherAccountOrWithNothingDoneAreNamed) {
    write("replies/lobby/out/boss.txtpb",
          "#! reply uid=8 ${strong}=1 ok\n"
          "#! move won 1\n"
          "#! reply ok\n"
          "#! move won 5\n"
          "#! account uid=7\n");
    write("replies/lobby/out/claim.txtpb",
          "#! action\n"
          "#! reply task=1 ok\n"
          "#! grant 1:1:10\n"
          "#! reply task=2 ok\n"
          "#! meant \"The task only shows its reward.\"\n"
          "#! reply ok\n");
    write("replies/lobby/out/leave.txtpb",
          "#! action\n"
          "#! reply uid=8 ok\n"
          "#! set left 1\n"
          "#! reply ok\n");
    write("replies/lobby/out/look.txtpb", "#! reply MsgStandinList { }\n");
    start();
    testing::internal::CaptureStderr();
    post("lobby/out/boss", {{"uid", "7"}});
    post("lobby/out/boss", {{"uid", "8"}});
    for (const char* task : {"1", "2", "3"}) post("lobby/out/claim", {{"uid", "7"}, {"task", task}});
    post("lobby/out/leave", {{"uid", "8"}});
    post("lobby/out/leave", {{"uid", "7"}});
    post("lobby/out/look", {{"uid", "7"}});
    control_->reply("lobby/out/claim", "task=4 ok");
    post("lobby/out/claim", {{"uid", "7"}, {"task", "4"}});
    testing::internal::GetCapturedStderr();
    const auto at = [&](const char* file, int line) {
        return (root_ / "replies/lobby/out" / file).string() + ":" + std::to_string(line) + ")";
    };
    EXPECT_EQ(control_->unanswered(),
              (std::vector<std::string>{
                  "lobby/out/boss uid=8 (of uid 8, to the rule for uid 7 at " + at("boss.txtpb", 3),
                  "lobby/out/claim task=3 (to the success that moves nothing at " + at("claim.txtpb", 6),
                  "lobby/out/leave uid=7 (to the success that moves nothing at " + at("leave.txtpb", 4)}));
    EXPECT_EQ(control_->account("8", {"won"}).at("won"), 5) << "the call is named, and answered all the same";
}

TEST(ReplyRuleMeant, FollowsARefusalOrASuccessThatMovesNothingAndGivesItsReason) {
    for (const char* text : {"#! reply ok\n#! move n 1\n#! meant \"Why.\"\n", "#! reply fail 4\n#! meant\n",
                             "#! reply drop\n#! meant \"Why.\"\n"})
        EXPECT_THROW(parseRuleFile(text, "meant.txtpb"), ReplyError) << text;
    RuleFile file = parseRuleFile("#! reply fail 4 No.\n#! meant The count is used up.\n", "meant.txtpb");
    EXPECT_EQ(file.rules.at(0).meant, "The count is used up.");
    EXPECT_EQ(parseRuleFile("#! reply ok\n#! meant \"Only noted.\"\n", "meant.txtpb").rules.at(0).meant, "Only noted.");
}

TEST(ReplyRuleAccount, NamesThePlayerOfARuleThatSelectsNone) {
    for (const char* text :
         {"#! reply uid=7 ok\n#! account uid=8\n", "#! reply ok\n#! account 7\n", "#! reply ok\n#! account uid=\n",
          "#! account uid=7\n#! reply ok\n", "#! reply ok\n#! action\n"})
        EXPECT_THROW(parseRuleFile(text, "account.txtpb"), ReplyError) << text;
    RuleFile file = parseRuleFile("#! action\n#! reply ok\n#! account uid=7\n#! reply uid=8 ok\n", "account.txtpb");
    EXPECT_TRUE(file.action);
    EXPECT_EQ(file.rules.at(0).writtenFor(), "7");
    EXPECT_EQ(file.rules.at(1).writtenFor(), "8");
}

TEST_F(StandinServerTest, RunTimeRulesComeFirstAndCountFromWhenTheyWereSet) {
    start();
    list();
    control_->reply("lobby/out/get_list", "@1 MsgStandinList { items { id: 40 } }");
    EXPECT_EQ(list().items(0).id(), 40);
    EXPECT_EQ(list().items(0).id(), 3) << "the once-only rule is spent; the file answers again";

    control_->fail("lobby/out/get_list", 17, "cooling \"down\"");
    EXPECT_EQ(post("lobby/out/get_list"), std::string("\x11\x0e") + "cooling \"down\"");
    control_->reply("lobby/out/get_list", "int32 -2");
    EXPECT_EQ(post("lobby/out/get_list").size(), 11u);
    control_->drop("lobby/out/get_list");
    EXPECT_EQ(post("lobby/out/get_list", {}, 503), "");
    control_->clear("lobby/out/get_list");
    EXPECT_EQ(list().items(0).id(), 3);

    try {
        control_->reply("lobby/out/get_list", "MsgStandinList { itms { } }");
        FAIL() << "a bad rule was taken";
    } catch (const ControlError& e) {
        EXPECT_NE(std::string(e.what()).find("itms"), std::string::npos) << e.what();
    }
    EXPECT_EQ(list().items(0).id(), 3) << "a refused rule changes nothing";
}

// The driver's orders carry whole rules and messages, far past the 8192 bytes the library holds a form body to; a
// body refused for its length says why, to the driver and to whoever posted it.
TEST_F(StandinServerTest, LongOrdersAreTakenAndABodyTooLongIsRefusedWithWhy) {
    start();
    const std::string name(30000, 'n');
    control_->reply("lobby/out/get_list", "MsgStandinList { items { id: 5 name: \"" + name + "\" } }");
    EXPECT_EQ(list().items(0).name(), name);

    auto refused = client_->Post("/lobby/out/get_list", encodeForm({{"uid", "7"}, {"note", std::string(9000, 'x')}}),
                                 "application/x-www-form-urlencoded");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 413);
    EXPECT_NE(refused->body.find("8192"), std::string::npos) << refused->body;
}

TEST_F(StandinServerTest, PushesFollowTheReplyAndGoToTheCaller) {
    start();
    std::string body = post("lobby/out/claim", {{"pid", "1"}, {"uid", "31"}});
    EXPECT_EQ(body, "\x01\x08\x05");
    // The pushes are sent once the reply is written, which the client may see before the server has finished.
    awaitPushes();
    std::vector<SentPush> sent = sentPushes();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].uid, "31");
    EXPECT_EQ(sent[0].code, 100022);
    EXPECT_EQ(sent[0].payload, "CAY=");
    EXPECT_EQ(sent[1].uid, "4");

    EXPECT_EQ(control_->push(100030, "MsgStandinItem { id: 1 }", "8"), 1);
    EXPECT_EQ(sentPushes().back().uid, "8");
    EXPECT_EQ(sentPushes().back().payload, "CAE=");
    EXPECT_THROW(control_->push(100030, "MsgStandinItem { nothing: 1 }"), ControlError);
    StandinStatus status = control_->status();
    EXPECT_EQ(status.tcp, 1);
    EXPECT_EQ(status.legacy, 3);
}

// A player's calls reply and push in the order they came: a call's pushes are out before the next call's reply,
// however slow they are, so that the roster never takes an older push over a newer one. Another player's calls do
// not wait for them.
TEST_F(StandinServerTest, ACallsPushesGoOutBeforeTheNextCallOfItsPlayerReplies) {
    write("replies/lobby/out/mark.txtpb", "#! reply ok\n#! push 100022 MsgStandinItem { id: $($form_n) }\n");
    start();
    *pushSlowMs_ = 300;
    auto ids = [&](const std::string& uid) {
        std::vector<int32_t> out;
        for (const auto& push : sentPushes()) {
            ProtoMessage::MsgStandinItem item;
            EXPECT_TRUE(item.ParseFromString(decodeBase64(push.payload)));
            if (push.uid == uid) out.push_back(item.id());
        }
        return out;
    };
    EXPECT_EQ(post("lobby/out/mark", {{"uid", "31"}, {"n", "1"}}), "\x01");
    EXPECT_EQ(post("lobby/out/mark", {{"uid", "31"}, {"n", "2"}}), "\x01");
    EXPECT_EQ(ids("31"), std::vector<int32_t>{1}) << "the first call's push came before the second reply";
    const auto otherStarted = std::chrono::steady_clock::now();
    EXPECT_EQ(post("lobby/out/mark", {{"uid", "32"}, {"n", "3"}}), "\x01");
    EXPECT_LT(std::chrono::steady_clock::now() - otherStarted, std::chrono::milliseconds(250))
        << "another player's call replies at once";
    awaitPushes();
    EXPECT_EQ(ids("31"), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(ids("32"), std::vector<int32_t>{3});
}

TEST_F(StandinServerTest, LaterFoldersAndTheClockOverride) {
    fs::create_directories(root_ / "feature" / "lobby" / "out");
    write("feature/lobby/out/get_list.txtpb", "#! reply kind=9 MsgStandinList { server_time: $now }\n");
    start({root_ / "feature"});
    EXPECT_EQ(list().items(0).id(), 1) << "the earlier folder still answers what the later one does not";
    int64_t before = control_->status().now;
    EXPECT_NEAR(before, kTestClockStart, 5) << "a case's clock starts at its moment, whatever the wall clock says";
    int64_t after = control_->advanceClock(86400);
    EXPECT_NEAR(after - before, 86400, 2);
    EXPECT_NEAR(list({{"kind", "9"}}).server_time(), after, 2);
    // Stopped, the clock moves only when advanced.
    control_->stopClock(true);
    int64_t stopped = control_->status().now;
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(control_->status().now, stopped);
    control_->stopClock(true);
    EXPECT_EQ(control_->status().now, stopped) << "stopped again, it stays where it was stopped";
    EXPECT_EQ(control_->advanceClock(5), stopped + 5);
    EXPECT_EQ(list({{"kind", "9"}}).server_time(), stopped + 5);
    control_->reset();
    EXPECT_NEAR(control_->status().now, before, 2);
    EXPECT_EQ(list().items(0).id(), 1) << "reset starts the call counts again";
}

TEST_F(StandinServerTest, FaultsSpoilAShareOfCallsTheSameWayForTheSameSeed) {
    start();
    const std::string sound = "200:\x01\x08\x05";
    auto run = [&](double rate) {
        control_->reset();
        control_->faults(9, rate);
        std::vector<std::string> answers;
        for (int i = 0; i < 40; ++i) {
            auto result = client_->Post("/lobby/out/claim", "uid=31", "application/x-www-form-urlencoded");
            answers.push_back(result ? std::to_string(result->status) + ":" + result->body : "no reply");
        }
        return answers;
    };
    std::vector<std::string> first = run(0.5);
    EXPECT_EQ(run(0.5), first);
    std::map<std::string, int> seen;
    for (const auto& answer : first) ++seen[answer];
    EXPECT_GE(seen[sound], 10) << "sound and late answers";
    EXPECT_LE(seen[sound], 30);
    EXPECT_GE(seen[std::string("200:\x04\x07refused")], 1);
    EXPECT_GE(seen["503:"], 1) << "dropped";
    EXPECT_GE(seen["200:"], 1) << "empty";
    EXPECT_GE(seen["200:\x01"], 1) << "cut short";
    EXPECT_EQ(seen.size(), 5u) << "nothing else";

    for (const auto& answer : run(0)) EXPECT_EQ(answer, sound);
}

// At its defaults every reply is a success whose fields are all left out, of each kind of payload; a scripted
// refusal stays one, no push follows, the faults still spoil their share, and turned off every reply is sound again.
TEST_F(StandinServerTest, DefaultsAnswerEveryCallWithItsFieldsAtTheirDefaults) {
    start();
    control_->reply("lobby/out/count", "int32 -2");
    control_->reply("lobby/out/name", "string \"Ann\"");
    control_->reply("lobby/out/packed", "base64 MsgStandinItem { id: 5 }");
    control_->fail("lobby/out/refused", 17, "no");
    control_->defaults(true);
    EXPECT_EQ(post("lobby/out/get_list"), "\x01");
    EXPECT_EQ(post("lobby/out/claim", {{"uid", "31"}}), "\x01");
    EXPECT_EQ(post("lobby/out/count"), std::string("\x01\x00", 2));
    EXPECT_EQ(post("lobby/out/name"), std::string("\x01\x00", 2));
    EXPECT_EQ(post("lobby/out/packed"), std::string("\x01\x00", 2));
    EXPECT_EQ(post("lobby/out/unscripted"), "\x01");
    EXPECT_EQ(post("lobby/out/refused"), "\x11\x02no");
    awaitPushes();
    EXPECT_TRUE(sentPushes().empty()) << "a reply at its defaults moves nothing and pushes nothing";

    control_->faults(9, 0.5);
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        auto result = client_->Post("/lobby/out/claim", "uid=31", "application/x-www-form-urlencoded");
        seen.insert(result ? std::to_string(result->status) + ":" + result->body : "no reply");
    }
    EXPECT_TRUE(seen.contains("200:\x01")) << "at its defaults, or cut short";
    EXPECT_TRUE(seen.contains("503:")) << "dropped";
    EXPECT_FALSE(seen.contains("200:\x01\x08\x05")) << "never sound, late or not";
    control_->faults(0, 0);
    EXPECT_EQ(post("lobby/out/get_list"), "\x01") << "the defaults outlast the faults";
    control_->defaults(false);
    EXPECT_EQ(list().items(0).id(), 3) << "sound again; the calls at their defaults were counted";
}

TEST_F(StandinServerTest, DownloadsStayInsideTheFilesFolder) {
    start();
    auto patch = client_->Get("/patch/1.zip");
    ASSERT_TRUE(patch);
    EXPECT_EQ(patch->status, 200);
    EXPECT_EQ(patch->body, std::string("PK\x03\x04"));
    for (const char* path : {"/patch/2.zip", "/../secret.txt", "/patch/%2e%2e/%2e%2e/secret.txt", "/patch//1.zip",
                             "/patch/..%5c..%5csecret.txt"}) {
        auto missing = client_->Get(path);
        ASSERT_TRUE(missing) << path;
        EXPECT_EQ(missing->status, 404) << path;
    }
    EXPECT_EQ(control_->requests().front().path, "patch/1.zip");
}

// Made with no start, as the program makes it for a person, the clock is the wall clock's.
TEST(StandinServerStart, WithNoStartTheClockIsTheWallClocks) {
    StandinOptions options;
    auto sent = std::make_shared<std::vector<SentPush>>();
    options.pushSide = std::make_unique<RecordingPushSide>(sent, std::make_shared<std::mutex>());
    StandinServer server(std::move(options));
    EXPECT_NEAR(server.nowSeconds(), static_cast<int64_t>(std::time(nullptr)), 2);
}

TEST(StandinServerStart, ABrokenReplyFileStopsTheStart) {
    fs::path root = fs::temp_directory_path() / ("standin-broken-" + std::to_string(::getpid()));
    fs::create_directories(root);
    std::ofstream(root / "x.txtpb") << "#! reply ok\n#! reply MsgStandinItem { id: \"seven\" }\n";
    StandinOptions options;
    options.replyFolders.push_back(root);
    try {
        StandinServer server(std::move(options));
        ADD_FAILURE() << "started with a broken file";
    } catch (const ReplyError& e) {
        EXPECT_NE(std::string(e.what()).find("x.txtpb:2"), std::string::npos) << e.what();
    }
    fs::remove_all(root);
}

TEST_F(StandinServerTest, PuttingCallCountsBackAnswersAsAfterTheCountedCalls) {
    start();
    const ReplyBook::CallCounts none = server_->replies().callCounts();
    EXPECT_EQ(list().items(0).id(), 1) << "the first call";
    const ReplyBook::CallCounts once = server_->replies().callCounts();
    EXPECT_EQ(once.at("").at("lobby/out/get_list"), 1) << "a call that names no player counts for no one";
    EXPECT_EQ(list().items(0).id(), 3);
    server_->replies().restoreCallCounts(once);
    EXPECT_EQ(list().items(0).id(), 3) << "answered as the second call again";
    server_->replies().restoreCallCounts(none);
    EXPECT_EQ(list().items(0).id(), 1) << "a path the counts do not name counts from the start";
}

}  // namespace

// A stand-in stopped as soon as it started, as a run that wants none of its calls does, ends instead of waiting
// for a loop that never saw the stop.
TEST_F(StandinServerTest, AStopRightAfterTheStartEnds) {
    for (int round = 0; round < 40; ++round) {
        start();
        const auto began = std::chrono::steady_clock::now();
        server_->stop();
        ASSERT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5)) << "round " << round;
        server_.reset();
    }
}

// The account: a world whose login gives the sample player (uid 7) 100 coins, 50 gems and two scrolls.
class StandinAccountTest : public StandinServerTest {
  protected:
    void SetUp() override {
        StandinServerTest::SetUp();
        write("replies/lobby/out/get_user_info_new.txtpb",
              "#! reply MsgLobbyUserInfoResult\n"
              "user_info { uid: \"7\" level: 12 vip_exp: 350 money_info { coin: 100 gold: 50 } }\n"
              "goods_info_list { cfg_id: 10001 count: 2 }\n"
              "world_chat_info { chats { user_info { uid: \"7\" level: 1 } }\n"
              "                  chats { user_info { uid: \"101\" money_info { coin: 1 } } } }\n");
        write("replies/lobby/out/claim.txtpb",
              "#! reply task_id=1 ok\n"
              "#! need task.1 = 0 TASK_GET_REWARD\n"
              "#! grant 1:2:30|5:10001:1\n"
              "#! set task.1 1\n"
              "#! sync\n");
        write("replies/lobby/out/buy.txtpb",
              "#! reply MsgUserSyncData { money { coin: 999 } }\n"
              "#! cost 1:2:40|1:1:10\n"
              "#! sync .\n");
        write("replies/lobby/out/speed.txtpb",
              "#! start end 0\n"
              "#! reply ${end}=0 ok\n"
              "#! set end $now+125\n"
              "#! reply ok\n"
              "#! cost 1:2:3 per=1m until=${end}\n"
              "#! set end $now\n"
              "#! sync\n");
        write("replies/lobby/out/speed_hour.txtpb", "#! reply ok\n#! cost 1:2:3 per=1m until=$now+1h\n");
        // A month's days as the bits of one value: each day signed once, for the reward that day's text names.
        write("replies/lobby/out/sign.txtpb",
              "#! start reward.1 \"1:1:7\"\n"
              "#! start reward.2 \"1:2:5|5:10001:1\"\n"
              "#! reply ok\n"
              "#! need $(${signed} & bit($form_day)) = 0 TODAY_REWARD_HAVE_RECEIVE\n"
              "#! grant ${reward.$form_day}\n"
              "#! set signed $(${signed} | bit($form_day))\n");
        write("replies/lobby/out/greet.txtpb", "#! reply @1 int32 1\n#! reply @2+ int32 2\n");
        write("replies/lobby/out/count.txtpb",
              "#! start n 0\n"
              "#! start uid=8 n 4\n"
              "#! reply ${n}<5 MsgStandinItem { id: ${n} expire_time: ${created+1h} }\n"
              "#! move n 5\n"
              "#! reply MsgStandinItem { id: ${missing:-9} }\n");
    }

    // `extra` reply folders are loaded after the test's world, as a journey's own replies are.
    void startWith(std::optional<fs::path> data, const std::vector<fs::path>& extra = {}) {
        StandinOptions options;
        options.replyFolders.push_back(root_ / "replies");
        options.replyFolders.insert(options.replyFolders.end(), extra.begin(), extra.end());
        options.pushSide = std::make_unique<RecordingPushSide>(pushes_, pushMutex_);
        options.dataFolder = std::move(data);
        options.clockStart = kTestClockStart;
        server_ = std::make_unique<StandinServer>(std::move(options));
        server_->start();
        client_ = std::make_unique<httplib::Client>(server_->baseUrl());
        control_ = std::make_unique<StandinControl>(server_->baseUrl());
    }

    // Copies the sample world's reply files for these calls (paths under replies/, without ".txtpb") into the
    // test's world, over what the fixture wrote for them, with the shared rule files and tables they may use.
    // The sample guild war's season over (the developer command's step 7), its replies for `calls` beside the
    // player's own, and a rule that moves one hero's fight value as far as a test needs, where level-ups would take
    // long ("test_grow": hid, by).
    void startGuildWarSeasonOver(std::initializer_list<const char*> calls) {
        useSampleReplies({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/guild_war_dev",
                          "lobby/out/guild_war_login_info", "lobby/out/guild_war_ming_ren_tang"});
        useSampleReplies(calls);
        write("replies/lobby/out/test_grow.txtpb", "#! reply ok\n#! move hero.$form_hid.fight_value $form_by\n");
        startWith(std::nullopt);
        ASSERT_EQ(code(post("lobby/out/guild_war_dev", {{"uid", "7"}, {"cmd", "step"}, {"param", "7"}})), 1);
    }

    void useSampleReplies(std::initializer_list<const char*> calls) {
        const fs::path sample = corvala_source_path("content/standin/replies");
        for (const auto& entry : fs::recursive_directory_iterator(sample)) {
            // The shared rules, the tables whose rows they read (the campaign's road), and the players' cards the
            // lists read their rows from.
            const bool cards = fs::relative(entry.path(), sample) == "lobby/out/get_other_user_info.txtpb";
            if (entry.path().extension() != ".rules" && entry.path().extension() != ".csv" && !cards) continue;
            const fs::path to = root_ / "replies" / fs::relative(entry.path(), sample);
            fs::create_directories(to.parent_path());
            fs::copy_file(entry.path(), to, fs::copy_options::overwrite_existing);
        }
        for (const char* call : calls) {
            const std::string file = std::string(call) + ".txtpb";
            fs::create_directories((root_ / "replies" / file).parent_path());
            fs::copy_file(corvala_source_path(("content/standin/replies/" + file).c_str()), root_ / "replies" / file,
                          fs::copy_options::overwrite_existing);
        }
    }

    // A fresh stand-in over the test's world with the sample world's replies for these calls, and no data kept.
    void startWithSample(std::initializer_list<const char*> calls) {
        useSampleReplies(calls);
        startWith(std::nullopt);
    }

    // A fresh stand-in with the sample world's summons, whose new account has logged in for the first time and
    // gained GAINS (a reward string).
    void startNewAccountSummoning(const std::string& gains) {
        useSampleReplies({"lobby/out/reload_hero_data", "lobby/out/summon_request", "lobby/out/get_hero_attribute",
                          "lobby/out/compose_hero"});
        write("replies/lobby/out/gains.txtpb", "#! reply ok\n#! gain " + gains + "\n");
        startWith(std::nullopt);
        ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", "8"}})), 1) << "the first login";
        ASSERT_EQ(code(post("lobby/out/gains", {{"uid", "8"}})), 1);
    }

    // The kinds of the heroes an account's login lists, each listed once.
    std::set<int32_t> heroKindsListed(const char* uid) {
        std::set<int32_t> kinds;
        const auto login = reply<ProtoMessage::MsgHeroInfoResult>("lobby/out/reload_hero_data", {{"uid", uid}});
        for (const auto& hero : login.hero_infos())
            EXPECT_TRUE(kinds.insert(hero.cid()).second) << hero.cid() << " listed twice";
        return kinds;
    }

    // The paths of two of a holiday event's calls (the event's name, then each call's suffix), after a fresh
    // stand-in with the sample world's replies for them and the clock at the account's start.
    std::pair<std::string, std::string> startHoliday(const std::string& event, const char* first, const char* second) {
        std::pair<std::string, std::string> paths{"lobby/out/" + event + first, "lobby/out/" + event + second};
        if (server_) server_->stop();
        startWithSample({paths.first.c_str(), paths.second.c_str()});
        server_->setClockOffset(0);
        return paths;
    }

    // How a battle ends: the enemies each ended, the heroes each ended, or no one ended when its rounds run out (the
    // enemy held, or, as a world boss, was only worn down).
    enum class Outcome { Won, Lost, Held };
    // A battle fought by `team` (the hero ids by place, as sent): each hero at its place, with its config id, level
    // and own skill as the account holds them, no side striking its own, and the losing side each ended once.
    // A hero lent for the fight, whom the account does not hold, is named in `lent` by the id it was sent under,
    // with the config id and level it fights at ("1007:55").
    void expectFoughtBy(const ProtoMessage::MsgLobbyBattleReport& battle, const std::string& sentTeam, Outcome outcome,
                        const std::map<std::string, std::string>& lent = {}) {
        const bool won = outcome == Outcome::Won;
        const std::vector<std::string> team = split(sentTeam);
        std::map<int, int> placeOf;  // entity id -> battle position
        std::map<int, int> skillOf;
        std::vector<std::string> fought;
        const auto account = control_->account("7");
        for (const auto& hero : battle.entity_attack()) {
            placeOf[hero.entity_id()] = hero.battle_position();
            skillOf[hero.entity_id()] = hero.config_id() * 10 + 1;  // each hero's first skill in the hero table
            fought.push_back(std::to_string(hero.config_id()) + "@" + std::to_string(hero.battle_position()) + ":" +
                             std::to_string(hero.level()));
        }
        std::vector<std::string> sent;
        for (size_t i = 0; i < team.size(); ++i)
            if (auto borrowed = lent.find(team[i]); borrowed != lent.end()) {
                const std::string& cidLevel = borrowed->second;
                const size_t colon = cidLevel.find(':');
                sent.push_back(cidLevel.substr(0, colon) + "@" + std::to_string(i + 1) + cidLevel.substr(colon));
            } else if (!team[i].empty()) {
                sent.push_back(std::to_string(account.at("hero." + team[i] + ".cid")) + "@" + std::to_string(i + 1) +
                               ":" + std::to_string(account.at("hero." + team[i] + ".level")));
            }
        EXPECT_EQ(fought, sent);
        std::set<int> enemies, ended;
        for (const auto& enemy : battle.entity_defend()) enemies.insert(enemy.entity_id());
        for (const auto& round : battle.report().rounds())
            for (const auto& step : round.steps()) {
                const int by = step.entity_id_attack();
                EXPECT_TRUE(placeOf.count(by) || enemies.count(by)) << by;
                if (skillOf.count(by)) EXPECT_EQ(step.skill_id(), skillOf[by]) << "a hero strikes with its own skill";
                for (const auto& effect : step.skill_effects())
                    for (const auto& hit : effect.results()) {
                        EXPECT_TRUE(placeOf.count(hit.entity_idx()) || enemies.count(hit.entity_idx()));
                        EXPECT_NE(placeOf.count(by) > 0, placeOf.count(hit.entity_idx()) > 0)
                            << "a side strikes its own";
                        if (hit.is_dead()) EXPECT_TRUE(ended.insert(hit.entity_idx()).second) << "ended twice";
                    }
            }
        if (outcome != Outcome::Held) EXPECT_EQ(battle.report().is_attack_win(), won);
        std::set<int> losers = enemies;
        if (outcome != Outcome::Won) losers.clear();
        if (outcome == Outcome::Lost)
            for (const auto& [id, place] : placeOf) losers.insert(id);
        EXPECT_EQ(ended, losers);
    }
    static std::vector<std::string> split(const std::string& team) {
        std::vector<std::string> out(1);
        for (char c : team)
            if (c == '|')
                out.emplace_back();
            else
                out.back().push_back(c);
        return out;
    }

    // The last push with this push code, once the calls answered have sent theirs.
    template <typename M>
    M lastPushed(int code) {
        awaitPushes();
        const auto sent = sentPushes();
        size_t last = sent.size();
        for (size_t index = 0; index < sent.size(); ++index)
            if (sent[index].code == code) last = index;
        EXPECT_LT(last, sent.size()) << "no push " << code;
        return last < sent.size() ? pushed<M>(last) : M{};
    }

    // The day's count of the task condition TYPE (the fast fights: 25) that a task counters answer gives.
    static int64_t countedToday(const ProtoMessage::MsgTaskConditionResult& out, int type) {
        for (const auto& condition : out.task_conditions())
            if (condition.type() == type) return static_cast<int64_t>(condition.value_today());
        ADD_FAILURE() << "no counter " << type;
        return -1;
    }

    // The state the player's task list gives task ID, -1 when the list leaves it out.
    int listedTaskState(const std::string& uid, int32_t id) {
        const auto out = reply<ProtoMessage::MsgTaskInfoResult>("lobby/out/get_task_info_all", {{"uid", uid}});
        for (const auto& info : out.task_infos())
            if (info.task_id() == id) return static_cast<int>(info.state());
        return -1;
    }

    template <typename M>
    M pushed(size_t index) {
        auto sent = sentPushes();
        M out;
        EXPECT_LT(index, sent.size());
        if (index < sent.size()) EXPECT_TRUE(out.ParseFromString(decodeBase64(sent[index].payload)));
        return out;
    }

    // The result code of a reply body.
    static int code(const std::string& body) { return body.empty() ? -1 : static_cast<unsigned char>(body[0]); }
    // The same for codes of more than one byte (a varint).
    static int64_t longCode(const std::string& body) {
        int64_t value = 0;
        int shift = 0;
        for (unsigned char byte : body) {
            value |= static_cast<int64_t>(byte & 0x7f) << shift;
            shift += 7;
            if (!(byte & 0x80)) break;
        }
        return value;
    }

    // The enemies an abyss branch card shows, in display order: the fight's, or the layer's boss.
    static std::vector<int> abyssCard(const ProtoMessage::MsgUserAbyssFullInfo& run) {
        std::vector<int> out;
        for (const auto& branch : run.branch())
            if (branch.type() == 1 || branch.type() == 4) out.assign(branch.info2().begin(), branch.info2().end());
        return out;
    }

    // The config ids of a battle's enemies, in the order it fields them.
    static std::vector<int> defenders(const ProtoMessage::MsgLobbyBattleReport& battle) {
        std::vector<int> out;
        for (const auto& enemy : battle.entity_defend()) out.push_back(enemy.config_id());
        return out;
    }

    // The message bytes of a reply whose one value is a text holding the message in Base64 (the abyss's branches).
    static std::string base64Value(const std::string& body) {
        size_t at = 1;
        uint64_t length = 0;
        for (int shift = 0; at < body.size(); shift += 7) {
            const auto byte = static_cast<unsigned char>(body[at++]);
            length |= static_cast<uint64_t>(byte & 0x7f) << shift;
            if (!(byte & 0x80)) break;
        }
        EXPECT_EQ(body.size() - at, length);
        return decodeBase64(body.substr(at));
    }

    // The fight a war-of-the-gods answer carries as text (Base64 of gzip of the Base64 of its bytes).
    static ProtoMessage::MsgLobbyBattleReport zszzFight(const ProtoMessage::MsgZSZZBattleReportResult& result) {
        ProtoMessage::MsgLobbyBattleReport battle;
        EXPECT_TRUE(
            battle.ParseFromString(decodeBase64(ServerShared::GameUtils::DecompressString(result.report(), 1u << 20))));
        return battle;
    }

    // The sample player's hero as the login's record lists it (empty when it lists none) and its attribute sheet.
    std::pair<ProtoMessage::MsgHeroInfo, ProtoMessage::MsgHeroAttributeResult> recordAndSheet(const std::string& hid) {
        const auto heroes = reply<ProtoMessage::MsgHeroInfoResult>("lobby/out/reload_hero_data", {{"uid", "7"}});
        std::pair<ProtoMessage::MsgHeroInfo, ProtoMessage::MsgHeroAttributeResult> out;
        EXPECT_TRUE(
            out.second.ParseFromString(post("lobby/out/get_hero_attribute", {{"uid", "7"}, {"hid", hid}}).substr(1)));
        for (const auto& hero : heroes.hero_infos())
            if (hero.hid() == hid) out.first = hero;
        return out;
    }
};

TEST_F(StandinAccountTest, AClaimGrantsOnceAndTheSyncBlockComesFromTheAccount) {
    startWith(std::nullopt);
    EXPECT_EQ(post("lobby/out/claim", {{"uid", "7"}, {"task_id", "1"}}), "\x01");
    // The pushes follow once the reply is out.
    awaitPushes();
    ASSERT_EQ(sentPushes().size(), 2u);
    auto given = pushed<ProtoMessage::MsgThingArrayGiveUser>(0);
    EXPECT_EQ(sentPushes()[0].code, 100002);
    EXPECT_EQ(given.uid(), "7");
    ASSERT_EQ(given.things_size(), 2);
    EXPECT_EQ(given.things(0).thing_id(), 2);
    EXPECT_EQ(given.things(0).count(), 30);
    auto sync = pushed<ProtoMessage::MsgUserSyncData>(1);
    EXPECT_EQ(sentPushes()[1].code, 100018);
    EXPECT_EQ(sync.money().gold(), 80);
    EXPECT_EQ(sync.money().coin(), 100);
    ASSERT_EQ(sync.goods().goods_infos_size(), 1);
    EXPECT_EQ(sync.goods().goods_infos(0).count(), 3);
    // Claimed: the second claim is refused with the table's code and moves nothing.
    EXPECT_EQ(code(post("lobby/out/claim", {{"uid", "7"}, {"task_id", "1"}})), 40);
    auto account = control_->account("7");
    EXPECT_EQ(account["1:2"], 80);
    EXPECT_EQ(account["5:10001"], 3);
    EXPECT_EQ(account["task.1"], 1);
    // The player's own profile started the account; the copy of it in a chat line did not.
    EXPECT_EQ(account["level"], 12);
    EXPECT_EQ(account["vip_exp"], 350);
}

// A grant read from the account shows in its push what it paid, even when the rule goes on to change what it read.
TEST_F(StandinAccountTest, AGrantsPushShowsWhatItPaid) {
    write("replies/lobby/out/pay.txtpb", "#! start owed 7\n#! reply ok\n#! grant 1:1:${owed}\n#! set owed 0\n");
    startWith(std::nullopt);
    EXPECT_EQ(post("lobby/out/pay", {{"uid", "7"}}), "\x01");
    awaitPushes();
    ASSERT_EQ(sentPushes().size(), 1u);
    auto given = pushed<ProtoMessage::MsgThingArrayGiveUser>(0);
    ASSERT_EQ(given.things_size(), 1);
    EXPECT_EQ(given.things(0).count(), 7);
    EXPECT_EQ(control_->account("7")["1:1"], 107);
}

// Asked for by name, the account gives those values as the whole account holds them after a reply moved them,
// starts included, and leaves out a name that holds a text or nothing.
TEST_F(StandinAccountTest, AnAccountAskedForByNameHoldsOnlyThoseValues) {
    write("replies/lobby/out/pay.txtpb",
          "#! start owed 7\n#! start label \"seven\"\n#! reply ok\n#! grant 1:1:${owed}\n#! set owed 0\n");
    startWith(std::nullopt);
    EXPECT_EQ(post("lobby/out/pay", {{"uid", "7"}}), "\x01");
    awaitPushes();
    const auto whole = control_->account("7");
    const auto named = control_->account("7", {"1:1", "owed", "label", "no.such.value"});
    EXPECT_EQ(named, (std::map<std::string, int64_t>{{"1:1", 107}, {"owed", 0}}));
    for (const auto& [name, value] : named) EXPECT_EQ(whole.at(name), value) << name;
    EXPECT_GT(whole.size(), named.size());
}

// Hero shards are holdings too: the login's shard list starts them, a grant's sync block names the new counts,
// and the shard list asked for again holds what the account holds, the shards of a new hero with them.
TEST_F(StandinAccountTest, ShardsGrantedComeInTheSyncBlockAndTheShardList) {
    write("replies/lobby/out/get_debris_info.txtpb",
          "#! reply MsgDebrisChangedResult\nresult_code: 1\ndebris_infos { cfg_id: 1001 count: 34 }\n");
    write("replies/lobby/out/pull.txtpb", "#! reply ok\n#! grant 7:1001:5|7:1007:5\n#! sync\n");
    startWith(std::nullopt);
    EXPECT_EQ(post("lobby/out/pull", {{"uid", "7"}}), "\x01");
    awaitPushes();
    ASSERT_EQ(sentPushes().size(), 2u);
    auto sync = pushed<ProtoMessage::MsgUserSyncData>(1);
    std::map<int32_t, int32_t> synced, listed;
    for (const auto& info : sync.debris().debris_infos()) synced[info.cfg_id()] = info.count();
    EXPECT_EQ(synced, (std::map<int32_t, int32_t>{{1001, 39}, {1007, 5}}));
    const auto list = reply<ProtoMessage::MsgDebrisChangedResult>("lobby/out/get_debris_info", {{"uid", "7"}});
    for (const auto& info : list.debris_infos()) listed[info.cfg_id()] = info.count();
    EXPECT_EQ(listed, synced);
}

// The sample player's god shards are his own: the new account starts with none of them.
TEST_F(StandinAccountTest, TheSamplePlayersGodShardsAreNotTheNewAccounts) {
    startWithSample({"lobby/out/get_god_debris_info"});
    auto held = [&](const char* uid) {
        std::map<int32_t, int32_t> out;
        const auto list =
            reply<ProtoMessage::MsgGodDebrisChangedResult>("lobby/out/get_god_debris_info", {{"uid", uid}});
        for (const auto& info : list.god_debris_infos())
            if (info.count() > 0) out[info.cfg_id()] = info.count();
        return out;
    };
    EXPECT_EQ(held("7"), (std::map<int32_t, int32_t>{{1007, 80}, {1008, 30}, {1011, 20}}));
    EXPECT_TRUE(held("8").empty());
}

// A claim-all pays the mails it names that the account holds unclaimed, and those alone: a mail not named pays
// nothing, whatever it holds, and one claimed already pays nothing again.
TEST_F(StandinAccountTest, AClaimAllOfMailPaysOnlyTheMailsNamedAndUnclaimed) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/fetch_mail_list", "lobby/out/batch_operate_mail"});
    const std::vector<std::string> names = {"1:1", "1:2", "5:10001", "5:10002", "5:10003", "5:20001"};
    struct Claim {
        const char* uid;
        const char* ids;
        std::map<std::string, int64_t> paid;  // what the account gains, and the dialog shows
    };
    const Claim claims[] = {
        {"7", "7000000000104|", {{"1:1", 2000}, {"5:10002", 1}}},
        {"7", "7000000000102|7000000000104|", {}},
        {"7", "7000000000101|7000000000104|", {{"1:1", 5000}, {"1:2", 100}, {"5:10001", 2}}},
        {"7", "7000000000101|", {}},
        {"8", "8000000000202|", {}},
        {"8", "8000000000101|", {{"5:10003", 1}, {"5:20001", 2}}},
        {"8", "8000000000101|", {}},
    };
    for (const Claim& claim : claims) {
        const auto before = control_->account(claim.uid, names);
        awaitPushes();
        const size_t pushesBefore = sentPushes().size();
        EXPECT_EQ(
            code(post("lobby/out/batch_operate_mail", {{"uid", claim.uid}, {"operate", "2"}, {"mail_ids", claim.ids}})),
            1);
        awaitPushes();
        const auto after = control_->account(claim.uid, names);
        std::map<std::string, int64_t> gained, shown;
        const auto held = [](const std::map<std::string, int64_t>& account, const std::string& name) {
            const auto found = account.find(name);
            return found == account.end() ? int64_t{0} : found->second;
        };
        for (const std::string& name : names)
            if (held(after, name) != held(before, name)) gained[name] = held(after, name) - held(before, name);
        const auto sent = sentPushes();
        for (size_t index = pushesBefore; index < sent.size(); ++index)
            if (sent[index].code == 100002) {
                const auto grant = pushed<ProtoMessage::MsgThingArrayGiveUser>(index);
                for (const auto& thing : grant.things())
                    shown[std::to_string(thing.thing_type()) + ":" + std::to_string(thing.thing_id())] += thing.count();
            }
        EXPECT_EQ(gained, claim.paid) << claim.uid << " " << claim.ids;
        EXPECT_EQ(shown, claim.paid) << claim.uid << " " << claim.ids;
    }
    const auto list = reply<ProtoMessage::MsgMailListResult>("lobby/out/fetch_mail_list", {{"uid", "7"}});
    for (const auto& mail : list.infos())
        EXPECT_TRUE(mail.attachment().empty() || mail.gained()) << mail.mail_id() << " still holds its items";
}

// The new account's welcome mail brings wood boxes, which its bag opens: one for 500 coins, the other for more
// coins or elixirs, and no third.
TEST_F(StandinAccountTest, TheNewAccountOpensTheBoxesItsWelcomeMailBrought) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/get_mail_reward", "lobby/out/use_goods"});
    ASSERT_EQ(code(post("lobby/out/get_mail_reward", {{"uid", "8"}, {"mail_id", "8000000000101"}})), 1);
    auto account = control_->account("8");
    ASSERT_EQ(account["5:20001"], 2);
    const int64_t coins = account["1:1"];
    ASSERT_EQ(code(post("lobby/out/use_goods", {{"uid", "8"}, {"cfg_id", "20001"}, {"count", "1"}})), 1);
    EXPECT_EQ(control_->account("8")["1:1"], coins + 500);
    EXPECT_NE(code(post("lobby/out/use_goods", {{"uid", "8"}, {"cfg_id", "20001"}, {"count", "2"}})), 1);
    ASSERT_EQ(code(post("lobby/out/use_goods", {{"uid", "8"}, {"cfg_id", "20001"}, {"count", "1"}})), 1);
    account = control_->account("8");
    EXPECT_EQ(account["5:20001"], 0);
    EXPECT_EQ(account["1:1"], coins + 1000);
}

// The outland gate is each account's own: the new account has claimed none of its stages, and claims each once
// the gate's table opens it, for its reward; the sample player has only the last stage left.
TEST_F(StandinAccountTest, TheNewAccountsOutlandGateOpensFromWhenItWasMade) {
    startWithSample({"lobby/out/get_outland_entrance_info", "lobby/out/receive_outland_entrance_reward"});
    auto received = [&](const char* uid) {
        return reply<ProtoMessage::MsgOutlandEntranceInfoResult>("lobby/out/get_outland_entrance_info", {{"uid", uid}})
            .entrance_info()
            .reward_status();
    };
    auto claim = [&](const char* uid, const char* stage) {
        return post("lobby/out/receive_outland_entrance_reward", {{"uid", uid}, {"reward_id", stage}});
    };
    EXPECT_EQ(received("7"), 7);
    EXPECT_EQ(received("8"), 0);
    const int64_t coins = control_->account("8")["1:1"];
    EXPECT_EQ(code(claim("8", "1")), 1);
    EXPECT_EQ(control_->account("8")["1:1"], coins + 2000);
    EXPECT_EQ(received("8"), 1);
    EXPECT_NE(code(claim("8", "1")), 1) << "claimed once";
    EXPECT_NE(code(claim("8", "2")), 1) << "the second stage opens a day after";
    EXPECT_NE(code(claim("8", "4")), 1);
    EXPECT_EQ(control_->account("8")["1:1"], coins + 2000);
    EXPECT_EQ(code(claim("7", "4")), 1);
    EXPECT_EQ(received("7"), 15);
}

TEST_F(StandinAccountTest, ANeedOfAnExpressionAndARewardNamedByTheAccount) {
    startWith(std::nullopt);
    struct Step {
        const char* day;
        int code;
        int64_t coins, gems, scrolls, signedDays;
    };
    const Step steps[] = {
        {"2", 1, 100, 55, 3, 2},
        {"2", 1600, 100, 55, 3, 2},  // signed already: refused, nothing moves
        {"1", 1, 107, 55, 3, 3},
        {"3", -1, 107, 55, 3, 3},  // a day whose reward is no reward string: the call's error, nothing moves
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.day);
        std::string body = post("lobby/out/sign", {{"uid", "7"}, {"day", step.day}}, step.code > 0 ? 200 : 500);
        if (step.code > 0) EXPECT_EQ(body.substr(0, 2), step.code == 1 ? std::string("\x01") : std::string("\xC0\x0C"));
        auto account = control_->account("7");
        EXPECT_EQ(account["1:1"], step.coins);
        EXPECT_EQ(account["1:2"], step.gems);
        EXPECT_EQ(account["5:10001"], step.scrolls);
        EXPECT_EQ(account["signed"], step.signedDays);
    }
}

// The automatic strengthening of several proposals at once levels each target and spends each one's materials,
// from the relics the account holds; one proposal the account cannot pay refuses them all.
TEST_F(StandinAccountTest, EveryProposalOfAnAutomaticStrengtheningIsPaidFromTheAccountsRelics) {
    startWithSample({"lobby/out/relic_get_info", "lobby/out/relics_strengthen"});
    auto strengthen = [&](const char* uid, const char* ids) {
        return post("lobby/out/relics_strengthen", {{"uid", uid}, {"relic_ids", ids}});
    };
    for (const char* uid : {"7", "8"}) {
        SCOPED_TRACE(uid);
        ASSERT_EQ(code(post("lobby/out/relic_get_info", {{"uid", uid}})), 1);
        // A material of another level than its target's, the target as its own material, one already spent,
        // a proposal with no material: nothing moves.
        for (const char* refused :
             {"9100000002,9100000003,9100000004|9100000005,9100000002", "9100000005,9100000005",
              "9100000002,9100000003,9100000004|9100000005", "9100000002,9100000003,9100000099"}) {
            EXPECT_EQ(longCode(strengthen(uid, refused)), 142) << refused;
            EXPECT_EQ(control_->account(uid)["relic.9100000003.gone"], 0) << refused;
            EXPECT_EQ(control_->account(uid)["relic.9100000002.quality"], 1) << refused;
        }
        ProtoMessage::MsgRelicChangedResult out;
        ASSERT_TRUE(
            out.ParseFromString(strengthen(uid, "9100000002,9100000003,9100000004|9100000005,9100000006").substr(1)));
        ASSERT_EQ(out.changed_relic_infos_size(), 2);
        EXPECT_EQ(out.changed_relic_infos(0).relic_id(), "9100000002");
        EXPECT_EQ(out.changed_relic_infos(0).quality_level(), 2);
        EXPECT_EQ(out.changed_relic_infos(1).relic_id(), "9100000005");
        EXPECT_EQ(out.changed_relic_infos(1).quality_level(), 3);
        EXPECT_EQ(std::vector<std::string>(out.deleted_relic_ids().begin(), out.deleted_relic_ids().end()),
                  (std::vector<std::string>{"9100000003", "9100000004", "9100000006"}));
        auto account = control_->account(uid);
        for (const char* spent : {"9100000003", "9100000004", "9100000006"})
            EXPECT_EQ(account[std::string("relic.") + spent + ".gone"], 1) << spent;
        EXPECT_EQ(account["relic.9100000002.gone"], 0);
        // Spent ones cannot be spent again.
        EXPECT_EQ(longCode(strengthen(uid, "9100000005,9100000006")), 142);
    }
}

// The sample world's sign-in month on any date: this month, today signed as the player comes and its reward
// claimed once, a missed day made up for its price, nothing after today, and each month starting afresh.
TEST_F(StandinAccountTest, TheSampleWorldsSignInMonthIsTodays) {
    startWithSample({"lobby/out/activity_get_sign_in_info", "lobby/out/activity_do_sign_in",
                     "lobby/out/activity_sign_in_recevie_all"});
    auto at = [&](int64_t now) { clockAt(now); };
    auto info = [&](const char* uid) {
        const auto out =
            reply<ProtoMessage::MsgActivitySignInInfoResult>("lobby/out/activity_get_sign_in_info", {{"uid", uid}});
        return out.info();
    };
    auto sign = [&](const char* uid, int day) {
        return post("lobby/out/activity_do_sign_in", {{"uid", uid}, {"day", std::to_string(day)}});
    };
    struct Day {
        int64_t noon;
        int32_t yearMonth;
        int day;
        const char* thing;  // today's reward goes to this account value
        int64_t count;
    };
    const Day days[] = {
        {1798718400, 202612, 31, "5:10001", 2},  // the year's last day: day 31 pays the week's third reward
        {1798804800, 202701, 1, "1:1", 2000},    // the next month starts with nothing signed
        {1835438400, 202802, 29, "1:1", 2000},   // a leap day
        {1803816000, 202702, 28, "1:2", 50},     // and February's end in a common year
    };
    for (const auto& d : days) {
        SCOPED_TRACE(d.yearMonth);
        control_->reset();  // a new account made that day
        at(d.noon);
        const auto before = control_->account("8");
        auto month = info("8");
        EXPECT_EQ(month.year_month(), d.yearMonth);
        EXPECT_EQ(month.sign_in_status(), 1u << (d.day - 1));  // today, signed as the new player comes
        EXPECT_EQ(month.recevie_day(), 0u);
        EXPECT_EQ(code(sign("8", d.day + 1)), 102);                    // no day after today
        EXPECT_EQ(code(sign("8", d.day - 1)), d.day == 1 ? 102 : 43);  // a make-up it cannot pay
        EXPECT_EQ(code(sign("8", d.day)), 1);
        EXPECT_EQ(control_->account("8")[d.thing], (before.count(d.thing) ? before.at(d.thing) : 0) + d.count);
        EXPECT_EQ(info("8").recevie_day(), 1u << (d.day - 1));
        EXPECT_EQ(code(sign("8", d.day)), 0xC0);  // claimed: refused (1600)
    }
    // Two days after it was made, the new account has signed the day it was made and each day since, as it came;
    // the days before it was made are missed, to be made up.
    control_->reset();
    at(days[3].noon - 3 * 86400);
    EXPECT_EQ(info("8").sign_in_status(), 1u << 24);  // made on the 25th, today
    EXPECT_EQ(code(sign("8", 25)), 1);
    at(days[3].noon);
    EXPECT_EQ(info("8").sign_in_status(), (1u << 24) | (1u << 25) | (1u << 26) | (1u << 27));
    EXPECT_EQ(info("8").recevie_day(), 1u << 24);
    EXPECT_EQ(code(sign("8", 26)), 1);   // a day it came and did not claim pays with no make-up
    EXPECT_EQ(code(sign("8", 24)), 43);  // a day before it was made is a make-up it cannot pay
    EXPECT_EQ(info("8").make_up_status(), 0u);
    // Claiming all pays each day still waiting, the 27th's and today's, and leaves nothing to claim.
    const auto before = control_->account("8");
    EXPECT_EQ(code(post("lobby/out/activity_sign_in_recevie_all", {{"uid", "8"}})), 1);
    auto after = control_->account("8");
    EXPECT_EQ(after["5:10003"], before.count("5:10003") ? before.at("5:10003") + 1 : 1);
    EXPECT_EQ(after["1:2"], (before.count("1:2") ? before.at("1:2") : 0) + 50);
    EXPECT_EQ(info("8").recevie_day(), (1u << 24) | (1u << 25) | (1u << 26) | (1u << 27));
    EXPECT_EQ(code(post("lobby/out/activity_sign_in_recevie_all", {{"uid", "8"}})), 0xC0);
    // The sample player's month: every day to today claimed but day 2, made up once for 50 of his 50 gems; and on
    // a second of the month, today is claimed too, so the month does not greet him.
    at(days[1].noon + 86400);
    EXPECT_EQ(info("7").sign_in_status() & info("7").recevie_day() & 2u, 2u);
    // Two days signed by the second: the first box, which opens at three, is still shut; from the fourth it is open.
    EXPECT_EQ(info("7").box_recevie_count(), 0u);
    at(days[0].noon);
    EXPECT_EQ(info("7").box_recevie_count(), 1u);
    at(days[0].noon);
    EXPECT_EQ(info("7").sign_in_status(), 4294967293u);
    EXPECT_EQ(code(post("lobby/out/activity_sign_in_recevie_all", {{"uid", "7"}})), 0xC0);
    EXPECT_EQ(code(sign("7", 2)), 1);
    EXPECT_EQ(control_->account("7")["1:2"], 50 - 50 + 20);
    EXPECT_EQ(info("7").make_up_status(), 2u);
    EXPECT_EQ(code(sign("7", 2)), 0xC0);
}

// The towers' and the trial's battles are fought by the heroes sent, whatever the team: each of them, at the level
// the account holds, in its place, and no other; every blow names a fighter of the report, and a won battle ends
// each enemy once, a lost one each hero.
TEST_F(StandinAccountTest, TowerAndTrialBattlesAreFoughtByTheTeamSent) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/get_debris_info",
                     "lobby/out/profression_tower_fight", "lobby/out/trial_get_info", "lobby/out/trial_fight",
                     "lobby/out/trial_get_reward"});
    struct Fight {
        const char* type;
        const char* layer;
        const char* team;
        Outcome outcome;
    } fights[] = {
        {"1", "4", "7000000001|7000000002|7000000000", Outcome::Won},  // the soldiers, as the tower's lineup sends them
        {"3", "1", "7000000005", Outcome::Won},                        // one hero alone
        {"2", "3", "7000000003|7000000008|7000000009|7000000010|7000000011|7000000012", Outcome::Lost},
    };
    for (const auto& f : fights) {
        SCOPED_TRACE(f.team);
        ProtoMessage::MsgProfressionTowerBattleResult result;
        const std::string body = post("lobby/out/profression_tower_fight",
                                      {{"uid", "7"}, {"type", f.type}, {"layer", f.layer}, {"team", f.team}});
        ASSERT_EQ(code(body), 1);
        ASSERT_TRUE(result.ParseFromString(body.substr(1)));
        expectFoughtBy(result.lobby_battle_report(), f.team, f.outcome);
    }
    // The trial's lineup keeps the places, the fallen hero's left empty.
    const std::string team = "7000000000|7000000001||7000000007|7000000008|";
    ProtoMessage::MsgTrialFightResult trial;
    const std::string body = post("lobby/out/trial_fight", {{"uid", "7"}, {"stage", "4"}, {"team", team}});
    ASSERT_EQ(code(body), 1);
    ASSERT_TRUE(trial.ParseFromString(body.substr(1)));
    expectFoughtBy(trial.battle_report(), team, Outcome::Won);
    // The run goes on past the reward stage: stage 6 is fought against its own enemies and pays its own coins,
    // once, as its victory panel shows them.
    ASSERT_EQ(code(post("lobby/out/trial_get_reward", {{"uid", "7"}, {"stage", "5"}})), 1);
    const int64_t coins = control_->account("7").at("1:1");
    const std::string sixth = post("lobby/out/trial_fight", {{"uid", "7"}, {"stage", "6"}, {"team", team}});
    ASSERT_EQ(code(sixth), 1);
    ASSERT_TRUE(trial.ParseFromString(sixth.substr(1)));
    expectFoughtBy(trial.battle_report(), team, Outcome::Won);
    ASSERT_EQ(trial.battle_report().entity_defend_size(), 2);
    EXPECT_EQ(trial.battle_report().entity_defend(0).config_id(), 42060);
    EXPECT_EQ(trial.battle_report().entity_defend(1).config_id(), 42061);
    EXPECT_EQ(control_->account("7").at("1:1"), coins + 2300);
}

// The trial's list of its heroes' health follows the run: a won stage leaves the heroes sent as the battle left
// them and the others as they were, every later answer reads the same, and a refresh heals them all.
TEST_F(StandinAccountTest, TrialHealthIsWhatTheRunsFightsLeft) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/get_debris_info",
                     "lobby/out/get_hero_attribute", "lobby/out/trial_get_info", "lobby/out/trial_fight",
                     "lobby/out/trial_get_reward", "lobby/out/trial_refresh"});
    using Health = std::map<std::string, int32_t>;
    auto health = [](const auto& result) {
        Health out;
        for (const auto& entity : result.entitys())
            if (entity.hid().size() > 1) out[entity.hid()] = entity.hp_left_permillage();
        return out;
    };
    auto info = [&] {
        ProtoMessage::MsgTrialInfoResult result;
        const std::string body = post("lobby/out/trial_get_info", {{"uid", "7"}});
        EXPECT_EQ(code(body), 1);
        EXPECT_TRUE(result.ParseFromString(body.substr(1)));
        return health(result);
    };
    auto fight = [&](const char* stage) {
        ProtoMessage::MsgTrialFightResult result;
        const std::string body = post("lobby/out/trial_fight",
                                      {{"uid", "7"}, {"stage", stage}, {"team", "7000000000|7000000001||7000000007|"}});
        EXPECT_EQ(code(body), 1);
        EXPECT_TRUE(result.ParseFromString(body.substr(1)));
        return health(result);
    };
    const Health before = info();
    ASSERT_EQ(before.at("7000000000"), 1000);
    ASSERT_EQ(before.at("7000000001"), 600);
    ASSERT_EQ(before.at("7000000002"), 0);
    // Only the hero on the first place is struck back: he alone loses health, again at the next stage.
    const Health first = fight("4");
    EXPECT_LT(first.at("7000000000"), 1000);
    EXPECT_GT(first.at("7000000000"), 0);
    for (const char* unhurt : {"7000000001", "7000000002", "7000000007", "7000000008"})
        EXPECT_EQ(first.at(unhurt), before.at(unhurt)) << unhurt;
    EXPECT_EQ(info(), first);
    ASSERT_EQ(code(post("lobby/out/trial_get_reward", {{"uid", "7"}, {"stage", "5"}})), 1);
    const Health second = fight("6");
    EXPECT_LT(second.at("7000000000"), first.at("7000000000"));
    EXPECT_EQ(info(), second);
    ASSERT_EQ(code(post("lobby/out/trial_refresh", {{"uid", "7"}})), 1);
    for (const auto& [hid, left] : info()) EXPECT_EQ(left, 1000) << hid;
}

// Each world boss is fought as the challenge hub shows it: the boss of its row of the world boss table, at the level
// and with the hit points of that boss's own row, striking as its skill's text says (one foe, or every foe at once,
// as the Deep Kraken's page tells of its arms); it falls when the fight values of the heroes sent reach its own, and
// only then pays its spoils and counts as beaten; short of it, the team takes its strength's share of the boss's hit
// points and falls.
TEST_F(StandinAccountTest, EachWorldBossFightsWithItsRowsLevelHitPointsAndStrikes) {
    auto rows = [](const std::string& file) {
        std::ifstream in(corvala_source_path(file.c_str()));
        std::map<std::string, std::vector<std::string>> out;  // by the first cell
        std::string line;
        std::getline(in, line);  // the header
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            std::vector<std::string> cells;
            std::istringstream cellsIn(line);
            for (std::string cell; std::getline(cellsIn, cell, ',');) cells.push_back(cell);
            if (!cells.empty()) out[cells[0]] = cells;
        }
        return out;
    };
    const std::string tables = "src/Game/WorldBoss/content/tables/cfg/world_boss/";
    const auto bosses = rows(tables + "cfg_world_boss_info.csv");
    const auto npcs = rows(tables + "cfg_world_boss_npc.csv");
    const auto skillTexts = rows("src/Game/Hero/content/texts.en.csv");
    const auto pageTexts = rows("src/Game/WorldBoss/content/texts.en.csv");
    ASSERT_EQ(bosses.size(), 4u);
    // The sample player's main lineup, as the prepare scene sends it: 127,600 of fight value.
    const std::string team = "7000000000|7000000001|7000000002|7000000007|7000000008|||||||";
    for (const auto& [boss, row] : bosses) {
        SCOPED_TRACE("boss " + boss);
        const auto& npc = npcs.at(row.at(1));
        if (server_) server_->stop();  // each boss on a fresh day's allowance
        startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/get_hero_attribute",
                         "activity/out/get_world_boss_num_info", "activity/out/start_world_boss_battle"});
        const auto account = control_->account("7");
        int64_t strength = 0;
        std::set<int> fighting;  // the heroes' entity ids
        for (const std::string& hid : split(team))
            if (!hid.empty()) strength += account.at("hero." + hid + ".fight_value");
        const auto fought = reply<ProtoMessage::MsgWorldBossBattleResult>(
            "activity/out/start_world_boss_battle", {{"uid", "7"}, {"boss_id", boss}, {"team", team}});
        const auto& battle = fought.lobby_battle_report();
        ASSERT_EQ(battle.entity_defend_size(), 1);
        const auto& foe = battle.entity_defend(0);
        EXPECT_EQ(std::to_string(foe.config_id()), row.at(1));
        EXPECT_EQ(std::to_string(foe.level()), npc.at(8)) << "the npc table's level";
        int64_t full = 0, health = 0;
        for (const auto& attr : foe.attr_all().attr_fight()) {
            if (attr.attr_type() == 1) full = attr.attr_value();
            if (attr.attr_type() == 13) health = attr.attr_value();
        }
        EXPECT_EQ(std::to_string(full), npc.at(11)) << "the npc table's hit points";
        EXPECT_EQ(health, full) << "the boss comes on whole";
        for (const auto& hero : battle.entity_attack()) fighting.insert(hero.entity_id());
        // Won as the team's strength reaches the boss's fight value; the spoils and the boss beaten follow it.
        const bool won = strength >= std::stoll(npc.at(10));
        EXPECT_EQ(battle.report().is_attack_win(), won) << strength << " against " << npc.at(10);
        EXPECT_EQ(fought.battle_rewards_size(), won ? 2 : 0);
        EXPECT_EQ(fought.max_boss_id(), std::max<uint32_t>(2, won ? std::stoul(boss) : 0));
        // The boss's blows, round by round, before the last blows of a lost fight (which end each hero): its skill
        // is one of its own, and it hits one hero or every hero as that skill's text says.
        std::set<std::string> skills;
        for (const std::string& id : split(npc.at(9))) skills.insert(id);
        const bool everyFoe =
            skillTexts.at("SKILL_INFO_" + npc.at(9).substr(npc.at(9).find('|') + 1)).at(1).find("every foe") !=
            std::string::npos;
        ASSERT_TRUE(everyFoe) << "the second of its skills strikes every foe";
        const std::string page = pageTexts.at("WORLD_BOSS_SHOWTEXT_" + boss).at(1);
        const bool atOnce = page.find("every hero") != std::string::npos;
        // The field is one line of heroes: a page that tells of more than one struck must mean every hero.
        if (!atOnce)
            for (const char* many : {" row", "all ", "heroes", "team"})
                EXPECT_EQ(page.find(many), std::string::npos) << "a boss that strikes one hero: " << page;
        int strikes = 0;
        for (const auto& round : battle.report().rounds())
            for (const auto& step : round.steps()) {
                if (step.entity_id_attack() != foe.entity_id()) continue;
                std::set<int> struck;
                bool ending = false;
                for (const auto& effect : step.skill_effects())
                    for (const auto& hit : effect.results()) {
                        struck.insert(hit.entity_idx());
                        ending = ending || hit.is_dead();
                        EXPECT_LT(hit.damage(), 0);
                    }
                if (ending) continue;
                ++strikes;
                EXPECT_TRUE(skills.contains(std::to_string(step.skill_id()))) << step.skill_id();
                const std::string text = skillTexts.at("SKILL_INFO_" + std::to_string(step.skill_id())).at(1);
                EXPECT_EQ(text.find("every foe") != std::string::npos, atOnce) << text;
                if (atOnce)
                    EXPECT_EQ(struck, fighting) << "its arms hit every hero at once";
                else
                    EXPECT_EQ(struck.size(), 1u) << text;
            }
        EXPECT_GE(strikes, 4) << "the boss strikes back each round";
    }
}

// The world boss allows a day the battles the VIP table gives the account's VIP level, as the prepare scene counts
// them: three at the sample player's VIP 2, and a fourth once a purchase takes his VIP experience to VIP 3.
TEST_F(StandinAccountTest, TheWorldBossAllowsTheBattlesOfTheAccountsVipLevel) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/get_hero_attribute",
                     "activity/out/get_world_boss_num_info", "activity/out/start_world_boss_battle",
                     "lobby/out/pelmsdk/standin_paid"});
    auto battle = [&] {
        return code(post("activity/out/start_world_boss_battle",
                         {{"uid", "7"}, {"boss_id", "1"}, {"team", "7000000000|7000000001|||||||||||"}}));
    };
    for (int made = 1; made <= 3; ++made) EXPECT_EQ(battle(), 1) << "battle " << made;
    EXPECT_NE(battle(), 1) << "VIP 2 allows three";
    ASSERT_EQ(code(post("lobby/out/pelmsdk/standin_paid",
                        {{"uid", "7"}, {"product_id", "corvala.gold.980"}, {"order_id", "o"}})),
              1);
    ASSERT_GE(control_->account("7")["vip_exp"], 1000) << "VIP 3";
    EXPECT_EQ(battle(), 1) << "VIP 3 allows a fourth";
    EXPECT_NE(battle(), 1);
    EXPECT_EQ(control_->account("7")["world_boss.challenges"], 4);
}

// A battle the player sends heroes to follows their own figures: each hero comes on with the hit points its account
// keeps (its greatest, fight attribute 1) and deals, blow for blow, a share that follows its attack (the middle of
// its least and greatest, fight attributes 3 and 4), so a weak hero beside a strong one deals less; once the last
// blow is dealt the losing side stands whole at no hit points, each of its fighters ended by the blow that took its
// last ones, and the winners still stand, as the fight's statistics count it; a boss only worn down leaves both
// sides standing. So go the campaign's bosses, won and lost, the trial's stages, the towers' layers, the world boss,
// the holiday bosses, the guild dungeon's bosses, the arena's rivals and the hero practice's boss.
TEST_F(StandinAccountTest, EachHerosBlowsFollowItsOwnAttackAndHitPoints) {
    startWithSample({"lobby/out/get_user_info_new",
                     "lobby/out/reload_hero_data",
                     "lobby/out/get_debris_info",
                     "lobby/out/get_hero_attribute",
                     "lobby/out/add_array_position",
                     "lobby/out/start_boss_fight",
                     "lobby/out/trial_get_info",
                     "lobby/out/trial_fight",
                     "lobby/out/sky_tower_fight",
                     "lobby/out/profression_tower_fight",
                     "lobby/out/activity_holiday_challenge_boss",
                     "activity/out/start_world_boss_battle",
                     "lobby/out/guild_dungeon_start_fight",
                     "lobby/out/get_arena_challenge_list",
                     "lobby/out/start_arena_challenge",
                     "lobby/out/get_arena_rank_list",
                     "lobby/out/get_other_user_info",
                     "lobby/out/get_user_arena_user_info",
                     "lobby/out/activity_hero_practice_challenge_boss",
                     "rank/outer/honor_arena_get_info",
                     "rank/outer/honor_arena_fight",
                     "lobby/out/abyss_get_info",
                     "lobby/out/abyss_handle"});
    auto check = [&](const ProtoMessage::MsgLobbyBattleReport& battle, const std::string& uid, Outcome outcome) {
        const bool won = outcome == Outcome::Won;
        const auto account = control_->account(uid);
        std::map<int64_t, std::string> hidOf;  // config id -> hero id
        for (const auto& [name, value] : account)
            if (name.starts_with("hero.") && name.ends_with(".cid")) hidOf[value] = name.substr(5, name.size() - 9);
        std::map<int, int64_t> health, dealt;
        std::map<int, int64_t> attack;
        std::set<int> heroes, foes;
        for (const auto& hero : battle.entity_attack()) {
            heroes.insert(hero.entity_id());
            const std::string hid = hidOf[hero.config_id()];
            int64_t full = 0, current = 0;
            for (const auto& attr : hero.attr_all().attr_fight()) {
                if (attr.attr_type() == 1) full = attr.attr_value();
                if (attr.attr_type() == 13) current = attr.attr_value();
            }
            // Its figures as its page shows them: each raised by the per-mille its special attributes add.
            auto figure = [&](int fight, int special) {
                const auto added = account.find("sattr." + hid + "." + std::to_string(special));
                return account.at("attr." + hid + "." + std::to_string(fight)) *
                       (1000 + (added == account.end() ? 0 : added->second)) / 1000;
            };
            EXPECT_EQ(full, figure(1, 2)) << hid << ": its own hit points";
            EXPECT_EQ(current, full) << hid << " comes on whole";
            health[hero.entity_id()] = full;
            attack[hero.entity_id()] = (figure(3, 1) + figure(4, 1)) / 2;
        }
        for (const auto& foe : battle.entity_defend()) {
            foes.insert(foe.entity_id());
            for (const auto& attr : foe.attr_all().attr_fight())
                if (attr.attr_type() == 13) health[foe.entity_id()] = attr.attr_value();
        }
        int lastStriker = -1;
        for (const auto& round : battle.report().rounds())
            for (const auto& step : round.steps())
                for (const auto& effect : step.skill_effects())
                    for (const auto& hit : effect.results()) {
                        EXPECT_GT(health[step.entity_id_attack()], 0) << "a fallen fighter strikes no more";
                        health[hit.entity_idx()] += hit.damage();
                        EXPECT_GE(health[hit.entity_idx()], 0) << "no blow takes more than is left";
                        EXPECT_EQ(hit.is_dead(), health[hit.entity_idx()] == 0) << "the blow that takes the last ends";
                        if (heroes.count(step.entity_id_attack())) {
                            dealt[step.entity_id_attack()] -= hit.damage();
                            lastStriker = step.entity_id_attack();
                        }
                    }
        if (outcome != Outcome::Held) EXPECT_EQ(battle.report().is_attack_win(), won);
        for (const auto& [id, left] : health)
            EXPECT_EQ(left == 0, outcome != Outcome::Held && (heroes.count(id) ? !won : won))
                << id << " stands at " << left;
        // What each hero dealt over its attack is one figure for all, the last striker's rounding aside.
        std::vector<double> perAttack;
        for (const auto& [id, amount] : dealt)
            if (id != lastStriker) perAttack.push_back(static_cast<double>(amount) / static_cast<double>(attack[id]));
        if (perAttack.size() > 1) {
            const auto [least, most] = std::minmax_element(perAttack.begin(), perAttack.end());
            EXPECT_LT(*most / *least, 1.02) << "each hero's share follows its attack";
        }
        return dealt;
    };
    const FormFields seven{{"uid", "7"}}, eight{{"uid", "8"}};
    for (const auto* uid : {&seven, &eight}) ASSERT_EQ(code(post("lobby/out/reload_hero_data", *uid)), 1);
    // The sample player's boss falls to his five; his strongest, Orin, deals more than twice what Borin of a third of
    // his attack deals.
    auto boss = reply<ProtoMessage::MsgLobbyStartBossFightResult>("lobby/out/start_boss_fight", seven);
    const auto dealt = check(boss.battle_report(), "7", Outcome::Won);
    EXPECT_GT(dealt.at(4), 2 * dealt.at(2));
    // The new account's two first bosses fall to its two heroes; the third holds, and both of them fall.
    for (const auto& [stage, outcome] :
         {std::pair{"stage 1 won", Outcome::Won}, {"stage 2 won", Outcome::Won}, {"stage 3 lost", Outcome::Lost}}) {
        SCOPED_TRACE(stage);
        check(reply<ProtoMessage::MsgLobbyStartBossFightResult>("lobby/out/start_boss_fight", eight).battle_report(),
              "8", outcome);
    }
    // The trial's stage, a sky tower's layer and two profession towers' floors won, a third's lost.
    const std::string team = "7000000000|7000000001||7000000007|7000000008|";
    check(reply<ProtoMessage::MsgTrialFightResult>("lobby/out/trial_fight",
                                                   {{"uid", "7"}, {"stage", "4"}, {"team", team}})
              .battle_report(),
          "7", Outcome::Won);
    check(reply<ProtoMessage::MsgSkyTowerFightResult>(
              "lobby/out/sky_tower_fight", {{"uid", "7"}, {"layer", "11"}, {"team", "7000000002||7000000008"}})
              .battle_report(),
          "7", Outcome::Won);
    struct Floor {
        const char* type;
        const char* layer;
        const char* team;
        Outcome outcome;
    } floors[] = {{"1", "4", "7000000001|7000000002|7000000000", Outcome::Won},
                  {"3", "1", "7000000005", Outcome::Won},
                  {"2", "3", "7000000003|7000000008|7000000009", Outcome::Lost}};
    for (const auto& f : floors) {
        SCOPED_TRACE(f.team);
        check(reply<ProtoMessage::MsgProfressionTowerBattleResult>(
                  "lobby/out/profression_tower_fight",
                  {{"uid", "7"}, {"type", f.type}, {"layer", f.layer}, {"team", f.team}})
                  .lobby_battle_report(),
              "7", f.outcome);
    }
    // The world boss, short of the strength it asks, is worn down and strikes the three down.
    const std::string worldBoss = post("activity/out/start_world_boss_battle",
                                       {{"uid", "7"}, {"boss_id", "1"}, {"team", "7000000000|7000000007|7000000012"}});
    ASSERT_EQ(code(worldBoss), 1);
    ProtoMessage::MsgWorldBossBattleResult boss1;
    ASSERT_TRUE(boss1.ParseFromString(worldBoss.substr(1)));
    check(boss1.lobby_battle_report(), "7", Outcome::Lost);
    // A holiday boss at a quarter of its health falls to the blows its result counts; another is only worn down,
    // and no one falls.
    for (const auto& [boss, outcome] : {std::pair{"1012", Outcome::Won}, {"1011", Outcome::Held}}) {
        SCOPED_TRACE(boss);
        const std::string body = post("lobby/out/activity_holiday_challenge_boss",
                                      {{"uid", "7"}, {"boss_id", boss}, {"team", "7000000002|7000000001||7000000008"}});
        ASSERT_EQ(code(body), 1) << body;
        ProtoMessage::MsgActivityHolidayChallengeBossResult holiday;
        ASSERT_TRUE(holiday.ParseFromString(body.substr(1)));
        check(holiday.lobby_battle_report(), "7", outcome);
    }
    // The guild dungeon's attack: stage 1's boss falls to the team, and stage 2's is only worn down.
    const auto dungeon = reply<ProtoMessage::MsgGuildDungeonFightResult>(
        "lobby/out/guild_dungeon_start_fight", {{"uid", "7"}, {"team", "7000000008|7000000007|7000000004"}});
    ASSERT_EQ(dungeon.fights_size(), 2);
    check(dungeon.fights(0).lobby_report(), "7", Outcome::Won);
    check(dungeon.fights(1).lobby_report(), "7", Outcome::Held);
    // An arena challenge: the sample player's lineup beats a rival's five, and the new account's falls to Mira's.
    for (const auto& [uid, target, rank, outcome] :
         {std::tuple{"7", "1202", "50", Outcome::Won}, {"8", "1203", "70", Outcome::Lost}}) {
        SCOPED_TRACE(target);
        check(reply<ProtoMessage::MsgArenaChallengeResult>(
                  "lobby/out/start_arena_challenge", {{"uid", uid}, {"target_uid", target}, {"target_rank", rank}})
                  .battle_report(),
              uid, outcome);
    }
    // An honor arena point fight: the team beats Brann's five, and falls to Dorn's.
    for (const auto& [enemy, outcome] : {std::pair{"201", Outcome::Won}, {"203", Outcome::Lost}}) {
        SCOPED_TRACE(enemy);
        check(reply<ProtoMessage::MsgHonorArenaFightResult>("rank/outer/honor_arena_fight",
                                                            {{"uid", "7"}, {"enemy_uid", enemy}})
                  .battle_report(),
              "7", outcome);
    }
    // The abyss's fight: its three enemies fall to heroes the run has not hurt, each dealing its attack's share.
    {
        const std::string body =
            post("lobby/out/abyss_handle", {{"uid", "7"}, {"idx", "0"}, {"param", "7000000000|7000000007|7000000008"}});
        ASSERT_EQ(code(body), 1);
        ProtoMessage::MsgAbyssFightResult abyss;
        ASSERT_TRUE(abyss.ParseFromString(base64Value(body)));
        check(abyss.report(), "7", Outcome::Won);
    }
    // The hero practice's tide beast is only worn down, by each hero's share of the challenge's damage.
    check(reply<ProtoMessage::MsgActivityChallengeBossResult>(
              "lobby/out/activity_hero_practice_challenge_boss",
              {{"uid", "7"}, {"team", "7000000008|7000000007|7000000001"}})
              .lobby_battle_report(),
          "7", Outcome::Held);
}

// The abyss's branches, the guild dungeon's stages, the sky tower's layers, the world boss and the hero practice's
// boss are fought by the team sent, against their own enemies, with the health those have left, and pay and deal what
// their own results show.
TEST_F(StandinAccountTest, BattlesOfTheAbyssTheGuildDungeonTheSkyTowerAndTheWorldBossAreFoughtByTheTeamSent) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/get_debris_info",
                     "lobby/out/add_array_position", "lobby/out/abyss_get_info", "lobby/out/abyss_handle",
                     "lobby/out/abyss_halidom", "lobby/out/guild_dungeon_start_fight", "lobby/out/sky_tower_fight",
                     "activity/out/start_world_boss_battle", "lobby/out/activity_hero_practice_challenge_boss"});
    // What the battle's enemies are: their config ids, and for each its full health (the maximum hit points), the
    // health it starts with (the current hit points, which the replay and its health bar start from) and the damage
    // it takes.
    struct Enemy {
        int cid;
        int64_t full;
        int64_t health;
        int64_t damage;
        bool operator==(const Enemy&) const = default;
    };
    auto enemies = [](const ProtoMessage::MsgLobbyBattleReport& battle) {
        std::vector<Enemy> out;
        for (const auto& enemy : battle.entity_defend()) {
            Enemy seen{enemy.config_id(), 0, 0, 0};
            for (const auto& attr : enemy.attr_all().attr_fight()) {
                if (attr.attr_type() == 1) seen.full = attr.attr_value();
                if (attr.attr_type() == 13) seen.health = attr.attr_value();
            }
            for (const auto& round : battle.report().rounds())
                for (const auto& step : round.steps())
                    for (const auto& effect : step.skill_effects())
                        for (const auto& hit : effect.results())
                            if (hit.entity_idx() == enemy.entity_id()) seen.damage -= hit.damage();
            out.push_back(seen);
        }
        return out;
    };
    // The abyss answers its fights with the Base64 text of the result.
    auto abyss = [&](const char* idx, const std::string& team) {
        const std::string body = post("lobby/out/abyss_handle", {{"uid", "7"}, {"idx", idx}, {"param", team}});
        EXPECT_EQ(code(body), 1);
        ProtoMessage::MsgAbyssFightResult result;
        EXPECT_TRUE(result.ParseFromString(base64Value(body)));
        return result;
    };
    ProtoMessage::MsgUserAbyssFullInfo before;
    ASSERT_TRUE(before.ParseFromString(post("lobby/out/abyss_get_info", {{"uid", "7"}}).substr(1)));
    EXPECT_EQ(abyssCard(before), (std::vector<int>{2038, 2041, 1003}))
        << "the abyss's own three taken by the two heroes the player lacks, and the lineup's Yara (1007) by the first "
           "hero it leaves";
    // Lia (1001) and Nessa (1011) sent, against the three the card shows.
    const std::string team = "7000000001|7000000011||||";
    int64_t coins = control_->account("7").at("1:1");
    auto fight = abyss("0", team);
    expectFoughtBy(fight.report(), team, Outcome::Won);
    // The branch's three, the first at 70% of the 45000 its level gives it, each ended by the blows it takes.
    EXPECT_EQ(
        enemies(fight.report()),
        (std::vector<Enemy>{{2038, 45000, 31500, 31500}, {2041, 45000, 45000, 45000}, {1003, 45000, 45000, 45000}}));
    ASSERT_EQ(fight.rewards_size(), 2);
    EXPECT_EQ(fight.rewards(0).count(), 3000);
    EXPECT_EQ(control_->account("7").at("1:1"), coins + 3000);
    // The boss of the layer, once a halidom of the offer is chosen: the hero its card shows, against the team the
    // lineup offers again, and its own award, shown as paid, with the award of the layer it closes.
    const std::string chosen = post("lobby/out/abyss_halidom", {{"uid", "7"}, {"idx", "0"}});
    ASSERT_EQ(code(chosen), 1);
    ProtoMessage::MsgUserAbyssFullInfo bossCard;
    ASSERT_TRUE(bossCard.ParseFromString(chosen.substr(1)));
    EXPECT_EQ(abyssCard(bossCard), (std::vector<int>{1002})) << "Nessa, sent last, taken by the first hero left";
    coins = control_->account("7").at("1:1");
    auto boss = abyss("0", team);
    expectFoughtBy(boss.report(), team, Outcome::Won);
    EXPECT_EQ(defenders(boss.report()), abyssCard(bossCard)) << "the boss fought is the one its card showed";
    EXPECT_EQ(enemies(boss.report()), (std::vector<Enemy>{{1002, 45000, 45000, 45000}}));
    ASSERT_EQ(boss.rewards_size(), 2);
    EXPECT_EQ(boss.rewards(0).count(), 8000);
    EXPECT_EQ(boss.rewards(1).count(), 80);
    EXPECT_EQ(control_->account("7").at("1:1"), coins + 8000 + 5000) << "with the layer's award the scene shows";

    // The guild dungeon: stage 1's boss has 750 of its 1000 hit points left and falls; stage 2's takes 450 of its
    // 3000 and holds.
    auto dungeon = [&](const std::string& sent) {
        ProtoMessage::MsgGuildDungeonFightResult result;
        const std::string body = post("lobby/out/guild_dungeon_start_fight", {{"uid", "7"}, {"team", sent}});
        EXPECT_EQ(code(body), 1);
        EXPECT_TRUE(result.ParseFromString(body.substr(1)));
        EXPECT_EQ(result.info().team(), sent) << "the team sent is the dungeon's team";
        return result;
    };
    const std::string pair = "7000000003|7000000005";
    auto first = dungeon(pair);
    ASSERT_EQ(first.fights_size(), 2);
    expectFoughtBy(first.fights(0).lobby_report(), pair, Outcome::Won);
    EXPECT_EQ(enemies(first.fights(0).lobby_report()), (std::vector<Enemy>{{90001, 1000, 750, 750}}));
    expectFoughtBy(first.fights(1).lobby_report(), pair, Outcome::Held);
    EXPECT_EQ(enemies(first.fights(1).lobby_report()), (std::vector<Enemy>{{90002, 3000, 3000, 450}}));
    EXPECT_EQ(first.damage_value(), 750 + 450) << "the attack's damage is what both of its battles dealt";
    EXPECT_EQ(control_->account("7").at("guild.dungeon.damage"), 1450);
    // Seven sent: the six of a lineup fight, the sixth striking too, and the seventh waits as a substitute, striking
    // nothing, while the six deal what the attack deals.
    const std::string seven = "7000000000|7000000001|7000000002|7000000007|7000000008|7000000009|7000000011";
    auto second = dungeon(seven);
    ASSERT_EQ(second.fights_size(), 1);
    expectFoughtBy(second.fights(0).lobby_report(), seven, Outcome::Held);
    EXPECT_EQ(enemies(second.fights(0).lobby_report()), (std::vector<Enemy>{{90002, 3000, 2550, 450}}));
    EXPECT_EQ(second.damage_value(), 450);
    std::set<int> struck;
    for (const auto& round : second.fights(0).lobby_report().report().rounds())
        for (const auto& step : round.steps())
            if (step.entity_id_attack() < 20) struck.insert(step.entity_id_attack());  // the boss is 20
    EXPECT_EQ(struck, (std::set<int>{0, 1, 2, 3, 4, 5})) << "the six strike and the substitute waits";

    // The sky tower's layer 11, climbed by three heroes placed as its lineup sends them, twelve places long.
    const std::string climbers = "7000000002||7000000007|7000000008||||||||";
    ProtoMessage::MsgSkyTowerFightResult sky;
    const std::string body = post("lobby/out/sky_tower_fight", {{"uid", "7"}, {"layer", "11"}, {"team", climbers}});
    ASSERT_EQ(code(body), 1);
    ASSERT_TRUE(sky.ParseFromString(body.substr(1)));
    expectFoughtBy(sky.battle_report(), climbers, Outcome::Won);
    EXPECT_EQ(enemies(sky.battle_report()),
              (std::vector<Enemy>{{30110, 2600, 2600, 2600}, {30111, 3000, 3000, 3000}, {30112, 3400, 3400, 3400}}));
    EXPECT_EQ(sky.tower_info().team(), climbers);

    // The world boss, worn down by the lineup sent through its five rounds, its strength reaching the boss's, falls
    // to the last blow.
    ProtoMessage::MsgWorldBossBattleResult worldBoss;
    const std::string fought =
        post("activity/out/start_world_boss_battle", {{"uid", "7"}, {"boss_id", "1"}, {"team", climbers}});
    ASSERT_EQ(code(fought), 1);
    ASSERT_TRUE(worldBoss.ParseFromString(fought.substr(1)));
    expectFoughtBy(worldBoss.lobby_battle_report(), climbers, Outcome::Won);
    EXPECT_EQ(enemies(worldBoss.lobby_battle_report()), (std::vector<Enemy>{{97001, 400000, 400000, 400000}}));

    // The hero practice's tide beast: each challenge's replay deals the damage its result counts.
    for (const int64_t dealt : {3420, 3420, 2280}) {
        ProtoMessage::MsgActivityChallengeBossResult practice;
        const std::string reply =
            post("lobby/out/activity_hero_practice_challenge_boss", {{"uid", "7"}, {"team", climbers}});
        ASSERT_EQ(code(reply), 1);
        ASSERT_TRUE(practice.ParseFromString(reply.substr(1)));
        EXPECT_EQ(practice.cur_damage_value(), dealt);
        expectFoughtBy(practice.lobby_battle_report(), climbers, Outcome::Held);
        EXPECT_EQ(enemies(practice.lobby_battle_report()), (std::vector<Enemy>{{95001, 300000, 300000, dealt}}));
    }
}

// An abyss card's enemies are drawn once, as the card is first shown, among the heroes the account lacks and then
// those it is least likely to send (not of the team last sent, before any the lineup), and its fight fields those,
// whatever team is sent: in the first fight of a run, drawn before any team was sent, and with a team other than
// the last; but never a hero of the team sent. The sample player holds all the hero table but two, so his cards
// show heroes of his own, and a team that sends them meets others in their places.
TEST_F(StandinAccountTest, AnAbyssFightFieldsTheEnemiesItsCardShowed) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/get_debris_info",
                     "lobby/out/add_array_position", "lobby/out/abyss_get_info", "lobby/out/abyss_handle",
                     "lobby/out/abyss_halidom"});
    auto run = [&](const char* path, const FormFields& form) {
        ProtoMessage::MsgUserAbyssFullInfo out;
        const std::string body = post(path, form);
        EXPECT_EQ(code(body), 1) << path;
        EXPECT_TRUE(out.ParseFromString(body.substr(1)));
        return out;
    };
    // The sample player's heroes of these config ids that he holds (his hero of config id C is 70000000XX, XX =
    // C - 1000), those the run has felled left out.
    auto heroesOf = [&](const std::vector<int>& kinds, const ProtoMessage::MsgUserAbyssFullInfo& state) {
        std::set<int> fallen;
        for (const auto& hp : state.hero_hp())
            if (hp.hp_permill() <= 0) fallen.insert(hp.hero_id());
        const auto account = control_->account("7");
        std::set<int> sent;
        std::string team;
        for (const int kind : kinds) {
            const std::string hero = std::to_string(7000000000LL + kind - 1000);
            if (account.contains("hero." + hero + ".cid") && !fallen.count(kind)) {
                team += (team.empty() ? "" : "|") + hero;
                sent.insert(kind);
            }
        }
        return std::pair{team, sent};
    };
    std::set<int> likely{1000, 1001, 1002, 1007, 1008};  // the lineup's, before any team is sent
    ProtoMessage::MsgUserAbyssFullInfo state = run("lobby/out/abyss_get_info", {{"uid", "7"}});
    // Each fight sends the heroes its card shows, each time a team other than the last.
    for (const char* fight : {"the run's first fight, drawn before any team was sent", "the layer's boss",
                              "the next layer's first fight", "a new week's first fight"}) {
        SCOPED_TRACE(fight);
        if (std::string(fight) == "a new week's first fight") {
            server_->setClockOffset(7 * 86400);
            state = run("lobby/out/abyss_get_info", {{"uid", "7"}});
            ASSERT_EQ(state.base().step(), 0);
        }
        const std::vector<int> card = abyssCard(state);
        ASSERT_FALSE(card.empty());
        for (const int kind : card) EXPECT_FALSE(likely.count(kind)) << kind << " is likely to be sent";
        EXPECT_EQ(abyssCard(run("lobby/out/abyss_get_info", {{"uid", "7"}})), card) << "asking again keeps the card";
        const auto [team, sent] = heroesOf(card, state);
        ASSERT_FALSE(sent.empty());
        const std::string body = post("lobby/out/abyss_handle", {{"uid", "7"}, {"idx", "0"}, {"param", team}});
        ASSERT_EQ(code(body), 1);
        ProtoMessage::MsgAbyssFightResult result;
        ASSERT_TRUE(result.ParseFromString(base64Value(body)));
        const std::vector<int> fielded = defenders(result.report());
        ASSERT_EQ(fielded.size(), card.size());
        for (size_t place = 0; place < card.size(); ++place) {
            EXPECT_FALSE(sent.count(fielded[place])) << fielded[place] << " stands on both sides";
            if (!sent.count(card[place])) EXPECT_EQ(fielded[place], card[place]) << "the fight fields its card's";
        }
        likely = sent;
        state = result.full_info();
        if (state.halidom_options_size() > 0) state = run("lobby/out/abyss_halidom", {{"uid", "7"}, {"idx", "0"}});
        EXPECT_EQ(abyssCard(run("lobby/out/abyss_get_info", {{"uid", "7"}})), abyssCard(state))
            << "the next card is the one the fight's answer showed";
    }
    // An account that lacks enough of the hero table meets none of its own heroes, whichever it sends: the new
    // account's cards hold none it could send, also after fights its main hero fought alone, Lia left at home.
    const std::set<int32_t> held = heroKindsListed("8");
    auto ownOnCard = [&](const ProtoMessage::MsgUserAbyssFullInfo& shown) {
        std::vector<int> own;
        for (const int kind : abyssCard(shown))
            if (held.count(kind)) own.push_back(kind);
        return own;
    };
    EXPECT_EQ(ownOnCard(run("lobby/out/abyss_get_info", {{"uid", "8"}})), std::vector<int>{});
    for (const char* fought : {"the fight", "the layer's boss"}) {
        const std::string body = post("lobby/out/abyss_handle", {{"uid", "8"}, {"idx", "0"}, {"param", "8000000000"}});
        ASSERT_EQ(code(body), 1) << fought;
        ProtoMessage::MsgAbyssFightResult result;
        ASSERT_TRUE(result.ParseFromString(base64Value(body)));
        ProtoMessage::MsgUserAbyssFullInfo next = result.full_info();
        if (next.halidom_options_size() > 0) next = run("lobby/out/abyss_halidom", {{"uid", "8"}, {"idx", "0"}});
        EXPECT_EQ(ownOnCard(next), std::vector<int>{}) << "the card after " << fought;
    }
}

// The abyss run is the account's: the step reached, the halidom offer after a won fight, the halidom chosen and the
// heroes' health follow what was handled, chosen and used, also after a restart of the stand-in; and the first call
// of a new week, the abyss resetting every Monday at midnight, starts a new run.
TEST_F(StandinAccountTest, TheAbyssRunIsTheAccounts) {
    useSampleReplies({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/get_debris_info",
                      "lobby/out/abyss_get_info", "lobby/out/abyss_handle", "lobby/out/abyss_halidom",
                      "lobby/out/abyss_use_goods"});
    const fs::path data = root_ / "data";
    startWith(data);
    // The run as its step, its held halidoms and offer (config id and level), its heroes' health and its branches.
    struct Run {
        int step;
        std::string halidoms, offer, health;
        int branches;
        bool operator==(const Run&) const = default;
    };
    auto runOf = [](const ProtoMessage::MsgUserAbyssFullInfo& info) {
        Run run{info.base().step(), "", "", "", info.branch_size()};
        for (const auto& h : info.halidoms())
            run.halidoms += std::to_string(h.cfg_id()) + ":" + std::to_string(h.level()) + " ";
        for (const auto& h : info.halidom_options())
            run.offer += std::to_string(h.cfg_id()) + ":" + std::to_string(h.level()) + " ";
        for (const auto& hp : info.hero_hp())
            run.health += std::to_string(hp.hero_id()) + "=" + std::to_string(hp.hp_permill()) + " ";
        return run;
    };
    auto info = [&](const char* path, std::initializer_list<std::pair<const char*, const char*>> fields) {
        FormFields form{{"uid", "7"}};
        for (const auto& [name, value] : fields) form.emplace_back(name, value);
        ProtoMessage::MsgUserAbyssFullInfo out;
        const std::string body = post(path, form);
        EXPECT_EQ(code(body), 1) << path;
        EXPECT_TRUE(out.ParseFromString(body.substr(1)));
        return runOf(out);
    };
    // The fight and the boss answer with a fight result, the merchant and the spring with the run.
    auto handle = [&](const char* idx, const char* param, bool fought) {
        const std::string body = post("lobby/out/abyss_handle", {{"uid", "7"}, {"idx", idx}, {"param", param}});
        EXPECT_EQ(code(body), 1) << idx;
        ProtoMessage::MsgAbyssFightResult fight;
        ProtoMessage::MsgUserAbyssFullInfo state;
        if (fought) {
            EXPECT_TRUE(fight.ParseFromString(base64Value(body)));
            return runOf(fight.full_info());
        }
        EXPECT_TRUE(state.ParseFromString(base64Value(body)));
        return runOf(state);
    };
    auto refused = [&](const char* idx, const char* param) {
        return code(post("lobby/out/abyss_handle", {{"uid", "7"}, {"idx", idx}, {"param", param}})) == 5;
    };
    // The first four steps of a layer offer a fight, the merchant and the spring; the fifth the layer's boss alone.
    const Run start{3, "1:2 ", "", "1002=0 1001=450 ", 3};
    EXPECT_EQ(info("lobby/out/abyss_get_info", {}), start);
    EXPECT_EQ(info("lobby/out/abyss_get_info", {}), start) << "asking again moves nothing";
    // A fallen hero is not sent to a fight.
    EXPECT_TRUE(refused("0", "7000000002||||"));
    // The fight's two blows that strike back hit Yara, the last sent, for 133 thousandths of her health each.
    const Run offered{4, "1:2 ", "2:1 3:2 1:3 ", "1002=0 1001=450 1007=734 ", 1};
    EXPECT_EQ(handle("0", "7000000001|7000000007||||", true), offered);
    EXPECT_EQ(info("lobby/out/abyss_get_info", {}), offered) << "the offer waits for its choice";
    EXPECT_TRUE(refused("0", "7000000001||||"));
    const Run chosen{4, "1:2 3:2 ", "", "1002=0 1001=450 1007=734 ", 1};
    EXPECT_EQ(info("lobby/out/abyss_halidom", {{"idx", "1"}}), chosen);
    EXPECT_EQ(code(post("lobby/out/abyss_halidom", {{"uid", "7"}, {"idx", "1"}})), 5) << "chosen once";

    server_->stop();
    startWith(data);
    EXPECT_EQ(info("lobby/out/abyss_get_info", {}), chosen);
    // Before the boss, neither the merchant nor the spring is on offer: resting cannot close the layer past its boss.
    int64_t coins = control_->account("7").at("1:1");
    EXPECT_TRUE(refused("2", ""));
    EXPECT_TRUE(refused("1", "1"));
    EXPECT_TRUE(refused("1", ""));
    EXPECT_EQ(info("lobby/out/abyss_get_info", {}), chosen);
    // The boss closes the layer, which pays its award with the boss's own.
    EXPECT_EQ(handle("0", "7000000000", true), (Run{5, "1:2 3:2 ", "", "1002=0 1001=450 1007=734 ", 3}));
    EXPECT_EQ(control_->account("7").at("1:1"), coins + 8000 + 5000);
    // The fallen hero is revived once, with a draught bought from the merchant, who keeps the step.
    ASSERT_EQ(code(post("lobby/out/abyss_handle", {{"uid", "7"}, {"idx", "1"}, {"param", "1"}})), 1);
    EXPECT_EQ(info("lobby/out/abyss_use_goods", {{"type", "1"}, {"target_hero_config_id", "1002"}}),
              (Run{5, "1:2 3:2 ", "", "1002=1000 1001=450 1007=734 ", 3}));
    EXPECT_EQ(code(post("lobby/out/abyss_use_goods", {{"uid", "7"}, {"type", "1"}, {"target_hero_config_id", "1001"}})),
              5)
        << "a hurt hero is not revived";
    // The spring heals the hurt heroes and moves on a step, paying nothing.
    coins = control_->account("7").at("1:1");
    EXPECT_EQ(handle("2", "", false), (Run{6, "1:2 3:2 ", "", "1002=1000 1001=1000 1007=1000 ", 3}));
    EXPECT_EQ(control_->account("7").at("1:1"), coins);

    // A week later the abyss has reset: a new run from the first step, no halidom held, every hero at full health.
    server_->setClockOffset(7 * 86400);
    const std::string full = "1002=1000 1001=1000 1007=1000 ";
    EXPECT_EQ(info("lobby/out/abyss_get_info", {}), (Run{0, "", "", full, 3}));
    EXPECT_EQ(handle("2", "", false), (Run{1, "", "", full, 3}));
}

// The heroes the campaign fights with are the sample player's lineup as his account keeps it, each on his place, a
// hero placed joining them and one taken out leaving, after a restart of the stand-in too.
TEST_F(StandinAccountTest, TheCampaignsHeroesAreTheLineupTheAccountKeeps) {
    useSampleReplies({"lobby/out/reload_hero_data", "lobby/out/add_array_position", "lobby/out/remove_array_position",
                      "lobby/out/get_hero_info_in_battle"});
    const fs::path data = root_ / "data";
    startWith(data);
    auto fighting = [&] {
        const auto heroes = reply<ProtoMessage::MsgHeroInfoResult>("lobby/out/get_hero_info_in_battle", {{"uid", "7"}});
        std::string out;
        for (const auto& hero : heroes.hero_infos())
            out += hero.hid() + ":" + std::to_string(hero.position()) + ":" + std::to_string(hero.level()) + " ";
        return out;
    };
    ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", "7"}})), 1);
    EXPECT_EQ(fighting(), "7000000000:1:35 7000000001:2:60 7000000002:3:40 7000000007:4:70 7000000008:5:80 ");
    ASSERT_EQ(code(post("lobby/out/add_array_position", {{"uid", "7"}, {"hid", "7000000011"}, {"position", "-1"}})), 1);
    ASSERT_EQ(code(post("lobby/out/remove_array_position", {{"uid", "7"}, {"hid", "7000000002"}})), 1);
    const std::string lineup = "7000000000:1:35 7000000001:2:60 7000000007:4:70 7000000008:5:80 7000000011:6:50 ";
    EXPECT_EQ(fighting(), lineup);
    server_->stop();
    startWith(data);
    EXPECT_EQ(fighting(), lineup);
}

// An arena challenge is fought by the lineup the account keeps against the rival's team as the challenger list shows
// it, and an honor arena fight by its team against the opponent's as its list shows it: the side whose fight value
// is the greater wins, and the result, the ranks, points and medals follow the fight. Their reports replay those very
// fights, after a restart of the stand-in too.
TEST_F(StandinAccountTest, ArenaAndHonorArenaFightsAreFoughtByTheTeamSentAndTheirReportsReplayThem) {
    useSampleReplies({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/get_debris_info",
                      "lobby/out/add_array_position", "lobby/out/remove_array_position",
                      "lobby/out/start_arena_challenge", "lobby/out/get_arena_challenge_report_list",
                      "lobby/out/refresh_arena_challenge_list", "lobby/out/get_user_arena_user_info",
                      "lobby/out/get_arena_rank_list", "rank/outer/honor_arena_get_info",
                      "rank/outer/honor_arena_fight", "rank/outer/honor_arena_fetch_point_report",
                      "rank/outer/honor_arena_fetch_point_rank_list", "lobby/out/get_other_user_info"});
    const fs::path data = root_ / "data";
    startWith(data);
    ASSERT_EQ(code(post("lobby/out/add_array_position", {{"uid", "7"}, {"hid", "7000000004"}, {"position", "3"}})), 1);
    const std::string lineup = "7000000000|7000000001|7000000004|7000000007|7000000008";
    auto challenge = [&](const char* uid, const char* rank) {
        ProtoMessage::MsgArenaChallengeResult result;
        const std::string body =
            post("lobby/out/start_arena_challenge", {{"uid", "7"}, {"target_uid", uid}, {"target_rank", rank}});
        EXPECT_EQ(code(body), 1);
        EXPECT_TRUE(result.ParseFromString(body.substr(1)));
        return result;
    };
    // The rival's five heroes, his lineup as his card shows it, each at a level below the one before it and with a
    // fifth of the fight value his row shows, as their hit points show it.
    auto rival = [](const ProtoMessage::MsgLobbyBattleReport& battle) {
        std::vector<std::string> out;
        for (const auto& enemy : battle.entity_defend()) {
            int64_t health = 0;
            for (const auto& attr : enemy.attr_all().attr_fight())
                if (attr.attr_type() == 1) health = attr.attr_value();
            out.push_back(std::to_string(enemy.config_id()) + ":" + std::to_string(enemy.level()) + ":" +
                          std::to_string(health));
        }
        return out;
    };
    // Whether the attackers are the side left standing once every blow of the fight has been dealt; the other side
    // has fallen whole.
    auto attackersStand = [](const ProtoMessage::MsgLobbyBattleReport& battle) {
        std::map<int64_t, int64_t> health;
        std::set<int64_t> attackers;
        auto enter = [&](const auto& entity) {
            for (const auto& attr : entity.attr_all().attr_fight())
                if (attr.attr_type() == 1) health[entity.entity_id()] = attr.attr_value();
        };
        for (const auto& hero : battle.entity_attack()) {
            attackers.insert(hero.entity_id());
            enter(hero);
        }
        for (const auto& enemy : battle.entity_defend()) enter(enemy);
        for (const auto& round : battle.report().rounds())
            for (const auto& step : round.steps())
                for (const auto& effect : step.skill_effects())
                    for (const auto& hit : effect.results()) health[hit.entity_idx()] += hit.damage();
        int attacking = 0, defending = 0;
        for (const auto& [id, left] : health)
            if (left > 0) ++(attackers.count(id) ? attacking : defending);
        EXPECT_NE(attacking > 0, defending > 0) << "one side falls whole";
        EXPECT_EQ(battle.report().is_attack_win(), attacking > 0) << "the side left standing wins";
        return attacking > 0;
    };
    // The lineup (127,782 in all) beats a weaker rival and a stronger one than its main hero alone: a win over a
    // player ranked above takes his rank, and pays 20 medals.
    auto medals = [&] {
        const auto held = control_->account("7");
        return held.count("1:9") ? held.at("1:9") : 0;
    };
    const int64_t medalsBefore = medals();
    const auto won = challenge("1202", "50");
    expectFoughtBy(won.battle_report(), lineup, Outcome::Won);
    EXPECT_TRUE(attackersStand(won.battle_report()));
    EXPECT_EQ(won.opponent_name(), "Corwin Ashford");
    // He fights with his lineup as his card shows it: each hero, at its level and its fight value, but for Tovan
    // (1004), whom the player's lineup fields too: the first hero neither side fields (1002) takes her place.
    ProtoMessage::MsgOtherUserInfoResult card;
    ASSERT_TRUE(
        card.ParseFromString(post("lobby/out/get_other_user_info", {{"uid", "7"}, {"uid_other", "1202"}}).substr(1)));
    std::vector<std::string> carded;
    for (const auto& hero : card.hero_infos())
        carded.push_back(std::to_string(hero.cid()) + ":" + std::to_string(hero.level()) + ":" +
                         std::to_string(hero.fight_value() / 3));
    ASSERT_EQ(carded.size(), 5u);
    ASSERT_EQ(carded[3], "1004:12:1070");
    carded[3] = "1002:12:1070";
    EXPECT_EQ(rival(won.battle_report()), carded);
    EXPECT_EQ(won.battle_report().entity_defend(0).name(), "Corwin Ashford") << "his main hero bears his name";
    const auto wonAbove = challenge("1201", "40");
    expectFoughtBy(wonAbove.battle_report(), lineup, Outcome::Won);
    EXPECT_TRUE(attackersStand(wonAbove.battle_report()));
    EXPECT_EQ(rival(wonAbove.battle_report()), (std::vector<std::string>{"1000:18:1320", "1002:17:1320", "1005:16:1320",
                                                                         "1011:15:1320", "1006:14:1320"}));
    EXPECT_EQ(control_->account("7").at("arena.rank"), 40) << "each win took the beaten player's rank";
    // Corwin Ashford stands at the rank the player left for his, and Yrsa at the one the player left for hers; the
    // challengers now are the rivals above the rank the player reached, Theron first beaten there among them, in
    // rank order, and none of those below him.
    const auto challengers =
        reply<ProtoMessage::MsgArenaUserBriefInfoList>("lobby/out/refresh_arena_challenge_list", {{"uid", "7"}});
    std::vector<std::string> standing;
    for (const auto& row : challengers.user_list()) standing.push_back(row.uid() + "@" + std::to_string(row.rank()));
    EXPECT_EQ(standing, (std::vector<std::string>{"2101@30", "115@33", "1205@35", "1204@38"}));
    // The main hero alone (18,200) loses to Theron (20,500): the rank stays, and the loss pays 5 medals.
    for (const char* hero : {"7000000001", "7000000004", "7000000007", "7000000008"})
        ASSERT_EQ(code(post("lobby/out/remove_array_position", {{"uid", "7"}, {"hid", hero}})), 1);
    const auto lost = challenge("1204", "38");
    expectFoughtBy(lost.battle_report(), "7000000000", Outcome::Lost);
    EXPECT_FALSE(attackersStand(lost.battle_report()));
    EXPECT_EQ(rival(lost.battle_report()), (std::vector<std::string>{"1000:19:1366", "1004:18:1366", "1010:17:1366",
                                                                     "1012:16:1366", "1009:15:1366"}));
    auto account = control_->account("7");
    EXPECT_EQ(account.at("arena.rank"), 40) << "the loss kept the rank";
    EXPECT_EQ(account.at("arena.fights_left"), 0);
    EXPECT_EQ(medals(), medalsBefore + 20 + 20 + 5);

    // The list's three newest reports show each fight's result and replay it, as fought, also once the stand-in has
    // started again.
    auto replays = [&] {
        const auto list =
            reply<ProtoMessage::MsgArenaReportList>("lobby/out/get_arena_challenge_report_list", {{"uid", "7"}});
        std::vector<std::string> out;
        for (int i = 0; i < 3 && i < list.report_list_size(); ++i) {
            ProtoMessage::MsgLobbyBattleReport battle;
            EXPECT_TRUE(battle.ParseFromString(
                decodeBase64(ServerShared::GameUtils::DecompressString(list.report_list(i).fightdata(), 1u << 20))));
            out.push_back(list.report_list(i).rid() + " " + std::to_string(list.report_list(i).result()) + " " +
                          std::to_string(list.report_list(i).before_rank()) + ">" +
                          std::to_string(list.report_list(i).after_rank()) + " " + battle.SerializeAsString());
        }
        return out;
    };
    const std::vector<std::string> fought{"c3 0 40>40 " + lost.battle_report().SerializeAsString(),
                                          "c2 1 50>40 " + wonAbove.battle_report().SerializeAsString(),
                                          "c1 1 57>50 " + won.battle_report().SerializeAsString()};
    EXPECT_EQ(replays(), fought);

    // The honor arena's point fights: its team against the opponent's lineup as his card shows it, who share his
    // team fight value as its list shows it. The team beats Brann and falls to Dorn, the strongest the server picks; a
    // Dorn a tenth as strong falls to it. A win gains 32 points, a loss takes 16, and the newest report shows the last
    // fight's result and replays it.
    const std::string honorTeam = "7000000000|7000000001|7000000002|7000000007|7000000008|||||||";
    auto honor = [&](const char* enemy) {
        ProtoMessage::MsgHonorArenaFightResult result;
        const std::string body = post("rank/outer/honor_arena_fight", {{"uid", "7"}, {"enemy_uid", enemy}});
        EXPECT_EQ(code(body), 1);
        EXPECT_TRUE(result.ParseFromString(body.substr(1)));
        return result;
    };
    const int64_t points = control_->account("7").at("honor.point");
    const auto beaten = honor("201");
    expectFoughtBy(beaten.battle_report(), honorTeam, Outcome::Won);
    EXPECT_TRUE(attackersStand(beaten.battle_report()));
    EXPECT_EQ(beaten.point_change(), 32);
    EXPECT_EQ(rival(beaten.battle_report()), (std::vector<std::string>{"1000:41:8093", "1004:40:8093", "1009:39:8093",
                                                                       "1011:38:8093", "1006:37:8093"}));
    const auto strongest = honor("203");
    expectFoughtBy(strongest.battle_report(), honorTeam, Outcome::Lost);
    EXPECT_FALSE(attackersStand(strongest.battle_report()));
    EXPECT_EQ(strongest.point_change(), -16);
    EXPECT_EQ(
        rival(strongest.battle_report()),
        (std::vector<std::string>{"1000:44:8946", "1004:43:8946", "1006:42:8946", "1011:41:8946", "1009:40:8946"}));
    EXPECT_EQ(control_->account("7").at("honor.point"), points + 32 - 16);
    // The point ranking, asked with the zone alone as the client asks it, lists the player who asks at his level
    // and with the points his fights left him.
    const auto ranking = reply<ProtoMessage::MsgHonorArenaUserBriefInfoList>(
        "rank/outer/honor_arena_fetch_point_rank_list", {{"zone", "1"}});
    auto own =
        std::find_if(ranking.list().begin(), ranking.list().end(), [](const auto& row) { return row.uid() == "7"; });
    ASSERT_NE(own, ranking.list().end());
    EXPECT_EQ(own->point(), points + 32 - 16);
    EXPECT_EQ(own->level(), control_->account("7").at("level"));
    auto honorReplay = [&] {
        const auto list = reply<ProtoMessage::MsgHonorArenaPointReportList>("rank/outer/honor_arena_fetch_point_report",
                                                                            {{"uid", "7"}});
        ProtoMessage::MsgLobbyBattleReport battle;
        if (list.report_size() > 0)
            EXPECT_TRUE(battle.ParseFromString(
                decodeBase64(ServerShared::GameUtils::DecompressString(list.report(0).fight_data(), 1u << 20))));
        return battle.SerializeAsString();
    };
    EXPECT_EQ(honorReplay(), strongest.battle_report().SerializeAsString());
    // The newest report and the fight's opponent list show each opponent with his card's round face, as the
    // reports before it and the list before the fight do.
    const auto reports =
        reply<ProtoMessage::MsgHonorArenaPointReportList>("rank/outer/honor_arena_fetch_point_report", {{"uid", "7"}});
    ASSERT_GT(reports.report_size(), 0);
    EXPECT_EQ(reports.report(0).defender_name(), "Dorn");
    EXPECT_EQ(reports.report(0).defender_face(), "1004_HF1.png");
    ASSERT_EQ(strongest.user_info().enemy_size(), 3);
    EXPECT_EQ(strongest.user_info().enemy(2).uid(), "203");
    EXPECT_EQ(strongest.user_info().enemy(2).face(), "1004_HF1.png");

    server_->stop();
    startWith(data);
    EXPECT_EQ(replays(), fought);
    EXPECT_EQ(honorReplay(), strongest.battle_report().SerializeAsString());

    // A Dorn whose card gives his team a tenth of its fight value.
    const fs::path cards = root_ / "replies/lobby/out/get_other_user_info.txtpb";
    std::stringstream sample;
    sample << std::ifstream(cards).rdbuf();
    std::string weaker = sample.str();
    const std::string power = "#! start card.203.power 134200";
    ASSERT_NE(weaker.find(power), std::string::npos);
    weaker.replace(weaker.find(power), power.size(), "#! start card.203.power 13420");
    std::ofstream(cards, std::ios::binary) << weaker;
    server_->stop();
    fs::remove_all(data);
    startWith(data);
    const int64_t before = control_->account("7").at("honor.point");
    const auto beatenNow = honor("203");
    expectFoughtBy(beatenNow.battle_report(), honorTeam, Outcome::Won);
    EXPECT_TRUE(attackersStand(beatenNow.battle_report()));
    EXPECT_EQ(beatenNow.point_change(), 32);
    EXPECT_EQ(rival(beatenNow.battle_report()),
              (std::vector<std::string>{"1000:44:894", "1004:43:894", "1006:42:894", "1011:41:894", "1009:40:894"}));
    EXPECT_EQ(control_->account("7").at("honor.point"), before + 32);
    const auto list =
        reply<ProtoMessage::MsgHonorArenaPointReportList>("rank/outer/honor_arena_fetch_point_report", {{"uid", "7"}});
    ASSERT_GT(list.report_size(), 0);
    EXPECT_TRUE(list.report(0).is_attack_win());
    EXPECT_EQ(list.report(0).attacker_point_after() - list.report(0).attacker_point_before(), 32);
    EXPECT_EQ(honorReplay(), beatenNow.battle_report().SerializeAsString());
}

// A lost fight leaves each foe the share of its hit points that the team falls short by, in every mode alike: a
// team nearer the strength its foes ask comes nearer to felling them, and no foe is ever worn to nothing. Against a
// rival player's side, whose hit points grow with the strength he asks, the team lasts only that share of the fight
// too, and so takes of each foe the square of its share.
TEST_F(StandinAccountTest, ALostFightLeavesEachFoeTheShareTheTeamFallsShortBy) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/get_debris_info",
                     "lobby/out/sky_tower_fight", "lobby/out/profression_tower_fight",
                     "lobby/out/start_arena_challenge", "lobby/out/get_arena_challenge_list",
                     "lobby/out/get_arena_rank_list", "lobby/out/refresh_arena_challenge_list",
                     "lobby/out/get_user_arena_user_info", "lobby/out/add_array_position",
                     "rank/outer/honor_arena_get_info", "rank/outer/honor_arena_fight", "lobby/out/get_other_user_info",
                     "lobby/out/zszz_get_info", "lobby/out/zszz_fight", "lobby/out/zszz_change_defend_team"});
    ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", "8"}})), 1);
    ASSERT_EQ(code(post("lobby/out/get_arena_challenge_list", {{"uid", "8"}})), 1);
    // Lia weakened, so that the new account's lineup (2,500) falls short of the sky tower's first layer (3,000).
    control_->reply("lobby/out/grow", "#! reply ok\n#! set hero.8000000001.fight_value 1000");
    ASSERT_EQ(code(post("lobby/out/grow", {{"uid", "8"}})), 1);
    auto report = [&]<typename M>(const std::string& path, const FormFields& fields, auto pick) {
        return pick(reply<M>(path, fields));
    };
    struct Case {
        const char* mode;
        const char* uid;
        std::string team;  // the heroes who fight, whose fight values make the team's strength
        int64_t need;      // the strength the foes ask
        bool rival;        // a rival player's side, whose hit points follow his strength
        std::function<ProtoMessage::MsgLobbyBattleReport()> fight;
    };
    const std::string lineup = "8000000000|8000000001";
    const std::string honorTeam = "7000000000|7000000001|7000000002|7000000007|7000000008";
    // The sample player's defence team of two (37,400), short of Sunniva's four (41,000).
    const std::string defence = "7000000001|7000000002";
    ASSERT_EQ(code(post("lobby/out/zszz_change_defend_team", {{"uid", "7"}, {"team", defence}})), 1);
    const std::vector<Case> cases = {
        {"sky tower, its first layer's three guards", "8", lineup, 3000, false,
         [&] {
             return report.operator()<ProtoMessage::MsgSkyTowerFightResult>(
                 "lobby/out/sky_tower_fight", {{"uid", "8"}, {"layer", "1"}, {"team", lineup}},
                 [](const auto& r) { return r.battle_report(); });
         }},
        {"the archers' tower, its second layer's boss", "8", "8000000000", 3000, false,
         [&] {
             return report.operator()<ProtoMessage::MsgProfressionTowerBattleResult>(
                 "lobby/out/profression_tower_fight",
                 {{"uid", "8"}, {"type", "2"}, {"layer", "2"}, {"team", "8000000000"}},
                 [](const auto& r) { return r.lobby_battle_report(); });
         }},
        {"the arena, Mira's five", "8", lineup, 11020, true,
         [&] {
             return report.operator()<ProtoMessage::MsgArenaChallengeResult>(
                 "lobby/out/start_arena_challenge", {{"uid", "8"}, {"target_uid", "1203"}, {"target_rank", "70"}},
                 [](const auto& r) { return r.battle_report(); });
         }},
        {"the war of the gods, Sunniva's four", "7", defence, 41000, true,
         [&] {
             return zszzFight(reply<ProtoMessage::MsgZSZZBattleReportResult>(
                 "lobby/out/zszz_fight", {{"uid", "7"}, {"target_rank_show", "4"}}));
         }},
        {"the honor arena, Dorn's five", "7", honorTeam, 134200, true,
         [&] {
             return report.operator()<ProtoMessage::MsgHonorArenaFightResult>(
                 "rank/outer/honor_arena_fight", {{"uid", "7"}, {"enemy_uid", "203"}},
                 [](const auto& r) { return r.battle_report(); });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const auto held = control_->account(c.uid);
        int64_t strength = 0;
        for (const auto& hid : split(c.team)) strength += held.at("hero." + hid + ".fight_value");
        ASSERT_LT(strength, c.need) << "the team is to fall short";
        const auto battle = c.fight();
        EXPECT_FALSE(battle.report().is_attack_win());
        std::set<int64_t> heroes;
        for (const auto& hero : battle.entity_attack()) heroes.insert(hero.entity_id());
        std::map<int64_t, int64_t> dealt;
        for (const auto& round : battle.report().rounds())
            for (const auto& step : round.steps())
                for (const auto& effect : step.skill_effects())
                    for (const auto& hit : effect.results())
                        if (heroes.count(step.entity_id_attack())) dealt[hit.entity_idx()] -= hit.damage();
        ASSERT_GT(battle.entity_defend_size(), 0);
        for (const auto& foe : battle.entity_defend()) {
            const int64_t hp = foe.attr_all().attr_fight(0).attr_value();
            const int64_t taken = c.rival ? hp * strength / c.need * strength / c.need : hp * strength / c.need;
            EXPECT_EQ(hp - dealt[foe.entity_id()], std::max<int64_t>(1, hp - taken))
                << "foe " << foe.config_id() << " of " << hp << " hit points, the team at " << strength << " of "
                << c.need;
        }
    }
}

// No hero stands on both sides of an arena, war-of-the-gods or honor arena fight: a rival's hero that the team fields
// too is taken by the first hero neither side fields, and the rival still fields his whole side, each hero once.
TEST_F(StandinAccountTest, NoHeroStandsOnBothSidesOfAFight) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/get_debris_info",
                     "lobby/out/get_hero_attribute", "lobby/out/start_arena_challenge",
                     "lobby/out/get_arena_challenge_list", "lobby/out/get_arena_rank_list",
                     "lobby/out/refresh_arena_challenge_list", "lobby/out/get_user_arena_user_info",
                     "lobby/out/add_array_position", "rank/outer/honor_arena_get_info", "rank/outer/honor_arena_fight",
                     "lobby/out/get_other_user_info", "lobby/out/zszz_get_info", "lobby/out/zszz_fight",
                     "lobby/out/zszz_change_defend_team"});
    for (const char* uid : {"7", "8"}) ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", uid}})), 1);
    ASSERT_EQ(code(post("lobby/out/get_arena_challenge_list", {{"uid", "8"}})), 1);
    // The sample player's war-of-the-gods defence of Mira (1003) and Tovan (1004), as Sunniva fields them.
    ASSERT_EQ(code(post("lobby/out/zszz_change_defend_team", {{"uid", "7"}, {"team", "7000000003|7000000004"}})), 1);
    // The new account with Sela (1005) on its third place, as Mira (1203) fields her; the sample player's honor team
    // with Tovan (1004) and Kade (1006), as Brann (201) fields them.
    control_->reply("lobby/out/sela",
                    "#! reply ok\n#! set hero.8000000002.cid 1005\n#! set hero.8000000002.level 1\n"
                    "#! set hero.8000000002.fight_value 1500\n#! set lineup.3 8000000002");
    ASSERT_EQ(code(post("lobby/out/sela", {{"uid", "8"}})), 1);
    control_->reply("rank/outer/honor_team",
                    "#! reply ok\n#! set honor.team \"7000000000|7000000004|7000000006|7000000007|||||||||\"");
    ASSERT_EQ(code(post("rank/outer/honor_team", {{"uid", "7"}})), 1);
    const std::vector<std::pair<const char*, std::function<ProtoMessage::MsgLobbyBattleReport()>>> fights = {
        {"the arena, the new account against Mira",
         [&] {
             return reply<ProtoMessage::MsgArenaChallengeResult>(
                        "lobby/out/start_arena_challenge",
                        {{"uid", "8"}, {"target_uid", "1203"}, {"target_rank", "70"}})
                 .battle_report();
         }},
        {"the war of the gods, the sample player against Sunniva",
         [&] {
             return zszzFight(reply<ProtoMessage::MsgZSZZBattleReportResult>(
                 "lobby/out/zszz_fight", {{"uid", "7"}, {"target_rank_show", "4"}}));
         }},
        {"the honor arena, the sample player against Brann",
         [&] {
             return reply<ProtoMessage::MsgHonorArenaFightResult>("rank/outer/honor_arena_fight",
                                                                  {{"uid", "7"}, {"enemy_uid", "201"}})
                 .battle_report();
         }},
    };
    for (const auto& [mode, fight] : fights) {
        SCOPED_TRACE(mode);
        const auto battle = fight();
        std::set<int32_t> team;
        for (const auto& hero : battle.entity_attack()) team.insert(hero.config_id());
        ASSERT_GE(team.size(), 2u);
        std::set<int32_t> rival;
        for (const auto& hero : battle.entity_defend()) {
            EXPECT_TRUE(rival.insert(hero.config_id()).second) << hero.config_id() << " twice on the rival's side";
            if (hero.config_id() != 1000)
                EXPECT_FALSE(team.contains(hero.config_id())) << hero.config_id() << " on both sides";
        }
        EXPECT_GE(rival.size(), 4u) << "his side whole";
        EXPECT_EQ(battle.entity_defend(0).config_id(), 1000) << "his main hero leads";
        // Each hero of his strikes: none stands through a fight dealing nothing.
        std::map<int32_t, int64_t> dealt;
        for (const auto& round : battle.report().rounds())
            for (const auto& step : round.steps())
                for (const auto& effect : step.skill_effects())
                    for (const auto& hit : effect.results()) dealt[step.entity_id_attack()] -= hit.damage();
        for (const auto& hero : battle.entity_defend())
            EXPECT_GT(dealt[hero.entity_id()], 0) << hero.config_id() << " of the rival's side dealt nothing";
    }
}

// A lost arena challenge's report follows both sides, as a won one does: the new account's lineup (4,400) deals
// less to Corwin Ashford (16,050) than to Mira (11,020), each hero less, its main hero alone less to her than beside
// Lia, and none of the rival's five falls.
TEST_F(StandinAccountTest, ALostArenaFightsReportFollowsTheHeroesFieldedAndTheRivals) {
    startWithSample({"lobby/out/reload_hero_data", "lobby/out/get_hero_attribute", "lobby/out/add_array_position",
                     "lobby/out/remove_array_position", "lobby/out/start_arena_challenge",
                     "lobby/out/get_arena_challenge_list", "lobby/out/get_user_arena_user_info",
                     "lobby/out/get_other_user_info", "lobby/out/get_arena_rank_list"});
    ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", "8"}})), 1);
    ASSERT_EQ(code(post("lobby/out/get_arena_challenge_list", {{"uid", "8"}})), 1);
    // What each attacker dealt (entity id: damage), and whether a defender fell.
    struct Dealt {
        std::map<int64_t, int64_t> by;
        int64_t total = 0;
        bool defenderFell = false;
    };
    auto challenge = [&](const char* rival, const char* rank) {
        ProtoMessage::MsgArenaChallengeResult result;
        const std::string body =
            post("lobby/out/start_arena_challenge", {{"uid", "8"}, {"target_uid", rival}, {"target_rank", rank}});
        EXPECT_EQ(code(body), 1) << rival;
        EXPECT_TRUE(result.ParseFromString(body.substr(1)));
        const auto& battle = result.battle_report();
        EXPECT_FALSE(battle.report().is_attack_win()) << rival;
        std::set<int64_t> attackers;
        for (const auto& hero : battle.entity_attack()) attackers.insert(hero.entity_id());
        Dealt dealt;
        for (const auto& round : battle.report().rounds())
            for (const auto& step : round.steps())
                if (attackers.count(step.entity_id_attack()))
                    for (const auto& effect : step.skill_effects())
                        for (const auto& hit : effect.results()) {
                            dealt.by[step.entity_id_attack()] -= hit.damage();
                            dealt.total -= hit.damage();
                            dealt.defenderFell |= hit.is_dead();
                        }
        return dealt;
    };
    const Dealt stronger = challenge("1202", "50"), weaker = challenge("1203", "70");
    EXPECT_GT(stronger.total, 0);
    EXPECT_LT(stronger.total * 10, weaker.total * 9) << "a stronger rival is dealt less";
    EXPECT_FALSE(stronger.defenderFell || weaker.defenderFell);
    ASSERT_EQ(weaker.by.size(), 2u) << "the main hero and Lia";
    for (const auto& [hero, dealt] : weaker.by) EXPECT_LT(stronger.by.at(hero), dealt) << hero;
    ASSERT_EQ(code(post("lobby/out/remove_array_position", {{"uid", "8"}, {"hid", "8000000001"}})), 1);
    const Dealt alone = challenge("1203", "70");
    ASSERT_EQ(alone.by.size(), 1u);
    EXPECT_LT(alone.total, weaker.by.at(0)) << "the main hero deals less when he fights alone";
}

// The arena is one ladder for each account: its rank list, its challenger lists and the player's own record show
// every player at the same rank, and the new account's challenges are fought as the sample player's are, so once
// it has grown stronger it climbs, each rival it beats from below standing at the rank it left.
TEST_F(StandinAccountTest, ArenaRanksAreOneLadderThatEachAccountsFightsMove) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/get_debris_info",
                     "lobby/out/add_array_position", "lobby/out/start_arena_challenge",
                     "lobby/out/get_arena_challenge_list", "lobby/out/refresh_arena_challenge_list",
                     "lobby/out/get_arena_rank_list", "lobby/out/get_user_arena_user_info",
                     "lobby/out/get_arena_challenge_report_list", "lobby/out/get_other_user_info"});
    ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", "8"}})), 1);
    using Rows = std::vector<std::string>;
    auto rows = [](const ProtoMessage::MsgArenaUserBriefInfoList& list) {
        Rows out;
        for (const auto& row : list.user_list())
            out.push_back(row.uid() + "@" + std::to_string(row.rank()) + ":" + std::to_string(row.fight_power()));
        return out;
    };
    // Before anyone has fought, the rivals' ranks follow their figures, each at least as strong as every rival below
    // him; the two accounts, who have not climbed yet, may stand below weaker ones.
    for (const char* uid : {"7", "8"}) {
        const auto list = reply<ProtoMessage::MsgArenaUserBriefInfoList>(
            "lobby/out/get_arena_rank_list", {{"uid", uid}, {"begin_rank", "1"}, {"end_rank", "100"}});
        int64_t weakest_above = std::numeric_limits<int64_t>::max();
        for (const auto& row : list.user_list()) {
            if (row.uid() == "7" || row.uid() == "8") continue;
            EXPECT_LE(row.fight_power(), weakest_above)
                << uid << ": " << row.uid() << " at " << row.rank() << " is stronger than a rival ranked above";
            weakest_above = std::min<int64_t>(weakest_above, row.fight_power());
        }
    }
    // The first hundred ranks, the challengers, and the rank the own record shows, each checked against the others:
    // the ladder holds each player once, in rank order, the player at his own rank, and every challenger at the rank
    // and fight value the ladder gives him.
    auto ladder = [&](const char* uid) {
        const auto top = reply<ProtoMessage::MsgArenaUserBriefInfoList>(
            "lobby/out/get_arena_rank_list", {{"uid", uid}, {"begin_rank", "1"}, {"end_rank", "100"}});
        const auto own =
            reply<ProtoMessage::MsgArenaUserDetailInfo>("lobby/out/get_user_arena_user_info", {{"uid", uid}});
        std::set<std::string> seen;
        uint32_t last = 0;
        for (const auto& row : top.user_list()) {
            EXPECT_GT(row.rank(), last) << uid << ": in rank order, one player a rank";
            EXPECT_TRUE(seen.insert(row.uid()).second) << uid << ": " << row.uid() << " once";
            last = row.rank();
            if (row.uid() == uid) EXPECT_EQ(row.rank(), own.brief_info().rank()) << uid << ": at his own rank";
        }
        EXPECT_TRUE(seen.count(uid)) << uid << " on his ladder";
        const Rows all = rows(top);
        for (const char* path : {"lobby/out/get_arena_challenge_list", "lobby/out/refresh_arena_challenge_list"})
            for (const std::string& row : rows(reply<ProtoMessage::MsgArenaUserBriefInfoList>(path, {{"uid", uid}}))) {
                EXPECT_NE(std::find(all.begin(), all.end(), row), all.end()) << uid << ": " << row << " of " << path;
                EXPECT_NE(row.substr(0, row.find('@')), uid) << uid << " challenges no one but rivals";
            }
        Rows around;  // the ladder from rank 40 on
        for (const std::string& row : all)
            if (std::stoi(row.substr(row.find('@') + 1)) >= 40) around.push_back(row.substr(0, row.find(':')));
        return around;
    };
    EXPECT_EQ(ladder("8"),
              (Rows{"1201@40", "npc_45@45", "1202@50", "npc_52@52", "7@57", "npc_60@60", "1203@70", "8@71"}));
    EXPECT_EQ(ladder("7"), (Rows{"1201@40", "npc_45@45", "1202@50", "npc_52@52", "7@57", "npc_60@60", "1203@70"}));

    auto challenge = [&](const char* uid, const char* target, const char* rank) {
        ProtoMessage::MsgArenaChallengeResult result;
        const std::string body =
            post("lobby/out/start_arena_challenge", {{"uid", uid}, {"target_uid", target}, {"target_rank", rank}});
        if (code(body) != 1) return std::string("refused ") + std::to_string(code(body));
        EXPECT_TRUE(result.ParseFromString(body.substr(1)));
        return std::string(result.battle_report().report().is_attack_win() ? "won" : "lost");
    };
    // At its first lineup (4,400) the new account loses to Mira (11,020) and keeps its rank.
    EXPECT_EQ(challenge("8", "1203", "70"), "lost");
    // Grown stronger than the guards and Mira above it (its main hero at 16,000), with challenges bought, it beats
    // each; the sample player, at his own 127,600, beats it.
    control_->reply("lobby/out/grow",
                    "#! reply ok\n#! set hero.8000000000.fight_value 16000\n#! set arena.fights_left 4");
    ASSERT_EQ(code(post("lobby/out/grow", {{"uid", "8"}})), 1);
    EXPECT_EQ(challenge("8", "1203", "70"), "won");
    EXPECT_EQ(challenge("8", "1203", "70"), "refused 47") << "Mira stands at 71 now";
    EXPECT_EQ(challenge("8", "npc_60", "60"), "won");
    EXPECT_EQ(challenge("8", "1301", "1"), "refused 48") << "the first is far above it";
    EXPECT_EQ(challenge("8", "114", "12"), "refused 48");
    EXPECT_EQ(challenge("8", "7", "57"), "lost");
    EXPECT_EQ(challenge("8", "npc_52", "52"), "won");
    auto account = control_->account("8");
    EXPECT_EQ(account.at("arena.rank"), 52);
    EXPECT_EQ(account.at("arena.fights_left"), 0);
    EXPECT_EQ(account.at("1:9"), 5 + 20 + 20 + 5 + 20);
    EXPECT_EQ(ladder("8"),
              (Rows{"1201@40", "npc_45@45", "1202@50", "8@52", "7@57", "npc_52@60", "npc_60@70", "1203@71"}));
    // Its reports show each fight as fought, the ranks before and after.
    Rows reports;
    const auto kept =
        reply<ProtoMessage::MsgArenaReportList>("lobby/out/get_arena_challenge_report_list", {{"uid", "8"}});
    for (const auto& report : kept.report_list())
        reports.push_back(report.opponent_name() + " " + std::to_string(report.result()) + " " +
                          std::to_string(report.before_rank()) + ">" + std::to_string(report.after_rank()));
    EXPECT_EQ(reports,
              (Rows{"Gate Keeper 1 60>52", "Alden 0 60>60", "Ash Duelist 1 70>60", "Mira 1 71>70", "Mira 0 71>71"}));

    // The sample player's ladder is his own: a win over Corwin Ashford from below swaps the two there.
    EXPECT_EQ(challenge("7", "1202", "50"), "won");
    EXPECT_EQ(ladder("7"), (Rows{"1201@40", "npc_45@45", "7@50", "npc_52@52", "1202@57", "npc_60@60", "1203@70"}));
    EXPECT_EQ(challenge("7", "1202", "57"), "refused 48") << "a rival below him is offered no more";
}

// The holidays' bosses are fought by the team sent, its six at most, at the levels the account holds: the current boss
// falls, any other is worn down and holds.
TEST_F(StandinAccountTest, HolidayBossesAreFoughtByTheTeamSent) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/get_debris_info",
                     "lobby/out/activity_holiday_challenge_boss", "lobby/out/activity_holiday_copy_challenge_boss"});
    const std::string six = "7000000002|7000000001|7000000007|7000000008|7000000000|7000000004";
    const std::string pair = "|7000000001||7000000007";
    struct Fight {
        const char* path;
        const char* boss;
        const std::string& team;
        Outcome outcome;
    };
    for (const Fight& f : {Fight{"lobby/out/activity_holiday_challenge_boss", "1012", pair, Outcome::Won},
                           Fight{"lobby/out/activity_holiday_challenge_boss", "1011", six, Outcome::Held},
                           Fight{"lobby/out/activity_holiday_copy_challenge_boss", "2012", six, Outcome::Won}}) {
        SCOPED_TRACE(std::string(f.path) + " " + f.boss);
        ProtoMessage::MsgActivityHolidayChallengeBossResult result;
        const std::string body = post(f.path, {{"uid", "7"}, {"boss_id", f.boss}, {"team", f.team}});
        ASSERT_EQ(code(body), 1);
        ASSERT_TRUE(result.ParseFromString(body.substr(1)));
        // The sixth fights beside the five: the team as sent, whole.
        expectFoughtBy(result.lobby_battle_report(), f.team, f.outcome);
    }
}

// A legend tale is fought by the team sent, the lent hero at the level the legend hero table gives the stage, against
// the stage's own boss; a won tale pays its reward once, the next one opens only then, and the tales told outlive a
// restart of the stand-in.
TEST_F(StandinAccountTest, LegendTalesAreFoughtByTheTeamSentAndPaidOnce) {
    useSampleReplies({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/get_debris_info",
                      "lobby/out/activity_hero_practice_get_info",
                      "lobby/out/activity_hero_practice_play_legend_challenge_boss",
                      "lobby/out/activity_hero_practice_play_legend_get_reward"});
    const fs::path data = root_ / "data";
    startWith(data);
    auto fight = [&](const char* stage, const std::string& team) {
        ProtoMessage::MsgLobbyBattleReport battle;
        const std::string body = post("lobby/out/activity_hero_practice_play_legend_challenge_boss",
                                      {{"uid", "7"}, {"cfg_id", stage}, {"team", team}});
        EXPECT_EQ(code(body), 1) << stage;
        EXPECT_TRUE(battle.ParseFromString(body.substr(1)));
        return battle;
    };
    auto claim = [&](const char* stage) {
        return post("lobby/out/activity_hero_practice_play_legend_get_reward", {{"uid", "7"}, {"cfg_id", stage}});
    };
    auto boss = [](const ProtoMessage::MsgLobbyBattleReport& battle) {
        EXPECT_EQ(battle.entity_defend_size(), 1);
        if (battle.entity_defend_size() != 1) return std::string();
        const auto& enemy = battle.entity_defend(0);
        return std::to_string(enemy.config_id()) + ":" + std::to_string(enemy.entity_role()) + ":" +
               std::to_string(enemy.level());
    };
    // The second tale waits for the first, and nothing is paid for a tale not won.
    const std::string lentTeam = "1007|7000000001||7000000008";
    EXPECT_EQ(code(post("lobby/out/activity_hero_practice_play_legend_challenge_boss",
                        {{"uid", "7"}, {"cfg_id", "96201"}, {"team", lentTeam}})),
              38);
    EXPECT_EQ(code(claim("96101")), 39);
    // A lone weak hero falls to the ogre; the lent Yara fights at level 55 beside two of the player's heroes and wins.
    const auto lost = fight("96101", "7000000012");
    expectFoughtBy(lost, "7000000012", Outcome::Lost);
    EXPECT_EQ(boss(lost), "96101:12:35");
    EXPECT_EQ(code(claim("96101")), 39);
    const auto won = fight("96101", lentTeam);
    expectFoughtBy(won, lentTeam, Outcome::Won, {{"1007", "1007:55"}});
    EXPECT_EQ(boss(won), "96101:12:35");
    const int64_t gems = control_->account("7").at("1:2");
    ProtoMessage::MsgActivityHeroPracticeLegendResult first;
    ASSERT_TRUE(first.ParseFromString(claim("96101").substr(1)));
    EXPECT_EQ(first.hero_legend_reward_get(), "96101");
    ASSERT_EQ(first.reward_size(), 1);
    EXPECT_EQ(first.reward(0).count(), 100);
    EXPECT_EQ(control_->account("7").at("1:2"), gems + 100);
    EXPECT_EQ(code(claim("96101")), 40) << "paid once";
    EXPECT_EQ(control_->account("7").at("1:2"), gems + 100);

    // After a restart the first tale is told: the second is fought, its lent Yara at level 60 against its own boss,
    // and claimed, and the info lists both.
    server_->stop();
    startWith(data);
    const auto second = fight("96201", "7000000000|1007");
    expectFoughtBy(second, "7000000000|1007", Outcome::Won, {{"1007", "1007:60"}});
    EXPECT_EQ(boss(second), "96201:12:40");
    ProtoMessage::MsgActivityHeroPracticeLegendResult next;
    ASSERT_TRUE(next.ParseFromString(claim("96201").substr(1)));
    EXPECT_EQ(next.hero_legend_reward_get(), "96101|96201");
    EXPECT_EQ(next.reward(0).count(), 200);
    const auto info = reply<ProtoMessage::MsgActivityHeroPracticeInfoResult>(
        "lobby/out/activity_hero_practice_get_info", {{"uid", "7"}});
    EXPECT_EQ(info.info().hero_legend_reward_get(), "96101|96201");
    EXPECT_EQ(code(post("lobby/out/activity_hero_practice_play_legend_challenge_boss",
                        {{"uid", "7"}, {"cfg_id", "99999"}, {"team", lentTeam}})),
              23)
        << "no such tale";
}

// The sample world's events run from when the world started them for the account: a day and a restart later, every
// event ends when it ended at the first login, so its count-down has run on by the day.
TEST_F(StandinAccountTest, TheSampleWorldsEventsEndWhereTheyEndedAtTheFirstLogin) {
    useSampleReplies({"lobby/out/event_get_all"});
    const fs::path data = root_ / "data";
    startWith(data);
    auto ends = [&] {
        const auto all = reply<ProtoMessage::MsgEventAllResult>("lobby/out/event_get_all", {{"uid", "7"}});
        std::vector<std::pair<int64_t, int64_t>> out;
        for (const auto& event : all.config_info().event_config_list())
            out.emplace_back(event.start_time(), event.end_time());
        for (const auto& item : all.config_info().event_item_config_list())
            out.emplace_back(item.start_time(), item.end_time());
        return out;
    };
    const auto first = ends();
    ASSERT_FALSE(first.empty());
    const int64_t created = control_->account("7")["created"];
    EXPECT_GT(first.front().second, created);
    server_->stop();
    startWith(data);
    server_->setClockOffset(86400);
    EXPECT_EQ(ends(), first);
}

// The spans a schedule names, by where they stand in the message: each message of it that has a start (a
// start or open time, a stage's start) and an end.
std::map<std::string, std::pair<int64_t, int64_t>> scheduleSpans(const google::protobuf::Message& message,
                                                                 const std::string& at = "") {
    std::map<std::string, std::pair<int64_t, int64_t>> out;
    const auto* reflection = message.GetReflection();
    std::optional<int64_t> start, end;
    std::vector<const google::protobuf::FieldDescriptor*> fields;
    reflection->ListFields(message, &fields);
    for (const auto* field : fields) {
        using Field = google::protobuf::FieldDescriptor;
        if (field->cpp_type() == Field::CPPTYPE_MESSAGE) {
            const int count = field->is_repeated() ? reflection->FieldSize(message, field) : 1;
            for (int i = 0; i < count; ++i) {
                const auto& inner = field->is_repeated() ? reflection->GetRepeatedMessage(message, field, i)
                                                         : reflection->GetMessage(message, field);
                out.merge(scheduleSpans(inner, at + "/" + field->name() + "." + std::to_string(i)));
            }
            continue;
        }
        if (field->is_repeated()) continue;
        int64_t value = 0;
        if (field->cpp_type() == Field::CPPTYPE_INT64)
            value = reflection->GetInt64(message, field);
        else if (field->cpp_type() == Field::CPPTYPE_INT32)
            value = reflection->GetInt32(message, field);
        else if (field->cpp_type() == Field::CPPTYPE_UINT64)
            value = static_cast<int64_t>(reflection->GetUInt64(message, field));
        else
            continue;
        // A season's first start and last end: a sign-up's start, a fight's end.
        const std::string& name = field->name();
        if (name == "start_time" || name == "open_time" || name.ends_with("_time_start"))
            start = std::min(start.value_or(value), value);
        if (name == "end_time" || name.ends_with("_time_end")) end = std::max(end.value_or(value), value);
    }
    if (start && end) out[at] = {*start, *end};
    return out;
}

// The sample world's events, summons, activities and seasons run again and again from when the account was made:
// a restart and a day later each names the span it named at the first login, and two months on every one that was
// under way then is under way again, as long as it was, so no entry of the lobby ends for good.
TEST_F(StandinAccountTest, TheSampleWorldsSchedulesRunInPeriodsFromTheAccountsMaking) {
    struct Schedule {
        const char* call;
        const char* type;
    };
    const Schedule schedules[] = {
        {"lobby/out/event_get_all", "MsgEventAllResult"},
        {"lobby/out/get_summon_config", "MsgSummonConfigResult"},
        {"lobby/out/trevi_fountain_get_config", "MsgActivityTreviFountainConfigResult"},
        {"lobby/out/activity_hot_get_config", "MsgActivityHotConfigResult"},
        {"lobby/out/activity_holiday_get_config", "MsgConfigActivityHolidayResult"},
        {"lobby/out/activity_hero_practice_get_config", "MsgActivityHeroPracticeConfigResult"},
        {"lobby/out/guild_war_login_info", "MsgGuildWarLoginResult"},
        {"lobby/out/guild_apple_login_info", "MsgGuildAppleLoginResult"},
        {"lobby/out/country_war_get_info", "MsgCountryWarInfoResult"},
        {"lobby/out/gulld_aspl_login_info", "MsgGuildASPLLoginResult"},
        {"lobby/out/zszz_get_info", "MsgZSZZInfoResult"},
    };
    for (const auto& schedule : schedules) useSampleReplies({schedule.call});
    const fs::path data = root_ / "data";
    startWith(data);
    auto spans = [&](const Schedule& schedule) {
        const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(
            std::string("ProtoMessage.") + schedule.type);
        EXPECT_NE(type, nullptr) << schedule.type;
        if (!type) return std::map<std::string, std::pair<int64_t, int64_t>>{};
        std::unique_ptr<google::protobuf::Message> message(
            google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
        EXPECT_TRUE(message->ParseFromString(post(schedule.call, {{"uid", "7"}}).substr(1))) << schedule.call;
        return scheduleSpans(*message);
    };
    std::vector<std::map<std::string, std::pair<int64_t, int64_t>>> first;
    for (const auto& schedule : schedules) {
        first.push_back(spans(schedule));
        EXPECT_FALSE(first.back().empty()) << schedule.call;
    }
    const int64_t created = control_->account("7")["created"];
    server_->stop();
    startWith(data);
    server_->setClockOffset(86400);
    for (size_t i = 0; i < std::size(schedules); ++i) EXPECT_EQ(spans(schedules[i]), first[i]) << schedules[i].call;
    // Two months on, and for a month after: each span keeps its length, and each that was under way at the first
    // login is under way again on some day of that month (the longest period is shorter).
    std::vector<std::map<std::string, bool>> seenRunning(std::size(schedules));
    for (int64_t days = 60; days < 90; ++days) {
        // Off the hour, so that no period's end falls on the moment asked.
        server_->setClockOffset(days * 86400 + 4321);
        const int64_t now = created + days * 86400 + 4321;
        for (size_t i = 0; i < std::size(schedules); ++i) {
            const auto later = spans(schedules[i]);
            for (const auto& [at, span] : first[i]) {
                SCOPED_TRACE(std::string(schedules[i].call) + at + " on day " + std::to_string(days));
                ASSERT_TRUE(later.contains(at));
                EXPECT_EQ(later.at(at).second - later.at(at).first, span.second - span.first);
                if (span.first > created || created >= span.second) continue;  // one still to come, or one over
                EXPECT_GT(later.at(at).second, created + 50 * 86400);
                if (later.at(at).first <= now && now < later.at(at).second) seenRunning[i][at] = true;
            }
        }
    }
    for (size_t i = 0; i < std::size(schedules); ++i)
        for (const auto& [at, span] : first[i])
            if (span.first <= created && created < span.second)
                EXPECT_TRUE(seenRunning[i][at]) << schedules[i].call << at;
}

// The sample world's passes run in periods one after another from when the account was made: the period read at
// one login is the one read a day later, and once it has run out the next one starts where it ended.
TEST_F(StandinAccountTest, APassPeriodStaysUntilItEndsAndTheNextFollows) {
    startWithSample({"lobby/out/load_gift_bounty_society"});
    auto start = [&] {
        const auto out =
            reply<ProtoMessage::MsgGiftBountySociety>("lobby/out/load_gift_bounty_society", {{"uid", "7"}});
        return static_cast<int64_t>(out.period_start_timestamp());
    };
    const int64_t first = start();
    EXPECT_EQ(first, control_->account("7")["created"] - 60 * 3600);
    server_->setClockOffset(86400);
    EXPECT_EQ(start(), first);
    server_->setClockOffset(5 * 86400);
    EXPECT_EQ(start(), first + 7 * 86400);
}

// The sample world's custom offer has slots of kinds of their own, each with choices of its kind, so a choice made
// for one slot leaves the other as it was; a choice of another slot's kind is refused and changes nothing.
TEST_F(StandinAccountTest, ACustomOffersSlotsEachKeepTheirOwnChoice) {
    startWithSample({"lobby/out/get_custom_gift_info", "lobby/out/custom_gift_content_select"});
    const FormFields uid{{"uid", "7"}};
    (void)post("lobby/out/get_custom_gift_info", uid);  // the first login's list holds no offer yet
    const auto list = reply<ProtoMessage::MsgCustomGiftInfoResult>("lobby/out/get_custom_gift_info", uid);
    ASSERT_EQ(list.infos_size(), 1);
    std::vector<std::string> types;
    std::stringstream kinds(list.infos(0).config().giftcontentselect());
    for (std::string type; std::getline(kinds, type, '|');) types.push_back(type);
    ASSERT_EQ(types.size(), 2u);
    EXPECT_NE(types[0], types[1]);
    std::map<std::string, std::set<int32_t>> choices;
    for (const auto& c : list.infos(0).rpt_config_select()) choices[std::to_string(c.type())].insert(c.cfg_id());
    EXPECT_EQ(choices[types[0]], (std::set<int32_t>{31, 32}));
    EXPECT_EQ(choices[types[1]], (std::set<int32_t>{33, 34}));
    auto choose = [&](const char* select) {
        return longCode(post("lobby/out/custom_gift_content_select",
                             {{"uid", "7"}, {"gift_id", "601"}, {"content_select", select}}));
    };
    auto slots = [&] {
        auto a = control_->account("7");
        return std::make_pair(a["custom_gift.601.slot1"], a["custom_gift.601.slot2"]);
    };
    ASSERT_EQ(choose("32|"), 1);
    EXPECT_EQ(slots(), std::make_pair(int64_t{32}, int64_t{0}));
    ASSERT_EQ(choose("32|34"), 1);
    EXPECT_EQ(slots(), std::make_pair(int64_t{32}, int64_t{34}));
    for (const char* wrong : {"32|31", "33|34", "31|32|33"}) {
        EXPECT_NE(choose(wrong), 1) << wrong;
        EXPECT_EQ(slots(), std::make_pair(int64_t{32}, int64_t{34})) << wrong;
    }
}

// The custom offer ends two days after it was first seen, however often the game starts again: a login an hour
// later, after a restart, counts down to the same end.
TEST_F(StandinAccountTest, ACustomOffersEndOutlivesARestart) {
    useSampleReplies({"lobby/out/get_custom_gift_info"});
    const fs::path data = root_ / "data";
    auto login = [&] {
        (void)post("lobby/out/get_custom_gift_info", kSamplePlayer);  // the greeting's list of a fresh start
        const auto list = reply<ProtoMessage::MsgCustomGiftInfoResult>("lobby/out/get_custom_gift_info", kSamplePlayer);
        EXPECT_EQ(list.infos_size(), 1);
        return list.infos_size() == 1 ? list.infos(0).end_time() : int64_t{0};
    };
    startWith(data);
    const int64_t seen = control_->status().now;
    const int64_t end = login();
    EXPECT_NEAR(end, seen + 2 * 86400, 2);
    server_->stop();
    startWith(data);
    server_->setClockOffset(3600);
    EXPECT_EQ(login(), end);
}

// The Aurivel offer's hero joins any account that buys it, as a pulled hero joins, and its next login lists her;
// an account that holds her, under the id a pull or the world gave her, gets her thirty shards instead.
TEST_F(StandinAccountTest, TheAurivelOffersHeroJoinsTheAccountThatBuysIt) {
    startWithSample({"lobby/out/reload_hero_data", "lobby/out/pelmsdk/standin_paid"});
    auto buy = [&](const char* uid) {
        return code(post("lobby/out/pelmsdk/standin_paid",
                         {{"uid", uid}, {"product_id", "corvala.pack.aurivel"}, {"order_id", "o"}}));
    };
    ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", "8"}})), 1) << "the first login";
    EXPECT_FALSE(heroKindsListed("8").contains(1007));
    EXPECT_EQ(buy("8"), 1);
    EXPECT_EQ(control_->account("8")["hero.8001001007.cid"], 1007);
    EXPECT_EQ(control_->account("8")["7:1007"], 0);
    EXPECT_TRUE(heroKindsListed("8").contains(1007));
    EXPECT_EQ(buy("8"), 1);
    EXPECT_EQ(control_->account("8")["7:1007"], 30) << "held already: her shards";
    const int64_t shards = control_->account("7")["7:1007"];
    EXPECT_EQ(buy("7"), 1);
    EXPECT_EQ(control_->account("7")["7:1007"], shards + 30);
    EXPECT_EQ(control_->account("7").count("hero.7001001007.cid"), 0u);
}

// The star-stone shop's Tovan and Lia's summon stones bring their hero as a pull does: a hero the account lacks
// joins it under the id of a call and its next login lists it once, and a hero held, under the id a pull or the
// world gave it, comes as its shards, the account gaining no second one.
TEST_F(StandinAccountTest, TheStarStoneShopsTovanAndLiasStonesJoinAsAPulledHero) {
    useSampleReplies({"lobby/out/reload_hero_data", "lobby/out/buy_star_stone_shop_once", "lobby/out/use_goods"});
    write("replies/lobby/out/gains.txtpb", "#! reply ok\n#! gain 1:12:2000|5:30002:150\n");
    // An account without its first hero, for the road on which Lia is not held (the account, not its login).
    write("replies/lobby/out/test_part.txtpb", "#! reply ok\n#! set hero.$form_hid.cid 0\n");
    startWith(std::nullopt);
    auto buyTovan = [&](const char* uid) {
        return code(post("lobby/out/buy_star_stone_shop_once", {{"uid", uid}, {"cfg_id", "5"}, {"count", "1"}}));
    };
    auto useStones = [&](const char* uid, const char* count) {
        return code(post("lobby/out/use_goods", {{"uid", uid}, {"cfg_id", "30002"}, {"count", count}}));
    };
    ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", "8"}})), 1) << "the first login";
    for (const char* uid : {"7", "8"}) ASSERT_EQ(code(post("lobby/out/gains", {{"uid", uid}})), 1);

    EXPECT_FALSE(heroKindsListed("8").contains(1004));
    ASSERT_EQ(buyTovan("8"), 1);
    EXPECT_EQ(control_->account("8")["hero.8001001004.cid"], 1004);
    EXPECT_EQ(control_->account("8")["hero.8001001004.level"], 1);
    EXPECT_EQ(control_->account("8")["7:1004"], 0);
    EXPECT_TRUE(heroKindsListed("8").contains(1004));
    const int64_t tovanShards = control_->account("7")["7:1004"];
    ASSERT_EQ(buyTovan("7"), 1);
    EXPECT_EQ(control_->account("7")["7:1004"], tovanShards + 20) << "the sample player's Tovan, held: his shards";
    EXPECT_EQ(control_->account("7").count("hero.7001001004.cid"), 0u);

    // The new account's Lia is its own 8000000001: her stones give her shards.
    ASSERT_EQ(useStones("8", "1"), 1);
    EXPECT_EQ(control_->account("8")["7:1001"], 30);
    EXPECT_EQ(control_->account("8").count("hero.8001001001.cid"), 0u);
    // Without her, the first of two calls brings her and the second her shards.
    ASSERT_EQ(code(post("lobby/out/test_part", {{"uid", "8"}, {"hid", "8000000001"}})), 1);
    ASSERT_EQ(useStones("8", "2"), 1);
    EXPECT_EQ(control_->account("8")["hero.8001001001.cid"], 1001);
    EXPECT_EQ(control_->account("8")["7:1001"], 60);
    EXPECT_EQ(control_->account("8")["5:30002"], 0);
}

// The sample world's custom offer after a purchase: it stays in the list marked bought, and no other is made, until
// its end; the player's first action report after that end announces the next offer, which the list then holds
// unbought for two days from when it is seen, with the choices last made, and which can be bought again.
TEST_F(StandinAccountTest, ABoughtCustomOfferIsFollowedByTheNextOnceItsTimeIsOut) {
    startWithSample({"lobby/out/get_custom_gift_info", "lobby/out/custom_gift_content_select",
                     "lobby/out/custom_gift_client_player_action", "lobby/out/pelmsdk/standin_paid"});
    auto offer = [&] {
        const auto list = reply<ProtoMessage::MsgCustomGiftInfoResult>("lobby/out/get_custom_gift_info", kSamplePlayer);
        EXPECT_EQ(list.infos_size(), 1);
        return list.infos_size() == 1 ? list.infos(0) : ProtoMessage::MsgCustomGiftInfo{};
    };
    // Whether an action report announces a new offer.
    auto announces = [&] {
        const size_t before = sentPushes().size();
        EXPECT_EQ(code(post("lobby/out/custom_gift_client_player_action",
                            {{"uid", "7"}, {"client_action", "2"}, {"action_value", "1"}})),
                  1);
        awaitPushes();
        const auto sent = sentPushes();
        return sent.size() > before && sent.back().code == 100036;
    };
    // The payment's own push (100036 too) goes out after its reply: it is waited for, so that the next report's
    // count of pushes starts after it.
    auto buy = [&] {
        const auto paid = code(post("lobby/out/pelmsdk/standin_paid",
                                    {{"uid", "7"}, {"product_id", "corvala.pack.custom601"}, {"order_id", "o"}}));
        awaitPushes();
        return paid;
    };
    EXPECT_EQ(
        reply<ProtoMessage::MsgCustomGiftInfoResult>("lobby/out/get_custom_gift_info", kSamplePlayer).infos_size(), 0);
    EXPECT_FALSE(announces()) << "no offer seen yet";
    const int64_t seen = control_->status().now;
    const auto first = offer();
    EXPECT_FALSE(first.if_buy());
    EXPECT_NEAR(first.end_time(), seen + 2 * 86400, 2);
    ASSERT_EQ(code(post("lobby/out/custom_gift_content_select",
                        {{"uid", "7"}, {"gift_id", "601"}, {"content_select", "31|33"}})),
              1);
    ASSERT_EQ(buy(), 1);
    const int64_t gems = control_->account("7")["1:2"];
    for (int64_t later : {int64_t{0}, int64_t{86400}}) {
        SCOPED_TRACE(later);
        server_->setClockOffset(later);
        const auto bought = offer();
        EXPECT_TRUE(bought.if_buy());
        EXPECT_EQ(bought.end_time(), first.end_time());
        EXPECT_FALSE(announces());
        EXPECT_NE(buy(), 1) << "bought once";
    }
    EXPECT_EQ(control_->account("7")["1:2"], gems);
    // Past its end: the next offer.
    server_->setClockOffset(first.end_time() - seen + 60);
    EXPECT_TRUE(announces());
    const int64_t now = control_->status().now;
    const auto next = offer();
    EXPECT_FALSE(next.if_buy());
    EXPECT_NEAR(next.end_time(), now + 2 * 86400, 2);
    EXPECT_EQ(next.content_select(), "31|33");
    EXPECT_FALSE(announces()) << "announced once";
    EXPECT_EQ(buy(), 1);
    EXPECT_EQ(control_->account("7")["1:2"], gems + 600);
    EXPECT_TRUE(offer().if_buy());
}

// The sample world's pass rows: a claim pays a row's free reward once a period and is kept, so the login after
// shows it claimed and a second claim is refused; a bought pass pays the paid reward once too; a row the pass's goods
// have not reached pays nothing; and the next period starts with nothing claimed.
TEST_F(StandinAccountTest, APassRowIsClaimedOnceAPeriod) {
    useSampleReplies({"lobby/out/load_gift_holycore_hunter", "lobby/out/gift_holycore_hunter_get_award",
                      "lobby/out/pelmsdk/standin_paid"});
    const fs::path data = root_ / "data";
    startWith(data);
    const FormFields row1{{"uid", "7"}, {"id", "1"}};
    auto pass = [&] {
        const auto out =
            reply<ProtoMessage::MsgGiftHolyCoreHunter>("lobby/out/load_gift_holycore_hunter", {{"uid", "7"}});
        return out;
    };
    const int64_t coins = control_->account("7")["1:1"];
    EXPECT_EQ(pass().general_award_received(), 0);
    EXPECT_EQ(code(post("lobby/out/gift_holycore_hunter_get_award", row1)), 1);
    EXPECT_EQ(control_->account("7")["1:1"], coins + 6000);
    EXPECT_EQ(code(post("lobby/out/gift_holycore_hunter_get_award", {{"uid", "7"}, {"id", "2"}})), 39);
    server_->stop();
    startWith(data);
    EXPECT_EQ(pass().general_award_received(), 2);
    EXPECT_EQ(code(post("lobby/out/gift_holycore_hunter_get_award", row1)), 40);
    EXPECT_EQ(control_->account("7")["1:1"], coins + 6000);
    // Bought: the row's paid reward, once.
    post("lobby/out/pelmsdk/standin_paid", {{"uid", "7"}, {"product_id", "corvala.pass.holycore"}, {"order_id", "o"}});
    EXPECT_GE(pass().pay_timestamp(), pass().period_start_timestamp());
    const int64_t gems = control_->account("7")["1:2"];
    EXPECT_EQ(code(post("lobby/out/gift_holycore_hunter_get_award", row1)), 1);
    EXPECT_EQ(control_->account("7")["1:2"], gems + 120);
    EXPECT_EQ(pass().advanced_award_received(), 2);
    EXPECT_EQ(code(post("lobby/out/gift_holycore_hunter_get_award", row1)), 40);
    // The sample's period ends within the day the account was made: the next one starts unclaimed and unbought.
    server_->setClockOffset(86400);
    const auto next = pass();
    EXPECT_EQ(next.general_award_received(), 0);
    EXPECT_EQ(next.advanced_award_received(), 0);
    EXPECT_LT(next.pay_timestamp(), next.period_start_timestamp());
    EXPECT_EQ(code(post("lobby/out/gift_holycore_hunter_get_award", row1)), 1);
    EXPECT_EQ(control_->account("7")["1:1"], coins + 12000);
}

// The sample world's hot activities count top-ups for their week under way: the next week starts with nothing
// topped up and no top-up task claimed, and counts the top-ups made in it.
TEST_F(StandinAccountTest, TheHotTopUpsFollowTheirWeek) {
    startWithSample({"lobby/out/get_task_condition", "lobby/out/get_task_reward", "lobby/out/get_task_info_all",
                     "lobby/out/pelmsdk/standin_paid"});
    const FormFields seven{{"uid", "7"}};
    auto counted = [&](int type) {
        const auto out = reply<ProtoMessage::MsgTaskConditionResult>("lobby/out/get_task_condition", seven);
        for (const auto& condition : out.task_conditions())
            if (condition.type() == type) return static_cast<int64_t>(condition.value_all());
        ADD_FAILURE() << "no counter of type " << type;
        return int64_t{-1};
    };
    auto claimed = [&](int64_t task) {
        const auto out = reply<ProtoMessage::MsgTaskInfoResult>("lobby/out/get_task_info_all", seven);
        for (const auto& info : out.task_infos())
            if (static_cast<int64_t>(info.task_id()) == task) return info.state() == 3;
        return false;
    };
    auto claim = [&](const char* task) {
        return code(post("lobby/out/get_task_reward", {{"uid", "7"}, {"task_id", task}}));
    };
    auto pay = [&](const char* product) {
        post("lobby/out/pelmsdk/standin_paid", {{"uid", "7"}, {"product_id", product}, {"order_id", product}});
    };
    // The first week: the sample player's 300 gems, then a 60-gem top-up on a later day.
    EXPECT_EQ(counted(1000), 300);
    EXPECT_EQ(claim("3201"), 1);
    EXPECT_EQ(claim("3201"), 40);
    EXPECT_TRUE(claimed(3200));
    server_->setClockOffset(86400);
    pay("corvala.gold.60");
    EXPECT_EQ(counted(1000), 360);
    EXPECT_EQ(counted(1001), 2);
    // The next week (the first ends five days after the account was made): nothing counted, nothing claimed.
    server_->setClockOffset(5 * 86400 + 3600);
    EXPECT_EQ(counted(1000), 0);
    EXPECT_EQ(counted(1001), 0);
    EXPECT_EQ(counted(1002), 0);
    EXPECT_FALSE(claimed(3201));
    EXPECT_FALSE(claimed(3200));
    EXPECT_EQ(claim("3201"), 39);
    // Its top-ups count, and its tasks are claimed once more.
    pay("corvala.gold.300");
    EXPECT_EQ(counted(1000), 300);
    EXPECT_EQ(counted(1001), 1);
    EXPECT_EQ(counted(1002), 1);
    EXPECT_EQ(counted(23), 3);  // the account's own record of top-ups goes on
    EXPECT_EQ(claim("3201"), 1);
    EXPECT_TRUE(claimed(3201));
    EXPECT_EQ(claim("3201"), 40);
}

// The sample world's hot spending streak: its days with spending and its streak tasks are the hot activities' week's,
// its day's box the day's, each claimed once; the next week has no day counted and nothing claimed. The hot top-up
// total's task (60 gems in all) is claimed once a week, once the week's top-ups reach it, and a top-up day's box on
// any day of any week.
TEST_F(StandinAccountTest, TheHotSpendingStreakFollowsItsWeek) {
    startWithSample({"lobby/out/get_task_condition", "lobby/out/get_task_reward", "lobby/out/get_task_info_all",
                     "lobby/out/pelmsdk/standin_paid"});
    const FormFields seven{{"uid", "7"}};
    auto spent = [&] {
        const auto out = reply<ProtoMessage::MsgTaskConditionResult>("lobby/out/get_task_condition", seven);
        for (const auto& condition : out.task_conditions())
            if (condition.type() == 1101)
                return std::to_string(condition.value_all()) + "/" + std::to_string(condition.value_today());
        return std::string("none");
    };
    auto claimed = [&] {
        const auto out = reply<ProtoMessage::MsgTaskInfoResult>("lobby/out/get_task_info_all", seven);
        std::string ids;
        for (const auto& info : out.task_infos())
            if (info.task_id() >= 3200 && info.task_id() < 3500 && info.state() == 3)
                ids += std::to_string(info.task_id()) + " ";
        return ids;
    };
    auto claim = [&](const char* task) {
        return code(post("lobby/out/get_task_reward", {{"uid", "7"}, {"task_id", task}}));
    };
    const int64_t created = control_->account("7")["created"];
    EXPECT_EQ(spent(), "3/1");
    EXPECT_EQ(claimed(), "3200 3401 ");
    EXPECT_EQ(claim("3401"), 40);
    EXPECT_EQ(claim("3200"), 40);
    const int64_t gems = control_->account("7")["1:2"];
    EXPECT_EQ(claim("3403"), 1);
    EXPECT_EQ(claim("3403"), 40);
    EXPECT_EQ(claim("3404"), 39);
    EXPECT_EQ(control_->account("7")["1:2"], gems + 100);
    EXPECT_EQ(claim("3400"), 1);
    EXPECT_EQ(claim("3400"), 40);
    EXPECT_EQ(claimed(), "3200 3401 3403 3400 ");
    // The next day (counted from the account's making, as the top-up days are): the day's box waits for a day with
    // spending; the streak's claims stay.
    const int64_t now = control_->status().now;
    server_->setClockOffset(created + 86400 + 60 - now);
    EXPECT_EQ(spent(), "3/0");
    EXPECT_EQ(claimed(), "3200 3401 3403 ");
    EXPECT_EQ(claim("3400"), 39);
    // The next week (the first ends five days after the account was made): nothing counted, nothing claimed.
    server_->setClockOffset(created + 5 * 86400 + 3600 - now);
    EXPECT_EQ(spent(), "0/0");
    EXPECT_EQ(claimed(), "");
    EXPECT_EQ(claim("3401"), 39);
    EXPECT_EQ(claim("3200"), 39);
    // A day without a top-up keeps its box shut, refused by the code alone: the game writes a refusal that carries
    // a message as a fault of the server, so the player would not learn why.
    const auto shut = post("lobby/out/get_task_reward", {{"uid", "7"}, {"task_id", "3300"}});
    EXPECT_EQ(code(shut), 39);
    EXPECT_LE(shut.size(), 2u) << "the refusal carries a message";
    post("lobby/out/pelmsdk/standin_paid", {{"uid", "7"}, {"product_id", "corvala.gold.60"}, {"order_id", "o"}});
    const int64_t coins = control_->account("7")["1:1"];
    EXPECT_EQ(claim("3200"), 1);
    EXPECT_EQ(claim("3200"), 40);
    EXPECT_EQ(control_->account("7")["1:1"], coins + 10000);
    // The top-up opens that day's top-up box too, in this week as in the first.
    EXPECT_EQ(claim("3300"), 1);
    EXPECT_EQ(claim("3300"), 40);
    EXPECT_EQ(claimed(), "3200 3300 ");
}

// The golden-apple duel that the sample player's main hero fought (his hero of round 4) is fought at the fight value
// his account holds, as his round lineup shows it: once the hero has grown stronger, it deals more in the replay,
// and the duel's winner is the side its report gives.
TEST_F(StandinAccountTest, AGoldenAppleDuelIsFoughtByTheHeroesAsTheAccountHoldsThem) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/hero_level_up",
                     "lobby/out/guild_apple_get_qualifying_pk_list", "lobby/out/guild_apple_line_up_info"});
    struct Duel {
        int64_t value = 0;    // the main hero's fight value in the report
        int64_t dealt = 0;    // what it took off the heroes it met
        int64_t shown = 0;    // its fight value on the round's lineup
        bool agrees = false;  // the report's result names the duel's winner
    };
    auto duel = [&] {
        Duel out;
        ProtoMessage::MsgGuildApplePKInfoList list;
        EXPECT_TRUE(
            list.ParseFromString(post("lobby/out/guild_apple_get_qualifying_pk_list", {{"uid", "7"}}).substr(1)));
        for (const auto& pk : list.pk_list()) {
            if (pk.pk_id() != "apple-q04") continue;
            ProtoMessage::MsgGuildAppleBattleReport report;
            EXPECT_TRUE(report.ParseFromString(
                decodeBase64(ServerShared::GameUtils::DecompressString(pk.fight_data(), 1u << 20))));
            int entry = 0;
            for (const auto& hero : report.defender().hero_list())
                if (hero.uid() == "7" && hero.cid() == 1000) {
                    entry = hero.entry_id();
                    out.value = hero.fight_value();
                }
            for (const auto& round : report.round_list())
                if (round.defender_hero().entry_id() == entry) {
                    EXPECT_EQ(round.attacker_hero().attack_fight_value() - round.attacker_hero().remain_fight_value(),
                              round.defender_hero().attack_fight_value() - round.defender_hero().remain_fight_value())
                        << "each side takes off the other what it loses";
                    out.dealt +=
                        round.attacker_hero().attack_fight_value() - round.attacker_hero().remain_fight_value();
                }
            out.agrees = pk.winner() == (report.result() == 1 ? pk.attack_guild_id() : pk.defend_guild_id());
        }
        ProtoMessage::MsgGuildAppleLineupInfo lineup;
        EXPECT_TRUE(lineup.ParseFromString(
            post("lobby/out/guild_apple_line_up_info", {{"uid", "7"}, {"round", "4"}}).substr(1)));
        for (const auto& hero : lineup.member_info().hero_list())
            if (hero.cid() == 1000) out.shown = hero.fight_value();
        return out;
    };
    const Duel before = duel();
    EXPECT_EQ(before.value, control_->account("7").at("hero.7000000000.fight_value"));
    EXPECT_EQ(before.shown, before.value);
    EXPECT_GT(before.dealt, 0);
    EXPECT_TRUE(before.agrees);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(code(post("lobby/out/hero_level_up", {{"uid", "7"}, {"hid", "7000000000"}, {"level_add", "1"}})), 1);
    const Duel after = duel();
    EXPECT_EQ(after.value, control_->account("7").at("hero.7000000000.fight_value"));
    EXPECT_GT(after.value, before.value);
    EXPECT_EQ(after.shown, after.value);
    EXPECT_GT(after.dealt, before.dealt) << "the stronger hero deals more";
    EXPECT_TRUE(after.agrees);
}

// The golden apple's record of the player's guild follows what it did: its qualifying points are 3 for each of
// its qualifying duels it won, as those duels came out, and its members signed up are those still in the guild,
// in every answer that gives them, and in the member count of the match still to come.
TEST_F(StandinAccountTest, TheGoldenApplePointsAndSignUpsFollowTheDuelsAndTheMembers) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data",
                     "lobby/out/guild_apple_get_qualifying_pk_list", "lobby/out/guild_apple_get_info",
                     "lobby/out/guild_apple_login_info", "lobby/out/guild_apple_get_qualifying_rank",
                     "lobby/out/guild_apple_get_pk_list", "guild/outer/get_member_list", "guild/outer/kick_out"});
    // The duels won, by the winners of the qualifying list.
    auto won = [&] {
        const auto list = reply<ProtoMessage::MsgGuildApplePKInfoList>("lobby/out/guild_apple_get_qualifying_pk_list",
                                                                       {{"uid", "7"}});
        int count = 0;
        for (const auto& pk : list.pk_list()) count += pk.winner() == "g-1001";
        return count;
    };
    // The guild's points and sign-ups as each answer gives them, and the next match's member count.
    auto tally = [&] {
        std::vector<std::string> out;
        auto add = [&](const ProtoMessage::MsgGuildAppleGuildInfo& guild) {
            out.push_back(std::to_string(guild.point()) + "/" + std::to_string(guild.sign_up_count()));
        };
        add(reply<ProtoMessage::MsgGuildAppleInfo>("lobby/out/guild_apple_get_info", {{"uid", "7"}}).guild_info());
        add(reply<ProtoMessage::MsgGuildAppleLoginResult>("lobby/out/guild_apple_login_info", {{"uid", "7"}})
                .info()
                .guild_info());
        const auto ranking = reply<ProtoMessage::MsgGuildAppleQualifyingRankInfoList>(
            "lobby/out/guild_apple_get_qualifying_rank", {{"uid", "7"}});
        for (const auto& guild : ranking.guild_list())
            if (guild.gid() == "g-1001") add(guild);
        const auto matches = reply<ProtoMessage::MsgGuildApplePKInfoList>("lobby/out/guild_apple_get_pk_list",
                                                                          {{"uid", "7"}, {"step", "3"}});
        for (const auto& pk : matches.pk_list())
            if (pk.status() == 0 && pk.attack_guild_id() == "g-1001")
                out.push_back("next " + std::to_string(pk.attack_guild_member_count()));
        return out;
    };
    const int before = won();
    EXPECT_EQ(before, 8);
    const std::string shown = std::to_string(3 * before) + "/6";
    EXPECT_EQ(tally(), (std::vector<std::string>{shown, shown, shown, "next 6"}));
    // Hero 7000000002, who lost the sixth duel to Ironhold, grown until it wins it.
    control_->reply("lobby/out/grow", "#! reply ok\n#! set hero.7000000002.fight_value 31600");
    ASSERT_EQ(code(post("lobby/out/grow", {{"uid", "7"}})), 1);
    EXPECT_EQ(won(), before + 1);
    // A member removed leaves the sign-ups.
    ASSERT_EQ(code(post("guild/outer/kick_out", {{"uid", "7"}, {"member_uid", "113"}})), 1);
    const std::string later = std::to_string(3 * (before + 1)) + "/5";
    EXPECT_EQ(tally(), (std::vector<std::string>{later, later, later, "next 5"}));
}

// The golden apple's qualifying ranking is ordered by points (of two guilds with as many, the stronger first) and
// each guild's place is its row's, so the player's guild, whose points follow its duels, moves down the list when
// it wins fewer of them; its record gives the same place, and so does the ranking that supporting a guild returns.
TEST_F(StandinAccountTest, TheGoldenAppleRankingFollowsThePoints) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/guild_apple_get_info",
                     "lobby/out/guild_apple_login_info", "lobby/out/guild_apple_get_qualifying_rank",
                     "lobby/out/guild_apple_support"});
    // Dawnguard's place in each answer, after checking the order and the places of the ranking.
    auto places = [&] {
        std::vector<int> out;
        for (const char* path : {"lobby/out/guild_apple_get_qualifying_rank", "lobby/out/guild_apple_support"}) {
            const auto ranking =
                reply<ProtoMessage::MsgGuildAppleQualifyingRankInfoList>(path, {{"uid", "7"}, {"gid", "g-2014"}});
            EXPECT_EQ(ranking.guild_list_size(), 36) << path;
            for (int k = 0; k < ranking.guild_list_size(); ++k) {
                const auto& guild = ranking.guild_list(k);
                EXPECT_EQ(guild.qualifying_rank(), k + 1) << path << " " << guild.guild_name();
                if (k > 0) {
                    const auto& above = ranking.guild_list(k - 1);
                    EXPECT_TRUE(above.point() > guild.point() ||
                                (above.point() == guild.point() && above.fight_value() >= guild.fight_value()))
                        << path << ": " << above.guild_name() << " " << above.point() << " above " << guild.guild_name()
                        << " " << guild.point();
                }
                if (guild.gid() == "g-1001") out.push_back(k + 1);
            }
        }
        out.push_back(reply<ProtoMessage::MsgGuildAppleInfo>("lobby/out/guild_apple_get_info", {{"uid", "7"}})
                          .guild_info()
                          .qualifying_rank());
        out.push_back(reply<ProtoMessage::MsgGuildAppleLoginResult>("lobby/out/guild_apple_login_info", {{"uid", "7"}})
                          .info()
                          .guild_info()
                          .qualifying_rank());
        return out;
    };
    const std::vector<int> before = places();
    EXPECT_EQ(before, std::vector<int>(4, before.front()));
    // Its heroes weakened until it wins none of the duels its own heroes decide.
    std::string weaken = "#! reply ok\n";
    for (const char* hid : {"7000000000", "7000000001", "7000000002", "7000000003", "7000000004", "7000000007",
                            "7000000008", "7000000009", "7000000010", "7000000012"})
        weaken += std::string("#! set hero.") + hid + ".fight_value 1\n";
    control_->reply("lobby/out/weaken", weaken);
    ASSERT_EQ(code(post("lobby/out/weaken", {{"uid", "7"}})), 1);
    const std::vector<int> later = places();
    EXPECT_GT(later.front(), before.front());
    EXPECT_EQ(later, std::vector<int>(4, later.front()));
}

// The new account's country war, golden apple and war of the gods are its own: in no guild, in the guild it founded
// (which signed up for neither) and as Dawnguard's member (who joined when both were under way) it sees its own
// guild's record, no season its guild is not in, no member record, team or hero of the sample player's, and is
// refused what it takes no part in.
TEST_F(StandinAccountTest, TheNewAccountsGuildWarsAreItsOwn) {
    startWithSample({"lobby/out/country_war_login", "lobby/out/country_war_get_info", "lobby/out/country_war_edit_team",
                     "lobby/out/country_war_get_maps", "lobby/out/country_war_get_team_list",
                     "lobby/out/guild_apple_get_info", "lobby/out/guild_apple_login_info",
                     "lobby/out/guild_apple_set_hero", "lobby/out/guild_apple_line_up_info",
                     "lobby/out/guild_apple_get_qualifying_pk_list", "lobby/out/zszz_get_info", "lobby/out/zszz_fight",
                     "guild/outer/get_guild_list"});
    const FormFields uid{{"uid", "8"}};
    struct Seen {
        std::string guild;  // the country war's and the golden apple's guild records, by gid
        bool season = false;
        int64_t codes = 0;  // the refusals, added up
        bool operator==(const Seen&) const = default;
    };
    auto seen = [&] {
        Seen out;
        const auto login = reply<ProtoMessage::MsgCountryWarLoginResult>("lobby/out/country_war_login", uid);
        const auto info = reply<ProtoMessage::MsgCountryWarInfoResult>("lobby/out/country_war_get_info", uid);
        EXPECT_EQ(login.info().member().uid(), "8");
        EXPECT_EQ(login.team_result().member_info().uid(), "8");
        EXPECT_EQ(login.team_result().team_list_size(), 0) << "it has sent no team";
        EXPECT_EQ(info.info().guild().gid(), login.info().guild().gid());
        EXPECT_EQ(info.info().has_season(), login.info().has_season());
        EXPECT_EQ(reply<ProtoMessage::MsgCountryWarMemberTeamResult>("lobby/out/country_war_get_team_list", uid)
                      .member_info()
                      .uid(),
                  "8");
        const auto apple = reply<ProtoMessage::MsgGuildAppleInfo>("lobby/out/guild_apple_get_info", uid);
        const auto appleLogin = reply<ProtoMessage::MsgGuildAppleLoginResult>("lobby/out/guild_apple_login_info", uid);
        EXPECT_FALSE(apple.has_member_info()) << "it did not sign up";
        EXPECT_FALSE(appleLogin.info().has_member_info());
        EXPECT_TRUE(apple.has_season_info());
        EXPECT_EQ(appleLogin.info().guild_info().gid(), apple.guild_info().gid());
        const auto duels =
            reply<ProtoMessage::MsgGuildApplePKInfoList>("lobby/out/guild_apple_get_qualifying_pk_list", uid);
        EXPECT_EQ(duels.pk_list_size() > 0, apple.guild_info().gid() == "g-1001") << "its guild's duels only";
        const auto gods = reply<ProtoMessage::MsgZSZZInfoResult>("lobby/out/zszz_get_info", uid);
        EXPECT_EQ(gods.user_info().uid(), "8");
        EXPECT_EQ(gods.user_info().state(), 0) << "it came after the sign-up";
        EXPECT_FALSE(gods.has_group_info());
        EXPECT_FALSE(gods.has_arena_info()) << "no season is open to its sign-up";
        out.guild = login.info().guild().gid() + "|" + apple.guild_info().gid();
        out.season = login.info().has_season();
        out.codes = longCode(post("lobby/out/country_war_edit_team", {{"uid", "8"}, {"team_no", "1"}})) +
                    longCode(post("lobby/out/country_war_get_maps", uid)) +
                    longCode(post("lobby/out/guild_apple_set_hero", {{"uid", "8"}, {"round", "13"}, {"cid", "1000"}})) +
                    longCode(post("lobby/out/guild_apple_line_up_info", {{"uid", "8"}, {"round", "13"}})) +
                    longCode(post("lobby/out/zszz_fight", {{"uid", "8"}, {"target_rank_show", "5"}}));
        return out;
    };
    constexpr int notSignedUp = 1702, joinedLate = 1719, notInBattle = 1501, notInSeason = 131;
    EXPECT_EQ(seen(), (Seen{"|", false, notSignedUp * 2 + notInBattle * 2 + notInSeason}));
    control_->reply("lobby/out/grow", "#! reply ok\n#! set guild.founded 1\n#! set guild.name \"Owlridge\"");
    ASSERT_EQ(code(post("lobby/out/grow", uid)), 1);
    EXPECT_EQ(seen(), (Seen{"g-3001|", false, notSignedUp * 2 + notInBattle * 2 + notInSeason}));
    control_->reply("lobby/out/grow", "#! reply ok\n#! set guild.founded 0\n#! set guild.joined 1001");
    ASSERT_EQ(code(post("lobby/out/grow", uid)), 1);
    // Dawnguard's member sees its war map, and is refused a team as one who joined after the war began.
    EXPECT_EQ(seen(), (Seen{"g-1001|g-1001", true, joinedLate + 1 + notInBattle * 2 + notInSeason}));
}

// Every qualifying golden-apple duel his guild fought has its report, and the hero his round lineup sent to that
// round fights in it for his guild, at the fight value his account holds.
TEST_F(StandinAccountTest, EachGoldenAppleDuelOfTheGuildHasTheHeroThePlayerSentToItsRound) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data",
                     "lobby/out/guild_apple_get_qualifying_pk_list", "lobby/out/guild_apple_line_up_info"});
    const auto list =
        reply<ProtoMessage::MsgGuildApplePKInfoList>("lobby/out/guild_apple_get_qualifying_pk_list", {{"uid", "7"}});
    int fought = 0;
    for (const auto& pk : list.pk_list()) {
        const bool attacker = pk.attack_guild_id() == "g-1001";
        if (pk.status() != 2 || (!attacker && pk.defend_guild_id() != "g-1001")) continue;
        SCOPED_TRACE(pk.pk_id());
        ProtoMessage::MsgGuildAppleLineupInfo lineup;
        ASSERT_TRUE(lineup.ParseFromString(
            post("lobby/out/guild_apple_line_up_info", {{"uid", "7"}, {"round", std::to_string(pk.round())}})
                .substr(1)));
        int32_t sent = 0;
        int64_t value = 0;
        for (const auto& hero : lineup.member_info().hero_list())
            if (hero.round() == pk.round()) {
                sent = hero.cid();
                value = hero.fight_value();
            }
        if (sent == 0) continue;
        ProtoMessage::MsgGuildAppleBattleReport report;
        ASSERT_TRUE(
            report.ParseFromString(decodeBase64(ServerShared::GameUtils::DecompressString(pk.fight_data(), 1u << 20))));
        const auto& guild = attacker ? report.attacker() : report.defender();
        bool found = false;
        for (const auto& hero : guild.hero_list())
            found = found || (hero.uid() == "7" && hero.cid() == sent && hero.fight_value() == value);
        EXPECT_TRUE(found) << "hero " << sent << " of round " << pk.round();
        EXPECT_EQ(pk.winner(), report.result() == 1 ? pk.attack_guild_id() : pk.defend_guild_id());
        ++fought;
    }
    EXPECT_GE(fought, 8);
}

// The sample player's guild-war team shows the fight value his account gives its heroes, a team he enters again is
// kept, and the matches he fought are fought by his team at those values: grown stronger, it deals more, and each
// match's winner is the guild whose fighters last.
TEST_F(StandinAccountTest, GuildWarTeamsAndMatchesFollowTheHeroesAsTheAccountHoldsThem) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/hero_level_up",
                     "lobby/out/guild_war_login_info", "lobby/out/guild_war_get_member_list",
                     "lobby/out/guild_war_change_user_team", "lobby/out/guild_war_get_pk_info"});
    auto power = [&](std::initializer_list<int> cids) {
        auto account = control_->account("7");
        int64_t total = 0;
        for (int cid : cids) total += account["hero." + std::to_string(7000000000LL + cid - 1000) + ".fight_value"];
        return total;
    };
    auto row = [&] {
        const auto list =
            reply<ProtoMessage::MsgGuildWarMemberInfoList>("lobby/out/guild_war_get_member_list", {{"uid", "7"}});
        for (const auto& member : list.member_list())
            if (member.uid() == "7") return std::make_pair(member.fight_value(), member.team());
        ADD_FAILURE() << "no row of the player";
        return std::make_pair(int64_t{0}, std::string());
    };
    struct Match {
        int64_t value = 0, hp = 0, dealt = 0;
        bool agrees = false;
    };
    auto match = [&] {
        Match out;
        ProtoMessage::MsgGuildWarPKInfo pk;
        EXPECT_TRUE(pk.ParseFromString(
            post("lobby/out/guild_war_get_pk_info", {{"uid", "7"}, {"pk_id", "ko-1111"}}).substr(1)));
        ProtoMessage::MsgGuildWarPKReport report;
        EXPECT_TRUE(
            report.ParseFromString(decodeBase64(ServerShared::GameUtils::DecompressString(pk.fight_data(), 1u << 20))));
        for (const auto& user : report.attacker().user_list())
            if (user.uid() == "7") {
                out.value = user.fight_value();
                out.hp = user.total_hp();
            }
        // Each duel the player fought takes off the defender what it had before less what it has left.
        std::map<std::string, int64_t> left;
        for (const auto& user : report.defender().user_list()) left[user.uid()] = user.total_hp();
        int lost[2] = {0, 0};
        for (const auto& duel : report.round_list()) {
            if (duel.uid_attacker() == "7") out.dealt += left[duel.uid_defender()] - duel.hp_remian_defend();
            left[duel.uid_defender()] = duel.hp_remian_defend();
            ++lost[duel.result() == 1 ? 1 : 0];
        }
        const bool attackerLasts = lost[0] < report.attacker().user_list_size();
        out.agrees =
            pk.winner() == (attackerLasts ? pk.attack_guild_id() : pk.defend_guild_id()) &&
            lost[attackerLasts ? 1 : 0] == (attackerLasts ? report.defender() : report.attacker()).user_list_size();
        return out;
    };
    const auto team = {1000, 1001, 1002, 1007, 1008, 1003};
    EXPECT_EQ(row(), std::make_pair(power(team), std::string("1000|1001|1002|1007|1008|1003")));
    const Match before = match();
    EXPECT_EQ(before.value, power(team));
    EXPECT_EQ(before.hp, power(team) / 15);
    EXPECT_TRUE(before.agrees);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(code(post("lobby/out/hero_level_up", {{"uid", "7"}, {"hid", "7000000000"}, {"level_add", "1"}})), 1);
    EXPECT_EQ(row().first, power(team)) << "the team's fight value follows its heroes' growth";
    const Match after = match();
    EXPECT_EQ(after.value, power(team));
    EXPECT_GT(after.hp, before.hp);
    EXPECT_GT(after.dealt, before.dealt) << "the stronger team deals more";
    EXPECT_TRUE(after.agrees);
    // A team entered again is kept, at its heroes' fight value, whatever fight value the call names.
    ASSERT_EQ(code(post("lobby/out/guild_war_change_user_team",
                        {{"uid", "7"}, {"team", "1008|1007|1001|1000|1002|1011"}, {"fight_value", "999999"}})),
              1);
    EXPECT_EQ(row(), std::make_pair(power({1008, 1007, 1001, 1000, 1002, 1011}),
                                    std::string("1008|1007|1001|1000|1002|1011")));
}

// The guild war's battle order and the guild league's lineup are the server's: a Move up swaps the member with the
// one before him and no one else, an auto order ranks the members by fight value, and every later member list
// (the tab shown again, the way back from the opponent's preview) keeps the order the last change left.
TEST_F(StandinAccountTest, BattleOrdersMovedOrArrangedStayInEveryLaterList) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/guild_war_login_info",
                     "lobby/out/guild_war_get_member_list", "lobby/out/guild_war_change_position",
                     "lobby/out/guild_war_auto_set_position", "lobby/out/gulld_aspl_login_info",
                     "lobby/out/gulld_aspl_get_member_list", "lobby/out/gulld_aspl_change_position",
                     "lobby/out/gulld_aspl_auto_set_position"});
    // The names in the order the game draws them: by sequence, as its holder sorts the list.
    auto order = [&](const std::string& path, const FormFields& extra = {}) {
        FormFields fields{{"uid", "7"}};
        fields.insert(fields.end(), extra.begin(), extra.end());
        const std::string body = post(path, fields);
        std::vector<std::pair<int32_t, std::string>> rows;
        if (path.find("aspl") != std::string::npos) {
            ProtoMessage::MsgGuildASPLMemberInfoList list;
            EXPECT_TRUE(list.ParseFromString(body.substr(1))) << path;
            for (const auto& m : list.member_list()) rows.emplace_back(m.sequence(), m.user_name());
        } else {
            ProtoMessage::MsgGuildWarMemberInfoList list;
            EXPECT_TRUE(list.ParseFromString(body.substr(1))) << path;
            for (const auto& m : list.member_list()) rows.emplace_back(m.sequence(), m.user_name());
        }
        std::stable_sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::string names;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].first, static_cast<int32_t>(i + 1)) << path << ": places 1 to " << rows.size();
            names += (names.empty() ? "" : ",") + rows[i].second;
        }
        return names;
    };
    ASSERT_EQ(code(post("lobby/out/guild_war_login_info", {{"uid", "7"}})), 1);
    ASSERT_EQ(code(post("lobby/out/gulld_aspl_login_info", {{"uid", "7"}})), 1);
    const std::string war = "lobby/out/guild_war_get_member_list";
    const std::string league = "lobby/out/gulld_aspl_get_member_list";
    EXPECT_EQ(order(war), "Alden,Rowan,Ysolde,Bram,Kestrel");
    EXPECT_EQ(order("lobby/out/guild_war_change_position", {{"target_uid", "113"}}), "Alden,Rowan,Bram,Ysolde,Kestrel");
    EXPECT_EQ(order(war), "Alden,Rowan,Bram,Ysolde,Kestrel") << "the move is kept";
    EXPECT_EQ(order("lobby/out/guild_war_change_position", {{"target_uid", "7"}}), "Alden,Rowan,Bram,Ysolde,Kestrel")
        << "the first stays first";
    EXPECT_EQ(order("lobby/out/guild_war_auto_set_position"), "Alden,Kestrel,Rowan,Ysolde,Bram");
    EXPECT_EQ(order("lobby/out/guild_war_change_position", {{"target_uid", "112"}}), "Alden,Kestrel,Ysolde,Rowan,Bram");
    EXPECT_EQ(order(war), "Alden,Kestrel,Ysolde,Rowan,Bram");

    EXPECT_EQ(order(league), "Alden,Ysolde,Bram,Kestrel,Odo");
    EXPECT_EQ(order("lobby/out/gulld_aspl_change_position", {{"target_uid", "115"}}), "Alden,Ysolde,Bram,Odo,Kestrel")
        << "Odo takes Kestrel's place and Kestrel his; no one else moves";
    EXPECT_EQ(order(league), "Alden,Ysolde,Bram,Odo,Kestrel");
    EXPECT_EQ(order("lobby/out/gulld_aspl_auto_set_position"), "Alden,Kestrel,Ysolde,Bram,Odo");
    EXPECT_EQ(order(league), "Alden,Kestrel,Ysolde,Bram,Odo");
    EXPECT_EQ(order(war), "Alden,Kestrel,Ysolde,Rowan,Bram") << "the two orders are apart";
}

// Each duel of a match the sample player's guild fought has its own report, which plays that duel: the two
// fighters' heroes still standing as it starts, its winner as the match gives it, and as it ends the heroes the
// match shows standing, for a team as entered and for one grown stronger.
TEST_F(StandinAccountTest, GuildWarDuelReportsPlayTheDuelsOfTheirMatch) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/hero_level_up",
                     "lobby/out/guild_war_login_info", "lobby/out/guild_war_get_member_list",
                     "lobby/out/guild_war_get_pk_info", "lobby/out/guild_war_get_member_pk_report"});
    auto check = [&](const std::string& pk_id) {
        ProtoMessage::MsgGuildWarPKInfo pk;
        ASSERT_TRUE(
            pk.ParseFromString(post("lobby/out/guild_war_get_pk_info", {{"uid", "7"}, {"pk_id", pk_id}}).substr(1)));
        ProtoMessage::MsgGuildWarPKReport match;
        ASSERT_TRUE(
            match.ParseFromString(decodeBase64(ServerShared::GameUtils::DecompressString(pk.fight_data(), 1u << 20))));
        // The heroes each fighter has standing, as the duels before left them.
        std::map<std::string, std::vector<int32_t>> standing;
        for (const auto* side : {&match.attacker(), &match.defender()})
            for (const auto& user : side->user_list())
                standing[user.uid()].assign(user.hero_cfg_id_list().begin(), user.hero_cfg_id_list().end());
        std::set<std::string> ids;
        bool played_own = false;
        for (const auto& duel : match.round_list()) {
            SCOPED_TRACE(pk_id + " " + duel.report_id());
            EXPECT_TRUE(ids.insert(duel.report_id()).second) << "a report id names one duel";
            ProtoMessage::MsgGuildWarPKRoundInfo info;
            ASSERT_TRUE(info.ParseFromString(
                post("lobby/out/guild_war_get_member_pk_report", {{"uid", "7"}, {"report_id", duel.report_id()}})
                    .substr(1)));
            EXPECT_EQ(info.report_id(), duel.report_id());
            ProtoMessage::MsgLobbyBattleReport battle;
            ASSERT_TRUE(battle.ParseFromString(
                decodeBase64(ServerShared::GameUtils::DecompressString(info.fight_data(), 1u << 20))));
            EXPECT_EQ(battle.report().is_attack_win(), duel.result() == 1);
            std::map<int64_t, int64_t> hp;
            auto sent = [&](const auto& entities) {
                std::vector<int32_t> cids;
                for (const auto& e : entities) {
                    cids.push_back(e.config_id());
                    for (const auto& attr : e.attr_all().attr_fight())
                        if (attr.attr_type() == 13) hp[e.entity_id()] = attr.attr_value();
                    EXPECT_GT(hp[e.entity_id()], 0) << "a fallen hero fights no more";
                }
                return cids;
            };
            EXPECT_EQ(sent(battle.entity_attack()), standing[duel.uid_attacker()]);
            EXPECT_EQ(sent(battle.entity_defend()), standing[duel.uid_defender()]);
            // Of a level duel, where both fall, the last blow is struck as its striker falls.
            const bool level = duel.list_cid_attack().empty() && duel.list_cid_defend().empty();
            for (const auto& round : battle.report().rounds())
                for (const auto& step : round.steps()) {
                    if (!level) EXPECT_GT(hp[step.entity_id_attack()], 0) << "a striker still stands";
                    for (const auto& effect : step.skill_effects())
                        for (const auto& result : effect.results()) {
                            hp[result.entity_idx()] += result.damage();
                            EXPECT_EQ(result.is_dead(), hp[result.entity_idx()] <= 0);
                        }
                }
            auto left = [&](const auto& entities) {
                std::vector<int32_t> cids;
                for (const auto& e : entities)
                    if (hp[e.entity_id()] > 0) cids.push_back(e.config_id());
                return cids;
            };
            standing[duel.uid_attacker()].assign(duel.list_cid_attack().begin(), duel.list_cid_attack().end());
            standing[duel.uid_defender()].assign(duel.list_cid_defend().begin(), duel.list_cid_defend().end());
            EXPECT_EQ(left(battle.entity_attack()), standing[duel.uid_attacker()]);
            EXPECT_EQ(left(battle.entity_defend()), standing[duel.uid_defender()]);
            played_own = played_own || duel.uid_attacker() == "7";
        }
        EXPECT_TRUE(played_own);
    };
    check("ko-1111");
    check("q-1-1");
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(code(post("lobby/out/hero_level_up", {{"uid", "7"}, {"hid", "7000000000"}, {"level_add", "1"}})), 1);
    check("ko-1111");
    check("ko-11");
}

// Each season's bracket is fought as its fighters stand: each round's guilds the winners of the matches before,
// each match won by the guild whose fighters last, every fighter's hit points a fifteenth of its fight value (the
// sample player's as his account holds his team, in this season), each duel with its own report, and its hall of
// fame names the final's two guilds and the fighters its bracket gives the most kills of the final, of the season
// and of match MVP titles. Each past season's is drawn apart from the others, and the player's growth since changes
// none of it; this season's follows him.
TEST_F(StandinAccountTest, GuildWarBracketsAreFoughtAsTheirFightersStandAndTheirHallsOfFameAgree) {
    startGuildWarSeasonOver(
        {"lobby/out/guild_war_get_last_season_pk_list", "lobby/out/guild_war_get_member_pk_report"});
    if (HasFatalFailure()) return;
    auto bracket = [&](const std::string& season) {
        std::map<int32_t, ProtoMessage::MsgGuildWarPKInfo> out;
        const auto list = reply<ProtoMessage::MsgGuildWarPKInfoList>("lobby/out/guild_war_get_last_season_pk_list",
                                                                     {{"uid", "7"}, {"season", season}});
        for (const auto& pk : list.pk_list()) out[pk.pk_no()] = pk;
        return out;
    };
    auto report = [](const ProtoMessage::MsgGuildWarPKInfo& pk) {
        ProtoMessage::MsgGuildWarPKReport out;
        EXPECT_TRUE(
            out.ParseFromString(decodeBase64(ServerShared::GameUtils::DecompressString(pk.fight_data(), 1u << 20))));
        return out;
    };
    auto most = [](const std::map<std::string, int>& counts) {
        int best = 0;
        for (const auto& [uid, count] : counts) best = std::max(best, count);
        return best;
    };
    auto power = [&] {
        auto account = control_->account("7");
        int64_t total = 0;
        for (int cid : {1000, 1001, 1002, 1007, 1008, 1003})
            total += account["hero." + std::to_string(7000000000LL + cid - 1000) + ".fight_value"];
        return total;
    };
    // Plays a season's bracket over as its reports tell it and holds its hall of fame beside it.
    auto check = [&](const std::string& season) {
        SCOPED_TRACE("season " + season);
        auto matches = bracket(season);
        EXPECT_EQ(matches.size(), 31u);
        std::map<std::string, int> kills, final_kills, mvps;
        std::set<std::string> ids;
        for (const auto& [no, pk] : matches) {
            SCOPED_TRACE(pk.pk_id());
            EXPECT_EQ(pk.status(), 2);
            if (no < 1000) {
                const int32_t first = no == 0 ? 1 : no * 10 + 1, second = no == 0 ? 2 : no * 10 + 2;
                EXPECT_EQ(pk.attack_guild_id(), matches[first].winner()) << "the winners of the matches before meet";
                EXPECT_EQ(pk.defend_guild_id(), matches[second].winner());
            }
            const auto match = report(pk);
            EXPECT_EQ(match.attacker().gid(), pk.attack_guild_id());
            EXPECT_EQ(match.defender().gid(), pk.defend_guild_id());
            for (const auto* side : {&match.attacker(), &match.defender()})
                for (const auto& user : side->user_list()) {
                    EXPECT_EQ(user.total_hp(), user.fight_value() / 15) << user.uid();
                    if (user.uid() == "7" && season == "3") EXPECT_EQ(user.fight_value(), power());
                }
            int lost[2] = {0, 0};
            std::map<std::string, int> match_kills;
            for (const auto& duel : match.round_list()) {
                EXPECT_TRUE(ids.insert(duel.report_id()).second) << "a report id names one duel";
                ++lost[duel.result() == 1 ? 1 : 0];
                ++match_kills[duel.result() == 1 ? duel.uid_attacker() : duel.uid_defender()];
                ProtoMessage::MsgGuildWarPKRoundInfo info;
                EXPECT_TRUE(info.ParseFromString(
                    post("lobby/out/guild_war_get_member_pk_report", {{"uid", "7"}, {"report_id", duel.report_id()}})
                        .substr(1)));
                ProtoMessage::MsgLobbyBattleReport battle;
                EXPECT_TRUE(battle.ParseFromString(
                    decodeBase64(ServerShared::GameUtils::DecompressString(info.fight_data(), 1u << 20))));
                EXPECT_EQ(battle.report().is_attack_win(), duel.result() == 1) << duel.report_id();
            }
            const bool attacker_lasts = lost[0] < match.attacker().user_list_size();
            EXPECT_EQ(pk.winner(), attacker_lasts ? pk.attack_guild_id() : pk.defend_guild_id());
            EXPECT_EQ(lost[attacker_lasts ? 1 : 0],
                      (attacker_lasts ? match.defender() : match.attacker()).user_list_size());
            // The match's MVP: the most kills, the winner's fighters first, each side in its fighting order.
            const auto& won = attacker_lasts ? match.attacker() : match.defender();
            const auto& lost_side = attacker_lasts ? match.defender() : match.attacker();
            std::string mvp;
            for (const auto* side : {&won, &lost_side})
                for (const auto& user : side->user_list())
                    if (mvp.empty() && match_kills[user.uid()] == most(match_kills)) mvp = user.uid();
            ++mvps[mvp];
            for (const auto& [uid, count] : match_kills) kills[uid] += count;
            if (no == 0) final_kills = match_kills;
        }
        const auto fame = reply<ProtoMessage::MsgGuildWarSeasonStatisticsInfo>("lobby/out/guild_war_ming_ren_tang",
                                                                               {{"uid", "7"}, {"season", season}});
        const auto& final_match = matches[0];
        EXPECT_EQ(nlohmann::json::parse(fame.guild_top1())["gid"], final_match.winner());
        EXPECT_EQ(nlohmann::json::parse(fame.guild_top2())["gid"], final_match.winner() == final_match.attack_guild_id()
                                                                       ? final_match.defend_guild_id()
                                                                       : final_match.attack_guild_id());
        for (const auto& [field, counts] :
             {std::make_pair(fame.user_mvp_final(), final_kills), std::make_pair(fame.user_mvp_season(), kills),
              std::make_pair(fame.user_mvp_times(), mvps)}) {
            const auto card = nlohmann::json::parse(field);
            EXPECT_EQ(card["count"], counts.at(card["uid"])) << field;
            EXPECT_EQ(card["count"], most(counts)) << field;
        }
        return matches;
    };
    const auto first = check("1");
    const auto last = check("2");
    const auto now = check("3");
    auto differ = [](const auto& one, const auto& other) {
        int count = 0;
        for (const auto& [no, pk] : one)
            count += !other.count(no) || other.at(no).attack_guild_id() != pk.attack_guild_id() ||
                     other.at(no).defend_guild_id() != pk.defend_guild_id();
        return count;
    };
    EXPECT_GT(differ(last, now), 8) << "last season was drawn apart from this one";
    EXPECT_GT(differ(first, last), 8) << "and the first apart from both";
    EXPECT_GT(differ(first, now), 8);
    const auto login = reply<ProtoMessage::MsgGuildWarLoginResult>("lobby/out/guild_war_login_info", {{"uid", "7"}});
    EXPECT_EQ(login.info().season_info().champion_name(), now.at(0).winner() == "g-1001" ? "Dawnguard" : "");
    // The player grown stronger fights this season's matches over and kills more; a past season stays as it was.
    const int64_t before = power();
    ASSERT_EQ(code(post("lobby/out/test_grow", {{"uid", "7"}, {"hid", "7000000008"}, {"by", "70000"}})), 1);
    ASSERT_GT(power(), before);
    for (const auto& [season, past] : {std::make_pair("1", first), std::make_pair("2", last)}) {
        const auto again = check(season);
        for (const auto& [no, pk] : past)
            EXPECT_EQ(report(again.at(no)).SerializeAsString(), report(pk).SerializeAsString()) << pk.pk_id();
    }
    check("3");
    // His team weakened to 20,200 falls to Emberfall in the semifinal, which then fights Northwind in the final:
    // the bracket, its duels and its hall of fame follow the other side.
    for (const auto& [hid, by] : {std::make_pair("7000000000", "-18200"), std::make_pair("7000000001", "-24600"),
                                  std::make_pair("7000000007", "-31800"), std::make_pair("7000000008", "-110200")})
        ASSERT_EQ(code(post("lobby/out/test_grow", {{"uid", "7"}, {"hid", hid}, {"by", by}})), 1);
    const auto weak = check("3");
    EXPECT_EQ(weak.at(1).winner(), "g-1009");
    EXPECT_EQ(weak.at(0).attack_guild_id(), "g-1009");
    EXPECT_EQ(weak.at(0).winner(), "g-1009");
    // Below 12,975 Ironhold wins the quarterfinal and plays the semifinal in Dawnguard's place: its fighters, not
    // Dawnguard's, are credited with the semifinal's kills.
    ASSERT_EQ(code(post("lobby/out/test_grow", {{"uid", "7"}, {"hid", "7000000002"}, {"by", "-8000"}})), 1);
    const auto weakest = check("3");
    EXPECT_EQ(weakest.at(1).attack_guild_id(), "g-1002");
    EXPECT_EQ(weakest.at(1).winner(), "g-1009");
}

// Dawnguard's power is its members' fight values added up in every answer that shows it (its page, the guild
// ranking and list, its card and the war's bracket): the sample player's is his lineup's, so it grows with him, and
// a member removed takes his away.
TEST_F(StandinAccountTest, DawnguardsPowerIsItsMembersFightValuesAddedUp) {
    useSampleReplies({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "guild/outer/load_my_guild",
                      "guild/outer/get_member_list", "guild/outer/get_rank", "guild/outer/get_guild_list",
                      "guild/get_guild_basic_info", "guild/outer/kick_out", "lobby/out/guild_war_get_pk_list",
                      "lobby/out/add_array_position", "lobby/out/get_other_user_info"});
    write("replies/lobby/out/test_grow.txtpb", "#! reply ok\n#! move hero.$form_hid.fight_value $form_by\n");
    startWith(std::nullopt);
    const FormFields self{{"uid", "7"}};
    auto members = [&] {
        const auto list = reply<ProtoMessage::MsgGuildMemberListResult>("guild/outer/get_member_list", self);
        int64_t sum = 0;
        for (const auto& m : list.member_list()) sum += m.fight_value();
        return sum;
    };
    auto shown = [&] {
        std::vector<int64_t> seen{
            reply<ProtoMessage::MsgMyGuildModelResult>("guild/outer/load_my_guild", self)
                .guild_model()
                .fight_value_sum(),
            reply<ProtoMessage::MsgGuildModel>("guild/get_guild_basic_info", {{"uid", "7"}, {"gid", "g-1001"}})
                .fight_value_sum()};
        const auto ranking = reply<ProtoMessage::MsgGuildGetRankResult>("guild/outer/get_rank", self);
        for (const auto& row : ranking.rank_list())
            if (row.guild_model().gid() == "g-1001") seen.push_back(row.guild_model().fight_value_sum());
        const auto guilds = reply<ProtoMessage::MsgGuildListResult>("guild/outer/get_guild_list", self);
        for (const auto& row : guilds.guild_list())
            if (row.gid() == "g-1001") seen.push_back(row.fight_value_sum());
        const auto bracket = reply<ProtoMessage::MsgGuildWarPKInfoList>("lobby/out/guild_war_get_pk_list", self);
        for (const auto& pk : bracket.pk_list()) {
            if (pk.attack_guild_id() == "g-1001") seen.push_back(pk.attack_guild_fight_value());
            if (pk.defend_guild_id() == "g-1001") seen.push_back(pk.defend_guild_fight_value());
        }
        EXPECT_GE(seen.size(), 5u);
        return seen;
    };
    for (const int64_t power : {787100, 788100, 747100}) {
        SCOPED_TRACE(power);
        if (power == 788100)
            ASSERT_EQ(code(post("lobby/out/test_grow", {{"uid", "7"}, {"hid", "7000000000"}, {"by", "1000"}})), 1);
        if (power == 747100) ASSERT_EQ(code(post("guild/outer/kick_out", {{"uid", "7"}, {"member_uid", "115"}})), 1);
        EXPECT_EQ(members(), power);
        for (const int64_t seen : shown()) EXPECT_EQ(seen, power);
    }
}

// A member of Dawnguard has one power: his row of the member list, his player card and the arena ladder show the same
// figure where it stands, and neither the team he enters for the guild war nor his league teams together are stronger
// than it (the sample player's stronger than all his heroes together, whose lineup is only five of them).
TEST_F(StandinAccountTest, DawnguardsMembersTeamsAreNoStrongerThanTheirCards) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "guild/outer/get_member_list",
                     "lobby/out/get_other_user_info", "lobby/out/get_arena_rank_list", "lobby/out/guild_war_login_info",
                     "lobby/out/guild_war_get_member_list", "lobby/out/gulld_aspl_login_info",
                     "lobby/out/gulld_aspl_get_member_list"});
    const FormFields self{{"uid", "7"}};
    ASSERT_EQ(code(post("lobby/out/get_user_info_new", self)), 1);
    std::map<std::string, int64_t> power;
    const auto members = reply<ProtoMessage::MsgGuildMemberListResult>("guild/outer/get_member_list", self);
    for (const auto& m : members.member_list()) power[m.uid()] = m.fight_value();
    ASSERT_EQ(power.size(), 6u);
    int64_t heroes = 0;
    for (const auto& [name, value] : control_->account("7"))
        if (name.starts_with("hero.") && name.ends_with(".fight_value")) heroes += value;
    const auto ladder = reply<ProtoMessage::MsgArenaUserBriefInfoList>(
        "lobby/out/get_arena_rank_list", {{"uid", "7"}, {"begin_rank", "1"}, {"end_rank", "100"}});
    ASSERT_GT(ladder.user_list_size(), 0);
    for (auto& [uid, value] : power) {
        SCOPED_TRACE(uid);
        if (uid == "7") {
            value = heroes;
            continue;
        }
        ProtoMessage::MsgOtherUserInfoResult card;
        ASSERT_TRUE(
            card.ParseFromString(post("lobby/out/get_other_user_info", {{"uid", "7"}, {"uid_other", uid}}).substr(1)));
        EXPECT_EQ(card.user_info().battle_fight_value(), value) << "the card shows the member list's figure";
        for (const auto& row : ladder.user_list())
            if (row.uid() == uid) EXPECT_EQ(row.fight_power(), value) << "and so does the arena ladder";
    }
    const auto war = reply<ProtoMessage::MsgGuildWarMemberInfoList>("lobby/out/guild_war_get_member_list", self);
    EXPECT_GE(war.member_list_size(), 5);
    for (const auto& m : war.member_list()) EXPECT_LE(m.fight_value(), power.at(m.uid())) << m.user_name() << " at war";
    ProtoMessage::MsgGuildASPLMemberInfoList league;
    ASSERT_TRUE(league.ParseFromString(post("lobby/out/gulld_aspl_get_member_list", self).substr(1)));
    EXPECT_GE(league.member_list_size(), 5);
    for (const auto& m : league.member_list())
        EXPECT_LE(m.fight_value(), power.at(m.uid())) << m.user_name() << " in the league";
}

// The season's champion and runner-up are the final's two guilds as its last matches are fought: the winners of
// the semifinals meet, so a team too weak to win its semifinal leaves the title to the guild that beat it, and the
// season over, the hall of fame, the season's champion name and each bracket of the season (this season's, the
// season's own and its final's page) agree: the final is fought by the semifinal's winner.
TEST_F(StandinAccountTest, GuildWarChampionAndRunnerUpFollowTheSeasonsLastMatches) {
    startGuildWarSeasonOver({"lobby/out/guild_war_get_info", "lobby/out/guild_war_get_pk_list",
                             "lobby/out/guild_war_get_last_season_pk_list", "lobby/out/guild_war_get_pk_info"});
    if (HasFatalFailure()) return;
    // The semifinal's winner beside the champion's and the runner-up's gid, name and flag.
    using Seen = std::tuple<std::string, std::string, std::string, std::string, std::string, std::string, std::string>;
    auto seen = [&] {
        std::map<int32_t, ProtoMessage::MsgGuildWarPKInfo> matches;
        const auto bracket =
            reply<ProtoMessage::MsgGuildWarPKInfoList>("lobby/out/guild_war_get_pk_list", {{"uid", "7"}});
        for (const auto& pk : bracket.pk_list()) matches[pk.pk_no()] = pk;
        // The final as each bracket gives it: its two guilds and its winner, the semifinal's winner attacking.
        const auto season = reply<ProtoMessage::MsgGuildWarPKInfoList>("lobby/out/guild_war_get_last_season_pk_list",
                                                                       {{"uid", "7"}, {"season", "3"}});
        const auto page = reply<ProtoMessage::MsgGuildWarPKInfo>("lobby/out/guild_war_get_pk_info",
                                                                 {{"uid", "7"}, {"pk_id", "ko-0"}});
        std::vector<ProtoMessage::MsgGuildWarPKInfo> finals{matches[0], page};
        for (const auto& pk : season.pk_list()) {
            if (pk.pk_no() == 0) finals.push_back(pk);
            if (pk.pk_no() == 1) EXPECT_EQ(pk.winner(), matches[1].winner()) << "the season's semifinal";
        }
        EXPECT_EQ(finals.size(), 3u);
        for (const auto& pk : finals) {
            SCOPED_TRACE(pk.pk_id());
            EXPECT_EQ(pk.attack_guild_id(), matches[1].winner()) << "the semifinal's winner plays the final";
            EXPECT_EQ(pk.defend_guild_id(), "g-1017");
            ProtoMessage::MsgGuildWarPKReport fought;
            EXPECT_TRUE(fought.ParseFromString(
                decodeBase64(ServerShared::GameUtils::DecompressString(pk.fight_data(), 1u << 20))));
            EXPECT_EQ(fought.attacker().gid(), pk.attack_guild_id());
            EXPECT_EQ(fought.attacker().guild_name(), pk.attack_guild_name());
            EXPECT_EQ(pk.winner(), finals[0].winner());
        }
        const auto fame = reply<ProtoMessage::MsgGuildWarSeasonStatisticsInfo>("lobby/out/guild_war_ming_ren_tang",
                                                                               {{"uid", "7"}, {"season", "3"}});
        const auto top1 = nlohmann::json::parse(fame.guild_top1()), top2 = nlohmann::json::parse(fame.guild_top2());
        const auto login =
            reply<ProtoMessage::MsgGuildWarLoginResult>("lobby/out/guild_war_login_info", {{"uid", "7"}});
        const auto info = reply<ProtoMessage::MsgGuildWarInfo>("lobby/out/guild_war_get_info", {{"uid", "7"}});
        EXPECT_EQ(login.info().season_info().champion_name(), top1["name"].get<std::string>());
        EXPECT_EQ(info.season_info().champion_name(), top1["name"].get<std::string>());
        EXPECT_EQ(top1["gid"].get<std::string>(), matches[0].winner());
        return Seen(matches[1].winner(), top1["gid"].get<std::string>(), top1["name"].get<std::string>(),
                    top1["logo"].get<std::string>(), top2["gid"].get<std::string>(), top2["name"].get<std::string>(),
                    top2["logo"].get<std::string>());
    };
    EXPECT_EQ(seen(), (Seen{"g-1001", "g-1001", "Dawnguard", "1", "g-1017", "Northwind", "3"}));
    // His team weakened to 20,200 falls to Emberfall in the semifinal; Emberfall's fighters outlast Northwind's.
    for (const auto& [hid, by] : {std::make_pair("7000000000", "-18200"), std::make_pair("7000000001", "-24600"),
                                  std::make_pair("7000000007", "-31800"), std::make_pair("7000000008", "-40200")})
        ASSERT_EQ(code(post("lobby/out/test_grow", {{"uid", "7"}, {"hid", hid}, {"by", by}})), 1);
    EXPECT_EQ(seen(), (Seen{"g-1009", "g-1009", "Emberfall", "4", "g-1017", "Northwind", "3"}));
}

// The new account sees the guild war as a member of the guild it joined sees it: its guild's entry at its place in
// the bracket (out once it lost a decided match), no entry of its own, as it joined after the sign-up, its guild's
// entered members as they fight its matches, and the coming opponent its guild's next match names (none once it is
// out); without a guild it sees no guild's entry.
TEST_F(StandinAccountTest, GuildWarShowsTheNewAccountTheGuildItJoined) {
    useSampleReplies({"lobby/out/guild_war_dev", "lobby/out/guild_war_login_info", "lobby/out/guild_war_get_info",
                      "lobby/out/guild_war_get_pk_list", "lobby/out/guild_war_get_member_list",
                      "lobby/out/guild_war_get_opponent_info"});
    // Joins a guild as the guild list's join does, without the road up to it.
    write("replies/lobby/out/test_join.txtpb",
          "#! reply ok\n#! set guild.joined $form_guild\n#! set guild.joined_at $now\n");
    startWith(std::nullopt);
    auto login = [&] {
        return reply<ProtoMessage::MsgGuildWarLoginResult>("lobby/out/guild_war_login_info", {{"uid", "8"}});
    };
    EXPECT_FALSE(login().info().has_guild_info()) << "a player without a guild has no guild in the war";
    EXPECT_FALSE(login().info().has_member_info());
    auto report = [](const ProtoMessage::MsgGuildWarPKInfo& pk) {
        ProtoMessage::MsgGuildWarPKReport out;
        EXPECT_TRUE(
            out.ParseFromString(decodeBase64(ServerShared::GameUtils::DecompressString(pk.fight_data(), 1u << 20))));
        return out;
    };
    for (const std::string guild : {"1001", "1003", "1004"}) {
        ASSERT_EQ(code(post("lobby/out/test_join", {{"uid", "8"}, {"guild", guild}})), 1);
        const std::string gid = "g-" + guild;
        for (int step = 2; step <= 7; ++step) {
            SCOPED_TRACE(gid + " at step " + std::to_string(step));
            ASSERT_EQ(
                code(post("lobby/out/guild_war_dev", {{"uid", "8"}, {"cmd", "step"}, {"param", std::to_string(step)}})),
                1);
            // Its place as the bracket decided so far gives it: out at the stage of a match it lost, else still in.
            int32_t rank = 1 << (7 - step), status = 0;
            const ProtoMessage::MsgGuildWarPKInfo* next = nullptr;
            const auto bracket =
                reply<ProtoMessage::MsgGuildWarPKInfoList>("lobby/out/guild_war_get_pk_list", {{"uid", "8"}});
            for (const auto& pk : bracket.pk_list()) {
                if (pk.attack_guild_id() != gid && pk.defend_guild_id() != gid) continue;
                if (pk.status() == 2 && pk.winner() != gid) rank = 1 << pk.step(), status = 1;
                if (pk.status() != 2) next = &pk;
                if (pk.step() == 5 && pk.status() == 2) {
                    // Its members are its fighters.
                    const auto match = report(pk);
                    const auto& side = pk.attack_guild_id() == gid ? match.attacker() : match.defender();
                    const auto members = reply<ProtoMessage::MsgGuildWarMemberInfoList>(
                        "lobby/out/guild_war_get_member_list", {{"uid", "8"}});
                    ASSERT_EQ(members.member_list_size(), side.user_list_size());
                    for (int i = 0; i < side.user_list_size(); ++i) {
                        EXPECT_EQ(members.member_list(i).uid(), side.user_list(i).uid());
                        EXPECT_EQ(members.member_list(i).fight_value(), side.user_list(i).fight_value());
                    }
                }
            }
            const auto info = login().info();
            ASSERT_TRUE(info.has_guild_info());
            EXPECT_EQ(info.guild_info().gid(), gid);
            EXPECT_EQ(info.guild_info().knockout_rank(), rank);
            EXPECT_EQ(info.guild_info().status(), status);
            EXPECT_FALSE(info.has_member_info()) << "it joined after the sign-up";
            EXPECT_EQ(info.season_info().step(), step);
            EXPECT_EQ(reply<ProtoMessage::MsgGuildWarInfo>("lobby/out/guild_war_get_info", {{"uid", "8"}})
                          .guild_info()
                          .SerializeAsString(),
                      info.guild_info().SerializeAsString());
            if (step < 7) {
                const auto opponent = reply<ProtoMessage::MsgGuildWarOpponentInfo>(
                    "lobby/out/guild_war_get_opponent_info", {{"uid", "8"}});
                EXPECT_EQ(opponent.guild().gid(), next == nullptr                  ? ""
                                                  : next->attack_guild_id() == gid ? next->defend_guild_id()
                                                                                   : next->attack_guild_id());
            }
        }
    }
}

// A piece of armour's secondary attributes join its wearer's base attributes and grant what the attribute sheet's
// base rows show of his fight attributes, intelligence its magic defence and the square root of it as mana recovery,
// and the fight value moves by the piece's score and the weight of what they grant; taking it off undoes each.
TEST_F(StandinAccountTest, ArmourSecondaryAttributesGrantFightAttributesAndPower) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/reload_armor_data",
                     "lobby/out/get_hero_attribute", "lobby/out/dress_armor", "lobby/out/undress_armor"});
    const std::string hero = "7000000005";
    auto sheet = [&] {
        const auto out =
            reply<ProtoMessage::MsgHeroAttributeResult>("lobby/out/get_hero_attribute", {{"uid", "7"}, {"hid", hero}});
        std::map<int, int64_t> values;
        for (const auto& attr : out.attr_all().attr_base()) values[-attr.attr_type()] = attr.attr_value();
        for (const auto& attr : out.attr_all().attr_fight()) values[attr.attr_type()] = attr.attr_value();
        values[0] = control_->account("7").at("hero." + hero + ".fight_value");
        return values;  // base attributes under their negated types, the fight value under 0
    };
    auto isqrt = [](int64_t v) {
        int64_t r = 0;
        while ((r + 1) * (r + 1) <= v) ++r;
        return r;
    };
    const auto before = sheet();
    ASSERT_EQ(code(post("lobby/out/dress_armor", {{"uid", "7"}, {"hero_id", hero}, {"armor_id", "B0000000011"}})), 1);
    const auto dressed = sheet();
    EXPECT_EQ(dressed.at(-3), before.at(-3) + 11) << "the piece's intelligence joins the hero's";
    EXPECT_EQ(dressed.at(7) - before.at(7), 11) << "a point of magic defence for each, at no stars";
    EXPECT_EQ(dressed.at(12) - before.at(12), isqrt(dressed.at(-3)) - isqrt(before.at(-3)));
    EXPECT_GT(dressed.at(12), before.at(12));
    EXPECT_EQ(dressed.at(4) - before.at(4), 190) << "its main attribute as before";
    // The score, then magic defence and mana recovery by their weights (one point of fight value a point of magic
    // defence; mana recovery weighs nothing).
    EXPECT_EQ(dressed.at(0) - before.at(0), 300 + 11);
    ASSERT_EQ(code(post("lobby/out/undress_armor", {{"uid", "7"}, {"armor_id", "B0000000011"}})), 1);
    EXPECT_EQ(sheet(), before);
}

// The new account joins a listed guild by its own level and lineup against the guild's conditions, and then is that
// guild's ordinary member in every answer about it: its page, its member list and the list's count agree, and it
// cannot join another or found one.
TEST_F(StandinAccountTest, TheNewAccountJoinsAGuildByItsOwnLevelAndPower) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/join_guild",
                     "lobby/out/create_guild", "lobby/out/guild_sign_in", "guild/outer/load_my_guild",
                     "guild/outer/get_member_list", "guild/outer/get_guild_list", "guild/change_name",
                     "guild/outer/edit_fight_value_limit", "guild/outer/edit_announcement", "guild/change_emblem",
                     "lobby/out/add_array_position", "guild/outer/leave", "lobby/out/get_user_arena_user_info",
                     "guild/outer/get_rank", "guild/get_guild_basic_info"});
    ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", "8"}})), 1);
    auto join = [&](const char* gid) { return code(post("lobby/out/join_guild", {{"uid", "8"}, {"gid", gid}})); };
    // The guild its own card names: its arena profile and its login (the player info and its own rank rows).
    auto guildShown = [&] {
        const auto arena =
            reply<ProtoMessage::MsgArenaUserDetailInfo>("lobby/out/get_user_arena_user_info", {{"uid", "8"}});
        const auto login = reply<ProtoMessage::MsgLobbyUserInfoResult>("lobby/out/get_user_info_new", {{"uid", "8"}});
        return arena.brief_info().guild_name() + "|" + login.user_info().guild_name();
    };
    EXPECT_EQ(guildShown(), "|");
    // Its heroes grown as a journey would grow them, by a rule given at run time.
    auto grow = [&](int level, int power) {
        control_->reply("lobby/out/grow", "#! reply ok\n#! set level " + std::to_string(level) +
                                              "\n#! set hero.8000000000.fight_value " + std::to_string(power));
        ASSERT_EQ(code(post("lobby/out/grow", {{"uid", "8"}})), 1);
    };
    auto lineup = [&] {
        auto account = control_->account("8");
        return account["hero.8000000000.fight_value"] + account["hero.8000000001.fight_value"];
    };
    EXPECT_EQ(join("g-1004"), 20) << "the guilds open to it at level 10";
    grow(12, 5000);
    EXPECT_EQ(join("g-1004"), 208) << "Red Banner asks 10000 of a member's lineup";
    grow(12, 16000);
    EXPECT_EQ(join("g-1001"), 208) << "Dawnguard asks 20000";
    grow(12, 19000);
    ASSERT_GE(lineup(), 20000);
    ASSERT_EQ(join("g-1001"), 1);
    auto page = reply<ProtoMessage::MsgMyGuildModelResult>("guild/outer/load_my_guild", {{"uid", "8"}});
    EXPECT_EQ(page.guild_model().gid(), "g-1001");
    EXPECT_EQ(page.guild_model().name(), "Dawnguard");
    EXPECT_EQ(page.guild_model().cur_player_num(), 7);
    EXPECT_EQ(page.guild_model().fight_value_sum(), 787100 + lineup());
    EXPECT_EQ(page.self_model().uid(), "8");
    EXPECT_EQ(page.self_model().level(), 12);
    EXPECT_EQ(page.self_model().fight_value(), lineup());
    EXPECT_EQ(page.self_model().postion(), 0) << "an ordinary member";
    EXPECT_EQ(guildShown(), "Dawnguard|Dawnguard");
    const auto members = reply<ProtoMessage::MsgGuildMemberListResult>("guild/outer/get_member_list", {{"uid", "8"}});
    ASSERT_EQ(members.member_list_size(), page.guild_model().cur_player_num());
    EXPECT_EQ(members.member_list(0).uid(), "7");
    EXPECT_EQ(members.member_list(6).uid(), "8");
    EXPECT_EQ(members.member_list(6).fight_value(), lineup());
    EXPECT_EQ(members.member_list(6).total_contribution(), 0) << "a member who has just come has given nothing";
    const auto list = reply<ProtoMessage::MsgGuildListResult>("guild/outer/get_guild_list", {{"uid", "8"}});
    EXPECT_EQ(list.guild_list(0).gid(), "g-1001");
    EXPECT_EQ(list.guild_list(0).cur_player_num(), 7);
    EXPECT_EQ(list.guild_list(2).cur_player_num(), 14) << "Moonwell as it was";
    // The ranking agrees with the list and the guild's page.
    auto ranked = [&](const char* uid, int place) {
        const auto rank = reply<ProtoMessage::MsgGuildGetRankResult>("guild/outer/get_rank", {{"uid", uid}});
        const auto& guild = rank.rank_list(place).guild_model();
        return guild.name() + " " + std::to_string(guild.cur_player_num()) + "/" +
               std::to_string(guild.max_player_num()) + " " + std::to_string(guild.fight_value_sum());
    };
    EXPECT_EQ(ranked("8", 0), "Ironhold 8/8 1130800") << "full, as its list and its refusal say";
    EXPECT_EQ(ranked("8", 1), "Dawnguard 7/30 " + std::to_string(page.guild_model().fight_value_sum()));
    // A member joins nothing else and founds nothing; it signs in to its guild.
    EXPECT_EQ(join("g-1003"), 205);
    EXPECT_EQ(code(post("lobby/out/create_guild", {{"uid", "8"}, {"guild_name", "Mine"}, {"announcement", ""}})), 205);
    const auto signIn = reply<ProtoMessage::MsgGuildSignInResult>("lobby/out/guild_sign_in", {{"uid", "8"}});
    EXPECT_EQ(signIn.guild_model().gid(), "g-1001");
    EXPECT_EQ(signIn.self().uid(), "8");
    EXPECT_EQ(signIn.guild_model().exp(), 4200 + 50) << "Dawnguard's experience and the sign-in's";
    EXPECT_EQ(signIn.self().total_contribution(), 20) << "the sign-in's contribution alone";
    // Once it has left, it may join another.
    ASSERT_EQ(code(post("guild/outer/leave", {{"uid", "8"}})), 1);
    page = reply<ProtoMessage::MsgMyGuildModelResult>("guild/outer/load_my_guild", {{"uid", "8"}});
    EXPECT_FALSE(page.has_guild_model());
    EXPECT_EQ(guildShown(), "|");
    EXPECT_EQ(join("g-1003"), 1);
    EXPECT_EQ(guildShown(), "Moonwell|Moonwell");
    page = reply<ProtoMessage::MsgMyGuildModelResult>("guild/outer/load_my_guild", {{"uid", "8"}});
    EXPECT_EQ(page.guild_model().name(), "Moonwell");
    EXPECT_EQ(page.guild_model().cur_player_num(), 15);
    EXPECT_EQ(page.guild_model().exp(), 1800)
        << "its own experience, below the 3000 its level 2 ends at, not Dawnguard's";
    // Its members are those its list gives, the ones it fields in the guild war among them, and its power, on its
    // page and in the ranking, is their fight values added up.
    const auto moonwell = reply<ProtoMessage::MsgGuildMemberListResult>("guild/outer/get_member_list", {{"uid", "8"}});
    ASSERT_EQ(moonwell.member_list_size(), page.guild_model().cur_player_num());
    int64_t total = 0;
    for (const auto& member : moonwell.member_list()) total += member.fight_value();
    EXPECT_EQ(page.guild_model().fight_value_sum(), total);
    EXPECT_EQ(ranked("8", 3), "Moonwell 15/25 " + std::to_string(total));
    EXPECT_EQ(reply<ProtoMessage::MsgGuildModel>("guild/get_guild_basic_info", {{"uid", "8"}, {"gid", "g-1003"}})
                  .fight_value_sum(),
              total)
        << "its card, asked from the ranking";
    // One it founds itself, under the name it sent.
    ASSERT_EQ(code(post("guild/outer/leave", {{"uid", "8"}})), 1);
    control_->reply("lobby/out/pay", "#! reply ok\n#! set 1:2 1000");
    post("lobby/out/pay", {{"uid", "8"}});
    ASSERT_EQ(
        code(post("lobby/out/create_guild", {{"uid", "8"}, {"guild_name", "Brave \"Few\""}, {"announcement", ""}})), 1);
    EXPECT_EQ(guildShown(), "Brave \"Few\"|Brave \"Few\"");
    EXPECT_EQ(ranked("8", 1), "Dawnguard 6/30 787100") << "not under the name of the guild it founded";
    EXPECT_EQ(ranked("8", 3), "Moonwell 14/25 585000");
    // Its own guild stands in the ranking at the place its page gives, after the listed guilds, which all hold more.
    page = reply<ProtoMessage::MsgMyGuildModelResult>("guild/outer/load_my_guild", {{"uid", "8"}});
    const auto ranking = reply<ProtoMessage::MsgGuildGetRankResult>("guild/outer/get_rank", {{"uid", "8"}});
    ASSERT_EQ(ranking.rank_list_size(), 6);
    EXPECT_EQ(page.guild_model().rank(), ranking.rank_list(5).rank());
    EXPECT_EQ(ranked("8", 5), "Brave \"Few\" 1/20 " + std::to_string(lineup()));
    EXPECT_EQ(ranked("7", 4), "Red Banner 8/20 444000")
        << "the sample player's ranking lists no guild of the new account";
    // The sample player's Dawnguard is his own: six members, as his account keeps them.
    page = reply<ProtoMessage::MsgMyGuildModelResult>("guild/outer/load_my_guild", {{"uid", "7"}});
    EXPECT_EQ(page.guild_model().cur_player_num(), 6);
}

// A new account has no friends, no friend requests either way, nobody blocked and no conversations: the sample
// player's own social lists stay his. What it does on its friends' screens is its own.
TEST_F(StandinAccountTest, TheNewAccountStartsWithNoFriendsAndNoConversations) {
    startWithSample({"lobby/out/get_friend_all_info", "lobby/out/get_request_friend_info",
                     "lobby/out/get_blacklist_info", "lobby/out/chat_private_num_info",
                     "lobby/out/reqeust_to_be_friend"});
    auto all = [&](const char* uid) {
        return reply<ProtoMessage::MsgFriendAllInfoResult>("lobby/out/get_friend_all_info", {{"uid", uid}});
    };
    auto chats = [&](const char* uid) {
        return reply<ProtoMessage::MsgChatPrivateMessageNumResult>("lobby/out/chat_private_num_info", {{"uid", uid}});
    };
    const auto sample = all("7");
    EXPECT_EQ(sample.friends_size(), 3);
    EXPECT_EQ(sample.requests_size(), 1);
    EXPECT_EQ(sample.be_requests_size(), 1);
    EXPECT_EQ(sample.blacklists_size(), 1);
    EXPECT_EQ(chats("7").chatnums_size(), 2);

    const auto fresh = all("8");
    EXPECT_EQ(fresh.friends_size(), 0);
    EXPECT_EQ(fresh.requests_size(), 0);
    EXPECT_EQ(fresh.be_requests_size(), 0);
    EXPECT_EQ(fresh.blacklists_size(), 0);
    EXPECT_EQ(reply<ProtoMessage::MsgFriendRequestInfoResult>("lobby/out/get_request_friend_info", {{"uid", "8"}})
                  .be_requests_size(),
              0);
    EXPECT_EQ(
        reply<ProtoMessage::MsgBlacklistInfoResult>("lobby/out/get_blacklist_info", {{"uid", "8"}}).blacklists_size(),
        0);
    EXPECT_EQ(chats("8").chatnums_size(), 0);
    // Elowen has the sample player's request, not its own: it asks her once, and a second time is a repeat.
    auto ask = [&](const char* uid) {
        return code(post("lobby/out/reqeust_to_be_friend", {{"uid", uid}, {"uid_friend", "106"}}));
    };
    constexpr int kRepeat = 0xBF;  // the first byte of 703, a repeated request
    EXPECT_EQ(ask("7"), kRepeat);
    ASSERT_EQ(ask("8"), 1);
    EXPECT_EQ(ask("8"), kRepeat);
    const auto asked = all("8");
    ASSERT_EQ(asked.requests_size(), 1);
    EXPECT_EQ(asked.requests(0), "106");
}

// Every rank list answers the player who asks with his own record: the new account under its own card, by its
// best team power, its stage and its towers' layers, standing among the listed players where its figures place it
// (those after it each a place lower), and the sample player as before.
TEST_F(StandinAccountTest, EachRankListsOwnEntryIsTheAccountThatAsks) {
    startWithSample({"lobby/out/reload_hero_data", "lobby/out/add_array_position", "rank/outer/rank_get_top_info",
                     "rank/outer/rank_zone_get_top_info", "lobby/out/get_arena_rank_list",
                     "lobby/out/get_user_arena_user_info", "lobby/out/get_other_user_info"});
    ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", "8"}})), 1);
    auto grow = [&](const std::string& sets) {
        control_->reply("lobby/out/grow", "#! reply ok\n" + sets);
        ASSERT_EQ(code(post("lobby/out/grow", {{"uid", "8"}})), 1);
    };
    auto list = [&](const char* path, const char* uid, int type) {
        ProtoMessage::MsgRankGetTopInfoResult got;
        EXPECT_TRUE(got.ParseFromString(
            post(std::string("rank/outer/") + path, {{"uid", uid}, {"rank_type", std::to_string(type)}}).substr(1)));
        return got;
    };
    auto ranks = [](const ProtoMessage::MsgRankGetTopInfoResult& got, auto record) {
        std::string rows;
        for (const auto& row : got.rank_infos())
            rows += record(row).user_id() + ":" + std::to_string(record(row).rank()) + " ";
        return rows;
    };
    auto listsNewAccount = [](const ProtoMessage::MsgRankGetTopInfoResult& got) {
        return std::any_of(got.rank_infos().begin(), got.rank_infos().end(),
                           [](const auto& row) { return row.user_info().user_id() == "8"; });
    };
    auto power = [](const ProtoMessage::MsgRankInfoAll& row) { return row.battle_fight_value_info(); };
    auto stage = [](const ProtoMessage::MsgRankInfoAll& row) { return row.dungeon_info(); };
    grow("#! set level 12\n#! set dungeon.max 6\n#! set hero.8000000000.fight_value 5000");
    const int lineup = control_->account("8").at("hero.8000000000.fight_value") +
                       control_->account("8").at("hero.8000000001.fight_value");

    auto own = list("rank_get_top_info", "8", 1);
    EXPECT_EQ(own.self_info().user_info().user_id(), "8");
    EXPECT_EQ(own.self_info().user_info().name(), "Newcomer");
    EXPECT_EQ(own.self_info().user_info().level(), 12);
    EXPECT_EQ(own.self_info().user_info().guild_name(), "") << "in no guild yet";
    EXPECT_EQ(own.self_info().battle_fight_value_info().user_id(), "8");
    EXPECT_EQ(own.self_info().battle_fight_value_info().battle_fight_value(), lineup);
    EXPECT_EQ(own.self_info().battle_fight_value_info().rank(), 19 + (138400 - lineup) / 1000) << "below the eighteen";
    EXPECT_EQ(own.rank_infos_size(), 18);
    // Grown past the eleventh, it stands eleventh, and its best power stays its best when its lineup grows weaker.
    grow("#! set hero.8000000000.fight_value 200000");
    list("rank_get_top_info", "8", 1);
    grow("#! set hero.8000000000.fight_value 100");
    own = list("rank_get_top_info", "8", 1);
    EXPECT_EQ(own.self_info().battle_fight_value_info().battle_fight_value(), 200000 + lineup - 5000);
    EXPECT_EQ(own.self_info().battle_fight_value_info().rank(), 11);
    ASSERT_EQ(own.rank_infos_size(), 19);
    EXPECT_EQ(own.rank_infos(10).user_info().name(), "Newcomer");
    EXPECT_EQ(own.rank_infos(10).battle_fight_value_info().battle_fight_value(), 200000 + lineup - 5000);
    EXPECT_EQ(ranks(own, power),
              "1301:1 1302:2 1303:3 1304:4 1305:5 1316:6 1307:7 1308:8 1309:9 111:10 8:11 1310:12 "
              "1311:13 112:14 1312:15 1313:16 101:17 1314:18 1315:19 ");

    // Its stage: after the two who reached stage 6 before it, ahead of those below.
    own = list("rank_get_top_info", "8", 4);
    EXPECT_EQ(own.self_info().dungeon_info().dungeon_id(), 6);
    EXPECT_EQ(own.self_info().dungeon_info().rank(), 9);
    EXPECT_EQ(ranks(own, stage),
              "1301:1 1302:2 1303:3 1304:4 1305:5 1316:6 1307:7 1308:8 8:9 1309:10 1310:11 1311:12 1312:13 ");
    // A tower it has not begun ranks it nowhere and lists it nowhere; a layer cleared ranks it below the listed.
    own = list("rank_get_top_info", "8", 3);
    EXPECT_EQ(own.self_info().user_info().user_id(), "8");
    EXPECT_EQ(own.self_info().sky_tower_layer_info().rank(), 0);
    EXPECT_EQ(own.rank_infos_size(), 12);
    grow("#! set sky.layer 4");
    own = list("rank_get_top_info", "8", 3);
    EXPECT_EQ(own.self_info().sky_tower_layer_info().tower_layer(), 4);
    EXPECT_EQ(own.self_info().sky_tower_layer_info().rank(), 13 + 2 * (6 - 4)) << "below the twelfth, at layer 6";
    EXPECT_FALSE(listsNewAccount(own));
    // The activity lists: by its own points, none yet.
    auto zone = list("rank_zone_get_top_info", "8", 1001);
    EXPECT_EQ(zone.self_info().user_info().user_id(), "8");
    ASSERT_EQ(zone.self_info().rpt_zone_rank_info_size(), 1);
    EXPECT_EQ(zone.self_info().rpt_zone_rank_info(0).user_id(), "8");
    EXPECT_EQ(zone.self_info().rpt_zone_rank_info(0).value(), 0);
    EXPECT_EQ(zone.self_info().rpt_zone_rank_info(0).rank(), 0);

    // The arena ladder holds it below the last player, at its own rank.
    auto ladder = [&](const char* uid) {
        ProtoMessage::MsgArenaUserBriefInfoList got;
        EXPECT_TRUE(got.ParseFromString(
            post("lobby/out/get_arena_rank_list", {{"uid", uid}, {"begin_rank", "1"}, {"end_rank", "100"}}).substr(1)));
        return got;
    };
    auto arena = ladder("8");
    ASSERT_GT(arena.user_list_size(), 1);
    EXPECT_EQ(arena.user_list(arena.user_list_size() - 1).uid(), "8");
    EXPECT_EQ(arena.user_list(arena.user_list_size() - 1).rank(), 71);
    EXPECT_EQ(arena.user_list(arena.user_list_size() - 1).level(), 12);
    EXPECT_EQ(arena.user_list(arena.user_list_size() - 2).rank(), 70);
    const auto others = ladder("7");
    for (const auto& row : others.user_list()) EXPECT_NE(row.uid(), "8");

    // The sample player's lists are his, as they were, with no trace of the new account.
    auto his = list("rank_get_top_info", "7", 1);
    EXPECT_EQ(his.self_info().user_info().user_id(), "7");
    EXPECT_EQ(his.self_info().battle_fight_value_info().battle_fight_value(), 127600);
    EXPECT_EQ(his.self_info().battle_fight_value_info().rank(), 19) << "right after the eighteen who hold more";
    EXPECT_FALSE(listsNewAccount(his));
    // Each listed player holds the fight value his card shows; one whose lineup grows past some of them stands
    // among them, and they below him each a place lower.
    for (const auto& row : his.rank_infos()) {
        ProtoMessage::MsgOtherUserInfoResult card;
        ASSERT_TRUE(card.ParseFromString(
            post("lobby/out/get_other_user_info", {{"uid", "7"}, {"uid_other", row.user_info().user_id()}}).substr(1)));
        EXPECT_EQ(card.user_info().battle_fight_value(), row.battle_fight_value_info().battle_fight_value())
            << row.user_info().name();
    }
    control_->reply("lobby/out/grow", "#! reply ok\n#! move hero.${lineup.1}.fight_value 23800");
    ASSERT_EQ(code(post("lobby/out/grow", {{"uid", "7"}})), 1);
    his = list("rank_get_top_info", "7", 1);
    EXPECT_EQ(his.self_info().battle_fight_value_info().rank(), 17);
    EXPECT_EQ(ranks(his, power).substr(ranks(his, power).find("1313:")), "1313:15 101:16 7:17 1314:18 1315:19 ");
    // His stage row follows the stage his account reached, as the new account's does: at the sample world's
    // stage 5 he stands after the ten listed players on stage 5 or beyond, and stage 6 passes the two on stage 5.
    control_->reply("lobby/out/grow", "#! reply ok\n#! set dungeon.max 5");
    ASSERT_EQ(code(post("lobby/out/grow", {{"uid", "7"}})), 1);
    his = list("rank_get_top_info", "7", 4);
    EXPECT_EQ(his.self_info().dungeon_info().user_id(), "7");
    EXPECT_EQ(his.self_info().dungeon_info().dungeon_id(), 5);
    EXPECT_EQ(his.self_info().dungeon_info().rank(), 11);
    EXPECT_FALSE(listsNewAccount(his));
    control_->reply("lobby/out/grow", "#! reply ok\n#! set dungeon.max 6");
    ASSERT_EQ(code(post("lobby/out/grow", {{"uid", "7"}})), 1);
    his = list("rank_get_top_info", "7", 4);
    EXPECT_EQ(his.self_info().dungeon_info().rank(), 9);
    EXPECT_EQ(ranks(his, stage),
              "1301:1 1302:2 1303:3 1304:4 1305:5 1316:6 1307:7 1308:8 7:9 1309:10 1310:11 1311:12 1312:13 ");
    zone = list("rank_zone_get_top_info", "7", 1001);
    EXPECT_EQ(zone.self_info().rpt_zone_rank_info(0).user_id(), "7");
    EXPECT_EQ(zone.self_info().rpt_zone_rank_info(0).value(), 820);
}

// The tower lists hold only layers the towers have (the sky tower's 20, a profession tower's 10), in order, and
// each account that asks stands among them by the layer it reached: after those on its layer or above, before
// those below, who each stand a place lower; its own record carries the same rank.
TEST_F(StandinAccountTest, TowerListsPlaceTheAskerByItsLayerWithinTheTowersFloors) {
    startWithSample({"rank/outer/rank_get_top_info"});
    struct Case {
        int type;
        const char* layer;
        int floors;
        int reached;
        int rank;
    };
    const Case cases[] = {
        {3, "sky.layer", 20, 11, 10},     {3, "sky.layer", 20, 15, 8},     {3, "sky.layer", 20, 20, 3},
        {5, "ptower.1.layer", 10, 5, 10}, {5, "ptower.1.layer", 10, 8, 7}, {5, "ptower.1.layer", 10, 10, 3},
        {6, "ptower.2.layer", 10, 2, 12}, {7, "ptower.3.layer", 10, 9, 3},
    };
    for (const char* uid : {"7", "8"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string("uid ") + uid + ", rank type " + std::to_string(c.type) + ", layer " +
                         std::to_string(c.reached));
            control_->reply("lobby/out/grow",
                            "#! reply ok\n#! set " + std::string(c.layer) + " " + std::to_string(c.reached));
            ASSERT_EQ(code(post("lobby/out/grow", {{"uid", uid}})), 1);
            ProtoMessage::MsgRankGetTopInfoResult got;
            ASSERT_TRUE(got.ParseFromString(
                post("rank/outer/rank_get_top_info", {{"uid", uid}, {"rank_type", std::to_string(c.type)}}).substr(1)));
            EXPECT_EQ(got.self_info().user_info().user_id(), uid);
            EXPECT_EQ(got.self_info().sky_tower_layer_info().tower_layer(), c.reached);
            EXPECT_EQ(got.self_info().sky_tower_layer_info().rank(), c.rank);
            int own = 0;
            int previous = c.floors;
            for (int i = 0; i < got.rank_infos_size(); ++i) {
                const auto& row = got.rank_infos(i);
                EXPECT_EQ(row.sky_tower_layer_info().rank(), i + 1);
                EXPECT_LE(row.sky_tower_layer_info().tower_layer(), previous) << "in order, none past the top";
                EXPECT_GE(row.sky_tower_layer_info().tower_layer(), 1);
                previous = row.sky_tower_layer_info().tower_layer();
                if (row.user_info().user_id() == uid) {
                    own = i + 1;
                    EXPECT_EQ(row.sky_tower_layer_info().tower_layer(), c.reached);
                } else if (own == 0) {
                    EXPECT_GE(row.sky_tower_layer_info().tower_layer(), c.reached) << "above it, as high or higher";
                } else {
                    EXPECT_LT(row.sky_tower_layer_info().tower_layer(), c.reached) << "below it, lower";
                }
            }
            EXPECT_EQ(own, c.rank) << "listed where its rank says";
        }
    }
}

// The practice boss's damage list follows the sample player's best damage: at first he stands 11th below the ten,
// and once a challenge has dealt more than the sixth, he is listed sixth, under his card, with those after him each
// a place lower, as the boss tab's own rank reads it.
TEST_F(StandinAccountTest, ThePracticeBossListPlacesTheSamplePlayerByHisBestDamage) {
    startWithSample({"rank/outer/rank_zone_get_top_info", "lobby/out/activity_hero_practice_get_info",
                     "lobby/out/activity_hero_practice_challenge_boss", "rank/outer/rank_get_top_info"});
    auto list = [&] {
        ProtoMessage::MsgRankGetTopInfoResult got;
        EXPECT_TRUE(got.ParseFromString(
            post("rank/outer/rank_zone_get_top_info", {{"uid", "7"}, {"rank_type", "1002"}}).substr(1)));
        return got;
    };
    auto rows = [](const ProtoMessage::MsgRankGetTopInfoResult& got) {
        std::string out;
        for (const auto& row : got.rank_infos())
            for (const auto& zone : row.rpt_zone_rank_info())
                out += zone.user_id() + ":" + std::to_string(zone.rank()) + ":" + std::to_string(zone.value()) + " ";
        return out;
    };
    ASSERT_EQ(code(post("lobby/out/activity_hero_practice_get_info", {{"uid", "7"}})), 1);
    auto before = list();
    ASSERT_EQ(before.self_info().rpt_zone_rank_info_size(), 1);
    EXPECT_EQ(before.self_info().rpt_zone_rank_info(0).value(), 1250);
    EXPECT_EQ(before.self_info().rpt_zone_rank_info(0).rank(), 11);
    EXPECT_EQ(before.rank_infos_size(), 10);

    ASSERT_EQ(code(post("lobby/out/activity_hero_practice_challenge_boss",
                        {{"uid", "7"}, {"team", "7000000000|7000000001|7000000002|7000000007|7000000008|"}})),
              1);
    const int best = control_->account("7").at("hp.best_damage");
    ASSERT_GT(best, 3150);
    ASSERT_LT(best, 3520);
    auto after = list();
    EXPECT_EQ(after.self_info().rpt_zone_rank_info(0).value(), best);
    EXPECT_EQ(after.self_info().rpt_zone_rank_info(0).rank(), 6);
    EXPECT_EQ(rows(after), "1301:1:5000 1302:2:4630 1303:3:4260 1304:4:3890 1305:5:3520 7:6:" + std::to_string(best) +
                               " 1316:7:3150 1307:8:2780 1308:9:2410 1309:10:2040 1310:11:1670 ");
    // His row and his own record show his card as the tower lists do, his signature in it.
    ProtoMessage::MsgRankGetTopInfoResult tower;
    ASSERT_TRUE(
        tower.ParseFromString(post("rank/outer/rank_get_top_info", {{"uid", "7"}, {"rank_type", "3"}}).substr(1)));
    const std::string signature = tower.self_info().user_info().introduction();
    ASSERT_FALSE(signature.empty());
    EXPECT_EQ(after.self_info().user_info().introduction(), signature);
    for (const auto& row : after.rank_infos())
        if (row.user_info().user_id() == "7") EXPECT_EQ(row.user_info().introduction(), signature);
    ASSERT_EQ(after.rank_infos_size(), 11);
    EXPECT_EQ(after.rank_infos(5).user_info().name(), "Alden");
}

// The counters a daily chest's claim gives back are those the task conditions give: a player grown to level 16, with
// more boss fights and hero level-ups behind him and the campaign's last boss beaten, finds them all so after the
// claim, not the counts he started with, and the nine stages passed stay nine.
TEST_F(StandinAccountTest, ADailyChestsCountersAreTheTaskConditions) {
    startWithSample({"lobby/out/get_task_condition", "lobby/out/get_task_active_reward"});
    control_->reply("lobby/out/grow",
                    "#! reply ok\n#! set level 16\n#! move boss.fights 3\n#! move hero.level_ups 5\n"
                    "#! set task.active 60\n#! set dungeon.max 9\n#! set dungeon.cleared 1");
    ASSERT_EQ(code(post("lobby/out/grow", {{"uid", "7"}})), 1);
    auto counters = [](const ProtoMessage::MsgTaskConditionResult& out) {
        std::map<int32_t, std::pair<int64_t, int64_t>> by_type;
        for (const auto& condition : out.task_conditions())
            by_type[condition.type()] = {condition.value_all(), condition.value_today()};
        return by_type;
    };
    for (const char* chest : {"2", "3"}) {
        SCOPED_TRACE(chest);
        const auto given = counters(reply<ProtoMessage::MsgTaskConditionResult>(
            "lobby/out/get_task_active_reward", {{"uid", "7"}, {"task_type", "2"}, {"active_cfg_id", chest}}));
        const auto held =
            counters(reply<ProtoMessage::MsgTaskConditionResult>("lobby/out/get_task_condition", {{"uid", "7"}}));
        ASSERT_FALSE(given.empty());
        EXPECT_EQ(given.at(1).first, 16);
        EXPECT_EQ(given.at(3).first, 9);
        for (const auto& [type, values] : given) {
            ASSERT_TRUE(held.contains(type)) << type;
            EXPECT_EQ(values, held.at(type)) << "counter " << type;
        }
    }
}

// The honor arena's own rank is the place the point ranking gives the player: behind every listed player with at
// least his points, the ranking in order of points with each player he has passed one place lower.
TEST_F(StandinAccountTest, TheHonorArenaRankFollowsThePoints) {
    startWithSample({"rank/outer/honor_arena_get_info", "rank/outer/honor_arena_fetch_point_rank_list",
                     "rank/outer/honor_arena_buy_fight_count", "lobby/out/reload_hero_data",
                     "rank/outer/honor_arena_fight", "lobby/out/get_other_user_info"});
    const FormFields seven{{"uid", "7"}};
    // A bought fight's answer gives the same rank as the info.
    EXPECT_EQ(reply<ProtoMessage::MsgHonorArenaUserInfo>("rank/outer/honor_arena_buy_fight_count", seven).point_rank(),
              7u);
    struct Case {
        int points;
        uint32_t rank;
    };
    for (const Case& one : {Case{1200, 7}, Case{0, 7}, Case{1260, 7}, Case{1261, 6}, Case{1500, 3}, Case{1700, 1}}) {
        SCOPED_TRACE(one.points);
        control_->reply("lobby/out/score", "#! reply ok\n#! set honor.point " + std::to_string(one.points));
        ASSERT_EQ(code(post("lobby/out/score", seven)), 1);
        const auto info = reply<ProtoMessage::MsgHonorArenaInfo>("rank/outer/honor_arena_get_info", seven);
        EXPECT_EQ(info.user_info().point_rank(), one.rank);
        const auto ranking = reply<ProtoMessage::MsgHonorArenaUserBriefInfoList>(
            "rank/outer/honor_arena_fetch_point_rank_list", {{"uid", "7"}, {"zone", "1"}});
        ASSERT_EQ(ranking.list_size(), 7);
        for (int row = 0; row < ranking.list_size(); ++row) {
            EXPECT_EQ(ranking.list(row).rank(), static_cast<uint32_t>(row + 1));
            if (row > 0) EXPECT_GE(ranking.list(row - 1).point(), ranking.list(row).point());
        }
        const auto& own = ranking.list(static_cast<int>(one.rank) - 1);
        EXPECT_EQ(own.uid(), "7");
        EXPECT_EQ(own.point(), one.points);
        EXPECT_GT(own.team_fight_power(), 1000u);
    }
}

// The daily fast fight task counts the fast fights the fast fight dialog counts: none at first, so the task is
// under way and its claim refused; the first fast fight finishes it, and the login, the task list, a chest's claim
// and the fight's own counters push all give the same count.
TEST_F(StandinAccountTest, TheQuickRaidTaskCountsTheDaysFastFights) {
    startWithSample({"lobby/out/reload_dungeon_data", "lobby/out/get_task_condition", "lobby/out/get_task_info_all",
                     "lobby/out/get_task_reward", "lobby/out/get_task_active_reward", "lobby/out/start_fast_fight"});
    const FormFields seven{{"uid", "7"}};
    auto today = [](const ProtoMessage::MsgTaskConditionResult& out) { return countedToday(out, 25); };
    auto counted = [&] {
        return today(reply<ProtoMessage::MsgTaskConditionResult>("lobby/out/get_task_condition", seven));
    };
    auto dialog = [&] {
        return static_cast<int64_t>(reply<ProtoMessage::MsgCoreUserDungeonInfo>("lobby/out/reload_dungeon_data", seven)
                                        .fast_fight_chance_count());
    };
    auto state = [&] { return listedTaskState("7", 200102); };
    auto claim = [&] { return code(post("lobby/out/get_task_reward", {{"uid", "7"}, {"task_id", "200102"}})); };
    EXPECT_EQ(dialog(), 0);
    EXPECT_EQ(counted(), 0);
    EXPECT_EQ(state(), 0);
    EXPECT_EQ(claim(), 39);
    for (int fight = 1; fight <= 2; ++fight) {
        ASSERT_EQ(code(post("lobby/out/start_fast_fight", seven)), 1);
        EXPECT_EQ(dialog(), fight);
        EXPECT_EQ(counted(), fight);
        EXPECT_EQ(today(lastPushed<ProtoMessage::MsgTaskConditionResult>(100010)), fight);
        EXPECT_EQ(state(), 1);
    }
    EXPECT_EQ(claim(), 1);
    EXPECT_EQ(state(), 3);
    EXPECT_EQ(claim(), 40);
    EXPECT_EQ(today(reply<ProtoMessage::MsgTaskConditionResult>(
                  "lobby/out/get_task_active_reward", {{"uid", "7"}, {"task_type", "2"}, {"active_cfg_id", "2"}})),
              2);
}

// A player at VIP 0 has one fast fight a day, the free one, and buys none: that one fight finishes the fast fight
// task, in the task list and at its claim, as every other daily task can be finished without a VIP level.
TEST_F(StandinAccountTest, TheNewAccountsOneFastFightFinishesTheQuickRaidTask) {
    startWithSample({"lobby/out/get_task_info_all", "lobby/out/get_task_reward", "lobby/out/start_fast_fight"});
    const FormFields eight{{"uid", "8"}};
    auto state = [&] { return listedTaskState("8", 200102); };
    auto claim = [&] { return code(post("lobby/out/get_task_reward", {{"uid", "8"}, {"task_id", "200102"}})); };
    EXPECT_EQ(state(), 0);
    EXPECT_EQ(claim(), 39);
    ASSERT_EQ(code(post("lobby/out/start_fast_fight", eight)), 1);
    EXPECT_EQ(state(), 1);
    EXPECT_EQ(claim(), 1);
    EXPECT_EQ(state(), 3);
}

// The day's fast fights start again at midnight: after two fast fights the next day's login, the fast fight task and
// the fast fight's price all count none used, and the next fast fight is the day's first, free.
TEST_F(StandinAccountTest, TheDaysFastFightsStartAgainAtMidnight) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/get_task_condition", "lobby/out/get_task_info_all",
                     "lobby/out/get_task_reward", "lobby/out/start_fast_fight"});
    const FormFields seven{{"uid", "7"}};
    auto login = [&] {
        return static_cast<int64_t>(reply<ProtoMessage::MsgLobbyUserInfoResult>("lobby/out/get_user_info_new", seven)
                                        .dungeon_info()
                                        .fast_fight_chance_count());
    };
    auto counted = [&] {
        return countedToday(reply<ProtoMessage::MsgTaskConditionResult>("lobby/out/get_task_condition", seven), 25);
    };
    auto state = [&] {
        const auto out = reply<ProtoMessage::MsgTaskInfoResult>("lobby/out/get_task_info_all", seven);
        for (const auto& info : out.task_infos())
            if (info.task_id() == 200102) return static_cast<int>(info.state());
        return -1;
    };
    auto fight = [&] {
        const std::string body = post("lobby/out/start_fast_fight", seven);
        EXPECT_EQ(code(body), 1);
        return body.size() > 1 ? longCode(body.substr(1)) : -1;
    };
    auto gems = [&] { return control_->account("7")["1:2"]; };
    const int64_t before = gems();
    EXPECT_EQ(fight(), 1);
    EXPECT_EQ(fight(), 2);
    EXPECT_EQ(gems(), before - 20);
    EXPECT_EQ(login(), 2);
    EXPECT_EQ(counted(), 2);
    EXPECT_EQ(state(), 1);
    toNextDay();
    EXPECT_EQ(login(), 0);
    EXPECT_EQ(counted(), 0);
    EXPECT_EQ(state(), 0);
    EXPECT_EQ(code(post("lobby/out/get_task_reward", {{"uid", "7"}, {"task_id", "200102"}})), 39);
    EXPECT_EQ(fight(), 1);  // the day's first again: free
    EXPECT_EQ(gems(), before - 20);
    EXPECT_EQ(login(), 1);
    EXPECT_EQ(fight(), 2);
    EXPECT_EQ(gems(), before - 40);
}

// The arena's, the sky tower's and the trial's counts of a day start again at midnight: after a challenge, a sweep
// and a trial fight, the next day's task counters count none of them, their daily tasks cannot be claimed on
// yesterday's count, and the arena gives its three challenges back; the challenges of both days keep a report each.
TEST_F(StandinAccountTest, TheArenaSkyTowerAndTrialCountsStartAgainAtMidnight) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/get_task_condition",
                     "lobby/out/get_task_reward", "lobby/out/get_user_arena_user_info",
                     "lobby/out/start_arena_challenge", "lobby/out/get_arena_challenge_report_list",
                     "lobby/out/get_arena_rank_list", "lobby/out/sky_tower_sweep", "lobby/out/trial_get_info",
                     "lobby/out/trial_fight"});
    const FormFields seven{{"uid", "7"}};
    auto counted = [&](int type) {
        return countedToday(reply<ProtoMessage::MsgTaskConditionResult>("lobby/out/get_task_condition", seven), type);
    };
    auto challengesLeft = [&] {
        return reply<ProtoMessage::MsgArenaUserDetailInfo>("lobby/out/get_user_arena_user_info", seven)
            .left_challenge_count();
    };
    auto claim = [&](const char* id) {
        return code(post("lobby/out/get_task_reward", {{"uid", "7"}, {"task_id", id}}));
    };
    auto challenge = [&](const char* uid, const char* rank) {
        return code(
            post("lobby/out/start_arena_challenge", {{"uid", "7"}, {"target_uid", uid}, {"target_rank", rank}}));
    };
    ASSERT_EQ(challenge("1202", "50"), 1);
    control_->advanceClock(2 * 3600);  // a sky stone back, the same day
    ASSERT_EQ(code(post("lobby/out/sky_tower_sweep", seven)), 1);
    ASSERT_EQ(code(post("lobby/out/trial_fight",
                        {{"uid", "7"}, {"stage", "4"}, {"team", "7000000000|7000000001||7000000007|7000000008|"}})),
              1);
    EXPECT_EQ(counted(26), 1);
    EXPECT_EQ(counted(48), 1);
    EXPECT_EQ(counted(51), 1);
    EXPECT_EQ(challengesLeft(), 2);

    const int64_t now = control_->status().now;
    clockAt(now - now % 86400 + 86400 + 60);
    EXPECT_EQ(counted(26), 0);
    EXPECT_EQ(counted(48), 0);
    EXPECT_EQ(counted(51), 0);
    EXPECT_EQ(challengesLeft(), 3);
    EXPECT_EQ(claim("200106"), 39);  // yesterday's sweep does not count today
    ASSERT_EQ(code(post("lobby/out/sky_tower_sweep", seven)), 1);
    EXPECT_EQ(countedToday(lastPushed<ProtoMessage::MsgTaskConditionResult>(100010), 48), 1);
    EXPECT_EQ(claim("200106"), 1);
    ASSERT_EQ(challenge("1201", "40"), 1);
    EXPECT_EQ(countedToday(lastPushed<ProtoMessage::MsgTaskConditionResult>(100010), 26), 1);
    EXPECT_EQ(challengesLeft(), 2);
    const auto list = reply<ProtoMessage::MsgArenaReportList>("lobby/out/get_arena_challenge_report_list", seven);
    std::set<std::string> reports;
    for (const auto& report : list.report_list())
        if (report.rid().starts_with("c")) reports.insert(report.rid());
    EXPECT_EQ(reports, (std::set<std::string>{"c1", "c2"}));
}

// The day tab starts again at midnight: a daily task and an activity chest claimed today are unclaimed the next day,
// the day's points are back at none and the chest opens again once the new day's claims earn it; a main task
// claimed stays claimed.
TEST_F(StandinAccountTest, TheDailyTasksStartAgainAtMidnight) {
    startWithSample({"lobby/out/get_task_info_all", "lobby/out/get_task_condition", "lobby/out/get_task_reward",
                     "lobby/out/get_task_active_reward", "lobby/out/start_fast_fight"});
    const FormFields seven{{"uid", "7"}};
    auto tasks = [&] { return reply<ProtoMessage::MsgTaskInfoResult>("lobby/out/get_task_info_all", seven); };
    auto state = [](const ProtoMessage::MsgTaskInfoResult& out, int id) {
        for (const auto& info : out.task_infos())
            if (info.task_id() == id) return static_cast<int>(info.state());
        return -1;
    };
    auto fastFightsToday = [&] {
        return countedToday(reply<ProtoMessage::MsgTaskConditionResult>("lobby/out/get_task_condition", seven), 25);
    };
    auto claim = [&](const char* id) {
        return code(post("lobby/out/get_task_reward", {{"uid", "7"}, {"task_id", id}}));
    };
    auto chest = [&](const char* id) {
        return post("lobby/out/get_task_active_reward", {{"uid", "7"}, {"active_cfg_id", id}, {"task_type", "2"}});
    };
    auto fightTwice = [&] {
        EXPECT_EQ(code(post("lobby/out/start_fast_fight", seven)), 1);
        EXPECT_EQ(code(post("lobby/out/start_fast_fight", seven)), 1);
    };

    fightTwice();
    EXPECT_EQ(claim("200102"), 1);
    EXPECT_EQ(claim("200101"), 40);  // today's login was claimed when the account started
    EXPECT_EQ(claim("100102"), 1);
    EXPECT_EQ(code(chest("2")), 1);
    EXPECT_EQ(code(chest("2")), 40);
    auto today = tasks();
    EXPECT_EQ(state(today, 200102), 3);
    EXPECT_EQ(today.daily_active().active_value(), 40);  // the login's 20 and the fast fight's
    EXPECT_EQ(today.daily_active().reward_record(), "|2");

    toNextDay();
    fightTwice();  // its task push, the first answer of the new day, carries the new day's records
    const auto pushedRecord = lastPushed<ProtoMessage::MsgTaskConditionResult>(100010).daily_active();
    EXPECT_EQ(pushedRecord.active_value(), 0);
    EXPECT_EQ(pushedRecord.reward_record(), "");
    const auto next = tasks();
    EXPECT_EQ(state(next, 200101), 0);
    EXPECT_EQ(state(next, 200102), 1);  // unclaimed, finished by the day's two fast fights
    EXPECT_EQ(state(next, 100102), 3);  // a main task never starts again
    EXPECT_EQ(fastFightsToday(), 2);
    EXPECT_EQ(next.daily_active().active_value(), 0);
    EXPECT_EQ(next.daily_active().reward_record(), "");
    EXPECT_EQ(code(chest("2")), 41);  // no points yet today

    EXPECT_EQ(claim("200101"), 1);
    EXPECT_EQ(claim("200102"), 1);
    EXPECT_EQ(claim("100102"), 40);
    const std::string opened = chest("2");
    ASSERT_EQ(code(opened), 1);
    ProtoMessage::MsgTaskConditionResult record;
    ASSERT_TRUE(record.ParseFromString(opened.substr(1)));
    EXPECT_EQ(record.daily_active().active_value(), 40);
    EXPECT_EQ(record.daily_active().reward_record(), "|2");
    EXPECT_EQ(code(chest("2")), 40);
    EXPECT_EQ(code(chest("1")), 1);  // the first chest, opened yesterday, opens again
    EXPECT_EQ(code(chest("3")), 41);
    EXPECT_EQ(tasks().daily_active().reward_record(), "|2|1");
}

// A task condition's counts, of all time and of the day, as a task counters answer or push gives them.
struct Count {
    int64_t all, today;
    bool operator==(const Count&) const = default;
    friend void PrintTo(const Count& count, std::ostream* out) {
        *out << count.all << " in all, " << count.today << " today";
    }
    static Count of(const ProtoMessage::MsgTaskConditionResult& out, int type) {
        for (const auto& condition : out.task_conditions())
            if (condition.type() == type)
                return {static_cast<int64_t>(condition.value_all()), static_cast<int64_t>(condition.value_today())};
        ADD_FAILURE() << "no counter " << type;
        return {-1, -1};
    }
};
// The boss fights (24), pulls (92) and fast fights (25) a task counters answer gives.
using DayCounts = std::array<Count, 3>;
DayCounts dayCounts(const ProtoMessage::MsgTaskConditionResult& out) {
    return {Count::of(out, 24), Count::of(out, 92), Count::of(out, 25)};
}

// The day's boss fights and pulls start again at midnight, and the fast fights of all time only grow: after two boss
// fights, a pull and two fast fights, which finish the daily boss and summon tasks, the next day's task counters
// count none of them today but all of them in all, the daily boss and summon tasks cannot be claimed again until the
// new day's fights and pulls finish them, and each next push counts from the new day's first.
TEST_F(StandinAccountTest, TheDaysBossFightsAndPullsStartAgainAtMidnight) {
    // The boss fight is fought by the lineup, which the lineup's reply starts.
    startWithSample({"lobby/out/get_task_condition", "lobby/out/get_task_reward", "lobby/out/get_task_active_reward",
                     "lobby/out/start_boss_fight", "lobby/out/summon_request", "lobby/out/start_fast_fight",
                     "lobby/out/add_array_position"});
    const FormFields seven{{"uid", "7"}};
    auto counted = [&] {
        return dayCounts(reply<ProtoMessage::MsgTaskConditionResult>("lobby/out/get_task_condition", seven));
    };
    auto pushed = [&](int type) { return Count::of(lastPushed<ProtoMessage::MsgTaskConditionResult>(100010), type); };
    auto claim = [&](const char* id) {
        return code(post("lobby/out/get_task_reward", {{"uid", "7"}, {"task_id", id}}));
    };
    auto bossFight = [&] { ASSERT_EQ(code(post("lobby/out/start_boss_fight", seven)), 1); };
    auto pull = [&] {
        ASSERT_EQ(code(post("lobby/out/summon_request", {{"uid", "7"}, {"place_id", "1"}, {"summon_count", "1"}})), 1);
    };
    auto fastFight = [&] { ASSERT_EQ(code(post("lobby/out/start_fast_fight", seven)), 1); };

    EXPECT_EQ(counted(), (DayCounts{{{7, 1}, {6, 0}, {2, 0}}}));
    EXPECT_EQ(claim("200103"), 39);  // one boss fight of three today
    bossFight();
    bossFight();
    pull();
    fastFight();
    fastFight();
    EXPECT_EQ(counted(), (DayCounts{{{9, 3}, {7, 1}, {4, 2}}}));
    EXPECT_EQ(claim("200103"), 1);
    EXPECT_EQ(claim("200104"), 1);

    toNextDay();
    EXPECT_EQ(counted(), (DayCounts{{{9, 0}, {7, 0}, {4, 0}}}));
    EXPECT_EQ(claim("200103"), 39);
    EXPECT_EQ(claim("200104"), 39);

    pull();
    EXPECT_EQ(pushed(92), (Count{8, 1}));
    EXPECT_EQ(claim("200104"), 1);
    // Its points open the day's first activity chest, whose answer carries the counters too.
    ProtoMessage::MsgTaskConditionResult chest;
    const std::string opened =
        post("lobby/out/get_task_active_reward", {{"uid", "7"}, {"active_cfg_id", "1"}, {"task_type", "2"}});
    ASSERT_EQ(code(opened), 1);
    ASSERT_TRUE(chest.ParseFromString(opened.substr(1)));
    EXPECT_EQ(dayCounts(chest), (DayCounts{{{9, 0}, {8, 1}, {4, 0}}}));
    bossFight();
    EXPECT_EQ(pushed(24), (Count{10, 1}));
    fastFight();
    EXPECT_EQ(pushed(25), (Count{5, 1}));
    EXPECT_EQ(claim("200103"), 39);
    bossFight();
    bossFight();
    EXPECT_EQ(counted(), (DayCounts{{{12, 3}, {8, 1}, {5, 1}}}));
    EXPECT_EQ(claim("200103"), 1);
}

// The new account's day counts its boss fights, won or lost, and its pulls apart from those of all time, so the daily
// boss task needs the day's three fights and the next day counts none of them today; its fast fights of all time stay
// counted the next day.
TEST_F(StandinAccountTest, TheNewAccountsDayCountsStartAgainAtMidnight) {
    startWithSample({"lobby/out/get_task_condition", "lobby/out/get_task_reward", "lobby/out/start_boss_fight",
                     "lobby/out/summon_request", "lobby/out/start_fast_fight"});
    const FormFields eight{{"uid", "8"}};
    auto counted = [&] {
        return dayCounts(reply<ProtoMessage::MsgTaskConditionResult>("lobby/out/get_task_condition", eight));
    };
    auto claim = [&](const char* id) {
        return code(post("lobby/out/get_task_reward", {{"uid", "8"}, {"task_id", id}}));
    };
    EXPECT_EQ(claim("200103"), 39);
    for (int fight = 0; fight < 3; ++fight) {  // two won, the third lost
        ASSERT_EQ(code(post("lobby/out/start_boss_fight", eight)), 1);
    }
    ASSERT_EQ(code(post("lobby/out/summon_request", {{"uid", "8"}, {"place_id", "1"}, {"summon_count", "1"}})), 1);
    ASSERT_EQ(code(post("lobby/out/start_fast_fight", eight)), 1);
    EXPECT_EQ(counted(), (DayCounts{{{3, 3}, {1, 1}, {1, 1}}}));
    EXPECT_EQ(claim("200103"), 1);

    toNextDay();
    EXPECT_EQ(counted(), (DayCounts{{{3, 0}, {1, 0}, {1, 0}}}));
    EXPECT_EQ(claim("200103"), 39);
    EXPECT_EQ(claim("200104"), 39);
}

// The monthly card's free fast fight is a fast fight to the tasks, as one on the price table is, for either account:
// the day's count and the count of all time move, in the task list and in the fight's own push, the day's task is
// done and can be claimed; the price table's count, which prices the next one, stays, so the next is still the
// day's free one; and it pays the account's own two hours, once a day.
TEST_F(StandinAccountTest, TheMonthlyCardsFreeFastFightCountsInTheFastFightTasks) {
    startWithSample({"lobby/out/reload_dungeon_data", "lobby/out/get_task_condition", "lobby/out/get_task_info_all",
                     "lobby/out/get_task_reward", "lobby/out/start_fast_fight", "lobby/out/start_fast_fight__month_vip",
                     "lobby/out/pelmsdk/standin_paid"});
    struct Case {
        const char* uid;
        int64_t coins;  // two hours of the account's rates
    };
    for (const Case& c : {Case{"7", 4800}, Case{"8", 1200}}) {
        SCOPED_TRACE(c.uid);
        const FormFields who{{"uid", c.uid}};
        auto counted = [&] {
            return Count::of(reply<ProtoMessage::MsgTaskConditionResult>("lobby/out/get_task_condition", who), 25);
        };
        auto dialog = [&] {
            return reply<ProtoMessage::MsgCoreUserDungeonInfo>("lobby/out/reload_dungeon_data", who)
                .fast_fight_chance_count();
        };
        auto card = [&] { return code(post("lobby/out/start_fast_fight__month_vip", who)); };
        auto coins = [&] { return control_->account(c.uid)["1:1"]; };
        EXPECT_NE(card(), 1) << "no card yet";
        ASSERT_EQ(code(post("lobby/out/pelmsdk/standin_paid",
                            {{"uid", c.uid}, {"product_id", "corvala.month.card"}, {"order_id", "card"}})),
                  1);
        const Count before = counted();
        ASSERT_EQ(before.today, 0);
        const int64_t held = coins();
        ASSERT_EQ(card(), 1);
        const Count after{before.all + 1, 1};
        EXPECT_EQ(counted(), after);
        EXPECT_EQ(Count::of(lastPushed<ProtoMessage::MsgTaskConditionResult>(100010), 25), after);
        EXPECT_EQ(coins(), held + c.coins);
        EXPECT_EQ(dialog(), 0);
        EXPECT_EQ(listedTaskState(c.uid, 200102), 1);
        EXPECT_EQ(code(post("lobby/out/get_task_reward", {{"uid", c.uid}, {"task_id", "200102"}})), 1);
        EXPECT_NE(card(), 1) << "once a day";
        const std::string paid = post("lobby/out/start_fast_fight", who);
        ASSERT_EQ(code(paid), 1);
        EXPECT_EQ(longCode(paid.substr(1)), 1) << "the day's first on the price table";
        EXPECT_EQ(counted(), (Count{before.all + 2, 2}));
    }
}

// The growth fund is the account's own, the same in the login's gift block and in the fund's own answer: the sample
// player's bought with its first milestone claimed, the new account's not bought, whose milestones pay nothing even
// at their level until the fund is paid for, once; then they pay, and both answers say so.
TEST_F(StandinAccountTest, TheGrowthFundPaysItsMilestonesOnlyOnceBought) {
    useSampleReplies({"lobby/out/get_user_info_new", "lobby/out/load_gift_growth",
                      "lobby/out/load_gift_growth_get_award", "lobby/out/pelmsdk/standin_paid"});
    write("replies/lobby/out/test_level.txtpb", "#! reply ok\n#! set level 12\n");
    startWith(std::nullopt);
    struct Fund {
        bool pay;
        int64_t received;
        bool operator==(const Fund&) const = default;
    };
    auto fund = [&](const char* uid) {
        const auto own = reply<ProtoMessage::MsgGiftGrowthInfo>("lobby/out/load_gift_growth", {{"uid", uid}});
        const auto login = reply<ProtoMessage::MsgLobbyUserInfoResult>("lobby/out/get_user_info_new", {{"uid", uid}});
        const auto& block = login.gift_info().growth_info();
        EXPECT_EQ(block.pay(), own.pay()) << uid << ": the login and the fund disagree";
        EXPECT_EQ(block.award_received(), own.award_received()) << uid;
        return Fund{own.pay(), own.award_received()};
    };
    auto claim = [&](const char* uid, const char* row) {
        return code(post("lobby/out/load_gift_growth_get_award", {{"uid", uid}, {"growth_award_config_id", row}}));
    };
    auto buy = [&](const char* uid) {
        return code(post("lobby/out/pelmsdk/standin_paid",
                         {{"uid", uid}, {"product_id", "corvala.fund.growth"}, {"order_id", "fund"}}));
    };
    auto gems = [&](const char* uid) { return control_->account(uid)["1:2"]; };

    EXPECT_EQ(fund("7"), (Fund{true, 2}));
    EXPECT_EQ(buy("7"), 4) << "bought once";

    EXPECT_EQ(fund("8"), (Fund{false, 0}));
    ASSERT_EQ(code(post("lobby/out/test_level", {{"uid", "8"}})), 1);
    const int64_t held = gems("8");
    EXPECT_EQ(claim("8", "1"), 4) << "a fund not bought pays no milestone";
    EXPECT_EQ(claim("8", "2"), 4);
    EXPECT_EQ(gems("8"), held);
    EXPECT_EQ(fund("8"), (Fund{false, 0}));

    ASSERT_EQ(buy("8"), 1);
    EXPECT_EQ(fund("8"), (Fund{true, 0}));
    const int64_t paid = gems("8");
    EXPECT_EQ(claim("8", "2"), 1);
    EXPECT_EQ(gems("8"), paid + 500);
    EXPECT_EQ(fund("8"), (Fund{true, 4}));
    EXPECT_EQ(buy("8"), 4) << "bought once";
}

// The privilege passes are the account's own, the same in the login's gift block and in each pass's own answer: its
// period under way, whether it is bought and the rows claimed, also once a row is claimed and once its period ends.
TEST_F(StandinAccountTest, ThePassesInTheLoginAreThoseOfTheirOwnAnswers) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/load_gift_bounty_society",
                     "lobby/out/load_gift_gem_hunter", "lobby/out/load_gift_holycore_hunter",
                     "lobby/out/gift_holycore_hunter_get_award"});
    const FormFields sample = {{"uid", "7"}};
    // The holy-core pass's claimed rows, once each pass's login block and answer were found the same.
    auto agree = [&](const char* when) {
        const auto login = reply<ProtoMessage::MsgLobbyUserInfoResult>("lobby/out/get_user_info_new", sample);
        const auto& gifts = login.gift_info();
        const auto bounty = reply<ProtoMessage::MsgGiftBountySociety>("lobby/out/load_gift_bounty_society", sample);
        const auto gem = reply<ProtoMessage::MsgGiftGemHunter>("lobby/out/load_gift_gem_hunter", sample);
        const auto core = reply<ProtoMessage::MsgGiftHolyCoreHunter>("lobby/out/load_gift_holycore_hunter", sample);
        EXPECT_EQ(gifts.bounty_society_info().ShortDebugString(), bounty.ShortDebugString()) << when;
        EXPECT_EQ(gifts.gem_hunter_info().ShortDebugString(), gem.ShortDebugString()) << when;
        EXPECT_EQ(gifts.holycore_hunter_info().ShortDebugString(), core.ShortDebugString()) << when;
        return core.general_award_received();
    };
    EXPECT_EQ(agree("at the first login"), 0);
    ASSERT_EQ(code(post("lobby/out/gift_holycore_hunter_get_award", {{"uid", "7"}, {"id", "1"}})), 1);
    EXPECT_NE(agree("after a claim"), 0);
    server_->setClockOffset(29 * 86400);
    EXPECT_EQ(agree("in the next period"), 0) << "a new period starts with no row claimed";
}

// The sample player's task counters follow his account: the best team power is his lineup's, and the hero
// level-ups count each level his heroes take.
TEST_F(StandinAccountTest, TheSamplePlayersTeamPowerAndLevelUpsAreHisAccounts) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/hero_level_up",
                     "lobby/out/get_task_condition", "lobby/out/add_array_position"});
    auto counted = [&](int type) {
        const auto out = reply<ProtoMessage::MsgTaskConditionResult>("lobby/out/get_task_condition", {{"uid", "7"}});
        for (const auto& condition : out.task_conditions())
            if (condition.type() == type)
                return std::pair<int64_t, int64_t>(condition.value_all(), condition.value_today());
        ADD_FAILURE() << "no counter of type " << type;
        return std::pair<int64_t, int64_t>(-1, -1);
    };
    auto lineupPower = [&] {
        auto account = control_->account("7");
        int64_t total = 0;
        for (int place = 1; place <= 6; ++place) {
            const int64_t hid = account["lineup." + std::to_string(place)];
            if (hid != 0) total += account["hero." + std::to_string(hid) + ".fight_value"];
        }
        return total;
    };
    EXPECT_EQ(counted(30).first, 127600);
    EXPECT_EQ(counted(94), (std::pair<int64_t, int64_t>(14, 0)));
    ASSERT_EQ(code(post("lobby/out/hero_level_up", {{"uid", "7"}, {"hid", "7000000000"}, {"level_add", "1"}})), 1);
    ASSERT_EQ(code(post("lobby/out/hero_level_up", {{"uid", "7"}, {"hid", "7000000000"}, {"level_add", "1"}})), 1);
    EXPECT_GT(lineupPower(), 127600);
    EXPECT_EQ(counted(30).first, lineupPower());
    EXPECT_EQ(counted(94), (std::pair<int64_t, int64_t>(16, 2)));
    // The next day counts none yet today; the best stays.
    const int64_t best = lineupPower();
    server_->setClockOffset(86400);
    EXPECT_EQ(counted(94), (std::pair<int64_t, int64_t>(16, 0)));
    EXPECT_EQ(counted(30).first, best);
}

// The sample player's guild lists him at the level his account has reached, as the lobby shows it: on the guild's
// page, in its member list, in the sign-in's answer and in the dungeon's damage ranking.
TEST_F(StandinAccountTest, TheSamplePlayersGuildListsHimAtHisOwnLevel) {
    startWithSample({"guild/outer/load_my_guild", "guild/outer/get_member_list", "lobby/out/guild_sign_in",
                     "lobby/out/guild_dungeon_get_rank"});
    control_->reply("lobby/out/grow", "#! reply ok\n#! set level 16");
    ASSERT_EQ(code(post("lobby/out/grow", {{"uid", "7"}})), 1);
    const auto page = reply<ProtoMessage::MsgMyGuildModelResult>("guild/outer/load_my_guild", {{"uid", "7"}});
    EXPECT_EQ(page.self_model().level(), 16);
    auto ownLevel = [](const auto& rows) {
        const auto self = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.uid() == "7"; });
        return self == rows.end() ? -1 : self->level();
    };
    const auto members = reply<ProtoMessage::MsgGuildMemberListResult>("guild/outer/get_member_list", {{"uid", "7"}});
    EXPECT_EQ(ownLevel(members.member_list()), 16);
    const auto signIn = reply<ProtoMessage::MsgGuildSignInResult>("lobby/out/guild_sign_in", {{"uid", "7"}});
    EXPECT_EQ(signIn.self().level(), 16);
    const auto rank =
        reply<ProtoMessage::MsgGuildDungeonRankResult>("lobby/out/guild_dungeon_get_rank", {{"uid", "7"}});
    EXPECT_EQ(ownLevel(rank.rank_list()), 16);
}

// The war of the gods' ladder names the sample player at the level his account has reached, at either of his two
// ranks, as the lobby shows it.
TEST_F(StandinAccountTest, TheWarOfTheGodsListsTheSamplePlayerAtHisOwnLevel) {
    startWithSample({"lobby/out/zszz_get_info"});
    control_->reply("lobby/out/grow", "#! reply ok\n#! set level 16\n#! set zszz.rank $form_rank");
    for (const char* rank : {"6", "5"}) {
        SCOPED_TRACE(rank);
        ASSERT_EQ(code(post("lobby/out/grow", {{"uid", "7"}, {"rank", rank}})), 1);
        const auto info = reply<ProtoMessage::MsgZSZZInfoResult>("lobby/out/zszz_get_info", {{"uid", "7"}});
        const auto& rows = info.group_info().user_infos();
        const auto self = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.uid() == "7"; });
        ASSERT_NE(self, rows.end());
        EXPECT_EQ(self->rank(), std::atoi(rank));
        EXPECT_EQ(self->level(), 16);
    }
}

// No two players of one honor arena list wear one face: the point ranking's seven and the last season's eight
// finalists are told apart by their faces as by their names.
TEST_F(StandinAccountTest, NoTwoPlayersOfAnHonorArenaListShareAFace) {
    startWithSample({"rank/outer/honor_arena_fetch_point_rank_list", "rank/outer/honor_arena_fetch_promotion_history",
                     "rank/outer/honor_arena_fight", "lobby/out/get_other_user_info", "lobby/out/reload_hero_data"});
    ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", "7"}})), 1);
    std::map<std::string, std::string> ranked;
    const auto ranking = reply<ProtoMessage::MsgHonorArenaUserBriefInfoList>(
        "rank/outer/honor_arena_fetch_point_rank_list", {{"zone", "1"}});
    for (const auto& row : ranking.list())
        EXPECT_TRUE(ranked.emplace(row.face(), row.name()).second)
            << row.name() << " wears " << ranked[row.face()] << "'s face in the ranking";
    EXPECT_EQ(ranked.size(), 7u);
    std::map<std::string, std::string> finalists;
    const auto history = reply<ProtoMessage::MsgHonorArenaPromotionUserInfoList>(
        "rank/outer/honor_arena_fetch_promotion_history", {{"uid", "7"}, {"season", "2"}, {"zone", "1"}});
    for (const auto& row : history.list())
        EXPECT_TRUE(finalists.emplace(row.face(), row.name()).second)
            << row.name() << " wears " << finalists[row.face()] << "'s face among the finalists";
    EXPECT_EQ(finalists.size(), 8u);
}

// The ladder's Sentinel wears the picture of its team's first hero, as the ladder draws it from the group's robot
// team; its fights in the reports, the one kept and one fought now, wear the same.
TEST_F(StandinAccountTest, TheWarOfTheGodsSentinelWearsInItsReportsTheFaceTheLadderGivesIt) {
    startWithSample({"lobby/out/zszz_get_info", "lobby/out/zszz_fight", "lobby/out/zszz_get_report_history"});
    const auto info = reply<ProtoMessage::MsgZSZZInfoResult>("lobby/out/zszz_get_info", {{"uid", "7"}});
    const std::string face = split(info.group_info().team_robot()).front() + ".png";
    ASSERT_EQ(code(post("lobby/out/zszz_fight", {{"uid", "7"}, {"target_rank_show", "7"}})), 1);
    const auto history =
        reply<ProtoMessage::MsgZSZZBattleReportHistoryResult>("lobby/out/zszz_get_report_history", {{"uid", "7"}});
    int robots = 0;
    for (const auto& row : history.reports())
        if (row.is_robot()) {
            ++robots;
            EXPECT_EQ(row.opponent_face(), face) << row.rid();
        }
    EXPECT_EQ(robots, 2);
}

// Each player of the war of the gods' ladder wears a face of his own, the face his player card shows where he has one,
// so the rivals side by side on the ladder can be told apart at a glance.
TEST_F(StandinAccountTest, TheWarOfTheGodsLadderShowsEachRivalTheFaceOfHisOwnCard) {
    startWithSample({"lobby/out/zszz_get_info", "lobby/out/get_other_user_info"});
    const auto info = reply<ProtoMessage::MsgZSZZInfoResult>("lobby/out/zszz_get_info", {{"uid", "7"}});
    std::map<std::string, std::string> wearer;
    int carded = 0;
    for (const auto& row : info.group_info().user_infos()) {
        if (row.uid() == "7") continue;
        const auto [seen, fresh] = wearer.emplace(row.face(), row.name());
        EXPECT_TRUE(fresh) << row.name() << " wears " << seen->second << "'s face " << row.face();
        const FormFields asked{{"uid", "7"}, {"uid_other", row.uid()}};
        if (code(post("lobby/out/get_other_user_info", asked)) != 1) continue;
        ++carded;
        const auto card = reply<ProtoMessage::MsgOtherUserInfoResult>("lobby/out/get_other_user_info", asked);
        EXPECT_EQ(card.user_info().face(), row.face()) << row.name();
    }
    EXPECT_EQ(wearer.size(), 8u);
    EXPECT_EQ(carded, 7);
}

// A fight the reports kept from before the world started keeps its time: an hour later, the arena's and the war of
// the gods' reports give each of them the moment they gave it before.
TEST_F(StandinAccountTest, StoredFightReportsKeepTheirTimesAsTheClockRuns) {
    startWithSample({"lobby/out/get_arena_challenge_report_list", "lobby/out/zszz_get_report_history"});
    auto times = [&] {
        std::map<std::string, int64_t> out;
        const auto arena =
            reply<ProtoMessage::MsgArenaReportList>("lobby/out/get_arena_challenge_report_list", {{"uid", "7"}});
        for (const auto& row : arena.report_list()) out["arena " + row.rid()] = row.time();
        const auto gods =
            reply<ProtoMessage::MsgZSZZBattleReportHistoryResult>("lobby/out/zszz_get_report_history", {{"uid", "7"}});
        for (const auto& row : gods.reports()) out["gods " + row.rid()] = row.fight_time();
        return out;
    };
    const auto before = times();
    EXPECT_EQ(before.size(), 10u);
    control_->advanceClock(3600);
    EXPECT_EQ(times(), before);
}

// The sample player's guild war, guild league and golden apple name him at the level his account has reached, in
// their member lists, lineups and duels, as the lobby shows it; a member of his guild who is another player sees
// him at the level the world gives him.
TEST_F(StandinAccountTest, TheSamplePlayersWarsListHimAtHisOwnLevel) {
    struct Call {
        const char* path;
        const char* type;
        FormFields fields;
    };
    const std::vector<Call> calls = {
        {"lobby/out/guild_war_login_info", "MsgGuildWarLoginResult", {}},
        {"lobby/out/guild_war_get_info", "MsgGuildWarInfo", {}},
        {"lobby/out/guild_war_get_member_list", "MsgGuildWarMemberInfoList", {}},
        {"lobby/out/gulld_aspl_login_info", "MsgGuildASPLLoginResult", {}},
        {"lobby/out/gulld_aspl_get_info", "MsgGuildASPLInfo", {}},
        {"lobby/out/gulld_aspl_get_member_list", "MsgGuildASPLMemberInfoList", {}},
        {"lobby/out/guild_apple_login_info", "MsgGuildAppleLoginResult", {}},
        {"lobby/out/guild_apple_get_info", "MsgGuildAppleInfo", {}},
        {"lobby/out/guild_apple_line_up_info", "MsgGuildAppleLineupInfo", {{"round", "1"}}},
        {"lobby/out/guild_apple_get_qualifying_pk_list", "MsgGuildApplePKInfoList", {}},
        {"lobby/out/guild_apple_get_pk_list", "MsgGuildApplePKInfoList", {}},
    };
    useSampleReplies({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/guild_war_login_info",
                      "lobby/out/guild_war_get_info", "lobby/out/guild_war_get_member_list",
                      "lobby/out/gulld_aspl_login_info", "lobby/out/gulld_aspl_get_info",
                      "lobby/out/gulld_aspl_get_member_list", "lobby/out/guild_apple_login_info",
                      "lobby/out/guild_apple_get_info", "lobby/out/guild_apple_line_up_info",
                      "lobby/out/guild_apple_get_qualifying_pk_list", "lobby/out/guild_apple_get_pk_list"});
    // The levels a reply gives the player `uid` in each record that names him (`user_level` beside his uid), the
    // golden apple's packed duel reports read too.
    std::function<void(const google::protobuf::Message&, const std::string&, std::vector<std::string>&)> collect =
        [&](const google::protobuf::Message& message, const std::string& uid, std::vector<std::string>& out) {
            using Field = google::protobuf::FieldDescriptor;
            const auto* reflection = message.GetReflection();
            const auto* descriptor = message.GetDescriptor();
            const auto* uidField = descriptor->FindFieldByName("uid");
            const auto* levelField = descriptor->FindFieldByName("user_level");
            if (uidField && levelField && uidField->cpp_type() == Field::CPPTYPE_STRING && !uidField->is_repeated() &&
                reflection->GetString(message, uidField) == uid)
                out.push_back(levelField->cpp_type() == Field::CPPTYPE_STRING
                                  ? reflection->GetString(message, levelField)
                                  : std::to_string(reflection->GetInt32(message, levelField)));
            std::vector<const Field*> fields;
            reflection->ListFields(message, &fields);
            for (const auto* field : fields) {
                if (field->name() == "fight_data" && descriptor->name() == "MsgGuildApplePKInfo") {
                    ProtoMessage::MsgGuildAppleBattleReport report;
                    EXPECT_TRUE(report.ParseFromString(decodeBase64(
                        ServerShared::GameUtils::DecompressString(reflection->GetString(message, field), 1u << 20))));
                    collect(report, uid, out);
                    continue;
                }
                if (field->cpp_type() != Field::CPPTYPE_MESSAGE) continue;
                const int count = field->is_repeated() ? reflection->FieldSize(message, field) : 1;
                for (int i = 0; i < count; ++i)
                    collect(field->is_repeated() ? reflection->GetRepeatedMessage(message, field, i)
                                                 : reflection->GetMessage(message, field),
                            uid, out);
            }
        };
    startWith(std::nullopt);
    auto levels = [&](const Call& call, const std::string& uid) {
        const auto* descriptor = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(
            std::string("ProtoMessage.") + call.type);
        EXPECT_NE(descriptor, nullptr) << call.type;
        std::vector<std::string> out;
        if (!descriptor) return out;
        std::unique_ptr<google::protobuf::Message> message(
            google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
        FormFields fields = call.fields;
        fields.insert(fields.begin(), {"uid", uid});
        const std::string body = post(call.path, fields);
        EXPECT_EQ(code(body), 1) << call.path;
        EXPECT_TRUE(message->ParseFromString(body.substr(1))) << call.path;
        collect(*message, "7", out);
        return out;
    };
    control_->reply("lobby/out/grow", "#! reply ok\n#! set level $form_level\n#! set guild.joined $($form_guild)");
    ASSERT_EQ(code(post("lobby/out/grow", {{"uid", "7"}, {"level", "16"}})), 1);
    ASSERT_EQ(code(post("lobby/out/grow", {{"uid", "8"}, {"level", "14"}, {"guild", "1001"}})), 1);
    for (const auto& call : calls) {
        SCOPED_TRACE(call.path);
        const auto own = levels(call, "7");
        EXPECT_FALSE(own.empty());
        for (const auto& level : own) EXPECT_EQ(level, "16");
    }
    // The other member of his guild: the guild war's member list and the golden apple's duels.
    for (const auto& call : {calls[2], calls[9]}) {
        SCOPED_TRACE(call.path);
        const auto seen = levels(call, "8");
        EXPECT_FALSE(seen.empty());
        for (const auto& level : seen) EXPECT_EQ(level, "12");
    }
}

// The sample world's gem wish: the trial's won fights and its sweep add to its points, a claim pays every level
// reached since the last one on its track, once, and the hot activities' next period starts from nothing.
TEST_F(StandinAccountTest, TheTrialFeedsTheGemWish) {
    useSampleReplies({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/trial_get_info",
                      "lobby/out/trial_fight", "lobby/out/trial_get_reward", "lobby/out/trial_sweep",
                      "lobby/out/activity_hot_get_info", "lobby/out/activity_hot_get_wish_reward"});
    const fs::path data = root_ / "data";
    startWith(data);
    auto wish = [&] {
        const auto info =
            reply<ProtoMessage::MsgActivityHotInfoResult>("lobby/out/activity_hot_get_info", {{"uid", "7"}});
        EXPECT_EQ(info.wish_score_infos_size(), 1);
        return info.wish_score_infos_size() ? info.wish_score_infos(0) : ProtoMessage::MsgActivityHotWishScoreInfo{};
    };
    const FormFields claim{{"uid", "7"}, {"activity_id", "301"}, {"is_normal", "True"}};
    EXPECT_EQ(wish().score(), 820);
    // The sample's 820 points reach level 5, whose claim pays levels 4 and 5.
    int64_t coins = control_->account("7")["1:1"];
    EXPECT_EQ(code(post("lobby/out/activity_hot_get_wish_reward", claim)), 1);
    EXPECT_EQ(control_->account("7")["1:1"], coins + 30000);
    EXPECT_EQ(wish().get_reward_level_normal(), 5);
    EXPECT_EQ(code(post("lobby/out/activity_hot_get_wish_reward", claim)), 153);
    const std::string team = "7000000000|7000000001||7000000007|7000000008|";
    ASSERT_EQ(code(post("lobby/out/trial_fight", {{"uid", "7"}, {"stage", "4"}, {"team", team}})), 1);
    server_->stop();
    startWith(data);
    EXPECT_EQ(wish().score(), 840);
    ASSERT_EQ(code(post("lobby/out/trial_get_reward", {{"uid", "7"}, {"stage", "5"}})), 1);
    // From stage 6 the sweep fights the twelve fight stages left (every fifth is a chest): 240 points, 1080 in all,
    // past level 6's 1000.
    ASSERT_EQ(code(post("lobby/out/trial_sweep", {{"uid", "7"}})), 1);
    EXPECT_EQ(wish().score(), 1080);
    coins = control_->account("7")["1:1"];
    const int64_t cores = control_->account("7")["5:10001"];
    EXPECT_EQ(code(post("lobby/out/activity_hot_get_wish_reward", claim)), 1);
    EXPECT_EQ(control_->account("7")["5:10001"], cores + 3);
    EXPECT_EQ(control_->account("7")["1:1"], coins);
    EXPECT_EQ(wish().get_reward_level_normal(), 6);
    // The activities' week is over five days after the account was made: the next one starts at 0 points.
    server_->setClockOffset(6 * 86400);
    EXPECT_EQ(wish().score(), 0);
    EXPECT_EQ(wish().get_reward_level_normal(), 0);
    EXPECT_EQ(code(post("lobby/out/activity_hot_get_wish_reward", claim)), 153);
}

// A new account's trial is its own: not begun, with no difficulty chosen, no refresh used, its heroes whole and
// only the first difficulty open; the run it chooses starts at stage 1, and finishing it opens the next difficulty.
TEST_F(StandinAccountTest, TheNewAccountsTrialStartsUnbegun) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/trial_get_info",
                     "lobby/out/trial_select_difficulty", "lobby/out/trial_fight", "lobby/out/trial_sweep"});
    // difficulty/highest open:stage, refreshes used, and the health of the account's first two heroes (a hero the
    // answer leaves out has fallen)
    auto run = [&](const char* uid, const char* main, const char* second) {
        const auto info = reply<ProtoMessage::MsgTrialInfoResult>("lobby/out/trial_get_info", {{"uid", uid}});
        const auto& trial = info.trial_info();
        auto health = [&](const char* hid) {
            for (const auto& entity : info.entitys())
                if (entity.hid() == hid) return entity.hp_left_permillage();
            return 0;
        };
        return std::to_string(trial.difficulty()) + "/" + std::to_string(trial.difficulty_max()) + ":" +
               std::to_string(trial.stage()) + " refreshed " + std::to_string(trial.refresh_count()) + ", health " +
               std::to_string(health(main)) + " " + std::to_string(health(second));
    };
    auto sample = [&] { return run("7", "7000000000", "7000000001"); };
    auto fresh = [&] { return run("8", "8000000000", "8000000001"); };
    auto choose = [&](const char* difficulty) {
        return code(post("lobby/out/trial_select_difficulty", {{"uid", "8"}, {"difficulty", difficulty}}));
    };
    auto fight = [&](const char* stage) {
        return code(
            post("lobby/out/trial_fight", {{"uid", "8"}, {"stage", stage}, {"team", "8000000000|8000000001|"}}));
    };
    EXPECT_EQ(sample(), "2/4:4 refreshed 1, health 1000 600") << "the sample player's run";
    EXPECT_EQ(fresh(), "0/1:1 refreshed 0, health 1000 1000");
    const int64_t coins = control_->account("8")["1:1"];
    EXPECT_EQ(code(post("lobby/out/trial_sweep", {{"uid", "8"}})), 111) << "no run to sweep";
    EXPECT_EQ(control_->account("8")["1:1"], coins);
    EXPECT_EQ(choose("2"), 110) << "only the first difficulty is open to it";
    ASSERT_EQ(choose("1"), 1);
    EXPECT_EQ(fresh(), "1/1:1 refreshed 0, health 1000 1000");
    ASSERT_EQ(fight("1"), 1);
    EXPECT_EQ(fresh(), "1/1:2 refreshed 0, health 1000 1000");
    // Its last stage won ends the run and opens the second difficulty.
    control_->reply("lobby/out/grow", "#! reply ok\n#! set trial.stage 19");
    ASSERT_EQ(code(post("lobby/out/grow", {{"uid", "8"}})), 1);
    ASSERT_EQ(fight("19"), 1);
    EXPECT_EQ(fresh(), "1/2:20 refreshed 0, health 1000 1000");
    EXPECT_EQ(sample(), "2/4:4 refreshed 1, health 1000 600");
}

// The mystic shop's luck is each account's own: the sample player's 12, a new account's none.
TEST_F(StandinAccountTest, TheMysticShopsLuckIsTheAccountsOwn) {
    startWithSample({"lobby/out/get_mystical_shop_info"});
    auto luck = [&](const char* uid) {
        return reply<ProtoMessage::MsgShopMysticalInfoResult>("lobby/out/get_mystical_shop_info", {{"uid", uid}})
            .info()
            .mystical_lucky();
    };
    EXPECT_EQ(luck("7"), 12);
    EXPECT_EQ(luck("8"), 0);
}

// The gem wish is each account's own: the sample player's 820 points with the free track claimed to level 3, a new
// account's none, with nothing claimed and nothing its claim could pay.
TEST_F(StandinAccountTest, TheNewAccountsGemWishStartsEmpty) {
    startWithSample(
        {"lobby/out/get_user_info_new", "lobby/out/activity_hot_get_info", "lobby/out/activity_hot_get_wish_reward"});
    auto wish = [&](const char* uid) {
        const auto info =
            reply<ProtoMessage::MsgActivityHotInfoResult>("lobby/out/activity_hot_get_info", {{"uid", uid}});
        if (info.wish_score_infos_size() != 1) return std::string("no wish");
        const auto& entry = info.wish_score_infos(0);
        return std::to_string(entry.score()) + " points, free " + std::to_string(entry.get_reward_level_normal()) +
               ", advanced " + std::to_string(entry.get_reward_level_unlock());
    };
    EXPECT_EQ(wish("7"), "820 points, free 3, advanced 0");
    EXPECT_EQ(wish("8"), "0 points, free 0, advanced 0");
    const int64_t coins = control_->account("8")["1:1"];
    EXPECT_EQ(code(post("lobby/out/activity_hot_get_wish_reward",
                        {{"uid", "8"}, {"activity_id", "301"}, {"is_normal", "True"}})),
              153)
        << "no level reached";
    EXPECT_EQ(control_->account("8")["1:1"], coins);
    EXPECT_EQ(wish("8"), "0 points, free 0, advanced 0");
}

// The profession towers are each account's own: the sample player's soldier and archer towers climbed with his
// lineups and fights made, a new account's three towers unclimbed, with no team and the day's three fights; a
// fight of the new account moves its towers only.
TEST_F(StandinAccountTest, TheNewAccountsProfessionTowersStartUnclimbed) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data",
                     "lobby/out/profression_tower_get_info", "lobby/out/profression_tower_fight"});
    // type:layer/fights made today/team, tower by tower
    auto towers = [&](const char* uid) {
        const auto info =
            reply<ProtoMessage::MsgProfressionTowerInfoResult>("lobby/out/profression_tower_get_info", {{"uid", uid}});
        std::string out;
        for (const auto& t : info.infos())
            out += std::to_string(t.type()) + ":" + std::to_string(t.layer()) + "/" + std::to_string(t.fight_num()) +
                   "/" + t.team() + " ";
        return out;
    };
    const std::string sample = "1:3/1/7000000001|7000000002|7000000000 2:2/3/7000000008|7000000004 3:0/0/ ";
    EXPECT_EQ(towers("7"), sample);
    EXPECT_EQ(towers("8"), "1:0/0/ 2:0/0/ 3:0/0/ ");
    ASSERT_EQ(code(post("lobby/out/profression_tower_fight",
                        {{"uid", "8"}, {"type", "3"}, {"layer", "1"}, {"team", "8000000000|8000000001"}})),
              1);
    EXPECT_EQ(towers("8"), "1:0/0/ 2:0/0/ 3:1/1/8000000000|8000000001 ");
    EXPECT_EQ(towers("7"), sample);
    // The fights made are the day's: the next day each tower has its three again, also the archer tower whose
    // fights the sample player had all made on the day his account began, and a fight then counts from one (this
    // one is lost: the archer lineup is too weak for the third floor).
    toNextDay();
    EXPECT_EQ(towers("7"), "1:3/0/7000000001|7000000002|7000000000 2:2/0/7000000008|7000000004 3:0/0/ ");
    EXPECT_EQ(towers("8"), "1:0/0/ 2:0/0/ 3:1/0/8000000000|8000000001 ");
    ASSERT_EQ(code(post("lobby/out/profression_tower_fight",
                        {{"uid", "7"}, {"type", "2"}, {"layer", "3"}, {"team", "7000000008|7000000004"}})),
              1);
    EXPECT_EQ(towers("7").substr(0, 44), "1:3/0/7000000001|7000000002|7000000000 2:2/1") << "a fight made, lost";
}

// A tower floor's fight is fought against the floor's enemies as the tower's tables give them, the ones its preview
// shows: by id, role, level and health, in a won fight and in a lost one, in each tower. A profession tower's fight
// plays as a boss fight, which shows one enemy, so each floor has its one boss and the fight no other.
TEST_F(StandinAccountTest, ATowerFloorsFightMeetsTheEnemiesItsPreviewShows) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/reload_hero_data", "lobby/out/profression_tower_fight"});
    auto rows = [](const std::string& file) {
        std::ifstream in(corvala_source_path(("src/Game/Tower/content/tables/cfg/profession_tower/" + file).c_str()));
        std::vector<std::vector<std::string>> out;
        std::string line;
        std::getline(in, line);  // the header
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty()) continue;
            std::vector<std::string> cells;
            std::istringstream cellsIn(line);
            for (std::string cell; std::getline(cellsIn, cell, ',');) cells.push_back(cell);
            out.push_back(cells);
        }
        return out;
    };
    int day = 0;
    for (const auto& [type, tower] : {std::pair{1, "soldier"}, {2, "archer"}, {3, "wizard"}}) {
        std::map<std::string, std::string> enemy;  // npc id -> "id lv level hp health"
        for (const auto& npc : rows(std::string("cfg_") + tower + "_tower_npc.csv"))
            enemy[npc[0]] = npc[0] + " role" + npc[4] + " lv" + npc[6] + " hp" + npc[9];
        for (const auto& floor : rows(std::string("cfg_") + tower + "_tower_info.csv")) {
            SCOPED_TRACE(std::string(tower) + " floor " + floor[0]);
            std::string preview;
            std::istringstream ids(floor[2]);
            for (std::string id; std::getline(ids, id, '|');) preview += enemy[id] + ", ";
            EXPECT_EQ(std::count(floor[2].begin(), floor[2].end(), '|'), 0) << "a boss floor lists " << floor[2];
            server_->setClockOffset(int64_t{86400} * ++day);  // a fresh day's fights for each floor
            const FormFields form{
                {"uid", "8"}, {"type", std::to_string(type)}, {"layer", floor[0]}, {"team", "8000000000|8000000001"}};
            const std::string body = post("lobby/out/profression_tower_fight", form);
            ASSERT_EQ(code(body), 1);
            ProtoMessage::MsgProfressionTowerBattleResult result;
            ASSERT_TRUE(result.ParseFromString(body.substr(1)));
            std::string fought;
            for (const auto& foe : result.lobby_battle_report().entity_defend()) {
                int hp = 0;
                for (const auto& attr : foe.attr_all().attr_fight())
                    if (attr.attr_type() == 1) hp = static_cast<int>(attr.attr_value());
                fought += std::to_string(foe.config_id()) + " role" + std::to_string(foe.entity_role()) + " lv" +
                          std::to_string(foe.level()) + " hp" + std::to_string(hp) + ", ";
            }
            EXPECT_EQ(fought, preview);
        }
    }
}

// The sample world's free pulls of the day, at the common place and at the limited summon: once taken, the place
// counts down to the next day, as it does at every login that day, and the next day the pull is back.
TEST_F(StandinAccountTest, ADaysFreePullComesBackTheNextDay) {
    startWithSample({"lobby/out/get_summon_info", "lobby/out/summon_request"});
    auto place = [&](int id) {
        const auto info = reply<ProtoMessage::MsgSummonInfoResult>("lobby/out/get_summon_info", {{"uid", "7"}});
        for (const auto& one : info.summon_info_list())
            if (one.summon_place() == id) return one;
        ADD_FAILURE() << "no place " << id;
        return ProtoMessage::MsgSummonInfo{};
    };
    for (int id : {1, 301}) {
        SCOPED_TRACE(id);
        server_->setClockOffset(0);
        EXPECT_EQ(place(id).summon_free_count(), 1);
        const FormFields pull{
            {"uid", "7"}, {"place_id", std::to_string(id)}, {"summon_count", "1"}, {"use_gold", "False"}};
        ASSERT_EQ(code(post("lobby/out/summon_request", pull)), 1);
        const int64_t now = control_->status().now;
        const int64_t tomorrow = now - now % 86400 + 86400;
        EXPECT_EQ(place(id).summon_free_count(), 0);
        EXPECT_EQ(place(id).next_free_time(), tomorrow);
        server_->setClockOffset(tomorrow - now + 60);
        EXPECT_EQ(place(id).summon_free_count(), 1);
    }
}

// The sample world's limited summon gifts: the day's gifts are bought so often a day and the limited gift so often
// an edition of the summon event, as the login's and the gift panel's counts show; the next day, and the next
// edition, start with none bought, and a gift taken there is paid once.
TEST_F(StandinAccountTest, TheSummonGiftsCountForTheirDayAndEdition) {
    startWithSample({"lobby/out/event_get_all", "lobby/out/event_summon_gift_get_info",
                     "lobby/out/event_summon_buy_free_gift", "lobby/out/pelmsdk/standin_paid"});
    auto bought = [&] {
        const auto panel =
            reply<ProtoMessage::MsgEventSummonGiftInfo>("lobby/out/event_summon_gift_get_info", kSamplePlayer);
        const auto login = reply<ProtoMessage::MsgEventAllResult>("lobby/out/event_get_all", kSamplePlayer);
        EXPECT_EQ(login.summon_gift_info().limit_gift_buy_str(), panel.limit_gift_buy_str());
        EXPECT_EQ(login.summon_gift_info().day_gift_buy_str(), panel.day_gift_buy_str());
        return panel.limit_gift_buy_str() + " " + panel.day_gift_buy_str();
    };
    auto takeFree = [&] {
        return code(post("lobby/out/event_summon_buy_free_gift", {{"uid", "7"}, {"gift_id", "11"}}));
    };
    auto pay = [&](const char* product) {
        post("lobby/out/pelmsdk/standin_paid", {{"uid", "7"}, {"product_id", product}, {"order_id", product}});
    };
    const int64_t created = control_->account("7")["created"];
    const int64_t tickets = control_->account("7")["5:3000048"];
    EXPECT_EQ(bought(), "1:0 11:0|12:0");
    EXPECT_EQ(takeFree(), 1);
    EXPECT_EQ(takeFree(), 4);
    pay("corvala.pack.sgift1");
    pay("corvala.pack.sgift2");
    EXPECT_EQ(bought(), "1:1 11:1|12:1");
    EXPECT_EQ(control_->account("7")["5:3000048"], tickets + 16);
    // The next day: the day's gifts are back, the limited one stays bought.
    const int64_t now = control_->status().now;
    server_->setClockOffset(now - now % 86400 + 86400 - now + 60);
    EXPECT_EQ(bought(), "1:1 11:0|12:0");
    EXPECT_EQ(takeFree(), 1);
    EXPECT_EQ(takeFree(), 4);
    EXPECT_EQ(control_->account("7")["5:3000048"], tickets + 17);
    EXPECT_EQ(bought(), "1:1 11:1|12:0");
    // The edition under way ends five days after the account was made: the next one starts with nothing bought.
    server_->setClockOffset(created + 5 * 86400 + 60 - now);
    EXPECT_EQ(bought(), "1:0 11:0|12:0");
    pay("corvala.pack.sgift1");
    EXPECT_EQ(bought(), "1:1 11:0|12:0");
}

// The sample world's turntable: its free spin and the extra spins bought are the day's, so the next day has the free
// spin back, paid once, and its first extra spin at the first price.
TEST_F(StandinAccountTest, TheTurntablesSpinsAreTheDays) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/get_turntable_info",
                     "lobby/out/receive_turntable_reward", "lobby/out/buy_turntable_num"});
    const FormFields seven{{"uid", "7"}};
    auto counts = [&] {
        const auto info = reply<ProtoMessage::MsgTurntableInfoResult>("lobby/out/get_turntable_info", seven);
        return std::to_string(info.freecount()) + " " + std::to_string(info.advcount()) + " " +
               std::to_string(info.buynum());
    };
    auto spin = [&] {
        ProtoMessage::MsgTurntableRewardResult out;
        const std::string body = post("lobby/out/receive_turntable_reward", seven);
        EXPECT_EQ(code(body), 1);
        EXPECT_TRUE(out.ParseFromString(body.substr(1)));
        return out.reward_cfgid();
    };
    const FormFields buyOne{{"uid", "7"}, {"count", "1"}};
    const int64_t goods = control_->account("7")["5:10001"];
    const int64_t gems = control_->account("7")["1:2"];
    EXPECT_EQ(counts(), "1 2 0");
    EXPECT_EQ(spin(), 3u);  // the free spin
    ASSERT_EQ(code(post("lobby/out/buy_turntable_num", buyOne)), 1);
    ASSERT_EQ(code(post("lobby/out/buy_turntable_num", buyOne)), 1);
    EXPECT_EQ(counts(), "0 4 2");
    EXPECT_EQ(control_->account("7")["1:2"], gems - 60);
    toNextDay();
    EXPECT_EQ(counts(), "1 4 0");
    EXPECT_EQ(spin(), 3u);
    EXPECT_EQ(spin(), 5u);  // an ad spin: the free one is spent
    EXPECT_EQ(control_->account("7")["5:10001"], goods + 4);
    ASSERT_EQ(code(post("lobby/out/buy_turntable_num", buyOne)), 1);
    EXPECT_EQ(control_->account("7")["1:2"], gems - 80);
    EXPECT_EQ(counts(), "0 4 1");
}

// The sample world's lucky wheel: its spin gifts and the spins toward them are the lucky place's edition's, so the
// next edition starts at the first gift with no spin counted, and pays it once its spins reach it.
TEST_F(StandinAccountTest, TheLuckyWheelsGiftsStartAgainInItsNextEdition) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/event_get_all", "lobby/out/event_lucky_place_wheel_play",
                     "lobby/out/event_lucky_place_wheel_gift_receive"});
    const FormFields seven{{"uid", "7"}};
    auto wheel = [&] {
        const auto all = reply<ProtoMessage::MsgEventAllResult>("lobby/out/event_get_all", seven);
        return std::to_string(all.lucky_place_info().wheel_gift_id()) + ":" +
               std::to_string(all.lucky_place_info().wheel_gift_progress());
    };
    auto spinTen = [&] {
        return code(post("lobby/out/event_lucky_place_wheel_play", {{"uid", "7"}, {"request_count", "10"}}));
    };
    auto takeGift = [&] { return code(post("lobby/out/event_lucky_place_wheel_gift_receive", seven)); };
    const int64_t created = control_->account("7")["created"];
    EXPECT_EQ(wheel(), "1:3");
    ASSERT_EQ(code(post("lobby/out/event_lucky_place_wheel_play", {{"uid", "7"}, {"request_count", "1"}})), 1);
    EXPECT_EQ(wheel(), "1:4");
    EXPECT_EQ(takeGift(), 4);
    // The lucky place's edition under way ends nine days after the account was made.
    const int64_t now = control_->status().now;
    server_->setClockOffset(created + 9 * 86400 + 60 - now);
    EXPECT_EQ(wheel(), "1:0");
    EXPECT_EQ(takeGift(), 4);
    ASSERT_EQ(spinTen(), 1);
    const int64_t stones = control_->account("7")["5:3000004"];
    EXPECT_EQ(takeGift(), 1);
    EXPECT_EQ(control_->account("7")["5:3000004"], stones + 2);
    EXPECT_EQ(takeGift(), 4);
    EXPECT_EQ(wheel(), "2:0");
}

// The sample world's events' daily shops, the goddess's and the lucky place's: a tile sells up to its limit a day, as
// the shop and the login show it, and the next day it sells again from none, up to its limit once more.
TEST_F(StandinAccountTest, TheDailyShopsSellAgainTheNextDay) {
    useSampleReplies({"lobby/out/get_user_info_new", "lobby/out/event_get_all", "lobby/out/event_shop_daily_get_info",
                      "lobby/out/event_shop_daily_buy", "lobby/out/event_lucky_place_shop_daily_buy"});
    write("replies/lobby/out/fund.txtpb", "#! reply ok\n#! gain 1:1:100000\n");
    startWith(std::nullopt);
    const FormFields seven{{"uid", "7"}};
    post("lobby/out/fund", seven);
    auto sold = [&] {
        const auto all = reply<ProtoMessage::MsgEventAllResult>("lobby/out/event_get_all", seven);
        const auto shop =
            reply<ProtoMessage::MsgEventGodShopDailyInfoResult>("lobby/out/event_shop_daily_get_info", seven);
        EXPECT_EQ(shop.info().buy_str(), all.god_info().god_shop_daily_info().buy_str());
        return shop.info().buy_str().substr(0, 11) + " " + all.lucky_place_info().shop_daily_buy_str();
    };
    auto buy = [&](const char* shop, const char* tile) { return code(post(shop, {{"uid", "7"}, {"cfg_id", tile}})); };
    const char* goddess = "lobby/out/event_shop_daily_buy";
    const char* lucky = "lobby/out/event_lucky_place_shop_daily_buy";
    const int64_t coins = control_->account("7")["1:1"];
    EXPECT_EQ(sold(), "1:1|2:0|3:0 1:0|2:1|3:0");
    EXPECT_EQ(buy(goddess, "3"), 1);
    EXPECT_EQ(buy(goddess, "3"), 81);
    EXPECT_EQ(buy(lucky, "2"), 1);
    EXPECT_EQ(buy(lucky, "2"), 81);
    EXPECT_EQ(sold(), "1:1|2:0|3:1 1:0|2:2|3:0");
    EXPECT_EQ(control_->account("7")["1:1"], coins - 35000);
    toNextDay();
    EXPECT_EQ(sold(), "1:0|2:0|3:0 1:0|2:0|3:0");
    EXPECT_EQ(buy(goddess, "3"), 1);
    EXPECT_EQ(buy(goddess, "3"), 81);
    EXPECT_EQ(buy(lucky, "2"), 1);
    EXPECT_EQ(buy(lucky, "2"), 1);
    EXPECT_EQ(buy(lucky, "2"), 81);
    EXPECT_EQ(sold(), "1:0|2:0|3:1 1:0|2:2|3:0");
    EXPECT_EQ(control_->account("7")["1:1"], coins - 35000 - 50000);
}

// The sample world's coin exchange: its exchanges are the day's, so the next day offers the VIP level's four again,
// each paid once, and a new account's two.
TEST_F(StandinAccountTest, TheCoinExchangesAreTheDays) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/get_coin_shop_info", "lobby/out/buy_coin_shop_once",
                     "lobby/out/buy_coin_shop_all"});
    auto left = [&](const char* uid) {
        const auto info = reply<ProtoMessage::MsgShopCoinInfoResult>("lobby/out/get_coin_shop_info", {{"uid", uid}});
        return info.coin_buy_count_left();
    };
    const int64_t gems = control_->account("7")["1:2"];
    EXPECT_EQ(left("7"), 3);
    EXPECT_EQ(left("8"), 2);
    ASSERT_EQ(code(post("lobby/out/buy_coin_shop_all", {{"uid", "7"}})), 1);
    EXPECT_EQ(left("7"), 0);
    EXPECT_EQ(code(post("lobby/out/buy_coin_shop_once", {{"uid", "7"}})), 81);
    toNextDay();
    EXPECT_EQ(left("7"), 4);
    EXPECT_EQ(left("8"), 2);
    const int64_t coins = control_->account("7")["1:1"];
    ASSERT_EQ(code(post("lobby/out/buy_coin_shop_once", {{"uid", "7"}})), 1);
    EXPECT_EQ(left("7"), 3);
    EXPECT_EQ(control_->account("7")["1:1"], coins + 100120);
    EXPECT_EQ(control_->account("7")["1:2"], gems - 100 - 20);
}

// The sample world's lucky wheel keeps the record of its edition's prizes: each spin adds the prizes it won, every
// answer that carries the record agrees, and the next edition's starts empty.
TEST_F(StandinAccountTest, TheLuckyWheelsRecordHoldsTheEditionsSpins) {
    useSampleReplies(
        {"lobby/out/get_user_info_new", "lobby/out/event_get_all", "lobby/out/event_lucky_place_wheel_play"});
    startWith(std::nullopt);
    const FormFields seven{{"uid", "7"}};
    auto record = [&] {
        const auto all = reply<ProtoMessage::MsgEventAllResult>("lobby/out/event_get_all", seven);
        return all.lucky_place_info().wheel_record_str();
    };
    auto spin = [&](const char* count) {
        ProtoMessage::MsgEventLuckyPlaceWheePlayResult out;
        const std::string body =
            post("lobby/out/event_lucky_place_wheel_play", {{"uid", "7"}, {"request_count", count}});
        EXPECT_EQ(code(body), 1);
        EXPECT_TRUE(out.ParseFromString(body.substr(1)));
        return out.wheel_record_str();
    };
    const int64_t created = control_->account("7")["created"];
    EXPECT_EQ(record(), "1:0|2:0|3:1|4:0|5:0|6:2|7:0|8:0");
    EXPECT_EQ(spin("1"), "1:0|2:0|3:1|4:1|5:0|6:2|7:0|8:0");
    EXPECT_EQ(spin("10"), "1:0|2:2|3:2|4:3|5:1|6:4|7:0|8:2");
    EXPECT_EQ(record(), "1:0|2:2|3:2|4:3|5:1|6:4|7:0|8:2");
    // The lucky place's edition under way ends nine days after the account was made.
    const int64_t now = control_->status().now;
    server_->setClockOffset(created + 9 * 86400 + 60 - now);
    EXPECT_EQ(record(), "1:0|2:0|3:0|4:0|5:0|6:0|7:0|8:0");
    EXPECT_EQ(spin("1"), "1:0|2:0|3:0|4:1|5:0|6:0|7:0|8:0");
}

// The sample world's turntable: its ad spins' refresh counts from one moment, which every answer gives, so the
// wheel's count-down runs on; a refresh before three hours have passed gives nothing back, one after gives the spins
// back up to three, and the count starts again once an ad spin is taken from three.
TEST_F(StandinAccountTest, TheTurntablesAdSpinsComeBackThreeHoursAfterTheirRefresh) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/get_turntable_info",
                     "lobby/out/receive_turntable_reward", "lobby/out/refresh_turntable_time"});
    toNextDay();  // the hours it moves on stay within one day, whenever the case runs
    const FormFields seven{{"uid", "7"}};
    auto info = [&] {
        const auto out = reply<ProtoMessage::MsgTurntableInfoResult>("lobby/out/get_turntable_info", seven);
        return std::to_string(out.advcount()) + "@" + std::to_string(out.refreshtime());
    };
    auto refresh = [&] {
        const auto out = reply<ProtoMessage::MsgTurntableCountResult>("lobby/out/refresh_turntable_time", seven);
        return std::to_string(out.advcount()) + "@" + std::to_string(out.refreshtime());
    };
    auto spin = [&] {
        ProtoMessage::MsgTurntableRewardResult out;
        const std::string body = post("lobby/out/receive_turntable_reward", seven);
        EXPECT_EQ(code(body), 1);
        EXPECT_TRUE(out.ParseFromString(body.substr(1)));
        return std::to_string(out.advcount()) + "@" + std::to_string(out.refreshtime());
    };
    control_->stopClock(true);  // the refresh moments are compared to the second
    const std::string created = std::to_string(control_->account("7")["created"]);
    const int64_t start = control_->account("7")["created"];
    const int64_t now = control_->status().now;
    // Moves the clock by what it is set ahead of a clock that was not moved.
    auto at = [&, moved = server_->clockOffset()](int64_t ahead) { server_->setClockOffset(moved + ahead); };
    EXPECT_EQ(info(), "2@" + created);
    at(start + 3600 - now);
    EXPECT_EQ(refresh(), "2@" + created);
    EXPECT_EQ(spin(), "2@" + created);  // the free spin
    EXPECT_EQ(spin(), "1@" + created);  // an ad spin
    EXPECT_EQ(info(), "1@" + created);
    at(start + 3 * 3600 + 60 - now);
    const std::string later = std::to_string(start + 3 * 3600 + 60);
    EXPECT_EQ(refresh(), "3@" + later);
    EXPECT_EQ(spin(), "2@" + later);
    at(start + 4 * 3600 - now);
    EXPECT_EQ(refresh(), "2@" + later);
    EXPECT_EQ(info(), "2@" + later);
}

// The sample world's hot shop: its bought counts are the account's for the hot activities' week, each purchase pays
// the price the shop lists, a good is sold as often as its limit allows (an unlimited one always), a good the shop
// does not list is refused, and the next week sells every good again.
TEST_F(StandinAccountTest, TheHotShopsCountsFollowItsPurchasesAndLimits) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/activity_hot_get_shop_info",
                     "lobby/out/activity_hot_shop_buy", "lobby/out/pelmsdk/standin_paid"});
    const FormFields seven{{"uid", "7"}};
    post("lobby/out/pelmsdk/standin_paid", {{"uid", "7"}, {"product_id", "corvala.gold.980"}, {"order_id", "o"}});
    auto bought = [&] {
        const auto out = reply<ProtoMessage::MsgActivityHotShopResult>("lobby/out/activity_hot_get_shop_info", seven);
        return out.shop_infos_size() == 1 ? out.shop_infos(0).item_buy() : std::string("none");
    };
    auto buy = [&](const char* good) {
        return code(post("lobby/out/activity_hot_shop_buy",
                         {{"uid", "7"}, {"activity_cfg_id", "6"}, {"cfg_id", good}, {"count", "1"}}));
    };
    const int64_t created = control_->account("7")["created"];
    const int64_t gems = control_->account("7")["1:2"];
    const int64_t goods = control_->account("7")["5:10001"];
    EXPECT_EQ(bought(), "1:2|2:0|3:0|4:2|5:0|6:0");
    for (int n = 0; n < 3; ++n) EXPECT_EQ(buy("1"), 1);
    EXPECT_EQ(buy("1"), 154);
    EXPECT_EQ(buy("4"), 154);
    for (int n = 0; n < 4; ++n) EXPECT_EQ(buy("3"), 1);
    EXPECT_EQ(buy("9"), 154);
    EXPECT_EQ(bought(), "1:5|2:0|3:4|4:2|5:0|6:0");
    EXPECT_EQ(control_->account("7")["1:2"], gems - 3 * 50 - 4 * 30);
    EXPECT_EQ(control_->account("7")["5:10001"], goods + 3);
    // The next week (the first ends five days after the account was made).
    const int64_t now = control_->status().now;
    server_->setClockOffset(created + 5 * 86400 + 3600 - now);
    EXPECT_EQ(bought(), "1:0|2:0|3:0|4:0|5:0|6:0");
    EXPECT_EQ(buy("4"), 1);
    EXPECT_EQ(bought(), "1:0|2:0|3:0|4:1|5:0|6:0");
}

// The sample world's summon event gifts bought in the store are capped as their rows say: the limited gift twice an
// edition, the paid day gift three times a day.
TEST_F(StandinAccountTest, TheSummonEventsPaidGiftsAreSoldAsOftenAsTheirRowsAllow) {
    startWithSample({"lobby/out/event_get_all", "lobby/out/pelmsdk/standin_paid"});
    auto pay = [&](const char* product) {
        return code(
            post("lobby/out/pelmsdk/standin_paid", {{"uid", "7"}, {"product_id", product}, {"order_id", product}}));
    };
    const int64_t tickets = control_->account("7")["5:3000048"];
    EXPECT_EQ(pay("corvala.pack.sgift1"), 1);
    EXPECT_EQ(pay("corvala.pack.sgift1"), 1);
    EXPECT_EQ(pay("corvala.pack.sgift1"), 4);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(pay("corvala.pack.sgift2"), 1);
    EXPECT_EQ(pay("corvala.pack.sgift2"), 4);
    EXPECT_EQ(control_->account("7")["5:3000048"], tickets + 2 * 10 + 3 * 5);
    toNextDay();
    EXPECT_EQ(pay("corvala.pack.sgift2"), 1);
    EXPECT_EQ(pay("corvala.pack.sgift1"), 4);
}

// The sample world's wishing fountain: its wishes count toward the guarantee and the season's wish rewards, each
// claimed once a season, and the next season, a week on, counts from none with nothing claimed.
TEST_F(StandinAccountTest, TheFountainsWishesCountForItsSeason) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/get_summon_info", "lobby/out/summon_request",
                     "lobby/out/summon_wish_set", "lobby/out/trevi_fountain_get_info",
                     "lobby/out/trevi_fountain_get_reward"});
    const FormFields seven{{"uid", "7"}};
    auto floors = [&] {
        const auto info = reply<ProtoMessage::MsgSummonInfoResult>("lobby/out/get_summon_info", seven);
        for (const auto& one : info.summon_info_list())
            if (one.summon_place() == 200) return one.count_floors();
        ADD_FAILURE() << "no fountain place";
        return -1;
    };
    auto season = [&] {
        const auto info = reply<ProtoMessage::MsgActivityTreviFountainInfo>("lobby/out/trevi_fountain_get_info", seven);
        return std::to_string(info.wish_times()) + " [" + info.reward_got() + "]";
    };
    auto claim = [&](const char* reward) {
        return longCode(post("lobby/out/trevi_fountain_get_reward", {{"uid", "7"}, {"reward_id", reward}}));
    };
    auto wish = [&](const char* count) {
        return code(post("lobby/out/summon_request", {{"uid", "7"}, {"place_id", "200"}, {"summon_count", count}}));
    };
    const int64_t created = control_->account("7")["created"];
    EXPECT_EQ(floors(), 12);
    EXPECT_EQ(season(), "24 [1]");
    ASSERT_EQ(wish("1"), 1);
    EXPECT_EQ(floors(), 13);
    EXPECT_EQ(season(), "25 [1]");
    EXPECT_EQ(claim("1"), 2402);
    EXPECT_EQ(claim("3"), 2401);
    EXPECT_EQ(claim("2"), 1);
    EXPECT_EQ(claim("2"), 2402);
    EXPECT_EQ(season(), "25 [1|2]");
    // The season under way ends six days after the account was made.
    const int64_t now = control_->status().now;
    server_->setClockOffset(created + 6 * 86400 + 60 - now);
    EXPECT_EQ(floors(), 0);
    EXPECT_EQ(season(), "0 []");
    EXPECT_EQ(claim("1"), 2401);
    ASSERT_EQ(wish("10"), 1);
    EXPECT_EQ(floors(), 10);
    const int64_t cores = control_->account("7")["5:10001"];
    EXPECT_EQ(claim("1"), 1);
    EXPECT_EQ(claim("1"), 2402);
    EXPECT_EQ(control_->account("7")["5:10001"], cores + 5);
    EXPECT_EQ(season(), "10 [|1]");
    ASSERT_EQ(code(post("lobby/out/summon_wish_set", {{"uid", "7"}, {"place_id", "200"}, {"cfg_id", "20001"}})), 1);
    EXPECT_EQ(floors(), 10);
}

// The sample world's wishing fountain's gift packs: each row's charge product is a pack of its own in the store, whose
// payment pays the row's goods and no gems, counts as a top-up, and is sold as often as the row allows, the day's
// pack for the day, the others for the season.
TEST_F(StandinAccountTest, TheFountainsPacksPayTheirGoodsAsOftenAsTheirRowsAllow) {
    startWithSample({"lobby/out/charge_get_products", "lobby/out/trevi_fountain_get_config",
                     "lobby/out/trevi_fountain_get_info", "lobby/out/pelmsdk/standin_paid"});
    const FormFields seven{{"uid", "7"}};
    const auto store = reply<ProtoMessage::MsgChargeProductInfoResult>("lobby/out/charge_get_products", seven);
    const auto config =
        reply<ProtoMessage::MsgActivityTreviFountainConfigResult>("lobby/out/trevi_fountain_get_config", seven);
    std::map<int, std::string> product;  // gift id -> the store product that sells it
    for (const auto& gift : config.config_gift())
        for (const auto& one : store.products())
            if (static_cast<int>(one.cfg_id()) == gift.charge_cfg_id()) {
                EXPECT_NE(one.product_type(), 1) << "gift " << gift.gift_id() << " sells a gem pack";
                product[gift.gift_id()] = one.product_id();
            }
    ASSERT_EQ(product.size(), 3u);
    auto bought = [&] {
        const auto info = reply<ProtoMessage::MsgActivityTreviFountainInfo>("lobby/out/trevi_fountain_get_info", seven);
        return info.gift_buy() + " " + info.every_day_gift_buy();
    };
    auto pay = [&](int gift) {
        return code(post("lobby/out/pelmsdk/standin_paid",
                         {{"uid", "7"}, {"product_id", product[gift]}, {"order_id", product[gift]}}));
    };
    const int64_t created = control_->account("7")["created"];
    const int64_t gems = control_->account("7")["1:2"];
    const int64_t stones = control_->account("7")["5:3000093"];
    const int64_t topUps = control_->account("7")["charge.count"];
    EXPECT_EQ(bought(), "1:1|3:0 2:1");
    EXPECT_EQ(pay(1), 4);  // the starter pack is bought once a season
    EXPECT_EQ(pay(3), 1);
    EXPECT_EQ(pay(3), 1);
    EXPECT_EQ(pay(3), 4);
    EXPECT_EQ(pay(2), 1);
    EXPECT_EQ(pay(2), 1);
    EXPECT_EQ(pay(2), 4);
    EXPECT_EQ(bought(), "1:1|3:2 2:3");
    auto account = control_->account("7");
    EXPECT_EQ(account["1:2"], gems);
    EXPECT_EQ(account["5:3000093"], stones + 2 * 50 + 2 * 3);
    EXPECT_EQ(account["charge.count"], topUps + 4);
    // The next day the day's pack is back; the season's stay bought.
    const int64_t now = control_->status().now;
    server_->setClockOffset(now - now % 86400 + 86400 - now + 60);
    EXPECT_EQ(bought(), "1:1|3:2 2:0");
    EXPECT_EQ(pay(2), 1);
    EXPECT_EQ(pay(3), 4);
    // The next season (the first ends six days after the account was made) sells every pack again.
    server_->setClockOffset(created + 6 * 86400 + 60 - now);
    EXPECT_EQ(bought(), "1:0|3:0 2:0");
    EXPECT_EQ(pay(1), 1);
    EXPECT_EQ(bought(), "1:1|3:0 2:0");
    EXPECT_EQ(control_->account("7")["5:3000093"], stones + 2 * 50 + 3 * 3 + 10);
}

// The sample world's holiday: its login days and exchanges are those of the event's edition under way, so in the
// next one, a fortnight on, the days count from its start and none is claimed or exchanged, and a day claimed there
// is kept there.
TEST_F(StandinAccountTest, AHolidaysLoginDaysStartAgainInItsNextEdition) {
    startWithSample({"lobby/out/activity_holiday_get_info", "lobby/out/activity_holiday_get_login_reward",
                     "lobby/out/activity_holiday_exchange"});
    auto state = [&] {
        const auto info =
            reply<ProtoMessage::MsgActivityHolidayInfoResult>("lobby/out/activity_holiday_get_info", {{"uid", "7"}});
        return info;
    };
    EXPECT_EQ(state().login_count(), 3);
    EXPECT_EQ(state().login_reward_get(), "1");
    EXPECT_EQ(state().goods_exchange(), "1:2|2:0|3:1");
    ASSERT_EQ(code(post("lobby/out/activity_holiday_get_login_reward", {{"uid", "7"}, {"day", "2"}})), 1);
    EXPECT_EQ(state().login_reward_get(), "1|2");
    EXPECT_EQ(code(post("lobby/out/activity_holiday_get_login_reward", {{"uid", "7"}, {"day", "4"}})), 113);
    // The next edition starts twelve days after the account was made; logged in on its first three days, it counts
    // three login days.
    server_->setClockOffset(12 * 86400);
    EXPECT_EQ(state().login_count(), 1);
    server_->setClockOffset(13 * 86400);
    EXPECT_EQ(state().login_count(), 2);
    server_->setClockOffset(14 * 86400);
    EXPECT_EQ(state().login_count(), 3);
    EXPECT_EQ(state().login_reward_get(), "");
    EXPECT_EQ(state().goods_exchange(), "1:0|2:0|3:0");
    ASSERT_EQ(code(post("lobby/out/activity_holiday_get_login_reward", {{"uid", "7"}, {"day", "1"}})), 1);
    EXPECT_EQ(code(post("lobby/out/activity_holiday_get_login_reward", {{"uid", "7"}, {"day", "1"}})), 116);
    EXPECT_EQ(state().login_reward_get(), "|1");
    // Logged in on each of its days, a week into it, its seventh day pays the table's row.
    for (int day = 15; day <= 18; ++day) {
        server_->setClockOffset(day * 86400);
        EXPECT_EQ(state().login_count(), day - 11);
    }
    const int64_t gems = control_->account("7")["1:2"];
    ASSERT_EQ(code(post("lobby/out/activity_holiday_get_login_reward", {{"uid", "7"}, {"day", "7"}})), 1);
    EXPECT_EQ(control_->account("7")["1:2"], gems + 200);
    EXPECT_EQ(state().login_reward_get(), "|1|7");
}

// A holiday's celebration board keeps what was bought: a cell sells as often as its row allows and then shows itself
// sold out on the next opening too, a row stays locked until a reward of the row above is bought and stays open
// after, and the next edition starts the board again from nothing.
TEST_F(StandinAccountTest, AHolidaysCelebrationBoardKeepsWhatWasBought) {
    for (const auto& [event, coins] :
         {std::pair{"activity_holiday", "1:17"}, std::pair{"activity_holiday_copy", "1:21"}}) {
        SCOPED_TRACE(event);
        const auto [info, buy] = startHoliday(event, "_get_celebration_info", "_bug_celebration");
        control_->reply("lobby/out/grow", std::string("#! reply ok\n#! gain ") + coins + ":2000");
        ASSERT_EQ(code(post("lobby/out/grow", {{"uid", "7"}})), 1);
        // Both events' board messages have the same fields, so one type reads either.
        auto left = [&](int row, int col) {
            const auto board = reply<ProtoMessage::MsgActivityHolidayCelebrationInfo>(info, {{"uid", "7"}});
            for (const auto& cell : board.all_info())
                if (cell.row_index() == row && cell.col_index() == col) return cell.limit_num();
            return -1;
        };
        auto take = [&](int row, int col) {
            return code(
                post(buy, {{"uid", "7"}, {"row_index", std::to_string(row)}, {"col_index", std::to_string(col)}}));
        };
        EXPECT_EQ(left(1, 0), 0) << "the sample player's first reward, bought";
        EXPECT_EQ(left(1, 1), 2);
        ASSERT_EQ(take(1, 1), 1);
        EXPECT_EQ(reply<ProtoMessage::MsgActivityHolidayCelebrationIndex>(
                      buy, {{"uid", "7"}, {"row_index", "1"}, {"col_index", "1"}})
                      .limit_num(),
                  0);
        EXPECT_EQ(left(1, 1), 0);
        EXPECT_EQ(take(1, 1), 114) << "sold out";
        EXPECT_EQ(take(1, 0), 114) << "sold out";
        EXPECT_EQ(take(3, 0), 114) << "row 3 waits for a purchase in row 2";
        const int64_t held = control_->account("7")[coins];
        ASSERT_EQ(take(2, 0), 1);
        EXPECT_EQ(control_->account("7")[coins], held - 200);
        EXPECT_EQ(left(2, 0), 0);
        EXPECT_EQ(take(3, 0), 1);
        EXPECT_EQ(left(3, 0), 0);
        // The next edition starts twelve days after the account was made: every cell is for sale again and only
        // row 1 is open.
        server_->setClockOffset(12 * 86400);
        EXPECT_EQ(left(1, 0), 1);
        EXPECT_EQ(left(1, 1), 2);
        EXPECT_EQ(left(3, 0), 1);
        EXPECT_EQ(take(2, 0), 114);
        EXPECT_EQ(take(1, 1), 1);
        EXPECT_EQ(left(1, 1), 1);
    }
}

// A holiday's login days are the days the account logged in during the edition, one a day from the stand-in's
// midnight: the sample player's three on the day the account was made, one more on each later day he logs in, none
// for a day he stays away; a login day he has not reached is refused. The new account's first is the day it was made.
TEST_F(StandinAccountTest, AHolidaysLoginDaysCountTheDaysTheAccountLoggedIn) {
    for (const char* event : {"activity_holiday", "activity_holiday_copy"}) {
        SCOPED_TRACE(event);
        const auto [info, claim] = startHoliday(event, "_get_info", "_get_login_reward");
        const int64_t now = control_->status().now;
        const int64_t toMidnight = now - now % 86400 + 86400 - now;
        auto count = [&](const char* uid) {
            const std::string body = post(info, {{"uid", uid}}).substr(1);
            if (event == std::string("activity_holiday")) {
                ProtoMessage::MsgActivityHolidayInfoResult state;
                EXPECT_TRUE(state.ParseFromString(body));
                return state.login_count();
            }
            ProtoMessage::MsgActivityHolidayCopyInfoResult state;
            EXPECT_TRUE(state.ParseFromString(body));
            return state.login_count();
        };
        auto take = [&](const char* uid, const char* day) { return code(post(claim, {{"uid", uid}, {"day", day}})); };
        EXPECT_EQ(count("7"), 3);
        EXPECT_EQ(count("7"), 3) << "a second login the same day";
        EXPECT_EQ(count("8"), 1);
        EXPECT_EQ(take("7", "4"), 113);
        server_->setClockOffset(toMidnight + 60);
        EXPECT_EQ(count("7"), 4);
        EXPECT_EQ(count("7"), 4);
        EXPECT_EQ(count("8"), 2);
        // A day away, then a claim as the first call of the next day: that day counts before the claim is judged.
        server_->setClockOffset(toMidnight + 2 * 86400 + 60);
        EXPECT_EQ(take("7", "5"), 1);
        EXPECT_EQ(take("7", "6"), 113);
        EXPECT_EQ(count("7"), 5);
    }
}

// The goddess's and the lucky place's login tasks are claimed once a day: the task list shows a claim as claimed on
// that day, after a restart of the stand-in too, a second claim that day pays nothing, and the next day the task
// waits to be claimed again.
TEST_F(StandinAccountTest, TheEventsLoginTasksAreClaimedOnceADay) {
    useSampleReplies({"lobby/out/get_task_info_all", "lobby/out/get_task_reward"});
    const fs::path data = root_ / "data";
    startWith(data);
    auto state = [&](int task) {
        const auto list = reply<ProtoMessage::MsgTaskInfoResult>("lobby/out/get_task_info_all", {{"uid", "7"}});
        for (const auto& info : list.task_infos())
            if (info.task_id() == task) return info.state();
        return -1;
    };
    struct Task {
        int id;
        const char* keys;
        int per_claim;
    };
    for (const Task& t : {Task{1400001, "5:3000091", 1}, Task{1500001, "5:3000092", 2}}) {
        server_->setClockOffset(0);
        const FormFields claim{{"uid", "7"}, {"task_id", std::to_string(t.id)}};
        EXPECT_EQ(state(t.id), 1) << t.id;
        const int64_t keys = control_->account("7")[t.keys];
        ASSERT_EQ(code(post("lobby/out/get_task_reward", claim)), 1) << t.id;
        server_->stop();
        startWith(data);
        EXPECT_EQ(state(t.id), 3) << t.id;
        EXPECT_NE(code(post("lobby/out/get_task_reward", claim)), 1) << t.id;
        EXPECT_EQ(control_->account("7")[t.keys], keys + t.per_claim) << t.id;
        server_->setClockOffset(86400);
        EXPECT_EQ(state(t.id), 1) << t.id;
        ASSERT_EQ(code(post("lobby/out/get_task_reward", claim)), 1) << t.id;
        EXPECT_EQ(control_->account("7")[t.keys], keys + 2 * t.per_claim) << t.id;
    }
}

// What an event's state says of its day gifts bought today.
template <class Info>
std::string dayGifts(const std::string& body) {
    Info info;
    EXPECT_TRUE(info.ParseFromString(body.substr(1)));
    return info.every_day_gift_buy();
}

// What an event's state says of its packs bought in its edition.
template <class Info>
std::string packsBought(const std::string& body) {
    Info info;
    EXPECT_TRUE(info.ParseFromString(body.substr(1)));
    return info.gift_buy();
}

// What an event's state says of its summon score and the summon prizes claimed.
template <class Info>
std::pair<int, std::string> summonPrizes(const std::string& body) {
    Info info;
    EXPECT_TRUE(info.ParseFromString(body.substr(1)));
    return {info.summon_score(), info.summon_exchange()};
}

// The holiday and its copy keep the same rules under calls and state messages of their own.
struct HolidayEdition {
    const char* info;
    const char* claimPrize;
    const char* buyFreeGift;
    std::pair<int, std::string> (*prizes)(const std::string& body);
    std::string (*gifts)(const std::string& body);  // the state's day gifts, read as the event's own message
    const char* festive;                            // the store's product of its festive pack
    std::string (*packs)(const std::string& body);
};
const HolidayEdition kHolidayEditions[] = {
    {"lobby/out/activity_holiday_get_info", "lobby/out/activity_holiday_get_summon_score_exchange",
     "lobby/out/activity_holiday_buy_free_gift", summonPrizes<ProtoMessage::MsgActivityHolidayInfoResult>,
     dayGifts<ProtoMessage::MsgActivityHolidayInfoResult>, "corvala.holiday.festive",
     packsBought<ProtoMessage::MsgActivityHolidayInfoResult>},
    {"lobby/out/activity_holiday_copy_get_info", "lobby/out/activity_holiday_copy_get_summon_score_exchange",
     "lobby/out/activity_holiday_copy_buy_free_gift", summonPrizes<ProtoMessage::MsgActivityHolidayCopyInfoResult>,
     dayGifts<ProtoMessage::MsgActivityHolidayCopyInfoResult>, "corvala.holiday.copy.festive",
     packsBought<ProtoMessage::MsgActivityHolidayCopyInfoResult>}};

// The holidays' summon prizes follow the account's summon score: a prize within it pays once and stays claimed,
// after a restart of the stand-in too; one past the score, or claimed already, is refused and pays nothing; the new
// account, with no score, claims none; the next edition starts with none claimed.
TEST_F(StandinAccountTest, AHolidaysSummonPrizesFollowTheScoreAndAreKept) {
    useSampleReplies({"lobby/out/activity_holiday_get_info", "lobby/out/activity_holiday_get_summon_score_exchange",
                      "lobby/out/activity_holiday_copy_get_info",
                      "lobby/out/activity_holiday_copy_get_summon_score_exchange"});
    const fs::path data = root_ / "data";
    for (const HolidayEdition& h : kHolidayEditions) {
        SCOPED_TRACE(h.claimPrize);
        if (server_) server_->stop();
        fs::remove_all(data);
        startWith(data);
        auto state = [&](const char* uid) { return h.prizes(post(h.info, {{"uid", uid}})); };
        auto claim = [&](const char* uid, const char* row) {
            return code(post(h.claimPrize, {{"uid", uid}, {"cfg_id", row}}));
        };
        EXPECT_EQ(state("7"), std::make_pair(120, std::string("1:1|2:1|3:0|4:0|5:0|6:0|7:0|8:0")));
        for (int call = 0; call < 3; ++call) EXPECT_EQ(state("7").second, "1:1|2:1|3:0|4:0|5:0|6:0|7:0|8:0");
        const int64_t gems = control_->account("7")["1:2"];
        ASSERT_EQ(claim("7", "3"), 1);
        EXPECT_EQ(control_->account("7")["1:2"], gems + 50);
        EXPECT_EQ(claim("7", "3"), 40);
        EXPECT_EQ(claim("7", "4"), 73);
        EXPECT_EQ(control_->account("7")["1:2"], gems + 50);
        server_->stop();
        startWith(data);
        EXPECT_EQ(state("7").second, "1:1|2:1|3:1|4:0|5:0|6:0|7:0|8:0");
        EXPECT_EQ(state("8"), std::make_pair(0, std::string("1:0|2:0|3:0|4:0|5:0|6:0|7:0|8:0")));
        EXPECT_EQ(claim("8", "1"), 73);
        server_->setClockOffset(14 * 86400);
        EXPECT_EQ(state("7").second, "1:0|2:0|3:0|4:0|5:0|6:0|7:0|8:0");
        EXPECT_EQ(claim("7", "3"), 1);
        server_->setClockOffset(0);
    }
}

// What an event's state says of its point shop: the points to spend and the pieces bought of each offer.
template <class Info>
std::pair<int, std::string> dropShop(const std::string& body) {
    Info info;
    EXPECT_TRUE(info.ParseFromString(body.substr(1)));
    return {info.summon_score_by_drop_now(), info.drop_shop_info()};
}

// The holidays' point shops sell by their table: a purchase pays the count times the offer's reward and takes the
// count times its price from the account's points, an offer without a limit as often as the points allow; past an
// offer's limit, beyond the points, or of an offer the table does not hold, it is refused and nothing moves.
TEST_F(StandinAccountTest, AHolidaysPointShopPaysAndChargesByItsTable) {
    struct Shop {
        const char* info;
        const char* buy;
        std::pair<int, std::string> (*state)(const std::string& body);
    };
    const Shop shops[] = {
        {"lobby/out/activity_holiday_get_info", "lobby/out/activity_holiday_drop_summon_score_buy",
         dropShop<ProtoMessage::MsgActivityHolidayInfoResult>},
        {"lobby/out/activity_holiday_copy_get_info", "lobby/out/activity_holiday_copy_drop_summon_score_buy",
         dropShop<ProtoMessage::MsgActivityHolidayCopyInfoResult>}};
    startWithSample({shops[0].info, shops[0].buy, shops[1].info, shops[1].buy});
    for (const Shop& s : shops) {
        SCOPED_TRACE(s.buy);
        auto buy = [&](const char* uid, const char* row, const char* count) {
            return longCode(post(s.buy, {{"uid", uid}, {"cfg_id", row}, {"count", count}}));
        };
        auto held = [&](const char* thing) { return control_->account("7")[thing]; };
        EXPECT_EQ(s.state(post(s.info, {{"uid", "7"}})), std::make_pair(120, std::string("1:1|2:0|3:0|4:0|5:5")));
        const int64_t coins = held("1:1"), gems = held("1:2"), scrolls = held("5:10003");
        ASSERT_EQ(buy("7", "3", "5"), 1);  // five of the unlimited offer: 100 points
        EXPECT_EQ(held("1:1"), coins + 25000);
        EXPECT_EQ(s.state(post(s.info, {{"uid", "7"}})), std::make_pair(20, std::string("1:1|2:0|3:5|4:0|5:5")));
        EXPECT_EQ(buy("7", "2", "1"), 188);  // 50 points, 20 held
        EXPECT_EQ(buy("7", "5", "1"), 187);  // sold out
        EXPECT_EQ(buy("7", "9", "1"), 1000);
        EXPECT_EQ(buy("7", "3", "0"), 1000);
        EXPECT_EQ(s.state(post(s.info, {{"uid", "7"}})), std::make_pair(20, std::string("1:1|2:0|3:5|4:0|5:5")));
        EXPECT_EQ(held("1:1"), coins + 25000);
        EXPECT_EQ(held("5:10003"), scrolls);
        EXPECT_EQ(held("1:2"), gems);
        EXPECT_EQ(buy("8", "3", "1"), 188);  // the new account has no points
    }
    // Within the points, an offer's limit counts what was bought before.
    control_->reset();
    ASSERT_EQ(longCode(post(shops[0].buy, {{"uid", "7"}, {"cfg_id", "1"}, {"count", "3"}})), 1);
    EXPECT_EQ(longCode(post(shops[0].buy, {{"uid", "7"}, {"cfg_id", "1"}, {"count", "2"}})), 187);
    EXPECT_EQ(shops[0].state(post(shops[0].info, {{"uid", "7"}})),
              std::make_pair(30, std::string("1:4|2:0|3:0|4:0|5:5")));
}

// The holidays' free day gifts are taken once a day: the state shows the day's taken, a second claim that day is
// refused and pays nothing, and the next day it is free again.
TEST_F(StandinAccountTest, AHolidaysFreeDayGiftIsTakenOnceADay) {
    startWithSample({"lobby/out/activity_holiday_get_info", "lobby/out/activity_holiday_buy_free_gift",
                     "lobby/out/activity_holiday_copy_get_info", "lobby/out/activity_holiday_copy_buy_free_gift"});
    for (const HolidayEdition& h : kHolidayEditions) {
        server_->setClockOffset(0);
        auto taken = [&] { return h.gifts(post(h.info, {{"uid", "7"}})); };
        const FormFields claim{{"uid", "7"}, {"gift_id", "1"}};
        EXPECT_EQ(taken(), "1:0") << h.info;
        const int64_t coins = control_->account("7")["1:1"];
        ASSERT_EQ(code(post(h.buyFreeGift, claim)), 1) << h.buyFreeGift;
        EXPECT_EQ(control_->account("7")["1:1"], coins + 5000) << h.buyFreeGift;
        EXPECT_EQ(taken(), "1:1") << h.info;
        EXPECT_NE(code(post(h.buyFreeGift, claim)), 1) << h.buyFreeGift;
        EXPECT_EQ(control_->account("7")["1:1"], coins + 5000) << h.buyFreeGift;
        server_->setClockOffset(86400);
        EXPECT_EQ(taken(), "1:0") << h.info;
        ASSERT_EQ(code(post(h.buyFreeGift, claim)), 1) << h.buyFreeGift;
        EXPECT_EQ(control_->account("7")["1:1"], coins + 10000) << h.buyFreeGift;
    }
}

// A holiday's festive pack counts its purchases: the sample player has bought one of its three, each payment shows
// as one more bought and pays the pack, the fourth is refused and pays nothing, and the next edition sells three
// again.
TEST_F(StandinAccountTest, AHolidaysFestivePackIsSoldThreeTimesAnEdition) {
    startWithSample({"lobby/out/activity_holiday_get_info", "lobby/out/activity_holiday_copy_get_info",
                     "lobby/out/pelmsdk/standin_paid"});
    int order = 0;
    for (const HolidayEdition& h : kHolidayEditions) {
        SCOPED_TRACE(h.festive);
        server_->setClockOffset(0);
        auto bought = [&] { return h.packs(post(h.info, {{"uid", "7"}})); };
        auto pay = [&] {
            return code(post("lobby/out/pelmsdk/standin_paid",
                             {{"uid", "7"}, {"product_id", h.festive}, {"order_id", "o" + std::to_string(++order)}}));
        };
        EXPECT_EQ(bought(), "2:1");
        const int64_t gems = control_->account("7")["1:2"];
        EXPECT_EQ(pay(), 1);
        EXPECT_EQ(bought(), "2:2");
        EXPECT_EQ(pay(), 1);
        EXPECT_EQ(bought(), "2:3");
        EXPECT_NE(pay(), 1);
        EXPECT_EQ(bought(), "2:3");
        EXPECT_EQ(control_->account("7")["1:2"], gems + 600);
        server_->setClockOffset(14 * 86400);
        EXPECT_EQ(bought(), "2:0");
        EXPECT_EQ(pay(), 1);
        EXPECT_EQ(bought(), "2:1");
    }
}

// A holiday's lucky summon of any count the player's candies pay takes two candies a pull and pays a hero scroll
// for each, at both holidays; a count the candies do not pay is refused and takes nothing. The candies are the
// holiday's own goods, which its free day gift gives (the winter festival's are its snowballs): the stamina
// potions held beside them and the other holiday's goods never move.
TEST_F(StandinAccountTest, AHolidaysLuckySummonOfAnyCountTakesItsCandies) {
    struct Lucky {
        const char *place, *gift, *candy, *other;
    };
    for (const Lucky& h : {Lucky{"401", "lobby/out/activity_holiday_buy_free_gift", "5:10005", "5:10007"},
                           Lucky{"402", "lobby/out/activity_holiday_copy_buy_free_gift", "5:10007", "5:10005"}}) {
        const char* place = h.place;
        SCOPED_TRACE(place);
        if (server_) server_->stop();
        startWithSample({"lobby/out/summon_request", h.gift});
        auto pull = [&](const char* count) {
            return code(post("lobby/out/summon_request", {{"uid", "7"},
                                                          {"place_id", place},
                                                          {"summon_count", count},
                                                          {"use_gold", "False"},
                                                          {"discount_goods_id", "0"}}));
        };
        auto held = [&](const char* thing) { return control_->account("7")[thing]; };
        const int64_t potions = held("5:10001");
        ASSERT_EQ(potions, 2);
        const int64_t others = held(h.other);
        for (int day = 0; day < 2; ++day) {
            server_->setClockOffset(day * 86400);
            ASSERT_EQ(code(post(h.gift, {{"uid", "7"}, {"gift_id", "1"}})), 1);
        }
        const int64_t scrolls = held("5:10002");
        ASSERT_EQ(held(h.candy), 4);
        EXPECT_EQ(pull("2"), 1);
        EXPECT_EQ(held(h.candy), 0);
        EXPECT_EQ(held("5:10002"), scrolls + 2);
        // Each pull is a result of its own, as the summon's result screen shows them: two scrolls, not one stack.
        const auto shown = lastPushed<ProtoMessage::MsgThingArrayGiveUser>(100002);
        EXPECT_EQ(shown.things_size(), 2);
        for (const auto& thing : shown.things()) EXPECT_EQ(thing.count(), 1);
        EXPECT_NE(pull("2"), 1);
        EXPECT_EQ(held(h.candy), 0);
        EXPECT_EQ(held("5:10002"), scrolls + 2);
        EXPECT_EQ(held("5:10001"), potions);
        EXPECT_EQ(held(h.other), others);
    }
}

// Each pull of a holiday's lucky summon earns it 10 points (the global table's score a pull), at its fixed counts
// and at any other, both to the points earned, which its ranking's own row shows, and to the points held, which its
// point shop shows; a purchase in the shop spends only the points held, so the player keeps his place in the
// ranking. The other holiday's points do not move.
TEST_F(StandinAccountTest, AHolidaysLuckySummonPullsEarnThePointsItsRankingAndShopShow) {
    struct Lucky {
        const char* place;
        int rankType;
        const char* info;
        const char* buy;
        std::pair<int, std::string> (*shop)(const std::string& body);
        int otherRankType;
        const char* candies;  // the holiday's own candies, forty of them
    };
    const Lucky holidays[] = {
        {"401", 1003, "lobby/out/activity_holiday_get_info", "lobby/out/activity_holiday_drop_summon_score_buy",
         dropShop<ProtoMessage::MsgActivityHolidayInfoResult>, 1006, "#! reply ok\n#! set 5:10005 40"},
        {"402", 1006, "lobby/out/activity_holiday_copy_get_info",
         "lobby/out/activity_holiday_copy_drop_summon_score_buy",
         dropShop<ProtoMessage::MsgActivityHolidayCopyInfoResult>, 1003, "#! reply ok\n#! set 5:10007 40"}};
    for (const Lucky& h : holidays) {
        SCOPED_TRACE(h.place);
        if (server_) server_->stop();
        startWithSample({"lobby/out/summon_request", "rank/outer/rank_zone_get_top_info", holidays[0].info,
                         holidays[1].info, h.buy});
        control_->reply("lobby/out/candies", h.candies);
        auto rankRow = [&](const char* uid, int type) {
            ProtoMessage::MsgRankGetTopInfoResult got;
            EXPECT_TRUE(got.ParseFromString(post("rank/outer/rank_zone_get_top_info",
                                                 {{"uid", uid}, {"rank_type", std::to_string(type)}, {"count", "3"}})
                                                .substr(1)));
            return std::make_pair(int(got.self_info().rpt_zone_rank_info(0).value()),
                                  int(got.self_info().rpt_zone_rank_info(0).rank()));
        };
        auto points = [&](const char* uid) { return h.shop(post(h.info, {{"uid", uid}})).first; };
        auto pull = [&](const char* uid, const char* count) {
            return code(post("lobby/out/summon_request", {{"uid", uid},
                                                          {"place_id", h.place},
                                                          {"summon_count", count},
                                                          {"use_gold", "False"},
                                                          {"discount_goods_id", "0"}}));
        };
        EXPECT_EQ(rankRow("7", h.rankType), std::make_pair(120, 11));
        EXPECT_EQ(points("7"), 120);
        for (const char* uid : {"7", "8"}) ASSERT_EQ(code(post("lobby/out/candies", {{"uid", uid}})), 1);
        ASSERT_EQ(pull("7", "1"), 1);
        ASSERT_EQ(pull("7", "6"), 1);
        ASSERT_EQ(pull("7", "3"), 1);
        EXPECT_EQ(points("7"), 220);
        EXPECT_EQ(rankRow("7", h.rankType), std::make_pair(220, 11));
        EXPECT_EQ(rankRow("7", h.otherRankType).first, 120);
        EXPECT_NE(pull("7", "11"), 1);  // refused: no points either
        EXPECT_EQ(points("7"), 220);
        ASSERT_EQ(longCode(post(h.buy, {{"uid", "7"}, {"cfg_id", "3"}, {"count", "5"}})), 1);  // 100 points
        EXPECT_EQ(points("7"), 120);
        EXPECT_EQ(rankRow("7", h.rankType), std::make_pair(220, 11));
        ASSERT_EQ(pull("7", "1"), 1);
        EXPECT_EQ(points("7"), 130);
        EXPECT_EQ(rankRow("7", h.rankType), std::make_pair(230, 11));
        // The new account is unranked until its first pull, then ranked by its points.
        EXPECT_EQ(rankRow("8", h.rankType), std::make_pair(0, 0));
        ASSERT_EQ(pull("8", "10"), 1);
        EXPECT_EQ(points("8"), 100);
        EXPECT_EQ(rankRow("8", h.rankType), std::make_pair(100, 11));
    }
}

// The sample world's weekly card: its day's gems are taken once a day, and the login after shows them taken.
TEST_F(StandinAccountTest, TheWeeklyCardPaysOnceADay) {
    useSampleReplies({"lobby/out/load_gift_week", "lobby/out/gift_week_get_award"});
    const fs::path data = root_ / "data";
    startWith(data);
    const FormFields claim{{"uid", "7"}, {"type", "1"}};
    const int64_t gems = control_->account("7")["1:2"];
    ASSERT_EQ(code(post("lobby/out/gift_week_get_award", claim)), 1);
    EXPECT_EQ(control_->account("7")["1:2"], gems + 80);
    server_->stop();
    startWith(data);
    const auto week = reply<ProtoMessage::MsgGiftWeekInfo>("lobby/out/load_gift_week", {{"uid", "7"}});
    ASSERT_EQ(week.detail_list_size(), 1);
    const int64_t now = control_->status().now;
    EXPECT_GE(week.detail_list(0).get_award_time(), now - now % 86400);
    EXPECT_NE(code(post("lobby/out/gift_week_get_award", claim)), 1);
    EXPECT_EQ(control_->account("7")["1:2"], gems + 80);
    server_->setClockOffset(86400);
    EXPECT_EQ(code(post("lobby/out/gift_week_get_award", claim)), 1);
    EXPECT_EQ(control_->account("7")["1:2"], gems + 160);
}

// The sample world's top-up rebate: its tier is claimed once a fortnight, and the next fortnight starts with
// nothing topped up or claimed, so no tier is due there.
TEST_F(StandinAccountTest, ARebateTierIsClaimedOnceAFortnight) {
    startWithSample({"lobby/out/activity_tpl_get_info", "lobby/out/activity_tpl_get_charge_reward",
                     "lobby/out/get_task_condition"});
    auto state = [&] {
        const auto info =
            reply<ProtoMessage::MsgActivityTplInfoResult>("lobby/out/activity_tpl_get_info", {{"uid", "7"}});
        return info;
    };
    const FormFields claim{{"uid", "7"}, {"task_id", "1"}};
    EXPECT_EQ(state().charge_task_get_size(), 0);
    ASSERT_EQ(code(post("lobby/out/activity_tpl_get_charge_reward", claim)), 1);
    EXPECT_EQ(state().charge_task_get_size(), 1);
    EXPECT_EQ(code(post("lobby/out/activity_tpl_get_charge_reward", claim)), 40);
    server_->setClockOffset(14 * 86400);
    EXPECT_EQ(state().charge_count(), 0);
    EXPECT_EQ(state().charge_task_get_size(), 0);
    EXPECT_EQ(code(post("lobby/out/activity_tpl_get_charge_reward", claim)), 4);
}

// A new account's spending rebate counts what it spends as the sample player's does: a tier its spending reached
// is claimed once, and one it has not reached is refused.
TEST_F(StandinAccountTest, TheNewAccountsSpendingRebatePaysTheTierItReached) {
    startWithSample(
        {"lobby/out/get_user_info_new", "lobby/out/activity_tpl_get_info", "lobby/out/activity_tpl_get_cost_reward"});
    auto state = [&] {
        const auto info =
            reply<ProtoMessage::MsgActivityTplInfoResult>("lobby/out/activity_tpl_get_info", {{"uid", "8"}});
        return std::to_string(info.cost_count()) + " spent, " + std::to_string(info.cost_task_get_size()) + " claimed";
    };
    auto claim = [&](const char* task) {
        return code(post("lobby/out/activity_tpl_get_cost_reward", {{"uid", "8"}, {"task_id", task}}));
    };
    EXPECT_EQ(state(), "0 spent, 0 claimed");
    EXPECT_EQ(claim("1"), 4) << "nothing spent yet";
    control_->reply("lobby/out/gems", "#! reply ok\n#! grant 1:2:160");
    control_->reply("lobby/out/spend_some", "#! reply ok\n#! use spend 160");
    ASSERT_EQ(code(post("lobby/out/gems", {{"uid", "8"}})), 1);
    ASSERT_EQ(code(post("lobby/out/spend_some", {{"uid", "8"}})), 1);
    EXPECT_EQ(state(), "160 spent, 0 claimed");
    const int64_t coins = control_->account("8")["1:1"];
    EXPECT_EQ(claim("1"), 1);
    EXPECT_EQ(control_->account("8")["1:1"], coins + 20000);
    EXPECT_EQ(state(), "160 spent, 1 claimed");
    EXPECT_NE(claim("1"), 1) << "claimed once";
    EXPECT_EQ(claim("2"), 4) << "500 not reached";
    EXPECT_EQ(control_->account("8")["1:1"], coins + 20000);
}

// The sample world's guild war guess: the guild picked is the one every later answer about the guesses shows.
TEST_F(StandinAccountTest, TheGuildWarsGuessIsKept) {
    useSampleReplies({"lobby/out/guild_war_guess", "lobby/out/guild_war_get_guess_info"});
    const fs::path data = root_ / "data";
    startWith(data);
    for (const char* guild : {"g-1004", "g-1001"}) {
        SCOPED_TRACE(guild);
        post("lobby/out/guild_war_guess", {{"uid", "7"}, {"guess_winner", guild}});
        server_->stop();
        startWith(data);
        const auto guesses =
            reply<ProtoMessage::MsgGuildWarGuessInfoList>("lobby/out/guild_war_get_guess_info", {{"uid", "7"}});
        ASSERT_EQ(guesses.guess_list_size(), 2);
        EXPECT_EQ(guesses.guess_list(1).step(), 3);
        EXPECT_EQ(guesses.guess_list(1).guess_winner(), guild);
    }
}

// The settled guesses of the quarterfinal, the semifinal and the final read the picks made and the winners the
// season's fights give, as the bracket does: a pick is right, and paid, only when its guild won; with his team
// weakened, Emberfall wins the semifinal and the final. A pick on the semifinal of a guild that does not play it is
// refused.
TEST_F(StandinAccountTest, TheGuildWarsSettledGuessesFollowWhoWon) {
    startGuildWarSeasonOver({"lobby/out/guild_war_guess", "lobby/out/guild_war_get_guess_info",
                             "lobby/out/guild_war_get_pk_list", "lobby/out/guild_war_get_pk_info",
                             "lobby/out/guild_war_get_member_pk_report"});
    if (HasFatalFailure()) return;
    auto step = [&](const char* n) {
        ASSERT_EQ(code(post("lobby/out/guild_war_dev", {{"uid", "7"}, {"cmd", "step"}, {"param", n}})), 1);
    };
    struct Case {
        int weak;                  // 0 his full team, 1 weakened to 20,200, 2 to 12,200
        const char* quarterfinal;  // the picks
        const char* semifinal;
        const char* final_pick;
        const char* quarterfinal_winner;  // who wins
        const char* semifinal_winner;
        const char* champion;
        const char* not_in_semifinal;
    };
    for (const Case& c : {Case{0, "g-1001", "g-1001", "g-1001", "g-1001", "g-1001", "g-1001", "g-1002"},
                          Case{0, "g-1002", "g-1009", "g-1017", "g-1001", "g-1001", "g-1001", "g-1002"},
                          Case{1, "g-1001", "g-1009", "g-1009", "g-1001", "g-1009", "g-1009", "g-1002"},
                          Case{1, "g-1002", "g-1001", "g-1017", "g-1001", "g-1009", "g-1009", "g-1002"},
                          Case{2, "g-1002", "g-1002", "g-1009", "g-1002", "g-1009", "g-1009", "g-1001"},
                          Case{2, "g-1001", "g-1009", "g-1017", "g-1002", "g-1009", "g-1009", "g-1001"}}) {
        SCOPED_TRACE(std::to_string(c.weak) + ", " + c.quarterfinal + ", " + c.semifinal + ", " + c.final_pick);
        control_->reset();
        // His team weakened to 20,200 still beats Ironhold, and falls to Emberfall in the semifinal.
        if (c.weak)
            for (const auto& [hid, by] :
                 {std::make_pair("7000000000", "-18200"), std::make_pair("7000000001", "-24600"),
                  std::make_pair("7000000007", "-31800"), std::make_pair("7000000008", "-40200")})
                ASSERT_EQ(code(post("lobby/out/test_grow", {{"uid", "7"}, {"hid", hid}, {"by", by}})), 1);
        // Below 12,975 Ironhold wins the quarterfinal, and plays the semifinal in Dawnguard's place.
        if (c.weak == 2)
            ASSERT_EQ(code(post("lobby/out/test_grow", {{"uid", "7"}, {"hid", "7000000002"}, {"by", "-8000"}})), 1);
        step("4");
        ASSERT_EQ(code(post("lobby/out/guild_war_guess",
                            {{"uid", "7"}, {"pk_id", "ko-11"}, {"guess_winner", c.quarterfinal}})),
                  1);
        step("5");
        EXPECT_NE(code(post("lobby/out/guild_war_guess",
                            {{"uid", "7"}, {"pk_id", "ko-1"}, {"guess_winner", c.not_in_semifinal}})),
                  1)
            << "the quarterfinal's loser does not play the semifinal";
        ASSERT_EQ(
            code(post("lobby/out/guild_war_guess", {{"uid", "7"}, {"pk_id", "ko-1"}, {"guess_winner", c.semifinal}})),
            1);
        step("6");
        // The final still to come is the semifinal's winner's against Northwind.
        const auto open =
            reply<ProtoMessage::MsgGuildWarGuessInfoList>("lobby/out/guild_war_get_guess_info", {{"uid", "7"}});
        ASSERT_EQ(open.guess_list_size(), 5);
        EXPECT_EQ(open.guess_list(4).pk_info().attack_guild_id(), c.semifinal_winner);
        EXPECT_EQ(open.guess_list(4).pk_info().defend_guild_id(), "g-1017");
        EXPECT_FALSE(open.guess_list(4).result());
        ASSERT_EQ(
            code(post("lobby/out/guild_war_guess", {{"uid", "7"}, {"pk_id", "ko-0"}, {"guess_winner", c.final_pick}})),
            1);
        step("7");
        const auto list = reply<ProtoMessage::MsgGuildWarPKInfoList>("lobby/out/guild_war_get_pk_list", {{"uid", "7"}});
        std::map<std::string, ProtoMessage::MsgGuildWarPKInfo> bracket;
        for (const auto& pk : list.pk_list()) bracket[pk.pk_id()] = pk;
        const auto settled =
            reply<ProtoMessage::MsgGuildWarGuessInfoList>("lobby/out/guild_war_get_guess_info", {{"uid", "7"}});
        ASSERT_EQ(settled.guess_list_size(), 5);
        EXPECT_EQ(settled.guess_list(0).pk_info().pk_id(), "ko-1112") << "no pick of his own: the one the world keeps";
        for (const auto& [at, pick, winner] :
             {std::make_tuple(2, c.quarterfinal, c.quarterfinal_winner),
              std::make_tuple(3, c.semifinal, c.semifinal_winner), std::make_tuple(4, c.final_pick, c.champion)}) {
            const auto& guess = settled.guess_list(at);
            SCOPED_TRACE(guess.guess_id());
            const auto& shown = bracket.at(guess.pk_info().pk_id());
            EXPECT_EQ(guess.guess_winner(), pick);
            EXPECT_TRUE(guess.result()) << "settled";
            EXPECT_EQ(guess.pk_info().winner(), winner);
            EXPECT_EQ(shown.winner(), winner);
            EXPECT_EQ(guess.pk_info().attack_guild_id(), shown.attack_guild_id());
            EXPECT_EQ(guess.pk_info().defend_guild_id(), shown.defend_guild_id());
            EXPECT_EQ(guess.reward_sended(), std::string(pick) == winner) << "paid only for a right guess";
        }
        // The semifinal is the quarterfinal's winner's, in the bracket and in its report, whose duels answer.
        EXPECT_EQ(bracket.at("ko-1").attack_guild_id(), c.quarterfinal_winner);
        const auto semifinal = reply<ProtoMessage::MsgGuildWarPKInfo>("lobby/out/guild_war_get_pk_info",
                                                                      {{"uid", "7"}, {"pk_id", "ko-1"}});
        ProtoMessage::MsgGuildWarPKReport report;
        ASSERT_TRUE(report.ParseFromString(
            decodeBase64(ServerShared::GameUtils::DecompressString(semifinal.fight_data(), 1u << 20))));
        EXPECT_EQ(report.attacker().gid(), c.quarterfinal_winner);
        ASSERT_GT(report.round_list_size(), 0);
        for (const auto& duel : report.round_list()) {
            SCOPED_TRACE(duel.report_id());
            const auto duel_report =
                post("lobby/out/guild_war_get_member_pk_report", {{"uid", "7"}, {"report_id", duel.report_id()}});
            EXPECT_EQ(code(duel_report), 1);
        }
    }
    // Picks on the rounds of 32 and 16 are settled on the matches they were made on: Nightfall and Red Banner lost.
    control_->reset();
    step("2");
    ASSERT_EQ(code(post("lobby/out/guild_war_guess", {{"uid", "7"}, {"pk_id", "ko-1111"}, {"guess_winner", "g-1008"}})),
              1);
    step("3");
    ASSERT_EQ(code(post("lobby/out/guild_war_guess", {{"uid", "7"}, {"pk_id", "ko-111"}, {"guess_winner", "g-1004"}})),
              1);
    step("4");
    const auto early =
        reply<ProtoMessage::MsgGuildWarGuessInfoList>("lobby/out/guild_war_get_guess_info", {{"uid", "7"}});
    ASSERT_EQ(early.guess_list_size(), 3);
    for (const auto& [at, match, pick] :
         {std::make_tuple(0, "ko-1111", "g-1008"), std::make_tuple(1, "ko-111", "g-1004")}) {
        const auto& guess = early.guess_list(at);
        SCOPED_TRACE(guess.guess_id());
        EXPECT_EQ(guess.pk_info().pk_id(), match);
        EXPECT_EQ(guess.guess_winner(), pick);
        EXPECT_TRUE(guess.result());
        EXPECT_EQ(guess.pk_info().winner(), "g-1001");
        EXPECT_FALSE(guess.reward_sended());
    }
}

// The sample world's lobby hero: a finished talk is kept, so the talk's time comes back at the next login.
TEST_F(StandinAccountTest, TheLobbyHerosTalkIsKept) {
    startWithSample({"lobby/out/get_lobby_girl_chat_info", "lobby/out/do_lobby_girl_chat"});
    auto info = [&] { return post("lobby/out/get_lobby_girl_chat_info", {{"uid", "7"}}); };
    EXPECT_EQ(info(), std::string("\x01\x00", 2));
    EXPECT_EQ(post("lobby/out/do_lobby_girl_chat", {{"uid", "7"}, {"hid", "7000000000"}, {"cfg_id", "3"}}), "\x01");
    const int64_t talked = control_->account("7")["lobby.talked"];
    EXPECT_GE(talked, control_->account("7")["created"]);
    std::string expected = "\x01";
    appendVarint(expected, static_cast<uint64_t>(talked));
    server_->setClockOffset(3600);
    EXPECT_EQ(info(), expected);
}

// A friend's chat dot on the friend list shows what the private chat counts unread of that friend's lines: Aria's
// two at first and none of Cyra's, and once the player reads Aria's lines, none of hers either.
TEST_F(StandinAccountTest, AFriendsChatDotShowsTheLinesThePrivateChatCountsUnread) {
    useSampleReplies(
        {"lobby/out/get_friend_all_info", "lobby/out/chat_private_num_info", "lobby/out/chat_get_private_message"});
    startWith(std::nullopt);
    // For each friend: the dot on the friend list, and the lines the private chat counts unread.
    auto shown = [&](const std::string& uid) {
        std::pair<bool, int64_t> seen{false, -1};
        const auto friends =
            reply<ProtoMessage::MsgFriendAllInfoResult>("lobby/out/get_friend_all_info", {{"uid", "7"}});
        for (const auto& entry : friends.friends())
            if (entry.user_info().uid() == uid) seen.first = entry.chat_red_point();
        const auto counts =
            reply<ProtoMessage::MsgChatPrivateMessageNumResult>("lobby/out/chat_private_num_info", {{"uid", "7"}});
        for (const auto& count : counts.chatnums())
            if (count.uid_sender() == uid) seen.second = count.no_read_num();
        return seen;
    };
    EXPECT_EQ(shown("101"), std::make_pair(true, int64_t{2}));
    EXPECT_EQ(shown("104"), std::make_pair(false, int64_t{0}));
    ASSERT_EQ(code(post("lobby/out/chat_get_private_message", {{"uid", "7"}, {"uid_private", "101"}})), 1);
    EXPECT_EQ(shown("101"), std::make_pair(false, int64_t{0}));
}

// The sample world's VIP bonuses: the player's own level's bonus once a day, the levels claimed and the day kept by
// the account, so the list shows them at every later call and a second claim the same day is refused.
TEST_F(StandinAccountTest, AVipBonusIsClaimedOnceADay) {
    startWithSample({"lobby/out/load_gift_vip_bonus", "lobby/out/gift_vip_bonus_get_award"});
    clockAt(1798718400);
    auto bonus = [&] {
        const auto out = reply<ProtoMessage::MsgGiftVipBonusInfo>("lobby/out/load_gift_vip_bonus", {{"uid", "7"}});
        return out;
    };
    auto claim = [&] { return post("lobby/out/gift_vip_bonus_get_award", {{"uid", "7"}, {"target_vip_level", "2"}}); };
    EXPECT_EQ(bonus().vip_level_getted(), 2);
    EXPECT_LT(bonus().get_award_timestamp(), 1798675200);  // before today
    EXPECT_EQ(claim(), "\x01");
    EXPECT_EQ(control_->account("7")["1:2"], 50 + 80);
    EXPECT_EQ(bonus().vip_level_getted(), 6);
    EXPECT_GE(bonus().get_award_timestamp(), 1798675200);
    EXPECT_NE(code(claim()), 1);
    EXPECT_EQ(control_->account("7")["1:2"], 50 + 80);
    clockAt(1798718400 + 86400);
    EXPECT_EQ(claim(), "\x01");
    EXPECT_EQ(control_->account("7")["1:2"], 50 + 160);
}

// A top-up that lifts the player to the next VIP level opens that level's bonus the same day, though his earlier
// level's was taken that day; a level above his own, or one taken already, stays refused.
TEST_F(StandinAccountTest, AVipLevelReachedByATopUpOpensItsBonus) {
    startWithSample({"lobby/out/load_gift_vip_bonus", "lobby/out/gift_vip_bonus_get_award",
                     "lobby/out/pelmsdk/standin_paid", "lobby/out/get_user_info_new"});
    clockAt(1798718400);
    // The login's copy of the claims, which the VIP page reads until it asks for the list, follows the account too.
    auto login = [&] {
        return reply<ProtoMessage::MsgLobbyUserInfoResult>("lobby/out/get_user_info_new", {{"uid", "7"}})
            .gift_info()
            .vip_bonus_info();
    };
    auto claim = [&](const char* level) {
        return code(post("lobby/out/gift_vip_bonus_get_award", {{"uid", "7"}, {"target_vip_level", level}}));
    };
    auto gems = [&] { return control_->account("7")["1:2"]; };
    EXPECT_NE(claim("3"), 1) << "VIP 3 is not the sample player's yet";
    ASSERT_EQ(claim("2"), 1);
    post("lobby/out/pelmsdk/standin_paid", {{"uid", "7"}, {"product_id", "corvala.gold.980"}, {"order_id", "o"}});
    const int64_t held = gems();
    const int64_t tickets = control_->account("7")["5:10003"];
    EXPECT_EQ(claim("3"), 1) << "a level reached today gives its bonus today";
    EXPECT_EQ(gems(), held + 100);
    EXPECT_EQ(control_->account("7")["5:10003"], tickets + 2);
    const auto listed = reply<ProtoMessage::MsgGiftVipBonusInfo>("lobby/out/load_gift_vip_bonus", {{"uid", "7"}});
    EXPECT_EQ(listed.vip_level_getted(), 2 | 4 | 8);
    EXPECT_EQ(login().vip_level_getted(), 2 | 4 | 8);
    EXPECT_GE(login().get_award_timestamp(), 1798675200);
    for (const char* again : {"3", "2", "1"}) EXPECT_NE(claim(again), 1) << again;
    EXPECT_EQ(gems(), held + 100);
    clockAt(1798718400 + 86400);
    EXPECT_EQ(claim("3"), 1) << "his own level's bonus comes again the next day";
    EXPECT_NE(claim("2"), 1) << "an earlier level's is taken once";
    EXPECT_EQ(gems(), held + 200);
}

// The daily adventures' starts are the day's: as many as the player's VIP level allows (one and one more a level),
// a top-up that lifts the level allowing one more at once, and the next day starting from none.
TEST_F(StandinAccountTest, TheDaysAdventureStartsFollowTheVipLevelAndTheDay) {
    startWithSample({"lobby/out/get_adventure_info", "lobby/out/start_adventure", "lobby/out/pelmsdk/standin_paid"});
    clockAt(1798718400);
    auto started = [&] {
        return reply<ProtoMessage::MsgAdventureInfoResult>("lobby/out/get_adventure_info", {{"uid", "7"}})
            .today_daily_start_times();
    };
    auto start = [&](const char* pos) {
        const FormFields form{{"uid", "7"}, {"type", "1"}, {"pos_id", pos}, {"hid", "7000000011"}};
        return code(post("lobby/out/start_adventure", form));
    };
    EXPECT_EQ(started(), 1);
    EXPECT_EQ(start("3"), 1);
    EXPECT_EQ(start("4"), 1);
    EXPECT_EQ(started(), 3);
    EXPECT_NE(start("5"), 1) << "VIP 2 starts three a day";
    post("lobby/out/pelmsdk/standin_paid", {{"uid", "7"}, {"product_id", "corvala.gold.980"}, {"order_id", "o"}});
    EXPECT_EQ(start("5"), 1) << "VIP 3 starts four";
    EXPECT_EQ(started(), 4);
    clockAt(1798718400 + 86400);
    EXPECT_EQ(started(), 0) << "the next day starts from none";
}

// The life activities' tasks and chests of the young account the life activity journeys play follow its account: a
// task is claimed once, when its counter reaches its target, and brings its points to its activity; a chest opens
// once, when the points reach it; the task list and the counters show what was claimed, also after a restart.
TEST_F(StandinAccountTest, LifeActivityClaimsFollowTheAccount) {
    useSampleReplies({"lobby/out/reload_hero_data", "lobby/out/get_debris_info"});
    const fs::path data = root_ / "data";
    const std::vector<fs::path> life{corvala_source_path("content/standin/sets/lifecycle")};
    startWith(data, life);
    auto claim = [&](const char* task) {
        return code(post("lobby/out/get_task_reward", {{"uid", "7"}, {"task_id", task}}));
    };
    auto chest = [&](const char* type, const char* cfg) {
        return code(
            post("lobby/out/get_task_active_reward", {{"uid", "7"}, {"task_type", type}, {"active_cfg_id", cfg}}));
    };
    auto newbie = [&] {
        const auto info = reply<ProtoMessage::MsgTaskInfoResult>("lobby/out/get_task_info_all", {{"uid", "7"}});
        std::string states;
        for (const auto& task : info.task_infos())
            if (task.task_id() / 100 == 11003)
                states += std::to_string(task.task_id()) + "=" + std::to_string(task.state()) + " ";
        return states + std::to_string(info.newbie_active().active_value()) + " " +
               info.newbie_active().reward_record();
    };
    ASSERT_EQ(code(post("lobby/out/get_user_info_new", {{"uid", "7"}})), 1);
    EXPECT_EQ(newbie(), "40 1");
    const int64_t coins = control_->account("7").at("1:1");
    EXPECT_EQ(claim("1100301"), 1);  // three login days
    EXPECT_EQ(control_->account("7").at("1:1"), coins + 8000);
    EXPECT_EQ(claim("1100301"), 40) << "claimed once";
    EXPECT_EQ(control_->account("7").at("1:1"), coins + 8000);
    EXPECT_EQ(claim("1100303"), 39) << "four fast fights of five";
    EXPECT_EQ(chest("11", "3"), 41) << "50 points of 60";
    EXPECT_EQ(claim("1100302"), 1);  // level 10 reached
    EXPECT_EQ(chest("11", "3"), 1);
    EXPECT_EQ(chest("11", "3"), 40) << "opened once";
    EXPECT_EQ(chest("11", "1"), 40) << "the first chest was opened before";
    EXPECT_EQ(newbie(), "1100301=3 1100302=3 70 1|3");
    server_->stop();
    startWith(data, life);
    EXPECT_EQ(newbie(), "1100301=3 1100302=3 70 1|3");
    // A deal costs its price: 300 gems for day 3's supplies.
    const int64_t gems = control_->account("7").at("1:2");
    EXPECT_EQ(claim("1100304"), 1);
    EXPECT_EQ(control_->account("7").at("1:2"), gems - 300);
}

// The young server of the life activities opened two days before the world started: each login names that one
// moment, an hour later and after a restart of the stand-in a day on, so the opening event's count-downs go on
// from where they were.
TEST_F(StandinAccountTest, TheYoungServersOpeningIsOneMomentAtEveryLogin) {
    useSampleReplies({"lobby/out/reload_hero_data", "lobby/out/get_debris_info"});
    const fs::path data = root_ / "data";
    const std::vector<fs::path> life{corvala_source_path("content/standin/sets/lifecycle")};
    startWith(data, life);
    auto opened = [&] {
        const auto* type =
            google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName("ProtoMessage.MsgLoginResult");
        EXPECT_NE(type, nullptr);
        if (!type) return int64_t{0};
        std::unique_ptr<google::protobuf::Message> login(
            google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
        EXPECT_TRUE(login->ParseFromString(post("lobby/out/passport", {{"passport", "1001"}}).substr(1)));
        const auto* entries = type->FindFieldByName("entry_list");
        EXPECT_EQ(login->GetReflection()->FieldSize(*login, entries), 1);
        const auto& entry = login->GetReflection()->GetRepeatedMessage(*login, entries, 0);
        return int64_t{entry.GetReflection()->GetInt32(entry, entry.GetDescriptor()->FindFieldByName("open_time"))};
    };
    const int64_t first = opened();
    ASSERT_EQ(code(post("lobby/out/get_user_info_new", {{"uid", "7"}})), 1);
    const int64_t created = control_->account("7").at("created");
    EXPECT_GE(first + 2 * 86400, created - 1) << "two days before the world's first call";
    EXPECT_LE(first + 2 * 86400, created);
    control_->advanceClock(3600);
    EXPECT_EQ(opened(), first);
    server_->stop();
    startWith(data, life);
    server_->setClockOffset(86400);
    EXPECT_EQ(opened(), first);
    control_->reset();
    control_->advanceClock(3600);
    EXPECT_GE(opened(), first + 3600) << "a world started again is young again";
}

// The grand opening's hero claim counts the heroes of the grade below the one claimed, the main hero left out, and
// keeps each grade's claim: once, also after a restart, and the event's info names the grades claimed.
TEST_F(StandinAccountTest, TheOpeningsHeroClaimCountsTheHeroesBelowAndIsKept) {
    useSampleReplies({"lobby/out/get_debris_info"});
    const fs::path data = root_ / "data";
    // Five grade N heroes beside the grade R main hero; the heroes of the sample world alone hold two.
    fs::create_directories(root_ / "roster/lobby/out");
    write("roster/lobby/out/reload_hero_data.txtpb",
          "#! reply MsgHeroInfoResult\n"
          "hero_infos { hid: \"7000000000\" cid: 1000 state: 1 position: 1 level: 35 fight_value: 18200 }\n"
          "hero_infos { hid: \"7000000006\" cid: 1006 level: 20 fight_value: 4000 }\n"
          "hero_infos { hid: \"7000000012\" cid: 1012 level: 20 fight_value: 4000 }\n"
          "hero_infos { hid: \"7000000001\" cid: 1006 level: 20 fight_value: 4000 }\n"
          "hero_infos { hid: \"7000000002\" cid: 1012 level: 20 fight_value: 4000 }\n"
          "hero_infos { hid: \"7000000003\" cid: 1006 level: 20 fight_value: 4000 }\n"
          "hero_infos { hid: \"7000000004\" cid: 1005 level: 20 fight_value: 4000 }\n");
    const std::vector<fs::path> life{corvala_source_path("content/standin/sets/lifecycle"), root_ / "roster"};
    startWith(data, life);
    auto claim = [&](const char* grade) {
        return code(post("lobby/out/activity_tsjl_get_hero", {{"uid", "7"}, {"quality_level", grade}}));
    };
    auto claimed = [&] {
        const auto info =
            reply<ProtoMessage::MsgActivityKFHDInfoResult>("lobby/out/activity_kfhd_get_info", {{"uid", "7"}});
        const auto& got = info.info();
        return std::string(got.r() ? "R" : "-") + (got.r_plus() ? "R+" : "-") + (got.sr() ? "S" : "-");
    };
    ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", "7"}})), 1);
    EXPECT_EQ(claimed(), "---");
    struct Refused {
        const char* grade;
        int code;
        const char* why;
    };
    for (const Refused& refused :
         {Refused{"3", 4, "one grade R hero besides the main hero"}, Refused{"4", 4, "no grade R+ hero"},
          Refused{"1", 0, "below R"}, Refused{"8", 0, "above SSR+"}}) {
        const int got = claim(refused.grade);
        if (refused.code)
            EXPECT_EQ(got, refused.code) << refused.why;
        else
            EXPECT_NE(got, 1) << refused.why;
    }
    EXPECT_EQ(claimed(), "---") << "a refused claim keeps nothing";
    awaitPushes();
    const size_t before = sentPushes().size();
    ASSERT_EQ(claim("2"), 1);
    awaitPushes();
    const auto account = control_->account("7");
    EXPECT_EQ(account.at("hero.7000000102.cid"), 1010) << "the grade R hero joins the roster";
    EXPECT_GT(sentPushes().size(), before) << "the hero comes in the give-things push";
    EXPECT_EQ(claim("2"), 40) << "claimed once";
    EXPECT_EQ(claimed(), "R--");
    server_->stop();
    startWith(data, life);
    EXPECT_EQ(claimed(), "R--");
    EXPECT_EQ(claim("2"), 40);
}

// The first-charge rebate follows the account's top-ups: the sample player's one top-up was rebated in his first
// week, so a top-up then pays no rebate; in the next week the offer is open until the first top-up, which comes back
// as its gems once, and its moment is the week's rebate, also after a restart of the stand-in.
TEST_F(StandinAccountTest, TheFirstChargeRebatePaysTheWeeksFirstTopUpOnce) {
    useSampleReplies({"lobby/out/get_user_info_new", "lobby/out/activity_first_charge_back_get_info",
                      "lobby/out/pelmsdk/standin_paid"});
    const fs::path data = root_ / "data";
    startWith(data);
    auto rebate = [&] {
        ProtoMessage::MsgActivityFirstChargeBackResult out;
        EXPECT_TRUE(
            out.ParseFromString(post("lobby/out/activity_first_charge_back_get_info", {{"uid", "7"}}).substr(1)));
        return out;
    };
    // Open as the client reads it: the last rebate at or before the window opened.
    auto open = [](const ProtoMessage::MsgActivityFirstChargeBackResult& r) {
        return r.last_back_time() <= r.config().open_time() || r.last_back_time() > r.config().end_time();
    };
    // The gems of each give-things push a top-up sends, in order: each push is a reward dialog the player sees.
    std::vector<int64_t> shown;
    auto topUp = [&] {
        const int64_t gems = control_->account("7").at("1:2");
        awaitPushes();
        const size_t before = sentPushes().size();
        EXPECT_EQ(code(post("lobby/out/pelmsdk/standin_paid",
                            {{"uid", "7"}, {"product_id", "corvala.gold.300"}, {"order_id", "o"}})),
                  1);
        awaitPushes();
        shown.clear();
        const auto sent = sentPushes();
        for (size_t index = before; index < sent.size(); ++index)
            if (sent[index].code == 100002) {
                int64_t paid = 0;
                const auto grant = pushed<ProtoMessage::MsgThingArrayGiveUser>(index);
                for (const auto& thing : grant.things())
                    if (thing.thing_type() == 1 && thing.thing_id() == 2) paid += thing.count();
                shown.push_back(paid);
            }
        return control_->account("7").at("1:2") - gems;
    };
    const auto first = rebate();
    EXPECT_FALSE(open(first)) << "rebated in his first week";
    EXPECT_EQ(topUp(), 330);
    EXPECT_EQ(shown, (std::vector<int64_t>{330})) << "no dialog of a rebate not paid";
    EXPECT_EQ(rebate().last_back_time(), first.last_back_time());

    server_->setClockOffset(7 * 86400);
    const auto week = rebate();
    EXPECT_EQ(week.config().open_time(), first.config().end_time());
    EXPECT_TRUE(open(week));
    EXPECT_EQ(topUp(), 330 + 300) << "the pack's gems and the rebate of its 300";
    EXPECT_EQ(shown, (std::vector<int64_t>{330, 300})) << "the rebate shows in a dialog of its own";
    const auto rebated = rebate();
    EXPECT_FALSE(open(rebated));
    EXPECT_GE(rebated.last_back_time(), week.config().open_time());
    EXPECT_EQ(topUp(), 330) << "once a week";
    EXPECT_EQ(shown, (std::vector<int64_t>{330}));
    server_->stop();
    startWith(data);
    server_->setClockOffset(7 * 86400);
    EXPECT_EQ(rebate().last_back_time(), rebated.last_back_time());
    EXPECT_EQ(topUp(), 330);
}

// The sample world's store: the first top-up pack pays its content and its price's VIP experience once, and is
// refused after.
TEST_F(StandinAccountTest, TheFirstTopUpPackIsPaidOnce) {
    startWithSample({"lobby/out/pelmsdk/standin_paid"});
    const FormFields paid{{"uid", "8"}, {"product_id", "corvala.pack.first"}, {"order_id", "o-1"}};
    EXPECT_EQ(post("lobby/out/pelmsdk/standin_paid", paid), "\x01");
    auto account = control_->account("8");
    EXPECT_EQ(account["6:2038"], 1);
    EXPECT_EQ(account["1:2"], 300 + 99) << "with the week's first-charge rebate of its 99";
    EXPECT_EQ(account["5:10003"], 10);
    EXPECT_EQ(account["vip_exp"], 99);
    EXPECT_EQ(code(post("lobby/out/pelmsdk/standin_paid", paid)), 4);
    EXPECT_EQ(control_->account("8")["1:2"], 300 + 99);
}

// Every look the sample player holds goes on the hero it is drawn for, whose record the push carries with it on and
// every later login keeps; a default look upgrades from none to level 3 for the tickets of its quality; a look not
// held, as the new account's advanced look of Lia, is refused with the game's own code.
TEST_F(StandinAccountTest, EveryLookHeldIsWornAndUpgraded) {
    startWithSample({"lobby/out/reload_hero_data", "lobby/out/get_user_info_new", "lobby/out/hero_skin_load_info",
                     "lobby/out/hero_skin_putup", "lobby/out/hero_skin_upgrade", "lobby/out/guild_war_login_info"});
    struct Look {
        const char* uid;
        const char* skin;
        const char* hid;
    };
    for (const Look& look :
         {Look{"7", "1001", "7000000001"}, Look{"7", "20015", "7000000001"}, Look{"7", "1002", "7000000002"},
          Look{"7", "1004", "7000000004"}, Look{"7", "100001102", "7000000000"}, Look{"7", "100001101", "7000000000"},
          Look{"8", "1001", "8000000001"}}) {
        SCOPED_TRACE(std::string(look.uid) + " wears " + look.skin);
        awaitPushes();
        const size_t before = sentPushes().size();
        const auto worn = reply<ProtoMessage::MsgHeroSkinInfoResult>("lobby/out/hero_skin_putup",
                                                                     {{"uid", look.uid}, {"skin_cid", look.skin}});
        awaitPushes();
        const auto sync = pushed<ProtoMessage::MsgUserSyncData>(before);
        ASSERT_EQ(sync.heros().hero_infos_size(), 1);
        EXPECT_EQ(sync.heros().hero_infos(0).hid(), look.hid);
        EXPECT_EQ(std::to_string(sync.heros().hero_infos(0).skin_cid()), look.skin);
        EXPECT_GT(sync.heros().hero_infos(0).level(), 0) << "the whole record";
        // The look is as the login lists it: its level, and the end of a trial still running.
        ASSERT_EQ(worn.info_list_size(), 1);
        const auto looks =
            reply<ProtoMessage::MsgHeroSkinInfoResult>("lobby/out/hero_skin_load_info", {{"uid", look.uid}});
        for (const auto& listed : looks.info_list())
            if (std::to_string(listed.skin_cid()) == look.skin) {
                EXPECT_EQ(worn.info_list(0).level(), listed.level());
                EXPECT_EQ(worn.info_list(0).end_time(), listed.end_time());
            }
        const auto heroes = reply<ProtoMessage::MsgHeroInfoResult>("lobby/out/reload_hero_data", {{"uid", look.uid}});
        for (const auto& hero : heroes.hero_infos())
            if (hero.hid() == look.hid) EXPECT_EQ(std::to_string(hero.skin_cid()), look.skin);
    }
    EXPECT_EQ(code(post("lobby/out/hero_skin_putup", {{"uid", "8"}, {"skin_cid", "20015"}})), 168);

    const FormFields upgrade{{"uid", "7"}, {"skin_cid", "1002"}};
    control_->reply("lobby/out/grow", "#! reply ok\n#! gain 5:10003:10");
    ASSERT_EQ(code(post("lobby/out/grow", {{"uid", "7"}})), 1);
    const int64_t tickets = control_->account("7")["5:10003"];
    for (int level = 1; level <= 3; ++level) ASSERT_EQ(code(post("lobby/out/hero_skin_upgrade", upgrade)), 1) << level;
    EXPECT_NE(code(post("lobby/out/hero_skin_upgrade", upgrade)), 1) << "level 3 is the last";
    EXPECT_EQ(control_->account("7")["5:10003"], tickets - 4) << "one, one and two tickets";
    int32_t level = 0;
    const auto looks = reply<ProtoMessage::MsgHeroSkinInfoResult>("lobby/out/hero_skin_load_info", {{"uid", "7"}});
    for (const auto& info : looks.info_list())
        if (info.skin_cid() == 1002) level = info.level();
    EXPECT_EQ(level, 3);
    EXPECT_EQ(code(post("lobby/out/hero_skin_upgrade", {{"uid", "8"}, {"skin_cid", "100001102"}})), 168);
}

// The game's own gates: the goddess's fourth daily tile and the lucky place's third open at the levels their rows
// ask and sell then, and the wishing fountain's summon task pays once ten pulls are made today, once a day.
TEST_F(StandinAccountTest, LevelGatesAndDailyTasksOpenWhenReached) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/event_shop_daily_buy",
                     "lobby/out/event_lucky_place_shop_daily_buy", "lobby/out/get_task_reward"});
    struct Gate {
        const char* path;
        const char* tile;
        int level;
    };
    for (const Gate& gate : {Gate{"lobby/out/event_shop_daily_buy", "4", 30},
                             Gate{"lobby/out/event_lucky_place_shop_daily_buy", "3", 20}}) {
        SCOPED_TRACE(gate.path);
        control_->reply("lobby/out/grow", "#! reply ok\n#! set level " + std::to_string(gate.level - 1));
        ASSERT_EQ(code(post("lobby/out/grow", {{"uid", "7"}})), 1);
        const FormFields buy{{"uid", "7"}, {"cfg_id", gate.tile}};
        EXPECT_EQ(code(post(gate.path, buy)), 20) << "below its level";
        control_->reply("lobby/out/grow", "#! reply ok\n#! set level " + std::to_string(gate.level));
        ASSERT_EQ(code(post("lobby/out/grow", {{"uid", "7"}})), 1);
        EXPECT_EQ(code(post(gate.path, buy)), 1);
    }
    const FormFields claim{{"uid", "7"}, {"task_id", "170004"}};
    control_->reply("lobby/out/pull", "#! reply ok\n#! use summon_day\n#! move summon.pulls.today 9");
    ASSERT_EQ(code(post("lobby/out/pull", {{"uid", "7"}})), 1);
    EXPECT_EQ(code(post("lobby/out/get_task_reward", claim)), 39) << "nine pulls of ten";
    control_->reply("lobby/out/pull", "#! reply ok\n#! use summon_day\n#! move summon.pulls.today 1");
    ASSERT_EQ(code(post("lobby/out/pull", {{"uid", "7"}})), 1);
    const int64_t stones = control_->account("7")["5:3000093"];
    EXPECT_EQ(code(post("lobby/out/get_task_reward", claim)), 1);
    EXPECT_EQ(control_->account("7")["5:3000093"], stones + 3);
    EXPECT_EQ(code(post("lobby/out/get_task_reward", claim)), 40) << "claimed today";
}

// Every player the world shows has an outland to visit, under his own card's name and level, which takes a like
// once and no assist from one who is not his friend; a player the world does not show has none.
TEST_F(StandinAccountTest, EveryShownPlayerHasAnOutland) {
    startWithSample({"lobby/out/get_other_user_info", "lobby/out/get_other_outland_info",
                     "lobby/out/outland_like_other", "lobby/out/outland_assist_other",
                     "lobby/out/get_friend_all_info"});
    for (const char* uid : {"1301", "111", "4001", "710"}) {
        SCOPED_TRACE(uid);
        const FormFields visit{{"uid", "7"}, {"other_uid", uid}};
        const auto card = reply<ProtoMessage::MsgOtherUserInfoResult>("lobby/out/get_other_user_info",
                                                                      {{"uid", "7"}, {"uid_other", uid}});
        const auto outland = reply<ProtoMessage::MsgOtherOutlandInfoResult>("lobby/out/get_other_outland_info", visit);
        EXPECT_EQ(outland.player_info().name(), card.user_info().name());
        EXPECT_EQ(outland.player_info().level(), card.user_info().level());
        EXPECT_EQ(outland.player_info().outland_level(), card.user_info().outland_level());
        EXPECT_GE(outland.res_building_infos_size(), 1);
        EXPECT_EQ(code(post("lobby/out/outland_like_other", visit)), 1);
        EXPECT_EQ(longCode(post("lobby/out/outland_like_other", visit)), 2217) << "liked already";
        const auto liked = reply<ProtoMessage::MsgOtherOutlandInfoResult>("lobby/out/get_other_outland_info", visit);
        EXPECT_EQ(liked.visit_info().be_liked_total(), outland.visit_info().be_liked_total() + 1);
        EXPECT_EQ(longCode(post("lobby/out/outland_assist_other", visit)), 2224) << "no friend";
    }
    EXPECT_EQ(longCode(post("lobby/out/get_other_outland_info", {{"uid", "7"}, {"other_uid", "999"}})), 2222);
}

// A member's team opened from the guild war's battle order shows the fight value its row shows, shared among the
// team's heroes, whatever the member's card says of all his heroes.
TEST_F(StandinAccountTest, AGuildWarTeamsCardShowsItsRowsFightValue) {
    startWithSample({"lobby/out/get_other_user_info", "lobby/out/guild_war_get_member_list",
                     "lobby/out/guild_war_login_info", "lobby/out/get_other_user_info_by_team_cid_str",
                     "lobby/out/reload_hero_data", "lobby/out/get_user_info_new"});
    const auto order =
        reply<ProtoMessage::MsgGuildWarMemberInfoList>("lobby/out/guild_war_get_member_list", {{"uid", "7"}});
    ASSERT_EQ(order.member_list_size(), 5);
    for (const auto& member : order.member_list()) {
        if (member.uid() == "7") continue;
        SCOPED_TRACE(member.uid());
        const auto card = reply<ProtoMessage::MsgOtherUserInfoResult>(
            "lobby/out/get_other_user_info_by_team_cid_str",
            {{"uid", "7"}, {"uid_other", member.uid()}, {"team_cid_str", member.team()}});
        EXPECT_EQ(card.user_info().battle_fight_value(), member.fight_value());
        ASSERT_EQ(card.hero_infos_size(), 6);
        int64_t heroes = 0;
        for (const auto& hero : card.hero_infos()) heroes += hero.fight_value();
        EXPECT_LE(heroes, member.fight_value());
        EXPECT_GT(heroes, member.fight_value() - 6);
    }
}

// A team opened from the guild league's lineup or from a country-war city's teams shows the fight value of the
// team its row names, shared among its heroes, whatever the member's card says of all his heroes: a league
// member's two teams add up to the fight value his row shows, and a war team's to its heroes' on the row.
TEST_F(StandinAccountTest, ALeagueOrCountryWarTeamsCardShowsThatTeamsFightValue) {
    startWithSample({"lobby/out/get_other_user_info", "lobby/out/get_other_user_info_by_team_cid_str",
                     "lobby/out/gulld_aspl_login_info", "lobby/out/gulld_aspl_get_member_list",
                     "lobby/out/gulld_aspl_get_opponent_info", "lobby/out/country_war_login",
                     "lobby/out/country_war_get_attack_team_list", "lobby/out/country_war_get_defend_team_list"});
    std::string caller = "7";
    auto card = [&](const std::string& uid, const std::string& team) {
        const auto got =
            reply<ProtoMessage::MsgOtherUserInfoResult>("lobby/out/get_other_user_info_by_team_cid_str",
                                                        {{"uid", caller}, {"uid_other", uid}, {"team_cid_str", team}});
        EXPECT_EQ(got.hero_infos_size(), std::count(team.begin(), team.end(), '|') + 1) << uid << " " << team;
        int64_t heroes = 0;
        for (const auto& hero : got.hero_infos()) heroes += hero.fight_value();
        EXPECT_LE(heroes, got.user_info().battle_fight_value());
        EXPECT_GT(heroes, got.user_info().battle_fight_value() - got.hero_infos_size());
        return got.user_info().battle_fight_value();
    };
    int rows = 0;
    auto league = [&](const google::protobuf::RepeatedPtrField<ProtoMessage::MsgGuildASPLMemberInfo>& members) {
        for (const auto& member : members) {
            if (member.uid() == caller) continue;
            SCOPED_TRACE(caller + " sees " + member.uid());
            const int64_t teams =
                card(member.uid(), member.team1()) + (member.team2().empty() ? 0 : card(member.uid(), member.team2()));
            EXPECT_EQ(teams, member.fight_value());
            ++rows;
        }
    };
    // The new account sees the sample player's two teams among the others.
    for (const char* who : {"7", "8"}) {
        caller = who;
        league(
            reply<ProtoMessage::MsgGuildASPLMemberInfoList>("lobby/out/gulld_aspl_get_member_list", {{"uid", caller}})
                .member_list());
        league(
            reply<ProtoMessage::MsgGuildASPLOpponentInfo>("lobby/out/gulld_aspl_get_opponent_info", {{"uid", caller}})
                .member_list());
    }
    EXPECT_EQ(rows, 7 + 8);
    caller = "7";
    rows = 0;
    for (const auto& [path, city] : std::vector<std::pair<std::string, std::string>>{
             {"attack", "106"}, {"defend", "101"}, {"defend", "102"}, {"defend", "105"}}) {
        const auto teams = reply<ProtoMessage::MsgCountryWarCityTeamListResult>(
            "lobby/out/country_war_get_" + path + "_team_list", {{"uid", "7"}, {"city_id", city}});
        for (const auto& team : teams.team_list()) {
            if (team.uid() == "7") continue;
            SCOPED_TRACE(team.uid() + " in " + city);
            std::string cids;
            int64_t power = 0;
            for (const auto& hero : team.heros_result().hero_infos()) {
                cids += (cids.empty() ? "" : "|") + std::to_string(hero.cid());
                power += hero.attr_all().fight_value();
            }
            EXPECT_EQ(card(team.uid(), cids), power);
            ++rows;
        }
    }
    EXPECT_EQ(rows, 5);
}

// A country-war team moved up its city's order changes places with the team before it, and every later list of
// the city, and the map's, shows the order the account keeps: a team sent to the city joins it last, the first
// stays first, and a team the city does not hold is refused and moves nothing.
TEST_F(StandinAccountTest, ACountryWarTeamMovedUpTakesThePlaceOfTheTeamBeforeIt) {
    startWithSample({"lobby/out/country_war_login", "lobby/out/country_war_get_attack_team_list",
                     "lobby/out/country_war_get_defend_team_list", "lobby/out/country_war_set_attack_team",
                     "lobby/out/country_war_move_team", "lobby/out/country_war_get_maps"});
    auto inOrder = [](const google::protobuf::RepeatedPtrField<ProtoMessage::MsgCountryWarMemberTeamInfo>& teams,
                      int32_t city) {
        std::vector<std::pair<int32_t, std::string>> placed;
        for (const auto& team : teams)
            if (team.city_id() == city)
                placed.emplace_back(team.position(), team.uid() + "." + std::to_string(team.team()));
        std::sort(placed.begin(), placed.end());
        std::string order;
        for (size_t k = 0; k < placed.size(); ++k) {
            if (k > 0) EXPECT_NE(placed[k].first, placed[k - 1].first) << "two teams at one place";
            order += (order.empty() ? "" : " ") + placed[k].second;
        }
        return order;
    };
    auto listed = [&](const char* side, const char* city) {
        const auto teams = reply<ProtoMessage::MsgCountryWarCityTeamListResult>(
            std::string("lobby/out/country_war_get_") + side + "_team_list", {{"uid", "7"}, {"city_id", city}});
        const std::string order = inOrder(teams.team_list(), std::stoi(city));
        const auto map = reply<ProtoMessage::MsgCountryWarMapsResult>("lobby/out/country_war_get_maps", {{"uid", "7"}});
        EXPECT_EQ(inOrder(map.team_list(), std::stoi(city)), order) << "the map's list";
        return order;
    };
    auto moveUp = [&](const char* city, const char* member, const char* team) {
        return longCode(post("lobby/out/country_war_move_team",
                             {{"uid", "7"}, {"city_id", city}, {"member_uid", member}, {"team_no", team}}));
    };
    EXPECT_EQ(listed("attack", "106"), "111.1 112.1 7.1");
    ASSERT_EQ(moveUp("106", "7", "1"), 1);
    EXPECT_EQ(listed("attack", "106"), "111.1 7.1 112.1");
    ASSERT_EQ(moveUp("106", "7", "1"), 1);
    EXPECT_EQ(listed("attack", "106"), "7.1 111.1 112.1");
    ASSERT_EQ(moveUp("106", "7", "1"), 1);
    EXPECT_EQ(listed("attack", "106"), "7.1 111.1 112.1") << "the first stays first";
    ASSERT_EQ(code(post("lobby/out/country_war_set_attack_team", {{"uid", "7"}, {"city_id", "106"}, {"team_no", "3"}})),
              1);
    EXPECT_EQ(listed("attack", "106"), "7.1 111.1 112.1 7.3") << "a team sent joins last";
    ASSERT_EQ(moveUp("106", "112", "1"), 1);
    EXPECT_EQ(listed("attack", "106"), "7.1 112.1 111.1 7.3") << "another member's team";
    EXPECT_NE(moveUp("106", "112", "2"), 1) << "Ysolde's second team stands in 102";
    EXPECT_NE(moveUp("106", "7", "2"), 1) << "the player's second team stands in 105";
    EXPECT_EQ(listed("attack", "106"), "7.1 112.1 111.1 7.3");
    EXPECT_EQ(listed("defend", "105"), "111.2 7.2");
    ASSERT_EQ(moveUp("105", "7", "2"), 1);
    EXPECT_EQ(listed("defend", "105"), "7.2 111.2");
}

// What a player saves the server gives back: the one-key training settings, each holiday's custom gift picks
// and the honor arena's team, as sent, at the next call that shows them.
TEST_F(StandinAccountTest, WhatAPlayerSavesComesBackAsSent) {
    startWithSample({"lobby/out/save_hero_train_setting", "lobby/out/get_hero_train_setting",
                     "lobby/out/custom_gift_set_selected", "lobby/out/custom_gift_selected",
                     "lobby/out/activity_holiday_copy_custom_gift_set_selected",
                     "lobby/out/activity_holiday_copy_custom_gift_selected", "rank/outer/honor_arena_set_team",
                     "rank/outer/honor_arena_save_sign_up_info", "rank/outer/honor_arena_get_info"});
    const FormFields uid{{"uid", "7"}};
    auto settings = [&] {
        const auto got = reply<ProtoMessage::MsgHeroTrainSettingInfo>("lobby/out/get_hero_train_setting", uid);
        return std::to_string(got.max_try_time()) + " " + std::to_string(got.main_attr_weight()) + " " +
               (got.use_auto_cancel() ? "True" : "False");
    };
    EXPECT_EQ(settings(), "100 1 True");
    for (const char* saved : {"1000 12 False", "30 3 True"}) {
        std::stringstream in(saved);
        std::string tries, weight, cancel;
        in >> tries >> weight >> cancel;
        ASSERT_EQ(
            code(post(
                "lobby/out/save_hero_train_setting",
                {{"uid", "7"}, {"max_try_time", tries}, {"main_attr_weight", weight}, {"use_auto_cancel", cancel}})),
            1);
        EXPECT_EQ(settings(), saved);
    }
    for (const std::string holiday : {"", "activity_holiday_copy_"}) {
        SCOPED_TRACE(holiday);
        auto picks = [&] {
            ProtoMessage::MsgActivityHolidayCustomGiftsResult got;
            EXPECT_TRUE(got.ParseFromString(post("lobby/out/" + holiday + "custom_gift_selected", uid).substr(1)));
            EXPECT_EQ(got.gifts_size(), 1);
            return got.gifts(0).first_reward() + " / " + got.gifts(0).second_reward();
        };
        EXPECT_EQ(picks(), "1:2:300 / ");
        ASSERT_EQ(
            code(post(
                "lobby/out/" + holiday + "custom_gift_set_selected",
                {{"uid", "7"}, {"config_id", "1"}, {"first_selecting", "1:2:300"}, {"second_selecting", "5:10002:5"}})),
            1);
        EXPECT_EQ(picks(), "1:2:300 / 5:10002:5");
        EXPECT_NE(code(post("lobby/out/" + holiday + "custom_gift_set_selected",
                            {{"uid", "7"}, {"config_id", "2"}, {"first_selecting", ""}, {"second_selecting", ""}})),
                  1);
        EXPECT_EQ(picks(), "1:2:300 / 5:10002:5");
    }
    auto team = [&] {
        return reply<ProtoMessage::MsgHonorArenaInfo>("rank/outer/honor_arena_get_info", uid).user_info().team();
    };
    EXPECT_EQ(team(), "7000000000|7000000001|7000000002|7000000007|7000000008|||||||");
    ASSERT_EQ(
        code(post("rank/outer/honor_arena_save_sign_up_info", {{"uid", "7"}, {"team", "7000000001|7000000000||||"}})),
        1);
    EXPECT_EQ(team(), "7000000001|7000000000||||");
    ASSERT_EQ(code(post("rank/outer/honor_arena_set_team", {{"uid", "7"}, {"team", "7000000002|7000000000||||"}})), 1);
    EXPECT_EQ(team(), "7000000002|7000000000||||");
}

// A friend's conversation removed is gone from the private chat, its lines and its summary, until the player
// writes to that friend again, when only the new lines show; a player who is no friend has none to remove.
TEST_F(StandinAccountTest, ARemovedConversationIsGoneUntilThePlayerWritesAgain) {
    startWithSample({"lobby/out/get_friend_all_info", "lobby/out/chat_private_num_info",
                     "lobby/out/chat_get_private_message", "lobby/out/chat_send_private_message",
                     "lobby/out/remove_chat_private_message"});
    auto summaries = [&] {
        const auto counts =
            reply<ProtoMessage::MsgChatPrivateMessageNumResult>("lobby/out/chat_private_num_info", {{"uid", "7"}});
        std::string out;
        for (const auto& count : counts.chatnums()) out += (out.empty() ? "" : " ") + count.uid_sender();
        return out;
    };
    auto lines = [&](const char* with) {
        return reply<ProtoMessage::MsgChatGetPrivateMessageResult>("lobby/out/chat_get_private_message",
                                                                   {{"uid", "7"}, {"uid_private", with}})
            .chats_size();
    };
    auto remove = [&](const char* with) {
        return longCode(post("lobby/out/remove_chat_private_message", {{"uid", "7"}, {"uid_private", with}}));
    };
    EXPECT_EQ(summaries(), "101 104");
    EXPECT_EQ(lines("104"), 2);
    ASSERT_EQ(code(post("lobby/out/get_friend_all_info", {{"uid", "7"}})), 1);
    const auto removed = post("lobby/out/remove_chat_private_message", {{"uid", "7"}, {"uid_private", "104"}});
    ProtoMessage::MsgChatRemovePrivateMessageResult got;
    ASSERT_TRUE(got.ParseFromString(removed.substr(1)));
    EXPECT_EQ(got.uid_private(), "104");
    EXPECT_EQ(summaries(), "101");
    EXPECT_EQ(lines("104"), 0);
    ASSERT_EQ(code(post("lobby/out/chat_send_private_message",
                        {{"uid", "7"}, {"uid_private", "104"}, {"message", "Hello again"}})),
              1);
    EXPECT_EQ(summaries(), "101 104");
    EXPECT_EQ(lines("104"), 2) << "the line sent and its answer";
    EXPECT_EQ(lines("101"), 3) << "another conversation keeps its lines";
    EXPECT_NE(remove("103"), 1) << "Grim is no friend";
    EXPECT_EQ(remove("101"), 1);
    EXPECT_EQ(lines("101"), 0);
    EXPECT_EQ(summaries(), "104");
}

// The sample world's hero called from shards: Cinder, once the newcomers' ten pulls have brought her thirty
// shards, joins the sample player's roster with a new id, at level 1 with no stars and her table's attributes, and
// every later login lists her; the block pushed after the call carries the record the login gives. A hero held is
// not called again.
TEST_F(StandinAccountTest, TheSampleWorldsCalledHeroesJoinTheRoster) {
    startWithSample({"lobby/out/reload_hero_data", "lobby/out/get_debris_info", "lobby/out/get_user_info_new",
                     "lobby/out/summon_request", "lobby/out/compose_hero", "lobby/out/get_hero_attribute"});
    auto roster = [&]() {
        const auto heroes = reply<ProtoMessage::MsgHeroInfoResult>("lobby/out/reload_hero_data", {{"uid", "7"}});
        std::string out;
        for (const auto& hero : heroes.hero_infos())
            if (hero.cid() == 2041)
                out += hero.hid() + ":" + std::to_string(hero.cid()) + " L" + std::to_string(hero.level()) + " S" +
                       std::to_string(hero.star()) + " " + std::to_string(hero.fight_value()) + " b" +
                       std::to_string(hero.attr_all().attr_base_size()) + "; ";
        return out;
    };
    EXPECT_EQ(roster(), "");
    const FormFields compose{{"uid", "7"}, {"hero_cfg_id", "2041"}};
    EXPECT_EQ(code(post("lobby/out/compose_hero", compose)), 37) << "18 shards of 30";
    ASSERT_EQ(code(post("lobby/out/summon_request", {{"uid", "7"}, {"place_id", "4444"}, {"summon_count", "10"}})), 1);
    EXPECT_EQ(control_->account("7")["7:2041"], 30);
    awaitPushes();
    const size_t before = sentPushes().size();
    ASSERT_EQ(code(post("lobby/out/compose_hero", compose)), 1);
    awaitPushes();
    auto sync = pushed<ProtoMessage::MsgUserSyncData>(before);
    ASSERT_EQ(sync.heros().hero_infos_size(), 1);
    EXPECT_EQ(sync.heros().hero_infos(0).hid(), "7000000013");
    EXPECT_EQ(sync.heros().hero_infos(0).attr_all().attr_base(0).attr_value(), 40) << "her table's strength";
    ASSERT_EQ(sync.debris().debris_infos_size(), 1);
    EXPECT_EQ(sync.debris().debris_infos(0).count(), 0);
    EXPECT_EQ(roster(), "7000000013:2041 L1 S0 3000 b4; ");
    EXPECT_EQ(code(post("lobby/out/compose_hero", compose)), 10) << "a hero held is not called again";
    EXPECT_EQ(control_->account("7")["hero.7000000013.level"], 1);
}

// A hero who joins the sample player comes with what his account has lit: his three levels of the common talent
// (240 hit points, 36 to each end of the attack, 15 thousandths of the hit points the hero's attributes grant) and
// the job talent's, and his palace's bonus beyond the first gear (5420 hit points, 442 attack, 50 defence), whether
// he is called from his shards (Cinder, a warrior: the warrior's second level, 240 hit points, 16 defence and 8
// thousandths of each grant) or claimed in the grand opening (Kade, an archer: the archer's third level, 45 to each
// end of the attack and 18 of attribute 10). Each
// fight value moves by the weight of what came, and the push, the login and the sheet give the same figures.
TEST_F(StandinAccountTest, AHeroWhoJoinsComesWithTheTalentsAndThePalaceLit) {
    useSampleReplies({"lobby/out/reload_hero_data", "lobby/out/get_hero_attribute", "lobby/out/compose_hero",
                      "lobby/out/hero_talent_get_all", "lobby/out/lineup_hero", "lobby/out/hero_awake_request"});
    write("replies/lobby/out/shards.txtpb", "#! reply ok\n#! gain 7:2041:30\n");
    // Five heroes of grade R besides the main hero, for the opening's claim of the grade R+ hero.
    fs::create_directories(root_ / "roster/lobby/out");
    write("roster/lobby/out/get_debris_info.txtpb", "#! reply ok\n");
    write("roster/lobby/out/roster.txtpb",
          "#! reply ok\n#! set hero.7000000001.cid 1005\n#! set hero.7000000002.cid 1010\n"
          "#! set hero.7000000003.cid 1005\n#! set hero.7000000004.cid 1010\n#! set hero.7000000005.cid 1005\n");
    startWith(std::nullopt, {corvala_source_path("content/standin/sets/lifecycle"), root_ / "roster"});
    ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", "7"}})), 1) << "the login";
    struct Figures {
        int64_t hp, attack, defend, power;
        bool operator==(const Figures&) const = default;
    };
    auto text = [](const Figures& f) {
        return std::to_string(f.hp) + " " + std::to_string(f.attack) + " " + std::to_string(f.defend) + " " +
               std::to_string(f.power);
    };
    auto figures = [&](const std::string& hid) {
        auto account = control_->account("7");
        auto at = [&](const std::string& name) { return static_cast<int64_t>(account[name]); };
        return Figures{at("attr." + hid + ".1"), at("attr." + hid + ".3"), at("attr." + hid + ".5"),
                       at("hero." + hid + ".fight_value")};
    };
    struct Joining {
        const char* call;
        FormFields fields;
        const char* hid;
        Figures expected;
        const char* who;
    };
    const Joining joinings[] = {
        {"lobby/out/compose_hero",
         {{"hero_cfg_id", "2041"}},
         "7000000013",
         // 800 + 5420 + 480 + 6, 40 + 442 + 36, 27 + 50 + 16 + 0; 3000 and the weight of 590.6 hit points, 478
         // attack at the low end, 36 at the high and 66 defence.
         {6706, 518, 93, 4170},
         "Cinder, called from her shards"},
        {"lobby/out/activity_tsjl_get_hero",
         {{"quality_level", "3"}},
         "7000000103",
         // Kade's row: 580 + 5420 + 240 + 4, 29 + 442 + 36 + 45, 20 + 50; 1850 and the weight of 566.4 hit
         // points, 523 and 81 attack, 50 defence and 18 of attribute 10.
         {6244, 552, 70, 3088},
         "Kade, claimed in the grand opening"},
    };
    ASSERT_EQ(code(post("lobby/out/shards", {{"uid", "7"}})), 1);
    ASSERT_EQ(code(post("lobby/out/roster", {{"uid", "7"}})), 1);
    for (const auto& joining : joinings) {
        SCOPED_TRACE(joining.who);
        FormFields fields{{"uid", "7"}};
        fields.insert(fields.end(), joining.fields.begin(), joining.fields.end());
        ASSERT_EQ(code(post(joining.call, fields)), 1);
        const Figures joined = figures(joining.hid);
        EXPECT_EQ(text(joined), text(joining.expected));
        const auto pushed = lastPushed<ProtoMessage::MsgUserSyncData>(100018);
        ASSERT_EQ(pushed.heros().hero_infos_size(), 1);
        EXPECT_EQ(pushed.heros().hero_infos(0).fight_value(), joined.power);
        const auto login = reply<ProtoMessage::MsgHeroInfoResult>("lobby/out/reload_hero_data", {{"uid", "7"}});
        int listed = 0;
        for (const auto& hero : login.hero_infos())
            if (hero.hid() == joining.hid) {
                ++listed;
                EXPECT_EQ(hero.fight_value(), joined.power);
            }
        EXPECT_EQ(listed, 1);
        ProtoMessage::MsgHeroAttributeResult sheet;
        ASSERT_TRUE(sheet.ParseFromString(
            post("lobby/out/get_hero_attribute", {{"uid", "7"}, {"hid", joining.hid}}).substr(1)));
        for (const auto& attr : sheet.attr_all().attr_fight())
            if (attr.attr_type() == 1) EXPECT_EQ(attr.attr_value(), joined.hp);
    }
}

// Any hero of the shard table is called by any account for the shards the table asks: the new account's Kade for
// ten, the sample player's Lyse for thirty. Each joins under an id of its own for the account and the hero, the
// block pushed after the call carries its record and the shards left, every later login lists it, its page and its
// level-up answer for it, and a hero the account holds, from the start or from a call, is not called again.
TEST_F(StandinAccountTest, AnyHeroOfTheShardTableIsCalledForItsShardsByAnyAccount) {
    useSampleReplies({"lobby/out/reload_hero_data", "lobby/out/get_debris_info", "lobby/out/get_user_info_new",
                      "lobby/out/compose_hero", "lobby/out/get_hero_info", "lobby/out/hero_level_up"});
    write("replies/lobby/out/shards.txtpb", "#! reply ok\n#! gain 7:$form_cid:$form_count|1:14:1000\n");
    startWith(std::nullopt);
    struct Case {
        const char* uid;
        const char* cid;
        int shards;  // the table's count
        const char* hid;
        const char* held;  // a hero the account holds from the start
    };
    for (const Case& c : {Case{"8", "1006", 10, "8001001006", "1001"}, Case{"7", "2038", 30, "7001002038", "1003"}}) {
        SCOPED_TRACE(std::string("uid ") + c.uid + ", hero " + c.cid);
        const FormFields compose{{"uid", c.uid}, {"hero_cfg_id", c.cid}};
        const std::string shards = std::to_string(c.shards - 1);
        ASSERT_EQ(code(post("lobby/out/shards", {{"uid", c.uid}, {"cid", c.cid}, {"count", shards}})), 1);
        EXPECT_EQ(code(post("lobby/out/compose_hero", compose)), 37) << "a shard short";
        ASSERT_EQ(code(post("lobby/out/shards", {{"uid", c.uid}, {"cid", c.cid}, {"count", "1"}})), 1);
        awaitPushes();
        const size_t before = sentPushes().size();
        const auto called = reply<ProtoMessage::MsgHeroInfoResult>("lobby/out/compose_hero", compose);
        ASSERT_EQ(called.hero_infos_size(), 1);
        EXPECT_EQ(called.hero_infos(0).hid(), c.hid);
        EXPECT_EQ(called.hero_infos(0).level(), 1);
        awaitPushes();
        auto sync = pushed<ProtoMessage::MsgUserSyncData>(before);
        ASSERT_EQ(sync.heros().hero_infos_size(), 1);
        EXPECT_EQ(sync.heros().hero_infos(0).hid(), c.hid);
        ASSERT_EQ(sync.debris().debris_infos_size(), 1);
        EXPECT_EQ(sync.debris().debris_infos(0).count(), 0);
        EXPECT_EQ(control_->account(c.uid)[std::string("7:") + c.cid], 0);
        auto listed = [&] {
            int found = 0;
            const auto login = reply<ProtoMessage::MsgHeroInfoResult>("lobby/out/reload_hero_data", {{"uid", c.uid}});
            for (const auto& hero : login.hero_infos())
                found += hero.hid() == c.hid && std::to_string(hero.cid()) == c.cid;
            return found;
        };
        EXPECT_EQ(listed(), 1) << "the next login lists it";
        EXPECT_EQ(code(post("lobby/out/get_hero_info", {{"uid", c.uid}, {"hid", c.hid}})), 1);
        const auto levelled = reply<ProtoMessage::MsgHeroInfoResult>(
            "lobby/out/hero_level_up", {{"uid", c.uid}, {"hid", c.hid}, {"level_add", "1"}});
        ASSERT_EQ(levelled.hero_infos_size(), 1);
        EXPECT_EQ(levelled.hero_infos(0).level(), 2);
        EXPECT_EQ(listed(), 1);
        ASSERT_EQ(code(post("lobby/out/shards", {{"uid", c.uid}, {"cid", c.cid}, {"count", "40"}})), 1);
        EXPECT_EQ(code(post("lobby/out/compose_hero", compose)), 10) << "a hero called is not called again";
        ASSERT_EQ(code(post("lobby/out/shards", {{"uid", c.uid}, {"cid", c.held}, {"count", "40"}})), 1);
        EXPECT_EQ(code(post("lobby/out/compose_hero", {{"uid", c.uid}, {"hero_cfg_id", c.held}})), 10)
            << "a hero held from the start is not called";
    }
}

// An account's main hero awakens along his own table: the step asks for as many of the account's other heroes of
// the row's quality level as it names, and is refused short of them (119, HERO_COUNT_NOT_ENOUGH) as the game
// refuses it; each awakening is kept with its five stars.
TEST_F(StandinAccountTest, AMainHerosAwakeningAsksForTheOtherHeroesHisTableNames) {
    useSampleReplies({"lobby/out/reload_hero_data", "lobby/out/get_debris_info", "lobby/out/get_user_info_new",
                      "lobby/out/compose_hero", "lobby/out/hero_awake_request", "lobby/out/get_hero_attribute"});
    write("replies/lobby/out/shards.txtpb", "#! reply ok\n#! gain 7:$form_cid:$form_count\n");
    startWith(std::nullopt);
    const FormFields commander{{"uid", "8"}, {"hid", "8000000000"}};
    // The new account holds Lia, of quality level 6; his first awakening asks for one hero of quality level 1.
    EXPECT_EQ(code(post("lobby/out/hero_awake_request", commander)), 119);
    EXPECT_EQ(control_->account("8")["hero.8000000000.awake"], 0);
    // Kade, of quality level 1, called from his shards.
    ASSERT_EQ(code(post("lobby/out/shards", {{"uid", "8"}, {"cid", "1006"}, {"count", "10"}})), 1);
    ASSERT_EQ(code(post("lobby/out/compose_hero", {{"uid", "8"}, {"hero_cfg_id", "1006"}})), 1);
    awaitPushes();
    const auto awakened = reply<ProtoMessage::MsgHeroInfoResult>("lobby/out/hero_awake_request", commander);
    ASSERT_EQ(awakened.hero_infos_size(), 1);
    EXPECT_EQ(awakened.hero_infos(0).hid(), "8000000000");
    EXPECT_EQ(awakened.hero_infos(0).awake(), 1);
    EXPECT_EQ(awakened.hero_infos(0).star(), 5);
    EXPECT_EQ(control_->account("8")["hero.8000000000.awake"], 1);
    // Its record carries the hit points his new stars give, as his attribute sheet shows them.
    auto hitPoints = [](const ProtoMessage::MsgAttributeAll& all) {
        for (const auto& attr : all.attr_fight())
            if (attr.attr_type() == 1) return attr.attr_value();
        return -1;
    };
    ProtoMessage::MsgHeroAttributeResult sheet;
    ASSERT_TRUE(sheet.ParseFromString(post("lobby/out/get_hero_attribute", commander).substr(1)));
    EXPECT_EQ(hitPoints(awakened.hero_infos(0).attr_all()), hitPoints(sheet.attr_all()));
    EXPECT_EQ(hitPoints(sheet.attr_all()), control_->account("8")["attr.8000000000.1"]);
    // The second asks for two of quality level 2, which the account does not hold.
    EXPECT_EQ(code(post("lobby/out/hero_awake_request", commander)), 119);
    EXPECT_EQ(control_->account("8")["hero.8000000000.awake"], 1);
}

// The sample world's hero growth moves the base attributes by the tables: a level-up by the level table's rows, an
// awakening by the per-mille the awake table adds to the part the level gives (and at the next awakening's price,
// refused past the table's last), an inheritance by both heroes' rows; the login's records and the attribute sheet
// carry the account's values after each.
TEST_F(StandinAccountTest, TheSampleWorldsHeroGrowthMovesTheBaseAttributesByTheTables) {
    useSampleReplies({"lobby/out/reload_hero_data", "lobby/out/get_user_info_new", "lobby/out/hero_level_up",
                      "lobby/out/hero_awake_request", "lobby/out/inherit_hero_attribute_new",
                      "lobby/out/get_hero_attribute", "lobby/out/get_debris_info", "lobby/out/reload_armor_data",
                      "lobby/out/auto_dress_armor"});
    write("replies/lobby/out/coins.txtpb", "#! reply ok\n#! gain 1:1:50000|7:1001:30|7:1002:80\n");
    write("replies/lobby/out/exp.txtpb", "#! reply ok\n#! gain 1:14:1000\n");
    startWith(std::nullopt);
    auto strength = [&](const std::string& hid) {
        auto [record, sheet] = recordAndSheet(hid);
        int32_t login = record.attr_all().attr_base_size() ? record.attr_all().attr_base(0).attr_value() : -1;
        EXPECT_EQ(login, sheet.attr_all().attr_base(0).attr_value()) << hid << ": the login and the sheet agree";
        return login;
    };
    EXPECT_EQ(strength("7000000000"), 125);
    // The commander, level 35 to 36: the level table's strength goes from 70 to 72 (his own awake table adds none).
    ASSERT_EQ(code(post("lobby/out/hero_level_up", {{"uid", "7"}, {"hid", "7000000000"}, {"level_add", "1"}})), 1);
    EXPECT_EQ(strength("7000000000"), 127);
    // Lia (quality level 6, level 60, row 120): awakening 5 to 6 raises the level's part from 1250 to 1300 per
    // mille, +6, for the table's 12,000 coins and 60 of her shards; she is then at the table's last awakening.
    // Borin (quality level 5, level 40, row 80): 3 to 4 is +4 for 8,000 and 40, 4 to 5 another +4 for 10,000 and 50.
    ASSERT_EQ(code(post("lobby/out/coins", {{"uid", "7"}})), 1);
    const int64_t coins = control_->account("7")["1:1"];
    const FormFields lia{{"uid", "7"}, {"hid", "7000000001"}}, borin{{"uid", "7"}, {"hid", "7000000002"}};
    EXPECT_EQ(strength("7000000001"), 268);
    ASSERT_EQ(code(post("lobby/out/hero_awake_request", lia)), 1);
    EXPECT_EQ(strength("7000000001"), 274);
    EXPECT_EQ(code(post("lobby/out/hero_awake_request", lia)), 76) << "past the awake table's last";
    ASSERT_EQ(code(post("lobby/out/hero_awake_request", borin)), 1);
    EXPECT_EQ(strength("7000000002"), 144);
    ASSERT_EQ(code(post("lobby/out/hero_awake_request", borin)), 1);
    EXPECT_EQ(strength("7000000002"), 148);
    EXPECT_EQ(control_->account("7")["1:1"], coins - 30000);
    EXPECT_EQ(control_->account("7")["7:1001"], 4) << "34 and 30 held, 60 for her sixth awakening";
    EXPECT_EQ(control_->account("7")["7:1002"], 2) << "12 and 80 held, 40 and 50 for his fourth and fifth";
    EXPECT_EQ(control_->account("7")["hero.7000000002.awake"], 5);
    EXPECT_EQ(control_->account("7")["hero.7000000002.star"], 25);
    // Lia takes Borin's level 40 and he hers: her level's part goes from 156 to 104, his from 100 to 150.
    ASSERT_EQ(code(post("lobby/out/inherit_hero_attribute_new",
                        {{"uid", "7"}, {"to_hid", "7000000001"}, {"from_hid", "7000000002"}})),
              1);
    EXPECT_EQ(strength("7000000001"), 222);
    EXPECT_EQ(strength("7000000002"), 198);
    // The new account's heroes' levels move what their base attributes grant of their fight attributes, as the
    // level-up's record, the attribute sheet and the next login's record show them: the two points of stamina each
    // level gives are 20 hit points, the two of strength, the main attribute of both, 2 attack.
    auto figures = [](const ProtoMessage::MsgAttributeAll& all) {
        std::map<int, int> fight;
        for (const auto& attr : all.attr_fight()) fight[attr.attr_type()] = attr.attr_value();
        return std::to_string(all.attr_base_size() ? all.attr_base(0).attr_value() : -1) + " strength " +
               std::to_string(fight[1]) + " hp " + std::to_string(fight[4]) + " attack";
    };
    auto shown = [&](const std::string& hid) {
        ProtoMessage::MsgHeroAttributeResult sheet;
        EXPECT_TRUE(
            sheet.ParseFromString(post("lobby/out/get_hero_attribute", {{"uid", "8"}, {"hid", hid}}).substr(1)));
        std::string login = "none";
        const auto heroes = reply<ProtoMessage::MsgHeroInfoResult>("lobby/out/reload_hero_data", {{"uid", "8"}});
        for (const auto& hero : heroes.hero_infos())
            if (hero.hid() == hid) login = figures(hero.attr_all());
        EXPECT_EQ(login, figures(sheet.attr_all())) << hid << ": the login and the sheet agree";
        return figures(sheet.attr_all());
    };
    auto levelUp = [&](const std::string& hid) {
        const auto levelled = reply<ProtoMessage::MsgHeroInfoResult>("lobby/out/hero_level_up",
                                                                     {{"uid", "8"}, {"hid", hid}, {"level_add", "1"}});
        EXPECT_EQ(levelled.hero_infos_size(), 1);
        return levelled.hero_infos_size() ? figures(levelled.hero_infos(0).attr_all()) : "none";
    };
    ASSERT_EQ(code(post("lobby/out/exp", {{"uid", "8"}})), 1);
    ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", "8"}})), 1);
    // The main hero from his table's 26 strength at level 1; the sword's 80 attack and the helm's 600 hit points
    // join what his level gives, and stay through his next level.
    EXPECT_EQ(shown("8000000000"), "26 strength 520 hp 42 attack");
    EXPECT_EQ(levelUp("8000000000"), "28 strength 540 hp 44 attack");
    EXPECT_EQ(shown("8000000000"), "28 strength 540 hp 44 attack");
    const auto login = reply<ProtoMessage::MsgHeroInfoResult>("lobby/out/reload_hero_data", {{"uid", "8"}});
    ASSERT_GT(login.hero_infos_size(), 0);
    EXPECT_EQ(login.hero_infos(0).level(), 2);
    ASSERT_EQ(code(post("lobby/out/auto_dress_armor",
                        {{"uid", "8"}, {"hero_id", "8000000000"}, {"armor_id_list", "N0000000001|N0000000002"}})),
              1);
    EXPECT_EQ(shown("8000000000"), "28 strength 1140 hp 124 attack");
    EXPECT_EQ(control_->account("8")["hero.8000000000.fight_value"], 1724)
        << "1,500, 14 for his level, 210 for the sword and helm";
    EXPECT_EQ(levelUp("8000000000"), "30 strength 1160 hp 126 attack");
    EXPECT_EQ(shown("8000000000"), "30 strength 1160 hp 126 attack");
    // Lia, from her 38 strength.
    EXPECT_EQ(shown("8000000001"), "38 strength 760 hp 61 attack");
    EXPECT_EQ(levelUp("8000000001"), "40 strength 780 hp 63 attack");
    EXPECT_EQ(shown("8000000001"), "40 strength 780 hp 63 attack");
    EXPECT_EQ(levelUp("8000000001"), "42 strength 800 hp 65 attack");
    // Her awakening raises her stars, which its record and her next login's carry, and what her base attributes and
    // stars grant rises with them, and her fight value by the weight of what rose; the hero page takes her figures
    // from the awakening's record.
    ASSERT_EQ(code(post("lobby/out/coins", {{"uid", "8"}})), 1);
    const int64_t asleep = control_->account("8")["hero.8000000001.fight_value"];
    const auto awakened =
        reply<ProtoMessage::MsgHeroInfoResult>("lobby/out/hero_awake_request", {{"uid", "8"}, {"hid", "8000000001"}});
    EXPECT_EQ(shown("8000000001"), "42 strength 819 hp 66 attack")
        << "five stars: 5% more hit points, 2.5% more attack";
    const int64_t awake = control_->account("8")["hero.8000000001.fight_value"];
    EXPECT_GT(awake, asleep) << "19 more hit points and 1 more attack weigh in";
    ASSERT_EQ(awakened.hero_infos_size(), 1);
    EXPECT_EQ(awakened.hero_infos(0).fight_value(), awake);
    EXPECT_EQ(figures(awakened.hero_infos(0).attr_all()), "42 strength 819 hp 66 attack");
    const auto awoken = reply<ProtoMessage::MsgHeroInfoResult>("lobby/out/reload_hero_data", {{"uid", "8"}});
    ASSERT_GT(awoken.hero_infos_size(), 1);
    EXPECT_EQ(awoken.hero_infos(1).hid(), "8000000001");
    EXPECT_EQ(awoken.hero_infos(1).star(), 5);
    EXPECT_EQ(awoken.hero_infos(1).awake(), 1);
    EXPECT_EQ(awoken.hero_infos(1).fight_value(), awake) << "the next login's record carries it";
}

// The new account's heroes' fight values follow what their growth changes: a level-up, two points of each base
// attribute, raises Lia's a little, the sword and helm of the first boss, which nearly double her hit points and
// treble her attack, far more; the level-up's record, the next login's, the attribute sheet and the account agree.
TEST_F(StandinAccountTest, TheNewAccountsFightValuesRiseWithWhatChanged) {
    useSampleReplies({"lobby/out/reload_hero_data", "lobby/out/hero_level_up", "lobby/out/get_hero_attribute",
                      "lobby/out/reload_armor_data", "lobby/out/dress_armor", "lobby/out/undress_all_armor",
                      "lobby/out/auto_dress_armor"});
    write("replies/lobby/out/exp.txtpb", "#! reply ok\n#! gain 1:14:1000\n");
    startWith(std::nullopt);
    ASSERT_EQ(code(post("lobby/out/exp", {{"uid", "8"}})), 1);
    auto shown = [&](const std::string& hid) {
        ProtoMessage::MsgHeroAttributeResult sheet;
        EXPECT_TRUE(
            sheet.ParseFromString(post("lobby/out/get_hero_attribute", {{"uid", "8"}, {"hid", hid}}).substr(1)));
        int64_t login = -1;
        const auto heroes = reply<ProtoMessage::MsgHeroInfoResult>("lobby/out/reload_hero_data", {{"uid", "8"}});
        for (const auto& hero : heroes.hero_infos())
            if (hero.hid() == hid) login = hero.fight_value();
        EXPECT_EQ(login, sheet.attr_all().fight_value()) << hid << ": the login and the sheet agree";
        EXPECT_EQ(login, control_->account("8")["hero." + hid + ".fight_value"]);
        return login;
    };
    auto levelUp = [&](const std::string& hid) {
        const int64_t before = shown(hid);
        const auto levelled = reply<ProtoMessage::MsgHeroInfoResult>("lobby/out/hero_level_up",
                                                                     {{"uid", "8"}, {"hid", hid}, {"level_add", "1"}});
        EXPECT_EQ(levelled.hero_infos_size(), 1);
        if (levelled.hero_infos_size()) EXPECT_EQ(levelled.hero_infos(0).fight_value(), shown(hid));
        return shown(hid) - before;
    };
    const int64_t level = levelUp("8000000001");
    EXPECT_GT(level, 0);
    EXPECT_NEAR(levelUp("8000000001"), level, 2) << "each level brings about as much as the one before";
    const int64_t before = shown("8000000001");
    for (const char* piece : {"N0000000001", "N0000000002"})
        ASSERT_EQ(code(post("lobby/out/dress_armor", {{"uid", "8"}, {"hero_id", "8000000001"}, {"armor_id", piece}})),
                  1);
    const int64_t gear = shown("8000000001") - before;
    EXPECT_GT(gear, 5 * level) << "the gear brings far more than a level";
    // The main hero's level-up moves his by what it brings him, as Lia's.
    EXPECT_GT(levelUp("8000000000"), 0);
    EXPECT_LT(levelUp("8000000000"), gear);
    // Taken off, the pieces take back what they brought; put on the main hero, they bring him what they brought
    // her, once however often auto-equip is pressed, and taken off they leave him as he was.
    auto undress = [&](const char* hid) {
        ASSERT_EQ(code(post("lobby/out/undress_all_armor", {{"uid", "8"}, {"hero_id", hid}})), 1);
    };
    undress("8000000001");
    EXPECT_EQ(shown("8000000001"), before);
    const int64_t bare = shown("8000000000");
    const FormFields equip{{"uid", "8"}, {"hero_id", "8000000000"}, {"armor_id_list", "N0000000001|N0000000002"}};
    for (int press = 0; press < 2; ++press) {
        ASSERT_EQ(code(post("lobby/out/auto_dress_armor", equip)), 1);
        EXPECT_EQ(shown("8000000000"), bare + gear) << "press " << press;
    }
    undress("8000000000");
    EXPECT_EQ(shown("8000000000"), bare);
}

// The talents' bonuses reach the heroes they apply to, as the talent table gives them: the common talent's every
// hero's hit points and attack, a job's those of its heroes only, each hero's fight value by their weight; the push
// after the raise, the next login's records, the attribute sheet and the fights (which read the account) agree,
// and a hero who joins later comes with the talents raised before.
TEST_F(StandinAccountTest, TheTalentsRaiseTheFiguresOfTheHeroesTheyApplyTo) {
    useSampleReplies({"lobby/out/reload_hero_data", "lobby/out/get_hero_attribute", "lobby/out/hero_talent_level_up",
                      "lobby/out/hero_talent_get_all", "lobby/out/summon_request"});
    write("replies/lobby/out/books.txtpb", "#! reply ok\n#! gain 5:10002:20\n");
    startWith(std::nullopt);
    ASSERT_EQ(code(post("lobby/out/books", {{"uid", "8"}})), 1);
    ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", "8"}})), 1) << "the first login";
    struct Figures {
        int64_t hp, attack, defend, power;
    };
    auto figures = [&](const std::string& hid) {
        auto account = control_->account("8");
        auto at = [&](const std::string& name) { return static_cast<int64_t>(account[name]); };
        return Figures{at("attr." + hid + ".1"), at("attr." + hid + ".3") + at("attr." + hid + ".4"),
                       at("attr." + hid + ".5"), at("hero." + hid + ".fight_value")};
    };
    auto raise = [&](const char* talent) {
        ASSERT_EQ(code(post("lobby/out/hero_talent_level_up", {{"uid", "8"}, {"talent_type", talent}})), 1);
    };
    const Figures main = figures("8000000000"), lia = figures("8000000001");
    raise("1");
    // Level 1 of the common talent: 80 hit points, 12 to each end of the attack, and half a percent of the hit
    // points the hero's stamina grants (260 and 340 of them: one point each).
    const Figures mainCommon = figures("8000000000"), liaCommon = figures("8000000001");
    EXPECT_EQ(mainCommon.hp, main.hp + 81);
    EXPECT_EQ(liaCommon.hp, lia.hp + 81);
    EXPECT_EQ(mainCommon.attack, main.attack + 24);
    EXPECT_EQ(liaCommon.attack, lia.attack + 24);
    EXPECT_GT(mainCommon.power, main.power + 24);
    // The push brings each hero's new figures to the roster, as the next login and the sheet give them.
    const auto pushedHeroes = lastPushed<ProtoMessage::MsgUserSyncData>(100018);
    std::map<std::string, int64_t> pushedPower;
    for (const auto& hero : pushedHeroes.heros().hero_infos()) pushedPower[hero.hid()] = hero.fight_value();
    EXPECT_EQ(pushedPower,
              (std::map<std::string, int64_t>{{"8000000000", mainCommon.power}, {"8000000001", liaCommon.power}}));
    // The warrior's talent raises the warriors, the main hero and Lia, and no archer: Sela, called afterwards,
    // comes with the common talent's level only.
    raise("2");
    EXPECT_EQ(figures("8000000000").defend, mainCommon.defend + 8);
    EXPECT_EQ(figures("8000000001").hp, liaCommon.hp + 120);
    ASSERT_EQ(code(post("lobby/out/summon_request", {{"uid", "8"}, {"place_id", "1"}, {"summon_count", "1"}})), 1);
    const Figures sela = figures("8000000002");
    EXPECT_EQ(sela.hp, 520 + 81);
    EXPECT_EQ(sela.attack, 26 + 42 + 24);
    EXPECT_EQ(sela.defend, 18);
    // Her 1500 and the weight of what the talent brought: a tenth of 81 hit points and the 24 attack.
    EXPECT_EQ(sela.power, 1500 + 32);
    const auto heroes = reply<ProtoMessage::MsgHeroInfoResult>("lobby/out/reload_hero_data", {{"uid", "8"}});
    for (const auto& hero : heroes.hero_infos()) {
        const Figures kept = figures(hero.hid());
        EXPECT_EQ(hero.fight_value(), kept.power) << hero.hid();
        ProtoMessage::MsgHeroAttributeResult sheet;
        ASSERT_TRUE(
            sheet.ParseFromString(post("lobby/out/get_hero_attribute", {{"uid", "8"}, {"hid", hero.hid()}}).substr(1)));
        for (const auto& attr : sheet.attr_all().attr_fight())
            if (attr.attr_type() == 1) EXPECT_EQ(attr.attr_value(), kept.hp) << hero.hid();
    }
    EXPECT_EQ(heroes.hero_infos_size(), 3);
}

// What the palace gives every hero, as its Bonus page sums it, reaches every hero the account holds as it is lit:
// an awake star by its row for the hero's grade, a skin star by its quality's, and a radiance gear once the radiance
// reaches it; each hero's fight value moves by the weight of it, the push after the lighting brings every hero's new
// figures to the roster, and the next login and the attribute sheet agree. A hero who joins later comes with what
// the palace has lit, as he comes with the talents raised; the first gear, which an empty palace holds, is in the
// hero table's figures, as it is in the accounts' starting heroes.
TEST_F(StandinAccountTest, ThePalaceLightsRaiseTheFiguresOfEveryHero) {
    useSampleReplies({"lobby/out/reload_hero_data", "lobby/out/get_hero_attribute", "lobby/out/lineup_hero",
                      "lobby/out/lineup_awake_star", "lobby/out/lineup_skin_star", "lobby/out/onekey_lineup_all_hero",
                      "lobby/out/summon_request", "lobby/out/hero_awake_request", "lobby/out/hero_skin_load_info"});
    startWith(std::nullopt);
    struct Figures {
        int64_t hp, attack, defend, power;
        bool operator==(const Figures&) const = default;
    };
    auto figures = [&](const char* uid, const std::string& hid) {
        auto account = control_->account(uid);
        auto at = [&](const std::string& name) { return static_cast<int64_t>(account[name]); };
        return Figures{at("attr." + hid + ".1"), at("attr." + hid + ".3"), at("attr." + hid + ".5"),
                       at("hero." + hid + ".fight_value")};
    };
    auto plus = [](Figures was, int64_t hp, int64_t attack, int64_t defend) {
        // The weight of each: a tenth of the hit points, the attack and the defence whole.
        return Figures{was.hp + hp, was.attack + attack, was.defend + defend, was.power + hp / 10 + attack + defend};
    };
    auto pushedPowers = [&] {
        std::map<std::string, int64_t> powers;
        const auto pushed = lastPushed<ProtoMessage::MsgUserSyncData>(100018);
        for (const auto& hero : pushed.heros().hero_infos()) powers[hero.hid()] = hero.fight_value();
        return powers;
    };
    ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", "7"}})), 1);
    const std::vector<std::string> sample{"7000000000", "7000000001", "7000000004", "7000000007"};
    struct Lighting {
        const char* path;
        FormFields fields;
        int64_t hp, attack, defend;
        const char* what;
    };
    // The sample player's palace holds 220 radiance, in the third gear, which ends at 300.
    const Lighting lightings[] = {
        {"lobby/out/lineup_awake_star",
         {{"cid", "1001"}, {"star_pos", "4"}},
         480,
         48,
         0,
         "Lia's fourth awake star, of an SSR hero: 480 hit points and 48 attack (radiance 230)"},
        {"lobby/out/lineup_skin_star",
         {{"cid", "1001"}, {"skin_quality", "4"}},
         400,
         0,
         20,
         "her second purple skin star: 400 hit points and 20 defence (radiance 260)"},
        {"lobby/out/onekey_lineup_all_hero",
         {{"cid", "1004"}},
         60 + 400 + 800,
         6 + 80,
         20,
         "all of Tovan's, an R+ hero: his first awake star's 60 and 6, his purple skin star's 400 and 20, and the "
         "fourth gear their 40 radiance reach, 800 and 80"},
        {"lobby/out/lineup_awake_star",
         {{"cid", "1001"}, {"star_pos", "5"}},
         600,
         60,
         0,
         "Lia's fifth awake star, within the fourth gear: 600 and 60"},
        {"lobby/out/onekey_lineup_all_hero",
         {{"cid", "1006"}},
         400,
         0,
         20,
         "all of Kade's, who has no awakening: the purple skin star of his own look, 400 and 20, as its own Light "
         "gives it"},
    };
    for (const auto& lighting : lightings) {
        std::map<std::string, Figures> was;
        for (const auto& hid : sample) was[hid] = figures("7", hid);
        FormFields fields{{"uid", "7"}};
        fields.insert(fields.end(), lighting.fields.begin(), lighting.fields.end());
        ASSERT_EQ(code(post(lighting.path, fields)), 1) << lighting.what;
        for (const auto& hid : sample) {
            const Figures now = figures("7", hid);
            EXPECT_EQ(now, plus(was[hid], lighting.hp, lighting.attack, lighting.defend))
                << lighting.what << ", " << hid;
            EXPECT_EQ(pushedPowers()[hid], now.power) << lighting.what << ", " << hid;
        }
    }
    const auto login = reply<ProtoMessage::MsgHeroInfoResult>("lobby/out/reload_hero_data", {{"uid", "7"}});
    EXPECT_GT(login.hero_infos_size(), 10);
    for (const auto& hero : login.hero_infos()) {
        EXPECT_EQ(hero.fight_value(), figures("7", hero.hid()).power) << hero.hid();
        ProtoMessage::MsgHeroAttributeResult sheet;
        ASSERT_TRUE(
            sheet.ParseFromString(post("lobby/out/get_hero_attribute", {{"uid", "7"}, {"hid", hero.hid()}}).substr(1)));
        for (const auto& attr : sheet.attr_all().attr_fight())
            if (attr.attr_type() == 1) EXPECT_EQ(attr.attr_value(), figures("7", hero.hid()).hp) << hero.hid();
    }
    EXPECT_EQ(pushedPowers().size(), static_cast<size_t>(login.hero_infos_size()));

    // The new account lights all of Lia's: no awakening yet, and her purple look, whose star brings its bonus to
    // the main hero as to her; Sela, called afterwards, comes with that star's.
    const Figures sampleLia = figures("7", "7000000001");
    ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", "8"}})), 1) << "the first login";
    const Figures main = figures("8", "8000000000"), lia = figures("8", "8000000001");
    ASSERT_EQ(code(post("lobby/out/onekey_lineup_all_hero", {{"uid", "8"}, {"cid", "1001"}})), 1);
    EXPECT_EQ(figures("8", "8000000000"), plus(main, 400, 0, 20));
    EXPECT_EQ(figures("8", "8000000001"), plus(lia, 400, 0, 20));
    EXPECT_EQ(pushedPowers(),
              (std::map<std::string, int64_t>{{"8000000000", main.power + 60}, {"8000000001", lia.power + 60}}));
    ASSERT_EQ(code(post("lobby/out/summon_request", {{"uid", "8"}, {"place_id", "1"}, {"summon_count", "1"}})), 1);
    EXPECT_EQ(figures("8", "8000000002"), plus(Figures{520, 26, 18, 1500}, 400, 0, 20));
    // The sample player's palace is his own.
    EXPECT_EQ(figures("7", "7000000001"), sampleLia);
}

// A gem set in a hero's slot adds what the gem table gives to its fight attributes, and its fight value moves by
// their weight, for either account: Ruby III's 220 to each end of the attack and Opal II's 750 hit points, Ruby IV's
// 400 once upgraded; taking one out, or all, takes off what it gave. The push after each brings the hero's new
// figures to the roster, and the next login's record gives them and the slots.
TEST_F(StandinAccountTest, AGemSetOrTakenOutMovesTheHerosFigures) {
    useSampleReplies({"lobby/out/reload_hero_data", "lobby/out/get_hero_attribute", "lobby/out/add_gem_slot_in_hero",
                      "lobby/out/add_gem_to_hero", "lobby/out/remove_gem_from_hero", "lobby/out/upgrade_gem_in_hero",
                      "lobby/out/add_gem_unequip_all"});
    write("replies/lobby/out/gems.txtpb", "#! reply ok\n#! gain 4:103:3\n#! gain 4:202:1\n#! gain 1:1:5000\n");
    startWith(std::nullopt);
    struct Figures {
        int64_t hp, attack, power;
        bool operator==(const Figures&) const = default;
    };
    for (const auto& [uid, hid] : {std::pair<std::string, std::string>{"7", "7000000001"}, {"8", "8000000001"}}) {
        SCOPED_TRACE(uid);
        ASSERT_EQ(code(post("lobby/out/gems", {{"uid", uid}})), 1);
        ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", uid}})), 1) << "the login";
        auto figures = [&] {
            auto account = control_->account(uid);
            auto at = [&](const std::string& name) { return static_cast<int64_t>(account[name]); };
            return Figures{at("attr." + hid + ".1"), at("attr." + hid + ".3") + at("attr." + hid + ".4"),
                           at("hero." + hid + ".fight_value")};
        };
        auto gems = [&](const char* call, FormFields form) {
            form.emplace_back("uid", uid);
            form.emplace_back("hid", hid);
            ASSERT_EQ(code(post(call, form)), 1) << call;
        };
        for (const char* slot : {"1", "2"})
            if (code(post("lobby/out/add_gem_slot_in_hero", {{"uid", uid}, {"hid", hid}, {"slot_id", slot}})) != 1)
                ASSERT_EQ(uid, "7") << "the sample player's Lia has her two slots open";
        const Figures bare = figures();
        gems("lobby/out/add_gem_to_hero", {{"slot_id", "1"}, {"cfg_id", "103"}});
        gems("lobby/out/add_gem_to_hero", {{"slot_id", "2"}, {"cfg_id", "202"}});
        const Figures worn = figures();
        // 750 hit points at a tenth of a point each and 440 attack at one each.
        EXPECT_EQ(worn, (Figures{bare.hp + 750, bare.attack + 440, bare.power + 75 + 440}));
        const auto pushed = lastPushed<ProtoMessage::MsgUserSyncData>(100018);
        ASSERT_EQ(pushed.heros().hero_infos_size(), 1);
        EXPECT_EQ(pushed.heros().hero_infos(0).fight_value(), worn.power);
        gems("lobby/out/upgrade_gem_in_hero", {{"slot_id", "1"}});
        EXPECT_EQ(figures(), (Figures{worn.hp, worn.attack + 360, worn.power + 360}));
        gems("lobby/out/remove_gem_from_hero", {{"slot_id", "2"}});
        EXPECT_EQ(figures(), (Figures{bare.hp, worn.attack + 360, bare.power + 800}));
        const auto login = reply<ProtoMessage::MsgHeroInfoResult>("lobby/out/reload_hero_data", {{"uid", uid}});
        for (const auto& hero : login.hero_infos())
            if (hero.hid() == hid) {
                EXPECT_EQ(hero.fight_value(), bare.power + 800);
                EXPECT_EQ(hero.gem_attr(), "1:104|2:0");
            }
        gems("lobby/out/add_gem_unequip_all", {});
        EXPECT_EQ(figures(), bare);
    }
}

// An outfit's upgrade adds what the upgrade table gives its level to the hero it is drawn for, for either account:
// Mira's look of quality 4 forty hit points at its first level and sixty at its second, her fight value a tenth of
// a point for each; the push after it brings her new figures to the roster, and no other hero moves.
TEST_F(StandinAccountTest, AnOutfitsUpgradeMovesTheFiguresOfItsHero) {
    useSampleReplies({"lobby/out/reload_hero_data", "lobby/out/get_hero_attribute", "lobby/out/hero_skin_upgrade"});
    write("replies/lobby/out/tickets.txtpb", "#! reply ok\n#! gain 5:10003:10\n");
    startWith(std::nullopt);
    for (const auto& [uid, skin] : {std::pair<std::string, std::string>{"7", "1003"}, {"8", "1001"}}) {
        SCOPED_TRACE(uid);
        ASSERT_EQ(code(post("lobby/out/tickets", {{"uid", uid}})), 1);
        ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", uid}})), 1) << "the login";
        std::string hid;
        auto before = control_->account(uid);
        const auto login = reply<ProtoMessage::MsgHeroInfoResult>("lobby/out/reload_hero_data", {{"uid", uid}});
        for (const auto& hero : login.hero_infos())
            if (std::to_string(hero.cid()) == skin && hid.empty()) hid = hero.hid();
        ASSERT_FALSE(hid.empty());
        auto at = [&](const std::string& name) { return static_cast<int64_t>(control_->account(uid)[name]); };
        const int64_t hp = at("attr." + hid + ".1"), power = at("hero." + hid + ".fight_value");
        ASSERT_EQ(code(post("lobby/out/hero_skin_upgrade", {{"uid", uid}, {"skin_cid", skin}})), 1);
        EXPECT_EQ(at("attr." + hid + ".1"), hp + 40);
        EXPECT_EQ(at("hero." + hid + ".fight_value"), power + 4);
        const auto pushed = lastPushed<ProtoMessage::MsgUserSyncData>(100018);
        ASSERT_EQ(pushed.heros().hero_infos_size(), 1);
        EXPECT_EQ(pushed.heros().hero_infos(0).hid(), hid);
        EXPECT_EQ(pushed.heros().hero_infos(0).fight_value(), power + 4);
        ASSERT_EQ(code(post("lobby/out/hero_skin_upgrade", {{"uid", uid}, {"skin_cid", skin}})), 1);
        EXPECT_EQ(at("attr." + hid + ".1"), hp + 100);
        EXPECT_EQ(at("hero." + hid + ".fight_value"), power + 10);
        auto after = control_->account(uid);
        for (const auto& [key, value] : before)
            if (key.starts_with("hero.") && key.ends_with(".fight_value") && key != "hero." + hid + ".fight_value")
                EXPECT_EQ(after[key], value) << key;
    }
}

// The new account's heroes inherit as the sample player's do: Lia's five levels pass to Sela, whom its first pull
// called, and Sela's one to Lia, each one's figures following the level it holds, as its reply, the next login and
// the account give them; inheriting back leaves both as they were. The main hero is never part of one.
TEST_F(StandinAccountTest, TheNewAccountsHeroesInheritEachOthersLevels) {
    useSampleReplies({"lobby/out/reload_hero_data", "lobby/out/get_hero_attribute", "lobby/out/hero_level_up",
                      "lobby/out/summon_request", "lobby/out/inherit_hero_attribute_new"});
    write("replies/lobby/out/exp.txtpb", "#! reply ok\n#! gain 1:14:5000\n");
    startWith(std::nullopt);
    ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", "8"}})), 1) << "the first login";
    ASSERT_EQ(code(post("lobby/out/exp", {{"uid", "8"}})), 1);
    ASSERT_EQ(code(post("lobby/out/summon_request", {{"uid", "8"}, {"place_id", "1"}, {"summon_count", "1"}})), 1);
    for (int level = 1; level < 5; ++level)
        ASSERT_EQ(code(post("lobby/out/hero_level_up", {{"uid", "8"}, {"hid", "8000000001"}, {"level_add", "1"}})), 1);
    auto held = [&](const std::string& hid) {
        auto account = control_->account("8");
        return std::vector<int64_t>{static_cast<int64_t>(account["hero." + hid + ".level"]),
                                    static_cast<int64_t>(account["battr." + hid + ".4"]),
                                    static_cast<int64_t>(account["attr." + hid + ".1"]),
                                    static_cast<int64_t>(account["hero." + hid + ".fight_value"])};
    };
    const auto lia = held("8000000001"), sela = held("8000000002");
    ASSERT_EQ(lia[0], 5);
    auto inherit = [&](const char* to, const char* from) {
        return reply<ProtoMessage::MsgHeroInheritResult>("lobby/out/inherit_hero_attribute_new",
                                                         {{"uid", "8"}, {"to_hid", to}, {"from_hid", from}});
    };
    const auto result = inherit("8000000002", "8000000001");
    ASSERT_EQ(result.hero_infos_size(), 3);
    EXPECT_EQ(result.hero_infos(0).level(), 1) << "Sela before";
    EXPECT_EQ(result.hero_infos(1).level(), 5) << "Sela after";
    EXPECT_EQ(result.hero_infos(2).level(), 1) << "Lia after";
    const auto liaAfter = held("8000000001"), selaAfter = held("8000000002");
    EXPECT_EQ(selaAfter[0], 5);
    EXPECT_GT(selaAfter[1], sela[1]) << "her stamina takes the levels' part";
    EXPECT_GT(selaAfter[2], sela[2]);
    EXPECT_GT(selaAfter[3], sela[3]);
    EXPECT_LT(liaAfter[3], lia[3]);
    EXPECT_EQ(result.hero_infos(1).fight_value(), selaAfter[3]);
    const auto heroes = reply<ProtoMessage::MsgHeroInfoResult>("lobby/out/reload_hero_data", {{"uid", "8"}});
    for (const auto& hero : heroes.hero_infos())
        if (hero.hid() == "8000000002") EXPECT_EQ(hero.level(), 5);
    inherit("8000000001", "8000000002");
    EXPECT_EQ(held("8000000001"), lia);
    EXPECT_EQ(held("8000000002"), sela);
    EXPECT_NE(code(post("lobby/out/inherit_hero_attribute_new",
                        {{"uid", "8"}, {"to_hid", "8000000000"}, {"from_hid", "8000000001"}})),
              1)
        << "the main hero";
}

// The elite place's single pulls bring its pool in the order its weights give, for every account: fifteen of a new
// account's bring Sela twice (whom its free pull called, so as her twenty shards each time), Borin, Tovan and Mira,
// who join it and every later login, beside the shards of the others, Kade's ten of them by the fifth pull; Kade
// comes only as his shards, so that they call him whenever they are called on. The sample player, who holds every
// hero of the pool, is paid each one's shards and gains no hero twice.
TEST_F(StandinAccountTest, TheElitePlacesPullsBringItsHeroesAsItsWeightsGiveThem) {
    startNewAccountSummoning("1:2:1000|5:3000005:16");
    ASSERT_EQ(code(post("lobby/out/summon_request", {{"uid", "8"}, {"place_id", "1"}, {"summon_count", "1"}})), 1);
    const int64_t gems = control_->account("8")["1:2"];
    for (int pull = 0; pull < 15; ++pull)
        ASSERT_EQ(code(post("lobby/out/summon_request",
                            {{"uid", "8"}, {"place_id", "6"}, {"summon_count", "1"}, {"use_gold", "True"}})),
                  1);
    auto account = control_->account("8");
    EXPECT_EQ(account["1:2"], gems - 15 * 50);
    EXPECT_EQ(account["7:1005"], 2 * 20) << "Sela, held, as her shards";
    EXPECT_EQ(account["7:1006"], 4 * 5) << "Kade's shards, his ten of them by the fifth pull";
    EXPECT_EQ(account["7:1004"], 4 * 5);
    EXPECT_EQ(account["7:1002"], 2 * 5);
    EXPECT_EQ(heroKindsListed("8"), (std::set<int32_t>{1000, 1001, 1005, 1002, 1004, 1003}));
    EXPECT_EQ(account["hero.8001001002.cid"], 1002);
    EXPECT_EQ(account["hero.8001001006.cid"], 0) << "Kade is called from his shards";
    // The sample player's pulls: Sela and Kade held, so their shards.
    ASSERT_EQ(code(post("lobby/out/gains", {{"uid", "7"}})), 1);
    const int64_t sela = control_->account("7")["7:1005"], kade = control_->account("7")["7:1006"];
    for (int pull = 0; pull < 16; ++pull)
        ASSERT_EQ(code(post("lobby/out/summon_request", {{"uid", "7"}, {"place_id", "6"}, {"summon_count", "1"}})), 1);
    account = control_->account("7");
    EXPECT_EQ(account["7:1005"], sela + 2 * 20);
    EXPECT_EQ(account["7:1006"], kade + 5 * 5);
    for (const char* cid : {"1002", "1003", "1004", "1005", "1006"})
        EXPECT_EQ(account[std::string("hero.7001") + "00" + cid + ".cid"], 0) << cid << " is held already";
}

// A ten pull at the elite place draws the next ten of the order its single pulls draw, for every account, paid
// with gems or with ten elite tickets: a new account's first twenty bring Borin, Tovan and Mira, who join it, and
// Sela, whom its free pull called, and Borin again, as their shards, each draw's things in the summon's result; its
// first ten bring Kade's shards, enough to call him, and its second more of them and not Kade, so that they still
// call him.
TEST_F(StandinAccountTest, TheElitePlacesTenPullsDrawItsOrderForEveryAccount) {
    startNewAccountSummoning("1:2:1000|5:3000005:10");
    ASSERT_EQ(code(post("lobby/out/summon_request", {{"uid", "8"}, {"place_id", "1"}, {"summon_count", "1"}})), 1);
    const int64_t gems = control_->account("8")["1:2"];
    awaitPushes();
    const size_t pushesBefore = sentPushes().size();
    ASSERT_EQ(code(post("lobby/out/summon_request",
                        {{"uid", "8"}, {"place_id", "6"}, {"summon_count", "10"}, {"use_gold", "True"}})),
              1);
    awaitPushes();
    int shown = 0;
    const auto sent = sentPushes();
    for (size_t index = pushesBefore; index < sent.size(); ++index)
        if (sent[index].code == 100002) shown += pushed<ProtoMessage::MsgThingArrayGiveUser>(index).things_size();
    EXPECT_EQ(shown, 10) << "one thing a draw";
    EXPECT_EQ(control_->account("8")["7:1006"], 3 * 5) << "Kade's shards, enough to call him";
    EXPECT_EQ(control_->account("8")["hero.8001001006.cid"], 0);
    ASSERT_EQ(code(post("lobby/out/summon_request", {{"uid", "8"}, {"place_id", "6"}, {"summon_count", "10"}})), 1);
    auto account = control_->account("8");
    EXPECT_EQ(account["1:2"], gems - 450);
    EXPECT_EQ(account["5:3000005"], 0);
    EXPECT_EQ(account["summon.6.drawn"], 20);
    EXPECT_EQ(account["7:1005"], 3 * 20) << "Sela, held, as her shards";
    EXPECT_EQ(account["7:1006"], 6 * 5) << "Kade's shards";
    EXPECT_EQ(account["hero.8001001006.cid"], 0) << "Kade, not drawn whole, is still to be called from them";
    EXPECT_EQ(account["7:1004"], 5 * 5);
    EXPECT_EQ(account["7:1002"], 2 * 5 + 30) << "Borin's shards, and Borin again as his thirty";
    EXPECT_EQ(heroKindsListed("8"), (std::set<int32_t>{1000, 1001, 1005, 1002, 1004, 1003}));
    EXPECT_EQ(account["hero.8001001001.cid"], 0) << "Lia, held, is not called again";
    EXPECT_EQ(code(post("lobby/out/compose_hero", {{"uid", "8"}, {"hero_cfg_id", "1006"}})), 1)
        << "Kade called from the shards of both ten pulls";
    EXPECT_EQ(control_->account("8")["hero.8001001006.cid"], 1006);
    // The sample player holds every hero of the order: his ten pull brings their shards.
    ASSERT_EQ(code(post("lobby/out/gains", {{"uid", "7"}})), 1);
    const int64_t kade = control_->account("7")["7:1006"];
    ASSERT_EQ(code(post("lobby/out/summon_request",
                        {{"uid", "7"}, {"place_id", "6"}, {"summon_count", "10"}, {"use_gold", "True"}})),
              1);
    EXPECT_EQ(control_->account("7")["7:1006"], kade + 3 * 5);
    EXPECT_EQ(control_->account("7")["hero.7001001002.cid"], 0);
}

// The common place's ten pull calls its heroes for the account that pulls: a new account's Lia, whom it holds,
// comes as her thirty shards, and Mira joins it, listed at every later login; Kade's ten shards come beside them,
// enough to call him.
TEST_F(StandinAccountTest, TheCommonPlacesTenPullCallsItsHeroesForTheNewAccount) {
    startNewAccountSummoning("5:3000004:10");
    const int64_t lia = control_->account("8")["7:1001"];
    ASSERT_EQ(code(post("lobby/out/summon_request", {{"uid", "8"}, {"place_id", "1"}, {"summon_count", "10"}})), 1);
    auto account = control_->account("8");
    EXPECT_EQ(account["5:3000004"], 0);
    EXPECT_EQ(account["7:1001"], lia + 30);
    EXPECT_EQ(account["hero.8001001003.cid"], 1003);
    EXPECT_EQ(account["7:1006"], 10);
    EXPECT_EQ(account["hero.8001001006.cid"], 0);
    EXPECT_EQ(heroKindsListed("8"), (std::set<int32_t>{1000, 1001, 1003}));
}

// The gem shop's coin bundle has no limit: a purchase of as many as the player asks for, past ten too, pays their
// coins for their gems, for every account.
TEST_F(StandinAccountTest, TheGemShopsCoinBundleSellsAsManyAsAsked) {
    useSampleReplies({"lobby/out/buy_gold_shop_once"});
    write("replies/lobby/out/gains.txtpb", "#! reply ok\n#! gain 1:2:2000\n");
    startWith(std::nullopt);
    for (const char* uid : {"7", "8"}) {
        ASSERT_EQ(code(post("lobby/out/gains", {{"uid", uid}})), 1);
        auto before = control_->account(uid);
        ASSERT_EQ(code(post("lobby/out/buy_gold_shop_once", {{"uid", uid}, {"cfg_id", "4"}, {"count", "11"}})), 1)
            << uid;
        auto after = control_->account(uid);
        EXPECT_EQ(after["1:2"], before["1:2"] - 1100) << uid;
        EXPECT_EQ(after["1:1"], before["1:1"] + 11 * 50000) << uid;
    }
}

// The mystic shop stocks hero shards from level 10, when the bag's shard tab opens: a new account finds training
// elixirs in their place, and buying that place brings them; the sample player, at level 12, finds the shards.
TEST_F(StandinAccountTest, TheMysticShopStocksHeroShardsFromLevelTen) {
    useSampleReplies({"lobby/out/get_mystical_shop_info", "lobby/out/buy_mystical_shop_item"});
    write("replies/lobby/out/grow.txtpb", "#! reply ok\n#! gain 1:1:50000\n#! set level 10\n");
    startWith(std::nullopt);
    auto stocked = [&](const char* uid) {
        std::set<std::string> things;
        const auto shop =
            reply<ProtoMessage::MsgShopMysticalInfoResult>("lobby/out/get_mystical_shop_info", {{"uid", uid}});
        for (const auto& item : shop.info().mystical_items().mystical_items())
            things.insert(std::to_string(item.thing().thing_type()) + ":" + std::to_string(item.thing().thing_id()));
        return things;
    };
    const auto young = stocked("8");
    EXPECT_FALSE(young.contains("7:1002"));
    EXPECT_TRUE(young.contains("5:10001"));
    EXPECT_TRUE(stocked("7").contains("7:1002"));
    ASSERT_EQ(code(post("lobby/out/buy_mystical_shop_item", {{"uid", "8"}, {"index", "3"}})), 43) << "1000 coins";
    ASSERT_EQ(code(post("lobby/out/grow", {{"uid", "8"}})), 1);
    EXPECT_TRUE(stocked("8").contains("7:1002")) << "at level 10, on its second look";
    ASSERT_EQ(code(post("lobby/out/buy_mystical_shop_item", {{"uid", "8"}, {"index", "3"}})), 1);
    EXPECT_EQ(control_->account("8")["7:1002"], 10);
}

// The sample world's training: a kept change moves the hero's base attributes by the trained amounts and pushes
// them; a dropped one moves none.
TEST_F(StandinAccountTest, TheSampleWorldsKeptTrainingMovesTheBaseAttributes) {
    startWithSample({"lobby/out/reload_hero_data", "lobby/out/get_user_info_new", "lobby/out/change_hero_train",
                     "lobby/out/save_hero_train_change", "lobby/out/get_hero_attribute"});
    const FormFields train{{"uid", "7"}, {"hid", "7000000001"}, {"train_type", "1"}};
    auto base = [&]() {
        auto account = control_->account("7");
        std::string out;
        for (int type = 1; type <= 4; ++type)
            out += std::to_string(static_cast<int64_t>(account["battr.7000000001." + std::to_string(type)])) + " ";
        return out;
    };
    EXPECT_EQ(base(), "268 252 278 248 ");
    ASSERT_EQ(code(post("lobby/out/change_hero_train", train)), 1);
    EXPECT_EQ(base(), "268 252 278 248 ") << "a pending change moves nothing yet";
    const size_t before = sentPushes().size();
    ASSERT_EQ(code(post("lobby/out/save_hero_train_change", {{"uid", "7"}, {"hid", "7000000001"}, {"save", "True"}})),
              1);
    EXPECT_EQ(base(), "274 250 278 251 ");
    awaitPushes();
    ASSERT_GT(sentPushes().size(), before);
    EXPECT_EQ(sentPushes()[before].code, 100021);
    auto shown = pushed<ProtoMessage::MsgHeroAttributeResult>(before);
    ASSERT_EQ(shown.attr_all().attr_base_size(), 4);
    EXPECT_EQ(shown.attr_all().attr_base(3).attr_value(), 251);
    ASSERT_EQ(code(post("lobby/out/change_hero_train", train)), 1);
    ASSERT_EQ(code(post("lobby/out/save_hero_train_change", {{"uid", "7"}, {"hid", "7000000001"}, {"save", "False"}})),
              1);
    EXPECT_EQ(base(), "274 250 278 251 ") << "a dropped change moves none";
}

// The sample world's heroes' fight attributes follow what their base attributes and stars grant, and their fight
// values the weight of what those moved (a level its own share): after each growth the login's record and the
// attribute sheet show the same, and an inheritance swaps the two heroes' training as its reply shows it.
TEST_F(StandinAccountTest, TheSampleWorldsHeroGrowthMovesFightAttributesAndFightValues) {
    useSampleReplies({"lobby/out/reload_hero_data", "lobby/out/get_user_info_new", "lobby/out/hero_level_up",
                      "lobby/out/hero_awake_request", "lobby/out/inherit_hero_attribute_new",
                      "lobby/out/get_hero_attribute", "lobby/out/get_debris_info", "lobby/out/add_hero_awake_exp",
                      "lobby/out/change_hero_train", "lobby/out/save_hero_train_change",
                      "lobby/out/get_hero_train_ui_info", "lobby/out/get_hero_train_info_list"});
    write("replies/lobby/out/goods.txtpb", "#! reply ok\n#! gain 1:1:50000|7:1001:30|5:50004:3\n");
    startWith(std::nullopt);
    ASSERT_EQ(code(post("lobby/out/goods", {{"uid", "7"}})), 1);
    struct Shown {
        int64_t hp = 0, physc_def = 0, fight = 0;
    };
    auto fightOf = [](const ProtoMessage::MsgAttributeAll& all, int32_t type) -> int64_t {
        for (const auto& single : all.attr_fight())
            if (single.attr_type() == type) return single.attr_value();
        return -1;
    };
    // What the login's record of the hero shows, checked against its attribute sheet.
    auto shown = [&](const std::string& hid) {
        auto [record, sheet] = recordAndSheet(hid);
        Shown out{fightOf(record.attr_all(), 1), fightOf(record.attr_all(), 6), record.fight_value()};
        EXPECT_EQ(out.hp, fightOf(sheet.attr_all(), 1)) << hid << ": the login and the sheet agree";
        EXPECT_EQ(out.physc_def, fightOf(sheet.attr_all(), 6)) << hid;
        EXPECT_EQ(out.fight, sheet.attr_all().fight_value()) << hid;
        return out;
    };
    struct Step {
        const char* what;
        std::vector<std::pair<const char*, FormFields>> calls;
        std::string hid;
        Shown moved;  // by how much the step moves each
    };
    const Step steps[] = {
        // Level 35 to 36: each base attribute +2, which his 35 stars raise by 35%: 10 hit points a point of
        // stamina, 1.35 physical defence a point of strength; the fight value by his level's share alone.
        {"the commander's level-up",
         {{"lobby/out/hero_level_up", {{"uid", "7"}, {"hid", "7000000000"}, {"level_add", "1"}}}},
         "7000000000",
         {27, 3, 182}},
        // Awakening 5 to 6: each base attribute +6 and five stars more (25% to 30%).
        {"Lia's awakening",
         {{"lobby/out/hero_awake_request", {{"uid", "7"}, {"hid", "7000000001"}}}},
         "7000000001",
         {202, 21, 122}},
        // 300 feeling points from 500 reach the sixth star at 720: a star's share more of what his attributes grant.
        {"Tovan's sixth star",
         {{"lobby/out/add_hero_awake_exp", {{"uid", "7"}, {"hid", "7000000004"}, {"gift_id", "50004"}}},
          {"lobby/out/add_hero_awake_exp", {{"uid", "7"}, {"hid", "7000000004"}, {"gift_id", "50004"}}},
          {"lobby/out/add_hero_awake_exp", {{"uid", "7"}, {"hid", "7000000004"}, {"gift_id", "50004"}}}},
         "7000000004",
         {5, 0, 1}},
        // Strength +6, agility -2, stamina +3, at her 30 stars.
        {"Lia's kept training",
         {{"lobby/out/change_hero_train", {{"uid", "7"}, {"hid", "7000000001"}, {"train_type", "1"}}},
          {"lobby/out/save_hero_train_change", {{"uid", "7"}, {"hid", "7000000001"}, {"save", "True"}}}},
         "7000000001",
         {39, 8, 29}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const Shown before = shown(step.hid);
        for (const auto& [path, fields] : step.calls) ASSERT_EQ(code(post(path, fields)), 1) << path;
        const Shown after = shown(step.hid);
        EXPECT_EQ(after.hp - before.hp, step.moved.hp);
        EXPECT_EQ(after.physc_def - before.physc_def, step.moved.physc_def);
        EXPECT_EQ(after.fight - before.fight, step.moved.fight);
    }
    // Borin takes Lia's level 60 and her training (86 strength after the one kept), she his level 40 and none.
    const Shown lia = shown("7000000001"), borin = shown("7000000002");
    ASSERT_EQ(code(post("lobby/out/inherit_hero_attribute_new",
                        {{"uid", "7"}, {"to_hid", "7000000002"}, {"from_hid", "7000000001"}})),
              1);
    auto account = control_->account("7");
    EXPECT_EQ(account["train.7000000002.strength"], 86);
    EXPECT_EQ(account["train.7000000001.strength"], 0);
    EXPECT_EQ(account["battr.7000000002.1"], 272) << "140, +46 for the level's part, +86 trained";
    EXPECT_EQ(account["battr.7000000001.1"], 142) << "280, -52 for the level's part, -86 trained";
    EXPECT_GT(shown("7000000002").physc_def, borin.physc_def);
    EXPECT_LT(shown("7000000001").physc_def, lia.physc_def);
    const auto trained =
        reply<ProtoMessage::MsgHeroTrainInfoListResult>("lobby/out/get_hero_train_info_list", {{"uid", "7"}});
    std::map<std::string, int32_t> strength;
    for (const auto& one : trained.results()) strength[one.hid()] = one.result().strength();
    EXPECT_EQ(strength, (std::map<std::string, int32_t>{{"7000000000", 40}, {"7000000002", 86}}))
        << "the login's training list is the account's";
}

// The war of the gods keeps the defence team set, and the player's ladder row shows that team's power as the
// account holds it: the lineup's while none is set.
TEST_F(StandinAccountTest, TheSampleWorldsDefenceTeamIsKeptWithItsPower) {
    useSampleReplies({"lobby/out/reload_hero_data", "lobby/out/get_user_info_new", "lobby/out/add_array_position",
                      "lobby/out/zszz_get_info", "lobby/out/zszz_change_defend_team", "lobby/out/hero_level_up"});
    write("replies/lobby/out/goods.txtpb", "#! reply ok\n#! gain 1:14:10000|5:10020:10\n");
    startWith(std::nullopt);
    ASSERT_EQ(code(post("lobby/out/goods", {{"uid", "7"}})), 1);
    auto own = [&]() {
        const auto info = reply<ProtoMessage::MsgZSZZInfoResult>("lobby/out/zszz_get_info", {{"uid", "7"}});
        int64_t power = -1;
        for (const auto& user : info.group_info().user_infos())
            if (user.uid() == "7") power = user.fight_power();
        return std::make_pair(info.user_info().team_defend(), power);
    };
    EXPECT_EQ(own(), std::make_pair(std::string(), int64_t{127600})) << "the lineup's five";
    ASSERT_EQ(code(post("lobby/out/zszz_change_defend_team", {{"uid", "7"}, {"team", "7000000001|7000000002"}})), 1);
    EXPECT_EQ(own(), std::make_pair(std::string("7000000001|7000000002"), int64_t{24600 + 12800}));
    ASSERT_EQ(code(post("lobby/out/hero_level_up", {{"uid", "7"}, {"hid", "7000000001"}, {"level_add", "1"}})), 1);
    EXPECT_EQ(own().second, 24600 + 246 + 12800) << "Lia's level's share";
}

// The new account's level tasks pay once each, and only from their level on: level 5's, and level 10's, which
// follows it in its line.
TEST_F(StandinAccountTest, TheNewAccountsLevelTasksAreClaimedOnceAtTheirLevels) {
    useSampleReplies({"lobby/out/get_task_reward"});
    write("replies/lobby/out/grow.txtpb", "#! reply ok\n#! set level $form_level\n");
    startWith(std::nullopt);
    const FormFields first{{"uid", "8"}, {"task_id", "100101"}}, second{{"uid", "8"}, {"task_id", "100102"}};
    const auto grow = [&](const char* level) { post("lobby/out/grow", {{"uid", "8"}, {"level", level}}); };
    EXPECT_EQ(code(post("lobby/out/get_task_reward", first)), 39);  // not yet at level 5
    EXPECT_EQ(control_->account("8")["1:1"], 0);
    grow("9");
    EXPECT_EQ(code(post("lobby/out/get_task_reward", second)), 39);  // level 5's not claimed, and not yet at 10
    EXPECT_EQ(code(post("lobby/out/get_task_reward", first)), 1);
    auto account = control_->account("8");
    EXPECT_EQ(account["1:1"], 2000);
    EXPECT_EQ(account["1:2"], 20);
    EXPECT_EQ(account["task.100101.state"], 3);
    EXPECT_EQ(code(post("lobby/out/get_task_reward", first)), 40);   // claimed already
    EXPECT_EQ(code(post("lobby/out/get_task_reward", second)), 39);  // not yet at level 10
    EXPECT_EQ(control_->account("8")["1:1"], 2000);
    grow("10");
    EXPECT_EQ(code(post("lobby/out/get_task_reward", second)), 1);
    account = control_->account("8");
    EXPECT_EQ(account["1:1"], 6000);
    EXPECT_EQ(account["1:2"], 50);
    EXPECT_EQ(code(post("lobby/out/get_task_reward", second)), 40);
    EXPECT_EQ(control_->account("8")["1:1"], 6000);
}

// The new account's tower: the next layer falls while its lineup is as strong as the layer's guards, and its first
// clear pays the layer table's coins and gold, with a sky stone at every fifth layer; a stronger layer stops it.
TEST_F(StandinAccountTest, TheNewAccountsTowerPaysEachLayersFirstClear) {
    useSampleReplies({"lobby/out/sky_tower_fight"});
    write("replies/lobby/out/ready.txtpb",
          "#! reply ok\n#! set lineup.1 8000000000\n#! set hero.8000000000.fight_value $form_fv\n"
          "#! set sky.layer $form_layer\n");
    startWith(std::nullopt);
    struct Case {
        const char* fight_value;
        const char* cleared;  // the layer cleared before
        int64_t layer;        // the layer held after the fight
        int64_t coins, gold, stones;
    };
    for (const Case& c : {Case{"3000", "0", 1, 1000, 55, 0}, Case{"12600", "4", 5, 5000, 150, 1},
                          Case{"24600", "9", 10, 10000, 200, 1}, Case{"14999", "5", 5, 0, 0, 0}}) {
        control_->reset();
        post("lobby/out/ready", {{"uid", "8"}, {"fv", c.fight_value}, {"layer", c.cleared}});
        const std::string layer = std::to_string(std::stoi(c.cleared) + 1);
        EXPECT_EQ(code(post("lobby/out/sky_tower_fight", {{"uid", "8"}, {"layer", layer}, {"team", "8000000000||"}})),
                  1);
        auto account = control_->account("8");
        EXPECT_EQ(account["sky.layer"], c.layer) << c.fight_value;
        EXPECT_EQ(account["1:1"], c.coins) << c.fight_value;
        EXPECT_EQ(account["1:2"], c.gold) << c.fight_value;
        EXPECT_EQ(account["sky.stones"], c.stones) << c.fight_value;
    }
}

// The tower's free stones come back one every two hours up to three, for both accounts, counted from the moment
// the stock fell below three; a sweep without a stone is refused until one is back, and the day's purchases start
// again the next day.
TEST_F(StandinAccountTest, TheSkyTowersFreeStonesComeBackByTheHour) {
    useSampleReplies({"lobby/out/sky_tower_get_info", "lobby/out/sky_tower_sweep", "lobby/out/sky_tower_buy_stone"});
    write("replies/lobby/out/ready.txtpb", "#! reply ok\n#! set 1:2 1000\n");
    startWith(std::nullopt);
    control_->stopClock(true);
    auto stones = [&](const char* uid) {
        const auto out = reply<ProtoMessage::MsgSkyTowerInfoResult>("lobby/out/sky_tower_get_info", {{"uid", uid}});
        return out.stone_info();
    };
    auto sweep = [&](const char* uid) { return code(post("lobby/out/sky_tower_sweep", {{"uid", uid}})); };
    // The new account: three free stones, all swept; the count runs from the first sweep.
    EXPECT_EQ(stones("8").stone_count(), 3);
    const int64_t start = control_->advanceClock(600);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sweep("8"), 1);
    EXPECT_EQ(sweep("8"), 96);  // not enough sky stones
    auto info = stones("8");
    EXPECT_EQ(info.stone_count(), 0);
    EXPECT_EQ(info.refresh_time(), start);
    control_->advanceClock(7199);
    EXPECT_EQ(stones("8").stone_count(), 0);
    control_->advanceClock(1);
    info = stones("8");
    EXPECT_EQ(info.stone_count(), 1);
    EXPECT_EQ(info.refresh_time(), start + 7200);  // the next one counts on from the last
    control_->advanceClock(3 * 7200 + 60);
    info = stones("8");
    EXPECT_EQ(info.stone_count(), 3);  // no more than three come back
    EXPECT_EQ(sweep("8"), 1);
    EXPECT_EQ(stones("8").refresh_time(), start + 4 * 7200 + 60);  // counted again from the sweep
    // The sample player: none held, the next one an hour and forty minutes after his first look.
    info = stones("7");
    EXPECT_EQ(info.stone_count(), 0);
    EXPECT_EQ(sweep("7"), 96);
    control_->advanceClock(100 * 60);
    EXPECT_EQ(sweep("7"), 1);
    EXPECT_EQ(stones("7").stone_count(), 0);
    // A purchase beyond the free three stays, and the day's purchases count from nothing the next day.
    post("lobby/out/ready", {{"uid", "7"}});
    EXPECT_EQ(code(post("lobby/out/sky_tower_buy_stone", {{"uid", "7"}, {"count", "3"}})), 1);
    control_->advanceClock(1 * 86400);
    info = stones("7");
    EXPECT_EQ(info.stone_count(), 3);
    EXPECT_EQ(info.stone_count_buy(), 0);
    EXPECT_EQ(code(post("lobby/out/sky_tower_buy_stone", {{"uid", "7"}, {"count", "1"}})), 1);
    EXPECT_EQ(control_->account("7")["1:2"], 1000 - 300 - 50);  // 50 + 100 + 150, then the day's first price
    EXPECT_EQ(control_->account("7")["sky.stones"], 4);
}

// The adventure portal's energy comes back one every half hour up to five, counted on from where the account left
// it, so every answer names the same next recovery until it has come; what the portal counts for a day starts
// again the next day.
TEST_F(StandinAccountTest, ThePortalsEnergyComesBackByTheHalfHourFromWhereItWasLeft) {
    useSampleReplies({"lobby/out/get_warcraft_city_info", "lobby/out/warcraft_city_summon",
                      "lobby/out/warcraft_city_summon_buy_num", "lobby/out/warcraft_city_task_get_reward"});
    write("replies/lobby/out/ready.txtpb", "#! reply ok\n#! set 1:2 1000\n");
    startWith(std::nullopt);
    toNextDay();  // the hours it moves on stay within one day, whenever the case runs
    control_->stopClock(true);
    auto portal = [&](const char* path, FormFields fields) {
        fields.insert(fields.begin(), {"uid", "7"});
        const std::string body = post(path, fields);
        ProtoMessage::MsgWarcraftCityInfoResult out;
        if (code(body) == 1) EXPECT_TRUE(out.ParseFromString(body.substr(1)));
        out.set_result_code(static_cast<int32_t>(longCode(body)));
        return out;
    };
    auto info = [&] { return portal("lobby/out/get_warcraft_city_info", {}).info(); };
    auto summon = [&](const char* num) {
        return portal("lobby/out/warcraft_city_summon", {{"place_id", "1"}, {"num", num}});
    };
    // The first look: two of five, the next twenty minutes away; a look later names the same moment.
    const int64_t made = control_->status().now;
    EXPECT_EQ(info().summon_num(), 2);
    EXPECT_EQ(info().refresh_time(), made - 600);
    control_->advanceClock(5 * 60);
    EXPECT_EQ(info().refresh_time(), made - 600);
    EXPECT_EQ(info().summon_num(), 2);
    // Twenty minutes in, one is back and the next counts on from it; a summon spends one and keeps the count.
    control_->advanceClock(15 * 60);
    auto now = info();
    EXPECT_EQ(now.summon_num(), 3);
    EXPECT_EQ(now.refresh_time(), made + 1200);
    auto drawn = summon("1");
    EXPECT_EQ(drawn.result_code(), 1);
    EXPECT_EQ(drawn.info().summon_num(), 2);
    EXPECT_EQ(drawn.info().refresh_time(), made + 1200);
    // The multiple summon draws what came back meanwhile: three after another half hour.
    control_->advanceClock(30 * 60);
    drawn = summon("0");
    EXPECT_EQ(drawn.things_size(), 3);
    EXPECT_EQ(drawn.info().summon_num(), 0);
    EXPECT_EQ(summon("1").result_code(), 2200);  // not enough energy
    // No more than five come back; a bought summon stays beyond them, and the count starts again from the summon
    // that takes the energy below five.
    control_->advanceClock(6 * 3600);
    EXPECT_EQ(info().summon_num(), 5);
    post("lobby/out/ready", {{"uid", "7"}});
    EXPECT_EQ(portal("lobby/out/warcraft_city_summon_buy_num", {{"num", "1"}}).info().summon_num(), 6);
    control_->advanceClock(60);
    EXPECT_EQ(summon("1").info().summon_num(), 5);
    const int64_t spent = control_->advanceClock(60);
    drawn = summon("1");
    EXPECT_EQ(drawn.info().summon_num(), 4);
    EXPECT_EQ(drawn.info().refresh_time(), spent);
    control_->advanceClock(30 * 60);
    EXPECT_EQ(info().summon_num(), 5);
    // The next day nothing is bought or summoned yet, and the day tasks are to be received again.
    EXPECT_EQ(info().buy_num(), 1);
    EXPECT_EQ(portal("lobby/out/warcraft_city_task_get_reward", {{"task_id", "1"}}).result_code(), 1);
    control_->advanceClock(86400);
    now = info();
    EXPECT_EQ(now.buy_num(), 0);
    EXPECT_EQ(now.day_summon_num(), 0);
    EXPECT_EQ(portal("lobby/out/warcraft_city_task_get_reward", {{"task_id", "1"}}).result_code(), 39);
    summon("1");
    EXPECT_EQ(portal("lobby/out/warcraft_city_task_get_reward", {{"task_id", "1"}}).result_code(), 1);
    EXPECT_EQ(portal("lobby/out/warcraft_city_task_get_reward", {{"task_id", "1"}}).result_code(), 40);
}

TEST_F(StandinAccountTest, ACostIsPaidFromWhatIsLeftAndRefusedWhenShort) {
    startWith(std::nullopt);
    std::string body = post("lobby/out/buy", {{"uid", "7"}});
    ASSERT_EQ(code(body), 1);
    ProtoMessage::MsgUserSyncData sync;
    ASSERT_TRUE(sync.ParseFromString(body.substr(1)));
    // The block the file writes is the account's, whatever numbers it holds.
    EXPECT_EQ(sync.money().coin(), 90);
    EXPECT_EQ(sync.money().gold(), 10);
    EXPECT_EQ(code(post("lobby/out/buy", {{"uid", "7"}})), 43);
    EXPECT_EQ(control_->account("7")["1:1"], 90);
    // The login now carries the account's balances, and another player's record keeps its own; the world's login
    // is the sample player's, so another account starts with nothing.
    std::string login = post("lobby/out/get_user_info_new", {{"uid", "7"}});
    ProtoMessage::MsgLobbyUserInfoResult info;
    ASSERT_TRUE(info.ParseFromString(login.substr(1)));
    EXPECT_EQ(info.user_info().money_info().coin(), 90);
    EXPECT_EQ(info.world_chat_info().chats(1).user_info().money_info().coin(), 1);
    EXPECT_EQ(control_->account("9")["1:1"], 0);
}

// A cost the account cannot pay is refused with what the game's handlers of a shortage read to say what is short:
// goods by their id, money by the text key of its name, also under a code the rule names; a text the rule gives
// stands, and the other shortages name nothing.
TEST_F(StandinAccountTest, AShortageNamesWhatIsShortAsTheGameReadsIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"#! cost 5:20001:1", std::string("\x24\x05") + "20001"},
        {"#! cost 5:20001:1 GOODS_NOT_ENOUGH", std::string("\x24\x05") + "20001"},
        {"#! cost 1:1:99999999", std::string("\x2b\x04") + "COIN"},
        {"#! cost 1:12:99999999", std::string("\x2b\x0a") + "STAR_STONE"},
        {"#! cost 1:1:99999999 MONEY_NOT_ENOUGH \"GOLD\"", std::string("\x2b\x04") + "GOLD"},
        {"#! cost 1:2:99999999 GEM_NOT_ENOUGH", std::string("\x18\x00", 2)},
        {"#! cost 7:1006:1", std::string("\x25\x00", 2)},
    };
    for (size_t index = 0; index < std::size(cases); ++index)
        write("replies/lobby/out/short" + std::to_string(index) + ".txtpb",
              "#! reply ok\n" + cases[index].first + "\n");
    startWith(std::nullopt);
    for (size_t index = 0; index < std::size(cases); ++index)
        EXPECT_EQ(post("lobby/out/short" + std::to_string(index), {{"uid", "8"}}), cases[index].second)
            << cases[index].first;
}

// A speed-up costs its price for every started minute of the time left, as the clock moves, and nothing once the
// time is up.
TEST_F(StandinAccountTest, ACostByTheTimeLeftCountsEveryStartedPeriod) {
    startWith(std::nullopt);
    control_->stopClock(true);
    struct Case {
        int64_t wait;  // seconds after the start
        int64_t paid;  // three gems a started minute
    };
    for (const auto& c : {Case{0, 9}, Case{5, 6}, Case{66, 3}, Case{124, 3}, Case{125, 0}, Case{400, 0}}) {
        control_->reset();
        control_->stopClock(true);
        ASSERT_EQ(code(post("lobby/out/speed", {{"uid", "7"}})), 1);  // the adventure starts: 125 s to go
        control_->advanceClock(c.wait);
        ASSERT_EQ(code(post("lobby/out/speed", {{"uid", "7"}})), 1) << c.wait;
        EXPECT_EQ(control_->account("7")["1:2"], 50 - c.paid) << c.wait << " s after the start";
    }
    // An hour of it is more than the account holds: refused, and nothing moves.
    control_->reset();
    EXPECT_EQ(code(post("lobby/out/speed_hour", {{"uid", "7"}})), 43);
    EXPECT_EQ(control_->account("7")["1:2"], 50);
}

TEST_F(StandinAccountTest, AUidThatIsNoPlainNameIsKeptInMemoryOnly) {
    fs::path data = root_ / "data";
    startWith(data);
    EXPECT_EQ(post("lobby/out/claim", {{"uid", "7"}, {"task_id", "1"}}), "\x01");
    EXPECT_TRUE(fs::exists(data / "accounts" / "7.json"));  // a plain uid names its file
    for (const char* uid : {"../escape", "a/b", "..", "x\\y"}) {
        EXPECT_EQ(post("lobby/out/claim", {{"uid", uid}, {"task_id", "1"}}), "\x01") << uid;
        EXPECT_EQ(control_->account(uid)["1:2"], 30) << uid;  // a new account: the grant alone
    }
    EXPECT_FALSE(fs::exists(data / "escape.json"));
    EXPECT_FALSE(fs::exists(data / "accounts" / "a"));
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(data)) files.push_back(entry.path().filename());
    EXPECT_TRUE(
        std::none_of(files.begin(), files.end(), [](const std::string& f) { return f.find("escape") != f.npos; }));
}

TEST_F(StandinAccountTest, SelectorsAndTokensReadTheAccountAndItOutlivesARestart) {
    fs::path data = root_ / "data";
    startWith(data);
    const auto first = reply<ProtoMessage::MsgStandinItem>("lobby/out/count", {{"uid", "7"}});
    EXPECT_EQ(first.id(), 5);
    EXPECT_EQ(first.expire_time(), control_->account("7")["created"] + 3600);
    const auto second = reply<ProtoMessage::MsgStandinItem>("lobby/out/count", {{"uid", "7"}});
    EXPECT_EQ(second.id(), 9);
    EXPECT_EQ(post("lobby/out/claim", {{"uid", "7"}, {"task_id", "1"}}), "\x01");
    // uid 8 starts its counter elsewhere.
    const auto other = reply<ProtoMessage::MsgStandinItem>("lobby/out/count", {{"uid", "8"}});
    EXPECT_EQ(other.id(), 9);
    // The first greeting is had: a restart finds the call counted, as the account is.
    EXPECT_EQ(post("lobby/out/greet", {{"uid", "7"}}), std::string("\x01\x01"));
    server_->stop();
    startWith(data);
    auto account = control_->account("7");
    EXPECT_EQ(account["n"], 5);
    EXPECT_EQ(account["1:2"], 80);
    EXPECT_EQ(code(post("lobby/out/claim", {{"uid", "7"}, {"task_id", "1"}})), 40);
    EXPECT_EQ(post("lobby/out/greet", {{"uid", "7"}}), std::string("\x01\x02"));
    server_->stop();
    startWith(data);
    EXPECT_EQ(post("lobby/out/greet", {{"uid", "7"}}), std::string("\x01\x02"));
    // A reset forgets the counts with the accounts, also for the next start.
    control_->reset();
    EXPECT_EQ(control_->account("7")["1:2"], 50);
    server_->stop();
    startWith(data);
    EXPECT_EQ(post("lobby/out/greet", {{"uid", "7"}}), std::string("\x01\x01"));
}

// A selector's default stands for a value the account does not hold, and only for one: a held balance is read.
TEST_F(StandinAccountTest, ASelectorsDefaultStandsForAValueNotHeld) {
    startWith(std::nullopt);
    const FormFields seven{{"uid", "7"}};
    struct Case {
        const char* rule;
        bool holds;
    };
    const Case cases[] = {
        {"${never.held:-2}=2 int32 2", true},
        {"${never.held:-2}=0 int32 2", false},
        {"$(${never.held:-2} = 2) int32 2", true},
        {"${1:2:-1}=50 int32 2", true},  // the world's 50 gems, not the default
        {"$(${1:2:-1} = 1) int32 2", false},
    };
    for (const Case& c : cases) {
        control_->reply("lobby/out/pick", "");
        control_->reply("lobby/out/pick", "int32 1");
        control_->reply("lobby/out/pick", c.rule);
        EXPECT_EQ(post("lobby/out/pick", seven), c.holds ? std::string("\x01\x02") : std::string("\x01\x01")) << c.rule;
    }
}

// Each player's calls are counted apart: a new player's first call is answered as a first call, however often
// another player has made it, through a restart; a reset forgets every player's count. Calls before a player is
// known count for the passport they name, or for no one.
TEST_F(StandinAccountTest, CallCountsArePerPlayerAndOutliveARestart) {
    const fs::path data = root_ / "data";
    startWith(data);
    const FormFields seven{{"uid", "7"}}, eight{{"uid", "8"}}, passport{{"pid", "2001"}}, nobody{};
    struct Step {
        const char* what;
        const FormFields* caller;  // null: the server restarts; a `reset` first when `reset` holds
        int greeting = 0;
        bool reset = false;
    };
    const Step steps[] = {
        {"the sample player's first call", &seven, 1},
        {"the sample player again", &seven, 2},
        {"a new player's first call", &eight, 1},
        {"a passport before its player is known", &passport, 1},
        {"a call that names no one", &nobody, 1},
        {"the new player again", &eight, 2},
        {"restart", nullptr},
        {"the sample player after the restart", &seven, 2},
        {"the new player after the restart", &eight, 2},
        {"the passport after the restart", &passport, 2},
        {"no one after the restart", &nobody, 2},
        {"reset and restart", nullptr, 0, true},
        {"the sample player after the reset", &seven, 1},
        {"the new player after the reset", &eight, 1},
    };
    for (const Step& step : steps) {
        if (!step.caller) {
            if (step.reset) control_->reset();
            server_->stop();
            startWith(data);
            continue;
        }
        EXPECT_EQ(post("lobby/out/greet", *step.caller), std::string("\x01") + char(step.greeting)) << step.what;
    }
    // A rule set at run time counts each player's calls from when it was set.
    control_->reply("lobby/out/greet", "@1 int32 40");
    EXPECT_EQ(post("lobby/out/greet", seven), std::string("\x01\x28"));
    EXPECT_EQ(post("lobby/out/greet", eight), std::string("\x01\x28")) << "the other player's next call is its own";
    EXPECT_EQ(post("lobby/out/greet", seven), std::string("\x01\x02"));
}

// What a player sent stays in the account: a saved team is what later replies list, hero by hero, with each
// hero's own values; a hero sent away is marked so in its record until it is back.
TEST_F(StandinAccountTest, AccountsKeepWhatWasSentAndRepliesRepeatForIt) {
    write("replies/lobby/out/reload_hero_data.txtpb",
          "#! reply MsgHeroInfoResult\n"
          "hero_infos { hid: \"71\" cid: 1000 state: 1 position: 1 level: 30 fight_value: 900 gem_attr: \"1:102\" }\n"
          "hero_infos { hid: \"72\" cid: 1001 level: 20 fight_value: 400 }\n"
          "hero_infos { hid: \"73\" cid: 1002 level: 10 fight_value: 100 }\n");
    write("replies/lobby/out/save_team.txtpb",
          "#! start team.1 \"73\"\n"
          "#! reply MsgStandinList { server_time: $(${team.$form_no.value}) }\n"
          "#! need team.$form_no.locked = 0 40\n"
          "#! set team.$form_no \"$form_hids\"\n"
          "#! set team.$form_no.value $form_fight_value\n");
    write("replies/lobby/out/get_team.txtpb",
          "#! reply MsgStandinList\n"
          "#! each ${team.$form_no}\n"
          "items { id: $index name: \"$item\" expire_time: ${hero.${item}.fight_value} }\n"
          "#! end\n"
          "server_time: $(min(5000, ${team.$form_no.value}))\n");
    write("replies/lobby/out/send_away.txtpb",
          "#! reply ok\n"
          "#! set hero.$form_hid.state $(${hero.$form_hid.state} | 2)\n"
          "#! sync\n");
    write("replies/lobby/out/come_back.txtpb",
          "#! reply MsgUserSyncData\n"
          "#! set hero.$form_hid.state $(${hero.$form_hid.state} - (${hero.$form_hid.state} & 2))\n"
          "#! sync .\n");
    write("replies/lobby/out/divide.txtpb",
          "#! reply ok\n"
          "#! move 1:2 -10\n"
          "#! set share $(100 / $form_by)\n");
    startWith(std::nullopt);
    auto team = [&](const std::string& no) { return list({{"uid", "7"}, {"no", no}}, "lobby/out/get_team"); };
    // Team 1 as the world starts it; team 2 holds nothing yet.
    EXPECT_EQ(team("1").items_size(), 1);
    EXPECT_EQ(team("2").items_size(), 0);
    // A saved team, with an empty place, as the client sends it.
    ASSERT_EQ(
        code(post("lobby/out/save_team", {{"uid", "7"}, {"no", "2"}, {"hids", "72||71"}, {"fight_value", "1300"}})), 1);
    ProtoMessage::MsgStandinList saved = team("2");
    ASSERT_EQ(saved.items_size(), 2);
    EXPECT_EQ(saved.items(0).name(), "72");
    EXPECT_EQ(saved.items(0).id(), 1);
    EXPECT_EQ(saved.items(0).expire_time(), 400);
    EXPECT_EQ(saved.items(1).name(), "71");
    EXPECT_EQ(saved.items(1).id(), 3);
    EXPECT_EQ(saved.items(1).expire_time(), 900);
    EXPECT_EQ(saved.server_time(), 1300);
    EXPECT_EQ(team("1").items(0).name(), "73") << "the other team stays";

    // Sent away: the sync block carries the hero's whole record, with the state the account now holds.
    ASSERT_EQ(code(post("lobby/out/send_away", {{"uid", "7"}, {"hid", "71"}})), 1);
    awaitPushes();
    auto sync = pushed<ProtoMessage::MsgUserSyncData>(sentPushes().size() - 1);
    ASSERT_EQ(sync.heros().hero_infos_size(), 1);
    EXPECT_EQ(sync.heros().hero_infos(0).hid(), "71");
    EXPECT_EQ(sync.heros().hero_infos(0).state(), 3);
    EXPECT_EQ(sync.heros().hero_infos(0).cid(), 1000);
    EXPECT_EQ(sync.heros().hero_infos(0).gem_attr(), "1:102");
    auto roster = reply<ProtoMessage::MsgHeroInfoResult>("lobby/out/reload_hero_data", {{"uid", "7"}});
    EXPECT_EQ(roster.hero_infos(0).state(), 3) << "the roster shows the hero away";
    EXPECT_EQ(roster.hero_infos(1).state(), 0);
    // Back again: free, in the block and in the roster.
    const auto back = reply<ProtoMessage::MsgUserSyncData>("lobby/out/come_back", {{"uid", "7"}, {"hid", "71"}});
    ASSERT_EQ(back.heros().hero_infos_size(), 1);
    EXPECT_EQ(back.heros().hero_infos(0).state(), 1);
    roster = reply<ProtoMessage::MsgHeroInfoResult>("lobby/out/reload_hero_data", {{"uid", "7"}});
    EXPECT_EQ(roster.hero_infos(0).state(), 1);

    // A rule that fails part-way answers with its error and moves nothing.
    post("lobby/out/divide", {{"uid", "7"}, {"by", "0"}}, 500);
    EXPECT_EQ(control_->account("7")["1:2"], 50);
    ASSERT_EQ(code(post("lobby/out/divide", {{"uid", "7"}, {"by", "4"}})), 1);
    EXPECT_EQ(control_->account("7")["share"], 25);
    EXPECT_EQ(control_->account("7")["1:2"], 40);
}

// A hero's place in the lineup is the account's once a reply moved it: in the roster and in the record of any other
// reply about the hero, but not in a team's list, whose places are the team's own.
TEST_F(StandinAccountTest, AHerosLineupPlaceIsTheAccountsAndATeamKeepsItsOwn) {
    write("replies/lobby/out/reload_hero_data.txtpb",
          "#! reply MsgHeroInfoResult\n"
          "hero_infos { hid: \"71\" cid: 1000 state: 1 position: 1 fight_value: 900 }\n"
          "hero_infos { hid: \"72\" cid: 1001 state: 1 position: 2 fight_value: 400 }\n");
    write("replies/lobby/out/swap.txtpb",
          "#! reply ok\n"
          "#! set hero.71.position 2\n"
          "#! set hero.72.position 1\n");
    write("replies/lobby/out/level_up.txtpb",
          "#! reply MsgHeroInfoResult\n"
          "hero_infos { hid: \"71\" cid: 1000 state: 1 position: 1 level: 2 fight_value: 950 }\n");
    write("replies/lobby/out/team.txtpb",
          "#! reply MsgCountryWarMemberTeamInfo\n"
          "team: 1 heros_result { hero_infos { hid: \"71\" position: 1 } hero_infos { hid: \"72\" position: 2 } }\n");
    startWith(std::nullopt);
    auto places = [&](const std::string& path) {
        std::string body = post(path, {{"uid", "7"}});
        std::string out;
        ProtoMessage::MsgHeroInfoResult heroes;
        ProtoMessage::MsgCountryWarMemberTeamInfo team;
        if (path.ends_with("team")) {
            EXPECT_TRUE(team.ParseFromString(body.substr(1)));
            heroes = team.heros_result();
        } else {
            EXPECT_TRUE(heroes.ParseFromString(body.substr(1)));
        }
        for (const auto& hero : heroes.hero_infos()) out += hero.hid() + "@" + std::to_string(hero.position()) + " ";
        return out;
    };
    EXPECT_EQ(places("lobby/out/reload_hero_data"), "71@1 72@2 ");
    EXPECT_EQ(control_->account("7")["hero.72.position"], 2) << "the login's places start the account";
    ASSERT_EQ(code(post("lobby/out/swap", {{"uid", "7"}})), 1);
    EXPECT_EQ(places("lobby/out/reload_hero_data"), "71@2 72@1 ");
    EXPECT_EQ(places("lobby/out/level_up"), "71@2 ");
    EXPECT_EQ(places("lobby/out/team"), "71@1 72@2 ");
}

// The awake wheel of the sample world: each gift adds its feeling points to the hero, the stars are those of the
// feeling table's thresholds reached, and the login gives both back; a gift not held is refused and moves nothing.
TEST_F(StandinAccountTest, TheAwakeWheelsFeelingAndStarsAreTheAccounts) {
    write("replies/lobby/out/reload_hero_data.txtpb",
          "#! reply MsgHeroInfoResult\n"
          "hero_infos { hid: \"7000000004\" cid: 1004 feeling: 700 star: 5 awake: 1 level: 15 }\n");
    write("replies/lobby/out/get_user_info_new.txtpb",
          "#! reply MsgLobbyUserInfoResult\n"
          "user_info { uid: \"7\" level: 12 money_info { coin: 100 } }\n"
          "goods_info_list { cfg_id: 50001 count: 2 }\n"
          "goods_info_list { cfg_id: 50004 count: 1 }\n");
    startWithSample({"lobby/out/add_hero_awake_exp"});
    auto feed = [&](const char* gift) {
        return post("lobby/out/add_hero_awake_exp", {{"uid", "7"}, {"hid", "7000000004"}, {"gift_id", gift}});
    };
    auto tovan = [&](const std::string& body) {
        ProtoMessage::MsgHeroInfoResult heroes;
        EXPECT_TRUE(heroes.ParseFromString(body.substr(1)));
        EXPECT_EQ(heroes.hero_infos_size(), 1);
        return heroes.hero_infos_size() ? heroes.hero_infos(0) : ProtoMessage::MsgHeroInfo{};
    };
    struct Step {
        const char* gift;
        int feeling, star, bouquets, jewels;  // after the gift; 0 for a refusal's code
    };
    const Step steps[] = {
        {"50001", 720, 6, 1, 1},  // 20 points reach the sixth star's 720
        {"50004", 820, 6, 1, 0},  // 100 points, short of the seventh's 980
        {"50004", 0, 0, 1, 0},    // none held: refused
        {"50001", 840, 6, 0, 0}, {"50001", 0, 0, 0, 0}, {"60001", 0, 0, 0, 0},  // no awake gift
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.gift);
        std::string body = feed(step.gift);
        if (step.feeling == 0) {
            EXPECT_EQ(code(body), 36);
        } else {
            ASSERT_EQ(code(body), 1);
            EXPECT_EQ(tovan(body).feeling(), step.feeling);
            EXPECT_EQ(tovan(body).star(), step.star);
        }
        auto account = control_->account("7");
        EXPECT_EQ(account["5:50001"], step.bouquets);
        EXPECT_EQ(account["5:50004"], step.jewels);
    }
    auto login = tovan(post("lobby/out/reload_hero_data", {{"uid", "7"}}));
    EXPECT_EQ(login.feeling(), 840);
    EXPECT_EQ(login.star(), 6);
    EXPECT_EQ(login.awake(), 1);
}

// The awake wheel and the palace's one-key lighting answer the caller's own heroes: the new account's Lia takes a
// gift and gains her stars, and lights only what her awakenings and the looks this account holds give her, while
// the sample player's heroes keep theirs; a hero the caller does not hold is refused and nothing moves.
TEST_F(StandinAccountTest, TheAwakeWheelAndTheOneKeyLightingAnswerTheCallersOwnHeroes) {
    write("replies/lobby/out/test_awake.txtpb", "#! reply ok\n#! set hero.$form_hid.awake $form_to\n");
    write("replies/lobby/out/gains.txtpb", "#! reply ok\n#! gain 5:50001:2\n");
    startWithSample({"lobby/out/reload_hero_data", "lobby/out/lineup_hero", "lobby/out/add_hero_awake_exp",
                     "lobby/out/onekey_lineup_all_hero", "lobby/out/hero_skin_load_info", "lobby/out/summon_request"});
    for (const char* uid : {"7", "8"}) ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", uid}})), 1);
    ASSERT_EQ(code(post("lobby/out/gains", {{"uid", "8"}})), 1);
    auto feed = [&](const char* uid, const char* hid) {
        return post("lobby/out/add_hero_awake_exp", {{"uid", uid}, {"hid", hid}, {"gift_id", "50001"}});
    };
    ProtoMessage::MsgHeroInfoResult fed;
    ASSERT_TRUE(fed.ParseFromString(feed("8", "8000000001").substr(1)));
    ASSERT_EQ(fed.hero_infos_size(), 1);
    EXPECT_EQ(fed.hero_infos(0).hid(), "8000000001");
    EXPECT_EQ(fed.hero_infos(0).feeling(), 20);  // the first star's threshold
    EXPECT_EQ(fed.hero_infos(0).star(), 1);
    EXPECT_EQ(code(feed("8", "7000000004")), 36) << "the sample player's Tovan is not the new account's";
    auto account = control_->account("8");
    EXPECT_EQ(account["hero.8000000001.feeling"], 20);
    EXPECT_EQ(account["5:50001"], 1);
    EXPECT_EQ(control_->account("7")["hero.7000000004.feeling"], 500);

    auto onekey = [&](const char* uid, const char* cid) {
        return post("lobby/out/onekey_lineup_all_hero", {{"uid", uid}, {"cid", cid}});
    };
    ASSERT_EQ(code(post("lobby/out/test_awake", {{"uid", "8"}, {"hid", "8000000001"}, {"to", "2"}})), 1);
    ASSERT_EQ(code(post("lobby/out/summon_request", {{"uid", "8"}, {"place_id", "1"}, {"summon_count", "1"}})), 1)
        << "the free pull calls Sela";
    struct Case {
        const char *uid, *cid, *awake, *skins;
    };
    const Case cases[] = {
        {"8", "1001", "1|2", "2:0|3:0|4:1|5:0|6:0"},        // two awakenings; her default look
        {"7", "1001", "1|2|3|4|5", "2:0|3:0|4:2|5:0|6:0"},  // five, and his event look beside the default one
        {"7", "1003", "1|2", "2:0|3:0|4:1|5:0|6:0"},        // his default look
        {"8", "1005", "", "2:0|3:0|4:1|5:0|6:0"},           // a hero called later: her default look
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.uid) + " " + c.cid);
        ProtoMessage::MsgOneHeroPalaceInfoResult lit;
        ASSERT_TRUE(lit.ParseFromString(onekey(c.uid, c.cid).substr(1)));
        EXPECT_EQ(lit.palace_info().awake_lineup_star(), c.awake);
        EXPECT_EQ(lit.palace_info().skin_lineup_star(), c.skins);
        EXPECT_EQ(control_->account(c.uid)[std::string("palace.") + c.cid + ".in"], 1);
    }
    EXPECT_EQ(longCode(onekey("8", "1002")), 177) << "a hero the new account does not hold";
    EXPECT_EQ(control_->account("8")["palace.1002.in"], 0);
}

// The shop's outfits are sold to the new account too, each paid as its row of the look table names, once; what it
// bought is listed at its next login and goes on its own commander, not on the sample player's.
TEST_F(StandinAccountTest, TheNewAccountBuysTheShopsOutfitsAndWearsThemOnItsCommander) {
    write("replies/lobby/out/gains.txtpb", "#! reply ok\n#! gain 5:10002:20|5:10003:2|1:2:3500\n");
    startWithSample({"lobby/out/reload_hero_data", "lobby/out/hero_skin_buy", "lobby/out/hero_skin_load_info",
                     "lobby/out/hero_skin_putup"});
    for (const char* uid : {"7", "8"}) ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", uid}})), 1);
    ASSERT_EQ(code(post("lobby/out/gains", {{"uid", "8"}})), 1);
    auto buy = [&](const char* uid, const char* skin, const char* how) {
        return longCode(post("lobby/out/hero_skin_buy", {{"uid", uid}, {"skin_cid", skin}, {"cost_type", how}}));
    };
    const int64_t gems = control_->account("8")["1:2"];
    EXPECT_EQ(buy("8", "100001102", "0"), 4) << "paid only with both of its costs";
    EXPECT_EQ(buy("8", "100001101", "2"), 1);
    EXPECT_EQ(buy("8", "100001101", "2"), 5) << "bought once";
    EXPECT_EQ(buy("8", "100001102", "2"), 1);
    EXPECT_EQ(buy("7", "100001101", "2"), 5) << "the sample player holds it from the start";
    auto account = control_->account("8");
    EXPECT_EQ(account["5:10002"], 0);
    EXPECT_EQ(account["5:10003"], 0);
    EXPECT_EQ(account["1:2"], gems - 3500);
    EXPECT_EQ(account["skin.100001101.had"], 1);
    std::set<int32_t> held;
    const auto looks = reply<ProtoMessage::MsgHeroSkinInfoResult>("lobby/out/hero_skin_load_info", {{"uid", "8"}});
    for (const auto& look : looks.info_list())
        if (look.is_had()) held.insert(look.skin_cid());
    EXPECT_EQ(held, (std::set<int32_t>{1000, 1001, 100001101, 100001102}));
    const int64_t worn = control_->account("7")["hero.7000000000.skin_cid"];
    ASSERT_EQ(code(post("lobby/out/hero_skin_putup", {{"uid", "8"}, {"skin_cid", "100001101"}})), 1);
    EXPECT_EQ(control_->account("8")["hero.8000000000.skin_cid"], 100001101);
    EXPECT_EQ(control_->account("8")["hero.7000000000.skin_cid"], 0);
    EXPECT_EQ(control_->account("7")["hero.7000000000.skin_cid"], worn);
}

// An outfit held adds its own attributes and what its upgrade's levels gave to the hero it is drawn for, as its page
// lists them, for either account: bought, the frost outfit's 60 attack and the crimson outfit's 200 hit points, 30
// of attribute 2 and its first level's 60 join the new account's commander, and the royal look's 300 and 50, bought
// in the store, the sample player's. The moon outfit's trial over, the sample player's commander loses its 120 hit
// points and 40 attack once, whichever answer finds it over first, and buying it brings them back. Each fight
// value moves by the weight of it, and the push after each brings the commander's new figures.
TEST_F(StandinAccountTest, AnOutfitHeldAddsItsOwnAttributesToItsHero) {
    write("replies/lobby/out/gains.txtpb", "#! reply ok\n#! gain 5:10002:23|5:10003:2|1:2:4000\n");
    startWithSample({"lobby/out/reload_hero_data", "lobby/out/get_hero_attribute", "lobby/out/hero_skin_buy",
                     "lobby/out/hero_skin_load_info", "lobby/out/pelmsdk/standin_paid"});
    struct Figures {
        int64_t hp, second, attack, power;
    };
    auto figures = [&](const std::string& uid, const std::string& hid) {
        auto account = control_->account(uid);
        auto at = [&](const std::string& name) { return static_cast<int64_t>(account[name]); };
        return Figures{at("attr." + hid + ".1"), at("attr." + hid + ".2"), at("attr." + hid + ".3"),
                       at("hero." + hid + ".fight_value")};
    };
    auto text = [](const Figures& f) {
        return std::to_string(f.hp) + " " + std::to_string(f.second) + " " + std::to_string(f.attack) + " " +
               std::to_string(f.power);
    };
    auto plus = [](Figures f, int64_t hp, int64_t second, int64_t attack) {
        // A tenth of a point for each hit point and one for each point of attack; attribute 2 weighs nothing.
        return Figures{f.hp + hp, f.second + second, f.attack + attack, f.power + (hp * 100 + attack * 1000) / 1000};
    };
    // The fight value the last sync push that names the hero gives him (a top-up sends its own pushes after).
    auto pushedPower = [&](const std::string& hid) {
        awaitPushes();
        int64_t power = -1;
        const auto sent = sentPushes();
        for (size_t index = 0; index < sent.size(); ++index) {
            if (sent[index].code != 100018) continue;
            const auto sync = pushed<ProtoMessage::MsgUserSyncData>(index);
            for (const auto& hero : sync.heros().hero_infos())
                if (hero.hid() == hid) power = hero.fight_value();
        }
        return power;
    };
    for (const char* uid : {"7", "8"}) {
        ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", uid}})), 1);
        ASSERT_EQ(code(post("lobby/out/gains", {{"uid", uid}})), 1);
    }
    struct Step {
        const char* uid;
        const char* path;
        FormFields fields;
        int64_t hp, second, attack;
        const char* what;
    };
    const Step steps[] = {
        {"8", "lobby/out/hero_skin_buy", {{"skin_cid", "100001103"}, {"cost_type", "0"}}, 0, 0, 60, "frost outfit"},
        {"8", "lobby/out/hero_skin_buy", {{"skin_cid", "100001102"}, {"cost_type", "2"}}, 260, 30, 0, "crimson"},
        {"7", "lobby/out/pelmsdk/standin_paid", {{"product_id", "corvala.skin.royal"}}, 300, 50, 0, "royal look"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const std::string hid = std::string(step.uid) + "000000000";
        const Figures was = figures(step.uid, hid);
        FormFields fields{{"uid", step.uid}};
        fields.insert(fields.end(), step.fields.begin(), step.fields.end());
        ASSERT_EQ(code(post(step.path, fields)), 1);
        const Figures now = figures(step.uid, hid);
        EXPECT_EQ(text(now), text(plus(was, step.hp, step.second, step.attack)));
        EXPECT_EQ(pushedPower(hid), now.power);
    }

    // The moon outfit's trial: what it gave stays on to its last second, comes off at the first answer after, once,
    // and comes back with its purchase. A purchase that finds the trial over before any other answer did moves
    // nothing in all.
    const Figures trial = figures("7", "7000000000");
    const auto looks = reply<ProtoMessage::MsgHeroSkinInfoResult>("lobby/out/hero_skin_load_info", {{"uid", "7"}});
    int64_t ends = 0;
    for (const auto& look : looks.info_list())
        if (look.skin_cid() == 100001101) ends = look.end_time();
    ASSERT_GT(ends, 0);
    control_->advanceClock(ends - control_->advanceClock(0));
    ASSERT_EQ(code(post("lobby/out/hero_skin_load_info", {{"uid", "7"}})), 1);
    EXPECT_EQ(text(figures("7", "7000000000")), text(trial)) << "its last second";
    control_->advanceClock(1);
    for (const char* path : {"lobby/out/hero_skin_load_info", "lobby/out/reload_hero_data"}) {
        ASSERT_EQ(code(post(path, {{"uid", "7"}})), 1) << path;
        EXPECT_EQ(text(figures("7", "7000000000")), text(plus(trial, -120, 0, -40))) << path;
    }
    EXPECT_EQ(pushedPower("7000000000"), trial.power - 52);
    const auto login = reply<ProtoMessage::MsgHeroInfoResult>("lobby/out/reload_hero_data", {{"uid", "7"}});
    for (const auto& hero : login.hero_infos())
        if (hero.hid() == "7000000000") EXPECT_EQ(hero.fight_value(), trial.power - 52);
    ASSERT_EQ(code(post("lobby/out/hero_skin_buy", {{"uid", "7"}, {"skin_cid", "100001101"}, {"cost_type", "2"}})), 1);
    EXPECT_EQ(text(figures("7", "7000000000")), text(trial));
    EXPECT_EQ(pushedPower("7000000000"), trial.power);
    awaitPushes();
    const size_t pushes = sentPushes().size();
    ASSERT_EQ(code(post("lobby/out/hero_skin_load_info", {{"uid", "7"}})), 1);
    EXPECT_EQ(text(figures("7", "7000000000")), text(trial)) << "held for good";
    awaitPushes();
    EXPECT_EQ(sentPushes().size(), pushes) << "a list that finds nothing over pushes nothing";
}

// A hero's record in the push after a move carries the fight attributes the hero's own answer carries, with the
// same values: the new account's commander, whose answer holds six, gets no other attribute as a 0 when an outfit
// is bought for him, and the sample player's, whose answer holds all, gets each of them, his mana among them.
TEST_F(StandinAccountTest, AHeroRecordPushedCarriesTheAttributesOfTheHerosOwnAnswer) {
    write("replies/lobby/out/gains.txtpb", "#! reply ok\n#! gain 1:2:4000\n");
    startWithSample({"lobby/out/reload_hero_data", "lobby/out/get_hero_attribute", "lobby/out/hero_skin_buy",
                     "lobby/out/pelmsdk/standin_paid"});
    struct Step {
        const char* uid;
        const char* path;
        FormFields fields;
        const char* hid;
    };
    const Step steps[] = {
        {"8", "lobby/out/hero_skin_buy", {{"skin_cid", "100001103"}, {"cost_type", "1"}}, "8000000000"},
        {"7", "lobby/out/pelmsdk/standin_paid", {{"product_id", "corvala.skin.royal"}}, "7000000000"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.hid);
        ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", step.uid}})), 1);
        ASSERT_EQ(code(post("lobby/out/gains", {{"uid", step.uid}})), 1);
        awaitPushes();
        const size_t before = sentPushes().size();
        FormFields fields = step.fields;
        fields.insert(fields.begin(), {"uid", step.uid});
        ASSERT_EQ(code(post(step.path, fields)), 1);
        awaitPushes();
        std::map<int32_t, int64_t> pushedAttributes;
        const auto sent = sentPushes();
        for (size_t index = before; index < sent.size(); ++index) {
            if (sent[index].code != 100018) continue;
            const auto sync = pushed<ProtoMessage::MsgUserSyncData>(index);
            for (const auto& hero : sync.heros().hero_infos())
                if (hero.hid() == step.hid) {
                    pushedAttributes.clear();
                    for (const auto& attribute : hero.attr_all().attr_fight())
                        pushedAttributes[attribute.attr_type()] = attribute.attr_value();
                }
        }
        const auto answer = reply<ProtoMessage::MsgHeroAttributeResult>("lobby/out/get_hero_attribute",
                                                                        {{"uid", step.uid}, {"hid", step.hid}});
        std::map<int32_t, int64_t> answered;
        for (const auto& attribute : answer.attr_all().attr_fight())
            answered[attribute.attr_type()] = attribute.attr_value();
        ASSERT_FALSE(pushedAttributes.empty()) << "the push names the hero";
        EXPECT_EQ(pushedAttributes, answered);
    }
}

// The new account holds the default looks of its main hero and Lia from the start, Borin's only once he has joined
// it (under the id of a call) and Sela's once she has (under her own): until then the login lists it not held and
// its upgrade is refused. The sample player holds the default look of each hero he holds, Mira's, Sela's, Kade's and
// Yara's among them.
TEST_F(StandinAccountTest, TheNewAccountHoldsTheDefaultLooksOfTheHeroesItHolds) {
    write("replies/lobby/out/borin_joins.txtpb", "#! reply ok\n#! set hero.8001001002.cid 1002\n#! gain 5:10003:1\n");
    write("replies/lobby/out/sela_joins.txtpb", "#! reply ok\n#! set hero.8000000002.cid 1005\n#! gain 5:10003:1\n");
    startWithSample({"lobby/out/hero_skin_load_info", "lobby/out/hero_skin_upgrade"});
    auto held = [&](const char* uid = "8") {
        std::set<int32_t> out;
        const auto looks = reply<ProtoMessage::MsgHeroSkinInfoResult>("lobby/out/hero_skin_load_info", {{"uid", uid}});
        for (const auto& look : looks.info_list())
            if (look.is_had()) out.insert(look.skin_cid());
        return out;
    };
    const FormFields upgrade{{"uid", "8"}, {"skin_cid", "1002"}};
    EXPECT_EQ(held(), (std::set<int32_t>{1000, 1001}));
    EXPECT_EQ(code(post("lobby/out/hero_skin_upgrade", upgrade)), 168);
    ASSERT_EQ(code(post("lobby/out/borin_joins", {{"uid", "8"}})), 1);
    EXPECT_EQ(held(), (std::set<int32_t>{1000, 1001, 1002}));
    EXPECT_EQ(code(post("lobby/out/hero_skin_upgrade", upgrade)), 1);
    EXPECT_EQ(control_->account("8")["skin.1002.level"], 1);
    // Sela joins under her own id, as her first pull calls her, not under the id of a call.
    ASSERT_EQ(code(post("lobby/out/sela_joins", {{"uid", "8"}})), 1);
    EXPECT_EQ(held(), (std::set<int32_t>{1000, 1001, 1002, 1005}));
    EXPECT_EQ(code(post("lobby/out/hero_skin_upgrade", {{"uid", "8"}, {"skin_cid", "1005"}})), 1);
    const auto sample = held("7");
    for (int32_t look = 1000; look <= 1007; ++look) EXPECT_TRUE(sample.contains(look)) << look;
}

// The sample player's moon outfit is his on trial until two days after his account was made: worn and upgraded, not
// sold to him, up to its trial's last second; then it is neither worn nor upgraded, and it is sold to him as to
// anyone, to be held for good, which every later login lists.
TEST_F(StandinAccountTest, AnOutfitWhoseTrialIsOverIsSoldAndThenHeldForGood) {
    write("replies/lobby/out/gains.txtpb", "#! reply ok\n#! gain 5:10002:20|5:10003:2|1:2:3000\n");
    startWithSample({"lobby/out/reload_hero_data", "lobby/out/hero_skin_buy", "lobby/out/hero_skin_load_info",
                     "lobby/out/hero_skin_putup", "lobby/out/hero_skin_upgrade"});
    ASSERT_EQ(code(post("lobby/out/reload_hero_data", {{"uid", "7"}})), 1);
    ASSERT_EQ(code(post("lobby/out/gains", {{"uid", "7"}})), 1);
    auto moon = [&] {
        const auto looks = reply<ProtoMessage::MsgHeroSkinInfoResult>("lobby/out/hero_skin_load_info", {{"uid", "7"}});
        for (const auto& look : looks.info_list())
            if (look.skin_cid() == 100001101) return look;
        return ProtoMessage::MsgHeroSkinInfo{};
    };
    const FormFields look{{"uid", "7"}, {"skin_cid", "100001101"}};
    const FormFields buy{{"uid", "7"}, {"skin_cid", "100001101"}, {"cost_type", "2"}};
    const int64_t ends = moon().end_time();
    ASSERT_GT(ends, 0) << "held on trial";
    control_->advanceClock(ends - control_->advanceClock(0));
    EXPECT_EQ(longCode(post("lobby/out/hero_skin_buy", buy)), 5) << "its last second is still his";
    EXPECT_EQ(code(post("lobby/out/hero_skin_putup", look)), 1);
    EXPECT_EQ(code(post("lobby/out/hero_skin_upgrade", look)), 1);

    control_->advanceClock(1);
    EXPECT_EQ(moon().end_time(), ends) << "listed as a trial that is over";
    EXPECT_EQ(code(post("lobby/out/hero_skin_putup", look)), 168);
    EXPECT_EQ(code(post("lobby/out/hero_skin_upgrade", look)), 168);
    const auto bought = reply<ProtoMessage::MsgHeroSkinInfoResult>("lobby/out/hero_skin_buy", buy);
    ASSERT_EQ(bought.info_list_size(), 1);
    EXPECT_TRUE(bought.info_list(0).is_had());
    EXPECT_LE(bought.info_list(0).end_time(), 0) << "held for good";
    auto account = control_->account("7");
    EXPECT_EQ(account["5:10002"], 0);
    EXPECT_EQ(account["skin.100001101.level"], 1) << "the level it reached on trial stays";
    EXPECT_EQ(longCode(post("lobby/out/hero_skin_buy", buy)), 5) << "bought once";

    control_->advanceClock(30 * 86400);
    const auto held = moon();
    EXPECT_TRUE(held.is_had());
    EXPECT_LE(held.end_time(), 0);
    EXPECT_EQ(held.level(), 1);
    EXPECT_EQ(code(post("lobby/out/hero_skin_putup", look)), 1);
    EXPECT_EQ(code(post("lobby/out/hero_skin_upgrade", look)), 1);
}

// A chosen attribute goes in place of the one at the place the dialog names, on any relic the account holds, for
// 100 optional-attribute points; a relic not held is refused, and so is a choice without the points.
TEST_F(StandinAccountTest, AChosenRelicAttributeTakesItsPlaceOnAnyRelicHeld) {
    write("replies/lobby/out/test_points.txtpb", "#! reply ok\n#! move relic.points 110\n");
    startWithSample(
        {"lobby/out/relic_get_info", "lobby/out/get_user_relic_reset_info", "lobby/out/relic_set_optional_attr"});
    auto choose = [&](const char* uid, const char* relic, const char* index, const char* attr) {
        return post("lobby/out/relic_set_optional_attr",
                    {{"uid", uid}, {"relic_id", relic}, {"attr_index", index}, {"attr_id", attr}});
    };
    for (const char* uid : {"7", "8"}) {
        SCOPED_TRACE(uid);
        ASSERT_EQ(code(post("lobby/out/relic_get_info", {{"uid", uid}})), 1);
        ASSERT_EQ(code(post("lobby/out/test_points", {{"uid", uid}})), 1);  // 200 points
        struct Case {
            const char *relic, *index, *attr, *attrs;
        };
        for (const Case& c : {Case{"9100000007", "1", "8", "1|8|3"}, Case{"9100000005", "0", "7", "7|5"}}) {
            ProtoMessage::MsgRelicChangedResult out;
            ASSERT_TRUE(out.ParseFromString(choose(uid, c.relic, c.index, c.attr).substr(1))) << c.relic;
            ASSERT_EQ(out.changed_relic_infos_size(), 1);
            EXPECT_EQ(out.changed_relic_infos(0).relic_id(), c.relic);
            EXPECT_EQ(out.changed_relic_infos(0).attr_random_ids(), c.attrs);
        }
        EXPECT_EQ(control_->account(uid)["relic.points"], 0);
        EXPECT_EQ(longCode(choose(uid, "9100000001", "0", "3")), 36) << "no points left";
        EXPECT_EQ(longCode(choose(uid, "9100000099", "0", "3")), 140) << "no such relic";
    }
}

// Counts past the rules written one by one: as many fights of the arena season as the picker allows, each at its
// price by those bought before, and as many sky stones a day as the VIP row allows, the sixth's price from there on.
TEST_F(StandinAccountTest, LargerCountsOfFightsAndStonesArePricedFightByFightAndStoneByStone) {
    write("replies/lobby/out/test_rich.txtpb", "#! reply ok\n#! gain 1:2:100000\n#! set vip_exp 10000\n");
    startWithSample({"lobby/out/zszz_buy_fight_count", "lobby/out/sky_tower_buy_stone"});
    ASSERT_EQ(code(post("lobby/out/test_rich", {{"uid", "7"}})), 1);
    struct Case {
        const char *path, *count, *bought;
        int64_t code, price;
    };
    const Case cases[] = {
        {"lobby/out/zszz_buy_fight_count", "12", "zszz.bought", 1, 20 + 30 + 50 + 80 + 8 * 100},
        {"lobby/out/zszz_buy_fight_count", "11", "zszz.bought", 1, 11 * 100},
        {"lobby/out/zszz_buy_fight_count", "0", "zszz.bought", 43, 0},
        {"lobby/out/sky_tower_buy_stone", "5", "sky.bought", 1, 50 + 100 + 150 + 200 + 300},
        {"lobby/out/sky_tower_buy_stone", "1", "sky.bought", 1, 500},
        {"lobby/out/sky_tower_buy_stone", "1", "sky.bought", 81, 0},  // VIP 6: six stones a day
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.count);
        auto before = control_->account("7");
        EXPECT_EQ(longCode(post(c.path, {{"uid", "7"}, {"count", c.count}})), c.code);
        auto after = control_->account("7");
        EXPECT_EQ(before["1:2"] - after["1:2"], c.price);
        EXPECT_EQ(after[c.bought] - before[c.bought], c.code == 1 ? std::stoll(c.count) : 0);
    }
}

// The sample world's god shard exchange: each stack sent goes whole for its worth in star stones, the shard list
// then holds none of it, and a stack already exchanged, or one the table does not know, is refused.
TEST_F(StandinAccountTest, TheGodShardExchangeTakesEachStackOnce) {
    startWithSample({"lobby/out/get_god_debris_info", "lobby/out/god_debris_sell"});
    auto sell = [&](const char* ids) {
        return code(post("lobby/out/god_debris_sell", {{"uid", "7"}, {"debris_ids", ids}}));
    };
    EXPECT_EQ(sell("1007|1008"), 1);
    auto account = control_->account("7");
    EXPECT_EQ(account["1:12"], 150 * (80 + 30));
    EXPECT_EQ(account["god_debris.1007"], 0);
    EXPECT_EQ(account["god_debris.1008"], 0);
    EXPECT_EQ(sell("1011|1007"), 37);  // 1007 is gone: nothing moves, 1011 stays
    EXPECT_EQ(sell("9999"), 37);
    EXPECT_EQ(control_->account("7")["god_debris.1011"], 20);
    EXPECT_EQ(control_->account("7")["1:12"], 150 * (80 + 30));
    const auto list = reply<ProtoMessage::MsgGodDebrisChangedResult>("lobby/out/get_god_debris_info", {{"uid", "7"}});
    std::map<int32_t, int32_t> held;
    for (const auto& info : list.god_debris_infos()) held[info.cfg_id()] = info.count();
    EXPECT_EQ(held, (std::map<int32_t, int32_t>{{1007, 0}, {1008, 0}, {1011, 20}}));
}

// The sample world's guild dungeon: the attacks the player's VIP level allows a day (three at VIP 2), the fourth
// refused with nothing moved, and a new day's attacks counted from none.
TEST_F(StandinAccountTest, TheGuildDungeonsAttacksAreCountedByTheDay) {
    startWithSample({"lobby/out/guild_dungeon_get_info", "lobby/out/guild_dungeon_start_fight"});
    auto at = [&](int64_t now) { clockAt(now); };
    auto info = [&] {
        const auto out =
            reply<ProtoMessage::MsgGuildDungeonInfoResult>("lobby/out/guild_dungeon_get_info", {{"uid", "7"}});
        return out.info();
    };
    auto fight = [&] { return code(post("lobby/out/guild_dungeon_start_fight", {{"uid", "7"}, {"team", "71"}})); };
    at(1798718400);  // noon
    EXPECT_EQ(info().battle_count(), 0);
    for (int attack = 1; attack <= 3; ++attack) EXPECT_EQ(fight(), 1) << attack;
    EXPECT_EQ(info().battle_count(), 3);
    EXPECT_EQ(info().max_damage_value(), 1450 + 2 * 450);
    EXPECT_EQ(fight(), 0x95);  // 1301, the day's attacks used: refused
    EXPECT_EQ(info().max_damage_value(), 1450 + 2 * 450);
    at(1798718400 + 12 * 3600);  // past midnight
    EXPECT_EQ(info().battle_count(), 0);
    EXPECT_EQ(fight(), 1);
    EXPECT_EQ(info().battle_count(), 1);
    EXPECT_EQ(info().cur_dungeon_id(), 2);
}

// The guild dungeon's damage ranking: each member's damage once, the six adding up to the guild's damage that the
// dungeon's page shows, in the order of their damage; the player's attacks raise his own and take him to the top.
TEST_F(StandinAccountTest, TheGuildDungeonsDamageRankingAddsUpToTheGuildsDamage) {
    startWithSample({"lobby/out/guild_dungeon_get_info", "lobby/out/guild_dungeon_start_fight",
                     "lobby/out/guild_dungeon_get_rank", "lobby/out/get_other_user_info"});
    auto check = [&](const std::string& first, int64_t own) {
        const auto page =
            reply<ProtoMessage::MsgGuildDungeonInfoResult>("lobby/out/guild_dungeon_get_info", {{"uid", "7"}});
        const auto rank =
            reply<ProtoMessage::MsgGuildDungeonRankResult>("lobby/out/guild_dungeon_get_rank", {{"uid", "7"}});
        ASSERT_EQ(rank.rank_list_size(), 6);
        EXPECT_EQ(rank.rank_list(0).uid(), first);
        int64_t sum = 0;
        for (int i = 0; i < rank.rank_list_size(); ++i) {
            const auto& row = rank.rank_list(i);
            sum += row.dungeon_damage_value();
            if (i > 0) EXPECT_GE(rank.rank_list(i - 1).dungeon_damage_value(), row.dungeon_damage_value());
            if (row.uid() == "7") EXPECT_EQ(row.dungeon_damage_value(), own);
            if (row.uid() == "113") EXPECT_EQ(row.name(), "Bram");
        }
        EXPECT_EQ(sum, page.info().max_damage_value());
    };
    check("111", 50);
    ASSERT_EQ(code(post("lobby/out/guild_dungeon_start_fight", {{"uid", "7"}, {"team", "71"}})), 1);
    check("7", 50 + 1200);
}

// A hero's gem slots are the account's, read from the login's gem_attr: every later record of the hero gives them
// (the game takes a record's slots whole), one that leaves them out or says otherwise among them.
TEST_F(StandinAccountTest, AHerosGemSlotsAreTheAccountsInEveryRecordOfIt) {
    write("replies/lobby/out/reload_hero_data.txtpb",
          "#! reply MsgHeroInfoResult\n"
          "hero_infos { hid: \"71\" cid: 1000 state: 1 gem_attr: \"1:102|2:0\" }\n"
          "hero_infos { hid: \"72\" cid: 1001 state: 1 }\n");
    write("replies/lobby/out/take_off.txtpb",
          "#! reply MsgHeroGemSlotResult\n"
          "result_code: 1 hero_info { hid: \"71\" }\n"
          "#! move 4:102 1\n"
          "#! set hero.71.gem.1 0\n"
          "#! set hero.71.gem_slots 3\n");
    write("replies/lobby/out/level_up.txtpb",
          "#! reply MsgHeroInfoResult\n"
          "hero_infos { hid: \"71\" cid: 1000 level: 2 gem_attr: \"1:102|2:201\" }\n"
          "hero_infos { hid: \"72\" cid: 1001 level: 2 gem_attr: \"1:301\" }\n");
    startWith(std::nullopt);
    auto gems = [&](const std::string& path) {
        std::string body = post(path, {{"uid", "7"}});
        std::string out;
        ProtoMessage::MsgHeroInfoResult heroes;
        EXPECT_TRUE(heroes.ParseFromString(body.substr(1)));
        for (const auto& hero : heroes.hero_infos()) out += hero.hid() + "@" + hero.gem_attr() + " ";
        return out;
    };
    EXPECT_EQ(gems("lobby/out/reload_hero_data"), "71@1:102|2:0 72@ ");
    EXPECT_EQ(control_->account("7")["hero.71.gem.1"], 102);
    EXPECT_EQ(control_->account("7")["hero.71.gem_slots"], 2);
    std::string body = post("lobby/out/take_off", {{"uid", "7"}});
    ProtoMessage::MsgHeroGemSlotResult slot;
    ASSERT_TRUE(slot.ParseFromString(body.substr(1)));
    EXPECT_EQ(slot.hero_info().gem_attr(), "1:0|2:0|3:0") << "a record that leaves the slots out gets them";
    // A hero whose slots the login does not give keeps what a record says.
    EXPECT_EQ(gems("lobby/out/level_up"), "71@1:0|2:0|3:0 72@1:301 ");
}

// A hero's attributes are the account's once a reply has moved them: every later record of the hero lists the
// base, fight and special attributes it lists with the account's values, and one never moved keeps what it says.
TEST_F(StandinAccountTest, AHerosMovedAttributesAreTheAccountsInEveryRecordOfIt) {
    write("replies/lobby/out/reload_hero_data.txtpb",
          "#! reply MsgHeroInfoResult\n"
          "hero_infos { hid: \"71\" cid: 1000 level: 1 attr_all { attr_base { attr_type: 1 attr_value: 26 } "
          "attr_base { attr_type: 2 attr_value: 22 } attr_fight { attr_type: 1 attr_value: 520 } "
          "attr_special { attr_type: 2 attr_value: 8 } } }\n"
          "hero_infos { hid: \"72\" cid: 1001 attr_all { attr_base { attr_type: 1 attr_value: 38 } } }\n");
    write("replies/lobby/out/level_up.txtpb",
          "#! start battr.71.1 26\n"
          "#! reply MsgHeroInfoResult\n"
          "hero_infos { hid: \"71\" cid: 1000 level: 2 attr_all { attr_base { attr_type: 1 attr_value: 26 } "
          "attr_base { attr_type: 2 attr_value: 22 } attr_fight { attr_type: 1 attr_value: 520 } "
          "attr_special { attr_type: 2 attr_value: 8 } } }\n"
          "#! move hero.71.level 1\n"
          "#! move battr.71.1 2\n"
          "#! set attr.71.1 560\n"
          "#! set sattr.71.2 9\n"
          "#! set battr.72.1 40\n");
    startWith(std::nullopt);
    auto attributes = [&](const std::string& path) {
        std::string body = post(path, {{"uid", "7"}});
        std::string out;
        ProtoMessage::MsgHeroInfoResult heroes;
        EXPECT_TRUE(heroes.ParseFromString(body.substr(1)));
        for (const auto& hero : heroes.hero_infos()) {
            out += hero.hid() + ":";
            for (const auto& a : hero.attr_all().attr_base()) out += " b" + std::to_string(a.attr_value());
            for (const auto& a : hero.attr_all().attr_fight()) out += " f" + std::to_string(a.attr_value());
            for (const auto& a : hero.attr_all().attr_special()) out += " s" + std::to_string(a.attr_value());
            out += "; ";
        }
        return out;
    };
    EXPECT_EQ(attributes("lobby/out/reload_hero_data"), "71: b26 b22 f520 s8; 72: b38; ");
    EXPECT_EQ(attributes("lobby/out/level_up"), "71: b28 b22 f560 s9; ");
    EXPECT_EQ(attributes("lobby/out/reload_hero_data"), "71: b28 b22 f560 s9; 72: b40; ")
        << "the login gives the attributes as the last reply left them, and adds none a record leaves out";
}

// "#! for LIST [if CONDITION]": a move, a set, a cost or a need done for each element, as a dressing moves each
// piece sent from its last holder to the hero, and an empty list does nothing. The needs and costs of all the
// elements are checked together first, so a feed of more stones than the account holds is refused whole.
TEST_F(StandinAccountTest, ForDoesADirectiveForEachElement) {
    write("replies/lobby/out/reload_hero_data.txtpb",
          "#! reply MsgHeroInfoResult\n"
          "hero_infos { hid: \"71\" cid: 1000 fight_value: 900 }\n"
          "hero_infos { hid: \"72\" cid: 1001 fight_value: 400 }\n");
    write("replies/lobby/out/dress.txtpb",
          "#! start piece.p1.slot 1\n"
          "#! start piece.p2.slot 2\n"
          "#! start piece.p3.slot 1\n"
          "#! reply ok\n"
          "#! for $form_ids need piece.$item.slot > 0 INVALID_PARAM\n"
          "#! for $form_ids set worn.${holder.$item:-}.${piece.$item.slot} \"\"\n"
          "#! for $form_ids set holder.$item \"$form_hid\"\n"
          "#! for $form_ids set worn.$form_hid.${piece.$item.slot} \"$item\"\n"
          "#! for $form_ids move hero.$form_hid.fight_value $index\n"
          "#! for ${nothing} move hero.$form_hid.fight_value 1000\n");
    write("replies/lobby/out/make.txtpb",
          "#! reply ok\n"
          "#! for 1|2|3|4|5 if $($index <= $form_count) move made 10\n");
    write("replies/lobby/out/feed.txtpb",
          "#! reply ok\n"
          "#! for $form_ids if $(${piece.$item.slot} = 0) cost 5:$item:1\n"
          "#! for $form_ids if $(${piece.$item.slot} > 0) cost 1:1:$(100 * ${piece.$item.slot})\n"
          "#! for $form_ids if $(${piece.$item.slot} = 0) move fed 10\n");
    write("replies/lobby/out/grant.txtpb", "#! reply ok\n#! gain 5:9:3|1:1:250\n");
    write("replies/lobby/out/worn.txtpb",
          "#! reply MsgStandinList\n"
          "#! each ${worn.$form_hid.1}|${worn.$form_hid.2}\n"
          "items { id: $index name: \"$item\" }\n"
          "#! end\n");
    startWith(std::nullopt);
    auto worn = [&](const std::string& hid) {
        const ProtoMessage::MsgStandinList pieces = list({{"uid", "7"}, {"hid", hid}}, "lobby/out/worn");
        std::string names;
        for (const auto& item : pieces.items()) names += std::to_string(item.id()) + item.name() + " ";
        return names;
    };
    // An empty element keeps its place: p2 is the third.
    ASSERT_EQ(code(post("lobby/out/dress", {{"uid", "7"}, {"hid", "71"}, {"ids", "p1||p2"}})), 1);
    EXPECT_EQ(worn("71"), "1p1 2p2 ");
    EXPECT_EQ(control_->account("7")["hero.71.fight_value"], 904);
    // p2 leaves 71 for 72, p1 stays.
    ASSERT_EQ(code(post("lobby/out/dress", {{"uid", "7"}, {"hid", "72"}, {"ids", "p3|p2"}})), 1);
    EXPECT_EQ(worn("71"), "1p1 ");
    EXPECT_EQ(worn("72"), "1p3 2p2 ");
    EXPECT_EQ(control_->account("7")["hero.72.fight_value"], 403);
    // A need done for each element: a piece the account does not know refuses the whole call.
    EXPECT_EQ(code(post("lobby/out/dress", {{"uid", "7"}, {"hid", "71"}, {"ids", "p2|p9"}})), 5);
    EXPECT_EQ(worn("71"), "1p1 ");
    EXPECT_EQ(worn("72"), "1p3 2p2 ");
    // "if CONDITION" keeps the elements for which it holds: as many pieces as were asked for.
    ASSERT_EQ(code(post("lobby/out/make", {{"uid", "7"}, {"count", "3"}})), 1);
    EXPECT_EQ(control_->account("7")["made"], 30);
    // Two stones and piece p2 (slot 2): 2 of goods 9 and 200 coins.
    ASSERT_EQ(code(post("lobby/out/grant", {{"uid", "7"}})), 1);
    const int64_t coins = control_->account("7")["1:1"];
    ASSERT_EQ(code(post("lobby/out/feed", {{"uid", "7"}, {"ids", "9|p2|9"}})), 1);
    EXPECT_EQ(control_->account("7")["5:9"], 1);
    EXPECT_EQ(control_->account("7")["1:1"], coins - 200);
    EXPECT_EQ(control_->account("7")["fed"], 20);
    // Two stones more than the one left: refused with the goods' shortage, nothing taken.
    EXPECT_EQ(code(post("lobby/out/feed", {{"uid", "7"}, {"ids", "9|9"}})), 36);
    EXPECT_EQ(control_->account("7")["5:9"], 1);
    EXPECT_EQ(control_->account("7")["fed"], 20);
}

TEST_F(StandinAccountTest, SharedBlocksServeEveryFileThatUsesThem) {
    // The level road written once: experience added, then each level whose need (100 a level) it fills passed.
    write("replies/level.rules",
          "# Levels.\n"
          "#! define pass_level\n"
          "#! set up $(if(${xp} >= 100 * ${level}, 1, 0))\n"
          "#! move xp $(0 - ${up} * 100 * ${level})\n"
          "#! move level ${up}\n"
          "#! define gain_xp AMOUNT\n"
          "#! move xp $AMOUNT\n"
          "#! use pass_level\n"
          "#! use pass_level\n"
          "#! push 5 MsgStandinItem { id: ${level} name: \"$AMOUNT\" }\n"
          "#! define win_mark\n"
          "#! set mark 1\n");
    write("replies/lobby/out/win.txtpb",
          "#! reply MsgStandinItem { id: ${xp} }\n#! use gain_xp 1250\n#! use win_mark\n");
    write("replies/lobby/out/chest.txtpb",
          "#! reply ok\n#! cost 1:1:10\n#! use gain_xp $(10 * $form_count)\n#! move chests 1\n");
    // A folder loaded later (a journey's) uses the blocks of those before it.
    fs::create_directories(root_ / "later/lobby/out");
    write("later/lobby/out/fast.txtpb", "#! reply ok\n#! use gain_xp 5\n");
    // and may write one of their blocks anew, for the earlier folders' files too.
    write("later/mark.rules", "#! define win_mark\n#! set mark 2\n");
    StandinOptions options;
    options.replyFolders = {root_ / "replies", root_ / "later"};
    options.pushSide = std::make_unique<RecordingPushSide>(pushes_, pushMutex_);
    server_ = std::make_unique<StandinServer>(std::move(options));
    server_->start();
    client_ = std::make_unique<httplib::Client>(server_->baseUrl());
    control_ = std::make_unique<StandinControl>(server_->baseUrl());

    // Level 12 and no experience: 1250 passes 12 (1200) and stops short of 13, the reply reads what is left.
    const auto won = reply<ProtoMessage::MsgStandinItem>("lobby/out/win", {{"uid", "7"}});
    EXPECT_EQ(won.id(), 50);
    EXPECT_EQ(control_->account("7")["level"], 13);
    EXPECT_EQ(control_->account("7")["mark"], 2);
    awaitPushes();
    const auto push = pushed<ProtoMessage::MsgStandinItem>(0);
    EXPECT_EQ(push.id(), 13);
    EXPECT_EQ(push.name(), "1250");
    // The value is worked out by the rule that uses it, with its own form, and its cost still comes first.
    ASSERT_EQ(code(post("lobby/out/chest", {{"uid", "7"}, {"count", "130"}})), 1);
    EXPECT_EQ(control_->account("7")["xp"], 50);
    EXPECT_EQ(control_->account("7")["level"], 14);
    EXPECT_EQ(control_->account("7")["chests"], 1);
    ASSERT_EQ(code(post("lobby/out/fast", {{"uid", "7"}})), 1);
    EXPECT_EQ(control_->account("7")["xp"], 55);
    // A rule given at run time may use them too.
    control_->reply("lobby/out/fast", "ok\n#! use gain_xp 1345");
    ASSERT_EQ(code(post("lobby/out/fast", {{"uid", "7"}})), 1);
    EXPECT_EQ(control_->account("7")["level"], 15);
    EXPECT_EQ(control_->account("7")["xp"], 0);
}

// The sample world's record of spending: every rule that spends gems moves it, so the hot spending streak counts a
// day once its spending reaches the day's goal of 200 gems, and opens that day's box, the spending rebate counts
// the gems, and the next week's streak counts from its own spending.
TEST_F(StandinAccountTest, SpendingGemsMovesTheAccountsRecordOfSpending) {
    startWithSample({"lobby/out/get_user_info_new", "lobby/out/get_task_condition", "lobby/out/get_task_reward",
                     "lobby/out/activity_tpl_get_info", "lobby/out/buy_turntable_num", "lobby/out/start_fast_fight",
                     "lobby/out/pelmsdk/standin_paid"});
    const FormFields seven{{"uid", "7"}};
    // The gems spent in all, the week's gems spent and its days that reached the goal, each with today's figure.
    auto spent = [&] {
        const auto out = reply<ProtoMessage::MsgTaskConditionResult>("lobby/out/get_task_condition", seven);
        std::string figures;
        for (const auto& condition : out.task_conditions())
            if (condition.type() == 134 || condition.type() == 1100 || condition.type() == 1101)
                figures += std::to_string(condition.value_all()) + "/" + std::to_string(condition.value_today()) + " ";
        return figures;
    };
    auto rebate = [&] {
        const auto out = reply<ProtoMessage::MsgActivityTplInfoResult>("lobby/out/activity_tpl_get_info", seven);
        return out.cost_count();
    };
    auto buySpin = [&] { return code(post("lobby/out/buy_turntable_num", {{"uid", "7"}, {"count", "1"}})); };
    auto claim = [&](const char* task) {
        return code(post("lobby/out/get_task_reward", {{"uid", "7"}, {"task_id", task}}));
    };
    const int64_t created = control_->account("7")["created"];
    const int64_t now = control_->status().now;
    EXPECT_EQ(spent(), "600/200 600/200 3/1 ");
    EXPECT_EQ(rebate(), 600);
    // The next day: 120 gems on three spins reach no goal yet, the fourth's 100 do.
    server_->setClockOffset(created + 86400 + 60 - now);
    EXPECT_EQ(spent(), "600/0 600/0 3/0 ");
    for (int spin = 0; spin < 3; ++spin) ASSERT_EQ(buySpin(), 1);
    EXPECT_EQ(spent(), "720/120 720/120 3/0 ");
    EXPECT_EQ(claim("3400"), 39);
    ASSERT_EQ(buySpin(), 1);
    EXPECT_EQ(spent(), "820/220 820/220 4/1 ");
    EXPECT_EQ(claim("3400"), 1);
    EXPECT_EQ(rebate(), 820);
    // Fast fights bought for gems count too, by what they took, and the day is counted once.
    const int64_t gems = control_->account("7")["1:2"];
    for (int fight = 0; fight < 3; ++fight) ASSERT_EQ(code(post("lobby/out/start_fast_fight", seven)), 1);
    const int64_t paid = gems - control_->account("7")["1:2"];
    EXPECT_GT(paid, 0);
    const std::string fought = std::to_string(820 + paid) + "/" + std::to_string(220 + paid) + " ";
    EXPECT_EQ(spent(), fought + fought + "4/1 ");
    EXPECT_EQ(rebate(), 820 + paid);
    // The next week (the first ends five days after the account was made) counts from nothing, the spending of all
    // time goes on; a top-up is no spending.
    server_->setClockOffset(created + 5 * 86400 + 3600 - now);
    post("lobby/out/pelmsdk/standin_paid", {{"uid", "7"}, {"product_id", "corvala.gold.980"}, {"order_id", "o"}});
    EXPECT_EQ(spent(), std::to_string(820 + paid) + "/0 0/0 0/0 ");
    for (int spin = 0; spin < 4; ++spin) ASSERT_EQ(buySpin(), 1);
    EXPECT_EQ(spent(), std::to_string(1040 + paid) + "/220 220/220 1/1 ");
    EXPECT_EQ(claim("3401"), 1);
}

TEST(StandinAccountDirectives, MistakesAreNamedWithTheirLine) {
    const char* const kBad[] = {
        "#! grant 1:2:30\n",                              // before its reply
        "#! reply ok\n#! cost 1:2\n",                     // not TYPE:ID:COUNT
        "#! reply ok\n#! cost 1:2:3 per=1m\n",            // a period without its end
        "#! reply ok\n#! cost 1:2:3 per=0 until=$now\n",  // no period
        "#! reply ok\n#! need n ~ 1 40\n",                // no such comparison
        "#! reply ok\n#! need n = 1\n",                   // no refusal
        "#! reply ok\n#! move n many\n",                  // not a number
        "#! reply ok\n#! sync user_sync_data\n",          // not a message reply
        "#! reply ${n}~1 ok\n",                           // a broken selector
        "#! start n\n",                                   // no value
        "#! reply ok\n#! for $form_ids grant 1:1:1\n",    // a for of a grant
        "#! reply ok\n#! for $form_ids\n",                // a for with nothing to do
        "#! reply ok\n#! for 1|2 if move n 1\n",          // a for whose condition is missing
    };
    for (const char* text : kBad) EXPECT_THROW(parseRuleFile(text, "bad.txtpb"), ReplyError) << text;
    RuleFile good = parseRuleFile("#! start uid=8 n 3\n#! reply ${n}>=2 ok\n#! move n -1\n#! sync\n", "good.txtpb");
    ASSERT_EQ(good.starts.size(), 1u);
    EXPECT_EQ(good.starts[0].value, 3);
    ASSERT_EQ(good.rules.size(), 1u);
    EXPECT_EQ(good.rules[0].whenAccount.size(), 1u);
    EXPECT_TRUE(good.rules[0].movesAccount());
}

}  // namespace standin
