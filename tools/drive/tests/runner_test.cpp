#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "NoPushSide.h"
#include "QuietClient.h"
#include "Runner.h"
#include "StandinServer.h"

namespace drive {
namespace {

// A client whose every button posts "lobby/out/<button>" and toasts a failed reply's code, so the runner's
// server steps can be played without the engine.
class PostingClient : public QuietClient {
  public:
    explicit PostingClient(const std::string& server) : http_(server) {}

    // Only adds up the seconds and never sleeps, so a journey can wait an hour in no real time and
    // the test can read the sum.
    void advance(double seconds) override { advanced += seconds; }
    void login() override { post("login", {{"uid", "7"}}); }
    void tap(const std::string& target) override {
        // The tap itself succeeds and posts nothing; only the error list shows the trouble. The
        // runner has to notice it after the step, unless the next step expects the error.
        if (target == "Button_broken") {
            errors_.push_back("use of destroyed MailItem");
            return;
        }
        // Unlike the broken button, this one fails the tap at once, and the exception's text must
        // reach the journey's message.
        if (target == "Button_covered") throw ClientError("Button_covered is under MaskImage");
        post(target, {{"uid", "7"}, {"operate", "2"}, {"mail_ids", "7|"}});
    }
    void limitOrders(double seconds) override { limit = seconds; }
    // A hold of Button_slow takes as many real seconds as it holds.
    void hold(const std::string& target, double seconds) override {
        // Real time has to pass here, since the step limit is tested against a hold that truly
        // runs long; advance would add none.
        if (target == "Button_slow") std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
    // The point becomes part of the posted name, so an expected request can tell where the tap
    // landed. The casts cut off the fraction: 12.5 and 40 give "at_12_40".
    void tapAtDesign(double x, double y) override {
        post("at_" + std::to_string(int(x)) + "_" + std::to_string(int(y)), {});
    }
    void dragAtDesign(double, double, double, double) override {}
    void awaitPushLinkDown(double) override {}
    // Taps the middle of the drawn box: Hand starts at (300, 600) and is 40 by 40, so the tap goes
    // to (320, 620). A missing target and one drawn but unseen throw the same message.
    void tapDrawn(const std::string& target) override {
        auto seen = drawn(target);
        if (!seen || !seen->seen) throw ClientError(target + " is not seen");
        tapAtDesign(seen->x + seen->width / 2, seen->y + seen->height / 2);
    }
    // An empty optional means that there is no such object, which the runner reports differently
    // from a text that differs.
    std::optional<std::string> text(const std::string& target) override {
        if (target != "Text_title") return std::nullopt;
        return std::string("Mail");
    }
    std::optional<bool> visible(const std::string& target) override {
        if (target != "Text_title") return std::nullopt;
        return true;
    }
    // A guide's hand over its button, a faded label, and nothing else drawn.
    std::optional<Drawn> drawn(const std::string& target) override {
        // The boxes are chosen so that order matters. Hand's middle (320, 620) lies in Button_ok,
        // which spans 250 to 450 and 580 to 680, but Button_ok's middle (350, 630) is beyond
        // Hand's right edge at 340.
        if (target == "Hand") return Drawn{true, "", 300, 600, 40, 40};
        if (target == "Button_ok") return Drawn{true, "", 250, 580, 200, 100};
        // Present but not seen: the second field is the reason that failed steps quote. With no
        // Drawn at all they say "there is no" instead.
        if (target == "Text_title") return Drawn{false, "Text_title is drawn fully transparent", 0, 0, 0, 0};
        return std::nullopt;
    }
    // Hands out the whole list without clearing it, unlike takeErrors, so telling old toasts from
    // new ones is left to the caller.
    std::vector<std::string> toasts() override { return toasts_; }
    std::vector<HostCall> hostCalls() override { return {{"reportGameEvent", {"login", "7"}}}; }
    std::vector<std::string> takeErrors() override {
        std::vector<std::string> out;
        // The swap empties the member, so an error is handed over once and cannot fail a later
        // step again.
        out.swap(errors_);
        return out;
    }
    std::string tree(const std::string&) override { return "LobbyUIScene\n  Text_title \"Mail\"\n"; }

    double advanced = 0;
    double limit = 0;

  private:
    // Waits for the reply before returning, so a toast for a failed request is already in the list
    // when the next step looks for it.
    void post(const std::string& button, const standin::FormFields& fields) {
        auto result = http_.Post(("/lobby/out/" + button).c_str(), standin::encodeForm(fields),
                                 "application/x-www-form-urlencoded");
        // A dropped connection gives a false result and must be tested before status is read; both
        // it and a status other than 200 count as a network error.
        if (!result || result->status != 200) {
            toasts_.push_back("NET_ERROR");
        } else if (result->body.empty() || result->body[0] != 1) {
            // A first byte of 1 is success and leaves no toast; 43 gives "code 43". An empty body
            // reads the string's terminating zero and gives "code 0". The unsigned cast keeps
            // bytes above 127 from printing as negative numbers.
            toasts_.push_back("code " + std::to_string(static_cast<unsigned char>(result->body[0])));
        }
    }

    httplib::Client http_;
    std::vector<std::string> toasts_;
    std::vector<std::string> errors_;
};

class RunnerTest : public testing::Test {
  protected:
    RunnerTest() {
        standin::StandinOptions options;
        // With this push side a push step fails, which one of the failure cases below counts on.
        options.pushSide = std::make_unique<standin::NoPushSide>();
        options.clockStart = standin::kTestClockStart;
        // The options own the push side through a unique_ptr, so they have to be moved in.
        server_ = std::make_unique<standin::StandinServer>(std::move(options));
        server_->start();
        control_ = std::make_unique<standin::StandinControl>(server_->baseUrl());
        client_ = std::make_unique<PostingClient>(server_->baseUrl());
        runner_ = std::make_unique<Runner>(*control_, *client_, RunOptions{});
    }

    // The name "j" heads the failure messages, as in "j:2: ...". Parsing and running both happen
    // here, so failure catches a JourneyError from either.
    void play(const std::string& text) { runner_->run(parseJourney(text, "j", CORVALA_TEST_DIR)); }

    // The message of the step that fails, or empty when the journey passes. Each journey starts afresh.
    std::string failure(const std::string& text, RunOptions options = {}) {
        // Resetting the server and replacing the client drop old requests, toasts and errors. The
        // runner comes last because it is built on the new client, which stays in place so a test
        // can read its fields afterwards.
        control_->reset();
        client_ = std::make_unique<PostingClient>(server_->baseUrl());
        runner_ = std::make_unique<Runner>(*control_, *client_, options);
        try {
            play(text);
        } catch (const JourneyError& e) {
            return e.what();
        }
        return {};
    }

    // Members are destroyed in reverse order, so the runner goes before the client and control it
    // was built on, and the server goes last.
    std::unique_ptr<standin::StandinServer> server_;
    std::unique_ptr<standin::StandinControl> control_;
    std::unique_ptr<PostingClient> client_;
    std::unique_ptr<Runner> runner_;
};

TEST_F(RunnerTest, ServerStepsAndRequestExpectationsPass) {
    // An expected request is used up when it matches, which is why "no-request lobby/out/login"
    // passes although the login was sent earlier.
    play(
        "login\n"
        "expect screen LobbyUIScene\n"
        "expect text Text_title Mail\n"
        "expect visible Text_title\n"
        "expect host reportGameEvent login\n"
        "tap btn_receiveall\n"
        "expect request lobby/out/login uid=7\n"
        "expect request lobby/out/btn_receiveall operate=2 mail_ids=7|\n"
        "no-request lobby/out/login\n"
        "fail lobby/out/btn_receiveall 43 \"gold\"\n"
        "tap btn_receiveall\n"
        "expect toast \"code 43\"\n"
        "drop lobby/out/btn_receiveall\n"
        "tap btn_receiveall\n"
        "expect toast NET_ERROR\n"
        "reply lobby/out/btn_receiveall\n"
        "tap btn_receiveall\n"
        "expect no-request lobby/out/login\n"
        "wait 3600\n");
    EXPECT_EQ(client_->advanced, 3600);
}

TEST_F(RunnerTest, DrawnStepsTapWhereThingsAreDrawn) {
    play(
        "expect drawn Hand\n"
        "expect over Hand Button_ok\n"
        "expect unseen Text_title\n"
        "expect unseen Text_none\n"
        "tap-drawn Hand\n"
        "expect request lobby/out/at_320_620\n"
        "tap-at 12.5 40\n"
        "expect request lobby/out/at_12_40\n");
}

TEST_F(RunnerTest, FailedStepsSayWhereAndWhatWasSeen) {
    struct Case {
        const char* journey;
        const char* failure;
    };
    // The expected texts are parts of messages, so a case may stop before wording it does not care
    // about, as the push case does.
    const Case cases[] = {
        {"login\nexpect request lobby/out/login uid=8\n",
         "j:2: expect request lobby/out/login uid=8: no such request\n  saw: \n    lobby/out/login uid=7"},
        {"login\nexpect request lobby/out/login\nexpect request lobby/out/login\n",
         "j:3: expect request lobby/out/login: no such request\n  saw: nothing"},
        {"login\nno-request lobby/out/login uid=7\n",
         "j:2: expect no-request lobby/out/login uid=7: the request was sent"},
        {"expect text Text_title Post\n", "j:1: expect text Text_title Post: the text differs\n  saw: \"Mail\""},
        {"expect hidden Text_title\n", "j:1: expect hidden Text_title: Text_title is visible"},
        {"expect visible Text_none\n", "j:1: expect visible Text_none: there is no Text_none"},
        {"login\nexpect toast Hello\n", "j:2: expect toast Hello: no such toast since the last one expected"},
        {"tap Button_covered\n", "j:1: tap Button_covered: Button_covered is under MaskImage"},
        {"tap Button_broken\ntap Button_ok\n",
         "j:2: tap Button_ok: the client logged an error that no 'expect error' took\n  saw: \n    \"use of destroyed"},
        {"tap Button_broken\n", "j:1: tap Button_broken: the client logged an error"},
        {"push 100022 google.protobuf.Int32Value { value: 1 }\n", "j:1: push 100022"},
        {"reply lobby/out/x MsgNothing\n", "j:1: reply lobby/out/x MsgNothing: the server refused: "},
        {"expect drawn Text_title\n", "j:1: expect drawn Text_title: Text_title is drawn fully transparent"},
        {"expect drawn Text_none\n", "j:1: expect drawn Text_none: there is no Text_none"},
        {"expect unseen Hand\n", "j:1: expect unseen Hand: Hand is seen\n  saw: drawn from (300, 600) to (340, 640)"},
        {"expect over Button_ok Hand\n",
         "j:1: expect over Button_ok Hand: the middle of Button_ok lies outside Hand\n  saw: Button_ok is drawn "
         "around (350, 630), Hand from (300, 600) to (340, 640)"},
        {"expect over Hand Text_title\n", "j:1: expect over Hand Text_title: Text_title is drawn fully transparent"},
        {"tap-drawn Text_title\n", "j:1: tap-drawn Text_title: Text_title is not seen"},
        {"tap-at 10\n", "j:1: tap-at takes 2 argument(s), not 1"},
        {"tap-at ten 10\n", "j:1: tap-at: not a number: ten"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.journey);
        std::string seen = failure(c.journey);
        // An empty expected text would be found in any message, so journeys that should pass are
        // compared with "" instead, as below.
        EXPECT_NE(seen.find(c.failure), std::string::npos) << seen;
    }
    EXPECT_EQ(failure("tap Button_broken\nexpect error \"destroyed MailItem\"\n"), "");
}

TEST_F(RunnerTest, AStepPastItsLimitFailsByName) {
    RunOptions options;
    options.stepSeconds = 0.05;
    EXPECT_EQ(failure("hold Button_slow 0.01\n", options), "");
    EXPECT_EQ(client_->limit, 0.05) << "the client is told the step's limit, so a hung one is ended in time";
    std::string seen = failure("login\nhold Button_slow 0.2\nlogin\n", options);
    EXPECT_NE(seen.find("j:2: hold Button_slow 0.2: ran past its limit of 0.05 s"), std::string::npos) << seen;
}

TEST_F(RunnerTest, TheServerAddressMayEndInASlash) {
    control_ = std::make_unique<standin::StandinControl>(server_->baseUrl() + "/");
    // The fixture's first runner was built on the old control; failure builds another on the
    // control with the slash. The journey uses that control both to look up requests and to set a
    // failing reply.
    EXPECT_EQ(failure("login\nexpect request lobby/out/login uid=7\nfail lobby/out/x 43\n"), "");
}

}  // namespace
}  // namespace drive
