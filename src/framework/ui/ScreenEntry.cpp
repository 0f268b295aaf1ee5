/*
 * Holds the table from a screen's class name to the functions that open it. ScreenEntry objects
 * fill it through add, and later calls look a class up and run its stored function, with the
 * caller's argument or a default one.
 */
#include "framework/ui/ScreenEntry.h"

#include <map>
#include <memory>

#include "engine/core/Log.h"

namespace Tavrel {
namespace {

struct Entry {
    std::type_index args;
    std::function<void(const void*)> open;
    std::function<void()> openDefault;
};

// The table is made on first use, because entries are added from static initialisers in other
// source files, whose order is not fixed. std::less<> allows look-up by string_view without
// building a string.
std::map<std::string, Entry, std::less<>>& entries() {
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}

}  // namespace

namespace screen_entries {

void add(std::string_view className, std::type_index args, std::function<void(const void*)> open,
         std::function<void()> openDefault) {
    auto [at, added] =
        entries().try_emplace(std::string(className), Entry{args, std::move(open), std::move(openDefault)});
    if (!added) engine::log::error("screen {} has two entries; the first stays", className);
}

void open(std::string_view className, std::type_index args, const void* value) {
    auto at = entries().find(className);
    if (at == entries().end()) {
        engine::log::error("screen {} has no entry: nothing opens", className);
        return;
    }
    // Must come before the call: the stored function casts the bare pointer to its own argument
    // type, and another type would be misread.
    if (at->second.args != args) {
        engine::log::error("screen {} is opened with another argument than its entry takes", className);
        return;
    }
    at->second.open(value);
}

}  // namespace screen_entries

bool openScreenByClass(std::string_view className) {
    auto at = entries().find(className);
    if (at == entries().end()) return false;
    at->second.openDefault();
    return true;
}

bool hasScreenEntry(std::string_view className) { return entries().count(className) != 0; }

std::vector<std::string> screenEntryClasses() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries()) names.push_back(name);
    return names;
}

}  // namespace Tavrel
