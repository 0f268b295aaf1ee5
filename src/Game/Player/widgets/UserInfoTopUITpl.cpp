/*
 * Keeps the shared player corner up to date and moves it between screens. Awake subscribes it to
 * the player record and to the destruction of screens; from then on events redraw the text, Show
 * places it in a host, and the destruction hook takes it out again before that host goes.
 */
#include "Game/Player/widgets/UserInfoTopUITpl.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Player/User.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<UserInfoTopUITpl> kUserInfoTop{UserInfoTopUITpl::PREFAB_PATH};

// Walks up from the node to the top of the tree; the root itself counts as inside.
bool isInside(engine::Node* node, engine::Node* root) {
    for (engine::Node* at = node; at; at = at->parent())
        if (at == root) return true;
    return false;
}
}  // namespace

UserInfoTopUITpl* UserInfoTopUITpl::Instance() { return Tavrel::UIManager::instance().GetUI<UserInfoTopUITpl>(); }

// The fraction is cut off, so 999 of 1000 shows 99 and not 100. The zero check also keeps the
// division from running with nothing to divide by.
int UserInfoTopUITpl::percent(int64_t exp, int64_t need) {
    if (need == 0) return 100;
    float quotient = static_cast<float>(exp) / static_cast<float>(need);
    return static_cast<int>(quotient * 100.0f);
}

std::string UserInfoTopUITpl::infoLine(int level, int pct, const std::string& name) {
    // A format that yields no value gives an empty line.
    return LangBase::formatNumbered(kInfoFormat, {std::to_string(level), std::to_string(pct), name}).value_or("");
}

void UserInfoTopUITpl::OnAwake() {
    UserInfoTopUITplGen::OnAwake();
    // The diamond controls stand for GOLD here, both this icon and the User::gold balance written
    // by _showMoney.
    c_icon_diamond->setSprite(Utils::loadMoneyIcon(static_cast<int>(ServerShared::MoneyType::GOLD), -1));
    c_icon_coin->setSprite(Utils::loadMoneyIcon(static_cast<int>(ServerShared::MoneyType::COIN), -1));
    User::observer.attach(User::OBSERVER_FACE_CHANGE, {this, &UserInfoTopUITpl::onFace});
    // Name, experience and level share one handler because they are parts of a single text line.
    User::observer.attach(User::OBSERVER_NAME_CHANGE, {this, &UserInfoTopUITpl::_Update});
    User::observer.attach(User::OBSERVER_EXP_CHANGE, {this, &UserInfoTopUITpl::_Update});
    User::observer.attach(User::OBSERVER_LEVEL_CHANGE, {this, &UserInfoTopUITpl::_Update});
    User::observer.attach(User::OBSERVER_MONEY_CHANGE, {this, &UserInfoTopUITpl::_showMoney});
    Tavrel::UIManager::instance().addBeforeUIDestroyed({this, &UserInfoTopUITpl::beforeUIDestroyed});
}

void UserInfoTopUITpl::Show(engine::Node* parent, bool show_back, bool first_place) {
    node()->setParent(parent, false);
    node()->setActive(true);
    c_button_close->node()->setActive(show_back);
    if (first_place) node()->setAsFirstSibling();
}

void UserInfoTopUITpl::_Update(const engine::Any&) {
    c_text_info->setText(infoLine(User::level, percent(User::exp_at_cur_level, User::level_up_need_exp), User::name));
}

void UserInfoTopUITpl::_showMoney(const engine::Any&) {
    c_text_diamond->setText(Tavrel::Num2StrUtil::fromNumber(User::gold, Tavrel::NumberFormatType::UNIT));
    c_text_coin->setText(Tavrel::Num2StrUtil::fromNumber(User::coin, Tavrel::NumberFormatType::UNIT));
}

// Acts only when the screen about to go is an ancestor of the corner; null, the corner itself and
// unrelated screens are ignored. Left in place, the corner would be destroyed along with its
// host's children.
void UserInfoTopUITpl::beforeUIDestroyed(Tavrel::UITemplate* ui) {
    if (!ui || ui == this || !isInside(node(), ui->node())) return;
    node()->setParent(Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::HIDE), false);
}

void UserInfoTopUITpl::_OnClickButton_close() {
    UserInfoTopUITplGen::_OnClickButton_close();
    // The back button leaves the whole scene, not just this widget.
    Tavrel::SceneManager::instance().popScene();
}
