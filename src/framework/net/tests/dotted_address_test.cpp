// A dotted IPv4 address is found anywhere in a text, each of its four numbers 0 to 255 without a leading zero, as
// the address pattern finds it.
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>

#include "framework/net/NetworkInterfaceBase.h"

namespace {

TEST(DottedAddress, FoundWhereThePatternFindsIt) {
    const struct {
        const char* what;
        const char* text;
        bool found;
    } cases[] = {
        {"a loopback address", "127.0.0.1", true},
        {"the highest number", "10.0.2.255", true},
        {"a host name", "game.example.com", false},
        {"nothing", "", false},
        {"three numbers", "1.2.3", false},
        {"a number past 255, with 56.1.1.1 inside it", "256.1.1.1", true},
        {"a last number past 255, with 1.2.3.25 inside it", "1.2.3.256", true},
        {"a leading zero first, with 1.2.3.4 inside it", "01.2.3.4", true},
        {"a leading zero inside", "1.02.3.4", false},
        {"two dots", "1..2.3.4", false},
        {"an address in an address of the web", "http://192.168.1.20:8080/", true},
        {"numbers of three nines", "999.999.999.999", false},
        {"99.1.1.1 after the first dot", "9.999.1.1.1", true},
        {"letters before the numbers", "a1.b2.c3.d4", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Tavrel::containsDottedIpv4(c.text), c.found) << c.what;
}

TEST(DottedAddress, AgreesWithThePatternOnRandomTexts) {
    const std::regex pattern(
        R"(((?:(?:25[0-5]|2[0-4]\d|((1\d{2})|([1-9]?\d)))\.){3}(?:25[0-5]|2[0-4]\d|((1\d{2})|([1-9]?\d)))))");
    // A fixed seed, so a failure comes back on the next run.
    std::mt19937 random(11);
    // Dots and the digits 0, 1, 2 and 5 appear twice to be drawn more often, which makes leading
    // zeros and numbers around 255 likelier.
    const std::string letters = "0123456789.0125.x";
    // An address takes 7 to 15 characters, so 18 leaves room for others around it.
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1), length(0, 18);
    for (int i = 0; i < 5000; ++i) {
        std::string text;
        for (std::size_t n = length(random); n > 0; --n) text += letters[pick(random)];
        ASSERT_EQ(Tavrel::containsDottedIpv4(text), std::regex_search(text, pattern)) << text;
    }
}

}  // namespace
