#pragma once
// The object the guide's behaviour trees run on. Every member a tree may use is registered by name: progress
// and flow, waiting actions, other actions, and read-only queries of the game. Waiting actions return 3 while
// their step is pending and 2 once the awaited trigger has come (in a Sequence, put them under Invert).
//
// The tree executes only in Trigger: NONE runs it whenever it is not already running; any other type only
// when the tree waits for exactly that type. A trigger raised during an execution is deferred to the end of
// the frame once (OPERATION_GUIDE is dropped), and so is one that arrives while a presentation runs.

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "Game/Common/GuideTypes.h"
#include "engine/bt/BehaviorTree.h"

class GuideManagerAgent : public engine::bt::Agent {
  public:
    using Trig = ServerShared::SpecialTriggerType;
    static constexpr int kStatusRunning = static_cast<int>(engine::bt::Status::Running);
    static constexpr int kStatusDone = static_cast<int>(engine::bt::Status::Failure);
    static constexpr const char* kTreeFolder = "Assets/GameRes/BehaviorTrees/";

    void awake() override;

    // Loads the tree once per process; false when a load was tried before or this one failed.
    bool load(const std::string& name);
    bool isLoaded() const { return _loaded; }
    void reset();
    void Trigger(Trig type);
    void EnableEvent(bool value) { _enable_event = value; }
    void PrepareEvent();
    bool needReloadData = true;

    // The waiting state, for the guide manager and tests.
    Trig waitingTrigger() const { return _cur_waiting_spicial_trigger_type; }
    bool isExecuting() const { return is_bt_execting; }
    int status() const { return static_cast<int>(_status); }
    ServerShared::SubsequentGuide curSubGuideStep() const { return _cur_sub_guide_step; }

    // The members the trees use, named as the trees call them.
    int setWatingSpecialTrigger(Trig type);
    int setWatingSpecialTriggerWithTimeout(Trig type, float timeout);
    int startOperationGuide(int id) { return _operationGuide(id, false, false, Trig::OPERATION_GUIDE); }
    int startSwipeOperationGuide(int id) { return _operationGuide(id, false, true, Trig::SPECIAL_OPERATION); }
    int StartSpecialOperationGuide(int id) { return _operationGuide(id, false, false, Trig::SPECIAL_OPERATION); }
    int StartOprGuideInHomepage(int id) { return _operationGuide(id, true, false, Trig::OPERATION_GUIDE); }
    int StartDialogStory(int shot_id);
    int StartTextStory(int dialog_id);
    int getNewbieGuideAward(int award_id, bool block, bool reset_tree_on_fail);
    int reloadDungeonData();
    int reloadHeroData();
    int reloadArmorData();
    void SyncNewbieGuideStepToServer();
    void SyncSubseqGuideInfoToServer();
    bool checkCanEnter(bool force_enter, std::int32_t step);
    bool ifSubsequenceGuideFinish(ServerShared::SubsequentGuide id);
    void init();
    void createUser();
    void initLobby();
    void StopCurrentOprGuide();
    void startGuideBossFight(const std::string& report_path, const std::string& background);
    void postEvent(const std::string& path);
    void uiEnterGuideMode(const std::string& name, int sub_step);
    void uiExitGuideMode(const std::string& name, int sub_step);
    std::int64_t getGlobalConfigInt(const std::string& name) const;

  private:
    void registerMembers();
    void registerQueries();
    int _operationGuide(int id, bool homepage, bool swipe, Trig wait);
    int presentation(Trig expected, const std::function<void()>& start);
    int reload(std::function<void(std::function<void()>)> start, std::function<void()> done);
    bool _needTriggerLater(Trig type) const;
    void _doTriggerLater(Trig type);
    void execute(Trig type);
    int guideStepForScreens() const;
    // The key the agent loads its own assets under.
    int loadKey() const { return static_cast<int>(id()); }

    bool flag = false;
    std::int64_t scene_switch_idx = 0;
    std::int64_t test = 0;
    std::int64_t tmp = 0;
    std::int64_t NEWBIE_GUIDE_HIGHTGRADE_SUMMON_HERO_ID = 0;
    inline static std::int64_t NEWBIE_GUIDE_SUMMON_HERO_ID = 0;
    std::int64_t TEN_NEWBIE_GUIDE_SUMMON_HERO_ID = 0;
    std::map<std::string, std::pair<int, int>> _ui_guide_mode;
    bool _loaded = false;
    engine::bt::Status _status = engine::bt::Status::Running;
    ServerShared::SubsequentGuide _cur_sub_guide_step = ServerShared::SubsequentGuide::EquipReminder;
    bool _is_doing_something = false;
    Trig _cur_waiting_spicial_trigger_type = Trig::NONE;
    Trig _last_triggered_special_type = Trig::NONE;
    bool is_bt_execting = false;
    bool _enable_event = true;
    bool _main_summon_guide_can_log = false;
};
