// The chat page with the sample player: which channel it opens on, where new lines go while it is open or
// hidden, the send checks, faces, and the message cells.

#include <algorithm>
#include <chrono>

#include "ChatFixture.h"
#include "Game/Chat/ChatCommand.h"
#include "Game/Chat/ChatPrivateProxy.h"
#include "Game/Chat/ui/ChatMessageTemplates.h"
#include "Game/Chat/ui/ChatOSAController.h"
#include "Game/Chat/ui/ChatUIScene.h"
#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "engine/text/RichText.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/LocalData.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/text/HyperlinkText.h"

using namespace chattest;

namespace {

// Runs the chat page in a headless window and drives it from both sides: pushes enter through
// ChatCommand::onChatMessage, while typing and clicks go through the bound controls. Results are
// read from the channel lists, the red dots and the requests the scripted server recorded. The
// fixture prepares the window, layouts and page, then loads the sample user, but leaves the page
// closed, so a test can set limits or seen times before open(). frames() lets the page update, and
// settle() lets requests finish. The date tests use no page at all.
class Scene : public ChatTest {
  protected:
    void SetUp() override {
        ChatTest::SetUp();
        window = engine::Window::open({.width = 720, .height = 1280, .headless = true, .installHooks = false});
        ASSERT_TRUE(window);
        playertest::addLayouts({playertest::sourceDir() / "src/Game/Chat/ui",
                                playertest::sourceDir() / "src/Game/Lobby/ui",
                                playertest::sourceDir() / "src/Game/Friend/ui"});
        // The kind stays registered from one test to the next, so it is added only when missing.
        // It has to be known before the page's layouts are built.
        if (!engine::layout::hasKind("HyperlinkText"))
            engine::layout::registerKind("HyperlinkText", {[](engine::Node* node, const engine::layout::Attributes& a,
                                                              engine::layout::BuildContext&) -> engine::Component* {
                                             auto* text = node->addComponent<Tavrel::HyperlinkText>();
                                             text->setFontSize(static_cast<int>(a.number("fontSize", 22)));
                                             text->setRichText(true);
                                             text->setHorizontalOverflow(engine::HorizontalOverflow::Wrap);
                                             return text;
                                         }});
        // The command handlers and the page are set up before the user reply below is delivered,
        // so the page is there to take in the history while still hidden.
        ChatCommand::initialize();
        ChatUIScene::Initialize();
        scene = Tavrel::UIManager::instance().GetUI<ChatUIScene>();
        ASSERT_TRUE(scene);
        auto reply = sampleUser();
        // 103 is blocked in the same reply that brings one of his lines, so the world history
        // holds two lines but only "world one" may be shown.
        reply.add_blacklists("103");
        *reply.mutable_world_chat_info() =
            history({line(now() - 60, "world one"), line(now() - 30, "spam", "103", "Grim")});
        *reply.mutable_guild_chat_info() = history({line(now() - 50, "guild one")});
        User::_onGetUserInfo(reply);
    }
    void TearDown() override {
        // The base teardown runs while the window still exists; the window closes last, having
        // been opened after the base setup.
        ChatTest::TearDown();
        engine::Window::close();
    }
    static int32_t now() { return Tavrel::TimeUtil::now(); }
    void open() {
        ChatUIScene::Open();
        frames(3);
    }
    std::vector<std::string> shownTexts(ChatType type) {
        std::vector<std::string> out;
        // A type without a list gives an empty result. Date and system lines have no chat info and
        // are skipped, so the expected texts name chat lines only.
        if (auto* list = scene->controller(type))
            for (const auto& r : list->records())
                if (r->chat_info()) out.push_back(r->chat_info()->message);
        return out;
    }
    bool dot(std::string_view key) {
        auto* image = bound<engine::Image>(scene, key);
        // A key that binds no image reads as false too, the same as a dot that is switched off.
        return image && image->node()->activeSelf();
    }
    void send(const std::string& text) {
        // Goes through the input field and the button as a player would, so the page's own checks
        // and the emptying of the input are part of what is tested.
        bound<engine::InputField>(scene, "InputField_message")->setText(text);
        click(scene, "Button_Send");
        playertest::settle();
    }
    std::string input() { return bound<engine::InputField>(scene, "InputField_message")->text(); }
    engine::Window* window = nullptr;
    ChatUIScene* scene = nullptr;
};

TEST_F(Scene, OpensOnTheFirstUnreadChannelAndShowsItsHistory) {
    // The world lines are 60 and 30 seconds old, so a seen time of now makes them read. The guild
    // line has no seen time set here and stays unread, which makes guild the first unread channel.
    Tavrel::LocalData::getInstance().setInt("world_chat_last_send_time", now());
    open();
    EXPECT_EQ(scene->chatType(), ChatType::GUILD) << "world read, guild unread";
    EXPECT_EQ(shownTexts(ChatType::GUILD), std::vector<std::string>{"guild one"});
    EXPECT_FALSE(ChatChannelProxy::Guild().RedPoint()) << "shown means seen";
    EXPECT_EQ(shownTexts(ChatType::WORLD), std::vector<std::string>{}) << "a channel not shown yet waits";
    // The texts above leave date lines out, so the type of the first record has to be checked
    // directly.
    EXPECT_EQ(scene->controller(ChatType::GUILD)->records().front()->message_type(), ChatMessageType::Time)
        << "the first line gets its date line";
    frames(3);
    EXPECT_TRUE(shotkit::save(window, "chat_guild.png"));
}

// Effects in the cells (the advanced-avatar glow) are clipped by the viewport of the list on display.
TEST_F(Scene, TheEffectClipperFollowsTheListOnDisplay) {
    open();
    engine::Node* clipper = scene->effectClipper();
    ASSERT_TRUE(clipper);
    // A list's content sits directly under its viewport, so the content's parent is the node that
    // clips the cells.
    auto viewportOf = [&](const char* key) { return bound<engine::RecyclingList>(scene, key)->content()->parent(); };
    EXPECT_EQ(clipper->parent(), viewportOf("ScrollView_world"));
    EXPECT_EQ(scene->effect_layer, static_cast<int>(Tavrel::UiEffectLyaerMask::Scroll0));
    // A change of channel must move the clipper to the other list's viewport; left behind, it
    // would clip by a list that is no longer on display.
    bound<engine::Toggle>(scene, "Toggle_guild")->setIsOn(true);
    frames(2);
    EXPECT_EQ(clipper->parent(), viewportOf("ScrollView_guild"));
}

TEST_F(Scene, LinesGoToTheirListWhileOpenAndWaitWhileHidden) {
    open();
    ASSERT_EQ(scene->chatType(), ChatType::WORLD);
    // The page is open on another channel, so this line both lights the zone dot and goes into the
    // zone list, unlike history, which waits until its channel is shown.
    ChatCommand::onChatMessage(pushed(ChatType::ZONE, "zone line", "101", now()));
    EXPECT_TRUE(dot("Image_red_point_zone"));
    EXPECT_EQ(shownTexts(ChatType::ZONE), std::vector<std::string>{"zone line"}) << "added to the hidden zone list";
    ChatCommand::onChatMessage(pushed(ChatType::WORLD, "world two", "101", now()));
    EXPECT_EQ(shownTexts(ChatType::WORLD), (std::vector<std::string>{"world one", "world two"}))
        << "the shown channel marks itself read inside the same event, and the queue still drains once";

    // Hiding takes both calls, and coming back makes them in the opposite order: visible first,
    // then OnShowScene, which moves the waiting lines into their list.
    scene->OnHideScene();
    scene->SetVisible(false);
    frames(2);
    // Five seconds ahead of the other lines, so it is the newest and must come last once the list
    // takes it in.
    ChatCommand::onChatMessage(pushed(ChatType::WORLD, "while away", "101", now() + 5));
    EXPECT_EQ(scene->pending(ChatType::WORLD).size(), 1u);
    auto language = pushed(ChatType::LANGUAGE, "hello", "101", now());
    // The push names the language channel the player is in, so a mismatch of channels cannot be
    // what decides where the line goes.
    language.set_languange_channel(ChatChannelProxy::Language().LanguageChannel());
    scene->SetVisible(true);
    scene->OnShowScene({});
    ChatCommand::onChatMessage(language);
    EXPECT_EQ(shownTexts(ChatType::WORLD).back(), "while away");
    EXPECT_EQ(scene->pending(ChatType::LANGUAGE).size(), 1u) << "the language channel has no list: its lines wait";
}

TEST_F(Scene, ABlockedSendersLinesAreNeitherShownNorLightADot) {
    open();  // the sample load blocked Grim (103) and held one line of his
    EXPECT_EQ(shownTexts(ChatType::WORLD), std::vector<std::string>{"world one"});
    // This line arrives as a live push and not with the user reply, so the block has to hold on
    // that path as well: no record and no dot.
    ChatCommand::onChatMessage(pushed(ChatType::ZONE, "more spam", "103", now()));
    EXPECT_FALSE(dot("Image_red_point_zone"));
    EXPECT_TRUE(shownTexts(ChatType::ZONE).empty());
}

TEST_F(Scene, SendChecksTheLimitsAndEmptiesTheInputOnlyWhenItGoes) {
    auto& global = Tavrel::CommonGlobalConfig::Instance();
    // Small limits let short texts sit exactly on the edge or just past it.
    global.CHAT_LIMIT = 7;
    global.CHAT_LINE_LIMIT = 2;
    open();
    // The ideographic space is trimmed like the plain ones. What is left counts a, b, the line
    // break, c and d as five units and the emoji as two (UTF-16), seven in all, which is still
    // allowed.
    send("\u3000 ab\ncd😀  ");  // seven units, two lines after trimming
    auto sent = server.requests("lobby/out/chat_send_message");
    ASSERT_EQ(sent.size(), 1u);
    auto form = playertest::form(sent[0].body);
    EXPECT_EQ(form[3], (std::pair<std::string, std::string>{"chat_type", "4"}));
    EXPECT_EQ(form[4], (std::pair<std::string, std::string>{"message", "ab\ncd😀"}));
    EXPECT_EQ(form[5], (std::pair<std::string, std::string>{"need_shield", "False"}));
    EXPECT_EQ(input(), "");
    // Each text breaks one limit only: the first has eight units on one line, the second five
    // units on three lines. A refused text stays in the input so the player can shorten it.
    for (const char* refused : {"abcdefgh", "a\nb\nc"}) {
        send(refused);
        EXPECT_EQ(input(), refused);
        EXPECT_EQ(playertest::toasts().back(), Lang::get("CHAT_LIMIT"));
    }
    send("#CHAT_TITLE");
    EXPECT_EQ(input(), "#CHAT_TITLE") << "a command-like text never goes as chat";
    EXPECT_EQ(server.requests("lobby/out/chat_send_message").size(), 1u);
    EXPECT_TRUE(server.requests("lobby/out/dev").empty());
}

TEST_F(Scene, DeveloperCommandsPostOnlyTheCommandAndTheId) {
    open();
    // The carriage return separates two commands, and the "$$#" marks are taken out wherever they
    // stand, so "level $$#9" is posted as "level 9".
    send("$$#goods 1001 5\r$$#level $$#9");
    auto dev = server.requests("lobby/out/dev");
    ASSERT_EQ(dev.size(), 2u);
    // The two commands go out at once, on connections of their own, and may arrive in either order.
    std::vector<std::vector<std::pair<std::string, std::string>>> forms{playertest::form(dev[0].body),
                                                                        playertest::form(dev[1].body)};
    // Sorting puts the "goods" form before the "level" form whichever arrived first, so the checks
    // below can use fixed indices.
    std::sort(forms.begin(), forms.end());
    EXPECT_EQ(forms[0], (std::vector<std::pair<std::string, std::string>>{{"command", "goods 1001 5"}, {"uid", "7"}}));
    EXPECT_EQ(forms[1], (std::vector<std::pair<std::string, std::string>>{{"command", "level 9"}, {"uid", "7"}}));
    EXPECT_TRUE(server.requests("lobby/out/chat_send_message").empty());
    EXPECT_EQ(input(), "");

    // A guild event's command goes to that event's own developer request, with the console off; without its
    // command word it sends nothing.
    send("$$#guild_apple");
    EXPECT_EQ(server.requests("lobby/out/dev").size(), 2u);
    EXPECT_TRUE(server.requests("lobby/out/guild_apple_dev").empty());
    // The first word after the event's name becomes cmd and the next one param; "extra" is
    // dropped.
    send("$$#guild_apple next 2 extra");
    auto apple = server.requests("lobby/out/guild_apple_dev");
    ASSERT_EQ(apple.size(), 1u);
    auto form = playertest::form(apple[0].body);
    // Only the last two fields are compared; those before them are left open.
    EXPECT_EQ(std::vector(form.end() - 2, form.end()),
              (std::vector<std::pair<std::string, std::string>>{{"cmd", "next"}, {"param", "2"}}));
    EXPECT_EQ(server.requests("lobby/out/dev").size(), 2u);
}

TEST_F(Scene, AFaceGoesAsItsNameAtMostOnceEveryThreeSecondsAndARefusedOneIsDropped) {
    open();
    scene->SendFaceImage("btn_chat_biaoqing_02");
    playertest::settle();
    auto sent = server.requests("lobby/out/chat_send_message");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(playertest::form(sent[0].body)[4].second, "btn_chat_biaoqing_02");
    // Sent at once after the first face, so it meets the three-second wait: a toast and no
    // request. The final count of two requests confirms that.
    scene->SendFaceImage("btn_chat_biaoqing_03");
    EXPECT_EQ(playertest::toasts().back(), Lang::get("SEND_FACE_IMAGE_QUICK"));
    // In the guild channel without a guild the face is refused; what the player types next goes as typed.
    bound<engine::Toggle>(scene, "Toggle_guild")->setIsOn(true);
    // Moves the clock past the three seconds, so the refusal that follows comes from the guild
    // check and not from the wait.
    engine::Clock::instance().skip(4);
    frames(1);
    scene->SendFaceImage("btn_chat_biaoqing_04");
    // A face left picked here could go out in place of the next typed text.
    EXPECT_FALSE(scene->pickedFace().has_value());
    bound<engine::InputField>(scene, "InputField_message")->setText("typed");
    bound<engine::Toggle>(scene, "Toggle_world")->setIsOn(true);
    send("typed");
    sent = server.requests("lobby/out/chat_send_message");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(playertest::form(sent[1].body)[4].second, "typed");
}

TEST_F(Scene, AnotherConversationReplacesTheLinesOfTheOneBefore) {
    open();
    // Delivers a finished reply straight to the store. Times count up from 100, so the lines are
    // already in order.
    auto fetched = [](const std::string& uid, std::vector<std::string> lines) {
        ProtoMessage::MsgChatGetPrivateMessageResult reply;
        reply.mutable_user_info()->set_uid(uid);
        int32_t t = 100;
        for (auto& text : lines) {
            auto* chat = reply.add_chats();
            chat->set_uid_sender(uid);
            chat->set_message(text);
            chat->set_send_time(t++);
        }
        ChatPrivateProxy::getInstance()._getPrivateMessage(reply);
    };
    fetched("101", {"one", "two"});
    EXPECT_EQ(scene->chatType(), ChatType::PRIVATE) << "a fetched conversation opens on the shown page";
    EXPECT_EQ(shownTexts(ChatType::PRIVATE), (std::vector<std::string>{"one", "two"}));
    // An empty conversation must still replace the old one. If it were ignored, the lines of 101
    // would stay on display under 104.
    fetched("104", {});
    EXPECT_TRUE(shownTexts(ChatType::PRIVATE).empty());
    EXPECT_TRUE(bound<engine::Text>(scene, "Text_empty")->node()->activeSelf());
    click(scene, "Button_return");
    EXPECT_EQ(scene->chatType(), ChatType::PRIVATE_LIST) << "back from a conversation is the conversation list";
}

TEST_F(Scene, AReusedCellClearsTheServerTagAndOwnLinesHideTheName) {
    open();
    auto* group = Tavrel::SceneObjectEx::AddComponentIfNeeded<ChatMessageGroupUITpl>(
        engine::layout::instantiate("ChatMessageGroupUITpl", scene->node()));
    // Binding comes before the first SetInfo, and the one cell is then filled three times, the way
    // a list reuses it.
    group->Bind();
    auto other = std::make_shared<ChatInfo>();
    other->uid = "101";
    other->name = "Aria";
    other->server_name = "Moon Court";
    other->chat_type = ChatType::GUILD;
    other->message = "hi";
    group->SetInfo(ChatViewInfo::CreateMessage(other));
    auto header = group->node()->findDeep("ChatMessageUITpl")->findDeep("Text_server")->getComponent<engine::Text>();
    EXPECT_EQ(header->text(), "Moon Court");
    // A copy that differs only in the missing server name, so an old tag left in the header would
    // show up here.
    auto plain = std::make_shared<ChatInfo>(*other);
    plain->server_name.clear();
    group->SetInfo(ChatViewInfo::CreateMessage(plain));
    EXPECT_EQ(header->text(), "") << "no tag of the previous sender";
    // Copied from the first sender, so "Moon Court" is still set. In the world channel the header
    // must read 12 after the zone label, and not the server name.
    auto zoned = std::make_shared<ChatInfo>(*other);
    zoned->chat_type = ChatType::WORLD;
    zoned->zone = 12;
    group->SetInfo(ChatViewInfo::CreateMessage(zoned));
    EXPECT_EQ(header->text(), Lang::get("Zone:") + "12") << "the zone wins over the server name in the world";
}

// Needs neither window nor page, because the functions under test are static.
class Dates : public ChatTest {};

TEST_F(Dates, EachServerDayGetsOneDateLineInTimeOrder) {
    // Noon UTC on day 20000 since 1970. The small offsets used below stay well within the same
    // day, and 86400 less is noon of the day before.
    const int32_t day = 86400 * 20000 + 43200;
    auto at = [](int32_t tick) {
        auto info = std::make_shared<ChatInfo>();
        info->time_tick = tick;
        return ChatViewInfo::CreateMessage(info);
    };
    // Out of order on purpose. Sorting gives the system line, then day - 86400, day + 50 and day +
    // 100; date lines go before the first of each day, making six records from four.
    std::vector<ChatViewInfoPtr> batch{at(day + 100), at(day - 86400), at(day + 50), ChatViewInfo::CreateSystem("s")};
    int32_t last = 0;
    ChatOSAController::CheckTimeMessages(batch, last);
    std::vector<ChatMessageType> kinds;
    for (const auto& r : batch) kinds.push_back(r->message_type());
    using K = ChatMessageType;
    EXPECT_EQ(kinds, (std::vector<K>{K::System, K::Time, K::Message, K::Time, K::Message, K::Message}))
        << "the first line of each day gets one, a system line none";
    EXPECT_EQ(batch[5]->chat_info()->time_tick, day + 100);
    // Holds the time of the line that opened the latest day, not of the newest line: day + 100
    // shares that day and moves nothing.
    EXPECT_EQ(last, day + 50);
    EXPECT_EQ(ChatOSAController::DateLabel(Tavrel::TimeUtil::now()), "Today");
    // Day 20000 is 4 October 2024. Day 0 was a Thursday and 20000 leaves 1 when divided by 7,
    // hence Friday.
    EXPECT_EQ(ChatOSAController::DateLabel(20000 * 86400 + 43200), "10/4, " + Lang::get("Friday"));
}

}  // namespace

TEST_F(Scene, ABubbleHugsAShortLineAndWrapsALongOneAtTheWidestLine) {
    open();
    auto* group = Tavrel::SceneObjectEx::AddComponentIfNeeded<ChatMessageGroupUITpl>(
        engine::layout::instantiate("ChatMessageGroupUITpl", scene->node()));
    group->Bind();
    // The cell stands outside any list here, so nothing else gives it the width that its text
    // wraps against.
    group->node()->setSizeDelta({700, 0});  // the width a list gives its cells
    auto cell = group->node()->findDeep("ChatMessageSelfUITpl");
    auto bubble = cell->findDeep("Image_Chatting");
    auto text = cell->findDeep("Text_content")->getComponent<engine::Text>();
    auto widthFor = [&](const std::string& message) {
        auto chat = std::make_shared<ChatInfo>();
        chat->uid = User::uid;
        chat->if_self = true;
        chat->name = "Alden";
        chat->message = message;
        group->SetInfo(ChatViewInfo::CreateMessage(chat));
        // Lays the cell out at once, so the width returned belongs to this message and not to the
        // one before.
        engine::layout::rebuildImmediate(group->node());
        return bubble->rect().width;
    };
    // Measured first as the yardstick. The same cell then takes the short lines, so the bubble
    // must also shrink again after a long text.
    const float long_width = widthFor("a line long enough to wrap over two lines or more in its bubble, however wide");
    EXPECT_GT(text->lineCount(), 1);
    const float widest = text->node()->rect().width;
    // The last entry is two emoji written as UTF-8 bytes, so the width has to follow the drawn
    // characters and not the byte count.
    for (const char* shortLine : {"hi", "On it!", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"}) {
        const float width = widthFor(shortLine);
        EXPECT_LT(width, long_width / 2) << shortLine << ": the bubble hugs a short line";
        EXPECT_EQ(text->lineCount(), 1) << shortLine;
    }
    // 200 letters without a space give no word boundary to wrap at, so the word itself has to be
    // broken at the same widest line.
    EXPECT_FLOAT_EQ(widthFor(std::string(200, 'w') + " end"), long_width) << "a long line wraps at the same width";
    EXPECT_FLOAT_EQ(text->node()->rect().width, widest);
}

// Another player's line of any length lands in the open list at a cost a frame can carry, cut to what a reader
// can use; the player's own next line still brings the list to its end.
TEST_F(Scene, AHugeLineIsShownCutAndTheListStillReachesItsEnd) {
    open();
    ASSERT_EQ(scene->chatType(), ChatType::WORLD);
    std::string words;
    // Each word carries its number, and a line break follows word 0 and then every fortieth word,
    // so the text has both long lines and many of them.
    for (int i = 0; words.size() < 200'000; ++i) words += "word" + std::to_string(i) + (i % 40 ? " " : "\n");
    // Three kinds of cost: many words, one word of 300,000 letters with nowhere to wrap, and 5,000
    // line breaks that would make a very tall bubble.
    for (const std::string& huge : {words, std::string(300'000, 'w'), std::string(5'000, '\n') + "end"}) {
        // The time covers the push and three frames, so cutting, layout and drawing of the list
        // all count towards the one second.
        const auto start = std::chrono::steady_clock::now();
        ChatCommand::onChatMessage(pushed(ChatType::WORLD, huge, "101", now()));
        frames(3);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << huge.size() << " bytes";
        ChatCommand::onChatMessage(pushed(ChatType::WORLD, "on it", User::uid, now()));
        frames(3);
        engine::RecyclingList* list = scene->controller(ChatType::WORLD)->list();
        ASSERT_TRUE(list);
        // The end is content size less view size, held at 0 when the content is shorter than the
        // view; one unit is allowed for rounding.
        EXPECT_NEAR(list->offset(), std::max(0.0f, list->contentSize() - list->viewSize()), 1.0f)
            << huge.size() << " bytes: the own line moves the list to its end";
        // The last record is the player's own line, so the huge one is the second from the end.
        const ChatViewInfoPtr& shown = scene->controller(ChatType::WORLD)->records().rbegin()[1];
        // Leaves room for 1,000 visible characters and the "…" that marks the cut.
        EXPECT_LE(engine::richtext::visibleLength(shown->display_message()), 1001) << huge.size() << " bytes";
        EXPECT_TRUE(shown->display_message().ends_with("…"));
    }
    // Bounds the height of the whole list after all three rounds. A limit on characters alone
    // would not do if 1,000 line breaks were each drawn as a line.
    EXPECT_LT(scene->controller(ChatType::WORLD)->list()->contentSize(), 6'000.0f);
}

// A line's size tags are the sender's, not the chat's: its letters are drawn at the chat's own size, so its bubble is
// no taller than a line of plain letters, and the player's own next line brings the list to its end.
TEST_F(Scene, ASizeTagMakesNoBubbleTallerThanPlainLetters) {
    open();
    const std::string said = "Who else is stuck on the third floor of the tower? The boss keeps healing every try.";
    engine::RecyclingList* list = scene->controller(ChatType::WORLD)->list();
    ASSERT_TRUE(list);
    // Gives the height that one push adds to the list, spacing included, so lines can be compared
    // without reaching into their cells. The frames must run before the second reading.
    auto added = [&](const std::string& message, const std::string& uid = "101") {
        const float before = list->contentSize();
        ChatCommand::onChatMessage(pushed(ChatType::WORLD, message, uid, now()));
        frames(3);
        return list->contentSize() - before;
    };
    // The same sentence without tags sets the height that the tagged ones may reach.
    const float plain = added(said);
    // A closed tag, one that is never closed and one in the middle of a line. The last adds a few
    // letters, which must not cost another line of height.
    for (const std::string& sized :
         {"<size=99999>" + said + "</size>", "<size=200>" + said, "a <size=80>b</size> " + said}) {
        EXPECT_LE(added(sized), plain + 1) << sized;
        // The tags must be gone from the displayed text, not just without effect, so they cannot
        // appear as plain letters either.
        EXPECT_EQ(scene->controller(ChatType::WORLD)->records().back()->display_message().find("<size"),
                  std::string::npos);
        added("Bring a healer along.", User::uid);
        EXPECT_NEAR(list->offset(), std::max(0.0f, list->contentSize() - list->viewSize()), 1.0f)
            << sized << ": the own line moves the list to its end";
    }
}
