/*
 * Draws the promotion bracket, the guessing dialog and the past seasons, all read through the
 * shared arena manager. The two panels listen for info reloads while shown; a reload makes them
 * pick a zone and a group or season, request the data and draw the reply into slots found by name
 * on awake. The drop-down lists are rebuilt from the current selection, so a selection has to be
 * stored before its list is refreshed. Callbacks that may outlive their screen check a reference
 * to it first. The guessing dialog works on the manager's stored guess, which must be fetched
 * before it opens.
 */
#include "Game/HonorArena/ui/HonorArenaPromotion.h"

#include "Game/HonorArena/ui/HonorArenaShared.h"

#include <algorithm>

#include "Game/Battle/StoredReport.h"
#include "Game/Campaign/FightScreens.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Friend/FriendScreens.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/HonorArena/HonorArenaDataManager.h"
#include "Game/HonorArena/ui/HonorArenaDialogs.h"
#include "Game/HonorArena/ui/HonorArenaUIScene.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Login/EntryList.h"
#include "Game/Player/FaceBorder.h"
#include "Game/Player/UserSession.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/NetUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "protocol/GameUtils.h"

namespace {

const Tavrel::ScreenClass<HonorArenaGuessingUIDialog> kGuessing{HonorArenaGuessingUIDialog::PREFAB_PATH};

using Tavrel::TimeUtil;
using Step = HonorArenaStep;

HonorArenaDataManager& arena() { return HonorArenaDataManager::getInstance(); }

using honorarena::loadFrame;
using honorarena::setText;
using honorarena::show;

// The slots of the bracket by row, in slot order, each with the connectors it lights when its player went on.
struct SlotKeys {
    // The number of players in the row; it is also the key under which the panel keeps the row's
    // slots.
    int32_t row;
    const char* slot;
    std::vector<const char*> lines;
};
// The order inside a row is the order in which players are filled in, so moving an entry moves
// players to other places. Neighbours form a pair and share their last connector: both 8_top_left
// slots list line_8_4_top_left_3.
const SlotKeys kSlots[] = {
    {8, "8_top_left_1", {"line_8_4_top_left_1", "line_8_4_top_left_3"}},
    {8, "8_top_left_2", {"line_8_4_top_left_2", "line_8_4_top_left_3"}},
    {8, "8_top_right_1", {"line_8_4_top_right_1", "line_8_4_top_right_3"}},
    {8, "8_top_right_2", {"line_8_4_top_right_2", "line_8_4_top_right_3"}},
    {8, "8_bottom_left_1", {"line_8_4_bottom_left_1", "line_8_4_bottom_left_3"}},
    {8, "8_bottom_left_2", {"line_8_4_bottom_left_2", "line_8_4_bottom_left_3"}},
    {8, "8_bottom_right_1", {"line_8_4_bottom_right_1", "line_8_4_bottom_right_3"}},
    {8, "8_bottom_right_2", {"line_8_4_bottom_right_2", "line_8_4_bottom_right_3"}},
    {4, "4_top_left", {"line_4_2_left_top", "line_4_2_top"}},
    {4, "4_top_right", {"line_4_2_right_top", "line_4_2_top"}},
    {4, "4_bottom_left", {"line_4_2_left_bottom", "line_4_2_bottom"}},
    {4, "4_bottom_right", {"line_4_2_right_bottom", "line_4_2_bottom"}},
    {2, "2_top", {"line_2_1_top"}},
    {2, "2_bottom", {"line_2_1_bottom"}},
    {1, "1_middle", {}},
};

}  // namespace

// ---- a slot ----

void IconHonorArenaPlayerUITpl::OnAwake() {
    IconHonorArenaPlayerUITplGen::OnAwake();
    setText(c_text_name, "");
    setText(c_text_other, "");
}

// Puts a player into the slot and remembers the pair of player and achievement for the two
// buttons. The name's background is not switched on here, so after hidePlayer() the caller also
// has to call setNameVisible().
void IconHonorArenaPlayerUITpl::setUser(const ProtoMessage::MsgHonorArenaPromotionUserInfo& user, int32_t achievement,
                                        bool show_replay, bool show_frame) {
    _info = user;
    _achievement = achievement;
    setText(c_text_name, user.name());
    show(c_text_name, true);
    if (c_img_challenger_face) {
        // A slot is reused, and its last player may have been greyed as eliminated, so the colour
        // is restored before the new face goes in.
        c_img_challenger_face->setGrey(false);
        c_img_challenger_face->setSprite(Utils::loadUserFace(user.face(), ownerKey()));
        show(c_img_challenger_face, true);
    }
    // Achievements 8 and 64 get no replay button even if the caller asks for one.
    show(c_button_replay, show_replay && achievement != 8 && achievement != 64);
    // An entry id missing from the list leaves the text as empty brackets, "()".
    auto entry = EntryList::Get(static_cast<uint32_t>(user.entry_id()));
    setText(c_text_other, "(" + (entry ? entry->entry_name() : std::string{}) + ")");
    loadFrame(c_image_face_frame, user.face_frame_id());
    show(c_image_face_frame, show_frame);
}

void IconHonorArenaPlayerUITpl::hidePlayer() {
    show(c_button_replay, false);
    if (c_img_challenger_face) c_img_challenger_face->setGrey(false);
    show(c_img_challenger_face, false);
    show(c_name_bg, false);
    show(c_image_face_frame, false);
    setText(c_text_name, "");
}

void IconHonorArenaPlayerUITpl::setNoUser() {
    _info.reset();
    hidePlayer();
}

// A slot still to be fought for shows nobody and opens nobody: the player it showed before belongs to another
// bracket or round.
void IconHonorArenaPlayerUITpl::setWaiting() {
    _info.reset();
    hidePlayer();
}

void IconHonorArenaPlayerUITpl::setNameVisible(bool visible) { show(c_name_bg, visible); }

// Grey marks a player who is out of the promotion; the bracket passes false for a non-zero
// die_out.
void IconHonorArenaPlayerUITpl::setFaceColorful(bool colourful) {
    if (c_img_challenger_face) c_img_challenger_face->setGrey(!colourful);
}

void IconHonorArenaPlayerUITpl::_OnClickbutton_click() {
    // An empty slot and the player's own slot ignore the click entirely, before the generated
    // handler runs.
    if (!_info || _info->uid() == UserSession::uid) return;
    IconHonorArenaPlayerUITplGen::_OnClickbutton_click();
    // Bracket slots open the arena profile. The history panel turns the flag off, and its slots
    // open the general player info.
    if (show_arena_info)
        honorarena::openProfile(_info->uid());
    else
        FriendCommand::GetOtherUserInfo(_info->uid());
}

void IconHonorArenaPlayerUITpl::_OnClickbutton_replay() {
    IconHonorArenaPlayerUITplGen::_OnClickbutton_replay();
    if (!_info) return;
    // The achievement is that of the slot's row, so the same player standing in two rows leads to
    // two different fights.
    arena().FetchPromotionReport(_info->uid(), _achievement,
                                 {this, [](const ProtoMessage::MsgHonorArenaPromotionReport& reply) {
                                      // An empty report and one that cannot be decoded end in the
                                      // same notice, as in the point fight list.
                                      if (reply.fight_data().empty())
                                          return Prompt::autoAlert(Lang::get("BATTLE_REPORT_EXPIRE"));
                                      ProtoMessage::MsgLobbyBattleReport report;
                                      if (!DecodeStoredReport(reply.fight_data(), report))
                                          return Prompt::autoAlert(Lang::get("BATTLE_REPORT_EXPIRE"));
                                      // The result is passed as a win whoever is watching, unlike
                                      // the point reports, which pass the player's own outcome.
                                      honorarena::replay(reply.attacker_name(), reply.defender_name(),
                                                         std::move(report), true);
                                  }});
}

// ---- a drop-down entry ----

void HonorArenaSelectItemUITpl::init(bool show_flag, const std::string& content, std::function<void()> click) {
    setText(c_text_content, content);
    // Entries come from a pool, so the action has to be replaced with each use; a kept one would
    // select the zone, group or season of the previous use.
    _click = std::move(click);
    show(c_flag_select, show_flag);
}

void HonorArenaSelectItemUITpl::_OnClickbutton_select() {
    HonorArenaSelectItemUITplGen::_OnClickbutton_select();
    if (_click) _click();
}

// ---- the bracket ----

int32_t PanelHonorArenaPromotionFight::stageOf(int32_t step, int32_t timestamp_future) {
    // Gives 1 while a group's bracket is drawn, 2 for the final eight and 0 outside the promotion.
    // The number is sent with the request and also selects the thresholds used for drawing.
    switch (static_cast<Step>(step)) {
        case Step::WAITING_PROMOTION_64_32:
        case Step::WAITING_PROMOTION_32_16:
        case Step::WAITING_PROMOTION_16_8:
            return 1;
        case Step::WAITING_PROMOTION_8_4:
            // The first round of the final eight still shows the groups on the days before it is
            // fought. If its time is tomorrow this gives 1, and from midnight on, when the time
            // falls on today, it gives 2.
            return TimeUtil::isSameDay(TimeUtil::getTimeOfToday(), timestamp_future) ? 2 : 1;
        case Step::WAITING_PROMOTION_4_2:
        case Step::WAITING_PROMOTION_2_1:
        case Step::WAITING_NEXT_SEASON:
            return 2;
        default:
            return 0;
    }
}

int32_t PanelHonorArenaPromotionFight::pendingRound(int32_t step) {
    // Both stages have three rounds, so steps 2 and 5 are each a first round and 4 and 7 a third.
    // Step 8 gives 4, one past the last round, which makes the whole bracket count as fought.
    switch (step) {
        case 2:
        case 5:
            return 1;
        case 3:
        case 6:
            return 2;
        case 4:
        case 7:
            return 3;
        case 8:
            return 4;
        default:
            return 0;
    }
}

// Collects the slots and connectors by name once, so that drawing a reply needs no further
// lookups.
void PanelHonorArenaPromotionFight::OnAwake() {
    PanelPromotionLeagueUITplGen::OnAwake();
    auto* binder = node()->getComponent<Tavrel::UIBinder>().get();
    for (const SlotKeys& keys : kSlots) {
        auto host = binder ? binder->GetUIComponent<Tavrel::UIBinder>(keys.slot, false) : nullptr;
        // A slot missing from the prefab is left out, which makes its row shorter; drawing goes by
        // the length of the row and copes with that.
        if (!host) continue;
        auto* slot = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconHonorArenaPlayerUITpl>(host->node());
        _user_ui[keys.row].push_back(slot);
        // A connector shared by a pair ends up in the lists of both slots, so switching one slot's
        // lines also changes its neighbour's.
        for (const char* line : keys.lines)
            if (auto image = binder->GetUIComponent<engine::Image>(line, false)) _line[slot].push_back(image);
    }
    // One pool serves both drop-down lists: zones are spawned in group 0 and bracket groups in
    // group 1, so they can be released separately.
    _pool = std::make_unique<Tavrel::SceneObjectPool<HonorArenaSelectItemUITpl>>();
    if (c_honorarenaselectitemuitpl) _pool->SetTemplateObjectTemplate(c_honorarenaselectitemuitpl->node());
}

void PanelHonorArenaPromotionFight::OnShow() {
    PanelPromotionLeagueUITplGen::OnShow();
    // The listener is removed in OnHide() by naming the same object and method, so the two places
    // have to stay in step.
    arena().OnInfoReload.add({this, &PanelHonorArenaPromotionFight::_refresh});
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelHonorArenaPromotionFight::_updateTime});
    // The data may have changed while the panel was hidden and not listening, so it is redrawn at
    // once.
    _refresh();
}

void PanelHonorArenaPromotionFight::OnHide() {
    arena().OnInfoReload.remove({this, &PanelHonorArenaPromotionFight::_refresh});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelHonorArenaPromotionFight::_updateTime});
    // Open drop-downs are closed, so the panel comes back with both lists shut.
    show(c_select_zone, false);
    show(c_select_group, false);
    PanelPromotionLeagueUITplGen::OnHide();
}

void PanelHonorArenaPromotionFight::OnDestroyed() {
    // The pool goes before the generated teardown, while the panel is still whole.
    _pool.reset();
    PanelPromotionLeagueUITplGen::OnDestroyed();
}

// Redraws the heading and the count-down, then starts two requests: the zones of the season and
// the bracket of the player's own zone. It runs again at each info reload, which takes a viewer
// who was looking at another zone or group back to the default.
void PanelHonorArenaPromotionFight::_refresh() {
    if (!arena().hasStepInfo()) return;
    const auto& info = *arena().info;
    const int32_t step = arena().getStep();
    setText(c_text_season, Lang::format("HONOR_ARENA_SEASON", arena().getSeason()));
    if (step == static_cast<int32_t>(Step::WAITING_NEXT_SEASON))
        setText(c_text_step, Lang::get("HONOR_ARENA_NEW_SEASON"));
    else if (HonorArenaStepExtensions::isPromotion(step))
        setText(c_text_step, Lang::get("HONOR_ARENA_TOP_TITLE_FIGHT" + std::to_string(step)));
    else
        setText(c_text_step, "");
    auto& seconds = Tavrel::Scheduler::getInstance();
    // While a round is being fought there is nothing to count down to, so the tick is stopped;
    // left running, it would overwrite the "in progress" text a second later.
    if (info.doing_promotion()) {
        seconds.UnregisterSecond({this, &PanelHonorArenaPromotionFight::_updateTime});
        show(c_text_tips_count_down, false);
        setText(c_text_time, Lang::get("HONOR_ARENA_IN_PROGRESS"));
    } else {
        // A round that was being fought at the last redraw stopped the count-down; it runs again now (a
        // duplicate registration is ignored).
        seconds.RegisterSecond({this, &PanelHonorArenaPromotionFight::_updateTime});
        show(c_text_tips_count_down, true);
        // Called directly so that the time is right immediately and not only at the next tick.
        _updateTime();
    }
    // The reply can come after the panel is gone, so the callback tests this reference before
    // touching a member.
    engine::Ref<PanelHonorArenaPromotionFight> self{this};
    arena().FetchSeasonZone(arena().getSeason(), {this, [self](const ProtoMessage::MsgHonorArenaSeasonZone& zones) {
                                                      if (!self) return;
                                                      // Calling emplace() on the optional discards the
                                                      // previous zones, so a repeated reply does not pile
                                                      // up entries.
                                                      self->_zone_list.emplace(zones.zone_list().begin(),
                                                                               zones.zone_list().end());
                                                      self->_refreshSelectItem();
                                                  }});
    // Group 0 means the player is in no group. The panel then shows group 1 and hides the lineup
    // button.
    const bool own_group = arena().ifSignedUp() && info.user_info().group() != 0;
    _cur_select_group = own_group ? info.user_info().group() : 1;
    show(c_button_hero_array_bg, own_group);
    _cur_select_zone = info.user_server_zone();
    _requestPromotion(_cur_select_zone, _cur_select_group);
}

void PanelHonorArenaPromotionFight::_updateTime() {
    if (!arena().hasStepInfo() || !c_text_time) return;
    // The subtraction is done in 64 bits, so it cannot overflow the way a 32-bit timestamp could.
    // With 3725 seconds left the text is "001 : 02 : 05".
    const std::string shown =
        honorArenaCountdown(int64_t{arena().info->step_info().timestamp_future()} - TimeUtil::now());
    // Once the time has passed the text is empty and the last one stays on screen until the next
    // info reply.
    if (!shown.empty()) c_text_time->setText(shown);
}

void PanelHonorArenaPromotionFight::_requestPromotion(int32_t zone, int32_t group) {
    if (!arena().hasStepInfo()) return;
    setText(c_text_zone, Lang::format("HONOR_ARENA_ZONE", zone));
    setText(c_text_group, Lang::format("HONOR_ARENA_GROUP", group));
    // The stage is worked out at the moment of the request and comes back with the reply, so the
    // drawing uses the thresholds of the bracket that was asked for even if the day has changed
    // since.
    const int32_t stage = stageOf(arena().getStep(), arena().info->step_info().timestamp_future());
    if (stage == 2) setText(c_text_group, "");
    // Groups can be chosen in stage 1 alone. In stage 0 the button stays visible but cannot be
    // pressed.
    if (c_button_group) c_button_group->setInteractable(stage == 1);
    // The final eight belong to no group: their bracket shows no empty group button.
    show(c_button_group, stage != 2);
    arena().FetchPromotionGroupInfo(zone, group, stage, {this, &PanelHonorArenaPromotionFight::_showGroupPromotion});
    // The lists leave out the current selection, so they are rebuilt after each change of zone or
    // group.
    _refreshSelectItem();
}

void PanelHonorArenaPromotionFight::_setLine(IconHonorArenaPlayerUITpl* slot, bool on) {
    auto found = _line.find(slot);
    // A slot without connectors, such as the single one at the top, has no entry here and is
    // skipped.
    if (found == _line.end()) return;
    for (const auto& image : found->second) show(image, on);
}

// Looks a connector up by its node name. A shared one is found through either of its slots with
// the same answer, and an unknown name counts as not lit.
bool PanelHonorArenaPromotionFight::lineLit(const std::string& name) const {
    for (const auto& [slot, images] : _line)
        for (const auto& image : images)
            if (image && image->node()->name() == name) return image->node()->activeSelf();
    return false;
}

// Places each player of the reply from the top row down, in every row their achievement reaches.
// One who reaches the row of 2 gets a slot there with a name, then slots in the rows of 4 and 8
// without one, and the connectors leading up from those two are lit.
void PanelHonorArenaPromotionFight::_showGroupPromotion(int32_t stage,
                                                        const ProtoMessage::MsgHonorArenaPromotionUserInfoList& list) {
    // The thresholds run parallel to rows[], so index 0 belongs to the single top slot and index 3
    // to the row of 8. A smaller achievement is a better one.
    const auto& thresholds = stage == 1 ? ACHIEVEMENT_STAGE_1 : ACHIEVEMENT_STAGE_2;
    const int32_t round = pendingRound(arena().getStep());
    // Every connector goes off before any is lit: a connector shared by a pair is lit by either player.
    for (auto& [slot, lines] : _line) _setLine(slot, false);
    // The number of slots already used per row; a row not yet touched starts at 0.
    std::map<int32_t, std::size_t> next;
    std::vector<IconHonorArenaPlayerUITpl*> lit;
    // The next free slot of a row; null once the row is full (a longer reply than the bracket holds).
    auto take = [&](int32_t size) -> IconHonorArenaPlayerUITpl* {
        auto& slots = _user_ui[size];
        std::size_t& i = next[size];
        return i < slots.size() ? slots[i++] : nullptr;
    };
    const int32_t rows[] = {1, 2, 4, 8};
    for (const auto& player : list.list()) {
        // Becomes true at the highest row the player gets. From there down the name stays hidden
        // and the slots count as won.
        bool placed_above = false;
        for (std::size_t r = 0; r < 4; ++r) {
            const int32_t size = rows[r];
            // The row of 8 takes everyone in the reply, whatever the achievement, since it is
            // where the bracket begins.
            if (size != 8 && player.achievement() > thresholds[r]) continue;
            IconHonorArenaPlayerUITpl* slot = take(size);
            if (!slot) continue;
            // The row's threshold is passed, not the player's own achievement, because the replay
            // button must fetch the fight belonging to this row.
            slot->setUser(player, thresholds[r], true, true);
            slot->setFaceColorful(player.die_out() == 0);
            slot->setNameVisible(!placed_above);
            _setLine(slot, false);
            if (placed_above) lit.push_back(slot);
            placed_above = true;
        }
    }
    // Take round 2: the row of 4 is already decided (2 >= 2), so its free slots are empty, while
    // the rows of 2 and 1 need rounds 3 and 4 and are still waiting. The row of 8 is never
    // waiting.
    const int32_t after[] = {4, 3, 2, 0};  // a row's free slots are empty from this round on, else waiting
    for (std::size_t r = 0; r < 4; ++r) {
        auto& slots = _user_ui[rows[r]];
        for (std::size_t i = next[rows[r]]; i < slots.size(); ++i) {
            if (rows[r] == 8 || round >= after[r])
                slots[i]->setNoUser();
            else
                slots[i]->setWaiting();
            _setLine(slots[i], false);
        }
    }
    // Lighting comes last on purpose. Placing or emptying a slot switches its connectors off, and
    // the shared one with them, so a winner lit earlier would lose the line as soon as the
    // neighbour was handled.
    for (auto* slot : lit) _setLine(slot, true);
}

void PanelHonorArenaPromotionFight::_refreshSelectItem() {
    // Both the zone reply and the bracket request lead here, in either order; until the zones are
    // known there is nothing to list.
    if (!_zone_list || !arena().info || !_pool) return;
    _pool->DespawnToHideLayer(0);
    _pool->DespawnToHideLayer(1);
    engine::Ref<PanelHonorArenaPromotionFight> self{this};
    engine::Node* zones = c_zone_select_scroll_view_content ? c_zone_select_scroll_view_content->node() : nullptr;
    for (int32_t zone : *_zone_list) {
        // The selected zone is already on the button, so the list offers the others.
        if (zone == _cur_select_zone) continue;
        if (auto* item = _pool->Spawn(zones, 0)) {
            item->node()->setAsLastSibling();
            item->init(zone == arena().info->user_server_zone(), Lang::format("HONOR_ARENA_ZONE", zone), [self, zone] {
                if (!self) return;
                show(self->c_select_zone, false);
                // The selection is stored before the request, because the request rebuilds this
                // list and leaves out whatever is selected then.
                self->_cur_select_zone = zone;
                self->_requestPromotion(zone, self->_cur_select_group);
            });
        }
    }
    engine::Node* groups = c_group_select_scroll_view_content ? c_group_select_scroll_view_content->node() : nullptr;
    // Zero for a player who is not signed up or has no group, so that no entry gets the own-group
    // mark.
    const int32_t own = arena().ifSignedUp() ? arena().info->user_info().group() : 0;
    for (int32_t group = 1; group <= kGroups; ++group) {
        if (group == _cur_select_group) continue;
        if (auto* item = _pool->Spawn(groups, 1)) {
            item->node()->setAsLastSibling();
            item->init(own != 0 && own == group, Lang::format("HONOR_ARENA_GROUP", group), [self, group] {
                if (!self) return;
                show(self->c_select_group, false);
                self->_cur_select_group = group;
                self->_requestPromotion(self->_cur_select_zone, group);
            });
        }
    }
}

void PanelHonorArenaPromotionFight::_OnClickButton_zone() {
    PanelPromotionLeagueUITplGen::_OnClickButton_zone();
    if (c_select_zone) show(c_select_zone, !c_select_zone->node()->activeSelf());
}

void PanelHonorArenaPromotionFight::_OnClickButton_group() {
    PanelPromotionLeagueUITplGen::_OnClickButton_group();
    if (c_select_group) show(c_select_group, !c_select_group->node()->activeSelf());
}

void PanelHonorArenaPromotionFight::_OnClickButton_rule() {
    PanelPromotionLeagueUITplGen::_OnClickButton_rule();
    Tavrel::openScreen(FaqScreen{kRuleFaq});
}

void PanelHonorArenaPromotionFight::_OnClickButton_award() {
    PanelPromotionLeagueUITplGen::_OnClickButton_award();
    HonorArenaAwardUIDialog::Open(false);
}

void PanelHonorArenaPromotionFight::_OnClickButton_guess() {
    PanelPromotionLeagueUITplGen::_OnClickButton_guess();
    // The dialog opens from the reply, not from the click, because it reads the guess the manager
    // has stored.
    arena().FetchGuessingInfo({this, [](const ProtoMessage::MsgHonorArenaGuess&) {
                                   // With nobody to guess on, there is nothing left for the player
                                   // to do here and the red dot goes out.
                                   if (arena().noGuessTarget())
                                       Tavrel::RedDotManager::instance().postEvent(
                                           Tavrel::RedDotNodes::HONOR_ARENA_GUESS, false);
                                   HonorArenaGuessingUIDialog::Open();
                               }});
}

void PanelHonorArenaPromotionFight::_OnClickButton_hero_array() {
    PanelPromotionLeagueUITplGen::_OnClickButton_hero_array();
    if (!arena().hasStepInfo() || !arena().ifSignedUp()) return;
    // The lineup can be changed while the promotion runs; afterwards the player gets a notice in
    // place of the editor.
    if (!arena().currentStepIsPromotion()) return Prompt::autoAlert(Lang::get("HONOR_ARENA_FINISH"));
    HeroLineupScreen lineup;
    // The team is stored as one text with "|" between the slots; onPromotionTeam() joins it again
    // in the same form.
    lineup.heroes = Tavrel::splitText(arena().getTeam(), '|');
    lineup.lock_main_hero = true;
    lineup.substitutes = true;
    lineup.lock_main_hero_drag = false;
    lineup.commit = {this, &PanelHonorArenaPromotionFight::onPromotionTeam};
    Tavrel::openScreen(lineup);
}

void PanelHonorArenaPromotionFight::onPromotionTeam(const std::vector<std::string>& heroes) {
    std::string team;
    // The separator goes before each hero but the first, and empty slots are kept: "main", "", "b"
    // becomes "main||b", so the number of slots survives.
    for (std::size_t i = 0; i < heroes.size(); ++i) team += (i ? "|" : "") + heroes[i];
    // The callback is held by the manager and not by this panel, so the success notice does not
    // depend on the panel still being open.
    arena().SetPromotionTeam(team, {&arena(), [] { Prompt::autoAlert(Lang::get("SUCCESS")); }});
}

// ---- guessing ----

int32_t HonorArenaGuessingReportUITpl::roundNumber(int32_t step) {
    // Gives 1 << 5 = 32 for step 2 and 1 << 0 = 1 for step 7. The range check also keeps the shift
    // count from going negative, which C++ leaves undefined.
    return step >= 2 && step <= 7 ? 1 << (7 - step) : 0;
}

// The leading :: is needed inside this class, since its own show() hides the helper of the same
// name.
void HonorArenaGuessingReportUITpl::show(const ProtoMessage::MsgHonorArenaGuessHistory& entry) {
    ::show(c_group_lose, !entry.result());
    ::show(c_group_win, entry.result());
    setText(c_text_challenger_name, entry.target_user_name());
    ::show(c_img_award, entry.result());
    if (c_img_challenger_face)
        c_img_challenger_face->setSprite(Utils::loadUserFace(entry.target_user_face(), ownerKey()));
    loadFrame(c_image_face_frame, entry.face_frame_id());
    setText(c_text_result, Lang::format(entry.result() ? "HONOR_ARENA_GUESS_SUCCESS" : "HONOR_ARENA_GUESS_FAIL",
                                        roundNumber(entry.step())));
}

void HonorArenaGuessingUIDialog::Open() {
    Tavrel::PopUpManager::instance().AddPopUp<HonorArenaGuessingUIDialog>(
        {.show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f});
}

void HonorArenaGuessingUIDialog::OnAwake() {
    HonorGuessingUIDialogGen::OnAwake();
    _pool = std::make_unique<Tavrel::SceneObjectPool<HonorArenaGuessingReportUITpl>>();
    if (c_honorguessingreportuitpl) _pool->SetTemplateObjectTemplate(c_honorguessingreportuitpl->node());
}

void HonorArenaGuessingUIDialog::OnShowDialog(const engine::Any& param) {
    HonorGuessingUIDialogGen::OnShowDialog(param);
    // The stored guess itself, so that a bet written here is what the manager reads.
    _info = arena().cur_step_guess_info();
    ::show(c_tips_finish, false);
    ::show(c_tips_fighting, false);
    ::show(c_tips_empty, false);
    ::show(c_group_in_promotion, true);
    // A running round is tested first and wins over the other states, so no bet can be placed
    // while fights are going on, even if a stored guess has targets.
    if (arena().info && arena().info->doing_promotion()) {
        ::show(c_tips_fighting, true);
        ::show(c_group_in_promotion, false);
    } else if (arena().currentStepIsPromotion() && _info && !arena().noGuessTarget()) {
        if (c_img_challenger_face_1)
            c_img_challenger_face_1->setSprite(Utils::loadUserFace(_info->target_user_face_1(), ownerKey()));
        setText(c_text_name_1, _info->target_user_name_1());
        loadFrame(c_image_face_frame_1, _info->target_face_frame_id_1());
        if (c_img_challenger_face_2)
            c_img_challenger_face_2->setSprite(Utils::loadUserFace(_info->target_user_face_2(), ownerKey()));
        setText(c_text_name_2, _info->target_user_name_2());
        loadFrame(c_image_face_frame_2, _info->target_face_frame_id_2());
        _checkButtonState();
    } else if (arena().currentStepIsPromotion()) {
        ::show(c_tips_empty, true);
        ::show(c_group_in_promotion, false);
    } else {
        ::show(c_tips_finish, true);
        ::show(c_group_in_promotion, false);
    }
    if (!_pool) return;
    // Cleared before the guess is checked, so a dialog reopened without a stored guess shows no
    // rows from last time.
    _pool->DespawnToHideLayer(0);
    if (!_info) return;
    std::vector<ProtoMessage::MsgHonorArenaGuessHistory> history(_info->history().begin(), _info->history().end());
    // The latest step comes first. The history is drawn in every state above as long as a guess is
    // stored, also after the promotion.
    std::stable_sort(history.begin(), history.end(), [](const auto& a, const auto& b) { return a.step() > b.step(); });
    engine::Node* content = c_scroll_view_content ? c_scroll_view_content->node() : nullptr;
    for (std::size_t i = 0; i < history.size(); ++i)
        if (auto* row = _pool->Spawn(content, 0)) {
            row->node()->setAsLastSibling();
            row->node()->setName("Guess_" + std::to_string(i + 1));
            row->show(history[i]);
        }
}

void HonorArenaGuessingUIDialog::_checkButtonState() {
    if (!_info) return;
    const std::string& bet = _info->guess_winner_uid();
    // The test for an empty bet matters: without a bet, a missing target id would equal it and
    // count as chosen.
    const bool on_1 = !bet.empty() && bet == _info->target_user_id_1();
    const bool on_2 = !on_1 && !bet.empty() && bet == _info->target_user_id_2();
    ::show(c_button_btn_1, !on_1);
    ::show(c_button_btn_2, !on_2);
    // Betting on one side hides that side's button and disables the other's, so the choice is
    // final. Without a bet both are shown and can be pressed.
    if (c_button_btn_1) c_button_btn_1->setInteractable(!on_2);
    if (c_button_btn_2) c_button_btn_2->setInteractable(!on_1);
}

// Runs in three steps: the player confirms, the bet is sent, and only its success callback writes
// the bet and redraws the buttons. Cancelling or a failed request changes nothing here.
void HonorArenaGuessingUIDialog::_setGuessUid(const std::string& uid) {
    engine::Ref<HonorArenaGuessingUIDialog> self{this};
    Prompt::OKCancel options;
    options.ok_click_callback = {this, [self, uid] {
                                     // This callback belongs to the manager, so the stored guess
                                     // and the red dot are updated even if the dialog has been
                                     // closed meanwhile; just the redraw depends on the dialog.
                                     arena().SetGuessingTarget(uid,
                                                               {&arena(), [self, uid] {
                                                                    // The guess is looked up again and not taken from
                                                                    // the dialog, since it reads as null once the step
                                                                    // has moved on.
                                                                    if (auto* guess = arena().cur_step_guess_info())
                                                                        guess->set_guess_winner_uid(uid);
                                                                    if (self) self->_checkButtonState();
                                                                    Tavrel::RedDotManager::instance().postEvent(
                                                                        Tavrel::RedDotNodes::HONOR_ARENA_GUESS, false);
                                                                }});
                                 }};
    Prompt::alertOKCancel(Lang::get("HONOR_ARENA_CONFIRM_GUESS"), options);
}

void HonorArenaGuessingUIDialog::_OnClickButton_btn_1() {
    HonorGuessingUIDialogGen::_OnClickButton_btn_1();
    // A missing target raises no question, so an empty uid is not sent as a bet.
    if (_info && !_info->target_user_id_1().empty()) _setGuessUid(_info->target_user_id_1());
}

void HonorArenaGuessingUIDialog::_OnClickButton_btn_2() {
    HonorGuessingUIDialogGen::_OnClickButton_btn_2();
    if (_info && !_info->target_user_id_2().empty()) _setGuessUid(_info->target_user_id_2());
}

void HonorArenaGuessingUIDialog::_OnClickbutton_click_user1() {
    HonorGuessingUIDialogGen::_OnClickbutton_click_user1();
    if (_info && !_info->target_user_id_1().empty()) honorarena::openProfile(_info->target_user_id_1());
}

void HonorArenaGuessingUIDialog::_OnClickbutton_click_user2() {
    HonorGuessingUIDialogGen::_OnClickbutton_click_user2();
    if (_info && !_info->target_user_id_2().empty()) honorarena::openProfile(_info->target_user_id_2());
}

void HonorArenaGuessingUIDialog::_OnClickBtn_close() {
    HonorGuessingUIDialogGen::_OnClickBtn_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

// ---- past seasons ----

namespace {
// Pool groups for the two drop-downs, so that rebuilding one list leaves the entries of the other
// in place.
constexpr int kSeasonGroup = 0, kZoneGroup = 1;
}

// Finds the places by numbered names starting at 1 and keeps icon and holder in two lists under
// the same index.
void PanelHonorArenaHistory::OnAwake() {
    PanelDisplayUITplGen::OnAwake();
    auto* binder = node()->getComponent<Tavrel::UIBinder>().get();
    for (int i = 1; i <= kPlaces; ++i) {
        auto icon =
            binder ? binder->GetUIComponent<Tavrel::UIBinder>("IconHonorArenaPlayerUITpl" + std::to_string(i), false)
                   : nullptr;
        auto holder =
            binder ? binder->GetUIComponent<engine::RectTransform>("SceneObject_" + std::to_string(i), false) : nullptr;
        // Both parts are needed; skipping the place as a whole keeps the two lists aligned when
        // one part is missing.
        if (!icon || !holder) continue;
        auto* slot = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconHonorArenaPlayerUITpl>(icon->node());
        slot->show_arena_info = false;
        _user_ui.push_back(slot);
        _user_ui_parent.push_back(holder->node());
    }
    // An empty list hides the prefab's places and shows the "no player" text until a reply has
    // come.
    _showHistory({});
    _pool = std::make_unique<Tavrel::SceneObjectPool<HonorArenaSelectItemUITpl>>();
    if (c_honorarenaselectitemuitpl) _pool->SetTemplateObjectTemplate(c_honorarenaselectitemuitpl->node());
}

void PanelHonorArenaHistory::OnShow() {
    PanelDisplayUITplGen::OnShow();
    arena().OnInfoReload.add({this, &PanelHonorArenaHistory::_refresh});
    _refresh();
}

void PanelHonorArenaHistory::OnHide() {
    arena().OnInfoReload.remove({this, &PanelHonorArenaHistory::_refresh});
    show(c_select_season, false);
    show(c_select_zone, false);
    PanelDisplayUITplGen::OnHide();
}

void PanelHonorArenaHistory::OnDestroyed() {
    _pool.reset();
    PanelDisplayUITplGen::OnDestroyed();
}

void PanelHonorArenaHistory::_refresh() {
    // In season 1 there is no finished season to show, so the panel keeps its empty state.
    if (!arena().hasStepInfo() || arena().getSeason() <= 1) return;
    if (_pool) {
        _pool->DespawnToHideLayer(kSeasonGroup);
        _pool->DespawnToHideLayer(kZoneGroup);
    }
    // The newest finished season is opened: in season 3 that is season 2. A reload of the info
    // returns here even if an older one was selected.
    _onSeasonSelect(arena().getSeason() - 1);
}

// Selecting a season first fetches its zones, then a zone is chosen from the reply, and that in
// turn requests the players. The zone step cannot come earlier because the zones differ between
// seasons.
void PanelHonorArenaHistory::_onSeasonSelect(int32_t season) {
    _cur_select_season = season;
    setText(c_text_season, Lang::format("HONOR_ARENA_SEASON", season));
    _refreshSeasonSelectItem();
    engine::Ref<PanelHonorArenaHistory> self{this};
    arena().FetchSeasonZone(season, {this, [self](const ProtoMessage::MsgHonorArenaSeasonZone& zones) {
                                         if (!self) return;
                                         self->_user_history_zone = zones.user_entry_zone();
                                         self->_zone_list.emplace(zones.zone_list().begin(), zones.zone_list().end());
                                         const auto& list = *self->_zone_list;
                                         // The zone viewed before is kept if this season has it.
                                         // Otherwise the player's own zone of that season is
                                         // taken, or zone 1 if there was none: with zones 1 and 2,
                                         // a previous zone 3 and no own zone, the result is 1.
                                         int32_t zone = self->_cur_select_zone;
                                         if (std::find(list.begin(), list.end(), zone) == list.end())
                                             zone = self->_user_history_zone != 0 ? self->_user_history_zone : 1;
                                         self->_onZoneSelect(zone);
                                     }});
}

void PanelHonorArenaHistory::_refreshSeasonSelectItem() {
    if (!arena().hasStepInfo() || !_pool) return;
    _pool->DespawnToHideLayer(kSeasonGroup);
    engine::Node* content = c_season_select_scroll_view_content ? c_season_select_scroll_view_content->node() : nullptr;
    engine::Ref<PanelHonorArenaHistory> self{this};
    int entries = 0;
    // Runs from the newest finished season down and counts the entries made, so the selected
    // season does not use up one of the kSeasonEntries places. With season 5 running and 4
    // selected, the list starts at 3.
    for (int32_t season = arena().getSeason() - 1; season >= 1 && entries < kSeasonEntries; --season) {
        if (season == _cur_select_season) continue;
        if (auto* item = _pool->Spawn(content, kSeasonGroup)) {
            ++entries;
            item->node()->setAsLastSibling();
            item->init(false, Lang::format("HONOR_ARENA_SEASON", season), [self, season] {
                if (!self) return;
                show(self->c_select_season, false);
                self->_onSeasonSelect(season);
            });
        }
    }
}

void PanelHonorArenaHistory::_onZoneSelect(int32_t zone) {
    // Stored first, as the list rebuilt at the end leaves out the current zone.
    _cur_select_zone = zone;
    setText(c_text_zone, Lang::format("HONOR_ARENA_ZONE", zone));
    arena().FetchHistory(_cur_select_season, zone, {this, &PanelHonorArenaHistory::_showHistory});
    _refreshZoneSelectItem();
}

void PanelHonorArenaHistory::_refreshZoneSelectItem() {
    if (!_pool || !_zone_list) return;
    _pool->DespawnToHideLayer(kZoneGroup);
    engine::Node* content = c_zone_select_scroll_view_content ? c_zone_select_scroll_view_content->node() : nullptr;
    engine::Ref<PanelHonorArenaHistory> self{this};
    for (int32_t zone : *_zone_list) {
        if (zone == _cur_select_zone) continue;
        if (auto* item = _pool->Spawn(content, kZoneGroup)) {
            item->node()->setAsLastSibling();
            // The mark goes to the zone the player belonged to in that season, which may differ
            // from today's zone.
            item->init(zone == _user_history_zone, Lang::format("HONOR_ARENA_ZONE", zone), [self, zone] {
                if (!self) return;
                show(self->c_select_zone, false);
                self->_onZoneSelect(zone);
            });
        }
    }
}

void PanelHonorArenaHistory::_showHistory(const ProtoMessage::MsgHonorArenaPromotionUserInfoList& list) {
    // The places are hidden first, so a shorter reply leaves no players from the season or zone
    // shown before.
    for (engine::Node* holder : _user_ui_parent) holder->setActive(false);
    show(c_text_no_player, list.list().empty());
    // Eight places: a longer reply shows its first eight.
    const std::size_t shown = std::min<std::size_t>(list.list().size(), _user_ui.size());
    for (std::size_t i = 0; i < shown; ++i) {
        _user_ui_parent[i]->setActive(true);
        // Achievement 0 with the replay and the frame switched off: these slots show just who the
        // players were, in the order of the reply.
        _user_ui[i]->setUser(list.list(static_cast<int>(i)), 0, false, false);
    }
}

void PanelHonorArenaHistory::_OnClickButton_season() {
    PanelDisplayUITplGen::_OnClickButton_season();
    if (c_select_season) show(c_select_season, !c_select_season->node()->activeSelf());
}

void PanelHonorArenaHistory::_OnClickButton_zone() {
    PanelDisplayUITplGen::_OnClickButton_zone();
    if (c_select_zone) show(c_select_zone, !c_select_zone->node()->activeSelf());
}
