#pragma once
// Every skill of one hero or god hero, active ones first, in a scrolled list of skill rows. Summon and event
// screens open it with one of:
//   a hero config id (int32_t)                     the hero's skills
//   a ProtoMessage::MsgEventSummonDebrisConfig     the offer's shard string names the kind and the hero:
//                                                  a god shard (17) lists the god hero, a hero shard (7) the hero
//   nothing                                        the hero of the hero practice's limited summon, by its kind
// Any other kind, or a hero without a row, lists nothing. The list is rebuilt on every showing.

#include <cstdint>
#include <memory>

#include "Game/Hero/widgets/SkillWidgets.h"
#include "HeroSkillItemsUIDialogGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

struct HeroSkillLists;

class HeroSkillItemsUIDialog
    : public engine::FreshCloneable<HeroSkillItemsUIDialog, UICodeGenerate::HeroSkillItemsUIDialogGen> {
  public:
    // Opened with the dimming mask, which closes it.
    static void Open(const engine::Any& param = {});

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnDestroyed() override;
    // The skill rows now listed.
    int rowCount() const;

  private:
    void listByType(int32_t thing_type, int32_t hero_cid);
    void listRow(const HeroSkillLists* row);

    Tavrel::SceneObjectPool<FragmentSummonSkillUITpl> _skill_pool;
};
