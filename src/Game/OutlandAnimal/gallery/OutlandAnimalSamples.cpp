// Gallery samples of the outland animal screens, over the sample player's animals and portal.
#include "Game/OutlandAnimal/AnimalProxy.h"
#include "Game/OutlandAnimal/ui/AnimalHeartUIScene.h"
#include "Game/OutlandAnimal/ui/AnimalMapUIScene.h"
#include "Game/OutlandAnimal/ui/AnimalShowUIDialog.h"
#include "Game/OutlandAnimal/ui/AnimalStoryUIDialog.h"
#include "Game/OutlandAnimal/ui/AnimalUIScene.h"
#include "Game/OutlandAnimal/ui/AnimalUnlockUIScene.h"
#include "Game/OutlandAnimal/ui/WarcraftCityUIScene.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/UIManager.h"

namespace {
// Tansy, trained for a while; Garron, whose acquisition reward waits; Pip, whose favour is enough to befriend her.
constexpr int32_t kTansy = 1001;
constexpr int32_t kGarron = 1002;
constexpr int32_t kPip = 1005;
}  // namespace

GALLERY_SAMPLE(AnimalMapUIScene) { AnimalMapUIScene::Open(); }

// The page with its feeding panel open.
GALLERY_SAMPLE(AnimalUIScene) {
    AnimalProxy::getInstance().SetShowAnimal(kTansy);
    AnimalUIScene::Open(kTansy);
    if (auto* scene = Tavrel::UIManager::instance().GetUI<AnimalUIScene>()) scene->ChooseTrain(TrainType::FEED);
}

GALLERY_SAMPLE(AnimalUnlockUIScene) {
    AnimalProxy::getInstance().SetShowAnimal(kPip);
    AnimalUnlockUIScene::Open(kPip);
}

GALLERY_SAMPLE(AnimalStoryUIDialog) {
    AnimalProxy::getInstance().SetShowAnimal(kGarron);
    AnimalUIScene::Open(kGarron);
    AnimalStoryUIDialog::Open(kGarron);
}

GALLERY_SAMPLE(AnimalHeartUIScene) { AnimalHeartUIScene::Open(); }

GALLERY_SAMPLE(WarcraftCityUIScene) { WarcraftCityUIScene::Open(); }

GALLERY_SAMPLE(WarcraftCityTaskUIDialog) {
    WarcraftCityUIScene::Open();
    WarcraftCityTaskUIDialog::Open();
}

GALLERY_SAMPLE(AnimalShowUIDialog) {
    WarcraftCityUIScene::Open();
    AnimalShowUIDialog::Open();
}
