#pragma once
// The gold charge tab of the package centre: up to six gold pack tiles, the VIP level with the progress to the
// next one, the first-charge rebate badge and a help button. It holds its widgets' state (layout in
// layouts/PanelGoldChargeUITpl.xml); the VIP table, the player's VIP experience and the dialogs it opens belong
// to the gift-pack and account features, which plug them in through Hooks.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "platform/ChargeManager.h"

class PanelGoldChargeUITpl : public engine::Object {
  public:
    static constexpr size_t kTiles = 6;
    static constexpr int kHelpFaq = 170023;

    struct VipRow {
        int level = 0;
        int64_t vip_exp = 0;
    };
    struct Hooks {
        std::function<int64_t()> vipExp;
        std::function<std::vector<VipRow>()> vipTable;  // in table order, the first row needing no experience
        std::function<bool()> firstChargeBackOpen;
        std::function<bool()> vipFunctionOpen;  // shows its refusal toast when closed
        std::function<void()> openVipDialog;
        std::function<void(int faq)> openFaq;
        std::function<bool()> isReview;
        // Calls back on every change of the player's VIP experience while watched (a payment's pushes), so the
        // VIP line follows without the tab being shown again.
        std::function<void(PanelGoldChargeUITpl* panel, bool watch)> watchVipExp;
    };
    static void setHooks(Hooks hooks);
    // Draws a gold pack on its tile and sells it from the tile's buy button; the shop feature's gold pack cell
    // plugs in here. Told again only when a tile's pack changes.
    using ShowTile = std::function<void(engine::Node* tile, const ChargeManager::Product& product)>;
    static void setShowTile(ShowTile show);
    static const ShowTile& showTile();

    struct Tile {
        bool shown = false;
        ChargeManager::Product product;
        std::string price;
        bool doubleBadge = false;
    };

    void OnAwake();
    void OnShow();
    void OnHide();
    void refreshProductsPanel();
    void refreshVipInfoPanel();
    void _RefreshFirstInfo(const engine::Any& = {});
    void _onVipExpChanged(const engine::Any& = {}) { refreshVipInfoPanel(); }
    void _OnClickImage_vip_from_bg();
    void _OnClickImage_vip_to_bg() { _OnClickImage_vip_from_bg(); }
    void _OnClickimg_help();
    // A tile's buy button.
    void buy(size_t tile);

    Tile tiles[kTiles];
    bool imageBgShown = true, imageShShown = false, fanliShown = false;
    bool vipToShown = false, progressShown = false;
    std::string vipFrom, vipTo, vipProgress, vipTips;
    float slider = 0;
    std::vector<std::string> sounds;

  private:
    void _onAllProductInfo(const engine::Any&);
};
