#pragma once
// The back of the extra-pack download: owns the download queue, writes received files into the patched-resource
// folder (temporary file and rename, then the index), records pack versions when a pack completes and installs a
// code library carried by a pack. It tells the front through IUpdateClientExtraPack.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "update/DownloadQueue.h"
#include "update/ExtraPatchFilesInfoManager.h"
#include "update/IUpdateClient.h"

namespace Tavrel {

class IUpdateClientExtraPack {
  public:
    virtual ~IUpdateClientExtraPack() = default;
    virtual void OnDownloadError(const std::string& text) = 0;
    virtual void OnDownloadProgress(float progress, float cur_m, float max_m) = 0;
    virtual void OnUpdateSucc(bool downloaded) = 0;
    virtual void OnUpdateGroupSucc() = 0;
    virtual void OnDownloadStart(const std::string& url, int cur, int max) = 0;
    virtual void OnCodeUpdate(const std::string& path) = 0;
};

class ExtraPackVersionSystem : public IDownloadQueue {
  public:
    explicit ExtraPackVersionSystem(IUpdateClientExtraPack* front);
    ~ExtraPackVersionSystem() override;

    void Init();
    int32_t IsAnyDownloading() const;
    bool IsDownloading(int32_t pack) const;
    void UpdateExtraDownloadState(int32_t pack, bool flag) { is_downloading[pack] = flag; }
    void FinishAllDownloading() { is_downloading.clear(); }
    std::vector<int32_t> GetNeedDownloadExtraPackList(int32_t level, int32_t dungeon, bool wifi,
                                                      bool excludeDownloading,
                                                      std::vector<ExtraPackFileInfo>& differences,
                                                      std::vector<int32_t>& finished, bool sameVersionCheck);
    void CheckExtraVersion(int32_t level, int32_t dungeon, bool downloadNow, bool wifi, bool lobby);
    // (template name, class name) pairs of a pack's "extra_init_ui" list; short lines are skipped.
    std::vector<std::pair<std::string, std::string>> GetExtraUIBindInfoList(int32_t pack);
    DownloadQueue& download_queue() { return queue_; }

    void OnDownloadAllSucc(const std::any& user_data) override;
    void OnDownloadGroupSucc(const std::any& user_data, int32_t group_id) override;
    void OnDownLoadOneSucc(const std::string& url, const std::vector<uint8_t>& bytes, const std::any& user_data,
                           int32_t group_id) override;
    void OnError(const std::string& error_text, const std::any& user_data) override;
    void OnProgress(float progress, int64_t cur_byte, int64_t max_byte, const std::any& user_data) override;

  private:
    void OnStartDownload(const std::vector<int32_t>& packs, bool lobby);
    void fail(const std::string& text);

    IUpdateClientExtraPack* _update_client;
    std::string _code_patch_full_path;
    std::map<int32_t, bool> is_downloading;
    DownloadQueue queue_;
    int hook_ = 0;
};

}  // namespace Tavrel
