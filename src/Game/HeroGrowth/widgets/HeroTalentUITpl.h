#pragma once
// The talent tab of the hero archive: four talent tabs with their levels, the chosen talent's bonuses with what
// the next level adds, the cost of the next level against the goods held, the level-up button and a paged grid
// of the heroes the talent raises (owned ones first). The talent levels live in the hero store; the panel asks
// for them on every show and redraws on HERO_TALENT_UPDATE. A job talent cannot pass the common talent.
//
// The chosen tab is kept across showings; choosing another tab goes back to the first page of heroes.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Game/Hero/HeroEnums.h"
#include "Game/Hero/HeroInfo.h"
#include "Game/Hero/widgets/AttributeWidgets.h"
#include "HeroTalentUITplGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/IUIPanel.h"

struct HeroTalentConfig;
class IconHero02UITpl;

class HeroTalentUITpl : public engine::FreshCloneable<HeroTalentUITpl, UICodeGenerate::HeroTalentUITplGen>,
                        public Tavrel::IUIPanel {
  public:
    static constexpr int HERO_COL = 6;
    static constexpr int kFaqId = 191735;
    static constexpr int32_t kSkippedHeroes[] = {1002, 1003};

    // One hero of a talent's list, owned or not.
    struct Hero2Display {
        engine::Ptr<HeroConfig> config;
        HeroRef info;
        bool had = false;
        void Display(IconHero02UITpl& icon_hero) const;
    };

    void OnAwake() override;
    void OnShowPanel(const engine::Any& param = {}) override;
    void OnHidePanel() override;
    engine::Node* panelNode() override { return node(); }

    ServerShared::HeroTalent currentTalent() const { return _current_talent; }
    int currentPage() const { return _current_row; }
    const std::vector<Hero2Display>& heroes(ServerShared::HeroTalent talent) const;
    static void _SortHero(std::vector<Hero2Display>& list);

  protected:
    void _OnClickButton_help() override;
    void _OnClickCommon_Btn() override;
    void _OnClickWarrior_Btn() override;
    void _OnClickArcher_Btn() override;
    void _OnClickWizard_Btn() override;
    void _OnClickPre_Btn() override;
    void _OnClickNext_Btn() override;
    void _OnClickLevelUp_Btn() override;

  private:
    void _OnUpdate(const engine::Any& obj = {});
    void _OnHeroInfo(const engine::Any& obj = {});
    // The books held change after a level-up's reply (its sync block comes after it): the cost row follows them.
    void _OnGoodsChange(const engine::Any& obj = {});
    void _OnBtnChanged(ServerShared::HeroTalent active);
    void _RefreshConfigDisplay();
    void _RefreshCost();
    void _RefreshHero();
    void _InitHeroInfo(const engine::Any& param = {});
    void _ShowHero(const HeroRef& info);
    void _showLevelUpEffect(ServerShared::HeroTalent talent);
    int32_t _current_level() const;
    // The pool group of this panel's rows.
    int poolGroup() const { return static_cast<int>(id()); }

    std::map<ServerShared::HeroTalent, engine::Ref<Tavrel::ButtonEx>> _talent_btns;
    std::map<ServerShared::HeroTalent, engine::Ref<engine::RectTransform>> _talent_ps;
    std::map<ServerShared::HeroTalent, std::vector<Hero2Display>> _all_heroes;
    std::unique_ptr<Tavrel::SceneObjectPool<PropertyDisplayUITpl>> _properties;
    std::array<engine::Ref<IconHero02UITpl>, HERO_COL> _heroes{};
    ServerShared::HeroTalent _current_talent = ServerShared::HeroTalent::None;
    engine::Ptr<HeroTalentConfig> _current_config;
    int _current_row = 1;
    bool _hero_info_init = false;
};
