#pragma once
// A button with four states that combine an active or inactive look with clickable or not, a localised label
// per look, and a click throttle: a click within threshold seconds (real time) of the last accepted one is
// swallowed and reported through OnPrevent instead. A threshold of 0 or less turns the throttle off.

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"

namespace engine {
struct Sprite;
class Text;
}  // namespace engine

namespace Tavrel {

enum class ButtonExState { ActivateClick = 0, ActiveNoneClick = 1, InActiveClick = 2, InActiveNoneClick = 3 };

class ButtonEx : public engine::Button {
  public:
    static constexpr float kDefaultThreshold = 0.5f;

    ButtonEx() = default;
    ButtonEx(const ButtonEx& other) = default;
    std::unique_ptr<engine::Component> cloneComponent() const override { return std::make_unique<ButtonEx>(*this); }
    void remapRefs(const engine::CloneMap& map) override;

    // Settings of the template.
    engine::Ref<engine::Text> _text;
    bool _set_native_size = false;
    engine::Shared<engine::Sprite> _active_img, _inactive_img;
    bool _with_text = false;
    std::string _active_key, _inactive_key;
    engine::Color _active_color, _inactive_color;
    bool _with_outline = false;
    engine::Color _active_outline_color, _inactive_outline_color;
    float _threshold = kDefaultThreshold;
    // The backdrop colour of each look, for a button drawn in a plain colour rather than a picture; none keeps
    // the current colour.
    std::optional<engine::Color> _active_tint, _inactive_tint;

    ButtonExState State() const { return _state; }
    // A different state refreshes the look; the same state does nothing.
    void SetState(ButtonExState state);
    void RefreshState(ButtonExState state);
    void ForceSetText(const std::string& text);
    // Told of every click the throttle swallows.
    engine::Event<> OnPrevent;

    void onPointerClick(engine::PointerEventData& e) override;
    // A click from code goes through the same throttle.
    void click();

    // Makes <ButtonEx> elements of layouts: a button as <Button> builds one, with the settings of each look
    // (activeKey, inactiveKey, activeSprite, inactiveSprite, activeColor, inactiveColor, activeTextColor,
    // inactiveTextColor, activeOutline, inactiveOutline, nativeSize), its threshold and a starting state.
    static void registerLayoutKind();

  private:
    bool throttled();
    ButtonExState _state = ButtonExState::ActivateClick;
    double _next_valid_time = 0;
};

}  // namespace Tavrel
