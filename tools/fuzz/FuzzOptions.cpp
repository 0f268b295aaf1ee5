// Options every fuzz target starts with. libFuzzer makes inputs as long as the longest input of the corpus unless
// told otherwise, and the corpora keep long texts that once cost far more than their length (a chat line of many
// '<', a long letter): fuzzing from them, every input was that long, and a run made a few inputs a second. Inputs
// stay within 4 KB unless the run names its own -max_len; the replay tests still read the long inputs whole.
// A target whose own logic shows in short texts and whose cost is that of laying the whole text out starts with
// less (CORVALA_FUZZ_MAX_LEN): the emoji text spent three quarters of each input in the text layout it shares, whose
// long texts the mail target and the letters' benchmark already take.
//
// A target that keeps the game's state from one input to the next (its screens, its holders, the caches of
// shaped text and glyphs) starts with -detect_leaks=0 unless the run names its own: what such an input leaves
// held is no leak, and every input that grew a cache had libFuzzer scan the whole heap for leaks, some nine
// tenths of the emoji text target's time.
//
// The address sanitizer leaves out its check of stack use after return (its default before clang 15, and what
// ASAN_OPTIONS can turn back on): the fake stack frames it needs took a fifth of every run of the text targets.
#include <string_view>
#include <vector>

namespace {

bool named(int argc, char** argv, std::string_view option) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with(option)) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
#ifndef CORVALA_FUZZ_MAX_LEN
#define CORVALA_FUZZ_MAX_LEN 4096
#endif
#define CORVALA_FUZZ_STRING(x) #x
#define CORVALA_FUZZ_OPTION(x) "-max_len=" CORVALA_FUZZ_STRING(x)
    static char max_len[] = CORVALA_FUZZ_OPTION(CORVALA_FUZZ_MAX_LEN);
    static char no_leaks[] = "-detect_leaks=0";
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    if (!named(*argc, *argv, "-max_len=")) args.insert(args.begin() + 1, max_len);
#ifdef CORVALA_FUZZ_KEEPS_STATE
    if (!named(*argc, *argv, "-detect_leaks=")) args.insert(args.begin() + 1, no_leaks);
#else
    (void)no_leaks;
#endif
    *argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    *argv = args.data();
    return 0;
}

extern "C" const char* __asan_default_options() { return "detect_stack_use_after_return=0"; }
