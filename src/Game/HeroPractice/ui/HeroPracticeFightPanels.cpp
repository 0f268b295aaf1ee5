/*
 * Drives two panels of the hero practice scene, the boss challenge and the legend stages, with the
 * boss's ranking and reward dialogs. The panels listen to Observer codes and a one-second tick
 * only while shown, and redraw from the practice, rank and config singletons instead of keeping
 * their own copy of progress. The legend panel hands each stage widget its row and state; a click
 * on a stage leads through an optional story to the lineup screen, whose commit sends the fight
 * request. The index of a pending unlock effect lives in HeroPracticeProxy, where the panel reads
 * it and the stage widget clears it.
 */
#include "Game/HeroPractice/ui/HeroPracticeFightPanels.h"

#include <algorithm>

#include "CommonProtocol.pb.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Guide/GuideManager.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/HeroPractice/HeroPracticeConfigManager.h"
#include "Game/HeroPractice/HeroPracticeProxy.h"
#include "Game/HeroPractice/ui/HeroPracticeUI.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Rank/RankProxy.h"
#include "Game/Rank/widgets/RankDialogBindings.h"
#include "HeroProtocol.pb.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Global.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/text/ButtonClickName.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

// These constants tie each dialog class to its prefab path; the AddPopUp calls further down name
// only the class.
const Tavrel::ScreenClass<ChallengeBossRankUIDialog> kRankDialog{ChallengeBossRankUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<ChallengeBossRankRewardUIDialog> kRewardDialog{ChallengeBossRankRewardUIDialog::PREFAB_PATH};

using HeroPracticeUI::setShown;
using T = HeroPracticeActivityType;
constexpr float kRankRowHeight = 120;

HeroPracticeProxy& practice() { return HeroPracticeProxy::getInstance(); }
HeroPracticeConfigManager& configs() { return HeroPracticeConfigManager::getInstance(); }
const Tavrel::CommonGlobalConfig& globals() { return Tavrel::CommonGlobalConfig::Instance(); }

Tavrel::PopUpOptions popup() {
    Tavrel::PopUpOptions options;
    options.mask_alpha = 0.5f;
    return options;
}

}  // namespace

// ---- boss panel ----

void PanelChallengeBossUITpl::OnAwake() {
    PanelChallengeBossUITplGen::OnAwake();
    _lst_text_top = {c_text_top_1, c_text_top_2, c_text_top_3};
}

// Nothing is drawn directly here: the drawing sits in _UpdateInfo, which runs on any of the three
// codes. They are attached before the ranking is requested, so the listener is in place when a
// reply arrives. OnHide must detach the same three codes.
void PanelChallengeBossUITpl::OnShow() {
    PanelChallengeBossUITplGen::OnShow();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelChallengeBossUITpl::OnSecondsUpdate});
    auto& bus = Observer::getInstance();
    for (auto code : {ObserverCode::HERO_PRACTICE_GET_CONFIG, ObserverCode::HERO_PRACTICE_GET_INFO,
                      ObserverCode::RANK_CHALLENGE_BOSS_DAMAGE_VALUE})
        bus.attach(code, {this, &PanelChallengeBossUITpl::_UpdateInfo}, false);
    RankCommand::RequestRankZoneTopInfo(RankType::ZONE_CHALLENGE_BOSS_DAMAGE_VALUE, globals().RANK_TOP_SHOW_MAX,
                                        configs().CurrentSeason(), false);
}

void PanelChallengeBossUITpl::OnHide() {
    PanelChallengeBossUITplGen::OnHide();
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelChallengeBossUITpl::OnSecondsUpdate});
    auto& bus = Observer::getInstance();
    for (auto code : {ObserverCode::HERO_PRACTICE_GET_CONFIG, ObserverCode::HERO_PRACTICE_GET_INFO,
                      ObserverCode::RANK_CHALLENGE_BOSS_DAMAGE_VALUE})
        bus.detach(code, {this, &PanelChallengeBossUITpl::_UpdateInfo});
    _DestroySpine();
}

// Reward icons stay out while the panel is merely hidden; they go back here or at the start of the
// next redraw, under the panel's id as group.
void PanelChallengeBossUITpl::OnDestroyed() {
    HeroPracticeUI::ReturnRewardIcons(static_cast<int>(id()));
    PanelChallengeBossUITplGen::OnDestroyed();
}

void PanelChallengeBossUITpl::_DestroySpine() {
    if (_spine_hero) Tavrel::SpineManager::destroySpine(_spine_hero);
}

// One handler serves all three notices, so it rebuilds everything each time and ignores the
// argument. If the activity config is gone it alerts and leaves the earlier drawing in place;
// OnSecondsUpdate then stops too, because it tests the same field.
void PanelChallengeBossUITpl::_UpdateInfo(const engine::Any&) {
    _activity_config = configs().GetOneActivityConfig(T::CHALLENGE_BOSS);
    if (!_activity_config) return Prompt::autoAlert(Lang::get("CONFIG_ERROR"));
    auto global = configs().CurrentGlobalConfig();
    // The handler can run many times during one showing, so the previous figure goes before
    // another is loaded under the same parent.
    _DestroySpine();
    // A season that names no figure (it then greets nobody at login) shows its featured hero's own on the stage,
    // which the panel's text says fights beside the player, rather than an empty stage.
    std::string figure = global ? global->screen_spine_hero() : std::string{};
    if (figure.empty() && global)
        if (auto hero = HeroConfig::Get(global->hero_cid())) figure = hero->spine_name;
    if (!figure.empty() && c_spine_parent)
        _spine_hero = Tavrel::SpineManager::getInstance().getSpine(figure, c_spine_parent->node(), true,
                                                                   Tavrel::SpineMaterialType::NOMRAL, false);
    // The stage under the figure shows only with a figure on it.
    if (c_image_stage) c_image_stage->node()->setActive(_spine_hero != nullptr);
    // screen_name is a language key, not display text, so it is looked up before it goes into the
    // sentence.
    c_text_info->setText(
        Lang::format("ACTIVE_SUMMON_FIRSTWEEK_BOSS_BUFF", global ? Lang::get(global->screen_name()) : std::string{}));
    const int32_t limit = globals().HERO_PRACTICE_CHALLENGE_BOSS_LIMIT_COUNT;
    // With a limit of 3 and one challenge made this gives 2, drawn as a green 2 followed by /3;
    // after the third challenge the 0 turns red.
    const int32_t left = limit - practice().info.challenge_num();
    c_text_left_count->setText(Lang::get("剩余次数：") +
                               Tavrel::ColorUtil::makeRichTextColor(
                                   std::to_string(left), left > 0 ? Tavrel::ColorUtil::GREEN : Tavrel::ColorUtil::RED) +
                               "/" + std::to_string(limit));

    const int group = static_cast<int>(id());
    HeroPracticeUI::ReturnRewardIcons(group);
    auto& ranks = RankProxy::getInstance();
    // Rank 0 stands for a player with no entry in the ranking.
    const int32_t rank =
        ranks.rank_challenge_boss_damage_info_self ? ranks.rank_challenge_boss_damage_info_self->rank : 0;
    const std::string reward = configs().CanGetReward(rank);
    // The reward string, not the rank number, picks the view: a ranked player whose rank earns
    // nothing also gets the no-rank text.
    const bool has_reward = !reward.empty();
    setShown(c_content_reward, has_reward);
    setShown(c_text_reward_desc, has_reward);
    setShown(c_sceneobject_fight_desc, !has_reward);
    if (!has_reward) {
        c_text_rank->setText(Lang::get("ACTIVE_SUMMON_FIRSTWEEK_BOSS_NORANK"));
        c_text_not_have_reward->setText(Lang::get("ACTIVE_SUMMON_FIRSTWEEK_BOSS_REWARDTIPS"));
    } else {
        c_text_rank->setText(std::to_string(rank));
        c_text_reward_desc->setText(Lang::get("ACTIVE_SUMMON_FIRSTWEEK_BOSS_REWARDSHOW"));
        HeroPracticeUI::ShowRewardIcons(c_content_reward->node(), group, reward);
    }
    // A best of 0 counts as no damage dealt yet and gets its own text instead of a number.
    const int64_t best = practice().info.max_damage_value();
    c_text_highest_damage->setText(best != 0 ? Lang::format("ACTIVE_SUMMON_FIRSTWEEK_BOSS_DMG", best)
                                             : Lang::get("ACTIVE_SUMMON_FIRSTWEEK_BOSS_NODMG"));
    // All three slots get the placeholder first, so a short ranking leaves no stale names: with
    // one entry, slot 1 shows a name and slots 2 and 3 the placeholder. Entries past the third are
    // ignored by the loop below.
    for (auto& text : _lst_text_top)
        if (text) text->setText(Lang::get("ACTIVE_SUMMON_FIRSTWEEK_BOSS_CHALLENGER"));
    const auto& list = ranks.lst_challenge_boss_damage_info;
    for (std::size_t i = 0; i < list.size() && i < _lst_text_top.size(); ++i)
        if (list[i] && _lst_text_top[i]) _lst_text_top[i]->setText(list[i]->user_name);
    // The time left shows with the rest of the panel, not a second after it.
    OnSecondsUpdate();
}

// Does nothing until _UpdateInfo has stored a config, since the tick is registered before the
// first drawing.
void PanelChallengeBossUITpl::OnSecondsUpdate() {
    if (_activity_config) HeroPracticeUI::CountDown(_activity_config->end_time(), c_text_left_time.get());
}

// The comparison is strict: with a limit of 3, a count of 2 still sends the request and a count of
// 3 shows the alert.
void PanelChallengeBossUITpl::_OnClickButton_challenge() {
    PanelChallengeBossUITplGen::_OnClickButton_challenge();
    if (practice().info.challenge_num() < globals().HERO_PRACTICE_CHALLENGE_BOSS_LIMIT_COUNT)
        return HeroPracticeCommand::RequestChallengeBoss();
    Prompt::autoAlert(Lang::get("NO_REMIAN_COUNT"));
}

void PanelChallengeBossUITpl::_OnClickButton_hero_array() {
    PanelChallengeBossUITplGen::_OnClickButton_hero_array();
    Tavrel::openScreen(HeroArrayScreen{});
    Tavrel::LogService::LogButtonClick(std::string(Tavrel::ButtonClickName::BATTLE_LINE_UP));
}

void PanelChallengeBossUITpl::_OnClickButton_rank() {
    PanelChallengeBossUITplGen::_OnClickButton_rank();
    Tavrel::PopUpManager::instance().AddPopUp<ChallengeBossRankUIDialog>(popup());
}

void PanelChallengeBossUITpl::_OnClickButton_rank_reward() {
    PanelChallengeBossUITplGen::_OnClickButton_rank_reward();
    Tavrel::PopUpManager::instance().AddPopUp<ChallengeBossRankRewardUIDialog>(popup());
}

// ---- rank dialog ----

void ChallengeBossRankUIDialog::OnAwake() {
    // The row gets its component and height before it is handed to the pool as the template, so
    // they are part of what the pool copies. It is then switched off, as it serves as a pattern
    // and not as an entry of the ranking.
    ChallengeBossRankUIDialogGen::OnAwake();
    if (c_itemrankdamageuitpl_self)
        _rank_info_self =
            Tavrel::SceneObjectEx::AddComponentIfNeeded<ItemRankDamageUITpl>(c_itemrankdamageuitpl_self->node());
    if (c_itemrankdamageuitpl) {
        engine::Node* row = c_itemrankdamageuitpl->node();
        Tavrel::SceneObjectEx::AddComponentIfNeeded<ItemRankDamageUITpl>(row);
        // The row's own layout only stretches its content: the list is told its height.
        if (auto size = Tavrel::SceneObjectEx::AddComponentIfNeeded<engine::LayoutElement>(row)) {
            size->setMinHeight(kRankRowHeight);
            size->setPreferredHeight(kRankRowHeight);
        }
        _pool.SetTemplateObjectTemplate(row);
        row->setActive(false);
    }
}

void ChallengeBossRankUIDialog::OnShowDialog(const engine::Any& param) {
    ChallengeBossRankUIDialogGen::OnShowDialog(param);
    auto& ranks = RankProxy::getInstance();
    // The player's own row sits outside the pooled list and is hidden when the player has no rank
    // entry.
    if (_rank_info_self) {
        const auto& self = ranks.rank_challenge_boss_damage_info_self;
        _rank_info_self->node()->setActive(self != nullptr);
        if (self) _rank_info_self->SetInfo(self);
    }
    const int group = static_cast<int>(id());
    // Rows from an earlier showing go back first, otherwise the ranking would be listed twice. The
    // dialog's id is the group key for spawning, returning and counting.
    _pool.DespawnToHideLayer(group);
    for (const auto& info : ranks.lst_challenge_boss_damage_info)
        if (auto* row = _pool.Spawn(c_content_rank->node(), group)) {
            row->SetInfo(info);
            // A reused row may sit anywhere among its siblings; moving each one to the end as it
            // is filled keeps the rows in ranking order.
            row->node()->setAsLastSibling();
        }
    c_text_empty_player->setText(Lang::get("暂无玩家上榜"));
    setShown(c_text_empty_player, ranks.lst_challenge_boss_damage_info.empty());
    // Each opening starts at the top of the ranking.
    for (engine::Node* up = c_content_rank->node()->parent(); up; up = up->parent())
        if (auto scroll = up->getComponent<engine::ScrollRect>()) {
            // Climbs from the content to the nearest ScrollRect above it. Movement is stopped
            // before the position is set, so a leftover fling cannot carry the list away from the
            // top.
            scroll->stopMovement();
            scroll->setVerticalNormalizedPosition(1);
            break;
        }
}

void ChallengeBossRankUIDialog::OnHideDialog() {
    _pool.DespawnToHideLayer(static_cast<int>(id()));
    ChallengeBossRankUIDialogGen::OnHideDialog();
}

void ChallengeBossRankUIDialog::OnDestroyed() {
    _pool.UnloadUnusedAsset();
    ChallengeBossRankUIDialogGen::OnDestroyed();
}

int ChallengeBossRankUIDialog::rowCount() const {
    return static_cast<int>(_pool.GetActive(static_cast<int>(id())).size());
}

void ChallengeBossRankUIDialog::_OnClickButton_close() {
    ChallengeBossRankUIDialogGen::_OnClickButton_close();
    Tavrel::PopUpManager::instance().RemovePopUp();
}

// ---- rank rewards ----

std::string ChallengeBossRewardUITpl::RangeText(int32_t rank_min, int32_t rank_max) {
    // Equal bounds are tested first, so 5 and 5 give "5" whatever the size. Bounds 4 and 10 give
    // "4-10". An upper bound of 0, or of 10000 and more, is treated as open: 101 and 0 give
    // "101+".
    if (rank_max == rank_min) return std::to_string(rank_min);
    if (rank_max != 0 && rank_max < 10000) return std::to_string(rank_min) + "-" + std::to_string(rank_max);
    return std::to_string(rank_min) + "+";
}

void ChallengeBossRewardUITpl::ShowReward(int32_t rank_min, int32_t rank_max, const std::string& reward) {
    // Ranks 1 to 3 each have their own image and later ones use the text, so exactly one of the
    // four shows for a rank_min of 1 or more. The choice looks at rank_min alone: a row for 2 to 5
    // would show the second image and no range.
    setShown(c_image_1, rank_min == 1);
    setShown(c_image_2, rank_min == 2);
    setShown(c_image_3, rank_min == 3);
    setShown(c_text_other, rank_min > 3);
    if (rank_min > 3) c_text_other->setText(RangeText(rank_min, rank_max));
    HeroPracticeUI::ShowRewardIcons(c_scroll_view_content ? c_scroll_view_content->node() : nullptr,
                                    static_cast<int>(id()), reward);
}

// The icons were taken under this cell's own id, so they are returned under it before the base
// class tears down.
void ChallengeBossRewardUITpl::OnDestroyed() {
    HeroPracticeUI::ReturnRewardIcons(static_cast<int>(id()));
    ChallengeBossRewardUITplGen::OnDestroyed();
}

void ChallengeBossRankRewardUIDialog::OnAwake() {
    ChallengeBossRankRewardUIDialogGen::OnAwake();
    if (c_challengebossrewarduitpl) {
        engine::Node* row = c_challengebossrewarduitpl->node();
        Tavrel::SceneObjectEx::AddComponentIfNeeded<ChallengeBossRewardUITpl>(row);
        _pool.SetTemplateObjectTemplate(row);
        row->setActive(false);
    }
}

// Rows follow the order of the config list; nothing is sorted here. As in the ranking dialog, old
// cells go back first and each new one moves to the end.
void ChallengeBossRankRewardUIDialog::OnShowDialog(const engine::Any& param) {
    ChallengeBossRankRewardUIDialogGen::OnShowDialog(param);
    const int group = static_cast<int>(id());
    _pool.DespawnToHideLayer(group);
    for (const auto& row : configs().CurrentLstChallengeBossRewardConfig())
        if (auto* cell = _pool.Spawn(c_scroll_view_content->node(), group)) {
            cell->ShowReward(row.rank_min(), row.rank_max(), row.reward());
            cell->node()->setAsLastSibling();
        }
}

void ChallengeBossRankRewardUIDialog::OnHideDialog() {
    _pool.DespawnToHideLayer(static_cast<int>(id()));
    ChallengeBossRankRewardUIDialogGen::OnHideDialog();
}

void ChallengeBossRankRewardUIDialog::OnDestroyed() {
    _pool.UnloadUnusedAsset();
    ChallengeBossRankRewardUIDialogGen::OnDestroyed();
}

int ChallengeBossRankRewardUIDialog::rowCount() const {
    return static_cast<int>(_pool.GetActive(static_cast<int>(id())).size());
}

void ChallengeBossRankRewardUIDialog::_OnClickBtn_close() {
    ChallengeBossRankRewardUIDialogGen::_OnClickBtn_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

// ---- legend stage ----

void ItemHeroLegandUITpl::OnAwake() {
    ItemHeroLegendUITplGen::OnAwake();
    // _thing stays null when the prefab has no item slot, which _Refresh tests before showing the
    // reward.
    if (c_uithinguitpl) _thing = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingClickTips>(c_uithinguitpl->node());
}

void ItemHeroLegandUITpl::ShowInfo(PlayHeroLegendConfig* config, bool all_complete, bool is_current,
                                   bool show_unlock_effect) {
    // The state is stored at once, but with an unlock effect the drawing waits, so the stage keeps
    // its old look until the effect has played.
    _config = config;
    _all_complete = all_complete;
    _is_current = is_current;
    if (!show_unlock_effect) return _Refresh();
    engine::Ref<ItemHeroLegandUITpl> self = this;
    auto* pump = Tavrel::Global::Instance();
    // The effect appears after 0.2 s; 0.5 s later, at about 0.7 s in all, the stage is redrawn,
    // the effect hidden and the pending index cleared. Each step fetches the widget through the
    // Ref again and stops if it is null, since the stage may go away during the wait.
    pump->registerScheduleOnce(0.2f, {this, [self, pump] {
                                          auto* stage = self.get();
                                          if (!stage) return;
                                          setShown(stage->c_unlock_effect, true);
                                          pump->registerScheduleOnce(0.5f,
                                                                     {stage, [self] {
                                                                          auto* shown = self.get();
                                                                          if (!shown) return;
                                                                          shown->_Refresh();
                                                                          setShown(shown->c_unlock_effect, false);
                                                                          // Clearing the index lets
                                                                          // PanelPlayHeroLegendUITpl::_UpdateInfo redraw on
                                                                          // plain notices again and keeps the next redraw from
                                                                          // replaying the effect.
                                                                          practice().need_show_unlock_effect_index = 0;
                                                                      }});
                                      }});
}

void ItemHeroLegandUITpl::_Refresh() {
    if (!_config) return;
    // A stage counts as done once its reward has been received. If stages 1 and 2 are done and 3
    // is current, 1 and 2 are lit and ticked, 3 has the selection marks, and 4 and 5 show the lock
    // and mask.
    const bool done = practice().IfGetHeroLegendReward(_config->id);
    if (auto face = Utils::loadUserFace(_config->face_image, ownerKey())) c_image_head->setSprite(face);
    setShown(c_image_light, done);
    setShown(c_image_gou, done);
    setShown(c_image_dim, !done);
    const bool locked = !done && !_is_current;
    setShown(c_image_unlock, locked);
    setShown(c_image_mask, locked);
    // When all stages are complete the panel still passes the last one as current, so the
    // selection marks also need _all_complete to be false.
    setShown(c_image_choose, _is_current && !_all_complete);
    setShown(c_image_guangquan, _is_current && !_all_complete);
    setShown(c_image_normal, _all_complete || !_is_current);
    if (c_text_unlock) c_text_unlock->setText(Lang::format("HERO_PRACTICE_LEGEND_STAGE", _config->number));
    if (auto* thing = _thing.get()) {
        if (auto item = ThingFactory::ReadThing(_config->reward, "hero legend stage reward"))
            thing->showThing(item, false, false, false, false, false);
    }
}

void ItemHeroLegandUITpl::_OnClickButton_head() {
    ItemHeroLegendUITplGen::_OnClickButton_head();
    if (!_config) return;
    // The click is judged by the reward of the preceding stage, not by the lock image. An
    // unlock_pre_id of 0 means there is no predecessor, so the stage is open from the start.
    if (_config->unlock_pre_id > 0 && !practice().IfGetHeroLegendReward(_config->unlock_pre_id))
        return Prompt::autoAlert(Lang::get("ACTIVE_SUMMON_FIRSTWEEK_STORY_LOCK"));
    const int32_t stage_id = _config->id;
    // The callback is bound to the practice proxy and captures just the stage id; OpenLineup is
    // static so that it can run from there. A stage without a first dialog goes straight to the
    // lineup.
    if (_config->first_dialog_id > 0) {
        // The story ends long after the click: the stage goes by id, never through this widget.
        GuideManager::Instance()->StartStoryDialog(_config->first_dialog_id,
                                                   {&practice(), [stage_id](GuideStoryDialogConfig&) {
                                                        ItemHeroLegandUITpl::OpenLineup(stage_id);
                                                        return true;
                                                    }});
        return;
    }
    OpenLineup(stage_id);
}

// Puts a temporary legend hero into HeroProxy for the lineup to offer, with the decimal text of
// the featured hero's cid as its hid. Both callbacks given to the screen remove that hero again,
// so a new way out of the lineup must do so too.
void ItemHeroLegandUITpl::OpenLineup(int32_t stage_id) {
    auto stage = PlayHeroLegendConfig::Get(stage_id);
    auto global = configs().CurrentGlobalConfig();
    if (!stage || !global) return;
    const int32_t cid = global->hero_cid();
    const std::string hid = std::to_string(cid);
    auto& heroes = HeroProxy::getInstance();
    ProtoMessage::MsgHeroInfo legend;
    // A stage without an attribute row still gets its hero, created from a default message.
    if (auto attr = PlayHeroLegendActivityHeroAttributeConfig::Get(stage_id)) {
        legend.set_level(attr->level);
        legend.set_skin_cid(attr->skin_cid);
        legend.set_awake(attr->awake);
        legend.set_if_advance(attr->if_advance);
        legend.set_god_awake(attr->god_awake);
        legend.set_fight_value(attr->fight_value);
    }
    heroes.CreateHeroPracticeLegendHero(hid, cid, legend);
    // The legend hero comes first, followed by the companions saved at the last commit.
    std::vector<std::string> candidates{hid};
    const auto& saved = practice().one_save_hid_list;
    candidates.insert(candidates.end(), saved.begin(), saved.end());
    // This lookup runs after the temporary hero was added and may find that one. The
    // is_for_hero_legend test makes sure only the player's own copy is named for removal;
    // otherwise the remove entry is an empty string.
    HeroRef own = heroes.getHero(cid);
    std::map<std::string, std::string> legend_pair{
        {HeroLineupScreen::kRemoveHid, own && !own->is_for_hero_legend ? own->hid : std::string{}},
        {HeroLineupScreen::kReplaceHid, hid}};
    Tavrel::openScreen(HeroLineupScreen{
        .heroes = candidates,
        .commit = {&practice(),
                   [stage_id, hid](const std::vector<std::string>& chosen) {
                       auto& proxy = practice();
                       // The companions are remembered without the legend hero, because OpenLineup
                       // adds it in front each time; saving it would list it twice. If the legend
                       // hero and heroes A and B are chosen, A and B are saved while the request
                       // still carries all three.
                       proxy.one_save_hid_list.clear();
                       for (const auto& id : chosen)
                           if (id != hid) proxy.one_save_hid_list.push_back(id);
                       HeroProxy::getInstance().RemoveHeroPracticeLegendHero(hid);
                       // The config is fetched again by id, since the commit may come long after
                       // the screen was opened; no request goes out if the row is not found.
                       if (auto config = PlayHeroLegendConfig::Get(stage_id))
                           HeroPracticeCommand::RequestPlayLegendChallengeBoss(*config, chosen);
                   }},
        .substitutes = true,
        .legend = legend_pair,
        .not_shown = {&practice(), [hid] { HeroProxy::getInstance().RemoveHeroPracticeLegendHero(hid); }}});
}

// ---- legend panel ----

void PanelPlayHeroLegendUITpl::OnAwake() {
    PanelPlayHeroLegendUITplGen::OnAwake();
    const std::array<engine::Ref<Tavrel::UIBinder>, kStages> binders = {
        c_itemherolegenduitpl_1, c_itemherolegenduitpl_2, c_itemherolegenduitpl_3, c_itemherolegenduitpl_4,
        c_itemherolegenduitpl_5};
    // A missing binder leaves a null entry, which stage() passes on and _Refresh skips.
    for (int i = 0; i < kStages; ++i)
        if (binders[i])
            _lst_item_tpl[i] = Tavrel::SceneObjectEx::AddComponentIfNeeded<ItemHeroLegandUITpl>(binders[i]->node());
}

void PanelPlayHeroLegendUITpl::OnShow() {
    PanelPlayHeroLegendUITplGen::OnShow();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelPlayHeroLegendUITpl::OnSecondsUpdate});
    Observer::getInstance().attach(ObserverCode::HERO_PRACTICE_PLAY_HERO_LEGEND_GET_REWARD,
                                   {this, &PanelPlayHeroLegendUITpl::_UpdateInfo}, false);
    // The stage widgets wake after this panel on its first showing: they are drawn once they are awake. A
    // showing always draws, also with an unlock pending from a reward that came while the panel was hidden (the
    // stage then plays its effect).
    Tavrel::Global::Instance()->nextFrame({this, &PanelPlayHeroLegendUITpl::_Refresh});
    // Guide events are off while this panel shows; OnHide turns them on again, so the two calls
    // must stay paired.
    GuideManager::Instance()->EnableEvent(false);
}

void PanelPlayHeroLegendUITpl::OnHide() {
    PanelPlayHeroLegendUITplGen::OnHide();
    Observer::getInstance().detach(ObserverCode::HERO_PRACTICE_PLAY_HERO_LEGEND_GET_REWARD,
                                   {this, &PanelPlayHeroLegendUITpl::_UpdateInfo});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelPlayHeroLegendUITpl::OnSecondsUpdate});
    GuideManager::Instance()->EnableEvent(true);
}

// Stage numbers start at 1 while the array starts at 0: stage(1) reads entry 0, and 0 or kStages +
// 1 gives null.
ItemHeroLegandUITpl* PanelPlayHeroLegendUITpl::stage(int number) const {
    return number >= 1 && number <= kStages ? _lst_item_tpl[number - 1].get() : nullptr;
}

// The same code arrives with two kinds of payload. With a list of things, the rewards go to the
// reward screen and the redraw is handed over as its callback; things the factory cannot create
// are left out. With anything else the panel redraws at once.
void PanelPlayHeroLegendUITpl::_UpdateInfo(const engine::Any& rewards) {
    if (const auto* things = rewards.tryGet<std::vector<ProtoMessage::MsgThing>>()) {
        std::vector<ThingPtr> items;
        for (const auto& msg : *things)
            if (auto item = ThingFactory::create(msg)) items.push_back(item);
        return Tavrel::openScreen(RewardScreen{items, true, "", {this, &PanelPlayHeroLegendUITpl::_Refresh}});
    }
    // While an unlock is pending, a redraw from here would pass the effect flag to the stage again
    // and start a second run of its timers.
    if (practice().need_show_unlock_effect_index != 0) return;
    _Refresh();
}

void PanelPlayHeroLegendUITpl::_Refresh() {
    c_text_title->setText(Lang::get("ACTIVE_SUMMON_FIRSTWEEK_STORY_TIPS"));
    _activity_config = configs().GetOneActivityConfig(T::PLAY_HERO_LEGAND);
    auto global = configs().CurrentGlobalConfig();
    if (global) {
        const std::string cid = std::to_string(global->hero_cid());
        // The UR portrait is tried first: for cid 12, "12_UR.png" and then "12.png". If neither
        // loads, the image keeps its present sprite.
        auto face = Utils::loadUserFace(cid + "_UR.png", ownerKey());
        if (!face) face = Utils::loadUserFace(cid + ".png", ownerKey());
        if (face) c_image_head_activity_hero->setSprite(face);
    }
    const int32_t completed = practice().CompleteLegendCount();
    const bool all_complete = completed == globals().HERO_PRACTICE_HERO_LEGEND_COUNT;
    // The current stage is the one after the last completed: 2 completed gives 3. With every stage
    // completed the sum would pass the end, so it is held at kStages.
    const int32_t current = std::min(completed + 1, kStages);
    const auto* stages = practice().GetCurrentHeroDicConfig();
    for (int i = 1; i <= kStages; ++i) {
        auto* widget = stage(i);
        if (!widget || !stages) continue;
        // The map is keyed by id, so the row is found by its number field. A stage with no
        // matching row is not touched and keeps its earlier look.
        for (const auto& [id, row] : *stages)
            if (row->number == i) {
                widget->ShowInfo(row, all_complete, i == current, practice().need_show_unlock_effect_index == i);
                break;
            }
    }
}

// The end time comes from the config stored by the last _Refresh, which runs a frame after OnShow;
// until the first one the tick has nothing to show.
void PanelPlayHeroLegendUITpl::OnSecondsUpdate() {
    if (_activity_config) HeroPracticeUI::CountDown(_activity_config->end_time(), c_text_left_time.get());
}
