#include "framework/core/DynamicCode.h"

#include <dlfcn.h>
#include <openssl/evp.h>
#include <sys/mman.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace Tavrel {
namespace {

constexpr const char* kRegisterSymbol = "tavrel_register_classes";
using RegisterFn = void (*)(DynamicRegistry*);

struct Hooks {
    std::function<std::optional<std::string>(const std::string&)> digest;
    std::function<void(std::vector<unsigned char>&)> unscramble;
};

Hooks& hooks() {
    static Hooks h;
    return h;
}

std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::vector<unsigned char> readWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw DynamicCodeError("code module not found: " + path);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) throw DynamicCodeError("cannot read code module: " + path);
    return bytes;
}

// Loads the bytes through an anonymous in-memory file, so what runs is exactly what was verified. The file stays
// open while the module is loaded: the loader knows modules by path, and a reused descriptor number would name
// the module already loaded.
void* loadBytes(const std::vector<unsigned char>& bytes, const std::string& path, int& fdOut) {
    const int fd = memfd_create("dynamic_module", MFD_CLOEXEC);
    if (fd < 0) throw DynamicCodeError("cannot stage code module: " + path);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) {
            ::close(fd);
            throw DynamicCodeError("cannot stage code module: " + path);
        }
        written += static_cast<std::size_t>(n);
    }
    const std::string staged = "/proc/self/fd/" + std::to_string(fd);
    void* handle = dlopen(staged.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        ::close(fd);
        const char* why = dlerror();
        throw DynamicCodeError("not a code module: " + path + (why ? std::string(" (") + why + ")" : ""));
    }
    fdOut = fd;
    return handle;
}

}  // namespace

const DynamicClassInfo* DynamicRegistry::find(const std::string& name) const {
    const std::string wanted = lower(name);
    for (const auto& info : classes_)
        if (lower(info.name) == wanted) return &info;
    return nullptr;
}

DynamicModule::~DynamicModule() {
    if (handle_) dlclose(handle_);
    if (fd_ >= 0) ::close(fd_);
}

void* DynamicModule::symbol(const std::string& name) const { return handle_ ? dlsym(handle_, name.c_str()) : nullptr; }

namespace DynamicDLL {

void setDigestLookup(std::function<std::optional<std::string>(const std::string&)> lookup) {
    hooks().digest = std::move(lookup);
}
void setUnscrambler(std::function<void(std::vector<unsigned char>&)> unscramble) {
    hooks().unscramble = std::move(unscramble);
}

std::string digestOf(const std::vector<unsigned char>& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw DynamicCodeError("cannot compute digest");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 0xF];
    }
    return text;
}

namespace {
// A module that fails its check is refused out loud: the caller may well swallow the error.
[[noreturn]] void refuse(std::string_view why, const std::string& path) {
    std::string message = fmt::format("{} for code module: {}", why, path);
    engine::log::error("[DynamicDLL] refused: {}", message);
    throw DynamicCodeError(message);
}
}  // namespace

std::shared_ptr<DynamicModule> create(const std::string& path, bool scrambled) {
    std::vector<unsigned char> bytes = readWhole(path);
    const std::optional<std::string> expected = hooks().digest ? hooks().digest(path) : std::nullopt;
    if (!expected) refuse("no recorded digest", path);
    if (lower(*expected) != digestOf(bytes)) refuse("digest mismatch", path);
    if (scrambled) {
        if (!hooks().unscramble) refuse("no unscrambler", path);
        hooks().unscramble(bytes);
    }
    int fd = -1;
    void* handle = loadBytes(bytes, path, fd);
    DynamicRegistry registry;
    if (auto registerClasses = reinterpret_cast<RegisterFn>(dlsym(handle, kRegisterSymbol))) registerClasses(&registry);
    engine::log::info("[DynamicDLL] loaded {}", path);
    return std::make_shared<DynamicModule>(std::move(registry), handle, fd);
}

}  // namespace DynamicDLL

DynamicClass DynamicClass::create(const std::string& path, const std::string& className) {
    return create(DynamicDLL::create(path, true), className);
}

DynamicClass DynamicClass::create(std::shared_ptr<DynamicModule> module, const std::string& className) {
    if (!module) throw DynamicCodeError("no code module");
    const DynamicClassInfo* type = module->registry().find(className);
    if (!type || !type->create) throw DynamicCodeError("class not found: " + className);
    std::shared_ptr<void> obj = type->create();
    if (!obj) throw DynamicCodeError("cannot create: " + className);
    return DynamicClass(std::move(module), type, std::move(obj));
}

engine::Any DynamicClass::invoke(const std::string& method, const DynamicArgs& args) const {
    auto found = type_->methods.find(method);
    if (found == type_->methods.end()) throw DynamicCodeError("method not found: " + type_->name + "." + method);
    try {
        return found->second(obj_.get(), args);
    } catch (const DynamicCodeError&) {
        throw;
    } catch (const std::exception& error) {
        throw DynamicCodeError(type_->name + "." + method + " failed: " + error.what());
    }
}

}  // namespace Tavrel
