#pragma once
// What the UI framework needs from outside itself: the guide, sounds, the event bus, asset loading and the
// application. Calls that go up to features (the guide, quitting, restarting) must not be made from here
// directly, so the framework calls this interface and the app plugs the real services in with setUIHost().
// Until then the guide and sound calls do nothing; templates, async releases and fonts go to the asset layer.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/render/Sprite.h"

namespace engine {
class Node;
class Component;
}  // namespace engine

namespace Tavrel {

class UITemplate;

// Guide triggers fired by dialogs (values shared with the guide's tables).
enum class GuideTrigger { NONE = 0, HIDE_DIALOG = 34, SHOW_DIALOG = 35 };

class UIHost {
  public:
    virtual ~UIHost() = default;

    // Guide.
    virtual void registGuideUI(std::string_view className, UITemplate* ui) {}
    virtual void unregistGuideUI(std::string_view className) {}
    virtual void guideTrigger(GuideTrigger trigger) {}
    virtual void guidePrepareEvent() {}
    virtual void guideTriggerNextFrame() {}
    // True while a guide step holds the screen (the back key does nothing then).
    virtual bool guideLocked() const { return false; }

    // Sound events ("btn_click", "btn_close", "dialog_open", ...), played at a scene object.
    virtual void postSound(std::string_view event, engine::Node* where) {}
    // The global event bus: UI_AWAKE with the new template's scene object.
    virtual void postUIAwake(engine::Node* root);

    // Assets: an instance of the template at that path (null when missing), released async loads of an owner,
    // and the unload of unreferenced assets (the decoded pictures that nothing draws any more).
    virtual engine::Node* instantiateTemplate(const std::string& path);
    virtual void unloadAsync(long long ownerKey);
    virtual void unloadUnusedAssets();

    // The local key/value store ("Lang", "_pao_ma_deng"); by default kept in memory.
    virtual std::string localString(const std::string& key) const;
    virtual void setLocalString(const std::string& key, const std::string& value);
    // The device's system language as the platform names it ("English", "ChineseSimplified"), from the device's
    // language code; "Unknown" for a language the platform has no name for here.
    virtual std::string systemLanguage() const;
    // A picture as a sprite, loaded for an owner key (released with its other assets); null when missing.
    virtual engine::Shared<engine::Sprite> loadSprite(const std::string& path, int ownerKey);
    // Loads a font asset; its name, or empty when missing.
    virtual std::string loadFont(const std::string& path);

    // Application.
    virtual void quitApplication();
    // Restarts through the host, as an account change does.
    virtual void restartApplication();
    // The version server's review flag, as the asset layer holds it.
    virtual bool isReview() const;

  private:
    std::map<std::string, std::string> local_;
};

UIHost& uiHost();
void setUIHost(std::unique_ptr<UIHost> host);

}  // namespace Tavrel
