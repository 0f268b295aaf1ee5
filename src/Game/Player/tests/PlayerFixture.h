#pragma once
// One fixture for the profile tests: the sample content mounted, the profile and framework layouts
// registered, a loopback game server and the sample player logged in.

#include "BlendProtocol.pb.h"
#include "Game/Player/User.h"
#include "PlayerTestKit.h"
#include "UserProtocol.pb.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/core/LocalData.h"
#include "framework/ui/PopUpManager.h"

namespace playertest {

class PlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host = startScreens({sourceDir() / "src/Game/Player/ui"});
        ASSERT_TRUE(host);
    }

    // Lets the toasts run out, so their timers finish before the process ends.
    void TearDown() override { frames(kToastFrames); }
    static constexpr int kToastFrames = 180;

    // The sample player's data, as the stand-in sends it.
    static ProtoMessage::MsgLobbyUserInfoResult sampleUser() {
        ProtoMessage::MsgLobbyUserInfoResult r;
        r.set_result_code(1);
        auto* u = r.mutable_user_info();
        u->set_uid("7");
        u->set_name("Alden");
        u->set_face("hero_1000.png");
        u->set_level(12);
        u->set_exp(150);
        u->set_vip_exp(350);
        u->set_signature("Hello from the sample world");
        u->set_guild_name("Dawn Wardens");
        u->set_zone(1);
        u->set_face_frame_id(1);
        u->mutable_money_info()->set_coin(25000);
        u->mutable_money_info()->set_gold(15300);
        auto* frames = r.mutable_face_frame_info();
        frames->set_result_code(1);
        auto* f = frames->add_face_frame_list();
        f->set_face_frame_id(1);
        f->set_is_view(true);
        f = frames->add_face_frame_list();
        f->set_face_frame_id(2);
        f->set_is_view(false);
        r.set_zone_server_text("Sample World");
        return r;
    }

    void loginSample() { User::_onGetUserInfo(sampleUser()); }

    template <class T>
    T* open() {
        Tavrel::PopUpManager::Instance()->AddPopUp<T>();
        frames(2);
        return Tavrel::UIManager::instance().GetUI<T>();
    }

    template <class T>
    static T* bound(Tavrel::UITemplate* ui, std::string_view key) {
        auto binder = ui->node()->getComponent<Tavrel::UIBinder>();
        return binder ? binder->GetUIComponent<T>(key, false) : nullptr;
    }
    static void click(Tavrel::UITemplate* ui, std::string_view key) {
        auto* button = bound<engine::Button>(ui, key);
        ASSERT_TRUE(button) << key;
        button->onClick.invoke();
    }

    TestHost* host = nullptr;
    Server server;
};

}  // namespace playertest
