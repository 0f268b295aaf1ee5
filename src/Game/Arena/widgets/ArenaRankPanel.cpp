/*
 * Fills the arena tab from ArenaProxy and builds the reward table dialog. When shown, the panel
 * requests the player's details and the rank list, and the replies come back as observer updates:
 * the list goes to a tile controller that binds rows, the player's details fill the own row and
 * the reward box. A callback run every second keeps the receive state and countdown current. What
 * OnShow attaches and registers, OnHide releases with the same object and method pairs. Rows and
 * reward box both find their amounts by looking up the ArenaRewardConfig band of a rank.
 */
#include "Game/Arena/widgets/ArenaRankPanel.h"

#include "Game/Arena/ArenaProxy.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/User.h"
#include "Game/Rank/widgets/RankRows.h"
#include "Game/Rank/widgets/RankTabPanels.h"
#include "Game/Rank/widgets/RankValueUITpl.h"
#include "Game/Rank/widgets/WidgetHelpers.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using ProtoMessage::MsgArenaUserBriefInfo;

using RankWidgets::setText;
using RankWidgets::show;

namespace {
// These objects pair each class with its layout path while they are constructed at static
// initialization; no function below refers to them by name.
const Tavrel::ScreenClass<PanelArenaRankUITpl> kPanel{"Rank/Tpl/PanelArenaRankUITpl"};
const Tavrel::ScreenClass<ArenaRankItemUITpl> kRow{"Arena/Tpl/ArenaRankItemUITpl"};
const Tavrel::ScreenClass<ArenaRankRewardUIDialog> kRewards{"Arena/ArenaRankRewardUIDialog"};
const Tavrel::ScreenClass<ArenaRankRewardUITpl> kRewardRow{"Arena/Tpl/ArenaRankRewardUITpl"};
// The rank screen shows this panel on its arena tab.
const RankTabPanel kRankTab{RankTab::TAB_ARENA_RANK, &RankTabPanel::bindOn<PanelArenaRankUITpl>};

constexpr const char* kEmpty = "--";
// A band whose end reaches this value is shown as open, so 101 to 10000 reads "101+".
constexpr int kOpenEndBand = 10000;
constexpr float kRowGap = 8;

ArenaProxy& arena() { return ArenaProxy::getInstance(); }

// Gives the binder's node an Icon component, reusing one that is already there. A null binder
// yields an empty Ref, which is why the callers test the icon before showing a thing in it.
template <class Icon, class Binder>
engine::Ref<Icon> iconOn(const engine::Ref<Binder>& binder) {
    if (!binder) return {};
    return Tavrel::SceneObjectEx::AddComponentIfNeeded<Icon>(binder->node());
}
}  // namespace

// --- rows ---

void ArenaRankItemUITpl::OnAwake() {
    ArenaRankItemUITplGen::OnAwake();
    _rank_value = RankValueUITpl::On(c_rankvalueuitpl);
    // An entry may be set before the row awakes, while _rank_value is still null. Applying the
    // stored entry again fills in the rank that the first pass had to skip.
    if (_has_entry) setInfo(&_entry);
}

void ArenaRankItemUITpl::OnShow() {
    ArenaRankItemUITplGen::OnShow();
    User::observer.attach(User::OBSERVER_FACE_CHANGE, {this, &ArenaRankItemUITpl::onFace});
}

void ArenaRankItemUITpl::OnHide() {
    ArenaRankItemUITplGen::OnHide();
    User::observer.detach(User::OBSERVER_FACE_CHANGE, {this, &ArenaRankItemUITpl::onFace});
}

void ArenaRankItemUITpl::onFace(const engine::Any&) {
    // Only the player's own row reacts, since the event concerns User::face and says nothing about
    // other players.
    if (_has_entry && _entry.uid() == User::uid && c_image_head)
        c_image_head->setSprite(Utils::loadUserFace(User::face, ownerKey()));
}

// A null entry marks the row as empty: the placeholders are written, the method returns, and a
// click on the head does nothing until an entry is set.
void ArenaRankItemUITpl::setInfo(const MsgArenaUserBriefInfo* entry, bool) {
    _has_entry = entry != nullptr;
    // The row keeps its own copy, because the click and face handlers read it long after the
    // caller's message may be gone. The address test skips copying the entry onto itself when
    // OnAwake passes &_entry.
    if (entry && entry != &_entry) _entry = *entry;
    for (auto* text : {c_text_user_name.get(), c_text_user_guild.get(), c_text_reward.get()})
        if (text) text->setText(kEmpty);
    if (!entry) return;
    setText(c_text_reward, Lang::get("ARENA_DAILY_REWARD"));
    engine::Node* head = c_button_head ? c_button_head->node() : nullptr;
    // The player's own row takes name, level, face and fight value from the live local data
    // instead of the received entry, so a change made since the list was built already shows.
    if (_entry.uid() == User::uid) {
        setText(c_text_user_name, RankRows::NameLine(User::level, User::name));
        setText(c_text_fightpower, std::to_string(HeroProxy::getInstance().getFightValueInBattle()));
        RankRows::ShowHead(c_image_head.get(), head, User::face, User::face_frame_id, ownerKey());
    } else {
        setText(c_text_user_name, RankRows::NameLine(_entry.level(), _entry.name()));
        setText(c_text_fightpower, std::to_string(_entry.fight_power()));
        RankRows::ShowHead(c_image_head.get(), head, _entry.face(), _entry.face_frame_id(), ownerKey());
    }
    setText(c_text_user_guild, _entry.guild_name());
    if (_rank_value) _rank_value->setRankValue(_entry.rank());
    // The lookup returns null for a rank that no band covers, and the amounts then read "--".
    if (const ArenaRewardConfig* band = ArenaRewardConfig::GetRankRewardConfig(_entry.rank())) {
        setText(c_text_diamond, std::to_string(band->gold));
        setText(c_text_medal, std::to_string(band->medal));
    } else {
        setText(c_text_diamond, kEmpty);
        setText(c_text_medal, kEmpty);
    }
}

void ArenaRankItemUITpl::_OnClickButton_head() {
    ArenaRankItemUITplGen::_OnClickButton_head();
    if (!_has_entry) return;
    // An NPC has no user to look up, so the click ends in a prompt and sends no request.
    if (_entry.is_npc()) return Prompt::autoAlert("NPC");
    FriendCommand::GetOtherUserInfo(_entry.uid());
}

// --- panel ---

void PanelArenaRankUITpl::OnAwake() {
    PanelArenaRankUITplGen::OnAwake();
    if (c_itemrankfightvalueuitpl_self)
        _self = Tavrel::SceneObjectEx::AddComponentIfNeeded<ArenaRankItemUITpl>(c_itemrankfightvalueuitpl_self->node());
    _thing_1 = iconOn<UIThingClickTips>(c_uithinguitpl_1);
    _thing_2 = iconOn<UIThingClickTips>(c_uithinguitpl_2);
    // The reward box stays hidden until onSelfInfo has details to put in it.
    show(c_go_reward, false);
    _scroll_tiles.attach(c_scrollview_rank.get());
    // The list needs both a viewport and a row template; if either is missing it is not set up.
    if (_scroll_tiles.attached() && c_arenarankitemuitpl) {
        _list.PinItemsTopLeft();
        _list.InitTileList(&_scroll_tiles, c_arenarankitemuitpl->node(), kRowGap);
    }
}

std::vector<ArenaRankItemUITpl*> PanelArenaRankUITpl::rows() const { return _list.shownItems(); }

void PanelArenaRankUITpl::OnShow() {
    PanelArenaRankUITplGen::OnShow();
    ArenaCommand::requestGetSelfUserInfo();
    ArenaCommand::requestRankList();
    arena().observer.attach(ArenaProxy::OBSERVER_ARENA_RANK_LIST_UPDATE, {this, &PanelArenaRankUITpl::onRankList},
                            false);
    arena().observer.attach(ArenaProxy::OBSERVER_ARENA_RANK_SELF_INFO_UPDATE, {this, &PanelArenaRankUITpl::onSelfInfo});
    // A vertical position of 1 is the top, so each showing starts at the head of the list.
    if (c_scrollview_rank) c_scrollview_rank->setNormalizedPosition({0.f, 1.f});
    // Armed on each showing, so the sound in onRankList plays with the first list to arrive and
    // later updates stay silent.
    _first_list = true;
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelArenaRankUITpl::_UpdateReceiveState});
}

void PanelArenaRankUITpl::OnHide() {
    PanelArenaRankUITplGen::OnHide();
    arena().observer.detach(ArenaProxy::OBSERVER_ARENA_RANK_LIST_UPDATE, {this, &PanelArenaRankUITpl::onRankList});
    arena().observer.detach(ArenaProxy::OBSERVER_ARENA_RANK_SELF_INFO_UPDATE, {this, &PanelArenaRankUITpl::onSelfInfo});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelArenaRankUITpl::_UpdateReceiveState});
}

void PanelArenaRankUITpl::onRankList(const engine::Any& payload) {
    const auto* list = payload.tryGet<ProtoMessage::MsgArenaUserBriefInfoList>();
    // A payload of another type changes nothing, and the sound stays armed.
    if (!list) return;
    // The range is copied out of the message, so the scrolling list does not depend on the
    // payload's lifetime.
    _list.SetDataProvider({list->user_list().begin(), list->user_list().end()});
    if (_first_list) {
        _first_list = false;
        postSound("dialog_open");
    }
}

void PanelArenaRankUITpl::onSelfInfo(const engine::Any&) {
    // The payload is ignored and the proxy read instead, so there is nothing to draw until the
    // proxy holds the player's details.
    if (!arena().has_self_info) return;
    show(c_go_reward, true);
    if (_self) _self->setInfo(&arena().self_user_detail_info.brief_info());
    // An uncollected reward is priced by yesterday's rank, otherwise the box shows what the
    // current rank earns. With 12 yesterday and 5 now, it shows the band of 12 while that reward
    // can be received, and the band of 5 at the first update after that.
    if (arena().yesterday_rank > 0 && arena().is_today_rank_reward_can_receive())
        showReward(arena().yesterday_rank);
    else
        showReward(arena().rank);
    _UpdateReceiveState();
}

void PanelArenaRankUITpl::showReward(int64_t rank) {
    // Stored before the lookup, so shownRewardRank() reports the rank even when no band covers it
    // and both icons are hidden.
    _reward_rank = static_cast<int32_t>(rank);
    const ArenaRewardConfig* band = ArenaRewardConfig::GetRankRewardConfig(rank);
    show(c_uithinguitpl_1, band != nullptr);
    show(c_uithinguitpl_2, band != nullptr);
    if (!band) return;
    const std::string reward = band->RewardString();
    auto things = ThingFactory::CreateThings(&reward);
    if (!things) return;
    // The box has two slots: a reward with a single thing fills the first, and things past the
    // second are not shown.
    if (things->size() > 0 && _thing_1) _thing_1->showThing((*things)[0]);
    if (things->size() > 1 && _thing_2) _thing_2->showThing((*things)[1]);
}

void PanelArenaRankUITpl::_UpdateReceiveState() {
    const bool receivable = arena().is_today_rank_reward_can_receive();
    show(c_imagebg_receive, receivable);
    show(c_imagebg_has_received, !receivable);
    if (receivable) {
        setText(c_text_time_tips, Lang::get("ARENA_REWARD_READY"));
        return;
    }
    // Clamped because the settlement time can pass before the state changes: next 1000 and now
    // 1003 would give -3, and the text gets 0 instead.
    const int32_t left = std::max(0, arena().next_reward_time() - Tavrel::TimeUtil::now());
    setText(c_text_time_tips, Tavrel::TimeUtil::GetTimeStrHHMMSS(left));
}

void PanelArenaRankUITpl::_OnClickButton_receive() {
    PanelArenaRankUITplGen::_OnClickButton_receive();
    // Only sends the request. The images change when the proxy's state does, at the next tick or
    // the next own-info update.
    ArenaCommand::RequestReceiveLastRankReward();
}

void PanelArenaRankUITpl::_OnClickButton_help() {
    PanelArenaRankUITplGen::_OnClickButton_help();
    ArenaRankRewardUIDialog::Open();
}

// --- reward table ---

std::string ArenaRankRewardUITpl::BandText(int start, int end) {
    // Tested first, so a band of one rank gives a single number: 1 to 1 reads "1".
    if (start == end) return std::to_string(start);
    // An end of 0 also means open: 4 to 10 reads "4-10", while 11 to 0 and 11 to 10000 both read
    // "11+".
    if (end != 0 && end < kOpenEndBand) return std::to_string(start) + "-" + std::to_string(end);
    return std::to_string(start) + "+";
}

// A band starting at rank 1, 2 or 3 is marked by its image, later ones by the band text.
void ArenaRankRewardUITpl::showPointAward(int start, int end, const std::string& award) {
    show(c_image_1, start == 1);
    show(c_image_2, start == 2);
    show(c_image_3, start == 3);
    show(c_text_other, start > 3);
    setText(c_text_other, BandText(start, end));
    engine::Node* content = c_scroll_view_content ? c_scroll_view_content->node() : nullptr;
    if (!content) return;
    UIThingClickTipsPool& icons = UIThingClickTipsPool::getInstance();
    for (UIThingClickTips* icon : icons.GetActive(static_cast<int>(id()))) (void)icon;
    // The icon pool is shared by all rows, so each row uses its own id as the layer key and clears
    // just its own icons. This has to come before spawning, or a refilled row would keep the icons
    // of its previous award.
    icons.DespawnToHideLayer(static_cast<int>(id()));
    auto things = ThingFactory::CreateThings(&award);
    if (!things) return;
    for (const ThingPtr& thing : *things)
        if (UIThingClickTips* icon = icons.Spawn(content, static_cast<int>(id()))) icon->showThing(thing);
}

void ArenaRankRewardUIDialog::Open() {
    Tavrel::PopUpManager::instance().AddPopUp<ArenaRankRewardUIDialog>(
        {.show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f});
}

ArenaRankRewardUIDialog::ArenaRankRewardUIDialog() = default;
ArenaRankRewardUIDialog::~ArenaRankRewardUIDialog() = default;

void ArenaRankRewardUIDialog::OnAwake() {
    ArenaRankRewardUIDialogGen::OnAwake();
    _pool = std::make_unique<Tavrel::SceneObjectPool<ArenaRankRewardUITpl>>();
    if (c_honorarenaawarduitpl) _pool->SetTemplateObjectTemplate(c_honorarenaawarduitpl->node());
}

std::vector<ArenaRankRewardUITpl*> ArenaRankRewardUIDialog::rows() const {
    return _pool ? _pool->GetActive(0) : std::vector<ArenaRankRewardUITpl*>{};
}

void ArenaRankRewardUIDialog::OnShowDialog(const engine::Any& param) {
    ArenaRankRewardUIDialogGen::OnShowDialog(param);
    setText(c_text_title, Lang::get("ARENA_RANK_REWARD"));
    if (!_pool) return;
    // Rows from an earlier showing go back to the pool first; otherwise reopening the dialog would
    // list the table twice.
    _pool->DespawnToHideLayer(0);
    engine::Node* content = c_scroll_view_content ? c_scroll_view_content->node() : nullptr;
    for (const ArenaRewardConfig* band : ArenaRewardConfig::Rows())
        if (ArenaRankRewardUITpl* row = _pool->Spawn(content, 0)) {
            // A reused row can still sit at its old place among its siblings. Moving each one to
            // the end as it is filled makes the display follow the order of Rows().
            row->node()->setAsLastSibling();
            row->showPointAward(band->rank_min, band->rank_max, band->RewardString());
        }
}

void ArenaRankRewardUIDialog::_OnClickBtn_close() {
    ArenaRankRewardUIDialogGen::_OnClickBtn_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
