#pragma once
// The lines of a battle text log: pooled copies of one line template under the scroll content, the newest 50
// kept in order, the oldest going back to the pool when a newer one comes. Both log widgets hold one.

#include <algorithm>
#include <cstddef>
#include <deque>
#include <vector>

#include "Game/Battle/widgets/AutoScrollViewRect.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/core/SceneObjectPool.h"

template <class Line>
class BattleReportLines {
  public:
    static constexpr std::size_t MAX_COUNT = 50;

    // The template is kept hidden and never shown itself.
    void setTemplate(engine::Node* line_template, int group) {
        _group = group;
        _pool.SetTemplateObjectTemplate(line_template);
    }

    // A line at the end of the content, shown; the caller sets its text.
    Line* spawn(engine::Node* content) {
        Line* line = _pool.Spawn(content, _group);
        if (!line) return nullptr;
        line->node()->setAsLastSibling();
        _queue.emplace_back(line);
        while (_queue.size() > MAX_COUNT) {
            engine::Ref<Line> oldest = _queue.front();
            _queue.pop_front();
            if (oldest) _pool.DespawnToHideLayer(oldest.get());
        }
        return line;
    }

    // A line as wide as the template and as tall as its text wrapped at that width (at least the template's
    // height), so that a long line shows whole on several rows and is never cut at the right or the bottom.
    static void fitToText(Line* line, const engine::Node* line_template) {
        if (!line || !line_template) return;
        const glm::vec2 size = line_template->sizeDelta();
        line->node()->setSizeDelta(size);
        line->node()->setSizeDelta({size.x, std::max(size.y, line->preferredHeight())});
    }

    // Every line back to the pool, hidden where it stands.
    void reset() {
        _queue.clear();
        _pool.Despawn(_group);
    }

    void destroyAll() {
        _queue.clear();
        _pool.UnloadAllAsset();
    }

    // The shown lines, oldest first.
    std::vector<Line*> lines() const {
        std::vector<Line*> out;
        for (const auto& line : _queue)
            if (line) out.push_back(line.get());
        return out;
    }

    Tavrel::SceneObjectPool<Line>& pool() { return _pool; }

  private:
    Tavrel::SceneObjectPool<Line> _pool;
    std::deque<engine::Ref<Line>> _queue;
    int _group = 0;
};
