/*
 * Fills two pop-up dialogs, the wish score ranking and the table of rank rewards. Both are opened
 * through popUp, which carries an int that OnShowDialog reads back. The ranking arrives later: the
 * dialog listens, sends a request, and _UpdateInfo redraws from RankProxy when the event comes.
 * The rewards are read at once from the config manager and need no listener. Rows in both come
 * from a pool and are grouped by the dialog's id, so clearing and listing them reaches just that
 * dialog's rows.
 */
#include "Game/Activity/ui/HotActivityWishRank.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/FaceBorder.h"
#include "Game/Rank/RankProxy.h"
#include "Game/Rank/widgets/RankRows.h"
#include "Game/Rank/widgets/RankValueUITpl.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/ScrollRect.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
using WidgetRefs::setText;
// Both dialogs borrow the rank lists' screens (the common module maps them by class name).
const Tavrel::ScreenClass<ActivityHotWishRankUIDialog> kRank{};
const Tavrel::ScreenClass<ActivityHotWishRankRewardUIDialog> kRewards{};

using WidgetRefs::show;

// One limit serves the size of the request, the rank badge on a row and the out-of-ranking text,
// so the three agree.
int topShowMax() { return Tavrel::CommonGlobalConfig::Instance().RANK_TOP_SHOW_MAX; }

// The parameter has to hold an int, because both dialogs read it with getOr<int>(0) and would see
// 0 for a missing one.
void popUp(Tavrel::UIDialog* dialog, engine::Any param) {
    Tavrel::PopUpManager::instance().AddPopUp(
        dialog, {.param = std::move(param), .show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f});
}
}  // namespace

// ---- ranking row ----

void ItemActivityHotWishRankUITpl::OnAwake() {
    ItemCommonRankUITplGen::OnAwake();
    _rank_value = RankValueUITpl::On(c_rankvalueuitpl);
}

// A null record is allowed, since _UpdateInfo passes the player's own record on without checking
// it. The record is stored first because redraw and the head button both read the member.
void ItemActivityHotWishRankUITpl::SetInfo(const std::shared_ptr<RankInfoActivityHotWishScore>& info) {
    _rank_info = info;
    if (_rank_info) return redraw();
    setText(c_text_user_name, "");
    setText(c_text_score, "");
    setText(c_text_content, "");
}

// Needs a non-null _rank_info, which it dereferences at once; SetInfo calls it only after that
// test.
void ItemActivityHotWishRankUITpl::redraw() {
    const auto& info = *_rank_info;
    setText(c_text_user_name, RankRows::NameLine(info.level, info.user_name));
    setText(c_text_score, std::to_string(info.score));
    // With a limit of 100, rank 100 shows the badge and rank 101 hides it. The node is set both
    // ways because a pooled row may still carry the state of its last record.
    const bool ranked = info.rank <= topShowMax();
    if (c_rankvalueuitpl) c_rankvalueuitpl->node()->setActive(ranked);
    if (ranked && _rank_value) _rank_value->setRankValue(info.rank);
    if (c_image_head) c_image_head->setSprite(Utils::loadUserFace(info.user_avatar, ownerKey()));
    if (c_image_face_frame)
        Tavrel::SceneObjectEx::AddComponentIfNeeded<FaceBorder>(c_image_face_frame->node())
            ->LoadBorder(info.face_frame_id, -1);
    setText(c_text_content, Utils::GetGuildName(info.guild_name));
}

// Changes the shown text but not the stored record, so the next redraw puts the record's own score
// back.
void ItemActivityHotWishRankUITpl::SetScore(int score) { setText(c_text_score, std::to_string(score)); }

void ItemActivityHotWishRankUITpl::_OnClickButton_head() {
    ItemCommonRankUITplGen::_OnClickButton_head();
    // A row that was given no record has no user to ask about.
    if (!_rank_info) return;
    // The reserved robot id gets a prompt in place of the request for user details.
    if (_rank_info->user_id == Tavrel::CommonGlobalConfig::Instance().ZSZZ_ROBOT_UID) {
        Prompt::autoAlert(Lang::get("ZSZZ_ROBOT_HEAD_CLICK"));
        return;
    }
    FriendCommand::GetOtherUserInfo(_rank_info->user_id);
}

// ---- ranking dialog ----

void ActivityHotWishRankUIDialog::Open(int cfg_id) {
    popUp(Tavrel::UIManager::instance().LoadUI<ActivityHotWishRankUIDialog>(), cfg_id);
}

void ActivityHotWishRankUIDialog::OnAwake() {
    CommonRankUIDialogGen::OnAwake();
    if (c_itemcommonrankuitpl) _pool.SetTemplateObjectTemplate(c_itemcommonrankuitpl->node());
    // The player's own row sits on a fixed node outside the pool, so clearing the list does not
    // remove it.
    if (c_itemcommonrankuitpl_self)
        _item_self = Tavrel::SceneObjectEx::AddComponentIfNeeded<ItemActivityHotWishRankUITpl>(
            c_itemcommonrankuitpl_self->node());
}

void ActivityHotWishRankUIDialog::OnShowDialog(const engine::Any& param) {
    CommonRankUIDialogGen::OnShowDialog(param);
    const int cfg_id = param.getOr<int>(0);
    // Instance ids start at 1. A missing parameter reads as 0, and the dialog then closes itself
    // before it listens or requests anything.
    if (cfg_id < 1) {
        Tavrel::PopUpManager::instance().RemovePopUp(this);
        return;
    }
    Observer::getInstance().attach(ObserverCode::RANK_ACTIVITY_HOT_WISH_SCORE,
                                   {this, &ActivityHotWishRankUIDialog::_UpdateInfo}, false);
    // Asking for the same instance again shows the held list at once, and the reply refreshes it.
    // With 3 as the last id, opening 3 draws now with force false, while opening 4 waits for the
    // reply with force true.
    if (cfg_id == _last_request_cfg_id) _UpdateInfo();
    // The held list may be another instance's: a different instance is asked for whatever the rank layer holds.
    const bool force = cfg_id != _last_request_cfg_id;
    // Must follow both comparisons above: stored earlier, the new id would always match, so an old
    // list would be drawn and force would never be true.
    _last_request_cfg_id = cfg_id;
    RankCommand::RequestRankZoneTopInfo(RankType::ZONE_ACTIVITY_HOT_WISH_SCORE, topShowMax(), cfg_id, force);
}

void ActivityHotWishRankUIDialog::_UpdateInfo(const engine::Any&) {
    const int group = static_cast<int>(id());
    // Runs on every update, so the earlier rows go back first; otherwise each reply would add the
    // list again below the old one.
    _pool.DespawnToHideLayer(group);
    engine::Node* content = c_content_rank ? c_content_rank->node() : nullptr;
    const auto& records = RankProxy::getInstance().lst_activity_hot_wish_score;
    int index = 0;
    for (const auto& record : records)
        if (auto* row = _pool.Spawn(content, group)) {
            // Puts a reused row at the end, so the rows follow the order of the records.
            row->node()->setAsLastSibling();
            row->node()->setName("Rank_" + std::to_string(++index));
            row->SetInfo(record);
        }
    if (content) _ui_effect_scroll_view.Show(content, true, true);
    show(c_text_empty, records.empty());
    const auto& self = RankProxy::getInstance().rank_activity_hot_wish_score_self;
    if (_item_self) _item_self->SetInfo(self);
    // Shown when the player has no record, has rank 0 or is past the limit. With a limit of 100,
    // ranks 1 to 100 hide it and 101 shows it.
    show(c_text_rank_out, !self || self->rank == 0 || self->rank > topShowMax());
}

void ActivityHotWishRankUIDialog::OnHideDialog() {
    CommonRankUIDialogGen::OnHideDialog();
    _pool.DespawnToHideLayer(static_cast<int>(id()));
    // Detaching here keeps a late reply from filling a dialog that is no longer shown.
    Observer::getInstance().detach(ObserverCode::RANK_ACTIVITY_HOT_WISH_SCORE,
                                   {this, &ActivityHotWishRankUIDialog::_UpdateInfo});
    _ui_effect_scroll_view.Hide();
}

void ActivityHotWishRankUIDialog::OnDestroyed() {
    _pool.UnloadAllAsset();
    CommonRankUIDialogGen::OnDestroyed();
}

std::vector<ItemActivityHotWishRankUITpl*> ActivityHotWishRankUIDialog::rows() const {
    return _pool.GetActive(static_cast<int>(id()));
}

void ActivityHotWishRankUIDialog::_OnClickButton_close() {
    CommonRankUIDialogGen::_OnClickButton_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

// ---- reward row ----

void ItemActivityHotWishRankRewardUITpl::OnAwake() {
    ItemRankRewardUITplGen::OnAwake();
    // A missing icon is stored as nullptr, not skipped, so position i in the list still stands for
    // reward i in SetInfo.
    for (const auto* binder : {&c_uithinguitpl1, &c_uithinguitpl2, &c_uithinguitpl3})
        _lst_reward.push_back(*binder ? Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingClickTips>((*binder)->node())
                                      : nullptr);
}

void ItemActivityHotWishRankRewardUITpl::SetInfo(const ProtoMessage::MsgActivityHotWishRankRewardConfig& config) {
    // Rank 1 alone gets the picture, and other rows get text: 2 to 2 reads "2", 4 to 10 reads
    // "4-10". Both widgets are set each time because rows are reused.
    const bool champion = config.rank_max() == 1;
    show(c_image_rank, champion);
    show(c_text_rank, !champion);
    if (!champion)
        setText(c_text_rank, config.rank_min() == config.rank_max()
                                 ? std::to_string(config.rank_min())
                                 : std::to_string(config.rank_min()) + "-" + std::to_string(config.rank_max()));
    const std::vector<ThingPtr> things =
        ThingFactory::ReadThings(config.reward(), "hot activity config reply, wish rank reward");
    for (std::size_t i = 0; i < _lst_reward.size(); ++i) {
        const auto& icon = _lst_reward[i];
        if (!icon) continue;
        // Icons without a reward are hidden: two rewards fill the first two of three icons.
        // Rewards beyond the number of icons are not shown, and a null entry hides its icon.
        const bool has = i < things.size() && things[i];
        icon->node()->setActive(has);
        if (has) icon->showThing(things[i], false, false, false, false, true);
    }
}

// ---- reward dialog ----

void ActivityHotWishRankRewardUIDialog::Open(ActivityHotId id) {
    popUp(Tavrel::UIManager::instance().LoadUI<ActivityHotWishRankRewardUIDialog>(), static_cast<int>(id));
}

void ActivityHotWishRankRewardUIDialog::OnAwake() {
    RankRewardUIDialogGen::OnAwake();
    if (c_itemzszzrankrewarduitpl) _pool.SetTemplateObjectTemplate(c_itemzszzrankrewarduitpl->node());
    setText(c_text_title, Lang::get("HOT_ACTIVITY_RANK_REWARD"));
}

void ActivityHotWishRankRewardUIDialog::OnShowDialog(const engine::Any& param) {
    RankRewardUIDialogGen::OnShowDialog(param);
    // Reads the dialog's id() before the local variable named id, declared below, hides that
    // method.
    const int group = static_cast<int>(id());
    // The old rows are cleared here on show, before the lookup, so an activity without a reward
    // table gives an empty list and not the rows of the last one.
    _pool.DespawnToHideLayer(group);
    const auto id = static_cast<ActivityHotId>(param.getOr<int>(0));
    const auto* rewards = HotActivityConfigManager::getInstance().GetLstWishRankRewardConfig(id);
    if (!rewards) return;
    engine::Node* content = c_content_rewards ? c_content_rewards->node() : nullptr;
    // Works on a copy, so a change to the manager's list while rows are being built cannot upset
    // the loop.
    const auto rows = *rewards;
    for (const auto& reward : rows)
        if (auto* row = _pool.Spawn(content, group)) {
            row->node()->setAsLastSibling();
            row->SetInfo(reward);
        }
}

void ActivityHotWishRankRewardUIDialog::OnDestroyed() {
    _pool.UnloadAllAsset();
    RankRewardUIDialogGen::OnDestroyed();
}

std::vector<ItemActivityHotWishRankRewardUITpl*> ActivityHotWishRankRewardUIDialog::rows() const {
    return _pool.GetActive(static_cast<int>(id()));
}

// Confirming does the same as closing: it removes the pop-up and claims nothing, as the table is
// for reading only.
void ActivityHotWishRankRewardUIDialog::_OnClickButton_ok() {
    RankRewardUIDialogGen::_OnClickButton_ok();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void ActivityHotWishRankRewardUIDialog::_OnClickButton_close() {
    RankRewardUIDialogGen::_OnClickButton_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
