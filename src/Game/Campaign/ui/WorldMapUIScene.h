#pragma once
// The campaign's maps on lands (pages) that the player turns by swiping. Each map marker shows its name and how
// much of it is cleared; each area marker whether it is still to clear. Only the highest map can be entered,
// which moves the campaign on to it and returns there; any other map answers with a toast.
//
// World-map slot 1 holds map 2 and slot 2 holds map 1; every other slot n holds map n.

#include <map>

#include "WorldMapAreaItemGen.h"
#include "WorldMapDungeonItemGen.h"
#include "WorldMapUISceneGen.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

class WorldMapItem : public UICodeGenerate::WorldMapDungeonItemGen, public engine::IPointerClickHandler {
  public:
    static constexpr float kProgressTime = 0.5f;
    void init(int map_id);
    void show(int cur_map_id, int max_map_id);
    void setClickEnable(bool enable) { _click_enable = enable; }
    void onPointerClick(engine::PointerEventData& e) override;
    int mapId() const { return _map_id; }
    // The cleared share of a map as the marker shows it.
    static float clearShare(int map_id, int max_map_id);

  private:
    int _map_id = 0;
    bool _click_enable = true;
};

class WorldMapAreaItem : public UICodeGenerate::WorldMapAreaItemGen {
  public:
    void init(int map_id) { _map_id = map_id; }
    void show(int cur_map_id, int max_map_id);
    // Whether an area whose last map is that one is still to clear, the highest map being that other one.
    static bool uncleared(int area_map_id, int max_map_id);

  private:
    int _map_id = 0;
};

class WorldMapUIScene : public UICodeGenerate::WorldMapUISceneGen,
                        public Tavrel::IGuideUI,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
  public:
    static constexpr const char* PREFAB_PATH = "Map/WorldMapUIScene";
    static constexpr float kChangeDelay = 0.5f;
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kSwipeUnit = 50.f;
    static constexpr float kSwipeSteps = 3.f;
    static constexpr float kTiltLimit = 3.f;

    // The map a world-map slot holds.
    static int mapOfSlot(int slot);

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;
    void nextLand() { _changeLand(1); }
    void prevLand() { _changeLand(-1); }
    void EnterGuideMode(int step, int sub_step) override;
    void ExitGuideMode(int step, int sub_step) override;

    int shownLand() const { return _cur_show_land; }
    int landCount() const { return _MAX_LAND_ID; }
    WorldMapItem* marker(int map_id) const;

  private:
    void _showMap();
    void _changeLand(int step);

    int _MAX_LAND_ID = 0;
    std::map<int, engine::Ref<WorldMapItem>> _map_dic;
    std::map<int, engine::Ref<WorldMapAreaItem>> _area_item_dic;
    std::map<int, engine::Ref<engine::Node>> _land_item_dic;
    engine::Ref<engine::CanvasGroup> _group;
    int _cur_show_land = -1;
    bool _changing_land = false;
    glm::vec2 _begin{0, 0};
    bool _can_prev = true;
    bool _can_next = true;
};
