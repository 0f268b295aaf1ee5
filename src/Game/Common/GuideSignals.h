#pragma once
// The guide as every feature may reach it without the guide itself: a feature names what happened (a trigger),
// asks whether the newbie guide runs, or hands a request's failure to it. The guide installs its side once, at
// start-up (Game/Guide/GuideManager.cpp); until then a trigger goes nowhere and no guide runs.
//
//   GuideSignals::trigger(ServerShared::SpecialTriggerType::HERO_UPDATE);
//   if (GuideSignals::duringNewbieGuide()) return;  // hold back pop-ups during the newbie guide

#include <string>

#include "Game/Common/GuideTypes.h"
#include "framework/net/ResultCode.h"

namespace GuideSignals {

struct Guide {
    void (*trigger)(ServerShared::SpecialTriggerType type) = nullptr;
    bool (*during_newbie_guide)() = nullptr;
    bool (*http_fail)(ServerShared::ResultCode code, const std::string& msg) = nullptr;
    void (*campaign_shown)() = nullptr;
};
bool install(Guide guide);

void trigger(ServerShared::SpecialTriggerType type);
bool duringNewbieGuide();
// The failure hook of requests made during the guide (a transport failure during the newbie guide alerts and
// restarts it); always false, so the usual failure handling follows.
bool onHttpFail(ServerShared::ResultCode code, const std::string& msg);
// The campaign map showed: the guide of a chapter just cleared starts, once.
void campaignShown();

}  // namespace GuideSignals
