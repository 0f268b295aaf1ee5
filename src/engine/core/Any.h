#pragma once
// A checked "any" for event and show parameters: asking for the wrong type raises BadAnyError naming both types,
// which the pump logs, instead of undefined behaviour.

#include <any>
#include <type_traits>

#include "engine/core/Errors.h"

namespace engine {

class Any {
  public:
    Any() = default;
    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, Any>) Any(T&& value) : value_(std::forward<T>(value)) {}

    bool empty() const { return !value_.has_value(); }
    template <class T>
    bool is() const {
        return value_.type() == typeid(T);
    }

    template <class T>
    const T& get() const {
        if (auto* p = std::any_cast<T>(&value_)) return *p;
        throw BadAnyError(typeName<T>(), empty() ? std::string("nothing") : typeName(value_.type()));
    }
    template <class T>
    T& get() {
        if (auto* p = std::any_cast<T>(&value_)) return *p;
        throw BadAnyError(typeName<T>(), empty() ? std::string("nothing") : typeName(value_.type()));
    }
    // Null when the value is of another type.
    template <class T>
    const T* tryGet() const {
        return std::any_cast<T>(&value_);
    }
    template <class T>
    T getOr(T fallback) const {
        auto* p = tryGet<T>();
        return p ? *p : fallback;
    }

  private:
    std::any value_;
};

}  // namespace engine
