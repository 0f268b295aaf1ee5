/*
 * Fills entity messages by hand and checks what EntityInfoFactory makes of them: level texts,
 * accepted kinds, attribute writes, and figure and avatar for a skin. The info works on the
 * message it was made from, so the message has to live as long as the info does. Tests that need
 * skins or NPC rows mount the sample content first and stop if that fails.
 */
#include "Game/Battle/EntityUIAttrControl.h"
#include "Game/Battle/SkillTables.h"
#include "Game/Battle/tests/BattleKit.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/SpineHeroUtil.h"
#include "Game/Player/tests/PlayerTestKit.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "Game/Skin/tests/SkinTestKit.h"

using namespace battletest;

TEST(EntityInfoTest, LevelTextHidesUnknownLevels) {
    // The number of digits of a negative level sets the number of question marks, up to three: -9
    // gives one, -10 two, -100 and -5000 three. Zero counts as unknown too. INT_MIN is among the
    // cases because it has no positive counterpart in an int.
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
    // The cases sit on the edges of the accepted roles: for type 2, roles 1 and 15 make an entity
    // while 0 and 16 do not.
    const std::vector<std::tuple<int, int, bool>> cases = {{1, 1, true}, {1, 2, true},  {1, 0, false},  {2, 0, false},
                                                           {2, 1, true}, {2, 15, true}, {2, 16, false}, {0, 1, false}};
    for (const auto& [type, role, made] : cases) {
        MsgBattleEntityInfo msg;
        msg.set_entity_type(type);
        msg.set_entity_role(role);
        EXPECT_EQ(EntityInfoFactory::createEntityInfo(&msg) != nullptr, made) << type << "/" << role;
    }
}

// Keeps the amount of each reported change in order of arrival. It derives from engine::Object so
// that it can be the target of a callback.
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
    // Registering the same callback a second time adds nothing: two writes give two entries below,
    // not four.
    info->registFightAttrChangeCallBack(13, {&listener, &Listener::onChange});
    info->setFightAttr(13, 320);
    info->setFightAttr(13, 320);
    info->setFightAttr(14, 9);  // not carried: ignored
    // The listener gets the difference, not the new value: 320 - 500 = -180. Writing 320 again is
    // still reported, as 0.
    EXPECT_EQ(listener.changes, (std::vector<int32_t>{-180, 0}));
    // A second info made from the same message reads 320, which shows that the write went into the
    // message itself.
    EXPECT_EQ(EntityInfoFactory::createEntityInfo(&msg)->getFightAttr(13), 320);
    EXPECT_EQ(info->getFightAttr(14), 0);

    // This message has no attribute list at all, so the write is dropped and the read gives 0.
    MsgBattleEntityInfo bare;
    bare.set_entity_type(1);
    bare.set_entity_role(2);
    auto none = EntityInfoFactory::createEntityInfo(&bare);
    none->setFightAttr(13, 5);
    EXPECT_EQ(none->getFightAttr(13), 0);
}

// A hero fights in the skin the report gives it, and in its default skin when the report gives none.
TEST(EntityInfoTest, AHeroFightsInTheSkinItWears) {
    ASSERT_TRUE(playertest::mountSampleContent());
    const auto [worn_id, worn] = skintest::aWornSkin();
    ASSERT_TRUE(worn);
    const int32_t cid = worn->hero_cid.front();
    // The worn skin needs a figure other than the default one, or the two cases below could not be
    // told apart.
    ASSERT_NE(worn->spine_name, SpineHeroUtil::GetSpineNameByHeroCid(cid));
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {0, SpineHeroUtil::GetSpineNameByHeroCid(cid)},
        {worn_id, worn->spine_name},
    };
    for (const auto& [skin_cid, figure] : cases) {
        for (int role : {1, 2}) {
            MsgBattleEntityInfo msg;
            msg.set_entity_type(1);
            msg.set_entity_role(role);
            msg.set_config_id(cid);
            msg.set_skin_cid(skin_cid);
            auto info = EntityInfoFactory::createEntityInfo(&msg);
            EXPECT_EQ(info->getSpineName(), figure) << skin_cid << " role " << role;
            EXPECT_EQ(info->getAvatarPath(), Heroes::avatar(cid, skin_cid)) << skin_cid;
        }
    }
}

// A fighter drawn without bars still reports each change as landed, so the hit that waits for it ends.
TEST(EntityInfoTest, AChangeOnAFighterWithoutBarsLandsAtOnce) {
    MsgBattleEntityInfo msg;
    msg.set_entity_type(2);
    msg.set_entity_role(1);
    for (auto [type, value] : {std::pair{1, 1000}, {13, 320}, {2, 100}, {14, 50}}) {
        auto* attr = msg.mutable_attr_all()->add_attr_fight();
        attr->set_attr_type(type);
        attr->set_attr_value(value);
    }
    EntityUIAttrControl attr;
    attr.setInfo(EntityInfoFactory::createEntityInfo(&msg));
    Listener landed;
    std::vector<int32_t> hp;
    int mp_calls = 0;
    // No frame runs between these calls and the checks, so the callbacks have to come before each
    // call returns.
    attr.reduceHp(-120, {&landed, [&hp](int32_t left) { hp.push_back(left); }});
    attr.reduceHp(0, {&landed, [&hp](int32_t left) { hp.push_back(left); }});
    attr.reduceMp(-30, {&landed, [&mp_calls] { ++mp_calls; }});
    // 320 - 120 leaves 200, and a change of 0 also calls back, with the same 200.
    EXPECT_EQ(hp, (std::vector<int32_t>{200, 200}));
    EXPECT_EQ(mp_calls, 1);
}

// The NPC table keeps every column, the attributes the server fights with included.
TEST(EntityInfoTest, TheNpcTableReadsItsAttributeColumns) {
    ASSERT_TRUE(playertest::mountSampleContent());
    auto ogre = NpcConfig::Get(9003);
    ASSERT_TRUE(ogre);
    // The numbers repeat row 9003 of the sample content and have to change together with it.
    EXPECT_EQ(ogre->hp, 2400);
    EXPECT_EQ(ogre->maxatk, 120);
    EXPECT_EQ(ogre->dcir, 20);
    EXPECT_EQ(ogre->crit_damage_add, 150);
    EXPECT_EQ(ogre->speed, 105);
}
