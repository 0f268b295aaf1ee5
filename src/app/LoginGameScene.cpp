/*
 * Leads from start-up to the login page through a chain of asynchronous steps: region, publisher
 * login, server status, version check, extra file list, extra packs and cache sizes. Each step
 * starts the next from its callback, so the order lives in those callbacks. A failed server status
 * goes back to the region step, while a failed file list repeats only its own request. The version
 * check leaves its result in need_restart, which the extra pack step reads to choose between a
 * restart and the login page.
 */
#include "app/LoginGameScene.h"

#include <nlohmann/json.hpp>
#include "Game/Common/FunctionProxy.h"
#include "Game/Login/BigRegionHelper.h"
#include "Game/Login/ServerCommon.h"
#include "Game/Login/UserLoginController.h"
#include "Game/Login/ui/ServerStatusConfirmUIDialog.h"
#include "LoginResult.pb.h"
#include "VersionProtocol.pb.h"
#include "app/CommonModule.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/platform/Device.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/Constants.h"
#include "framework/core/GameScene.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/net/LogService.h"
#include "framework/net/NotifyService.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "platform/AppInfo.h"
#include "platform/GameSDKBridge.h"
#include "platform/GameSDKManager.h"
#include "platform/HostActivity.h"
#include "platform/ServerCall.h"
#include "update/ExtraPackProxy.h"
#include "update/UpdateClient.h"
#include "update/UpdateExtraPackCtrl.h"
#include "update/UpdateScreens.h"
#include "update/VersionLang.h"
#include "update/VersionProxy.h"

namespace {

// Pairs of screen class and short template name; OnCreate turns each name into a full path and
// registers it before OnPush starts the login chain.
constexpr std::pair<const char*, const char*> kStartupTemplates[] = {
    {"VersionLoadingBar", "Login/VersionLoadingBarUIScene"},
    {"VersionConfirmUIDialog", "Login/VersionConfirmUIDialog"},
    {"ServerStatusConfirmUIDialog", "Login/ServerStatusConfirmUIDialog"},
    {"LoginUIScene", "Login/LoginUIScene"},
    {"AlertOKUIDialog", "Common/AlertOKUIDialog"},
    {"UserLoginUIDialog", "Login/UserLoginUIDialog"},
    {"EntryUIDialog", "CharacterSetting/EntryUIDialog"},
};

int systemMemoryMB() { return engine::device().systemMemoryMB; }

// Without a phone host the stand-in host answers the publisher's automatic login with the account of the
// settings ("sdk.user_id", "sdk.sign"), unless "sdk.auto_login" is false (a driver then answers it).
void armDesktopPublisherLogin() {
    auto* standin = platform::standinHost();
    auto& settings = engine::Settings::instance();
    if (!standin || !settings.getBool("sdk.auto_login", true)) return;
    nlohmann::json account{{"userId", settings.getString("sdk.user_id", "1001")},
                           {"sign", settings.getString("sdk.sign", "")},
                           {"timeStamp", std::to_string(Tavrel::TimeUtil::now())}};
    standin->answerNextCall("autoLogin", "PelmoraAutoLoginSuccess", account.dump());
}

void reportLoss(const char* key) { GameSDKManager::getInstance().ReportGameEvent("custom_loss", key, "1"); }

}  // namespace

void LoginGameScene::OnCreate(const engine::Any& param) {
    GameSceneBase::OnCreate(param);
    for (const auto& [cls, name] : kStartupTemplates)
        Tavrel::UIManager::ResetUIObjectTemplateFullPath(cls, Tavrel::PathUtils::getUITplPath(name));
}

// Answers for CommonModule, which this scene loads only in StartCommonModule, so being pushed does
// not make it loaded.
bool LoginGameScene::isModuleLoaded() const { return CommonModule::getInstance().is_loaded(); }

void LoginGameScene::OnPush(const engine::Any& param) {
    GameSceneBase::OnPush(param);
    Tavrel::LogService::LogLoading("enter_login_ui_scene");
    Tavrel::VersionLoadingBar::Instance().OnShowScene();
    chooseRegion();
    Tavrel::NotifyService::Disconnect();
}

// Start of the chain and also the target of the server status retry, so a retry repeats the region
// step and the publisher login too.
void LoginGameScene::chooseRegion() {
    BigRegionHelper::Initialize([ref = engine::Ref<LoginGameScene>(this)] {
        if (LoginGameScene* scene = ref.get()) scene->sdkLogin();
    });
}

void LoginGameScene::sdkLogin() {
    Tavrel::LogService::LogLoading("login_sdk_start");
    engine::log::info("开始调用账号");
    armDesktopPublisherLogin();
    // The continuation takes no arguments: the chain simply moves on when the bridge calls back.
    GameSDKBridge::Instance().PelmoraAutoLogin({this, &LoginGameScene::checkServerStatus});
}

void LoginGameScene::checkServerStatus() {
    Tavrel::LogService::LogLoading("login_sdk_end");
    engine::Ref<LoginGameScene> ref = this;
    auto retry = engine::Callback<void()>{this, &LoginGameScene::chooseRegion};
    VersionProxy::Instance().RequestServerStatusInfo(
        [ref, retry](const ProtoMessage::MsgServerStatusInfo& reply) {
            LoginGameScene* scene = ref.get();
            if (!scene) return;
            engine::log::info("请求版本号1");
            // Three failures end in the same dialog with the same retry: a refused request, a
            // server that is not open, and a network error. For a refusal the result code itself
            // is the text key, so code 12 looks up "12".
            if (reply.result_code() != static_cast<std::uint32_t>(ServerShared::ResultCode::SUCCESS)) {
                ServerStatusConfirmUIDialog::ShowConfirm(Lang::get(std::to_string(reply.result_code())), retry);
                return;
            }
            // Any status but zero stops the login, and the player sees the text sent by the
            // server.
            if (reply.server_status() != 0) {
                ServerStatusConfirmUIDialog::ShowConfirm(reply.text_context(), retry);
                return;
            }
            auto& switches = FunctionProxy::Instance();
            switches.SetClientVersion(platform::appVersionText());
            switches.SetInfo(reply.function_control_list());
            // Closes a dialog that an earlier failed attempt may have left open.
            ServerStatusConfirmUIDialog::Close();
            engine::log::info("读取后台配置");
            scene->checkVersion();
        },
        [retry] { ServerStatusConfirmUIDialog::ShowConfirm(Lang::get("ネットワークエラー"), retry); });
}

void LoginGameScene::checkVersion() {
    engine::Ref<LoginGameScene> ref = this;
    Game::UpdateClient::Instance().CheckVersion([ref](bool patched) {
        LoginGameScene* scene = ref.get();
        if (!scene) return;
        // Only remembered here. The restart waits until the extra packs are done, so one restart
        // covers both kinds of update.
        scene->need_restart = patched;
        // The version check names the game server; without one it is the version server, as with patching off.
        const std::string& gameServer = platform::ServerCall::hostAddress();
        // Must be set before _EnterLoginUIScene, which sends its request through GameService.
        GameService::SetHostAddress(gameServer.empty() ? ServerCommon::OUTER_WEB_SERVER_HTTP_ADDRESS : gameServer);
        scene->requestExtraFiles();
    });
}

// On failure the dialog's confirm button runs this method again, without repeating the login or
// version check. Should the scene be gone by then, the button does nothing.
void LoginGameScene::requestExtraFiles() {
    engine::Ref<LoginGameScene> ref = this;
    Tavrel::ExtraPackProxy::Instance().RequestWEBFilesInfo(
        [ref] {
            if (LoginGameScene* scene = ref.get()) scene->checkExtraPacks();
        },
        [ref](const std::string& error) {
            Tavrel::LogService::LogPatchRes("88", "extra_files_info error " + error);
            Tavrel::VersionConfirmUIDialog::ShowConfirm(
                VersionLang::get("EXTRA_VERSION_NOT_FOUND_PATCH"),
                [ref] {
                    if (LoginGameScene* scene = ref.get()) scene->requestExtraFiles();
                },
                {}, true, "", "", "ALERT");
        });
}

// Without version info, level and dungeon both count as 0.
void LoginGameScene::checkExtraPacks() {
    const auto& info = VersionProxy::Instance().version_info();
    int level = info ? info->user_level : 0;
    int dungeon = info ? info->user_dungeon_id : 0;
    engine::Ref<LoginGameScene> ref = this;
    Game::UpdateExtraPackCtrl::Instance().CheckExtraPackAndDownload(
        [ref](bool, bool codeUpdated) {
            LoginGameScene* scene = ref.get();
            if (!scene) return;
            // Either source of new code is enough: with need_restart false and codeUpdated true
            // the player still gets the restart dialog. The callback's first flag is not used.
            if (scene->need_restart || codeUpdated) {
                scene->RestartApplication();
                return;
            }
            scene->_EnterLoginUIScene();
        },
        level, dungeon, Game::UIType::First_LoadingUI);
}

// The restart happens only on confirmation. The login chain has already ended at this point, so
// the login page is not opened behind the dialog.
void LoginGameScene::RestartApplication() {
    Tavrel::VersionConfirmUIDialog::ShowConfirm(
        VersionLang::get("VERSION_UPDATE_FINISH"), [] { GameSDKBridge::Instance().RestartApplication(); }, {}, true, "",
        "", "ALERT");
}

// Sends the device memory and gets back one size for each of three caches. Both outcomes push the
// login page, so a failed request costs only the tuned sizes. On either path the sizes are applied
// before the push, because that page is itself opened through the UI managers being set up.
void LoginGameScene::_EnterLoginUIScene() {
    Tavrel::HttpForm form{{"memory", systemMemoryMB()}};
    GameService::HttpPost<ProtoMessage::MsgLruSize>(
        std::string(ServerCommon::LOBBY_SERVER_API__GET_CLIENT_LRU_SIZE), form,
        {this,
         [this](const ProtoMessage::MsgLruSize& reply) {
             engine::log::info("[LRU] Request success, ui:{}, spine:{}, bg:{}", reply.ui(), reply.spine(), reply.bg());
             applyCacheSizes(reply.ui(), reply.spine(), reply.bg());
             Tavrel::SceneManager::instance().pushScene("LoginUIScene", engine::Any(true));
         }},
        {this,
         [this](ServerShared::ResultCode, const std::string&) {
             engine::log::error("[LRU] Request faild, use default config");
             // The fallback derives one size from the device memory and uses it for all three
             // caches.
             int size = DefaultCacheSize(systemMemoryMB());
             applyCacheSizes(size, size, size);
             Tavrel::SceneManager::instance().pushScene("LoginUIScene", engine::Any(true));
             return true;
         }},
        true, false, true);
}

void LoginGameScene::applyCacheSizes(int ui, int spine, int bg) {
    Tavrel::UIManager::instance().Initialize(ui);
    // Negative sizes are raised to 0 before the cast; a -1 turned straight into an unsigned size
    // would become an enormous cache limit.
    Tavrel::SpineManager::Initialize(static_cast<std::size_t>(std::max(spine, 0)));
    Tavrel::DynamicBackgroundManager::Initialize(static_cast<std::size_t>(std::max(bg, 0)));
}

// Clears the open pages first, then shows the loading bar, and only then starts the module load
// that the bar covers.
void LoginGameScene::EnterLordingUIScene() {
    reportLoss("loading_res_start");
    Tavrel::SceneManager::instance().popAllScene();
    Tavrel::VersionLoadingBar::Instance().OnShowScene();
    StartCommonModule();
}

void LoginGameScene::StartCommonModule() {
    Tavrel::LogService::LogLoading("loading_res_start");
    // The callback captures nothing from this scene, so entry continues through
    // UserLoginController even if the scene has gone.
    CommonModule::getInstance().Init([] {
        Tavrel::LogService::LogLoading("loading_res_end");
        reportLoss("loading_res_end");
        UserLoginController::getInstance().AutoSelectEntryEnter();
    });
}

// Pops game scenes until the login scene is on top. With three scenes and login at the bottom, two
// are popped and the third pass returns. If the manager's node has no login scene, nothing is
// popped at all. The depth is read once, which bounds the loop.
void LoginGameScene::PopBackToLogin() {
    auto* manager = Tavrel::GameSceneManager::Instance();
    if (!manager) return;
    auto* login = manager->node()->getComponent<LoginGameScene>().get();
    if (!login) return;
    for (std::size_t i = manager->depth(); i > 0; --i) {
        if (manager->Peek() == login) return;
        manager->Pop();
    }
}
