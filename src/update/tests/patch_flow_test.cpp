/*
 * Drives the whole update flow against a loopback server: the version check, download, digest
 * comparison, unpacking, install and the dialogs shown on failure. A test sets the server's
 * answer, calls Init, which settles what an earlier run left on disk, then runs check(), which
 * pumps frames until the flow reports or a dialog opens. Results are read from the folders on
 * disk, the dialog on top and the requests the server recorded. Calling Init again plays the part
 * of an app restart.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "VersionProtocol.pb.h"
#include "framework/assets/FilePathHelper.h"
#include "framework/core/DynamicCode.h"
#include "framework/net/GameService.h"
#include "framework/ui/tests/UITestKit.h"
#include "platform/AppInfo.h"
#include "platform/HostActivity.h"
#include "platform/PlatformPrompt.h"
#include "platform/tests/LoopbackServer.h"
#include "update/FileUtil.h"
#include "update/UpdateClient.h"
#include "update/UpdateExtraPackCtrl.h"
#include "update/UpdateScreens.h"
#include "update/VersionLang.h"
#include "update/VersionProxy.h"
#include "update/WebRequest.h"
#include "update/tests/UpdateFixture.h"

using Tavrel::VersionConfirmUIDialog;
using testing_loopback::LoopbackServer;

namespace {

// The archive with every entry's declared size (in its local and central headers) set to `size`.
std::string declaringSize(std::string zip, uint32_t size) {
    // Writes the four bytes lowest first, as zip headers store numbers: 1000 is 0x3E8 and becomes
    // E8 03 00 00.
    auto put = [&](size_t at) {
        for (int i = 0; i < 4; ++i) zip[at + i] = static_cast<char>(size >> (8 * i) & 0xFF);
    };
    // The uncompressed size is 22 bytes into a local header and 24 into a central one, which has
    // an extra two-byte field near its start. The compressed size is left as it was, so the data
    // can still be read and only the declared length is untrue.
    for (size_t at = zip.find("PK\x03\x04"); at != std::string::npos; at = zip.find("PK\x03\x04", at + 4)) put(at + 22);
    for (size_t at = zip.find("PK\x01\x02"); at != std::string::npos; at = zip.find("PK\x01\x02", at + 4)) put(at + 24);
    return zip;
}

class PatchFlow : public UpdateTest {
  protected:
    void SetUp() override {
        UpdateTest::SetUp();
        // The server member is built with the fixture, before SetUp runs, so its address is
        // already known here. Tests that change the answer later need not touch this setting
        // again.
        engine::Settings::instance().set("server.version_url", server.base());
    }

    // Announces a patch to 1.16.0.3 with these archive bytes; the digest may be given apart. An archive that is
    // not served is announced at an address where nothing is.
    void announce(const std::string& archive, std::string digest = {}, bool served = true) {
        const std::string at = served ? "patch/1.16.0.3.zip" : "patch/gone/1.16.0.3.zip";
        if (served) server.file(at, archive);
        ProtoMessage::MsgCheckVersionResult r;
        r.set_is_need_download_res(true);
        r.set_patch_url(server.base() + at);
        r.set_patch_size(static_cast<int32_t>(archive.size()));
        // An empty digest means the real one is computed, so a damaged or hostile archive still
        // passes the digest comparison and has to be refused by a later step.
        r.set_patch_md5(digest.empty() ? platform::md5Hex(archive, false) : digest);
        r.set_last_res_version("1.16.0.3");
        r.set_login_server_address(server.base());
        server.answer("version/outer/check_version", testing_loopback::okBody(r));
    }

    // Runs the check until the flow reports or a dialog waits.
    void check() {
        // Without the reset, the result of an earlier check would end the wait below at once. A
        // dialog that is still open would do the same, so a test that checks again closes it
        // first.
        reported.reset();
        Game::UpdateClient::Instance().CheckVersion([this](bool updated) { reported = updated; });
        // A failed assertion here leaves only check(), not the calling test, which then goes on
        // and fails on its own expectations.
        ASSERT_TRUE(pumpUntil([this] { return reported.has_value() || VersionConfirmUIDialog::top(); }));
        // Let the download task come to its end after it reported.
        for (int i = 0; i < 3; ++i) engine::World::instance().frame();
    }

    LoopbackServer server;
    // Empty until the flow calls back, then true when a patch was installed and false when the
    // flow went on without one. Comparing with either value fails while it is empty, so a missing
    // report cannot pass for false.
    std::optional<bool> reported;
};

// Each kind of entry goes to its own place: ui files under gameres in the patch folder, sound
// banks under the root, and code into dynamic_dll without its Code folder. The record keeps the
// archive's names and order, and the folder entry adds no line to it.
TEST_F(PatchFlow, PatchIsUnpackedInstalledAndUsedAfterRestart) {
    writeText(patch() / "gameres/ui/a.ab", "old");
    announce(makeZip({{"ui/a.ab", "new"},
                      {"sound/GeneratedSoundBanks/Android/a.bnk", "bank"},
                      {"Code/Logic.DLL", "code"},
                      {"empty/", ""}}));
    Game::UpdateClient::Instance().Init();
    check();
    ASSERT_EQ(reported, true);
    EXPECT_EQ(GameService::GetHostAddress(), server.base());
    EXPECT_EQ(readText(patch() / "gameres/ui/a.ab"), "new");
    EXPECT_EQ(readText(root / "sound/GeneratedSoundBanks/Android/a.bnk"), "bank");
    EXPECT_EQ(readText(root / "dynamic_dll/Logic.DLL"), "code");
    EXPECT_EQ(readText(patch() / "update_version.txt"), "1.16.0.3");
    EXPECT_EQ(readText(patch() / "patch_files_info.txt"),
              "ui/a.ab,1.16.0.3\nsound/GeneratedSoundBanks/Android/a.bnk,1.16.0.3\nCode/Logic.DLL,1.16.0.3\n");
    EXPECT_FALSE(fs::exists(patch() / "staging_install"));

    // The next start: the stored version is sent and the patched file is the one found.
    Game::UpdateClient::Instance().Init();
    EXPECT_EQ(Game::UpdateClient::Instance().res_version(), "1.16.0.3");
    Tavrel::FilePathHelper::InitPatchDict();
    EXPECT_FALSE(Tavrel::FilePathHelper::GetPatchFilePath("ui/a.ab").empty());
    ProtoMessage::MsgCheckVersionResult none;
    // The need-download flag stays unset, so the flow has nothing to fetch and reports false.
    none.set_last_res_version("1.16.0.3");
    server.answer("version/outer/check_version", testing_loopback::okBody(none));
    check();
    EXPECT_EQ(reported, false);
    // The list also holds the request made before the restart, so the last one is the one to look
    // at.
    EXPECT_EQ(server.requests("version/outer/check_version").back().field("res_version"), "1.16.0.3");
}

// A code module that a patch brings loads as it was installed; one that no install recorded, or one changed
// after the install, is refused, and a later patch without code leaves nothing to load.
TEST_F(PatchFlow, ACodeModuleLoadsOnlyAsItsPatchInstalledIt) {
    Dl_info info{};
    // dladdr gives the path of the loaded library that holds this function, and returns zero when
    // it finds none. Looking the same symbol up later shows that the installed bytes really were
    // loaded as a library.
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&zip_open_from_source), &info), 0);
    const std::string module = readText(info.dli_fname);  // a real shared library stands in for the module
    ASSERT_FALSE(module.empty());
    announce(makeZip({{"Code/Logic.dll", module}}));
    Game::UpdateClient::Instance().Init();
    check();
    ASSERT_EQ(reported, true);
    const fs::path installed = root / "dynamic_dll/Logic.dll";
    auto loaded = Tavrel::DynamicDLL::create(installed.string(), true);
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded->symbol("zip_open_from_source"), nullptr);

    writeText(root / "dynamic_dll/Other.dll", module);  // same bytes, but no install recorded them
    writeText(root / "Logic.dll", module);              // the recorded name outside the code folder
    for (const fs::path& unrecorded : {root / "dynamic_dll/Other.dll", root / "Logic.dll"})
        EXPECT_THROW(Tavrel::DynamicDLL::create(unrecorded.string(), true), Tavrel::DynamicCodeError) << unrecorded;
    // The name and place are still the recorded ones and only the content differs by a byte, so
    // the refusal has to come from comparing the content.
    std::ofstream(installed, std::ios::binary | std::ios::app) << "x";
    EXPECT_THROW(Tavrel::DynamicClass::create(installed.string(), "Patch.Fixes"), Tavrel::DynamicCodeError);

    // A newer patch without code files empties the code folder and its record.
    writeText(installed, module);
    ProtoMessage::MsgCheckVersionResult next;
    const std::string archive = makeZip({{"ui/a.ab", "newer"}});
    server.file("patch/1.16.0.4.zip", archive);
    next.set_is_need_download_res(true);
    next.set_patch_url(server.base() + "patch/1.16.0.4.zip");
    next.set_patch_size(static_cast<int32_t>(archive.size()));
    next.set_patch_md5(platform::md5Hex(archive, false));
    next.set_last_res_version("1.16.0.4");
    next.set_login_server_address(server.base());
    server.answer("version/outer/check_version", testing_loopback::okBody(next));
    check();
    ASSERT_EQ(reported, true);
    EXPECT_FALSE(fs::exists(installed));
    // The very bytes that loaded before are back at the same path. They are refused now only
    // because the record of them went with the newer patch.
    writeText(installed, module);
    EXPECT_THROW(Tavrel::DynamicDLL::create(installed.string(), true), Tavrel::DynamicCodeError);
}

// Every case must end in the same dialog and leave the old file, the version and the folders
// outside the patch as they were. All cases run in one process after a single Init, so a failure
// that left something behind would also upset the cases after it.
TEST_F(PatchFlow, BadPatchesChangeNothingAndConfirmRetriesUntilAGoodOneInstalls) {
    writeText(patch() / "gameres/ui/a.ab", "old");
    const std::string good = makeZip({{"ui/a.ab", "new"}});
    struct Case {
        const char* what;
        std::string archive;
        std::string digest;
        bool served = true;
        rlim_t disk = RLIM_INFINITY;  // the largest file the disk still takes
    };
    // The full disk case writes an entry of 262144 bytes under a limit of 65536. The inflating
    // entry holds 1048576 bytes but declares 1000, and the last case declares 4294967280 bytes for
    // a single one. In both path cases the forbidden name must stop the install, and ui/b.ab,
    // which comes before the escaping name, must not stay behind either.
    std::vector<Case> cases = {
        {"broken download", good, "", false},
        {"full disk", makeZip({{"ui/a.ab", std::string(256u << 10, 'n')}}), "", true, 64u << 10},
        {"wrong digest", good, std::string(32, '0')},
        {"damaged archive", good.substr(0, good.size() / 2), ""},
        {"escaping entry", makeZip({{"ui/b.ab", "b"}, {"../x", "evil"}}), ""},
        {"absolute entry", makeZip({{"/tmp/corvala_evil", "evil"}}), ""},
        {"entry inflating past its size", declaringSize(makeZip({{"ui/b.ab", std::string(1u << 20, 'b')}}), 1000), ""},
        {"entries past the bound", declaringSize(makeZip({{"ui/b.ab", "b"}}), 0xFFFFFFF0u), ""}};
    Game::UpdateClient::Instance().Init();
    for (auto& c : cases) {
        announce(c.archive, c.digest, c.served);
        // A write past the limit fails as on a full disk, with no signal.
        rlimit unlimited{}, limited{};
        getrlimit(RLIMIT_FSIZE, &unlimited);
        // Only the soft limit is lowered. The hard limit keeps its value, because a process
        // without privileges could not raise it again for the next case.
        limited = {std::min(c.disk, unlimited.rlim_max), unlimited.rlim_max};
        // By default this signal ends the process. Once it is ignored, the write returns an error
        // that the flow can handle.
        auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limited);
        check();
        // The limit holds for the whole process, so it is lifted before the first assertion, which
        // could leave the test.
        setrlimit(RLIMIT_FSIZE, &unlimited);
        std::signal(SIGXFSZ, oldSignal);
        auto* dialog = VersionConfirmUIDialog::top();
        ASSERT_TRUE(dialog) << c.what;
        EXPECT_EQ(dialog->c_text_content, VersionLang::get("VERSION_UNZIP_ERROR")) << c.what;
        EXPECT_FALSE(fs::exists(patch() / "update_version.txt")) << c.what;
        EXPECT_EQ(readText(patch() / "gameres/ui/a.ab"), "old") << c.what;
        EXPECT_FALSE(fs::exists(patch() / "gameres/ui/b.ab")) << c.what;
        EXPECT_FALSE(fs::exists(root / "x") || fs::exists(patch() / "x") || fs::exists("/tmp/corvala_evil")) << c.what;
        // A dialog left open would end the next check() before its own flow had finished.
        dialog->remove();
    }
    // A good patch after eight failed ones shows that no failure blocks a later install.
    announce(makeZip({{"ui/a.ab", "new"}}));
    check();
    EXPECT_EQ(reported, true);
    EXPECT_EQ(readText(patch() / "gameres/ui/a.ab"), "new");
}

TEST_F(PatchFlow, ADownloadThatStallsEndsInTheInstallErrorRatherThanWaitingForEver) {
    StallingServer stalling("/patch.zip", "PK", "application/zip");
    // The limit is shared by the whole process. One second keeps the test short, and it is put
    // back before the assertions so that an early exit cannot leave it for other tests.
    Tavrel::WebRequest::setStallSeconds(1);
    announce(makeZip({{"ui/a.ab", "new"}}));
    ProtoMessage::MsgCheckVersionResult r;
    r.set_is_need_download_res(true);
    r.set_patch_url(stalling.url("/patch.zip"));
    // The size must not be zero, since a patch of size zero ends in a different dialog before any
    // download.
    r.set_patch_size(100);
    r.set_patch_md5(std::string(32, '0'));
    r.set_last_res_version("1.16.0.3");
    server.answer("version/outer/check_version", testing_loopback::okBody(r));
    Game::UpdateClient::Instance().Init();
    check();
    stalling.stop();
    Tavrel::WebRequest::setStallSeconds(Tavrel::WebRequest::kStallSeconds);
    ASSERT_TRUE(VersionConfirmUIDialog::top()) << "a stalled download ends";
    EXPECT_EQ(VersionConfirmUIDialog::top()->c_text_content, VersionLang::get("VERSION_UNZIP_ERROR"));
    EXPECT_FALSE(fs::exists(patch() / "update_version.txt"));
}

TEST_F(PatchFlow, ErrorDialogConfirmRepeatsTheCheck) {
    server.answer("version/outer/check_version", std::string("drop"));
    Game::UpdateClient::Instance().Init();
    check();
    auto* dialog = VersionConfirmUIDialog::top();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->c_text_content, VersionLang::get("VERSION_CHECK_WEB_DATA_ERROR"));
    EXPECT_EQ(dialog->c_text_title, VersionLang::get("ALERT"));
    // An empty message asks for no download, so the repeated check ends with false.
    server.answer("version/outer/check_version", testing_loopback::okBody(ProtoMessage::MsgCheckVersionResult()));
    auto owned = std::make_unique<uitest::RecordingHost>();
    // setUIHost takes ownership, so this plain pointer is good only until the host is replaced
    // below. The sounds are read before that.
    auto* host = owned.get();
    Tavrel::setUIHost(std::move(owned));
    dialog->_OnClickButton_confirm();
    EXPECT_EQ(host->sounds, std::vector<std::string>{"btn_click"}) << "the click is heard";
    Tavrel::setUIHost(std::make_unique<Tavrel::UIHost>());
    EXPECT_FALSE(dialog->isOpen());
    // Nothing calls check() again: the confirmed retry has to reach the callback given to the
    // first check.
    ASSERT_TRUE(pumpUntil([this] { return reported.has_value(); }));
    EXPECT_EQ(reported, false);
    // One request was dropped and one came from the click, so the flow did not retry by itself in
    // between.
    EXPECT_EQ(server.requests("version/outer/check_version").size(), 2u);
}

TEST_F(PatchFlow, ServerStatusCheckSendsItsFieldsAndReportsFailuresToItsCaller) {
    ProtoMessage::MsgServerStatusInfo open;
    open.add_function_control_list()->set_name("vip_privilege");
    server.answer("version/outer/check_server", testing_loopback::okBody(open));
    std::optional<int> switches;
    bool failed = false;
    VersionProxy::Instance().RequestServerStatusInfo(
        [&](const ProtoMessage::MsgServerStatusInfo& info) { switches = info.function_control_list_size(); },
        [&] { failed = true; });
    ASSERT_TRUE(pumpUntil([&] { return switches.has_value(); }));
    EXPECT_EQ(*switches, 1);
    auto sent = server.requests("version/outer/check_server").at(0);
    EXPECT_EQ(sent.fields.size(), 3u);
    EXPECT_EQ(sent.field("client_version"), "1.16.0.0");
    server.answer("version/outer/check_server", testing_loopback::failBody(3, "closed"));
    // The success callback is left empty here, so the refused answer has to arrive through the
    // failure callback.
    VersionProxy::Instance().RequestServerStatusInfo({}, [&] { failed = true; });
    ASSERT_TRUE(pumpUntil([&] { return failed; }));
    // The request must also give input back when it fails, or the player could not touch the
    // screen any more.
    EXPECT_FALSE(platform::Waiting::inputBlocked());
}

TEST_F(PatchFlow, ZeroSizePatchAsksToRetryInsteadOfHanging) {
    ProtoMessage::MsgCheckVersionResult r;
    r.set_is_need_download_res(true);
    // The size is never set, and an unset protobuf number reads as 0.
    r.set_last_res_version("1.16.0.3");
    server.answer("version/outer/check_version", testing_loopback::okBody(r));
    Game::UpdateClient::Instance().Init();
    check();
    ASSERT_TRUE(VersionConfirmUIDialog::top());
    EXPECT_EQ(VersionConfirmUIDialog::top()->c_text_content, VersionLang::get("VERSION_NOT_FOUND_PATCH"));
}

TEST_F(PatchFlow, ForcedUpdateStaysOpenAndSkippingGoesOn) {
    ProtoMessage::MsgCheckVersionResult r;
    r.set_is_need_download_app(true);
    r.set_is_need_download_res(true);
    r.set_app_url("market://details?id=x");
    r.set_is_can_skip_focre_download_app(true);
    server.answer("version/outer/check_version", testing_loopback::okBody(r));
    Game::UpdateClient::Instance().Init();
    check();
    auto* dialog = VersionConfirmUIDialog::top();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->cancelShown);
    EXPECT_EQ(dialog->confirmPosition, VersionConfirmUIDialog::kConfirmBesideCancel);
    // Confirm only opens the store page. The dialog stays, so a player who comes back from the
    // store still has to choose.
    dialog->_OnClickButton_confirm();
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_EQ(platform::standinHost()->callsOf("openUrl").back().args,
              std::vector<std::string>{"market://details?id=x"});
    dialog->_OnClickButton_cancel();
    // No frames are pumped after the click, so cancel must call back before it returns.
    EXPECT_EQ(reported, false);
    EXPECT_TRUE(server.requests("patch/1.16.0.3.zip").empty());
}

TEST_F(PatchFlow, NewerAppNeverTakesTheArchiveRoad) {
    engine::Settings::instance().set("app.version", "1.17.0.0");
    announce(makeZip({{"ui/a.ab", "new"}}));
    Game::UpdateClient::Instance().Init();
    check();
    EXPECT_EQ(reported, false);
    EXPECT_TRUE(server.requests("patch/1.16.0.3.zip").empty());
}

TEST_F(PatchFlow, AnInterruptedInstallIsFinishedAtTheNextStart) {
    // Killed after the journal was written and one file moved: the next start completes the install.
    writeText(patch() / "gameres/ui/a.ab", "old");
    writeText(patch() / "staging_install/patch/gameres/ui/b.ab", "new b");
    // This file is already in its place and no longer in the staging folder, while b is still
    // staged. Finishing the install has to accept both states.
    writeText(patch() / "gameres/ui/a.ab", "new a");
    // The first line is the version being installed. Each further line gives a file's name in the
    // record and its target, which is also its path below the staging folder.
    writeText(patch() / "install_journal.txt",
              "1.16.0.3\nF\tui/a.ab\tpatch/gameres/ui/a.ab\nF\tui/b.ab\tpatch/gameres/ui/b.ab\n");
    // Init alone must finish the work, with no check and no request to the server.
    Game::UpdateClient::Instance().Init();
    EXPECT_EQ(readText(patch() / "gameres/ui/b.ab"), "new b");
    EXPECT_EQ(readText(patch() / "update_version.txt"), "1.16.0.3");
    EXPECT_EQ(readText(patch() / "patch_files_info.txt"), "ui/a.ab,1.16.0.3\nui/b.ab,1.16.0.3\n");
    EXPECT_FALSE(fs::exists(patch() / "install_journal.txt"));
}

// The journal is what marks a staging folder as complete. Without one the staged files may be only
// half written, so they are thrown away and the version stays at 1.16.0.0.
TEST_F(PatchFlow, AStagingWithoutJournalIsDiscardedAndTheOldContentStays) {
    writeText(patch() / "gameres/ui/a.ab", "old");
    writeText(patch() / "staging_install/patch/gameres/ui/a.ab", "half");
    Game::UpdateClient::Instance().Init();
    EXPECT_EQ(readText(patch() / "gameres/ui/a.ab"), "old");
    EXPECT_FALSE(fs::exists(patch() / "staging_install"));
    EXPECT_EQ(Game::UpdateClient::Instance().res_version(), "1.16.0.0");
}

}  // namespace
