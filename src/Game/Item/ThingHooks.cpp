/*
 * Keeps the function pointers that features register by constructing small hook objects, and calls
 * them when item code asks. The objects store nothing themselves: each constructor writes into a
 * table or a single pointer private to this code, and the free functions below read it. Hooks that
 * several features may register sit in lists or maps, the rest in one pointer. With nothing
 * registered, the questions answer false or no value, the dialogs stay shut, and the goods uses
 * run directly.
 */
#include "Game/Item/ThingHooks.h"

#include <map>

#include "Game/Item/Goods.h"
#include "Game/Item/Thing.h"
#include "engine/core/Log.h"

namespace {

// A function-local static is built on the first call, so a hook object constructed during another
// source file's static initialization finds the list ready whatever the order. The other tables
// here rely on the same.
std::vector<bool (*)()>& doubleRewardScenes() {
    static std::vector<bool (*)()> scenes;
    return scenes;
}

std::vector<void (*)()>& goodsSyncListeners() {
    static std::vector<void (*)()> listeners;
    return listeners;
}

std::map<uint32_t, void (*)(const ThingHooks::Things&)>& claims() {
    static std::map<uint32_t, void (*)(const ThingHooks::Things&)> table;
    return table;
}

std::map<ServerShared::ThingType, std::string (*)(int)>& tipTexts() {
    static std::map<ServerShared::ThingType, std::string (*)(int)> table;
    return table;
}

using KindTipOpen = void (*)(const engine::Shared<IThing>&, int, int);
std::map<ServerShared::ThingType, KindTipOpen>& kindTips() {
    static std::map<ServerShared::ThingType, KindTipOpen> table;
    return table;
}

// These start as null by constant initialization, before any hook constructor can run, so an early
// registration is not wiped afterwards.
bool (*wishStage)(const ThingHooks::Things&) = nullptr;
RewardDialog::Show rewardDialog = nullptr;
HowToGetDialog::Show howToGetDialog = nullptr;
void (*fastFightCheck)(int, engine::Callback<void()>) = nullptr;
void (*skinGoodsUse)(int, int) = nullptr;

}  // namespace

DoubleRewardScene::DoubleRewardScene(bool (*doubled)()) { doubleRewardScenes().push_back(doubled); }

bool inDoubleRewardScene() {
    // Asks in order of registration and stops at the first yes; the scenes after it are not
    // called.
    for (auto doubled : doubleRewardScenes())
        if (doubled()) return true;
    return false;
}

AfterGoodsSync::AfterGoodsSync(void (*listener)()) { goodsSyncListeners().push_back(listener); }

void goodsSynced() {
    for (auto listener : goodsSyncListeners()) listener();
}

ThingGiveClaim::ThingGiveClaim(uint32_t reason_id, void (*claim)(const ThingHooks::Things&)) {
    // try_emplace leaves an existing entry alone, so a second claim of a reason is logged and
    // dropped.
    if (!claims().try_emplace(reason_id, claim).second)
        engine::log::error("give reason {} is claimed twice; the first stays", reason_id);
}

bool claimThingGive(uint32_t reason_id, const ThingHooks::Things& things) {
    auto at = claims().find(reason_id);
    if (at == claims().end()) return false;
    at->second(things);
    return true;
}

WishResultStage::WishResultStage(bool (*play)(const ThingHooks::Things&)) { wishStage = play; }

bool playWishResult(const ThingHooks::Things& things) { return wishStage && wishStage(things); }

RewardDialog::RewardDialog(Show show) { rewardDialog = show; }

void showRewardDialog(const std::vector<engine::Shared<IThing>>& things, bool show_name, const std::string& title,
                      bool show_double_bonus, int max_bonus_index) {
    if (rewardDialog) rewardDialog(things, show_name, title, show_double_bonus, max_bonus_index);
}

// Assignment through the index replaces an earlier entry without a log, so here the last
// registration for a kind wins, unlike the claims by reason.
ThingTipText::ThingTipText(ServerShared::ThingType type, std::string (*text)(int)) { tipTexts()[type] = text; }

std::optional<std::string> thingTipText(ServerShared::ThingType type, int thing_id) {
    auto at = tipTexts().find(type);
    if (at == tipTexts().end()) return std::nullopt;
    return at->second(thing_id);
}

ThingKindTip::ThingKindTip(ServerShared::ThingType type, KindTipOpen open) { kindTips()[type] = open; }

bool openThingKindTip(const engine::Shared<IThing>& thing, int x, int y) {
    if (!thing) return false;
    auto at = kindTips().find(static_cast<ServerShared::ThingType>(thing->thing_type()));
    if (at == kindTips().end()) return false;
    at->second(thing, x, y);
    return true;
}

FastFightGoodsCheck::FastFightGoodsCheck(void (*check)(int, engine::Callback<void()>)) { fastFightCheck = check; }

// With a check registered, the check receives `use` and decides when or whether it runs. Without
// one, `use` is called here before returning, so it must hold a callable.
void checkFastFightGoods(int seconds, engine::Callback<void()> use) {
    if (fastFightCheck) return fastFightCheck(seconds, std::move(use));
    use();
}

SkinGoodsUse::SkinGoodsUse(void (*use)(int, int)) { skinGoodsUse = use; }

void useSkinGoods(int cfg_id, int count) {
    if (skinGoodsUse) return skinGoodsUse(cfg_id, count);
    GoodsBase::_onUseImplement(cfg_id, count, "");
}

HowToGetDialog::HowToGetDialog(Show show) { howToGetDialog = show; }

void showHowToGetDialog(int32_t thing_type, int32_t thing_id, int64_t count_have) {
    if (howToGetDialog) howToGetDialog(thing_type, thing_id, count_have);
}
