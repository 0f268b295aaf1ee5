#pragma once
// A hero of the campaign's waves: a small portrait in its quality frame, with no bars, names or numbers. It
// shakes when hit and plays the shared skill effects like every battle widget; hit-point changes are kept on
// the fighter but not drawn. It has no attack motion, so a step without a prepare effect goes on at once.
//
// Add it to an instance of the DungeonEntityUITpl layout. The quality frame comes from the player's own hero of
// the same config id (frame 1 when the player has none).

#include <memory>
#include <string>
#include <vector>

#include "DungeonEntityUITplGen.h"
#include "Game/Battle/BattleHitShake.h"
#include "Game/Battle/EntityBattleUIBase.h"

class DungeonEntityAvatarBattleUI : public EntityBattleUIBase<UICodeGenerate::DungeonEntityUITplGen> {
  public:
    static constexpr int kQualityFrames = 8;
    static constexpr const char* kFrameFolder =
        "Assets/Textures/UIResources/Common/~pictures/Icon/Quality/img_hero_frame_";

    // Run at the end of every battle; the play control sets it to the widget's own reset.
    engine::Callback<void()> on_battle_end;

    void OnAwake() override;
    // The pictures are loaded under the portrait's own key, which a hide lets go: a show loads them again.
    void OnShow() override;
    void show(std::shared_ptr<IEntityInfo> info, bool is_enemy) override;
    void hide() override;
    void reset();
    // Shows frame q (from 1) and hides the others; a level outside 1 to 8 hides all.
    void _SetQualityLevel(int quality_level);
    // The quality level the frame shows for a hero config id.
    static int qualityLevelOf(int32_t config_id);

    engine::Node* skillEffectCenterTranform() override;
    void onBattleStart() override { reset(); }
    void onBattleEnd() override;
    void onDead(BattleCallback anim_finish_call_back = {}) override;
    void playBeAttackedAnim(BattleCallback finish_call_back = {}) override;
    // The avatar has no attack motion: the step goes on at once.
    void playNormalAttackAnim(BattleCallback trigger_next_step) override { trigger_next_step(); }
    void playRun() override {}

    int shownQualityLevel() const { return _quality_level; }

  private:
    void _setInfo(std::shared_ptr<IEntityInfo> info);
    // The cell's pictures by their keys: a cell filled while its page is still hidden has not bound them yet.
    engine::Image* _avatarImage() const;
    void _listQualityFrames();
    void _loadPictures();

    std::string _avatar;  // the face picture of the hero shown; empty before the first

    std::vector<engine::Ref<engine::Node>> _lst_img_quality_level;
    int _quality_level = 0;
    BattleHitShake _hit_shake;
};
