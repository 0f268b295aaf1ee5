#pragma once
// Plays journey steps: server steps through the stand-in's control interface, player steps through the client
// side. After every step that acts on the client it waits for the network to settle (by stepping frames, never by
// sleeping), and before every step it fails on client errors that no "expect error" took.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ClientSide.h"
#include "Journey.h"
#include "StandinControl.h"

namespace drive {

struct RunOptions {
    std::filesystem::path outDir;     // screenshots (shot, and the one of a failed step)
    std::string journeyName;          // names the failure screenshot
    double settleSeconds = 10;        // stepped time a step may take to settle
    double stepSeconds = 120;         // real time a step may take (0: no limit)
    bool serverClockFollows = false;  // the client moves the stand-in's clock (drive::ClientStart), waits too
};

class Runner {
  public:
    Runner(standin::StandinControl& server, ClientSide& client, RunOptions options);

    // Runs every step; throws JourneyError ("file:line: step: what, saw: ...") at the first that fails.
    void run(const std::vector<Step>& steps);
    void runStep(const Step& step);

  private:
    void serverStep(const Step& step);
    void clientStep(const Step& step);
    void expectation(const Step& step);
    void expectRequest(const Step& step, bool wanted);
    Drawn drawnOrFail(const Step& step, const std::string& target);
    // An expected text with the account's values put in: ${NAME}, or ${NAME|unit} as the top bar writes it.
    std::string withAccount(const Step& step, const std::string& text);
    void settle(const Step& step);
    void checkErrors(const Step& step);
    bool serverIdle();
    int64_t lastRequest();
    [[noreturn]] void failStep(const Step& step, const std::string& what, const std::string& saw = {});

    standin::StandinControl& server_;
    ClientSide& client_;
    RunOptions options_;
    int64_t requestCursor_ = 0;        // requests up to here were matched by an expectation
    int64_t actionMark_ = 0;           // the last request before the last player step
    std::set<int64_t> takenRequests_;  // the requests that expectations took
    size_t toastCursor_ = 0;
    size_t soundCursor_ = 0;
    size_t hostCursor_ = 0;
    std::vector<std::string> pendingErrors_;
};

}  // namespace drive
