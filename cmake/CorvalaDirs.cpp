// Joins paths inside the checkout onto its place, which the build writes into a generated file of its own.

#include <map>
#include <mutex>
#include <string>

#include "CorvalaDirs.h"

extern "C" const char* corvala_source_path(const char* relative) {
    static std::mutex lock;
    static std::map<std::string, std::string> joined;
    std::lock_guard guard(lock);
    auto [it, added] = joined.try_emplace(relative);
    if (added) it->second = std::string(corvala_source_dir()) + "/" + relative;
    return it->second.c_str();
}
