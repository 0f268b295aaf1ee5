/*
 * Posts the two version-server questions and turns the protobuf replies into callbacks. Each
 * request shows the waiting indicator before posting, and its reply handler hides it first. A
 * reply succeeds only with code 1 and a payload that parses. The check-version answer is also
 * copied into _version_info, which IsReview and IfOnline read, so both are false until a first
 * check has succeeded.
 */
#include "update/VersionProxy.h"

#include "VersionProtocol.pb.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/GameHelper.h"
#include "framework/core/Platform.h"
#include "platform/AppInfo.h"
#include "platform/GameSDKBridge.h"
#include "platform/PlatformPrompt.h"
#include "platform/ServerCall.h"
#include "update/VersionSystem.h"

namespace {
constexpr int32_t kDebugServer = 1;
}

VersionProxy& VersionProxy::Instance() {
    return engine::instanceUntilStartOver<VersionProxy>([] { return new VersionProxy; });
}

std::string VersionProxy::versionServerAddress() {
    return engine::Settings::instance().getString("server.version_url");
}

std::string VersionProxy::builtInLogServerAddress() {
    // The version server's address is passed as the default for a log address that is not set.
    return engine::Settings::instance().getString("server.log_url", versionServerAddress());
}

void VersionProxy::RequestServerStatusInfo(std::function<void(const ProtoMessage::MsgServerStatusInfo&)> onSuccess,
                                           std::function<void()> onError) {
    platform::Waiting::show();
    platform::ServerCall::postFullUrl(platform::ServerCall::join(versionServerAddress(), "version/outer/check_server"),
                                      {{"device_id", Tavrel::GameHelper::GetUUID()},
                                       {"client_version", platform::appVersionText()},
                                       {"package_name", Tavrel::Platform::getPackageName()}},
                                      [onSuccess, onError](const platform::ServerReply& reply) {
                                          // Hidden before the reply is judged, so the early return
                                          // on failure cannot leave the indicator on screen.
                                          platform::Waiting::hide();
                                          ProtoMessage::MsgServerStatusInfo info;
                                          if (reply.code != 1 || !info.ParseFromString(reply.payload)) {
                                              if (onError) onError();
                                              return;
                                          }
                                          if (onSuccess) onSuccess(info);
                                      });
}

void VersionProxy::RequestCheckVersion(const std::string& channel, const std::string& client_version,
                                       const std::string& res_version,
                                       std::function<void(const Tavrel::VersionResultInfo&)> onSuccess,
                                       std::function<void()> onError) {
    // Without an ABI from the platform the field is still sent, as an empty string.
    std::string abi = GameSDKBridge::Instance().GetArchAbi().value_or("");
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char may hold. "ARM64-V8A" is sent as "arm64-v8a".
    for (auto& c : abi) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    platform::Waiting::show();
    platform::ServerCall::postFullUrl(platform::ServerCall::join(versionServerAddress(), "version/outer/check_version"),
                                      {{"device_id", Tavrel::GameHelper::GetUUID()},
                                       {"device_type", Tavrel::Platform::getDeviceType()},
                                       {"channel", channel},
                                       {"client_version", client_version},
                                       {"res_version", res_version},
                                       {"client_archabi", abi}},
                                      [this, onSuccess, onError](const platform::ServerReply& reply) {
                                          platform::Waiting::hide();
                                          ProtoMessage::MsgCheckVersionResult result;
                                          // The payload is parsed only when the code is 1; an
                                          // error reply and an unreadable one take the same path
                                          // and leave the version info of an earlier check as it
                                          // was.
                                          if (reply.code != 1 || !result.ParseFromString(reply.payload)) {
                                              if (onError) onError();
                                              return;
                                          }
                                          // Must come before the callback: keep() creates
                                          // _version_info on the first success, and the
                                          // dereference below relies on it. The callback gets a
                                          // reference to the stored object, which the next
                                          // successful check overwrites, so copy what must stay
                                          // unchanged.
                                          keep(result);
                                          if (onSuccess) onSuccess(*_version_info);
                                          engine::log::info("---user_level [{}], user_dungeon_id[{}]",
                                                            _version_info->user_level, _version_info->user_dungeon_id);
                                          // Runs after onSuccess and only for server type 1; types
                                          // 0 and 2 are the ones IfOnline and IsReview test for.
                                          if (_version_info->include_server_type == kDebugServer)
                                              Tavrel::GameHelper::InitLogViewer();
                                      });
}

void VersionProxy::keep(const ProtoMessage::MsgCheckVersionResult& r) {
    // Later replies reuse the same object, so a reference handed out earlier stays valid but shows
    // the newer values.
    if (!_version_info) _version_info.emplace();
    auto& v = *_version_info;
    v.last_res_version = r.last_res_version();
    v.last_client_version = r.last_client_version();
    v.patch_url = r.patch_url();
    v.app_url = r.app_url();
    v.patch_size = r.patch_size();
    v.patch_md5 = r.patch_md5();
    v.is_need_download_app = r.is_need_download_app();
    v.is_need_download_res = r.is_need_download_res();
    v.login_server_address = r.login_server_address();
    v.include_server_type = r.include_server_type();
    v.patch_url_root = r.patch_url_root();
    // The user part of the reply is optional. Writing 0 when it is absent keeps a previous reply's
    // level and dungeon from lingering.
    v.user_level = r.has_user_info() ? r.user_info().user_level() : 0;
    v.user_dungeon_id = r.has_user_info() ? r.user_info().user_max_dungeon_id() : 0;
    v.is_can_skip_focre_download_app = r.is_can_skip_focre_download_app();
    // An empty address in the reply selects the built-in one, so the choice is made once here and
    // not by each reader.
    v.log_server_address = r.log_server_address().empty() ? builtInLogServerAddress() : r.log_server_address();
}
