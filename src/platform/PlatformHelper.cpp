#include "platform/PlatformHelper.h"

#include "engine/core/StartOver.h"
#include "framework/core/Platform.h"

namespace PlatformHelper {
namespace {
struct State {
    PLATFORM type = PLATFORM::PLATFORM_NULL;
    std::string id;
    bool initialized = false;
};
State& state() {
    static State s;
    // Starting over reads the package again: a case may run as another store's build.
    static const bool named = engine::onStartOver([] { s = State{}; });
    (void)named;
    if (!s.initialized) {
        s.id = "googleplay";
        s.type = PLATFORM::PLATFORM_GOOGLE;
        if (Tavrel::Platform::getPackageName() == kHuaweiPackage) {
            s.id = "huawei";
            s.type = PLATFORM::PLATFORM_HUAWEI;
        }
        s.initialized = true;
    }
    return s;
}
}  // namespace

PLATFORM PlantFormType() { return state().type; }
const std::string& PlatformId() { return state().id; }
}  // namespace PlatformHelper
