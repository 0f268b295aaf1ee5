/*
 * Reads and writes the version list, keeps the global list of resource groups, and files loaded
 * packages so they can be found by name. BaseLoader holds common packages apart from the rest, so
 * that a cleanup can spare them. TemplateLoader also builds a node from each template as its
 * package arrives, keeps it inactive, and parks it once the whole round is loaded; the picture and
 * config loaders read from the filed packages on demand.
 */
#include "framework/assets/ResourceGroups.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateInstance.h"
#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "engine/core/StartOver.h"
#include "framework/assets/AssetsHost.h"

namespace Tavrel {

namespace {
constexpr const char* kTemplateFolder = "assets/ui/uitemplates/";
}

std::optional<AssetsVersionInfo> AssetsVersionInfo::CreateFromString(const std::string& json) {
    try {
        auto j = nlohmann::ordered_json::parse(json);
        AssetsVersionInfo info;
        info.version = j.at("version").get<std::string>();
        for (const auto& [name, facts] : j.at("assets").items())
            info.assets.emplace_back(
                name, AssetBundleInfo{facts.at("size").get<std::int64_t>(), facts.at("md5").get<std::string>()});
        return info;
    } catch (const std::exception&) {
        // Malformed text, a missing key and a value of the wrong type all throw, so the caller
        // gets either a complete list or nothing.
        return std::nullopt;
    }
}

std::string AssetsVersionInfo::ToString() const {
    nlohmann::ordered_json j;
    j["version"] = version;
    // Creates the key even when there are no assets. Without it an empty list would be written
    // with no "assets" key, and CreateFromString would reject the result.
    j["assets"] = nlohmann::ordered_json::object();
    for (const auto& [name, facts] : assets) j["assets"][name] = {{"size", facts.size}, {"md5", facts.md5}};
    return j.dump();
}

std::vector<Resources::ResourceValue>& Resources::resources() {
    static auto* list = new std::vector<ResourceValue>;
    static const bool named = engine::backToItsStart(*list);  // the groups joined since go with the start
    (void)named;
    return *list;
}

void Resources::join(const std::vector<ResourceValue>& other_resources) {
    for (const auto& group : other_resources) {
        if (ResourceValue* mine = getResourceValue(group.type)) {
            // Entries are appended without a check for duplicates: a group holding A joined with
            // one holding A and B ends up as A, A, B.
            mine->resource_infos.insert(mine->resource_infos.end(), group.resource_infos.begin(),
                                        group.resource_infos.end());
        } else {
            resources().push_back(group);
        }
    }
}

// The pointer leads into the vector itself, so it must not be kept across a join, which can add a
// group and move the elements.
Resources::ResourceValue* Resources::getResourceValue(ResourceType type) {
    for (auto& group : resources())
        if (group.type == type) return &group;
    return nullptr;
}

void BaseLoader::onLoadOneComplete(ResourceType type, ResourceInfoBase& resource_info) {
    auto& table = type == ResourceType::COMMON ? _common_resources : _resources;
    // emplace keeps the first package filed under a name; a second one is logged and not stored.
    if (!table.emplace(resource_info.name, resource_info.resource).second)
        engine::log::error("resource {} was filed twice", resource_info.name);
}

void BaseLoader::cleanup(bool clean_common) {
    _resources.clear();
    if (clean_common) _common_resources.clear();
}

engine::AssetPackage* BaseLoader::getAssetBundle(const std::string& asset_bundle_name) const {
    // Common packages are searched first, so they win when both tables hold the same name.
    if (auto it = _common_resources.find(asset_bundle_name); it != _common_resources.end()) return it->second;
    if (auto it = _resources.find(asset_bundle_name); it != _resources.end()) return it->second;
    return nullptr;
}

TemplateLoader& TemplateLoader::getInstance() {
    static auto* instance = new TemplateLoader;
    return *instance;
}

void TemplateLoader::onLoadOneComplete(ResourceType type, ResourceInfoBase& resource_info) {
    BaseLoader::onLoadOneComplete(type, resource_info);
    auto* info = dynamic_cast<TemplateInfo*>(&resource_info);
    // The package is already filed by the base call; without template details or a package there
    // is no node to build.
    if (!info || !info->resource) return;
    auto names = info->resource->assetNames();
    engine::log::info("正在解压资源load_info.resource_name={}", names.empty() ? "" : names.front());
    // The path is built from the entry's name: "Shop" is loaded as
    // "assets/ui/uitemplates/Shop.objecttemplate".
    auto tpl = info->resource->load<engine::TemplateAsset>(kTemplateFolder + info->name + ".objecttemplate",
                                                           engine::AssetKind::Template);
    if (!tpl) return;
    engine::Node* parked = engine::instantiateTemplate(tpl->root(), nullptr);
    (type == ResourceType::COMMON ? _common_tpl_objects : _tpl_objects)[info->name] = parked;
    // Deactivated before its script is added; park activates the node later, when the round is
    // complete.
    parked->setActive(false);
    if (auto script = engine::Factory<engine::Component>::instance().make(info->script))
        parked->addComponent(std::move(script));
}

void TemplateLoader::park(std::map<std::string, engine::Ref<engine::Node>>& table) {
    for (auto& [name, node] : table) {
        if (!node) continue;
        node->setActive(true);
        // A node that hideIfScene does not handle is moved under the hidden layer instead.
        if (!AssetsHost::hideIfScene(node.get())) node->setParent(AssetsHost::hiddenLayer());
    }
}

void TemplateLoader::onAllLoadComplete() {
    // Common templates are parked once and then left alone in later rounds, until cleanup(true)
    // destroys them and resets the flag. The other templates are parked every round.
    if (!_has_init_common) {
        park(_common_tpl_objects);
        _has_init_common = true;
    }
    park(_tpl_objects);
}

void TemplateLoader::cleanup(bool clean_common) {
    auto destroyAll = [](std::map<std::string, engine::Ref<engine::Node>>& table) {
        for (auto& [name, node] : table)
            if (node) node->destroyImmediate();
        table.clear();
    };
    destroyAll(_tpl_objects);
    if (clean_common) {
        destroyAll(_common_tpl_objects);
        _has_init_common = false;
    }
    BaseLoader::cleanup(clean_common);
}

engine::Node* TemplateLoader::getTemplate(const std::string& tpl_name) const {
    if (auto it = _common_tpl_objects.find(tpl_name); it != _common_tpl_objects.end()) return it->second.get();
    if (auto it = _tpl_objects.find(tpl_name); it != _tpl_objects.end()) return it->second.get();
    return nullptr;
}

PictureLoader& PictureLoader::getInstance() {
    static auto* instance = new PictureLoader;
    return *instance;
}

std::shared_ptr<engine::PictureAsset> PictureLoader::getSprite(const std::string& asset_bundle_name,
                                                               const std::string& pic_name) {
    engine::AssetPackage* package = getAssetBundle(asset_bundle_name);
    if (!package) return nullptr;
    return package->load<engine::PictureAsset>(pic_name, engine::AssetKind::Picture);
}

ConfigLoader& ConfigLoader::getInstance() {
    static auto* instance = new ConfigLoader;
    return *instance;
}

std::optional<std::string> ConfigLoader::getString(const std::string& asset_bundle_name,
                                                   const std::string& config_name) {
    engine::AssetPackage* package = getAssetBundle(asset_bundle_name);
    if (!package) return std::nullopt;
    auto text = package->load<engine::TextAsset>(config_name, engine::AssetKind::Text);
    // A missing package or text gives nullopt, which callers can tell apart from a text that
    // exists but is empty.
    if (!text) return std::nullopt;
    return text->text();
}

}  // namespace Tavrel
