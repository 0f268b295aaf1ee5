/*
 * Shows the goddess blessing in two places, both fed by the info that ActivityCenterManager holds.
 * The privilege panel redraws whenever that info is announced and sells the product; a purchase
 * does not touch the panel but asks for the info again, and the reply brings the new state. The
 * activity page draws when it is shown and asks for the info once a day from its one-second tick.
 * Each view loads its own goddess figure and destroys it on hiding.
 */
#include "Game/Activity/widgets/GoddessBlessPanels.h"

#include <iomanip>
#include <sstream>

#include "Game/Activity/ActivityCenterManager.h"
#include "Game/GiftPack/GiftPackHooks.h"
#include "Game/Hero/SpineHeroUtil.h"
#include "Game/Lobby/LobbyScreens.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/Global.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKManager.h"

namespace {
const Tavrel::ScreenClass<EventzhufuUITpl> kPanel{"Event/Tpl/EventzhufuUITpl"};
const Tavrel::ScreenClass<ActPageGoddessblessUITpl> kPage{"Event/Tpl/ActPageGoddessblessUITpl"};
// The privilege centre shows the blessing on a tab of its own.
const BlessingTab kBlessingTab{+[](engine::Node& node) -> Tavrel::UITemplate* {
    // Reuses the panel if the node already carries one, so building the tab twice adds no second
    // component.
    return Tavrel::SceneObjectEx::AddComponentIfNeeded<EventzhufuUITpl>(&node);
}};
constexpr int32_t kDaySeconds = 86400;
constexpr int kAwake = 1;

ActivityCenterManager& centre() { return ActivityCenterManager::getInstance(); }

// The state is asked for again one second later: the reply that found the blessing ended may be stale.
class BlessRetry : public engine::Object {
  public:
    // The static object outlives the panels, so a retry scheduled just before a panel closes still
    // has a valid target.
    static BlessRetry& instance() {
        static BlessRetry retry;
        return retry;
    }
    void request() { centre().requestInfo_goddessBless(); }
};

// The caller holds the returned figure and has to pass it to destroySpine.
Tavrel::ISpineHero* loadGoddess(int32_t hero_id, engine::Node* parent) {
    const std::string name = SpineHeroUtil::getSpineNameByAwake(hero_id, kAwake);
    // A hero without a figure at that awake level keeps the panel's own picture.
    if (!parent || name.empty()) return nullptr;
    return Tavrel::SpineManager::getInstance().getSpine(name, parent);
}
}  // namespace

std::string blessingGainText(float fraction) {
    // The general form of a single-precision number: up to seven significant digits.
    std::ostringstream out;
    // The cast drops any extra precision kept by the multiplication. The default format also drops
    // trailing zeros: 0.125 gives 12.5 and the text "+12.5%".
    out << std::setprecision(7) << static_cast<float>(fraction * 100.f);
    return "+" + out.str() + "%";
}

// An end 36 hours after today's midnight gives 129600 / 86400 = 1. An end later today gives 0, and
// so does one 6 hours before midnight, as -21600 / 86400 truncates to 0; -1 needs a full day.
int32_t blessingDaysLeft(int32_t end_time) { return (end_time - Tavrel::TimeUtil::getTimeOfToday()) / kDaySeconds; }

void ActivityGoddessBlessConfig::FromRow(const Tavrel::DataRow& row) {
    // The arguments follow the column order from column 0, so a new column has to be added at its
    // own position.
    row.read(0, vip_level, hero_id, amp_fusion_gain, amp_coin_gain, amp_armor_drop_rate, amp_fast_fight_gain,
             amp_fast_fight_max, charge_cfg_id);
}

// ---- the privilege centre's panel ----

void EventzhufuUITpl::OnShow() {
    EventzhufuUITplGen::OnShow();
    // Draws what is already known first; if nothing has arrived yet, refreshUI returns and the
    // subscription below fills the panel later.
    refreshUI();
    centre().OnInfoGoddessBless.add({this, &EventzhufuUITpl::refreshUI});
}

void EventzhufuUITpl::OnHide() {
    Tavrel::SpineManager::destroySpine(_spine_hero);
    centre().OnInfoGoddessBless.remove({this, &EventzhufuUITpl::refreshUI});
    EventzhufuUITplGen::OnHide();
}

void EventzhufuUITpl::refreshUI() {
    const auto& info = centre().info_goddessBless;
    if (!info) return;
    // A figure once loaded stays until the panel hides, also when a reply names another hero.
    if (!_spine_hero) _spine_hero = loadGoddess(info->hero_id(), c_image_hero->node());
    c_text_fusion->setText(blessingGainText(info->amp_fusion_gain()));
    c_text_coin->setText(blessingGainText(info->amp_coin_gain()));
    c_text_armor_drop->setText(blessingGainText(info->amp_armor_drop_rate()));
    c_text_fast_battle->setText(blessingGainText(info->amp_fast_fight_gain()));
    c_text_fast_ticket->setText(blessingGainText(info->amp_fast_fight_max()));
    auto& charge = ChargeManager::getInstance();
    auto product = charge.getChargeConfig(info->charge_cfg_id());
    // A product missing from the charge table leaves the price blank.
    c_text_buton_buy_price->setText(product ? charge.GetLocalizationPriceText(product) : std::string());
    // Before purchase only the buy button shows; afterwards the received mark and the expiry text
    // take its place.
    if (!centre().goddess_bless_has_buy) {
        c_button_buy->node()->setActive(true);
        c_button_received->node()->setActive(false);
        c_text_expire_time->node()->setActive(false);
        return;
    }
    c_button_buy->node()->setActive(false);
    c_button_received->node()->setActive(true);
    c_text_expire_time->node()->setActive(true);
    const int32_t days = blessingDaysLeft(centre().goddess_bless_end_time);
    // If the reply still leaves the days negative, the refresh it triggers schedules another
    // request, so this repeats each second until the state changes. Meanwhile the text shows 0
    // days.
    if (days < 0)
        Tavrel::Global::Instance()->registerScheduleOnce(1.f, {&BlessRetry::instance(), &BlessRetry::request});
    c_text_expire_time->setText(Lang::format("GODDESS_BLESS_TIME_TIPS", days < 0 ? 0 : days));
}

void EventzhufuUITpl::_OnClickButton_buy() {
    EventzhufuUITplGen::_OnClickButton_buy();
    const auto& info = centre().info_goddessBless;
    if (!info) return;
    // The callback is bound to the centre and uses only shared objects, so it does not depend on
    // the panel still being open when the payment completes.
    GameSDKManager::getInstance().Purchase(info->charge_cfg_id(), {&centre(), [] {
                                                                       centre().requestInfo_goddessBless();
                                                                       Prompt::autoAlert(Lang::get("SUCCESS_BUY"));
                                                                   }});
}

// ---- the activity page ----

void ActPageGoddessblessUITpl::OnAwake() {
    ActPageGoddessblessUITplGen::OnAwake();
    ampTexts = {c_text_desc_item1, c_text_desc_item2};
}

void ActPageGoddessblessUITpl::OnShowPanel(const engine::Any&) {
    refreshUI();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &ActPageGoddessblessUITpl::_tick});
}

void ActPageGoddessblessUITpl::OnHidePanel() {
    Tavrel::SpineManager::destroySpine(_spine_hero);
    // Forgetting the id makes the next refreshUI load a figure even for the same hero.
    _cur_spine_hero_cid = 0;
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &ActPageGoddessblessUITpl::_tick});
}

void ActPageGoddessblessUITpl::refreshUI() {
    const auto& info = centre().info_goddessBless;
    if (!info) {
        c_image_desc_bg->node()->setActive(false);
        return;
    }
    // Unlike the privilege panel, this page swaps the figure when the info names another hero. The
    // old one is destroyed first, and the id is kept even if the hero has no figure.
    if (!_spine_hero || _cur_spine_hero_cid != info->hero_id()) {
        Tavrel::SpineManager::destroySpine(_spine_hero);
        _spine_hero = loadGoddess(info->hero_id(), c_node_goddess->node());
        _cur_spine_hero_cid = info->hero_id();
    }
    c_image_desc_bg->node()->setActive(true);
    // The title key ends in the hero id, so hero 12 reads GODDESS_BLESS_DESC_TITLE_12.
    const std::string title = Lang::get("GODDESS_BLESS_DESC_TITLE_" + std::to_string(info->hero_id()));
    c_text_desc_title->setText(title);
    c_text_desc_title_shadow->setText(title);
    for (auto& text : ampTexts)
        if (text) text->setText("");
}

void ActPageGoddessblessUITpl::_tick() {
    // _time_tomorrow starts at 0, so the first tick requests at once. If today's midnight is
    // 864000 it then stores 950400 and stays quiet until getTimeOfToday returns that value. Hiding
    // the page does not reset it, so reopening on the same day sends nothing.
    if (Tavrel::TimeUtil::getTimeOfToday() < _time_tomorrow) return;
    centre().requestInfo_goddessBless();
    _time_tomorrow = Tavrel::TimeUtil::getTimeOfTomorrow();
}

void ActPageGoddessblessUITpl::_OnClickButton_help() {
    ActPageGoddessblessUITplGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

// Matches the extern declaration in the header: the singleton's code is generated here once, and
// other sources link to it.
template class Tavrel::ConfigSingleton<ActivityGoddessBlessConfig>;
