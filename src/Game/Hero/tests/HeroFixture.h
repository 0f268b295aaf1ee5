/*
 * Writes the config tables as CSV into test content, packs them and loads them through the asset
 * manager, so tests read rows by the same route as the game. HeroWorld does this before each test;
 * a derived fixture that overrides SetUp has to call it before touching a table. The message
 * helpers build heroes whose cids match the rows written here, so cids, levels and caps in tests
 * depend on these numbers.
 */
#pragma once
// A small hero world for the tests: the hero, skill, awake, lineup, feeling and skin tables as real packages,
// and helpers that build hero messages with ids long enough to count as the player's heroes.

#include <gtest/gtest.h>

#include <string>

#include "HeroProtocol.pb.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/tests/TestContent.h"

namespace herotest {

inline const char* kDat = "Assets/GameRes/Dat/";

inline void writeTables(testcontent::Content& c) {
    auto table = [&](const std::string& path, const std::string& body) { c.text(kDat + path + ".csv", body); };
    table("cfg/hero/cfg_hero",
          "cid,role,job,main,quality,quality_level,potential,str,agi,int,sta,fp,skill_ids,name,avatar,bg,spine,"
          "spine_index,recover,voice\n"
          "1000,1,1,1,4,2,10,1,1,1,1,100,10001|10002|10003,HERO_MAIN,a,b,s,0,,0\n"
          "1001,2,1,1,6,6,10,1,1,1,1,100,10011|10012|10013|10014,Lia,a,b,s,0,,1\n"
          "1002,2,2,2,5,5,10,1,1,1,1,100,10021|10022|10023,Borin,a,b,s,0,,0\n"
          "1003,2,3,3,6,6,10,1,1,1,1,100,10031|10032|10033,Mira,a,b,s,0,,0\n");
    std::string skills = "sid,type,is_normal,mp,eid,open,popup,adjust,prepare,anim,spacing,name,icon,info,frame\n";
    // Each id in a hero's skill_ids above needs a row in one of these two loops; a new skill has
    // to be added in both places.
    for (int sid : {10001, 10002, 10011, 10012, 10021, 10022, 10031})
        skills += std::to_string(sid) + ",1,0,0,0,0,0,0,,,0,,,,0\n";
    for (int sid : {10003, 10013, 10014, 10023, 10032, 10033})
        skills += std::to_string(sid) + ",2,0,0,0,0,0,0,,,0,,,,0\n";
    table("cfg/skill/cfg_skill", skills);
    std::string levels = "level,exp,core,s,a,i,t\n";
    // Levels run to 60, the highest level_max in the awake table; core is 0 up to level 29 and 1
    // from level 30.
    for (int level = 1; level <= 60; ++level)
        levels += std::to_string(level) + ",100," + (level < 30 ? "0" : "1") + ",0,0,0,0\n";
    table("cfg/hero/cfg_hero_level", levels);
    // Rows go by ql and awake: hero 1001 has quality_level 6, so its caps are 40, 50 and 60 at
    // awake 0, 1 and 2.
    table("cfg/hero/cfg_hero_awake",
          "index,ql,awake,coin,skill_open,stone,level_max,p\n"
          "1,6,0,0,1|3,0,40,0\n2,6,1,100,1|3|4,5,50,0\n3,6,2,200,1|2|3|4,5,60,0\n"
          "4,5,0,0,1,0,30,0\n5,5,3,100,1|2|3,5,60,0\n");
    table("cfg/hero/cfg_main_hero_awake",
          "awake,ql,star,quality,qlneed,countneed,skill_open,potential,ignore\n"
          "0,2,4,4,1,0,10001|0|10003,10,1\n1,3,7,5,1,1,10001|10002|10003,12,1\n");
    table("cfg/hero/cfg_hero_count_in_battle", "level,count\n1,2\n5,3\n10,5\n");
    table("cfg/hero/cfg_hero_feeling", "star,feeling\n0,0\n1,10\n2,30\n3,60\n");
    // Hero 1001 has a default and a second skin, while 1003 has no row, which leaves a hero
    // without a default skin.
    table("cfg/hero/cfg_hero_skin_unlock",
          "id,a,b,c,d,e,f,avatar_icon_small,is_advanced,g,hero_cid,is_default\n"
          "100001,,,,,,,main.png,0,,1000,1\n100101,,,,,,,lia.png,0,,1001,1\n100102,,,,,,,lia_2.png,0,,1001,0\n"
          "100201,,,,,,,borin.png,0,,1002,1\n");
}

class HeroWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        writeTables(content);
        // The tables must be written out before Initialize, which mounts them.
        content.write();
        Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
    }
    testcontent::Content content;
};

// A hero message with an id of the player's own length (10 characters or more).
inline ProtoMessage::MsgHeroInfo hero(const std::string& short_id, int cid, int level = 1) {
    ProtoMessage::MsgHeroInfo msg;
    // Seven digits and a short id of three make the ten characters: "001" becomes "7000000001".
    msg.set_hid("7000000" + short_id);
    msg.set_cid(cid);
    msg.set_level(level);
    return msg;
}

// Must use the same prefix as hero(), or lookups by this id miss the stored heroes.
inline std::string hid(const std::string& short_id) { return "7000000" + short_id; }

}  // namespace herotest
