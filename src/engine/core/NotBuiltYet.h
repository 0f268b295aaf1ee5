#pragma once
// A call into a feature that is still to come. It logs one line naming the feature; the caller then returns a
// neutral result and runs any continuation. `git grep NotBuiltYet` lists what is owed.

#include <functional>
#include <string_view>

namespace engine {

// Set by the UI layer so that a screen that is not built yet also shows a toast.
void setNotBuiltYetToast(std::function<void(std::string_view feature)> toast);

void NotBuiltYet(std::string_view feature);
// The same for an entry that would open a screen: also toasts.
void NotBuiltYetScreen(std::string_view feature);

}  // namespace engine

using engine::NotBuiltYet;
