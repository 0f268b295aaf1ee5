#pragma once
// How a poll of an HttpClient meets replies still on their way.

#include <chrono>
#include <cstdint>

namespace engine::http {

// Each poll first waits, up to `limit` of real time, until its client has nothing on the wire, so that a reply to a
// request sent earlier in the frame is handed over in the same frame however quick the server was. A driver in
// stepped time sets it; zero (the default) polls without waiting.
void setPollWait(std::chrono::milliseconds limit);
// The real time the polls of every client have spent in that wait since the process started: a driver timing a
// frame leaves it out, as a device's frame never waits for the network.
std::chrono::steady_clock::duration pollWaited();
// How many replies the polls of every client have handed over since the process started: a driver that waits for
// what a server sends after a reply (its pushes) learns from it that a frame took one, even one it also sent.
std::uint64_t answered();

}  // namespace engine::http
