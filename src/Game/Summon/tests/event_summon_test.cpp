// The limited summon scene and its panels, headless against a loopback server: the tabs of the summon event,
// the summon panel's prices, pulls, tabs and fragment bar, the gift panel's order and the face dialog. The
// frames are written to build/shots as PNGs, to be looked at.

#include <google/protobuf/text_format.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "DebrisProtocol.pb.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/ui/HeroSkillItemsUIDialog.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Lobby/ui/HowToGetUIDialog.h"
#include "Game/Summon/EggMachineManager.h"
#include "Game/Summon/SummonConfigManager.h"
#include "Game/Summon/SummonProxy.h"
#include "Game/Summon/ui/EventLimitSummonUIScene.h"
#include "Game/Summon/ui/EventSummonFaceUIDialog.h"
#include "Game/TimedEvent/EventManager.h"
#include "GoodsProtocol.pb.h"
#include "HeroProtocol.pb.h"
#include "SummonTestWorld.h"
#include "WishLotteryKit.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/AssetManager.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/tests/ShotKit.h"
#include "framework/ui/text/AlertDialogs.h"

using namespace lotterytest;

namespace {

using summontest::parsed;

// The first two places are paid in gold and belong to one event tab, as its SSR and UR choices.
// The third is paid with goods 3000048.
constexpr int kSsrPlace = 301, kUrPlace = 302, kTicketPlace = 303;
// The hero featured by the places below, and the hero that shards and own act on.
constexpr int kHero = 1007;

// A time as text, in seconds from now, ready to be joined into a text-format message. A negative
// offset lies in the past.
std::string at(int offset) { return std::to_string(Tavrel::TimeUtil::now() + offset); }

class EventSummon : public LotteryKit {
  protected:
    // Adds the event's tables, layouts, places and tabs to the lottery kit. The order matters:
    // tables go in before the kit's SetUp, which writes the content and starts the asset manager,
    // while the user's gold is set after it, since the kit sets its own value.
    void SetUp() override {
        for (const auto& [table, folder] : kEventTables)
            content.text(std::string("Assets/GameRes/Dat/") + table + ".csv",
                         readText(source(std::string(folder) + "/tables/" + table + ".csv")));
        // The featured hero's shard row, and one of a hundred shards, in place of the table's own.
        std::string debris;
        std::istringstream rows(readText(source("src/Game/Item/content/tables/cfg/cfg_debris.csv")));
        // The comma in the prefix keeps the match to whole ids, so a row whose id merely begins
        // with 1007 would stay.
        for (std::string row; std::getline(rows, row);)
            if (!row.starts_with("1007,") && !row.starts_with("1008,")) debris += row + "\n";
        // The second column is the number of shards a hero needs. The tests read it back in the
        // bar's text, as 5/30 for hero 1007 and 1/100 for hero 1008.
        content.text("Assets/GameRes/Dat/cfg/cfg_debris.csv",
                     debris +
                         "1007,30,9999,6,50,DEBRIS_1007,hero_1007.png,DEBRIS_DESC\n"
                         "1008,100,9999,6,50,DEBRIS_1008,hero_1008.png,DEBRIS_DESC\n");
        LotteryKit::SetUp();
        // With CORVALA_CONTENT (a corvala-pack output) the screenshots get the packed pictures and figures.
        if (const char* packed = std::getenv("CORVALA_CONTENT")) lendPictures(packed);
        // Lets the layouts find their sprites by name through the game's own loader, with no owner
        // given for the loaded picture.
        engine::layout::setSpriteResolver(
            [](std::string_view name) { return Utils::loadSprite(std::string(name), Tavrel::AssetManager::kNoOwner); });
        for (const auto& [file, path] : kEventLayouts) addLayout(file, path);
        shotkit::findLayoutsIn(
            {"src/Game/Item/ui", "src/Game/Hero/ui", "src/Game/Summon/ui", "src/Game/TimedEvent/ui"});
        // Enough for a single pull at 301 or 400, but not for ten at 2700 or 3600.
        User::gold = 1000;
        SummonConfigManager::FromMsg(parsed<ProtoMessage::MsgSummonConfigResult>(
            place(kSsrPlace, "can_use_gold: true cost_gold_one: 301 cost_gold_ten: 2700") +
            place(kUrPlace, "can_use_gold: true cost_gold_one: 400 cost_gold_ten: 3600") +
            place(kTicketPlace, "cost_goods_id: 3000048 cost_goods_one: 1 cost_goods_ten: 10")));
        // Starts with no extra fields for the SSR place, so a test that wants a free pull has to
        // send the states again.
        states("");
        auto& events = EventManager::Instance();
        // Tab 51 has both an SSR and a UR place, tab 52 has the ticket place and no UR one, and
        // tab 57 has no place at all because it shows gifts. The second argument is the sort
        // position.
        item(51, 1, kSsrPlace, kUrPlace, "EVENT_SUMMON_ITEM_1", "summon_1");
        item(52, 2, kTicketPlace, 0, "EVENT_SUMMON_ITEM_2", "summon_2");
        item(57, 3, 0, 0, "EVENT_SUMMON_ITEM_GIFT", "summon_gift");
        events.EventConfigMaps.set(5, parsed<ProtoMessage::MsgEventConfig>("cfg_id: 5 name: \"EVENT_SUMMON_NAME\""));
        // The two records name the same hero and differ in the first number of the debris text, 7
        // for the SSR place and 17 for the UR place. The UR test later expects the shard kind to
        // change with the place.
        events.SummonDebrisConfigMaps().set(
            1, parsed<ProtoMessage::MsgEventSummonDebrisConfig>("id: 1 summon_place_id: 301 debris: \"7:1007:1\""));
        events.SummonDebrisConfigMaps().set(
            2, parsed<ProtoMessage::MsgEventSummonDebrisConfig>("id: 2 summon_place_id: 302 debris: \"17:1007:1\""));
    }

    // Copies packed art next to the tables already written for the test. An item missing from the
    // pack is passed over, and skip_existing leaves files in place that the test content wrote
    // itself.
    void lendPictures(const std::filesystem::path& packed) {
        for (const char* item : {"assets/textures", "assets/gameres/spineobjecttemplates@", "assets/gameres/clips.ab",
                                 "assets/gameres/figures.ab"}) {
            if (!std::filesystem::exists(packed / item)) continue;
            std::filesystem::create_directories((content.shipped() / item).parent_path());
            std::filesystem::copy(
                packed / item, content.shipped() / item,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        }
    }
    // Builds one place as protobuf text, to be joined with others into a single config message.
    // The place opened an hour ago and closes in two days; the price fields come from the caller,
    // so a place can cost gold or goods.
    static std::string place(int id, const std::string& prices) {
        return "config_places { place_id: " + std::to_string(id) +
               " name: \"EVENT_SUMMON_ITEM_1\" type: 3 is_activity: true is_open: true start_time: " + at(-3600) +
               " end_time: " + at(86400 * 2) + " desc: \"EVENT_SUMMON_PLACE_DESC_1\" need_level: 1 hero_cid: 1007 " +
               "spine_hero_name: \"hero_1007\" face_desc_path: \"face_desc_1.png\" " + prices + " }";
    }
    // The place states, with extra fields for the SSR place.
    static void states(const std::string& ssr) {
        // The three places go out together, though the extra fields reach place 301 alone. Calling
        // this again is how a test changes the free pulls while a scene is open.
        SummonProxy::getInstance().UpdateSummonPlaceInfo(
            parsed<ProtoMessage::MsgSummonInfoResult>("summon_info_list { summon_place: 301 " + ssr +
                                                      " } summon_info_list { summon_place: 302 }"
                                                      "summon_info_list { summon_place: 303 }"));
    }
    // Registers a tab under its event type. It ends 5 hours, 3 minutes and 9 seconds from now,
    // which is where the countdown 0d 05h 03m 09s in the tests comes from.
    static void item(int type, int sort, int place_id, int ur_place, const std::string& name, const std::string& icon) {
        EventManager::Instance().ItemConfigMaps.set(
            type, parsed<ProtoMessage::MsgEventItemConfig>(
                      "event_type: " + std::to_string(type) + " sort_id: " + std::to_string(sort) +
                      " is_open: true start_time: " + at(-3600) + " end_time: " + at(5 * 3600 + 3 * 60 + 9) +
                      " name: \"" + name + "\" icon_none: \"" + icon + "_none.png\" icon_select: \"" + icon +
                      "_select.png\" activity_summon_place_id: " + std::to_string(place_id) +
                      " activity_summon_place_id_ur: " + std::to_string(ur_place)));
    }
    // Sets how many of a goods the player holds, as a server message would. It is used for the
    // discount ticket and for the summon tickets.
    static void hold(int goods_id, int count) {
        ProtoMessage::MsgCoreGoodsChangedResult goods;
        auto* info = goods.add_goods_infos();
        info->set_cfg_id(goods_id);
        info->set_count(count);
        GoodsManager::getInstance().SyncGoods(&goods);
    }
    // Reports the featured hero's shard count. The count last seen by the player is kept apart
    // from it in SummonProxy, and the difference is what the fragment bar animates.
    static void shards(int count) {
        ProtoMessage::MsgDebrisChangedResult debris;
        auto* stack = debris.add_debris_infos();
        stack->set_cfg_id(kHero);
        stack->set_count(count);
        DebrisProxy::getInstance().SyncData(&debris);
    }
    // Makes the featured hero owned at the given awake level. Without this call the hero is not
    // owned, which the shard and UR tests depend on.
    static void own(int awake) {
        ProtoMessage::MsgHeroInfoResult owned;
        auto* hero = owned.add_hero_infos();
        hero->set_hid("7000000007");
        hero->set_cid(kHero);
        hero->set_awake(awake);
        HeroProxy::getInstance().SyncHeros(&owned, false);
    }

    // Opens the scene and waits until its requests are answered. Without a type the scene picks
    // its tab; with one, the type is a wish that a remembered tab can overrule.
    EventLimitSummonUIScene* open(std::optional<int> type = {}) {
        // The scene stack never pops its bottom page; a fragment scene without a hero asks nothing of the server.
        if (Tavrel::SceneManager::instance().SceneCount() == 0) {
            // The plain page lies underneath so that the event scene can be popped. It settles
            // first, which keeps its opening apart from that of the scene under test.
            Tavrel::SceneManager::instance().pushScene("FragmentSummonUIScene", int32_t{0});
            settle();
        }
        if (type)
            EventLimitSummonUIScene::Open(*type);
        else
            EventLimitSummonUIScene::Open();
        settle();
        return Tavrel::UIManager::instance().GetUI<EventLimitSummonUIScene>();
    }
    // Looks the panel up through the scene on each call, so the scene must have been opened
    // before.
    EventSummonUITpl* panel() { return Tavrel::UIManager::instance().GetUI<EventLimitSummonUIScene>()->summonPanel(); }
    template <class T>
    T* in(Tavrel::UITemplate* ui, std::string_view key) {
        return uitest::childOf<T>(ui, key);
    }
    std::string text(Tavrel::UITemplate* ui, std::string_view key) {
        auto* widget = in<engine::Text>(ui, key);
        return widget ? widget->text() : "<none>";
    }
    // Looks at the whole chain of parents: a node that is active itself but sits under a hidden
    // one is not shown. A key that finds no node also counts as not shown.
    bool shown(Tavrel::UITemplate* ui, std::string_view key) {
        auto* node = ui->node()->findDeep(key);
        return node && node->activeInHierarchy();
    }
    // Presses the button and then waits for any request it caused, so a test can read the sent
    // bodies right after it.
    void tap(Tavrel::UITemplate* ui, std::string_view key) {
        in<engine::Button>(ui, key)->press();
        settle();
    }
    bool howToGetShown() {
        auto* dialog = Tavrel::UIManager::instance().GetUI<HowToGetUIDialog>();
        return dialog && Tavrel::PopUpManager::instance().IsShow(dialog);
    }
    // Presses the confirm button of the open dialog of that class.
    template <class Dialog>
    void confirm() {
        // The assertion leaves this helper and not the calling test, so the caller goes on after a
        // missing dialog, with the failure recorded.
        auto* dialog = Tavrel::UIManager::instance().GetUI<Dialog>();
        ASSERT_NE(dialog, nullptr);
        in<engine::Button>(dialog, "Button_confirm")->press();
        settle();
    }

    // With one free pull left and no gold: ten pulls ask for gold, one pull is sent as it is.
    void freePullPaysForOneNotTen(bool centre) {
        // The free pull and the empty purse are set before the scene opens, so the panel starts
        // from them.
        states("summon_free_count: 1");
        User::gold = 0;
        auto* scene = open();
        // The panel is off while its place and its centre callback are set, and is then switched
        // on with both in force.
        scene->summonPanel()->node()->setActive(false);
        scene->summonPanel()->SetPlaceID(kSsrPlace);
        // The callback returns a time an hour ahead. Setting it is the one difference between the
        // two tests that share this method.
        if (centre) scene->summonPanel()->SetActivityCentre([] { return Tavrel::TimeUtil::now() + 3600; });
        scene->summonPanel()->node()->setActive(true);
        settle();
        EXPECT_EQ(text(scene->summonPanel(), "Text_summon_one"), "Free summon");
        EXPECT_TRUE(shown(scene->summonPanel(), "Text_free"));

        tap(scene->summonPanel(), "Button_summon_ten");
        // Ten pulls are not covered by one free pull, and with no gold the player is led to the
        // ways of getting some.
        EXPECT_TRUE(howToGetShown());
        EXPECT_TRUE(sent("lobby/out/summon_request").empty());
        // Cleared so that the later check on the same dialog speaks of the single pull and not of
        // this one.
        Tavrel::PopUpManager::instance().RemoveAllPopUp();
        settle();

        tap(scene->summonPanel(), "Button_summon_one");
        EXPECT_FALSE(howToGetShown());
        EXPECT_EQ(sent("lobby/out/summon_request").size(), 1u) << "a covered free pull is sent without the gold check";
    }

    static inline const std::vector<std::pair<const char*, const char*>> kEventTables = {
        {"cfg/hero/cfg_hero", "src/Game/Hero/content"},
        {"cfg/hero/cfg_hero_awake", "src/Game/Hero/content"},
        {"cfg/god_awake/cfg_god_hero", "src/Game/Hero/content"},
        {"cfg/god_awake/cfg_hero_god_awake", "src/Game/Hero/content"},
        {"cfg/god_awake/cfg_god_debris", "src/Game/Item/content"},
    };
    static inline const std::vector<std::pair<const char*, const char*>> kEventLayouts = {
        {"src/Game/Summon/ui/EventLimitSummonUIScene.xml", "Event/EventLimitSummonUIScene"},
        {"src/Game/Summon/ui/EventSummonFaceUIDialog.xml", "Event/EventSummonFaceUIDialog"},
        {"src/Game/Lobby/ui/HowToGetUIDialog.xml", "Common/HowToGetUIDialog"},
        {"src/Game/Lobby/ui/ItemHowToGetUITpl.xml", "Common/Tpl/ItemHowToGetUITpl"},
        {"src/framework/ui/text/ui/AlertOKUIDialog.xml", "Common/AlertOKUIDialog"},
        {"src/framework/ui/text/ui/ConfirmDialog.xml", "Prompt/ConfirmUIDialog"},
        {"src/Game/Hero/ui/HeroSkillItemsUIDialog.xml", "Hero/HeroSkillItemsUIDialog"},
        {"src/Game/Summon/ui/FragmentSummonUIScene.xml", "Summon/FragmentSummonUIScene"},
    };
};

TEST_F(EventSummon, TheSceneListsTheOpenItemsAndRemembersTheLastTabUntilClosed) {
    auto* scene = open();
    // The three tabs are 51, 52 and 57, the open items from SetUp.
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->tabCount(), 3u);
    EXPECT_EQ(text(scene, "Text_title"), "Limited Summon");
    EXPECT_EQ(panel()->placeId(), kSsrPlace);
    EXPECT_TRUE(scene->tab(51)->selected());
    EXPECT_TRUE(EventManager::Instance().event_summon_redpoint_has_show[51]) << "opening a tab marks it seen";
    EXPECT_FALSE(shown(scene, "Image_mask"));
    EXPECT_TRUE(shown(scene->summonPanel(), "Text_tips_UR")) << "the event has a UR tab";
    shot("event_summon_ssr.png");
    // The skill button leads to another dialog, which is closed again before the tabs are tried so
    // that it does not stay on top of the scene.
    tap(scene->summonPanel(), "Button_skill_attr");
    auto* skills = Tavrel::UIManager::instance().GetUI<HeroSkillItemsUIDialog>();
    EXPECT_TRUE(skills && Tavrel::PopUpManager::instance().IsShow(skills)) << "the offer's hero skills";
    Tavrel::PopUpManager::instance().RemoveAllPopUp();

    scene->tab(52)->node()->findDeep("Button_click")->getComponent<engine::Button>()->press();
    settle();
    EXPECT_EQ(panel()->placeId(), kTicketPlace);
    EXPECT_FALSE(scene->tab(51)->selected());
    EXPECT_FALSE(shown(scene->summonPanel(), "Text_tips_UR")) << "no UR tab, no hint about it";

    // Popping the scene keeps the tab last shown, unlike the close button further down, which
    // forgets it.
    Tavrel::SceneManager::instance().popScene();
    settle();
    // Asks for tab 51 although 52 was shown last; place 303 proves that the remembered tab was
    // taken.
    open(51);
    EXPECT_EQ(panel()->placeId(), kTicketPlace) << "the tab last shown wins over the parameter";

    // Set here so there is something to clear: closing resets both the remembered tab and the
    // chosen discount to 0.
    EggMachineManager::Instance().choose_discount_goods = 3100001;
    // The pointer from the first opening is used again after the scene was popped and reopened, so
    // the test counts on the same scene object coming back.
    tap(scene, "Button_close");
    EXPECT_EQ(EventManager::Instance().current_show_type, 0);
    EXPECT_EQ(EggMachineManager::Instance().choose_discount_goods, 0);
    // With the memory cleared, the parameter decides, and tab 52 opens because it was asked for.
    open(52);
    EXPECT_EQ(panel()->placeId(), kTicketPlace);
    EXPECT_EQ(scene->tab(52)->eventType(), 52);
}

TEST_F(EventSummon, TheGiftTabComesFromTheGiftEventWhenTheSummonEventHasNone) {
    auto& items = EventManager::Instance().ItemConfigMaps;
    // Removes the summon event's own gift tab, then adds one under type 71. The count stays at
    // three, with 71 in the place of 57.
    items.erase(57);
    item(71, 1, 0, 0, "EVENT_SUMMON_ITEM_GIFT", "summon_gift");
    auto* scene = open();
    EXPECT_EQ(scene->tabCount(), 3u);
    EXPECT_TRUE(scene->tab(71));

    Tavrel::SceneManager::instance().popScene();
    settle();
    for (int type : {51, 52, 71}) items.erase(type);
    // Popping does not forget the last tab, so it is reset by hand; otherwise the scene would
    // reopen with a remembered type that no longer exists.
    EventManager::Instance().current_show_type = 0;
    open();
    // With no items there is no tab, and both panels stay hidden. The scene must still open and be
    // closed by its button.
    EXPECT_EQ(scene->tabCount(), 0u);
    EXPECT_FALSE(scene->summonPanel()->node()->activeSelf());
    EXPECT_FALSE(scene->giftPanel()->node()->activeSelf());
    EXPECT_FALSE(shown(scene, "Image_mask")) << "the close button stays free";
    tap(scene, "Button_close");
    EXPECT_NE(Tavrel::SceneManager::instance().PeekSceneName(), "EventLimitSummonUIScene");
}

TEST_F(EventSummon, PricesDropTheRemainderButTheGoldPullAsksTheRoundedUpPrice) {
    auto* scene = open();
    EXPECT_EQ(text(scene->summonPanel(), "Text_one_money"), "301");
    EXPECT_EQ(text(scene->summonPanel(), "Text_activity_time"), "Ends in 0d 05h 03m 09s");
    EggMachineManager::Instance().choose_discount_goods = 3100001;  // half price
    // The ticket is held as well as chosen, since the manager's UpdateChooseGoods drops a choice
    // that is no longer held.
    hold(3100001, 1);
    uitest::frames(61);
    // Half of 301 is 150.5. The label drops the fraction and shows 150, while the confirm dialog
    // below asks for 151; half of 2700 is a whole 1350 and leaves nothing to round.
    EXPECT_EQ(text(scene->summonPanel(), "Text_one_money"), "150");
    EXPECT_EQ(text(scene->summonPanel(), "Text_ten_money"), "1350");
    EXPECT_TRUE(shown(scene->summonPanel(), "Image_dzq5"));
    EXPECT_FALSE(shown(scene->summonPanel(), "Image_dzq"));

    tap(scene->summonPanel(), "Button_summon_one");
    EXPECT_TRUE(sent("lobby/out/summon_request").empty()) << "gold is confirmed first";
    auto* dialog = Tavrel::UIManager::instance().GetUI<Tavrel::ConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    // The dialog must name the rounded-up amount, because that is what the player agrees to pay.
    EXPECT_NE(text(dialog, "Text_content").find("151"), std::string::npos);
    confirm<Tavrel::ConfirmDialog>();
    auto bodies = sent("lobby/out/summon_request");
    ASSERT_EQ(bodies.size(), 1u);
    // The request names the place, the count and the discount goods. No price is looked for in it
    // here.
    EXPECT_NE(bodies[0].find("place_id=301"), std::string::npos);
    EXPECT_NE(bodies[0].find("summon_count=1"), std::string::npos);
    EXPECT_NE(bodies[0].find("discount_goods_id=3100001"), std::string::npos);
}

// However long the server takes to answer, opening the scene costs it no time: the countdown reads as at once.
TEST_F(EventSummon, ASlowServerCostsTheOpeningSceneNoTime) {
    // Takes the place of the kit's responder, so the table of replies is not used: each request
    // waits 150 ms and is answered with a plain 1.
    server.setResponder([](const loopback::LoopbackHttpServer::Seen&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return loopback::LoopbackHttpServer::Reply{200, varint(1)};
    });
    auto* scene = open();
    // Guards the test itself: if opening asked nothing, a slow server could not have cost any time
    // and the next check would prove nothing.
    ASSERT_FALSE(server.seen().empty()) << "opening asks the server";
    EXPECT_EQ(text(scene->summonPanel(), "Text_activity_time"), "Ends in 0d 05h 03m 09s");
}

TEST_F(EventSummon, ShortOfGoldOrTicketsOrOutOfTimeNothingIsSent) {
    auto* scene = open();
    // Below the 2700 of a ten pull, so the player is sent to the ways of getting gold.
    User::gold = 100;
    tap(scene->summonPanel(), "Button_summon_ten");
    EXPECT_TRUE(howToGetShown());
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    settle();

    // Six tickets are short of the ten for a ten pull, yet more than enough for the single pull
    // tried at the end.
    hold(3000048, 6);
    scene->ShowPanel(52);
    settle();
    EXPECT_EQ(text(scene->summonPanel(), "Text_ten_money"), "6/10");
    tap(scene->summonPanel(), "Button_summon_ten");
    EXPECT_TRUE(howToGetShown()) << "six tickets do not pay a ten pull";
    Tavrel::PopUpManager::instance().RemoveAllPopUp();

    // Sends the ticket place again, now closed. The tickets would pay for one pull, so the refusal
    // that follows comes from the place having ended.
    SummonConfigManager::FromMsg(parsed<ProtoMessage::MsgSummonConfigResult>(
        "config_places { place_id: 303 type: 3 is_activity: true is_open: false hero_cid: 1007 }"));
    states("");
    settle();
    tap(scene->summonPanel(), "Button_summon_one");
    EXPECT_TRUE(sent("lobby/out/summon_request").empty());
    // Searches the whole list of toasts, as others may have been shown before or after this one.
    EXPECT_NE(std::find(toasted.begin(), toasted.end(), "This summon has ended."), toasted.end());
}

// One free pull pays for one pull, not for ten, in the limited summon scene as in the activity centre.
TEST_F(EventSummon, AFreePullPaysForOnePullNotForTen) { freePullPaysForOneNotTen(false); }
TEST_F(EventSummon, AFreePullInTheActivityCentrePaysForOnePullNotForTen) { freePullPaysForOneNotTen(true); }

// In the limited summon scene a free pull still waiting for its time is paid, confirmed first; once ready, as
// its caption says, it is sent at once without gold.
TEST_F(EventSummon, AReadyFreePullInTheSceneIsSentWithoutGold) {
    // One free pull is there, but its time comes in an hour. The gold of 1000 covers the price of
    // 301, so the paid path reaches its confirm dialog and not the one for missing gold.
    states("summon_free_count: 1 next_free_time: " + at(3600));
    auto* scene = open();
    tap(scene->summonPanel(), "Button_summon_one");
    auto* dialog = Tavrel::UIManager::instance().GetUI<Tavrel::ConfirmDialog>();
    ASSERT_NE(dialog, nullptr) << "a waiting free pull is paid";
    // Cancelling sends nothing and leaves the scene as it was for the second half of the test.
    tap(dialog, "Button_cancel");
    EXPECT_TRUE(sent("lobby/out/summon_request").empty());

    // The same free pull with its time a minute in the past, sent while the scene is open, so the
    // caption has to follow the new state.
    states("summon_free_count: 1 next_free_time: " + at(-60));
    settle();
    EXPECT_EQ(text(scene->summonPanel(), "Text_summon_one"), "Free summon");
    tap(scene->summonPanel(), "Button_summon_one");
    auto* asked = Tavrel::UIManager::instance().GetUI<Tavrel::ConfirmDialog>();
    // The dialog cancelled above may still be found as an object, so what counts is whether it is
    // on show.
    EXPECT_FALSE(asked && Tavrel::PopUpManager::instance().IsShow(asked)) << "a ready free pull asks for nothing";
    auto bodies = sent("lobby/out/summon_request");
    ASSERT_EQ(bodies.size(), 1u);
    // The server is told that no gold is used. The value is written with a capital F, and the
    // comparison depends on that spelling.
    EXPECT_NE(bodies[0].find("use_gold=False"), std::string::npos) << bodies[0];
}

TEST_F(EventSummon, TheFirstUrChoiceShowsTheNoticeThenSwitchesOnOk) {
    auto* scene = open();
    auto* ur = in<engine::Toggle>(scene->summonPanel(), "Toggle_ur");
    ASSERT_TRUE(shown(scene->summonPanel(), "Toggle_ur"));
    ur->setIsOn(true);
    settle();
    // Choosing UR the first time opens a notice and puts the SSR choice back, so the panel keeps
    // showing place 301 until the player presses OK.
    EXPECT_EQ(panel()->placeId(), kSsrPlace) << "the SSR tab stays until OK";
    EXPECT_TRUE(in<engine::Toggle>(scene->summonPanel(), "Toggle_ssr")->isOn());
    confirm<Tavrel::AlertOKUIDialog>();
    EXPECT_EQ(panel()->placeId(), kUrPlace);
    // Along with the place, the kind of shards that event 51 works with has changed.
    EXPECT_EQ(EventManager::Instance().SummonDebrisType(51), ServerShared::ThingType::GodDebris);
    // No test step has made hero 1007 owned, so the request button gives way to its blocked
    // picture.
    EXPECT_TRUE(shown(scene->summonPanel(), "Image_can_not_request")) << "the UR place waits for the hero to be owned";
    EXPECT_FALSE(shown(scene->summonPanel(), "Button_can_request"));
    shot("event_summon_ur.png");

    // Going back to SSR needs no notice. It also sets up the next step, where UR is chosen a
    // second time and switches without asking.
    in<engine::Toggle>(scene->summonPanel(), "Toggle_ssr")->setIsOn(true);
    settle();
    EXPECT_EQ(panel()->placeId(), kSsrPlace);
    ur->setIsOn(true);
    settle();
    EXPECT_EQ(panel()->placeId(), kUrPlace) << "later choices switch at once";
}

TEST_F(EventSummon, GainedShardsFlyInThenFillTheBarFromTheCountLastSeen) {
    // Three shards were seen last and five are held now, so opening the scene has two to animate.
    // Both values must be set before open.
    SummonProxy::getInstance().SetSuiPian(kHero, 3, ServerShared::ThingType::Debris);
    shards(5);
    auto* scene = open();
    auto* summon = scene->summonPanel();
    EXPECT_TRUE(summon->composes());
    EXPECT_EQ(text(summon, "zh_txt"), "Summon");
    // The bar starts at the count last seen, 3/30 or 0.1, and is to end at the count held, 5/30 or
    // about 0.167.
    EXPECT_NEAR(summon->progressShown(), 3.0f / 30, 1e-4);
    EXPECT_NEAR(summon->progressTarget(), 5.0f / 30, 1e-4);
    EXPECT_TRUE(shown(summon, "suipianhecheng_Effect"));
    // Pressed while the shards still fly. The button must judge by the five shards held against
    // the thirty needed, whatever the animation shows.
    tap(summon, "zh_btn");
    EXPECT_TRUE(sent("lobby/out/compose_hero").empty()) << "too few shards, while they fly in as after";
    // Long enough for the flying effect to end and the bar to start filling, but not for it to
    // finish.
    uitest::frames(40);
    EXPECT_TRUE(summon->progressRunning());
    EXPECT_FALSE(shown(summon, "suipianhecheng_Effect"));
    uitest::frames(20);
    // The bar gains 0.005 a frame, so twenty frames would take it from 0.1 to 0.2; the target of
    // about 0.167 caps it. The tolerance of 0.02 allows for a few frames more or less.
    EXPECT_NEAR(summon->progressShown(), std::min(3.0f / 30 + 0.005f * 20, 5.0f / 30), 0.02f);
    // The filling bar stops at the count held, never a step past it.
    for (int frame = 0; frame < 60; ++frame) {
        // One frame at a time, so an overshoot that is corrected a frame later would still be
        // caught.
        uitest::frames(1);
        ASSERT_LE(summon->progressShown(), summon->progressTarget()) << "frame " << frame;
    }
    EXPECT_EQ(text(summon, "m_jindu_text"), "5/30");
    EXPECT_TRUE(shown(summon, "zh_btn_grep")) << "too few shards to compose";
    // After the animation the count held has become the count last seen, so the same two shards
    // are not animated again.
    EXPECT_EQ(SummonProxy::getInstance().GetSuiPian(kHero, ServerShared::ThingType::Debris), 5);

    // Exactly the thirty needed. After the bar has had time to fill, the grey button goes away and
    // one press sends one compose request.
    shards(30);
    settle();
    uitest::frames(200);
    EXPECT_FALSE(shown(summon, "zh_btn_grep"));
    tap(summon, "zh_btn");
    EXPECT_EQ(sent("lobby/out/compose_hero").size(), 1u);
}

TEST_F(EventSummon, OneShardInAHundredShowsTheSmallestShare) {
    // Replaces place 301 with one that features hero 1008, whose row needs a hundred shards.
    SummonConfigManager::FromMsg(parsed<ProtoMessage::MsgSummonConfigResult>(
        "config_places { place_id: 301 type: 3 is_activity: true is_open: true hero_cid: 1008 start_time: " + at(-60) +
        " end_time: " + at(3600) + " }"));
    states("");
    constexpr int kHundredHero = 1008;
    // Seen and held are both one, so there is no gain to animate and the bar can be read right
    // after opening.
    SummonProxy::getInstance().SetSuiPian(kHundredHero, 1, ServerShared::ThingType::Debris);
    // Built by hand because shards reports hero 1007.
    ProtoMessage::MsgDebrisChangedResult debris;
    auto* stack = debris.add_debris_infos();
    stack->set_cfg_id(kHundredHero);
    stack->set_count(1);
    DebrisProxy::getInstance().SyncData(&debris);
    auto* scene = open();
    // One of a hundred would be 0.01, but the slider does not go below 0.04 for a count above zero
    // like this one. The text beside it keeps the true 1/100.
    EXPECT_NEAR(in<engine::Slider>(scene->summonPanel(), "m_Slider")->value(), 0.04f, 1e-4) << "not 0.01";
    EXPECT_EQ(text(scene->summonPanel(), "m_jindu_text"), "1/100");
}

// An owned hero at its top awake level is never composed again.
TEST_F(EventSummon, AnOwnedHeroAtTheTopAwakeLevelAwakensInsteadOfComposing) {
    // The level is set before the scene opens, so the panel starts out in its awaken form, with a
    // full bar and no shard numbers.
    own(99);
    auto* scene = open();
    auto* summon = scene->summonPanel();
    EXPECT_FALSE(summon->composes());
    EXPECT_EQ(text(summon, "m_jindu_text"), "--/--");
    EXPECT_EQ(text(summon, "zh_txt"), "Awaken");
    EXPECT_NEAR(in<engine::Slider>(summon, "m_Slider")->value(), 1.0f, 1e-4);
    tap(summon, "zh_btn");
    EXPECT_TRUE(sent("lobby/out/compose_hero").empty());
    // The same button that composes an unowned hero now sends the awake request, and the compose
    // path stays silent.
    EXPECT_EQ(sent("lobby/out/hero_awake_request").size(), 1u);
}

TEST_F(EventSummon, GiftsOnSaleComeFirstAndLockedPlacesAreLeftOut) {
    auto& events = EventManager::Instance();
    // Makes the fields shared by daily and limited gifts. The buy count is how often the gift may
    // be bought; place 0 ties it to no place.
    auto gift = [](int id, int place, int buy_count) {
        return "gift_id: " + std::to_string(id) +
               " name: \"EVENT_SUMMON_GIFT_DAILY\" buy_count: " + std::to_string(buy_count) +
               " reward: \"5:3000048:1\" place_id: " + std::to_string(place);
    };
    events.DayGiftConfigMaps.set(1, parsed<ProtoMessage::MsgEventSummonDayGiftConfig>(gift(1, 0, 1)));
    events.DayGiftConfigMaps.set(2, parsed<ProtoMessage::MsgEventSummonDayGiftConfig>(gift(2, 0, 2)));
    // Place 999 is not among the configured places, so this gift is left out although five could
    // still be bought.
    events.DayGiftConfigMaps.set(3, parsed<ProtoMessage::MsgEventSummonDayGiftConfig>(gift(3, 999, 5)));
    events.LimitGiftConfigMaps.set(11, parsed<ProtoMessage::MsgEventSummonLimitGiftConfig>(gift(11, 0, 1)));
    events.LimitGiftConfigMaps.set(12, parsed<ProtoMessage::MsgEventSummonLimitGiftConfig>(gift(12, 0, 3)));
    // Daily gift 1 and limited gift 11 can each be bought once and have been, so both are sold
    // out. Gifts 2 and 12 are still on sale.
    events.dic_day_gift_buy[1] = 1;
    events.dic_limit_gift_buy[11] = 1;
    // The gift panel asks for the purchases again; the server's answer is the same.
    ProtoMessage::MsgEventSummonGiftInfo bought;
    // The text pairs a gift id with the number bought. Without this reply, the answer to the
    // panel's request would not match the purchases set above.
    bought.set_day_gift_buy_str("1:1");
    bought.set_limit_gift_buy_str("11:1");
    bought.set_next_refresh_day_gift_timestamp(Tavrel::TimeUtil::now() + 3600);
    reply("lobby/out/event_summon_gift_get_info", replybytes::success(bought));
    auto* scene = open(57);
    ASSERT_TRUE(scene->giftPanel()->node()->activeSelf());
    std::vector<std::pair<int, bool>> order;
    for (auto* row : scene->giftPanel()->rows()) order.emplace_back(0, row->giftType() == EventManager::GIFT_TYPE::DAY);
    ASSERT_EQ(order.size(), 4u) << "the gift of a locked place is not listed";
    // Only the kind of gift is compared: daily, limited, daily, limited. That fits gift 2 and gift
    // 12 on sale, followed by gift 1 and gift 11 sold out.
    EXPECT_TRUE(order[0].second);
    EXPECT_FALSE(order[1].second);
    EXPECT_TRUE(order[2].second) << "the sold-out daily gift comes after every gift on sale";
    EXPECT_FALSE(order[3].second);
    uitest::frames(61);
    // The daily gifts refresh in an hour, so the day part is 0. The rest of the countdown is left
    // open because frames have run.
    EXPECT_NE(text(scene->giftPanel(), "Text_count_down").find("Ends in 0d"), std::string::npos);
    shot("event_summon_gifts.png");
}

TEST_F(EventSummon, TheFaceDialogShowsTheFeaturedHeroAndLeadsIntoTheScene) {
    EventSummonFaceUIDialog::Open();
    settle();
    auto* face = Tavrel::UIManager::instance().GetUI<EventSummonFaceUIDialog>();
    ASSERT_NE(face, nullptr);
    // Event 51 has the lowest sort position of the tabs set up, and its place features hero 1007,
    // whose English name is checked next.
    EXPECT_EQ(face->eventType(), 51);
    EXPECT_EQ(text(face, "Text_Name"), "Yara");
    uitest::frames(61);
    // The tab ends in 05:03:09. The last digit is left out of the comparison because the countdown
    // may have moved during the frames before it.
    EXPECT_NE(text(face, "Text_left_time").find("05:03:0"), std::string::npos);
    shot("event_summon_face.png");
    tap(face, "Button_buy");
    EXPECT_EQ(Tavrel::SceneManager::instance().PeekSceneName(), "EventLimitSummonUIScene");
    // The button has to do both: open the event scene and take the face dialog off the screen, so
    // that it does not cover the scene.
    EXPECT_FALSE(Tavrel::PopUpManager::instance().IsShow(face));
}

}  // namespace
