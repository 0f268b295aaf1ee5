#pragma once
// Loads a downloaded code module and calls its classes by name. A module is loaded only when its bytes match the
// digest that the patch index recorded for that file when the patch was installed; the bytes that were checked
// are the bytes that get loaded (they never go back through the file system by name).
//
// A module makes its classes known through an exported C function
//     extern "C" void tavrel_register_classes(Tavrel::DynamicRegistry* registry);
// Every failure (missing file, read error, no or wrong digest, not a module, missing class or method, or what
// the called method throws) reaches the caller as a `DynamicCodeError`; nothing is loaded or called after it.
// Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Any.h"

namespace Tavrel {

class DynamicCodeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

using DynamicArgs = std::vector<engine::Any>;

// One class of a module: how to make an instance and its public methods by name.
struct DynamicClassInfo {
    std::string name;  // full name, e.g. "Patch.Fixes"
    std::function<std::shared_ptr<void>()> create;
    std::unordered_map<std::string, std::function<engine::Any(void* self, const DynamicArgs&)>> methods;
};

class DynamicRegistry {
  public:
    void addClass(DynamicClassInfo info) { classes_.push_back(std::move(info)); }
    // By full name, ignoring letter case.
    const DynamicClassInfo* find(const std::string& name) const;

  private:
    std::vector<DynamicClassInfo> classes_;
};

// A loaded module; it stays loaded while the object lives.
class DynamicModule {
  public:
    explicit DynamicModule(DynamicRegistry registry, void* handle = nullptr, int fd = -1)
        : registry_(std::move(registry)), handle_(handle), fd_(fd) {}
    ~DynamicModule();
    DynamicModule(const DynamicModule&) = delete;
    DynamicModule& operator=(const DynamicModule&) = delete;

    const DynamicRegistry& registry() const { return registry_; }
    // An exported symbol, or null.
    void* symbol(const std::string& name) const;

  private:
    DynamicRegistry registry_;
    void* handle_;
    int fd_;
};

namespace DynamicDLL {

// The patch machinery plugs in the recorded digest of a file (hexadecimal SHA-256), and its unscrambling, when
// the game starts its updater: the digest is the one recorded when the patch installed the file into the code
// folder. Without a lookup every module is refused, and without an unscrambler every scrambled one.
void setDigestLookup(std::function<std::optional<std::string>(const std::string& path)> lookup);
void setUnscrambler(std::function<void(std::vector<unsigned char>& bytes)> unscramble);

// Hexadecimal SHA-256 of bytes, the form of the recorded digest.
std::string digestOf(const std::vector<unsigned char>& bytes);

std::shared_ptr<DynamicModule> create(const std::string& path, bool scrambled);

}  // namespace DynamicDLL

class DynamicClass {
  public:
    // Loads the module (scrambled), finds the class by name ignoring case, makes an instance.
    static DynamicClass create(const std::string& path, const std::string& className);
    static DynamicClass create(std::shared_ptr<DynamicModule> module, const std::string& className);

    // Calls a public method of the instance; an empty result for a method that returns nothing.
    engine::Any invoke(const std::string& method, const DynamicArgs& args = {}) const;

  private:
    DynamicClass(std::shared_ptr<DynamicModule> module, const DynamicClassInfo* type, std::shared_ptr<void> obj)
        : module_(std::move(module)), type_(type), obj_(std::move(obj)) {}
    std::shared_ptr<DynamicModule> module_;
    const DynamicClassInfo* type_;
    std::shared_ptr<void> obj_;
};

}  // namespace Tavrel
