/*
 * Runs a scene with four portrait slots and a waiting list behind them. OnAwake maps the slots to
 * their widgets and starts one endless timer chain per slot; each tick goes through the slot's
 * AnimationEventScript to _onChangeIcon, which swaps the portrait with the head of the waiting
 * list. OnShow rebuilds slots, waiting list and sums from AnimalProxy, so the maps filled in
 * OnAwake must exist first. Timers keep running while the scene is hidden, but _shown stops their
 * effect.
 */
#include "Game/OutlandAnimal/ui/AnimalHeartUIScene.h"

#include "Game/OutlandAnimal/AnimalProxy.h"
#include "Game/OutlandAnimal/OutlandAnimalScreens.h"
#include "Game/OutlandAnimal/ui/AnimalUiKit.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {

const Tavrel::ScreenClass<AnimalHeartUIScene> kHeart{AnimalHeartUIScene::PREFAB_PATH};
const Tavrel::ScreenEntry<AnimalHeartScreen> kHeartEntry{[](const AnimalHeartScreen&) { AnimalHeartUIScene::Open(); }};

// When in its clip each slot's portrait turns.
float eventTime(int slot) {
    switch (slot) {
        case 1:
            return 5;
        case 2:
            return 3;
        case 3:
            return 1;
        default:
            return 7;
    }
}

std::string sumLine(const char* label, int64_t sum) {
    return Lang::get(label) + ": <color=#4CF254>" + std::to_string(sum) + "</color>";
}

}  // namespace

void AnimalHeartUIScene::Open() { Tavrel::SceneManager::instance().pushScene<AnimalHeartUIScene>(); }

void AnimalHeartUIScene::OnAwake() {
    AnimalHeartUISceneGen::OnAwake();
    _dic_obj = {{1, c_anima_icon_1}, {2, c_anima_icon_2}, {3, c_anima_icon_3}, {4, c_anima_icon_4}};
    _dic_sprite = {{1, c_icon_img_1}, {2, c_icon_img_2}, {3, c_icon_img_3}, {4, c_icon_img_4}};
    for (auto& [slot, obj] : _dic_obj) {
        if (!obj) continue;
        auto* script = Tavrel::SceneObjectEx::AddComponentIfNeeded<AnimationEventScript>(obj->node());
        script->change_icon = {this, &AnimalHeartUIScene::_onChangeIcon};
        _events[slot] = script;
    }
    for (int slot = 1; slot <= 4; ++slot) AddnimationEvent(slot);
}

void AnimalHeartUIScene::AddnimationEvent(int slot) {
    // The portrait's clip: its event comes at the slot's time, once every clip.
    _RunClip(slot, eventTime(slot));
}

// The first call waits for the slot's own time, each later one for a whole clip, so a slot keeps
// its offset from the others. A slot without its object gets no timer.
void AnimalHeartUIScene::_RunClip(int slot, float at) {
    auto found = _dic_obj.find(slot);
    if (found == _dic_obj.end() || !found->second) return;
    engine::tween::delayedCall(at, {this,
                                    [this, slot] {
                                        if (_shown)
                                            if (auto* script = _events[slot]) script->AnimationEvent(slot);
                                        // The next wait is armed even when nothing was shown,
                                        // otherwise one hidden tick would end the slot's chain for
                                        // good.
                                        _RunClip(slot, kClipSeconds);
                                    }})
        .setTarget(found->second->node());
}

void AnimalHeartUIScene::OnShow() {
    AnimalHeartUISceneGen::OnShow();
    _shown = true;
    ShowAnimalInfo();
}

void AnimalHeartUIScene::OnHide() {
    AnimalHeartUISceneGen::OnHide();
    _shown = false;
}

void AnimalHeartUIScene::ShowAnimalInfo() {
    // All slots are hidden first, so with two animals slots 3 and 4 stay hidden.
    for (auto& [slot, obj] : _dic_obj) AnimalUi::show(obj, false);
    _dic_cid.clear();
    _residue_list.clear();
    int slot = 1;
    int64_t str = 0, agi = 0, intel = 0, sta = 0;
    for (const AnimalInfoPtr& animal : AnimalProxy::getInstance().GetAnimalList()) {
        if (slot <= 4) {
            AnimalUi::show(_dic_obj[slot], true);
            SetIcon(slot, AnimalProxy::GetAnimalAvatar(animal->cid, 0));
            _dic_cid[slot] = animal->cid;
        } else {
            _residue_list.push_back(animal->cid);
        }
        // Counted before the skip below, so an animal without a table row still takes up its slot
        // or its place in the waiting list.
        ++slot;
        // An animal without its table row adds nothing.
        if (!animal->animal_config) continue;
        const auto& row = *animal->animal_config;
        str += AnimalUi::attributeCutAt(row.str_initial, animal->level);
        agi += AnimalUi::attributeCutAt(row.agi_initial, animal->level);
        intel += AnimalUi::attributeCutAt(row.int_initial, animal->level);
        sta += AnimalUi::attributeCutAt(row.sta_initial, animal->level);
    }
    AnimalUi::setText(c_base_att_str, sumLine("STRENGTH", str));
    AnimalUi::setText(c_base_attr_agi, sumLine("AGILITY", agi));
    AnimalUi::setText(c_base_attr_int, sumLine("INTELLIGENCE", intel));
    AnimalUi::setText(c_base_attr_sta, sumLine("STAMINA", sta));
}

void AnimalHeartUIScene::_onChangeIcon(int slot) {
    // Animals wait only once all four slots are filled, so past this line _dic_cid holds a real
    // animal for the slot.
    if (_residue_list.empty()) return;
    const int32_t old = _dic_cid[slot];
    const int32_t next = _residue_list.front();
    _dic_cid[slot] = next;
    _residue_list.erase(_residue_list.begin());
    // The replaced animal joins the back, which gives every waiting one its turn. With A to D
    // shown and E, F waiting, slot 3 takes E and leaves F, C; slot 2 then takes F and leaves C, B.
    _residue_list.push_back(old);
    engine::log::debug("显示的index：{}   cid is :{}", slot, next);
    SetIcon(slot, AnimalProxy::GetAnimalAvatar(next, 0));
}

int32_t AnimalHeartUIScene::shown(int slot) const {
    auto found = _dic_cid.find(slot);
    // Zero stands for a slot that has no animal.
    return found == _dic_cid.end() ? 0 : found->second;
}

void AnimalHeartUIScene::SetIcon(int slot, const std::string& file) {
    AnimalUi::setPicture(_dic_sprite[slot], std::string(kAnimalIconFolder) + file, ownerKey());
}

void AnimalHeartUIScene::_OnClickButton_close() {
    AnimalHeartUISceneGen::_OnClickButton_close();
    Tavrel::SceneManager::instance().popScene();
}
