/*
 * Supplies the host's default services by passing calls on to the asset layer, the observer, the
 * device and the world, and keeps the table of templates that are built by code. A template
 * request looks in that table first and goes to the packed templates only when no builder has the
 * path. The current host and the builder table each live in a function-local static, so code that
 * runs during static initialisation can already use them.
 */
#include "framework/ui/UIHost.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "engine/assets/DecodedPictures.h"
#include "engine/core/Log.h"
#include "engine/core/StartOver.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/render/Texture.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/AssetsHost.h"
#include "framework/assets/ObjectTemplateLoadManager.h"
#include "framework/core/GameHelper.h"
#include "framework/core/Observer.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITemplateSource.h"

namespace Tavrel {

namespace {
// The slot starts with a plain UIHost and setUIHost refuses null, so uiHost() can dereference it
// without a check.
std::unique_ptr<UIHost>& hostSlot() {
    static std::unique_ptr<UIHost> host = std::make_unique<UIHost>();
    return host;
}

std::map<std::string, UITemplateSource::Builder>& builders() {
    static std::map<std::string, UITemplateSource::Builder> map;
    // Starting over keeps the builders the process started with and drops those added since.
    static const bool named = engine::backToItsStart(map);
    (void)named;
    return map;
}
}  // namespace

engine::Node* UIHost::instantiateTemplate(const std::string& path) {
    // A registered builder decides alone: when it returns null, the packed template is not tried.
    if (UITemplateSource::has(path)) return UITemplateSource::build(path);
    return ObjectTemplateLoadManager::Instance().LoadSync(UIManager::packedTemplatePath(path));
}

// The asset layer takes int keys, so an owner key has to fit in an int to release the right loads.
void UIHost::unloadAsync(long long ownerKey) { AssetManager::Instance().UnloadAsync(static_cast<int>(ownerKey)); }
void UIHost::unloadUnusedAssets() { engine::DecodedPictures::instance().releaseIdle(); }

// Null when either step fails, the load of the picture or the making of its texture; the path is
// passed on to the sprite.
engine::Shared<engine::Sprite> UIHost::loadSprite(const std::string& path, int ownerKey) {
    auto picture = AssetManager::Instance().LoadSync<engine::PictureAsset>(path, ownerKey);
    if (!picture) return nullptr;
    auto texture = engine::Texture::ofPicture(*picture);
    return texture ? engine::Sprite::whole(texture, path) : nullptr;
}

std::string UIHost::loadFont(const std::string& path) {
    // A font serves every screen for the life of the process: it belongs to no owner.
    auto font = AssetManager::Instance().LoadSync<engine::FontAsset>(path, AssetManager::kNoOwner);
    return font ? font->name() : std::string();
}

// A missing key and a key stored with an empty value both read as an empty string.
std::string UIHost::localString(const std::string& key) const {
    auto it = local_.find(key);
    return it == local_.end() ? std::string() : it->second;
}

void UIHost::setLocalString(const std::string& key, const std::string& value) { local_[key] = value; }

void UIHost::quitApplication() {
    engine::log::info("quit: asked from the game");
    engine::World::instance().requestQuit();
}

void UIHost::restartApplication() { GameHelper::ExitGame(); }

bool UIHost::isReview() const { return AssetsHost::isReview(); }

void UIHost::postUIAwake(engine::Node* root) { Observer::getInstance().update(ObserverCode::UI_AWAKE, root); }

std::string UIHost::systemLanguage() const {
    // The device reports a language code ("en", "zh-TW"); the platform's names are the ones the servers know.
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {{"zh-TW", "ChineseTraditional"},
                                                                               {"zh-HK", "ChineseTraditional"},
                                                                               {"zh-Hant", "ChineseTraditional"},
                                                                               {"zh", "ChineseSimplified"},
                                                                               {"en", "English"},
                                                                               {"fr", "French"},
                                                                               {"de", "German"},
                                                                               {"id", "Indonesian"},
                                                                               {"ja", "Japanese"},
                                                                               {"ko", "Korean"},
                                                                               {"pt", "Portuguese"},
                                                                               {"ru", "Russian"},
                                                                               {"es", "Spanish"},
                                                                               {"th", "Thai"},
                                                                               {"vi", "Vietnamese"}};
    // The table is written with hyphens, so "zh_TW" has to become "zh-TW" before it is compared.
    std::string code = engine::device().systemLanguage;
    std::replace(code.begin(), code.end(), '_', '-');
    // The first match wins, so the longer Chinese codes must stay ahead of plain "zh". A match has
    // to end at the end of the code or at a hyphen: "zh-Hans-CN" fails the first three rows and
    // matches "zh", giving "ChineseSimplified", while "eng" does not match "en" because its third
    // character is a letter, and ends as "Unknown". The comparison is case-sensitive.
    for (auto [prefix, name] : kNames)
        if (code.starts_with(prefix) && (code.size() == prefix.size() || code[prefix.size()] == '-'))
            return std::string(name);
    return "Unknown";
}

UIHost& uiHost() { return *hostSlot(); }

// Replacing the host destroys the previous one together with the strings it kept in memory, so a
// reference taken from uiHost() must not be held across this call. Null leaves the current host in
// place.
void setUIHost(std::unique_ptr<UIHost> host) {
    if (host) hostSlot() = std::move(host);
}

namespace UITemplateSource {

// Drops the folders and everything from the first dot of the file name on: "Login/LoginUIScene"
// gives "LoginUIScene(Clone)", and "a/b.c.d" gives "b(Clone)". Without a dot, find returns npos
// and substr keeps the whole name.
std::string cloneName(const std::string& path) {
    auto slash = path.find_last_of('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    auto dot = file.find('.');
    return file.substr(0, dot) + "(Clone)";
}

// A second builder for the same path replaces the first.
void add(const std::string& path, Builder builder) { builders()[path] = std::move(builder); }

bool has(const std::string& path) { return builders().count(path) != 0; }

// Null means either that the path has no builder or that its builder made nothing; has() tells the
// two apart.
engine::Node* build(const std::string& path) {
    auto it = builders().find(path);
    if (it == builders().end()) return nullptr;
    engine::Node* root = it->second();
    if (!root) return nullptr;
    root->setName(cloneName(path));
    return root;
}

}  // namespace UITemplateSource

}  // namespace Tavrel
