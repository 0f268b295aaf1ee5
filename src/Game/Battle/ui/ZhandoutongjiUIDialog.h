#pragma once
// The statistics of a replayed fight: every fighter of both sides in two columns, with damage dealt, healing
// done and damage taken, and the two sides' heads marked with victory and defeat.
//
//   Tavrel::PopUpManager::Instance().AddPopUp<ZhandoutongjiUIDialog>({.param = engine::Any(statistics), ...});
//
// The parameter is a Tongjiinfo (by value or as a shared pointer); `iswin` is the player's victory. The player's
// own fighters stand in the left column: the attackers, unless an opponent card says the player defended. An
// empty opponent face becomes "1000.png" in the record itself. Without an opponent card the first defender
// stands for the opponent. Closing brings back the fight result dialog that opened it.

#include <memory>

#include "Game/Battle/BattleInterfaces.h"
#include "Game/Battle/ui/ItemtongjiUITpl.h"
#include "Game/Friend/ui/IconPlayerUITpl.h"
#include "ZhandoutongjiUIDialogGen.h"
#include "framework/core/SceneObjectPool.h"

// What the dialog needs of the fight result dialog that opened it: moving back to where it stood.
class IFightResultShadow {
  public:
    virtual ~IFightResultShadow() = default;
    virtual void ShowShaow() = 0;
};

class ZhandoutongjiUIDialog : public UICodeGenerate::ZhandoutongjiUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Battle/ZhandoutongjiUIDialog";
    static constexpr const char* kDefaultFace = "1000.png";
    // The screen class of the dialog told when this one closes.
    static constexpr const char* kResultDialog = "FightResultUIDialog";

    engine::Ref<IconPlayerUITpl> myface, otherface;

    void OnShowDialog(const engine::Any& param = {}) override;
    void CreateItem(Tongjiinfo& info);
    static TongjiNature GetMaxNature(const Tongjiinfo& info);
    // The rows shown in a column, in order.
    std::vector<ItemtongjiUITpl*> rows(bool own_column) const;

  protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void _OnClickm_sure() override;

  private:
    void spawnRows(const engine::OrderedMap<int32_t, std::shared_ptr<TongjiNature>>& side, engine::Node* column,
                   const TongjiNature& max, bool first_is_opponent);
    void showOpponent(const std::string& face, int32_t face_frame, const std::string& name);

    Tavrel::SceneObjectPool<ItemtongjiUITpl> pool;
};
