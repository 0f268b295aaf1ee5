#pragma once
// The new-player guide's owner: the player's guide progress, the tree that runs on the guide agent, the game
// events relayed into it as triggers, the progress reports and award claims, and the guided presentations
// (story dialogues, text stories, operation highlights). It lives on a persistent scene object.
//
// Progress is the newbie step (the newbie guide runs below End, 65536) and one bit per subsequent guide. The
// tree runs only on a trigger: NONE always, any other type only when the tree waits for exactly that one.
//
//   GuideManager::Instance()->Trigger(ServerShared::SpecialTriggerType::HERO_UPDATE);
//   if (GuideManager::IsDuringNewbieGuide()) return;  // hold back pop-ups during the newbie guide

#include <cstdint>
#include <map>
#include <string>

#include "Game/Common/GuideTypes.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "framework/core/SingletonBehaviour.h"
#include "framework/net/ResultCode.h"

namespace ProtoMessage {
class MsgLobbyUserInfoResult;
}
namespace Tavrel {
class UITemplate;
}
struct GuideStoryDialogConfig;
struct GuideOperationConfig;
class GuideManagerAgent;
namespace Tavrel {
class IGuideUI;
}

class GuideManager : public Tavrel::SingletonBehaviour<GuideManager> {
  public:
    // A custom end of a presentation; true means handled: the callback is dropped and the tree not triggered.
    using StoryDialogEnd = engine::Callback<bool(GuideStoryDialogConfig&)>;
    using OprGuideEnd = engine::Callback<bool(GuideOperationConfig&)>;
    static constexpr const char* SwitchGuideProgressLocalDataFieldName = "SwitchGuideProgress";
    static constexpr std::int32_t kNewbieGuideEnd = static_cast<std::int32_t>(ServerShared::NewbieGuideStep::End);
    static constexpr std::int32_t kFirstStepAfterPrologue =
        static_cast<std::int32_t>(ServerShared::NewbieGuideStep::SummonGuide_1);
    static constexpr int kGuideTypeNewbie = 1;
    static constexpr int kGuideTypeSubsequent = 2;

    void Initialize() override;

    // The newbie guide runs now; false when no guide manager exists.
    static bool IsDuringNewbieGuide();
    // The failure hook of requests made during the guide: a transport failure during the newbie guide alerts
    // and restarts the tree. Always false, so the usual failure handling follows.
    static bool onHttpFail(ServerShared::ResultCode code, const std::string& msg);

    // Progress.
    void onUserInfoResult(const ProtoMessage::MsgLobbyUserInfoResult& result);
    void SetCurrentNewbieGuideStep(std::int32_t step);
    std::int32_t CurrentNewbieGuideStep() const { return _current_newbie_guide_step; }
    bool IsNewbieGuideStepCompleted(std::int32_t step) const { return _current_newbie_guide_step >= step; }
    bool IsSubseqGuideCompleted(ServerShared::SubsequentGuide guide) const;
    bool IsAllSubseqGuideCompleted() const;
    void SaveSubGuideStep(ServerShared::SubsequentGuide guide);
    // Stores and reports progress: type 1 the newbie step, type 2 one subsequent-guide bit.
    void updateGuideInfo(int guide_type, std::int64_t guide_step);
    static bool onUpdateGuideInfoFailed(ServerShared::ResultCode code, const std::string& msg) { return true; }

    // Trees and triggers.
    void loadBehaviacTree(bool ignore_main_guide);
    bool isLoaded() const;
    void resetTree();
    void Trigger(ServerShared::SpecialTriggerType type);
    void TriggerNextFrame();
    void PrepareEvent();
    void EnableEvent(bool value);

    // A guide award; a transport failure posts it again after the configured wait.
    void getNewbieAward(int award_id, engine::Callback<void()> finish, bool block, bool need_reset_tree);

    // Presentations.
    void StartStoryDialog(int dialog_id, StoryDialogEnd custom_end = {});
    void stopCurrentStoryShot();
    void StartTextStory(int dialog_id);
    void StartOprGuide(int guide_id, int guide_group_id, OprGuideEnd custom_end, bool show_in_homepage,
                       bool swipe_guide);
    void StopCurrentOprGuide();
    bool IsDuringOprGuide() const { return _is_during_opr_guide; }
    void Log(int main_step_id, int sub_step_type, int sub_step_id);

    // Screens that rearrange themselves for the guide, by class name.
    void RegistGuideUI(const std::string& name, Tavrel::IGuideUI* ui);
    void UnregistGuideUI(const std::string& name);
    Tavrel::IGuideUI* GetGuideUI(const std::string& name) const;

    // Fires the tree's "SwitchingMap" event once per newly cleared campaign stage.
    void StartChapterSwitchGuideIfNeeded();
    bool isDuringSwitchGuide = false;
    int SwitchingDungeonId = 0;
    int SwitchingMapId = 0;
    int switch_opr_guide_id = 0;
    bool switchNeedsSwipeGuide = false;

    GuideManagerAgent* agent() const { return _agent.get(); }
    std::int32_t newbie_guide_step = 0;
    std::int64_t subseq_guide_status = 0;

  private:
    void OnStoryDialogShow(GuideStoryDialogConfig& row);
    void OnStoryDialogEnd(GuideStoryDialogConfig& row);
    void OnOprGuideEnd(GuideOperationConfig& row);

    engine::Ref<GuideManagerAgent> _agent;
    std::map<std::string, Tavrel::IGuideUI*> _guide_ui;
    std::int32_t _current_newbie_guide_step = static_cast<std::int32_t>(ServerShared::NewbieGuideStep::Start);
    StoryDialogEnd storyDialogEnd;
    OprGuideEnd oprGuideEnd;
    bool _is_during_opr_guide = false;
};
