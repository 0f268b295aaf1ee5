/*
 * Drives the hero tab: four summon cards and a bar with four ticket counts and the gold. OnAwake
 * puts the card components on their nodes and sets the icons, which stay fixed. While the panel
 * shows, three separate notifications each repaint one part: goods the tickets, money the gold,
 * and place info the cards. Each card then follows goods, money and time by itself.
 */
#include "Game/Summon/ui/PanelSummonHeroUITpl.h"

#include "Game/Item/GoodsManager.h"
#include "Game/Player/User.h"
#include "Game/Summon/SummonCost.h"
#include "Game/Summon/SummonProxy.h"
#include "engine/text/Text.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"

using ServerShared::SummonPlaceID;
using ServerShared::SummonTicketID;

namespace {
// Index i here and in _item_list must mean the same place: index 1 is place 3 in both. Place 2 has
// no card on this panel, so the index is not the place number.
constexpr SummonPlaceID kCardPlaces[PanelSummonHeroUITpl::kCardCount] = {
    SummonPlaceID::PLACE_ID_1, SummonPlaceID::PLACE_ID_3, SummonPlaceID::PLACE_ID_4, SummonPlaceID::PLACE_ID_5};

template <class Binder>
ItemSummonUITpl* card(const engine::Ref<Binder>& binder) {
    // A missing binder gives a null card, which _updateItems skips.
    return binder ? Tavrel::SceneObjectEx::AddComponentIfNeeded<ItemSummonUITpl>(binder->node()) : nullptr;
}

void showCount(const engine::Ref<engine::Text>& text, SummonTicketID ticket) {
    if (text) text->setText(std::to_string(GoodsManager::getInstance().getGoodsCount(ServerShared::toInt(ticket))));
}
}  // namespace

void PanelSummonHeroUITpl::OnAwake() {
    PanelSummonHeroUITplGen::OnAwake();
    // Filled in the order of kCardPlaces, and before OnShow attaches the observer whose callback
    // indexes it.
    _item_list = {card(c_itemsummonuitpl_1), card(c_itemsummonuitpl_3), card(c_itemsummonuitpl_4),
                  card(c_itemsummonuitpl_5)};
    SummonCost::ShowGoodsIcon(c_icon_mone1.get(), ServerShared::toInt(SummonTicketID::TICKET1));
    SummonCost::ShowGoodsIcon(c_icon_money2.get(), ServerShared::toInt(SummonTicketID::TICKET2));
    SummonCost::ShowGoodsIcon(c_icon_money3.get(), ServerShared::toInt(SummonTicketID::TICKET3));
    SummonCost::ShowGoodsIcon(c_icon_money4.get(), ServerShared::toInt(SummonTicketID::TICKET4));
    SummonCost::ShowGoldIcon(c_icon_money5.get());
}

void PanelSummonHeroUITpl::OnShow() {
    PanelSummonHeroUITplGen::OnShow();
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &PanelSummonHeroUITpl::_updateGoods});
    User::observer.attach(User::OBSERVER_MONEY_CHANGE, {this, &PanelSummonHeroUITpl::_updateMoney});
    Observer::getInstance().attach(ObserverCode::SUMMON_PLACE_INFO_UPDATE, {this, &PanelSummonHeroUITpl::_updateItems});
}

void PanelSummonHeroUITpl::OnHide() {
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &PanelSummonHeroUITpl::_updateGoods});
    User::observer.detach(User::OBSERVER_MONEY_CHANGE, {this, &PanelSummonHeroUITpl::_updateMoney});
    Observer::getInstance().detach(ObserverCode::SUMMON_PLACE_INFO_UPDATE, {this, &PanelSummonHeroUITpl::_updateItems});
    PanelSummonHeroUITplGen::OnHide();
}

// Rewrites all four counts whichever goods changed, as the argument is not read.
void PanelSummonHeroUITpl::_updateGoods(const engine::Any&) {
    showCount(c_text_money1, SummonTicketID::TICKET1);
    showCount(c_text_money2, SummonTicketID::TICKET2);
    showCount(c_text_money3, SummonTicketID::TICKET3);
    showCount(c_text_money4, SummonTicketID::TICKET4);
}

void PanelSummonHeroUITpl::_updateMoney(const engine::Any&) {
    if (c_text_money5)
        c_text_money5->setText(Tavrel::Num2StrUtil::fromNumber(User::gold, Tavrel::NumberFormatType::UNIT));
}

void PanelSummonHeroUITpl::_updateItems(const engine::Any&) {
    // Hands each card the address of the proxy's own record, not a copy, so that record must
    // outlive the card's use of it. SetInfo also redraws lock and gift, which the cards' own goods
    // and money callbacks leave untouched.
    for (int i = 0; i < kCardCount; ++i)
        if (_item_list[i]) _item_list[i]->SetInfo(&SummonProxy::getInstance().GetSummonPlaceInfo(kCardPlaces[i]));
}
