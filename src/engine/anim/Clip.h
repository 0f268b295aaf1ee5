#pragma once
// Clip animation: named clips that key properties of a node and its children over time, and a player component
// that plays them. A clip can move, scale, turn, fade (a canvas group's alpha, else the graphic's) and show or hide
// children. Clips are JSON:
//
//   { "name": "open", "length": 0.3, "loop": false,
//     "curves": [ { "path": "", "property": "scale", "keys": [[0, 0.8], [0.3, 1]] },
//                 { "path": "Glow", "property": "active", "keys": [[0, 1], [0.3, 0]] } ] }
//
// Properties: x, y, scale, scaleX, scaleY, rotation, alpha, active. Values between keys are linear; active steps.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace engine {

struct ClipCurve {
    std::string path;  // child path from the player's node; empty for the node itself
    std::string property;
    std::vector<std::pair<float, float>> keys;  // time, value; sorted by time
    float sample(float t) const;
};

struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<ClipCurve> curves;

    static std::shared_ptr<const Clip> parse(std::string_view json, std::string& error);
    // Puts every curve's value at time t on the nodes under root.
    void apply(Node* root, float t) const;
};

// Plays one clip at a time. With play-on-enable set, the default clip restarts each time the node is activated.
class ClipPlayer : public Cloneable<ClipPlayer> {
  public:
    ClipPlayer();

    void addClip(std::shared_ptr<const Clip> clip);
    bool hasClip(std::string_view name) const;
    void setDefaultClip(std::string name) { defaultClip_ = std::move(name); }
    void setPlayOnEnable(bool on) { playOnEnable_ = on; }

    // Starts a clip from its beginning. False when there is no such clip.
    bool play(std::string_view name = {});
    void stop();
    bool isPlaying(std::string_view name = {}) const;
    // 0 freezes the clip where it is; 1 is normal speed.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    // Jumps to a time of the current clip.
    void sample(float time);

    void onFinished(Callback<void(const std::string& clip)> listener) { finished_.push_back(std::move(listener)); }

  protected:
    void onEnable() override;
    void update() override;

  private:
    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips_;
    std::shared_ptr<const Clip> current_;
    std::string defaultClip_;
    bool playOnEnable_ = true;
    float time_ = 0;
    float speed_ = 1;
    std::vector<Callback<void(const std::string&)>> finished_;
};

}  // namespace engine
