/*
 * Acts on the version server's answer: asks for a new app, fetches a patch, or reports that
 * nothing is to be done. A patch runs as a frame task: download into memory, MD5 check, unpacking
 * into staging, journal, commit, with each stage reported to the IUpdateClient. The version
 * numbers sit in one static state shared by all instances, so the static getters work without an
 * object. The static helpers also store code files with their digests, install the native library
 * and clear old patches.
 */
#include "update/VersionSystem.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/StartOver.h"
#include "framework/assets/FilePathHelper.h"
#include "framework/core/DynamicCode.h"
#include "framework/core/Global.h"
#include "framework/core/LocalData.h"
#include "framework/core/Platform.h"
#include "framework/net/LogService.h"
#include "platform/AppInfo.h"
#include "platform/GameSDKBridge.h"
#include "update/ExtraPackProxy.h"
#include "update/ExtraPatchFilesInfoManager.h"
#include "update/FileDownloader.h"
#include "update/FileUnzip.h"
#include "update/FileUtil.h"
#include "update/PatchFilesInfoManager.h"
#include "update/PatchInstall.h"

namespace fs = std::filesystem;

namespace Tavrel {

namespace {
constexpr const char* kNativeLibrary = "libhalvik.so";
constexpr const char* kExtraResKey = "extra_res";

// Lies in the patch root, so RemoveAllPatch deletes the record too; code files left in their
// folder then have no recorded digest.
std::string codeDigestsPath() { return FilePathHelper::PATCH_ROOT_DIR() + "code_digests.txt"; }

// File name in the code folder -> hexadecimal SHA-256 of the bytes installed there.
InsertionMap<std::string, std::string> readCodeDigests() {
    InsertionMap<std::string, std::string> digests;
    for (const auto& line : recordLines(FileUtil::loadUTF8String(codeDigestsPath()))) {
        auto fields = splitFields(line);
        // A line that does not split into exactly two fields adds no entry, and its file counts as
        // unrecorded.
        if (fields.size() == 2) digests.set(fields[0], fields[1]);
    }
    return digests;
}
// Just above the 0.99 cap used while unpacking, so the progress does not step back when the
// install begins; 1 is reported only after the commit.
constexpr float kUnzipAlmostDone = 0.992f;
}  // namespace

VersionSystem::State& VersionSystem::state() {
    static State s;
    // Starting over forgets the versions read: the app's and the stored one are read again on their next use.
    static const bool named = engine::onStartOver([] { s = State{}; });
    (void)named;
    return s;
}

VersionSystem::VersionSystem(IUpdateClient* client) : _update_client(client) { Init(); }

// Falls back to the app's version when no patch version is stored. With app 1.2.0 and "1.2.5"
// stored, the local and server versions become 1.2.5 and the client stays at 1.2.0; with nothing
// stored all three are 1.2.0.
void VersionSystem::Init() {
    std::string stored = readCurVersion();
    std::string base = _update_client ? _update_client->client_base_version() : platform::appVersionText();
    auto& s = state();
    s._client_base_version = Version(base);
    // Keeps InitClientVersion from replacing a base version supplied by the client with the
    // platform's own.
    s.clientSet = true;
    const std::string& local = stored.empty() ? base : stored;
    s._local_last_res_version = Version(local);
    // Until StartUpdataClient stores the announced version, the server's counts as equal to the
    // local one.
    s._server_last_res_version = Version(local);
}

void VersionSystem::InitClientVersion() {
    auto& s = state();
    if (s.clientSet) return;
    s._client_base_version = Version(platform::appVersionText());
    s.clientSet = true;
}

std::string VersionSystem::readCurVersion() { return FileUtil::loadUTF8String(FilePathHelper::UPDATE_VERSION_FILE()); }

const Version& VersionSystem::GetCurClientVersion() {
    InitClientVersion();
    return state()._client_base_version;
}

bool VersionSystem::SetLocalLastResVersion(const std::string& text) {
    // The version in memory changes first and stays changed if the write fails; the return value
    // speaks only for the file.
    state()._local_last_res_version = Version(text);
    FileUtil::ensureDir(FilePathHelper::PATCH_ROOT_DIR());
    return FileUtil::saveFileString(FilePathHelper::UPDATE_VERSION_FILE(), text);
}

// Stores the announced version with its patch data first, because StartDownload later reads it
// from the shared state. A required app download takes precedence over a patch and ends the step.
void VersionSystem::StartUpdataClient(const VersionResultInfo& info) {
    Version server(info.last_res_version);
    server.setPatchUrl(info.patch_url);
    server.setLength(info.patch_size);
    server.setMD5(info.patch_md5);
    server.setPatchRootUrl(info.patch_url_root);
    state()._server_last_res_version = server;
    if (info.is_need_download_app) {
        _update_client->OnForceNeedDownloadClient(info.app_url, info.is_can_skip_focre_download_app);
        return;
    }
    if (state()._local_last_res_version.isEmpty()) {
        state()._local_last_res_version = state()._client_base_version;
        // The false matters: with true, Init would run and overwrite the server version stored
        // above with the local one.
        RemoveAllPatch(false, this);
    }
    if (info.is_need_download_res) {
        DownloadPatch();
        return;
    }
    // False tells the client that nothing was installed; UnZipPatch passes true after a commit.
    _update_client->OnAllUpdateSucc(false);
}

// Transfers nothing itself. It offers the announced version to the client, and the download begins
// only with StartDownload.
void VersionSystem::DownloadPatch() {
    _total_file_cnt = 1;
    _cur_file_cnt = 0;
    _update_client->OnWebPatchNeedDownload(state()._server_last_res_version);
}

void VersionSystem::StartDownload() {
    auto version = state()._server_last_res_version;
    // If the task cannot be started, none of its own reports will come, so the error is raised
    // here.
    if (!MainThreadDispatcher::StartFrameTask(DownloadPatch_IE(version)).valid())
        _update_client->OnDownloadError(version, 0);
}

// Takes the version by value: the coroutine keeps its own copy across suspensions, while the
// shared state may be changed meanwhile.
engine::Task VersionSystem::DownloadPatch_IE(Version version) {
    LogService::LogPatchRes(PatchStep::kDownloadStart, "");
    _update_client->OnDownloadStart(version);
    const float max = static_cast<float>(version.getLength()) / kBytesPerMegabyte;
    auto downloader = std::make_shared<FileDownloader>();
    // Progress is a fraction, scaled by the announced size: 0.5 of a 40 MB patch reports 20 of 40.
    downloader->OnProgress = [this, version, max](float progress, int64_t, int64_t) {
        _update_client->OnDownloadProgress(version, progress, max * progress, max);
    };
    std::string url = version.getPatchUrl().value_or("");
    if (!platform::isWebUrl(url)) {
        engine::log::error("patch address is no http or https address");
        _update_client->OnDownloadError(version, max);
        co_return;
    }
    co_await downloader->DownloadByWWW(url, false);
    // Held by a shared pointer so that UnZipPatch and the unzipper work on the same buffer instead
    // of copying the archive.
    auto bytes = std::make_shared<std::vector<uint8_t>>(std::move(downloader->FileData()));
    // The digest is computed only if the transfer reported no error. Nothing has been unpacked
    // yet, so a damaged archive leaves the installed content alone.
    if (!downloader->error_code().empty() || !Encryption::sameDigest(Encryption::md5(*bytes), version.getMd5())) {
        engine::log::error("patch download failed or its digest differs");
        _update_client->OnDownloadError(version, max);
        co_return;
    }
    LogService::LogPatchRes(PatchStep::kDownloadOk, "");
    _update_client->OnDownloadSucc(version);
    co_await UnZipPatch(version, bytes, false);
}

engine::Task VersionSystem::UnZipPatch(Version version, std::shared_ptr<std::vector<uint8_t>> bytes, bool keepArchive) {
    const std::string text = version.ver_str();
    const float max = static_cast<float>(version.getLength()) / kBytesPerMegabyte;
    const float archiveM = static_cast<float>(bytes->size()) / kBytesPerMegabyte;
    _update_client->OnUnzipStart(version);
    // Gives up one frame, so what the client changed in OnUnzipStart can be drawn before unpacking
    // starts.
    co_await engine::nextFrame();
    auto unzip = std::make_shared<FileUnzip>();
    unzip->OnProgress = [this, archiveM, max](float progress, const std::string& path) {
        // Capped because a full unpack is not yet an install: a 40 MB archive at progress 1 is
        // reported as 0.99 and 39.6 MB.
        progress = std::clamp(progress, 0.f, 0.99f);
        _update_client->OnUnzipProgress(progress, path, archiveM * progress, max);
    };
    bool staged = PatchInstall::beginStaging();
    if (staged) co_await unzip->UnzipPatchFromMemory(bytes, PatchInstall::stagingRoot());
    // No journal has been written at this point, so the partly unpacked files are never moved into
    // place.
    if (!staged || !unzip->is_succ) {
        engine::log::error("patch unzip failed: {}", unzip->error);
        PatchInstall::beginStaging();
        _update_client->OnDownloadError(version, max);
        co_return;
    }
    if (keepArchive) FileUtil::saveFile(engine::paths::persistent() + "/" + text + ".zip", *bytes);
    _update_client->OnUnzipProgress(kUnzipAlmostDone, "", max, max);
    co_await engine::nextFrame();
    // The journal must be complete before the first file moves, since a resumed install depends on
    // it. If writing it fails, the commit is skipped.
    if (!PatchInstall::writeJournal(text, unzip->entries) || !PatchInstall::commit()) {
        engine::log::error("patch install failed");
        _update_client->OnDownloadError(version, max);
        co_return;
    }
    _update_client->OnUnzipSucc();
    bytes.reset();
    _update_client->OnUnzipProgress(1, "", max, max);
    co_await engine::nextFrame();
    LogService::LogPatchRes(PatchStep::kInstalled, "");
    _update_client->OnAllUpdateSucc(true);
}

bool VersionSystem::RemoveAllPatch(bool resetVersions, VersionSystem* system) {
    if (resetVersions && system) system->Init();
    const fs::path root = FilePathHelper::PATCH_ROOT_DIR();
    std::error_code ec;
    if (fs::is_directory(root, ec)) {
        for (auto& entry : fs::directory_iterator(root, ec)) {
            // Matches the key anywhere in the name, so an entry such as "extra_res_1" is kept as
            // well.
            if (entry.path().filename().string().find(kExtraResKey) != std::string::npos) continue;
            fs::remove_all(entry.path(), ec);
            // A failed deletion ends the loop but not the method: files may already be gone, so
            // the indexes below must be reloaded in any case.
            if (ec) {
                engine::log::error("patch removal stopped at {}: {}", entry.path().string(), ec.message());
                break;
            }
        }
    }
    // Also creates the root when it did not exist and the loop was skipped.
    FileUtil::ensureDir(root.string());
    // What was loaded from the deleted files must not outlive them.
    PatchFilesInfoManager::Instance().ReLoad();
    ExtraPatchFilesInfoManager::Instance().ReLoad();
    ExtraPackProxy::Instance().LoadExtraPackVersion();
    return true;
}

std::string VersionSystem::DynamicDllFolder() { return Platform::getDynamicDllFolder(); }

bool VersionSystem::UpdateDynamicDll(const std::string& file) {
    std::error_code ec;
    // A missing file counts as success, so a patch that brings no code file does not fail.
    if (!fs::exists(file, ec)) return true;
    const fs::path folder = DynamicDllFolder();
    if (!FileUtil::ensureDir(folder.string())) return false;
    // Only stored for a later use: nothing here loads or runs it. The code loader checks the stored bytes
    // against the digest recorded here, so a file changed or added later is refused.
    auto bytes = FileUtil::loadFile(file);
    const std::string name = fs::path(file).filename().string();
    // The bytes go first and the digest second. If a kill comes between them, changed bytes meet
    // the old digest or none, and the loader's check refuses them.
    if (!FileUtil::saveFile((folder / name).string(), bytes)) return false;
    InsertionMap<std::string, std::string> digests = readCodeDigests();
    // Taken from the bytes in memory that were just written, not read back. An entry of the same
    // name is replaced and the others are carried over, as the whole record is rewritten.
    digests.set(name, DynamicDLL::digestOf(bytes));
    std::string text;
    for (const auto& [file_name, digest] : digests) text += file_name + "," + digest + "\n";
    return FileUtil::saveFileString(codeDigestsPath(), text);
}

bool VersionSystem::ClearDynamicDll() {
    std::error_code ec;
    // The record goes before the folder, so files left by a failed folder removal have no digest.
    // Removing a record that does not exist is no error.
    fs::remove(codeDigestsPath(), ec);
    if (ec) return false;
    fs::remove_all(DynamicDllFolder(), ec);
    return !ec;
}

std::optional<std::string> VersionSystem::RecordedCodeDigest(const std::string& path) {
    std::error_code ec;
    const fs::path file = fs::weakly_canonical(path, ec);
    // Both paths are resolved first, so ".." and links cannot make an outside file look like one
    // of the folder. Only direct children match: "sub/a.dll" below the folder has "sub" as its
    // parent and yields none. The last ec test covers the second resolution, because || evaluates
    // from left to right.
    if (ec || file.parent_path() != fs::weakly_canonical(DynamicDllFolder(), ec) || ec) return std::nullopt;
    const InsertionMap<std::string, std::string> digests = readCodeDigests();
    const std::string* digest = digests.find(file.filename().string());
    if (!digest || digest->empty()) return std::nullopt;
    return *digest;
}

bool VersionSystem::UpdateBit64PatchBin(const std::string& binPath, const std::string& version) {
    auto bin = FileUtil::loadFile(binPath);
    auto dir = GameSDKBridge::Instance().GetPatchDir();
    if (!dir || dir->empty()) {
        engine::log::error("the host names no patch folder");
        return false;
    }
    const fs::path host = *dir;
    if (!FileUtil::ensureDir((host / "libs").string())) return false;
    const std::string library = (host / "libs" / kNativeLibrary).string();
    // The library is optional in the archive; without it the patch file is still stored, and the
    // check below decides about a library from an earlier patch.
    auto native = FileUnzip::readEntry(bin, kNativeLibrary);
    if (native && !FileUtil::saveFile(library, *native)) return false;
    if (!FileUtil::saveFile((host / "patch.bin").string(), bin)) return false;
    const std::string versionFile = (host / "patch_version.txt").string();
    std::error_code ec;
    if (!native && fs::exists(library, ec) && fs::exists(versionFile, ec)) {
        auto stored = trim(FileUtil::loadUTF8String(versionFile));
        // An earlier library stays only if its patch is newer than the installed app. With app
        // 1.3.0, a library stored for 1.2.5 is deleted and one for 1.3.1 is kept.
        if (stored.empty() || !Version(stored).isNewerThan(GetCurClientVersion())) FileUtil::deleteFile(library);
    }
    // Written last, because the comparison above needs the previous version and an earlier failure
    // must not record the new one.
    return FileUtil::saveFileString(versionFile, version);
}

void VersionSystem::ResumePendingInstall() { PatchInstall::resume(); }

void VersionSystem::setExtraResUpdated(bool updated) {
    auto& local = LocalData::getInstance();
    local.setInt("extra_res_update_complete", updated ? 1 : 0);
    // Records the app version the resources were completed for; clearing the marker also blanks
    // this text.
    local.setString("extra_res_version", updated ? GetCurClientVersion().ver_str() : "");
}

Version VersionSystem::extraResVersion() { return Version(LocalData::getInstance().getString("extra_res_version")); }

bool VersionSystem::checkExtraResVersion() { return !extraResVersion().isOlderThan(GetCurClientVersion()); }

}  // namespace Tavrel
