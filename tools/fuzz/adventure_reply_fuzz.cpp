// The adventure's replies: the slots and the day's counters, a start, a speed-up, a cancel, a claim and new
// offers, and the exploration board: its state, a move of the token, a claim, a refusal and bought stamina. Each
// goes out as the adventure's screens send it and comes back over the client's HTTP road; then what the slot list,
// the hub's red dot and the board read runs over whatever was stored. A move of the token walks the cells from the
// last cell to the new one, never more than one turn of the ring, whatever the reply says.
#include "Game/Adventure/AdventureManager.h"
#include "Game/Adventure/CheckerboardCommand.h"
#include "Game/Adventure/CheckerboardProxy.h"
#include "Game/Adventure/widgets/TanxianUITpl.h"
#include "ReplyRoad.h"
#include "framework/core/TimeUtil.h"

namespace {

int32_t last_position = 0;

void readAll() {
    auto& adventures = AdventureManager::getInstance();
    const int64_t now = Tavrel::TimeUtil::now();
    for (AdventureType type : {AdventureType::DAILY, AdventureType::SPECIAL})
        for (const auto& slot : adventures.getInfoByType(type)) {
            if (!slot) continue;
            (void)AdventureSlots::isRunning(*slot, now);
            (void)AdventureSlots::isRewardWaiting(*slot, now);
            (void)AdventureSlots::key(*slot);
        }
    (void)adventures.getSpecialAdventureUndo();
    (void)adventures.ifHasReward();
    (void)adventures.ifHasSpecial();
    (void)adventures.ifHasAdventureCount();
    (void)adventures.ifAllAdventureHasHero();
    (void)adventures.ifCanDoSpecialAdventure(3);

    auto& board = CheckerboardProxy::Instance();
    (void)board.CfgId();
    (void)board.RedPoint();
    if (!board.CheckerboardInfo) return;
    const int32_t position = board.CheckerboardInfo->position();
    const auto steps = TanxianUITpl::StepList(last_position, position);
    if (steps.size() > static_cast<size_t>(CheckerboardProxy::kCells)) __builtin_trap();
    last_position = position;
    for (int32_t cell : board.CheckerboardInfo->grid_list())
        if (auto row = CheckerboardConfig::Get(cell)) (void)row->desc();
    (void)CheckerboardProxy::StaminaPrice(board.CheckerboardInfo->buy_count(), 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ReplyRoad road;
    static const std::vector<fuzz::Request> requests = {
        {"slots", [] { AdventureManager::getInstance().requestAdventureInfo(); }},
        {"start", [] { AdventureManager::getInstance().requestStartAdventure(1, 1, "h1", {}); }},
        {"speed up", [] { AdventureManager::getInstance().requestSpeedAdventure(1, 1); }},
        {"cancel", [] { AdventureManager::getInstance().requestCancelAdventure(1, 1); }},
        {"claim", [] { AdventureManager::getInstance().requestGetAdventureReward(1, 1, false); }},
        {"special claim", [] { AdventureManager::getInstance().requestGetAdventureReward(2, 1, true); }},
        {"refresh", [] { AdventureManager::getInstance().requestRefreshAdventure(); }},
        {"board", [] { CheckerboardCommand::Instance().RequestGetCheckerboardInfo(true); }},
        {"move", [] { CheckerboardCommand::Instance().RequestRandomCheckerboardPoint(); }},
        {"board claim", [] { CheckerboardCommand::Instance().RequestReceiveCheckerboardReward(); }},
        {"board give up", [] { CheckerboardCommand::Instance().RequestGiveUpCheckerboardReward(); }},
        {"stamina", [] { CheckerboardCommand::Instance().RequestBuyCheckerboardStamina(2); }},
    };
    road.play(requests, data, size, readAll);
    return 0;
}
