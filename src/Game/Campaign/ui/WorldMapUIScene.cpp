/*
 * Shows the campaign's maps on lands, one land active at a time, and turns between them on a
 * swipe. OnAwake collects the markers, areas and lands into dictionaries, OnShowScene picks the
 * land of the current map, and _showMap redraws everything from DungeonManager's current and
 * highest map. A swipe tilts the maps while it lasts and, if long enough, ends in _changeLand,
 * which fades out, swaps the land and fades back in. _changing_land and the markers' click switch
 * block further input until that chain has finished.
 */
#include "Game/Campaign/ui/WorldMapUIScene.h"

#include <cmath>

#include "Game/Campaign/DungeonConfig.h"
#include "Game/Campaign/DungeonManager.h"
#include "Game/Campaign/DungeonMapConfig.h"
#include "Game/Common/GuideSignals.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Player/widgets/UserInfoTopUITpl.h"
#include "engine/render/CanvasGroup.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "framework/core/Global.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/ShapedImages.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

const Tavrel::ScreenClass<WorldMapUIScene> kWorldMap{WorldMapUIScene::PREFAB_PATH};

constexpr float kFullTurn = 360.f;
constexpr int kPercent = 100;

// Switching the node off first makes it activate anew even when it was already active, so its
// effect starts over.
void restart(engine::Node* node) {
    if (!node) return;
    node->setActive(false);
    node->setActive(true);
}

}  // namespace

// Maps below the highest count as 1 and maps above it as 0; only the highest map is worked out
// from its stages. The sum relies on stage ids being consecutive, with the smallest first. With
// stages 21 to 30 and the highest dungeon 25 not yet won, 25 + 0 - 21 = 4 of 10 gives 0.4; with 30
// won, 30 + 1 - 21 = 10 gives 1. A map without stages gives 0, which also avoids dividing by zero.
float WorldMapItem::clearShare(int map_id, int max_map_id) {
    if (map_id < max_map_id) return 1.f;
    if (map_id > max_map_id) return 0.f;
    const auto& stages = DungeonConfigManager::getInstance().GetDungeonIdList(map_id);
    if (stages.empty()) return 0.f;
    const auto& dungeons = DungeonManager::getInstance();
    const int passed =
        dungeons.cur_max_dungeon_id() + (dungeons.cur_max_dungeon_id_boss_win() ? 1 : 0) - stages.front();
    return static_cast<float>(passed) / static_cast<float>(stages.size());
}

void WorldMapItem::init(int map_id) { _map_id = map_id; }

void WorldMapItem::show(int cur_map_id, int max_map_id) {
    // A marker on a land not shown yet has not woken; it is drawn when its land shows.
    if (!c_text_name) return;
    if (auto row = DungeonMapConfig::Get(_map_id)) c_text_name->setText(row->name());
    const float share = clearShare(_map_id, max_map_id);
    if (auto* progress = c_progress_bar->node()->getComponent<Tavrel::CircularProgress>().get()) {
        progress->min = 0;
        progress->max = 1;
        // Starts from empty at each show, so the ring fills up to the share over kProgressTime,
        // while the text below gives the final figure at once.
        progress->value = 0;
        engine::tween::floatTo({this, [progress] { return progress->value; }},
                               {this, [progress](float v) { progress->value = v; }}, share, kProgressTime);
    }
    // The cast cuts the fraction off: 2 of 3 stages reads 66%, and 100% appears only when the
    // share has reached 1.
    c_progress_value->setText(Lang::format("{0}% clear", static_cast<int>(share * kPercent)));
    c_flag_select->node()->setActive(_map_id == cur_map_id);
}

void WorldMapItem::onPointerClick(engine::PointerEventData&) {
    // Off while a land is being turned, so that a tap cannot enter a map during the fade.
    if (!_click_enable) return;
    Tavrel::uiHost().postSound("btn_map_enterclick", node());
    auto& dungeons = DungeonManager::getInstance();
    const int highest = dungeons.cur_max_map_id();
    if (_map_id > highest) {
        Prompt::autoAlert(Lang::get("CUR_MAP_IS_LOCK"));
        return;
    }
    if (_map_id < highest) {
        Prompt::autoAlert(Lang::get("CLEAR"));
        return;
    }
    // Reached only when this marker is the highest map. The campaign moves to it before the scene
    // is popped, so the screen underneath returns to the new map.
    dungeons.OnEnterMap(_map_id);
    Tavrel::SceneManager::instance().popScene();
}

// For an area whose last map is 8: highest map 6 means still to clear, highest map 9 means
// cleared, and highest map 8 is decided by that map's own share.
bool WorldMapAreaItem::uncleared(int area_map_id, int max_map_id) {
    if (area_map_id != max_map_id) return area_map_id > max_map_id;
    // The area ends on the highest map: it is cleared once that map's card reads 100%, its last boss beaten.
    return WorldMapItem::clearShare(area_map_id, max_map_id) < 1.f;
}

void WorldMapAreaItem::show(int, int max_map_id) {
    if (c_flag_unclear) c_flag_unclear->node()->setActive(uncleared(_map_id, max_map_id));
}

int WorldMapUIScene::mapOfSlot(int slot) {
    if (slot == 1) return 2;
    if (slot == 2) return 1;
    return slot;
}

// Looks up by map id, not by slot number; null when the map has no marker.
WorldMapItem* WorldMapUIScene::marker(int map_id) const {
    auto it = _map_dic.find(map_id);
    return it == _map_dic.end() ? nullptr : it->second.get();
}

void WorldMapUIScene::OnAwake() {
    WorldMapUISceneGen::OnAwake();
    engine::Node* maps = c_rotation_maps->node();
    _group = maps->getOrAddComponent<engine::CanvasGroup>();
    for (int n = 1; n <= MapConstConfig::Instance().max_map_id; ++n) {
        engine::Node* slot = maps->findDeep("dungeon_info_" + std::to_string(n));
        if (!slot) continue;
        auto* item = slot->getComponent<WorldMapItem>().get();
        if (!item) item = slot->addComponent<WorldMapItem>();
        item->init(mapOfSlot(n));
        // Keyed by the map the slot holds: the marker found in slot 1 is stored under 2.
        _map_dic[item->mapId()] = item;
    }
    for (int n = 1; n <= MapConstConfig::Instance().max_area_id; ++n) {
        engine::Node* slot = maps->findDeep("area_" + std::to_string(n));
        if (!slot) continue;
        auto* item = slot->getComponent<WorldMapAreaItem>().get();
        if (!item) item = slot->addComponent<WorldMapAreaItem>();
        auto row = DungeonAreaToMaxMapConfig::Get(n);
        if (!row) continue;
        // An area is judged by its last map alone. An area without a config row is skipped above,
        // so it never enters the dictionary and _showMap does not touch it.
        item->init(row->max_map);
        _area_item_dic[n] = item;
    }
    _MAX_LAND_ID = maps->childCount();
    // Lands are numbered from 1 and children from 0, so land 1 is child 0. The order of the
    // children is therefore the order in which the player turns the lands.
    for (int k = 1; k <= _MAX_LAND_ID; ++k) _land_item_dic[k] = maps->child(k - 1);
    engine::Node* top_slot = c_topinfo_slot->node();
    // Empties the slot before OnShowScene docks the top bar in it. It runs backwards so that
    // removing a child cannot shift the ones still to be visited.
    for (int i = top_slot->childCount() - 1; i >= 0; --i) top_slot->child(i)->destroy();
}

void WorldMapUIScene::OnShowScene(const engine::Any& param) {
    WorldMapUISceneGen::OnShowScene(param);
    if (auto* top = Tavrel::UIManager::instance().LoadUI<UserInfoTopUITpl>())
        top->Show(c_topinfo_slot->node(), true, true);
    // Drops any tilt that an earlier drag left behind.
    c_rotation_maps->node()->setLocalRotationZ(0);
    const int map_id = DungeonManager::getInstance().cur_map_id();
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::NONE);
    auto row = DungeonMapConfig::Get(map_id);
    c_text_cur_map_name->setText(row ? row->name() : std::string());
    c_episode_number->setText(Lang::get("Episode") + " " + std::to_string(map_id));
    auto land = DungeonMapToLandConfig::Get(map_id);
    // Without a land row the shown land stays as it was and the markers are not redrawn.
    if (!land) return;
    _cur_show_land = land->land;
    _showMap();
    c_zhuanchang_effect->node()->setActive(false);
}

void WorldMapUIScene::_showMap() {
    auto& dungeons = DungeonManager::getInstance();
    const int cur = dungeons.cur_map_id();
    const int highest = dungeons.cur_max_map_id();
    // The lands are switched first, so that markers on a land shown for the first time wake before
    // show() needs their text widget.
    for (auto& [k, land] : _land_item_dic)
        if (land) land->setActive(k == _cur_show_land);
    for (auto& [id, item] : _map_dic)
        if (item) item->show(cur, highest);
    for (auto& [id, item] : _area_item_dic)
        if (item) item->show(cur, highest);
    GuideSignals::trigger(ServerShared::SpecialTriggerType::SHOW_MAP);
}

// Moves by step lands, refusing to go past the first or last one. The turn is a chain: the effect
// plays for kChangeDelay, the maps fade out, the land is swapped while invisible, and the maps
// fade in. With 0.5 s for each stage it takes about 1.5 s, and calls made in that time are
// dropped, not queued.
void WorldMapUIScene::_changeLand(int step) {
    if (_changing_land) return;
    if (step > 0 && _cur_show_land >= _MAX_LAND_ID) return;
    if (step < 0 && _cur_show_land <= 1) return;
    _changing_land = true;
    for (auto& [id, item] : _map_dic)
        if (item) item->setClickEnable(false);
    restart(c_zhuanchang_effect->node());
    c_light_effect->node()->setActive(false);
    Tavrel::Global::Instance()->registerScheduleOnce(
        kChangeDelay, {this, [this, step] {
                           postSound("btn_worldmap_change");
                           auto* group = _group.get();
                           if (!group) return;
                           engine::tween::alpha(group, 0, kFadeTime)
                               .onComplete({this, [this, step, group] {
                                                // Done at zero alpha, so the player sees neither the
                                                // tilt snapping back nor the lands being exchanged.
                                                c_rotation_maps->node()->setLocalRotationZ(0);
                                                _cur_show_land += step;
                                                _showMap();
                                                engine::tween::alpha(group, 1, kFadeTime)
                                                    .onComplete({this, [this] {
                                                                     // Input comes back only after the fade-in, which
                                                                     // keeps two turns from overlapping on the same
                                                                     // canvas group.
                                                                     _changing_land = false;
                                                                     for (auto& [id, item] : _map_dic)
                                                                         if (item) item->setClickEnable(true);
                                                                     c_light_effect->node()->setActive(true);
                                                                 }});
                                            }});
                       }});
}

void WorldMapUIScene::onBeginDrag(engine::PointerEventData& e) { _begin = e.position; }

// Tilts the maps by one degree per kSwipeUnit dragged, against the drag. fmod keeps the sign, so
// negative angles are brought into 0 to 360 before the test. From 0, a move of 100 gives -2, then
// 358, which is within 3 degrees of upright and applied; a move of 200 gives 356, which is
// ignored, leaving the last tilt in place.
void WorldMapUIScene::onDrag(engine::PointerEventData& e) {
    engine::Node* maps = c_rotation_maps->node();
    float angle = std::fmod(maps->localEuler().z + e.delta.x / -kSwipeUnit, kFullTurn);
    if (angle < 0) angle += kFullTurn;
    if (angle <= kTiltLimit || angle >= kFullTurn - kTiltLimit) maps->setLocalRotationZ(angle);
}

// Measures the whole swipe from where it began, in units of kSwipeUnit, and needs more than 3 of
// them, that is, over 150. From x 500 to 300 gives 4 and turns to the next land; from 300 to 500
// gives -4 and turns to the previous one.
void WorldMapUIScene::onEndDrag(engine::PointerEventData& e) {
    const float steps = (_begin.x - e.position.x) / kSwipeUnit;
    bool asked = false;
    if (steps < -kSwipeSteps && _can_prev) {
        prevLand();
        asked = true;
    } else if (steps > kSwipeSteps && _can_next) {
        nextLand();
        asked = true;
    }
    // The guide's swipe step waits for the swipe itself, whether or not there was a land to turn to.
    if (asked) GuideSignals::trigger(ServerShared::SpecialTriggerType::SPECIAL_OPERATION);
}

// Blocks swiping back while the guide runs; swiping on stays possible because _can_next is not
// touched. Only onEndDrag checks these flags, so a direct prevLand() call still turns the land.
void WorldMapUIScene::EnterGuideMode(int, int sub_step) {
    _can_prev = false;
    if (sub_step == 1) c_event_blockers->node()->setActive(true);
    MainMenu::setButtonsMask(true);
}

// Undoes EnterGuideMode. It needs the same sub_step, or the blockers switched on for sub-step 1
// stay up.
void WorldMapUIScene::ExitGuideMode(int, int sub_step) {
    _can_prev = true;
    if (sub_step == 1) c_event_blockers->node()->setActive(false);
    MainMenu::setButtonsMask(false);
}
