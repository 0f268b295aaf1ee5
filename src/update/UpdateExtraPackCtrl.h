#pragma once
// The front of extra-pack downloads: asked to check at start-up, on entering the lobby, on each level-up and
// after each won boss fight; chooses the progress screen, raises the prompts and answers the gate
// IsAnyUpdateing, which entrances to downloaded content ask before they open.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "update/ExtraPackVersionSystem.h"
#include "update/IVersionLoadingUI.h"

namespace Game {

enum class UIType { First_LoadingUI = 1, Dialog = 2 };

class UpdateExtraPackCtrl : public Tavrel::IUpdateClientExtraPack {
  public:
    static constexpr int32_t kReviewLevel = 9999;
    static constexpr double kBindPauseSeconds = 0.2;
    using Done = std::function<void(bool downloaded, bool codeUpdated)>;

    static UpdateExtraPackCtrl& Instance();

    void Init();
    void SetClose(bool close) { _close_check = close; }
    void CheckExtraPackAndDownload(Done callback, int32_t level, int32_t dungeon, UIType type);
    bool IsAnyUpdateing(bool show_progress_dialog);
    int32_t GetUserLevel() const;
    bool IsUIBinded() const { return _is_ui_binded; }
    bool IsCloseCheck() const { return _close_check; }
    bool codeUpdated() const { return _code_updated; }
    Tavrel::ExtraPackVersionSystem* versionSystem() { return system_.get(); }

    // The lobby's notices: a level-up, and a boss fight result; each starts a check in the lobby.
    void OnLevelChange();
    void OnBossFightResult(bool attackWin);
    // The player's current level and furthest dungeon, from the account layer.
    static void setProgressProvider(std::function<std::pair<int32_t, int32_t>()> provider);

    void OnDownloadError(const std::string& text) override;
    void OnDownloadProgress(float progress, float cur_m, float max_m) override;
    void OnUpdateSucc(bool downloaded) override;
    void OnUpdateGroupSucc() override;
    void OnDownloadStart(const std::string& url, int cur, int max) override;
    void OnCodeUpdate(const std::string& path) override;

  private:
    void startDownload(bool wifi);
    engine::Task bindScreens(bool downloaded);

    Tavrel::IVersionLoadingUI* _loading_ui = nullptr;
    std::unique_ptr<Tavrel::ExtraPackVersionSystem> system_;
    Done OnAllUpdateSucc;
    int32_t _user_level = 0;
    int32_t _user_dungeon_id = 0;
    bool _close_check = false;
    bool _is_loading_ui = false;
    bool _is_ui_binded = true;
    UIType _ui_type = UIType::First_LoadingUI;
    bool _code_updated = false;
};

}  // namespace Game
