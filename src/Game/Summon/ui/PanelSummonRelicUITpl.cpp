/*
 * Holds a pointer to the relic place's state and draws the prices of both pulls from it. The
 * place, goods and money handlers each end in _UpdateInfo, so a change in any of these sources
 * redraws the prices; it does nothing until a place update has set the pointer. The two summon
 * buttons lead to _RequestSummon, which works from the same pointer and settles tickets, then
 * gold, before it sends the pull. The listeners stand from OnShow to OnHide.
 */
#include "Game/Summon/ui/PanelSummonRelicUITpl.h"

#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Player/User.h"
#include "Game/Summon/SummonCommand.h"
#include "Game/Summon/SummonCost.h"
#include "Game/Summon/SummonProxy.h"
#include "Game/Summon/SummonRecord.h"
#include "Game/Summon/ui/SummonPlaceRewardUIDialog.h"
#include "engine/text/Text.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/SceneManager.h"

using ServerShared::SummonPlaceID;
using ServerShared::ThingType;

namespace {
constexpr int32_t kTenPulls = 10;

// Accepts an unset widget, so callers need no check of their own before hiding or showing a part.
template <class W>
void setShown(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->node()->setActive(shown);
}
}  // namespace

void PanelSummonRelicUITpl::OnShow() {
    PanelSummonRelicUITplGen::OnShow();
    SummonCost::ShowGoodsIcon(c_icon_mone1.get(), ServerShared::toInt(ServerShared::SummonTicketID::TICKET_RELIC));
    SummonCost::ShowGoldIcon(c_icon_money5.get());
    Observer::getInstance().attach(ObserverCode::SUMMON_PLACE_INFO_UPDATE,
                                   {this, &PanelSummonRelicUITpl::_UpdatePlace});
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &PanelSummonRelicUITpl::_UpdateGoods});
    User::observer.attach(User::OBSERVER_MONEY_CHANGE, {this, &PanelSummonRelicUITpl::_UpdateMoney});
}

// Each detach names the same object and method as its attach in OnShow. A listener added there
// needs its twin here, or the hidden panel would still be called.
void PanelSummonRelicUITpl::OnHide() {
    Observer::getInstance().detach(ObserverCode::SUMMON_PLACE_INFO_UPDATE,
                                   {this, &PanelSummonRelicUITpl::_UpdatePlace});
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &PanelSummonRelicUITpl::_UpdateGoods});
    User::observer.detach(User::OBSERVER_MONEY_CHANGE, {this, &PanelSummonRelicUITpl::_UpdateMoney});
    PanelSummonRelicUITplGen::OnHide();
}

// Stores the address of the proxy's record, not a copy, so that record has to stay in place for as
// long as the panel draws or pulls from it.
void PanelSummonRelicUITpl::_UpdatePlace(const engine::Any&) {
    _place_info = &SummonProxy::getInstance().GetSummonPlaceInfo(SummonPlaceID::PLACE_ID_RELIC);
    _UpdateInfo();
}

void PanelSummonRelicUITpl::_UpdateGoods(const engine::Any&) {
    if (c_text_money1)
        c_text_money1->setText(std::to_string(GoodsManager::getInstance().getGoodsCount(
            ServerShared::toInt(ServerShared::SummonTicketID::TICKET_RELIC))));
    _UpdateInfo();
}

void PanelSummonRelicUITpl::_UpdateMoney(const engine::Any&) {
    if (c_text_money5)
        c_text_money5->setText(Tavrel::Num2StrUtil::fromNumber(User::gold, Tavrel::NumberFormatType::UNIT));
    _UpdateInfo();
}

void PanelSummonRelicUITpl::_UpdateInfo() {
    if (!_place_info) return;
    setShown(c_sceneobject_free, false);
    setShown(c_sceneobject_cost, true);
    _UpdateCost(c_image_cost1.get(), c_text_cost1.get(), 1);
    _UpdateCost(c_image_cost10.get(), c_text_cost10.get(), kTenPulls);
}

// Reads _place_info unchecked; _UpdateInfo has tested it. The red point concerns the ten pull
// alone: it is hidden first and comes back only when the price is in tickets and none is missing,
// so a ten pull priced in gold leaves it off.
void PanelSummonRelicUITpl::_UpdateCost(engine::Image* icon, engine::Text* text, int32_t count) {
    if (count == kTenPulls) setShown(c_image_cost10_red_point, false);
    SummonCost cost = SummonCost::Of(*_place_info, count);
    SummonCost::Show(cost, icon, text);
    if (count == kTenPulls && !cost.pay_gold) setShown(c_image_cost10_red_point, cost.missing < 1);
}

void PanelSummonRelicUITpl::_OnClickButton_summon_one() {
    PanelSummonRelicUITplGen::_OnClickButton_summon_one();
    _RequestSummon(1);
}

void PanelSummonRelicUITpl::_OnClickButton_summon_ten() {
    PanelSummonRelicUITplGen::_OnClickButton_summon_ten();
    _RequestSummon(kTenPulls);
}

void PanelSummonRelicUITpl::_RequestSummon(int32_t count) {
    if (!_place_info || !_place_info->config) return;
    const auto& config = *_place_info->config;
    int64_t gold = 0;
    if (_place_info->NeedBuyGoodsCount(count) >= 1) {
        // Without gold as a substitute the pull ends here, whatever the check answers, and no
        // request is sent.
        if (!config.can_use_gold()) {
            Utils::checkThingEnough(ThingType::Goods, config.cost_goods_id(), count, true);
            return;
        }
        // The gold price is not scaled by the shortage: with 9 of 10 tickets at hand it is still
        // the full cost_gold_ten. When no ticket has to be bought, gold stays 0.
        gold = count >= kTenPulls ? config.cost_gold_ten() : config.cost_gold_one();
        if (!Utils::checkThingEnough(ThingType::Money, static_cast<int32_t>(ServerShared::MoneyType::GOLD), gold, true))
            return;
    }
    // Both record calls come before the request, so they are done before any answer to it can
    // arrive.
    SummonRecord::SetPlaceId(_place_info->place_id);
    SummonRecord::RecordHero();
    // The fifth argument is true while the next free time lies ahead, as with now at 1000 and
    // next_free_time at 1600, and false from that second on.
    SummonCommand::RequestSummon(_place_info->place_id, count, static_cast<int32_t>(gold), true,
                                 Tavrel::TimeUtil::now() < _place_info->next_free_time, 0);
}

void PanelSummonRelicUITpl::_OnClickButton_help() {
    PanelSummonRelicUITplGen::_OnClickButton_help();
    SummonPlaceRewardUIDialog::Open(ServerShared::toInt(SummonPlaceID::PLACE_ID_RELIC),
                                    SummonPlaceRewardUIDialog::kMaskSummonScene);
}
