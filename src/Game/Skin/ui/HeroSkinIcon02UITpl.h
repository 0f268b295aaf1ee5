#pragma once
// A small card of the skin scene's carousel: the skin's picture (grey when not usable), its hero's name and its
// quality frame. A tap slides the card to the centre.

#include "Game/Skin/HeroSkinProxy.h"
#include "HeroSkinIcon02UITplGen.h"
#include "framework/ui/widgets/UIAlbumList.h"

namespace engine {
class Image;
}

class HeroSkinUIScene;

class HeroSkinIcon02UITpl : public engine::FreshCloneable<HeroSkinIcon02UITpl, UICodeGenerate::HeroSkinIcon02UITplGen>,
                            public Tavrel::IUIAlbumListItem<HeroSkinInfoPtr> {
  public:
    void UpdateItem(const HeroSkinInfoPtr& data, int data_index) override;
    void InitQuality(int32_t quality, bool usable);
    const HeroSkinInfoPtr& data() const { return _data; }

  protected:
    void _OnClickButton_card() override;

  private:
    HeroSkinInfoPtr _data;
    int _index = -1;
};

// The quality that a skin's frame shows: the god hero's quality for a god-awake look.
int32_t SkinShownQuality(const HeroSkinUnlockConfig& config);

// The quality marks every skin card shows: the ornament above 6, the marks of 8 and 9, and the frame in the
// quality's colour when the skin is usable, white otherwise.
struct SkinQualityMarks {
    engine::Image* ornament = nullptr;
    engine::Image* mark_8 = nullptr;
    engine::Image* mark_9 = nullptr;
    engine::Image* frame = nullptr;
    void show(int32_t quality, bool usable) const;
};
