#pragma once
// What the items' holders ask of, or tell, features above them, each of which registers from its own folder:
//
//   const DoubleRewardScene kTrial{+[] { return TrialProxy::getInstance().in_trial_scene_and_double_reward(); }};
//   const AfterGoodsSync kSummonDots{+[] { SummonProxy::RedDot(); }};
//   const ThingGiveClaim kSpins{ThingManager::kTurntableReason, +[](const Things& things) { ... }};

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "google/protobuf/repeated_ptr_field.h"
#include "protocol/ServerShared.h"

namespace ProtoMessage {
class MsgThing;
}  // namespace ProtoMessage

class IThing;

namespace ThingHooks {
using Things = google::protobuf::RepeatedPtrField<ProtoMessage::MsgThing>;
}

// A scene whose rewards show doubled while it is open; the thing manager asks them all.
struct DoubleRewardScene {
    explicit DoubleRewardScene(bool (*doubled)());
};
bool inDoubleRewardScene();

// Runs after every goods sync, once the goods are stored and their change fired.
struct AfterGoodsSync {
    explicit AfterGoodsSync(void (*listener)());
};
void goodsSynced();

// The things a give notice brings for one reason go to the feature that claims the reason, and nothing shows.
struct ThingGiveClaim {
    ThingGiveClaim(uint32_t reason_id, void (*claim)(const ThingHooks::Things& things));
};
// False when no feature claims the reason.
bool claimThingGive(uint32_t reason_id, const ThingHooks::Things& things);

// Plays a wish's result on the stage that shows wishes; false when none is open (the items then show as a reward).
struct WishResultStage {
    explicit WishResultStage(bool (*play)(const ThingHooks::Things& things));
};
bool playWishResult(const ThingHooks::Things& things);

// The dialogs that show items: the reward list, and how to get a thing the player is short of. Their screens
// register them; until they do, nothing shows.
// max_bonus_index is the item of the first page that is highlighted, -1 for none.
struct RewardDialog {
    using Show = void (*)(const std::vector<engine::Shared<IThing>>& things, bool show_name, const std::string& title,
                          bool show_double_bonus, int max_bonus_index);
    explicit RewardDialog(Show show);
};
void showRewardDialog(const std::vector<engine::Shared<IThing>>& things, bool show_name, const std::string& title,
                      bool show_double_bonus, int max_bonus_index = -1);

// The text of an item's tip for a kind whose owner words it (a dress's bonuses, a gem's value); the tip shows the
// item's description for the other kinds.
struct ThingTipText {
    ThingTipText(ServerShared::ThingType type, std::string (*text)(int thing_id));
};
std::optional<std::string> thingTipText(ServerShared::ThingType type, int thing_id);

// The floating tip of a kind whose owner shows its own (a relic's attributes), opened at a point of the tips layer
// beside the touched icon. False for a kind whose owner registers none: the icon then shows the item tip.
struct ThingKindTip {
    ThingKindTip(ServerShared::ThingType type, void (*open)(const engine::Shared<IThing>& thing, int x, int y));
};
bool openThingKindTip(const engine::Shared<IThing>& thing, int x, int y);

// Goods that another feature's rule governs. Fast-fight goods grant hours of fights: the campaign first checks
// that the armour bag can take what they drop, then uses them. Skin goods: the skins first ask when the player
// holds the skin already. Without a registration the goods are used at once.
struct FastFightGoodsCheck {
    explicit FastFightGoodsCheck(void (*check)(int seconds, engine::Callback<void()> use));
};
void checkFastFightGoods(int seconds, engine::Callback<void()> use);
struct SkinGoodsUse {
    explicit SkinGoodsUse(void (*use)(int cfg_id, int count));
};
void useSkinGoods(int cfg_id, int count);

struct HowToGetDialog {
    using Show = void (*)(int32_t thing_type, int32_t thing_id, int64_t count_have);
    explicit HowToGetDialog(Show show);
};
void showHowToGetDialog(int32_t thing_type, int32_t thing_id, int64_t count_have);
