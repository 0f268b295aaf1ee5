#pragma once
// The hero archive, the list of every hero the game knows.
// Opened from the main menu bar and the lobby by pushing it on the scene stack.

#include <string>

#include "Game/Hero/HeroUIScene.h"
#include "engine/core/NotBuiltYet.h"

class HeroArchiveUIScene {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default. Until the archive
    // page exists its entry leads to the page of the shown hero, the main hero by default.
    static void Open(const std::string& param = {}) {
        NotBuiltYet("hero archive");
        HeroUIScene::Open();
    }
};
