// corvala-pack --source <checkout> --out <folder>: packs the sample content into asset packages.

#include <cstdio>
#include <string>

#include "Packer.h"

namespace {

// Returns the exit code for a bad command line, so callers can return the call itself; asking for
// help prints the same text but exits with 0.
int usage() {
    std::fprintf(stderr,
                 "usage: corvala-pack --out DIR [--source] [DIR]\n"
                 "  --source  the checkout holding content/ and src/ (default: the current folder)\n"
                 "  --out     where the packages, the manifest and the file lists go\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The empty output folder marks --out as not given, which is refused once the arguments are
    // read.
    pack::PackOptions options{".", ""};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return usage(), 0;
        // An option standing last has no value to take, so it falls through to the unknown-option
        // message.
        if ((arg == "--source" || arg == "--out") && i + 1 < argc) {
            (arg == "--source" ? options.sourceRoot : options.out) = argv[++i];
            continue;
        }
        // A bare argument sets the source folder too; the last one given wins.
        if (!arg.empty() && arg[0] != '-') {
            options.sourceRoot = arg;
            continue;
        }
        std::fprintf(stderr, "corvala-pack: unknown option %s\n", arg.c_str());
        return usage();
    }
    if (options.out.empty()) return usage();
    auto report = pack::runPack(options);
    for (const auto& line : report.problems) std::fprintf(stderr, "%s\n", line.c_str());
    if (!report.ok()) {
        std::fprintf(stderr, "corvala-pack: %zu problem(s), nothing written\n", report.problems.size());
        return 1;
    }
    std::printf("corvala-pack: %d assets in %d packages -> %s\n", report.assets, report.packages,
                options.out.string().c_str());
    return 0;
}
