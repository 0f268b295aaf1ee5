#pragma once
// A small behaviour-tree runtime. An Agent (a scene component) owns one current tree at a time and the members
// that the tree may call, registered by name. Trees are XML files in the workspace folder:
//
//   <Tree name="RedDot">
//     <Sequence>
//       <Condition left="getLevel()" op="&gt;=" right="10"/>
//       <Action call="RedDot('Main/Mail')"/>
//       <Action call="waitFor(SpecialTriggerType::SHOW_DIALOG)" status="true"/>
//       <Assign property="tmp" value="add(tmp, 1)"/>
//     </Sequence>
//     <Event name="SwitchingMap" bind="a,b,c"><Action call="onSwitch(a, b, c)"/></Event>
//   </Tree>
//
// Nodes: Sequence, Selector (both resume at the running child), Action (status="true": the method returns a Status;
// otherwise success), Condition (op ==, !=, <, >, <=, >=), And, Or, Not, Assign, Invert, ForceSuccess,
// ForceFailure, Loop (count, -1 for ever), Subtree (name), While (abort: a call; its first child is a condition checked
// before its second child starts and after every tick that leaves it running: once the condition fails, the running
// child is reset, the abort call runs and While fails). Expressions: integers, decimals, true/false, 'text',
// Enum::Name, property names, and member calls with such arguments. Event handlers run when the event is fired,
// with the three integers bound to the named properties, and leave the running branch where it was.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Component.h"

namespace engine::bt {

enum class Status : int { Invalid = 0, Success = 1, Failure = 2, Running = 3 };

using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
using Method = std::function<Value(std::span<const Value>)>;

std::int64_t asInt(const Value& v);
double asDouble(const Value& v);
bool asBool(const Value& v);
std::string asText(const Value& v);

// Where tree files are read from, and the runtime's switches (all off in the game).
struct Workspace {
    static void setFolder(std::string folder);
    static const std::string& folder();
    // Where a Subtree's XML comes from, by tree name; without a reader it is <folder>/<name>.xml on disk. A game
    // whose trees are packed with its content reads them from there, so a subtree loads as its tree did.
    using Reader = std::function<std::optional<std::string>(std::string_view name)>;
    static void setReader(Reader reader);
    static void setSwitches(bool profiling, bool hotReload, bool logging, bool debuggerSocket);
    // Named integer constants used by trees: registerEnum("NewbieGuideStep", {{"STEP_1", 1}, ...}).
    static void registerEnum(std::string_view enumName,
                             const std::vector<std::pair<std::string, std::int64_t>>& values);
    static bool constant(std::string_view qualifiedName, std::int64_t& out);
};

class Tree;

class Agent : public Component {
  public:
    Agent();
    ~Agent() override;

    void registerMethod(std::string name, Method method);
    void registerProperty(std::string name, std::function<Value()> getter, std::function<void(const Value&)> setter);
    bool hasMember(std::string_view name) const;

    // Loads <folder>/<name>.xml and makes it current. A failed load logs and leaves no current tree.
    bool loadTree(std::string_view name);
    bool loadTreeText(std::string_view name, std::string_view xml);
    bool hasTree() const { return tree_ != nullptr; }

    // Runs the current tree once. Invalid without a tree. Not re-entrant: a nested call returns Invalid.
    Status exec();
    // Back to the root: the next exec starts afresh.
    void resetTree();
    // Runs the handler of that event, if the tree has one; returns whether one ran.
    bool fireEvent(std::string_view name, std::array<std::int64_t, 3> args = {});

    Value call(std::string_view name, std::span<const Value> args);
    Value property(std::string_view name) const;
    void setProperty(std::string_view name, const Value& value);

  private:
    struct Property {
        std::function<Value()> get;
        std::function<void(const Value&)> set;
    };
    std::map<std::string, Method, std::less<>> methods_;
    std::map<std::string, Property, std::less<>> properties_;
    std::unique_ptr<Tree> tree_;
    bool executing_ = false;
};

}  // namespace engine::bt
