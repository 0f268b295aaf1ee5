#pragma once
// The wishing fountain's illusion-stone exchange: synthesis turns stones of a kind from 1 to 12, displacement
// stones of a kind from 13 to 18, each with wish goods, into the stone the reply names. The stone to spend is
// chosen in SynthesisStoneUIDialog or DisplaceStoneUIDialog, twins that differ only by their kinds and cost
// column. Every dialog of the exchange closes itself when the season ends.
//
//   TFIllusionStoneUIDialog::Open();

#include <cstdint>
#include <memory>

#include "ActivityProtocol.pb.h"
#include "DisplaceStoneUIDialogGen.h"
#include "SynthesisStoneUIDialogGen.h"
#include "TFIllusionStoneUIDialogGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

class UIThingClickTips;
namespace Game {
class UIThingSelectable;
}

class TFIllusionStoneUIDialog : public UICodeGenerate::TFIllusionStoneUIDialogGen {
  public:
    static constexpr float kEffectDelay = 0.1f;
    static constexpr float kEffectSeconds = 1.4f;
    static constexpr float kRewardDelay = 1.3f;

    static void Open();

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    bool is_displace() const { return _is_displace; }
    int32_t count_need() const { return _count_need; }

  protected:
    void _OnClickButton_close() override;
    void _OnClickButton_ok() override;
    void _OnClickButton_set_stone() override;
    void _OnClickButton_Selecting_Icon() override;
    void _OnClickToggle_tab_synthesis(bool on) override;
    void _OnClickToggle_tab_displace(bool on) override;

  private:
    void _InitState();
    void _UpdateInfo(const engine::Any& = {});
    void _SetGoodsInfo(int32_t stone_id);
    void _SetResultInfo(int32_t stone_id);
    void _UpdateStoneCount(int32_t stone_id);
    void _GetStoneCount(const engine::Any& = {});
    void _UpdateGoodsCount(const engine::Any& = {});
    void _GetRewardStone(const engine::Any& stone_id);
    void _ShowRewardStone();
    void _PlayEffectAndSound();
    void _EndEffect();
    void _ClearInfo();
    void _SetTexts();
    void _OpenChoose();
    void _CheckSeason();
    int32_t _ChosenStoneId() const;

    bool _is_displace = false;
    int64_t _xuyuan_goods_count = 0;
    int32_t _show_stone_count = 0;
    int32_t _count_need = 0;
    int32_t _reward_stone_id = 0;
    engine::Ref<UIThingClickTips> _need_xuyuan_goods, _result, _select_thing;
    ProtoMessage::MsgActivityTreviFountainGlobalConfig _active_config;
};

// The choose dialogs: the player's stones of the dialog's kinds, and how many the exchange of the chosen one needs.
template <class Gen, bool Displace>
class StoneChooseDialog : public Gen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    int32_t stone_id() const { return _stone_id; }
    std::size_t cellCount() const { return _pool.GetActive(0).size(); }
    void Choose(Game::UIThingSelectable* cell);

  protected:
    void _OnClickButton_ok() override;
    void _OnClickButton_close() override;

  private:
    void _ShowAndChooseStone();
    void _UpdateText();
    void _ResetSelection();
    void _CheckSeason();

    engine::Ref<Game::UIThingSelectable> _select_thing;
    Tavrel::SceneObjectPool<Game::UIThingSelectable> _pool;
    int32_t _stone_id = 0;
    ProtoMessage::MsgActivityTreviFountainGlobalConfig _active_config;
};

class SynthesisStoneUIDialog : public StoneChooseDialog<UICodeGenerate::SynthesisStoneUIDialogGen, false> {};
class DisplaceStoneUIDialog : public StoneChooseDialog<UICodeGenerate::DisplaceStoneUIDialogGen, true> {};
