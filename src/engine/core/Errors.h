#pragma once
// The errors that the memory model raises. They are ordinary exceptions: the frame pump catches them, logs them
// with their origin and runs the next frame.

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

// A readable name for a type, for error texts.
std::string typeName(const std::type_info& type);
template <class T>
std::string typeName() {
    return typeName(typeid(T));
}

// A Ref was used after its target was destroyed.
class DeadRefError : public std::logic_error {
  public:
    explicit DeadRefError(const std::string& type) : std::logic_error("use of destroyed " + type) {}
};

// A look-up that missed (table row, hero, item) was used as if it had found something.
class MissingError : public std::logic_error {
  public:
    explicit MissingError(const std::string& what) : std::logic_error("use of missing " + what) {}
};

// A checked Any held another type than the one asked for.
class BadAnyError : public std::logic_error {
  public:
    BadAnyError(const std::string& wanted, const std::string& held)
        : std::logic_error("parameter holds " + held + ", not " + wanted) {}
};

}  // namespace engine
