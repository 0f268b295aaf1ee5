/*
 * Checks the journey script parser from text to steps, without a client or server. Scripts given
 * as string literals go through one helper, and the tests look at the resulting steps, at the
 * errors thrown for bad scripts, and at the header settings read back from the parsed steps. The
 * word splitter is also tested by itself.
 */
#include <gtest/gtest.h>

#include "Journey.h"

#include <optional>

namespace drive {
namespace {

// The name "j" stands in for a file name, so positions read "j:8" in where() and in error texts.
std::vector<Step> parse(const std::string& text) { return parseJourney(text, "j", CORVALA_TEST_DIR); }

TEST(Journey, StepsKeepTheirLinesWordsAndRawText) {
    auto steps = parse(
        "# opening\n"
        "include login_and_mail.journey\n"
        "\n"
        "reply lobby/out/fetch_mail_list MsgMailListResult {\n"
        "  infos { mail_id: 7 title: \"Hi } there\" }\n"
        "}\n"
        "expect text MailUIDialog/Text_title \"Mail box\"\n"
        "no-request lobby/out/batch_operate_mail operate=2\n"
        "wait 1.5\n");
    // Comments and blank lines give no step. The include is replaced by the two steps of its file,
    // and the four commands after it make six.
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[0].verb, "login");
    EXPECT_NE(steps[0].file.find("include/login_and_mail.journey"), std::string::npos);
    EXPECT_EQ(steps[1].line, 3);
    EXPECT_EQ(steps[2].verb, "reply");
    EXPECT_EQ(steps[2].line, 4);
    // The brace inside the quoted title does not close the block, and line breaks and quotes stay
    // as written.
    EXPECT_EQ(steps[2].rest,
              "lobby/out/fetch_mail_list MsgMailListResult {\n  infos { mail_id: 7 title: \"Hi } there\" }\n}");
    EXPECT_EQ(steps[3].verb, "expect text");
    EXPECT_EQ(steps[3].args, (std::vector<std::string>{"MailUIDialog/Text_title", "Mail box"}));
    EXPECT_EQ(steps[4].verb, "expect no-request");
    EXPECT_EQ(steps[4].where(), "j:8");
    EXPECT_EQ(steps[5].args[0], "1.5");
}

TEST(Journey, MistakesFailBeforeAnythingRuns) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"login\nclick Button_ok\n", "j:2: unknown verb: click"},
        {"expect colour Button_ok red\n", "j:1: unknown expectation: expect colour"},
        {"tap\n", "j:1: tap takes 1 argument(s), not 0"},
        {"drag Scroll 10\n", "j:1: drag takes 3 argument(s), not 2"},
        {"expect text Text_title\n", "j:1: expect text takes 2 argument(s)"},
        {"reply\n", "j:1: reply takes at least 1 argument(s)"},
        {"wait soon\n", "j:1: wait: not a number: soon"},
        {"wait -1\n", "j:1: wait: time runs forward only"},
        {"tap A\nreply x MsgX {\n  a: 1\n", "j:2: a brace opened here is never closed"},
        {"reply x MsgX }\n", "j:1: a closing brace without its opening one"},
        {"include nowhere.journey\n", "j:1: no such include: nowhere.journey"},
        {"greetings yes\n", "j:1: greetings: on or off"},
        {"defaults yes\n", "j:1: defaults: on or off"},
        {"login\ngreetings on\n", "j:2: greetings comes before the first step"},
        {"clock 2027-02-29T10:00:00Z\n", "j:1: clock: a UTC moment of 1970 to 2038"},
        {"clock 2026-12-15T24:00:00Z\n", "j:1: clock: a UTC moment"},
        {"clock 2026-12-15T10:00:00\n", "j:1: clock: a UTC moment"},
        {"clock 2026-12-15\n", "j:1: clock: a UTC moment"},
        {"clock 2038-01-19T03:14:08Z\n", "j:1: clock: a UTC moment"},
        {"clock 1969-12-31T23:59:59Z\n", "j:1: clock: a UTC moment"},
        {"login\nclock 2026-12-15T10:00:00Z\n", "j:2: clock comes before the first step"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parse(c.text);
            // Non-fatal, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const JourneyError& e) {
            // A substring match, which lets table entries give only the start of a message.
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

TEST(Journey, TheDaysGreetingsAreAskedForInTheHeader) {
    EXPECT_FALSE(greetingsWanted(parse("login\n")));
    // A comment above the setting is not a step, so the setting still counts as header.
    EXPECT_TRUE(greetingsWanted(parse("# a greeting\ngreetings on\nlogin\n")));
    EXPECT_FALSE(greetingsWanted(parse("greetings off\nlogin\n")));
}

TEST(Journey, TheClockIsPinnedInTheHeader) {
    EXPECT_EQ(pinnedClock(parse("login\n")), std::nullopt);
    EXPECT_EQ(pinnedClock(parse("clock 2026-12-15T10:00:00Z\nlogin\n")), 1797328800);
    // 2028 is a leap year, so 29 February is accepted here, while the same day of 2027 is refused
    // above.
    EXPECT_EQ(pinnedClock(parse("greetings on\nclock 2028-02-29T23:59:59Z\nlogin\n")), 1835481599);
    // The last accepted second is 2^31 - 1, and 03:14:08 is refused above.
    EXPECT_EQ(pinnedClock(parse("clock 2038-01-19T03:14:07Z\n")), 2147483647);
}

TEST(Journey, WordsUnquoteTexts) {
    // Quotes may open inside a word, so d="e f" stays one word, and an escaped quote is kept as a
    // character.
    EXPECT_EQ(splitWords(" a \"b c\" d=\"e f\" \"g\\\"h\" "), (std::vector<std::string>{"a", "b c", "d=e f", "g\"h"}));
}

}  // namespace
}  // namespace drive
