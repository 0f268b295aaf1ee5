// The chat model: histories, pushed lines, server texts and notices, seen marks, the language channel, faces.

#include "ChatFixture.h"
#include "Game/Chat/ChatCommand.h"
#include "Game/Chat/ChatInfo.h"
#include "Game/Chat/ChatProxy.h"
#include "Game/Chat/ChatText.h"
#include "Game/Chat/ChatViewInfo.h"
#include "Game/Chat/FacePackageConfig.h"
#include "framework/core/LocalData.h"
#include "framework/ui/text/Lang.h"

using namespace chattest;

namespace {

class Model : public ChatTest {};

// The first reply leaves out the guild, so one load covers both a present and an absent history.
// World lines arrive at 30, 10, 20 and 20 and must be held as 10, 20, 20, 30, with b1 still before
// b2.
TEST_F(Model, HistoriesAreHeldInTimeOrderAndAnnounceEachChannelOnlyAtTheFirstLoad) {
    Events init;
    // Attached before the load, because the announcements are raised during it.
    ChatProxy::Instance().observer().attach(ObserverCode::INIT_CHAT_MESSAGE, {&init, &Events::on}, false);
    auto reply = sampleUser();
    *reply.mutable_world_chat_info() = history({line(30, "c"), line(10, "a"), line(20, "b1"), line(20, "b2")});
    *reply.mutable_zone_chat_info() = history({line(5, "z")});
    *reply.mutable_language_chat_info() = history({line(6, "l")});
    User::_onGetUserInfo(reply);
    EXPECT_EQ(texts(ChatChannelProxy::World().ChatList()), (std::vector<std::string>{"a", "b1", "b2", "c"}));
    EXPECT_TRUE(ChatChannelProxy::Guild().ChatList().empty()) << "no guild history: an empty list";
    std::vector<ChatType> announced;
    for (const auto& a : init.seen) announced.push_back(a.get<ChatType>());
    // Comparing whole vectors checks the order of the announcements as well as their number.
    EXPECT_EQ(announced, (std::vector<ChatType>{ChatType::WORLD, ChatType::ZONE, ChatType::LANGUAGE}));

    init.seen.clear();
    *reply.mutable_guild_chat_info() = history({line(7, "g")});
    // The world, zone and language histories come again in this reply; their channels were
    // announced by the first load and must stay silent.
    User::_onGetUserInfo(reply);
    ASSERT_EQ(init.seen.size(), 1u) << "only the guild's first history is new";
    EXPECT_EQ(init.seen[0].get<ChatType>(), ChatType::GUILD);
    EXPECT_EQ(texts(ChatChannelProxy::World().ChatList()).size(), 4u) << "a reload replaces, it does not add";
}

TEST_F(Model, ServerTextsAreResolvedByChannel) {
    // Each lookup knows a single id, 12 or 3, so 99 in the rows below is a well-formed id that
    // names nothing.
    ChatInfo::setCountryWarNames(
        [](int32_t id) { return id == 12 ? std::optional<std::string>("Ironhold") : std::nullopt; },
        [](int32_t id) { return id == 3 ? std::optional<std::string>("Siege Ram") : std::nullopt; });
    // With ",12,3" added, the two fields become "Ironhold" and "Siege Ram". The bad variants below
    // each spoil one of those fields: missing, not a number, unknown, or too large for an int32_t.
    const std::string goods = "COUNTRY_WAR_USE_GOODS_NOTIFY_MESSAGE";
    // In a row that must not be resolved, stored equals text. The guild war notice is listed
    // twice, as it is resolved under GUILD and left alone under WORLD.
    struct Case {
        ChatType type;
        std::string text;
        std::string stored;
    } cases[] = {
        {ChatType::WORLD, "#CHAT_TITLE", Lang::get("CHAT_TITLE")},
        {ChatType::WORLD, "#A", "#A"},
        {ChatType::WORLD, "#é", "#é"},  // three bytes, two UTF-16 units: not a key
        {ChatType::WORLD, "$CLICKABLE$#CHAT_TITLE", "$CLICKABLE$#CHAT_TITLE"},
        {ChatType::WORLD, "GUILD_WAR_SIGN_UP_NOTIFY_MESSAGE", "GUILD_WAR_SIGN_UP_NOTIFY_MESSAGE"},
        {ChatType::GUILD, "GUILD_WAR_SIGN_UP_NOTIFY_MESSAGE", Lang::get("GUILD_WAR_SIGN_UP_NOTIFY_MESSAGE")},
        {ChatType::GUILD, "hello", "hello"},
        {ChatType::GUILD, goods + ",12,3", Lang::format(goods, "Ironhold", "Siege Ram")},
        {ChatType::GUILD, "COUNTRY_WAR_XUAN_ZHAN_NOTIFY_MESSAGE,12",
         Lang::format("COUNTRY_WAR_XUAN_ZHAN_NOTIFY_MESSAGE", "Ironhold")},
        {ChatType::GUILD, "COUNTRY_WAR_BATTLE_RESULT_NOTIFY_MESSAGE,Aria,CHAT_TAB_WORLD,CHAT_TAB_ZONE",
         Lang::format("COUNTRY_WAR_BATTLE_RESULT_NOTIFY_MESSAGE", "Aria", Lang::get("CHAT_TAB_WORLD"),
                      Lang::get("CHAT_TAB_ZONE"))},
        // Any member can type these: a notice that lacks a field, has a broken id or names no row stays as it came.
        {ChatType::GUILD, goods + ",12", goods + ",12"},
        {ChatType::GUILD, goods + ",12,x3", goods + ",12,x3"},
        {ChatType::GUILD, goods + ",99,3", goods + ",99,3"},
        {ChatType::GUILD, goods + ",12,-", goods + ",12,-"},
        {ChatType::GUILD, goods + ",99999999999999999999,3", goods + ",99999999999999999999,3"},
        {ChatType::GUILD, "COUNTRY_WAR_XUAN_ZHAN_NOTIFY_MESSAGE", "COUNTRY_WAR_XUAN_ZHAN_NOTIFY_MESSAGE"},
        {ChatType::GUILD, "COUNTRY_WAR_BATTLE_RESULT_NOTIFY_MESSAGE,Aria",
         "COUNTRY_WAR_BATTLE_RESULT_NOTIFY_MESSAGE,Aria"},
        {ChatType::GUILD, "COUNTRY_WAR_CLOSE", Lang::get("COUNTRY_WAR_CLOSE")},
    };
    for (const auto& c : cases) EXPECT_EQ(ChatInfo::resolveText(c.type, c.text), c.stored) << c.text;
}

// Sends an own line, a system notice, a line in another language and a refused push, then checks
// the event count, the queue and the channel lists separately, since a line may reach one and not
// another.
TEST_F(Model, APushIsQueuedHeldByItsChannelAndAnnounced) {
    // Set before the pushes, so that the one sent by uid "7" counts as the player's own.
    User::uid = "7";
    // This table can only give "EN" or "en_global", so the "ru_global" line below is foreign
    // whichever language is in use.
    ChatChannelProxy::Language().setLanguageChannel("EN:en_global;");
    Events got;
    ChatProxy::Instance().observer().attach(ObserverCode::GET_CHAT_MESSAGE, {&got, &Events::on}, false);
    ChatCommand::onChatMessage(pushed(ChatType::WORLD, "mine", "7"));
    ChatCommand::onChatMessage(pushed(ChatType::ZONE, "notice", ""));
    auto foreign = pushed(ChatType::LANGUAGE, "privet");
    foreign.set_languange_channel("ru_global");
    ChatCommand::onChatMessage(foreign);
    auto refused = pushed(ChatType::WORLD, "never");
    // pushed() fills in result code 1; any line left in the queue by this push would fail the null
    // check on the fourth take.
    refused.set_result_code(5);
    ChatCommand::onChatMessage(refused);

    EXPECT_EQ(got.seen.size(), 3u) << "the refused push fires nothing";
    // Each call removes one line, oldest first: the own line, the notice, the foreign line, then
    // null.
    ChatInfoPtr own = ChatProxy::Instance().getChatMessage();
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->if_self);
    ChatInfoPtr system = ChatProxy::Instance().getChatMessage();
    ASSERT_TRUE(system);
    EXPECT_FALSE(system->uid.has_value());
    EXPECT_TRUE(system->name.empty());
    EXPECT_FALSE(system->if_self);
    EXPECT_TRUE(ChatProxy::Instance().getChatMessage()) << "another language's line is still queued";
    EXPECT_FALSE(ChatProxy::Instance().getChatMessage());
    EXPECT_FALSE(ChatProxy::Instance().ifHaveMessageNew());
    // Emptying the queue leaves the channel lists as they were, since they hold their own pointers
    // to the lines.
    EXPECT_EQ(texts(ChatChannelProxy::World().ChatList()), std::vector<std::string>{"mine"});
    EXPECT_TRUE(ChatChannelProxy::Language().ChatList().empty()) << "not the player's language channel";
}

// The last line is at 200. A mark of 200 gives no dot and no event; a mark of 150 gives a dot, and
// marking as seen then stores 200 and raises one event.
TEST_F(Model, TheSeenMarkMovesOnlyForwardAndDrivesTheDot) {
    User::_onGetUserInfo([&] {
        auto r = sampleUser();
        *r.mutable_world_chat_info() = history({line(100, "a"), line(200, "b")});
        return r;
    }());
    auto& world = ChatChannelProxy::World();
    Tavrel::LocalData::getInstance().setInt(world.localKey(), 200);
    EXPECT_FALSE(world.RedPoint()) << "a mark equal to the last line";
    Events got;
    ChatProxy::Instance().observer().attach(ObserverCode::GET_CHAT_MESSAGE, {&got, &Events::on}, false);
    world.setInfoLocalData();
    EXPECT_TRUE(got.seen.empty());
    Tavrel::LocalData::getInstance().setInt(world.localKey(), 150);
    EXPECT_TRUE(world.RedPoint());
    EXPECT_TRUE(ChatProxy::Instance().RedPoint());
    world.setInfoLocalData();
    // The key is spelled out rather than taken from localKey(), so a renamed key fails here.
    EXPECT_EQ(Tavrel::LocalData::getInstance().getInt("world_chat_last_send_time"), 200);
    EXPECT_EQ(got.seen.size(), 1u);
    EXPECT_FALSE(world.RedPoint());
}

// Needs a language channel that no earlier case has set, because the first check expects it to be
// still empty.
TEST_F(Model, TheLanguageChannelComesFromTheTableOrIsEnglish) {
    auto& language = ChatChannelProxy::Language();
    language.setLanguageChannel("");
    EXPECT_EQ(language.LanguageChannel(), "") << "an empty table keeps the channel";
    // Nothing saved is Japanese.
    language.setLanguageChannel("CN:c1;EN:e1;broken;JP:j1;JP:j2;;");
    // The entry without a colon is skipped, the closing semicolons are dropped, and the second JP
    // entry replaces the first.
    EXPECT_EQ(language.LanguageChannel(), "j2");
    // Without a JP entry the fallback must also replace the "j2" held from the table before.
    language.setLanguageChannel("CN:c1;EN:e1;");
    EXPECT_EQ(language.LanguageChannel(), "EN") << "the text EN itself, not what EN maps to";
}

TEST_F(Model, OnlyCommonPackagesMakeFaces) {
    const auto& names = ChatProxy::Instance().ListFacePackageName();
    ASSERT_FALSE(names.empty());
    EXPECT_TRUE(ChatProxy::Instance().FacePackageName("btn_chat_biaoqing_01"));
    EXPECT_FALSE(ChatProxy::Instance().FacePackageName("btn_chat_biaoqing_vip_01")) << "a package not common";
    // Builds a record straight from a text and a sender side, with no server message involved.
    auto face = [](const std::string& text, bool self) {
        auto info = std::make_shared<ChatInfo>();
        info->message = text;
        info->if_self = self;
        return ChatViewInfo::CreateMessage(info);
    };
    EXPECT_EQ(face("btn_chat_biaoqing_01", true)->message_type(), ChatMessageType::Message_Self_Face);
    EXPECT_EQ(face("btn_chat_biaoqing_01", true)->display_message(),
              "Assets/Textures/UIResources/Common/~pictures/ChatFacePackage/btn_chat_biaoqing_01.png");
    EXPECT_EQ(face("btn_chat_biaoqing_vip_01", false)->message_type(), ChatMessageType::Message);
    // The line contains a valid name but is not equal to it, so it stays text.
    EXPECT_EQ(face("a btn_chat_biaoqing_01", false)->message_type(), ChatMessageType::Message);
    auto translated = face("hola", false);
    translated->TranslateText("hello");
    translated->TranslateText("hi");
    EXPECT_EQ(translated->display_message(), "hola\n\n<color=#5dbfd4>hello</color>") << "the first translation wins";
}

// A plain TEST without the chat fixture: these functions work on the text alone and need neither
// the server nor the device store.
TEST(ChatText, TrimsUnicodeSpaceAndCountsUtf16Units) {
    struct Case {
        std::string text, trimmed;
    };
    const Case cases[] = {
        {"\u3000 \t hi there\u00A0\n", "hi there"},
        {"\u2003", ""},
        {"", ""},
        {"\u2028x\u205F y\u2029", "x\u205F y"},
        {" \U0001F600 ", "\U0001F600"},
        {"\uFFFD ", "\uFFFD"},
        // Broken bytes are kept as replacements, one each, wherever they stand; the spaces beside them still go.
        {"\xFF ok", "\uFFFD ok"},
        {" a\xC3 b ", "a\uFFFD b"},
        {"ab \xE2\x80", "ab \uFFFD\uFFFD"},
        {"\xED\xA0\x80 ", "\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(ChatText::trim(c.text), c.trimmed) << c.text;
    // The letter is one unit and the emoji, beyond U+FFFF, is a surrogate pair of two.
    EXPECT_EQ(ChatText::units("a😀"), 3u);
}

}  // namespace
