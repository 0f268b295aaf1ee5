// The summon score, battle horn and goddess blessing pages as a host shows them: the order of their rows, the
// buttons and progress of each, the count-downs, and pictures to look at. Texts are the English ones.

#include "Game/Activity/ActivityAdManager.h"
#include "Game/Activity/ActivityCenterManager.h"
#include "Game/Activity/ActivitySummonScoreManager.h"
#include "Game/Activity/ZDHJManager.h"
#include "Game/Activity/ui/BattleHornPanel.h"
#include "Game/Activity/ui/SummonScorePanel.h"
#include "Game/Activity/ui/WelfareCenterUIDialog.h"
#include "Game/Activity/widgets/GoddessBlessPanels.h"
#include "Game/Summon/TurntableActionUtil.h"
#include "Game/Summon/tests/WishLotteryKit.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "platform/AdService.h"
#include "platform/AdsManager.h"
#include "platform/PlatformPrompt.h"

using namespace lotterytest;

namespace {

constexpr int32_t kDay = 86400;

// Fixture for the pages in this suite. SetUp registers the layouts, page() builds one page under
// the UI layer, showPanel() plays the host's part, and TearDown hides what was shown. A followed
// adventure link is read from the engine log and noted in owed.
class Pages : public LotteryKit {
  protected:
    void SetUp() override {
        // The base fixture goes first, because the log address below needs the port of its server.
        LotteryKit::SetUp();
        // The pages log their buttons and video steps: the reports go to the loopback server too.
        Tavrel::LogService::SetHostAddress("http://127.0.0.1:" + std::to_string(server.port));
        // Each layout is registered under the path the game asks for: SummonScoreItemUITpl.xml
        // answers to "Event/Tpl/SummonScoreItemUITpl". A template missing here is not found under
        // that path when a page asks for it.
        for (const char* name : {"SummonScoreItemUITpl", "PanelSummonScoreUITpl", "ItemActBattleHornUITpl",
                                 "ToggleBattleHornDayUITpl", "ActPageBattleHornUITpl", "EventzhufuUITpl"})
            addLayout(std::string("src/Game/Activity/ui/") + name + ".xml", std::string("Event/Tpl/") + name);
        // The dialog and the video gift page are asked for under other prefixes than Event/Tpl/,
        // so they stay out of the loop.
        addLayout("src/Game/Activity/ui/WelfareCenterUIDialog.xml", "Event/WelfareCenterUIDialog");
        addLayout("src/Game/Activity/ui/NuteXianliUITpl.xml", "Event/Welfare/NuteXianliUITpl");
        shotkit::findLayoutsIn({"src/Game/Item/ui", "src/Game/Hero/ui", "src/Game/Activity/ui", "src/Game/Summon/ui",
                                "src/Game/Adventure/ui"});
        // The adventure page stands: a link that reaches it asks for its template, which this content lacks.
        adventureAsked = engine::log::subscribe([this](engine::LogLevel, std::string_view line, std::string_view) {
            // The scene path in a log line is the evidence that a link was followed. It is entered
            // once however often the path is logged, so a test can compare owed with a one-element
            // list.
            if (line.find("Adventure/AdventureUIScene") != std::string_view::npos &&
                std::find(owed.begin(), owed.end(), "adventure") == owed.end())
                owed.emplace_back("adventure");
        });
    }
    void TearDown() override {
        // The subscriber captures this, so it has to go before the fixture does.
        engine::log::unsubscribe(adventureAsked);
        // Pages get their hide call while their nodes and the base fixture still stand; the base
        // is torn down last.
        for (auto* page : shownPages) page->OnHidePanel();
        // Stays null in the tests that open a dialog through its manager and never call page().
        if (shown) shown->setActive(false);
        LotteryKit::TearDown();
    }
    // Loads the layout from its source file and puts the panel component on its root, then runs
    // two frames. It does not call OnShowPanel: pages driven by a host go through showPanel()
    // next, while the blessing panel is shown by activating its node.
    template <class T>
    T* page(const std::string& name) {
        engine::Node* layer = Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::UI);
        engine::Node* root = engine::layout::loadFile(source("src/Game/Activity/ui/" + name + ".xml").string(), layer);
        EXPECT_NE(root, nullptr);
        shown = root;
        auto* panel = root->addComponent<T>();
        uitest::frames(2);
        return panel;
    }
    // Calls OnShowPanel as the host would, then settles so that requests sent on showing are
    // answered before the test reads the page. Configs and replies the page needs must therefore
    // be in place before this call. The panel is remembered for the hide call in TearDown.
    template <class P>
    P* showPanel(P* panel) {
        panel->OnShowPanel();
        shownPages.push_back(panel);
        settle();
        return panel;
    }
    template <class T>
    static T* in(Tavrel::UITemplate* ui, const char* key) {
        return uitest::childOf<T>(ui, key);
    }
    // A key without a component reads as inactive, just like a hidden node, so a false result does
    // not prove that the element exists.
    static bool active(Tavrel::UITemplate* ui, const char* key) {
        auto* c = in<engine::Component>(ui, key);
        return c && c->node()->activeSelf();
    }
    // Root of the page built last by page(); a second call in the same test replaces it.
    engine::Node* shown = nullptr;
    std::vector<Tavrel::IUIPanel*> shownPages;
    // Links that were followed, by name; the log subscriber fills it.
    std::vector<std::string> owed;
    // Subscription handle, needed to unsubscribe in TearDown.
    int adventureAsked = 0;
};

// With a score of 100 and step 2 received, the steps handed over as 4, 2, 3, 1 must come out as 1,
// 3, 4, 2: the unreceived ones by id, then the received one.
TEST_F(Pages, SummonScoreStepsListUnreceivedFirstWithTheirButtons) {
    ProtoMessage::MsgActivitySummonScoreInfoResult reply;
    // 93784 seconds ahead, which the count-down must show as 1 day and 02:03:04.
    reply.set_end_time(Tavrel::TimeUtil::now() + kDay + 2 * 3600 + 3 * 60 + 4);
    struct Step {
        int id, need;
        const char* link;
    } steps[] = {{4, 80, "8|1"}, {2, 50, ""}, {3, 200, "5|2"}, {1, 0, ""}};
    for (const auto& s : steps) {
        auto* step = reply.add_config_list();
        step->set_id(s.id);
        step->set_score_need(s.need);
        step->set_reward_str("1:2:10|1:1:500");
        step->set_link(s.link);
    }
    reply.mutable_info()->set_score(100);
    // Marks step 2 as received; ids in the record are closed by a bar.
    reply.mutable_info()->set_receive_record("2|");
    // The manager holds the state the page draws from, so it is filled before the page is built.
    ActivitySummonScoreManager::getInstance().onGetActivitySummonScore(reply);

    auto* panel = showPanel(page<PanelSummonScoreUITpl>("PanelSummonScoreUITpl"));
    auto rows = panel->rows();
    ASSERT_EQ(rows.size(), 4u);
    // The order of rows() is not relied on: the sibling index is what puts the rows in their
    // places on screen.
    std::sort(rows.begin(), rows.end(),
              [](auto* a, auto* b) { return a->node()->siblingIndex() < b->node()->siblingIndex(); });
    // Progress is the score over the need, capped at 100%: 100 of 200 gives 50%, and 100 of 80
    // gives 100% rather than 125%. Step 1 needs nothing, so there is no ratio to show: it reads 0%
    // and can still be received.
    struct Expect {
        int id;
        const char* button;
        const char* percent;
    } expected[] = {{1, "Button_receive", "0%"},
                    {3, "Button_cant_receive", "50%"},
                    {4, "Button_receive", "100%"},
                    {2, "Button_received", "100%"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->config().id(), expected[i].id) << i;
        // All three buttons are looked at, so a row showing two at once fails as well as one
        // showing the wrong one.
        for (const char* button : {"Button_receive", "Button_cant_receive", "Button_received"})
            EXPECT_EQ(active(rows[i], button), std::string(button) == expected[i].button) << i << " " << button;
        EXPECT_EQ(in<engine::Text>(rows[i], "Text_progress")->text(), Lang::get("进度：") + expected[i].percent);
    }
    EXPECT_EQ(in<engine::Text>(rows[1], "Text_need_condtion")->text(),
              Lang::format("ACTIVITY_SUMMON_SCORE_UI_NAME", 200));
    EXPECT_EQ(in<engine::Text>(panel, "Text_score")->text(), Lang::format("ACTIVITY_SUMMON_MY_SCORE", 100));
    EXPECT_EQ(in<engine::Text>(panel, "text_count_down")->text(),
              Lang::get("活动剩余时间：") + "1" + Lang::get("TIME_UNIT_DAY") + " 02:03:04");
    shot("summon-score-page.png");

    // A step still short follows its link; a reached one claims itself.
    in<engine::Button>(rows[1], "Button_cant_receive")->press();
    // The link "5|2" of step 3 must have reached the adventure scene.
    EXPECT_EQ(owed, std::vector<std::string>{"adventure"});
    in<engine::Button>(rows[0], "Button_receive")->press();
    settle();
    ASSERT_EQ(sent("lobby/out/activity_receive_summon_score_reward").size(), 1u);
    EXPECT_NE(sent("lobby/out/activity_receive_summon_score_reward")[0].find("cfg_id=1"), std::string::npos);
}

// Three days with three rewards each, the window running three full days from start. A reward's id
// is day * 10 + its number and its need is number * 50, so 22 is the second reward of day 2 and
// needs 100. The third reward of each day is the one with a link.
ProtoMessage::MsgZDHJConfigResult hornConfig(int32_t start) {
    ProtoMessage::MsgZDHJConfigResult result;
    result.mutable_start_time_config()->set_start_time(start);
    result.mutable_start_time_config()->set_end_time(start + 3 * kDay);
    for (int d = 1; d <= 3; ++d) {
        auto* day = result.add_day_configs();
        day->set_day(d);
        day->set_lang_title("ZDHJ_TITLE");
        day->set_lang_task_name("ACTIVITY_SUMMON_SCORE_UI_NAME");
        for (int r = 1; r <= 3; ++r) {
            auto* reward = day->add_score_reward_configs();
            reward->set_reward_id(d * 10 + r);
            reward->set_day(d);
            reward->set_score(r * 50);
            reward->set_reward("1:2:" + std::to_string(r * 10));
            reward->set_link(r == 3 ? "5|1" : "");
        }
    }
    return result;
}

TEST_F(Pages, TheBattleHornListsTodaysRewardsClaimableFirstAndAClaimSinks) {
    // In numbers: the start lies 165416 seconds back, between one and two days, and the end three
    // days after it is 93784 seconds ahead.
    const int32_t now = Tavrel::TimeUtil::now();
    // Today is the second day; the window ends in 1 day, 2 hours, 3 minutes and 4 seconds.
    const int32_t start = now - kDay - (kDay - (2 * 3600 + 3 * 60 + 4));
    ZDHJConfigManager::getInstance().unpackConfigs(hornConfig(start));
    ProtoMessage::MsgZDHJInfoResult scores;
    // One score per day in day order, so day 2 has 120 and the others nothing.
    for (int s : {0, 120, 0}) scores.add_score_record(s);
    // The first reward of day 2 is already claimed.
    scores.add_reward_get_id(21);
    // Both replies are set before the page appears, since showing it sends the score request at
    // once.
    reply("lobby/out/zdhj_get_score_info", replybytes::success(scores));
    reply("lobby/out/zdhj_get_score_reward", replybytes::success(ProtoMessage::MsgResultCodeOnly{}));

    auto* panel = showPanel(page<ActPageBattleHornUITpl>("ActPageBattleHornUITpl"));
    EXPECT_EQ(sent("lobby/out/zdhj_get_score_info").size(), 1u);
    auto toggles = panel->toggles();
    ASSERT_EQ(toggles.size(), 3u);
    // Day 2 is today and also the one day with a reward that is reached but not claimed, so both
    // the selection and the tip belong to it alone.
    for (auto* toggle : toggles) {
        const bool today = toggle->day() == 2;
        EXPECT_EQ(in<engine::Toggle>(toggle, "Toggle_day")->isOn(), today) << toggle->day();
        EXPECT_EQ(active(toggle, "Image_tips"), today) << toggle->day();
    }
    EXPECT_EQ(in<engine::Text>(panel, "Text_score")->text(), "120");
    // Its first tick: 1 day, 2 hours, 3 minutes and the seconds the replies took.
    EXPECT_TRUE(
        in<engine::Text>(panel, "Text_time_left")->text().starts_with("1" + Lang::get("TIME_UNIT_DAY") + " 02:03:0"));
    // Reads the rows afresh on each call, so the same helper serves before and after the claim.
    auto order = [&] {
        auto rows = panel->rows();
        std::sort(rows.begin(), rows.end(),
                  [](auto* a, auto* b) { return a->node()->siblingIndex() < b->node()->siblingIndex(); });
        std::vector<int32_t> ids;
        for (auto* row : rows) ids.push_back(row->config()->reward_id());
        return ids;
    };
    // 22 is reached, 23 still short, 21 claimed.
    EXPECT_EQ(order(), (std::vector<int32_t>{22, 23, 21}));
    // Rows are picked by reward id, not by place, because rows() need not follow the screen order.
    auto rows = panel->rows();
    auto* claimable = *std::find_if(rows.begin(), rows.end(), [](auto* r) { return r->config()->reward_id() == 22; });
    auto* short_row = *std::find_if(rows.begin(), rows.end(), [](auto* r) { return r->config()->reward_id() == 23; });
    // 120 of the 150 that reward 23 needs.
    EXPECT_EQ(in<engine::Text>(short_row, "Text_percent")->text(), "80%");
    EXPECT_TRUE(active(short_row, "Image_going"));
    EXPECT_EQ(in<engine::Text>(claimable, "Text_name")->text(), Lang::format("ACTIVITY_SUMMON_SCORE_UI_NAME", 100));
    // No daily pack today: the offer says so and cannot be bought.
    EXPECT_FALSE(panel->haveGift());
    EXPECT_EQ(in<engine::Text>(panel, "Text_gift_time_left")->text(), Lang::get("ZDHJ_GIFT_UNHAVE"));
    EXPECT_EQ(in<engine::Text>(panel, "Text_price")->text(), "--");
    EXPECT_FALSE(in<engine::Button>(panel, "Button_buy")->interactable());
    shot("battle-horn-page.png");

    in<engine::Button>(short_row, "Button_going")->press();
    EXPECT_EQ(owed, std::vector<std::string>{"adventure"});
    in<engine::Button>(claimable, "Button_complete")->press();
    settle();
    ASSERT_EQ(sent("lobby/out/zdhj_get_score_reward").size(), 1u);
    EXPECT_NE(sent("lobby/out/zdhj_get_score_reward")[0].find("reward_id=22"), std::string::npos);
    // The claim's reply carries no new record, so the page itself has to mark 22 as claimed. It
    // sinks below the unclaimed 23 and lines up after 21 by id.
    EXPECT_EQ(order(), (std::vector<int32_t>{23, 21, 22}));
}

// Toggles and rows cannot be built without the day configs. Showing the page then must leave it
// empty, and a later showing must build them instead of keeping the empty page.
TEST_F(Pages, ABattleHornPageShownBeforeItsDaysBuildsThemWhenShownAgain) {
    reply("lobby/out/zdhj_get_score_info", replybytes::success(ProtoMessage::MsgZDHJInfoResult{}));
    auto* panel = showPanel(page<ActPageBattleHornUITpl>("ActPageBattleHornUITpl"));
    EXPECT_TRUE(panel->toggles().empty());
    EXPECT_TRUE(panel->rows().empty());
    panel->OnHidePanel();
    // Started a minute ago, so the first of the three days is running.
    ZDHJConfigManager::getInstance().unpackConfigs(hornConfig(Tavrel::TimeUtil::now() - 60));
    // Called directly and not through showPanel(), which would list the panel a second time for
    // TearDown.
    panel->OnShowPanel();
    settle();
    EXPECT_EQ(panel->toggles().size(), 3u);
    EXPECT_EQ(panel->rows().size(), 3u) << "the first day's rewards";
}

// A blessing reply with gains as fractions: 0.5 is shown as +50%, and 1.25 as +125% without a cap.
// The bought flag and the end time are left to the caller.
ProtoMessage::MsgActivityGoddessBlessConfigResult blessing(bool bought, int32_t end_time) {
    ProtoMessage::MsgActivityGoddessBlessConfigResult reply;
    auto* cfg = reply.mutable_cfg();
    cfg->set_hero_id(1000);
    cfg->set_amp_fusion_gain(0.5f);
    cfg->set_amp_coin_gain(0.f);
    cfg->set_amp_armor_drop_rate(1.25f);
    cfg->set_amp_fast_fight_gain(0.1234567f);
    cfg->set_charge_cfg_id(999);
    reply.set_buy(bought);
    reply.set_end_time(end_time);
    return reply;
}

TEST_F(Pages, TheBlessingPanelShowsTheGainsAndTheDaysLeft) {
    auto& centre = ActivityCenterManager::getInstance();
    auto* panel = page<EventzhufuUITpl>("EventzhufuUITpl");
    // The first reply arrives while the panel is inactive, so its texts must be right once it is
    // activated. The cases further down send their replies to the active panel instead.
    shown->setActive(false);
    centre._onInfo_goddessBless(blessing(false, 0));
    shown->setActive(true);
    uitest::frames(2);
    EXPECT_EQ(in<engine::Text>(panel, "Text_fusion")->text(), "+50%");
    EXPECT_EQ(in<engine::Text>(panel, "Text_coin")->text(), "+0%");
    EXPECT_EQ(in<engine::Text>(panel, "Text_armor_drop")->text(), "+125%");
    EXPECT_EQ(in<engine::Text>(panel, "Text_fast_battle")->text(), "+12.34567%") << "seven significant digits";
    EXPECT_EQ(in<engine::Text>(panel, "Text_buton_buy_price")->text(), "") << "a product not listed has no price";
    EXPECT_TRUE(active(panel, "Button_buy"));
    EXPECT_FALSE(active(panel, "Text_expire_time"));

    // The expected days fit whole days counted from the start of today, not from the current time:
    // 1 day and 10 hours gives 1 and one hour gives 0. Past ends show 0, never a negative number.
    // An end three hours before today does not ask the server again, one a full day before does.
    const int32_t today = Tavrel::TimeUtil::getTimeOfToday();
    struct Case {
        int32_t end;
        const char* days;
        bool asks_again;
    } cases[] = {{today + kDay + 10 * 3600, "1", false},
                 {today + 3600, "0", false},
                 {today - 3 * 3600, "0", false},
                 {today - kDay, "0", true}};
    for (const auto& c : cases) {
        // Requests pile up over the cases, so each case compares with the count before it.
        const auto before = sent("lobby/out/activity_get_goddess_bless_cfg").size();
        centre._onInfo_goddessBless(blessing(true, c.end));
        EXPECT_FALSE(active(panel, "Button_buy"));
        EXPECT_TRUE(active(panel, "Button_received"));
        EXPECT_EQ(in<engine::Text>(panel, "Text_expire_time")->text(), Lang::format("GODDESS_BLESS_TIME_TIPS", c.days))
            << c.end - today;
        // Gives the panel time to send its request; without the wait, the cases that expect none
        // would prove nothing.
        uitest::frames(90);
        settle();
        EXPECT_EQ(sent("lobby/out/activity_get_goddess_bless_cfg").size() - before, c.asks_again ? 1u : 0u)
            << c.end - today;
    }
    shot("goddess-bless-panel.png");
}

TEST_F(Pages, AVideoGiftIsClaimedOnlyAfterAWatchedVideoWithTheSoundRestored) {
    // The afternoon: the morning gift has timed out, the afternoon one waits.
    Tavrel::TimeUtil::onServerTime({Tavrel::TimeUtil::getTimeOfToday() + 15 * 3600, 0, 0, 0});
    auto& ads = ActivityAdManager::Instance();
    ProtoMessage::MsgAdInfoResult state;
    state.mutable_ad_info()->set_login_activity_record("");
    // The empty record, meaning no gift claimed yet, has to be in the manager before the dialog
    // opens.
    ads._OnInfo(state);
    WelfareCenterUIDialog::Open(std::to_string(WelfareCenterUIDialog::NUTEXIANLI));
    settle();
    auto* dialog = Tavrel::UIManager::instance().GetUI<WelfareCenterUIDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(Tavrel::PopUpManager::instance().IsShow(dialog));
    EXPECT_TRUE(dialog->IfPanelShowed(WelfareCenterUIDialog::NUTEXIANLI));
    EXPECT_TRUE(active(dialog, "Toggle_tanxian")) << "the exploration board has its tab";
    auto* page = uitest::childOf<Tavrel::UIBinder>(dialog, "NuteXianliUITpl");
    ASSERT_NE(page, nullptr);
    auto button = [&](const char* key) { return page->GetUIComponent<engine::Button>(key, false); };
    EXPECT_TRUE(button("Button_gift1_time_out")->node()->activeSelf());
    ASSERT_TRUE(button("Button_gift2_receive")->node()->activeSelf());
    shot("welfare-video-gifts.png");

    // No video: the player is told, the sound comes back and nothing is claimed.
    auto* service = platform::standinAdService();
    service->setAvailable(false);
    // The sound record keeps growing, so only the events after this count belong to the press
    // below.
    const auto sounds_before = AdWatch::soundEvents().size();
    button("Button_gift2_receive")->press();
    settle();
    EXPECT_TRUE(sent("lobby/out/get_ad_login_activiy_reward").empty());
    ASSERT_FALSE(platform::Prompts::record().empty());
    EXPECT_EQ(platform::Prompts::record().back().text, Lang::get("AD_VEDIO_NOT_AVAILABLE"));
    std::vector<std::string> sounds(AdWatch::soundEvents().begin() + sounds_before, AdWatch::soundEvents().end());
    EXPECT_EQ(sounds, (std::vector<std::string>{"bgm_mute", "sfx_mute", "bgm_unmute", "sfx_unmute"}));

    // A watched video claims the afternoon gift, and the reply's record turns its face. The video is held at
    // its start until the start's report is in: the reports go out on connections of their own, and two in
    // flight at once reach the server in either order.
    service->setAvailable(true);
    // With an empty script the service reports nothing by itself, and the video stays open until
    // events are injected.
    service->setScript({});
    // The reply to the coming claim lists gift 2 as received, which is what switches its button
    // afterwards.
    state.mutable_ad_info()->set_login_activity_record("2");
    reply("lobby/out/get_ad_login_activiy_reward", replybytes::success(state));
    button("Button_gift2_receive")->press();
    settle();
    EXPECT_TRUE(sent("lobby/out/get_ad_login_activiy_reward").empty()) << "nothing is claimed while the video plays";
    service->setScript(platform::StandinAdService::watchedScript());
    // The waiting video began under the empty script, so the events of a watched one are handed to
    // it one by one.
    for (const auto& event : platform::StandinAdService::watchedScript()) service->inject(event);
    uitest::frames(12);
    settle();
    ASSERT_EQ(sent("lobby/out/get_ad_login_activiy_reward").size(), 1u);
    EXPECT_NE(sent("lobby/out/get_ad_login_activiy_reward")[0].find("reward_no=2"), std::string::npos);
    // Each video's start is logged at slot 1000 for gift 2, and the watched one's reward after it.
    std::vector<std::string> steps;
    for (const auto& body : sent("log/outer/rewardads_getreward")) {
        EXPECT_NE(body.find("slot_id=1000"), std::string::npos) << body;
        EXPECT_NE(body.find("cfg_id=2"), std::string::npos) << body;
        // Takes the one character after "state=", which is six characters long. A body without the
        // field adds an empty string, so the comparison below fails instead of skipping it.
        auto at = body.find("state=");
        steps.push_back(at == std::string::npos ? std::string() : body.substr(at + 6, 1));
    }
    // The first start comes from the press with no video available, the second from the watched
    // one, whose reward follows as state 2.
    EXPECT_EQ(steps, (std::vector<std::string>{"1", "1", "2"}));
    EXPECT_TRUE(button("Button_gift2_has_receive")->node()->activeSelf());
    Tavrel::PopUpManager::instance().RemovePopUp<WelfareCenterUIDialog>();
    settle();
}

// Switches the mask directly, without spinning a wheel. MaskHost is given no dialog, so it has to
// find the open welfare centre itself.
TEST_F(Pages, ATurntableSpinMasksTheOpenWelfareCentreUntilTheWheelRests) {
    auto* dialog = Tavrel::UIManager::instance().LoadUI<WelfareCenterUIDialog>();
    ASSERT_NE(dialog, nullptr);
    WelfareCenterUIDialog::Open(std::to_string(WelfareCenterUIDialog::TURNTABLE));
    settle();
    EXPECT_FALSE(active(dialog, "Image_mask"));
    TurntableActionUtil::MaskHost(true);
    EXPECT_TRUE(active(dialog, "Image_mask"));
    TurntableActionUtil::MaskHost(false);
    EXPECT_FALSE(active(dialog, "Image_mask"));
    Tavrel::PopUpManager::instance().RemovePopUp<WelfareCenterUIDialog>();
    settle();
}

TEST_F(Pages, TheWelfareCentreOpensAtTheFirstLitTabOrTheGivenPage) {
    ProtoMessage::MsgAdInfoResult state;
    state.mutable_ad_info()->set_login_activity_record("");
    ActivityAdManager::Instance()._OnInfo(state);
    // Loaded before it is opened, because the dots must be set before Open chooses a page.
    auto* dialog = Tavrel::UIManager::instance().LoadUI<WelfareCenterUIDialog>();
    ASSERT_NE(dialog, nullptr);
    // Finds the red dot of a tab by name among the toggle's direct children.
    auto dot = [&](const char* tab) {
        engine::Node* toggle = uitest::childOf<engine::Toggle>(dialog, tab)->node();
        for (std::size_t i = 0; i < toggle->childCount(); ++i)
            if (toggle->child(i)->name() == "ImageRP") return toggle->child(i);
        return static_cast<engine::Node*>(nullptr);
    };
    // Without a page, the first lit tab wins: both dots lit gives the video gifts, the wheel's
    // alone gives the turntable, and none gives the exploration board. A valid page such as "3"
    // overrides the dots.
    struct Case {
        bool ad_dot, wheel_dot;
        std::string page;
        int shown;
    } cases[] = {
        {false, false, "", WelfareCenterUIDialog::TANXIAN},   {false, true, "", WelfareCenterUIDialog::TURNTABLE},
        {true, true, "", WelfareCenterUIDialog::NUTEXIANLI},  {true, true, "3", WelfareCenterUIDialog::TURNTABLE},
        {false, true, "0", WelfareCenterUIDialog::TURNTABLE},  // a page it does not have keeps its own choice
    };
    for (const auto& c : cases) {
        // The dots are set by hand for each case, so they do not depend on what the managers would
        // light.
        dot("Toggle_nutexianli")->setActive(c.ad_dot);
        dot("Toggle_turntable")->setActive(c.wheel_dot);
        WelfareCenterUIDialog::Open(c.page);
        settle();
        EXPECT_TRUE(dialog->IfPanelShowed(c.shown)) << c.ad_dot << c.wheel_dot << " '" << c.page << "'";
        // Closed after each case, so that the next Open chooses its page anew.
        Tavrel::PopUpManager::instance().RemovePopUp<WelfareCenterUIDialog>();
        settle();
        EXPECT_FALSE(dialog->IfPanelShowed(c.shown)) << "hiding hides every page";
    }
}

}  // namespace
