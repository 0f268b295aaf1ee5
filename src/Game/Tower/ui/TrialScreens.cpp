#include "Game/Tower/ui/TrialScreens.h"

#include <algorithm>
#include "Game/Tower/TowerScreens.h"

#include "Game/Activity/HotActivityProxy.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/GiftPack/CustomGiftProxy.h"
#include "Game/GiftPack/VipConfig.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/Heroes.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Player/User.h"
#include "Game/Tower/TrialCommand.h"
#include "Game/Tower/TrialConfigs.h"
#include "Game/Tower/TrialProxy.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/LocalData.h"
#include "framework/core/Observer.h"
#include "framework/core/ObserverCode.h"
#include "framework/core/Platform.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "framework/ui/widgets/DragControls.h"
#include "protocol/GameUtils.h"
#include "update/VersionProxy.h"

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<TrialUIScene> kScene{TrialUIScene::PREFAB_PATH};
const Tavrel::ScreenEntry<TrialScreen> kTrialScreen{[](const TrialScreen&) { TrialUIScene::Open(); }};
const Tavrel::ScreenClass<TrialEntityUITpl> kCard{TrialEntityUITpl::PREFAB_PATH};
const Tavrel::ScreenClass<TrialStageUIDialog> kStageDialog{TrialStageUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<TrialRewardUIDialog> kRewardDialog{TrialRewardUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<TrialHeroArrayUIDialog> kLineup{TrialHeroArrayUIDialog::PREFAB_PATH};

constexpr const char* kJobIconFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Job/img_job";
constexpr int kPreheat = 10;
constexpr int kLowMemoryMB = 1500;
constexpr float kEffectLife = 10;

TrialProxy& trial() { return TrialProxy::getInstance(); }

engine::Ptr<TrialStageInfoConfig> stageRow(int32_t stage) {
    return TrialStageInfoConfigManager::getInstance().getConfig(trial().difficulty, stage);
}

Tavrel::PopUpOptions popUp(int32_t stage) {
    return {.param = engine::Any(stage), .show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f};
}

// The reward icons of a stage under `parent`, with the double-reward mark while the gem wish runs.
void showRewards(const std::string& reward, engine::Node* parent, int owner) {
    const bool doubled =
        HotActivityConfigManager::getInstance().GetActivityOpenTimeConfig(ActivityHotId::WISH_GEM) != nullptr;
    std::size_t start = 0;
    while (start <= reward.size() && !reward.empty()) {
        const std::size_t bar = reward.find('|', start);
        const std::string part = reward.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (ThingPtr thing = part.empty() ? nullptr : ThingFactory::create(part))
            if (UIThing* icon = UIThingClickTipsPool::getInstance().Spawn(parent, owner))
                icon->showThing(thing, false, true, doubled, false, true);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
}

void closeDialog(Tavrel::UIDialog* dialog) { Tavrel::PopUpManager::instance().RemovePopUp(dialog); }
}  // namespace

// ---- combatant card

void TrialEntityUITpl::OnAwake() {
    TrialEntityUITplGen::OnAwake();
    if (c_image_icon) {
        c_image_icon->setRaycastTarget(true);
        c_image_icon->node()->getOrAddComponent<engine::Button>()->onClick.add({this, &TrialEntityUITpl::onIconClick});
    }
    for (const auto& star : {c_image_star1, c_image_star2, c_image_star3, c_image_star4, c_image_star5})
        show(star, false);
    _lst_red_star = {c_image_red_star1, c_image_red_star2, c_image_red_star3, c_image_red_star4, c_image_red_star5};
    _canvas_group = Tavrel::SceneObjectEx::AddComponentIfNeeded<engine::CanvasGroup>(node());
    drag_hero_icon = Tavrel::SceneObjectEx::AddComponentIfNeeded<Tavrel::DragHeroIcon>(node());
}

void TrialEntityUITpl::OnShow() {
    TrialEntityUITplGen::OnShow();
    Observer::getInstance().attach(ObserverCode::TRIAL_ENTITY_INFO, {this, &TrialEntityUITpl::_updateHp}, false);
}

void TrialEntityUITpl::OnHide() {
    Observer::getInstance().detach(ObserverCode::TRIAL_ENTITY_INFO, {this, &TrialEntityUITpl::_updateHp});
    TrialEntityUITplGen::OnHide();
}

void TrialEntityUITpl::onIconClick() {
    if (_hero_info && OnClickHeroIcon) OnClickHeroIcon(_hero_info);
}

void TrialEntityUITpl::setHeroInfo(const HeroRef& hero) {
    if (!hero) return;
    _hero_info = hero;
    _hid = hero->hid;
    if (_canvas_group) {
        _canvas_group->setAlpha(1);
        _canvas_group->setBlocksRaycasts(true);
    }
    UpdateDragData();
    if (!hero->hero_config) return;
    _quality = hero->quality();
    c_hero_level_text->setText("Lv." + std::to_string(hero->level));
    _loadIcon(Heroes::avatar(hero->cid, 0));
    _showJob(hero->hero_config->job);
    _initStar(hero->awake_info ? hero->awake_info->awake() : 0);
    _updateHp();
}

void TrialEntityUITpl::setNpcInfo(NpcFields* row, int32_t position) {
    _hero_info = {};
    _hid = std::to_string(position);
    if (!row) return;
    _quality = row->quality;
    c_hero_level_text->setText("");
    _loadIcon(row->avatar_path);
    _showJob(row->job);
    _initStar(row->quality);
    _updateHp();
}

float TrialEntityUITpl::hp() const { return c_slider_hp ? c_slider_hp->value() : 0; }

bool TrialEntityUITpl::grey() const { return _grey; }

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
    c_image_icon->setAlpha(sprite ? 1.f : 0.f);
}

void TrialEntityUITpl::_showJob(int32_t job) {
    c_image_icon_job->setSprite(
        Utils::loadSprite(std::string(kJobIconFolder) + std::to_string(job) + ".png", ownerKey()));
}

void TrialEntityUITpl::_initStar(int32_t count) {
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
    drag_hero_icon->UpdateDrag(_hid, root, [self](const std::string& hid, Tavrel::IHeroDropSlot* slot) {
        if (TrialEntityUITpl* card = self.get(); card && card->OnDropHeroIcon) card->OnDropHeroIcon(hid, slot);
    });
}

// ---- stage map

void TrialFightStageUITpl::OnAwake() {
    TrialFightStageUITplGen::OnAwake();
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
    show(c_image_bg, !review);
    show(c_image_sh, review);
}

void TrialFightStageUITpl::OnShow() {
    TrialFightStageUITplGen::OnShow();
    Observer::getInstance().attach(ObserverCode::TRIAL_INFO, {this, &TrialFightStageUITpl::_onTrialInfo}, true);
}

void TrialFightStageUITpl::OnHide() {
    _despawnEffects();
    Observer::getInstance().detach(ObserverCode::TRIAL_INFO, {this, &TrialFightStageUITpl::_onTrialInfo});
    TrialFightStageUITplGen::OnHide();
}

Tavrel::EffectController* TrialFightStageUITpl::play(const char* name, int32_t stage) {
    auto* effects = Tavrel::UIEffectManager::Instance();
    const auto& button = _lst_stage[static_cast<std::size_t>(stage - 1)];
    if (!effects || !button) return nullptr;
    return effects->Play(name, button->node(), true, false, 0, kEffectLife);
}

void TrialFightStageUITpl::_onTrialInfo(const engine::Any&) {
    _despawnEffects();
    const int32_t d = trial().difficulty;
    const int32_t s = trial().stage;
    if (d < 1) return;
    auto& stages = TrialStageInfoConfigManager::getInstance();
    for (int32_t n = std::max(s + 1, 1); n <= kStages; ++n) {
        auto row = stages.getConfig(d, n);
        if (!row) continue;
        const bool fight = row->type == static_cast<int32_t>(ServerShared::TrialStageType::FIGHT);
        if (auto* effect = play(fight ? EFFECT_FIGHT_NORMAL_NAME : EFFECT_REWARD_NORMAL_NAME, n))
            _lst_effect.emplace_back(effect);
    }
    if (s > kStages || s < 1) return;
    auto row = stages.getConfig(d, s);
    const bool fight = !row || row->type == static_cast<int32_t>(ServerShared::TrialStageType::FIGHT);
    _effect_now = play(fight ? EFFECT_FIGHT_SELECT_NAME : EFFECT_REWARD_SELECT_NAME, s);
}

void TrialFightStageUITpl::_despawnEffects() {
    auto* effects = Tavrel::UIEffectManager::Instance();
    for (auto& effect : _lst_effect)
        if (effects && effect) effects->Despawn(effect.get());
    _lst_effect.clear();
    if (effects && _effect_now) effects->Despawn(_effect_now.get());
    _effect_now = nullptr;
}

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
    const engine::Ref<Tavrel::UIBinder>* maps[] = {&c_trialfightstageuitpl1, &c_trialfightstageuitpl2,
                                                   &c_trialfightstageuitpl3, &c_trialfightstageuitpl4};
    for (std::size_t i = 0; i < _lst_stage.size(); ++i)
        if (*maps[i])
            _lst_stage[i] = Tavrel::SceneObjectEx::AddComponentIfNeeded<TrialFightStageUITpl>((*maps[i])->node());
    ConfigGarbageCollect(Tavrel::MemoryManager::GetTotalMemoryMB() < kLowMemoryMB);
}

TrialFightStageUITpl* TrialUIScene::map(int difficulty) const {
    return difficulty >= 1 && difficulty <= 4 ? _lst_stage[difficulty - 1].get() : nullptr;
}

void TrialUIScene::OnShowScene(const engine::Any& param) {
    TrialUISceneGen::OnShowScene(param);
    show(c_diff_group, false);
    _setFightActive(false);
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

void TrialUIScene::_setFightActive(bool active) {
    for (std::size_t i = 0; i < _lst_stage.size(); ++i)
        if (_lst_stage[i])
            _lst_stage[i]->node()->setActive(active && static_cast<int32_t>(i) + 1 == trial().difficulty);
}

void TrialUIScene::_onTrialInfo(const engine::Any&) {
    const int32_t d = trial().difficulty, m = trial().difficulty_max, s = trial().stage;
    if (d == 0) {
        show(c_diff_group, true);
        _setFightActive(false);
        const engine::Ref<engine::Image> locks[] = {c_image_lock2, c_image_lock3, c_image_lock4};
        const engine::Ref<engine::Image> opens[] = {c_image_open2, c_image_open3, c_image_open4};
        for (int i = 0; i < 3; ++i) {
            if (locks[i]) locks[i]->setAlpha(m < i + 2 ? 1.f : 0.f);
            if (opens[i]) opens[i]->setAlpha(m < i + 2 ? 0.f : 1.f);
        }
        return;
    }
    show(c_diff_group, false);
    _setFightActive(true);
    auto& vip = VipConfig::getManager();
    vip.Load();
    if (!vip.GetConfig(User::vip_level())) return;
    const int32_t left = trial().refreshesLeft();
    c_text_refresh_count->setText(Lang::format("TRIAL_REFRESH_COUNT", left));
    show(c_image_red_point_refresh, left > 0);
    show(c_image_red_point_sweep, false);
    c_button_refresh->setInteractable(true);
    c_button_sweep->setInteractable(false);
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

// ---- fight stage dialog

void TrialStageUIDialog::OnAwake() {
    TrialStageUIDialogGen::OnAwake();
    if (c_trialentityuitpl) {
        _hero_icon_list_pool.SetTemplateObjectTemplate(c_trialentityuitpl->node());
        _hero_icon_list_pool.Preheat(kPreheat);
    }
}

void TrialStageUIDialog::OnDestroyed() {
    _hero_icon_list_pool.UnloadUnusedAsset();
    TrialStageUIDialogGen::OnDestroyed();
}

std::vector<TrialEntityUITpl*> TrialStageUIDialog::cards() const { return _hero_icon_list_pool.GetActive(groupId()); }

void TrialStageUIDialog::OnShowDialog(const engine::Any& param) {
    TrialStageUIDialogGen::OnShowDialog(param);
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(groupId());
    show(c_fight_group, false);
    const int32_t* stage = param.tryGet<int32_t>();
    if (!stage) return;
    _stage = *stage;
    c_text_title->setText(Lang::format("TRIAL_STAGE", _stage));
    auto row = stageRow(_stage);
    if (!row) return;
    show(c_fight_group, _stage == trial().stage);
    showRewards(row->reward, c_layout_rewards->node(), groupId());
    _hero_icon_list_pool.DespawnToHideLayer(groupId());
    int32_t sum = 0;
    for (std::size_t p = 0; p < row->monster_npc_id_list.size(); ++p) {
        NpcFields* npc = TrialNpcConfig::Get(row->monster_npc_id_list[p]).get();
        if (!npc) continue;
        TrialEntityUITpl* card = _hero_icon_list_pool.Spawn(c_layout_npc->node(), groupId());
        if (!card) continue;
        card->setNpcInfo(npc, static_cast<int32_t>(p) + 1);
        sum += npc->attr.fight_value;
    }
    c_text_npc_fight_value->setText(std::to_string(sum));
}

void TrialStageUIDialog::OnHideDialog() {
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(groupId());
    _hero_icon_list_pool.DespawnToHideLayer(groupId());
    TrialStageUIDialogGen::OnHideDialog();
}

void TrialStageUIDialog::_OnClickButton_close() { postSound("btn_close"); }

void TrialStageUIDialog::_OnClickButton_fight() {
    TrialStageUIDialogGen::_OnClickButton_fight();
    Tavrel::PopUpManager::instance().AddPopUp<TrialHeroArrayUIDialog>(popUp(_stage));
    closeDialog(this);
}

// ---- reward stage dialog

void TrialRewardUIDialog::OnShowDialog(const engine::Any& param) {
    TrialRewardUIDialogGen::OnShowDialog(param);
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    show(c_collect_group, false);
    show(c_locked_mark, false);
    const int32_t* stage = param.tryGet<int32_t>();
    if (!stage) return;
    _stage = *stage;
    c_text_title->setText(Lang::format("TRIAL_STAGE", _stage));
    auto row = stageRow(_stage);
    if (!row) return;
    show(c_locked_mark, trial().stage < _stage);
    show(c_collect_group, _stage == trial().stage);
    showRewards(row->reward, c_transform_content->node(), static_cast<int>(id()));
}

void TrialRewardUIDialog::OnHideDialog() {
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    CustomGiftProxy::setCanNotify(true, true);
    TrialRewardUIDialogGen::OnHideDialog();
}

void TrialRewardUIDialog::_OnClickButton_close() { postSound("btn_close"); }

void TrialRewardUIDialog::_OnClickButton_ok() {
    TrialRewardUIDialogGen::_OnClickButton_ok();
    TrialCommand::getTrialReward(_stage);
    closeDialog(this);
}

// ---- lineup

void TrialHeroArrayUITpl::UpdateItem(const HeroRef& hero, bool locked) {
    CommonHeroArrayUITpl::UpdateItem(hero, locked);
    if (!hero) return;
    if (const auto* state = trial().getEntityState(hero->hid)) {
        UpdateHp(static_cast<float>(state->hp_left_permillage()) / ServerShared::GameConst::PERMILLAGE_VALUE_MAX);
        UpdateMp(static_cast<float>(state->mp_left_permillage()) / ServerShared::GameConst::PERMILLAGE_VALUE_MAX);
    }
}

bool TrialHeroArrayUITpl::_canNotDrag() const { return is_draging || IsSlotEmpty(); }

void TrialHeroArrayUIDialog::OnAwake() {
    TrialHeroArrayUIDialogGen::OnAwake();
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto* binder =
            _ui_binder
                ? _ui_binder->GetUIComponent<Tavrel::UIBinder>("HeroArrayUITpl_" + std::to_string(kSlotChild[slot - 1]))
                : nullptr;
        if (!binder) continue;
        auto* icon = Tavrel::SceneObjectEx::AddComponentIfNeeded<TrialHeroArrayUITpl>(binder->node());
        icon->SetNo(slot);
        _hero_array_icon_dict[slot] = icon;
    }
    if (c_trialentityuitpl) {
        _hero_icon_list_pool.SetTemplateObjectTemplate(c_trialentityuitpl->node());
        _hero_icon_list_pool.Preheat(kPreheat);
    }
    _hero_array_icon_page = node()->getOrAddComponent<HeroArrayIconPage>();
    _lst_img_alive_count = {c_image_battle_array_1, c_image_battle_array_2, c_image_battle_array_3,
                            c_image_battle_array_4, c_image_battle_array_5, c_image_battle_array_6};
}

void TrialHeroArrayUIDialog::OnDestroyed() {
    _hero_icon_list_pool.UnloadUnusedAsset();
    TrialHeroArrayUIDialogGen::OnDestroyed();
}

std::vector<TrialEntityUITpl*> TrialHeroArrayUIDialog::cards() const {
    return _hero_icon_list_pool.GetActive(groupId());
}

void TrialHeroArrayUIDialog::OnShowDialog(const engine::Any& param) {
    TrialHeroArrayUIDialogGen::OnShowDialog(param);
    _hero_array_icon_page->ResetPage();
    if (c_scrollview_rect) _hero_array_icon_page->RefreshPageSize(c_scrollview_rect.get());
    if (trial_team.empty()) trial_team = Tavrel::LocalData::getInstance().getString(kStoreKey);
    for (auto& [slot, icon] : _hero_array_icon_dict) {
        if (!icon) continue;
        icon->UpdateItem(nullptr, false);
        icon->SetClickAction({this, &TrialHeroArrayUIDialog::OnClickArrayHeroFace});
        icon->do_drop_item = {this, &TrialHeroArrayUIDialog::exchangePos};
    }
    if (const int32_t* stage = param.tryGet<int32_t>()) _stage = *stage;
    std::vector<std::string> start;
    if (trial_team.empty()) {
        start = HeroProxy::getInstance().lst_hid_in_battle;
    } else {
        std::size_t from = 0;
        while (true) {
            const std::size_t bar = trial_team.find('|', from);
            start.push_back(trial_team.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
            if (bar == std::string::npos) break;
            from = bar + 1;
        }
    }
    _lst_hids.clear();
    for (const std::string& hid : start) {
        if (_lst_hids.size() == kSlots) break;
        _lst_hids.push_back(trial().ifDead(hid) ? std::string{} : hid);
    }
    _lst_hids.resize(kSlots);
    RefreshUI();
}

std::vector<HeroRef> TrialHeroArrayUIDialog::GetHeroList() const {
    auto list = HeroProxy::getInstance().getHeroList([this](const HeroInfo& hero) {
        return std::find(_lst_hids.begin(), _lst_hids.end(), hero.hid) == _lst_hids.end();
    });
    std::stable_sort(list.begin(), list.end(), [](const HeroRef& a, const HeroRef& b) {
        if (a->quality() != b->quality()) return a->quality() > b->quality();
        if (a->fight_value != b->fight_value) return a->fight_value > b->fight_value;
        return a->cid < b->cid;
    });
    return list;
}

void TrialHeroArrayUIDialog::RefreshUI() {
    int placed = 0;
    int64_t sum = 0;
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto found = _hero_array_icon_dict.find(slot);
        if (found == _hero_array_icon_dict.end() || !found->second) continue;
        const std::string& hid = _lst_hids[static_cast<std::size_t>(slot - 1)];
        HeroRef hero = hid.empty() ? nullptr : HeroProxy::getInstance().getHero(hid);
        if (!hero) {
            found->second->UpdateItem(nullptr, false);
            continue;
        }
        ++placed;
        sum += hero->fight_value;
        found->second->UpdateItem(hero, false);
    }
    _hero_icon_list_pool.DespawnToHideLayer(groupId());
    const std::vector<HeroRef> list = GetHeroList();
    const HeroArrayIconPage& page = *_hero_array_icon_page;
    auto [first, last] = page.pageRange(static_cast<int>(list.size()));
    for (int i = first; i < last && c_scroll_view_content; ++i) {
        const HeroRef& hero = list[static_cast<std::size_t>(i)];
        TrialEntityUITpl* card = _hero_icon_list_pool.Spawn(c_scroll_view_content->node(), groupId());
        if (!card) break;
        card->node()->setLocalScale(1.0f);
        card->setHeroInfo(hero);
        card->OnClickHeroIcon = {this, &TrialHeroArrayUIDialog::OnClickHeroIcon};
        card->OnDropHeroIcon = {this, &TrialHeroArrayUIDialog::OnDropHeroIconBottom};
        card->node()->setName(std::to_string(hero->cid));
        card->node()->setAsLastSibling();
        card->node()->setAnchors({0, 1}, {0, 1});
        card->node()->setAnchoredPosition(page.cellPosition(i - first));
        card->node()->setSizeDelta({static_cast<float>(page.size().x), static_cast<float>(page.size().y)});
    }
    for (std::size_t n = 0; n < _lst_img_alive_count.size(); ++n)
        show(_lst_img_alive_count[n], placed == static_cast<int>(n) + 1);
    c_text_fight_value->setText(std::to_string(sum));
    c_text_hero_count->setText(Lang::format("HERO_ARRAY_FIGHT_COUNT", placed, kSlots));
}

bool TrialHeroArrayUIDialog::_CheckCan(const HeroRef& hero) const {
    if (hero && !trial().ifDead(hero->hid)) return true;
    Prompt::autoAlert(Lang::get("HERO_DEAD"));
    return false;
}

void TrialHeroArrayUIDialog::OnClickHeroIcon(const HeroRef& hero) {
    if (!_CheckCan(hero)) return;
    auto empty = std::find(_lst_hids.begin(), _lst_hids.end(), std::string{});
    if (empty == _lst_hids.end()) return Prompt::autoAlert(Lang::get("HERO_ARRAY_FIGHT_COUNT_MAX_LIMIT"));
    *empty = hero->hid;
    RefreshUI();
}

void TrialHeroArrayUIDialog::OnDropHeroIconBottom(const std::string& hid, Tavrel::IHeroDropSlot* target) {
    auto* slot = dynamic_cast<ICommonHeroArrayUITpl*>(target);
    HeroRef hero = HeroProxy::getInstance().getHero(hid);
    if (slot && hero && _CheckCan(hero)) {
        const int32_t n = slot->cur_slot_position();
        if (n >= 1 && n <= kSlots) _lst_hids[static_cast<std::size_t>(n - 1)] = hid;
    }
    RefreshUI();
}

void TrialHeroArrayUIDialog::OnClickArrayHeroFace(const HeroRef& hero, int32_t, bool) {
    if (!hero) return;
    auto found = std::find(_lst_hids.begin(), _lst_hids.end(), hero->hid);
    if (found == _lst_hids.end()) return;
    found->clear();
    RefreshUI();
}

void TrialHeroArrayUIDialog::exchangePos(int32_t a, int32_t b) {
    if (a < 1 || a > kSlots || b < 1 || b > kSlots) return;
    std::swap(_lst_hids[static_cast<std::size_t>(a - 1)], _lst_hids[static_cast<std::size_t>(b - 1)]);
    RefreshUI();
}

bool TrialHeroArrayUIDialog::IsAnyDraging() const {
    for (const auto& [slot, icon] : _hero_array_icon_dict)
        if (icon && icon->is_draging) return true;
    return false;
}

std::vector<int32_t> TrialHeroArrayUIDialog::_heroCountInBattle() const {
    int32_t count = 0;
    for (const auto& hid : _lst_hids)
        if (!hid.empty() && HeroProxy::getInstance().getHero(hid)) ++count;
    return {1, count};
}

std::string TrialHeroArrayUIDialog::teamText() const {
    std::string text;
    for (std::size_t i = 0; i < _lst_hids.size(); ++i) text += (i ? "|" : "") + _lst_hids[i];
    return text;
}

void TrialHeroArrayUIDialog::_OnClickButton_prev() {
    TrialHeroArrayUIDialogGen::_OnClickButton_prev();
    _hero_array_icon_page->PrevPage();
    RefreshUI();
}

void TrialHeroArrayUIDialog::_OnClickButton_next() {
    TrialHeroArrayUIDialogGen::_OnClickButton_next();
    _hero_array_icon_page->NextPage(static_cast<int>(GetHeroList().size()));
    RefreshUI();
}

void TrialHeroArrayUIDialog::_OnClickButton_battle_array() {
    TrialHeroArrayUIDialogGen::_OnClickButton_battle_array();
    const auto counts = _heroCountInBattle();
    Tavrel::openScreen(BattleArrayInfoScreen{counts[0], counts[1]});
}

void TrialHeroArrayUIDialog::_OnClickButton_fight() {
    TrialHeroArrayUIDialogGen::_OnClickButton_fight();
    const bool any = std::any_of(_lst_hids.begin(), _lst_hids.end(), [](const auto& hid) { return !hid.empty(); });
    if (!any) return Prompt::autoAlert(Lang::get("TRIAL_HERO_EMPTY"));
    trial_team = teamText();
    Tavrel::LocalData::getInstance().setString(kStoreKey, trial_team);
    const int32_t stage = _stage;
    const std::string team = trial_team;
    closeDialog(this);
    TrialCommand::requestTrialFight(stage, team);
}
