#pragma once
// Diagnostic frame-rate overlays and the health notice. Scene data places them by name ("ShowFPS", "Statics",
// "HealtyNotify"); the client's code never does. An overlay shows its label in the text of its own node each time
// it measures (`label`; `labelRect` is where a full-screen overlay puts it).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "framework/core/SingletonBehaviour.h"

namespace Tavrel {

// Frames per real second, measured over every interval of at least 0.01 s.
class ShowFPS : public SingletonBehaviour<ShowFPS> {
  public:
    static constexpr float m_UpdateShowDeltaTime = 0.01f;
    ShowFPS() { wantUpdate(true); }
    float fps() const { return m_FPS; }
    // "<color=#00ff00><size=80>FPS:" and the whole frames per second.
    std::string label() const;
    static engine::Rect labelRect() { return {20, 20, 300, 100}; }

  protected:
    void start() override;
    void update() override;

  private:
    float m_LastUpdateShowTime = 0;
    int m_FrameUpdate = 0;
    float m_FPS = 0;
};

// The frame count of each accumulated period of more than one second of game time. Sets the target frame rate
// to 60 when it starts.
class Statics : public engine::Component {
  public:
    Statics() { wantUpdate(true); }
    int fps() const { return fps_; }
    std::string label() const;  // "FPS:" and the count
    static engine::Rect labelRect(float screenWidth, float screenHeight) {
        return {0, screenHeight - 20, screenWidth, 20};
    }

  protected:
    void start() override;
    void update() override;

  private:
    int fps_ = 0;
    float fpstime_ = 0;
    int fpstick_ = 0;
};

// The health notice: its node's canvas group fades in over 2 s, fades out over the last 1 s, and the node is
// destroyed after 3 s.
class HealtyNotify : public engine::Component {
  public:
    static inline engine::Ref<HealtyNotify> Instance;
    static constexpr float kFadeIn = 2, kFadeOut = 1;

  protected:
    void awake() override { Instance = this; }
    void start() override;

  private:
    void setAlpha(float alpha);
    void finished();
};

}  // namespace Tavrel
