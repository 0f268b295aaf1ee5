/*
 * Shows one world boss at a time and starts the fight against it. Open picks a boss id and has
 * RefreshIndex draw it before the scene is pushed; the arrows and swipes then call RefreshIndex
 * again with the id one lower or one higher. The shared state is now_boss_id: RefreshIndex sets
 * it, and the arrow check, the bottom text and the fight button read it. Whether the boss is
 * locked is not stored but asked of DungeonManager at each use. Showing the scene attaches the
 * listeners that keep the text current, and hiding it detaches them.
 */
#include "Game/WorldBoss/ui/WorldBossPrepareUIScene.h"

#include <algorithm>

#include "Game/Armor/ArmorProxy.h"
#include "Game/Battle/SpineHero.h"
#include "Game/Campaign/DungeonConfig.h"
#include "Game/Campaign/DungeonManager.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Common/MonthCardUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Item/BagProxy.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/WorldBoss/WorldBossConfigs.h"
#include "Game/WorldBoss/WorldBossProxy.h"
#include "Game/WorldBoss/WorldBossScreens.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Global.h"
#include "framework/core/ObserverCode.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/TextSplit.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "framework/ui/widgets/DragControls.h"

namespace {

const Tavrel::ScreenClass<WorldBossPrepareUIScene> kPrepare{WorldBossPrepareUIScene::PREFAB_PATH};
// Ties the screen request to Open, so a caller using it also gets the boss chosen and drawn before
// the scene appears.
const Tavrel::ScreenEntry<WorldBossPrepareScreen> kPrepareScreen{
    [](const WorldBossPrepareScreen&) { WorldBossPrepareUIScene::Open(); }};

// A prefix, not a full path: RefreshIndex appends the job number and ".png", so job 2 loads
// "img_job2.png".
constexpr const char* kJobIcon = "Assets/Textures/UIResources/Common/~pictures/Icon/Job/img_job";
constexpr const char* kMonthCardKey = "MONTH_CARD_WORLD_BOSS";
constexpr const char* kMonthCardClick = "month_card_world_boss";
constexpr const char* kFusionLink = "102";

WorldBossProxy& proxy() { return WorldBossProxy::getInstance(); }

using WidgetRefs::show;

// The text that names the campaign stage a locked boss waits for; empty when the stage has no row.
std::string unlockStageText(int32_t dungeon_id) {
    auto stage = DungeonConfig::Get(dungeon_id);
    return stage ? Lang::format("FUNCTION_UNLOCK_DUNGEON_NEED_TIPS", stage->name()) : std::string{};
}

}  // namespace

int32_t WorldBossPrepareUIScene::bossToOpen() {
    if (int32_t boss = proxy().GetShowWorldBossIndex(); boss > 0) return boss;
    // None unlocked: the first of the ladder, drawn locked, rather than a boss that has no row.
    const auto& bosses = WorldBossInfoConfig::ConfigMap();
    // Zero means that no row has been taken yet. The scan does not rely on the table's order: ids
    // met as 3, 1, 2 give 3, then 1, and stay at 1. An empty table returns 0.
    int32_t first = 0;
    for (const auto& [id, row] : bosses)
        if (first == 0 || id < first) first = id;
    return first;
}

void WorldBossPrepareUIScene::Open() {
    auto* scene =
        dynamic_cast<WorldBossPrepareUIScene*>(Tavrel::UIManager::instance().LoadUI<WorldBossPrepareUIScene>());
    if (!scene) return;
    // Drawn before the push, so the scene does not come up with an empty boss.
    scene->RefreshIndex(bossToOpen());
    scene->RefreshShowNum();
    Tavrel::SceneManager::instance().pushScene(scene);
}

void WorldBossPrepareUIScene::OnAwake() {
    WorldBossPrepareUISceneGen::OnAwake();
    // The order here is the reward order: slot i shows the i-th reward. The list must stay as long
    // as m_things, whose size bounds the loop below.
    const engine::Ref<Tavrel::UIBinder>* slots[] = {&c_uithinguitpl_1, &c_uithinguitpl_2, &c_uithinguitpl_3,
                                                    &c_uithinguitpl_4, &c_uithinguitpl_5, &c_uithinguitpl_6};
    // A slot missing from the layout leaves its entry null, and RefreshIndex skips it.
    for (std::size_t i = 0; i < m_things.size(); ++i)
        if (*slots[i]) m_things[i] = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingClickTips>((*slots[i])->node());
    if (c_sceneobject_slider) {
        auto* slider =
            Tavrel::SceneObjectEx::AddComponentIfNeeded<Tavrel::UILeftRightSlider>(c_sceneobject_slider->node());
        engine::Ref<WorldBossPrepareUIScene> self{this};
        // A swipe runs the same handler as the arrow, so it obeys the same stop at the ends of the
        // ladder.
        slider->act_left = [self] {
            if (self) self->_OnClickButton_pre();
        };
        slider->act_right = [self] {
            if (self) self->_OnClickButton_next();
        };
    }
}

void WorldBossPrepareUIScene::OnShowScene(const engine::Any& param) {
    WorldBossPrepareUISceneGen::OnShowScene(param);
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::NONE);
    proxy().observer.attach(ObserverCode::WORLD_BOSS_CHANGE_NUM, {this, &WorldBossPrepareUIScene::RefreshShowNum},
                            false);
    auto& gifts = GiftDataManager::getInstance();
    // Removed before it is added, so a second show without a hide in between does not leave the
    // handler subscribed twice.
    gifts.MonthChange.remove({this, &WorldBossPrepareUIScene::monthCardChanged});
    gifts.MonthChange.add({this, &WorldBossPrepareUIScene::monthCardChanged});
}

void WorldBossPrepareUIScene::OnHideScene() {
    proxy().observer.detach(ObserverCode::WORLD_BOSS_CHANGE_NUM, {this, &WorldBossPrepareUIScene::RefreshShowNum});
    GiftDataManager::getInstance().MonthChange.remove({this, &WorldBossPrepareUIScene::monthCardChanged});
    // RefreshIndex posts the red dot as off while a locked boss is displayed, so the proxy works
    // it out again on leaving.
    proxy().RefreshRed();
    WorldBossPrepareUISceneGen::OnHideScene();
}

void WorldBossPrepareUIScene::RefreshIndex(int32_t boss_id) {
    show(c_button_pre, true);
    show(c_button_next, true);
    if (c_content_text) c_content_text->setText(Lang::get("WORLD_BOSS_SHOWTEXT_" + std::to_string(boss_id)));
    auto boss = WorldBossInfoConfig::Get(boss_id);
    auto npc = boss ? WorldBossNpcConfig::Get(boss->npc_id) : nullptr;
    // Rewards, title and figure are rebuilt only when the id changes. Everything after this block
    // runs on each call, because the lock can change while the id stays the same.
    if (boss_id != now_boss_id) {
        now_boss_id = boss_id;
        if (boss) {
            std::vector<ThingPtr> things;
            // Rewards are one text split at '|'. Empty pieces are dropped, so they take up no
            // slot.
            for (const auto& text : Tavrel::splitText(boss->reward, '|'))
                if (!text.empty()) things.push_back(ThingFactory::create(text));
            for (std::size_t i = 0; i < m_things.size(); ++i) {
                if (!m_things[i]) continue;
                // With four rewards, slots one to four are filled and the last two hidden; rewards
                // past the sixth are not shown. A thing that could not be created hides its slot
                // too.
                const bool filled = i < things.size() && things[i];
                m_things[i]->node()->setActive(filled);
                if (!filled) continue;
                m_things[i]->showThing(things[i], false, false, false, false, true);
                m_things[i]->SetCountVisible(false);
            }
        }
        if (npc) {
            if (c_image_job)
                c_image_job->setSprite(Utils::loadSprite(kJobIcon + std::to_string(npc->job) + ".png", ownerKey()));
            if (c_text_title) c_text_title->setText(npc->name() + "·LV" + std::to_string(npc->level));
            // The old figure is hidden, not destroyed: spindic keeps it under its spine name for
            // the way back, and bosses with the same spine name share one figure.
            if (m_now_spine) m_now_spine->node()->setActive(false);
            auto found = spindic.find(npc->spine_name);
            if (found != spindic.end() && found->second) {
                m_now_spine = found->second;
                m_now_spine->node()->setActive(true);
            } else if (c_sceneobject_hero_skin) {
                auto* figure = dynamic_cast<SpineHero*>(Tavrel::SpineManager::getInstance().getSpine(
                    npc->spine_name, c_sceneobject_hero_skin->node(), true, Tavrel::SpineMaterialType::NOMRAL, false));
                // A failed load leaves no current figure and caches nothing, so a later visit to
                // this boss tries again.
                m_now_spine = figure ? engine::Ref<SpineHero>{figure} : engine::Ref<SpineHero>{};
                if (m_now_spine) spindic[npc->spine_name] = m_now_spine;
            }
        }
    }
    // Browsing stops at the ends of the ladder and the locked look follows the stage, also when the scene
    // reopens on the boss it showed before (which may have been unlocked since).
    CheckButtonShow();
    if (boss && m_now_spine) {
        if (DungeonManager::getInstance().IsUnlock(boss->need_dungeon)) {
            // Speed and material are both set back because a reused figure may still be frozen and
            // grey from an earlier showing.
            m_now_spine->SetTimeScale(1);
            m_now_spine->setMaterial(Tavrel::SpineMaterialType::NOMRAL);
            proxy().RefreshRed();
        } else {
            m_now_spine->SetTimeScale(0);
            m_now_spine->setMaterial(Tavrel::SpineMaterialType::GRAY);
            Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::WORLD_BOSS_CHANGE_NUM, false);
        }
    }
    // Icon and title stay hidden until TitleShow runs after kTitleDelay, even when the boss is
    // unchanged.
    show(c_image_job, false);
    show(c_text_title, false);
    Tavrel::Global::Instance()->registerScheduleOnce(kTitleDelay, {this, &WorldBossPrepareUIScene::TitleShow});
    RefreshShowNum();
}

void WorldBossPrepareUIScene::CheckButtonShow() {
    // Neighbours are looked up by id, so the ladder's ids must be consecutive. With rows 1 to 3
    // and boss 1 shown, id 0 has no row and hides this arrow, while id 2 keeps the other.
    show(c_button_pre, static_cast<bool>(WorldBossInfoConfig::Get(now_boss_id - 1)));
    show(c_button_next, static_cast<bool>(WorldBossInfoConfig::Get(now_boss_id + 1)));
}

void WorldBossPrepareUIScene::TitleShow() {
    show(c_image_job, true);
    show(c_text_title, true);
}

// The argument is unused; it lets the observer and direct calls share this method. One label
// serves both cases: battles left when unlocked, the stage to clear when locked.
void WorldBossPrepareUIScene::RefreshShowNum(const engine::Any&) {
    auto boss = WorldBossInfoConfig::Get(now_boss_id);
    if (!boss || !c_text_remain) return;
    if (DungeonManager::getInstance().IsUnlock(boss->need_dungeon)) {
        c_text_remain->setText(Lang::format("WORLD_BOSS_CHALLENGE_NUM", proxy().GetResidueChangeNum()));
    } else if (auto text = unlockStageText(boss->need_dungeon); !text.empty()) {
        c_text_remain->setText(text);
    }
}

// Reads the lock from the material RefreshIndex last applied, so it is false while there is no
// figure.
bool WorldBossPrepareUIScene::figureFrozen() const {
    return m_now_spine && m_now_spine->material() == Tavrel::SpineMaterialType::GRAY;
}

void WorldBossPrepareUIScene::_OnClickButton_fight() {
    WorldBossPrepareUISceneGen::_OnClickButton_fight();
    auto boss = WorldBossInfoConfig::Get(now_boss_id);
    if (!boss) return;
    if (!DungeonManager::getInstance().IsUnlock(boss->need_dungeon)) {
        if (auto text = unlockStageText(boss->need_dungeon); !text.empty()) Prompt::autoAlert(text);
        return;
    }
    // With no battles left the month card check takes over, and no fight starts whatever it
    // returns.
    if (proxy().GetResidueChangeNum() < 1) {
        if (Utils::CheckMonthCardAndShowBuyDialog(
                kMonthCardKey, -1, 0, Tavrel::CommonGlobalConfig::Instance().ARMOR_CAPACITY_COST, [] {},
                kMonthCardClick))
            Prompt::autoAlert(Lang::get("PLEASE_UP_VIP_LEVEL"));
        return;
    }
    // The bag must have room for at least one more piece: with a capacity of 100, 99 unworn pieces
    // start the fight at once and 100 bring up the question below.
    if (static_cast<int>(ArmorProxy::getInstance().getUndressedArmors().size()) <
        BagProxy::getInstance().GetArmorCapacity())
        return _DoStartBossFight();
    Prompt::OKCancel options;
    // A full bag does not forbid the fight: OK starts it anyway, while cancel follows the fusion
    // link instead.
    options.ok_click_callback = {this, &WorldBossPrepareUIScene::_DoStartBossFight};
    options.cancel_click_callback = {this, [] { LinkUtils::linkStart(kFusionLink); }};
    options.ok_text = Lang::get("STILL_FIGHT");
    options.cancel_text = Lang::get("GO_TO_RONGLIAN");
    Prompt::alertOKCancel(Lang::get("REACH_MAX_BAG_ARMOR_CAPACITY"), options);
}

// Reads now_boss_id when it runs, so after the dialog it uses the boss shown when OK is pressed.
void WorldBossPrepareUIScene::_DoStartBossFight() { WorldBossCommand::RequestWorldBossBattle(now_boss_id); }

void WorldBossPrepareUIScene::_OnClickButton_pre() {
    // Swipes arrive here even when the arrow is hidden. This test keeps them from stepping to an
    // id without a row.
    if (!c_button_pre || !c_button_pre->node()->activeInHierarchy()) return;
    WorldBossPrepareUISceneGen::_OnClickButton_pre();
    RefreshIndex(now_boss_id - 1);
}

void WorldBossPrepareUIScene::_OnClickButton_next() {
    if (!c_button_next || !c_button_next->node()->activeInHierarchy()) return;
    WorldBossPrepareUISceneGen::_OnClickButton_next();
    RefreshIndex(now_boss_id + 1);
}

void WorldBossPrepareUIScene::_OnClickButton_return() {
    WorldBossPrepareUISceneGen::_OnClickButton_return();
    Tavrel::SceneManager::instance().popScene();
}

void WorldBossPrepareUIScene::_OnClickButton_help() {
    WorldBossPrepareUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

void WorldBossPrepareUIScene::_OnClickButton_change_team() {
    WorldBossPrepareUISceneGen::_OnClickButton_change_team();
    Tavrel::openScreen(HeroArrayScreen{});
}
