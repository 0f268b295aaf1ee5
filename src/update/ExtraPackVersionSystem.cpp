#include "update/ExtraPackVersionSystem.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/assets/FilePathHelper.h"
#include "framework/net/LogService.h"
#include "update/ExtraPackProxy.h"
#include "update/ExtraPackTriggerConfig.h"
#include "update/FileUtil.h"
#include "update/PatchFilesInfoManager.h"
#include "update/VersionSystem.h"

namespace fs = std::filesystem;

namespace Tavrel {

namespace {
constexpr int kOneLoader = 1;
bool endsWith(const std::string& t, const std::string& s) {
    return t.size() >= s.size() && t.compare(t.size() - s.size(), s.size(), s) == 0;
}
}  // namespace

ExtraPackVersionSystem::ExtraPackVersionSystem(IUpdateClientExtraPack* front) : _update_client(front) {
    queue_.SetMaxLoader(kOneLoader);
    queue_.SetOwner(this);
    hook_ = engine::World::instance().addHook(engine::Phase::Update, "extra_downloader", [this] {
        queue_.Update(static_cast<float>(engine::Clock::instance().unscaledDeltaTime()));
    });
    Init();
}

ExtraPackVersionSystem::~ExtraPackVersionSystem() { engine::World::instance().removeHook(hook_); }

void ExtraPackVersionSystem::Init() {
    ExtraPackProxy::Instance().LoadExtraPackVersion();
    is_downloading.clear();
}

int32_t ExtraPackVersionSystem::IsAnyDownloading() const {
    for (auto& [pack, flag] : is_downloading)
        if (flag) return pack;
    return -1;
}

bool ExtraPackVersionSystem::IsDownloading(int32_t pack) const {
    auto it = is_downloading.find(pack);
    return it != is_downloading.end() && it->second;
}

std::vector<int32_t> ExtraPackVersionSystem::GetNeedDownloadExtraPackList(int32_t level, int32_t dungeon, bool wifi,
                                                                          bool excludeDownloading,
                                                                          std::vector<ExtraPackFileInfo>& differences,
                                                                          std::vector<int32_t>& finished,
                                                                          bool sameVersionCheck) {
    auto packs = ExtraPackProxy::Instance().GetNeedDownloadExtraPackList(level, dungeon, wifi, differences, finished,
                                                                         sameVersionCheck);
    if (excludeDownloading) std::erase_if(packs, [this](int32_t p) { return IsDownloading(p); });
    auto& table = ExtraPackTriggerConfigManager::getInstance();
    std::stable_sort(packs.begin(), packs.end(), [&table](int32_t a, int32_t b) {
        auto* ra = table.row(a);
        auto* rb = table.row(b);
        return (ra ? ra->focre_trigger_level : 0) < (rb ? rb->focre_trigger_level : 0);
    });
    return packs;
}

void ExtraPackVersionSystem::CheckExtraVersion(int32_t level, int32_t dungeon, bool downloadNow, bool wifi,
                                               bool lobby) {
    std::vector<ExtraPackFileInfo> differences;
    std::vector<int32_t> finished;
    auto packs = GetNeedDownloadExtraPackList(level, dungeon, wifi, true, differences, finished, !lobby);
    if (packs.empty() || !downloadNow) {
        _update_client->OnUpdateSucc(false);
        return;
    }
    _update_client->OnDownloadStart("", 0, 0);
    OnStartDownload(packs, lobby);
}

void ExtraPackVersionSystem::OnStartDownload(const std::vector<int32_t>& packs, bool lobby) {
    FileUtil::ensureDir(FilePathHelper::PATCH_GAME_RES_DIR());
    auto& proxy = ExtraPackProxy::Instance();
    const std::string dir = proxy.GetWEBFilesDir();
    if (!queue_.IsHadFileDownloading()) queue_.CancelQueue();
    for (int32_t pack : packs) {
        LogService::LogPatchRes("11", "extra_id=" + std::to_string(pack));
        auto files = proxy.GetDifferencesNeedDownloadFiles(pack);
        LogService::LogPatchRes("11", "extra_id=" + std::to_string(pack) +
                                          ",length=" + std::to_string(ExtraPackProxy::GetFileLengthSum(files)) +
                                          ",lobby_scene=" + (lobby ? "True" : "False"));
        for (auto& f : files) queue_.AddQueue(dir + "/" + f.asset_name, f.length, f, pack);
        UpdateExtraDownloadState(pack, true);
    }
    queue_.StartDownload();
}

void ExtraPackVersionSystem::OnDownLoadOneSucc(const std::string& url, const std::vector<uint8_t>& bytes,
                                               const std::any& user_data, int32_t) {
    const auto& entry = std::any_cast<const ExtraPackFileInfo&>(user_data);
    const bool code = endsWith(url, ".bin");
    const std::string digest = Encryption::md5(bytes);
    if ((code && entry.md5.empty()) || (!entry.md5.empty() && !Encryption::sameDigest(digest, entry.md5))) {
        fail("md5 mismatch," + url);
        return;
    }
    // The web list's names were checked when it was read; write only below the patched-resource folder.
    if (!FileUtil::SaveFileToRWPath(entry.asset_name, bytes)) {
        fail("write failed," + url);
        return;
    }
    if (code) {
        // Indexed only once installed, when its pack completes: an exit before then fetches it again.
        _code_patch_full_path = FilePathHelper::PATCH_GAME_RES_DIR() + entry.asset_name;
        _update_client->OnCodeUpdate(_code_patch_full_path);
        return;
    }
    auto& index = ExtraPatchFilesInfoManager::Instance();
    index.Update(entry.asset_name, entry.client_version, entry.md5);
    if (!index.Save()) fail("index write failed," + url);
}

void ExtraPackVersionSystem::OnDownloadGroupSucc(const std::any&, int32_t group_id) {
    LogService::LogPatchRes("100", "OnUpdateCodeStart");
    const std::string server = VersionSystem::GetServerLastResVersion().ver_str();
    if (!_code_patch_full_path.empty()) {
        std::string path = std::exchange(_code_patch_full_path, {});
        if (!VersionSystem::UpdateBit64PatchBin(path, server) || !VersionSystem::SetLocalLastResVersion(server)) {
            fail("code install failed");
            return;
        }
        auto& index = ExtraPatchFilesInfoManager::Instance();
        const auto* bin = ExtraPackProxy::Instance().packFiles(group_id);
        for (auto& f : bin ? *bin : std::vector<ExtraPackFileInfo>{})
            if (endsWith(f.asset_name, ".bin")) index.Update(f.asset_name, f.client_version, f.md5);
        index.Save();
    }
    LogService::LogPatchRes("101", "OnUpdateCodeEnd");
    _update_client->OnUpdateGroupSucc();
    if (!ExtraPackProxy::Instance().SetLocalLastVersion(group_id)) {
        fail("pack version write failed");
        return;
    }
    LogService::LogPatchRes("22", "download_end_extra =" + std::to_string(group_id));
}

void ExtraPackVersionSystem::OnDownloadAllSucc(const std::any&) {
    _update_client->OnUpdateSucc(true);
    FinishAllDownloading();
    queue_.CancelQueue();
    LogService::LogPatchRes("33", "all_download_end");
}

void ExtraPackVersionSystem::OnError(const std::string& error_text, const std::any&) { fail(error_text); }

void ExtraPackVersionSystem::fail(const std::string& text) {
    queue_.CancelQueue();
    queue_.StopDownload();
    _code_patch_full_path.clear();
    FinishAllDownloading();
    _update_client->OnDownloadError("error " + text);
    LogService::LogPatchRes("44", "error " + text);
}

void ExtraPackVersionSystem::OnProgress(float progress, int64_t cur_byte, int64_t max_byte, const std::any&) {
    _update_client->OnDownloadProgress(progress, static_cast<float>(cur_byte) / kBytesPerMegabyte,
                                       static_cast<float>(max_byte) / kBytesPerMegabyte);
}

std::vector<std::pair<std::string, std::string>> ExtraPackVersionSystem::GetExtraUIBindInfoList(int32_t pack) {
    std::vector<std::pair<std::string, std::string>> out;
    auto& proxy = ExtraPackProxy::Instance();
    if (pack != ExtraPackProxy::FIRST_PACK_EXTRA_ID && proxy.IsNullLocalVersion(pack)) return out;
    const std::string name = "extra_init_ui" + std::to_string(pack) + ".txt";
    for (auto& line : recordLines(FileUtil::LoadStreamOrPatchTextAsset(name))) {
        auto f = splitFields(line);
        if (f.size() < 2 || f[0].empty() || f[1].empty()) continue;
        out.emplace_back(f[0], f[1]);
    }
    return out;
}

}  // namespace Tavrel
