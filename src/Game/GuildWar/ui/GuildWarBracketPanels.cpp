// The guild war's knockout panels: the brackets of this season and the last, and the hall of fame.
#include "Game/GuildWar/ui/GuildWarPanels.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Guild/GuildUtils.h"
#include "Game/GuildBattle/widgets/GuildFightStage.h"
#include "Game/GuildBattle/widgets/SummaryBlock.h"
#include "Game/GuildWar/GuildWarConfigs.h"
#include "Game/GuildWar/GuildWarMananger.h"
#include "Game/GuildWar/GuildWarUtils.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/EngineUIEx.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
using namespace ProtoMessage;
// No line below uses these constants by name. Whatever binds a class to its layout path happens
// while they are constructed, during static initialisation, so removing one as dead code would
// drop that binding.
const Tavrel::ScreenClass<GuildWarKnockoutUITpl> kKnockout{"GuildWar/Tpl/GuildWarKnockoutUITpl"};
const Tavrel::ScreenClass<GuildWarLastSessionUITpl> kLastSession{"GuildWar/Tpl/GuildWarLastSessionUITpl"};
const Tavrel::ScreenClass<GuildWarMingRenTangUITpl> kMingRenTang{"GuildWar/Tpl/GuildWarMingRenTangUITpl"};
const Tavrel::ScreenClass<GuildWarMingRenTangItemUITpl> kCard{"GuildWar/Tpl/GuildWarMingRenTangItemUITpl"};

GuildWarMananger& war() { return GuildWarMananger::getInstance(); }

// Looks a component up by its key in the panel's UIBinder. The result is null when the panel has
// no binder, so callers test it before use. The panel's own node must exist, since it is
// dereferenced unchecked.
template <class T>
T* child(const Tavrel::UITemplate& panel, std::string_view key) {
    Tavrel::UIBinder* binder = panel.node()->getComponent<Tavrel::UIBinder>().get();
    return binder ? binder->GetUIComponent<T>(key, false) : nullptr;
}

// Asks for the base component type because just the node matters here, whatever kind of component
// is bound under the key.
engine::Node* childNode(const Tavrel::UITemplate& panel, std::string_view key) {
    auto* found = child<engine::Component>(panel, key);
    return found ? found->node() : nullptr;
}

// Accepts a null component, so a reference that is not bound is skipped instead of crashing the
// redraw.
void show(engine::Component* c, bool on) {
    if (c) c->node()->setActive(on);
}
}  // namespace

// --- knockout

void GuildWarKnockoutUITpl::OnAwake() {
    GuildWarKnockoutUITplGen::OnAwake();
    // These keys must match the names bound in the layout. A key without a node is passed over by
    // the loop below, so a misspelt one shows up as a tile that never reacts, not as an error.
    static const char* kTiles[] = {"DuizhanUITpl3201",  "DuizhanUITpl3202",  "DuizhanUITpl3203",  "DuizhanUITpl3204",
                                   "DuizhanUITpl3205",  "DuizhanUITpl3206",  "DuizhanUITpl3207",  "DuizhanUITpl3208",
                                   "DuizhanUITpl1601",  "DuizhanUITpl1602",  "DuizhanUITpl1603",  "DuizhanUITpl1604",
                                   "DuizhanUITpl0801",  "DuizhanUITpl0802",  "DuizhanUITpl0401",  "DuizhanUITpl_0401",
                                   "DuizhanUITpl_0402", "DuizhanUITpl_0403", "DuizhanUITpl_0404", "DuizhanUITpl_0201",
                                   "DuizhanUITpl_0202", "DuizhanUITpl_0101"};
    for (const char* key : kTiles)
        if (engine::Node* node = childNode(*this, key)) {
            auto* tile = Tavrel::SceneObjectEx::AddComponentIfNeeded<DuizhanUITpl>(node);
            // The tile hands over just a match id, and the match is looked up at the moment of the
            // tap. An id the war does not hold does nothing.
            tile->on_play = {this, [](const std::string& pk_id) {
                                 if (const MsgGuildWarPKInfo* match = war().GetGuildWarPkInfo(pk_id))
                                     war().OpenGuildWarFightUIScene(*match);
                             }};
        }
    const engine::Ref<Tavrel::UIBinder>* rows[] = {&c_guildwarselectitemuitpl_1, &c_guildwarselectitemuitpl_2,
                                                   &c_guildwarselectitemuitpl_3, &c_guildwarselectitemuitpl_4};
    // Area numbers start at 1 while the array starts at 0: i = 2 gives area 3, labelled with
    // DIVISION_3. The same number comes back through the callback and is compared with area_id()
    // in _ShowArea.
    for (int i = 0; i < 4; ++i) {
        auto* row = Tavrel::SceneObjectEx::AddComponentIfNeeded<GuildWarSelectItemUITpl>((*rows[i])->node());
        row->SetInfo(i + 1, Lang::get("DIVISION_" + std::to_string(i + 1)),
                     {this, &GuildWarKnockoutUITpl::_SelectAreaCallback});
        _select_item_list.emplace_back(row);
    }
    c_text_area->setText(Lang::get("DIVISION_1"));
    // The bracket reaches the panel through these two lookups, by key, and keeps no list of nodes
    // from here. Both capture this, so the bracket must not outlive the panel, which owns it. The
    // second returns null for a key that has no tile, so tiles must be added above before anything
    // is drawn.
    _bracket = std::make_unique<GuildBattle::KnockoutBracket>(
        [this](std::string_view key) { return childNode(*this, key); },
        [this](std::string_view key) -> GuildBattle::IBracketTile* { return tile(key); });
}

DuizhanUITpl* GuildWarKnockoutUITpl::tile(std::string_view key) const {
    engine::Node* node = childNode(*this, key);
    // Finds the component that OnAwake added; it creates nothing itself.
    return node ? node->getComponent<DuizhanUITpl>().get() : nullptr;
}

void GuildWarKnockoutUITpl::OnShow() {
    GuildWarKnockoutUITplGen::OnShow();
    // Attached before the request goes out, so that the answer finds its listener in place however
    // soon it arrives. OnHide detaches the same method.
    war().observer.attach(GuildWarMananger::UPDATE_GUILD_WAR_PK_LIST, {this, &GuildWarKnockoutUITpl::_UpdateInfo},
                          false);
    war().RequestPKList();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &GuildWarKnockoutUITpl::_OnUpdateTime});
    // Called once by hand so the countdown is right from the first frame instead of waiting for
    // the first tick.
    _OnUpdateTime();
}

void GuildWarKnockoutUITpl::OnHide() {
    war().observer.detach(GuildWarMananger::UPDATE_GUILD_WAR_PK_LIST, {this, &GuildWarKnockoutUITpl::_UpdateInfo});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &GuildWarKnockoutUITpl::_OnUpdateTime});
    // Zero stands for "no area chosen yet", so the next showing picks the default area again
    // instead of the one last looked at.
    _select_area_id = 0;
    GuildWarKnockoutUITplGen::OnHide();
}

void GuildWarKnockoutUITpl::_UpdateInfo(const engine::Any&) {
    // The drop-down and the bracket parts are hidden before anything is decided. Without a season,
    // or at a step outside 2 to 7, the method leaves them hidden, so nothing from an earlier step
    // stays on screen.
    show(c_select_area.get(), false);
    show(c_panel_04_01.get(), false);
    show(c_panel_32_04.get(), false);
    show(c_panel_area.get(), false);
    if (!war().season) return;
    const int32_t step = war().season->step();
    const auto matches = war().bracketView();
    // Steps 2 to 4 draw one area, steps 5 to 7 the last four guilds. At step 4 with area 3 chosen,
    // only area 3 is drawn; at step 5 the chosen area plays no part. The default area has to be
    // settled first, because DrawArea takes it as an argument.
    if (step >= 2 && step <= 4) {
        _SetDefaultAreaId(matches);
        _bracket->DrawArea(matches, step, _select_area_id);
    } else if (step >= 5 && step <= 7) {
        _bracket->DrawTopFour(matches, step);
        if (step == 7) c_button_guess->setInteractable(false);
    }
}

void GuildWarKnockoutUITpl::_SetDefaultAreaId(const std::vector<GuildBattle::MatchView>& matches) {
    // Fills in an area only while none is chosen: the one the player's guild plays in, or area 1
    // for a player without a guild. A choice made by hand therefore survives the refreshes that
    // follow each new match list.
    if (_select_area_id == 0)
        _select_area_id = war().guild ? GuildBattle::KnockoutBracket::OwnArea(matches, war().guild->gid()) : 1;
    _ShowArea(_select_area_id);
}

void GuildWarKnockoutUITpl::_ShowArea(int32_t area) {
    // Goes over the whole list, so the mark moves and does not add up: for area 3, row 3 is set
    // and rows 1, 2 and 4 are cleared.
    for (auto& row : _select_item_list)
        if (auto* r = row.get()) r->SetDefault(r->area_id() == area);
    c_text_area->setText(Lang::get("DIVISION_" + std::to_string(area)));
}

void GuildWarKnockoutUITpl::_SelectAreaCallback(int32_t area) {
    // Runs the area button's own handler to toggle the drop-down, which is open when one of its
    // rows is tapped. The new area is stored before _UpdateInfo, which reads it, and the redraw
    // uses the matches already held, with no new request.
    _OnClickButton_area();
    _select_area_id = area;
    _UpdateInfo();
}

void GuildWarKnockoutUITpl::_OnUpdateTime() {
    // With no season loaded the countdown is given 0 as its end time, so the ticks may start
    // before the season arrives.
    GuildBattle::ShowNextRoundCountdown(c_text_remain_time.get(), war().season ? war().season->next_round_time() : 0);
}

void GuildWarKnockoutUITpl::_OnClickButton_team() {
    GuildWarKnockoutUITplGen::_OnClickButton_team();
    // Editing a team needs the player's own entry in the war; without one the tap ends in a
    // notice.
    if (!war().member) return Prompt::autoAlert(Lang::get("未参赛"));
    GuildWarUtils::EditTeam();
}

void GuildWarKnockoutUITpl::_OnClickButton_rank_reward() {
    GuildWarKnockoutUITplGen::_OnClickButton_rank_reward();
    GuildWarPopUps::RankReward();
}

void GuildWarKnockoutUITpl::_OnClickButton_area() {
    GuildWarKnockoutUITplGen::_OnClickButton_area();
    engine::Node* area = c_select_area->node();
    // Reads the node's own flag, not whether it is visible, so the toggle stays right even while a
    // parent is hidden.
    area->setActive(!area->activeSelf());
}

void GuildWarKnockoutUITpl::_OnClickButton_guess() {
    GuildWarKnockoutUITplGen::_OnClickButton_guess();
    GuildWarPopUps::Guessing();
}

void GuildWarKnockoutUITpl::_OnClickButton_pk_list() {
    GuildWarKnockoutUITplGen::_OnClickButton_pk_list();
    GuildWarPopUps::KnockoutList();
}

// --- whole-season bracket

void GuildWarLastSessionUITpl::OnAwake() {
    GuildWarLastSessionUITplGen::OnAwake();
    std::vector<GuildBattle::ISeasonRow*> left, right;
    for (int i = 1; i <= 16; ++i) {
        // The layout's names carry two digits: 9 becomes "09", while 10 stays "10".
        std::string suffix = i <= 9 ? "0" + std::to_string(i) : std::to_string(i);
        engine::Node* l = childNode(*this, "LastSessionTeamUITpl01_" + suffix);
        engine::Node* r = childNode(*this, "LastSessionTeamUITpl02_" + suffix);
        // A missing row still takes its place in the list as null. Skipping it would shift the
        // later rows, and the bracket would get them under the wrong index.
        _l_tpl_list.emplace_back(l ? Tavrel::SceneObjectEx::AddComponentIfNeeded<LastSessionTeam01UITpl>(l) : nullptr);
        _r_tpl_list.emplace_back(r ? Tavrel::SceneObjectEx::AddComponentIfNeeded<LastSessionTeam02UITpl>(r) : nullptr);
        left.push_back(_l_tpl_list.back().get());
        right.push_back(_r_tpl_list.back().get());
    }
    // The bracket is given plain pointers to rows that the panel's two lists refer to, plus an
    // image lookup that captures this, so it depends on the panel staying alive.
    _bracket = std::make_unique<GuildBattle::WholeSeasonBracket>(
        left, right, [this](std::string_view key) { return child<engine::Image>(*this, key); },
        c_sceneobject_lines->node());
}

void GuildWarLastSessionUITpl::OnShow() {
    GuildWarLastSessionUITplGen::OnShow();
    war().observer.attach(GuildWarMananger::UPDATE_GUILD_WAR_LAST_SEASON_PK_LIST,
                          {this, &GuildWarLastSessionUITpl::_UpdateInfo}, false);
    if (!war().season) return;
    const auto& s = *war().season;
    // Below step 2, where the knockout panel has no area to draw yet, the previous season's
    // matches are asked for; from step 2 on, those of the current one. In season 5 at step 1 the
    // request carries pre_season(), at step 2 it carries 5.
    war().RequestLastSeasonPKList(s.step() < 2 ? s.pre_season() : s.season());
}

void GuildWarLastSessionUITpl::OnHide() {
    war().observer.detach(GuildWarMananger::UPDATE_GUILD_WAR_LAST_SEASON_PK_LIST,
                          {this, &GuildWarLastSessionUITpl::_UpdateInfo});
    GuildWarLastSessionUITplGen::OnHide();
}

void GuildWarLastSessionUITpl::_UpdateInfo(const engine::Any& list) {
    // The matches come from the event itself, not from the list that the knockout panel reads, so
    // the two panels can show different seasons.
    _bracket->Draw(war().matchesOfEvent(list), war().myGuildId(), true);
}

// --- hall of fame

void GuildWarMingRenTangItemUITpl::SetInfo(const std::string& title, const std::string& uid,
                                           const std::string& user_name, int32_t user_level,
                                           const std::string& user_face, int32_t, const std::string& guild_name,
                                           int64_t fight_value, const std::string& data_title, int32_t data_value) {
    // The unnamed parameter is the face frame id, which callers pass but the card does not draw.
    c_text_title->setText(title);
    // Kept for the tap on the portrait, which asks for this player's details.
    _uid = uid;
    c_text_user_name->setText("Lv." + std::to_string(user_level) + " " + user_name);
    c_text_fight_value->setText(std::to_string(fight_value));
    c_text_user_guild->setText("(" + guild_name + ")");
    Tavrel::EngineUIEx::setImage(c_image_head.get(), Utils::loadUserFace(user_face, ownerKey()));
    c_text_data_title->setText(data_title);
    c_text_data_value->setText(std::to_string(data_value));
}

void GuildWarMingRenTangItemUITpl::_OnClickButton_head() {
    GuildWarMingRenTangItemUITplGen::_OnClickButton_head();
    FriendCommand::GetOtherUserInfo(_uid);
}

void GuildWarMingRenTangUITpl::OnAwake() {
    GuildWarMingRenTangUITplGen::OnAwake();
    auto card = [](const engine::Ref<Tavrel::UIBinder>& b) {
        return Tavrel::SceneObjectEx::AddComponentIfNeeded<GuildWarMingRenTangItemUITpl>(b->node());
    };
    _mvp_final = card(c_guildwarmingrentangitemuitpl_1);
    _mvp_season = card(c_guildwarmingrentangitemuitpl_2);
    _mvp_times = card(c_guildwarmingrentangitemuitpl_3);
    // The season rows are spawned as copies of this node, so the template must be set before
    // OnShow fills the list.
    _select_item_pool.SetTemplateObjectTemplate(c_guildwarselectitemuitpl->node());
}

void GuildWarMingRenTangUITpl::OnShow() {
    GuildWarMingRenTangUITplGen::OnShow();
    war().observer.attach(GuildWarMananger::UPDATE_GUILD_WAR_MING_REN_TANG,
                          {this, &GuildWarMingRenTangUITpl::_UpdateInfo}, false);
    // Has to come before the request: it resets _select_season_no to the default season, which the
    // next line sends.
    _UpdateSelectPanel();
    war().ReqeustMingRenTang(_select_season_no);
}

void GuildWarMingRenTangUITpl::OnHide() {
    war().observer.detach(GuildWarMananger::UPDATE_GUILD_WAR_MING_REN_TANG,
                          {this, &GuildWarMingRenTangUITpl::_UpdateInfo});
    // The references go together with the rows, so seasonRows() does not hand out rows that are
    // back in the pool.
    _select_item_list.clear();
    _select_item_pool.DespawnToHideLayer(kGroup);
    GuildWarMingRenTangUITplGen::OnHide();
}

std::vector<GuildWarSelectItemUITpl*> GuildWarMingRenTangUITpl::seasonRows() const {
    std::vector<GuildWarSelectItemUITpl*> out;
    // Leaves out references whose row is gone; the rest keep the order in which they were spawned,
    // lowest season first.
    for (const auto& row : _select_item_list)
        if (row) out.push_back(row.get());
    return out;
}

void GuildWarMingRenTangUITpl::_UpdateSelectPanel() {
    _select_item_list.clear();
    _select_item_pool.DespawnToHideLayer(kGroup);
    int32_t def = 0;
    // Until the season reaches WAITING_END its own results are not offered, and the list stops at
    // the previous one. In season 5 with pre_season() 4, an earlier step gives rows 1 to 4 with 4
    // marked, a later one rows 1 to 5 with 5 marked. With no season the default is 0 and the loop
    // adds no row.
    if (const auto& s = war().season)
        def = s->step() < static_cast<int32_t>(GuildBattle::Step::WAITING_END) ? s->pre_season() : s->season();
    _select_season_no = def;
    for (int32_t n = 1; n <= def; ++n) {
        GuildWarSelectItemUITpl* row = _select_item_pool.Spawn(c_area_select_scroll_view_content->node(), kGroup);
        // A row taken from the pool may still stand at its old place among its siblings; moving it
        // to the end keeps the seasons in ascending order.
        row->node()->setAsLastSibling();
        row->SetInfo(n, "Season " + std::to_string(n), {this, &GuildWarMingRenTangUITpl::_SelectCallback});
        row->SetDefault(n == def);
        _select_item_list.emplace_back(row);
    }
    c_text_select->setText("Season " + std::to_string(_select_season_no));
    c_select_area->node()->setActive(false);
}

void GuildWarMingRenTangUITpl::_SelectCallback(int32_t season_no) {
    _OnClickButton_select();
    for (auto& row : _select_item_list)
        if (auto* r = row.get()) r->SetDefault(false);
    // Also decides which season the report button opens, so it must change together with the
    // label.
    _select_season_no = season_no;
    c_text_select->setText("Season" + std::to_string(season_no));
    war().ReqeustMingRenTang(season_no);
}

void GuildWarMingRenTangUITpl::_UpdateInfo(const engine::Any& statistics) {
    const auto* info = statistics.tryGet<MsgGuildWarSeasonStatisticsInfo>();
    // An event that carries another type of payload leaves the panel as it was.
    if (!info) return;
    DataGuildWarGuildMvpModel top1, top2;
    // The guild and player records arrive as packed strings inside the message and are unpacked by
    // the models' Read before anything is shown.
    DataGuildWarGuildMvpModel::Read(info->guild_top1(), top1);
    DataGuildWarGuildMvpModel::Read(info->guild_top2(), top2);
    c_text_top1_name->setText(top1.name);
    GuildBattle::ShowGuildLogo(c_image_top1_logo.get(), top1.logo, false, ownerKey());
    c_text_top1_desc->setText(Lang::get("冠军") + " (" + top1.server_name + ")");
    c_text_top2_name->setText(top2.name);
    GuildBattle::ShowGuildLogo(c_image_top2_logo.get(), top2.logo, false, ownerKey());
    c_text_top2_desc->setText(Lang::get("亚军") + " (" + top2.server_name + ")");
    // The three cards differ in their record and two captions, so one helper fills them. It skips
    // a card that is no longer there.
    auto card = [](GuildWarMingRenTangItemUITpl* c, const std::string& json, const char* title, const char* data) {
        if (!c) return;
        DataGuildWarUserMvpModel m;
        DataGuildWarUserMvpModel::Read(json, m);
        c->SetInfo(Lang::get(title), m.uid, m.name, m.level, m.face, m.face_frame_id, m.guild_name, m.fight_value,
                   Lang::get(data), m.count);
    };
    card(_mvp_final.get(), info->user_mvp_final(), "Final MVP", "Kills:");
    card(_mvp_season.get(), info->user_mvp_season(), "Season MVP", "Total kills:");
    card(_mvp_times.get(), info->user_mvp_times(), "Most match mvp player", "MVP times:");
}

void GuildWarMingRenTangUITpl::_OnClickButton_select() {
    GuildWarMingRenTangUITplGen::_OnClickButton_select();
    engine::Node* area = c_select_area->node();
    area->setActive(!area->activeSelf());
}

void GuildWarMingRenTangUITpl::_OnClickButton_rank_reward() {
    GuildWarMingRenTangUITplGen::_OnClickButton_rank_reward();
    GuildWarPopUps::RankReward();
}

void GuildWarMingRenTangUITpl::_OnClickButton_report() {
    GuildWarMingRenTangUITplGen::_OnClickButton_report();
    // Passes the season picked here, so the list matches the statistics on screen; the knockout
    // panel's button passes none.
    GuildWarPopUps::KnockoutList(_select_season_no);
}
