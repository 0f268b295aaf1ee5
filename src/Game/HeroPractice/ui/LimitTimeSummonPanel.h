#pragma once
// The limited-time summon tab of the hero practice: single and ten pulls at the current wish's summon place, its
// normal place (hero fragments, towards awakening) or its UR place (god fragments, towards god awakening), a
// fragment bar that fills from the count last shown to the count held, and the wish dialog that picks which of
// the season's featured heroes the tab serves. A season with two wishes or more opens the dialog by itself once
// per season on a device.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ActivityProtocol.pb.h"
#include "Game/Summon/widgets/SummonPanelBase.h"
#include "IconHeroSummonWishUITplGen.h"
#include "PanelLimitTimeSummonUITplGen.h"
#include "WishSummonChooseHeroUIDialogGen.h"
#include "engine/core/Callback.h"
#include "framework/core/SceneObjectPool.h"
#include "protocol/ServerShared.h"

class PanelLimitTimeSummonUITpl
    : public engine::FreshCloneable<PanelLimitTimeSummonUITpl,
                                    SummonPanelBase<UICodeGenerate::PanelLimitTimeSummonUITplGen>> {
    using Panel = SummonPanelBase<UICodeGenerate::PanelLimitTimeSummonUITplGen>;

  public:
    static constexpr const char* kSeasonKey = "HeroPractice_Current_Season";

    // Reads the current wish and the place of the chosen kind; the scene calls it before showing the tab.
    void SetInfo();
    // The kind of place the tab shows once a wish is confirmed: a wish without a UR place shows its normal place.
    static int SummonTypeAfterWish(const ProtoMessage::MsgActivityHeroPracticeLimitTimeSummonConfig& wish,
                                   int current_summon_type);
    void OpenSwitchPlane();
    int32_t placeId() const { return _place_id; }
    bool summoning() const { return _is_summoning; }

    void OnShow() override;
    void OnHide() override;

  protected:
    void _OnClickButton_skill_attr() override;
    void _OnClickButton_skin() override;
    void _OnClickswitvh_btn() override;
    void _OnClickToggle_ssr(bool on) override;
    void _OnClickToggle_ur(bool on) override;

  private:
    void _ClickCallback();
    void _RefreshInfo();
    void _RefreshGoodsInfo() override;
    void _RefreshToggleTab(int32_t hero_cid) override;
    void _ShowDebrisProduct() override;
    void _RefreshTextInfo(const engine::Any& = {});
    void OnSecondsUpdate();
    void _OnRefershLimitSummonShow(const engine::Any& = {});
    void _SwitchToUr() override;
    void _RequestSummon(int32_t count, int32_t gold_price) override;
    void _SendSummon(int32_t count, int32_t gold);
    void _OnDebrisClick(int) override;
    ServerShared::ThingType _Kind() const override;
    std::string _ComposeText(int32_t hero_cid, int32_t need) const override;
    const std::string& _ShownDebris() const;
    bool _IsGod() const;

    std::optional<ProtoMessage::MsgActivityHeroPracticeLimitTimeSummonConfig> _limit_time_summon_config;
    std::optional<ProtoMessage::MsgActivityHeroPracticeConfig> _activity_config;
    bool _is_summoning = false;
};

// One wish of the dialog: the hero of the wish's normal place, its name, job and quality.
class IconHeroSummonWishUITpl
    : public engine::FreshCloneable<IconHeroSummonWishUITpl, UICodeGenerate::IconHeroSummonWishUITplGen> {
  public:
    void OnAwake() override;
    void UpdateInfo(engine::Callback<void(int32_t)> click_callback,
                    const ProtoMessage::MsgActivityHeroPracticeLimitTimeSummonConfig& wish);
    void ShowSelect(int32_t place_id);
    void SetQualityLevel(int32_t level, bool grey);
    int32_t placeId() const { return _config.summon_place_id(); }
    bool marked() const;

  protected:
    void _OnClickbtn_click() override;

  private:
    ProtoMessage::MsgActivityHeroPracticeLimitTimeSummonConfig _config;
    engine::Callback<void(int32_t)> _click_callback;
    std::vector<engine::Ref<engine::Image>> _lst_img_quality_level;
};

class WishSummonChooseHeroUIDialog : public UICodeGenerate::WishSummonChooseHeroUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "HeroPractice/WishSummonChooseHeroUIDialog";

    void SetAction(engine::Callback<void()> action) { _action = std::move(action); }
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;
    const std::vector<engine::Ref<IconHeroSummonWishUITpl>>& icons() const { return _lst_item; }
    int32_t selectedPlace() const { return _select_config ? _select_config->summon_place_id() : 0; }

  protected:
    void _OnClickbtn_confirm() override;
    void _OnClickbtn_close() override;

  private:
    void _ClickCallback(int32_t place_id);
    void _Rebuild();

    Tavrel::SceneObjectPool<IconHeroSummonWishUITpl> _pool;
    std::vector<engine::Ref<IconHeroSummonWishUITpl>> _lst_item;
    engine::Ref<IconHeroSummonWishUITpl> select_iconHeroWishUITpl;
    std::optional<ProtoMessage::MsgActivityHeroPracticeLimitTimeSummonConfig> _select_config;
    engine::Callback<void()> _action;
};
