// Replies and pushes written byte by byte, as a server would send them, decode with every field under its
// number. The leading result code of a reply is the network layer's; these bytes are the message after it.

#include <google/protobuf/unknown_field_set.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "CommonProtocol.pb.h"
#include "engine/util/Codec.h"
#include "protocol/tests/HexBytes.h"

namespace {

using hexbytes::decode;
using hexbytes::hex;

TEST(ReplyDecode, ServerTime) {
    // Each field starts with a tag, the field number times 8 plus the wire type: 08 is field 1 as
    // a varint, 10 is field 2 and 28 is field 5. Renumbering a field in the schema therefore
    // breaks the expectations below.
    auto time = decode<ProtoMessage::MsgTimeResult>(
        "08 01"                              // result_code 1
        " 10 80 F2 D6 CA 06"                 // ret 1767225600
        " 18 FD FF FF FF FF FF FF FF FF 01"  // offset_hour -3, sign-extended to ten bytes
        " 20 E2 FF FF FF FF FF FF FF FF 01"  // offset_minute -30
        " 28 07");                           // offset_seconds 7
    EXPECT_EQ(time.result_code(), 1u);
    EXPECT_EQ(time.ret(), 1767225600);
    EXPECT_EQ(time.offset_hour(), -3);
    EXPECT_EQ(time.offset_minute(), -30);
    EXPECT_EQ(time.offset_seconds(), 7);
}

TEST(ReplyDecode, AllServersCarryEverySixteenFields) {
    // 0A 35 opens the first entry and gives its length, 53 bytes, which the next four lines must
    // fill exactly; adding or removing a byte there means changing 35. Varints carry the low seven
    // bits first: A1 1F is 33 + 31 * 128 = 4001. Field 16 times 8 is 128, which no longer fits in
    // one tag byte.
    auto list = decode<ProtoMessage::MsgEntryInfoList>(
        "0A 35"
        " 08 2A 12 03 45 6C 6D 18 01 20 A1 1F 28 02 30 09"  // entry 42 "Elm", new, server 4001, review, sort 9
        " 38 80 E2 CF AA 06 40 90 FE CF AA 06 48 01"        // show_time, is_new_time, can login
        " 50 80 B5 ED A5 06 58 01 60 03 68 01 70 02"        // open_time, kfhd, ads 3, czhd, link state 2
        " 78 C0 CB 9E A8 06 80 01 01"                       // open_link_activity_time, status 1 (two-byte tag)
        " 0A 02 08 07");                                    // a second entry with only its id
    ASSERT_EQ(list.entry_list_size(), 2);
    const auto& e = list.entry_list(0);
    EXPECT_EQ(e.entry_id(), 42u);
    EXPECT_EQ(e.entry_name(), "Elm");
    EXPECT_EQ(e.is_new(), 1u);
    EXPECT_EQ(e.server_id(), 4001u);
    EXPECT_EQ(e.server_type(), 2u);
    EXPECT_EQ(e.sort_id(), 9u);
    EXPECT_EQ(e.show_time(), 1700000000);
    EXPECT_EQ(e.is_new_time(), 1700003600);
    EXPECT_TRUE(e.server_version_can_login());
    EXPECT_EQ(e.open_time(), 1690000000);
    EXPECT_TRUE(e.is_kfhd_open());
    EXPECT_EQ(e.is_open_ads(), 3);
    EXPECT_TRUE(e.is_czhd_open());
    EXPECT_EQ(e.link_activity_state(), 2);
    EXPECT_EQ(e.open_link_activity_time(), 1695000000);
    EXPECT_EQ(e.status(), 1);
    // The second entry starts from defaults and takes nothing from the first.
    EXPECT_EQ(list.entry_list(1).entry_id(), 7u);
    EXPECT_FALSE(list.entry_list(1).server_version_can_login());
}

TEST(ReplyDecode, BagInfo) {
    // 12 14 gives bag_info 20 bytes: 4 for uid, 5 for the two capacities and 11 for the tag and
    // value of the -1.
    auto bag = decode<ProtoMessage::MsgBagInfoResult>(
        "08 01 12 14"
        " 0A 02 75 31"                         // uid "u1"
        " 10 C8 01 18 3C"                      // armor 200, relic 60
        " 20 FF FF FF FF FF FF FF FF FF 01");  // dress -1 passes through unjudged
    EXPECT_EQ(bag.result_code(), 1u);
    ASSERT_TRUE(bag.has_bag_info());
    EXPECT_EQ(bag.bag_info().uid(), "u1");
    EXPECT_EQ(bag.bag_info().armor_capacity(), 200);
    EXPECT_EQ(bag.bag_info().relic_capacity(), 60);
    EXPECT_EQ(bag.bag_info().dress_capacity(), -1);
}

// Shared by the user test and the chat push test, which embeds it behind a fixed length byte, 68
// hex or 104 bytes, so a change in its size must be made there too. Tag A8 01 appears twice:
// inside money_info's five bytes it is that message's field 21, and after them it is the user's
// own.
constexpr const char* kCoreUser =
    "0A 02 75 39 12 03 41 6E 6E 18 80 A0 F8 FA 05 20 01 2A 02 66 31 30 1E"  // 1 to 6
    " 38 94 B4 E4 F4 CB 03 40 F4 03 48 B7 17 50 80 80 80 80 80 20"          // 7 to 10
    " 5A 03 4F 61 6B 60 CD 83 06 6A 02 68 69 70 01 78 90 1C"                // 11 to 15
    " A2 01 05 10 05 A8 01 09"                                              // 20 money_info: coin 5, field 21 = 9
    " A8 01 07 B0 01 80 81 E4 92 06 BA 01 08 31 30 30 33 2E 70 6E 67"       // 21, 22, 23 "1003.png"
    " C0 01 05"                                                             // 24: no such field
    " CA 01 02 53 31 D0 01 0C D8 01 04";                                    // 25 "S1", 26, 27

TEST(ReplyDecode, CoreUserInfoFieldsOneToTwentySeven) {
    auto user = decode<ProtoMessage::MsgCoreUserInfo>(kCoreUser);
    EXPECT_EQ(user.uid(), "u9");
    EXPECT_EQ(user.name(), "Ann");
    EXPECT_EQ(user.create_time(), 1600000000);
    EXPECT_EQ(user.sex(), 1);
    EXPECT_EQ(user.face(), "f1");
    EXPECT_EQ(user.level(), 30);
    EXPECT_EQ(user.exp(), 123456789012);
    EXPECT_EQ(user.vip_exp(), 500);
    EXPECT_EQ(user.newbie_guide_step(), 2999);
    // Six varint bytes: five empty groups of seven bits shift hex 20 by 35, so 32 * 2^35 = 2^40. A
    // 32-bit field would lose this value.
    EXPECT_EQ(user.subseq_guide_status(), int64_t{1} << 40);
    EXPECT_EQ(user.guild_name(), "Oak");
    EXPECT_EQ(user.battle_fight_value(), 98765);
    EXPECT_EQ(user.signature(), "hi");
    EXPECT_TRUE(user.has_change_name());
    EXPECT_EQ(user.add_online_time(), 3600);
    ASSERT_TRUE(user.has_money_info());
    EXPECT_EQ(user.money_info().coin(), 5);
    EXPECT_EQ(user.money_info().activity_holiday_copy_coin(), 9);
    EXPECT_EQ(user.face_frame_id(), 7);
    EXPECT_EQ(user.idle_award_get_timestamp(), 1650000000);
    EXPECT_EQ(user.lobby_show_hero(), "1003.png");
    EXPECT_EQ(user.server_name(), "S1");
    EXPECT_EQ(user.zone(), 12);
    EXPECT_EQ(user.outland_level(), 4);

    // The unassigned number 24 is kept and written back after the known fields.
    const auto& unknown = user.GetReflection()->GetUnknownFields(user);
    ASSERT_EQ(unknown.field_count(), 1);
    EXPECT_EQ(unknown.field(0).number(), 24);
    EXPECT_EQ(unknown.field(0).varint(), 5u);
    std::string again = user.SerializeAsString();
    // 24 * 8 is 192, written C0 01, and the value follows, so the unknown field takes the last
    // three bytes.
    EXPECT_EQ(again.substr(again.size() - 3), hex("C0 01 05"));
    // Cutting those bytes off leaves a whole message, which shows that they stand apart from the
    // known fields. Its output then differs from the earlier one, since nothing puts the field
    // back.
    ProtoMessage::MsgCoreUserInfo without24;
    ASSERT_TRUE(without24.ParseFromString(again.substr(0, again.size() - 3)));
    EXPECT_EQ(without24.outland_level(), 4);
    EXPECT_NE(without24.SerializeAsString(), again);
}

TEST(ReplyDecode, AbsentNestedMessageDiffersFromEmptyOne) {
    ProtoMessage::MsgCoreUserInfo user;
    EXPECT_EQ(user.SerializeAsString(), "");
    // Calling the mutable accessor is enough to mark the message present, even with nothing set in
    // it. It is then written as its tag and a length of 0, so code that only reads should use
    // money_info() instead.
    user.mutable_money_info();
    EXPECT_EQ(user.SerializeAsString(), hex("A2 01 00"));

    auto absent = decode<ProtoMessage::MsgCoreUserInfo>("30 05");
    auto empty = decode<ProtoMessage::MsgCoreUserInfo>("30 05 A2 01 00");
    EXPECT_FALSE(absent.has_money_info());
    EXPECT_TRUE(empty.has_money_info());
}

TEST(ReplyDecode, RepeatedNestedRecordsMergeAndLastScalarWins) {
    auto user = decode<ProtoMessage::MsgCoreUserInfo>(
        "A2 01 04 10 05 18 02"  // money: coin 5, gold 2
        " A2 01 02 18 09"       // money again: gold 9
        " 30 01 30 02");        // level twice
    // The second record holds only gold, so it replaces 2 with 9 and leaves the coin from the
    // first record alone.
    EXPECT_EQ(user.money_info().coin(), 5);
    EXPECT_EQ(user.money_info().gold(), 9);
    EXPECT_EQ(user.level(), 2);
}

TEST(ReplyDecode, GemIdListReadPackedOrUnpacked) {
    // Field 3 comes as 1A, one record of four bytes, or as 18 before each number, or as a mix
    // whose items keep their wire order; 300 is AC 02.
    auto packed = decode<ProtoMessage::MsgCoreGemInfoResult>("08 01 1A 04 05 06 AC 02");
    auto single = decode<ProtoMessage::MsgCoreGemInfoResult>("08 01 18 05 18 06 18 AC 02");
    auto mixed = decode<ProtoMessage::MsgCoreGemInfoResult>("08 01 18 05 1A 03 06 AC 02");
    for (const auto* m : {&packed, &single, &mixed}) {
        ASSERT_EQ(m->deleted_gem_cfg_id_list_size(), 3);
        EXPECT_EQ(m->deleted_gem_cfg_id_list(0), 5);
        EXPECT_EQ(m->deleted_gem_cfg_id_list(1), 6);
        EXPECT_EQ(m->deleted_gem_cfg_id_list(2), 300);
    }
    // Writing uses the packed form whatever form was read, so equal messages may have come from
    // different bytes.
    EXPECT_EQ(single.SerializeAsString(), hex("08 01 1A 04 05 06 AC 02"));
}

TEST(ReplyDecode, TruncatedBytesFailToDecode) {
    ProtoMessage::MsgTimeResult time;
    EXPECT_FALSE(time.ParseFromString(hex("08 01 10 80 F2")));  // varint cut short
    ProtoMessage::MsgBagInfoResult bag;
    // 12 14 promises 20 bytes, and three follow.
    EXPECT_FALSE(bag.ParseFromString(hex("08 01 12 14 0A 02 75")));  // length past the end
}

// Push payloads travel as the Base64 text of one message.
TEST(PushDecode, GiveThingsAndChatMessageFromBase64) {
    // The second thing's length, 0B, covers 11 bytes, so the 2A 00 line still belongs to it and
    // not to the outer message.
    std::string things =
        hex("0A 02 75 31"                        // uid
            " 12 07 08 05 10 E9 07 18 03"        // MsgThing goods 1001 x3
            " 12 0B 08 0E 10 02 18 01 2A 01 34"  // special armor with addition "4"
            " 2A 00"                             // and an empty second addition
            " 18 02 20 8B 01");                  // notify DIALOG, reason TURN_TABLE (139)
    ProtoMessage::MsgThingArrayGiveUser give;
    ASSERT_TRUE(give.ParseFromString(engine::codec::base64Decode(engine::codec::base64Encode(things))));
    ASSERT_EQ(give.things_size(), 2);
    EXPECT_EQ(give.things(0).thing_type(), 5);
    EXPECT_EQ(give.things(0).thing_id(), 1001);
    EXPECT_EQ(give.things(0).count(), 3);
    EXPECT_EQ(give.things(1).thing_type(), 14);
    ASSERT_EQ(give.things(1).addition_size(), 2);
    EXPECT_EQ(give.things(1).addition(0), "4");
    // A repeated string keeps an empty item, unlike a plain string field, which is not written
    // when empty.
    EXPECT_EQ(give.things(1).addition(1), "");
    EXPECT_EQ(give.notify_type(), 2);
    EXPECT_EQ(give.reason_id(), 139u);

    // The space after 68 is needed because kCoreUser begins without one; joined, 680A would be
    // read as a single byte.
    std::string chat = "08 01 1A " + std::string("68 ") + kCoreUser + " 20 04 32 02 79 6F";
    ProtoMessage::MsgChatMessageResult message;
    ASSERT_TRUE(message.ParseFromString(hex(chat)));
    ASSERT_TRUE(message.has_user_info());
    EXPECT_EQ(message.user_info().uid(), "u9");
    EXPECT_EQ(message.user_info().name(), "Ann");
    EXPECT_EQ(message.user_info().zone(), 12);
    EXPECT_EQ(message.chat_type(), 4);
    EXPECT_EQ(message.message(), "yo");

    ProtoMessage::MsgChatMessageResult anonymous;
    ASSERT_TRUE(anonymous.ParseFromString(hex("08 01 20 04")));
    EXPECT_FALSE(anonymous.has_user_info());
}

TEST(ReplyDecode, CountMinusOneTakesTenBytes) {
    ProtoMessage::MsgThing thing;
    thing.set_count(-1);
    EXPECT_EQ(thing.SerializeAsString(), hex("18 FF FF FF FF FF FF FF FF FF 01"));
    ProtoMessage::MsgMoneyInfo money;
    money.set_coin(5);
    // Setting a plain number to 0 leaves no trace on the wire, so a reader cannot tell it from one
    // never set.
    money.set_gold(0);
    EXPECT_EQ(money.SerializeAsString(), hex("10 05"));
}

}  // namespace
