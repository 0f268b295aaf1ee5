#pragma once
// Sells every unworn piece of one kind and one quality at once. The armours' and the relics' sale dialogs share
// this flow and differ only by data: the qualities of the four rows, where the pieces come from, how their ids
// are joined and which request goes out. The dialog stays open after a sale and recounts whenever its store
// changes.

#include <array>
#include <string>
#include <vector>

#include "BagSaleUIDialogGen.h"
#include "engine/core/Any.h"

struct SalePiece {
    std::string id;
    int quality = 0;
};

// What tells an armor sale from a relic sale.
struct SaleKind {
    std::array<int, 4> qualities;
    std::array<const char*, 4> row_keys;
    const char* item_word;
    const char* confirm_key;
    // Armor ids each end with a bar; relic ids only have bars between them.
    bool bar_after_each;
};

struct SaleRow {
    int count = 0;
    std::string ids;
};

// The rows of a sale, one per quality of the kind, from the pieces in their order; pieces of other qualities are
// left out.
std::array<SaleRow, 4> countSaleRows(const SaleKind& kind, const std::vector<SalePiece>& pieces);

class BagSaleUIDialog : public UICodeGenerate::BagSaleUIDialogGen {
  public:
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    const std::array<SaleRow, 4>& rows() const { return _rows; }
    // Asks to sell row k (0 to 3); nothing when the row is empty.
    void sellRow(int k);

  protected:
    virtual const SaleKind& kind() const = 0;
    virtual std::vector<SalePiece> pieces() const = 0;
    virtual void listen(bool on) = 0;
    virtual void sell(const std::string& ids) = 0;
    void recount(const engine::Any& = {});

    void _OnClickButton_quality_1() override;
    void _OnClickButton_quality_2() override;
    void _OnClickButton_quality_3() override;
    void _OnClickButton_quality_4() override;
    void _OnClickButton_close2() override;

  private:
    std::array<SaleRow, 4> _rows;
};
