/*
 * Keeps the state of the gold charge tab as plain fields that a view can copy to its widgets; no
 * widget is touched here. OnShow hides the tiles, subscribes to product, VIP experience and
 * first-charge changes, and works out the VIP line; OnHide undoes the same three subscriptions, so
 * the two must run in pairs. Products come from ChargeManager, while VIP data and dialogs come
 * through hooks that may be unset. Sounds are only queued by name in a list.
 */
#include "platform/PanelGoldChargeUITpl.h"

#include "engine/util/HookSlot.h"
#include "framework/core/Observer.h"
#include "framework/core/ObserverCode.h"
#include "framework/ui/text/Lang.h"

namespace {
using PanelHooks = engine::HookSlot<struct PanelHooksTag, PanelGoldChargeUITpl::Hooks>;
using TileHook = engine::HookSlot<struct TileHookTag, PanelGoldChargeUITpl::ShowTile>;
const PanelGoldChargeUITpl::Hooks& hooks() { return PanelHooks::get(); }
// Calls a hook only if one is plugged in, so the fallback decides how the tab behaves without its
// feature: no review mode, an empty VIP table, zero experience.
template <class R, class F>
R ask(const F& f, R fallback) {
    return f ? f() : fallback;
}
// The search resumes after the inserted text, so a replacement that itself contains the
// placeholder is not expanded again.
std::string replaced(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}
}  // namespace

void PanelGoldChargeUITpl::setHooks(Hooks h) { PanelHooks::set(std::move(h)); }
void PanelGoldChargeUITpl::setShowTile(ShowTile show) { TileHook::set(std::move(show)); }
const PanelGoldChargeUITpl::ShowTile& PanelGoldChargeUITpl::showTile() { return TileHook::get(); }

void PanelGoldChargeUITpl::OnAwake() {
    bool review = ask(hooks().isReview, false);
    imageBgShown = !review;
    imageShShown = review;
}

void PanelGoldChargeUITpl::OnShow() {
    // Only refreshProductsPanel sets a tile shown again, so tiles stay hidden until it runs with a
    // product list.
    for (auto& t : tiles) t.shown = false;
    ChargeManager::getInstance().observer.attach(ObserverCode::CHARGE_PRODUCTS_INFO,
                                                 {this, &PanelGoldChargeUITpl::_onAllProductInfo}, true);
    if (hooks().watchVipExp) hooks().watchVipExp(this, true);
    refreshVipInfoPanel();
    Observer::getInstance().attach(ObserverCode::UPDATE_ACTIVITY_FIRSTCHANGE_INFO,
                                   {this, &PanelGoldChargeUITpl::_RefreshFirstInfo}, true);
}

void PanelGoldChargeUITpl::OnHide() {
    ChargeManager::getInstance().observer.detach(ObserverCode::CHARGE_PRODUCTS_INFO,
                                                 {this, &PanelGoldChargeUITpl::_onAllProductInfo});
    if (hooks().watchVipExp) hooks().watchVipExp(this, false);
    Observer::getInstance().detach(ObserverCode::UPDATE_ACTIVITY_FIRSTCHANGE_INFO,
                                   {this, &PanelGoldChargeUITpl::_RefreshFirstInfo});
}

void PanelGoldChargeUITpl::_onAllProductInfo(const engine::Any&) {
    refreshProductsPanel();
    // Queued for the product event only; calling refreshProductsPanel directly refills the tiles
    // silently.
    sounds.push_back("card_open");
}

void PanelGoldChargeUITpl::refreshProductsPanel() {
    auto& charge = ChargeManager::getInstance();
    const auto& gold = charge.diamondProducts();
    // Without a list the tiles keep their present state. A list longer than kTiles is cut off, and
    // a shorter one leaves the remaining tiles as they were.
    if (!gold) return;
    for (size_t i = 0; i < gold->size() && i < kTiles; ++i) {
        auto& tile = tiles[i];
        tile.shown = true;
        tile.product = (*gold)[i];
        tile.price = charge.GetLocalizationPriceText(tile.product);
        tile.doubleBadge = tile.product->is_monthly_first();
    }
}

// With rows of levels 0, 1, 2 at 0, 100, 300 experience and a player at 150, the current row is
// level 1 and the next level 2. Progress reads "50/200", the slider stands at 0.25 and the tip
// asks for 150 more.
void PanelGoldChargeUITpl::refreshVipInfoPanel() {
    auto rows = ask(hooks().vipTable, std::vector<VipRow>{});
    int64_t exp = ask(hooks().vipExp, int64_t{0});
    const VipRow* current = nullptr;
    // The last row that fits wins, so the table must be in ascending order of experience.
    for (auto& r : rows)
        if (r.vip_exp <= exp) current = &r;
    if (!current) return;
    const VipRow* next = nullptr;
    // The level doubles as an index, which needs row n of the table to hold level n.
    auto position = static_cast<size_t>(current->level + 1);
    if (position < rows.size()) next = &rows[position];
    vipToShown = progressShown = next != nullptr;
    vipFrom = std::to_string(current->level);
    // At the top level the shown flags are already false; the target level, progress, slider and
    // tip keep their last values.
    if (!next) return;
    vipTo = std::to_string(next->level);
    int64_t gained = exp - current->vip_exp;
    int64_t needed = next->vip_exp - current->vip_exp;
    vipProgress = std::to_string(gained) + "/" + std::to_string(needed);
    slider = needed > 0 ? static_cast<float>(gained) / static_cast<float>(needed) : 0.f;
    vipTips = replaced(replaced(Lang::get("CHARGE_VIP_LV_TIPS"), "{num}", std::to_string(next->vip_exp - exp)),
                       "{viplv}", std::to_string(next->level));
}

void PanelGoldChargeUITpl::_RefreshFirstInfo(const engine::Any&) {
    fanliShown = ask(hooks().firstChargeBackOpen, false);
}

void PanelGoldChargeUITpl::_OnClickImage_vip_from_bg() {
    sounds.push_back("btn_click");
    // An unset vipFunctionOpen counts as open; a plugged one that answers false stops the dialog.
    if (ask(hooks().vipFunctionOpen, true) && hooks().openVipDialog) hooks().openVipDialog();
}

void PanelGoldChargeUITpl::_OnClickimg_help() {
    sounds.push_back("btn_click");
    if (hooks().openFaq) hooks().openFaq(kHelpFaq);
}

void PanelGoldChargeUITpl::buy(size_t tile) {
    if (tile >= kTiles || !tiles[tile].shown || !tiles[tile].product) return;
    ChargeManager::getInstance().requestCharge(tiles[tile].product);
}
