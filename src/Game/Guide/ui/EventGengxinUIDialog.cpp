/*
 * Puts the update notice on screen as a pop-up and redraws it on each UPDATE_GUIDE_UPDATE_INFO
 * event between OnShowDialog and OnHideDialog. A redraw ignores the event's payload and reads the
 * notice afresh from GuideUpdateProxy. Reward icons are borrowed from UIThingPool with the
 * dialog's id as their group, so they can be handed back together, on hiding and before every
 * redraw.
 */
#include "Game/Guide/ui/EventGengxinUIDialog.h"

#include "Game/Guide/GuideScreens.h"
#include "Game/Guide/GuideUpdateProxy.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "engine/core/Settings.h"
#include "framework/core/Observer.h"
#include "framework/core/TextSplit.h"
#include "framework/ui/PopUpManager.h"
#include "platform/AppInfo.h"

namespace {
const Tavrel::ScreenClass<EventGengxinUIDialog> kNotice{EventGengxinUIDialog::PREFAB_PATH};
const Tavrel::ScreenEntry<UpdateNoticeScreen> kUpdateNoticeScreen{
    [](const UpdateNoticeScreen&) { EventGengxinUIDialog::Open(); }};

// The pieces between separators; an empty text gives none.
std::vector<std::string> split(const std::string& text, char by) {
    if (text.empty()) return {};
    return Tavrel::splitText(text, by);
}
}  // namespace

void EventGengxinUIDialog::Open(const std::string&) {
    Tavrel::PopUpManager::instance().AddPopUp<EventGengxinUIDialog>();
}

void EventGengxinUIDialog::OnShowDialog(const engine::Any& param) {
    EventGengxinUIDialogGen::OnShowDialog(param);
    Observer::getInstance().attach(ObserverCode::UPDATE_GUIDE_UPDATE_INFO, {this, &EventGengxinUIDialog::_RefreshInfo});
}

void EventGengxinUIDialog::OnHideDialog() {
    // Detaches with the same object and method that were attached, and before the icons go back,
    // so no event can spawn new ones after the despawn below.
    Observer::getInstance().detach(ObserverCode::UPDATE_GUIDE_UPDATE_INFO, {this, &EventGengxinUIDialog::_RefreshInfo});
    UIThingPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    EventGengxinUIDialogGen::OnHideDialog();
}

void EventGengxinUIDialog::_RefreshInfo(const engine::Any&) {
    const auto* notice = GuideUpdateProxy::getInstance().GetMaxVersionConfig();
    if (!notice) {
        Tavrel::PopUpManager::instance().RemovePopUp();
        return;
    }
    if (c_text_content) c_text_content->setText(notice->content1());
    if (c_text_content2) c_text_content2->setText(notice->content2());
    std::vector<ThingPtr> things;
    // A reward of "a|b" is read as two items; one that ReadThing turns into nothing is left out
    // and the rest still show.
    for (const auto& item : split(notice->reward(), '|'))
        if (ThingPtr thing = ThingFactory::ReadThing(item, "update notice reply, reward")) things.push_back(thing);
    // Called for an empty list too, which clears the icons of the notice shown before.
    _showRewards(things);
}

void EventGengxinUIDialog::_showRewards(const std::vector<ThingPtr>& things) {
    int group = static_cast<int>(id());
    auto& pool = UIThingPool::getInstance();
    // Comes before the layout check, so old icons are returned even when there is nowhere to put
    // new ones.
    pool.DespawnToHideLayer(group);
    if (!c_layout_rewards) return;
    for (const auto& thing : things) {
        UIThing* icon = pool.Spawn(c_layout_rewards->node(), group);
        if (!icon) return;
        icon->node()->setLocalScale(1.f);
        icon->showThing(thing, false, false, false, false, true);
        // The handler holds a Ref and tests it at the click, instead of relying on the raw pointer
        // from the pool.
        engine::Ref<UIThing> self(icon);
        icon->onIconClick = {this, [self](const ThingPtr&) {
                                 if (self) self->ShowTips();
                             }};
    }
}

void EventGengxinUIDialog::_OnClickbtn_close() {
    EventGengxinUIDialogGen::_OnClickbtn_close();
    Tavrel::PopUpManager::instance().RemovePopUp();
}

void EventGengxinUIDialog::_OnClickButton_go() {
    EventGengxinUIDialogGen::_OnClickButton_go();
    // The dialog stays open behind the store page; only the close button removes it.
    platform::openUrl(engine::Settings::instance().getString("app.update_store_link", kDefaultStoreLink));
}
