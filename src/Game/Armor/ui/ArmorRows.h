#pragma once
// Rows of a list made by cloning a hidden row template that the layout holds: the shown rows in list order, and
// rows handed back for reuse. A row comes back shown, last among its siblings, with its component bound.
//
//   _rows.adopt<ItemArmorFusionUITpl>(c_itemarmorfusionuitpl);   // once, when the panel wakes
//   _rows.clear();                                               // before each refill
//   if (ItemArmorFusionUITpl* row = _rows.take(c_content_select->node())) row->ShowArmor(armor);

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/core/SceneObjectEx.h"

template <class Row>
class ArmorRows {
  public:
    // Takes the row component of the template, adding it when missing, and hides the template.
    template <class Holder>
    void adopt(const engine::Ref<Holder>& holder) {
        if (!holder) return;
        _template = Tavrel::SceneObjectEx::AddComponentIfNeeded<Row>(holder->node());
        holder->node()->setActive(false);
    }

    // A reused or new row under the content; null when there is no template or the clone has no row.
    Row* take(engine::Node* content) {
        if (!_template || !content) return nullptr;
        engine::Ref<Row> row;
        while (!row && !_spare.empty()) {
            row = _spare.back();
            _spare.pop_back();
        }
        if (!row) {
            engine::Node* copy = _template->node()->clone(content);
            row = copy ? copy->getComponent<Row>().get() : nullptr;
            if (!row) {
                engine::log::error("the row template has no row component");
                return nullptr;
            }
        }
        row->node()->setActive(true);
        row->node()->setAsLastSibling();
        row->Binding();
        _shown.push_back(row);
        return row.get();
    }

    // Hides every shown row and keeps it for reuse.
    void clear() {
        for (auto& row : _shown)
            if (row) row->node()->setActive(false);
        _spare.insert(_spare.end(), _shown.begin(), _shown.end());
        _shown.clear();
    }

    const std::vector<engine::Ref<Row>>& shown() const { return _shown; }

  private:
    engine::Ref<Row> _template;
    std::vector<engine::Ref<Row>> _shown;
    std::vector<engine::Ref<Row>> _spare;
};
