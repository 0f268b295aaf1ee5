/*
 * Shows the things of an item string as icons in a pop-up. The screen entry leads to Open, which
 * passes the string on as the pop-up's parameter, and OnShowDialog turns it into things and takes
 * an icon for each from a shared pool. Icons are spawned under the dialog's id, so counting and
 * returning them concerns this dialog's icons alone.
 */
#include "Game/Lobby/ui/TitleRewardUIDialog.h"

#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<TitleRewardUIDialog> kDialog{"Common/TitleRewardUIDialog"};
const Tavrel::ScreenEntry<TitleRewardScreen> kEntry{
    [](const TitleRewardScreen& s) { TitleRewardUIDialog::Open(s.things); }};
}  // namespace

void TitleRewardUIDialog::Open(const std::string& things) {
    Tavrel::PopUpManager::instance().AddPopUp<TitleRewardUIDialog>({.param = things, .mask_alpha = 0.5f});
}

void TitleRewardUIDialog::OnShowDialog(const engine::Any& param) {
    TitleRewardUIDialogGen::OnShowDialog(param);
    // Comes before the early returns, so a second show without a hide neither adds to the old
    // icons nor leaves them up.
    returnIcons();
    const std::string* text = param.tryGet<std::string>();
    if (!text || text->empty()) return;
    auto things = ThingFactory::CreateThings(*text, false);
    if (!things) return;
    for (const ThingPtr& thing : *things) {
        if (!thing) continue;
        if (UIThing* icon = UIThingClickTipsPool::getInstance().Spawn(c_transform_content->node(), id()))
            icon->showThing(thing, false, true, false, false, true);
    }
}

void TitleRewardUIDialog::OnHideDialog() {
    TitleRewardUIDialogGen::OnHideDialog();
    returnIcons();
}

int TitleRewardUIDialog::shownCount() const {
    return static_cast<int>(UIThingClickTipsPool::getInstance().GetActive(id()).size());
}

void TitleRewardUIDialog::returnIcons() { UIThingClickTipsPool::getInstance().DespawnToHideLayer(id()); }

void TitleRewardUIDialog::_OnClickButton_close() { postSound("btn_close"); }

void TitleRewardUIDialog::_OnClickButton_ok() {
    TitleRewardUIDialogGen::_OnClickButton_ok();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
