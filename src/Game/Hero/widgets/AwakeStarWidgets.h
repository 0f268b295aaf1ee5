#pragma once
// The awake stars of a hero. ItemHeroAwakenStarUITpl is one star in one of three looks; ItemHeroAwakenStarBarUITpl
// is a row of them, as the skill tab, the awakening result and the god awakening show them.
//
//   bar->setStarCount(hero.awake_info->awake_max());
//   bar->setStar(hero.awake_info->awake(), hero.awake_info->god_awake());
//
// A star below the awake count is red, or coloured when it is also below the god-awake count; the rest are
// empty. A god-awake count above the awake count colours at most the awake stars. A row collects its stars
// when it wakes, in child order, up to the first missing child; what was set before that is applied then.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "ItemHeroAwakenStarBarUITplGen.h"
#include "ItemHeroAwakenStarUITplGen.h"

// Shared with the server.
enum class AwakeStarType : int32_t { NONE = 0, EMPTY = 1, RED = 2, CLOUR = 3 };

class ItemHeroAwakenStarUITpl
    : public engine::FreshCloneable<ItemHeroAwakenStarUITpl, UICodeGenerate::ItemHeroAwakenStarUITplGen> {
  public:
    void OnAwake() override;
    // Shows the look of the type and hides the others; NONE hides all three.
    void ShowStar(AwakeStarType type);
    AwakeStarType shown() const { return _type; }

  private:
    std::map<AwakeStarType, engine::Ref<engine::Image>> _dic_type__star_go;
    AwakeStarType _type = AwakeStarType::NONE;
};

class ItemHeroAwakenStarBarUITpl
    : public engine::FreshCloneable<ItemHeroAwakenStarBarUITpl, UICodeGenerate::ItemHeroAwakenStarBarUITplGen> {
  public:
    void OnAwake() override;
    // Shows the first count stars and hides the rest.
    void setStarCount(int32_t count);
    void setStar(int32_t awake, int32_t god_awake);

    int starCount() const { return static_cast<int>(_lst_star.size()); }
    // The look of star i, NONE when it is hidden or missing.
    AwakeStarType starType(int index) const;

  private:
    static AwakeStarType typeAt(int index, int32_t awake, int32_t god_awake);
    void apply();

    std::vector<engine::Ref<ItemHeroAwakenStarUITpl>> _lst_star;
    int32_t _count = -1;
    int32_t _awake = -1, _god_awake = 0;
};
