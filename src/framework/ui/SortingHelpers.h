#pragma once
// Two small helpers that templates wire to their own events:
//   SetOrderInLayer  doSet gives every active particle system below it the sorting order order_in_layer (a
//                    particle system draws through a canvas of its own that overrides the sorting)
//   MaskLayer        the one full-screen mask object, shown and hidden by name

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace Tavrel {

class SetOrderInLayer : public engine::Cloneable<SetOrderInLayer> {
  public:
    int order_in_layer = 0;
    void doSet();
};

class MaskLayer : public engine::Cloneable<MaskLayer> {
  public:
    ~MaskLayer() override;
    static MaskLayer* getInstance() { return _instance; }
    void active() { node()->setActive(true); }
    void unactive() { node()->setActive(false); }

  protected:
    void awake() override { _instance = this; }

  private:
    static inline MaskLayer* _instance = nullptr;
};

}  // namespace Tavrel
