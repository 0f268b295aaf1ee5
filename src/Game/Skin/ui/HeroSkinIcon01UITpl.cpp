/*
 * Draws one skin card and boils ownership, price and unlock conditions down to a single button
 * state that decides what a click does. UpdateItem fills the card and stores the state from
 * UpdateButtonState; _OnClickButton_btn later passes it to ClickButton with the kept skin. The
 * state is a snapshot, so the card must be updated again after a purchase or a change of hero
 * before its button follows. UpdateButtonState, ShowResCostButton and ClickButton work on their
 * arguments alone, not on this card's widgets.
 */
#include "Game/Skin/ui/HeroSkinIcon01UITpl.h"

#include "Game/Common/LinkUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Player/User.h"
#include "Game/Skin/HeroDressProxy.h"
#include "Game/Skin/HeroSkinCommand.h"
#include "Game/Skin/SkinGiftBag.h"
#include "Game/Skin/ui/HeroSkinCostConfirmUIDialog.h"
#include "Game/Skin/ui/HeroSkinIcon02UITpl.h"
#include "Game/Skin/ui/HeroSkinUIScene.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/util/Number.h"
#include "framework/assets/AssetsHost.h"
#include "framework/core/TextSplit.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/GameSDKManager.h"

namespace {
using Cond = HeroSkinUnlockConditionType;
using State = HeroSkinIcon01UITpl::ButtonState;
constexpr const char* kGoodsIconFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Goods/";
constexpr const char* kHeroFolder = "Assets/Textures/UIResources/Common/~pictures/Hero/";
constexpr const char* kReviewHeroFolder = "Assets/Textures/UIResources/Common/~pictures/Teen/Hero/";
constexpr const char* kQualityFolder = "Assets/Textures/UIResources/Common/~pictures/HeroQuality/";
const Tavrel::ScreenClass<HeroSkinIcon01UITpl> kCard{"Hero/Tpl/Skin/HeroSkinIcon01UITpl"};

using WidgetRefs::show;

// Sets the picture and shows the image once it is there; an image with no picture stays hidden.
bool loadShown(const engine::Ref<engine::Image>& image, const std::string& path, long long owner) {
    if (!image) return false;
    // Hidden before loading, so that a reused card does not go on showing its former picture when
    // the new one is missing. The false result lets a caller try another path.
    image->node()->setActive(false);
    auto sprite = Utils::loadSprite(path, owner);
    if (!sprite) return false;
    image->setSprite(sprite);
    image->node()->setActive(true);
    return true;
}

// Null when the button, its Image_icon child or the image on that child is missing;
// ShowResCostButton accepts that.
engine::Image* iconOf(const engine::Ref<engine::Button>& button) {
    engine::Node* icon = button ? button->node()->findDeep("Image_icon", false) : nullptr;
    return icon ? icon->getComponent<engine::Image>().get() : nullptr;
}

// The integer fields of a condition text.
std::vector<int32_t> fields(const std::string& cond) {
    // A piece that is no number becomes 0 instead of being dropped, so later fields keep their
    // places: 7:1001:x gives 7, 1001, 0.
    std::vector<int32_t> out;
    for (std::string_view piece : Tavrel::splitViews(cond, ':'))
        out.push_back(engine::tryParseNumber<int32_t>(piece).value_or(0));
    return out;
}

// Only skins of the vow collection can be locked this way, and a hero not owned counts as not
// vowed.
bool vowLocked(const HeroSkinUnlockConfig& config, const HeroRef& hero) {
    return config.collect_id == HeroSkinUnlockConfig::kVowCollection && !(hero && hero->vowed);
}
}  // namespace

// True for a charge skin that is hidden from normal sale while no activity currently offers it.
// UpdateButtonState greys the button by it and ClickButton refuses the purchase.
bool HeroSkinIcon01UITpl::OfferOnlyOutsideOffer(const HeroSkinUnlockConfig& config) {
    return config.is_activity_charge && config.hide_in_normal_charge &&
           !ActivitySkinGiftBagConfigManager::getInstance().CheckSkinIsInActivity(config.id);
}

// The order of the tests is the priority: owned, then for sale, then awakening, then god
// awakening, and activity for whatever is left. An owned skin therefore never shows a buy button,
// whatever its conditions say.
State HeroSkinIcon01UITpl::UpdateButtonState(engine::Button* button, engine::Text* caption, const HeroSkinInfo& skin) {
    auto set = [&](const std::string& text, bool grey, bool interactive, State state) {
        if (caption) caption->setText(text);
        if (button) {
            // Grey and interactive are separate settings: a button may look disabled and still
            // take the click that explains why.
            if (auto* image = dynamic_cast<engine::Image*>(button->targetGraphic())) image->setGrey(grey);
            button->setInteractable(interactive);
        }
        return state;
    };
    set("", false, true, State::None);
    // The call above has wiped the caption and look of an earlier skin, so one with no config gets
    // a blank button.
    if (!skin.config) return State::None;
    const HeroSkinUnlockConfig& cfg = *skin.config;
    HeroRef hero = HeroProxy::getInstance().getHero(cfg.hero_cid);
    const std::string need_hero = Lang::get("请先获取英雄");
    if (skin.is_had()) {
        // An owned skin can be put on only if its hero is there as well; otherwise the button
        // shows but takes no click.
        if (!HeroSkinProxy::IsDressed(skin.skin_cid))
            return set(Lang::get("穿戴"), false, hero != nullptr, State::PUTUP);
        return set(Lang::get("已穿戴"), true, false, State::PUTUPED);
    }
    if (HeroSkinProxy::IsCostResSkin(skin)) {
        if (!hero) return set(need_hero, true, false, State::NEED_HERO);
        // Greyed for a skin outside its offer or locked by the vow, yet still clickable, so that
        // ClickButton can give the reason.
        return set(Lang::get("购买"), OfferOnlyOutsideOffer(cfg) || vowLocked(cfg, hero), true, State::BUY);
    }
    if (cfg.unlock_cond_type_1 == Cond::HERO_AWAKE || cfg.unlock_cond_type_2 == Cond::HERO_AWAKE)
        return set(hero ? cfg.unlock_desc() : need_hero, false, hero != nullptr, State::AWAKE);
    if (cfg.unlock_cond_type_1 == Cond::HERO_GOD_AWAKE) {
        // Three cases: no hero, and the button is off; a hero not yet advanced, and it leads on to
        // that step; an advanced hero, and it only shows the unlock text.
        if (!hero) return set(need_hero, true, false, State::GOD_AWAKE);
        if (!hero->if_advance) return set(Lang::get("前往升阶"), false, true, State::GOD_AWAKE);
        return set(cfg.unlock_desc(), true, false, State::GOD_AWAKE);
    }
    return set(cfg.unlock_desc(), true, false, State::ACTIVITY);
}

// Fills one price button, or hides its parent when the type is neither goods nor money. The type
// comes back unchanged.
Cond HeroSkinIcon01UITpl::ShowResCostButton(Cond type, int32_t id, int32_t count, engine::Button* button,
                                            engine::Image* icon, long long owner_key, engine::Text* text,
                                            bool show_have) {
    engine::Node* parent = button ? button->node()->parent() : nullptr;
    if (type != Cond::GOODS_COST && type != Cond::MONEY_RES_COST) {
        if (parent) parent->setActive(false);
        return type;
    }
    if (parent) parent->setActive(true);
    int64_t owned = 0;
    engine::Shared<engine::Sprite> sprite;
    if (type == Cond::GOODS_COST) {
        owned = GoodsManager::getInstance().getGoodsCount(id);
        engine::Ptr<IGoodsConfig> goods = GoodsConfigManager::getInstance().getConfig(id);
        if (goods) sprite = Utils::loadSprite(kGoodsIconFolder + goods->icon(), owner_key);
    } else {
        owned = User::getMoney(id);
        sprite = Utils::loadMoneyIcon(id, owner_key);
    }
    if (text) {
        // With 3 owned and a price of 10 this reads 3/10 with show_have and 10 without. The colour
        // compares the two in either case, and owning exactly the price is green.
        text->setText(show_have ? std::to_string(owned) + "/" + std::to_string(count) : std::to_string(count));
        text->setColor(owned < count ? engine::Color{1, 0, 0, 1} : engine::Color{0, 1, 0, 1});
    }
    if (icon) {
        // Without a goods config or a loaded picture the sprite is null, and the icon is hidden
        // instead of left blank.
        icon->setSprite(sprite);
        icon->node()->setActive(sprite != nullptr);
    }
    return type;
}

void HeroSkinIcon01UITpl::ClickButton(State state, const HeroSkinInfo& skin) {
    // Looked up by id, not taken from skin.config, so the caller's skin needs only a valid
    // skin_cid.
    engine::Ptr<HeroSkinUnlockConfig> cfg = HeroSkinUnlockConfig::Get(skin.skin_cid);
    if (!cfg) return;
    switch (state) {
        case State::BUY: {
            // The first condition's text holds kind, id and count in that order; fields that are
            // missing count as 0.
            const std::vector<int32_t> first = fields(cfg->unlock_cond1);
            const int32_t kind = first.empty() ? 0 : first[0];
            if (kind == static_cast<int32_t>(Cond::GOODS_COST) || kind == static_cast<int32_t>(Cond::MONEY_RES_COST)) {
                const auto thing = kind == static_cast<int32_t>(Cond::GOODS_COST) ? ServerShared::ThingType::Goods
                                                                                  : ServerShared::ThingType::Money;
                const int32_t id = first.size() > 1 ? first[1] : 0;
                const int32_t count = first.size() > 2 ? first[2] : 0;
                // Either price may be paid: the confirm dialog opens when either is affordable; only when
                // neither is does the first price's check open its how-to-get dialog.
                if (HeroSkinUnlockConfigManager::getInstance().IsBothCostType(cfg->id) && !cfg->is_and_operation() &&
                    (Utils::checkThingEnough(ServerShared::ThingType::Goods, cfg->goods_id, cfg->goods_count, false) ||
                     Utils::checkThingEnough(ServerShared::ThingType::Money, cfg->money_type, cfg->money_count, false)))
                    return HeroSkinCostConfirmUIDialog::Open(cfg->id);
                if (!Utils::checkThingEnough(thing, id, count, true)) return;
                return HeroSkinCostConfirmUIDialog::Open(cfg->id);
            }
            if (kind == static_cast<int32_t>(Cond::CHARGE)) {
                // The offer is tested before the vow, so a skin that fails both gets the message
                // about the offer. Only when both pass does the purchase start.
                if (OfferOnlyOutsideOffer(*cfg)) return Prompt::autoAlert(Lang::get("限定活动期间内可购买"));
                const int32_t charge = ActivitySkinGiftBagConfigManager::getInstance().GetCurrentChargeId(cfg->id);
                if (vowLocked(*cfg, HeroProxy::getInstance().getHero(cfg->hero_cid)))
                    return Prompt::autoAlert(Lang::get("结婚后才能买"));
                return GameSDKManager::getInstance().Purchase(charge, {});
            }
            // Reached when the first condition is neither a goods or money price nor a charge; no
            // stock is checked on this path.
            return HeroSkinCostConfirmUIDialog::Open(cfg->id);
        }
        case State::PUTUP:
            return HeroSkinCommand::RequestHeroSkinPutup(skin.skin_cid);
        case State::AWAKE:
            // The hero is set before the screen opens, so that the skill tab has the right one to
            // show.
            HeroProxy::getInstance().setShowHero(HeroProxy::getInstance().getHero(cfg->hero_cid), true);
            return Tavrel::openScreen(HeroScreen{std::to_string(HeroConst::TAB_SKILL)});
        case State::ACTIVITY:
            return LinkUtils::linkStart(cfg->ui_link);
        case State::GOD_AWAKE:
            // A skin may list several heroes; the link leads to the first, and an empty list does
            // nothing.
            if (!cfg->hero_cid.empty())
                LinkUtils::linkStart(LinkType::GOTO_GOD_AWAKE, std::to_string(cfg->hero_cid.front()));
            return;
        default:
            return;
    }
}

void HeroSkinIcon01UITpl::UpdateItem(const HeroSkinInfoPtr& skin) {
    // Stored even when null, so a card given no skin ignores clicks instead of acting on its
    // previous one.
    _data = skin;
    if (!skin || !skin->config) return;
    const HeroSkinUnlockConfig& cfg = *skin->config;
    node()->setName("HeroSkinIcon01UITpl_" + std::to_string(skin->skin_cid));
    if (c_text_skin_name) c_text_skin_name->setText(cfg.name());
    const long long owner = ownerKey();
    // In review mode the review picture is tried first, and the normal one stands in when it
    // cannot be loaded.
    if (!Tavrel::AssetsHost::isReview() || !loadShown(c_image_hero, kReviewHeroFolder + cfg.avatar_icon_b, owner))
        loadShown(c_image_hero, kHeroFolder + cfg.avatar_icon_b, owner);
    InitQuality(SkinShownQuality(cfg), skin->is_had());
    ShowCost();
    show(c_image_red_point, false);
    // Kept for the click handler, which does not work the state out again.
    button_state = UpdateButtonState(c_button_btn.get(), c_text_button.get(), *skin);
    show(c_image_res_bg, !skin->is_had() && HeroSkinProxy::IsCostResSkin(*skin));
}

void HeroSkinIcon01UITpl::InitQuality(int32_t quality, bool usable) {
    SkinQualityMarks{c_sceneobject_quality_level.get(), c_image_quality_level_8.get(), c_image_quality_level_9.get(),
                     c_image_frame.get()}
        .show(quality, usable);
    // Qualities above the named ones have their number for a name.
    std::string name(DressParts::QualityName(quality));
    if (name.empty()) name = std::to_string(quality);
    // A quality without a name, say 12, looks for 12_BG.png.
    loadShown(c_image_bg, kQualityFolder + name + "_BG.png", ownerKey());
}

void HeroSkinIcon01UITpl::ShowCost() {
    if (!_data || !_data->config) return;
    const HeroSkinUnlockConfig& cfg = *_data->config;
    ShowResCostButton(cfg.unlock_cond_type_1, cfg.goods_id, cfg.goods_count, c_button_goods.get(),
                      iconOf(c_button_goods), ownerKey(), c_text_goods.get(), false);
    ShowResCostButton(cfg.unlock_cond_type_2, cfg.money_type, cfg.money_count, c_button_money.get(),
                      iconOf(c_button_money), ownerKey(), c_text_money.get(), false);
    // The and/or word between the prices appears only when both condition texts are filled and the
    // skin is not yet owned.
    const bool both = !cfg.unlock_cond1.empty() && !cfg.unlock_cond2.empty() && !_data->is_had();
    if (c_text_op) c_text_op->setText(both ? Lang::get(cfg.is_and_operation() ? "且" : "或") : std::string());
}

void HeroSkinIcon01UITpl::_OnClickButton_click_icon() {
    HeroSkinIcon01UITplGen::_OnClickButton_click_icon();
    if (_data) HeroSkinUIScene::Open(HeroSkinUISceneParam{_data, SkinDataType::HERO});
}

void HeroSkinIcon01UITpl::_OnClickButton_btn() {
    HeroSkinIcon01UITplGen::_OnClickButton_btn();
    if (!_data) return;
    // Answered here because ClickButton has no case for this state and would do nothing.
    if (button_state == ButtonState::NEED_HERO) return Prompt::autoAlert(Lang::get("请先获取英雄"));
    ClickButton(button_state, *_data);
}
