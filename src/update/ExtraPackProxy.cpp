#include "update/ExtraPackProxy.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/FilePathHelper.h"
#include "framework/core/Global.h"
#include "framework/core/Platform.h"
#include "framework/net/LogService.h"
#include "framework/net/NetWaitingUI.h"
#include "platform/GameSDKBridge.h"
#include "update/ExtraPackTriggerConfig.h"
#include "update/FileDownloader.h"
#include "update/FileUtil.h"
#include "update/PatchFilesInfoManager.h"
#include "update/VersionSystem.h"

namespace Tavrel {

namespace {
std::optional<int32_t> parseInt(const std::string& text) {
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
std::string joinPath(std::string a, const std::string& b) {
    while (!a.empty() && a.back() == '/') a.pop_back();
    return a + "/" + b;
}
}  // namespace

const Version& ExtraPackProxy::StartCheckMD5Version() {
    static const Version v("1.16.0.0");
    return v;
}

ExtraPackProxy& ExtraPackProxy::Instance() {
    return engine::instanceUntilStartOver<ExtraPackProxy>([] { return new ExtraPackProxy; });
}

const Version& ExtraPackProxy::GetLastServerResVersion() { return VersionSystem::GetServerLastResVersion(); }

std::string ExtraPackProxy::GetWEBFilesDir() const {
    const auto& server = GetLastServerResVersion();
    std::string dir = joinPath(server.getPatchRootUrl().value_or(""), server.ver_str());
    return joinPath(dir, Platform::getDeviceType() + "_extra");
}

std::string ExtraPackProxy::GetFilesInfoUrl() const {
    auto url = joinPath(GetWEBFilesDir(), kFilesInfoName);
    engine::log::info("extra_files_info_url {}", url);
    return url;
}

void ExtraPackProxy::RequestWEBFilesInfo(std::function<void()> on_succ,
                                         std::function<void(const std::string&)> on_error) {
    LogService::LogPatchRes("00", "extra_files_info");
    if (is_requesting) return;
    if (listLoaded()) {
        if (on_succ) on_succ();
        return;
    }
    is_requesting = true;
    // Input waits for the list as it waits for a game call; the overlay lets go by itself after ten seconds.
    NetWaitingUI::getInstance().Show(true, true, NetWaitingUI::kSafetyDelay);
    std::string url = GetFilesInfoUrl();
    auto downloader = std::make_shared<FileDownloader>();
    auto task = [](ExtraPackProxy* self, std::shared_ptr<FileDownloader> d, std::string url, std::function<void()> ok,
                   std::function<void(const std::string&)> fail) -> engine::Task {
        co_await d->DownloadByWebRequest(url, true);
        NetWaitingUI::getInstance().Hide();
        self->is_requesting = false;
        if (d->error_code().empty() && self->InitFileInfo(d->Text())) {
            if (ok) ok();
            co_return;
        }
        std::string code = d->error_code().empty() ? "malformed list" : d->error_code();
        if (fail) fail(code + "," + url);
    };
    MainThreadDispatcher::StartFrameTask(task(this, downloader, url, std::move(on_succ), std::move(on_error)));
}

bool ExtraPackProxy::InitFileInfo(const std::string& text) {
    std::map<std::string, ExtraPackFileInfo> byName;
    std::map<int32_t, std::vector<ExtraPackFileInfo>> byPack;
    const bool high = Platform::GetDeviceSide() == DeviceSide::DEVICE_SIDE_HIGH;
    const std::string ownBin = "patch_" + lower(GameSDKBridge::Instance().GetArchAbi().value_or("")) + ".bin";
    const bool codeDue = VersionSystem::GetCurClientVersion().isOlderThan(GetLastServerResVersion());
    int lineNo = 0;
    for (auto& line : recordLines(text)) {
        ++lineNo;
        auto f = splitFields(line);
        auto pack = f.size() >= 4 ? parseInt(f[0]) : std::nullopt;
        auto length = f.size() >= 4 ? parseInt(f[2]) : std::nullopt;
        bool bad = f.size() < 4 || f.size() > 5 || !pack || !length || *length < 0 || f[1].empty() ||
                   !isSafeRelativeName(f[3]) || f[3].back() == '/' || byName.count(f[3]);
        if (bad) {
            engine::log::error("_InitFileInfo Error, text: {}", text.substr(0, 200));
            engine::log::error("_InitFileInfo Error, Message: line {} is malformed, StackTrace: {}", lineNo, line);
            extra_pack_files_info_dict.clear();
            _all_online_extra_files_dict.clear();
            return false;
        }
        ExtraPackFileInfo info{*pack, f[1], *length, f[3], f.size() > 4 ? f[4] : ""};
        if (high && info.asset_name.find(tag_str_low) != std::string::npos) continue;
        if (endsWith(info.asset_name, ".bin") && (info.asset_name != ownBin || !codeDue)) continue;
        byName[info.asset_name] = info;
        byPack[info.extra_id].push_back(info);
    }
    extra_pack_files_info_dict = std::move(byName);
    _all_online_extra_files_dict = std::move(byPack);
    return true;
}

std::vector<int32_t> ExtraPackProxy::GetTriggeredList(int32_t level, int32_t dungeon, bool wifiTrigger) const {
    const bool wifi = wifiTrigger && Plantform::IsWifi();
    std::vector<int32_t> due;
    for (auto* row : ExtraPackTriggerConfigManager::getInstance().rows())
        if (row->dueFor(level, dungeon, wifi)) due.push_back(row->id);
    return due;
}

std::vector<int32_t> ExtraPackProxy::GetNeedDownloadExtraPackList(int32_t level, int32_t dungeon, bool wifiTrigger,
                                                                  std::vector<ExtraPackFileInfo>& differences,
                                                                  std::vector<int32_t>& finished,
                                                                  bool sameVersionCheck) {
    differences.clear();
    finished.clear();
    std::vector<int32_t> result;
    for (int32_t pack : GetTriggeredList(level, dungeon, wifiTrigger)) {
        std::vector<ExtraPackFileInfo> diff;
        if (IsNullLocalVersion(pack) || IsLastServerResVersionisNewerThanClientResVersion(pack) || sameVersionCheck)
            diff = GetDifferencesNeedDownloadFiles(pack);
        if (diff.empty()) {
            finished.push_back(pack);
            continue;
        }
        result.push_back(pack);
        differences.insert(differences.end(), diff.begin(), diff.end());
    }
    return result;
}

std::vector<ExtraPackFileInfo> ExtraPackProxy::GetDifferencesNeedDownloadFiles(int32_t pack) {
    std::vector<ExtraPackFileInfo> out;
    auto* list = packFiles(pack);
    if (!list) return out;
    auto& index = ExtraPatchFilesInfoManager::Instance();
    const Version& client = VersionSystem::GetCurClientVersion();
    const bool byDigest = client.isNewerThan(StartCheckMD5Version());
    for (auto& entry : *list) {
        Version fileVersion(entry.client_version);
        if (IsFirstExtraPack(pack) && !fileVersion.isNewerThan(client)) {
            if (index.Remove(entry.asset_name)) index.Save();
            if (!byDigest) FileUtil::deleteFile(FilePathHelper::PATCH_GAME_RES_DIR() + entry.asset_name);
            continue;
        }
        if (byDigest && !entry.md5.empty()) {
            if (!Encryption::sameDigest(index.GetResPatchMD5(entry.asset_name), entry.md5)) out.push_back(entry);
            continue;
        }
        std::string recorded = index.GetResPatchVersion(entry.asset_name);
        if (recorded != entry.client_version &&
            (!index.Has(entry.asset_name) || fileVersion.isNewerThan(Version(recorded))))
            out.push_back(entry);
    }
    return out;
}

int64_t ExtraPackProxy::GetFileLengthSum(const std::vector<ExtraPackFileInfo>& files) {
    int64_t sum = 0;
    for (auto& f : files) sum += f.length;
    return sum;
}

const std::vector<ExtraPackFileInfo>* ExtraPackProxy::packFiles(int32_t pack) const {
    auto it = _all_online_extra_files_dict.find(pack);
    return it == _all_online_extra_files_dict.end() ? nullptr : &it->second;
}

std::optional<Version> ExtraPackProxy::GetLocalResVersion(int32_t pack) {
    auto* v = GetVersionInfoDict().find(pack);
    if (!v) return std::nullopt;
    return Version(*v);
}

bool ExtraPackProxy::IsLastServerResVersionisNewerThanClientResVersion(int32_t pack) {
    auto local = GetLocalResVersion(pack);
    return local && GetLastServerResVersion().isNewerThan(*local);
}

void ExtraPackProxy::LoadExtraPackVersion() {
    extra_pack_id_dict.clear();
    for (auto& line : recordLines(FileUtil::loadUTF8String(FilePathHelper::EXTRA_PACK_VERSION_FILE()))) {
        auto f = splitFields(line);
        auto pack = parseInt(f[0]);
        if (!pack || f.size() < 2) continue;
        extra_pack_id_dict.set(*pack, f[1]);
    }
}

const InsertionMap<int32_t, std::string>& ExtraPackProxy::GetVersionInfoDict() {
    if (extra_pack_id_dict.empty()) LoadExtraPackVersion();
    return extra_pack_id_dict;
}

bool ExtraPackProxy::saveVersions() {
    std::string text;
    for (auto& [pack, version] : extra_pack_id_dict) text += std::to_string(pack) + "," + version + "\n";
    FileUtil::ensureDir(FilePathHelper::PATCH_ROOT_DIR());
    return FileUtil::saveFileString(FilePathHelper::EXTRA_PACK_VERSION_FILE(), text);
}

bool ExtraPackProxy::SetLocalLastVersion(int32_t pack) {
    GetVersionInfoDict();
    extra_pack_id_dict.set(pack, GetLastServerResVersion().ver_str());
    return saveVersions();
}

bool ExtraPackProxy::ClearVersionInfo() {
    extra_pack_id_dict.clear();
    return saveVersions();
}

bool ExtraPackProxy::IsFirstExtraPack(const std::string& pack) {
    auto id = parseInt(pack);
    return id && IsFirstExtraPack(*id);
}

}  // namespace Tavrel
