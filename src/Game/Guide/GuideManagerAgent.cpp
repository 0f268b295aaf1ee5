/*
 * Runs the guide's behaviour tree and supplies the methods and properties its scripts call by
 * name. The tree moves only inside execute, which Trigger calls when the trigger fits. A waiting
 * action notes the type it needs and returns running; when that trigger arrives the tree runs
 * again, the same action finds its type in _last_triggered_special_type and returns done.
 * _is_doing_something marks a presentation on screen and is_bt_execting a run in progress, and
 * both can postpone triggers. The order is awake, which registers the names, then load, then the
 * first trigger.
 */
#include "Game/Guide/GuideManagerAgent.h"

#include <algorithm>

#include "Game/Adventure/AdventureManager.h"
#include "Game/Armor/ArmorCommand.h"
#include "Game/Armor/ArmorProxy.h"
#include "Game/Battle/BattlePlayers.h"
#include "Game/Campaign/DungeonManager.h"
#include "Game/Campaign/FightScreens.h"
#include "Game/Common/GateUtils.h"
#include "Game/Guide/GuideManager.h"
#include "Game/Guide/GuideReportPacker.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/HeroInfo.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Login/UserLoginController.h"
#include "Game/Player/User.h"
#include "Game/Story/StoryStage.h"
#include "Game/Summon/SummonRecord.h"
#include "Game/Task/TaskProxy.h"
#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Task.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/CSVService.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Constants.h"
#include "framework/core/GameHelper.h"
#include "framework/core/Global.h"
#include "framework/core/LocalData.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/net/LogService.h"
#include "framework/net/NetWaitingUI.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITemplate.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "update/VersionProxy.h"

using engine::bt::Value;
using ServerShared::SpecialTriggerType;

namespace {
using Trig = SpecialTriggerType;
// Delay for postEvent and the script's TriggerLater, long enough to leave the current run of the
// tree.
constexpr float kTriggerLaterSeconds = 0.1f;
// Both the wait before the first tips attempt and the gap between attempts.
constexpr float kEventPrepareSeconds = 3.f;
constexpr float kLobbyRetrySeconds = 1.f;
// With one second between them, four retries give the login about four seconds before initLobby
// gives up.
constexpr int kLobbyRetries = 4;
// The tips cycle is started only while the highest stage reached is 7 or lower.
constexpr int kTipsLastStage = 7;
constexpr double kWaitingAutoHide = 10;
constexpr int kLobbyStory = 1;

// Null when no guide manager exists, so callers test it before use.
GuideManager* manager() { return GuideManager::Instance(); }

// The triggers that end something on screen. They must get through while _is_doing_something is
// set, since they are what lets the waiting step finish and clear it.
bool isPresentation(Trig t) {
    return t == Trig::STORY_DIALOG || t == Trig::TEXT_DIALOG || t == Trig::OPERATION_GUIDE ||
           t == Trig::SPECIAL_OPERATION;
}

Trig trig(const Value& v) { return static_cast<Trig>(engine::bt::asInt(v)); }
int integer(const Value& v) { return static_cast<int>(engine::bt::asInt(v)); }

// This and the two readers below accept a missing argument and give an empty text, 0 or false.
// Actions that index their arguments directly need them to be present.
std::string arg(std::span<const Value> args, std::size_t i) {
    return i < args.size() ? engine::bt::asText(args[i]) : std::string();
}
std::int64_t num(std::span<const Value> args, std::size_t i) {
    return i < args.size() ? engine::bt::asInt(args[i]) : 0;
}
bool flagAt(std::span<const Value> args, std::size_t i) { return i < args.size() && engine::bt::asBool(args[i]); }

// "A|B" gives the keys A and B, "A|" gives A and an empty key, and an empty path gives one empty
// key. The result therefore has at least one element.
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> keys;
    std::size_t start = 0;
    for (;;) {
        auto at = path.find('|', start);
        keys.push_back(path.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return keys;
        start = at + 1;
    }
}

// The callback is taken by value, so it lives in the coroutine's own frame while the task is
// suspended. A reference to the caller's temporary would be dead by the end of the frame.
engine::Task later(GuideManagerAgent* self, Trig type, std::function<void(Trig)> then) {
    co_await engine::endOfFrame();
    then(type);
}
}  // namespace

void GuideManagerAgent::awake() {
    engine::bt::Agent::awake();
    engine::bt::Workspace::setSwitches(false, false, false, false);
    // Lets the tree library fetch a tree by name from the same folder that load uses; a missing
    // asset is passed on as nullopt.
    engine::bt::Workspace::setReader([](std::string_view name) -> std::optional<std::string> {
        auto asset =
            Tavrel::AssetsLoadManager::Instance().LoadSync<engine::TextAsset>(kTreeFolder + std::string(name) + ".xml");
        if (!asset) return std::nullopt;
        return std::string(asset->text());
    });
    // With these tables scripts can write enum values by name; the methods receive them as
    // integers and cast them back.
    engine::bt::Workspace::registerEnum("NewbieGuideStep", GuideNames::newbieSteps());
    engine::bt::Workspace::registerEnum("SpecialTriggerType", GuideNames::triggers());
    engine::bt::Workspace::registerEnum("SubsequentGuide", GuideNames::subsequentGuides());
    engine::bt::Workspace::registerEnum("JobType", {{"WU_JIANG", 1}, {"GONG_JIANG", 2}, {"MOU_SHI", 3}});
    registerMembers();
}

bool GuideManagerAgent::load(const std::string& name) {
    if (_loaded) return false;
    // Set before the asset is read, so a missing tree is logged once and a later call returns at
    // once without another attempt.
    _loaded = true;
    auto asset = Tavrel::AssetsLoadManager::Instance().LoadSync<engine::TextAsset>(kTreeFolder + name + ".xml");
    if (!asset) {
        engine::log::error("guide tree {} is missing", name);
        return false;
    }
    return loadTreeText(name, asset->text());
}

// Puts the agent back to the state before its first run. It does not run the tree itself; the
// manager's resetTree sends the NONE trigger afterwards.
void GuideManagerAgent::reset() {
    resetTree();
    // If this stayed set, the NONE trigger that follows a reset would be postponed as if a run
    // were still going on.
    is_bt_execting = false;
    init();
    // Screens still in guide mode are taken out of it with the step and sub-step they entered
    // with, as the current step may have moved on since. A screen no longer registered is skipped.
    for (const auto& [name, pair] : _ui_guide_mode)
        if (auto* ui = manager() ? manager()->GetGuideUI(name) : nullptr) ui->ExitGuideMode(pair.first, pair.second);
    _ui_guide_mode.clear();
}

// Forgets waits and triggers, takes the summon hero ids from the global constants and clears the
// screen of guide presentations. Scripts can call it too, as the method "init".
void GuideManagerAgent::init() {
    _cur_waiting_spicial_trigger_type = Trig::NONE;
    _last_triggered_special_type = Trig::NONE;
    auto& global = Tavrel::CommonGlobalConfig::Instance();
    NEWBIE_GUIDE_SUMMON_HERO_ID = global.NEWBIE_GUIDE_ONE_NORMAL_SUMMON_HERO_ID;
    NEWBIE_GUIDE_HIGHTGRADE_SUMMON_HERO_ID = global.NEWBIE_GUIDE_ONE_HIGHGRADE_SUMMON_HERO_ID;
    TEN_NEWBIE_GUIDE_SUMMON_HERO_ID = global.NEWBIE_GUIDE_TEN_NOMRAL_SUMMON_HERO_ID;
    StopCurrentOprGuide();
    if (manager()) manager()->stopCurrentStoryShot();
}

// Holds back a game event that arrives while a presentation is on screen. NONE and the
// presentations' own end triggers pass.
bool GuideManagerAgent::_needTriggerLater(Trig type) const {
    return type != Trig::NONE && _is_doing_something && !isPresentation(type);
}

void GuideManagerAgent::Trigger(Trig type) {
    if (!hasTree()) return;
    // The tree is not entered a second time from inside its own run. A trigger raised there is
    // tried again at the end of the frame, except OPERATION_GUIDE, which is dropped.
    if (is_bt_execting) {
        if (type != Trig::OPERATION_GUIDE) _doTriggerLater(type);
        return;
    }
    if (type != Trig::NONE) {
        if (_needTriggerLater(type)) return _doTriggerLater(type);
        // A typed trigger counts only if the tree waits for exactly that type now; otherwise it is
        // lost, not queued. NONE skips this test and runs the tree in any case.
        if (type != _cur_waiting_spicial_trigger_type) return;
    }
    execute(type);
}

void GuideManagerAgent::execute(Trig type) {
    // Stored before the run, because the waiting actions compare it with their own type to see
    // whether their wait is over.
    _last_triggered_special_type = type;
    is_bt_execting = true;
    // The flag is cleared whatever the tree throws, or the guide would never run again.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{is_bt_execting};
    _status = exec();
}

void GuideManagerAgent::_doTriggerLater(Trig type) {
    engine::startTask(this, later(this, type, [this](Trig t) {
                          // There is one second chance. With a dialogue open, HERO_UPDATE is put
                          // off to the end of the frame, and if the dialogue is still open then,
                          // it is dropped. Trigger tests the wait again for those that pass.
                          if (is_bt_execting || _needTriggerLater(t)) return;
                          Trigger(t);
                      }));
}

// Called once to begin the wait and again on each later run. A first call can be done at once, if
// this very run was started by the same type and no step has used it up.
int GuideManagerAgent::setWatingSpecialTrigger(Trig type) {
    _cur_waiting_spicial_trigger_type = type;
    if (type != Trig::NONE && _last_triggered_special_type == type) {
        // Both fields are cleared, so the trigger is used up: a second wait for the same type
        // later in this run has to wait for a new one. A wait for NONE does not get here and stays
        // running.
        _cur_waiting_spicial_trigger_type = Trig::NONE;
        _last_triggered_special_type = Trig::NONE;
        return kStatusDone;
    }
    return kStatusRunning;
}

int GuideManagerAgent::setWatingSpecialTriggerWithTimeout(Trig type, float timeout) {
    int status = setWatingSpecialTrigger(type);
    if (status == kStatusRunning)
        Tavrel::Global::Instance()->registerScheduleOnce(timeout, {this, [this, type] { Trigger(type); }});
    return status;
}

// The common pattern of dialogues, text stories and highlights: the first call starts one, later
// calls report running, and the call made under the expected trigger reports done.
int GuideManagerAgent::presentation(Trig expected, const std::function<void()>& start) {
    if (!_is_doing_something) {
        // The first call ignores the last trigger, so two dialogues in a row work: the end of the
        // first makes its step done, and the next step, reached in the same run, starts its own
        // dialogue and does not take that trigger for its own.
        _cur_waiting_spicial_trigger_type = expected;
        _is_doing_something = true;
        start();
        return kStatusRunning;
    }
    if (_last_triggered_special_type == expected && expected != Trig::NONE) {
        _cur_waiting_spicial_trigger_type = Trig::NONE;
        _is_doing_something = false;
        return kStatusDone;
    }
    // Reached when the tree runs for another reason, such as a NONE trigger, while the
    // presentation is still open; it is not started twice.
    return kStatusRunning;
}

int GuideManagerAgent::guideStepForScreens() const {
    // IsDuringNewbieGuide is true only with a manager present, so the pointer needs no test here.
    // After the newbie guide the unfinished subsequent guide stands in for the step.
    if (GuideManager::IsDuringNewbieGuide()) return manager()->CurrentNewbieGuideStep();
    return static_cast<int>(_cur_sub_guide_step);
}

int GuideManagerAgent::_operationGuide(int id, bool homepage, bool swipe, Trig wait) {
    // No custom end is passed, so the manager's OnOprGuideEnd sends OPERATION_GUIDE when the
    // highlight ends.
    return presentation(wait, [this, id, homepage, swipe] {
        if (manager()) manager()->StartOprGuide(id, guideStepForScreens(), {}, homepage, swipe);
    });
}

int GuideManagerAgent::StartDialogStory(int shot_id) {
    return presentation(Trig::STORY_DIALOG, [shot_id] {
        if (manager()) manager()->StartStoryDialog(shot_id);
    });
}

int GuideManagerAgent::StartTextStory(int dialog_id) {
    return presentation(Trig::TEXT_DIALOG, [dialog_id] {
        if (manager()) manager()->StartTextStory(dialog_id);
    });
}

int GuideManagerAgent::getNewbieGuideAward(int award_id, bool block, bool reset_tree_on_fail) {
    // An award may open the summon reveal, which turns the heroes owned before it into their fragments.
    SummonRecord::RecordHero();
    // Without blocking, the claim is sent with no finish callback and the tree goes on at once,
    // whatever the reply.
    if (!block) {
        if (manager()) manager()->getNewbieAward(award_id, {}, false, reset_tree_on_fail);
        return kStatusDone;
    }
    _cur_waiting_spicial_trigger_type = Trig::GET_NEWBIE_AWARD;
    // The second visit, after the claim has finished: the trigger is used up so that a later
    // blocking award does not take it for its own.
    if (_last_triggered_special_type == Trig::GET_NEWBIE_AWARD) {
        _cur_waiting_spicial_trigger_type = Trig::NONE;
        _last_triggered_special_type = Trig::NONE;
        return kStatusDone;
    }
    // The callback triggers the tree when the claim succeeds and also when it fails for good, so a
    // refused award does not hold the guide up.
    if (manager())
        manager()->getNewbieAward(award_id, {this, [this] { Trigger(Trig::GET_NEWBIE_AWARD); }}, true,
                                  reset_tree_on_fail);
    return kStatusRunning;
}

// Shared by the three reload steps. start gets a function to call once the data is in; that sends
// DATA_RELOAD, and the next run calls done and moves on. Without needReloadData the step is done
// at once and nothing is fetched.
int GuideManagerAgent::reload(std::function<void(std::function<void()>)> start, std::function<void()> done) {
    if (!needReloadData) return kStatusDone;
    _cur_waiting_spicial_trigger_type = Trig::DATA_RELOAD;
    if (_last_triggered_special_type == Trig::DATA_RELOAD) {
        // Using the trigger up matters when reload steps follow each other: the next one must
        // begin its own request and not end on this one's reply. needReloadData stays set, so each
        // of them does fetch.
        _cur_waiting_spicial_trigger_type = Trig::NONE;
        _last_triggered_special_type = Trig::NONE;
        if (done) done();
        return kStatusDone;
    }
    start([this] { Trigger(Trig::DATA_RELOAD); });
    return kStatusRunning;
}

int GuideManagerAgent::reloadDungeonData() {
    return reload(
        [this](std::function<void()> finished) {
            DungeonManager::getInstance().reloadDungeonData({this, [finished] { finished(); }});
        },
        {});
}

int GuideManagerAgent::reloadHeroData() {
    return reload(
        [this](std::function<void()> finished) {
            HeroCommand::reloadHeroData({this, [finished] { finished(); }});
        },
        [] { Observer::getInstance().update(ObserverCode::UPDATE_HERO_POSITION); });
}

int GuideManagerAgent::reloadArmorData() {
    return reload(
        [this](std::function<void()> finished) {
            ArmorCommand::reloadArmorData({this, [finished] { finished(); }});
        },
        [] { ArmorProxy::getInstance().observer.update(ArmorConst::OBSERVER_ARMOR_CHANGE); });
}

// Unforced, a branch is entered only at exactly its step, neither before nor after. Forced, the
// running step is moved to it and the branch is always entered; the stored step follows with
// SyncNewbieGuideStepToServer.
bool GuideManagerAgent::checkCanEnter(bool force_enter, std::int32_t step) {
    if (!manager()) return false;
    if (!force_enter) return manager()->CurrentNewbieGuideStep() == step;
    manager()->SetCurrentNewbieGuideStep(step);
    return true;
}

void GuideManagerAgent::SyncNewbieGuideStepToServer() {
    if (!manager()) return;
    std::int32_t step = manager()->CurrentNewbieGuideStep();
    // The first sync at the first step after the prologue is not logged but sets the flag, so a
    // further sync at that step is. The step is reported to the server in both cases.
    if (step == GuideManager::kFirstStepAfterPrologue && !_main_summon_guide_can_log)
        _main_summon_guide_can_log = true;
    else
        Tavrel::LogService::LogGuide(GuideManager::kGuideTypeNewbie, step, 0, 0);
    manager()->updateGuideInfo(GuideManager::kGuideTypeNewbie, step);
}

bool GuideManagerAgent::ifSubsequenceGuideFinish(ServerShared::SubsequentGuide id) {
    bool done = manager() && manager()->IsSubseqGuideCompleted(id);
    // The question has a side effect: an unfinished guide becomes the current one, which
    // SyncSubseqGuideInfoToServer later saves and guideStepForScreens hands to screens. If several
    // are asked about, the last unfinished one counts. Without a manager a guide counts as
    // unfinished.
    if (!done) _cur_sub_guide_step = id;
    return done;
}

void GuideManagerAgent::SyncSubseqGuideInfoToServer() {
    if (manager())
        manager()->updateGuideInfo(GuideManager::kGuideTypeSubsequent,
                                   std::int64_t{1} << static_cast<int>(_cur_sub_guide_step));
}

// The outcome is not handled here; initLobby looks for it in User::get_user_info_suc.
void GuideManagerAgent::createUser() {
    UserLoginController::getInstance().RequestTryCreateUserNewWithoutBlock(User::pid, User::entry_id, User::token,
                                                                           UserLoginController::langTypeName());
}

// Polls for the user data: it enters the lobby once the data is there, otherwise it schedules
// itself again until the retries are used up.
void GuideManagerAgent::initLobby() {
    if (User::get_user_info_suc) {
        // Story and waiting overlay are taken down before the lobby opens, so neither stays on top
        // of it.
        if (auto* story = StoryStage::find(); story && story->isShown()) story->hideScreen();
        if (Tavrel::NetWaitingUI::getInstance().IsShow()) Tavrel::NetWaitingUI::getInstance().Hide();
        UserLoginController::enterLobbyScene();
        return;
    }
    Tavrel::SceneManager::instance().popAllScene();
    auto* story = StoryStage::find();
    // Each retry comes through here, so the story is started only if none is showing.
    if (!story || !story->isShown())
        if (manager()) manager()->StartTextStory(kLobbyStory);
    // One wait for the whole round of retries: each retry that raised the count again left it above zero once the
    // lobby was entered, and the overlay then caught every touch in the lobby for good.
    auto& waiting = Tavrel::NetWaitingUI::getInstance();
    if (!waiting.IsShow()) waiting.Show(true, true, kWaitingAutoHide);
    // Counting from 0, the calls that find 0 to 3 raise the counter and come back a second later;
    // the one that finds 4 gives up. The counter lives in User, not in this agent.
    if (User::create_net_error < kLobbyRetries) {
        ++User::create_net_error;
        Tavrel::Global::Instance()->registerScheduleOnce(kLobbyRetrySeconds, {this, &GuideManagerAgent::initLobby});
        return;
    }
    // The overlay catches touches, so it is hidden before the alert whose only way on is to leave
    // the game.
    Tavrel::NetWaitingUI::getInstance().Hide();
    Prompt::alertServerHalt(Lang::get("NET_DISCONNECT_TIPS"), Lang::get("GAME_RESTART"),
                            {[] { Tavrel::GameHelper::ExitGame(); }});
}

void GuideManagerAgent::StopCurrentOprGuide() {
    // The wait is forgotten before the overlay is stopped, so an end trigger that still arrives
    // finds nobody waiting and is dropped.
    _cur_waiting_spicial_trigger_type = Trig::NONE;
    _is_doing_something = false;
    if (manager()) manager()->StopCurrentOprGuide();
}

void GuideManagerAgent::startGuideBossFight(const std::string&, const std::string& background) {
    BossFightScreen param;
    // The report is built on the client and held by a shared pointer, so the fight screen can keep
    // it after this call has returned.
    param.report = std::make_shared<ProtoMessage::MsgLobbyBattleReport>(GuideReportPacker::PackFirstBattleReport());
    param.bg_path = background;
    param.result_type = FightResultType::DUNGEON;
    param.can_return = {this, [](int) { return true; }};
    param.main_menu = false;
    Tavrel::openScreen(param);
}

void GuideManagerAgent::postEvent(const std::string& path) {
    Tavrel::Global::Instance()->registerScheduleOnce(kTriggerLaterSeconds, {this, [this, path] {
                                                                                // An event is not fired into a running tree. If one
                                                                                // is running when the timer fires, the same path is
                                                                                // scheduled again after another 0.1 seconds.
                                                                                if (is_bt_execting)
                                                                                    return postEvent(path);
                                                                                fireEvent(path);
                                                                            }});
}

void GuideManagerAgent::uiEnterGuideMode(const std::string& name, int sub_step) {
    auto* ui = manager() ? manager()->GetGuideUI(name) : nullptr;
    if (!ui) return;
    int step = guideStepForScreens();
    ui->EnterGuideMode(step, sub_step);
    // Noted so that reset can take the screen out of guide mode with these same numbers. Entering
    // again under the same name replaces the entry.
    _ui_guide_mode[name] = {step, sub_step};
}

void GuideManagerAgent::uiExitGuideMode(const std::string& name, int sub_step) {
    if (auto* ui = manager() ? manager()->GetGuideUI(name) : nullptr)
        ui->ExitGuideMode(guideStepForScreens(), sub_step);
    // Erased even if the screen is gone, so that reset does not make it leave guide mode a second
    // time.
    _ui_guide_mode.erase(name);
}

// The global constants table has one row; a column the table lacks reads 0 and is logged.
std::int64_t GuideManagerAgent::getGlobalConfigInt(const std::string& name) const {
    auto table = Tavrel::CSVService::getInstance().fetchRows("cfg/cfg_common_global");
    // An empty table also reads 0, but without a log entry.
    if (table.rows().empty()) return 0;
    const auto& row = table.rows().front();
    const auto& fields = table.fields();
    if (std::find(fields.begin(), fields.end(), name) == fields.end()) {
        engine::log::error("the global constants have no column {}", name);
        return 0;
    }
    return row.getInt64(name);
}

void GuideManagerAgent::PrepareEvent() {
    // Each call starts a new cycle and ends the old one: after a change from 4 to 5, the closure
    // that holds 4 finds the difference on its next tick and does not schedule itself again. This
    // comes before the stage check, so a player past the last tips stage also loses the old cycle.
    std::int64_t index = ++scene_switch_idx;
    // A tree parked at its tips wait is run once, so it can look at its conditions again after the
    // change of scene.
    if (_cur_waiting_spicial_trigger_type == Trig::SHOW_TIPS) Trigger(Trig::NONE);
    if (DungeonManager::getInstance().cur_max_dungeon_id() > kTipsLastStage) return;
    std::function<void()> cycle;
    auto step = std::make_shared<std::function<void()>>();
    *step = [this, index, step] {
        if (index != scene_switch_idx) return;
        if (_enable_event) {
            // NONE comes first, so the tree can walk to its SHOW_TIPS wait; the second trigger
            // then matches it. In the other order it would be dropped if the tree were not waiting
            // yet.
            Trigger(Trig::NONE);
            Trigger(Trig::SHOW_TIPS);
        }
        // The next tick is scheduled even while events are disabled, so the tips resume within
        // three seconds of being enabled.
        Tavrel::Global::Instance()->registerScheduleOnce(kEventPrepareSeconds, {this, [step] { (*step)(); }});
    };
    Tavrel::Global::Instance()->registerScheduleOnce(kEventPrepareSeconds, {this, [step] { (*step)(); }});
}

// The strings here are the contract with the tree files. A script finds a member by its exact
// spelling, odd ones included, so a rename has to be made in both places.
void GuideManagerAgent::registerMembers() {
    auto method = [this](std::string name, auto fn) { registerMethod(std::move(name), fn); };
    // Binds a script property straight to a field of this agent, for reading and writing. The
    // field has to be 64 bits wide, the width of the scripts' integers.
    auto property = [this](std::string name, std::int64_t* field) {
        registerProperty(
            name, [field] { return Value{*field}; }, [field](const Value& v) { *field = engine::bt::asInt(v); });
    };
    registerProperty(
        "flag", [this] { return Value{flag}; }, [this](const Value& v) { flag = engine::bt::asBool(v); });
    // Scripts can write this too, and a changed value ends the running tips cycle.
    property("scene_switch_idx", &scene_switch_idx);
    property("test", &test);
    property("tmp", &tmp);
    property("NEWBIE_GUIDE_HIGHTGRADE_SUMMON_HERO_ID", &NEWBIE_GUIDE_HIGHTGRADE_SUMMON_HERO_ID);
    property("NEWBIE_GUIDE_SUMMON_HERO_ID", &NEWBIE_GUIDE_SUMMON_HERO_ID);
    property("TEN_NEWBIE_GUIDE_SUMMON_HERO_ID", &TEN_NEWBIE_GUIDE_SUMMON_HERO_ID);

    using A = std::span<const Value>;
    // These wrap results in the value type the tree expects; a status travels as a 64-bit integer.
    auto status = [](int s) { return Value{std::int64_t{s}}; };
    auto yes = [](bool b) { return Value{b}; };
    auto count = [](std::int64_t n) { return Value{n}; };

    // Progress and flow.
    method("getCurrentNewbieGuideStep",
           [count](A) { return count(manager() ? manager()->CurrentNewbieGuideStep() : 0); });
    // A missing first argument reads as false, so the branch is not forced.
    method("checkCanEnter", [this, yes](A a) { return yes(checkCanEnter(flagAt(a, 0), static_cast<int>(num(a, 1)))); });
    method("SyncNewbieGuideStepToServer", [this](A) {
        SyncNewbieGuideStepToServer();
        return Value{};
    });
    method("ifSubsequenceGuideFinish", [this, yes](A a) {
        return yes(ifSubsequenceGuideFinish(static_cast<ServerShared::SubsequentGuide>(num(a, 0))));
    });
    method("SyncSubseqGuideInfoToServer", [this](A) {
        SyncSubseqGuideInfoToServer();
        return Value{};
    });
    // While a script has this set, StartChapterSwitchGuideIfNeeded returns at once, so the script
    // must clear it when the switch is over.
    method("setDuringSwitchGuide", [](A a) {
        if (manager()) manager()->isDuringSwitchGuide = flagAt(a, 0);
        return Value{};
    });
    method("ifFromCurAreaToNextAreaNeedSwitch",
           [yes](A) { return yes(manager() && manager()->SwitchingMapId != 0 && manager()->switchNeedsSwipeGuide); });
    method("init", [this](A) {
        init();
        return Value{};
    });
    method("createUser", [this](A) {
        createUser();
        return Value{};
    });
    method("initLobby", [this](A) {
        initLobby();
        return Value{};
    });
    method("getGlobalConfigInt", [this, count](A a) { return count(getGlobalConfigInt(arg(a, 0))); });
    method("postEvent", [this](A a) {
        postEvent(arg(a, 0));
        return Value{};
    });
    method("TriggerLater", [this](A) {
        // The delay puts the NONE trigger outside the current run. The manager is looked up when
        // the timer fires, not when it is set.
        Tavrel::Global::Instance()->registerScheduleOnce(kTriggerLaterSeconds, {this, [] {
                                                                                    if (manager())
                                                                                        manager()->Trigger(Trig::NONE);
                                                                                }});
        return Value{};
    });

    // Waiting actions.
    method("setWatingSpecialTrigger", [this, status](A a) { return status(setWatingSpecialTrigger(trig(a[0]))); });
    method("setWatingSpecialTriggerWithTimeout", [this, status](A a) {
        return status(setWatingSpecialTriggerWithTimeout(trig(a[0]), static_cast<float>(engine::bt::asDouble(a[1]))));
    });
    method("startOperationGuide", [this, status](A a) { return status(startOperationGuide(integer(a[0]))); });
    method("startSwipeOperationGuide", [this, status](A a) { return status(startSwipeOperationGuide(integer(a[0]))); });
    method("StartSpecialOperationGuide",
           [this, status](A a) { return status(StartSpecialOperationGuide(integer(a[0]))); });
    method("StartOprGuideInHomepage", [this, status](A a) { return status(StartOprGuideInHomepage(integer(a[0]))); });
    method("StartDialogStory", [this, status](A a) { return status(StartDialogStory(integer(a[0]))); });
    method("StartTextStory", [this, status](A a) { return status(StartTextStory(integer(a[0]))); });
    method("getNewbieGuideAward",
           [this, status](A a) { return status(getNewbieGuideAward(integer(a[0]), flagAt(a, 1), flagAt(a, 2))); });
    method("reloadDungeonData", [this, status](A) { return status(reloadDungeonData()); });
    method("reloadHeroData", [this, status](A) { return status(reloadHeroData()); });
    method("reloadArmorData", [this, status](A) { return status(reloadArmorData()); });

    // Other actions.
    method("StopCurrentOprGuide", [this](A) {
        StopCurrentOprGuide();
        return Value{};
    });
    method("startGuideBossFight", [this](A a) {
        startGuideBossFight(arg(a, 0), arg(a, 1));
        return Value{};
    });
    method("startGuideNormalFight", [](A) {
        GuideReportPacker::PackFirstBattleReport();
        return Value{};
    });
    // The first battle's skill effects, loaded before its scene opens.
    method("prepareObjectTemplate", [](A) {
        const auto report = GuideReportPacker::PackFirstBattleReport();
        BattlePlayer::prepareObjectTemplate(&report);
        return Value{};
    });
    // A campaign background loaded ahead under the agent's own key, and released with ClearGuideBg.
    method("prepareBG", [this](A a) {
        Tavrel::AssetManager::Instance().LoadAsync<engine::TemplateAsset>(
            Tavrel::PathUtils::getDungeonBgTplPath(arg(a, 0)), loadKey(), {});
        return Value{};
    });
    method("ClearGuideBg", [this](A) {
        // Releases by the agent's key, not by path, so the script need not name the background
        // again.
        Tavrel::AssetManager::Instance().UnloadAsync(loadKey());
        return Value{};
    });
    method("PostEventMusic", [this](A a) {
        // The sound is posted on the agent's own node, not on a screen's.
        Tavrel::uiHost().postSound(arg(a, 0), node());
        return Value{};
    });
    method("pushScene", [](A a) {
        Tavrel::SceneManager::instance().pushScene(Tavrel::UIManager::instance().GetUITypeByName(arg(a, 0)));
        return Value{};
    });
    method("addPopUP", [](A a) {
        // The first-charge offer is not shown to a review build.
        if (Tavrel::bareClassName(arg(a, 0)) == "EventFirstChargeUIDialog" && VersionProxy::Instance().IsReview())
            return Value{};
        Tavrel::PopUpOptions options;
        // A left-out second argument passes 0 to the dialog.
        options.param = integer(a.size() > 1 ? a[1] : Value{std::int64_t{0}});
        Tavrel::PopUpManager::instance().AddPopUp(arg(a, 0), options);
        return Value{};
    });
    method("RemoveAllPopUp", [](A) {
        Tavrel::PopUpManager::instance().RemoveAllPopUp();
        return Value{};
    });
    method("uiEnterGuideMode", [this](A a) {
        uiEnterGuideMode(arg(a, 0), static_cast<int>(num(a, 1)));
        return Value{};
    });
    method("uiExitGuideMode", [this](A a) {
        uiExitGuideMode(arg(a, 0), static_cast<int>(num(a, 1)));
        return Value{};
    });
    method("showNetWaitingUI", [](A) {
        // The overlay counts its shows, so a script has to pair each call with hideNetWaitingUI or
        // the overlay stays up.
        Tavrel::NetWaitingUI::getInstance().Show(true, true, kWaitingAutoHide);
        return Value{};
    });
    method("hideNetWaitingUI", [](A) {
        Tavrel::NetWaitingUI::getInstance().Hide();
        return Value{};
    });
    method("updateAwakeInfo", [](A) {
        Observer::getInstance().update(ObserverCode::UPDATE_HERO_AWAKE_INFO);
        return Value{};
    });
    // The campaign map shows no dungeon name any more; the step stays for the scripts that still call it.
    method("updateDungeonInfo", [](A) { return Value{}; });
    method("requestAdventureInfo", [](A) {
        AdventureManager::getInstance().requestAdventureInfo();
        return Value{};
    });
    method("startDungeon", [](A) { return Value{}; });
    method("setAutoStartDungeon", [](A) { return Value{}; });

    // Queries.
    method("ifCurBossFightIsTypeChanllenge", [yes](A) { return yes(true); });
    method("ifMainHeroHasSkill", [yes](A) { return yes(true); });
    method("getSweepBossCount", [count](A) { return count(0); });
    method("getPopUpTplCount", [count](A) { return count(Tavrel::PopUpManager::instance().getPopUpTplCount()); });
    // Three script names share this one answer, the highest stage reached, which need not be a
    // cleared one.
    auto max_stage = [count](A) { return count(DungeonManager::getInstance().cur_max_dungeon_id()); };
    method("getMaxReachedDungeonId", max_stage);
    method("getCurrentDungeonID", max_stage);
    method("getCurrentMaxDungeonIN", max_stage);
    method("getGoodsCount", [count](A a) { return count(GoodsManager::getInstance().getGoodsCount(integer(a[0]))); });
    method("CheckLevelOpen", [yes](A a) { return yes(Utils::CheckLevelOpen(integer(a[0]))); });
    method("checkFunctionIsOpen", [yes](A a) { return yes(Utils::CheckFunctionOpen(arg(a, 0))); });
    method("ifGameTipsClose",
           [yes](A) { return yes(Tavrel::LocalData::getInstance().getIntIfEmptyCreate("game_tips", 1) == 0); });
    method("ifChallengeBossFail", [yes](A) { return yes(DungeonManager::getInstance().show_fast_fight_tips_guide()); });
    method("getFastFightCountTody",
           [count](A) { return count(DungeonManager::getInstance().fast_fight_chance_count()); });
    method("getCoinCount", [count](A) { return count(User::coin); });
    method("getUserLevel", [count](A) { return count(User::level); });
    method("ifTargetSceneIsShow", [yes](A a) {
        auto* ui = Tavrel::UIManager::instance().GetUI(arg(a, 0));
        // A screen that exists but is inactive, itself or through a parent, counts as not shown.
        return yes(ui && ui->node()->activeInHierarchy());
    });
    method("ifTargetDialogIsShow", [yes](A a) {
        auto* dialog = Tavrel::PopUpManager::instance().getDialogByName(arg(a, 0));
        // Finding the dialog is not enough; the pop-up manager must also report it as showing.
        return yes(dialog && Tavrel::PopUpManager::instance().IsShow(dialog));
    });
    method("ifTargetUIActive", [yes](A a) {
        // The path lists node keys parted by '|'. A path that leads to no node answers false, as
        // an inactive node does.
        engine::Node* node = Tavrel::SceneObjectEx::FindByKeyPath(splitPath(arg(a, 0)));
        return yes(node && node->activeInHierarchy());
    });
    using ServerShared::TaskType;
    method("ifHasAnyTaskReward", [yes](A) {
        auto& tasks = TaskProxy::getInstance();
        // One claimable reward in any of the three task types is enough; the check stops at the
        // first found.
        return yes(tasks.haveTypeTaskReward(TaskType::MAIN) || tasks.haveTypeTaskReward(TaskType::DAILY) ||
                   tasks.haveTypeTaskReward(TaskType::ACHIEVEMENT));
    });
    method("ifHasMainTaskReward",
           [yes](A) { return yes(TaskProxy::getInstance().haveTypeTaskReward(TaskType::MAIN)); });
    // Adds the remaining queries. It belongs to the same registration, which awake completes
    // before a tree is loaded.
    registerQueries();
}
