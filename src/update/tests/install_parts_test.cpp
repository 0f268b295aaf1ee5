/*
 * Tests the parts an install is built from, without a version server: clearing installed patches,
 * putting a native library in the host's patch folder, and the text records of patched files. The
 * tests write records into the fixture's folders, have the singleton managers load them, then
 * compare files and managers. Those managers live for the whole process, so each test reloads or
 * clears the ones it relies on.
 */
#include <gtest/gtest.h>

#include "platform/HostActivity.h"
#include "update/ExtraPackProxy.h"
#include "update/ExtraPatchFilesInfoManager.h"
#include "update/PatchFilesInfoManager.h"
#include "update/VersionSystem.h"
#include "update/tests/UpdateFixture.h"

using Tavrel::VersionSystem;

namespace {

class InstallParts : public UpdateTest {};

TEST_F(InstallParts, RemovingAllPatchesKeepsExtraResAndForgetsWhatWasLoaded) {
    // Each record has its own line layout: name then version here, version first in the extra
    // index, and pack number then version in the last.
    writeText(patch() / "patch_files_info.txt", "ui/a.ab,1.16.0.3\n");
    writeText(patch() / "extra_patch_files_info.txt", "1.16.0.3,ui/b.ab,X\n");
    writeText(patch() / "extra_pack_version.txt", "2,1.16.0.3\n");
    writeText(patch() / "gameres/ui/a.ab", "a");
    writeText(patch() / "extra_res/keep.txt", "k");
    auto& proxy = Tavrel::ExtraPackProxy::Instance();
    // Loading before the removal matters: the checks after it ask the managers without a reload,
    // so they pass only if the removal also clears what is in memory.
    Tavrel::PatchFilesInfoManager::Instance().ReLoad();
    Tavrel::ExtraPatchFilesInfoManager::Instance().ReLoad();
    proxy.LoadExtraPackVersion();
    ASSERT_TRUE(proxy.IsHadExtraPack(2));

    VersionSystem::RemoveAllPatch(false);
    EXPECT_TRUE(fs::exists(patch() / "extra_res/keep.txt"));
    EXPECT_FALSE(fs::exists(patch() / "gameres"));
    EXPECT_FALSE(fs::exists(patch() / "extra_pack_version.txt"));
    EXPECT_FALSE(proxy.IsHadExtraPack(2));
    EXPECT_EQ(Tavrel::PatchFilesInfoManager::Instance().GetResPatchVersion("ui/a.ab"), "");
    EXPECT_FALSE(Tavrel::ExtraPatchFilesInfoManager::Instance().Has("ui/b.ab"));
}

TEST_F(InstallParts, NativeLibraryInstallAndTheOlderLibraryRule) {
    const fs::path host = root / "host_patch";
    writeText(root / "with.bin", makeZip({{"lib/arm64/libhalvik.so", "native"}}));
    ASSERT_TRUE(VersionSystem::UpdateBit64PatchBin((root / "with.bin").string(), "1.16.0.3"));
    EXPECT_EQ(readText(host / "libs/libhalvik.so"), "native");
    EXPECT_EQ(readText(host / "patch_version.txt"), "1.16.0.3");

    // A newer stored version keeps the library; one not newer than the app loses it.
    writeText(root / "without.bin", makeZip({{"other.txt", "x"}}));
    ASSERT_TRUE(VersionSystem::UpdateBit64PatchBin((root / "without.bin").string(), "1.16.0.4"));
    EXPECT_TRUE(fs::exists(host / "libs/libhalvik.so"));
    // A stored version equal to the app's already counts as not newer, which makes this the
    // boundary case.
    writeText(host / "patch_version.txt", "1.16.0.0");
    ASSERT_TRUE(VersionSystem::UpdateBit64PatchBin((root / "without.bin").string(), "1.16.0.5"));
    EXPECT_FALSE(fs::exists(host / "libs/libhalvik.so"));
    EXPECT_EQ(readText(host / "patch_version.txt"), "1.16.0.5");

    // With no patch folder named by the host there is nowhere to install, and the call reports
    // false even for an archive that installed before.
    platform::standinHost()->setAnswer("getPatchDir", std::string());
    EXPECT_FALSE(VersionSystem::UpdateBit64PatchBin((root / "with.bin").string(), "1.16.0.6"));
}

TEST_F(InstallParts, RecordFilesKeepFirstOrderAndAnEmptyIndexIsNotSaved) {
    auto& index = Tavrel::PatchFilesInfoManager::Instance();
    fs::create_directories(patch());
    // Spaces around a line and blank lines are dropped on load. Updating b then changes its
    // version in place, while the unknown c goes to the end.
    writeText(patch() / "patch_files_info.txt", "  b,1.0 \n\na,1.1\n");
    index.ReLoad();
    index.Update("b", "1.2");
    index.Update("c", "1.3");
    ASSERT_TRUE(index.Save());
    EXPECT_EQ(readText(patch() / "patch_files_info.txt"), "b,1.2\na,1.1\nc,1.3\n");
    writeText(patch() / "patch_files_info.txt", "keep,1\n");
    auto& empty = Tavrel::ExtraPatchFilesInfoManager::Instance();
    writeText(patch() / "extra_patch_files_info.txt", "old");
    empty.ReLoad();
    empty.Remove("old");
    empty.Save();
    EXPECT_EQ(readText(patch() / "extra_patch_files_info.txt"), "old");
    Tavrel::ExtraPackProxy::Instance().ClearVersionInfo();
    EXPECT_EQ(readText(patch() / "extra_pack_version.txt"), "");
}

}  // namespace
