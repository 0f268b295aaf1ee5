// The honor arena's replies: the arena's state, the opponents, a fight, the promotion groups, history, guesses,
// rankings and reports, each sent as the arena's screens send it and read back over the client's HTTP road.
// What the callbacks get is read as the screens read it (a report's packed fight data too), and then what the
// arena's screens ask of the stored state runs over whatever was stored.
#include "Game/Battle/StoredReport.h"
#include "Game/HonorArena/HonorArenaDataManager.h"
#include "ReplyRoad.h"

namespace {

HonorArenaDataManager& arena() { return HonorArenaDataManager::getInstance(); }

void readAll() {
    auto& a = arena();
    (void)a.getStep();
    (void)a.getSeason();
    (void)a.getTeam();
    (void)a.currentStepIsPromotion();
    (void)a.checkCanSign();
    (void)a.getCurrentRefreshEnemyPrice();
    (void)a._getCurrentBuyFightCountPrice();
    (void)a.cur_step_guess_info();
    (void)a.alreadyGuess();
    (void)a.noGuessTarget();
    (void)HonorArenaDataManager::_checkTeamValid(a.getTeam());
}

template <class Msg>
HonorArenaDataManager::Got<Msg> ignore() {
    return {&arena(), [](const Msg&) {}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ReplyRoad road;
    using namespace ProtoMessage;
    static const std::vector<fuzz::Request> requests = {
        {"info", [] { arena().ReloadInfo(); }},
        {"refresh enemy", [] { arena().RefreshEnemy({}); }},
        {"fight",
         [] {
             arena().Fight("201", {&arena(), [](int32_t, const MsgLobbyBattleReport&) {}});
         }},
        {"groups",
         [] {
             arena().FetchPromotionGroupInfo(1, 0, 2, {&arena(), [](int32_t, const auto&) {}});
         }},
        {"point ranks", [] { arena().FetchPointRankList(1, ignore<MsgHonorArenaUserBriefInfoList>()); }},
        {"promotion report",
         [] {
             arena().FetchPromotionReport("201", 1, {&arena(), [](const MsgHonorArenaPromotionReport& report) {
                                                         ProtoMessage::MsgLobbyBattleReport fight;
                                                         (void)DecodeStoredReport(report.fight_data(), fight);
                                                     }});
         }},
        {"season zone", [] { arena().FetchSeasonZone(3, ignore<MsgHonorArenaSeasonZone>()); }},
        {"history", [] { arena().FetchHistory(3, 1, ignore<MsgHonorArenaPromotionUserInfoList>()); }},
        {"guesses", [] { arena().FetchGuessingInfo(ignore<MsgHonorArenaGuess>()); }},
        {"guess", [] { arena().SetGuessingTarget("201", {}); }},
        {"point reports",
         [] {
             arena().FetchPointReport({&arena(), [](const MsgHonorArenaPointReportList& list) {
                                           for (const auto& report : list.report()) {
                                               ProtoMessage::MsgLobbyBattleReport fight;
                                               (void)DecodeStoredReport(report.fight_data(), fight);
                                           }
                                       }});
         }},
    };
    road.play(requests, data, size, readAll);
    return 0;
}
