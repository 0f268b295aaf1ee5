#pragma once
// A stored callback that knows its owner, so that a timer, reply or event that outlives a screen is skipped
// instead of calling into freed memory.
//
//   Callback<void(int)> a{this, &MailUIDialog::onCount};     // compares equal by owner and method
//   Callback<void()>    b{this, [this] { refresh(); }};      // compares equal only to its own copies
//   Callback<void()>    c{&freeFunction};                    // no owner: always alive
//
// The owner must derive from engine::Object. A bare capturing lambda does not convert: every stored call names
// who it belongs to. Calling a callback whose owner is gone does nothing and returns a default value.

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
inline std::uint64_t nextLambdaKey() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace detail

template <class Sig>
class Callback;

template <class R, class... A>
class Callback<R(A...)> {
  public:
    using Key = std::array<unsigned char, 16>;

    Callback() = default;

    template <class O, class M>
    requires std::is_base_of_v<Object, O> && std::is_member_function_pointer_v<M> Callback(O* owner, M method)
        : life_(owner ? static_cast<const Object*>(owner)->life() : nullptr),
          owner_(owner),
          kind_(Kind::Method),
          fn_([owner, method](A... args) -> R { return (owner->*method)(std::forward<A>(args)...); }) {
        static_assert(sizeof(M) <= sizeof(Key), "method pointer too large to compare");
        std::memcpy(key_.data(), &method, sizeof(M));
    }

    template <class O, class F>
    requires std::is_base_of_v<Object, O> &&
        (!std::is_member_function_pointer_v<std::decay_t<F>>)&&std::is_invocable_r_v<R, F&, A...> Callback(O* owner,
                                                                                                           F&& f)
        : life_(owner ? static_cast<const Object*>(owner)->life() : nullptr),
          owner_(owner),
          kind_(Kind::Lambda),
          fn_(std::forward<F>(f)) {
        auto k = detail::nextLambdaKey();
        std::memcpy(key_.data(), &k, sizeof(k));
    }

    Callback(R (*fn)(A...)) : kind_(fn ? Kind::Free : Kind::None), fn_(fn) {
        std::memcpy(key_.data(), &fn, sizeof(fn));
    }

    // True when there is something to call and its owner is alive.
    bool alive() const {
        if (kind_ == Kind::None) return false;
        if (kind_ == Kind::Free) return true;
        return life_ && life_->target != nullptr;
    }
    explicit operator bool() const { return alive(); }

    const void* owner() const { return owner_; }
    bool ownedBy(const Object* owner) const { return owner_ == owner; }

    R operator()(A... args) const {
        if (!alive()) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        return fn_(std::forward<A>(args)...);
    }

    bool operator==(const Callback& other) const {
        return kind_ == other.kind_ && owner_ == other.owner_ && key_ == other.key_;
    }

  private:
    enum class Kind : unsigned char { None, Method, Lambda, Free };

    std::shared_ptr<Life> life_;
    const void* owner_ = nullptr;
    Kind kind_ = Kind::None;
    Key key_{};
    std::function<R(A...)> fn_;
};

}  // namespace engine
