// The every-button run over a client made in code: what it calls a press that came to nothing, which calls of a
// press it names, the lists of what is meant and what still fails held to the presses, and the rows of a list
// pressed once.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "Buttons.h"
#include "QuietClient.h"

namespace drive {
namespace {

// One dialog whose buttons each do one thing when pressed: a toast, a call, a text changed, a screen opened, a
// shake or an effect over before the run looks, or nothing. What a press did lasts until the screens close, as a
// client's would. The dialog's figure idles by itself all the while.
class PressClient : public QuietClient {
  public:
    enum class Does {
        Nothing,
        Toast,
        Call,
        MovingCall,
        Text,
        Screen,
        Cover,
        Float,
        Voice,
        Once,
        Shake,
        Effect,
        ShakeBelow,  // shakes the lobby below the dialog
        HiddenText,  // changes a text inside a tab that is not shown
        ShowTab,     // shows that tab
        SentOnClose  // the text changes, and the choice is sent, moving the account, as the dialog closes
    };
    std::map<std::string, Does> offered;  // by path below the dialog
    std::vector<std::string> calls;       // made by the presses, in order
    int restarts = 0;

    std::vector<std::string> screenClasses() override { return {"ItemIconUITpl", "ShopUIDialog"}; }
    void open(const std::string& screen, bool) override { open_ = screen == "ShopUIDialog"; }
    void closeScreens() override {
        if (open_ && pressed_ == Does::SentOnClose) calls.push_back(sentOnClose_), held_ = true;
        open_ = false, pressed_.reset();
    }
    void restart() override { ++restarts, covered_ = false, onceUsed_ = false, held_ = false; }
    void advance(double) override {
        if (open_) plays_.push_back("PopupManager/ShopUIDialog(Clone)/Figure: idle");
    }
    std::vector<std::string> takePlays() override { return std::exchange(plays_, {}); }
    bool screenShown(const std::string& screen) override { return open_ && screen == "ShopUIDialog"; }
    std::string shownScreens() override {
        return std::string("screens shown: ") + (open_ ? "ShopUIDialog" : "none") +
               (pressed_ == Does::Screen ? ", TipsUIDialog" : "") + "; top page: LobbyUIScene";
    }
    std::vector<TouchPoint> pressables() override {
        std::vector<TouchPoint> out;
        if (covered_) return out;
        double y = 0;
        for (const auto& [path, does] : offered) out.push_back({"PopupManager/ShopUIDialog(Clone)/" + path, 10, y++});
        return out;
    }
    void tapAt(double, double y) override {
        auto it = offered.begin();
        std::advance(it, static_cast<long>(y));
        pressed_ = it->second;
        // Every button clicks as it is pressed; a hero speaks from a clip of his own.
        sounds_.push_back("btn_click");
        sounds_.push_back("ui/click.wav");
        if (pressed_ == Does::Voice) sounds_.push_back("HeroVoice/knight_2.ogg");
        if (pressed_ == Does::Toast) toasts_.push_back("Not enough gems");
        // Something inside the screen that covers it and outlives its closing, gone with the client.
        if (pressed_ == Does::Cover) covered_ = true;
        // What a client does once and then holds (a report fetched, a view chosen), for any button that asks it.
        if (pressed_ == Does::Once) onceTook_ = !onceUsed_, onceUsed_ = true;
        if (pressed_ == Does::Call || pressed_ == Does::MovingCall) calls.push_back(it->first);
        if (pressed_ == Does::SentOnClose) sentOnClose_ = it->first;
        if (pressed_ == Does::Shake) plays_.push_back("PopupManager/ShopUIDialog(Clone)/Image_chain: tween");
        if (pressed_ == Does::ShakeBelow) plays_.push_back("SceneUIRoot/LobbyUIScene(Clone)/Figure: tween");
        if (pressed_ == Does::Effect)
            plays_.push_back("OverrideUIRoot/PSCanvas/PSRoot/skill_hit(Clone): Skill/skill_hit.objecttemplate");
    }
    std::vector<std::string> toasts() override { return toasts_; }
    std::vector<std::string> sounds() override { return sounds_; }
    std::string tree(const std::string& root) override {
        // A log the screen lifts onto the layer over the screens when it opens.
        if (root.ends_with("Float Layer"))
            return std::string("Float Layer\n  EntityHpBar\n") + (pressed_ == Does::Float ? "  BattleLogUITpl\n" : "");
        return std::string("ShopUIDialog\n  Text_count \"") +
               (pressed_ == Does::Text || pressed_ == Does::Cover || pressed_ == Does::SentOnClose || held_ ||
                        (pressed_ == Does::Once && onceTook_)
                    ? "2"
                    : "1") +
               "\"\n  Panel_gifts" + (pressed_ == Does::ShowTab ? "" : " (inactive)") + "\n    Text_gift \"" +
               (pressed_ == Does::HiddenText || pressed_ == Does::ShowTab ? "2" : "1") + "\"\n";
    }
    // How many of the presses' calls moved the account.
    int moves() const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [this](const std::string& call) {
            return offered.at(call) == Does::MovingCall || offered.at(call) == Does::SentOnClose;
        }));
    }

  private:
    bool open_ = false, covered_ = false, onceUsed_ = false, onceTook_ = false;
    bool held_ = false;  // a choice sent as the dialog closed, which the client holds until it starts again
    std::optional<Does> pressed_;
    std::string sentOnClose_;
    std::vector<std::string> toasts_, sounds_, plays_;
};

struct Pressing {
    PressClient client;
    ButtonsServer server;
    ButtonsOptions options;
    std::set<std::string> unanswered;  // the calls no rule was written for, by the button that makes them
    int notedMoves = 0;

    Pressing() {
        server.lastCall = [this] { return static_cast<int64_t>(client.calls.size()); };
        server.callsSince = [this](int64_t since) {
            std::vector<PressCall> out;
            for (size_t i = static_cast<size_t>(since); i < client.calls.size(); ++i)
                out.push_back(
                    {"lobby/out/buy", unanswered.contains(client.calls[i]) ? "empty success" : "buy.txtpb:3"});
            return out;
        };
        server.unanswered = [this] {
            std::vector<std::string> out;
            for (const std::string& call : client.calls)
                if (unanswered.contains(call)) out.push_back("lobby/out/buy");
            return out;
        };
        server.noteAccounts = [this] { notedMoves = client.moves(); };
        server.accountsMoved = [this] { return client.moves() != notedMoves; };
        server.putBack = [] {};
        server.busy = [] { return false; };
        options.account = "the sample player";
        options.login = [] {};
    }
    int play(std::ostringstream& out) { return pressEveryButton(client, server, options, out); }
};

TEST(Buttons, APressThatComesToNothingFailsUnlessItIsMeant) {
    using Does = PressClient::Does;
    enum class Listed { No, Meant, Known };
    struct Case {
        Does does;
        Listed listed;
        int code;
        const char* says;
    } cases[] = {
        {Does::Toast, Listed::No, 0, "ShopUIDialog | Button_buy | toast \"Not enough gems\""},
        {Does::Call, Listed::No, 0, "ShopUIDialog | Button_buy | call lobby/out/buy (buy.txtpb:3)"},
        {Does::Text, Listed::No, 0, "ShopUIDialog | Button_buy | changes Text_count \"1\" -> \"2\""},
        {Does::Screen, Listed::No, 0, "ShopUIDialog | Button_buy | opens TipsUIDialog"},
        {Does::Voice, Listed::No, 0, "ShopUIDialog | Button_buy | plays HeroVoice/knight_2.ogg\n"},
        {Does::Float, Listed::No, 0, "ShopUIDialog | Button_buy | changes BattleLogUITpl shown over the screen"},
        // What the press set moving on the dialog or among the effects, over before the run looks; not what idles
        // on the dialog by itself, nor what moves on the page below it.
        {Does::Shake, Listed::No, 0, "ShopUIDialog | Button_buy | moves Image_chain (tween)\n"},
        {Does::Effect, Listed::No, 0,
         "ShopUIDialog | Button_buy | moves the effect skill_hit (Skill/skill_hit.objecttemplate)\n"},
        {Does::ShakeBelow, Listed::No, 1, "ShopUIDialog | Button_buy | FAULT: nothing came of it"},
        {Does::Nothing, Listed::No, 1, "ShopUIDialog | Button_buy | FAULT: nothing came of it"},
        // What changes inside a tab that is not shown, a player does not see; the tab shown, he does.
        {Does::HiddenText, Listed::No, 1, "ShopUIDialog | Button_buy | FAULT: nothing came of it"},
        {Does::ShowTab, Listed::No, 0, "ShopUIDialog | Button_buy | changes (more nodes) Panel_gifts\n"},
        {Does::Nothing, Listed::Meant, 0, "ShopUIDialog | Button_buy | nothing, as meant: the tab already shown"},
        {Does::Nothing, Listed::Known, 0, "FAULT: nothing came of it (a known failure: the tab already shown)"},
        // A line of either list for a press that does something no longer holds: it is named for its removal.
        {Does::Toast, Listed::Meant, 0, "meant, line 4: ShopUIDialog | Button_buy answers no press that came to"},
        {Does::Toast, Listed::Known, 0, "known failure, line 4: ShopUIDialog | Button_buy answers no press that still"},
    };
    for (const Case& c : cases) {
        Pressing run;
        run.client.offered = {{"Button_buy", c.does}};
        const MeantPress line{"ShopUIDialog", "Button_buy", "the tab already shown", 4};
        if (c.listed == Listed::Meant) run.options.meant = {line};
        if (c.listed == Listed::Known) run.options.known = {line};
        std::ostringstream out;
        EXPECT_EQ(run.play(out), c.code) << out.str();
        EXPECT_TRUE(Says(out, c.says));
    }
}

TEST(Buttons, ACallNoRuleWasWrittenForFailsThePressThatMadeIt) {
    Pressing run;
    run.client.offered = {{"Button_buy", PressClient::Does::Call}, {"Button_sell", PressClient::Does::Call}};
    run.unanswered = {"Button_sell"};
    std::ostringstream out;
    EXPECT_EQ(run.play(out), 1);
    EXPECT_TRUE(Says(out, "ShopUIDialog | Button_buy | call lobby/out/buy (buy.txtpb:3)\n"));
    EXPECT_TRUE(Says(out,
                     "ShopUIDialog | Button_sell | call lobby/out/buy (empty success); FAULT: no rule was "
                     "written for the call lobby/out/buy\n"));
}

TEST(Buttons, TheRowsOfAListArePressedOnceAndAPressThatMovedTheAccountIsNotSeenByTheNext) {
    Pressing run;
    run.client.offered = {{"Scroll/ItemGoodsUITpl-1/Button_buy", PressClient::Does::MovingCall},
                          {"Scroll/ItemGoodsUITpl-2/Button_buy", PressClient::Does::MovingCall},
                          {"Scroll/ItemGoodsUITpl(Clone)/Button_info", PressClient::Does::Screen},
                          {"Tab_shop", PressClient::Does::Text}};
    std::ostringstream out;
    EXPECT_EQ(run.play(out), 0) << out.str();
    EXPECT_EQ(run.client.calls, std::vector<std::string>{"Scroll/ItemGoodsUITpl-1/Button_buy"});
    EXPECT_TRUE(Says(out, "ShopUIDialog | Scroll/ItemGoodsUITpl/Button_buy | call lobby/out/buy"));
    EXPECT_TRUE(Says(out, "ShopUIDialog | Scroll/ItemGoodsUITpl/Button_info | opens TipsUIDialog"));
    EXPECT_TRUE(Says(out, "3 buttons pressed on 1 screens"));
    // The purchase moved the account: the client starts again before the next press, once.
    EXPECT_EQ(run.client.restarts, 1);
}

// What one press left in the client is gone for the next on a client started again, once: a cover over the screen
// that outlives its closing, and what the client does once and then holds (a report fetched), which the second of
// two presses asking it would otherwise show as nothing new.
TEST(Buttons, WhatAnEarlierPressLeftInTheClientIsGoneForTheNextOnAClientStartedAgain) {
    using Does = PressClient::Does;
    struct Case {
        Does first, second;
        const char* says;
    } cases[] = {
        {Does::Cover, Does::Toast, "ShopUIDialog | Button_b | toast \"Not enough gems\""},
        {Does::Once, Does::Once, "ShopUIDialog | Button_b | changes Text_count \"1\" -> \"2\""},
    };
    for (const Case& c : cases) {
        Pressing run;
        run.client.offered = {{"Button_a", c.first}, {"Button_b", c.second}};
        std::ostringstream out;
        EXPECT_EQ(run.play(out), 0) << out.str();
        EXPECT_TRUE(Says(out, c.says));
        EXPECT_TRUE(Says(out, "0 not offered again"));
        EXPECT_EQ(run.client.restarts, 1);
    }
}

// A choice the dialog sends as it closes moves the account then: the next press starts from a client started
// again, which does not show it, and so a button that does nothing is named.
TEST(Buttons, WhatAPressSentAsItsScreenClosedIsNotSeenByTheNext) {
    Pressing run;
    run.client.offered = {{"Button_a", PressClient::Does::SentOnClose}, {"Button_b", PressClient::Does::Nothing}};
    std::ostringstream out;
    EXPECT_EQ(run.play(out), 1) << out.str();
    EXPECT_TRUE(
        Says(out, "ShopUIDialog | Button_a | closing it calls lobby/out/buy (buy.txtpb:3); changes Text_count"));
    EXPECT_TRUE(Says(out, "ShopUIDialog | Button_b | FAULT: nothing came of it"));
}

TEST(Buttons, AButtonIsNamedByItsPathBelowItsScreenWithTheRowsOfAListAsOne) {
    EXPECT_EQ(buttonName("PopupManager/DepthSortUIRoot/TaskUIDialog(Clone)/task_tabs/Toggle_main", "TaskUIDialog"),
              "task_tabs/Toggle_main");
    EXPECT_EQ(buttonName("SceneUIRoot/HeroUIScene/Scroll/ItemHeroUITpl(Clone)/Button_go", "HeroUIScene"),
              "Scroll/ItemHeroUITpl/Button_go");
    EXPECT_EQ(buttonName("X/TaskUIDialog/Content/ItemTaskUITpl-300101/UIThingUITpl_2", "TaskUIDialog"),
              "Content/ItemTaskUITpl/UIThingUITpl_2");
    // The top bar is no button of the dialog over it, nor is one of another screen with a longer name.
    EXPECT_EQ(buttonName("SceneUIRoot/UserInfoTopUITpl/Button_close", "TaskUIDialog"), "");
    EXPECT_EQ(buttonName("PopupManager/TaskUIDialogEx/Button_close", "TaskUIDialog"), "");
}

TEST(Buttons, TheListOfWhatIsMeantIsReadLineByLineEachPlayersSectionByHimAlone) {
    const std::filesystem::path file = ::testing::TempDir() + "buttons-meant.txt";
    std::ofstream(file) << "# comment\n\nTaskUIDialog@daily | task_tabs/Toggle_daily | the tab already shown\n"
                        << "[new account]\nHeroArrayUIScene | Slot_3/Image_event_mask | an empty place\n"
                        << "[sample player]\nArenaUIScene | Button_Rank | the ranking is shown\n";
    const MeantPress everyones{"TaskUIDialog@daily", "task_tabs/Toggle_daily", "the tab already shown", 3};
    EXPECT_EQ(
        readMeantPresses(file, "new account"),
        (std::vector<MeantPress>{everyones, {"HeroArrayUIScene", "Slot_3/Image_event_mask", "an empty place", 5}}));
    EXPECT_EQ(readMeantPresses(file, "sample player"),
              (std::vector<MeantPress>{everyones, {"ArenaUIScene", "Button_Rank", "the ranking is shown", 7}}));
    std::ofstream(file, std::ios::app) << "TaskUIDialog | no reason\n";
    EXPECT_THROW(readMeantPresses(file, "sample player"), std::runtime_error);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace drive
