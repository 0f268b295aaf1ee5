#pragma once
// Declares the red-dot tree and binds declared dot widgets when their screen objects are created.
//
// Tree files: each feature lists its nodes in content/reddots.csv, one node a row under the header "type,parent":
// the node type and its parent type (empty for a root). A type is a RedDotNodes name ("TOP_INFO__MAIL"),
// "<empty>" for the node whose type is the empty text, or a type written out (a widget path
// "Screen(Clone)|Key|Key" or a plain name). A row may name a parent that another feature declares. The packer
// gathers every feature's rows into one table, read here in file order.
//
//   type,parent
//   TOP_INFO__RIGHT_BUTTON_GROUP,
//   TOP_INFO__MAIL,TOP_INFO__RIGHT_BUTTON_GROUP
//
// Widget paths bind when a template whose root carries the path's first piece as its name is created: the first
// key is searched among all descendants, a decimal key picks a child by index, other keys search descendants.
// Bindings are kept, so a screen evicted and made again is bound again.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace Tavrel {

class RedDotAgent {
  public:
    static constexpr std::string_view kTreeTable = "cfg_red_dot_tree";
    static constexpr std::string_view kEmptyType = "<empty>";

    static RedDotAgent& instance();

    // The tree's rows, (type, parent); by default the packed table "cfg/cfg_red_dot_tree".
    using Row = std::pair<std::string, std::string>;
    using TreeSource = std::function<std::vector<Row>()>;
    static void setTreeSource(TreeSource source);

    // Declares every row's node and starts listening for created screens.
    void loadTrees();
    void loadRows(const std::vector<Row>& rows);
    // A type as written in a tree file: a node name, "<empty>", or the type itself.
    static std::string resolve(std::string_view written);

    // The tree's actions: open a node (a child of the node open around it) and close it.
    void RedDot(std::string_view path);
    void Exit();

    // Binds the declared widgets below a newly created template object.
    void onUIAwake(engine::Node* root);

  private:
    RedDotAgent() = default;
    void _RedDot(std::string_view red_dot_type);

    std::vector<std::string> _parent_stack;
    // screen object name -> node type -> keys below it
    std::map<std::string, std::map<std::string, std::vector<std::string>>, std::less<>> _waiting_load_red_dot;
    bool listening_ = false;
};

}  // namespace Tavrel
