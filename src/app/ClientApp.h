#pragma once
// The client process: sets up the engine's window (or headless drawing), runs the start-up sequence and the
// frame loop, and restarts the process when the game asks for it.

#include <string>
#include <vector>

#include "app/Options.h"

namespace app {

class ClientApp {
  public:
    ClientApp(Options options, std::vector<std::string> args);
    // Returns the process exit code. Does not return when a restart was asked for.
    int run();

    // For a driver that steps the client itself: boot() once, then frame() as often as it likes. False when no
    // window could be opened.
    bool boot();
    void frame();
    bool quitRequested() const;
    static bool restartRequested();

    // Ends the frame loop and starts the process anew with the same command line.
    static void requestRestart();

  private:
    void restartProcess();

    Options options_;
    std::vector<std::string> args_;
};

}  // namespace app
