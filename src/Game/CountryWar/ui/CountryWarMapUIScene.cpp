/*
 * Checks the scene's map parameter, asks the server for the war's state, and builds or rebinds one
 * map controller that draws the cities. Taps and the map actions registered with CountryWarUtils
 * both end in that controller's MoveTo; a tap also stops the scrolling and fills the action panel.
 * While the scene is shown, observers redraw the cities and open waiting results. What OnShowScene
 * attaches, OnHideScene detaches, and the panel node, lent to the map's content, returns to the
 * scene on hide and on destroy.
 */
#include "Game/CountryWar/ui/CountryWarMapUIScene.h"

#include <stdexcept>

#include "Game/CountryWar/CountryWarCommand.h"
#include "Game/CountryWar/CountryWarProxy.h"
#include "Game/CountryWar/CountryWarScreens.h"
#include "Game/CountryWar/CountryWarUtils.h"
#include "Game/CountryWar/ui/CountryWarCityClickUITpl.h"
#include "Game/CountryWar/ui/CountryWarDialogs.h"
#include "Game/CountryWar/ui/CountryWarTopUITpl.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Lobby/LobbyScreens.h"
#include "engine/core/Node.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const Tavrel::ScreenClass<CountryWarMapUIScene> kScene{"CountryWar/CountryWarMapUIScene"};
// Opening a CountryWarMapScreen ends in Open, its map id wrapped in a CountryWarMapInfo, the one
// parameter type OnShowScene accepts.
const Tavrel::ScreenEntry<CountryWarMapScreen> kEntry{
    [](const CountryWarMapScreen& s) { CountryWarMapUIScene::Open(CountryWarMapInfo(s.map_id)); }};
}  // namespace

void CountryWarMapUIScene::Open(const CountryWarMapInfo& info) {
    Tavrel::SceneManager::instance().pushScene<CountryWarMapUIScene>(info);
}

void CountryWarMapUIScene::OnAwake() {
    CountryWarMapUISceneGen::OnAwake();
    if (c_countrywarcityclickuitpl) {
        _city_click =
            Tavrel::SceneObjectEx::AddComponentIfNeeded<CountryWarCityClickUITpl>(c_countrywarcityclickuitpl->node());
        // The panel reports its closing here, which undoes the scroll lock that _OnCityClick sets.
        _city_click->on_disable = {this, &CountryWarMapUIScene::OnClickDisable};
        _city_click->SetVisible(false);
    }
}

void CountryWarMapUIScene::OnShowScene(const engine::Any& param) {
    // `info` is null both for an empty param and for one of another type; the two cases throw
    // different exceptions. Each pops the scene first, so a scene without a map doesn't stay on
    // the stack.
    const auto* info = param.tryGet<CountryWarMapInfo>();
    if (param.empty()) {
        Tavrel::SceneManager::instance().popScene();
        throw std::logic_error("Open CountryWarMapUIScene need param");
    }
    if (!info) {
        Tavrel::SceneManager::instance().popScene();
        throw std::invalid_argument("Open CountryWarMapUIScene need CountryWarMapInfo param");
    }
    CountryWarCommand::RequestGetMaps();
    CountryWarCommand::RequestGetMapsPKList();
    // The controller has to exist before the observers go on, since _UpdateInfo skips its redraw
    // without one.
    _InitMap(*info);
    CountryWarMapUISceneGen::OnShowScene(param);
    GuildProxy::getInstance().OnNotifyBeKickOut.add({this, &CountryWarMapUIScene::_OnNotifyBeKickOut});
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_MAP_INFO_UPDATE,
                                   {this, &CountryWarMapUIScene::_UpdateInfo});
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_DECLARE_NOTIFY,
                                   {this, &CountryWarMapUIScene::_OnDeclareNotify}, false);
    CountryWarUtils::SetMapActions({this, &CountryWarMapUIScene::MoveTo},
                                   {this, &CountryWarMapUIScene::MoveToCityAndOpenDialog});
    _top = Tavrel::UIManager::instance().LoadUI<CountryWarTopUITpl>();
    if (_top && c_topinfo_slot) _top->Show(c_topinfo_slot->node());
    if (_map) _map->OnShow();
}

void CountryWarMapUIScene::_InitMap(const CountryWarMapInfo& info) {
    _map_info = info;
    CountryWarCityClickEvent click{this, &CountryWarMapUIScene::_OnCityClick};
    // The controller is built on the first show only. Later shows rebind it, so the same map id
    // keeps its loaded layout.
    if (!_map)
        _map = std::make_unique<CountryWarMapController>(c_map_root ? c_map_root->node() : node(), _map_info, click);
    else
        _map->Rebind(_map_info, click);
    if (_city_click) {
        _city_click->SetVisible(false);
        // Under the content the panel scrolls together with the cities. Without a content node it
        // stays where it is.
        if (engine::Node* content = _map->rect_content()) _city_click->node()->setParent(content, false);
    }
}

void CountryWarMapUIScene::OnHideScene() {
    if (_city_click) _city_click->node()->setParent(node(), false);
    CountryWarMapUISceneGen::OnHideScene();
    GuildProxy::getInstance().OnNotifyBeKickOut.remove({this, &CountryWarMapUIScene::_OnNotifyBeKickOut});
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_MAP_INFO_UPDATE,
                                   {this, &CountryWarMapUIScene::_UpdateInfo});
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_DECLARE_NOTIFY,
                                   {this, &CountryWarMapUIScene::_OnDeclareNotify});
    // Empty callbacks replace the ones set on show, so that a dialog's request to move the map no
    // longer reaches a hidden scene.
    CountryWarUtils::SetMapActions({}, {});
    if (_map) _map->OnHide();
}

void CountryWarMapUIScene::OnDestroyed() {
    // The panel lives under the map's content while shown: it leaves before the map goes.
    if (_city_click) _city_click->node()->setParent(node(), false);
    if (_top) Tavrel::UIManager::instance().RemoveUI(_top.get());
    _top.reset();
    if (_map) _map->ReleaseLast();
    _map.reset();
    CountryWarMapUISceneGen::OnDestroyed();
}

void CountryWarMapUIScene::MoveTo(int32_t city_index) {
    if (_map) _map->MoveTo(city_index);
}

void CountryWarMapUIScene::MoveToCityAndOpenDialog(int32_t city_id) { _OnCityClick(city_id); }

void CountryWarMapUIScene::OnClickDisable() {
    if (_map) _map->set_scroll_rect(true);
}

void CountryWarMapUIScene::_OnCityClick(int32_t city_id) {
    // This test comes before any change, so a refused tap leaves the scrolling on and the panel as
    // it was.
    if (CountryWarUtils::IsInMoBaiStage()) return Prompt::autoAlert(Lang::get("活动已结束，无法操作"));
    if (!_map) return;
    _map->set_scroll_rect(false);
    _map->MoveTo(city_id);
    if (_city_click) _city_click->SetInfo(_map->GetCityRect(city_id), city_id);
}

void CountryWarMapUIScene::_UpdateInfo(const engine::Any&) {
    // A new map state redraws the cities at once rather than at the next second's redraw.
    if (_map) _map->RefreshAllCityDisplay();
    // The flag falls only once a city was found. An update that yields -1 leaves it set, and the
    // next update tries again; after one glide, later updates leave the map where the player put
    // it.
    if (_auto_move) {
        const int32_t city = CountryWarUtils::GetFirstOwnedCity();
        if (city != -1) {
            MoveTo(city);
            _auto_move = false;
        }
    }
    if (!CountryWarProxy::getInstance().not_look_pk_report_queue.empty()) {
        if (CountryWarUtils::InBattleTime())
            CountryWarDialogs::OpenDirectResult();
        else
            CountryWarDialogs::OpenNewResult(false);
    }
}

// The notice's payload isn't read; the whole map state is requested again instead.
void CountryWarMapUIScene::_OnDeclareNotify(const engine::Any&) { CountryWarCommand::RequestGetMaps(); }

void CountryWarMapUIScene::_OnNotifyBeKickOut() {
    Prompt::autoAlert(Lang::get("您已被踢出公会"));
    Tavrel::openScreen(LobbyScreen{});
}
