/*
 * Draws an item on a square icon, loads its picture in the background and answers taps or holds
 * with the screen's handlers and the item tip. Both showThing forms set `thing_id`, bind the
 * widgets if needed, let display fill the parts that are ready at once, and leave the picture to
 * _ShowIcon. A tap goes through handlesEvent to OnPointerClick; the click-tip class adds ShowTips
 * after it, while the touch-tip class counts held frames in update. The flag `_if_can_click` is
 * shared by all of these.
 */
#include "Game/Item/widgets/UIThing.h"

#include "Game/Item/widgets/ClickTipsIcon.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Item/ItemScreens.h"
#include "Game/Item/ItemSprites.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingHooks.h"
#include "engine/core/Log.h"
#include "engine/core/StartOverInstance.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Raycast.h"
#include "framework/assets/AssetsHost.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/InputManager.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/core/StringUtil.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/EngineUIEx.h"

namespace {

using WidgetRefs::show;

constexpr const char* kIconTemplate = "Common/Tpl/UIThingUITpl";
// All three classes use one template; iconTemplate looks its path up by class name, so each pool
// builds icons from the entry of its own class.
const Tavrel::ScreenClass<UIThing> kIcon{kIconTemplate};
const Tavrel::ScreenClass<UIThingClickTips> kClickTipsIcon{kIconTemplate};
const Tavrel::ScreenClass<UIThingTouchTips> kTouchTipsIcon{kIconTemplate};

constexpr const char* kFaceFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Face/";
constexpr const char* kFramePath = "Assets/Textures/UIResources/Common/~pictures/Icon/Quality/img_quality_frame.png";
constexpr const char* kDebrisMarkPath = "Assets/Textures/UIResources/Common/~pictures/Icon/img_debris_mark.png";
constexpr const char* kTeenFaceFolder = "Assets/Textures/UIResources/Common/~pictures/Teen/Icon/Face/";

engine::Color colorOf(const Tavrel::ColorUtil::Rgba& c) { return {c.r, c.g, c.b, c.a}; }

// In review mode a picture in the face folder is taken from the teen folder under the same file
// name; any other path comes back unchanged, which _ShowIcon uses to tell whether there is a
// second picture to fall back on.
std::string reviewPath(std::string path) {
    if (!Tavrel::AssetsHost::isReview()) return path;
    auto at = path.find(kFaceFolder);
    if (at != std::string::npos) path.replace(at, std::string_view(kFaceFolder).size(), kTeenFaceFolder);
    return path;
}

template <class T>
void clearIcon(T* icon) {
    icon->clear();
}

// The icon of a pool comes from the screen template of its own class.
template <class T>
engine::Node* iconTemplate() {
    auto path = Tavrel::UIManager::instance().GetUIPath(Tavrel::screenClassName<T>());
    return Tavrel::uiHost().instantiateTemplate(path);
}
}  // namespace

void UIThing::OnAwake() {
    UIThingUITplGen::OnAwake();
    _canvas_group = node()->getComponent<engine::CanvasGroup>().get();
    show(c_text_name, true);
    if (c_image_quality_frm)
        c_image_quality_frm->setSprite(ItemSprites::loadNow(kFramePath, static_cast<int>(ownerKey())));
    if (c_image_debris) c_image_debris->setSprite(ItemSprites::loadNow(kDebrisMarkPath, static_cast<int>(ownerKey())));
    auto size = node()->sizeDelta();
    auto scale = node()->localScale();
    // The tip offset needs the size as drawn, so the scale is included: an icon 100 wide at scale
    // 0.5 counts as 50.
    _ui_width = size.x * scale.x;
    _ui_height = size.y * scale.y;
}

// An empty `c_image_icon` stands for "nothing bound yet". OnAwake is virtual, so a derived icon's
// own binding runs here too.
void UIThing::ensureBound() {
    if (!c_image_icon && node()) OnAwake();
}

void UIThing::showThing(ThingPtr shown, bool show_mask, bool show_name, bool show_double_bonues, bool show_red_dot,
                        bool show_frame) {
    // A null item is stored as well, which stops onIconClick and the tip, but the picture, texts
    // and `thing_id` stay as they were.
    thing = shown;
    if (!shown) return;
    ensureBound();
    // Must be set before display, because _SetQualityLevel finds the item's row by it.
    thing_id = shown->thing_id();
    int quality = std::max(1, shown->quality());
    display(quality, shown->thing_type(), shown->count(), shown->name(), shown->tag(), show_name, show_mask,
            show_double_bonues, show_red_dot, show_frame);
    _ShowIcon(shown->icon_path());
}

// Shows an item from loose values. `thing` is not touched, so onIconClick and the tip depend on
// what it already holds, while func_click gets the new id.
void UIThing::showThing(int id, const std::string& icon_path, int quality, ThingType thing_type, int count,
                        bool showMask, bool show_name, const std::string& name, const std::string& tag) {
    thing_id = id;
    ensureBound();
    display(quality, static_cast<int>(thing_type), count, name, tag, show_name, showMask, false, false, true);
    _ShowIcon(icon_path);
}

void UIThing::display(int quality, int thing_type, int count, const std::string& name, const std::string& tag,
                      bool show_name, bool show_mask, bool show_double_bonues, bool show_red_dot, bool show_frame) {
    // The one-argument form only writes the text; the other one would also change the count of the
    // item in `thing`.
    setCount(count);
    if (c_text_name)
        c_text_name->setText(show_name
                                 ? Tavrel::ColorUtil::makeRichTextColor(Tavrel::StringUtil::LimitLength(name), quality)
                                 : std::string());
    if (c_text_tag) c_text_tag->setText(tag);
    show(c_text_tag, !tag.empty());
    show(c_image_debris,
         thing_type == static_cast<int>(ThingType::Debris) || thing_type == static_cast<int>(ThingType::GodDebris));
    _SetQualityLevel(thing_type);
    if (c_image_quality_frm) c_image_quality_frm->setColor(colorOf(Tavrel::ColorUtil::getColor(quality)));
    if (c_image_quality_bg) {
        std::string path = Utils::getQualityBgPath(quality, thing_type);
        auto sprite = ItemSprites::loadNow(path, static_cast<int>(ownerKey()));
        // A missing background is logged and then set all the same, so a reused icon does not keep
        // the background of the item before it.
        if (!sprite)
            engine::log::error("sprite is null, quality:{}, thing_type{}, quality_bg_path:{}, hash_code:{}", quality,
                               thing_type, path, ownerKey());
        c_image_quality_bg->setSprite(sprite);
    }
    show(c_image_mask, show_mask);
    show(c_image_double, show_double_bonues);
    show(c_image_quality_frm, show_frame);
    show(c_image_red_point, show_red_dot);
}

// Picks the badge from the item's row. A hero's shard is looked up among the heroes by its own
// `thing_id`; other kinds, and ids without a row, stay at level 0 and get no badge.
void UIThing::_SetQualityLevel(int thing_type) {
    int level = 0;
    if (thing_type == static_cast<int>(ThingType::Hero) || thing_type == static_cast<int>(ThingType::Debris)) {
        if (auto row = ThingRows::find(ThingType::Hero, thing_id)) level = row->level;
    } else if (thing_type == static_cast<int>(ThingType::GodDebris)) {
        // Quality is moved up by one, so quality 3 gives level 4 and a row without a quality still
        // gives level 1.
        if (auto row = ThingRows::find(ThingType::GodDebris, thing_id)) level = row->quality.value_or(0) + 1;
    }
    if (!c_image_quality_level_frame) return;
    // Hiding also removes a badge left by the item shown before.
    if (level < 1) return show(c_image_quality_level_frame, false);
    // Levels above the highest mark share it: level 12 uses the picture of level 9.
    std::string path = Utils::GetHeroQualityLevelFramePath(std::min(level, kMaxQualityLevelMark));
    c_image_quality_level_frame->setSprite(ItemSprites::loadNow(path, static_cast<int>(ownerKey())));
    show(c_image_quality_level_frame, true);
}

void UIThing::_ShowIcon(const std::string& icon_path) {
    // The same picture asked again while it loads or shows stays as it is.
    if (icon_path == _icon_path_shown && !icon_path.empty()) return;
    // Noted before the load ends, so a repeated call for the same picture does not start a second
    // load.
    _icon_path_shown = icon_path;
    // Each request takes a new number and its callbacks compare it on arrival. If request 1 is
    // still loading when request 2 starts, the late sprite of 1 finds the number at 2 and is
    // dropped.
    int request = ++_show_icon_idx;
    // Hidden until the new sprite arrives, otherwise the old picture would stand in the new item's
    // frame.
    show(c_image_icon, false);
    std::string path = reviewPath(icon_path);
    // The callbacks hold a Ref and not a bare `this`, since the icon may be destroyed before the
    // load answers.
    engine::Ref<UIThing> self = this;
    auto apply = [self, request](engine::Shared<engine::Sprite> sprite) {
        UIThing* icon = self.get();
        if (!icon || icon->_show_icon_idx != request || !icon->c_image_icon) return;
        icon->c_image_icon->setSprite(sprite);
        show(icon->c_image_icon, true);
    };
    ItemSprites::load(path, static_cast<int>(ownerKey()), [self, request, path, icon_path, apply](auto sprite) {
        UIThing* icon = self.get();
        if (!icon || icon->_show_icon_idx != request) return;
        // With equal paths there is no other picture to try, so the result is applied even when it
        // is null.
        if (sprite || path == icon_path) return apply(sprite);
        // The teen folder has no such picture, so the original path is loaded. The request number
        // is kept, and apply checks it again because this load can be late too.
        ItemSprites::load(icon_path, static_cast<int>(icon->ownerKey()), apply);
    });
}

void UIThing::setCount(int count) {
    constexpr int kShownFrom = 2;
    if (!c_text_count) return;
    c_text_count->setText(count < kShownFrom ? std::string()
                                             : Tavrel::Num2StrUtil::fromNumber(count, Tavrel::NumberFormatType::UNIT));
}

// Unlike the one-argument form this one shows a count of 1. The item is updated first, even when
// the template has no count text.
void UIThing::setCount(int count, bool show_zero) {
    if (thing) thing->count(count);
    if (!c_text_count) return;
    c_text_count->setText(count > 0 || show_zero
                              ? Tavrel::Num2StrUtil::fromNumber(count, Tavrel::NumberFormatType::UNIT)
                              : std::string());
}

void UIThing::SetCountVisible(bool value) { show(c_text_count, value); }

void UIThing::SetSizeDelta(int size) { node()->setSizeDelta({size, size}); }

void UIThing::SetGrey(bool value) {
    if (c_image_icon) Tavrel::EngineUIEx::SetGrey(c_image_icon.get(), value);
}

void UIThing::SetAllGrey(bool value) {
    SetGrey(value);
    if (c_image_quality_bg) Tavrel::EngineUIEx::SetGrey(c_image_quality_bg.get(), value);
    if (c_image_quality_frm) Tavrel::EngineUIEx::SetGrey(c_image_quality_frm.get(), value);
}

// The text goes in as given, without the length limit and quality colour that display puts on a
// name.
void UIThing::resetName(const std::string& name) {
    if (!c_text_name) return;
    c_text_name->setText(name);
    show(c_text_name, true);
}

void UIThing::setColor(engine::Color color) {
    if (c_text_count) c_text_count->setColor(color);
    if (c_text_name) c_text_name->setColor(color);
}

void UIThing::hideThing() {
    if (c_text_name) c_text_name->setText("");
    if (c_text_count) c_text_count->setText("");
    show(c_image_icon, false);
    // Without this, showing the same picture again would return early in _ShowIcon and leave it
    // hidden.
    _icon_path_shown.clear();
}

// Resets the handlers, the click flag and the alpha only. The picture and its remembered path
// stay, so a reused icon asked for the same picture needs no new load.
void UIThing::clear() {
    func_click = {};
    onIconClick = {};
    _if_can_click = true;
    if (_canvas_group) _canvas_group->setAlpha(1);
}

void UIThing::ShowQualityBg(bool value) { show(c_image_quality_bg, value); }

// Finds the nearest UI root, starting at the icon's own node, and remembers it. A miss is not
// remembered, so an icon that has no root yet can find one on a later call.
Tavrel::DepthSortUIRoot* UIThing::uiRoot() {
    if (_ui_root) return _ui_root.get();
    for (engine::Node* at = node(); at; at = at->parent())
        if (auto root = at->getComponent<Tavrel::DepthSortUIRoot>()) {
            _ui_root = root.get();
            return root.get();
        }
    return nullptr;
}

void UIThing::ShowTips() {
    Tavrel::DepthSortUIRoot* root = uiRoot();
    if (!root) return;
    // From the icon's middle, wherever its pivot lies: an icon pinned by its right edge opens the tip as far in
    // as one pinned by its middle.
    auto screen = engine::localToScreen(*node(), std::nullopt, root->ui_camera());
    if (!screen) return;
    // The point goes from the icon to the screen and back into the root's space through the same
    // camera, because tipsPosition reads the side of the root from the signs of the coordinates.
    auto local = engine::screenToLocal(*root->node(), *screen, root->ui_camera());
    if (!local) return;
    glm::ivec2 at = tipsPosition(*local, _ui_width, _ui_height);
    // openThingKindTip gets the item first; the common item tip opens only when it returns false.
    if (thing && !openThingKindTip(thing, at.x, at.y)) Tavrel::openScreen(ItemTipScreen{thing, at.x, at.y});
}

// Moves the tip from the icon's middle toward the root's origin on both axes. If the tip were 400
// by 300 and the icon 100 by 100, ox would be 150 and oy 200, so an icon at (300, -120) gets its
// tip at (150, 80): right edges in line, the tip directly above the icon. A coordinate of exactly
// 0 is moved in the positive direction.
glm::ivec2 UIThing::tipsPosition(glm::vec2 point, float ui_width, float ui_height) {
    constexpr float kHalfTipWidth = ItemTipScreen::kWidth / 2;
    constexpr float kHalfTipHeight = ItemTipScreen::kHeight / 2;
    int ox = static_cast<int>(kHalfTipWidth - ui_width * 0.5f);
    int oy = static_cast<int>(ui_height * 0.5f + kHalfTipHeight);
    int x = static_cast<int>(point.x);
    int y = static_cast<int>(point.y);
    return {point.x > 0 ? x - ox : x + ox, point.y > 0 ? y - oy : y + oy};
}

void UIThing::HideTips() { Tavrel::openScreen(ItemTipScreen{}); }

// Only clicks are filtered; for other kinds, such as the pointer down and exit of the touch icon,
// the answer is yes.
bool UIThing::handlesEvent(const std::type_info& kind) const {
    return kind != typeid(engine::IPointerClickHandler) || answersClicks();
}

void UIThing::OnPointerClick(engine::PointerEventData&) {
    if (!_if_can_click) return;
    postSound("btn_click");
    // One tap can reach both handlers: first this one with the id, then onIconClick if an item is
    // held.
    func_click(thing_id);
    if (thing) onIconClick(thing);
}

UIThingClickTips* attachClickTips(const engine::Ref<Tavrel::UIBinder>& cell) {
    if (!cell) return nullptr;
    engine::Node* node = cell->node();
    // Looked up first because the click-tip icon is itself a UIThing and must not be taken for the
    // plain one below.
    if (auto found = node->getComponent<UIThingClickTips>()) return found.get();
    // Two icons on one node would both answer its taps and write to the same widgets. Handlers and
    // the item set on the plain icon are not carried over, so set them on the returned one.
    if (auto plain = node->getComponent<UIThing>()) plain->destroy();
    return node->addComponent<UIThingClickTips>();
}

void UIThingClickTips::OnPointerClick(engine::PointerEventData& e) {
    UIThing::OnPointerClick(e);
    // The flag is read again after the handlers have run, so a handler that turns clicks off also
    // keeps the tip closed.
    if (_if_can_click) ShowTips();
}

UIThingPool::UIThingPool() : SceneObjectPoolAutoSetTemplate(&iconTemplate<UIThing>, {}, {}, {}, &clearIcon<UIThing>) {}

UIThingPool& UIThingPool::getInstance() {
    return engine::instanceUntilStartOver<UIThingPool>([] { return new UIThingPool; });
}

UIThingClickTipsPool::UIThingClickTipsPool()
    : SceneObjectPoolAutoSetTemplate(&iconTemplate<UIThingClickTips>, {}, {}, {}, &clearIcon<UIThingClickTips>) {}

UIThingClickTipsPool& UIThingClickTipsPool::getInstance() {
    return engine::instanceUntilStartOver<UIThingClickTipsPool>([] { return new UIThingClickTipsPool; });
}

UIThingTouchTipsPool::UIThingTouchTipsPool()
    : SceneObjectPoolAutoSetTemplate(&iconTemplate<UIThingTouchTips>, {}, {}, {}, &clearIcon<UIThingTouchTips>) {}

UIThingTouchTipsPool& UIThingTouchTipsPool::getInstance() {
    return engine::instanceUntilStartOver<UIThingTouchTipsPool>([] { return new UIThingTouchTipsPool; });
}

void UIThingTouchTips::onPointerDown(engine::PointerEventData&) {
    _if_pointer_down = true;
    _frame_pointer_down = 0;
}

// Leaving the icon ends the hold at any stage, so the count cannot go on until the next press.
void UIThingTouchTips::onPointerExit(engine::PointerEventData&) {
    _if_can_click = true;
    _if_pointer_down = false;
    HideTips();
}

void UIThingTouchTips::update() {
    UIThing::update();
    if (!_if_pointer_down) return;
    // Tested before the frame count: once the tip is open the count is past FRAME_SHOW_TIPS, and
    // the return below would hide the release.
    if (Tavrel::InputManager::getTouchUp()) {
        _if_pointer_down = false;
        HideTips();
        _if_can_click = true;
        return;
    }
    if (_frame_pointer_down > FRAME_SHOW_TIPS) return;
    // The press starts at 0 and each update adds one, so the 61st update finds 60 and opens the
    // tip. The count then moves on to 61, which keeps the tip from being opened again during the
    // same hold.
    if (_frame_pointer_down == FRAME_SHOW_TIPS) {
        _if_can_click = false;
        ShowTips();
    }
    ++_frame_pointer_down;
}

void UIThingTouchTips::clear() {
    UIThing::clear();
    // An icon that goes back to the pool while pressed would otherwise go on counting and open a
    // tip on the next screen.
    _if_pointer_down = false;
}
