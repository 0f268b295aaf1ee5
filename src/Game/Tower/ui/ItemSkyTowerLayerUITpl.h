#pragma once
// One layer of the tower page: its number, the tower's step, and the figure of the layer's leading enemy (in
// colour for the current and the last beaten layer, grey and still above). Odd layers stand left, even ones are
// mirrored to the right. A tap on a layer that can be fought opens its dialog.

#include "Game/Tower/TowerConfigs.h"
#include "ItemSkyTowerLayerUITplGen.h"

namespace Tavrel {
class ISpineHero;
}

class ItemSkyTowerLayerUITpl
    : public engine::FreshCloneable<ItemSkyTowerLayerUITpl, UICodeGenerate::ItemSkyTowerLayerUITplGen> {
  public:
    static constexpr const char* PREFAB_PATH = "SkyTower/ItemSkyTowerLayerUITpl";
    static constexpr float kItemWidth = 720;
    static constexpr float kFadeSeconds = 2;

    void setInfo(const ProfressionTowerConfig& record, int32_t current_layer);
    // "hide" deactivates the figure at once, "fade" fades it out.
    void SetFade(const char* how);
    void OnDestroyed() override;

    const ProfressionTowerConfig& skydata() const { return _skydata; }
    Tavrel::ISpineHero* figure() const { return _spine; }
    bool clickable() const;

  protected:
    void _OnClickc_change() override;

  private:
    void releaseFigure();

    ProfressionTowerConfig _skydata;
    Tavrel::ISpineHero* _spine = nullptr;
};
