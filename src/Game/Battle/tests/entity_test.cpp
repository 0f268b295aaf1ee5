#include "Game/Battle/tests/BattleKit.h"

using namespace battletest;

TEST(EntityInfoTest, LevelTextHidesUnknownLevels) {
    const std::vector<std::pair<int, std::string>> cases = {{7, "7"},      {0, "?"},       {-1, "?"},
                                                            {-9, "?"},     {-10, "??"},    {-99, "??"},
                                                            {-100, "???"}, {-5000, "???"}, {INT_MIN, "???"}};
    for (const auto& [level, text] : cases) {
        MsgBattleEntityInfo msg;
        msg.set_entity_type(2);
        msg.set_entity_role(1);
        msg.set_level(level);
        EXPECT_EQ(EntityInfoFactory::createEntityInfo(&msg)->getLevelString(), text) << level;
    }
}

TEST(EntityInfoTest, OnlyKnownKindsMakeEntities) {
    const std::vector<std::tuple<int, int, bool>> cases = {{1, 1, true}, {1, 2, true},  {1, 0, false},  {2, 0, false},
                                                           {2, 1, true}, {2, 15, true}, {2, 16, false}, {0, 1, false}};
    for (const auto& [type, role, made] : cases) {
        MsgBattleEntityInfo msg;
        msg.set_entity_type(type);
        msg.set_entity_role(role);
        EXPECT_EQ(EntityInfoFactory::createEntityInfo(&msg) != nullptr, made) << type << "/" << role;
    }
}

class Listener : public engine::Object {
  public:
    std::vector<int32_t> changes;
    void onChange(const engine::Any& change) { changes.push_back(change.get<int32_t>()); }
};

TEST(EntityInfoTest, AttributeWritesGoIntoTheMessageAndNotify) {
    MsgBattleEntityInfo msg;
    msg.set_entity_type(2);
    msg.set_entity_role(1);
    auto* hp = msg.mutable_attr_all()->add_attr_fight();
    hp->set_attr_type(13);
    hp->set_attr_value(500);
    auto info = EntityInfoFactory::createEntityInfo(&msg);
    Listener listener;
    info->registFightAttrChangeCallBack(13, {&listener, &Listener::onChange});
    info->registFightAttrChangeCallBack(13, {&listener, &Listener::onChange});
    info->setFightAttr(13, 320);
    info->setFightAttr(13, 320);
    info->setFightAttr(14, 9);  // not carried: ignored
    EXPECT_EQ(listener.changes, (std::vector<int32_t>{-180, 0}));
    EXPECT_EQ(EntityInfoFactory::createEntityInfo(&msg)->getFightAttr(13), 320);
    EXPECT_EQ(info->getFightAttr(14), 0);

    MsgBattleEntityInfo bare;
    bare.set_entity_type(1);
    bare.set_entity_role(2);
    auto none = EntityInfoFactory::createEntityInfo(&bare);
    none->setFightAttr(13, 5);
    EXPECT_EQ(none->getFightAttr(13), 0);
}
