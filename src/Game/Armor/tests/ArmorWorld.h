/*
 * Builds the data the armor tests run on. The fixture writes the hero and armor tables as CSV text
 * and then starts the asset manager over them, so config lookups read these rows, and the free
 * functions build server messages whose cfg_ids point at them. A test that changes a row must
 * check the expected scores, counts and orders that are worked out from it.
 */
#pragma once
// A small armor world for the tests: the hero tables of the hero tests plus the armor tables, and helpers that
// build armor messages.

#include <gtest/gtest.h>

#include <string>

#include "ArmorProtocol.pb.h"
#include "Game/Hero/tests/HeroFixture.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/assets/tests/TestContent.h"

namespace armortest {

inline void writeTables(testcontent::Content& c) {
    auto table = [&](const std::string& path, const std::string& body) {
        c.text(std::string(herotest::kDat) + path + ".csv", body);
    };
    // Weapons for any job (1001, 1002), a job-2 weapon (1003), a helmet (2001), a row without attributes (3001).
    table("cfg/armor/cfg_armor",
          "cfg_id,name,icon,job,part,level,main,secondary,price\n"
          "1001,ARMOR_SWORD,sword.png,0,1,10,4:50|3:20,2,100\n"
          "1002,ARMOR_AXE,axe.png,0,1,20,4:80,2,200\n"
          "1003,ARMOR_BOW,bow.png,2,1,10,4:60,2,100\n"
          "2001,ARMOR_HELM,helm.png,0,2,10,1:300|5:40,2,100\n"
          "3001,ARMOR_RING,ring.png,0,5,10,,0,100\n"
          "3002,ARMOR_BELT,belt.png,0,8,10,1:100|bad|5:10:3,0,100\n");
    // The index column is not the part number: part 4 has index 2 and part 2 has index 3.
    table("cfg/armor/cfg_armor_dress_part",
          "part,name,index,t1,v1,t2,v2\n1,W,1,0,0,0,0\n2,H,3,0,0,0,0\n4,B,2,0,0,0,0\n5,R,6,0,0,0,0\n8,Y,5,0,0,0,0\n"
          "10,S,4,0,0,0,0\n");
    table("cfg/armor/cfg_armor_strengthen", "level,coin,essence\n1,100,10\n2,200,20\n3,300,30\n");
    // Part 2 has a row for level 2 only, so a lookup of part 2 at level 1 finds nothing.
    table("cfg/armor/cfg_armor_illusion",
          "cfg_id,part,level,permillage,name,icon\n1,1,1,100,LOOK_1,look1.png\n2,1,2,200,LOOK_2,look2.png\n"
          "3,2,2,200,LOOK_3,look3.png\n");
    // Sets exist for level 2 only, at 2, 4 and 6 pieces; level 1 stands for a level without sets.
    table("cfg/armor/cfg_armor_illusion_group",
          "cfg_id,level,count,kind,type,value,name\n1,2,2,2,1,100,SET\n2,2,4,2,4,50,SET\n3,2,6,2,5,30,SET\n");
    table("cfg/armor/cfg_armor_illusion_stone",
          "cfg_id,level,part,quality,name,icon,desc\n501,1,1,3,STONE,s.png,D\n502,2,1,4,STONE,s.png,D\n");
}

class ArmorWorld : public ::testing::Test {
  protected:
    // The tables must be written out before the asset manager is initialized on them.
    void SetUp() override {
        herotest::writeTables(content);
        writeTables(content);
        content.write();
        Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
        // Six matches the number of rows in cfg_armor_dress_part.
        Tavrel::CommonGlobalConfig::Instance().ARMOR_DRESS_MAX = 6;
    }
    testcontent::Content content;
};

inline ProtoMessage::MsgArmorInfo armor(const std::string& id, int cfg_id, int score = 0, int strengthen = 0,
                                        int quality = 3) {
    ProtoMessage::MsgArmorInfo msg;
    msg.set_armor_id(id);
    msg.set_cfg_id(cfg_id);
    msg.set_score(score);
    msg.set_strengthen_level(strengthen);
    msg.set_quality(quality);
    return msg;
}

// Takes the message by value, so the caller's copy stays unworn, and sets the flag and the wearer
// together.
inline ProtoMessage::MsgArmorInfo worn(ProtoMessage::MsgArmorInfo msg, const std::string& hid) {
    msg.set_is_dressed(true);
    msg.set_dressed_hero_id(hid);
    return msg;
}

inline void addAttr(google::protobuf::RepeatedPtrField<ProtoMessage::MsgAttributeSingle>* list, int type, int value) {
    auto* attr = list->Add();
    attr->set_attr_type(type);
    attr->set_attr_value(value);
}

}  // namespace armortest
