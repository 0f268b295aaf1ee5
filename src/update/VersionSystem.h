#pragma once
// The three version numbers that decide patching (the installed app's, the newest installed patch's, kept in
// "update_version.txt", and the one the version server announced) and the engine that downloads, checks and
// installs a patch. It reports back only through IUpdateClient.
//
// A patch is installed in two steps so that a kill at any moment leaves the old or the new content: the archive
// is unpacked into a staging folder, then a journal naming every staged file is written (atomically) and the
// files are moved into place, the code parts installed, the index saved and the version stored last. A start
// that finds a journal finishes that second step; a staging folder without a journal is thrown away.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "update/IUpdateClient.h"
#include "update/Version.h"

namespace Tavrel {

class VersionSystem {
  public:
    explicit VersionSystem(IUpdateClient* client);

    void Init();
    static void InitClientVersion();
    static std::string readCurVersion();
    static const Version& GetCurClientVersion();
    static const Version& GetServerLastResVersion() { return state()._server_last_res_version; }
    static const Version& localLastResVersion() { return state()._local_last_res_version; }
    // The local resource version; false when "update_version.txt" could not be written.
    static bool SetLocalLastResVersion(const std::string& text);
    static void SetServerLastResVersion(const Version& version) { state()._server_last_res_version = version; }

    void StartUpdataClient(const VersionResultInfo& info);
    void DownloadPatch();
    // Starts the download and install of the announced patch as a frame task.
    void StartDownload();
    engine::Task DownloadPatch_IE(Version version);
    engine::Task UnZipPatch(Version version, std::shared_ptr<std::vector<uint8_t>> bytes, bool keepArchive);

    // Removes every patch (all but "extra_res" under the patch root), then reloads the indexes and pack versions.
    static bool RemoveAllPatch(bool resetVersions, VersionSystem* system = nullptr);
    // Installs the native library from a digest-checked native patch file; false on failure.
    static bool UpdateBit64PatchBin(const std::string& binPath, const std::string& version);
    // Copies a code file into the code folder and records the SHA-256 of the bytes stored there in
    // "code_digests.txt" of the patch root, one "name,digest" line per file; false when either write failed.
    static bool UpdateDynamicDll(const std::string& file);
    // Deletes the code folder and the digests recorded for it.
    static bool ClearDynamicDll();
    static std::string DynamicDllFolder();
    // The digest recorded for a file of the code folder when its patch was installed; none for a file that no
    // install recorded or one outside the code folder. Read anew on every call, so it follows the folder.
    static std::optional<std::string> RecordedCodeDigest(const std::string& path);

    // Finishes an install that a kill interrupted; run once at start-up.
    static void ResumePendingInstall();

    // Extra-resource marker in the preference store.
    static void setExtraResUpdated(bool updated);
    static Version extraResVersion();
    static bool checkExtraResVersion();

    int32_t total_file_cnt() const { return _total_file_cnt; }
    int32_t cur_file_cnt() const { return _cur_file_cnt; }

  private:
    struct State {
        Version _local_last_res_version;
        Version _client_base_version;
        Version _server_last_res_version;
        bool clientSet = false;
    };
    static State& state();

    int32_t _total_file_cnt = 0;
    int32_t _cur_file_cnt = 0;
    IUpdateClient* _update_client;
};

// Patch-result step codes posted to the log server.
namespace PatchStep {
inline constexpr const char* kDownloadStart = "1";
inline constexpr const char* kDownloadOk = "2";
inline constexpr const char* kInstalled = "3";
}  // namespace PatchStep

}  // namespace Tavrel
