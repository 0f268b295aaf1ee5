#pragma once
// The dress requests: putting dresses on a hero, taking them off and strengthening one. Each posts one form with
// the common fields; each reply is a dress change list for the dress store (HeroDressProxy). A strengthen reply
// then fires DRESS_STRENGTHEN with the change list; `failed` is asked first on a refusal or a lost reply (false
// lets the usual failure handling show).
//
//   DressCommand::DressDress(hero->hid, dress->dress_id);

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "framework/net/ResultCode.h"

namespace DressCommand {
using FailAction = engine::Callback<bool(ServerShared::ResultCode, const std::string&)>;

void DressDress(const std::string& hid, const std::string& dress_id);
// The ids joined by "|" in their order.
void DressDress(const std::string& hid, const std::vector<std::string>& lst_dress_id);
void UndressDress(const std::string& dress_id);
void UndressAllDress(const std::string& hid);
void StrengthenDress(const std::string& dress_id_to, const std::string& dress_ids_from, int32_t use_goods_count,
                     FailAction failed = {});
}  // namespace DressCommand
