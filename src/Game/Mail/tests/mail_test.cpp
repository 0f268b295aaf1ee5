// The mailbox holder's order, single-mail replies, read marks, batches, stepping and red dot, and the texts a
// mail shows: multilingual titles, the 12-unit row cut, the escaped line breaks of a body and the cut of a long one.

#include <gtest/gtest.h>

#include "Game/Mail/MailProxy.h"
#include "Game/Mail/ui/MailScreens.h"
#include "Game/Player/tests/PlayerTestKit.h"
#include "engine/core/Object.h"
#include "engine/text/RichText.h"
#include "framework/core/StringUtil.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/tests/UITestKit.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using ProtoMessage::MsgCoreMailInfo;

namespace {

struct Mail {
    int64_t id;
    int32_t time;
    bool read = false;
    std::string attachment = {};
    bool gained = false;
    bool deleted = false;
};

MsgCoreMailInfo record(const Mail& m) {
    MsgCoreMailInfo info;
    info.set_mail_id(m.id);
    info.set_title("MAIL_TITLE");
    info.set_send_time(m.time);
    info.set_readed(m.read);
    info.set_attachment(m.attachment);
    info.set_gained(m.gained);
    info.set_deleted(m.deleted);
    return info;
}

google::protobuf::RepeatedPtrField<MsgCoreMailInfo> box(std::initializer_list<Mail> mails) {
    google::protobuf::RepeatedPtrField<MsgCoreMailInfo> out;
    for (const auto& m : mails) *out.Add() = record(m);
    return out;
}

std::vector<int64_t> ids() {
    std::vector<int64_t> out;
    for (const auto& m : MailProxy::getInstance().mail_list()) out.push_back(m->mail_id());
    return out;
}

bool dot() { return Tavrel::RedDotManager::instance().isShown(Tavrel::RedDotNodes::TOP_INFO__MAIL); }

struct Listener : engine::Object {
    std::vector<int> codes;
    std::vector<int64_t> items;
    std::vector<int64_t> read;
    void list(const engine::Any&) { codes.push_back(MailProxy::OBSERVER_MAIL_UPDATE_LIST); }
    void item(const engine::Any& id) {
        codes.push_back(MailProxy::OBSERVER_MAIL_UPDATE_ITEM);
        items.push_back(id.get<int64_t>());
    }
    void onRead(int64_t id) { read.push_back(id); }
};

class MailHolder : public ::testing::Test {
  protected:
    void SetUp() override {
        uitest::setUp();
        uitest::addPromptTemplates();
        Prompt::observeToasts([this](const std::string& text) { toasts.push_back(text); });
        auto& bus = MailProxy::getInstance().observer();
        bus.attach(MailProxy::OBSERVER_MAIL_UPDATE_LIST, {&listener, &Listener::list}, false);
        bus.attach(MailProxy::OBSERVER_MAIL_UPDATE_ITEM, {&listener, &Listener::item}, false);
        MailProxy::getInstance().OnReadedMail.add({&listener, &Listener::onRead});
    }
    // The toast observer outlives the case: it goes with the case that set it.
    void TearDown() override { Prompt::observeToasts({}); }
    MailProxy& mail() { return MailProxy::getInstance(); }
    Listener listener;
    std::vector<std::string> toasts;
};

TEST_F(MailHolder, UnreadFirstThenNewestFirst) {
    mail().updateMail(box({{1, 1000}, {2, 2000}, {3, 3000, true}, {4, 2000, true}}));
    EXPECT_EQ(ids(), (std::vector<int64_t>{2, 1, 3, 4}));
    EXPECT_EQ(listener.codes, std::vector<int>{MailProxy::OBSERVER_MAIL_UPDATE_LIST});
    EXPECT_TRUE(dot());
    mail().updateMail(box({}));
    EXPECT_TRUE(ids().empty());
    EXPECT_FALSE(dot());
}

TEST_F(MailHolder, TheDotFollowsUnreadMailAndUnclaimedItems) {
    struct Case {
        Mail mail;
        bool dot;
    } cases[] = {
        {{1, 10}, true},                           // unread, nothing attached
        {{1, 10, true}, false},                    // read, nothing attached
        {{1, 10, true, "1:1:5"}, true},            // read, items left
        {{1, 10, true, "1:1:5", true}, false},     // read, claimed
        {{1, 10, false, "", false, true}, false},  // deleted
    };
    for (const auto& c : cases) {
        mail().updateMail(box({c.mail}));
        EXPECT_EQ(dot(), c.dot) << c.mail.read << " " << c.mail.attachment << " " << c.mail.gained;
    }
}

TEST_F(MailHolder, AReplyReplacesOrRemovesItsMailInPlace) {
    mail().updateMail(box({{1, 3000}, {2, 2000}, {3, 1000}}));
    MailRef held = mail().getMail(2);
    auto claimed = record({2, 2000, true, "1:1:5", true});
    mail().updateMail(claimed);
    EXPECT_EQ(ids(), (std::vector<int64_t>{1, 2, 3}));  // read now, but not moved until the next list
    EXPECT_TRUE(mail().getMail(2)->gained());
    EXPECT_EQ(held->mail_id(), 2);  // a holder of the old record still has it
    mail().updateMail(record({3, 1000, false, "", false, true}));
    EXPECT_EQ(ids(), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(listener.items, (std::vector<int64_t>{2, 3}));
    // A mail that is not held is neither added nor announced.
    mail().updateMail(record({99, 1}));
    EXPECT_EQ(ids(), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(listener.items.size(), 2u);
}

TEST_F(MailHolder, ReadingMarksOnceAndSendsNothing) {
    mail().updateMail(box({{1, 10}, {2, 20, true}}));
    mail().ReadedMail(1);
    mail().ReadedMail(1);
    mail().ReadedMail(2);
    mail().ReadedMail(7);
    EXPECT_TRUE(mail().getMail(1)->readed());
    EXPECT_EQ(listener.read, std::vector<int64_t>{1});
}

// The form fields of the one request of a path.
std::map<std::string, std::string> sent(playertest::Server& server, const std::string& path) {
    auto seen = server.requests(path);
    std::map<std::string, std::string> out;
    if (seen.size() != 1) return out;
    for (auto& [k, v] : playertest::form(seen.front().body)) out[k] = v;
    return out;
}

TEST_F(MailHolder, BatchesPickTheirMailOrOnlyToast) {
    playertest::Server server;
    // Three read mails, one of them with items left: delete-all sends the other two, each id followed by a bar.
    mail().updateMail(box({{101, 30, true}, {102, 20, true, "1:1:5"}, {103, 10, true, "1:1:5", true}, {104, 5}}));
    mail().batchDeleteAll();
    playertest::settle();
    auto del = sent(server, "lobby/out/batch_operate_mail");
    EXPECT_EQ(del["operate"], "3");
    EXPECT_EQ(del["mail_ids"], "101|103|");
    // After the batch the list is fetched again.
    EXPECT_EQ(server.requests("lobby/out/fetch_mail_list").size(), 1u);

    // Claim-all takes every unclaimed mail, with or without items.
    playertest::Server again;
    mail().updateMail(box({{101, 30, true}, {102, 20, true, "1:1:5"}, {103, 10, true, "1:1:5", true}, {104, 5}}));
    mail().batchGetRewardAll();
    playertest::settle();
    auto claim = sent(again, "lobby/out/batch_operate_mail");
    EXPECT_EQ(claim["operate"], "2");
    EXPECT_EQ(claim["mail_ids"], "104|101|102|");

    // With nothing to act on, only a toast.
    playertest::Server quiet;
    mail().updateMail(box({{1, 10, true, "1:1:5", true}}));
    toasts.clear();
    mail().batchGetRewardAll();
    mail().updateMail(box({{1, 10, false}}));
    mail().batchDeleteAll();
    playertest::settle();
    EXPECT_EQ(toasts, (std::vector<std::string>{Lang::get("MAIL_NO_REWARD"), Lang::get("MAIL_NO_READEDANDGAINED")}));
    EXPECT_NE(Lang::get("MAIL_NO_READEDANDGAINED"), "MAIL_NO_READEDANDGAINED");
    EXPECT_TRUE(quiet.requests("lobby/out/batch_operate_mail").empty());
}

TEST_F(MailHolder, ARefusedClaimLeavesTheMailAsItWas) {
    playertest::Server server;
    server.refuse("lobby/out/get_mail_reward", 4);
    mail().updateMail(box({{1, 10, true, "1:1:5"}}));
    listener.items.clear();
    MailCommand::getMailReward(1);
    playertest::settle();
    EXPECT_EQ(sent(server, "lobby/out/get_mail_reward")["mail_id"], "1");
    EXPECT_FALSE(mail().getMail(1)->gained());
    EXPECT_TRUE(listener.items.empty());
    EXPECT_TRUE(dot());
}

TEST_F(MailHolder, PreviousAndNextWrapAndSkipDeletedMail) {
    mail().updateMail(box({{1, 50}, {2, 40}, {3, 30, false, "", false, true}, {4, 20}}));
    struct Case {
        int64_t shown;
        bool next;
        int64_t expected;
    } cases[] = {{1, true, 2}, {2, true, 4}, {4, true, 1}, {1, false, 4}, {4, false, 2}, {-1, true, 1}, {-1, false, 4}};
    for (const auto& c : cases) {
        MailRef got = MailProxy::stepMail(mail().mail_list(), c.shown, c.next);
        EXPECT_EQ(got ? got->mail_id() : 0, c.expected) << c.shown << (c.next ? " next" : " previous");
    }
    mail().updateMail(box({{1, 50}}));
    EXPECT_FALSE(MailProxy::stepMail(mail().mail_list(), 1, true));
    EXPECT_FALSE(MailProxy::stepMail(mail().mail_list(), 1, false));
}

TEST_F(MailHolder, AMailIdKeepsAll64Bits) {
    const int64_t big = 7000000000101;
    mail().updateMail(box({{big, 10}}));
    ASSERT_TRUE(mail().getMail(big));
    EXPECT_FALSE(mail().getMail(static_cast<int32_t>(big)));
    EXPECT_EQ(MailProxy::joinIds({big}), "7000000000101|");
}

TEST(MailTexts, TitlesAndBodiesResolve) {
    uitest::setUp({{"MAIL_KEY", "A keyed title"}});
    EXPECT_EQ(ResolveMailText("MAIL_KEY", true), "A keyed title");
    // Thai has no tag of its own: the English part is taken; a title loses its line breaks.
    EXPECT_EQ(ResolveMailText("<CN>维护补偿^<EN>Main\ntenance", true), "Maintenance");
    EXPECT_EQ(ResolveMailText("<CN>维护补偿^<EN>Main\ntenance", false), "Main\ntenance");
    EXPECT_EQ(ResolveMailText("<KOR>only^<FR>only", true), "");
}

TEST(MailTexts, TheRowTitleIsCutAtTwelveUnitsWithoutBreakingCharacters) {
    using Tavrel::StringUtil::LimitLength;
    EXPECT_EQ(LimitLength("abcdefghijkl", 12), "abcdefghijkl");
    EXPECT_EQ(LimitLength("abcdefghijklm", 12), "abcdefghijkl...");
    // Twelve units of a title in a script of three-byte characters: cut on a character boundary.
    EXPECT_EQ(LimitLength("维护补偿维护补偿维护补偿维", 12), "维护补偿维护补偿维护补偿...");
    // An emoji is two units: one that would straddle the cut is left out whole.
    EXPECT_EQ(LimitLength("abcdefghijk😀", 12), "abcdefghijk...");
}

// A row cuts what its title shows, not its markup: a coloured title keeps its colour and its first twelve letters.
TEST(MailTexts, TheRowTitleCountsWhatItShows) {
    using Tavrel::StringUtil::LimitRichLength;
    EXPECT_EQ(LimitRichLength("<color=#ff0000>Maintenance</color>", 12), "<color=#ff0000>Maintenance</color>");
    EXPECT_EQ(LimitRichLength("<color=#ff0000>Maintenance today</color>", 12),
              "<color=#ff0000>Maintenance </color>...");
    EXPECT_EQ(LimitRichLength("<b>维护补偿维护补偿维护补偿维</b>", 12), "<b>维护补偿维护补偿维护补偿</b>...");
}

// A letter shows its first twenty thousand characters and a note, however long: its markup closed, no link cut in
// two, and its escaped line breaks made breaks in one pass (a megabyte of them once took minutes).
TEST(MailTexts, ALongLetterIsCutAfterWhatAReaderGoesThrough) {
    uitest::setUp({{"MAIL_LETTER_CUT", "The rest is not shown."}});
    EXPECT_EQ(ReadableLetter("Hi\\nthere"), "Hi\nthere");
    std::string words;
    while (words.size() < (1u << 20)) words += "word\\n";
    const std::string shown = ReadableLetter("<color=#ff0000>" + words + "</color>");
    const std::string note = "…\n\nThe rest is not shown.";
    ASSERT_TRUE(shown.ends_with("</color>" + note)) << shown.substr(shown.size() - 80);
    EXPECT_EQ(engine::richtext::visibleLength(shown), 20000 + engine::richtext::visibleLength(note));
    EXPECT_EQ(shown.find("\\n"), std::string::npos);

    const std::string before(19990, 'a');
    const std::string linked = ReadableLetter(before + "<a href=https://corvala.example/news>the whole story</a> end");
    EXPECT_EQ(linked, before + note) << "the link that the cut would split is left out";
    const std::string earlier(19900, 'a');
    const std::string kept = ReadableLetter(earlier + "<a href=x>ok</a>" + std::string(30000, 'b'));
    EXPECT_TRUE(kept.starts_with(earlier + "<a href=x>ok</a>bbb")) << "a link before the cut stays whole";
}

}  // namespace
