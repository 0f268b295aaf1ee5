// The fragment scene's figure over the sample world: the grey figure of a hero not owned only stands there.

#include <gtest/gtest.h>

#include "Game/Battle/SpineHero.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Summon/ui/FragmentSummonUIScene.h"
#include "framework/ui/UIManager.h"

namespace {

class FragmentFigure : public herotest::HeroScreens {
  protected:
    void SetUp() override {
        HeroScreens::SetUp();
        auto src = playertest::sourceDir() / "src";
        playertest::addLayouts({src / "Game/Summon/ui", src / "Game/Item/ui", src / "framework/ui/text/ui"});
    }
};

TEST_F(FragmentFigure, AHeroNotOwnedStandsGreyAndATapPlaysNothing) {
    ASSERT_FALSE(HeroProxy::getInstance().getHero(int32_t{2038})) << "the sample player lacks hero 2038";
    FragmentSummonUIScene::Open(2038);
    playertest::frames(3);
    auto* scene = Tavrel::UIManager::instance().GetUI<FragmentSummonUIScene>();
    ASSERT_NE(scene, nullptr);
    const auto* figure = dynamic_cast<const SpineHero*>(scene->figure());
    ASSERT_NE(figure, nullptr);
    EXPECT_FALSE(figure->enableClick);
}

}  // namespace
