// The shop scene's panels built from their layouts: which buttons each tab shows, and when the arena tab asks
// for the arena's own state.

#include <gtest/gtest.h>

#include "Game/Arena/ArenaProxy.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Shop/ShopScreens.h"
#include "Game/Shop/ui/ShopUIScene.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIScene.h"
#include "framework/ui/text/AlertDialogs.h"
#include "framework/ui/text/Lang.h"

namespace {

// A page under the shop, so that the alert has a page to show on.
struct BasePage : Tavrel::UIScene {};
const Tavrel::ScreenClass<BasePage> kBasePage{"Shot/ShopBasePage"};

class ShopPanels : public herotest::HeroScreens {
  protected:
    ShopPanels() : HeroScreens({"src/Game/Shop/ui", "src/Game/Item/ui"}) {}
    ShopUIScene* open(ShopTab tab) {
        ShopUIScene::Open(tab);
        playertest::settle();
        return Tavrel::UIManager::instance().GetUI<ShopUIScene>();
    }
};

// The gem shop has no refresh; every other tab shows it, and the help button only where the panel has a help
// entry to open (the mystic and star stone shops).
TEST_F(ShopPanels, EveryTabButTheGemShopShowsItsRefreshButton) {
    struct Case {
        ShopTab tab;
        bool help, refresh;
    } cases[] = {
        {ShopTab::TAB_MYSTICAL, true, true},   {ShopTab::TAB_GOLD, false, false},
        {ShopTab::TAB_STAR_STONE, true, true}, {ShopTab::TAB_GUILD, false, true},
        {ShopTab::TAB_ARENA, false, true},     {ShopTab::TAB_HONOR, false, true},
        {ShopTab::TAB_ABYSS, false, true},     {ShopTab::TAB_GUILD_APPLE, false, true},
    };
    auto* scene = open(ShopTab::TAB_MYSTICAL);
    ASSERT_TRUE(scene);
    for (const Case& c : cases) {
        scene->SwitchPanel(c.tab);
        playertest::frames(2);
        auto* panel = scene->panel(c.tab);
        ASSERT_TRUE(panel) << static_cast<int>(c.tab);
        ASSERT_EQ(scene->panelOnView(), panel) << static_cast<int>(c.tab);
        EXPECT_EQ(shown(panel, "Button_help"), c.help) << static_cast<int>(c.tab);
        EXPECT_EQ(shown(panel, "Button_refresh"), c.refresh) << static_cast<int>(c.tab);
    }
}

// A tab below its level refuses with a toast that rises over the goods, clear of the tabs it is about.
TEST_F(ShopPanels, ALockedTabsToastRisesClearOfTheTabs) {
    User::level = 11;
    auto* scene = open(ShopTab::TAB_MYSTICAL);
    ASSERT_TRUE(scene);
    engine::Node* honor = scene->node()->findDeep("Toggle_honor");
    ASSERT_TRUE(honor && honor->parent());
    const auto tabs = honor->parent()->worldCorners();
    engine::PointerEventData click = pointerOver(honor);
    honor->getComponent<engine::Toggle>()->onPointerClick(click);
    playertest::frames(1);
    ASSERT_EQ(toasts, (std::vector<std::string>{"Opens at level 12."}));
    engine::Node* layer = Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::TIPS);
    int seen = 0;
    for (int frame = 0; frame < 90; ++frame, playertest::frames(1)) {
        for (std::size_t i = 0; i < layer->childCount(); ++i) {
            engine::Node* toast = layer->child(i);
            if (!toast->activeInHierarchy() || !toast->getComponent<Tavrel::AutoAlert>()) continue;
            ++seen;
            const auto box = toast->worldCorners();
            EXPECT_LT(box[1].y, tabs[0].y) << "frame " << frame << ": the toast lies over the tab row";
        }
    }
    EXPECT_GT(seen, 0) << "no toast was drawn";
}

// The buy alert leads to the tab it names: without the shop the scene opens on it; with the shop on view under a
// pop-up, the pop-ups close and the same scene switches to the tab, pushing nothing more.
TEST_F(ShopPanels, TheGoShopAlertShowsTheShopOnItsTab) {
    auto& ui = Tavrel::UIManager::instance();
    auto& scenes = Tavrel::SceneManager::instance();
    auto goShop = [&ui](ShopTab tab) {
        Utils::ShowGoShopDialog(tab);
        playertest::frames(3);
        auto* alert = ui.GetUI<Tavrel::ConfirmDialog>();
        EXPECT_TRUE(alert && alert->node()->activeInHierarchy()) << static_cast<int>(tab);
        if (!alert) return;
        EXPECT_EQ(text(alert, "Text_content"), "");
        EXPECT_EQ(text(alert, "Text_Confirm"), Lang::get("BUY"));
        tap(alert, "Button_confirm");
        playertest::settle();
    };
    shotkit::addPlainPage("Shot/ShopBasePage", engine::Color::rgba8(44, 39, 66));
    scenes.pushScene<BasePage>();
    playertest::settle();
    const int below = scenes.SceneCount();
    goShop(ShopTab::TAB_STAR_STONE);
    auto* scene = ui.GetUI<ShopUIScene>();
    ASSERT_TRUE(scene && scene->IsShow());
    EXPECT_EQ(scenes.SceneCount(), below + 1);
    EXPECT_EQ(scene->panelOnView(), scene->panel(ShopTab::TAB_STAR_STONE));

    Tavrel::openScreen(BuyCoinScreen{});
    playertest::frames(3);
    ASSERT_TRUE(Tavrel::PopUpManager::instance().GetTopLayerData());
    goShop(ShopTab::TAB_GOLD);
    EXPECT_FALSE(Tavrel::PopUpManager::instance().GetTopLayerData()) << "every pop-up closes";
    EXPECT_EQ(ui.GetUI<ShopUIScene>(), scene);
    EXPECT_EQ(scenes.SceneCount(), below + 1) << "the shop on view is not pushed again";
    EXPECT_EQ(scene->panelOnView(), scene->panel(ShopTab::TAB_GOLD));
}

// Showing the arena tab asks once, and so does each arena-shop purchase while it is on view; hidden, it asks
// nothing.
TEST_F(ShopPanels, TheArenaTabAsksForTheArenaStateOnShowAndAfterEachPurchase) {
    constexpr const char* kSelf = "lobby/out/get_user_arena_user_info";
    auto purchase = [] { ArenaProxy::getInstance().observer.update(ArenaProxy::OBSERVER_ARENA_SHOP_ON_GOODS_BUY); };
    auto* scene = open(ShopTab::TAB_GOLD);
    ASSERT_TRUE(scene);
    const std::size_t before = sent(kSelf).size();
    scene->SwitchPanel(ShopTab::TAB_ARENA);
    EXPECT_EQ(sent(kSelf).size(), before + 1);
    purchase();
    EXPECT_EQ(sent(kSelf).size(), before + 2);
    scene->SwitchPanel(ShopTab::TAB_HONOR);
    purchase();
    EXPECT_EQ(sent(kSelf).size(), before + 2) << "the honour tab on view asks nothing";
}

}  // namespace
