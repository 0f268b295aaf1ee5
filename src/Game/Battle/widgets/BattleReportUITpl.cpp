/*
 * Shows battle report text as pooled lines in a scroll view and turns a click on a line's link
 * into opening its duel. OnAwake makes c_text_02 the line template, so it has to run before append
 * has anything to copy. append fills a line, sizes it, hands it its report info and lets the auto
 * scroll react; a later click reads that info back. reset returns the lines to the pool, while
 * Reset_DespawnAll and OnDestroyed destroy them.
 */
#include "Game/Battle/widgets/BattleReportUITpl.h"

#include <algorithm>

#include "Game/Battle/DuelLinks.h"
#include "framework/core/HiddenLayer.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/LayerManager.h"

namespace {
// Report info: kind, report id, attacker name, defender name.
constexpr std::size_t kReportInfoSize = 4;
}  // namespace

void BattleReportUIText::onEnable() {
    if (auto* text = mHyperlinkText.get())
        text->on_href_click = [this](const std::string& link) { OnHyperlinkTextInfo(link); };
}

void BattleReportUIText::onDisable() {
    if (auto* text = mHyperlinkText.get()) text->on_href_click = nullptr;
}

// The link's own text is ignored: the duel comes from report_info alone, and a list of, say, three
// entries is dropped before index 3 is read.
void BattleReportUIText::OnHyperlinkTextInfo(const std::string&) {
    if (report_info.empty()) return;
    if (report_info.size() < kReportInfoSize) return;
    openDuelLink(report_info[0], {.report_id = report_info[1], .attacker = report_info[2], .defender = report_info[3]});
}

void BattleReportUITpl::OnAwake() {
    BattleReportUITplGen::OnAwake();
    if (auto* line = c_text_02.get()) {
        // The component goes on before the node becomes the template, so that pooled copies carry
        // it too, each with mHyperlinkText remapped to its own text.
        auto* link = Tavrel::SceneObjectEx::AddComponentIfNeeded<BattleReportUIText>(line->node());
        link->mHyperlinkText = line;
        _lines.setTemplate(line->node(), static_cast<int>(id()));
    }
    if (auto* spare = c_text_01.get()) spare->node()->setActive(false);
    if (auto* scroll = c_scrollview_report.get()) {
        _scroll_view_rect_transform = scroll->node();
        _content_rect_transform = scroll->content();
        _auto_scroll = Tavrel::SceneObjectEx::AddComponentIfNeeded<AutoScrollViewRect>(scroll->node());
    }
}

void BattleReportUITpl::OnDestroyed() {
    _lines.destroyAll();
    BattleReportUITplGen::OnDestroyed();
}

// The text is set before the fit, which measures its wrapped height, and the scroll check comes
// last, when the line has its final size. report_info is overwritten even when empty, or a reused
// line would still open its former duel.
engine::Node* BattleReportUITpl::append(const std::string& content, const std::vector<std::string>& report_info) {
    Tavrel::HyperlinkText* line = _lines.spawn(_content_rect_transform.get());
    if (!line) return nullptr;
    line->setHyperText(content);
    line->node()->setActive(true);
    if (const auto* shape = c_text_02.get()) _lines.fitToText(line, shape->node());
    if (auto link = line->node()->getComponent<BattleReportUIText>()) link->report_info = report_info;
    if (auto* scroll = _auto_scroll.get()) scroll->check();
    return line->node();
}

void BattleReportUITpl::reset() {
    _lines.reset();
    if (auto* scroll = _auto_scroll.get()) scroll->reset();
}

void BattleReportUITpl::Reset_DespawnAll() {
    _lines.destroyAll();
    if (auto* scroll = _auto_scroll.get()) scroll->reset();
    if (engine::Node* content = _content_rect_transform.get()) {
        // The lines just destroyed stay in place until the frame ends; parking them again would never end.
        std::vector<engine::Node*> children;
        for (size_t i = 0; i < content->childCount(); ++i) children.push_back(content->child(i));
        for (engine::Node* child : children) Tavrel::HiddenLayer::park(child);
    }
}

void BattleReportUITpl::show() {
    node()->setActive(true);
    Tavrel::LayerManager::instance().addToLayer(this, Tavrel::LayerType::FLOAT);
}

void BattleReportUITpl::hide() {
    node()->setActive(false);
    Tavrel::LayerManager::instance().addToLayer(this, Tavrel::LayerType::HIDE);
}

bool BattleReportUITpl::IsActive() const { return IsShow(); }

void BattleReportUITpl::_OnClickButton_close() {
    // Hidden first, so that a callback which shows the panel again is not undone.
    hide();
    CloseCallBack();
}
