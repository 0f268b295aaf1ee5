/*
 * Reads clips from JSON and plays them on a node tree. Parsing checks the property names and sorts
 * the keys once, so that sampling can binary-search them on each frame. Starting a clip writes its
 * pose at time 0 immediately; updates then advance the time by the clock's delta times the speed,
 * and Clip::apply samples each curve and writes the value to its node. Clips are shared and
 * constant, while the playing time lives in the player.
 */
#include "engine/anim/Clip.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Plays.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"

namespace engine {
namespace {

using nlohmann::json;

// Parsing refuses a property that is not listed here, since setProperty would silently ignore it.
// A new property has to be added in both places.
const std::vector<std::string_view> kProperties{"x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "active"};

// Setting one axis reads the current vector back first, so curves for x and y, or scaleX and
// scaleY, can run on the same node without undoing each other.
void setProperty(Node* node, std::string_view property, float v) {
    if (property == "x")
        node->setAnchoredPosition({v, node->anchoredPosition().y});
    else if (property == "y")
        node->setAnchoredPosition({node->anchoredPosition().x, v});
    else if (property == "scale")
        node->setLocalScale({v, v, node->localScale().z});
    else if (property == "scaleX")
        node->setLocalScale({v, node->localScale().y, node->localScale().z});
    else if (property == "scaleY")
        node->setLocalScale({node->localScale().x, v, node->localScale().z});
    else if (property == "rotation")
        node->setLocalRotationZ(v);
    else if (property == "active")
        node->setActive(v >= 0.5f);
    else if (property == "alpha") {
        // A canvas group takes the alpha when there is one, even if the node also has a graphic. A
        // node with neither is left as it is.
        if (auto group = node->getComponent<CanvasGroup>())
            group->setAlpha(v);
        else if (auto graphic = node->getComponent<Graphic>())
            graphic->setAlpha(v);
    }
}

}  // namespace

// Outside its keys a curve holds its first or last value. With keys (0, 0.5) and (0.4, 1), time
// 0.2 gives f = 0.5 and so 0.75.
float ClipCurve::sample(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().first) return keys.front().second;
    if (t >= keys.back().first) return keys.back().second;
    // This finds the first key strictly after t. The two returns above ensure that such a key
    // exists and is not the first, so next - 1 is valid.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const auto& k) { return v < k.first; });
    auto prev = next - 1;
    if (property == "active") return prev->second;
    float span = next->first - prev->first;
    float f = span > 0 ? (t - prev->first) / span : 0;
    return prev->second + (next->second - prev->second) * f;
}

std::shared_ptr<const Clip> Clip::parse(std::string_view text, std::string& error) {
    // With exceptions turned off here, bad text yields a discarded value, which the next line
    // tests.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto clip = std::make_shared<Clip>();
    // Missing members, values of the wrong type and the unknown property thrown below all end in
    // the one handler, which passes on the message.
    try {
        clip->name = j.at("name").get<std::string>();
        clip->length = j.value("length", 0.f);
        clip->loop = j.value("loop", false);
        const json curves = j.value("curves", json::array());
        for (auto& c : curves) {
            ClipCurve curve;
            curve.path = c.value("path", "");
            curve.property = c.at("property").get<std::string>();
            if (std::find(kProperties.begin(), kProperties.end(), curve.property) == kProperties.end())
                throw std::runtime_error("unknown clip property " + curve.property);
            for (auto& k : c.at("keys")) curve.keys.emplace_back(k.at(0).get<float>(), k.at(1).get<float>());
            // Keys may be written in any order. The stable sort keeps keys of equal time as
            // written, so (1, 0) followed by (1, 5) makes a jump: at time 1 the later one, 5, is
            // used.
            std::stable_sort(curve.keys.begin(), curve.keys.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            clip->curves.push_back(std::move(curve));
        }
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    // A missing length reads as 0 and is refused here too.
    if (clip->length <= 0) {
        error = "clip " + clip->name + " needs a positive length";
        return nullptr;
    }
    return clip;
}

void Clip::apply(Node* root, float t) const {
    for (auto& curve : curves) {
        // A curve whose child is not found is skipped and the others still apply. Curves run in
        // stored order, so the last one wins on a shared property.
        Node* target = curve.path.empty() ? root : root->find(curve.path);
        if (target) setProperty(target, curve.property, curve.sample(t));
    }
}

ClipPlayer::ClipPlayer() { wantUpdate(true); }

// Null is ignored, so the result of a failed parse can be passed straight in. The first clip added
// becomes the default unless one was set before, and a clip with a known name replaces the old
// one.
void ClipPlayer::addClip(std::shared_ptr<const Clip> clip) {
    if (!clip) return;
    if (defaultClip_.empty()) defaultClip_ = clip->name;
    clips_[clip->name] = std::move(clip);
}

bool ClipPlayer::hasClip(std::string_view name) const { return clips_.find(name) != clips_.end(); }

bool ClipPlayer::play(std::string_view name) {
    auto it = clips_.find(name.empty() ? std::string_view(defaultClip_) : name);
    if (it == clips_.end()) {
        // The clip that was playing, if any, goes on after a failed request.
        log::warn("no clip {} to play on {}", name, node() ? node()->name() : "");
        return false;
    }
    current_ = it->second;
    time_ = 0;
    current_->apply(node(), 0);
    plays::started(node(), current_->name);
    return true;
}

// The nodes keep the pose they had, and the finished listeners are not called.
void ClipPlayer::stop() { current_.reset(); }

bool ClipPlayer::isPlaying(std::string_view name) const { return current_ && (name.empty() || current_->name == name); }

void ClipPlayer::sample(float time) {
    if (!current_) return;
    time_ = time;
    current_->apply(node(), time_);
}

void ClipPlayer::onEnable() {
    if (playOnEnable_ && !defaultClip_.empty()) play(defaultClip_);
}

void ClipPlayer::update() {
    if (!current_ || speed_ == 0) return;
    time_ += static_cast<float>(Clock::instance().deltaTime()) * speed_;
    if (time_ < current_->length) {
        current_->apply(node(), time_);
        return;
    }
    if (current_->loop) {
        // Carrying the overshoot over keeps the loop in time: with length 0.4, a time of 0.45 goes
        // on from 0.05.
        time_ -= current_->length;
        current_->apply(node(), time_);
        return;
    }
    // The local pointer keeps the clip and its name alive after current_ is cleared. Clearing
    // comes before the listeners run, so one of them may start another clip without having it
    // reset here.
    auto done = current_;
    done->apply(node(), done->length);
    current_.reset();
    // Iterating over a copy lets a listener register another one without invalidating the loop.
    auto listeners = finished_;
    for (auto& l : listeners) guarded("clip finished", [&] { l(done->name); });
}

}  // namespace engine
