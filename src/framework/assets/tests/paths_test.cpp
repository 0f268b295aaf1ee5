/*
 * Checks how asset paths become package names and how FilePathHelper chooses between shipped and
 * patched files. Patches stands in for the version records, and InitPatchDict compares those with
 * the files in the patch folder to build the list of patched packages. The list is a snapshot, so
 * InitPatchDict must run again after files or records change and before a load that should see
 * them. The last test follows a patched package all the way to the loaded text.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TestContent.h"
#include "engine/core/StartOver.h"
#include "framework/assets/AssetBundleLoadManager.h"
#include "framework/assets/AssetsHost.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/FilePathHelper.h"

using namespace Tavrel;
namespace fs = std::filesystem;

namespace {

// Keeps ordinary patches and extra packs in separate maps. A name without an entry gives nullopt,
// so having no record differs from having an old version.
struct Patches : IPatchInfo {
    std::string client = "1.2.0.0";
    std::map<std::string, std::string> patch, extra;
    std::set<std::string> firstPacks;
    std::string currentClientVersion() const override { return client; }
    std::optional<std::string> patchVersion(const std::string& n) const override {
        auto it = patch.find(n);
        return it == patch.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<std::string> extraPackVersion(const std::string& n) const override {
        auto it = extra.find(n);
        return it == extra.end() ? std::nullopt : std::optional(it->second);
    }
    bool isFirstExtraPack(const std::string& id) const override { return firstPacks.count(id) > 0; }
};

TEST(FilePathTest, PackageNames) {
    struct Case {
        const char* path;
        const char* package;
    };
    // Names come out in lower case with forward slashes. Files normally share their folder's
    // package; a file under Music@ gets its own, and under UIObjectTemplates the first folder
    // decides, so Mail/Sub belongs to mail.ab.
    for (auto c : std::vector<Case>{
             {"Assets/GameRes/Dat/cfg/cfg_vip.csv", "assets/gameres/dat/cfg.ab"},
             {"Assets\\GameRes\\Dat\\cfg\\cfg_hero.csv", "assets/gameres/dat/cfg.ab"},
             {"Assets/GameRes/Audios/Music@/Battle.ogg", "assets/gameres/audios/music@/battle.ab"},
             {"Assets/GameRes/UIObjectTemplates/Mail/Sub/MailUIDialog.objecttemplate",
              "assets/gameres/uiobjecttemplates/mail.ab"},
         })
        EXPECT_EQ(FilePathHelper::GetABName(c.path), c.package) << c.path;
    // Parts compare as numbers, so 2 is below 10, where comparing text would put 1.10 first. Parts
    // left out count as 0.
    EXPECT_LT(FilePathHelper::compareVersions("1.2.0.0", "1.10.0.0"), 0);
    EXPECT_EQ(FilePathHelper::compareVersions("1.2", "1.2.0.0"), 0);
}

class PatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        c.text("Assets/A/x.txt", "shipped");
        c.write();
        AssetsHost::setPatchInfo(&info);
    }
    // info belongs to the fixture, so the host must not keep its address after the test.
    void TearDown() override { AssetsHost::setPatchInfo(nullptr); }
    // The default content is no real package, which is enough where only names and versions are
    // looked at.
    void patchFile(const std::string& name, const std::string& text = "p") {
        fs::path file = fs::path(FilePathHelper::PATCH_GAME_RES_DIR()) / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    bool listed(const std::string& name) {
        const auto& list = FilePathHelper::patch_ab_path_dict();
        return std::find(list.begin(), list.end(), name) != list.end();
    }
    testcontent::Content c;
    Patches info;
};

TEST_F(PatchTest, PatchedFilesAreListedByEitherIndex) {
    FilePathHelper::InitPatchDict();
    EXPECT_TRUE(FilePathHelper::patch_ab_path_dict().empty()) << "no patch folder";
    for (auto n : {"assets/a.ab", "assets/b.ab", "assets/old.ab", "assets/x.zip", "assets/e.ab", "assets/late.ab",
                   "assets/late2.ab", "assets/unrecorded.ab"})
        patchFile(n);
    info.patch = {{"assets/a.ab", "1.2.0.0"}, {"assets/old.ab", "1.1.9.9"}, {"assets/x.zip", "1.3.0.0"}};
    info.extra = {{"assets/e.ab", "1.2.0.0"}, {"assets/late2.ab", "1.0.0.0"}};
    FilePathHelper::extra_res_list = {{"assets/late.ab", "pack2"}, {"assets/late2.ab", "pack2"}};
    FilePathHelper::InitPatchDict();
    EXPECT_TRUE(listed("assets/a.ab")) << "an ordinary patch of the client's version counts";
    EXPECT_TRUE(listed("assets/e.ab"));
    EXPECT_FALSE(listed("assets/old.ab")) << "older than the client";
    EXPECT_FALSE(listed("assets/x.zip"));
    EXPECT_FALSE(listed("assets/unrecorded.ab"));
    EXPECT_TRUE(listed("assets/late2.ab")) << "a later extra pack's file with its own record";
    EXPECT_FALSE(listed("assets/late.ab")) << "without records it reads as 0.0.0.0, older than the client";
    EXPECT_EQ(FilePathHelper::GetFilePathAbsolute("assets/a.ab"), FilePathHelper::PATCH_GAME_RES_DIR() + "assets/a.ab");
    EXPECT_EQ(FilePathHelper::GetPatchFilePath("assets/old.ab"), "");
    EXPECT_EQ(FilePathHelper::GetPatchFilePath("ASSETS/A.AB"), "") << "names compare exactly";
    EXPECT_EQ(FilePathHelper::GetFilePathAbsolute("../../etc/passwd"), "");
    // This list is static and would otherwise carry over into the tests that follow.
    FilePathHelper::extra_res_list.clear();
}

TEST_F(PatchTest, StartingOverForgetsThePatchedFiles) {
    patchFile("assets/a.ab");
    info.patch = {{"assets/a.ab", "1.2.0.0"}};
    FilePathHelper::InitPatchDict();
    ASSERT_TRUE(listed("assets/a.ab"));
    // The file and its record are both still there, so an empty list can come only from the reset
    // itself.
    engine::startOver();
    EXPECT_FALSE(listed("assets/a.ab")) << "the next start lists the files of its own patch folder";
}

TEST_F(PatchTest, APatchedPackageWinsAndTheManifestFromEitherIndex) {
    testcontent::Content patched;
    patched.text("Assets/A/x.txt", "patched");
    patched.write(false);
    fs::create_directories(fs::path(FilePathHelper::PATCH_GAME_RES_DIR()) / "assets");
    // Replaces just this package, under the same name as the shipped one, so the text that loads
    // tells which copy was opened.
    fs::copy_file(patched.shipped() / "assets/a.ab", fs::path(FilePathHelper::PATCH_GAME_RES_DIR()) / "assets/a.ab");
    c.write();
    EXPECT_EQ(FilePathHelper::GetdManifestAssetBundleFullPath(),
              FilePathHelper::GetPlatformStreamingPath() + "AssetsBundle");
    patchFile("AssetsBundle");
    info.patch = {{"assets/a.ab", "1.2.0.0"}, {"AssetsBundle", "1.2.0.1"}};
    EXPECT_EQ(FilePathHelper::GetdManifestAssetBundleFullPath(), FilePathHelper::PATCH_GAME_RES_DIR() + "AssetsBundle");
    // This also matters for the load below: the patched manifest holds just the letter p, and at
    // this version the shipped one is used instead.
    info.patch["AssetsBundle"] = "1.2.0.0";
    EXPECT_EQ(FilePathHelper::GetdManifestAssetBundleFullPath(),
              FilePathHelper::GetPlatformStreamingPath() + "AssetsBundle")
        << "a manifest of the client's own version is not used";

    // Must come before the load, since a package missing from the list would be read from the
    // shipped folder.
    FilePathHelper::InitPatchDict();
    AssetsLoadManager::Instance().Initialize(AssetMode::ASSET_BUNDLE);
    auto text = AssetsLoadManager::Instance().LoadSync<engine::TextAsset>("Assets/A/x.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "patched");
}

}  // namespace
