#pragma once
// The two pieces every lineup screen shares: the lineup slot, which shows one hero of a lineup and can be
// dragged onto another slot, and the paging that lays candidate hero icons out in fixed grid pages.
//
// A slot rests in a holder node; while dragged it moves under the holder's parent and leaves a placeholder copy
// in the holder. A drop lands on another slot when the pointer is over that slot's "Image_event_mask" and the
// mask's third ancestor is not this slot's own holder. The slot then reports both positions through
// do_drop_item (the hero array scene's slot sends a request instead, by overriding _doSwap).
//
//   slot->SetNo(3);
//   slot->SetClickAction({this, &MyDialog::onSlotClicked});
//   slot->UpdateItem(hero, /*locked=*/false);

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "Game/Hero/HeroInfo.h"
#include "HeroArrayUITplGen.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "framework/ui/widgets/DragControls.h"

namespace engine {
class CanvasGroup;
class ScrollRect;
struct PointerEventData;
}  // namespace engine

// Anything a dragged hero icon can be dropped on.
class ICommonHeroArrayUITpl : public Tavrel::IHeroDropSlot {
  public:
    // The slot's position; -1 in the hero array scene means no particular slot.
    virtual int32_t cur_slot_position() const = 0;
};

class CommonHeroArrayUITpl : public engine::FreshCloneable<CommonHeroArrayUITpl, UICodeGenerate::HeroArrayUITplGen>,
                             public ICommonHeroArrayUITpl {
  public:
    static constexpr int kStars = 5;
    static constexpr float kDraggedAlpha = 0.5f;
    static constexpr int kHolderDepth = 3;

    using ClickAction = engine::Callback<void(const HeroRef&, int32_t, bool)>;
    using DropAction = engine::Callback<void(int32_t, int32_t)>;

    bool lock_main_hero_drag = false;
    bool is_draging = false;
    // Reports a swap: the dragged slot's position, then the target's.
    DropAction do_drop_item;

    void OnAwake() override;

    int32_t cur_slot_position() const override { return _ui_slot_position; }
    bool is_main_hero_pos() const { return _hero_info && _hero_info->position == 1; }
    std::string hid() const { return _hero_info ? _hero_info->hid : std::string(); }
    bool IsLocked() const { return !_hero_info && _locked; }
    bool IsSlotEmpty() const { return !_hero_info; }
    const HeroRef& heroInfo() const { return _hero_info; }
    CommonHeroArrayUITpl* placeholder() const { return copy.get(); }

    void SetNo(int32_t no);
    void SetClickAction(ClickAction action) { _on_click_icon = std::move(action); }
    virtual void UpdateItem(const HeroRef& hero, bool locked);
    void UpdateLevel();
    void UpdateHp(float value);
    void UpdateMp(float value);
    float hp() const { return _hp; }
    void InitMainHeroStar(int32_t awake, int32_t god_awake);
    // Puts the slot back into its holder at rest.
    void ResetUI();

    // The drag handlers, also called by tests with a made-up event.
    void OnBeginDrag(engine::PointerEventData& e);
    void OnDrag(engine::PointerEventData& e);
    void OnEndDrag(engine::PointerEventData& e);
    void OnCancel();
    void OnClick();

  protected:
    virtual bool _canNotDrag() const;
    virtual bool _canDrop() const;
    // Finds the slot under the pointer and swaps with it, else goes back to rest.
    virtual void DoDropItem(engine::Node* under_pointer);
    virtual void _doSwap(CommonHeroArrayUITpl& target);
    static CommonHeroArrayUITpl* slotOf(engine::Node* hit);

  private:
    void UpdateSlot();
    void ShowSlot();
    void setShowsHero(bool show);

    engine::Ref<engine::CanvasGroup> canvas_group;
    engine::Ref<engine::Node> all_icon_root_transform;
    engine::Ref<engine::Node> cur_slot_transform;
    int32_t _ui_slot_position = 0;
    ClickAction _on_click_icon;
    engine::Ref<CommonHeroArrayUITpl> copy;
    HeroRef _hero_info;
    bool _locked = false;
    float _hp = 1, _mp = 1;
};

// Lays candidate icons out in pages of a fixed grid, its columns centred, inside a scroll view whose scrolling it
// turns off. A page never has fewer than one cell, so paging never divides by zero.
class HeroArrayIconPage : public engine::Cloneable<HeroArrayIconPage> {
  public:
    static constexpr int kMarginX = 20;
    static constexpr int kMarginY = 40;

    HeroArrayIconPage() = default;
    HeroArrayIconPage(const HeroArrayIconPage& other) : Cloneable(other) {}

    engine::Callback<void(const std::string&, int32_t)> OnDropHeroIconBottom;

    void RefreshPageSize(engine::ScrollRect* view);
    // Sets the grid for a view of the given size (what RefreshPageSize does with the view's rectangle).
    void SetPanelSize(glm::vec2 size);
    void ResetPage() { _page = 0; }
    void PrevPage();
    void NextPage(int hero_count);

    int page() const { return _page; }
    int cell_max() const { return _cell_max; }
    int col() const { return _col; }
    int row() const { return _row; }
    glm::ivec2 size() const { return _size; }
    glm::ivec2 space() const { return _space; }
    glm::ivec2 offset() const { return _offset; }
    // The local position of the n-th icon of a page.
    glm::vec2 cellPosition(int n) const;
    // The [first, last) indexes of the current page in a list of count entries.
    std::pair<int, int> pageRange(int count) const;

  private:
    glm::vec2 _panel_size{0, 0};
    int _page = 0;
    glm::ivec2 _size{110, 110};
    glm::ivec2 _space{20, 40};
    glm::ivec2 _offset{75, 95};
    int _col = 1, _row = 1, _cell_max = 1;
};
