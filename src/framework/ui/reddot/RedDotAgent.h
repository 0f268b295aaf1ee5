#pragma once
// Declares the red-dot tree and binds declared dot widgets when their screen objects are created.
//
// Tree files: each feature lists its nodes in content/reddots.txt, one per line, a child indented deeper than
// its parent. A line is a RedDotNodes name ("TOP_INFO__MAIL"), "<empty>" for the node whose type is the empty
// text, or a type written out (a widget path "Screen(Clone)|Key|Key" or a plain name). A top-level line may name
// a node another feature declared, to hang children under it. '#' starts a comment.
//
//   TOP_INFO__RIGHT_BUTTON_GROUP
//       TOP_INFO__MAIL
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
    static constexpr std::string_view kTreeFile = "content/reddots.txt";
    static constexpr std::string_view kEmptyType = "<empty>";

    static RedDotAgent& instance();

    // Where the tree files come from (their texts); by default every content/reddots.txt under the source tree.
    using TreeSource = std::function<std::vector<std::string>()>;
    static void setTreeSource(TreeSource source);

    // Declares every tree file's nodes and starts listening for created screens.
    void loadTrees();
    void loadTree(std::string_view text);

    // The tree's actions: open a node (a child of the node open around it) and close it.
    void RedDot(std::string_view path);
    void Exit();

    // Binds the declared widgets below a newly created template object.
    void onUIAwake(engine::Node* root);
    static engine::Node* FindByKeyPath(engine::Node* root, const std::vector<std::string>& keys);

  private:
    RedDotAgent() = default;
    void _RedDot(std::string_view red_dot_type);

    std::vector<std::string> _parent_stack;
    // screen object name -> node type -> keys below it
    std::map<std::string, std::map<std::string, std::vector<std::string>>, std::less<>> _waiting_load_red_dot;
    bool listening_ = false;
};

}  // namespace Tavrel
