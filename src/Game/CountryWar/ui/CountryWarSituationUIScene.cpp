/*
 * Shows the state of the war in one scene with four tabbed panels: map holdings with the season
 * log, the guild's own and nearby cities, the score ranking, and the honor throne. The scene
 * attaches the panels, registers each with its toggle in the panel control, and picks the opening
 * tab from its parameter or from a lit red dot. The map and guild panels read local data when
 * shown; the ranking and throne panels attach observers, send a request, and fill in when the
 * reply is broadcast. Lists are rebuilt by despawning a pool group and spawning it again, with
 * ownerKey() tying rows, icons and pictures to their owner.
 */
#include "Game/CountryWar/ui/CountryWarSituationUIScene.h"

#include <algorithm>
#include <charconv>

#include "Game/Common/PictureUtils.h"
#include "Game/CountryWar/CountryWarCommand.h"
#include "Game/CountryWar/CountryWarUtils.h"
#include "Game/CountryWar/ui/CountryWarCityDialogs.h"
#include "Game/CountryWar/ui/CountryWarDialogs.h"
#include "Game/CountryWar/ui/CountryWarWidgets.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "engine/ui/Toggle.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/SpriteAnimation.h"
#include "framework/ui/effects/SpriteRenderer.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/widgets/SelectUITpl.h"

namespace {

// Each constant pairs a widget class with its resource path. They are built during static
// initialisation and do their work in the constructor, so no function below refers to them by
// name.
const Tavrel::ScreenClass<CountryWarSituationUIScene> kScene{"CountryWar/CountryWarSituationUIScene"};
const Tavrel::ScreenClass<PanelCWMapSituationUITpl> kMapPanel{"CountryWar/Tpl/PanelCWMapSituationUITpl"};
const Tavrel::ScreenClass<PanelCWGuildSituationUITpl> kGuildPanel{"CountryWar/Tpl/PanelCWGuildSituationUITpl"};
const Tavrel::ScreenClass<PanelCWScoreRankUITpl> kRankPanel{"CountryWar/Tpl/PanelCWScoreRankUITpl"};
const Tavrel::ScreenClass<PanelCWHonorThroneUITpl> kHonorPanel{"CountryWar/Tpl/PanelCWHonorThroneUITpl"};
const Tavrel::ScreenClass<CountryWarCitySituationUITpl> kCityRow{"CountryWar/Tpl/CountryWarCitySituationUITpl"};
const Tavrel::ScreenClass<ItemCWMapGuildHoldUITpl> kHold{"CountryWar/Tpl/ItemCWMapGuildHoldUITpl"};
const Tavrel::ScreenClass<ItemCWMapSeasonSituationUITpl> kLog{"CountryWar/Tpl/ItemCWMapSeasonSituationUITpl"};
const Tavrel::ScreenClass<ItemCWScoreRankUITpl> kRankRow{"CountryWar/Tpl/ItemCWScoreRankUITpl"};
const Tavrel::ScreenClass<CWHonorPlayerUITpl> kHonor{"CountryWar/Tpl/CWHonorPlayerUITpl"};

constexpr int kHelpFaq = 186920;
constexpr const char* kLogPictures = "Assets/Textures/UIResources/Common/~pictures/CountryWar/";

CountryWarProxy& war() { return CountryWarProxy::getInstance(); }

}  // namespace

// ---- a city row ----

void CountryWarCitySituationUITpl::OnAwake() {
    CountryWarCitySituationUITplGen::OnAwake();
    // Stays unset when the widget is not bound, which is why ShowInfo tests _state before using
    // it.
    if (c_city_state) _state = cw::oneOf(c_city_state->node());
}

// Fills the row from the city's config and its current war state. A null city returns before
// anything changes, so the row keeps its former content and its former move target. is_own tells
// whether the row stands in the guild's own list, and it affects both the state lookup and the
// team count.
void CountryWarCitySituationUITpl::ShowInfo(const engine::Ptr<CountryWarCityConfig>& city, bool is_own) {
    if (!city) return;
    _city = city;
    cw::setText(c_text_city_name, city->name());
    cw::setCityLogo(c_image_city, city->city_id, ownerKey());
    const CountryWarCityState state = CountryWarUtils::GetCityState(city->city_id, is_own);
    const int32_t attack = CountryWarUtils::GetCityAttackTeamCount(city->city_id);
    const int32_t defend = CountryWarUtils::GetCityDefendTeamCount(city->city_id);
    // These defaults suit a city the guild is attacking, and the switch changes only what differs.
    // Declared and CanDeclare replace just the button caption, while BeDeclare turns to the
    // defenders: with 2 attacking and 3 defending teams it shows 3. For None, is_own decides which
    // of the two counts appears.
    const char* caption = "前往";
    const char* desc = "已派遣队伍";
    int32_t count = attack;
    switch (state) {
        case CountryWarCityState::None:
            desc = is_own ? "已驻扎队伍" : "已派遣队伍";
            count = is_own ? defend : attack;
            break;
        case CountryWarCityState::Declared:
            caption = "前往派遣";
            break;
        case CountryWarCityState::CanDeclare:
            caption = "前往宣战";
            break;
        case CountryWarCityState::BeDeclare:
            desc = "已驻扎队伍";
            count = defend;
            break;
    }
    cw::setText(c_text_set, Lang::get(caption));
    cw::setText(c_team_desc, Lang::get(desc));
    cw::setText(c_team_count, std::to_string(count));
    // The enum value itself is the index, so the order of CountryWarCityState must match the order
    // of the looks in the state group.
    if (_state) _state->SetIndex(static_cast<int>(state));
    const bool pvp = CountryWarUtils::IsCurrentPVP();
    cw::show(c_jf_count, pvp);
    cw::show(c_text_point, pvp);
    if (pvp) cw::setText(c_jf_count, Lang::format("COUNTRY_WAR_DESC_3", city->score));
    // Hands back the icons held under this row's key before new ones are taken under the same key.
    // In the reverse order the new icons would be returned at once.
    cw::returnIcons(ownerKey());
    cw::showRewards(c_thing_root ? c_thing_root->node() : nullptr, CountryWarCaptureReward(*city), ownerKey());
}

void CountryWarCitySituationUITpl::OnHide() {
    CountryWarCitySituationUITplGen::OnHide();
    cw::returnIcons(ownerKey());
}

void CountryWarCitySituationUITpl::_OnClickButton_Move_To() {
    CountryWarCitySituationUITplGen::_OnClickButton_Move_To();
    if (!_city) return;
    // The id is copied first because popping the scene may take this row down with it; nothing
    // after the pop reads a member.
    const int32_t city = _city->city_id;
    Tavrel::SceneManager::instance().popScene();
    CountryWarUtils::MoveTo(city);
}

// ---- one guild's holdings ----

void ItemCWMapGuildHoldUITpl::ShowInfo(const std::vector<CountryWarCityPtr>& cities) {
    // Name and logo come from the first city alone, so the caller must pass cities that share one
    // holder. An empty guild name means the map's own force holds them, and the force name is
    // shown instead.
    if (cities.empty() || !cities.front()) return;
    const auto& first = *cities.front();
    cw::setText(c_text_guild_name,
                first.guild_name().empty() ? CountryWarUtils::GetCurrentMapForceName() : first.guild_name());
    cw::setGuildLogo(c_image_guild_logo, first.guild_logo(), ownerKey());
    // Slots 1 to 3 are indexed by city level and slot 0 is spare. The range test keeps the index
    // inside the array, and cities without a config row are not counted. Levels 1, 3 and 3 give
    // the texts 1, 0 and 2.
    int counts[4] = {};
    for (const auto& city : cities) {
        if (!city) continue;
        auto row = CountryWarCityConfig::Get(city->city_id());
        if (row && row->level >= 1 && row->level <= 3) ++counts[row->level];
    }
    cw::setText(c_text_num_1, std::to_string(counts[1]));
    cw::setText(c_text_num_2, std::to_string(counts[2]));
    cw::setText(c_text_num_3, std::to_string(counts[3]));
}

// ---- a line of the season's log ----

void ItemCWMapSeasonSituationUITpl::OnAwake() {
    ItemCWMapSeasonSituationUITplGen::OnAwake();
    if (!c_image_bg) return;
    auto* swapper = c_image_bg->node()->getOrAddComponent<Tavrel::SpriteSwapper>();
    swapper->set_native_size = false;
    swapper->setSwapType(Tavrel::SwapType::Image);
    // Sprites are loaded only if the swapper has none yet. Their order is a contract with
    // ShowInfo, which picks index 0 for a win and 1 for a loss.
    if (swapper->_sprites.empty())
        swapper->_sprites = {Utils::loadSprite(std::string(kLogPictures) + "log_win.png", ownerKey()),
                             Utils::loadSprite(std::string(kLogPictures) + "log_lose.png", ownerKey())};
    _bg = swapper;
}

void ItemCWMapSeasonSituationUITpl::ShowInfo(const std::string& info, bool is_win, int32_t city_index) {
    cw::setText(c_text_info, info);
    if (_bg) _bg->Swap(is_win ? 0 : 1, false);
    _city_index = city_index;
}

void ItemCWMapSeasonSituationUITpl::_OnClickBattle_Info() {
    ItemCWMapSeasonSituationUITplGen::_OnClickBattle_Info();
    // An index of -1 marks a log line with no battle report behind it, so the click opens nothing.
    if (_city_index != -1) CountryWarDialogs::OpenCityPKReport(_city_index);
}

// ---- a ranked guild ----

void ItemCWScoreRankUITpl::SetInfo(const ProtoMessage::MsgCountryWarGuildInfo& guild, int32_t rank) {
    // Ranks count from 1. The first three get a picture each and later ones a number; every widget
    // is set on each call, so a reused row keeps no medal from its earlier rank.
    cw::show(c_image_1, rank == 1);
    cw::show(c_image_2, rank == 2);
    cw::show(c_image_3, rank == 3);
    cw::show(c_text_rank, rank > 3);
    cw::setText(c_text_rank, std::to_string(rank));
    cw::setGuildLogo(c_image_guild_logo, guild.guild_logo(), ownerKey());
    cw::setText(c_text_guild_name, guild.guild_name());
    cw::setText(c_text_score, std::to_string(guild.score()));
    cw::setText(c_text_id, std::to_string(guild.num_id()));
}

void CWHonorPlayerUITpl::ShowInfo(const ProtoMessage::MsgCountryWarTopItemInfo& item) {
    cw::setText(c_text_guild_name, item.guild_name());
    cw::setGuildLogo(c_image_guild_logo, item.guild_logo(), ownerKey());
    cw::setText(c_text_other, item.user_name());
}

// ---- the map panel ----

void PanelCWMapSituationUITpl::OnAwake() {
    PanelCWMapSituationUITplGen::OnAwake();
    if (c_itemcwmapguildholduitpl) _hold_pool.SetTemplateObjectTemplate(c_itemcwmapguildholduitpl->node());
    if (c_itemcwmapseasonsituationuitpl)
        _situation_pool.SetTemplateObjectTemplate(c_itemcwmapseasonsituationuitpl->node());
    if (c_top_banner) _toggle_group = cw::oneOf(c_top_banner->node());
}

// Gives 1 while a guild holds the core city, 0 for the default season banner, and -1 when there is
// no banner group.
int PanelCWMapSituationUITpl::banner() const { return _toggle_group ? _toggle_group->current_index() : -1; }

void PanelCWMapSituationUITpl::OnShow() {
    PanelCWMapSituationUITplGen::OnShow();
    // The owner key doubles as the spawn group, so the despawns clear this panel's rows from its
    // last showing. Without them, each new showing would add a second copy of both lists.
    const int group = static_cast<int>(ownerKey());
    _hold_pool.Despawn(group);
    _situation_pool.Despawn(group);
    // The holder of the core city decides the banner. With no holder, the default banner names the
    // season, or season 0 while the season info has not been set.
    if (auto core = war().GetCoreCityGuild()) {
        if (_toggle_group) _toggle_group->SetIndex(1, true);
        cw::setText(c_text_guild_name, core->guild_name());
        cw::setGuildLogo(c_image_guild_logo, core->guild_logo(), ownerKey());
        cw::setText(c_text_city_name, cw::cityName(core->city_id()));
    } else {
        if (_toggle_group) _toggle_group->SetIndex(0, true);
        const auto& info = war().season_info;
        cw::setText(c_text_default, Lang::format("COUNTRY_WAR_DESC_9", info ? info->season() : 0));
    }
    for (const auto& [gid, cities] : war().GetHoldCityDetailMaps()) {
        if (cities.empty()) continue;
        if (auto* item = _hold_pool.Spawn(c_content_detail_hold ? c_content_detail_hold->node() : node(), group)) {
            item->ShowInfo(cities);
            // A row taken from the pool may already have a place among its siblings; moving it to
            // the end makes the display follow the loop order.
            item->node()->setAsLastSibling();
        }
    }
    std::vector<bool> wins;
    std::vector<int32_t> cities;
    const auto lines = war().GetSeasonSituation(wins, cities);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (auto* item = _situation_pool.Spawn(c_content_situation ? c_content_situation->node() : node(), group)) {
            // wins and cities run parallel to lines but are not assumed to be as long. A line past
            // the end of wins is drawn as a loss, and one past the end of cities gets -1, which
            // disables its report button.
            item->ShowInfo(lines[i], i < wins.size() && wins[i], i < cities.size() ? cities[i] : -1);
            item->node()->setAsLastSibling();
        }
    }
}

// ---- the guild panel ----

void PanelCWGuildSituationUITpl::OnAwake() {
    PanelCWGuildSituationUITplGen::OnAwake();
    if (c_countrywarcitysituationuitpl)
        _nearby_city_pool.SetTemplateObjectTemplate(c_countrywarcitysituationuitpl->node());
}

void PanelCWGuildSituationUITpl::OnShow() {
    PanelCWGuildSituationUITplGen::OnShow();
    // One template, two lists: the nearby rows and the own rows are told apart by their spawn group.
    const int nearby = static_cast<int>(ownerKey());
    // With an owner key of 40, the nearby rows use group 40 and the own rows group 41, so each
    // Despawn clears one list and leaves the other standing.
    const int own = nearby + 1;
    _nearby_city_pool.Despawn(nearby);
    for (const auto& [id, city] : CountryWarUtils::GetAllNearbyCity())
        if (auto* row = _nearby_city_pool.Spawn(c_nearby_city_root ? c_nearby_city_root->node() : node(), nearby)) {
            row->node()->setName("Situation_City_" + std::to_string(id));
            row->ShowInfo(city, false);
            row->node()->setAsLastSibling();
        }
    _nearby_city_pool.Despawn(own);
    for (const auto& [id, city] : CountryWarUtils::GetAllOwnCity())
        if (auto* row = _nearby_city_pool.Spawn(c_guild_city_root ? c_guild_city_root->node() : node(), own)) {
            row->node()->setName("Situation_City_" + std::to_string(id));
            row->ShowInfo(city, true);
            row->node()->setAsLastSibling();
        }
}

// ---- the score ranking ----

void PanelCWScoreRankUITpl::OnAwake() {
    PanelCWScoreRankUITplGen::OnAwake();
    if (c_itemcwscorerankuitpl) _pool.SetTemplateObjectTemplate(c_itemcwscorerankuitpl->node());
}

void PanelCWScoreRankUITpl::OnShow() {
    PanelCWScoreRankUITplGen::OnShow();
    // Attached before the request is sent, so the reply cannot arrive while nobody is listening.
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_SCORE_RANK_UPDATE,
                                   {this, &PanelCWScoreRankUITpl::_UpdateInfo}, false);
    CountryWarCommand::RequestGetRank();
}

void PanelCWScoreRankUITpl::OnHide() {
    PanelCWScoreRankUITplGen::OnHide();
    // Must name the same object and method as the attach in OnShow. The observer holds a pointer
    // to this panel, and a hidden panel should not go on rebuilding its rows.
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_SCORE_RANK_UPDATE,
                                   {this, &PanelCWScoreRankUITpl::_UpdateInfo});
}

// Rebuilds the whole ranking from one reply, both the list and the summary of the player's own
// guild. An argument of another type is ignored and leaves the panel as it was.
void PanelCWScoreRankUITpl::_UpdateInfo(const engine::Any& arg) {
    const auto* reply = arg.tryGet<ProtoMessage::MsgCountryWarRankResult>();
    if (!reply) return;
    _pool.Despawn(static_cast<int>(ownerKey()));
    // The own-guild medals, rank number and logo are hidden first and shown again only if the
    // guild turns up in the reply. Otherwise a guild that moved from rank 2 to rank 5 would still
    // show its medal.
    for (auto* widget : {&c_image_1, &c_image_2, &c_image_3}) cw::show(*widget, false);
    cw::show(c_text_rank_self, false);
    cw::show(c_guild_logo_self, false);
    // Holds pointers into the reply, which is const and cannot be sorted in place. They are valid
    // only while the reply lives, so they must not be kept after this call.
    std::vector<const ProtoMessage::MsgCountryWarGuildInfo*> order;
    for (const auto& guild : reply->rank_list()) order.push_back(&guild);
    // Higher score first, and on a tie the lower num_id. Guilds 7, 9 and 3 with scores 50, 80 and
    // 50 come out as 9, 3, 7. Tied guilds still get separate ranks, because the rank simply counts
    // up.
    std::stable_sort(order.begin(), order.end(), [](const auto* a, const auto* b) {
        if (a->score() != b->score()) return a->score() > b->score();
        return a->num_id() < b->num_id();
    });
    const auto& mine = GuildProxy::getInstance().Guild();
    int32_t rank = 1;
    for (const auto* guild : order) {
        auto* row = _pool.Spawn(c_content_rank ? c_content_rank->node() : node(), static_cast<int>(ownerKey()));
        // Done outside the row check below, so the own-guild summary is filled even when the pool
        // yields no row. With no guild loaded, nothing matches and the summary stays hidden.
        if (mine && mine->gid() == guild->gid()) {
            if (rank <= 3) {
                cw::show(rank == 1 ? c_image_1 : rank == 2 ? c_image_2 : c_image_3, true);
            } else {
                cw::show(c_text_rank_self, true);
                cw::setText(c_text_rank_self, std::to_string(rank));
            }
            cw::show(c_guild_logo_self, true);
            cw::setGuildLogo(c_guild_logo_self, guild->guild_logo(), ownerKey());
            cw::setText(c_text_score_self, std::to_string(guild->score()));
            cw::setText(c_text_id_self, std::to_string(guild->num_id()));
            cw::setText(c_text_guild_name_self, guild->guild_name());
        }
        if (row) {
            row->SetInfo(*guild, rank);
            row->node()->setAsLastSibling();
        }
        ++rank;
    }
}

// ---- the honor throne ----

void PanelCWHonorThroneUITpl::OnAwake() {
    PanelCWHonorThroneUITplGen::OnAwake();
    // Listed in display order, since slot i later shows entry i of the reply's guild list. The
    // loop is bounded by _player_list, so this table needs at least as many entries as that array.
    const engine::Ref<Tavrel::UIBinder>* slots[] = {
        &c_cwhonorplayeruitpl_1, &c_cwhonorplayeruitpl_2, &c_cwhonorplayeruitpl_3, &c_cwhonorplayeruitpl_4,
        &c_cwhonorplayeruitpl_5, &c_cwhonorplayeruitpl_6, &c_cwhonorplayeruitpl_7, &c_cwhonorplayeruitpl_8};
    for (std::size_t i = 0; i < _player_list.size(); ++i) _player_list[i] = cw::attach<CWHonorPlayerUITpl>(*slots[i]);
    _select_tpl = cw::attach<Tavrel::SelectUITpl>(c_selectuitpl);
}

void PanelCWHonorThroneUITpl::OnShow() {
    PanelCWHonorThroneUITplGen::OnShow();
    // Both observers are in place before the request goes out. The first delivers the throne data,
    // the second only refreshes the worship buttons.
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_HONOR_THRONE_INFO,
                                   {this, &PanelCWHonorThroneUITpl::_UpdateTopInfo}, false);
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_MOBAI,
                                   {this, &PanelCWHonorThroneUITpl::_UpdateMobaiStatus}, false);
    const auto& info = war().season_info;
    CountryWarCommand::RequestGetTop(info ? info->season() : 0);
}

void PanelCWHonorThroneUITpl::OnHide() {
    PanelCWHonorThroneUITplGen::OnHide();
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_HONOR_THRONE_INFO,
                                   {this, &PanelCWHonorThroneUITpl::_UpdateTopInfo});
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_MOBAI,
                                   {this, &PanelCWHonorThroneUITpl::_UpdateMobaiStatus});
}

// Fills the season selector, the honor slots and the worship buttons from one reply. Picking a
// season sends a new request through _SelectAreaCallback, and its answer comes back here, so the
// slots change only once that reply arrives.
void PanelCWHonorThroneUITpl::_UpdateTopInfo(const engine::Any& arg) {
    const auto* reply = arg.tryGet<ProtoMessage::MsgCountryWarTopResult>();
    if (!reply) return;
    // The seasons are offered in the order the server lists them.
    Tavrel::SelectUITpl::Options seasons;
    for (int32_t season : reply->season_list()) seasons.emplace_back(season, Lang::format("SEASON_NO", season));
    if (_select_tpl && !seasons.empty()) {
        // The callback captures this panel by raw pointer, so the selector must not call it after
        // the panel is gone.
        _select_tpl->InitInOrder(std::move(seasons), [this](int season) { _SelectAreaCallback(season); });
        // A reply naming a season it does not list leaves the choice as it was.
        if (std::ranges::count(reply->season_list(), reply->current_season()))
            _select_tpl->SetSelectId(reply->current_season());
    }
    for (std::size_t i = 0; i < _player_list.size(); ++i) {
        CWHonorPlayerUITpl* slot = _player_list[i];
        if (!slot) continue;
        // Slots beyond the guild list are switched off: with five guilds, slots 0 to 4 are filled
        // and later ones hidden. Guilds beyond the last slot are not shown.
        const bool shown = static_cast<int>(i) < reply->guild_list_size();
        slot->node()->setActive(shown);
        if (shown) slot->ShowInfo(reply->guild_list(static_cast<int>(i)));
    }
    // Sets the buttons along with the first data, without waiting for a COUNTRY_WAR_MOBAI notice.
    _UpdateMobaiStatus();
}

void PanelCWHonorThroneUITpl::_SelectAreaCallback(int season) { CountryWarCommand::RequestGetTop(season); }

// Shows exactly one state of the button, active or greyed, according to CanMobai(). The argument
// is unused, which lets the method serve as an observer and as a direct call.
void PanelCWHonorThroneUITpl::_UpdateMobaiStatus(const engine::Any&) {
    const bool can = war().CanMobai();
    cw::show(c_button_mobai, can);
    cw::show(c_button_mobai_grew, !can);
}

void PanelCWHonorThroneUITpl::_OnClickButton_mobai() {
    PanelCWHonorThroneUITplGen::_OnClickButton_mobai();
    // Only sends the request. The buttons change when COUNTRY_WAR_MOBAI or a new throne reply
    // leads to _UpdateMobaiStatus.
    CountryWarCommand::RequestMobai();
}

// ---- the scene ----

void CountryWarSituationUIScene::Open() { Tavrel::SceneManager::instance().pushScene<CountryWarSituationUIScene>(); }

void CountryWarSituationUIScene::OnAwake() {
    CountryWarSituationUISceneGen::OnAwake();
    _panel_map_situation = cw::attach<PanelCWMapSituationUITpl>(c_panelcwmapsituationuitpl);
    _panel_guild_situation = cw::attach<PanelCWGuildSituationUITpl>(c_panelcwguildsituationuitpl);
    _panel_score_rank = cw::attach<PanelCWScoreRankUITpl>(c_panelcwscorerankuitpl);
    _panel_honor_throne = cw::attach<PanelCWHonorThroneUITpl>(c_panelcwhonorthroneuitpl);
    // Panels must be attached before this point, as their pointers are handed over here. The order
    // of registration also ranks the tabs for the red-dot search in OnShowScene: score rank, own
    // guild, map, then honor throne.
    _panel_control.Regist(static_cast<int>(CountryWarSituationPanel::SCORE_RANK), _panel_score_rank,
                          c_toggle_score_rank.get());
    _panel_control.Regist(static_cast<int>(CountryWarSituationPanel::OWN_GUILD_SITUATION), _panel_guild_situation,
                          c_toggle_own_guild_situation.get());
    _panel_control.Regist(static_cast<int>(CountryWarSituationPanel::MAP_SITUATION), _panel_map_situation,
                          c_toggle_map_situation.get());
    _panel_control.Regist(static_cast<int>(CountryWarSituationPanel::HONOR_THRONE), _panel_honor_throne,
                          c_toggle_top.get());
}

void CountryWarSituationUIScene::OnShowScene(const engine::Any& param) {
    CountryWarSituationUISceneGen::OnShowScene(param);
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::MAIN);
    // The worship stage hides the own-guild tab, and the throne tab needs both that stage and a
    // player-versus-player season. Outside such a season the ranking is hidden too, so a worship
    // stage there leaves the map tab as the only one not hidden here.
    const bool worship = CountryWarUtils::IsInMoBaiStage();
    const bool pvp = CountryWarUtils::IsCurrentPVP();
    cw::show(c_toggle_own_guild_situation, !worship);
    cw::show(c_toggle_top, pvp && worship);
    cw::show(c_toggle_score_rank, pvp);
    // The panel may be given as an int or as text. std::from_chars leaves the value untouched when
    // the text does not start with a number, so "3" selects 3 while "abc" stays 0 and falls
    // through to the automatic choice.
    int wanted = 0;
    if (const auto* number = param.tryGet<int>())
        wanted = *number;
    else if (const auto* text = param.tryGet<std::string>())
        std::from_chars(text->data(), text->data() + text->size(), wanted);
    if (wanted == 0) {
        wanted = static_cast<int>(CountryWarSituationPanel::MAP_SITUATION);
        // The first panel, in registration order, whose toggle carries a lit red dot: the walk stops there.
        _panel_control.Foreach([&](int type, engine::Toggle* toggle, Tavrel::UITemplate*) {
            if (!toggle) return false;
            engine::Node* dot = toggle->node()->child("ImageRP");
            if (!dot || !dot->activeSelf()) return false;
            wanted = type;
            return true;
        });
    }
    ShowPanel(static_cast<CountryWarSituationPanel>(wanted));
    _panel_control.CheckOpen();
}

void CountryWarSituationUIScene::ShowPanel(CountryWarSituationPanel panel) {
    // The control is keyed by the enum's integer value, the same cast used at registration and in
    // IfPanelShowed.
    _panel_control.Show(static_cast<int>(panel));
}

bool CountryWarSituationUIScene::IfPanelShowed(CountryWarSituationPanel panel) const {
    return _panel_control.IfShowed(static_cast<int>(panel));
}

void CountryWarSituationUIScene::_OnClickButton_return() {
    CountryWarSituationUISceneGen::_OnClickButton_return();
    Tavrel::SceneManager::instance().popScene();
}

void CountryWarSituationUIScene::_OnClickButton_help() {
    CountryWarSituationUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kHelpFaq});
}
