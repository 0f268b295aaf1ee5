/*
 * Holds one function pointer per hook, set by the constructors and called through the free
 * functions; a later registration replaces the earlier one.
 */
#include "Game/GiftPack/GiftPackHooks.h"

namespace {
// Constant-initialised before constructors run, so a static registration in another file is not
// reset afterwards.
Tavrel::UITemplate* (*blessingTab)(engine::Node&) = nullptr;
bool (*rebateRuns)() = nullptr;
}  // namespace

BlessingTab::BlessingTab(Tavrel::UITemplate* (*bind)(engine::Node&)) { blessingTab = bind; }

Tavrel::UITemplate* bindBlessingTab(engine::Node& node) { return blessingTab ? blessingTab(node) : nullptr; }

FirstChargeRebate::FirstChargeRebate(bool (*running)()) { rebateRuns = running; }

bool firstChargeRebateRuns() { return rebateRuns && rebateRuns(); }
