/*
 * Ties loaded assets to the groups they are loaded for. An info record names one asset, its
 * ResourceType and the package it came from, and Resources hands out the list of groups holding
 * such records. A finished load is reported to a loader through onLoadOneComplete, and cleanup
 * takes a flag that sets the common tables apart from the rest. TemplateLoader keeps nodes of its
 * own beside the package tables it inherits.
 */
#pragma once
// The older resource-group scheme and the small shared records of the asset layer: the assets version record,
// resource groups and the loaders filed by group (templates, pictures, config texts). A module's preload request
// is the scene layer's (GameScene.h).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetPackage.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/assets/ILoadManager.h"

namespace Tavrel {

struct AssetBundleInfo {
    std::int64_t size = 0;
    std::string md5;
};

struct AssetsVersionInfo {
    std::string version;
    // A vector keeps the stored order and lets a name occur twice; finding a package by name takes
    // a scan.
    std::vector<std::pair<std::string, AssetBundleInfo>> assets;  // package name -> facts, in stored order
    // None for text that is not such a record.
    static std::optional<AssetsVersionInfo> CreateFromString(const std::string& json);
    std::string ToString() const;
};

enum class ResourceType {
    NONE = 0,
    COMMON = 1,
    LOGIN = 2,
    MAIN = 3,
    CHOOSEROLE = 4,
    FIGHT = 5,
    MATCH = 6,
    HOTEL = 7,
    HERO_UPGRADE = 8,
    STATE_FIGHT_TEMP = 9,
    STATE_FIGHT = 10,
    GUIDE = 11,
    COUNTRY = 12,
};

struct ResourceInfoBase {
    explicit ResourceInfoBase(std::string name) : name(std::move(name)) {}
    // Being virtual, it makes the records polymorphic, so dynamic_cast can tell a PictureInfo from
    // a SoundInfo although neither adds a member.
    virtual ~ResourceInfoBase() = default;
    std::string name;
    ResourceType type = ResourceType::NONE;
    // Not owned: destroying the record leaves the package alone. Null until somebody sets it.
    engine::AssetPackage* resource = nullptr;  // the package it was read from
};

struct TemplateInfo : ResourceInfoBase {
    TemplateInfo(std::string name, std::string script) : ResourceInfoBase(std::move(name)), script(std::move(script)) {}
    std::string script;  // registered component type attached to the parked instance
};
struct PictureInfo : ResourceInfoBase {
    using ResourceInfoBase::ResourceInfoBase;
};
struct SoundInfo : ResourceInfoBase {
    using ResourceInfoBase::ResourceInfoBase;
};
struct ConfigInfo : ResourceInfoBase {
    using ResourceInfoBase::ResourceInfoBase;
};

class Resources {
  public:
    struct ResourceValue {
        ResourceValue(ResourceType type, std::vector<std::shared_ptr<ResourceInfoBase>> infos)
            : type(type), resource_infos(std::move(infos)) {}
        ResourceType type;
        // Copying a ResourceValue copies these pointers, so both copies share the same info
        // records.
        std::vector<std::shared_ptr<ResourceInfoBase>> resource_infos;
    };
    // Handed out by mutable reference; a pointer to one of the elements goes stale when the vector
    // grows and reallocates.
    static std::vector<ResourceValue>& resources();
    static void join(const std::vector<ResourceValue>& other_resources);
    static ResourceValue* getResourceValue(ResourceType type);
};

class BaseLoader {
  public:
    virtual ~BaseLoader() = default;
    virtual void onLoadOneComplete(ResourceType type, ResourceInfoBase& resource_info);
    virtual void cleanup(bool clean_common = false);
    engine::AssetPackage* getAssetBundle(const std::string& asset_bundle_name) const;

  protected:
    std::map<std::string, engine::AssetPackage*> _common_resources, _resources;
};

class TemplateLoader : public BaseLoader {
  public:
    static TemplateLoader& getInstance();
    void onLoadOneComplete(ResourceType type, ResourceInfoBase& resource_info) override;
    // Repeats the base's default argument, because C++ picks defaults by static type: calls
    // through BaseLoader and through TemplateLoader have to agree.
    void cleanup(bool clean_common = false) override;
    void onAllLoadComplete();
    engine::Node* getTemplate(const std::string& tpl_name) const;

  private:
    void park(std::map<std::string, engine::Ref<engine::Node>>& table);
    std::map<std::string, engine::Ref<engine::Node>> _common_tpl_objects, _tpl_objects;
    bool _has_init_common = false;
};

class PictureLoader : public BaseLoader {
  public:
    static PictureLoader& getInstance();
    std::shared_ptr<engine::PictureAsset> getSprite(const std::string& asset_bundle_name, const std::string& pic_name);
};

class ConfigLoader : public BaseLoader {
  public:
    static ConfigLoader& getInstance();
    std::optional<std::string> getString(const std::string& asset_bundle_name, const std::string& config_name);
};

}  // namespace Tavrel
