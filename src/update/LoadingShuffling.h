#pragma once
// The rotating tips of a loading screen: a component on the tips text of the screen's template
// (<Component type="LoadingShuffling"/>). The game's seven tips turn in a ring, each fading in over two seconds
// and out over two; the first starts at full colour and fades out at once. It runs by itself from its start,
// stops where it stands when disabled, and ends quietly when its text is gone.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"

namespace Tavrel {

class LoadingShuffling : public engine::FreshCloneable<LoadingShuffling> {
  public:
    static constexpr float INTER_VAL_TIME = 2.0f;
    static constexpr int LOADING_SHUFFING_TIP_NUM = 7;

    LoadingShuffling() { wantUpdate(true); }

    // Fills the list from the text table, shows tip 1 and starts the ring; the first frame does it by itself.
    void begin();
    // Moves the ring on by dt seconds; each frame moves it by the frame's time.
    void step(float dt);

    int tip_num = 1;
    const std::vector<std::string>& list() const { return _shuff_list; }
    bool running() const { return _running; }

  protected:
    void start() override { begin(); }
    void update() override;
    void onDisable() override { _running = false; }

  private:
    engine::Ref<engine::Text> tip_text;
    std::vector<std::string> _shuff_list;
    float _orgin_alpha = 1;
    bool _fading_in = false;
    float _phase = 0;
    bool _running = false;
};

}  // namespace Tavrel
