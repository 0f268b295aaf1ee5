#pragma once
// The skin offer screens: the detail scene of one skin for sale (its figure, bonus and current price; Buy starts
// the store purchase of the product it sells at, and the bought skin opens the skin scene) and the preview
// dialog that greets the player at login while the current offer asks for it, counting it down.
//
//   HeroSkinGiftBagDetailUIScene::Open(HeroSkinProxy::GetSkin(skin_cid));

#include <cstdint>
#include <optional>
#include <string>

#include "Game/Skin/HeroSkinProxy.h"
#include "Game/Skin/SkinGiftBag.h"
#include "HeroSkinGiftBagDetailUISceneGen.h"
#include "HeroSkinGiftBagPreviewUIDialogGen.h"
#include "framework/assets/SpineManager.h"

namespace engine {
class Text;
}

namespace SkinOffers {
// How large an outfit's figure stands wherever its offer is shown: its detail scene, and the gift centre's panel.
inline constexpr float kFigureScale = 2.0f;
// The offer's share of the time left, as "Time left: 2d 03:04:05".
std::string LeftTimeText(int32_t seconds);
// The skin bonus ("type_type:type:value|...") into two texts: one or two pieces fill them, any other count
// empties both.
void ShowAttributes(const std::string& attribute, engine::Text* first, engine::Text* second);
}  // namespace SkinOffers

class HeroSkinGiftBagDetailUIScene : public UICodeGenerate::HeroSkinGiftBagDetailUISceneGen {
  public:
    static void Open(const HeroSkinInfoPtr& skin);

    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    int32_t charge_id() const { return _charge_id; }

  protected:
    void _OnClickButton_buy() override;
    void _OnClickButton_return() override;

  private:
    void _Refresh();
    void _OnSkinBuy(int32_t skin_cid);
    int32_t _charge_id = 0;
    Tavrel::ISpineHero* _spine = nullptr;
    HeroSkinInfoPtr _skin_info;
};

class HeroSkinGiftBagPreviewUIDialog : public UICodeGenerate::HeroSkinGiftBagPreviewUIDialogGen {
  public:
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

  protected:
    void _OnClickButton_goto() override;
    void _OnClickButton_close() override;

  private:
    void _Tick();
    std::optional<SkinGiftBagConfig> _config;
};
