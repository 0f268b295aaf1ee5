#pragma once
// The two version-server questions: are the servers open (check_server), and may this client run unchanged
// (check_version). Both post to the version-server address (setting "server.version_url") without the account
// fields; any failure goes to onError and nothing else is shown.

#include <functional>
#include <optional>
#include <string>

#include "update/IUpdateClient.h"

namespace ProtoMessage {
class MsgCheckVersionResult;
class MsgServerStatusInfo;
}  // namespace ProtoMessage

class VersionProxy {
  public:
    static VersionProxy& Instance();

    static std::string versionServerAddress();
    // The built-in log-server address (setting "server.log_url"), used when the reply names none.
    static std::string builtInLogServerAddress();

    void RequestServerStatusInfo(std::function<void(const ProtoMessage::MsgServerStatusInfo&)> onSuccess,
                                 std::function<void()> onError = {});
    void RequestCheckVersion(const std::string& channel, const std::string& client_version,
                             const std::string& res_version,
                             std::function<void(const Tavrel::VersionResultInfo&)> onSuccess,
                             std::function<void()> onError);
    // Copies a reply into version_info (made on the first success).
    void keep(const ProtoMessage::MsgCheckVersionResult& reply);

    const std::optional<Tavrel::VersionResultInfo>& version_info() const { return _version_info; }
    bool IsReview() const { return _version_info && _version_info->include_server_type == 2; }
    bool IfOnline() const { return _version_info && _version_info->include_server_type == 0; }

  private:
    std::optional<Tavrel::VersionResultInfo> _version_info;
};
