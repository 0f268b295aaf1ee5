/*
 * Declares the abyss scene, the cards it pools and the dialogs opened from them. The classes
 * extend UICodeGenerate bases and override their lifecycle and button methods. The scene spawns
 * cards from the manager's state; a branch card passes its branch to a dialog as a shared pointer
 * inside an Any, and the dialog has a _branch_info member of that type. Screens that own a pool
 * derive a group number from their own id, which keeps their spawned widgets apart from those of
 * other screens.
 */
#pragma once
// The abyss screens: the scene with the layer's progress, the branch cards of the current step or a halidom
// offer, the entry, layer-closed and finished states and the two goods; the fight, shop and spring dialogs of a
// branch; the goods use dialog and the list of halidoms held.
//
//   AbyssUIScene::Open();

#include <memory>
#include <string>
#include <vector>

#include "AbyssBranchFightUIDialogGen.h"
#include "AbyssBranchShopUIDialogGen.h"
#include "AbyssBranchSpringUIDialogGen.h"
#include "AbyssBranchUITplGen.h"
#include "AbyssGoodsUseUIDialogGen.h"
#include "AbyssHalidomUIDialogGen.h"
#include "AbyssHalidomUITplGen.h"
#include "AbyssHeroUITplGen.h"
#include "AbyssUISceneGen.h"
#include "Game/Hero/HeroInfo.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "Game/Shop/widgets/ShopCells.h"
#include "Game/Tower/AbyssDataManager.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

// Used only through a pointer here, so the header does without its definition.
struct HeroConfig;

// A card for one branch of any type. It is both the widget and the IAbyssBranchUI handed to the
// branch, so a new branch type needs a method in that interface as well as a form chosen in Show.
class AbyssBranchUITpl : public engine::FreshCloneable<AbyssBranchUITpl, UICodeGenerate::AbyssBranchUITplGen>,
                         public IAbyssBranchUI {
  public:
    static constexpr const char* PREFAB_PATH = "Abyss/AbyssBranchUITpl";
    // Extra delay per card index, in seconds. It is shorter than kSlideSeconds, so neighbouring
    // cards overlap in their movement.
    static constexpr float kSlideStep = 0.2f;
    static constexpr float kSlideSeconds = 0.5f;

    void OnAwake() override;
    void OnHide() override;
    // A null branch is ignored. The index sets the slide's delay and matters only when animate is
    // true.
    void Show(const std::shared_ptr<IAbyssBranchInfo>& branch, int32_t index, bool animate);
    void ShowFightBranch(const std::shared_ptr<AbyssBranchInfoFight>& branch) override;
    void ShowBossBranch(const std::shared_ptr<AbyssBranchInfoBoss>& branch) override;
    void ShowShopBranch(const std::shared_ptr<AbyssBranchInfoShop>& branch) override;
    void ShowSpringBranch(const std::shared_ptr<AbyssBranchInfoSpring>& branch) override;
    void OnClick();

  private:
    // Set by the Show...Branch methods to open the dialog of the shown branch; empty until one of
    // them has set it.
    std::function<void()> _on_click;
};

// One option of a halidom offer; its button submits the choice to the manager.
class AbyssHalidomUITpl : public engine::FreshCloneable<AbyssHalidomUITpl, UICodeGenerate::AbyssHalidomUITplGen> {
  public:
    static constexpr const char* PREFAB_PATH = "Abyss/AbyssHalidomUITpl";
    void ShowHalidom(int32_t index, const ProtoMessage::MsgAbyssHalidom& option);

  protected:
    void _OnClickButton_choose() override;

  private:
    // Zero-based position in the offer. It must follow the order of GetHalidomOptions, since
    // ChooseHalidom receives this number and not the option.
    int32_t _index = 0;
    // A copy, so it stays valid if the manager's list changes while the card is on screen.
    ProtoMessage::MsgAbyssHalidom _halidom_option;
};

// The only progress state kept here is already_enter; the rest is read from the manager on each
// refresh.
class AbyssUIScene : public UICodeGenerate::AbyssUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "Abyss/AbyssUIScene";
    static constexpr int kFaqId = 164728;
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    void OnDestroyed() override;
    void _RefreshUI();
    // Raw pointers to pooled cards. The next _RefreshUI despawns them, so do not keep the result
    // across a refresh.
    std::vector<AbyssBranchUITpl*> cards() const { return _branch_pool.GetActive(groupId()); }
    // True once a nonzero step was seen or the next-layer button was pressed. The scene's own
    // methods never set it back to false.
    bool already_enter = false;

  protected:
    void _OnClickButton_return() override;
    void _OnClickButton_help() override;
    void _OnClickButton_award_preview() override;
    void _OnClickButton_shop() override;
    void _OnClickButton_addition() override;
    void _OnClickbutton_goods_1() override;
    void _OnClickbutton_goods_2() override;
    void _OnClickButton_next_layer() override;

  private:
    int groupId() const { return static_cast<int>(id()); }
    // Returns true when an offer is on screen, which makes _RefreshUI hold back the branch cards
    // and the next-layer button.
    bool _ShowHalidomOption();
    void _ShowStep(int32_t step, bool next);
    void _ShowGoodsCount();
    void _UpdateGoodsCount(const engine::Any& changed);
    void _ShowFight(int32_t difficulty, const ProtoMessage::MsgAbyssFightResult& result);

    Tavrel::SceneObjectPool<AbyssBranchUITpl> _branch_pool;
    Tavrel::SceneObjectPool<AbyssHalidomUITpl> _halidom_pool;
};

class AbyssHeroUITpl : public engine::FreshCloneable<AbyssHeroUITpl, UICodeGenerate::AbyssHeroUITplGen> {
  public:
    static constexpr const char* PREFAB_PATH = "Abyss/AbyssHeroUITpl";
    void OnAwake() override;
    void SetHeroInfo(const HeroConfig* hero, int32_t awake, int32_t awake_max, int32_t level, int32_t hp);
    void SetGrayMaterial(bool grey);

  private:
    std::vector<engine::Ref<engine::Image>> _lst_red_star, _lst_yellow_star;
};

// Serves fights and bosses alike: for both, the card passes a
// std::shared_ptr<AbyssBranchInfoFight> as param.
class AbyssBranchFightUIDialog : public UICodeGenerate::AbyssBranchFightUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Abyss/AbyssBranchFightUIDialog";
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;

  protected:
    void _OnClickButton_fight() override;

  private:
    int groupId() const { return static_cast<int>(id()); }
    Tavrel::SceneObjectPool<AbyssHeroUITpl> _hero_icon_list_pool;
    // Shares ownership, unlike the card's weak pointer, so a branch held here outlives its removal
    // from the manager.
    std::shared_ptr<AbyssBranchInfoFight> _branch_info;
};

// The shop card passes a std::shared_ptr<AbyssBranchInfoShop> as param.
class AbyssBranchShopUIDialog : public UICodeGenerate::AbyssBranchShopUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Abyss/AbyssBranchShopUIDialog";
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;

  protected:
    void _OnClickButton_next() override;

  private:
    void purchase(int32_t goods_id);
    int groupId() const { return static_cast<int>(id()); }
    Tavrel::SceneObjectPool<ItemShopchuchuangUITpl> _pool;
    std::shared_ptr<AbyssBranchInfoShop> _branch_info;
};

// The spring card passes a std::shared_ptr<AbyssBranchInfoSpring> as param.
class AbyssBranchSpringUIDialog : public UICodeGenerate::AbyssBranchSpringUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Abyss/AbyssBranchSpringUIDialog";
    void OnShowDialog(const engine::Any& param = {}) override;

  protected:
    void _OnClickButton_handle() override;

  private:
    std::shared_ptr<AbyssBranchInfoSpring> _branch_info;
};

// The scene passes an int32_t as param: 1 for the first goods button, 2 for the second.
class AbyssGoodsUseUIDialog : public UICodeGenerate::AbyssGoodsUseUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Abyss/AbyssGoodsUseUIDialog";
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;

  protected:
    void _OnClickbtn_use() override;

  private:
    void addHero(int32_t cid, int32_t hp);
    int groupId() const { return static_cast<int>(id()); }
    Tavrel::SceneObjectPool<IconHero02UITplWithHpSlider> _hero_icon_list_pool;
    int32_t _type = 0;
    HeroRef _select_hero_info;
    engine::Ref<IconHero02UITplWithHpSlider> _select;
};

// The scene opens it without a param, so OnShowDialog gets an empty Any.
class AbyssHalidomUIDialog : public UICodeGenerate::AbyssHalidomUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Abyss/AbyssHalidomUIDialog";
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

  private:
    void clearLines();
    std::vector<engine::Ref<engine::Node>> _lines;
};
