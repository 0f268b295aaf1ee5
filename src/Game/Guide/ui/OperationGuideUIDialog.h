#pragma once
// The overlay of an operation-guide step: it darkens the screen, puts a copy of the widget to touch (or a
// transparent button over it) in its place on top, points at it with a circle, a hand and a bubble, and blocks
// every other touch unless the step is optional; an optional step lets touches through and lies under the
// dialogs. Touching the highlight passes the touch to the real widget (unless told not to) and ends the step; a
// full-screen step ends on a tap anywhere; a swipe step leaves the end to the game. A target that cannot be
// found ends the step with an error in the log.

#include <string>

#include "OperationGuideUIDialogGen.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

struct GuideOperationConfig;
namespace engine {
class Camera;
}

class OperationGuideUIDialog : public UICodeGenerate::OperationGuideUIDialogGen {
  public:
    using OperationGuideEnd = engine::Callback<void(GuideOperationConfig&)>;
    static constexpr float kDesignWidth = 720, kFullscreenHeight = 1600;
    static constexpr float kIndicatorGrowSeconds = 0.5f;

    static OperationGuideUIDialog* getInstance();
    static OperationGuideUIDialog* find();

    // Under the lobby's guide panel, else on the guide layer, or over the pages only for an optional step.
    void place(bool in_homepage, bool optional = false);
    void hide();
    void showGuide(int guide_group_id, GuideOperationConfig* row, bool show_in_homepage, bool swipe_guide);
    // Runs the end callback once, then drops the copy.
    void endGuide();
    bool CanClick() const;
    bool isShowing() const;
    void clearHighlightingObjectClone();
    // Shows the step's content now, once its delay has passed.
    void showContentNow();

    OperationGuideEnd operationGuideEnd;
    GuideOperationConfig* guide() const { return _guide; }

    void OnAwake() override;
    void OnHideDialog() override;

  protected:
    void _OnClickButton_dummy() override;
    // An optional step stands aside while its target is out of sight (a page without it is open, a list scrolled it
    // away) and follows it while it is in sight.
    void update() override;

  private:
    void showGuideContent();
    void processHighlightingObject();
    bool highlight();
    void setupIndicators();
    void placeAtViewportPoint(engine::Node* widget, glm::vec2 viewport_point);
    void placeOver(engine::Node* widget, engine::Node* target, engine::Camera* camera);
    void bindEvent(engine::Node* copy);
    void onHighlightClicked();
    void onHighlightToggled(bool on);
    bool pageCovered() const;
    void showContent(bool on);
    engine::Node* targetInPlace();
    static bool outOfItsView(const engine::Node* target);

    GuideOperationConfig* _guide = nullptr;
    engine::Ref<engine::Node> highlightingObjOriginal;
    engine::Ref<engine::Node> highlightingObjClone;
    // The node the marks point at (the target, or its location child), and the target's name when it was found.
    engine::Ref<engine::Node> highlightingObjPoint;
    std::string _targetName;
    // Frames until a target no longer in place is looked up again.
    int _lookupWait = 0;
    static constexpr int kLookupFrames = 15;
    // How far, in viewport units, the point may move before the copy and the marks follow it.
    static constexpr float kFollowTolerance = 0.0005f;
    // The point's pivot, its place as a viewport point of its camera, and the offset from its pivot to its centre.
    glm::vec2 highlightingObjPivot{0.5f, 0.5f};
    glm::vec2 highlightingObjViewportPoint{0, 0};
    glm::vec2 highlightingObjCenterOffset{0, 0};
    bool isWaiting = false;
    // Counts steps, so the delayed content of a step that was replaced shows nothing.
    int _step = 0;
    float timeDelay = 0;
    bool isInHomepage = false;
    bool isSwipeGuide = false;
    bool targetAway = false;
    // The page on top when the step's content showed: an optional step waits hidden while a page is over it.
    std::string _page;
    int guideGroupId = 0;
};
