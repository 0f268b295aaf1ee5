#pragma once
// A pooled grid of equal cells inside a scroll view: at most columnCount x rowCount cells are cloned from one
// item template, each handed with its data index to a single fill listener, and rebound as the view scrolls.
//
// Sits on a node carrying an engine::ScrollRect (whose horizontal flag picks the layout) and a child named
// "m_content". Call registEvent once, then RefreshScrollView<T>(count, entry) whenever the data changes: it
// brings entry's row to the lower edge of the view (for a list whose pivot is at its centre). SetRun moves
// the content on by one row over a second. A refresh with 0 entries leaves the cells as they are.
// Cells are clones, so the cell class must derive through engine::Cloneable.
// Positions are local positions in the content, x to the right and y upward.

#include <glm/vec2.hpp>

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/layout/LayoutLoader.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITemplate.h"

namespace engine {
class ScrollRect;
}

namespace Tavrel {

class ScrollScript : public engine::Cloneable<ScrollScript>, public engine::layout::LayoutSettings {
  public:
    using UpdateListItemEvent = std::function<void(UITemplate* item, int index)>;
    static constexpr float kRunSeconds = 1;

    int itemWidth = 100;
    int itemHeight = 100;
    int columnCount = 1;
    int rowCount = 1;
    int offsety = 0;
    int offsetx = 0;
    engine::Ref<UITemplate> itemobj;
    int m_middle_index = 0;
    engine::Ref<engine::Node> m_fristobj;
    engine::Ref<engine::Node> m_lastobj;

    int m_createCount = 0;
    bool isinit = false;

    // Layout settings: itemWidth, itemHeight, columnCount, rowCount, offsetx, offsety, middleIndex.
    bool setLayoutAttribute(std::string_view name, std::string_view value) override;

    void registEvent(UpdateListItemEvent listener) { m_updateItem = std::move(listener); }
    template <class T>
    void RefreshScrollView(int count, int startindex) {
        m_startIndex = 0;
        m_showNum = startindex;
        if (!itemobj) itemobj = UIManager::instance().LoadUI<T>();
        refreshLoaded(count);
    }
    void SetRun(engine::Callback<void()> act);
    void RefreshItem(int index);
    void SetIndex(int index);
    void OnValueChange(glm::vec2);

    // Cell position of a data index, and the first data index shown at a content coordinate.
    glm::vec2 GetPosition(int index);
    int getStartindex(float position) const;
    engine::Node* content() const { return m_itemparentRect ? m_itemparentRect.get() : nullptr; }
    const std::map<int, engine::Ref<UITemplate>>& cells() const { return m_itemdic; }

  protected:
    void onDestroy() override;

  private:
    void refreshLoaded(int count);
    void InitData();
    void InitList(int count);
    void Refresh(int count);
    void resizeContent(int count);
    UITemplate* GetItem(int key);
    UITemplate* _CreateInstance(bool active);
    void SetItem(UITemplate* item, int index);
    void showListCount(int num);
    void SetRefctPositoin();
    void lastobjPostionRefresh();
    // The pooled range for a start index: start moved back so that the range ends at the last entry.
    void clampRange(int& start, int& end) const;
    bool isHorizontal() const;
    int pitchX() const { return itemWidth + offsetx; }
    int pitchY() const { return itemHeight + offsety; }

    engine::Ref<engine::ScrollRect> m_scrollrect;
    engine::Ref<engine::Node> m_itemparentRect;
    glm::vec2 m_maskSize{0, 0};
    int m_listcount = 0;
    int m_rectWight = 0;
    int m_rectHeight = 0;
    int m_showCount = 0;
    int m_startIndex = 0;
    int m_endindex = 0;
    int m_lastStartindex = 0;
    int m_showNum = 0;
    std::map<int, engine::Ref<UITemplate>> m_itemdic;
    UpdateListItemEvent m_updateItem;
    int m_fristheight = 0;
    int m_lastheight = 0;
    bool m_isonlyOne = false;
    int middle_count = 0;
};

}  // namespace Tavrel
