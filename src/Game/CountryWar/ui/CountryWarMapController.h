#pragma once
// Runs one season map inside the war map scene: instantiates the map's layout under the scene's map root, gives
// every city of its "All_City" container a city controller, keeps the markers and the war goods' effects in step
// with CountryWarProxy (once a second while shown, and on every declaration or use of goods), and scrolls the map
// so that a chosen city stands in the middle.
//
//   CountryWarMapController map(c_map_root->node(), CountryWarMapInfo(2), {this, &Scene::onCityClick});
//   map.OnShow();            // live refresh on
//   map.MoveTo(city_id);     // half a second's glide, clamped to the map's edges
//
// A map layout's root binds "Rect_Content" (the scrolled content, measured from its lower-left corner) and
// "All_City"; each direct child of All_City carries a CityIndex and, below it, the city's own binding with
// "City_Button", "Partical_Down", "Partical_Up" and the marker "CountryWarCityDescUITpl". A child without a
// CityIndex, with an id the city table lacks or with an id already taken is left out.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "CountryWarProtocol.pb.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/util/OrderedMap.h"

namespace engine {
class Button;
class Image;
class Node;
class ScrollRect;
class Tween;
}  // namespace engine
namespace Tavrel {
class UIBinder;
}
class CountryWarCityDescUITpl;
struct CountryWarCityConfig;

// The clicked city's id.
using CountryWarCityClickEvent = engine::Callback<void(int32_t)>;

// The map a war map scene shows.
struct CountryWarMapInfo {
    // The season's map (CountryWarProxy::season_info), or map 1 while none is joined.
    CountryWarMapInfo();
    explicit CountryWarMapInfo(int32_t map_id) : map_id(map_id) {}
    int32_t map_id = 1;
    std::string ToString() const { return std::to_string(map_id); }
    // The map's layout, one per map id.
    std::string ToLoadPath() const;
};

class CountryWarMapController : public engine::Object {
  public:
    // City sizes, as the city table's `level` column gives them.
    enum class CityLevel : int32_t { Small = 1, Middle = 2, Big = 3 };

    // One city of the map: its binding, its marker and the war goods' effects placed on it.
    class CityController : public engine::Object {
      public:
        CityController() = default;
        ~CityController() override;

        // Nothing for a missing node.
        void Bind(engine::Node* root, int32_t city_index, const std::string& city_name, CountryWarCityClickEvent click);
        void OnShow() {}
        void OnHide() {}
        // The marker's state toggle, then the view the city's state asks for (see RefreshCityDisplay).
        void Refresh();
        void EnableName(const std::string& city_name, const ProtoMessage::MsgCountryWarCityInfo* city);
        void EnableName(const std::string& city_name, const ProtoMessage::MsgCountryWarEmbattleInfo* defender);
        void EnableInWar(const ProtoMessage::MsgCountryWarCityInfo* city,
                         const std::vector<std::shared_ptr<ProtoMessage::MsgCountryWarEmbattleInfo>>& attackers);
        void EnableInWar(const ProtoMessage::MsgCountryWarEmbattleInfo* defender,
                         const std::vector<std::shared_ptr<ProtoMessage::MsgCountryWarEmbattleInfo>>& attackers);
        void SetToggleState();
        // The city's picture, by its size.
        void SetPicture(int32_t level);

        int32_t city_index() const { return _city_index; }
        engine::Node* root() const;
        engine::Node* particle_up() const;
        engine::Node* particle_down() const;
        std::map<std::string, engine::Ref<engine::Node>>& goods_particle() { return _goods_particle; }
        CountryWarCityDescUITpl* marker() const;

      private:
        void _UpdateInfo(const engine::Any&);
        void _OnClick();
        engine::Ref<engine::Node> _root, _particle_down, _particle_up;
        engine::Ref<engine::Button> _city_button;
        engine::Ref<engine::Image> _picture;
        engine::Ref<CountryWarCityDescUITpl> _marker;
        std::string _city_name;
        int32_t _city_index = 0;
        CountryWarCityClickEvent _click;
        std::map<std::string, engine::Ref<engine::Node>> _goods_particle;
    };

    CountryWarMapController(engine::Node* map_root, const CountryWarMapInfo& map_info, CountryWarCityClickEvent click);
    ~CountryWarMapController() override;

    // Shows the map; the same map id keeps what is loaded.
    void Rebind(const CountryWarMapInfo& map_info, CountryWarCityClickEvent click);
    void OnShow();
    void OnHide();
    void RefreshAllCityDisplay();
    void RefreshCityDisplay(int32_t city_index, bool refresh_partical);
    void MoveTo(int32_t index);
    engine::Node* GetCityRect(int32_t index) const;
    // Goods id 0 clears the city's effects; another id adds its two effects, each name once.
    void UseGoods(int32_t city_index, int32_t goods_id, bool refresh_display);
    void SwitchParticleActive();
    void ReleaseLast();

    const CountryWarMapInfo& map_info() const { return _map_info; }
    engine::Node* rect_content() const;
    void set_scroll_rect(bool enabled);
    std::size_t city_count() const { return _cities.size(); }
    CityController* city(int32_t city_index) const;
    // The glide MoveTo started last (none once it ended).
    engine::Tween* last_move() const;

    // The controller class of a city size; none for a size outside the table.
    static std::function<std::unique_ptr<CityController>()> ControllerOf(int32_t level);

  private:
    void _UpdateInfo(const engine::Any&);
    void _OnUseGoods(const engine::Any&);
    void _Tick();

    CountryWarMapInfo _map_info;
    bool _has_map = false;
    engine::Ref<engine::ScrollRect> _scroll;
    engine::Ref<engine::Node> _map_root, _map_object, _content;
    engine::Ref<engine::Tween> _last_move;
    engine::OrderedMap<int32_t, std::unique_ptr<CityController>> _cities;
    engine::OrderedMap<int32_t, engine::Ptr<CountryWarCityConfig>> _configs;
    CountryWarCityClickEvent _click;
};
