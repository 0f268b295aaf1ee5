/*
 * Fills a small skin card from one skin record and passes its tap on to the skin scene. UpdateItem
 * stores the record and its list index, sets picture and hero name, then hands the result of
 * SkinShownQuality to InitQuality, which drives the shared marks and the background. The stored
 * index is what a tap sends later, so it has to match the scene's list.
 */
#include "Game/Skin/ui/HeroSkinIcon02UITpl.h"

#include <algorithm>

#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/Heroes.h"
#include "Game/Skin/ui/HeroSkinUIScene.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/core/ColorUtil.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<HeroSkinIcon02UITpl> kCard{"Hero/Tpl/Skin/HeroSkinIcon02UITpl"};
constexpr const char* kQualityFolder = "Assets/Textures/UIResources/Common/~pictures/HeroQuality/";
constexpr const char* kQualityNames[] = {"WHITE", "GREEN", "BLUE", "PURPLE", "ORANGE", "RED"};

using WidgetRefs::show;
}  // namespace

// Falls back to the config's own avatar_quality when the skin names no hero or the god hero's row
// is not found.
int32_t SkinShownQuality(const HeroSkinUnlockConfig& config) {
    if (config.unlock_cond_type_1 == HeroSkinUnlockConditionType::HERO_GOD_AWAKE && !config.hero_cid.empty())
        if (engine::Ptr<GodHeroConfig> god = GodHeroConfig::Get(config.hero_cid.front())) return god->quality_level;
    return config.avatar_quality;
}

// Data and index are stored before the early return, so a card given no skin or no config keeps
// its previous look but already holds the new index.
void HeroSkinIcon02UITpl::UpdateItem(const HeroSkinInfoPtr& data, int data_index) {
    _data = data;
    _index = data_index;
    if (!data || !data->config) return;
    node()->setName("HeroSkinIcon02UITpl_" + std::to_string(data->skin_cid));
    const HeroSkinUnlockConfig& cfg = *data->config;
    const bool usable = data->is_had();
    if (c_image_hero) {
        c_image_hero->setSprite(Tavrel::UIManager::GetPicTuresHero(cfg.avatar_icon_b, static_cast<int>(ownerKey())));
        c_image_hero->setGrey(!usable);
    }
    show(c_text_skin_name, false);
    if (c_text_hero_name) {
        c_text_hero_name->setText(cfg.hero_cid.empty() ? std::string() : Heroes::name(cfg.hero_cid.front()));
    }
    InitQuality(SkinShownQuality(cfg), usable);
}

// A usable skin of quality 9 turns on ornament and mark_9 and takes colour 7, the highest the
// frame asks for. Not usable, it keeps the same marks but takes colour 1.
void SkinQualityMarks::show(int32_t quality, bool usable) const {
    if (ornament) ornament->node()->setActive(quality > 6);
    if (mark_8) mark_8->node()->setActive(quality == 8);
    if (mark_9) mark_9->node()->setActive(quality == 9);
    if (frame) {
        const auto colour = Tavrel::ColorUtil::getColor(usable ? std::min(quality, 7) : 1);
        frame->setColor({colour.r, colour.g, colour.b, colour.a});
    }
}

void HeroSkinIcon02UITpl::InitQuality(int32_t quality, bool usable) {
    SkinQualityMarks{c_sceneobject_quality_level.get(), c_image_quality_level_8.get(), c_image_quality_level_9.get(),
                     c_image_frame.get()}
        .show(quality, usable);
    // Keeps the index inside the six names: quality 8 gives 5 and RED_BG.png, quality 0 gives 0
    // and WHITE_BG.png.
    const int index = std::clamp(std::min(quality, 6), 1, 6) - 1;
    if (c_image_bg)
        if (auto sprite = Utils::loadSprite(std::string(kQualityFolder) + kQualityNames[index] + "_BG.png", ownerKey()))
            c_image_bg->setSprite(sprite);
}

void HeroSkinIcon02UITpl::_OnClickButton_card() {
    HeroSkinIcon02UITplGen::_OnClickButton_card();
    if (auto* scene = Tavrel::UIManager::instance().GetUI<HeroSkinUIScene>()) scene->ClickCard(_index);
}
