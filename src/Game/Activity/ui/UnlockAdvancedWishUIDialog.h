#pragma once
// Sells the advanced reward track of a hot activity's wish-score ladder: the price of the track's product, the
// activity's hero, every reward of the advanced track and those the player's score has already reached. Opened
// by the ladder's unlock button with the activity id while the track is locked; paying asks for the hot
// activity state again and closes the dialog.

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Activity/HotActivityConfigManager.h"
#include "UnlockAdvancedWishUIDialogGen.h"
#include "engine/core/Any.h"

namespace Tavrel {
class ISpineHero;
}

class UnlockAdvancedWishUIDialog : public UICodeGenerate::UnlockAdvancedWishUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "HotActivity/UnlockAdvancedWishUIDialog";
    static constexpr float kMaskAlpha = 0.8f;

    static void Open(int activity_id);
    // The rewards of the advanced track of these levels at this score: all of them, and those reached.
    struct Rewards {
        std::string total, reached;
    };
    static Rewards AdvancedRewards(const std::vector<ProtoMessage::MsgActivityHotWishRewardConfig>& levels,
                                   int64_t score);

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;

    int chargeId() const { return _charge_id; }

  protected:
    void _OnClickButton_unlock() override;

  private:
    void showRewards(const std::string& things, engine::Node* grid, int group);
    void onBought();
    void showPrice();
    void onProducts(const engine::Any& = {});

    ActivityHotId _current_act_id = ActivityHotId::NONE;
    int _charge_id = 0;
    Tavrel::ISpineHero* _spine_hero = nullptr;
};
