/*
 * Moves the bar's fill frame by frame and converts between fragment counts and shares.
 */
#include "Game/Summon/FragmentBarFill.h"

#include <algorithm>

void FragmentBarFill::RaiseToMinimum() {
    if (target <= 0 || target > kMinShare) return;
    // Without this a bar at rest would start to rise: 1 of 50 is 0.02, and only the target would
    // become 0.04.
    if (shown == target) shown = kMinShare;
    target = kMinShare;
}

bool FragmentBarFill::Step() {
    if (!Rises()) return false;
    shown = std::min(shown + kStep, target);
    return true;
}

int32_t FragmentBarFill::CountShown(int32_t need) const {
    return static_cast<int32_t>(shown * static_cast<float>(need));
}

float FragmentBarFill::Fraction(int32_t count, int32_t need) {
    return need > 0 ? static_cast<float>(count) / static_cast<float>(need) : 0.f;
}

float FragmentBarFill::Share(int32_t count, int32_t need) {
    const float share = Fraction(count, need);
    return share > 0 && share <= kMinShare ? kMinShare : share;
}
