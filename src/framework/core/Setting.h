#pragma once
// Installation settings of the start-up scene, a retained downloaded picture, and the spare per-widget values
// that UI helpers attach.

#include <memory>
#include <string>

#include "engine/core/Any.h"
#include "engine/core/Component.h"
#include "engine/render/Texture.h"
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

// A downloaded picture kept in memory while retainCount users hold it; the web-file cache frees it at 0.
struct RetainObject {
    std::shared_ptr<engine::Texture> texture;
    int retainCount = 0;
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
