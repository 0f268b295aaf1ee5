/*
 * Runs the extra-pack flow against a loopback server and checks the answer given to the caller,
 * the files and records on disk, and how often each file was requested. SetUp names the server's
 * version and patch address, which have to be in place before a list is requested. Tests that
 * download then load the list, call the controller's Init and start a check, in that order. The
 * proxy, the controller and the download dialog are reached as shared instances, so a test can
 * swap the list or read the dialog while a check is in progress.
 */
#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "framework/net/NetWaitingUI.h"
#include "platform/AppInfo.h"
#include "platform/tests/LoopbackServer.h"
#include "update/ExtraPackProxy.h"
#include "update/UpdateExtraPackCtrl.h"
#include "update/UpdateScreens.h"
#include "update/VersionLang.h"
#include "update/VersionSystem.h"
#include "update/tests/UpdateFixture.h"

using Tavrel::ExtraPackProxy;
using Tavrel::VersionConfirmUIDialog;
using testing_loopback::LoopbackServer;

namespace {

// The version in this path has to match the one SetUp announces, or the served files would not be
// found.
constexpr const char* kDir = "patch/1.16.0.3/android_extra/";

class ExtraPacks : public UpdateTest {
  protected:
    void SetUp() override {
        UpdateTest::SetUp();
        Tavrel::Version server("1.16.0.3");
        // The local version object hides the fixture's server of the same name, hence the explicit
        // this.
        server.setPatchRootUrl(this->server.base() + "patch");
        Tavrel::VersionSystem::SetServerLastResVersion(server);
        // Mobile data is the starting point, on which a check asks before it downloads. Tests that
        // want a download without that question switch to the local network.
        engine::device().reachability = engine::Reachability::Mobile;
    }
    // Serves a file of pack 4 and returns its list line.
    std::string serve(const std::string& name, const std::string& bytes, std::string digest = {}) {
        server.file(kDir + name, bytes);
        if (digest.empty()) digest = platform::md5Hex(bytes, true);
        return "4,1.16.0.3," + std::to_string(bytes.size()) + "," + name + "," + digest + "\n";
    }
    // False covers both a reported failure and no answer within the pump's time limit.
    bool loadList() {
        bool ok = false, failed = false;
        ExtraPackProxy::Instance().RequestWEBFilesInfo([&] { ok = true; }, [&](const std::string&) { failed = true; });
        pumpUntil([&] { return ok || failed; });
        return ok;
    }
    void check() {
        // Clearing the old answer lets a test tell an immediate reply from a later one: if done is
        // set right after check(), the callback ran inside the call.
        done.reset();
        Game::UpdateExtraPackCtrl::Instance().CheckExtraPackAndDownload(
            [this](bool downloaded, bool code) { done = std::make_pair(downloaded, code); }, 1, 0,
            Game::UIType::First_LoadingUI);
    }
    // Counts requests, not successes, so a file that was fetched and then rejected is included.
    size_t gets(const std::string& name) { return server.requests(kDir + name).size(); }

    LoopbackServer server;
    std::optional<std::pair<bool, bool>> done;
};

TEST_F(ExtraPacks, MobileDataAsksTheSizeThenDownloadsOnceAndRecordsBothFiles) {
    server.file(std::string(kDir) + "extra_files_info.txt",
                serve("ui/a.ab", std::string(512000, 'a')) + serve("ui/b.ab", std::string(512000, 'b')));
    ASSERT_TRUE(loadList());
    Game::UpdateExtraPackCtrl::Instance().Init();
    check();
    auto* ask = VersionConfirmUIDialog::top();
    ASSERT_TRUE(ask);
    // The two files make 1,024,000 bytes, which is shown as 1.00. Dividing by 1024 twice would
    // give 0.98, and dividing by a million 1.02.
    EXPECT_EQ(ask->c_text_content, VersionLang::format("EXTRA_DOWNLOAD_TIPS", "1.00"));
    ask->_OnClickButton_confirm();
    ASSERT_TRUE(pumpUntil([this] { return done.has_value(); }));
    EXPECT_EQ(done, std::make_pair(true, false));
    EXPECT_EQ(readText(patch() / "gameres/ui/b.ab"), std::string(512000, 'b'));
    EXPECT_EQ(readText(patch() / "extra_pack_version.txt"), "4,1.16.0.3\n");
    EXPECT_NE(readText(patch() / "extra_patch_files_info.txt").find("1.16.0.3,ui/a.ab,"), std::string::npos);

    // No frames are pumped here: with the pack recorded, the answer comes inside the call, and its
    // first value is false because nothing was downloaded this time.
    check();
    EXPECT_EQ(done, std::make_pair(false, false));
    EXPECT_EQ(gets("ui/a.ab"), 1u);
    EXPECT_EQ(gets("ui/b.ab"), 1u);
}

TEST_F(ExtraPacks, ABadFileStopsTheDownloadAndTheRetryFetchesOnlyWhatIsMissing) {
    engine::device().reachability = engine::Reachability::LocalNetwork;
    // The digest given for b cannot match its bytes, so b arrives in full and is then refused.
    std::string list = serve("ui/a.ab", "good a") + serve("ui/b.ab", "good b", std::string(32, 'F'));
    server.file(std::string(kDir) + "extra_files_info.txt", list);
    ASSERT_TRUE(loadList());
    Game::UpdateExtraPackCtrl::Instance().Init();
    check();
    // On the local network no size question comes first, so the first dialog to appear is the one
    // offering a retry.
    ASSERT_TRUE(pumpUntil([] { return VersionConfirmUIDialog::top() != nullptr; }));
    auto* retry = VersionConfirmUIDialog::top();
    EXPECT_EQ(retry->c_text_content, VersionLang::get("EXTRA_VERSION_NOT_FOUND_PATCH"));
    // The caller has no answer yet; it stays pending while the question is open, and the retry
    // below completes the same check.
    EXPECT_FALSE(done.has_value());
    EXPECT_FALSE(fs::exists(patch() / "gameres/ui/b.ab"));
    EXPECT_FALSE(fs::exists(patch() / "extra_pack_version.txt"));
    // Waiting for the player's decision does not count as updating, so the gate is open in the
    // meantime.
    EXPECT_FALSE(Game::UpdateExtraPackCtrl::Instance().IsAnyUpdateing(false));

    // The server's list is mended; a is installed and indexed, so only b is fetched again.
    ExtraPackProxy::Instance().InitFileInfo(serve("ui/a.ab", "good a") + serve("ui/b.ab", "good b"));
    retry->_OnClickButton_confirm();
    ASSERT_TRUE(pumpUntil([this] { return done.has_value(); }));
    EXPECT_EQ(done, std::make_pair(true, false));
    EXPECT_EQ(gets("ui/a.ab"), 1u);
    // One request for the refused copy and one for the retry.
    EXPECT_EQ(gets("ui/b.ab"), 2u);
    EXPECT_EQ(readText(patch() / "extra_pack_version.txt"), "4,1.16.0.3\n");
}

TEST_F(ExtraPacks, InTheLobbyWifiDownloadsSilentlyAndTheGateHoldsEntrancesUntilScreensAreBound) {
    engine::device().reachability = engine::Reachability::LocalNetwork;
    server.file(std::string(kDir) + "extra_files_info.txt", serve("ui/a.ab", std::string(300000, 'a')));
    ASSERT_TRUE(loadList());
    auto& ctrl = Game::UpdateExtraPackCtrl::Instance();
    ctrl.Init();
    ctrl.CheckExtraPackAndDownload([this](bool d, bool c) { done = std::make_pair(d, c); }, 5, 0, Game::UIType::Dialog);
    EXPECT_EQ(VersionConfirmUIDialog::top(), nullptr);
    auto& dialog = Tavrel::ExtraVersionDownloadUIDialog::Instance();
    // The download has started but stays out of sight until something asks the gate with true,
    // which brings up the progress. Asking again must not add a second layer.
    EXPECT_FALSE(dialog.shown);
    // Transfers move on in engine frames and none has run since the check began, so the download
    // is certain to be still under way here.
    EXPECT_TRUE(ctrl.IsAnyUpdateing(true));
    EXPECT_TRUE(dialog.shown);
    EXPECT_TRUE(ctrl.IsAnyUpdateing(true));
    EXPECT_EQ(dialog.addedToLayer, 1);
    ASSERT_TRUE(pumpUntil([this] { return done.has_value(); }));
    EXPECT_EQ(done, std::make_pair(true, false));
    EXPECT_FALSE(ctrl.IsAnyUpdateing(true));
    EXPECT_FALSE(dialog.shown);
}

TEST_F(ExtraPacks, ACodeLibraryIsInstalledWithItsPackAndOnlyThenIndexed) {
    engine::device().reachability = engine::Reachability::LocalNetwork;
    const std::string bin = makeZip({{"libs/libhalvik.so", "native code"}});
    server.file(std::string(kDir) + "extra_files_info.txt",
                serve("ui/a.ab", "a") + serve("patch_arm64-v8a.bin", bin) + serve("patch_x86.bin", bin));
    ASSERT_TRUE(loadList());
    // The library for the other processor is left out as the list is read, before anything is
    // downloaded.
    EXPECT_EQ(ExtraPackProxy::Instance().files().count("patch_x86.bin"), 0u);
    Game::UpdateExtraPackCtrl::Instance().Init();
    check();
    ASSERT_TRUE(pumpUntil([this] { return done.has_value(); }));
    // The second value is true because the pack brought a code library; packs of plain assets
    // report false.
    EXPECT_EQ(done, std::make_pair(true, true));
    // The archive's inner path is kept below host_patch.
    EXPECT_EQ(readText(root / "host_patch/libs/libhalvik.so"), "native code");
    EXPECT_EQ(readText(patch() / "update_version.txt"), "1.16.0.3");
    // The index records the archive under its name in the list, not the library unpacked from it.
    EXPECT_NE(readText(patch() / "extra_patch_files_info.txt").find("patch_arm64-v8a.bin"), std::string::npos);
}

TEST_F(ExtraPacks, APackKilledBeforeItsVersionWasRecordedIsRecordedAtTheNextStart) {
    // Killed after the last file was written and indexed, while the version record was still a temporary file.
    const std::string list = serve("ui/a.ab", "a") + serve("ui/b.ab", "b");
    server.file(std::string(kDir) + "extra_files_info.txt", list);
    writeText(patch() / "gameres/ui/a.ab", "a");
    writeText(patch() / "gameres/ui/b.ab", "b");
    writeText(patch() / "extra_patch_files_info.txt", "1.16.0.3,ui/a.ab," + platform::md5Hex("a", true) +
                                                          "\n1.16.0.3,ui/b.ab," + platform::md5Hex("b", true) + "\n");
    // A half-written record. It must not be read as the real one, and the pack has to be judged
    // complete from the index instead.
    writeText(patch() / "extra_pack_version.txt.tmp", "4,1.1");
    ASSERT_TRUE(loadList());
    Game::UpdateExtraPackCtrl::Instance().Init();
    check();
    // The answer is there without a frame being pumped, and its first value is false: recording
    // the version is not a download.
    EXPECT_EQ(done, std::make_pair(false, false));
    EXPECT_EQ(VersionConfirmUIDialog::top(), nullptr);
    EXPECT_EQ(readText(patch() / "extra_pack_version.txt"), "4,1.16.0.3\n");
    EXPECT_TRUE(ExtraPackProxy::Instance().IsHadExtraPack(4));
    EXPECT_EQ(gets("ui/a.ab") + gets("ui/b.ab"), 0u);
}

TEST_F(ExtraPacks, AFileThatCannotBeWrittenIsAFailedTransfer) {
    engine::device().reachability = engine::Reachability::LocalNetwork;
    // A plain file named "ui" makes it impossible to create the folder of that name, so the write
    // fails whatever rights the test runs with.
    writeText(patch() / "gameres/ui", "a file where the folder should be");
    server.file(std::string(kDir) + "extra_files_info.txt", serve("ui/a.ab", "a"));
    ASSERT_TRUE(loadList());
    Game::UpdateExtraPackCtrl::Instance().Init();
    check();
    ASSERT_TRUE(pumpUntil([] { return VersionConfirmUIDialog::top() != nullptr; }));
    EXPECT_FALSE(done.has_value());
    EXPECT_FALSE(fs::exists(patch() / "extra_pack_version.txt"));
    // The transfer itself succeeded, and the file is not fetched again until the player answers.
    EXPECT_EQ(gets("ui/a.ab"), 1u);
}

TEST_F(ExtraPacks, SwitchedOffAnswersAtOnce) {
    auto& ctrl = Game::UpdateExtraPackCtrl::Instance();
    ctrl.Init();
    ctrl.SetClose(true);
    check();
    // No list was loaded in this test, so the answer cannot depend on one.
    EXPECT_EQ(done, std::make_pair(false, false));
    EXPECT_FALSE(ctrl.IsAnyUpdateing(false));
}

TEST_F(ExtraPacks, AMalformedListKeepsNoEntriesAndReportsAnError) {
    struct Case {
        const char* what;
        std::string text;
    };
    // One bad line spoils the whole list: in "cut line" the first entry is well formed and is
    // still dropped. Names that climb out of the folder or start at the root are refused because
    // they are used as paths when files are written.
    for (auto& c : std::vector<Case>{{"error page", "<html>Not here</html>\n"},
                                     {"cut line", "4,1.16.0.3,10,ui/a.ab,ABC\n4,1.16.0.3\n"},
                                     {"escaping name", "4,1.16.0.3,10,../x,ABC\n"},
                                     {"absolute name", "4,1.16.0.3,10,/etc/x,ABC\n"},
                                     {"twice", "4,1.16.0.3,10,a,A\n4,1.16.0.3,10,a,A\n"}}) {
        EXPECT_FALSE(ExtraPackProxy::Instance().InitFileInfo(c.text)) << c.what;
        EXPECT_FALSE(ExtraPackProxy::Instance().listLoaded()) << c.what;
    }
    // While the list comes, input waits behind the overlay; a failure lets it go as a success does.
    auto& waiting = Tavrel::NetWaitingUI::getInstance();
    // The counter is shared, so it is compared with its value at this point and not with zero.
    const int before = waiting.refCount();
    server.file(std::string(kDir) + "extra_files_info.txt", "<html>oops</html>");
    bool failed = false;
    ExtraPackProxy::Instance().RequestWEBFilesInfo({}, [&](const std::string&) { failed = true; });
    // Raised inside the request call, before any frame has run.
    EXPECT_EQ(waiting.refCount(), before + 1);
    EXPECT_TRUE(waiting.maskVisible());
    ASSERT_TRUE(pumpUntil([&] { return failed; }));
    EXPECT_EQ(waiting.refCount(), before);
    // What a valid list may contain: an entry without a digest, a carriage return before the line
    // break, an empty line, and entries of different versions.
    EXPECT_TRUE(ExtraPackProxy::Instance().InitFileInfo("4,1.16.0.3,10,ui/a.ab\r\n\n4,1.16.0.4,3,ui/c.ab,X\n"));
    EXPECT_EQ(ExtraPackProxy::Instance().files().size(), 2u);
}

TEST_F(ExtraPacks, FilesDueByDigestOrVersion) {
    auto& proxy = ExtraPackProxy::Instance();
    auto& index = Tavrel::ExtraPatchFilesInfoManager::Instance();
    ASSERT_TRUE(
        proxy.InitFileInfo("4,1.16.0.0,1,inside.ab,A\n4,1.16.0.3,1,same.ab,D1\n4,1.16.0.3,1,older.ab\n"
                           "4,1.16.0.3,1,fresh.ab,D3\n"));
    index.Update("inside.ab", "1.16.0.0", "A");
    index.Update("same.ab", "1.16.0.1", "D1");
    index.Update("older.ab", "1.16.0.5", "");
    auto names = [&] {
        std::vector<std::string> out;
        for (auto& f : proxy.GetDifferencesNeedDownloadFiles(4)) out.push_back(f.asset_name);
        return out;
    };
    // An older client compares versions: "same" differs and is newer, "older" is older than recorded.
    EXPECT_EQ(names(), (std::vector<std::string>{"same.ab", "fresh.ab"}));
    EXPECT_FALSE(index.Has("inside.ab"));
}

}  // namespace
