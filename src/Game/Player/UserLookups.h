#pragma once
// The two questions the player's record asks of features above it, answered by those features: each installs
// its answer from its own folder at start-up (the VIP table from the gift packs, the skin table from the skins).
// Until an answer is installed the record reads 0, as it does for a value without a row.

#include <cstdint>
#include <functional>

namespace UserLookups {

// The VIP level an amount of VIP experience reaches; 0 without a row.
void setVipLevelOf(std::function<int32_t(int64_t vip_exp)> lookup);
// The hero a skin dresses (the first of its heroes); 0 without a row or hero.
void setSkinHeroOf(std::function<int32_t(int32_t skin_id)> lookup);

}  // namespace UserLookups
