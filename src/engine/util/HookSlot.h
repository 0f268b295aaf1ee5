#pragma once
// Where a lower layer keeps what a higher one plugs in to be called up: one value per tag, made on first use, so
// that it may be set from a static initialiser of another file, and empty until it is set.
//
//   using SaveComment = engine::HookSlot<struct SaveCommentTag, std::function<void()>>;
//   void CommentGuideUIDialog::setSaveComment(std::function<void()> save) { SaveComment::set(std::move(save)); }
//   if (const auto& save = SaveComment::get()) save();

#include <utility>

namespace engine {

template <class Tag, class Hook>
class HookSlot {
  public:
    static void set(Hook hook) { slot() = std::move(hook); }
    static const Hook& get() { return slot(); }

  private:
    static Hook& slot() {
        static Hook hook;
        return hook;
    }
};

}  // namespace engine
