/*
 * Carries a skin offer from display to purchase result, and runs a separate timed dialog for the
 * current offer. The detail scene keeps the skin passed to it and reads product id and price again
 * from ActivitySkinGiftBagConfigManager at each refresh. A tap on Buy only starts the purchase;
 * success comes back through HeroSkinProxy's OnSkinBuySucc, which replaces the scene with the skin
 * scene. The dialog copies the offer when shown and measures its end time against the clock on
 * each second tick. Both register a callback on show and remove the same one on hide, so those
 * pairs must stay matched.
 */
#include "Game/Skin/ui/SkinGiftBagScreens.h"

#include "Game/Common/LinkUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/AttrTextUtils.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/Heroes.h"
#include "Game/Item/ItemSprites.h"
#include "Game/Skin/ui/HeroSkinUIScene.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/util/Number.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/GameSDKManager.h"

namespace {

using WidgetRefs::setText;

const Tavrel::ScreenClass<HeroSkinGiftBagDetailUIScene> kDetail{"Hero/HeroSkinGiftBagDetailUIScene"};
const Tavrel::ScreenClass<HeroSkinGiftBagPreviewUIDialog> kPreview{"Hero/HeroSkinGiftBagPreviewUIDialog"};
constexpr const char* kBgFolder = "Assets/Textures/UIResources/Common/~pictures/HeroBg@/";
// The gift centre's panel of the skin offers.
constexpr const char* kGiftCentrePanel = "12";

bool ownsHero(const HeroSkinUnlockConfig& row) { return Heroes::find(row.hero_cid) != nullptr; }
}  // namespace

namespace SkinOffers {
std::string LeftTimeText(int32_t seconds) { return Utils::GetActivityTimeLeftText(seconds); }

void ShowAttributes(const std::string& attribute, engine::Text* first, engine::Text* second) {
    const auto pieces = Tavrel::splitViews(attribute, '|');
    auto show = [](std::string_view piece) {
        const auto fields = Tavrel::splitViews(piece, ':');
        auto at = [&](std::size_t i) {
            // A field that is missing or not a number counts as 0, so a piece "1:5" is shown with
            // the value 0 instead of failing.
            return i < fields.size() ? engine::tryParseNumber<int32_t>(fields[i]).value_or(0) : 0;
        };
        return Utils::GetStrAttrShow(at(0), at(1), at(2), false);
    };
    // With "1:2:30|1:3:40" the first text shows 1, 2, 30 and the second 1, 3, 40. With "1:2:30"
    // alone the second text is blanked, so nothing stays from a skin shown before.
    const bool fits = !attribute.empty() && (pieces.size() == 1 || pieces.size() == 2);
    if (first) first->setText(fits ? show(pieces[0]) : std::string());
    if (second) second->setText(fits && pieces.size() == 2 ? show(pieces[1]) : std::string());
}
}  // namespace SkinOffers

// The pointer travels as the scene's parameter and is read back by its exact type, so what is
// pushed here and what OnShowScene asks for must change together.
void HeroSkinGiftBagDetailUIScene::Open(const HeroSkinInfoPtr& skin) {
    if (!skin) return;
    Tavrel::SceneManager::instance().pushScene<HeroSkinGiftBagDetailUIScene>(skin);
}

void HeroSkinGiftBagDetailUIScene::OnShowScene(const engine::Any& param) {
    HeroSkinGiftBagDetailUISceneGen::OnShowScene(param);
    HeroSkinProxy::getInstance().OnSkinBuySucc.add({this, &HeroSkinGiftBagDetailUIScene::_OnSkinBuy});
    // A parameter of another type, or none, leaves no skin: _Refresh then returns at once and Buy
    // does nothing.
    const HeroSkinInfoPtr* skin = param.tryGet<HeroSkinInfoPtr>();
    _skin_info = skin ? *skin : nullptr;
    _Refresh();
}

void HeroSkinGiftBagDetailUIScene::OnHideScene() {
    Tavrel::SpineManager::destroySpine(_spine);
    HeroSkinProxy::getInstance().OnSkinBuySucc.remove({this, &HeroSkinGiftBagDetailUIScene::_OnSkinBuy});
    HeroSkinGiftBagDetailUISceneGen::OnHideScene();
}

void HeroSkinGiftBagDetailUIScene::_Refresh() {
    if (!_skin_info || !_skin_info->config) return;
    const HeroSkinUnlockConfig& row = *_skin_info->config;
    // Kept for the tap on Buy, and read in the same pass as the price text below so that both
    // describe the same offer. An id below 1 means there is nothing to purchase.
    _charge_id = ActivitySkinGiftBagConfigManager::getInstance().GetCurrentChargeId(_skin_info->skin_cid);
    // A refresh also follows a purchase, so the former figure has to go first or a second one
    // would stand under the same parent.
    Tavrel::SpineManager::destroySpine(_spine);
    if (c_parent_spine)
        _spine = Tavrel::SpineManager::getInstance().getSpine(row.spine_name, c_parent_spine->node(), true,
                                                              Tavrel::SpineMaterialType::NOMRAL, false);
    // The figure is known only by its ISpineHero interface; the cast reaches the component whose
    // node can be scaled. A null figure casts to null and skips the scaling.
    if (auto* figure = dynamic_cast<engine::Component*>(_spine))
        figure->node()->setLocalScale(SkinOffers::kFigureScale);
    setText(c_text_skin_name, row.name());
    // The skin's hero list may be empty, which gives a blank name; front() may only be called when
    // it is not.
    setText(c_text_hero_name, row.hero_cid.empty() ? std::string() : Heroes::name(row.hero_cid.front()));
    if (c_image_bg) {
        // A skin without a backdrop of its own keeps the scene's plain one.
        c_image_bg->node()->setActive(!row.image_bg_path.empty());
        if (!row.image_bg_path.empty())
            c_image_bg->setSprite(
                ItemSprites::loadNow(kBgFolder + row.image_bg_path + ".jpg", static_cast<int>(ownerKey())));
    }
    // Without a price for this skin the text is blank.
    setText(
        c_text_price,
        ActivitySkinGiftBagConfigManager::getInstance().GetCurrentChargePriceText(_skin_info->skin_cid).value_or(""));
    setText(c_text_desc, Lang::get(_skin_info->is_had() ? "已购买" : "购买"));
    SkinOffers::ShowAttributes(row.attribute, c_text_attr_1.get(), c_text_attr_2.get());
}

void HeroSkinGiftBagDetailUIScene::_OnClickButton_buy() {
    HeroSkinGiftBagDetailUISceneGen::_OnClickButton_buy();
    if (!_skin_info || !_skin_info->config) return;
    // The hero check comes before the check on the skin, so a player without the hero is told to
    // get the hero first, whatever the state of the skin.
    if (!ownsHero(*_skin_info->config)) return Prompt::autoAlert(Lang::get("请先获取英雄"));
    if (_skin_info->is_had()) return Prompt::autoAlert(Lang::get("已拥有"));
    if (_charge_id < 1) return;
    GameSDKManager::getInstance().Purchase(_charge_id, {});
}

// Refreshing before the lookup means that the scene, if it stays open because no skin is found,
// already shows the new state.
void HeroSkinGiftBagDetailUIScene::_OnSkinBuy(int32_t skin_cid) {
    _Refresh();
    HeroSkinInfoPtr bought = HeroSkinProxy::GetSkin(skin_cid);
    if (!bought) return;
    // The offer leaves the stack before the skin scene opens, so going back from there does not
    // return to an offer already bought.
    Tavrel::SceneManager::instance().popScene();
    HeroSkinUIScene::Open(HeroSkinUISceneParam{bought, SkinDataType::HERO});
}

void HeroSkinGiftBagDetailUIScene::_OnClickButton_return() {
    HeroSkinGiftBagDetailUISceneGen::_OnClickButton_return();
    Tavrel::SceneManager::instance().popScene();
}

void HeroSkinGiftBagPreviewUIDialog::OnShowDialog(const engine::Any& param) {
    HeroSkinGiftBagPreviewUIDialogGen::OnShowDialog(param);
    const SkinGiftBagConfig* offer = ActivitySkinGiftBagConfigManager::getInstance().CurrentConfig();
    // A copy, so the countdown keeps the end time of the offer it opened with, even if the manager
    // moves on to another.
    _config = offer ? std::optional<SkinGiftBagConfig>(*offer) : std::nullopt;
    // Registered before the first direct tick, because that tick may already close the dialog and
    // OnHideDialog has to find the callback to remove. The direct call fills the text without a
    // second's wait.
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &HeroSkinGiftBagPreviewUIDialog::_Tick});
    _Tick();
}

void HeroSkinGiftBagPreviewUIDialog::OnHideDialog() {
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &HeroSkinGiftBagPreviewUIDialog::_Tick});
    HeroSkinGiftBagPreviewUIDialogGen::OnHideDialog();
}

void HeroSkinGiftBagPreviewUIDialog::_Tick() {
    // Without a current offer there is nothing to count down: the dialog closes as at the offer's end.
    const int32_t left = _config ? _config->end_time - Tavrel::TimeUtil::now() : 0;
    // With an end time of 1000, the clock at 998 shows 2 seconds left and at 999 shows 1; at 1000
    // the dialog closes and the prompt appears.
    if (left < 1) {
        Tavrel::PopUpManager::instance().RemovePopUp(this);
        Prompt::autoAlert(Lang::get("ACTIVITY_SUMMON_TIME_END"));
        return;
    }
    setText(c_text_left_time, SkinOffers::LeftTimeText(left));
}

void HeroSkinGiftBagPreviewUIDialog::_OnClickButton_goto() {
    HeroSkinGiftBagPreviewUIDialogGen::_OnClickButton_goto();
    // The dialog is removed before the link runs, so it does not stay over the gift centre.
    // Nothing after the removal uses a member of the dialog.
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    LinkUtils::linkStart(static_cast<int>(LinkType::OPEN_GIFT_CENTER), kGiftCentrePanel);
}

void HeroSkinGiftBagPreviewUIDialog::_OnClickButton_close() {
    HeroSkinGiftBagPreviewUIDialogGen::_OnClickButton_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
