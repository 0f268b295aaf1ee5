#pragma once
// The arena's home: the player's own row, the challengers, the challenges left, and the ways to buy more, to
// refresh, to the reports, the shop and the ranking. A challenge or a stored report is replayed from here, and
// a better rank after a won fight plays its effect on return.
//
//   ArenaUIScene::Open();   // ArenaCommand::ShowMainUI asks for the own record first

#include <string>

#include "ArenaUISceneGen.h"
#include "Game/Arena/ArenaProxy.h"
#include "engine/core/Any.h"

class ArenaChallengeUITpl;

class ArenaUIScene : public engine::FreshCloneable<ArenaUIScene, UICodeGenerate::ArenaUISceneGen> {
  public:
    static constexpr const char* PREFAB_PATH = "Arena/ArenaUIScene";
    // The parameter is kept for the jump links; the scene has one panel.
    static void Open(const std::string& param = {});
    static ArenaUIScene* Instance();

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

    ArenaChallengeUITpl* panel() const { return _challenge_panel; }
    const ArenaBattleResult& challenge_result() const { return _challenge_result; }
    // The effect and its lifetime for a rank reached; the number is shown for ranks from 4.
    struct RankEffect {
        const char* name;
        float lifetime;
        bool shows_number;
    };
    static RankEffect RankEffectFor(uint32_t rank);
    // Plays the effect of a rank reached on `parent`, writing the rank into it where it shows one; returns its name.
    static std::string PlayRankEffect(engine::Node* parent, uint32_t rank);
    // The name of the effect playing now; empty when none.
    const std::string& playingEffect() const { return _playing_effect; }

  private:
    void onReceiveChallengeResult(const engine::Any& payload);
    void onResultClosed();

    ArenaChallengeUITpl* _challenge_panel = nullptr;
    ArenaBattleResult _challenge_result;
    bool _has_result = false;
    std::string _playing_effect;
};
