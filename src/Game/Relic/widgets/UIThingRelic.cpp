/*
 * Draws a relic on the common thing icon, either in full or as a bare quality level for a slot
 * still to be filled. SetRelic leaves the main drawing to the base class and adds the opacity,
 * while ShowQualityLevelOnly sets the background and badge itself. clear() undoes the changes to
 * opacity and texts, so an icon can be reused from one mode to the other.
 */
#include "Game/Relic/widgets/UIThingRelic.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroEnums.h"
#include "Game/Item/ItemSprites.h"
#include "engine/core/StartOverInstance.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<UIThingRelic> kRelicIcon{"Common/Tpl/UIThingUITpl"};

template <class T>
void setAlpha(const engine::Ref<T>& image, float alpha) {
    if (image) image->setAlpha(alpha);
}

void clearIcon(UIThingRelic* icon) { icon->clear(); }

// The path is looked up by class name, so it depends on the entry of kRelicIcon above.
engine::Node* relicIconTemplate() {
    auto path = Tavrel::UIManager::instance().GetUIPath(Tavrel::screenClassName<UIThingRelic>());
    return Tavrel::uiHost().instantiateTemplate(path);
}
}  // namespace

void UIThingRelic::SetRelic(const RelicInfoPtr& relic, float alpha) {
    // Stored before showThing, because _SetQualityLevel takes the level from here. A null relic is
    // stored too, but the old picture stays.
    _relic = relic;
    if (!relic) return;
    std::string icon = relic->config_relic ? RelicConfig::kSmallIconFolder + relic->config_relic->icon_path : "";
    showThing(relic->cfg_id, icon, relic->quality(), ThingType::Relic, 1);
    _SetAlpha(alpha, alpha);
}

// Does not set _relic, so the icon stands for no particular relic. The thing's picture is made
// transparent rather than hidden; with alpha 0.5 only the background and badge show, at half
// strength.
void UIThingRelic::ShowQualityLevelOnly(int32_t quality_level, float alpha) {
    show(c_text_count, false);
    show(c_text_name, false);
    show(c_image_quality_frm, false);
    _ShowBadge(quality_level);
    auto quality = ServerShared::HeroQualityLevelExtensions::parseQuality(
        static_cast<ServerShared::HeroQualityLevel>(quality_level));
    if (c_image_quality_bg)
        c_image_quality_bg->setSprite(ItemSprites::loadNow(
            Utils::getQualityBgPath(static_cast<int>(quality), static_cast<int>(ServerShared::ThingType::Relic)),
            static_cast<int>(ownerKey())));
    _SetAlpha(0, alpha);
}

void UIThingRelic::_SetAlpha(float icon, float background) {
    setAlpha(c_image_icon, icon);
    setAlpha(c_image_quality_bg, background);
    setAlpha(c_image_quality_level_frame, background);
}

// The argument is ignored: the badge follows the relic's own level, and without a relic it stays
// as it is.
void UIThingRelic::_SetQualityLevel(int) {
    if (_relic) _ShowBadge(_relic->quality_level);
}

void UIThingRelic::_ShowBadge(int32_t quality_level) {
    if (!c_image_quality_level_frame) return;
    // Levels past the last badge picture show none.
    if (quality_level < 1 || quality_level > kMaxQualityLevelMark) return show(c_image_quality_level_frame, false);
    std::string path = Utils::GetHeroQualityLevelFramePath(quality_level);
    c_image_quality_level_frame->setSprite(ItemSprites::loadNow(path, static_cast<int>(ownerKey())));
    show(c_image_quality_level_frame, true);
}

// Also drops the click handler, so a reused icon cannot report to its former owner; whoever shows
// it next must set its own.
void UIThingRelic::clear() {
    UIThing::clear();
    act_relic_click = {};
    _SetAlpha(1, 1);
    show(c_text_count, true);
    show(c_text_name, true);
}

void UIThingRelic::OnPointerClick(engine::PointerEventData& e) {
    // Stops both the base class's click and the relic's handler, so an icon that only displays
    // stays silent.
    if (!_if_can_click) return;
    UIThing::OnPointerClick(e);
    act_relic_click(_relic);
}

// Hands clearIcon to the pool so that pooled icons lose their old handler and opacity.
UIThingRelicPool::UIThingRelicPool() : SceneObjectPoolAutoSetTemplate(&relicIconTemplate, {}, {}, {}, &clearIcon) {}

UIThingRelicPool& UIThingRelicPool::getInstance() {
    return engine::instanceUntilStartOver<UIThingRelicPool>([] { return new UIThingRelicPool; });
}
