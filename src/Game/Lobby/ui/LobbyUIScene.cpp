/*
 * Runs the lobby page: background, clock, gated buttons, the shown hero's figure and the badge
 * that starts his conversation. OnShowScene attaches the observers and the one-second clock tick,
 * and OnHideScene detaches them and releases the figure, so the two must stay paired. A hero
 * change goes through _OnHeroUpdate, which resolves the hero, refreshes the badge and builds the
 * figure a frame later. A click on the badge lends that figure to the dialogue overlay, and
 * _OnDialogFinished takes it back. The callbacks that can outlive a call hold a Ref to the scene
 * and test it before use. The LobbyHome functions at the end answer questions about the lobby from
 * outside the scene.
 */
#include "Game/Lobby/ui/LobbyUIScene.h"

#include "Game/Common/FunctionName.h"
#include "Game/Common/FunctionProxy.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/GiftPack/CustomGiftCommand.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/SpineHeroUtil.h"
#include "Game/Lobby/LobbyDialogStateManager.h"
#include "Game/Lobby/LobbyEntries.h"
#include "Game/Lobby/LobbyGirlDialogConfig.h"
#include "Game/Lobby/LobbyHome.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Lobby/ui/ChangeBgUIDialog.h"
#include "Game/Lobby/ui/LobbyGirlDialogUITpl.h"
#include "Game/Lobby/ui/UserCommonInfoTopPlusUITpl.h"
#include "Game/Player/User.h"
#include "engine/core/Task.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Device.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/Global.h"
#include "framework/core/LocalData.h"
#include "framework/core/Observer.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/LogService.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/NoticeBarUIFlow.h"
#include "framework/ui/text/Prompt.h"
#include "framework/ui/widgets/InputControls.h"
#include "platform/GameSDKManager.h"
#include "update/VersionProxy.h"

namespace {
const Tavrel::ScreenClass<LobbyUIScene> kLobby{"Main/LobbyUIScene"};
const Tavrel::ScreenEntry<LobbyScreen> kLobbyScreen{
    [](const LobbyScreen&) { Tavrel::SceneManager::instance().pushScene<LobbyUIScene>(); }};

constexpr const char* kClockFormat = "yyyy/MM/dd HH:mm:ss";

// Sends the given key as a "custom_active" event with the value "1"; the button handlers call it
// once their gate has let the click through.
void reportOpen(const char* key) { GameSDKManager::getInstance().ReportGameEvent("custom_active", key, "1"); }

bool reviewing() { return VersionProxy::Instance().IsReview(); }
}  // namespace

LobbyUIScene* LobbyUIScene::Instance() { return Tavrel::UIManager::instance().GetUI<LobbyUIScene>(); }

// The user id is part of the key, so accounts sharing a device keep separate backgrounds. User 42
// gets "42_main_bg". ShowBg and _ChangeBg both go through here, which keeps reading and writing on
// the same key.
std::string LobbyUIScene::bgKey() { return std::to_string(User::id) + kBgKeySuffix; }

void LobbyUIScene::OnAwake() {
    LobbyUISceneGen::OnAwake();
    int memory = engine::device().systemMemoryMB;
    // A reading of zero or less counts as unknown and changes nothing. A device with 1499 MB gets
    // the setting, one with 1500 MB does not.
    if (memory > 0 && memory < kLowMemoryMb) ConfigGarbageCollect(true);
    // The badge stays hidden until _CheckGirlDialog has received a row for the hero.
    c_girl_state->node()->setActive(false);
    if (engine::Node* overlay = c_lobbygirldialoguitpl ? c_lobbygirldialoguitpl->node() : nullptr) {
        // The overlay's node may come without the dialogue component, so one is added when none is
        // found. The overlay slot itself may be missing too; _dialog then stays null, and the code
        // that uses it checks for that.
        auto found = overlay->getComponent<LobbyGirlDialogUITpl>();
        _dialog = found ? found.get() : overlay->addComponent<LobbyGirlDialogUITpl>();
        overlay->setActive(false);
    }
}

void LobbyUIScene::OnShowScene(const engine::Any& param) {
    LobbyUISceneGen::OnShowScene(param);
    if (auto* top = UserCommonInfoTopPlusUITpl::Load()) top->Show(c_topinfo_slot->node());
    ShowBg();
    postSound("bgm_main");
    // These three attachments last only while the scene is shown. OnHideScene detaches the same
    // code and method pairs, so an observer added here needs its counterpart there.
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_INFO, {this, &LobbyUIScene::_OnHeroUpdate}, true);
    User::observer.attach(User::OBSERVER_LOBBY_SHOW_HERO_CHANGE, {this, &LobbyUIScene::_OnHeroUpdate}, false);
    User::observer.attach(User::OBSERVER_LOBBY_CHANGE_MAIN_BG, {this, &LobbyUIScene::_ChangeBg}, false);
    // The flag belongs to the scene object and is cleared before the call, so showing the same
    // scene again does not repeat the first requests.
    if (_need_request_info) {
        _need_request_info = false;
        lobby::firstShow();
    }
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::MAIN);
    if (auto* notices = Tavrel::NoticeBarUIFlow::Instance()) notices->showNotice();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &LobbyUIScene::OnServerTimeUpdate});
    // Called directly as well, so the clock shows the time at once instead of waiting for the
    // first tick.
    OnServerTimeUpdate();
    std::int32_t now = Tavrel::TimeUtil::now();
    // The comparison is strict: after a report at second 1000, a showing at 1060 sends nothing and
    // one at 1061 sends again. The starting value 0 lets the first showing through.
    if (_custom_gift_action_time < now - kCustomGiftReportSpacing) {
        _custom_gift_action_time = now;
        CustomGiftCommand::sendPlayerAction(CustomGiftPlayerAction::OPEN_LOBBY, 1);
    }
    _refreshGatedButtons();
    _CheckGirlDialog();
}

// Sets which feature buttons are visible on each showing. Outland needs its function open, the
// configured player level and no review build; relic needs both its level and its function;
// clothes depends on the review state alone, and its other conditions are checked on the click.
void LobbyUIScene::_refreshGatedButtons() {
    const auto& functions = FunctionProxy::Instance();
    c_button_outland->node()->setActive(
        functions.IsFunctionOpen(ServerShared::FunctionName::OUTLAND) &&
        User::level >= Tavrel::CommonGlobalConfig::Instance().OUTLAND_ENTRANCE_SHOW_LEVEL && !reviewing());
    c_button_main_relic->node()->setActive(LevelOpenConfig::CheckLevelOpen(ServerShared::LevelOpenID::RELIC) &&
                                           functions.IsFunctionOpen(ServerShared::FunctionName::RELIC));
    c_button_main_clothes->node()->setActive(!reviewing());
}

void LobbyUIScene::OnHideScene() {
    LobbyUISceneGen::OnHideScene();
    postSound("hero_sound_end");
    Observer::getInstance().detach(ObserverCode::UPDATE_HERO_INFO, {this, &LobbyUIScene::_OnHeroUpdate});
    User::observer.detach(User::OBSERVER_LOBBY_SHOW_HERO_CHANGE, {this, &LobbyUIScene::_OnHeroUpdate});
    User::observer.detach(User::OBSERVER_LOBBY_CHANGE_MAIN_BG, {this, &LobbyUIScene::_ChangeBg});
    // The figure is not kept while the scene is hidden; showFigure builds a new one after the next
    // hero update.
    releaseFigure();
    if (auto* notices = Tavrel::NoticeBarUIFlow::Instance()) notices->hideNotice();
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &LobbyUIScene::OnServerTimeUpdate});
}

void LobbyUIScene::OnServerTimeUpdate() {
    c_text_time->setText(
        Lang::format("SERVER_TIME", Tavrel::TimeUtil::formatTime(Tavrel::TimeUtil::now(), kClockFormat)));
}

// With nothing saved for this user, the picture already on the image stays.
void LobbyUIScene::ShowBg() {
    std::string name = Tavrel::LocalData::getInstance().getString(bgKey());
    if (name.empty()) return;
    c_image_bg->setSprite(engine::layout::sprite(kBgFolder + name, "LobbyUIScene"));
}

// A payload that is not a string is ignored. Otherwise the picture changes at once and its name is
// saved, so that ShowBg finds it on the next showing.
void LobbyUIScene::_ChangeBg(const engine::Any& payload) {
    const auto* name = payload.tryGet<std::string>();
    if (!name) return;
    c_image_bg->setSprite(engine::layout::sprite(kBgFolder + *name, "LobbyUIScene"));
    Tavrel::LocalData::getInstance().setString(bgKey(), *name);
}

// The show-hero text names a skin or a picture; a hero the player lacks falls back to the main hero.
HeroRef LobbyUIScene::resolveHero() {
    // The result can still be null when there is no main hero either, so callers test it. It is
    // static because LobbyHome::heroSkin needs the same answer without a scene.
    auto& heroes = HeroProxy::getInstance();
    HeroRef hero = heroes.getHero(User::lobby_show_hero_cid());
    return hero ? hero : heroes.getMainHero();
}

// The hero is stored first, because both the badge check and the figure task read _hero_show. The
// dialogue state is cleared before it is asked for again, so the badge is worked out afresh for
// this hero.
void LobbyUIScene::_OnHeroUpdate(const engine::Any&) {
    _hero_show = resolveHero();
    LobbyDialogStateManager::Instance().ClearState();
    _CheckGirlDialog();
    Tavrel::Global::startFrameTask(showFigure(this));
}

// A frame after the hero is resolved; the lobby may be gone or hidden again by then.
engine::Task LobbyUIScene::showFigure(engine::Ref<LobbyUIScene> self) {
    co_await engine::nextFrame();
    // The Ref is read only after the wait, since the scene may have been destroyed in that frame.
    // An empty show-hero text ends the task with the present figure untouched.
    LobbyUIScene* lobby = self.get();
    if (!lobby || User::lobby_show_hero.empty()) co_return;
    // The old figure goes before the new one is made. If two updates in one frame start two tasks,
    // the second releases what the first built, and one figure remains. This also runs when the
    // scene is hidden or has no hero, which then leaves no figure at all.
    lobby->releaseFigure();
    if (!lobby->_hero_show || !lobby->IsShow()) co_return;
    std::string figure = SpineHeroUtil::GetSpineNameByHero(*lobby->_hero_show);
    if (figure.empty()) co_return;
    engine::Node* parent = lobby->c_sceneobject_hero_skin->node();
    lobby->_spine_hero = Tavrel::SpineManager::getInstance().getSpine(figure, parent, true);
    // ISpineHero gives no node here, so the figure is cast to Component to reach it. The cast also
    // yields null for a null figure, which covers a failed load.
    auto* component = dynamic_cast<engine::Component*>(lobby->_spine_hero);
    if (!component) co_return;
    component->node()->setLocalScale(kFigureScale);
    // An existing click component is reused, so the node does not collect a second one.
    auto found = component->node()->getComponent<Tavrel::UIElementClickEvent>();
    auto* click = found ? found.get() : component->node()->addComponent<Tavrel::UIElementClickEvent>();
    // While the hero's talk holds the figure, a tap on it is a tap on the talk.
    click->SetClickCallback([self](engine::Node*) {
        LobbyUIScene* shown = self.get();
        if (!shown) return;
        if (LobbyGirlDialogUITpl* talk = shown->dialog(); talk && talk->isOpen()) return talk->tap();
        shown->OnClickHeroCallback();
    });
}

void LobbyUIScene::releaseFigure() {
    if (_spine_hero) Tavrel::SpineManager::destroySpine(_spine_hero);
    // Cleared so that a second call does nothing and the casts elsewhere see no figure.
    _spine_hero = nullptr;
}

void LobbyUIScene::OnClickHeroCallback() {
    if (_hero_show) lobby::open("hero_voice");  // the skin's own voice
}

// Asks for the hero's dialogue row and sets the badge from it. Whether the feature is open is
// worked out before the request and carried into the callback; the level is looked at only if the
// function check passes.
void LobbyUIScene::_CheckGirlDialog() {
    if (!_hero_show) return;
    bool open = Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::LOBBY_CHAT) &&
                LevelOpenConfig::CheckLevelOpen(ServerShared::LevelOpenID::HERO_FAVORABILITY);
    engine::Ref<LobbyUIScene> self = this;
    LobbyDialogStateManager::Instance().GetState(
        _hero_show->cid, {this, [self, open](LobbyGirlDialogConfig* row) {
                              LobbyUIScene* lobby = self.get();
                              // The scene may be gone by the time the row arrives.
                              if (!lobby) return;
                              // No row, or a state above 5, means there is no badge to show.
                              if (!row || row->state > kBadgeStates) {
                                  lobby->c_girl_state->node()->setActive(false);
                                  return;
                              }
                              lobby->c_girl_state->node()->setActive(open);
                              const engine::Ref<engine::Image>* states[] = {&lobby->c_state_1, &lobby->c_state_2,
                                                                            &lobby->c_state_3, &lobby->c_state_4,
                                                                            &lobby->c_state_5};
                              // States count from 1 and the array from 0, so state 3 turns on
                              // c_state_3 at index 2 and turns the other four off. An image
                              // missing from the layout is skipped.
                              for (int i = 0; i < kBadgeStates; ++i)
                                  if (*states[i]) (*states[i])->node()->setActive(row->state == i + 1);
                          }});
}

void LobbyUIScene::_OnClickgirl_state() {
    LobbyUISceneGen::_OnClickgirl_state();
    // Without a hero there is no row to ask for, and without the overlay nothing could play it.
    if (!_hero_show || !_dialog) return;
    engine::Ref<LobbyUIScene> self = this;
    LobbyDialogStateManager::Instance().GetState(
        _hero_show->cid, {this, [self](LobbyGirlDialogConfig* row) {
                              LobbyUIScene* lobby = self.get();
                              if (!lobby || !row || !lobby->_dialog) return;
                              // The figure may not have been built yet. The talk then gets a null
                              // node and plays without taking a figure over.
                              auto* component = dynamic_cast<engine::Component*>(lobby->_spine_hero);
                              // The hero speaks under the name he bears: the main hero under the player's.
                              lobby->_dialog->ShowState(
                                  row, lobby->_hero_show->name(), component ? component->node() : nullptr,
                                  lobby->c_image_bg->sprite(), {lobby, &LobbyUIScene::_OnDialogFinished});
                          }});
}

// Runs when the overlay hides, however it was closed. The figure returns to the lobby's own slot
// first; if it has been released meanwhile, the cast gives null and that step is skipped. The
// award is requested for the shown hero, then the state is cleared and asked for again so that the
// badge follows the finished talk.
void LobbyUIScene::_OnDialogFinished() {
    if (auto* component = dynamic_cast<engine::Component*>(_spine_hero))
        component->node()->setParent(c_sceneobject_hero_skin->node(), false);
    auto& state = LobbyDialogStateManager::Instance();
    state.TryGetAward(_hero_show.get());
    state.ClearState();
    _CheckGirlDialog();
}

// This handler and the summon and fusion ones post their own click sound and do not call the
// generated handler, unlike the handlers further down. The gate comes before the logging, so a
// click on a closed feature is not reported as an opening.
void LobbyUIScene::_OnClickButton_main_pk() {
    postSound("btn_sword");
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::PK)) return;
    Tavrel::LogService::LogButtonClick("main_pk");
    reportOpen("open_arena");
    lobby::open("pk");
}

void LobbyUIScene::_OnClickButton_main_egg() {
    postSound("btn_modular");
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::SUMMON)) return;
    reportOpen("open_summon");
    Tavrel::LogService::LogButtonClick("main_egg");
    lobby::open("summon");
}

void LobbyUIScene::_OnClickButton_main_fusion() {
    postSound("btn_modular");
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::SMELT)) return;
    Tavrel::LogService::LogButtonClick("main_fusion");
    lobby::open("fusion");
}

void LobbyUIScene::_OnClickButton_main_daily_dungeon() {
    LobbyUISceneGen::_OnClickButton_main_daily_dungeon();
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::PVE)) return;
    reportOpen("open_daily_adventure");
    lobby::open("daily_dungeon");
}

void LobbyUIScene::_OnClickButton_main_clothes() {
    LobbyUISceneGen::_OnClickButton_main_clothes();
    // Both the level and the function must be open. If either is not, the player sees the level
    // text with the required level, and nothing opens.
    if (!LevelOpenConfig::CheckLevelOpen(ServerShared::LevelOpenID::HERO_SKIN) ||
        !FunctionProxy::Instance().IsFunctionOpen(ServerShared::FunctionName::HERO_SKIN)) {
        Prompt::autoAlert(Lang::format(LevelOpenConfig::kDefaultTextKey,
                                       LevelOpenConfig::RequiredLevel(ServerShared::LevelOpenID::HERO_SKIN)));
        return;
    }
    // The clothes screen opens only if there is a hero to dress.
    if (resolveHero()) lobby::open("clothes");
}

void LobbyUIScene::_OnClickButton_main_Inherit() {
    LobbyUISceneGen::_OnClickButton_main_Inherit();
    Tavrel::openScreen(ChangeSpineScreen{});
}

void LobbyUIScene::_OnClickButton_main_relic() {
    LobbyUISceneGen::_OnClickButton_main_relic();
    lobby::open("relic");
}

void LobbyUIScene::_OnClickButton_main_bg() {
    LobbyUISceneGen::_OnClickButton_main_bg();
    ChangeBgUIDialog::Open();
}

void LobbyUIScene::_OnClickButton_outland() {
    LobbyUISceneGen::_OnClickButton_outland();
    lobby::open("outland");
}

// Gives 0 when there is neither a chosen hero nor a main one.
int LobbyHome::heroSkin() {
    HeroRef hero = LobbyUIScene::resolveHero();
    return hero ? Heroes::wornSkin(*hero) : 0;
}

std::vector<std::string_view> LobbyHome::entryNames() {
    // The first eight names are the keys this scene passes to lobby::open, so the spellings here
    // and in the handlers have to stay the same. The views point at string literals, which live as
    // long as the program.
    return {"summon", "outland",       "clothes", "hero_voice", "pk",
            "fusion", "daily_dungeon", "relic",   "menu_hero",  "menu_guild"};
}

engine::Node* LobbyHome::guidePanel() {
    // Null while the UI manager holds no lobby, so the caller has to check before using the panel.
    auto* lobby = Tavrel::UIManager::instance().GetUI<LobbyUIScene>();
    return lobby ? lobby->GetGuidePanel() : nullptr;
}
