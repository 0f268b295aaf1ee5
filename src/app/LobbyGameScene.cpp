/*
 * Starts and stops the lobby around its time on the game scene stack. A push registers the notify
 * listeners and asks LobbyModule to load; its callback then sets up the feature managers, opens
 * the campaign page and starts the extra pack check. A pop unregisters the listeners and shuts
 * down the campaign page and activity centre.
 */
#include "app/LobbyGameScene.h"

#include "Game/Activity/ActivityCenterManager.h"
#include "Game/Adventure/CheckerboardCommand.h"
#include "Game/Campaign/DungeonManager.h"
#include "Game/Campaign/ui/DungeonUIScene.h"
#include "Game/Guild/GuildCommand.h"
#include "Game/Guild/GuildDungeonManager.h"
#include "Game/Guild/ui/GuildDungeonBattleUIScene.h"
#include "Game/HonorArena/HonorArenaDataManager.h"
#include "Game/Lobby/GMCode.h"
#include "Game/Player/User.h"
#include "Game/Summon/TurntableProxy.h"
#include "app/BackKeyRules.h"
#include "app/CommonModule.h"
#include "app/CommonNotifyListener.h"
#include "framework/net/LogService.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIManager.h"
#include "update/UpdateExtraPackCtrl.h"

void LobbyGameScene::OnPush(const engine::Any& param) {
    GameSceneBase::OnPush(param);
    Tavrel::LogService::LogLoading("enter lobby");
    if (User::is_dev) GMCode::Install();
    CommonNotifyListener::getInstance().RegisterNotifies();
    // The load may finish after this scene is gone; the reference is then empty and the set-up is
    // skipped.
    LobbyModule::getInstance().Init([ref = engine::Ref<LobbyGameScene>(this)] {
        if (LobbyGameScene* scene = ref.get()) scene->onModuleLoaded();
    });
}

void LobbyGameScene::onModuleLoaded() {
    DungeonUIScene::Initialize();
    HonorArenaDataManager::Initialize();
    ActivityCenterManager::initialize();
    // The lobby's pages start a stack of their own: the loading page left from the start-up must not come back
    // when the back key pops the campaign page.
    Tavrel::SceneManager::instance().popAllScene();
    Tavrel::SceneManager::instance().pushScene<DungeonUIScene>();
    CheckerboardCommand::initialize();
    TurntableProxy::Initialize();
    GuildCommand::Initialize();
    GuildDungeonBattleUIScene::Initialize();
    GuildDungeonManager::Initialize();
    auto& extraPacks = Game::UpdateExtraPackCtrl::Instance();
    // The callback is empty, so the lobby does not act on the outcome. The check gets the player's
    // current level and furthest dungeon, and uses the dialog form, unlike the check made during
    // login.
    if (!extraPacks.IsCloseCheck())
        extraPacks.CheckExtraPackAndDownload([](bool, bool) {}, User::level,
                                             DungeonManager::getInstance().cur_max_dungeon_id(), Game::UIType::Dialog);
    Tavrel::UIController::instance();
    installBackKeyRules();
}

void LobbyGameScene::OnPop() {
    GameSceneBase::OnPop();
    CommonNotifyListener::getInstance().UnRegisterNotifies();
    DungeonUIScene::Uninitialize();
    ActivityCenterManager::uninitialize();
}

bool LobbyGameScene::isModuleLoaded() const { return LobbyModule::getInstance().is_loaded(); }
