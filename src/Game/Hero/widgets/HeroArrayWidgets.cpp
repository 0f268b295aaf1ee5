#include "Game/Hero/widgets/HeroArrayWidgets.h"

#include <algorithm>
#include <cmath>

#include "Game/Common/PictureUtils.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "Game/Player/User.h"
#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/widgets/InputControls.h"

namespace {
const engine::Registered<engine::Component, HeroArrayIconPage> kPage{"HeroArrayIconPage"};
constexpr const char* kJobIconPrefix = "Assets/Textures/UIResources/Common/~pictures/Icon/Job/img_job";

void show(const engine::Ref<engine::Image>& image, bool visible) {
    if (image) image->node()->setActive(visible);
}
template <class T>
void showNode(const engine::Ref<T>& widget, bool visible) {
    if (widget) widget->node()->setActive(visible);
}
}  // namespace

void CommonHeroArrayUITpl::OnAwake() {
    HeroArrayUITplGen::OnAwake();
    all_icon_root_transform = node()->parent() ? node()->parent()->parent() : nullptr;
    // Only the hit area takes touches, so a dragged slot never hides the slot under it.
    if (auto backdrop = node()->getComponent<engine::Image>()) backdrop->setRaycastTarget(false);
    if (c_image_event_mask) {
        auto* drag = c_image_event_mask->node()->getOrAddComponent<Tavrel::TestDrag>();
        drag->OnBeginDragAction = [this](engine::PointerEventData& e) { OnBeginDrag(e); };
        drag->OnDragAction = [this](engine::PointerEventData& e) { OnDrag(e); };
        drag->OnEndDragAction = [this](engine::PointerEventData& e) { OnEndDrag(e); };
        drag->OnPointerEnterAcion = [](engine::PointerEventData&) {};
        drag->OnCancelAction = [this] { OnCancel(); };
        drag->OnClickAction = [this](engine::PointerEventData&) { OnClick(); };
    }
    if (c_canvasgroup_content) canvas_group = c_canvasgroup_content->node()->getOrAddComponent<engine::CanvasGroup>();
    UpdateSlot();
    UpdateHp(1);
    UpdateMp(1);
}

void CommonHeroArrayUITpl::UpdateSlot() {
    cur_slot_transform = node()->parent();
    UpdateItem(_hero_info, _locked);
}

void CommonHeroArrayUITpl::SetNo(int32_t no) {
    _ui_slot_position = no;
    if (c_text_no) c_text_no->setText(std::to_string(no));
}

void CommonHeroArrayUITpl::setShowsHero(bool visible) {
    show(c_icon_job_bg, visible);
    show(c_image_progress_bg, visible);
    show(c_icon_job, visible);
    showNode(c_layout_red_star, visible);
    showNode(c_layout_star, visible);
    showNode(c_hero_level_text, visible);
}

void CommonHeroArrayUITpl::UpdateItem(const HeroRef& hero, bool locked) {
    ResetUI();
    show(c_image_bg, false);
    _hero_info = hero;
    _locked = locked;
    if (hero && !locked) {
        setShowsHero(true);
        if (c_icon_job)
            c_icon_job->setSprite(Utils::loadSprite(kJobIconPrefix + std::to_string(hero->job) + ".png", ownerKey()));
        if (c_text_name) c_text_name->setText(hero->is_main_hero ? User::name : hero->name());
        showNode(c_text_no, false);
        show(c_image_lock, false);
        UpdateLevel();
        auto face = Utils::loadUserFace(Heroes::avatar(hero->cid, hero->skin_cid), ownerKey());
        if (c_image_avatar) {
            c_image_avatar->setSprite(face);
            c_image_avatar->node()->setActive(face != nullptr);
        }
        if (hero->is_main_hero) {
            engine::Ptr<MainHeroAwakeConfig> row = MainHeroAwakeConfig::Get(hero->awake_info->awake());
            InitMainHeroStar(row ? row->hero_star : 0, 0);
        } else {
            InitMainHeroStar(hero->awake_info->awake(), hero->awake_info->god_awake());
        }
        return;
    }
    if (c_text_name) c_text_name->setText("");
    setShowsHero(false);
    show(c_image_avatar, false);
    showNode(c_text_no, !locked);
    show(c_image_lock, locked);
}

void CommonHeroArrayUITpl::UpdateLevel() {
    if (_hero_info && c_hero_level_text) c_hero_level_text->setText("Lv." + std::to_string(_hero_info->level));
}

void CommonHeroArrayUITpl::UpdateHp(float value) {
    _hp = value;
    if (c_progressbar_hp) c_progressbar_hp->setFillAmount(value);
}

void CommonHeroArrayUITpl::UpdateMp(float value) {
    _mp = value;
    if (c_progressbar_mp) c_progressbar_mp->setFillAmount(value);
}

void CommonHeroArrayUITpl::InitMainHeroStar(int32_t awake, int32_t god_awake) {
    const std::array<engine::Ref<engine::Image>, kStars> slots = {c_image_star1, c_image_star2, c_image_star3,
                                                                  c_image_star4, c_image_star5};
    const std::array<engine::Ref<engine::Image>, kStars> red = {c_image_red_star1, c_image_red_star2, c_image_red_star3,
                                                                c_image_red_star4, c_image_red_star5};
    for (const auto& star : slots) {
        if (!star) continue;
        star->setAlpha(0);
        star->node()->setActive(false);
    }
    for (int i = 0; i < kStars; ++i) {
        const auto& star = red[static_cast<std::size_t>(i)];
        if (!star) continue;
        bool shown = i < awake;
        star->setAlpha(shown ? 1.0f : 0.0f);
        star->node()->setActive(shown);
        if (shown)
            star->setSprite(Utils::loadSprite(i < god_awake ? IconHero02UITpl::kStarColour : IconHero02UITpl::kStarRed,
                                              ownerKey()));
    }
}

void CommonHeroArrayUITpl::ResetUI() {
    if (!cur_slot_transform) return;
    if (node()->parent() != cur_slot_transform.get()) node()->setParent(cur_slot_transform.get(), false);
    node()->setLocalPosition({0, 0});
    if (canvas_group) {
        canvas_group->setAlpha(1);
        canvas_group->setBlocksRaycasts(true);
    }
    is_draging = false;
}

bool CommonHeroArrayUITpl::_canNotDrag() const {
    if (is_draging || !_hero_info) return true;
    return lock_main_hero_drag && _hero_info->is_main_hero;
}

bool CommonHeroArrayUITpl::_canDrop() const {
    if (_hero_info) return !(lock_main_hero_drag && _hero_info->is_main_hero);
    return !_locked;
}

void CommonHeroArrayUITpl::ShowSlot() {
    if (!copy && cur_slot_transform) {
        engine::Node* cloned = node()->clone(cur_slot_transform.get());
        cloned->setName(node()->name() + " copy");
        cloned->setLocalPosition({0, 0});
        auto found = cloned->getComponent<CommonHeroArrayUITpl>();
        copy = found ? found.get() : nullptr;
    }
    if (!copy) return;
    copy->node()->setActive(true);
    copy->node()->setLocalPosition({0, 0});
    if (auto group = copy->node()->getOrAddComponent<engine::CanvasGroup>()) group->setBlocksRaycasts(false);
    copy->UpdateItem(nullptr, false);
}

void CommonHeroArrayUITpl::OnBeginDrag(engine::PointerEventData&) {
    if (_canNotDrag()) return;
    ShowSlot();
    is_draging = true;
    if (all_icon_root_transform) {
        node()->setParent(all_icon_root_transform.get(), true);
        node()->setAsLastSibling();
    }
    if (canvas_group) {
        canvas_group->setAlpha(kDraggedAlpha);
        canvas_group->setBlocksRaycasts(false);
    }
}

void CommonHeroArrayUITpl::OnDrag(engine::PointerEventData& e) {
    if (!is_draging || !all_icon_root_transform) return;
    glm::vec2 local;
    if (engine::events::screenPointToLocal(all_icon_root_transform.get(), e.position, local, e.pressCamera.get()))
        node()->setLocalPosition(local);
}

void CommonHeroArrayUITpl::OnEndDrag(engine::PointerEventData& e) {
    if (!is_draging) return;
    DoDropItem(e.objectUnderPointer());
    if (canvas_group) {
        canvas_group->setAlpha(1);
        canvas_group->setBlocksRaycasts(true);
    }
    is_draging = false;
}

CommonHeroArrayUITpl* CommonHeroArrayUITpl::slotOf(engine::Node* hit) {
    if (!hit || hit->name() != Tavrel::DragHeroIcon::kDropTargetName) return nullptr;
    auto slot = hit->getComponentInParent<CommonHeroArrayUITpl>();
    return slot ? slot.get() : nullptr;
}

void CommonHeroArrayUITpl::DoDropItem(engine::Node* under_pointer) {
    CommonHeroArrayUITpl* target = nullptr;
    if (under_pointer) {
        // The third ancestor of a slot's hit area is the holder; the slot's own holder also holds its placeholder.
        engine::Node* holder = under_pointer;
        for (int i = 0; i < kHolderDepth && holder; ++i) holder = holder->parent();
        if (holder != cur_slot_transform.get()) target = slotOf(under_pointer);
        engine::log::debug("DoDropItem {}", target ? target->node()->name() : std::string("null"));
    }
    if (target && target->_canDrop()) {
        _doSwap(*target);
        ResetUI();
        return;
    }
    ResetUI();
}

void CommonHeroArrayUITpl::_doSwap(CommonHeroArrayUITpl& target) {
    do_drop_item(cur_slot_position(), target.cur_slot_position());
}

void CommonHeroArrayUITpl::OnCancel() { ResetUI(); }

void CommonHeroArrayUITpl::OnClick() {
    if (is_draging) return;
    _on_click_icon(_hero_info, _ui_slot_position, _locked);
}

void HeroArrayIconPage::RefreshPageSize(engine::ScrollRect* view) {
    if (!view) return;
    for (engine::Node* up = view->node()->parent(); up; up = up->parent())
        if (auto group = up->getComponent<engine::VerticalLayoutGroup>()) {
            engine::layout::rebuildImmediate(up);
            break;
        }
    engine::Rect rect = view->node()->rect();
    SetPanelSize({rect.width, rect.height});
    view->setHorizontal(false);
    view->setVertical(false);
    if (engine::Node* content = view->content())
        if (auto grid = content->getComponent<engine::GridLayoutGroup>()) grid->setEnabled(false);
}

void HeroArrayIconPage::SetPanelSize(glm::vec2 size) {
    _panel_size = size;
    // A view too small for one icon still holds one, so paging never divides by zero.
    _col = std::max(1, static_cast<int>(std::floor((size.x - kMarginX) / static_cast<float>(_size.x + _space.x))));
    _row = std::max(1, static_cast<int>(std::floor((size.y - kMarginY) / static_cast<float>(_size.y + _space.y))));
    _cell_max = _row * _col;
    // The columns stand centred in the view, at least the margin in from its left.
    const float grid = static_cast<float>(_col * _size.x + (_col - 1) * _space.x);
    _offset.x = static_cast<int>(std::max(static_cast<float>(kMarginX), (size.x - grid) / 2)) + _size.x / 2;
}

void HeroArrayIconPage::PrevPage() { _page = std::max(0, _page - 1); }

void HeroArrayIconPage::NextPage(int hero_count) {
    int pages = static_cast<int>(std::ceil(static_cast<double>(hero_count) / static_cast<double>(_cell_max)));
    _page = pages < 2 ? 0 : std::min(pages - 1, _page + 1);
}

glm::vec2 HeroArrayIconPage::cellPosition(int n) const {
    return {static_cast<float>(_offset.x + (n % _col) * (_size.x + _space.x)),
            static_cast<float>(-(n / _col) * (_size.y + _space.y) - _offset.y)};
}

std::pair<int, int> HeroArrayIconPage::pageRange(int count) const {
    int first = _page * _cell_max;
    return {std::min(first, count), std::min((_page + 1) * _cell_max, count)};
}
