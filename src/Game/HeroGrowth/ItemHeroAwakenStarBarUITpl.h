#pragma once
// A row of awake stars: god stars first, then lit stars, then empty ones. A bar made for fewer stars hides the
// rest (SetSlots).

#include <array>
#include <cstdint>
#include <memory>

#include "ItemHeroAwakenStarBarUITplGen.h"

class ItemHeroAwakenStarBarUITpl : public UICodeGenerate::ItemHeroAwakenStarBarUITplGen {
  public:
    static constexpr int kStars = 5;
    std::unique_ptr<engine::Component> cloneComponent() const override {
        return std::make_unique<ItemHeroAwakenStarBarUITpl>();
    }
    void OnAwake() override;
    void SetSlots(int count);
    void setStar(int32_t awake, int32_t god_awake);
    // 0 empty, 1 lit, 2 god, -1 hidden, for tests.
    int starState(int index) const;

  private:
    std::array<engine::Ref<engine::Image>, kStars> _stars{};
    std::array<int, kStars> _state{};
    int _slots = kStars;
    // A bar filled before it woke applies the stars when it wakes.
    int32_t _awake = -1, _god_awake = 0;
};
