// The holiday events' replies, of both events: the configuration, the player's info, the week gift, the
// gold-priced gifts, the celebration board, the custom gift picks and the claims that ask for the info again.
// Each goes out as the holiday screens send it and comes back over the client's HTTP road; then the readers the
// holiday tabs and the lobby call (tab windows, countdowns, red dots, login days, bosses, the board) run over
// whatever it stored.
#include "Game/Holiday/HolidayEvent.h"
#include "ReplyRoad.h"

namespace {

constexpr ActivityHolidayTab kTabs[] = {ActivityHolidayTab::LOGIN,          ActivityHolidayTab::GIFT,
                                        ActivityHolidayTab::GOODS_EXCHANGE, ActivityHolidayTab::SUMMON_EXCHANGE,
                                        ActivityHolidayTab::SUMMON,         ActivityHolidayTab::CELEBRATION,
                                        ActivityHolidayTab::WEEK_GIFT,      ActivityHolidayTab::CHALLENGE_BOSS,
                                        ActivityHolidayTab::DROP_SUMMON,    ActivityHolidayTab::BLACK_FIVE_GIFT};

void readAll(HolidayEvent& event) {
    HolidayConfigStore& config = event.config;
    HolidayProxy& proxy = event.proxy;
    (void)config.IsDuring();
    for (auto end : {HolidayEndType::NONE, HolidayEndType::END, HolidayEndType::END_EXCHANGE})
        (void)config.GetDuringTime(end);
    for (ActivityHolidayTab tab : kTabs) {
        (void)config.CheckOpen(tab);
        (void)config.tabConfig(tab);
        (void)proxy.TabRedDot(tab);
        (void)event.utils.CountDownText(tab);
    }
    for (const auto& login : config.lst_login_config)
        if (login) (void)proxy.getLoginTaskState(login->login_day());
    for (const auto& [boss_id, boss] : config.dic_boss_id__boss_info_config) {
        (void)proxy.GetBossState(boss_id);
        if (!boss) continue;
        (void)proxy.GetOneTypeCurBossState(boss->boss_type());
        (void)proxy.CheckOneTypeMostDifficultBossIfDefeat(boss->boss_type());
        (void)HolidayProxy::GetBossDegreeText(boss->boss_degree());
    }
    for (const auto& [row, cols] : config.dic_celebration_config) {
        (void)event.utils.IsCelebrationRowLock(row);
        (void)event.utils.CelebrationRedDot(row, true);
        for (const auto& [col, cell] : cols) {
            (void)event.utils.IsCelebrationBuyLimit(row, col);
            (void)event.utils.GetCelebrationInfo(row, col);
        }
    }
    for (const auto& [cfg_id, gift] : config.dic__cfg_id__gift_config) {
        (void)proxy.dayGiftBought(cfg_id);
        (void)proxy.cycleGiftBought(cfg_id);
    }
    for (const auto& [cfg_id, offer] : config.dic__cfg_id__drop_shop_config) {
        (void)proxy.GetDropBuyCount(cfg_id);
        if (offer) (void)proxy.CheckDropShopBuy(cfg_id, 1, offer->count_max());
    }
    (void)proxy.GetSummonExchangeNumRound();
    (void)proxy.GetMinSummonScore(1);
    (void)proxy.GetMaxSummonScore(1);
    (void)proxy.LoginRedPoint();
    (void)proxy.GiftRedDot();
    (void)proxy.IsHaveSummonExchange();
    (void)proxy.ExchangeGoodsRedPoint();
    (void)proxy.ChallengeBossRedDot();
    (void)proxy.LoginFaceNow();
    (void)event.utils.CelebrationRedDot();
    (void)event.utils.DropSummonRedDot();
}

std::vector<fuzz::Request> requestsOf(HolidayEventId id) {
    HolidayCommand& command = HolidayEvent::get(id).command;
    return {
        {"config", [&command] { command.requestConfig({}); }},
        {"info", [&command] { command.requestInfo({}); }},
        {"login reward", [&command, id] { command.requestGetLoginReward(HolidayEvent::get(id).proxy.login_count); }},
        {"exchange", [&command] { command.requestExchangeGoods(1, 1); }},
        {"exchange remind", [&command] { command.requestExchangeGoodsRemind(1, true); }},
        {"summon exchange", [&command] { command.RequestGetExchangeScore(1); }},
        {"week info", [&command] { command.RequestGetWeekInfo(); }},
        {"gold gift", [&command] { command.RequestBuyHeiwuZhuanshi(1); }},
        {"celebration", [&command] { command.RequestCelebrationInfo(); }},
        {"celebration buy", [&command] { command.RequestBuyCelebration(1, 1, {}); }},
        {"custom picks", [&command] { command.RequestCustomGiftSelected({}); }},
        {"custom pick set", [&command] { command.RequestSetCustomGift(1, "1", "2", {}); }},
        {"free gift", [&command] { command.BuyFreeGift(1); }},
        {"drop shop buy",
         [&command, id] {
             // The first offer, bought once; the command refuses what the player cannot pay for itself.
             const auto& offers = HolidayEvent::get(id).config.dic__cfg_id__drop_shop_config;
             command.RequestDropShopBuy(offers.empty() ? 1 : offers.begin()->first, 1);
         }},
    };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ReplyRoad road;
    static const std::vector<fuzz::Request> holiday = requestsOf(HolidayEventId::HOLIDAY);
    static const std::vector<fuzz::Request> copy = requestsOf(HolidayEventId::COPY);
    if (size == 0) return 0;
    // The first byte's low bit picks the event.
    const HolidayEventId id = data[0] & 1 ? HolidayEventId::COPY : HolidayEventId::HOLIDAY;
    road.play(id == HolidayEventId::COPY ? copy : holiday, data + 1, size - 1,
              [id] { readAll(HolidayEvent::get(id)); });
    return 0;
}
