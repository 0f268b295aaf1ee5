// The figures the screens show, read where the table says and held to one another: how the table is read, when
// two readings are one figure, and how a gallery run names two places that disagree.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>

#include "Agreement.h"
#include "Gallery.h"
#include "QuietClient.h"

namespace drive {
namespace {

// The comment and the blank line are skipped, so two places come of the four lines. A row is cut
// at its first three bars only, and whatever follows them is the pattern, bars and all.
TEST(Agreement, TheTableIsReadALinePerPlaceWithThePatternAsTheRestOfTheLine) {
    const auto places = parseFigurePlaces(
        "# figure | screen | node | pattern\n"
        "\n"
        "player level | LobbyUIScene | * | Lv\\.(\\d+)\n"
        "  gems | ArenaUIScene@final | Top/Text_gems | (\\d+)|none  \n");
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].figure, "player level");
    EXPECT_EQ(places[0].screen, "LobbyUIScene");
    EXPECT_EQ(places[0].node, "*");
    EXPECT_EQ(places[0].line, 3);
    EXPECT_EQ(places[1].screen, "ArenaUIScene@final");
    EXPECT_EQ(places[1].node, "Top/Text_gems");
    // The bar inside the pattern survives as an alternation, while the two blanks at the row's end
    // are trimmed. Left in, they would become part of the second alternative.
    EXPECT_EQ(places[1].pattern, "(\\d+)|none");

    for (const char* bad : {"level | LobbyUIScene | *\n", "level | LobbyUIScene | * | \n", "a | B | * | (\\d+\n"}) {
        try {
            parseFigurePlaces(std::string("# one\n") + bad);
            // Records the failure without leaving the test, so the remaining rows are still tried.
            ADD_FAILURE() << "read: " << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
        }
    }
}

TEST(Agreement, TheGallerysTableNamesEachFigureInTwoPlacesAtLeast) {
    std::map<std::string, int> places;
    for (const FigurePlace& place :
         readFigurePlaces(std::filesystem::path(CORVALA_TEST_DIR) / ".." / "gallery-figures.txt"))
        ++places[place.figure];
    // An empty table would pass the loop below without a single check.
    EXPECT_FALSE(places.empty());
    // The count is of rows, not of different screens: two nodes of one screen are enough to be
    // compared.
    for (const auto& [figure, count] : places) EXPECT_GE(count, 2) << figure << " is compared with nothing";
}

TEST(Agreement, ReadingsAreOneFigureWhenTheyShowTheSameValueHoweverWritten) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // A shortened number equals any it could stand for: 25k takes 25,040 but not 26000. The order
    // of a pair counts, so 900 / 25k is not 25k / 900, and a name cut short is not the whole name.
    const Case cases[] = {
        {"8/10", "8 / 10", true},
        {"7/10", "8/10", false},
        {"10,000", "10000", true},
        {"Spend 10,000 gems", "Spend 10000 gems", true},
        {"25k", "25000", true},
        {"25k", "25,040", true},
        {"25k", "26000", false},
        {"12.3k", "12300", true},
        {"1.2M", "1,200,000", true},
        {"900 / 25k", "900/25000", true},
        {"900 / 25k", "25k / 900", false},
        {"+30%", "+6%", false},
        {"Sample Player", "Sample Player", true},
        {"Sample P...", "Sample Player", false},
        {"Lv.12", "Lv.12 Sample", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sameFigure(c.a, c.b), c.same) << c.a << " vs " << c.b;
        // Asked both ways round, since the shortened number may stand on either side.
        EXPECT_EQ(sameFigure(c.b, c.a), c.same) << c.b << " vs " << c.a;
    }
}

TEST(Agreement, TwoPlacesOrTwoSpotsOfOnePlaceThatDisagreeAreNamedWithWhatEachShows) {
    // Between label and figure the task patterns skip up to four whole lines, as few as will do.
    // On the first dialog that is two, "120" and "Gems", before 8/10 is captured.
    FigureReadings readings(
        parseFigurePlaces("task | GrowUpTaskUIDialog | * | boss 10 times\\n(?:[^\\n]*\\n){0,4}?(\\d+/10)\n"
                          "task | ActivityNewbieUIScene | * | boss 10 times\\n(?:[^\\n]*\\n){0,4}?\\((\\d+/10)\\)\n"
                          "level | LobbyUIScene | * | Lv\\.(\\d+)\n"
                          "level | ArenaUIScene | Top | Lv\\.(\\d+)\n"));
    EXPECT_EQ(readings.screens(),
              (std::set<std::string>{"ActivityNewbieUIScene", "ArenaUIScene", "GrowUpTaskUIDialog", "LobbyUIScene"}));
    // Gives the same texts to every place of the screen and returns only the faults of reading. A
    // disagreement is no fault here; it waits for disagreements().
    const auto read = [&](const std::string& screen, std::vector<std::string> texts) {
        std::vector<std::string> faults;
        for (const FigurePlace& place : readings.placesOn(screen))
            if (auto fault = readings.read(place, texts)) faults.push_back(*fault);
        return faults;
    };
    // The colour markup is not read; a figure may lie a few texts below its label.
    EXPECT_TRUE(read("GrowUpTaskUIDialog", {"Challenge the stage boss 10 times", "120", "<color=#FFF>Gems</color>",
                                            "<color=#ADD373FF>8/10</color>", "Go"})
                    .empty());
    // The brackets are matched outside the group, so the reading is 7/10 and can be compared with
    // the other dialog's 8/10.
    EXPECT_TRUE(read("ActivityNewbieUIScene", {"<color=#FFFFFFFF>Challenge the stage boss 10 times</color>", "100",
                                               "<color=#FFFFFFFF>(7/10)</color>"})
                    .empty());
    // The level twice on one screen, once differently.
    EXPECT_TRUE(read("LobbyUIScene", {"<b>Lv.</b>12", "Lv.12 Sample Player"}).empty());
    // Both levels are kept as readings of this place. The first agrees with the lobby's 12, so
    // stopping at the first match would miss the 13.
    EXPECT_TRUE(read("ArenaUIScene", {"Lv.12 Sample Player", "Lv.13 Sample Player"}).empty());

    const auto lines = readings.disagreements();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "\"task\" reads \"8/10\" on GrowUpTaskUIDialog but \"7/10\" on ActivityNewbieUIScene");
    // A place is named with its node only when the table gives one; the lobby's * adds nothing.
    EXPECT_EQ(lines[1], "\"level\" reads \"12\" on LobbyUIScene but \"13\" on ArenaUIScene Top");
}

TEST(Agreement, APlaceThatShowsNoReadingIsAFaultOfItsScreen) {
    FigureReadings readings(parseFigurePlaces("gems | LobbyUIScene | Text_gems | ^(\\d+)$\n"));
    const FigurePlace place = readings.placesOn("LobbyUIScene").at(0);
    // No texts at all means the node is not on the screen, which is told apart from a node whose
    // texts do not match, as below.
    EXPECT_EQ(readings.read(place, std::nullopt), "shows no Text_gems for \"gems\" (figure table, line 1)");
    EXPECT_EQ(readings.read(place, std::vector<std::string>{"+"}),
              "shows no \"gems\" (figure table, line 1): nothing matches /^(\\d+)$/");
    // A further sample of a screen is a screen of its own: it does not inherit the places of the
    // plain name.
    EXPECT_TRUE(readings.placesOn("LobbyUIScene@other").empty());
    EXPECT_TRUE(readings.disagreements().empty());
}

// Screens that each show their texts, and the shares of a run that pictured them.
class TextsClient : public QuietClient {
  public:
    std::map<std::string, std::vector<std::string>> screens;
    std::vector<std::string> opened;

    std::vector<std::string> screenClasses() override {
        std::vector<std::string> out;
        for (const auto& [name, texts] : screens) out.push_back(name);
        return out;
    }
    void open(const std::string& screen, bool) override { opened.push_back(screen); }
    bool screenshot(const std::filesystem::path&) override { return true; }
    std::vector<std::pair<std::string, std::string>> galleryCheck(const std::string&) override { return {}; }
    std::vector<std::pair<std::string, std::string>> galleryStillSettling(const std::string&) override { return {}; }
    // Both rows of the table below have * as their node, and the target asked for is then the
    // screen's own name.
    std::optional<std::vector<std::string>> shownTexts(const std::string& target) override {
        if (!screens.contains(target)) return std::nullopt;
        return screens.at(target);
    }
};

TEST(Agreement, AGalleryRunFailsOnAFigureTwoScreensShowDifferentlyAndPlaysTheirScreensInOneShare) {
    TextsClient client;
    client.screens = {{"AScene", {"a"}},
                      {"BScene", {"b"}},
                      {"CScene", {"c"}},
                      {"DScene", {"d"}},
                      {"ArenaUIScene", {"Lv.12 Sample Player"}},
                      {"LobbyUIScene", {"Lv.12", "Sample Player"}}};
    const std::string table = "level | LobbyUIScene | * | Lv\\.(\\d+)\nlevel | ArenaUIScene | * | Lv\\.(\\d+)\n";
    FigureReadings agreeing(parseFigurePlaces(table));
    GalleryOptions options;
    options.check = true;
    options.figures = &agreeing;
    std::ostringstream out;
    EXPECT_EQ(playGallery(client, options, out), 0) << out.str();
    EXPECT_NE(out.str().find("; 0 figure readings disagree"), std::string::npos) << out.str();

    client.screens["ArenaUIScene"] = {"Lv.13 Sample Player"};
    // Readings stay in the object, so a second run needs a new one; otherwise the 12 read from the
    // arena before would still be there.
    FigureReadings disagreeing(parseFigurePlaces(table));
    options.figures = &disagreeing;
    out.str("");
    EXPECT_EQ(playGallery(client, options, out), 1);
    // The arena comes first although the table lists the lobby first: screens are played in name
    // order, and the earlier reading leads the line.
    EXPECT_NE(out.str().find("figures disagree: \"level\" reads \"13\" on ArenaUIScene but \"12\" on LobbyUIScene\n"),
              std::string::npos)
        << out.str();

    // Shared out, the first share pictures both screens of the figure and its own share of the rest.
    for (int shard = 0; shard < 2; ++shard) {
        // A disagreement shows only when both readings reach the same object, so the figure's two
        // screens may not be split between shares. The other four are dealt in turn: A and C to
        // the first, B and D to the second.
        FigureReadings share(parseFigurePlaces(table));
        options.figures = &share;
        options.shard = shard;
        options.shards = 2;
        client.opened.clear();
        out.str("");
        // The result is not checked: the arena still shows 13 here, so the first share fails on
        // the figure as before. Only the screens opened matter.
        playGallery(client, options, out);
        if (shard == 0)
            EXPECT_EQ(client.opened, (std::vector<std::string>{"AScene", "ArenaUIScene", "CScene", "LobbyUIScene"}));
        else
            EXPECT_EQ(client.opened, (std::vector<std::string>{"BScene", "DScene"}));
    }
}

}  // namespace
}  // namespace drive
