// Gallery samples of the friend screens: the friends dialog asks the sample world itself; the card shows a
// sample player's profile as a lookup reply carries it.
#include "Game/Friend/FriendProxy.h"
#include "Game/Friend/ui/FriendsUIDialog.h"
#include "Game/Friend/ui/OtherPlayerInfoUIDialog.h"
#include "UserProtocol.pb.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"

namespace {

ProtoMessage::MsgOtherUserInfoResult sampleProfile() {
    ProtoMessage::MsgOtherUserInfoResult msg;
    msg.set_result_code(1);
    auto* u = msg.mutable_user_info();
    u->set_uid("101");
    u->set_name("Aria");
    u->set_level(34);
    u->set_vip_exp(2400);
    u->set_guild_name("Dawn Wardens");
    u->set_battle_fight_value(152000);
    u->set_signature("Always up for a guild raid.");
    u->set_face("1001_HF1.png");
    u->set_face_frame_id(3);
    u->set_server_name("Sample World");
    u->set_zone(1);
    u->set_outland_level(6);
    const int positions[] = {1, 2, 3, 4, 5, 7};
    for (int i = 0; i < 6; ++i) {
        auto* h = msg.add_hero_infos();
        h->set_hid("10100000" + std::to_string(i));
        h->set_cid(1000 + i);
        h->set_state(1);
        h->set_position(positions[i]);
        h->set_star(25 - 4 * i);
        h->set_awake(5 - i % 5);
        h->set_level(44 - 3 * i);
        h->set_fight_value(30000 - 2000 * i);
    }
    return msg;
}

}  // namespace

// A friend's card, over the friends list whose row opens it.
GALLERY_SAMPLE(OtherPlayerInfoUIDialog) {
    FriendsUIDialog::Open();
    OtherPlayerInfoUIDialog::_GetOtherUserInfoSucc(sampleProfile());
}
