/*
 * Sends the towers' requests after the checks the client can make itself, and hands each reply to
 * a SkyTowerProxy handler. TowerType::Common goes to the sky tower's endpoints, other types to the
 * profession towers'. A sweep without stones turns into the purchase dialog, whose confirmation
 * leads to the purchase request. The checks read the layer and stone counts held by SkyTowerProxy,
 * so they are as fresh as its last reply.
 */
#include "Game/Tower/SkyTowerCommand.h"

#include <vector>

#include "Game/Common/LevelOpenConfig.h"
#include "Game/GiftPack/CustomGiftProxy.h"
#include "Game/GiftPack/VipConfig.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Item/ItemScreens.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Player/User.h"
#include "Game/Tower/SkyTowerProxy.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/net/GameService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
constexpr int kLineupEntries = 12;

SkyTowerProxy& towers() { return SkyTowerProxy::getInstance(); }

bool skyTowerOpen() { return LevelOpenConfig::CheckLevelOpenAndPrompt(ServerShared::LevelOpenID::SKY_TOWER); }

// A fight suspends the custom gift pop-ups until its result closes; a failure brings them back and lets the
// usual report run.
GameService::LocalFailCallBack resumeNotifications() {
    return {&towers(), [](GameService::ResultCode, const std::string&) {
                CustomGiftProxy::setCanNotify(true, false);
                return false;
            }};
}

void toast(const char* key) { Prompt::autoAlert(Lang::get(key)); }

// Gives -1 when no VIP row fits the player's experience, which keeps that case apart from a row
// that allows 0 purchases. Both callers test for a negative value before doing sums with it.
int32_t stonePurchaseAllowance() {
    auto vip = VipConfigManager::getInstance().getConfigByExp(User::vip_exp);
    return vip ? vip->sky_stone_buy_count : -1;
}
}  // namespace

void SkyTowerCommand::requestSkyTowerInfo(TowerType tower) {
    if (tower == TowerType::Common) {
        GameService::HttpPost<ProtoMessage::MsgSkyTowerInfoResult>(
            "lobby/out/sky_tower_get_info", User::packHttpParam(), {&towers(), &SkyTowerProxy::onGetSkyTowerInfo}, {},
            false, false, false);
        return;
    }
    GameService::HttpPost<ProtoMessage::MsgProfressionTowerInfoResult>(
        "lobby/out/profression_tower_get_info", User::packHttpParam(),
        {&towers(), &SkyTowerProxy::OnGetProfressionInfo}, {}, false, false, false);
}

void SkyTowerCommand::requestSkyTowerFight(int32_t layer, const std::string& team, TowerType tower) {
    if (tower == TowerType::Common) {
        if (!skyTowerOpen()) return;
        // Comes after the level check: had the function returned early with pop-ups suspended, no
        // reply would follow to bring them back.
        CustomGiftProxy::setCanNotify(false, true);
        towers().in_skytower_scene = true;
        // The layer is captured because the reply handler takes it as an argument, for the layer's
        // config row and the battle title.
        GameService::HttpPost<ProtoMessage::MsgSkyTowerFightResult>(
            "lobby/out/sky_tower_fight", User::packHttpParam({{"layer", layer}, {"team", team}}),
            {&towers(),
             [layer](const ProtoMessage::MsgSkyTowerFightResult& result) { towers().onSkyTowerFight(layer, result); }},
            resumeNotifications(), true, false, true);
        return;
    }
    CustomGiftProxy::setCanNotify(false, true);
    // The profession towers share this endpoint, so the tower's enum number travels as "type". The
    // tower is also captured for the reply handler, which needs it to find the layer's record.
    GameService::HttpPost<ProtoMessage::MsgProfressionTowerBattleResult>(
        "lobby/out/profression_tower_fight",
        User::packHttpParam({{"layer", layer}, {"team", team}, {"type", static_cast<int32_t>(tower)}}),
        {&towers(),
         [tower, layer](const ProtoMessage::MsgProfressionTowerBattleResult& result) {
             towers().onSkyTowerFight(tower, layer, result);
         }},
        resumeNotifications(), true, false, true);
}

void SkyTowerCommand::requestSkyTowerSweep() {
    if (!skyTowerOpen()) return;
    // Below 1 covers both a tower with no layer reached (0) and one whose info has not come yet
    // (-1).
    if (towers().GetLayer(TowerType::Common) < 1) return toast("SKY_TOWER_LAYER_NOT_ENOUGH");
    // No sweep is sent on this path, and buying stones does not start one; the player has to ask
    // for the sweep again.
    if (towers().stone_count < 1) return showBuySkyStoneDialog();
    // Set before sending, so in_skytower_scene_and_double_reward already sees it when the reply is
    // handled.
    towers().in_skytower_scene = true;
    GameService::HttpPost<ProtoMessage::MsgSkyStoneInfoResult>("lobby/out/sky_tower_sweep", User::packHttpParam(),
                                                               {&towers(), &SkyTowerProxy::onSkyTowerSweep}, {}, true,
                                                               false, true);
}

void SkyTowerCommand::showBuySkyStoneDialog() {
    if (!skyTowerOpen()) return;
    const int32_t allowance = stonePurchaseAllowance();
    if (allowance < 0) return toast("SHOP_BUY_MAX");
    // With an allowance of 5 and 2 bought, 3 are left. Holding 1 stone, 3 - 1 = 2 and the dialog
    // opens with a maximum of 3; holding 3 stones, 3 - 3 = 0 and SKY_STONE_MAX is toasted instead.
    const int32_t left = allowance - towers().stone_count_buy;
    if (left <= 0) return toast("SHOP_BUY_MAX");
    if (left - towers().stone_count <= 0) return toast("SKY_STONE_MAX");

    ProtoMessage::MsgThing stone;
    stone.set_thing_type(static_cast<int32_t>(ServerShared::ThingType::SkyStone));
    stone.set_count(1);
    stone.set_quality(4);
    Tavrel::openScreen(ThingCountSelectScreen{.thing = ThingFactory::create(stone),
                                              .ok = {&towers(), [](int count) { _requestBuySkyStone(count); }},
                                              .price_type = 1,
                                              .bought = towers().stone_count_buy,
                                              .prices = Tavrel::CommonGlobalConfig::Instance().SKY_STONE_PRICES,
                                              .count_max = left,
                                              .money_type = ServerShared::MoneyType::GOLD});
}

void SkyTowerCommand::_requestBuySkyStone(int32_t count) {
    const int32_t allowance = stonePurchaseAllowance();
    // Checked again with the chosen count, since the VIP level or the purchases made may have
    // changed while the dialog was open. With an allowance of 5 and 2 bought, a count of 3 passes
    // (5 < 5 is false) and 4 is refused.
    if (allowance < 0 || allowance < count + towers().stone_count_buy) return toast("SHOP_BUY_MAX");
    // With the flag down, in_skytower_scene_and_double_reward answers false, so a purchase is not
    // taken for a tower reward.
    towers().in_skytower_scene = false;
    GameService::HttpPost<ProtoMessage::MsgSkyStoneInfoResult>(
        "lobby/out/sky_tower_buy_stone", User::packHttpParam({{"count", count}}),
        {&towers(), &SkyTowerProxy::onStoneBuy}, {}, true, false, true);
}

void SkyTowerCommand::requestLayerRecord(int32_t layer) {
    // Unlike a fight, the reply needs no captured layer: each record carries its own.
    GameService::HttpPost<ProtoMessage::MsgSkyTowerLayerRecordResult>(
        "rank/outer/rank_get_sky_tower_layer_record", User::packHttpParam({{"layer", layer}}),
        {&towers(), &SkyTowerProxy::onLayerRecord}, {}, false, false, false);
}

std::string SkyTowerCommand::mainLineupText() {
    std::vector<std::string> entries(kLineupEntries);
    auto& heroes = HeroProxy::getInstance();
    for (const std::string& hid : heroes.lst_hid_in_battle) {
        HeroRef hero = heroes.getHero(hid);
        // Positions count from 1 and entries from 0, so position 3 fills entries[2]. A hero that
        // is not found or stands outside 1 to 12 is left out, and if two share a position the
        // later one in the list wins.
        if (hero && hero->position >= 1 && hero->position <= kLineupEntries) entries[hero->position - 1] = hid;
    }
    std::string text;
    // Empty entries keep their separators, so there are 11 bars whatever the lineup. Heroes "a" at
    // 1 and "b" at 3 give "a||b" followed by nine more bars.
    for (int i = 0; i < kLineupEntries; ++i) text += (i ? "|" : "") + entries[i];
    return text;
}
