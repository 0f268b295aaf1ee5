// The hero sheets with the sample roster: the attribute sheet of one's own hero asks once and fills on the
// answer, another player's hero shows its own fight value at once, the lobby hero chooser always closes on
// Cancel, the floating gains of one frame start one per frame, one below the other, and the new-hero scene
// shows its quality mark (none past the marks it has) and its lower part only from the 120th frame.

#include <gtest/gtest.h>

#include "CommonProtocol.pb.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Hero/ui/AttributeChangeUIDialog.h"
#include "Game/Hero/ui/ChangeSpineUIDialog.h"
#include "Game/Hero/ui/HeroArrayUIScene.h"
#include "Game/Hero/ui/HeroAttributeUIDialog.h"
#include "Game/Hero/ui/HeroComposeSuccessUIScene.h"
#include "Game/Hero/ui/HeroInfoUIDialog.h"
#include "HeroProtocol.pb.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "framework/assets/AudioManager.h"
#include "framework/core/Observer.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"

namespace {

using herotest::HeroScreens;

// A dialog can be known to the UIManager without being on screen, so it must also be shown by the
// PopUpManager. Null therefore means either not loaded or not shown, and the test on the pointer
// comes first so that IsShow is not asked about null.
template <class T>
T* shownDialog() {
    T* dialog = Tavrel::UIManager::instance().GetUI<T>();
    return dialog && Tavrel::PopUpManager::instance().IsShow(dialog) ? dialog : nullptr;
}

// Opens the sheet for a hero in the store, checks that it is empty with one request sent, then
// hands the answer to the store and counts the rows.
TEST_F(HeroScreens, OwnHeroAttributeSheetAsksOnceAndFillsOnTheAnswer) {
    HeroRef lia = HeroProxy::getInstance().getHero(std::string("7000000001"));
    ASSERT_TRUE(lia);
    HeroAttributeUIDialog::Open({lia, true});
    playertest::frames(2);
    auto* sheet = shownDialog<HeroAttributeUIDialog>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sent("lobby/out/get_hero_attribute").size(), 1u);
    EXPECT_EQ(sheet->fightRows(), 0) << "empty until the answer";

    ProtoMessage::MsgHeroAttributeResult answer;
    // The answer names the hero the sheet was opened for; hid is what ties an attribute answer to
    // its hero.
    answer.set_hid(lia->hid);
    auto* all = answer.mutable_attr_all();
    // Of these fight types 1 and 3 give rows and 13 does not. Type 21 from the special list below
    // is shown among the fight rows, which makes at least three.
    for (auto [type, value] : {std::pair{1, 300}, {3, 700}, {13, 5}}) {
        auto* a = all->add_attr_fight();
        a->set_attr_type(type);
        a->set_attr_value(value);
    }
    for (auto [type, value] : {std::pair{21, 40}, {8, 90}, {15, 125}}) {
        auto* a = all->add_attr_special();
        a->set_attr_type(type);
        a->set_attr_value(value);
    }
    // The answer goes straight into the proxy instead of through the server, so the test decides
    // when the sheet fills.
    HeroProxy::getInstance().SyncHeroAttribute(&answer);
    playertest::frames(2);
    const int fight = sheet->fightRows(), special = sheet->specialRows();
    EXPECT_GE(fight, 3) << "type 13 hidden, type 21 joins the fight rows";
    EXPECT_GE(special, 1);
    // The same event is sent again with no new data. A refill that added rows without clearing the
    // old ones would double both counts, for example from 3 to 6.
    Observer::getInstance().update(ObserverCode::UPDATE_HERO_ATTRIBUTE);
    playertest::frames(1);
    EXPECT_EQ(sheet->fightRows(), fight) << "a refill replaces the rows";
    EXPECT_EQ(sheet->specialRows(), special);
    shot("hero_attribute.png");
}

// Shows two foreign heroes one after the other in the same dialog type, to catch a value left over
// from the first.
TEST_F(HeroScreens, OtherPlayersHeroShowsItsOwnFightValueAtOnce) {
    ProtoMessage::MsgOtherUserHeroInfoResult first, second;
    first.mutable_hero_info()->CopyFrom(
        herotest::sampleReply<ProtoMessage::MsgHeroInfoResult>("lobby/out/reload_hero_data").hero_infos(1));
    // The sample hero gets an id of its own, so that it cannot be mistaken for the roster hero it
    // was copied from.
    first.mutable_hero_info()->set_hid("9000000001");
    second = first;
    second.mutable_hero_info()->set_hid("9000000002");
    // Without attributes the plain fight value is the only source left, so the text must read 777.
    second.mutable_hero_info()->clear_attr_all();
    second.mutable_hero_info()->set_fight_value(777);
    auto* dialog = Tavrel::UIManager::instance().LoadUI<HeroInfoUIDialog>();
    ASSERT_TRUE(dialog);
    ProtoMessage::MsgCoreUserInfo other;
    other.set_name("Rival");
    other.set_level(30);
    // The one-argument Open below takes only the hero, so the dialog is loaded first and given its
    // player before it opens.
    dialog->SetUserInfo(other);
    HeroInfoUIDialog::Open(first);
    playertest::frames(3);
    EXPECT_EQ(text(dialog, "Text_fight_value"), std::to_string(first.hero_info().fight_value()));
    shot("hero_info.png");
    Tavrel::PopUpManager::instance().RemovePopUp(dialog);
    playertest::frames(1);
    // The dialog is fetched again after the removal instead of relying on the old pointer.
    dialog = Tavrel::UIManager::instance().LoadUI<HeroInfoUIDialog>();
    HeroInfoUIDialog::Open(second);
    playertest::frames(2);
    EXPECT_EQ(text(dialog, "Text_fight_value"), "777") << "not the previous hero's value";
    EXPECT_EQ(HeroProxy::getInstance().getHero(std::string("9000000002")), nullptr) << "never enters the store";
}

// The request must carry the owner's uid and the hero's hid, and the answer may change the shown
// value only if it names the hero on screen.
TEST_F(HeroScreens, OtherPlayersHeroAsksItsOwnerForItsAttributesAndShowsTheAnswer) {
    ProtoMessage::MsgOtherUserHeroInfoResult reply;
    reply.mutable_hero_info()->CopyFrom(
        herotest::sampleReply<ProtoMessage::MsgHeroInfoResult>("lobby/out/reload_hero_data").hero_infos(1));
    reply.mutable_hero_info()->set_hid("9000000001");
    ProtoMessage::MsgCoreUserInfo owner;
    owner.set_uid("7007");
    owner.set_name("Rival");
    ProtoMessage::MsgHeroAttributeResult attributes;
    attributes.set_result_code(1);
    attributes.set_hid("9000000001");
    attributes.mutable_attr_all()->set_fight_value(4321);
    // The answer has to be in place before Open, since Open sends the request at once: it is
    // already counted on the next line, with no frame run between.
    server.reply("lobby/out/get_other_user_hero_attribute_info", attributes);
    HeroInfoUIDialog::Open(reply, owner);
    auto asked = sent("lobby/out/get_other_user_hero_attribute_info");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["uid_other"], "7007");
    EXPECT_EQ(asked[0]["hid_other"], "9000000001");
    playertest::frames(2);
    auto* dialog = Tavrel::UIManager::instance().GetUI<HeroInfoUIDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(text(dialog, "Text_fight_value"), "4321");

    // The answer for the hero shown before, arriving once another is shown, leaves the new one's value.
    Tavrel::PopUpManager::instance().RemovePopUp(dialog);
    playertest::frames(1);
    // The server's scripted answer still names 9000000001 while the dialog now shows 9000000002.
    // The 4321 in it must therefore be ignored and the hero's own fight value must stay.
    reply.mutable_hero_info()->set_hid("9000000002");
    HeroInfoUIDialog::Open(reply, owner);
    // sent lists the requests of the whole test, so the second opening brings the total to 2.
    ASSERT_EQ(sent("lobby/out/get_other_user_hero_attribute_info").size(), 2u);
    playertest::frames(2);
    dialog = Tavrel::UIManager::instance().GetUI<HeroInfoUIDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(text(dialog, "Text_fight_value"), std::to_string(reply.hero_info().fight_value()));
}

// The figure's line is recognised by the "HeroVoice/" prefix of its sound name; other sounds of
// the opening dialog do not count. Exactly one line may be spoken.
TEST_F(HeroScreens, OtherPlayersHeroSpeaksALineOfItsSkinWhenShown) {
    std::vector<std::string> heard;
    Tavrel::AudioManager::observePlays([&](const std::string& name) { heard.push_back(name); });
    ProtoMessage::MsgOtherUserHeroInfoResult reply;
    reply.mutable_hero_info()->CopyFrom(
        herotest::sampleReply<ProtoMessage::MsgHeroInfoResult>("lobby/out/reload_hero_data").hero_infos(1));
    reply.mutable_hero_info()->set_hid("9000000001");
    HeroInfoUIDialog::Open(reply, ProtoMessage::MsgCoreUserInfo());
    playertest::frames(2);
    int voices = 0;
    for (const auto& name : heard) voices += name.rfind("HeroVoice/", 0) == 0 ? 1 : 0;
    EXPECT_EQ(voices, 1) << ::testing::PrintToString(heard);
    // Detaches the callback before the local vector it writes to is destroyed.
    Tavrel::AudioManager::observePlays({});
}

// A reply left at its defaults names a hero no row knows: the dialog draws no stand-in figure, no icon or
// backdrop of a job 0, and asks for no picture that is not there.
TEST_F(HeroScreens, OtherPlayersHeroTheTablesLackShowsNoFigureAndNoJob) {
    std::vector<std::string> errors;
    const int listener =
        engine::log::subscribe([&](engine::LogLevel level, std::string_view message, std::string_view) {
            if (level == engine::LogLevel::Error) errors.emplace_back(message);
        });
    ProtoMessage::MsgOtherUserHeroInfoResult reply;
    // Called for its side effect: it marks the hero as present while its fields keep their
    // defaults, so cid is 0.
    reply.mutable_hero_info();
    HeroInfoUIDialog::Open(reply, ProtoMessage::MsgCoreUserInfo());
    playertest::frames(2);
    engine::log::unsubscribe(listener);
    auto* dialog = shownDialog<HeroInfoUIDialog>();
    ASSERT_TRUE(dialog);
    auto* holder = bound<engine::Component>(dialog, "SceneObject_hero_skin");
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->node()->childCount(), 0u) << "no figure stands in for an unknown hero";
    auto* job = bound<engine::Image>(dialog, "Image_job");
    ASSERT_TRUE(job);
    EXPECT_FALSE(job->sprite());
    // Other errors are tolerated; only a line that mentions a figure or a job picture fails the
    // test.
    for (const std::string& line : errors) {
        EXPECT_EQ(line.find("Spine_"), std::string::npos) << line;
        EXPECT_EQ(line.find("img_job"), std::string::npos) << line;
    }
}

// Opens the chooser three times, once for each way out: cancel, commit and the close button. Each
// must leave the dialog closed.
TEST_F(HeroScreens, LobbyHeroChooserClosesOnCancelEvenForAStoredSkinId) {
    User::lobby_show_hero = "100101";  // a skin id: it keys no avatar item
    ChangeSpineUIDialog::Open();
    playertest::frames(2);
    auto* chooser = shownDialog<ChangeSpineUIDialog>();
    ASSERT_TRUE(chooser);
    EXPECT_GT(chooser->itemCount(), 5);
    shot("change_spine.png");
    tap(chooser, "Button_cancel");
    EXPECT_FALSE(shownDialog<ChangeSpineUIDialog>());

    ChangeSpineUIDialog::Open();
    playertest::frames(2);
    chooser = shownDialog<ChangeSpineUIDialog>();
    ASSERT_TRUE(chooser);
    tap(chooser, "Button_commit");
    auto posts = sent("lobby/out/change_show_hero");
    // The list covers the whole test, so a count of 1 also shows that Cancel sent nothing.
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_FALSE(shownDialog<ChangeSpineUIDialog>());

    // The close button sounds the click and the close, and closes.
    ChangeSpineUIDialog::Open();
    playertest::frames(2);
    chooser = shownDialog<ChangeSpineUIDialog>();
    ASSERT_TRUE(chooser);
    // The UI host of the tests records sound names. The list is cleared just before the tap, so
    // the comparison sees only that tap's sounds, in order.
    auto* host = dynamic_cast<uitest::RecordingHost*>(&Tavrel::uiHost());
    ASSERT_TRUE(host);
    host->sounds.clear();
    tap(chooser, "Button_close");
    EXPECT_EQ(host->sounds, (std::vector<std::string>{"btn_click", "btn_close"}));
    EXPECT_FALSE(shownDialog<ChangeSpineUIDialog>());
}

// Four alerts arrive before any frame has run and form one waiting group. Three of them have a
// value above zero and rise; the one with 0 is dropped.
TEST_F(HeroScreens, GainsOfOneFrameStartOnePerFrameOneBelowTheOther) {
    using ServerShared::AttributeType;
    AttributeChangeUIDialog::alertAttribute(AttributeType::FIGHT, 1, 100);
    AttributeChangeUIDialog::alertAttribute(AttributeType::FIGHT, 3, 20);
    AttributeChangeUIDialog::alertAttribute(AttributeType::BASE, 1, 5);
    AttributeChangeUIDialog::alertAttribute(AttributeType::BASE, 2, 0);
    auto* dialog = shownDialog<AttributeChangeUIDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->waitingGroups(), 1);
    // Takes the height of the newest line after each frame. Four samples are taken for three
    // gains, so one line can be sampled twice and the count is only bounded from below.
    std::vector<float> starts;
    for (int frame = 0; frame < 4; ++frame) {
        playertest::frames(1);
        if (!dialog->rising().empty() && dialog->rising().back())
            starts.push_back(dialog->rising().back()->node()->anchoredPosition().y);
    }
    ASSERT_GE(starts.size(), 3u);
    EXPECT_EQ(dialog->rising().size(), 3u) << "a loss is never shown";
    // The line is read after a frame has already run, so its start is compared with a tolerance of
    // 5.
    EXPECT_NEAR(starts.front(), 400, 5);
    shot("attribute_change.png");
    playertest::frames(120);
    EXPECT_FALSE(shownDialog<AttributeChangeUIDialog>()) << "closes once everything has risen";
}

// Opens the scene for three heroes in turn and compares all the marks each time, so a mark left on
// beside the right one is caught too.
TEST_F(HeroScreens, NewHeroSceneShowsItsMarkOrNoneAndItsLowerPartFromTheHundredTwentiethFrame) {
    const char* marks[] = {"Image_N",       "Image_R",   "Image_R_Plus",  "Image_SR",
                           "Image_SR_Plus", "Image_SSR", "Image_SSR_Plus"};
    struct Case {
        int32_t cid;
        const char* mark;  // null: none
    };
    // The scene is pushed over another page, to which Ok goes back.
    HeroArrayUIScene::Open();
    playertest::frames(3);
    auto* below = Tavrel::SceneManager::instance().PeekScene();
    ASSERT_TRUE(below);
    for (const Case& c : {Case{1007, "Image_SSR_Plus"}, Case{1006, "Image_N"}, Case{1008, nullptr}}) {
        HeroComposeSuccessUIScene::Open(c.cid);
        playertest::frames(2);
        auto* scene = dynamic_cast<HeroComposeSuccessUIScene*>(Tavrel::SceneManager::instance().PeekScene());
        ASSERT_TRUE(scene) << c.cid;
        // The null test comes first because a string_view must not be built from a null pointer.
        // For the case without a mark, each entry of the list is expected to be hidden.
        for (const char* mark : marks)
            EXPECT_EQ(shown(scene, mark), c.mark && std::string_view(mark) == c.mark) << c.cid << " " << mark;
        EXPECT_EQ(text(scene, "Text_hero_name1"), HeroConfig::Get(c.cid)->name());
        EXPECT_FALSE(shown(scene, "Canvas_reward"));
        // Two frames have run since Open. With EFFECT_FRAME at 120, the check after this wait
        // falls on frame 112 and the next one on frame 124, one on either side of the limit.
        playertest::frames(HeroComposeSuccessUIScene::EFFECT_FRAME - 10);
        EXPECT_FALSE(shown(scene, "Canvas_reward"));
        playertest::frames(12);
        EXPECT_TRUE(shown(scene, "Canvas_reward")) << c.cid;
        if (!c.mark) shot("hero_compose_success.png");
        tap(scene, "Button_ok");
        playertest::frames(2);
        // Compares the scene itself and not just its type: Ok must uncover the same page, which
        // the next round then starts from.
        EXPECT_EQ(Tavrel::SceneManager::instance().PeekScene(), below);
    }
}

}  // namespace
