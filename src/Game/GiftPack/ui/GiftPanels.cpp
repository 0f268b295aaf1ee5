/*
 * Draws the weekly and monthly limited-pack panels, their pack cells and the VIP package cell from
 * what GiftDataManager holds. A LimitPanel reaches the info, signal and reload of its kind through
 * LimitTraits, sorts the packs and spawns a pooled cell for each one the player's level allows. A
 * per-second callback redraws the time left and asks for a reload once it has run out. Listeners
 * are added in OnShow and removed in OnHide, so the two must stay paired. Buying leaves through
 * ConfirmBuyPackageUIDialog for limited packs and through GiftDataManager for VIP packages.
 */
#include "Game/GiftPack/ui/GiftPanels.h"

#include <algorithm>

#include "Game/Common/GateUtils.h"
#include "Game/Common/PackageUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/GiftPack/GiftConfigs.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/GiftPack/ui/ConfirmBuyPackageUIDialog.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/User.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/ChargeManager.h"

using ProtoMessage::MsgGiftLimitConfig;
using ProtoMessage::MsgGiftLimitInfo;

namespace {
using WidgetRefs::setText;
constexpr const char* kGiftFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Gift/";
constexpr int32_t kSecondsPerDay = 86400;

// Left undefined on purpose for other kinds: using a LimitKind without a specialization fails at
// compile time. Both specializations must offer the same four members, as LimitPanel uses them by
// name.
template <LimitKind Kind>
struct LimitTraits;
template <>
struct LimitTraits<LimitKind::Week> {
    static constexpr const char* kKorBg = "Assets/GameRes/Kor/img_Event_22.png";
    static engine::Event<>& change() { return GiftDataManager::getInstance().WeekLimitChange; }
    static const std::shared_ptr<const MsgGiftLimitInfo>& state() {
        return GiftDataManager::getInstance().week_limit_info;
    }
    static void reload() { GiftDataManager::getInstance().ReloadWeekLimitInfo(); }
};
template <>
struct LimitTraits<LimitKind::Month> {
    static constexpr const char* kKorBg = "Assets/GameRes/Kor/img_Event_23.png";
    static engine::Event<>& change() { return GiftDataManager::getInstance().MonthLimitChange; }
    static const std::shared_ptr<const MsgGiftLimitInfo>& state() {
        return GiftDataManager::getInstance().month_limit_info;
    }
    static void reload() { GiftDataManager::getInstance().ReloadMonthLimitInfo(); }
};

}  // namespace

// The limited-pack cell.
void ItemLimitUITpl::OnAwake() {
    ItemLimitUITplGen::OnAwake();
    const engine::Ref<Tavrel::UIBinder>* slots[] = {&c_uithinguitpl1, &c_uithinguitpl2, &c_uithinguitpl3};
    for (std::size_t i = 0; i < _lst_thing.size(); ++i)
        if (*slots[i]) _lst_thing[i] = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThing>((*slots[i])->node());
}

void ItemLimitUITpl::SetInfo(int32_t kind, const MsgGiftLimitConfig& config, int32_t bought) {
    _type = kind;
    // Copied, because the buy click reads it later, when the panel may already have dropped the
    // message this row came from.
    _config = config;
    // With buy_count 5 and 2 bought, 3 are left: the text ends in 3/5 and the buy button shows. At
    // 5 bought it reads 0/5 and the button goes.
    const int32_t left = config.buy_count() - bought;
    setText(c_text_count, Lang::get("剩余次数：") + std::to_string(left) + "/" + std::to_string(config.buy_count()));
    if (c_button_buy) c_button_buy->node()->setActive(left > 0);
    std::string price;
    // An id below 1 marks a free pack. A paid id with no charge config leaves the price text
    // empty.
    if (config.charge_cfg_id() < 1) {
        price = Lang::get("Free");
    } else if (auto product = ChargeManager::getInstance().getChargeConfig(config.charge_cfg_id())) {
        price = ChargeManager::getInstance().GetLocalizationPriceText(product);
    }
    setText(c_text_price, price);
    auto things = ThingFactory::ReadThings(config.reward_str(), "gift config reply, reward_str");
    for (std::size_t i = 0; i < _lst_thing.size(); ++i) {
        if (!_lst_thing[i]) continue;
        // Set both ways, since a pooled cell may still show the slots of the pack it drew before.
        const bool shown = i < things.size() && things[i];
        _lst_thing[i]->node()->setActive(shown);
        if (shown) _lst_thing[i]->showThing(things[i]);
    }
    if (c_image_gift)
        if (auto sprite = Utils::loadSprite(kGiftFolder + config.image_show(), ownerKey()))
            c_image_gift->setSprite(sprite);
}

void ItemLimitUITpl::_OnClickButton_buy() {
    ItemLimitUITplGen::_OnClickButton_buy();
    if (!Utils::CheckUserLevelNeedAndPrompt(_config.need_level())) return;
    ConfirmBuyPackageUIDialog::ShowLimitRewards(_config, _type);
}

// The limited-pack panels.
template <class Gen, LimitKind Kind>
void LimitPanel<Gen, Kind>::OnAwake() {
    Gen::OnAwake();
    if (this->c_itemlimituitpl) _pool.SetTemplateObjectTemplate(this->c_itemlimituitpl->node());
}

template <class Gen, LimitKind Kind>
void LimitPanel<Gen, Kind>::OnShow() {
    Gen::OnShow();
    // Removing first keeps a single listener even if OnShow runs twice without an OnHide between.
    LimitTraits<Kind>::change().remove({this, &LimitPanel::_UpdateInfo});
    LimitTraits<Kind>::change().add({this, &LimitPanel::_UpdateInfo});
    // Must come before _ShowTime, which returns early until _msg is filled. Calling _ShowTime
    // directly then draws the countdown without waiting for the first tick.
    _UpdateInfo();
    _ShowTime();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &LimitPanel::_ShowTime});
}

template <class Gen, LimitKind Kind>
void LimitPanel<Gen, Kind>::OnHide() {
    LimitTraits<Kind>::change().remove({this, &LimitPanel::_UpdateInfo});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &LimitPanel::_ShowTime});
    Gen::OnHide();
}

template <class Gen, LimitKind Kind>
void LimitPanel<Gen, Kind>::OnDestroyed() {
    // Repeats the removals of OnHide for a panel destroyed without being hidden; the callbacks
    // carry this, so one left behind would call into a dead object.
    LimitTraits<Kind>::change().remove({this, &LimitPanel::_UpdateInfo});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &LimitPanel::_ShowTime});
    _pool.UnloadUnusedAsset();
    Gen::OnDestroyed();
}

template <class Gen, LimitKind Kind>
void LimitPanel<Gen, Kind>::_UpdateInfo() {
    if (Utils::IsKorPackage() && this->c_image_bg)
        if (auto sprite = Utils::loadSprite(LimitTraits<Kind>::kKorBg, this->ownerKey()))
            this->c_image_bg->setSprite(sprite);
    // Sharing ownership keeps this message alive for the row pointers below and for _ShowTime,
    // even after the manager swaps in a new one.
    _msg = LimitTraits<Kind>::state();
    // Done before the null check, so old cells also vanish when there is no info to draw.
    _pool.DespawnAllToHideLayer();
    if (!_msg || !this->c_scroll_view_content) return;
    // Pointers into _msg, so sorting moves no messages and leaves the shared list untouched.
    std::vector<const MsgGiftLimitConfig*> rows;
    for (const auto& row : _msg->config_list()) rows.push_back(&row);
    const MsgGiftLimitInfo& msg = *_msg;
    auto open = [&msg](const MsgGiftLimitConfig* row) {
        return row->buy_count() - GiftDataManager::limitBoughtCount(msg, row->cfg_id()) > 0;
    };
    // Packs with purchases left come first, then lower sort_id; equal packs keep the list's order.
    // For example A (sort_id 1, sold out), B (sort_id 3, open) and C (sort_id 2, open) end up as
    // C, B, A.
    std::stable_sort(rows.begin(), rows.end(), [&open](const MsgGiftLimitConfig* a, const MsgGiftLimitConfig* b) {
        const bool a_open = open(a), b_open = open(b);
        if (a_open != b_open) return a_open;
        return a->sort_id() < b->sort_id();
    });
    for (const MsgGiftLimitConfig* row : rows) {
        if (row->need_level() > User::level) continue;
        ItemLimitUITpl* cell = _pool.Spawn(this->c_scroll_view_content->node());
        if (!cell) continue;
        cell->SetInfo(static_cast<int32_t>(Kind), *row, GiftDataManager::limitBoughtCount(msg, row->cfg_id()));
        // A reused cell may sit anywhere among its siblings; moving each one last in turn makes
        // the layout follow the sorted rows.
        cell->node()->setAsLastSibling();
    }
}

template <class Gen, LimitKind Kind>
void LimitPanel<Gen, Kind>::_ShowTime() {
    if (!_msg) return;
    // Held at zero once end_time has passed, so the division and remainder below never see a
    // negative number.
    const int32_t left = std::max(0, _msg->end_time() - Tavrel::TimeUtil::now());
    const std::string rest = Tavrel::TimeUtil::GetTimeStrHHMMSS(left % kSecondsPerDay, "h ", "m ", "s", false, false,
                                                                left > 0 ? "#00FF00" : "");
    // Whole days go here and the remainder into rest: 93784 seconds give 1 day and 7384 seconds,
    // which is 2 h 3 min 4 s. The green is dropped at zero.
    const std::string days = left > 0 ? "<color=#00FF00>" + std::to_string(left / kSecondsPerDay) + "</color>" : "0";
    setText(this->c_text_count_down, Lang::format("ACTIVITY_TIME", days, rest));
    if (left > 0) return;
    Prompt::autoAlert(Lang::get("ACTIVITY_TIME_END"));
    LimitTraits<Kind>::reload();
}

// The template bodies live in this .cpp, so these instantiations are what the panel classes in the
// header link against. A further kind needs a line here as well as its LimitTraits.
template class LimitPanel<UICodeGenerate::EventWeekLimitUITplGen, LimitKind::Week>;
template class LimitPanel<UICodeGenerate::EventMonthLimitUITplGen, LimitKind::Month>;

// The VIP package cell.
void GiftVipPackageItemUITpl::OnAwake() {
    GiftVipPackageItemUITplGen::OnAwake();
    if (c_uithinguitpl1)
        c_thing_tpl1 = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingClickTips>(c_uithinguitpl1->node());
    if (c_uithinguitpl2)
        c_thing_tpl2 = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingClickTips>(c_uithinguitpl2->node());
    if (c_uithinguitpl3)
        c_thing_tpl3 = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingClickTips>(c_uithinguitpl3->node());
}

void GiftVipPackageItemUITpl::OnShow() {
    GiftVipPackageItemUITplGen::OnShow();
    auto& change = GiftDataManager::getInstance().VipPackageChange;
    change.remove({this, &GiftVipPackageItemUITpl::RefreshStatus});
    // Only subscribes; the cell is drawn by ShowVipPackage. A signal arriving before that does
    // nothing, because updateStatus returns while _config is null.
    change.add({this, &GiftVipPackageItemUITpl::RefreshStatus});
}

void GiftVipPackageItemUITpl::OnHide() {
    GiftDataManager::getInstance().VipPackageChange.remove({this, &GiftVipPackageItemUITpl::RefreshStatus});
    GiftVipPackageItemUITplGen::OnHide();
}

void GiftVipPackageItemUITpl::HideThing() {
    for (auto* icon : {&c_thing_tpl1, &c_thing_tpl2, &c_thing_tpl3})
        if (*icon) (*icon)->node()->setActive(false);
}

void GiftVipPackageItemUITpl::ShowVipPackage(const GiftVipPackageConfig* config, int32_t vip_level) {
    if (!config) return;
    // Only the pointer is kept, so the config must outlive its use by this cell, including later
    // clicks and refreshes.
    _config = config;
    // Starts from all icons hidden, so slots without a readable item stay hidden when the cell is
    // reused.
    HideThing();
    auto items = Tavrel::splitText(config->award, '|');
    engine::Ref<UIThingClickTips>* icons[] = {&c_thing_tpl1, &c_thing_tpl2, &c_thing_tpl3};
    // Slots match positions in the award text: if the second of three pieces yields no item, the
    // first and third icons show with a gap between. Pieces after the third are not drawn.
    for (std::size_t i = 0; i < 3 && i < items.size(); ++i) {
        if (!*icons[i]) continue;
        ThingPtr thing = ThingFactory::create(items[i]);
        if (!thing) continue;
        (*icons[i])->node()->setActive(true);
        (*icons[i])->showThing(thing);
    }
    setText(c_text_vip_level, Lang::format("EVERY_DAY_LIBAO", vip_level));
    setText(c_text_old_price, std::to_string(config->old_price));
    setText(c_text_price, std::to_string(config->price));
    RefreshStatus();
}

void GiftVipPackageItemUITpl::RefreshStatus() {
    const auto& info = GiftDataManager::getInstance().vip_package_info;
    // Until the info has arrived an empty mask stands in for it.
    updateStatus(info ? info->award_received() : 0);
}

void GiftVipPackageItemUITpl::updateStatus(int64_t award_received) {
    if (!_config) return;
    // The claim state picks which of the two buttons shows; the VIP level only decides whether the
    // receive button reacts.
    const bool claimed = GiftDataManager::maskHas(award_received, _config->id);
    if (c_button_receive) {
        c_button_receive->node()->setActive(!claimed);
        c_button_receive->setInteractable(User::vip_level() >= _config->vip_require);
    }
    if (c_button_received) c_button_received->node()->setActive(claimed);
}

void GiftVipPackageItemUITpl::_OnClickButton_receive() {
    GiftVipPackageItemUITplGen::_OnClickButton_receive();
    if (!_config) return;
    if (User::vip_level() >= _config->vip_require) return GiftDataManager::getInstance().GetBuyVipPackage(_config->id);
    std::string text = Lang::get("VIP_LEVEL_NOT_ENOUGH");
    // Swaps the four characters of the first {lv} for the required level, so "VIP {lv}" with level
    // 5 becomes "VIP 5". A text without the mark is shown unchanged.
    if (auto at = text.find("{lv}"); at != std::string::npos) text.replace(at, 4, std::to_string(_config->vip_require));
    Prompt::autoAlert(text);
}
