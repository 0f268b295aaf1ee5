// Options every fuzz target starts with. libFuzzer makes inputs as long as the longest input of the corpus unless
// told otherwise, and the corpora keep long texts that once cost far more than their length (a chat line of many
// '<', a long letter): fuzzing from them, every input was that long, and a run made a few inputs a second. Inputs
// stay within 4 KB unless the run names its own -max_len; the replay tests still read the long inputs whole.
//
// The address sanitizer leaves out its check of stack use after return (its default before clang 15, and what
// ASAN_OPTIONS can turn back on): the fake stack frames it needs took a fifth of every run of the text targets.
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i)
        if (std::string_view((*argv)[i]).starts_with("-max_len=")) return 0;
    static char max_len[] = "-max_len=4096";
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + 1, max_len);
    args.push_back(nullptr);
    *argc += 1;
    *argv = args.data();
    return 0;
}

extern "C" const char* __asan_default_options() { return "detect_stack_use_after_return=0"; }
