/*
 * Presents a newly composed hero: name, figure and quality mark appear at once with a sound, and
 * the reward canvas follows after a set number of frames. OnShowScene starts the frame count by
 * registering onFrame, which unregisters itself when the count is reached. OnHideScene stops the
 * count as well and releases the figure.
 */
#include "Game/Hero/ui/HeroComposeSuccessUIScene.h"

#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroHooks.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/SpineHeroUtil.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/Global.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<HeroComposeSuccessUIScene> kScene{"Debris/HeroComposeSuccessUIScene"};
}  // namespace

static const Tavrel::ScreenEntry<HeroComposeSuccessScreen> kHeroComposeSuccessScreenEntry{
    [](const HeroComposeSuccessScreen& s) { HeroComposeSuccessUIScene::Open(s.hero); }};

void HeroComposeSuccessUIScene::Open(int32_t hero_cid) {
    Tavrel::SceneManager::instance().pushScene<HeroComposeSuccessUIScene>(hero_cid);
}

void HeroComposeSuccessUIScene::OnAwake() {
    HeroComposeSuccessUISceneGen::OnAwake();
    // The order matters: quality level n uses entry n - 1, so level 3 lights c_image_r_plus.
    _dic_quality_level = {c_image_n,       c_image_r,   c_image_r_plus,  c_image_sr,
                          c_image_sr_plus, c_image_ssr, c_image_ssr_plus};
}

void HeroComposeSuccessUIScene::releaseFigure() {
    if (_spine_hero) Tavrel::SpineManager::destroySpine(_spine_hero);
}

void HeroComposeSuccessUIScene::OnShowScene(const engine::Any& param) {
    HeroComposeSuccessUISceneGen::OnShowScene(param);
    if (c_canvas_reward) c_canvas_reward->node()->setActive(false);
    // Frees a figure left from an earlier showing before the pointer is overwritten below.
    releaseFigure();
    // A parameter without an id becomes 0. When no config row is found, the names are left alone,
    // no figure is created and the level falls to 0, which lights no mark.
    const int32_t cid = param.getOr<int32_t>(0);
    engine::Ptr<HeroConfig> row = HeroConfig::Get(cid);
    if (row) {
        if (c_text_hero_name1) c_text_hero_name1->setText(row->name());
        if (c_text_hero_name2) c_text_hero_name2->setText(row->name());
        if (c_sceneobject_hero_skin)
            _spine_hero = Tavrel::SpineManager::getInstance().getSpine(SpineHeroUtil::getSpineNameByAwake(cid, 0),
                                                                       c_sceneobject_hero_skin->node());
        if (auto* figure = dynamic_cast<engine::Component*>(_spine_hero)) figure->node()->setLocalScale(kFigureScale);
    }
    // All marks go dark first, so one lit by an earlier showing cannot remain beside the new one.
    for (const auto& mark : _dic_quality_level)
        if (mark) mark->node()->setActive(false);
    // A quality level without a mark shows none.
    const int32_t level = row ? row->quality_level : 0;
    if (level >= 1 && level <= kQualityMarks)
        if (const auto& mark = _dic_quality_level[static_cast<std::size_t>(level - 1)]) mark->node()->setActive(true);
    Tavrel::uiHost().postSound("effect_summon_old", node());
    // Reset before registering, so each showing waits the full count.
    _frame_now = 0;
    Tavrel::Global::Instance()->registerUpdate({this, &HeroComposeSuccessUIScene::onFrame});
}

void HeroComposeSuccessUIScene::onFrame() {
    // The call that reaches EFFECT_FRAME is the one that reveals: with a value of 3, two calls
    // return here and the third goes on.
    if (++_frame_now < EFFECT_FRAME) return;
    Tavrel::Global::Instance()->unregisterUpdate({this, &HeroComposeSuccessUIScene::onFrame});
    if (c_canvas_reward) c_canvas_reward->node()->setActive(true);
}

void HeroComposeSuccessUIScene::OnHideScene() {
    // The scene can be hidden before the count ends, and onFrame would then keep running and open
    // the canvas on a hidden scene.
    Tavrel::Global::Instance()->unregisterUpdate({this, &HeroComposeSuccessUIScene::onFrame});
    releaseFigure();
    letOffersThrough(true, true);
    HeroComposeSuccessUISceneGen::OnHideScene();
}

void HeroComposeSuccessUIScene::_OnClickButton_ok() {
    HeroComposeSuccessUISceneGen::_OnClickButton_ok();
    Tavrel::SceneManager::instance().popScene();
}
