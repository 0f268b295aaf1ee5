#include "Game/Arena/ui/ArenaDialogs.h"

#include <algorithm>

#include "Game/Arena/ArenaProxy.h"
#include "Game/Arena/ArenaScreens.h"
#include "Game/Battle/StoredReport.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/SpineHeroUtil.h"
#include "Game/Player/FaceBorder.h"
#include "Game/Player/UserSession.h"
#include "Game/Rank/widgets/WidgetHelpers.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using ProtoMessage::MsgArenaReportInfo;

using RankWidgets::setText;
using RankWidgets::show;

namespace {
const Tavrel::ScreenEntry<ArenaBuyCountScreen> kArenaBuyCountScreen{
    [](const ArenaBuyCountScreen&) { ArenaBuyCountUIDialog::Open(); }};
const Tavrel::ScreenClass<ArenaBuyCountUIDialog> kBuy{"Arena/ArenaBuyCountUIDialog"};
const Tavrel::ScreenClass<ArenaFightReportUIDialog> kReports{"Arena/ArenaFightReportUIDialog"};
const Tavrel::ScreenClass<ArenaReportItemUITpl> kReportRow{"Arena/Tpl/ArenaReportItemUITpl"};
const Tavrel::ScreenClass<ArenaSplashUIDialog> kSplash{"Arena/ArenaSplashUIDialog"};

constexpr int32_t kMainHeroId = 1000;
constexpr int32_t kMainHeroRow = 1001;

const Tavrel::CommonGlobalConfig& global() { return Tavrel::CommonGlobalConfig::Instance(); }

template <class T>
void openPopUp() {
    Tavrel::PopUpManager::instance().AddPopUp<T>({.show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f});
}

}  // namespace

// --- purchase ---

void ArenaBuyCountUIDialog::Open() { openPopUp<ArenaBuyCountUIDialog>(); }

void ArenaBuyCountUIDialog::OnShowDialog(const engine::Any& param) {
    ArenaBuyCountUIDialogGen::OnShowDialog(param);
    unit_price = global().ARENA_CHALLENGE_UNIT_PRICE;
    cur_count = global().ARENA_SHOP_BUY_GOODS_MIN_COUNT;
    redraw();
}

void ArenaBuyCountUIDialog::redraw() {
    setText(c_text_buy_count, std::to_string(cur_count));
    setText(c_text_total_money, std::to_string(int64_t{cur_count} * unit_price));
}

void ArenaBuyCountUIDialog::_OnClickbtn_reduce_count() {
    ArenaBuyCountUIDialogGen::_OnClickbtn_reduce_count();
    cur_count = std::max(1, cur_count - 1);
    redraw();
}

void ArenaBuyCountUIDialog::_OnClickbtn_add_count() {
    ArenaBuyCountUIDialogGen::_OnClickbtn_add_count();
    cur_count = std::min(global().ARENA_SHOP_BUY_GOODS_MAX_COUNT, cur_count + 1);
    redraw();
}

void ArenaBuyCountUIDialog::_OnClickbtn_reduce_count_10() {
    ArenaBuyCountUIDialogGen::_OnClickbtn_reduce_count_10();
    cur_count = std::max(global().ARENA_SHOP_BUY_GOODS_MIN_COUNT, cur_count - 10);
    redraw();
}

void ArenaBuyCountUIDialog::_OnClickbtn_add_count_10() {
    ArenaBuyCountUIDialogGen::_OnClickbtn_add_count_10();
    cur_count = std::min(global().ARENA_SHOP_BUY_GOODS_MAX_COUNT, cur_count + 10);
    redraw();
}

void ArenaBuyCountUIDialog::_OnClickbtn_buy() {
    ArenaBuyCountUIDialogGen::_OnClickbtn_buy();
    if (cur_count < global().ARENA_CHALLENGE_COUNT_BUY_MIN || cur_count > global().ARENA_CHALLENGE_COUNT_BUY_MAX)
        return Prompt::autoAlert(Lang::get("ARENA_SHOP_GOODS_BUY_COUNT_LIMIT"));
    ArenaCommand::requestAddChallengeCount(static_cast<uint32_t>(cur_count));
}

void ArenaBuyCountUIDialog::_OnClickbtn_close() {
    postSound("btn_close");
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

// --- reports ---

bool ArenaReportItemUITpl::IsPassive(const MsgArenaReportInfo& report) {
    return report.attack_uid() != UserSession::uid && report.opponent_uid() == UserSession::uid;
}

std::string ArenaReportItemUITpl::OpponentName(const MsgArenaReportInfo& report) {
    const std::string& whole = report.opponent_name();
    auto parts = Tavrel::splitText(whole, '|');
    if (parts.size() != 2) return whole;
    const std::string& part = IsPassive(report) ? parts[1] : parts[0];
    return part.empty() ? whole : part;
}

std::string ArenaReportItemUITpl::RankText(const MsgArenaReportInfo& report) {
    std::string text = Lang::get("ARENA_RANK");
    const uint32_t before = report.before_rank(), after = report.after_rank();
    if (before == after) return text + Lang::get("NOT_CHANGE");
    if (!IsPassive(report) && after < before)
        return text + "<color=#00FF00>" + std::to_string(before) + "->" + std::to_string(after) + "</color>";
    return text + "<color=#FF0000>" + std::to_string(after) + "->" + std::to_string(before) + "</color>";
}

void ArenaReportItemUITpl::updateShow(const MsgArenaReportInfo& report) {
    _report = report;
    _has_report = true;
    const bool passive = IsPassive(report);
    _changename = OpponentName(report);
    setText(c_text_challenger_name, _changename);
    const bool lost = passive ? report.result() == 1 : report.result() != 1;
    show(c_img_lose, lost);
    show(c_img_win, !lost);
    show(c_imagebg_lose, lost);
    show(c_imagebg_win, !lost);
    int32_t hero = report.opponent_config_id() == kMainHeroId ? kMainHeroRow : report.opponent_config_id();
    if (HeroConfig::Get(hero) && c_img_challenger_face)
        c_img_challenger_face->setSprite(Utils::loadUserFace(Heroes::avatar(hero, 0), ownerKey()));
    setText(c_text_challenger_job, "");
    setText(c_text_challenger_fightpower,
            Lang::get(passive ? "ARENA_REPORT_SUBTITLE_1" : "ARENA_REPORT_SUBTITLE_2",
                      {"{0}", _changename, "{1}", Lang::get(lost ? "FAIL" : "SUCCESS"), "{2}", RankText(report)}));
    setText(c_text_challenge_time, Tavrel::TimeUtil::GetStrYMMDDHHMMSS(report.time()));
    if (c_image_face_frame)
        Tavrel::SceneObjectEx::AddComponentIfNeeded<FaceBorder>(c_image_face_frame->node())
            ->LoadBorder(report.opponent_face_frame_id(), -1);
}

void ArenaReportItemUITpl::_OnClickbtn_view_fight() {
    ArenaReportItemUITplGen::_OnClickbtn_view_fight();
    if (!_has_report) return;
    if (_report.fightdata().empty()) return Prompt::autoAlert(Lang::get("BATTLE_REPORT_EXPIRE"));
    auto result = std::make_shared<ProtoMessage::MsgArenaChallengeResult>();
    // A damaged stored report is not replayed.
    if (!DecodeStoredReport(_report.fightdata(), *result->mutable_battle_report()))
        return Prompt::autoAlert(Lang::get("BATTLE_REPORT_EXPIRE"));
    const bool passive = IsPassive(_report);
    ArenaProxy& arena = ArenaProxy::getInstance();
    arena.SetOtherFaceInfo(_report, _changename, passive);
    ArenaBattleResult battle;
    battle.challengeResult = std::move(result);
    battle.userIsAttacker = !passive;
    battle.is_observer = true;
    arena.observer.update(ArenaProxy::OBSERVER_ARENA_RECEIVE_CHALLENGE_RESULT, battle);
    Tavrel::PopUpManager::instance().RemovePopUp<ArenaFightReportUIDialog>();
}

void ArenaFightReportUIDialog::Open() { openPopUp<ArenaFightReportUIDialog>(); }

ArenaFightReportUIDialog::ArenaFightReportUIDialog() = default;
ArenaFightReportUIDialog::~ArenaFightReportUIDialog() = default;

void ArenaFightReportUIDialog::OnAwake() {
    ArenaFightReportUIDialogGen::OnAwake();
    _pool = std::make_unique<Tavrel::SceneObjectPoolAutoSetTemplate<ArenaReportItemUITpl>>(
        [] {
            auto path = Tavrel::UIManager::instance().GetUIPath(Tavrel::screenClassName<ArenaReportItemUITpl>());
            return Tavrel::uiHost().instantiateTemplate(path);
        },
        Tavrel::SceneObjectPoolAutoSetTemplate<ArenaReportItemUITpl>::Unload{});
    ArenaProxy::getInstance().observer.attach(ArenaProxy::OBSERVER_ARENA_REPORT_LIST_UPDATE,
                                              {this, &ArenaFightReportUIDialog::_onUpdateReportList});
}

void ArenaFightReportUIDialog::OnDestroyed() {
    ArenaProxy::getInstance().observer.detach(ArenaProxy::OBSERVER_ARENA_REPORT_LIST_UPDATE,
                                              {this, &ArenaFightReportUIDialog::_onUpdateReportList});
    if (_pool) _pool->UnloadAllAsset();
    ArenaFightReportUIDialogGen::OnDestroyed();
}

void ArenaFightReportUIDialog::OnShowDialog(const engine::Any& param) {
    ArenaFightReportUIDialogGen::OnShowDialog(param);
    ArenaCommand::requestGetChallengeReportList();
}

std::vector<ArenaReportItemUITpl*> ArenaFightReportUIDialog::rows() const {
    return _pool ? _pool->GetActive(0) : std::vector<ArenaReportItemUITpl*>{};
}

void ArenaFightReportUIDialog::_onUpdateReportList(const engine::Any& payload) {
    const auto* list = payload.tryGet<ProtoMessage::MsgArenaReportList>();
    if (!list || !_pool) return;
    _pool->DespawnToHideLayer(0);
    engine::Node* content = c_report_content ? c_report_content->node() : nullptr;
    for (const MsgArenaReportInfo& report : list->report_list())
        if (ArenaReportItemUITpl* row = _pool->Spawn(content, 0)) {
            row->node()->setAsLastSibling();
            row->node()->setName("Report_" + report.rid());
            row->updateShow(report);
        }
}

void ArenaFightReportUIDialog::_OnClickbtn_close() {
    postSound("btn_close");
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

// --- splash ---

void ArenaSplashUIDialog::Open() { openPopUp<ArenaSplashUIDialog>(); }

void ArenaSplashUIDialog::OnShowDialog(const engine::Any& param) {
    ArenaSplashUIDialogGen::OnShowDialog(param);
    ArenaProxy::getInstance().observer.attach(ArenaProxy::OBSERVER_ARENA_SPLASH_RANK_LIST_UPDATE,
                                              {this, &ArenaSplashUIDialog::onDataUpdate});
    ArenaCommand::requestRankTop3List();
}

void ArenaSplashUIDialog::OnHideDialog() {
    ArenaSplashUIDialogGen::OnHideDialog();
    ArenaProxy::getInstance().observer.detach(ArenaProxy::OBSERVER_ARENA_SPLASH_RANK_LIST_UPDATE,
                                              {this, &ArenaSplashUIDialog::onDataUpdate});
    if (_spine) Tavrel::SpineManager::destroySpine(_spine);
}

void ArenaSplashUIDialog::onDataUpdate(const engine::Any& payload) {
    const auto* list = payload.tryGet<ProtoMessage::MsgArenaUserBriefInfoList>();
    if (!list) return;
    if (list->user_list_size() > 0 && c_sceneobject_hero) {
        const auto& first = list->user_list(0);
        const std::string spine = first.skin_cid() != 0 ? SpineHeroUtil::GetSpineNameBySkinCid(first.skin_cid())
                                                        : SpineHeroUtil::getSpineNameByAwake(first.config_id(), 0);
        if (_spine) Tavrel::SpineManager::destroySpine(_spine);
        _spine = Tavrel::SpineManager::getInstance().getSpine(spine, c_sceneobject_hero->node(), true,
                                                              Tavrel::SpineMaterialType::NOMRAL, false);
    }
    const engine::Ref<engine::Text> levels[] = {c_text_level_1, c_text_lv_2, c_text_lv_3};
    const engine::Ref<engine::Text> names[] = {c_text_name_1, c_text_name_2, c_text_name_3};
    const engine::Ref<engine::Text> jobs[] = {c_text_job_1, c_text_job_2, c_text_job_3};
    const engine::Ref<engine::Text> powers[] = {c_text_fightpower_1, c_text_fightpower_2, c_text_fightpower_3};
    for (int place = 0; place < 3; ++place) {
        setText(jobs[place], "");
        setText(powers[place], "");
        // Fewer than three ranked players leave the places without one empty.
        if (place >= list->user_list_size()) {
            setText(levels[place], "");
            setText(names[place], "");
            continue;
        }
        const auto& entry = list->user_list(place);
        setText(levels[place], "Lv." + std::to_string(entry.level()));
        setText(names[place], Lang::get(entry.name()));
    }
}

void ArenaSplashUIDialog::_OnClickBtn_Close() {
    postSound("btn_close");
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
