#pragma once
// The VIP dialog: the player's VIP level with the progress to the next, and a page per level with that level's
// privileges, its VIP bonus (claimable here: an earlier level's once, the current level's once a day) and its
// VIP package. Pages run from 0 to 15, and to one beyond the current level from 15 on, never past the table's
// last level. It opens on the lowest earlier level whose bonus was never claimed, else on the current level.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VIPUIDialogGen.h"
#include "VipBonusPreviewUITplGen.h"
#include "engine/core/Any.h"
#include "engine/core/Ref.h"

class UIThingClickTips;
struct VipConfig;
struct VipConfigManager;

// One level's bonus: up to three items and the claim button's state.
class VipBonusPreviewUITpl
    : public engine::FreshCloneable<VipBonusPreviewUITpl, UICodeGenerate::VipBonusPreviewUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;

    // Shows the bonus items of `award` for the page `level`; none hides nothing and shows nothing.
    void ShowBonusConfig(const std::optional<std::string>& award, int32_t level);
    void RefreshInfo(const engine::Any& = {});
    void HideThing();
    void HideBtn();
    void updateStatus(uint32_t bonus_mask);
    void _Set_Btn_Visible(bool claimable);
    int32_t level() const { return _level; }

  protected:
    void _OnClickButton_receive() override;

  private:
    void refresh() { RefreshInfo(); }
    std::optional<std::string> _award;
    int32_t _level = -1;
    std::array<engine::Ref<UIThingClickTips>, 3> _icons;
};

class VIPUIDialog : public UICodeGenerate::VIPUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "VIP/VIPUIDialog";
    static constexpr int32_t kPageTop = 15;
    static constexpr int32_t kPositions = 11;

    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

    void refreshVipInfoPanel(const engine::Any& = {});
    void refreshPrivilegePanel(bool on_show);
    // The lowest level 1 to 15 whose bonus bit is clear; 0 when all are set or there is no bonus state.
    static int32_t HaveNotReceiveBonusVipLevel();
    // The privilege lines of a level's row, each followed by a line break.
    static std::string privilegeLines(const VipConfig& row, const std::string& units, const std::string& contents);
    static VipConfigManager& vipConfigMgr();

    int32_t privilegeVipLevel = -1;

  protected:
    void _OnClickButton_privilege_prev() override;
    void _OnClickButton_privilege_next() override;
    void _OnClickButton_Chongzhi() override;
    void _OnClickButton_close() override;

  private:
    engine::Ref<VipBonusPreviewUITpl> _bonus;
};
