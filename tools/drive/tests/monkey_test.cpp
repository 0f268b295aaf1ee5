#include <gtest/gtest.h>

#include "Monkey.h"
#include "NoPushSide.h"
#include "QuietClient.h"
#include "StandinServer.h"

namespace drive {
namespace {

// A reward dialog of ten item icons that do nothing and one close button that closes it; the back key opens
// the dialog again, as the game's pages do for their own dialogs. With `blocked`, the close button does
// nothing either.
class RewardDialogClient : public QuietClient {
  public:
    explicit RewardDialogClient(bool blocked) : blocked_(blocked) {}

    void back() override { open_ = true; }
    void tapAt(double x, double y) override {
        if (open_ && !blocked_ && x == kClose.x && y == kClose.y) open_ = false;
    }
    std::vector<TouchPoint> touchables() override {
        if (!open_) return {{"LobbyUIScene/Button_bag", 100, 100}};
        std::vector<TouchPoint> out;
        for (int i = 0; i < 10; ++i) out.push_back({"RewardUIDialog/UIThingUITpl(Clone)", 60.0 + 60 * i, 400});
        out.push_back(kClose);
        return out;
    }
    std::string shownScreens() override {
        return std::string(open_ ? "LobbyUIScene, RewardUIDialog" : "LobbyUIScene") +
               "; top game scene: LobbyGameScene";
    }

  private:
    inline static const TouchPoint kClose{"RewardUIDialog/Button_close", 640, 300};
    bool blocked_;
    bool open_ = true;
};

// The lobby's talk: a badge opens an overlay over the whole lobby that is no screen of its own. The line is typed
// for five seconds (a tap shows it whole), the two answers come in 0.7 s after it, and once an answer's reply is
// shown a tap closes the talk; the back key closes it at once. The lobby's bag button opens a dialog. Each settle
// is one frame of game time.
class TalkOverlayClient : public QuietClient {
  public:
    bool settle(double) override {
        clock_ += 1.0 / 60;
        return true;
    }
    void advance(double seconds) override { clock_ += seconds; }
    void back() override { talk_ = bag_ = false; }
    void tapAt(double x, double y) override {
        std::string hit;
        for (const TouchPoint& t : touchables())
            if (t.x == x && t.y == y) hit = t.path;
        if (!talk_) {
            if (hit.ends_with("/girl_state")) talk_ = true, typedAt_ = clock_ + 5, answered_ = false;
            if (hit.ends_with("/Button_bag")) bag_ = true;
            if (hit.ends_with("/Button_close")) bag_ = false;
            return;
        }
        if (answersShown() && !answered_ && hit.find("/userdialog_") != std::string::npos) {
            answered_ = true, replyAt_ = clock_ + 3;
        } else if (clock_ < typedAt_) {
            typedAt_ = clock_;
        } else if (answered_) {
            if (clock_ < replyAt_)
                replyAt_ = clock_;
            else
                talk_ = false;
        }
    }
    std::vector<TouchPoint> touchables() override {
        const std::string lobby = "SceneUIRoot/LobbyUIScene(Clone)/";
        if (bag_) return {{"PopupManager/BagUIDialog(Clone)/Button_close", 600, 200}};
        if (!talk_) return {{lobby + "girl_state", 300, 500}, {lobby + "Button_bag", 80, 1200}};
        std::vector<TouchPoint> out{{lobby + "LobbyGirlDialogUITpl", 360, 640}};
        if (answersShown() && !answered_) {
            out.push_back({lobby + "LobbyGirlDialogUITpl/userdialog_1", 200, 900});
            out.push_back({lobby + "LobbyGirlDialogUITpl/userdialog_2", 520, 900});
        }
        return out;
    }
    std::string shownScreens() override {
        return std::string(bag_ ? "BagUIDialog, LobbyUIScene" : "LobbyUIScene") + "; top game scene: LobbyGameScene";
    }

  private:
    bool answersShown() const { return clock_ >= typedAt_ + 0.7; }
    double clock_ = 0, typedAt_ = 0, replyAt_ = 0;
    bool talk_ = false, answered_ = false, bag_ = false;
};

// The lobby's many buttons, one of which opens a carousel of five cards on its middle one; the menu docked on
// both pages leads to the lobby. A person sees the middle card and the two beside it; a tap on a side card brings
// it to the middle, and the last card's enter button opens the screen sought, two cards off at first. The back key
// and the close button lead back to the lobby too. Each order is one action, so the action a screen was first
// reached in is its step.
class CarouselClient : public QuietClient {
  public:
    static constexpr int kCards = 5, kSought = 4;

    void back() override {
        ++actions_;
        carousel_ = false;
    }
    void advance(double) override { ++actions_; }
    void dragAt(double, double, double, double) override { ++actions_; }
    void tapAt(double x, double y) override {
        ++actions_;
        for (const TouchPoint& t : touchables()) {
            if (t.x != x || t.y != y) continue;
            const std::string_view path = std::string_view(t.path).substr(page().size());
            if (path == "Button_pk") carousel_ = true, focus_ = kCards / 2;
            if (path.starts_with("Menu/") || path == "Button_close") carousel_ = false;
            for (int card = 0; card < kCards; ++card) {
                const std::string name = "Card_" + std::to_string(card);
                if (path == name) focus_ = card;
                if (path == name + "/Button_enter" && card == kSought && !reachedAt_) reachedAt_ = actions_;
            }
            return;
        }
    }
    std::vector<TouchPoint> touchables() override {
        std::vector<TouchPoint> out;
        const std::string page = this->page();
        for (int i = 0; i < 5; ++i) out.push_back({page + "Menu/Button_" + std::to_string(i), 72.0 * i, 40});
        if (!carousel_) {
            for (int i = 0; i < 36; ++i) out.push_back({page + "Button_" + std::to_string(i), 20.0 + i, 100});
            // A row of gifts that open nothing: one kind of thing to a person, however many there are.
            for (int i = 0; i < 8; ++i) out.push_back({page + "Row_gifts/Gift(Clone)", 20.0 + i, 200});
            out.push_back({page + "Button_pk", 70, 146});
            return out;
        }
        for (int card = focus_ - 1; card <= focus_ + 1; ++card) {
            if (card < 0 || card >= kCards) continue;
            const std::string name = page + "Card_" + std::to_string(card);
            const double x = 360.0 + 340 * (card - focus_);
            out.push_back({name, x, 640});
            out.push_back({name + "/Button_enter", x, 420});
        }
        out.push_back({page + "Button_close", 680, 1240});
        return out;
    }
    std::string shownScreens() override {
        return std::string(carousel_ ? "PvpEntranceUIScene" : "LobbyUIScene") + "; top game scene: LobbyGameScene";
    }
    // The action the sought screen was first opened in; 0 while it never was.
    int reachedAt() const { return reachedAt_; }

  private:
    std::string page() const {
        return carousel_ ? "SceneUIRoot/PvpEntranceUIScene(Clone)/" : "SceneUIRoot/LobbyUIScene(Clone)/";
    }
    bool carousel_ = false;
    int focus_ = kCards / 2;
    int actions_ = 0;
    int reachedAt_ = 0;
};

// A lobby of twenty buttons that open nothing and the docked menu, which opens one of four pages; each page has the
// same menu in its own top bar, under a slot and template of its own, and one button of its own.
// The back key leads to the lobby. A person who has used the menu in the lobby knows it on every page and tries
// the page's own button.
class DockedMenuClient : public QuietClient {
  public:
    static constexpr int kPages = 4, kMenu = 5;

    void back() override { page_ = 0; }
    void tapAt(double x, double y) override {
        for (const TouchPoint& t : touchables()) {
            if (t.x != x || t.y != y) continue;
            if (page_ > 0 && !tried_) {
                tried_ = true;
                ++pagesTried_;
                if (t.path.find("/Button_own_") != std::string::npos) ++ownFirst_;
            }
            const auto menu = t.path.rfind("/Row_buttons/Button_");
            if (menu != std::string::npos) {
                page_ = std::stoi(t.path.substr(menu + 20)) % kPages;
                tried_ = false;
            }
            return;
        }
    }
    std::vector<TouchPoint> touchables() override {
        std::vector<TouchPoint> out;
        const std::string screen = page_ == 0 ? "SceneUIRoot/LobbyUIScene(Clone)/"
                                              : "SceneUIRoot/Page" + std::to_string(page_) + "UIScene(Clone)/";
        const std::string menu = page_ == 0
                                     ? screen + "MainMenu_Slot/MainMenuUITpl(Clone)/Row_buttons/Button_"
                                     : screen + "TopInfo_Slot/Page" + std::to_string(page_) +
                                           "TopUITpl(Clone)/MainMenu_slot/MainMenuUITpl(Clone)/Row_buttons/Button_";
        for (int i = 0; i < kMenu; ++i) out.push_back({menu + std::to_string(i), 72.0 * i, 40});
        if (page_ == 0)
            for (int i = 0; i < 20; ++i) out.push_back({screen + "Button_" + std::to_string(i), 20.0 + i, 100});
        else
            out.push_back({screen + "Button_own_" + std::to_string(page_), 300, 600});
        return out;
    }
    std::string shownScreens() override {
        return (page_ == 0 ? std::string("LobbyUIScene") : "Page" + std::to_string(page_) + "UIScene") +
               "; top game scene: LobbyGameScene";
    }
    // Visits of a page with a tap on it, and those whose first tap was on the page's own button.
    int pagesTried() const { return pagesTried_; }
    int ownFirst() const { return ownFirst_; }

  private:
    int page_ = 0;
    bool tried_ = false;  // on this visit of the page
    int pagesTried_ = 0, ownFirst_ = 0;
};

class MonkeyRun : public testing::Test {
  protected:
    MonkeyRun() {
        standin::StandinOptions options;
        options.pushSide = std::make_unique<standin::NoPushSide>();
        options.clockStart = standin::kTestClockStart;
        server_ = std::make_unique<standin::StandinServer>(std::move(options));
        server_->start();
        control_ = std::make_unique<standin::StandinControl>(server_->baseUrl());
    }

    // The failure of a run of no steps that ends on the dialog, or empty when it passes.
    std::string endCheck(uint64_t seed, bool blocked) {
        RewardDialogClient client(blocked);
        MonkeyOptions options;
        options.steps = 0;
        options.seed = seed;
        options.faultRate = 0;
        try {
            Monkey(*control_, client, options).run();
        } catch (const MonkeyFailure& e) {
            return e.what();
        }
        return {};
    }

    // Plays a run of that many steps with sound replies. The end check may find a page's inert buttons blocked;
    // the steps before it are what the tests count.
    void play(ClientSide& client, uint64_t seed, int steps) {
        MonkeyOptions options;
        options.steps = steps;
        options.seed = seed;
        options.faultRate = 0;
        try {
            Monkey(*control_, client, options).run();
        } catch (const MonkeyFailure&) {
        }
    }

    std::unique_ptr<standin::StandinControl> control_;
    std::unique_ptr<standin::StandinServer> server_;  // last, so that it goes first
};

TEST_F(MonkeyRun, ADialogOfManyInertIconsAndOneCloseButtonIsNeverCalledBlocked) {
    for (uint64_t seed = 1; seed <= 40; ++seed) EXPECT_EQ(endCheck(seed, false), "") << "seed " << seed;
    const std::string blocked = endCheck(1, true);
    EXPECT_NE(blocked.find("input is left blocked: no tap opens anything (LobbyUIScene, RewardUIDialog"),
              std::string::npos)
        << blocked;
}

// An overlay that opens no screen and shows what can be tapped only after its animations have run, as a person
// waits to see them, is no blocked input: the check lets time pass after each tap.
TEST_F(MonkeyRun, ATalkOverWholeLobbyWhoseAnswersComeInAfterItsLineIsNeverCalledBlocked) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        TalkOverlayClient client;
        MonkeyOptions options;
        options.steps = 0;
        options.seed = seed;
        options.faultRate = 0;
        std::string failure;
        try {
            Monkey(*control_, client, options).run();
        } catch (const MonkeyFailure& e) {
            failure = e.what();
        }
        EXPECT_EQ(failure, "") << "seed " << seed;
    }
}

// A person who clicks around tries what they have not tried: the card two off the middle of a carousel behind one of
// the lobby's many buttons is reached within a run's steps for at least half the seeds (a pick of any touchable
// alike reached it for a fifth).
TEST_F(MonkeyRun, ACarouselsFarCardBehindOneOfManyLobbyButtonsIsReached) {
    constexpr int kSteps = 1500, kSeeds = 12;
    int reached = 0;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        CarouselClient client;
        play(client, seed, kSteps);
        if (client.reachedAt() > 0 && client.reachedAt() <= kSteps) ++reached;
    }
    EXPECT_GE(reached, kSeeds / 2);
}

// The menu docked on every page is one thing to a person, whatever slot and top bar of the page it sits in, so the
// taps it had in the lobby count on every page: the first tap of a visit goes to the page's own button more than a
// fifth of the time over eight seeds (28 %; with a page's menu taken for a new thing, 16 %).
TEST_F(MonkeyRun, TheMenuDockedOnEveryPageIsOneThingWhereverItSits) {
    int pages = 0, own = 0;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        DockedMenuClient client;
        play(client, seed, 300);
        pages += client.pagesTried();
        own += client.ownFirst();
    }
    ASSERT_GE(pages, 50);
    EXPECT_GE(own * 9, pages * 2) << own << " of " << pages << " visits began with a tap on the page's own button";
}

}  // namespace
}  // namespace drive
