#pragma once
// The fill of a summon page's fragment bar, in single precision as the bar draws it: it rises from the share last
// shown to the share held by a fixed step a frame, and a share above 0 never shows below a small minimum, so a
// first fragment is seen.
//
//   FragmentBarFill fill{before / need, held / need};
//   fill.RaiseToMinimum();
//   while (fill.Step()) bar->setValue(fill.shown);

#include <cstdint>

struct FragmentBarFill {
    static constexpr float kMinShare = 0.04f;
    static constexpr float kStep = 0.005f;

    float shown = 0;   // the share drawn now
    float target = 0;  // the share it rises to

    // A target above 0 but below the minimum becomes the minimum; a start equal to the target goes with it.
    void RaiseToMinimum();
    bool Rises() const { return shown < target; }
    // One frame of the rise, never past the target: false, and nothing moved, once the target is reached.
    bool Step();
    // The fragments the rising bar stands for: the whole part of shown × need.
    int32_t CountShown(int32_t need) const;

    // `count` of `need` as the bar shows it at rest: 0 for none (or no need), at least the minimum otherwise.
    static float Share(int32_t count, int32_t need);
    // `count` of `need` unraised; 0 without a need.
    static float Fraction(int32_t count, int32_t need);
};
