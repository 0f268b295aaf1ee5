#pragma once
// A behaviour attached to a scene node. The node owns it; everyone else holds a Ref.
//
// Hooks, in the order they run:
//   onAttach()    once, when the component is put on its node, active or not (on a cloned node: once the copy's
//                 Refs point into the copy)
//   awake()       once, when the node is first active in the hierarchy (at once if it already is)
//   onEnable()    each time the component becomes enabled on an active node
//   start()       once, at the start of the first frame after its first onEnable
//   update()      every frame while enabled and active, if wantUpdate(true) was called
//   lateUpdate()  every frame after frame tasks, if wantLateUpdate(true) was called
//   onDisable()   each time it stops being enabled and active
//   onDestroy()   once, when it or its node is destroyed, if awake() had run
// What a hook throws is logged with the component's type and the frame goes on.

#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;
class CloneMap;
class LayoutSource;
class World;

// The component kinds that the per-frame walks (drawing, hit-testing, layout) look for, one bit each. A type
// test by dynamic_cast compares type names and cost more than the rest of a walk, so each kind marks itself in
// its constructor and the walks test a bit. A kind's header pairs it with its class through ComponentKindOf.
namespace kind {
inline constexpr std::uint32_t kGraphic = 1u << 0;
inline constexpr std::uint32_t kText = 1u << 1;
inline constexpr std::uint32_t kImage = 1u << 2;
inline constexpr std::uint32_t kCanvas = 1u << 3;
inline constexpr std::uint32_t kCanvasGroup = 1u << 4;
inline constexpr std::uint32_t kMask = 1u << 5;
inline constexpr std::uint32_t kLayoutSource = 1u << 6;
inline constexpr std::uint32_t kLayoutGroup = 1u << 7;
inline constexpr std::uint32_t kContentSizeFitter = 1u << 8;
inline constexpr std::uint32_t kLayoutElement = 1u << 9;
}  // namespace kind

// The kind bit of exactly T (not of classes derived from it); 0 for classes without one.
template <class T>
struct ComponentKindOf {
    static constexpr std::uint32_t bit = 0;
};

class Component : public Object {
  public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Node* node() const { return node_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // The kind bits of this component (see engine::kind): every kind it is, its bases' too.
    std::uint32_t kinds() const { return kinds_; }
    bool isKind(std::uint32_t bits) const { return (kinds_ & bits) != 0; }

    // Deferred: the component goes at the end of the frame, and Refs to it test false from then on.
    void destroy();
    bool destroying() const { return destroying_; }

    // A copy of this component for a cloned node; nullptr when the kind cannot be cloned. Derive through
    // Cloneable<T> to get it from the copy constructor, or FreshCloneable<T> for a default-constructed one.
    virtual std::unique_ptr<Component> cloneComponent() const { return nullptr; }
    // After a subtree is cloned, each copy re-points Refs into the old subtree at their counterparts.
    virtual void remapRefs(const CloneMap& map) {}

  protected:
    virtual void onAttach() {}
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // From the constructor of a kind, before the component is added to a node.
    void addKinds(std::uint32_t bits) { kinds_ |= bits; }

    // Marks its node changed (Node::markChanged): what it draws, or passes down to the drawing and layout below
    // its node, changed.
    void markChanged();

    // Call from the constructor: only components that ask are visited each frame.
    void wantUpdate(bool on);
    void wantLateUpdate(bool on);

  private:
    friend class Node;
    friend class World;
    friend class LayoutSource;  // marks the component that answers layout questions

    void runAttach();
    void runAwake();
    void runEnable();
    void runDisable();
    void runDestroy();
    // Runs one of the hooks; what it throws is logged with the component's type and the hook's name, which
    // are spelt out only then.
    template <class F>
    void runGuarded(const char* hook, F&& f) noexcept {
        try {
            f();
        } catch (const std::exception& e) {
            logCaught(hook, e.what());
        } catch (...) {
            logCaught(hook, "unknown exception");
        }
    }
    void logCaught(const char* hook, const char* what) const noexcept;

    Node* node_ = nullptr;
    std::uint32_t kinds_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // onEnable ran and onDisable has not
    bool destroying_ = false;
    bool wantsUpdate_ = false;
    bool wantsLateUpdate_ = false;
    int updateSlot_ = -1;
    int lateSlot_ = -1;
    int startSlot_ = -1;  // place in the world's list of those waiting for start()
};

// c as a T, or null: a bit test for the kinds that have a bit, dynamic_cast for the others.
template <class T>
T* componentAs(Component* c) {
    constexpr std::uint32_t bit = ComponentKindOf<std::remove_const_t<T>>::bit;
    if constexpr (bit != 0) {
        if (!c || !c->isKind(bit)) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(c);
        else
            return dynamic_cast<T*>(c);
    } else {
        return dynamic_cast<T*>(c);
    }
}

// Gives a component kind its clone through its copy constructor.
template <class Derived, class Base = Component>
class Cloneable : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// Gives a component kind a clone that starts fresh: a default-constructed Derived rather than a copy. For kinds
// that keep nothing worth copying and set themselves up again on the cloned node (the screens and widgets).
template <class Derived, class Base = Component>
class FreshCloneable : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> cloneComponent() const override { return std::make_unique<Derived>(); }
};

}  // namespace engine
