// The openers that Game/Shop/ShopUtils.h declares: the shop's buy dialogs, for any feature.
#include "Game/Shop/ShopUtils.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Shop/ui/ShopDialogs.h"
#include "engine/core/Object.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace Utils {

namespace {
template <class Dialog>
Dialog* load() {
    // Each opener below tests this result and returns when it is null, so a dialog that fails to
    // load leaves the caller's action unrun.
    return Tavrel::UIManager::instance().LoadUI<Dialog>();
}
void show(Tavrel::UIDialog* dialog) {
    if (dialog) Tavrel::PopUpManager::instance().AddPopUp(dialog);
}

// The money test of a total: the owner lives for the process, the money type rides along.
class MoneyCheck : public engine::Object {
  public:
    // The function-local static is built on the first call and then shared by each count dialog.
    // It holds no money type itself: that travels in the lambda's capture, so two dialogs with
    // different currencies can use the same owner.
    static MoneyCheck& instance() {
        static MoneyCheck check;
        return check;
    }
};
}  // namespace

// Takes ready-made tips as its second string, where the next overload takes the thing string, so
// mind the order of the arguments. It has no limit arguments: the dialog opens with its confirm
// button enabled and its limit line hidden. The dialog is filled before it is queued, so it never
// appears with the texts of its previous use.
void ShowShopBuyConfirm(const std::string& title, const std::string& tips, const std::string& thing_str,
                        int32_t money_type, int32_t unit_price, engine::Callback<void()> action) {
    auto* dialog = load<ShopBuyConfirmUIDialog>();
    if (!dialog) return;
    dialog->UpdateInfo(title, tips, thing_str, money_type, unit_price, std::move(action));
    show(dialog);
}

void ShowShopBuyConfirm(const std::string& title, const std::string& thing_str, int32_t money_type, int32_t unit_price,
                        engine::Callback<void()> action, bool limit, const std::string& limit_tips) {
    auto* dialog = load<ShopBuyConfirmUIDialog>();
    if (!dialog) return;
    dialog->UpdateInfo(title, thing_str, money_type, unit_price, std::move(action), limit, limit_tips);
    show(dialog);
}

// Same path as the string overload above, for callers that already hold a thing message and need
// no text form of it.
void ShowShopBuyConfirm(const std::string& title, const ProtoMessage::MsgThing& thing, int32_t money_type,
                        int32_t unit_price, engine::Callback<void()> action, bool limit,
                        const std::string& limit_tips) {
    auto* dialog = load<ShopBuyConfirmUIDialog>();
    if (!dialog) return;
    dialog->UpdateInfo(title, thing, money_type, unit_price, std::move(action), limit, limit_tips);
    show(dialog);
}

// money_type decides two things here, the balance that is tested and the icon beside the total, so
// they cannot disagree.
void ShowShopBuyCountConfirm(const std::string& thing_str, int32_t money_type, int32_t unit_price, int32_t max_count,
                             engine::Callback<void(int32_t)> action, bool limit, const std::string& limit_tips,
                             bool show_count) {
    auto* dialog = load<ShopBuyCountConfirmUIDialog>();
    if (!dialog) return;
    // The lambda runs at the confirm click, long after this function has returned, so it captures
    // money_type by value. The total arrives as 64 bits and is passed on unnarrowed.
    engine::Callback<bool(int64_t)> check{&MoneyCheck::instance(), [money_type](int64_t total) {
                                              return checkThingEnough(ThingType::Money, money_type, total, true);
                                          }};
    dialog->UpdateInfo(thing_str, unit_price, max_count, std::move(action), limit, limit_tips, show_count,
                       std::move(check), loadMoneyIcon(money_type, static_cast<int64_t>(dialog->id())));
    show(dialog);
}

// For purchases where the caller brings its own test and icon. On confirm the dialog hands
// func_check the total, count times unit_price; a false answer closes the dialog without running
// action.
void ShowShopBuyCountConfirm(const std::string& thing_str, int32_t unit_price, int32_t max_count,
                             engine::Callback<void(int32_t)> action, bool limit, const std::string& limit_tips,
                             bool show_count, engine::Callback<bool(int64_t)> func_check,
                             const std::string& icon_path) {
    auto* dialog = load<ShopBuyCountConfirmUIDialog>();
    if (!dialog) return;
    // An empty path gives a null sprite, and UpdateInfo then hides the icon image instead of
    // leaving the previous purchase's icon on it.
    auto icon = icon_path.empty() ? nullptr : loadSprite(icon_path, static_cast<int64_t>(dialog->id()));
    dialog->UpdateInfo(thing_str, unit_price, max_count, std::move(action), limit, limit_tips, show_count,
                       std::move(func_check), icon);
    show(dialog);
}

}  // namespace Utils
