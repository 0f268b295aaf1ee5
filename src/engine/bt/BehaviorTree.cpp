/*
 * Turns behaviour-tree XML into a tree of nodes and runs it against an Agent, whose registered
 * methods and properties are all that the tree's expressions can reach. Loading parses the XML,
 * builds nodes recursively and parses each expression once; ticking then only evaluates them.
 * Nodes keep their own run state between ticks, which is how a branch that returned Running is
 * picked up again, and reset clears it. The folder, the subtree reader and the named constants are
 * shared by all agents. Constants are looked up while an expression is parsed, so enums must be
 * registered before a tree that names them is built.
 */
#include "engine/bt/BehaviorTree.h"

#include <pugixml.hpp>

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace engine::bt {

// Decimals are cut towards zero, so 2.9 gives 2. Text is not parsed: '12' gives 0, as does an
// empty value.
std::int64_t asInt(const Value& v) {
    if (auto* i = std::get_if<std::int64_t>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) return static_cast<std::int64_t>(*d);
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    return 0;
}
double asDouble(const Value& v) {
    if (auto* d = std::get_if<double>(&v)) return *d;
    return static_cast<double>(asInt(v));
}
// Text is true when it is not empty, so 'false' and '0' are both true. The second test on the last
// line is for decimals: 0.5 is 0 as an integer but still counts as true.
bool asBool(const Value& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* s = std::get_if<std::string>(&v)) return !s->empty();
    return asInt(v) != 0 || asDouble(v) != 0;
}
// Decimals come out with six places, 1.5 as 1.500000, which matters when a Condition compares one
// with text.
std::string asText(const Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (auto* d = std::get_if<double>(&v)) return std::to_string(*d);
    if (std::holds_alternative<std::int64_t>(v)) return std::to_string(asInt(v));
    return {};
}

namespace {

struct WorkspaceState {
    std::string folder = ".";
    Workspace::Reader reader;
    std::map<std::string, std::int64_t, std::less<>> constants;
};
// Built on first use, so code that runs during static initialisation can already register enums or
// set the folder.
WorkspaceState& workspace() {
    static WorkspaceState w;
    return w;
}

// An expression: a literal, a property, a constant, or a call.
struct Expr {
    // There is no kind for constants: the parser replaces Enum::Name with its integer, leaving a
    // Literal.
    enum class Kind { Literal, Property, Call } kind = Kind::Literal;
    Value literal;
    std::string name;
    std::vector<Expr> args;

    Value eval(Agent& agent) const {
        switch (kind) {
            case Kind::Literal:
                return literal;
            case Kind::Property:
                return agent.property(name);
            case Kind::Call: {
                std::vector<Value> values;
                values.reserve(args.size());
                // Arguments are evaluated left to right, and all of them before the call itself.
                // An unknown name in any of them throws, and then the outer method does not run.
                for (auto& a : args) values.push_back(a.eval(agent));
                return agent.call(name, values);
            }
        }
        return {};
    }
};

// A recursive-descent parser in which pos_ moves just past whatever was read. It holds only a
// view, so the text must outlive the parser; the Expr it returns owns copies. Errors are thrown,
// and parseTree turns them into a failed load. For example, add(tmp, 1) becomes a Call named add
// with two arguments, the Property tmp and the Literal 1.
class ExprParser {
  public:
    explicit ExprParser(std::string_view text) : s_(text) {}

    Expr parse() {
        Expr e = parseOne();
        skipSpace();
        // Only the outermost expression must use up the text; nested ones stop at a comma or
        // bracket. So "tmp 1" is refused here rather than read as tmp.
        if (pos_ != s_.size()) throw std::runtime_error("unexpected text in expression: " + std::string(s_));
        return e;
    }

  private:
    void skipSpace() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    }

    Expr parseOne() {
        skipSpace();
        if (pos_ >= s_.size()) throw std::runtime_error("empty expression");
        char c = s_[pos_];
        Expr e;
        if (c == '\'') {
            // There is no escape character: the next quote ends the text, so it cannot hold a
            // single quote itself.
            auto end = s_.find('\'', pos_ + 1);
            if (end == std::string_view::npos) throw std::runtime_error("unclosed text in expression");
            e.literal = std::string(s_.substr(pos_ + 1, end - pos_ - 1));
            pos_ = end + 1;
            return e;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+') return number();
        std::size_t start = pos_;
        while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_' ||
                                    s_[pos_] == ':' || s_[pos_] == '.'))
            ++pos_;
        std::string word(s_.substr(start, pos_ - start));
        if (word.empty()) throw std::runtime_error("bad expression: " + std::string(s_));
        // Tested before the bracket, so true and false cannot serve as method or property names in
        // a tree.
        if (word == "true" || word == "false") {
            e.literal = word == "true";
            return e;
        }
        skipSpace();
        if (pos_ < s_.size() && s_[pos_] == '(') {
            ++pos_;
            e.kind = Expr::Kind::Call;
            e.name = word;
            skipSpace();
            if (pos_ < s_.size() && s_[pos_] == ')') {
                ++pos_;
                return e;
            }
            // Each pass needs an argument, so a trailing comma as in f(a,) throws when parseOne
            // meets the bracket.
            while (true) {
                e.args.push_back(parseOne());
                skipSpace();
                if (pos_ < s_.size() && s_[pos_] == ',') {
                    ++pos_;
                    continue;
                }
                if (pos_ < s_.size() && s_[pos_] == ')') {
                    ++pos_;
                    return e;
                }
                throw std::runtime_error("expected ',' or ')' in " + std::string(s_));
            }
        }
        std::int64_t constant = 0;
        // Calls have already returned above, so only a bare word with "::" is taken for a
        // constant. Its value is fixed here: registering the enum again later does not alter a
        // tree that is already built. An unknown constant fails the load, while an unknown
        // property is noticed only when it is evaluated.
        if (word.find("::") != std::string::npos) {
            if (!Workspace::constant(word, constant)) throw std::runtime_error("unknown constant " + word);
            e.literal = constant;
            return e;
        }
        e.kind = Expr::Kind::Property;
        e.name = word;
        return e;
    }

    // A point decides the type: 10 becomes an integer and 10.0 a decimal. A sign with no digits
    // after it makes the standard conversion throw, which fails the load like any other bad
    // expression.
    Expr number() {
        std::size_t start = pos_;
        if (s_[pos_] == '-' || s_[pos_] == '+') ++pos_;
        bool decimal = false;
        while (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) {
            decimal |= s_[pos_] == '.';
            ++pos_;
        }
        std::string text(s_.substr(start, pos_ - start));
        Expr e;
        if (decimal)
            e.literal = std::stod(text);
        else
            e.literal = static_cast<std::int64_t>(std::stoll(text));
        return e;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

Expr parseExpr(const char* text) { return ExprParser(text ? text : "").parse(); }

}  // namespace

// A node of a loaded tree, with its own run state.
class TreeNode {
  public:
    virtual ~TreeNode() = default;
    virtual Status tick(Agent& agent) = 0;
    virtual void reset() {
        for (auto& c : children) c->reset();
    }
    std::vector<std::unique_ptr<TreeNode>> children;
};

namespace {

// Sequence and selector share one loop and differ in which status lets them go on: Success for a
// sequence, Failure for a selector. Any other end, Invalid included, stops both and is returned as
// it is. With no children a sequence succeeds and a selector fails.
class Composite : public TreeNode {
  public:
    explicit Composite(bool isSequence) : sequence_(isSequence) {}
    Status tick(Agent& agent) override {
        for (; current_ < children.size(); ++current_) {
            Status s = children[current_]->tick(agent);
            // current_ stays on the running child. If the first child succeeded and the second
            // returns Running, the next tick starts at the second and does not run the first
            // again.
            if (s == Status::Running) return s;
            bool goOn = sequence_ ? s == Status::Success : s == Status::Failure;
            if (!goOn) {
                // Clears the children as well as the position, so the next tick starts a fresh run
                // from the first child.
                reset();
                return s;
            }
        }
        reset();
        return sequence_ ? Status::Success : Status::Failure;
    }
    void reset() override {
        current_ = 0;
        TreeNode::reset();
    }

  private:
    bool sequence_;
    std::size_t current_ = 0;
};

class Action : public TreeNode {
  public:
    Action(Expr call, bool returnsStatus) : call_(std::move(call)), returnsStatus_(returnsStatus) {}
    Status tick(Agent& agent) override {
        Value v = call_.eval(agent);
        if (!returnsStatus_) return Status::Success;
        auto s = asInt(v);
        // The range test keeps the cast within Status. Values go through asInt, so a method that
        // returns true gives Success, while false, text or nothing gives 0, which is Invalid
        // rather than Failure.
        if (s < 0 || s > 3) return Status::Failure;
        return static_cast<Status>(s);
    }

  private:
    Expr call_;
    bool returnsStatus_;
};

class Condition : public TreeNode {
  public:
    Condition(Expr left, std::string op, Expr right)
        : left_(std::move(left)), op_(std::move(op)), right_(std::move(right)) {
        // Checked while the tree is built, so a mistyped operator fails the load. It also lets
        // compare treat whatever is left at its end as ">=".
        if (op_ != "==" && op_ != "!=" && op_ != "<" && op_ != ">" && op_ != "<=" && op_ != ">=")
            throw std::runtime_error("unknown comparison " + op_);
    }
    Status tick(Agent& agent) override { return holds(agent) ? Status::Success : Status::Failure; }

  private:
    bool holds(Agent& agent) const {
        Value a = left_.eval(agent);
        Value b = right_.eval(agent);
        // Text on either side makes it a text comparison, character by character: 10 against '9'
        // is less, because '1' sorts before '9'. Without text both sides become decimals, so true
        // equals 1 and an empty value equals 0.
        if (std::holds_alternative<std::string>(a) || std::holds_alternative<std::string>(b)) {
            int c = asText(a).compare(asText(b));
            return compare(c);
        }
        double x = asDouble(a), y = asDouble(b);
        return compare(x < y ? -1 : (x > y ? 1 : 0));
    }
    bool compare(int c) const {
        if (op_ == "==") return c == 0;
        if (op_ == "!=") return c != 0;
        if (op_ == "<") return c < 0;
        if (op_ == ">") return c > 0;
        if (op_ == "<=") return c <= 0;
        return c >= 0;
    }
    Expr left_;
    std::string op_;
    Expr right_;
};

// And and Or keep no position: every tick starts at the first child and stops at the one that
// settles the answer, so later children are not ticked. A child that returns Running counts as not
// holding. The other kinds use only their first child and pass Running through, changing the
// status only once the child has ended.
class Logic : public TreeNode {
  public:
    enum class Kind { And, Or, Not, Invert, ForceSuccess, ForceFailure };
    explicit Logic(Kind kind) : kind_(kind) {}
    Status tick(Agent& agent) override {
        switch (kind_) {
            case Kind::And:
                for (auto& c : children)
                    if (c->tick(agent) != Status::Success) return Status::Failure;
                return Status::Success;
            case Kind::Or:
                for (auto& c : children)
                    if (c->tick(agent) == Status::Success) return Status::Success;
                return Status::Failure;
            default:
                break;
        }
        if (children.empty()) return Status::Failure;
        Status s = children.front()->tick(agent);
        if (s == Status::Running) return s;
        switch (kind_) {
            case Kind::Not:
            case Kind::Invert:
                // Anything but Success is turned into Success here, Invalid included.
                return s == Status::Success ? Status::Failure : Status::Success;
            case Kind::ForceSuccess:
                return Status::Success;
            case Kind::ForceFailure:
                return Status::Failure;
            default:
                return s;
        }
    }

  private:
    Kind kind_;
};

class Assign : public TreeNode {
  public:
    Assign(std::string property, Expr value) : property_(std::move(property)), value_(std::move(value)) {}
    Status tick(Agent& agent) override {
        // The value is worked out before the write, so it may read the property it sets: with tmp
        // at 4, add(tmp, 1) is called with the old 4.
        agent.setProperty(property_, value_.eval(agent));
        return Status::Success;
    }

  private:
    std::string property_;
    Expr value_;
};

// Repeats its first child and ignores whether a pass succeeded or failed. A counted loop goes
// straight on to the next pass, so a count of 3 over a child that ends at once runs three times in
// one tick. A count of 0 succeeds without ticking the child.
class Loop : public TreeNode {
  public:
    explicit Loop(int count) : count_(count) {}
    Status tick(Agent& agent) override {
        while (count_ < 0 || done_ < count_) {
            if (children.empty()) return Status::Success;
            Status s = children.front()->tick(agent);
            // done_ is not touched, so the unfinished pass is continued on the next tick and
            // counted only when it ends.
            if (s == Status::Running) return s;
            ++done_;
            if (count_ < 0) return Status::Running;  // a loop for ever yields after each pass
        }
        done_ = 0;
        return Status::Success;
    }
    void reset() override {
        done_ = 0;
        TreeNode::reset();
    }

  private:
    int count_;
    int done_ = 0;
};

// A guarded child: its first child, a condition, is checked before the second starts and after each tick that leaves
// it running. A condition that fails ends the run: a running second child is reset, the abort call runs, and the node
// fails. A second child that ends on a tick keeps its end, whatever that end changed.
class While : public TreeNode {
  public:
    explicit While(std::optional<Expr> abort) : abort_(std::move(abort)) {}
    Status tick(Agent& agent) override {
        if (children.size() < 2) return Status::Failure;
        // While the second child is running, the check made after the previous tick stands in for
        // this one. A run's first tick therefore checks the condition before the child and again
        // after it if the child is still running; later ticks check it only after.
        if (!running_ && children[0]->tick(agent) != Status::Success) return Status::Failure;
        Status s = children[1]->tick(agent);
        running_ = s == Status::Running;
        if (running_ && children[0]->tick(agent) != Status::Success) {
            // The reset comes before the abort call, so the node is already back at its start when
            // that method runs. The value of the call is not used.
            reset();
            if (abort_) abort_->eval(agent);
            return Status::Failure;
        }
        return s;
    }
    void reset() override {
        running_ = false;
        TreeNode::reset();
    }

  private:
    std::optional<Expr> abort_;
    bool running_ = false;
};

}  // namespace

class Tree {
  public:
    std::string name;
    std::unique_ptr<TreeNode> root;
    struct Handler {
        std::vector<std::string> binds;
        std::unique_ptr<TreeNode> body;
    };
    // Keyed by event name; std::less<> lets fireEvent look up a string_view without making a
    // string.
    std::map<std::string, Handler, std::less<>> handlers;
};

namespace {

std::unique_ptr<TreeNode> build(const pugi::xml_node& x, int depth);

// A reference to another tree file, read on the first tick rather than when the outer tree is
// built. Being late is what lets a tree name itself without endless building; depth_ then bounds
// how far such a chain can go. What was loaded is kept across resets.
class Subtree : public TreeNode {
  public:
    explicit Subtree(std::string name, int depth) : name_(std::move(name)), depth_(depth) {}
    Status tick(Agent& agent) override {
        if (!loaded_) load();
        return inner_ ? inner_->tick(agent) : Status::Failure;
    }
    void reset() override {
        if (inner_) inner_->reset();
    }

  private:
    void load() {
        // Set before anything can fail, so a load is tried once. After a failure, or after build
        // throws, inner_ stays empty and later ticks return Failure without reading or logging
        // again.
        loaded_ = true;
        // A Subtree in the agent's own tree has depth 0 and each file below adds one, so depths 0
        // to 16 load and 17 is refused.
        if (depth_ > 16) {
            log::error("behaviour tree {} nests too deep", name_);
            return;
        }
        pugi::xml_document doc;
        if (const auto& read = workspace().reader) {
            auto text = read(name_);
            if (!text || !doc.load_buffer(text->data(), text->size())) {
                log::error("cannot load behaviour subtree {}", name_);
                return;
            }
        } else {
            std::string path = Workspace::folder() + "/" + name_ + ".xml";
            if (!doc.load_file(path.c_str())) {
                log::error("cannot load behaviour subtree {}", path);
                return;
            }
        }
        auto root = doc.child("Tree");
        for (auto child : root.children()) {
            // Only the first node that is not an Event is used; a subtree's event handlers are not
            // registered with the agent.
            if (std::string_view(child.name()) == "Event") continue;
            inner_ = build(child, depth_ + 1);
            break;
        }
    }
    std::string name_;
    int depth_;
    bool loaded_ = false;
    std::unique_ptr<TreeNode> inner_;
};

// Makes the node for one element and then, recursively, its children. The nodes copy the names and
// expressions they need, so the XML document can go once this returns. An unknown element or a bad
// expression throws, and a missing call, left, right or value attribute reads as an empty
// expression, which throws too. depth counts files, not elements, so it is passed on unchanged.
std::unique_ptr<TreeNode> build(const pugi::xml_node& x, int depth) {
    std::string_view kind = x.name();
    std::unique_ptr<TreeNode> node;
    if (kind == "Sequence")
        node = std::make_unique<Composite>(true);
    else if (kind == "Selector")
        node = std::make_unique<Composite>(false);
    else if (kind == "Action")
        node = std::make_unique<Action>(parseExpr(x.attribute("call").value()), x.attribute("status").as_bool(false));
    else if (kind == "Condition")
        node = std::make_unique<Condition>(parseExpr(x.attribute("left").value()), x.attribute("op").value(),
                                           parseExpr(x.attribute("right").value()));
    else if (kind == "And")
        node = std::make_unique<Logic>(Logic::Kind::And);
    else if (kind == "Or")
        node = std::make_unique<Logic>(Logic::Kind::Or);
    else if (kind == "Not")
        node = std::make_unique<Logic>(Logic::Kind::Not);
    else if (kind == "Invert")
        node = std::make_unique<Logic>(Logic::Kind::Invert);
    else if (kind == "ForceSuccess")
        node = std::make_unique<Logic>(Logic::Kind::ForceSuccess);
    else if (kind == "ForceFailure")
        node = std::make_unique<Logic>(Logic::Kind::ForceFailure);
    else if (kind == "Assign")
        node = std::make_unique<Assign>(x.attribute("property").value(), parseExpr(x.attribute("value").value()));
    else if (kind == "While")
        node = std::make_unique<While>(
            x.attribute("abort") ? std::optional<Expr>(parseExpr(x.attribute("abort").value())) : std::nullopt);
    else if (kind == "Loop")
        node = std::make_unique<Loop>(x.attribute("count").as_int(-1));
    else if (kind == "Subtree")
        return std::make_unique<Subtree>(x.attribute("name").value(), depth);
    else
        throw std::runtime_error("unknown behaviour node " + std::string(kind));
    // Text and other non-element nodes are skipped. A Subtree has already returned above, so
    // elements inside one are ignored.
    for (auto child : x.children())
        if (child.type() == pugi::node_element) node->children.push_back(build(child, depth));
    return node;
}

// Positions matter, since each name pairs with the event argument at the same index. An empty name
// is therefore kept: "a, ,c" gives a, an empty string and c. Only spaces are trimmed, and empty
// text gives no names.
std::vector<std::string> splitBinds(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        auto comma = text.find(',', start);
        auto part = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        out.emplace_back(part);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

// Returns null with error filled in, or a tree that has a root. The first element that is not an
// Event becomes the root and further ones are ignored. Of two handlers for the same event the
// later replaces the earlier.
std::unique_ptr<Tree> parseTree(std::string_view name, std::string_view xml, std::string& error) {
    pugi::xml_document doc;
    auto result = doc.load_buffer(xml.data(), xml.size());
    if (!result) {
        error = std::string("XML error at offset ") + std::to_string(result.offset) + ": " + result.description();
        return nullptr;
    }
    auto root = doc.child("Tree");
    if (!root) {
        error = "no <Tree> element";
        return nullptr;
    }
    auto tree = std::make_unique<Tree>();
    tree->name = std::string(name);
    try {
        for (auto child : root.children()) {
            if (child.type() != pugi::node_element) continue;
            if (std::string_view(child.name()) == "Event") {
                Tree::Handler h;
                h.binds = splitBinds(child.attribute("bind").value());
                // The steps of a handler are wrapped in a sequence, so a step that fails stops the
                // ones after it.
                auto seq = std::make_unique<Composite>(true);
                for (auto step : child.children())
                    if (step.type() == pugi::node_element) seq->children.push_back(build(step, 0));
                h.body = std::move(seq);
                tree->handlers[child.attribute("name").value()] = std::move(h);
            } else if (!tree->root) {
                tree->root = build(child, 0);
            }
        }
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    if (!tree->root) {
        error = "the tree has no root node";
        return nullptr;
    }
    return tree;
}

}  // namespace

void Workspace::setFolder(std::string folder) { workspace().folder = std::move(folder); }
const std::string& Workspace::folder() { return workspace().folder; }
void Workspace::setReader(Reader reader) { workspace().reader = std::move(reader); }
void Workspace::setSwitches(bool profiling, bool hotReload, bool logging, bool debuggerSocket) {
    if (profiling || hotReload || logging || debuggerSocket)
        log::warn("behaviour-tree profiling, hot reload, logging and the debugger are not available here");
}

void Workspace::registerEnum(std::string_view enumName,
                             const std::vector<std::pair<std::string, std::int64_t>>& values) {
    // The enum name becomes a prefix: registerEnum("E", {{"A", 1}}) stores "E::A" as 1.
    // Registering the same name again replaces its value.
    for (auto& [name, value] : values) workspace().constants[std::string(enumName) + "::" + name] = value;
}

// out is left as it was when the name is unknown.
bool Workspace::constant(std::string_view qualifiedName, std::int64_t& out) {
    auto it = workspace().constants.find(qualifiedName);
    if (it == workspace().constants.end()) return false;
    out = it->second;
    return true;
}

// The constructor and destructor are defined here because the header only declares Tree, and a
// unique_ptr needs the complete type to delete it.
Agent::Agent() = default;
Agent::~Agent() = default;

void Agent::registerMethod(std::string name, Method method) { methods_[std::move(name)] = std::move(method); }

void Agent::registerProperty(std::string name, std::function<Value()> getter,
                             std::function<void(const Value&)> setter) {
    properties_[std::move(name)] = {std::move(getter), std::move(setter)};
}

bool Agent::hasMember(std::string_view name) const {
    return methods_.find(name) != methods_.end() || properties_.find(name) != properties_.end();
}

bool Agent::loadTree(std::string_view name) {
    std::string path = Workspace::folder() + "/" + std::string(name) + ".xml";
    pugi::xml_document probe;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        log::error("behaviour tree {} not found at {}", name, path);
        // Drops the previous tree too, so a failed load does not leave the agent running the old
        // one.
        tree_.reset();
        return false;
    }
    std::string text;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    std::fclose(f);
    return loadTreeText(name, text);
}

bool Agent::loadTreeText(std::string_view name, std::string_view xml) {
    std::string error;
    // The previous tree goes at this assignment, whether or not the new one parsed, along with its
    // run state and handlers.
    tree_ = parseTree(name, xml, error);
    if (!tree_) log::error("behaviour tree {} failed to load: {}", name, error);
    return tree_ != nullptr;
}

Status Agent::exec() {
    if (!tree_ || executing_) return Status::Invalid;
    executing_ = true;
    // The result stays Invalid if the tick is cut short by an exception, such as one for an
    // unknown member.
    Status s = Status::Invalid;
    guarded("behaviour tree " + tree_->name, [&] { s = tree_->root->tick(*this); });
    executing_ = false;
    return s;
}

void Agent::resetTree() {
    // Handler bodies are not touched here; fireEvent resets a body before each run.
    if (tree_) tree_->root->reset();
}

bool Agent::fireEvent(std::string_view name, std::array<std::int64_t, 3> args) {
    if (!tree_) return false;
    auto it = tree_->handlers.find(name);
    if (it == tree_->handlers.end()) return false;
    auto& handler = it->second;
    // Arguments pair with names by position. With binds "a,,c" and arguments 7, 8, 9, a becomes 7,
    // c becomes 9 and the 8 is dropped; names past the third are ignored. The properties are
    // written before the body runs, so its steps can read them.
    for (std::size_t i = 0; i < handler.binds.size() && i < args.size(); ++i)
        if (!handler.binds[i].empty()) setProperty(handler.binds[i], Value{args[i]});
    guarded("behaviour event " + std::string(name), [&] {
        // A body gets one tick per event and its status is dropped. If a step returned Running
        // last time, the reset makes this event start again at the first step instead of resuming
        // there.
        handler.body->reset();
        handler.body->tick(*this);
    });
    return true;
}

Value Agent::call(std::string_view name, std::span<const Value> args) {
    auto it = methods_.find(name);
    if (it == methods_.end()) throw std::runtime_error("behaviour tree calls unknown member " + std::string(name));
    return it->second(args);
}

Value Agent::property(std::string_view name) const {
    auto it = properties_.find(name);
    if (it == properties_.end()) throw std::runtime_error("behaviour tree reads unknown property " + std::string(name));
    return it->second.get();
}

void Agent::setProperty(std::string_view name, const Value& value) {
    auto it = properties_.find(name);
    if (it == properties_.end())
        throw std::runtime_error("behaviour tree writes unknown property " + std::string(name));
    // A property registered with an empty setter is read-only: writing to it does nothing, whereas
    // an unknown name throws.
    if (it->second.set) it->second.set(value);
}

}  // namespace engine::bt
