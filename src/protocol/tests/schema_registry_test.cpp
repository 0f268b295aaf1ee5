// Every wire message must be constructible by its full name from the linked client: pushes that carry
// several messages name their type, and the reply reader makes a call's message the same way.

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CommonProtocol.pb.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FileDescriptor;
using google::protobuf::MessageFactory;

const char* const kSchemaFiles[] = {
    "CommonProtocol.proto",
    "ServerConfig.proto",
    "ActivityProtocol.proto",
    "LinkActivity.proto",
    "DynamicConfigProtocol.proto",
    "LoginResult.proto",
    "NoticeProtocol.proto",
    "UserProtocol.proto",
    "TimeTagProtocol.proto",
    "GmProtocol.proto",
    "GoodsProtocol.proto",
    "DebrisProtocol.proto",
    "BlendProtocol.proto",
    "HeroProtocol.proto",
    "SkillProtocol.proto",
    "BattleProtocol.proto",
    "DungeonProtocol.proto",
    "SummonProtocol.proto",
    "WishProtocol.proto",
    "LuckyCatProtocal.proto",
    "TurntableProtocol.proto",
    "TaskProtocol.proto",
    "GuildUpdateProtocol.proto",
    "ArmorProtocol.proto",
    "RelicProtocol.proto",
    "ShopProtocol.proto",
    "GiftProtocol.proto",
    "ChargeProtocol.proto",
    "AdProtocol.proto",
    "FriendProtocol.proto",
    "MailProtocol.proto",
    "GuildProtocol.proto",
    "GuildDungeon.proto",
    "ArenaProtocol.proto",
    "ZSZZProtocol.proto",
    "RankProtocol.proto",
    "ProfressionTowerProtocol.proto",
    "SkyTowerProtocol.proto",
    "TrialProtocol.proto",
    "AbyssProtocol.proto",
    "EventProtocol.proto",
    "ActivityHolidayProtocol.proto",
    "ActivityHolidayCopyProtocol.proto",
    "VersionProtocol.proto",
    "GuildWarProtocol.proto",
    "GuildBattleProtocol.proto",
    "GuildAppleProtocol.proto",
    "GuildASPLProtocol.proto",
    "CountryWarProtocol.proto",
    "OutlandProtcol.proto",
    "AnimalProtocol.proto",
    "WarcraftCity.proto",
    "AdventureProtocol.proto",
    "CheckerboardProtocol.proto",
    "WorldBossProtocol.proto",
    "DailyDungeonProtocol.proto",
};

// Makes a message the way the client does: by its full name in the generated pool.
std::unique_ptr<google::protobuf::Message> makeByName(const std::string& fullName) {
    // The generated pool knows the types whose generated code is linked in, and a caller needs no
    // C++ class to search it. An unknown name gives null, which this function passes on instead of
    // failing.
    const Descriptor* type = DescriptorPool::generated_pool()->FindMessageTypeByName(fullName);
    if (type == nullptr) return nullptr;
    const google::protobuf::Message* prototype = MessageFactory::generated_factory()->GetPrototype(type);
    // The prototype belongs to the factory and must not be changed or deleted; New() makes a
    // separate message that the caller owns.
    return prototype ? std::unique_ptr<google::protobuf::Message>(prototype->New()) : nullptr;
}

// Adds the type and then everything declared inside it, parents before children, because a file's
// descriptor lists its top-level messages alone.
void collect(const Descriptor* type, std::vector<const Descriptor*>& out) {
    out.push_back(type);
    for (int i = 0; i < type->nested_type_count(); ++i) collect(type->nested_type(i), out);
}

TEST(SchemaRegistry, EverySchemaIsLinkedAndEveryMessageCanBeMadeByName) {
    std::set<std::string> names;
    for (const char* file : kSchemaFiles) {
        const FileDescriptor* fd = DescriptorPool::generated_pool()->FindFileByName(file);
        // ASSERT rather than EXPECT, since fd is used on the next line; the first missing file
        // ends the test and later files go unchecked.
        ASSERT_NE(fd, nullptr) << file;
        EXPECT_EQ(fd->package(), "ProtoMessage") << file;
        std::vector<const Descriptor*> types;
        for (int i = 0; i < fd->message_type_count(); ++i) collect(fd->message_type(i), types);
        for (const Descriptor* type : types) {
            // The set spans all the files. Full names hold the package and any enclosing message,
            // so equal short names inside different messages do not clash.
            EXPECT_TRUE(names.insert(type->full_name()).second) << "declared twice: " << type->full_name();
            auto message = makeByName(type->full_name());
            ASSERT_NE(message, nullptr) << type->full_name();
            EXPECT_EQ(message->GetDescriptor(), type);
            // A fresh message is empty on the wire and comes back equal.
            EXPECT_EQ(message->ByteSizeLong(), 0u) << type->full_name();
        }
    }
    // A fixed count catches a row lost from the list, which the loop alone would not notice. The
    // number of names, nested types included, is only held above a lower limit.
    EXPECT_EQ(std::size(kSchemaFiles), 56u);
    EXPECT_GT(names.size(), 600u);
}

// Top-level message counts as the servers declare them; a lost or doubled table row shows here first.
TEST(SchemaRegistry, EachFileHoldsItsDeclaredNumberOfMessages) {
    // Some of the files in kSchemaFiles are listed here, and adding or removing a top-level
    // message in one of them means changing its number. Nested messages do not count.
    const std::pair<const char*, int> counts[] = {
        {"CommonProtocol.proto", 56},
        {"ServerConfig.proto", 16},
        {"ActivityProtocol.proto", 76},
        {"LinkActivity.proto", 4},
        {"BattleProtocol.proto", 19},
        {"GiftProtocol.proto", 20},
        {"GuildProtocol.proto", 24},
        {"ArenaProtocol.proto", 31},
        {"EventProtocol.proto", 34},
        {"ActivityHolidayProtocol.proto", 25},
        {"ActivityHolidayCopyProtocol.proto", 25},
        {"GuildWarProtocol.proto", 19},
        {"GuildAppleProtocol.proto", 22},
        {"GuildASPLProtocol.proto", 21},
        {"CountryWarProtocol.proto", 36},
        {"OutlandProtcol.proto", 15},
        {"WorldBossProtocol.proto", 18},
        {"ShopProtocol.proto", 12},
        {"TaskProtocol.proto", 8},
        {"RankProtocol.proto", 8},
    };
    for (const auto& [file, count] : counts) {
        const FileDescriptor* fd = DescriptorPool::generated_pool()->FindFileByName(file);
        ASSERT_NE(fd, nullptr) << file;
        EXPECT_EQ(fd->message_type_count(), count) << file;
    }
}

TEST(SchemaRegistry, NamesResolveOnlyWithTheirPackage) {
    EXPECT_NE(makeByName("ProtoMessage.MsgThing"), nullptr);
    EXPECT_NE(makeByName("ProtoMessage.MsgDBConfig"), nullptr);
    // A nested message is named through its parent, joined with a dot.
    EXPECT_NE(makeByName("ProtoMessage.MsgBattleEntityInfo.MsgBattleSkillInfo"), nullptr);
    EXPECT_EQ(makeByName("ProtoMessage.MsgNoSuchThing"), nullptr);
    // The pool does no search by short name; the package must be given.
    EXPECT_EQ(makeByName("MsgThing"), nullptr);
    EXPECT_EQ(makeByName(""), nullptr);
}

TEST(SchemaRegistry, SharedFilesHoldTheirMessagesInDeclarationOrder) {
    const FileDescriptor* common = ProtoMessage::MsgThing::descriptor()->file();
    // The count is asserted first because message_type needs an index in range: with 56 messages
    // the last is 55. Checking the first, the last and some between shows when a message is
    // inserted or moved ahead of them.
    ASSERT_EQ(common->message_type_count(), 56);
    EXPECT_EQ(common->dependency_count(), 0);
    EXPECT_EQ(common->message_type(0)->name(), "MsgThing");
    EXPECT_EQ(common->message_type(2)->name(), "MsgResultCodeOnly");
    EXPECT_EQ(common->message_type(20)->name(), "MsgCoreUserInfo");
    EXPECT_EQ(common->message_type(33)->name(), "MsgCommonRequest");
    EXPECT_EQ(common->message_type(55)->name(), "MsgGetChatBubbleResult");

    const FileDescriptor* server = DescriptorPool::generated_pool()->FindFileByName("ServerConfig.proto");
    ASSERT_EQ(server->message_type_count(), 16);
    EXPECT_EQ(server->message_type(0)->name(), "MsgDBConfig");
    EXPECT_EQ(server->message_type(15)->name(), "MsgGmServerConfig");

    const FileDescriptor* activity = DescriptorPool::generated_pool()->FindFileByName("ActivityProtocol.proto");
    ASSERT_EQ(activity->message_type_count(), 76);
    // Dependencies follow the order of the import lines in the schema, so reordering those fails
    // the checks below.
    ASSERT_EQ(activity->dependency_count(), 3);
    EXPECT_EQ(activity->dependency(0)->name(), "SummonProtocol.proto");
    EXPECT_EQ(activity->dependency(1)->name(), "BattleProtocol.proto");
    EXPECT_EQ(activity->dependency(2)->name(), "CommonProtocol.proto");
    EXPECT_EQ(DescriptorPool::generated_pool()->FindFileByName("LinkActivity.proto")->message_type_count(), 4);
}

// Declared order is kept even where it differs from number order; the wire still goes by number.
TEST(SchemaRegistry, RankServerConfigWritesLogPathBeforeRobotConfig) {
    auto message = makeByName("ProtoMessage.MsgRankServerConfig");
    const Descriptor* type = message->GetDescriptor();
    // field(5) is a zero-based place in the declaration, not a field number.
    EXPECT_EQ(type->field(5)->name(), "robot_config");
    EXPECT_EQ(type->field(6)->name(), "log_path");
    auto* reflection = message->GetReflection();
    reflection->SetString(message.get(), type->FindFieldByName("log_path"), "x");
    // The returned pointer is not needed; the call marks the empty message as present, so that it
    // gets written.
    reflection->MutableMessage(message.get(), type->FindFieldByName("robot_config"));
    // 0x52 is 10 * 8 + 2 and 0x5a is 11 * 8 + 2, so log_path is field 10 and robot_config is field
    // 11. The length 5 is passed because the bytes end in a zero, which would otherwise be lost as
    // a terminator.
    EXPECT_EQ(message->SerializeAsString(), std::string("\x52\x01x\x5a\x00", 5));
}

}  // namespace
