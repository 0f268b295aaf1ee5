// corvala-drive: plays a journey against the whole client, headless, in a fresh data folder, with a stand-in of
// its own or against another server.
#include <CLI/CLI.hpp>

#include <iostream>

#include "ClientSide.h"
#include "Journey.h"
#include "Runner.h"
#include "StandinServer.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSourceDir = CORVALA_SOURCE_DIR;

// A name for the journey's output that two journeys of the same file name in different folders don't share.
std::string journeyName(const fs::path& file) {
    fs::path absolute = fs::weakly_canonical(file);
    fs::path relative = absolute.lexically_relative(kSourceDir);
    std::string name = (relative.empty() || relative.native().starts_with("..") ? absolute.filename() : relative)
                           .replace_extension()
                           .generic_string();
    for (char& c : name) c = c == '/' ? '_' : c;
    return name;
}

std::unique_ptr<standin::StandinServer> startStandin(const fs::path& journey) {
    standin::StandinOptions options;
    fs::path world = fs::path(kSourceDir) / "content" / "standin";
    if (fs::is_directory(world / "replies")) options.replyFolders.push_back(world / "replies");
    if (fs::is_directory(world / "files")) options.filesFolder = world / "files";
    // The journey's own replies, beside it, are tried first.
    fs::path beside = journey.parent_path() / "replies";
    if (fs::is_directory(beside)) options.replyFolders.push_back(beside);
    auto server = std::make_unique<standin::StandinServer>(std::move(options));
    server->start();
    return server;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays a journey against the whole client, headless"};
    std::string file;
    std::string out = "journey-out";
    std::string serverUrl;
    std::string content;
    app.add_option("FILE", file, "The journey")->required();
    app.add_option("--out", out, "Folder for screenshots and the client's data")->capture_default_str();
    app.add_option("--server", serverUrl, "Play against this server instead of a stand-in of its own");
    app.add_option("--content", content, "Packed content for the client");
    CLI11_PARSE(app, argc, argv);

    try {
        std::vector<drive::Step> steps = drive::readJourney(file);
        std::string name = journeyName(file);
        fs::path outDir = fs::path(out);
        fs::path dataDir = outDir / name / "data";
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);

        std::unique_ptr<standin::StandinServer> standin;
        if (serverUrl.empty()) {
            standin = startStandin(fs::path(file));
            serverUrl = standin->baseUrl();
        }
        standin::StandinControl control(serverUrl);
        auto client = drive::makeClientSide();
        client->start(drive::ClientStart{serverUrl, dataDir, content, {}});
        drive::Runner runner(control, *client, drive::RunOptions{outDir, name});
        try {
            runner.run(steps);
        } catch (...) {
            client->stop();
            throw;
        }
        client->stop();
        std::cout << file << ": " << steps.size() << " steps passed\n";
        return 0;
    } catch (const drive::JourneyError& e) {
        std::cerr << e.what() << "\n";
    } catch (const std::exception& e) {
        std::cerr << file << ": " << e.what() << "\n";
    }
    return 1;
}
