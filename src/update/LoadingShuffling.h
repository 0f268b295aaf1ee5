#pragma once
// The rotating tips of the loading screen: seven tips in a ring, each fading in over two seconds and out over
// two. It runs by itself from Start and ends quietly when its text is gone (the text is held weakly).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"

namespace Tavrel {

class LoadingShuffling {
  public:
    static constexpr double INTER_VAL_TIME = 2.0;
    static constexpr int LOADING_SHUFFING_TIP_NUM = 7;

    struct TipText {
        std::string text;
        float alpha = 1;
    };

    // Fills the list, shows tip 1 and starts the rotation on the dispatcher.
    void Start(std::weak_ptr<TipText> tip_text);
    void OnDisable();
    ~LoadingShuffling() { engine::stopTask(handle_); }
    int tip_num = 1;
    const std::vector<std::string>& list() const { return _shuff_list; }

  private:
    engine::Task rotate();
    std::weak_ptr<TipText> tip_text;
    std::vector<std::string> _shuff_list;
    float _orgin_alpha = 1;
    bool running_ = false;
    engine::TaskHandle handle_;
};

}  // namespace Tavrel
