// The hero archive page over the sample world: the codex lists owned and missing heroes by job, its icons open
// the hero page or the fragment summon, and tabs whose panels are still to come keep the codex shown.

#include <gtest/gtest.h>

#include "Game/Hero/HeroUIScene.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/HeroArchive/HeroArchiveUIScene.h"
#include "Game/HeroArchive/ui/HeroArchivePanelUITpl.h"
#include "Game/Summon/SummonProxy.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"

namespace {

class Archive : public herotest::HeroScreens {
  protected:
    void SetUp() override {
        HeroScreens::SetUp();
        auto src = playertest::sourceDir() / "src";
        playertest::addLayouts({src / "Game/HeroArchive/ui", src / "Game/Hero/ui", src / "Game/Lobby/ui",
                                src / "Game/Player/ui", src / "Game/Item/ui", src / "Game/Summon/ui",
                                src / "framework/ui/text/ui"});
    }
    HeroArchiveUIScene* open() {
        HeroArchiveUIScene::Open();
        playertest::frames(3);
        return Tavrel::UIManager::instance().GetUI<HeroArchiveUIScene>();
    }
    static std::vector<std::string> names(const std::vector<HeroArchiveIconUITpl*>& icons, bool owned) {
        std::vector<std::string> out;
        for (auto* icon : icons)
            if (icon->isHero() == owned) out.push_back(icon->node()->name());
        return out;
    }
};

TEST_F(Archive, TheCodexListsOwnedHeroesFirstThenTheMissingOnesOfReachableQuality) {
    auto* scene = open();
    ASSERT_NE(scene, nullptr);
    auto* codex = scene->codex();
    ASSERT_NE(codex, nullptr);
    auto owned = names(codex->items(), true);
    ASSERT_EQ(owned.size(), HeroProxy::getInstance().getHeroList().size());
    EXPECT_EQ(owned.front(), "Scene_HeroArchive_HeroInfo_main_Name") << "the main hero comes first";
    // 2041 (quality level 6) before 2038 (5): the all filter sorts missing heroes by quality level.
    EXPECT_EQ(names(codex->items(), false),
              (std::vector<std::string>{"HeroArchiveIconUITpl2041", "HeroArchiveIconUITpl2038"}));
    EXPECT_TRUE(shown(codex, "Go_los_title"));
    playertest::frames(60);
    shot("hero_archive_codex.png");

    tap(codex, "Button_archer");
    EXPECT_EQ(codex->jobType(), 2);
    for (auto* icon : codex->items()) EXPECT_EQ(HeroConfig::Get(icon->cid())->job, 2) << icon->node()->name();
    EXPECT_EQ(names(codex->items(), false), (std::vector<std::string>{"HeroArchiveIconUITpl2038"}));
    tap(codex, "Button_wizard");
    EXPECT_FALSE(shown(codex, "Go_los_title")) << "no missing wizard";
}

TEST_F(Archive, ThePlayersReachLimitsTheMissingHeroes) {
    User::level = 1;
    SummonProxy::getInstance().max_place_id = 0;
    EXPECT_EQ(HeroArchivePanelUITpl::CalculateHeroQualityLevel() >= 5, true);
    SummonProxy::getInstance().max_place_id = 11;
    EXPECT_EQ(HeroArchivePanelUITpl::CalculateHeroQualityLevelOld(), 8);
    EXPECT_EQ(HeroArchivePanelUITpl::CalculateHeroQualityLevel(), 8);
    SummonProxy::getInstance().max_place_id = 3;
    EXPECT_EQ(HeroArchivePanelUITpl::CalculateHeroQualityLevelOld(), 5);
}

TEST_F(Archive, IconsOpenTheHeroPageOrTheFragmentSummon) {
    auto* scene = open();
    ASSERT_NE(scene, nullptr);
    HeroArchiveIconUITpl* lia = nullptr;
    for (auto* icon : scene->codex()->items())
        if (icon->node()->name() == "Scene_HeroArchive_HeroInfo_1001_Name") lia = icon;
    ASSERT_NE(lia, nullptr);
    tap(lia, "Button_click");
    playertest::frames(3);
    EXPECT_EQ(Tavrel::SceneManager::instance().PeekSceneName(), "HeroUIScene");
    EXPECT_EQ(HeroProxy::getInstance().getShowHero()->cid, 1001);
}

TEST_F(Archive, ATabWithoutItsPanelKeepsTheCodex) {
    auto* scene = open();
    ASSERT_NE(scene, nullptr);
    auto* talent = bound<engine::Toggle>(scene, "Toggle_tab_talent");
    ASSERT_TRUE(talent);
    talent->setIsOn(true);
    playertest::frames(2);
    EXPECT_TRUE(bound<engine::Toggle>(scene, "Toggle_tab_acrhive")->isOn());
    EXPECT_FALSE(talent->isOn());
    EXPECT_TRUE(scene->codex()->node()->activeSelf());
}

}  // namespace

#include "Game/HeroArchive/HeroPalaceProxy.h"
#include "Game/HeroArchive/ui/HeroPalacePanelUITpl.h"
#include "UserProtocol.pb.h"

namespace {

class PalaceTab : public Archive {
  protected:
    void SetUp() override {
        Archive::SetUp();
        Tavrel::CommonGlobalConfig::Instance().LINEUP_ONE_AWAKE_STR_ADD_GLARENESS = 10;
        ProtoMessage::MsgLobbyUserInfoResult user;
        auto* lia = user.add_palace_info_list();
        lia->set_cid(1001);
        lia->set_awake_lineup_star("1|2|3");
        HeroPalaceProxy::getInstance().OnUserInfoResult(user);
    }
    HeroPalacePanelUITpl* openTab() {
        auto* scene = open();
        if (!scene) return nullptr;
        auto* toggle = bound<engine::Toggle>(scene, "Toggle_tab_palace");
        if (!toggle) return nullptr;
        toggle->setIsOn(true);
        playertest::frames(3);
        return scene->palaceTab();
    }
};

TEST_F(PalaceTab, TheTabListsEveryHeroOfTheQualityAndGreysThoseNotLinedUp) {
    HeroPalaceProxy::getInstance().record_show_quality_level = 6;  // SSR: Lia 1001 and Nessa 1011
    auto* tab = openTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->node()->activeInHierarchy());
    std::vector<std::string> names;
    for (auto* icon : tab->icons()) names.push_back(icon->node()->name());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Scene_HeroPalaceInfo1001_Name", "Scene_HeroPalaceInfo1011_Name",
                                               "Scene_HeroPalaceInfo2041_Name"}));
    for (auto* icon : tab->icons()) {
        const bool lined = icon->cid() == 1001;
        EXPECT_EQ(text(icon, "Text_contribution_value"), lined ? "30" : "0") << icon->cid();
    }
    EXPECT_EQ(text(tab, "Text_total_glareness"), "Glareness: 30");
    EXPECT_EQ(text(tab, "Text_progress"), "Next gear: 30/50");
    playertest::frames(60);
    shot("hero_archive_palace.png");

    tap(tab, "Button_addition");
    EXPECT_TRUE(shown(tab, "Glareness_show"));
    EXPECT_EQ(tab->gearRows().size(), 6u);
    shot("hero_archive_palace_gears.png");
}

TEST_F(PalaceTab, TheTopQualityTabWaitsForLevelSixty) {
    auto* tab = openTab();
    ASSERT_NE(tab, nullptr);
    HeroPalaceProxy::getInstance().record_show_quality_level = 1;
    bound<engine::Toggle>(tab, "Toggle_7")->setIsOn(true);
    playertest::frames(2);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Opens at level 60.");
    EXPECT_EQ(HeroPalaceProxy::getInstance().record_show_quality_level, 1);
    User::level = 60;
    bound<engine::Toggle>(tab, "Toggle_6")->setIsOn(true);
    bound<engine::Toggle>(tab, "Toggle_7")->setIsOn(true);
    playertest::frames(2);
    EXPECT_EQ(HeroPalaceProxy::getInstance().record_show_quality_level, 7);
}

TEST(PalaceGearList, TheListMovesToTheGearReached) {
    EXPECT_FALSE(HeroPalacePanelUITpl::ListPositionFor(0, 12));
    EXPECT_FALSE(HeroPalacePanelUITpl::ListPositionFor(1, 12));
    EXPECT_FLOAT_EQ(*HeroPalacePanelUITpl::ListPositionFor(5, 12), 624.289f);
    EXPECT_FLOAT_EQ(*HeroPalacePanelUITpl::ListPositionFor(10, 12), 924.289f);
}

}  // namespace
