#pragma once
// The push side used when none is linked or none is wanted: it opens nothing and reaches no one.

#include "PushSide.h"

namespace standin {

class NoPushSide : public PushSide {
  public:
    bool start(std::string&) override { return true; }
    Ports ports() const override { return {}; }
    int push(const std::string&, int32_t, const std::string&) override { return 0; }
    void drop(const std::string&) override {}
    void halt(const std::string&) override {}
    void stop() override {}
};

}  // namespace standin
