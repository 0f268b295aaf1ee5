#pragma once
// Small helpers over the engine's images, texts, buttons and toggles that every screen uses.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Any.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Component;
class Image;
struct Sprite;
class Text;
class Toggle;
}  // namespace engine

namespace Tavrel {

class ButtonEx;

namespace EngineUIEx {

void setTouchEnabled(engine::Button* button, bool enabled);
// Only the active, clickable state counts.
bool CanClick(const ButtonEx* button_ex);

// User data on the component's object (the user-data component is added when missing).
void SetUserData(engine::Component* component, engine::Any user_data);
void SetUserDataInt(engine::Component* component, int int_value);
engine::Any GetUserData(engine::Component* component);
int GetUserDataInt(engine::Component* component);

// Sets the sprite and shows the image exactly when there is one.
void setImage(engine::Image* image, engine::Shared<engine::Sprite> image_sprite);
void SetAlpha(engine::Image* image, float a);
// 0 is transparent, 1 or more fully opaque (the value is not scaled).
void SetAlpha(engine::Image* image, std::uint8_t byteAlpha);
// Components 0 to 255; alpha 1.
void setColor(engine::Image* image, float r, float g, float b);
// "RRGGBB" in hexadecimal.
void setColor(engine::Image* image, std::string_view s16);
void resetSize(engine::Image* image);
void SetGrey(engine::Image* image, bool gray);
// Makes the image clickable through its element click receiver (added when missing): a click calls OnClick with
// the image. An empty OnClick clears the click.
void onClick(engine::Image* image, std::function<void(engine::Image*)> OnClick);

// Texts: a backslash followed by n becomes a line break.
void setText(engine::Text* ui_text, std::string_view text);
void setText(engine::Text* ui_text, std::int64_t number);
void setText(engine::Text* ui_text, float number);
void setTextRich(engine::Text* ui_text, std::string_view text);
void enableRichText(engine::Text* ui_text, bool enabled);

// Switches a toggle without running its listeners; its labels follow, and so do a paired toggle's (opposite).
void isOnNoEvent(engine::Toggle* toggle, bool is_on, engine::Toggle* m_toggle = nullptr);

// "\\n" (backslash, n) to line breaks.
std::string unescapeLineBreaks(std::string_view text);

}  // namespace EngineUIEx

}  // namespace Tavrel
