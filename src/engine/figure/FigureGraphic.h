#pragma once
// Draws a skeletal figure as a UI graphic and plays its named animations on one track. A figure with nothing
// playing shows its rest pose. Animations run on game time times the figure's own time scale.
//
// The completion listeners hear every animation that completes, so a looping one at the end of each pass; a
// listener may start another animation from inside the call.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/figure/FigureData.h"
#include "engine/render/Graphic.h"
#include "engine/render/Texture.h"

namespace engine {

class FigureGraphic : public Cloneable<FigureGraphic, Graphic> {
  public:
    FigureGraphic();

    void setFigure(std::shared_ptr<const FigureData> data, Shared<Texture> texture);
    const std::shared_ptr<const FigureData>& figure() const { return data_; }
    const Texture* mainTexture() const override;

    // Starts an animation now. False, and the running one goes on, when the figure has no such animation.
    bool setAnimation(std::string_view name, bool loop);
    // Queues an animation after the current one (or its next loop end) plus a delay.
    bool addAnimation(std::string_view name, bool loop, float delay = 0);
    // Back to the rest pose.
    void clearAnimation();
    const std::string& currentAnimation() const { return current_; }
    bool playing() const { return !current_.empty(); }
    bool hasAnimation(std::string_view name) const { return data_ && data_->animation(name); }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    // Moves the animation on by this much figure time (what update() does each frame with the game delta).
    void advance(float seconds);

    void onComplete(Callback<void(const std::string& animation)> listener);

  protected:
    void update() override;
    void populateMesh(Mesh& mesh) override;

  private:
    struct Queued {
        std::string name;
        bool loop;
        float delay;
    };
    void finishPass();

    std::shared_ptr<const FigureData> data_;
    Shared<Texture> texture_;
    std::string current_;
    bool loop_ = false;
    float time_ = 0;
    float timeScale_ = 1;
    float waiting_ = 0;  // delay left before the queued animation starts
    std::deque<Queued> queue_;
    std::vector<Callback<void(const std::string&)>> completeListeners_;
};

}  // namespace engine
