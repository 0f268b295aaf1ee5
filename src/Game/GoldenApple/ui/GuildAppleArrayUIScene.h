#pragma once
// The golden-apple sign-up: the player picks a team of exactly fifteen of his heroes, page by page, and signs up
// with it, or, once signed up, replaces his team. A hero's shown power adds its charm bonus to its fight value.
//
//   Tavrel::openScreen(GuildAppleArrayScreen{});

#include <typeinfo>
#include <vector>

#include "Game/Hero/HeroInfo.h"
#include "GuildAppleArrayUISceneGen.h"
#include "GuildAppleEntityUITplGen.h"
#include "GuildAppleIconHeroUITplGen.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/SceneObjectPool.h"

class HeroArrayIconPage;
class IconHero02UITpl;

namespace GuildAppleTeam {
// The power a team slot shows: the fight value and its charm bonus (per mille of the fight value).
int64_t ShownPower(const HeroInfo& hero);
inline constexpr int kTeamSize = 15;
}  // namespace GuildAppleTeam

// One of the fifteen team slots.
class GuildAppleEntityUITpl : public UICodeGenerate::GuildAppleEntityUITplGen,
                              public engine::IPointerClickHandler,
                              public engine::IHandlerFilter {
  public:
    void OnAwake() override;
    void UpdateInfo(const HeroRef& hero, engine::Callback<void(int32_t)> callback);
    void UpdateEmpty();
    void onPointerClick(engine::PointerEventData& e) override;
    // An empty slot takes no tap: heroes come into it from the grid below.
    bool handlesEvent(const std::type_info& kind) const override {
        return kind != typeid(engine::IPointerClickHandler) || (_cid != 0 && _click_callback);
    }
    int32_t cid() const { return _cid; }

  private:
    int32_t _cid = 0;
    std::vector<engine::Image*> _lst_img_quality_level;
    engine::Callback<void(int32_t)> _click_callback;
};

// One candidate hero of the grid.
class GuildAppleIconHeroUITpl
    : public engine::FreshCloneable<GuildAppleIconHeroUITpl, UICodeGenerate::GuildAppleIconHeroUITplGen> {
  public:
    void OnAwake() override;
    void UpdateInfo(const HeroRef& hero, engine::Callback<void(const HeroRef&)> callback);
    IconHero02UITpl* icon() const { return _hero_icon; }
    HeroRef hero;

  private:
    IconHero02UITpl* _hero_icon = nullptr;
};

class GuildAppleArrayUIScene : public UICodeGenerate::GuildAppleArrayUISceneGen {
  public:
    static void Open();
    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    const std::vector<int32_t>& chosen() const { return _list_hero_cid; }
    const std::vector<GuildAppleIconHeroUITpl*>& icons() const { return _lst_icon; }
    GuildAppleEntityUITpl* slot(int i) const { return _hero_icon_top_list[static_cast<size_t>(i)]; }

  protected:
    void _OnClickButton_prev() override;
    void _OnClickButton_next() override;
    void _OnClickButton_confirm() override;

  private:
    void _UpdateInfo();
    void _RefreshPage();
    std::vector<HeroRef> candidates() const;
    void _OnClickHeroIcon(const HeroRef& hero);
    void _OnCancelHero(int32_t cid);
    void _OnSignedUp(const engine::Any& = {});
    std::vector<GuildAppleEntityUITpl*> _hero_icon_top_list;
    Tavrel::SceneObjectPool<GuildAppleIconHeroUITpl> _hero_icon_list_pool;
    std::vector<GuildAppleIconHeroUITpl*> _lst_icon;
    std::vector<int32_t> _list_hero_cid;
    HeroArrayIconPage* _hero_array_icon_page = nullptr;
};
