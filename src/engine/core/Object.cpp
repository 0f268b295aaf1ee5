#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<ObjectId> nextId{1};
}

Object::Object() : id_(nextId++), life_(std::make_shared<Life>(Life{this})) {}
Object::Object(const Object&) : Object() {}
Object::~Object() { endLife(); }

void Object::endLife() {
    if (life_) life_->target = nullptr;
}

}  // namespace engine
