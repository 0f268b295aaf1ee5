/*
 * Builds the war map from the object template of the season's map and keeps its cities up to date.
 * Rebind loads the map and gives each usable child of the All_City node a CityController, which
 * draws through its marker. While the map is shown, a tick each second, the declare event and
 * goods updates refresh the cities and the goods effects standing on them. A click travels from
 * the city's button through its controller to the callback last given to Rebind. Loading another
 * map, or destroying this object, releases all cities before the map's node goes.
 */
#include "Game/CountryWar/ui/CountryWarMapController.h"

#include <algorithm>

#include "Game/Common/PictureUtils.h"
#include "Game/CountryWar/CityIndex.h"
#include "Game/CountryWar/CountryWarConfigs.h"
#include "Game/CountryWar/CountryWarProxy.h"
#include "Game/CountryWar/CountryWarUtils.h"
#include "Game/CountryWar/ui/CountryWarCityDescUITpl.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "framework/assets/ObjectTemplateLoadManager.h"
#include "framework/core/Observer.h"
#include "framework/core/PathConst.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/UIBinder.h"

namespace {

using Embattle = ProtoMessage::MsgCountryWarEmbattleInfo;

constexpr float kMoveSeconds = 0.5f;
// The city pictures standing on the map, by city size.
constexpr const char* kCityPictures = "Assets/Textures/UIResources/Common/~pictures/CountryWar/";
constexpr std::string_view kTemplateExtension = ".objecttemplate";

// Gives null for a missing binder as well as a missing key, so a template may leave a part out and
// the callers only test the node.
engine::Node* boundNode(const Tavrel::UIBinder* binder, std::string_view key) {
    if (!binder) return nullptr;
    auto* component = binder->GetUIComponent<engine::Component>(key, false);
    return component ? component->node() : nullptr;
}

// The city's own binding: on the child itself, or on the template laid inside it.
Tavrel::UIBinder* cityBinder(engine::Node* child) {
    if (auto own = child->getComponent<Tavrel::UIBinder>()) return own.get();
    // Only direct children are searched, and the first one with a binder wins.
    for (std::size_t i = 0; i < child->childCount(); ++i)
        if (auto nested = child->child(i)->getComponent<Tavrel::UIBinder>()) return nested.get();
    return nullptr;
}

}  // namespace

// ---- map info ----

CountryWarMapInfo::CountryWarMapInfo() {
    // Without season info map_id keeps its default from the declaration.
    if (const auto& info = CountryWarProxy::getInstance().season_info) map_id = info->maps_id();
}

// The map's string form appears twice, in the folder and in the file name: "2" gives a path ending
// in CountryWar/Map_2/CountryWarMap2.objecttemplate.
std::string CountryWarMapInfo::ToLoadPath() const {
    return std::string(Tavrel::PathConst::PATH_UI_OBJECTTEMPLATES) + "CountryWar/Map_" + ToString() + "/CountryWarMap" +
           ToString() + ".objecttemplate";
}

// ---- one city ----

CountryWarMapController::CityController::~CityController() {
    if (_city_button) _city_button->onClick.removeAll();
    // Undoes the attach in Bind. The city listens from Bind until it is destroyed, not only while
    // the map is shown, so a controller must not go away without this.
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_DECLARE, {this, &CityController::_UpdateInfo});
}

// Ties the controller to its node. Every bound part is optional: without a binder there is no
// button, picture or marker, yet the root is kept, so the map can still move to the city. A null
// root leaves the controller unbound and not listening.
void CountryWarMapController::CityController::Bind(engine::Node* root, int32_t city_index, const std::string& city_name,
                                                   CountryWarCityClickEvent click) {
    if (!root) return;
    _root = root;
    _city_index = city_index;
    _click = std::move(click);
    _city_name = city_name;
    const Tavrel::UIBinder* binder = cityBinder(root);
    if (binder) {
        _city_button = binder->GetUIComponent<engine::Button>("City_Button", false);
        _particle_down = boundNode(binder, "Partical_Down");
        _particle_up = boundNode(binder, "Partical_Up");
        if (_city_button) _city_button->onClick.add({this, &CityController::_OnClick});
        _picture = binder->GetUIComponent<engine::Image>("City_Picture", false);
        if (engine::Node* marker = boundNode(binder, "CountryWarCityDescUITpl")) {
            _marker = Tavrel::SceneObjectEx::AddComponentIfNeeded<CountryWarCityDescUITpl>(marker);
            _marker->Bind();
        }
    }
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_DECLARE, {this, &CityController::_UpdateInfo}, false);
}

void CountryWarMapController::CityController::SetPicture(int32_t level) {
    // Indexed directly by level, so entry 0 only fills the gap; the check below lets through 1 to
    // 3.
    static const char* const kPictures[] = {"city_small", "city_small", "city_middle", "city_big"};
    if (!_picture || level < 1 || level > 3) return;
    _picture->setSprite(
        Utils::loadSprite(std::string(kCityPictures) + kPictures[level] + ".png", _marker ? _marker->ownerKey() : 0));
    // The square's side follows the level: 150 for 1, 180 for 2 and 220 for 3.
    const float side = level == 3 ? 220.0f : level == 2 ? 180.0f : 150.0f;
    _picture->node()->setSizeDelta({side, side});
}

void CountryWarMapController::CityController::_OnClick() {
    if (_click) _click(_city_index);
}

void CountryWarMapController::CityController::_UpdateInfo(const engine::Any&) { Refresh(); }

// Redraws the marker from the proxy's current data. The toggle state comes first because it needs
// only the index and is set even when the city has no info yet.
void CountryWarMapController::CityController::Refresh() {
    SetToggleState();
    auto city = CountryWarProxy::getInstance().GetCityInfo(_city_index);
    if (!city) return;
    CountryWarEmbattlePtr defender;
    std::vector<CountryWarEmbattlePtr> attackers;
    // The call fills defender and attackers besides its result, and defender may be set even when
    // it returns false. That gives four cases: at war or only named, each drawn from the
    // defender's entry if there is one and from the city's own info otherwise.
    if (CountryWarUtils::IsCityInDeclare(city, defender, attackers, true)) {
        if (defender)
            EnableInWar(defender.get(), attackers);
        else
            EnableInWar(city.get(), attackers);
    } else if (defender) {
        EnableName(_city_name, defender.get());
    } else {
        EnableName(_city_name, city.get());
    }
}

void CountryWarMapController::CityController::EnableName(const std::string& city_name,
                                                         const ProtoMessage::MsgCountryWarCityInfo* city) {
    if (_marker) _marker->EnableName(_city_index, city_name, city);
}

void CountryWarMapController::CityController::EnableName(const std::string& city_name, const Embattle* defender) {
    if (_marker) _marker->EnableName(_city_index, city_name, defender);
}

void CountryWarMapController::CityController::EnableInWar(const ProtoMessage::MsgCountryWarCityInfo* city,
                                                          const std::vector<CountryWarEmbattlePtr>& attackers) {
    if (_marker) _marker->EnableInWar(_city_index, city, attackers);
}

void CountryWarMapController::CityController::EnableInWar(const Embattle* defender,
                                                          const std::vector<CountryWarEmbattlePtr>& attackers) {
    if (_marker) _marker->EnableInWar(_city_index, defender, attackers);
}

void CountryWarMapController::CityController::SetToggleState() {
    if (_marker) _marker->SetToggleState(CountryWarUtils::GetCityState(_city_index));
}

engine::Node* CountryWarMapController::CityController::root() const { return _root.get(); }
engine::Node* CountryWarMapController::CityController::particle_up() const { return _particle_up.get(); }
engine::Node* CountryWarMapController::CityController::particle_down() const { return _particle_down.get(); }
CountryWarCityDescUITpl* CountryWarMapController::CityController::marker() const { return _marker.get(); }

// ---- the map ----

std::function<std::unique_ptr<CountryWarMapController::CityController>()> CountryWarMapController::ControllerOf(
    int32_t level) {
    // Every size draws the same way today; the table is where a size would get a controller of its own.
    static const std::map<CityLevel, std::function<std::unique_ptr<CityController>()>> kinds = {
        {CityLevel::Small, [] { return std::make_unique<CityController>(); }},
        {CityLevel::Middle, [] { return std::make_unique<CityController>(); }},
        {CityLevel::Big, [] { return std::make_unique<CityController>(); }},
    };
    // A level outside the table yields an empty function, which Rebind tests before calling it.
    auto found = kinds.find(static_cast<CityLevel>(level));
    return found == kinds.end() ? nullptr : found->second;
}

CountryWarMapController::CountryWarMapController(engine::Node* map_root, const CountryWarMapInfo& map_info,
                                                 CountryWarCityClickEvent click)
    : _map_root(map_root) {
    Rebind(map_info, std::move(click));
}

CountryWarMapController::~CountryWarMapController() {
    // Runs before the release because it still walks the cities; it also takes the tick and the
    // observers off an object that is about to disappear.
    OnHide();
    ReleaseLast();
}

// Switches to the given map, or only swaps the click callback when that map is already the current
// one.
void CountryWarMapController::Rebind(const CountryWarMapInfo& map_info, CountryWarCityClickEvent click) {
    _click = std::move(click);
    // The callback above is replaced before this return. Cities reach it through this object and
    // not through a copy, so the ones already built use the new callback at once.
    if (_has_map && map_info.ToString() == _map_info.ToString()) return;
    ReleaseLast();
    _map_info = map_info;
    _has_map = true;
    engine::Node* instance =
        Tavrel::ObjectTemplateLoadManager::Instance().LoadSync(map_info.ToLoadPath(), _map_root.get());
    if (!instance) return;
    _map_object = instance;
    // The anchors span the whole parent and the pivot is its centre, so the map fills the root
    // whatever its size.
    instance->setAnchors({0, 0}, {1, 1});
    instance->setPivot({0.5f, 0.5f});
    instance->stretch();
    auto binder = instance->getComponent<Tavrel::UIBinder>();
    if (!binder) return;
    _content = boundNode(binder.get(), "Rect_Content");
    if (!_content) return;
    // The scroll rect sits above the content in the template and has to be told which node it
    // scrolls. MoveTo later uses it as the view.
    if (auto scroll = _content->getComponentInParent<engine::ScrollRect>()) {
        _scroll = scroll.get();
        _scroll->setContent(_content.get());
    }
    engine::Node* all_city = boundNode(binder.get(), "All_City");
    if (!all_city) return;
    for (std::size_t i = 0; i < all_city->childCount(); ++i) {
        engine::Node* child = all_city->child(i);
        auto index = child->getComponent<CityIndex>();
        // Children without an index component are decoration as far as this loop goes and get no
        // controller.
        if (!index) continue;
        const int32_t city_id = index->index();
        auto config = CountryWarCityConfig::Get(city_id);
        // Skips indices without a config row and repeated ones: if two children carry index 5, the
        // first gets the controller and the second is left alone.
        if (!config || _configs.contains(city_id)) continue;
        _configs.set(city_id, config);
        auto make = ControllerOf(config->level);
        // The city's config is already recorded here, so _configs can hold a city that _cities
        // lacks.
        if (!make) {
            engine::log::error("CityLevel is out of range, current level = {}", config->level);
            continue;
        }
        auto controller = make();
        // Binding comes before SetPicture, which needs the image and the marker found there.
        controller->Bind(child, city_id, config->name(), {this, [this](int32_t id) {
                                                              if (_click) _click(id);
                                                          }});
        controller->SetPicture(config->level);
        _cities.set(city_id, std::move(controller));
    }
}

void CountryWarMapController::ReleaseLast() {
    // The controllers go first, while the map's nodes still exist, since their destructors take
    // the click handlers off the buttons. The tween is killed before the node it moves is
    // destroyed.
    _cities = {};
    _configs = {};
    if (_last_move) _last_move->kill();
    _last_move.reset();
    if (_map_object) _map_object->destroy();
    _map_object.reset();
    _content.reset();
    _has_map = false;
}

void CountryWarMapController::OnShow() {
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &CountryWarMapController::_Tick});
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_GOODS_UPDATE,
                                   {this, &CountryWarMapController::_OnUseGoods});
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_DECLARE, {this, &CountryWarMapController::_UpdateInfo},
                                   false);
    for (auto& [id, city] : _cities) city->OnShow();
}

void CountryWarMapController::OnHide() {
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &CountryWarMapController::_Tick});
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_GOODS_UPDATE,
                                   {this, &CountryWarMapController::_OnUseGoods});
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_DECLARE, {this, &CountryWarMapController::_UpdateInfo});
    for (auto& [id, city] : _cities) city->OnHide();
}

void CountryWarMapController::_Tick() { RefreshAllCityDisplay(); }

void CountryWarMapController::_UpdateInfo(const engine::Any&) { RefreshAllCityDisplay(); }

// Reacts only to an update that carries a use result; any other payload is ignored here. The
// effect is placed at once and the city's marker redrawn with it.
void CountryWarMapController::_OnUseGoods(const engine::Any& arg) {
    if (const auto* reply = arg.tryGet<ProtoMessage::MsgCountryWarUseGoodsResult>())
        UseGoods(reply->embattle().city_id(), reply->embattle().goods_id(), true);
}

void CountryWarMapController::RefreshAllCityDisplay() {
    for (auto& [id, city] : _cities) RefreshCityDisplay(id, true);
}

// Redraws one city and, if asked, brings its effects in line with the goods the player's side has
// there. It calls UseGoods with false, and UseGoods calls back here with false, so neither can
// send the other round in a loop.
void CountryWarMapController::RefreshCityDisplay(int32_t city_index, bool refresh_partical) {
    CityController* controller = city(city_index);
    if (!controller) return;
    // Without info from the proxy both the marker and the effects stay as they are.
    if (!CountryWarProxy::getInstance().GetCityInfo(city_index)) return;
    controller->Refresh();
    if (refresh_partical) UseGoods(city_index, CountryWarUtils::GetCityMineGoodID(city_index), false);
}

CountryWarMapController::CityController* CountryWarMapController::city(int32_t city_index) const {
    // The result is borrowed from _cities and ends with the next ReleaseLast, so callers should
    // not keep it.
    const auto* found = _cities.find(city_index);
    return found ? found->get() : nullptr;
}

engine::Node* CountryWarMapController::GetCityRect(int32_t index) const {
    CityController* controller = city(index);
    return controller ? controller->root() : nullptr;
}

engine::Node* CountryWarMapController::rect_content() const { return _content.get(); }

engine::Tween* CountryWarMapController::last_move() const { return _last_move.get(); }

void CountryWarMapController::set_scroll_rect(bool enabled) {
    if (_scroll) _scroll->setEnabled(enabled);
}

// Scrolls the map so that the city comes as near to the middle of the view as the content's edges
// allow. Does nothing for an unknown city or before a map is loaded.
void CountryWarMapController::MoveTo(int32_t index) {
    engine::Node* rect = GetCityRect(index);
    if (!rect || !_content || !_content->parent()) return;
    // Measured where the content lies, so that the view's middle meets the city whatever the anchors.
    engine::Node* space = _content->parent();
    // Without a scroll rect the map's root serves as the view.
    engine::Node* view = _scroll ? _scroll->node() : _map_root.get();
    const engine::Rect view_rect = view->rect();
    const glm::vec2 view_min = space->toLocal(view->toWorld({view_rect.x, view_rect.y}));
    const glm::vec2 view_max = space->toLocal(view->toWorld({view_rect.xMax(), view_rect.yMax()}));
    const engine::Rect content_rect = _content->rect();
    // A move still running is finished first, so the content and the city are measured at its end
    // position. Measured halfway, the new target would start from a place the content is just
    // leaving.
    if (_last_move) _last_move->complete();
    const glm::vec2 content_min = space->toLocal(_content->toWorld({content_rect.x, content_rect.y}));
    const glm::vec2 content_max = space->toLocal(_content->toWorld({content_rect.xMax(), content_rect.yMax()}));
    const glm::vec2 city = space->toLocal(rect->toWorld({0, 0}));
    // The shift that would centre the city, then limited per axis. With the view from -100 to 100,
    // the content from -300 to 300 and the city at 250, the shift wanted is -250; the limits are
    // 100 - 300 = -200 and -100 + 300 = 200, so it becomes -200 and the content's right edge stops
    // at the view's. The limits are in order when the content is at least as large as the view.
    glm::vec2 delta = (view_min + view_max) * 0.5f - city;
    // The content stops at its edges: it never leaves a part of the view uncovered.
    for (int axis = 0; axis < 2; ++axis)
        delta[axis] = std::clamp(delta[axis], view_max[axis] - content_max[axis], view_min[axis] - content_min[axis]);
    // The shift was measured in the parent's space, where the anchored position moves too, so it
    // can simply be added.
    const glm::vec2 target = _content->anchoredPosition() + delta;
    // The tween is remembered so that the next move can complete it and ReleaseLast can kill it.
    _last_move = &engine::tween::moveAnchored(_content.get(), target, kMoveSeconds).setEase(engine::Ease::Linear);
}

// Goods id 0 removes all effects of the city; another id adds the effects its config names.
void CountryWarMapController::UseGoods(int32_t city_index, int32_t goods_id, bool refresh_display) {
    CityController* controller = city(city_index);
    if (!controller) return;
    auto& particles = controller->goods_particle();
    if (goods_id == 0) {
        for (auto& [name, particle] : particles)
            if (particle) particle->destroy();
        // The names have to go along with the nodes, otherwise the check in place would take the
        // effects as still standing and never load them again.
        particles.clear();
    } else {
        auto goods = CountryWarGoodsConfig::Get(goods_id);
        // An unknown id changes nothing, and the marker is not redrawn either.
        if (!goods) return;
        auto place = [&](const std::string& name, engine::Node* parent) {
            // The map of names makes repeated calls cheap: the tick comes through here every
            // second, and an effect already placed is not loaded again. An empty name or a missing
            // parent node means that layer has no effect.
            if (name.empty() || particles.count(name) || !parent) return;
            std::string path = CountryWarUtils::GoodsParticlePath(name);
            if (path.empty()) return;
            // The effect is an object template of that name.
            if (!path.ends_with(kTemplateExtension)) path += kTemplateExtension;
            // Recorded only when the load gave a node, so a failed one is tried again at the next
            // call.
            if (engine::Node* made = Tavrel::ObjectTemplateLoadManager::Instance().LoadSync(path, parent))
                particles[name] = made;
        };
        place(goods->particle_down_name, controller->particle_down());
        place(goods->particle_up_name, controller->particle_up());
    }
    // False when the call comes from RefreshCityDisplay, which has just redrawn the marker itself.
    if (refresh_display) RefreshCityDisplay(city_index, false);
}

// Flips each of the two nodes by its own state, so if one is on and the other off they swap. A
// node the content lacks is passed over.
void CountryWarMapController::SwitchParticleActive() {
    if (!_content) return;
    for (const char* name : {"ParticalDown", "ParticalUp"})
        if (engine::Node* child = _content->child(name)) child->setActive(!child->activeSelf());
}
