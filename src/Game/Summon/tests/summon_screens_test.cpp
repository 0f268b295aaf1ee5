// Plays the summon screens headless: the hero tab's cards, the reward screen's reveal and its summon-again, the
// drop rates and the fragment scene. With CORVALA_SHOT_DIR the frames are written there as PNGs, to be looked at;
// with CORVALA_CONTENT (a corvala-pack output) the tables and pictures are the packed sample ones.

#include <gtest/gtest.h>

#include <google/protobuf/text_format.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "CommonProtocol.pb.h"
#include "DebrisProtocol.pb.h"
#include "Game/GiftPack/ui/PanelSummonPackageUITpl.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroEnums.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/tests/QualityColours.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Player/User.h"
#include "Game/Summon/SummonConfigManager.h"
#include "Game/Summon/SummonProxy.h"
#include "Game/Summon/SummonRecord.h"
#include "Game/Summon/ui/FragmentSummonUIScene.h"
#include "Game/Summon/ui/SummonGiftAwardUITpl.h"
#include "Game/Summon/ui/SummonNewUIScene.h"
#include "Game/Summon/ui/SummonPlaceRewardUIDialog.h"
#include "Game/Summon/ui/SummonRewardUIScene.h"
#include "GoodsProtocol.pb.h"
#include "HeroProtocol.pb.h"
#include "SummonTestWorld.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutKeys.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Theme.h"
#include "engine/net/tests/LoopbackHttpServer.h"
#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/assets/FilePathHelper.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/net/HttpService.h"
#include "framework/net/tests/PushTestKit.h"
#include "framework/net/tests/ReplyBytes.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITemplateSource.h"
#include "framework/ui/tests/ShotKit.h"
#include "platform/ChargeManager.h"

namespace {

namespace fs = std::filesystem;
using summontest::parsed;
using summontest::readSource;

// Each pair is a layout name and the template path that screens ask for. SetUp registers a factory
// under the full form of the path, and the factory instantiates the layout by its name. Rows built
// by makeRow don't go through this table, since they instantiate their layout by name directly.
const char* kLayouts[][2] = {
    {"SummonNewUIScene", "Summon/SummonNewUIScene"},
    {"SummonRewardUIScene", "Summon/SummonRewardUIScene"},
    {"SummonPlaceRewardUIDialog", "Summon/SummonPlaceRewardUIDialog"},
    {"FragmentSummonUIScene", "Summon/FragmentSummonUIScene"},
    {"UIThingUITpl", "Common/Tpl/UIThingUITpl"},
    {"MainMenuUITpl", "Common/Tpl/MainMenuUITpl"},
    {"AutoAlert", "Common/AutoAlertUIFlow"},
    {"ConfirmDialog", "Prompt/ConfirmUIDialog"},
    {"ItemSummonRewardUITpl", "Summon/Tpl/ItemSummonRewardUITpl"},
    {"SummonOpenEffectUITpl", "Summon/Effect/SummonOpenEffectUITpl"},
    {"SummonLoopEffectUITpl", "Summon/Effect/SummonLoopEffectUITpl"},
    {"SummonShortEffectUITpl", "Summon/Effect/SummonShortEffectUITpl"},
};

// Gives the current time plus offset seconds as digits, ready to be spliced into a text-format
// message: now(-60) is a minute ago, now(3600) an hour ahead.
std::string now(int offset) { return std::to_string(Tavrel::TimeUtil::now() + offset); }

class SummonScreens : public ::testing::Test {
  protected:
    // The order matters: the content is in place before the layouts and tables are used, and the
    // responder is set before a test sends its first call. The world is filled last, when
    // everything it feeds is up.
    void SetUp() override {
        if (const char* packed = std::getenv("CORVALA_CONTENT")) {
            // The process id in the name keeps test processes running side by side out of each
            // other's folder. The path is set only in this branch, and TearDown goes by that when
            // it decides whether there is a folder to delete.
            data = fs::temp_directory_path() / ("corvala_summon_shots_" + std::to_string(::getpid()));
            fs::create_directories(data);
            Tavrel::FilePathHelper::setFolders(data.string(), packed);
            Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
        } else {
            summontest::packSampleTables(content);
        }
        window = engine::Window::open({.width = 720, .height = 1280, .headless = true, .installHooks = false});
        // A failed assertion here leaves SetUp early and gtest skips the test body, but TearDown
        // still runs, which is why it checks window before closing it.
        ASSERT_TRUE(window);
        uitest::setUp(shotkit::allEnglishTexts());
        Tavrel::UIManager::instance().Initialize(8);
        shotkit::findLayoutsAnywhere();
        for (auto& [name, path] : kLayouts) {
            // The factory is kept and called long after this loop has ended, so it captures a
            // string of its own.
            std::string layout = name;
            Tavrel::UITemplateSource::add(Tavrel::UIManager::fullTemplatePath(path),
                                          [layout] { return engine::layout::instantiate(layout, nullptr); });
        }
        // Counts the log lines that mention the how-to-get dialog in either spelling. A test takes
        // the count before and after a press to learn whether the dialog was asked for.
        logWatch = engine::log::subscribe([this](engine::LogLevel, std::string_view line, std::string_view) {
            if (line.find("how-to-get") != std::string_view::npos || line.find("HowToGet") != std::string_view::npos)
                ++howToGet;
        });
        GameService::SetHostAddress("http://127.0.0.1:" + std::to_string(server.port) + "/");
        // Every path but the gift info is answered with the bare varint 1. The gift info reply
        // carries whatever refreshReplied holds when the request comes in, so a test steers it by
        // storing a new time beforehand; the value is atomic because it is written by the test and
        // read in this responder.
        server.setResponder([this](const auto& seen) {
            if (seen.path.find("event_summon_gift_get_info") == std::string::npos)
                return loopback::LoopbackHttpServer::Reply{200, replybytes::varint(1)};
            ProtoMessage::MsgEventSummonGiftInfo info;
            info.set_next_refresh_day_gift_timestamp(refreshReplied.load());
            return loopback::LoopbackHttpServer::Reply{200, replybytes::success(info)};
        });
        fillWorld();
    }
    // The calls of `path` the server has had, once every call sent has been answered.
    int asked(const std::string& path) {
        // Waiting comes first: a request still on its way would be missing from the list and the
        // count would come out too low.
        EXPECT_TRUE(pushkit::settle(0));
        int count = 0;
        // Adds one for each request whose path contains the text. The count runs over the whole
        // test and is not reset between two calls, so a test expects 1, then 2, then 3.
        for (const auto& seen : server.seen()) count += seen.path.find(path) != std::string::npos;
        return count;
    }
    void TearDown() override {
        // The callback holds this fixture, so it is taken off before the closing frames run and
        // before the fixture goes away.
        engine::log::unsubscribe(logWatch);
        uitest::frames(30);
        if (window) engine::Window::close();
        if (!data.empty()) fs::remove_all(data);
    }

    // The numbers are picked so that the cards differ. Level 12 meets the needed levels 1, 5 and
    // 10 but not the 40 of place 11. Gold 500 pays the ten pull of place 6 at 450 but not that of
    // place 7 at 2700. Changing one of them shifts what several tests expect.
    void fillWorld() {
        User::level = 12;
        User::gold = 500;
        std::string config =
            "config_places { place_id: 1 name: \"SUMMON_PLACE_1\" type: 1 is_open: true "
            "cost_goods_id: 3000004 cost_goods_one: 1 cost_goods_ten: 10 need_level: 1 }"
            "config_places { place_id: 6 name: \"SUMMON_PLACE_6\" type: 2 is_open: true "
            "can_use_gold: true cost_gold_one: 50 cost_gold_ten: 450 cost_goods_id: 3000005 "
            "cost_goods_one: 1 cost_goods_ten: 10 need_level: 5 }"
            "config_places { place_id: 7 name: \"SUMMON_PLACE_7\" type: 2 is_open: true "
            "can_use_gold: true cost_gold_one: 300 cost_gold_ten: 2700 cost_goods_id: 3000048 "
            "cost_goods_one: 1 cost_goods_ten: 10 need_level: 10 }"
            "config_places { place_id: 11 name: \"SUMMON_PLACE_11\" type: 2 is_open: true "
            "can_use_gold: true cost_gold_one: 500 cost_gold_ten: 4500 cost_goods_id: 3000049 "
            "cost_goods_one: 1 cost_goods_ten: 10 need_level: 40 }"
            "config_weights { cfg_id: 101 place: 1 type: 12 thing: \"6:1001:1\" weight: 50 }"
            "config_weights { cfg_id: 102 place: 1 type: 9 thing: \"6:1006:1\" weight: 30 }"
            "config_weights { cfg_id: 103 place: 1 type: 12 thing: \"6:1007:1\" weight: 20 }"
            "config_floors { reward_type: 11 count_floors: 10 }"
            "config_floors { reward_type: 12 count_floors: 30 }";
        // The configuration goes in before the place states, because a place holds on to the
        // configuration row it is given. The weights of place 1 add up to 100: type 12 has 50 + 20
        // and type 9 has 30, which the drop rates test reads as 70% and 30%.
        SummonConfigManager::FromMsg(parsed<ProtoMessage::MsgSummonConfigResult>(config));
        // Place 1 had its free pull fall due a minute ago, so it is ready; the one of place 6 is
        // an hour off. For place 1, count_floors 3 against a floor of 10 leaves the 7 pulls of the
        // tips text, while the 7 in "7/10" is its gift_process. The two sevens come from different
        // fields.
        std::string states =
            "max_place_id: 6 summon_info_list { summon_place: 1 summon_free_count: 1 next_free_time: " + now(-60) +
            " gift_num_id: 1 gift_process: 7 count_floors: 3 }"
            "summon_info_list { summon_place: 6 summon_free_count: 1 next_free_time: " +
            now(3600) +
            " gift_num_id: 1 gift_process: 10 count_floors: 12 }"
            "summon_info_list { summon_place: 7 gift_num_id: 1 gift_process: 4 count_floors: 21 }"
            "summon_info_list { summon_place: 11 gift_num_id: 1 }";
        SummonProxy::getInstance().UpdateSummonPlaceInfo(parsed<ProtoMessage::MsgSummonInfoResult>(states));
        ProtoMessage::MsgCoreGoodsChangedResult goods;
        // Against a ten pull's price of 10 tickets, 25 are enough, 6 and 2 are not. The ticket of
        // place 11 is not held at all.
        for (auto [id, count] : {std::pair{3000004, 25}, {3000005, 6}, {3000048, 2}}) {
            auto* info = goods.add_goods_infos();
            info->set_cfg_id(id);
            info->set_count(count);
        }
        GoodsManager::getInstance().SyncGoods(&goods);
        ProtoMessage::MsgDebrisChangedResult debris;
        auto* stack = debris.add_debris_infos();
        stack->set_cfg_id(1004);
        // Twelve fragments are short of the 20 that hero 1004 needs, which the fragment scene test
        // relies on.
        stack->set_count(12);
        DebrisProxy::getInstance().SyncData(&debris);
    }

    // The six frames run whether or not a picture is wanted, so a test goes through the same
    // frames with CORVALA_SHOT_DIR set and without it. Tests also lean on them to let a freshly
    // opened screen lay itself out before they look at it.
    void shot(const std::string& name) {
        uitest::frames(6);
        const char* out = std::getenv("CORVALA_SHOT_DIR");
        if (!out) return;
        fs::path dir = out;
        auto picture = window->capture();
        // In a helper this assertion returns from the helper only: the test is marked as failed
        // but carries on after the call.
        ASSERT_TRUE(picture);
        EXPECT_TRUE(picture->savePng((dir / name).string()));
    }

    static engine::Node* find(Tavrel::UITemplate* screen, std::string_view name) {
        return screen ? screen->node()->findDeep(name) : nullptr;
    }
    static std::string textOf(engine::Node* node) {
        auto text = node ? node->getComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string("<none>");
    }

    // Ten items of a ten pull: two heroes owned before it, fragments and goods.
    // The reward scene of the things given, its opening effect skipped.
    static SummonRewardUIScene* openPastOpening(const std::string& things) {
        auto msg = parsed<ProtoMessage::MsgThingArrayGiveUser>(things);
        Tavrel::SceneManager::instance().pushScene("SummonRewardUIScene", msg.things(), true);
        auto* reward = Tavrel::UIManager::instance().GetUI<SummonRewardUIScene>();
        if (!reward) return nullptr;
        reward->_OnClickButton_jump_effect1();
        uitest::frames(3);
        return reward;
    }

    // Hero 1001 is the one a test makes owned beforehand, 1003 is not. None of the fragments
    // listed here are of 1001, so a fragment cell of 1001 on the screen can only come from turning
    // the owned hero into fragments. Goods 10001 comes three times, and each still takes a cell of
    // its own.
    static google::protobuf::RepeatedPtrField<ProtoMessage::MsgThing> tenItems() {
        auto msg = parsed<ProtoMessage::MsgThingArrayGiveUser>(
            "things { thing_type: 6 thing_id: 1001 count: 1 } things { thing_type: 6 thing_id: 1003 count: 1 }"
            "things { thing_type: 7 thing_id: 1002 count: 5 } things { thing_type: 7 thing_id: 1003 count: 5 }"
            "things { thing_type: 5 thing_id: 10001 count: 2 } things { thing_type: 5 thing_id: 10001 count: 2 }"
            "things { thing_type: 7 thing_id: 1004 count: 5 } things { thing_type: 5 thing_id: 10002 count: 1 }"
            "things { thing_type: 5 thing_id: 10001 count: 2 } things { thing_type: 5 thing_id: 10003 count: 1 }");
        return msg.things();
    }

    testcontent::Content content;
    // Empty unless the content comes from CORVALA_CONTENT.
    fs::path data;
    engine::Window* window = nullptr;
    int logWatch = 0;
    int howToGet = 0;
    std::atomic<int32_t> refreshReplied{0};  // the daily gifts' refresh time in the gift info replies
    loopback::LoopbackHttpServer server;     // last: stops serving before what its responder writes goes away
};

template <class Row>
Row* makeRow(const char* layout) {
    engine::Node* node = engine::layout::instantiate(layout, nullptr);
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and don't
    // compile in a function that returns one. The failure reaches the caller as null.
    EXPECT_TRUE(node) << layout;
    return node ? node->addComponent<Row>() : nullptr;
}

TEST_F(SummonScreens, HeroTabDrawsFourCardsWithCostsLocksAndPity) {
    SummonNewUIScene::Open();
    auto* scene = Tavrel::UIManager::instance().GetUI<SummonNewUIScene>();
    ASSERT_TRUE(scene);
    shot("summon-hero-tab.png");
    // The number in a card's name is not its place id: card 1 shows place 1, card 3 shows place 6
    // and card 5 shows place 11.
    engine::Node* card1 = find(scene, "ItemSummonUITpl_1");
    engine::Node* card2 = find(scene, "ItemSummonUITpl_2");
    engine::Node* card5 = find(scene, "ItemSummonUITpl_5");
    ASSERT_TRUE(card1 && card2 && card5);
    EXPECT_FALSE(card2->activeSelf()) << "place 2 is never drawn";
    // Free and cost take turns on a card: next_free_time lies 60 seconds back, so the free mark
    // shows and the ticket price gives way to it.
    EXPECT_TRUE(card1->findDeep("SceneObject_free")->activeSelf()) << "a free pull is ready at place 1";
    EXPECT_FALSE(card1->findDeep("SceneObject_cost")->activeSelf());
    EXPECT_EQ(textOf(card1->findDeep("Text_summon_tips")), "Pulls to a sure R+ or better: 7");
    EXPECT_EQ(textOf(card1->findDeep("Text_process")), "7/10");
    EXPECT_TRUE(card1->findDeep("Image_cost10_red_point")->activeSelf()) << "25 tickets pay a ten pull";
    EXPECT_TRUE(card5->findDeep("Button_lock_mask")->activeSelf()) << "place 11 needs level 40";
    EXPECT_FALSE(card5->findDeep("Text_summon_tips")->activeSelf());
    engine::Node* card3 = find(scene, "ItemSummonUITpl_3");
    EXPECT_NE(textOf(card3->findDeep("Text_cost10")).find("450"), std::string::npos)
        << "six tickets do not pay ten, gold does";
    // Each price stands over its own button, the one pull's left of the ten pulls'.
    auto spanOf = [](engine::Node* node) {
        auto corners = node->worldCorners();
        // Corners 0 and 2 lie diagonally opposite each other, so their x values are the left and
        // right edges of the node.
        return std::pair{corners[0].x, corners[2].x};
    };
    // Checked on card 3, whose place has no free pull ready, so both of its prices are drawn. A
    // price passes only when its whole width lies within that of its button.
    for (auto [cost, button] : {std::pair{"Text_cost1", "Button_summon_one"}, {"Text_cost10", "Button_summon_ten"}}) {
        auto [costLeft, costRight] = spanOf(card3->findDeep(cost));
        auto [buttonLeft, buttonRight] = spanOf(card3->findDeep(button));
        EXPECT_GE(costLeft, buttonLeft) << cost;
        EXPECT_LE(costRight, buttonRight) << cost;
    }
}

TEST_F(SummonScreens, RewardScreenRevealsTurnsOwnedHeroesIntoFragmentsAndSkipsAll) {
    ProtoMessage::MsgHeroInfoResult owned;
    auto* hero = owned.add_hero_infos();
    hero->set_hid("7000000001");
    hero->set_cid(1001);
    // The owned hero is synced first and recorded after that, both before the scene is pushed. The
    // reward screen has to find 1001 among the heroes held before the pull, or it would show it as
    // a new hero.
    HeroProxy::getInstance().SyncHeros(&owned, false);
    SummonRecord::SetPlaceId(1);
    SummonRecord::RecordHero();
    Tavrel::SceneManager::instance().pushScene("SummonRewardUIScene", tenItems(), true);
    auto* reward = Tavrel::UIManager::instance().GetUI<SummonRewardUIScene>();
    ASSERT_TRUE(reward);
    ASSERT_EQ(reward->rewards().size(), 10u);
    uitest::frames(30);
    shot("summon-opening.png");
    EXPECT_TRUE(find(reward, "Button_jump_effect1")->activeSelf());
    // There are two skips: this one ends the opening effect and lets the reveals begin, while
    // Button_jump further down passes over the reveals themselves.
    reward->_OnClickButton_jump_effect1();
    uitest::frames(3);
    EXPECT_FALSE(find(reward, "Button_jump_effect1")->activeSelf());
    EXPECT_TRUE(find(reward, "Button_jump")->activeSelf()) << "the first reveal is on";
    shot("summon-first-reveal.png");
    reward->_OnClickButton_jump();
    uitest::frames(30);
    // The index has gone one past the last of the ten cells, 0 to 9, so none is left to reveal.
    EXPECT_EQ(reward->indexShow(), 10);
    EXPECT_TRUE(find(reward, "SceneObject_all")->activeSelf());
    // Stays 0 if no cell holds fragments of 1001, so the check after the loop also fails when the
    // owned hero simply vanishes.
    int fragments_of_1001 = 0;
    for (auto* cell : reward->rewards()) {
        ASSERT_TRUE(cell->thing);
        const bool hero = cell->thing->thing_type() == static_cast<int>(ServerShared::ThingType::Hero);
        // Only 1001 has to be gone as a hero; the hero 1003 in the same pull was not owned and may
        // stay one.
        EXPECT_FALSE(hero && cell->thing->thing_id() == 1001) << "the owned hero shows as fragments";
        if (cell->thing->thing_type() == static_cast<int>(ServerShared::ThingType::Debris) &&
            cell->thing->thing_id() == 1001)
            fragments_of_1001 = cell->thing->count();
    }
    EXPECT_EQ(fragments_of_1001, 30) << "one hero times the fragment row's position count";
    shot("summon-reward.png");
}

TEST_F(SummonScreens, CellsSkippedDuringAHerosRevealSettleToTheirSize) {
    SummonRecord::SetPlaceId(1);
    std::string heroes;
    // Ten heroes make the very first reveal a hero's, so the skip falls while the grid is hidden.
    for (int i = 0; i < 10; ++i) heroes += "things { thing_type: 6 thing_id: 1003 count: 1 }";
    auto* reward = openPastOpening(heroes);
    ASSERT_TRUE(reward);
    // This is the condition the test is about. Were the grid visible at the skip, the cells would
    // pop in the ordinary way and the scale check would prove little.
    ASSERT_TRUE(find(reward, "SceneObject_reward_hero")->activeSelf()) << "the first hero's reveal hides the grid";
    reward->_OnClickButton_jump();
    uitest::frames(30);
    for (auto* cell : reward->rewards())
        EXPECT_FLOAT_EQ(cell->node()->localScale().x, 1.0f) << "each cell pops in and settles to the grid's size";
    shot("summon-skipped-reveal.png");
}

TEST_F(SummonScreens, AnOrangeRelicShowsTheBadgeOfTheLevelItsKindStartsAt) {
    SummonRecord::SetPlaceId(100);
    // A single relic is enough: its reveal is the first and only one, so the badges can be read as
    // soon as the opening is skipped.
    auto* reward = openPastOpening("things { thing_type: 15 thing_id: 103 count: 1 }");
    ASSERT_TRUE(reward);
    ASSERT_TRUE(find(reward, "SceneObject_reward_relic")->activeSelf()) << "an orange relic has a reveal of its own";
    shot("summon-relic-reveal.png");
    EXPECT_TRUE(find(reward, "Image_SR")->activeSelf()) << "relic 103 starts at quality level 4";
    // Guards against mixing up two scales. The badge goes by the quality level the relic starts
    // at, 4, which is SR; taking the number of its colour for a level would light a different
    // badge.
    EXPECT_FALSE(find(reward, "Image_SR_Plus")->activeSelf()) << "its colour, orange, is no quality level";
}

// A hero's badge wears the colour of its quality level's base quality, which is also the colour of the frame of
// its icon in the grid: Sela, an R of purple quality, shows a purple R, not a blue one.
TEST_F(SummonScreens, AHerosBadgeWearsTheColourOfItsIconFrame) {
    using ServerShared::HeroQualityLevel;
    SummonRecord::SetPlaceId(1);
    auto* reward = openPastOpening("things { thing_type: 6 thing_id: 1005 count: 1 }");
    ASSERT_TRUE(reward);
    ASSERT_TRUE(find(reward, "SceneObject_reward_hero")->activeSelf());
    shot("summon-sela-reveal.png");
    EXPECT_TRUE(find(reward, "Image_R")->activeSelf()) << "Sela is of quality level R";
    auto sela = HeroConfig::Get(1005);
    ASSERT_TRUE(sela);
    // Ties the table's row to the level mapping. If the two drifted apart, the icon frame and the
    // badge would be drawn in different colours even though each followed its own rule.
    EXPECT_EQ(sela->quality,
              static_cast<int>(ServerShared::HeroQualityLevelExtensions::parseQuality(HeroQualityLevel::R)))
        << "her frame's quality is the base quality of her level";
    const std::pair<const char*, HeroQualityLevel> badges[] = {{"Image_N", HeroQualityLevel::N},
                                                               {"Image_R", HeroQualityLevel::R},
                                                               {"Image_R_Plus", HeroQualityLevel::R_PLUS},
                                                               {"Image_SR", HeroQualityLevel::SR},
                                                               {"Image_SR_Plus", HeroQualityLevel::SR_PLUS},
                                                               {"Image_SSR", HeroQualityLevel::SSR},
                                                               {"Image_SSR_Plus", HeroQualityLevel::SSR_PLUS}};
    // Goes through the colours of all seven badges and not only the one that is showing, since a
    // hidden badge has its colour too and another hero would bring it up.
    for (auto [name, level] : badges) {
        auto* node = find(reward, name);
        ASSERT_TRUE(node) << name;
        auto image = node->getComponent<engine::Image>();
        ASSERT_TRUE(image) << name;
        auto expected = engine::layout::Theme::shared().color(herolooks::baseColourName(level));
        ASSERT_TRUE(expected);
        EXPECT_EQ(image->color(), *expected) << name;
    }
}

TEST_F(SummonScreens, SummonAgainAtATicketPlaceWithTooFewTicketsOpensHowToGet) {
    // The hero tab is opened first so that a scene lies beneath the reward screen, and the last
    // check can see that closing the reward screen led back to it.
    SummonNewUIScene::Open();
    SummonRecord::SetPlaceId(1);
    Tavrel::SceneManager::instance().pushScene("SummonRewardUIScene", tenItems(), true);
    auto* reward = Tavrel::UIManager::instance().GetUI<SummonRewardUIScene>();
    ASSERT_TRUE(reward);
    ProtoMessage::MsgCoreGoodsChangedResult goods;
    auto* info = goods.add_goods_infos();
    info->set_cfg_id(3000004);
    // Replaces the 25 tickets of fillWorld after the reward screen is already up, so the button
    // has to go by the tickets held at the press. Place 1 has no gold price to fall back on, so 6
    // against 10 is simply short.
    info->set_count(6);
    GoodsManager::getInstance().SyncGoods(&goods);
    reward->_OnClickButton_jump_effect1();
    uitest::frames(3);
    reward->_OnClickButton_jump();
    // Taken right before the press, so that log lines from opening the screens don't count.
    const int before = howToGet;
    reward->_OnClickButton_summon();
    uitest::frames(3);
    EXPECT_GT(howToGet, before) << "6 of 10 tickets: the how-to-get dialog of the ticket opens";
    EXPECT_EQ(Tavrel::SceneManager::instance().PeekSceneName(), "SummonNewUIScene") << "the reward screen closed first";
}

TEST_F(SummonScreens, DropRatesListTypesHighestFirstWithChances) {
    SummonPlaceRewardUIDialog::Open(1, SummonPlaceRewardUIDialog::kMaskSummonScene);
    auto* dialog = Tavrel::UIManager::instance().GetUI<SummonPlaceRewardUIDialog>();
    ASSERT_TRUE(dialog);
    shot("summon-rates.png");
    engine::Node* list = find(dialog, "Content_list");
    ASSERT_TRUE(list);
    std::vector<std::string> descs;
    // Inactive children are passed over, so the count of two is of rows the player would see.
    for (std::size_t i = 0; i < list->childCount(); ++i)
        if (list->child(i)->activeSelf()) descs.push_back(textOf(list->child(i)->findDeep("Text_desc")));
    ASSERT_EQ(descs.size(), 2u);
    // The configuration lists types 12, 9, 12. Both rows of type 12 merge into one line, 50 + 20
    // of 100, and the higher type comes first. Its floor row gives the "within 30 pulls"; type 9
    // has no floor row, so its line ends after the chance.
    EXPECT_EQ(descs[0], "Orange heroes, 70.000% in all; one is sure within 30 pulls");
    EXPECT_EQ(descs[1], "Blue heroes, 30.000% in all");
    EXPECT_EQ(SummonPlaceRewardUIDialog::ChanceText(1, 4), "25.000%");
}

TEST_F(SummonScreens, FragmentSceneShowsHeldAgainstNeededAndSendsNothingWhenShort) {
    FragmentSummonUIScene::Open(1004);
    auto* scene = Tavrel::UIManager::instance().GetUI<FragmentSummonUIScene>();
    ASSERT_TRUE(scene);
    shot("fragment-summon.png");
    EXPECT_EQ(scene->heroId(), 1004);
    EXPECT_EQ(scene->held(), 12);
    EXPECT_EQ(scene->needed(), 20);
    // The gap before the number is a no-break space, U+00A0, and an ordinary space would not
    // compare equal.
    EXPECT_EQ(textOf(find(scene, "Text_hero_have")), "Shards collected:\u00a012/20");
    // The hero id is taken either from the number after the bar in a text or from a plain integer.
    EXPECT_EQ(FragmentSummonUIScene::HeroIdOf(std::string("archive|10023")), 10023);
    EXPECT_EQ(FragmentSummonUIScene::HeroIdOf(int32_t{10023}), 10023);
}

TEST_F(SummonScreens, SoldOutDailyGiftAsksForTheRefreshOnceEvenWhenTheZeroSecondIsSkipped) {
    constexpr const char* kGiftInfo = "lobby/out/event_summon_gift_get_info";
    auto* row = makeRow<SummonGiftAwardUITpl>("ItemGrowAwadUITpl");
    ASSERT_TRUE(row);
    // The server answers with the refresh time the row saw, as one whose day has not turned yet would.
    refreshReplied = Tavrel::TimeUtil::now() - 2;
    // The row reads this time, and the server's reply repeats it, so an answer changes nothing the
    // row can see. It lies two seconds back, so the remaining time never passes through exactly
    // zero while the row watches.
    EventManager::Instance().next_refresh_day_gift_timestamp = refreshReplied;
    auto day = parsed<ProtoMessage::MsgEventSummonDayGiftConfig>(
        "gift_id: 4 name: \"SUMMON_PLACE_1\" charge_cfg_id: 0 buy_count: 1 reward: \"5:10001:2\"");
    // The second argument is how many were bought: 1 of buy_count 1 is sold out, and the 0 further
    // down leaves 1/1.
    row->SetInfo(day, 1);
    EXPECT_TRUE(row->node()->findDeep("Button_buyed")->activeSelf());
    EXPECT_EQ(asked(kGiftInfo), 1) << "the refresh time has passed: asked at once";
    // The timer's step is called by hand, so no real second has to pass. The time is still the one
    // already asked for, so neither call sends anything.
    row->_UpdateDayGiftTime();
    row->_UpdateDayGiftTime();
    EXPECT_EQ(asked(kGiftInfo), 1) << "and only once";
    // One second back from now is later than the earlier value of two seconds back, so the row
    // sees a different refresh time that has passed as well.
    refreshReplied = Tavrel::TimeUtil::now() - 1;
    EventManager::Instance().next_refresh_day_gift_timestamp = refreshReplied;
    row->_UpdateDayGiftTime();
    EXPECT_EQ(asked(kGiftInfo), 2) << "a new refresh time is asked for again";

    row->SetInfo(day, 0);
    EXPECT_EQ(textOf(row->node()->findDeep("Text_price")), "Free");
    EXPECT_TRUE(row->node()->findDeep("image_red_point")->activeSelf());
    EXPECT_EQ(textOf(row->node()->findDeep("Text_count")), "Left:\u00a01/1");
    // The gift has charge_cfg_id 0, so the claim goes straight to the server as a call of its own.
    // The gift info count then rises from 2 to 3.
    row->_OnClickButton_buy();
    EXPECT_EQ(asked("lobby/out/event_summon_buy_free_gift"), 1) << "a free daily gift is claimed without the store";
    EXPECT_EQ(asked(kGiftInfo), 3) << "and the purchases are asked for after it";
}

TEST_F(SummonScreens, APackRowWhoseProductIsUnknownShowsNoPrice) {
    auto* row = makeRow<ItemSummonPackageUITpl>("ItemSummonPackageUITpl");
    ASSERT_TRUE(row);
    // Only product 5 is made known, so the pack with charge_cfg_id 99 finds no price.
    ChargeManager::getInstance()._onAllProductInfo(parsed<ProtoMessage::MsgChargeProductInfoResult>(
        "products { cfg_id: 5 price: 4.99 price_text: \"$4.99\" product_id: \"pack5\" }"));
    GiftSummonPackConfig known, unknown;
    known.charge_cfg_id = 5;
    // Three rewards parted by bars, each written as type:id:count; the row has cells for two of
    // them.
    known.award = "5:10001:1|5:10002:1|5:10003:1";
    unknown.charge_cfg_id = 99;
    row->setConfig(known);
    EXPECT_EQ(textOf(row->node()->findDeep("Text_price")), "$4.99");
    EXPECT_TRUE(row->node()->findDeep("UIThingUITpl2")->activeSelf()) << "two of three rewards show";
    // The same row is filled a second time on purpose, as a price or reward left over from the
    // known pack shows only when a row is used again. The unknown pack names no award, so its
    // first reward cell has to be hidden too.
    row->setConfig(unknown);
    EXPECT_EQ(textOf(row->node()->findDeep("Text_price")), "") << "not the price of the pack shown before";
    EXPECT_FALSE(row->node()->findDeep("UIThingUITpl1")->activeSelf());
}

}  // namespace
