// Built only while the push library is absent, so that the stand-in runs without pushes.
#include "NoPushSide.h"

namespace standin {

std::unique_ptr<PushSide> makePushSide() { return std::make_unique<NoPushSide>(); }

}  // namespace standin
