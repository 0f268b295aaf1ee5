#pragma once
// How the background opens and reads of asset packages answer whether they are done.

#include <chrono>

namespace engine::assets {

// When set, a background open or read asked whether it is done first waits for its thread, as on a device whose
// disk is never behind. A driver in stepped time sets it, so that what a frame finds loaded, the reads it started
// itself included, does not depend on how busy the machine is. Off by default.
void setFinishWhenAsked(bool finish);
// The real time the questions have spent waiting for those threads since the process started: a driver timing a
// frame leaves it out, as a device's frame goes on while its disk reads.
std::chrono::steady_clock::duration finishWaited();

}  // namespace engine::assets
