#pragma once
// A skeletal figure in our own small format: bones in a tree, each showing one region of the figure's texture,
// and named animations that key each bone's offset, rotation, scale and alpha over time (linear between keys).
//
//   { "size": [200, 300],                        // the figure's box: drag limits and hit area
//     "regions": { "body": [0, 0, 64, 96] },      // x, y, w, h in texture pixels, y from the top
//     "bones": [ { "name": "root" },
//                { "name": "body", "parent": "root", "x": 0, "y": 40, "region": "body", "pivot": [0.5, 0] } ],
//     "animations": { "stand": { "duration": 1.2,
//         "bones": { "body": { "rotate": [[0, 0], [0.6, 4], [1.2, 0]], "translate": [[0, 0, 0], [0.6, 0, 3]],
//                              "scale": [[0, 1, 1]], "alpha": [[0, 1]] } } } } }

#include <glm/vec2.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

struct FigureBone {
    std::string name;
    int parent = -1;  // index into bones, always before this one
    glm::vec2 offset{0, 0};
    float rotation = 0;  // degrees
    glm::vec2 scale{1, 1};
    std::string region;
    glm::vec2 pivot{0.5f, 0.5f};
};

struct FigureKey {
    float time = 0;
    glm::vec2 value{0, 0};  // rotate and alpha use x only
};

struct FigureTrack {
    std::vector<FigureKey> translate, rotate, scale, alpha;
};

struct FigureAnimation {
    float duration = 0;
    std::map<int, FigureTrack> bones;  // by bone index
};

struct FigurePose {
    struct BonePose {
        glm::vec2 offset;
        float rotation;
        glm::vec2 scale;
        float alpha;
    };
    std::vector<BonePose> bones;
};

class FigureData {
  public:
    // Parses the JSON text; nothing (and the reason in error) when it is not a valid figure. A text read lately
    // gives the figure read then.
    static std::shared_ptr<const FigureData> parse(std::string_view json, std::string& error);

    glm::vec2 size() const { return size_; }
    const std::vector<FigureBone>& bones() const { return bones_; }
    const Rect* region(std::string_view name) const;
    const FigureAnimation* animation(std::string_view name) const;
    std::vector<std::string> animationNames() const;

    // The pose at time t of an animation (null: the rest pose).
    FigurePose pose(const FigureAnimation* animation, float t) const;

  private:
    static std::shared_ptr<const FigureData> parseText(std::string_view json, std::string& error);
    glm::vec2 size_{100, 100};
    std::vector<FigureBone> bones_;
    std::map<std::string, Rect, std::less<>> regions_;
    std::map<std::string, FigureAnimation, std::less<>> animations_;
};

}  // namespace engine
