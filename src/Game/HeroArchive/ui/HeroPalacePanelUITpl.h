#pragma once
// The palace tab of the hero archive: the total glareness with its gear progress, every hero of one quality
// level (seven tabs) with its glareness, greyed until lined up, the pop-out list of gears with their bonuses and
// the pop-out of four summed account-wide attributes. A hero opens the palace page for it. The chosen quality
// tab is kept by the palace store, so it survives leaving the archive.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "GlarenessConditionUITplGen.h"
#include "HeroPalaceIconUITplGen.h"
#include "HeroPalacePanelUITplGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/IUIPanel.h"

struct HeroConfig;
struct GlarenessConfig;
class ItemAttributeUITpl;

class HeroPalaceIconUITpl : public engine::FreshCloneable<HeroPalaceIconUITpl, UICodeGenerate::HeroPalaceIconUITplGen> {
  public:
    void Show(HeroConfig& row);
    int32_t cid() const { return _cur_hero_cid; }

  protected:
    void _OnClickButton_Click() override;

  private:
    int32_t _cur_hero_cid = 0;
};

class GlarenessConditionUITpl
    : public engine::FreshCloneable<GlarenessConditionUITpl, UICodeGenerate::GlarenessConditionUITplGen> {
  public:
    void ShowConfig(const GlarenessConfig& row, bool already_reached);
};

class HeroPalacePanelUITpl
    : public engine::FreshCloneable<HeroPalacePanelUITpl, UICodeGenerate::HeroPalacePanelUITplGen>,
      public Tavrel::IUIPanel {
  public:
    static constexpr int kQualityTabs = 7;
    static constexpr int kTopTabLevel = 60;
    static constexpr int kFaqId = 181013;
    static constexpr float kListRowHeight = 100;
    static constexpr float kListTop = 224.289f;
    static constexpr float kListSeconds = 0.5f;

    void OnAwake() override;
    void OnShow() override;
    void OnDestroyed() override;
    void OnShowPanel(const engine::Any& param = {}) override;
    void OnHidePanel() override {}
    engine::Node* panelNode() override { return node(); }

    // Rebuilds the grid for a quality level 1 to 7, unless it is the level shown and open_palace is false.
    void ShowPanelByQualityLevel(int32_t quality_level, bool open_palace);
    // Where the gear list scrolls for the gear reached, or none when it stays.
    static std::optional<float> ListPositionFor(int32_t reached, int32_t rows);
    std::vector<HeroPalaceIconUITpl*> icons() const;
    std::vector<GlarenessConditionUITpl*> gearRows() const;

  protected:
    void _OnClickButton_addition() override;
    void _OnClickButton_total_glareness() override;
    void _OnClickButton_help() override;
    void _OnClickToggle_1(bool on) override { _OnQualityToggle(1, on); }
    void _OnClickToggle_2(bool on) override { _OnQualityToggle(2, on); }
    void _OnClickToggle_3(bool on) override { _OnQualityToggle(3, on); }
    void _OnClickToggle_4(bool on) override { _OnQualityToggle(4, on); }
    void _OnClickToggle_5(bool on) override { _OnQualityToggle(5, on); }
    void _OnClickToggle_6(bool on) override { _OnQualityToggle(6, on); }
    void _OnClickToggle_7(bool on) override { _OnQualityToggle(7, on); }

  private:
    void _OnQualityToggle(int32_t level, bool on);
    void _RefeshInfo();
    void _RefreshGlareness();
    void _RefreshHeroPalace(int32_t quality_level);
    void _RefreshColorBg();
    void _RefreshCondition();
    void _RefreshTotalAttribute();
    void _RefreshByLineUpHero(const engine::Any& = {});

    Tavrel::SceneObjectPool<HeroPalaceIconUITpl> _pool_icons;
    Tavrel::SceneObjectPool<GlarenessConditionUITpl> _pool_gears;
    std::array<engine::Ref<ItemAttributeUITpl>, 4> _total_rows{};
};
