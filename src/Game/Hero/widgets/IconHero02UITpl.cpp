#include "Game/Hero/widgets/IconHero02UITpl.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/widgets/HeroArrayWidgets.h"
#include "engine/assets/Asset.h"
#include "engine/core/StartOverInstance.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "framework/assets/AssetManager.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/StringUtil.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/EngineUIEx.h"

namespace {
const Tavrel::ScreenClass<IconHero02UITpl> kIconClass{IconHero02UITpl::OBJECT_TEMPLATE_PATH};
constexpr const char* kDragRootName = "Root";
constexpr int kGodStarOffset = 5;

void show(const engine::Ref<engine::Image>& image, bool visible) {
    if (image) image->node()->setActive(visible);
}
}  // namespace

void IconHero02UITpl::OnAwake() {
    UICodeGenerate::IconHero02UITplGen::OnAwake();
    _lst_img_quality_level = {
        c_image_quality_level_frame_1, c_image_quality_level_frame_2, c_image_quality_level_frame_3,
        c_image_quality_level_frame_4, c_image_quality_level_frame_5, c_image_quality_level_frame_6,
        c_image_quality_level_frame_7, c_image_quality_level_frame_8, c_image_quality_level_frame_9};
    _lst_img_icon_quality_level = {c_image_quality_level_1, c_image_quality_level_2, c_image_quality_level_3,
                                   c_image_quality_level_4, c_image_quality_level_5, c_image_quality_level_6,
                                   c_image_quality_level_7, c_image_quality_level_8, c_image_quality_level_9};
    _lst_star_image = {c_image_red_star1, c_image_red_star2, c_image_red_star3, c_image_red_star4, c_image_red_star5};
    _lst_star_slot = {c_image_star1, c_image_star2, c_image_star3, c_image_star4, c_image_star5};
}

void IconHero02UITpl::UpdateTileListItemData(const HeroRef& hero, bool show_level, bool is_grey_icon,
                                             bool is_grey_quality) {
    _hero_info = hero;
    _show_level = show_level;
    refreshDrag();
    if (!hero) return;
    UpdateTileListItemData(hero->hero_config, hero->skin_cid, hero->awake_info->awake(), hero->awake_info->god_awake(),
                           is_grey_icon, is_grey_quality, true);
}

void IconHero02UITpl::UpdateTileListItemData(engine::Ptr<HeroConfig> config, int32_t skin_cid, int32_t hero_awake,
                                             int32_t god_awake, bool is_grey_icon, bool is_grey_qulity,
                                             bool isshowhead) {
    if (!config) return;
    if (_canvas_group) {
        _canvas_group->setBlocksRaycasts(true);
        _canvas_group->setAlpha(1);
    }
    SetGrayMaterial(is_grey_icon);
    c_layout_red_star->node()->setActive(true);
    c_layout_star->node()->setActive(true);
    if (isshowhead) loadFace(Heroes::avatar(config->cid, skin_cid));
    c_text_name->setText(Tavrel::StringUtil::LimitLength(_hero_info ? _hero_info->name() : config->name()));
    c_image_icon_job->node()->setActive(false);

    int32_t stars = hero_awake, god_stars = god_awake, quality = config->quality_level;
    auto fromMainRow = [&](int32_t awake) {
        if (engine::Ptr<MainHeroAwakeConfig> row = MainHeroAwakeConfig::Get(awake)) {
            stars = row->hero_star;
            quality = row->quality_level;
            god_stars = stars - kGodStarOffset;
        }
    };
    if (_hero_info && _hero_info->is_main_hero)
        fromMainRow(_hero_info->awake_info->awake());
    else if (_hero_info)
        quality = _hero_info->quality_level();
    else if (config->isMain())
        fromMainRow(hero_awake);
    _InitStar(stars, god_stars);
    if (_hero_info && _hero_info->if_advance)
        if (engine::Ptr<GodHeroConfig> god = GodHeroConfig::Get(_hero_info->cid)) quality = god->quality_level;
    SetQualityLevel(quality, is_grey_qulity);

    c_hero_level_text->node()->setActive(false);
    c_image_level_bg->node()->setActive(false);
    if (_hero_info && _show_level) {
        c_hero_level_text->node()->setActive(true);
        c_image_level_bg->node()->setActive(true);
        UpdateLevel();
    }
}

void IconHero02UITpl::_InitStar(int32_t awake, int32_t god_awake) {
    for (const auto& slot : _lst_star_slot) slot->setAlpha(0);
    if (awake > 0 && !c_image_star_bg->node()->activeInHierarchy()) {
        c_image_star_bg->setEnabled(false);
        c_image_star_bg->node()->setActive(true);
        c_image_star_bg->node()->setAsLastSibling();
    }
    for (int i = 0; i < kStars; ++i) {
        const auto& star = _lst_star_image[i];
        star->setAlpha(i < awake ? 1.0f : 0.0f);
        if (i >= awake) continue;
        star->setSprite(pictureSprite(i < god_awake ? kStarColour : kStarRed, static_cast<int>(ownerKey())));
    }
}

void IconHero02UITpl::SetQualityLevel(int32_t quality_level, bool is_grey_qulity) {
    for (int i = 0; i < kQualityMarks; ++i) {
        bool selected = i + 1 == quality_level;
        show(_lst_img_quality_level[i], selected);
        Tavrel::EngineUIEx::SetGrey(_lst_img_quality_level[i].get(), is_grey_qulity);
        show(_lst_img_icon_quality_level[i], selected);
    }
}

void IconHero02UITpl::SetGrayMaterial(bool value) {
    Tavrel::EngineUIEx::SetGrey(c_image_icon.get(), value);
    for (const auto& mark : _lst_img_icon_quality_level) Tavrel::EngineUIEx::SetGrey(mark.get(), value);
}

engine::Shared<engine::Sprite> IconHero02UITpl::pictureSprite(const std::string& path, int owner_key) {
    return Utils::loadSprite(path, owner_key);
}

void IconHero02UITpl::loadFace(const std::string& face) {
    int request = ++_face_request;
    c_image_icon->node()->setActive(false);
    engine::Ref<IconHero02UITpl> self(this);
    // The icon may be refilled or destroyed before the picture arrives: only the latest request of a live icon
    // lands.
    Utils::loadUserFaceAsync(face, ownerKey(), [self, request](engine::Shared<engine::Sprite> sprite) {
        IconHero02UITpl* icon = self.get();
        if (!icon || request != icon->_face_request || !sprite) return;
        icon->c_image_icon->setSprite(sprite);
        icon->c_image_icon->node()->setActive(true);
    });
}

void IconHero02UITpl::UpdateMonsterIcon(const std::string& picture_name) { loadFace(picture_name); }

void IconHero02UITpl::SetNameVisible(bool value) { c_text_name->node()->setActive(value); }

void IconHero02UITpl::setName(const std::string& text) { c_text_name->setText(text); }

void IconHero02UITpl::HiddenQualityLevel() { c_sceneobject_quality_level->node()->setActive(false); }

void IconHero02UITpl::HiddenImageStar() {
    c_image_star_bg->node()->setActive(false);
    c_layout_star->node()->setActive(false);
}

void IconHero02UITpl::HiddenLevelBg() { c_image_level_bg->node()->setActive(false); }

void IconHero02UITpl::UpdateLevel() {
    if (_hero_info) c_hero_level_text->setText("Lv." + std::to_string(_hero_info->level));
}

void IconHero02UITpl::OnBind() {
    UICodeGenerate::IconHero02UITplGen::OnBind();
    if (!c_button_icon) return;
    engine::takeTouchesWhileListened(
        *c_button_icon, this, [](const IconHero02UITpl& icon) { return icon.OnClickHeroIcon || icon.OnClickIcon; });
}

void IconHero02UITpl::_OnClickButton_icon() {
    if (OnClickHeroIcon && _hero_info) OnClickHeroIcon(_hero_info);
    if (OnClickIcon) OnClickIcon();
}

void IconHero02UITpl::EnableDrag(bool enable) {
    if (!drag_hero_icon) {
        _canvas_group = node()->getOrAddComponent<engine::CanvasGroup>();
        if (c_image_icon) c_image_icon->setRaycastTarget(true);
        drag_hero_icon = Tavrel::SceneObjectEx::AddComponentIfNeeded<Tavrel::DragHeroIcon>(node());
    }
    drag_hero_icon->setEnabled(enable);
}

bool IconHero02UITpl::dragEnabled() const { return drag_hero_icon && drag_hero_icon->enabled(); }

void IconHero02UITpl::refreshDrag() {
    if (!dragEnabled()) return;
    _group_root = Tavrel::SceneObjectEx::FindParent(node(), kDragRootName);
    engine::Ref<IconHero02UITpl> self(this);
    drag_hero_icon->UpdateDrag(_hero_info ? _hero_info->hid : std::string(), _group_root.get(),
                               [self](const std::string& hid, Tavrel::IHeroDropSlot* slot) {
                                   IconHero02UITpl* icon = self.get();
                                   if (!icon || !icon->OnDropHeroIcon) return;
                                   icon->OnDropHeroIcon(hid, dynamic_cast<ICommonHeroArrayUITpl*>(slot));
                               });
}

void IconHero02UITplWithHpSlider::ShowHp(bool show, float value) {
    if (c_slider_hp) {
        c_slider_hp->node()->setActive(show);
        c_slider_hp->setValueWithoutNotify(value);
    }
    SetNameVisible(!show);
}

void IconHero02UITplWithHpSlider::ShowMask(bool show) {
    if (c_image_mask) c_image_mask->node()->setActive(show);
}

void IconHero02UITplWithHpSlider::ShowSelect(bool show) {
    if (c_image_select) c_image_select->node()->setActive(show);
}

bool IconHero02UITplWithHpSlider::hpShown() const { return c_slider_hp && c_slider_hp->node()->activeSelf(); }

bool IconHero02UITplWithHpSlider::maskShown() const { return c_image_mask && c_image_mask->node()->activeSelf(); }

namespace {
void clearIcon(IconHero02UITpl* icon) { icon->clear(); }
}  // namespace

IconHero02UITplPool::IconHero02UITplPool()
    : SceneObjectPoolAutoSetTemplate(
          [] {
              auto path = Tavrel::UIManager::instance().GetUIPath(Tavrel::screenClassName<IconHero02UITpl>());
              return Tavrel::uiHost().instantiateTemplate(path);
          },
          {}, {}, {}, &clearIcon) {}

IconHero02UITplPool& IconHero02UITplPool::Instance() {
    return engine::instanceUntilStartOver<IconHero02UITplPool>([] { return new IconHero02UITplPool; });
}
