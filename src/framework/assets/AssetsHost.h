#pragma once
// What the asset and table layer needs from the layers above it. The application plugs in the real providers at
// start-up; until then the defaults answer as a fresh install would: not under review, no patches, no extra packs,
// no scene on top, no form fields.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

namespace Tavrel {

// The client version and the two patch indexes that the updater keeps.
class IPatchInfo {
  public:
    virtual ~IPatchInfo() = default;
    // Four dotted numbers, such as "1.2.0.0".
    virtual std::string currentClientVersion() const = 0;
    // Version recorded for a file by the patch index, or none.
    virtual std::optional<std::string> patchVersion(const std::string& name) const = 0;
    // Version recorded for a file by the extra-pack index, or none.
    virtual std::optional<std::string> extraPackVersion(const std::string& name) const = 0;
    virtual bool isFirstExtraPack(const std::string& pack_id) const = 0;
};

class IReviewFlag {
  public:
    virtual ~IReviewFlag() = default;
    virtual bool IsReview() const = 0;
};

// The identity of the scene on top of the scene stack, used to own what its screens load.
class ITopScene {
  public:
    virtual ~ITopScene() = default;
    virtual std::optional<int> topSceneKey() const = 0;
};

// The player's common request fields ("pid", "uid", "token") in order.
class ICommonFormFields {
  public:
    virtual ~ICommonFormFields() = default;
    virtual std::vector<std::pair<std::string, std::string>> commonFields() const = 0;
};

// The UI framework's hidden layer, where parked instances wait, and its way of hiding a full-screen scene.
class IUiLayers {
  public:
    virtual ~IUiLayers() = default;
    virtual engine::Node* hiddenLayer() const = 0;
    // Hides the node when it carries a full-screen scene and says whether it did.
    virtual bool hideIfScene(engine::Node* node) const = 0;
};

// Game-server calls: posts the form fields to the path and hands over the reply's message bytes (the reply after
// a success code), or reports any failure.
class IGameRequests {
  public:
    virtual ~IGameRequests() = default;
    virtual void post(const std::string& path, const std::vector<std::pair<std::string, std::string>>& fields,
                      std::function<void(const std::string& message)> on_success, std::function<void()> on_failure) = 0;
};

namespace AssetsHost {

// Each setter keeps the pointer; the object must outlive its use. Null restores the default.
void setPatchInfo(const IPatchInfo* info);
void setReviewFlag(const IReviewFlag* flag);
void setTopScene(const ITopScene* top);
void setCommonFormFields(const ICommonFormFields* fields);
void setUiLayers(const IUiLayers* layers);
void setGameRequests(IGameRequests* requests);
IGameRequests* gameRequests();  // null when none is plugged in

const IPatchInfo* patchInfo();  // null when none is plugged in
bool isReview();
std::optional<int> topSceneKey();
std::vector<std::pair<std::string, std::string>> commonFormFields();
// The hidden layer: the UI's HIDE layer once the layers are built, before that the pools' inactive stand-in.
engine::Node* hiddenLayer();
bool hideIfScene(engine::Node* node);

}  // namespace AssetsHost
}  // namespace Tavrel
