#pragma once
// The bars a fighter widget shows its HP or MP on, behind one face: a value from 0 to 1 and the value that
// shows a given progress. Progress is rounded up to hundredths, so any HP above 0 shows; the reversed slider
// fills from the other end.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "framework/ui/effects/ShapedImages.h"

class HPBar {
  public:
    virtual ~HPBar() = default;
    virtual float value() const = 0;
    virtual void setValue(float value) = 0;
    virtual float parse(float progress) const = 0;
};

class HPBar_Base : public HPBar {
  public:
    float value() const override;
    void setValue(float value) override;
    float parse(float progress) const override;
};

class HPBar_Slider : public HPBar_Base {
  public:
    explicit HPBar_Slider(engine::Slider* slider) : _slider(slider) {}
    float value() const override { return _slider ? _slider->value() : 0.f; }
    void setValue(float value) override {
        if (_slider) _slider->setValue(value);
    }

  protected:
    engine::Ref<engine::Slider> _slider;
};

class HPBar_RevertSlider : public HPBar_Slider {
  public:
    explicit HPBar_RevertSlider(engine::Slider* slider);
    float parse(float progress) const override;
};

class HPBar_CircularProgress : public HPBar_Base {
  public:
    explicit HPBar_CircularProgress(Tavrel::CircularProgress* progress) : _progress(progress) {}
    float value() const override { return _progress ? _progress->value : 0.f; }
    void setValue(float value) override {
        if (_progress) _progress->value = value;
    }

  private:
    engine::Ref<Tavrel::CircularProgress> _progress;
};
