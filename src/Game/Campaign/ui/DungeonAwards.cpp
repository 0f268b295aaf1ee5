// The campaign scene's idle chest: the drops that fly into it after a wave, its looks as the idle award
// gathers, and the claim, whose coins and experience fly to the top bar.
#include <algorithm>
#include <cctype>
#include <utility>

#include "DungeonProtocol.pb.h"
#include "Game/Campaign/ui/DungeonOfflineRewardUIDialog.h"
#include "Game/Campaign/ui/DungeonUIScene.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Lobby/TopBar.h"
#include "Game/Player/User.h"
#include "engine/anim/Clip.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Global.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/widgets/FlyImage.h"

namespace {

// Four batches of one icon make a drop flight. _ShowFightReward() starts two such flights, coins
// and then experience.
constexpr int kDropBatches = 4;
constexpr int kDropBatchSize = 1;
constexpr float kDropFlight = 1.2f;
constexpr float kDropSpacing = 0.1f;
// Shorter than kDropFlight, so the experience icons set off while the first coins are still in the
// air.
constexpr float kExpDropDelay = 0.3f;
constexpr float kChestPulse = 0.05f;
constexpr float kChestPulseTime = 0.1f;
constexpr float kClaimFlight = 1.0f;
constexpr float kClaimSpacing = 0.08f;
constexpr float kClaimExpDelay = 0.5f;
// The experience flight of a claim keeps ten batches whatever the gathered time; awardBatches()
// changes just the size of its batches.
constexpr int kClaimExpBatches = 10;
constexpr float kCoinPulse = 1.4f;
constexpr float kAvatarPulse = 1.05f;
constexpr float kLandingPulseTime = 0.2f;
constexpr int kMoneyCoin = 1;

// Swells the node to the peak and then brings it back, the second tween following the first. The
// resting scale comes from the caller and is not read here: a pulse that began while another was
// under way would otherwise take the swollen size for the normal one. A null node is ignored, so
// callers can pass a held reference that has gone empty.
void pulse(engine::Node* node, float peak, float time, float rest) {
    if (!node) return;
    auto& s = engine::tween::sequence();
    s.append(engine::tween::scale(node, peak, time));
    s.append(engine::tween::scale(node, rest, time));
}

}  // namespace

// Gives the batch count and batch size of the claim's coins. The longest time is tested first,
// because it would also pass the shorter test. The bounds are strict: exactly kChestThirdLook
// seconds still gives {8, 2}, 16 icons, while one second more gives {10, 6}, 60 icons.
std::pair<int, int> DungeonUIScene::awardBatches(int seconds) {
    if (seconds > kChestThirdLook) return {10, 6};
    if (seconds > kChestSecondLook) return {8, 2};
    return {5, 1};
}

void DungeonUIScene::_flyDrop(engine::Shared<engine::Sprite> icon) {
    engine::Node* chest = c_button_reward->node();
    // Read before the flight starts and used for both ends of the pulse: a chest resting at 1.0
    // swells to 1.05 and returns to 1.0.
    const float rest = chest->localScale().x;
    engine::Ref<engine::Node> held(chest);
    Tavrel::FlyImage::Show(
        node(), std::move(icon), c_enemy_reward_drop->node(), chest, kDropBatches, kDropBatchSize, {},
        [held, rest] { pulse(held.get(), rest + kChestPulse, kChestPulseTime, rest); }, kDropFlight, kDropSpacing,
        engine::Ease::Linear);
}

// Called when a wave has played to its end, not when it is dropped by leaving the scene.
void DungeonUIScene::_ShowFightReward() {
    _flyDrop(Utils::loadMoneyIcon(kMoneyCoin, ownerKey()));
    Tavrel::Global::Instance()->registerScheduleOnce(
        kExpDropDelay, {this, [this] { _flyDrop(Utils::loadSprite(kExpIcon, ownerKey())); }});
}

// Redraws the chest from the seconds since the last claim. The looks add up instead of replacing
// one another: past kChestSecondLook the first image stays on beside the second. The idle effect
// and the clip player share the first image's bound. It runs when the scene shows and after a
// claim.
void DungeonUIScene::_ShowBaoXiangState() {
    const int gathered = Tavrel::TimeUtil::now() - User::idle_award_get_timestamp;
    c_baoxiang_daiji_effect->node()->setActive(gathered > kChestFirstLook);
    if (auto* animator = c_button_reward->node()->getComponent<engine::ClipPlayer>().get())
        animator->setEnabled(gathered > kChestFirstLook);
    c_img_state_1->node()->setActive(gathered > kChestFirstLook);
    c_img_state_2->node()->setActive(gathered > kChestSecondLook);
    c_img_state_3->node()->setActive(gathered > kChestThirdLook);
}

// The dialog does not open on the click itself but in _onRewardInfo(), once the server has told
// what has gathered.
void DungeonUIScene::_OnClickbutton_reward() {
    BattleUISceneGen::_OnClickbutton_reward();
    GameService::HttpPost<ProtoMessage::MsgDungeonOfflineAwardInfo>(
        "lobby/out/drop_dungeon_reward", User::packHttpParam(), {this, &DungeonUIScene::_onRewardInfo}, {}, false,
        false, false);
}

// The dialog reads its parameter back with tryGet, so the type wrapped here must stay exactly
// MsgDungeonOfflineAwardInfo; with another type it would fill in nothing.
void DungeonUIScene::_onRewardInfo(const ProtoMessage::MsgDungeonOfflineAwardInfo& info) {
    Tavrel::PopUpOptions options;
    options.param = engine::Any(info);
    Tavrel::PopUpManager::instance().AddPopUp<DungeonOfflineRewardUIDialog>(options);
}

// Called by the reward dialog after a successful claim, with the award the dialog was showing. The
// flights are for show: nothing here adds coins or experience to the player.
void DungeonUIScene::ShowAward(const ProtoMessage::MsgDungeonOfflineAwardInfo& info) {
    const auto [batches, size] = awardBatches(info.time());
    // An empty award counts as blank too, since all_of holds over an empty range; then no sound,
    // effect or flight is started.
    const bool blank = std::all_of(info.award().begin(), info.award().end(), [](char c) { return std::isspace(c); });
    if (!blank) {
        postSound("reward");
        c_baoxianfshengji_effect->node()->setActive(true);
        // The targets fall back step by step: without a docked top bar the scene's own slot is
        // searched, and without the coin or head node the icons fly to the bar as a whole.
        engine::Node* bar = TopBar::node() ? TopBar::node() : c_topinfo_slot->node();
        engine::Node* coin = bar->findDeep("icon_coin");
        engine::Node* avatar = bar->findDeep("Image_head");
        engine::Ref<engine::Node> coin_ref(coin ? coin : bar), avatar_ref(avatar ? avatar : bar);
        engine::Node* chest = c_button_reward->node();
        Tavrel::FlyImage::Show(
            node(), Utils::loadMoneyIcon(kMoneyCoin, ownerKey()), chest, coin_ref.get(), batches, size,
            [coin_ref] { pulse(coin_ref.get(), kCoinPulse, kLandingPulseTime, 1.f); }, {}, kClaimFlight, kClaimSpacing,
            engine::Ease::Linear);
        // The batch size comes from a structured binding; a plain int copy is what the delayed
        // lambda captures.
        const int exp_size = size;
        Tavrel::Global::Instance()->registerScheduleOnce(
            kClaimExpDelay, {this, [this, exp_size, avatar_ref] {
                                 Tavrel::FlyImage::Show(
                                     node(), Utils::loadSprite(kExpIcon, ownerKey()), c_button_reward->node(),
                                     avatar_ref.get(), kClaimExpBatches, exp_size,
                                     [avatar_ref] { pulse(avatar_ref.get(), kAvatarPulse, kLandingPulseTime, 1.f); },
                                     {}, kClaimFlight, kClaimSpacing, engine::Ease::Linear);
                             }});
    }
    // Outside the blank test on purpose of order: the claim has already moved the timestamp, so
    // the chest must be redrawn even when nothing flies.
    _ShowBaoXiangState();
}
