#include "platform/testpelmsdk.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "framework/core/TimeUtil.h"
#include "platform/AppInfo.h"
#include "platform/ServerCall.h"

using nlohmann::ordered_json;

namespace testpelmsdk {
namespace {
std::function<PelmsdkPlayer()>& player() {
    static std::function<PelmsdkPlayer()> p;
    return p;
}
PelmsdkPlayer me() { return player() ? player()() : PelmsdkPlayer{}; }
std::string setting(const char* key, const char* fallback) {
    return engine::Settings::instance().getString(std::string("pelmsdk_test.") + key, fallback);
}
std::string base() { return engine::Settings::instance().getString("server.version_url"); }
size_t collect(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}
std::optional<std::string> perform(CURL* curl) {
    std::string body;
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
    auto rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (rc != CURLE_OK) return std::nullopt;
    return body;
}
void report(const std::optional<std::string>& reply, const Reply& done) {
    engine::log::info("pelmsdk test reply: {}", reply.value_or("(network error)"));
    if (done && reply) done(*reply);
}
}  // namespace

void setPlayer(std::function<PelmsdkPlayer()> provider) { player() = std::move(provider); }

std::optional<std::string> PostUrl(const std::string& url, const std::string& text) {
    if (!platform::isWebUrl(url)) return std::nullopt;
    CURL* curl = curl_easy_init();
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, text.c_str());
    auto reply = perform(curl);
    curl_slist_free_all(headers);
    return reply;
}

std::optional<std::string> Get(const std::string& url, const std::vector<std::pair<std::string, std::string>>& params) {
    std::string full = url;
    for (size_t i = 0; i < params.size(); ++i)
        full += (i ? "&" : "?") + params[i].first + "=" + platform::urlEncode(params[i].second);
    if (!platform::isWebUrl(full)) return std::nullopt;
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, full.c_str());
    return perform(curl);
}

void TestOnline(Reply done) {
    auto p = me();
    ordered_json data;
    data["usersID"] = p.passport;
    data["serverID"] = p.entry_id;
    data["cmd"] = "null";
    data["sign"] = "test";
    // The one field is the whole form: the publisher's message carries no account fields.
    platform::ServerCall::postFullUrl(
        platform::ServerCall::join(platform::ServerCall::hostAddress(), "lobby/out/pelmsdk/online"),
        {{"data", data.dump()}}, [done](const platform::ServerReply& r) {
            report(r.code == 1 ? platform::readStringValue(r.payload) : std::nullopt, done);
        });
}

void TestRequestGoods(const std::string& cpOrderId, const std::string& productId, const std::string& cpProductId,
                      Reply done) {
    auto p = me();
    ordered_json check;
    check["userID"] = p.passport;
    check["serverID"] = std::to_string(p.entry_id);
    check["cmd"] = "null";
    check["sign"] = "test";
    auto verified = PostUrl(platform::ServerCall::join(base(), "lobby/out/pelmsdk/role_verity"), check.dump());
    report(verified, {});
    if (!verified || ordered_json::parse(*verified, nullptr, false).value("result", 0) != 1) return;
    ordered_json goods;
    goods["userID"] = p.passport;
    goods["serverID"] = std::to_string(p.entry_id);
    goods["currencyID"] = "testcurrency";
    goods["money"] = "testmoney";
    goods["tax"] = "null";
    goods["coin"] = 10;
    goods["subCoin"] = 0;
    goods["extraCoin"] = 0;
    goods["orderID"] = setting("order_id", "test-platform-order");
    goods["cpOrderID"] = cpOrderId;
    goods["roleID"] = "testid";
    goods["productID"] = productId;
    goods["cpProductID"] = cpProductId;
    goods["productCoin"] = 0;
    goods["productType"] = "0";
    goods["device"] = 0;
    goods["cmd"] = "0";
    goods["payType"] = 0;
    goods["payChannel"] = "0";
    goods["remark"] = cpOrderId;
    goods["sign"] = "null";
    report(PostUrl(platform::ServerCall::join(base(), "lobby/out/pelmsdk/deliver_goods"), goods.dump()), done);
}

void TestRequestRewards(Reply done) {
    ordered_json gift;
    gift["userID"] = setting("user_id", "1000000001");
    gift["serverID"] = "9998";
    gift["orderID"] = setting("gift_order_id", "test-gift-order");
    gift["roleID"] = setting("role_id", "0123456789abcdef0123456789abcdef");
    gift["giftID"] = "Corvala";
    gift["giftNum"] = "1";
    gift["cmd"] = "fbGift";
    gift["sign"] = setting("sign", "0123456789abcdef0123456789abcdef01234567");
    auto address = setting("reward_server", base().c_str());
    report(PostUrl(platform::ServerCall::join(address, "lobby/out/pelmsdk/deliver_reward"), gift.dump()), done);
}

void TestRequestUserOnlie(Reply done) {
    auto p = me();
    ordered_json data;
    data["usersID"] = setting("online_ids", "1000000001,1000000002") + "," + p.passport;
    data["serverID"] = std::to_string(p.entry_id);
    data["cmd"] = "111";
    data["sign"] = "null";
    report(PostUrl(platform::ServerCall::join(base(), "lobby/out/pelmsdk/online"), data.dump()), done);
}

void TestUserTimeShow(Reply done) {
    ordered_json data;
    data["date"] = "2020-05-23 16";
    data["serverID"] = "0";
    data["cmd"] = "111";
    data["sign"] = "null";
    report(PostUrl(platform::ServerCall::join(base(), "lobby/out/pelmsdk/time_show"), data.dump()), done);
}

void BanChatAndLogin(int treatType, Reply done) {
    auto p = me();
    report(Get(platform::ServerCall::join(base(), "lobby/out/pelmsdk/ban_loginchat"),
               {{"uid", p.passport},
                {"gid", "0"},
                {"dsid", std::to_string(p.entry_id)},
                {"treat_type", std::to_string(treatType)},
                {"actor_id", p.uid},
                {"actor_name", p.name},
                {"atime", std::to_string(Tavrel::TimeUtil::now())},
                {"treat_time", "3"},
                {"sign", "null"}}),
           done);
}

}  // namespace testpelmsdk
