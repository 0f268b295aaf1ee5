// Gallery samples of the lobby's dialogs.
#include "Game/Arena/ArenaProxy.h"
#include "Game/Arena/ui/ArenaUIScene.h"
#include "Game/Common/gallery/SampleData.h"
#include "Game/Hero/ui/HeroUIScene.h"
#include "Game/Item/Thing.h"
#include "Game/Lobby/ui/FaqUIDialog.h"
#include "Game/Lobby/ui/HowToGetUIDialog.h"
#include "Game/Lobby/ui/LevelUpUIDialog.h"
#include "Game/Lobby/ui/RewardUIDialog.h"
#include "Game/Lobby/ui/TitleRewardUIDialog.h"
#include "Game/Player/User.h"
#include "framework/ui/GallerySample.h"

namespace {
constexpr int kFaq = 1;
// The hero experience that a level-up lacks: the dialog the hero page opens.
constexpr int kHeroExp = static_cast<int>(ServerShared::MoneyType::HERO_EXP);
// The arena's currency, which the arena shop asks for.
constexpr int kMedal = static_cast<int>(ServerShared::MoneyType::MEDAL);
constexpr int kEssence = static_cast<int>(ServerShared::MoneyType::ESSENCE);
}  // namespace

GALLERY_SAMPLE(RewardUIDialog) { ThingManager::ShowThingsInDialog(sample::rewards()); }

// A title's possible rewards, two rows of them.
GALLERY_SAMPLE(TitleRewardUIDialog) {
    TitleRewardUIDialog::Open("1:1:5000|1:2:50|5:3000004:3|5:10001:5|5:10002:2|5:10003:4|5:10004:1|5:10009:2");
}

// Over the page that asks for it, with what the player owns.
GALLERY_SAMPLE(HowToGetUIDialog) {
    if (auto hero = sample::firstHero()) HeroProxy::getInstance().setShowHero(hero, false);
    HeroUIScene::Open();
    HowToGetUIDialog::Open(
        makeThing(ThingType::Money, sample::thing(ThingType::Money, kHeroExp, User::getMoney(kHeroExp))));
}
// The essence an armour's strengthening spends, over the hero's armour page.
GALLERY_SAMPLE_OF(HowToGetUIDialog, "essence") {
    if (auto hero = sample::firstHero()) HeroProxy::getInstance().setShowHero(hero, false);
    HeroUIScene::Open();
    HowToGetUIDialog::Open(
        makeThing(ThingType::Money, sample::thing(ThingType::Money, kEssence, User::getMoney(kEssence))));
}
GALLERY_SAMPLE_OF(HowToGetUIDialog, "medals") {
    ArenaProxy::getInstance().day_first_enter = false;
    ArenaUIScene::Open();
    HowToGetUIDialog::Open(
        makeThing(ThingType::Money, sample::thing(ThingType::Money, kMedal, User::getMoney(kMedal))));
}

GALLERY_SAMPLE(FaqUIDialog) { FaqUIDialog::Open(kFaq); }

// The player's level-change announcement, as the level the sample player has just reached arrives.
GALLERY_SAMPLE(LevelUpUIDialog) { User::observer.update(User::OBSERVER_LEVEL_CHANGE); }
// "Tap to close" fades in a moment after the new level shows.
GALLERY_OPENING(LevelUpUIDialog, Tavrel::gallery::framesOf(LevelUpUIDialog::kTipsDelay + LevelUpUIDialog::kTipsFade));
