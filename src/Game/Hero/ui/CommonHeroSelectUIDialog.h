#pragma once
// A single-choice hero picker: the opener passes the heroes, the texts and a callback; the player ticks at most
// one hero and confirms; the callback gets the ticked hero, or null when none is ticked. Closing calls nothing.
//
//   CommonHeroSelectUIDialog::ShowParam p{heroes, {this, &X::onPicked}, title, content, button};
//   CommonHeroSelectUIDialog::Open(p);

#include <string>
#include <vector>

#include "CommonHeroSelectItemUITplGen.h"
#include "CommonHeroSelectUIDialogGen.h"
#include "Game/Hero/HeroInfo.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "framework/core/SceneObjectPool.h"

class IconHero02UITpl;
namespace engine {
class Image;
}

class CommonHeroSelectItemUITpl
    : public engine::FreshCloneable<CommonHeroSelectItemUITpl, UICodeGenerate::CommonHeroSelectItemUITplGen> {
  public:
    engine::Callback<void(bool, CommonHeroSelectItemUITpl*)> act_select;
    HeroRef hero_info;

    void OnAwake() override;
    void setInfo(const HeroRef& hero, bool selected);
    void setSelect(bool selected);
    bool selected() const;

  protected:
    void _OnClickToggle_select(bool on) override;

  private:
    engine::Ref<IconHero02UITpl> _icon_hero;
};

class CommonHeroSelectUIDialog
    : public engine::FreshCloneable<CommonHeroSelectUIDialog, UICodeGenerate::CommonHeroSelectUIDialogGen> {
  public:
    struct ShowParam {
        std::vector<HeroRef> hero_info_list;
        engine::Callback<void(const HeroRef&)> on_select;
        std::string text_title;
        std::string text_content;
        std::string text_button;
    };

    static void Open(const ShowParam& param);

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    std::vector<CommonHeroSelectItemUITpl*> items() const;
    CommonHeroSelectItemUITpl* selected() const { return _item_select.get(); }

  protected:
    void _OnClickButton_ok() override;

  private:
    void onSelect(bool on, CommonHeroSelectItemUITpl* item);
    engine::Ref<CommonHeroSelectItemUITpl> _item_select;
    Tavrel::SceneObjectPool<CommonHeroSelectItemUITpl> _pool;
};

// A selectable hero face whose click the layout wires itself.
class ItemHeroSelect : public engine::Cloneable<ItemHeroSelect> {
  public:
    static constexpr float kSelectedAlpha = 60;
    ItemHeroSelect() = default;
    ItemHeroSelect(const ItemHeroSelect& other) : Cloneable(other) {}

    engine::Ref<engine::Image> hero_avatar;
    engine::Ref<engine::Image> img_select;
    engine::Callback<void(const HeroRef&)> on_click_call_back;
    HeroRef hero;

    void setHero(const HeroRef& value);
    void setSelect(bool selected);
    void onClick();
};
