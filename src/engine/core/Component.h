#pragma once
// A behaviour attached to a scene node. The node owns it; everyone else holds a Ref.
//
// Hooks, in the order they run:
//   awake()       once, when the node is first active in the hierarchy (at once if it already is)
//   onEnable()    each time the component becomes enabled on an active node
//   start()       once, at the start of the first frame after its first onEnable
//   update()      every frame while enabled and active, if wantUpdate(true) was called
//   lateUpdate()  every frame after frame tasks, if wantLateUpdate(true) was called
//   onDisable()   each time it stops being enabled and active
//   onDestroy()   once, when it or its node is destroyed, if awake() had run
// What a hook throws is logged with the component's type and the frame goes on.

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;
class CloneMap;
class World;

class Component : public Object {
  public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    Node* node() const { return node_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Deferred: the component goes at the end of the frame, and Refs to it test false from then on.
    void destroy();
    bool destroying() const { return destroying_; }

    // A copy of this component for a cloned node; nullptr when the kind cannot be cloned. Derive through
    // Cloneable<T> to get it from the copy constructor.
    virtual std::unique_ptr<Component> cloneComponent() const { return nullptr; }
    // After a subtree is cloned, each copy re-points Refs into the old subtree at their counterparts.
    virtual void remapRefs(const CloneMap& map) {}

  protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Call from the constructor: only components that ask are visited each frame.
    void wantUpdate(bool on);
    void wantLateUpdate(bool on);

  private:
    friend class Node;
    friend class World;

    void runAwake();
    void runEnable();
    void runDisable();
    void runDestroy();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // onEnable ran and onDisable has not
    bool destroying_ = false;
    bool wantsUpdate_ = false;
    bool wantsLateUpdate_ = false;
    int updateSlot_ = -1;
    int lateSlot_ = -1;
};

// Gives a component kind its clone through its copy constructor.
template <class Derived, class Base = Component>
class Cloneable : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
