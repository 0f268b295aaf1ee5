#include "Game/Guide/ui/OperationGuideUIDialog.h"

#include <cmath>

#include "Game/Guide/GuideConfigs.h"
#include "Game/Guide/GuideOverlay.h"
#include "Game/Lobby/LobbyHome.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Mask.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/core/Global.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<OperationGuideUIDialog> kOverlay{"Guide/OperationGuideUIDialog"};

constexpr float kAbsoluteMarker = 1.f;
constexpr float kAbsoluteTolerance = 0.0001f;

template <class Ref>
void setActive(const Ref& widget, bool on) {
    if (widget) widget->node()->setActive(on);
}

glm::vec2 vec2(const std::vector<float>& values) {
    return values.size() >= 2 ? glm::vec2{values[0], values[1]} : glm::vec2{0, 0};
}

bool isAbsolutePos(const std::vector<float>& values) {
    return values.size() >= 3 && std::fabs(values[2] - kAbsoluteMarker) < kAbsoluteTolerance;
}

engine::Node* withTag(engine::Node* node, const std::string& tag) {
    if (!node->activeInHierarchy()) return nullptr;
    if (node->tag() == tag) return node;
    for (std::size_t i = 0; i < node->childCount(); ++i)
        if (engine::Node* found = withTag(node->child(i), tag)) return found;
    return nullptr;
}

// The target: a node with the first element as its tag, else the whole list as a path of names.
engine::Node* findTarget(const std::vector<std::string>& path) {
    if (path.empty()) return nullptr;
    for (const auto& root : engine::World::instance().roots())
        if (engine::Node* tagged = withTag(root.get(), path.front())) return tagged;
    return Tavrel::SceneObjectEx::FindByKeyPath(path);
}

// Each layer is drawn by its own camera, at its own place and scale in the world: a widget's screen place is
// its position seen through the camera of the sorting root it lies under.
engine::Camera* cameraOf(const engine::Node* node) {
    auto sort = node->getComponentInParent<Tavrel::DepthSortUIRoot>();
    return sort ? sort->ui_camera() : nullptr;
}

// A dialog opened over the page hides a target that lies outside it, though the target stays active beneath.
bool underOtherDialog(const engine::Node* target) {
    const auto* top = Tavrel::PopUpManager::instance().GetTopLayerData(0);
    if (!top || !top->tpl) return false;
    const engine::Node* dialog = top->tpl->node();
    if (!dialog || !dialog->activeInHierarchy()) return false;
    for (const engine::Node* at = target; at; at = at->parent())
        if (at == dialog) return false;
    return true;
}

std::string joined(const std::vector<std::string>& path) {
    std::string out;
    for (const auto& key : path) out += (out.empty() ? "" : "|") + key;
    return out;
}
}  // namespace

OperationGuideUIDialog* OperationGuideUIDialog::getInstance() {
    return Tavrel::UIManager::instance().LoadUI<OperationGuideUIDialog>();
}
OperationGuideUIDialog* OperationGuideUIDialog::find() {
    return Tavrel::UIManager::instance().GetUI<OperationGuideUIDialog>();
}

void OperationGuideUIDialog::OnAwake() {
    OperationGuideUIDialogGen::OnAwake();
    wantUpdate(true);
    if (c_text_continue) c_text_continue->setText(Lang::get("TAP_SCREEN_TO_CONTINUE"));
}

void OperationGuideUIDialog::OnHideDialog() {
    OperationGuideUIDialogGen::OnHideDialog();
    ++_step;
    isWaiting = false;
    isInHomepage = false;
}

// A step that must be played lies over everything, dialogs included; an optional one lies over the pages only, so
// that what the player opens past it (a dialog, the question the back key asks) shows above its dim and answers.
void OperationGuideUIDialog::place(bool in_homepage, bool optional) {
    engine::Node* panel = in_homepage ? LobbyHome::guidePanel() : nullptr;
    if (panel)
        node()->setParent(panel, false);
    else
        Tavrel::LayerManager::instance().addToLayer(this,
                                                    optional ? Tavrel::LayerType::FLOAT : Tavrel::LayerType::GUIDE);
    SetVisible(true);
}

void OperationGuideUIDialog::hide() { SetVisible(false); }

bool OperationGuideUIDialog::isShowing() const { return node()->activeInHierarchy(); }
bool OperationGuideUIDialog::CanClick() const { return _guide && _guide->optional; }

void OperationGuideUIDialog::showGuide(int guide_group_id, GuideOperationConfig* row, bool show_in_homepage,
                                       bool swipe_guide) {
    _guide = row;
    isSwipeGuide = swipe_guide;
    guideGroupId = guide_group_id;
    targetAway = false;
    if (!row) return;
    isInHomepage = show_in_homepage;
    setActive(c_container_button, false);
    setActive(c_container_indicators, false);
    setActive(c_anim_swipe_guide, false);
    setActive(c_button_dummy, false);
    timeDelay = row->time_delay;
    setActive(c_image_mask, row->show_mask);
    isWaiting = true;
    // The content shows once the delay has passed, on the next frame at the soonest: the guide's tree starts the
    // step and must have finished its run when a step that cannot find its target ends at once.
    int step = ++_step;
    engine::Callback<void()> show{this, [this, step] {
                                      if (step == _step) showContentNow();
                                  }};
    if (timeDelay > 0)
        Tavrel::Global::Instance()->registerScheduleOnce(timeDelay, std::move(show));
    else
        Tavrel::Global::Instance()->nextFrame(std::move(show));
}

void OperationGuideUIDialog::showContentNow() {
    if (!isWaiting) return;
    isWaiting = false;
    showGuideContent();
}

void OperationGuideUIDialog::showGuideContent() {
    _page = Tavrel::SceneManager::instance().PeekSceneName();
    setActive(c_container_button, !isSwipeGuide);
    if (c_container_indicators) {
        engine::Node* group = c_container_indicators->node();
        group->setActive(true);
        group->setLocalScale(0.f);
        engine::tween::scale(group, 1.f, kIndicatorGrowSeconds).setEase(engine::Ease::OutBack);
    }
    setActive(c_anim_swipe_guide, isSwipeGuide);
    setActive(c_text_continue, _guide && _guide->fullscreen);
    if (!isSwipeGuide && !highlight()) return;
    setupIndicators();
}

// Copies the target, or lays the dummy button over it; a failure is logged and ends the step.
bool OperationGuideUIDialog::highlight() {
    try {
        processHighlightingObject();
        return true;
    } catch (const std::exception& e) {
        engine::log::error("processHighlightingObject catch Exception: {}", e.what());
        endGuide();
        return false;
    }
}

void OperationGuideUIDialog::placeAtViewportPoint(engine::Node* widget, glm::vec2 viewport_point) {
    widget->setAnchors({0, 0}, {0, 0});
    if (engine::Camera* camera = cameraOf(node())) widget->setWorldPosition(camera->viewportToWorld(viewport_point));
    widget->setLocalZ(0);
}

// Over the target at its place on screen, with its pivot and its drawn size, unless the row forces a size.
void OperationGuideUIDialog::placeOver(engine::Node* widget, engine::Node* target, engine::Camera* camera) {
    engine::Camera* own = cameraOf(node());
    engine::Node* parent = widget->parent();
    if (!own || !parent) return;
    auto corners = target->worldCorners();
    auto here = [&](glm::vec2 world) { return parent->toLocal(own->viewportToWorld(camera->worldToViewport(world))); };
    glm::vec2 size = here(corners[2]) - here(corners[0]);
    widget->setPivot(target->pivot());
    widget->setSizeDelta({std::fabs(size.x), std::fabs(size.y)});
    placeAtViewportPoint(widget, camera->worldToViewport(target->worldPosition()));
    auto forced = vec2(_guide->highlight_obj_size);
    if (_guide->highlight_obj_size.size() >= 2 && forced != glm::vec2{0, 0}) widget->setSizeDelta(forced);
}

void OperationGuideUIDialog::processHighlightingObject() {
    clearHighlightingObjectClone();
    if (_guide->highlight_obj.empty()) throw std::runtime_error("guide.highlight_obj.Length == 0");
    engine::Node* target = findTarget(_guide->highlight_obj);
    if (!target)
        throw std::runtime_error("[OperationGuideUIDialog] id: " + std::to_string(_guide->guide_id) +
                                 ", obj not found: " + joined(_guide->highlight_obj));
    highlightingObjOriginal = target;
    _targetName = target->name();
    engine::Node* point = target;
    if (!_guide->location_obj.empty()) point = target->findDeep(_guide->location_obj);
    if (!point) throw std::runtime_error("[OperationGuideUIDialog] camera not found");
    highlightingObjPoint = point;
    highlightingObjPivot = point->pivot();
    engine::Rect rect = point->rect();
    highlightingObjCenterOffset = {(0.5f - highlightingObjPivot.x) * rect.width,
                                   (0.5f - highlightingObjPivot.y) * rect.height};
    engine::Camera* camera = cameraOf(target);
    if (!camera) throw std::runtime_error("[OperationGuideUIDialog] camera not found");
    highlightingObjViewportPoint = camera->worldToViewport(point->worldPosition());
    if (_guide->dont_copy_obj || !c_container_button) {
        setActive(c_button_dummy, true);
        if (c_button_dummy) placeOver(c_button_dummy->node(), target, camera);
    } else {
        setActive(c_button_dummy, false);
        engine::Node* copy = target->clone(c_container_button->node(), false);
        copy->setName(target->name());
        copy->setActive(true);
        highlightingObjClone = copy;
        placeOver(copy, target, camera);
        if (!_guide->fullscreen) bindEvent(copy);
    }
    if (_guide->fullscreen && c_button_dummy) {
        engine::Node* dummy = c_button_dummy->node();
        dummy->setActive(true);
        dummy->setAnchors({0, 0}, {0, 0});
        dummy->setPivot({0, 0});
        dummy->setAnchoredPosition({0, 0});
        dummy->setSizeDelta({kDesignWidth, kFullscreenHeight});
    }
}

// A touch on the copy goes to its toggle, else its button, else a transparent button laid over a copy that
// only takes pointer clicks.
void OperationGuideUIDialog::bindEvent(engine::Node* copy) {
    if (auto toggle = copy->getComponentInChildren<engine::Toggle>(true)) {
        toggle->onValueChanged.removeAll();
        toggle->onValueChanged.add({this, [this](bool on) { onHighlightToggled(on); }});
        toggle->setGroup(nullptr);
        toggle->setInteractable(true);
    } else if (auto button = copy->getComponentInChildren<engine::Button>(true)) {
        button->onClick.removeAll();
        button->onClick.add({this, &OperationGuideUIDialog::onHighlightClicked});
        // The copy's widget no longer listens to its button, the guide does: the copy takes the touch.
        button->takesTouches = {};
        button->setInteractable(true);
    } else if (copy->getComponentInChildren<engine::IPointerClickHandler>(true)) {
        engine::Node* catcher = engine::Node::create("Button", copy);
        auto* image = catcher->addComponent<engine::Image>();
        image->setColor({1, 1, 1, 0});
        auto* button = catcher->addComponent<engine::Button>();
        button->setTargetGraphic(image);
        button->onClick.add({this, &OperationGuideUIDialog::onHighlightClicked});
        catcher->setLocalPosition({0, 0});
        catcher->setLocalScale(1.f);
        catcher->stretch();
    }
}

// Passes the touch to the real widget unless told not to, then ends the step unless the touch started another.
void OperationGuideUIDialog::onHighlightClicked() {
    if (!_guide) return;
    int id = _guide->guide_id;
    engine::Node* target = highlightingObjOriginal.get();
    if (target && !_guide->ignore_original_action) {
        if (auto button = target->getComponentInChildren<engine::Button>(true)) {
            button->onClick.invoke();
        } else if (auto receiver = target->getComponentInChildren<engine::IPointerClickHandler>(true)) {
            engine::PointerEventData nothing;
            receiver->onPointerClick(nothing);
        }
    }
    if (_guide && _guide->guide_id == id) endGuide();
}

void OperationGuideUIDialog::onHighlightToggled(bool on) {
    if (!_guide) return;
    int id = _guide->guide_id;
    engine::Node* target = highlightingObjOriginal.get();
    if (target && !_guide->ignore_original_action)
        if (auto toggle = target->getComponentInChildren<engine::Toggle>(true)) {
            toggle->setIsOnWithoutNotify(on);
            toggle->onValueChanged.invoke(on);
        }
    if (_guide && _guide->guide_id == id) endGuide();
}

void OperationGuideUIDialog::_OnClickButton_dummy() {
    if (!_guide) return;
    if (_guide->fullscreen) return endGuide();
    engine::Node* target = highlightingObjOriginal.get();
    if (target && (target->getComponentInChildren<engine::Button>(true) ||
                   target->getComponentInChildren<engine::IPointerClickHandler>(true)))
        onHighlightClicked();
}

// The player may leave the page of an optional step's target for one without it, open a page over it (a fight, which
// leaves the menu bar in sight) or open a dialog over it: the dim, the copy and the marks wait hidden until that
// page is gone and the target in sight, so nothing points at a button that is not there or that a dialog covers,
// and no fight is dimmed. A target scrolled out of its list is out of sight too. While it is in sight the copy and
// the marks stand where it stands, and a target that comes back is copied again as it is now: what the player did
// meanwhile (a hero levelled from his page) shows on the copy. A step that must be played ends when its target goes
// (the back key closes a fight result before it asks the guide), as a step whose target is not found does: its
// copy would stand over the page below, pointing at a dialog no longer there.
void OperationGuideUIDialog::update() {
    if (!_guide || isWaiting || isSwipeGuide || !isShowing()) return;
    if (!_guide->optional) {
        engine::Node* target = highlightingObjOriginal.get();
        if ((!target || !target->activeInHierarchy()) && !_guide->fullscreen && operationGuideEnd) {
            engine::log::warn("[OperationGuideUIDialog] id: {}, its target is gone", _guide->guide_id);
            endGuide();
        }
        return;
    }
    engine::Node* target = targetInPlace();
    bool away = !target || pageCovered() || underOtherDialog(target) || outOfItsView(target);
    if (away) {
        if (!targetAway) showContent(false);
        return;
    }
    if (targetAway) {
        if (!highlight()) return;
        setupIndicators();
        showContent(true);
    } else if (engine::Node* point = highlightingObjPoint.get()) {
        engine::Camera* camera = cameraOf(target);
        if (!camera) return;
        glm::vec2 now = camera->worldToViewport(point->worldPosition());
        if (glm::distance(now, highlightingObjViewportPoint) < kFollowTolerance) return;
        highlightingObjViewportPoint = now;
        if (auto* copy = highlightingObjClone.get())
            placeOver(copy, target, camera);
        else if (c_button_dummy && c_button_dummy->node()->activeSelf())
            placeOver(c_button_dummy->node(), target, camera);
        setupIndicators();
    }
}

void OperationGuideUIDialog::showContent(bool on) {
    targetAway = !on;
    setActive(c_image_mask, on && _guide->show_mask);
    setActive(c_container_button, on);
    setActive(c_container_indicators, on);
}

// The target found when the step showed, while it stays shown under its name; else, looked up again now and then,
// the one the step's path names now: a list may have made its rows again.
engine::Node* OperationGuideUIDialog::targetInPlace() {
    engine::Node* target = highlightingObjOriginal.get();
    if (target && target->activeInHierarchy() && target->name() == _targetName) return target;
    if (_lookupWait > 0) {
        --_lookupWait;
        return nullptr;
    }
    _lookupWait = kLookupFrames;
    target = findTarget(_guide->highlight_obj);
    if (!target || !target->activeInHierarchy()) return nullptr;
    highlightingObjOriginal = target;
    _targetName = target->name();
    return target;
}

// A list's row scrolled past the edge of its view: its middle lies outside a mask above it.
bool OperationGuideUIDialog::outOfItsView(const engine::Node* target) {
    auto corners = target->worldCorners();
    glm::vec2 middle = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    for (const engine::Node* at = target->parent(); at; at = at->parent())
        if (auto mask = at->getComponent<engine::Mask>(); mask && !mask->containsWorld(middle)) return true;
    return false;
}

// A page pushed over the step's page covers it, though it may leave some of it drawn: the fight docks the menu bar
// the campaign had. Going over to another page in its place (the menu bar's pages) leaves nothing over it.
bool OperationGuideUIDialog::pageCovered() const {
    const auto& scenes = Tavrel::SceneManager::instance();
    return !_page.empty() && scenes.PeekSceneName() != _page && scenes.HoldsScene(_page);
}

void OperationGuideUIDialog::setupIndicators() {
    setActive(c_event_blocker, !_guide->optional);
    setActive(c_indicator_circle, _guide->show_circle);
    if (c_container_indicators) {
        engine::Node* group = c_container_indicators->node();
        group->setAnchors({0, 0}, {0, 0});
        if (isSwipeGuide) {
            group->setAnchoredPosition({0, 0});
        } else {
            placeAtViewportPoint(group, highlightingObjViewportPoint);
            group->setAnchoredPosition(group->anchoredPosition() + vec2(_guide->arrow_pos) +
                                       highlightingObjCenterOffset);
        }
    }
    bool hand = _guide->arrow_pos.size() >= 2;
    setActive(c_indicator_hand, hand);
    if (hand && c_indicator_hand) {
        float angle = 0;
        glm::vec3 mirror{1, 1, 1};
        if (_guide->arrow_dir == "↑") angle = 90;
        if (_guide->arrow_dir == "←") {
            angle = 180;
            mirror = {1, -1, 1};
        }
        if (_guide->arrow_dir == "↓") angle = -90;
        c_indicator_hand->node()->setLocalRotationZ(angle);
        if (c_image_hand) c_image_hand->node()->setLocalScale(mirror);
    }
    bool bubble = _guide->text_pos.size() >= 2;
    setActive(c_indicator_bubble, bubble);
    if (!bubble || !c_indicator_bubble) return;
    glm::vec2 at = vec2(_guide->text_pos);
    if (isAbsolutePos(_guide->text_pos) && c_container_indicators)
        at -= c_container_indicators->node()->anchoredPosition();
    c_indicator_bubble->node()->setAnchoredPosition(at);
    if (c_text_bubble_tips) c_text_bubble_tips->setText(_guide->text_content());
}

void OperationGuideUIDialog::clearHighlightingObjectClone() {
    if (auto* copy = highlightingObjClone.get()) copy->destroy();
    highlightingObjClone = {};
}

void OperationGuideUIDialog::endGuide() {
    auto end = std::move(operationGuideEnd);
    operationGuideEnd = {};
    if (end && _guide) end(*_guide);
    clearHighlightingObjectClone();
}

namespace GuideOverlay {

void show(int guide_group_id, GuideOperationConfig& row, bool in_homepage, bool swipe_guide, StepDone done) {
    auto* overlay = OperationGuideUIDialog::getInstance();
    if (!overlay) return;
    overlay->place(in_homepage, row.optional);
    overlay->operationGuideEnd = std::move(done);
    overlay->showGuide(guide_group_id, &row, in_homepage, swipe_guide);
}

void hide() {
    if (auto* overlay = OperationGuideUIDialog::find()) overlay->hide();
}

void stop() {
    auto* overlay = OperationGuideUIDialog::find();
    if (!overlay) return;
    overlay->hide();
    overlay->endGuide();
}

}  // namespace GuideOverlay
