/*
 * Tests loading in three layers: AssetBundleLoadManager opens packages and counts references to
 * them, AssetsLoadManager keeps one counted record per asset path above a back end, and
 * AssetManager groups loads by owner key. Requests and releases are made at once, but asynchronous
 * completion and closing happen in Update, so the tests pump frames between a call and its effect.
 * The managers are singletons; each test builds its own Content folder and calls write before
 * loading from it. CSVService and the loose-file back end are tested through the same front.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "TestContent.h"
#include "framework/assets/AssetBundleLoadManager.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/AssetsHost.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/CSVService.h"
#include "framework/assets/EditorAssetLoadManager.h"

using namespace Tavrel;
using testcontent::Content;
using testcontent::LogCatcher;
using Stage = AssetBundleLoadManager::Stage;

namespace {

// Gives up quietly after the given number of frames, so callers must check the result themselves.
// The sleep gives reads in progress some real time to finish between updates.
void pumpUntil(const std::function<bool()>& done, int frames = 500) {
    for (int i = 0; i < frames && !done(); ++i) {
        AssetsLoadManager::Instance().Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Updates without sleeping, for steps that depend on frames and not on file reads.
void frames(int n) {
    for (int i = 0; i < n; ++i) AssetsLoadManager::Instance().Update();
}

TEST(BundleLoaderTest, DependenciesAreCountedPerRoadAndAllCloseTogether) {
    Content c;
    c.text("Assets/P/a.txt", "p");
    c.text("Assets/D1/a.txt", "d1");
    c.text("Assets/D2/a.txt", "d2");
    // The package p reaches d2 by two roads, directly and through d1. One load of p therefore
    // counts p once, d1 once and d2 twice.
    c.depends("assets/p.ab", {"assets/d2.ab", "assets/d1.ab"});
    c.depends("assets/d1.ab", {"assets/d2.ab"});
    c.write();
    auto& m = AssetBundleLoadManager::Instance();
    ASSERT_TRUE(m.hasManifest());

    auto asset = m.LoadSync("Assets/P/a.txt", engine::AssetKind::Text);
    ASSERT_TRUE(asset);
    EXPECT_EQ(m.refCount("assets/p.ab"), 1);
    EXPECT_EQ(m.refCount("assets/d1.ab"), 1);
    EXPECT_EQ(m.refCount("assets/d2.ab"), 2);
    // Gives the references back, while the packages stay open until Update. One Update then closes
    // all three, and the asset is destroyed even though this test still holds a pointer to it.
    m.UnloadAsync("Assets/P/a.txt");
    EXPECT_TRUE(m.isOpen("assets/d2.ab")) << "closing waits for the frame pass";
    m.Update();
    for (auto name : {"assets/p.ab", "assets/d1.ab", "assets/d2.ab"}) EXPECT_EQ(m.stage(name), Stage::Unknown) << name;
    EXPECT_TRUE(asset->destroyed());
}

TEST(BundleLoaderTest, TenReadsInFlightAndTheEleventhWaits) {
    Content c;
    // Each file has its own folder and so its own package, f0 to f10, which makes eleven separate
    // reads.
    for (int i = 0; i < 11; ++i) c.text("Assets/F" + std::to_string(i) + "/x.txt", "x");
    c.write();
    auto& m = AssetBundleLoadManager::Instance();
    int done = 0;
    for (int i = 0; i < 11; ++i)
        m.LoadAsync("Assets/F" + std::to_string(i) + "/x.txt", std::nullopt, [&](auto) { ++done; });
    // Checked before any Update, so no read slot has been freed: f9 is the tenth read and has
    // started, while f10 is the eleventh and waits.
    EXPECT_EQ(m.stage("assets/f10.ab"), Stage::Waiting);
    EXPECT_EQ(m.stage("assets/f9.ab"), Stage::Loading);
    for (int i = 0; i < 500 && done < 11; ++i) {
        m.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(done, 11);
    EXPECT_EQ(m.stage("assets/f10.ab"), Stage::Loaded);
}

TEST(BundleLoaderTest, SyncLoadFinishesPendingReadAndRunsItsCallbacks) {
    Content c;
    c.text("Assets/A/x.txt", "a");
    c.text("Assets/B/x.txt", "b");
    c.depends("assets/a.ab", {"assets/b.ab"});
    c.write();
    auto& m = AssetBundleLoadManager::Instance();
    std::vector<std::string> order;
    // Package b now has one reference as a dependency of a. The two direct loads of b below add
    // one each, which gives the 3 checked at the end.
    m.LoadAsync("Assets/A/x.txt", std::nullopt, [&](std::shared_ptr<IAssetRequest> r) {
        order.push_back("a:" + std::dynamic_pointer_cast<engine::TextAsset>(r->asset())->text());
    });
    m.LoadAsync("Assets/B/x.txt", std::nullopt, [&](auto) { order.push_back("b"); });
    // Completes the read already pending for b instead of waiting for Update. The callback of a is
    // not run here, because a itself was not asked for synchronously.
    auto b = m.LoadSync("Assets/B/x.txt", std::nullopt);
    ASSERT_TRUE(b);
    EXPECT_EQ(order, (std::vector<std::string>{"b"})) << "b's waiting callback ran before LoadSync returned";
    for (int i = 0; i < 500 && order.size() < 2; ++i)
        m.Update(), std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order.back(), "a:a");
    EXPECT_EQ(m.refCount("assets/b.ab"), 3);
}

TEST(BundleLoaderTest, MissingAndDamagedPackagesAreLoggedNotFatal) {
    Content c;
    c.text("Assets/Ok/x.txt", "x");
    c.write();
    std::filesystem::create_directories(c.shipped() / "assets");
    // Written after write(), as a file of 900 equal letters that cannot be opened as a package.
    std::ofstream(c.shipped() / "assets/bad.ab") << std::string(900, 'z');
    LogCatcher log;
    auto& m = AssetBundleLoadManager::Instance();
    EXPECT_FALSE(m.LoadSync("Assets/Bad/x.txt", std::nullopt));
    // One failed load logs two lines, one from opening the package and one for the null result.
    EXPECT_EQ(log.count("LoadAB error: assets/bad.ab"), 1);
    EXPECT_EQ(log.count("AssetBundle is null: assets/bad.ab"), 1);
    bool called = false;
    // A missing package still completes: the callback gets a finished request with a null asset,
    // so callers must test the asset and not wait for an error.
    m.LoadAsync("Assets/Missing/x.txt", std::nullopt, [&](std::shared_ptr<IAssetRequest> r) {
        called = true;
        EXPECT_TRUE(r->is_done());
        EXPECT_FALSE(r->asset());
    });
    for (int i = 0; i < 500 && !called; ++i) m.Update(), std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(called);
    // Releasing a package that was never loaded is logged and changes nothing else here.
    m.UnloadAsync("Assets/Nowhere/x.txt");
    EXPECT_EQ(log.count("UnLoadAssetbundle error, asset_name: assets/nowhere.ab"), 1);
}

TEST(BundleLoaderTest, IgnoredPictureDependencyIsNotOpened) {
    Content c;
    c.text("Assets/Ui/x.txt", "x");
    c.text("Assets/GameRes/Pictures/p.txt", "p");
    c.depends("assets/ui.ab", {"assets/gameres/pictures.ab"});
    c.write();
    auto& m = AssetBundleLoadManager::Instance();
    // The name is given without .ab. The picture package does exist, so its Unknown stage shows
    // that it was skipped and not that opening it failed.
    m.AddIgnoreDependAB("assets/gameres/pictures");
    EXPECT_TRUE(m.LoadSync("Assets/Ui/x.txt", std::nullopt));
    EXPECT_EQ(m.stage("assets/gameres/pictures.ab"), Stage::Unknown);
}

class FrontTest : public ::testing::Test {
  protected:
    void SetUp() override {
        c.text("Assets/GameRes/Dat/cfg/cfg_vip.csv", "id,v\n1,a\n");
        // Stored as text under a .png name, so that a load asking for a picture finds the wrong
        // kind of asset.
        c.asset("Assets/Pic/Icon.png", engine::AssetKind::Text, "not really");
        c.write();
        AssetsLoadManager::Instance().Initialize(AssetMode::ASSET_BUNDLE);
    }
    Content c;
};

TEST_F(FrontTest, SharedBetweenSyncAndAsyncOwnersAndFreedAfterTheLastRelease) {
    auto& front = AssetsLoadManager::Instance();
    auto& bundles = AssetBundleLoadManager::Instance();
    std::vector<std::string> calls;
    engine::AssetPtr viaAsync;
    // Backslashes are turned into slashes before the record is looked up, so this load and the two
    // below share one record, and the callback receives the path with slashes.
    front.LoadAsync("Assets\\GameRes\\Dat\\cfg\\cfg_vip.csv", std::nullopt,
                    [&](const std::string& p, engine::AssetPtr a) {
                        calls.push_back("1:" + p);
                        viaAsync = a;
                    });
    front.LoadAsync("Assets/GameRes/Dat/cfg/cfg_vip.csv", std::nullopt,
                    [&](const std::string&, engine::AssetPtr) { calls.push_back("2"); });
    // Finishes the pending load and runs both waiting callbacks, in the order they were added,
    // before it returns. Two asynchronous owners and this one make a count of 3.
    auto viaSync = front.LoadSync("Assets/GameRes/Dat/cfg/cfg_vip.csv");
    ASSERT_TRUE(viaSync);
    EXPECT_EQ(calls, (std::vector<std::string>{"1:Assets/GameRes/Dat/cfg/cfg_vip.csv", "2"}));
    EXPECT_EQ(viaAsync, viaSync);
    EXPECT_EQ(front.refCount("Assets/GameRes/Dat/cfg/cfg_vip.csv"), 3);
    // The package count may take some frames to settle at 1. Three owners at the front still cost
    // the back end a single reference.
    pumpUntil([&] { return bundles.refCount("assets/gameres/dat/cfg.ab") == 1; });
    EXPECT_EQ(bundles.refCount("assets/gameres/dat/cfg.ab"), 1) << "one back-end reference per record";

    // The same pointer is released three times, once for each load, and not once for each distinct
    // asset.
    front.Unload(viaSync);
    front.Unload(viaSync);
    front.Unload(viaSync);
    auto again = front.LoadSync("Assets/GameRes/Dat/cfg/cfg_vip.csv");
    EXPECT_EQ(again, viaSync) << "released and asked again in the same frame";
    front.Unload(again);
    // The record is dropped in Update, not in Unload. A count of 0 means that a record is waiting
    // to be dropped, and -1 that there is none.
    frames(2);
    EXPECT_EQ(front.refCount("Assets/GameRes/Dat/cfg/cfg_vip.csv"), -1);
    EXPECT_EQ(bundles.stage("assets/gameres/dat/cfg.ab"), Stage::Unknown);
    EXPECT_TRUE(viaSync->destroyed());
}

TEST_F(FrontTest, MissingUnsafeAndWronglyTypedAssets) {
    auto& front = AssetsLoadManager::Instance();
    LogCatcher log;
    EXPECT_FALSE(front.LoadSync("Assets/GameRes/Dat/cfg/none.csv"));
    EXPECT_EQ(log.count("Asset is null: Assets/GameRes/Dat/cfg/none.csv"), 1);
    // Every later load of the missing path, sync or async, answers none at once and names it no more.
    EXPECT_FALSE(front.LoadSync("Assets/GameRes/Dat/cfg/none.csv"));
    bool answered = false;
    front.LoadAsync("Assets/GameRes/Dat/cfg/none.csv", std::nullopt,
                    [&](const std::string&, engine::AssetPtr a) { answered = a == nullptr; });
    EXPECT_TRUE(answered);
    EXPECT_EQ(log.count("Asset is null: Assets/GameRes/Dat/cfg/none.csv"), 1);
    // A folder alone, a picture's name left empty, names nothing: there is none, and nothing failed.
    EXPECT_FALSE(front.LoadSync("Assets/Textures/Icon/"));
    // Reset first, or the true left by the load above would let this check pass without a
    // callback.
    answered = false;
    front.LoadAsync("Assets/Textures/Icon/", std::nullopt,
                    [&](const std::string&, engine::AssetPtr a) { answered = a == nullptr; });
    EXPECT_TRUE(answered);
    EXPECT_EQ(log.count("Assets/Textures/Icon/"), 0);
    // Paths that climb out with .. or start at the root are refused before any lookup, with one
    // log line each.
    EXPECT_FALSE(front.LoadSync("Assets/GameRes/Dat/../../../etc/passwd"));
    EXPECT_FALSE(front.LoadSync("/etc/passwd"));
    EXPECT_EQ(log.count("Refused asset path"), 2);
    // Records are keyed by path: the failed typed load answers every later load.
    EXPECT_FALSE(front.LoadSync<engine::PictureAsset>("Assets/Pic/Icon.png"));
    EXPECT_FALSE(front.LoadSync("Assets/Pic/Icon.png"));
    // This asset was made by hand and has no record, so the release is refused and logged under
    // the asset's name.
    front.Unload(std::make_shared<engine::TextAsset>("stray", ""));
    EXPECT_EQ(log.count("Try Unload Invalid Asset: [stray]"), 1);
}

TEST_F(FrontTest, LoadStartedFromACompletionCallbackWaitsAFrame) {
    auto& front = AssetsLoadManager::Instance();
    // Added after SetUp has written the content, so write must run again before the new package
    // can be loaded.
    c.text("Assets/Other/y.txt", "y");
    c.write();
    bool second = false;
    front.LoadAsync("Assets/GameRes/Dat/cfg/cfg_vip.csv", std::nullopt, [&](const std::string&, engine::AssetPtr) {
        // Called while the front is completing loads, so this request is held back: it has no
        // record yet, and a later Update starts it.
        front.LoadAsync("Assets/Other/y.txt", std::nullopt,
                        [&](const std::string&, engine::AssetPtr a) { second = a != nullptr; });
        EXPECT_EQ(front.refCount("Assets/Other/y.txt"), -1) << "not started during the loading pass";
    });
    pumpUntil([&] { return second; });
    EXPECT_TRUE(second);
}

// An owner that loads the same asset again and again holds each load until it unloads, whatever the number.
TEST_F(FrontTest, AnOwnerReleasesEveryLoadOfAnAssetItLoadedOften) {
    auto& am = AssetManager::Instance();
    const std::string vip = "Assets/GameRes/Dat/cfg/cfg_vip.csv", other = "Assets/Other/y.txt";
    c.text(other, "y");
    c.write();
    for (int i = 0; i < 500; ++i) am.LoadSync(vip, 9);
    am.LoadSync(other, 9);
    am.LoadSync(vip, 10);
    // Loads are counted and not distinct assets: 500 of vip and 1 of other make 501.
    EXPECT_EQ(am.loadedCount(9), 501u);
    EXPECT_EQ(AssetsLoadManager::Instance().refCount(vip), 501);
    // Must give back 500 references to vip, one per load, and leave owner 10's alone. No Update
    // has run since, so other's record still exists with a count of 0.
    am.UnloadAsync(9);
    EXPECT_EQ(am.loadedCount(9), 0u);
    EXPECT_EQ(AssetsLoadManager::Instance().refCount(vip), 1) << "the other owner's load stays";
    EXPECT_EQ(AssetsLoadManager::Instance().refCount(other), 0);
    am.UnloadAsync(10);
    EXPECT_EQ(AssetsLoadManager::Instance().refCount(vip), 0);
}

struct TopScene : ITopScene {
    std::optional<int> key;
    std::optional<int> topSceneKey() const override { return key; }
};

TEST_F(FrontTest, OwnerKeysFollowTheTopScene) {
    TopScene top;
    top.key = 42;
    AssetsHost::setTopScene(&top);
    auto& am = AssetManager::Instance();
    // With a top scene set, its key 42 replaces the owner 7 passed here. The load below with
    // kNoOwner is not replaced and is filed under -1.
    auto asset = am.LoadSync("Assets/GameRes/Dat/cfg/cfg_vip.csv", 7);
    am.LoadSync("Assets/GameRes/Dat/cfg/cfg_vip.csv", AssetManager::kNoOwner);
    EXPECT_EQ(am.loadedCount(42), 1u);
    EXPECT_EQ(am.loadedCount(-1), 1u);
    // Nothing was filed under 7, so this releases nothing and the count stays at 2. Callers have
    // to unload by the scene's key.
    am.UnloadAsync(7);
    EXPECT_EQ(AssetsLoadManager::Instance().refCount("Assets/GameRes/Dat/cfg/cfg_vip.csv"), 2);
    am.UnloadAsync(42);
    EXPECT_EQ(AssetsLoadManager::Instance().refCount("Assets/GameRes/Dat/cfg/cfg_vip.csv"), 1);
    // top is a local object, so the host must let go of it before the test returns.
    AssetsHost::setTopScene(nullptr);
}

TEST_F(FrontTest, TablesAreReadThroughTheFront) {
    auto table = CSVService::getInstance().fetchRows("cfg/cfg_vip", "");
    // The header line is not counted as a row, so a file of two lines gives one.
    ASSERT_EQ(table.getRowCount(), 1);
    EXPECT_EQ(table.getDataRow(0).getString("v"), "a");
    EXPECT_EQ(CSVService::getInstance().fetchRows("cfg_vip").getRowCount(), 1) << "the default folder is cfg";
    // A missing table comes back empty instead of as an error.
    EXPECT_EQ(CSVService::getInstance().fetchRows("cfg/missing", "").getRowCount(), 0);
}

}  // namespace

namespace {

TEST(LooseBackEndTest, DevelopmentModeReadsTheSourceFoldersAndAnswersNextFrame) {
    namespace fs = std::filesystem;
    // The process id keeps test programs running side by side out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("corvala_loose_front_" + std::to_string(::getpid()));
    fs::create_directories(root / "Assets/GameRes/Dat/cfg");
    std::ofstream(root / "Assets/GameRes/Dat/cfg/cfg_vip.csv") << "id,v\n1,a\n";
    EditorAssetLoadManager::Instance().setRoot(root);
    auto& front = AssetsLoadManager::Instance();
    front.Initialize(AssetMode::ASSET_DATABASE);
    // 7 is not a known mode. The call is ignored, and the next line proves that loose files are
    // still being read.
    front.Initialize(7);
    EXPECT_EQ(CSVService::getInstance().fetchRows("cfg_vip").getRowCount(), 1) << "an unknown mode keeps the back end";
    bool done = false;
    front.LoadAsync("assets/gameres/dat/CFG/cfg_vip.csv", std::nullopt,
                    [&](const std::string&, engine::AssetPtr a) { done = a != nullptr; });
    EXPECT_TRUE(done) << "the table's record answers, whatever the spelling";
    // The table's load and the asynchronous one share a record, which makes 2. Upper and lower
    // case do not matter when the record is looked up.
    EXPECT_EQ(front.refCount("ASSETS/GAMERES/DAT/CFG/CFG_VIP.CSV"), 2);

    std::ofstream(root / "Assets/GameRes/Dat/cfg/cfg_other.csv") << "id\n";
    EditorAssetLoadManager::Instance().setRoot(root);
    // A path without a record is not answered within the call, unlike the one above, so done must
    // still be false straight after it.
    done = false;
    front.LoadAsync("Assets/GameRes/Dat/cfg/cfg_other.csv", std::nullopt,
                    [&](const std::string&, engine::AssetPtr a) { done = a != nullptr; });
    EXPECT_FALSE(done);
    frames(2);
    EXPECT_TRUE(done) << "the development back end answers on the next frame";
    fs::remove_all(root);
}

}  // namespace
