/*
 * Draws the trial: the scene with its four difficulties, a stage map for each, and the card for a
 * hero or an enemy that the dialogs also use. The scene requests the trial's info when shown, and
 * TRIAL_INFO notices then drive both the scene and the map from the difficulty and stage held in
 * TrialProxy. A tap on a stage opens the dialog for that stage's type. Cards follow
 * TRIAL_ENTITY_INFO instead and look up their health by hero id or enemy position. Buttons send
 * requests and leave the redrawing to the notices.
 */
#include "Game/Tower/ui/TrialScreens.h"

#include <algorithm>
#include "Game/Tower/TowerScreens.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/GiftPack/VipConfig.h"
#include "Game/Hero/Heroes.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Player/User.h"
#include "Game/Tower/TrialCommand.h"
#include "Game/Tower/TrialConfigs.h"
#include "Game/Tower/TrialProxy.h"
#include "Game/Tower/ui/TrialParts.h"
#include "engine/render/CanvasGroup.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Observer.h"
#include "framework/core/ObserverCode.h"
#include "framework/core/Platform.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/widgets/DragControls.h"
#include "update/VersionProxy.h"

namespace {

using WidgetRefs::show;
using namespace TrialParts;

const Tavrel::ScreenClass<TrialUIScene> kScene{TrialUIScene::PREFAB_PATH};
const Tavrel::ScreenEntry<TrialScreen> kTrialScreen{[](const TrialScreen&) { TrialUIScene::Open(); }};
const Tavrel::ScreenClass<TrialEntityUITpl> kCard{TrialEntityUITpl::PREFAB_PATH};

// The job number and ".png" are added to this prefix, so job 2 loads img_job2.png.
constexpr const char* kJobIconFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Job/img_job";
constexpr int kLowMemoryMB = 1500;
constexpr float kEffectLife = 10;
}  // namespace

// ---- combatant card

void TrialEntityUITpl::OnAwake() {
    TrialEntityUITplGen::OnAwake();
    if (c_image_icon) {
        // The icon has to accept touches for the button added to it to receive taps.
        c_image_icon->setRaycastTarget(true);
        c_image_icon->node()->getOrAddComponent<engine::Button>()->onClick.add({this, &TrialEntityUITpl::onIconClick});
    }
    // The plain stars are turned off for good; _initStar works on the red ones alone.
    for (const auto& star : {c_image_star1, c_image_star2, c_image_star3, c_image_star4, c_image_star5})
        show(star, false);
    _lst_red_star = {c_image_red_star1, c_image_red_star2, c_image_red_star3, c_image_red_star4, c_image_red_star5};
    _canvas_group = Tavrel::SceneObjectEx::AddComponentIfNeeded<engine::CanvasGroup>(node());
    drag_hero_icon = Tavrel::SceneObjectEx::AddComponentIfNeeded<Tavrel::DragHeroIcon>(node());
}

void TrialEntityUITpl::OnShow() {
    TrialEntityUITplGen::OnShow();
    // Listens just while shown, so cards lying hidden in a pool do not react. OnHide must detach
    // the same method.
    Observer::getInstance().attach(ObserverCode::TRIAL_ENTITY_INFO, {this, &TrialEntityUITpl::_updateHp}, false);
}

void TrialEntityUITpl::OnHide() {
    Observer::getInstance().detach(ObserverCode::TRIAL_ENTITY_INFO, {this, &TrialEntityUITpl::_updateHp});
    TrialEntityUITplGen::OnHide();
}

void TrialEntityUITpl::onIconClick() {
    // Enemy cards have no _hero_info, which makes a tap on them do nothing.
    if (_hero_info && OnClickHeroIcon) OnClickHeroIcon(_hero_info);
}

void TrialEntityUITpl::setHeroInfo(const HeroRef& hero) {
    if (!hero) return;
    _hero_info = hero;
    // Has to come before UpdateDragData and _updateHp, which both use _hid.
    _hid = hero->hid;
    if (_canvas_group) {
        // Cards are reused, so full opacity and touch are set again whatever the previous use
        // left.
        _canvas_group->setAlpha(1);
        _canvas_group->setBlocksRaycasts(true);
    }
    UpdateDragData();
    if (!hero->hero_config) return;
    // _updateHp, called last, colours the frame from _quality, so the quality is stored first.
    _quality = hero->quality();
    c_hero_level_text->setText("Lv." + std::to_string(hero->level));
    _loadIcon(Heroes::avatar(hero->cid, 0));
    _showJob(hero->hero_config->job);
    _initStar(hero->awake_info ? hero->awake_info->awake() : 0);
    _updateHp();
}

// Fills the card for an enemy. Its position serves as the id, so the third enemy looks up its
// state under "3", and dropping _hero_info keeps a reused card from acting as its former hero.
void TrialEntityUITpl::setNpcInfo(NpcFields* row, int32_t position) {
    _hero_info = {};
    _hid = std::to_string(position);
    if (!row) return;
    _quality = row->quality;
    c_hero_level_text->setText("");
    _loadIcon(row->avatar_path);
    _showJob(row->job);
    // For enemies the quality also sets the number of stars.
    _initStar(row->quality);
    _updateHp();
}

float TrialEntityUITpl::hp() const { return c_slider_hp ? c_slider_hp->value() : 0; }

bool TrialEntityUITpl::grey() const { return _grey; }

// Health is handed to the slider in permillage, not as a fraction. An entity without a state
// counts as 0, and below 1 the portrait turns grey and the frame takes the colour of quality 1.
// _quality itself is untouched, so the real colour returns when health does.
void TrialEntityUITpl::_updateHp(const engine::Any&) {
    const auto* state = trial().getEntityState(_hid);
    const int32_t h = state ? state->hp_left_permillage() : 0;
    if (c_slider_hp) c_slider_hp->setValueWithoutNotify(static_cast<float>(h));
    SetGrayMaterial(h < 1);
    _showQuality(h < 1 ? 1 : _quality);
}

void TrialEntityUITpl::SetGrayMaterial(bool grey) {
    _grey = grey;
    if (c_image_icon) c_image_icon->setGrey(grey);
}

void TrialEntityUITpl::_loadIcon(const std::string& face) {
    auto sprite = Utils::loadUserFace(face, ownerKey());
    c_image_icon->setSprite(sprite);
    // Without a sprite the icon is made transparent, so no blank image shows.
    c_image_icon->setAlpha(sprite ? 1.f : 0.f);
}

void TrialEntityUITpl::_showJob(int32_t job) {
    c_image_icon_job->setSprite(
        Utils::loadSprite(std::string(kJobIconFolder) + std::to_string(job) + ".png", ownerKey()));
}

void TrialEntityUITpl::_initStar(int32_t count) {
    // A count of 3 lights the first three stars and clears the rest; more than five lights all of
    // them.
    for (std::size_t i = 0; i < _lst_red_star.size(); ++i)
        if (_lst_red_star[i]) _lst_red_star[i]->setAlpha(static_cast<int32_t>(i) < count ? 1.f : 0.f);
}

void TrialEntityUITpl::_showQuality(int32_t quality) {
    const auto colour = Tavrel::ColorUtil::getColor(quality);
    c_image_frame_quality->setColor({colour.r, colour.g, colour.b, colour.a});
}

void TrialEntityUITpl::UpdateDragData() {
    if (!drag_hero_icon) return;
    engine::Node* root = Tavrel::SceneObjectEx::FindParent(node(), "Root");
    engine::Ref<TrialEntityUITpl> self(this);
    // The callback holds a reference to the card and tests it at the drop, as the card may be gone
    // by then. It also reads OnDropHeroIcon at that moment, so the owner may set it after the card
    // is filled.
    drag_hero_icon->UpdateDrag(_hid, root, [self](const std::string& hid, Tavrel::IHeroDropSlot* slot) {
        if (TrialEntityUITpl* card = self.get(); card && card->OnDropHeroIcon) card->OnDropHeroIcon(hid, slot);
    });
}

// ---- stage map

void TrialFightStageUITpl::OnAwake() {
    TrialFightStageUITplGen::OnAwake();
    // The order is the stage order: a button's index plus one is its stage, both for taps and in
    // play().
    _lst_stage = {c_button_stage1,  c_button_stage2,  c_button_stage3,  c_button_stage4,  c_button_stage5,
                  c_button_stage6,  c_button_stage7,  c_button_stage8,  c_button_stage9,  c_button_stage10,
                  c_button_stage11, c_button_stage12, c_button_stage13, c_button_stage14, c_button_stage15,
                  c_button_stage16, c_button_stage17, c_button_stage18, c_button_stage19};
    for (std::size_t i = 0; i < _lst_stage.size(); ++i)
        if (_lst_stage[i])
            _lst_stage[i]->onClick.add({this, [this, i] {
                                            postSound("btn_click");
                                            _selectStage(static_cast<int32_t>(i) + 1);
                                        }});
    const bool review = VersionProxy::Instance().IsReview();
    // Exactly one of the two backdrops is shown, chosen when the map is created.
    show(c_image_bg, !review);
    show(c_image_sh, review);
}

void TrialFightStageUITpl::OnShow() {
    TrialFightStageUITplGen::OnShow();
    Observer::getInstance().attach(ObserverCode::TRIAL_INFO, {this, &TrialFightStageUITpl::_onTrialInfo}, true);
}

void TrialFightStageUITpl::OnHide() {
    // Running effects are given back first; _onTrialInfo plays them anew once the map is shown and
    // notified.
    _despawnEffects();
    Observer::getInstance().detach(ObserverCode::TRIAL_INFO, {this, &TrialFightStageUITpl::_onTrialInfo});
    TrialFightStageUITplGen::OnHide();
}

// Plays an effect on a stage's button. The stage must lie between 1 and kStages, since it is used
// as an index unchecked; the result is null without an effect manager or without that button.
Tavrel::EffectController* TrialFightStageUITpl::play(const char* name, int32_t stage) {
    auto* effects = Tavrel::UIEffectManager::Instance();
    const auto& button = _lst_stage[static_cast<std::size_t>(stage - 1)];
    if (!effects || !button) return nullptr;
    return effects->Play(name, button->node(), true, false, 0, kEffectLife);
}

void TrialFightStageUITpl::_onTrialInfo(const engine::Any&) {
    // Each notice rebuilds the effects from nothing, otherwise they would pile up on the buttons.
    _despawnEffects();
    const int32_t d = trial().difficulty;
    const int32_t s = trial().stage;
    if (d < 1) return;
    auto& stages = TrialStageInfoConfigManager::getInstance();
    // Stages still ahead get the normal effect and passed ones get none: at stage 5 this starts
    // from 6. The lower bound of 1 keeps the index valid if the stage is negative.
    for (int32_t n = std::max(s + 1, 1); n <= kStages; ++n) {
        auto row = stages.getConfig(d, n);
        if (!row) continue;
        const bool fight = row->type == static_cast<int32_t>(ServerShared::TrialStageType::FIGHT);
        if (auto* effect = play(fight ? EFFECT_FIGHT_NORMAL_NAME : EFFECT_REWARD_NORMAL_NAME, n))
            _lst_effect.emplace_back(effect);
    }
    // Past the last stage, or before the first, no stage is current and none gets the select
    // effect.
    if (s > kStages || s < 1) return;
    auto row = stages.getConfig(d, s);
    // A current stage without a row is treated as a fight, while the loop above leaves such stages
    // out.
    const bool fight = !row || row->type == static_cast<int32_t>(ServerShared::TrialStageType::FIGHT);
    _effect_now = play(fight ? EFFECT_FIGHT_SELECT_NAME : EFFECT_REWARD_SELECT_NAME, s);
}

void TrialFightStageUITpl::_despawnEffects() {
    auto* effects = Tavrel::UIEffectManager::Instance();
    for (auto& effect : _lst_effect)
        if (effects && effect) effects->Despawn(effect.get());
    // The list is emptied even without an effect manager, so no reference to an old effect is
    // kept.
    _lst_effect.clear();
    if (effects && _effect_now) effects->Despawn(_effect_now.get());
    _effect_now = nullptr;
}

// Opens the dialog whatever stage the run has reached; the dialog decides whether to offer the
// fight or the reward. A type other than these two opens nothing.
void TrialFightStageUITpl::_selectStage(int32_t stage) {
    auto row = stageRow(stage);
    if (!row) return;
    if (row->type == static_cast<int32_t>(ServerShared::TrialStageType::REWARD))
        Tavrel::PopUpManager::instance().AddPopUp<TrialRewardUIDialog>(popUp(stage));
    else if (row->type == static_cast<int32_t>(ServerShared::TrialStageType::FIGHT))
        Tavrel::PopUpManager::instance().AddPopUp<TrialStageUIDialog>(popUp(stage));
}

// ---- scene

void TrialUIScene::Open(const std::string&) { Tavrel::SceneManager::instance().pushScene<TrialUIScene>(); }

void TrialUIScene::OnAwake() {
    TrialUISceneGen::OnAwake();
    // The position in this array is the difficulty less one, which map() and _setFightActive rely
    // on.
    const engine::Ref<Tavrel::UIBinder>* maps[] = {&c_trialfightstageuitpl1, &c_trialfightstageuitpl2,
                                                   &c_trialfightstageuitpl3, &c_trialfightstageuitpl4};
    for (std::size_t i = 0; i < _lst_stage.size(); ++i)
        if (*maps[i])
            _lst_stage[i] = Tavrel::SceneObjectEx::AddComponentIfNeeded<TrialFightStageUITpl>((*maps[i])->node());
    ConfigGarbageCollect(Tavrel::MemoryManager::GetTotalMemoryMB() < kLowMemoryMB);
}

TrialFightStageUITpl* TrialUIScene::map(int difficulty) const {
    // Null for a difficulty outside 1 to 4, which includes 0, the value while no run is going.
    return difficulty >= 1 && difficulty <= 4 ? _lst_stage[difficulty - 1].get() : nullptr;
}

void TrialUIScene::OnShowScene(const engine::Any& param) {
    TrialUISceneGen::OnShowScene(param);
    // Both the difficulty choice and the maps stay hidden until _onTrialInfo knows which of them
    // applies.
    show(c_diff_group, false);
    _setFightActive(false);
    // Attached before the request, so the notice for its reply is not missed.
    Observer::getInstance().attach(ObserverCode::TRIAL_INFO, {this, &TrialUIScene::_onTrialInfo}, true);
    TrialCommand::requestTrialInfo();
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::NONE);
    trial().in_trial_scene = true;
}

void TrialUIScene::OnHideScene() {
    TrialUISceneGen::OnHideScene();
    Observer::getInstance().detach(ObserverCode::TRIAL_INFO, {this, &TrialUIScene::_onTrialInfo});
    trial().in_trial_scene = false;
}

// Activates at most one map: difficulty 3 shows the one at index 2, and difficulty 0 or a false
// argument hides them all.
void TrialUIScene::_setFightActive(bool active) {
    for (std::size_t i = 0; i < _lst_stage.size(); ++i)
        if (_lst_stage[i])
            _lst_stage[i]->node()->setActive(active && static_cast<int32_t>(i) + 1 == trial().difficulty);
}

void TrialUIScene::_onTrialInfo(const engine::Any&) {
    const int32_t d = trial().difficulty, m = trial().difficulty_max, s = trial().stage;
    // Difficulty 0 means no run is going, so the choice of difficulty is shown in place of a map.
    if (d == 0) {
        show(c_diff_group, true);
        _setFightActive(false);
        const engine::Ref<engine::Image> locks[] = {c_image_lock2, c_image_lock3, c_image_lock4};
        const engine::Ref<engine::Image> opens[] = {c_image_open2, c_image_open3, c_image_open4};
        // Covers difficulties 2 to 4, as the first has no lock. With difficulty_max 2 the second
        // is open and the third and fourth are locked.
        for (int i = 0; i < 3; ++i) {
            if (locks[i]) locks[i]->setAlpha(m < i + 2 ? 1.f : 0.f);
            if (opens[i]) opens[i]->setAlpha(m < i + 2 ? 0.f : 1.f);
        }
        // With no run there is nothing to refresh or sweep; the day's refreshes left still show, so that a
        // refresh just made is counted at once rather than when the next run starts.
        auto& vip = VipConfig::getManager();
        vip.Load();
        if (vip.GetConfig(User::vip_level()))
            c_text_refresh_count->setText(Lang::format("TRIAL_REFRESH_COUNT", trial().refreshesLeft()));
        show(c_image_red_point_refresh, false);
        show(c_image_red_point_sweep, false);
        c_button_refresh->setInteractable(false);
        c_button_sweep->setInteractable(false);
        return;
    }
    show(c_diff_group, false);
    _setFightActive(true);
    auto& vip = VipConfig::getManager();
    vip.Load();
    // Without a row for the player's VIP level the count, the dots and the buttons stay as they
    // were.
    if (!vip.GetConfig(User::vip_level())) return;
    const int32_t left = trial().refreshesLeft();
    c_text_refresh_count->setText(Lang::format("TRIAL_REFRESH_COUNT", left));
    show(c_image_red_point_refresh, left > 0);
    show(c_image_red_point_sweep, false);
    c_button_refresh->setInteractable(true);
    c_button_sweep->setInteractable(false);
    // A run below the highest open difficulty with stages left is offered the sweep in place of
    // the refresh, so the two buttons are not enabled together. With difficulty 1, a highest of 3
    // and stages left, sweep is on; at difficulty 3 refresh is on.
    if (d < m && s < TrialStageInfoConfigManager::getInstance().getStageMax(d)) {
        c_button_refresh->setInteractable(false);
        c_button_sweep->setInteractable(true);
        show(c_image_red_point_refresh, false);
        show(c_image_red_point_sweep, true);
    }
}

void TrialUIScene::_OnClickButton_close() {
    TrialUISceneGen::_OnClickButton_close();
    Tavrel::SceneManager::instance().popScene();
}

void TrialUIScene::_OnClickButton_refresh() {
    TrialUISceneGen::_OnClickButton_refresh();
    TrialCommand::requestTrialRefresh();
}

void TrialUIScene::_OnClickButton_sweep() {
    TrialUISceneGen::_OnClickButton_sweep();
    TrialCommand::requestTrialSweep();
}

void TrialUIScene::_OnClickButton_diff1() {
    TrialUISceneGen::_OnClickButton_diff1();
    // The four handlers send 1 to 4 and change nothing on the page themselves; the map appears
    // when a TRIAL_INFO notice finds the new difficulty in the proxy.
    TrialCommand::selectTrialDifficulty(1);
}

void TrialUIScene::_OnClickButton_diff2() {
    TrialUISceneGen::_OnClickButton_diff2();
    TrialCommand::selectTrialDifficulty(2);
}

void TrialUIScene::_OnClickButton_diff3() {
    TrialUISceneGen::_OnClickButton_diff3();
    TrialCommand::selectTrialDifficulty(3);
}

void TrialUIScene::_OnClickButton_diff4() {
    TrialUISceneGen::_OnClickButton_diff4();
    TrialCommand::selectTrialDifficulty(4);
}

void TrialUIScene::_OnClickButton_help() {
    TrialUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}
