// The level-up dialog: one dialog for a burst of level changes, held back while a fight forbids it.

#include "Game/Lobby/ui/LevelUpUIDialog.h"
#include "Game/Lobby/ui/LobbyUIScene.h"
#include "Game/Player/User.h"
#include "LobbyKit.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"

using namespace lobbytest;

namespace {

// Turns seconds into frame counts for uitest::frames: 60 / 10 gives 6 frames, a tenth of a second.
constexpr int kFramesPerSecond = 60;

class LevelUp : public LobbyKit {
  protected:
    void SetUp() override {
        LobbyKit::SetUp();
        User::id = 7;
        User::level = 12;
        Tavrel::SceneManager::instance().pushScene<LobbyUIScene>();
        LevelUpUIDialog::Initialize();
    }
    // The level is written before the code fires, so whoever is called by the observer already
    // reads the new one.
    void levelTo(int level) {
        User::level = level;
        User::observer.update(User::OBSERVER_LEVEL_CHANGE);
    }
    int shownDialogs() const { return Tavrel::PopUpManager::instance().getPopUpTplCount(); }
    std::string shownLevel() const {
        // The dialog is used without a null check, so call this only after shownDialogs() has
        // counted one.
        auto* dialog = Tavrel::UIManager::instance().GetUI<LevelUpUIDialog>();
        auto texts = textsUnder(dialog->node()->find("Text_Level"));
        return texts.empty() ? "" : texts[0];
    }
};

TEST_F(LevelUp, ABurstOfChangesShowsOneDialogWithTheLevelReached) {
    levelTo(13);
    uitest::frames(kFramesPerSecond / 10);
    // The second change comes 6 frames after the first, well inside the half second, so both
    // belong to one burst.
    levelTo(14);
    EXPECT_EQ(shownDialogs(), 0) << "nothing before half a second";
    uitest::frames(kFramesPerSecond);
    EXPECT_EQ(shownDialogs(), 1);
    EXPECT_EQ(shownLevel(), "14");
    shot("level-up.png");
}

TEST_F(LevelUp, AFightHoldsTheDialogUntilItEnds) {
    LevelUpUIDialog::ShouldNotShow();
    levelTo(13);
    // Sixty frames are twice the usual half second, so a dialog still missing here is missing
    // because of the hold and not the delay.
    uitest::frames(kFramesPerSecond);
    EXPECT_EQ(shownDialogs(), 0);
    EXPECT_TRUE(LevelUpUIDialog::waiting());
    // This call lets the held dialog go and returns true for it; with nothing left waiting, the
    // later call returns false.
    EXPECT_TRUE(LevelUpUIDialog::CheckShouldShow());
    uitest::frames(2);
    EXPECT_EQ(shownDialogs(), 1);
    EXPECT_FALSE(LevelUpUIDialog::CheckShouldShow()) << "shown once";
}

}  // namespace
