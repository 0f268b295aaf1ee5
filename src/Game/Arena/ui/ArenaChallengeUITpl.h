#pragma once
// The challenge panel of the arena scene and its rows: the player's own row, one row per challenger, and the
// challenges left. It follows the arena holder while shown.

#include <memory>

#include "ArenaChallengeItemUITplGen.h"
#include "ArenaChallengeUITplGen.h"
#include "ArenaProtocol.pb.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

class RankValueUITpl;

// One challenger: level and name, guild, fight power, rank badge, the daily reward of the rank, and the
// challenge button.
class ArenaChallengeItemUITpl
    : public engine::FreshCloneable<ArenaChallengeItemUITpl, UICodeGenerate::ArenaChallengeItemUITplGen> {
  public:
    void OnAwake() override;
    virtual void updateShow(const ProtoMessage::MsgArenaUserBriefInfo* entry);
    const ProtoMessage::MsgArenaUserBriefInfo* entry() const { return _has_entry ? &_entry : nullptr; }

  protected:
    void _OnClickbtn_operation() override;
    void _OnClickimg_user_face() override;
    void clear();
    void showReward(uint32_t rank);
    RankValueUITpl* badge();

    ProtoMessage::MsgArenaUserBriefInfo _entry;
    bool _has_entry = false;
};

// The player's own row: the live name, lineup fight value and face.
class ArenaChallengeSelfItemUITpl : public ArenaChallengeItemUITpl {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void updateShow(const ProtoMessage::MsgArenaUserBriefInfo* entry) override;

  protected:
    void _OnClickimg_user_face() override;

  private:
    void onFace(const engine::Any& = {});
};

class ArenaChallengeUITpl : public engine::FreshCloneable<ArenaChallengeUITpl, UICodeGenerate::ArenaChallengeUITplGen> {
  public:
    ArenaChallengeUITpl();
    ~ArenaChallengeUITpl() override;
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;

    void UpdateLeftChallengeCount(int32_t left);
    std::vector<ArenaChallengeItemUITpl*> rows() const;
    ArenaChallengeSelfItemUITpl* selfRow() const { return _self_item; }

  protected:
    void _OnClickbtn_add_challenge_count() override;
    void _OnClickbtn_refresh() override;
    void _OnClickbtn_report() override;
    void _OnClickButton_Rank() override;
    void _OnClickButton_shop() override;

  private:
    void onSelfInfo(const engine::Any& = {});
    void onBought(const engine::Any& = {});
    void onList(const engine::Any& = {});
    void onFightDone(const engine::Any& payload);

    ArenaChallengeSelfItemUITpl* _self_item = nullptr;
    std::unique_ptr<Tavrel::SceneObjectPoolAutoSetTemplate<ArenaChallengeItemUITpl>> _pool;
};
