#pragma once
// Opening the shop's buy dialogs from any feature. The count confirm opened with a money type tests that the
// player owns the whole total of it, in 64 bits, and opens the how-to-get prompt when not.
//
//   Utils::ShowShopBuyCountConfirm(row.thing_des, MONEY_GOLD, row.cost_score, left, {this, &Cell::onCount});

#include <cstdint>
#include <string>

#include "CommonProtocol.pb.h"
#include "engine/core/Callback.h"

namespace Utils {

void ShowShopBuyConfirm(const std::string& title, const std::string& tips, const std::string& thing_str,
                        int32_t money_type, int32_t unit_price, engine::Callback<void()> action);
void ShowShopBuyConfirm(const std::string& title, const std::string& thing_str, int32_t money_type, int32_t unit_price,
                        engine::Callback<void()> action, bool limit = false, const std::string& limit_tips = {});
void ShowShopBuyConfirm(const std::string& title, const ProtoMessage::MsgThing& thing, int32_t money_type,
                        int32_t unit_price, engine::Callback<void()> action, bool limit = false,
                        const std::string& limit_tips = {});

void ShowShopBuyCountConfirm(const std::string& thing_str, int32_t money_type, int32_t unit_price, int32_t max_count,
                             engine::Callback<void(int32_t)> action, bool limit = false,
                             const std::string& limit_tips = {}, bool show_count = true);
// The caller's own test of the total, and the path of the icon beside it (empty: none).
void ShowShopBuyCountConfirm(const std::string& thing_str, int32_t unit_price, int32_t max_count,
                             engine::Callback<void(int32_t)> action, bool limit, const std::string& limit_tips,
                             bool show_count, engine::Callback<bool(int64_t)> func_check, const std::string& icon_path);

}  // namespace Utils
