/*
 * Fills the pop-ups for the two teams, the match list, the rank rewards and the guess. The team
 * and match-list dialogs attach a handler to the GuildASPLManager observer when shown, detach it
 * when hidden, and redraw from the manager's data when it runs. For the match list, _UpdateInfo
 * flattens qualifying and knockout matches into one vector of rows, and the list adapter's
 * callbacks create cells and fill them by index. The rewards dialog draws from configuration and
 * the player's guild position. Hero icons and reward rows are pooled, and a redraw despawns the
 * old ones first.
 */
#include "Game/GuildLeague/ui/GuildASPLDialogs.h"

#include <algorithm>

#include "Game/Common/WidgetRefs.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Guild/GuildUtils.h"
#include "Game/GuildBattle/widgets/RewardRow.h"
#include "Game/GuildLeague/GuildASPLConfigs.h"
#include "Game/GuildLeague/GuildASPLManager.h"
#include "Game/Hero/Heroes.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "framework/ui/widgets/ListAdapters.h"

namespace {

using WidgetRefs::setText;

using namespace ProtoMessage;
// Each constant pairs a screen class with a layout path, so renaming a class or moving its layout
// means changing the pair here.
const Tavrel::ScreenClass<GuildASPLTeamSelectUIDialog> kTeamSelect{"GuildASPL/GuildASPLTeamSelectUIDialog"};
const Tavrel::ScreenClass<GuildASPLPKUIDialog> kPkList{"GuildASPL/GuildASPLPKUIDialog"};
const Tavrel::ScreenClass<GuildASPLPKRoundUITpl> kPkRound{"GuildASPL/Tpl/GuildASPLPKRoundUITpl"};
const Tavrel::ScreenClass<GuildASPLPKItemUITpl> kPkItem{"GuildASPL/Tpl/GuildASPLPKItemUITpl"};
const Tavrel::ScreenClass<GuildASPLRankRewardUIDialog> kRewards{"GuildASPL/GuildASPLRankRewardUIDialog"};
const Tavrel::ScreenClass<GuildASPLRewardUITpl> kReward{"GuildASPL/Tpl/GuildASPLRewardUITpl"};
const Tavrel::ScreenClass<GuildASPLGuessingUIDialog> kGuessing{"GuildASPL/GuildASPLGuessingUIDialog"};
const Tavrel::ScreenClass<GuildASPLGuessItemUITpl> kGuessItem{"GuildASPL/Tpl/GuildASPLGuessItemUITpl"};
// The match messages carry their status as an integer, so the enum value is converted once here
// for the comparisons below.
constexpr int32_t kEnd = static_cast<int32_t>(ServerShared::GuildASPLBattleStatus::END);

GuildASPLManager& league() { return GuildASPLManager::getInstance(); }

// Does nothing for an image the layout has not bound, so callers need no check of their own.
void show(const engine::Ref<engine::Image>& image, bool on) {
    if (image) image->node()->setActive(on);
}

// Recycled cells show or hide their parts by scale, staying active.
// The hero icon's own width, which its parts are laid out for.
constexpr float kIconWidth = 120;

void setScale(engine::Node* node, bool on) {
    if (node) Tavrel::SceneObjectEx::SetScale(node, on);
}
}  // namespace

// ---- the two teams ----

void GuildASPLTeamSelectUIDialog::OnAwake() {
    GuildASPLTeamSelectUIDialogGen::OnAwake();
    // The icon placed in the layout serves as the pool's template. It is set only while the pool
    // has none, so a repeated awake keeps the first.
    if (c_iconhero02uitpl && !_ui_pool.GetTemplateSceneObject())
        _ui_pool.SetTemplateObjectTemplate(c_iconhero02uitpl->node());
}

void GuildASPLTeamSelectUIDialog::OnDestroyed() {
    _ui_pool.UnloadAllAsset();
    GuildASPLTeamSelectUIDialogGen::OnDestroyed();
}

void GuildASPLTeamSelectUIDialog::OnShowDialog(const engine::Any& param) {
    GuildASPLTeamSelectUIDialogGen::OnShowDialog(param);
    league().observer.attach(GuildASPLManager::UPDATE_GUILD_ASPL_INFO,
                             {this, &GuildASPLTeamSelectUIDialog::_UpdateInfo});
}

// The detach names the same object and method as the attach in OnShowDialog; change both together.
// The icons go back to the pool's hidden layer here, and the next _UpdateInfo spawns them again.
void GuildASPLTeamSelectUIDialog::OnHideDialog() {
    GuildASPLTeamSelectUIDialogGen::OnHideDialog();
    league().observer.detach(GuildASPLManager::UPDATE_GUILD_ASPL_INFO,
                             {this, &GuildASPLTeamSelectUIDialog::_UpdateInfo});
    _ui_pool.DespawnAllToHideLayer();
}

// Both teams share one pool, so all icons are despawned once and then both rows are rebuilt.
// Without that first step a second update would append its icons after the old ones. A player
// without a member record gets two empty teams.
void GuildASPLTeamSelectUIDialog::_UpdateInfo(const engine::Any&) {
    _ui_pool.DespawnAllToHideLayer();
    const auto& member = league().member;
    _RefreshTeam(1, member ? member->team1() : std::string());
    _RefreshTeam(2, member ? member->team2() : std::string());
}

// The team number, 1 or 2, is also the pool group, which is how icons(team) finds one row's icons.
// Any number other than 1 draws into the second grid.
void GuildASPLTeamSelectUIDialog::_RefreshTeam(int no, const std::string& team) {
    DrawTeam(
        _ui_pool,
        no == 1 ? (c_hero_group1 ? c_hero_group1->node() : nullptr) : (c_hero_group2 ? c_hero_group2->node() : nullptr),
        team, no);
}

// Static, with the pool passed in, so that another panel can draw a team with a pool and grid of
// its own. It only adds icons: the caller must despawn the previous ones first. A null grid merely
// leaves the icons unscaled here, while the spawn is still attempted with it.
void GuildASPLTeamSelectUIDialog::DrawTeam(Tavrel::SceneObjectPool<IconHero02UITpl>& pool, engine::Node* grid,
                                           const std::string& team, int group) {
    engine::GridLayoutGroup* cells = grid ? grid->getComponent<engine::GridLayoutGroup>().get() : nullptr;
    for (int32_t cid : GuildASPLUtils::TeamCids(team)) {
        HeroRef hero = Heroes::find(cid);
        // A hero the lookup does not find is skipped without leaving a gap, so the row may hold
        // fewer icons than the team has ids.
        if (!hero) continue;
        IconHero02UITpl* icon = pool.Spawn(grid, group);
        if (!icon) continue;
        // A pooled icon may come back at any place among its siblings. Moving each one to the end
        // as it is spawned makes the grid's order follow the team's order.
        icon->node()->setAsLastSibling();
        // The icon is drawn at its own size whatever rectangle it is given: six of them fit a row by scale.
        if (cells) icon->node()->setLocalScale(cells->cellSize().x / kIconWidth);
        icon->UpdateTileListItemData(hero, false, false, false);
    }
}

void GuildASPLTeamSelectUIDialog::_OnClickButton_team_up1() {
    GuildASPLTeamSelectUIDialogGen::_OnClickButton_team_up1();
    GuildASPLUtils::EditTeam(1);
}

void GuildASPLTeamSelectUIDialog::_OnClickButton_team_up2() {
    GuildASPLTeamSelectUIDialogGen::_OnClickButton_team_up2();
    GuildASPLUtils::EditTeam(2);
}

// ---- the match list ----

void GuildASPLPKItemUITpl::SetInfo(const MsgGuildASPLPKInfo& pk) {
    show(c_image_win_1, false);
    show(c_image_lose_1, false);
    show(c_image_win_2, false);
    show(c_image_lose_2, false);
    _pk = pk;
    // An empty guild id means that side has no opponent, and a label for the bye takes the place
    // of the guild's name.
    setText(c_text_guild_name_1, pk.attack_guild_id().empty() ? Lang::get("轮空") : pk.attack_guild_name());
    setText(c_text_guild_name_2, pk.defend_guild_id().empty() ? Lang::get("轮空") : pk.defend_guild_name());
    GuildASPLManager::SetGuildNameColor(pk, c_text_guild_name_1.get(), c_text_guild_name_2.get());
    if (pk.status() != kEnd) return;
    // The sides are marked as a pair: if the winner's id equals the attacker's, side 1 gets the
    // win mark and side 2 the loss mark. Any other winner id gives the reverse.
    const bool attacker_won = pk.winner() == pk.attack_guild_id();
    show(attacker_won ? c_image_win_1 : c_image_lose_1, true);
    show(attacker_won ? c_image_lose_2 : c_image_win_2, true);
}

// Tests the copied status again, because the button can be pressed whether or not the match is
// over. The replay receives a pointer to the cell's own copy, whose contents change at the next
// SetInfo.
void GuildASPLPKItemUITpl::_OnClickButton_pk() {
    if (_pk.status() == kEnd) return GuildASPLUtils::PlayReport(&_pk);
    Prompt::autoAlert(Lang::get("当前比赛未结束"));
}

// Meant for title rows only: NoneTitle falls into the default branch too and is logged as an
// error.
std::string GuildASPLPKRoundUITpl::ASPLPKInfo::GetTitle() const {
    switch (step) {
        case ASPLPKType::Qualifier:
            return Lang::get("预选赛");
        case ASPLPKType::Finals:
            return Lang::get("决赛");
        case ASPLPKType::Top4:
            return Lang::get("4强");
        case ASPLPKType::Top8:
            return Lang::get("8强");
        case ASPLPKType::Top16:
            return Lang::get("16强");
        case ASPLPKType::Top32:
            return Lang::get("32强");
        default:
            engine::log::error("step should >=0 && <=5, now is {}", static_cast<int32_t>(step));
            return {};
    }
}

// May be called repeatedly: once _item is set it returns at once. OnCellCreated calls it early,
// and SetInfo calls it again so that a cell filled by another route is bound as well.
void GuildASPLPKRoundUITpl::Binding() {
    if (_item || !c_guildasplpkitemuitpl) return;
    _item = Tavrel::SceneObjectEx::AddComponentIfNeeded<GuildASPLPKItemUITpl>(c_guildasplpkitemuitpl->node());
}

void GuildASPLPKRoundUITpl::SetInfo(const ASPLPKInfo& info) {
    Binding();
    engine::Node* match = c_guildasplpkitemuitpl ? c_guildasplpkitemuitpl->node() : nullptr;
    engine::Node* title = c_title_root ? c_title_root->node() : nullptr;
    // A match row carries NoneTitle and a message pointer, a title row a stage and a null pointer.
    // The two parts of the cell are switched in opposite directions, since the same cell may have
    // shown the other kind before.
    if (!info.IsTitle()) {
        if (_item && info.msg) _item->SetInfo(*info.msg);
        setScale(match, true);
        setScale(title, false);
        return;
    }
    const std::string text = info.GetTitle();
    if (text.empty()) return;
    setText(c_text_round, text);
    setScale(title, true);
    setScale(match, false);
}

void GuildASPLPKUIDialog::OnAwake() {
    GuildASPLPKUIDialogGen::OnAwake();
    if (!c_osa_root) return;
    // The callbacks are registered once, on awake, and outlast each hide and show; only the
    // observer is attached and detached with the dialog's visibility.
    auto* adapter = c_osa_root->node()->getOrAddComponent<Tavrel::OSAVerticalAdapter>();
    if (adapter)
        adapter->RegisterCallbacks({this, &GuildASPLPKUIDialog::OnUpdateCellView},
                                   {this, &GuildASPLPKUIDialog::OnCellCreated});
}

void GuildASPLPKUIDialog::OnShowDialog(const engine::Any& param) {
    GuildASPLPKUIDialogGen::OnShowDialog(param);
    // The handler is attached before the request, so an update announced while the request is
    // being made is not missed.
    league().observer.attach(GuildASPLManager::UPDATE_GUILD_ASPL_PK_LIST, {this, &GuildASPLPKUIDialog::_UpdateInfo},
                             false);
    league().RequestPKList();
}

void GuildASPLPKUIDialog::OnHideDialog() {
    GuildASPLPKUIDialogGen::OnHideDialog();
    league().observer.detach(GuildASPLManager::UPDATE_GUILD_ASPL_PK_LIST, {this, &GuildASPLPKUIDialog::_UpdateInfo});
}

// Builds the rows in two passes. With three qualifying matches and knockout steps 5, 4 and 5,
// _matches gets six entries and steps becomes {5, 4}. _data then holds the qualifying title and
// its three matches, the round-of-32 title and its two, and the round-of-16 title and its one:
// nine rows.
void GuildASPLPKUIDialog::_UpdateInfo(const engine::Any&) {
    using Type = GuildASPLPKRoundUITpl::ASPLPKType;
    // The matches are copied so that the rows do not depend on the manager's containers. _matches
    // must be complete before the second pass takes addresses in it, since a push_back that
    // reallocates would leave the earlier pointers dangling.
    _matches.clear();
    _matches.insert(_matches.end(), league().qualifying_pk_list.begin(), league().qualifying_pk_list.end());
    std::vector<int32_t> steps;
    for (const auto& match : league().pk_maps.values()) {
        _matches.push_back(match);
        if (std::find(steps.begin(), steps.end(), match.step()) == steps.end()) steps.push_back(match.step());
    }
    // Knockout steps count down towards the final, 5 for the round of 32 and 1 for the final, so
    // descending order puts the earliest stage first.
    std::sort(steps.begin(), steps.end(), std::greater<>());
    _data.clear();
    // This count is also the border inside _matches: entries below it are qualifying matches,
    // those from it on are knockout matches. With no qualifying matches the title is left out as
    // well.
    const std::size_t qualifying = league().qualifying_pk_list.size();
    if (qualifying) {
        _data.push_back({Type::Qualifier, nullptr});
        for (std::size_t i = 0; i < qualifying; ++i) _data.push_back({Type::NoneTitle, &_matches[i]});
    }
    for (int32_t step : steps) {
        _data.push_back({static_cast<Type>(step), nullptr});
        for (std::size_t i = qualifying; i < _matches.size(); ++i)
            if (_matches[i].step() == step) _data.push_back({Type::NoneTitle, &_matches[i]});
    }
    // The list is reset last because its cells read _data by index, and both vectors must be
    // finished by then.
    if (c_osa_root)
        if (auto* adapter = c_osa_root->node()->getComponent<Tavrel::OSAVerticalAdapter>().get())
            if (auto* list = adapter->list()) list->resetItems(static_cast<int>(_data.size()));
}

// The map is ordered by view address, which says nothing about screen position, so the visible
// cells are paired with their item index and sorted by it.
std::vector<GuildASPLPKRoundUITpl*> GuildASPLPKUIDialog::cells() const {
    std::vector<std::pair<int, GuildASPLPKRoundUITpl*>> shown;
    for (const auto& [view, cell] : _views)
        if (cell && view->itemIndex() >= 0 && cell->node()->activeInHierarchy())
            shown.emplace_back(view->itemIndex(), cell.get());
    std::sort(shown.begin(), shown.end());
    std::vector<GuildASPLPKRoundUITpl*> out;
    for (const auto& [index, cell] : shown) out.push_back(cell);
    return out;
}

// The view's address is the key under which OnUpdateCellView later finds the cell, so a view may
// be entered only once. A view without a node gets no entry, and an update for it is logged as an
// error.
void GuildASPLPKUIDialog::OnCellCreated(Tavrel::OSAVerticalView& view) {
    if (_views.contains(&view)) {
        engine::log::error("Already add this view, hash = {}", static_cast<const void*>(&view));
        return;
    }
    if (!view.ui) return;
    auto* cell = Tavrel::SceneObjectEx::AddComponentIfNeeded<GuildASPLPKRoundUITpl>(view.ui.get());
    if (cell) cell->Binding();
    _views[&view] = cell;
}

void GuildASPLPKUIDialog::OnUpdateCellView(Tavrel::OSAVerticalView& view) {
    const int i = view.itemIndex();
    // The index comes from the recycled view and is checked against the current rows, whose number
    // may have changed since the view was last filled.
    if (i < 0 || i >= static_cast<int>(_data.size()))
        return engine::log::error("Item index is bigger than data's count, index = {}, data count = {}", i,
                                  _data.size());
    auto found = _views.find(&view);
    if (found == _views.end() || !found->second)
        return engine::log::error("view doesn't have this hashcode, code = {}", static_cast<const void*>(&view));
    found->second->SetInfo(_data[i]);
}

// ---- rank rewards ----

void GuildASPLRewardUITpl::showPointAward(int32_t rank, const std::string& rewards) {
    GuildBattle::ShowStandingAward(rank, rewards, c_image_1.get(), c_image_2.get(), c_image_3.get(), c_text_other.get(),
                                   c_scroll_view_content ? c_scroll_view_content->node() : nullptr,
                                   static_cast<int>(ownerKey()));
}

// The item icons were spawned under this row's ownerKey, and are handed back to the shared pool
// under the same key before the base class tears the row down.
void GuildASPLRewardUITpl::OnDestroyed() {
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(ownerKey()));
    GuildASPLRewardUITplGen::OnDestroyed();
}

void GuildASPLRankRewardUIDialog::OnAwake() {
    GuildASPLRankRewardUIDialogGen::OnAwake();
    if (c_guildasplrewarduitpl && !_pool.GetTemplateSceneObject())
        _pool.SetTemplateObjectTemplate(c_guildasplrewarduitpl->node());
}

void GuildASPLRankRewardUIDialog::OnDestroyed() {
    _pool.UnloadAllAsset();
    GuildASPLRankRewardUIDialogGen::OnDestroyed();
}

void GuildASPLRankRewardUIDialog::OnShowDialog(const engine::Any& param) {
    GuildASPLRankRewardUIDialogGen::OnShowDialog(param);
    UpdateInfo();
}

void GuildASPLRankRewardUIDialog::UpdateInfo() {
    _pool.DespawnAllToHideLayer();
    const auto& self = GuildProxy::getInstance().Self();
    // The position selects which reward column applies; a player with no guild record is looked up
    // with position 0.
    const int32_t postion = self ? self->postion() : 0;
    engine::Node* parent = c_scroll_view_content ? c_scroll_view_content->node() : nullptr;
    for (const auto& [rank, row] : GuildAsplRewardConfigManager::Instance().ConfigMap()) {
        if (!row) continue;
        auto* cell = _pool.Spawn(parent, static_cast<int>(ownerKey()));
        if (!cell) continue;
        cell->node()->setAsLastSibling();
        cell->showPointAward(row->id, row->RewardOf(postion));
    }
    setText(c_text_title, Lang::get("GUILD_ASPL_RANK_REWARD"));
}

// Closing goes through the pop-up manager, which is given this dialog to remove.
void GuildASPLRankRewardUIDialog::_OnClickBtn_close() {
    GuildASPLRankRewardUIDialogGen::_OnClickBtn_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

// ---- guessing ----

GuildBattle::Source& GuildASPLGuessingUIDialog::source() { return league(); }
