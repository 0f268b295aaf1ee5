// The PvP entrance against the packed sample content: the modes lie on a carousel around its middle card, a
// parameter brings its card to the middle at once, a tap on a side card slides it there, and no card shows
// its help button.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Game/Arena/ui/PvpEntranceUIScene.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"

namespace {

class PvpEntrance : public herotest::HeroScreens {
  protected:
    PvpEntrance() : HeroScreens({"src/Game/Arena/ui"}) {}
    PvpEntranceUIScene* open(engine::Any param = {}) {
        Tavrel::SceneManager::instance().pushScene<PvpEntranceUIScene>(param);
        playertest::frames(5);
        return Tavrel::UIManager::instance().GetUI<PvpEntranceUIScene>();
    }
    static float x(PvpEntranceUIScene* scene, int index) {
        return scene->carousel()->Items()[index]->node()->anchoredPosition().x;
    }
};

TEST_F(PvpEntrance, CardsLieAroundTheMiddleCardAndShowNoHelp) {
    PvpEntranceUIScene* scene = open();
    ASSERT_TRUE(scene && scene->carousel());
    ASSERT_EQ(scene->carousel()->Items().size(), 5u);
    EXPECT_EQ(scene->carousel()->CurIndex, 2) << "the middle card is focused first";
    EXPECT_FLOAT_EQ(x(scene, 2), 0);
    const char* names[] = {"Scene_PvpEntrance_Item_2_Name", "Scene_PvpEntrance_Item_3_Name",
                           "Scene_PvpEntrance_Item_4_Name", "Scene_PvpEntrance_Item_5_Name",
                           "Scene_PvpEntrance_Item_6_Name"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(scene->carousel()->Items()[i]->node()->name(), names[i]);
        PvpEntranceImageFlagUITpl* card = scene->item_list.at(i + 1);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->item_id, i + 1);
        EXPECT_FALSE(shown(card, "Button_help")) << "no card shows its help";
    }
}

// A card beside the middle one lies under a veil, clear of the middle card and wholly on the screen, and offers
// its Enter, which a player taps to go in from the side; the cards after it lie wholly off the screen. The
// middle card has no veil.
TEST_F(PvpEntrance, SideCardsLieWholeOnTheScreenClearOfTheMiddleCardUnderAVeil) {
    PvpEntranceUIScene* scene = open();
    ASSERT_TRUE(scene && scene->carousel());
    const auto& items = scene->carousel()->Items();
    auto veiled = [](engine::Node* card) { return card->findDeep("Image_side_veil")->activeSelf(); };
    auto halfWidth = [](engine::Node* card) { return card->rect().width * card->localScale().x / 2; };
    engine::Node* middle = items[2]->node();
    const float screenHalf = middle->parent()->rect().width / 2;
    EXPECT_FALSE(veiled(middle));
    for (int side : {1, 3}) {
        engine::Node* card = items[side]->node();
        EXPECT_TRUE(veiled(card)) << side;
        EXPECT_GE(std::abs(x(scene, side)) - halfWidth(card), halfWidth(middle)) << side << ": under the middle card";
        EXPECT_LE(std::abs(x(scene, side)) + halfWidth(card), screenHalf) << side << ": cut by the screen's edge";
        EXPECT_TRUE(shown(scene->item_list.at(side + 1), "Button_enter")) << side;
    }
    for (int far : {0, 4})
        EXPECT_GE(std::abs(x(scene, far)) - halfWidth(items[far]->node()), screenHalf) << far << ": cut by the edge";
}

TEST_F(PvpEntrance, AParameterCentresItsCardAtOnce) {
    PvpEntranceUIScene* scene = open(engine::Any(4));
    ASSERT_TRUE(scene && scene->carousel());
    EXPECT_EQ(scene->carousel()->CurIndex, 4);
    EXPECT_NEAR(x(scene, 4), 0, 0.5f) << "the country war stands in the middle";
    EXPECT_LT(x(scene, 3), 0);
}

TEST_F(PvpEntrance, ATapOnASideCardSlidesItToTheMiddle) {
    PvpEntranceUIScene* scene = open();
    ASSERT_TRUE(scene && scene->carousel());
    scene->carousel()->Items()[1]->OnClick();
    playertest::frames(60);
    EXPECT_EQ(scene->carousel()->CurIndex, 1);
    EXPECT_NEAR(x(scene, 1), 0, 0.5f);
    EXPECT_GT(x(scene, 2), 0);
}

}  // namespace

// The honor arena's card has no status lines: their room goes to its picture instead of a blank band between the
// icon row and the button.
TEST_F(PvpEntrance, ACardWithoutStatusLinesGivesTheirRoomToItsPicture) {
    PvpEntranceUIScene* scene = open();
    ASSERT_TRUE(scene);
    PvpEntranceImageFlagUITpl* honor = scene->item_list.at(PvpEntranceUIScene::INDEX_HONOR_ARENA);
    ASSERT_TRUE(honor);
    for (const char* line : {"Text_info_1", "Text_info_2", "Text_info_3"}) EXPECT_FALSE(shown(honor, line)) << line;
    auto ys = [&](const char* key) {
        const auto corners = honor->node()->findDeep(key)->worldCorners();
        float lo = corners[0].y, hi = corners[0].y;
        for (const auto& c : corners) lo = std::min(lo, c.y), hi = std::max(hi, c.y);
        return std::pair{lo, hi};
    };
    // Between the icon row and the button lie only the marks and the gaps, not the height of three lines.
    const auto [icon_lo, icon_hi] = ys("Image_icon_honor");
    const auto [button_lo, button_hi] = ys("Button_enter");
    const float between = std::max(icon_lo, button_lo) - std::min(icon_hi, button_hi);
    EXPECT_LT(between, (button_hi - button_lo) * 1.2f);
}
