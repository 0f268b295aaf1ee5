#pragma once
// The start-up update flow: posts the version check, turns the reply into the forced-update dialog, the patch
// download and install, or nothing, and reports once through the stored callback (true when a patch was
// installed in this run). Every error shows a confirm dialog whose button repeats the whole check.

#include <functional>
#include <memory>
#include <string>

#include "update/IUpdateClient.h"
#include "update/VersionSystem.h"

namespace Game {

enum class Channel { IOS = 0, GOOGLE = 1, STANDALONE = 2, IOS_KOR = 3, GOOGLE_KOR = 4, OTHER = 5 };

class UpdateClient : public Tavrel::IUpdateClient {
  public:
    static constexpr int32_t kAskAboveBytes = 5119999;

    static UpdateClient& Instance();

    // Creates the version system (which reads the version state) after finishing an interrupted install.
    void Init();
    void CheckVersion(std::function<void(bool)> onUpdateSucc);
    Tavrel::VersionSystem* version_system() { return version_system_.get(); }

    std::string channel_name() const override { return "google"; }
    std::string client_base_version() const override;
    std::string res_version() const;
    static std::string requestChannel();

    void OnForceNeedDownloadClient(const std::string& app_url, bool can_skip) override;
    void OnWebPatchInfoError() override;
    void OnWebPatchNeedDownload(const Tavrel::Version& server_version) override;
    void OnAllUpdateSucc(bool updated) override;
    void OnUnzipSucc() override {}
    void OnUnzipProgress(float progress, const std::string& name, float cur_size_m, float max_size_m) override;
    void OnUnzipStart(const Tavrel::Version& version) override;
    void OnDownloadSucc(const Tavrel::Version&) override {}
    void OnDownloadError(const Tavrel::Version& version, float max_size_m) override;
    void OnDownloadProgress(const Tavrel::Version& version, float progress, float cur_size_m,
                            float max_size_m) override;
    void OnDownloadStart(const Tavrel::Version&) override {}

  private:
    void onCheckSuccess(const Tavrel::VersionResultInfo& info);
    void onCheckError();
    void showRetry(const std::string& key);
    void startDownload();

    std::unique_ptr<Tavrel::VersionSystem> version_system_;
    std::function<void(bool)> OnUpdateSucc;
};

}  // namespace Game
