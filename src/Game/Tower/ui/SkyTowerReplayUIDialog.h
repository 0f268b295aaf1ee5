#pragma once
// The two public records of a sky tower layer, the first clear and the clear with the lowest fight value, each
// with the holder's face, frame, name, fight value and time, and a button that replays the stored fight.
//
//   PopUpManager::instance().AddPopUp<SkyTowerReplayUIDialog>({.param = engine::Any(layer)});

#include <cstdint>
#include <string>

#include "ItemSkyTowerReplayUITplGen.h"
#include "SkyTowerProtocol.pb.h"
#include "SkyTowerReplayUIDialogGen.h"

class ItemSkyTowerReplayUITpl
    : public engine::FreshCloneable<ItemSkyTowerReplayUITpl, UICodeGenerate::ItemSkyTowerReplayUITplGen> {
  public:
    static constexpr const char* PREFAB_PATH = "SkyTower/ItemSkyTowerReplayUITpl";
    // Shows a record, or when there is none clears everything another layer's record left.
    void setInfo(const ProtoMessage::MsgSkyTowerLayerRecord* record, int32_t layer);

    int32_t layer() const { return _layer; }
    const std::string& fightData() const { return _fight_data; }

  protected:
    void _OnClickButton_play() override;

  private:
    int32_t _layer = 0;
    std::string _fight_data;
};

class SkyTowerReplayUIDialog : public UICodeGenerate::SkyTowerReplayUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "SkyTower/SkyTowerReplayUIDialog";
    void OnAwake() override;
    // The parameter is the layer (an int32_t); 1 when none is given.
    void OnShowDialog(const engine::Any& param = {}) override;

    ItemSkyTowerReplayUITpl* item(int index) const { return index == 0 ? _early.get() : _lowest.get(); }

  private:
    engine::Ref<ItemSkyTowerReplayUITpl> _early;
    engine::Ref<ItemSkyTowerReplayUITpl> _lowest;
};
