// The item icon over the packed sample content: count texts, quality badges, and the picture of the latest item
// when an earlier picture arrives late or after the icon is gone.

#include <gtest/gtest.h>

#include "Game/Common/PictureUtils.h"
#include "Game/Item/ItemSprites.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/assets/AssetsHost.h"

#include "BagScreens.h"

namespace {

using IconShots = BagShots;

engine::Node* child(UIThing* icon, const char* key) { return icon->node()->findDeep(key); }

std::string countText(UIThing* icon) { return child(icon, "Text_count")->getComponent<engine::Text>()->text(); }

std::string pictureOf(UIThing* icon, const char* key) {
    auto image = child(icon, key)->getComponent<engine::Image>();
    return image && image->sprite() ? image->sprite()->name : "<none>";
}

std::string packed(const std::string& path) {
    auto sprite = ItemSprites::loadNow(path, 0);
    return sprite ? sprite->name : "<missing>";
}

UIThing* spawnIcon() {
    engine::Node* holder = engine::Node::create("holder");
    return UIThingPool::getInstance().Spawn(holder);
}

TEST_F(IconShots, CountsAreWrittenInUnits) {
    UIThing* icon = spawnIcon();
    ASSERT_TRUE(icon);
    struct Case {
        int count;
        const char* text;
    };
    const Case cases[] = {{1, ""}, {2, "2"}, {9999, "9999"}, {12345, "12.3k"}, {100000000, "100M"}};
    for (const auto& c : cases) {
        icon->showThing(ThingFactory::create("5:20001:" + std::to_string(c.count)));
        EXPECT_EQ(countText(icon), c.text) << c.count;
    }
    ThingPtr shown = icon->thing;
    icon->setCount(0, true);
    EXPECT_EQ(countText(icon), "0");
    EXPECT_EQ(shown->count(), 0) << "the two-argument count writes into the item";
    icon->setCount(0, false);
    EXPECT_EQ(countText(icon), "");
}

TEST_F(IconShots, ShardsCarryTheQualityLevelBadge) {
    UIThing* icon = spawnIcon();
    ASSERT_TRUE(icon);
    constexpr const char* kBadge = "Image_quality_level_frame";
    struct Case {
        const char* item;
        int level;  // 0: no badge
    };
    // Hero 1001 has quality level 6; god shard 1002 has quality 5, shown one higher.
    const Case cases[] = {{"7:1001:3", 6}, {"17:1002:3", 6}, {"17:1001:3", 7}, {"5:20001:3", 0}};
    for (const auto& c : cases) {
        icon->showThing(ThingFactory::create(c.item));
        engine::Node* badge = child(icon, kBadge);
        EXPECT_EQ(badge->activeSelf(), c.level > 0) << c.item;
        if (c.level > 0)
            EXPECT_EQ(pictureOf(icon, kBadge), packed(std::string(UIThing::kQualityLevelFolder) +
                                                      "icon_quality_level_" + std::to_string(c.level) + ".png"))
                << c.item;
    }
}

TEST_F(IconShots, OnlyTheLatestPictureIsShown) {
    UIThing* icon = spawnIcon();
    ASSERT_TRUE(icon);
    ThingPtr first = ThingFactory::create("5:20001:1"), second = ThingFactory::create("5:10001:1");
    icon->showThing(first);
    icon->showThing(second);
    frames();
    EXPECT_EQ(pictureOf(icon, "Image_icon"), packed(second->icon_path()));
    EXPECT_NE(pictureOf(icon, "Image_icon"), packed(first->icon_path()));
    EXPECT_TRUE(child(icon, "Image_icon")->activeSelf());

    // A picture that arrives after its icon is gone is dropped.
    UIThing* gone = spawnIcon();
    gone->showThing(ThingFactory::create("5:10002:1"));
    gone->node()->parent()->destroy();
    frames();
}

// A face loaded in the background: an empty name is the default face, a review build shows its own form of the
// face, and a face found nowhere calls back once with nothing.
TEST_F(IconShots, AFaceInTheBackgroundComesFromTheReviewFolderInReview) {
    struct Review : Tavrel::IReviewFlag {
        bool IsReview() const override { return true; }
    } review;
    for (bool in_review : {false, true}) {
        Tavrel::AssetsHost::setReviewFlag(in_review ? &review : nullptr);
        const std::string faces = in_review ? Utils::kTeenFaceFolder : Utils::kFaceFolder;
        for (const auto& [face, expected] : {std::pair<std::string, std::string>{"", faces + "1000.png"},
                                             {"1000_HF1.png", faces + "1000_HF1.png"},
                                             {"no_such_face.png", "<none>"}}) {
            std::vector<std::string> landed;
            Utils::loadUserFaceAsync(face, 0, [&landed](engine::Shared<engine::Sprite> sprite) {
                landed.push_back(sprite ? sprite->name : "<none>");
            });
            frames();
            EXPECT_EQ(landed, std::vector<std::string>{expected}) << "face '" << face << "' review " << in_review;
        }
    }
    Tavrel::AssetsHost::setReviewFlag(nullptr);
}

}  // namespace
