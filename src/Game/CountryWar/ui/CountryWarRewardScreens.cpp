/*
 * Fills the war's rank reward, daily reward, task and shop dialogs from config tables and from the
 * lists and counts held by CountryWarProxy. Dialogs with lists take their rows from a pool: they
 * despawn their own rows, spawn one per entry and move each to the end, so a redraw always starts
 * from an empty list. Reward icons are handled alike, returned under the owner's key before new
 * ones are shown. Claims and purchases are only sent as requests; observers attached on show
 * redraw the task and shop lists when news arrives.
 */
#include "Game/CountryWar/ui/CountryWarRewardScreens.h"
#include "Game/Item/Thing.h"

#include <charconv>

#include "Game/CountryWar/CountryWarCommand.h"
#include "Game/CountryWar/CountryWarUtils.h"
#include "Game/CountryWar/ui/CountryWarWidgets.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/User.h"
#include "Game/Shop/ShopUtils.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/EngineUIEx.h"
#include "framework/ui/text/Lang.h"

namespace {

const Tavrel::ScreenClass<CountryWarRankRewardUIDialog> kRank{"CountryWar/CountryWarRankRewardUIDialog"};
const Tavrel::ScreenClass<ItemCWRankRewardUITpl> kRankRow{"CountryWar/Tpl/ItemCWRankRewardUITpl"};
const Tavrel::ScreenClass<CountryWarPVEDailyRewardUIDialog> kPve{"CountryWar/CountryWarPVEDailyRewardUIDialog"};
const Tavrel::ScreenClass<CountryWarDailyRewardCityUITpl> kPveBlock{"CountryWar/Tpl/CountryWarDailyRewardCityUITpl"};
const Tavrel::ScreenClass<CountryWarTaskUIDialog> kTasks{"CountryWar/CountryWarTaskUIDialog"};
const Tavrel::ScreenClass<CountryWarTaskItemUITpl> kTask{"CountryWar/Tpl/CountryWarTaskItemUITpl"};
const Tavrel::ScreenClass<CountryWarShopUIDialog> kShop{"CountryWar/CountryWarShopUIDialog"};
const Tavrel::ScreenClass<CountryWarShopUITpl> kShopLine{"CountryWar/Tpl/CountryWarShopUITpl"};
const Tavrel::ScreenClass<CountryWarShopItemUITpl> kShopItem{"CountryWar/Tpl/CountryWarShopItemUITpl"};

// Money type given to the purchase confirmation as the currency of the price.
constexpr int32_t kMoneyCountryWarCoin = 18;
// Last rank shown as a number; a higher one gets the text for not being placed.
constexpr int kLastNumberedRank = 32;

CountryWarProxy& war() { return CountryWarProxy::getInstance(); }

}  // namespace

// ---- rank rewards ----

void ItemCWRankRewardUITpl::ShowPointAward(int32_t rank, const std::string& reward) {
    cw::show(c_image_1, rank == 1);
    cw::show(c_image_2, rank == 2);
    cw::show(c_image_3, rank == 3);
    cw::show(c_text_other, rank < 1 || rank > 3);
    // Ranks 1 to 3 have a picture and this text is hidden. Rank 4 shows "4" and rank 32 shows
    // "32", while 33 or 0 shows the "落选" text.
    cw::setText(c_text_other, rank >= 4 && rank <= kLastNumberedRank ? std::to_string(rank) : Lang::get("落选"));
    // A pooled row may still carry icons from its previous rank or tab, so they are returned
    // before the new ones are added.
    cw::returnIcons(ownerKey());
    cw::showRewards(c_scroll_view_content ? c_scroll_view_content->node() : nullptr, reward, ownerKey());
}

void CountryWarRankRewardUIDialog::OnAwake() {
    CountryWarRankRewardUIDialogGen::OnAwake();
    if (c_guildwarrewarduitpl) _pool.SetTemplateObjectTemplate(c_guildwarrewarduitpl->node());
}

void CountryWarRankRewardUIDialog::OnShow() {
    CountryWarRankRewardUIDialogGen::OnShow();
    _UpdateInfo(0);
}

void CountryWarRankRewardUIDialog::OnHide() {
    CountryWarRankRewardUIDialogGen::OnHide();
    if (c_toggle_tab_leader) c_toggle_tab_leader->setIsOn(false);
    if (c_toggle_tab_vice_leader) c_toggle_tab_vice_leader->setIsOn(false);
}

std::vector<ItemCWRankRewardUITpl*> CountryWarRankRewardUIDialog::rows() const {
    return _pool.GetActive(static_cast<int>(ownerKey()));
}

// Position 0 is the ordinary member, 1 the vice president and 2 the president. It selects both the
// lit tab and the reward column read from each row, so toggles, handlers and this method have to
// agree on the numbers.
void CountryWarRankRewardUIDialog::_UpdateInfo(int position) {
    _pool.Despawn(static_cast<int>(ownerKey()));
    // The toggles are set without raising events; a raised one would come back through the click
    // handlers into _Pick in the middle of the rebuild.
    Tavrel::EngineUIEx::isOnNoEvent(c_toggle_tab_normal.get(), position == 0);
    Tavrel::EngineUIEx::isOnNoEvent(c_toggle_tab_vice_leader.get(), position == 1);
    Tavrel::EngineUIEx::isOnNoEvent(c_toggle_tab_leader.get(), position == 2);
    for (const auto& [id, row] : CountryWarRankRewardConfig::ConfigMap()) {
        auto* item =
            _pool.Spawn(c_scroll_view_content ? c_scroll_view_content->node() : node(), static_cast<int>(ownerKey()));
        if (!item) continue;
        const std::string& reward = position == 2   ? row->president_reward_str
                                    : position == 1 ? row->vice_president_reward_str
                                                    : row->member_reward_str;
        item->ShowPointAward(row->id, reward);
        item->node()->setAsLastSibling();
    }
    cw::setText(c_text_title, Lang::get("国战排行奖励"));
}

void CountryWarRankRewardUIDialog::_Pick(int position) {
    // An event for the position already picked is dropped, which saves a rebuild of the whole
    // list.
    if (_cur_select_position == position) return;
    _cur_select_position = position;
    _UpdateInfo(position);
}

void CountryWarRankRewardUIDialog::_OnClickToggle_tab_normal(bool on) {
    CountryWarRankRewardUIDialogGen::_OnClickToggle_tab_normal(on);
    _Pick(0);
}

void CountryWarRankRewardUIDialog::_OnClickToggle_tab_vice_leader(bool on) {
    CountryWarRankRewardUIDialogGen::_OnClickToggle_tab_vice_leader(on);
    _Pick(1);
}

void CountryWarRankRewardUIDialog::_OnClickToggle_tab_leader(bool on) {
    CountryWarRankRewardUIDialogGen::_OnClickToggle_tab_leader(on);
    _Pick(2);
}

void CountryWarRankRewardUIDialog::_OnClickBtn_close() {
    CountryWarRankRewardUIDialogGen::_OnClickBtn_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

// ---- daily rewards against the force ----

void CountryWarDailyRewardCityUITpl::SetInfo(int32_t level) {
    // The level is part of the text key: level 2 reads COUNTRY_WAR_CITY_LEVEL_2.
    cw::setText(c_text_level, Lang::get("COUNTRY_WAR_CITY_LEVEL_" + std::to_string(level)));
    cw::setText(c_city_count, Lang::format("当前占领N座", CountryWarUtils::OwnedCountOfCity(level)));
    // Icons go back even when the level has no config row, so the block then stands without
    // rewards instead of showing old ones.
    cw::returnIcons(ownerKey());
    if (auto row = CountryWarCityLevelConfig::Get(level))
        cw::showRewards(c_content_root ? c_content_root->node() : nullptr, row->pve_capture_reward_str, ownerKey());
}

void CountryWarDailyRewardCityUITpl::OnHide() {
    CountryWarDailyRewardCityUITplGen::OnHide();
    cw::returnIcons(ownerKey());
}

void CountryWarPVEDailyRewardUIDialog::OnAwake() {
    CountryWarPVEDailyRewardUIDialogGen::OnAwake();
    // The order matters: OnShow reads the block of a level at index level - 1, so the first must
    // be the one for level 1. A block may be null, which OnShow checks.
    _level_city = {cw::attach<CountryWarDailyRewardCityUITpl>(c_countrywardailyrewardcityuitpl1),
                   cw::attach<CountryWarDailyRewardCityUITpl>(c_countrywardailyrewardcityuitpl2),
                   cw::attach<CountryWarDailyRewardCityUITpl>(c_countrywardailyrewardcityuitpl3)};
}

// Adds up the daily rewards of all held cities. The first two fields of a part form the key and
// the third is the count per city. With two cities of level 1 giving "a:b:10|c:d:5" and one of
// level 3 giving "a:b:100", the totals are a:b 10 * 2 + 100 = 120 and c:d 5 * 2 = 10.
std::vector<std::pair<std::string, int64_t>> CountryWarPVEDailyRewardUIDialog::MergeReward() {
    engine::OrderedMap<std::string, int64_t> merged;
    for (int32_t level = 1; level <= 3; ++level) {
        const int32_t held = CountryWarUtils::OwnedCountOfCity(level);
        auto row = CountryWarCityLevelConfig::Get(level);
        // A level without a held city or without a config row adds nothing, so no entry with a
        // total of 0 is created for it.
        if (held < 1 || !row) continue;
        for (const auto& part : CountryWarUtils::SplitContentToList(row->pve_capture_reward_str, '|')) {
            const auto fields = CountryWarUtils::SplitContentToList(part, ':');
            // A part with fewer than three fields has no count and is skipped; fields after the
            // third are ignored.
            if (fields.size() < 3) continue;
            int64_t count = 0;
            auto [end, error] = std::from_chars(fields[2].data(), fields[2].data() + fields[2].size(), count);
            // The number must fill the whole field. An empty field, "10x" or a value too large for
            // 64 bits drops this part alone, and the rest of the string still counts.
            if (error != std::errc() || end != fields[2].data() + fields[2].size()) continue;
            merged[fields[0] + ":" + fields[1]] += count * held;
        }
    }
    std::vector<std::pair<std::string, int64_t>> out;
    for (const auto& [key, total] : merged) out.emplace_back(key, total);
    return out;
}

void CountryWarPVEDailyRewardUIDialog::OnShow() {
    CountryWarPVEDailyRewardUIDialogGen::OnShow();
    for (int32_t level = 1; level <= 3; ++level)
        if (auto* block = _level_city[level - 1]) block->SetInfo(level);
    cw::returnIcons(ownerKey());
    std::string items;
    // The totals are joined back into the config's own form, such as "a:b:120|c:d:10", because
    // showRewards takes a reward string. The separator is left out before the first entry.
    for (const auto& [key, total] : MergeReward())
        items += (items.empty() ? "" : "|") + key + ":" + std::to_string(total);
    cw::showRewards(c_content_reward ? c_content_reward->node() : nullptr, items, ownerKey());
}

void CountryWarPVEDailyRewardUIDialog::OnHide() {
    CountryWarPVEDailyRewardUIDialogGen::OnHide();
    cw::returnIcons(ownerKey());
}

void CountryWarPVEDailyRewardUIDialog::_OnClickButton_ok() {
    CountryWarPVEDailyRewardUIDialogGen::_OnClickButton_ok();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

// ---- war tasks ----

void CountryWarTaskItemUITpl::OnAwake() {
    CountryWarTaskItemUITplGen::OnAwake();
    _ui_thing_1 = cw::attach<UIThingClickTips>(c_uithinguitpl_1);
    _ui_thing_2 = cw::attach<UIThingClickTips>(c_uithinguitpl_2);
}

void CountryWarTaskItemUITpl::UpdateInfo(const CountryWarTaskInfo& task) {
    // Stored before the config test, so the receive button refers to this task even when its
    // config is missing and the rest of the item isn't filled.
    _cfg_id = task.task_id;
    if (!task.config) return;
    // When the reward can't be turned into things, the empty list taken instead hides both icons.
    auto things = ThingFactory::CreateThings(task.config->reward, false).value_or(std::vector<ThingPtr>{});
    UIThingClickTips* icons[] = {_ui_thing_1, _ui_thing_2};
    // The item has two icon slots: with one reward the second is hidden, and rewards after the
    // second aren't shown. The active state is set either way because a reused item may have had
    // it the other way round.
    for (std::size_t i = 0; i < 2; ++i) {
        if (!icons[i]) continue;
        const bool has = i < things.size() && things[i];
        icons[i]->node()->setActive(has);
        if (has) icons[i]->showThing(things[i]);
    }
    const int64_t target = task.config->task_value;
    cw::setText(c_text_name, Lang::format(task.config->content, target));
    cw::setText(c_text_progress, std::to_string(task.value) + "/" + std::to_string(target));
    // The slider takes the fraction done, 3 of 4 giving 0.75. A target of 0 or less gives 0 and
    // avoids the division.
    if (c_slider_progress) c_slider_progress->setValue(target > 0 ? static_cast<float>(task.value) / target : 0.0f);
    // The two buttons exclude each other, so exactly one of them is shown for any state.
    const bool ready = task.state != ServerShared::TaskState::NONE;
    cw::show(c_button_receive, ready);
    cw::show(c_button_cannot_receive, !ready);
}

void CountryWarTaskItemUITpl::_OnClickButton_receive() {
    CountryWarTaskItemUITplGen::_OnClickButton_receive();
    // The item doesn't change its own look here; it is redrawn when the dialog gets new task
    // information.
    CountryWarCommand::RequestTaskReceive(_cfg_id);
}

void CountryWarTaskUIDialog::OnAwake() {
    CountryWarTaskUIDialogGen::OnAwake();
    if (c_countrywartaskitemuitpl) _pool.SetTemplateObjectTemplate(c_countrywartaskitemuitpl->node());
}

void CountryWarTaskUIDialog::OnShowDialog(const engine::Any& param) {
    CountryWarTaskUIDialogGen::OnShowDialog(param);
    // Each opening starts on the season tab, whichever tab was left open before.
    _type = ServerShared::CountryWarTaskType::SEASON;
    // The observer goes on before the request is sent, so that the answer finds it attached.
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_TASK_INFO, {this, &CountryWarTaskUIDialog::_UpdateInfo},
                                   false);
    CountryWarCommand::RequestTaskInfo();
}

void CountryWarTaskUIDialog::OnHideDialog() {
    CountryWarTaskUIDialogGen::OnHideDialog();
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_TASK_INFO, {this, &CountryWarTaskUIDialog::_UpdateInfo});
}

std::vector<CountryWarTaskItemUITpl*> CountryWarTaskUIDialog::items() const {
    return _pool.GetActive(static_cast<int>(ownerKey()));
}

// Redraws the tab the player is on, so that news after a claim doesn't throw them back to the
// season tab.
void CountryWarTaskUIDialog::_UpdateInfo(const engine::Any&) {
    if (_type == ServerShared::CountryWarTaskType::SEASON)
        _Show(war().task_season_list, true);
    else
        _Show(war().task_main_list, false);
}

void CountryWarTaskUIDialog::_Show(const std::vector<CountryWarTaskInfo>& tasks, bool season) {
    // The chosen tab shows its lit image in place of its button, so only the other tab can be
    // tapped.
    cw::show(c_button_season, !season);
    cw::show(c_image_season_light, season);
    cw::show(c_button_all, season);
    cw::show(c_image_all_light, !season);
    _pool.Despawn(static_cast<int>(ownerKey()));
    for (const auto& task : tasks) {
        if (auto* item = _pool.Spawn(c_content_item ? c_content_item->node() : node(), static_cast<int>(ownerKey()))) {
            // The name is set anew on each redraw because a pooled item may carry the id of
            // another task.
            item->node()->setName("Scene_CountryWar_Task_" + std::to_string(task.task_id));
            item->UpdateInfo(task);
            item->node()->setAsLastSibling();
        }
    }
}

void CountryWarTaskUIDialog::_OnClickButton_season() {
    CountryWarTaskUIDialogGen::_OnClickButton_season();
    // The type is stored as well as shown, since _UpdateInfo picks its list by it. Switching tabs
    // uses the lists the proxy already holds and sends no request.
    _type = ServerShared::CountryWarTaskType::SEASON;
    _Show(war().task_season_list, true);
}

void CountryWarTaskUIDialog::_OnClickButton_all() {
    CountryWarTaskUIDialogGen::_OnClickButton_all();
    _type = ServerShared::CountryWarTaskType::ALL;
    _Show(war().task_main_list, false);
}

// ---- the war shop ----

void CountryWarShopItemUITpl::OnAwake() {
    CountryWarShopItemUITplGen::OnAwake();
    _ui_thing = cw::attach<UIThingClickTips>(c_uithinguitpl);
}

void CountryWarShopItemUITpl::UpdateInfo(const engine::Ptr<CountryWarShopConfig>& config) {
    // A null config is stored too, which makes a tap on the cell do nothing.
    _config = config;
    if (!config) return;
    auto things = ThingFactory::CreateThings(config->thing_des, false).value_or(std::vector<ThingPtr>{});
    if (!things.empty() && things.front()) {
        if (_ui_thing) _ui_thing->showThing(things.front());
        cw::setText(c_text_name, things.front()->name());
    }
    cw::setText(c_text_cost, std::to_string(config->cost));
    // A limit below 1 means no limit. Otherwise the purchases made so far are taken off: a limit
    // of 5 with 2 bought leaves 3.
    if (config->limit < 1) {
        _shenyu_count = 0;
        cw::setText(c_text_shenyu, Lang::get("不限"));
    } else {
        _shenyu_count = config->limit - war().GetShopBuyCount(config->cfg_id);
        cw::setText(c_text_shenyu, std::to_string(_shenyu_count));
    }
}

void CountryWarShopItemUITpl::onPointerClick(engine::PointerEventData&) {
    if (!_config) return;
    // The id is copied into the callback, so the request names the goods that were tapped even if
    // a redraw gives this cell another config before the player confirms.
    const int32_t cfg_id = _config->cfg_id;
    Utils::ShowShopBuyCountConfirm(
        _config->thing_des, kMoneyCountryWarCoin, _config->cost, _shenyu_count,
        {this, [cfg_id](int32_t count) { CountryWarCommand::RequestShopBuy(cfg_id, count); }}, false, {}, true);
}

void CountryWarShopUITpl::OnAwake() {
    CountryWarShopUITplGen::OnAwake();
    _l_item = cw::attach<CountryWarShopItemUITpl>(c_countrywarshopitemuitpl_1);
    _r_item = cw::attach<CountryWarShopItemUITpl>(c_countrywarshopitemuitpl_2);
}

void CountryWarShopUITpl::UpdateInfo(const engine::Ptr<CountryWarShopConfig>& left,
                                     const engine::Ptr<CountryWarShopConfig>& right) {
    if (_l_item) {
        if (left) _l_item->node()->setName("Scene_CountryWar_Shop_" + std::to_string(left->cfg_id));
        _l_item->UpdateInfo(left);
    }
    if (_r_item) {
        // Only the right cell can be without goods, on the last line of an odd number. It is
        // switched on as well as off, because a pooled line may have been such a last line before.
        _r_item->node()->setActive(static_cast<bool>(right));
        if (right) {
            _r_item->node()->setName("Scene_CountryWar_Shop_" + std::to_string(right->cfg_id));
            _r_item->UpdateInfo(right);
        }
    }
}

void CountryWarShopUIDialog::OnAwake() {
    CountryWarShopUIDialogGen::OnAwake();
    if (c_countrywarshopuitpl) _pool.SetTemplateObjectTemplate(c_countrywarshopuitpl->node());
}

void CountryWarShopUIDialog::OnShow() {
    CountryWarShopUIDialogGen::OnShow();
    User::observer.attach(User::OBSERVER_MONEY_CHANGE, {this, &CountryWarShopUIDialog::_OnMoneyChange}, false);
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_SHOP_INFO, {this, &CountryWarShopUIDialog::_UpdateInfo},
                                   false);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &CountryWarShopUIDialog::_UpdateSeconds});
    // Called once by hand, so the remaining time stands there at once and not only after the first
    // second.
    _UpdateSeconds();
    // The shop is drawn with the purchase counts already held; the answer to the request below
    // brings a second redraw through the observer.
    _UpdateInfo();
    CountryWarCommand::RequestShopGet();
    // Opening the shop turns off its red dot.
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::COUNTRY_WAR_SHOP, false);
}

void CountryWarShopUIDialog::OnHide() {
    CountryWarShopUIDialogGen::OnHide();
    User::observer.detach(User::OBSERVER_MONEY_CHANGE, {this, &CountryWarShopUIDialog::_OnMoneyChange});
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_SHOP_INFO, {this, &CountryWarShopUIDialog::_UpdateInfo});
    // The timer is taken off with the observers; left registered, it would go on updating a hidden
    // dialog.
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &CountryWarShopUIDialog::_UpdateSeconds});
}

std::vector<CountryWarShopUITpl*> CountryWarShopUIDialog::lines() const {
    return _pool.GetActive(static_cast<int>(ownerKey()));
}

void CountryWarShopUIDialog::_OnMoneyChange(const engine::Any&) {
    cw::setText(c_text_coin, std::to_string(User::country_war_coin));
}

void CountryWarShopUIDialog::_UpdateSeconds() {
    const auto& cfg = war().season_cfg();
    // Seconds until the season ends, or 0 while there is no season config: an end at 1000 and a
    // time of 940 leave 60.
    const int32_t left = cfg ? cfg->end_time() - Tavrel::TimeUtil::now() : 0;
    cw::setText(c_text_time, Lang::get("剩余时间：") + " " +
                                 Tavrel::TimeUtil::GetTimeStrDDHHMMSS(left, Lang::get("TIME_UNIT_DAY"), ":", ":", ""));
}

void CountryWarShopUIDialog::_UpdateInfo(const engine::Any&) {
    _pool.Despawn(static_cast<int>(ownerKey()));
    // The coin text is otherwise written only when the money changes, so a redraw has to fill it
    // as well.
    _OnMoneyChange();
    std::vector<engine::Ptr<CountryWarShopConfig>> rows;
    // The rows are first gathered in a vector, because the loop below needs them by index to take
    // two at a time.
    for (const auto& [id, row] : CountryWarShopConfig::ConfigMap()) rows.push_back(row.get());
    // Two goods share a line. Five rows make the pairs (0, 1), (2, 3) and (4, none), the missing
    // partner being passed as null.
    for (std::size_t i = 0; i < rows.size(); i += 2) {
        auto* line = _pool.Spawn(c_content_item ? c_content_item->node() : node(), static_cast<int>(ownerKey()));
        if (!line) continue;
        line->UpdateInfo(rows[i], i + 1 < rows.size() ? rows[i + 1] : nullptr);
        line->node()->setAsLastSibling();
    }
}
