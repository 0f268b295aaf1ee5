#pragma once
// The skin scene of one hero (or of one skin collection): a carousel of the group's skins, and for the focused
// skin its figure, names, level, attribute bonus, trial countdown, price and the action and upgrade buttons.
//
//   HeroSkinUIScene::Open(HeroSkinUISceneParam{HeroSkinProxy::GetSkin(skin_cid), SkinDataType::HERO});

#include <string>
#include <vector>

#include "Game/Skin/HeroSkinProxy.h"
#include "Game/Skin/ui/HeroSkinIcon01UITpl.h"
#include "Game/Skin/ui/HeroSkinIcon02UITpl.h"
#include "HeroSkinUISceneGen.h"
#include "framework/ui/widgets/UIAlbumList.h"

namespace Tavrel {
class ISpineHero;
}

class HeroSkinUIScene : public engine::FreshCloneable<HeroSkinUIScene, UICodeGenerate::HeroSkinUISceneGen>,
                        public Tavrel::IUIAlbumList {
  public:
    HeroSkinUIScene() { wantUpdate(true); }
    static void Open(const HeroSkinUISceneParam& param);
    // The skin id in decimal; empty: the skin the shown hero wears. Nothing opens for a skin the store does
    // not hold yet.
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    void OnPop() override;
    void OnDestroyed() override;
    void update() override;

    void OnUIAlbumItemFocus(int dataIndex) override;
    void OnUIAlbumItemClick(int dataIndex) override {}
    void ClickCard(int dataIndex) { _ui_list._OnClick(dataIndex); }

    void RefreshUI(const engine::Any& = {});
    const HeroSkinInfoPtr& focused() const { return _data; }
    const std::vector<HeroSkinInfoPtr>& shownList() const { return _hero_skin_list; }

  protected:
    void _OnClickButton_close() override;
    void _OnClickButton_upgrade() override;
    void _OnClickButton_button() override;

  private:
    void _UpdateShowList();
    void ShowHeroSkinList();
    void RefreshTime();
    void SecondUpdate();
    void ShowHeroSpine();
    void destoryHeroSpine();
    void OnLoadSkinInfoSucc();
    void OnSkinPutupSucc(int32_t);
    void OnSkinBuySucc(int32_t);
    void _OnSkinUpgradeSucc();
    void OnHeroInfoChange(const engine::Any&) { RefreshUI(); }

    Tavrel::UIAlbumList<HeroSkinInfoPtr, HeroSkinIcon02UITpl> _ui_list;
    HeroSkinInfoPtr _data;
    std::vector<HeroSkinInfoPtr> _hero_skin_list;
    HeroSkinIcon01UITpl::ButtonState _button_state = HeroSkinIcon01UITpl::ButtonState::None;
    HeroSkinUISceneParam _param_data;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    std::string _cur_spine_name;
    int _second_task = 0;
};
