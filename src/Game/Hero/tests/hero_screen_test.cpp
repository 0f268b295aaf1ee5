// The hero page with the sample heroes, from the packed sample content: what it shows, the walk along the
// sorted list with the requests it sends, the arrows at the ends, and a headless picture to look at.

#include <gtest/gtest.h>

#include <filesystem>

#include "Game/Battle/BattleWidgetEffects.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/ui/HeroArrayUIScene.h"
#include "Game/Hero/ui/HeroUIScene.h"
#include "Game/Player/User.h"
#include "Game/Player/tests/PlayerTestKit.h"
#include "HeroProtocol.pb.h"
#include "engine/layout/LayoutKeys.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/net/tests/LoopbackHttpServer.h"
#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/AudioManager.h"
#include "framework/assets/FilePathHelper.h"
#include "framework/net/GameService.h"
#include "framework/net/HttpService.h"
#include "framework/net/tests/PushTestKit.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITemplateSource.h"
#include "framework/ui/tests/ShotKit.h"
#include "framework/ui/tests/UITestKit.h"

namespace fs = std::filesystem;
using Reply = loopback::LoopbackHttpServer::Reply;

namespace {

// Builds one roster entry. The hid is the fixed prefix "7000000" with the id added, so "004" gives
// "7000000004", the string a test must pass to getHero. The star is derived from awake, so awake 7
// gives star 35. State and position stay unset.
ProtoMessage::MsgHeroInfo heroMessage(const std::string& id, int cid, int level, int awake, int64_t fight) {
    ProtoMessage::MsgHeroInfo msg;
    msg.set_hid("7000000" + id);
    msg.set_cid(cid);
    msg.set_level(level);
    msg.set_awake(awake);
    msg.set_star(awake * 5);
    msg.set_fight_value(fight);
    return msg;
}

std::vector<std::pair<std::string, std::string>> englishTexts() {
    return shotkit::englishTexts(
        {"/content/texts.en.csv", "/src/Game/Hero/content/texts.en.csv", "/src/Game/Lobby/content/texts.en.csv"});
}

// Fixture that gives each test a mounted content pack, a window, a loopback server and a roster of
// three heroes. The helpers below reach the page's widgets by binder key, so the tests depend on
// those keys and not on the layout tree.
class HeroScreen : public ::testing::Test {
  protected:
    // The order matters: content and window come first, then the UI with its texts and layouts,
    // then the server address, and last the heroes the page will read. A skip or a fatal failure
    // leaves early, and the test body does not run, but GoogleTest still calls TearDown.
    void SetUp() override {
        fs::path pack = shotkit::packer();
        if (pack.empty()) GTEST_SKIP() << "corvala-pack is not built";
        shotkit::mountAndOpen(pack, out, window);
        // A fatal assertion inside mountAndOpen only returns from that helper, so SetUp has to
        // look for it and stop itself.
        if (HasFatalFailure()) return;
        uitest::setUp(englishTexts());
        playertest::addLayouts({playertest::sourceDir() / "src/Game/Hero/ui",
                                playertest::sourceDir() / "src/Game/Lobby/ui",
                                playertest::sourceDir() / "src/framework/ui/text/ui"});
        pushkit::useSteppedClock();
        // Whatever the path, a request gets status 200 and the same one-byte body, so what the
        // page shows of a hero has to come from the roster synced below.
        server.setResponder([](const auto&) { return Reply{200, std::string(1, '\x01')}; });
        // The server is a member of the fixture and so is new for each test; its port has to be
        // read again here each time.
        GameService::SetHostAddress("http://127.0.0.1:" + std::to_string(server.port) + "/");
        User::name = "Alden";

        ProtoMessage::MsgHeroInfoResult roster;
        *roster.add_hero_infos() = heroMessage("000", 1000, 35, 7, 52000);
        *roster.add_hero_infos() = heroMessage("001", 1001, 60, 5, 48100);
        *roster.add_hero_infos() = heroMessage("002", 1002, 40, 3, 30250);
        HeroProxy::getInstance().SyncHeros(&roster, true);
        // The store outlives a test: the page opens on the hero a fresh login would show, not on the one an
        // earlier test walked to.
        HeroProxy::getInstance().setShowHero(nullptr, false);
    }
    // Pages are popped and two frames run while the window still exists; then the window is
    // closed, and the content directory goes last. The error_code overload keeps a failed removal
    // from throwing.
    void TearDown() override {
        // The scene stack outlives a test: a page left on it would take the next test's push of the same page
        // for a repeat and never show it.
        Tavrel::SceneManager::instance().popAllScene();
        uitest::frames(2);
        engine::Window::close();
        std::error_code ignored;
        fs::remove_all(out, ignored);
    }

    // Returns the page on top of the scene stack after three frames, or null when the top scene is
    // not a HeroUIScene. Callers assert on the result before they use it.
    HeroUIScene* open(const std::string& param = {}) {
        HeroUIScene::Open(param);
        uitest::frames(3);
        return dynamic_cast<HeroUIScene*>(Tavrel::SceneManager::instance().PeekScene());
    }
    // Looks a widget up by its binder key and expected type. The result is null when the page node
    // carries no binder, so callers check it.
    template <class T>
    T* bound(HeroUIScene* page, std::string_view key) {
        auto binder = page->node()->getComponent<Tavrel::UIBinder>();
        return binder ? binder->GetUIComponent<T>(key, false) : nullptr;
    }
    // A key that is not bound counts as not shown. The check is on the whole hierarchy, so a
    // widget under a hidden parent is not shown either.
    bool shown(HeroUIScene* page, std::string_view key) {
        auto* c = bound<engine::Component>(page, key);
        return c && c->node()->activeInHierarchy();
    }
    std::string text(HeroUIScene* page, std::string_view key) {
        auto* t = bound<engine::Text>(page, key);
        return t ? t->text() : "<none>";
    }
    // The assertion returns from this helper only; the calling test goes on after a missing
    // button. The single frame lets the page react to the press before the caller checks it.
    void tap(HeroUIScene* page, std::string_view key) {
        auto* b = bound<engine::Button>(page, key);
        ASSERT_TRUE(b) << key;
        b->press();
        uitest::frames(1);
    }
    // Lets the traffic settle, then counts the requests seen since the test began whose path
    // contains the given text. The count is a running total, not the number since the last call.
    int posts(const std::string& path) {
        EXPECT_TRUE(pushkit::settle(0));
        int n = 0;
        for (const auto& s : server.seen()) n += s.path.find(path) != std::string::npos ? 1 : 0;
        return n;
    }
    void shot(const std::string& name) {
        uitest::frames(3);
        EXPECT_TRUE(shotkit::save(window, name));
    }

    // The process id keeps test processes that run side by side out of each other's directory.
    // Tests of one process share the name, which is why TearDown removes it.
    fs::path out = fs::temp_directory_path() / ("corvala_hero_screen_" + std::to_string(::getpid()));
    engine::Window* window = nullptr;
    loopback::LoopbackHttpServer server;
};

// Expected names and values are read from the store's own sorted list, so the test holds for
// whatever order the sort gives the three heroes.
TEST_F(HeroScreen, ShowsTheHeroAndWalksTheSortedListWithArrowsHiddenAtTheEnds) {
    HeroUIScene* page = open();
    ASSERT_TRUE(page);
    std::vector<HeroRef> order = HeroProxy::getInstance().getHeroSortList();
    // This has to be a fatal check, since order[1] and order[2] are indexed below.
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(HeroProxy::getInstance().getShowHero(), order.front());
    EXPECT_EQ(text(page, "Text_hero_name"), order.front()->getNameShow());
    EXPECT_EQ(text(page, "Text_fight_value"), std::to_string(order.front()->fight_value));
    EXPECT_FALSE(shown(page, "Button_prev")) << "the first hero has no previous";
    EXPECT_TRUE(shown(page, "Button_next"));
    shot("hero_screen.png");

    tap(page, "Button_next");
    EXPECT_EQ(HeroProxy::getInstance().getShowHero(), order[1]);
    EXPECT_EQ(text(page, "Text_hero_name"), order[1]->getNameShow());
    EXPECT_EQ(text(page, "Text_fight_value"), std::to_string(order[1]->fight_value));
    EXPECT_TRUE(shown(page, "Button_prev"));
    EXPECT_TRUE(shown(page, "Button_next"));

    tap(page, "Button_next");
    EXPECT_EQ(HeroProxy::getInstance().getShowHero(), order[2]);
    EXPECT_FALSE(shown(page, "Button_next")) << "the last hero has no next";
    // Three heroes have been shown by now, in two steps. The lower bound of two leaves room for
    // further requests, such as one sent when the page opens.
    EXPECT_GE(posts("lobby/out/get_hero_info"), 2);
    EXPECT_GE(posts("lobby/out/get_hero_attribute"), 2);
    shot("hero_screen_last.png");

    tap(page, "Button_prev");
    EXPECT_EQ(HeroProxy::getInstance().getShowHero(), order[1]);
}

// Listens to the sounds by name and looks for the effect node under the figure, first before, then
// during and then after the level-up.
TEST_F(HeroScreen, TheHeroSpeaksALineOfItsSkinAndALevelUpBurstsOverTheFigure) {
    std::vector<std::string> heard;
    Tavrel::AudioManager::observePlays([&](const std::string& name) { heard.push_back(name); });
    auto voices = [&] {
        int n = 0;
        // rfind with position 0 tests for a prefix: a name that begins with "HeroVoice/" counts,
        // one that has it further in does not.
        for (const auto& name : heard) n += name.rfind("HeroVoice/", 0) == 0 ? 1 : 0;
        return n;
    };
    HeroUIScene* page = open();
    ASSERT_TRUE(page);
    EXPECT_EQ(voices(), 1) << "the figure speaks once when it comes: " << ::testing::PrintToString(heard);

    auto* figure_slot = bound<engine::Component>(page, "SceneObject_hero_skin");
    ASSERT_TRUE(figure_slot);
    engine::Node* figure_root = figure_slot->node();
    EXPECT_FALSE(figure_root->getComponentInChildren<BattleEffectPicture>());
    // The success handler is called directly, so the burst is tested without a level-up request or
    // its answer.
    page->OnLevelUpSuccess();
    uitest::frames(2);
    EXPECT_TRUE(figure_root->getComponentInChildren<BattleEffectPicture>()) << "the burst stands on the figure";
    shot("hero_screen_level_up.png");
    // With the two frames above and the three that shot runs, 155 frames have passed since the
    // burst began.
    uitest::frames(150);
    EXPECT_FALSE(figure_root->getComponentInChildren<BattleEffectPicture>()) << "and is gone after its second";
    // The callback holds a reference to the local vector, so it is detached before that vector
    // goes away.
    Tavrel::AudioManager::observePlays({});
}

TEST_F(HeroScreen, ALinkParameterThatNamesNoTabOpensTheArmourTab) {
    // A link's parameter is table or server text: one that is no number, or names no tab, opens the first tab,
    // and the page is drawn whole.
    for (const char* param : {"abc", "3"}) {
        HeroUIScene* page = open(param);
        ASSERT_TRUE(page) << param;
        auto* armour = bound<engine::Toggle>(page, "Toggle_tab_armor");
        ASSERT_TRUE(armour);
        EXPECT_TRUE(armour->isOn()) << param;
        EXPECT_EQ(text(page, "Text_hero_name"), HeroProxy::getInstance().getShowHero()->getNameShow()) << param;
        auto* slot = bound<engine::Component>(page, "MainMenu_slot");
        ASSERT_TRUE(slot);
        EXPECT_GT(slot->node()->childCount(), 0u) << "the main menu bar is docked: " << param;
        // The page must leave the stack before the next parameter is tried, or the second Open
        // would be taken for a repeat of the page already on top.
        Tavrel::SceneManager::instance().popScene();
        uitest::frames(2);
    }
}

// Counts the live sound entries that are not music, before and after another page is opened over
// the hero page.
TEST_F(HeroScreen, LeavingThePageSilencesTheHerosVoice) {
    auto sounds = [] {
        int n = 0;
        for (const auto& entry : Tavrel::AudioManager::Instance()->spawnedAudio()) n += entry->isMusic ? 0 : 1;
        return n;
    };
    HeroUIScene* page = open();
    ASSERT_TRUE(page);
    ASSERT_GT(sounds(), 0) << "the figure speaks when it comes";
    // Listening starts only after the page has opened, so the failure message lists just the
    // sounds played while leaving.
    std::vector<std::string> heard;
    Tavrel::AudioManager::observePlays([&](const std::string& name) { heard.push_back(name); });
    HeroArrayUIScene::Open();
    uitest::frames(2);
    Tavrel::AudioManager::observePlays({});
    // Shows that the page really changed, without which the silence would prove nothing. The old
    // pointer is only compared, not dereferenced, as the page may be gone.
    EXPECT_NE(Tavrel::SceneManager::instance().PeekScene(), page) << "the page is left";
    EXPECT_EQ(sounds(), 0) << "no line goes on after the page is left: " << ::testing::PrintToString(heard);
}

TEST_F(HeroScreen, TheJobIconFollowsTheShownHeroBeforeItsDetailsCome) {
    // The stand-in here answers the details with no hero, as a lost or late answer leaves the page.
    ProtoMessage::MsgHeroInfoResult archer;
    *archer.add_hero_infos() = heroMessage("004", 1004, 15, 1, 4300);
    HeroProxy::getInstance().SyncHeros(&archer, true);
    HeroUIScene* page = open();
    ASSERT_TRUE(page);
    auto job = [&] {
        auto* image = bound<engine::Image>(page, "Image_job");
        return image && image->sprite() ? image->sprite()->name : std::string("<none>");
    };
    EXPECT_NE(job().find("img_job1.png"), std::string::npos) << job();
    // The shown hero changes while the page stays open, and the icon must go from job 1 to job 2
    // from the stored record alone.
    HeroProxy::getInstance().setShowHero(HeroProxy::getInstance().getHero(std::string("7000000004")), true);
    uitest::frames(2);
    EXPECT_NE(job().find("img_job2.png"), std::string::npos) << job();
}

}  // namespace
