#pragma once
// Makes an input field grow with its text, up to a height cap, and tells its owner how much taller it became.
//
// Sits on the input field's node and answers the layout's size questions for it. With fixedWidth the field
// keeps its width and wraps onto new lines; otherwise it widens with the text (never below its first width
// when keepInitWidthSize). The owner calls OnValueChanged from the field's change event and adds
// GetAddHeight to the decoration around it. Both offsets are measured once, on first use.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/LayoutElement.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace Tavrel {

class InputFieldScaler : public engine::Cloneable<InputFieldScaler>,
                         public engine::LayoutSource,
                         public engine::layout::LayoutSettings {
  public:
    // Above this preferred height the field stops growing.
    static constexpr float kMaxGrowHeight = 152;
    // The height of a one-line field, and the most that GetAddHeight measures up to.
    static constexpr float kOneLineHeight = 54;
    static constexpr float kMaxAddedHeight = 133;

    InputFieldScaler() : LayoutSource(this) {}

    bool fixedWidth = true;
    bool keepInitWidthSize = true;
    int _priority = 1;

    void OnValueChanged(const std::string& text);
    float GetAddHeight();

    float preferredWidth();
    float preferredHeight();
    glm::vec2 originalSize() const { return originalSize_; }

    // Layout settings: fixedWidth, keepInitWidthSize, priority.
    bool setLayoutAttribute(std::string_view name, std::string_view value) override;

    int layoutPriority() const override { return _priority; }
    float preferredSize(int axis) const override;

  protected:
    void awake() override;

  private:
    void applyLineType();
    engine::InputField* inputField();
    engine::Text* textComponent();
    float offsetHeight(engine::Text* text);
    float offsetLeftRight(engine::Text* text);

    glm::vec2 originalSize_{0, 0};
    engine::Ref<engine::InputField> _inputField;
    float _offsetHeight = 0;
    float _offsetTextComponentLeftRingt = 0;
};

}  // namespace Tavrel
