/*
 * Paints one summon place from a borrowed SummonPlaceInfo and turns button presses into summon or
 * gift requests. SetInfo stores the pointer and repaints the whole card; from then on goods and
 * money notifications rerun _updateInfo, and the one-second tick reruns _updateTime, between
 * OnShow and OnHide. Both pull buttons end in _requestSummon, which settles how the pull is paid
 * before it records and sends anything. Callbacks that may arrive before SetInfo check the pointer
 * and do nothing.
 */
#include "Game/Summon/ui/ItemSummonUITpl.h"

#include "Game/Common/PackageUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/TipsUtils.h"
#include "Game/Player/User.h"
#include "Game/Summon/SummonCommand.h"
#include "Game/Summon/SummonCost.h"
#include "Game/Summon/SummonGiftConfig.h"
#include "Game/Summon/SummonProxy.h"
#include "Game/Summon/SummonRecord.h"
#include "Game/Summon/ui/SummonPlaceRewardUIDialog.h"
#include "engine/text/Text.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/text/Lang.h"
#include "update/VersionProxy.h"

using ServerShared::SummonPlaceID;
using ServerShared::ThingType;

namespace {
constexpr int32_t kTenPulls = 10;
constexpr const char* kKorBgFolder = "Assets/GameRes/Kor/img_zhaohuanbg_";

template <class W>
void setShown(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->node()->setActive(shown);
}

// Places 4 and 5 never show the red dot on the ten-pull button, even when the goods for it are in
// hand.
bool tenRedDotPlace(int32_t place_id) {
    return place_id != ServerShared::toInt(SummonPlaceID::PLACE_ID_4) &&
           place_id != ServerShared::toInt(SummonPlaceID::PLACE_ID_5);
}
}  // namespace

void ItemSummonUITpl::OnAwake() {
    ItemSummonUITplGen::OnAwake();
    if (c_uithinguitpl)
        _gift_icon = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingClickTips>(c_uithinguitpl->node());
    if (c_text_free) c_text_free->setText(Lang::get("SUMMON_BUTTON_LABEL_FREE_ONCE"));
    if (c_text_summon_one) c_text_summon_one->setText(Lang::format("SUMMON_BUTTON_LABEL", 1));
    if (c_text_summon_ten) c_text_summon_ten->setText(Lang::get("召唤10次"));
    const bool review = VersionProxy::Instance().IsReview();
    setShown(c_image_bg, !review);
    setShown(c_image_bg_sh, review);
}

void ItemSummonUITpl::OnShow() {
    ItemSummonUITplGen::OnShow();
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &ItemSummonUITpl::_updateInfo}, false);
    User::observer.attach(User::OBSERVER_MONEY_CHANGE, {this, &ItemSummonUITpl::_updateInfo}, false);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &ItemSummonUITpl::_updateTime});
}

// Detaches the same object and method pairs that OnShow attached. A callback added to OnShow needs
// its counterpart here, or a hidden card would go on repainting.
void ItemSummonUITpl::OnHide() {
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &ItemSummonUITpl::_updateInfo});
    User::observer.detach(User::OBSERVER_MONEY_CHANGE, {this, &ItemSummonUITpl::_updateInfo});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &ItemSummonUITpl::_updateTime});
    ItemSummonUITplGen::OnHide();
}

// The pointer is kept, not the data, so later repaints read the place's current values. It must
// not be null: _updateLockAndGift reads it without a check. It is stored first because both
// updates work from it.
void ItemSummonUITpl::SetInfo(SummonPlaceInfo* place_info) {
    _place_info = place_info;
    _updateInfo();
    _updateLockAndGift();
}

// The ignored, defaulted argument lets one method serve both as an observer callback and as a
// plain call from SetInfo.
void ItemSummonUITpl::_updateInfo(const engine::Any&) {
    if (!_place_info) return;
    if (Utils::IsKorPackage() && c_image_bg)
        c_image_bg->setSprite(
            Utils::loadSprite(kKorBgFolder + std::to_string(_place_info->place_id) + ".jpg", ownerKey()));
    if (c_text_place_name && _place_info->config) c_text_place_name->setText(Lang::get(_place_info->config->name()));
    // Starts from the paid look, because _updateTime returns without touching either node when the
    // place has no free pulls. Without this reset, a card given another place could keep the free
    // label of the previous one.
    setShown(c_sceneobject_free, false);
    setShown(c_sceneobject_cost, true);
    _updateTime();
    _updateCost(c_image_cost1.get(), c_text_cost1.get(), 1);
    _updateCost(c_image_cost10.get(), c_text_cost10.get(), kTenPulls);
    const int32_t floor = SummonConfigManager::GetCountFloors(static_cast<SummonPlaceID>(_place_info->place_id));
    // Pulls left until the floor: with a floor of 10 and a count of 7 the hint says 3. At or past
    // the floor it says 1, so it never shows zero or a negative number.
    const int32_t left = _place_info->count_floors < floor ? floor - _place_info->count_floors : 1;
    if (c_text_summon_tips)
        c_text_summon_tips->setText(Lang::format(
            "SUMMON_TIPS", SummonProxy::GetQualityLevelStr(static_cast<SummonPlaceID>(_place_info->place_id)), left));
}

// Runs every second, so it swaps just the free and cost nodes and leaves prices and sprites alone.
void ItemSummonUITpl::_updateTime() {
    if (!_place_info || _place_info->summon_free_count <= 0) return;
    // The free label appears once less than 1 remains. With next_free_time at 1000, the cost still
    // shows at 999 and the free label takes over at 1000.
    const bool free = _place_info->next_free_time - Tavrel::TimeUtil::now() < 1;
    setShown(c_sceneobject_free, free);
    setShown(c_sceneobject_cost, !free);
}

void ItemSummonUITpl::_updateCost(engine::Image* img_cost, engine::Text* txt_cost, int32_t count) {
    // The dot is cleared first, so it stays off unless every condition below holds. The one-pull
    // call leaves it alone, since both calls share this method.
    if (count == kTenPulls) setShown(c_image_cost10_red_point, false);
    SummonCost cost = SummonCost::Of(*_place_info, count);
    SummonCost::Show(cost, img_cost, txt_cost);
    // The dot marks a ten-pull that goods cover in full: it is not priced in gold and nothing is
    // missing.
    if (count == kTenPulls && !cost.pay_gold && cost.missing < 1 && tenRedDotPlace(_place_info->place_id))
        setShown(c_image_cost10_red_point, true);
}

// Goods and money changes do not come through here, so a new lock state or gift progress shows
// after the next SetInfo. A place without a config row counts as needing level 0.
void ItemSummonUITpl::_updateLockAndGift() {
    const int32_t need_level = _place_info->config ? _place_info->config->need_level() : 0;
    const bool unlocked = SummonProxy::getInstance().IsUnlock(_place_info->place_id, need_level);
    setShown(c_button_lock_icon, !unlocked);
    setShown(c_button_lock_mask, !unlocked);
    setShown(c_text_summon_tips, unlocked);
    auto gift = SummonGiftConfig::Get(SummonGiftConfig::IdOf(_place_info->place_id, _place_info->gift_num_id));
    // Without a gift row the dot, bar, text and icon keep what they last showed.
    if (!gift) return;
    setShown(c_image_gift_red_point, _place_info->gift_process >= gift->condition);
    // A condition of 0 would divide by zero, so the bar is then left as it is. Otherwise progress
    // 3 of 10 sets it to 0.3.
    if (c_slider_process && gift->condition != 0)
        c_slider_process->setValue(static_cast<float>(_place_info->gift_process) / gift->condition);
    if (c_text_process)
        c_text_process->setText(std::to_string(_place_info->gift_process) + "/" + std::to_string(gift->condition));
    if (_gift_icon) _gift_icon->showThing(ThingFactory::create(gift->reward_str), false, false, false, false, true);
}

void ItemSummonUITpl::_OnClickButton_summon_one() {
    // Checked before the generated handler, so a card without a place ignores the press entirely.
    // The help and gift buttons run the generated handler first.
    if (!_place_info) return;
    ItemSummonUITplGen::_OnClickButton_summon_one();
    _requestSummon(1);
}

void ItemSummonUITpl::_OnClickButton_summon_ten() {
    if (!_place_info) return;
    ItemSummonUITplGen::_OnClickButton_summon_ten();
    _requestSummon(kTenPulls);
}

void ItemSummonUITpl::_OnClickButton_help() {
    ItemSummonUITplGen::_OnClickButton_help();
    if (_place_info)
        SummonPlaceRewardUIDialog::Open(_place_info->place_id, SummonPlaceRewardUIDialog::kMaskSummonScene);
}

void ItemSummonUITpl::_OnClickButton_gift() {
    ItemSummonUITplGen::_OnClickButton_gift();
    if (!_place_info) return;
    auto gift = SummonGiftConfig::Get(SummonGiftConfig::IdOf(_place_info->place_id, _place_info->gift_num_id));
    if (!gift) return;
    // Short of the condition, a press shows the reward's tips instead of sending a request.
    if (_place_info->gift_process < gift->condition) {
        if (_gift_icon) _gift_icon->ShowTips();
        return;
    }
    SummonCommand::ReceiveGift(_place_info->place_id);
}

void ItemSummonUITpl::_OnClickButton_lock_mask() {
    ItemSummonUITplGen::_OnClickButton_lock_mask();
    _showNeedLevel();
}

void ItemSummonUITpl::_OnClickButton_lock_icon() {
    ItemSummonUITplGen::_OnClickButton_lock_icon();
    _showNeedLevel();
}

void ItemSummonUITpl::_showNeedLevel() {
    if (!_place_info || !_place_info->config) return;
    TipsUtils::ShowLevelNeedTips(_place_info->config->need_level());
}

// Decides the payment, then sends. Gold stays 0 when the goods suffice; otherwise it becomes the
// full gold price, and every failed check returns before anything is recorded or requested.
void ItemSummonUITpl::_requestSummon(int32_t count) {
    if (!_place_info || !_place_info->config) return;
    const auto& config = *_place_info->config;
    int64_t gold = 0;
    if (_place_info->NeedBuyGoodsCount(count) >= 1) {
        // A place that does not take gold ends here whatever the goods check returns, because the
        // shortage is already known.
        if (!config.can_use_gold()) {
            Utils::checkThingEnough(ThingType::Goods, config.cost_goods_id(), count, true);
            return;
        }
        // The price is the fixed one- or ten-pull price. Goods already held do not lower it: with
        // 4 of 10 in hand, the full ten-pull price is still due.
        gold = count >= kTenPulls ? config.cost_gold_ten() : config.cost_gold_one();
        // A ten-pull at place 2 with too little gold leads to a goods check instead of the gold
        // check below, and no summon follows.
        if (count >= kTenPulls && _place_info->place_id == ServerShared::toInt(SummonPlaceID::PLACE_ID_2) &&
            User::gold < gold) {
            Utils::checkThingEnough(ThingType::Goods,
                                    Tavrel::CommonGlobalConfig::Instance().THING_GAO_JI_SHEN_HUN_SHUI_JIN,
                                    std::numeric_limits<int32_t>::max(), true);
            return;
        }
        if (!Utils::checkThingEnough(ThingType::Money, static_cast<int32_t>(ServerShared::MoneyType::GOLD), gold, true))
            return;
    }
    // The place and heroes are recorded before the request goes out, so the record is taken ahead
    // of anything the reply changes.
    SummonRecord::SetPlaceId(_place_info->place_id);
    SummonRecord::RecordHero();
    SummonCommand::RequestSummon(_place_info->place_id, count, static_cast<int32_t>(gold), true,
                                 Tavrel::TimeUtil::now() < _place_info->next_free_time, 0);
}
