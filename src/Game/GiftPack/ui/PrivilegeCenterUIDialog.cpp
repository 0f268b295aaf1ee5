/*
 * Runs the privilege centre: a dialog that registers its tabs with a panel control and picks one
 * to show, and the month card, growth fund and three pass panels behind them. The panels follow
 * one cycle: on show they subscribe to their change event in GiftDataManager, ask for a reload and
 * draw the state already held; the event then draws them again, and hiding unsubscribes. The
 * passes share one panel template, with PassTraits supplying what differs between them. Purchases
 * go to the store and claims to GiftDataManager, so no panel changes gift state by itself.
 */
#include "Game/GiftPack/ui/PrivilegeCenterUIDialog.h"
#include "Game/Item/Thing.h"

#include <algorithm>
#include <charconv>
#include "Game/GiftPack/GiftPackScreens.h"

#include "Game/Common/GateUtils.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Common/RedPointUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/GiftPack/GiftConfigs.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/GiftPack/GiftPackHooks.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Player/User.h"
#include "Game/Task/TaskScreens.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKManager.h"
#include "update/VersionProxy.h"

namespace {

using WidgetRefs::attach;

const Tavrel::ScreenClass<PrivilegeCenterUIDialog> kDialog{PrivilegeCenterUIDialog::PREFAB_PATH};
const Tavrel::ScreenEntry<PrivilegeCenterScreen> kPrivilegeCenterScreen{
    [](const PrivilegeCenterScreen& s) { PrivilegeCenterUIDialog::Open(s.tab); }};

constexpr float kMaskAlpha = 0.5f;
constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kSecondsPerHour = 3600;

bool review() { return VersionProxy::Instance().IsReview(); }

using WidgetRefs::setText;
using WidgetRefs::show;

// A pass's hero stands over its description as large as the room above it; the growth fund's stands beside its
// title and price, in the corner above the milestones.
constexpr float kFigureScale = 1.8f;
constexpr float kGrowthFigureScale = 1.5f;

// Creates the figure once: a spine that is already set is left alone, so a second show without a
// hide makes no second one. The pointer is passed by reference because the panel keeps it and
// hands it to destroySpine when it hides. The scale is set only if the spine turns out to be a
// Component, since that is the type through which its node is reached.
void figure(Tavrel::ISpineHero*& spine, engine::Node* holder, const std::string& name, float scale = kFigureScale) {
    if (spine || !holder || name.empty()) return;
    spine = Tavrel::SpineManager::getInstance().getSpine(name, holder);
    if (auto* shown = dynamic_cast<engine::Component*>(spine)) shown->node()->setLocalScale(scale);
}

std::string priceOf(const ChargeManager::Product& product) {
    return product ? ChargeManager::getInstance().GetLocalizationPriceText(product) : std::string();
}

// What each pass panel reads of its pass.
template <BountySocietyType Type>
struct PassTraits;
// The general template has no body, so a pass without a specialization does not compile.
// periodStart, and proficiency in the hunters, dereference the state without a test; callers must
// see hasState return true first.
template <>
struct PassTraits<BountySocietyType::ACTIVE> {
    using Table = GiftBountySocietyConfigManager;
    static engine::Event<>& change() { return GiftDataManager::getInstance().BountySocietyChange; }
    static void reload() { GiftDataManager::getInstance().ReloadBountySocietyInfo(); }
    static bool hasState() { return static_cast<bool>(GiftDataManager::getInstance().bounty_society); }
    static int64_t periodStart() { return GiftDataManager::getInstance().bounty_society->period_start_timestamp(); }
    static int32_t period() { return Tavrel::CommonGlobalConfig::Instance().BOUNTY_SOCIETY_PERIOD; }
    static bool bought() { return GiftDataManager::getInstance().ifBoughtBountySociety(); }
    static int32_t goods() { return Tavrel::CommonGlobalConfig::Instance().BOUNTY_SOCIETY_GOODS_CFG_ID; }
};
template <>
struct PassTraits<BountySocietyType::GEM_HUNTER> {
    using Table = GiftGemHunterConfigManager;
    static constexpr const char* kGoods = "GEM_HUNTER_GOODS_COUNT";
    static constexpr const char* kProficiency = "GEM_HUNTER_PROFICIENCY";
    static constexpr const char* kGrade = "GEM_HUNTER_PROFICIENCY_LEVEL";
    static constexpr const char* kGo = "11";
    static constexpr int kFaq = 164749;
    static engine::Event<>& change() { return GiftDataManager::getInstance().GemHunterChange; }
    static void reload() { GiftDataManager::getInstance().ReloadGemHunterInfo(); }
    static bool hasState() { return static_cast<bool>(GiftDataManager::getInstance().gem_hunter); }
    static int64_t periodStart() { return GiftDataManager::getInstance().gem_hunter->period_start_timestamp(); }
    static int32_t period() { return Tavrel::CommonGlobalConfig::Instance().GEM_HUNTER_PERIOD; }
    static bool bought() { return GiftDataManager::getInstance().ifBoughtGemHunter(); }
    static int32_t goods() { return Tavrel::CommonGlobalConfig::Instance().GEM_HUNTER_GOODS_CFG_ID; }
    static int32_t proficiency() { return GiftDataManager::getInstance().gem_hunter->gem_hunter_proficiency(); }
    static std::string grade() { return GiftDataManager::getInstance().GetGemHunterLevel(); }
};
template <>
struct PassTraits<BountySocietyType::HOLYCORE_HUNTER> {
    using Table = GiftHolycoreHunterConfigManager;
    static constexpr const char* kGoods = "HOLYCORE_HUNTER_GOODS_COUNT";
    static constexpr const char* kProficiency = "HOLYCORE_HUNTER_PROFICIENCY";
    static constexpr const char* kGrade = "HOLYCORE_HUNTER_PROFICIENCY_LEVEL";
    static constexpr const char* kGo = "5";
    static constexpr int kFaq = 164756;
    static engine::Event<>& change() { return GiftDataManager::getInstance().HolyCoreHunterChange; }
    static void reload() { GiftDataManager::getInstance().ReloadHolyCoreHunterInfo(); }
    static bool hasState() { return static_cast<bool>(GiftDataManager::getInstance().holycore_hunter); }
    static int64_t periodStart() { return GiftDataManager::getInstance().holycore_hunter->period_start_timestamp(); }
    static int32_t period() { return Tavrel::CommonGlobalConfig::Instance().HOLYCORE_HUNTER_PERIOD; }
    static bool bought() { return GiftDataManager::getInstance().ifBoughtHolyCoreHunter(); }
    static int32_t goods() { return Tavrel::CommonGlobalConfig::Instance().HOLYCORE_HUNTER_GOODS_CFG_ID; }
    static int32_t proficiency() {
        return GiftDataManager::getInstance().holycore_hunter->holycore_hunter_proficiency();
    }
    static std::string grade() { return GiftDataManager::getInstance().GetHolyCoreHunterLevel(); }
};

// Start plus period is the end of the running period, in seconds; what is left of it goes to the
// formatter. It reads periodStart, so a state must be there.
template <BountySocietyType Type>
std::string countdown() {
    using T = PassTraits<Type>;
    return privilegeCountdownText(T::periodStart() + T::period() - Tavrel::TimeUtil::now());
}
}  // namespace

// Uses one unit, rounded down: 200000 seconds give 2 days, 86400 give 1 day, 86399 give 23 hours
// and 3599 give 0 hours. The hours branch runs when the whole days come to 0.
std::string privilegeCountdownText(int64_t remaining) {
    const int64_t days = remaining / kSecondsPerDay;
    if (days == 0)
        return Lang::format("BOUNTY_SOCIETY_TIME_COUNT_DOWN", remaining / kSecondsPerHour) +
               Lang::get("TIME_UNIT_HOUR");
    return Lang::format("BOUNTY_SOCIETY_TIME_COUNT_DOWN", days) + Lang::get("TIME_UNIT_DAY");
}

// ---- monthly card ----

void PrivilegeMonthPannelUITpl::OnAwake() {
    EventMonthUITplGen::OnAwake();
    const auto& config = GiftMonthConfig::Instance();
    setText(c_text_description, Lang::get(config.description));
    // The label shows the amount of the first item alone; if the reward string yields no items,
    // the label keeps the text it had.
    auto diamonds = ThingFactory::CreateThings(config.charge_diamond, false).value_or(std::vector<ThingPtr>{});
    if (!diamonds.empty() && diamonds.front()) setText(c_text_diamond, std::to_string(diamonds.front()->count()));
}

void PrivilegeMonthPannelUITpl::OnShow() {
    EventMonthUITplGen::OnShow();
    const auto& config = GiftMonthConfig::Instance();
    figure(_spine_hero, c_transform_hero ? c_transform_hero->node() : nullptr, config.spine_name);
    auto& icons = UIThingClickTipsPool::getInstance();
    icons.DespawnToHideLayer(id());
    if (c_scroll_view_content)
        for (const ThingPtr& thing : ThingFactory::CreateThings(config.things, false).value_or(std::vector<ThingPtr>{}))
            if (thing)
                if (UIThing* icon = icons.Spawn(c_scroll_view_content->node(), id()))
                    icon->showThing(thing, false, false);
    auto& gifts = GiftDataManager::getInstance();
    // Removing first keeps the subscription single when the panel is shown twice without a hide.
    // Subscribing comes before the reload so that a change raised by it is not missed, and the
    // Redraw after it fills the panel without waiting.
    gifts.MonthChange.remove({this, &PrivilegeMonthPannelUITpl::Redraw});
    gifts.MonthChange.add({this, &PrivilegeMonthPannelUITpl::Redraw});
    gifts.ReloadMonthInfo();
    Redraw();
}

void PrivilegeMonthPannelUITpl::OnHide() {
    Tavrel::SpineManager::destroySpine(_spine_hero);
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(id());
    GiftDataManager::getInstance().MonthChange.remove({this, &PrivilegeMonthPannelUITpl::Redraw});
    EventMonthUITplGen::OnHide();
}

// Repeats the unsubscribing of OnHide, so no callback to this object stays behind if it is
// destroyed while it is showing.
void PrivilegeMonthPannelUITpl::OnDestroyed() {
    Tavrel::SpineManager::destroySpine(_spine_hero);
    GiftDataManager::getInstance().MonthChange.remove({this, &PrivilegeMonthPannelUITpl::Redraw});
    EventMonthUITplGen::OnDestroyed();
}

void PrivilegeMonthPannelUITpl::Redraw() {
    if (auto product = ChargeManager::getInstance().getChargeConfig(GiftMonthConfig::Instance().charge_cfg_id))
        setText(c_text_buton_buy_price, priceOf(product));
    // The buy button stays visible whether or not a card is running; the receive buttons and the
    // remaining time appear only with a card that has not run out.
    show(c_button_buy, true);
    const auto& state = GiftDataManager::getInstance().month_info;
    const int32_t midnight = Tavrel::TimeUtil::getTimeOfToday();
    // Time is counted from the start of today, not from now. An expiry 3 days and 1 hour after
    // midnight gives 262800, shown as 3; one later today gives 0 days, and the card still counts
    // as running. A card that ended before midnight gives a negative value, as does a missing
    // state through the -1. The cast keeps the subtraction in 64 bits.
    const int64_t left = state ? static_cast<int64_t>(state->expiry_time()) - midnight : -1;
    if (!state || left < 0) {
        show(c_button_receive, false);
        show(c_button_received, false);
        show(c_expire_time_tips, false);
        return;
    }
    // A claim stamped before midnight belongs to an earlier day, so the reward can be taken again;
    // a stamp at midnight or later shows the received mark.
    show(c_button_receive, state->get_award_time() < midnight);
    show(c_button_received, state->get_award_time() >= midnight);
    show(c_expire_time_tips, true);
    setText(c_text_expire_time, std::to_string(left / kSecondsPerDay));
}

void PrivilegeMonthPannelUITpl::_OnClickButton_buy() {
    EventMonthUITplGen::_OnClickButton_buy();
    // The callback is bound to GiftDataManager, not to the panel, so the reload does not depend on
    // the panel still showing.
    GameSDKManager::getInstance().Purchase(GiftMonthConfig::Instance().charge_cfg_id,
                                           {&GiftDataManager::getInstance(), &GiftDataManager::ReloadMonthInfo});
}

void PrivilegeMonthPannelUITpl::_OnClickButton_receive() {
    EventMonthUITplGen::_OnClickButton_receive();
    GiftDataManager::getInstance().GetMonthAward();
}

// ---- growth fund ----

void PrivilegeGrowthPannelUITpl::OnAwake() {
    EventGrowthUITplGen::OnAwake();
    if (c_growawaduitpl) {
        // The row component goes onto the template node before the pool receives it, so the copies
        // made from it already carry a GrowthAwardUITpl.
        Tavrel::SceneObjectEx::AddComponentIfNeeded<GrowthAwardUITpl>(c_growawaduitpl->node());
        _pool.SetTemplateObjectTemplate(c_growawaduitpl->node());
    }
}

void PrivilegeGrowthPannelUITpl::OnShow() {
    EventGrowthUITplGen::OnShow();
    figure(_spine_hero, c_transform_hero ? c_transform_hero->node() : nullptr, GiftGrowthConfig::Instance().spine,
           kGrowthFigureScale);
    // Rows unlock by player level, so a level change while the panel shows has to reach it as well
    // as a change of the fund's state.
    User::observer.attach(User::OBSERVER_LEVEL_CHANGE, {this, &PrivilegeGrowthPannelUITpl::onLevel}, false);
    auto& gifts = GiftDataManager::getInstance();
    gifts.GrowthChange.remove({this, &PrivilegeGrowthPannelUITpl::Redraw});
    gifts.GrowthChange.add({this, &PrivilegeGrowthPannelUITpl::Redraw});
    gifts.ReloadGrowthInfo();
    Redraw();
}

void PrivilegeGrowthPannelUITpl::OnHide() {
    Tavrel::SpineManager::destroySpine(_spine_hero);
    User::observer.detach(User::OBSERVER_LEVEL_CHANGE, {this, &PrivilegeGrowthPannelUITpl::onLevel});
    GiftDataManager::getInstance().GrowthChange.remove({this, &PrivilegeGrowthPannelUITpl::Redraw});
    EventGrowthUITplGen::OnHide();
}

void PrivilegeGrowthPannelUITpl::OnDestroyed() {
    Tavrel::SpineManager::destroySpine(_spine_hero);
    User::observer.detach(User::OBSERVER_LEVEL_CHANGE, {this, &PrivilegeGrowthPannelUITpl::onLevel});
    GiftDataManager::getInstance().GrowthChange.remove({this, &PrivilegeGrowthPannelUITpl::Redraw});
    _pool.UnloadUnusedAsset();
    EventGrowthUITplGen::OnDestroyed();
}

void PrivilegeGrowthPannelUITpl::Redraw() {
    _pool.DespawnAllToHideLayer();
    auto& gifts = GiftDataManager::getInstance();
    if (auto product = ChargeManager::getInstance().getChargeConfig(GiftGrowthConfig::Instance().charge_cfg_id))
        setText(c_text_price, priceOf(product));
    const auto& state = gifts.gift_growth_info;
    // Until a state has arrived the fund counts as not paid, which leaves the buy button usable
    // and the rows locked.
    const bool paid = state && state->pay();
    if (c_button_buy) c_button_buy->setInteractable(!paid);
    if (!c_scroll_view_content) return;
    std::vector<const GiftGrowthAwardConfig*> rows;
    for (const auto& [id, row] : GiftGrowthAwardConfigManager::getInstance().ConfigMap()) rows.push_back(row.get());
    // Puts unclaimed awards first and orders by id inside both groups: with ids 1 to 4, of which 1
    // and 3 are claimed, the list reads 2, 4, 1, 3. The sort works on pointers, so the table keeps
    // its own order.
    std::stable_sort(
        rows.begin(), rows.end(), [&gifts](const GiftGrowthAwardConfig* a, const GiftGrowthAwardConfig* b) {
            const bool a_done = gifts.ifGrowthAwardReceived(a->id), b_done = gifts.ifGrowthAwardReceived(b->id);
            if (a_done != b_done) return !a_done;
            return a->id < b->id;
        });
    for (const GiftGrowthAwardConfig* row : rows) {
        GrowthAwardUITpl* cell = _pool.Spawn(c_scroll_view_content->node());
        if (!cell) continue;
        cell->node()->setAsLastSibling();
        cell->showConfig(row->id, row->level, row->award);
        cell->setReceived(paid, gifts.ifGrowthAwardReceived(row->id));
    }
}

void PrivilegeGrowthPannelUITpl::_OnClickbutton_buy() {
    EventGrowthUITplGen::_OnClickbutton_buy();
    if (User::vip_level() >= OPEN_LEVEL) {
        GameSDKManager::getInstance().Purchase(GiftGrowthConfig::Instance().charge_cfg_id,
                                               {&GiftDataManager::getInstance(), &GiftDataManager::ReloadGrowthInfo});
        return;
    }
    std::string text = Lang::get("VIP_LEVEL_NOT_ENOUGH");
    // The 4 is the length of the placeholder {lv}. A translation without the placeholder is shown
    // unchanged, because the replacement is skipped when find reports npos.
    if (auto at = text.find("{lv}"); at != std::string::npos) text.replace(at, 4, std::to_string(OPEN_LEVEL));
    Prompt::autoAlert(text);
}

// ---- passes ----

template <class Gen, class Row, BountySocietyType Type>
void PrivilegePassPanel<Gen, Row, Type>::OnAwake() {
    Gen::OnAwake();
    engine::Node* row = nullptr;
    // The two layouts name their row template differently. The branch has to be if constexpr,
    // since with a plain if the member that this Gen lacks would stop the compilation. The members
    // are reached through this-> because they come from a base that depends on the template
    // parameter.
    if constexpr (Type == BountySocietyType::ACTIVE) {
        if (this->c_bountysocietyawarditemuitpl) row = this->c_bountysocietyawarditemuitpl->node();
    } else {
        if (this->c_hunterawarditemuitpl) row = this->c_hunterawarditemuitpl->node();
    }
    if (!row) return;
    Tavrel::SceneObjectEx::AddComponentIfNeeded<Row>(row);
    _pool.SetTemplateObjectTemplate(row);
}

template <class Gen, class Row, BountySocietyType Type>
void PrivilegePassPanel<Gen, Row, Type>::OnShow() {
    Gen::OnShow();
    auto& change = PassTraits<Type>::change();
    change.remove({this, &PrivilegePassPanel::Redraw});
    change.add({this, &PrivilegePassPanel::Redraw});
    PassTraits<Type>::reload();
    Redraw();
}

template <class Gen, class Row, BountySocietyType Type>
void PrivilegePassPanel<Gen, Row, Type>::OnHide() {
    PassTraits<Type>::change().remove({this, &PrivilegePassPanel::Redraw});
    Gen::OnHide();
}

template <class Gen, class Row, BountySocietyType Type>
void PrivilegePassPanel<Gen, Row, Type>::OnDestroyed() {
    PassTraits<Type>::change().remove({this, &PrivilegePassPanel::Redraw});
    _pool.UnloadUnusedAsset();
    Gen::OnDestroyed();
}

template <class Gen, class Row, BountySocietyType Type>
void PrivilegePassPanel<Gen, Row, Type>::Redraw() {
    using T = PassTraits<Type>;
    // Leaves the panel untouched until a state exists, because the countdown and the proficiency
    // read through it. The first call from OnShow may end here; the change event then brings the
    // next one.
    if (!T::hasState()) return;
    const bool bought = T::bought();
    show(this->c_icon_general, !bought);
    const int goods = GoodsManager::getInstance().getGoodsCount(T::goods());
    if constexpr (Type == BountySocietyType::ACTIVE) {
        setText(this->c_text_time, countdown<Type>());
        setText(this->c_text_info, Lang::format("BOUNTY_SOCIETY_GOODS_COUNT", goods));
    } else {
        show(this->c_bg_unlock, !bought);
        setText(this->c_text_info1, countdown<Type>());
        setText(this->c_text_info2, Lang::format(T::kGoods, goods));
        setText(this->c_text_info3, Lang::format(T::kProficiency, T::proficiency()));
        setText(this->c_text_info4, Lang::format(T::kGrade, T::grade()));
    }
    _pool.DespawnAllToHideLayer();
    if (!this->c_scroll_view_content) return;
    auto& table = T::Table::getInstance();
    // Expects the ids to run from 1 to the number of rows. With 30 rows, ids 1 to 30 are fetched
    // in that order whatever the order of the map, row 1 is drawn without an upper line and row 30
    // without a lower one. An id with no row is skipped.
    const int32_t count = static_cast<int32_t>(table.ConfigMap().size());
    for (int32_t k = 1; k <= count; ++k) {
        auto row = table.GetConfig(k);
        if (!row) continue;
        Row* cell = _pool.Spawn(this->c_scroll_view_content->node());
        if (!cell) continue;
        cell->node()->setAsLastSibling();
        cell->ShowConfig(*row, k == 1, k == count);
    }
}

template <class Gen, class Row, BountySocietyType Type>
void PrivilegePassPanel<Gen, Row, Type>::_OnClickButton_go() {
    Gen::_OnClickButton_go();
    // The bounty society opens the daily tasks and does not close this dialog itself. The hunters
    // close the dialog first and then follow their link, so that the target is not covered by it.
    if constexpr (Type == BountySocietyType::ACTIVE) {
        Tavrel::openScreen(TaskScreen{std::to_string(static_cast<int>(TaskTab::DAILY))});
    } else {
        Tavrel::PopUpManager::instance().RemovePopUp<PrivilegeCenterUIDialog>();
        LinkUtils::linkStart(PassTraits<Type>::kGo);
    }
}

template <class Gen, class Row, BountySocietyType Type>
void PrivilegeHunterPanel<Gen, Row, Type>::_OnClickButton_Unlock() {
    Gen::_OnClickButton_Unlock();
    if (!PassTraits<Type>::bought()) BuyBountySocietyUIDialog::Open(Type);
}

template <class Gen, class Row, BountySocietyType Type>
void PrivilegeHunterPanel<Gen, Row, Type>::_OnClickButton_help() {
    Gen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{PassTraits<Type>::kFaq});
}

void PrivilegeBountySocietyPannelUITpl::_OnClickButton_buy() {
    BountySocietyUITplGen::_OnClickButton_buy();
    if (!PassTraits<BountySocietyType::ACTIVE>::bought()) BuyBountySocietyUIDialog::Open(BountySocietyType::ACTIVE);
}

// These templates are defined in this source file, so the combinations that other files use must
// be instantiated here, or their members are not found at link time. A new pass needs its line
// here as well as its PassTraits.
template class PrivilegePassPanel<UICodeGenerate::BountySocietyUITplGen, BountySocietyAwardItemUITpl,
                                  BountySocietyType::ACTIVE>;
template class PrivilegePassPanel<UICodeGenerate::GemHunterUITplGen, GemHunterAwardItemUITpl,
                                  BountySocietyType::GEM_HUNTER>;
template class PrivilegePassPanel<UICodeGenerate::HolyCoreHunterUITplGen, HolyCoreHunterAwardItemUITpl,
                                  BountySocietyType::HOLYCORE_HUNTER>;
template class PrivilegeHunterPanel<UICodeGenerate::GemHunterUITplGen, GemHunterAwardItemUITpl,
                                    BountySocietyType::GEM_HUNTER>;
template class PrivilegeHunterPanel<UICodeGenerate::HolyCoreHunterUITplGen, HolyCoreHunterAwardItemUITpl,
                                    BountySocietyType::HOLYCORE_HUNTER>;

// ---- the dialog ----

void PrivilegeCenterUIDialog::Open(const std::string& param) {
    Tavrel::PopUpOptions options;
    // With no text the parameter stays unset, which lets OnShowDialog choose the tab itself; a
    // given tab number overrides that choice.
    if (!param.empty()) options.param = engine::Any(param);
    options.show_mask = true;
    options.click_mask_close = true;
    options.mask_alpha = kMaskAlpha;
    Tavrel::PopUpManager::instance().AddPopUp<PrivilegeCenterUIDialog>(options);
}

// Registers the tabs with their panel, toggle and condition. The order of the calls counts: when
// the dialog opens without a parameter, several tabs may show a red dot, and the one registered
// earliest is opened.
void PrivilegeCenterUIDialog::OnAwake() {
    PrivilegeCenterUIDialogGen::OnAwake();
    using F = PrivilegeTab;
    // Wraps the check in a callable, so that it is not settled once at registration but can be
    // asked again as functions open. The name is kept as a bare pointer, which works because
    // string literals are passed here.
    auto gate = [](const char* name) { return [name] { return Utils::CheckFunctionOpen(name); }; };
    _panel_control.Regist(static_cast<int>(F::MONTH), attach<PrivilegeMonthPannelUITpl>(c_eventmonthuitpl),
                          c_toggle_month.get(), gate("privilege_monthcard"));
    // If bindBlessingTab yields no panel, the tab is not registered and its toggle is hidden, so
    // there is no button without a panel behind it.
    if (Tavrel::UITemplate* blessing = c_eventzhufuuitpl ? bindBlessingTab(*c_eventzhufuuitpl->node()) : nullptr)
        _panel_control.Regist(static_cast<int>(F::GODDESS_BLESS), blessing, c_toggle_goddessbless.get(),
                              gate("privilege_blessing"));
    else
        show(c_toggle_goddessbless, false);
    // Under review the registration ends here, with the month card and possibly the blessing.
    // ShowPanel ignores unregistered numbers, so a parameter cannot bring up the other tabs
    // either.
    if (review()) return;
    _panel_control.Regist(
        static_cast<int>(F::BOUNTY_SOCIETY), attach<PrivilegeBountySocietyPannelUITpl>(c_bountysocietyuitpl),
        c_toggle_bounty_society.get(),
        [] { return Utils::CheckFunctionOpen("privilege_active_sls") && GiftDataManager::IfBountySocietyOpen(); });
    _panel_control.Regist(static_cast<int>(F::GROWTH), attach<PrivilegeGrowthPannelUITpl>(c_eventgrowthuitpl),
                          c_toggle_growthfund.get(), [] {
                              return Utils::CheckFunctionOpen("privilege_growth") &&
                                     !GiftDataManager::getInstance().ifAllGrowthAwardReceived();
                          });
    _panel_control.Regist(
        static_cast<int>(F::GEM_HUNTER), attach<PrivilegeGemHunterPannelUITpl>(c_gemhunteruitpl),
        c_toggle_gem_hunter.get(),
        [] { return Utils::CheckFunctionOpen("privilege_gem_hunter") && GiftDataManager::IfGemHunterOpen(); });
    _panel_control.Regist(
        static_cast<int>(F::HOLYCORE), attach<PrivilegeHolyCoreHunterPannelUITpl>(c_holycorehunteruitpl),
        c_toggle_holycore_hunter.get(), [] {
            return Utils::CheckFunctionOpen("privilege_holy_core_hunter") && GiftDataManager::IfHolyCoreHunterOpen();
        });
}

void PrivilegeCenterUIDialog::OnShowDialog(const engine::Any& param) {
    const bool in_review = review();
    for (const auto& toggle :
         {c_toggle_growthfund, c_toggle_bounty_society, c_toggle_gem_hunter, c_toggle_holycore_hunter})
        show(toggle, !in_review);
    PrivilegeCenterUIDialogGen::OnShowDialog(param);
    // The month card is the fallback. Text 5 gives tab 5; text that does not start with a number,
    // or is too large for an int, keeps the fallback; an int parameter is taken as it is. With
    // none of these, or with an empty text, the red dots decide, except under review. from_chars
    // stops at the first character it cannot use, so 5x also gives 5.
    int type = static_cast<int>(PrivilegeTab::MONTH);
    const std::string* text = param.tryGet<std::string>();
    if (text && !text->empty()) {
        int parsed = 0;
        auto [end, err] = std::from_chars(text->data(), text->data() + text->size(), parsed);
        if (err == std::errc()) type = parsed;
    } else if (const int* number = param.tryGet<int>()) {
        type = *number;
    } else if (!in_review) {
        // The first tab, in registration order, whose toggle shows its red dot.
        _panel_control.Foreach([&type](int tab, engine::Toggle* toggle, Tavrel::UITemplate*) {
            if (!toggle || !Utils::RedPointVisible(toggle->node())) return false;  // on to the next tab
            type = tab;
            return true;
        });
    }
    ShowPanel(type);
    _panel_control.CheckOpen();
    if (in_review) {
        show(c_toggle_growthfund, false);
        return;
    }
    attachDailyReloads(true);
}

void PrivilegeCenterUIDialog::OnHideDialog() {
    PrivilegeCenterUIDialogGen::OnHideDialog();
    _panel_control.HideAllPanels();
    attachDailyReloads(false);
}

// Keeps the three pass states current when the day changes while the dialog is open. Detaching
// first leaves one registration however often this is called with true, and with false the work
// ends there. The callbacks are built anew on each call, so detach has to recognise them by object
// and method.
void PrivilegeCenterUIDialog::attachDailyReloads(bool on) {
    auto& bus = Observer::getInstance();
    const ObjectCallBack callbacks[] = {{this, &PrivilegeCenterUIDialog::reloadBounty},
                                        {this, &PrivilegeCenterUIDialog::reloadGem},
                                        {this, &PrivilegeCenterUIDialog::reloadHolyCore}};
    for (const auto& callback : callbacks) {
        bus.detach(ObserverCode::DAY_CHANGE, callback);
        if (on) bus.attach(ObserverCode::DAY_CHANGE, callback, false);
    }
}

void PrivilegeCenterUIDialog::reloadBounty(const engine::Any&) {
    GiftDataManager::getInstance().ReloadBountySocietyInfo();
}
void PrivilegeCenterUIDialog::reloadGem(const engine::Any&) { GiftDataManager::getInstance().ReloadGemHunterInfo(); }
void PrivilegeCenterUIDialog::reloadHolyCore(const engine::Any&) {
    GiftDataManager::getInstance().ReloadHolyCoreHunterInfo();
}

void PrivilegeCenterUIDialog::ShowPanel(int type) {
    // Only registered tabs are shown; another number leaves the dialog as it is.
    bool known = false;
    // The lambda both stores and returns the comparison: true ends the walk at the match, so known
    // stays true. Walking on would overwrite it with false at the next tab.
    _panel_control.Foreach([&](int tab, engine::Toggle*, Tavrel::UITemplate*) { return known = tab == type; });
    if (known) _panel_control.Show(type);
}

bool PrivilegeCenterUIDialog::IfPanelShowed(int type) { return _panel_control.IfShowed(type); }

void PrivilegeCenterUIDialog::_OnClickButton_close() {
    PrivilegeCenterUIDialogGen::_OnClickButton_close();
    Tavrel::PopUpManager::instance().RemovePopUp<PrivilegeCenterUIDialog>();
}

// A toggle reports being switched off as well as on. Leaving early for off means that a change of
// tab is logged once, for the tab that was opened. The other toggle handlers follow the same rule.
void PrivilegeCenterUIDialog::_OnClickToggle_month(bool on) {
    if (!on) return;
    GameSDKManager::getInstance().ReportGameEvent("custom_recharge_check", "check_privilege_monthpack", "1");
    PrivilegeCenterUIDialogGen::_OnClickToggle_month(on);
    Tavrel::LogService::LogButtonClick("privilege_monthlycard");
}

void PrivilegeCenterUIDialog::_OnClickToggle_goddessbless(bool on) {
    if (!on) return;
    GameSDKManager::getInstance().ReportGameEvent("custom_recharge_check", "check_privilege_blesspack", "1");
    PrivilegeCenterUIDialogGen::_OnClickToggle_goddessbless(on);
    Tavrel::LogService::LogButtonClick("privilege_aurivelblessings");
}

void PrivilegeCenterUIDialog::_OnClickToggle_bounty_society(bool on) {
    if (!on) return;
    PrivilegeCenterUIDialogGen::_OnClickToggle_bounty_society(on);
    Tavrel::LogService::LogButtonClick("privilege_supplyhouse");
}

void PrivilegeCenterUIDialog::_OnClickToggle_growthfund(bool on) {
    if (!on) return;
    PrivilegeCenterUIDialogGen::_OnClickToggle_growthfund(on);
    Tavrel::LogService::LogButtonClick("privilege_develop");
}

void PrivilegeCenterUIDialog::_OnClickToggle_gem_hunter(bool on) {
    if (!on) return;
    PrivilegeCenterUIDialogGen::_OnClickToggle_gem_hunter(on);
    Tavrel::LogService::LogButtonClick("privilege_gemhunter");
}

void PrivilegeCenterUIDialog::_OnClickToggle_holyCore_hunter(bool on) {
    if (!on) return;
    PrivilegeCenterUIDialogGen::_OnClickToggle_holyCore_hunter(on);
    Tavrel::LogService::LogButtonClick("privilege_corehunter");
}
