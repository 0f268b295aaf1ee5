// The adventure page, its dialogs and the exploration board against the packed sample content and the sample
// roster: the standing hero, the tabs' slide and drag, the slots' pop-in and their rings after a claim moved
// them up, the encounter dialog once the time has run out, the dispatch list's rows and the chosen hero's voice,
// the special-adventure alert's sound, and a move on the board with its die and token.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "Game/Adventure/AdventureManager.h"
#include "Game/Adventure/AdventureScreens.h"
#include "Game/Adventure/CheckerboardProxy.h"
#include "Game/Adventure/ui/AdventureDialogs.h"
#include "Game/Adventure/ui/AdventureUIScene.h"
#include "Game/Adventure/ui/AdventureWidgets.h"
#include "Game/Adventure/ui/TanxianDialogs.h"
#include "Game/Adventure/widgets/TanxianUITpl.h"
#include "Game/Common/TextUtils.h"
#include "Game/Guide/GuideManager.h"
#include "Game/Hero/HeroVoice.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Hero/widgets/ToggleHeroUITpl.h"
#include "engine/anim/Clip.h"
#include "framework/assets/AudioManager.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/NetUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/AlertDialogs.h"
#include "framework/ui/text/Lang.h"

using namespace ProtoMessage;

namespace {

constexpr int32_t kNow = 1800000000;

MsgCoreAdventureInfo slot(int type, int pos_id, int adventure_id, int star, const std::string& hid = "",
                          int32_t end_time = 0, int32_t disappear_time = 0) {
    MsgCoreAdventureInfo msg;
    msg.set_type(type);
    msg.set_pos_id(pos_id);
    msg.set_adventure_id(adventure_id);
    msg.set_star(star);
    msg.set_hid(hid);
    msg.set_end_time(end_time);
    msg.set_disappear_time(disappear_time);
    return msg;
}

class AdventureScreens : public herotest::HeroScreens {
  protected:
    AdventureScreens() : HeroScreens({"src/Game/Adventure/ui", "src/Game/Item/ui", "src/Game/Activity/ui"}) {}
    void prepare() override {
        Tavrel::TimeUtil::onServerTime({kNow, 0, 0, 0});
        User::uid = "7";
        User::vip_exp = 350;
        Tavrel::AudioManager::observePlays([this](const std::string& name) { played.push_back(name); });
    }
    void TearDown() override {
        Tavrel::AudioManager::observePlays({});
        HeroScreens::TearDown();
    }
    static int32_t now() { return static_cast<int32_t>(Tavrel::TimeUtil::now()); }
    // The page over these slots, as the info reply brings them.
    AdventureUIScene* openPage(std::initializer_list<MsgCoreAdventureInfo> infos, const char* tab = "",
                               int started = 1) {
        MsgAdventureInfoResult reply;
        for (const auto& info : infos) *reply.add_infos() = info;
        reply.set_today_daily_start_times(started);
        reply.set_refresh_cost_money(20);
        reply.set_today_reset_time(now());
        server.reply("lobby/out/get_adventure_info", reply);
        AdventureUIScene::Open(tab);
        playertest::settle();
        playertest::frames(30);
        return Tavrel::UIManager::instance().GetUI<AdventureUIScene>();
    }
    static float groupX(const AdventureUIScene* scene, const char* key) {
        return bound<engine::Component>(scene, key)->node()->anchoredPosition().x;
    }
    static void drag(AdventureUIScene* scene, float dx) {
        engine::PointerEventData e = pointerOver(scene->node());
        scene->onBeginDrag(e);
        e.delta = {dx, 0};
        scene->onDrag(e);
        scene->onEndDrag(e);
    }
    static int starsShown(const ItemAdventureSceneUITpl* item) {
        int shown = 0;
        for (int k = 1; k <= 5; ++k)
            shown += item->node()->findDeep("Image_star_" + std::to_string(k))->activeSelf() ? 1 : 0;
        return shown;
    }
    // The hero cell of a dialog or a row: the selectable hero icon of that hero, switched on (its larger face
    // standing), its red point hidden.
    static void expectSelectedHero(const Tavrel::UITemplate* owner, const std::string& hid) {
        auto* cell = bound<Tavrel::UIBinder>(owner, "ToggleHeroUITpl");
        ASSERT_TRUE(cell);
        auto icon = cell->node()->getComponent<ToggleHeroUITpl>();
        ASSERT_TRUE(icon) << "the hero cell is the selectable hero icon";
        ASSERT_TRUE(icon->hero);
        EXPECT_EQ(icon->hero->hid, hid);
        auto* toggle = bound<engine::Toggle>(icon.get(), "Toggle_hero");
        ASSERT_TRUE(toggle);
        EXPECT_TRUE(toggle->isOn());
        EXPECT_TRUE(shown(icon.get(), "image_hero_on")) << "the selected look";
        EXPECT_FALSE(shown(icon.get(), "Image_red_point"));
    }
    std::vector<std::string> played;
};

TEST_F(AdventureScreens, TheHeroStandsTheTabsSlideAndDragAndTheSlotsPopIn) {
    AdventureUIScene* scene = openPage({slot(1, 1, 103, 3), slot(1, 2, 104, 4), slot(2, 1, 201, 4, "", 0, kNow + 600)});
    ASSERT_TRUE(scene);
    // The standing hero is a figure, as other pages show them, under its stand.
    ASSERT_TRUE(scene->hero_figure());
    EXPECT_EQ(scene->hero_figure()->spine_name, AdventureUIScene::kHeroFigure);
    EXPECT_TRUE(bound<engine::Component>(scene, "SceneObject_hero_skin")->node()->childCount() > 0);

    // The slots pop in: at scale 0 without stars or name, then whole with as many stars as the slot has.
    ItemAdventureSceneUITpl* second = scene->normal_items()[1];
    scene->ChangeTab(AdventureType::DAILY);
    EXPECT_FLOAT_EQ(second->node()->localScale().x, 0);
    EXPECT_EQ(starsShown(second), 0);
    playertest::frames(20);
    EXPECT_FLOAT_EQ(second->node()->localScale().x, 1);
    EXPECT_EQ(starsShown(second), 4);
    EXPECT_TRUE(second->node()->findDeep("Text_name")->activeSelf());

    // A tab slides in from 30 units aside in a quarter of a second.
    scene->ChangeTab(AdventureType::SPECIAL);
    EXPECT_FLOAT_EQ(groupX(scene, "Group_Special"), AdventureUIScene::OFFSET);
    EXPECT_TRUE(scene->is_auto_moving());
    playertest::frames(16);
    EXPECT_FLOAT_EQ(groupX(scene, "Group_Special"), 0);
    EXPECT_FALSE(scene->is_auto_moving());

    // On the special tab a drag to the left stays out of range; two units to the right stay, three turn back.
    drag(scene, -5);
    EXPECT_FLOAT_EQ(groupX(scene, "Group_Special"), 0);
    drag(scene, 2);
    EXPECT_EQ(scene->current_type(), AdventureType::SPECIAL);
    EXPECT_FLOAT_EQ(groupX(scene, "Group_Special"), 2);
    scene->ChangeTab(AdventureType::DAILY);
    playertest::frames(16);
    drag(scene, -2);
    EXPECT_EQ(scene->current_type(), AdventureType::DAILY);
    EXPECT_FLOAT_EQ(groupX(scene, "Group_Normal"), -2);
    drag(scene, 40);  // beyond the range: dropped
    EXPECT_FLOAT_EQ(groupX(scene, "Group_Normal"), -2);
    drag(scene, -3);
    EXPECT_EQ(scene->current_type(), AdventureType::SPECIAL);
    EXPECT_FLOAT_EQ(groupX(scene, "Group_Special"), AdventureUIScene::OFFSET);

    // Leaving the page gives the figure back.
    scene->OnHideScene();
    EXPECT_FALSE(scene->hero_figure());
}

// A slot whose adventure ended stops ticking; when a claim moves a running adventure up into it, its ring must
// follow the clock again instead of standing where it was drawn.
TEST_F(AdventureScreens, ASlotThatTakesARunningAdventureAfterAClaimKeepsFillingItsRing) {
    AdventureUIScene* scene =
        openPage({slot(1, 1, 102, 2, "7000000003", kNow - 10), slot(1, 2, 103, 3, "7000000004", kNow + 3600)});
    ASSERT_TRUE(scene);
    playertest::frames(130);  // the first slot's refresh has seen the end and stopped
    MsgCoreAdventureInfo claimed = slot(1, 1, 102, 2, "7000000003", kNow - 10);
    claimed.set_reward_time(now());
    AdventureManager::getInstance()._onAdventureInfoChangeResult(claimed);
    playertest::frames(2);
    ItemAdventureSceneUITpl* first = scene->normal_items()[0];
    ASSERT_TRUE(first->adventure_info);
    EXPECT_EQ(first->adventure_info->pos_id, 2);
    const float before = first->icon()->value();
    playertest::frames(60 * 72);  // 72 s of the two-hour adventure: one per cent more
    EXPECT_NEAR(first->icon()->value() - before, 0.01f, 0.002f);
}

// The encounter dialog stays open as the time runs out: it shows no time left and a full ring, and the speed-up
// asks for nothing.
TEST_F(AdventureScreens, TheEncounterDialogNamesBothProfessionsAndShowsNothingLeftOnceTheTimeIsUp) {
    AdventureUIScene* scene = openPage({slot(1, 1, 103, 3, "7000000003", kNow + 2)});
    ASSERT_TRUE(scene);
    tap(scene->normal_items()[0], "Button_slot");
    playertest::frames(5);
    auto* dialog = Tavrel::UIManager::instance().GetUI<AdventureEncounterUIDialog>();
    ASSERT_TRUE(dialog && dialog->node()->activeInHierarchy());
    expectSelectedHero(dialog, "7000000003");
    // The three-star row asks for an archer or better; Mira, on it, is a wizard.
    EXPECT_EQ(text(dialog, "Text_adventure_job"), Utils::getStrJob(2));
    EXPECT_EQ(text(dialog, "Text_hero_job"), Utils::getStrJob(3));
    playertest::frames(60 * 5);
    const std::string zero = Utils::formatSecondsToHHNNSS(0, true);
    EXPECT_EQ(text(dialog, "Text_last_time"), zero);
    EXPECT_FLOAT_EQ(adventureIconOn(bound<Tavrel::UIBinder>(dialog, "AdventureUITpl"))->value(), 1);
    tap(dialog, "Button_speed");
    playertest::frames(5);
    auto* confirm = Tavrel::UIManager::instance().GetUI<Tavrel::ConfirmDialog>();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(text(confirm, "Text_content"), Lang::get("ADVENTURE_SPEED_CONFIRM", {"{cost}", "0"}));
}

// What the running adventure's buttons send: a recall after its confirmation, a speed-up only with the gold for it
// (else the offer to buy gold); and a daily slot once the day's starts are used up offers VIP, or at the top VIP
// level says there are no more.
TEST_F(AdventureScreens, RecallSpeedUpAndTheDailyLimitAskFirstAndSendOnlyWhatTheyMay) {
    AdventureUIScene* scene = openPage({slot(1, 1, 103, 3, "7000000003", kNow + 600), slot(1, 2, 101, 1)});
    ASSERT_TRUE(scene);
    auto confirmText = [] {
        auto* confirm = Tavrel::UIManager::instance().GetUI<Tavrel::ConfirmDialog>();
        return confirm && confirm->node()->activeInHierarchy() ? text(confirm, "Text_content") : std::string();
    };
    auto confirm = [] { tap(Tavrel::UIManager::instance().GetUI<Tavrel::ConfirmDialog>(), "Button_confirm"); };
    auto encounter = [&] {
        tap(scene->normal_items()[0], "Button_slot");
        playertest::frames(5);
        return Tavrel::UIManager::instance().GetUI<AdventureEncounterUIDialog>();
    };

    User::gold = 19;  // ten started minutes at two gold each is 20
    tap(encounter(), "Button_speed");
    playertest::frames(5);
    EXPECT_EQ(confirmText(), Lang::get("ADVENTURE_SPEED_CONFIRM", {"{cost}", "20"}));
    confirm();
    playertest::frames(5);
    EXPECT_EQ(confirmText(), Lang::format("MONEY_NOT_ENOUTH__GO_SHOP", Lang::get("GOLD")));
    EXPECT_TRUE(sent("lobby/out/speed_adventure").empty());
    auto* still_open = Tavrel::UIManager::instance().GetUI<AdventureEncounterUIDialog>();
    ASSERT_TRUE(still_open);
    EXPECT_TRUE(still_open->node()->activeInHierarchy());
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    playertest::frames(5);

    tap(encounter(), "Button_cancel");
    playertest::frames(5);
    EXPECT_EQ(confirmText(), Lang::get("ADVENTURE_CANCEL_CONFIRM"));
    EXPECT_TRUE(sent("lobby/out/cancel_adventure").empty()) << "nothing before the confirmation";
    confirm();
    auto recalls = sent("lobby/out/cancel_adventure");
    ASSERT_EQ(recalls.size(), 1u);
    EXPECT_EQ(recalls[0]["type"], "1");
    EXPECT_EQ(recalls[0]["pos_id"], "1");
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    playertest::frames(5);

    struct Case {
        int vip_exp;
        bool top;
    };
    for (const auto& c : {Case{350, false}, Case{100000000, true}}) {
        User::vip_exp = c.vip_exp;
        User::observer.update(User::OBSERVER_VIP_EXP_CHANGE);
        toasts.clear();
        MsgAdventureInfoResult used;
        *used.add_infos() = slot(1, 1, 101, 1);
        used.set_today_daily_start_times(scene->daily_adventure_count);
        used.set_today_reset_time(now());
        AdventureManager::getInstance()._onRequestAdventureInfoResult(used);
        playertest::frames(20);
        tap(scene->normal_items()[0], "Button_slot");
        playertest::frames(5);
        EXPECT_FALSE(Tavrel::UIManager::instance().GetUI<AdventureUIDialog>() &&
                     Tavrel::UIManager::instance().GetUI<AdventureUIDialog>()->node()->activeInHierarchy())
            << c.vip_exp;
        if (c.top) {
            EXPECT_EQ(toasts, (std::vector<std::string>{Lang::get("ADVENTURE_MAX")}));
        } else {
            EXPECT_EQ(confirmText().rfind(Lang::get("DAILY_ADVENTURE_TIMES_EMPTY"), 0), 0u) << confirmText();
        }
        Tavrel::PopUpManager::instance().RemoveAllPopUp();
        playertest::frames(5);
    }
}

// The dispatch list makes only the rows that fit its view and starts at its top on every opening; the chosen
// hero's voice answers at once.
TEST_F(AdventureScreens, TheDispatchListMakesTheRowsInViewAndTheChosenHeroSpeaks) {
    AdventureUIScene* scene = openPage({slot(1, 1, 101, 1)});
    ASSERT_TRUE(scene);
    tap(scene->normal_items()[0], "Button_slot");
    playertest::frames(5);
    auto* dialog = Tavrel::UIManager::instance().GetUI<AdventureUIDialog>();
    ASSERT_TRUE(dialog);
    const auto heroes = AdventureManager::getInstance().GetHeroListSortByFavor();
    ASSERT_GT(heroes.size(), 5u) << "the sample roster fills more than the view";
    const auto rows = dialog->rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_LT(rows.size(), heroes.size());
    EXPECT_EQ(rows.front()->hid(), heroes.front()->hid);
    expectSelectedHero(rows.front(), heroes.front()->hid);

    auto* scroll = bound<engine::ScrollRect>(dialog, "Scroll_heros");
    scroll->content()->setAnchoredPosition({0, 900});
    scroll->onValueChanged.invoke({0, 0});
    EXPECT_NE(dialog->rows().front()->hid(), heroes.front()->hid) << "the window follows the scroll";
    Tavrel::PopUpManager::instance().RemovePopUp(dialog);
    playertest::frames(5);
    tap(scene->normal_items()[0], "Button_slot");
    playertest::frames(5);
    dialog = Tavrel::UIManager::instance().GetUI<AdventureUIDialog>();
    ASSERT_TRUE(dialog);
    scroll = bound<engine::ScrollRect>(dialog, "Scroll_heros");
    EXPECT_EQ(dialog->rows().front()->hid(), heroes.front()->hid) << "a new opening starts at the top";
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().y, 0);

    played.clear();
    tap(dialog->rows().front(), "Button_option");
    EXPECT_EQ(sent("lobby/out/start_adventure").size(), 1u);
    const auto hero = HeroProxy::getInstance().getHero(heroes.front()->hid);
    const std::string voice = Utils::GetSpineSoundName(hero->skin_cid);
    ASSERT_FALSE(voice.empty()) << "the sample hero has a voice";
    ASSERT_FALSE(played.empty());
    // A skin with several lines draws one of them: the same clip name but for its number.
    const auto stem = [](std::string name) {
        name = name.substr(0, name.rfind(".ogg"));
        while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
        return name;
    };
    EXPECT_EQ(stem(played.back()), stem(voice));
}

// The special-adventure push asks with its alert and its sound, except while the new player's guide runs.
TEST_F(AdventureScreens, TheSpecialAdventureAlertSounds) {
    MsgAdventureRefreshInfo info;
    info.set_pos_id(1);
    info.set_adventure_id(201);
    info.set_adventure_star(4);
    info.set_adventure_disappear_time(now() + 3600);
    ASSERT_TRUE(openPage({}));
    auto* host = static_cast<uitest::RecordingHost*>(&Tavrel::uiHost());
    auto* guide = GuideManager::Instance();
    ASSERT_TRUE(guide);
    guide->SetCurrentNewbieGuideStep(GuideManager::kNewbieGuideEnd - 1);
    AdventureManager::getInstance()._onNotifySpecialAdventureChange(info);
    playertest::frames(5);
    EXPECT_FALSE(Tavrel::UIManager::instance().GetUI<Tavrel::ConfirmDialog>()) << "no alert in the guide";
    guide->SetCurrentNewbieGuideStep(GuideManager::kNewbieGuideEnd);
    host->sounds.clear();
    const size_t asked = sent("lobby/out/get_adventure_info").size();
    AdventureManager::getInstance()._onNotifySpecialAdventureChange(info);
    playertest::frames(5);
    EXPECT_EQ(sent("lobby/out/get_adventure_info").size(), asked + 1) << "the push asks for the state again";
    auto* confirm = Tavrel::UIManager::instance().GetUI<Tavrel::ConfirmDialog>();
    ASSERT_TRUE(confirm && confirm->node()->activeInHierarchy());
    EXPECT_NE(text(confirm, "Text_content").find(Lang::get("ADVENTURE_NAME_201")), std::string::npos);
    EXPECT_NE(std::find(host->sounds.begin(), host->sounds.end(), "dialog_notice"), host->sounds.end());
    // Going there opens the page on its special tab.
    tap(confirm, "Button_confirm");
    playertest::frames(10);
    auto* page = Tavrel::UIManager::instance().GetUI<AdventureUIScene>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->current_type(), AdventureType::SPECIAL);
}

// A running adventure that ends while the page is open shows its reward, and the state is asked for again.
TEST_F(AdventureScreens, AnAdventureThatEndsShowsItsRewardAndAsksAgain) {
    AdventureUIScene* scene = openPage({slot(1, 1, 103, 3, "7000000003", kNow + 2)});
    ASSERT_TRUE(scene);
    const size_t asked = sent("lobby/out/get_adventure_info").size();
    playertest::frames(60 * 4);
    EXPECT_GT(sent("lobby/out/get_adventure_info").size(), asked);
    EXPECT_FLOAT_EQ(scene->normal_items()[0]->icon()->value(), 1) << "the ring is full over the reward";
}

// A special offer that runs out while its tab is shown hides its slot, and the page asks for the state again.
TEST_F(AdventureScreens, AnOfferThatRunsOutLeavesItsTab) {
    AdventureUIScene* scene = openPage({slot(2, 1, 201, 4, "", 0, kNow + 3), slot(2, 2, 202, 3, "", 0, kNow + 3600)},
                                       AdventureScreen::kSpecialTab);
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->current_type(), AdventureType::SPECIAL);
    const size_t asked = sent("lobby/out/get_adventure_info").size();
    MsgAdventureInfoResult later;
    *later.add_infos() = slot(2, 2, 202, 3, "", 0, kNow + 3600);
    server.reply("lobby/out/get_adventure_info", later);
    playertest::frames(60 * 5);
    EXPECT_GT(sent("lobby/out/get_adventure_info").size(), asked);
    ItemAdventureSceneUITpl* first = scene->special_items()[0];
    ASSERT_TRUE(first->adventure_info);
    EXPECT_EQ(first->adventure_info->pos_id, 2) << "the offer left is drawn first";
    EXPECT_FALSE(scene->special_items()[1]->node()->activeSelf());
}

// A move from cell 17 to cell 2: the die shows five, the flash passes cells 18, 19, 20, 1 and 2 a fifth of a second
// apart, the token lands on cell 2 and the offer opens one second later, 4.2 s after the reply.
TEST_F(AdventureScreens, AMoveRollsTheDieHopsTheTokenAndThenOffersTheCell) {
    Tavrel::CommonGlobalConfig::Instance().CHECKERBOARD_DEFAULT_STAMINA = 5;
    Tavrel::CommonGlobalConfig::Instance().CHECKERBOARD_STAMINA_COST = 1;
    auto state = [](int stamina, int position) {
        MsgCheckerboardInfoResult result;
        auto* model = result.mutable_checkerboard_info();
        model->set_stamina(stamina);
        model->set_position(position);
        model->set_refresh_time(kNow);
        for (int i = 1; i <= 20; ++i) model->add_grid_list(i);
        return result;
    };
    auto& board = CheckerboardProxy::Instance();
    board.UpdateCheckerboardInfo(state(3, 17));
    auto* tab = widgetOnUi<TanxianUITpl>("TanxianUITpl");
    ASSERT_TRUE(tab);
    tab->OnShow();
    server.reply("lobby/out/random_checkerboard_point", state(2, 2));
    tap(tab, "Button_random_point");
    playertest::settle();
    auto* die = tab->node()->findDeep("shaizi_Effect")->getComponent<engine::ClipPlayer>().get();
    ASSERT_TRUE(die);
    EXPECT_TRUE(die->isPlaying("shaizi_05"));
    EXPECT_TRUE(tab->node()->findDeep("shaizi_01")->child(0)->activeSelf());

    const auto& cells = tab->cells();
    auto flashing = [&] {
        std::vector<int> lit;
        for (auto* cell : cells)
            if (cell->node()->findDeep("tanxian_Image_Effect")->activeSelf()) lit.push_back(cell->pos_id());
        return lit;
    };
    std::vector<int> order;
    for (int frame = 0; frame < 60 * 4 && order.size() < 5; ++frame) {
        for (int lit : flashing())
            if (std::find(order.begin(), order.end(), lit) == order.end()) order.push_back(lit);
        playertest::frames(1);
    }
    EXPECT_EQ(order, (std::vector<int>{18, 19, 20, 1, 2}));
    playertest::frames(30);
    auto* token = cells[1]->node()->findDeep("Image_pos");
    EXPECT_TRUE(token->activeSelf());
    EXPECT_FALSE(cells[16]->node()->findDeep("Image_pos")->activeSelf());
    EXPECT_FALSE(Tavrel::UIManager::instance().GetUI<TanxianGridUIDialog>() &&
                 Tavrel::UIManager::instance().GetUI<TanxianGridUIDialog>()->node()->activeInHierarchy())
        << "the offer waits a second after the landing";
    playertest::frames(60);
    auto* offer = Tavrel::UIManager::instance().GetUI<TanxianGridUIDialog>();
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->node()->activeInHierarchy());

    // Closing the offer asks again; giving up sends the give-up.
    tap(offer, "Button_close");
    playertest::frames(5);
    auto* again = Tavrel::UIManager::instance().GetUI<TanxianCloseConfirmUIDialog>();
    ASSERT_TRUE(again && again->node()->activeInHierarchy());
    tap(again, "Button_giveup");
    EXPECT_EQ(sent("lobby/out/giveup_checkerboard_reward").size(), 1u);

    // Without the stamina for a move the button offers stamina and sends nothing.
    board.UpdateCheckerboardInfo(state(0, 2));
    tap(tab, "Button_random_point");
    playertest::frames(5);
    auto* buy = Tavrel::UIManager::instance().GetUI<TanxianBuyStaminaUIDialog>();
    EXPECT_TRUE(buy && buy->node()->activeInHierarchy());
    EXPECT_EQ(sent("lobby/out/random_checkerboard_point").size(), 1u) << "only the first move";
    tab->OnHide();
}

}  // namespace
