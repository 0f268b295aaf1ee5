/*
 * Keeps the state of the red-dot tree and shows or hides the widgets tied to its nodes. A posted
 * event first records or removes a reason, which climbs to the parents; if the record changed, the
 * shown state is worked out and climbs the same way. Relations are stored by type in both
 * directions, while nodes are made on demand for each type and sub type. The relations must stay
 * free of loops, since the state climbs by recursion.
 */
#include "framework/ui/reddot/RedDotManager.h"

#include "engine/core/Log.h"
#include "engine/core/StartOver.h"
#include "engine/core/StartOverInstance.h"
#include "framework/ui/reddot/RedDotAgent.h"

namespace Tavrel {

std::vector<std::string> RedDotManager::RedDotInfo::reasonTexts() const {
    std::vector<std::string> out;
    for (auto& [reason, sources] : reasons) out.push_back(reason);
    return out;
}

RedDotManager& RedDotManager::instance() {
    return engine::instanceUntilStartOver<RedDotManager>([] { return new RedDotManager; });
}

// The dots are the client's own marks, put back with the others when a run of screens starts each over.
[[maybe_unused]] static const bool kMarksHeld = engine::holdsMarks(
    [] { return [kept = RedDotManager::instance().save()] { RedDotManager::instance().restore(kept); }; });

void RedDotManager::Load() {
    if (loaded_) return;
    // Set before loading, so a call made while the trees load returns at once.
    loaded_ = true;
    RedDotAgent::instance().loadTrees();
}

const std::vector<std::string>& RedDotManager::parentsOf(std::string_view type) const {
    // Shared by unknown types, so the returned reference is valid for them too.
    static const std::vector<std::string> kNone;
    auto it = _parent.find(type);
    return it == _parent.end() ? kNone : it->second;
}

// Runs action on the nodes of each related type and stops as soon as it returns true. Related
// types that have no node yet are skipped.
template <class F>
void RedDotManager::_ForeachRelativeRedDotInfo(
    const std::map<std::string, std::vector<std::string>, std::less<>>& relation, const std::string& type, F&& action) {
    auto rel = relation.find(type);
    if (rel == relation.end()) return;
    // Copies: actions may create nodes and relations.
    std::vector<std::string> related = rel->second;
    for (auto& other : related) {
        auto nodes = _red_dot_dic.find(other);
        if (nodes == _red_dot_dic.end()) continue;
        // Actions may add nodes to the vector and move its storage. The nodes themselves stay put
        // behind unique_ptr, so plain pointers to them hold.
        std::vector<RedDotInfo*> list;
        for (auto& n : nodes->second) list.push_back(n.get());
        for (RedDotInfo* n : list)
            if (action(*n)) return;
    }
}

// The relation is written first, because making the parent's node collects the reasons of the
// children found through it.
void RedDotManager::Regist(std::string_view red_dot_type, std::string_view child_red_dot_type) {
    _parent[std::string(child_red_dot_type)].emplace_back(red_dot_type);
    _child[std::string(red_dot_type)].emplace_back(child_red_dot_type);
    _GetRedDotInfo(red_dot_type, "");
}

// A missing node is created, so even a lookup through here leaves one behind.
RedDotManager::RedDotInfo& RedDotManager::_GetRedDotInfo(std::string_view type, std::string_view sub_type) {
    Nodes& nodes = _red_dot_dic[std::string(type)];
    for (auto& n : nodes)
        if (n->sub_type == sub_type) return *n;
    auto made = std::make_unique<RedDotInfo>();
    made->type = std::string(type);
    made->sub_type = std::string(sub_type);
    RedDotInfo& node = *made;
    nodes.push_back(std::move(made));
    // A node made late takes over the reasons its children already hold and passes them on to its
    // own parents.
    _ForeachRelativeRedDotInfo(_child, node.type, [&](RedDotInfo& child) {
        for (auto& reason : child.reasonTexts()) _OnReason(node, &child, true, reason);
        return false;
    });
    return node;
}

// Each reason maps to its sources, a source type with its sub types; an empty source type stands
// for an event posted to the node itself. Returns false when the record did not change, which also
// ends the climb.
bool RedDotManager::_OnReason(RedDotInfo& node, const RedDotInfo* child, bool add, const std::string& reason) {
    std::string sourceType = child ? child->type : std::string();
    std::string sourceSub = child ? child->sub_type : std::string();
    if (add) {
        if (!node.reasons[reason][sourceType].insert(sourceSub).second) return false;
    } else {
        auto r = node.reasons.find(reason);
        if (r == node.reasons.end()) return false;
        auto s = r->second.find(sourceType);
        if (s == r->second.end() || !s->second.erase(sourceSub)) return false;
        // Emptied entries are dropped at once, because the mere presence of a reason counts as
        // active below and in reasonTexts.
        if (s->second.empty()) r->second.erase(s);
        if (r->second.empty()) node.reasons.erase(r);
    }
    // Parents hear whether this node still holds the reason, not that one source left. If children
    // A and B both gave it and A withdraws, still is true, the parent already has this node as a
    // source, and the climb stops there.
    bool still = node.reasons.count(reason) != 0;
    _ForeachRelativeRedDotInfo(_parent, node.type, [&](RedDotInfo& parent) {
        _OnReason(parent, &node, still, reason);
        return false;
    });
    return true;
}

bool RedDotManager::_IfHasChildRedDotShowed(const RedDotInfo& node) {
    bool shown = false;
    // Returning the assigned value ends the walk at the first shown child.
    _ForeachRelativeRedDotInfo(_child, node.type, [&](RedDotInfo& child) { return shown = child.showed; });
    return shown;
}

// A custom check decides alone. Otherwise true shows the dot, and false hides it only if no child
// is shown: with A and B lit, A going off passes false to the parent, which finds B and stays lit.
void RedDotManager::_SetRedDotState(RedDotInfo& node, bool value) {
    bool state = node.custom_state_check ? node.custom_state_check(node.type, node.sub_type, node.reasonTexts())
                 : value                 ? true
                                         : _IfHasChildRedDotShowed(node);
    if (state != node.showed) {
        node.showed = state;
        if (node.go) engine::guarded("red dot widget", [&] { node.go->setActive(state); });
    }
    // Passed on even when the state is unchanged, since a parent's custom check may depend on
    // reasons that did change.
    _OnStateUpdate(node);
}

void RedDotManager::_OnStateUpdate(RedDotInfo& node) {
    bool state = node.showed;
    _ForeachRelativeRedDotInfo(_parent, node.type, [&](RedDotInfo& parent) {
        _SetRedDotState(parent, state);
        return false;
    });
}

void RedDotManager::postEvent(std::string_view red_dot_type, bool value, std::string_view sub_red_dot_type,
                              std::string_view reason) {
    RedDotInfo& node = _GetRedDotInfo(red_dot_type, sub_red_dot_type);
    // The reason is recorded first because a custom check is given the reasons. Posting true twice
    // with the same reason updates the dot once.
    if (_OnReason(node, nullptr, value, std::string(reason))) _SetRedDotState(node, value);
}

void RedDotManager::SetCustomStateCheck(std::string_view red_dot_type, std::string_view sub_red_dot_type,
                                        CustomStateCheck check) {
    _GetRedDotInfo(red_dot_type, sub_red_dot_type).custom_state_check = std::move(check);
}

void RedDotManager::TriggerCustomStateCheck(std::string_view red_dot_type, std::string_view sub_red_dot_type) {
    RedDotInfo& node = _GetRedDotInfo(red_dot_type, sub_red_dot_type);
    // The custom check overrides the value passed. Nodes without a check are left alone, as false
    // could hide them.
    if (node.custom_state_check) _SetRedDotState(node, false);
}

// Drops an earlier tie of go first, so a widget follows one node at a time; the node in turn
// drives the widget registered last. The current state is applied at once, so a screen opened late
// shows its dot correctly.
void RedDotManager::RegistRedDotSceneObject(std::string_view red_dot_type, std::string_view sub_red_dot_type,
                                            engine::Node* go) {
    if (!go) return;
    UnregistRedDotSceneObject(go);
    RedDotInfo& node = _GetRedDotInfo(red_dot_type, sub_red_dot_type);
    node.go = go;
    go->setActive(node.showed);
    _last_red_dot_go[go] = &node;
}

bool RedDotManager::lights(const engine::Node* go) const {
    auto it = _last_red_dot_go.find(go);
    // An entry here can outlast its tie, so the node's own widget is compared before its state
    // counts.
    return it != _last_red_dot_go.end() && it->second->go.get() == go && it->second->showed;
}

void RedDotManager::UnregistRedDotSceneObject(engine::Node* go) {
    auto it = _last_red_dot_go.find(go);
    if (it == _last_red_dot_go.end()) return;
    // A node that has been given another widget since must keep that one.
    if (it->second->go.get() == go) it->second->go = nullptr;
}

// An empty text among the results means the reason was posted to the node itself; the others are
// child types.
std::vector<std::string> RedDotManager::GetReasonsSource(std::string_view red_dot_type,
                                                         std::string_view sub_red_dot_type, std::string_view reason) {
    RedDotInfo& node = _GetRedDotInfo(red_dot_type, sub_red_dot_type);
    std::vector<std::string> out;
    auto it = node.reasons.find(std::string(reason));
    if (it == node.reasons.end()) return out;
    for (auto& [source, subs] : it->second) out.push_back(source);
    return out;
}

// Unlike the lookups through _GetRedDotInfo, asking here creates no node; an unknown one counts as
// not shown.
bool RedDotManager::isShown(std::string_view type, std::string_view sub_type) {
    auto nodes = _red_dot_dic.find(type);
    if (nodes == _red_dot_dic.end()) return false;
    for (auto& n : nodes->second)
        if (n->sub_type == sub_type) return n->showed;
    return false;
}

std::vector<RedDotManager::SavedNode> RedDotManager::save() const {
    std::vector<SavedNode> out;
    for (const auto& [type, nodes] : _red_dot_dic)
        for (const auto& n : nodes) out.push_back({n->type, n->sub_type, n->showed, n->reasons});
    return out;
}

// Nodes missing from saved are switched off and lose their reasons, and saved nodes that do not
// exist now are ignored. States are written without climbing, because the saved set holds the
// parents' states as well.
void RedDotManager::restore(const std::vector<SavedNode>& saved) {
    // The keys are views into saved, which outlives this map.
    std::map<std::pair<std::string_view, std::string_view>, const SavedNode*> kept;
    for (const SavedNode& n : saved) kept[{n.type, n.sub_type}] = &n;
    for (auto& [type, nodes] : _red_dot_dic)
        for (auto& n : nodes) {
            auto it = kept.find({n->type, n->sub_type});
            n->showed = it != kept.end() && it->second->showed;
            if (it != kept.end())
                n->reasons = it->second->reasons;
            else
                n->reasons.clear();
            if (n->go) engine::guarded("red dot widget", [&] { n->go->setActive(n->showed); });
        }
}

}  // namespace Tavrel
