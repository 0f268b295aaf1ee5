#include "app/AppHosts.h"
#include "app/ClientGameTables.h"
#include "app/ClientNetHost.h"
#include "app/CommonNotifyListener.h"
#include "framework/ui/waiting/NetWaitingUIView.h"

#include "CommonProtocol.pb.h"
#include "Game/Guide/GuideManager.h"
#include "Game/Guide/ui/OperationGuideUIDialog.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Login/UserLoginController.h"
#include "Game/Login/ui/ServerHaltUIDialog.h"
#include "Game/Player/User.h"
#include "app/ClientApp.h"
#include "app/LayoutTemplates.h"
#include "app/LobbyGameScene.h"
#include "app/LoginGameScene.h"
#include "engine/core/StartOver.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/AssetsHost.h"
#include "framework/assets/AudioManager.h"
#include "framework/assets/DynamicConfigManager.h"
#include "framework/assets/ObjectTemplateLoadManager.h"
#include "framework/core/Constants.h"
#include "framework/core/GameHelper.h"
#include "framework/core/GameScene.h"
#include "framework/core/HiddenLayer.h"
#include "framework/core/LocalData.h"
#include "framework/core/StringUtil.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIScene.h"
#include "framework/ui/UITemplateSource.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/AdsManager.h"
#include "platform/AppInfo.h"
#include "platform/DMMManager.h"
#include "platform/GameSDKBridge.h"
#include "platform/PlatformPrompt.h"
#include "platform/ServerCall.h"
#include "platform/testpelmsdk.h"
#include "update/UpdatePatchInfo.h"
#include "update/VersionProxy.h"
#include "update/VersionSystem.h"

namespace app {
namespace {

// Template paths the screen registry builds from its own folder name the packed templates by their path.
std::string packedTemplatePath(const std::string& path) {
    std::string_view folder = Tavrel::UIManager::kTemplateFolder;
    if (path.rfind(folder, 0) != 0) return path;
    std::string rest = path.substr(folder.size());
    if (rest.rfind("Assets/", 0) == 0) return rest;
    return Tavrel::PathUtils::getUITplPath(rest);
}

constexpr const char* kClickSound = "ui/click.wav";

class ClientUIHost : public Tavrel::UIHost {
  public:
    // Sound events: the sample content has one click for every button event; the mixer events (mute, duck)
    // are applied through the audio settings, and the sample world has no music.
    void postSound(std::string_view event, engine::Node*) override {
        if (event.rfind("btn_", 0) != 0) return;
        if (auto* audio = Tavrel::AudioManager::Instance()) audio->PlaySound(kClickSound);
    }
    engine::Node* instantiateTemplate(const std::string& path) override {
        if (Tavrel::UITemplateSource::has(path)) return Tavrel::UITemplateSource::build(path);
        std::string packed = packedTemplatePath(path);
        if (engine::Node* screen = instantiateLayoutTemplate(packed)) return screen;
        return Tavrel::ObjectTemplateLoadManager::Instance().LoadSync(packed);
    }
    std::string localString(const std::string& key) const override {
        return Tavrel::LocalData::getInstance().getString(key);
    }
    void setLocalString(const std::string& key, const std::string& value) override {
        Tavrel::LocalData::getInstance().setString(key, value);
    }

    // The guide: triggers from every dialog and page, and the screens that rearrange themselves for it.
    void guideTrigger(Tavrel::GuideTrigger trigger) override {
        if (auto* guide = GuideManager::Instance())
            guide->Trigger(static_cast<ServerShared::SpecialTriggerType>(trigger));
    }
    void guidePrepareEvent() override {
        if (auto* guide = GuideManager::Instance()) guide->PrepareEvent();
    }
    void guideTriggerNextFrame() override {
        if (auto* guide = GuideManager::Instance()) guide->TriggerNextFrame();
    }
    void registGuideUI(std::string_view className, Tavrel::UITemplate* ui) override {
        auto* screen = dynamic_cast<Tavrel::IGuideUI*>(ui);
        auto* guide = GuideManager::Instance();
        if (screen && guide) guide->RegistGuideUI(std::string(className), screen);
    }
    void unregistGuideUI(std::string_view className) override {
        if (auto* guide = GuideManager::Instance()) guide->UnregistGuideUI(std::string(className));
    }
    bool guideLocked() const override {
        auto* overlay = OperationGuideUIDialog::find();
        return overlay && overlay->isShowing() && !overlay->CanClick();
    }
};

// Replies that belong to no screen name this owner, which lives for the process.
struct ProcessOwner : engine::Object {
    static ProcessOwner& instance() {
        static ProcessOwner owner;
        return owner;
    }
};

void sendServerTimeSync() {
    GameService::HttpPost<ProtoMessage::MsgTimeResult>(
        std::string(Tavrel::TimeUtil::kSyncPath), {},
        {&ProcessOwner::instance(),
         [](const ProtoMessage::MsgTimeResult& reply) {
             Tavrel::TimeUtil::onServerTime(
                 {reply.ret(), reply.offset_hour(), reply.offset_minute(), reply.offset_seconds()});
         }},
        {}, false, false, false);
}

void loadTemplateUnderHiddenLayer(const std::string& path, std::function<void(engine::Node*)> done) {
    engine::Node* hidden = Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::HIDE);
    auto& owner = ProcessOwner::instance();
    Tavrel::ObjectTemplateLoadManager::Instance().LoadAsync(
        packedTemplatePath(path),
        {&owner, [done = std::move(done)](const std::string&, engine::Node* node) { done(node); }}, hidden);
}

// The login requests carry the installed versions and the version server's answer; before that answer the server
// type is unknown (-1), which the login treats as an ordinary build.
int buildServerType() {
    const auto& info = VersionProxy::Instance().version_info();
    return info ? info->include_server_type : -1;
}

std::string versionOf(std::string_view which) {
    if (which == "client") return platform::appVersionText();
    if (which == "res") return Tavrel::VersionSystem::localLastResVersion().ver_str();
    if (which == "newest_res") return Tavrel::VersionSystem::GetServerLastResVersion().ver_str();
    return {};
}

Tavrel::HttpForm accountFields() { return User::packHttpParam(); }

// What payment, ads and the host bridge ask the player goes through the game's own toasts and alerts.
class PlatformPromptPresenter : public platform::IPromptPresenter {
  public:
    void show(const platform::PromptRecord& prompt) override {
        using Kind = platform::PromptRecord::Kind;
        const std::size_t index = platform::Prompts::record().size() - 1;
        auto press = [index](bool ok) {
            return Prompt::Action{&ProcessOwner::instance(), [index, ok] { platform::Prompts::answerAt(index, ok); }};
        };
        switch (prompt.kind) {
            case Kind::Toast:
                Prompt::autoAlert(prompt.text);
                return;
            case Kind::AlertOK:
            case Kind::NetworkError:
                Prompt::alertOK(prompt.text, prompt.title, press(true));
                return;
            case Kind::OKCancel: {
                const auto bar = prompt.title.find('|');
                Prompt::OKCancel options;
                options.ok_click_callback = press(true);
                options.cancel_click_callback = press(false);
                options.ok_text = prompt.title.substr(0, bar);
                if (bar != std::string::npos) options.cancel_text = prompt.title.substr(bar + 1);
                Prompt::alertOKCancel(prompt.text, std::move(options));
                return;
            }
        }
    }
};

// The table layer's game-server calls (the dynamic configs) and the account fields they carry.
class AssetsRequests : public Tavrel::ICommonFormFields, public Tavrel::IGameRequests {
  public:
    std::vector<std::pair<std::string, std::string>> commonFields() const override {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& [name, value] : User::packHttpParam()) out.emplace_back(name, value.text());
        return out;
    }
    void post(const std::string& path, const std::vector<std::pair<std::string, std::string>>& fields,
              std::function<void(const std::string& message)> on_success, std::function<void()> on_failure) override {
        Tavrel::HttpForm form;
        for (const auto& [name, value] : fields) form.emplace_back(name, value);
        platform::ServerCall::postFullUrl(
            platform::ServerCall::join(platform::ServerCall::hostAddress(), path), form,
            [on_success = std::move(on_success),
             on_failure = std::move(on_failure)](const platform::ServerReply& reply) {
                if (reply.code == static_cast<uint32_t>(ServerShared::ResultCode::SUCCESS)) {
                    if (on_success) on_success(reply.payload);
                } else if (on_failure) {
                    on_failure();
                }
            });
    }
};

// What a screen loads while a scene is shown belongs to that scene and is released when the scene goes.
class TopSceneOwner : public Tavrel::ITopScene {
  public:
    std::optional<int> topSceneKey() const override {
        Tavrel::UIScene* top = Tavrel::SceneManager::instance().PeekScene();
        if (!top) return std::nullopt;
        return static_cast<int>(top->ownerKey());
    }
};

// Parked instances wait under the UI's hidden layer; a full-screen scene is hidden by its own hook.
class UiLayers : public Tavrel::IUiLayers {
  public:
    engine::Node* hiddenLayer() const override { return Tavrel::HiddenLayer::root(); }
    bool hideIfScene(engine::Node* node) const override {
        if (!node) return false;
        auto scene = node->getComponent<Tavrel::UIScene>();
        if (!scene) return false;
        scene->OnHideScene();
        return true;
    }
};

// A video mutes what plays and restores it after.
void postAdSound(const std::string& event) {
    auto* audio = Tavrel::AudioManager::Instance();
    if (!audio) return;
    if (event == "bgm_mute" || event == "bgm_unmute") audio->MusicMuted(event == "bgm_mute");
    if (event == "sfx_mute" || event == "sfx_unmute") audio->SoundMuted(event == "sfx_mute");
}

// Who plays, for the ad analytics, and whether the entry played on offers rewarded videos.
AdPlayerInfo adPlayerInfo() {
    AdPlayerInfo info;
    info.serverId = User::server_id;
    info.roleId = User::uid;
    info.roleName = User::name;
    // The entry the player entered, which may not be the one the login named as the last.
    for (const auto& entry : UserLoginController::getInstance().entry_list())
        if (entry.entry_id() == User::entry_id) info.entryOpenAds = entry.is_open_ads() != 0;
    return info;
}

// The player the PC store's calls report: the entered server's entry, the game uid, the level and the name.
DMMPlayer dmmPlayer() { return {std::to_string(User::entry_id), User::uid, User::level, User::name}; }

// The player the publisher's test messages name: the publisher account and the entered server's entry.
PelmsdkPlayer pelmsdkPlayer() { return {User::passport, static_cast<int>(User::entry_id), User::uid, User::name}; }

}  // namespace

void installHosts() {
    // Once; starting over makes afresh the holders these hosts are plugged into, so they are plugged in again.
    static bool installed = false;
    static const bool named = engine::onStartOver([] { installed = false; });
    (void)named;
    if (installed) return;
    installed = true;
    Tavrel::setUIHost(std::make_unique<ClientUIHost>());
    installNetHost();
    installGameTables();
    Tavrel::NetWaitingUIView::install();
    installLayoutTemplates();
    Tavrel::GameHelper::setRestartHandler([] { ClientApp::requestRestart(); });
    Tavrel::TimeUtil::setSyncRequest(&sendServerTimeSync);
    Tavrel::ModuleBase::setTemplateLoader(&loadTemplateUnderHiddenLayer);
    // The effects' templates are loaded into the asset records; no instance of them is made here.
    Tavrel::ModuleBase::setEffectPreloader([](const std::string& path) {
        Tavrel::AssetManager::Instance().LoadSync(path, Tavrel::AssetManager::kNoOwner);
    });
    ServerHaltUIDialog::InstallPresenter();
    UserLoginController::setEnterGame(&LoginGameScene::EnterLordingUIScene);
    UserLoginController::setEnterLobby([] { Tavrel::GameSceneManager::Instance()->ReplaceScene<LobbyGameScene>(); });
    UserLoginController::setBackToLogin([] { LoginGameScene::PopBackToLogin(); });
    // The player came back from the publisher's account page with a login: the login screen again, which logs in
    // with the reported account.
    GameSDKBridge::Instance().onReturnToLogin = [] {
        Tavrel::SceneManager::instance().popAllScene();
        Tavrel::PopUpManager::instance().RemoveAllPopUp();
        Tavrel::SceneManager::instance().pushScene("LoginUIScene", engine::Any(false));
    };
    UserLoginController::setServerTypeProvider(&buildServerType);
    UserLoginController::setVersionProvider(&versionOf);
    platform::ServerCall::setCommonFields(&accountFields);
    Tavrel::StringUtil::SetLanguageProvider([] { return std::string(languageName(LangBase::getLangType())); });
    static PlatformPromptPresenter platformPrompts;
    platform::Prompts::setPresenter(&platformPrompts);
    AdWatch::setSoundPoster(&postAdSound);
    AdsManager::setPlayerInfo(&adPlayerInfo);
    DMMManager::setPlayer(&dmmPlayer);
    testpelmsdk::setPlayer(&pelmsdkPlayer);
    static AssetsRequests assetsRequests;
    Tavrel::AssetsHost::setCommonFormFields(&assetsRequests);
    Tavrel::AssetsHost::setGameRequests(&assetsRequests);
    static const TopSceneOwner topScene;
    Tavrel::AssetsHost::setTopScene(&topScene);
    static const UiLayers uiLayers;
    Tavrel::AssetsHost::setUiLayers(&uiLayers);
    // The start-up lists last run's patched files before the updater starts, so the indexes are plugged now.
    Tavrel::AssetsHost::setPatchInfo(&Tavrel::UpdatePatchInfo::Instance());
    LoginStartup::add("DynamicConfigManager.RefreshAllConfig",
                      [] { Singleton<Tavrel::DynamicConfigManager>::Instance().RefreshAllConfig(); });
    CommonNotifyListener::installProgress();
}

}  // namespace app
