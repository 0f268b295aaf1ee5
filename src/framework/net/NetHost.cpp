/*
 * Keeps one process-wide host pointer and falls back to a static neutral host while it is null, so
 * get() returns a usable reference before any install().
 */
#include "framework/net/NetHost.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace Tavrel {

namespace {

NetHost neutralHost;
NetHost* installed = nullptr;

}  // namespace

NetHost& NetHost::get() { return installed ? *installed : neutralHost; }

void NetHost::install(NetHost* host) { installed = host; }

void NetHost::toast(const std::string& text) { engine::log::info("toast: {}", text); }

int64_t NetHost::serverNow() { return static_cast<int64_t>(engine::Clock::instance().wallSeconds()); }

}  // namespace Tavrel
