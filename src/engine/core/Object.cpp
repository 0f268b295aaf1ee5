/*
 * Ids count up from 1 through one atomic counter, and a copy takes a fresh id and no token from
 * its source.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<ObjectId> nextId{1};
}

Object::Object() : id_(nextId++) {}
Object::Object(const Object&) : Object() {}
Object::~Object() { endLife(); }

void Object::makeLife() const { life_ = std::make_shared<Life>(Life{ended_ ? nullptr : this}); }

void Object::endLife() {
    ended_ = true;
    if (life_) life_->target = nullptr;
}

}  // namespace engine
