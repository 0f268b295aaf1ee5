#pragma once
// How the background opens and reads of asset packages answer whether they are done.

namespace engine::assets {

// When set, a background open or read asked whether it is done first waits for its thread, as on a device whose
// disk is never behind. A driver in stepped time sets it, so that what a frame finds loaded, the reads it started
// itself included, does not depend on how busy the machine is. Off by default.
void setFinishWhenAsked(bool finish);

}  // namespace engine::assets
