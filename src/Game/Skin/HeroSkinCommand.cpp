/*
 * Sends the skin and offer requests and routes each reply to the store that keeps it. The skin
 * requests share post, which hands the reply to the HeroSkinProxy method chosen by the caller,
 * with an optional callback on either side of the merge. The two offer requests fill
 * ActivitySkinGiftBagConfigManager instead.
 */
#include "Game/Skin/HeroSkinCommand.h"

#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "Game/Skin/HeroSkinCollectProxy.h"
#include "Game/Skin/HeroSkinProxy.h"
#include "Game/Skin/SkinGiftBag.h"
#include "framework/net/GameService.h"

namespace {
using Result = ProtoMessage::MsgHeroSkinInfoResult;

// Exists for its side effect: its initialisation registers the login step, and the value itself is
// not read.
const bool kLoginStep = LoginStartup::add("HeroSkinCommand.Initialize", [] { HeroSkinCommand::Initialize(); });

HeroSkinProxy& store() { return HeroSkinProxy::getInstance(); }

// before runs while the store still holds the old data, after once the merge has run and fired its
// events. Both are copied into the reply handler, so the caller's own callbacks need not outlive
// this call.
void post(const char* path, Tavrel::HttpForm form, void (HeroSkinProxy::*merge)(const Result&),
          engine::Callback<void()> before = {}, engine::Callback<void()> after = {}) {
    GameService::HttpPost<Result>(path, UserSession::packHttpParam(std::move(form)),
                                  {&store(), [merge, before, after](const Result& result) {
                                       if (before) before();
                                       (store().*merge)(result);
                                       if (after) after();
                                   }});
}

// Owned and within its trial.
bool usable(int32_t skin_cid) {
    // A skin the store has no info for counts as unusable, just like one not owned.
    HeroSkinInfoPtr skin = HeroSkinProxy::GetSkin(skin_cid);
    return skin && skin->_is_had && !skin->is_ttrial_end();
}
}  // namespace

void HeroSkinCommand::Initialize() {
    static bool init = false;
    // The flag lasts for the process, so a second login sends none of the three requests again.
    if (init) return;
    init = true;
    RequestSkinGiftBagConfig();
    RequestSkinOpenTimeConfig();
    RequestGetAllCollectInfo();
}

void HeroSkinCommand::RequestHeroSkinInfo(engine::Callback<void()> loaded) {
    // loaded takes the after slot, so it finds the skins stored and the placeholders rebuilt.
    post("lobby/out/hero_skin_load_info", {}, &HeroSkinProxy::_OnLoadSkinInfoSucc, {}, std::move(loaded));
}

void HeroSkinCommand::RequestHeroSkinPutup(int32_t skin_cid) {
    if (!usable(skin_cid) || HeroSkinProxy::IsDressed(skin_cid)) return;
    post("lobby/out/hero_skin_putup", {{"skin_cid", skin_cid}}, &HeroSkinProxy::_OnSkinPutupSucc);
}

// Has no usable check, because the skin being bought is normally not owned yet.
void HeroSkinCommand::RequestHeroSkinBuy(int32_t skin_cid, int32_t cost_type) {
    post("lobby/out/hero_skin_buy", {{"skin_cid", skin_cid}, {"cost_type", cost_type}}, &HeroSkinProxy::_OnSkinBuySucc);
}

void HeroSkinCommand::RequestHeroSkinUpgrade(int32_t skin_cid, engine::Callback<void()> succ) {
    if (!usable(skin_cid)) return;
    // succ takes the before slot: a callback that reads the skin from the store still sees its
    // level from before the upgrade.
    post("lobby/out/hero_skin_upgrade", {{"skin_cid", skin_cid}}, &HeroSkinProxy::_OnSkinUpgradeSucc, std::move(succ));
}

void HeroSkinCommand::RequestSkinGiftBagConfig() {
    auto& offers = ActivitySkinGiftBagConfigManager::getInstance();
    GameService::HttpPost<ProtoMessage::MsgActivitySkinGiftBagConfigResult>(
        "lobby/out/get_skin_gift_bag_config", UserSession::packHttpParam(),
        {&offers, [](const ProtoMessage::MsgActivitySkinGiftBagConfigResult& result) {
             ActivitySkinGiftBagConfigManager::getInstance().UnpackConfig(result);
         }});
}

// The manager filled here also supplies the open times by which GetOneSkinCollectList leaves out
// skins that are not open yet.
void HeroSkinCommand::RequestSkinOpenTimeConfig() {
    auto& offers = ActivitySkinGiftBagConfigManager::getInstance();
    GameService::HttpPost<ProtoMessage::MsgActivitySkinOpenTimeResult>(
        "lobby/out/get_skin_open_time_config", UserSession::packHttpParam(),
        {&offers, [](const ProtoMessage::MsgActivitySkinOpenTimeResult& result) {
             ActivitySkinGiftBagConfigManager::getInstance().UnPackOpenTimeConfig(result);
         }});
}
