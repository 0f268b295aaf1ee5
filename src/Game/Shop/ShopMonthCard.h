#pragma once
// The mystical shop's one free refresh a day with the monthly card, read from and noted in the gift state.

#include <cstdint>

namespace ShopMonthCard {
// The card is active today and its shop refresh has not been used since today's midnight.
bool canRefresh();
// Notes the card's refresh as used at `time` until the next card reload brings the server's value.
void noteRefreshUsed(int32_t time);
}  // namespace ShopMonthCard
