#pragma once
// The large skin card: the skin's picture on its quality background, its name, its price and one action button.
// Its static rules say what a skin's action button says and does, and how a skin's price is shown; the card and
// the skin scene share them. A usable skin is worn or can be put on; a skin not usable is bought (goods, money
// or a store product), earned by awakening or god awakening, or leads to where it is obtained.

#include <cstdint>
#include <string>

#include "Game/Skin/HeroSkinProxy.h"
#include "HeroSkinIcon01UITplGen.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
class Image;
}  // namespace engine

class HeroSkinIcon01UITpl : public engine::FreshCloneable<HeroSkinIcon01UITpl, UICodeGenerate::HeroSkinIcon01UITplGen> {
  public:
    enum class ButtonState {
        None = 0,
        BUY = 1,
        PUTUP = 2,
        PUTUPED = 3,
        NEED_HERO = 4,
        AWAKE = 5,
        ACTIVITY = 6,
        GOD_AWAKE = 7
    };

    static ButtonState UpdateButtonState(engine::Button* button, engine::Text* caption, const HeroSkinInfo& skin);
    // Shows a goods or money price on the button's parent (owned "/" needed when show_have), red when short;
    // hides the parent for any other condition. Returns the condition.
    static HeroSkinUnlockConditionType ShowResCostButton(HeroSkinUnlockConditionType type, int32_t id, int32_t count,
                                                         engine::Button* button, engine::Image* icon,
                                                         long long owner_key, engine::Text* text, bool show_have);
    static void ClickButton(ButtonState state, const HeroSkinInfo& skin);
    // Whether buying the skin is refused outside its offer or before the vow.
    static bool OfferOnlyOutsideOffer(const HeroSkinUnlockConfig& config);

    // Fills the card with the skin.
    void UpdateItem(const HeroSkinInfoPtr& skin);
    const HeroSkinInfoPtr& data() const { return _data; }
    ButtonState button_state = ButtonState::None;

  protected:
    void _OnClickButton_click_icon() override;
    void _OnClickButton_btn() override;

  private:
    void InitQuality(int32_t quality, bool usable);
    void ShowCost();

    HeroSkinInfoPtr _data;
};
