/*
 * Counts the pieces on offer into four quality rows and sells one whole row after a confirmation.
 * A derived dialog supplies the sale's data, its pieces, the store listening and the request,
 * while this class keeps the rows and the buttons. recount rebuilds the rows and the button states
 * together; sellRow reads the stored rows, so it offers what the last recount found.
 */
#include "Game/Item/widgets/BagSaleUIDialog.h"

#include "framework/core/ColorUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
// The index is the quality number and the entry a text key. Index 0 is a filler that keeps the
// numbers aligned.
constexpr std::array<const char*, 8> kQualityNames = {"", "WHITE", "GREEN", "BLUE", "PURPLE", "ORANGE", "RED", "PINK"};

std::string qualityName(int quality) {
    // Qualities outside 1 to 7 give an empty key, so 8 does not read past the table.
    return quality > 0 && quality < static_cast<int>(kQualityNames.size()) ? kQualityNames[quality] : "";
}

engine::Color colorOf(const Tavrel::ColorUtil::Rgba& c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

std::array<SaleRow, 4> countSaleRows(const SaleKind& kind, const std::vector<SalePiece>& pieces) {
    std::array<SaleRow, 4> rows;
    for (const auto& piece : pieces) {
        for (std::size_t k = 0; k < rows.size(); ++k) {
            // A piece goes into the first row of its quality and the loop then stops, so no piece
            // is counted or sold twice.
            if (kind.qualities[k] != piece.quality) continue;
            auto& row = rows[k];
            ++row.count;
            // Pieces "a" and "b" become "a|b|" with a bar after each and "a|b" without.
            if (kind.bar_after_each)
                row.ids += piece.id + "|";
            else
                row.ids += (row.ids.empty() ? "" : "|") + piece.id;
            break;
        }
    }
    return rows;
}

void BagSaleUIDialog::OnShowDialog(const engine::Any& param) {
    BagSaleUIDialogGen::OnShowDialog(param);
    listen(true);
}

void BagSaleUIDialog::OnHideDialog() {
    // Stops listening before the base class hides the dialog, the reverse of the order in
    // OnShowDialog.
    listen(false);
    BagSaleUIDialogGen::OnHideDialog();
}

void BagSaleUIDialog::recount(const engine::Any&) {
    const SaleKind& sale = kind();
    _rows = countSaleRows(sale, pieces());
    const std::array<engine::Ref<engine::Text>*, 4> texts = {&c_text_quality_1, &c_text_quality_2, &c_text_quality_3,
                                                             &c_text_quality_4};
    const std::array<engine::Ref<engine::Button>*, 4> buttons = {&c_button_quality_1, &c_button_quality_2,
                                                                 &c_button_quality_3, &c_button_quality_4};
    for (std::size_t k = 0; k < texts.size(); ++k) {
        // A row with nothing to sell does nothing when pressed, so its button is not offered.
        if (auto& button = *buttons[k]) button->setInteractable(_rows[k].count > 0);
        auto& text = *texts[k];
        if (!text) continue;
        text->setText(Lang::format(sale.row_keys[k], _rows[k].count));
        text->setColor(colorOf(Tavrel::ColorUtil::getColor(sale.qualities[k])));
    }
}

void BagSaleUIDialog::sellRow(int k) {
    if (k < 0 || k >= static_cast<int>(_rows.size())) return;
    // A copy, which the callback captures by value: if the store changes while the question is
    // open, recount replaces the rows, but the confirmed sale still covers the pieces counted at
    // the tap.
    std::string ids = _rows[k].ids;
    // An empty row asks nothing, so sell never gets an empty id list from here.
    if (ids.empty()) return;
    const SaleKind& sale = kind();
    int quality = sale.qualities[k];
    // Quality name and item word are joined and coloured as one piece, then put into the confirm
    // text as its argument.
    std::string label = Tavrel::ColorUtil::makeRichTextColor(
        Lang::get(qualityName(quality)) + " " + Lang::get(sale.item_word), quality);
    Prompt::OKCancel options;
    options.ok_click_callback = {this, [this, ids] { sell(ids); }};
    Prompt::alertOKCancel(Lang::format(sale.confirm_key, label), std::move(options));
}

void BagSaleUIDialog::_OnClickButton_quality_1() {
    BagSaleUIDialogGen::_OnClickButton_quality_1();
    sellRow(0);
}

void BagSaleUIDialog::_OnClickButton_quality_2() {
    BagSaleUIDialogGen::_OnClickButton_quality_2();
    sellRow(1);
}

void BagSaleUIDialog::_OnClickButton_quality_3() {
    BagSaleUIDialogGen::_OnClickButton_quality_3();
    sellRow(2);
}

void BagSaleUIDialog::_OnClickButton_quality_4() {
    BagSaleUIDialogGen::_OnClickButton_quality_4();
    sellRow(3);
}

void BagSaleUIDialog::_OnClickButton_close2() {
    BagSaleUIDialogGen::_OnClickButton_close2();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
