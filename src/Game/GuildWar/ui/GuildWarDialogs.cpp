/*
 * Fills three pop-ups: rewards by guild position, qualifying matches by round, and knockout
 * matches by stage. Both match lists work alike: opening attaches listeners to the war's observer
 * and sends a request, the answering event rebuilds the rows, and hiding detaches the listeners
 * and despawns the rows. A row keeps a copy of its match, and a tap goes through GuildWarMatchRow,
 * shared by both lists, which closes the list and opens the replay. The reward table sends no
 * request and is rebuilt from configuration. Pools get their templates in OnAwake, before anything
 * is spawned.
 */
#include "Game/GuildWar/ui/GuildWarDialogs.h"

#include <algorithm>
#include <map>

#include "Game/GuildWar/GuildWarConfigs.h"
#include "Game/GuildWar/GuildWarMananger.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/EngineUIEx.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
using namespace ProtoMessage;
// Not used by name further down: the tie between a class and its layout path is made as these are
// constructed, before any dialog can be opened.
const Tavrel::ScreenClass<GuildWarRankRewardUIDialog> kReward{GuildWarRankRewardUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<GuildWarQualifyingPKUIDialog> kQualifying{GuildWarQualifyingPKUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<GuildWarQualifyingPKRoundUITpl> kRound{"GuildWar/Tpl/GuildWarQualifyingPKRoundUITpl"};
const Tavrel::ScreenClass<GuildWarQualifyingPKItemUITpl> kQualifyingRow{"GuildWar/Tpl/GuildWarQualifyingPKItemUITpl"};
const Tavrel::ScreenClass<GuildWarPKUIDialog> kKnockout{GuildWarPKUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<GuildWarPKItemUITpl> kKnockoutRow{"GuildWar/Tpl/GuildWarPKItemUITpl"};

GuildWarMananger& war() { return GuildWarMananger::getInstance(); }
}  // namespace

// --- rank rewards

void GuildWarRankRewardUIDialog::OnAwake() {
    GuildWarRankRewardUIDialogGen::OnAwake();
    _pool.SetTemplateObjectTemplate(c_guildwarrewarduitpl->node());
}

void GuildWarRankRewardUIDialog::OnDestroyed() {
    _pool.UnloadAllAsset();
    GuildWarRankRewardUIDialogGen::OnDestroyed();
}

void GuildWarRankRewardUIDialog::OnShowDialog(const engine::Any& param) {
    GuildWarRankRewardUIDialogGen::OnShowDialog(param);
    // Every opening lists the members' rewards, whatever the player's own position.
    _UpdateInfo(0);
}

void GuildWarRankRewardUIDialog::OnHide() {
    // Cleared without notifying, so that hiding the dialog does not run the tab handlers.
    c_toggle_tab_leader->setIsOnWithoutNotify(false);
    c_toggle_tab_vice_leader->setIsOnWithoutNotify(false);
    GuildWarRankRewardUIDialogGen::OnHide();
}

void GuildWarRankRewardUIDialog::_UpdateInfo(int32_t position) {
    // Position 0 is the members, 1 the vice leader, 2 the leader. It is stored first because _pick
    // compares against it to tell a real change of tab from a repeat.
    _cur_select_position = position;
    _pool.DespawnToHideLayer(kGroup);
    // The toggles are set without events, as their handlers lead back here through _pick. Exactly
    // one of them is on for a position from 0 to 2.
    Tavrel::EngineUIEx::isOnNoEvent(c_toggle_tab_normal.get(), position == 0);
    Tavrel::EngineUIEx::isOnNoEvent(c_toggle_tab_vice_leader.get(), position == 1);
    Tavrel::EngineUIEx::isOnNoEvent(c_toggle_tab_leader.get(), position == 2);
    engine::Node* parent = c_scroll_view_content->node();
    for (const auto& [id, row] : GuildWarRewardConfig::ConfigMap()) {
        GuildWarRewardUITpl* line = _pool.Spawn(parent, kGroup);
        // Reused lines may stand in any order under the parent; moving each to the end makes the
        // table follow the order of the configuration.
        line->node()->setAsLastSibling();
        // Anything other than 1 or 2 falls through to the members' reward.
        line->ShowPointAward(row->id, position == 2   ? row->president_reward_str
                                      : position == 1 ? row->vice_president_reward_str
                                                      : row->member_reward_str);
    }
    c_text_title->setText(Lang::get("GUILD_WAR_RANK_REWARD"));
}

void GuildWarRankRewardUIDialog::_pick(int32_t position, bool on) {
    // Acts on the tab being switched on and ignores the one going off. Going from members to
    // leader, the members' handler gets false and does nothing, while the leader's gets true and
    // redraws with position 2. Tapping the tab already shown redraws nothing.
    if (on && position != _cur_select_position) _UpdateInfo(position);
}

void GuildWarRankRewardUIDialog::_OnClickBtn_close() {
    GuildWarRankRewardUIDialogGen::_OnClickBtn_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void GuildWarRankRewardUIDialog::_OnClickToggle_tab_normal(bool on) {
    GuildWarRankRewardUIDialogGen::_OnClickToggle_tab_normal(on);
    _pick(0, on);
}

void GuildWarRankRewardUIDialog::_OnClickToggle_tab_vice_leader(bool on) {
    GuildWarRankRewardUIDialogGen::_OnClickToggle_tab_vice_leader(on);
    _pick(1, on);
}

void GuildWarRankRewardUIDialog::_OnClickToggle_tab_leader(bool on) {
    GuildWarRankRewardUIDialogGen::_OnClickToggle_tab_leader(on);
    _pick(2, on);
}

// --- match rows

namespace GuildWarMatchRow {

void Show(const MsgGuildWarPKInfo& pk, engine::Text* name_1, engine::Text* name_2, engine::Image* win_1,
          engine::Image* lose_1, engine::Image* win_2, engine::Image* lose_2) {
    // Rows are pooled and may still carry the marks of another match, so the marks are cleared
    // before the early return below; a match that is not finished then shows none.
    for (engine::Image* mark : {win_1, lose_1, win_2, lose_2}) mark->node()->setActive(false);
    // An empty guild id means that side has no opponent guild, and the bye text takes the place of
    // a name.
    name_1->setText(pk.attack_guild_id().empty() ? Lang::get("轮空") : pk.attack_guild_name());
    name_2->setText(pk.defend_guild_id().empty() ? Lang::get("轮空") : pk.defend_guild_name());
    GuildWarMananger::SetGuildNameColor(pk, name_1, name_2);
    if (pk.status() != 2) return;
    // Just the attacker's id is compared, so any other winner counts as a win for the defender.
    // With attacker g-1, defender g-2 and winner g-2, the marks shown are lose_1 and win_2.
    const bool attack_won = pk.winner() == pk.attack_guild_id();
    (attack_won ? win_1 : lose_1)->node()->setActive(true);
    (attack_won ? lose_2 : win_2)->node()->setActive(true);
}

void Play(const MsgGuildWarPKInfo& pk, Tavrel::UIDialog* list) {
    // Both refusals come before the list is closed, so the player stays in it after the notice. An
    // unfinished match is reported as such even when one side is empty.
    if (pk.status() != 2) return Prompt::autoAlert(Lang::get("当前比赛未结束"));
    if (pk.attack_guild_id().empty() || pk.defend_guild_id().empty()) return Prompt::autoAlert(Lang::get("轮空"));
    // The list is closed first, then the replay's scene opens. pk refers to the copy inside the
    // tapped row, so that row must not be destroyed by the closing: the next line still reads it.
    if (list) Tavrel::PopUpManager::instance().RemovePopUp(list);
    Tavrel::openScreen(GuildWarFightScreen{GuildWarFightData{0, pk}, std::nullopt});
}

}  // namespace GuildWarMatchRow

// --- qualifying list

void GuildWarQualifyingPKItemUITpl::SetInfo(const MsgGuildWarPKInfo& pk) {
    // Keeps the whole match, because the tap comes later and Play needs its status, guild ids and
    // fight data.
    _pk = pk;
    // The name makes the row findable by its match: id ko-1111 gives "Match_ko-1111".
    node()->setName("Match_" + pk.pk_id());
    GuildWarMatchRow::Show(pk, c_text_guild_name_1.get(), c_text_guild_name_2.get(), c_image_win_1.get(),
                           c_image_lose_1.get(), c_image_win_2.get(), c_image_lose_2.get());
}

void GuildWarQualifyingPKItemUITpl::_OnClickButton_pk() {
    GuildWarMatchRow::Play(_pk, GuildWarQualifyingPKUIDialog::Instance());
}

void GuildWarQualifyingPKRoundUITpl::OnAwake() {
    GuildWarQualifyingPKRoundUITplGen::OnAwake();
    _pool.SetTemplateObjectTemplate(c_guildwarqualifyingpkitemuitpl->node());
}

void GuildWarQualifyingPKRoundUITpl::SetInfo(int32_t round, const std::vector<MsgGuildWarPKInfo>& matches) {
    // The round view is itself pooled, so it may return with the matches of another round and has
    // to be emptied first.
    _pool.DespawnToHideLayer(kGroup);
    c_text_round->setText("Round " + std::to_string(round));
    // Rows are placed beside the template, in the container where the layout keeps it.
    engine::Node* parent = c_guildwarqualifyingpkitemuitpl->node()->parent();
    for (const auto& pk : matches) {
        GuildWarQualifyingPKItemUITpl* row = _pool.Spawn(parent, kGroup);
        row->SetInfo(pk);
        row->node()->setAsLastSibling();
    }
}

GuildWarQualifyingPKUIDialog* GuildWarQualifyingPKUIDialog::Instance() {
    return Tavrel::UIManager::instance().GetUI<GuildWarQualifyingPKUIDialog>();
}

void GuildWarQualifyingPKUIDialog::OnAwake() {
    GuildWarQualifyingPKUIDialogGen::OnAwake();
    _round_pool.SetTemplateObjectTemplate(c_guildwarqualifyingpkrounduitpl->node());
}

void GuildWarQualifyingPKUIDialog::OnShowDialog(const engine::Any& param) {
    GuildWarQualifyingPKUIDialogGen::OnShowDialog(param);
    // Listening starts before the request, so that an early answer is not missed.
    war().observer.attach(GuildWarMananger::UPDATE_GUILD_WAR_QULIFYING_PK_LIST,
                          {this, &GuildWarQualifyingPKUIDialog::_UpdateInfo}, false);
    // Leaves the dialog empty until the answer arrives; without a season nothing is requested and
    // it stays empty.
    _round_pool.DespawnToHideLayer(kGroup);
    if (war().season) war().RequestQualifyingPKList(war().season->season());
}

void GuildWarQualifyingPKUIDialog::OnHideDialog() {
    war().observer.detach(GuildWarMananger::UPDATE_GUILD_WAR_QULIFYING_PK_LIST,
                          {this, &GuildWarQualifyingPKUIDialog::_UpdateInfo});
    _round_pool.DespawnToHideLayer(kGroup);
    GuildWarQualifyingPKUIDialogGen::OnHideDialog();
}

void GuildWarQualifyingPKUIDialog::_UpdateInfo(const engine::Any& arg) {
    // Cleared before the payload is checked, so an empty list, or an event of another type, leaves
    // no old rounds behind.
    _round_pool.DespawnToHideLayer(kGroup);
    const auto* list = arg.tryGet<MsgGuildWarPKInfoList>();
    if (!list || list->pk_list().empty()) return;
    // The descending key order puts the latest round on top: matches of rounds 1, 2 and 3 appear
    // as 3, 2, 1. Within a round they keep the order of the message.
    std::map<int32_t, std::vector<MsgGuildWarPKInfo>, std::greater<>> by_round;
    for (const auto& pk : list->pk_list()) by_round[pk.round()].push_back(pk);
    engine::Node* parent = c_guildwarqualifyingpkrounduitpl->node()->parent();
    for (const auto& [round, matches] : by_round) {
        GuildWarQualifyingPKRoundUITpl* view = _round_pool.Spawn(parent, kGroup);
        view->SetInfo(round, matches);
        view->node()->setAsLastSibling();
    }
}

// --- knockout list

void GuildWarPKItemUITpl::SetInfo(const MsgGuildWarPKInfo& pk) {
    // Copied for the same reason as in the qualifying row: the tap reads it after the event's list
    // is gone.
    _pk = pk;
    node()->setName("Match_" + pk.pk_id());
    GuildWarMatchRow::Show(pk, c_text_guild_name_1.get(), c_text_guild_name_2.get(), c_image_win_1.get(),
                           c_image_lose_1.get(), c_image_win_2.get(), c_image_lose_2.get());
}

void GuildWarPKItemUITpl::_OnClickButton_pk() { GuildWarMatchRow::Play(_pk, GuildWarPKUIDialog::Instance()); }

GuildWarPKUIDialog* GuildWarPKUIDialog::Instance() { return Tavrel::UIManager::instance().GetUI<GuildWarPKUIDialog>(); }

void GuildWarPKUIDialog::OnAwake() {
    GuildWarPKUIDialogGen::OnAwake();
    _item_pool.SetTemplateObjectTemplate(c_guildwarpkitemuitpl->node());
}

void GuildWarPKUIDialog::OnDestroyed() {
    _item_pool.UnloadAllAsset();
    GuildWarPKUIDialogGen::OnDestroyed();
}

void GuildWarPKUIDialog::OnShowDialog(const engine::Any& param) {
    GuildWarPKUIDialogGen::OnShowDialog(param);
    // The dialog listens for both lists but asks for one, so an answer to another panel's request
    // for either list also redraws it.
    war().observer.attach(GuildWarMananger::UPDATE_GUILD_WAR_PK_LIST, {this, &GuildWarPKUIDialog::_UpdateInfo}, false);
    war().observer.attach(GuildWarMananger::UPDATE_GUILD_WAR_LAST_SEASON_PK_LIST,
                          {this, &GuildWarPKUIDialog::_UpdatePreSeasonInfo}, false);
    // An empty list hides the sections and despawns the rows, so matches from the previous opening
    // are not seen while waiting.
    _UpdateSeasonInfo({});
    // An int32_t parameter names the season to list; with any other parameter, or none, the
    // current matches are requested.
    if (const int32_t* season = param.tryGet<int32_t>())
        war().RequestLastSeasonPKList(*season);
    else
        war().RequestPKList();
}

void GuildWarPKUIDialog::OnHideDialog() {
    // Both are detached, whichever list was asked for, to mirror OnShowDialog.
    war().observer.detach(GuildWarMananger::UPDATE_GUILD_WAR_PK_LIST, {this, &GuildWarPKUIDialog::_UpdateInfo});
    war().observer.detach(GuildWarMananger::UPDATE_GUILD_WAR_LAST_SEASON_PK_LIST,
                          {this, &GuildWarPKUIDialog::_UpdatePreSeasonInfo});
    _item_pool.DespawnToHideLayer(kGroup);
    GuildWarPKUIDialogGen::OnHideDialog();
}

// The event serves just as a signal here; the matches are read from the war's own map.
void GuildWarPKUIDialog::_UpdateInfo(const engine::Any&) { _UpdateSeasonInfo(war().pk_maps.values()); }

void GuildWarPKUIDialog::_UpdatePreSeasonInfo(const engine::Any& arg) {
    const auto* list = arg.tryGet<MsgGuildWarPKInfoList>();
    // The season's matches travel in the event. Another payload type leaves the rows as they are,
    // while an empty list clears them.
    if (list) _UpdateSeasonInfo({list->pk_list().begin(), list->pk_list().end()});
}

void GuildWarPKUIDialog::_UpdateSeasonInfo(const std::vector<MsgGuildWarPKInfo>& matches) {
    engine::Node* sections[] = {c_sceneobject_32->node(), c_sceneobject_16->node(), c_sceneobject_08->node(),
                                c_sceneobject_04->node(), c_sceneobject_02->node()};
    // Runs parallel to sections: the same index must mean the same stage in both arrays.
    engine::Node* contents[] = {c_sceneobject_32_content->node(), c_sceneobject_16_content->node(),
                                c_sceneobject_08_content->node(), c_sceneobject_04_content->node(),
                                c_sceneobject_02_content->node()};
    for (engine::Node* s : sections) s->setActive(false);
    _item_pool.DespawnToHideLayer(kGroup);
    // The stages from the last 32 (match step 5) to the final (1); a stage shows only after every earlier one.
    for (int i = 0; i < 5; ++i) {
        // Index 0 is match step 5 and index 4 is step 1, the final.
        const int32_t step = 5 - i;
        std::vector<MsgGuildWarPKInfo> stage;
        for (const auto& pk : matches)
            if (pk.step() == step) stage.push_back(pk);
        // Ends the whole fill and does not skip ahead: with matches at steps 5 and 3 but none at
        // 4, only the first section opens.
        if (stage.empty()) return;
        // Stable, so matches with the same pk_no keep the order they came in.
        std::stable_sort(stage.begin(), stage.end(),
                         [](const auto& a, const auto& b) { return a.pk_no() < b.pk_no(); });
        sections[i]->setActive(true);
        for (const auto& pk : stage) {
            // One pool feeds the five stages, which is why the parent is chosen at each spawn and
            // a single despawn above clears them together.
            GuildWarPKItemUITpl* row = _item_pool.Spawn(contents[i], kGroup);
            row->SetInfo(pk);
            row->node()->setAsLastSibling();
        }
    }
}
