/*
 * Checks several small asset helpers, each on its own: the shared grey materials, stored lightmap
 * indices, the version record, picture groups and the preload table. Tests that read packed
 * content follow one order: describe the files in a testcontent::Content, write them, then
 * initialise AssetsLoadManager, and only then ask the helper. The lightmap and record tests build
 * their objects in memory and need no pack.
 */
#include <gtest/gtest.h>

#include "TestContent.h"
#include "engine/core/Node.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/MaterialUtil.h"
#include "framework/assets/PreLoadResConfig.h"
#include "framework/assets/ResourceGroups.h"

using namespace Tavrel;

namespace {

TEST(MaterialUtilTest, GreyMaterialsLoadOnceAndAgainWhenDestroyed) {
    testcontent::Content c;
    c.asset(MaterialUtil::kMaskGreyAsset, engine::AssetKind::Material, "GreyMasked");
    c.write();
    AssetsLoadManager::Instance().Initialize(AssetMode::ASSET_BUNDLE);
    auto grey = MaterialUtil::GREY();
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->material(), "Grey");
    EXPECT_EQ(MaterialUtil::GREY(), grey);
    // The helper keeps handing out the same material, so once that one is destroyed the next call
    // has to notice and load another instead of returning the dead one.
    grey->destroy();
    auto again = MaterialUtil::GREY();
    EXPECT_NE(again, grey);
    EXPECT_FALSE(again->destroyed());
    auto masked = MaterialUtil::HOT_UPDATE_GREY_WITH_MASK();
    ASSERT_TRUE(masked);
    EXPECT_EQ(masked->material(), "GreyMasked");
}

TEST(LightmapTest, StoredSettingsAreReappliedAndOnlyLitTargetsRecorded) {
    engine::Node* root = engine::Node::create("Scene");
    // The scene stays inactive while the terrain flag and the indices are set, so its activation
    // happens on a finished setup.
    root->setActive(false);
    auto* data = root->addComponent<LightmapData>();
    auto* lit = engine::Node::create("Lit", root)->addComponent<LightmapTarget>();
    auto* unlit = engine::Node::create("Unlit", root)->addComponent<LightmapTarget>();
    auto* ground = engine::Node::create("Ground", root)->addComponent<LightmapTarget>();
    ground->terrain = true;
    lit->lightmapIndex = 2;
    ground->lightmapIndex = 1;
    root->setActive(true);
    data->SaveLightmap();
    EXPECT_EQ(data->m_RendererInfo.size(), 1u) << "index -1 is not recorded";
    EXPECT_EQ(data->m_TerrainInfo.size(), 1u);
    lit->lightmapIndex = 7;
    data->LoadLightmap();
    EXPECT_EQ(lit->lightmapIndex, 2);
    EXPECT_EQ(unlit->lightmapIndex, -1);

    // The terrain list still holds index 1 for the ground, yet with the renderer list empty a load
    // changes nothing: 9 stays 9.
    data->m_RendererInfo.clear();
    ground->lightmapIndex = 9;
    data->LoadLightmap();
    EXPECT_EQ(ground->lightmapIndex, 9) << "no renderers: terrains are left alone too";
}

TEST(AssetRecordsTest, VersionRecordAndResourceGroups) {
    auto info = AssetsVersionInfo::CreateFromString(R"({"version":"1.2","assets":{"b.ab":{"size":5,"md5":"x"}}})");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->ToString(), R"({"version":"1.2","assets":{"b.ab":{"size":5,"md5":"x"}}})");
    // Cut-off JSON and valid JSON whose top level is not an object both give null.
    EXPECT_FALSE(AssetsVersionInfo::CreateFromString("{\"version\":"));
    EXPECT_FALSE(AssetsVersionInfo::CreateFromString("[]"));

    auto a = std::make_shared<PictureInfo>("a");
    auto b = std::make_shared<PictureInfo>("b");
    Resources::join({{ResourceType::MAIN, {a}}});
    // A second join adds to a group instead of replacing it, so MAIN holds 1 + 1 = 2 pictures.
    // FIGHT is joined with an empty list and still exists as a group.
    Resources::join({{ResourceType::MAIN, {b}}, {ResourceType::FIGHT, {}}});
    ASSERT_TRUE(Resources::getResourceValue(ResourceType::MAIN));
    EXPECT_EQ(Resources::getResourceValue(ResourceType::MAIN)->resource_infos.size(), 2u);
    EXPECT_TRUE(Resources::getResourceValue(ResourceType::FIGHT));
    EXPECT_FALSE(Resources::getResourceValue(ResourceType::GUIDE));
    EXPECT_FALSE(PictureLoader::getInstance().getSprite("nothing", "x"));
}

TEST(PreLoadResConfigTest, TheSampleTableReads) {
    testcontent::Content c;
    c.text("Assets/GameRes/Dat/cfg/cfg_pre_load_res.csv", "cfg_id,res_type,respath\n1,1,Assets/a.png\n");
    c.write();
    AssetsLoadManager::Instance().Initialize(AssetMode::ASSET_BUNDLE);
    ASSERT_TRUE(PreLoadResConfig::Get(1));
    EXPECT_EQ(PreLoadResConfig::Get(1)->respath, "Assets/a.png");
    EXPECT_EQ(PreLoadResConfig::ConfigMap().size(), 1u);
}

}  // namespace
