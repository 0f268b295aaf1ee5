#pragma once
// The standard square hero icon: face (from the skin), name, up to five awake stars (god-awake stars coloured
// from the left), the quality frame and mark, and optionally the level. Fill it from an owned hero or from a
// hero row with an explicit skin and awake level; filling from a row keeps a stored hero, whose name, stars and
// quality then still win until clear(). A face load that finishes after the icon was refilled or destroyed is
// dropped. Quality levels outside 1..9 show no frame and no mark.
//
//   icon->UpdateTileListItemData(hero, /*show_level=*/true);
//   icon->OnClickHeroIcon = {this, &MyDialog::onHeroPicked};
//
// An icon nothing listens to (neither callback set) is a picture: a tap on it goes on to what it lies on, a row's
// or a slot's button, in place of a click sound and nothing.
//
// A draggable icon (EnableDrag) moves within its nearest ancestor named "Root" and reports a drop on a lineup
// slot through OnDropHeroIcon with the hero id and the slot.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Game/Hero/HeroInfo.h"
#include "IconHero02UITplGen.h"
#include "engine/core/Callback.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/widgets/DragControls.h"

namespace engine {
class CanvasGroup;
class Slider;
}  // namespace engine
class ICommonHeroArrayUITpl;

class IconHero02UITpl : public engine::FreshCloneable<IconHero02UITpl, UICodeGenerate::IconHero02UITplGen> {
  public:
    static constexpr int kQualityMarks = 9;
    static constexpr int kStars = 5;
    static constexpr const char* kStarColour =
        "Assets/Textures/UIResources/Common/~pictures/Icon/Star/img_star_clour.png";
    static constexpr const char* kStarRed = "Assets/Textures/UIResources/Common/~pictures/Icon/Star/img_star_red.png";

    engine::Callback<void(const HeroRef&)> OnClickHeroIcon;
    engine::Callback<void()> OnClickIcon;
    engine::Callback<void(const std::string&, ICommonHeroArrayUITpl*)> OnDropHeroIcon;

    void OnAwake() override;
    void EnableDrag(bool enable);
    bool dragEnabled() const;
    Tavrel::DragHeroIcon* dragHeroIcon() const { return drag_hero_icon.get(); }

    void UpdateTileListItemData(const HeroRef& hero, bool show_level = false, bool is_grey_icon = false,
                                bool is_grey_quality = false);
    void UpdateTileListItemData(engine::Ptr<HeroConfig> config, int32_t skin_cid, int32_t hero_awake, int32_t god_awake,
                                bool is_grey_icon = false, bool is_grey_qulity = false, bool isshowhead = true);
    void UpdateMonsterIcon(const std::string& picture_name);
    void SetQualityLevel(int32_t quality_level, bool is_grey_qulity);
    void SetGrayMaterial(bool value);
    void SetNameVisible(bool value);
    void setName(const std::string& text);
    void HiddenQualityLevel();
    void HiddenImageStar();
    void HiddenLevelBg();
    void UpdateLevel();
    void SetHeroInfo(const HeroRef& hero) { _hero_info = hero; }
    void clear() { _hero_info = nullptr; }
    const HeroRef& heroInfo() const { return _hero_info; }

    // A packed picture as a sprite, loaded under the owner key; null when the package lacks it.
    static engine::Shared<engine::Sprite> pictureSprite(const std::string& path, int owner_key);

  protected:
    void OnBind() override;
    void _OnClickButton_icon() override;

  private:
    void _InitStar(int32_t awake, int32_t god_awake);
    void loadFace(const std::string& face);
    void refreshDrag();

    engine::Ref<engine::CanvasGroup> _canvas_group;
    engine::Ref<Tavrel::DragHeroIcon> drag_hero_icon;
    engine::Ref<engine::Node> _group_root;

    HeroRef _hero_info;
    bool _show_level = false;
    std::array<engine::Ref<engine::Image>, kQualityMarks> _lst_img_quality_level{};
    std::array<engine::Ref<engine::Image>, kQualityMarks> _lst_img_icon_quality_level{};
    std::array<engine::Ref<engine::Image>, kStars> _lst_star_image{};
    std::array<engine::Ref<engine::Image>, kStars> _lst_star_slot{};
    // Counts face requests so that only the latest one lands.
    int _face_request = 0;
};

// The icon with an HP slider (which hides the name while shown), a mask and a selection mark.
class IconHero02UITplWithHpSlider : public engine::FreshCloneable<IconHero02UITplWithHpSlider, IconHero02UITpl> {
  public:
    // value: the slider's value (the lineup dialogs give permille).
    void ShowHp(bool show, float value = 0);
    void ShowMask(bool show);
    void ShowSelect(bool show);
    bool hpShown() const;
    bool maskShown() const;
};

// The shared pool of plain hero icons, built from the icon's own template; despawning forgets the hero.
class IconHero02UITplPool : public Tavrel::SceneObjectPoolAutoSetTemplate<IconHero02UITpl> {
  public:
    IconHero02UITplPool();
    static IconHero02UITplPool& Instance();
};
