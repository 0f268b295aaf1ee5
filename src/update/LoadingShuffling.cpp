#include "update/LoadingShuffling.h"

#include "framework/core/Global.h"
#include "framework/ui/text/Lang.h"

namespace Tavrel {

void LoadingShuffling::Start(std::weak_ptr<TipText> text) {
    tip_text = text;
    _shuff_list.clear();
    for (int i = 1; i <= LOADING_SHUFFING_TIP_NUM; ++i)
        _shuff_list.push_back(Lang::get("LOADINGSHUFFING_TIP_" + std::to_string(i)));
    tip_num = 1;
    auto shown = tip_text.lock();
    if (!shown) return;
    shown->text = _shuff_list[0];
    _orgin_alpha = shown->alpha;
    running_ = true;
    handle_ = MainThreadDispatcher::StartFrameTask(rotate());
}

void LoadingShuffling::OnDisable() {
    running_ = false;
    engine::stopTask(handle_);
}

engine::Task LoadingShuffling::rotate() {
    while (running_) {
        if (auto shown = tip_text.lock(); shown && !_shuff_list.empty())
            shown->alpha = 0;  // faded out over the interval
        else
            co_return;
        co_await engine::realSeconds(INTER_VAL_TIME);
        tip_num = tip_num >= LOADING_SHUFFING_TIP_NUM ? 1 : tip_num + 1;
        auto shown = tip_text.lock();
        if (!running_ || !shown || _shuff_list.empty()) co_return;
        shown->text = _shuff_list[static_cast<size_t>(tip_num - 1)];
        shown->alpha = _orgin_alpha;
        co_await engine::realSeconds(INTER_VAL_TIME);
    }
}

}  // namespace Tavrel
