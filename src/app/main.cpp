/*
 * Parses the options, applies them, then runs the client, whose result becomes the exit code.
 * ClientApp is built only after applyOptions succeeds, once paths and settings are in place.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/ClientApp.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    app::ParseResult parsed = app::parseOptions(args);
    if (!parsed.options) {
        std::fprintf(parsed.exitCode ? stderr : stdout, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    if (std::string error = app::applyOptions(*parsed.options); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    return app::ClientApp(*parsed.options, args).run();
}
