#pragma once
// Raw input for one frame: touches, the mouse, the wheel, keys and typed text. The window (or a test, or the
// journey driver) feeds events in; the Input phase of each frame turns them into this frame's state.
//
// The mouse counts as touch 0 while its left button is down, so taps and swipes work on a desktop. With
// multi-touch off only the first finger is reported. Positions are screen pixels, origin at the lower left.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0, 0};
    glm::vec2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Back, Return, Backspace, Delete, Left, Right, Up, Down, Home, End, Tab };

class Input {
  public:
    static Input& instance();

    // This frame.
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* touch(int index) const;
    // The touch with this finger id, if it is in this frame's list.
    const Touch* findTouch(int fingerId) const;
    // Whether any touch ended or was cancelled this frame.
    bool touchEndedThisFrame() const;

    bool multiTouchEnabled() const { return multiTouch_; }
    void setMultiTouchEnabled(bool on) { multiTouch_ = on; }

    // The primary pointer: the mouse, or the first finger.
    glm::vec2 pointerPosition() const { return pointer_; }
    bool pointerHeld() const { return held_; }
    bool pointerDown() const { return pressedThisFrame_; }
    bool pointerUp() const { return releasedThisFrame_; }
    // Wheel movement this frame (y: away from the user is positive).
    glm::vec2 scrollDelta() const { return scroll_; }

    bool keyDown(Key key) const;
    // The Escape key (back button) went down this frame.
    bool backKeyDown() const { return keyDown(Key::Back); }

    // Text typed this frame (UTF-8), and the text being composed in an input method.
    const std::string& typedText() const { return typed_; }
    const std::string& compositionText() const { return composition_; }
    // Asked for by an input field while it has focus; the window starts or stops the system's text input.
    void setTextInputWanted(bool wanted) { textWanted_ = wanted; }
    bool textInputWanted() const { return textWanted_; }
    // Where the field being typed in is (screen pixels, origin lower left), so the input method's candidate
    // list shows next to it.
    void setTextInputArea(glm::vec4 xywh) { textArea_ = xywh; }
    glm::vec4 textInputArea() const { return textArea_; }

    // Event feed (window, tests, journey driver). Events wait for the next beginFrame().
    void fingerDown(int fingerId, glm::vec2 position);
    void fingerMove(int fingerId, glm::vec2 position);
    void fingerUp(int fingerId, glm::vec2 position);
    void fingerCancel(int fingerId);
    void mouseDown(glm::vec2 position) { fingerDown(kMouseFinger, position); }
    void mouseMove(glm::vec2 position);
    void mouseUp(glm::vec2 position) { fingerUp(kMouseFinger, position); }
    void wheel(glm::vec2 delta) { pendingScroll_ += delta; }
    void pressKey(Key key) { pendingKeys_.push_back(key); }
    void typeText(std::string_view utf8) { pendingTyped_ += utf8; }
    void compose(std::string_view utf8) { composition_ = utf8; }

    // Builds this frame's state from the events fed since the last call. The World's Input phase calls it
    // once installed with install().
    void beginFrame();
    void install();

    static constexpr int kMouseFinger = 0;

  private:
    Input() = default;
    struct Event {
        enum class Kind { Down, Move, Up, Cancel } kind;
        int finger;
        glm::vec2 position;
    };
    struct Live {
        int finger;
        glm::vec2 position;
        glm::vec2 framePosition;  // where it was at the start of this frame
        bool began;
        bool ended;
        bool canceled;
    };
    void apply(const Event& event);

    std::vector<Event> pending_;
    std::vector<Live> live_;
    std::vector<Touch> touches_;
    std::vector<Key> pendingKeys_;
    std::vector<Key> keys_;
    std::string pendingTyped_;
    std::string typed_;
    std::string composition_;
    glm::vec2 pendingScroll_{0, 0};
    glm::vec2 scroll_{0, 0};
    glm::vec2 pointer_{0, 0};
    glm::vec4 textArea_{0, 0, 0, 0};
    bool held_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    bool multiTouch_ = true;
    bool textWanted_ = false;
    int hook_ = 0;  // the World hook that builds each frame, once installed
};

}  // namespace engine
