#pragma once
// The armor icon of every armor screen: picture on a quality background, quality frame, strengthening badge,
// illusion frame and level badge, an optional quality glow and, for an armor type shown on the making screen,
// a can-make red point. Fill it from an owned piece, or from the picture and figures of an armor type:
//
//   icon->setInfo(armor);
//   icon->armor_id_select_call_back = {this, &MyCell::onPicked};
//
// A click reports the piece's id, then the piece, then a plain call, to whichever callbacks are set; an icon with
// none set is a picture, and a tap on it goes on to what it lies on (a slot's button). Screens
// attach it to a holder built from the IconArmorUITpl layout.

#include <memory>
#include <string>

#include "Game/Armor/ArmorConfig.h"
#include "Game/Armor/HeroArmor.h"
#include "IconArmorUITplGen.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"

class IconArmor : public engine::FreshCloneable<IconArmor, UICodeGenerate::IconArmorUITplGen> {
  public:
    static constexpr const char* kArmorFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Armor/";
    static constexpr const char* kSpecialArmorFolder =
        "Assets/Textures/UIResources/Common/~pictures/Icon/SpecialArmor/";
    static constexpr const char* kIllusionFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/ArmorIllusion/";
    static constexpr const char* kIllusionFrameFolder =
        "Assets/Textures/UIResources/Common/~pictures/ArmorIllusionFrame/";

    HeroArmorPtr armor;
    std::string armor_id;
    engine::Callback<void(const std::string&)> armor_id_select_call_back;
    engine::Callback<void(const HeroArmorPtr&)> armor_select_call_back;
    engine::Callback<void()> call_back;
    // Kept for callers that set it; nothing calls it.
    engine::Callback<void(int)> index_select_call_back;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    // Runs the binding now when the icon is used before it woke.
    void Binding();

    void setInfo(const HeroArmorPtr& shown);
    void setInfo(const std::string& icon_path, int special_attr_count, int quality, int strengthen_level,
                 int illusion_level, bool show_illusion_icon, const engine::Ptr<ArmorConfig>& armor_type,
                 const engine::Ptr<ArmorIllusionConfig>& illusion);
    void clear();
    void AddQualityEffectIfNull();
    engine::Node* icon_effect() const { return _icon_effect; }
    // The picture path last shown, for tests and tips.
    const std::string& picturePath() const { return _picture_path; }

  protected:
    void OnBind() override;
    void _OnClickButton_click() override;

  private:
    void _onArmorUpdate(const engine::Any& = {});
    void setSprite(const engine::Ref<engine::Image>& image, const std::string& path);

    engine::Node* _icon_effect = nullptr;
    engine::Ptr<ArmorConfig> _armorConfig;
    bool _hasInit = false;
    std::string _picture_path;
};
