/*
 * Registers the summon configuration request as a login step during static initialisation.
 */
#include "Game/Login/LoginStartup.h"
#include "Game/Summon/SummonCommand.h"

namespace {
const bool kLoginStep =
    LoginStartup::add("SummonCommand.RequestSummonConfig", [] { SummonCommand::RequestSummonConfig(); });
}  // namespace
