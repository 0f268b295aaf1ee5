#pragma once
// The page on which the player arranges the main lineup, the one the server keeps as each hero's position and
// that the campaign and most fights use. Every change is a request: a tapped candidate joins at any free
// position, a dropped one at the slot's position, a tapped slot leaves, a slot dragged onto another moves there.
// The page redraws from the hero store when the store reports success; it holds no lineup of its own.
//
//   HeroProxy::getInstance().UpdateNewOpenArraySlot();
//   HeroArrayUIScene::Open();

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Game/Hero/widgets/HeroArrayWidgets.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "HeroArrayUISceneGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

// Requests about lineup positions.
namespace HeroArrayCommand {
// Position -1 asks for any free position.
void RequestAddArrayPosition(const std::string& hid, int32_t position);
// Refused during the new-player guide.
void RemoveArrayPosition(const std::string& hid);
// Refused when the main hero stands at the position.
void SetPosition(const std::string& hid, int32_t position);
}  // namespace HeroArrayCommand

// The page's lineup slot: a slot dragged onto another asks the server to move its hero there.
class HeroArrayUITpl : public engine::FreshCloneable<HeroArrayUITpl, CommonHeroArrayUITpl> {
  protected:
    void _doSwap(CommonHeroArrayUITpl& target) override;
};

class HeroArrayUIScene : public engine::FreshCloneable<HeroArrayUIScene, UICodeGenerate::HeroArrayUISceneGen> {
  public:
    static constexpr const char* PREFAB_PATH = "Hero/HeroArrayUIScene";
    static constexpr int kSlots = 12;
    static constexpr int kSizeImages = 6;
    static constexpr int kPreheatIcons = 10;
    static constexpr int kFaqId = 70064;

    static void Open();

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

    void RefreshUI();
    // The heroes off the lineup, in the page's order.
    std::vector<HeroRef> GetCandidates() const;
    const std::vector<engine::Ref<IconHero02UITpl>>& icons() const { return _lst_icon; }
    CommonHeroArrayUITpl* slot(int position) const;
    HeroArrayIconPage* page() const { return _hero_array_icon_page.get(); }

    // The player's actions (also reached through the widgets).
    void OnClickArrayHeroFace(const HeroRef& hero, int32_t position, bool locked);
    void OnClickHeroIcon(const HeroRef& hero);
    void OnDropHeroIconBottom(const std::string& hid, Tavrel::IHeroDropSlot* target);
    bool CheckCan() const;
    // Whether placing hero should suggest inheriting from the strongest bench hero; the bench hero's id or "".
    std::string InheritTipFor(const HeroInfo& placed) const;

  protected:
    void _OnClickButton_inherit() override;
    void _OnClickButton_help() override;
    void _OnClickButton_battle_array() override;
    void _OnClickButton_hero_group() override;
    void _OnClickButton_prev() override;
    void _OnClickButton_next() override;

  private:
    void RefreshPage();
    void _updateFightValue(const engine::Any& = {});
    void _UpdateHeroLevel(const engine::Any& = {});
    void SetTiBuVisible(bool visible);
    void onChangeHeroPositionSucc();
    void onAddHeroPositionSucc(const std::string& hid, bool was_out);
    void _onIconSpawn(IconHero02UITpl* icon);
    void _onIconDespawn(IconHero02UITpl* icon);

    std::map<int, engine::Ref<HeroArrayUITpl>> _hero_array_icon_dict;
    Tavrel::SceneObjectPool<IconHero02UITpl> _hero_icon_list_pool{
        {}, {this, &HeroArrayUIScene::_onIconSpawn}, {this, &HeroArrayUIScene::_onIconDespawn}};
    std::vector<engine::Ref<IconHero02UITpl>> _lst_icon;
    engine::Ref<HeroArrayIconPage> _hero_array_icon_page;
    std::vector<engine::Ref<engine::Image>> _lst_img_alive_count;
};
