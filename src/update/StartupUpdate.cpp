/*
 * Chains the asynchronous steps of the start-up update, each begun in the callback of the one
 * before. A copy of the struct with its handlers travels along in the lambdas, so the caller's
 * object need not outlive run(). A refused or failed server status ends the chain early, while a
 * failed file list leads to a dialog that repeats from afterVersion().
 */
#include "update/StartupUpdate.h"

#include <memory>

#include "engine/core/Log.h"
#include "framework/net/LogService.h"
#include "update/ExtraPackProxy.h"
#include "update/UpdateClient.h"
#include "update/UpdateExtraPackCtrl.h"
#include "update/UpdateScreens.h"
#include "update/VersionLang.h"
#include "update/VersionProxy.h"

namespace Game {

void StartupUpdate::run() {
    auto self = *this;
    VersionProxy::Instance().RequestServerStatusInfo(
        [self](const ProtoMessage::MsgServerStatusInfo& info) mutable {
            if (info.result_code() != 1 || info.server_status() != 0) {
                if (self.onServerStatus) self.onServerStatus(&info);
                return;
            }
            if (self.onFunctionSwitches) self.onFunctionSwitches(info);
            UpdateClient::Instance().CheckVersion([self](bool patched) mutable { self.afterVersion(patched); });
        },
        [self] {
            if (self.onServerStatus) self.onServerStatus(nullptr);
        });
}

void StartupUpdate::afterVersion(bool patched) {
    auto self = *this;
    auto& ctrl = UpdateExtraPackCtrl::Instance();
    if (ctrl.IsCloseCheck()) {
        if (onDone) onDone(patched);
        return;
    }
    auto check = [self, patched] {
        // May be empty; level and dungeon are then passed as 0.
        const auto& info = VersionProxy::Instance().version_info();
        UpdateExtraPackCtrl::Instance().CheckExtraPackAndDownload(
            [self, patched](bool, bool code) {
                // The first result, whether packs were downloaded, is ignored: only a patch or new
                // code asks for a restart.
                if (self.onDone) self.onDone(patched || code);
            },
            info ? info->user_level : 0, info ? info->user_dungeon_id : 0, UIType::First_LoadingUI);
    };
    Tavrel::ExtraPackProxy::Instance().RequestWEBFilesInfo(check, [self, patched](const std::string& error) {
        Tavrel::LogService::LogPatchRes("88", error);
        // Inside this non-mutable lambda self is const, and capturing it again would keep it
        // const. The fresh copy lets the button call the non-const afterVersion().
        auto retry = self;
        Tavrel::VersionConfirmUIDialog::ShowConfirm(
            VersionLang::get("EXTRA_VERSION_NOT_FOUND_PATCH"),
            [retry, patched]() mutable { retry.afterVersion(patched); }, {}, true, "", "", "ALERT");
    });
}

}  // namespace Game
