/*
 * Forwards the guide calls of features to one installed table of function pointers, testing each
 * pointer before the call so that an unset hook does nothing.
 */
#include "Game/Common/GuideSignals.h"

namespace GuideSignals {
namespace {
Guide& installed() {
    static Guide guide;
    return guide;
}
}  // namespace

bool install(Guide guide) {
    // Replaces the whole table, so hooks left null in the new one are dropped.
    installed() = guide;
    return true;
}

void trigger(ServerShared::SpecialTriggerType type) {
    if (installed().trigger) installed().trigger(type);
}

bool duringNewbieGuide() { return installed().during_newbie_guide && installed().during_newbie_guide(); }

bool onHttpFail(ServerShared::ResultCode code, const std::string& msg) {
    if (installed().http_fail) installed().http_fail(code, msg);
    return false;
}

void campaignShown() {
    if (installed().campaign_shown) installed().campaign_shown();
}

}  // namespace GuideSignals
