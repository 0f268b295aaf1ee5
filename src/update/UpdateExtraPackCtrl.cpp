/*
 * Finds out whether extra packs are due for a level and dungeon, asks the player or starts the
 * download, and reports through one stored callback. CheckExtraPackAndDownload() keeps the
 * callback, the progress values and the progress screen; the pack system it calls then answers
 * through the event methods. At start-up success goes straight to the callback, while in play
 * bindScreens() first loads the new screens over many frames. IsAnyUpdateing() joins the download
 * state with the two binding flags. Init() must come before a check that is not closed, because it
 * creates the pack system.
 */
#include "update/UpdateExtraPackCtrl.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/FilePathHelper.h"
#include "framework/core/GameHelper.h"
#include "framework/core/Global.h"
#include "framework/core/Platform.h"
#include "framework/net/LogService.h"
#include "framework/ui/UIManager.h"
#include "update/ExtraPackProxy.h"
#include "update/ExtraPackTriggerConfig.h"
#include "update/UpdateScreens.h"
#include "update/VersionLang.h"
#include "update/VersionProxy.h"

namespace Game {

using Tavrel::LoadType;
using Tavrel::VersionConfirmUIDialog;

namespace {
// Held outside the controller, so a controller made anew after a start-over still finds the
// provider.
std::function<std::pair<int32_t, int32_t>()>& progress() {
    static std::function<std::pair<int32_t, int32_t>()> p;
    return p;
}
// Without a provider the player counts as level 0, dungeon 0.
std::pair<int32_t, int32_t> playerProgress() { return progress() ? progress()() : std::pair<int32_t, int32_t>{0, 0}; }
std::string sizeText(int64_t bytes) {
    return fmt::format("{:.2f}", static_cast<double>(bytes) / Tavrel::kBytesPerMegabyte);
}
}  // namespace

UpdateExtraPackCtrl& UpdateExtraPackCtrl::Instance() {
    return engine::instanceUntilStartOver<UpdateExtraPackCtrl>([] { return new UpdateExtraPackCtrl; });
}

void UpdateExtraPackCtrl::setProgressProvider(std::function<std::pair<int32_t, int32_t>()> p) {
    progress() = std::move(p);
}

// Starts as bound, because no screens are waiting; otherwise IsAnyUpdateing() would report busy
// from the beginning.
void UpdateExtraPackCtrl::Init() {
    _code_updated = false;
    _is_ui_binded = true;
    system_ = std::make_unique<Tavrel::ExtraPackVersionSystem>(this);
}

// Takes the higher of the live level and the one given to the last check: 12 live and 10 stored
// give 12, and with no provider the stored level stands.
int32_t UpdateExtraPackCtrl::GetUserLevel() const { return std::max(playerProgress().first, _user_level); }

void UpdateExtraPackCtrl::CheckExtraPackAndDownload(Done callback, int32_t level, int32_t dungeon, UIType type) {
    // One callback is held at a time, so a new check replaces that of an earlier one.
    OnAllUpdateSucc = std::move(callback);
    if (_close_check) {
        if (OnAllUpdateSucc) OnAllUpdateSucc(false, false);
        return;
    }
    const bool review = VersionProxy::Instance().IsReview();
    // Replaces the caller's level but not the dungeon. Stored in _user_level, it also reaches
    // startDownload() through GetUserLevel().
    if (review) level = kReviewLevel;
    _user_level = level;
    _user_dungeon_id = dungeon;
    _ui_type = type;
    // The cast gives both branches a common type; two unrelated class pointers would not compile
    // in a conditional expression.
    _loading_ui = type == UIType::First_LoadingUI
                      ? static_cast<Tavrel::IVersionLoadingUI*>(&Tavrel::VersionLoadingBar::Instance())
                      : &Tavrel::ExtraVersionDownloadUIDialog::Instance();
    const bool wifi = Tavrel::Plantform::IsWifi();
    std::vector<Tavrel::ExtraPackFileInfo> differences;
    std::vector<int32_t> finished;
    // The returned list tells whether anything is due, the differences give the size shown to the
    // player, and the finished packs feed the loop below.
    auto packs = system_->GetNeedDownloadExtraPackList(level, dungeon, true, true, differences, finished,
                                                       type == UIType::First_LoadingUI);
    auto& proxy = Tavrel::ExtraPackProxy::Instance();
    // A finished pack without a recorded version has all its files in place but was stopped before its version
    // was written (an install killed at its very end): it is recorded now, or its screens would never be bound.
    for (int32_t pack : finished) {
        auto local = proxy.GetLocalResVersion(pack);
        if ((!local || local->isOlderThan(proxy.GetLastServerResVersion())) && !system_->IsDownloading(pack))
            proxy.SetLocalLastVersion(pack);
    }
    const std::string size = sizeText(Tavrel::ExtraPackProxy::GetFileLengthSum(differences));
    const bool due = !packs.empty();
    // Under review the player is asked even on Wi-Fi, and cancelling leaves the game.
    if (review) {
        if (!due) {
            if (OnAllUpdateSucc) OnAllUpdateSucc(false, false);
            return;
        }
        VersionConfirmUIDialog::ShowConfirm(
            VersionLang::format("EXTRA_DOWNLOAD_TIPS", size), [this, wifi] { startDownload(wifi); },
            [] { Tavrel::GameHelper::ExitGame(); }, true, VersionLang::get("OK"), VersionLang::get("CANCEL"), "ALERT");
        return;
    }
    const auto& info = VersionProxy::Instance().version_info();
    // A patch was announced together with due packs, so the question names the patch version, and
    // it is put even on Wi-Fi. This test must stay above the Wi-Fi case, which asks nothing.
    if (due && info && info->is_need_download_res) {
        VersionConfirmUIDialog::ShowConfirm(
            VersionLang::format("VERSION_NEED_DOWNLOAD_PATCH", info->last_res_version, size),
            [this, wifi] { startDownload(wifi); }, {}, true, "", "", "ALERT");
        return;
    }
    // On Wi-Fi the packs load without a question. The start-up bar is shown, but the dialog is
    // only prepared and stays as it was.
    if (due && wifi) {
        _loading_ui->Init(LoadType::Download);
        if (type == UIType::First_LoadingUI) _loading_ui->ShowProgress();
        system_->CheckExtraVersion(level, dungeon, true, true, type == UIType::Dialog);
        return;
    }
    if (!due) {
        if (OnAllUpdateSucc) OnAllUpdateSucc(false, false);
        return;
    }
    // -1 means that no pack is loading. With one under way there is no second question: the
    // progress screen is shown and the check goes on.
    if (system_->IsAnyDownloading() != -1) {
        startDownload(wifi);
        return;
    }
    VersionConfirmUIDialog::ShowConfirm(
        VersionLang::format("EXTRA_DOWNLOAD_TIPS", size), [this, wifi] { startDownload(wifi); }, {}, true, "", "",
        "ALERT");
}

// Reads the level again instead of using the one from the check, as the player may have risen
// while the question was open.
void UpdateExtraPackCtrl::startDownload(bool) {
    _loading_ui->Init(LoadType::Download);
    _loading_ui->ShowProgress();
    system_->CheckExtraVersion(GetUserLevel(), _user_dungeon_id, true, true, _ui_type == UIType::Dialog);
}

// Stays busy after the download until the screens are bound. The null tests allow a call before
// Init() or before the first check.
bool UpdateExtraPackCtrl::IsAnyUpdateing(bool show_progress_dialog) {
    bool busy = (system_ && system_->IsAnyDownloading() != -1) || _is_loading_ui || !_is_ui_binded;
    if (busy && show_progress_dialog && _loading_ui) _loading_ui->ShowProgress();
    return busy;
}

// The do-nothing callback replaces the one from start-up, so a check during play cannot trigger
// the restart handling there.
void UpdateExtraPackCtrl::OnLevelChange() {
    auto [level, dungeon] = playerProgress();
    CheckExtraPackAndDownload([](bool, bool) {}, level, dungeon, UIType::Dialog);
}

void UpdateExtraPackCtrl::OnBossFightResult(bool attackWin) {
    if (attackWin) OnLevelChange();
}

void UpdateExtraPackCtrl::OnDownloadStart(const std::string&, int cur, int max) {
    _is_ui_binded = true;
    _loading_ui->Init(LoadType::Download);
    _loading_ui->SetFileCount(cur, max);
}

void UpdateExtraPackCtrl::OnDownloadProgress(float p, float cur_m, float max_m) {
    _loading_ui->UpdateProgress(p, cur_m, max_m);
}

// Also called when the screen binding cannot start. The button repeats the whole check with the
// stored callback, dungeon and screen type.
void UpdateExtraPackCtrl::OnDownloadError(const std::string& text) {
    engine::log::error("增量服务错误{}", text);
    Tavrel::LogService::LogPatchRes("441", "OnDownloadError extra " + text);
    VersionConfirmUIDialog::ShowConfirm(
        VersionLang::get("EXTRA_VERSION_NOT_FOUND_PATCH"),
        [this] { CheckExtraPackAndDownload(OnAllUpdateSucc, GetUserLevel(), _user_dungeon_id, _ui_type); }, {}, true,
        "", "", "ALERT");
}

void UpdateExtraPackCtrl::OnUpdateSucc(bool downloaded) {
    // Comes before the callback and before any screen loads, so both work with the new files.
    Tavrel::FilePathHelper::InitPatchDict();
    engine::log::info("OnUpdateSucc");
    Tavrel::LogService::LogPatchRes("99", "OnUpdateSucc");
    // At start-up no screens are bound, and the result is reported at once.
    if (_ui_type == UIType::First_LoadingUI) {
        if (OnAllUpdateSucc) OnAllUpdateSucc(downloaded, _code_updated);
        if (_loading_ui) _loading_ui->OnUpdateSucc(false);
        return;
    }
    _loading_ui->Init(LoadType::InitUI);
    // An invalid handle means the binding did not start. It is then treated as a download error,
    // so the player can try again instead of waiting for a callback that would not come.
    if (!Tavrel::MainThreadDispatcher::StartFrameTask(bindScreens(downloaded)).valid()) {
        Tavrel::ExtraPackProxy::Instance().ClearVersionInfo();
        OnDownloadError("init ui");
    }
}

void UpdateExtraPackCtrl::OnUpdateGroupSucc() { engine::log::info("OnUpdateGroupSucc"); }

void UpdateExtraPackCtrl::OnCodeUpdate(const std::string& path) {
    // Once set, it stays until Init(): a later empty path does not clear it. StartupUpdate turns
    // it into a restart.
    if (!path.empty()) _code_updated = true;
}

// A coroutine that loads one screen and then pauses, so the game keeps running between loads. The
// callback is called only after the last screen has been tried.
engine::Task UpdateExtraPackCtrl::bindScreens(bool downloaded) {
    Tavrel::LogService::LogPatchRes("55", "ui_bind_start");
    // Both flags change before the first pause, so IsAnyUpdateing() reports busy for the whole
    // binding.
    _is_loading_ui = true;
    _is_ui_binded = false;
    std::vector<std::pair<std::string, std::string>> pairs;
    // Every configured pack is asked for its screens, not just the ones downloaded in this run.
    for (auto* row : Tavrel::ExtraPackTriggerConfigManager::getInstance().rows()) {
        auto list = system_->GetExtraUIBindInfoList(row->id);
        pairs.insert(pairs.end(), list.begin(), list.end());
    }
    auto& ui = Tavrel::UIManager::instance();
    for (size_t i = 0; i < pairs.size(); ++i) {
        // The references point into a vector kept in the coroutine's own frame, so they stay valid
        // across the pause.
        const auto& [name, className] = pairs[i];
        engine::log::info("start load ui {}", name);
        std::string known = ui.GetUITypeByName(className);
        bool loaded = false;
        // A class name the UI manager does not know is passed over without a warning, but still
        // counts in the progress.
        if (!known.empty()) {
            // A screen that throws while loading is skipped like one that does not load: the binding must end.
            try {
                // The template name is set before LoadUI(), so that the load uses the new
                // template.
                Tavrel::UIManager::ResetUIObjectTemplateName(known, name);
                loaded = ui.LoadUI(known) != nullptr;
            } catch (const std::exception& e) {
                engine::log::error("loading {} failed: {}", name, e.what());
            }
            if (!loaded) {
                engine::log::warn("init ui error {}", name);
                Tavrel::LogService::LogPatchRes("555", "ui_bind_init_ui_error " + name);
            }
        }
        // Counts the screens before this one: four screens show 0, 0.25, 0.5 and 0.75, and the end
        // is told by OnUpdateSucc(). The loop body runs only with at least one pair, so the
        // divisor is not 0.
        _loading_ui->UpdateProgress(static_cast<float>(i) / static_cast<float>(pairs.size()), 0, 1);
        co_await engine::realSeconds(kBindPauseSeconds);
    }
    // Lowered before the callback, so that code run by it no longer sees the binding as busy.
    _is_loading_ui = false;
    _is_ui_binded = true;
    Tavrel::LogService::LogPatchRes("66", "ui_bind_end");
    if (OnAllUpdateSucc) OnAllUpdateSucc(downloaded, _code_updated);
    _loading_ui->OnUpdateSucc(false);
}

}  // namespace Game
