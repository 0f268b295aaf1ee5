/*
 * Fills an effect schedule from the text fields stored in its template, keeping the current value
 * where a field is absent.
 */
#include <cstdlib>

#include "framework/ui/effects/UIParticleSystem.h"

namespace Tavrel {

void UIParticleSystemSchedule::readFields(const engine::TemplateComponent& stored) {
    auto number = [&stored](std::string_view key, float fallback) {
        const std::string* value = stored.field(key);
        // Text that does not start with a number reads as 0; the fallback is for missing fields
        // only.
        return value ? std::strtof(value->c_str(), nullptr) : fallback;
    };
    type = static_cast<UIParticleSystemType>(static_cast<int>(number("type", static_cast<float>(type))));
    position =
        static_cast<UIParticleSystemPosition>(static_cast<int>(number("position", static_cast<float>(position))));
    triggerDelay = number("triggerDelay", triggerDelay);
    destroyDelay = number("destroyDelay", destroyDelay);
    moveTime = number("moveTime", moveTime);
    if (const std::string* value = stored.field("customMovePath")) customMovePath = *value == "true";
}

}  // namespace Tavrel
