// corvala-drive-client: the whole client, headless in stepped time, taking orders from the journey driver over
// two pipes. Started by corvala-drive, one process per run of the client (a restart is a new process), never by
// hand.
//
//   corvala-drive-client --orders FD --answers FD --data-dir DIR --content DIR --settings FILE [--standin URL]
//                        [--greetings shown] [--language NAME] [--set NAME=VALUE]...
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ClientHost.h"
#include "Wire.h"
#include "engine/platform/Window.h"

namespace {

struct Args {
    int orders = -1;
    int answers = -1;
    app::Options options;
    std::vector<std::pair<std::string, std::string>> settings;
    std::string standin;
    bool greetingsShown = false;
    bool serverClockFollows = false;
};

bool parse(int argc, char** argv, Args& args) {
    args.options.headless = true;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i], value = argv[i + 1];
        if (name == "--orders") {
            args.orders = std::stoi(value);
        } else if (name == "--answers") {
            args.answers = std::stoi(value);
        } else if (name == "--data-dir") {
            args.options.dataDir = value;
        } else if (name == "--content") {
            args.options.contentDir = value;
        } else if (name == "--settings") {
            args.options.settingsFile = value;
        } else if (name == "--language") {
            args.options.language = value;
        } else if (name == "--standin") {
            args.standin = value;
        } else if (name == "--greetings" && value == "shown") {
            args.greetingsShown = true;
        } else if (name == "--server-clock" && value == "follows") {
            args.serverClockFollows = true;
        } else if (name == "--set" && value.find('=') != std::string::npos) {
            args.settings.emplace_back(value.substr(0, value.find('=')), value.substr(value.find('=') + 1));
        } else {
            return false;
        }
    }
    return args.orders >= 0 && args.answers >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    if (!parse(argc, argv, args)) {
        std::fprintf(stderr, "corvala-drive-client: started by corvala-drive only\n");
        return 2;
    }
    // A journey plays silently, whatever sound device the machine has.
    setenv("CORVALA_AUDIO", "off", 0);
    drive::ClientHost host;
    host.setStandin(args.standin);
    host.setGreetingsShown(args.greetingsShown);
    host.setServerClockFollows(args.serverClockFollows);
    std::string error;
    bool booted = host.boot(args.options, args.settings, error);
    nlohmann::json hello = booted ? nlohmann::json{{"value", true}} : nlohmann::json{{"error", error}};
    if (!drive::wire::writeLine(args.answers, hello.dump()) || !booted) return booted ? 1 : 2;

    std::string buffer;
    while (auto line = drive::wire::readLine(args.orders, buffer)) {
        nlohmann::json order = nlohmann::json::parse(*line, nullptr, false);
        nlohmann::json answer;
        bool stop = order.is_object() && order.value("op", "") == "stop";
        try {
            answer = stop ? nlohmann::json{{"value", true}} : nlohmann::json{{"value", host.handle(order)}};
        } catch (const std::exception& e) {
            answer = {{"error", e.what()}};
        }
        if (!drive::wire::writeLine(args.answers,
                                    answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)))
            break;
        if (stop) break;
    }
    engine::Window::close();
    // The process-wide singletons are not torn down one by one: nothing is left to save, and exiting at once
    // keeps a run of many restarts quick.
    std::fflush(nullptr);
    std::_Exit(0);
}
