/*
 * Fills a dialog with one pooled icon for each unworn dress and keeps it current through two
 * observer codes while it is shown. A dress change rebuilds the whole list and then refreshes the
 * count, while a bag change refreshes the count alone. The pool needs its template from OnAwake
 * before the first spawn, and hiding detaches the same handlers that showing attached.
 */
#include "Game/Skin/ui/DressBagUIDialog.h"

#include <algorithm>

#include "Game/Item/BagProxy.h"
#include "Game/Skin/SkinScreens.h"
#include "Game/Skin/ui/DressDialogs.h"
#include "engine/text/Text.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Observer.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<DressBagUIDialog> kBag{"Wish/DressBagUIDialog"};
}  // namespace

static const Tavrel::ScreenEntry<DressBagScreen> kDressBagScreenEntry{
    [](const DressBagScreen&) { DressBagUIDialog::Open(); }};

void DressBagUIDialog::Open() {
    Tavrel::PopUpManager::instance().AddPopUp<DressBagUIDialog>(
        {.show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f});
}

void DressBagUIDialog::OnAwake() {
    DressBagUIDialogGen::OnAwake();
    if (c_icondressuitpl) _pool.SetTemplateObjectTemplate(c_icondressuitpl->node());
}

void DressBagUIDialog::OnDestroyed() {
    _pool.UnloadAllAsset();
    DressBagUIDialogGen::OnDestroyed();
}

void DressBagUIDialog::OnShowDialog(const engine::Any& param) {
    DressBagUIDialogGen::OnShowDialog(param);
    Observer::getInstance().attach(ObserverCode::BAG_INFO, {this, &DressBagUIDialog::_OnBagInfo}, false);
    Observer::getInstance().attach(ObserverCode::DRESS_INFO, {this, &DressBagUIDialog::_OnDressInfo});
}

void DressBagUIDialog::OnHideDialog() {
    _pool.DespawnToHideLayer(0);
    Observer::getInstance().detach(ObserverCode::BAG_INFO, {this, &DressBagUIDialog::_OnBagInfo});
    Observer::getInstance().detach(ObserverCode::DRESS_INFO, {this, &DressBagUIDialog::_OnDressInfo});
    DressBagUIDialogGen::OnHideDialog();
}

void DressBagUIDialog::_OnDressInfo(const engine::Any&) {
    // Take back the icons of the last build first, or a second notification would list the dresses
    // twice.
    _pool.DespawnToHideLayer(0);
    std::vector<HeroDressPtr> list = HeroDressProxy::getInstance().GetUndressedDress();
    // Quality outranks level: quality 4 at level 1 comes before quality 3 at level 9. Dresses
    // equal in quality, level and part keep the store's order.
    std::stable_sort(list.begin(), list.end(), [](const HeroDressPtr& a, const HeroDressPtr& b) {
        if (a->quality() != b->quality()) return a->quality() > b->quality();
        if (a->level != b->level) return a->level > b->level;
        return a->dress_part() > b->dress_part();
    });
    for (const HeroDressPtr& dress : list) {
        IconDressUITpl* icon = _pool.Spawn(c_content_dress ? c_content_dress->node() : nullptr);
        if (!icon) break;
        // A reused icon may stand anywhere among its siblings; moving each one to the end makes
        // the display follow the sorted list.
        icon->node()->setAsLastSibling();
        icon->SetInfo(dress);
        icon->act_click = {this, &DressBagUIDialog::_OnDressClick};
    }
    if (c_text_empty) c_text_empty->node()->setActive(list.empty());
    _OnBagInfo();
}

void DressBagUIDialog::_OnBagInfo(const engine::Any&) {
    const int count = HeroDressProxy::getInstance().GetUndressedDressCount();
    const int capacity = BagProxy::getInstance().GetDressCapacity();
    std::string text = std::to_string(count) + "/" + std::to_string(capacity);
    // Red starts at equality: 50/50 is coloured, 49/50 is not.
    if (count >= capacity) Tavrel::ColorUtil::makeRichTextColor(text, Tavrel::ColorUtil::TEXT_RED);  // in place
    if (c_text_count) c_text_count->setText(text);
}

void DressBagUIDialog::_OnDressClick(const HeroDressPtr& dress) {
    if (dress) HeroDressInfoUIDialog::Open(dress);
}
