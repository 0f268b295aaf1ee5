#pragma once
// The wishing fountain's screens against the packed sample content and a loopback game server, with a season
// open now at place 200 and that place's weights; helpers set the wish gems held.

#include <gtest/gtest.h>

#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Summon/SummonConfigManager.h"
#include "Game/Summon/SummonProxy.h"
#include "Game/TreviFountain/TreviFountainProxy.h"
#include "Game/TreviFountain/ui/TreviFountainUIScene.h"
#include "GoodsProtocol.pb.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"

namespace fountaintest {

constexpr int kStone = 3000093;
constexpr int kPlace = 200;

class FountainScreen : public herotest::HeroScreens {
  protected:
    void SetUp() override {
        HeroScreens::SetUp();
        if (IsSkipped()) return;
        playertest::addLayouts(
            {playertest::sourceDir() / "src/Game/TreviFountain/ui", playertest::sourceDir() / "src/Game/Item/ui"});
        // The sample place's weights: a big bonus and four ordinary rewards.
        for (auto [cfg, type, thing] : {std::tuple{20001, kPlace, "6:1007:1"},
                                        {20004, 4, "7:1002:5"},
                                        {20005, 2, "5:10002:2"},
                                        {20006, 1, "5:10001:2"},
                                        {20007, 1, "1:1:5000"}}) {
            auto* row = summon.add_config_weights();
            row->set_cfg_id(cfg);
            row->set_place(kPlace);
            row->set_type(type);
            row->set_thing(thing);
            row->set_weight(10);
        }
        auto* floor = summon.add_config_floors();
        floor->set_reward_type(kPlace);
        floor->set_count_floors(50);
        ProtoMessage::MsgActivityTreviFountainConfigResult fountain;
        auto* season = fountain.add_config_global();
        season->set_season(1);
        season->set_open_time(Tavrel::TimeUtil::now() - 60);
        season->set_end_time(Tavrel::TimeUtil::now() + 3600);
        season->set_place_id(kPlace);
        season->set_is_open(true);
        // A summon configuration load asks for the fountain's configs again.
        server.reply("lobby/out/trevi_fountain_get_config", fountain);
        SummonConfigManager::FromMsg(summon);
        playertest::settle();
    }
    static void stones(int count) {
        google::protobuf::RepeatedPtrField<ProtoMessage::MsgCoreGoodsInfo> list;
        auto* goods = list.Add();
        goods->set_cfg_id(kStone);
        goods->set_count(count);
        GoodsManager::getInstance().onGoodsList(list);
    }
    TreviFountainUIScene* open() {
        TreviFountainUIScene::Open();
        playertest::frames(5);
        return Tavrel::UIManager::instance().GetUI<TreviFountainUIScene>();
    }
    ProtoMessage::MsgSummonConfigResult summon;
};

}  // namespace fountaintest
