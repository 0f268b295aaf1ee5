#pragma once
// The red-dot tree: where something waits for the player. Feature state holders post that a node has (or no
// longer has) something to show; the manager keeps each node's shown state, lights every ancestor of a shown
// node, and shows or hides the dot widget bound to each node. Screens never compute their dots.
//
// A node is a type (a RedDotNodes name) and a sub type (empty, or an instance key such as a slot or a hero id).
// The parent/child relation is declared between types by the tree files (see RedDotAgent); every node of a
// type is a child of every node of each parent type. Posting before the screen exists is normal: the widget
// takes the node's state when it is bound. A node with a custom check decides its state alone from its reasons.
//
//   RedDotManager::instance().postEvent(RedDotNodes::TOP_INFO__MAIL, true);

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Tavrel {

class RedDotManager {
  public:
    using CustomStateCheck = std::function<bool(const std::string& type, const std::string& sub_type,
                                                const std::vector<std::string>& reasons)>;

    struct RedDotInfo {
        std::string type;
        std::string sub_type;
        bool showed = false;
        engine::Ref<engine::Node> go;
        // reason -> source type -> source sub types; the empty source is the node itself.
        std::map<std::string, std::map<std::string, std::set<std::string>>> reasons;
        CustomStateCheck custom_state_check;
        std::vector<std::string> reasonTexts() const;
    };

    static RedDotManager& instance();
    static RedDotManager& getInstance() { return instance(); }

    // Reads the tree files and starts binding declared widgets as screens are created (once).
    void Load();
    void Regist(std::string_view red_dot_type, std::string_view child_red_dot_type);
    void RegistRedDotSceneObject(std::string_view red_dot_type, std::string_view sub_red_dot_type, engine::Node* go);
    void UnregistRedDotSceneObject(engine::Node* go);
    void postEvent(std::string_view red_dot_type, bool value, std::string_view sub_red_dot_type = {},
                   std::string_view reason = {});
    void SetCustomStateCheck(std::string_view red_dot_type, std::string_view sub_red_dot_type, CustomStateCheck check);
    void TriggerCustomStateCheck(std::string_view red_dot_type, std::string_view sub_red_dot_type);
    // The source types recorded for a reason at a node; empty when the reason is not active.
    std::vector<std::string> GetReasonsSource(std::string_view red_dot_type, std::string_view sub_red_dot_type,
                                              std::string_view reason);

    bool isShown(std::string_view type, std::string_view sub_type = {});
    // Whether `go` is the dot widget of a node and that node is shown: a lit dot, as the player sees it.
    bool lights(const engine::Node* go) const;

    // Every node's state, kept to be put back: the dots the player had, whatever was posted since.
    struct SavedNode {
        std::string type;
        std::string sub_type;
        bool showed = false;
        std::map<std::string, std::map<std::string, std::set<std::string>>> reasons;
    };
    std::vector<SavedNode> save() const;
    // Puts every node back as saved, a node made since as unshown with no reasons; the bound widgets follow.
    void restore(const std::vector<SavedNode>& saved);
    const std::vector<std::string>& parentsOf(std::string_view type) const;

  private:
    using Nodes = std::vector<std::unique_ptr<RedDotInfo>>;
    RedDotManager() = default;

    RedDotInfo& _GetRedDotInfo(std::string_view type, std::string_view sub_type);
    bool _OnReason(RedDotInfo& node, const RedDotInfo* child, bool add, const std::string& reason);
    void _SetRedDotState(RedDotInfo& node, bool value);
    void _OnStateUpdate(RedDotInfo& node);
    bool _IfHasChildRedDotShowed(const RedDotInfo& node);
    template <class F>
    void _ForeachRelativeRedDotInfo(const std::map<std::string, std::vector<std::string>, std::less<>>& relation,
                                    const std::string& type, F&& action);

    std::map<std::string, std::vector<std::string>, std::less<>> _parent;
    std::map<std::string, std::vector<std::string>, std::less<>> _child;
    std::map<std::string, Nodes, std::less<>> _red_dot_dic;
    std::map<const engine::Node*, RedDotInfo*> _last_red_dot_go;
    bool loaded_ = false;
};

}  // namespace Tavrel
