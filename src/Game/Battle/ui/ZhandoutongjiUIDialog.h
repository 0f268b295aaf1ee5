#pragma once
// The statistics of a replayed fight: every fighter of both sides in two columns, with damage dealt, healing
// done and damage taken, and the two sides' heads marked with victory and defeat.
//
//   ZhandoutongjiUIDialog::Open(statistics, {this, &FightResultUIDialog::ShowShaow});
//
// The record is a Tongjiinfo (as a shared pointer, or by value as the pop-up's parameter); `iswin` is the
// player's victory. The player's
// own fighters stand in the left column: the attackers, unless an opponent card says the player defended. An
// empty opponent face becomes "1000.png" in the record itself. Without an opponent card the first defender
// stands for the opponent. Closing runs the confirm action, with which the fight result dialog that opened it
// comes back to where it stood.

#include <memory>

#include "Game/Battle/BattleInterfaces.h"
#include "Game/Battle/ui/ItemtongjiUITpl.h"
#include "Game/Friend/widgets/IconPlayerUITpl.h"
#include "ZhandoutongjiUIDialogGen.h"
#include "framework/core/SceneObjectPool.h"

class ZhandoutongjiUIDialog : public UICodeGenerate::ZhandoutongjiUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Battle/ZhandoutongjiUIDialog";
    static constexpr const char* kDefaultFace = "1000.png";
    static constexpr float kMaskAlpha = 0.5f;
    // The rows a side that the list shows whole: a team of five. A longer side shows this share of its next row
    // at the list's foot too, so the player sees that the list goes on and scrolls to the rest.
    static constexpr std::size_t kRowsInView = 5;
    static constexpr float kNextRowShown = 0.4f;

    // Opens the pop-up over a dimming mask that a tap does not close.
    static void Open(std::shared_ptr<Tongjiinfo> statistics, engine::Callback<void()> on_confirm = {});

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
    // Sizes the list for the longer side's rows, from one to kRowsInView and a part of the next, and scrolls it to
    // the top.
    void fitList();

    Tavrel::SceneObjectPool<ItemtongjiUITpl> pool;
    engine::Callback<void()> _on_confirm;
};
