#include "platform/HostActivity.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/StartOver.h"
#include "framework/ui/text/Lang.h"
#include "platform/ChargeManager.h"
#include "platform/PlatformPrompt.h"
#include "platform/RestartHook.h"
#include "platform/ServerCall.h"
#include "platform/StandinStoreUIDialog.h"

namespace platform {

std::optional<std::string> StandinHost::call(const std::string& method, const std::vector<std::string>& args) {
    calls_.push_back({method, args});
    if (auto f = failing_.find(method); f != failing_.end() && f->second)
        throw std::runtime_error("host has no method " + method);
    auto range = afterCall_.equal_range(method);
    if (range.first != range.second) {
        pending_.push_back(range.first->second);
        afterCall_.erase(range.first);
    }
    if (method == "requestSDKRcharge" && storeDialog_ && !args.empty()) askStandinStore(args[0]);
    // The publisher's account page is the phone's; here the player is told so instead of seeing nothing.
    if (method == "requestSDKUserProfile") Prompts::toast(Lang::get("STANDIN_ACCOUNT_PAGE"));
    // A phone restarts itself; here the app does it.
    if (method == "restartApplication") requestRestart();
    auto a = answers_.find(method);
    if (a != answers_.end()) return a->second;
    // What a phone answers unless a journey says otherwise.
    if (method == "getArchAbi") return std::string("arm64-v8a");
    if (method == "getPatchDir") return engine::paths::persistent() + "/host_patch";
    return std::nullopt;
}

void StandinHost::askStandinStore(const std::string& order) {
    auto parsed = nlohmann::json::parse(order, nullptr, false);
    auto field = [&](const char* name) {
        if (!parsed.is_object() || !parsed.contains(name)) return std::string();
        const auto& value = parsed.at(name);
        return value.is_string() ? value.get<std::string>() : value.is_number() ? value.dump() : std::string();
    };
    std::string product = field("productId");
    // The price as the store shows it for a product of the catalogue, else the amount the publisher's order
    // carries. The question names a gold pack by its gems; a store's product id is no name for a player.
    std::string price = field("amount");
    std::string what;
    if (auto known = ChargeManager::getInstance().getChargeConfigByProductId(product)) {
        price = ChargeManager::getInstance().GetLocalizationPriceText(known);
        if (ChargeManager::isGoldPack(known)) what = Lang::format("STANDIN_STORE_GOLD_PACK", known->base_part());
    }
    std::string question = price.empty()  ? Lang::get("STANDIN_STORE_TEXT_ANY")
                           : what.empty() ? Lang::format("STANDIN_STORE_TEXT", price)
                                          : Lang::format("STANDIN_STORE_TEXT_PRICE", what, price);
    std::string order_id = field("cpOrderId");
    auto pay = [this, product, order_id] {
        // The publisher tells the game server of a payment, and the server grants it and says so in its pushes;
        // the stand-in store tells the stand-in server the same way. The store reports the purchase once the
        // server has answered, so what the game reloads after it already holds the purchase.
        ServerCall::post("lobby/out/pelmsdk/standin_paid", {{"product_id", product}, {"order_id", order_id}},
                         [this, product](const ServerReply& reply) {
                             if (reply.code == 1) {
                                 inject("PelmoraAutoRechargeSuccess", product);
                                 return;
                             }
                             // A refused or lost payment granted nothing: the store says so and reports a
                             // failure, never a purchase.
                             engine::log::warn("the stand-in server refused the payment of {}: code {}", product,
                                               reply.code);
                             bool said = !reply.transportFailed && !reply.payload.empty();
                             Prompts::toast(said ? reply.payload : Lang::get("STANDIN_STORE_FAILED"));
                             inject("PelmoraAutoRechargeFaile", product);
                         });
    };
    auto cancel = [this] { inject("PelmoraAutoRechargeFaile", "cancelled in the stand-in store"); };
    if (StandinStoreUIDialog::Ask(question, pay, cancel)) return;
    Prompts::alertOKCancel(question, Lang::get("STANDIN_STORE_PAY"), Lang::get("CANCEL"), pay, cancel);
}

void StandinHost::setAnswer(const std::string& method, std::optional<std::string> answer) {
    answers_[method] = std::move(answer);
}

void StandinHost::setFailing(const std::string& method, bool failing) { failing_[method] = failing; }

void StandinHost::inject(const std::string& callback, const std::string& payload) {
    pending_.push_back({callback, payload});
}

void StandinHost::answerNextCall(const std::string& method, const std::string& callback, const std::string& payload) {
    afterCall_.emplace(method, Pending{callback, payload});
}

std::vector<HostCall> StandinHost::callsOf(const std::string& method) const {
    std::vector<HostCall> out;
    for (auto& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

void StandinHost::pump(const Deliver& deliver) {
    // Only what was queued before this frame: an answer queued by a callback waits for the next one.
    auto batch = std::move(pending_);
    pending_.clear();
    for (auto& p : batch) deliver(p.callback, p.payload);
}

namespace {
StandinHost& standin() {
    static StandinHost s;
    return s;
}
IHostActivity* current = nullptr;
// Starting over forgets the stand-in's calls, its answers and the callbacks it holds, and the host plugged in
// instead of it.
const bool kStartsOver = engine::onStartOver([] {
    standin() = StandinHost{};
    current = nullptr;
});
}  // namespace

IHostActivity& host() { return current ? *current : standin(); }
void setHost(IHostActivity* activity) { current = activity; }
StandinHost* standinHost() { return current ? dynamic_cast<StandinHost*>(current) : &standin(); }

}  // namespace platform
