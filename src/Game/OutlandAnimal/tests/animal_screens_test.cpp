// The companion screens over the sample tables: how attributes are rounded on the page and cut in the heart
// scene, the heart scene's portraits taking turns, and which figures the player may drag and pinch.

#include <gtest/gtest.h>

#include "Game/Battle/SpineHero.h"
#include "Game/OutlandAnimal/AnimalProxy.h"
#include "Game/OutlandAnimal/ui/AnimalHeartUIScene.h"
#include "Game/OutlandAnimal/ui/AnimalUIScene.h"
#include "Game/OutlandAnimal/ui/AnimalUiKit.h"
#include "Game/OutlandAnimal/ui/AnimalUnlockUIScene.h"
#include "Game/Player/tests/PlayerFixture.h"
#include "engine/input/Input.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"

namespace {

using namespace playertest;

TEST(AnimalAttributes, ThePageRoundsHalvesToEvenAndTheHeartCutsTowardZero) {
    struct Case {
        int32_t initial, level;
        float page;
        int64_t heart;
    };
    for (const Case& c :
         {Case{25, 1, 25, 25}, Case{15, 2, 16, 16}, Case{15, 11, 30, 30}, Case{45, 6, 68, 67}, Case{25, 2, 28, 27}}) {
        EXPECT_EQ(AnimalUi::attributeAt(c.initial, c.level), c.page) << c.initial << " at " << c.level;
        EXPECT_EQ(AnimalUi::attributeCutAt(c.initial, c.level), c.heart) << c.initial << " at " << c.level;
    }
    EXPECT_EQ(AnimalUi::attributeGain(25), 2);  // 2.5 to the even 2
    EXPECT_EQ(AnimalUi::attributeGain(35), 4);  // 3.5 to the even 4
}

class AnimalScreens : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        addLayouts({sourceDir() / "src/Game/OutlandAnimal/ui", sourceDir() / "src/Game/Item/ui"});
    }
    static void own(std::initializer_list<std::pair<int32_t, int32_t>> cid_levels) {
        ProtoMessage::MsgAnimalInfoResult list;
        for (auto [cid, level] : cid_levels) {
            auto* info = list.add_animal_infos();
            info->set_aid("A" + std::to_string(cid));
            info->set_cid(cid);
            info->set_level(level);
        }
        AnimalProxy::getInstance().SyncAnimals(&list);
    }
    template <class T>
    static T* push(const engine::Any& param = {}) {
        Tavrel::SceneManager::instance().pushScene<T>(param);
        frames(3);
        return Tavrel::UIManager::instance().GetUI<T>();
    }
    // Whether two fingers spreading apart over the screen's figure make it larger.
    static bool pinchGrows(Tavrel::UITemplate* screen) {
        engine::Node* parent = screen ? screen->node()->findDeep("Spine_parent") : nullptr;
        auto figure = parent ? parent->getComponentInChildren<SpineHero>() : nullptr;
        if (!figure || !figure->graphic()) return false;
        const float before = figure->graphic()->node()->localScale().x;
        engine::PointerEventData press;
        figure->onPointerDown(press);
        auto& input = engine::Input::instance();
        input.install();
        input.setMultiTouchEnabled(true);
        input.fingerDown(1, {0, 0});
        input.fingerDown(2, {200, 0});
        frames(1);
        input.fingerMove(2, {300, 0});
        frames(1);
        const float after = figure->graphic()->node()->localScale().x;
        input.fingerUp(1, {0, 0});
        input.fingerUp(2, {300, 0});
        frames(1);
        return after > before;
    }
};

TEST_F(AnimalScreens, HeartScenePortraitsTakeTurnsInQueueOrder) {
    own({{1001, 11}, {1002, 1}, {1003, 1}, {1004, 1}, {1005, 2}});
    auto* heart = push<AnimalHeartUIScene>();
    ASSERT_TRUE(heart);
    EXPECT_EQ(heart->shown(3), 1003);
    EXPECT_EQ(heart->waiting(), (std::vector<int32_t>{1005}));
    // Slot 3 turns one second into its clip: the fifth animal comes in and the third waits.
    frames(70);
    EXPECT_EQ(heart->shown(3), 1005);
    EXPECT_EQ(heart->waiting(), (std::vector<int32_t>{1003}));
    EXPECT_EQ(heart->shown(1), 1001);
}

// An owned animal's figure follows the fingers on its page and in its unlock scene; a greyed one waits still.
TEST_F(AnimalScreens, AnOwnedAnimalsFigureCanBePinchedAndAGreyOneCannot) {
    own({{1001, 12}});
    EXPECT_TRUE(pinchGrows(push<AnimalUIScene>(engine::Any(int32_t{1001})))) << "the page";
    Tavrel::SceneManager::instance().popScene();
    frames(3);
    EXPECT_TRUE(pinchGrows(push<AnimalUnlockUIScene>(engine::Any(int32_t{1001})))) << "owned in the unlock scene";
    Tavrel::SceneManager::instance().popScene();
    frames(3);
    EXPECT_FALSE(pinchGrows(push<AnimalUnlockUIScene>(engine::Any(int32_t{1003})))) << "not yet owned";
}

}  // namespace
