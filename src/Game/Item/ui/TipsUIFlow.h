#pragma once
// The item tip: icon, name, level or owned count, and a description or attribute lines for any item. It opens
// at a position of the tips layer that the caller works out (the item icon puts it beside itself, toward the
// middle of the screen), refreshes in place when shown again, and closes on the next single touch or on Hide.
//
//   TipsUIFlow::Show(thing, x, y);
//   TipsUIFlow::Hide();

#include "Game/Item/Thing.h"
#include "TipsUIFlowGen.h"
#include "engine/core/Ref.h"

class UIThing;

class TipsUIFlow : public UICodeGenerate::TipsUIFlowGen {
  public:
    // A null item does nothing.
    static void Show(const ThingPtr& thing, int pos_x, int pos_y);
    // Nothing when the tip was never loaded.
    static void Hide();

    Tavrel::LayerType GetLayer() const override { return Tavrel::LayerType::TIPS; }
    void OnAwake() override;
    void _CheckClose();

    // How many of the main attribute texts (1 and 2) stay; the rest are emptied.
    void SetMainAttarTextEmpty(int num);
    // How many of the secondary attribute texts (3 to 6) stay, counted from text 3.
    void SetSecongAryAttarTextEmpty(int num);

    UIThing* icon() const { return _ui_thing.get(); }

  private:
    void fill(const ThingPtr& thing);
    void setContent(const std::string& text);
    void setCountLine(const ThingPtr& thing);
    void emptyAttributes();

    engine::Ref<UIThing> _ui_thing;
    // The description box's and the tip's heights as laid out, before a long description lengthened them.
    float _content_height = 0;
    float _tip_height = 0;
};
