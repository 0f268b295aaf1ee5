#include "framework/ui/reddot/RedDotAgent.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/ui/UITemplate.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

namespace Tavrel {

namespace {
RedDotAgent::TreeSource& treeSource() {
    static RedDotAgent::TreeSource source;
    return source;
}

std::vector<std::string> readSourceTree() {
    std::vector<std::string> texts;
    std::error_code ec;
    std::filesystem::path root = std::filesystem::path(CORVALA_SOURCE_DIR) / "src";
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const auto& path = it->path();
        if (path.filename() != "reddots.txt" || path.parent_path().filename() != "content") continue;
        std::ifstream in(path);
        std::stringstream buffer;
        buffer << in.rdbuf();
        texts.push_back(buffer.str());
    }
    return texts;
}

std::string resolve(std::string_view word) {
    if (word == RedDotAgent::kEmptyType) return {};
    for (auto [name, value] : RedDotNodes::kAll)
        if (name == word) return std::string(value);
    return std::string(word);
}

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
    static RedDotAgent* agent = new RedDotAgent;
    return *agent;
}

void RedDotAgent::setTreeSource(TreeSource source) { treeSource() = std::move(source); }

void RedDotAgent::loadTrees() {
    if (!listening_) {
        listening_ = true;
        UITemplate::addAwakeListener([](engine::Node* root) { instance().onUIAwake(root); });
    }
    for (auto& text : treeSource() ? treeSource()() : readSourceTree()) loadTree(text);
}

void RedDotAgent::loadTree(std::string_view text) {
    std::vector<std::size_t> indents;
    for (auto& raw : split(text, '\n')) {
        std::string line = raw.substr(0, raw.find('#'));
        auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        auto last = line.find_last_not_of(" \t\r");
        while (!indents.empty() && indents.back() >= first) {
            Exit();
            indents.pop_back();
        }
        RedDot(resolve(std::string_view(line).substr(first, last - first + 1)));
        indents.push_back(first);
    }
    for (; !indents.empty(); indents.pop_back()) Exit();
}

void RedDotAgent::_RedDot(std::string_view red_dot_type) {
    if (!_parent_stack.empty()) RedDotManager::instance().Regist(_parent_stack.back(), red_dot_type);
    _parent_stack.emplace_back(red_dot_type);
}

void RedDotAgent::RedDot(std::string_view path) {
    _RedDot(path);
    try {
        auto pieces = split(path, '|');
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

engine::Node* RedDotAgent::FindByKeyPath(engine::Node* root, const std::vector<std::string>& keys) {
    engine::Node* at = root;
    for (std::size_t i = 0; at && i < keys.size(); ++i) {
        const std::string& key = keys[i];
        int index = 0;
        auto [end, err] = std::from_chars(key.data(), key.data() + key.size(), index);
        bool numeric = i > 0 && err == std::errc() && end == key.data() + key.size();
        at = numeric ? at->child(static_cast<std::size_t>(index)) : at->findDeep(key);
    }
    return at;
}

void RedDotAgent::onUIAwake(engine::Node* root) {
    if (!root) return;
    auto it = _waiting_load_red_dot.find(root->name());
    if (it == _waiting_load_red_dot.end()) return;
    for (auto& [type, keys] : it->second) {
        engine::Node* target = FindByKeyPath(root, keys);
        if (!target) {
            engine::log::error("Cant Find RedDot: {} in {}] !", type, root->name());
            continue;
        }
        RedDotManager::instance().RegistRedDotSceneObject(type, "", target);
    }
}

}  // namespace Tavrel
