#pragma once
// What the gift packs ask of features above them, each of which registers from its own folder:
//
//   const BlessingTab kTab{&bindOn<EventzhufuUITpl>};
//   const FirstChargeRebate kRebate{+[] { return ActivityControll::Instance().CheckActivityFirstChargeBackOpen(); }};
//
// Unregistered, the privilege centre's blessing tab is hidden and no first-charge rebate runs.

namespace engine {
class Node;
}
namespace Tavrel {
class UITemplate;
}

// The privilege centre's goddess-blessing tab, whose state and panel are the activities': the panel bound on the
// tab's node.
struct BlessingTab {
    explicit BlessingTab(Tavrel::UITemplate* (*bind)(engine::Node& node));
};
// Null when no feature registers the tab.
Tavrel::UITemplate* bindBlessingTab(engine::Node& node);

// Whether the first-charge rebate runs now, for the gold charge panel's badge.
struct FirstChargeRebate {
    explicit FirstChargeRebate(bool (*running)());
};
bool firstChargeRebateRuns();
