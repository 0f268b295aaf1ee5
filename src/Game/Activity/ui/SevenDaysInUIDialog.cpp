/*
 * Fills seven day cells from LinkActivityProxy once, when the dialog wakes, then repaints their
 * claimed and locked marks on each log-in change while it is shown. OnAwake has to run before
 * _ShowReward, because it fills both the five reward images and the list of cells that the redraw
 * walks. Pictures load asynchronously, so an image is hidden first and its load callback turns it
 * on. OnShow and OnHide pair the observer and the one-second countdown. The claim button only
 * sends a request.
 */
#include "Game/Activity/ui/SevenDaysInUIDialog.h"
#include "Game/Item/Thing.h"

#include "Game/Activity/ActivityScreens.h"
#include "Game/Activity/LinkActivityProxy.h"
#include "Game/Common/TextUtils.h"
#include "Game/Item/ItemSprites.h"
#include "Game/Item/ThingFactory.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/core/Observer.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<SevenDaysInUIDialog> kDialog{SevenDaysInUIDialog::PREFAB_PATH};
const Tavrel::ScreenEntry<SevenDaysInScreen> kSevenDaysInScreen{
    [](const SevenDaysInScreen&) { SevenDaysInUIDialog::Open(); }};

// The icon of the first item an item string builds; empty when it builds none.
std::string firstIcon(const std::string& things) {
    // Entries that could not be built are skipped, so the icon may come from the second or a later
    // item of the string.
    for (const auto& thing : ThingFactory::ReadThings(things, "seven-day login reply, mainreward"))
        if (thing) return thing->icon_path();
    return {};
}

// Loads a picture for an image, owned by `owner`; a newer request or a dead image drops it.
void loadInto(engine::Ref<engine::Image> image, const std::string& path, int owner) {
    ItemSprites::load(path, owner, [image](engine::Shared<engine::Sprite> sprite) {
        engine::Image* target = image.get();
        // The image stays hidden when no sprite arrives, since only the lines below switch it on.
        if (!target || !sprite) return;
        target->setSprite(sprite);
        target->node()->setActive(true);
    });
}
}  // namespace

// Stores the day that ShowMainRewardInfo compares against, so it must run first on a cell. The
// picture is hidden until its sprite is in, and an empty path leaves it hidden.
void DayRewardItemUITpl::ShowMainReward(int day, const std::string& icon_path) {
    _myday = day;
    c_img_reward->node()->setActive(false);
    if (!icon_path.empty()) loadInto(c_img_reward, icon_path, static_cast<int>(ownerKey()));
}

// Chooses between three looks. With reward_day 2 and login_day 3, days 1 and 2 show the achieved
// mark, day 3 shows neither mark, and days 4 to 7 are grey.
void DayRewardItemUITpl::ShowMainRewardInfo(int reward_day, int login_day) {
    if (login_day < _myday) {
        c_image_achievt->node()->setActive(false);
        c_image_grey->node()->setActive(true);
        return;
    }
    c_image_grey->node()->setActive(false);
    c_image_achievt->node()->setActive(reward_day >= _myday);
}

void SevenDaysInUIDialog::Open(const std::string&) { Tavrel::PopUpManager::instance().AddPopUp<SevenDaysInUIDialog>(); }

void SevenDaysInUIDialog::OnAwake() {
    SevenDaysInUIDialogGen::OnAwake();
    imgs = {c_image_icon_1, c_image_icon_2, c_image_icon_3, c_image_icon_4, c_image_icon_5};
    Tavrel::UIBinder* cells[] = {c_dayrewarditemuitpl.get(),  c_dayrewarditemuitpl1.get(), c_dayrewarditemuitpl2.get(),
                                 c_dayrewarditemuitpl3.get(), c_dayrewarditemuitpl4.get(), c_dayrewarditemuitpl5.get(),
                                 c_dayrewarditemuitpl6.get()};
    for (int day = 1; day <= 7; ++day) ShowMainReward(day, cells[day - 1]);
}

// Binds one layout cell to its day. A day without a configured reward, or a missing cell, is left
// out of _mainshowrewards, so a position in that list need not equal day - 1; the cell's own day
// number counts.
void SevenDaysInUIDialog::ShowMainReward(int day, Tavrel::UIBinder* cell) {
    const auto* item = LinkActivityProxy::getInstance().GetNowReward(day);
    if (!item || !cell) return;
    engine::Node* node = cell->node();
    auto found = node->getComponent<DayRewardItemUITpl>();
    // Reuses a component already on the node, so that a cell does not end up with two.
    DayRewardItemUITpl* tpl = found ? found.get() : node->addComponent<DayRewardItemUITpl>();
    // An empty main reward shows no icon.
    tpl->ShowMainReward(day, firstIcon(item->mainreward()));
    _mainshowrewards.emplace_back(tpl);
}

void SevenDaysInUIDialog::OnShow() {
    SevenDaysInUIDialogGen::OnShow();
    Observer::getInstance().attach(ObserverCode::LINK_ACTIVYTY_LOGIN_CHANGE, {this, &SevenDaysInUIDialog::_ShowReward});
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &SevenDaysInUIDialog::UpdateShowTime});
    // Fills the countdown at once instead of leaving it as it was until the first tick.
    UpdateShowTime();
}

void SevenDaysInUIDialog::OnHide() {
    Observer::getInstance().detach(ObserverCode::LINK_ACTIVYTY_LOGIN_CHANGE, {this, &SevenDaysInUIDialog::_ShowReward});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &SevenDaysInUIDialog::UpdateShowTime});
    SevenDaysInUIDialogGen::OnHide();
}

void SevenDaysInUIDialog::_ShowReward(const engine::Any&) {
    auto& proxy = LinkActivityProxy::getInstance();
    const auto* item = proxy.GetNowReward();
    // Without a current reward the whole redraw stops here, and the slots and day marks keep their
    // last state.
    if (!item) return;
    std::vector<std::string> icons;
    for (const auto& thing : ThingFactory::ReadThings(item->rewards(), "seven-day login reply, rewards"))
        if (thing) icons.push_back(thing->icon_path());
    // Slots count from 1 and imgs from 0. With three icons, slots 1 to 3 are drawn and 4 and 5 are
    // hidden; a sixth icon would have no slot and is dropped.
    for (int slot = 1; slot <= static_cast<int>(imgs.size()); ++slot) {
        if (slot <= static_cast<int>(icons.size())) {
            _ShowIcon(slot, icons[slot - 1]);
        } else if (imgs[slot - 1]) {
            // The node two levels above the image is switched, so the slot's surroundings go away
            // together with its picture.
            if (auto* frame = imgs[slot - 1]->node()->parent(); frame && frame->parent())
                frame->parent()->setActive(false);
        }
    }
    // Without log-in info both numbers are 0, which turns every day cell grey.
    int reward_day = proxy.logininfo ? proxy.logininfo->rewardday() : 0;
    int login_day = proxy.logininfo ? proxy.logininfo->loginday() : 0;
    for (auto& cell : _mainshowrewards)
        if (cell) cell->ShowMainRewardInfo(reward_day, login_day);
}

void SevenDaysInUIDialog::_ShowIcon(int slot, const std::string& icon_path) {
    auto& image = imgs[slot - 1];
    if (!image) return;
    // An earlier redraw with fewer rewards may have switched this slot off.
    if (auto* frame = image->node()->parent(); frame && frame->parent()) frame->parent()->setActive(true);
    // Hides the previous picture so that it is not shown for the new reward while the load runs.
    image->node()->setActive(false);
    loadInto(image, icon_path, static_cast<int>(ownerKey()));
}

void SevenDaysInUIDialog::UpdateShowTime() {
    auto left = LinkActivityProxy::getInstance().GetShowTime(LinkActivityProxy::LinkActivityType::ACTIVITY_LOGIN);
    c_text_left_time->setText(Utils::GetDayCountDownText("FIRST_CHARGE_LIFT_TIME", left, Utils::DayRest::Clock));
}

// Changes nothing on screen by itself; the marks move only when the log-in change event brings
// _ShowReward round again.
void SevenDaysInUIDialog::_OnClickButton_buy() {
    SevenDaysInUIDialogGen::_OnClickButton_buy();
    LinkActivityProxy::getInstance().SignInLogin();
    Tavrel::LogService::LogButtonClick("linkage_activity_login_claim");
}

void SevenDaysInUIDialog::_OnClickButton_close() {
    SevenDaysInUIDialogGen::_OnClickButton_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
