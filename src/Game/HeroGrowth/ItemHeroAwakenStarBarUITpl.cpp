/*
 * Fills a fixed row of five star images from two counts. SetSlots decides how many images stay
 * active and setStar picks a sprite for each of those, so the slot count goes in first. Both keep
 * their arguments, which lets OnAwake apply them once the images are bound.
 */
#include "Game/HeroGrowth/ItemHeroAwakenStarBarUITpl.h"

#include "Game/Common/PictureUtils.h"
#include "engine/render/Image.h"

namespace {
constexpr const char* kStarFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Star/";
constexpr const char* kEmpty = "img_star_gray.png";
constexpr const char* kLit = "img_star_red.png";
constexpr const char* kGod = "img_star_clour.png";
enum State { HIDDEN = -1, EMPTY = 0, LIT = 1, GOD = 2 };
}  // namespace

void ItemHeroAwakenStarBarUITpl::OnAwake() {
    ItemHeroAwakenStarBarUITplGen::OnAwake();
    _stars = {c_image_star1, c_image_star2, c_image_star3, c_image_star4, c_image_star5};
    SetSlots(_slots);
    if (_awake >= 0) setStar(_awake, _god_awake);
}

void ItemHeroAwakenStarBarUITpl::SetSlots(int count) {
    _slots = count;
    for (int i = 0; i < kStars; ++i)
        if (_stars[i]) _stars[i]->node()->setActive(i < count);
}

void ItemHeroAwakenStarBarUITpl::setStar(int32_t awake, int32_t god_awake) {
    _awake = awake;
    _god_awake = god_awake;
    for (int i = 0; i < kStars; ++i) {
        if (i >= _slots) {
            _state[i] = HIDDEN;
            continue;
        }
        // God stars win over lit ones in the same place: with five slots, awake 4 and god_awake 2
        // give 2, 2, 1, 1, 0.
        _state[i] = i < god_awake ? GOD : i < awake ? LIT : EMPTY;
        const char* file = _state[i] == GOD ? kGod : _state[i] == LIT ? kLit : kEmpty;
        if (_stars[i]) _stars[i]->setSprite(Utils::loadSprite(std::string(kStarFolder) + file, ownerKey()));
    }
}

int ItemHeroAwakenStarBarUITpl::starState(int index) const {
    return index >= 0 && index < kStars ? _state[index] : HIDDEN;
}
