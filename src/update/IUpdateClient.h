/*
 * Declares the interface through which a version system reports app updates, downloads, unpacking
 * and the final result, and from which it reads the client's channel and base version. The second
 * type is a plain record of one version-check reply. UpdateClient hands that record to its version
 * system, and the outcome comes back through the interface's callbacks.
 */
#pragma once
// What the version system tells the start-up flow, and the client facts it asks for. Sizes are megabytes of
// 1,024,000 bytes.

#include <string>

#include "update/Version.h"

namespace Tavrel {

// A float, so dividing a byte count keeps the fraction: 2,560,000 bytes give 2.5.
inline constexpr float kBytesPerMegabyte = 1024000.f;

class IUpdateClient {
  public:
    virtual ~IUpdateClient() = default;
    virtual std::string channel_name() const = 0;
    // The facts with a body are optional for an implementer; the pure ones, and every event below,
    // must be supplied.
    virtual std::string channel_code() const { return {}; }
    virtual std::string channel_sub_code() const { return "0"; }
    virtual std::string client_base_version() const = 0;
    virtual std::string post_paras() const { return {}; }
    virtual void OnForceNeedDownloadClient(const std::string& app_url, bool can_skip) = 0;
    virtual void OnWebPatchInfoError() = 0;
    virtual void OnWebPatchNeedDownload(const Version& server_version) = 0;
    virtual void OnAllUpdateSucc(bool updated) = 0;
    virtual void OnUnzipSucc() = 0;
    virtual void OnUnzipProgress(float progress, const std::string& name, float cur_size_m, float max_size_m) = 0;
    virtual void OnUnzipStart(const Version& version) = 0;
    virtual void OnDownloadSucc(const Version& version) = 0;
    virtual void OnDownloadError(const Version& version, float max_size_m) = 0;
    virtual void OnDownloadProgress(const Version& version, float progress, float cur_size_m, float max_size_m) = 0;
    virtual void OnDownloadStart(const Version& version) = 0;
};

// The last version-check result.
struct VersionResultInfo {
    std::string last_res_version;
    std::string last_client_version;
    std::string patch_url;
    std::string app_url;
    int32_t patch_size = 0;
    std::string patch_md5;
    bool is_need_download_app = false;
    // Also read by the extra-pack check, which then asks about due packs with the patch wording
    // and last_res_version.
    bool is_need_download_res = false;
    std::string login_server_address;
    int32_t include_server_type = 0;
    std::string patch_url_root;
    int32_t user_level = 0;
    int32_t user_dungeon_id = 0;
    bool is_can_skip_focre_download_app = false;
    std::string log_server_address;
};

}  // namespace Tavrel
