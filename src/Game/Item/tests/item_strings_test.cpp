/*
 * Checks how item strings and MsgThing messages turn into things, with ':' between fields and '|'
 * between items. Small tables written before each test supply quality, name, icon and description.
 * There are two manners of reading: create and CreateThings throw on a malformed number, while
 * SoundThingText, ReadThings and ReadThing leave the bad piece out, log it and go on. The last
 * test needs no tables and checks the English money names instead.
 */
#include <gtest/gtest.h>

#include "CommonProtocol.pb.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"
#include "ItemTables.h"
#include "engine/core/Log.h"
#include "engine/util/Number.h"
#include "framework/core/TextSplit.h"
#include "framework/ui/tests/ShotKit.h"
#include "framework/ui/text/Lang.h"
#include "protocol/ServerShared.h"

namespace {

// Common start of most expected icon paths. Each kind adds its own subfolder and then the file
// name, so key.png of a goods row becomes Goods/key.png under this folder.
const char* kIconFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/";

struct ItemCase {
    const char* text;
    int type, id, count, quality;
};

class ItemStrings : public ::testing::Test {
  protected:
    // Only money 2, goods 100 and the shards 1001 have rows; other ids serve as the missing-row
    // cases. Both shard tables use id 1001 but differ in quality, name, icon and description, so a
    // lookup in the wrong table shows up.
    void SetUp() override {
        tables.table("cfg/cfg_money", "money_type,quality,desc\n2,5,GOLD_DESC\n");
        tables.table(
            "cfg/goods/cfg_goods_cost",
            "cfg_id,max_count,quality,restore,day,group,name,show,icon,desc\n100,999,3,10,0,0,KEY,1,key.png,D\n");
        tables.table("cfg/cfg_debris",
                     "cfg_id,position_count,max_count,quality,restore,name,icon,description\n"
                     "1001,30,999,4,5,SHARD,1001.png,SD\n");
        tables.table("cfg/god_awake/cfg_god_debris",
                     "cfg_id,position_count,max_count,quality,restore,name,icon,description\n"
                     "1001,20,999,2,9,GOD,g1001.png,GD\n");
    }
    ItemTables tables;
};

TEST_F(ItemStrings, EachKindReadsItsOwnFields) {
    // The third field changes its meaning with the type: a count for goods and shards, the quality
    // for armor, the star for special armor, and nothing for a hero. With too few fields, as in
    // "5:100", goods take neither id nor count and do not throw.
    const ItemCase cases[] = {
        {"1:2:100", 1, 2, 100, 5},                               // money takes its quality from its row
        {"1:9:7", 1, 9, 7, 0},                                   // no row: the quality stays
        {"2:500", 2, 0, 500, 0},                                 // experience has no id
        {"3:50", 3, 50, 0, 0},                                   // armor reads what is there
        {"3:50:4:2", 3, 50, 2, 4},                               // id, quality, count
        {"5:100:3", 5, 100, 3, 3},                               // goods
        {"5:100", 5, 0, 0, 0},                                   // too few fields: only the type
        {"6:1001:5", 6, 1001, 0, 0},                             // a hero has no count
        {"7:1001:12", 7, 1001, 12, 4},                           // shard from the shard table
        {"17:1001:3", 17, 1001, 3, 2},                           // god shard from the god-shard table
        {"8:500", 8, 0, 500, 0},       {"10:30", 10, 0, 30, 5},  // VIP experience is always orange
        {"13:7", 13, 7, 1, 0},                                   // face frame counts one
        {"14:300:3", 14, 300, 0, 6},                             // special armor: star, always red
        {"18:4", 18, 4, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto thing = ThingFactory::create(std::string(c.text));
        ASSERT_TRUE(thing);
        EXPECT_EQ(thing->thing_type(), c.type);
        EXPECT_EQ(thing->thing_id(), c.id);
        EXPECT_EQ(thing->count(), c.count);
        EXPECT_EQ(thing->quality(), c.quality);
    }
}

TEST_F(ItemStrings, NamesIconsAndStars) {
    auto gold = ThingFactory::create(std::string("1:2:100"));
    // The money row holds no name, so this one comes from the English texts that ItemTables
    // switches on.
    EXPECT_EQ(gold->name(), "Gems");
    EXPECT_EQ(gold->icon_path(), std::string(kIconFolder) + "Money/2.png");
    EXPECT_EQ(gold->description(), "GOLD_DESC");
    auto goods = ThingFactory::create(std::string("5:100:1"));
    EXPECT_EQ(goods->icon_path(), std::string(kIconFolder) + "Goods/key.png");
    EXPECT_EQ(goods->name(), "KEY");
    auto shard = ThingFactory::create(std::string("7:1001:1"));
    EXPECT_EQ(shard->icon_path(), std::string(kIconFolder) + "Face/1001.png");
    EXPECT_EQ(ThingFactory::create(std::string("8:1"))->name(), "Guild XP");
    auto god = ThingFactory::create(std::string("17:1001:1"));
    EXPECT_EQ(god->icon_path(), std::string(kIconFolder) + "Face/g1001.png");
    EXPECT_EQ(god->name(), "GOD");
    EXPECT_EQ(god->description(), "GD");

    auto special = ThingFactory::create(std::string("14:300:3"));
    // The star belongs to the special armor class, not to the general item. Casting to a reference
    // makes a wrong class throw instead of yielding a null pointer.
    EXPECT_EQ(dynamic_cast<ThingSpecialArmor&>(*special).star, 3);
    ProtoMessage::MsgThing msg;
    msg.set_thing_type(14);
    msg.set_thing_id(300);
    // In a message the star travels as text in the first addition, where the string form has it as
    // third field.
    msg.add_addition("4");
    auto from_msg = ThingFactory::create(msg);
    EXPECT_EQ(dynamic_cast<ThingSpecialArmor&>(*from_msg).star, 4);
    EXPECT_EQ(from_msg->packThing().addition_size(), 0);
    msg.clear_addition();
    // Without an addition the star falls back to 1.
    EXPECT_EQ(dynamic_cast<ThingSpecialArmor&>(*ThingFactory::create(msg)).star, 1);
}

// Skins, face frames and chat bubbles live in other features' tables; their items still show a name, a picture
// and a quality, so a reply or a reward that grants one neither shows a blank icon nor drops it.
TEST_F(ItemStrings, SkinsFramesAndBubblesReadTheirOwnersTables) {
    // The skin takes its name, picture, quality and description from avatar_name, avatar_icon_b,
    // avatar_quality and unlock_desc. The small icon and the spine name hold other values, so
    // reading a neighbouring column fails the test.
    tables.table("cfg/hero/cfg_hero_skin_unlock",
                 "id,collect_id,is_activity_charge,hide_in_normal_charge,avatar_name,spine_name,avatar_icon_b,"
                 "avatar_icon_small,is_advanced,avatar_quality,hero_cid,is_default,attribute,unlock_cond1,"
                 "unlock_operation,unlock_cond2,ui_link,unlock_desc,is_show,audio_folder_name,audio_name,"
                 "audio_random_count,need_show,scene_path,image_bg_path\n"
                 "1005,0,0,0,SKIN_NAME,hero_1005,hero_1005_b.png,hero_1005.png,0,5,1005,0,,,0,,,SKIN_HOW,1,,,0,1,,\n");
    tables.table("cfg/cfg_face_frame",
                 "cfg_id,type,quality,name,useEffect,icon,desc\n3,1,4,FRAME_NAME,0,frame_3.png,FD\n");
    // Of the three picture columns the item uses icon_thing; the left and right ones have
    // different names to tell them apart.
    tables.table("cfg/cfg_chat_bubble",
                 "id,name,quality,icon_thing,icon_left,icon_right,desc,is_permanent,expiration_time\n"
                 "1002,BUBBLE_NAME,3,bubble_1002.png,l.png,r.png,BD,1,\n");
    struct Case {
        const char* text;
        const char* name;
        std::string icon;
        int quality, count;
        const char* description;
    };
    // A skin's picture lies in the Hero folder, outside the common icon folder, and a skin counts
    // 0 where a frame or bubble counts 1.
    const Case cases[] = {
        {"12:1005", "SKIN_NAME", "Assets/Textures/UIResources/Common/~pictures/Hero/hero_1005_b.png", 5, 0, "SKIN_HOW"},
        {"13:3", "FRAME_NAME", std::string(kIconFolder) + "FaceFrame/frame_3.png", 4, 1, "FD"},
        {"18:1002", "BUBBLE_NAME", std::string(kIconFolder) + "ChatBubble/bubble_1002.png", 3, 1, "BD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto thing = ThingFactory::create(std::string(c.text));
        ASSERT_TRUE(thing);
        EXPECT_EQ(thing->name(), c.name);
        EXPECT_EQ(thing->icon_path(), c.icon);
        EXPECT_EQ(thing->quality(), c.quality);
        EXPECT_EQ(thing->count(), c.count);
        EXPECT_EQ(thing->description(), c.description);
        // Sound reading drops items whose table row is missing, so getting the text back unchanged
        // also proves that the row was found.
        EXPECT_EQ(ThingFactory::SoundThingText(c.text, "reply"), c.text) << "a known item is kept";
    }
}

TEST_F(ItemStrings, TypesWithoutAKindGiveNone) {
    // The fields are well-formed numbers, so an unknown type gives an empty result and not an
    // exception.
    for (const char* text : {"21:1:1", "22:1:1", "0:1:1", "99:1:1"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ThingFactory::create(std::string(text)));
    }
    ProtoMessage::MsgThing msg;
    msg.set_thing_type(21);
    EXPECT_FALSE(ThingFactory::create(msg));
    // The cast selects the pointer overload; a null message is simply no item.
    EXPECT_FALSE(ThingFactory::create(static_cast<const ProtoMessage::MsgThing*>(nullptr)));
}

TEST_F(ItemStrings, BadFieldsFailTheWholeCall) {
    // One bad piece spoils the whole list, even between good ones. A stray '|' makes an empty
    // piece, which is no number, and 99999999999 does not fit an int.
    for (const char* text :
         {"5:100:1|", "|5:100:1", "5::1", "5:100:1x", "5:100:99999999999", "a:1:1", "5:100:1||1:2:3"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ThingFactory::CreateThings(std::string(text)), engine::NumberFormatError);
    }
    // An empty or blank text is no item, as a reply at its defaults sends it.
    EXPECT_FALSE(ThingFactory::create(std::string("")));
    EXPECT_FALSE(ThingFactory::create(std::string(" ")));
    // Spaces around a number are accepted, unlike trailing letters as in "1x".
    EXPECT_NO_THROW(ThingFactory::create(std::string(" 5 :100: 2")));
    ProtoMessage::MsgThing msg;
    msg.set_thing_type(14);
    msg.add_addition("four");
    EXPECT_THROW(ThingFactory::create(msg), engine::NumberFormatError);
}

// A reply's item string keeps its sound pieces in order and leaves out the others, never throwing; the log
// names the reply's field and each piece left out.
TEST_F(ItemStrings, RepliesKeepTheirSoundPieces) {
    // The text given, the text that must remain, and how many pieces the log must report as left
    // out.
    struct Case {
        const char* text;
        const char* kept;
        int logged;
    };
    // Type 21 passes as sound although create gives no item for it. In "5:100:2||1:2:10|" the
    // separators produce four pieces, two of them empty, hence two log lines.
    const Case cases[] = {
        {"", "", 0},
        {"5:100:2|1:2:10", "5:100:2|1:2:10", 0},
        {"5:100:2|21:1:1", "5:100:2|21:1:1", 0},  // a kind without an item keeps its place
        {"x:y:z", "", 1},
        {"5:100:2|x:y:z|1:2:10", "5:100:2|1:2:10", 1},
        {"5:100:2||1:2:10|", "5:100:2|1:2:10", 2},  // stray separators
        {"5:987654:1|1:2:10", "1:2:10", 1},         // goods the tables lack
        {"1:99999999:2000|1:2:10", "1:2:10", 1},    // a currency the tables lack
        {"1:0:0", "", 1},                           // a piece at its defaults
        {"5:100:99999999999", "", 1},
        {"5:100:1x|7:1001:3", "7:1001:3", 1},
    };
    std::vector<std::string> lines;
    const int seen = engine::log::subscribe([&lines](engine::LogLevel, std::string_view line, std::string_view) {
        // Other code may log while tables are read, so only lines about a left-out item are
        // collected.
        if (line.find("item \"") != std::string_view::npos) lines.emplace_back(line);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        lines.clear();
        EXPECT_EQ(ThingFactory::SoundThingText(c.text, "shop reply, goods"), c.kept);
        ASSERT_EQ(static_cast<int>(lines.size()), c.logged);
        for (const std::string& line : lines) EXPECT_NE(line.find("shop reply, goods: item \""), std::string::npos);
        lines.clear();
        std::vector<ThingPtr> things;
        EXPECT_NO_THROW(things = ThingFactory::ReadThings(c.text, "shop reply, goods"));
        // An empty kept text stands for no things, so it is not split at all. For "5:100:2|21:1:1"
        // the list still has two entries, one for each kept piece.
        EXPECT_EQ(things.size(), c.kept[0] ? Tavrel::splitViews(c.kept, '|').size() : 0u);
    }
    engine::log::unsubscribe(seen);
    // The last argument asks for merging: the two goods pieces become one entry beside the money,
    // which makes two.
    EXPECT_EQ(ThingFactory::ReadThings("5:100:2|1:2:3|5:100:3", "r", true).size(), 2u);
    // ReadThing returns the first piece that yields an item: it passes over type 21, which has
    // none, and the malformed x, and reaches the goods with count 4.
    ASSERT_TRUE(ThingFactory::ReadThing("21:1:1|x|5:100:4", "r"));
    EXPECT_EQ(ThingFactory::ReadThing("21:1:1|x|5:100:4", "r")->count(), 4);
    EXPECT_FALSE(ThingFactory::ReadThing("x:y", "r"));
}

TEST_F(ItemStrings, ListsMergeIntoTheLastEqualItem) {
    // A null, empty or blank text gives no list at all, so callers must test the result before
    // they dereference it.
    EXPECT_FALSE(ThingFactory::CreateThings(nullptr));
    EXPECT_FALSE(ThingFactory::CreateThings(std::string("")));
    EXPECT_FALSE(ThingFactory::CreateThings(std::string("   ")));

    // Equal items gather at the place of the last one: the goods of 2 move into the later goods of
    // 3, giving 5, so the money now comes first.
    auto merged = *ThingFactory::CreateThings(std::string("5:100:2|1:2:10|5:100:3"), true);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0]->thing_type(), 1);
    EXPECT_EQ(merged[0]->count(), 10);
    EXPECT_EQ(merged[1]->thing_type(), 5);
    EXPECT_EQ(merged[1]->count(), 5);

    EXPECT_EQ(ThingFactory::CreateThings(std::string("6:1|6:1"), true)->size(), 2u) << "heroes never merge";

    // Without merging, a type that has no item leaves an empty entry, so positions still match the
    // text and callers must check each entry. Merging drops such entries.
    auto kept = *ThingFactory::CreateThings(std::string("5:100:2|21:1:1"));
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_FALSE(kept[1]);
    EXPECT_EQ(ThingFactory::CreateThings(std::string("5:100:2|21:1:1"), true)->size(), 1u);

    auto low = ThingFactory::create(std::string("3:50:2:1"));
    auto high = ThingFactory::create(std::string("3:50:3:1"));
    // A refused merge returns false and leaves the receiver's count untouched.
    EXPECT_FALSE(low->Merge(*high)) << "different quality";
    EXPECT_EQ(low->count(), 1);
}

// Every money the game knows has an English name, so no screen shows a money's raw key ("How to get ABYSS").
TEST(MoneyNames, EveryMoneyHasAnEnglishName) {
    // The reader answers every table name with the same English texts. It holds its own copy, so
    // it does not depend on anything local to this test.
    LangBase::setTableReader([texts = shotkit::allEnglishTexts()](const std::string&) { return texts; });
    using ServerShared::MoneyType;
    // The bounds are the first and last money types named here; a type added beyond the last is
    // checked only once this bound moves.
    for (int type = static_cast<int>(MoneyType::COIN); type <= static_cast<int>(MoneyType::ACTIVITY_HOLIDAY_COPY_COIN);
         ++type) {
        if (type == 20) continue;  // no money has this number
        const std::string key = moneyTypeName(type);
        // A lookup that finds no text hands the key back, so a result equal to the key means the
        // name is missing.
        EXPECT_NE(Lang::get(key), key) << "money " << type;
    }
}

}  // namespace
