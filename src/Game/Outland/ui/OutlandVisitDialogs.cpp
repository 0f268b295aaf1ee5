/*
 * Fills and drives the pop-ups, notices and hub scene around outland visits. Opening the log wraps
 * a server result in an Any; the dialog unpacks it, spawns an entry per visit from a pool, and
 * polls the visit proxy while shown to keep the speed-up countdown current. The assist dialog
 * remembers the uid of the visited player when it opens and sends the request on confirmation.
 * Notices bypass the pop-up manager: a pool spawns them onto their layer, and each goes back to
 * the pool when its tween ends. Click handlers run the generated base handler before their own
 * action.
 */
#include "Game/Outland/ui/OutlandVisitDialogs.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Outland/OutlandScreens.h"
#include "Game/OutlandAnimal/OutlandAnimalScreens.h"
#include "Game/Player/FaceBorder.h"
#include "engine/core/Clock.h"
#include "engine/core/StartOverInstance.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Number.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Global.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

const Tavrel::ScreenClass<OutlandBeVisitedLogUIDialog> kLog{"Waiyu/OutlandBeVisitedLogUIDialog"};
const Tavrel::ScreenClass<OutlandBeVisitedLogUITpl> kLogEntry{"Waiyu/Tpl/OutlandBeVisitedLogUITpl"};
const Tavrel::ScreenClass<OutlandAssistConfirmUIDialog> kAssist{"OutLand/OutlandAssistConfirmUIDialog"};
const Tavrel::ScreenClass<VisitNotifyUIFlow> kNotice{"OutLand/VisitNotifyUIFlow"};
const Tavrel::ScreenClass<OutlandHeartUIScene> kHeart{"OutLand/OutlandHeartUIScene"};

// The log result travels as the pop-up's parameter. OnShowDialog looks for exactly
// MsgOutlandBeVisitedLogResult in it, and any other type leaves the list empty.
const Tavrel::ScreenEntry<OutlandBeVisitedLogScreen> kLogScreen{[](const OutlandBeVisitedLogScreen& s) {
    Tavrel::PopUpManager::instance().AddPopUp<OutlandBeVisitedLogUIDialog>({s.log});
}};
const Tavrel::ScreenEntry<VisitNotifyScreen> kNoticeScreen{
    [](const VisitNotifyScreen& s) { VisitNotifyUIFlowPool::getInstance().ShowVisitNotify(s.message); }};

OutlandVisitProxy& visits() { return OutlandVisitProxy::getInstance(); }

// Face and frame are checked separately, so a layout with just one of them still gets that one.
// The border component is added only if the node lacks it, because pooled entries come through
// here again and would otherwise collect borders.
void showFace(const engine::Ref<engine::Image>& face, const engine::Ref<engine::Image>& frame, const std::string& png,
              int32_t frame_id, int64_t owner) {
    if (face) face->setSprite(Utils::loadUserFace(png, owner));
    if (frame) Tavrel::SceneObjectEx::AddComponentIfNeeded<FaceBorder>(frame->node())->LoadBorder(frame_id, -1);
}

}  // namespace

// --- the visit log ---

std::string OutlandBeVisitedLogUITpl::ElapsedText(int32_t elapsed) {
    // The bounds are strict and the divisions drop the remainder: 7300 seconds reads as 2 hours,
    // while exactly 3600 is not above the hour bound and reads as 60 minutes. Zero, or a negative
    // value from clocks that disagree, falls through to 1 minute.
    constexpr int32_t kDay = Tavrel::TimeUtil::DAY_SECONDS;
    if (elapsed > kDay) return Lang::format("OFFLINE_DAYS_BEFORE", elapsed / kDay);
    if (elapsed > 3600) return Lang::format("OFFLINE_HOURS_BEFORE", elapsed / 3600);
    if (elapsed > 60) return Lang::format("OFFLINE_MINUTES_BEFORE", elapsed / 60);
    return Lang::format("OFFLINE_MINUTES_BEFORE", 1);
}

void OutlandBeVisitedLogUITpl::SetInfo(const ProtoMessage::MsgOutlandBeVisitedLog& log_info) {
    // A copy is kept because the visit button needs the visitor's uid long after this call has
    // returned.
    _log_info = log_info;
    const auto& visitor = log_info.visitor_info();
    // Named after the visitor, so that a journey finds the entry of one visitor.
    node()->setName("OutlandBeVisitedLogUITpl_" + visitor.uid());
    showFace(c_image_avatar, c_image_face_frame, visitor.face(), visitor.face_frame_id(), ownerKey());
    c_text_outland_level->setText(std::to_string(visitor.outland_level()));
    c_text_name->setText(visitor.name());
    // Any visit type other than Assist is worded as a like.
    c_text_log->setText(Lang::get(
        log_info.visit_type() == static_cast<int32_t>(OutlandVisitType::Assist) ? "协助了你一次" : "点赞了你一次"));
    c_text_time->setText(ElapsedText(Tavrel::TimeUtil::now() - log_info.visit_time()));
}

void OutlandBeVisitedLogUITpl::_OnClickButton_visit() {
    OutlandBeVisitedLogUITplGen::_OnClickButton_visit();
    OutlandVisitCommand::RequestEnterOtherOutland(_log_info.visitor_info().uid(), false);
}

std::string OutlandBeVisitedLogUIDialog::RemainText(int32_t left) {
    if (left < 1) return "0:00:00";
    return Tavrel::TimeUtil::GetTimeStrHMSOfDay(left);
}

// The pool clones the entry laid out in the dialog itself, so the template must be set here before
// OnShowDialog spawns from it.
void OutlandBeVisitedLogUIDialog::OnAwake() {
    OutlandBeVisitedLogUIDialogGen::OnAwake();
    if (c_outlandbevisitedloguitpl) _pool.SetTemplateObjectTemplate(c_outlandbevisitedloguitpl->node());
}

void OutlandBeVisitedLogUIDialog::OnShow() {
    OutlandBeVisitedLogUIDialogGen::OnShow();
    time_counter = 0;
    // OnHide must unregister with the same object and method pair, or the update pump would go on
    // calling a hidden dialog.
    Tavrel::Global::Instance()->registerUpdate({this, &OutlandBeVisitedLogUIDialog::_OnUpdate});
}

void OutlandBeVisitedLogUIDialog::OnHide() {
    _pool.DespawnAllToHideLayer();
    // The pump is tested for null here, unlike in OnShow, so hiding still works when Global is
    // already gone.
    if (auto* pump = Tavrel::Global::Instance())
        pump->unregisterUpdate({this, &OutlandBeVisitedLogUIDialog::_OnUpdate});
    OutlandBeVisitedLogUIDialogGen::OnHide();
}

void OutlandBeVisitedLogUIDialog::OnDestroyed() {
    _pool.UnloadAllAsset();
    OutlandBeVisitedLogUIDialogGen::OnDestroyed();
}

void OutlandBeVisitedLogUIDialog::OnShowDialog(const engine::Any& param) {
    OutlandBeVisitedLogUIDialogGen::OnShowDialog(param);
    // Entries left from an earlier showing are returned first, so showing the dialog again
    // replaces the list instead of adding to it.
    _pool.DespawnAllToHideLayer();
    if (const auto* result = param.tryGet<ProtoMessage::MsgOutlandBeVisitedLogResult>()) {
        engine::Node* content = c_outlandbevisitedloguitpl ? c_outlandbevisitedloguitpl->node()->parent() : nullptr;
        const auto& logs = result->be_visited_logs();
        // The list is walked from the back, so the last log ends up on top: three logs appear in
        // the order 2, 1, 0. Each entry is moved to the last sibling because a reused node may
        // still hold another place under the parent.
        for (int i = logs.size() - 1; i >= 0; --i) {
            OutlandBeVisitedLogUITpl* entry = _pool.Spawn(content);
            if (!entry) continue;
            entry->node()->setAsLastSibling();
            entry->SetInfo(logs[i]);
        }
    }
    Refresh();
}

void OutlandBeVisitedLogUIDialog::Refresh() {
    auto [left, percent] = visits().CurSpeedUpAndTimeRemain();
    // Once the time has run out the bonus is shown as 0, whatever percentage the proxy still
    // returns.
    c_text_speed_value->setText(Lang::format("生产速度+{0}%", left < 1 ? 0 : percent));
    c_text_time_remain->setText(Lang::get("剩余:") + " " + RemainText(left));
}

void OutlandBeVisitedLogUIDialog::_OnUpdate() {
    time_counter += static_cast<float>(engine::Clock::instance().deltaTime());
    // Redraws at most once per interval. With frames of 0.2 seconds the counter passes 0.5 on the
    // third frame, and the excess is dropped rather than carried over, which is harmless since the
    // time left is read anew from the proxy.
    if (time_counter < interval) return;
    time_counter = 0;
    Refresh();
}

// --- the assist confirmation ---

void OutlandAssistConfirmUIDialog::Open() {
    // Without a held visit there is nobody to assist, so no dialog opens. The uid is passed on
    // instead of the pointer, as the held visit can be replaced while the dialog is up.
    const OtherOutlandInfo* other = visits().last_other_outland.get();
    if (!other) return;
    Tavrel::PopUpManager::instance().AddPopUp<OutlandAssistConfirmUIDialog>({other->msg_player_info.uid()});
}

void OutlandAssistConfirmUIDialog::OnShowDialog(const engine::Any& param) {
    OutlandAssistConfirmUIDialogGen::OnShowDialog(param);
    const std::string* uid = param.tryGet<std::string>();
    // A missing or mistyped parameter leaves the uid empty, which also clears the one from an
    // earlier showing and turns the ok button into a no-op.
    _other_uid = uid ? *uid : std::string();
    const int32_t left = visits().AssistCountRemain();
    const std::string count =
        left < 1 ? Utils::GetRedText(std::to_string(left)) : Utils::GetGreenText(std::to_string(left));
    c_text_remain->setText(
        Lang::format("剩余{0}/{1}次", count, Tavrel::CommonGlobalConfig::Instance().OUTLAND_DAILY_ASSIST_LIMIT));
}

void OutlandAssistConfirmUIDialog::_OnClickButton_ok() {
    if (_other_uid.empty()) return;
    OutlandAssistConfirmUIDialogGen::_OnClickButton_ok();
    OutlandVisitCommand::RequestAssistOtherOutland(_other_uid);
    // Removal comes last, after the request has taken the uid from this dialog's own field.
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

// --- the notices ---

VisitNotifyUIFlowPool& VisitNotifyUIFlowPool::getInstance() {
    return engine::instanceUntilStartOver<VisitNotifyUIFlowPool>([] { return new VisitNotifyUIFlowPool; });
}

// Unlike the log's pool, this one has no template node in a scene to clone. It gets a function
// that finds the notice's path by its screen class and instantiates the template from it.
VisitNotifyUIFlowPool::VisitNotifyUIFlowPool()
    : _pool(
          [] {
              auto path = Tavrel::UIManager::instance().GetUIPath(Tavrel::screenClassName<VisitNotifyUIFlow>());
              return Tavrel::uiHost().instantiateTemplate(path);
          },
          {}) {}

void VisitNotifyUIFlowPool::ShowVisitNotify(const std::string& message) {
    VisitNotifyUIFlow* notice = _pool.Spawn();
    if (!notice) return;
    // The notice is parented before SetInfo, because SetInfo starts the tween and the tween takes
    // its start from the local position, which depends on the parent.
    if (engine::Node* layer = Tavrel::LayerManager::instance().getLayer(notice->GetLayer()))
        notice->node()->setParent(layer, false);
    notice->SetInfo(message);
}

void VisitNotifyUIFlowPool::Despawn(VisitNotifyUIFlow* notice) { _pool.Despawn(notice); }

void VisitNotifyUIFlow::SetInfo(const std::string& message) {
    c_text_main->setText(message);
    c_text_speed_up->setText(
        Lang::format("生产速度+{0}%", Tavrel::CommonGlobalConfig::Instance().OUTLAND_ASSISIT_SPEED_VALUE));
    PlayAni();
}

void VisitNotifyUIFlow::PlayAni() {
    // The start is remembered so that _Done can put it back. A notice starting at y = -50 rises to
    // y = 50 within a second, slowing towards the end.
    _start = node()->localPosition();
    engine::tween::moveLocal(node(), _start + glm::vec2(0, kRise), kRiseSeconds)
        .setEase(engine::Ease::OutCubic)
        .onComplete({this, &VisitNotifyUIFlow::_Done});
}

void VisitNotifyUIFlow::_Done() {
    VisitNotifyUIFlowPool::getInstance().Despawn(this);
    // Without this reset a reused notice would start from where it last stopped and climb another
    // kRise at every showing.
    node()->setLocalPosition(_start);
}

// --- the heart ---

void OutlandHeartUIScene::Open() { Tavrel::SceneManager::instance().pushScene<OutlandHeartUIScene>(); }

void OutlandHeartUIScene::_OnClickanimal_btn() {
    OutlandHeartUISceneGen::_OnClickanimal_btn();
    Tavrel::openScreen(AnimalHeartScreen{});
}

void OutlandHeartUIScene::_OnClickfunction1_btn() {
    OutlandHeartUISceneGen::_OnClickfunction1_btn();
    // The three function buttons have no screen behind them and only show a "coming soon" prompt.
    Prompt::autoAlert(Lang::get("敬请期待"));
}

void OutlandHeartUIScene::_OnClickfunction2_btn() {
    OutlandHeartUISceneGen::_OnClickfunction2_btn();
    Prompt::autoAlert(Lang::get("敬请期待"));
}

void OutlandHeartUIScene::_OnClickfunction3_btn() {
    OutlandHeartUISceneGen::_OnClickfunction3_btn();
    Prompt::autoAlert(Lang::get("敬请期待"));
}

void OutlandHeartUIScene::_OnClickButton_faq() {
    OutlandHeartUISceneGen::_OnClickButton_faq();
    // The same number as OutlandMainUIScene::kFaqId, written out here, so a change to one does not
    // reach the other.
    Tavrel::openScreen(FaqScreen{196900});
}

void OutlandHeartUIScene::_OnClickButton_close() {
    OutlandHeartUISceneGen::_OnClickButton_close();
    // Undoes the push made in Open, returning to the scene below.
    Tavrel::SceneManager::instance().popScene();
}
