#pragma once
// The base of everything that others may hold weakly or name as a callback's owner: scene nodes, components,
// screens, state holders. Each object has a process-unique id (never -1, never reused) and a life token that
// Refs and Callbacks watch. Copying an object makes a new identity.
//
// Most objects are never watched: a screenful of nodes and components comes and goes without one Ref to most of
// them. The token is made when something first asks for it, so the others cost no allocation; an object whose life
// has ended hands out a token that already says so. Objects are watched from the thread that owns them.

#include <cstdint>
#include <memory>

namespace engine {

using ObjectId = std::int64_t;

// Shared between an object and everything that watches it; target is cleared when the object dies.
struct Life {
    const class Object* target;
};

class Object {
  public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }  // identity is never copied
    virtual ~Object();

    ObjectId id() const { return id_; }
    const std::shared_ptr<Life>& life() const {
        if (!life_) makeLife();
        return life_;
    }

  protected:
    // Ends the object's life early: every Ref and Callback sees it as gone from now on. The destructor does this
    // too; scene objects call it when they are destroyed, before their memory is freed at the end of the frame.
    void endLife();

  private:
    void makeLife() const;

    ObjectId id_;
    mutable std::shared_ptr<Life> life_;
    bool ended_ = false;
};

}  // namespace engine
