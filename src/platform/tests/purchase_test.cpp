#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "framework/ui/tests/ShotKit.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <thread>

#include "ChargeProtocol.pb.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/StartOver.h"
#include "engine/core/World.h"
#include "framework/core/LocalData.h"
#include "framework/net/tests/RecordingHost.h"
#include "framework/ui/text/Lang.h"
#include "platform/AppInfo.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKBridge.h"
#include "platform/GameSDKManager.h"
#include "platform/GoogleService.h"
#include "platform/HostActivity.h"
#include "platform/PanelGoldChargeUITpl.h"
#include "platform/PlatformPrompt.h"
#include "platform/ServerCall.h"
#include "platform/tests/LoopbackServer.h"

namespace fs = std::filesystem;
using testing_loopback::LoopbackServer;

namespace {

// Owner of the purchase callbacks; paid counts how often a purchase was reported as done.
struct Screen : engine::Object {
    int paid = 0;
};

// Gives each case a fresh data folder, a server that grants orders, and one known product: config
// 11, "gold_1", at $4.99.
class Purchase : public ::testing::Test {
  protected:
    void SetUp() override {
        shotkit::useEnglishTexts();
        // The process id keeps test processes that run side by side out of each other's folder.
        root = fs::temp_directory_path() / ("corvala_platform_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        engine::paths::setPersistent(root.string());
        platform::ServerCall::setHostAddress(server.base());
        platform::ServerCall::setCommonFields([] {
            return Tavrel::HttpForm{{"pid", "p"}, {"uid", "77"}, {"token", "t"}};
        });
        GameSDKManager::getInstance().Init();
        // With the dialog off the host only records the payment call, and a case reports the
        // result itself through inject.
        host().setStoreDialog(false);
        ProtoMessage::MsgChargeProductInfoResult list;
        auto* p = list.add_products();
        p->set_cfg_id(11);
        p->set_product_type(1);
        p->set_price(4.99f);
        p->set_price_text("$4.99");
        p->set_product_id("gold_1");
        // Hands the list over directly, as if the server had replied, so that config 11 is known
        // before the first purchase.
        ChargeManager::getInstance()._onAllProductInfo(list);
        // The order names the product "old" on purpose: what reaches the host must carry the id
        // from the product list instead.
        server.answer("lobby/out/pelmsdk/get_order", testing_loopback::okString(R"({"order":"A1","productId":"old"})"));
    }
    void TearDown() override {
        // The device store, the host and the prompt record outlive a test: the age marker and the host's calls
        // are cleared for the next one.
        Tavrel::LocalData::getInstance().setString("77first_purchase", "");
        host().clearCalls();
        fs::remove_all(root);
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine::World::instance().frame();
    }
    // Replies come in over real sockets, so this runs frames with a short sleep between them until
    // the condition holds or ten seconds are over. The return value tells the two apart.
    bool pumpUntil(const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    platform::StandinHost& host() { return *platform::standinHost(); }

    fs::path root;
    LoopbackServer server;
    Screen screen;
};

TEST_F(Purchase, FirstPurchaseAsksAgeThenOrdersPaysAndCallsBackAndASecondSkipsTheAlert) {
    GameSDKManager::getInstance().Purchase(11, {&screen, [this] { ++screen.paid; }});
    // The age question is raised inside the Purchase call, so it is open before any frame has run.
    auto* alert = platform::Prompts::open();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->kind, platform::PromptRecord::Kind::AlertOK);
    platform::Prompts::answer(true);
    // The key begins with the uid, 77, so the marker is kept per account.
    EXPECT_EQ(Tavrel::LocalData::getInstance().getString("77first_purchase"), "already_do");
    // Input is held from the moment the order is asked for until the reply has been dealt with.
    EXPECT_TRUE(platform::Waiting::inputBlocked());
    ASSERT_TRUE(pumpUntil([this] { return !host().callsOf("requestSDKRcharge").empty(); }));
    EXPECT_FALSE(platform::Waiting::inputBlocked());
    auto order = nlohmann::json::parse(host().callsOf("requestSDKRcharge")[0].args.at(0));
    // The order's own "old" has been replaced by the id of the product bought, while its order
    // number is passed on unchanged.
    EXPECT_EQ(order["productId"], "gold_1");
    EXPECT_EQ(order["order"], "A1");
    auto sent = server.requests("lobby/out/pelmsdk/get_order").at(0);
    EXPECT_EQ(sent.field("charge_config_id"), "11");
    EXPECT_EQ(sent.field("uid"), "77");

    // The host answers on a later frame, never inside the call.
    host().inject("PelmoraAutoRechargeSuccess", "gold_1");
    EXPECT_EQ(screen.paid, 0);
    frames(2);
    EXPECT_EQ(screen.paid, 1);

    GameSDKManager::getInstance().Purchase(11, {&screen, [this] { ++screen.paid; }});
    // The marker is now set, so the second purchase goes straight on to its order.
    EXPECT_EQ(platform::Prompts::open(), nullptr);
    ASSERT_TRUE(pumpUntil([this] { return host().callsOf("requestSDKRcharge").size() == 2; }));
}

TEST_F(Purchase, AGoldTileBuysThenTheListIsAskedForAgainAndTheTilesRedraw) {
    ProtoMessage::MsgChargeProductInfoResult fresh;
    // Builds configs 11 to 18 with prices $1 to $8. The first keeps the id gold_1, so the product
    // being bought is still in the new list.
    for (int i = 1; i <= 8; ++i) {
        auto* p = fresh.add_products();
        p->set_cfg_id(10 + i);
        p->set_product_type(1);
        p->set_product_id(i == 1 ? "gold_1" : "gold_" + std::to_string(i));
        p->set_price_text("$" + std::to_string(i));
    }
    server.answer("lobby/out/charge_get_products", testing_loopback::okBody(fresh));
    // The first hook gives the amount charged so far, 100, and the second the VIP levels with the
    // amount each one needs.
    PanelGoldChargeUITpl::setHooks({[] { return int64_t{100}; },
                                    [] {
                                        return std::vector<PanelGoldChargeUITpl::VipRow>{{0, 0}, {1, 100}, {2, 300}};
                                    }});
    PanelGoldChargeUITpl panel;
    panel.OnAwake();
    panel.OnShow();
    // The fixture's list holds one product, so only the first tile has something to show.
    EXPECT_TRUE(panel.tiles[0].shown);
    EXPECT_FALSE(panel.tiles[1].shown);
    // 100 just reaches level 1, and level 2 needs 300, so progress counts from the level reached:
    // 100 - 100 = 0 out of 300 - 100 = 200.
    EXPECT_EQ(panel.vipProgress, "0/200");
    EXPECT_EQ(panel.slider, 0.f);

    panel.buy(0);
    platform::Prompts::answer(true);
    ASSERT_TRUE(pumpUntil([this] { return !host().callsOf("requestSDKRcharge").empty(); }));
    host().inject("PelmoraAutoRechargeSuccess", "gold_1");
    // The sixth tile can appear only after the new list has arrived and been drawn, which makes it
    // the sign to wait for.
    ASSERT_TRUE(pumpUntil([&] { return panel.tiles[5].shown; }));
    EXPECT_EQ(server.requests("lobby/out/charge_get_products").size(), 1u);
    // Tile index 5 shows the sixth product, whose price text was built as "$6".
    EXPECT_EQ(panel.tiles[5].price, "$6");
    EXPECT_EQ(panel.sounds.back(), "card_open");
    panel.OnHide();
}

TEST_F(Purchase, TheStandInStoreSaysWhatItIsAndAsksBeforeItReportsThePayment) {
    host().setStoreDialog(true);
    // Setting the marker beforehand leaves out the age question, so the prompt waited for is the
    // store's own.
    Tavrel::LocalData::getInstance().setString("77first_purchase", "already_do");
    GameSDKManager::getInstance().Purchase(11, {&screen, [this] { ++screen.paid; }});
    ASSERT_TRUE(pumpUntil([] { return platform::Prompts::open() != nullptr; }));
    // The question names the gold pack by its gems, never by the store's product id, and its price as the store
    // shows it.
    auto& charge = ChargeManager::getInstance();
    auto pack = charge.getChargeConfigByProductId("gold_1");
    ASSERT_TRUE(pack);
    std::string price = charge.GetLocalizationPriceText(pack);
    EXPECT_FALSE(price.empty());
    // Two texts are nested: the pack is named by its base part first, and that name goes into the
    // question together with the price.
    EXPECT_EQ(
        platform::Prompts::open()->text,
        Lang::format("STANDIN_STORE_TEXT_PRICE", Lang::format("STANDIN_STORE_GOLD_PACK", pack->base_part()), price));
    EXPECT_EQ(platform::Prompts::open()->text.find("gold_1"), std::string::npos);
    // Some frames pass with the question open, to show that no payment is reported before it is
    // answered.
    frames(3);
    EXPECT_EQ(screen.paid, 0);
    platform::Prompts::answer(true);
    // The payment is reported once the game server has answered the store's notice of it.
    ASSERT_TRUE(pumpUntil([this] { return screen.paid == 1; }));
    // One answered question sends one notice to the server.
    EXPECT_EQ(server.requests("lobby/out/pelmsdk/standin_paid").size(), 1u);
}

TEST_F(Purchase, APaymentTheServerRefusesOrLosesIsNoPurchaseAndSaysSo) {
    host().setStoreDialog(true);
    Tavrel::LocalData::getInstance().setString("77first_purchase", "already_do");
    struct Case {
        std::string answer, toast;
    };
    // A refusal that brings its own message shows that message, while a lost reply has none and
    // gets the general text.
    for (const auto& c : {Case{testing_loopback::failBody(4, "not sold here"), "not sold here"},
                          Case{"drop", Lang::get("STANDIN_STORE_FAILED")}}) {
        SCOPED_TRACE(c.toast);
        server.answer("lobby/out/pelmsdk/standin_paid", c.answer);
        // The server's requests and the prompt record carry over from one round to the next, so
        // each round measures from where it began.
        size_t before = server.requests("lobby/out/pelmsdk/standin_paid").size();
        size_t shown = platform::Prompts::record().size();
        GameSDKManager::getInstance().Purchase(11, {&screen, [this] { ++screen.paid; }});
        ASSERT_TRUE(pumpUntil([] { return platform::Prompts::open() != nullptr; }));
        platform::Prompts::answer(true);
        auto told = [&] {
            auto& record = platform::Prompts::record();
            // Searching from the old size on keeps a toast of an earlier round from being taken
            // for this one's.
            for (size_t i = shown; i < record.size(); ++i)
                if (record[i].kind == platform::PromptRecord::Kind::Toast && record[i].text == c.toast) return true;
            return false;
        };
        EXPECT_TRUE(pumpUntil(told));
        // The toast alone does not prove that nothing follows. These frames leave room for a late
        // callback or a repeated notice, and the counts below show neither, even after a dropped
        // reply.
        frames(3);
        EXPECT_EQ(server.requests("lobby/out/pelmsdk/standin_paid").size(), before + 1);
        EXPECT_EQ(screen.paid, 0);
    }
}

TEST_F(Purchase, RefusalsSendNothingRunNoCallbackAndLeaveInputFree) {
    size_t shown = platform::Prompts::record().size();
    GameSDKManager::getInstance().Purchase(11, {&screen, [this] { ++screen.paid; }});
    // Answering the age question with false leaves the marker unset and asks for no order, so the
    // next purchase would ask again.
    platform::Prompts::answer(false);
    EXPECT_EQ(Tavrel::LocalData::getInstance().getString("77first_purchase"), "");
    frames(3);
    EXPECT_TRUE(server.requests("lobby/out/pelmsdk/get_order").empty());

    Tavrel::LocalData::getInstance().setString("77first_purchase", "already_do");
    // The first answer is a reply that says no and the second is a lost connection; both must end
    // the purchase after one request.
    for (auto refusal : {testing_loopback::failBody(5, "no"), std::string("drop")}) {
        server.answer("lobby/out/pelmsdk/get_order", refusal);
        size_t before = server.requests("lobby/out/pelmsdk/get_order").size();
        GameSDKManager::getInstance().Purchase(11, {&screen, [this] { ++screen.paid; }});
        // Input becoming free is the sign that the reply has been handled, since these refusals
        // show no prompt that could be waited for.
        ASSERT_TRUE(pumpUntil([&] { return !platform::Waiting::inputBlocked(); }));
        EXPECT_EQ(server.requests("lobby/out/pelmsdk/get_order").size(), before + 1);
    }
    // An order left at its default, empty, starts no purchase, and the client has nothing to call an error.
    std::vector<std::string> errors;
    // The listener writes into a local vector, so it is removed again below before that vector
    // goes out of scope.
    const int seen = engine::log::subscribe([&errors](engine::LogLevel level, std::string_view line, std::string_view) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    server.answer("lobby/out/pelmsdk/get_order", testing_loopback::okString(""));
    GameSDKManager::getInstance().Purchase(11, {&screen, [this] { ++screen.paid; }});
    ASSERT_TRUE(pumpUntil([&] { return !platform::Waiting::inputBlocked(); }));
    engine::log::unsubscribe(seen);
    // Compared with an empty vector instead of calling empty(), so that a failure prints the lines
    // that were logged.
    EXPECT_EQ(errors, std::vector<std::string>{});
    host().inject("PelmoraAutoRechargeFaile", "gold_1");
    frames(2);
    EXPECT_EQ(screen.paid, 0);
    EXPECT_TRUE(host().callsOf("requestSDKRcharge").empty());
    auto record = platform::Prompts::record();
    // Goes over all prompts since the case began: on this path neither a refused nor a lost order
    // shows a toast, unlike the Google path further down.
    for (size_t i = shown; i < record.size(); ++i) EXPECT_NE(record[i].kind, platform::PromptRecord::Kind::Toast);
    // Neither a refusal nor the host's failure event takes the callback away; it stays registered
    // for the product.
    EXPECT_TRUE(GameSDKManager::getInstance().HasProductCallBack("gold_1"));
}

TEST_F(Purchase, UndeliveredPurchasesArePostedSignedAndConfirmedOnlyAfterAVerifiedReply) {
    ProtoMessage::MsgSendProductResult verified;
    verified.set_check_success(true);
    server.answer("lobby/out/purchase_send_product", testing_loopback::okBody(verified));
    // The payload is JSON packed as text several times over: the purchase data is text in an item,
    // the item is text in the list, and the list is text under "0". Each level has to be parsed on
    // its own.
    nlohmann::json item1 = {{"data", R"({"orderId":"o1","productId":"gold_1","price":499})"}, {"signature", "S1"}};
    nlohmann::json inner = {{"success", true}, {"list", {item1.dump()}}};
    host().inject("OnApiBudan", nlohmann::json{{"0", inner.dump()}}.dump());
    ASSERT_TRUE(pumpUntil([this] { return !host().callsOf("OnEngineTransactionSuccess").empty(); }));
    auto sent = server.requests("lobby/out/purchase_send_product").at(0);
    // The data must travel exactly as received. Parsing it into a plain json object and dumping it
    // again would put price before productId, and the text would no longer be the one that belongs
    // to the signature.
    const std::string data = item1["data"];
    EXPECT_EQ(sent.field("sign"), GameSDKManager::PurchaseSign(std::stoi(sent.field("time")), 0, data, "S1"));
    // Spells out what PurchaseSign hashes: the time, the number 0, the data and the store's
    // signature, joined without separators.
    EXPECT_EQ(sent.field("sign"), platform::md5Hex(sent.field("time") + "0" + data + "S1", true));
    auto record = sent.field("purchase_json");
    // The record is compared as text, so the order in which the keys are added here is part of the
    // check.
    nlohmann::ordered_json expect;
    expect["PAY_CHANNEL"] = 4;
    expect["INAPP_PURCHASE_DATA"] = data;
    expect["INAPP_DATA_SIGNATURE"] = "S1";
    expect["RESPONSE_CODE"] = 0;
    expect["PRODUCT_TYPE"] = 0;
    EXPECT_EQ(record, expect.dump());
    // The confirmation hands the same data text back to the host.
    EXPECT_EQ(host().callsOf("OnEngineTransactionSuccess")[0].args.at(0), data);

    server.answer("lobby/out/purchase_send_product", std::string("drop"));
    // The server keeps its requests while the host's calls are cleared: the second post is counted
    // as 2, and the confirmation from the first round cannot hide a wrong one now.
    host().clearCalls();
    host().inject("OnApiBudan", nlohmann::json{{"0", inner.dump()}}.dump());
    ASSERT_TRUE(pumpUntil([this] { return server.requests("lobby/out/purchase_send_product").size() == 2; }));
    // Waits until the lost reply has been handled; checking for a missing confirmation any earlier
    // would prove nothing.
    ASSERT_TRUE(pumpUntil([] { return !platform::Waiting::inputBlocked(); }));
    EXPECT_TRUE(host().callsOf("OnEngineTransactionSuccess").empty());
}

// The Google road, which nothing in the game starts: an order, the store's purchase, its delivery; the
// callback runs once the server verified it, and a refused order gets the request layer's common text.
TEST_F(Purchase, TheGoogleRoadOrdersBuysAndDeliversAndARefusedOrderShowsTheCommonText) {
    RecordingHost net;
    // Deliver acts at once, unlike the host's inject, which is why IsInited can be checked on the
    // next line without a frame.
    GameSDKBridge::Instance().Deliver("OnGoogleBillingInited", R"({"success":true,"message":""})");
    ASSERT_TRUE(GoogleService::IsInited);
    server.answer("lobby/out/purchase_create_order", testing_loopback::okString("ORDER-9"));
    ProtoMessage::MsgSendProductResult verified;
    verified.set_check_success(true);
    server.answer("lobby/out/purchase_send_product", testing_loopback::okBody(verified));
    GoogleService::Purchase(11, {&screen, [this] { ++screen.paid; }});
    ASSERT_TRUE(pumpUntil([this] { return !host().callsOf("googlePurchaseInApp").empty(); }));
    // The host gets the product id first and the server's order second.
    EXPECT_EQ(host().callsOf("googlePurchaseInApp")[0].args, (std::vector<std::string>{"gold_1", "ORDER-9"}));
    EXPECT_EQ(server.requests("lobby/out/purchase_create_order").at(0).field("charge_config_id"), "11");
    // purchaseInfo is itself JSON kept as text, hence the escaped quotes. The two raw literals are
    // joined into one string.
    const std::string purchase = R"({"purchaseInfo":"{\"orderId\":\"g1\",\"productId\":\"gold_1\"}",)"
                                 R"("signature":"SIG","itemType":"inapp"})";
    host().inject("OnGooglePurchaseSuccess", purchase);
    ASSERT_TRUE(pumpUntil([this] { return screen.paid == 1; }));
    auto sent = server.requests("lobby/out/purchase_send_product").at(0);
    // This path marks its deliveries as channel 1, where the publisher's path above uses 4.
    EXPECT_EQ(nlohmann::json::parse(sent.field("purchase_json"))["PAY_CHANNEL"], 1);
    // The consume call gets the whole purchase text as the store sent it, not just the inner
    // purchaseInfo.
    EXPECT_EQ(host().callsOf("googleConsume").at(0).args.at(0), purchase);

    server.answer("lobby/out/purchase_create_order", testing_loopback::failBody(5, ""));
    GoogleService::Purchase(11, {&screen, [this] { ++screen.paid; }});
    ASSERT_TRUE(pumpUntil([&] { return !net.toasts.empty(); }));
    EXPECT_EQ(net.toasts[0].rfind("T:", 0), 0u) << "the code's text, not its number: " << net.toasts[0];
    // The refused order has also let go of the input hold, so the player can go on.
    EXPECT_FALSE(platform::Waiting::inputBlocked());
}

TEST_F(Purchase, PublisherLoginIsAnsweredAndTheFourthUnreadablePayloadShowsTheNetworkDialog) {
    struct Login : engine::Object {
        int done = 0;
    } login;
    GameSDKBridge::Instance().PelmoraAutoLogin({&login, [&login] { ++login.done; }});
    for (int i = 0; i < 3; ++i) GameSDKBridge::Instance().Deliver("PelmoraAutoLoginSuccess", "not json");
    // One call for the login itself and one more for each of the three unreadable payloads.
    EXPECT_EQ(host().callsOf("autoLogin").size(), 4u);
    EXPECT_EQ(platform::Prompts::open(), nullptr);
    // "{}" parses as JSON but names no user, and it counts as unreadable too. As the fourth it
    // opens the dialog instead of asking the host again.
    GameSDKBridge::Instance().Deliver("PelmoraAutoLoginSuccess", "{}");
    ASSERT_TRUE(platform::Prompts::open());
    EXPECT_EQ(platform::Prompts::open()->kind, platform::PromptRecord::Kind::NetworkError);
    platform::Prompts::answer(true);
    // Confirming the dialog starts the login anew, the fifth call in all.
    EXPECT_EQ(host().callsOf("autoLogin").size(), 5u);
    std::vector<std::string> lines;
    // Collects lines of every level, so a secret written at a low level would be caught as well.
    int sub =
        engine::log::subscribe([&](engine::LogLevel, std::string_view m, std::string_view) { lines.emplace_back(m); });
    GameSDKBridge::Instance().Deliver("PelmoraAutoLoginSuccess", R"({"userId":"u9","sign":"SECRET","timeStamp":"5"})");
    GameSDKBridge::Instance().Deliver("OnApiPayResult",
                                      R"({"0":false,"1":60051,"2":"x","3":"PURCHASEDATA","4":"SIG"})");
    engine::log::unsubscribe(sub);
    // Only the payload with a user id runs the login callback, and it does so once, after all the
    // retries.
    EXPECT_EQ(login.done, 1);
    EXPECT_EQ(host().callsOf("OnEngineBuDan").size(), 1u);
    // Both deliveries carry a marked value, the login's sign and the purchase data, and neither
    // may turn up in a log line.
    for (auto& line : lines) {
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
        EXPECT_EQ(line.find("PURCHASEDATA"), std::string::npos) << line;
    }
}

TEST_F(Purchase, StorePricesFromThePublisherConvertDollarAmounts) {
    // Goods information is a map from product id to the store's price text. "free" holds no
    // number, so its price is kept as -1.
    GameSDKBridge::Instance().Deliver("PelmoraIosGoodsInfo", R"({"gold_1":"¥610","other":"free"})");
    auto& charge = ChargeManager::getInstance();
    EXPECT_TRUE(GameSDKBridge::Instance().IsGetGoodsInfo);
    auto product = charge.getChargeConfig(11);
    EXPECT_EQ(charge.GetLocalizationPriceText(product), "¥610");
    // The rate comes from the product's own two prices: 610 / 4.99 is about 122.24 per dollar, and
    // 9.99 times that gives 1,221.22.
    EXPECT_EQ(charge.GetLocalizationPriceText(product, 9.99f), "¥1,221.22");
    EXPECT_EQ(charge.GetLocalizationPriceTextOfText(product, "$19.99"), "¥2,443.67");
    // A text without an amount in it cannot be converted and is returned unchanged.
    EXPECT_EQ(charge.GetLocalizationPriceTextOfText(product, "soon"), "soon");
    EXPECT_EQ(charge.localizationPrice("other")->price, -1);
}

// The stand-in host of one start records, answers and delivers nothing in the next.
TEST(StandinHost, StartingOverForgetsItsCallsAnswersAndQueuedCallbacks) {
    auto& host = *platform::standinHost();
    // Each of these lines leaves a different kind of state behind: a fixed answer, a failing call,
    // a callback armed for the next call, a callback already queued and a recorded call.
    host.setAnswer("getChannel", "store");
    host.setFailing("getDeviceId", true);
    host.answerNextCall("autoLogin", "PelmoraAutoLoginSuccess", "{}");
    host.inject("OnGoogleQueryInventoryFinished", "{}");
    host.call("requestHuaWeiProductInfos", {"h1"});
    // A local object, so the platform must have let go of its address before this case returns;
    // starting over does that.
    platform::StandinHost other;
    platform::setHost(&other);

    engine::startOver();
    ASSERT_EQ(platform::standinHost(), &host) << "the host plugged in ends with its start";
    EXPECT_TRUE(host.calls().empty());
    EXPECT_FALSE(host.hasPending());
    EXPECT_EQ(host.call("getChannel", {}), std::nullopt);
    EXPECT_NO_THROW(host.call("getDeviceId", {}));
    host.call("autoLogin", {});
    EXPECT_FALSE(host.hasPending()) << "an answer armed by the ended start";
}

TEST(HuaweiBuild, AProductListAsksForUndeliveredPurchasesAndStorePrices) {
    // The package name picks the Huawei path, so it is set before Init runs.
    engine::Settings::instance().set("device.package", "com.tressiksg.kvorm.huawei");
    GameSDKBridge::Instance().Init();
    auto& host = *platform::standinHost();
    ProtoMessage::MsgChargeProductInfoResult list;
    for (auto id : {"h1", "h2"}) {
        auto* p = list.add_products();
        // The character after the h, less '0', gives the number: "h1" becomes config 1.
        p->set_cfg_id(id[1] - '0');
        p->set_product_id(id);
    }
    ChargeManager::getInstance()._onAllProductInfo(list);
    EXPECT_EQ(host.callsOf("OnEngineBuDan").size(), 1u);
    ASSERT_EQ(host.callsOf("requestHuaWeiProductInfos").size(), 1u);
    // The ids go out as one text, joined by a bar in the order of the list.
    EXPECT_EQ(host.callsOf("requestHuaWeiProductInfos")[0].args.at(0), "h1|h2");
    GameSDKBridge::Instance().Deliver(
        "OnGoogleQueryInventoryFinished",
        R"({"success":true,"price_list":[{"id":"h1","price":610000000,"price_text":"¥610"}]})");
    EXPECT_TRUE(ChargeManager::getInstance().productLocalizationPriceVaild);
    // The store counts in millionths of the currency unit, so 610000000 stands for the 610 in its
    // text.
    EXPECT_EQ(ChargeManager::getInstance().localizationPrice("h1")->price, 610000000);
    // Once prices are known the query repeats every five seconds, with an empty list.
    engine::Clock::instance().useSteps(1.0, 0);
    // At one second a frame, seven frames pass the five-second mark once and stop short of ten, so
    // exactly one more query is expected.
    for (int i = 0; i < 7; ++i) engine::World::instance().frame();
    ASSERT_EQ(host.callsOf("requestHuaWeiProductInfos").size(), 2u);
    EXPECT_EQ(host.callsOf("requestHuaWeiProductInfos")[1].args.at(0), "");
}

TEST(Prices, ReadingPriceNumbers) {
    struct Case {
        const char* text;
        int64_t number;
    };
    // Commas are dropped and a dot starts the fraction, which is cut off: "US$1,234.56" gives
    // 1234, and "12.345,67" gives 12. A second dot, no digits at all or a number beyond 64 bits
    // gives -1, which keeps "no price" apart from the real 0 of "US$0.99".
    for (auto c : std::initializer_list<Case>{{"US$1,234.56", 1234},
                                              {"¥ 980", 980},
                                              {"1.2.3", -1},
                                              {"free", -1},
                                              {"1,200", 1200},
                                              {"12.345,67", 12},
                                              {"", -1},
                                              {"US$0.99", 0},
                                              {"99999999999999999999", -1}})
        EXPECT_EQ(GameSDKBridge::GetShuZi(c.text), c.number) << c.text;
    // 0.99 times 1,000,000; the fraction that GetShuZi cuts off is kept here.
    EXPECT_EQ(GameSDKBridge::PriceMillionths("US$0.99"), 990000);
    // Multiplied by a million this is about 1e20, above the largest 64-bit signed value of about
    // 9.2e18, so there is no result instead of a wrapped one.
    EXPECT_EQ(GameSDKBridge::PriceMillionths("99999999999999"), std::nullopt) << "too large for millionths";
    // A float of this size moves in steps of 0.125, so 1234567.891 is stored as 1234567.875, and
    // two decimals make that .88.
    EXPECT_EQ(ChargeManager::formatN2(1234567.891f), "1,234,567.88");
}

// A dollar amount at the store's rate, written into the store's own text in place of its number, white space of
// the number included (a no-break space groups thousands in some currencies).
TEST(Prices, AmountsAtTheStoreRateReplaceTheStoreTextsNumber) {
    struct Case {
        const char* store_text;
        int64_t store_millionths;
        float amount;
        const char* shown;
    };
    auto& charge = ChargeManager::getInstance();
    ProtoMessage::MsgChargeProductInfoResult list;
    auto* p = list.add_products();
    p->set_cfg_id(11);
    p->set_product_type(1);
    p->set_price(4.99f);
    p->set_product_id("rate_1");
    charge._onAllProductInfo(list);
    auto product = charge.getChargeConfig(11);
    // The product costs 4.99, so an amount of 4.99 gives back the store's price and 19.99 gives
    // about four times that. The last two rows use a decimal comma, which the text alone cannot
    // tell from a grouping comma, so the amount comes from the millionths. The result is always
    // written with comma groups and a decimal point.
    for (auto c : std::initializer_list<Case>{{"¥610", 610000000, 9.99f, "¥1,221.22"},
                                              {"US$4.99", 4990000, 19.99f, "US$19.99"},
                                              {"1\u00a0234,56\u00a0₽", 1234560000, 4.99f, "1,234.56₽"},
                                              {"4,99\u202f€", 4990000, 19.99f, "19.99€"}}) {
        // Each round stores a price for the same id, and the new one takes the place of the last.
        charge.AddLocalizationPriceText("rate_1", c.store_millionths, c.store_text);
        EXPECT_EQ(charge.GetLocalizationPriceText(product, c.amount), c.shown) << c.store_text;
    }
}

// Every pack that a reply of the sample world offers for money (its charge_cfg_id or charge_config_id) is a product
// of the sample store's list: the buy button of a pack the list lacks logged an error and bought nothing.
TEST(SampleStore, SellsEveryPackTheSampleWorldOffers) {
    // CORVALA_SOURCE_DIR is a string set at build time, so the case reads the content from the
    // source tree and not from an installed copy.
    const fs::path replies = fs::path(CORVALA_SOURCE_DIR) / "content/standin/replies";
    // A file that cannot be opened reads as empty text. For the store's list that leaves no
    // products, and the ASSERT below stops the case.
    auto read = [](const fs::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::set<int> sold;
    const std::string store = read(replies / "lobby/out/charge_get_products.txtpb");
    // Matches only where cfg_id is the first field of a products block, so the list has to keep
    // that layout.
    const std::regex product(R"(products \{ cfg_id: (\d+))");
    for (std::sregex_iterator it(store.begin(), store.end(), product), end; it != end; ++it)
        sold.insert(std::stoi((*it)[1]));
    ASSERT_FALSE(sold.empty());
    // The optional middle part lets one pattern find charge_id, charge_cfg_id and
    // charge_config_id.
    const std::regex offered(R"(\bcharge_(?:cfg_|config_)?id: (\d+))");
    int offers = 0;
    for (const auto& entry : fs::recursive_directory_iterator(replies)) {
        if (entry.path().extension() != ".txtpb") continue;
        const std::string text = read(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), offered), end; it != end; ++it) {
            const int id = std::stoi((*it)[1]);
            if (id == 0) continue;  // no pack
            ++offers;
            EXPECT_TRUE(sold.count(id)) << fs::relative(entry.path(), replies).string() << " offers pack " << id
                                        << ", which the store's list lacks";
        }
    }
    // If the replies moved or their layout changed, the loop would find nothing and pass without a
    // check; this makes that a failure.
    EXPECT_GT(offers, 0);
}

TEST(Prices, DoubleFirstChargeLooksAtTheFirstSixGoldPacks) {
    // Builds n gold packs, of which only the one numbered flagged still has its first monthly
    // purchase open.
    auto list = [](int n, int flagged) {
        ProtoMessage::MsgChargeProductInfoResult r;
        for (int i = 1; i <= n; ++i) {
            auto* p = r.add_products();
            p->set_cfg_id(i);
            p->set_product_type(1);
            p->set_product_id("g" + std::to_string(i));
            p->set_is_monthly_first(i == flagged);
        }
        return r;
    };
    auto& charge = ChargeManager::getInstance();
    // The flagged pack is among the first six, yet the answer is no: a list of five is too short
    // to count.
    charge._onAllProductInfo(list(5, 5));
    EXPECT_FALSE(charge.IsHaveShouchongshuangbei());
    charge._onAllProductInfo(list(6, 6));
    EXPECT_TRUE(charge.IsHaveShouchongshuangbei());
    // Only the seventh pack is flagged, one past the six that are looked at.
    charge._onAllProductInfo(list(7, 7));
    EXPECT_FALSE(charge.IsHaveShouchongshuangbei());
}

}  // namespace

namespace {

// A text result is the text length-delimited, as the game server and the request layer write and read one.
TEST(ServerCallText, ATextResultIsReadLengthDelimitedAndACutOneIsNone) {
    // The helper wraps the text as a successful server reply, so this goes through both layers:
    // the reply with its code first, then the text inside its payload.
    std::string body = testing_loopback::okString(R"({"cpOrderId":"A1","amount":"4.99"})");
    auto reply = platform::parseServerReply(std::vector<uint8_t>(body.begin(), body.end()));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->code, 1u);
    EXPECT_EQ(platform::readStringValue(reply->payload), R"({"cpOrderId":"A1","amount":"4.99"})");
    // The length byte promises five characters and only three follow, so the result is none and
    // not the shortened text.
    EXPECT_EQ(platform::readStringValue(std::string("\x05") + "abc"), std::nullopt) << "cut short";
    EXPECT_EQ(platform::readStringValue(""), std::nullopt);
    // A length of zero is a complete, valid text, while a payload without even a length byte, as
    // on the line above, is none.
    EXPECT_EQ(platform::readStringValue(std::string(1, '\0')), "") << "an empty text";
}

}  // namespace
