/*
 * Shows a resource building with its output, upgrade costs and worker slots, and lets the player
 * upgrade it or change its workers. The building dialog finds its record by building id, hands it
 * to its slots and redraws from it whenever the building or money event fires. Tapping a slot
 * opens the picker, which holds the choice locally and sends at most one change request when it
 * closes. Nothing here writes to a record: requests go to the server, and the screen follows once
 * the holder announces the change. Slots and picker borrow raw record pointers, so the holder must
 * keep records in place while they are open.
 */
#include "Game/Outland/ui/OutlandBuildingDialogs.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Outland/OutlandConfigs.h"
#include "Game/Outland/OutlandVisitProxy.h"
#include "Game/OutlandAnimal/AnimalConfigs.h"
#include "Game/OutlandAnimal/AnimalProxy.h"
#include "Game/Player/User.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Number.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/PathConst.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/TextSplit.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using WidgetRefs::show;

namespace Colors = Tavrel::ColorUtil;

const Tavrel::ScreenClass<OutlandResBuildingInfoUIDialog> kBuilding{"Outland/OutlandResBuildingInfoUIDialog"};
const Tavrel::ScreenClass<ResBuildingWorkerUITpl> kSlot{"Outland/Tpl/ResBuildingWorkerUITpl"};
const Tavrel::ScreenClass<ResBuildingWorkerUIDialog> kPicker{"Outland/ResBuildingWorkerUIDialog"};
const Tavrel::ScreenClass<WorkerSelectorUITpl> kSelector{"Waiyu/Tpl/WorkerSelectorUITpl"};

OutlandBuildingProxy& buildings() { return OutlandBuildingProxy::getInstance(); }
AnimalProxy& animals() { return AnimalProxy::getInstance(); }

void setColour(const engine::Ref<engine::Text>& text, std::string_view colour) {
    if (!text) return;
    // A colour text that does not parse leaves the present colour as it is.
    if (auto colour_value = engine::Color::parse(colour)) text->setColor(*colour_value);
}

std::string avatarPath(int32_t cid) {
    return std::string(Tavrel::PathConst::PATH_ICON_OUTLAND) + AnimalProxy::GetAnimalAvatar(cid, 0);
}

std::string animalName(int32_t cid) {
    auto row = OutlandAnimalConfig::Get(cid);
    return row ? row->name() : std::string();
}

// The building the animal's talent boosts, 0 without a talent row.
int32_t talentBuilding(int32_t cid) {
    auto talent = OutlandAnimalTalentConfig::Get(cid);
    return talent ? talent->build_id : 0;
}

// The wording comes from the talent table but the number from the player's own animal, so one the
// player does not own reads "+0%".
std::string skillText(int32_t cid) {
    AnimalInfoPtr animal = animals().GetAnimal(cid);
    auto talent = OutlandAnimalTalentConfig::Get(cid);
    return (talent ? talent->desc() : std::string()) + "+" + std::to_string(animal ? animal->talent_attr_value : 0) +
           "%";
}

std::string levelText(int32_t level) { return "Lv." + std::to_string(level); }

// "Per minute", "per hour", "per 12 hours", else per that many seconds.
std::string rateText(float rate, int32_t speed) {
    // At most one decimal is kept, so a rate of 90 is shown as "90".
    std::string shown = engine::numberTextUpTo(rate, 1);
    switch (speed) {
        case 60:
            return shown + " / " + Lang::get("TIME_UNIT_MIN_OUTLAND");
        case 3600:
            return shown + " / " + Lang::get("TIME_UNIT_HOUR");
        case 43200:
            return shown + " / 12" + Lang::get("TIME_UNIT_HOUR");
        default:
            return shown + " / " + std::to_string(speed) + Lang::get("TIME_UNIT_SEC");
    }
}

// Splits a prerequisite such as "1:3" into building 1 and level 3. Text without exactly two parts
// gives 0 for both.
std::pair<int32_t, int32_t> parseNeed(const std::string& need) {
    auto parts = Tavrel::splitText(need, ':');
    if (parts.size() != 2) return {0, 0};
    return {engine::parseLenient<int32_t>(parts[0]), engine::parseLenient<int32_t>(parts[1])};
}

}  // namespace

// --- a worker slot ---

void ResBuildingWorkerUITpl::SetSlot(OutlandResBuildingInfo* building_info, int32_t slot) {
    // The record is borrowed, not owned. This has to run before the slot is drawn, because the
    // locked state needs building and slot for its level and the worker state compares the
    // building with the talent. Slots count from 1.
    _building_info = building_info;
    _slot = slot;
}

void ResBuildingWorkerUITpl::SetLock() {
    // The three states each set the same four parts, so a slot can go from one to another without
    // a reset in between. A new part must be added to all three.
    show(c_image_lock, true);
    show(c_skill_bg, true);
    show(c_icon_animal, false);
    show(c_button_add, false);
    const int32_t building_id = _building_info ? _building_info->building_id : 0;
    // The skill label doubles as the place for the unlock level, which is why its background stays
    // on for a locked slot.
    c_text_skill->setText(Lang::format(
        "{0}级时解锁", OutlandBuildingConfigManager::Instance().GetBuildingWorkerUnlockLevel(building_id, _slot)));
    // The label may still be green or red from a worker shown earlier.
    setColour(c_text_skill, Colors::WHITE);
}

void ResBuildingWorkerUITpl::SetEmpty() {
    show(c_image_lock, false);
    show(c_icon_animal, false);
    show(c_skill_bg, false);
    show(c_button_add, true);
}

void ResBuildingWorkerUITpl::SetWorker(int32_t animal_cid) {
    show(c_image_lock, false);
    show(c_button_add, false);
    show(c_icon_animal, true);
    show(c_skill_bg, true);
    // If no sprite loads, the head keeps the picture it had.
    if (auto sprite = Utils::loadSprite(avatarPath(animal_cid), ownerKey())) c_image_head->setSprite(sprite);
    c_text_name->setText(animalName(animal_cid));
    c_text_skill->setText(skillText(animal_cid));
    // Green means the talent names this very building. Animal 1002, whose talent is for the spar
    // quarry, shows red in the coin mine, where it adds nothing to the rate.
    const bool fits = _building_info && talentBuilding(animal_cid) == _building_info->building_id;
    setColour(c_text_skill, fits ? Colors::GREEN : Colors::RED);
}

void ResBuildingWorkerUITpl::_OnClickButton_add() {
    ResBuildingWorkerUITplGen::_OnClickButton_add();
    _OpenPicker();
}

void ResBuildingWorkerUITpl::_OnClickIcon_animal() {
    ResBuildingWorkerUITplGen::_OnClickIcon_animal();
    _OpenPicker();
}

void ResBuildingWorkerUITpl::_OpenPicker() {
    // The pop-up is added first and then fetched, since the slot and record can only be handed to
    // a picker that exists. Without SetInfo the picker has no record and sends nothing on closing.
    Tavrel::PopUpManager::instance().AddPopUp<ResBuildingWorkerUIDialog>();
    if (auto* picker = Tavrel::UIManager::instance().GetUI<ResBuildingWorkerUIDialog>())
        picker->SetInfo(_slot, _building_info);
}

// --- the building dialog ---

void OutlandResBuildingInfoUIDialog::OnAwake() {
    OutlandResBuildingInfoUIDialogGen::OnAwake();
    const std::array<engine::Ref<Tavrel::UIBinder>, 3> slots{c_resbuildingworkeruitpl_1, c_resbuildingworkeruitpl_2,
                                                             c_resbuildingworkeruitpl_3};
    // The slots are separate binders in the layout, and their component is attached here unless it
    // is already there. A slot the layout lacks is skipped, so later loops test each entry for
    // null.
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i])
            _list_worker_tpls[i] =
                Tavrel::SceneObjectEx::AddComponentIfNeeded<ResBuildingWorkerUITpl>(slots[i]->node());
}

void OutlandResBuildingInfoUIDialog::OnShow() {
    OutlandResBuildingInfoUIDialogGen::OnShow();
    // Must stay paired with the detach in OnHide, with the same object and method, or a hidden
    // dialog would go on redrawing.
    buildings().observer.attach(OutlandBuildingProxy::UPDATE_BUILDING_INFO,
                                {this, &OutlandResBuildingInfoUIDialog::_RrefreshBuildingInfo}, false);
    // The costs are owned again once the sync block of a reply has come.
    User::observer.attach(User::OBSERVER_MONEY_CHANGE, {this, &OutlandResBuildingInfoUIDialog::_RrefreshBuildingInfo},
                          false);
    // 0 means no level drawn yet, so the first redraw cannot be mistaken for a level-up.
    _cur_level = 0;
    // A delayed hide left over from the last showing would otherwise fire into this one.
    if (c_level_up_effect) engine::tween::killTweensOf(c_level_up_effect->node());
    show(c_level_up_effect, false);
}

void OutlandResBuildingInfoUIDialog::OnHide() {
    buildings().observer.detach(OutlandBuildingProxy::UPDATE_BUILDING_INFO,
                                {this, &OutlandResBuildingInfoUIDialog::_RrefreshBuildingInfo});
    User::observer.detach(User::OBSERVER_MONEY_CHANGE, {this, &OutlandResBuildingInfoUIDialog::_RrefreshBuildingInfo});
    OutlandResBuildingInfoUIDialogGen::OnHide();
}

// Takes the place of the base dialog's showing: no open sound, no guide trigger.
void OutlandResBuildingInfoUIDialog::OnShowDialog(const engine::Any& param) {
    // A parameter of another type, or none, leaves the previous building id in force.
    if (const int32_t* id = param.tryGet<int32_t>()) _show_building_id = *id;
    OutlandResBuildingInfo* record = buildings().GetOutlandResBuilidingInfo(_show_building_id);
    if (!record) return;
    // The slots need their record before the redraw that follows, which puts them into the locked,
    // empty or worker state.
    for (int32_t i = 0; i < static_cast<int32_t>(_list_worker_tpls.size()); ++i)
        if (_list_worker_tpls[i]) _list_worker_tpls[i]->SetSlot(record, i + 1);
    _RrefreshBuildingInfo();
}

// The mark comes up again from the start and goes once it has been seen.
void OutlandResBuildingInfoUIDialog::_PlayLevelUp() {
    if (!c_level_up_effect) return;
    engine::Node* mark = c_level_up_effect->node();
    // Cancels the hide still pending from an earlier level-up. Without this, a second level-up
    // soon after the first would have its mark cut short.
    engine::tween::killTweensOf(mark);
    mark->setActive(false);
    mark->setActive(true);
    // Setting the mark as target is what lets killTweensOf find and cancel this call.
    engine::tween::delayedCall(kLevelUpSeconds, {this, [mark] { mark->setActive(false); }}).setTarget(mark);
}

void OutlandResBuildingInfoUIDialog::_ShowCost(const std::string& cost, const engine::Ref<engine::Image>& icon,
                                               const engine::Ref<engine::Text>& text) {
    // A level without this cost leaves the upgrade flag alone, so an absent second cost does not
    // block the first.
    if (cost.empty()) return;
    ThingPtr thing = ThingFactory::create("1:" + cost);
    if (!thing) return;
    if (icon)
        if (auto sprite = Utils::loadSprite(thing->icon_path(), ownerKey())) icon->setSprite(sprite);
    const int64_t owned = Utils::getThingCount(thing->thing_type(), thing->thing_id());
    // Owning exactly the amount is enough.
    const bool enough = owned >= thing->count();
    text->setText(Colors::makeRichTextColor(std::to_string(owned) + "/" + std::to_string(thing->count()),
                                            enough ? Colors::GREEN : Colors::RED));
    // The flag can only go from true to false here, so one short cost blocks the upgrade whatever
    // the other says. The caller has to set it to true before the first cost.
    _can_upgrade = _can_upgrade && enough;
}

// Serves both events and the first showing, and ignores the parameter. It reads the record again
// each time, so it does not matter which of the events arrives first.
void OutlandResBuildingInfoUIDialog::_RrefreshBuildingInfo(const engine::Any&) {
    OutlandResBuildingInfo* record = buildings().GetOutlandResBuilidingInfo(_show_building_id);
    if (!record) return;
    auto row = record->GetCurConfig();
    if (!row) return;
    auto next = record->GetNextLevelConfig();

    c_text_building_name->setText(row->name());
    c_text_building_level->setText(levelText(record->level));
    // Plays only when the level rises while the dialog is open, for example from 2 to 3. A redraw
    // caused by money finds the same level and stays quiet.
    if (_cur_level != 0 && _cur_level < record->level) _PlayLevelUp();
    _cur_level = record->level;
    if (auto sprite = Utils::loadSprite(
            OutlandBuildingProxy::GetBuildingIconFullPath(record->building_id, record->level), ownerKey()))
        c_image_city->setSprite(sprite);
    c_text_res_max->setText(std::to_string(buildings().CalculateRes(record)) + " / " + std::to_string(row->max));
    // The second half of the pair is the percent, 0 once the window is over. The same boost goes
    // into the current and the next rate, so their difference shows what the level alone brings.
    const float boost = static_cast<float>(OutlandVisitProxy::getInstance().CurSpeedUpAndTimeRemain().second);
    const float rate = record->GetCurProductSpeed(boost);
    c_text_res_speed->setText(rateText(rate, row->speed));
    show(c_text_res_max_up, next != nullptr);
    show(c_text_res_speed_up, next != nullptr);
    show(c_text_building_level_up, next != nullptr);
    if (ThingPtr product = ThingFactory::create(row->product + ":1"))
        if (auto sprite = Utils::loadSprite(product->icon_path(), ownerKey())) c_image_res_icon->setSprite(sprite);

    auto entries = Tavrel::splitText(record->animals, '|');
    for (int32_t i = 0; i < static_cast<int32_t>(_list_worker_tpls.size()); ++i) {
        ResBuildingWorkerUITpl* slot = _list_worker_tpls[i];
        if (!slot) continue;
        // The text may hold fewer entries than there are slots; those missing count as empty.
        const std::string entry = i < static_cast<int32_t>(entries.size()) ? entries[i] : "0";
        const int32_t cid = engine::parseLenient<int32_t>(entry);
        // The index counts from 0 and unlock is a number of slots: with unlock 2, indexes 0 and 1
        // are open and 2 is locked. The lock is tested first, so a closed slot shows its unlock
        // level whatever its entry says.
        if (i > row->unlock - 1)
            slot->SetLock();
        else if (cid == 0)
            slot->SetEmpty();
        else
            slot->SetWorker(cid);
    }

    // Stays false at the top level, where there is no next row to pay for.
    _can_upgrade = false;
    if (next) {
        // Starts from true so that the two cost checks can only take it away.
        _can_upgrade = true;
        c_text_res_max_up->setText("+" + std::to_string(next->max - row->max));
        c_text_res_speed_up->setText("+" + engine::numberTextUpTo(record->GetNextLevelProductSpeed(boost) - rate, 1));
        _ShowCost(next->upgrade_consume_1, c_image_consume_1, c_text_consume_1);
        _ShowCost(next->upgrade_consume_2, c_image_consume_2, c_text_consume_2);
    }
    // Each group shows while the level it pays for asks for that cost.
    show(c_consume_1, next && !next->upgrade_consume_1.empty());
    show(c_consume_2, next && !next->upgrade_consume_2.empty());
}

void OutlandResBuildingInfoUIDialog::_OnClickButton_ok() {
    OutlandResBuildingInfoUIDialogGen::_OnClickButton_ok();
    OutlandResBuildingInfo* record = buildings().GetOutlandResBuilidingInfo(_show_building_id);
    if (!record) return;
    auto next = record->GetNextLevelConfig();
    // The checks run from top level to costs to prerequisite, and the player sees the first that
    // fails. The top level must come first because the later ones read the next row.
    if (!next) return Prompt::autoAlert(Lang::get("OUTLAND_BUILDING_LEVEL_MAX"));
    // Uses the result of the last redraw. The money event triggers a redraw, so the flag follows
    // what the player owns.
    if (!_can_upgrade) return Prompt::autoAlert(Lang::get("升级资源不足"));
    if (!buildings().IsNeedMet(next->need)) {
        auto [need_building, need_level] = parseNeed(next->need);
        // The level 1 row is fetched just for the building's name in the message.
        auto need_row = OutlandBuildingConfigManager::Instance().GetConfig(need_building, 1);
        return Prompt::autoAlert(
            Lang::format("{0}到达{1}级时可以升级", need_row ? need_row->name() : std::string(), need_level));
    }
    // The dialog stays as it is until the holder announces the new record.
    OutlandBuildingCommand::RequestResBuildingUpgrade(_show_building_id);
}

// --- the worker picker ---

void WorkerSelectorUITpl::SetInfo(const AnimalInfo& animal, engine::Callback<void()> click_cb) {
    // Items come from a pool, so the callback, picture and texts of the animal shown before are
    // all replaced here.
    _click_cb = std::move(click_cb);
    if (auto sprite = Utils::loadSprite(avatarPath(animal.cid), ownerKey())) c_image_icon->setSprite(sprite);
    c_text_name->setText(animalName(animal.cid));
    c_text_skill->setText(skillText(animal.cid));
    c_text_level->setText(levelText(animal.level));
}

void WorkerSelectorUITpl::_OnClickButton_dispatch() {
    WorkerSelectorUITplGen::_OnClickButton_dispatch();
    if (_click_cb) _click_cb();
}

void ResBuildingWorkerUIDialog::OnAwake() {
    ResBuildingWorkerUIDialogGen::OnAwake();
    // The pool gets its template once and keeps it for later showings.
    if (c_workerselectoruitpl && !_pool_ready) {
        _pool.SetTemplateObjectTemplate(c_workerselectoruitpl->node());
        _pool_ready = true;
    }
}

void ResBuildingWorkerUIDialog::OnHide() {
    _pool.DespawnAllToHideLayer();
    _dic_selector.clear();
    // Closing is the confirmation: however the picker was left, the last choice is sent from here.
    TryRequestChangeWorker();
    ResBuildingWorkerUIDialogGen::OnHide();
}

void ResBuildingWorkerUIDialog::OnDestroyed() {
    // Hiding only returns the items for reuse; the assets are let go when the dialog itself ends.
    _pool.UnloadAllAsset();
    ResBuildingWorkerUIDialogGen::OnDestroyed();
}

void ResBuildingWorkerUIDialog::SetInfo(int32_t slot, OutlandResBuildingInfo* building_info) {
    _slot = slot;
    _building_info = building_info;
    // The choice starts as the slot's present worker, so closing without a change compares equal
    // and sends nothing.
    _working_animal_cid = building_info ? engine::parseLenient<int32_t>(building_info->WorkerOfSlot(slot)) : 0;
    // Drops the rows of an earlier call first, as the picker can be given another slot without
    // being closed.
    _dic_selector.clear();
    _pool.DespawnAllToHideLayer();
    engine::Node* content = c_workerselectoruitpl ? c_workerselectoruitpl->node()->parent() : nullptr;
    const auto owned = animals().GetAnimalList();
    for (const AnimalInfoPtr& animal : owned) {
        if (!animal) continue;
        WorkerSelectorUITpl* item = _pool.Spawn(content, static_cast<int>(id()));
        if (!item) continue;
        // A reused item may sit anywhere among its siblings; moving each to the end keeps the rows
        // in the order of the animal list.
        item->node()->setAsLastSibling();
        const int32_t cid = animal->cid;
        _dic_selector[cid] = engine::Ref<WorkerSelectorUITpl>(item);
        // The id is captured by value because the callback runs long after this loop is over.
        item->SetInfo(*animal, {this, [this, cid] { Choose(cid); }});
        // Animals at work in any building get a row but stay hidden. The row has to exist so that
        // this slot's worker can reappear in the list when it is replaced.
        if (buildings().IsAnimalWorking(cid)) item->node()->setActive(false);
    }
    if (_working_animal_cid != 0) _ShowItem(_working_animal_cid, false);
    show(c_text_no_animal, owned.empty());
    show(c_scrollview_infos, !owned.empty());
    _RefreshSelectedWorker();
}

// An id without a row is simply ignored, which lets callers pass 0 or an animal no longer owned.
void ResBuildingWorkerUIDialog::_ShowItem(int32_t animal_cid, bool on) {
    auto found = _dic_selector.find(animal_cid);
    if (found != _dic_selector.end() && found->second) found->second->node()->setActive(on);
}

// Swaps the rows: the chosen animal leaves the list and the one it replaces returns. With 1001 in
// the slot, choosing 1002 and then 1003 leaves 1001 and 1002 on show and 1003 as the choice. The
// record itself is untouched.
void ResBuildingWorkerUIDialog::Choose(int32_t animal_cid) {
    _ShowItem(animal_cid, false);
    if (_working_animal_cid != 0) _ShowItem(_working_animal_cid, true);
    _working_animal_cid = animal_cid;
    _RefreshSelectedWorker();
}

void ResBuildingWorkerUIDialog::_OnClickButton_down() {
    ResBuildingWorkerUIDialogGen::_OnClickButton_down();
    _ShowItem(_working_animal_cid, true);
    // 0 stands for no worker, and closing now asks the server to empty the slot.
    _working_animal_cid = 0;
    _RefreshSelectedWorker();
}

void ResBuildingWorkerUIDialog::_RefreshSelectedWorker() {
    const bool none = _working_animal_cid == 0;
    show(c_obj_working, !none);
    show(c_obj_empty, none);
    // The texts below are not updated without a worker, as their group has just been hidden.
    if (none) return;
    if (auto sprite = Utils::loadSprite(avatarPath(_working_animal_cid), ownerKey())) c_image_icon->setSprite(sprite);
    c_text_name->setText(animalName(_working_animal_cid));
    c_text_skill->setText(skillText(_working_animal_cid));
    AnimalInfoPtr animal = animals().GetAnimal(_working_animal_cid);
    c_text_level->setText(levelText(animal ? animal->level : 0));
}

void ResBuildingWorkerUIDialog::TryRequestChangeWorker() {
    if (!_building_info) return;
    // The record still holds the worker from before the picker opened unless a reply has changed
    // it meanwhile, so the comparison is against the current state. Both sides are text: "1001"
    // against 1001 written out, and "0" for an empty slot against a choice of 0.
    const std::string old = _building_info->WorkerOfSlot(_slot);
    if (old != std::to_string(_working_animal_cid))
        OutlandBuildingCommand::RequestResBuildingChangeWorker(_building_info->building_id, _slot, _working_animal_cid,
                                                               old);
    // Clearing the pointer makes a second call do nothing until SetInfo runs again, and the
    // borrowed record is not kept past closing.
    _building_info = nullptr;
}
