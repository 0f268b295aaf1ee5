/*
 * Runs a ring of tips on one text: begin() fills the list and arms the state, and step() moves the
 * alpha with frame time and changes tips between fades.
 */
#include "update/LoadingShuffling.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Factory.h"
#include "framework/ui/text/Lang.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, LoadingShuffling> kTips{"LoadingShuffling"};
}

void LoadingShuffling::begin() {
    _shuff_list.clear();
    for (int i = 1; i <= LOADING_SHUFFING_TIP_NUM; ++i)
        _shuff_list.push_back(Lang::get("LOADINGSHUFFING_TIP_" + std::to_string(i)));
    tip_num = 1;
    tip_text = node()->getComponent<engine::Text>().get();
    _running = false;
    if (!tip_text) return;
    tip_text->setText(_shuff_list.front());
    // Kept as the peak of each fade, so a half-transparent text comes back only to its own alpha.
    _orgin_alpha = tip_text->color().a;
    _fading_in = false;
    _phase = 0;
    _running = true;
}

void LoadingShuffling::update() { step(static_cast<float>(engine::Clock::instance().unscaledDeltaTime())); }

void LoadingShuffling::step(float dt) {
    if (!_running) return;
    if (!tip_text || _shuff_list.empty()) {
        _running = false;
        return;
    }
    _phase += dt;
    const float t = std::min(_phase / INTER_VAL_TIME, 1.f);
    // Half a second into a phase t is 0.25: a fade-out shows 75 % of the peak, a fade-in 25 %.
    tip_text->setAlpha(_orgin_alpha * (_fading_in ? t : 1.f - t));
    if (_phase < INTER_VAL_TIME) return;
    // The overshoot is dropped, so one long frame ends one fade and cannot skip a tip.
    _phase = 0;
    if (!_fading_in) {
        // Reached only when a fade-out has just hit alpha 0, so the change of text is not seen.
        tip_num = tip_num >= LOADING_SHUFFING_TIP_NUM ? 1 : tip_num + 1;
        tip_text->setText(_shuff_list[static_cast<size_t>(tip_num - 1)]);
    }
    _fading_in = !_fading_in;
}

}  // namespace Tavrel
