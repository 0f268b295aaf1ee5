#pragma once
// The frame schedule of a held button that repeats its click, counted in frames rather than seconds. Counting
// the first frame after the press as frame 1, repeats fall on frame 40 and then every 11 frames, every 7 frames
// once the press has lasted 90 frames, and every 4 frames from 150 frames on.
//
//   void onPressed() { _hold.start(); pump->registerUpdate({this, &X::step}); }
//   void step() { if (_hold.due() && stockLeft()) { _hold.fired(); click(); } }

class HoldRepeat {
  public:
    static constexpr int AUTO_CLICK_THREE_FRAME = 30;
    static constexpr int AUTO_CLICK_THREE_FRAME_ONCE = 10;
    static constexpr int AUTO_CLICK_FIVE_FRAME = 90;
    static constexpr int AUTO_CLICK_FIVE_FRAME_ONCE = 6;
    static constexpr int AUTO_CLICK_TEN_FRAME = 150;
    static constexpr int AUTO_CLICK_TEN_FRAME_ONCE = 3;

    void start() { _frame_down = _frame_once = 0; }
    // Counts one held frame; true when a repeat is due on it. Until fired() it stays due.
    bool due() {
        if (++_frame_down < AUTO_CLICK_THREE_FRAME) return false;
        ++_frame_once;
        const int spacing = _frame_down < AUTO_CLICK_FIVE_FRAME  ? AUTO_CLICK_THREE_FRAME_ONCE
                            : _frame_down < AUTO_CLICK_TEN_FRAME ? AUTO_CLICK_FIVE_FRAME_ONCE
                                                                 : AUTO_CLICK_TEN_FRAME_ONCE;
        return _frame_once > spacing;
    }
    void fired() { _frame_once = 0; }
    int framesDown() const { return _frame_down; }

  private:
    int _frame_down = 0, _frame_once = 0;
};
