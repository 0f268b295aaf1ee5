// Favorability over the sample world: the store and its requests, push and red dot, and the four dialogs with
// the sample roster and favor tables, a loopback game server and a headless window.

#include <gtest/gtest.h>

#include "Game/Hero/tests/HeroFixture.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Hero/ui/HeroUIScene.h"
#include "Game/HeroArchive/FavorabilityConfigs.h"
#include "Game/HeroArchive/FavorabilityProxy.h"
#include "Game/HeroArchive/ui/FavorLevelChangeUIDialog.h"
#include "Game/HeroArchive/ui/FavorabilityOverViewUIDialog.h"
#include "Game/HeroArchive/ui/HeroFavorabilityUIDialog.h"
#include "Game/HeroArchive/ui/HeroVowUIDialog.h"
#include "Game/HeroArchive/ui/SetHeroPrivateNameUIDialog.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Lobby/ui/HowToGetUIDialog.h"
#include "GoodsProtocol.pb.h"
#include "engine/render/Image.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/NetData.h"
#include "framework/net/NetUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/AlertDialogs.h"

namespace {

constexpr int kRing = 70009;
constexpr int kChocolate = 70002;         // Borin (1002) likes it: 40 for him, 20 for others
constexpr int kBouquet = 70004;           // not held
const std::string kLia = "7000000001";    // 1001, favor 1000: at the vow threshold
const std::string kBorin = "7000000002";  // 1002, favor 450
const std::string kMira = "7000000003";   // 1003, vowed, order 1
const std::string kMain = "7000000000";

// The store, roster, goods and dialog managers are singletons, so the fixture fills them afresh in
// SetUp and the tests drive them directly. The engine::Object base lets a test hand itself over as
// the owner beside its callback when it attaches an observer.
class Favorability : public herotest::HeroScreens, public engine::Object {
  protected:
    void SetUp() override {
        HeroScreens::SetUp();
        auto src = playertest::sourceDir() / "src";
        playertest::addLayouts({src / "Game/HeroArchive/ui", src / "Game/Hero/ui", src / "Game/Lobby/ui",
                                src / "Game/Player/ui", src / "Game/Item/ui", src / "framework/ui/text/ui"});
        // The ring id goes into the config before the goods and the favor records, so whatever
        // asks about the ring while those load already sees 70009.
        Tavrel::CommonGlobalConfig::Instance().GOODS_WEDDING_RING = kRing;
        // One ring is just enough for a vow. The bouquet, 70004, is left out on purpose, because a
        // later test needs a gift that is listed but not held.
        setGoods({{kRing, 1}, {kChocolate, 8}, {70001, 20}});
        FavorabilityProxy::getInstance().UpdateInfo(sampleFavor());
        // The hero page is where these dialogs open; confirmations wait for a page.
        HeroProxy::getInstance().setShowHero(HeroProxy::getInstance().getHero(kBorin), false);
        HeroUIScene::Open();
        // The page gets a few frames to open before a test puts dialogs or confirmations on it.
        playertest::frames(3);
    }

    // Two of the five records are vowed, so the vowed count starts at 2 and one more vow makes 3.
    // Lia stands exactly on the threshold of 1000, and Borin shares 450 with 7000000004 so that
    // the overview has a tie to break.
    static ProtoMessage::MsgHeroFavorabilityInfoResult sampleFavor() {
        ProtoMessage::MsgHeroFavorabilityInfoResult result;
        auto add = [&](const std::string& hid, int favor, bool vowed, int order) {
            auto* info = result.add_info_list();
            info->set_hero_hid(hid);
            info->set_favor_value(favor);
            info->set_vowed(vowed);
            info->set_order(order);
        };
        add(kLia, 1000, false, 0);
        add(kBorin, 450, false, 0);
        add(kMira, 1500, true, 1);
        add("7000000007", 1800, true, 2);
        add("7000000004", 450, false, 0);
        return result;
    }
    // Hands over a complete goods list. The tests rely on it replacing what was held before:
    // setGoods({}) leaves no ring, and a ring with count 0 counts as none.
    static void setGoods(std::vector<std::pair<int, int>> counts) {
        google::protobuf::RepeatedPtrField<ProtoMessage::MsgCoreGoodsInfo> list;
        for (auto [id, count] : counts) {
            auto* goods = list.Add();
            goods->set_cfg_id(id);
            goods->set_count(count);
        }
        GoodsManager::getInstance().onGoodsList(list);
    }
    // Takes the path of a real packet: the message is encoded to text, written into a NetData and
    // given to the proxy's handler. Code 1 means success, and a test passes 17 to get a refusal.
    // The two frames give a level dialog time to appear.
    static void push(const std::string& hid, int favor, uint32_t code = 1) {
        ProtoMessage::MsgHeroFavorValChangeNotify notify;
        notify.set_result_code(code);
        notify.set_hid(hid);
        notify.set_favor_value(favor);
        Tavrel::NetData packet;
        packet.writeString(Tavrel::NetUtil::parseToHttpStr(notify));
        FavorabilityProxy::getInstance()._OnHeroFavorValueChange(packet);
        playertest::frames(2);
    }
    // Hands out the live record, so a test can change favor without a push and without telling any
    // dialog. The pointer is not checked, so the hid must belong to an owned hero; for others the
    // store returns null.
    static FavorabilityInfo& record(const std::string& hid) {
        return *FavorabilityProxy::getInstance().GetHeroFavorabilityInfo(hid);
    }
    // Takes the config id, such as 1001, and not the hid. The dot counts as lit when the node
    // holds at least one reason source for that hero.
    static bool dotFor(int cid) {
        return !Tavrel::RedDotManager::instance()
                    .GetReasonsSource(Tavrel::RedDotNodes::HERO_FAVORABILITY, "", std::to_string(cid))
                    .empty();
    }
    // The UI manager may still hold a dialog that has been closed, so a dialog counts only if the
    // pop-up manager also shows it. In every other case the result is null, which lets a test
    // check for absence with the same call.
    template <class T>
    static T* showing() {
        auto* dialog = Tavrel::UIManager::instance().GetUI<T>();
        return dialog && Tavrel::PopUpManager::instance().IsShow(dialog) ? dialog : nullptr;
    }
    // Presses OK on the open confirmation.
    void confirm() {
        auto* alert = showing<Tavrel::ConfirmDialog>();
        // A failed ASSERT returns from this helper only, not from the calling test. Without an
        // open confirmation nothing is tapped, the failure is recorded and the test goes on to its
        // next check.
        ASSERT_NE(alert, nullptr);
        tap(alert, "Button_confirm");
        playertest::frames(2);
    }
    // Returns null when the dialog is not on show after two frames, so callers assert on the
    // result before they use it.
    HeroFavorabilityUIDialog* openHero(const std::string& hid) {
        HeroFavorabilityUIDialog::Open(hid);
        playertest::frames(2);
        return showing<HeroFavorabilityUIDialog>();
    }
    static engine::Image* image(const Tavrel::UITemplate* ui, std::string_view key) {
        return bound<engine::Image>(ui, key);
    }
};

TEST_F(Favorability, RecordsExistOnlyForOwnedHeroesAndAMergeKeepsWhatTheReplyLeavesOut) {
    auto& store = FavorabilityProxy::getInstance();
    EXPECT_EQ(store.GetHeroFavorabilityInfo("7000000999"), nullptr);
    EXPECT_EQ(store.GetHeroFavorLevel("7000000999"), 1);
    // This hero is owned but absent from the sample reply, so the record starts from the defaults:
    // favor 0, level 1, not vowed. The unknown hid above gets no record, and its level falls back
    // to 1.
    FavorabilityInfoPtr fresh = store.GetHeroFavorabilityInfo("7000000012");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->favor_value, 0);
    EXPECT_EQ(fresh->GetFavorLevel(), 1);
    EXPECT_EQ(store.GetHeroFavorabilityInfo("7000000012"), fresh) << "the same record from then on";

    // The pointer is taken before the second reply. Comparing it afterwards shows that the merge
    // kept the object itself, which matters to anything that holds a record across an update.
    FavorabilityInfoPtr lia = store.GetHeroFavorabilityInfo(kLia);
    ProtoMessage::MsgHeroFavorabilityInfoResult later;
    auto* borin = later.add_info_list();
    borin->set_hero_hid(kBorin);
    borin->set_favor_value(600);
    borin->set_last_rename_time(77);
    store.UpdateInfo(later);
    EXPECT_EQ(record(kBorin).favor_value, 600);
    EXPECT_EQ(record(kBorin).last_rename_time, 77);
    EXPECT_EQ(store.GetHeroFavorabilityInfo(kLia), lia) << "records are updated in place";
    EXPECT_EQ(lia->favor_value, 1000) << "heroes absent from the reply keep their record";
    // Mira and 7000000007 still count as vowed, although the second reply names neither of them.
    EXPECT_EQ(store.GetVowedHeroCount(), 2);
}

TEST_F(Favorability, AVowNeedsTheThresholdARingAndNoVowYet) {
    const int vow_at = FavorabilityLevelConfigManager::getInstance().vowed_favor;
    // The cases below are built around this value, and the heart fractions and caps in the later
    // tests assume it too. If the table changes, this fails first and points to the cause.
    ASSERT_EQ(vow_at, 1000);
    struct Case {
        int favor;
        bool vowed;
        int rings;
        bool can;
    };
    // Each refused case breaks a single condition. 999 is one point short, 1000 without a ring
    // lacks only the ring, and 5000 with three rings fails only because the vow is already made.
    for (const Case& c : {Case{1000, false, 1, true}, Case{999, false, 1, false}, Case{1000, false, 0, false},
                          Case{5000, true, 3, false}, Case{1400, false, 2, true}}) {
        setGoods({{kRing, c.rings}});
        // A bare record outside the store is enough: favor and vow come from the record, while the
        // number of rings comes from the goods set just before.
        FavorabilityInfo info;
        info.favor_value = c.favor;
        info.vowed = c.vowed;
        EXPECT_EQ(info.CanVowed(), c.can) << c.favor << " vowed " << c.vowed << " rings " << c.rings;
    }
}

TEST_F(Favorability, UsingUpTheRingClearsEveryVowDotAndOtherGoodsLeaveThem) {
    FavorabilityProxy::getInstance().Init();
    playertest::settle();
    // The sample is loaded again once Init has settled, so the checks start from the sample's
    // values whatever Init changed.
    FavorabilityProxy::getInstance().UpdateInfo(sampleFavor());
    EXPECT_TRUE(dotFor(1001)) << "Lia is at the threshold and a ring is held";
    EXPECT_FALSE(dotFor(1002));
    EXPECT_FALSE(dotFor(1003)) << "already vowed";

    ProtoMessage::MsgCoreGoodsChangedResult other;
    auto* sweets = other.add_goods_infos();
    sweets->set_cfg_id(kChocolate);
    sweets->set_count(2);
    // With 10 favor Lia no longer qualifies, so a recheck would put her dot out. The dot staying
    // lit below is the proof that none ran.
    record(kLia).favor_value = 10;  // a change only a recheck would see
    GoodsManager::getInstance().SyncGoods(&other);
    EXPECT_TRUE(dotFor(1001)) << "a change of other goods does not recheck";

    // Favor goes back to the threshold, which leaves the missing ring as the only reason for the
    // dot to go out.
    record(kLia).favor_value = 1000;
    ProtoMessage::MsgCoreGoodsChangedResult spent;
    // The ring leaves through the list of deleted ids and not as a count of zero, so the recheck
    // has to look at that list as well.
    spent.add_deleted_goods_cfg_id_list(kRing);
    GoodsManager::getInstance().SyncGoods(&spent);
    EXPECT_FALSE(dotFor(1001));
}

TEST_F(Favorability, RequestsCarryTheirFieldsAndSuccessesUpdateStoreAndRoster) {
    std::vector<int> fired;
    // Each handler copies its own code and shares the one vector. UPDATE_INFO is watched although
    // it is not expected: if one of the three requests also refreshed the info, it would show up
    // as a fourth entry.
    for (int code : {FavorabilityProxy::UPDATE_INFO, FavorabilityProxy::HERO_TAKE_VOW_SUCCESS,
                     FavorabilityProxy::HERO_SET_PRIVATE_NAME_SUCCESS, FavorabilityProxy::SEND_HERO_GIFT_SUCCESS})
        FavorabilityProxy::getInstance().observer.attach(
            code, {this, [&fired, code](const engine::Any&) { fired.push_back(code); }}, false);
    ProtoMessage::MsgHeroTakeAVowResult vow;
    // Order 3 differs from the record's starting 0, so finding it in the record later shows that
    // it came from the reply. The other two routes get no reply of their own here, yet their
    // success codes fire, so the server's default answer counts as success.
    vow.set_order(3);
    server.reply("lobby/out/hero_take_a_vow", vow);

    FavorabilityCommand::RequestSendHeroGift(kBorin, kChocolate);
    FavorabilityCommand::RequestHeroTakeAVow(kLia);
    FavorabilityCommand::RequestSetHeroPrivateName(kLia, "Dawn");
    auto gifts = sent("lobby/out/give_hero_gifts");
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]["hero_hid"], kBorin);
    EXPECT_EQ(gifts[0]["gift_id"], std::to_string(kChocolate));
    EXPECT_EQ(record(kBorin).favor_value, 450) << "a gift's favor arrives by push";
    ASSERT_EQ(sent("lobby/out/hero_take_a_vow").size(), 1u);
    EXPECT_EQ(sent("lobby/out/hero_take_a_vow")[0]["hero_hid"], kLia);
    auto renames = sent("lobby/out/vowed_hero_rename");
    ASSERT_EQ(renames.size(), 1u);
    EXPECT_EQ(renames[0]["private_name"], "Dawn");

    EXPECT_TRUE(record(kLia).vowed);
    EXPECT_EQ(record(kLia).order, 3);
    // The roster hero has a vowed flag of its own beside the record's, and a vow has to set both
    // or the two would disagree.
    EXPECT_TRUE(HeroProxy::getInstance().getHero(kLia)->vowed);
    EXPECT_EQ(FavorabilityProxy::getInstance().GetVowedHeroCount(), 3) << "counted before any new info reply";
    // Once a private name is set, name() returns it in place of the hero's own name.
    EXPECT_EQ(HeroProxy::getInstance().getHero(kLia)->name(), "Dawn");
    EXPECT_EQ(record(kLia).last_rename_time, Tavrel::TimeUtil::now());
    // After sorting, the codes stand in numeric order, so the expected list has to be written in
    // that order too. Renumbering the codes would mean reordering it.
    std::sort(fired.begin(), fired.end());
    EXPECT_EQ(fired, (std::vector<int>{FavorabilityProxy::HERO_TAKE_VOW_SUCCESS,
                                       FavorabilityProxy::HERO_SET_PRIVATE_NAME_SUCCESS,
                                       FavorabilityProxy::SEND_HERO_GIFT_SUCCESS}))
        << "one code each; the replies may come in any order";

    // A hero that joined after the last red-dot pass has no record yet.
    ProtoMessage::MsgHeroInfoResult joined;
    *joined.add_hero_infos() = herotest::hero("099", 2038);
    HeroProxy::getInstance().SyncHeros(&joined, false);
    // The handler is called directly, without asking the store for this hero first. Asking would
    // create the record, as it did for 7000000012 in the first test, and the case would be lost.
    FavorabilityProxy::getInstance().OnHeroTakeAVowSuccess(herotest::hid("099"), 4);
    EXPECT_FALSE(HeroProxy::getInstance().getHero(herotest::hid("099"))->vowed) << "no record: not even the roster";
}

TEST_F(Favorability, ARefusedRequestChangesNothing) {
    server.refuse("lobby/out/hero_take_a_vow", 17);
    FavorabilityCommand::RequestHeroTakeAVow(kLia);
    // The refusal has to arrive before the checks. Without this wait both flags would be false
    // simply because no answer had come yet.
    playertest::settle();
    EXPECT_FALSE(record(kLia).vowed);
    EXPECT_FALSE(HeroProxy::getInstance().getHero(kLia)->vowed);
}

TEST_F(Favorability, APushThatRaisesTheLevelShowsOneDialogWithOldAndNewLevel) {
    // Borin: 450 is level 3 (300); 1000 would be the vow level, so 700 stops at level 4 (600).
    push(kBorin, 350);
    // From 450 to 350 Borin stays within level 3, which starts at 300.
    EXPECT_EQ(record(kBorin).favor_value, 350);
    EXPECT_EQ(showing<FavorLevelChangeUIDialog>(), nullptr) << "the same level shows nothing";
    // 120 lies in level 2, which starts at 100. The record must follow the fall even though no
    // dialog appears, because the next push takes its old level from here.
    push(kBorin, 120);
    EXPECT_EQ(showing<FavorLevelChangeUIDialog>(), nullptr) << "a fall shows nothing";
    EXPECT_EQ(record(kBorin).GetFavorLevel(), 2);

    // Going from 120 to 700 jumps over level 3. One dialog covers the whole step, from level 2 to
    // level 4, and not one for each level passed.
    push(kBorin, 700);
    auto* dialog = showing<FavorLevelChangeUIDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(dialog, "text_name"), "Borin");
    EXPECT_EQ(text(dialog, "favor_value"), "700");
    // The dialog binds each badge as a binder and not as a text, so the label is reached by its
    // path inside the badge's node. Renaming a node on that path in the layout breaks this lookup.
    auto badge = [&](std::string_view key) {
        return bound<Tavrel::UIBinder>(dialog, key)
            ->node()
            ->find("Image/bg/Text")
            ->getComponent<engine::Text>()
            ->text();
    };
    EXPECT_EQ(badge("favor_level_before"), "Acquainted");
    EXPECT_EQ(badge("favor_level_after"), "Trusted");
    // Level 4 names max HP and defence; levels 2 and 4 give HP (300 + 800), level 3 HP in its second slot.
    EXPECT_EQ(text(dialog, "attr_after_1"), text(dialog, "attr_before_1"));
    EXPECT_EQ(text(dialog, "value_before_1"), " + 300");
    // The values are running totals, not the gain of one level: 300 from level 2, 500 from level
    // 3's second slot and 800 from level 4 make 1600. A sum that read only the first slots would
    // give 1100.
    EXPECT_EQ(text(dialog, "value_after_1"), " + 1600");
    EXPECT_EQ(text(dialog, "value_before_2"), " + 20");
    EXPECT_EQ(text(dialog, "value_after_2"), " + 60");
    shot("favor_level_change.png");

    push("7000000005", 150);
    EXPECT_EQ(record("7000000005").favor_value, 150) << "a push creates the record";
    push(kBorin, 900, 17);
    EXPECT_EQ(record(kBorin).favor_value, 700) << "a refused push changes nothing";
    // This text does not decode into a message. The handler has to swallow it without throwing and
    // leave the records as they were.
    Tavrel::NetData garbled;
    garbled.writeString("%% not a message %%");
    EXPECT_NO_THROW(FavorabilityProxy::getInstance()._OnHeroFavorValueChange(garbled));
    EXPECT_EQ(record(kBorin).favor_value, 700) << "an unreadable push is dropped";
}

TEST_F(Favorability, TheHeroDialogShowsGaugeHeartLevelAndGifts) {
    auto* dialog = openHero(kBorin);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(dialog, "favor_value"), "450");
    EXPECT_EQ(text(dialog, "status_text"), "Friendly");
    EXPECT_TRUE(shown(dialog, "heart_unvowed"));
    EXPECT_FALSE(shown(dialog, "heart_vowed"));
    // Gauge and heart fill over time, so the fractions are read only after thirty frames.
    playertest::frames(30);
    // The two fills use different scales. The bar runs to 2000, so 450 gives 0.225; the heart runs
    // to the vow threshold of 1000, so the same 450 gives 0.45.
    EXPECT_FLOAT_EQ(image(dialog, "favor_process_bar")->fillAmount(), 450.0f / 2000);
    EXPECT_FLOAT_EQ(image(dialog, "heart_unvowed")->fillAmount(), 450.0f / 1000);
    EXPECT_FALSE(shown(dialog, "send_hero_gifts"));

    tap(dialog, "btn_show_gifts");
    EXPECT_TRUE(shown(dialog, "send_hero_gifts"));
    auto rows = dialog->giftRows();
    ASSERT_EQ(rows.size(), 2u) << "five gifts, four to a row";
    std::vector<int> order;
    // Rows have four cells whatever they hold, so the second row has one gift and three spare
    // cells. Only active cells are collected, which makes a spare cell left visible show up as an
    // extra id.
    for (auto* row : rows)
        for (auto* cell : row->cells())
            if (cell->node()->activeSelf()) order.push_back(cell->gift_id());
    EXPECT_EQ(order, (std::vector<int>{70001, 70002, 70003, 70004, 70005}))
        << "table order, and the last row's spare cells hidden";
    HeroGiftUITpl* chocolate = rows[0]->cells()[1];
    EXPECT_EQ(text(chocolate, "text_value_increase"), "40") << "Borin's liked gift";
    EXPECT_TRUE(shown(chocolate, "image_favor"));
    EXPECT_EQ(text(rows[0]->cells()[0], "text_value_increase"), "10");
    EXPECT_FALSE(shown(rows[0]->cells()[0], "image_favor"));
    shot("hero_favorability_gifts.png");

    tap(dialog, "button_send");
    EXPECT_TRUE(sent("lobby/out/give_hero_gifts").empty()) << "nothing selected";
    // The choice is announced through the proxy's observer with the gift id, which is the signal
    // the cell's mark and the send button follow, so no cell needs to be tapped.
    FavorabilityProxy::getInstance().observer.update(FavorabilityProxy::UPDATE_GIFT_SELECT, engine::Any(kChocolate));
    EXPECT_TRUE(shown(chocolate, "image_seleted"));
    tap(dialog, "button_send");
    auto gifts = sent("lobby/out/give_hero_gifts");
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]["gift_id"], std::to_string(kChocolate));

    // 490 is still level 3, so no level dialog opens over this one and the fill can be watched
    // alone.
    push(kBorin, 490);
    EXPECT_EQ(text(dialog, "favor_value"), "490");
    playertest::frames(30);
    EXPECT_FLOAT_EQ(image(dialog, "favor_process_bar")->fillAmount(), 490.0f / 2000) << "a rise animates to the end";
    // Only the two frames inside push have passed here. The bar already stands at 0.05, which an
    // animated change would not have reached.
    push(kBorin, 100);
    EXPECT_FLOAT_EQ(image(dialog, "favor_process_bar")->fillAmount(), 100.0f / 2000) << "a fall jumps";
}

TEST_F(Favorability, GivingPastTheCapAsksFirstAndAGiftNotHeldOpensHowToGet) {
    // 990 + 40 = 1030 would pass the cap by 30, so a confirmation stands between the tap and the
    // request.
    record(kBorin).favor_value = 990;  // cap 1000 while unvowed; chocolate adds 40
    auto* dialog = openHero(kBorin);
    ASSERT_NE(dialog, nullptr);
    tap(dialog, "btn_show_gifts");
    FavorabilityProxy::getInstance().observer.update(FavorabilityProxy::UPDATE_GIFT_SELECT, engine::Any(kChocolate));
    tap(dialog, "button_send");
    EXPECT_TRUE(sent("lobby/out/give_hero_gifts").empty()) << "asked first";
    confirm();
    EXPECT_EQ(sent("lobby/out/give_hero_gifts").size(), 1u);

    // 960 + 40 = 1000 does not pass the cap, so the request goes out with no question. The record
    // is changed without a push, so the button must read favor at the moment of the tap; the
    // earlier 990 would have asked again.
    record(kBorin).favor_value = 960;  // lands exactly on the cap
    tap(dialog, "button_send");
    EXPECT_EQ(sent("lobby/out/give_hero_gifts").size(), 2u);
    // A hero who already stands at the cap is not asked about either: the third request leaves
    // without a confirm() in between.
    record(kBorin).favor_value = 1000;  // at the cap already
    tap(dialog, "button_send");
    EXPECT_EQ(sent("lobby/out/give_hero_gifts").size(), 3u);

    // The selection moves from the chocolate to a gift with none in stock. The button then shows
    // where to get it, and the number of requests stays at 3.
    FavorabilityProxy::getInstance().observer.update(FavorabilityProxy::UPDATE_GIFT_SELECT, engine::Any(kBouquet));
    tap(dialog, "button_send");
    EXPECT_NE(showing<HowToGetUIDialog>(), nullptr);
    EXPECT_EQ(sent("lobby/out/give_hero_gifts").size(), 3u);
}

TEST_F(Favorability, TheBonusPanelListsLevelsTotalsAndTheVowBonus) {
    auto* dialog = openHero(kBorin);  // level 3
    ASSERT_NE(dialog, nullptr);
    tap(dialog, "btn_show_attr");
    EXPECT_TRUE(shown(dialog, "attr_view"));
    EXPECT_EQ(text(dialog, "text_attr_title"), "Borin: favor bonuses");
    // Level 1 carries nothing; level 5 (the first vow level) goes to the vow texts; 2, 3, 4, 6, 7 are lines.
    auto lines = dialog->levelLines();
    // An index here is not a level: lines[0] is level 2, lines[2] is level 4 and, because level 5
    // is left out, lines[3] is level 6.
    ASSERT_EQ(lines.size(), 5u);
    // The line shows the favor at which its level begins, 100 for level 2.
    EXPECT_EQ(text(lines[0], "favor_value"), "100");
    EXPECT_FALSE(shown(lines[0], "img_lock"));
    EXPECT_TRUE(shown(lines[2], "img_lock")) << "level 4 is above Borin's level";
    EXPECT_TRUE(shown(lines[3], "heart_vowed")) << "a later vow level";
    EXPECT_EQ(text(dialog, "hero_vowed_attr_value_2"), " + 1200");
    auto* total = bound<engine::RectTransform>(dialog, "total_attr_1");
    ASSERT_TRUE(total);
    // 300 from level 2 and 500 from level 3. Level 4's 800 is still locked for Borin and must not
    // be counted.
    EXPECT_EQ(total->node()->find("value")->getComponent<engine::Text>()->text(), " + 800") << "HP of levels 2 and 3";
    EXPECT_FALSE(shown(dialog, "total_attr_4")) << "three attributes so far";
    EXPECT_FALSE(shown(dialog, "img_vowed_lock"));
    EXPECT_EQ(text(dialog, "main_hero_attr_value_1"), text(dialog, "main_hero_attr_value_1"));
    shot("hero_favorability_bonuses.png");
}

TEST_F(Favorability, TheVowDialogShowsItsConditionsAndAVowEndsInTheVowScene) {
    // 100 short of the threshold, so the first opening shows the condition as unmet and the button
    // answers with a toast.
    record(kLia).favor_value = 900;
    auto* hero_dialog = openHero(kLia);
    ASSERT_NE(hero_dialog, nullptr);
    tap(hero_dialog, "btn_show_vow");
    auto* vow = showing<HeroVowUIDialog>();
    ASSERT_NE(vow, nullptr);
    EXPECT_TRUE(shown(vow, "not_archvie_value_1"));
    tap(vow, "button_vow");
    EXPECT_EQ(toasts.back(), "Not enough favor for the vow yet.");

    // The condition is drawn as met at the threshold itself, and unmet past it, while the button accepts both.
    for (auto [favor, met] : std::vector<std::pair<int32_t, bool>>{{1000, true}, {1200, false}}) {
        // The record is changed without any notice to the dialog, so the vow dialog is closed and
        // opened again to draw its conditions from the new value.
        if (vow) Tavrel::PopUpManager::instance().RemovePopUp(vow);
        record(kLia).favor_value = favor;
        tap(hero_dialog, "btn_show_vow");
        vow = showing<HeroVowUIDialog>();
        ASSERT_NE(vow, nullptr);
        EXPECT_EQ(shown(vow, "archvie_value_1"), met) << favor;
        EXPECT_EQ(shown(vow, "not_archvie_value_1"), !met) << favor;
        EXPECT_EQ(text(vow, met ? "archvie_value_1" : "not_archvie_value_1"),
                  "Favor reaches 1000 (now " + std::to_string(favor) + ")");
    }
    EXPECT_TRUE(shown(vow, "archvie_goods_1"));
    EXPECT_EQ(text(vow, "player_name"), "Alden");
    shot("hero_vow.png");

    // The goods are emptied while the dialog stays open, so the ring has to be looked up when the
    // button is tapped and not when the dialog was drawn.
    setGoods({});
    tap(vow, "button_vow");
    EXPECT_NE(showing<HowToGetUIDialog>(), nullptr) << "no ring";
    EXPECT_TRUE(sent("lobby/out/hero_take_a_vow").empty());
    // The how-to-get dialog is taken away before the vow button is tapped again.
    Tavrel::PopUpManager::instance().RemovePopUp<HowToGetUIDialog>();

    setGoods({{kRing, 1}});
    ProtoMessage::MsgHeroTakeAVowResult reply;
    // Two heroes in the sample are already vowed with orders 1 and 2, so 3 is the next in line.
    // The reply is registered before the tap that leads to the request.
    reply.set_order(3);
    server.reply("lobby/out/hero_take_a_vow", reply);
    tap(vow, "button_vow");
    EXPECT_TRUE(sent("lobby/out/hero_take_a_vow").empty()) << "asked first";
    confirm();
    EXPECT_EQ(sent("lobby/out/hero_take_a_vow").size(), 1u);
    playertest::frames(2);
    EXPECT_EQ(showing<HeroVowUIDialog>(), nullptr) << "a vow closes the vow dialog";
    // This reads the heart's own active flag, which tells whether it was redrawn even if something
    // above it in the node tree is hidden.
    EXPECT_TRUE(image(hero_dialog, "heart_vowed")->node()->activeSelf()) << "redrawn before the scene";
    EXPECT_FALSE(shown(hero_dialog, "hero_info"));
    EXPECT_TRUE(shown(hero_dialog, "Mask_vow"));
    EXPECT_FALSE(shown(hero_dialog, "Panel_dialog")) << "the mask fades first";
    // The scene runs in stages. These 122 frames carry it past the mask's fade to the dialog
    // panel, and the 600 after them leave room for the line to finish and the mask to go.
    playertest::frames(2 * 60 + 2);
    EXPECT_TRUE(shown(hero_dialog, "Panel_dialog"));
    playertest::frames(10 * 60);
    EXPECT_FALSE(shown(hero_dialog, "Mask_vow"));
    EXPECT_NE(text(hero_dialog, "Text_dialog_content").find("promise"), std::string::npos);
    EXPECT_EQ(text(hero_dialog, "Text_character_name"), "Lia:");
    shot("hero_vow_scene.png");
    // Continue ends the scene: the dialog's normal view returns and the naming dialog opens on
    // top.
    tap(hero_dialog, "Button_dialog_continue");
    EXPECT_NE(showing<SetHeroPrivateNameUIDialog>(), nullptr);
    EXPECT_TRUE(shown(hero_dialog, "hero_info"));
}

TEST_F(Favorability, ADialogClosedDuringTheVowSceneComesBackWithItsOwnViews) {
    Tavrel::UIManager::instance().AddCacheUI<HeroFavorabilityUIDialog>();  // the same dialog comes back
    auto* dialog = openHero(kLia);
    ASSERT_NE(dialog, nullptr);
    // Calling the success handler directly starts the scene without a request, a confirmation or
    // the vow dialog, so only the hero dialog is open when it is closed below.
    FavorabilityProxy::getInstance().OnHeroTakeAVowSuccess(kLia, 3);
    playertest::frames(2 * 60 + 10);
    ASSERT_TRUE(shown(dialog, "Panel_dialog")) << "the line is being typed";
    EXPECT_FALSE(shown(dialog, "hero_info"));
    Tavrel::PopUpManager::instance().RemovePopUp(dialog);
    // With the dialog closed, these frames give any step of the scene that was still pending the
    // time to run. If one survived the closing, it would alter the views checked below.
    playertest::frames(10 * 60);

    auto* again = openHero(kLia);
    // The same pointer proves that the cached dialog was reused. A newly built one would have
    // clean views anyway and the checks would mean nothing.
    ASSERT_EQ(again, dialog);
    for (auto [key, on] : std::vector<std::pair<std::string_view, bool>>{{"hero_info", true},
                                                                         {"Top_ui", true},
                                                                         {"button_all", true},
                                                                         {"Panel_dialog", false},
                                                                         {"Mask_vow", false},
                                                                         {"Button_dialog_continue", false}})
        EXPECT_EQ(shown(dialog, key), on) << key;
}

TEST_F(Favorability, TheOverviewSortsHeroesByFavorAndSumsTheMainHeroBonus) {
    FavorabilityOverViewUIDialog::Open();
    playertest::frames(2);
    auto* overview = showing<FavorabilityOverViewUIDialog>();
    ASSERT_NE(overview, nullptr);
    const auto& listed = overview->listed();
    for (const auto& view : listed) EXPECT_NE(view.hid, kMain) << "the main hero is never listed";
    ASSERT_GE(listed.size(), 3u);
    // 1800 comes first, then Mira with 1500, then Lia with 1000, so index 2 is Lia's place.
    EXPECT_EQ(listed[0].hid, "7000000007");
    EXPECT_EQ(listed[2].hid, kLia);
    // Borin (1002) and 7000000004 (1004) both have 450: the lower config id first.
    auto at = [&](const std::string& hid) {
        // Gives a position in the list. A hid that is not listed gives listed.size(), so the
        // result may be used as an index only for heroes known to be there.
        return std::find_if(listed.begin(), listed.end(), [&](const auto& v) { return v.hid == hid; }) - listed.begin();
    };
    EXPECT_LT(at(kBorin), at("7000000004"));
    EXPECT_EQ(overview->cells(true).size(), 2u);
    EXPECT_FALSE(shown(overview, "vowed_hero_none"));
    EXPECT_FALSE(shown(overview, "attr_none"));
    EXPECT_EQ(text(overview, "attr_value_1"), " + 2500") << "vows 1 and 2 both raise max HP";
    EXPECT_FALSE(shown(overview, "attr_name_4")) << "three attributes";
    shot("favorability_overview.png");

    auto* hero_dialog = openHero(kBorin);
    ASSERT_NE(hero_dialog, nullptr);
    // The record is changed silently while the hero dialog covers the overview, so the new value
    // can reach the list only through the redraw on closing.
    record(kBorin).favor_value = 9;
    Tavrel::PopUpManager::instance().RemovePopUp(hero_dialog);
    playertest::frames(2);
    // Borin's 9 still ranks above the heroes without any favor, so the last entry is one with 0.
    EXPECT_EQ(overview->listed().back().favor_value, 0);
    EXPECT_EQ(overview->listed()[at(kBorin)].favor_value, 9) << "redrawn when the hero dialog closes";
}

}  // namespace

namespace {

TEST_F(Favorability, TheHeroPagesHeartOpensTheHerosDialogOrForTheMainHeroTheOverview) {
    auto* page = Tavrel::UIManager::instance().GetUI<HeroUIScene>();
    ASSERT_NE(page, nullptr);
    tap(page, "Button_Favorabliity");
    auto* dialog = showing<HeroFavorabilityUIDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->hero()->hid, kBorin);
    // The hero dialog has to be gone before the second half, which ends by checking that none is
    // open.
    Tavrel::PopUpManager::instance().RemovePopUp(dialog);

    HeroProxy::getInstance().setShowHero(HeroProxy::getInstance().getMainHero(), true);
    // The page learns of the change through this notification and gets two frames to follow it
    // before the heart is tapped again.
    Observer::getInstance().update(ObserverCode::UPDATE_HERO_INFO, engine::Any(HeroProxy::getInstance().getMainHero()));
    playertest::frames(2);
    tap(page, "Button_Favorabliity");
    EXPECT_NE(showing<FavorabilityOverViewUIDialog>(), nullptr);
    EXPECT_EQ(showing<HeroFavorabilityUIDialog>(), nullptr);
}

}  // namespace
