// The profile screens with the sample player: what they show, what they send, and a headless picture of each
// (written to build/shots).

#include "Game/Login/ui/ConfirmSwitchUIDialog.h"
#include "Game/Player/FaceBorder.h"
#include "Game/Player/FaceFrameManager.h"
#include "Game/Player/ui/ChangeAvatarUIDialog.h"
#include "Game/Player/ui/ChangeNameUIDialog.h"
#include "Game/Player/ui/CharacterInfoUIDialog.h"
#include "Game/Player/ui/CharacterSettingUIDialog.h"
#include "Game/Player/ui/CommunityLinkUrlUIDialog.h"
#include "Game/Player/widgets/UserInfoTopUITpl.h"
#include "Game/Skin/HeroSkinProxy.h"
#include "PlayerFixture.h"
#include "engine/platform/Window.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UITemplate.h"
#include "framework/ui/effects/UIEffects.h"

using namespace playertest;

namespace {

// Builds on PlayerTest: every test here starts with an open headless window and the record filled
// from sampleUser(), so level 12, face hero_1000.png, frame 1 worn and frame 2 not yet viewed.
class Screens : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        window = engine::Window::open({.width = 720, .height = 1280, .headless = true, .installHooks = false});
        ASSERT_TRUE(window);
        loginSample();
    }
    void TearDown() override {
        // The base steps 180 frames to run the toasts out, so it goes first, while the window is
        // still open.
        PlayerTest::TearDown();
        engine::Window::close();
    }

    void shot(const std::string& name) {
        // Steps a few frames first, so that what the test has just changed is in the picture.
        frames(3);
        EXPECT_TRUE(shotkit::save(window, name));
    }
    std::string textOf(Tavrel::UITemplate* ui, std::string_view key) {
        auto* t = bound<engine::Text>(ui, key);
        return t ? t->text() : "<none>";
    }
    // False has two causes: the key binds nothing, or its node or one above it is inactive.
    bool shown(Tavrel::UITemplate* ui, std::string_view key) {
        auto binder = ui->node()->getComponent<Tavrel::UIBinder>();
        auto* c = binder ? binder->GetUIComponent<engine::Component>(key, false) : nullptr;
        return c && c->node()->activeInHierarchy();
    }
    // Builds the skin list as the server would send it, each id marked as owned. The tests hand it
    // to HeroSkinProxy before they open the avatar dialog.
    static ProtoMessage::MsgHeroSkinInfoResult ownedSkins(std::initializer_list<int> ids) {
        ProtoMessage::MsgHeroSkinInfoResult skins;
        skins.set_result_code(1);
        for (int id : ids) {
            auto* s = skins.add_info_list();
            s->set_skin_cid(id);
            s->set_is_had(true);
        }
        return skins;
    }

    // Set by SetUp and closed through the static Window::close(), so the fixture does not delete
    // it.
    engine::Window* window = nullptr;
};

}  // namespace

TEST_F(Screens, PlayerInfoShowsTheRecordAndSendsACutSignature) {
    // Types 1 and 4 light the google and huawei markers, type 2 the facebook one. They are set
    // before the dialog opens because writing the field alone redraws nothing.
    User::bind_types = {1, 4};
    User::entry_name = "Sample World";
    auto* info = open<CharacterInfoUIDialog>();
    ASSERT_TRUE(info);
    EXPECT_EQ(textOf(info, "Text_name"), "Alden");
    EXPECT_EQ(textOf(info, "Text_level"), "Lv.12");
    // Level 12 needs 100 + 12 * 50 = 700 in the sample table, and 150 of 700 is 21.4 percent,
    // written as 21.
    EXPECT_EQ(textOf(info, "Text_exp"), "150/700(21%)");
    EXPECT_EQ(textOf(info, "Text_zone"), "1 (Sample World)");
    EXPECT_EQ(textOf(info, "Text_vip_level"), "2");
    EXPECT_TRUE(shown(info, "Button_google_off"));
    EXPECT_TRUE(shown(info, "Button_huawei_off"));
    EXPECT_FALSE(shown(info, "Button_facebook_off"));
    EXPECT_FALSE(shown(info, "Button_google_on"));
    EXPECT_FALSE(shown(info, "Text_no_bindings"));
    // sampleUser() marks frame 2 as not viewed, which is what raises the red point.
    EXPECT_TRUE(shown(info, "Image_face_frame_red_point"));
    shot("player_info.png");

    auto* input = bound<engine::InputField>(info, "InputField_signature");
    // 73 characters go in and 72 come out: the 71 letters and the first Chinese character. The cut
    // falls between characters, not inside the three bytes of one.
    input->setText(std::string(71, 'a') + "中文");
    click(info, "Button_change_signature");
    settle();
    auto sent = server.requests("lobby/out/change_signature");
    ASSERT_EQ(sent.size(), 1u);
    // packHttpParam puts the common fields first, so the last field of the form is the caller's
    // own, here the signature.
    EXPECT_EQ(form(sent[0].body).back().second, std::string(71, 'a') + "中");
    // The record holds the cut text that was sent, not what was typed.
    EXPECT_EQ(User::signature, std::string(71, 'a') + "中");

    User::level = 40;
    // The record's fields are plain statics, so an open dialog learns of a new level through this
    // event. The check follows without a frame between, so the redraw happens inside the call.
    User::observer.update(User::OBSERVER_LEVEL_CHANGE);
    EXPECT_EQ(textOf(info, "Text_level"), "Lv.40");
}

TEST_F(Screens, RenameIsFreeOnceThenShowsThePrice) {
    auto* dialog = open<ChangeNameUIDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(shown(dialog, "Text_free_tips"));
    EXPECT_FALSE(shown(dialog, "Go_gold_tips"));
    shot("rename.png");

    auto* input = bound<engine::InputField>(dialog, "InputField_name");
    // The current name, a name with a leading space and an empty one are each turned down before
    // sending, with one toast apiece.
    for (const char* refused : {"Alden", " Lead", ""}) {
        input->setText(refused);
        click(dialog, "Button_ok");
    }
    // Settles before looking for requests, so that one sent by mistake would have reached the
    // server by now.
    settle();
    EXPECT_TRUE(server.requests("lobby/out/change_name").empty());
    EXPECT_EQ(toasts().size(), 3u);

    input->setText("Aurora");
    // A successful rename closes the dialog, so a Ref is kept in place of the raw pointer. The
    // check below accepts both ends: the dialog gone, or still there but hidden.
    engine::Ref<ChangeNameUIDialog> closed = dialog;
    click(dialog, "Button_ok");
    settle();
    ASSERT_EQ(server.requests("lobby/out/change_name").size(), 1u);
    EXPECT_EQ(User::name, "Aurora");
    EXPECT_FALSE(closed && closed->IsShow());

    // The rename above used up the free one, so a newly opened dialog names the price.
    dialog = open<ChangeNameUIDialog>();
    EXPECT_FALSE(shown(dialog, "Text_free_tips"));
    EXPECT_TRUE(shown(dialog, "Go_gold_tips"));
    EXPECT_EQ(textOf(dialog, "Text_tips"), "Renaming costs 200 gems.");
}

TEST_F(Screens, RefusedRenameKeepsTheDialogAndTheName) {
    // A refusal travels as HTTP 200 with a refusal body, so this takes the path of an answered
    // request, not that of a transport error.
    server.refuse("lobby/out/change_name", 5);
    auto* dialog = open<ChangeNameUIDialog>();
    bound<engine::InputField>(dialog, "InputField_name")->setText("Aurora");
    click(dialog, "Button_ok");
    settle();
    EXPECT_EQ(User::name, "Alden");
    EXPECT_TRUE(dialog->IsShow());
}

TEST_F(Screens, SettingsAreStoredAtOnce) {
    auto* dialog = open<CharacterSettingUIDialog>();
    ASSERT_TRUE(dialog);
    // What the login asked for is not the settings' business; from here on nothing may go out.
    settle();
    const size_t asked = server.http.seen().size();
    auto& store = Tavrel::LocalData::getInstance();
    EXPECT_EQ(store.getInt("armor_inherit_tips"), 1);
    EXPECT_EQ(bound<engine::Slider>(dialog, "Slider_sound_bg")->value(), 100);
    shot("settings.png");
    // This toggle stands for "off": turning it on stores "1" under bgm_off.
    bound<engine::Toggle>(dialog, "ToggleCheck_sound_bg_off")->setIsOn(true);
    EXPECT_EQ(store.getString("bgm_off"), "1");
    // The fraction is dropped, not rounded: 48.9 is stored as 48.
    bound<engine::Slider>(dialog, "Slider_sound_effect")->setValue(48.9f);
    EXPECT_EQ(store.getString("sfx_sound"), "48");
    // Sets the volume directly so the press starts from a known value. One step down from 5 ends
    // at 0, not below it.
    dialog->sfx_sound = 5;
    click(dialog, "Button_sound_effect_minus");
    EXPECT_EQ(store.getString("sfx_sound"), "0");
    bound<engine::Toggle>(dialog, "ToggleCheck_pao_ma_deng")->setIsOn(false);
    // Switched off is stored as "-1", not as "0" or an empty text.
    EXPECT_EQ(store.getString("_pao_ma_deng"), "-1");
    settle();
    EXPECT_EQ(server.http.seen().size(), asked);
}

TEST_F(Screens, AvatarCommitSendsOnlyAChangedFace) {
    // Skin 20015 is owned like the others, yet its picture must stay out of the avatar list, as
    // checked below.
    auto skins = ownedSkins({1000, 1001, 1002, 20015});
    HeroSkinProxy::getInstance().SyncData(&skins);
    auto* dialog = open<ChangeAvatarUIDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->selectedFace(), 1000);
    EXPECT_TRUE(dialog->avatarItems().contains("hero_1001.png"));
    EXPECT_FALSE(dialog->avatarItems().contains("20015_HF1.png"));
    shot("avatar_faces.png");
    // The worn face, 1000, is still the selected one, so the commit has nothing to send.
    click(dialog, "Button_commit");
    settle();
    EXPECT_TRUE(server.requests("lobby/out/change_face").empty());

    dialog = open<ChangeAvatarUIDialog>();
    auto item = dialog->avatarItems().at("hero_1002.png");
    // Selecting changes the dialog's choice; the request goes out with the commit, and User::face
    // follows once the server has accepted it.
    item->SelAvatar();
    click(dialog, "Button_commit");
    settle();
    ASSERT_EQ(server.requests("lobby/out/change_face").size(), 1u);
    EXPECT_EQ(User::face, "hero_1002.png");
}

TEST_F(Screens, AvatarCommitWithAWornAvatarOutsideTheListSendsNothing) {
    // Overwrites the face from the login with one the list does not offer, so no item matches and
    // the selection is 0.
    User::face = "20015_HF1.png";
    auto skins = ownedSkins({1000, 20015});
    HeroSkinProxy::getInstance().SyncData(&skins);
    // The commit closes the dialog although it sends nothing, so it is held by a Ref that can be
    // tested afterwards.
    engine::Ref<ChangeAvatarUIDialog> dialog = open<ChangeAvatarUIDialog>();
    EXPECT_EQ(dialog->selectedFace(), 0);
    click(dialog.get(), "Button_commit");
    settle();
    // The 0 means that nothing is selected and must not go out as a hero id.
    EXPECT_TRUE(server.requests("lobby/out/change_face").empty());
    EXPECT_FALSE(dialog && dialog->IsShow());
}

TEST_F(Screens, FramePanelMarksViewedAndCommitsTheNewFrame) {
    auto* dialog = open<ChangeAvatarUIDialog>();
    bound<engine::Toggle>(dialog, "Toggle_tab_face_frame")->setIsOn(true);
    frames(2);
    EXPECT_EQ(dialog->panel(), ChangeAvatarUIDialog::PanelType::FaceFrame);
    // Frame 0 for everyone, then the owned frames 1 and 2.
    EXPECT_EQ(dialog->frameItems().size(), 3u);
    shot("avatar_frames.png");
    // Choosing a frame marks it as viewed at the server but does not put it on: face_frame_id
    // stays 1 until the commit. Frame 2 was the one unviewed frame, so the red point goes out with
    // it.
    click(dialog->frameItems().at(2).get(), "Button_click");
    settle();
    EXPECT_EQ(server.requests("lobby/out/close_face_frame_red_point").size(), 1u);
    EXPECT_FALSE(FaceFrameManager::getInstance().RedPoint());
    EXPECT_EQ(User::face_frame_id, 1);
    click(dialog, "Button_face_frame_commit");
    settle();
    ASSERT_EQ(server.requests("lobby/out/change_face_frame").size(), 1u);
    EXPECT_EQ(User::face_frame_id, 2);
}

TEST_F(Screens, BubblePanelSwitchesTheBubbleInUse) {
    ProtoMessage::MsgGetChatBubbleResult bubbles;
    bubbles.set_result_code(1);
    bubbles.set_current_id(1001);
    for (int id : {1001, 1002, 1003}) {
        auto* b = bubbles.add_bubble_infoes();
        b->set_bubble_id(id);
        b->set_is_on(id == 1001);
    }
    // Registered before the dialog opens, since the panel asks for the list on its own. Without it
    // the server would answer with a bare success code and no bubbles.
    server.reply("lobby/out/get_chat_bubble", bubbles);
    auto* dialog = open<ChangeAvatarUIDialog>();
    bound<engine::Toggle>(dialog, "Toggle_tab_chat_bubble")->setIsOn(true);
    settle();
    auto* panel = dialog->node()->getComponentInChildren<ChangeAvatarChatBubbleUITpl>(true).get();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->items().size(), 3u);
    shot("avatar_bubbles.png");
    // The items keep the order of the reply, so index 1 is bubble 1002.
    click(panel->items()[1].get(), "Button_commit");
    settle();
    auto sent = server.requests("lobby/out/set_chat_bubble");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(form(sent[0].body).back().second, "1002");
    // The set request is answered with a bare success, which names no bubble. The panel moves the
    // in-use state itself: 1001 gets its button back and 1002 loses it.
    EXPECT_TRUE(shown(panel->items()[0].get(), "Button_commit"));
    EXPECT_FALSE(shown(panel->items()[1].get(), "Button_commit"));
}

TEST_F(Screens, PlayerCornerFollowsTheRecordAndSurvivesItsHost) {
    auto* corner = Tavrel::UIManager::instance().LoadUI<UserInfoTopUITpl>();
    ASSERT_TRUE(corner);
    // The corner is a template and not a pop-up, so it needs a parent node. This one has the size
    // of the window.
    engine::Node* host = engine::Node::create("host", Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::UI));
    host->setSizeDelta({720, 1280});
    corner->Show(host, true, false);
    corner->node()->setAnchoredPosition({0, 560});
    frames(2);
    // Thousands are written with at most one decimal: 15300 is 15.3k, while 25000 is 25k without a
    // ".0".
    EXPECT_EQ(textOf(corner, "Text_diamond"), "15.3k");
    EXPECT_EQ(textOf(corner, "Text_coin"), "25k");
    shot("player_corner.png");
    ProtoMessage::MsgUserSyncData data;
    data.mutable_money()->set_gold(123456789);
    User::SyncData(&data);
    // 123.456789 million is rounded to one decimal, 123.5M. No frame is stepped, so SyncData
    // redraws the corner before it returns.
    EXPECT_EQ(textOf(corner, "Text_diamond"), "123.5M");
    EXPECT_NE(textOf(corner, "Text_info").find("Alden"), std::string::npos);
    // The longest balances the units write show whole in their boxes.
    data.mutable_money()->set_coin(227700);
    // The message still carries the gold set above, so both balances arrive again and the long
    // diamond text stays for the width check.
    User::SyncData(&data);
    frames(2);
    EXPECT_EQ(textOf(corner, "Text_coin"), "227.7k");
    for (const char* key : {"Text_diamond", "Text_coin"}) {
        auto* text = bound<engine::Text>(corner, key);
        ASSERT_TRUE(text) << key;
        // Fewer visible characters than the text has would mean that its box cut it off.
        EXPECT_EQ(text->visibleCount(), text->characterCount()) << key << " " << text->text();
    }
}

TEST_F(Screens, CommunityAndSwitchDialogs) {
    auto* community = open<CommunityLinkUrlUIDialog>();
    ASSERT_TRUE(community);
    EXPECT_TRUE(shown(community, "Button_Discord"));
    EXPECT_TRUE(shown(community, "Icon_common"));
    shot("community.png");
    Tavrel::PopUpManager::Instance()->RemovePopUp(community);
    // bind_types is static and outlives a test, so links left by an earlier one are removed before
    // the dialog reads them.
    User::bind_types.clear();
    addLayouts({sourceDir() / "src/Game/Login/ui"});  // the switch confirmation is the login's
    Tavrel::PopUpManager::Instance()->AddPopUp<ConfirmSwitchUIDialog>();
    frames(2);
    auto* sw = Tavrel::UIManager::instance().GetUI<ConfirmSwitchUIDialog>();
    ASSERT_TRUE(sw);
    EXPECT_TRUE(shown(sw, "Text_tips"));
    shot("confirm_switch.png");
}

// The sample account is linked to no provider: the profile's row says so, as the account switch does, and a link
// made while the profile is open takes its place.
TEST_F(Screens, TheLinkedAccountsRowSaysNotLinkedUntilALinkArrives) {
    User::bind_types.clear();
    auto* info = open<CharacterInfoUIDialog>();
    ASSERT_TRUE(info);
    EXPECT_TRUE(shown(info, "Text_no_bindings"));
    EXPECT_EQ(textOf(info, "Text_no_bindings"), "Not linked yet");
    for (const char* marker :
         {"Button_google_off", "Button_facebook_off", "Button_gamecenter_off", "Button_huawei_off"})
        EXPECT_FALSE(shown(info, marker)) << marker;
    shot("player_info_unlinked.png");

    User::bind_types = {2};
    // The open dialog redraws its row on this event: the facebook marker appears and the "Not
    // linked yet" text goes.
    User::observer.update(User::OBSERVER_BIND_CHANGE);
    EXPECT_TRUE(shown(info, "Button_facebook_off"));
    EXPECT_FALSE(shown(info, "Text_no_bindings"));
    User::bind_types.clear();
}

TEST(ProfileLines, PercentagesInSinglePrecision) {
    // 250 of 600 is 41.67 percent, cut to 41.
    EXPECT_EQ(CharacterInfoUIDialog::expLine(250, 600), "250/600(41%)");
    // A span of 0, as the highest level has, counts as full instead of being divided by.
    EXPECT_EQ(CharacterInfoUIDialog::expLine(5, 0), "5/0(100%)");
    // Zone 0 is written as "--".
    EXPECT_EQ(CharacterInfoUIDialog::zoneLine(0, "A1"), "-- (A1)");
    EXPECT_EQ(UserInfoTopUITpl::percent(0, 0), 100);
    EXPECT_EQ(UserInfoTopUITpl::percent(1, 3), 33);
    EXPECT_EQ(
        UserInfoTopUITpl::infoLine(12, 100, "Ann"),
        "<color=#FFFFFFFF><size=24>Lv.</size></color><b>12</b><color=#FFFFFFFF><size=24>(100%) Ann</size></color>");
}

// An animated frame's effects take the layer of the nearest screen template above them that names one, else
// that of an effect camera filming the list they sit in (a rank or friend list), else keep their own.
TEST(FaceBorderLayer, TheNearestTemplateOrEffectCameraAboveGivesTheLayer) {
    struct Case {
        int template_layer;  // on the frame's row; 0: none named
        int camera_layer;    // on the list above the row; 0: no camera
        int expected;
    };
    // The four combinations of the two sources: neither, the template alone, the camera alone, and
    // both, where the template on the nearer row wins. A result of 0 means that no layer was
    // found.
    for (const Case& c : {Case{0, 0, 0}, Case{6, 0, 6}, Case{0, 9, 9}, Case{6, 9, 6}}) {
        engine::Node* list = engine::Node::create("list");
        engine::Node* row = engine::Node::create("row", list);
        engine::Node* effect = engine::Node::create("Effect", engine::Node::create("frame", row));
        row->addComponent<Tavrel::UITemplate>()->effect_layer = c.template_layer;
        // With 0 the component is left out altogether, so that case has no camera, not a camera
        // without a layer.
        if (c.camera_layer > 0) list->addComponent<Tavrel::UIEffectCameraComponent>()->effect_layer = c.camera_layer;
        EXPECT_EQ(FaceBorder::EffectLayerAbove(effect), c.expected)
            << "template " << c.template_layer << ", camera " << c.camera_layer;
        // Takes the row, the frame and the effect below it along, so the next case starts from
        // nothing.
        list->destroy();
    }
}
