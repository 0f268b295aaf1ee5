/*
 * Translates between season steps, match numbers and areas with plain arithmetic and one fixed
 * table. The functions keep no changing state and can be called in any order.
 */
#include "Game/GuildBattle/GuildBattleSteps.h"

namespace GuildBattle {

std::optional<int32_t> StepExponent(int32_t step) {
    if (step < static_cast<int32_t>(Step::WAITING_32_16) || step > static_cast<int32_t>(Step::WAITING_02_01))
        return std::nullopt;
    // Step 2 gives 5 and step 6 gives 1; the range check above keeps the exponent within 1 to 5,
    // so the shift in GetNumberByStep stays valid.
    return 7 - step;
}

int32_t GetNumberByStep(int32_t step) {
    auto exponent = StepExponent(step);
    return exponent ? 1 << *exponent : 0;
}

const std::map<int32_t, std::pair<int32_t, int32_t>>& Top32PKMaps() {
    static const std::map<int32_t, std::pair<int32_t, int32_t>> kMaps{
        {1111, {1, 32}}, {1112, {16, 17}}, {1121, {8, 25}}, {1122, {9, 24}},  {1211, {4, 29}}, {1212, {13, 20}},
        {1221, {5, 28}}, {1222, {12, 21}}, {2111, {2, 31}}, {2112, {15, 18}}, {2121, {7, 26}}, {2122, {10, 23}},
        {2211, {3, 30}}, {2212, {14, 19}}, {2221, {6, 27}}, {2222, {11, 22}},
    };
    return kMaps;
}

std::optional<std::pair<int32_t, int32_t>> Top32Ranks(int32_t pk_no) {
    const auto& maps = Top32PKMaps();
    auto it = maps.find(pk_no);
    if (it == maps.end()) return std::nullopt;
    return it->second;
}

// Tells the tree's level by digit count: 1212 gives 32, 121 gives 16, and 12 or the final's 0
// gives 8.
int32_t BracketSize(int32_t pk_no) { return pk_no > 1000 ? 32 : pk_no > 100 ? 16 : 8; }

int32_t AreaOfTop32(int32_t pk_no) {
    if (pk_no >= 1111 && pk_no <= 1122) return 1;
    if (pk_no >= 1211 && pk_no <= 1222) return 2;
    if (pk_no >= 2111 && pk_no <= 2122) return 3;
    // Also catches numbers in the gaps between the ranges: 1150 gives 4, while a shorter number
    // such as 211 falls through to 1.
    if (pk_no > 1000) return 4;
    return 1;
}

int32_t AreaColour(int32_t pk_no) {
    if (pk_no >= 1200 && pk_no <= 1299) return 2;
    if (pk_no >= 2100 && pk_no <= 2199) return 3;
    if (pk_no >= 2200 && pk_no <= 2299) return 4;
    return 1;
}

namespace {
int32_t areaPrefix(int32_t area) {
    switch (area) {
        case 2:
            return 12;
        case 3:
            return 21;
        case 4:
            return 22;
        default:
            return 11;
    }
}
}  // namespace

std::array<int32_t, 4> AreaTop32(int32_t area) {
    // Appends two digits to the prefix: area 3 has prefix 21, so p is 2100 and the matches are
    // 2111, 2112, 2121 and 2122.
    int32_t p = areaPrefix(area) * 100;
    return {p + 11, p + 12, p + 21, p + 22};
}

std::array<int32_t, 2> AreaTop16(int32_t area) {
    int32_t p = areaPrefix(area) * 10;
    return {p + 1, p + 2};
}

int32_t AreaTop8(int32_t area) { return areaPrefix(area); }

}  // namespace GuildBattle
