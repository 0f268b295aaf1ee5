#pragma once
// A text entry box. A click focuses it (it becomes the selected node and asks the window for text input);
// typed text, including text committed by an input method (CJK entry), is inserted at the end. While an
// input method composes, the composition shows after the text without being part of it.
//
// Line types: SingleLine and MultiLineSubmit end editing on Return; MultiLineNewline inserts a line break.
// Editing also ends when the field loses selection (a press elsewhere) or on the back key. onValueChanged
// tells every change; onEndEdit tells the text when editing ends. characterLimit counts UTF-16 units (0: none);
// the content type filters what may be typed (digits, a decimal number, letters and digits...).

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password };

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
  public:
    static constexpr float kCaretBlink = 0.5f;

    InputField();
    InputField(const InputField& other);

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setTextWithoutNotify(std::string text);

    Text* textComponent() const { return textComponent_.get(); }
    void setTextComponent(Text* text);
    Text* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Text* text);

    LineType lineType() const { return lineType_; }
    void setLineType(LineType t) { lineType_ = t; }
    bool multiLine() const { return lineType_ != LineType::SingleLine; }
    ContentType contentType() const { return contentType_; }
    void setContentType(ContentType t);
    int characterLimit() const { return limit_; }
    void setCharacterLimit(int limit);

    bool focused() const { return focused_; }
    void activate();
    void deactivate();

    void onPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

    // Adds text as if typed (filters and the limit apply); the update loop feeds it from the input.
    void type(std::string_view utf8);
    void backspace();

    std::unique_ptr<Component> cloneComponent() const override { return std::make_unique<InputField>(*this); }

  protected:
    void update() override;
    void onDisable() override;
    void remapRefs(const CloneMap& map) override;

  private:
    bool accepts(char32_t c) const;
    void changed(bool notify);
    void refresh();

    std::string text_;
    Ref<Text> textComponent_;
    Ref<Text> placeholder_;
    LineType lineType_ = LineType::SingleLine;
    ContentType contentType_ = ContentType::Standard;
    int limit_ = 0;
    bool focused_ = false;
    float blink_ = 0;
    std::string composing_;
};

}  // namespace engine
