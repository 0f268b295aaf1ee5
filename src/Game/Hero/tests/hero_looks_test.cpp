// Every hero of the sample world shows one face: its face, portrait and figure, on every road a screen takes to
// them (the hero row, its default skin, the figure by awake, the summon reveal's config-id road), are its own.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/SpineHeroUtil.h"
#include "Game/Player/tests/PlayerTestKit.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "Game/Skin/tests/SkinTestKit.h"
#include "HeroProtocol.pb.h"
#include "engine/assets/Asset.h"
#include "framework/assets/AssetManager.h"

namespace {

constexpr const char* kFaces = "Assets/Textures/UIResources/Common/~pictures/Icon/Face/";
constexpr const char* kPortraits = "Assets/Textures/UIResources/Common/~pictures/Hero/";
constexpr const char* kFigures = "Assets/GameRes/Figures/";

bool packed(const std::string& path) {
    if (path.ends_with(".objecttemplate"))
        return bool(
            Tavrel::AssetManager::Instance().LoadSync<engine::TemplateAsset>(path, Tavrel::AssetManager::kNoOwner));
    if (path.ends_with(".png"))
        return bool(
            Tavrel::AssetManager::Instance().LoadSync<engine::PictureAsset>(path, Tavrel::AssetManager::kNoOwner));
    return bool(Tavrel::AssetManager::Instance().LoadSync<engine::TextAsset>(path, Tavrel::AssetManager::kNoOwner));
}

}  // namespace

TEST(HeroLooks, EachSampleHeroHasOneFaceOnEveryRoad) {
    ASSERT_TRUE(playertest::mountSampleContent());
    std::map<std::string, int32_t> owner_of_look;
    for (const auto& [cid, row] : HeroConfig::ConfigMap()) {
        const std::string look = row->spine_name;
        SCOPED_TRACE("hero " + std::to_string(cid) + " " + look);
        EXPECT_EQ(row->avatar_path, look + ".png") << "the hero row names its own face";
        auto [seen, fresh] = owner_of_look.emplace(look, cid);
        EXPECT_TRUE(fresh) << "hero " << seen->second << " already looks like this";

        EXPECT_EQ(Heroes::avatar(cid, 0), row->avatar_path) << "icons, lineup cells and battle avatars";
        EXPECT_EQ(Heroes::avatar(cid, Heroes::defaultSkin(cid)), row->avatar_path);
        EXPECT_EQ(SpineHeroUtil::GetSpineNameByHeroCid(cid), look) << "the hero page's figure";
        EXPECT_EQ(SpineHeroUtil::getSpineNameByAwake(cid, 0), look) << "the summon reveal and compose success";
        for (const auto& [id, skin] : HeroSkinUnlockConfig::ConfigMap()) {
            if (!skin->is_default || skin->hero_cid.empty() || skin->hero_cid.front() != cid) continue;
            EXPECT_EQ(skin->spine_name, look) << "default skin " << id;
            EXPECT_EQ(skin->avatar_icon_small, row->avatar_path) << "default skin " << id;
            EXPECT_EQ(skin->avatar_icon_b, row->avatar_path) << "default skin " << id;
        }
        for (const std::string& asset :
             {kFaces + row->avatar_path, kPortraits + row->avatar_path, kFigures + look + ".png",
              kFigures + look + ".json", "Assets/GameRes/SpineObjectTemplates@/High/Spine_" + look + ".objecttemplate"})
            EXPECT_TRUE(packed(asset)) << asset;
    }
    EXPECT_GE(owner_of_look.size(), 13u);
}

// A hero shows the skin it wears; one that wears none (a record the server sent without one) shows its default.
TEST(HeroLooks, AHeroShowsTheSkinItWearsOrElseItsDefault) {
    ASSERT_TRUE(playertest::mountSampleContent());
    const auto [worn_id, worn] = skintest::aWornSkin();
    ASSERT_TRUE(worn) << "the sample skins hold one that is not a default";
    const int32_t cid = worn->hero_cid.front();
    const int32_t default_skin = Heroes::defaultSkin(cid);
    ASSERT_NE(default_skin, worn_id);
    ProtoMessage::MsgHeroInfo msg;
    msg.set_hid("7000000001");
    msg.set_cid(cid);
    HeroRef hero = Heroes::record(msg);
    const struct {
        int32_t skin_cid, shown;
        std::string figure;
    } cases[] = {
        {0, default_skin, HeroConfig::Get(cid)->spine_name},
        {worn_id, worn_id, worn->spine_name},
    };
    for (const auto& c : cases) {
        hero->skin_cid = c.skin_cid;
        EXPECT_EQ(Heroes::wornSkin(*hero), c.shown) << c.skin_cid;
        EXPECT_EQ(SpineHeroUtil::GetSpineNameByHero(*hero), c.figure) << c.skin_cid;
    }
    EXPECT_NE(worn->spine_name, HeroConfig::Get(cid)->spine_name) << "the worn skin looks apart from the default";
}
