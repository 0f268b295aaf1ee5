/*
 * Hands out one shared text table through the engine's start-over instance helper.
 */
#include "update/VersionLang.h"
#include "engine/core/StartOverInstance.h"

VersionLang& VersionLang::Instance() {
    return engine::instanceUntilStartOver<VersionLang>([] { return new VersionLang; });
}
