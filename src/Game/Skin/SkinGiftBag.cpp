/*
 * Keeps the limited-time skin offers and the skins' open times sent by the server, and decides
 * from them which offer runs, which product a skin sells under and which skins are still held
 * back. Each unpack call replaces its whole set. The queries compare the stored times with the
 * current time on each call, so an offer starts and ends without a new message. Whether the
 * activity is open also depends on the function and level gate, which is why the tab dots may have
 * to be posted again once the player's data has arrived.
 */
#include "Game/Skin/SkinGiftBag.h"

#include <algorithm>

#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Player/User.h"
#include "Game/Skin/HeroSkinGiftBagProxy.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "engine/core/StartOverInstance.h"
#include "engine/util/Number.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "platform/ChargeManager.h"

namespace {
constexpr int32_t kSkinLevel = static_cast<int32_t>(ServerShared::LevelOpenID::HERO_SKIN);

// The text lists may be shorter than the id list; an absent piece becomes an empty string.
std::string piece(const std::vector<std::string>& list, std::size_t i) {
    return i < list.size() ? list[i] : std::string{};
}
}  // namespace

void SkinGiftBagConfig::UnPack(const ProtoMessage::MsgActivitySkinGiftBagConfig& message) {
    cfg_id = message.cfg_id();
    open_time = message.open_time();
    end_time = message.end_time();
    login_face = message.login_face();
    const auto ids = Tavrel::splitText(message.str_skin_cids(), '|');
    const auto images = Tavrel::splitText(message.str_skin_images(), '|');
    const auto heroes = Tavrel::splitText(message.str_hero_names(), '|');
    const auto skins = Tavrel::splitText(message.str_skin_names(), '|');
    const auto titles = Tavrel::splitText(message.str_title_names(), '|');
    const auto descs = Tavrel::splitText(message.str_desc_texts(), '|');
    dic_skin_config.clear();
    // The lists are matched by position, so i also advances past an unreadable id. With ids
    // "101|x|103" and images "a|b|c", skin 103 still gets "c". A repeated id keeps its last entry.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto id = engine::tryParseNumber<int32_t>(ids[i]);
        if (!id) continue;  // not a skin id: the offer keeps the others
        dic_skin_config[*id] =
            SkinDescConfig{*id, piece(images, i), piece(heroes, i), piece(skins, i), piece(titles, i), piece(descs, i)};
    }
}

ActivitySkinGiftBagConfigManager& ActivitySkinGiftBagConfigManager::getInstance() {
    return engine::instanceUntilStartOver<ActivitySkinGiftBagConfigManager>(
        [] { return new ActivitySkinGiftBagConfigManager; });
}

void ActivitySkinGiftBagConfigManager::UnpackConfig(const ProtoMessage::MsgActivitySkinGiftBagConfigResult& result) {
    // Destroys the old offers, so a pointer from CurrentConfig must not be kept across this call.
    _offers.clear();
    for (const auto& message : result.all_config()) {
        SkinGiftBagConfig offer;
        offer.UnPack(message);
        _offers[offer.cfg_id] = std::move(offer);  // a repeated id keeps its first place
    }
    _PostTabDots();
    // Login asks for the offers before the player's data, so they may arrive while his level still reads 0 and
    // both gates closed: the tabs are judged again once his data is in. The gift centre opens only after that,
    // so no tab has been seen yet and no dot turned off by a visit comes back.
    if (!User::get_user_info_suc && !_dots_wait_for_user) {
        // The flag keeps a second batch of offers from attaching the callback again while the
        // first is still waiting.
        _dots_wait_for_user = true;
        User::observer.attach(User::OBSERVER_DATA_INIT, {this, &ActivitySkinGiftBagConfigManager::_OnUserData}, false);
    }
}

void ActivitySkinGiftBagConfigManager::_OnUserData(const engine::Any&) {
    if (!_dots_wait_for_user) return;
    _dots_wait_for_user = false;
    // Names the same object and method as the attach call, which identify the callback to remove.
    User::observer.detach(User::OBSERVER_DATA_INIT, {this, &ActivitySkinGiftBagConfigManager::_OnUserData});
    _PostTabDots();
}

// The two tabs have separate gates: the activity tab also needs a running offer with skins, the
// normal tab only its function and level.
void ActivitySkinGiftBagConfigManager::_PostTabDots() const {
    auto& dots = Tavrel::RedDotManager::instance();
    dots.postEvent(Tavrel::RedDotNodes::PACKAGE_CENTER__SKIN_ACTIVITY_TOGGLE, CheckActivityOpen());
    dots.postEvent(Tavrel::RedDotNodes::PACKAGE_CENTER__SKIN_NORMAL_TOGGLE,
                   Utils::CheckFunctionAndLevelOpen(kSkinLevel, "hero_skin"));
}

void ActivitySkinGiftBagConfigManager::UnPackOpenTimeConfig(const ProtoMessage::MsgActivitySkinOpenTimeResult& result) {
    // A skin left out of the new message loses its open time and so counts as open.
    _open_times.clear();
    for (const auto& entry : result.all_config()) _open_times[entry.skin_cid()] = entry.open_time();
}

int32_t ActivitySkinGiftBagConfigManager::CurrentCfgId() const {
    const int32_t now = Tavrel::TimeUtil::now();
    // Both ends are inclusive and the first match wins. With offers running 100 to 200 and 150 to
    // 300, time 200 still gives the first and 201 the second.
    for (const auto& [id, offer] : _offers)
        if (offer.open_time <= now && now <= offer.end_time) return id;
    return -1;
}

// Points into the stored offers; null when none is running.
const SkinGiftBagConfig* ActivitySkinGiftBagConfigManager::CurrentConfig() const {
    const int32_t id = CurrentCfgId();
    if (id == -1) return nullptr;
    for (const auto& [key, offer] : _offers)
        if (key == id) return &offer;
    return nullptr;
}

bool ActivitySkinGiftBagConfigManager::CheckActivityOpen() const {
    if (!Utils::CheckFunctionAndLevelOpen(kSkinLevel, "hero_skin_activity_gift_bag")) return false;
    const SkinGiftBagConfig* offer = CurrentConfig();
    // An offer whose ids were all unreadable has no skins and counts as closed.
    return offer && offer->dic_skin_config.size() > 0;
}

// A skin of the running offer still gives false while the function or level gate is closed.
bool ActivitySkinGiftBagConfigManager::CheckSkinIsInActivity(int32_t skin_cid) const {
    if (!CheckActivityOpen()) return false;
    return CurrentConfig()->dic_skin_config.contains(skin_cid);
}

// The answer changes with time: a row with products 12 and 34 gives 34 while the running offer
// contains the skin and 12 otherwise. An unknown skin gives 0.
int32_t ActivitySkinGiftBagConfigManager::GetCurrentChargeId(int32_t skin_cid) const {
    engine::Ptr<HeroSkinUnlockConfig> row = HeroSkinUnlockConfig::Get(skin_cid);
    if (!row) return 0;
    return CheckSkinIsInActivity(skin_cid) ? row->charge_id_activity : row->charge_id_normal;
}

std::optional<std::string> ActivitySkinGiftBagConfigManager::GetCurrentChargePriceText(int32_t skin_cid) const {
    auto& charge = ChargeManager::getInstance();
    auto product = charge.getChargeConfig(GetCurrentChargeId(skin_cid));
    // No product means no price text, which the caller must handle apart from an empty one.
    if (!product) return std::nullopt;
    return charge.GetLocalizationPriceText(product);
}

// Edits the caller's list in place, so pass a copy of any stored index. The entries are
// dereferenced and must not be null.
void ActivitySkinGiftBagConfigManager::FilterNotOpenActSkin(std::vector<HeroSkinUnlockConfig*>& rows) const {
    const int32_t now = Tavrel::TimeUtil::now();
    std::erase_if(rows, [&](const HeroSkinUnlockConfig* row) {
        auto it = _open_times.find(row->id);
        // Rows without an open time stay, and so does a row whose time is exactly now.
        return it != _open_times.end() && it->second > now;
    });
}

bool HeroSkinGiftBagProxy::ShowLoginFace() {
    auto& offers = ActivitySkinGiftBagConfigManager::getInstance();
    const SkinGiftBagConfig* offer = offers.CurrentConfig();
    // The offer's own flag counts only while the activity is open, so a closed gate or an offer
    // without skins suppresses it.
    return offers.CheckActivityOpen() && offer && offer->login_face;
}
