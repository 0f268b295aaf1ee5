// The drop-summon tab's full ranking and its reward bands, for both holiday events.
#include "Game/Holiday/ui/HolidayDropSummonScreens.h"

#include <string>

#include "Game/Common/PictureUtils.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Holiday/ui/HolidayDropParts.h"
#include "Game/Holiday/ui/HolidayTabWidgets.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/FaceBorder.h"
#include "Game/Rank/RankProxy.h"
#include "Game/Rank/widgets/RankValueUITpl.h"
#include "Game/Rank/widgets/WidgetHelpers.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

using RankWidgets::setText;
using RankWidgets::show;
using namespace holidaydrop;
using namespace holidaytabs;

// ---- ranking ----

template <HolidayEventId E>
void HolidayDropRankRow<E>::OnAwake() {
    // The badge widget is fetched once here. SetInfo checks it before use, so a row without one
    // still shows its texts.
    ItemCommonRankUITplGen::OnAwake();
    _rank_value = RankValueUITpl::On(c_rankvalueuitpl);
}

// Fills the row from one ranking entry and keeps that entry, because a later tap on the head needs
// its user id. An empty info blanks the three texts and returns before anything reads through
// _rank_info. The pooled list rows and the player's own row both come through here.
template <HolidayEventId E>
void HolidayDropRankRow<E>::SetInfo(HolidayDropRankInfo info) {
    _rank_info = std::move(info);
    if (!_rank_info) {
        setText(c_text_user_name, "");
        setText(c_text_score, "");
        setText(c_text_content, "");
        return;
    }
    const RankInfoHolidayDropSummonScore& row = *_rank_info;
    setText(c_text_user_name, "Lv." + std::to_string(row.level) + " " + row.user_name);
    SetScore(row.score());
    const int32_t top = Tavrel::CommonGlobalConfig::Instance().RANK_TOP_SHOW_MAX;
    // The limit itself still earns a badge: with RANK_TOP_SHOW_MAX at 50, rank 50 shows one and
    // rank 51 hides it. Rows are reused, so the active state is set both ways.
    const bool badge = row.rank <= top;
    if (_rank_value) {
        _rank_value->node()->setActive(badge);
        if (badge) _rank_value->setRankValue(row.rank);
    }
    if (c_image_head) c_image_head->setSprite(Utils::loadUserFace(row.user_avatar, ownerKey()));
    // SetInfo can run many times on the same node, so the border component is added only when the
    // node has none yet.
    if (c_image_face_frame)
        Tavrel::SceneObjectEx::AddComponentIfNeeded<FaceBorder>(c_image_face_frame->node())
            ->LoadBorder(row.face_frame_id, -1);
    setText(c_text_content, row.guild_name);
}

template <HolidayEventId E>
void HolidayDropRankRow<E>::SetScore(int32_t score) {
    setText(c_text_score, std::to_string(score));
}

// A tap on a row whose info is empty asks for no user details.
template <HolidayEventId E>
void HolidayDropRankRow<E>::_OnClickButton_head() {
    ItemCommonRankUITplGen::_OnClickButton_head();
    if (_rank_info) FriendCommand::GetOtherUserInfo(_rank_info->user_id);
}

// The member bodies live in this source, so other sources can link only against the instantiations
// listed here; another event id would need its own line.
template class HolidayDropRankRow<HolidayEventId::HOLIDAY>;
template class HolidayDropRankRow<HolidayEventId::COPY>;

// The id travels as an engine::Any holding an int32_t, and OnShowDialog reads it back as exactly
// that type. If only one side changes type, the dialog takes the id as 0 and closes at once.
template <HolidayEventId E, class Row>
void HolidayDropRankDialog<E, Row>::Open(int32_t activity_id) {
    // kPopUp is const and shared with the other dialogs, so the parameter goes into a copy.
    Tavrel::PopUpOptions options = kPopUp;
    options.param = engine::Any(activity_id);
    Tavrel::PopUpManager::instance()
        .AddPopUp<typename std::conditional_t<E == HolidayEventId::COPY, ActivityHolidayCopyDropSummonRankUIDialog,
                                              ActivityHolidayDropSummonRankUIDialog>>(options);
}

template <HolidayEventId E, class Row>
void HolidayDropRankDialog<E, Row>::OnAwake() {
    CommonRankUIDialogGen::OnAwake();
    if (c_itemcommonrankuitpl) _pool.SetTemplateObjectTemplate(c_itemcommonrankuitpl->node());
    // The player's own row is a separate widget outside the pool, so despawning the list leaves it
    // in place.
    _item_self = attach<Row>(c_itemcommonrankuitpl_self);
    _ui_effect_scroll_view = Tavrel::UIEffectScrollViewCamera();
    setText(c_text_title, Lang::get("ACTIVITY_HOLIDAY_DROP_SUMMON_RANK"));
    setText(c_text_empty, Lang::get("ACTIVITY_HOLIDAY_DROP_SUMMON_RANK_EMPTY"));
    setText(c_text_rank_out, Lang::get("ACTIVITY_HOLIDAY_DROP_SUMMON_RANK_OUT"));
}

template <HolidayEventId E, class Row>
void HolidayDropRankDialog<E, Row>::OnShowDialog(const engine::Any& param) {
    CommonRankUIDialogGen::OnShowDialog(param);
    const int32_t* id = param.tryGet<int32_t>();
    const int32_t activity_id = id ? *id : 0;
    // Valid ids start at 1. A missing or wrongly typed parameter has become 0 and leaves here,
    // before anything is attached or requested.
    if (activity_id < 1) return onBtnCloseClick();
    // Attached before the request goes out, so the update that follows the reply finds its
    // listener.
    Observer::getInstance().attach(ev(E).variant.rank_update, {this, &HolidayDropRankDialog::_UpdateInfo}, true);
    RankCommand::RequestRankZoneTopInfo(static_cast<RankType>(ev(E).variant.rank_type),
                                        Tavrel::CommonGlobalConfig::Instance().RANK_TOP_SHOW_MAX, activity_id, false);
}

// Redraws everything from the event's stored ranking on each update: all rows go back to the pool,
// then one is spawned per entry. The observer argument is ignored, so the stored data must be
// current before the update is sent.
template <HolidayEventId E, class Row>
void HolidayDropRankDialog<E, Row>::_UpdateInfo(const engine::Any&) {
    _pool.DespawnToHideLayer(0);
    const std::vector<HolidayDropRankInfo> rows = holidayDropRankRows(E);
    engine::Node* content = contentOf(c_scrollview_rank);
    for (const HolidayDropRankInfo& info : rows)
        if (Row* row = _pool.Spawn(content, 0)) {
            // A reused node may sit anywhere among the content's children. Moving each one to the
            // end in turn keeps the order of the entries.
            row->node()->setAsLastSibling();
            row->SetInfo(info);
        }
    if (content) _ui_effect_scroll_view.Show(content, true, true);
    show(c_text_empty, rows.empty());
    const HolidayDropRankInfo self = holidayDropRankSelf(E);
    if (_item_self) _item_self->SetInfo(self);
    const int32_t top = Tavrel::CommonGlobalConfig::Instance().RANK_TOP_SHOW_MAX;
    // The label shows without an own entry, at rank 0, which counts as unranked, and past the
    // limit: with a limit of 50, ranks 0 and 51 show it and rank 50 does not.
    show(c_text_rank_out, !self || self->rank == 0 || self->rank > top);
}

template <HolidayEventId E, class Row>
void HolidayDropRankDialog<E, Row>::OnHideDialog() {
    _pool.DespawnToHideLayer(0);
    // Must name the same code, object and method as the attach in OnShowDialog.
    Observer::getInstance().detach(ev(E).variant.rank_update, {this, &HolidayDropRankDialog::_UpdateInfo});
    _ui_effect_scroll_view.Hide();
    CommonRankUIDialogGen::OnHideDialog();
}

template <HolidayEventId E, class Row>
void HolidayDropRankDialog<E, Row>::OnDestroyed() {
    _pool.UnloadAllAsset();
    CommonRankUIDialogGen::OnDestroyed();
}

template class HolidayDropRankDialog<HolidayEventId::HOLIDAY, ItemActivityHolidayDropSummonRankUITpl>;
template class HolidayDropRankDialog<HolidayEventId::COPY, ItemActivityHolidayCopyDropSummonRankUITpl>;

void HolidayDropRankRewardRowBase::OnAwake() {
    ItemRankRewardUITplGen::OnAwake();
    _lst_reward = {attach<UIThingClickTips>(c_uithinguitpl1), attach<UIThingClickTips>(c_uithinguitpl2),
                   attach<UIThingClickTips>(c_uithinguitpl3)};
}

// Only a band ending at rank 1 gets the picture; the others are written out. A band of 2 to 2
// reads "2", 4 to 10 reads "4-10", and 1 to 3 reads "1-3", since the test looks at rank_max.
void HolidayDropRankRewardRowBase::SetInfo(const ProtoMessage::MsgCfgActivityHolidayDropSummonRankReward& band) {
    const bool champion = band.rank_max() == 1;
    show(c_image_rank, champion);
    show(c_text_rank, !champion);
    if (!champion)
        setText(c_text_rank, band.rank_min() == band.rank_max()
                                 ? std::to_string(band.rank_min())
                                 : std::to_string(band.rank_min()) + "-" + std::to_string(band.rank_max()));
    const auto things = ThingFactory::ReadThings(band.reward(), "holiday config reply, rank reward");
    // The loop runs over the icons, not the rewards: with two rewards the third icon is hidden,
    // and a fourth reward would not be drawn.
    for (std::size_t i = 0; i < _lst_reward.size(); ++i) {
        UIThingClickTips* icon = _lst_reward[i];
        if (!icon) continue;
        const bool shown = i < things.size() && things[i];
        icon->node()->setActive(shown);
        if (shown) icon->showThing(things[i]);
    }
}

template <HolidayEventId E, class Row>
void HolidayDropRankRewardDialog<E, Row>::Open() {
    Tavrel::PopUpManager::instance()
        .AddPopUp<
            typename std::conditional_t<E == HolidayEventId::COPY, ActivityHolidayCopyDropSummonRankRewardUIDialog,
                                        ActivityHolidayDropSummonRankRewardUIDialog>>(kPopUp);
}

template <HolidayEventId E, class Row>
void HolidayDropRankRewardDialog<E, Row>::OnAwake() {
    RankRewardUIDialogGen::OnAwake();
    if (c_itemzszzrankrewarduitpl) _pool.SetTemplateObjectTemplate(c_itemzszzrankrewarduitpl->node());
    setText(c_text_title, Lang::get("ACTIVITY_HOLIDAY_DROP_SUMMON_REWARD"));
}

// The bands come from the config already held for the event, so nothing is requested or observed,
// and they are read once per showing. Rows left from an earlier showing are despawned first,
// otherwise the bands would appear twice.
template <HolidayEventId E, class Row>
void HolidayDropRankRewardDialog<E, Row>::OnShowDialog(const engine::Any& param) {
    RankRewardUIDialogGen::OnShowDialog(param);
    _pool.DespawnToHideLayer(0);
    engine::Node* content = contentOf(c_scrollview_rewards);
    for (const HolidayRankRewardRow& band : ev(E).config.lst_drop_summon_rank_reward)
        if (band)
            if (Row* row = _pool.Spawn(content, 0)) {
                row->node()->setAsLastSibling();
                row->SetInfo(*band);
            }
}

template <HolidayEventId E, class Row>
void HolidayDropRankRewardDialog<E, Row>::_OnClickButton_ok() {
    onBtnCloseClick();
}

template <HolidayEventId E, class Row>
void HolidayDropRankRewardDialog<E, Row>::OnDestroyed() {
    _pool.UnloadAllAsset();
    RankRewardUIDialogGen::OnDestroyed();
}

template class HolidayDropRankRewardDialog<HolidayEventId::HOLIDAY, ItemActivityHolidayDropSummonRankReawrdUITpl>;
template class HolidayDropRankRewardDialog<HolidayEventId::COPY, ItemActivityHolidayCopyDropSummonRankReawrdUITpl>;

namespace {
const Tavrel::ScreenClass<ActivityHolidayDropSummonRankUIDialog> kRank;
const Tavrel::ScreenClass<ActivityHolidayCopyDropSummonRankUIDialog> kCopyRank;
const Tavrel::ScreenClass<ActivityHolidayDropSummonRankRewardUIDialog> kReward;
const Tavrel::ScreenClass<ActivityHolidayCopyDropSummonRankRewardUIDialog> kCopyReward;
}  // namespace
