#pragma once
// Handles that never dangle.
//   Ref<T>    weak handle to an Object; tests false once the target is destroyed, and throws DeadRefError when
//             used then. Hold one wherever you did not create the target.
//   Ptr<T>    result of a look-up that can miss (table row, hero, item); throws MissingError when null is used.
//   Shared<T> reference-counted record shared by holders and screens, with the same check.

#include <memory>
#include <type_traits>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) life_ = static_cast<const Object*>(target)->life();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    // The target, or nullptr when there is none or it was destroyed. Never throws.
    T* get() const { return alive() ? target_ : nullptr; }
    bool alive() const { return life_ && life_->target != nullptr; }
    explicit operator bool() const { return alive(); }

    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }

    // Compares identity; two dead Refs to the same former target are still equal.
    bool operator==(const Ref& other) const { return target_ == other.target_ && life_ == other.life_; }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = Ref(); }

  private:
    T* checked() const {
        if (!alive()) throw DeadRefError(typeName<T>());
        return target_;
    }

    T* target_ = nullptr;
    std::shared_ptr<Life> life_;
};

template <class T>
class Ptr {
  public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* p) : p_(p) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ptr(const Ptr<U>& other) : p_(other.get()) {}

    T* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    bool operator==(const Ptr& other) const = default;
    bool operator==(std::nullptr_t) const { return p_ == nullptr; }

  private:
    T* checked() const {
        if (!p_) throw MissingError(typeName<T>());
        return p_;
    }
    T* p_ = nullptr;
};

template <class T>
class Shared {
  public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(std::shared_ptr<T> p) : p_(std::move(p)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Shared(const Shared<U>& other) : p_(other.shared()) {}

    template <class... Args>
    static Shared make(Args&&... args) {
        return Shared(std::make_shared<T>(std::forward<Args>(args)...));
    }

    T* get() const { return p_.get(); }
    const std::shared_ptr<T>& shared() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    bool operator==(const Shared& other) const = default;
    bool operator==(std::nullptr_t) const { return p_ == nullptr; }

  private:
    T* checked() const {
        if (!p_) throw MissingError(typeName<T>());
        return p_.get();
    }
    std::shared_ptr<T> p_;
};

}  // namespace engine
