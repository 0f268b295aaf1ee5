/*
 * Places a panel under a clicked city of the war map and offers the one war action that fits it.
 * SetInfo is the entry: it stores the city, positions the panel, lets _RefreshBtnState choose and
 * grey the buttons, and only then becomes visible. The tap handlers go by the button state left by
 * that refresh: a clickable button opens a dialog or asks for confirmation, a greyed one answers
 * with a prompt. The reason why a city is out of reach is kept from the refresh for that prompt.
 */
#include "Game/CountryWar/ui/CountryWarCityClickUITpl.h"

#include <algorithm>

#include "Game/CountryWar/CountryWarCommand.h"
#include "Game/CountryWar/CountryWarConfigs.h"
#include "Game/CountryWar/CountryWarUtils.h"
#include "Game/CountryWar/ui/CountryWarDialogs.h"
#include "Game/Guild/GuildProxy.h"
#include "engine/core/Node.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/ButtonEx.h"
#include "framework/ui/text/EngineUIEx.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

const Tavrel::ScreenClass<CountryWarCityClickUITpl> kPanel{"CountryWar/CountryWarCityUIScene"};

// From the city's middle down past its marker.
constexpr float kBelowCity = -290;

using State = Tavrel::ButtonExState;

// The button helpers accept a null reference and do nothing, so a layout lacking one of the
// buttons still works.
void setState(const engine::Ref<Tavrel::ButtonEx>& button, State state) {
    if (button) button->SetState(state);
}

void forceCaption(const engine::Ref<Tavrel::ButtonEx>& button, const std::string& text) {
    if (button) button->ForceSetText(text);
}

bool canClick(const engine::Ref<Tavrel::ButtonEx>& button) { return Tavrel::EngineUIEx::CanClick(button.get()); }

}  // namespace

void CountryWarCityClickUITpl::SetInfo(engine::Node* city_rect, int32_t city_index) {
    _city_rect = city_rect;
    _city_index = city_index;
    if (city_rect && city_rect->parent() && node()->parent()) {
        // Under the city's marker, in the map content's own terms, kept on the content.
        engine::Node* space = node()->parent();
        // The offset is applied in the marker's own space and carried through world space, so it
        // follows the marker's scale, while the result is in the space setLocalPosition expects.
        glm::vec2 at = space->toLocal(city_rect->toWorld({0, kBelowCity}));
        const engine::Rect bounds = space->rect();
        const glm::vec2 half = node()->sizeDelta() * 0.5f;
        // Keeps half the panel's size free at each edge, which presumes a centred pivot. If the
        // content runs from -1000 to 1000 and the panel is 400 wide, x stays within -800 to 800,
        // and a city at 950 gets its panel at 800. The panel must not be larger than the content,
        // because std::clamp needs its lower bound not above its upper one.
        at.x = std::clamp(at.x, bounds.x + half.x, bounds.xMax() - half.x);
        at.y = std::clamp(at.y, bounds.y + half.y, bounds.yMax() - half.y);
        node()->setLocalPosition(at);
    }
    _RefreshBtnState();
    SetVisible(true);
}

// The order of the tests matters: defending wins over declaring, and attacking is what remains
// when neither applies. Each branch sets the visibility of all three buttons, since the panel is
// reused and may still show the choice made for another city.
void CountryWarCityClickUITpl::_RefreshBtnState() {
    const bool strategy = CountryWarUtils::CurrentActivityStage() == CountryWarActivityStage::Strategy;
    const bool in_battle = CountryWarUtils::IsCityInBattle(_city_index);
    auto show = [](const engine::Ref<Tavrel::ButtonEx>& button, bool visible) {
        if (button) button->node()->setActive(visible);
    };
    if (CountryWarUtils::IsCityCanDefence(_city_index)) {
        show(c_btn_defence, true);
        show(c_btn_declare, false);
        show(c_btn_attack, false);
        const State state = strategy ? State::ActivateClick : State::InActiveClick;
        setState(c_btn_defence, state);
        setState(c_btn_drummer, state);
        // The plain caption is forced only when the button is greyed although no battle runs in
        // this city.
        if (!strategy && !in_battle) forceCaption(c_btn_defence, Lang::get("防御"));
    } else if (CountryWarUtils::IsCityCanDeclare(_city_index)) {
        show(c_btn_declare, true);
        show(c_btn_attack, false);
        show(c_btn_defence, false);
        // Cleared first, so that a reason left by a city opened earlier can't answer for this one.
        _city_not_reachable = false;
        _not_reachable_msg.clear();
        std::string message;
        if (CountryWarUtils::IsCityReachable(_city_index, message)) {
            const bool officer = GuildProxy::getInstance().IsLeaderOrViceLeader();
            // Two conditions share one greyed state here; _OnClickBtn_Declare tells them apart
            // again by asking for the rank.
            setState(c_btn_declare, officer && strategy ? State::ActivateClick : State::InActiveClick);
        } else {
            setState(c_btn_declare, State::InActiveClick);
            _city_not_reachable = true;
            _not_reachable_msg = message;
        }
        setState(c_btn_drummer, State::InActiveClick);
    } else {
        show(c_btn_attack, true);
        show(c_btn_declare, false);
        show(c_btn_defence, false);
        const State state = strategy ? State::ActivateClick : State::InActiveClick;
        setState(c_btn_attack, state);
        setState(c_btn_drummer, state);
        if (!strategy && !in_battle) forceCaption(c_btn_attack, Lang::get("进攻"));
    }
}

std::string CountryWarCityClickUITpl::_StageRefusal(int32_t city_index) {
    return Lang::get(CountryWarUtils::IsCityInBattle(city_index) ? "正在自动战斗中，请耐心等待战斗结果"
                                                                 : "当前非策略阶段，无法操作");
}

void CountryWarCityClickUITpl::_Close() {
    SetVisible(false);
    // OnHide runs the same callback, so a handler should bear being called more than once for one
    // closing.
    if (on_disable) on_disable();
}

void CountryWarCityClickUITpl::OnHide() {
    CountryWarCityClickUITplGen::OnHide();
    if (on_disable) on_disable();
}

void CountryWarCityClickUITpl::_OnClickBtn_Close() {
    CountryWarCityClickUITplGen::_OnClickBtn_Close();
    _Close();
}

void CountryWarCityClickUITpl::_OnClickBtn_Info() {
    CountryWarCityClickUITplGen::_OnClickBtn_Info();
    CountryWarDialogs::OpenCityInfo(_city_index);
}

void CountryWarCityClickUITpl::_OnClickBtn_Drummer() {
    CountryWarCityClickUITplGen::_OnClickBtn_Drummer();
    if (canClick(c_btn_drummer)) return CountryWarDialogs::OpenUseGoods(_city_index);
    // In the battle stage the refusal speaks of the stage or the running battle; at other times
    // the drum has a message of its own.
    if (CountryWarUtils::CurrentActivityStage() == CountryWarActivityStage::Battle)
        return Prompt::autoAlert(_StageRefusal(_city_index));
    Prompt::autoAlert(Lang::get("COUNTRY_WAR_DESC_27"));
}

void CountryWarCityClickUITpl::_OnClickBtn_Declare() {
    CountryWarCityClickUITplGen::_OnClickBtn_Declare();
    if (!canClick(c_btn_declare)) {
        // The reasons go from the most specific to the least. An unreachable city answers with its
        // stored message; a leader or vice leader in front of a reachable city can only have been
        // stopped by the stage; anyone else is told by the last prompt.
        if (_city_not_reachable) return Prompt::autoAlert(_not_reachable_msg);
        if (GuildProxy::getInstance().IsLeaderOrViceLeader()) return Prompt::autoAlert(_StageRefusal(_city_index));
        return Prompt::autoAlert(Lang::get("COUNTRY_WAR_DESC_13"));
    }
    // Copied, so that OK declares on the city the question was about even if SetInfo has moved the
    // panel to another one meanwhile.
    const int32_t city_index = _city_index;
    Prompt::OKCancel options;
    options.ok_click_callback = {this, [this, city_index] {
                                     CountryWarCommand::RequestDeclare(city_index);
                                     _Close();
                                 }};
    Prompt::alertOKCancel(
        Lang::format("COUNTRY_WAR_DESC_24", Tavrel::CommonGlobalConfig::Instance().COUNTRY_WAR_BATTLE_START_TIME),
        options);
}

void CountryWarCityClickUITpl::_OnClickBtn_Attack() {
    CountryWarCityClickUITplGen::_OnClickBtn_Attack();
    if (!canClick(c_btn_attack)) return Prompt::autoAlert(_StageRefusal(_city_index));
    CountryWarDialogs::OpenEmbattle(_city_index);
}

void CountryWarCityClickUITpl::_OnClickBtn_Defence() {
    CountryWarCityClickUITplGen::_OnClickBtn_Defence();
    if (!canClick(c_btn_defence)) return Prompt::autoAlert(_StageRefusal(_city_index));
    CountryWarDialogs::OpenEmbattle(_city_index);
}
