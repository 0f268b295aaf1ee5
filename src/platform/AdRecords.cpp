/*
 * Decodes the server's ad message into AdState and derives each login gift's state from its
 * claimed flag and the hour. The gift state is computed on every call rather than stored, so it
 * moves with the clock without a new reply. The ad table's row is read once and kept.
 */
#include "platform/AdRecords.h"

#include "framework/assets/CSVService.h"
#include "framework/core/TimeUtil.h"

namespace {
constexpr int kSecondsPerHour = 3600;
constexpr int kHoursPerDay = 24;
}  // namespace

GiftState AdLoginGiftInfo::stateAt(int hour) const {
    // Before noon the second gift is NONE whatever its flag says; from hour 12 an unclaimed first
    // gift is TIME_OUT.
    if (hour < kNoonHour) {
        if (gift_no != 1) return GiftState::NONE;
        return got ? GiftState::HAS_GOT : GiftState::CAN_GOT;
    }
    if (gift_no == 1) return got ? GiftState::HAS_GOT : GiftState::TIME_OUT;
    return got ? GiftState::HAS_GOT : GiftState::CAN_GOT;
}

GiftState AdLoginGiftInfo::state() const {
    auto now = Tavrel::TimeUtil::now();
    auto sinceMidnight = now - Tavrel::TimeUtil::getTimeOfToday();
    // Whole hours count: 13:30 is 48600 seconds, giving hour 13.
    return stateAt((sinceMidnight / kSecondsPerHour) % kHoursPerDay);
}

AdState AdState::FromMessage(const ProtoMessage::MsgAdInfo& info) {
    AdState state;
    const auto& record = info.login_activity_record();
    // The record is searched for the gift's digit, so "12" marks both claimed and an empty record
    // neither.
    state.gifts[0].got = record.find('1') != std::string::npos;
    state.gifts[1].got = record.find('2') != std::string::npos;
    const auto& text = info.adventrue_record();
    size_t start = 0;
    // Entries are split at bars: "1_3:2|1_4:5" gives "1_3" -> 2 and "1_4" -> 5. An entry without a
    // colon is skipped, and a repeated key keeps its last value.
    while (start < text.size()) {
        auto bar = text.find('|', start);
        auto entry = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        auto colon = entry.find(':');
        if (colon != std::string::npos) state.multiples[entry.substr(0, colon)] = std::atoi(entry.c_str() + colon + 1);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    state.adventure_times = info.adventure_times();
    return state;
}

int AdState::GetMultipleNumber(int type, int pos_id) const {
    // The key must be spelled as in the server's record: type 1, position 3 is "1_3".
    auto it = multiples.find(std::to_string(type) + "_" + std::to_string(pos_id));
    return it == multiples.end() ? 1 : it->second;
}

void AdCommonConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, ad_login_gift1_gold, ad_login_gift1_offline_time, ad_login_gift2_gold, ad_login_gift2_offline_time);
}

const AdCommonConfig& AdCommonConfig::Instance() {
    static const AdCommonConfig config = [] {
        AdCommonConfig c;
        auto table = Tavrel::CSVService::getInstance().fetchRows("cfg/cfg_ad_common", "");
        if (!table.rows().empty()) c.FromRow(table.rows().front());
        return c;
    }();
    return config;
}
