/*
 * Checks the text and byte codecs, the result code names and the log reports against literal
 * expected values. The codec and name tests call their functions directly. The log tests go
 * through a fixture that points the log service at a loopback HTTP server and answers its
 * questions about user, device and network from a recording host. Each of them logs, runs frames
 * until the requests are answered, and only then compares the bodies the server saw.
 */
#include <google/protobuf/wrappers.pb.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "PushTestKit.h"
#include "RecordingHost.h"
#include "engine/net/tests/LoopbackHttpServer.h"
#include "framework/net/HttpService.h"
#include "framework/net/LogService.h"
#include "framework/net/NetUtil.h"
#include "framework/net/ResultCode.h"
#include "framework/ui/text/Lang.h"

using namespace Tavrel;

namespace {

TEST(Codecs, Base64FollowsTheStandardAlphabetAndRefusesAnythingElse) {
    // Lengths 0 to 3 cover no padding, two pads and one. The bytes fb ff split into the six-bit
    // values 62, 63 and 60, which reach the last two letters of the alphabet: "+/8=".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xfb\xff", "+/8="}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(base64Encode({plain.begin(), plain.end()}), encoded);
        const auto decoded = base64Decode(encoded);
        EXPECT_EQ(std::string(decoded.begin(), decoded.end()), plain);
    }
    // In order: a length that is no multiple of four, three pads, a trailing newline, text after
    // the padding, and a letter of the URL alphabet.
    for (const std::string bad : {"Zg=", "Z===", "Zm9v\n", "Zg==Zg==", "Zm-v"}) {
        EXPECT_THROW(base64Decode(bad), std::runtime_error) << bad;
    }
}

TEST(Codecs, MessagesTravelAsBytesAndText) {
    google::protobuf::StringValue value;
    // A message with default values serializes to no bytes, hence the empty text.
    EXPECT_EQ(NetUtil::parseToHttpStr(value), "");
    value.set_value("hi");
    const std::string text = NetUtil::parseToHttpStr(value);
    EXPECT_EQ(text, "CgJoaQ==");  // field 1, length 2, "hi"
    google::protobuf::StringValue back;
    NetUtil::parseFromHttpStr(text, back);
    EXPECT_EQ(back.value(), "hi");
    // Empty text leaves the target as it was, so "hi" from the read before is still there.
    NetUtil::parseFromHttpStr("", back);
    EXPECT_EQ(back.value(), "hi");
    // "CgJo" decodes to 0a 02 68: the length says two bytes and only one follows.
    EXPECT_THROW(NetUtil::parseFromHttpStr("CgJo", back), std::runtime_error);

    EXPECT_NE(IMessageExtesion::Create("google.protobuf.StringValue"), nullptr);
    EXPECT_EQ(IMessageExtesion::Create("ProtoMessage.NoSuchMessage"), nullptr);
    EXPECT_TRUE(IMessageExtesion::IsMessage<google::protobuf::StringValue>());
    EXPECT_FALSE(IMessageExtesion::IsMessage<int>());
}

TEST(Codecs, ScalarReadsAndTheSeveralMessagePayload) {
    // The ten-byte varint of -5: protobuf extends a negative int32 to 64 bits before writing it.
    const uint8_t negative[] = {0xfb, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01};
    google::protobuf::io::CodedInputStream numbers(negative, sizeof negative);
    EXPECT_EQ(CodedInputStreamExtesion::Read<int32_t>(numbers), -5);
    // One stream without bytes, three outcomes: a bool needs a byte and throws runtime_error, a
    // message may be zero bytes long and comes back with defaults, and double is refused with
    // logic_error whatever the input.
    google::protobuf::io::CodedInputStream empty(negative, 0);
    EXPECT_THROW(CodedInputStreamExtesion::Read<bool>(empty), std::runtime_error);
    EXPECT_EQ(CodedInputStreamExtesion::Read<google::protobuf::StringValue>(empty).value(), "");
    EXPECT_THROW(CodedInputStreamExtesion::Read<double>(empty), std::logic_error);

    google::protobuf::StringValue a, b;
    a.set_value("x");
    // The payload is a count, then for each message the length of its type name, the name, the
    // length of its bytes and the bytes. One char holds a length only below 128; here the name has
    // 27 characters and the messages 3 and 0 bytes.
    std::string payload = "\x02";
    for (const auto* m : {&a, &b}) {
        const std::string name = "google.protobuf.StringValue";
        const std::string bytes = m->SerializeAsString();
        payload += static_cast<char>(name.size()) + name + static_cast<char>(bytes.size()) + bytes;
    }
    NetData packet;
    packet.writeString(base64Encode({payload.begin(), payload.end()}));
    const auto messages = IMessageExtesion::ReadMessages(packet);
    // The second message has no bytes and must still be counted.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(static_cast<const google::protobuf::StringValue&>(*messages[0]).value(), "x");
}

// The English text keys of every content folder of the checkout.
std::set<std::string> englishTextKeys() {
    namespace fs = std::filesystem;
    std::set<std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(CORVALA_SOURCE_DIR)) {
        const auto& path = entry.path();
        if (path.filename() != "texts.en.csv" || path.parent_path().filename() != "content") continue;
        if (path.string().find("/build/") != std::string::npos) continue;
        std::ifstream in(path);
        std::string header;
        std::getline(in, header);  // "key,text"; the packed table calls them "name,value"
        std::stringstream csv;
        csv << "name,value\n" << in.rdbuf();
        // A key found in several folders is kept once.
        for (const auto& [key, text] : LangBase::readCsvRows(csv.str())) keys.insert(key);
    }
    return keys;
}

// Every refusal the game can toast has an English text; the failure lists the names that have none.
TEST(ResultCodes, EveryNameHasAnEnglishText) {
    const auto keys = englishTextKeys();
    // Checked first, so that a search that found no texts says so instead of listing every code as
    // missing.
    ASSERT_TRUE(keys.count("CONFIRM")) << "no texts found under " << CORVALA_SOURCE_DIR;
    // Gathers all the gaps before comparing, so one run shows the whole list.
    std::string missing;
    for (const auto& [value, name] : ServerShared::resultCodeNames())
        if (name != "SUCCESS" && !keys.count(std::string(name)))
            missing += " " + std::to_string(value) + ":" + std::string(name);
    EXPECT_EQ(missing, "") << "result codes without an English text";
    // Pins the size of the table: adding or removing a code means changing this number too.
    EXPECT_EQ(ServerShared::resultCodeNames().size(), 362u);
}

TEST(ResultCodes, NamesAreTheTextKeys) {
    using ServerShared::ResultCode;
    EXPECT_EQ(ServerShared::resultCodeName(ResultCode::SERVER_REEOR_Pelmora), "SERVER_REEOR_Pelmora");
    // A value without a name, such as 14, comes back as its digits.
    EXPECT_EQ(ServerShared::resultCodeName(static_cast<ResultCode>(14)), "14");
    EXPECT_EQ(ServerShared::resultCodeName(static_cast<ResultCode>(190)), "ARMOR_ILLUSION_CAN_NOT_SELL");
    EXPECT_EQ(static_cast<uint32_t>(ResultCode::TODAY_REWARD_HAVE_RECEIVE), 1600u);
    EXPECT_EQ(ServerShared::ResultCodeExtensions::ParseException("boom").code, ResultCode::SERVER_ERROR);
    EXPECT_STREQ(ServerShared::ResultCodeExtensions::parseException(ResultCode::FAIL).what(), "");
    // Two names share one number here, so code that switches on the number cannot tell them apart.
    EXPECT_EQ(ServerShared::ProcDefination::GUILD_MEMBER_POSITION_CHANGE,
              ServerShared::ProcDefination::WORLD_BOSS_NOTIFY_FIGHT_TIME_END);
    EXPECT_EQ(ServerShared::ProcDefination::LOBBY_NOTIFY_USER_CHAT_PRIVATE_MESSAGE, 10033);
}

// Members are built before SetUp runs, so the host is installed and the server has its port by
// then. The log address is static and is set again for each test, because each has its own server.
class LogServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pushkit::useSteppedClock();
        LogService::SetHostAddress("http://127.0.0.1:" + std::to_string(server.port));
    }
    std::vector<std::string> bodies(const std::string& path) {
        std::vector<std::string> found;
        for (const auto& seen : server.seen())
            if (seen.path == path) found.push_back(seen.body);
        return found;
    }
    // Runs at least ten frames even when nothing is in flight. ASSERT_TRUE returns from this
    // helper only, so the test goes on to its own checks after a failed wait.
    void settle() { ASSERT_TRUE(pushkit::settle(10)); }

    RecordingHost host;
    loopback::LoopbackHttpServer server;
};

TEST_F(LogServiceTest, ReportsCarryTheirFieldsInOrder) {
    const std::string client =
        "device=phone&os_type=os&country=KR&device_id=dev-1&package_version=1.2&client_version=77";
    LogService::LogLoading("login_3");
    LogService::LogButtonClick("Btn_mail");
    // Set before any frame runs, yet the first click must still arrive with an empty uid: the
    // fields are fixed when the call is made.
    host.uid = "42";
    LogService::LogButtonClick("Btn_mail");
    settle();
    EXPECT_EQ(bodies("/log/outer/loading"), std::vector<std::string>{"step_id=login_3&" + client});
    auto clicks = bodies("/log/outer/button_click");
    std::sort(clicks.begin(), clicks.end());  // transfers run side by side and may arrive in either order
    // The device fields go along only while the uid is empty. '&' sorts before '4', which puts
    // that body first.
    EXPECT_EQ(clicks, (std::vector<std::string>{"uid=&button=Btn_mail&" + client, "uid=42&button=Btn_mail"}));
    // The two clicks add no analytics event.
    EXPECT_EQ(host.events, std::vector<std::string>{"loading"});
}

TEST_F(LogServiceTest, GuideEventsOfOneSecondGetIncreasingTimes) {
    // The server clock stands still at whole seconds, so later events are moved on by a
    // millisecond each: the third gets 1700000000002.
    for (int i = 0; i < 3; ++i) LogService::LogGuide(1, 2, 3, i);
    ASSERT_EQ(host.timedEvents.size(), 3u);
    EXPECT_EQ(host.timedEvents[0], std::make_pair(std::string("guide 1&2&3&0"), host.now * 1000));
    EXPECT_EQ(host.timedEvents[2].second, host.now * 1000 + 2);
}

TEST_F(LogServiceTest, OfflineConnectionEventsWaitAndFollowTheNextOnlineFlush) {
    host.reach = NetReach::NotReachable;
    // Types 200 to 224 are logged offline and 20 are kept. The expected set below holds 200 to
    // 219, so a full queue drops the newcomers, not the oldest.
    for (int i = 0; i < 25; ++i) LogService::LogNetwork(200 + i, "node", true);
    settle();
    EXPECT_EQ(LogService::waitingEvents(), 20u);
    host.reach = NetReach::Wifi;
    // With false as last argument the event is sent by itself and the 20 stay; the call with true
    // then sends them as well.
    LogService::LogNetwork(104, "node", false);
    settle();
    EXPECT_EQ(LogService::waitingEvents(), 20u);
    LogService::LogNetwork(102, "node", true);
    settle();
    EXPECT_EQ(LogService::waitingEvents(), 0u);
    // Transfers run side by side, so arrival order is not posting order; the set is what counts.
    const auto sent = bodies("/log/outer/network");
    std::multiset<int> types;
    for (const auto& body : sent) {
        EXPECT_EQ(body.rfind("uid=&type=", 0), 0u) << body;
        // "uid=&type=" is 10 characters long, so the number starts at index 10, and stoi stops at
        // the next '&'.
        types.insert(std::stoi(body.substr(10)));
        // Index 5 follows "uid=&", so this picks the 2xx events. They must report the network
        // state of the moment they were logged, although they travel over Wifi.
        if (body.find("type=2") == 5) EXPECT_NE(body.find("environment=NOT_REACHABLE&occur_time="), std::string::npos);
    }
    std::multiset<int> expected = {102, 104};
    for (int i = 0; i < 20; ++i) expected.insert(200 + i);
    EXPECT_EQ(types, expected);
}

}  // namespace
