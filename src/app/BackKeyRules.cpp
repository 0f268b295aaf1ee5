#include "app/BackKeyRules.h"

#include "Game/Campaign/ui/DungeonBossFightUIScene.h"
#include "Game/Campaign/ui/DungeonUIScene.h"
#include "Game/Campaign/ui/FightResultUIDialog.h"
#include "Game/HeroArchive/ui/HeroArchiveUIScene.h"
#include "Game/Lobby/ui/LobbyGirlDialogUITpl.h"
#include "Game/Lobby/ui/LobbyUIScene.h"
#include "Game/Lobby/widgets/MainMenuUITpl.h"
#include "Game/Login/ui/NoticeUIDialog.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIManager.h"

namespace {

using Tavrel::UIController;

// The screen of that class when it is loaded and its own active flag is set; null otherwise.
template <class T>
T* shown() {
    if (!UIController::CheckBackHompPage<T>()) return nullptr;
    return Tavrel::UIManager::instance().GetUI<T>();
}

template <class T>
bool closeShown() {
    T* dialog = shown<T>();
    if (!dialog) return false;
    dialog->onBtnCloseClick();
    return true;
}

bool leaveBossFight() {
    auto* fight = shown<DungeonBossFightUIScene>();
    if (!fight) return false;
    fight->OnClickBtnReturn();
    return true;
}

// On the lobby the key closes the hero's talk when it is open, else asks whether to quit.
bool askToQuitOnLobby() {
    if (!UIController::CheckBackHompPage<LobbyUIScene>()) return false;
    LobbyGirlDialogUITpl* talk = LobbyUIScene::Instance() ? LobbyUIScene::Instance()->dialog() : nullptr;
    if (talk && talk->isOpen())
        talk->close();
    else
        UIController::ExitGame();
    return true;
}

// The pages that the key takes home rather than back; chat and guild by their class names.
bool goHomeFromMainPages() {
    const bool home = UIController::CheckBackHompPage<DungeonUIScene>() ||
                      UIController::CheckBackHompPage<HeroArchiveUIScene>() ||
                      UIController::CheckBackHompPage("ChatUIScene") || UIController::CheckBackHompPage("GuildUIScene");
    if (!home) return false;
    MainMenuUITpl::Instance()->OnHomePage();
    return true;
}

}  // namespace

void installBackKeyRules() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    UIController::addRule(UIController::Stage::BeforeDialogs, &closeShown<NoticeUIDialog>);
    UIController::addRule(UIController::Stage::BeforeDialogs, &closeShown<FightResultUIDialog>);
    UIController::addRule(UIController::Stage::AfterDialogs, &leaveBossFight);
    UIController::addRule(UIController::Stage::AfterDialogs, &askToQuitOnLobby);
    UIController::addRule(UIController::Stage::AfterDialogs, &goHomeFromMainPages);
}
