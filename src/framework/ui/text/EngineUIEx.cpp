/*
 * Gives screens null-tolerant helpers for engine widgets: a call with a null widget does nothing
 * or returns a default. User data is kept in a UserDataComponent on the widget's node, so
 * components on the same node share one set of it. String texts pass through unescapeLineBreaks,
 * while clicks and toggle labels are handed to helper components on the node.
 */
#include "framework/ui/text/EngineUIEx.h"

#include <charconv>
#include <cmath>

#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Setting.h"
#include "framework/ui/text/ButtonEx.h"
#include "framework/ui/widgets/InputControls.h"
#include "framework/ui/widgets/PanelToggleControl.h"

namespace Tavrel::EngineUIEx {

namespace {
constexpr float kByte = 255;
// Scaled by the larger of the two alphas compared, so near 1 a difference of about 0.000001 counts
// as equal, while against 0 only an exact 0 does.
constexpr float kAlphaTolerance = 1e-6f;

// The getters come through here too, so merely reading user data adds the component to a node that
// lacks it. A null component, or one without a node, gives null, which the callers test for.
UserDataComponent* userData(engine::Component* c) {
    return c && c->node() ? c->node()->getOrAddComponent<UserDataComponent>() : nullptr;
}
}  // namespace

void setTouchEnabled(engine::Button* button, bool enabled) {
    if (button) button->setInteractable(enabled);
}

bool CanClick(const ButtonEx* button_ex) { return button_ex && button_ex->State() == ButtonExState::ActivateClick; }

void SetUserData(engine::Component* component, engine::Any user_data) {
    if (auto* d = userData(component)) d->user_data = std::move(user_data);
}

void SetUserDataInt(engine::Component* component, int int_value) {
    if (auto* d = userData(component)) d->int_value = int_value;
}

engine::Any GetUserData(engine::Component* component) {
    auto* d = userData(component);
    return d ? d->user_data : engine::Any();
}

// A result of 0 can mean a stored 0 or a component without a node; callers cannot tell these
// apart.
int GetUserDataInt(engine::Component* component) {
    auto* d = userData(component);
    return d ? d->int_value : 0;
}

void setImage(engine::Image* image, engine::Shared<engine::Sprite> image_sprite) {
    if (!image) return;
    // Read before the move below, which can leave image_sprite empty; testing it afterwards could
    // hide an image that has just received its sprite.
    bool has = static_cast<bool>(image_sprite);
    image->setSprite(std::move(image_sprite));
    image->setEnabled(has);
}

void SetAlpha(engine::Image* image, float a) {
    if (!image) return;
    float current = image->alpha();
    if (std::abs(current - a) <= kAlphaTolerance * std::max(std::abs(current), std::abs(a))) return;
    image->setAlpha(a);
}

void SetAlpha(engine::Image* image, std::uint8_t byteAlpha) {
    if (!image) return;
    if (image->alpha() * kByte == static_cast<float>(byteAlpha)) return;
    image->setAlpha(std::min(1.0f, static_cast<float>(byteAlpha)));
}

// Alpha goes back to 1, so a transparency set earlier is lost: call SetAlpha after this, not
// before. Components are divided but not clamped, for example 51 becomes 0.2.
void setColor(engine::Image* image, float r, float g, float b) {
    if (image) image->setColor({r / kByte, g / kByte, b / kByte, 1});
}

// The digits must start at the first character. Shorter strings leave the colour as it was, and
// characters past the sixth are ignored. "FF8000" splits into FF, 80 and 00, giving 255, 128 and
// 0.
void setColor(engine::Image* image, std::string_view s16) {
    if (!image || s16.size() < 6) return;
    int parts[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        auto piece = s16.substr(static_cast<std::size_t>(i) * 2, 2);
        // from_chars leaves its output untouched when it finds no digit, so an unreadable pair
        // keeps the 0 it was initialised with.
        std::from_chars(piece.data(), piece.data() + 2, parts[i], 16);
    }
    setColor(image, static_cast<float>(parts[0]), static_cast<float>(parts[1]), static_cast<float>(parts[2]));
}

void resetSize(engine::Image* image) {
    if (image) image->setNativeSize();
}

void SetGrey(engine::Image* image, bool gray) {
    if (image) image->setGrey(gray);
}

void onClick(engine::Image* image, std::function<void(engine::Image*)> OnClick) {
    if (!image || !image->node()) return;
    auto* click = SceneObjectEx::AddComponentIfNeeded<UIElementClickEvent>(image->node());
    // Calling an empty std::function throws, so the callback is cleared rather than wrapped. The
    // receiver component stays on the node.
    if (!OnClick) {
        click->SetClickCallback({});
        return;
    }
    // The callback outlives this call, so it keeps a Ref and tests it at click time instead of
    // holding the bare pointer.
    engine::Ref<engine::Image> clicked = image;
    click->SetClickCallback([clicked, OnClick = std::move(OnClick)](engine::Node*) {
        if (clicked) OnClick(clicked.get());
    });
}

// A backslash at the end, or before another character, is kept. With two backslashes before an n,
// the first is kept and the second joins the n as a line break.
std::string unescapeLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void setText(engine::Text* ui_text, std::string_view text) {
    if (ui_text) ui_text->setText(unescapeLineBreaks(text));
}

void setText(engine::Text* ui_text, std::int64_t number) {
    if (ui_text) ui_text->setText(std::to_string(number));
}

// Prints the shortest digits that read back as the same float: 0.1f gives "0.1", where
// std::to_string would give "0.100000".
void setText(engine::Text* ui_text, float number) {
    if (ui_text) ui_text->setText(fmt::format("{}", number));
}

// Rich text stays on afterwards, so later plain setText calls on the same text are read as markup
// too, until enableRichText turns it off.
void setTextRich(engine::Text* ui_text, std::string_view text) {
    if (!ui_text) return;
    if (!ui_text->richText()) ui_text->setRichText(true);
    setText(ui_text, text);
}

void enableRichText(engine::Text* ui_text, bool enabled) {
    if (ui_text) ui_text->setRichText(enabled);
}

// A toggle passed here must sit on a node, which is used without a test. is_fanhui is raised
// before SetValue so that the helper already has it during the call. For m_toggle only the helper
// receives the opposite value; the toggle's own state is not changed here.
void isOnNoEvent(engine::Toggle* toggle, bool is_on, engine::Toggle* m_toggle) {
    if (toggle) {
        toggle->setIsOnWithoutNotify(is_on);
        if (auto help = toggle->node()->getComponent<ToggleItemHelp>()) {
            help->is_fanhui = true;
            help->SetValue(is_on);
        }
    }
    // The paired toggle follows only through a toggle helper of its own.
    if (m_toggle)
        if (auto help = m_toggle->node()->getComponent<ToggleItemHelp>()) {
            help->is_fanhui = true;
            help->SetValue(!is_on);
        }
}

}  // namespace Tavrel::EngineUIEx
