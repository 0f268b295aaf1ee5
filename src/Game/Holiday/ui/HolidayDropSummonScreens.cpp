/*
 * Drives the drop-summon tab: it keeps the three leader heads, the player's score and the candy
 * icon current, and turns a tap into a delayed summon request. The panel attaches two observers on
 * show and detaches them on hide; a rank change reads the rows from RankProxy again, a goods
 * change recounts the candies. A pull has to pass the place config, the candy count and PullCount
 * before anything is recorded or scheduled. The event is a template argument, so one body serves
 * both events and picks its lists and dialogs from it.
 */
#include "Game/Holiday/ui/HolidayDropSummonScreens.h"

#include <algorithm>
#include <string>

#include "Game/Common/PictureUtils.h"
#include "Game/Common/PushRead.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Holiday/ui/HolidayNestedKeys.h"
#include "Game/Holiday/ui/HolidayTabWidgets.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Rank/RankProxy.h"
#include "Game/Rank/widgets/WidgetHelpers.h"
#include "Game/Summon/SummonCommand.h"
#include "Game/Summon/SummonConfigManager.h"
#include "Game/Summon/SummonRecord.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Global.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

using RankWidgets::setText;
using RankWidgets::show;
using namespace holidaytabs;

namespace {

// An upper limit, not a fixed batch: with the ten toggle on and candies for 7 pulls, 7 are
// requested.
constexpr int kTenPulls = 10;
// The gap between the tap and the request, during which the click effect and the wait node are on.
constexpr float kSummonDelay = 1.0f;

}  // namespace

std::vector<HolidayDropRankInfo> holidayDropRankRows(HolidayEventId event) {
    RankProxy& ranks = RankProxy::getInstance();
    // The list is copied, so a caller's loop is not disturbed if the proxy refills its own; the
    // records stay shared through their pointers.
    std::vector<HolidayDropRankInfo> rows;
    if (event == HolidayEventId::COPY)
        rows.assign(ranks.lst_activity_holiday_copy_summon_score_by_drop.begin(),
                    ranks.lst_activity_holiday_copy_summon_score_by_drop.end());
    else
        rows.assign(ranks.lst_activity_holiday_summon_score_by_drop.begin(),
                    ranks.lst_activity_holiday_summon_score_by_drop.end());
    return rows;
}

HolidayDropRankInfo holidayDropRankSelf(HolidayEventId event) {
    RankProxy& ranks = RankProxy::getInstance();
    if (event == HolidayEventId::COPY) return ranks.rank_drop_summon_info_self_copy;
    return ranks.rank_drop_summon_info_self;
}

// ---- leader heads ----

template <class Gen>
void HolidayRankHead<Gen>::SetInfo(HolidayDropRankInfo info) {
    // Stored before the test, so a null record also replaces the old one: the picture and name
    // stay, but a tap on the head then does nothing.
    _rank_info = std::move(info);
    if (!_rank_info) return;
    if (this->c_image_head)
        this->c_image_head->setSprite(Utils::loadUserFace(_rank_info->user_avatar, this->ownerKey()));
    setText(this->c_text_name, _rank_info->user_name);
}

template <class Gen>
void HolidayRankHead<Gen>::_OnClickButton_head() {
    if (!_rank_info) return;
    Gen::_OnClickButton_head();
    FriendCommand::GetOtherUserInfo(_rank_info->user_id);
}

// The member bodies live in this file, so both variants are instantiated here for other files to
// link against.
template class HolidayRankHead<UICodeGenerate::ItemSummonByDropRankShowUITplGen>;
template class HolidayRankHead<UICodeGenerate::ItemSummonByDropRankShowCopyUITplGen>;

// ---- panel ----

template <class Gen, HolidayEventId E, class Head>
int32_t HolidayDropSummonPanel<Gen, E, Head>::PullCount(int64_t held, int32_t cost_one, bool ten) {
    // With 37 held at a cost of 5, possible is 7: ten gives 7, a single pull gives 1. With 120
    // held it is 24, cut to 10; with 4 held it is 0. The minimum is taken in 64 bits, so the cast
    // gets at most 10.
    const int64_t possible = cost_one > 0 ? held / cost_one : 0;
    if (possible < 1) return 0;
    return static_cast<int32_t>(std::min<int64_t>(possible, ten ? kTenPulls : 1));
}

template <class Gen, HolidayEventId E, class Head>
void HolidayDropSummonPanel<Gen, E, Head>::OnAwake() {
    HolidayPanel<Gen>::OnAwake();
    const HolidayNestedKeys& keys = holidayNestedKeys(E);
    // Slot i holds the head of rank i + 1; _OnRankUpdate relies on this when it indexes with rank
    // - 1.
    for (std::size_t i = 0; i < _lst_rank_info.size(); ++i)
        _lst_rank_info[i] = attachKey<Head>(this->_ui_binder, keys.rank_heads[i]);
    _ui_thing = attach<UIThingClickTips>(this->c_uithinguitpl);
    setText(this->c_text_tips, Lang::get("ACTIVITY_HOLIDAY_DROP_SUMMON_TIPS"));
}

template <class Gen, HolidayEventId E, class Head>
void HolidayDropSummonPanel<Gen, E, Head>::OnShow() {
    HolidayPanel<Gen>::OnShow();
    HolidayEvent& event = ev(E);
    const auto& global = Tavrel::CommonGlobalConfig::Instance();
    // Attached before the request below, so the answer cannot come in ahead of the listener.
    // OnHide has to detach with the same code and method.
    Observer::getInstance().attach(event.variant.rank_update, {this, &HolidayDropSummonPanel::_OnRankUpdate}, false);
    RankCommand::RequestRankZoneTopInfo(static_cast<RankType>(event.variant.rank_type),
                                        global.ACTIVITY_HOLIDAY_SUMMON_RANK_SHOW_COUNT, event.config.activity_id, true);
    show(this->c_sceneobject_effect_summon_click, false);
    _showWait(false);
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &HolidayDropSummonPanel::_OnGoodsUpdate}, true);
    show(this->c_chunjiedianji_effect, false);
}

template <class Gen, HolidayEventId E, class Head>
void HolidayDropSummonPanel<Gen, E, Head>::OnHide() {
    HolidayPanel<Gen>::OnHide();
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &HolidayDropSummonPanel::_OnGoodsUpdate});
    Observer::getInstance().detach(ev(E).variant.rank_update, {this, &HolidayDropSummonPanel::_OnRankUpdate});
}

template <class Gen, HolidayEventId E, class Head>
void HolidayDropSummonPanel<Gen, E, Head>::_OnGoodsUpdate(const engine::Any&) {
    const int32_t candy = ev(E).config.goods_candy_id;
    const int count = GoodsManager::getInstance().getGoodsCount(candy);
    if (!_ui_thing) return;
    // The text form is type:id:count, so the created thing carries the held count as its amount.
    if (ThingPtr thing = ThingFactory::create(std::to_string(static_cast<int32_t>(ServerShared::ThingType::Goods)) +
                                              ":" + std::to_string(candy) + ":" + std::to_string(count)))
        _ui_thing->showThing(thing);
    _ui_thing->SetAllGrey(count < 1);
}

template <class Gen, HolidayEventId E, class Head>
void HolidayDropSummonPanel<Gen, E, Head>::_OnRankUpdate(const engine::Any&) {
    // Holds the ranks not filled yet. Rows ranked 1 and 3 fill heads 0 and 2; rank 2 remains, so
    // head 1 is hidden below. The rows need no order. A second row of the same rank is skipped
    // because its rank is already erased, and a rank outside 1 to 3 is never found, which keeps
    // the index in range.
    std::vector<int32_t> left{1, 2, 3};
    for (const HolidayDropRankInfo& row : holidayDropRankRows(E)) {
        if (left.empty()) break;
        if (!row) continue;
        auto it = std::find(left.begin(), left.end(), row->rank);
        if (it == left.end()) continue;
        if (Head* shown = _lst_rank_info[static_cast<std::size_t>(row->rank - 1)]) {
            shown->node()->setActive(true);
            shown->SetInfo(row);
        }
        left.erase(it);
    }
    for (int32_t rank : left)
        if (Head* hidden = _lst_rank_info[static_cast<std::size_t>(rank - 1)]) hidden->node()->setActive(false);
    const HolidayDropRankInfo self = holidayDropRankSelf(E);
    setText(this->c_text_score, std::to_string(self ? self->score() : 0));
}

template <class Gen, HolidayEventId E, class Head>
void HolidayDropSummonPanel<Gen, E, Head>::_showWait(bool on) {
    show(this->c_sceneobject_wait, on);
}

template <class Gen, HolidayEventId E, class Head>
void HolidayDropSummonPanel<Gen, E, Head>::_OnClickButton_summon() {
    Gen::_OnClickButton_summon();
    HolidayEvent& event = ev(E);
    // The variant holds a pointer to member that names which global config field gives this
    // event's summon place.
    const int32_t place = Tavrel::CommonGlobalConfig::Instance().*(event.variant.summon_place_by_drop);
    auto config = SummonConfigManager::GetConfigPlace(place);
    if (!config) return Utils::alertCode(ServerShared::ResultCode::REJECT);
    const int32_t candy = event.config.goods_candy_id;
    const int held = GoodsManager::getInstance().getGoodsCount(candy);
    const bool ten = this->c_toggle_summon_ten && this->c_toggle_summon_ten->isOn();
    const int32_t pulls = PullCount(held, config->cost_goods_one(), ten);
    if (pulls < 1) return Utils::ShowHowToGetDialog(ServerShared::ThingType::Goods, candy, held);
    // Both record calls run at the tap, ahead of the delayed request, and only once at least one
    // pull is affordable.
    SummonRecord::SetPlaceId(place);
    SummonRecord::RecordHero();
    // Off and on again, so a tap while the effect is still active from the last one switches it
    // afresh.
    show(this->c_chunjiedianji_effect, false);
    show(this->c_chunjiedianji_effect, true);
    _showWait(true);
    // The place and the pull count are captured by value, so flipping the toggle during the delay
    // does not change the request.
    Tavrel::Global::Instance()->registerScheduleOnce(kSummonDelay, {this, [this, place, pulls] {
                                                                        SummonCommand::RequestSummon(place, pulls, 0,
                                                                                                     true, true, 0);
                                                                        _showWait(false);
                                                                    }});
}

template <class Gen, HolidayEventId E, class Head>
void HolidayDropSummonPanel<Gen, E, Head>::_OnClickButton_rank() {
    Gen::_OnClickButton_rank();
    // A plain if on the constant E is enough: both dialogs are ordinary classes, so both branches
    // compile for either event.
    if (E == HolidayEventId::COPY)
        ActivityHolidayCopyDropSummonRankUIDialog::Open(ev(E).config.activity_id);
    else
        ActivityHolidayDropSummonRankUIDialog::Open(ev(E).config.activity_id);
}

template <class Gen, HolidayEventId E, class Head>
void HolidayDropSummonPanel<Gen, E, Head>::_OnClickButton_reward() {
    Gen::_OnClickButton_reward();
    if (E == HolidayEventId::COPY)
        ActivityHolidayCopyDropSummonRankRewardUIDialog::Open();
    else
        ActivityHolidayDropSummonRankRewardUIDialog::Open();
}

template <class Gen, HolidayEventId E, class Head>
void HolidayDropSummonPanel<Gen, E, Head>::_OnClickButton_shop() {
    Gen::_OnClickButton_shop();
    if (E == HolidayEventId::COPY)
        ActvityHolidayCopyDropSummonShopUIDialog::Open();
    else
        ActvityHolidayDropSummonShopUIDialog::Open();
}

template class HolidayDropSummonPanel<UICodeGenerate::PanelHolidaySummonByDropUITplGen, HolidayEventId::HOLIDAY,
                                      ItemSummonByDropRankShowUITpl>;
template class HolidayDropSummonPanel<UICodeGenerate::PanelHolidayCopySummonByDropUITplGen, HolidayEventId::COPY,
                                      ItemSummonByDropRankShowCopyUITpl>;

namespace {
// Built at static initialisation, these objects tie each panel class to its event; the tab value
// is the same for both.
const HolidayPanelClass<PanelHolidaySummonByDropUITpl> kPanel{HolidayEventId::HOLIDAY, ActivityHolidayTab::DROP_SUMMON};
const HolidayPanelClass<PanelHolidayCopySummonByDropUITpl> kCopyPanel{HolidayEventId::COPY,
                                                                      ActivityHolidayTab::DROP_SUMMON};
}  // namespace
