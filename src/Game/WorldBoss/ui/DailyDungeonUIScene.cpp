/*
 * Draws the daily challenge hub and opens the mode whose entry the player taps. The scene gives
 * each entry its DailyType on waking; the entry uses that type to find its row in kModes, from
 * which it draws its texts, card and lock. A tap checks the level gate again before the mode's
 * screen opens. The abyss entry also depends on a function switch, which the hub reads each time
 * it is shown.
 */
#include "Game/WorldBoss/ui/DailyDungeonUIScene.h"

#include <array>

#include "Game/Adventure/AdventureManager.h"
#include "Game/Adventure/AdventureScreens.h"
#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Tower/TowerScreens.h"
#include "Game/WorldBoss/WorldBossScreens.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/net/LogService.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/text/Lang.h"

namespace {

// These two objects register the hub as the program starts: the first ties the class to its
// prefab, the second lets other features open it through DailyDungeonScreen without including this
// scene.
const Tavrel::ScreenClass<DailyDungeonUIScene> kHub{DailyDungeonUIScene::PREFAB_PATH};
const Tavrel::ScreenEntry<DailyDungeonScreen> kHubScreen{
    [](const DailyDungeonScreen&) { DailyDungeonUIScene::Open(); }};

using DailyType = DailyDungeonItemUITpl::DailyType;
using ServerShared::LevelOpenID;

constexpr const char* kSkyTowerClick = "pve_skytower";
constexpr const char* kCommonTower = "0";
constexpr const char* kPictures = "Assets/Textures/UIResources/Daily/~pictures/";

// What the hub shows of each mode, in the order of DailyType.
struct Mode {
    LevelOpenID gate;
    // The name and description are language keys, looked up on each refresh; the card is a file
    // name under kPictures.
    const char* name;
    const char* desc;
    const char* card;
};
// Indexed by the DailyType value, so the rows must keep the enum's order. A new mode needs a row
// here, a case in Enter and a place in both binder lists of the scene.
constexpr std::array<Mode, 5> kModes = {{
    {LevelOpenID::ADVENTURE, "DAILY_CHALLENGE_ADVENTURE", "DAILY_CHALLENGE_ADVENTURE_DESC", "card_risk.png"},
    {LevelOpenID::SKY_TOWER, "DAILY_CHALLENGE_SKY_TOWER", "DAILY_CHALLENGE_SKY_TOWER_DESC", "card_sky.png"},
    {LevelOpenID::TRIAL, "DAILY_CHALLENGE_TRIAL", "DAILY_CHALLENGE_TRIAL_DESC", "card_trial.png"},
    {LevelOpenID::WORLD_BOSS, "DAILY_CHALLENGE_WORLD_BOSS", "DAILY_CHALLENGE_WORLD_BOSS_DESC", "card_boss.png"},
    {LevelOpenID::ABYSS, "DAILY_CHALLENGE_ABYSS", "DAILY_CHALLENGE_ABYSS_DESC", "card_abyss.png"},
}};

const Mode& modeOf(DailyType type) { return kModes[static_cast<std::size_t>(type)]; }

}  // namespace

// ---- entry ----

LevelOpenID DailyDungeonItemUITpl::levelTypeOf(DailyType type) { return modeOf(type).gate; }

void DailyDungeonItemUITpl::OnShow() {
    DailyDungeonItemUITplGen::OnShow();
    Refresh();
}

// Runs at each showing, so a level gained in another scene takes the lock away when the player
// comes back. It also stores the gate that Enter checks, so it must run before the first tap.
void DailyDungeonItemUITpl::Refresh() {
    const Mode& mode = modeOf(type);
    _leveltype = mode.gate;
    // False keeps the check silent, since drawing a locked entry must not prompt the player; Enter
    // passes true.
    _unlocked = Utils::CheckLevelOpenAndPrompt(static_cast<int32_t>(_leveltype), false);
    if (c_suo_obj) c_suo_obj->node()->setActive(!_unlocked);
    if (c_text_name) c_text_name->setText(Lang::get(mode.name));
    if (c_text_desc) c_text_desc->setText(Lang::get(mode.desc));
    if (c_image_bg) c_image_bg->setSprite(Utils::loadSprite(std::string(kPictures) + mode.card, ownerKey()));
    // The trial's entry carries no level line.
    if (c_level_text) {
        // The line stays on the other entries after they unlock, because it depends on the type
        // and not on the lock.
        const bool line = type != DailyType::Trial;
        c_level_text->node()->setActive(line);
        if (line) c_level_text->setText(Lang::format("UpgradeDailyDungen", LevelOpenConfig::RequiredLevel(_leveltype)));
    }
}

void DailyDungeonItemUITpl::_OnClickButton_enter() {
    DailyDungeonItemUITplGen::_OnClickButton_enter();
    Enter();
}

void DailyDungeonItemUITpl::Enter() {
    // Asks again instead of trusting _unlocked, which is only as recent as the last refresh.
    if (!Utils::CheckLevelOpenAndPrompt(static_cast<int32_t>(_leveltype), true)) return;
    switch (type) {
        case DailyType::ADVENTURE:
            Tavrel::openScreen(AdventureScreen{});
            break;
        case DailyType::SKY:
            // Once the profession towers are open the player chooses a tower first. Until then the
            // tap leads straight to the common tower, and only this path logs the click.
            if (Utils::CheckLevelOpen(static_cast<int32_t>(LevelOpenID::PROFESSION_TOWER))) {
                Tavrel::openScreen(SkyTowerSelectScreen{});
            } else {
                Tavrel::openScreen(SkyTowerScreen{kCommonTower});
                Tavrel::LogService::LogButtonClick(kSkyTowerClick);
            }
            break;
        case DailyType::Trial:
            Tavrel::openScreen(TrialScreen{});
            break;
        case DailyType::WORLD_BOSS:
            Tavrel::openScreen(WorldBossPrepareScreen{});
            break;
        case DailyType::ABYSS:
            // The switch may have closed while the hub stayed on screen, since the entry is hidden
            // only when the hub is shown.
            if (Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::ABYSS)) Tavrel::openScreen(AbyssScreen{});
            break;
    }
}

// ---- hub ----

void DailyDungeonUIScene::Open() { Tavrel::SceneManager::instance().pushScene<DailyDungeonUIScene>(); }

void DailyDungeonUIScene::OnAwake() {
    DailyDungeonUISceneGen::OnAwake();
    AdventureManager::getInstance().requestAdventureInfo();
    const std::pair<DailyType, engine::Ref<Tavrel::UIBinder>> entries[] = {
        {DailyType::ADVENTURE, c_dailydungeonitemriskuitpl},
        {DailyType::SKY, c_dailydungeonitemskyuitpl},
        {DailyType::Trial, c_dailydungeonitemtrialuitpl},
        {DailyType::WORLD_BOSS, c_dailydungeonitembossuitpl},
        {DailyType::ABYSS, c_dailydungeonitemabyssuitpl}};
    for (const auto& [type, binder] : entries) {
        if (!binder) continue;
        auto* item = Tavrel::SceneObjectEx::AddComponentIfNeeded<DailyDungeonItemUITpl>(binder->node());
        // Set before the node is activated, so a refresh caused by the activation already finds
        // the right mode.
        item->type = type;
        binder->node()->setActive(true);
    }
}

// Also runs when the player returns from a mode, which is when a changed abyss switch takes
// effect. It overrides the activation that OnAwake gives every entry.
void DailyDungeonUIScene::OnShowScene(const engine::Any& param) {
    DailyDungeonUISceneGen::OnShowScene(param);
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::NONE);
    if (c_dailydungeonitemabyssuitpl)
        c_dailydungeonitemabyssuitpl->node()->setActive(Utils::CheckFunctionOpen(ServerShared::FunctionName::ABYSS));
}

// The list must follow DailyType's order, as kModes does. The result is null when the prefab lacks
// the entry or its item component is missing.
DailyDungeonItemUITpl* DailyDungeonUIScene::entry(DailyType type) const {
    const engine::Ref<Tavrel::UIBinder>* binders[] = {&c_dailydungeonitemriskuitpl, &c_dailydungeonitemskyuitpl,
                                                      &c_dailydungeonitemtrialuitpl, &c_dailydungeonitembossuitpl,
                                                      &c_dailydungeonitemabyssuitpl};
    const auto& binder = *binders[static_cast<std::size_t>(type)];
    return binder ? binder->node()->getComponent<DailyDungeonItemUITpl>().get() : nullptr;
}

void DailyDungeonUIScene::_OnClickButton_return() {
    DailyDungeonUISceneGen::_OnClickButton_return();
    Tavrel::SceneManager::instance().popScene();
}
