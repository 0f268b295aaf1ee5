#pragma once
// What the player sees while the client waits for the server: a dimming image over the whole screen that takes
// every touch, and a turning mark that shows only once the wait is longer than half a second. The counting and
// timing live in the net layer's NetWaitingUI; this is its view, made on first use on the top layer.

#include "NetWaitingUIViewGen.h"
#include "framework/net/NetWaitingUI.h"

namespace Tavrel {

class NetWaitingUIView : public UICodeGenerate::NetWaitingUIViewGen {
  public:
    // Hands the net layer a view that makes this screen the first time the overlay is needed.
    static void install();
    // The overlay once it was made; null before the first wait.
    static NetWaitingUIView* current();

    void setMaskVisible(bool visible);
    void setAnimationVisible(bool visible);

  protected:
    void OnAwake() override;
    void update() override;
};

}  // namespace Tavrel
