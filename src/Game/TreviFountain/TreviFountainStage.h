#pragma once
// The fountain page as the item notices see it: a wish's result plays on the page while it is loaded.

#include "CommonProtocol.pb.h"

namespace TreviFountainStage {

// Plays the wish's result on the fountain page and shows the items after; false when the page is not loaded,
// and the caller shows the items itself.
bool playWishResult(const google::protobuf::RepeatedPtrField<ProtoMessage::MsgThing>& things);

}  // namespace TreviFountainStage
