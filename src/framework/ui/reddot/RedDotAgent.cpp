/*
 * Feeds the declared red-dot tree into RedDotManager and later ties widgets to its nodes. Each row
 * is replayed as nested open and close calls: the parent goes on a stack, and an opened type is
 * registered under the top of that stack. Types written as widget paths are also filed under their
 * screen's name, which onUIAwake looks up, so rows have to be loaded before a screen awakes for
 * its dots to bind.
 */
#include "framework/ui/reddot/RedDotAgent.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/CSVService.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UITemplate.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

namespace Tavrel {

namespace {
RedDotAgent::TreeSource& treeSource() {
    static RedDotAgent::TreeSource source;
    return source;
}

std::vector<RedDotAgent::Row> readPackedTree() {
    std::vector<RedDotAgent::Row> rows;
    DataTable table = CSVService::getInstance().fetchRows(std::string(RedDotAgent::kTreeTable));
    for (const auto& row : table.rows()) rows.emplace_back(row.getString("type"), row.getString("parent"));
    return rows;
}

// Empty pieces are kept and there is at least one piece: "A||B" gives three, an empty text gives
// one.
std::vector<std::string> split(std::string_view text, char by) {
    std::vector<std::string> out;
    for (std::size_t start = 0;;) {
        auto at = text.find(by, start);
        out.emplace_back(text.substr(start, at == std::string_view::npos ? text.npos : at - start));
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}
}  // namespace

RedDotAgent& RedDotAgent::instance() {
    return engine::instanceUntilStartOver<RedDotAgent>([] { return new RedDotAgent; });
}

void RedDotAgent::setTreeSource(TreeSource source) { treeSource() = std::move(source); }

std::string RedDotAgent::resolve(std::string_view written) {
    if (written == kEmptyType) return {};
    for (auto [name, value] : RedDotNodes::kAll)
        if (name == written) return std::string(value);
    return std::string(written);
}

void RedDotAgent::loadTrees() {
    // Loading again takes in the rows once more but adds no second listener, which would bind each
    // screen twice.
    if (!listening_) {
        listening_ = true;
        UITemplate::addAwakeListener([](engine::Node* root) { instance().onUIAwake(root); });
    }
    loadRows(treeSource() ? treeSource()() : readPackedTree());
}

void RedDotAgent::loadRows(const std::vector<Row>& rows) {
    // Each row opens its node inside its parent: the same declarations as a nested tree.
    for (auto& [type, parent] : rows) {
        bool nested = !parent.empty();
        // Pushed directly, so this row does not register the parent itself or file it for binding.
        // Each push is matched by one Exit, which leaves the stack as it was.
        if (nested) _parent_stack.push_back(resolve(parent));
        RedDot(resolve(type));
        Exit();
        if (nested) Exit();
    }
}

void RedDotAgent::_RedDot(std::string_view red_dot_type) {
    if (!_parent_stack.empty()) RedDotManager::instance().Regist(_parent_stack.back(), red_dot_type);
    _parent_stack.emplace_back(red_dot_type);
}

void RedDotAgent::RedDot(std::string_view path) {
    _RedDot(path);
    try {
        auto pieces = split(path, '|');
        // A plain name has no widget to find. "Screen(Clone)|A|B" is filed under "Screen(Clone)"
        // with the keys A and B.
        if (pieces.size() < 2) return;
        std::vector<std::string> keys(pieces.begin() + 1, pieces.end());
        _waiting_load_red_dot[pieces[0]][std::string(path)] = std::move(keys);
    } catch (const std::exception& e) {
        engine::log::warn("{}:{}", path, e.what());
    }
}

void RedDotAgent::Exit() {
    if (!_parent_stack.empty()) _parent_stack.pop_back();
}

void RedDotAgent::onUIAwake(engine::Node* root) {
    if (!root) return;
    auto it = _waiting_load_red_dot.find(root->name());
    if (it == _waiting_load_red_dot.end()) return;
    for (auto& [type, keys] : it->second) {
        engine::Node* target = SceneObjectEx::FindByKeyPath(keys, root);
        if (!target) {
            engine::log::error("Cant Find RedDot: {} in {}] !", type, root->name());
            // One missing widget does not keep the others from being bound.
            continue;
        }
        RedDotManager::instance().RegistRedDotSceneObject(type, "", target);
    }
}

}  // namespace Tavrel
