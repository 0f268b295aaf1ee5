#pragma once
// A root node that survives scene changes, made on first use and made afresh once it is destroyed. Starting over
// (engine/core/StartOver.h) takes it down with what hangs under it, unless it was made before the process first
// started over: then it is how the process started, and stays.
//
//   static PersistentRoot hidden("HiddenLayer", false);
//   node->setParent(hidden.node(), false);

#include <string>

#include "engine/core/Node.h"

namespace Tavrel {

class PersistentRoot {
  public:
    // An inactive root is neither drawn nor updated, nor is what hangs under it.
    explicit PersistentRoot(std::string name, bool active = true);
    PersistentRoot(const PersistentRoot&) = delete;
    PersistentRoot& operator=(const PersistentRoot&) = delete;

    engine::Node* node();

  private:
    std::string name_;
    bool active_;
    engine::Ref<engine::Node> node_;
    bool fromTheStart_ = false;
};

}  // namespace Tavrel
