// The practice panels' banners from the packed sample content, headless: the names and count-downs laid over a
// banner keep out of the art its picture draws.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

#include "Game/Item/ItemSprites.h"
#include "engine/assets/Asset.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/tests/ShotKit.h"
#include "framework/ui/tests/UITestKit.h"

namespace {

constexpr const char* kBanners = "Assets/Textures/UIResources/Common/~pictures/ActivityHeroPractice/";

// The first and last columns of a banner picture that hold its art: pixels that stand out from the colour most
// of their row has (the banner's fill runs from top to bottom, so a row is one colour but for the art).
std::pair<int, int> artColumns(const std::string& png) {
    // The stream reads straight from png's bytes, which must outlive it; the final 1 has SDL close
    // it.
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    if (!decoded) return {-1, -1};
    // In RGBA32 the bytes lie as red, green, blue, alpha on any platform, which the x * 4 + c
    // indexing relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return {-1, -1};
    std::pair<int, int> art{-1, -1};
    // A picture 160 high gives an inset of 20, taken off all four sides, so rows 20 to 139 are
    // scanned.
    const int inset = rgba->h / 8;  // clear of the frame and the rounded corners
    for (int y = inset; y < rgba->h - inset; ++y) {
        // Steps by pitch, not by width, because SDL may pad its rows.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::array<int, 3> usual{};
        for (int c = 0; c < 3; ++c) {
            std::vector<int> values;
            for (int x = inset; x < rgba->w - inset; ++x) values.push_back(row[x * 4 + c]);
            // The median of each channel stands for the fill. It holds while art covers less than
            // half of the row, and unlike a mean it isn't pulled towards the art. nth_element
            // orders just enough to put the median in place.
            std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
            usual[c] = values[values.size() / 2];
        }
        for (int x = inset; x < rgba->w - inset; ++x) {
            bool stands_out = false;
            // One channel is enough, and the limit is strict: against a usual value of 100, 148
            // still counts as fill and 149 as art. Alpha is not compared.
            for (int c = 0; c < 3; ++c) stands_out = stands_out || std::abs(row[x * 4 + c] - usual[c]) > 48;
            if (!stands_out) continue;
            // Widens a single span over all rows, so a gap between two pieces of art counts as art
            // too. The -1 marks that nothing has been found yet.
            if (art.first < 0 || x < art.first) art.first = x;
            art.second = std::max(art.second, x);
        }
    }
    SDL_FreeSurface(rgba);
    return art;
}

class Banners : public shotkit::WidgetShots {
  protected:
    void SetUp() override {
        std::filesystem::path pack = shotkit::packer();
        // The skip returns from SetUp, and gtest then doesn't run the test body.
        if (pack.empty()) GTEST_SKIP() << "corvala-pack is not built";
        shotkit::mountAndOpen(pack, out, window);
        // A fatal assertion inside a helper leaves only that helper, so the failure has to be
        // checked here before going on.
        if (HasFatalFailure()) return;
        uitest::setUp();
        // Set before a test instantiates a layout, so that sprite names in the panels resolve
        // through ItemSprites.
        engine::layout::setSpriteResolver([](std::string_view name) {
            return ItemSprites::loadNow(std::string(name), Tavrel::AssetManager::kNoOwner);
        });
        shotkit::findLayoutsAnywhere();
    }
};

// Finds the art in the picture's own pixels, maps those columns onto the laid-out banner and
// compares them with each text's box in world coordinates.
TEST_F(Banners, TheTextsOverABannerKeepOutOfItsArt) {
    struct Case {
        const char* panel;
        const char* picture;
        std::vector<std::pair<const char*, const char*>> texts;  // key, a text as long as the panel shows
    };
    const char* time_left = "Time left: <color=#ADD373FF>4d 23:59:59</color>";
    const std::vector<Case> cases{
        {"PanelAwakeTaskUITpl",
         "banner_awake.png",
         {{"Text_activity_name", "Goddess Rewards"}, {"Text_time_left", time_left}}},
        {"PanelSummonCountTaskUITpl",
         "banner_count.png",
         {{"Text_summon_count", "Summon: 25 pulls"}, {"Text_time_left", time_left}}},
        {"PanelHeroPracticeGiftUITpl", "banner_gift.png", {{"Text_count_down", time_left}}},
    };
    engine::Node* layer = Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::UI);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        auto picture =
            Tavrel::AssetsLoadManager::Instance().LoadSync<engine::PictureAsset>(std::string(kBanners) + c.picture);
        ASSERT_TRUE(picture);
        auto [left, right] = artColumns(picture->png());
        // artColumns gives -1 both for a picture without art and for one that doesn't decode, so
        // either stops here.
        ASSERT_GE(left, 0) << "the banner draws no art";

        engine::Node* root = engine::layout::instantiate(c.panel, layer);
        ASSERT_NE(root, nullptr);
        root->setSizeDelta({532, 1100});  // the practice scene's panel area
        auto binder = root->getComponent<Tavrel::UIBinder>();
        ASSERT_TRUE(binder);
        auto* banner = binder->GetUIComponent<engine::Image>("Image_banner", false);
        ASSERT_NE(banner, nullptr);
        // A missing text is passed over here; the second loop reports it by its key.
        for (auto [key, shown] : c.texts)
            if (auto* text = binder->GetUIComponent<engine::Text>(key, false)) text->setText(shown);
        // Run after the size and the texts are set, so the corners read below reflect both.
        uitest::frames(2);

        const auto box = banner->node()->worldCorners();  // lower left first, upper right third
        const float scale = (box[2].x - box[0].x) / static_cast<float>(picture->width());
        // Takes the picture as stretched over the node's full width. A banner from 100 to 600
        // showing a picture 1000 wide has scale 0.5, so art in columns 700 to 899 spans 450 to
        // 550. The + 1 takes in the last column's own width.
        const float art_from = box[0].x + left * scale, art_to = box[0].x + (right + 1) * scale;
        for (auto [key, shown] : c.texts) {
            auto* text = binder->GetUIComponent<engine::Text>(key, false);
            ASSERT_NE(text, nullptr) << key;
            const auto at = text->node()->worldCorners();
            // Only x is compared, as the art's span covers every row scanned. With art from 450 to
            // 550, a text ending at 450 passes and one ending at 451 fails.
            EXPECT_TRUE(at[2].x <= art_from || at[0].x >= art_to)
                << key << " spans " << at[0].x << " to " << at[2].x << ", the art " << art_from << " to " << art_to;
        }
        // Clears the layer before the next panel is instantiated in it.
        root->destroy();
    }
}

// The limited summon's buttons stand clear of the stage its hero's figure stands on, and of the wish button.
TEST_F(Banners, TheSummonButtonsKeepOffTheHerosStage) {
    engine::Node* layer = Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::UI);
    engine::Node* root = engine::layout::instantiate("PanelLimitTimeSummonUITpl", layer);
    ASSERT_NE(root, nullptr);
    root->setSizeDelta({532, 1100});
    uitest::frames(2);
    auto box = [&](const char* name) {
        engine::Node* node = root->findDeep(name);
        // EXPECT, since ASSERT can't be used in a lambda that returns a value. A missing node
        // fails the test here, and the placeholder corners just let it run on.
        EXPECT_NE(node, nullptr) << name;
        return node ? node->worldCorners() : std::array<glm::vec2, 4>{};
    };
    auto apart = [](const std::array<glm::vec2, 4>& a, const std::array<glm::vec2, 4>& b) {
        // Two boxes are apart once a gap shows on either axis, and touching edges count as apart.
        // Reading only the lower left and upper right corners presumes boxes that aren't rotated.
        return a[2].x <= b[0].x || b[2].x <= a[0].x || a[2].y <= b[0].y || b[2].y <= a[0].y;
    };
    const auto stage = box("Image_stage");
    // Looked up by node name, so the spelling has to match the layout's.
    const auto wish = box("switvh_btn");
    for (const char* key : {"Button_skill_attr", "Button_hero_group", "Button_skin", "Button_show_reward"}) {
        const auto button = box(key);
        EXPECT_TRUE(apart(button, stage)) << key << " lies over the stage";
        EXPECT_TRUE(apart(button, wish)) << key << " lies over the wish button";
    }
    root->destroy();
}

}  // namespace
