#pragma once
// The player's animals together: up to four portraits, which take turns when more animals wait, and the sum of
// each attribute over every owned animal.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "AnimalHeartUISceneGen.h"
#include "engine/core/Component.h"

// Relays a portrait's clip event to the scene: the slot whose turn it is.
class AnimationEventScript : public engine::Cloneable<AnimationEventScript> {
  public:
    using ChangeIcon = engine::Callback<void(int)>;
    ChangeIcon change_icon;
    void AnimationEvent(int parma) {
        if (change_icon) change_icon(parma);
    }
};

class AnimalHeartUIScene : public UICodeGenerate::AnimalHeartUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "OutLand/AnimalHeartUIScene";
    // Each portrait's clip lasts this long; slot k turns at its own point of it.
    static constexpr float kClipSeconds = 8.0f;
    static void Open();

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void ShowAnimalInfo();
    void _onChangeIcon(int slot);

    int32_t shown(int slot) const;
    const std::vector<int32_t>& waiting() const { return _residue_list; }

  protected:
    void _OnClickButton_close() override;

  private:
    void AddnimationEvent(int slot);
    void _RunClip(int slot, float at);
    void SetIcon(int slot, const std::string& file);

    std::map<int, engine::Ref<engine::RectTransform>> _dic_obj;
    std::map<int, engine::Ref<engine::Image>> _dic_sprite;
    std::map<int, int32_t> _dic_cid;
    std::vector<int32_t> _residue_list;
    std::map<int, AnimationEventScript*> _events;
    bool _shown = false;
};
