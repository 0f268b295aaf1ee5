// The main journeys of the screen framework, driven frame by frame: pages and the back key, stacked dialogs,
// queued dialogs, and a dialog destroyed from inside its own click handler.

#include <gtest/gtest.h>

#include "UITestKit.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScenePopUpManager.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIDialog.h"
#include "framework/ui/UIScene.h"
#include "framework/ui/text/AlertDialogs.h"
#include "framework/ui/text/Prompt.h"

using namespace Tavrel;
using namespace uitest;

namespace journeys {

// Records its hooks in one shared list.
std::vector<std::string>& hooks() {
    // One list serves the whole test program and nothing in this file empties it between tests, so
    // a test calls hooks().clear() right before the steps whose order it compares.
    static std::vector<std::string> h;
    return h;
}

// Base is a template parameter, so className() is only found through this->. The name recorded is
// that of the actual screen: PageB inherits the hooks of PageA, yet its entries read "PageB.hide"
// and "PageB.pop".
template <class Base>
struct Recording : Base {
    void note(const std::string& what) { hooks().push_back(this->className() + "." + what); }
};

// The show entry carries the int the page was opened with, or 0 when the argument holds none, so a
// test can tell which argument came back with the page. The derived pages add nothing but a class
// name of their own.
struct PageA : Recording<UIScene> {
    void OnShowScene(const engine::Any& p) override {
        UIScene::OnShowScene(p);
        note("show:" + std::to_string(p.getOr(0)));
    }
    void OnHideScene() override { note("hide"); }
    void OnPush(const engine::Any&) override { note("push"); }
    void OnPop() override { note("pop"); }
};
struct PageB : PageA {};
struct LobbyPage : PageA {};
struct PinnedPage : PageA {};

// The base hook runs before the note, so by the time "hideDialog" is in the list UIDialog has
// finished its own part of hiding.
struct DialogA : Recording<UIDialog> {
    void OnAwakeFinished() override { note("awakeFinished"); }
    void OnHideDialog() override {
        UIDialog::OnHideDialog();
        note("hideDialog");
    }
};
struct DialogB : DialogA {};
struct LoginPopUp : DialogA {};
struct DialogWithoutLayout : DialogA {};

// These constants are not used by name again. Defining them is what ties each class to its
// template path, after which the tests ask for a screen by type or by class name.
const ScreenClass<PageA> kA{"Test/PageA"};
const ScreenClass<PageB> kB{"Test/PageB"};
const ScreenClass<LobbyPage> kLobby{"Test/LobbyPage"};
const ScreenClass<PinnedPage> kPinned{"Test/PinnedPage"};
const ScreenClass<DialogA> kDA{"Test/DialogA"};
const ScreenClass<DialogB> kDB{"Test/DialogB"};
const ScreenClass<LoginPopUp> kLP{"Test/LoginPopUp"};
const ScreenClass<DialogWithoutLayout> kNoLayout{"Test/DialogWithoutLayout"};  // no template is added for it

class Journeys : public ::testing::Test {
  protected:
    void SetUp() override {
        // Maps text keys to the words shown. A label whose template holds a key must come out as
        // the value, which is how the tests tell a translated label from a raw one.
        host = setUp({{"HELLO", "Hello"},
                      {"OK", "OK"},
                      {"CANCEL", "Cancel"},
                      {"温馨提示", "Notice"},
                      {"确定关闭游戏？", "Quit the game?"}});
        // The key is padded with spaces and a tab on purpose: the title must still come out as
        // "Hello", so the lookup has to ignore white space around a key.
        for (auto name : {"PageA", "PageB", "LobbyPage", "PinnedPage"})
            addTemplate(std::string("Test/") + name, {{"Text_title", "  HELLO\t"}});
        // Button_close is what the click handler test presses. DialogWithoutLayout must stay out
        // of this list, since one test depends on it failing to load.
        for (auto name : {"DialogA", "DialogB", "LoginPopUp"})
            addTemplate(std::string("Test/") + name, {{"Button_close"}, {"Text_title", "HELLO"}});
        addPromptTemplates();
    }
    // Both helpers use the child at once, so the key must name a child of that kind on a screen
    // that is loaded.
    std::string text(UITemplate* ui, std::string_view key) { return childOf<FakeText>(ui, key)->text(); }
    void click(UITemplate* ui, std::string_view key) { childOf<FakeButton>(ui, key)->press(); }
    void escape() { UIController::instance()._DoEscape(); }

    RecordingHost* host = nullptr;
    // Bound when the fixture object is constructed, which gtest does before it calls SetUp.
    UIManager& ui = UIManager::instance();
    SceneManager& scenes = SceneManager::instance();
    PopUpManager& popups() { return PopUpManager::instance(); }
};

TEST_F(Journeys, PagesAndTheBackKey) {
    ui.Initialize(1);
    scenes.pushScene<PageA>(engine::Any(1));
    // GetUI hands back the instance that the push has already made; it does not load one itself.
    auto* a = ui.GetUI<PageA>();
    ASSERT_TRUE(a);
    EXPECT_EQ(text(a, "Text_title"), "Hello");
    EXPECT_EQ(childOf<FakeText>(a, "Text_title")->font(), engine::Text().font()) << "no language font loaded";
    EXPECT_EQ(a->node()->name(), "PageA(Clone)");
    scenes.pushScene<PageB>(engine::Any(2));
    auto* b = ui.GetUI<PageB>();
    EXPECT_FALSE(a->IsShow());
    // Drops the entries of the two pushes, so the comparison below sees only what the back key
    // causes.
    hooks().clear();
    escape();
    frames(1);
    // The page on top is hidden and popped before the one below is shown, and that one gets its
    // first argument, 1, again without anybody passing it.
    EXPECT_EQ(hooks(), (std::vector<std::string>{"PageB.hide", "PageB.pop", "PageA.show:1"}));
    EXPECT_FALSE(b->IsShow());
    EXPECT_TRUE(a->IsShow());
    // One closed page fits a cache of size 1, so PageB is kept for reuse and not destroyed.
    EXPECT_TRUE(ui.isParked("PageB"));
    EXPECT_EQ(host->sounds.back(), "btn_return");

    // On the bottom page the key only plays its sound.
    escape();
    EXPECT_EQ(scenes.SceneCount(), 1);
}

TEST_F(Journeys, CacheEvictsBeyondItsSizeButNeverPinned) {
    ui.Initialize(1);
    ui.AddCacheUI<PinnedPage>();
    // A Ref turns false once its screen is destroyed, which a plain pointer could not show. That
    // is how the cache tests see an eviction.
    engine::Ref<UITemplate> a = ui.LoadUI<PageA>(), b = ui.LoadUI<PageB>(), pinned = ui.LoadUI<PinnedPage>();
    // Closed in the order PageA, PinnedPage, PageB. The pinned page takes no place in the cache,
    // so PageA and PageB compete for the single one and PageA, closed earlier, loses it.
    ui.RemoveUI(a.get());
    ui.RemoveUI(pinned.get());
    ui.RemoveUI(b.get());
    // Eviction is looked at after a frame has run, not straight after RemoveUI.
    frames(1);
    EXPECT_FALSE(a) << "the oldest closed screen beyond the cache size is destroyed";
    EXPECT_TRUE(b);
    EXPECT_TRUE(pinned);
    EXPECT_EQ(ui.parkedCount(), 1u);
    EXPECT_FALSE(ui.isLoaded("PageA"));
    // Made again on the next request.
    EXPECT_TRUE(ui.LoadUI<PageA>());

    // Counted as a difference, because errors logged earlier are still in the total.
    int errors = engine::log::errorCount();
    EXPECT_EQ(ui.LoadUI("NoSuchScreen"), nullptr);
    EXPECT_EQ(engine::log::errorCount(), errors + 1);
    EXPECT_EQ(ui.parkedCount(), 1u);
}

TEST_F(Journeys, AskingForAScreenNeverLoadsItAndAnUnknownNameIsAnError) {
    ui.Initialize(1);
    std::vector<std::string> errors;
    // The listener writes to a local vector by reference, so it has to be unsubscribed before the
    // test returns. The checks in between are EXPECTs, which carry on after a failure and so
    // cannot skip that call.
    int id = engine::log::subscribe([&](engine::LogLevel level, std::string_view message, std::string_view) {
        if (level == engine::LogLevel::Error) errors.emplace_back(message);
    });
    EXPECT_EQ(ui.GetUI<PageA>(), nullptr);
    EXPECT_EQ(ui.GetUI("PageA"), nullptr);
    // A name with a prefix in front of the class still counts as known, so it gives null without
    // an error.
    EXPECT_EQ(ui.GetUI("Game.PageA"), nullptr);
    EXPECT_FALSE(ui.isLoaded("PageA"));
    EXPECT_TRUE(errors.empty()) << "a known screen that is not loaded is no mistake";
    EXPECT_EQ(ui.GetUI("NoSuchScreen"), nullptr);
    engine::log::unsubscribe(id);
    EXPECT_EQ(errors, std::vector<std::string>{"[UIManager]: GetUI type param is null, type_name: NoSuchScreen"});
}

TEST_F(Journeys, PeekingNeitherUnparksNorReordersTheCache) {
    ui.Initialize(1);
    engine::Ref<UITemplate> a = ui.LoadUI<PageA>(), b = ui.LoadUI<PageB>();
    // PageA is now the older entry. Had peekUI taken it out of the cache, closing PageB would
    // leave one parked screen, nothing would be evicted and PageA would survive the frame.
    ui.RemoveUI(a.get());
    EXPECT_EQ(ui.peekUI("PageA"), nullptr) << "parked";
    EXPECT_EQ(ui.peekUI("PageB"), b.get());
    EXPECT_EQ(ui.unparkedClasses(), std::vector<std::string>{"PageB"});
    EXPECT_TRUE(ui.isParked("PageA"));
    ui.RemoveUI(b.get());
    frames(1);
    EXPECT_FALSE(a) << "peeking did not make the parked screen the newest";
    EXPECT_TRUE(b);
}

TEST_F(Journeys, RegistryBindsTheFileListByClassName) {
    // Only PageB is both a file and a declared class. The other two entries have no class, which
    // makes one an unknown type and the other a template free for PageA to borrow.
    UIManager::setFileList({{"PageB", "Assets/GameRes/UIObjectTemplates/Other/PageB.objecttemplate"},
                            {"NoSuchClass", "Assets/GameRes/UIObjectTemplates/Other/NoSuchClass.objecttemplate"},
                            {"SharedPage", "Assets/GameRes/UIObjectTemplates/Other/SharedPage.objecttemplate"}});
    ui.Initialize(3);
    EXPECT_EQ(ui.GetUIPath("PageB"), "Assets/GameRes/UIObjectTemplates/Other/PageB.objecttemplate");
    EXPECT_EQ(ui.GetUITypeByName("NoSuchClass"), "");
    // Several classes can share one template; an unknown template name changes nothing.
    UIManager::ResetUIObjectTemplateName<PageA>("SharedPage");
    EXPECT_EQ(ui.GetUIPath("PageA"), "Assets/GameRes/UIObjectTemplates/Other/SharedPage.objecttemplate");
    int errors = engine::log::errorCount();
    UIManager::ResetUIObjectTemplateName<PageA>("Missing");
    EXPECT_EQ(engine::log::errorCount(), errors + 1);
    EXPECT_EQ(ui.GetUIPath("PageA"), "Assets/GameRes/UIObjectTemplates/Other/SharedPage.objecttemplate");
}

TEST_F(Journeys, LeastRecentlyUsedOrder) {
    ui.Initialize(2);
    engine::Ref<UITemplate> a = ui.LoadUI<PageA>(), b = ui.LoadUI<PageB>(), c = ui.LoadUI<LobbyPage>(),
                            d = ui.LoadUI<DialogA>();
    // With room for two, the closes give PageA, PageB, LobbyPage, and PageA goes. Had the repeated
    // close moved PageB to the end, the order of the remaining two would be different, but not
    // which one is evicted here.
    ui.RemoveUI(a.get());
    ui.RemoveUI(b.get());
    ui.RemoveUI(b.get());  // already parked: keeps its place
    ui.RemoveUI(c.get());
    frames(1);
    EXPECT_FALSE(a);
    ASSERT_TRUE(ui.GetUI<PageB>());  // asking takes it out of the cache
    // PageB has left the cache, so LobbyPage and DialogA fill the two places exactly and nothing
    // is evicted.
    ui.RemoveUI(d.get());
    frames(1);
    EXPECT_TRUE(b && c && d);
    EXPECT_FALSE(ui.isParked("PageB"));
    // The size is set by the first Initialize; a later call with 9 leaves it at 2.
    ui.Initialize(9);
    EXPECT_EQ(ui.lruSize(), 2);
}

TEST_F(Journeys, PreloadedScreensAreParkedAndAScreenAlreadyMadeKeepsItsInstance) {
    ui.Initialize(1);
    // Plays the part of a finished preload: an instance is built from the template of the class
    // and handed to the manager under the class name.
    auto preload = [&](const char* cls) {
        ui.OnAssetLoadReceive(cls, uiHost().instantiateTemplate(ui.GetUIPath(cls)));
    };
    engine::Ref<UITemplate> shown = ui.LoadUI<DialogA>();
    preload("PageA");
    preload("PageB");
    preload("LobbyPage");
    EXPECT_EQ(ui.parkedCount(), 3u) << "preloads are parked without an eviction check";
    // DialogA is already on hand, so the second instance is neither registered nor parked and the
    // count stays at 3.
    preload("DialogA");
    EXPECT_EQ(ui.GetUI<DialogA>(), shown.get()) << "the screen already made stays the one the registry holds";
    EXPECT_EQ(ui.parkedCount(), 3u);
    // This makes four parked screens for one place. The three preloads are older than DialogA, so
    // they are the ones evicted and the screen just closed remains.
    ui.RemoveUI(shown.get());
    frames(1);
    EXPECT_TRUE(shown) << "the next close evicts down to one: the oldest preloads go first";
    EXPECT_EQ(ui.parkedCount(), 1u);
    EXPECT_TRUE(ui.isParked("DialogA"));
}

TEST_F(Journeys, DialogsStackAndTheBackKey) {
    ui.Initialize(5);
    // The rule is asked only once no dialog is left to close. Returning false passes the key on,
    // so away from the lobby the usual handling goes ahead; returning true ends it here.
    UIController::addRule(UIController::Stage::AfterDialogs, [] {
        if (!UIController::CheckBackHompPage<LobbyPage>()) return false;
        UIController::ExitGame();
        return true;
    });
    scenes.pushScene<LobbyPage>();
    popups().AddPopUp<DialogA>();
    popups().AddPopUp<DialogB>();
    auto* a = ui.GetUI<DialogA>();
    auto* b = ui.GetUI<DialogB>();
    ASSERT_EQ(popups().getPopUpTplCount(), 2);
    // GetTopLayerData counts from the top: 0 is DialogB, added last, and 1 is DialogA beneath it.
    // Each dialog added lies one depth higher, 11 and then 12.
    EXPECT_EQ(popups().GetTopLayerData(1)->depth(), 11);
    EXPECT_EQ(popups().GetTopLayerData(0)->depth(), 12);
    for (auto* d : {static_cast<UIDialog*>(a), static_cast<UIDialog*>(b)}) {
        // The mask is the first child of the node that holds the dialog, so it can be reached from
        // the dialog alone.
        engine::Node* mask = d->node()->parent()->child(0);
        ASSERT_TRUE(mask->getComponent<UIMaskClick>()) << "each dialog has its own mask behind it";
        EXPECT_GT(d->node()->siblingIndex(), 0) << "the dialog draws after its mask";
        EXPECT_TRUE(mask->activeSelf());
    }

    // A mask click closes the top one; the back key the next.
    b->node()->parent()->child(0)->getComponent<UIMaskClick>()->click();
    EXPECT_FALSE(b->IsShow());
    EXPECT_TRUE(a->IsShow());
    EXPECT_EQ(popups().GetTopLayerData(0)->depth(), 11);
    escape();
    EXPECT_EQ(popups().getPopUpTplCount(), 0);

    // During a locked guide step the key does nothing.
    popups().AddPopUp<DialogA>();
    host->locked = true;
    escape();
    EXPECT_EQ(popups().getPopUpTplCount(), 1);
    host->locked = false;
    // Unlocked again, the same key closes the dialog that it left alone a moment ago.
    escape();

    // None left: ask whether to quit, and quit on confirm.
    escape();
    auto* confirm = ui.GetUI<ConfirmDialog>();
    // ASSERT and not EXPECT, since the lines below go through the pointer.
    ASSERT_TRUE(confirm && confirm->IsShow());
    EXPECT_EQ(text(confirm, "Text_content"), "Quit the game?");
    EXPECT_EQ(text(confirm, "Text_title"), "Notice");
    EXPECT_EQ(text(confirm, "Text_Confirm"), "OK");
    click(confirm, "Button_confirm");
    EXPECT_EQ(host->quits, 1);
}

TEST_F(Journeys, QueuedDialogsGiveWayAndReturn) {
    // With no cache, any screen that is really closed is gone after a frame. A displaced dialog
    // has to live through that, because it keeps its entry.
    ui.Initialize(0);
    scenes.pushScene<LobbyPage>();
    // Limit ties the request to the lobby, which matters at the end of the test, when another page
    // covers it.
    ScenePopUpManager::Create<LoginPopUp>({}, ToInt(DialogExclusiveLevel::FIRST_CHARGE)).Limit<LobbyPage>().Show();
    engine::Ref<LoginPopUp> popUp = ui.GetUI<LoginPopUp>();
    ASSERT_TRUE(popUp && popUp->IsShow());

    std::vector<std::string> order;
    Prompt::OKCancel options;
    // Holds the confirm button back for three seconds and shows a countdown in its place.
    options.waiting_seconds = 3;
    options.ok_click_callback = {[] { hooks().push_back("ok"); }};
    options.hide_callback = {[] { hooks().push_back("hide"); }};
    Prompt::alertOKCancel("Sure?", options);
    auto* confirm = ui.GetUI<ConfirmDialog>();
    ASSERT_TRUE(confirm && confirm->IsShow());
    EXPECT_FALSE(popUp->IsShow()) << "displaced by the higher level";
    EXPECT_EQ(popups().getPopUpTplCount(), 2) << "the displaced dialog keeps its entry";

    std::vector<std::string> counts{text(confirm, "Text_waiting")};
    for (int second = 0; second < 3; ++second) {
        EXPECT_FALSE(childOf<FakeButton>(confirm, "Button_confirm")->node()->activeSelf());
        // Sixty frames make one second of test time, so each pass reads the label one tick later.
        frames(60);
        counts.push_back(text(confirm, "Text_waiting"));
    }
    // The last reading is "1" again: when the count runs out the label is not rewritten to "0",
    // the confirm button simply takes its place.
    EXPECT_EQ(counts, (std::vector<std::string>{"3", "2", "1", "1"}));
    EXPECT_TRUE(childOf<FakeButton>(confirm, "Button_confirm")->node()->activeSelf());
    EXPECT_FALSE(childOf<FakeButton>(confirm, "Button_waiting")->node()->activeSelf());

    hooks().clear();
    click(confirm, "Button_confirm");
    // The hide callback comes before the ok callback, so whatever runs on ok finds the hide
    // callback already done.
    EXPECT_EQ(hooks(), (std::vector<std::string>{"hide", "LoginPopUp.hideDialog", "ok"}));
    EXPECT_TRUE(popUp->IsShow()) << "the pop-up returns";
    frames(1);
    EXPECT_FALSE(ui.isLoaded("ConfirmDialog")) << "cache size 0: evicted at the end of the frame";

    // Another page on top hides it, and its mask with it; coming back shows it again.
    auto maskShown = [&] {
        // Find gives the place counted from the bottom, or a negative number when the dialog has
        // no entry, while GetTopLayerData counts from the top. With two entries, place 0 becomes 2
        // - 1 - 0 = 1.
        const int at = popups().container().Find(popUp.get());
        const auto* entry = at < 0 ? nullptr : popups().GetTopLayerData(popups().getPopUpTplCount() - 1 - at);
        return entry && entry->mask_gameobject && entry->mask_gameobject->activeSelf();
    };
    EXPECT_TRUE(maskShown());
    // PageA is not the page the request was limited to, so the pop-up gives way until the lobby is
    // on top again.
    scenes.pushScene<PageA>();
    EXPECT_FALSE(popUp->IsShow());
    EXPECT_FALSE(maskShown()) << "a mask with no dialog over the other page would take its next tap";
    scenes.popScene();
    EXPECT_TRUE(popUp->IsShow());
    EXPECT_TRUE(maskShown());
}

TEST_F(Journeys, QueueRulesForLevelsPagesAndRepeats) {
    ui.Initialize(5);
    scenes.pushScene<LobbyPage>();
    // A second request for the dialog that is up is dropped when it closes.
    Prompt::alertOKCancel("first");
    Prompt::alertOKCancel("second");
    auto* confirm = ui.GetUI<ConfirmDialog>();
    EXPECT_EQ(text(confirm, "Text_content"), "first");
    click(confirm, "Button_cancel");
    EXPECT_FALSE(confirm->IsShow()) << "the waiting request of the same class went with it";

    // The best of the any-page and the page's own heap wins; a tie goes to the page's own request.
    struct Case {
        // Levels of the request open to any page and of the one limited to the lobby.
        int any, own;
        const char* shown;
    };
    // With 12 against 10 the higher level wins, so DialogA shows although it is not tied to the
    // page. With 10 against 10 the lobby's DialogB goes first, although it was asked for later.
    for (auto c : {Case{12, 10, "DialogA"}, Case{10, 10, "DialogB"}}) {
        Prompt::alertOKCancel("hold");  // a higher request holds both back
        ScenePopUpManager::Create<DialogA>({}, c.any).Show();
        ScenePopUpManager::Create<DialogB>({}, c.own).Limit<LobbyPage>().Show();
        click(ui.GetUI<ConfirmDialog>(), "Button_cancel");
        ASSERT_TRUE(ScenePopUpManager::instance().shown());
        EXPECT_EQ(ScenePopUpManager::instance().shown()->type, c.shown);
        // Nothing may be up when the next case begins, or its "hold" would not meet the same
        // starting point.
        popups().RemoveAllPopUp();
        EXPECT_EQ(ScenePopUpManager::instance().shown(), nullptr);
    }
}

// A request whose dialog cannot be made is dropped, and the next one shows instead of waiting behind it.
TEST_F(Journeys, ARequestWhoseDialogCannotBeMadeGivesWayToTheNext) {
    ui.Initialize(5);
    scenes.pushScene<LobbyPage>();
    Prompt::alertOKCancel("hold");  // a higher request holds both back
    // Level 12 puts the broken request ahead of the level 10 one, so it is tried first and its
    // failure is what has to let DialogA through.
    ScenePopUpManager::Create<DialogWithoutLayout>({}, 12).Show();
    ScenePopUpManager::Create<DialogA>({}, 10).Show();
    click(ui.GetUI<ConfirmDialog>(), "Button_cancel");
    ASSERT_TRUE(ScenePopUpManager::instance().shown());
    EXPECT_EQ(ScenePopUpManager::instance().shown()->type, "DialogA");
    auto* a = ui.GetUI<DialogA>();
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->IsShow());
}

TEST_F(Journeys, DialogEvictedInsideItsOwnClickHandler) {
    ui.Initialize(0);
    popups().AddPopUp<DialogA>();
    engine::Ref<DialogA> a = ui.GetUI<DialogA>();
    // The press runs the close from within a button the dialog owns, so the dialog is still on the
    // call stack when it is evicted. The registry forgets it at once, but the object has to last
    // until the handler has returned.
    click(a.get(), "Button_close");
    EXPECT_TRUE(a) << "destruction waits for the end of the frame";
    EXPECT_FALSE(ui.isLoaded("DialogA"));
    frames(1);
    EXPECT_FALSE(a);
    // Reopening makes a fresh one, which closes the same way.
    popups().AddPopUp<DialogA>();
    click(ui.GetUI<DialogA>(), "Button_close");
    frames(1);
    EXPECT_EQ(popups().getPopUpTplCount(), 0);
}

}  // namespace journeys
