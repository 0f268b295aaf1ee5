#pragma once
// Makes objects of a registered class by its name. Screens and components register themselves from their own
// .cpp, so no header lists them all:
//
//   static const engine::Registered<engine::Component, Button> kButton{"Button"};
//
// Look-ups accept the name with or without a namespace prefix ("Tavrel.Button", "Tavrel::Button", "Button").

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <class Base>
class Factory {
  public:
    using Maker = std::function<std::unique_ptr<Base>()>;

    static Factory& instance() {
        static Factory* f = new Factory;
        return *f;
    }

    void add(std::string name, Maker maker) { makers_[std::move(name)] = std::move(maker); }

    bool has(std::string_view name) const { return lookup(name) != nullptr; }

    std::unique_ptr<Base> make(std::string_view name) const {
        const Maker* m = lookup(name);
        return m ? (*m)() : nullptr;
    }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& [name, maker] : makers_) out.push_back(name);
        return out;
    }

  private:
    const Maker* lookup(std::string_view name) const {
        if (auto it = makers_.find(std::string(name)); it != makers_.end()) return &it->second;
        auto cut = name.find_last_of(".:");
        if (cut == std::string_view::npos) return nullptr;
        auto it = makers_.find(std::string(name.substr(cut + 1)));
        return it == makers_.end() ? nullptr : &it->second;
    }

    std::map<std::string, Maker, std::less<>> makers_;
};

template <class Base, class T>
struct Registered {
    explicit Registered(std::string name) { Factory<Base>::instance().add(std::move(name), &make); }

  private:
    // A plain function: the maker's std::function is then one type for every class of a base, compiled once.
    static std::unique_ptr<Base> make() { return std::make_unique<T>(); }
};

}  // namespace engine
