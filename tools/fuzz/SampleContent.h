#pragma once
// For fuzz targets on the game's road that read the tables and texts of the content: the sample content mounted
// once for the run, so that the texts, items and names an input speaks of are known and their real paths run.
// Without it every item was unknown and left out, every text key came back as itself, and each input asked again
// for the tables that were not there. The packer is built with the targets; CORVALA_SAMPLE_CONTENT names a folder
// it packed once, to spare each run the packing.

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "FuzzInput.h"
#include "framework/ui/tests/ShotKit.h"

namespace fuzz {

// Mounts the sample content on the first call, with a player's folder of this process that is gone when the run
// ends; aborts when it cannot, since a run without it checks far less than it seems.
inline void mountSampleContent() {
    static const bool mounted = [] {
        static const auto out = scratch() / ("corvala-fuzz-" + std::to_string(getpid()) + "-content");
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(out, error);
        });
        if (shotkit::packAndMount(shotkit::packer(), out)) return true;
        std::fprintf(stderr, "the sample content did not mount: build corvala-pack beside the fuzz targets\n");
        std::abort();
    }();
    (void)mounted;
}

}  // namespace fuzz
