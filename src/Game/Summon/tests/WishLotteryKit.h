#pragma once
// A headless client for the lottery screens: their layouts and the shared dialogs built from the source files,
// the sample tables packed into a real content folder, the English texts, a window to draw, and a loopback game
// server that answers each path from a table of replies and records what was sent.

#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "Game/Lobby/tests/LobbyKit.h"
#include "Game/Player/User.h"
#include "engine/net/tests/LoopbackHttpServer.h"
#include "framework/net/GameService.h"
#include "framework/net/HttpService.h"
#include "framework/net/tests/PushTestKit.h"
#include "framework/net/tests/ReplyBytes.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/tests/ShotKit.h"
#include "framework/ui/text/Prompt.h"

namespace lotterytest {

using lobbytest::addLayout;
using lobbytest::readText;
using lobbytest::source;
using lobbytest::textsUnder;

using replybytes::varint;

class LotteryKit : public ::testing::Test {
  protected:
    static constexpr int kSettleFrames = 150;
    static constexpr int kSettleMinFrames = 8;
    static constexpr int kSettleMaxFrames = 2000;

    void SetUp() override {
        for (const auto& [table, folder] : kTables)
            content.text(std::string("Assets/GameRes/Dat/") + table + ".csv",
                         readText(source(std::string(folder) + "/tables/" + table + ".csv")));
        content.write();
        Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
        window = engine::Window::open({.width = 720, .height = 1280, .headless = true, .installHooks = false});
        ASSERT_NE(window, nullptr);
        host = uitest::setUp(shotkit::allEnglishTexts());
        Tavrel::LocalData::getInstance().clearData();
        Tavrel::UIManager::instance().Initialize(8);
        for (const auto& [file, path] : kLayouts) addLayout(file, path);
        // An Include finds the nested layout by its class among the features' layout folders.
        shotkit::findLayoutsIn({"src/Game/Item/ui", "src/Game/Hero/ui", "src/Game/Summon/ui"});
        server.setResponder([this](const loopback::LoopbackHttpServer::Seen& seen) {
            std::lock_guard guard(lock);
            auto found = replies.find(seen.path.substr(1));
            return loopback::LoopbackHttpServer::Reply{200, found == replies.end() ? varint(1) : found->second};
        });
        GameService::SetHostAddress("http://127.0.0.1:" + std::to_string(server.port));
        Prompt::observeToasts([this](const std::string& text) { toasted.push_back(text); });
        User::gold = 500;
        User::coin = 25000;
        User::level = 30;
    }
    void TearDown() override {
        uitest::frames(kSettleFrames);
        Prompt::observeToasts({});  // it outlives the case: it goes with the case that set it
        engine::Window::close();
    }

    void reply(const std::string& path, std::string body) {
        std::lock_guard guard(lock);
        replies[path] = std::move(body);
    }
    // Runs frames until every request has been answered and handled, at least kSettleMinFrames of them; a slow
    // answer costs no frames.
    void settle() { ASSERT_TRUE(pushkit::settle(kSettleMinFrames, kSettleMaxFrames)); }
    // The bodies of the requests sent to a path, in order.
    std::vector<std::string> sent(const std::string& path) {
        std::vector<std::string> out;
        for (const auto& seen : server.seen())
            if (seen.path == "/" + path) out.push_back(seen.body);
        return out;
    }
    std::vector<std::string> toasts() const {
        return textsUnder(Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::TIPS));
    }
    void shot(const std::string& name) {
        uitest::frames(3);
        EXPECT_TRUE(shotkit::save(window, name));
    }

    static inline const std::vector<std::pair<const char*, const char*>> kTables = {
        {"cfg/wish/cfg_wish", "src/Game/Summon/lottery/content"},
        {"cfg/wish/cfg_wish_weight", "src/Game/Summon/lottery/content"},
        {"cfg/lucky_cat/cfg_lucky_cat_step", "src/Game/Summon/lottery/content"},
        {"cfg/cfg_turntable_buynum", "src/Game/Summon/lottery/content"},
        {"cfg/activity/cfg_goods_discount_rate", "src/Game/Item/content"},
        {"cfg/goods/cfg_goods_functional", "src/Game/Item/content"},
        {"cfg/goods/cfg_goods_cost", "src/Game/Item/content"},
        {"cfg/cfg_money", "src/Game/Item/content"},
        {"cfg/cfg_common_global", "content"},
        {"cfg/cfg_level_open", "src/Game/Lobby/content"},
    };
    static inline const std::vector<std::pair<const char*, const char*>> kLayouts = {
        {"src/framework/ui/text/ui/AutoAlert.xml", "Common/AutoAlertUIFlow"},
        {"src/Game/Lobby/ui/RewardUIDialog.xml", "Common/RewardUIDialog"},
        {"src/Game/Lobby/ui/FaqUIDialog.xml", "Faq/FaqUIDialog"},
        {"src/Game/Item/ui/UIThingUITpl.xml", "Common/Tpl/UIThingUITpl"},
        {"src/Game/Hero/ui/IconHero02UITpl.xml", "Template/IconHero02UITpl"},
        {"src/Game/Summon/ui/LuckyCatUIDialog.xml", "LuckyCat/LuckyCatUIDialog"},
        {"src/Game/Summon/ui/EggMachineUIDialog.xml", "EggMachine/EggMachineUIDialog"},
        {"src/Game/Summon/ui/ItemDiscountGoodsUITpl.xml", "EggMachine/Tpl/ItemDiscountGoodsUITpl"},
        {"src/Game/Summon/ui/LimitSummonDiscountGoodsUIDialog.xml", "EggMachine/LimitSummonDiscountGoodsUIDialog"},
        {"src/Game/Summon/ui/WishUIScene.xml", "Wish/WishUIScene"},
        {"src/Game/Summon/ui/TurntableUITpl.xml", "Event/Welfare/TurntableUITpl"},
        {"src/Game/Summon/ui/SummonPlaceRewardUIDialog.xml", "Summon/SummonPlaceRewardUIDialog"},
    };

    testcontent::Content content;
    engine::Window* window = nullptr;
    uitest::RecordingHost* host = nullptr;
    std::mutex lock;
    std::map<std::string, std::string> replies;
    // Every toast shown, in order.
    std::vector<std::string> toasted;
    // Last, so it stops serving (its thread joined) before the replies it reads go away.
    loopback::LoopbackHttpServer server;
};

}  // namespace lotterytest
