/*
 * Runs the start-up version check and listens to the version system it owns. CheckVersion() stores
 * the callback and posts the request; a good reply sets the server addresses and goes to the
 * version system, whose events then lead to a dialog, a download or the end. Progress events pass
 * straight to the shared loading bar. Errors meet in showRetry(), which begins again with the
 * stored callback. Init() has to come before CheckVersion(), because it creates the version system
 * that receives the reply.
 */
#include "update/UpdateClient.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/AssetsHost.h"
#include "framework/assets/FilePathHelper.h"
#include "framework/core/DynamicCode.h"
#include "framework/core/GameHelper.h"
#include "framework/core/Platform.h"
#include "framework/net/LogService.h"
#include "platform/Analytics.h"
#include "platform/AppInfo.h"
#include "platform/ServerCall.h"
#include "update/ExtraPackProxy.h"
#include "update/UpdatePatchInfo.h"
#include "update/UpdateScreens.h"
#include "update/VersionLang.h"
#include "update/VersionProxy.h"

namespace Game {

namespace {
// Asks the proxy on each call, so the answer is the current one and not one fixed at Init().
struct ReviewFlag : Tavrel::IReviewFlag {
    bool IsReview() const override { return VersionProxy::Instance().IsReview(); }
};
}  // namespace

using Tavrel::LoadType;
using Tavrel::VersionConfirmUIDialog;
using Tavrel::VersionLoadingBar;

UpdateClient& UpdateClient::Instance() {
    return engine::instanceUntilStartOver<UpdateClient>([] { return new UpdateClient; });
}

void UpdateClient::Init() {
    // Comes first because finishing an install changes the stored version and the patch index,
    // which later steps read.
    Tavrel::VersionSystem::ResumePendingInstall();
    // A code module loads only with the digest its patch install recorded. Patch files are stored as packed,
    // so their unscrambling leaves the bytes as they are.
    Tavrel::DynamicDLL::setDigestLookup(&Tavrel::VersionSystem::RecordedCodeDigest);
    Tavrel::DynamicDLL::setUnscrambler([](std::vector<unsigned char>&) {});
    Tavrel::AssetsHost::setPatchInfo(&Tavrel::UpdatePatchInfo::Instance());
    // Static, because only its address is handed over and it must outlive this call.
    static const ReviewFlag review;
    Tavrel::AssetsHost::setReviewFlag(&review);
    // Evaluated when asked, as no version reply is held this early; until one is, the type is 0.
    Tavrel::GameHelper::setServerTypeProvider([] {
        auto& info = VersionProxy::Instance().version_info();
        return info ? info->include_server_type : 0;
    });
    ThinkingSDKManager::setFacts({[] {
                                      return VersionProxy::Instance().version_info()
                                                 ? VersionProxy::Instance().version_info()->last_res_version
                                                 : std::string();
                                  },
                                  {}});
    // Calling Init() again destroys the earlier version system and puts a new one in its place.
    version_system_ = std::make_unique<Tavrel::VersionSystem>(this);
}

std::string UpdateClient::client_base_version() const { return platform::appVersionText(); }

std::string UpdateClient::res_version() const { return Tavrel::VersionSystem::localLastResVersion().ver_str(); }

// Chosen by package id, unlike channel_name(), which stays "google" in either case.
std::string UpdateClient::requestChannel() {
    return Tavrel::Platform::getPackageName() == Tavrel::Platform::kKorPackageId ? "google_kor" : "google";
}

// The callback is kept in a member so that a retry, the skip button and the final event can all
// reach it.
void UpdateClient::CheckVersion(std::function<void(bool)> onUpdateSucc) {
    OnUpdateSucc = std::move(onUpdateSucc);
    VersionProxy::Instance().RequestCheckVersion(
        requestChannel(), client_base_version(), res_version(),
        [this](const Tavrel::VersionResultInfo& info) { onCheckSuccess(info); }, [this] { onCheckError(); });
}

void UpdateClient::onCheckSuccess(const Tavrel::VersionResultInfo& info) {
    platform::ServerCall::setHostAddress(info.login_server_address);
    // Set before the log call below, so that this entry already goes to the log server named in
    // the reply.
    Tavrel::LogService::SetHostAddress(info.log_server_address);
    Tavrel::LogService::LogPatchRes("555", "version server succ" + info.login_server_address + "," + info.patch_url +
                                               " size " + std::to_string(info.patch_size));
    version_system_->StartUpdataClient(info);
}

void UpdateClient::onCheckError() {
    Tavrel::LogService::LogPatchRes("444", "version server fall");
    engine::log::error("检查更新错误，请重启游戏");
    showRetry("VERSION_CHECK_WEB_DATA_ERROR");
}

// The stored callback is passed by value, so CheckVersion() gets its own copy before it overwrites
// the member.
void UpdateClient::showRetry(const std::string& key) {
    VersionConfirmUIDialog::ShowConfirm(
        VersionLang::get(key), [this] { CheckVersion(OnUpdateSucc); }, {}, true, "", "", "ALERT");
}

void UpdateClient::OnForceNeedDownloadClient(const std::string& app_url, bool can_skip) {
    // Stays empty for a forced update, as does the label of the cancel button; with can_skip it
    // ends the flow as "nothing installed".
    std::function<void()> cancel;
    if (can_skip)
        cancel = [this] {
            if (OnUpdateSucc) OnUpdateSucc(false);
        };
    // The dialog stays after confirm, so the player can press again.
    VersionConfirmUIDialog::ShowConfirm(
        VersionLang::get("VERSION_NEED_DOWNLOAD_APP"), [app_url] { platform::openUrl(app_url); }, cancel, false, "",
        can_skip ? VersionLang::get("CANCEL") : "", "ALERT");
}

void UpdateClient::OnWebPatchInfoError() {
    engine::log::error("补丁服务错误");
    showRetry("VERSION_NOT_FOUND_PATCH");
}

void UpdateClient::OnWebPatchNeedDownload(const Tavrel::Version& server_version) {
    // For clients above this version the single patch is not fetched and the flow ends at once
    // with false. When packs are due and is_need_download_res is set, the extra-pack check later
    // asks the player with the same patch text.
    if (Tavrel::VersionSystem::GetCurClientVersion().isNewerThan(Tavrel::ExtraPackProxy::StartCheckMD5Version())) {
        OnAllUpdateSucc(false);
        return;
    }
    const int32_t size = server_version.getLength();
    if (size <= 0) {
        // A patch announced without a size cannot be checked; ask again rather than wait for ever.
        engine::log::error("error patch size");
        OnWebPatchInfoError();
        return;
    }
    // The limit is one byte below 5 megabytes of 1,024,000: a patch of 5,120,000 bytes is asked
    // about as "5.00", one of 5,119,999 starts at once.
    if (size > kAskAboveBytes) {
        // startDownload() shows the bar again once the player has confirmed.
        VersionLoadingBar::Instance().HideProgress();
        auto text = VersionLang::format("VERSION_NEED_DOWNLOAD_PATCH", server_version.ver_str(),
                                        fmt::format("{:.2f}", static_cast<float>(size) / Tavrel::kBytesPerMegabyte));
        VersionConfirmUIDialog::ShowConfirm(
            text, [this] { startDownload(); }, {}, true, "", "", "ALERT");
        return;
    }
    startDownload();
}

// Sets up the bar before the download starts, since progress events write to it directly.
void UpdateClient::startDownload() {
    auto& bar = VersionLoadingBar::Instance();
    bar.Init(LoadType::Download);
    bar.ShowProgress();
    version_system_->StartDownload();
}

void UpdateClient::OnDownloadProgress(const Tavrel::Version&, float progress, float cur_size_m, float max_size_m) {
    VersionLoadingBar::Instance().UpdateProgress(progress, cur_size_m, max_size_m);
}

void UpdateClient::OnUnzipProgress(float progress, const std::string&, float cur_size_m, float max_size_m) {
    VersionLoadingBar::Instance().UpdateProgress(progress, cur_size_m, max_size_m);
}

void UpdateClient::OnUnzipStart(const Tavrel::Version&) {
    VersionLoadingBar::Instance().Init(LoadType::Unzip);
    VersionLoadingBar::Instance().ShowProgress();
}

// The log entry carries the patch address, or nothing when the version has none.
void UpdateClient::OnDownloadError(const Tavrel::Version& version, float) {
    Tavrel::LogService::LogPatchRes("666", "OnDownloadError " + version.getPatchUrl().value_or(""));
    engine::log::error("下载解压错误");
    showRetry("VERSION_UNZIP_ERROR");
}

// The skip button of the app download does not pass here: it calls the stored callback itself.
void UpdateClient::OnAllUpdateSucc(bool updated) {
    Tavrel::LogService::LogPatchRes("777", "OnAllUpdateSucc");
    VersionLoadingBar::Instance().HideProgress();
    // Done before the callback, so that the next start-up step already works with the newly
    // installed files.
    Tavrel::FilePathHelper::InitPatchDict();
    if (OnUpdateSucc) OnUpdateSucc(updated);
}

}  // namespace Game
