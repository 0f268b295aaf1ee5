/*
 * Keeps the scene tree: makes, finds, moves, copies and ends nodes, runs component hooks as
 * activity changes, and works out where each rectangle lies. Changes travel two ways: markDirty
 * spoils placement caches down through the children, while markChanged and noteKinds carry epochs
 * and kind bits up to the ancestors. Rectangles and matrices are computed when read, the parent's
 * before the child's. Ownership passes as a unique_ptr between a parent's list and World's roots,
 * so a node leaves one before it enters the other. Component hooks may change the tree in the
 * middle of a walk, so activity is read again after them.
 */
#include "engine/core/Node.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Versions.h"
#include "engine/core/World.h"

namespace engine {
namespace {

glm::mat3 translate(glm::vec2 t) {
    glm::mat3 m(1.0f);
    // glm matrices are stored by column, so index 2 is the translation column of a 2D affine
    // matrix.
    m[2] = glm::vec3(t, 1.0f);
    return m;
}

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

std::uint64_t ancestryVersion = 1;
std::uint64_t canvasScaleVersion = 1;
std::uint64_t sharedDrawingVersion = 1;
// Starts at 1 while a node's changedAt_ starts at 0, so a new node never looks already marked in
// the current epoch.
std::uint64_t sceneEpochNow = 1;

}  // namespace

std::uint64_t versions::ancestry() { return ancestryVersion; }
void versions::ancestryChanged() { ++ancestryVersion; }
std::uint64_t versions::canvasScale() { return canvasScaleVersion; }
void versions::canvasScaleChanged() { ++canvasScaleVersion; }
std::uint64_t versions::sharedDrawing() { return sharedDrawingVersion; }
void versions::sharedDrawingChanged() { ++sharedDrawingVersion; }
std::uint64_t versions::sceneEpoch() { return sceneEpochNow; }
// Hands out the current epoch and opens the next. A reader given 5 knows that later changes carry
// 6 or more, so a subtree whose changedAt() is at most 5 has not changed since.
std::uint64_t versions::readScene() { return sceneEpochNow++; }

Node::Node(std::string name) : name_(std::move(name)) { ++World::instance().nodeCount_; }

Node::~Node() {
    World& world = World::instance();
    --world.nodeCount_;
    // World counts nodes that hold callbacks, not the callbacks; onBeforeDestroy adds one for the
    // first callback only, so one is taken off here.
    if (!beforeDestroy_.empty()) --world.beforeDestroyHolders_;
}

Node* Node::create(std::string name, Node* parent) {
    // The constructor is private, so std::make_unique cannot reach it; ownership is taken by hand
    // at once.
    std::unique_ptr<Node> node(new Node(std::move(name)));
    Node* raw = node.get();
    if (parent) {
        raw->parent_ = parent;
        raw->layer_ = parent->layer_;
        // A node that gets one child mostly gets a few: room for them at once.
        if (parent->children_.empty()) parent->children_.reserve(4);
        parent->children_.push_back(std::move(node));
        // Copied without refreshActive: a new node has no components or children whose hooks would
        // have to run.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->markDirty();
    } else {
        raw->activeInHierarchy_ = true;
        World::instance().adoptRoot(std::move(node));
    }
    return raw;
}

void Node::setLayer(int layer, bool recursive) {
    // Out-of-range layers go to the nearest end: 40 becomes 31 and -1 becomes 0. The recursion
    // passes the raw value on, and each child clamps it to the same result.
    layer_ = std::clamp(layer, 0, kLayerCount - 1);
    markChanged();
    if (recursive)
        for (auto& c : children_) c->setLayer(layer, true);
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

Node* Node::child(std::string_view name) const {
    // A child on its way out is passed over, so a replacement of the same name is found while the
    // old one still waits in the list.
    for (auto& c : children_)
        if (c->name_ == name && !c->destroying_) return c.get();
    return nullptr;
}

Node* Node::find(std::string_view path) const {
    const Node* n = this;
    // Takes one name per turn: "a/b" looks up "a", then "b" below it. Empty parts are skipped, so
    // "/a//b" finds the same node, and an empty path gives this node. A missing name makes n null
    // and ends the loop.
    while (n && !path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (!part.empty()) n = n->child(part);
    }
    return const_cast<Node*>(n);
}

Node* Node::findDeep(std::string_view name, bool includeInactive) const {
    for (auto& c : children_) {
        // An inactive child hides its whole subtree from the search. The test is on the child's
        // own flag, so a search below a node that is itself inactive still works.
        if (c->destroying_ || (!includeInactive && !c->activeSelf_)) continue;
        if (c->name_ == name) return c.get();
        if (auto* found = c->findDeep(name, includeInactive)) return found;
    }
    return nullptr;
}

Node* Node::findAncestor(std::string_view name) const {
    for (Node* n = parent_; n; n = n->parent_)
        if (n->name_ == name) return n;
    return nullptr;
}

// A node counts as inside itself, which is how setParent also refuses to put a node under itself.
bool Node::isInside(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

void Node::forEachChild(const std::function<void(Node*)>& visit) const {
    // Goes by index and reads the size each turn, because visit may add children and so move the
    // vector's storage; children added at the end are visited too.
    for (std::size_t i = 0; i < children_.size(); ++i) visit(children_[i].get());
}

void Node::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    markChanged();
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Node::refreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_ && !destroying_;
    // Nothing below can differ when this flag stays the same, so the walk ends here. A child
    // switched off by itself thus keeps its subtree asleep when its parent wakes.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            c->runAwake();
            // The awake hook may have switched this node off again, so the flag is read anew
            // before enabling.
            if (c->enabled_ && activeInHierarchy_) c->runEnable();
        }
    } else {
        deactivateComponents();
    }
    // Passes the flag as it is now, not the local value, since a hook above may have changed it.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(activeInHierarchy_);
}

void Node::deactivateComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->runDisable();
}

// Hands ownership to the caller: dropping the result frees the node, as destroyImmediate does. The
// node itself is not marked dirty, so a caller that keeps it must do that after setting the new
// parent.
std::unique_ptr<Node> Node::detach() {
    if (!parent_) return World::instance().releaseRoot(this);
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    // Taken out before the erase, which then removes an empty slot instead of destroying the node.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_->markDirty();
    parent_ = nullptr;
    return self;
}

void Node::setParent(Node* parent, bool keepWorld) {
    if (parent == parent_ || destroying_) return;
    if (parent && parent->isInside(this)) {
        log::error("cannot move {} under its own descendant {}", name_, parent->name_);
        return;
    }
    // Read while the old parent is still linked; after detach these would no longer describe the
    // old place.
    glm::vec2 world = worldPosition();
    glm::vec2 scale = worldScale();
    std::unique_ptr<Node> self = detach();
    versions::ancestryChanged();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(self));
        // The moved subtree brings its kind bits along; without this, walks that skip by kind
        // would miss it under the new ancestors.
        parent->noteKinds(subtreeKinds_);
    } else {
        World::instance().adoptRoot(std::move(self));
    }
    // Must follow the change of parent_, so that the change mark climbs the new chain of
    // ancestors; detach has marked the old one.
    markDirty();
    if (keepWorld) {
        glm::vec2 parentScale = parent ? parent->worldScale() : glm::vec2(1, 1);
        glm::vec3 s = localScale_;
        // World scale 2 under a parent of world scale 4 needs a local scale of 0.5. Under a parent
        // scaled to 0 no value could restore it, so the old local scale stays; z is left alone
        // too.
        if (parentScale.x != 0) s.x = scale.x / parentScale.x;
        if (parentScale.y != 0) s.y = scale.y / parentScale.y;
        setLocalScale(s);
        setWorldPosition(world);
    }
    refreshActive(parent ? parent->activeInHierarchy_ : true);
}

int Node::siblingIndex() const {
    if (!parent_) {
        auto& roots = World::instance().roots_;
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (roots[i].get() == this) return static_cast<int>(i);
        return 0;
    }
    auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : World::instance().roots_;
    int from = siblingIndex();
    int last = static_cast<int>(list.size()) - 1;
    // Any index outside the list means the last place, which is what setAsLastSibling relies on
    // with -1.
    int to = index < 0 || index > last ? last : index;
    if (from == to) return;
    auto moving = std::move(list[from]);
    list.erase(list.begin() + from);
    // The index is the final place, counted after the removal: moving A from 0 to 2 in A, B, C, D
    // gives B, C, A, D.
    list.insert(list.begin() + to, std::move(moving));
    if (parent_) parent_->markDirty();
}

Component* Node::addComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    attach(std::move(component));
    return raw;
}

void Node::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Set before any hook runs, so that the hooks can reach their node.
    c->node_ = this;
    versions::ancestryChanged();
    markChanged();
    componentKinds_ |= c->kinds_;
    noteKinds(c->kinds_);
    components_.push_back(std::move(component));
    c->runAttach();
    // On an inactive node the awake and enable hooks wait until refreshActive switches it on.
    if (activeInHierarchy_) {
        c->runAwake();
        // Awake may have switched the node off or begun the component's destruction, so both are
        // checked again.
        if (c->enabled_ && activeInHierarchy_ && !c->destroying_) c->runEnable();
    }
}

void Node::removeComponent(const Component* component) {
    auto it =
        std::find_if(components_.begin(), components_.end(), [component](auto& p) { return p.get() == component; });
    if (it == components_.end()) return;
    versions::ancestryChanged();
    markChanged();
    components_.erase(it);
    // Built anew from those that remain, since another component may share a bit with the one
    // removed. subtreeKinds_ keeps its bits.
    componentKinds_ = 0;
    for (auto& c : components_) componentKinds_ |= c->kinds_;
}

void Node::onBeforeDestroy(Callback<void()> callback) {
    if (beforeDestroy_.empty()) ++World::instance().beforeDestroyHolders_;
    beforeDestroy_.push_back(std::move(callback));
}

void Node::destroy() {
    if (destroying_) return;
    World::instance().scheduleDestroy(this);
}

void Node::destroyImmediate() {
    // Goes first, while the subtree is still whole and its hooks have not run.
    World::instance().notifyDestroy(this);
    destroyTree();
    detach();  // frees this node
}

// Runs the leaving hooks of the subtree and ends every life in it. Memory is freed by the caller.
void Node::destroyTree() {
    if (activeInHierarchy_) {
        // Cleared before the hooks run, so they already see the node as inactive. The whole
        // subtree is switched off before any part of it is destroyed.
        activeInHierarchy_ = false;
        deactivateComponents();
        for (auto& c : children_) c->refreshActive(false);
    }
    for (auto& c : children_) c->destroyTree();
    for (auto& c : components_) c->runDestroy();
    // A second loop, so that every component's destroy hook runs before any of its neighbours on
    // this node has ended its life.
    for (auto& c : components_) c->endLife();
    endLife();
}

void Node::markChanged() {
    // Every ancestor of a node that carries this epoch carries it too, so the walk up stops at the first one.
    const std::uint64_t now = versions::sceneEpoch();
    changedAt_ = now;
    for (Node* n = parent_; n && n->changedAt_ != now; n = n->parent_) n->changedAt_ = now;
}

void Node::noteKinds(std::uint32_t bits) {
    // Every ancestor of a node holds its bits, so the walk up stops at the first one that has them all.
    for (Node* n = this; n && (n->subtreeKinds_ & bits) != bits; n = n->parent_) n->subtreeKinds_ |= bits;
}

void Node::markDirty() {
    // Raised even when the caches are already dirty, so that whoever compares versions sees each
    // change.
    ++placementVersion_;
    markChanged();
    // Both flags must be set to stop here: rect() clears only its own, so a node with a dirty
    // matrix may still have children with clean rectangles.
    if (worldDirty_ && rectDirty_) return;  // and so is everything below
    worldDirty_ = rectDirty_ = true;
    for (auto& c : children_) c->markDirty();
}

Node* Node::clone(Node* parent, bool keepWorld) const {
    CloneMap map;
    std::unique_ptr<Node> copy = cloneTree(map);
    copy->name_ += "(Clone)";
    std::vector<Component*> all;
    std::function<void(Node*)> gather = [&](Node* n) {
        for (auto& c : n->components_) all.push_back(c.get());
        for (auto& ch : n->children_) gather(ch.get());
    };
    // Listed before any hook runs, so that hooks which add nodes or components do not disturb the
    // loops below.
    gather(copy.get());
    // All references are remapped before the first attach hook, so no hook sees a half-linked
    // copy. A component that throws is logged and the rest go on. References to objects outside
    // the subtree stay as they were.
    for (Component* c : all) guarded("clone remap", [&] { c->remapRefs(map); });
    for (Component* c : all) c->runAttach();

    Node* raw = copy.get();
    raw->parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(copy));
        parent->noteKinds(raw->subtreeKinds_);
    } else {
        World::instance().adoptRoot(std::move(copy));
    }
    raw->markDirty();
    if (keepWorld) raw->setWorldPosition(worldPosition());
    // Starts from inactive, so that refreshActive sees a change and runs the awake and enable
    // hooks, now that the copy is in its place.
    raw->activeInHierarchy_ = false;
    raw->refreshActive(parent ? parent->activeInHierarchy_ : true);
    return raw;
}

// Copies data without running attach, awake or enable hooks; clone does that once the tree is
// complete. The persistent flag and the before-destroy callbacks are not carried over.
std::unique_ptr<Node> Node::cloneTree(CloneMap& map) const {
    std::unique_ptr<Node> copy(new Node(name_));
    map.add(this, copy.get());
    copy->tag_ = tag_;
    copy->layer_ = layer_;
    copy->activeSelf_ = activeSelf_;
    copy->anchorMin_ = anchorMin_;
    copy->anchorMax_ = anchorMax_;
    copy->pivot_ = pivot_;
    copy->anchoredPosition_ = anchoredPosition_;
    copy->sizeDelta_ = sizeDelta_;
    copy->localScale_ = localScale_;
    copy->localEuler_ = localEuler_;
    copy->localZ_ = localZ_;
    for (auto& c : components_) {
        if (c->destroying_) continue;
        auto cc = c->cloneComponent();
        if (!cc) {
            const Component& original = *c;
            log::warn("{} on {} cannot be cloned; the copy goes without it", typeName(typeid(original)), name_);
            continue;
        }
        map.add(c.get(), cc.get());
        // Linked directly instead of through attach, which would run hooks before the references
        // are remapped.
        cc->node_ = copy.get();
        copy->componentKinds_ |= cc->kinds_;
        copy->components_.push_back(std::move(cc));
    }
    for (auto& child : children_) {
        if (child->destroying_) continue;
        auto cc = child->cloneTree(map);
        cc->parent_ = copy.get();
        copy->subtreeKinds_ |= cc->subtreeKinds_;
        copy->children_.push_back(std::move(cc));
    }
    // Children have added their bits above; with the node's own, every parent in the copy holds
    // all the bits below it, as noteKinds needs.
    copy->subtreeKinds_ |= copy->componentKinds_;
    return copy;
}

// Placement.

void Node::setAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    markDirty();
}
void Node::setPivot(glm::vec2 pivot) {
    pivot_ = pivot;
    markDirty();
}
void Node::setAnchoredPosition(glm::vec2 position) {
    anchoredPosition_ = position;
    markDirty();
}
void Node::setSizeDelta(glm::vec2 size) {
    sizeDelta_ = size;
    markDirty();
}
void Node::setLocalScale(glm::vec3 scale) {
    localScale_ = scale;
    markDirty();
}
void Node::setLocalEuler(glm::vec3 degrees) {
    localEuler_ = degrees;
    markDirty();
}
void Node::setLocalZ(float z) {
    localZ_ = z;
    markDirty();
}

void Node::stretch(glm::vec2 offsetMin, glm::vec2 offsetMax) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    // With pivot 0.5, size 100 and position 0, the offsets are -50 and 50. Zero insets first give
    // size 50 at 25, then size 0 at 0: exactly the anchors' span. The setters also mark the
    // anchors' change.
    setOffsetMin(offsetMin);
    setOffsetMax(offsetMax);
}

glm::vec2 Node::offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
glm::vec2 Node::offsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1, 1) - pivot_); }

void Node::setOffsetMin(glm::vec2 v) {
    glm::vec2 delta = v - offsetMin();
    sizeDelta_ -= delta;
    // Moves the pivot by the share that keeps the upper right corner still while the lower left
    // one moves; setOffsetMax does the reverse.
    anchoredPosition_ += delta * (glm::vec2(1, 1) - pivot_);
    markDirty();
}

void Node::setOffsetMax(glm::vec2 v) {
    glm::vec2 delta = v - offsetMax();
    sizeDelta_ += delta;
    anchoredPosition_ += delta * pivot_;
    markDirty();
}

void Node::setSizeWithCurrentAnchors(int axis, float size) {
    float parentSize = 0;
    if (parent_) parentSize = axis == 0 ? parent_->rect().width : parent_->rect().height;
    // The part of the size that the anchors already give. In a parent 400 wide, anchors 0.25 and
    // 0.75 span 200, so a width of 300 needs a size delta of 100. A root has no span, so its delta
    // is the size.
    float span = (axis == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y) * parentSize;
    glm::vec2 s = sizeDelta_;
    (axis == 0 ? s.x : s.y) = size - span;
    setSizeDelta(s);
}

Rect Node::rect() const {
    if (!rectDirty_) return rect_;
    glm::vec2 size = sizeDelta_;
    if (parent_) {
        // Reading the parent's rectangle cleans it first, which keeps the rule that a clean node
        // has clean ancestors; markDirty depends on it.
        Rect p = parent_->rect();
        size.x += p.width * (anchorMax_.x - anchorMin_.x);
        size.y += p.height * (anchorMax_.y - anchorMin_.y);
    }
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    rectDirty_ = false;
    return rect_;
}

glm::vec2 Node::localPosition() const {
    if (!parent_) return anchoredPosition_;
    Rect p = parent_->rect();
    glm::vec2 min{p.x + p.width * anchorMin_.x, p.y + p.height * anchorMin_.y};
    glm::vec2 max{p.x + p.width * anchorMax_.x, p.y + p.height * anchorMax_.y};
    // The pivot's fraction picks a point between the anchors. In a parent running from -100 to 100
    // with anchors 0 and 1, pivot 0.25 gives -50, and the anchored position is added to that.
    return min + (max - min) * pivot_ + anchoredPosition_;
}

void Node::setLocalPosition(glm::vec2 position) {
    glm::vec2 now = localPosition();
    // The anchors' share of the position is constant, so shifting by the difference is enough and
    // the anchors need not be solved for.
    setAnchoredPosition(anchoredPosition_ + (position - now));
}

const glm::mat3& Node::localToWorld() const {
    if (!worldDirty_) return localToWorld_;
    glm::mat3 local;
    if (localEuler_ == glm::vec3(0, 0, 0)) {
        // Most nodes are not turned: the same matrix without the trigonometry.
        local = glm::mat3(1.0f);
        local[0][0] = localScale_.x;
        local[1][1] = localScale_.y;
        local[2] = glm::vec3(localPosition(), 1.0f);
    } else {
        glm::vec2 scale{localScale_.x, localScale_.y};
        // A turn about y is drawn flat as a narrower width: 60 degrees halves it, and past 90 the
        // cosine is negative and mirrors it. A turn about x does the same to the height.
        scale.x *= std::cos(radians(localEuler_.y));
        scale.y *= std::cos(radians(localEuler_.x));
        float a = radians(localEuler_.z);
        glm::mat3 rotation(1.0f);
        rotation[0] = {std::cos(a), std::sin(a), 0};
        rotation[1] = {-std::sin(a), std::cos(a), 0};
        glm::mat3 scaling(1.0f);
        scaling[0][0] = scale.x;
        scaling[1][1] = scale.y;
        // Applied from right to left: scale, then turn, then move, so the pivot stays the centre
        // of both.
        local = translate(localPosition()) * rotation * scaling;
    }
    localToWorld_ = parent_ ? parent_->localToWorld() * local : local;
    // Depths simply add up along the ancestors; scale and rotation do not affect them.
    worldZ_ = localZ_ + (parent_ ? parent_->worldZ() : 0.0f);
    worldDirty_ = false;
    return localToWorld_;
}

glm::mat3 Node::worldToLocal() const { return glm::inverse(localToWorld()); }
glm::vec2 Node::worldPosition() const { return glm::vec2(localToWorld()[2]); }
float Node::worldZ() const {
    // Called for its side effect: worldZ_ is refreshed together with the matrix.
    localToWorld();
    return worldZ_;
}

void Node::setWorldPosition(glm::vec2 position) {
    glm::vec2 inParent = parent_ ? parent_->toLocal(position) : position;
    setLocalPosition(inParent);
}

glm::vec2 Node::worldScale() const {
    const glm::mat3& m = localToWorld();
    // Lengths of the axis columns, so the sign is lost: a scale of -2 reads as 2.
    return {glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1]))};
}

glm::vec2 Node::toWorld(glm::vec2 local) const { return glm::vec2(localToWorld() * glm::vec3(local, 1.0f)); }

glm::vec2 Node::toLocal(glm::vec2 world) const {
    const glm::mat3& m = localToWorld();
    float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
    // A scale of 0 flattens the space and leaves no inverse. The origin is returned instead of a
    // division by zero, so setWorldPosition under such a parent puts the node at the parent's
    // pivot.
    if (det == 0) return {0, 0};
    return glm::vec2(glm::inverse(m) * glm::vec3(world, 1.0f));
}

std::array<glm::vec2, 4> Node::worldCorners() const {
    Rect r = rect();
    return {toWorld({r.x, r.y}), toWorld({r.x, r.yMax()}), toWorld({r.xMax(), r.yMax()}), toWorld({r.xMax(), r.y})};
}

bool Node::visibleByScale() const {
    // Checks the scales themselves and needs no matrix; a node turned edge-on still counts as
    // visible.
    for (const Node* n = this; n; n = n->parent_)
        if (n->localScale_.x == 0 || n->localScale_.y == 0) return false;
    return true;
}

}  // namespace engine
