/*
 * Fills two pop-ups with pooled rows: the player's point fights and the reward tables. The report
 * dialog asks the arena manager for the list when it is shown, and the reply is sorted and drawn;
 * a row keeps its own report so that a later click can decode and replay it. The reward dialog is
 * loaded and filled before it is added as a pop-up, from config rows and without a request. Reward
 * icons come from a pool shared beyond these dialogs, so a row has to hand its icons back when it
 * is refilled or destroyed.
 */
#include "Game/HonorArena/ui/HonorArenaDialogs.h"

#include "Game/HonorArena/ui/HonorArenaShared.h"

#include <algorithm>

#include "Game/Battle/FightOpponent.h"
#include "Game/Battle/StoredReport.h"
#include "Game/Campaign/FightScreens.h"
#include "Game/Common/PictureUtils.h"
#include "Game/HonorArena/HonorArenaConfigs.h"
#include "Game/HonorArena/HonorArenaDataManager.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/FaceBorder.h"
#include "Game/Player/UserSession.h"
#include "engine/core/Log.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/NetUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "protocol/GameUtils.h"

namespace {

const Tavrel::ScreenClass<HonorArenaFightReportUIDialog> kReports{HonorArenaFightReportUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<HonorArenaAwardUIDialog> kAwards{HonorArenaAwardUIDialog::PREFAB_PATH};

using honorarena::setText;
using honorarena::show;

}  // namespace

// ---- fight reports ----

bool HonorArenaReportItemUITpl::_isMySelfAttacker() const { return _report_data.attacker_uid() == UserSession::uid; }

// Turns a report, which is written as attacker and defender, into the player's own view: the face,
// frame and name are the opponent's, the points are the player's.
void HonorArenaReportItemUITpl::updateShow(const ProtoMessage::MsgHonorArenaPointReport& report) {
    // Stored before anything else because _isMySelfAttacker() reads this copy, and so does the
    // replay button later.
    _report_data = report;
    const bool mine = _isMySelfAttacker();
    // The player won if the two flags agree. As defender (false) against a failed attack (false)
    // the comparison gives true, a win.
    const bool won = mine == report.is_attack_win();
    show(c_img_win, won);
    show(c_img_lose, !won);
    if (c_img_challenger_face)
        c_img_challenger_face->setSprite(
            Utils::loadUserFace(mine ? report.defender_face() : report.attacker_face(), ownerKey()));
    honorarena::loadFrame(c_image_face_frame, mine ? report.defender_face_frame_id() : report.attacker_face_frame_id());
    const int32_t before = mine ? report.attacker_point_before() : report.defender_point_before();
    const int32_t after = mine ? report.attacker_point_after() : report.defender_point_after();
    const std::string result = Lang::get(won ? "SUCCESS" : "FAIL");
    // The point change is coloured by the result and starts on a new line, for example "100->112"
    // in green after a win.
    const std::string points = std::string(won ? "<color=#00FF00>" : "<color=#FF0000>") + "\n" + Lang::get("POINT") +
                               ":" + std::to_string(before) + "->" + std::to_string(after) + "</color>";
    setText(c_text_challenge_time, Tavrel::TimeUtil::formatTime(report.time(), "yyyy-MM-dd HH:mm:ss"));
    setText(c_text_challenger_fightpower,
            Lang::format(mine ? "ARENA_REPORT_SUBTITLE_2" : "ARENA_REPORT_SUBTITLE_1",
                         mine ? report.defender_name() : report.attacker_name(), result, points));
}

void HonorArenaReportItemUITpl::_OnClickbtn_view_fight() {
    // A report without fight data and one that no longer decodes get the same notice, and in both
    // cases the dialog stays open.
    if (_report_data.fight_data().empty()) return Prompt::autoAlert(Lang::get("BATTLE_REPORT_EXPIRE"));
    ProtoMessage::MsgLobbyBattleReport report;
    if (!DecodeStoredReport(_report_data.fight_data(), report))
        return Prompt::autoAlert(Lang::get("BATTLE_REPORT_EXPIRE"));
    const bool mine = _isMySelfAttacker();
    // The opponent is registered before the replay starts; the last argument tells whether the
    // player was the attacker.
    if (mine)
        FightOpponent::set(_report_data.defender_face(), _report_data.defender_face_frame_id(),
                           _report_data.defender_name(), true);
    else
        FightOpponent::set(_report_data.attacker_face(), _report_data.attacker_face_frame_id(),
                           _report_data.attacker_name(), false);
    // Worked out here because the next line moves the report away. The names go in as attacker and
    // defender, whichever side the player was on.
    const bool win = mine == report.report().is_attack_win();
    honorarena::replay(_report_data.attacker_name(), _report_data.defender_name(), std::move(report), win);
    Tavrel::PopUpManager::instance().RemovePopUp<HonorArenaFightReportUIDialog>();
}

void HonorArenaFightReportUIDialog::Open() {
    Tavrel::PopUpManager::instance().AddPopUp<HonorArenaFightReportUIDialog>(
        {.show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f});
}

void HonorArenaFightReportUIDialog::OnAwake() {
    HonorArenaFightReportUIDialogGen::OnAwake();
    _pool = std::make_unique<Tavrel::SceneObjectPool<HonorArenaReportItemUITpl>>();
    if (c_honorarenareportitemuitpl) _pool->SetTemplateObjectTemplate(c_honorarenareportitemuitpl->node());
}

// The rows are drawn when the reply arrives, so the dialog opens with whatever the pool held
// before and showReports() replaces it.
void HonorArenaFightReportUIDialog::OnShowDialog(const engine::Any& param) {
    HonorArenaFightReportUIDialogGen::OnShowDialog(param);
    HonorArenaDataManager::getInstance().FetchPointReport({this, &HonorArenaFightReportUIDialog::showReports});
}

void HonorArenaFightReportUIDialog::showReports(const ProtoMessage::MsgHonorArenaPointReportList& list) {
    if (!_pool) return;
    // Rows from an earlier reply go back to the pool first, so calling this again replaces the
    // list and does not extend it.
    _pool->DespawnToHideLayer(0);
    std::vector<ProtoMessage::MsgHonorArenaPointReport> reports(list.report().begin(), list.report().end());
    // Newest first; reports with equal times keep the order of the reply because the sort is
    // stable.
    std::stable_sort(reports.begin(), reports.end(), [](const auto& a, const auto& b) { return a.time() > b.time(); });
    engine::Node* content = c_report_content ? c_report_content->node() : nullptr;
    for (std::size_t i = 0; i < reports.size(); ++i)
        if (HonorArenaReportItemUITpl* row = _pool->Spawn(content, 0)) {
            // A pooled row may return at its old place among the siblings, so it is moved to the
            // end to keep the drawn order equal to the sorted one.
            row->node()->setAsLastSibling();
            row->node()->setName("Report_" + std::to_string(i + 1));
            row->updateShow(reports[i]);
        }
}

void HonorArenaFightReportUIDialog::_OnClickbtn_close() {
    HonorArenaFightReportUIDialogGen::_OnClickbtn_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

// ---- rewards ----

std::string HonorArenaAwardUITpl::bracketText(int32_t start, int32_t next_start) {
    return next_start != 0 ? std::to_string(start) + "-" + std::to_string(next_start - 1) : std::to_string(start) + "+";
}

// Places 1 to 3 have a picture and later ones a text. A bracket starting at 4 with the next at 11
// reads "4-10".
void HonorArenaAwardUITpl::showPointAward(int32_t start, int32_t next_start, const std::string& award) {
    show(c_image_1, start == 1);
    show(c_image_2, start == 2);
    show(c_image_3, start == 3);
    show(c_text_other, start > 3);
    setText(c_text_other, bracketText(start, next_start));
    _showAward(award);
}

// Here the number is a result, not a rank: 1 and 2 have pictures, and values above 3 take their
// text from the language key ending in that number.
void HonorArenaAwardUITpl::showPromotionAward(int32_t achievement, const std::string& award) {
    show(c_image_1, achievement == 1);
    show(c_image_2, achievement == 2);
    show(c_image_3, false);
    show(c_text_other, achievement > 3);
    setText(c_text_other, Lang::get("HONOR_ARENA_ACHIEVEMENT_" + std::to_string(achievement)));
    _showAward(award);
}

void HonorArenaAwardUITpl::_showAward(const std::string& award) {
    UIThingClickTipsPool& icons = UIThingClickTipsPool::getInstance();
    // The component's id serves as its group in the shared pool, so this releases this row's icons
    // and leaves those of other rows. It happens before the award is parsed, so an award that
    // yields nothing leaves the row empty.
    icons.DespawnToHideLayer(static_cast<int>(id()));
    engine::Node* content = c_scroll_view_content ? c_scroll_view_content->node() : nullptr;
    auto things = ThingFactory::CreateThings(&award);
    if (!content || !things) return;
    for (const ThingPtr& thing : *things)
        if (thing)
            if (UIThingClickTips* icon = icons.Spawn(content, static_cast<int>(id())))
                icon->showThing(thing, false, false, false, false, true);
}

// The shared pool outlives the row, so the icons are handed back before the row's own teardown.
void HonorArenaAwardUITpl::OnDestroyed() {
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    HonorArenaAwardUITplGen::OnDestroyed();
}

void HonorArenaAwardUIDialog::Open(bool point) {
    auto* dialog =
        dynamic_cast<HonorArenaAwardUIDialog*>(Tavrel::UIManager::instance().LoadUI<HonorArenaAwardUIDialog>());
    if (!dialog) return;
    dialog->showPointOrPromotion(point);
    Tavrel::PopUpManager::instance().AddPopUp(dialog,
                                              {.show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f});
}

void HonorArenaAwardUIDialog::OnAwake() {
    HonorArenaAwardUIDialogGen::OnAwake();
    _pool = std::make_unique<Tavrel::SceneObjectPool<HonorArenaAwardUITpl>>();
    if (c_honorarenaawarduitpl) _pool->SetTemplateObjectTemplate(c_honorarenaawarduitpl->node());
}

void HonorArenaAwardUIDialog::showPointOrPromotion(bool point) {
    if (!_pool) return;
    _pool->DespawnToHideLayer(0);
    engine::Node* content = c_scroll_view_content ? c_scroll_view_content->node() : nullptr;
    if (point) {
        const auto& rows = HonorArenaPointRankAwardConfig::ConfigMap();
        // A bracket's end is known only from the row after it, so the rows are put into a vector
        // that can be indexed. This relies on the map giving them in rising order of rank.
        std::vector<HonorArenaPointRankAwardConfig*> ordered;
        for (const auto& [rank, row] : rows) ordered.push_back(row.get());
        for (std::size_t i = 0; i < ordered.size(); ++i)
            if (HonorArenaAwardUITpl* line = _pool->Spawn(content, 0)) {
                line->node()->setAsLastSibling();
                // The last row has no successor and passes 0, which bracketText() turns into an
                // open bracket such as "51+".
                line->showPointAward(ordered[i]->rank, i + 1 < ordered.size() ? ordered[i + 1]->rank : 0,
                                     ordered[i]->award);
            }
        setText(c_text_title, Lang::get("HONOR_ARENA_POINT_AWARD"));
    } else {
        for (const auto& [achievement, row] : HonorArenaPromotionAwardConfig::ConfigMap())
            if (HonorArenaAwardUITpl* line = _pool->Spawn(content, 0)) {
                line->node()->setAsLastSibling();
                line->showPromotionAward(row->achievement, row->award);
            }
        setText(c_text_title, Lang::get("HONOR_ARENA_PROMOTION_AWARD"));
    }
}

void HonorArenaAwardUIDialog::_OnClickBtn_close() {
    HonorArenaAwardUIDialogGen::_OnClickBtn_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
