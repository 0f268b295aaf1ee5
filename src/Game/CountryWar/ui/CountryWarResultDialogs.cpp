/*
 * Shows battle results from the proxy's queue of unseen ones, either one per dialog or all in a
 * list, and the day's war messages in a third dialog. The single-result dialog takes the front
 * entry on show and, on hide, schedules a look at what is left, so the queue itself carries the
 * state between dialogs. Replays close their dialog first and continue through a callback on
 * ResultChain. List lines come from pools keyed by the owning dialog.
 */
#include "Game/CountryWar/ui/CountryWarResultDialogs.h"

#include "Game/CountryWar/CountryWarCommand.h"
#include "Game/CountryWar/CountryWarConfigs.h"
#include "Game/CountryWar/CountryWarUtils.h"
#include "Game/CountryWar/ui/CountryWarDialogs.h"
#include "Game/CountryWar/ui/CountryWarWidgets.h"
#include "Game/Guild/GuildProxy.h"
#include "framework/core/Global.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {

// Each of these constants ties a dialog or line class to its layout path; their constructors do
// the work at static initialization.
const Tavrel::ScreenClass<CountryWarDirectResultUIDialog> kDirect{"CountryWar/CountryWarDirectResultUIDialog"};
const Tavrel::ScreenClass<CountryWarOwnGuildNewResultUIDialog> kList{"CountryWar/CountryWarOwnGuildNewResultUIDialog"};
const Tavrel::ScreenClass<ItemCWOwnGuildNewResultUITpl> kListLine{"CountryWar/Tpl/ItemCWOwnGuildNewResultUITpl"};
const Tavrel::ScreenClass<CountryWarTodayWarInfoUIDialog> kToday{"CountryWar/CountryWarTodayWarInfoUIDialog"};
const Tavrel::ScreenClass<ItemCWTodayWarInfoUITpl> kTodayLine{"CountryWar/Tpl/ItemCWTodayWarInfoUITpl"};

CountryWarProxy& war() { return CountryWarProxy::getInstance(); }

// Outlives the dialog that scheduled it: the chain of results goes on from the holder's queue.
class ResultChain : public engine::Object {
  public:
    static ResultChain& instance() {
        static ResultChain chain;
        return chain;
    }
    // The queue is read when the callback runs, not when it was scheduled, so results that arrived
    // in between are included and an empty queue ends the walk.
    void openNextIfAny() {
        if (!war().not_look_pk_report_queue.empty()) CountryWarDialogs::OpenDirectResult();
    }
    void reopenList() { CountryWarDialogs::OpenNewResult(true); }
};

}  // namespace

// Result 1 is a win for the attacker and 2 a win for the defender. With the player's guild as
// defender and result 2, `won` becomes true and COUNTRY_WAR_DESC_25 is filled with the attacker's
// name; result 1 gives COUNTRY_WAR_DESC_26. Each side's line names the opponent, not the own
// guild.
std::string CountryWarResultLine(const ProtoMessage::MsgCountryWarPKInfo& pk, const std::string& date, bool& won) {
    won = false;
    const auto& guild = GuildProxy::getInstance().Guild();
    const std::string own = guild ? guild->gid() : std::string();
    const std::string city = cw::cityName(pk.city_id());
    // Without this test a player with no guild, whose id is empty here, would match a battle in
    // which one side's id is empty too.
    if (own.empty()) return {};
    if (own == pk.attack_gid()) {
        won = pk.result() == 1;
        return Lang::format(won ? "COUNTRY_WAR_DESC_25" : "COUNTRY_WAR_DESC_26", date, pk.defend_guild_name(), city);
    }
    if (own == pk.defend_gid()) {
        won = pk.result() == 2;
        return Lang::format(won ? "COUNTRY_WAR_DESC_25" : "COUNTRY_WAR_DESC_26", date, pk.attack_guild_name(), city);
    }
    return {};
}

// ---- one result at a time ----

void CountryWarDirectResultUIDialog::OnShowDialog(const engine::Any& param) {
    CountryWarDirectResultUIDialogGen::OnShowDialog(param);
    // Set again on each show, because _Replay may have cleared it in an earlier one.
    _scan_next = true;
    auto& queue = war().not_look_pk_report_queue;
    if (queue.empty()) return;
    _pk_info = queue.front();
    queue.pop_front();
    // A null entry has already left the queue at this point, so closing the dialog moves on to the
    // one after it.
    if (!_pk_info) return;
    bool won = false;
    const std::string line =
        CountryWarResultLine(*_pk_info, Tavrel::TimeUtil::GetStrYMMDDHHMMSS(_pk_info->battle_time()), won);
    cw::show(c_sceneobject_victory, won);
    cw::show(c_sceneobject_fail, !won);
    cw::setCityLogo(c_image_city, _pk_info->city_id(), ownerKey());
    // A lost city's picture is greyed.
    if (c_image_city) c_image_city->setColor(won ? engine::Color{1, 1, 1, 1} : engine::Color{0.55f, 0.55f, 0.55f, 1});
    // When the guild fought on neither side the line is empty and both texts stay hidden.
    cw::show(c_text_content_1, won && !line.empty());
    cw::show(c_text_content_2, !won && !line.empty());
    if (!line.empty()) cw::setText(won ? c_text_content_1 : c_text_content_2, line);
    CountryWarCommand::RequestClosePKPanel(_pk_info->pk_id());
}

void CountryWarDirectResultUIDialog::OnHideDialog() {
    CountryWarDirectResultUIDialogGen::OnHideDialog();
    // After a replay was chosen the flag is false and nothing is scheduled here: PlayReport's
    // callback continues the walk, so the next result doesn't open over the replay.
    if (_scan_next)
        Tavrel::Global::Instance()->registerScheduleOnce(kNextSeconds,
                                                         {&ResultChain::instance(), &ResultChain::openNextIfAny});
}

void CountryWarDirectResultUIDialog::_OnClickImage_close() {
    CountryWarDirectResultUIDialogGen::_OnClickImage_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void CountryWarDirectResultUIDialog::_Replay() {
    // This has to come before RemovePopUp, because the closing leads to OnHideDialog, which reads
    // the flag.
    _scan_next = false;
    // The local copy keeps the battle at hand after the removal, when this dialog and its members
    // may be gone.
    CountryWarPKPtr pk = _pk_info;
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    CountryWarUtils::PlayReport(pk, {&ResultChain::instance(), &ResultChain::openNextIfAny});
}

void CountryWarDirectResultUIDialog::_OnClickButton_report_1() {
    CountryWarDirectResultUIDialogGen::_OnClickButton_report_1();
    _Replay();
}

void CountryWarDirectResultUIDialog::_OnClickButton_report_2() {
    CountryWarDirectResultUIDialogGen::_OnClickButton_report_2();
    _Replay();
}

// ---- all the results ----

void ItemCWOwnGuildNewResultUITpl::ShowInfo(const CountryWarPKPtr& pk) {
    // Kept for the replay button, which plays the battle of the line that was tapped.
    _pk_info = pk;
    if (!pk) return;
    bool won = false;
    const std::string line = CountryWarResultLine(*pk, Tavrel::TimeUtil::GetStrYMMDD(pk->battle_time()), won);
    if (!line.empty()) cw::setText(c_text_content, line);
}

void ItemCWOwnGuildNewResultUITpl::_OnClickButton_pk_report() {
    ItemCWOwnGuildNewResultUITplGen::_OnClickButton_pk_report();
    Tavrel::PopUpManager::instance().RemovePopUp<CountryWarOwnGuildNewResultUIDialog>();
    // The list closes for the replay and reopenList brings it back afterwards, unlike the single
    // result, which goes on to the next battle.
    CountryWarUtils::PlayReport(_pk_info, {&ResultChain::instance(), &ResultChain::reopenList});
}

void CountryWarOwnGuildNewResultUIDialog::OnAwake() {
    CountryWarOwnGuildNewResultUIDialogGen::OnAwake();
    if (c_itemcwownguildnewresultuitpl) _pool.SetTemplateObjectTemplate(c_itemcwownguildnewresultuitpl->node());
}

void CountryWarOwnGuildNewResultUIDialog::OnShowDialog(const engine::Any& param) {
    CountryWarOwnGuildNewResultUIDialogGen::OnShowDialog(param);
    // Lines left from an earlier show go back to the pool first; otherwise the new ones would be
    // added below them.
    _pool.Despawn(static_cast<int>(ownerKey()));
    // Without a param the list empties the queue, so those battles don't open again as unseen.
    // With one it reads not_look_pk_report_list and leaves it unchanged, which lets the list be
    // shown again after a replay, when the queue is already drained.
    if (param.empty()) {
        auto& queue = war().not_look_pk_report_queue;
        while (!queue.empty()) {
            _Add(queue.front());
            queue.pop_front();
        }
    } else {
        for (const auto& pk : war().not_look_pk_report_list) _Add(pk);
    }
}

void CountryWarOwnGuildNewResultUIDialog::_Add(const CountryWarPKPtr& pk) {
    if (auto* line =
            _pool.Spawn(c_content_situation ? c_content_situation->node() : node(), static_cast<int>(ownerKey()))) {
        line->ShowInfo(pk);
        // A reused line may still hold its old place among the children; moving each to the end
        // keeps the order of the source list.
        line->node()->setAsLastSibling();
    }
}

std::vector<ItemCWOwnGuildNewResultUITpl*> CountryWarOwnGuildNewResultUIDialog::lines() const {
    return _pool.GetActive(static_cast<int>(ownerKey()));
}

void CountryWarOwnGuildNewResultUIDialog::_OnClickButton_ok() {
    CountryWarOwnGuildNewResultUIDialogGen::_OnClickButton_ok();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

// ---- the day's war log ----

void ItemCWTodayWarInfoUITpl::SetInfo(const ProtoMessage::MsgCountryWarMessageInfo& message) {
    // showMessage fills the widgets and returns the city the message is about, which the go button
    // needs later.
    _city_id = cw::showMessage(message, c_image_city, c_text_city_name, c_text_info, ownerKey());
}

void ItemCWTodayWarInfoUITpl::_OnClickButton_go() {
    ItemCWTodayWarInfoUITplGen::_OnClickButton_go();
    // Copied before the removal, since this line belongs to the dialog being closed.
    const int32_t city = _city_id;
    Tavrel::PopUpManager::instance().RemovePopUp<CountryWarTodayWarInfoUIDialog>();
    CountryWarUtils::MoveTo(city);
    CountryWarDialogs::OpenEmbattle(city);
}

void CountryWarTodayWarInfoUIDialog::OnAwake() {
    CountryWarTodayWarInfoUIDialogGen::OnAwake();
    if (c_itemcwtodaywarinfouitpl) _pool.SetTemplateObjectTemplate(c_itemcwtodaywarinfouitpl->node());
}

void CountryWarTodayWarInfoUIDialog::OnShowDialog(const engine::Any& param) {
    CountryWarTodayWarInfoUIDialogGen::OnShowDialog(param);
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_UPDATE_NEW_MESSAGE,
                                   {this, &CountryWarTodayWarInfoUIDialog::_UpdateInfo});
}

void CountryWarTodayWarInfoUIDialog::OnHideDialog() {
    CountryWarTodayWarInfoUIDialogGen::OnHideDialog();
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_UPDATE_NEW_MESSAGE,
                                   {this, &CountryWarTodayWarInfoUIDialog::_UpdateInfo});
    _pool.DespawnToHideLayer(static_cast<int>(ownerKey()));
}

std::vector<ItemCWTodayWarInfoUITpl*> CountryWarTodayWarInfoUIDialog::items() const {
    return _pool.GetActive(static_cast<int>(ownerKey()));
}

void CountryWarTodayWarInfoUIDialog::_UpdateInfo(const engine::Any&) {
    // The filter accepts each message, so the log shows whatever showMessages offers it.
    cw::showMessages(_pool, c_content_info ? c_content_info->node() : node(), ownerKey(),
                     [](const auto&) { return true; });
}
