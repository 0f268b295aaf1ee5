#pragma once
// The campaign page that a sample opens under its own screen. Closed, the page brings its waiting look (the
// lineup's row) back only a second after it left the top: the next screen to open it would picture it without the
// row that a run of that screen alone shows. The gallery's close brings the look back at once.

#include "Game/Campaign/ui/DungeonUIScene.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/UIManager.h"

namespace sample {

inline void campaignPageLeftWhole() {
    Tavrel::gallery::undoOnClose([] {
        if (auto* page = dynamic_cast<DungeonUIScene*>(
                Tavrel::UIManager::instance().peekUI(Tavrel::screenClassName<DungeonUIScene>())))
            page->ShowWaitingLookNow();
    });
}

inline void openCampaignPage() {
    DungeonUIScene::Open();
    campaignPageLeftWhole();
}

}  // namespace sample
