#pragma once
// Pops up by itself when a favor push raises a hero's favor level: the hero, its new favor value, the old and
// the new level badge, and the hero's bonus in the new level's two attributes before and after. Filled by
// SetInfo right after the favorability store adds it; a hero the roster does not hold leaves it unfilled.

#include <cstdint>
#include <string>

#include "FavorLevelChangeUIDialogGen.h"

class FavorLevelChangeUIDialog
    : public engine::FreshCloneable<FavorLevelChangeUIDialog, UICodeGenerate::FavorLevelChangeUIDialogGen> {
  public:
    void SetInfo(const std::string& hid, int32_t favor_value, int32_t old_level, int32_t new_level, bool vowed);

  private:
    void _SetBadge(const engine::Ref<Tavrel::UIBinder>& badge, int32_t level, bool vowed);
};
