/*
 * Keeps an edited string and mirrors it into a Text component, with a placeholder node shown while
 * there is nothing to see. Edits from code and from the keyboard meet in changed(), which redraws
 * before it tells listeners. While focused, update() feeds each frame's input through type() and
 * backspace(), then takes over the composition and ends editing if asked. Focus and the event
 * system's selection follow each other through activate() and deactivate().
 */
#include "engine/ui/InputField.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "engine/util/Utf8.h"

namespace engine {
namespace {

bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool isLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

InputField::InputField() { wantUpdate(true); }

// Listeners, focus, caret time and composition are left at their defaults, so a copy starts
// unfocused and silent.
InputField::InputField(const InputField& other)
    : Selectable(other),
      text_(other.text_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_),
      lineType_(other.lineType_),
      contentType_(other.contentType_),
      limit_(other.limit_) {}

void InputField::remapRefs(const CloneMap& map) {
    Selectable::remapRefs(map);
    map.remap(textComponent_);
    map.remap(placeholder_);
}

// Neither the content filter nor the limit applies here. The equality test lets a listener set the
// same text again without another notification.
void InputField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    changed(true);
}

void InputField::setTextWithoutNotify(std::string text) {
    text_ = std::move(text);
    changed(false);
}

void InputField::setTextComponent(Text* text) {
    textComponent_ = text;
    refresh();
}

void InputField::setPlaceholder(Text* text) {
    placeholder_ = text;
    refresh();
}

// Text already entered is not filtered again; the refresh matters for Password, which changes how
// it is drawn.
void InputField::setContentType(ContentType t) {
    contentType_ = t;
    if (t == ContentType::IntegerNumber || t == ContentType::DecimalNumber) lineType_ = LineType::SingleLine;
    refresh();
}

void InputField::setCharacterLimit(int limit) { limit_ = limit < 0 ? 0 : limit; }

// Judges c against the text so far, so pasting "1.2.3" into a DecimalNumber field leaves "1.23":
// the second point is refused, the digits pass.
bool InputField::accepts(char32_t c) const {
    if (c == '\r') return false;
    if (c == '\n') return lineType_ == LineType::MultiLineNewline;
    if (c < 0x20) return false;
    switch (contentType_) {
        case ContentType::IntegerNumber:
            return isDigit(c) || (c == '-' && text_.empty());
        case ContentType::DecimalNumber:
            return isDigit(c) || (c == '-' && text_.empty()) || (c == '.' && text_.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return isDigit(c) || isLetter(c);
        case ContentType::Name:
            return c != '\t';
        case ContentType::EmailAddress:
            return c != ' ' && c != '\t';
        default:
            return true;
    }
}

void InputField::type(std::string_view utf8) {
    std::string before = text_;
    std::size_t at = 0;
    while (at < utf8.size()) {
        char32_t c = decodeUtf8(utf8, at);
        if (!accepts(c)) continue;
        // Characters above U+FFFF take two units: with limit 5 and "abcd" present, an emoji would
        // make 6, so input stops there and what follows it is dropped too.
        if (limit_ > 0 && utf16Length(text_) + (c >= 0x10000 ? 2 : 1) > static_cast<std::size_t>(limit_)) break;
        appendUtf8(text_, c);
    }
    if (text_ != before) changed(true);
}

void InputField::backspace() {
    if (text_.empty()) return;
    // Steps back over UTF-8 continuation bytes to remove a whole code point: for C3 A9 the cut
    // moves from A9 to C3 and both go.
    std::size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
    text_.erase(cut);
    changed(true);
}

void InputField::changed(bool notify) {
    refresh();
    if (notify) onValueChanged.invoke(text_);
}

void InputField::refresh() {
    Text* t = textComponent_.get();
    std::string shown = contentType_ == ContentType::Password ? std::string(utf16Length(text_), '*') : text_;
    if (focused_) {
        shown += composing_;
        // The caret shows in even half seconds: at 0.7 s, 0.7 / 0.5 truncates to 1, so it is
        // hidden.
        if (static_cast<int>(blink_ / kCaretBlink) % 2 == 0) shown += "|";
    }
    if (t) {
        // Typed markup must appear as plain characters.
        t->setRichText(false);
        t->setText(shown);
    }
    if (Text* p = placeholder_.get()) p->node()->setActive(text_.empty() && composing_.empty() && !focused_);
}

void InputField::activate() {
    if (focused_ || !isInteractable()) return;
    // Set before the selection changes, so an OnSelect arriving from it returns at once.
    focused_ = true;
    blink_ = 0;
    Input::instance().setTextInputWanted(true);
    if (EventSystem::instance().selected() != node()) EventSystem::instance().setSelected(node());
    refresh();
}

void InputField::deactivate() {
    if (!focused_) return;
    focused_ = false;
    composing_.clear();
    Input::instance().setTextInputWanted(false);
    if (EventSystem::instance().selected() == node()) EventSystem::instance().setSelected(nullptr);
    refresh();
    // Comes last, when focus and display are settled, so a listener may activate the field again.
    onEndEdit.invoke(text_);
}

void InputField::onPointerClick(PointerEventData& e) {
    if (isActiveAndEnabled()) activate();
}
void InputField::OnSelect() { activate(); }
void InputField::OnDeselect() { deactivate(); }

void InputField::onDisable() {
    Selectable::onDisable();
    deactivate();
}

void InputField::update() {
    if (!focused_) return;
    const Input& input = Input::instance();
    blink_ += static_cast<float>(Clock::instance().unscaledDeltaTime());
    if (!input.typedText().empty()) type(input.typedText());
    if (input.keyDown(Key::Backspace)) backspace();
    bool endNow = input.backKeyDown();
    if (input.keyDown(Key::Return)) {
        if (lineType_ == LineType::MultiLineNewline)
            type("\n");
        else
            endNow = true;
    }
    // Read after typing, so text committed this frame is in text_ before the display is built.
    composing_ = input.compositionText();
    if (endNow) {
        deactivate();
        return;
    }
    refresh();
}

}  // namespace engine
