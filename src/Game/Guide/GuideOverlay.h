#pragma once
// The operation guide's overlay, as the guide manager drives it: it shows a step over the widget it points at,
// blocks every other tap, and tells when the step is done. The overlay is a dialog of the guide's own screens;
// these calls open, hide and end it without the manager knowing the dialog. An optional step lets other taps
// through and lies under the dialogs.

#include "Game/Guide/GuideConfigs.h"
#include "engine/core/Callback.h"

namespace GuideOverlay {

using StepDone = engine::Callback<void(GuideOperationConfig&)>;

// Shows the step in the lobby's place (in_homepage) or over the page on top; done runs when it is tapped.
void show(int guide_group_id, GuideOperationConfig& row, bool in_homepage, bool swipe_guide, StepDone done);
// Hides the overlay, if shown, keeping its step.
void hide();
// Hides the overlay and ends its step, running its done callback.
void stop();

}  // namespace GuideOverlay
