/*
 * Runs the lobby's home scene: it keeps the top bar, the main menu, the chosen background and a
 * server clock up while it shows, and sends taps on its buttons to the feature screens.
 * OnShowScene attaches the observers and the per-second tick, and OnHideScene takes the same ones
 * off, so an addition to one needs its counterpart in the other. Flags and a timestamp kept on the
 * scene hold back requests and reports that should not go out on each show. Handlers with a gate
 * pass it before they open their screen.
 */
#include "Game/Lobby/LobbyUIScene.h"

#include "Game/Arena/PvpEntranceUIScene.h"
#include "Game/Armor/ArmorMakeUIScene.h"
#include "Game/Common/GateUtils.h"
#include "Game/Gem/RelicStrengthenUIScene.h"
#include "Game/GiftPack/CustomGiftCommand.h"
#include "Game/Hero/ChangeSpineUIDialog.h"
#include "Game/Lobby/ChangeBgUIDialog.h"
#include "Game/Lobby/FunctionName.h"
#include "Game/Lobby/FunctionProxy.h"
#include "Game/Lobby/LevelOpenConfig.h"
#include "Game/Lobby/MainMenuUITpl.h"
#include "Game/Lobby/UserCommonInfoTopPlusUITpl.h"
#include "Game/Outland/OutlandEntranceProxy.h"
#include "Game/Outland/OutlandMainUIScene.h"
#include "Game/Player/User.h"
#include "Game/Skin/HeroSkinCommand.h"
#include "Game/Skin/HeroSkinUIScene.h"
#include "Game/Summon/SummonNewUIScene.h"
#include "Game/Tower/SkyTowerCommand.h"
#include "Game/Tower/TrialCommand.h"
#include "Game/WorldBoss/DailyDungeonUIScene.h"
#include "engine/core/NotBuiltYet.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Device.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/core/LocalData.h"
#include "framework/core/Observer.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/LogService.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/NoticeBarUIFlow.h"
#include "framework/ui/text/Prompt.h"
#include "platform/GameSDKManager.h"
#include "update/VersionProxy.h"

namespace {
const Tavrel::ScreenClass<LobbyUIScene> kLobby{"Main/LobbyUIScene"};

constexpr int kSoldierTower = 1;
constexpr int kCommonTower = 0;
constexpr const char* kClockFormat = "yyyy/MM/dd HH:mm:ss";

void reportOpen(const char* key) { GameSDKManager::getInstance().ReportGameEvent("custom_active", key, "1"); }

// While this holds, _refreshGatedButtons keeps the outland and clothes buttons hidden whatever the
// player's level.
bool reviewing() { return VersionProxy::Instance().IsReview(); }
}  // namespace

LobbyUIScene* LobbyUIScene::Instance() { return Tavrel::UIManager::instance().GetUI<LobbyUIScene>(); }

// The account id is part of the key, so players who share a device each keep their own background:
// id 42 gives "42" followed by kBgKeySuffix.
std::string LobbyUIScene::bgKey() { return std::to_string(User::id) + kBgKeySuffix; }

void LobbyUIScene::OnAwake() {
    LobbyUISceneGen::OnAwake();
    int memory = engine::device().systemMemoryMB;
    // A reading of 0 or less is not taken as low memory, so such a device keeps the setting it
    // has.
    if (memory > 0 && memory < kLowMemoryMb) ConfigGarbageCollect(true);
    c_girl_state->node()->setActive(false);
    c_lobbygirldialoguitpl->node()->setActive(false);
}

void LobbyUIScene::OnShowScene(const engine::Any& param) {
    LobbyUISceneGen::OnShowScene(param);
    // A bar that cannot be loaded gives null, and the scene then shows without it. Show moves the
    // bar out of whichever slot held it before.
    if (auto* top = UserCommonInfoTopPlusUITpl::Load()) top->Show(c_topinfo_slot->node());
    ShowBg();
    postSound("bgm_main");
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_INFO, {this, &LobbyUIScene::_OnHeroUpdate}, true);
    User::observer.attach(User::OBSERVER_LOBBY_SHOW_HERO_CHANGE, {this, &LobbyUIScene::_OnHeroUpdate}, false);
    User::observer.attach(User::OBSERVER_LOBBY_CHANGE_MAIN_BG, {this, &LobbyUIScene::_ChangeBg}, false);
    // The flag is cleared before the requests go out, so coming back to the lobby does not repeat
    // them. Each tower kind needs a request of its own.
    if (_need_request_info) {
        _need_request_info = false;
        TrialCommand::requestTrialInfo();
        SkyTowerCommand::requestSkyTowerInfo(kCommonTower);
        SkyTowerCommand::requestSkyTowerInfo(kSoldierTower);
    }
    if (auto* menu = MainMenuUITpl::Instance()) {
        menu->Show(c_mainmenu_slot->node());
        menu->setHighLightPos(MainMenuHighLightPos::MAIN);
    }
    if (auto* notices = Tavrel::NoticeBarUIFlow::Instance()) notices->showNotice();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &LobbyUIScene::OnServerTimeUpdate});
    // Fills the clock at once, without relying on when the scheduler's first tick comes.
    OnServerTimeUpdate();
    std::int32_t now = Tavrel::TimeUtil::now();
    // Reports only when more than the spacing has passed since the last report. With a spacing of
    // 60 and a report at 1000, a show at 1060 sends nothing, because 1000 < 1000 fails, and one at
    // 1061 does.
    if (_custom_gift_action_time < now - kCustomGiftReportSpacing) {
        _custom_gift_action_time = now;
        CustomGiftCommand::sendPlayerAction(CustomGiftPlayerAction::OPEN_LOBBY, 1);
    }
    _refreshGatedButtons();
    if (!_request_skin_info) {
        HeroSkinCommand::RequestHeroSkinInfo();
        _request_skin_info = true;
    }
}

// Works the gates out afresh on each show and listens to no event, so a level reached while the
// lobby is on screen changes the buttons at the next show.
void LobbyUIScene::_refreshGatedButtons() {
    const auto& functions = FunctionProxy::Instance();
    // The outland's entrance level is a global-table value of that feature; its level-open row stands in.
    c_button_outland->node()->setActive(functions.IsFunctionOpen(ServerShared::FunctionName::OUTLAND) &&
                                        LevelOpenConfig::CheckLevelOpen(ServerShared::LevelOpenID::OUTLAND) &&
                                        !reviewing());
    c_button_main_relic->node()->setActive(LevelOpenConfig::CheckLevelOpen(ServerShared::LevelOpenID::RELIC) &&
                                           functions.IsFunctionOpen(ServerShared::FunctionName::RELIC));
    // Only review hides this button. Its level and function gates are checked on the tap, where a
    // refusal can explain itself.
    c_button_main_clothes->node()->setActive(!reviewing());
}

void LobbyUIScene::OnHideScene() {
    LobbyUISceneGen::OnHideScene();
    postSound("hero_sound_end");
    Observer::getInstance().detach(ObserverCode::UPDATE_HERO_INFO, {this, &LobbyUIScene::_OnHeroUpdate});
    User::observer.detach(User::OBSERVER_LOBBY_SHOW_HERO_CHANGE, {this, &LobbyUIScene::_OnHeroUpdate});
    User::observer.detach(User::OBSERVER_LOBBY_CHANGE_MAIN_BG, {this, &LobbyUIScene::_ChangeBg});
    if (auto* notices = Tavrel::NoticeBarUIFlow::Instance()) notices->hideNotice();
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &LobbyUIScene::OnServerTimeUpdate});
}

void LobbyUIScene::OnServerTimeUpdate() {
    c_text_time->setText(
        Lang::format("SERVER_TIME", Tavrel::TimeUtil::formatTime(Tavrel::TimeUtil::now(), kClockFormat)));
}

void LobbyUIScene::ShowBg() {
    std::string name = Tavrel::LocalData::getInstance().getString(bgKey());
    // With nothing stored for this account, the picture stays as it is.
    if (name.empty()) return;
    c_image_bg->setSprite(engine::layout::sprite(kBgFolder + name, "LobbyUIScene"));
}

void LobbyUIScene::_ChangeBg(const engine::Any& payload) {
    // A payload that is not a string changes neither the picture nor the stored choice.
    const auto* name = payload.tryGet<std::string>();
    if (!name) return;
    c_image_bg->setSprite(engine::layout::sprite(kBgFolder + *name, "LobbyUIScene"));
    // Stores the bare name, since ShowBg puts the folder in front again when it reads the choice
    // back on the next show.
    Tavrel::LocalData::getInstance().setString(bgKey(), *name);
}

// The lobby hero's figure and its dialogue badge are still to come; the lobby shows its background meanwhile.
void LobbyUIScene::_OnHeroUpdate(const engine::Any&) { NotBuiltYet("lobby figure"); }

void LobbyUIScene::_OnClickButton_main_pk() {
    postSound("btn_sword");
    // The gate comes before the log and the report, so a refused tap counts in neither.
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::PK)) return;
    Tavrel::LogService::LogButtonClick("main_pk");
    reportOpen("open_arena");
    PvpEntranceUIScene::Open();
}

void LobbyUIScene::_OnClickButton_main_egg() {
    postSound("btn_modular");
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::SUMMON)) return;
    reportOpen("open_summon");
    Tavrel::LogService::LogButtonClick("main_egg");
    SummonNewUIScene::Open();
}

void LobbyUIScene::_OnClickButton_main_fusion() {
    postSound("btn_modular");
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::SMELT)) return;
    Tavrel::LogService::LogButtonClick("main_fusion");
    ArmorMakeUIScene::Open();
}

void LobbyUIScene::_OnClickButton_main_daily_dungeon() {
    LobbyUISceneGen::_OnClickButton_main_daily_dungeon();
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::PVE)) return;
    reportOpen("open_daily_adventure");
    DailyDungeonUIScene::Open();
}

void LobbyUIScene::_OnClickButton_main_clothes() {
    LobbyUISceneGen::_OnClickButton_main_clothes();
    // A closed function is refused with the same toast as a low level, and the text names the
    // required level in both cases.
    if (!LevelOpenConfig::CheckLevelOpen(ServerShared::LevelOpenID::HERO_SKIN) ||
        !FunctionProxy::Instance().IsFunctionOpen(ServerShared::FunctionName::HERO_SKIN)) {
        Prompt::autoAlert(Lang::format(LevelOpenConfig::kDefaultTextKey,
                                       LevelOpenConfig::RequiredLevel(ServerShared::LevelOpenID::HERO_SKIN)));
        return;
    }
    HeroSkinUIScene::Open();
}

void LobbyUIScene::_OnClickButton_main_Inherit() {
    LobbyUISceneGen::_OnClickButton_main_Inherit();
    ChangeSpineUIDialog::Open();
}

// Relies on _refreshGatedButtons for its gate: the button is hidden until the relic level and
// function are both open.
void LobbyUIScene::_OnClickButton_main_relic() {
    LobbyUISceneGen::_OnClickButton_main_relic();
    RelicStrengthenUIScene::Open();
}

void LobbyUIScene::_OnClickButton_main_bg() {
    LobbyUISceneGen::_OnClickButton_main_bg();
    ChangeBgUIDialog::Open();
}

void LobbyUIScene::_OnClickButton_outland() {
    LobbyUISceneGen::_OnClickButton_outland();
    // This check ends the tap without a prompt from here; the level gate after it is the one that
    // tells the player why.
    if (!OutlandEntranceProxy::Instance().IsRewardAllRecevied()) return;
    if (!LevelOpenConfig::CheckLevelOpenAndPrompt(ServerShared::LevelOpenID::OUTLAND)) return;
    OutlandMainUIScene::Open();
}

void LobbyUIScene::_OnClickgirl_state() { LobbyUISceneGen::_OnClickgirl_state(); }
