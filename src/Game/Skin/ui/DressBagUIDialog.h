#pragma once
// The dress bag: every unworn dress, best first, with the bag's fill against its capacity (red once full). It
// follows the dress store and the bag while shown; a tap opens the dress's info.
//
//   DressBagUIDialog::Open();

#include "DressBagUIDialogGen.h"
#include "Game/Skin/widgets/DressWidgets.h"
#include "framework/core/SceneObjectPool.h"

class DressBagUIDialog : public UICodeGenerate::DressBagUIDialogGen {
  public:
    static void Open();

    void OnAwake() override;
    void OnDestroyed() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    std::vector<IconDressUITpl*> icons() const { return _pool.GetActive(0); }

  private:
    void _OnBagInfo(const engine::Any& = {});
    void _OnDressInfo(const engine::Any& = {});
    void _OnDressClick(const HeroDressPtr& dress);
    Tavrel::SceneObjectPool<IconDressUITpl> _pool;
};
