#pragma once
// The monthly-card check of features that grant a card benefit: true while the card runs; otherwise the card's
// offer opens with the texts keyed by `str_lang` + "_TITLE", "_CONTENT", "_CONFIRM" and, from VIP level 1, the
// line `str_lang` + "_VIP" with the VIP level and the remaining count; its confirm button runs `act_continue`.
// The card runs while the player has one and its expiry is not before today's server midnight.

#include <cstdint>
#include <functional>
#include <string>

namespace Utils {
bool CheckMonthCardAndShowBuyDialog(const std::string& str_lang, int32_t vip_level, int32_t remain, int32_t price,
                                    std::function<void()> act_continue, const std::string& click_name);
// The same check with the offer's texts given whole; an empty VIP line hides the VIP button.
bool CheckMonthCardAndShowBuyDialog(const std::string& str_title, const std::string& str_content,
                                    const std::string& str_confirm, const std::string& str_vip, int32_t price,
                                    std::function<void()> act_continue, const std::string& click_name);
}  // namespace Utils
