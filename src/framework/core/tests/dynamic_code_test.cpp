/*
 * Checks that a code module is loaded only when its bytes match a recorded digest, and that
 * classes in a registry can be created and called by name. The digest lookup and the unscrambler
 * are hooks shared by all DynamicDLL calls, so each test that sets them also holds an Unhook to
 * clear them. Refusals must both throw DynamicCodeError and leave one line in the log.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "framework/core/DynamicCode.h"

using namespace Tavrel;

namespace {

// A real shared library to stand in for a downloaded module.
std::string libraryPath() {
    // info starts zeroed, so if dladdr finds nothing the name stays null and the result is empty,
    // which the callers stop on.
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&zlibVersion), &info);
    return info.dli_fname ? info.dli_fname : "";
}

std::vector<unsigned char> bytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, not an error.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The loader's hooks hold a case's locals; they go with the case.
struct Unhook {
    ~Unhook() {
        DynamicDLL::setDigestLookup({});
        DynamicDLL::setUnscrambler({});
    }
};

}  // namespace

TEST(DynamicDLL, LoadsOnlyAfterItsDigestMatches) {
    const std::string path = libraryPath();
    ASSERT_FALSE(path.empty());
    std::string recorded;
    // Declared after recorded and so destroyed before it: the lookup is cleared while the string
    // it refers to still exists.
    Unhook unhook;
    // Empty recorded means no record, so one hook serves the missing, wrong and right digest in
    // turn.
    DynamicDLL::setDigestLookup([&](const std::string& asked) -> std::optional<std::string> {
        if (asked != path || recorded.empty()) return std::nullopt;
        return recorded;
    });
    EXPECT_THROW(DynamicDLL::create(path, false), DynamicCodeError) << "no record: nothing loads";
    recorded = std::string(64, '0');
    EXPECT_THROW(DynamicDLL::create(path, false), DynamicCodeError) << "wrong digest";
    // The lookup knows only the library's path, so this one has no record either.
    EXPECT_THROW(DynamicDLL::create("/nonexistent/module.so", false), DynamicCodeError);

    recorded = DynamicDLL::digestOf(bytesOf(path));
    for (char& c : recorded) c = static_cast<char>(std::toupper(c));  // the record's letter case does not matter
    auto module = DynamicDLL::create(path, false);
    ASSERT_NE(module, nullptr);
    EXPECT_NE(module->symbol("zlibVersion"), nullptr);
    // A scrambled module needs the patch machinery's unscrambling.
    EXPECT_THROW(DynamicDLL::create(path, true), DynamicCodeError);
    int unscrambled = 0;
    // The hook leaves the bytes alone, so a plain library can pass as scrambled; the count shows
    // it ran once.
    DynamicDLL::setUnscrambler([&](std::vector<unsigned char>&) { ++unscrambled; });
    EXPECT_NE(DynamicDLL::create(path, true), nullptr);
    EXPECT_EQ(unscrambled, 1);
    // Bytes that are not a module fail after the check.
    const std::string junk = testing::TempDir() + "junk_module.so";
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read back for its digest.
    std::ofstream(junk) << "not a module";
    // The digest is the junk's own, so the check passes and the failure has to come from loading.
    recorded = DynamicDLL::digestOf(bytesOf(junk));
    DynamicDLL::setDigestLookup([&](const std::string&) { return std::optional<std::string>(recorded); });
    EXPECT_THROW(DynamicDLL::create(junk, false), DynamicCodeError);
}

TEST(DynamicClass, FindsClassesIgnoringCaseAndCallsMethods) {
    struct Counter {
        int value = 0;
    };
    DynamicRegistry registry;
    DynamicClassInfo info;
    info.name = "Patch.Counter";
    info.create = [] { return std::make_shared<Counter>(); };
    // self is the Counter made by create, hence the cast. With no arguments args.at(0) fails,
    // which the caller must see as DynamicCodeError.
    info.methods["Add"] = [](void* self, const DynamicArgs& args) -> engine::Any {
        auto* counter = static_cast<Counter*>(self);
        counter->value += args.at(0).get<int>();
        return counter->value;
    };
    info.methods["Fail"] = [](void*, const DynamicArgs&) -> engine::Any { throw std::runtime_error("inner"); };
    registry.addClass(std::move(info));
    auto module = std::make_shared<DynamicModule>(std::move(registry));

    DynamicClass counter = DynamicClass::create(module, "patch.COUNTER");
    EXPECT_EQ(counter.invoke("Add", {3}).get<int>(), 3);
    // 3 + 4 = 7 shows both calls reached the same Counter.
    EXPECT_EQ(counter.invoke("Add", {4}).get<int>(), 7);
    EXPECT_THROW(counter.invoke("Missing"), DynamicCodeError);
    EXPECT_THROW(counter.invoke("Fail"), DynamicCodeError);
    EXPECT_THROW(counter.invoke("Add"), DynamicCodeError) << "a missing argument is the method's failure";
    EXPECT_THROW(DynamicClass::create(module, "Patch.Other"), DynamicCodeError);
}

// A module that fails its check is refused out loud, whoever asked for it: the error names the file and the
// reason, and nothing of it is loaded. A module that passes logs no error.
TEST(DynamicDLL, ARefusedModuleIsLogged) {
    const std::string path = libraryPath();
    ASSERT_FALSE(path.empty());
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    const int subscription = engine::log::subscribe([&](engine::LogLevel level, std::string_view message,
                                                        std::string_view) { lines.emplace_back(level, message); });
    // Returns the error messages gathered since the last call and empties the list, so each check
    // sees only its own step.
    auto errors = [&] {
        std::vector<std::string> out;
        for (const auto& [level, message] : lines)
            if (level == engine::LogLevel::Error) out.push_back(message);
        lines.clear();
        return out;
    };
    std::optional<std::string> recorded;
    Unhook unhook;
    DynamicDLL::setDigestLookup([&](const std::string&) { return recorded; });
    DynamicDLL::setUnscrambler([](std::vector<unsigned char>&) {});

    EXPECT_THROW(DynamicDLL::create(path, false), DynamicCodeError);
    EXPECT_EQ(errors(),
              (std::vector<std::string>{"[DynamicDLL] refused: no recorded digest for code module: " + path}));
    recorded = DynamicDLL::digestOf(bytesOf(path));
    // Changes the last digit to one it surely is not, so the digest keeps its length but cannot
    // match.
    recorded->back() = recorded->back() == '0' ? '1' : '0';
    // Asking through DynamicClass by path must be refused and logged just as a direct load is.
    EXPECT_THROW(DynamicClass::create(path, "Patch.Fixes"), DynamicCodeError);
    EXPECT_EQ(errors(), (std::vector<std::string>{"[DynamicDLL] refused: digest mismatch for code module: " + path}));

    recorded = DynamicDLL::digestOf(bytesOf(path));
    EXPECT_NE(DynamicDLL::create(path, false), nullptr);
    EXPECT_TRUE(errors().empty());
    // The subscriber refers to lines, so it has to go before that vector does.
    engine::log::unsubscribe(subscription);
}
