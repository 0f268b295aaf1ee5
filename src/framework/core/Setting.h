#pragma once
// Installation settings of the start-up scene, and the spare per-widget values that UI helpers attach.

#include <string>

#include "engine/core/Any.h"
#include "engine/core/Component.h"
#include "framework/core/SingletonBehaviour.h"

namespace Tavrel {

class Setting : public SingletonBehaviour<Setting> {
  public:
    std::string baseVersion;
    int channelType = 0;
    std::string rootWeb;
    std::string updateWeb;
    bool closeUpdate = false;

  protected:
    void awake() override;
};

// One spare value of each kind for a UI element.
class UserDataComponent : public engine::Cloneable<UserDataComponent> {
  public:
    engine::Any user_data;
    int int_value = 0;
    std::string string_value;
    float float_value = 0;
    bool bool_value = false;
};

}  // namespace Tavrel
