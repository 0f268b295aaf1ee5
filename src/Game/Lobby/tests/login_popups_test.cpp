// The greeting dialogs after login: collected once per level for a fifth of a second after the event list,
// then queued highest first; nothing while the story was skipped.

#include "Game/Activity/LinkActivityProxy.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/Lobby/LobbyLoginPopupManager.h"
#include "Game/Lobby/ui/LobbyUIScene.h"
#include "Game/Player/User.h"
#include "Game/TimedEvent/EventManager.h"
#include "LobbyKit.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScenePopUpManager.h"

using namespace lobbytest;

namespace {

// An offer that waits for the greetings, as a custom gift does: the hand-over opens it as a plain pop-up. And a
// greeting above all the others, due only while a test asks for it.
struct WaitingOfferUIDialog : Tavrel::UIDialog {};
struct TopGreetingUIDialog : Tavrel::UIDialog {};
const Tavrel::ScreenClass<WaitingOfferUIDialog> kWaitingOfferClass{"Test/WaitingOfferUIDialog"};
const Tavrel::ScreenClass<TopGreetingUIDialog> kTopGreetingClass{"Test/TopGreetingUIDialog"};
bool offer_waiting = false;
bool top_greeting_due = false;
const bool kOfferAtHandOver = LobbyLoginPopupManager::AddBeforeGreeting([] {
    if (!offer_waiting) return;
    offer_waiting = false;
    Tavrel::PopUpManager::instance().AddPopUp<WaitingOfferUIDialog>({.mask_alpha = 0.8f});
});
const bool kTopGreeting = LobbyLoginPopupManager::AddGreeting({.dialog = "TopGreetingUIDialog",
                                                               .level = Tavrel::DialogExclusiveLevel{20},
                                                               .due = [] { return top_greeting_due; }});

class LoginPopups : public LobbyKit {
  protected:
    void SetUp() override {
        LobbyKit::SetUp();
        Tavrel::SceneManager::instance().pushScene<LobbyUIScene>();
        uitest::frames(2);
        User::skip_guide = 0;
        User::create_time = Tavrel::TimeUtil::now() - 100;  // the first-charge week is running
        GiftDataManager::getInstance().first_charge_bought = false;
        ProtoMessage::MsgUserLinkActivityLoginInfo login;
        login.set_state(1);
        LinkActivityProxy::getInstance().logininfo = login;
        ProtoMessage::MsgLinkActivitySummonInfo summon;
        summon.set_state(1);
        LinkActivityProxy::getInstance().summoninfo = summon;
    }
    // The greetings handed over stay queued (this content cannot draw them): the next test starts with none.
    void TearDown() override {
        LobbyLoginPopupManager::Instance().uninitialize();
        Tavrel::PopUpManager::instance().RemoveAllPopUp();
        Tavrel::ScenePopUpManager::instance().clear();
        LobbyKit::TearDown();
    }
    LobbyLoginPopupManager& popups() { return LobbyLoginPopupManager::Instance(); }
    void eventsArrive() { EventManager::Instance()._OnEventGetAll({}); }
    // The greeting on screen now, or empty.
    static std::string shown() {
        const auto* request = Tavrel::ScenePopUpManager::instance().shown();
        return request ? request->type : std::string();
    }
};

TEST_F(LoginPopups, CollectsOnceAndHandsTheDialogsOverHighestFirst) {
    // Bare layouts of the three greetings, so that each can be made and shown.
    for (const char* dialog : {"EventSummonShowUIDialog", "SevenDaysInUIDialog", "EventFirstChargeUIDialog"})
        uitest::addTemplate(std::string("Event/") + dialog, {{"Button_close"}});
    popups().initialize();
    eventsArrive();
    ASSERT_TRUE(popups().collecting());
    EXPECT_EQ(popups().list().size(), 3u) << "first charge, linked login, linked summon";
    Observer::getInstance().update(ObserverCode::OBSERVER_GETGOOSINFO);  // the store's products came
    EXPECT_EQ(popups().list().size(), 3u) << "a level already collected is not added twice";
    uitest::frames(3);
    EXPECT_EQ(shown(), "") << "the window of a fifth of a second is still open";
    uitest::frames(12);
    EXPECT_EQ(shown(), "EventSummonShowUIDialog") << "the linked summon (9) before the login (8) and first charge (5)";
    EXPECT_TRUE(popups().list().empty());
    eventsArrive();
    EXPECT_TRUE(popups().list().empty()) << "after the hand-over the listeners are gone";
}

// The offer that waited opens as the greetings are handed over, and the queue's first greeting opens above it:
// the player meets the greetings first and finds the offer when they close. With nothing collected, the offer goes
// on waiting.
TEST_F(LoginPopups, AWaitingOfferOpensWithTheGreetingsAndIsFoundUnderThem) {
    for (const char* dialog : {"WaitingOfferUIDialog", "TopGreetingUIDialog"})
        uitest::addTemplate(std::string("Test/") + dialog, {{"Button_close"}});
    auto& container = Tavrel::PopUpManager::instance();
    auto top = [&] {
        const auto* entry = container.GetTopLayerData();
        return entry && entry->tpl ? entry->tpl->className() : std::string();
    };
    offer_waiting = true;
    User::skip_guide = 1;  // nothing is collected
    popups().initialize();
    eventsArrive();
    popups().DoPopupWindow();
    EXPECT_TRUE(offer_waiting) << "no greeting, no hand-over";

    User::skip_guide = 0;
    top_greeting_due = true;
    popups().initialize();
    eventsArrive();
    uitest::frames(15);
    top_greeting_due = false;
    EXPECT_FALSE(offer_waiting);
    EXPECT_EQ(shown(), "TopGreetingUIDialog") << "the queue shows its first greeting";
    EXPECT_EQ(top(), "TopGreetingUIDialog") << "above the offer";
    EXPECT_EQ(container.getPopUpTplCount(), 2);
    container.RemovePopUp(Tavrel::UIManager::instance().GetUI<TopGreetingUIDialog>());
    uitest::frames(2);
    EXPECT_EQ(top(), "WaitingOfferUIDialog") << "closing the greeting finds the offer under it";
}

TEST_F(LoginPopups, ASkippedStoryCollectsNothing) {
    User::skip_guide = 1;
    popups().initialize();
    eventsArrive();
    EXPECT_FALSE(popups().collecting());
    EXPECT_TRUE(popups().list().empty());
    uitest::frames(20);
    EXPECT_EQ(shown(), "");
}

// A greeting a feature registers that waits for a code of its own: looked at each time the code fires, unless
// it is guarded, which is looked at once and not while the guide runs; a daily one greets once a day.
TEST_F(LoginPopups, AGreetingOnACodeOfItsOwnIsLookedAtAsItsFeatureAsks) {
    static int asked = 0;  // the greeting stays registered until the game starts over
    asked = 0;
    LobbyLoginPopupManager::AddGreeting({.dialog = "TestDailyUIDialog",
                                         .level = Tavrel::DialogExclusiveLevel::CONFIRM_DEFAULT,
                                         .due = [] { return ++asked > 1; },
                                         .daily_key = "test_daily",
                                         .at_event_list = false,
                                         .again = ObserverCode::DAY_CHANGE,
                                         .again_guarded = true});
    auto fire = [] { Observer::getInstance().update(ObserverCode::DAY_CHANGE); };
    User::skip_guide = 1;
    popups().initialize();
    fire();
    EXPECT_EQ(asked, 0) << "a guarded greeting waits while the story was skipped";
    User::skip_guide = 0;
    fire();
    fire();
    EXPECT_EQ(asked, 1) << "and is looked at once a login";
    eventsArrive();
    EXPECT_EQ(asked, 1) << "it is not one of the event list's greetings";
    popups().initialize();
    fire();
    ASSERT_EQ(asked, 2);
    auto levels = popups().list();
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.back().dialog, "TestDailyUIDialog");
    EXPECT_TRUE(LobbyLoginPopupManager::shownToday("test_daily")) << "its day is stored as it is collected";
    popups().initialize();
    fire();
    EXPECT_EQ(asked, 2) << "a daily greeting is not asked again on the same day";
}

}  // namespace
