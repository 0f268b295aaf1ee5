/*
 * Rebuilds the month's day cells, the boxes and the counters from SignInProxy each time one of its
 * three bus events arrives. OnAwake prepares the cell pool and wires the boxes once, and OnShow
 * subscribes and then asks for the data, so nothing is drawn before an event comes. Clicks go out
 * through SignInCommand and leave the screen as it is until the next event. OnHide hands the cells
 * back and unsubscribes, while the hero model is kept until OnDestroyed.
 */
#include "Game/Activity/ui/SignInUIDialog.h"

#include "Game/Activity/ActivityScreens.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/SpineHeroUtil.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Shop/ShopUtils.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/assets/SpineManager.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/text/Lang.h"
#include "protocol/ServerShared.h"

namespace {
const Tavrel::ScreenClass<SignInUIDialog> kDialog{SignInUIDialog::PREFAB_PATH};
const Tavrel::ScreenEntry<SignInScreen> kSignInScreen{[](const SignInScreen&) { SignInUIDialog::Open(); }};
constexpr float kEffectLife = 10;
}  // namespace

void SignInUIThingTpl::OnAwake() {
    SignInThingUITplGen::OnAwake();
    icon();
}

// Finds or adds the icon component on first use and remembers it, so callers need not care whether
// OnAwake has run. Returns null when the layout has no holder for it.
UIThingTouchTips* SignInUIThingTpl::icon() {
    if (_UIThing || !c_uithinguitpl) return _UIThing ? _UIThing.get() : nullptr;
    engine::Node* holder = c_uithinguitpl->node();
    auto found = holder->getComponent<UIThingTouchTips>();
    _UIThing = found ? found.get() : holder->addComponent<UIThingTouchTips>();
    return _UIThing.get();
}

void SignInUIThingTpl::OnDestroyed() {
    // The effect came from the effect manager, so it is handed back there; the manager itself may
    // be absent, hence the check.
    if (_effect)
        if (auto* effects = Tavrel::UIEffectManager::Instance()) effects->Despawn(_effect.get());
    SignInThingUITplGen::OnDestroyed();
}

// Replaces the handler on the icon, so a pooled cell reused for another day no longer answers for
// the old one. The icon's int argument is ignored, and an empty function is accepted.
void SignInUIThingTpl::SetIconClick(std::function<void()> on_click) {
    if (auto* thing = icon())
        thing->func_click = {this, [on_click](int) {
                                 if (on_click) on_click();
                             }};
}

// Cells are reused, so each status mark is set on or off on every call and nothing is left over
// from the previous day. A day without a reward hides its whole cell.
void SignInUIThingTpl::SetInfo(const SignInDayInfo& info, std::function<void()> on_click) {
    if (info.reward.empty()) {
        node()->setActive(false);
        return;
    }
    using S = SignInDayInfo::Status;
    c_image_make_up->node()->setActive(info.status == S::CAN_MAKEUP);
    // A day signed late and a day claimed normally share the same mark.
    c_image_recevied->node()->setActive(info.status == S::MAKEUP || info.status == S::RECEVIED);
    bool waiting = info.status == S::SIGN_IN_AND_NOT_RECEVIED;
    c_image_selected->node()->setActive(waiting);
    // The effect is started only when the cell holds none, so redrawing a waiting day does not
    // stack a second one on it.
    if (waiting && !_effect)
        if (auto* effects = Tavrel::UIEffectManager::Instance())
            _effect = effects->Play(kEffect, c_image_selected->node(), true, false, 0, kEffectLife);
    SetIconClick(std::move(on_click));
    if (auto thing = ThingFactory::create(info.reward))
        if (auto* shown = icon()) shown->showThing(thing);
    c_text_day->setText(Lang::format("第{0}天", info.day));
}

void SignInUIDialog::Open(const std::string&) { Tavrel::PopUpManager::instance().AddPopUp<SignInUIDialog>(); }

void SignInUIDialog::OnAwake() {
    SignInUIDialogGen::OnAwake();
    if (c_signinthinguitpl) {
        engine::Node* cell = c_signinthinguitpl->node();
        // The layout's own cell serves as the pool's template. It needs the component before it is
        // handed over, and it is then hidden because it stands for no day.
        if (!cell->getComponent<SignInUIThingTpl>()) cell->addComponent<SignInUIThingTpl>();
        _pool.SetTemplateObjectTemplate(cell);
        cell->setActive(false);
    }
    // Index k stands for quality level k + 1, which _Refresh relies on when it lights one of them.
    _quality_list = {c_image_quality_level_1, c_image_quality_level_2, c_image_quality_level_3,
                     c_image_quality_level_4, c_image_quality_level_5, c_image_quality_level_6,
                     c_image_quality_level_7, c_image_quality_level_8, c_image_quality_level_9};
    _box_list = {c_box_01, c_box_02, c_box_03, c_box_04};
    for (int n = 1; n <= SignInProxy::kBoxCount; ++n) {
        engine::Node* node = box(n);
        if (!node) continue;
        // Each handler captures its own copy of n, so every box reports its own number. The
        // threshold label depends only on n and is therefore written just once.
        if (auto* btn = node->findDeep("Btn"))
            if (auto button = btn->getComponent<engine::Button>())
                button->onClick.add({this, [this, n] { _OnClickBox(n); }});
        if (auto* label = node->findDeep("Text"))
            if (auto text = label->getComponent<engine::Text>())
                text->setText(std::to_string(SignInProxy::BoxThreshold(n)));
    }
}

// Takes a number from 1 to kBoxCount, so box(1) is c_box_01. Returns null outside that range or
// when the layout lacks the box, and callers check for it.
engine::Node* SignInUIDialog::box(int num) const {
    if (num < 1 || num > SignInProxy::kBoxCount || !_box_list[num - 1]) return nullptr;
    return _box_list[num - 1]->node();
}

void SignInUIDialog::OnShow() {
    SignInUIDialogGen::OnShow();
    auto& bus = SignInProxy::getInstance().observer;
    // The handlers are attached before the request below, so its reply cannot arrive unheard.
    bus.attach(SignInProxy::UPDATE_INFO, {this, &SignInUIDialog::_Refresh}, false);
    bus.attach(SignInProxy::ON_RECEVIE_BOX, {this, &SignInUIDialog::_OnBoxRecevie}, false);
    bus.attach(SignInProxy::ON_DO_SIGN_IN, {this, &SignInUIDialog::_OnDoSignIn}, false);
    SignInCommand::RequestSignInInfo(true, false, false);
}

void SignInUIDialog::OnHide() {
    _pool.DespawnToHideLayer(static_cast<int>(id()));
    Tavrel::LogService::LogButtonClick("main_monthlysign_close");
    auto& bus = SignInProxy::getInstance().observer;
    bus.detach(SignInProxy::UPDATE_INFO, {this, &SignInUIDialog::_Refresh});
    bus.detach(SignInProxy::ON_RECEVIE_BOX, {this, &SignInUIDialog::_OnBoxRecevie});
    bus.detach(SignInProxy::ON_DO_SIGN_IN, {this, &SignInUIDialog::_OnDoSignIn});
    SignInUIDialogGen::OnHide();
}

// Frees what outlives a hide: the pool's assets and the hero model, which _Refresh creates once
// and OnHide leaves alone.
void SignInUIDialog::OnDestroyed() {
    _pool.UnloadAllAsset();
    if (_spine_hero) Tavrel::SpineManager::destroySpine(_spine_hero);
    SignInUIDialogGen::OnDestroyed();
}

int SignInUIDialog::cellCount() const { return static_cast<int>(_pool.GetActive(static_cast<int>(id())).size()); }

// Returns all cells to the pool and spawns them anew, so it can run any number of times without
// doubling the grid.
void SignInUIDialog::_Refresh(const engine::Any&) {
    auto& proxy = SignInProxy::getInstance();
    const int group = static_cast<int>(id());
    _pool.DespawnToHideLayer(group);
    const int days = SignInProxy::DaysOfMonth();
    engine::Node* content = c_signinthinguitpl ? c_signinthinguitpl->node()->parent() : nullptr;
    // Stops at the shorter of the month and the received list: 30 days with 28 entries give 28
    // cells. Without a content node there are none.
    for (int d = 1; d <= days && d <= static_cast<int>(proxy.day_info.size()) && content; ++d) {
        SignInUIThingTpl* cell = _pool.Spawn(content, group);
        if (!cell) continue;
        // Moving each new cell to the end keeps the grid in day order, whatever place a reused
        // cell had before.
        cell->node()->setAsLastSibling();
        cell->node()->setName("Day_" + std::to_string(d));
        cell->SetInfo(proxy.day_info[d - 1], [this, d] { _OnClickIconDay(d); });
    }
    // Runs until a hero has been made, then never again for this dialog, so the name, the quality
    // mark and the mirroring are fixed with it. If the hero has no config, the next refresh tries
    // again.
    if (!_spine_hero && proxy.display_hero != 0 && c_display_hero_skin) {
        if (auto hero = HeroConfig::Get(proxy.display_hero)) {
            _spine_hero = Tavrel::SpineManager::getInstance().getSpine(
                SpineHeroUtil::getSpineNameByAwake(proxy.display_hero, 0), c_display_hero_skin->node(), true,
                Tavrel::SpineMaterialType::NOMRAL, false);
            auto month = ActivitySignInConfig::Get(proxy.year_month);
            bool mirrored = month && month->spine_reverse == 1;
            // A scale of -1 on x flips the model left to right for months whose config asks for
            // it.
            c_display_hero_skin->node()->setLocalScale(glm::vec3(mirrored ? -1.f : 1.f, 1.f, 1.f));
            for (std::size_t k = 0; k < _quality_list.size(); ++k)
                if (_quality_list[k])
                    _quality_list[k]->node()->setActive(static_cast<int>(k) + 1 == hero->quality_level);
            c_display_hero_name->setText(hero->name());
        }
    }
    for (int n = 1; n <= SignInProxy::kBoxCount && n <= static_cast<int>(proxy.box_info.size()); ++n) {
        engine::Node* node = box(n);
        if (!node) continue;
        auto status = proxy.box_info[n - 1].status;
        // Exactly one of guanshang and kai is on: kai for a received box, guanshang for any other
        // status. The xuanzhong node is added only while the box can be received.
        if (auto* closed = node->findDeep("guanshang")) closed->setActive(status != SignInBoxInfo::Status::RECEVIED);
        if (auto* opened = node->findDeep("kai")) opened->setActive(status == SignInBoxInfo::Status::RECEVIED);
        if (auto* lit = node->findDeep("xuanzhong")) lit->setActive(status == SignInBoxInfo::Status::CAN_RECEVIE);
    }
    c_text_make_up_count->setText(Lang::get("剩余补签次数") + std::to_string(proxy.make_up_res) + "/" +
                                  std::to_string(proxy.config.make_up_limit()));
    // Days made up count as signed: 12 received and 3 made up in a month of 30 days read 15/30.
    c_text_sign_in_count->setText(Lang::get("签到天数") + std::to_string(proxy.recevie_count + proxy.make_up_times) +
                                  "/" + std::to_string(days));
}

// Only a day that can be made up goes through the price confirmation; every other status is sent
// straight to RequestDoSignIn.
void SignInUIDialog::_OnClickIconDay(int day) {
    auto& proxy = SignInProxy::getInstance();
    if (day < 1 || day > static_cast<int>(proxy.day_info.size())) return;
    const auto& entry = proxy.day_info[day - 1];
    if (entry.status != SignInDayInfo::Status::CAN_MAKEUP) return SignInCommand::RequestDoSignIn(day);
    Utils::ShowShopBuyConfirm(Lang::get("补签"), Lang::format("您要花费x钻石补签吗", proxy.make_up_cost), entry.reward,
                              static_cast<int32_t>(ServerShared::MoneyType::GOLD), proxy.make_up_cost,
                              {this, [day] { SignInCommand::RequestDoSignIn(day); }});
}

void SignInUIDialog::_OnClickBox(int num) {
    auto& proxy = SignInProxy::getInstance();
    if (num < 1 || num > static_cast<int>(proxy.box_info.size())) return;
    const auto& entry = proxy.box_info[num - 1];
    if (entry.status == SignInBoxInfo::Status::CAN_RECEVIE) return SignInCommand::RequestReceiveSignInBox(num);
    // A box that is not ready and one already received both end here and only list their contents.
    Tavrel::openScreen(TitleRewardScreen{entry.reward});
}

void SignInUIDialog::_OnClickBtn_Recevie_All() {
    SignInUIDialogGen::_OnClickBtn_Recevie_All();
    SignInCommand::RequestSignInReceiveAll();
}
