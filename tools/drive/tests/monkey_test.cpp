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

class MonkeyEnd : public testing::Test {
  protected:
    MonkeyEnd() {
        standin::StandinOptions options;
        options.pushSide = std::make_unique<standin::NoPushSide>();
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

    std::unique_ptr<standin::StandinServer> server_;
    std::unique_ptr<standin::StandinControl> control_;
};

TEST_F(MonkeyEnd, ADialogOfManyInertIconsAndOneCloseButtonIsNeverCalledBlocked) {
    for (uint64_t seed = 1; seed <= 40; ++seed) EXPECT_EQ(endCheck(seed, false), "") << "seed " << seed;
    const std::string blocked = endCheck(1, true);
    EXPECT_NE(blocked.find("input is left blocked: no tap opens anything (LobbyUIScene, RewardUIDialog"),
              std::string::npos)
        << blocked;
}

}  // namespace
}  // namespace drive
