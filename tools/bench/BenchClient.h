#pragma once
// What the client figures share: the stand-in with the sample world on loopback, and a client brought to the
// campaign page in stepped time.

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "ClientSide.h"
#include "StandinServer.h"

namespace bench {

// Started, with `extraReplies` tried before the world's replies (the last first).
std::unique_ptr<standin::StandinServer> startStandin(const std::vector<std::filesystem::path>& extraReplies = {});
// Logs in and waits, in game time, for the campaign page; throws when it does not come.
void toCampaign(drive::ClientSide& client);

inline double millisecondsSince(std::chrono::steady_clock::time_point began) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

}  // namespace bench
