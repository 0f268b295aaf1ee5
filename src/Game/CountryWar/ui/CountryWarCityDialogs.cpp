/*
 * Fills three pop-ups about one war city from the proxy's cached state, the config rows and the
 * battle list the server sends. Each dialog takes the city id out of its opening argument through
 * cityOf. The information and battle dialogs then fill themselves in an observer callback that is
 * attached on show and detached on hide, while the declared-guild dialog reads the proxy once on
 * show. Rows come from object pools and reward icons from a shared store, both booked under the
 * dialog's ownerKey, so a refill first gives back what that key holds.
 */
#include "Game/CountryWar/ui/CountryWarCityDialogs.h"

#include <algorithm>

#include "Game/CountryWar/CountryWarCommand.h"
#include "Game/CountryWar/CountryWarConfigs.h"
#include "Game/CountryWar/CountryWarUtils.h"
#include "Game/CountryWar/ui/CountryWarDialogs.h"
#include "Game/CountryWar/ui/CountryWarWidgets.h"
#include "Game/Item/widgets/UIThing.h"
#include "engine/core/Log.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
// Each constant pairs a screen class with its layout path. Nothing below reads them by name, and
// the code that opens the dialogs names the type alone, so constructing them is their whole use.
const Tavrel::ScreenClass<CountryWarCityInfoUIDialog> kInfo{"CountryWar/CountryWarCityInfoUIDialog"};
const Tavrel::ScreenClass<CountryWarCityPKReportUIDialog> kReports{"CountryWar/CountryWarCityPKReportUIDialog"};
const Tavrel::ScreenClass<ItemCWCityPKReportUITpl> kReport{"CountryWar/Tpl/ItemCWCityPKReportUITpl"};
const Tavrel::ScreenClass<CountryWarAllDeclareGuildUIDialog> kDeclared{"CountryWar/CountryWarAllDeclareGuildUIDialog"};
const Tavrel::ScreenClass<ItemCWDeclareGuildUITpl> kDeclaredLine{"CountryWar/Tpl/ItemCWDeclareGuildUITpl"};

// An argument that is empty or holds another type gives city 0. The stored type must be exactly
// int32_t for the id to be found.
int32_t cityOf(const engine::Any& param) {
    if (const auto* id = param.tryGet<int32_t>()) return *id;
    return 0;
}
}  // namespace

// The reward string depends on the city's level row and on the kind of the current war, not on the
// city alone. Callers get an empty string when the level has no row.
std::string CountryWarCaptureReward(const CountryWarCityConfig& city) {
    auto level = CountryWarCityLevelConfig::Get(city.level);
    if (!level) {
        engine::log::error("city level config is null! level = {}", city.level);
        return {};
    }
    return CountryWarUtils::IsCurrentPVP() ? level->pvp_capture_reward_str : level->pve_capture_reward_str;
}

// ---- city information ----

void CountryWarCityInfoUIDialog::OnAwake() {
    CountryWarCityInfoUIDialogGen::OnAwake();
    // The bound icon is hidden because the rewards are put into c_content_reward when the city is
    // filled in.
    cw::show(c_uithinguitpl, false);
}

void CountryWarCityInfoUIDialog::OnShowDialog(const engine::Any& param) {
    CountryWarCityInfoUIDialogGen::OnShowDialog(param);
    // The opening argument is handed on with the subscription, since _UpdateInfo takes the city id
    // from its argument and nothing else here passes it one.
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_CITY_INFO_UPDATE,
                                   {this, &CountryWarCityInfoUIDialog::_UpdateInfo}, true, param);
}

void CountryWarCityInfoUIDialog::OnHideDialog() {
    CountryWarCityInfoUIDialogGen::OnHideDialog();
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_CITY_INFO_UPDATE,
                                   {this, &CountryWarCityInfoUIDialog::_UpdateInfo});
    // Gives back the city picture and reward icons taken under this key.
    cw::returnIcons(ownerKey());
}

void CountryWarCityInfoUIDialog::_UpdateInfo(const engine::Any& arg) {
    // An update can arrive while the dialog is open, so the icons of the previous fill go back
    // before new ones are taken under the same key.
    cw::returnIcons(ownerKey());
    _city_id = cityOf(arg);
    auto row = CountryWarCityConfig::Get(_city_id);
    auto city = CountryWarProxy::getInstance().GetCityInfo(_city_id);
    cw::setCityLogo(c_image_city, _city_id, ownerKey());
    // Without a config row only the id and the picture have changed; the texts and rewards below
    // are left untouched.
    if (!row) return;
    cw::setText(c_text_city_name, row->name());
    cw::setText(c_text_city_level, "Lv: " + std::to_string(row->level));
    cw::setText(c_text_attack_condition, row->attack_condition.empty() ? Lang::get("无") : row->AttackCondition2Lang());
    // The score is shown in a PVP season only; otherwise the field reads as none.
    cw::setText(c_text_score,
                CountryWarUtils::IsCurrentPVP() ? Lang::format("COUNTRY_WAR_DESC_3", row->score) : Lang::get("NONE"));
    // Without the map's state of the city its holder and garrison are not known yet.
    cw::setText(c_text_guild_name, city ? CountryWarUtils::GuildOrForceName(city->gid(), city->guild_name())
                                        : CountryWarUtils::GetCurrentMapForceName());
    cw::setText(c_text_team_count, std::to_string(city ? city->team_count() : 0));
    cw::showRewards(c_content_reward ? c_content_reward->node() : nullptr, CountryWarCaptureReward(*row), ownerKey());
}

void CountryWarCityInfoUIDialog::_OnClickButton_ok() {
    CountryWarCityInfoUIDialogGen::_OnClickButton_ok();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void CountryWarCityInfoUIDialog::_OnClickButton_city_pk_report() {
    CountryWarCityInfoUIDialogGen::_OnClickButton_city_pk_report();
    // The id is copied first so that nothing reads a member of this dialog once its pop-up has
    // been removed.
    const int32_t city = _city_id;
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    CountryWarDialogs::OpenCityPKReport(city);
}

// ---- one battle of a city ----

void ItemCWCityPKReportUITpl::SetInfo(const CountryWarPKPtr& pk) {
    // Rows are pooled and may still show the marks of an earlier battle, so all four go off before
    // one per side is switched on.
    for (auto* image : {&c_image_win_1, &c_image_lose_1, &c_image_win_2, &c_image_lose_2}) cw::show(*image, false);
    // Stored before the null check, so a row given no battle doesn't keep the previous one for its
    // replay button.
    _pk = pk;
    if (!pk) return;
    cw::setText(c_text_time, Tavrel::TimeUtil::GetStrYMMDD(pk->battle_time()));
    cw::setText(c_text_guild_name_1, CountryWarUtils::GuildOrForceName(pk->attack_gid(), pk->attack_guild_name()));
    cw::setText(c_text_guild_name_2, CountryWarUtils::GuildOrForceName(pk->defend_gid(), pk->defend_guild_name()));
    // Side 1 is the attacker and side 2 the defender. Result 1 lights win on side 1 and lose on
    // side 2; every other value, 0 or 2 for example, lights lose on side 1 and win on side 2.
    const bool attacker_won = pk->result() == 1;
    cw::show(attacker_won ? c_image_win_1 : c_image_lose_1, true);
    cw::show(attacker_won ? c_image_lose_2 : c_image_win_2, true);
}

void ItemCWCityPKReportUITpl::_OnClickButton_pk() {
    ItemCWCityPKReportUITplGen::_OnClickButton_pk();
    // The pop-up closes only when PlayReport returns true; otherwise the player stays on the list.
    if (CountryWarUtils::PlayReport(_pk)) Tavrel::PopUpManager::instance().RemovePopUp();
}

// ---- a city's battles ----

void CountryWarCityPKReportUIDialog::OnAwake() {
    CountryWarCityPKReportUIDialogGen::OnAwake();
    // The row placed in the layout becomes the pool's template, so this has to run before the
    // first Spawn.
    if (c_itemcwcitypkreportuitpl) _pool.SetTemplateObjectTemplate(c_itemcwcitypkreportuitpl->node());
}

void CountryWarCityPKReportUIDialog::OnShowDialog(const engine::Any& param) {
    CountryWarCityPKReportUIDialogGen::OnShowDialog(param);
    _city_id = cityOf(param);
    // Subscribed before the request goes out, so the reply can't arrive without a listener. Until
    // then the dialog has no battles to show.
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_CITY_PK_LIST,
                                   {this, &CountryWarCityPKReportUIDialog::_UpdateInfo}, false);
    CountryWarCommand::RequestGetCityPKList(_city_id);
}

void CountryWarCityPKReportUIDialog::OnHideDialog() {
    CountryWarCityPKReportUIDialogGen::OnHideDialog();
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_CITY_PK_LIST,
                                   {this, &CountryWarCityPKReportUIDialog::_UpdateInfo});
    // The rows go to the pool's hide layer here, while a refill in _UpdateInfo uses the plain
    // Despawn because it spawns again at once.
    _pool.DespawnToHideLayer(static_cast<int>(ownerKey()));
}

std::vector<ItemCWCityPKReportUITpl*> CountryWarCityPKReportUIDialog::items() const {
    return _pool.GetActive(static_cast<int>(ownerKey()));
}

void CountryWarCityPKReportUIDialog::_UpdateInfo(const engine::Any& arg) {
    // Clearing comes before the type check, so a notification without a battle list leaves the
    // dialog empty instead of showing old rows.
    _pool.Despawn(static_cast<int>(ownerKey()));
    const auto* list = arg.tryGet<google::protobuf::RepeatedPtrField<ProtoMessage::MsgCountryWarPKInfo>>();
    if (!list) return;
    std::vector<CountryWarPKPtr> battles;
    // Each message is copied into its own shared pointer, because a row keeps its battle for the
    // replay button after the notified list may be gone.
    for (const auto& pk : *list) battles.push_back(std::make_shared<ProtoMessage::MsgCountryWarPKInfo>(pk));
    // Later battle times come first, and the stable sort keeps the received order among equal
    // ones: times 10, 30a, 30b become 30a, 30b, 10.
    std::stable_sort(battles.begin(), battles.end(), [](const CountryWarPKPtr& a, const CountryWarPKPtr& b) {
        return a->battle_time() > b->battle_time();
    });
    for (const auto& battle : battles) {
        if (!battle) continue;
        if (auto* item = _pool.Spawn(c_content_pk ? c_content_pk->node() : node(), static_cast<int>(ownerKey()))) {
            item->SetInfo(battle);
            // A reused row can still sit at an old place among its siblings; moving each one to
            // the end makes the display follow the sorted order.
            item->node()->setAsLastSibling();
        }
    }
}

// ---- the guilds that declared ----

void ItemCWDeclareGuildUITpl::ShowGuild(int32_t index, const std::string& guild_name) {
    cw::setText(c_text_rank, std::to_string(index));
    cw::setText(c_text_guild_name, guild_name);
}

void CountryWarAllDeclareGuildUIDialog::OnAwake() {
    CountryWarAllDeclareGuildUIDialogGen::OnAwake();
    if (c_itemcwembattleteamuitpl) _pool.SetTemplateObjectTemplate(c_itemcwembattleteamuitpl->node());
}

void CountryWarAllDeclareGuildUIDialog::OnShowDialog(const engine::Any& param) {
    CountryWarAllDeclareGuildUIDialogGen::OnShowDialog(param);
    // This class has no hide handler of its own, so the lines of an earlier opening are cleared
    // here.
    _pool.Despawn(static_cast<int>(ownerKey()));
    // The number counts attackers only. For a list of defender, guild A, guild B the lines read 1
    // for A and 2 for B.
    int32_t counter = 1;
    for (const auto& embattle : CountryWarProxy::getInstance().GetEmbattleInfoList(cityOf(param))) {
        if (!embattle || !embattle->is_attacker()) continue;
        if (auto* line = _pool.Spawn(c_content_guild_name ? c_content_guild_name->node() : node(),
                                     static_cast<int>(ownerKey()))) {
            line->ShowGuild(counter, CountryWarUtils::GuildOrForceName(embattle->gid(), embattle->guild_name()));
            line->node()->setAsLastSibling();
        }
        // Advances even if the pool gave no line, so the later guilds keep their numbers.
        ++counter;
    }
}

std::vector<ItemCWDeclareGuildUITpl*> CountryWarAllDeclareGuildUIDialog::lines() const {
    return _pool.GetActive(static_cast<int>(ownerKey()));
}

void CountryWarAllDeclareGuildUIDialog::_OnClickButton_ok() {
    CountryWarAllDeclareGuildUIDialogGen::_OnClickButton_ok();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
