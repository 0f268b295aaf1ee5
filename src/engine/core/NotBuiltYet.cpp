/*
 * Logs a warning that names the feature and, for screens, then calls a single process-wide toast
 * hook; until a hook is set, only the log line appears.
 */
#include "engine/core/NotBuiltYet.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
std::function<void(std::string_view)>& toastHook() {
    static std::function<void(std::string_view)> hook;
    return hook;
}
}  // namespace

void setNotBuiltYetToast(std::function<void(std::string_view)> toast) { toastHook() = std::move(toast); }

void NotBuiltYet(std::string_view feature) { log::warn("not built yet: {}", feature); }

void NotBuiltYetScreen(std::string_view feature) {
    NotBuiltYet(feature);
    if (toastHook()) toastHook()(feature);
}

}  // namespace engine
