// The newbie summon page, which no tab of the scene selects: its place's costs and free pull, the fragment bar's
// rise from the count last shown, and what a pull sends or opens instead.

#include <google/protobuf/text_format.h>

#include "DebrisProtocol.pb.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/LifeActivity/ui/ActivityNewbieUIScene.h"
#include "Game/Player/User.h"
#include "Game/Summon/FragmentBarFill.h"
#include "Game/Summon/SummonProxy.h"
#include "Game/Summon/tests/WishLotteryKit.h"
#include "Game/TimedEvent/EventManager.h"
#include "GoodsProtocol.pb.h"
#include "engine/net/HttpClient.h"
#include "engine/net/tests/LoopbackHttpServer.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/assets/tests/TestContent.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/net/tests/PushTestKit.h"
#include "framework/net/tests/ReplyBytes.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/tests/ShotKit.h"
#include "framework/ui/tests/UITestKit.h"

namespace {

using lotterytest::readText;
using lotterytest::source;

// Builds a protobuf message from its text form, so the tests can write server data as short
// strings. A parse failure marks the test failed and prints the text, but the test goes on with
// whatever was read.
template <class M>
M parsed(const std::string& text) {
    M message;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
    return message;
}

// The lottery screens' headless client and loopback server, with the hero and shard tables as well.
class NewbieSummonPage : public lotterytest::LotteryKit {
  protected:
    // The two extra tables are put into the test content before LotteryKit::SetUp, so they are in
    // place when the base prepares the client. The place, its event and the holdings are set after
    // it, on the running client.
    void SetUp() override {
        for (const auto& [table, folder] : std::vector<std::pair<const char*, const char*>>{
                 {"cfg/hero/cfg_hero", "src/Game/Hero/content"}, {"cfg/cfg_debris", "src/Game/Item/content"}})
            content.text(std::string("Assets/GameRes/Dat/") + table + ".csv",
                         readText(source(std::string(folder) + "/tables/" + table + ".csv")));
        LotteryKit::SetUp();
        shotkit::findLayoutsIn({"src/Game/Item/ui", "src/Game/LifeActivity/ui"});
        // The place's window runs from an hour before to an hour after this moment, so it is open
        // whenever the test runs.
        const int now = static_cast<int>(Tavrel::TimeUtil::now());
        auto& place = SummonProxy::getInstance().GetSummonPlaceInfo(ActPageNewbieSummonUITpl::kPlaceId);
        place.config = std::make_shared<const ProtoMessage::MsgSummonPlaceConfigInfo>(
            parsed<ProtoMessage::MsgSummonPlaceConfigInfo>(
                "place_id: 4444 is_open: true cost_goods_id: 3000004 cost_goods_one: 1 cost_goods_ten: 10 "
                "hero_cid: 2041 desc: \"NEWBIE_SUMMON_DESC\" start_time: " +
                std::to_string(now - 3600) + " end_time: " + std::to_string(now + 3600)));
        // One free pull is left, which is why the single pull shows the free label in place of its
        // cost.
        place.summon_free_count = 1;
        EventManager::Instance().SummonDebrisConfigMaps().set(
            3, parsed<ProtoMessage::MsgEventSummonDebrisConfig>("id: 3 summon_place_id: 4444 debris: \"7:2041:1\""));
        // 18 shards and 5 tickets put both counts below their targets: the shard bar reads 18/30
        // and the ten-pull cost 5/10.
        holdShards(18);
        holdTickets(5);
    }

    // Sends the count through the same sync call a server change uses, so a page that is already
    // open reacts to it.
    void holdShards(int count) {
        DebrisProxy::getInstance().SyncData(parsed<ProtoMessage::MsgDebrisChangedResult>(
            "result_code: 1 debris_infos { cfg_id: 2041 count: " + std::to_string(count) + " }"));
    }
    void holdTickets(int count) {
        // The cast gives the temporary message a name whose address can be taken. It lives until
        // the end of this statement, so the pointer is good for the length of the call.
        GoodsManager::getInstance().SyncGoods(&static_cast<const ProtoMessage::MsgCoreGoodsChangedResult&>(
            parsed<ProtoMessage::MsgCoreGoodsChangedResult>(
                "result_code: 1 goods_infos { cfg_id: 3000004 count: " + std::to_string(count) + " }")));
    }
    // The root is inactive while the component is added and turned active afterwards, so the
    // page's first show happens with its size and component in place. Data a test wants on that
    // first show must be set before this call.
    ActPageNewbieSummonUITpl* open() {
        engine::Node* parent = Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::UI);
        engine::Node* root = engine::layout::instantiate("ActPageNewbieSummonUITpl", parent);
        root->setSizeDelta({700, 1040});  // the page area of the newbie scene
        root->setActive(false);
        auto* page = root->addComponent<ActPageNewbieSummonUITpl>();
        root->setActive(true);
        uitest::frames(2);
        return page;
    }
    template <class T>
    T* child(ActPageNewbieSummonUITpl* page, const char* key) {
        return uitest::childOf<T>(page, key);
    }
    std::string text(ActPageNewbieSummonUITpl* page, const char* key) { return child<engine::Text>(page, key)->text(); }
    // Depth first, starting with the node itself; the first match wins and null means no node has
    // the name. It reaches nodes that are plain layout parts or inactive.
    static engine::Node* find(engine::Node* node, std::string_view name) {
        if (node->name() == name) return node;
        for (std::size_t i = 0; i < node->childCount(); ++i)
            if (auto* found = find(node->child(i), name)) return found;
        return nullptr;
    }
    // Asks for the whole parent chain, so a node under a hidden parent counts as hidden. A missing
    // node fails the test here, otherwise a misspelt name would pass every EXPECT_FALSE.
    bool shown(ActPageNewbieSummonUITpl* page, const char* name) {
        engine::Node* node = find(page->node(), name);
        EXPECT_NE(node, nullptr) << name;
        return node && node->activeInHierarchy();
    }
};

TEST_F(NewbieSummonPage, FirstShowSetsTheBarAndAFreePullShowsNoCost) {
    auto* page = open();
    EXPECT_EQ(text(page, "Text_summon_one"), Lang::get("ACTIVITY_SUMMON_FREE"));
    EXPECT_TRUE(shown(page, "Text_free"));
    EXPECT_FALSE(shown(page, "bg_cost"));
    // Tickets held over the cost of ten pulls: 5 from holdTickets, 10 from cost_goods_ten.
    EXPECT_EQ(text(page, "Text_ten_money"), "5/10");
    EXPECT_EQ(text(page, "Text_hero_name_s"), "Cinder");
    EXPECT_EQ(text(page, "Text_hero_desc"), Lang::get("NEWBIE_SUMMON_DESC"));
    // Never shown before in this run: the count is set at once, without a rise.
    EXPECT_EQ(text(page, "m_jindu_text"), "18/30");
    EXPECT_FLOAT_EQ(child<engine::Slider>(page, "m_Slider")->value(), 18.f / 30.f);
    EXPECT_FALSE(page->filling());
    EXPECT_TRUE(page->composes());
    EXPECT_EQ(text(page, "zh_txt"), Lang::get("召唤"));
    EXPECT_TRUE(shown(page, "zh_btn_grep"));
    // 18 of 30 shards are too few to compose the hero, so the grey picture shows and the button
    // takes no press.
    EXPECT_FALSE(child<engine::Button>(page, "zh_btn")->interactable());
    shotkit::save(window, "newbie_summon_page.png");
}

TEST_F(NewbieSummonPage, NewShardsFlyInThenTheBarRisesStepByStepToTheCount) {
    auto* page = open();
    // The jump from 18 to 30 arrives while the page is open, so it is played: first the fly-in
    // effect, then the bar.
    holdShards(30);
    EXPECT_TRUE(shown(page, "suipianhecheng_Effect"));
    uitest::frames(40);  // the fly-in takes half a second
    EXPECT_FALSE(shown(page, "suipianhecheng_Effect"));
    ASSERT_TRUE(page->filling());
    // The start is read after the fly-in, when some steps may have run already. The check below
    // therefore measures the difference over ten frames, one step a frame, with a small tolerance
    // for adding floats.
    const float start = page->fill().shown;
    uitest::frames(10);
    EXPECT_NEAR(page->fill().shown - start, 10 * FragmentBarFill::kStep, 1e-4);
    EXPECT_EQ(text(page, "m_jindu_text"), std::to_string(page->fill().CountShown(30)) + "/30");
    // The whole rise is from 18/30 = 0.6 to 1.0, so 0.4 in steps of 0.005 takes about 80 frames;
    // 120 more are enough to finish it.
    uitest::frames(120);
    EXPECT_EQ(text(page, "m_jindu_text"), "30/30");
    EXPECT_FALSE(shown(page, "zh_btn_grep"));
    EXPECT_TRUE(child<engine::Button>(page, "zh_btn")->interactable());
    EXPECT_TRUE(shown(page, "jindutiaoman_Effect"));
    // Fewer shards later: no rise, the bar is set at once.
    holdShards(10);
    EXPECT_FALSE(shown(page, "suipianhecheng_Effect"));
    EXPECT_EQ(text(page, "m_jindu_text"), "10/30");
}

TEST_F(NewbieSummonPage, APullSendsThePlaceOrOpensWhereTheTicketsComeFrom) {
    auto* page = open();
    // The free pull is used here, so the request goes out without regard to the tickets. It must
    // name the place and a count of one.
    child<engine::Button>(page, "Button_summon_one")->press();
    settle();
    auto pulls = sent("lobby/out/summon_request");
    ASSERT_EQ(pulls.size(), 1u);
    EXPECT_NE(pulls[0].find("place_id=4444"), std::string::npos) << pulls[0];
    EXPECT_NE(pulls[0].find("summon_count=1"), std::string::npos) << pulls[0];
    // Ten pulls need ten tickets and five are held: nothing is sent.
    child<engine::Button>(page, "Button_summon_ten")->press();
    // The count of requests stays at the one sent by the first press, which shows that the second
    // press sent none.
    settle();
    EXPECT_EQ(sent("lobby/out/summon_request").size(), 1u);
}

// Covers the bar's arithmetic without a page: 1 of 50 would be 0.02 and is lifted to the minimum,
// no shards stay at zero, and a target of 0 gives zero where a plain division would fail.
TEST(FragmentBar, ASmallShareShowsAtTheMinimumAndNothingShowsEmpty) {
    EXPECT_FLOAT_EQ(FragmentBarFill::Share(1, 50), FragmentBarFill::kMinShare);
    EXPECT_FLOAT_EQ(FragmentBarFill::Share(0, 50), 0.f);
    EXPECT_FLOAT_EQ(FragmentBarFill::Share(5, 0), 0.f);
    // Shown and target start equal, so after the lift to the minimum there is still no distance to
    // rise.
    FragmentBarFill first{FragmentBarFill::Fraction(1, 50), FragmentBarFill::Fraction(1, 50)};
    first.RaiseToMinimum();
    EXPECT_FALSE(first.Rises()) << "a first shard shows at the minimum without a rise";
    FragmentBarFill rise{FragmentBarFill::Fraction(10, 50), FragmentBarFill::Fraction(30, 50)};
    rise.RaiseToMinimum();
    // From 10/50 = 0.2 to 30/50 = 0.6. Step returns false once the target is reached, which ends
    // the loop, and the count shown is then 0.6 * 50 = 30.
    int steps = 0;
    while (rise.Step()) ++steps;
    // 0.4 in steps of 0.005, in single precision as the bar counts: the last step may land just past the target.
    EXPECT_NEAR(steps, 80, 1);
    EXPECT_EQ(rise.CountShown(50), 30);
}

}  // namespace
