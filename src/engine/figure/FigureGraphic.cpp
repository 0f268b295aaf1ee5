/*
 * Plays a figure's animations and builds the quads that show it. update passes scaled frame time
 * to advance, which moves time_ on and calls finishPass at the end of a pass to loop, stop or take
 * the next queued animation. populateMesh turns the pose at time_ into one quad for each bone with
 * a region. current_ is empty while nothing plays, and steps that move time_ mark the vertices
 * dirty.
 */
#include "engine/figure/FigureGraphic.h"

#include <glm/mat3x3.hpp>

#include <cmath>
#include <numbers>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Plays.h"

namespace engine {
namespace {

// Scales, then turns, then moves, written column by column. With offset (0, 40), 90 degrees and
// scale (2, 1), the point (1, 0) becomes (2, 0), then (0, 2), then (0, 42).
glm::mat3 boneMatrix(glm::vec2 offset, float degrees, glm::vec2 scale) {
    float a = degrees * std::numbers::pi_v<float> / 180.0f;
    glm::mat3 m(1.0f);
    m[0] = {std::cos(a) * scale.x, std::sin(a) * scale.x, 0};
    m[1] = {-std::sin(a) * scale.y, std::cos(a) * scale.y, 0};
    m[2] = {offset.x, offset.y, 1};
    return m;
}

}  // namespace

FigureGraphic::FigureGraphic() { wantUpdate(true); }

void FigureGraphic::setFigure(std::shared_ptr<const FigureData> data, Shared<Texture> texture) {
    data_ = std::move(data);
    texture_ = std::move(texture);
    // The playing and queued names were checked against the old figure and may not exist in the
    // new one.
    current_.clear();
    queue_.clear();
    time_ = 0;
    setVerticesDirty();
}

const Texture* FigureGraphic::mainTexture() const { return texture_ ? texture_.get() : Graphic::mainTexture(); }

bool FigureGraphic::setAnimation(std::string_view name, bool loop) {
    if (!hasAnimation(name)) {
        log::warn("figure has no animation {}", name);
        return false;
    }
    current_ = std::string(name);
    loop_ = loop;
    time_ = 0;
    waiting_ = 0;
    queue_.clear();
    setVerticesDirty();
    plays::started(node(), current_);
    return true;
}

bool FigureGraphic::addAnimation(std::string_view name, bool loop, float delay) {
    if (!hasAnimation(name)) {
        log::warn("figure has no animation {}", name);
        return false;
    }
    if (current_.empty()) {
        setAnimation(name, loop);
        // Set after the call because setAnimation resets waiting_ to 0.
        waiting_ = delay;
        return true;
    }
    // The name was checked above, and the delay starts to count when this entry's turn comes.
    queue_.push_back({std::string(name), loop, delay});
    return true;
}

void FigureGraphic::clearAnimation() {
    current_.clear();
    queue_.clear();
    time_ = 0;
    setVerticesDirty();
}

void FigureGraphic::onComplete(Callback<void(const std::string&)> listener) {
    completeListeners_.push_back(std::move(listener));
}

void FigureGraphic::update() { advance(static_cast<float>(Clock::instance().deltaTime()) * timeScale_); }

void FigureGraphic::advance(float seconds) {
    if (current_.empty() || !data_ || seconds <= 0) return;
    if (waiting_ > 0) {
        // The step that uses up the delay plays nothing: with 0.05 left and a step of 0.1, the
        // animation starts moving on the next step.
        waiting_ -= seconds;
        return;
    }
    const FigureAnimation* anim = data_->animation(current_);
    if (!anim) return;
    time_ += seconds;
    setVerticesDirty();
    // A long step may cross several loop ends; each is one completion.
    int guard = 0;
    // With a looping duration of 0.5, a time of 1.2 falls to 0.7 and then 0.2, which is two
    // completions. The guard ends the loop after 64 passes in one step.
    while (!current_.empty() && time_ >= anim->duration && guard++ < 64) {
        time_ -= anim->duration;
        finishPass();
        if (current_.empty()) break;
        // Looked up again because finishPass may have moved to a queued animation, and a listener
        // may have changed the animation or the whole figure, leaving the old pointer stale.
        anim = data_->animation(current_);
        if (!anim) break;
    }
}

void FigureGraphic::finishPass() {
    // Copied first, since current_ may change below and the listeners are told the name of the
    // pass that ended.
    std::string finished = current_;
    if (!queue_.empty()) {
        Queued next = queue_.front();
        queue_.pop_front();
        current_ = next.name;
        loop_ = next.loop;
        waiting_ = next.delay;
        time_ = 0;
    } else if (!loop_) {
        time_ = data_->animation(finished)->duration;  // hold the last pose
        current_.clear();
    }
    // The list is copied so that a listener may add another while this runs. The state above is
    // settled by now, so a listener can also start an animation.
    auto listeners = completeListeners_;
    for (auto& l : listeners) guarded("figure completion", [&] { l(finished); });
}

void FigureGraphic::populateMesh(Mesh& mesh) {
    if (!data_) return;
    const auto& bones = data_->bones();
    const FigureAnimation* anim = current_.empty() ? nullptr : data_->animation(current_);
    FigurePose pose = data_->pose(anim, time_);
    std::vector<glm::mat3> world(bones.size());
    std::vector<float> alpha(bones.size(), 1.0f);
    float tw = texture_ ? static_cast<float>(texture_->width()) : 1.0f;
    float th = texture_ ? static_cast<float>(texture_->height()) : 1.0f;
    Color base = color();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const FigureBone& b = bones[i];
        const auto& p = pose.bones[i];
        glm::mat3 local = boneMatrix(b.offset + p.offset, b.rotation + p.rotation, b.scale * p.scale);
        // The parent's matrix is already there, because FigureData puts parents before their
        // children.
        world[i] = b.parent >= 0 ? world[static_cast<std::size_t>(b.parent)] * local : local;
        // Fades multiply down the tree: a half-clear bone under a half-clear parent shows at 0.25.
        alpha[i] = (b.parent >= 0 ? alpha[static_cast<std::size_t>(b.parent)] : 1.0f) * p.alpha;
        const Rect* r = b.region.empty() ? nullptr : data_->region(b.region);
        // Skips the quad only after the matrix and alpha are stored, since children of a bone
        // without a picture still need them.
        if (!r) continue;
        // Puts the pivot at the bone's origin: a 64 by 96 region with pivot (0.5, 0) runs from
        // (-32, 0) to (32, 96).
        glm::vec2 min{-b.pivot.x * r->width, -b.pivot.y * r->height};
        glm::vec2 max = min + glm::vec2(r->width, r->height);
        auto at = [&](glm::vec2 corner) { return glm::vec2(world[i] * glm::vec3(corner, 1.0f)); };
        Color c = base.withAlpha(base.a * alpha[i]);
        float u0 = r->x / tw, u1 = (r->x + r->width) / tw;
        float v0 = r->y / th, v1 = (r->y + r->height) / th;
        // The upper corners take v0, because texture rows count down from the top while the
        // figure's y goes up.
        mesh.addQuad({at({min.x, max.y}), c, {u0, v0}}, {at({max.x, max.y}), c, {u1, v0}},
                     {at({max.x, min.y}), c, {u1, v1}}, {at({min.x, min.y}), c, {u0, v1}});
    }
}

}  // namespace engine
