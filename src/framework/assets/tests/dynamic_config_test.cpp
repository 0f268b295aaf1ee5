/*
 * Drives DynamicConfigManager against a fake server and a temporary data folder, on a clock that
 * the tests move by hand. The manager posts the tags it knows, and the test then answers by
 * calling the ok or fail callback that FakeServer kept. An accepted reply reaches the registered
 * listeners and is cached in one .dat file per type, which a new manager in the same folder reads
 * back. The fixture installs the folders and host objects first, because the managers depend on
 * them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestContent.h"
#include "engine/core/Clock.h"
#include "engine/util/Codec.h"
#include "framework/assets/AssetsHost.h"
#include "framework/assets/DynamicConfigManager.h"

using namespace Tavrel;
namespace fs = std::filesystem;

namespace {

// Posts are stored and not answered, so a test decides when each request ends and whether it
// succeeds.
struct FakeServer : IGameRequests {
    struct Call {
        std::string path;
        std::vector<std::pair<std::string, std::string>> fields;
        std::function<void(const std::string&)> ok;
        std::function<void()> fail;
    };
    std::vector<Call> calls;
    void post(const std::string& path, const std::vector<std::pair<std::string, std::string>>& fields,
              std::function<void(const std::string&)> ok, std::function<void()> fail) override {
        calls.push_back({path, fields, std::move(ok), std::move(fail)});
    }
    // Picks the "values" field out of post i, where the manager lists its tags as type:tag pairs
    // joined by |. A bad index throws from at() instead of reading past the end.
    std::string values(std::size_t i = 0) const {
        for (const auto& [k, v] : calls.at(i).fields)
            if (k == "values") return v;
        return "";
    }
};

struct Fields : ICommonFormFields {
    std::vector<std::pair<std::string, std::string>> commonFields() const override {
        return {{"pid", "1"}, {"uid", "2"}, {"token", "t"}};
    }
};

struct Listener : engine::Object {
    std::vector<std::string> got;
    void onConfig(google::protobuf::io::CodedInputStream& in) {
        std::string bytes;
        // BytesUntilLimit is -1 when the stream has no limit, and up to 1024 bytes are asked for
        // then.
        in.ReadString(&bytes, in.BytesUntilLimit() < 0 ? 1024 : in.BytesUntilLimit());
        got.push_back(bytes);
    }
};

// Each entry is parse type, tag, need_refresh and text, in that order. The text goes in unchanged,
// so callers encode it themselves or pass something that cannot be decoded.
std::string reply(std::vector<std::tuple<int, std::string, bool, std::string>> entries) {
    ProtoMessage::MsgDynamicConfigs msg;
    for (auto& [type, guid, refresh, text] : entries) {
        auto* c = msg.add_configs();
        c->set_parse_type(type);
        c->set_guid(guid);
        c->set_need_refresh(refresh);
        c->set_config(text);
    }
    return msg.SerializeAsString();
}

class DynamicConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Clock::instance().useSteps(0.1, 1'700'000'000);
        FilePathHelper::setFolders((c.root / "data").string(), c.shipped().string());
        AssetsHost::setGameRequests(&server);
        AssetsHost::setCommonFormFields(&fields);
    }
    void TearDown() override {
        // The host was given addresses of fixture members, which die with the fixture, so both are
        // taken back here.
        AssetsHost::setGameRequests(nullptr);
        AssetsHost::setCommonFormFields(nullptr);
    }
    fs::path file(const char* name) { return fs::path(FilePathHelper::DYNAMIC_CONFIG_DIR()) / name; }

    testcontent::Content c;
    FakeServer server;
    Fields fields;
    Listener listener;
};

TEST_F(DynamicConfigTest, FirstStartAsksForEveryTypeAndCachesWhatComesBack) {
    DynamicConfigManager m;
    m.RegisterCallBack(DynamicConfigType::CustomGift, {&listener, &Listener::onConfig}, true);
    m.RefreshAllConfig();
    ASSERT_EQ(server.calls.size(), 1u);
    EXPECT_EQ(server.calls[0].path, "dynamicconfig/getall");
    EXPECT_EQ(server.calls[0].fields.front().first, "pid");
    // Nothing is cached yet, so each type is sent with tag 0.
    EXPECT_EQ(server.values(), "CountryWar:0|CustomGift:0|CustomGiftCopy:0");
    m.RefreshAllConfig();
    EXPECT_EQ(server.calls.size(), 1u) << "once a minute of server time";

    // Types 0, 3 and 4 return in the next request as the tags of CountryWar, CustomGift and
    // CustomGiftCopy. Type 1 is not among the types asked for. CountryWar's text is empty, yet it
    // still gets a tag and a file.
    server.calls[0].ok(reply({{0, "g0", true, ""},
                              {3, "g3", true, engine::codec::base64Encode("gift")},
                              {4, "g4", true, engine::codec::base64Encode("copy")},
                              {1, "x", true, ""}}));
    EXPECT_EQ(listener.got, (std::vector<std::string>{"gift"}));
    for (auto name : {"CountryWar.dat", "CustomGift.dat", "CustomGiftCopy.dat"}) EXPECT_TRUE(fs::exists(file(name)));

    engine::Clock::instance().skip(60);
    m.RefreshAllConfig();
    ASSERT_EQ(server.calls.size(), 2u);
    EXPECT_EQ(server.values(1), "CountryWar:g0|CustomGift:g3|CustomGiftCopy:g4");
    server.calls[1].fail();
    EXPECT_EQ(m.pack(DynamicConfigType::CustomGift)->guid, "g3") << "a failure changes nothing";

    // Shares the folder with m, so it starts from the files written above without a request of its
    // own.
    DynamicConfigManager next;
    Listener later;
    next.RegisterCallBack(DynamicConfigType::CustomGift, {&later, &Listener::onConfig}, true);
    EXPECT_EQ(later.got, (std::vector<std::string>{"gift"})) << "the cache is delivered before any reply";
    Listener empty;
    next.RegisterCallBack(DynamicConfigType::CountryWar, {&empty, &Listener::onConfig}, true);
    EXPECT_TRUE(empty.got.empty()) << "an empty cached message is not delivered";
}

TEST_F(DynamicConfigTest, TextThatIsNotBase64KeepsTheOldTagAndMessage) {
    DynamicConfigManager m;
    m.RefreshAllConfig();
    server.calls[0].ok(reply({{3, "g1", true, engine::codec::base64Encode("one")}}));
    // With false as the last argument the cached "one" is not delivered on registration, so
    // anything in listener.got would come from the reply below.
    m.RegisterCallBack(DynamicConfigType::CustomGift, {&listener, &Listener::onConfig}, false);
    // Handing the message straight to the handler avoids a second request, which would have to
    // wait out the minute.
    m._OnGetConfig([] {
        ProtoMessage::MsgDynamicConfigs msg;
        msg.ParseFromString(reply({{3, "g2", true, "%%%not base64"}, {4, "g4", false, "AAAA"}}));
        return msg;
    }());
    EXPECT_TRUE(listener.got.empty());
    EXPECT_EQ(m.pack(DynamicConfigType::CustomGift)->guid, "g1");
    EXPECT_EQ(m.pack(DynamicConfigType::CustomGift)->_message, "one");
    EXPECT_EQ(m.pack(DynamicConfigType::CustomGiftCopy)->guid, "0") << "need_refresh false is skipped";
    EXPECT_FALSE(fs::exists(file("CustomGiftCopy.dat")));
}

TEST_F(DynamicConfigTest, AnIncompleteOrDamagedCacheIsThrownAwayWhole) {
    {
        DynamicConfigManager m;
        m.RefreshAllConfig();
        server.calls[0].ok(reply({{0, "a", true, ""}, {3, "b", true, ""}, {4, "c", true, ""}}));
    }
    // Two intact files remain, but one missing file is enough to drop the set: CustomGift loses
    // tag "b" and its file too.
    fs::remove(file("CountryWar.dat"));
    DynamicConfigManager partial;
    EXPECT_EQ(partial.pack(DynamicConfigType::CustomGift)->guid, "");
    EXPECT_FALSE(fs::exists(file("CustomGift.dat"))) << "the others are deleted";

    fs::create_directories(FilePathHelper::DYNAMIC_CONFIG_DIR());
    // All three files exist this time, so their content and not a missing file is what gets them
    // rejected.
    for (auto name : {"CountryWar.dat", "CustomGift.dat", "CustomGiftCopy.dat"})
        std::ofstream(file(name), std::ios::binary) << "DCP1\xff\xff\xff\x7f";
    DynamicConfigManager damaged;
    EXPECT_EQ(damaged.pack(DynamicConfigType::CountryWar)->guid, "");
}

}  // namespace
