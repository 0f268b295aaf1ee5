// corvala-server: the stand-in game, version and log server on loopback, for running and testing the client.
#include <CLI/CLI.hpp>

#include <pthread.h>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "NoPushSide.h"
#include "StandinServer.h"

namespace {

namespace fs = std::filesystem;

const char* const kDefaultWorld = corvala_source_path("content/standin");

void writePortFile(const fs::path& file, const std::string& line) {
    // Written whole under another name first, so a reader never sees half a line.
    fs::path partial = file;
    // The suffix goes on the whole name, so ports.txt is first written as ports.txt.part in the
    // same folder, and the rename stays within one file system.
    partial += ".part";
    {
        // The inner block closes the stream before the rename, so the file is no longer open for
        // writing when it gets its final name.
        std::ofstream out(partial);
        out << line << "\n";
        if (!out) throw std::runtime_error("cannot write " + partial.string());
    }
    fs::rename(partial, file);
}

}  // namespace

// Exit codes: 0 after a normal stop or a passed check, 1 for an exception, 2 for a missing world
// folder; CLI11_PARSE returns its own code for help or bad arguments.
int main(int argc, char** argv) {
    CLI::App app{"Stand-in game, version and log server for the Corvala client, on 127.0.0.1 only"};
    std::string world = kDefaultWorld;
    std::vector<std::string> replies;
    std::string files;
    std::string portFile;
    std::string dataFolder;
    standin::StandinOptions options;
    bool noPush = false;
    app.add_option("--world", world, "Sample-world folder (its replies/ and files/)")->capture_default_str();
    app.add_option("--replies", replies, "More reply folders, tried before the world's (the last one first)");
    app.add_option("--files", files, "Folder of plain downloads, in place of the world's files/");
    app.add_option("--port", options.port, "HTTP port; 0 chooses a free one");
    app.add_option("--port-file", portFile, "Write the chosen ports to this file");
    app.add_option("--data", dataFolder, "Keep the accounts in this folder (DIR/accounts/UID.json), across restarts");
    app.add_flag("--no-push", noPush, "Open no push listeners");
    bool quiet = false;
    app.add_flag("--quiet", quiet, "Write no line per call to stderr");
    bool check = false;
    app.add_flag("--check", check, "Read the reply files, report the first mistake, and exit");
    CLI11_PARSE(app, argc, argv);

    // An empty --world skips the sample world, leaving only the folders named by --replies and
    // --files.
    if (!world.empty()) {
        fs::path root = world;
        if (!fs::is_directory(root)) {
            std::cerr << "corvala-server: no sample world at " << world << "\n";
            return 2;
        }
        if (fs::is_directory(root / "replies")) options.replyFolders.push_back(root / "replies");
        if (fs::is_directory(root / "files")) options.filesFolder = root / "files";
    }
    // The order counts: with --replies a --replies b the list becomes world, a, b, and the last
    // entry is the first one tried.
    for (const auto& folder : replies) options.replyFolders.emplace_back(folder);
    if (!files.empty()) options.filesFolder = files;
    if (!dataFolder.empty()) options.dataFolder = fs::path(dataFolder);
    options.logCalls = !quiet;
    if (noPush) options.pushSide = std::make_unique<standin::NoPushSide>();

    // Signals are taken by one waiting thread, so the serving threads never see them.
    sigset_t signals;
    // The mask is set before the server exists because new threads inherit it from their creator;
    // sigwait below also needs both signals blocked.
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    try {
        standin::StandinServer server(std::move(options));
        // The check returns before start(); a constructor that throws ends in the catch below with
        // exit code 1.
        if (check) {
            std::cout << server.replies().fileRuleCount() << " reply rules read\n";
            return 0;
        }
        server.start();
        std::string line = server.portLine();
        // The file is in place before the line is printed, so whoever waits for the line can read
        // the file at once.
        if (!portFile.empty()) writePortFile(portFile, line);
        std::cout << line << std::endl;
        // Here stop() runs on an ordinary thread, not in a signal handler, where taking locks is
        // not allowed.
        std::thread([&server, signals] {
            int received = 0;
            sigwait(&signals, &received);
            server.stop();
        }).detach();
        server.wait();
    } catch (const std::exception& e) {
        std::cerr << "corvala-server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
