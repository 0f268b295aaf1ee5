#pragma once
// The war map: the season's cities on a scrolling map, the top bar over it, and the action panel that a tap on
// a city opens. On the first map state in which the guild holds a city the map glides to its lowest-numbered
// one, once per scene; map state with results not yet seen opens the result dialogs. Removed from the guild,
// the player goes back to the lobby.
//
//   Tavrel::openScreen(CountryWarMapScreen{season_cfg->maps_id()});

#include <cstdint>
#include <memory>

#include "CountryWarMapUISceneGen.h"
#include "Game/CountryWar/ui/CountryWarMapController.h"
#include "engine/core/Any.h"
#include "engine/core/Ref.h"

class CountryWarCityClickUITpl;
class CountryWarTopUITpl;

class CountryWarMapUIScene : public UICodeGenerate::CountryWarMapUISceneGen {
  public:
    static void Open(const CountryWarMapInfo& info);

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    void OnDestroyed() override;

    void MoveTo(int32_t city_index);
    // As a tap on the city.
    void MoveToCityAndOpenDialog(int32_t city_id);
    // Scrolling back on; the panel's close runs it.
    void OnClickDisable();

    CountryWarMapController* map() const { return _map.get(); }
    CountryWarCityClickUITpl* panel() const { return _city_click; }
    CountryWarTopUITpl* top() const { return _top.get(); }
    bool auto_move() const { return _auto_move; }

  private:
    void _InitMap(const CountryWarMapInfo& info);
    void _OnCityClick(int32_t city_id);
    void _UpdateInfo(const engine::Any& = {});
    void _OnDeclareNotify(const engine::Any& = {});
    void _OnNotifyBeKickOut();

    bool _auto_move = true;
    CountryWarCityClickUITpl* _city_click = nullptr;
    engine::Ref<CountryWarTopUITpl> _top;
    std::unique_ptr<CountryWarMapController> _map;
    CountryWarMapInfo _map_info;
};
