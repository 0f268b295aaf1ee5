/*
 * Runs the count picker from request to confirmation. The screen entry copies a request into the
 * loaded dialog and adds it as a pop-up; total then works out the price from the current count and
 * refreshPrice writes it, in red when the balance is too low. Confirming either opens a purchase
 * question or hands the count to the callback and closes. Hiding clears the request's price state,
 * so the next caller has to set it again.
 */
#include "Game/Item/ui/ThingCountSelectUIDialog.h"
#include "Game/Common/PictureUtils.h"

#include "Game/Common/PromptUtils.h"
#include "Game/Item/ItemScreens.h"
#include "Game/Item/ItemSprites.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/User.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ColorUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<ThingCountSelectUIDialog> kPicker{"Common/ThingCountSelectUIDialog"};
// The price fields and the limit are in place before setCount(1), and the pop-up is added last, so
// that showing finds a complete request.
const Tavrel::ScreenEntry<ThingCountSelectScreen> kEntry{[](const ThingCountSelectScreen& s) {
    auto* picker = Tavrel::UIManager::instance().LoadUI<ThingCountSelectUIDialog>();
    if (!picker) return;
    picker->setThing(s.thing);
    picker->ok_click_callback = s.ok;
    picker->thing_price_cal_type = s.price_type;
    picker->thing_aready_buy_count = s.bought;
    picker->thing_price_arr = s.prices;
    picker->count_max = s.count_max;
    picker->setCount(1);
    picker->setCostType(static_cast<int>(s.money_type));
    Tavrel::PopUpManager::instance().AddPopUp(picker);
}};
}  // namespace

void ThingCountSelectUIDialog::OnAwake() {
    ThingCountSelectUIDialogGen::OnAwake();
    if (c_uithinguitpl) {
        auto found = c_uithinguitpl->node()->getComponent<UIThing>();
        _ui_thing = found ? found.get() : c_uithinguitpl->node()->addComponent<UIThing>();
    }
    if (c_image_notice) c_image_notice->node()->setActive(false);
}

void ThingCountSelectUIDialog::OnShowDialog(const engine::Any& param) {
    ThingCountSelectUIDialogGen::OnShowDialog(param);
    // Only the first showing sets the count here, as the flag is never cleared. Later showings
    // keep the count the caller has set and just rewrite the price.
    if (!_shown_once) {
        _shown_once = true;
        setCount(1);
        return;
    }
    refreshPrice();
}

void ThingCountSelectUIDialog::OnHideDialog() {
    // The next request may reuse this dialog, so count, bounds, price text, notice and price mode
    // go back to neutral; otherwise a rising-price purchase could leave its mode to a per-piece
    // one.
    setCount(1);
    resetBounds();
    if (c_text_price) c_text_price->setText("");
    if (c_image_notice) c_image_notice->node()->setActive(false);
    thing_price_cal_type = 0;
    thing_aready_buy_count = 0;
    thing_price_arr.clear();
    ThingCountSelectUIDialogGen::OnHideDialog();
}

void ThingCountSelectUIDialog::setThing(const ThingPtr& thing) {
    // Null leaves the former item on display.
    if (!thing) return;
    if (_ui_thing) _ui_thing->showThing(thing);
    showName(thing->name());
    showContent(thing->description());
}

void ThingCountSelectUIDialog::showThing(int thing_id, const std::string& icon_path, int quality, int thing_type,
                                         int count) {
    if (_ui_thing) _ui_thing->showThing(thing_id, icon_path, quality, static_cast<ThingType>(thing_type), count);
}

void ThingCountSelectUIDialog::showName(const std::string& name) {
    if (c_text_name) c_text_name->setText(name);
}

void ThingCountSelectUIDialog::showContent(const std::string& content) {
    if (c_text_content) c_text_content->setText(content);
}

void ThingCountSelectUIDialog::showNotice(const std::string& notice) {
    if (c_text_notice) c_text_notice->setText(notice);
    // The notice image is hidden on awake and on each hide, so a caller that wants a notice has to
    // ask for it again for every showing.
    if (c_image_notice) c_image_notice->node()->setActive(true);
}

void ThingCountSelectUIDialog::setCostType(int money_type) {
    _money_type = money_type;
    if (!c_image_cost_type) return;
    c_image_cost_type->setSprite(
        ItemSprites::loadNow(Utils::GetMoneyIconFullName(money_type), static_cast<int>(ownerKey())));
}

std::optional<std::int64_t> ThingCountSelectUIDialog::total() const {
    // The rising price depends on how many pieces were bought before as well as on the count, so
    // both go into the sum.
    if (thing_price_cal_type != 0)
        return CountSelect::risingTotal(Tavrel::CommonGlobalConfig::Instance().SKY_STONE_PRICES, thing_aready_buy_count,
                                        _count_now);
    if (price_single == 0) return std::nullopt;
    // Widened before multiplying: 50,000 pieces at 50,000 make 2,500,000,000, which does not fit a
    // 32-bit int.
    return std::int64_t{price_single} * _count_now;
}

void ThingCountSelectUIDialog::refreshPrice() {
    auto sum = total();
    if (!sum || !c_text_price) return;
    std::string text = std::to_string(*sum);
    // A balance equal to the total is enough: 300 owned for a price of 300 stays uncoloured.
    if (User::getMoney(_money_type) < *sum) Tavrel::ColorUtil::makeRichTextColor(text, Tavrel::ColorUtil::RED);
    c_text_price->setText(text);
}

void ThingCountSelectUIDialog::_OnClickButton_confirm() {
    ThingCountSelectUIDialogGen::_OnClickButton_confirm();
    // With a per-piece price of 0 the needed sum is 0, so no purchase question opens unless the
    // balance is negative. Money types other than gold and coins go on to the callback even when
    // short.
    bool short_of_money = User::getMoney(_money_type) < std::int64_t{price_single} * _count_now;
    if (short_of_money && _money_type == static_cast<int>(ServerShared::MoneyType::GOLD))
        return Utils::ShowChargeConfirmDialog();
    if (short_of_money && _money_type == static_cast<int>(ServerShared::MoneyType::COIN))
        return Utils::ShowBuyCoinConfirmDialog();
    int count = _count_now;
    // Runs before the pop-up is removed, because hiding sets the count back to 1.
    ok_click_callback(count);
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
