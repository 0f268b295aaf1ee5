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
#include "Game/Player/FaceBorder.h"
#include "Game/Rank/RankProxy.h"
#include "Game/Rank/widgets/RankValueUITpl.h"
#include "Game/Rank/widgets/WidgetHelpers.h"
#include "Game/Shop/ShopUtils.h"
#include "Game/Summon/SummonCommand.h"
#include "Game/Summon/SummonConfigManager.h"
#include "Game/Summon/SummonRecord.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Global.h"
#include "framework/core/PathConst.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using RankWidgets::setText;
using RankWidgets::show;
using namespace holidaytabs;

namespace {

constexpr int kTenPulls = 10;
constexpr float kSummonDelay = 1.0f;

const Tavrel::PopUpOptions kPopUp{.show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f};

engine::Node* contentOf(const engine::Ref<engine::ScrollRect>& scroll) {
    if (!scroll) return nullptr;
    engine::Node* content = scroll->content();
    return content ? content : scroll->node();
}

}  // namespace

std::vector<HolidayDropRankInfo> holidayDropRankRows(HolidayEventId event) {
    RankProxy& ranks = RankProxy::getInstance();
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

template class HolidayRankHead<UICodeGenerate::ItemSummonByDropRankShowUITplGen>;
template class HolidayRankHead<UICodeGenerate::ItemSummonByDropRankShowCopyUITplGen>;

// ---- panel ----

template <class Gen, HolidayEventId E, class Head>
int32_t HolidayDropSummonPanel<Gen, E, Head>::PullCount(int64_t held, int32_t cost_one, bool ten) {
    const int64_t possible = cost_one > 0 ? held / cost_one : 0;
    if (possible < 1) return 0;
    return static_cast<int32_t>(std::min<int64_t>(possible, ten ? kTenPulls : 1));
}

template <class Gen, HolidayEventId E, class Head>
void HolidayDropSummonPanel<Gen, E, Head>::OnAwake() {
    HolidayPanel<Gen>::OnAwake();
    const HolidayNestedKeys& keys = holidayNestedKeys(E);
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
    if (ThingPtr thing = ThingFactory::create(std::to_string(static_cast<int32_t>(ServerShared::ThingType::Goods)) +
                                              ":" + std::to_string(candy) + ":" + std::to_string(count)))
        _ui_thing->showThing(thing);
    _ui_thing->SetAllGrey(count < 1);
}

template <class Gen, HolidayEventId E, class Head>
void HolidayDropSummonPanel<Gen, E, Head>::_OnRankUpdate(const engine::Any&) {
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
    const int32_t place = Tavrel::CommonGlobalConfig::Instance().*(event.variant.summon_place_by_drop);
    auto config = SummonConfigManager::GetConfigPlace(place);
    if (!config) return Utils::alertCode(ServerShared::ResultCode::REJECT);
    const int32_t candy = event.config.goods_candy_id;
    const int held = GoodsManager::getInstance().getGoodsCount(candy);
    const bool ten = this->c_toggle_summon_ten && this->c_toggle_summon_ten->isOn();
    const int32_t pulls = PullCount(held, config->cost_goods_one(), ten);
    if (pulls < 1) return Utils::ShowHowToGetDialog(ServerShared::ThingType::Goods, candy, held);
    SummonRecord::SetPlaceId(place);
    SummonRecord::RecordHero();
    show(this->c_chunjiedianji_effect, false);
    show(this->c_chunjiedianji_effect, true);
    _showWait(true);
    Tavrel::Global::Instance()->registerScheduleOnce(kSummonDelay, {this, [this, place, pulls] {
                                                                        SummonCommand::RequestSummon(place, pulls, 0,
                                                                                                     true, true, 0);
                                                                        _showWait(false);
                                                                    }});
}

template <class Gen, HolidayEventId E, class Head>
void HolidayDropSummonPanel<Gen, E, Head>::_OnClickButton_rank() {
    Gen::_OnClickButton_rank();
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

// ---- ranking ----

template <HolidayEventId E>
void HolidayDropRankRow<E>::OnAwake() {
    ItemCommonRankUITplGen::OnAwake();
    _rank_value = RankValueUITpl::On(c_rankvalueuitpl);
}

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
    const bool badge = row.rank <= top;
    if (_rank_value) {
        _rank_value->node()->setActive(badge);
        if (badge) _rank_value->setRankValue(row.rank);
    }
    if (c_image_head) c_image_head->setSprite(Utils::loadUserFace(row.user_avatar, ownerKey()));
    if (c_image_face_frame)
        Tavrel::SceneObjectEx::AddComponentIfNeeded<FaceBorder>(c_image_face_frame->node())
            ->LoadBorder(row.face_frame_id, -1);
    setText(c_text_content, row.guild_name);
}

template <HolidayEventId E>
void HolidayDropRankRow<E>::SetScore(int32_t score) {
    setText(c_text_score, std::to_string(score));
}

template <HolidayEventId E>
void HolidayDropRankRow<E>::_OnClickButton_head() {
    ItemCommonRankUITplGen::_OnClickButton_head();
    if (_rank_info) FriendCommand::GetOtherUserInfo(_rank_info->user_id);
}

template class HolidayDropRankRow<HolidayEventId::HOLIDAY>;
template class HolidayDropRankRow<HolidayEventId::COPY>;

template <HolidayEventId E, class Row>
void HolidayDropRankDialog<E, Row>::Open(int32_t activity_id) {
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
    if (activity_id < 1) return onBtnCloseClick();
    Observer::getInstance().attach(ev(E).variant.rank_update, {this, &HolidayDropRankDialog::_UpdateInfo}, true);
    RankCommand::RequestRankZoneTopInfo(static_cast<RankType>(ev(E).variant.rank_type),
                                        Tavrel::CommonGlobalConfig::Instance().RANK_TOP_SHOW_MAX, activity_id, false);
}

template <HolidayEventId E, class Row>
void HolidayDropRankDialog<E, Row>::_UpdateInfo(const engine::Any&) {
    _pool.DespawnToHideLayer(0);
    const std::vector<HolidayDropRankInfo> rows = holidayDropRankRows(E);
    engine::Node* content = contentOf(c_scrollview_rank);
    for (const HolidayDropRankInfo& info : rows)
        if (Row* row = _pool.Spawn(content, 0)) {
            row->node()->setAsLastSibling();
            row->SetInfo(info);
        }
    if (content) _ui_effect_scroll_view.Show(content, true, true);
    show(c_text_empty, rows.empty());
    const HolidayDropRankInfo self = holidayDropRankSelf(E);
    if (_item_self) _item_self->SetInfo(self);
    const int32_t top = Tavrel::CommonGlobalConfig::Instance().RANK_TOP_SHOW_MAX;
    show(c_text_rank_out, !self || self->rank == 0 || self->rank > top);
}

template <HolidayEventId E, class Row>
void HolidayDropRankDialog<E, Row>::OnHideDialog() {
    _pool.DespawnToHideLayer(0);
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

void HolidayDropRankRewardRowBase::SetInfo(const ProtoMessage::MsgCfgActivityHolidayDropSummonRankReward& band) {
    const bool champion = band.rank_max() == 1;
    show(c_image_rank, champion);
    show(c_text_rank, !champion);
    if (!champion)
        setText(c_text_rank, band.rank_min() == band.rank_max()
                                 ? std::to_string(band.rank_min())
                                 : std::to_string(band.rank_min()) + "-" + std::to_string(band.rank_max()));
    const auto things = ThingFactory::ReadThings(band.reward(), "holiday config reply, rank reward");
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

// ---- score shop ----

template <class Gen, HolidayEventId E>
void HolidayDropShopCell<Gen, E>::OnAwake() {
    Gen::OnAwake();
    _ui_thing = attach<UIThingClickTips>(this->c_uithinguitpl);
}

template <class Gen, HolidayEventId E>
void HolidayDropShopCell<Gen, E>::UpdateInfo(const HolidayDropShopRow& config) {
    _config = config;
    _left_count = 0;
    if (!_config) return;
    _thing = ThingFactory::ReadThing(_config->reward(), "holiday config reply, drop shop reward");
    if (_ui_thing && _thing) _ui_thing->showThing(_thing);
    setText(this->c_text_cost, std::to_string(_config->score_need()));
    setText(this->c_text_name, _thing ? _thing->name() : std::string());
    if (unlimited()) {
        setText(this->c_text_left_count, Lang::get("不限"));
        return;
    }
    _left_count = _config->count_max() - ev(E).proxy.GetDropBuyCount(_config->cfg_id());
    setText(this->c_text_left_count, std::to_string(_left_count));
}

template <class Gen, HolidayEventId E>
bool HolidayDropShopCell<Gen, E>::CheckBuy(const HolidayDropShopRow& config, int32_t left_count, int64_t total) {
    if (!config) return false;
    const int32_t price = config->score_need();
    const int64_t count = price > 0 ? total / price : 0;
    if (config->count_max() >= 1 && count > left_count) {
        Utils::alertCode(ServerShared::ResultCode::ACTIVITY_HOLIDAY_DROP_SHOP_COUNT_LIMIT);
        return false;
    }
    if (ev(E).proxy.summon_score_by_drop_now < total) {
        Utils::alertCode(ServerShared::ResultCode::ACTIVITY_HOLIDAY_DROP_SHOP_SCORE_NOT_ENOUGH);
        return false;
    }
    return true;
}

template <class Gen, HolidayEventId E>
void HolidayDropShopCell<Gen, E>::OnPointerClick() {
    if (!_config) return;
    if (!unlimited() && _left_count < 1)
        return Utils::alertCode(ServerShared::ResultCode::ACTIVITY_HOLIDAY_DROP_SHOP_COUNT_LIMIT);
    const HolidayDropShopRow config = _config;
    const int32_t max_count = unlimited() ? 0 : _left_count;
    Utils::ShowShopBuyCountConfirm(
        config->reward(), config->score_need(), max_count,
        {this, [config](int32_t count) { ev(E).command.RequestDropShopBuy(config->cfg_id(), count); }}, false, "", true,
        {this, [config, left = _left_count](int64_t total) { return CheckBuy(config, left, total); }},
        std::string(Tavrel::PathConst::PATH_TEXTURES_ACTIVITY_HOLIDAY) +
            Tavrel::CommonGlobalConfig::Instance().ACTIVITY_HOLIDAY_SUMMON_SCORE_ICON);
}

template class HolidayDropShopCell<UICodeGenerate::ItemDropSummonShopGoodsUITplGen, HolidayEventId::HOLIDAY>;
template class HolidayDropShopCell<UICodeGenerate::ItemDropSummonShopGoodsCopyUITplGen, HolidayEventId::COPY>;

template <class Gen, HolidayEventId E, class Cell>
void HolidayDropShopRowTpl<Gen, E, Cell>::bindCells() {
    if (_l_item && _r_item) return;
    const HolidayNestedKeys& keys = holidayNestedKeys(E);
    _l_item = attachKey<Cell>(this->_ui_binder, keys.shop_cells[0]);
    _r_item = attachKey<Cell>(this->_ui_binder, keys.shop_cells[1]);
}

template <class Gen, HolidayEventId E, class Cell>
void HolidayDropShopRowTpl<Gen, E, Cell>::UpdateInfo(const HolidayDropShopRow& first,
                                                     const HolidayDropShopRow& second) {
    bindCells();
    if (_l_item) _l_item->UpdateInfo(first);
    if (!_r_item) return;
    _r_item->node()->setActive(second != nullptr);
    if (second) _r_item->UpdateInfo(second);
}

template class HolidayDropShopRowTpl<UICodeGenerate::ItemDropSummonShopUITplGen, HolidayEventId::HOLIDAY,
                                     ItemDropSummonShopGoodsUITpl>;
template class HolidayDropShopRowTpl<UICodeGenerate::ItemDropSummonShopCopyUITplGen, HolidayEventId::COPY,
                                     ItemDropSummonShopGoodsCopyUITpl>;

template <class Gen, HolidayEventId E, class Row>
void HolidayDropShopDialog<Gen, E, Row>::Open() {
    Tavrel::PopUpManager::instance()
        .AddPopUp<typename std::conditional_t<E == HolidayEventId::COPY, ActvityHolidayCopyDropSummonShopUIDialog,
                                              ActvityHolidayDropSummonShopUIDialog>>(kPopUp);
}

template <class Gen, HolidayEventId E, class Row>
void HolidayDropShopDialog<Gen, E, Row>::OnAwake() {
    Gen::OnAwake();
    useRowTemplate(_pool, this->_ui_binder, holidayNestedKeys(E).shop_row);
}

template <class Gen, HolidayEventId E, class Row>
void HolidayDropShopDialog<Gen, E, Row>::OnShowDialog(const engine::Any& param) {
    Gen::OnShowDialog(param);
    Observer::getInstance().attach(ObserverCode::ACTIVITY_HOLIDAY_INFO, {this, &HolidayDropShopDialog::_UpdateInfo},
                                   true);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &HolidayDropShopDialog::_UpdateSeconds});
    _UpdateSeconds();
}

template <class Gen, HolidayEventId E, class Row>
void HolidayDropShopDialog<Gen, E, Row>::OnHideDialog() {
    Observer::getInstance().detach(ObserverCode::ACTIVITY_HOLIDAY_INFO, {this, &HolidayDropShopDialog::_UpdateInfo});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &HolidayDropShopDialog::_UpdateSeconds});
    Gen::OnHideDialog();
}

template <class Gen, HolidayEventId E, class Row>
void HolidayDropShopDialog<Gen, E, Row>::OnDestroyed() {
    _pool.UnloadAllAsset();
    Gen::OnDestroyed();
}

template <class Gen, HolidayEventId E, class Row>
void HolidayDropShopDialog<Gen, E, Row>::_UpdateInfo(const engine::Any&) {
    HolidayEvent& event = ev(E);
    setText(this->c_text_score, std::to_string(event.proxy.summon_score_by_drop_now));
    std::vector<HolidayDropShopRow> entries;
    for (const auto& [cfg_id, row] : event.config.dic__cfg_id__drop_shop_config)
        if (row) entries.push_back(row);
    _pool.DespawnToHideLayer(0);
    engine::Node* content = contentOf(this->c_scrollview_item);
    for (std::size_t i = 0; i < entries.size(); i += 2)
        if (Row* row = _pool.Spawn(content, 0)) {
            row->node()->setAsLastSibling();
            row->UpdateInfo(entries[i], i + 1 < entries.size() ? entries[i + 1] : HolidayDropShopRow{});
        }
}

// At the tab's end the shop closes itself; the panel under it says so and closes the scene, once.
template <class Gen, HolidayEventId E, class Row>
void HolidayDropShopDialog<Gen, E, Row>::_UpdateSeconds() {
    HolidayEvent& event = ev(E);
    if (event.utils.SecondsLeft(ActivityHolidayTab::DROP_SUMMON) <= 0) return this->onBtnCloseClick();
    setText(this->c_text_count_down, event.utils.CountDownText(ActivityHolidayTab::DROP_SUMMON));
}

template class HolidayDropShopDialog<UICodeGenerate::ActvityHolidayDropSummonShopUIDialogGen, HolidayEventId::HOLIDAY,
                                     ItemDropSummonShopUITpl>;
template class HolidayDropShopDialog<UICodeGenerate::ActvityHolidayCopyDropSummonShopUIDialogGen, HolidayEventId::COPY,
                                     ItemDropSummonShopCopyUITpl>;

namespace {
const Tavrel::ScreenClass<ActvityHolidayDropSummonShopUIDialog> kShop{
    "EventHoliday/ActvityHolidayDropSummonShopUIDialog"};
const Tavrel::ScreenClass<ActvityHolidayCopyDropSummonShopUIDialog> kCopyShop{
    "EventHolidayCopy/ActvityHolidayCopyDropSummonShopUIDialog"};
const Tavrel::ScreenClass<ActivityHolidayDropSummonRankUIDialog> kRank;
const Tavrel::ScreenClass<ActivityHolidayCopyDropSummonRankUIDialog> kCopyRank;
const Tavrel::ScreenClass<ActivityHolidayDropSummonRankRewardUIDialog> kReward;
const Tavrel::ScreenClass<ActivityHolidayCopyDropSummonRankRewardUIDialog> kCopyReward;
const HolidayPanelClass<PanelHolidaySummonByDropUITpl> kPanel{HolidayEventId::HOLIDAY, ActivityHolidayTab::DROP_SUMMON};
const HolidayPanelClass<PanelHolidayCopySummonByDropUITpl> kCopyPanel{HolidayEventId::COPY,
                                                                      ActivityHolidayTab::DROP_SUMMON};
}  // namespace
