/*
 * Shows battle log lines in a strip that switches between two heights. `append` fills a line, fits
 * it to its text and then lets the auto-scroll react, while the buttons change `_level` and
 * `_showLevel` applies it to buttons, scrolling and size. `OnAwake` has to come first, as it hands
 * over the line template and finds the scroll parts.
 */
#include "Game/Battle/widgets/TopBattleReportUITpl.h"

#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/LayerManager.h"

namespace {
constexpr int kCollapsed = 1;
constexpr int kExpanded = 2;
}  // namespace

void TopBattleReportUITpl::OnAwake() {
    TopBattleReportUITplGen::OnAwake();
    if (auto* line = c_text_template.get()) _lines.setTemplate(line->node(), static_cast<int>(id()));
    if (auto* scroll = c_scrollview_report.get()) {
        _scroll_view_rect_transform = scroll->node();
        _content_rect_transform = scroll->content();
        _auto_scroll = Tavrel::SceneObjectEx::AddComponentIfNeeded<AutoScrollViewRect>(scroll->node());
    }
    _level = kCollapsed;
    // Without animation this sets the buttons and scrolling only; the node keeps the size it was
    // laid out with.
    _showLevel({}, false);
}

void TopBattleReportUITpl::OnDestroyed() {
    _lines.destroyAll();
    TopBattleReportUITplGen::OnDestroyed();
}

// Returns the new line's node, or null when no line could be had. The second argument is not used,
// since these lines are plain text.
engine::Node* TopBattleReportUITpl::append(const std::string& content, const std::vector<std::string>&) {
    engine::Text* line = _lines.spawn(_content_rect_transform.get());
    if (!line) return nullptr;
    line->setText(content);
    line->node()->setActive(true);
    // Fitting needs the text in place, and the scroll check follows it so that it meets the line
    // at its fitted size.
    if (const auto* shape = c_text_template.get()) _lines.fitToText(line, shape->node());
    if (auto* scroll = _auto_scroll.get()) scroll->check();
    return line->node();
}

void TopBattleReportUITpl::reset() {
    _lines.reset();
    if (auto* scroll = _auto_scroll.get()) scroll->reset();
}

void TopBattleReportUITpl::show() {
    node()->setActive(true);
    Tavrel::LayerManager::instance().addToLayer(this, Tavrel::LayerType::FLOAT);
}

void TopBattleReportUITpl::hide() {
    node()->setActive(false);
    Tavrel::LayerManager::instance().addToLayer(this, Tavrel::LayerType::HIDE);
}

// Expanded on a 1080 x 1920 screen this is 1.778 / 2.222 * 1000 = 800 units. A width of zero or
// less would spoil the division and gives the full 1000.
float TopBattleReportUITpl::levelHeight(int level) {
    if (level <= kCollapsed) return kCollapsedHeight;
    const int width = engine::screen::width();
    if (width <= 0) return kTallHeight;
    const double aspect = static_cast<double>(engine::screen::height()) / static_cast<double>(width);
    return static_cast<float>(aspect / kTallAspect * kTallHeight);
}

// Expects the caller to have changed `_level` already. `done` runs only after an animated change,
// once the size is exactly the target; without animation it is dropped.
void TopBattleReportUITpl::_showLevel(engine::Callback<void()> done, bool animate) {
    const glm::vec2 target{node()->sizeDelta().x, levelHeight(_level)};
    const bool expanded = _level >= kExpanded;
    if (c_btn_minus) c_btn_minus->node()->setActive(expanded);
    if (c_btn_plus) c_btn_plus->node()->setActive(!expanded);
    if (c_scrollview_report) c_scrollview_report->setVertical(expanded);
    if (!animate) return;
    engine::tween::size(node(), target, kLevelTime).onComplete({this, [this, target, done = std::move(done)] {
                                                                    node()->setSizeDelta(target);
                                                                    done();
                                                                }});
}

void TopBattleReportUITpl::_OnClickbtn_plus() {
    // The test keeps `_level` at 2 when the button is pressed again.
    if (_level <= kCollapsed) ++_level;
    _showLevel({}, true);
    postSound("btn_addition");
}

void TopBattleReportUITpl::_OnClickbtn_minus() {
    if (_level > kCollapsed) --_level;
    _showLevel({this,
                [this] {
                    // The plus button may have been pressed during the half second of shrinking;
                    // `_level` is then 2 and the view must not jump.
                    if (_level == kCollapsed && _auto_scroll) _auto_scroll->setAuto();
                }},
               true);
    postSound("btn_addition");
}
