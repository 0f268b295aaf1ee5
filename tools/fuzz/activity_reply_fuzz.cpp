// The activity centre's replies: the template activities and the first-charge rebate, the link activities, the
// goddess's blessing, the sign-in, the summon score, the online reward, the hot activities, the ad rewards and
// the limited bonuses, the server-opening and returning-player activities. Each goes out as the activity screens and
// the login send it (the daily reset asks for several at once) and comes back over the client's HTTP road; then the
// readers the lobby and the activity screens call (what is open, red dots, countdowns, rewards) run over whatever it
// stored.
#include "Game/Activity/ActivityAdManager.h"
#include "Game/Activity/ActivityCenterManager.h"
#include "Game/Activity/ActivityControll.h"
#include "Game/Activity/ActivityOnlineManager.h"
#include "Game/Activity/ActivitySummonScoreManager.h"
#include "Game/Activity/HotActivityConfigManager.h"
#include "Game/Activity/HotActivityProxy.h"
#include "Game/Activity/LinkActivityProxy.h"
#include "Game/Activity/SignInProxy.h"
#include "Game/Activity/ZDHJManager.h"
#include "Game/LifeActivity/KFHDProxy.h"
#include "Game/LifeActivity/UserBackProxy.h"
#include "ReplyRoad.h"
#include "framework/core/Observer.h"

namespace {

// The hot activities readAll asks about, whether or not a reply configured them. An id missing
// here is not passed to the per-id readers.
constexpr ActivityHotId kHotIds[] = {
    ActivityHotId::CHARGE_ALL,   ActivityHotId::CHARGE_DAILY, ActivityHotId::CHARGE_ONCE,
    ActivityHotId::CHARGE_KEEP,  ActivityHotId::COST_ALL,     ActivityHotId::COST_DAILY,
    ActivityHotId::COST_KEEP,    ActivityHotId::WISH_GEM,     ActivityHotId::WISH_SPECIAL_ARMOR,
    ActivityHotId::WISH_SHEN_HE, ActivityHotId::WISH_TRAIN,   ActivityHotId::SHOP};

// Runs after each step of an input. Most results are thrown away: what counts is that the readers
// get through whatever the reply stored. The whole function runs under one guard, so a reader that
// throws also skips those after it for that step.
void readAll() {
    ActivityControll& templates = ActivityControll::Instance();
    (void)templates.CheckActivityIsOpen();
    (void)templates.CheckActivityFirstChargeBackTimeOpen();
    (void)templates.CheckActivityFirstChargeBackOpen();
    (void)templates.CheckFirstAchieve();
    // The ids come from the stored configuration, so the lookups follow whatever activities a
    // reply named. With none stored, the loop does nothing.
    for (const auto& config : templates.GetActivityTplConfig()) {
        (void)templates.GetActivityTplItemConfig(config.activity_id());
        // Each id is tried with all three types, not just its own, so the reward check also meets
        // ids that do not belong to the type asked for.
        for (auto type : {ActivityTplType::CHARGE, ActivityTplType::COST, ActivityTplType::SUMMON})
            (void)templates.CheckHaveReward(type, config.activity_id());
    }
    (void)templates.GetActivityTplChargeConfig();
    (void)templates.GetActivityTplCostConfig();
    templates.CheckActivityRed();

    LinkActivityProxy& link = LinkActivityProxy::getInstance();
    (void)link.GetNowReward();
    (void)link.GetShowTime(LinkActivityProxy::LinkActivityType::ACTIVITY_LOGIN);
    (void)link.GetShowTime(LinkActivityProxy::LinkActivityType::ACTIVITY_SUMMON);

    (void)SignInProxy::getInstance().CanRecevie();
    (void)SignInProxy::getInstance().CheckShowSignInAfterEnter();
    (void)ActivitySummonScoreManager::getInstance().RedPoint();
    (void)ActivityCenterManager::getInstance().GetArmorDrop();

    const HotActivityConfigManager& hot = HotActivityConfigManager::getInstance();
    for (ActivityHotId id : kHotIds) {
        // The configuration may be null for an id no reply opened. The red dot and score are read
        // even then, so they have to cope with an activity that has no opening time.
        if (const auto* open = hot.GetActivityOpenTimeConfig(id)) (void)open;
        (void)HotActivityProxy::getInstance().GetHotActivityRedDot(id);
        (void)HotActivityProxy::getInstance().GetScoreInfo(id);
    }
    (void)hot.GetAllActiveHotActivityList();
    (void)HotActivityProxy::getInstance().CheckRedDot();

    ActivityAdManager& ads = ActivityAdManager::Instance();
    (void)ads.IsOpen();
    (void)ads.RedPoint();
    (void)ads.AdventureRemainTimes();
    // Both gift numbers are asked for whatever the ad reply held, including before any such reply
    // has arrived.
    for (int gift : {1, 2}) (void)ads.GiftStateOf(gift);

    ZDHJConfigManager& bonus = ZDHJConfigManager::getInstance();
    // The day, time left and parameters are read only while the bonus is open, so an input must
    // first store an open configuration to reach them. The score readers after this block run
    // either way.
    if (bonus.ifZDHJOpen()) {
        (void)bonus.getDayNow();
        (void)bonus.getTimeLeft();
        // One string serves all five checks and is not cleared between them, so a check may start
        // with what an earlier one left there.
        std::string params;
        for (auto type : {ZDHJActivityType::BOSS_FAST_DROP_SOME_THING, ZDHJActivityType::DUNGEON_DROP_SOME_THING,
                          ZDHJActivityType::TRIAL_REWARD_DOUBLE, ZDHJActivityType::SKY_TOWER_FAST_REWARD_DOUBLE,
                          ZDHJActivityType::ADVENTURE_REWARD_DOUBLE})
            (void)bonus.checkActivityOpenAndGetParams(type, params);
    }
    (void)ZDHJProxy::getInstance().getScoreAll();
    (void)ZDHJProxy::getInstance().ifRewardCanGet();

    const KFHDProxy& opening = KFHDProxy::getInstance();
    // Each type is asked both whether it is open and how long is left, with the second not
    // depending on the first, so the countdown also runs for closed types.
    for (auto type :
         {ServerShared::KFHDType::QMKH, ServerShared::KFHDType::TSJL, ServerShared::KFHDType::TSHJ,
          ServerShared::KFHDType::CHARGE, ServerShared::KFHDType::CHARGE_KEEP, ServerShared::KFHDType::COST}) {
        (void)opening.IfOpen(type);
        (void)opening.GetTimeLeft(type);
    }
    (void)opening.GetKFHDTimeLeft();
    (void)opening.IfKFHDRedDot();
    // Qualities 1 to 5 are asked for by number, not taken from the reply, so the reader also meets
    // qualities that the stored data lacks.
    for (int32_t quality = 1; quality <= 5; ++quality) (void)opening.CheckTSJLCanGet(quality);
    const UserBackProxy& back = UserBackProxy::getInstance();
    (void)back.IfActivityOpen();
    (void)back.TimeLeft();
    // Days 1 to 7 are read even when the activity is closed or its stored tasks cover fewer days.
    for (int32_t day = 1; day <= 7; ++day) (void)back.GetLoginTaskState(day);
    (void)back._CheckLoginRewardRedDot();
}

}  // namespace

// Called once per input in the same process. The managers are not reset between calls, so what one
// input stored is still there for the next, and a failure may need the inputs before it to show
// again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first input and kept for the run, since it mounts the sample content and logs
    // in. It has to come before the start below, so that the managers start with the content
    // loaded and any request they make is answered in the process.
    static fuzz::ReplyRoad road;
    static const bool started = [] {
        // What the login starts, once: the template activities and the link activities listen to the daily
        // reset from here on.
        ActivityControll::Instance().Initialize({});
        LinkActivityProxy::getInstance().Initialize({});
        ActivitySummonScoreManager::getInstance().Initialize();
        return true;
    }();
    (void)started;
    // A step's first byte, modulo the 32 entries, picks the request: 16 is the hot config and 33
    // wraps to the first charge rebate. Reordering, adding or removing entries changes what saved
    // corpus inputs do. The lambdas run only when sent, so the last one reads the login count as
    // earlier replies left it.
    static const std::vector<fuzz::Request> requests = {
        {"daily reset", [] { Observer::getInstance().update(ObserverCode::DAY_CHANGE); }},
        {"first charge rebate", [] { ActivityControll::Instance().RequestActivityFirstChargeBack(); }},
        {"charge reward", [] { ActivityControll::Instance().RequestActivityChargeReward(1); }},
        {"cost reward", [] { ActivityControll::Instance().RequestActivityCostReward(1); }},
        {"link login config", [] { LinkActivityProxy::getInstance().RequestGetLoginConfig(); }},
        {"link login info", [] { LinkActivityProxy::getInstance().RequestGetLoginInfo(); }},
        {"link summon info", [] { LinkActivityProxy::getInstance().RequsetGetSummonInfo(); }},
        {"link login claim", [] { LinkActivityProxy::getInstance().SignInLogin(); }},
        {"goddess blessing", [] { ActivityCenterManager::getInstance().requestInfo_goddessBless(); }},
        {"sign-in info", [] { SignInCommand::RequestSignInInfo(true, true, false); }},
        {"sign in", [] { SignInCommand::RequestDoSignIn(1); }},
        {"sign-in box", [] { SignInCommand::RequestReceiveSignInBox(1); }},
        {"sign-in all", [] { SignInCommand::RequestSignInReceiveAll(); }},
        {"summon score", [] { ActivitySummonScoreManager::getInstance().RequestGetInfo(); }},
        {"summon score reward", [] { ActivitySummonScoreManager::getInstance().RequestReceive(1); }},
        {"online reward", [] { ActivityOnlineManager::Instance().ReceiveReward(); }},
        {"hot config", [] { HotActivityCommand::_RequestHotActivityConfig(); }},
        {"hot info", [] { HotActivityCommand::RequestHotActivityInfo(); }},
        {"hot shop", [] { HotActivityCommand::_RequestHotActivityShopInfo(); }},
        {"hot wish reward", [] { HotActivityCommand::RequestGetWishReward(301, true); }},
        {"hot shop buy", [] { HotActivityCommand::RequestShopBuy(401, 1, 1); }},
        {"ad info", [] { ActivityAdManager::Instance().RequestInfo(); }},
        {"ad reward", [] { ActivityAdManager::Instance().RequestReceive(1); }},
        {"ad adventure",
         [] {
             // The arguments are fixed here as in the other requests; what the input varies is the
             // choice of request and the bytes of its reply.
             ActivityAdManager::Instance().RequestRandomAdventureMultiple({1, 1, 3});
         }},
        {"bonus configs", [] { ZDHJCommand::requestZDHJConfigs(); }},
        {"bonus check", [] { ZDHJCommand::requestZDHJCheckReward(); }},
        {"bonus scores", [] { ZDHJCommand::requestZDHJInfo(); }},
        {"bonus reward", [] { ZDHJCommand::requestGetZDHJReward(1); }},
        {"opening info", [] { KFHDCommand::KFHDGetInfo(); }},
        {"opening hero", [] { KFHDCommand::TSJLGetHero(1); }},
        {"returning info", [] { UserBackCommand::RequestInfo(); }},
        {"returning login reward",
         [] { UserBackCommand::RequestGetLoginReward(UserBackProxy::getInstance().login_count); }},
    };
    // For example, the bytes 16, 2, 0, a, b, 17 send the hot config with the two-byte body a, b,
    // then the hot info with an empty body. The readers run after each of the two. At most four
    // steps are played, the rest of a longer input is ignored, and an empty input sends nothing.
    road.play(requests, data, size, readAll);
    return 0;
}
