// The gallery's run over a client made in code: which screens fail the check, what a logged error names, how
// the list of known failures is held to what still fails, and that a screen pictured after others shows what it
// shows alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "Gallery.h"
#include "NoPushSide.h"
#include "QuietClient.h"
#include "StandinServer.h"

namespace drive {
namespace {

// Screens by class, each with what the check finds on it and what opening it logs.
class ScreensClient : public QuietClient {
  public:
    struct Screen {
        std::vector<std::pair<std::string, std::string>> findings;
        std::vector<std::string> logged;
        std::string refusal;
        std::vector<std::string> toasts;  // shown once the screen has been looked at for a while
        double opening = 0;               // seconds of its staged reveal
    };
    std::map<std::string, Screen> screens;
    std::map<std::string, double> pictured;  // game time from each opening to its picture

    void advance(double seconds) override {
        sinceOpen_ += seconds;
        if (seconds >= 1 && !open_.empty()) {
            const auto& shown = screens.at(open_).toasts;
            toasts_.insert(toasts_.end(), shown.begin(), shown.end());
        }
    }
    void tapAtDesign(double, double) override {}
    void dragAtDesign(double, double, double, double) override {}
    void tapDrawn(const std::string&) override {}
    std::optional<Drawn> drawn(const std::string&) override { return std::nullopt; }
    void open(const std::string& screen, bool withSample) override {
        EXPECT_TRUE(withSample);
        const Screen& s = screens.at(screen);
        if (!s.refusal.empty()) throw ClientError(s.refusal);
        errors_ = s.logged;
        open_ = screen;
        sinceOpen_ = 0;
    }
    double openingSeconds(const std::string& screen) override { return screens.at(screen).opening; }
    std::vector<std::string> screenClasses() override {
        std::vector<std::string> out{"ItemIconUITpl"};  // a part of screens, never opened on its own
        for (const auto& [name, screen] : screens) out.push_back(name);
        return out;
    }
    void closeScreens() override { open_.clear(); }
    bool screenShown(const std::string& screen) override { return screen == open_; }
    std::string shownScreens() override { return open_; }
    std::vector<std::string> toasts() override { return toasts_; }
    std::vector<std::string> takeErrors() override { return std::exchange(errors_, {}); }
    bool screenshot(const std::filesystem::path&) override {
        pictured[open_] = sinceOpen_;
        return true;
    }
    std::vector<std::pair<std::string, std::string>> galleryCheck(const std::string& screen) override {
        return screens.at(screen).findings;
    }
    std::vector<std::pair<std::string, std::string>> galleryStillSettling(const std::string&) override { return {}; }

  private:
    std::vector<std::string> errors_;
    std::vector<std::string> toasts_;
    std::string open_;
    double sinceOpen_ = 0;
};

TEST(Gallery, LoggedErrorsNameTheMissingPicture) {
    EXPECT_EQ(faultOfLoggedError("[Assets] [LoadManager] Asset is null: Assets/Textures/Icon/a.png"),
              "picture did not load: Assets/Textures/Icon/a.png");
    EXPECT_EQ(faultOfLoggedError("Mail/MailUIDialog.xml:12: no sprite Common/none.png"),
              "picture did not load: Common/none.png (Mail/MailUIDialog.xml:12)");
    EXPECT_EQ(faultOfLoggedError("use of destroyed MailItem"), "logged: use of destroyed MailItem");
}

TEST(Gallery, TheCheckFailsOnAScreenWithFaultsUnlessItIsAKnownFailure) {
    ScreensClient client;
    client.screens["MailUIDialog"] = {{{"Root/MailUIDialog(Clone)/Text_title", "shows the text key \"MAIL_TITLE\""}}};
    client.screens["BagUIDialog"] = {{}, {"[Assets] [LoadManager] Asset is null: Icon/gem.png"}};
    client.screens["LobbyUIScene"] = {};
    client.screens["LoadingScene"] = {{}, {}, "LoadingScene is neither a page nor a dialog"};
    GalleryOptions options;
    options.check = true;

    std::ostringstream out;
    EXPECT_EQ(playGallery(client, options, out), 1);
    std::string shown = out.str();
    EXPECT_NE(shown.find("MailUIDialog: 1 fault\n  Root/MailUIDialog(Clone)/Text_title: shows the text key"),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("BagUIDialog: 1 fault\n  BagUIDialog: picture did not load: Icon/gem.png"), std::string::npos)
        << shown;
    EXPECT_NE(shown.find("LobbyUIScene: shown"), std::string::npos) << shown;
    EXPECT_NE(shown.find("LoadingScene: skipped"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("ItemIconUITpl"), std::string::npos) << shown;
    EXPECT_NE(shown.find("2 with faults, 2 of them not known failures"), std::string::npos) << shown;

    options.knownFailures = {"MailUIDialog", "BagUIDialog"};
    out.str("");
    EXPECT_EQ(playGallery(client, options, out), 0) << out.str();
    EXPECT_TRUE(Says(out, "MailUIDialog: 1 fault (a known failure)"));

    // Once a listed screen passes, the run fails until the list lets it go.
    client.screens["BagUIDialog"].logged.clear();
    out.str("");
    EXPECT_EQ(playGallery(client, options, out), 1);
    EXPECT_TRUE(Says(out, "BagUIDialog: passes, so it is no longer a known failure"));

    // A screen marked as coming and going may pass, and still fails nothing when it shows its fault.
    options.knownFailures = {"MailUIDialog", "~BagUIDialog"};
    out.str("");
    EXPECT_EQ(playGallery(client, options, out), 0) << out.str();
    EXPECT_TRUE(Says(out, "BagUIDialog: shown"));

    options.check = false;
    out.str("");
    EXPECT_EQ(playGallery(client, options, out), 0) << "without the check the gallery only shows";
}

TEST(Gallery, ACallNoRuleWasWrittenForIsAFaultOfTheScreenThatMadeIt) {
    ScreensClient client;
    client.screens["BagUIDialog"] = {};
    client.screens["MailUIDialog"] = {};
    // The stand-in names each call once, from the moment it came: the bag's use of a goods fell to a refusal.
    std::vector<std::string> named;
    GalleryOptions options;
    options.check = true;
    options.unanswered = [&] {
        if (client.screenShown("BagUIDialog")) named = {"lobby/out/use_goods goods_id=10003 (to the refusal at x:9)"};
        return named;
    };
    std::ostringstream out;
    EXPECT_EQ(playGallery(client, options, out), 1);
    EXPECT_TRUE(Says(out,
                     "BagUIDialog: 1 fault\n  stand-in: no rule was written for the call lobby/out/use_goods "
                     "goods_id=10003"));
    EXPECT_TRUE(Says(out, "MailUIDialog: shown")) << "named once, on the screen that made it";

    // One the login made fails the run before any screen.
    named = {"lobby/out/get_guide_update_info"};
    client.screens.erase("BagUIDialog");
    out.str("");
    EXPECT_EQ(playGallery(client, options, out), 1);
    EXPECT_TRUE(Says(out, "the login: no rule was written for the call lobby/out/get_guide_update_info"));
}

TEST(Gallery, AToastAScreenShowsInItsFirstSecondsIsOneOfItsFaults) {
    ScreensClient client;
    client.screens["ActivityUserBackUIScene"] = {{}, {}, {}, {"This event has ended."}};
    client.screens["LobbyUIScene"] = {};
    GalleryOptions options;
    options.check = true;
    std::ostringstream out;
    EXPECT_EQ(playGallery(client, options, out), 1);
    EXPECT_TRUE(Says(out,
                     "ActivityUserBackUIScene: 1 fault\n  ActivityUserBackUIScene: shows the toast \"This "
                     "event has ended.\""));
    EXPECT_TRUE(Says(out, "LobbyUIScene: shown")) << "an earlier screen's toast is its own";
}

TEST(Gallery, AScreenWithAStagedRevealIsPicturedOnceTheRevealHasPlayed) {
    ScreensClient client;
    client.screens["HeroComposeSuccessUIScene"] = {.opening = 2};
    client.screens["LobbyUIScene"] = {};
    GalleryOptions options;
    std::ostringstream out;
    EXPECT_EQ(playGallery(client, options, out), 0) << out.str();
    EXPECT_DOUBLE_EQ(client.pictured.at("HeroComposeSuccessUIScene"), 2 + options.lookSeconds);
    EXPECT_DOUBLE_EQ(client.pictured.at("LobbyUIScene"), options.lookSeconds);
}

TEST(Gallery, AFurtherSampleOfAScreenIsShownAndCheckedUnderItsOwnName) {
    ScreensClient client;
    client.screens["HonorArenaUIScene"] = {};
    client.screens["HonorArenaUIScene@ranking"] = {{{"HonorArenaUIScene/Text_rank", "cut"}}};
    client.screens["ItemIconUITpl@large"] = {};
    GalleryOptions options;
    options.check = true;
    std::ostringstream out;
    EXPECT_EQ(playGallery(client, options, out), 1);
    EXPECT_TRUE(Says(out, "HonorArenaUIScene: shown"));
    EXPECT_TRUE(Says(out, "HonorArenaUIScene@ranking: 1 fault"));
    EXPECT_EQ(out.str().find("ItemIconUITpl@large"), std::string::npos) << "a part of screens still is none";
}

TEST(Gallery, KnownFailuresAreReadOneScreenALineWithComments) {
    // One file per process: a run beside this one would read, or remove, another's.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("corvala-gallery-known-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(file) << "# screens the check still fails\nMailUIDialog  # mail: the title key\n\n  BagUIDialog\n";
    EXPECT_EQ(readKnownFailures(file), (std::set<std::string>{"MailUIDialog", "BagUIDialog"}));
    std::filesystem::remove(file);
    EXPECT_TRUE(readKnownFailures(file).empty());
}

TEST(Gallery, AFindingTheAsDesignedListAnswersFailsNothingAndALineThatAnswersNoneFails) {
    ScreensClient client;
    client.screens["MailUIDialog"].findings = {
        {"Root/MailUIDialog(Clone)/Text_title", "text cut by its box: \"Welcome to C...\" though its row has room"}};
    client.screens["BagUIDialog"].findings = {{"Root/BagUIDialog(Clone)/Text_name", "text too small to read"},
                                              {"Root/BagUIDialog(Clone)/Text_name", "text cut by its box"}};
    client.screens["LobbyUIScene"] = {};
    GalleryOptions options;
    options.check = true;
    const AsDesigned mailTitle{"MailUIDialog", "text cut by its box", "a mail title shows its first twelve", 4};
    const AsDesigned bagCut{"BagUIDialog", "Text_name: text cut", "a name under an icon shows eight", 5};
    options.asDesigned = {mailTitle, bagCut};

    // The mail passes with its finding printed as meant; the bag still fails on its other finding.
    std::ostringstream out;
    EXPECT_EQ(playGallery(client, options, out), 1);
    EXPECT_TRUE(Says(out,
                     "MailUIDialog: shown, 1 finding drawn on purpose\n  Root/MailUIDialog(Clone)/Text_title: "
                     "text cut by its box: \"Welcome to C...\" though its row has room (drawn on purpose: a "
                     "mail title shows its first twelve)"));
    EXPECT_TRUE(Says(out, "BagUIDialog: 1 fault\n  Root/BagUIDialog(Clone)/Text_name: text too small to read\n"));
    client.screens["BagUIDialog"].findings.erase(client.screens["BagUIDialog"].findings.begin());
    out.str("");
    EXPECT_EQ(playGallery(client, options, out), 0) << out.str();

    // Once the screen no longer shows what a line answers (the sample world's names fit), the line fails the run;
    // a line of a screen another share checks does not.
    client.screens["BagUIDialog"].findings.clear();
    options.asDesigned.push_back({"WorldMapUIScene", "figure fills", "elsewhere", 6});
    options.only = {"BagUIDialog", "MailUIDialog"};
    out.str("");
    EXPECT_EQ(playGallery(client, options, out), 1);
    EXPECT_TRUE(Says(out, "as designed, line 5: BagUIDialog | Text_name: text cut answers no finding of its screen"));
    EXPECT_EQ(out.str().find("line 6"), std::string::npos) << out.str();
}

TEST(Gallery, TheAsDesignedListIsReadALineAFindingWithItsReason) {
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("corvala-gallery-designed-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(file) << "# Screen | words | reason\n#   MailUIDialog | text cut | an example\n\n"
                        << "MailUIDialog | text cut by its box | a mail title shows its first twelve characters\n"
                        << "  HonorArenaUIScene@final |  the timer | a round's count-down reads in hours  \n";
    EXPECT_EQ(readAsDesigned(file),
              (std::vector<AsDesigned>{
                  {"MailUIDialog", "text cut by its box", "a mail title shows its first twelve characters", 4},
                  {"HonorArenaUIScene@final", "the timer", "a round's count-down reads in hours", 5}}));
    std::ofstream(file, std::ios::app) << "BagUIDialog | no reason\n";
    EXPECT_THROW(readAsDesigned(file), std::runtime_error);
    std::filesystem::remove(file);
    EXPECT_TRUE(readAsDesigned(file).empty());
}

TEST(Gallery, SharesPlayedOneByOneShowEveryScreenOnce) {
    ScreensClient client;
    for (const char* name : {"AUIDialog", "BUIScene", "CUIDialog", "DUIDialog", "EUIScene"}) client.screens[name] = {};
    client.screens["CUIDialog"].findings = {{"CUIDialog/Text", "cut"}};
    std::map<std::string, int> shown;
    int failing = 0;
    for (int share = 0; share < 3; ++share) {
        GalleryOptions options;
        options.check = true;
        options.shard = share;
        options.shards = 3;
        std::ostringstream out;
        failing += playGallery(client, options, out);
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            if (size_t colon = line.find(": ");
                colon != std::string::npos && client.screens.contains(line.substr(0, colon)))
                ++shown[line.substr(0, colon)];
    }
    EXPECT_EQ(shown, (std::map<std::string, int>{
                         {"AUIDialog", 1}, {"BUIScene", 1}, {"CUIDialog", 1}, {"DUIDialog", 1}, {"EUIScene", 1}}));
    EXPECT_EQ(failing, 1);  // only the share with the faulty screen fails
}

TEST(Gallery, EachShareHoldsToTheKnownFailuresOfItsOwnScreens) {
    ScreensClient client;
    for (const char* name : {"AUIDialog", "BUIScene", "CUIDialog", "DUIDialog", "EUIScene"}) client.screens[name] = {};
    client.screens["CUIDialog"].findings = {{"CUIDialog/Text", "cut"}};
    // The shares of three: {A, D}, {B, E}, {C}. C still fails as listed; E passes, so only its share goes stale.
    std::vector<int> codes;
    std::string second;
    for (int share = 0; share < 3; ++share) {
        GalleryOptions options;
        options.check = true;
        options.knownFailures = {"CUIDialog", "EUIScene"};
        options.shard = share;
        options.shards = 3;
        std::ostringstream out;
        codes.push_back(playGallery(client, options, out));
        if (share == 1) second = out.str();
    }
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 0}));
    EXPECT_NE(second.find("EUIScene: passes, so it is no longer a known failure"), std::string::npos) << second;
}

// A client whose stand-in's clock follows its own, as the gallery's does. The arena's fight takes twenty minutes
// and spends 100 gems; the golden apple's page shows the stand-in's clock, which its next round counts down to,
// and the gems the account holds.
class FollowedClient : public QuietClient {
  public:
    explicit FollowedClient(standin::StandinServer& server) : server_(server) {}

    void advance(double seconds) override { setWall(wall_ + seconds); }
    void setClock(std::int64_t second) override { setWall(static_cast<double>(second)); }
    std::vector<std::string> screenClasses() override { return {"ArenaFightUIScene", "GuildAppleUIScene"}; }
    void open(const std::string& screen, bool) override {
        open_ = screen;
        if (screen != "ArenaFightUIScene") return;
        advance(1200);
        auto guard = server_.accounts().lock();
        standin::Account& account = server_.accounts().account(kUid);
        standin::AccountBook::setValue(account, "1:2", server_.accounts().value(account, "1:2") - 100);
    }
    bool screenshot(const std::filesystem::path&) override {
        if (open_ != "GuildAppleUIScene") return true;
        auto guard = server_.accounts().lock();
        const standin::Account& account = server_.accounts().account(kUid);
        pictured.push_back("at " + std::to_string(server_.nowSeconds() - standin::kTestClockStart) + " s, " +
                           std::to_string(server_.accounts().value(account, "1:2")) + " gems");
        return true;
    }

    static constexpr const char* kUid = "7";
    std::vector<std::string> pictured;  // the golden apple's page, each time

  private:
    // The stand-in's clock moves by the whole seconds the client's turns, back as well as on.
    void setWall(double wall) {
        server_.setClockOffset(server_.clockOffset() + static_cast<std::int64_t>(std::floor(wall)) -
                               static_cast<std::int64_t>(std::floor(wall_)));
        wall_ = wall;
    }

    standin::StandinServer& server_;
    double wall_ = standin::kTestClockStart + 0.25;  // a part of a second past the stand-in's, as after a login
    std::string open_;
};

TEST(Gallery, AScreenPicturedAfterOthersShowsTheMomentAndAccountItShowsAlone) {
    std::vector<std::string> pictured;
    for (const std::vector<std::string>& only : {std::vector<std::string>{}, {"GuildApple"}}) {
        standin::StandinOptions made;
        made.pushSide = std::make_unique<standin::NoPushSide>();
        made.clockStart = standin::kTestClockStart;
        standin::StandinServer server(std::move(made));
        server.stopClock(true);
        server.setClockOffset(-(server.nowSeconds() - standin::kTestClockStart));
        {
            auto guard = server.accounts().lock();
            standin::AccountBook::setValue(server.accounts().account(FollowedClient::kUid), "1:2", 500);
        }
        FollowedClient client(server);
        GalleryOptions options;
        options.only = only;
        options.beforeScreen = ScreenStart(server, client);
        std::ostringstream out;
        EXPECT_EQ(playGallery(client, options, out), 0) << out.str();
        ASSERT_EQ(client.pictured.size(), 1u) << out.str();
        pictured.push_back(client.pictured.front());
    }
    EXPECT_EQ(pictured[0], pictured[1]) << "after the arena's fight, and alone";
    EXPECT_EQ(pictured[1], "at 2 s, 500 gems") << "the login's moment, once the greetings have had their seconds";
}

}  // namespace
}  // namespace drive
