/*
 * Runs the summoning scene and its task dialog, both drawn from the state in WarcraftCityProxy. A
 * summon button only sends a request; the UPDATE_WARCRAFT_CITY_INFO notice calls RefreshInfo,
 * which redraws the energy, restarts the countdown and, if there is an animal to show, sets the
 * stone turning. When the stone's time is up, AnimalAchieve shows either the animal with a spoken
 * line or the rewards. Is_cd, set by _Summon and cleared by AnimalAchieve, holds back further
 * summons and the close button in between. Both screens listen for the notice only between show
 * and hide.
 */
#include "Game/OutlandAnimal/ui/WarcraftCityUIScene.h"

#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/OutlandAnimal/AnimalConfigs.h"
#include "Game/OutlandAnimal/OutlandAnimalScreens.h"
#include "Game/OutlandAnimal/ui/AnimalShowUIDialog.h"
#include "Game/OutlandAnimal/ui/AnimalUiKit.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "framework/core/Global.h"
#include "framework/core/Observer.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {

using AnimalUi::setText;
using AnimalUi::show;

const Tavrel::ScreenClass<WarcraftCityUIScene> kPortal{WarcraftCityUIScene::PREFAB_PATH};
const Tavrel::ScreenClass<WarcraftCityTaskUIDialog> kTasks{WarcraftCityTaskUIDialog::PREFAB_PATH};
const Tavrel::ScreenEntry<WarcraftCityScreen> kPortalEntry{
    [](const WarcraftCityScreen&) { WarcraftCityUIScene::Open(); }};

constexpr int kFaqId = 196900;
constexpr int32_t kPlace = static_cast<int32_t>(WarCraftCityPlaceType::MATERIAL);
constexpr float kStoneTurn = 1.2f;

WarcraftCityProxy& portal() { return WarcraftCityProxy::getInstance(); }

}  // namespace

// ---- the stone ----

void PortalStone::Play(const std::string& state) {
    // Stored before the widget check, so the state is kept even when no image is bound.
    _state = state;
    engine::Image* stone = _stone.get();
    if (!stone) return;
    // Running tweens go first, or they would write over the rotation and scale reset below.
    engine::tween::killTweensOf(stone->node());
    stone->node()->setLocalRotationZ(0);
    stone->node()->setLocalScale(1.0f);
    if (state != kSummoning) return;
    // Turning and swelling until the summon is done.
    engine::tween::rotateZ(stone->node(), -360, kStoneTurn).setTarget(stone->node());
    // Both tweens name the node as their target, which lets killTweensOf find them at the next
    // Play.
    engine::tween::scale(stone->node(), 1.12f, WarcraftCityUIScene::kSummonSeconds).setTarget(stone->node());
}

// ---- the scene ----

void WarcraftCityUIScene::Open() { Tavrel::SceneManager::instance().pushScene<WarcraftCityUIScene>(); }

void WarcraftCityUIScene::OnAwake() {
    WarcraftCityUISceneGen::OnAwake();
    _animator.bind(c_stone_animator.get());
}

void WarcraftCityUIScene::OnShowScene(const engine::Any& param) {
    WarcraftCityUISceneGen::OnShowScene(param);
    // Hidden before the observer is attached, so nothing RefreshInfo turns on is switched off
    // again here.
    show(c_warcraftcity_effect2, false);
    show(c_dialogue_bg, false);
    Observer::getInstance().attach(ObserverCode::UPDATE_WARCRAFT_CITY_INFO, {this, &WarcraftCityUIScene::RefreshInfo});
}

void WarcraftCityUIScene::OnHideScene() {
    WarcraftCityUISceneGen::OnHideScene();
    Observer::getInstance().detach(ObserverCode::UPDATE_WARCRAFT_CITY_INFO, {this, &WarcraftCityUIScene::RefreshInfo});
    Tavrel::Global::Instance()->unRegisterScheduleOnce(_timer);
    // A show left half-way ends here: the next visit summons again.
    Tavrel::Global::Instance()->unRegisterScheduleOnce(_achieve);
    // Any state but kSummoning leaves the stone still, so this also ends its tweens and puts it
    // upright at normal size.
    _animator.Play(PortalStone::kDone);
    show(c_warcraftcity_effect2, false);
    show(c_dialogue_bg, false);
    portal().ClearRewardShow();
    portal().CancelShow();
}

void WarcraftCityUIScene::RefreshInfo(const engine::Any&) {
    WarcraftCityProxy& state = portal();
    info = state.GetInfo();
    const int32_t energy = info ? info->summon_num() : 0;
    // Without a config the cap is 0, so an energy of 0 counts as full and no countdown starts.
    const int32_t max = state.config ? state.config->max_num : 0;
    setText(c_text_num, Lang::get("能量值：") + "  " + std::to_string(energy) + "/" + std::to_string(max));
    // Each notice may find a tick still pending; without this a second chain of Timer calls would
    // run beside the first.
    Tavrel::Global::Instance()->unRegisterScheduleOnce(_timer);
    _timer = {};
    if (energy < max) {
        show(c_text_time, true);
        Timer();
    } else {
        show(c_text_time, false);
    }
    if (state.ShowAnimal()) {
        Tavrel::uiHost().postSound("outland_adventure", node());
        show(c_warcraftcity_effect2, true);
        _animator.Play(PortalStone::kSummoning);
        // The stone swells for the same kSummonSeconds, so AnimalAchieve comes as it reaches full
        // size. The handle lets OnHideScene call it off.
        _achieve = Tavrel::Global::Instance()->registerScheduleOnce_canStop(
            kSummonSeconds, {this, &WarcraftCityUIScene::AnimalAchieve});
    }
    if (c_btn_task) {
        // The dot is not a child of the button but a sibling, found by name under their common
        // parent.
        if (engine::Node* parent = c_btn_task->node()->parent())
            if (engine::Node* dot = parent->child("ImageRP")) dot->setActive(state.is_can_reward());
    }
}

// One tick of the countdown, which books the next one a second later. The chain ends when the
// energy is full or when fresh info is requested; RefreshInfo then starts it anew if energy is
// still short.
void WarcraftCityUIScene::Timer() {
    WarcraftCityProxy& state = portal();
    if (!info || !state.config) return;
    time = Tavrel::TimeUtil::now() - info->refresh_time();
    // With recover_time 600, a refresh at 1000 and a clock at 1450, 450 seconds have passed and
    // 150 are left. Once overdue the value drops below zero, and the text is held at zero.
    const int32_t left = state.config->recover_time - time;
    setText(c_text_time, Tavrel::TimeUtil::GetTimeStrHHMMSS(std::max(left, 0)));
    if (left < 1) {
        _timer = {};
        // The server may count the energy a moment after this clock does: the answer that still has it due is
        // asked again at the next second, not at once, lest the two ask and answer each other without end.
        const int32_t now = Tavrel::TimeUtil::now();
        if (now != _asked_at) {
            // Noted before the request goes out, so an answer handled within the same second finds
            // it. If energy falls due at 1600, that second asks once; an answer still due waits
            // for the tick and asks again at 1601.
            _asked_at = now;
            return state.RequestWarcraftCityInfo();
        }
        _timer = Tavrel::Global::Instance()->registerScheduleOnce_canStop(1, {this, &WarcraftCityUIScene::Timer});
        return;
    }
    // RefreshInfo makes the same test before the first tick; this one covers the later ticks.
    if (info->summon_num() >= state.config->max_num) {
        show(c_text_time, false);
        _timer = {};
        return;
    }
    show(c_text_time, true);
    _timer = Tavrel::Global::Instance()->registerScheduleOnce_canStop(1, {this, &WarcraftCityUIScene::Timer});
}

void WarcraftCityUIScene::AnimalAchieve() {
    _achieve = {};
    WarcraftCityProxy& state = portal();
    _animator.Play(PortalStone::kDone);
    const int32_t cid = state.GetRewardThingId();
    // Only a single summon that brought an animal gets the figure and its line; the rewards then
    // wait for a tap on the dialogue. Otherwise they are shown at once.
    if (state.is_once_summon && cid != 0) {
        if (_spine) Tavrel::SpineManager::destroySpine(_spine);
        auto row = OutlandAnimalConfig::Get(cid);
        auto skin = OutlandAnimalSkinUnlockConfigManager::getInstance().GetDefaultSkin(cid);
        const std::string line = OutlandAnimalDialogueConfigManager::getInstance().GetRandomDialogueBycid(cid);
        if (skin && c_animal_spine)
            _spine = Tavrel::SpineManager::getInstance().getSpine(skin->spine_name, c_animal_spine->node());
        setText(c_text_character_name, row ? row->name() : std::string());
        // An empty line clears the text, so words from an earlier summon do not remain.
        setText(c_text_dialog_content, line.empty() ? std::string() : Lang::get(line));
        show(c_dialogue_bg, true);
    } else {
        ShowReward();
    }
    // Lifted on both paths, so summoning and closing work again even while the dialogue is still
    // open.
    state.Is_cd = false;
}

void WarcraftCityUIScene::ShowReward() {
    portal().ShowThing();
    // The effect stays on behind the dialogue and goes off only once the rewards are shown.
    show(c_warcraftcity_effect2, false);
}

void WarcraftCityUIScene::_Summon(int32_t count) {
    WarcraftCityProxy& state = portal();
    if (state.Is_cd) return;
    // Set before the request, so a second tap sends nothing while the first summon is under way.
    state.Is_cd = true;
    state.RequestWarcraftCitySummon(kPlace, count);
}

void WarcraftCityUIScene::_OnClickbtn_summon_once() {
    WarcraftCityUISceneGen::_OnClickbtn_summon_once();
    _Summon(1);
}

void WarcraftCityUIScene::_OnClickbtn_summon_more() {
    WarcraftCityUISceneGen::_OnClickbtn_summon_more();
    _Summon(0);
}

void WarcraftCityUIScene::_OnClickbtn_add() {
    WarcraftCityUISceneGen::_OnClickbtn_add();
    portal().showBuySummonDialog();
}

void WarcraftCityUIScene::_OnClickbtn_task() {
    WarcraftCityUISceneGen::_OnClickbtn_task();
    WarcraftCityTaskUIDialog::Open();
}

void WarcraftCityUIScene::_OnClickbtn_animal() {
    WarcraftCityUISceneGen::_OnClickbtn_animal();
    AnimalShowUIDialog::Open();
}

void WarcraftCityUIScene::_OnClickButton_faq() {
    WarcraftCityUISceneGen::_OnClickButton_faq();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

void WarcraftCityUIScene::_OnClickButton_close() {
    WarcraftCityUISceneGen::_OnClickButton_close();
    // Leaving is refused while a summon is under way.
    if (portal().Is_cd) return;
    Tavrel::SceneManager::instance().popScene();
}

void WarcraftCityUIScene::_OnClickbtn_dialogue() {
    WarcraftCityUISceneGen::_OnClickbtn_dialogue();
    show(c_dialogue_bg, false);
    ShowReward();
}

// ---- the tasks ----

void ItemWarcraftCityTaskUITpl::OnAwake() {
    ItemWarcraftCityTaskUITplGen::OnAwake();
    _ui_thing = AnimalUi::attach<UIThingClickTips>(c_uithinguitpl);
}

void ItemWarcraftCityTaskUITpl::setTaskConfig(const OutlandAdventureTaskConfig& row) {
    WarcraftCityProxy& state = portal();
    _task_id = row.id;
    // Rows come from a pool and may still show another task's state, so all three marks are hidden
    // before one is chosen at the end.
    show(c_image_complete, false);
    show(c_button_cannot_receive, false);
    show(c_button_receive, false);
    const auto rewards = Tavrel::splitText(row.reward, '|');
    // Only the first reward is pictured: of "a|b|c" the row shows a.
    if (ThingPtr thing = rewards.empty() ? nullptr : ThingFactory::create(rewards.front()); thing && _ui_thing)
        _ui_thing->showThing(thing, false, false, false, false, true);
    setText(c_text_content, Lang::get(row.desc));
    const int32_t progress = state.TaskProgress(row);
    setText(c_text_progress, std::to_string(progress) + "/" + std::to_string(row.num));
    // Progress 3 of 4 gives 0.75. A task that asks for 0 counts as complete, which also avoids
    // dividing by zero.
    float value = row.num > 0 ? static_cast<float>(progress) / static_cast<float>(row.num) : 1.0f;
    if (c_slider_progress) {
        c_slider_progress->setValue(value);
        // Read back so that the choice of button follows the value the slider really holds.
        value = c_slider_progress->value();
    }
    // Tested first, because a task already rewarded has normally reached its goal too and would
    // otherwise offer the receive button again.
    if (state.IsRewardTask(row.id))
        show(c_image_complete, true);
    else if (value >= 1)
        show(c_button_receive, true);
    else
        show(c_button_cannot_receive, true);
}

void ItemWarcraftCityTaskUITpl::_OnClickButton_receive() {
    ItemWarcraftCityTaskUITplGen::_OnClickButton_receive();
    portal().RequestWarcraftCityGetTaskReward(_task_id);
}

void WarcraftCityTaskUIDialog::Open() { Tavrel::PopUpManager::instance().AddPopUp<WarcraftCityTaskUIDialog>(); }

void WarcraftCityTaskUIDialog::OnAwake() {
    WarcraftCityTaskUIDialogGen::OnAwake();
    // The pool needs its template before RefreshTaskInfo spawns the first row.
    if (c_itemwarcraftcitytaskuitpl) _task_pool.SetTemplateObjectTemplate(c_itemwarcraftcitytaskuitpl->node());
}

void WarcraftCityTaskUIDialog::OnShowDialog(const engine::Any& param) {
    WarcraftCityTaskUIDialogGen::OnShowDialog(param);
    Observer::getInstance().attach(ObserverCode::UPDATE_WARCRAFT_CITY_INFO,
                                   {this, &WarcraftCityTaskUIDialog::RefreshTaskInfo});
}

void WarcraftCityTaskUIDialog::OnHideDialog() {
    WarcraftCityTaskUIDialogGen::OnHideDialog();
    Observer::getInstance().detach(ObserverCode::UPDATE_WARCRAFT_CITY_INFO,
                                   {this, &WarcraftCityTaskUIDialog::RefreshTaskInfo});
}

void WarcraftCityTaskUIDialog::RefreshTaskInfo(const engine::Any&) {
    // The old rows go back to the pool first; otherwise every notice would add another full set
    // below them.
    _task_pool.DespawnToHideLayer(_group());
    if (!c_transfrom_content) return;
    for (const OutlandAdventureTaskConfig* row : portal().GetAllTaskConfig())
        if (auto* item = _task_pool.Spawn(c_transfrom_content->node(), _group())) item->setTaskConfig(*row);
}

std::vector<ItemWarcraftCityTaskUITpl*> WarcraftCityTaskUIDialog::items() const {
    // Reads the same group that RefreshTaskInfo spawns into, so rows returned to the pool are left
    // out.
    return _task_pool.GetActive(_group());
}
