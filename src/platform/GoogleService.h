#pragma once
// The Google Play billing road: billing start, sign-in, store page, unfinished orders and delivery. The client
// buys through the publisher's payment, so nothing starts a Google purchase; the road is kept whole.

#include <string>

#include "engine/core/Callback.h"
#include "platform/GameSDKBridge.h"

namespace GoogleService {
inline bool IsInited = false;
inline bool OrderConsumeOn = false;
inline constexpr const char* kPackage = "com.tressiksg.kvorm";

void onGoogleBillingInited(const std::string& payload);
void SignIn(engine::Callback<void(const GoogleSignInAccount&)> callback);
void LaunchAppDetail(const std::string& appName);
void StartOrderConsume();
void QueryInventory();
void _queryInventoryCallBack(const std::string& payload);
void Purchase(int32_t charge_config_id, engine::Callback<void()> callback);
void PurchaseInApp(const std::string& product_id, engine::Callback<void()> callback);
void PurchaseSubs(const std::string& product_id, engine::Callback<void()> callback);
// Delivers a Google purchase; the callback runs only when the server verified it.
void Valiorder(const std::string& payload, engine::Callback<void()> callback);
}  // namespace GoogleService
