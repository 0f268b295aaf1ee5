// The KFHD points and hero-claim panels.
#include "Game/LifeActivity/ui/KFHDParts.h"

namespace {

const Tavrel::ScreenClass<PanelQMKHUITpl> kQmkh{PanelQMKHUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemQMKHTaskUITpl> kQmkhRow{ItemQMKHTaskUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemQMKHActiveGiftUITpl> kQmkhGift{ItemQMKHActiveGiftUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<PanelTSJLUITpl> kClaim{PanelTSJLUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemTSJLHeroGetUITpl> kClaimCard{ItemTSJLHeroGetUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemTSJLHeroUITpl> kClaimSlot{ItemTSJLHeroUITpl::OBJECT_TEMPLATE_PATH};
}  // namespace

using namespace KFHDParts;

// ---- QMKH ----

void ItemQMKHTaskUITpl::_DestroyEffect() { show(c_effect_task, false); }

// Fills one row from a lock entry: the condition value decides between locked and unlocked, and an
// unlocked row shows the first listed QMKH task of the same group. Rows are pooled, so the effect
// and _task_id left by the previous entry have to be cleared first.
void ItemQMKHTaskUITpl::SetConfig(const ActivityQmkhTaskLockConfig& lock) {
    _DestroyEffect();
    // Each fill gets a new number. The sprite callback compares it with the one it captured, so a
    // load begun for fill 4 is dropped once the row has moved on to fill 5.
    ++_fill;
    auto& tasks = TaskProxy::getInstance();
    const bool unlocked = tasks.getTaskConditionValue(lock.task_condition, false) >= lock.task_value;
    _task_id = 0;
    if (unlocked) {
        TaskInfoPtr found;
        for (const auto& task : tasks.getTaskInfoShowByType(static_cast<int>(TaskType::QMKH), false, true))
            if (task->task_group() == lock.task_group) {
                found = task;
                break;
            }
        if (found && found->config) {
            _task_id = found->cfg_id;
            const int64_t value = tasks.getTaskConditionValue(found->task_condition(), false);
            if (c_slider_active) {
                // The upper bound is at least 1, so a task value of 0 can't give the slider an
                // empty range.
                c_slider_active->setRange(0, static_cast<float>(std::max<int64_t>(found->task_value(), 1)));
                c_slider_active->setValueWithoutNotify(static_cast<float>(value));
            }
            if (c_text_task_condition)
                c_text_task_condition->setText(std::to_string(value) + "/" + std::to_string(found->task_value()));
            if (c_text_content) c_text_content->setText(found->config->content_show);
            // Hidden until its own sprite arrives; otherwise a reused row would show the former
            // entry's picture during the load.
            show(c_image_reward, false);
            auto items = split(found->config->reward);
            ThingPtr thing = items.empty() ? nullptr : ThingFactory::create(items.front());
            const bool claimable = found->state == TaskState::COMPLETE;
            if (thing) {
                engine::Ref<ItemQMKHTaskUITpl> self = this;
                const int fill = _fill;
                ItemSprites::load(thing->icon_path(), static_cast<int>(ownerKey()),
                                  [self, fill, claimable](engine::Shared<engine::Sprite> sprite) {
                                      // The row may have been reused for another group meanwhile.
                                      ItemQMKHTaskUITpl* row = self.get();
                                      if (!row || row->_fill != fill || !sprite || !row->c_image_reward) return;
                                      row->c_image_reward->setSprite(sprite);
                                      row->c_image_reward->setGrey(!claimable);
                                      show(row->c_image_reward, true);
                                  });
            }
            if (claimable) show(c_effect_task, true);
        }
    } else if (c_text_lock) {
        c_text_lock->setText(lock.content_param.empty() ? Lang::get(lock.content)
                                                        : Lang::format(lock.content, Lang::get(lock.content_param)));
    }
    // Exactly one of the three looks is on: locked, unlocked without a task, or unlocked with one.
    // An unlocked row with _task_id 12 shows the task part; with 0 it shows the completed image.
    show(c_image_lock, !unlocked);
    show(c_image_complate, unlocked && _task_id < 1);
    show(c_sceneobject_unlock, unlocked && _task_id >= 1);
}

void ItemQMKHTaskUITpl::_OnClickButton_get_reward() {
    ItemQMKHTaskUITplGen::_OnClickButton_get_reward();
    // Progress is judged by the slider as the last SetConfig left it; no fresh condition value is
    // read. A locked or finished row has _task_id 0 and ends in the prompt, even if its slider
    // still stands at the maximum.
    if (c_slider_active && c_slider_active->value() >= c_slider_active->maxValue() && _task_id > 0)
        return TaskCommand::requestGetTaskReward(_task_id);
    Prompt::autoAlert(Lang::get("TASK_CONDITION_NOT_ENOUGH"));
}

// Places one gift along the bar and works out whether it can be claimed. The row is kept by
// pointer, not copied, so the config entry must outlive the item; with null, a click neither
// claims nor previews.
void ItemQMKHActiveGiftUITpl::SetActiveConfig(const ActivityQmkhTaskActiveConfig* row) {
    _active_config = row;
    if (!row) return;
    if (c_text_active) c_text_active->setText(std::to_string(row->active_value));
    const int32_t max = ActivityQmkhTaskActiveConfig::getManager().active_max;
    // The position is the share of the top value: with active_max 100, a gift at 25 sits at a
    // quarter of kBarLength. A maximum of 0 gives 0 instead of a division by zero.
    const float y = max > 0 ? static_cast<float>(row->active_value) / static_cast<float>(max) * kBarLength : 0.f;
    node()->setAnchoredPosition({0, y});
    const auto& record = TaskProxy::getInstance().qmkh_active;
    const int32_t points = record ? record->active_value() : 0;
    // Points equal to the threshold suffice. Earlier claims aren't looked at here, because
    // _ShowActiveInfo skips claimed gifts before spawning.
    _if_can_get_reward = points >= row->active_value;
    if (c_image_bg) c_image_bg->setGrey(!_if_can_get_reward);
    if (c_image_box) c_image_box->setGrey(!_if_can_get_reward);
}

void ItemQMKHActiveGiftUITpl::_OnClickButton_get() {
    ItemQMKHActiveGiftUITplGen::_OnClickButton_get();
    if (!_active_config) return;
    if (_if_can_get_reward)
        return TaskCommand::requestGetTaskActiveReward(_active_config->cfg_id, static_cast<int>(TaskType::QMKH));
    preview(_active_config->reward);
}

void PanelQMKHUITpl::OnAwake() {
    PanelQMKHUITplGen::OnAwake();
    if (c_slider_active) {
        c_slider_active->setRange(
            0, static_cast<float>(std::max(ActivityQmkhTaskActiveConfig::getManager().active_max, 1)));
        c_slider_active->setInteractable(false);
    }
    if (c_itemqmkhtaskuitpl) _task_pool.SetTemplateObjectTemplate(c_itemqmkhtaskuitpl->node());
    if (c_itemqmkhactivegiftuitpl) _gift_pool.SetTemplateObjectTemplate(c_itemqmkhactivegiftuitpl->node());
}

// No rows are built here; that is left to the attached _OnTaskUpdate. What is attached, registered
// and created here is undone in OnHide, so the two must be changed together.
void PanelQMKHUITpl::OnShow() {
    PanelQMKHUITplGen::OnShow();
    showFigure(_spine_hero, kQmkhFigure, nodeOf(c_sceneobject_hero_skin), kQmkhFigureScale);
    Observer::getInstance().attach(ObserverCode::TASK_UPDATE, {this, &PanelQMKHUITpl::_OnTaskUpdate}, true);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelQMKHUITpl::_OnSecond});
    KFHDCountDown::write(KFHDType::QMKH, c_text_count_down.get());
}

// Both registrations are identified by this panel and a member function, so the same pairs are
// passed again to remove them. Left in place, they would keep calling a hidden panel.
void PanelQMKHUITpl::OnHide() {
    _DestroyEffect();
    Observer::getInstance().detach(ObserverCode::TASK_UPDATE, {this, &PanelQMKHUITpl::_OnTaskUpdate});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelQMKHUITpl::_OnSecond});
    Tavrel::SpineManager::destroySpine(_spine_hero);
    PanelQMKHUITplGen::OnHide();
}

// Hiding leaves both pools loaded, so their rows can be reused at the next show; they are unloaded
// only with the panel.
void PanelQMKHUITpl::OnDestroyed() {
    Tavrel::SpineManager::destroySpine(_spine_hero);
    _task_pool.UnloadAllAsset();
    _gift_pool.UnloadAllAsset();
    PanelQMKHUITplGen::OnDestroyed();
}

void PanelQMKHUITpl::_DestroyEffect() { show(c_effect_head, false); }

void PanelQMKHUITpl::_OnTaskUpdate(const engine::Any&) {
    const auto& record = TaskProxy::getInstance().qmkh_active;
    const int32_t points = record ? record->active_value() : 0;
    if (c_slider_active) c_slider_active->setValueWithoutNotify(static_cast<float>(points));
    if (c_text_active) c_text_active->setText(std::to_string(points));
    _ShowActiveInfo();
    _ShowTask();
}

// Rebuilds the gifts by returning the whole group and spawning only those not yet claimed. The
// skin award is a config entry like the others, but it is drawn at the portrait instead of on the
// bar.
void PanelQMKHUITpl::_ShowActiveInfo() {
    // Taken before the loop, where the name id is bound to the map key and hides the method.
    const int group = static_cast<int>(id());
    _gift_pool.DespawnToHideLayer(group);
    const auto& record = TaskProxy::getInstance().qmkh_active;
    const std::string claimed = record ? record->reward_record() : std::string();
    for (const auto& [id, row] : ActivityQmkhTaskActiveConfig::ConfigMap()) {
        if (ServerShared::GameUtils::ifTaskActiveRewardGet(row->cfg_id, claimed)) {
            // A claimed skin is claimable no more: its effect goes and a click previews instead of claiming.
            if (row->cfg_id == SKIN_AWARD_CFG_ID) {
                _DestroyEffect();
                _if_can_get_skin = false;
            }
            continue;
        }
        if (row->cfg_id == SKIN_AWARD_CFG_ID) {
            _ShowRewardSkin(*row);
            continue;
        }
        auto* gift = _gift_pool.Spawn(nodeOf(c_slider_active), group);
        if (!gift) continue;
        gift->node()->setName("ItemQMKHActiveGiftUITpl-" + std::to_string(row->cfg_id));
        gift->SetActiveConfig(row.get());
    }
}

// Sets up the portrait for the skin award. It stores the reward and the claim flag that
// _OnClickButton_head relies on, so a click acts on the state of the last refresh.
void PanelQMKHUITpl::_ShowRewardSkin(const ActivityQmkhTaskActiveConfig& row) {
    _DestroyEffect();
    _skin_reward = row.reward;
    show(c_image_item_reward_hero, !_skin_reward.empty());
    const auto& record = TaskProxy::getInstance().qmkh_active;
    const int32_t points = record ? record->active_value() : 0;
    _if_can_get_skin = points >= row.active_value && !ServerShared::GameUtils::ifTaskActiveRewardGet(
                                                         row.cfg_id, record ? record->reward_record() : "");
    if (c_text_active_skin) c_text_active_skin->setText(std::to_string(row.active_value));
    show(c_effect_head, _if_can_get_skin);
    if (c_image_head) c_image_head->setGrey(!_if_can_get_skin);
}

// Makes one row per lock entry, not per task, so locked groups appear too; SetConfig then finds
// the matching task.
void PanelQMKHUITpl::_ShowTask() {
    const int group = static_cast<int>(id());
    _task_pool.DespawnToHideLayer(group);
    int index = 0;
    for (const auto& [id, lock] : ActivityQmkhTaskLockConfig::ConfigMap()) {
        auto* row = _task_pool.Spawn(nodeOf(c_sceneobject_task), group);
        if (!row) continue;
        row->node()->setName("ItemQMKHTaskUITpl-" + std::to_string(index++));
        // A reused row may sit anywhere among its siblings; moving each one to the end keeps them
        // in the map's order.
        row->node()->setAsLastSibling();
        row->SetConfig(*lock);
    }
}

void PanelQMKHUITpl::_OnSecond() { KFHDCountDown::tick(KFHDType::QMKH, c_text_count_down.get()); }

void PanelQMKHUITpl::_OnClickButton_head() {
    PanelQMKHUITplGen::_OnClickButton_head();
    if (_skin_reward.empty()) return;
    if (_if_can_get_skin)
        return TaskCommand::requestGetTaskActiveReward(SKIN_AWARD_CFG_ID, static_cast<int>(TaskType::QMKH));
    preview(_skin_reward);
}

// ---- hero claim ----

void QualityLevelObjGroup::AddObj(HeroQualityLevel level, engine::Node* obj) { _objs.emplace(level, obj); }

// Turns on the node registered for the given level and turns off the rest; a level without a node
// hides them all. Null nodes may be registered and are skipped here.
void QualityLevelObjGroup::ShowQualityLevel(HeroQualityLevel level) {
    for (auto& [each, obj] : _objs)
        if (obj) obj->setActive(each == level);
}

void ItemTSJLHeroGetUITpl::OnAwake() {
    ItemTSJLHeroGetUITplGen::OnAwake();
    const std::array frames{c_image_quality_level_frame_1, c_image_quality_level_frame_2, c_image_quality_level_frame_3,
                            c_image_quality_level_frame_4, c_image_quality_level_frame_5, c_image_quality_level_frame_6,
                            c_image_quality_level_frame_7};
    for (std::size_t i = 0; i < frames.size(); ++i)
        _quality_level_group.AddObj(static_cast<HeroQualityLevel>(i + 1), nodeOf(frames[i]));
}

void ItemTSJLHeroGetUITpl::SetQualityLevel(HeroQualityLevel level) {
    _quality_level_group.ShowQualityLevel(level);
    _SetQuality(ServerShared::HeroQualityLevelExtensions::parseQuality(level));
}

// Swaps the background for a file named after the quality, such as BLUE_BG.png in kQualityFolder.
// A quality outside the table or a sprite that fails to load leaves the current picture in place.
void ItemTSJLHeroGetUITpl::_SetQuality(ServerShared::QualityType quality) {
    static const std::map<ServerShared::QualityType, const char*> kNames{
        {ServerShared::QualityType::WHITE, "WHITE"},   {ServerShared::QualityType::GREEN, "GREEN"},
        {ServerShared::QualityType::BLUE, "BLUE"},     {ServerShared::QualityType::PURPLE, "PURPLE"},
        {ServerShared::QualityType::ORANGE, "ORANGE"}, {ServerShared::QualityType::RED, "RED"},
        {ServerShared::QualityType::PINK, "PINK"}};
    auto name = kNames.find(quality);
    if (name == kNames.end() || !c_image_bg) return;
    if (auto sprite = Utils::loadSprite(std::string(kQualityFolder) + name->second + "_BG.png", ownerKey()))
        c_image_bg->setSprite(sprite);
}

void ItemTSJLHeroUITpl::OnAwake() {
    ItemTSJLHeroUITplGen::OnAwake();
    if (c_iconhero02uitpl)
        _icon = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconHero02UITpl>(c_iconhero02uitpl->node());
}

void ItemTSJLHeroUITpl::SetHero(const HeroRef& hero) {
    _has_hero = hero != nullptr;
    if (!_icon) return;
    _icon->node()->setActive(_has_hero);
    if (hero) _icon->UpdateTileListItemData(hero, false, false, false);
}

void ItemTSJLHeroUITpl::SetQualityLevel(int32_t level) {
    if (_icon) _icon->SetQualityLevel(level, false);
}

void PanelTSJLUITpl::OnAwake() {
    PanelTSJLUITplGen::OnAwake();
    using Tavrel::SceneObjectEx::AddComponentIfNeeded;
    if (c_itemtsjlherogetuitpl)
        _item_hero_get = AddComponentIfNeeded<ItemTSJLHeroGetUITpl>(c_itemtsjlherogetuitpl->node());
    // Missing binders are left out, so the list may hold fewer than five entries, and a position
    // in it is a slot number rather than a binder number.
    for (auto* binder : {&c_itemtsjlherouitpl1, &c_itemtsjlherouitpl2, &c_itemtsjlherouitpl3, &c_itemtsjlherouitpl4,
                         &c_itemtsjlherouitpl5})
        if (*binder) _lst_item_hero.emplace_back(AddComponentIfNeeded<ItemTSJLHeroUITpl>((*binder)->node()));
    const std::array images{c_image_quality_level_2, c_image_quality_level_3, c_image_quality_level_4,
                            c_image_quality_level_5, c_image_quality_level_6, c_image_quality_level_7};
    const std::array toggles{c_toggle_2, c_toggle_3, c_toggle_4, c_toggle_5, c_toggle_6, c_toggle_7};
    // Both arrays run in step: index 0 pairs image 2 with toggle 2 at kFirstClaimLevel, and index
    // 5 pairs image 7 with toggle 7 five levels higher. A new level has to be added to both.
    for (std::size_t i = 0; i < images.size(); ++i) {
        auto level = static_cast<HeroQualityLevel>(KFHDProxy::kFirstClaimLevel + static_cast<int32_t>(i));
        _quality_level_group.AddObj(level, nodeOf(images[i]));
        _dic__quality_level__toggle.emplace_back(level, toggles[i]);
    }
}

void PanelTSJLUITpl::OnShow() {
    PanelTSJLUITplGen::OnShow();
    _quality_level_select = HeroQualityLevel::R;
    // Opens on the lowest level with a red point, since the entries were added in rising order,
    // and on R when there is none. This comes before the attach, so the handler finds the
    // selection settled.
    if (!_dic__quality_level__toggle.empty() && _dic__quality_level__toggle.front().second) {
        for (const auto& [level, toggle] : _dic__quality_level__toggle)
            if (toggle && Utils::RedPointVisible(toggle->node())) {
                _quality_level_select = level;
                break;
            }
        // Set without notifying, so the toggle handlers don't run while the selection is being
        // applied.
        for (const auto& [level, toggle] : _dic__quality_level__toggle)
            if (toggle) toggle->setIsOnWithoutNotify(level == _quality_level_select);
    }
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_INFO, {this, &PanelTSJLUITpl::_UpdateInfo}, true);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelTSJLUITpl::_OnSecond});
    KFHDCountDown::write(KFHDType::TSJL, c_text_count_down.get());
}

void PanelTSJLUITpl::OnHide() {
    Observer::getInstance().detach(ObserverCode::UPDATE_HERO_INFO, {this, &PanelTSJLUITpl::_UpdateInfo});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelTSJLUITpl::_OnSecond});
    PanelTSJLUITplGen::OnHide();
}

// Redraws the panel for the selected level n from the heroes of level n - 1. With level 4
// selected, the tip names level 3 and the slots take heroes whose quality_level is 3.
void PanelTSJLUITpl::_UpdateInfo(const engine::Any&) {
    if (static_cast<int32_t>(_quality_level_select) <= 1) _quality_level_select = HeroQualityLevel::R;
    const HeroQualityLevel level = _quality_level_select;
    const int32_t below = static_cast<int32_t>(level) - 1;
    _quality_level_group.ShowQualityLevel(level);
    if (_item_hero_get) _item_hero_get->SetQualityLevel(level);
    if (c_text_tip)
        c_text_tip->setText(Lang::format(
            "TSJL_TIPS", ServerShared::HeroQualityLevelExtensions::parseString(static_cast<HeroQualityLevel>(below))));
    // Serves both as the next free slot and as the count of suitable heroes, capped by the number
    // of slots. The main hero never counts.
    std::size_t filled = 0;
    for (const HeroRef& hero : HeroProxy::getInstance().getHeroList()) {
        if (filled >= _lst_item_hero.size() || filled >= kHeroSlots) break;
        if (!hero || hero->is_main_hero || hero->quality_level() != below) continue;
        if (_lst_item_hero[filled]) _lst_item_hero[filled]->SetHero(hero);
        ++filled;
    }
    // Slots filled for an earlier selection must be emptied, or they would go on showing heroes
    // that no longer match.
    for (std::size_t i = filled; i < _lst_item_hero.size(); ++i) {
        if (!_lst_item_hero[i]) continue;
        _lst_item_hero[i]->SetHero(nullptr);
        _lst_item_hero[i]->SetQualityLevel(below);
    }
    // Two separate tests apply: the proxy decides which button appears, and the number of heroes
    // found decides whether the claim button can be pressed. One hero short of kHeroSlots leaves
    // it visible but disabled.
    const bool can = KFHDProxy::getInstance().CheckTSJLCanGet(static_cast<int32_t>(level));
    show(c_button_get_complate, !can);
    show(c_button_get_reward, can);
    if (c_button_get_reward) c_button_get_reward->setInteractable(can && filled >= kHeroSlots);
}

void PanelTSJLUITpl::_OnSecond() { KFHDCountDown::tick(KFHDType::TSJL, c_text_count_down.get()); }

// Shared end of the toggle handlers. A change of toggle can report off as well as on; ignoring the
// off keeps the new selection and avoids a second redraw.
void PanelTSJLUITpl::_pick(HeroQualityLevel level, bool on) {
    if (!on) return;
    _quality_level_select = level;
    _UpdateInfo();
}

// The six toggle handlers follow one pattern: the generated handler and _pick act only on an on
// event. Each toggle is tied to its level by hand, so a change to the pairing in OnAwake has to be
// repeated here.
void PanelTSJLUITpl::_OnClickToggle_2(bool on) {
    if (on) PanelTSJLUITplGen::_OnClickToggle_2(on);
    _pick(HeroQualityLevel::R, on);
}
void PanelTSJLUITpl::_OnClickToggle_3(bool on) {
    if (on) PanelTSJLUITplGen::_OnClickToggle_3(on);
    _pick(HeroQualityLevel::R_PLUS, on);
}
void PanelTSJLUITpl::_OnClickToggle_4(bool on) {
    if (on) PanelTSJLUITplGen::_OnClickToggle_4(on);
    _pick(HeroQualityLevel::SR, on);
}
void PanelTSJLUITpl::_OnClickToggle_5(bool on) {
    if (on) PanelTSJLUITplGen::_OnClickToggle_5(on);
    _pick(HeroQualityLevel::SR_PLUS, on);
}
void PanelTSJLUITpl::_OnClickToggle_6(bool on) {
    if (on) PanelTSJLUITplGen::_OnClickToggle_6(on);
    _pick(HeroQualityLevel::SSR, on);
}
void PanelTSJLUITpl::_OnClickToggle_7(bool on) {
    if (on) PanelTSJLUITplGen::_OnClickToggle_7(on);
    _pick(HeroQualityLevel::SSR_PLUS, on);
}

// Sends just the level; the heroes shown in the slots aren't passed along.
void PanelTSJLUITpl::_OnClickButton_get_reward() {
    PanelTSJLUITplGen::_OnClickButton_get_reward();
    KFHDCommand::TSJLGetHero(static_cast<int32_t>(_quality_level_select));
}
