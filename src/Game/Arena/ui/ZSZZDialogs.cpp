// The ZSZZ dialogs: ranks, rewards and reports.
#include "Game/Arena/ui/ZSZZScreens.h"

#include <cstdint>

#include "Game/Arena/ArenaProxy.h"
#include "Game/Arena/ZSZZProxy.h"
#include "Game/Arena/ui/ZSZZParts.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/FaceBorder.h"
#include "Game/Player/UserSession.h"
#include "Game/Rank/widgets/RankValueUITpl.h"
#include "Game/Rank/widgets/WidgetHelpers.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using ProtoMessage::MsgZSZZUserRankInfo;
using ProtoMessage::MsgZSZZUserReportBase;

using RankWidgets::setText;
using RankWidgets::show;

namespace {
// Each of these constants ties a UI class to the path of its layout. The LoadUI calls and row
// spawns below name only the class, so a renamed layout has to be changed here.
const Tavrel::ScreenClass<ItemZSZZRankUITpl> kRankRow{"ZhuShenZhiZhan/Tpl/ItemZSZZRankUITpl"};
const Tavrel::ScreenClass<ZSZZGetRewardUIDialog> kGetReward{"ZhuShenZhiZhan/ZSZZGetRewardUIDialog"};
const Tavrel::ScreenClass<ZSZZRankUIDialog> kRanks{"ZhuShenZhiZhan/ZSZZRankUIDialog"};
const Tavrel::ScreenClass<ItemZSZZReportUITpl> kReportRow{"ZhuShenZhiZhan/Tpl/ItemZSZZReportUITpl"};
const Tavrel::ScreenClass<ZSZZReportUIDialog> kReports{"ZhuShenZhiZhan/ZSZZReportUIDialog"};
const Tavrel::ScreenClass<ItemZSZZRankRewardUITpl> kRewardRow{"ZhuShenZhiZhan/Tpl/ItemZSZZRankRewardUITpl"};
const Tavrel::ScreenClass<ZSZZRewardUIDialog> kRewards{"ZhuShenZhiZhan/ZSZZRewardUIDialog"};
}  // namespace

using namespace ZSZZParts;

// --- rank row ---

void ItemZSZZRankUITpl::OnAwake() {
    ItemZSZZRankUITplGen::OnAwake();
    _rank_value = RankValueUITpl::On(c_rankvalueuitpl);
    // SetInfo may have run before the row woke, when there was no _rank_value to fill. Applying
    // the stored record again brings the rank number in.
    if (_user_info) SetInfo(_user_info);
}

// Keeps a copy of the record, which OnAwake and the head button read later. An empty record marks
// a rank nobody holds: its three texts are blanked and the function stops before it touches any
// record field.
void ItemZSZZRankUITpl::SetInfo(const std::optional<MsgZSZZUserRankInfo>& record) {
    _user_info = record;
    if (!record) {
        setText(c_text_user_name, "");
        setText(c_text_fight_power, "");
        setText(c_text_content, "");
        return;
    }
    setText(c_text_user_name, "Lv." + std::to_string(record->level()) + " " + record->name());
    SetFightValue(record->fight_power());
    if (_rank_value) _rank_value->setRankValue(record->rank());
    showHead(c_image_head, c_image_face_frame, record->face(), record->face_frame_id(), ownerKey());
    setText(c_text_content, record->entry_name());
}

// Kept apart from SetInfo because the fight dialog overwrites the record's power with the total it
// works out from the rival's team.
void ItemZSZZRankUITpl::SetFightValue(int64_t value) {
    setText(c_text_fight_power, Tavrel::Num2StrUtil::fromNumber(value, Tavrel::NumberFormatType::UNIT));
}

void ItemZSZZRankUITpl::_OnClickButton_head() {
    ItemZSZZRankUITplGen::_OnClickButton_head();
    if (!_user_info) return;
    // Robots share one configured uid, so there is no single player to look up. The click ends in
    // a prompt instead of a request.
    if (isRobot(*_user_info)) return Prompt::autoAlert(Lang::get("ZSZZ_ROBOT_HEAD_CLICK"));
    FriendCommand::GetOtherUserInfo(_user_info->uid());
}

// --- reward, ranks, reports ---

void ZSZZGetRewardUIDialog::Open() { popUp(Tavrel::UIManager::instance().LoadUI<ZSZZGetRewardUIDialog>()); }

void ZSZZGetRewardUIDialog::OnAwake() {
    ZSZZGetRewardUIDialogGen::OnAwake();
    // The order matters: showReward puts item i of the reward on icon i.
    _lst_reward = {iconOn(c_uithinguitpl1), iconOn(c_uithinguitpl2), iconOn(c_uithinguitpl3), iconOn(c_uithinguitpl4)};
}

void ZSZZGetRewardUIDialog::OnShowDialog(const engine::Any& param) {
    ZSZZGetRewardUIDialogGen::OnShowDialog(param);
    setText(c_text_title,
            Lang::format("ZSZZ_GET_REWARD_CONTENT", zszz().arena_id, zszz().battle_group_id, zszz().rank_self));
    // The player's own rank selects the reward band. When no band covers that rank, the icons are
    // left untouched.
    if (ZszzRankRewardConfig* band = ZszzRankRewardConfig::Manager().GetConfigByRank(zszz().rank_self))
        showReward(_lst_reward, band->reward);
}

void ZSZZGetRewardUIDialog::_OnClickButton_get() {
    ZSZZGetRewardUIDialogGen::_OnClickButton_get();
    // The red dot is cleared at the click, without waiting for the answer to the reward request.
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::ZSZZ_CAN_GET_REWARD_VOID, false);
    ZSZZCommand::GetReward();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void ZSZZGetRewardUIDialog::_OnClickButton_rank() {
    ZSZZGetRewardUIDialogGen::_OnClickButton_rank();
    // The rank list is queued before this dialog is removed, so the player goes from one to the
    // other.
    ZSZZRankUIDialog::Open();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void ZSZZRankUIDialog::Open() { popUp(Tavrel::UIManager::instance().LoadUI<ZSZZRankUIDialog>()); }
ZSZZRankUIDialog::ZSZZRankUIDialog() = default;
// Destroying the pool needs its full type, which this file has through the pool it creates in
// OnAwake.
ZSZZRankUIDialog::~ZSZZRankUIDialog() = default;

void ZSZZRankUIDialog::OnAwake() {
    ZSZZRankUIDialogGen::OnAwake();
    _pool = std::make_unique<Tavrel::SceneObjectPool<ItemZSZZRankUITpl>>();
    if (c_itemzszzrankuitpl) _pool->SetTemplateObjectTemplate(c_itemzszzrankuitpl->node());
    // The player's own row is a fixed node outside the pool, so despawning the list never takes it
    // away.
    if (c_itemzszzrankuitpl_self)
        _item_self = Tavrel::SceneObjectEx::AddComponentIfNeeded<ItemZSZZRankUITpl>(c_itemzszzrankuitpl_self->node());
}

void ZSZZRankUIDialog::OnShowDialog(const engine::Any& param) {
    ZSZZRankUIDialogGen::OnShowDialog(param);
    setText(c_text_title, Lang::format("ZSZZ_RANK_TITLE", zszz().arena_id, zszz().battle_group_id));
    if (!_pool) return;
    // Rows from an earlier showing go back to the pool first; otherwise the new list would be
    // added below the old one.
    _pool->DespawnToHideLayer(0);
    engine::Node* content = c_content_rank ? c_content_rank->node() : nullptr;
    // The list runs to the larger of the highest rank and the configured minimum group size. With
    // rank_max 12 and a minimum of 20 it has 20 rows, and ranks without a record are shown blank.
    for (int32_t rank = 1; rank <= zszz().rank_max || rank <= global().ZSZZ_BATTLE_GROUP_USER_COUNT_MIN; ++rank) {
        ItemZSZZRankUITpl* row = _pool->Spawn(content, 0);
        if (!row) continue;
        // A reused row may still sit at its old place among its siblings. Moving each one to the
        // end as it is filled gives rank order.
        row->node()->setAsLastSibling();
        auto record = zszz().GetUserRankInfo(rank);
        row->SetInfo(record);
        if (record && record->uid() == UserSession::uid && _item_self) _item_self->SetInfo(record);
    }
}

// Gives the rank move as coloured text. Only an attack that improved the rank is green: attacking
// from 12 to 8 gives a green "12->8". A defender pushed from 8 to 12 gets a red "8->12", and equal
// ranks return the plain "not changed" text.
std::string ItemZSZZReportUITpl::RankChange(const MsgZSZZUserReportBase& report) {
    if (report.before_rank() == report.after_rank()) return Lang::get("NOT_CHANGE");
    const bool up = report.is_attack() && report.after_rank() < report.before_rank();
    return Tavrel::ColorUtil::makeRichTextColor(
        std::to_string(report.before_rank()) + "->" + std::to_string(report.after_rank()),
        up ? Tavrel::ColorUtil::TEXT_GREEN : Tavrel::ColorUtil::TEXT_RED);
}

// Fills the row from one report and keeps both the report and its rid, because the view button
// needs them after this call returns.
void ItemZSZZReportUITpl::SetInfo(const MsgZSZZUserReportBase& shown) {
    rid = shown.rid();
    report = shown;
    setText(c_text_opponent_name, shown.is_robot() ? Lang::get("ZSZZ_ROBOT_NAME") : shown.opponent_name());
    if (c_img_challenger_face) c_img_challenger_face->setSprite(Utils::loadUserFace(shown.opponent_face(), ownerKey()));
    if (c_image_face_frame)
        Tavrel::SceneObjectEx::AddComponentIfNeeded<FaceBorder>(c_image_face_frame->node())
            ->LoadBorder(shown.opponent_face_frame_id(), -1);
    setText(c_text_challenge_time, Tavrel::TimeUtil::GetStrYMMDDHHMMSS(shown.fight_time()));
    // The report says whether the attacker won, so the player's own result depends on the side
    // they were on. As defender (is_attack false) against a failed attack (is_attack_win false)
    // the two are equal, which is a win; if the attack succeeded they differ, which is a loss.
    const bool won = shown.is_attack() == shown.is_attack_win();
    show(c_img_win, won);
    show(c_imagebg_win, won);
    show(c_img_lose, !won);
    show(c_imagebg_lose, !won);
    setText(c_text_rank_change, RankChange(shown));
}

void ItemZSZZReportUITpl::_OnClickbtn_view_fight() {
    ItemZSZZReportUITplGen::_OnClickbtn_view_fight();
    // The opponent's face data is stored before the replay is requested, so it is in place by the
    // time the answer arrives.
    ArenaProxy::getInstance().SetOtherFaceInfo(report);
    ZSZZCommand::RequestReportView(rid);
    // The callback is set by the dialog that spawned the row and closes that dialog. A row used
    // elsewhere may leave it empty.
    if (act_view_fight) act_view_fight();
}

// The arena id travels as the pop-up parameter and is read back in OnShowDialog. The sign-up scene
// passes 0 and the war scene its current arena.
void ZSZZReportUIDialog::Open(int32_t arena_id) {
    popUp(Tavrel::UIManager::instance().LoadUI<ZSZZReportUIDialog>(), arena_id);
}
ZSZZReportUIDialog::ZSZZReportUIDialog() = default;
ZSZZReportUIDialog::~ZSZZReportUIDialog() = default;

void ZSZZReportUIDialog::OnAwake() {
    ZSZZReportUIDialogGen::OnAwake();
    _pool = std::make_unique<Tavrel::SceneObjectPool<ItemZSZZReportUITpl>>();
    if (c_itemzszzreportuitpl) _pool->SetTemplateObjectTemplate(c_itemzszzreportuitpl->node());
}

void ZSZZReportUIDialog::OnShowDialog(const engine::Any& param) {
    ZSZZReportUIDialogGen::OnShowDialog(param);
    const int* arena = param.tryGet<int>();
    // Listening starts before the request goes out, so the answer can't arrive unheard. The rows
    // are built only in _rebuild, when the update is posted.
    Observer::getInstance().attach(ObserverCode::ZSZZ_REPORT_HISTORY_UPDATE, {this, &ZSZZReportUIDialog::_rebuild},
                                   false);
    ZSZZCommand::RequestReportHistory(arena ? *arena : 0);
}

void ZSZZReportUIDialog::OnHideDialog() {
    ZSZZReportUIDialogGen::OnHideDialog();
    // The same object and method pair as in the attach identifies the listener to remove. Without
    // this, an update could still rebuild a hidden dialog.
    Observer::getInstance().detach(ObserverCode::ZSZZ_REPORT_HISTORY_UPDATE, {this, &ZSZZReportUIDialog::_rebuild});
}

std::vector<ItemZSZZReportUITpl*> ZSZZReportUIDialog::rows() const {
    return _pool ? _pool->GetActive(0) : std::vector<ItemZSZZReportUITpl*>{};
}

void ZSZZReportUIDialog::_close() { Tavrel::PopUpManager::instance().RemovePopUp(this); }

// Runs at every history update and builds the whole list anew from the store, so no row has to be
// matched with its former report.
void ZSZZReportUIDialog::_rebuild(const engine::Any&) {
    if (!_pool) return;
    _pool->DespawnToHideLayer(0);
    engine::Node* content = c_content_report ? c_content_report->node() : nullptr;
    int shown = 0;
    for (const MsgZSZZUserReportBase& entry : zszz().lst_report_base) {
        // The counter is compared before it is raised, so exactly kShownReports entries pass and
        // the next one ends the loop.
        if (shown++ == kShownReports) break;
        ItemZSZZReportUITpl* row = _pool->Spawn(content, 0);
        if (!row) continue;
        row->node()->setAsLastSibling();
        row->node()->setName("Report_" + entry.rid());
        row->SetInfo(entry);
        row->act_view_fight = {this, &ZSZZReportUIDialog::_close};
    }
}

void ItemZSZZRankRewardUITpl::OnAwake() {
    ItemZSZZRankRewardUITplGen::OnAwake();
    _lst_reward = {iconOn(c_uithinguitpl1), iconOn(c_uithinguitpl2), iconOn(c_uithinguitpl3)};
}

void ItemZSZZRankRewardUITpl::SetInfo(const ZszzRankRewardConfig& row) {
    // SetInfo can reach a row that has not woken yet, and then its icon list is still empty. A
    // later OnAwake assigns the list again rather than appending to it.
    if (_lst_reward.empty()) OnAwake();
    // A band that ends at rank 1 can hold only the first place, which gets a picture instead of a
    // number.
    const bool champion = row.rank_max == 1;
    show(c_image_rank, champion);
    show(c_text_rank, !champion);
    // A band of one rank shows a single number, such as "2"; a wider one shows both ends, such as
    // "4-10".
    setText(c_text_rank, row.rank_min == row.rank_max
                             ? std::to_string(row.rank_min)
                             : std::to_string(row.rank_min) + "-" + std::to_string(row.rank_max));
    showReward(_lst_reward, row.reward);
}

void ZSZZRewardUIDialog::Open() { popUp(Tavrel::UIManager::instance().LoadUI<ZSZZRewardUIDialog>()); }
ZSZZRewardUIDialog::ZSZZRewardUIDialog() = default;
ZSZZRewardUIDialog::~ZSZZRewardUIDialog() = default;

void ZSZZRewardUIDialog::OnAwake() {
    ZSZZRewardUIDialogGen::OnAwake();
    _pool = std::make_unique<Tavrel::SceneObjectPool<ItemZSZZRankRewardUITpl>>();
    if (c_itemzszzrankrewarduitpl) _pool->SetTemplateObjectTemplate(c_itemzszzrankrewarduitpl->node());
}

void ZSZZRewardUIDialog::OnShowDialog(const engine::Any& param) {
    ZSZZRewardUIDialogGen::OnShowDialog(param);
    // The dialog is drawn in the shared rank reward template, whose title is blank until a screen names it.
    setText(c_text_title, Lang::get("ZSZZ_RANK_REWARD_TITLE"));
    if (!_pool) return;
    _pool->DespawnToHideLayer(0);
    engine::Node* content = c_content_rewards ? c_content_rewards->node() : nullptr;
    // Rows appear in the order in which the config map is walked, since each new one is moved to
    // the end.
    for (const auto& [id, row] : ZszzRankRewardConfig::ConfigMap())
        if (ItemZSZZRankRewardUITpl* item = _pool->Spawn(content, 0)) {
            item->node()->setAsLastSibling();
            item->SetInfo(*row);
        }
}

void ZSZZRewardUIDialog::_OnClickButton_ok() { Tavrel::PopUpManager::instance().RemovePopUp(this); }
