#include "Game/Lobby/widgets/MainMenuUITpl.h"

#include "Game/Common/FunctionName.h"
#include "Game/Common/FunctionProxy.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Lobby/LobbyEntries.h"
#include "Game/Lobby/LobbyScreens.h"
#include "engine/render/Image.h"
#include "framework/core/HiddenLayer.h"
#include "framework/core/Observer.h"
#include "framework/net/LogService.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Prompt.h"
#include "platform/GameSDKManager.h"
#include "update/UpdateExtraPackCtrl.h"

namespace {
// The highlight is a bar under the selected button's caption.
constexpr glm::vec2 kHighLightOffset{0, -52};
const Tavrel::ScreenClass<MainMenuUITpl> kMainMenu{"Common/Tpl/MainMenuUITpl"};
const bool kCached = (Tavrel::UIManager::instance().AddCacheUI<MainMenuUITpl>(), true);
// The battle button's entry: the campaign registers where it leads and when its red point is lit.
constexpr std::string_view kBattle = "menu_battle";

std::vector<ObserverCode> battleCodes() {
    const lobby::EntryRule* rule = lobby::entryRule(kBattle);
    return rule ? rule->codes : std::vector<ObserverCode>{};
}

struct ChatDotRule {
    bool (*lit)() = nullptr;
    Observer& (*bus)() = nullptr;
    std::vector<ObserverCode> codes;
};

ChatDotRule& chatDot() {
    static ChatDotRule rule;
    return rule;
}

engine::Image* plateOf(engine::Button* button) {
    return button ? button->node()->getComponent<engine::Image>().get() : nullptr;
}
}  // namespace

MainMenuUITpl* MainMenuUITpl::Instance() { return Tavrel::UIManager::instance().LoadUI<MainMenuUITpl>(); }

void MainMenuUITpl::OnAwake() {
    MainMenuUITplGen::OnAwake();
    if (auto* home = plateOf(c_button_home.get())) _select_color = home->color();
    if (auto* hero = plateOf(c_button_hero.get())) _no_select_color = hero->color();
    c_image_red_point_chat->node()->setActive(false);
    c_image_new_battle->node()->setActive(false);
    Tavrel::UIManager::instance().addBeforeUIDestroyed({this, &MainMenuUITpl::_beforeUIDestroyed});
}

void MainMenuUITpl::OnDestroyed() {
    Tavrel::UIManager::instance().removeBeforeUIDestroyed({this, &MainMenuUITpl::_beforeUIDestroyed});
    MainMenuUITplGen::OnDestroyed();
}

void MainMenuUITpl::_beforeUIDestroyed(Tavrel::UITemplate* ui) {
    if (!ui || ui == this) return;
    engine::Node* host = ui->node();
    for (engine::Node* at = node()->parent(); at; at = at->parent()) {
        if (at != host) continue;
        Tavrel::HiddenLayer::park(node());
        SetVisible(false);
        return;
    }
}

void MainMenuUITpl::Show(engine::Node* parent) {
    node()->setParent(parent, false);
    c_mask_buttons->node()->setActive(false);
    SetVisible(true);
}

void MainMenuUITpl::OnShow() {
    MainMenuUITplGen::OnShow();
    for (ObserverCode code : battleCodes())
        Observer::getInstance().attach(code, {this, &MainMenuUITpl::_onBattleRedPoint}, false);
    _onBattleRedPoint();
    if (const auto& dot = chatDot(); dot.bus)
        for (ObserverCode code : dot.codes)
            dot.bus().attach(code, {this, &MainMenuUITpl::_onUpdateChatRedPoint}, false);
    _onUpdateChatRedPoint();
}

void MainMenuUITpl::OnHide() {
    MainMenuUITplGen::OnHide();
    for (ObserverCode code : battleCodes())
        Observer::getInstance().detach(code, {this, &MainMenuUITpl::_onBattleRedPoint});
    if (const auto& dot = chatDot(); dot.bus)
        for (ObserverCode code : dot.codes) dot.bus().detach(code, {this, &MainMenuUITpl::_onUpdateChatRedPoint});
}

void MainMenuUITpl::_onBattleRedPoint(const engine::Any&) {
    c_image_red_point_battle->node()->setActive(lobby::says(kBattle, &lobby::EntryRule::red));
}

void MainMenuUITpl::_onUpdateChatRedPoint(const engine::Any&) {
    c_image_red_point_chat->node()->setActive(chatDot().lit && chatDot().lit());
}

void MainMenuUITpl::setButtonsMaskShow(bool show) { c_mask_buttons->node()->setActive(show); }

engine::Button* MainMenuUITpl::buttonAt(MainMenuHighLightPos pos) const {
    switch (pos) {
        case MainMenuHighLightPos::MAIN:
            return c_button_home.get();
        case MainMenuHighLightPos::HERO:
            return c_button_hero.get();
        case MainMenuHighLightPos::BATTLE:
            return c_button_battle.get();
        case MainMenuHighLightPos::GUILD:
            return c_button_guild.get();
        case MainMenuHighLightPos::CHAT:
            return c_button_chat.get();
        default:
            return nullptr;
    }
}

void MainMenuUITpl::setHighLightPos(MainMenuHighLightPos pos) {
    _high_light_pos = pos;
    for (auto* button :
         {c_button_home.get(), c_button_hero.get(), c_button_battle.get(), c_button_guild.get(), c_button_chat.get()})
        if (auto* plate = plateOf(button)) plate->setColor(_no_select_color);
    engine::Button* selected = buttonAt(pos);
    engine::Node* frame = c_image_high_light->node();
    if (!selected) {
        frame->setActive(false);
        return;
    }
    if (auto* plate = plateOf(selected)) plate->setColor(_select_color);
    frame->setParent(selected->node(), false);
    frame->setAnchoredPosition(kHighLightOffset);
    frame->setActive(true);
}

void MainMenuUITpl::_OnClickButton_home() {
    postSound("btn_modular");
    setHighLightPos(MainMenuHighLightPos::MAIN);
    Tavrel::SceneManager::instance().popAllScene();
    Tavrel::openScreen(LobbyScreen{});
}

void MainMenuUITpl::_OnClickButton_hero() {
    postSound("btn_modular");
    setHighLightPos(MainMenuHighLightPos::HERO);
    Tavrel::LogService::LogButtonClick("main_hero");
    lobby::open("menu_hero");
}

void MainMenuUITpl::_OnClickButton_battle() {
    postSound("btn_modular");
    setHighLightPos(MainMenuHighLightPos::BATTLE);
    Tavrel::LogService::LogButtonClick("main_battle");
    lobby::open(kBattle);
}

void MainMenuUITpl::_OnClickButton_guild() {
    postSound("btn_modular");
    if (!LevelOpenConfig::CheckLevelOpenAndPrompt(ServerShared::LevelOpenID::GUILD)) return;
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::GUILD)) return;
    if (Game::UpdateExtraPackCtrl::Instance().IsAnyUpdateing(true)) return;
    setHighLightPos(MainMenuHighLightPos::GUILD);
    Tavrel::LogService::LogButtonClick("main_guild");
    lobby::open("menu_guild");
}

void MainMenuUITpl::_OnClickButton_chat() {
    postSound("btn_notice");
    if (!LevelOpenConfig::CheckLevelOpenAndPrompt(ServerShared::LevelOpenID::CHAT)) return;
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::CHAT)) return;
    GameSDKManager::getInstance().ReportGameEvent("custom_social", "open_chat", "1");
    setHighLightPos(MainMenuHighLightPos::CHAT);
    c_image_red_point_chat->node()->setActive(false);
    lobby::open("menu_chat");
}

void MainMenu::dock(engine::Node* slot, MainMenuHighLightPos lit) {
    if (!slot) return;
    MainMenuUITpl* menu = MainMenuUITpl::Instance();
    if (!menu) return;
    menu->Show(slot);
    menu->setHighLightPos(lit);
}

void MainMenu::setButtonsMask(bool shown) {
    if (MainMenuUITpl* menu = MainMenuUITpl::Instance()) menu->setButtonsMaskShow(shown);
}

MainMenu::ChatDot::ChatDot(bool (*lit)(), Observer& (*bus)(), std::vector<ObserverCode> codes) {
    chatDot() = {lit, bus, std::move(codes)};
}

void MainMenu::hide() {
    if (MainMenuUITpl* menu = MainMenuUITpl::Instance()) menu->SetVisible(false);
}
