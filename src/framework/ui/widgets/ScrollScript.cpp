/*
 * Keeps a fixed set of cells bound to a moving window of data indices. The first non-empty refresh
 * measures the grid and clones the cells; later ones resize the content and rebind. Refresh, after
 * a data change, and OnValueChange, while scrolling, share m_itemdic, which is keyed by data
 * index: they derive the window from the content's position and bind cells through SetItem, which
 * also calls the fill listener. The grid fields have to be set before the first refresh, since the
 * pool size is computed once.
 */
#include "framework/ui/widgets/ScrollScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Factory.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, ScrollScript> kScrollScript{"ScrollScript"};

// Whole rows (or columns) for n cells of per to a line.
int lines(int n, int per) { return n / per + (n % per > 0 ? 1 : 0); }
}  // namespace

// The number is cut toward zero before the checks, so a columnCount of 0.9 becomes 0 and is
// refused. A refused value leaves its field unchanged.
bool ScrollScript::setLayoutAttribute(std::string_view name, std::string_view value) {
    auto n = engine::layout::parseNumber(value);
    if (!n) return false;
    int v = static_cast<int>(*n);
    const std::pair<std::string_view, int*> fields[] = {{"itemWidth", &itemWidth},       {"itemHeight", &itemHeight},
                                                        {"columnCount", &columnCount},   {"rowCount", &rowCount},
                                                        {"offsetx", &offsetx},           {"offsety", &offsety},
                                                        {"middleIndex", &m_middle_index}};
    for (auto& [field, target] : fields)
        if (name == field) {
            // A grid needs at least one row and one column.
            if ((target == &columnCount || target == &rowCount) && v < 1) return false;
            *target = v;
            return true;
        }
    return false;
}

bool ScrollScript::isHorizontal() const { return m_scrollrect && m_scrollrect->horizontal(); }

// A count of 0 returns before the list count and the map are touched, so an empty first refresh
// leaves the set-up to the next one with entries.
void ScrollScript::refreshLoaded(int count) {
    m_isonlyOne = false;
    if (count == 0) return;
    if (!isinit) {
        InitData();
        InitList(count);
        isinit = true;
    } else {
        Refresh(count);
    }
    lastobjPostionRefresh();
}

void ScrollScript::InitData() {
    m_createCount = columnCount * rowCount;
    m_scrollrect = node()->getComponent<engine::ScrollRect>().get();
    if (m_scrollrect) m_scrollrect->onValueChanged.add({this, &ScrollScript::OnValueChange});
    m_rectWight = itemWidth * columnCount + offsetx * (columnCount - 1);
    m_rectHeight = itemHeight * rowCount + offsety * (rowCount - 1);
    m_itemparentRect = node()->find("m_content");
    if (itemobj) {
        // Set on the template so that the clones inherit it: with this pivot, GetPosition gives a
        // cell's lower left corner.
        itemobj->node()->setPivot({0, 0});
        itemobj->node()->setSizeDelta({static_cast<float>(itemWidth), static_cast<float>(itemHeight)});
    }
    engine::Rect own = node()->rect();
    // Half of this size is the content's offset from the view's centre at rest, on which
    // SetRefctPositoin and getStartindex build. It is measured once, so the node needs its size by
    // the first refresh.
    m_maskSize = {own.width, own.height};
    if (m_itemparentRect) m_itemparentRect->setLocalPosition({-m_maskSize.x * 0.5f, -m_maskSize.y * 0.5f});
    m_fristheight = m_fristobj ? static_cast<int>(m_fristobj->rect().height) : 0;
    m_lastheight = m_lastobj ? static_cast<int>(m_lastobj->rect().height) : 0;
}

void ScrollScript::resizeContent(int count) {
    if (isHorizontal()) {
        int columns = lines(count, rowCount);
        m_rectWight = itemWidth * columns + offsetx * (columns - 1);
    } else {
        // Entries before m_middle_index and those from it on form two blocks, and the second
        // begins on a fresh row. With 9 entries, 3 columns and a middle index of 4 that makes 2 +
        // 2 = 4 rows, where one block would need 3.
        int m = m_middle_index;
        int rows = lines(m, columnCount) + lines(count - m, columnCount);
        m_isonlyOne = m != 0 && count != m && m % columnCount != 0;
        m_rectHeight = itemHeight * rows + offsety * (rows - 1) + m_fristheight + m_lastheight;
    }
    if (m_itemparentRect)
        m_itemparentRect->setSizeDelta({static_cast<float>(m_rectWight), static_cast<float>(m_rectHeight)});
}

void ScrollScript::InitList(int count) {
    m_listcount = count;
    resizeContent(count);
    SetRefctPositoin();
    m_showCount = std::min(count, m_createCount);
    m_itemdic.clear();
    for (int i = 0; i < m_showCount; ++i)
        if (UITemplate* item = GetItem(i)) SetItem(item, i);
    showListCount(m_showCount);
}

// Needs a list at least as long as the pool, or start would turn negative; both callers check this
// first. With 20 entries and 6 cells, a start of 16 becomes the range 14 to 19, while 3 gives 3 to
// 8.
void ScrollScript::clampRange(int& start, int& end) const {
    if (start + m_createCount >= m_listcount) {
        start = m_listcount - m_createCount;
        end = m_listcount - 1;
    } else {
        end = start + m_createCount - 1;
    }
}

void ScrollScript::Refresh(int count) {
    m_listcount = count;
    resizeContent(count);
    m_showCount = std::min(count, m_createCount);
    int start = 0, end = count - 1;
    if (count > m_createCount && m_itemparentRect) {
        glm::vec2 at = m_itemparentRect->localPosition();
        start = getStartindex(isHorizontal() ? at.x : at.y);
        clampRange(start, end);
    }
    m_lastStartindex = start;
    m_endindex = end;
    if (end < start) return;
    SetRefctPositoin();
    // Past the top, pooled cells keep their keys where they fall in the new range and the rest move to the
    // indices left over, so the map never holds two cells for one index.
    std::vector<int> free;
    // With six cells on 0 to 5 and a new range of 3 to 8, cells 3 to 5 stay and 0, 1 and 2 are
    // freed for 6, 7 and 8. An index that draws an entry whose cell is gone gets a fresh clone.
    for (auto& [key, cell] : m_itemdic)
        if (key < start || key > end || !cell) free.push_back(key);
    std::size_t next = 0;
    for (int i = start; i <= end; ++i) {
        if (start == 0) {
            if (UITemplate* cell = GetItem(i)) SetItem(cell, i);
            continue;
        }
        auto it = m_itemdic.find(i);
        UITemplate* cell = it != m_itemdic.end() && it->second ? it->second.get() : nullptr;
        if (!cell && next < free.size()) {
            int key = free[next++];
            auto old = m_itemdic.find(key);
            if (old->second) cell = old->second.get();
            m_itemdic.erase(old);
        }
        if (!cell) cell = GetItem(i);
        if (cell) SetItem(cell, i);
    }
    showListCount(m_showCount);
}

void ScrollScript::SetRefctPositoin() {
    if (!m_itemparentRect) return;
    glm::vec2 at = m_itemparentRect->localPosition();
    // The integer division picks the row: index 7 in 3 columns is row 2, so with a pitch of 110
    // and a view 400 high the content goes to -(200 + 220) = -420.
    at.y = -(m_maskSize.y * 0.5f + static_cast<float>((m_showNum / columnCount) * pitchY()));
    m_itemparentRect->setLocalPosition(at);
}

void ScrollScript::OnValueChange(glm::vec2) {
    if (m_createCount >= m_listcount || !m_itemparentRect) return;
    glm::vec2 at = m_itemparentRect->localPosition();
    int start = getStartindex(isHorizontal() ? at.x : at.y);
    int end = 0;
    clampRange(start, end);
    if (start == m_lastStartindex) return;
    m_lastStartindex = start;
    // When the window moves from 0..5 to 2..7, cell 0 is rebound to 6 and cell 1 to 7, and the
    // four between are not refilled. The keys are collected first because the rebinding loop
    // changes the map.
    std::vector<int> needed;
    for (int i = start; i <= end; ++i) needed.push_back(i);
    std::vector<int> free;
    for (auto& [key, cell] : m_itemdic) {
        if (key < start || key > end)
            free.push_back(key);
        else
            std::erase(needed, key);
    }
    for (std::size_t i = 0; i < needed.size() && i < free.size(); ++i) {
        int idx = needed[i];
        int key = free[i];
        if (idx < 0 || idx >= m_listcount) continue;
        auto it = m_itemdic.find(key);
        // This copy keeps the cell at hand once erase destroys the map entry. The old key has to
        // go, or one cell would stand under two indices.
        engine::Ref<UITemplate> cell = it->second;
        m_itemdic.erase(it);
        if (cell) SetItem(cell.get(), idx);
    }
}

void ScrollScript::lastobjPostionRefresh() {
    if (!m_lastobj) return;
    m_lastobj->setPivot({0, 1});
    int m = m_middle_index;
    int y = m != 0 ? -((m - 1) / columnCount + 1) * pitchY() - m_fristheight : -m_fristheight;
    m_lastobj->setLocalPosition({m_lastobj->localPosition().x, static_cast<float>(y)});
    m_lastobj->setLocalZ(0);
}

// Reuses the cell under this key or clones one, and leaves it inactive until showListCount. It
// does not enter the cell in the map; callers follow up with SetItem.
UITemplate* ScrollScript::GetItem(int key) {
    UITemplate* item = nullptr;
    if (auto it = m_itemdic.find(key); it != m_itemdic.end() && it->second) item = it->second.get();
    if (!item) item = _CreateInstance(true);
    if (!item) return nullptr;
    engine::Node* n = item->node();
    n->setName(std::to_string(key));
    if (m_itemparentRect) n->setParent(m_itemparentRect.get());
    n->setLocalScale(1.0f);
    n->setActive(false);
    n->setAsFirstSibling();
    return item;
}

UITemplate* ScrollScript::_CreateInstance(bool active) {
    if (!itemobj) return nullptr;
    engine::Node* copy = itemobj->node()->clone(m_itemparentRect ? m_itemparentRect.get() : node());
    copy->setActive(active);
    return copy->getComponent<UITemplate>().get();
}

// The listener runs last, so it finds the cell already placed and named.
void ScrollScript::SetItem(UITemplate* item, int index) {
    m_itemdic[index] = item;
    engine::Node* n = item->node();
    n->setLocalPosition(GetPosition(index));
    n->setLocalZ(0);
    n->setName(std::to_string(index));
    if (m_updateItem) m_updateItem(item, index);
}

// With fewer cells than num, as after a failed clone, the active flags stay as they are. Otherwise
// a list that shrank from 6 entries to 3 gets the cells on keys 3 to 5 hidden.
void ScrollScript::showListCount(int num) {
    if (static_cast<int>(m_itemdic.size()) < num) return;
    for (auto& [key, cell] : m_itemdic)
        if (cell) cell->node()->setActive(key < num);
}

glm::vec2 ScrollScript::GetPosition(int i) {
    if (isHorizontal())
        return {static_cast<float>((i / rowCount) * pitchX()), static_cast<float>(-(i % rowCount) * pitchY())};
    int cc = columnCount;
    int m = m_middle_index;
    if (i < m)
        return {static_cast<float>((i % cc) * pitchX()), static_cast<float>((i / cc) * pitchY() - m_fristheight)};
    // The second block counts its columns from zero again. With 3 columns and a middle index of 4,
    // (4 - 1) / 3 + 1 rounds the first block up to 2 rows; index 5 then has k = 1 and stands in
    // column 1, row 2.
    int k = i - m;
    if (m != 0) middle_count = (m - 1) / cc + 1;
    return {static_cast<float>((k % cc) * pitchX()),
            static_cast<float>((middle_count + k / cc) * pitchY() - m_fristheight - m_lastheight)};
}

int ScrollScript::getStartindex(float p) const {
    engine::Rect own = node()->rect();
    engine::Rect content = m_itemparentRect ? m_itemparentRect->rect() : engine::Rect{};
    int endValue = m_listcount > m_createCount ? m_listcount - m_createCount : 0;
    if (isHorizontal()) {
        float d = -m_maskSize.x * 0.5f - p;
        if (d <= static_cast<float>(itemWidth)) return 0;
        if (d >= content.width - own.width) return endValue;
        float pitch = static_cast<float>(pitchX());
        int s = std::fmod(d, pitch) <= 0 ? 1 : 0;
        return (static_cast<int>(d / pitch) - s) * rowCount;
    }
    float e = static_cast<float>(m_fristheight + m_lastheight) + (m_isonlyOne ? static_cast<float>(pitchY()) : 0);
    float d = -m_maskSize.y * 0.5f - p;
    if (d <= static_cast<float>(itemHeight) + e) return 0;
    if (d >= content.height - own.height - e) return endValue;
    float pitch = static_cast<float>(pitchY());
    // A distance exactly on a row edge counts as the row before. With a pitch of 110, 3 columns
    // and e at 0, d = 250 gives row 2 and index 6, while d = 220 gives row 2 - 1 = 1 and index 3.
    int s = std::fmod(d - e, pitch) <= 0 ? 1 : 0;
    return (static_cast<int>((d - e) / pitch) - s) * columnCount;
}

// m_showNum is not changed here, so a second run before the next refresh aims at the same place.
void ScrollScript::SetRun(engine::Callback<void()> act) {
    if (!m_itemparentRect) return;
    glm::vec2 at = m_itemparentRect->localPosition();
    at.y = -(m_maskSize.y * 0.5f + static_cast<float>(((m_showNum + 1) / columnCount) * pitchY()));
    engine::tween::moveLocal(m_itemparentRect.get(), at, kRunSeconds).onComplete(std::move(act));
}

// An index without a cell needs nothing here: SetItem calls the listener once scrolling binds a
// cell to it.
void ScrollScript::RefreshItem(int index) {
    auto it = m_itemdic.find(index);
    if (it == m_itemdic.end() || !it->second || !m_updateItem) return;
    m_updateItem(it->second.get(), index);
}

void ScrollScript::SetIndex(int index) {
    m_startIndex = index;
    SetRefctPositoin();
    OnValueChange({0, 0});
}

void ScrollScript::onDestroy() {
    if (itemobj) UIManager::instance().RemoveUI(itemobj.get());
}

}  // namespace Tavrel
