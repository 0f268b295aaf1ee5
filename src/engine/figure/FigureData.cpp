/*
 * Reads a figure's JSON text into a FigureData and samples its animations into poses. parse looks
 * for the same text among the figures read lately and runs parseText on a miss, keeping the result
 * if it read well. parseText takes regions, then bones, then animations, because bones are checked
 * against the regions and animations against the bones. pose interpolates between stored keys and
 * relies on their having been sorted at load.
 */
#include "engine/figure/FigureData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
namespace {

using nlohmann::json;

// Callers pass a null value for a missing field, which ends in the fallback like any other wrong
// shape. Elements past the second are ignored.
glm::vec2 vec(const json& j, glm::vec2 fallback) {
    if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>()};
}

// width is the number of values after the time: 2 for translate and scale, 1 for rotate and alpha,
// whose y stays 0. A missing track gives no keys, while a short key throws and makes parseText
// refuse the whole figure.
std::vector<FigureKey> keys(const json& j, int width) {
    std::vector<FigureKey> out;
    if (!j.is_array()) return out;
    for (auto& k : j) {
        if (!k.is_array() || static_cast<int>(k.size()) < width + 1) throw std::runtime_error("short key");
        FigureKey key;
        key.time = k[0].get<float>();
        key.value.x = k[1].get<float>();
        if (width > 1) key.value.y = k[2].get<float>();
        out.push_back(key);
    }
    // Stable, so two keys at the same time keep their order in the text and make a jump: the first
    // ends the stretch before it, the second begins the one after.
    std::stable_sort(out.begin(), out.end(), [](const FigureKey& a, const FigureKey& b) { return a.time < b.time; });
    return out;
}

// Holds the first value before the first key and the last value after the last one. With keys 0 at
// 0, 4 at 0.6 and 0 at 1.2, a time of 0.3 lies halfway to the second key and gives 2.
glm::vec2 sample(const std::vector<FigureKey>& keys, float t, glm::vec2 rest) {
    if (keys.empty()) return rest;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The two returns above leave t strictly between the first and last times, so next is neither
    // begin nor end and next - 1 is a valid key.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const FigureKey& k) { return v < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    float f = span > 0 ? (t - prev->time) / span : 0;
    return prev->value + (next->value - prev->value) * f;
}

// The figures read lately, by their whole text: a figure shows on many screens (a hero's on its page, in its
// fights, in the lists that preview it), and each showing read its text again. Only figures that read well are
// kept; what is kept is bounded by the size of the texts.
class ReadFigures {
  public:
    std::shared_ptr<const FigureData> find(std::string_view text) {
        std::lock_guard lock(mutex_);
        const std::size_t hash = std::hash<std::string_view>{}(text);
        // The hash rules out most entries cheaply; the full text decides, so two texts with equal
        // hashes are not mixed up.
        for (Entry& e : entries_)
            if (e.hash == hash && e.text == text) {
                e.used = ++clock_;
                return e.data;
            }
        return nullptr;
    }
    void keep(std::string_view text, std::shared_ptr<const FigureData> data) {
        // A text above a quarter of the limit, 256 KiB, is not kept, so one large figure cannot
        // push out most of the others.
        if (text.size() > kKeptBytes / 4) return;
        std::lock_guard lock(mutex_);
        bytes_ += text.size();
        entries_.push_back({std::hash<std::string_view>{}(text), std::string(text), std::move(data), ++clock_});
        // Drops the entry with the lowest use stamp until the texts fit. The one just added has
        // the highest stamp and stays. A dropped figure lives on for as long as someone holds its
        // shared pointer.
        while (bytes_ > kKeptBytes) {
            auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                           [](const Entry& a, const Entry& b) { return a.used < b.used; });
            bytes_ -= oldest->text.size();
            entries_.erase(oldest);
        }
    }

  private:
    static constexpr std::size_t kKeptBytes = std::size_t{1} << 20;
    struct Entry {
        std::size_t hash;
        std::string text;
        std::shared_ptr<const FigureData> data;
        std::uint64_t used;
    };
    std::mutex mutex_;
    std::vector<Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t clock_ = 0;
};

ReadFigures& readFigures() {
    // Never deleted, so it can still be reached while other statics are destroyed at exit.
    static ReadFigures* figures = new ReadFigures;
    return *figures;
}

}  // namespace

std::shared_ptr<const FigureData> FigureData::parse(std::string_view text, std::string& error) {
    // find and keep lock separately, so parsing runs outside the lock and one thread's long text
    // does not hold up another's lookup.
    if (auto known = readFigures().find(text)) return known;
    auto data = parseText(text, error);
    if (data) readFigures().keep(text, data);
    return data;
}

std::shared_ptr<const FigureData> FigureData::parseText(std::string_view text, std::string& error) {
    // The last argument turns exceptions off: broken text comes back as a discarded value, tested
    // next.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto data = std::make_shared<FigureData>();
    try {
        data->size_ = vec(j.value("size", json()), data->size_);
        // These are named copies because the loops below walk them through items(), which refers
        // to its source and would outlast a temporary.
        const json regions = j.value("regions", json::object());
        const json boneList = j.value("bones", json::array());
        const json animations = j.value("animations", json::object());
        for (auto& [name, r] : regions.items()) {
            if (!r.is_array() || r.size() != 4) throw std::runtime_error("region " + name + " needs x, y, w, h");
            data->regions_[name] = {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
        }
        std::map<std::string, int> index;
        for (auto& b : boneList) {
            FigureBone bone;
            bone.name = b.value("name", "");
            if (bone.name.empty() || index.count(bone.name)) throw std::runtime_error("bones need unique names");
            std::string parent = b.value("parent", "");
            if (!parent.empty()) {
                // index holds just the bones read so far, so a parent has a lower index than its
                // child and loops cannot form. FigureGraphic::populateMesh needs this to place all
                // bones in one pass.
                auto it = index.find(parent);
                if (it == index.end()) throw std::runtime_error("bone " + bone.name + " comes before its parent");
                bone.parent = it->second;
            }
            bone.offset = {b.value("x", 0.f), b.value("y", 0.f)};
            bone.rotation = b.value("rotation", 0.f);
            bone.scale = vec(b.value("scale", json()), {1, 1});
            bone.region = b.value("region", "");
            if (!bone.region.empty() && !data->regions_.count(bone.region))
                throw std::runtime_error("bone " + bone.name + " shows unknown region " + bone.region);
            bone.pivot = vec(b.value("pivot", json()), {0.5f, 0.5f});
            // Taken before the push, when the size equals the position the bone is about to get.
            index[bone.name] = static_cast<int>(data->bones_.size());
            data->bones_.push_back(std::move(bone));
        }
        for (auto& [name, a] : animations.items()) {
            FigureAnimation anim;
            anim.duration = a.value("duration", 0.f);
            const json keyed = a.value("bones", json::object());
            for (auto& [boneName, t] : keyed.items()) {
                auto it = index.find(boneName);
                if (it == index.end()) throw std::runtime_error("animation " + name + " keys unknown bone " + boneName);
                FigureTrack track;
                track.translate = keys(t.value("translate", json()), 2);
                track.rotate = keys(t.value("rotate", json()), 1);
                track.scale = keys(t.value("scale", json()), 2);
                track.alpha = keys(t.value("alpha", json()), 1);
                anim.bones[it->second] = std::move(track);
            }
            // FigureGraphic::advance subtracts the duration for each pass, so a zero would never
            // bring its time down.
            if (anim.duration <= 0) throw std::runtime_error("animation " + name + " needs a positive duration");
            data->animations_[name] = std::move(anim);
        }
    } catch (const std::exception& e) {
        // Catches the checks above as well as the library's errors for fields of the wrong type.
        // The half-filled figure is dropped.
        error = e.what();
        return nullptr;
    }
    return data;
}

const Rect* FigureData::region(std::string_view name) const {
    auto it = regions_.find(name);
    // Points into the map, so it is valid for as long as this figure lives.
    return it == regions_.end() ? nullptr : &it->second;
}

const FigureAnimation* FigureData::animation(std::string_view name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : &it->second;
}

std::vector<std::string> FigureData::animationNames() const {
    std::vector<std::string> out;
    for (auto& [name, a] : animations_) out.push_back(name);
    return out;
}

FigurePose FigureData::pose(const FigureAnimation* animation, float t) const {
    FigurePose pose;
    pose.bones.resize(bones_.size());
    // Neutral values, since a pose is laid over the bone's own placement: offset and rotation are
    // added, scale and alpha multiplied. Bones the animation does not key keep them.
    for (std::size_t i = 0; i < bones_.size(); ++i) pose.bones[i] = {{0, 0}, 0, {1, 1}, 1};
    if (!animation) return pose;
    for (auto& [bone, track] : animation->bones) {
        auto& p = pose.bones[static_cast<std::size_t>(bone)];
        p.offset = sample(track.translate, t, {0, 0});
        p.rotation = sample(track.rotate, t, {0, 0}).x;
        p.scale = sample(track.scale, t, {1, 1});
        p.alpha = sample(track.alpha, t, {1, 0}).x;
    }
    return pose;
}

}  // namespace engine
