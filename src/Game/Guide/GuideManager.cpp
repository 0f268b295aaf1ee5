/*
 * Keeps the player's guide progress and passes control between the game, the guide tree and the
 * presentations. A user-info reply sets the progress first; once the whole reply is applied the
 * tree is loaded or restarted, and later game events reach it through Trigger. The tree, run by
 * the agent, calls back here to start a dialogue, a text story or an operation highlight, and the
 * end of each comes back as a trigger of its own type. Two step fields exist side by side:
 * newbie_guide_step is the stored progress, _current_newbie_guide_step the one the running guide
 * is judged by.
 */
#include "Game/Guide/GuideManager.h"

#include "Game/Campaign/DungeonConfig.h"
#include "Game/Campaign/DungeonManager.h"
#include "Game/Campaign/DungeonMapConfig.h"
#include "Game/Common/GuideSignals.h"
#include "Game/Guide/GuideConfigs.h"
#include "Game/Guide/GuideManagerAgent.h"
#include "Game/Guide/GuideOverlay.h"
#include "Game/Login/LoginHooks.h"
#include "Game/Player/User.h"
#include "Game/Player/UserParts.h"
#include "Game/Story/StoryStage.h"
#include "Game/Story/StoryTriggerConfig.h"
#include "UserProtocol.pb.h"
#include "engine/core/Log.h"
#include "framework/core/Global.h"
#include "framework/core/LocalData.h"
#include "framework/core/Platform.h"
#include "framework/net/GameService.h"
#include "framework/net/LogService.h"
#include "framework/net/TransportRetry.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UITemplate.h"
#include "framework/ui/text/Prompt.h"
#include "platform/GameSDKManager.h"
#include "update/VersionProxy.h"

using ServerShared::ResultCode;
using ServerShared::SpecialTriggerType;

namespace {
// Steps up to and including this one count as prologue; onUserInfoResult replaces them with
// kFirstStepAfterPrologue.
constexpr std::int32_t kLastPrologueStep = 2999;

// Every user-info reply hands the progress over first of all its parts.
void onUserInfo(const ProtoMessage::MsgLobbyUserInfoResult& result) {
    if (auto* guide = GuideManager::Instance()) guide->onUserInfoResult(result);
}

// Once the whole reply is in, the guide starts or restarts its tree (not while the prologue creates the user: its
// tree goes on by itself).
void onUserInfoApplied(const ProtoMessage::MsgLobbyUserInfoResult&) {
    auto* guide = GuideManager::Instance();
    if (!guide || User::in_create_guide) return;
    // resetTree ends with a NONE trigger, so a tree already loaded runs again at once; the branch
    // for a first load sends no trigger of its own.
    if (guide->isLoaded())
        guide->resetTree();
    else
        guide->loadBehaviacTree(false);
}

// The lambda runs during static initialisation for its side effect; the returned bool only gives
// the constant a value. The first receiver stores the progress that the second one relies on to
// choose a tree.
const bool kInfoReceiver = [] {
    UserParts::setInfoReceiver(UserParts::InfoHolder::Guide, {&onUserInfo});
    UserParts::setInfoAppliedReceiver({&onUserInfoApplied});
    return true;
}();

// The login's choice to play or skip the prologue starts the guide's tree.
const PrologueStart kPrologue{+[](bool skip_main_guide) {
    if (auto* guide = GuideManager::Instance()) {
        // The tree has to be loaded before the trigger, because the agent drops a trigger while it
        // has no tree.
        guide->loadBehaviacTree(skip_main_guide);
        guide->Trigger(ServerShared::SpecialTriggerType::NONE);
    }
}};

// The features fire their triggers and ask for the guide through the channel below them.
const bool kSignals = GuideSignals::install({
    .trigger =
        [](SpecialTriggerType type) {
            if (auto* guide = GuideManager::Instance()) guide->Trigger(type);
        },
    .during_newbie_guide = &GuideManager::IsDuringNewbieGuide,
    .http_fail = &GuideManager::onHttpFail,
    .campaign_shown =
        [] {
            if (auto* guide = GuideManager::Instance()) guide->StartChapterSwitchGuideIfNeeded();
        },
});

bool isReview() { return VersionProxy::Instance().IsReview(); }
}  // namespace

void GuideManager::Initialize() { _agent = node()->getOrAddComponent<GuideManagerAgent>(); }

// Judged by the running step, so it turns false as soon as that step reaches End, whether or not
// the server has been told.
bool GuideManager::IsDuringNewbieGuide() {
    auto* guide = Instance();
    return guide && guide->_current_newbie_guide_step < kNewbieGuideEnd;
}

void GuideManager::onUserInfoResult(const ProtoMessage::MsgLobbyUserInfoResult& result) {
    newbie_guide_step = result.user_info().newbie_guide_step();
    // A reply of 2999 or less is moved to the first step after the prologue and asks for no
    // reload. A reply of 3000 is kept, and needReloadData makes the tree's reload steps fetch
    // their data again.
    if (newbie_guide_step <= kLastPrologueStep)
        newbie_guide_step = kFirstStepAfterPrologue;
    else if (_agent)
        _agent->needReloadData = true;
    // Brings the running step level with the stored one. Between replies they can differ, since
    // checkCanEnter moves only the running step and updateGuideInfo only the stored one.
    SetCurrentNewbieGuideStep(newbie_guide_step);
    subseq_guide_status = result.user_info().subseq_guide_status();
}

void GuideManager::SetCurrentNewbieGuideStep(std::int32_t step) {
    if (step == _current_newbie_guide_step) return;
    _current_newbie_guide_step = step;
    engine::log::info("SetCurrentNewbieGuideStep: {}", GuideNames::stepName(step));
}

bool GuideManager::IsSubseqGuideCompleted(ServerShared::SubsequentGuide guide) const {
    // In a review build each subsequent guide counts as completed, whatever the stored bits say.
    if (isReview()) return true;
    // The guide's enum value is its bit position: for a guide of value 3 and a status of 8, the
    // shift gives 1 and the guide is completed.
    return (subseq_guide_status >> static_cast<int>(guide)) & 1;
}

bool GuideManager::IsAllSubseqGuideCompleted() const {
    std::int64_t all = 0;
    // Adds up one bit per guide; a count of 3 would give 1 + 2 + 4 = 7. The sum is 64 bits wide,
    // like the status it is compared with.
    for (int bit = 0; bit < ServerShared::kSubsequentGuideCount; ++bit) all += std::int64_t{1} << bit;
    return subseq_guide_status >= all;
}

void GuideManager::SaveSubGuideStep(ServerShared::SubsequentGuide guide) {
    int bit = static_cast<int>(guide);
    // A guide of value 4 is saved as 16. Values of 0 or below give bit 0, which also keeps a
    // negative number out of the shift, where it would be undefined.
    updateGuideInfo(kGuideTypeSubsequent, bit <= 0 ? 1 : std::int64_t{1} << bit);
}

// Changes the stored progress first and posts it second, so the local value is already new when
// the request goes out and stays so if the request fails. The running step is left alone;
// SetCurrentNewbieGuideStep is the way to move that.
void GuideManager::updateGuideInfo(int guide_type, std::int64_t guide_step) {
    // Taken on the first arrival at End, which reports the game event. A repeated End finds
    // newbie_guide_step already there and falls to the last branch, so the event is not reported
    // twice for the same stored progress.
    if (guide_step == kNewbieGuideEnd && guide_type == kGuideTypeNewbie && newbie_guide_step != kNewbieGuideEnd) {
        GameSDKManager::getInstance().ReportGameEvent("custom_loss", "story_launch_end", "1");
        newbie_guide_step = kNewbieGuideEnd;
    } else if (guide_type == kGuideTypeSubsequent) {
        // The bits are merged, so saving one guide keeps the others and saving it twice changes
        // nothing. A negative value would set the high bits as well and is left out.
        if (guide_step >= 0) subseq_guide_status |= guide_step;
    } else if (guide_type == kGuideTypeNewbie) {
        newbie_guide_step = static_cast<std::int32_t>(guide_step);
    }
    // Without a login the progress is kept locally and not posted.
    if (!User::logged_in) return;
    GameService::HttpPost("lobby/out/update_guide_step",
                          User::packHttpParam({{"guideType", guide_type},
                                               {"guideStep", guide_step},
                                               {"package_name", Tavrel::Platform::getPackageName()}}),
                          engine::Callback<void()>{}, {&GuideManager::onUpdateGuideInfoFailed}, false, false, false);
}

void GuideManager::loadBehaviacTree(bool ignore_main_guide) {
    if (!_agent || _agent->isLoaded()) return;
    std::string name;
    // The choice uses the running step. At End or above, the subsequent-guide bits decide between
    // GuideShowTips and GuideSubseq; below it, a skipped prologue takes OnMainGuideEnd in place of
    // GuideMain.
    if (_current_newbie_guide_step >= kNewbieGuideEnd)
        name = IsAllSubseqGuideCompleted() ? "GuideShowTips" : "GuideSubseq";
    else
        name = ignore_main_guide ? "OnMainGuideEnd" : "GuideMain";
    _agent->load(name);
}

bool GuideManager::isLoaded() const { return _agent && _agent->isLoaded(); }

void GuideManager::resetTree() {
    if (!_agent) return;
    _agent->reset();
    // The reset leaves the agent waiting for no type, so NONE is what gets the tree going again:
    // it needs no matching wait.
    Trigger(SpecialTriggerType::NONE);
}

void GuideManager::Trigger(SpecialTriggerType type) {
    if (_agent) _agent->Trigger(type);
}

void GuideManager::TriggerNextFrame() {
    // The tree runs in the next frame, outside the caller's stack; resetTree and Trigger can run
    // it at once.
    Tavrel::Global::Instance()->nextFrame({this, [this] { Trigger(SpecialTriggerType::NONE); }});
}

void GuideManager::PrepareEvent() {
    // The tips cycle belongs to the time after the newbie guide, and a review build does not get
    // it.
    if (isReview() || _current_newbie_guide_step < kNewbieGuideEnd || !_agent) return;
    _agent->PrepareEvent();
}

void GuideManager::EnableEvent(bool value) {
    if (_agent) _agent->EnableEvent(value);
}

void GuideManager::getNewbieAward(int award_id, engine::Callback<void()> finish, bool block, bool need_reset_tree) {
    // A failure goes one of three ways. An award already received restarts the tree if the caller
    // asked for that, and finish is not called. A transport failure schedules the same claim again
    // with the same arguments, and finish waits for it. Anything else calls finish, so a tree
    // blocked on the award goes on without it.
    auto on_fail = [this, award_id, finish, block, need_reset_tree](ResultCode code, const std::string&) {
        if (code == ResultCode::NEWBIE_AWARD_ALREDY_RECEIVED && need_reset_tree) {
            resetTree();
        } else if (!Tavrel::retryAfterTransportFailure(
                       code, {this, [this, award_id, finish, block,
                                     need_reset_tree] { getNewbieAward(award_id, finish, block, need_reset_tree); }}) &&
                   finish) {
            finish();
        }
        return true;
    };
    GameService::HttpPost("lobby/out/get_guide_award", User::packHttpParam({{"award_id", award_id}}),
                          engine::Callback<void()>{this,
                                                   [finish] {
                                                       if (finish) finish();
                                                   }},
                          {this, on_fail}, block, true, true);
}

void GuideManager::StartStoryDialog(int dialog_id, StoryDialogEnd custom_end) {
    auto row = GuideStoryDialogConfig::Get(dialog_id);
    if (!row) return Prompt::autoAlert("Get Dialog Config Failed:" + std::to_string(dialog_id));
    storyDialogEnd = std::move(custom_end);
    auto* story = StoryStage::getInstance();
    if (!story) return;
    story->showScreen();
    // Both handlers are attached before the dialogue is shown, so an event raised while it is
    // being shown already reaches them. OnStoryDialogEnd takes them off again.
    story->storyDialogShowEvent.add({this, &GuideManager::OnStoryDialogShow});
    story->storyDialogShotEndEvent.add({this, &GuideManager::OnStoryDialogEnd});
    story->showStoryDialog(row.get(), true);
    Tavrel::uiHost().postSound("story_dialog_start", story->stageNode());
}

void GuideManager::OnStoryDialogShow(GuideStoryDialogConfig& row) {
    if (IsDuringNewbieGuide()) Log(_current_newbie_guide_step, 1, row.dialog_id);
}

void GuideManager::OnStoryDialogEnd(GuideStoryDialogConfig& row) {
    if (auto* story = StoryStage::find()) {
        // The pair added by StartStoryDialog is removed before the tree can run below, since the
        // tree may start the next dialogue at once and add them anew.
        story->storyDialogShowEvent.remove({this, &GuideManager::OnStoryDialogShow});
        story->storyDialogShotEndEvent.remove({this, &GuideManager::OnStoryDialogEnd});
        Tavrel::uiHost().postSound("story_dialog_end", story->stageNode());
    }
    // The stage is hidden a frame later, and only if it still asks for it then, because the
    // callback or trigger below may already have begun another story on it.
    Tavrel::Global::Instance()->nextFrame({this, [] {
                                               auto* story = StoryStage::find();
                                               if (story && story->needsRemoving()) story->hideScreen();
                                           }});
    // A true result drops the callback and ends here. With no callback, or a false result, the
    // tree gets the trigger that its dialogue step waits for.
    if (storyDialogEnd && storyDialogEnd(row)) {
        storyDialogEnd = {};
        return;
    }
    Trigger(SpecialTriggerType::STORY_DIALOG);
}

// The agent's init calls this on each reset, so a restarted tree does not begin with the old story
// still on screen.
void GuideManager::stopCurrentStoryShot() {
    auto* story = StoryStage::find();
    if (!story) return;
    story->endStoryShot(true);
    story->hideScreen();
}

void GuideManager::StartTextStory(int dialog_id) {
    auto row = GuideStoryDialogConfig::Get(dialog_id);
    if (!row) return Prompt::autoAlert("Get Dialog Config Failed:" + std::to_string(dialog_id));
    auto* story = StoryStage::getInstance();
    if (!story) return;
    story->showScreen();
    // A text story reports its end through this one callback, not through the stage's events. The
    // stage is looked up again inside it, as it may be gone by then.
    story->showTextStory(row.get(), {this, [this] {
                                         if (auto* shown = StoryStage::find())
                                             Tavrel::uiHost().postSound("story_dialog_end", shown->stageNode());
                                         Trigger(SpecialTriggerType::TEXT_DIALOG);
                                     }});
    Tavrel::uiHost().postSound("story_dialog_start", story->stageNode());
}

void GuideManager::StartOprGuide(int guide_id, int guide_group_id, OprGuideEnd custom_end, bool show_in_homepage,
                                 bool swipe_guide) {
    _is_during_opr_guide = true;
    auto row = GuideOperationConfig::Get(guide_id);
    if (!row) return Prompt::autoAlert("Get Operation Guide Config Failed");
    oprGuideEnd = std::move(custom_end);
    // The overlay gets OnOprGuideEnd as its end callback; that function then asks the caller's own
    // callback, stored just above.
    GuideOverlay::show(guide_group_id, *row, show_in_homepage, swipe_guide, {this, &GuideManager::OnOprGuideEnd});
    Log(guide_group_id, 2, row->guide_id);
}

void GuideManager::OnOprGuideEnd(GuideOperationConfig& row) {
    // The old highlight goes first, as the callback or the trigger below may put up the next one.
    GuideOverlay::hide();
    if (oprGuideEnd && oprGuideEnd(row)) {
        oprGuideEnd = {};
        return;
    }
    // Cleared before the trigger, because the tree may start another operation guide inside it and
    // set the flag again.
    _is_during_opr_guide = false;
    Trigger(SpecialTriggerType::OPERATION_GUIDE);
}

void GuideManager::StopCurrentOprGuide() { GuideOverlay::stop(); }

void GuideManager::Log(int main_step_id, int sub_step_type, int sub_step_id) {
    // Guide entries are logged below End only. The callers here use sub-step type 1 for a dialogue
    // and 2 for an operation guide.
    if (_current_newbie_guide_step < kNewbieGuideEnd)
        Tavrel::LogService::LogGuide(kGuideTypeNewbie, main_step_id, sub_step_type, sub_step_id);
}

// The map holds plain pointers and does not own the screens, so a screen must unregister before it
// is destroyed. Registering a name again replaces its pointer.
void GuideManager::RegistGuideUI(const std::string& name, Tavrel::IGuideUI* ui) { _guide_ui[name] = ui; }
void GuideManager::UnregistGuideUI(const std::string& name) { _guide_ui.erase(name); }
Tavrel::IGuideUI* GuideManager::GetGuideUI(const std::string& name) const {
    auto found = _guide_ui.find(name);
    return found == _guide_ui.end() ? nullptr : found->second;
}

void GuideManager::StartChapterSwitchGuideIfNeeded() {
    if (isDuringSwitchGuide) return;
    // Emptied before the checks below, so an early return leaves no map switch from an earlier
    // stage behind.
    SwitchingDungeonId = SwitchingMapId = switch_opr_guide_id = 0;
    switchNeedsSwipeGuide = false;
    int max = DungeonManager::getInstance().cur_max_dungeon_id();
    // The highest stage reached is not cleared yet, the one before it is. With 11 reached, cleared
    // is 10: a stored 9 lets the call go on and stores 10, and the next call stops at 10 >= 10.
    // The uid in the key keeps accounts on one device apart.
    int cleared = max - 1;
    std::string key = User::uid + SwitchGuideProgressLocalDataFieldName;
    auto& local = Tavrel::LocalData::getInstance();
    if (local.getInt(key) >= cleared) return;
    local.setInt(key, cleared);
    auto trigger = StoryTriggerConfig::Get(cleared);
    // A stage without a trigger row sends 0 for both shots.
    int begin = trigger ? trigger->begin_shot_id : 0;
    int end = trigger ? trigger->end_shot_id : 0;
    auto& stages = DungeonConfig::getManager();
    // Clearing the last stage of a map enters the next one: the stage reached and the map it lies on.
    if (stages.GetMapLastDungeonId(stages.GetMapId(cleared)) == cleared) {
        auto next_stage = DungeonConfig::Get(max);
        const int entered_map_id = stages.GetMapId(max);
        auto map = DungeonMapConfig::Get(entered_map_id);
        if (!next_stage || !map) return;
        SwitchingDungeonId = max;
        SwitchingMapId = entered_map_id;
        switch_opr_guide_id = map->switch_opr_guide_id;
        switchNeedsSwipeGuide = map->need_swipe_guide;
    }
    if (!_agent) return;
    // The ids are copied into the closure, since another call could reset the members before the
    // next frame. Inside one map the event is still fired, with 0 as the guide id.
    int guide = switch_opr_guide_id;
    Tavrel::Global::Instance()->nextFrame({this, [this, begin, end, guide] {
                                               if (_agent) _agent->fireEvent("SwitchingMap", {begin, end, guide});
                                           }});
}

bool GuideManager::onHttpFail(ResultCode code, const std::string& msg) {
    engine::log::info("【GuideManager onHttp Fail】 code: {}, msg:{}", ServerShared::resultCodeName(code), msg);
    auto* guide = Instance();
    // Code 0 stands for a transport failure here. Any other code, or a newbie guide already at
    // End, leaves the tree untouched.
    if (code != ResultCode{0} || !guide || guide->_current_newbie_guide_step >= kNewbieGuideEnd) return false;
    Prompt::autoAlert(msg);
    // Set before the restart, because resetTree can run the tree at once and its reload steps look
    // at this flag.
    if (guide->_agent) guide->_agent->needReloadData = true;
    guide->resetTree();
    return false;
}
